/*
 * Runs the logger's commands through the command layer: memory reads and writes, unlocking, stream
 * switching, serial number, card, clock, RAM test, module bus and cold start. A command takes a
 * Conversation, here or inside the layer's send call, and gives Refused when it cannot have it. A
 * memory access answered with "locked" silences the live stream, fetches a seed, sends the key
 * derived from it and repeats the same frame once. The layer's abort request is checked between
 * steps, and results come back as a verdict with messages for the user.
 */
#include "uLoggerCommands.h"

#include "uCOMPort.h"
#include "uCommandLayer.h"
#include "uLinkConstants.h"
#include "uModuleData.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uZAVOCommands.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <algorithm>
#include <array>

namespace
{
// A frame the logger answered badly, or a read that brought nothing, is tried this many times.
constexpr int Attempts = 3;
// Switching the stream on or off is tried this many times: a logger busy with its card may miss a frame.
constexpr int SerialOutputTries = 5;
// Looks for the stream of a slowly restarting unit (family 1) coming back (the time between them: TLinkTimings).
constexpr int SlowRestartLooks = 25;
// The unit type ("<") whose module bus holds the stream longer: it settles twice.
constexpr int ModuleBusUnitType = 60;
// Loggers whose stream is not watched coming back on: these models, and the unit type "2".
constexpr std::array<quint8, 4> UnwatchedStreamModels{2, 5, 6, 9};
// Unit types are character codes: 50 is "2", just as 60 above is "<".
constexpr int UnwatchedStreamUnitType = 50;

// After a serial-output frame: the stream's last bytes arrive, are discarded, and the logger falls silent
// (or starts sending) before the input is judged.
enum class SettleAction { Wait, Purge };
// A step names its pause by pointer to member instead of holding milliseconds, so the table can be
// constexpr while the durations are read from the layer's timings when the step runs.
struct SettleStep {
    SettleAction Action;
    int TLinkTimings::*Ms; ///< the pause waited; null for a purge
};
constexpr std::array<SettleStep, 3> StreamSettleSteps{{
    {SettleAction::Wait, &TLinkTimings::StreamTailMs}, // the bytes already on their way arrive
    {SettleAction::Purge, nullptr},                    // and are thrown away
    {SettleAction::Wait, &TLinkTimings::StreamActMs},  // the logger has acted on the frame
}};

// Reply lengths and wait budgets of the commands.
constexpr int AckLength = 4;
// Three leading bytes and a two-byte CRC: a read of 256 bytes awaits 261.
constexpr int MemoryReplyOverhead = 5; // FF, 01, count, CRC
constexpr int SeedReplyLength = 6;
constexpr int SeedWaits = 3;
constexpr int SerialReplyLength = 12;
constexpr int SerialSendGapMs = 10; // lets the logger take the frame before its answer is awaited
// Also the range given to the progress window, so a change here alters both.
constexpr int RamTestWaits = 22;    // the test runs for several reply time-outs
constexpr int RamTestAfterMs = 100;
constexpr int CardReplyLength = 5;
constexpr int CardWaits = 2;
constexpr int ScanCanWaits = 5; // the scan runs over the whole module bus
constexpr int ReinitCanWaits = 3;

// Frame length bytes: the whole frame, CRC included.
constexpr quint8 BareFrameLength = 5;
// The body is added to the five bytes of a bare frame: 5 + 1 = 6 here, and 5 + 5 = 10 for the
// clock's five data bytes.
constexpr quint8 OneByteFrameLength = 6;
constexpr quint8 ClockFrameLength = 10;
// These three frames have four bytes besides the body: three address bytes and a count give 4 + 4
// = 8, the seed request has no body and stays at 4, and the two-byte key gives 4 + 2 = 6.
constexpr quint8 ReadFrameLength = 8;
constexpr quint8 SeedFrameLength = 4;
constexpr quint8 UnlockFrameLength = 6;

const QString LineBreak = QStringLiteral("\r\n");

// Latin-1 maps each byte to one character, so the reply keeps its length in the message whatever
// it contains.
QString asReceived(QByteArrayView reply)
{
    return LineBreak + QString::fromLatin1(reply);
}

TLinkStatus aborted()
{
    return {LinkVerdict::Aborted, {}};
}

// A command that did not succeed: its status, failed even when the logger answered, with the command's own
// message after the frame layer's unless the user aborted.
TLinkStatus failedWith(TLinkStatus status, const char* key)
{
    // A logger that answered with the wrong content arrives here with Done, which the caller would
    // otherwise take for success.
    if (status.Verdict == LinkVerdict::Done)
        status.Verdict = LinkVerdict::Failed;
    if (status.Verdict != LinkVerdict::Aborted && status.Verdict != LinkVerdict::Refused)
        status.Messages << TLinkMessage::error(key);
    return status;
}
} // namespace

