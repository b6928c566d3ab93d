/*
 * Converts logger output settings between their in-memory form and the byte blocks held in logger
 * memory. It handles register blocks for frequency and analogue outputs, gain and offset blocks,
 * level output blocks and a combined slip image. Decoders check the length first and then replace
 * unusable values with defaults or refuse the block, while encoders write fields in the order the
 * decoders expect. Level and ZVL analogue values are shown in the user's units but stored in knots
 * or metres, so the unit conversions on both sides must stay exact opposites.
 * ResolveLevelModuleSource works differently: it finds a source code by counting logged channels.
 */
#include "uOutputBlocks.h"

#include "core/uUnitConversion.h"
#include "platform/WireBytes.h"

#include <bit>
#include <cmath>

namespace OutputBlocks
{

namespace
{

constexpr std::uint32_t AllOnes32 = 0xFFFFFFFFu;
constexpr std::uint16_t AllOnes16 = 0xFFFF;
constexpr double RegisterDivisorFactor = 54.0;
constexpr double KmhPerMetrePerSecond = 3.6;
constexpr double ZeroTolerance = 1e-12;
constexpr std::uint8_t VelocitySource = 4;
constexpr std::uint8_t DistanceSource = 6;
constexpr double MetresPerFoot = 0.3048;
constexpr int NameCompareLength = 11;
constexpr std::uint8_t LevelOnFlag = 0x01;      // bit 0 of the level flags: the output is in use
constexpr std::uint8_t LevelConditionMask = 0x03; // bits 1-2 of the level flags

// Writes the low width bytes, least significant first: 0x1234 with width 2 gives 34 12. Higher
// bytes are dropped.
void appendLe(QByteArray& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        Wire::appendU8(out, value >> (8 * i));
}

/// Low 32 bits of a register double, truncated toward zero.
std::uint32_t registerWord(double value)
{
    // Converting a double outside the 64-bit range to an integer is undefined, so such values,
    // infinities and NaN become 0 before the cast. Within range the value wraps to 32 bits: -1.0
    // gives 0xFFFFFFFF and 4294967297.0 gives 1.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value) & AllOnes32);
}

// Zero and all ones both count as no stored value. A field that really holds 0 therefore reads
// back as the fallback.
std::uint32_t orDefault(std::uint32_t value, std::uint32_t fallback)
{
    return (value == 0 || value == AllOnes32) ? fallback : value;
}

std::uint16_t orDefault16(std::uint16_t value, std::uint16_t fallback)
{
    return (value == 0 || value == AllOnes16) ? fallback : value;
}

float nanToZero(float value)
{
    return std::isnan(value) ? 0.0f : value;
}

} // namespace

TOutputBlock DefaultBlock(OutputKind kind)
{
    if (kind == OutputKind::Frequency)
        return {4283891712u, 269, 21599, 15};
    return {198850, 65536, 1, 15};
}

// A block that is too short yields the complete default. Otherwise the fields are judged one by
// one, so a block with one blank register keeps its other three values.
TOutputBlock DecodeBlock(OutputKind kind, QByteArrayView bytes)
{
    const TOutputBlock fallback = DefaultBlock(kind);
    if (bytes.size() < BlockLength)
        return fallback;
    const bool msb = BlockByteOrder == ByteOrder::MostSignificantFirst;
    const auto word = [&](qsizetype at) { return msb ? Wire::readBe32(bytes, at) : Wire::readLe32(bytes, at); };
    const auto half = [&](qsizetype at) { return msb ? Wire::readBe16(bytes, at) : Wire::readLe16(bytes, at); };
    return {orDefault(word(0), fallback.Register1), orDefault(word(4), fallback.Register2),
            orDefault16(half(8), fallback.MinKnots), orDefault16(half(10), fallback.MaxKnots)};
}

// The field order and widths 4, 4, 2, 2 are what BlockWrites slices by and DecodeBlock reads, so
// the three must change together.
QByteArray EncodeBlock(const TOP_Config& output)
{
    QByteArray bytes;
    bytes.reserve(BlockLength);
    const auto append = [&bytes](std::uint32_t value, int width) {
        if (BlockByteOrder == ByteOrder::MostSignificantFirst)
            Wire::appendBeN(bytes, value, width);
        else
            appendLe(bytes, value, width);
    };
    append(registerWord(output.Register1), 4);
    append(registerWord(output.Register2), 4);
    append(static_cast<std::uint32_t>(output.MinVelocityKnots), 2);
    append(static_cast<std::uint32_t>(output.MaxVelocityKnots), 2);
    return bytes;
}

double KnotsFieldToKmh(std::uint16_t field)
{
    // In integers: knots x 100 x 1.852 truncated to hundredths of km/h, free of rounding noise.
    return static_cast<double>(static_cast<std::uint32_t>(field) * 1852u / 1000u) / 100.0;
}

// When kind is Frequency, output must really be a TOP_ConfigFrequency, because the downcast below
// is unchecked. The other kinds return after the registers and velocity limits are set.
void ApplyBlock(OutputKind kind, const TOutputBlock& block, std::uint32_t clockFrequency, TOP_Config& output)
{
    output.SetRegister1(block.Register1);
    output.SetRegister2(block.Register2);
    output.SetMinVelocity(KnotsFieldToKmh(block.MinKnots));
    output.SetMaxVelocity(KnotsFieldToKmh(block.MaxKnots));
    // Both knots fields from the block itself, so writing back what was read changes nothing.
    output.SetMinVelocityKnots(block.MinKnots);
    output.SetMaxVelocityKnots(block.MaxKnots);
    if (kind != OutputKind::Frequency)
        return;
    auto& frequency = static_cast<TOP_ConfigFrequency&>(output);
    const double divisor = RegisterDivisorFactor * block.Register2;
    // Register values 4283891712 and 269 give a divisor of 54 * 269 = 14526 and n = 294912. A
    // clock of 58982400 would then give f = 100 Hz per km/h, which is 360 pulses per metre. A zero
    // register or clock leads to f = 0 instead of a division by zero.
    const double n = divisor > 0 ? std::trunc(block.Register1 / divisor) : 0.0;
    const double f = (n > 0 && clockFrequency > 0) ? clockFrequency / (2.0 * n) : 0.0;
    frequency.SetPulsesPerMetre(KmhPerMetrePerSecond * f);
    // Uses the MaxVelocity set earlier in this function, so the velocity must be applied first.
    frequency.SetFrequencyAtMax(f * frequency.MaxVelocity);
}

std::optional<std::vector<TMemoryWrite>> BlockWrites(const TOP_Config& output)
{
    // An address of zero or below means there is nowhere to write, so the caller gets nullopt and
    // not an empty list.
    if (output.Address <= 0)
        return std::nullopt;
    const QByteArray bytes = EncodeBlock(output);
    const auto a = static_cast<std::uint32_t>(output.Address);
    return std::vector<TMemoryWrite>{{a, bytes.sliced(0, 4)},
                                     {a + 4, bytes.sliced(4, 4)},
                                     {a + 8, bytes.sliced(8, 2)},
                                     {a + 10, bytes.sliced(10, 2)}};
}

// Each block holds a gain, an offset and a source; bytes 8 to 11 are not read. The length is
// checked before the loop, so a false return leaves both outputs untouched.
bool ApplyAnalogueBlocks(QByteArrayView bytes, std::array<TOP_ConfigZVLAnalogue, 2>& outputs,
                         double (*speedToDisplay)(double))
{
    if (bytes.size() < AnalogueBlocksLength)
        return false;
    for (std::size_t q = 0; q < outputs.size(); ++q) {
        const qsizetype at = static_cast<qsizetype>(q) * AnalogueBlockLength;
        const float g = Wire::bitsToSingle(Wire::readLe32(bytes, at));
        const float o = nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, at + 4)));
        const std::int32_t source = static_cast<std::int32_t>(Wire::readLe32(bytes, at + 12));
        TOP_ConfigZVLAnalogue& out = outputs[q];
        // Zero or NaN gain cannot be divided by, so the range 0 to 1 stands in for it.
        if (std::isnan(g) || g == 0.0f) {
            out.SetValueAt5V(1.0f);
            out.SetValueAt0V(0.0f);
        } else {
            // Inverts volts = g * value + o. With g = 0.05 and o = 1, 0 V is -20 and 5 V is 80.
            out.SetValueAt0V(-o / g);
            out.SetValueAt5V(5.0f / g - o / g);
        }
        // The source must be set before the test below, which reads it back. A negative source
        // becomes 0 and so also gets the speed conversion; a null converter leaves the values as
        // stored.
        out.SetSource(source < 0 ? 0u : static_cast<std::uint32_t>(source));
        if (out.Source == 0 && speedToDisplay != nullptr) {
            out.SetValueAt0V(static_cast<float>(speedToDisplay(out.ValueAt0V)));
            out.SetValueAt5V(static_cast<float>(speedToDisplay(out.ValueAt5V)));
        }
    }
    return true;
}

