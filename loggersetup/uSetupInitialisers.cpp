/*
 * Decides what a set-up form shows for a logger from its model, unit type, firmware and settings.
 * Version texts become a number and a letter, or for the third generation a number alone, and
 * comparisons with fixed minimums then select messages, visible controls and item indexes. The
 * grid functions link rows to mask bits: StandardGridRows lists them, TickedRows reads a mask, and
 * ApplyMaskTick writes one box back. ApplyMaskTick is the one function here that changes the
 * settings passed in.
 */
#include "uSetupInitialisers.h"

#include "uLoggerSettings.h"

#include "platform/Translations.h"

#include <QLocale>

#include <bit>

namespace
{
constexpr int UnitTypeZero = '0';
constexpr int UnitTypeGreater = '>';
constexpr int UnitTypeLess = '<';
constexpr int ThirdGenerationWideLabel = 9; ///< model whose version sits two characters further on
constexpr int SerialFiveHzRevision = 31;

std::optional<double> cNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
} // namespace

TSetupFormKind SetupFormKindFor(int model)
{
    switch (model) {
    case 0:
    case 8:
        return TSetupFormKind::SecondGeneration;
    case 1:
    case 2:
    case 9:
        return TSetupFormKind::ThirdGeneration;
    case 3:
    case 4:
        return TSetupFormKind::Entry;
    case 5:
    case 6:
        return TSetupFormKind::SpeedSensor;
    default:
        return TSetupFormKind::None;
    }
}

bool IsRWUnitType(int unitType)
{
    // The cast keeps only the low byte, so 292 would look like '$' (36); the range test rejects
    // such values, and zero as well.
    return QByteArrayView("$')02:>").contains(static_cast<char>(unitType)) && unitType > 0 && unitType < 128;
}

TFirmwareAge ParseFirmwareAge(const QString& versionText, int noWordLetter)
{
    QString text = versionText;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {0.0, noWordLetter};
    const QString word = text.mid(blank + 1).toLower();
    qsizetype first = 0;
    while (first < word.size() && !word.at(first).isDigit())
        ++first;
    // At least one character must lie between the first digit and the closing letter. The word
    // "v4.2n" gives 4.2 and 'n', while "v4" leaves no number and gives 0 with letter 0.
    if (first + 1 >= word.size())
        return {};
    const std::optional<double> number = cNumber(word.mid(first, word.size() - 1 - first));
    if (!number)
        return {};
    return {*number, word.back().unicode()};
}

bool FirmwareOutOfDate(const TFirmwareAge& version, const TFirmwareAge& minimum)
{
    // Against a minimum of 4.2n, 4.2m is out of date, while 4.2n and 4.3a are not.
    return minimum.Number > version.Number || (minimum.Number == version.Number && version.Letter < minimum.Letter);
}

std::optional<TFirmwareAge> SecondGenerationMinimum(int model)
{
    if (model == 0)
        return TFirmwareAge{4.2, 'n'};
    // Number 0 with letter 'a' meets this minimum, but the 0 with letter 0 of an unreadable number
    // does not.
    if (model == 8)
        return TFirmwareAge{0.0, 'a'};
    return std::nullopt;
}

TFirmwareAge EntryMinimum()
{
    return {2.0, 'j'};
}

TFirmwareAge SpeedSensorMinimum(int model)
{
    return model == 6 ? TFirmwareAge{2.0, 'e'} : TFirmwareAge{};
}

QString OldFirmwareText(const QString& family, const QString& serialNumber)
{
    return Translations::tr("IDS_OLDFW") + family + serialNumber + QLatin1Char(' ') + Translations::tr("IDS_OLDFW2") +
           QStringLiteral("\r\n") + Translations::tr("IDS_CHECKWEBSITE");
}

double ThirdGenerationVersion(const QString& versionLabel, int model)
{
    // Positions count from 1 and mid counts from 0, hence the subtraction below. A label that is
    // too short yields no number and so version 0.
    const int position = model == ThirdGenerationWideLabel ? 10 : 8;
    return cNumber(versionLabel.mid(position - 1, 5)).value_or(0.0);
}

int StopDelayIndex(int code)
{
    switch (code) {
    case 20:
        return 1;
    case 40:
        return 2;
    case 100:
        return 3;
    case 200:
        return 4;
    default:
        return 0;
    }
}

std::optional<bool> LogOnlyWhenMovingTick(int value)
{
    if (value == 0)
        return true;
    if (value == 1)
        return false;
    return std::nullopt;
}

int BusOperationIndex(int busMode)
{
    return busMode == 255 ? 0 : 1;
}

int BaudRateItemIndex(int code)
{
    return code >= 0 && code <= 3 ? code : 4;
}