// Big-endian address bytes; a count outside 1 to 4 is clamped. Value 0x012345 with count 3 gives
// 01 23 45, the form the memory commands require.
QByteArray TLoggerCommands::AddressBytes(std::uint32_t value, int count)
{
    const int width = std::clamp(count, 1, 4);
    QByteArray bytes;
    bytes.reserve(width);
    Wire::appendBeN(bytes, value, width);
    return bytes;
}

// The key is a CRC-16 over the seed's two bytes, high byte first, so seed 0x1234 is hashed as 12
// 34. It uses a polynomial of its own, not the one that protects the frames.
std::uint16_t TLoggerCommands::UnlockKey(std::uint16_t seed)
{
    QByteArray bytes;
    Wire::appendBe16(bytes, seed);
    return TMathsFunctions::CRC16(bytes, bytes.size(), LinkConstants::UnlockKeyPolynomial);
}

QByteArray TLoggerCommands::WriteMemoryFrame(QByteArrayView address, QByteArrayView data) const
{
    const QByteArrayView place = address.first(std::min<qsizetype>(3, address.size()));
    QByteArray body;
    body.reserve(place.size() + data.size());
    body.append(place);
    body.append(data);
    // The length byte of a write counts the data alone, not the whole frame: 16 data bytes give 16
    // although the body has 19. It is one byte wide, which is why WriteMemory refuses more than
    // 255.
    return TCommandLayer::BuildRequestFrame(ZAVOCommands.MemoryWrite, static_cast<quint8>(data.size()), body,
                                            m_layer.Polynomial());
}

QByteArray TLoggerCommands::ReadMemoryFrame(QByteArrayView address, int count) const
{
    const QByteArrayView place = address.first(std::min<qsizetype>(3, address.size()));
    // On the stack: a download builds one of these per block.
    char body[4];
    // The limit of three address bytes above keeps this copy and the count after it inside the
    // four-byte array.
    std::copy(place.begin(), place.end(), body);
    body[place.size()] = static_cast<char>(count & 0xFF); // 256 goes out as 00
    return TCommandLayer::BuildRequestFrame(ZAVOCommands.MemoryRead, ReadFrameLength,
                                            QByteArrayView(body, place.size() + 1), m_layer.Polynomial());
}

// Sends the frame and reads one acknowledgement. Any answer other than "locked" is final, good or
// bad; a locked logger is unlocked and gets the same frame again. Failures of the argument check
// carry no message, and empty data passes it.
TLinkStatus TLoggerCommands::WriteMemory(QByteArrayView address, QByteArrayView data)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {LinkVerdict::Refused, {}};
    if (address.size() != 3 || data.size() > 255)
        return {LinkVerdict::Failed, {}};
    if (m_layer.AbortRequested())
        return aborted();
    const QByteArray frame = WriteMemoryFrame(address, data);
    m_layer.SendFrame(frame);
    const TLinkResult<AckResult> ack = m_layer.WaitAck(AckLength, false);
    if (ack.Value != AckResult::Locked || m_layer.AbortRequested())
        return ack.Status;
    return unlockAndRetry(frame, ack.Status);
}