// Reads the registers least significant byte first, whatever BlockByteOrder says, and takes the
// velocities as singles. Bytes 16 to 19 of a block are skipped. A short input returns false before
// an output is changed.
bool ApplyFrequencyBlocks(QByteArrayView bytes, std::array<TOP_ConfigFrequency, 2>& outputs)
{
    if (bytes.size() < FrequencyBlocksLength)
        return false;
    for (std::size_t q = 0; q < outputs.size(); ++q) {
        const qsizetype at = static_cast<qsizetype>(q) * FrequencyBlockLength;
        TOP_ConfigFrequency& out = outputs[q];
        out.SetRegister1(Wire::readLe32(bytes, at));
        out.SetRegister2(Wire::readLe32(bytes, at + 4));
        out.SetMinVelocity(nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, at + 8))));
        out.SetMaxVelocity(nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, at + 12))));
        out.SetSource(static_cast<std::int32_t>(Wire::readLe32(bytes, at + 20)));
    }
    return true;
}

// The codes have gaps that the list does not: indexes 19 and 20 become 23 and 24, 21 and 22 become
// 28 and 29, and 23 becomes 32. The sum is made as an int and capped at 254, so large indexes
// cannot wrap round; from 245 upwards they share that code.
std::uint8_t LevelSourceCode(std::uint8_t listIndex)
{
    if (listIndex == TOP_ConfigZVLLevel::NoSource || listIndex < 19)
        return listIndex;
    if (listIndex <= 20)
        return static_cast<std::uint8_t>(listIndex + 4);
    if (listIndex <= 22)
        return static_cast<std::uint8_t>(listIndex + 7);
    return static_cast<std::uint8_t>(std::min(listIndex + 9, 254));
}

