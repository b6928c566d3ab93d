#include "uLoggerCommands.h"

#include "uCOMPort.h"
#include "uCommandLayer.h"
#include "uLinkConstants.h"
#include "uModuleData.h"
#include "uWireBytes.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uZAVOCommands.h"
#include "platform/Translations.h"

#include <QCoreApplication>

namespace
{
constexpr int Attempts = 3;
const QString LineBreak = QStringLiteral("\r\n");

quint8 model()
{
    return GlobalVariables != nullptr ? GlobalVariables->ZAVOType.Model : 0;
}

int unitType()
{
    return GlobalVariables != nullptr ? GlobalVariables->ZAVOType.GPSRevision : 0;
}

QString asReceived(QByteArrayView reply)
{
    return LineBreak + QString::fromLatin1(reply);
}
} // namespace

QByteArray TLoggerCommands::AddressBytes(std::uint32_t value, int count)
{
    QByteArray bytes;
    Wire::appendBeN(bytes, value, std::clamp(count, 1, 4));
    return bytes;
}

std::uint16_t TLoggerCommands::UnlockKey(std::uint16_t seed)
{
    QByteArray bytes;
    Wire::appendBe16(bytes, seed);
    return TMathsFunctions::CRC16(bytes, bytes.size(), LinkConstants::UnlockKeyPolynomial);
}

QByteArray TLoggerCommands::WriteMemoryFrame(QByteArrayView address, QByteArrayView data) const
{
    QByteArray body = address.first(std::min<qsizetype>(3, address.size())).toByteArray();
    body.append(data);
    return TCommandLayer::BuildRequestFrame(ZAVOCommands.MemoryWrite, static_cast<quint8>(data.size()), body,
                                            m_layer.Polynomial());
}

QByteArray TLoggerCommands::ReadMemoryFrame(QByteArrayView address, int count) const
{
    QByteArray body = address.first(std::min<qsizetype>(3, address.size())).toByteArray();
    Wire::appendU8(body, static_cast<std::uint32_t>(count)); // 256 goes out as 00
    return TCommandLayer::BuildRequestFrame(ZAVOCommands.MemoryRead, 8, body, m_layer.Polynomial());
}

bool TLoggerCommands::WriteMemory(QByteArrayView address, QByteArrayView data)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused() || address.size() != 3 || data.size() > 255)
        return false;
    const QByteArray frame = WriteMemoryFrame(address, data);
    m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
    m_layer.WriteFrame(frame);
    const AckResult result = m_layer.WaitAck(4, false);
    if (result == AckResult::Accepted)
        return true;
    if (result != AckResult::Locked || m_layer.AbortRequested())
        return false;
    return unlockAndRetry(frame);
}

bool TLoggerCommands::unlockAndRetry(const QByteArray& frame)
{
    if (!SetSerialOutput(1))
        return false;
    const std::optional<std::uint16_t> seed = GetUnlockSeed();
    if (!seed || !Unlock(*seed))
        return false;
    m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
    m_layer.WriteFrame(frame);
    return m_layer.WaitAck(4, false) == AckResult::Accepted;
}

QByteArray TLoggerCommands::ReadMemory(QByteArrayView address, int count)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused() || address.size() != 3 || count < 1 || count > 256)
        return {};
    const QByteArray frame = ReadMemoryFrame(address, count);
    m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
    m_layer.WriteFrame(frame);
    QByteArray data;
    ReadStatus status = ReadMemoryReply(count, data);
    if (status == ReadStatus::Locked && !m_layer.AbortRequested() && SetSerialOutput(1)) {
        const std::optional<std::uint16_t> seed = GetUnlockSeed();
        if (seed && Unlock(*seed)) {
            m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
            m_layer.WriteFrame(frame);
            status = ReadMemoryReply(count, data);
        }
    }
    return status == ReadStatus::Read ? data : QByteArray();
}

