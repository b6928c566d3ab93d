/*
 * Holds the logic around the display image: snapshots for comparing with later edits, the move
 * between preset block and working presets, name lookup, and the conversion of numbers to and from
 * fixed-width text. Lookups check codes and bounds against the names held, as these can come from
 * a device or a file. The text helpers build on each other, with PadNumber giving TargetText and
 * DigitsText their fixed width.
 */
#include "uMFDInfo.h"

#include <QLocale>

#include <cmath>

namespace MFD
{
namespace
{
constexpr int MaxTextWidth = 5;
constexpr int MaxDecimals = 4;
constexpr std::uint8_t CANBit = 0x80;
constexpr std::uint8_t CodeMask = 0x7F;

QString trimmedDecimals(QString text)
{
    // Without a point the zeros are significant, so "100" must stay as it is. With one, "12.5000"
    // becomes "12.5", "3.0000" becomes "3", and a tiny negative that rounded to "-0.0000" ends as
    // "0".
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
} // namespace

bool IsMultiFunctionDisplay(int kind)
{
    return kind == 7 || kind == 18 || kind == 20 || kind == 44;
}

void TMFDInfo::TakeSnapshot()
{
    // Makes the present values the reference that later changes are measured against.
    for (TMFDDisp* screen : {&Main1, &Main2, &Lap})
        screen->Shadow = screen->Corners;
    Target.Code.Take();
    Target.CAN.Take();
    Target.Buzzer.Take();
    Target.Minimum.Take();
    Target.Value.Take();
    for (auto* b : {&Brightness, &Contrast, &VelocityUnits, &DistanceUnits, &ParamsPerScreen, &Language,
                    &SplitFromStart, &DigitalOutput})
        b->Take();
    for (TMFDAccel_Decel* test : {&Accel, &Decel}) {
        test->Start.Take();
        test->End.Take();
        test->Distance.Take();
    }
    BeepChanged = false;
}

void TMFDInfo::PresetsFromBlock()
{
    PresetWork = PresetBlock.left(PresetWorkBytes).leftJustified(PresetWorkBytes, '\0', true);
}

void TMFDInfo::PresetsToBlock()
{
    // Only the leading part of the block is replaced by the working presets; the bytes behind it
    // keep their content.
    PresetBlock = PresetBlock.leftJustified(PresetBlockBytes, '\0', true);
    for (int i = 0; i < PresetWorkBytes && i < PresetWork.size(); ++i)
        PresetBlock[i] = PresetWork[i];
}

QString TMFDInfo::SlotName(std::uint8_t code, bool can) const
{
    // A CAN parameter is marked either by the separate flag or by the top bit of the code: 0x83
    // without the flag and 3 with it both name CAN parameter 3. An index without a name gives an
    // empty string.
    if (can || (code & CANBit) != 0) {
        const int index = code & CodeMask;
        if (index >= std::min<int>(CANCount, MaxCANParameters))
            return {};
        return QString::fromLatin1(CANNames[static_cast<std::size_t>(index)]);
    }
    if (code >= Parameters.size())
        return {};
    return QString::fromLatin1(Parameters[code]);
}

std::optional<std::pair<int, int>> TMFDInfo::CategoryRange(Category category) const
{
    // The bounds lie in pairs, first and last, both inclusive. With bounds 10 and 200 but only 50
    // names, the range is 10 to 49; a last below the first means the category has no entries.
    const auto i = static_cast<std::size_t>(category) * 2;
    const std::int64_t first = CategoryBounds[i];
    // Bounds come from the display or a file: a list never reaches past the names held.
    const std::int64_t last = std::min<std::int64_t>(CategoryBounds[i + 1], Parameters.size() - 1);
    if (last < first)
        return std::nullopt;
    return std::pair<int, int>{int(first), int(last)};
}

QStringList TMFDInfo::CategoryNames(Category category) const
{
    QStringList names;
    if (const auto range = CategoryRange(category))
        for (int c = range->first; c <= range->second; ++c)
            names << QString::fromLatin1(Parameters[c]);
    return names;
}

QStringList TMFDInfo::CANNameList() const
{
    QStringList names;
    for (int n = 0; n < std::min<int>(CANCount, MaxCANParameters); ++n)
        names << QString::fromLatin1(CANNames[static_cast<std::size_t>(n)]);
    return names;
}

QString PadNumber(const QString& text, int width)
{
    QString padded = text;
    const bool negative = padded.startsWith(QLatin1Char('-'));
    // The sign gives way to a zero while padding, so the zeros land behind it: "-5" at width 5
    // becomes "-0005". Text already wide enough is returned unshortened.
    if (negative)
        padded[0] = QLatin1Char('0');
    while (padded.size() < width)
        padded.prepend(QLatin1Char('0'));
    if (negative)
        padded[0] = QLatin1Char('-');
    return padded;
}

std::optional<QByteArray> TargetText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Starts with the most decimals and drops one until the text fits: 123.456 is too long down to
    // "123.46" and is taken as "123.5", while 1.5 fits at once and is padded to "001.5". A number
    // whose whole part needs more than five characters, such as 123456, has no text.
    for (int decimals = MaxDecimals; decimals >= 0; --decimals) {
        const QString text = trimmedDecimals(QLocale::c().toString(value, 'f', decimals));
        if (text.size() <= MaxTextWidth)
            return PadNumber(text, MaxTextWidth).toLatin1();
    }
    return std::nullopt;
}

std::optional<QByteArray> DigitsText(std::int64_t value, int width)
{
    if (value < 0)
        return std::nullopt;
    const QString text = PadNumber(QString::number(value), width);
    // A number too long for its field is refused instead of cut, so 1000 at width 3 gives nothing.
    if (text.size() > width)
        return std::nullopt;
    return text.toLatin1();
}

std::optional<double> ParseField(QByteArrayView text)
{
    QString s = QString::fromLatin1(text).trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::int32_t GateValue(double coordinate)
{
    // Halves go away from zero here, unlike in the file's Splits record: a scaled 2.5 becomes 3,
    // not 2. The range check must precede the cast, which is undefined for values outside 32 bits.
    const double scaled = std::round(coordinate * CoordinateScale);
    if (!std::isfinite(scaled) || scaled > INT32_MAX || scaled < INT32_MIN)
        return 0;
    return static_cast<std::int32_t>(scaled);
}
} // namespace MFD