// Silences the stream, asks for a seed and answers with its key, in that order: live packets still
// arriving would mix with the short replies. The stream is left off, so whoever wants it back must
// switch it on. Messages of all steps are collected, while the verdict is that of the last step
// reached.
TLinkStatus TLoggerCommands::unlock()
{
    TLinkStatus status = SetSerialOutput(1);
    if (!status.ok())
        return status;
    const TLinkResult<std::optional<std::uint16_t>> seed = GetUnlockSeed();
    status.add(seed.Status);
    if (!seed.Value) {
        // Without a seed there is nothing to answer, so the verdict must not stay Done even if the
        // request itself went well.
        status.Verdict = seed.Status.ok() ? LinkVerdict::Failed : seed.Status.Verdict;
        return status;
    }
    const TLinkStatus unlocked = Unlock(*seed.Value);
    status.add(unlocked);
    status.Verdict = unlocked.Verdict;
    return status;
}

// Repeats the frame once. A second "locked" answer is returned as the verdict and does not start
// another unlock, so the exchange cannot loop.
TLinkStatus TLoggerCommands::unlockAndRetry(const QByteArray& frame, TLinkStatus status)
{
    const TLinkStatus unlocked = unlock();
    status.add(unlocked);
    // Replaces the locked verdict the caller passed in; its messages stay in the status.
    status.Verdict = unlocked.Verdict;
    if (!unlocked.ok())
        return status;
    m_layer.SendFrame(frame);
    const TLinkResult<AckResult> ack = m_layer.WaitAck(AckLength, false);
    status.add(ack.Status);
    status.Verdict = ack.Status.Verdict;
    return status;
}

TLinkResult<QByteArray> TLoggerCommands::ReadMemory(QByteArrayView address, int count)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {{}, {LinkVerdict::Refused, {}}};
    // The count travels in one byte in which 0 stands for 256, so 1 to 256 can be asked for and 0
    // has to be refused here.
    if (address.size() != 3 || count < 1 || count > 256)
        return {{}, {LinkVerdict::Failed, {}}};
    if (m_layer.AbortRequested())
        return {{}, aborted()};
    const QByteArray frame = ReadMemoryFrame(address, count);
    // A download reads thousands of blocks with no transcript: their lines are made only when one is kept.
    m_layer.SendFrame(frame);
    TLinkResult<QByteArray> result;
    TLinkResult<ReadStatus> read = ReadMemoryReply(count, result.Value);
    result.Status = read.Status;
    // The reply reader reports the lock but does not act on it. After a successful unlock the same
    // frame goes out once more, and the second read's verdict replaces the earlier ones.
    if (read.Value == ReadStatus::Locked && !m_layer.AbortRequested()) {
        const TLinkStatus unlocked = unlock();
        result.Status.add(unlocked);
        result.Status.Verdict = unlocked.Verdict;
        if (unlocked.ok()) {
            m_layer.SendFrame(frame);
            read = ReadMemoryReply(count, result.Value);
            result.Status.add(read.Status);
            result.Status.Verdict = read.Status.Verdict;
        }
    }
    // A locked answer leaves ReadMemoryReply before its final clear, so data from an earlier bad
    // attempt could still be here. Callers get bytes only with a good verdict.
    if (!result.ok())
        result.Value.clear();
    return result;
}

namespace
{
LinkVerdict verdictOf(ReadStatus status)
{
    switch (status) {
    case ReadStatus::Read: return LinkVerdict::Done;
    case ReadStatus::Locked: return LinkVerdict::Locked;
    case ReadStatus::Invalid: return LinkVerdict::Incorrect;
    case ReadStatus::ChecksumError: return LinkVerdict::ChecksumError;
    case ReadStatus::NoResponse: break;
    }
    return LinkVerdict::NoResponse;
}
} // namespace