// Undoes LevelSourceCode, for example 24 back to 20. A code that falls between the ranges gives
// nullopt, which makes DecodeLevelBlock refuse the block.
std::optional<std::uint8_t> LevelSourceIndex(std::uint8_t code)
{
    if (code == TOP_ConfigZVLLevel::NoSource || code < 19)
        return code;
    if (code == 23 || code == 24)
        return static_cast<std::uint8_t>(code - 4);
    if (code == 28 || code == 29)
        return static_cast<std::uint8_t>(code - 7);
    if (code >= FirstModuleSourceCode)
        return static_cast<std::uint8_t>(code - 9);
    return std::nullopt;
}

QByteArray EncodeLevelBlock(const TOP_ConfigZVLLevel& level, int sourceListCount, const TLevelUnits& units)
{
    double threshold = level.Value;
    double hysteresis = level.Hysteresis;
    // Replaces a zero hysteresis with a tiny share of the threshold: 100 gives 1e-10. With a zero
    // threshold it stays 0. This comes before the unit conversion so that both values are
    // converted alike.
    if (std::fabs(hysteresis) < ZeroTolerance)
        hysteresis = threshold * ZeroTolerance;
    // With a list count of 24, indexes 0 to 22 are accepted. Otherwise the block is written with
    // NoSource and the on bit clear, but it keeps the condition and the threshold.
    const bool valid = level.Source < sourceListCount - 1;
    std::uint8_t flags = static_cast<std::uint8_t>(level.Condition << 1);
    std::uint8_t source = TOP_ConfigZVLLevel::NoSource;
    if (valid) {
        flags |= 1;
        source = level.Source;
    }
    // Tests the checked source and not level.Source, so a rejected source gets no unit conversion.
    if (source == VelocitySource) {
        threshold = SpeedToKmh(threshold, units.VelocityUnit) / KmhPerKnot;
        hysteresis = SpeedToKmh(hysteresis, units.VelocityUnit) / KmhPerKnot;
    } else if (source == DistanceSource && units.DistanceInFeet) {
        threshold *= MetresPerFoot;
        hysteresis *= MetresPerFoot;
    }
    QByteArray bytes;
    Wire::appendU8(bytes, LevelSourceCode(source));
    Wire::appendU8(bytes, flags);
    Wire::appendLeDouble(bytes, threshold);
    Wire::appendLeDouble(bytes, hysteresis);
    return bytes;
}

