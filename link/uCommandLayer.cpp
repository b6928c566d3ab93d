/*
 * Turns commands into CRC-protected frames, exchanges them with the logger over the serial port
 * and records both directions in a transcript. An exchange opens a Conversation, sends its frame
 * through writeFrame, reads bytes through awaitReply and ReadReply, and lets CommandReplies judge
 * them before it retries or returns. Waits run the event loop, so m_waiting is set around them and
 * a conversation started from an event handler is refused. m_sinceFrame and m_answerMayFollow
 * carry the memory of an aborted exchange over to the next frame, which then has to wait for the
 * late answer.
 */
#include "uCommandLayer.h"

#include "uCOMPort.h"
#include "uLinkConstants.h"

#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"
#include "platform/WireBytes.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <utility>

namespace
{
constexpr quint8 Start = 0x07;
// A frame the logger answered badly is sent again up to this many times in all.
constexpr int FrameAttempts = 3;
// An acknowledgement is awaited this many reply time-outs per attempt before the logger counts as silent.
constexpr int WaitsPerAckAttempt = 3;

// Only the difference of two readings taken on the same thread means anything; Delay() takes one
// before and one after its pause.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // The seconds are widened before the multiplication, so the product is formed in 64 bits even
    // where time_t is narrower.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// The head bytes, the data and their CRC, in one allocation: a frame goes out on every exchange.
QByteArray framed(std::initializer_list<quint8> head, QByteArrayView data, int polynomial)
{
    QByteArray frame;
    // The 2 is for the CRC: a head of 3 bytes with 4 bytes of data reserves 9.
    frame.reserve(static_cast<qsizetype>(head.size()) + data.size() + 2);
    for (const quint8 byte : head)
        Wire::appendU8(frame, byte);
    frame.append(data);
    // The CRC is computed before its two bytes are appended, so it covers the head and the data
    // but not itself.
    Wire::appendBe16(frame, TMathsFunctions::CRC16(frame, frame.size(), polynomial));
    return frame;
}

} // namespace

// ---- transcripts --------------------------------------------------------------------------------------------

void TTranscript::WriteDump(QLatin1StringView head, QByteArrayView bytes)
{
    WriteLine(head + Wire::hexDump(bytes));
}

