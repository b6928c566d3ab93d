/*
 * Turns what the channel dialogs hold into the parameter words, scale and units texts of a module
 * channel, and back. Input and frequency modes are stored as the list position plus one and read
 * back by taking the one off. The fuel path runs both ways: a units choice gives a factor, storing
 * turns that factor into units per pulse, and reading recovers the pulses per cc from the stored
 * scale and units text. The flow-rate writer alone reaches the module: it moves the selected
 * channel and sends through TModuleGridOps.
 */
#include "uModuleChannelSettings.h"

#include "uModuleGridOps.h"

#include "loggersetup/uLoggerSettings.h"
#include "platform/Translations.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ModuleChannelSettings
{
namespace
{
constexpr int RangeChannelLow = 8;
constexpr int RangeChannelHigh = 9;
constexpr int FuelUsedIndex = 1;
constexpr int FuelFlowIndex = 2;
constexpr std::uint8_t CounterKind = 32; ///< the only frequency module with fuel modes and the counter reset
constexpr std::uint16_t CounterResetBit = 0x10;
constexpr int MaxSmoothing = 1000;
// In fuel mode word 3 of channel index 2 is shared: the low 12 bits hold the smoothing, the top 4
// the speed source. MaxSmoothing stays below the 12-bit limit of 4095.
constexpr std::uint16_t SmoothingMask = 0x0FFF;
constexpr int SpeedSourceShift = 12;
constexpr int FlowRateFirmwareHundredths = 113;
constexpr double FirmwareTolerance = 0.0005;
constexpr int FlowRateChannelCount = 6; ///< the flow-rate channels are channels 5 and 6
constexpr double MmPerInch = 25.4;
} // namespace

QChar NameKey(QChar key)
{
    if (key == QLatin1Char(' '))
        return QLatin1Char('_');
    if (key == QLatin1Char('('))
        return QLatin1Char('[');
    if (key == QLatin1Char(')'))
        return QLatin1Char(']');
    return key;
}

// The text is judged as it stands before the key goes in. With "1.5" and separator "." a second
// "." is refused; a plus sign or an exponent letter is refused as well.
bool AcceptNumberKey(const QString& text, int caret, QChar key, QChar separator)
{
    if (key.isDigit())
        return true;
    if (key == separator)
        return !text.contains(separator);
    if (key == QLatin1Char('-'))
        return caret == 0 && !text.contains(key);
    return false;
}

// Blanks around the number are dropped. An empty text, a negative number or a fraction fails in
// toUInt; "70000" parses but is turned away by the range test, which keeps the cast from wrapping.
std::optional<std::uint16_t> ParseWord(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

QStringList FrequencyRanges()
{
    return {Translations::tr("IDS_MFDS_OFF"), QStringLiteral("225 - 17kHz"), QStringLiteral("28Hz - 17kHz"),
            QStringLiteral("4Hz - 7.5kHz"), QStringLiteral("1Hz - 2kHz"),  QStringLiteral("1Hz - 500Hz")};
}

// A stored byte beyond the list is shown as the last range. For word 1 = 0x0302, index 8 gives 2
// and index 9 gives 3.
int FrequencyRange(std::uint16_t word1, int index)
{
    if (index == RangeChannelLow)
        return std::min(word1 & 0xFF, RangeCount - 1);
    if (index == RangeChannelHigh)
        return std::min(word1 >> 8, RangeCount - 1);
    return -1;
}

// The clamp keeps the range inside one byte, so it cannot spill into the other channel's half.
// Storing range 5 for index 9 in 0x0302 gives 0x0502.
std::uint16_t StoreFrequencyRange(std::uint16_t word1, int index, int range)
{
    const auto value = static_cast<std::uint16_t>(std::clamp(range, 0, RangeCount - 1));
    if (index == RangeChannelLow)
        return static_cast<std::uint16_t>((word1 & 0xFF00) | value);
    if (index == RangeChannelHigh)
        return static_cast<std::uint16_t>((word1 & 0x00FF) | (value << 8));
    return word1;
}

QStringList TemperaturePresetNames()
{
    return {Translations::tr("IDS_MOD_DEGC"), Translations::tr("IDS_MOD_DEGF"), Translations::tr("IDS_MOD_DEGK"),
            Translations::tr("IDS_MOD_USERDEFINED")};
}

TTemperaturePreset TemperaturePreset(int preset)
{
    switch (preset) {
    case 0:
        return {Translations::tr("IDS_CELSIUS"), QStringLiteral("1"), QStringLiteral("0"), false};
    case 1:
        return {Translations::tr("IDS_FAHRENHEIT"), QStringLiteral("1.799276"), QStringLiteral("32.072357"), false};
    case 2:
        return {Translations::tr("IDS_KELVIN"), QStringLiteral("1"), QStringLiteral("273.15"), false};
    default:
        return {QString(), QStringLiteral("1"), QStringLiteral("0"), true};
    }
}

int PresetOfUnits(const QString& units)
{
    // The text ends at its first zero character or blank. When there is none, indexOf gives -1 and
    // left(-1) keeps the whole text.
    QString word = units.left(units.indexOf(QChar(0)));
    word = word.left(word.indexOf(QLatin1Char(' ')));
    // The comparison uses the words of the current language, so units stored with another
    // language's spelling count as user-defined.
    const char* keys[] = {"IDS_CELSIUS", "IDS_FAHRENHEIT", "IDS_KELVIN"};
    for (int i = 0; i < 3; ++i)
        if (word == Translations::tr(keys[i]))
            return i;
    return UserDefinedPreset;
}

void StoreInputSettings(TModuleChannel& channel, int index, int mode, int edge, const QString& pulses)
{
    // Index 10 and 11 keep the mode in word 1 and the edge in word 2; index 12 stores no mode and
    // keeps its pulses in word 3. ItemOfWord takes the added one off again.
    if (index == 10 || index == 11) {
        channel.SetParameter(1, static_cast<std::uint16_t>(mode + 1));
        channel.SetParameter(2, static_cast<std::uint16_t>(edge + 1));
    } else if (index == 12) {
        channel.SetParameter(2, static_cast<std::uint16_t>(edge + 1));
        channel.SetParameter(3, ParseWord(pulses).value_or(0));
    }
}

int ItemOfWord(std::uint16_t word, int items)
{
    // Word 0 means nothing stored yet fits the list: it gives -1 and falls back to item 0. With 3
    // items, word 3 gives item 2 and word 4 gives item 0.
    const int item = int(word) - 1;
    return item >= 0 && item < items ? item : 0;
}

QList<TUnitsChoice> SeparationUnits(int index)
{
    if (index == 1 || index == 4 || index == 5)
        return {{Translations::tr("IDS_KMH"), 1.0, {}}, {Translations::tr("IDS_MPH"), 1.0 / KmPerMile, {}}};
    if (index == 0 || index == 2 || index == 3)
        return {{Translations::tr("IDS_METRES"), 1.0, {}}, {Translations::tr("IDS_FEET"), 1.0 / MetresPerFoot, {}}};
    return {};
}

QStringList FrequencyModes(int index, std::uint8_t kind)
{
    QStringList modes{Translations::tr("IDS_FREQUENCY"), Translations::tr("IDS_MOD_RPM"), Translations::tr("IDS_MOD_SPEEDKMH"),
                      Translations::tr("IDS_MOD_SPEEDMPH"), Translations::tr("IDS_MOD_PULSECOUNTER")};
    if (index == FuelUsedIndex)
        modes << Translations::tr("IDS_FUEL_USED");
    else if (index == FuelFlowIndex)
        modes << Translations::tr("IDS_FUEL_FLOW");
    // The fuel entry is appended before this cut, so on index 1 and 2 the other kinds lose fuel
    // and keep the pulse counter, while elsewhere they lose the pulse counter. The list order
    // matters because fuel must sit at position FuelMode.
    if (kind != CounterKind)
        modes.removeLast();
    return modes;
}

// The flow factors are the used factors times 3600, per hour instead of per second: 0.2199687986 x
// 3600 = 791.88767496. The stored texts must keep "UK" and "US", which ReadBackFactor and
// FlowRateChannels search for.
QList<TUnitsChoice> FuelUnits(int index)
{
    // The module keeps the English units; the list shows them in the user's language.
    if (index == FuelFlowIndex)
        return {{QStringLiteral("Litres/hr"), 3600.0, Translations::tr("IDS_MOD_LITRESPERHOUR")},
                {QStringLiteral("Gal(UK)/h"), 791.88767496, Translations::tr("IDS_MOD_GALUKPERHOUR")},
                {QStringLiteral("Gal(US)/h"), 951.01938864, Translations::tr("IDS_MOD_GALUSPERHOUR")}};
    return {{QStringLiteral("Litres"), 1.0, Translations::tr("IDS_MOD_LITRES")},
            {QStringLiteral("Gal(UK)"), 0.2199687986, Translations::tr("IDS_MOD_GALUK")},
            {QStringLiteral("Gal(US)"), 0.2641720524, Translations::tr("IDS_MOD_GALUS")}};
}

// The gallon factors are rounded forms of those in FuelUnits, so pulses per cc can come back
// slightly different from what was entered.
double ReadBackFactor(int index, const QString& units)
{
    const bool uk = units.contains(QLatin1String("UK"));
    const bool us = units.contains(QLatin1String("US"));
    if (index == FuelFlowIndex)
        return uk ? 791.8877 : us ? 951.0194 : 3600.0;
    return uk ? 0.2199688 : us ? 0.26417205 : 1.0;
}

// Undoes the scale made by StoreFrequencySettings. In litres, 1500 pulses per cc are stored as 1 /
// 1,500,000; its inverse divided by 1000 cc per litre is 1500 again. A zero scale gives infinity,
// which the test replaces with the default.
double PulsesPerCC(double scale, double factor)
{
    const double pulses = 1.0 / scale / (1000.0 / factor);
    return std::isfinite(pulses) && pulses > 0 ? pulses : DefaultPulsesPerCC;
}

TFrequencySettings ReadFrequencySettings(const TModuleChannel& channel, int index)
{
    TFrequencySettings settings;
    // A high byte of 0 yields mode -1, which matches no list entry.
    settings.Mode = (channel.GetParameter(4) >> 8) - 1;
    settings.PulsesPerRev = channel.GetParameter(1);
    settings.WheelDiameter = channel.GetParameter(2);
    settings.CounterReset = (channel.GetParameter(5) & CounterResetBit) != 0;
    const std::uint16_t word3 = channel.GetParameter(3);
    if (settings.Mode == FuelMode && (index == FuelUsedIndex || index == FuelFlowIndex))
        settings.PulsesPerCC = PulsesPerCC(channel.GetScale(), ReadBackFactor(index, channel.UnitsText()));
    if (index == FuelFlowIndex) {
        const bool fuel = settings.Mode == FuelMode;
        // Only fuel mode packs smoothing into word 3, so 0x20C8 reads as source 2 and smoothing
        // 200; in other modes the whole word is the source. A source above 2 falls back to 0.
        settings.SpeedSource = fuel ? word3 >> SpeedSourceShift : word3;
        settings.Smoothing = fuel ? word3 & SmoothingMask : 0;
        if (settings.SpeedSource > 2)
            settings.SpeedSource = 0;
    }
    return settings;
}

// scale comes in as the factor of the chosen units and leaves as units per pulse. The channel's
// own scale is not set here, so the caller has to pass the changed value on.
void StoreFrequencySettings(TModuleChannel& channel, int index, const TFrequencySettings& settings, float& scale)
{
    channel.SetParameter(1, settings.PulsesPerRev);
    channel.SetParameter(2, settings.WheelDiameter);
    channel.SetParameter(3, static_cast<std::uint16_t>(index == FuelFlowIndex ? settings.SpeedSource : 0));
    // Fuel mode gives 6 x 256 + 1 = 0x0601; ReadFrequencySettings looks at the high byte only.
    channel.SetParameter(4, static_cast<std::uint16_t>((settings.Mode + 1) * 256 + 1));
    // Word 5 is read first so that its other bits survive.
    std::uint16_t word5 = channel.GetParameter(5);
    word5 = settings.CounterReset ? (word5 | CounterResetBit) : (word5 & ~CounterResetBit);
    channel.SetParameter(5, word5);
    if (settings.Mode != FuelMode || (index != FuelUsedIndex && index != FuelFlowIndex))
        return;
    scale = static_cast<float>(scale / (1000.0 * settings.PulsesPerCC));
    // Replaces the plain source written to word 3 above with the packed form; the clamp keeps the
    // smoothing out of the source bits.
    if (index == FuelFlowIndex) {
        const int smoothing = std::clamp(settings.Smoothing, 0, MaxSmoothing);
        const int source = (settings.SpeedSource << SpeedSourceShift) & 0xF000;
        channel.SetParameter(3, static_cast<std::uint16_t>(smoothing | source));
    }
}

bool WantsFlowRates(int index, double firmware, int channelCount)
{
    // The tolerance covers 1.13 x 100 landing just under 113 in binary arithmetic; 1.12 gives
    // 112.05 and still fails.
    return index == FuelFlowIndex && firmware * 100.0 + FirmwareTolerance * 100.0 >= FlowRateFirmwareHundredths &&
           channelCount >= FlowRateChannelCount;
}

int WheelDiameter(double width, double height, double rim)
{
    // For 205/55 R16 the side wall is 112.75 mm and half the rim 203.2 mm, so 315.95 x 2 = 631.9
    // rounds to 632.
    return static_cast<int>(std::lround((width / 100.0 * height + rim * MmPerInch / 2.0) * 2.0));
}

QStringList TyreWidths()
{
    QStringList list;
    for (int w = 145; w <= 335; w += 10)
        list << QString::number(w);
    return list;
}

QStringList TyreHeights()
{
    QStringList list;
    for (int h = 30; h <= 85; h += 5)
        list << QString::number(h);
    return list;
}

QStringList RimSizes()
{
    return {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),   QStringLiteral("15"),
            QStringLiteral("16"), QStringLiteral("16.5"), QStringLiteral("17"), QStringLiteral("18"),
            QStringLiteral("19"), QStringLiteral("19.5"), QStringLiteral("20"), QStringLiteral("21"),
            QStringLiteral("22"), QStringLiteral("23")};
}

// The scales convert the distance only: gallons per 100 km times 1.609344 are gallons per 100
// miles, and km per gallon divided by it are miles per gallon.
std::array<TFlowRateChannel, 2> FlowRateChannels(const QString& units)
{
    const auto perMile = static_cast<float>(KmPerMile);
    const auto milesPer = static_cast<float>(1.0 / KmPerMile);
    if (units.contains(QLatin1String("UK")))
        return {{{4, QStringLiteral("FlowRate1"), QStringLiteral("gUK/100mi"), perMile},
                 {5, QStringLiteral("FlowRate2"), QStringLiteral("mi/gUK"), milesPer}}};
    if (units.contains(QLatin1String("US")))
        return {{{4, QStringLiteral("FlowRate1"), QStringLiteral("gUS/100mi"), perMile},
                 {5, QStringLiteral("FlowRate2"), QStringLiteral("mi/gUS"), milesPer}}};
    return {{{4, QStringLiteral("FlowRate1"), QStringLiteral("li/100km"), 1.0f},
             {5, QStringLiteral("FlowRate2"), QStringLiteral("km/litre"), 1.0f}}};
}

// WriteModuleChannel takes its target from the selected channel, so the selection is pointed at
// each flow-rate channel in turn; ops must therefore work on the same info.
TLinkStatus WriteFlowRateChannels(TZAVO_Info& info, TModuleGridOps& ops, const QString& units)
{
    if (!info.SelectedChannel)
        return {LinkVerdict::Failed, {}};
    const std::uint8_t remembered = info.SelectedChannel->GetChannel();
    TLinkStatus status;
    for (const TFlowRateChannel& flow : FlowRateChannels(units)) {
        info.SelectedChannel->SetChannel(static_cast<std::uint8_t>(flow.Index));
        status = ops.WriteModuleChannel(flow.Name, flow.Units, flow.Scale, 0.0f);
        if (!status.ok())
            break;
    }
    // Reached after a failed write too, because the loop breaks instead of returning.
    info.SelectedChannel->SetChannel(remembered);
    return status;
}
} // namespace ModuleChannelSettings