std::optional<TOP_ConfigZVLLevel> DecodeLevelBlock(QByteArrayView bytes, const TLevelUnits& units)
{
    if (bytes.size() < LevelBlockLength)
        return std::nullopt;
    const std::uint8_t flags = Wire::readU8(bytes, 1);
    // An output switched off has no source, whatever its code byte says.
    const std::optional<std::uint8_t> source =
        (flags & LevelOnFlag) != 0 ? LevelSourceIndex(Wire::readU8(bytes, 0)) : std::optional<std::uint8_t>(TOP_ConfigZVLLevel::NoSource);
    // Only an output that is switched on can be refused here, since one switched off already has
    // NoSource.
    if (!source)
        return std::nullopt;
    double threshold = Wire::readLeDouble(bytes, 2);
    double hysteresis = Wire::readLeDouble(bytes, 10);
    if (*source == VelocitySource) {
        threshold = KmhToSpeed(threshold * KmhPerKnot, units.VelocityUnit);
        hysteresis = KmhToSpeed(hysteresis * KmhPerKnot, units.VelocityUnit);
    } else if (*source == DistanceSource && units.DistanceInFeet) {
        threshold /= MetresPerFoot;
        hysteresis /= MetresPerFoot;
    }
    TOP_ConfigZVLLevel level;
    level.SetSource(*source);
    // Flags of 5 (binary 101) mean switched on with condition 2, matching the shift by one in
    // EncodeLevelBlock.
    level.SetCondition(static_cast<std::uint8_t>((flags >> 1) & LevelConditionMask));
    level.SetValue(threshold);
    level.SetHysteresis(hysteresis);
    return level;
}

namespace
{

// Compares a fixed 11 characters, counted from 1, and treats a shorter name as padded with zero
// bytes. "Speed" therefore matches only if characters 6 to 11 of the channel name are zero, and
// anything past the eleventh character of the wanted name is ignored.
bool sameName(const TModuleChannel& channel, const QString& name)
{
    const QByteArray wanted = name.toLatin1();
    for (int i = 1; i <= NameCompareLength; ++i) {
        const char expected = i <= wanted.size() ? wanted[i - 1] : '\0';
        if (channel.GetNameChar(i) != expected)
            return false;
    }
    return true;
}

} // namespace

