#include "uGPSCommands.h"

#include "uCommandLayer.h"
#include "uWireBytes.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "core/uZAVOCommands.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{
constexpr std::uint8_t UbxSync1 = 0xB5;
constexpr std::uint8_t UbxSync2 = 0x62;
constexpr std::uint8_t UbxAckClass = 0x05;
constexpr std::uint8_t UbxAckId = 0x01;
constexpr std::uint8_t UbxConfig = 0x06;
constexpr std::uint8_t UbxConfigSave = 0x09;
constexpr std::uint8_t UbxConfigSbas = 0x16;
constexpr std::uint8_t UbxConfigMessage = 0x01; // what the NMEA command is acknowledged as
constexpr int ShortWaitMs = 250;

const QByteArray Ack = ",ACK";
const QByteArray Re = "RE";

bool isJKind(int kind)
{
    return kind == 2 || kind == 4 || kind == 5 || kind == 6;
}

// Upper case of ASCII letters only: answers may hold binary bytes that must stay as they are.
QByteArray upperAscii(QByteArrayView bytes)
{
    QByteArray out = bytes.toByteArray();
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

char escaped(char c)
{
    switch (c) {
    case 'a': case 'A': return 7;
    case 'b': case 'B': return 8;
    case 'f': case 'F': return 12;
    case 'n': case 'N': return 10;
    case 'r': case 'R': return 13;
    case 't': case 'T': return 9;
    case 'v': case 'V': return 11;
    case '"': case '\'': case '?': case '\\': return c;
    default: return 0;
    }
}
} // namespace

// ---- texts ----------------------------------------------------------------------------------------------------

