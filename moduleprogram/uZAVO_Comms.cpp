/*
 * Holds the settings conversations with one module: each builds a frame, sends it, waits for a
 * reply of known length, checks it and turns the outcome into a TLinkResult. Received bytes gather
 * in m_rx through Queued(), ReadReply() cuts whole replies off its front, and DrainInput() throws
 * away leftovers so that an old answer is not taken for a new one. m_lost is the abort flag the
 * waits share: the port's signals set and clear it, and the retry loops stop on it. Waits run the
 * event loop, so other handlers can run in the middle of a conversation. UnlockUnit() needs the
 * seed that GetSeed() fetches first.
 */
#include "uZAVO_Comms.h"

#include "uModuleFrames.h"
#include "uUnlockKeys.h"

#include "platform/SerialPort.h"
#include "platform/Waiting.h"

namespace Ostrelle
{
namespace
{
const QString CommsLineEnd = QStringLiteral("\r\n");

TLinkResult failure(const QString& message, MessageKind kind = MessageKind::Error)
{
    return {false, {}, message, kind};
}

// Silence is reported as Information, while a lost device gets the Error kind that failure() gives
// by default.
TLinkResult noResponse()
{
    return failure(qtTrId("IDS_NORESPONSE_MODULE"), MessageKind::Information);
}

TLinkResult success(const QByteArray& data = {})
{
    return {true, data, {}, MessageKind::Information};
}

// A locked unit answers a block read with the four bytes FF 00 CRC, which never make up the awaited length.
bool isLockedRefusal(QByteArrayView queued)
{
    // The size test has to come first, because first() may only be asked for bytes that are there.
    return queued.size() >= ModuleFrames::WriteReplyLength &&
           ModuleFrames::checkWriteReply(queued.first(ModuleFrames::WriteReplyLength)).Check ==
               ModuleFrames::ReplyCheck::Locked;
}
} // namespace

TZAVO_Comms::TZAVO_Comms(SerialPort& port, QObject* parent) : QObject(parent), m_port(port)
{
    // Bytes already moved into m_rx are added to the signal's count, so RxCount does not forget
    // them when more arrive; DrainInput() decides by RxCount whether there is anything to clear.
    connect(&m_port, &SerialPort::rxChar, this, [this](qint64 count) { m_comms.RxCount = count + m_rx.size(); });
    // The port closes itself before it tells of the loss, so the loss outlives that close.
    connect(&m_port, &SerialPort::openChanged, this, [this] { m_lost = false; });
    connect(&m_port, &SerialPort::deviceLost, this, [this] { m_lost = true; });
}

QString TZAVO_Comms::DeviceLostMessage() const
{
    return qtTrId("IDS_MODULELOST").arg(m_port.portName()) + CommsLineEnd + qtTrId("IDS_CHECKCOMMPORT");
}

TLinkResult TZAVO_Comms::noReply() const
{
    return m_lost ? failure(DeviceLostMessage()) : noResponse();
}

void TZAVO_Comms::stepMain()
{
    if (StepMainProgress)
        StepMainProgress();
}

void TZAVO_Comms::Delay(int ms)
{
    // A lost device cuts the pause short and the result is dropped, so a caller to whom this
    // matters looks at m_lost afterwards.
    m_comms.TimerFired = false;
    (void)Waiting::delay(ms, &m_lost);
    m_comms.TimerFired = true;
}

bool TZAVO_Comms::AwaitInput(int limitMs)
{
    m_comms.TimerFired = false;
    (void)Waiting::waitUntil([this] { return !Queued().isEmpty(); }, limitMs, &m_lost);
    m_comms.TimerFired = true;
    // The wait's condition calls Queued(), which has already moved what arrived into m_rx.
    return !m_rx.isEmpty();
}

QByteArrayView TZAVO_Comms::Queued()
{
    // The returned view points into m_rx, so it holds only until m_rx changes. Do not keep it
    // across a wait or another call that takes or drains input.
    m_rx += m_port.readAll();
    m_comms.RxCount = m_rx.size();
    return m_rx;
}

// Polls Queued() until count bytes are there, earlyEnd agrees, the time runs out or the device is
// lost. count must be at least 1, since an empty result stands for failure.
QByteArray TZAVO_Comms::ReadReply(qsizetype count, const std::function<bool(QByteArrayView)>& earlyEnd)
{
    m_comms.TimerFired = false;
    bool ended = false;
    const Waiting::WaitResult result = Waiting::waitUntil(
        [&] {
            const QByteArrayView queued = Queued();
            // The full length is tested before earlyEnd, so a complete reply is taken even if
            // earlyEnd would also match it.
            if (queued.size() >= count)
                return true;
            ended = earlyEnd && earlyEnd(queued);
            return ended;
        },
        m_replyTimeout, &m_lost);
    if (result != Waiting::WaitResult::Done || ended || m_rx.size() < count) {
        m_comms.TimerFired = true;
        return {};
    }
    QByteArray reply = m_rx.left(count);
    // Only the reply is removed. With 12 bytes queued and a count of 10, the last 2 stay in m_rx
    // for the next read or drain.
    m_rx.remove(0, count);
    m_comms.RxCount = m_rx.size();
    return reply;
}

void TZAVO_Comms::DrainInput()
{
    // Nothing seen waiting (the usual case after a whole reply was taken): no purge, no round of the loop.
    while (m_comms.RxCount != 0) {
        m_rx.clear();
        m_port.purge(QSerialPort::Input);
        (void)m_port.readAll();
        // Lets bytes still on their way come in before the port is asked again; the loop ends only
        // when the port then has none waiting.
        QCoreApplication::processEvents();
        m_comms.RxCount = m_port.bytesAvailable();
    }
}

bool TZAVO_Comms::Send(const QByteArray& frame)
{
    // A partly written frame counts as refused too. The conversations ignore this result, because
    // a frame that did not go out shows up as a missing reply.
    return m_port.writeNow(frame) == frame.size();
}

// Waits several times for the answer to a request that was sent once; nothing is sent again here.
// Bytes stay queued between the waits, so a reply may begin in one and be completed in the next.
QByteArray TZAVO_Comms::waitReply(qsizetype count, int waits, bool stepMainEachWait,
                                  const std::function<bool(QByteArrayView)>& earlyEnd)
{
    for (int wait = 0; wait < waits && !m_lost; ++wait) {
        const QByteArray reply = ReadReply(count, earlyEnd);
        if (reply.isEmpty() && m_lost) break;
        if (stepMainEachWait)
            stepMain();
        // ReadReply() returns empty both on time-out and on an early end, so earlyEnd is asked
        // again to tell them apart. After an early end the result is still empty and the caller
        // finds the bytes with Queued().
        if (!reply.isEmpty() || (earlyEnd && earlyEnd(Queued())))
            return reply;
    }
    return {};
}

TLinkResult TZAVO_Comms::QuietNoiseTest(bool quiet)
{
    const QByteArray frame = ModuleFrames::quietFrame(quiet);
    // Asking for quiet repeats the frame up to 5 times, each with 50 ms to settle and 500 ms of
    // listening, about 2.75 s in all; noise is sent once.
    for (int attempt = 0; attempt < (quiet ? QuietAttempts : 1); ++attempt) {
        (void)Send(frame);
        Delay(QuietSettleMs);
        // Drops what the unit sent before it acted on the frame, so that only bytes from the
        // listening pause count against it.
        DrainInput();
        m_comms.RxCount = 0;
        // Quiet is judged by a whole pause without a byte; noise is there with its first byte.
        if (quiet)
            Delay(QuietSilenceMs);
        else
            (void)AwaitInput(QuietSilenceMs);
        // A unit that is gone is silent too, but it has not gone quiet.
        if (m_lost) return noReply();
        stepMain();
        if (!quiet || Queued().isEmpty())
            return success();
    }
    return failure(qtTrId("IDS_QUIET_FAIL") + CommsLineEnd + qtTrId("IDS_REMOVE_CF"));
}

// Repeats the request only when no whole reply came; a reply that fails its check ends the
// conversation at once. With the default time-out, three silent sends take about 3 × (5 + 1250) =
// 3765 ms.
TLinkResult TZAVO_Comms::GetSerial()
{
    // Drained once and not before each send, so a late answer to one send can still be taken while
    // waiting after the next.
    DrainInput();
    for (int send = 0; send < SerialSends && !m_lost; ++send) {
        (void)Send(ModuleFrames::serialFrame());
        Delay(SerialReplyPauseMs);
        const QByteArray reply = ReadReply(ModuleFrames::SerialReplyLength);
        if (reply.isEmpty() && m_lost) break;
        stepMain();
        if (reply.isEmpty())
            continue;
        const ModuleFrames::Reply checked = ModuleFrames::checkSerialReply(reply);
        const QString raw = CommsLineEnd + QString::fromLatin1(reply);
        if (checked.Check == ModuleFrames::ReplyCheck::BadHead)
            return failure(qtTrId("IDS_ERROR") + QStringLiteral(" Get Serial = ") + raw);
        if (checked.Check == ModuleFrames::ReplyCheck::Checksum)
            return failure(qtTrId("IDS_CHECKSUM_ERROR") + QStringLiteral(" Get Serial = ") + raw);
        return success(checked.Data);
    }
    return noReply();
}

TLinkResult TZAVO_Comms::GetSeed()
{
    DrainInput();
    (void)Send(ModuleFrames::seedFrame());
    // The request goes out once and is given three waits, by default 3 × 1250 = 3750 ms.
    const QByteArray reply = waitReply(ModuleFrames::SeedReplyLength, SeedWaits, true);
    if (reply.isEmpty()) return noReply();
    const ModuleFrames::Reply checked = ModuleFrames::checkSeedReply(reply);
    const QString where = QStringLiteral(" cmd = %1").arg(ModuleFrames::SeedCommand) + CommsLineEnd +
                          ModuleFrames::hexDump(reply);
    if (checked.Check == ModuleFrames::ReplyCheck::Checksum)
        return failure(qtTrId("IDS_CHECKSUM_ERROR") + where);
    if (checked.Check != ModuleFrames::ReplyCheck::Good)
        return failure(qtTrId("IDS_INOCRRECT_RESPONSE") + where);
    return success(checked.Data);
}

TLinkResult TZAVO_Comms::UnlockUnit(std::uint16_t seed)
{
    const QByteArray frame = ModuleFrames::unlockFrame(ModuleFrames::unlockKey(seed, ModuleUnlockKey));
    for (int send = 0; send < UnlockSends && !m_lost; ++send) {
        // Drained before each send, unlike in GetSerial(), so that a late or incomplete answer to
        // the previous send is not read as the start of this one.
        DrainInput();
        (void)Send(frame);
        const QByteArray reply = ReadReply(ModuleFrames::UnlockReplyLength);
        if (reply.isEmpty() && m_lost) break;
        stepMain();
        if (reply.isEmpty())
            continue;
        const ModuleFrames::Reply checked = ModuleFrames::checkUnlockReply(reply);
        if (checked.Check == ModuleFrames::ReplyCheck::Checksum)
            return failure(qtTrId("IDS_CHECKSUM_ERROR") + QStringLiteral(" Unlock") + CommsLineEnd +
                           QString::fromLatin1(reply));
        // A refusal is not retried, as another send would carry the same key.
        if (checked.Check != ModuleFrames::ReplyCheck::Good)
            return failure(qtTrId("IDS_UNLOCKFAIL"));
        return success();
    }
    return noReply();
}

TLinkResult TZAVO_Comms::Reload()
{
    DrainInput();
    (void)Send(ModuleFrames::reloadFrame());
    // Seven waits give the unit up to 7 × 1250 = 8750 ms by default, with the progress callback
    // run after each, before it counts as silent.
    const QByteArray reply = waitReply(ModuleFrames::ReloadReplyLength, ReloadWaits, true);
    if (reply.isEmpty()) return noReply();
    const ModuleFrames::Reply checked = ModuleFrames::checkReloadReply(reply, ModuleFrames::ReloadReplyLength);
    const QString where = QStringLiteral(" cmd = %1").arg(ModuleFrames::ReloadCommand) + CommsLineEnd +
                          ModuleFrames::hexDump(reply);
    if (checked.Check == ModuleFrames::ReplyCheck::Checksum)
        return failure(qtTrId("IDS_CHECKSUM_ERROR") + where);
    if (checked.Check != ModuleFrames::ReplyCheck::Good)
        return failure(qtTrId("IDS_ERROR") + where);
    return success(checked.Data);
}

TLinkResult TZAVO_Comms::UploadBlock(std::uint32_t address, int count)
{
    // Checked before anything is sent, so a count out of range leaves the link untouched.
    if (count < 1 || count > ModuleFrames::MaxBlock)
        return failure(qtTrId("IDS_INOCRRECT_RESPONSE") + QStringLiteral(" Upload "));
    DrainInput();
    (void)Send(ModuleFrames::readFrame(address, count));
    // Without the early end, a locked unit's short answer would be waited on through all three
    // time-outs before it was noticed.
    const QByteArray reply = waitReply(ModuleFrames::readReplyLength(count), BlockWaits, false, isLockedRefusal);
    if (reply.isEmpty()) {
        // The refusal was left queued by the wait, which is how it is told from silence here. The
        // next DrainInput() clears it.
        if (isLockedRefusal(Queued()))
            return failure(qtTrId("IDS_LOCKED") + QStringLiteral(" Upload"));
        return noReply();
    }
    const ModuleFrames::Reply checked = ModuleFrames::checkReadReply(reply, count);
    const QString raw = CommsLineEnd + QString::fromLatin1(reply);
    if (checked.Check == ModuleFrames::ReplyCheck::Checksum)
        return failure(qtTrId("IDS_CHECKSUM_ERROR") + QStringLiteral(" Upload ") + raw);
    if (checked.Check != ModuleFrames::ReplyCheck::Good)
        return failure(qtTrId("IDS_INOCRRECT_RESPONSE") + QStringLiteral(" Upload ") + raw);
    return success(checked.Data);
}

TLinkResult TZAVO_Comms::DownloadBlock(std::uint32_t address, const QByteArray& data)
{
    if (data.isEmpty() || data.size() > ModuleFrames::MaxWrite)
        return failure(qtTrId("IDS_INOCRRECT_RESPONSE") + QStringLiteral(" Download "));
    DrainInput();
    (void)Send(ModuleFrames::writeFrame(address, data));
    // Needs no early end: a locked refusal is as long as a normal write reply and is sorted out by
    // the check below.
    const QByteArray reply = waitReply(ModuleFrames::WriteReplyLength, BlockWaits, false);
    // Silence from a device still present fails with an empty message, so the caller has nothing
    // to show; a lost device is named.
    if (reply.isEmpty()) return m_lost ? noReply() : failure({});
    const ModuleFrames::Reply checked = ModuleFrames::checkWriteReply(reply);
    const QString raw = CommsLineEnd + QString::fromLatin1(reply);
    switch (checked.Check) {
    case ModuleFrames::ReplyCheck::Good:
        return success();
    case ModuleFrames::ReplyCheck::Checksum:
        return failure(qtTrId("IDS_CHECKSUM_ERROR") + QStringLiteral(" Download ") + raw);
    case ModuleFrames::ReplyCheck::Locked:
        return failure(qtTrId("IDS_LOCKED") + QStringLiteral(" Download"));
    default:
        return failure(qtTrId("IDS_INOCRRECT_RESPONSE") + QStringLiteral(" Download ") + raw);
    }
}

} // namespace Ostrelle
