#pragma once
// The logger's internal logging memory: its length word, its 256-byte blocks and the records in them, and the
// commands that clear it and read it out.
//
// Layout (3-byte addresses, most significant first): the number of logged bytes at 0x110801 (3 bytes, most
// significant first); the data from 0x021000 in blocks of 256; the names of the 32 module channels at
// 1536 + 26 x (k - 1) (10 bytes, cut at the first zero). The data is a run of records without header or
// separator: one field per bit set in the log mask as read, in bit order, then a 4-byte packed float per
// module channel set in the module log mask as read. Multi-byte fields are most significant byte first.
#include "uChannelMasks.h"

#include "link/uLinkVerdict.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TCommandLayer;
class TLoggerCommands;

namespace LoggerMemory
{

inline constexpr std::uint32_t LengthAddress = ChannelMasks::MemoryInUseAddress;
inline constexpr int LengthBytes = ChannelMasks::MemoryInUseLength;
inline constexpr std::uint32_t DataAddress = 0x021000;
inline constexpr int BlockSize = 256;
inline constexpr std::uint32_t NameAddress = ChannelMasks::LogListAddress;
inline constexpr std::uint32_t NameStride = ChannelMasks::LogListEntryLength;
inline constexpr int NameBytes = 10;
inline constexpr int ModuleChannels = 32;
inline constexpr int ModuleFieldBytes = 4;

/// Channel ids the decoded columns feed.
inline constexpr int DgpsChannelId = 101;
inline constexpr int FirstModuleChannelId = 301;

/// Bytes of the record field of log-mask bit (0..31); 0 for the bits that have no field.
[[nodiscard]] int FieldBytes(int bit);
/// Bytes of one record.
[[nodiscard]] int RecordSize(std::uint32_t logMask, std::uint32_t moduleLogMask);
/// Blocks a download of length bytes reads: length div 256 + 1 (the last read whole).
[[nodiscard]] int BlockCount(std::uint32_t length);
/// A module channel's name from its 10 bytes: up to the first zero byte.
[[nodiscard]] QString DecodeName(QByteArrayView bytes);
/// The loggers' packed float (bits 24..31 a signed exponent, 0..23 a signed mantissa whose first digit is
/// the units digit) as a number: mantissa 12345 with exponent -3 is 1.2345E-3.
[[nodiscard]] double PackedFloatValue(std::uint32_t packed);
/// hhmmss.ss of hundredths of a second since midnight.
[[nodiscard]] double TimeOfDay(std::uint32_t hundredths);

/// One channel's samples, one per record.
struct TMemoryColumn {
    int ChannelId = 0;
    std::vector<double> Values;
};

/// The decoded memory.
struct TDecodedMemory {
    qint64 Records = 0;
    int RecordSize = 0;
    /// Standard channels in bit order (the DGPS flag right after the satellites).
    std::vector<TMemoryColumn> Standard;
    /// Module channels in counting order: the first set bit of the module mask is channel 1, and so on.
    std::vector<TMemoryColumn> Module;
};

/// Decodes the whole records within the first length bytes of data (never beyond data's end); a partial
/// trailing record is left out, and a record of no bytes decodes nothing. velocityUnit is the display unit
/// the speeds are converted to. decoded, when given, is told how many bytes are done every DecodeStepRecords
/// records and once at the end (every byte within length and data).
[[nodiscard]] TDecodedMemory DecodeRecords(QByteArrayView data, std::uint32_t length, std::uint32_t logMask,
                                           std::uint32_t moduleLogMask, quint8 velocityUnit,
                                           const std::function<void(qint64 bytes)>& decoded = {});
/// Records decoded between two progress reports of DecodeRecords.
inline constexpr qint64 DecodeStepRecords = 512;

/// Log rate in Hz of a log-rate code (0..5: 20, 10, 5, 2, 1, 0.5 Hz); 0 for any other code.
[[nodiscard]] double LogRateHz(std::uint8_t code);

} // namespace LoggerMemory

/// The clear and read-out conversations with the logger.
class TLoggerMemory
{
public:
    TLoggerMemory(TLoggerCommands& commands, TCommandLayer& layer) : m_commands(commands), m_layer(layer) {}

    /// Clears the logging memory (command 7); Value true when the logger acknowledged. The message to show
    /// is in the status either way ("Ram Clear OK" or "Ram clear failure").
    TLinkResult<bool> ClearRam();

    /// The number of logged bytes; nothing when no reply came.
    std::optional<std::uint32_t> LoggedBytes();

    enum class DownloadEnd { Done, Empty, NoLength, BlockFailed, Aborted };
    struct TDownload {
        DownloadEnd End = DownloadEnd::NoLength;
        std::uint32_t Length = 0;
        QByteArray Data; ///< every block read, in order (at least Length bytes when Done)
        TLinkStatus Status;
        [[nodiscard]] bool ok() const { return End == DownloadEnd::Done; }
    };
    /// Reads the length word, then every block with the progress toolbar moving; Abort is looked at before
    /// each block. Anything but Done leaves Data empty.
    TDownload Download();
    /// The names of the module channels set in moduleLogMask, in counting order; a name that cannot be read
    /// is empty.
    QStringList ReadModuleNames(std::uint32_t moduleLogMask);

private:
    TLoggerCommands& m_commands;
    TCommandLayer& m_layer;
};
