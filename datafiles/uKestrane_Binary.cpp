/*
 * Turns a text header and the framed records behind it into numbers. Header lines go through
 * Line() in file order, then Finish() checks them and sets the byte offsets, which are not usable
 * before that. TKestrane_RecordReader needs the record length of the finished layout; its Next()
 * hands out the field bytes that the rate detector and DecodeBinaryValue() read through
 * BinaryFieldValue(). Those bytes lie in the reader's one buffer, so a span must be used or copied
 * before the next call of Next().
 */
#include "uKestrane_Binary.h"

#include "core/uMathsFunctions.h"
#include "platform/WireBytes.h"
#include "uZAV_FileReader.h"

#include <QByteArrayView>

#include <bit>
#include <cmath>

namespace {
using Field = TKestrane_Channels::Field;

// Substrings that name the standard fields, tried in this order.
constexpr std::array<std::pair<const char*, Field>, TKestrane_Channels::StandardFieldCount> FieldNames{{
    {"sats", Field::SATS},
    {"time", Field::TIME},
    {"latitude", Field::LATITUDE},
    {"longitude", Field::LONGITUDE},
    {"velocity", Field::VELOCITY},
    {"heading", Field::HEADING},
    {"height", Field::HEIGHT},
    {"yaw(", Field::YAW},
    {"slip", Field::SLIP},
    {"vert_speed", Field::VERT_SPEED},
    {"chksum", Field::CHKSUM},
}};

int widthOf(const QString& line)
{
    // Reads the first pair of brackets: "velocity(2)" gives 2. No pair, or no number in it, gives
    // 0, which Line() counts as a bad width.
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0)
        return 0;
    bool ok = false;
    const int width = line.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? width : 0;
}

// Null for CHKSUM, which has no load column, so the caller must test the pointer.
int* columnOf(TVar_To_Load& vars, Field field)
{
    switch (field) {
    case Field::SATS:
        return &vars.SatsCol;
    case Field::TIME:
        return &vars.TimeCol;
    case Field::LATITUDE:
        return &vars.LatitudeCol;
    case Field::LONGITUDE:
        return &vars.LongitudeCol;
    case Field::VELOCITY:
        return &vars.VelocityCol;
    case Field::HEADING:
        return &vars.HeadingCol;
    case Field::HEIGHT:
        return &vars.HeightCol;
    case Field::YAW:
        return &vars.YawRateCol;
    case Field::SLIP:
        return &vars.SlipAngleCol;
    case Field::VERT_SPEED:
        return &vars.VertVelocityCol;
    case Field::CHKSUM:
        return nullptr;
    }
    return nullptr;
}

// Two's complement at the field's width.
double signedAtWidth(std::uint64_t value, int width)
{
    const int bits = width * 8;
    if (bits <= 0 || bits >= 64)
        return double(std::int64_t(value));
    // With the top bit set, 2 to the power of bits is taken off: 0xFFFF9C at width 3 is 16777116 -
    // 16777216 = -100.
    const std::uint64_t sign = std::uint64_t(1) << (bits - 1);
    return value & sign ? double(std::int64_t(value) - std::int64_t(std::uint64_t(1) << bits)) : double(value);
}

// The logger's 16-bit signed hundredths.
double signed16(std::uint64_t value) { return value > 32767 ? double(std::int64_t(value) - 65536) : double(value); }

double decodeTime(std::uint64_t hundredths)
{
    // hhmmss.ss built from whole hundredths, so no rounding of the division creeps into the seconds.
    const std::uint64_t hours = hundredths / 360000;
    // 4530678 gives 12 hours, (4530678 - 4320000) / 6000 = 35 minutes and a rest of 678, so the
    // result is 12350678 / 100 = 123506.78.
    const std::uint64_t minutes = (hundredths - hours * 360000) / 6000;
    const std::uint64_t rest = hundredths % 6000;
    return double(hours * 1000000 + minutes * 10000 + rest) / 100.0;
}

double decodeStandard(Field field, std::uint64_t v, int width)
{
    switch (field) {
    case Field::SATS:
        return double(v);
    case Field::TIME:
        return decodeTime(v);
    case Field::LATITUDE:
        return signedAtWidth(v, width) / 100000.0;
    // Stored with the opposite sign to the program's; WriteBinaryRun() negates it again on saving.
    case Field::LONGITUDE:
        return -signedAtWidth(v, width) / 100000.0;
    case Field::VELOCITY:
    case Field::HEADING:
        return double(v) / 100.0;
    case Field::HEIGHT:
    case Field::VERT_SPEED:
        return signedAtWidth(v, width) / 100.0;
    // Only the low 16 bits count, so a wider field is read from its last two bytes: 0xFF9C is
    // 65436 - 65536 = -100, thus -1.00.
    case Field::YAW:
        return signed16(v & 0xFFFF) / 100.0;
    case Field::SLIP:
        return signed16(v) / 100.0;
    case Field::CHKSUM:
        break;
    }
    return 0.0;
}
} // namespace