namespace GPSTexts
{

ReceiverFamily familyFor(int model, int engineKind)
{
    if (model == 3 || model == 4)
        return ReceiverFamily::Ubx;
    if (engineKind == 1 || engineKind == 7 || engineKind == 8)
        return ReceiverFamily::Percent;
    if (isJKind(engineKind))
        return ReceiverFamily::J;
    return ReceiverFamily::Pashs;
}

bool jTextNeedsReturn(int unitType)
{
    return QByteArrayView("$'0>2:)").contains(char(unitType)) && unitType != 0;
}

std::uint8_t jEngineKindFor(int unitType)
{
    switch (unitType) {
    case '\'': case '2': return 4;
    case ')': case ':': return 5;
    case '0': case '>': return 6;
    default: return 2;
    }
}

QByteArray expandEscapes(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            if (const char replacement = escaped(text[i + 1])) {
                out.append(replacement);
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

std::optional<std::uint32_t> parseHex(QByteArrayView text)
{
    if (text.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        int digit = 0;
        if (lower >= '0' && lower <= '9')
            digit = lower - '0';
        else if (lower >= 'a' && lower <= 'f')
            digit = lower - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + std::uint32_t(digit);
    }
    return value;
}

QByteArray ubxMessage(std::uint8_t messageClass, std::uint8_t id, QByteArrayView payload)
{
    QByteArray body;
    Wire::appendU8(body, messageClass);
    Wire::appendU8(body, id);
    Wire::appendU8(body, std::uint32_t(payload.size()));
    Wire::appendU8(body, std::uint32_t(payload.size()) >> 8);
    body.append(payload);
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    for (const char c : body) {
        a = std::uint8_t(a + std::uint8_t(c));
        b = std::uint8_t(b + a);
    }
    QByteArray message;
    Wire::appendU8(message, UbxSync1);
    Wire::appendU8(message, UbxSync2);
    message.append(body);
    Wire::appendU8(message, a);
    Wire::appendU8(message, b);
    return message;
}

bool containsUbxAck(QByteArrayView answer, std::uint8_t messageClass, std::uint8_t id)
{
    const char payload[2] = {char(messageClass), char(id)};
    return answer.contains(ubxMessage(UbxAckClass, UbxAckId, QByteArrayView(payload, 2)));
}

std::optional<std::uint8_t> classifyEngineReply(QByteArrayView answer, int mode, int unitType,
                                                std::uint8_t currentKind)
{
    const QByteArray text = upperAscii(answer);
    if (text.contains(Ack))
        return currentKind;
    if (mode == 0) {
        if (text.contains("GO"))
            return 1;
        for (const char* marker : {"$GPGGA", "$PSAT", "$>", "$BIN"})
            if (text.contains(marker))
                return jEngineKindFor(unitType);
    } else {
        if (text.contains("STOP"))
            return 1;
        if (text.contains("$>"))
            return jEngineKindFor(unitType);
    }
    // The binary acknowledgement is looked for in the bytes as received: upper-casing would change them.
    if (containsUbxAck(answer, UbxConfig, UbxConfigMessage))
        return 3;
    return std::nullopt;
}

QStringList jApplications(QByteArrayView answer)
{
    const QByteArrayView marker("$>JAPP,");
    const qsizetype at = answer.indexOf(marker);
    if (at < 0)
        return {};
    QByteArrayView list = answer.sliced(at + marker.size());
    const qsizetype end = std::min(list.indexOf('\r') < 0 ? list.size() : list.indexOf('\r'),
                                   list.indexOf('\n') < 0 ? list.size() : list.indexOf('\n'));
    QStringList applications;
    for (const QString& name : QString::fromLatin1(list.first(end)).split(QLatin1Char(','), Qt::SkipEmptyParts))
        applications << name.trimmed();
    applications.removeAll(QString());
    return applications;
}

std::optional<double> dopplerValue(QByteArrayView answer)
{
    const qsizetype re = answer.indexOf(Re);
    if (re < 0)
        return std::nullopt;
    const qsizetype percent = answer.indexOf('%', re + 2);
    if (percent < 0)
        return std::nullopt;
    const std::optional<std::uint32_t> count = parseHex(answer.sliced(re + 2, percent - re - 2));
    if (!count)
        return std::nullopt;
    const qsizetype available = answer.size() - percent - 1;
    QByteArray value = answer.sliced(percent + 1, std::min<qsizetype>(*count, available)).toByteArray();
    if (value.startsWith(' '))
        value.remove(0, 1);
    if (const qsizetype cr = value.indexOf('\r'); cr >= 0)
        value.truncate(cr);
    bool ok = false;
    const double number = QLocale::c().toDouble(QString::fromLatin1(value), &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace GPSTexts

// ---- conversations -------------------------------------------------------------------------------------------

namespace
{
const QByteArray LockOffOlder = "%set,lock/waas/sat,off%set,lock/waas/sat,off";
const QByteArray LockOff = "%set,lock/waas/sat,off%set,lock/sbas/sat,off";
const QByteArray LockOnOlder = "%set,lock/waas/sat,on%set,lock/waas/sat,on";
const QByteArray LockOn = "%set,lock/waas/sat,on%set,lock/sbas/sat,on";
} // namespace

TGPSBoard TGPSCommands::board() const
{
    return Board ? Board() : TGPSBoard{};
}

bool TGPSCommands::namedEngine() const
{
    const TGPSBoard b = board();
    if (!b.FormOpen)
        return false;
    for (const char* name : {"JGG100_4", "TR_G2", "TR_G3"})
        if (b.BoardText.contains(QLatin1String(name)))
            return true;
    return false;
}

QByteArray TGPSCommands::lockText(bool on) const
{
    // Without the set-up form nothing says the board is an older one: the current commands are sent.
    const TGPSBoard b = board();
    const bool older = b.FormOpen && b.OlderBoard;
    return on ? (older ? LockOnOlder : LockOn) : (older ? LockOffOlder : LockOff);
}

int TGPSCommands::model() const
{
    return GlobalVariables != nullptr ? GlobalVariables->ZAVOType.Model : 0;
}

int TGPSCommands::engineKind() const
{
    return GlobalVariables != nullptr ? GlobalVariables->ZAVOType.GPSEngine : 0;
}

int TGPSCommands::unitType() const
{
    return GlobalVariables != nullptr ? GlobalVariables->ZAVOType.GPSRevision : 0;
}

void TGPSCommands::information(const char* key)
{
    m_layer.InfoBox(Translations::tr(key));
}

void TGPSCommands::error(const char* key)
{
    m_layer.ErrorText(Translations::tr(key));
}

void TGPSCommands::tellResult(bool ok, const char* okKey, const char* failKey)
{
    if (m_layer.AbortRequested())
        return;
    if (ok)
        information(okKey);
    else
        error(failKey);
}

QByteArray TGPSCommands::send(QByteArrayView text, int waitMs, bool transcript)
{
    const QByteArray frame = TCommandLayer::BuildPassThroughFrame(ZAVOCommands.PassThrough, text, m_layer.Polynomial());
    if (frame.isEmpty())
        return {};
    if (transcript)
        m_layer.Log(QStringLiteral("PC - ") + Wire::hexDump(frame));
    m_layer.WriteFrame(frame);
    m_layer.Delay(waitMs);
    QCoreApplication::processEvents();
    return m_layer.ReadAllInput();
}

bool TGPSCommands::sendAll(const QList<QByteArray>& texts, const char* acknowledgement)
{
    for (const QByteArray& text : texts)
        if (m_layer.AbortRequested() || !send(text, ShortWaitMs).contains(acknowledgement))
            return false;
    return true;
}

bool TGPSCommands::ClassifyEngineReply(QByteArrayView answer, int mode)
{
    const std::optional<std::uint8_t> kind =
        GPSTexts::classifyEngineReply(answer, mode, unitType(), std::uint8_t(engineKind()));
    if (kind && GlobalVariables != nullptr)
        GlobalVariables->ZAVOType.SetGPSEngine(*kind);
    return kind.has_value();
}

bool TGPSCommands::SetGPSNmeaOutput(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const QByteArray text = mode == 0 ? "$PASHS,NME,POS,A,ON" : "$PASHS,NME,POS,A,OFF";
    m_layer.Delay(100);
    QByteArray answer;
    bool recognised = false;
    for (int attempt = 1; attempt <= 2 && !recognised && !m_layer.AbortRequested(); ++attempt) {
        (void)send(text, 0, true);
        for (int wait = 0; wait < 51 && !m_layer.AbortRequested(); ++wait) {
            m_layer.Delay(50);
            if (m_layer.BytesQueued() > 0) {
                m_layer.Delay(100);
                break;
            }
        }
        if (attempt == 2)
            m_layer.Delay(1500);
        answer += m_layer.ReadAllInput();
        recognised = ClassifyEngineReply(answer, mode);
        if (!recognised) {
            m_layer.Delay(750);
            answer += m_layer.ReadAllInput();
            recognised = ClassifyEngineReply(answer, mode);
        }
        m_layer.StepProgress();
    }
    if (!recognised && Beep)
        Beep();
    m_layer.LogReply(Wire::hexDump(answer) + QStringLiteral(" - (") + QString::fromLatin1(answer) + QLatin1Char(')'));
    return recognised;
}

void TGPSCommands::SetGPSDynamics()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    for (int attempt = 0; attempt < 2 && !m_layer.AbortRequested(); ++attempt) {
        const QByteArray answer = send("$PASHS,DYN,6", ShortWaitMs, true);
        m_layer.LogReply(QString::fromLatin1(answer));
        if (answer.contains(Ack))
            return;
    }
}

void TGPSCommands::SaveGPSSettings(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    QByteArray text;
    if (mode == 1) {
        QByteArray payload(12, '\0');
        payload[4] = payload[5] = char(0xFF);
        text = GPSTexts::ubxMessage(UbxConfig, UbxConfigSave, payload);
    } else if (engineKind() == 0) {
        text = "$PASHS,SAV,Y";
    } else if (isJKind(engineKind())) {
        text = "$JSAVE";
        if (GPSTexts::jTextNeedsReturn(unitType()))
            text += '\r';
    } // other receivers: an empty frame, as the logger expects one
    (void)send(text, ShortWaitMs, true);
    m_layer.LogReply(QStringLiteral("No Reply Required"));
}

QByteArray TGPSCommands::SendTerminalText(const QString& text, bool direct, bool* tooLong)
{
    const QByteArray expanded = GPSTexts::expandEscapes(text.toLatin1());
    if (tooLong != nullptr)
        *tooLong = expanded.size() > 255;
    if (expanded.size() > 255)
        return {};
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {};
    const quint8 start = direct ? ZAVOCommands.Direct : ZAVOCommands.PassThrough;
    m_layer.WriteFrame(TCommandLayer::BuildPassThroughFrame(start, expanded, m_layer.Polynomial()));
    m_layer.Delay(ShortWaitMs + (isJKind(engineKind()) ? 1250 : 0));
    QCoreApplication::processEvents();
    const QByteArray answer = m_layer.ReadAllInput();
    return answer.size() > 2 ? answer.first(answer.size() - 2) : QByteArray();
}

bool TGPSCommands::SendEngineCommand(const QString& text)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    return send(text.toLatin1(), ShortWaitMs).contains(Re);
}

bool TGPSCommands::DisableDGPS(bool showResult)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    bool ok = false;
    Progress().SetPosition(25);
    switch (GPSTexts::familyFor(model(), engineKind())) {
    case ReceiverFamily::Ubx: {
        const QByteArray payload = QByteArray::fromHex("0000010000000000");
        ok = GPSTexts::containsUbxAck(send(GPSTexts::ubxMessage(UbxConfig, UbxConfigSbas, payload), ShortWaitMs),
                                      UbxConfig, UbxConfigSbas);
        break;
    }
    case ReceiverFamily::Percent:
        if (model() == 1 || model() == 2)
            (void)send(namedEngine() ? "%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd"
                                     : "%set port C to COMMAND%set,/par/dev/ser/c/imode,cmd",
                       ShortWaitMs);
        Progress().SetPosition(50);
        ok = send(lockText(false), 2500).contains(Re);
        break;
    case ReceiverFamily::J:
        ok = ConfigureJReceiver(0);
        break;
    case ReceiverFamily::Pashs: {
        QByteArray answer = send("$PASHS,RTC,REM,OFF", ShortWaitMs);
        for (int wait = 1; wait < 10 && !answer.contains(Ack) && !m_layer.AbortRequested(); ++wait) {
            m_layer.Delay(ShortWaitMs);
            answer += m_layer.ReadAllInput();
        }
        ok = answer.contains(Ack);
        break;
    }
    }
    Progress().SetPosition(100);
    if (showResult)
        tellResult(ok, "IDS_DGPSDISABLEOK", "IDS_DGPSDISABLEERR");
    return ok;
}

void TGPSCommands::EnableDGPS()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    bool ok = false;
    Progress().SetPosition(25);
    switch (GPSTexts::familyFor(model(), engineKind())) {
    case ReceiverFamily::Ubx: {
        const QByteArray payload = QByteArray::fromHex("0302010000000000");
        ok = GPSTexts::containsUbxAck(send(GPSTexts::ubxMessage(UbxConfig, UbxConfigSbas, payload), ShortWaitMs),
                                      UbxConfig, UbxConfigSbas);
        break;
    }
    case ReceiverFamily::Percent: {
        QList<QByteArray> texts{lockText(true)};
        const TGPSBoard b = board();
        if (b.FormOpen && (b.BoardText.contains(QLatin1String("TR_G2")) || b.BoardText.contains(QLatin1String("TR_G3"))))
            texts << "%%set DGPS on%set,/par/pos/mode/cur,wd";
        ok = DisableDGPS(false) && sendAll(texts, Re);
        break;
    }
    case ReceiverFamily::J:
        ok = ConfigureJReceiver(1);
        break;
    case ReceiverFamily::Pashs:
        ok = sendAll({"$PASHS,RTC,SLC,SBA", "$PASHS,RTC,REM,ON", "$PASHS,RTC,AUT,Y", "$PASHS,SBA,SAM"}, Ack);
        break;
    }
    Progress().SetPosition(100);
    tellResult(ok, "IDS_DGPSENABLEOK", "IDS_DGPSENABLEERR");
}

void TGPSCommands::SetBaseStationMode(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    bool ok = false;
    const int m = model();
    if (m == 1 || m == 2 || m == 6) {
        const bool named = namedEngine();
        ok = sendAll({"%set port B to NONE%set,/par/dev/ser/b/imode,none",
                      named ? "%set port B to NONE%set,/par/dev/ser/b/imode,none"
                            : "%set port C to NONE%set,/par/dev/ser/c/imode,none",
                      named ? "%set port B to RTCM%set,/par/dev/ser/b/imode,rtcm"
                            : "%set port C to RTCM%set,/par/dev/ser/c/imode,rtcm",
                      "%%set DGPS on%set,/par/pos/mode/cur,cd", "%set baud to 115200%set,/par/dev/ser/b/rate,115200"},
                     Re);
    } else if (GPSTexts::familyFor(m, engineKind()) == ReceiverFamily::J) {
        ok = ConfigureJReceiver(mode == 0 ? 2 : 3);
    } else {
        ok = sendAll({"$PASHS,RTC,REM,B", "$PASHS,RTC,AUT,Y", "$PASHS,SPD,B,9", "$PASHS,SAV,Y"}, Ack);
    }
    if (m_layer.AbortRequested())
        return;
    if (ok)
        information("IDS_BASESTATIONENABLEOK");
    else if (mode == 1)
        error(m_layer.Edition() == 3 ? "IDS_TDLBASESTATIONMODEERR" : "IDS_BASESTATIONMODEERR");
    else
        error("IDS_BASESTATIONENABLEERR");
}

bool TGPSCommands::DisableSBAS(bool showResult)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const bool ok = SendEngineCommand(QStringLiteral("%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd")) &&
                    SendEngineCommand(QString::fromLatin1(lockText(false))) &&
                    SendEngineCommand(QStringLiteral("%%set,/par/pos/mode/cur,cd"));
    if (showResult)
        tellResult(ok, "IDS_DGPSDISABLEOK", "IDS_DGPSDISABLEERR");
    return ok;
}