// Only listens: the caller must have sent the frame, and a bad answer is followed by more
// listening, not by a new request. Silence ends it after three waits; when bad answers keep coming
// there are at most 3 x 3 = 9. On success data holds the block, on a failure after the loop it is
// empty.
TLinkResult<ReadStatus> TLoggerCommands::ReadMemoryReply(int count, QByteArray& data)
{
    data.clear();
    ReadStatus status = ReadStatus::NoResponse;
    QByteArray reply;
    for (int attempt = 1; attempt <= Attempts && !m_layer.AbortRequested(); ++attempt) {
        QByteArray answer;
        for (int wait = 0; wait < Attempts && answer.isEmpty() && !m_layer.AbortRequested(); ++wait) {
            // The shortest data reply is 1 + 5 = 6 bytes, so a 4-byte acknowledgement cannot
            // complete this read. It is looked for below among the bytes still queued.
            answer = m_layer.ReadReply(count + MemoryReplyOverhead);
            if (!answer.isEmpty())
                break;
            m_layer.StepProgress();
            // A locked logger answers a read with a 4-byte acknowledgement instead of the data.
            if (m_layer.BytesQueued() == AckLength) {
                // This takes the four bytes out of the input even when they turn out not to be a
                // locked acknowledgement; the next wait then starts without them.
                const QByteArray ack = m_layer.ReadAllInput();
                if (CommandReplies::lockedAck(ack, m_layer.Polynomial())) {
                    m_layer.LogReply(QStringLiteral("Locked") + Wire::hexDump(ack));
                    return {ReadStatus::Locked, {LinkVerdict::Locked, {}}};
                }
            }
        }
        // The status of an earlier attempt survives the break: a checksum error followed by
        // silence is reported as a checksum error, not as no response.
        if (answer.isEmpty())
            break; // silence; an answer read before decides
        reply = answer;
        status = CommandReplies::memoryReply(reply, count, m_layer.Polynomial(), data);
        if (status == ReadStatus::Read) {
            // The dump is built only when a transcript is kept, which spares a long download the
            // formatting of each block.
            if (m_layer.Transcript() != nullptr)
                m_layer.LogReplyDump(reply);
            return {ReadStatus::Read, {}};
        }
        m_layer.LogReply((status == ReadStatus::ChecksumError ? QStringLiteral("Checksum Error")
                                                               : QStringLiteral("Invalid Response")) +
                         Wire::hexDump(reply));
    }
    // The parser was given data to fill, so whatever a rejected reply left there is removed.
    data.clear();
    if (m_layer.AbortRequested())
        return {status, aborted()};
    TLinkResult<ReadStatus> result{status, {verdictOf(status), {}}};
    if (status == ReadStatus::NoResponse)
        result.Status.Messages << m_layer.NoResponseMessage();
    else if (status == ReadStatus::ChecksumError)
        result.Status.Messages << TLinkMessage::error("IDS_CHECKSUM_ERROR", QStringLiteral(" Upload ") + asReceived(reply));
    else
        result.Status.Messages << TLinkMessage::error(
            m_layer.EditionKey("IDS_INCORRECT_RESPONSE", "IDS_TDLINCORRECT_RESPONSE"),
            QStringLiteral(" Upload ") + asReceived(reply));
    return result;
}

TLinkResult<std::optional<std::uint16_t>> TLoggerCommands::GetUnlockSeed()
{
    const TCommandResult reply =
        m_layer.SendRequest(ZAVOCommands.SeedRequest, SeedFrameLength, {}, true, false, SeedWaits, SeedReplyLength);
    TLinkResult<std::optional<std::uint16_t>> result{CommandReplies::seed(reply.Value), reply.Status};
    // An answer from which no seed can be read counts as failed, so a good status here goes
    // together with a seed.
    if (reply.ok() && !result.Value)
        result.Status.Verdict = LinkVerdict::Failed;
    return result;
}

