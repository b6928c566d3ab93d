#pragma once
// The fast transfer protocol of the maker's USB units, at 1,000,000 baud. A request is FF, the command byte,
// the frame's total length as 16 bits (high byte first), the request data and a CRC-16 (XMODEM) of all
// preceding bytes, high byte first. A reply is FF, a status byte (01 accepted, 00 error), two header bytes
// nobody reads, the data and the CRC; an error reply is 10 bytes with a 32-bit error code (high byte first) in
// its bytes 5 to 8. Which commands exist, how long their frames are and how many waits a reply gets is the
// command table below.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace Ostrelle::STR71x
{

/// One command of the table. -1 lengths are worked out (see requestLength and replyLength).
struct Command {
    std::uint8_t Byte;
    int Waits;
    int RequestLength;
    int ReplyLength;
};

inline constexpr std::array<Command, 15> Commands{{
    {0x00, 2, 6, 6},   {0x50, 2, 6, 0},   {0x12, 2, 6, 8},   {0x13, 2, 8, 6},  {0x04, 2, 12, -1},
    {0x03, 2, -1, 6},  {0xE5, 6, 8, 6},   {0x06, 2, -1, 6},  {0x07, 2, -1, -1}, {0x1B, 2, 10, 6},
    {0xC5, 2, 6, 6},   {0x20, 2, 6, 22},  {0x21, 2, 22, 6},  {0x5E, 2, 7, 0},  {0x5C, 2, 6, 11},
}};

/// Table indexes this program uses.
inline constexpr int ReadSeed = 2;
inline constexpr int Unlock = 3;
inline constexpr int ReadBlock = 4;
inline constexpr int WriteBlock = 5;
inline constexpr int ReadIdentity = 11;

/// The memory moved: 128 blocks of 1024 bytes from 0x10000.
inline constexpr std::uint32_t FirstAddress = 0x10000;
inline constexpr std::uint32_t EndAddress = 0x30000;
inline constexpr int BlockSize = 1024;
/// First byte of the block request data.
inline constexpr std::uint8_t BlockMarker = 0xC0;
/// Length of an error reply.
inline constexpr int ErrorReplyLength = 10;
/// Length of a reply without data.
inline constexpr int EmptyReplyLength = 6;

/// The request frame of table entry index with its data; nothing for an index outside the table.
[[nodiscard]] std::optional<QByteArray> buildFrame(int index, QByteArrayView data);
/// The reply length entry index awaits for this request data: >0 a length, 0 no reply; nothing when the
/// length cannot be worked out (the caller reports the index).
[[nodiscard]] std::optional<int> replyLength(int index, QByteArrayView data);
/// Read request data: C0, the address (24 bits), the count 1024 (16 bits).
[[nodiscard]] QByteArray readRequest(std::uint32_t address);
/// Write request data: C0, the address, the 1024 bytes.
[[nodiscard]] QByteArray writeRequest(std::uint32_t address, QByteArrayView block);
/// Full 16-bit frame check with the XMODEM polynomial.
[[nodiscard]] bool checkCrc(QByteArrayView frame);

/// The message of an error code; full: the reply came at full length (codes 2..9 have their message),
/// otherwise codes 2..8 only. Codes 128..255 are flash errors.
[[nodiscard]] QString errorMessage(std::uint32_t code, bool full);
/// The message of table error code 0..10 (index of the error table).
[[nodiscard]] QString errorText(int code);

/// True when bytes begin with a whole error reply (FF 00 .. with a good CRC over its 10 bytes).
[[nodiscard]] bool isErrorReply(QByteArrayView bytes);

/// A checked reply.
struct Checked {
    bool Ok = false;
    QByteArray Data;        ///< the reply without its first 4 and last 2 bytes (empty for a 6-byte reply)
    QString Error;          ///< the message when not Ok
    int MoreBytesNeeded = 0; ///< an error reply of the awaited length: read this many more, then check again
};
/// Checks a reply against the awaited length. A reply of the awaited length beginning FF 00 asks for the rest
/// of the 10-byte error reply; call checkErrorReply on the whole of it.
[[nodiscard]] Checked checkReply(QByteArrayView reply, int expected);
/// Checks a whole (10-byte) error reply read after checkReply asked for more.
[[nodiscard]] Checked checkErrorReply(QByteArrayView reply);

/// The serial text of an identity reply's 16 data bytes: the character of byte 8 + 33, "0", bytes 9..15.
/// Empty when all of them are FF or fewer than 16 bytes came.
[[nodiscard]] QString serialFromIdentity(QByteArrayView data);

} // namespace Ostrelle::STR71x
