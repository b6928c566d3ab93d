/*
 * Builds the request frames of the module protocol and checks the replies to them. Each request
 * passes through withCrc, which closes it with a CRC over all the bytes before it. The reply
 * checks compare length, CRC and fixed bytes, and return either the reason for refusal or the bare
 * data without head and CRC.
 */
#include "uModuleFrames.h"

#include "core/uMathsFunctions.h"
#include "platform/WireBytes.h"

namespace Ostrelle::ModuleFrames
{
namespace
{
QByteArray bytesOf(std::initializer_list<std::uint8_t> values)
{
    QByteArray bytes;
    for (const std::uint8_t value : values)
        Wire::appendU8(bytes, value);
    return bytes;
}

bool isHead(QByteArrayView reply, std::uint8_t first, std::uint8_t second)
{
    // The size is tested first, so a short reply is rejected without reading past its end.
    return reply.size() >= 2 && Wire::readU8(reply, 0) == first && Wire::readU8(reply, 1) == second;
}
} // namespace

std::uint16_t crc16(QByteArrayView bytes, std::uint16_t polynomial)
{
    // The logger's CRC: the same register, table-driven, so a 1 KB block is checked at once.
    return TMathsFunctions::CRC16(bytes, bytes.size(), polynomial);
}

QByteArray withCrc(QByteArray bytes)
{
    // The CRC goes high byte first, the order in which checkFrameCrc reads it back.
    Wire::appendBe16(bytes, crc16(bytes, Polynomial));
    return bytes;
}

bool checkFrameCrc(QByteArrayView frame)
{
    // Below two bytes there is no CRC to read, and the length passed to first would be negative.
    if (frame.size() < 2)
        return false;
    return crc16(frame.first(frame.size() - 2), Polynomial) == Wire::readBe16(frame, frame.size() - 2);
}

std::uint16_t unlockKey(std::uint16_t seed, std::uint16_t keyPolynomial)
{
    // The key is a CRC over the seed's two bytes, high byte first, so seed 0x1234 is fed in as 12
    // 34. It uses the polynomial given by the caller, not the one that closes the frames.
    return crc16(bytesOf({static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed)}), keyPolynomial);
}

QByteArray quietFrame(bool quiet)
{
    // The second byte is the length of the whole frame with its CRC, here 4 + 2 = 6. The other
    // requests follow the same rule, except writeFrame.
    return withCrc(bytesOf({PrefixByte, 0x06, QuietCommand, quiet ? std::uint8_t{0xFF} : std::uint8_t{0x00}}));
}

QByteArray serialFrame()
{
    return withCrc(bytesOf({PrefixByte, 0x05, SerialCommand}));
}

QByteArray seedFrame()
{
    return withCrc(bytesOf({SeedCommand, 0x04}));
}

QByteArray unlockFrame(std::uint16_t key)
{
    QByteArray frame = bytesOf({UnlockCommand, 0x06});
    Wire::appendBe16(frame, key);
    return withCrc(frame);
}

QByteArray reloadFrame()
{
    return withCrc(bytesOf({PrefixByte, 0x05, ReloadCommand}));
}

QByteArray readFrame(std::uint32_t address, int count)
{
    // Reading 4 bytes at 0x540 gives the read command, then 08 00 05 40 04 and the CRC.
    QByteArray frame = bytesOf({ReadCommand, 0x08});
    Wire::appendBe24(frame, address);
    Wire::appendU8(frame, static_cast<std::uint32_t>(count)); // 256 goes as 00
    return withCrc(frame);
}

QByteArray writeFrame(std::uint32_t address, QByteArrayView data)
{
    // Here the second byte counts the data alone: 4 data bytes give 04 in a frame of 11 bytes.
    // Only the low eight bits are kept, so 256 bytes would go as 00.
    QByteArray frame = bytesOf({WriteCommand, static_cast<std::uint8_t>(data.size())});
    Wire::appendBe24(frame, address);
    frame.append(data);
    return withCrc(frame);
}

