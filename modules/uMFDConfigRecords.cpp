/*
 * Writes and reads the display part of a configuration file as text records. Writing turns an
 * image into the version line and one line per record, splitting some fields into single
 * characters or bytes. Reading finds the version line, then cuts the rest at each closing brace,
 * matches the prefix and applies the items to a copy of the current image. That copy reaches the
 * outcome only after the last record passed, so an error anywhere leaves the caller without a
 * partial image. The EEPROM record has to precede the Display record, since its comparison decides
 * whether the screen codes may be used.
 */
#include "uMFDConfigRecords.h"

#include <QStringList>

#include <cmath>

namespace MFD
{
namespace
{
const QByteArray LineEnd("\r\n");
const QByteArray VersionPrefix("mfd configver - ");
constexpr double FileVersion = 1.01;
// Leaves room for floating-point error in the comparison, so a parsed 1.01 is not taken for an
// older file while 1.00 still is.
constexpr double VersionTolerance = 1e-9;
// Length of "MFD ConfigVer - ", counted from the start of the line; the number follows directly.
constexpr int VersionTextStart = 16;

enum class Record { EEPROM, Display, Config, Target, AccelDecel, Splits, PreSet };

struct RecordInfo {
    Record Kind;
    const char* Prefix; // as written; matched in lower case
    int Items;
};
// The reader cuts off exactly the prefix and requires at least this many items, so a change to a
// written record has to be made here too.
constexpr RecordInfo Records[] = {
    {Record::EEPROM, "EEPROM - {", 10},     {Record::Display, "Display - {", 22},
    {Record::Config, "Config - {", 9},      {Record::Target, "Target - {", 11},
    {Record::AccelDecel, "Accel/Decel - {", 17}, {Record::Splits, "Splits - {", 112},
    {Record::PreSet, "PreSet - {", PresetBlockBytes},
};

// No space precedes the closing brace, so splitting the body at spaces gives back exactly the
// items joined here.
QByteArray line(const char* prefix, const QList<QByteArray>& items)
{
    return QByteArray(prefix) + items.join(' ') + "}" + LineEnd;
}

QList<QByteArray> numbers(std::initializer_list<std::int64_t> values)
{
    QList<QByteArray> items;
    for (std::int64_t v : values)
        items << QByteArray::number(v);
    return items;
}

QList<QByteArray> characters(const QByteArray& text)
{
    QList<QByteArray> items;
    for (char c : text)
        items << QByteArray(1, c);
    return items;
}

// Zero-fills to a fixed width, 60 becoming "060" at width 3, because the reader finds these fields
// by character position and not by a separator.
QByteArray digits(std::int32_t value, int width)
{
    return PadNumber(QString::number(value), width).left(width).toLatin1();
}

QList<QByteArray> screenItems(const TMFDDisp& screen)
{
    QList<QByteArray> items;
    for (const TMFDCorner& c : screen.Corners)
        items << QByteArray::number(c.Code) << QByteArray::number(c.CAN);
    return items;
}

QByteArray splitsLine(const TMFDInfo& info)
{
    QList<QByteArray> items;
    for (int g = 0; g < GateCount; ++g)
        for (double c : info.Splits[size_t(g)]) {
            const double scaled = std::nearbyint(c * CoordinateScale); // the file rounds halves to even
            // A value that is not finite or does not fit 32 bits is written as 0, since converting
            // it to an integer would be undefined. Going through the signed type keeps negatives:
            // -1.0 scales to -100000, which is FFFE7960 and gives the items 96 121 254 255.
            const auto v = std::uint32_t(std::isfinite(scaled) && std::abs(scaled) < 2147483648.0
                                             ? std::int32_t(scaled)
                                             : 0);
            for (int i = 0; i < 4; ++i)
                items << QByteArray::number((v >> (8 * i)) & 0xFF);
        }
    return line("Splits - {", items);
}

/// A record's items, checked as it is taken.
class Items
{
public:
    static constexpr double MaxField = 99999.0;

