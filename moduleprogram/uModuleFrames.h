#pragma once
// The module's serial settings protocol. A request frame is a command byte, a second byte (the frame's total
// length with the CRC, or for the write frame the number of data bytes), the payload and a CRC-16 of every
// byte before it, high byte first. A reply has a length the caller knows in advance: FF, a status byte
// (01 accepted, 00 locked; 08 in the serial-number reply), data and the CRC. Settings-memory addresses are
// three bytes, most significant first.
//
// The builders here make the frames; the checkers take one whole reply of the awaited length and say what it
// is. Waiting for the bytes is the link's business (uZAVO_Comms).
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace Ostrelle::ModuleFrames
{

/// The protocol's CRC polynomial (CRC-16/XMODEM: MSB first, initial 0, no reflection, no final XOR).
inline constexpr std::uint16_t Polynomial = 0x1021;

/// Lengths of the replies, CRC included.
inline constexpr int SerialReplyLength = 12;
inline constexpr int SeedReplyLength = 6;
inline constexpr int UnlockReplyLength = 4;
inline constexpr int ReloadReplyLength = 4;
inline constexpr int WriteReplyLength = 4;
/// Reply to a read of count bytes (1..256): FF 01, the count byte, the data, the CRC.
[[nodiscard]] constexpr int readReplyLength(int count) { return count + 5; }
/// Largest block one read asks for.
inline constexpr int MaxBlock = 256;
/// Largest write: the count travels in one byte.
inline constexpr int MaxWrite = 255;

/// Command bytes.
inline constexpr std::uint8_t PrefixByte = 0x07;
inline constexpr std::uint8_t QuietCommand = 0x02;
inline constexpr std::uint8_t SerialCommand = 0x06;
inline constexpr std::uint8_t SeedCommand = 0x12;
inline constexpr std::uint8_t UnlockCommand = 0x13;
inline constexpr std::uint8_t ReloadCommand = 0x15;
inline constexpr std::uint8_t ReadCommand = 0x04;
inline constexpr std::uint8_t WriteCommand = 0x03;

/// CRC-16 (MSB first, initial 0) of bytes with a polynomial.
[[nodiscard]] std::uint16_t crc16(QByteArrayView bytes, std::uint16_t polynomial);
/// bytes followed by their CRC-16 (protocol polynomial), high byte first.
[[nodiscard]] QByteArray withCrc(QByteArray bytes);
/// True when the last two bytes are the CRC of the ones before them (all 16 bits compared); false for a
/// frame shorter than 2 bytes.
[[nodiscard]] bool checkFrameCrc(QByteArrayView frame);
/// The unlock key of a seed: CRC-16 over seed high, seed low with keyPolynomial.
[[nodiscard]] std::uint16_t unlockKey(std::uint16_t seed, std::uint16_t keyPolynomial);

/// 07 06 02 FF CRC (quiet) or 07 06 02 00 CRC (noise).
[[nodiscard]] QByteArray quietFrame(bool quiet);
/// 07 05 06 CRC.
[[nodiscard]] QByteArray serialFrame();
/// 12 04 CRC.
[[nodiscard]] QByteArray seedFrame();
/// 13 06 key-high key-low CRC.
[[nodiscard]] QByteArray unlockFrame(std::uint16_t key);
/// 07 05 15 CRC.
[[nodiscard]] QByteArray reloadFrame();
/// 04 08 A2 A1 A0 N CRC; a count of 256 is sent as 00. count must be 1..256.
[[nodiscard]] QByteArray readFrame(std::uint32_t address, int count);
/// 03 N A2 A1 A0 data CRC. data must hold 1..255 bytes.
[[nodiscard]] QByteArray writeFrame(std::uint32_t address, QByteArrayView data);

/// What a reply of the awaited length is.
enum class ReplyCheck {
    Good,      ///< accepted; the data are valid
    Checksum,  ///< the CRC does not match
    BadHead,   ///< not the head the request calls for
    Locked,    ///< FF 00: the unit refuses because it is locked
    Refused,   ///< the unlock reply says the key was wrong
};

/// A checked reply and the data it carries (valid when Check is Good).
struct Reply {
    ReplyCheck Check = ReplyCheck::BadHead;
    QByteArray Data;
};

/// Serial-number reply (12 bytes: FF 08, 8 data bytes, CRC): the 8 data bytes. Head before CRC.
[[nodiscard]] Reply checkSerialReply(QByteArrayView reply);
/// Seed reply (6 bytes: FF, status, seed high, seed low, CRC): status, seed high, seed low. CRC before head.
[[nodiscard]] Reply checkSeedReply(QByteArrayView reply);
/// Unlock reply (4 bytes: any byte, 01, CRC).
[[nodiscard]] Reply checkUnlockReply(QByteArrayView reply);
/// Reload reply (4 bytes: FF 01 CRC; a longer one FF 01 length data CRC).
[[nodiscard]] Reply checkReloadReply(QByteArrayView reply, int replyLength);
/// Block-read reply of count bytes: FF 01, count byte (256 as 00), the data, CRC.
[[nodiscard]] Reply checkReadReply(QByteArrayView reply, int count);
/// Write reply (4 bytes): FF 01 good, FF 00 locked.
[[nodiscard]] Reply checkWriteReply(QByteArrayView reply);

/// "$" + two upper-case hex digits + " " per byte.
[[nodiscard]] QString hexDump(QByteArrayView bytes);

} // namespace Ostrelle::ModuleFrames
