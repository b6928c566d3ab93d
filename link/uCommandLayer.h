#pragma once
// The command frame layer of the logger link: framed commands with their CRC, waits for replies of a known
// length while the event loop runs, checks of the reply, retries and the protocol transcript. Every wait goes
// through the platform's waiting service. Failures come back as a verdict with the messages for the user
// (uLinkVerdict.h); the window that asked shows them. One conversation at a time: a request made while
// another one waits is refused.
//
// A frame takes only the answer to itself: whatever arrived before it went out (the late answer to an earlier
// one) goes into the transcript and is dropped, never read as its reply. A logger that keeps the program waiting
// is shown as slow on the progress strip ("Waiting for the logger") until it answers promptly again.
//
// Frame with start byte: 07, length (the whole frame), command, data, CRC-16 high byte first.
// Frame without start byte: command, length, data, CRC. Pass-through frame: start (06 or 08), text length,
// text, CRC. Replies: FF, status (01 accepted, 00 locked), [data], CRC.
#include "uCommandReplies.h"
#include "uComms.h"
#include "uLinkTimings.h"
#include "uLinkVerdict.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <functional>
#include <optional>

class TCOMPort;

/// Where the transcript lines of a conversation go.
class TTranscript
{
public:
    virtual ~TTranscript() = default;
    virtual void WriteLine(const QString& line) = 0;
    /// Writes head and then the bytes as "$FF $01 " (Wire::hexDump) as one line.
    virtual void WriteDump(QLatin1StringView head, QByteArrayView bytes);
    /// Puts what was written so far where a reader finds it.
    virtual void Flush() {}
};

/// A transcript in a text file. Lines are buffered (a write to the file per line would cost more than the
/// exchange it records) and reach the file on Flush() and when the transcript ends.
class TFileTranscript : public TTranscript
{
public:
    /// Opens (empties) the file; check IsOpen().
    explicit TFileTranscript(const QString& path);
    ~TFileTranscript() override;
    TFileTranscript(const TFileTranscript&) = delete;
    TFileTranscript& operator=(const TFileTranscript&) = delete;
    [[nodiscard]] bool IsOpen() const { return m_file.isOpen(); }
    void WriteLine(const QString& line) override;
    /// Formats the line straight into the file's bytes: one is written for every frame and every answer.
    void WriteDump(QLatin1StringView head, QByteArrayView bytes) override;
    void Flush() override;

private:
    void writePending();
    void lineWritten();

    static constexpr qsizetype PendingLimit = 16384;
    QFile m_file;
    QStringEncoder m_utf8{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    // Lines not yet handed to the file: encoded straight into one buffer that keeps its room, so a line costs no
    // allocation and no pass through the file's own buffering.
    QByteArray m_pending;
};

/// A transcript kept in memory.
class TMemoryTranscript : public TTranscript
{
public:
    void WriteLine(const QString& line) override { Lines << line; }
    QStringList Lines;
};

class TCommandLayer : public QObject
{
    Q_OBJECT
public:
    TCommandLayer(TCOMPort& port, TComms& comms, QObject* parent = nullptr);

    // ---- settings ----
    void SetReplyTimeout(int ms) { m_replyTimeoutMs = ms; }
    [[nodiscard]] int ReplyTimeout() const { return m_replyTimeoutMs; }
    /// The pauses of the conversation (uLinkTimings.h); the defaults suit a real logger.
    void SetTimings(const TLinkTimings& timings) { m_timings = timings; }
    [[nodiscard]] const TLinkTimings& Timings() const { return m_timings; }
    /// The edition: 3 uses its own unit label and message texts.
    void SetEdition(int edition) { m_edition = edition; }
    [[nodiscard]] int Edition() const { return m_edition; }
    /// The protocol's CRC polynomial.
    void SetPolynomial(int polynomial) { m_polynomial = polynomial; }
    [[nodiscard]] int Polynomial() const { return m_polynomial; }
    /// The transcript of the current conversation; nullptr writes none.
    void SetTranscript(TTranscript* transcript) { m_transcript = transcript; }
    [[nodiscard]] TTranscript* Transcript() const { return m_transcript; }

    // ---- frames ----
    [[nodiscard]] static QByteArray BuildCommandFrame(quint8 command, quint8 length, QByteArrayView data, int polynomial);
    [[nodiscard]] static QByteArray BuildRequestFrame(quint8 command, quint8 length, QByteArrayView data, int polynomial);
    /// Start byte, text length, text, CRC; nothing for a text longer than 255 bytes.
    [[nodiscard]] static QByteArray BuildPassThroughFrame(quint8 start, QByteArrayView text, int polynomial);
    /// True when the last two bytes are the CRC of the bytes before them.
    [[nodiscard]] bool CrcGood(QByteArrayView bytes) const;

