/*
 * Judges the bytes of a reply by size, CRC, start byte and status, and returns a verdict, a status
 * or the bytes carried. Where a function tests the CRC and reports its failure separately, it does
 * so before reading the status, so a damaged reply is never taken for a refusal. The functions
 * keep no state between calls. seed works on data laid out as requestReply returns it, with the
 * start byte and CRC already removed.
 */
#include "uCommandReplies.h"

#include "core/uMathsFunctions.h"
#include "platform/WireBytes.h"

namespace CommandReplies
{
namespace
{
constexpr std::uint8_t ReplyStart = 0xFF;
constexpr std::uint8_t StatusAccepted = 0x01;
constexpr std::uint8_t StatusLocked = 0x00;
constexpr qsizetype AckLength = 4;
constexpr qsizetype SerialReplyLength = 12;

bool begins(QByteArrayView reply, std::uint8_t status)
{
    return reply.size() >= 2 && Wire::readU8(reply, 0) == ReplyStart && Wire::readU8(reply, 1) == status;
}
} // namespace

bool crcGood(QByteArrayView reply, int polynomial)
{
    // The size is tested first because size() - 2 would otherwise be a negative offset.
    return reply.size() >= 2 &&
           Wire::readBe16(reply, reply.size() - 2) == TMathsFunctions::CRC16(reply, reply.size() - 2, polynomial);
}

TReplyOutcome commandReply(QByteArrayView reply, int replyLength, int polynomial)
{
    if (!crcGood(reply, polynomial))
        return {ReplyVerdict::ChecksumError, {}};
    if (begins(reply, StatusAccepted)) {
        // With replyLength 6, a reply of FF 01 06, six data bytes and two CRC bytes is 11 long, so
        // sliced(3, 11 - 5) yields the six.
        if (replyLength <= 4)
            return {ReplyVerdict::Good, QByteArray(1, '\x01')};
        // FF 01 length data CRC: at least five bytes before the data can be taken
        if (reply.size() >= 5 && Wire::readU8(reply, 2) == replyLength)
            return {ReplyVerdict::Good, reply.sliced(3, reply.size() - 5).toByteArray()};
    }
    return {ReplyVerdict::Incorrect, {}};
}

TReplyOutcome requestReply(QByteArrayView reply, int polynomial)
{
    if (!crcGood(reply, polynomial))
        return {ReplyVerdict::ChecksumError, {}};
    if (reply.size() < 3 || Wire::readU8(reply, 0) != ReplyStart)
        return {ReplyVerdict::Incorrect, {}};
    return {ReplyVerdict::Good, reply.sliced(1, reply.size() - 3).toByteArray()};
}

AckResult ack(QByteArrayView reply, int polynomial)
{
    // Tested before the CRC, since crcGood also fails on nothing and silence would be reported as
    // a checksum error.
    if (reply.isEmpty())
        return AckResult::None;
    if (!crcGood(reply, polynomial))
        return AckResult::ChecksumError;
    if (begins(reply, StatusAccepted))
        return AckResult::Accepted;
    if (begins(reply, StatusLocked))
        return AckResult::Locked;
    return AckResult::Invalid;
}

ReadStatus memoryReply(QByteArrayView reply, int count, int polynomial, QByteArray& data)
{
    // Cleared first, so no failing return leaves bytes of an earlier read behind.
    data.clear();
    if (reply.isEmpty())
        return ReadStatus::NoResponse;
    if (!crcGood(reply, polynomial))
        return ReadStatus::ChecksumError;
    // A count of 256 needs 261 bytes and a length byte of 0, because 256 & 0xFF is 0.
    if (count < 1 || reply.size() != count + 5 || !begins(reply, StatusAccepted) ||
        Wire::readU8(reply, 2) != static_cast<std::uint8_t>(count & 0xFF))
        return ReadStatus::Invalid;
    data = reply.sliced(3, count).toByteArray();
    return ReadStatus::Read;
}

bool lockedAck(QByteArrayView bytes, int polynomial)
{
    return bytes.size() == AckLength && crcGood(bytes, polynomial) && begins(bytes, StatusLocked);
}

std::optional<std::uint16_t> seed(QByteArrayView requestResult)
{
    if (requestResult.size() < 3 || Wire::readU8(requestResult, 0) != StatusAccepted)
        return std::nullopt;
    // A result of 01 12 34 gives 0x1234.
    return Wire::readBe16(requestResult, 1);
}

std::optional<QString> serialNumber(QByteArrayView reply, int polynomial)
{
    if (reply.size() != SerialReplyLength || !crcGood(reply, polynomial) || Wire::readU8(reply, 0) != ReplyStart)
        return std::nullopt;
    const std::uint8_t second = Wire::readU8(reply, 1);
    if (second != 0x08 && second != 0x01)
        return std::nullopt;
    return QString::fromLatin1(reply.sliced(2, 8).toByteArray().replace('\0', QByteArray()));
}

} // namespace CommandReplies
