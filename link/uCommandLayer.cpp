#include "uCommandLayer.h"

#include "uCOMPort.h"
#include "uLinkConstants.h"
#include "uWireBytes.h"

#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QCoreApplication>
#include <QTextStream>

namespace
{
constexpr quint8 Start = 0x07;
constexpr int Attempts = 3;

QByteArray withCrc(QByteArray frame, int polynomial)
{
    Wire::appendBe16(frame, TMathsFunctions::CRC16(frame, frame.size(), polynomial));
    return frame;
}

} // namespace

// ---- transcripts --------------------------------------------------------------------------------------------

TFileTranscript::TFileTranscript(const QString& path) : m_file(path)
{
    (void)m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void TFileTranscript::WriteLine(const QString& line)
{
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8() + '\n');
    m_file.flush();
}

// ---- conversation guard -------------------------------------------------------------------------------------

TCommandLayer::Conversation::Conversation(TCommandLayer& layer) : m_layer(layer)
{
    m_refused = layer.m_waiting;
    m_wasBusy = layer.m_comms.Busy;
    if (m_refused)
        return;
    // An Abort left over from an earlier conversation would make this one fail without a word.
    if (!m_wasBusy)
        layer.ClearAbort();
    layer.m_comms.SetBusy(true);
}

TCommandLayer::Conversation::~Conversation()
{
    if (!m_refused)
        m_layer.m_comms.SetBusy(m_wasBusy);
}

// ---- layer --------------------------------------------------------------------------------------------------

TCommandLayer::TCommandLayer(TCOMPort& port, TComms& comms, QObject* parent)
    : QObject(parent), m_port(port), m_comms(comms), m_replyTimeoutMs(LinkConstants::DefaultReplyTimeoutMs)
{
}

QByteArray TCommandLayer::BuildCommandFrame(quint8 command, quint8 length, QByteArrayView data, int polynomial)
{
    QByteArray frame;
    Wire::appendU8(frame, Start);
    Wire::appendU8(frame, length);
    Wire::appendU8(frame, command);
    frame.append(data);
    return withCrc(frame, polynomial);
}

QByteArray TCommandLayer::BuildRequestFrame(quint8 command, quint8 length, QByteArrayView data, int polynomial)
{
    QByteArray frame;
    Wire::appendU8(frame, command);
    Wire::appendU8(frame, length);
    frame.append(data);
    return withCrc(frame, polynomial);
}

QByteArray TCommandLayer::BuildPassThroughFrame(quint8 start, QByteArrayView text, int polynomial)
{
    if (text.size() > 255)
        return {}; // the length byte could not say how long it is
    QByteArray frame;
    Wire::appendU8(frame, start);
    Wire::appendU8(frame, static_cast<std::uint32_t>(text.size()));
    frame.append(text);
    return withCrc(frame, polynomial);
}

bool TCommandLayer::CrcGood(QByteArrayView bytes) const
{
    return CommandReplies::crcGood(bytes, m_polynomial);
}

bool TCommandLayer::AbortRequested() const
{
    return Progress().AbortRequested();
}

void TCommandLayer::ClearAbort()
{
    Progress().ClearAbort();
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
    Log(UnitLabel() + QStringLiteral(" - ") + text);
}

QString TCommandLayer::EditionText(const char* key, const char* edition3Key) const
{
    return Translations::tr(m_edition == 3 ? edition3Key : key);
}

void TCommandLayer::ErrorBox(const char* key, int command, QByteArrayView reply)
{
    ErrorText(Translations::tr(key) + QStringLiteral(" cmd = ") + QString::number(command) + QStringLiteral("\r\n") +
              Wire::hexDump(reply));
}