ReadStatus TLoggerCommands::ReadMemoryReply(int count, QByteArray& data)
{
    data.clear();
    QByteArray reply;
    for (int wait = 0; wait < Attempts && reply.isEmpty() && !m_layer.AbortRequested(); ++wait) {
        reply = m_layer.ReadReply(count + 5);
        if (!reply.isEmpty())
            break;
        m_layer.StepProgress();
        // A locked logger answers a read with a 4-byte acknowledgement instead of the data.
        if (m_layer.BytesQueued() == 4) {
            const QByteArray ack = m_layer.ReadAllInput();
            if (CommandReplies::lockedAck(ack, m_layer.Polynomial())) {
                m_layer.LogReply(QStringLiteral("Locked") + Wire::hexDump(ack));
                return ReadStatus::Locked;
            }
        }
    }
    if (reply.isEmpty()) {
        if (!m_layer.AbortRequested())
            m_layer.InfoBox(m_layer.EditionText("IDS_NORESPONSE", "IDS_TDLNORESPONSE"));
        return ReadStatus::NoResponse;
    }
    const ReadStatus status = CommandReplies::memoryReply(reply, count, m_layer.Polynomial(), data);
    if (status == ReadStatus::ChecksumError) {
        m_layer.LogReply(QStringLiteral("Checksum Error") + Wire::hexDump(reply));
        m_layer.ErrorText(Translations::tr("IDS_CHECKSUM_ERROR") + QStringLiteral(" Upload ") + asReceived(reply));
        return ReadStatus::ChecksumError;
    }
    if (status != ReadStatus::Read) {
        m_layer.LogReply(QStringLiteral("Invalid Response") + Wire::hexDump(reply));
        m_layer.ErrorText(m_layer.EditionText("IDS_INCORRECT_RESPONSE", "IDS_TDLINCORRECT_RESPONSE") +
                          QStringLiteral(" Upload ") + asReceived(reply));
        return ReadStatus::Invalid;
    }
    m_layer.LogReply(Wire::hexDump(reply));
    return ReadStatus::Read;
}

std::optional<std::uint16_t> TLoggerCommands::GetUnlockSeed()
{
    const QByteArray reply = m_layer.SendRequest(ZAVOCommands.SeedRequest, 4, {}, true, false, 3, 6);
    return CommandReplies::seed(reply);
}

bool TLoggerCommands::Unlock(std::uint16_t seed)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    QByteArray key;
    Wire::appendBe16(key, UnlockKey(seed));
    for (int attempt = 1; attempt <= Attempts && !m_layer.AbortRequested(); ++attempt) {
        const bool last = attempt == Attempts;
        QByteArray reply;
        for (int send = 0; send < Attempts && reply.isEmpty() && !m_layer.AbortRequested(); ++send) {
            const QByteArray frame = TCommandLayer::BuildRequestFrame(ZAVOCommands.Unlock, 6, key, m_layer.Polynomial());
            m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
            m_layer.WriteFrame(frame);
            reply = m_layer.ReadReply(4);
            m_layer.StepProgress();
        }
        if (m_layer.AbortRequested())
            return false;
        if (reply.isEmpty()) {
            m_layer.InfoBox(m_layer.EditionText("IDS_NORESPONSE", "IDS_TDLNORESPONSE"));
            m_layer.LogReply(QStringLiteral("No Response"));
            return false;
        }
        if (!m_layer.CrcGood(reply)) {
            m_layer.LogReply(QStringLiteral("Checksum Error ") + Wire::hexDump(reply));
            if (last)
                m_layer.ErrorText(Translations::tr("IDS_CHECKSUM_ERROR") + QStringLiteral(" Unlock") + asReceived(reply));
            continue;
        }
        if (Wire::readU8(reply, 1) != 0x01) {
            m_layer.LogReply(QStringLiteral("Unlock Fail ") + Wire::hexDump(reply));
            if (last)
                m_layer.ErrorText(Translations::tr("IDS_UNLOCKFAIL"));
            continue;
        }
        m_layer.LogReply(Wire::hexDump(reply));
        return true;
    }
    return false;
}