int TKestrane_Channels::RecordLength() const
{
    // Starts at 1 for the "$"; absent fields have width 0. Widths 1, 4, 4, 4, 2, 2, 3, 2, 2 and 2
    // for CHKSUM give 27, or 29 bytes on disk.
    int length = 1;
    for (const TBinaryChannelField& field : Standard)
        length += field.Width;
    for (const TBinaryChannelField& field : Modules)
        length += field.Width;
    return length;
}

// Gives the line the next column, as a standard field or else as a module. Call order is record
// order, so no field line may be left out or swapped.
void TKestrane_HeaderReader::Line(const QString& original, const QString& lowered)
{
    if (lowered.isEmpty())
        return;
    TKestrane_Channels& layout = m_result.Layout;
    const int width = widthOf(lowered);
    // A bad width makes the header unusable for good, but the verdict is left to Finish().
    if (width < 1 || width > 4)
        m_tooWide = true;
    for (const auto& [name, field] : FieldNames) {
        TBinaryChannelField& standard = layout.Standard[size_t(field)];
        // A name already taken is passed over, so a second "height(3)" line ends up as a module
        // field.
        if (!lowered.contains(QLatin1String(name)) || standard.Column >= 0)
            continue;
        // One line is one field: the first name it contains that is still free.
        standard.Column = m_position;
        standard.Width = std::uint8_t(std::clamp(width, 0, 255));
        if (int* column = columnOf(m_result.Vars, field))
            *column = m_position;
        ++m_position;
        return;
    }
    ++m_result.ModuleCount;
    if (layout.Modules.size() >= size_t(TKestrane_Channels::MaxModuleFields)) {
        m_tooWide = true;
        return;
    }
    const int m = m_result.ModuleCount;
    // Modules past ModuleColumnCount get no load column or name, but stay in the layout because
    // their bytes still shift the fields behind them.
    if (m <= ModuleColumnCount) {
        m_result.Vars.ModuleCol[size_t(m - 1)] = m_position;
        const qsizetype open = original.indexOf(QLatin1Char('('));
        m_result.ModuleNames[size_t(m - 1)] = open < 0 ? original : original.left(open);
    }
    layout.Modules.push_back({std::uint8_t(std::clamp(width, 0, 255)), m_position, 0});
    ++m_position;
}

int TKestrane_HeaderReader::Finish()
{
    TKestrane_Channels& layout = m_result.Layout;
    // What is not a module is a standard field: 14 columns with 4 modules leave 10, right for a
    // header without VERT_SPEED.
    const int standardFields = m_position - int(layout.Modules.size());
    // CHKSUM must be last and two bytes wide because Next() takes the final two bytes of a record
    // as its CRC.
    const TBinaryChannelField& checksum = layout.Standard[Field::CHKSUM];
    const bool usable = !m_tooWide && standardFields == (layout.HasVertSpeed() ? 11 : 10) &&
                        checksum.Column == m_position - 1 && checksum.Width == 2;
    if (!usable) {
        layout.ColumnCount = 0;
        return 0;
    }
    // Offsets follow the column order.
    std::vector<TBinaryChannelField*> byColumn(size_t(m_position), nullptr);
    // Line() gave each position to exactly one field, so no entry is still null after both loops.
    for (TBinaryChannelField& field : layout.Standard)
        if (field.Column >= 0)
            byColumn[size_t(field.Column)] = &field;
    for (TBinaryChannelField& field : layout.Modules)
        byColumn[size_t(field.Column)] = &field;
    // Offset 1 is the byte after the "$"; widths 1, 4 and 4 give offsets 1, 2 and 6.
    int offset = 1;
    for (TBinaryChannelField* field : byColumn) {
        field->Offset = offset;
        offset += field->Width;
    }
    layout.ColumnCount = m_position;
    return m_position;
}

QStringList BinaryModuleUnits(const QStringList& nonEmptyLines, bool hasVertSpeed, int moduleCount)
{
    // For four modules u1 u2 yaw slip u3 u4 is left, and the removal at index 2 makes it u1 u2 u3
    // u4. For one module, u1 yaw slip loses slip there and yaw in the final cut.
    QStringList rest = nonEmptyLines.mid(hasVertSpeed ? 8 : 7);
    if (rest.size() > 2)
        rest.remove(2, std::min<qsizetype>(2, rest.size() - 2));
    return rest.mid(0, std::min({qsizetype(moduleCount), qsizetype(ModuleColumnCount), rest.size()}));
}

TKestrane_RecordReader::TKestrane_RecordReader(TZAV_FileReader& file, qint64 firstRecord, int recordLength,
                                               int polynomial)
    : m_file(file), m_length(recordLength), m_polynomial(polynomial),
      m_buffer(size_t(std::max(recordLength, 3)) + 2)
{
    m_remaining = std::max<qint64>(0, file.Size() - firstRecord);
    if (!file.Seek(firstRecord))
        m_remaining = 0;
}

bool TKestrane_RecordReader::take(std::uint8_t* target, qint64 count)
{
    if (m_remaining < count)
        return false;
    m_remaining -= count;
    return m_file.ReadBytes(target, count) == count;
}