int SecondGenerationLogRateIndex(int code, int unitType)
{
    // The result is not limited: code 0 gives -1 here and -2 for '>', which callers must take as
    // no selection.
    if (unitType == UnitTypeZero)
        return code - 1;
    if (unitType == UnitTypeGreater)
        return code - 2;
    return code;
}

TSerialOutputChoice SecondGenerationSerialOutput(int code, int unitType, int firmwareRevision)
{
    TSerialOutputChoice choice;
    choice.RWCombo = firmwareRevision < SerialFiveHzRevision || IsRWUnitType(unitType);
    choice.Index = code;
    // Code 0 keeps index 0; the shift for the unit type would turn it into a negative index.
    if (choice.RWCombo && code != 0)
        choice.Index = SecondGenerationLogRateIndex(code, unitType);
    return choice;
}

int GPSOptimisationIndex(int value)
{
    if (value == 4)
        return 2;
    if (value == 10)
        return 1;
    return 0;
}

TThirdGenerationChoices ThirdGenerationChoices(const QString& versionLabel, int model, int unitType,
                                               int firmwareRevision, const TSetupLog& log, const TSetupGPS& gps)
{
    TThirdGenerationChoices c;
    if (versionLabel.contains(QStringLiteral("ZVLRP"))) {
        c.NewModel = 2;
        // The label overrules the caller's model from here on: even a call with model 9 then reads
        // the version from position 8 and gets none of that model's special treatment.
        model = 2;
    }
    const double v = ThirdGenerationVersion(versionLabel, model);
    const bool wide = model == ThirdGenerationWideLabel;
    const bool less = unitType == UnitTypeLess;
    c.Version = v;
    if (wide && v < 1.00)
        c.OldFirmwareFamily = QStringLiteral(" ZVS-RN - ");
    else if (!wide && !less && v < 1.10)
        c.OldFirmwareFamily = QStringLiteral(" ZAVO LO - ");
    c.TerminationItems = !wide && less;
    // Unit type '<' shows the control whatever the version; otherwise it needs version 1.02 or
    // later and a model other than 9. The GPS optimisation test below has the same form with 1.06.
    c.SerialOutputVisible = !((v < 1.02 || wide) && !less);
    if (c.SerialOutputVisible) {
        const bool fiveHz = firmwareRevision >= SerialFiveHzRevision;
        if (fiveHz)
            c.SerialOutputItems << QStringLiteral("5 Hz");
        c.SerialOutputItems << QStringLiteral("20 Hz") << QStringLiteral("50 Hz") << QStringLiteral("100 Hz");
        // The extra "5 Hz" item moves the others down by one. Rate code 1 therefore selects "20
        // Hz" in both lists, at index 1 with the item and index 0 without it.
        c.SerialOutputIndex = fiveHz ? log.SerialRate : log.SerialRate - 1;
    }
    c.GPSOptimisationVisible = !((v < 1.06 || wide) && !less);
    if (c.GPSOptimisationVisible)
        c.GPSOptimisationIndex = GPSOptimisationIndex(gps.Optimisation);
    // Here model 9 rules the control out even for unit type '<', unlike the two tests above.
    c.KalmanVisible = !wide && !(v < 1.09 && !less);
    c.Firmware203 = less || (v >= 2.03 && !wide);
    // Model 9 and unit type '<' get fixed versions that pass the next test, so the label's version
    // matters only for the remaining loggers.
    const double xtdVersion = wide ? 1.08 : less ? 2.08 : v;
    c.XTD1to6Visible = xtdVersion >= 1.08;
    c.XTD7Visible = wide;
    return c;
}

bool EntryGPSFormatEnabled(const TFirmwareAge& version)
{
    // Letter code 121 is 'y', so at number 999 only a later character such as 'z' enables the
    // group.
    return version.Number > 999.0 || (version.Number == 999.0 && version.Letter > 121);
}