// A failed open is not reported here: IsOpen() tells, and the write methods of a transcript that
// is not open return without doing anything.
TFileTranscript::TFileTranscript(const QString& path) : m_file(path)
{
    (void)m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void TFileTranscript::WriteLine(const QString& line)
{
    if (!m_file.isOpen())
        return;
    const qsizetype start = m_pending.size();
    // requiredSpace() gives an upper bound for the encoded line, and the 1 is for the line break.
    // The buffer is cut back below to what was really written: ten ASCII characters leave 11
    // bytes.
    m_pending.resize(start + m_utf8.requiredSpace(line.size()) + 1);
    // The pointer is taken after the resize, which may have moved the buffer.
    char* end = m_utf8.appendToBuffer(m_pending.data() + start, line);
    *end++ = '\n';
    m_pending.truncate(end - m_pending.constData());
    lineWritten();
}

void TFileTranscript::WriteDump(QLatin1StringView head, QByteArrayView bytes)
{
    if (!m_file.isOpen())
        return;
    // Latin-1 beyond ASCII would need its UTF-8 form: the general path makes it.
    for (const char c : head)
        if (static_cast<unsigned char>(c) >= 0x80)
            return TTranscript::WriteDump(head, bytes);
    constexpr char Digits[] = "0123456789ABCDEF";
    const qsizetype start = m_pending.size();
    // Each byte becomes four characters, such as "$07 ", and the line break adds one, so the size
    // is exact and nothing is truncated afterwards. "PC - " with three bytes takes 5 + 12 + 1 =
    // 18.
    m_pending.resize(start + head.size() + bytes.size() * 4 + 1);
    char* out = m_pending.data() + start;
    out = std::copy(head.begin(), head.end(), out);
    for (const char byte : bytes) {
        // A plain char may be signed; without the cast 0xFF would shift to a negative index into
        // Digits instead of 15.
        const auto value = static_cast<std::uint8_t>(byte);
        *out++ = '$';
        *out++ = Digits[value >> 4];
        *out++ = Digits[value & 0x0F];
        *out++ = ' ';
    }
    *out = '\n';
    lineWritten();
}

// Both write methods end here, so the buffer exceeds the limit by no more than the line that
// reached it.
void TFileTranscript::lineWritten()
{
    // As much as the file's own buffer would hold before it wrote.
    if (m_pending.size() >= PendingLimit)
        writePending();
}

void TFileTranscript::writePending()
{
    if (!m_pending.isEmpty())
        m_file.write(m_pending);
    m_pending.resize(0); // keeps its room for the next lines
}

void TFileTranscript::Flush()
{
    if (!m_file.isOpen())
        return;
    // The own buffer goes into the file object first; flushing the file before that would leave
    // the newest lines behind.
    writePending();
    m_file.flush();
}

TFileTranscript::~TFileTranscript()
{
    // The body runs before m_file is destroyed, and it is the destruction of m_file that closes
    // the file and writes out its last bytes.
    if (m_file.isOpen())
        writePending();
}

// ---- conversation guard -------------------------------------------------------------------------------------

TCommandLayer::Conversation::Conversation(TCommandLayer& layer) : m_layer(layer)
{
    // A wait serves events, and a handler called from there may try to start a conversation of its
    // own. One opened between waits, inside a running conversation, is allowed and simply nests.
    m_refused = layer.m_waiting;
    m_wasBusy = layer.m_comms.Busy;
    // A refused conversation leaves before it touches Busy or the Abort, as both belong to the
    // conversation that is waiting.
    if (m_refused)
        return;
    // An Abort left over from an earlier conversation would make this one fail without a word.
    if (!m_wasBusy)
        layer.ClearAbort();
    layer.m_comms.SetBusy(true);
}

TCommandLayer::Conversation::~Conversation()
{
    // Recorded while the Abort is still set, so that the next frame knows an answer may still be
    // on its way.
    m_layer.noteAbort();
    // Puts back the state found at the start rather than false: when an inner conversation ends,
    // the outer one stays busy.
    if (!m_refused)
        m_layer.m_comms.SetBusy(m_wasBusy);
}

// ---- layer --------------------------------------------------------------------------------------------------

TCommandLayer::TCommandLayer(TCOMPort& port, TComms& comms, QObject* parent)
    : QObject(parent), m_port(port), m_comms(comms), m_replyTimeoutMs(LinkConstants::DefaultReplyTimeoutMs)
{
}

// The length byte is taken as given and not checked against the data. It counts the whole frame,
// so a caller with 2 data bytes passes 3 + 2 + 2 = 7.
QByteArray TCommandLayer::BuildCommandFrame(quint8 command, quint8 length, QByteArrayView data, int polynomial)
{
    return framed({Start, length, command}, data, polynomial);
}

// Command and length stand in the opposite order to the frame with a start byte.
QByteArray TCommandLayer::BuildRequestFrame(quint8 command, quint8 length, QByteArrayView data, int polynomial)
{
    return framed({command, length}, data, polynomial);
}

QByteArray TCommandLayer::BuildPassThroughFrame(quint8 start, QByteArrayView text, int polynomial)
{
    if (text.size() > 255)
        return {}; // the length byte could not say how long it is
    // The check above makes the cast lossless; a text of exactly 255 bytes still fits.
    return framed({start, static_cast<quint8>(text.size())}, text, polynomial);
}

bool TCommandLayer::CrcGood(QByteArrayView bytes) const
{
    return CommandReplies::crcGood(bytes, m_polynomial);
}

// Asking also records the Abort for the next frame, which is why m_answerMayFollow is mutable.
bool TCommandLayer::AbortRequested() const
{
    noteAbort();
    return Progress().AbortRequested();
}

void TCommandLayer::ClearAbort()
{
    // The order matters: once the Abort is cleared, noteAbort() could no longer see that an
    // exchange was cut short.
    noteAbort();
    Progress().ClearAbort();
}

// m_sinceFrame is valid only after a first frame went out; before that no late answer can exist.
// The mark outlives the Abort itself and stays until writeFrame() takes it.
void TCommandLayer::noteAbort() const
{
    if (Progress().AbortRequested() && m_sinceFrame.isValid())
        m_answerMayFollow = true;
}

QString TCommandLayer::UnitLabel() const
{
    return m_edition == 3 ? QStringLiteral("Tindrel") : QStringLiteral("ZAVO");
}

void TCommandLayer::Log(const QString& line)
{
    if (m_transcript != nullptr)
        m_transcript->WriteLine(line);
}

void TCommandLayer::LogReply(const QString& text)
{
    if (m_transcript == nullptr)
        return;
    // Built in one piece: a reply line is written for every exchange.
    const QString label = UnitLabel();
    QString line;
    line.reserve(label.size() + 3 + text.size());
    line.append(label).append(QLatin1String(" - ")).append(text);
    m_transcript->WriteLine(line);
}

void TCommandLayer::LogReplyDump(QByteArrayView reply)
{
    // The two literals must stay equal to UnitLabel() plus " - ", or dumps and text lines would
    // carry different labels.
    if (m_transcript != nullptr)
        m_transcript->WriteDump(m_edition == 3 ? QLatin1StringView("Tindrel - ") : QLatin1StringView("ZAVO - "), reply);
}

const char* TCommandLayer::EditionKey(const char* key, const char* edition3Key) const
{
    return m_edition == 3 ? edition3Key : key;
}

// The command is shown in decimal: command 7 gives " cmd = 7", a line break and the dump, which is
// empty when no reply came.
TLinkMessage TCommandLayer::FrameError(const char* key, int command, QByteArrayView reply)
{
    return TLinkMessage::error(key, QStringLiteral(" cmd = ") + QString::number(command) + QStringLiteral("\r\n") +
                                        Wire::hexDump(reply));
}

TLinkMessage TCommandLayer::NoResponseMessage() const
{
    return TLinkMessage::information(EditionKey("IDS_NORESPONSE", "IDS_TDLNORESPONSE"));
}

TLinkStatus TCommandLayer::refused() const
{
    return {LinkVerdict::Refused, {}};
}

void TCommandLayer::StepProgress()
{
    Progress().Step();
}

qint64 TCommandLayer::BytesQueued() const
{
    return m_port.Comm1().bytesAvailable();
}

QByteArray TCommandLayer::ReadAllInput()
{
    return m_port.Comm1().readAll();
}

void TCommandLayer::WriteFrame(const QByteArray& bytes)
{
    writeFrame(bytes, {});
}

// The one path by which this layer's frames reach the port. It first lets a late answer arrive,
// then sets early input aside, then writes.
void TCommandLayer::writeFrame(const QByteArray& bytes, const std::function<void()>& handedOver)
{
    if (AbortRequested())
        return; // its answer would be left for the next exchange to read
    // Set for the whole call because the delay below can serve events; a conversation started from
    // there must be refused.
    m_waiting = true;
    // Reading the mark also clears it, so the waiting is done once, before the first frame after
    // the Abort.
    if (std::exchange(m_answerMayFollow, false)) {
        // What arrived before the frame goes out is dropped; a late answer arrives within its reply time.
        const qint64 left = m_replyTimeoutMs - m_sinceFrame.elapsed();
        // With a reply time-out of 1000 ms and a frame sent 300 ms ago, 700 ms are waited. Once
        // the reply time has passed, nothing is.
        if (left > 0)
            (void)Waiting::delay(static_cast<int>(left), Progress().AbortFlag());
        // A new Abort during the delay drops this frame. AbortRequested() sets the mark again, so
        // the following frame waits out what is still left.
        if (AbortRequested()) {
            m_waiting = false;
            return;
        }
    }
    setAsideEarlyInput();
    m_port.WriteFrame(bytes, Progress().AbortFlag(), TCOMPort::WriteTimeoutMs, handedOver);
    // Restarted after the write, so the reply time counts from the end of sending.
    m_sinceFrame.start();
    m_waiting = false;
}

void TCommandLayer::setAsideEarlyInput()
{
    // The port drops it as the frame goes out; a transcript keeps it, so that a late answer is seen for what it
    // is. Without one (a download's thousands of blocks) nothing is read here.
    SerialPort& port = m_port.Comm1();
    if (m_transcript == nullptr || !port.isOpen())
        return;
    (void)port.fetchPending();
    const QByteArray early = port.readAll();
    if (!early.isEmpty())
        LogReply(QStringLiteral("Not an answer to the next frame (came before it): ") + Wire::hexDump(early));
}

// Called in the middle of a wait, when the slow limit is reached, and again at its end. A short
// wait without an answer changes nothing, since it proves neither slowness nor promptness.
void TCommandLayer::noteWait(qint64 waitedMs, bool answered)
{
    const bool slow = waitedMs >= m_timings.SlowAnswerMs;
    if (!slow && (!answered || Progress().CountText().isEmpty()))
        return; // a prompt answer with nothing shown: every block of a download comes this way
    const QString text = Translations::tr("IDS_WAITINGFORLOGGER");
    // Comparing with the own text makes sure that a prompt answer clears only this notice and not
    // another text shown in the same place.
    const bool shown = Progress().CountText() == text;
    if (slow && !shown)
        Progress().SetCountText(text);
    else if (!slow && shown)
        Progress().SetCountText(QString());
}

void TCommandLayer::SendFrame(const QByteArray& frame, bool logged)
{
    if (!logged || m_transcript == nullptr) {
        writeFrame(frame, {});
        return;
    }
    // Holds frame by reference, so it must have run before SendFrame() returns.
    const auto log = [this, &frame] { m_transcript->WriteDump(QLatin1StringView("PC - "), frame); };
    // Where events would be served before the port has the frame, the line goes first, as it always did.
    if (AbortRequested() || m_answerMayFollow) {
        log();
        writeFrame(frame, {});
        return;
    }
    writeFrame(frame, log);
}

struct TCommandLayer::AnswerWait {
    AnswerWait(TCommandLayer& layer, SerialPort& port) : Layer(layer), Port(port) { Waited.start(); }
    /// Marks the logger slow, once, when the wait has lasted as long as a prompt logger never takes.
    void LookForSlowness()
    {
        const int slowMs = Layer.Timings().SlowAnswerMs;
        if (!Slow && Waited.elapsed() >= slowMs) {
            Slow = true;
            // Passes the limit itself, which noteWait() already counts as slow, so the notice
            // appears while the wait is still running.
            Layer.noteWait(slowMs, false);
        }
    }
    TCommandLayer& Layer;
    SerialPort& Port;
    QElapsedTimer Waited;
    bool Slow = false;
};

// Waits until count bytes are held, the port closes, the time runs out or an Abort comes, and then
// decides from the bytes alone whether there is a reply.
QByteArray TCommandLayer::ReadReply(int count)
{
    // Returns before ReplyTimedOut is touched, so the flag keeps its value from the last real
    // wait.
    if (count <= 0)
        return {};
    m_comms.ReplyTimedOut = false;
    SerialPort& port = m_port.Comm1();
    // After each round of events the port is asked for what it holds, so that a reply is taken as soon as it is
    // there; not before the first round, as right after a frame went out its answer cannot be there yet.
    struct {
        AnswerWait answer;
        int count;
        bool looked = false;
    } wait{{*this, port}, count};
    // One reference held: the condition is kept without an allocation of its own.
    const auto arrived = [&wait] {
        SerialPort& port = wait.answer.Port;
        if (!port.isOpen() || port.bytesAvailable() >= wait.count)
            return true;
        if (std::exchange(wait.looked, true))
            (void)port.fetchPending();
        if (port.bytesAvailable() >= wait.count)
            return true;
        wait.answer.LookForSlowness();
        return false;
    };
    m_waiting = true;
    const Waiting::WaitResult result = Waiting::waitForAnswer(arrived, m_replyTimeoutMs, Progress().AbortFlag());
    m_waiting = false;
    noteAbort();
    // The wait also ends as Done when the port closes, so the count is checked again: 2 bytes of
    // an expected 4 are no reply.
    const bool answered = result == Waiting::WaitResult::Done && port.bytesAvailable() >= count;
    noteWait(wait.answer.Waited.elapsed(), answered);
    if (!answered) {
        // Set for an Abort and a closed port too, not just for time running out.
        m_comms.ReplyTimedOut = true;
        return {};
    }
    // Bytes beyond count stay in the buffer for the next read.
    return port.read(count);
}

QByteArray TCommandLayer::ReadAnswer(int limitMs)
{
    m_comms.ReplyTimedOut = false;
    SerialPort& port = m_port.Comm1();
    struct {
        AnswerWait answer;
        QElapsedTimer quiet{}; ///< since the last byte came
        qint64 held = 0;
        int quietMs = 0; ///< the quiet that ends the answer
    } wait{{*this, port}, {}, 0, m_timings.AnswerQuietMs};
    const auto whole = [&wait] {
        if (!wait.answer.Port.isOpen())
            return true;
        const qint64 held = wait.answer.Port.fetchPending();
        // Any change in the number of bytes restarts the quiet time. With a quiet time of 50 ms
        // and bytes arriving at 0 and 30 ms, the answer ends at about 80 ms.
        if (held != wait.held) {
            wait.held = held;
            wait.quiet.start();
            return false;
        }
        // Once something has arrived the logger is no longer silent, so slowness is looked for
        // only while nothing is held.
        if (held > 0)
            return wait.quiet.elapsed() >= wait.quietMs;
        wait.answer.LookForSlowness();
        return false;
    };
    m_waiting = true;
    (void)Waiting::waitForAnswer(whole, std::max(limitMs, 0), Progress().AbortFlag());
    m_waiting = false;
    noteAbort();
    const QByteArray answer = port.readAll();
    // The quiet moment is the answer's own end, not the logger's slowness.
    const qint64 waited = wait.answer.Waited.elapsed();
    // An answer complete after 600 ms, 100 of them quiet, counts as a wait of 500 ms.
    noteWait(answer.isEmpty() ? waited : waited - m_timings.AnswerQuietMs, !answer.isEmpty());
    m_comms.ReplyTimedOut = answer.isEmpty();
    return answer;
}

// Keeps three separate sums: the time asked for, the time that really passed and the processor
// time used. After an Abort the first still grows by the full amount, the second only by what was
// spent.
void TCommandLayer::Delay(int ms)
{
    m_comms.ReplyTimedOut = false;
    m_waiting = true;
    QElapsedTimer spent;
    spent.start();
    const qint64 cpu = threadCpuNs();
    Waiting::delay(ms, Progress().AbortFlag());
    m_prescribedDelayMs += std::max(ms, 0);
    m_delayedCpuNs += threadCpuNs() - cpu;
    m_delayedNs += spent.nsecsElapsed();
    m_waiting = false;
    noteAbort();
    // Comms sees the flag false while the delay runs and true once it is over, even if an Abort
    // cut it short.
    m_comms.ReplyTimedOut = true;
}

bool TCommandLayer::DrainInput(int limitMs)
{
    SerialPort& port = m_port.Comm1();
    // Done once the output has left and a whole round of events brought no input.
    bool quietRound = false;
    m_waiting = true;
    const Waiting::WaitResult result = Waiting::waitUntil(
        [&] {
            if (!port.isOpen())
                return true;
            // Looked at before the purge, which would otherwise wipe out the evidence that bytes
            // had arrived.
            const bool active = port.bytesToWrite() != 0 || port.bytesAvailable() != 0;
            port.purge(QSerialPort::Input);
            (void)port.readAll();
            if (active) {
                quietRound = false;
                return false;
            }
            // The first quiet look only sets the flag; the second in a row ends the drain.
            // Activity in between resets it and the count starts afresh.
            if (quietRound)
                return true;
            quietRound = true;
            return false;
        },
        limitMs, Progress().AbortFlag());
    m_waiting = false;
    // A closed port ends the wait as Done as well, so it has to be told apart here.
    return result == Waiting::WaitResult::Done && port.isOpen();
}

void TCommandLayer::PurgeInput()
{
    SerialPort& port = m_port.Comm1();
    (void)port.purge(QSerialPort::Input);
    (void)port.readAll();
}

// Uses up the caller's budget, one unit and one progress step for each wait. An empty reply with
// timedOut false means that no wait took place, because the budget was spent or an Abort was
// pending.
QByteArray TCommandLayer::awaitReply(int& budget, int replyLength, bool& timedOut)
{
    QByteArray reply;
    timedOut = false;
    while (reply.isEmpty() && budget > 0 && !AbortRequested()) {
        reply = ReadReply(replyLength);
        timedOut = reply.isEmpty();
        --budget;
        StepProgress();
    }
    return reply;
}

TCommandResult TCommandLayer::SendCommand(quint8 command, quint8 length, QByteArrayView data, int waits,
                                          int replyLength)
{
    const Conversation conversation(*this);
    if (conversation.Refused())
        return {{}, refused()};
    TCommandResult result;
    // Shared by the attempts: with 5 waits, a bad reply that took 2 of them leaves 3 for the
    // frames sent after it.
    int budget = waits;
    for (int attempt = 1; attempt <= FrameAttempts && !AbortRequested(); ++attempt) {
        const bool last = attempt == FrameAttempts;
        const QByteArray frame = BuildCommandFrame(command, length, data, m_polynomial);
        SendFrame(frame);
        bool timedOut = false;
        const QByteArray reply = awaitReply(budget, replyLength, timedOut);
        // An Abort wins even over a reply that has just arrived.
        if (AbortRequested())
            break;
        if (reply.isEmpty()) {
            // awaitReply() gives up on silence only when the budget is spent, so sending the frame
            // again would leave no wait for its answer. Only bad replies lead to another attempt.
            if (timedOut) {
                LogReply(QStringLiteral("No response"));
                result.Status.fail(LinkVerdict::NoResponse, NoResponseMessage());
                return result;
            }
            // Reached when earlier bad replies used up the waits: the frame went out, but nothing
            // was read.
            LogReply(QStringLiteral("Invalid Response "));
            result.Status.Verdict = LinkVerdict::Incorrect;
            continue;
        }
        const TReplyOutcome outcome = CommandReplies::commandReply(reply, replyLength, m_polynomial);
        if (outcome.Verdict == ReplyVerdict::ChecksumError) {
            LogReply(QStringLiteral("Checksum Error ") + Wire::hexDump(reply));
            result.Status.Verdict = LinkVerdict::ChecksumError;
            if (last)
                result.Status.Messages << FrameError("IDS_CHECKSUM_ERROR", command, reply);
            continue;
        }
        if (outcome.Verdict == ReplyVerdict::Good) {
            LogReplyDump(reply);
            // Returns a fresh status, so the verdicts of earlier failed attempts do not survive a
            // good reply.
            return {outcome.Data, {}};
        }
        LogReply(QStringLiteral("Incorrect Response ") + Wire::hexDump(reply));
        result.Status.Verdict = LinkVerdict::Incorrect;
        if (last)
            result.Status.Messages << FrameError("IDS_ERROR", command, reply);
    }
    // Replaces the verdict and messages collected so far: the user ended the exchange and is told
    // of no error.
    if (AbortRequested())
        return {{}, {LinkVerdict::Aborted, {}}};
    return result;
}

TCommandResult TCommandLayer::SendRequest(quint8 command, quint8 length, QByteArrayView data, bool showErrors,
                                          bool withStart, int waits, int replyLength)
{
    const Conversation conversation(*this);
    if (conversation.Refused())
        return {{}, refused()};
    TCommandResult result;
    // The verdict is recorded each time, while the message needs both tell and showErrors. Callers
    // pass last as tell, so a fault that a retry may cure stays unmentioned.
    const auto failure = [&](LinkVerdict verdict, bool tell, const TLinkMessage& message) {
        result.Status.Verdict = verdict;
        if (tell && showErrors)
            result.Status.Messages << message;
    };
    int budget = waits;
    for (int attempt = 1; attempt <= FrameAttempts && !AbortRequested(); ++attempt) {
        const bool last = attempt == FrameAttempts;
        const QByteArray frame = withStart ? BuildCommandFrame(command, length, data, m_polynomial)
                                           : BuildRequestFrame(command, length, data, m_polynomial);
        SendFrame(frame);
        if (replyLength == 0) {
            // The waits that will not happen are still stepped through, so the progress bar moves
            // as far as with a reply: 3 waits give 3 steps.
            for (; budget > 0; --budget)
                StepProgress();
            return {};
        }
        bool timedOut = false;
        const QByteArray reply = awaitReply(budget, replyLength, timedOut);
        if (AbortRequested())
            break;
        if (reply.isEmpty()) {
            if (timedOut) {
                LogReply(QStringLiteral("No Response"));
                // Told at once rather than on the last attempt, because the exchange ends here.
                failure(LinkVerdict::NoResponse, true, NoResponseMessage());
                return result;
            }
            LogReply(QStringLiteral("Incorrect Response"));
            failure(LinkVerdict::Incorrect, last, FrameError("IDS_RESPONSE_LENGTH_ERR", command, reply));
            continue;
        }
        const TReplyOutcome outcome = CommandReplies::requestReply(reply, m_polynomial);
        if (outcome.Verdict == ReplyVerdict::ChecksumError) {
            LogReply(QStringLiteral("Checksum Error") + Wire::hexDump(reply));
            failure(LinkVerdict::ChecksumError, last, FrameError("IDS_CHECKSUM_ERROR", command, reply));
            continue;
        }
        if (outcome.Verdict == ReplyVerdict::Incorrect) {
            LogReply(QStringLiteral("Incorrect response") + Wire::hexDump(reply));
            failure(LinkVerdict::Incorrect, last,
                    FrameError(EditionKey("IDS_INCORRECT_RESPONSE", "IDS_TDLINCORRECT_RESPONSE"), command, reply));
            continue;
        }
        LogReplyDump(reply);
        return {outcome.Data, {}};
    }
    if (AbortRequested())
        return {{}, {LinkVerdict::Aborted, {}}};
    return result;
}

namespace
{
// The switch has no default, so a compiler that checks enumerations can point out a new AckResult
// not handled here. None, where no answer was judged, becomes NoResponse.
LinkVerdict verdictOf(AckResult ack)
{
    switch (ack) {
    case AckResult::Accepted: return LinkVerdict::Done;
    case AckResult::Locked: return LinkVerdict::Locked;
    case AckResult::Invalid: return LinkVerdict::Incorrect;
    case AckResult::ChecksumError: return LinkVerdict::ChecksumError;
    case AckResult::None: break;
    }
    return LinkVerdict::NoResponse;
}
} // namespace

std::optional<TLinkMessage> TCommandLayer::ackMessage(AckResult ack, QByteArrayView reply, bool showLocked) const
{
    // Latin-1 maps each byte to one character, so the reply is shown as raw text and not as a
    // dump.
    const QString asReceived = QStringLiteral("\r\n") + QString::fromLatin1(reply);
    switch (ack) {
    case AckResult::ChecksumError:
        return TLinkMessage::error("IDS_CHECKSUM_ERROR", QStringLiteral(" Download ") + asReceived);
    case AckResult::Locked:
        // A caller that passes showLocked as false still gets the Locked verdict and can handle it
        // without a message.
        if (showLocked)
            return TLinkMessage::error("IDS_LOCKED", QStringLiteral(" Download"));
        return std::nullopt;
    case AckResult::Invalid:
        return TLinkMessage::error(EditionKey("IDS_INCORRECT_RESPONSE", "IDS_TDLINCORRECT_RESPONSE"),
                                   QStringLiteral(" Download ") + asReceived);
    case AckResult::Accepted:
    case AckResult::None:
        break;
    }
    return std::nullopt;
}

// Only reads: the frame must already have been written by the caller. Unlike SendCommand(), a
// failed check leads to another read and not to another frame.
TLinkResult<AckResult> TCommandLayer::WaitAck(int replyLength, bool showLocked)
{
    const Conversation conversation(*this);
    if (conversation.Refused())
        return {AckResult::None, refused()};
    AckResult answer = AckResult::None;
    QByteArray answerBytes;
    for (int attempt = 1; attempt <= FrameAttempts && !AbortRequested(); ++attempt) {
        // Renewed for each attempt, so 3 attempts of 3 waits make at most 9 reply time-outs.
        int budget = WaitsPerAckAttempt;
        bool timedOut = false;
        const QByteArray reply = awaitReply(budget, replyLength, timedOut);
        // Silence for a whole budget ends the loop. If an earlier attempt brought a bad answer, it
        // is still held in answer and answerBytes.
        if (reply.isEmpty() || AbortRequested())
            break;
        answer = CommandReplies::ack(reply, m_polynomial);
        answerBytes = reply;
        // Only Accepted returns; the other cases leave the switch, and the loop reads again while
        // attempts remain.
        switch (answer) {
        case AckResult::ChecksumError: LogReply(QStringLiteral("Checksum Error") + Wire::hexDump(reply)); break;
        case AckResult::Accepted: LogReplyDump(reply); return {AckResult::Accepted, {}};
        case AckResult::Locked: LogReply(QStringLiteral("Locked") + Wire::hexDump(reply)); break;
        case AckResult::Invalid: LogReply(QStringLiteral("Invalid Response") + Wire::hexDump(reply)); break;
        case AckResult::None: break;
        }
    }
    if (AbortRequested())
        return {AckResult::None, {LinkVerdict::Aborted, {}}};
    // Silence after a refused or bad answer: that answer decides, as it would have on the last attempt.
    TLinkResult<AckResult> result{answer, {verdictOf(answer), {}}};
    // When no answer came at all, ackMessage() gives nothing and the caller gets the NoResponse
    // verdict alone.
    if (const std::optional<TLinkMessage> message = ackMessage(answer, answerBytes, showLocked))
        result.Status.Messages << *message;
    return result;
}
