/*
 * Builds and decodes the byte layouts used to talk to modules on the bus: identifiers, fetch
 * frames and their answers, module commands, settings groups and live values. A settings answer
 * passes through DecodeFetchAnswer, which yields the group's bytes, and then DecodeGroup, which
 * stores them in the module or one of its channels. Settings are little-endian, live values
 * big-endian. The functions keep no state of their own; only the module passed in is changed.
 */
#include "uModuleBusFrames.h"

#include "loggersetup/uLoggerSettings.h"
#include "platform/WireBytes.h"

#include <QLatin1StringView>

#include <array>
#include <cmath>

namespace ModuleBusFrames
{
namespace
{
constexpr qsizetype TextOffset = 4;
constexpr QLatin1StringView AnswerText("$ZAVOKA,CAN,");
// The data follows the 12 characters of the text and two more bytes: 4 + 12 + 2 = 18.
constexpr qsizetype DataOffset = TextOffset + 12 + 2;
constexpr std::uint32_t ModuleBusWord = 1024; // bytes 0-3 of every module command
constexpr std::array<std::uint8_t, 5> DisplayKinds{7, 18, 20, 30, 44};
constexpr int ValueBytes = 4;

bool sameText(QByteArrayView bytes)
{
    return QLatin1StringView(bytes).compare(AnswerText, Qt::CaseInsensitive) == 0;
}

// Channels count from 1; a number outside the module gives nullptr, which DecodeGroup ignores.
TModuleChannel* channelOf(TCorvantisModule& module, int channel)
{
    if (channel < 1 || channel > module.ChannelCount())
        return nullptr;
    return &module.Channels[static_cast<std::size_t>(channel - 1)];
}

// Name characters 9 and 10 and units character 9 arrive apart from the rest; a zero among them ends the text.
void decodeExtra(TModuleChannel& ch, QByteArrayView data)
{
    ch.SetNameChar(9, static_cast<char>(data[0]));
    ch.SetNameChar(10, static_cast<char>(data[1]));
    // Everything after the first zero is zeroed too, so leftovers behind a short name do not show.
    // This works on the characters held at this moment, so the name and units groups have to be
    // decoded before this one.
    bool ended = false;
    for (int i = 1; i <= TModuleChannel::NameLength; ++i) {
        ended = ended || ch.GetNameChar(i) == 0;
        if (ended)
            ch.SetNameChar(i, 0);
    }
    ch.SetUnitsChar(9, static_cast<char>(data[2]));
    ended = false;
    for (int i = 1; i <= TModuleChannel::UnitsLength; ++i) {
        ended = ended || ch.GetUnitsChar(i) == 0;
        if (ended)
            ch.SetUnitsChar(i, 0);
    }
    // Parameters 1 to 4 come with the words group; the fifth and the flags travel here, in bytes 3
    // to 6.
    ch.SetParameter(5, Wire::readLe16(data, 3));
    ch.SetFlags(Wire::readLe16(data, 5));
}

void decodeChannel(TModuleChannel& ch, int group, QByteArrayView data)
{
    switch (group) {
    case ScaleGroup:
        ch.SetScale(Wire::bitsToSingle(Wire::readLe32(data, 0)));
        ch.SetOffset(Wire::bitsToSingle(Wire::readLe32(data, 4)));
        break;
    case WordsGroup:
        for (int i = 1; i <= 4; ++i)
            ch.SetParameter(i, Wire::readLe16(data, 2 * (i - 1)));
        break;
    case NameGroup:
        for (int i = 1; i <= GroupBytes; ++i)
            ch.SetNameChar(i, static_cast<char>(data[i - 1]));
        break;
    case UnitsGroup:
        for (int i = 1; i <= GroupBytes; ++i)
            ch.SetUnitsChar(i, static_cast<char>(data[i - 1]));
        break;
    case ExtraGroup: decodeExtra(ch, data); break;
    case LongGroup: ch.SetLongParameter(Wire::readLe32(data, 0)); break;
    default: break;
    }
}

double liveValue(QByteArrayView data, qsizetype offset, bool packed)
{
    const std::uint32_t raw = Wire::readBe32(data, offset);
    const double value = packed ? PackedFloatValue(raw) : double(Wire::bitsToSingle(raw));
    // Four arbitrary bytes can form a NaN or infinity as a single; these become 0 so that callers
    // get a finite number.
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

// The low four bits hold the channel less one, the flags start at bit 4: flags 2 and channel 3
// give 0x22 below the serial. Channel 17 wraps to 0, while flags are not masked and must fit below
// the serial.
std::uint32_t Identifier(std::uint32_t serial, int flags, int channel)
{
    return (serial << SerialShift) + (static_cast<std::uint32_t>(flags) << 4) +
           static_cast<std::uint32_t>((channel - 1) & 0xF);
}

// Clearing the lowest bit gives two neighbouring channels one identifier: indexes 4 and 5 both
// give 4. That fits the two values DecodeLiveValues takes from a frame.
std::uint32_t LiveIdentifier(std::uint32_t serial, int channelIndex)
{
    return (serial << SerialShift) + static_cast<std::uint32_t>(channelIndex & 0xE);
}

QByteArray RequestData(std::uint32_t identifier)
{
    QByteArray data;
    Wire::appendLe32(data, identifier);
    return data;
}

QByteArray FetchData(std::uint8_t lengthByte, std::uint32_t identifier, QByteArrayView data)
{
    const int count = lengthByte & CountMask;
    QByteArray bytes;
    bytes.reserve(5 + count);
    Wire::appendU8(bytes, lengthByte);
    Wire::appendLe32(bytes, identifier);
    // Data longer than the count is cut and shorter data is filled with zeros, so the size always
    // agrees with the length byte: count 8 with 5 bytes given adds three zeros, 13 bytes in all.
    bytes += data.first(std::min<qsizetype>(data.size(), count));
    bytes.append(count - std::min<qsizetype>(data.size(), count), '\0');
    return bytes;
}

int FetchFrameLength(std::uint8_t lengthByte)
{
    return (lengthByte & CountMask) + FetchFrameBase;
}

std::optional<QByteArray> DecodeFetchAnswer(QByteArrayView answer)
{
    // The size is checked first because the slices below must lie inside the answer.
    if (answer.size() < FetchAnswerLength)
        return std::nullopt;
    if (!sameText(answer.sliced(TextOffset, AnswerText.size())))
        return std::nullopt;
    return answer.sliced(DataOffset, GroupBytes).toByteArray();
}

// Always 8 bytes. The first four are 00 04 00 00; a cold start goes on with FF 00 00 00, storing
// with 00 FF 00 00.
QByteArray ModuleCommandData(TModuleCommand command)
{
    QByteArray data;
    Wire::appendLe32(data, ModuleBusWord);
    switch (command) {
    case TModuleCommand::ColdStart: Wire::appendLe32(data, 0x000000FF); break;
    case TModuleCommand::StoreSettings: Wire::appendLe32(data, 0x0000FF00); break;
    case TModuleCommand::Settle: Wire::appendLe32(data, 0); break;
    }
    return data;
}

bool IsDisplayKind(std::uint8_t kind)
{
    return std::find(DisplayKinds.begin(), DisplayKinds.end(), kind) != DisplayKinds.end();
}

void DecodeGroup(TCorvantisModule& module, int channel, int group, QByteArrayView data)
{
    if (data.size() < GroupBytes)
        return;
    // The configuration bytes belong to the module as a whole, so the channel number is not looked
    // at.
    if (group == ConfigGroup) {
        for (int i = 1; i <= GroupBytes; ++i)
            module.SetConfigByte(i, static_cast<std::uint8_t>(data[i - 1]));
        return;
    }
    if (TModuleChannel* ch = channelOf(module, channel))
        decodeChannel(*ch, group, data);
}

// The inverse of decodeExtra, with byte 7 left zero. A channel the module does not have gives all
// zeros.
QByteArray ExtraGroupData(const TCorvantisModule& module, int channel)
{
    QByteArray data(GroupBytes, '\0');
    if (channel < 1 || channel > module.ChannelCount())
        return data;
    const TModuleChannel& ch = module.Channels[static_cast<std::size_t>(channel - 1)];
    data[0] = ch.GetNameChar(9);
    data[1] = ch.GetNameChar(10);
    data[2] = ch.GetUnitsChar(9);
    QByteArray words;
    Wire::appendLe16(words, ch.GetParameter(5));
    Wire::appendLe16(words, ch.GetFlags());
    data.replace(3, 4, words);
    return data;
}

// The top byte is a signed exponent, the lower 24 bits a signed mantissa read as d.ddd. For
// 0x02003039 the mantissa is 12345 with 5 digits, so the result is 12345 * 10^(2 - 4) = 123.45.
double PackedFloatValue(std::uint32_t packed)
{
    const int exponent = static_cast<std::int8_t>(packed >> 24);
    const std::int32_t mantissa = Wire::signExtend(packed, 24);
    // The text form puts the decimal point after the mantissa's first digit.
    int digits = 1;
    for (std::int32_t rest = std::abs(mantissa); rest >= 10; rest /= 10)
        ++digits;
    return double(mantissa) * std::pow(10.0, exponent - (digits - 1));
}

std::pair<double, double> DecodeLiveValues(QByteArrayView data, bool packed)
{
    if (data.size() < 2 * ValueBytes)
        return {0.0, 0.0};
    return {liveValue(data, 0, packed), liveValue(data, ValueBytes, packed)};
}

bool SendsPackedFloats(const TCorvantisModule& module)
{
    // Of the low three bits, values 4 to 7 mean packed: 0x0C gives 4 and is packed, 0x0B gives 3
    // and is not.
    return (module.GetConfigByte(3) & 7) >= 4;
}
} // namespace ModuleBusFrames