std::vector<TStandardRow> StandardGridRows(TSetupFormKind kind, const TStandardGridOptions& options)
{
    const bool third = kind == TSetupFormKind::ThirdGeneration;
    // Row order and bit order differ: bit 28 stands between bits 6 and 7. Code that needs a mask
    // bit must take it from the row, not from the row's position.
    std::vector<TStandardRow> rows = {
        {Translations::tr("IDS_STDGRID_SATS"), 0},
        {Translations::tr("IDS_STDGRID_TIME"), 1},
        {Translations::tr("IDS_STDGRID_LAT"), 2},
        {Translations::tr("IDS_STDGRID_LONG"), 3},
        {Translations::tr("IDS_STDGRID_VELOCITY"), 4},
        {Translations::tr("IDS_STDGRID_HEADING"), 5},
        {Translations::tr("IDS_STDGRID_HEIGHT"), 6},
        {Translations::tr("IDS_STDGRID_TRIGTIME"), 28},
        {Translations::tr("IDS_STDGRID_ZVEL"), 7},
        {Translations::tr(kind == TSetupFormKind::SecondGeneration ? "IDS_STDGRID_GPSLONGACC2" : "IDS_STDGRID_GPSLONGACC"),
         8},
        {Translations::tr("IDS_STDGRID_GPSLATACC"), 9},
        {Translations::tr("IDS_STDGRID_GLONASSSATS"), 16},
        {Translations::tr("IDS_STDGRID_GPSSATS"), 17},
    };
    if (third && options.Firmware203)
        rows.push_back({Translations::tr("IDS_STDGRID_VELQUALITY"), 24});
    if (third && options.DGPSMenuVisible)
        rows.push_back({Translations::tr("IDS_STDGRID_SOLUTIONTYPE"), 23});
    if (third && options.IMUKalman)
        rows.push_back({Translations::tr("IDS_IMUKALMANSTATUS"), 22});
    if (options.StaffMode)
        rows.push_back({QStringLiteral(" CF Buffer"), 26});
    return rows;
}

std::vector<int> TickedRows(const std::vector<TStandardRow>& rows, std::uint32_t mask)
{
    std::vector<int> ticked;
    // The sign test must come before the shift, because a row without a bit holds -1 and shifting
    // by a negative count is undefined.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Bit >= 0 && (mask & (1U << rows[i].Bit)) != 0)
            ticked.push_back(static_cast<int>(i));
    return ticked;
}

int CountedChannels(const TZAVO_Info& info)
{
    return std::popcount(info.LogMask) + info.ModuleChannelCount;
}

int LoadingMaximum(int logRateIndex, int standardChannels, int moduleCapacity)
{
    // A log-rate index of -1, no selection, counts as the first item. Index 2 with 13 standard
    // channels and a capacity of 32 gives 3 x 45 = 135.
    return (std::max(logRateIndex, 0) + 1) * (standardChannels + moduleCapacity);
}

double LoadingPercent(int channels, int maximum)
{
    // The result is not capped, so more channels than the maximum give over 100.
    return maximum > 0 ? 100.0 * channels / maximum : 0.0;
}

void ApplyMaskTick(TZAVO_Info& info, const TMaskGridRules& rules, int bit, TMaskColumn column, bool checked)
{
    // Shifting a 32-bit value by a count outside 0 to 31 is undefined, so such a bit changes
    // nothing.
    if (bit < 0 || bit > 31)
        return;
    const std::uint32_t flag = 1U << bit;
    // A serial tick returns without a recount, since CountedChannels looks at the log mask and the
    // module channels only.
    if (column == TMaskColumn::Serial) {
        info.SetSerialMask(checked ? info.SerialMask | flag : info.SerialMask & ~flag);
        return;
    }
    info.SetLogMask(checked ? info.LogMask | flag : info.LogMask & ~flag);
    // The serial bit is cleared when the Log box is ticked as well as when it is cleared, so
    // serial output has to be chosen again after either.
    if (rules.SerialFollowsLog)
        info.SetSerialMask(info.SerialMask & ~flag);
    // The recount has to follow the mask change, because it reads the log mask back from info.
    info.SetChannelCount(static_cast<std::uint8_t>(CountedChannels(info)));
}

bool MaskBoxEditable(const TZAVO_Info& info, const TMaskGridRules& rules, int row, int bit, TMaskColumn column)
{
    if (column == TMaskColumn::Log)
        return true;
    // The fixed rows are refused before the log mask is consulted, so a ticked Log box does not
    // free them.
    if (row < rules.FixedSerialRows)
        return false;
    if (rules.SerialFollowsLog)
        return bit >= 0 && bit <= 31 && (info.LogMask & (1U << bit)) != 0;
    return true;
}

std::vector<TStandardRow> YawSensorRows()
{
    return {{Translations::tr("IDS_YAWRATE"), 18}, {Translations::tr("IDS_LATACCYAW"), 19}};
}

std::optional<QString> ReceiverSerialText(const QByteArray& reply)
{
    if (reply.isEmpty())
        return std::nullopt;
    // Trimming keeps the line end out of the last field. A reply "a,b,c,d,e" shows "c,e",
    // "a,b,c,d" shows "c", and "a,b" leaves the dashes.
    const QList<QByteArray> fields = reply.trimmed().split(',');
    QString value = QStringLiteral("---");
    if (fields.size() >= 3) {
        value = QString::fromLatin1(fields[2]);
        if (fields.size() > 4)
            value += QLatin1Char(',') + QString::fromLatin1(fields[4]);
    }
    return Translations::tr("IDS_INFO_SERIALNUMBER") + QLatin1Char(' ') + value;
}