void TGPSCommands::EnableSBAS()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    const bool ok = DisableSBAS(false) && SendEngineCommand(QString::fromLatin1(lockText(true))) &&
                    SendEngineCommand(QStringLiteral("%%set,/par/pos/mode/cur,cd"));
    tellResult(ok, "IDS_DGPSENABLEOK", "IDS_DGPSENABLEERR");
}

bool TGPSCommands::SetRTKMode(int mode)
{
    if (mode != 2 && mode != 3)
        return false;
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const bool ok =
        DisableSBAS(false) && SendEngineCommand(QStringLiteral("%Set to extrapolate data%set,/par/pos/pd/mode,extrap")) &&
        (mode == 2 ? SendEngineCommand(QStringLiteral("%Set Port B to RTCM%set,/par/dev/ser/b/imode,rtcm")) &&
                         SendEngineCommand(QStringLiteral("%Set GPS to RTK Fixed%set,/par/pos/mode/cur,cd"))
                   : SendEngineCommand(QStringLiteral("%Set Port B to RTK%set,/par/dev/ser/b/imode,jps")) &&
                         SendEngineCommand(QStringLiteral("%Set GPS to RTK Fixed%set,/par/pos/mode/cur,pd")));
    if (!m_layer.AbortRequested()) {
        if (ok)
            information("IDS_BASESTATIONENABLEOK");
        else
            error("IDS_BASESTATIONENABLEERR");
    }
    return ok;
}