// Finds the channel by module serial and name, since its code depends on its position among the
// logged channels. Nullopt means the level does not use a module channel; a result marked Lost
// means it does, but no logged channel matches.
std::optional<TLevelModuleSource> ResolveLevelModuleSource(const TZAVO_Info& info)
{
    const TOP_ConfigZVLLevel& level = info.SetupTabInfo.Level;
    if (level.Source == TOP_ConfigZVLLevel::NoSource || level.Source < FirstModuleSourceIndex)
        return std::nullopt;
    int code = FirstModuleSourceCode;
    for (const TCorvantisModule& slot : info.Modules) {
        for (const TModuleChannel& channel : slot.Channels) {
            // Unlogged channels take no code, so switching logging on or off for one channel
            // shifts the codes of those after it.
            if (!channel.Logged())
                continue;
            if (slot.SerialNumber == level.SourceSerial && sameName(channel, level.SourceName)) {
                TLevelModuleSource found;
                Wire::appendU8(found.Bytes, static_cast<std::uint32_t>(code));
                // Same layout as the level flags: condition 2 gives 5, with bit 0 switching the
                // output on.
                Wire::appendU8(found.Bytes, static_cast<std::uint32_t>(level.Condition) * 2 + 1);
                found.ListIndex = *LevelSourceIndex(static_cast<std::uint8_t>(code));
                return found;
            }
            ++code;
        }
    }
    TLevelModuleSource lost;
    lost.Lost = true;
    Wire::appendU8(lost.Bytes, TOP_ConfigZVLLevel::NoSource);
    // The value 2 leaves the on bit clear, so the output reads back as switched off.
    Wire::appendU8(lost.Bytes, 2);
    return lost;
}

namespace
{

std::uint32_t singleBits(float value)
{
    // Copies the bit pattern without converting the number: 1.0f gives 0x3F800000.
    return std::bit_cast<std::uint32_t>(value);
}

// Speed goes through km/h to knots and height in feet becomes metres; other sources pass
// unchanged. toDisplayUnits must reverse exactly these cases.
double toLoggerUnits(double value, std::uint32_t source, const TLevelUnits& units)
{
    if (source == static_cast<std::uint32_t>(ZVLSource::Speed))
        return SpeedToKmh(value, units.VelocityUnit) / KmhPerKnot;
    if (source == static_cast<std::uint32_t>(ZVLSource::Height) && units.DistanceInFeet)
        return value * MetresPerFoot;
    return value;
}

double toDisplayUnits(double value, std::uint32_t source, const TLevelUnits& units)
{
    if (source == static_cast<std::uint32_t>(ZVLSource::Speed))
        return KmhToSpeed(value * KmhPerKnot, units.VelocityUnit);
    if (source == static_cast<std::uint32_t>(ZVLSource::Height) && units.DistanceInFeet)
        return value / MetresPerFoot;
    return value;
}

} // namespace

// Least significant byte first: 1.0f gives 00 00 80 3F, where SingleBe gives 3F 80 00 00.
QByteArray SingleLe(float value)
{
    QByteArray bytes;
    bytes.reserve(4);
    appendLe(bytes, singleBits(value), 4);
    return bytes;
}

QByteArray SingleBe(float value)
{
    QByteArray bytes;
    Wire::appendBe32(bytes, singleBits(value));
    return bytes;
}

std::optional<QByteArray> EncodeZVLAnalogueBlock(const TZVLAnalogueValues& values, const TLevelUnits& units)
{
    // Written as a negated comparison so that NaN is refused along with equal or reversed values.
    if (!(values.ValueAt5V > values.ValueAt0V))
        return std::nullopt;
    const auto v5 = static_cast<float>(toLoggerUnits(values.ValueAt5V, values.Source, units));
    const auto v0 = static_cast<float>(toLoggerUnits(values.ValueAt0V, values.Source, units));
    // Gain and offset are worked out from the converted values, so they apply to logger units. For
    // 10 at 0 V and 60 at 5 V, the gain is 5 / 50 = 0.1 and the offset -1.
    const float gain = 5.0f / (v5 - v0);
    const float offset = -(v0 * gain);
    // A source beyond the last known one is stored as source 0.
    const std::uint32_t code = values.Source > ZVLLastSource ? ZVLSourceCodeBase : values.Source + ZVLSourceCodeBase;
    QByteArray bytes;
    bytes.reserve(ZVLAnalogueBlockLength);
    // The third single is a fixed zero that places the source code at byte 12, where the decoder
    // looks for it.
    for (const float value : {gain, offset, 0.0f})
        appendLe(bytes, singleBits(value), 4);
    Wire::appendU8(bytes, code);
    return bytes;
}

