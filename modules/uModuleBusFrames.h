#pragma once
// The module-bus parameter exchange as bytes. The program reaches an add-on module only through two logger
// commands: 32 hands the logger a 32-bit module-bus identifier (least significant byte first), 33 fetches
// the module's answer. The identifier is serial x 2048 + flags x 16 + (channel - 1), where flags is the
// parameter group plus 0x20 for a write, and 0x400 is added on the fetch. Every group moves 8 data bytes;
// parameter values are little-endian, live values most significant byte first.
//
// Fetch answer (the 26 bytes between the reply's leading FF and its CRC): 4 bytes not used, "$ZAVOKA,CAN,"
// in any letter case, the data count byte, one byte not used, the 8 data bytes.
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <utility>

class TCorvantisModule;

namespace ModuleBusFrames
{
constexpr std::uint8_t RequestCommand = 32;
constexpr std::uint8_t FetchCommand = 33;
constexpr int GroupBytes = 8;
constexpr int Channels = 16;
constexpr std::uint32_t WriteFlag = 0x200;
constexpr std::uint32_t FetchFlag = 0x400;
constexpr int WriteGroupFlag = 0x20; ///< in the flags argument: the exchange writes the group
constexpr int SerialShift = 11;
constexpr std::uint32_t MaxSerial = (1u << (32 - SerialShift)) - 1;
constexpr std::uint8_t ParameterExchange = 0x80; ///< length byte: a parameter exchange, low 7 bits the count
constexpr std::uint8_t CountMask = 0x7F;
constexpr int RequestFrameLength = 9;
constexpr int RequestReplyLength = 4;
constexpr int FetchFrameBase = 10; ///< frame length of a fetch without data bytes
constexpr int FetchReplyLength = 29;
constexpr int AckReplyLength = 5;
constexpr int FetchAnswerLength = 26;
/// The logger's fixed identifier that readies the next live-value pair.
constexpr std::uint32_t LiveReadyIdentifier = 0x180B01;

/// Parameter groups.
enum Group : int {
    LiveGroup = 0,
    ScaleGroup = 1,
    WordsGroup = 2,
    NameGroup = 3,
    UnitsGroup = 4,
    ExtraGroup = 5,   ///< name 9-10, units 9, word 5, flags word
    LongGroup = 6,    ///< 32-bit parameter and the module commands
    ConfigGroup = 7,  ///< the module's 8 configuration bytes (channel 1)
    DisplayGroup = 8, ///< display memory operations (channel 1)
};

/// The module commands sent as a group-6 write to channel 1.
enum class TModuleCommand { ColdStart, StoreSettings, Settle };

/// serial x 2048 + flags x 16 + (channel - 1); channel 1..16, flags group | 0x20 for a write.
[[nodiscard]] std::uint32_t Identifier(std::uint32_t serial, int flags, int channel);
/// The identifier that starts the live values of the pair holding channelIndex (counted from 0).
[[nodiscard]] std::uint32_t LiveIdentifier(std::uint32_t serial, int channelIndex);

/// Command 32's data: the identifier, least significant byte first.
[[nodiscard]] QByteArray RequestData(std::uint32_t identifier);
/// Command 33's data: the length byte, the identifier, then (lengthByte & 0x7F) data bytes (data cut or
/// padded with zeros to that count).
[[nodiscard]] QByteArray FetchData(std::uint8_t lengthByte, std::uint32_t identifier, QByteArrayView data);
/// Command 33's frame length for a length byte.
[[nodiscard]] int FetchFrameLength(std::uint8_t lengthByte);

/// The 8 data bytes of a 26-byte fetch answer; nothing when it is short or its text is not the module
/// answer's. The count it announces is not used: the answer always carries 8 bytes.
[[nodiscard]] std::optional<QByteArray> DecodeFetchAnswer(QByteArrayView answer);

/// The 8 data bytes of a module command.
[[nodiscard]] QByteArray ModuleCommandData(TModuleCommand command);

/// The module kinds whose answers are handed back raw (the displays).
[[nodiscard]] bool IsDisplayKind(std::uint8_t kind);

/// Stores 8 answer bytes of a group into the module: groups 1-6 into channel (1-based, ignored when the
/// module has no such channel), group 7 into the configuration bytes; groups 0 and 8 change nothing.
void DecodeGroup(TCorvantisModule& module, int channel, int group, QByteArrayView data);

/// The 8 bytes a group-5 write carries for a channel: name 9, name 10, units 9, word 5, flags, 0.
[[nodiscard]] QByteArray ExtraGroupData(const TCorvantisModule& module, int channel);

/// The two live values of a pair answer (even channel first), each most significant byte first: packed
/// floats (high byte a signed decimal exponent, low 24 bits a signed mantissa read as d.ddd) when packed,
/// else IEEE singles. A value that is not a finite number, or a short answer, gives 0.
[[nodiscard]] std::pair<double, double> DecodeLiveValues(QByteArrayView data, bool packed);
/// One packed float as a number, read as its text form "+d.dddE+x".
[[nodiscard]] double PackedFloatValue(std::uint32_t packed);
/// True when the module sends packed floats: (configuration byte 3 & 7) >= 4.
[[nodiscard]] bool SendsPackedFloats(const TCorvantisModule& module);
} // namespace ModuleBusFrames