void TGPSCommands::DisableKalman()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    const bool ok = send("$PASHS,KFP,OFF", ShortWaitMs).contains(Ack);
    if (!m_layer.AbortRequested())
        information(ok ? "IDS_DISABLEKALMANOK" : "IDS_DISABLEKALMANERR");
}

void TGPSCommands::EnableKalman()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    bool ok = send("$PASHS,KFP,ON", ShortWaitMs).contains(Ack);
    if (ok) {
        for (int wait = 0; wait < 4; ++wait)
            m_layer.Delay(ShortWaitMs);
        ok = send("$PASHS,KFP,FDE,95", ShortWaitMs).contains(Ack);
    }
    if (!m_layer.AbortRequested())
        information(ok ? "IDS_ENABLEKALMANOK" : "IDS_ENABLEKALMANERR");
}

TDopplerResult TGPSCommands::SetDopplerSmoothing(int mode, int value)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {};
    const bool percent = model() == 1 || model() == 2;
    QByteArray text;
    if (mode == 0)
        text = percent ? "%%set,raw/dopp/smi," + QByteArray::number(value) : "$PASHS,DAP,0." + QByteArray::number(value);
    else
        text = percent ? "%%print,raw/dopp/smi" : "$PASHQ,DAP";
    m_layer.Log(mode == 0 ? QStringLiteral("Set SMI Settings In GPS Engine")
                          : QStringLiteral("Get SMI Settings From GPS Engine"));
    const QByteArray answer = send(text, ShortWaitMs, true);
    m_layer.LogReply(QString::fromLatin1(answer));
    TDopplerResult result;
    if (mode == 0) {
        result.Ok = answer.contains(Re);
        if (!result.Ok && !m_layer.AbortRequested())
            error("IDS_SMIWRITEERR");
        return result;
    }
    if (const std::optional<double> read = GPSTexts::dopplerValue(answer)) {
        result.Ok = true;
        result.Value = *read;
    } else if (!m_layer.AbortRequested()) {
        error("IDS_SMIREADERR");
    }
    return result;
}