    explicit Items(QList<QByteArray> items) : m_items(std::move(items)) {}
    [[nodiscard]] bool ok() const { return m_ok; }
    // A missing item, one that is no number or one out of range clears the flag and yields 0. The
    // flag is never set again, so a caller can take a whole record and ask ok() once at the end.
    std::int64_t number(int i, std::int64_t low, std::int64_t high)
    {
        bool good = false;
        const std::int64_t v = i < m_items.size() ? m_items[i].toLongLong(&good) : 0;
        if (!good || v < low || v > high) {
            m_ok = false;
            return 0;
        }
        return v;
    }
    std::uint8_t byte(int i) { return std::uint8_t(number(i, 0, 255)); }
    /// Items first..first+count-1 joined, read as a number.
    double joined(int first, int count)
    {
        // The items 0 0 1 . 5 become "001.5" and so 1.5. Running past the last item just shortens
        // the text; an empty text fails in ParseField.
        QByteArray text;
        for (int i = first; i < first + count && i < m_items.size(); ++i)
            text += m_items[i];
        const std::optional<double> v = ParseField(text);
        // Five characters hold at most 99999; anything beyond (an exponent form) is no field of the display.
        if (!v || std::abs(*v) > MaxField) {
            m_ok = false;
            return 0.0;
        }
        return *v;
    }
    /// The same for a whole number.
    std::int32_t joinedInt(int first, int count)
    {
        const double v = joined(first, count);
        if (v != std::floor(v))
            m_ok = false;
        // Once anything in the record has failed this gives 0, which also keeps a rejected value
        // away from the conversion.
        return m_ok ? std::int32_t(v) : 0;
    }

private:
    QList<QByteArray> m_items;
    bool m_ok = true;
};

void readScreen(Items& items, int first, TMFDDisp& screen)
{
    // Each corner takes two items, code then CAN flag, so a screen starting at item 8 ends at item
    // 15 and the target's pair follows at 16.
    for (int c = 0; c < 4; ++c)
        screen.Corners[size_t(c)] = {items.byte(first + 2 * c), items.byte(first + 2 * c + 1)};
}

bool eepromMatches(Items& items, const TMFDInfo& info)
{
    // Item 0, the version, is not compared. The running result stands last in the loop's condition
    // so that every bound is still parsed after a mismatch; otherwise a malformed item behind it
    // would go unnoticed.
    bool match = items.number(1, 0, UINT32_MAX) == info.ParameterCount;
    for (int i = 0; i < 8; ++i)
        match = items.number(2 + i, 0, UINT32_MAX) == info.CategoryBounds[size_t(i)] && match;
    return match;
}

/// Applies one record to info; false when its items are damaged.
bool takeRecord(Record kind, Items items, TMFDInfo& info, bool& displayAllowed, bool& differs)
{
    switch (kind) {
    case Record::EEPROM:
        displayAllowed = eepromMatches(items, info);
        differs = differs || !displayAllowed; // told to the user, the other records still load
        break;
    case Record::Display:
        // Holds for a parameter list that differs and also for a file without an earlier EEPROM
        // record. The record is then passed over without its items being checked.
        if (!displayAllowed)
            return true;
        readScreen(items, 0, info.Main1);
        readScreen(items, 8, info.Main2);
        info.Target.Code.Value = items.byte(16);
        info.Target.CAN.Value = items.byte(17);
        for (int c = 0; c < 4; ++c)
            info.Lap.Corners[size_t(c)].Code = items.byte(18 + c);
        break;
    case Record::Config: {
        // The order must equal that of the Config line in WriteDisplayRecords, as the items carry
        // no names. Only the values change; the shadows are left as they were.
        TShadowed<std::uint8_t>* fields[] = {&info.Brightness,      &info.Contrast, &info.VelocityUnits,
                                             &info.DistanceUnits,   &info.ParamsPerScreen, &info.Language,
                                             &info.SplitFromStart, &info.DigitalOutput};
        for (int i = 0; i < 8; ++i)
            fields[i]->Value = items.byte(i);
        info.Spare = items.byte(8);
        break;
    }
    case Record::Target:
        info.Target.Buzzer.Value = items.byte(0);
        info.Target.Minimum.Value = float(items.joined(1, 5));
        info.Target.Value.Value = float(items.joined(6, 5));
        break;
    case Record::AccelDecel:
        // The widths 3, 3, 3, 3 and 5 put the fields at items 0, 3, 6, 9 and 12, with the end
        // before the start as the writer has them.
        info.Accel.End.Value = items.joinedInt(0, 3);
        info.Accel.Start.Value = items.joinedInt(3, 3);
        info.Decel.End.Value = items.joinedInt(6, 3);
        info.Decel.Start.Value = items.joinedInt(9, 3);
        info.Accel.Distance.Value = items.joinedInt(12, 5);
        break;
    case Record::Splits:
        for (int g = 0; g < GateCount; ++g)
            for (int v = 0; v < 4; ++v) {
                // Rebuilds the value from its highest byte down: 96 121 254 255 gives FFFE7960,
                // read as signed -100000 and scaled back to -1.0. A gate covers 16 items, four
                // coordinates of four bytes.
                std::uint32_t word = 0;
                for (int b = 3; b >= 0; --b)
                    word = (word << 8) | items.byte(16 * g + 4 * v + b);
                info.Splits[size_t(g)][size_t(v)] = std::int32_t(word) / CoordinateScale;
            }
        break;
    case Record::PreSet:
        for (int i = 0; i < PresetBlockBytes; ++i)
            info.PresetBlock[i] = char(items.byte(i));
        break;
    }
    return items.ok();
}

// Matches regardless of case but only at the very start of the text, so a blank line or space in
// front of a record makes it unknown and the file damaged.
const RecordInfo* recordOf(const QByteArray& text)
{
    const QByteArray lower = text.toLower();
    for (const RecordInfo& r : Records)
        if (lower.startsWith(QByteArray(r.Prefix).toLower()))
            return &r;
    return nullptr;
}

TFileOutcome damaged(const QString& detail)
{
    TFileOutcome outcome;
    outcome.Error = TFileError::Damaged;
    outcome.Detail = detail;
    return outcome;
}

/// Where the display part starts (just after the version line's CR LF), or -1 with the error set.
qsizetype findVersion(const QByteArray& file, TFileOutcome& outcome)
{
    const QByteArray lower = file.toLower();
    const qsizetype at = lower.indexOf(VersionPrefix);
    if (at < 0) {
        outcome.Error = TFileError::NoVersionLine;
        return -1;
    }
    // With no earlier line feed the search gives -1, so the line starts at 0.
    const qsizetype lineStart = lower.lastIndexOf('\n', at) + 1;
    const qsizetype end = file.indexOf('\n', at);
    // The version line must be terminated and have at least one byte after it.
    if (end < 0 || end + 1 >= file.size()) {
        outcome.Error = TFileError::NoVersionLine;
        return -1;
    }
    if (file[end - 1] != '\r') {
        outcome = damaged(QString::fromLatin1(file.mid(lineStart, end - lineStart)));
        return -1;
    }
    // For a file starting with "MFD ConfigVer - 1.01" the line feed is at 21, so four characters
    // from 16 are taken, leaving out the carriage return. Higher versions are accepted as well.
    const QByteArray version = file.mid(lineStart + VersionTextStart, end - 1 - lineStart - VersionTextStart);
    const std::optional<double> number = ParseField(version);
    if (!number || *number < FileVersion - VersionTolerance) {
        outcome.Error = TFileError::OldVersion;
        return -1;
    }
    return end + 1;
}
} // namespace

QByteArray WriteDisplayRecords(const TMFDInfo& info)
{
    QByteArray out = "MFD ConfigVer - 1.01" + LineEnd;
    const auto& b = info.CategoryBounds;
    out += line("EEPROM - {", numbers({info.Version, info.ParameterCount, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]}));
    QList<QByteArray> display = screenItems(info.Main1) + screenItems(info.Main2);
    display << QByteArray::number(info.Target.Code.Value) << QByteArray::number(info.Target.CAN.Value);
    for (const TMFDCorner& c : info.Lap.Corners)
        display << QByteArray::number(c.Code);
    out += line("Display - {", display);
    out += line("Config - {", numbers({info.Brightness.Value, info.Contrast.Value, info.VelocityUnits.Value,
                                       info.DistanceUnits.Value, info.ParamsPerScreen.Value, info.Language.Value,
                                       info.SplitFromStart.Value, info.DigitalOutput.Value, info.Spare}));
    // Stands in for a value that has no five-character form, so the record keeps its 11 items and
    // the second field still starts at item 6.
    const QByteArray zero("00000");
    QList<QByteArray> target{QByteArray::number(info.Target.Buzzer.Value)};
    target += characters(TargetText(info.Target.Minimum.Value).value_or(zero));
    target += characters(TargetText(info.Target.Value.Value).value_or(zero));
    out += line("Target - {", target);
    out += line("Accel/Decel - {",
                characters(digits(info.Accel.End.Value, 3) + digits(info.Accel.Start.Value, 3) +
                           digits(info.Decel.End.Value, 3) + digits(info.Decel.Start.Value, 3) +
                           digits(info.Accel.Distance.Value, 5)));
    out += splitsLine(info);
    QList<QByteArray> preset;
    for (int i = 0; i < PresetBlockBytes; ++i)
        preset << QByteArray::number(std::uint8_t(info.PresetBlock.at(i)));
    out += line("PreSet - {", preset);
    return out;
}