Reply checkSerialReply(QByteArrayView reply)
{
    if (reply.size() != SerialReplyLength || !isHead(reply, 0xFF, 0x08))
        return {ReplyCheck::BadHead, {}};
    if (!checkFrameCrc(reply))
        return {ReplyCheck::Checksum, {}};
    return {ReplyCheck::Good, reply.sliced(2, 8).toByteArray()};
}

Reply checkSeedReply(QByteArrayView reply)
{
    if (reply.size() != SeedReplyLength)
        return {ReplyCheck::BadHead, {}};
    if (!checkFrameCrc(reply))
        return {ReplyCheck::Checksum, {}};
    if (Wire::readU8(reply, 0) != 0xFF)
        return {ReplyCheck::BadHead, {}};
    // Skips the leading FF; the three bytes kept are the ones GetSeed takes apart.
    return {ReplyCheck::Good, reply.sliced(1, 3).toByteArray()};
}

Reply checkUnlockReply(QByteArrayView reply)
{
    if (reply.size() != UnlockReplyLength)
        return {ReplyCheck::BadHead, {}};
    if (!checkFrameCrc(reply))
        return {ReplyCheck::Checksum, {}};
    // Tested after the CRC, so a damaged reply is reported as a checksum error and not as a
    // refusal.
    if (Wire::readU8(reply, 1) != 0x01)
        return {ReplyCheck::Refused, {}};
    return {ReplyCheck::Good, {}};
}

Reply checkReloadReply(QByteArrayView reply, int replyLength)
{
    if (reply.size() != replyLength || reply.size() < 4)
        return {ReplyCheck::BadHead, {}};
    if (!checkFrameCrc(reply))
        return {ReplyCheck::Checksum, {}};
    if (!isHead(reply, 0xFF, 0x01))
        return {ReplyCheck::BadHead, {}};
    // The four-byte form holds only head and CRC, so a single 01 stands in as its data, the value
    // ResetEeprom expects.
    if (reply.size() < 5)
        return {ReplyCheck::Good, QByteArray(1, '\x01')};
    // In the longer form byte 2 repeats the length of the whole reply. Five bytes are not data, so
    // FF 01 06 01 plus CRC yields the one byte 01.
    if (Wire::readU8(reply, 2) != static_cast<std::uint8_t>(replyLength))
        return {ReplyCheck::BadHead, {}};
    return {ReplyCheck::Good, reply.sliced(3, reply.size() - 5).toByteArray()};
}

Reply checkReadReply(QByteArrayView reply, int count)
{
    if (count < 1 || count > MaxBlock || reply.size() != readReplyLength(count))
        return {ReplyCheck::BadHead, {}};
    if (!checkFrameCrc(reply))
        return {ReplyCheck::Checksum, {}};
    // The count is cut to eight bits as in the request, so a 256-byte block must come back marked
    // 00.
    if (!isHead(reply, 0xFF, 0x01) || Wire::readU8(reply, 2) != static_cast<std::uint8_t>(count))
        return {ReplyCheck::BadHead, {}};
    return {ReplyCheck::Good, reply.sliced(3, count).toByteArray()};
}

Reply checkWriteReply(QByteArrayView reply)
{
    if (reply.size() != WriteReplyLength)
        return {ReplyCheck::BadHead, {}};
    if (!checkFrameCrc(reply))
        return {ReplyCheck::Checksum, {}};
    if (isHead(reply, 0xFF, 0x01))
        return {ReplyCheck::Good, {}};
    // An intact reply with 00 in second place is kept apart from a malformed one, so the caller
    // can tell a locked unit from a bad answer.
    if (isHead(reply, 0xFF, 0x00))
        return {ReplyCheck::Locked, {}};
    return {ReplyCheck::BadHead, {}};
}

QString hexDump(QByteArrayView bytes)
{
    return Wire::hexDump(bytes);
}

} // namespace Ostrelle::ModuleFrames
