/*
 * Converts the naming records and live values of the internal A/D channels between the logger's
 * bytes, program values and displayed text. EncodeIntADRecord and DecodeIntADRecord mirror each
 * other and must agree on field order and lengths. IntADNumberText and ParseIntADNumber do the
 * same for typed numbers, while IntADLiveText only shows what DecodeIntADLiveValue yields.
 */
#include "loggersetup/uInternalADRecord.h"

#include "platform/RegionalSettings.h"
#include "platform/WireBytes.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{
constexpr int ScaleOffset = 0;
constexpr int OffsetOffset = 4;
constexpr int NameOffset = 8;
// 8 + 10 = 18, and the 9 characters of the units end the record at 27 bytes.
constexpr int UnitsOffset = NameOffset + IntAD::NameLength;
constexpr int LiveDataOffset = 1; // after the status byte
constexpr int SingleSize = 4;
constexpr int LiveDecimals = 5;
/// Half a step of the largest single's exponent past the largest single: the texts below it round to a single.
constexpr double SingleRoundingLimit = 0x1.ffffffp+127;

void appendLeSingle(QByteArray& out, float value)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    // Shifting fixes the byte order whatever the host's own is: 1.0 has the bits 0x3F800000 and is
    // written as 00 00 80 3F.
    for (int i = 0; i < SingleSize; ++i)
        out.append(char((bits >> (8 * i)) & 0xFF));
}

void appendPadded(QByteArray& out, const QString& text, int length)
{
    QByteArray bytes = text.left(length).toLatin1();
    // The fill character matters, as a plain resize leaves the added bytes undefined. A text of
    // full length gets no NUL, which textUpToNul allows for.
    bytes.resize(length, '\0');
    out.append(bytes);
}

QString textUpToNul(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.first(nul));
}

float readLeSingle(QByteArrayView bytes, qsizetype offset)
{
    return Wire::bitsToSingle(Wire::readLe32(bytes, offset));
}
} // namespace

std::uint32_t IntADRecordAddress(int channel)
{
    // Channel 2 gives 3940 + 86 = 4026. The channel is not checked here, so it must be 0 to 3.
    return IntAD::RecordBase + IntAD::ChannelStride * std::uint32_t(channel);
}

QByteArray EncodeIntADRecord(const TIntADRecord& record)
{
    QByteArray out;
    appendLeSingle(out, record.Scale);
    appendLeSingle(out, record.Offset);
    appendPadded(out, record.Name, IntAD::NameLength);
    appendPadded(out, record.Units, IntAD::UnitsLength);
    return out;
}

std::optional<TIntADRecord> DecodeIntADRecord(QByteArrayView bytes)
{
    // With the exact length settled, the fixed offsets below cannot run past the end.
    if (bytes.size() != IntAD::RecordSize)
        return std::nullopt;
    TIntADRecord record;
    record.Scale = readLeSingle(bytes, ScaleOffset);
    record.Offset = readLeSingle(bytes, OffsetOffset);
    record.Name = textUpToNul(bytes.sliced(NameOffset, IntAD::NameLength));
    record.Units = textUpToNul(bytes.sliced(UnitsOffset, IntAD::UnitsLength));
    return record;
}

std::optional<float> DecodeIntADLiveValue(QByteArrayView statusAndData, int channel)
{
    if (channel < 0 || channel >= IntAD::Channels)
        return std::nullopt;
    // Only the bytes up to the wanted single are required: channel 0 needs 5, channel 3 starts at
    // 13 and needs 17. The size is tested before the status, so an empty reply is never read.
    const qsizetype at = LiveDataOffset + qsizetype(channel) * SingleSize;
    if (statusAndData.size() < at + SingleSize || Wire::readU8(statusAndData, 0) != IntAD::LiveStatusGood)
        return std::nullopt;
    return readLeSingle(statusAndData, at);
}

QString IntADNumberText(float value)
{
    char buffer[64];
    // Writes no terminating NUL, so the text's length comes from done.ptr, and it uses a point in
    // every locale, which is replaced below.
    const std::to_chars_result done = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, done.ptr - buffer);
    text.replace(QLatin1Char('.'), RegionalSettings::DecimalSeparator());
    return text;
}

std::optional<float> ParseIntADNumber(const QString& text)
{
    const std::optional<double> value = RegionalSettings::ReadNumber(text);
    // A text rounds to a single up to half a step past the largest one: the largest single's own shortest
    // text (3.4028235e+38) lies just above it.
    if (!value || std::abs(*value) >= SingleRoundingLimit)
        return std::nullopt;
    constexpr double Largest = std::numeric_limits<float>::max();
    // Values between the largest single and the limit are brought down to the largest single,
    // which keeps the conversion in range.
    return float(std::clamp(*value, -Largest, Largest));
}

QString IntADLiveText(std::optional<float> value)
{
    // A missing, infinite or undefined value gets a plus sign that a measured 0 does not have.
    if (!value || !std::isfinite(*value))
        return QLatin1Char('+') + RegionalSettings::ShownNumber(0, LiveDecimals);
    return RegionalSettings::ShownNumber(double(*value), LiveDecimals);
}