// Two nested retries: the inner loop resends the key while the logger is silent, the outer one
// starts over after a bad answer. Three silent sends end the command at once, so nine sends are
// the most, reached only if the answers keep coming late and bad.
TLinkStatus TLoggerCommands::Unlock(std::uint16_t seed)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {LinkVerdict::Refused, {}};
    QByteArray key;
    Wire::appendBe16(key, UnlockKey(seed));
    TLinkStatus status{LinkVerdict::NoResponse, {}};
    for (int attempt = 1; attempt <= Attempts && !m_layer.AbortRequested(); ++attempt) {
        const bool last = attempt == Attempts;
        QByteArray reply;
        for (int send = 0; send < Attempts && reply.isEmpty() && !m_layer.AbortRequested(); ++send) {
            const QByteArray frame =
                TCommandLayer::BuildRequestFrame(ZAVOCommands.Unlock, UnlockFrameLength, key, m_layer.Polynomial());
            m_layer.SendFrame(frame);
            reply = m_layer.ReadReply(AckLength);
            m_layer.StepProgress();
        }
        if (m_layer.AbortRequested())
            break;
        if (reply.isEmpty()) {
            m_layer.LogReply(QStringLiteral("No Response"));
            status.fail(LinkVerdict::NoResponse, m_layer.NoResponseMessage());
            return status;
        }
        if (!m_layer.CrcGood(reply)) {
            m_layer.LogReply(QStringLiteral("Checksum Error ") + Wire::hexDump(reply));
            status.Verdict = LinkVerdict::ChecksumError;
            // The message is added on the last attempt alone, so the user sees one error instead
            // of one per try. The transcript gets a line for each.
            if (last)
                status.Messages << TLinkMessage::error("IDS_CHECKSUM_ERROR", QStringLiteral(" Unlock") + asReceived(reply));
            continue;
        }
        // The second byte of the acknowledgement must be 01; any other value with a good CRC means
        // the key was not accepted, and the same key is tried again.
        if (Wire::readU8(reply, 1) != 0x01) {
            m_layer.LogReply(QStringLiteral("Unlock Fail ") + Wire::hexDump(reply));
            status.Verdict = LinkVerdict::Failed;
            if (last)
                status.Messages << TLinkMessage::error("IDS_UNLOCKFAIL");
            continue;
        }
        m_layer.LogReplyDump(reply);
        return {};
    }
    // An abort returns a fresh status, which drops what earlier attempts had recorded.
    return m_layer.AbortRequested() ? aborted() : status;
}

void TLoggerCommands::settleStream()
{
    const int rounds = m_type.GPSRevision == ModuleBusUnitType ? 2 : 1;
    for (int round = 0; round < rounds; ++round)
        for (const SettleStep& step : StreamSettleSteps) {
            // The action must be tested before the pause is looked up, because a purge step has a
            // null member pointer.
            if (step.Action == SettleAction::Wait)
                m_layer.Delay(m_layer.Timings().*step.Ms);
            else
                m_layer.PurgeInput(); // a logger still sending is judged below
        }
}

// Consulted when switching the stream on has brought no bytes: for these loggers continued silence
// is accepted as success.
bool TLoggerCommands::streamNotWatched() const
{
    return std::find(UnwatchedStreamModels.begin(), UnwatchedStreamModels.end(), m_type.Model) !=
               UnwatchedStreamModels.end() ||
           m_type.GPSRevision == UnwatchedStreamUnitType;
}