std::optional<TZVLAnalogueValues> DecodeZVLAnalogueBlock(QByteArrayView bytes, const TLevelUnits& units)
{
    if (bytes.size() < ZVLAnalogueBlockLength)
        return std::nullopt;
    const float g = Wire::bitsToSingle(Wire::readLe32(bytes, 0));
    const float o = nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, 4)));
    TZVLAnalogueValues out;
    // Kept as a signed int so that a code below the base turns negative and falls back to source 0
    // instead of wrapping to a large number.
    const int code = Wire::readU8(bytes, 12) - ZVLSourceCodeBase;
    out.Source = (code < 0 || code > static_cast<int>(ZVLLastSource)) ? 0u : static_cast<std::uint32_t>(code);
    float v5 = 1.0f;
    float v0 = 0.0f;
    // With zero or NaN gain the range stays 0 to 1, and these defaults still pass through the unit
    // conversion below.
    if (g != 0.0f && !std::isnan(g)) {
        v0 = -(o / g);
        v5 = 5.0f / g + v0;
    }
    out.ValueAt5V = static_cast<float>(toDisplayUnits(v5, out.Source, units));
    out.ValueAt0V = static_cast<float>(toDisplayUnits(v0, out.Source, units));
    return out;
}

// Writes the analogue blocks of 16 bytes first, then the frequency blocks of 24. The zero singles
// fill the places DecodeSlipImage skips, so removing them would shift the sources that follow.
QByteArray EncodeSlipImage(const TSlipImage& image)
{
    QByteArray bytes;
    for (const TSlipAnalogue& a : image.Analogue) {
        bytes += SingleLe(a.Gain) + SingleLe(a.Offset) + SingleLe(0.0f);
        appendLe(bytes, a.Source, 4);
    }
    for (const TSlipFrequency& f : image.Frequency) {
        appendLe(bytes, f.Register1, 4);
        appendLe(bytes, f.Register2, 4);
        bytes += SingleLe(f.Minimum) + SingleLe(f.Maximum) + SingleLe(0.0f);
        appendLe(bytes, f.Source, 4);
    }
    return bytes;
}

// Requires the whole image, so a short input never gives a partly filled result. NaN singles
// become 0, while registers and sources are taken as stored.
std::optional<TSlipImage> DecodeSlipImage(QByteArrayView bytes)
{
    if (bytes.size() < SlipImageLength)
        return std::nullopt;
    TSlipImage image;
    for (int q = 0; q < 2; ++q) {
        const qsizetype a = static_cast<qsizetype>(q) * SlipAnalogueBlockLength;
        image.Analogue[q] = {nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, a))),
                             nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, a + 4))), Wire::readLe32(bytes, a + 12)};
        const qsizetype f = SlipFrequencyOffset + static_cast<qsizetype>(q) * SlipFrequencyBlockLength;
        image.Frequency[q] = {Wire::readLe32(bytes, f), Wire::readLe32(bytes, f + 4),
                              nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, f + 8))),
                              nanToZero(Wire::bitsToSingle(Wire::readLe32(bytes, f + 12))),
                              Wire::readLe32(bytes, f + 20)};
    }
    return image;
}

std::optional<std::pair<float, float>> SlipGainOffset(float high, float low)
{
    // Also refuses NaN, and keeps the divisor below from being zero or negative.
    if (!(high > low))
        return std::nullopt;
    const float gain = 5.0f / (high - low);
    return std::pair<float, float>{gain, -(low * gain)};
}

// Reverses SlipGainOffset: gain 0.1 and offset -1 give low = 10 and high = 50 + 10 = 60, returned
// high first. Only a zero gain is tested, because DecodeSlipImage has already turned NaN into 0.
std::pair<float, float> SlipValues(float gain, float offset)
{
    if (gain == 0.0f)
        return {1.0f, 0.0f};
    const float low = -(offset / gain);
    return {5.0f / gain + low, low};
}

} // namespace OutputBlocks
