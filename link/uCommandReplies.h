#pragma once
// The logger's replies to command frames, judged without touching the port: every reply a conversation
// reads goes through one of these functions, so the checks live in one place and can be driven with any
// bytes. Replies: FF, status (01 accepted, 00 locked), [data], CRC-16 of the bytes before it, high byte first.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

/// Results of WaitAck.
enum class AckResult : int { None = 0, Accepted = 1, Locked = 2, Invalid = 3, ChecksumError = 4 };

/// Status of a memory read's reply.
enum class ReadStatus : int { Read = 1, Locked = 2, Invalid = 3, ChecksumError = 4, NoResponse = 5 };

/// What a reply said.
enum class ReplyVerdict { Good, ChecksumError, Incorrect };

/// A judged reply: the verdict and, when good, what the caller gets.
struct TReplyOutcome {
    ReplyVerdict Verdict = ReplyVerdict::Incorrect;
    QByteArray Data;
};

namespace CommandReplies
{

/// True when the reply has at least its two CRC bytes and they match the bytes before them.
[[nodiscard]] bool crcGood(QByteArrayView reply, int polynomial);

/// Reply to a command frame awaited with replyLength bytes. Good: the single byte 01 for an accepted
/// acknowledgement (replyLength 4 or less), else the data between the length byte and the CRC when the
/// length byte equals replyLength.
[[nodiscard]] TReplyOutcome commandReply(QByteArrayView reply, int replyLength, int polynomial);
/// Reply to a request: good when the CRC holds and the first byte is FF; the data is the status and what
/// follows it, without the CRC. The status is not judged.
[[nodiscard]] TReplyOutcome requestReply(QByteArrayView reply, int polynomial);
/// An acknowledgement: Accepted (FF 01), Locked (FF 00), ChecksumError, Invalid; None when empty.
[[nodiscard]] AckResult ack(QByteArrayView reply, int polynomial);
/// Reply to a memory read of count bytes (1..256; the length byte then says count modulo 256). On Read,
/// data holds the count bytes read.
[[nodiscard]] ReadStatus memoryReply(QByteArrayView reply, int count, int polynomial, QByteArray& data);
/// True when bytes are exactly a good-CRC locked acknowledgement (FF 00 CRC).
[[nodiscard]] bool lockedAck(QByteArrayView bytes, int polynomial);
/// The seed from a seed request's result (status 01, seed high, seed low); nothing otherwise.
[[nodiscard]] std::optional<std::uint16_t> seed(QByteArrayView requestResult);
/// The serial number from its 12-byte reply (FF, 08 or 01, eight characters, CRC) with every zero byte
/// removed; nothing when the reply is not such a reply.
[[nodiscard]] std::optional<QString> serialNumber(QByteArrayView reply, int polynomial);

} // namespace CommandReplies