// Mode 1 sends FF and wants silence, mode 0 sends 00 and wants bytes. No reply is read: success is
// judged by whether input is queued once the stream has settled. Up to five frames are sent, the
// loop ending early on success or abort.
TLinkStatus TLoggerCommands::SetSerialOutput(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {LinkVerdict::Refused, {}};
    const char data = mode == 1 ? '\xFF' : '\x00';
    bool done = false;
    for (int attempt = 0; attempt < SerialOutputTries && !done && !m_layer.AbortRequested(); ++attempt) {
        const QByteArray frame = TCommandLayer::BuildCommandFrame(ZAVOCommands.SerialOutput, OneByteFrameLength,
                                                                  QByteArrayView(&data, 1), m_layer.Polynomial());
        m_layer.SendFrame(frame);
        settleStream();
        if (mode == 0) {
            done = m_layer.BytesQueued() > 0;
            if (!done) {
                // A logger that has not started sending yet gets a second look after a longer
                // pause, before another frame is spent on it.
                m_layer.Delay(m_layer.Timings().StreamRestartMs);
                done = m_layer.BytesQueued() > 0;
            }
        } else {
            // The purge removed the stream's tail and the logger had time to act, so any byte
            // queued now was sent afterwards and the stream is still on.
            done = m_layer.BytesQueued() == 0;
        }
        m_layer.StepProgress();
    }
    if (done) {
        m_layer.LogReply(QStringLiteral("OK"));
        return {};
    }
    TLinkStatus status{LinkVerdict::Failed, {}};
    if (m_layer.AbortRequested()) {
        status.Verdict = LinkVerdict::Aborted;
    } else if (mode == 1) {
        status.Messages << TLinkMessage::error("IDS_QUIET_FAIL", {}, "IDS_REMOVE_CF");
    } else {
        if (streamNotWatched()) {
            m_layer.LogReply(QStringLiteral("OK"));
            return {};
        }
        // These units may still be restarting after the last frame, so up to 25 further looks are
        // taken without sending anything. The first byte seen counts as success.
        if (isFamilyOne(m_type.GPSRevision))
            for (int look = 0; look < SlowRestartLooks && !m_layer.AbortRequested(); ++look) {
                m_layer.Delay(m_layer.Timings().SlowRestartLookMs);
                if (m_layer.BytesQueued() > 0)
                    return {};
            }
        status.Messages << TLinkMessage::error("IDS_NOISE_FAIL", {}, "IDS_POWERCYCLE");
    }
    m_layer.LogReply(QStringLiteral("FAIL"));
    return status;
}

// Resends up to three times while the logger is silent, and starts over up to three times after a
// bad answer. An empty value is what keeps the loop going and what marks failure at the end, so
// the number is stored only once the reply has been parsed.
TLinkResult<QString> TLoggerCommands::GetSerialNumber()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {{}, {LinkVerdict::Refused, {}}};
    const QByteArray frame =
        TCommandLayer::BuildCommandFrame(ZAVOCommands.GetSerialNumber, BareFrameLength, {}, m_layer.Polynomial());
    TLinkResult<QString> result{{}, {LinkVerdict::NoResponse, {}}};
    TLinkStatus& status = result.Status;
    for (int attempt = 1; attempt <= Attempts && result.Value.isEmpty() && !m_layer.AbortRequested(); ++attempt) {
        const bool last = attempt == Attempts;
        QByteArray reply;
        for (int send = 0; send < Attempts && reply.isEmpty() && !m_layer.AbortRequested(); ++send) {
            m_layer.SendFrame(frame);
            m_layer.Delay(SerialSendGapMs);
            reply = m_layer.ReadReply(SerialReplyLength);
        }
        if (m_layer.AbortRequested())
            break;
        if (reply.isEmpty()) {
            status.fail(LinkVerdict::NoResponse, m_layer.NoResponseMessage());
            m_layer.LogReply(QStringLiteral("No response"));
            break;
        }
        // Needed only when no number could be read: it separates a damaged reply from an intact
        // one with other content, which get different verdicts and messages.
        const bool good = m_layer.CrcGood(reply);
        if (const std::optional<QString> number = CommandReplies::serialNumber(reply, m_layer.Polynomial())) {
            m_layer.LogReplyDump(reply);
            result.Value = *number;
            status.Verdict = LinkVerdict::Done;
            break;
        }
        if (!good) {
            m_layer.LogReply(QStringLiteral("Checksum Error ") + Wire::hexDump(reply));
            status.Verdict = LinkVerdict::ChecksumError;
            if (last)
                status.Messages << TLinkMessage::error("IDS_CHECKSUM_ERROR",
                                                       QStringLiteral(" Get Serial = ") + asReceived(reply));
        } else {
            m_layer.LogReply(QStringLiteral("Error ") + Wire::hexDump(reply));
            status.Verdict = LinkVerdict::Incorrect;
            if (last)
                status.Messages << TLinkMessage::error("IDS_ERROR", QStringLiteral(" Get Serial = ") + asReceived(reply));
        }
    }
    // An abort that comes after the number was read does not discard it. Without an abort, the
    // general "no serial" message follows the specific one.
    if (m_layer.AbortRequested() && result.Value.isEmpty())
        status.Verdict = LinkVerdict::Aborted;
    else if (result.Value.isEmpty())
        status.Messages << TLinkMessage::error("IDS_NOSERIAL");
    return result;
}