    // ---- operations ----
    /// Sends a frame with start byte and waits for its reply; up to three attempts sharing one budget of
    /// waits. Value: the reply's data, the single byte 01 for an accepted acknowledgement, or empty.
    TCommandResult SendCommand(quint8 command, quint8 length, QByteArrayView data, int waits, int replyLength);
    /// As SendCommand with or without start byte; Value is the reply from its second byte to its third-last
    /// (status and data), or empty. Reply length 0: nothing is awaited. Without showErrors the failure
    /// carries no message.
    TCommandResult SendRequest(quint8 command, quint8 length, QByteArrayView data, bool showErrors,
                               bool withStart, int waits, int replyLength);
    /// Reads the answer to a frame already written: up to three attempts of up to three waits, nothing
    /// sent. A locked, bad or invalid answer is read again until the last attempt; when the logger stays
    /// silent after such an answer (it answers a frame once), that answer decides.
    TLinkResult<AckResult> WaitAck(int replyLength, bool showLocked);
    /// Exactly count bytes, or empty after the reply time-out (the bytes then stay queued).
    QByteArray ReadReply(int count);
    /// The answer to a frame just written that has no length of its own (a GPS receiver's text passed through
    /// the logger): waits until bytes have come and the line has then been quiet for a moment, or until limitMs
    /// has passed. Returns every byte that came; empty when none did.
    QByteArray ReadAnswer(int limitMs);
    /// Lets the event loop run for ms milliseconds (ends early on Abort).
    void Delay(int ms);
    /// Nanoseconds spent in Delay() so far: the pauses the protocol prescribes, which speed figures leave out.
    [[nodiscard]] qint64 DelayedNs() const { return m_delayedNs; }
    /// Processor time of the calling thread spent in Delay() so far, in nanoseconds (the event rounds of the
    /// pauses), which the speed figures leave out likewise.
    [[nodiscard]] qint64 DelayedCpuNs() const { return m_delayedCpuNs; }
    /// Milliseconds asked of Delay() so far: the pauses as the protocol prescribes them.
    [[nodiscard]] qint64 PrescribedDelayMs() const { return m_prescribedDelayMs; }
    /// Discards input until the output has left and nothing more arrives; gives up after limitMs (a logger
    /// that keeps sending would otherwise hold it for ever). False when it gave up or the port failed.
    bool DrainInput(int limitMs = 2000);
    /// Throws away the input that has arrived so far, in the port and in its buffer, without waiting.
    void PurgeInput();
    /// Writes bytes through the port's one write path; nothing while an Abort is pending. After an exchange that
    /// an Abort ended, first waits out the rest of that frame's reply time and drops what came meanwhile.
    void WriteFrame(const QByteArray& bytes);
    /// WriteFrame(), with the frame's transcript line ("PC - " and its bytes) when logged: made once the port has
    /// the frame, while the logger reads it, in the same place among the transcript's lines.
    void SendFrame(const QByteArray& frame, bool logged = true);
    /// Every byte waiting in the input now.
    QByteArray ReadAllInput();
    [[nodiscard]] qint64 BytesQueued() const;

    /// Abort: set by the progress toolbar's Abort item; ends every loop of the layer.
    [[nodiscard]] bool AbortRequested() const;
    void ClearAbort();

    /// "ZAVO", or "Tindrel" in edition 3.
    [[nodiscard]] QString UnitLabel() const;
    /// Writes a transcript line when a transcript is set.
    void Log(const QString& line);
    /// "<unit label> - " + text.
    void LogReply(const QString& text);
    /// "<unit label> - " and the bytes as Wire::hexDump shows them.
    void LogReplyDump(QByteArrayView reply);
    /// The frame layer's error message: the key, " cmd = ", the command, a line break and the reply's dump.
    [[nodiscard]] static TLinkMessage FrameError(const char* key, int command, QByteArrayView reply);
    /// Key, or its edition-3 twin in edition 3.
    [[nodiscard]] const char* EditionKey(const char* key, const char* edition3Key) const;
    /// "No response from ZAVO" in the edition's words.
    [[nodiscard]] TLinkMessage NoResponseMessage() const;
    /// Advances the progress bar by one, within the part of the work under way (TProgress::Step).
    void StepProgress();

    /// True while a wait of this layer runs: a conversation started now would share its wait.
    [[nodiscard]] bool Waiting() const { return m_waiting; }

    /// Marks a conversation: refuses to start while another one waits, holds busy meanwhile.
    class Conversation
    {
    public:
        explicit Conversation(TCommandLayer& layer);
        ~Conversation();
        Conversation(const Conversation&) = delete;
        Conversation& operator=(const Conversation&) = delete;
        [[nodiscard]] bool Refused() const { return m_refused; }

    private:
        TCommandLayer& m_layer;
        bool m_refused = false;
        bool m_wasBusy = false;
    };

    [[nodiscard]] TComms& Comms() { return m_comms; }
    [[nodiscard]] TCOMPort& Port() { return m_port; }

private:
    void writeFrame(const QByteArray& bytes, const std::function<void()>& handedOver);
    /// Takes what arrived before a frame goes out into the transcript: it is no answer to that frame.
    void setAsideEarlyInput();
    /// Marks the logger as slow on the progress strip once a wait has lasted waitedMs, or clears the mark when
    /// an answer came within the time a prompt logger takes.
    void noteWait(qint64 waitedMs, bool answered);
    /// What a wait for an answer keeps between its rounds (uCommandLayer.cpp).
    struct AnswerWait;
    QByteArray awaitReply(int& budget, int replyLength, bool& timedOut);
    [[nodiscard]] TLinkStatus refused() const;
    /// The message of an acknowledgement that decided a write, if the user is told of it.
    [[nodiscard]] std::optional<TLinkMessage> ackMessage(AckResult ack, QByteArrayView reply, bool showLocked) const;
    /// Remembers an Abort that may have left the last frame's answer on its way.
    void noteAbort() const;

    TCOMPort& m_port;
    TComms& m_comms;
    TTranscript* m_transcript = nullptr;
    int m_replyTimeoutMs;
    TLinkTimings m_timings;
    int m_edition = 0;
    int m_polynomial = 0x1021;
    bool m_waiting = false;
    qint64 m_delayedNs = 0;
    // The logger may still answer a frame whose exchange an Abort ended; that answer must not be taken as the
    // reply to the next frame.
    QElapsedTimer m_sinceFrame;
    mutable bool m_answerMayFollow = false;
    qint64 m_delayedCpuNs = 0;
    qint64 m_prescribedDelayMs = 0;
};