bool TLoggerCommands::SetSerialOutput(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const char data = mode == 1 ? '\xFF' : '\x00';
    bool done = false;
    for (int attempt = 0; attempt < 5 && !done && !m_layer.AbortRequested(); ++attempt) {
        const QByteArray frame =
            TCommandLayer::BuildCommandFrame(ZAVOCommands.SerialOutput, 6, QByteArrayView(&data, 1), m_layer.Polynomial());
        m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
        m_layer.WriteFrame(frame);
        const int rounds = unitType() == 60 ? 2 : 1;
        for (int round = 0; round < rounds; ++round) {
            m_layer.Delay(50);
            QCoreApplication::processEvents();
            m_layer.DrainInput();
            QCoreApplication::processEvents();
            m_layer.Delay(300);
        }
        if (mode == 0) {
            done = m_layer.BytesQueued() > 0;
            if (!done) {
                m_layer.Delay(1000);
                done = m_layer.BytesQueued() > 0;
            }
        } else {
            done = m_layer.BytesQueued() == 0;
        }
        m_layer.StepProgress();
    }
    if (done) {
        m_layer.LogReply(QStringLiteral("OK"));
        return true;
    }
    if (!m_layer.AbortRequested()) {
        if (mode == 1) {
            m_layer.ErrorText(Translations::tr("IDS_QUIET_FAIL") + LineBreak + Translations::tr("IDS_REMOVE_CF"));
        } else {
            const quint8 m = model();
            if (m == 2 || m == 5 || m == 6 || m == 9 || unitType() == 50) {
                m_layer.LogReply(QStringLiteral("OK"));
                return true;
            }
            if (isFamilyOne(unitType()))
                for (int wait = 0; wait < 25 && !m_layer.AbortRequested(); ++wait) {
                    m_layer.Delay(300);
                    if (m_layer.BytesQueued() > 0)
                        return true;
                }
            m_layer.ErrorText(Translations::tr("IDS_NOISE_FAIL") + LineBreak + Translations::tr("IDS_POWERCYCLE"));
        }
    }
    m_layer.LogReply(QStringLiteral("FAIL"));
    return false;
}

QString TLoggerCommands::GetSerialNumber()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {};
    const QByteArray frame = TCommandLayer::BuildCommandFrame(ZAVOCommands.GetSerialNumber, 5, {}, m_layer.Polynomial());
    QString serial;
    for (int attempt = 1; attempt <= Attempts && serial.isEmpty() && !m_layer.AbortRequested(); ++attempt) {
        const bool last = attempt == Attempts;
        QByteArray reply;
        for (int send = 0; send < Attempts && reply.isEmpty() && !m_layer.AbortRequested(); ++send) {
            m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
            m_layer.WriteFrame(frame);
            m_layer.Delay(10);
            reply = m_layer.ReadReply(12);
        }
        if (m_layer.AbortRequested())
            break;
        if (reply.isEmpty()) {
            m_layer.InfoBox(m_layer.EditionText("IDS_NORESPONSE", "IDS_TDLNORESPONSE"));
            m_layer.LogReply(QStringLiteral("No response"));
            break;
        }
        const bool good = m_layer.CrcGood(reply);
        if (const std::optional<QString> number = CommandReplies::serialNumber(reply, m_layer.Polynomial())) {
            m_layer.LogReply(Wire::hexDump(reply));
            serial = *number;
            break;
        }
        if (!good) {
            m_layer.LogReply(QStringLiteral("Checksum Error ") + Wire::hexDump(reply));
            if (last)
                m_layer.ErrorText(Translations::tr("IDS_CHECKSUM_ERROR") + QStringLiteral(" Get Serial = ") +
                                  asReceived(reply));
        } else {
            m_layer.LogReply(QStringLiteral("Error ") + Wire::hexDump(reply));
            if (last)
                m_layer.ErrorText(Translations::tr("IDS_ERROR") + QStringLiteral(" Get Serial = ") + asReceived(reply));
        }
    }
    if (serial.isEmpty() && !m_layer.AbortRequested())
        m_layer.ErrorText(Translations::tr("IDS_NOSERIAL"));
    return serial;
}