// ---- J family ----------------------------------------------------------------------------------------------

QByteArray TGPSCommands::jSend(const QString& text)
{
    QString line = text;
    if (GPSTexts::jTextNeedsReturn(unitType()))
        line += QLatin1Char('\r');
    return SendTerminalText(line, false);
}

QStringList TGPSCommands::ReadJApplications()
{
    return GPSTexts::jApplications(jSend(QStringLiteral("$JAPP")));
}

bool TGPSCommands::SetJDiffSource(const QString& source)
{
    (void)jSend(QStringLiteral("$JDIFF,") + source);
    m_layer.Delay(50);
    return jSend(QStringLiteral("$JDIFF")).contains((QStringLiteral("$>JDIFF,") + source).toLatin1());
}

bool TGPSCommands::chooseApplication(int mode, const QStringList& applications, QString& wanted, QString& source)
{
    switch (mode) {
    case 0: source = QStringLiteral("NONE"); break;
    case 1: source = QStringLiteral("WAAS"); break;
    case 2: source = QStringLiteral("OTHER"); break;
    case 3:
        source = QStringLiteral("RTK");
        wanted = applications.contains(QStringLiteral("LOCROV")) ? QStringLiteral("LOCROV") : QStringLiteral("LOCDIF");
        return true;
    default: return false;
    }
    wanted = QStringLiteral("WAAS");
    const int unit = unitType();
    if (!applications.contains(wanted) && (unit == '$' || unit == ':' || unit == ')'))
        wanted = applications.contains(QStringLiteral("ATTITUD1")) ? QStringLiteral("ATTITUD1") : QStringLiteral("ATTITUD2");
    return true;
}

bool TGPSCommands::ConfigureJReceiver(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    QStringList applications = ReadJApplications();
    QString wanted;
    QString source;
    if (applications.isEmpty() || !chooseApplication(mode, applications, wanted, source))
        return false;
    const qsizetype at = applications.indexOf(wanted);
    if (at == 1) {
        // The wanted application is the other one loaded: switch to it and wait until it runs.
        (void)jSend(QStringLiteral("$JAPP,OTHER"));
        m_layer.Delay(1000);
        (void)SetGPSNmeaOutput(1);
        (void)jSend(QStringLiteral("$JDIFF"));
        for (int read = 0; read < 40 && applications.value(0) != wanted && !m_layer.AbortRequested(); ++read) {
            m_layer.Delay(100);
            applications = ReadJApplications();
        }
    }
    if (applications.value(0) != wanted || m_layer.AbortRequested() || !SetJDiffSource(source))
        return false;
    (void)jSend(QStringLiteral("$JAGE,30"));
    return true;
}