TFileOutcome ReadDisplayRecords(const QByteArray& file, const TMFDInfo& current)
{
    TFileOutcome outcome;
    qsizetype pos = findVersion(file, outcome);
    if (pos < 0)
        return outcome;
    // Working on a copy means a record absent from the file keeps the display's present values,
    // and a repeated one overrides the earlier.
    TMFDInfo info = current;
    // Brings the block to its exact size, because the PreSet record is stored byte by byte by
    // index.
    info.PresetBlock = info.PresetBlock.leftJustified(PresetBlockBytes, '\0', true);
    bool displayAllowed = false;
    while (pos < file.size()) {
        // Blank space after the last record is a normal end, not a cut record.
        if (file.mid(pos).trimmed().isEmpty())
            break;
        const qsizetype close = file.indexOf('}', pos);
        if (close < 0) // the file ends inside a record
            return damaged(QString::fromLatin1(file.mid(pos, 40)));
        const QByteArray text = file.mid(pos, close - pos + 1);
        // Every record line ends with CR LF; anything else is a damaged (or LF-only) file.
        if (file.mid(close + 1, 2) != LineEnd)
            return damaged(QString::fromLatin1(text.left(40)));
        // Steps over the brace, CR and LF to the next record's first character.
        pos = close + 3;
        const RecordInfo* record = recordOf(text);
        if (record == nullptr)
            return damaged(QString::fromLatin1(text.left(40)));
        const QByteArray body = text.mid(qsizetype(qstrlen(record->Prefix)), text.size() - qstrlen(record->Prefix) - 1);
        const QList<QByteArray> items = body.split(' ');
        // Surplus items are ignored. Two spaces in a row produce an empty item, which counts here
        // but fails as a number when it is taken.
        if (items.size() < record->Items)
            return damaged(QString::fromLatin1(record->Prefix));
        // Each record gets its own Items, so the failure flag starts afresh.
        if (!takeRecord(record->Kind, Items(items), info, displayAllowed, outcome.ParameterListDiffers))
            return damaged(QString::fromLatin1(record->Prefix));
    }
    // The working presets are derived from the block and would otherwise still show those of the
    // current image.
    info.PresetsFromBlock();
    info.PresetsChanged = true;
    outcome.Info = std::move(info);
    return outcome;
}
} // namespace MFD