// Sends FF to close the card or 00 to open it again, once and without a retry, then judges one or
// two 4-byte replies. Failures carry a verdict but no message, so any text for the user is up to
// the caller.
TLinkStatus TLoggerCommands::CloseCard(bool close)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {LinkVerdict::Refused, {}};
    const char data = close ? '\xFF' : '\x00';
    const QByteArray frame = TCommandLayer::BuildCommandFrame(ZAVOCommands.CloseCard, OneByteFrameLength,
                                                              QByteArrayView(&data, 1), m_layer.Polynomial());
    m_layer.SendFrame(frame);
    const QByteArray first = m_layer.ReadReply(AckLength);
    m_layer.StepProgress();
    if (first.isEmpty()) {
        m_layer.LogReply(QStringLiteral("No reply to close CF"));
        return {LinkVerdict::NoResponse, {}};
    }
    QByteArray second;
    // A first reply of FF 01 does not settle the matter: a second one must follow and is awaited
    // twice. With any other first reply no second is read, and the first one decides.
    if (Wire::readU8(first, 0) == 0xFF && Wire::readU8(first, 1) == 0x01) {
        second = m_layer.ReadReply(AckLength);
        if (second.isEmpty())
            second = m_layer.ReadReply(AckLength);
        if (second.isEmpty()) {
            m_layer.LogReply(QStringLiteral("No reply") + Wire::hexDump(first));
            return {LinkVerdict::NoResponse, {}};
        }
    }
    const QByteArray& decisive = second.isEmpty() ? first : second;
    bool result = false;
    if (m_layer.CrcGood(decisive)) {
        // Code 2 is success in both directions, code 1 only when opening and codes 3 and 4 only
        // when closing. Code 3 therefore gives Done for close = true and Failed for close = false;
        // an unlisted code fails.
        switch (Wire::readU8(decisive, 1)) {
        case 1: result = !close; break;
        case 2: result = true; break;
        case 3:
        case 4: result = close; break;
        default: break;
        }
    }
    m_layer.LogReply(Wire::hexDump(first) + Wire::hexDump(second));
    if (result)
        return {};
    // Reached with a bad CRC or with an unsuitable code; the CRC is checked again to tell the two
    // apart.
    return {m_layer.CrcGood(decisive) ? LinkVerdict::Failed : LinkVerdict::ChecksumError, {}};
}

TCommandResult TLoggerCommands::RamTest()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {{}, {LinkVerdict::Refused, {}}};
    Progress().Show(Translations::tr("IDS_RAMTEST"), QString(), RamTestWaits);
    const TCommandResult reply = m_layer.SendRequest(ZAVOCommands.RamTest, BareFrameLength, {}, true, true,
                                                     RamTestWaits, AckLength);
    // Sent whatever the test's reply was. Its answer is not read here; the pause below gives the
    // logger time, and the caller gets the reply to the test itself.
    m_layer.WriteFrame(
        TCommandLayer::BuildCommandFrame(ZAVOCommands.RamTestResult, BareFrameLength, {}, m_layer.Polynomial()));
    m_layer.Delay(RamTestAfterMs);
    Progress().Hide();
    return reply;
}