void TCommandLayer::InfoBox(const QString& text)
{
    dialogs().message(nullptr, MessageKind::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

void TCommandLayer::ErrorText(const QString& text)
{
    dialogs().message(nullptr, MessageKind::Error, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

void TCommandLayer::StepProgress()
{
    Progress().SetPosition(Progress().Position() + 1);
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
    m_waiting = true;
    m_port.WriteFrame(bytes, Progress().AbortFlag());
    m_waiting = false;
}

QByteArray TCommandLayer::ReadReply(int count)
{
    if (count <= 0)
        return {};
    m_comms.ReplyTimedOut = false;
    SerialPort& port = m_port.Comm1();
    m_waiting = true;
    const Waiting::WaitResult result = Waiting::waitUntil(
        [&] { return !port.isOpen() || port.bytesAvailable() >= count; }, m_replyTimeoutMs, Progress().AbortFlag());
    m_waiting = false;
    if (result != Waiting::WaitResult::Done || port.bytesAvailable() < count) {
        m_comms.ReplyTimedOut = true;
        return {};
    }
    return port.read(count);
}

void TCommandLayer::Delay(int ms)
{
    m_comms.ReplyTimedOut = false;
    m_waiting = true;
    Waiting::delay(ms, Progress().AbortFlag());
    m_waiting = false;
    m_comms.ReplyTimedOut = true;
}

bool TCommandLayer::DrainInput(int limitMs)
{
    SerialPort& port = m_port.Comm1();
    m_waiting = true;
    const Waiting::WaitResult result = Waiting::waitUntil(
        [&] {
            if (!port.isOpen())
                return true;
            port.purge(QSerialPort::Input);
            (void)port.readAll();
            if (port.bytesToWrite() != 0)
                return false;
            QCoreApplication::processEvents();
            return port.bytesAvailable() == 0;
        },
        limitMs, Progress().AbortFlag());
    m_waiting = false;
    return result == Waiting::WaitResult::Done && port.isOpen();
}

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

QByteArray TCommandLayer::SendCommand(quint8 command, quint8 length, QByteArrayView data, int waits, int replyLength)
{
    const Conversation conversation(*this);
    if (conversation.Refused())
        return {};
    int budget = waits;
    for (int attempt = 1; attempt <= Attempts && !AbortRequested(); ++attempt) {
        const bool last = attempt == Attempts;
        const QByteArray frame = BuildCommandFrame(command, length, data, m_polynomial);
        Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
        WriteFrame(frame);
        QCoreApplication::processEvents();
        bool timedOut = false;
        const QByteArray reply = awaitReply(budget, replyLength, timedOut);
        if (AbortRequested())
            return {};
        if (reply.isEmpty()) {
            if (timedOut) {
                InfoBox(EditionText("IDS_NORESPONSE", "IDS_TDLNORESPONSE"));
                LogReply(QStringLiteral("No response"));
                return {};
            }
            LogReply(QStringLiteral("Invalid Response "));
            continue;
        }
        const TReplyOutcome outcome = CommandReplies::commandReply(reply, replyLength, m_polynomial);
        if (outcome.Verdict == ReplyVerdict::ChecksumError) {
            LogReply(QStringLiteral("Checksum Error ") + Wire::hexDump(reply));
            if (last)
                ErrorBox("IDS_CHECKSUM_ERROR", command, reply);
            continue;
        }
        if (outcome.Verdict == ReplyVerdict::Good) {
            LogReply(Wire::hexDump(reply));
            return outcome.Data;
        }
        LogReply(QStringLiteral("Incorrect Response ") + Wire::hexDump(reply));
        if (last)
            ErrorBox("IDS_ERROR", command, reply);
    }
    return {};
}

QByteArray TCommandLayer::SendRequest(quint8 command, quint8 length, QByteArrayView data, bool showErrors,
                                      bool withStart, int waits, int replyLength)
{
    const Conversation conversation(*this);
    if (conversation.Refused())
        return {};
    int budget = waits;
    for (int attempt = 1; attempt <= Attempts && !AbortRequested(); ++attempt) {
        const bool last = attempt == Attempts;
        const QByteArray frame = withStart ? BuildCommandFrame(command, length, data, m_polynomial)
                                           : BuildRequestFrame(command, length, data, m_polynomial);
        Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
        WriteFrame(frame);
        QCoreApplication::processEvents();
        if (replyLength == 0) {
            for (; budget > 0; --budget)
                StepProgress();
            return {};
        }
        bool timedOut = false;
        const QByteArray reply = awaitReply(budget, replyLength, timedOut);
        if (AbortRequested())
            return {};
        if (reply.isEmpty()) {
            if (timedOut) {
                if (showErrors)
                    InfoBox(EditionText("IDS_NORESPONSE", "IDS_TDLNORESPONSE"));
                LogReply(QStringLiteral("No Response"));
                return {};
            }
            LogReply(QStringLiteral("Incorrect Response"));
            if (last && showErrors)
                ErrorBox("IDS_RESPONSE_LENGTH_ERR", command, reply);
            continue;
        }
        const TReplyOutcome outcome = CommandReplies::requestReply(reply, m_polynomial);
        if (outcome.Verdict == ReplyVerdict::ChecksumError) {
            LogReply(QStringLiteral("Checksum Error") + Wire::hexDump(reply));
            if (last && showErrors)
                ErrorBox("IDS_CHECKSUM_ERROR", command, reply);
            continue;
        }
        if (outcome.Verdict == ReplyVerdict::Incorrect) {
            LogReply(QStringLiteral("Incorrect response") + Wire::hexDump(reply));
            if (last && showErrors)
                ErrorBox(m_edition == 3 ? "IDS_TDLINCORRECT_RESPONSE" : "IDS_INCORRECT_RESPONSE", command, reply);
            continue;
        }
        LogReply(Wire::hexDump(reply));
        return outcome.Data;
    }
    return {};
}

AckResult TCommandLayer::WaitAck(int replyLength, bool showLocked)
{
    const Conversation conversation(*this);
    if (conversation.Refused())
        return AckResult::None;
    int budget = Attempts;
    bool timedOut = false;
    const QByteArray reply = awaitReply(budget, replyLength, timedOut);
    if (reply.isEmpty() || AbortRequested())
        return AckResult::None;
    const QString bytes = QStringLiteral("\r\n") + QString::fromLatin1(reply);
    const AckResult result = CommandReplies::ack(reply, m_polynomial);
    switch (result) {
    case AckResult::ChecksumError:
        LogReply(QStringLiteral("Checksum Error") + Wire::hexDump(reply));
        ErrorText(Translations::tr("IDS_CHECKSUM_ERROR") + QStringLiteral(" Download ") + bytes);
        break;
    case AckResult::Accepted:
        LogReply(Wire::hexDump(reply));
        break;
    case AckResult::Locked:
        if (showLocked)
            ErrorText(Translations::tr("IDS_LOCKED") + QStringLiteral(" Download"));
        LogReply(QStringLiteral("Locked") + Wire::hexDump(reply));
        break;
    case AckResult::Invalid:
        ErrorText(EditionText("IDS_INCORRECT_RESPONSE", "IDS_TDLINCORRECT_RESPONSE") + QStringLiteral(" Download ") +
                  bytes);
        LogReply(QStringLiteral("Invalid Response") + Wire::hexDump(reply));
        break;
    case AckResult::None:
        break;
    }
    return result;
}