bool TKestrane_RecordReader::framed() const
{
    return m_buffer[0] == '$' && m_buffer[size_t(m_length)] == '\r' && m_buffer[size_t(m_length) + 1] == '\n';
}

std::span<const std::uint8_t> TKestrane_RecordReader::Next()
{
    const qint64 L = m_length;
    // Below 3 there is no room for "$" and the CRC, and the sizes computed further down would go
    // negative.
    if (L < 3)
        return {};
    std::uint8_t* buffer = m_buffer.data();
    while (m_remaining >= L + 2) {
        if (!take(buffer, L + 2))
            return {};
        // Resynchronise on CR LF "$": every byte read lands in the first place of the buffer.
        while (!framed() && m_remaining >= L) {
            if (!take(buffer, 1))
                return {};
            if (buffer[0] != '\r' || !take(buffer, 1) || buffer[0] != '\n' || !take(buffer, 1) ||
                buffer[0] != '$')
                continue;
            // The "$" is already in buffer[0], so the rest of the record and its CR LF go in
            // behind it.
            if (!take(buffer + 1, L + 1))
                return {};
        }
        if (!framed())
            return {};
        const std::span<const std::uint8_t> fields(buffer + 1, size_t(L - 1));
        const QByteArrayView bytes(fields.data(), qsizetype(fields.size()));
        // The CRC leaves out its own two bytes. On a mismatch the outer loop goes on with the next
        // record.
        const std::uint16_t stored = Wire::readBe16(bytes, bytes.size() - 2);
        if (TMathsFunctions::CRC16(bytes, bytes.size() - 2, m_polynomial) == stored)
            return fields;
    }
    return {};
}

std::uint64_t BinaryFieldValue(std::span<const std::uint8_t> fields, const TBinaryChannelField& field)
{
    // Offsets count from 1 but the span from 0: TIME at offset 2 with width 4 is bytes 1 to 4.
    const size_t first = size_t(std::max(field.Offset, 1) - 1);
    if (field.Width == 0 || first + field.Width > fields.size())
        return 0;
    return Wire::readBeWide(QByteArrayView(fields.data(), qsizetype(fields.size())), qsizetype(first),
                            int(field.Width));
}

void TKestrane_RateDetector::Record(std::span<const std::uint8_t> fields)
{
    // A record is judged only once the next one has come, so the last one never is.
    if (m_havePending)
        judge(m_pendingSats, m_pendingTime);
    m_pendingSats = BinaryFieldValue(fields, m_layout.Standard[Field::SATS]);
    m_pendingTime = BinaryFieldValue(fields, m_layout.Standard[Field::TIME]);
    m_havePending = true;
}

void TKestrane_RateDetector::judge(std::uint64_t sats, std::uint64_t time)
{
    // A rate once found is final. A record skipped here leaves m_previousTime alone, so the next
    // step spans the gap.
    if (m_rate != 0.0 || time == 0 || sats <= 3)
        return;
    if (m_havePrevious) {
        const double step = (double(time) - double(m_previousTime)) / 100.0;
        const bool same = m_previousStep && std::fabs(step - *m_previousStep) <= 1e-12 * std::fabs(step);
        // The first repeated step makes m_run 1, so 20 needs 21 equal steps in a row, that is 22
        // judged records.
        m_run = same ? m_run + 1 : 0;
        m_previousStep = step;
        if (m_run == 20 && step != 0.0) {
            // Steps of 0.2 and 0.1 seconds give exactly 5 and 10. With another rate m_run passes
            // 20 and is not tested again until the run breaks.
            const double rate = 1.0 / step;
            if (rate == 5.0 || rate == 10.0)
                m_rate = rate;
        }
    }
    m_previousTime = time;
    m_havePrevious = true;
}

std::optional<TBinaryColumn> FindBinaryColumn(const TKestrane_Channels& layout, int column)
{
    for (int f = 0; f < TKestrane_Channels::StandardFieldCount; ++f) {
        const TBinaryChannelField& field = layout.Standard[size_t(f)];
        if (field.Column == column)
            return f == Field::CHKSUM ? std::nullopt : std::optional<TBinaryColumn>(TBinaryColumn{f, field});
    }
    for (const TBinaryChannelField& field : layout.Modules)
        if (field.Column == column)
            return TBinaryColumn{-1, field};
    return std::nullopt;
}

double DecodeBinaryValue(const TBinaryColumn& column, std::span<const std::uint8_t> fields)
{
    const std::uint64_t v = BinaryFieldValue(fields, column.Field);
    if (column.StandardField >= 0)
        return decodeStandard(Field(column.StandardField), v, column.Field.Width);
    // Width 4 holds the bits of a single, 0x3F800000 being 1.0; moduleCode() in the writer is the
    // counterpart.
    if (column.Field.Width == 4)
        return double(std::bit_cast<float>(std::uint32_t(v)));
    return signedAtWidth(v, column.Field.Width) / 100.0;
}