bool TLoggerCommands::CloseCard(bool close)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const char data = close ? '\xFF' : '\x00';
    const QByteArray frame =
        TCommandLayer::BuildCommandFrame(ZAVOCommands.CloseCard, 6, QByteArrayView(&data, 1), m_layer.Polynomial());
    m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
    m_layer.WriteFrame(frame);
    const QByteArray first = m_layer.ReadReply(4);
    m_layer.StepProgress();
    if (first.isEmpty()) {
        m_layer.LogReply(QStringLiteral("No reply to close CF"));
        return false;
    }
    QByteArray second;
    if (Wire::readU8(first, 0) == 0xFF && Wire::readU8(first, 1) == 0x01) {
        second = m_layer.ReadReply(4);
        if (second.isEmpty())
            second = m_layer.ReadReply(4);
        if (second.isEmpty()) {
            m_layer.LogReply(QStringLiteral("No reply") + Wire::hexDump(first));
            return false;
        }
    }
    const QByteArray& decisive = second.isEmpty() ? first : second;
    bool result = false;
    if (m_layer.CrcGood(decisive)) {
        switch (Wire::readU8(decisive, 1)) {
        case 1: result = !close; break;
        case 2: result = true; break;
        case 3:
        case 4: result = close; break;
        default: break;
        }
    }
    m_layer.LogReply(Wire::hexDump(first) + Wire::hexDump(second));
    return result;
}

QByteArray TLoggerCommands::RamTest()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {};
    Progress().Show(Translations::tr("IDS_RAMTEST"), QString(), 22);
    const QByteArray reply = m_layer.SendRequest(ZAVOCommands.RamTest, 5, {}, true, true, 22, 4);
    m_layer.WriteFrame(TCommandLayer::BuildCommandFrame(ZAVOCommands.RamTestResult, 5, {}, m_layer.Polynomial()));
    m_layer.Delay(100);
    QCoreApplication::processEvents();
    Progress().Hide();
    return reply;
}

bool TLoggerCommands::CheckCardFitted(QString& text)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const auto fitted = [this] {
        const QByteArray reply = m_layer.SendRequest(ZAVOCommands.CardDetect, 5, {}, true, true, 2, 5);
        return reply.size() >= 2 && (Wire::readU8(reply, 1) & 0x01);
    };
    if (fitted()) {
        m_layer.InfoBox(Translations::tr("IDS_REMOVECF"));
        m_layer.Delay(1500);
        if (fitted()) {
            text = QStringLiteral("Error, unable to detect card removal");
            return true;
        }
    }
    m_layer.InfoBox(Translations::tr("IDS_INSERTCF"));
    m_layer.Delay(1500);
    if (fitted()) {
        text = QStringLiteral("Card fitted");
        return true;
    }
    text = QStringLiteral("Error, unable to detect card");
    return false;
}

void TLoggerCommands::SetClock(QByteArrayView data)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused() || data.size() != 5)
        return;
    m_layer.WriteFrame(TCommandLayer::BuildCommandFrame(ZAVOCommands.SetClock, 0x0A, data, m_layer.Polynomial()));
    m_layer.Delay(500);
    QCoreApplication::processEvents();
    m_layer.InfoBox(m_layer.EditionText("IDS_RTCSET", "IDS_TDLBOX_RTCSET"));
}

bool TLoggerCommands::ScanCAN()
{
    if (!m_layer.SendCommand(ZAVOCommands.ScanCAN, 5, {}, 5, 4).isEmpty())
        return true;
    if (!m_layer.AbortRequested() && !m_layer.Waiting())
        m_layer.ErrorText(Translations::tr("IDS_SCANCAN_FAIL"));
    return false;
}

void TLoggerCommands::ReinitCAN()
{
    const QByteArray reply = m_layer.SendRequest(ZAVOCommands.ReinitCAN, 5, {}, false, true, 3, 4);
    if ((reply.isEmpty() || Wire::readU8(reply, 0) != 0x01) && !m_layer.Waiting())
        m_layer.ErrorText(Translations::tr("IDS_REINITCAN_ERR"));
}

void TLoggerCommands::SendColdStart()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    TCOMPort& port = m_layer.Port();
    const bool wasOpen = port.Comm1().isOpen();
    if (!wasOpen) {
        if (!port.OpenSelected().ok)
            return;
        m_layer.Delay(500);
    }
    m_layer.WriteFrame(TCommandLayer::BuildCommandFrame(ZAVOCommands.ColdStart, 5, {}, m_layer.Polynomial()));
    if (!wasOpen) {
        port.Close();
        m_layer.Delay(500);
    }
}