// Proves the card detection by a change: a card found at the start must first be seen to go, then
// one must be seen to arrive. The prompts do not wait for an answer here; the user has the
// CardSwapMs pause after each. With an empty prompt function the same steps run without messages.
TLinkResult<bool> TLoggerCommands::CheckCardFitted(QString& text,
                                                   const std::function<void(const TLinkMessage&)>& prompt)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {false, {LinkVerdict::Refused, {}}};
    TLinkResult<bool> result;
    const auto fitted = [&] {
        const TCommandResult reply = m_layer.SendRequest(ZAVOCommands.CardDetect, BareFrameLength, {}, true, true,
                                                         CardWaits, CardReplyLength);
        result.Status.add(reply.Status); // an unanswered question counts as no card
        // The size test protects the read of the second byte, whose bit 0 is the card: 03 means
        // fitted, 02 not fitted.
        return reply.Value.size() >= 2 && (Wire::readU8(reply.Value, 1) & 0x01);
    };
    const auto tell = [&](const char* key) {
        if (prompt)
            prompt(TLinkMessage::information(key));
    };
    if (fitted()) {
        tell("IDS_REMOVECF");
        m_layer.Delay(m_layer.Timings().CardSwapMs);
        if (fitted()) {
            text = QStringLiteral("Error, unable to detect card removal");
            // The value tells whether a card is detected, so it is true here as well; the text is
            // what reports the failed removal.
            result.Value = true;
            return result;
        }
    }
    tell("IDS_INSERTCF");
    m_layer.Delay(m_layer.Timings().CardSwapMs);
    result.Value = fitted();
    text = result.Value ? QStringLiteral("Card fitted") : QStringLiteral("Error, unable to detect card");
    // Set after the last question, so an abort during the pauses is not reported as a missing
    // card.
    if (!result.Value)
        result.Status.Verdict = m_layer.AbortRequested() ? LinkVerdict::Aborted : LinkVerdict::Failed;
    return result;
}

// Takes exactly five data bytes, matching the fixed frame length of 10. No acknowledgement is
// read: Done means that the frame was sent and the pause for the logger has passed, not that the
// clock was checked.
TLinkStatus TLoggerCommands::SetClock(QByteArrayView data)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {LinkVerdict::Refused, {}};
    if (data.size() != 5)
        return {LinkVerdict::Failed, {}};
    if (m_layer.AbortRequested())
        return aborted(); // no frame goes out: nothing was set
    m_layer.WriteFrame(
        TCommandLayer::BuildCommandFrame(ZAVOCommands.SetClock, ClockFrameLength, data, m_layer.Polynomial()));
    m_layer.Delay(m_layer.Timings().ClockSetMs);
    return {LinkVerdict::Done, {TLinkMessage::information(m_layer.EditionKey("IDS_RTCSET", "IDS_TDLBOX_RTCSET"))}};
}

TLinkStatus TLoggerCommands::ScanCAN()
{
    const TCommandResult reply =
        m_layer.SendCommand(ZAVOCommands.ScanCAN, BareFrameLength, {}, ScanCanWaits, AckLength);
    // Any answer counts as success, whatever it contains; silence alone leads to the failure
    // message.
    if (!reply.Value.isEmpty())
        return {};
    return failedWith(reply.Status, "IDS_SCANCAN_FAIL");
}

TLinkStatus TLoggerCommands::ReinitCAN()
{
    const TCommandResult reply =
        m_layer.SendRequest(ZAVOCommands.ReinitCAN, BareFrameLength, {}, false, true, ReinitCanWaits, AckLength);
    // Here the first byte must be 01, unlike the acknowledgements above, which are judged by their
    // second byte. Any other answer fails even though the logger replied.
    if (!reply.Value.isEmpty() && Wire::readU8(reply.Value, 0) == 0x01)
        return {};
    return failedWith(reply.Status, "IDS_REINITCAN_ERR");
}

// Works with the port open or closed and leaves it as it was found: a port opened here is closed
// again, with a settling pause after each change. No reply is read, so success means that the
// frame was written.
TLinkStatus TLoggerCommands::SendColdStart()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {LinkVerdict::Refused, {}};
    if (m_layer.AbortRequested())
        return aborted(); // no frame goes out: nothing was started
    TCOMPort& port = m_layer.Port();
    const bool wasOpen = port.Comm1().isOpen();
    if (!wasOpen) {
        if (!port.OpenSelected().ok)
            return {LinkVerdict::Failed, {}};
        m_layer.Delay(m_layer.Timings().PortSettleMs);
    }
    m_layer.WriteFrame(
        TCommandLayer::BuildCommandFrame(ZAVOCommands.ColdStart, BareFrameLength, {}, m_layer.Polynomial()));
    if (!wasOpen) {
        port.Close();
        m_layer.Delay(m_layer.Timings().PortSettleMs);
    }
    return {};
}
