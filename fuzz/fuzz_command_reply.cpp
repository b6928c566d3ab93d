// Feeds arbitrary bytes to the judges of the logger's command replies, as every kind of reply, and to the
// searches of the GPS receiver's answers. A reply judged good must be one the logger could have sent (CRC and
// layout), what is taken from it must lie inside it, and a reply built around the input's bytes must give
// exactly those bytes back.
#include "core/uMathsFunctions.h"
#include "link/uCommandReplies.h"
#include "link/uGPSCommands.h"
#include "platform/WireBytes.h"

#include <cstdlib>

namespace FuzzCommandReply
{
namespace
{
// Ends the process with abort instead of assert, so a failed check still stops the run when NDEBUG
// is defined.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The copy taken by value is extended and returned. The CRC is computed before the append, so it
// covers only the bytes passed in, and it goes out high byte first.
QByteArray withCrc(QByteArray bytes, int polynomial)
{
    Wire::appendBe16(bytes, TMathsFunctions::CRC16(bytes, bytes.size(), polynomial));
    return bytes;
}

// The replyLength argument is the length the judges are told to expect. It comes from the input
// too, so it often disagrees with the real size of the reply.
void judgeAsReceived(QByteArrayView reply, int polynomial, int replyLength)
{
    const bool crc = CommandReplies::crcGood(reply, polynomial);
    const TReplyOutcome command = CommandReplies::commandReply(reply, replyLength, polynomial);
    if (command.Verdict == ReplyVerdict::Good) {
        require(crc);
        // An expected length of up to 4 yields the single byte 0x01. Longer replies lose three
        // leading bytes and two CRC bytes, so a reply of 10 bytes gives 5 of data.
        require(replyLength <= 4 ? command.Data == QByteArray(1, '\x01') : command.Data.size() == reply.size() - 5);
    }
    const TReplyOutcome request = CommandReplies::requestReply(reply, polynomial);
    // One leading byte and the CRC are stripped here. The size comparison comes before sliced,
    // which needs at least three bytes.
    if (request.Verdict == ReplyVerdict::Good)
        require(crc && request.Data.size() == reply.size() - 3 && request.Data == reply.sliced(1, reply.size() - 3));

    const AckResult ack = CommandReplies::ack(reply, polynomial);
    // An empty reply must not count as a checksum error.
    require((ack == AckResult::ChecksumError) == (!reply.isEmpty() && !crc));
    if (replyLength <= 4)
        require((ack == AckResult::Accepted) == (command.Verdict == ReplyVerdict::Good));

    QByteArray data;
    // Adding 1 keeps the count from being zero; with replyLength at most 127 it runs from 1 to
    // 128.
    const int count = 1 + replyLength % 256;
    if (CommandReplies::memoryReply(reply, count, polynomial, data) == ReadStatus::Read)
        require(crc && data.size() == count && reply.size() == count + 5);
    else
        require(data.isEmpty());
    if (const std::optional<QString> serial = CommandReplies::serialNumber(reply, polynomial))
        require(crc && serial->size() <= 8 && !serial->contains(QChar(0)));
    (void)CommandReplies::seed(reply);
    (void)CommandReplies::lockedAck(reply, polynomial);
}

void judgeBuilt(QByteArrayView payload, int polynomial)
{
    // The length byte holds at most 255, and the frame adds five bytes to the payload.
    if (payload.size() > 250)
        payload = payload.first(250);
    const int length = static_cast<int>(payload.size()) + 5;
    QByteArray reply;
    Wire::appendU8(reply, 0xFF);
    Wire::appendU8(reply, 0x01);
    Wire::appendU8(reply, static_cast<std::uint32_t>(length));
    reply.append(payload);
    reply = withCrc(reply, polynomial);
    const TReplyOutcome command = CommandReplies::commandReply(reply, length, polynomial);
    require(length <= 4 || (command.Verdict == ReplyVerdict::Good && command.Data == payload));

    // Here the third byte counts the payload alone, whereas the command reply above counts the
    // whole frame.
    QByteArray memory;
    Wire::appendU8(memory, 0xFF);
    Wire::appendU8(memory, 0x01);
    Wire::appendU8(memory, static_cast<std::uint32_t>(payload.size()));
    memory.append(payload);
    memory = withCrc(memory, polynomial);
    QByteArray data;
    const ReadStatus status = CommandReplies::memoryReply(memory, static_cast<int>(payload.size()), polynomial, data);
    // A count of zero must be refused even though the CRC is right.
    require(payload.isEmpty() ? status == ReadStatus::Invalid : (status == ReadStatus::Read && data == payload));
}
void searchReceiverAnswer(QByteArrayView answer, int mode)
{
    (void)GPSTexts::classifyEngineReply(answer, mode & 1, mode, 0);
    (void)GPSTexts::dopplerValue(answer);
    for (const QString& application : GPSTexts::jApplications(answer))
        require(!application.isEmpty() && answer.contains(application.toLatin1()));
    // Nine bytes are enough to exceed the digit limit, and the minimum keeps first within a
    // shorter answer.
    if (GPSTexts::parseHex(answer.first(std::min<qsizetype>(answer.size(), 9))).has_value())
        require(answer.size() <= 8); // more than eight digits are refused
    const QByteArray expanded = GPSTexts::expandEscapes(answer);
    require(expanded.size() <= answer.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int polynomial = (data[0] & 1) ? 0x1024 : 0x1021;
    // The shift binds before the mask, so a first byte of 0x0B selects 0x1024 and a replyLength of
    // 5.
    const int replyLength = data[0] >> 1 & 0x7F;
    const QByteArrayView reply(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    judgeAsReceived(reply, polynomial, replyLength);
    judgeBuilt(reply, polynomial);
    searchReceiverAnswer(reply, data[0]);
    return 0;
}
} // namespace FuzzCommandReply
