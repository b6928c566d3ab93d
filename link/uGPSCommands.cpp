/*
 * Talks to the GPS receiver through the logger: a command text is wrapped in a pass-through frame,
 * sent by m_layer, and the answer is searched for the acknowledgement. The model and engine kind
 * in m_type select the receiver family and with it the wording, and the answer to the NMEA command
 * can change that kind. Commands open a Conversation and give up when it is refused; conversations
 * nest, as one command often calls another. Longer sequences are lists of steps, run in turn by
 * runSteps. The functions in GPSTexts build and read texts without touching the link, and outcome
 * turns success, failure or abort into a status with its messages.
 */
#include "uGPSCommands.h"

#include "uCommandLayer.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "core/uZAVOCommands.h"
#include "platform/WireBytes.h"

#include <QLocale>

#include <algorithm>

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
// The pause between two looks for a receiver's acknowledgement, and the unit of its settling times.
constexpr int ShortWaitMs = 250;
// NMEA on/off: a pause before, then the first answer is awaited this long at least.
constexpr int NmeaAnswerMs = 2550;
// Counts sends of the NMEA command, the first included.
constexpr int NmeaTries = 2;
constexpr int NmeaSecondTryMs = 1500; // the second try gives a slow receiver longer
constexpr int NmeaLateAnswerMs = 750; // an answer split over the looks gets one more chance
constexpr int DynamicsTries = 2;
// The percent family's lock command is slow to be acknowledged.
constexpr int PercentLockMs = 2500;
// PASHS DGPS off: the acknowledgement is looked for this many times, ShortWaitMs apart.
constexpr int PashsDgpsOffLooks = 10;
// J receivers answer terminal texts this much later than the others.
constexpr int JExtraAnswerMs = 1250;
// J receivers: after switching application, the time it takes to start and the looks for it running.
constexpr int JSwitchMs = 1000;
// 40 looks with 100 ms before each make 4 seconds of pauses, on top of the time the queries
// themselves take.
constexpr int JSwitchLooks = 40;
constexpr int JSwitchLookMs = 100;
constexpr int JDiffQueryMs = 50;
// Kalman filter on: the receiver settles for this many ShortWaitMs before its error detection is set.
constexpr int KalmanSettleWaits = 4;
// Progress positions of the differential-correction commands.
constexpr int ProgressStarted = 25;
constexpr int ProgressHalfWay = 50;
constexpr int ProgressDone = 100;

// Ack and Re are searched for as plain substrings, upper case, anywhere in an answer, so other
// lines around them do not matter.
const QByteArray Ack = ",ACK";
const QByteArray Re = "RE";

// Must cover the kinds jEngineKindFor returns (2, 4, 5 and 6). A kind added there but not here
// would be handled as Pashs by familyFor and lose the longer answer time.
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

// Gives the byte for the letter after a backslash. 0 means "no such escape", so an escape can
// never yield a zero byte.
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

// The model decides before the engine kind: model 3 with engine kind 7 is Ubx, not Percent.
// Whatever matches no test, such as kind 0 with model 1, ends as Pashs.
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

// The unit type is a character code, and the string lists the types whose texts must end in a
// carriage return. Type 0 is ruled out by its own test. Both jSend and SaveGPSSettings depend on
// this.
bool jTextNeedsReturn(int unitType)
{
    return QByteArrayView("$'0>2:)").contains(char(unitType)) && unitType != 0;
}

// Unit type 50 is the character '2' and gives kind 4. Types without a case of their own, '$' among
// them, give kind 2.
std::uint8_t jEngineKindFor(int unitType)
{
    switch (unitType) {
    case '\'': case '2': return 4;
    case ')': case ':': return 5;
    case '0': case '>': return 6;
    default: return 2;
    }
}

// A backslash and a known letter become one byte: \r turns into byte 13, and a doubled backslash
// into a single one. With an unknown letter, or at the end of the text, the backslash stays and
// the next character is copied as usual.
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
    // Eight hex digits just fill 32 bits, so the sum below cannot overflow. An empty text passes
    // and yields 0.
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
        // For "1A" the value goes 0, 1, then 1 * 16 + 10 = 26.
        value = value * 16 + std::uint32_t(digit);
    }
    return value;
}

// Builds a whole frame: two sync bytes, class, id, payload length with the low byte first,
// payload, two check bytes.
QByteArray ubxMessage(std::uint8_t messageClass, std::uint8_t id, QByteArrayView payload)
{
    QByteArray body;
    Wire::appendU8(body, messageClass);
    Wire::appendU8(body, id);
    Wire::appendU8(body, std::uint32_t(payload.size()));
    Wire::appendU8(body, std::uint32_t(payload.size()) >> 8);
    body.append(payload);
    // Two running 8-bit sums over class, id, length and payload, without the sync bytes; b adds up
    // the successive values of a. For the body 05 01 02 00 06 16 (hex), a goes 5, 6, 8, 8, 14, 36
    // and b goes 5, 11, 19, 27, 41, 77, so the frame ends in 24 4D.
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

// Builds the complete acknowledgement frame, whose payload names the class and id it answers, and
// looks for it byte for byte. A cut or damaged frame, or one that acknowledges another command,
// therefore does not count.
bool containsUbxAck(QByteArrayView answer, std::uint8_t messageClass, std::uint8_t id)
{
    const char payload[2] = {char(messageClass), char(id)};
    return answer.contains(ubxMessage(UbxAckClass, UbxAckId, QByteArrayView(payload, 2)));
}

// Tells the engine kind from the answer to the NMEA command, or nothing when no mark is found. The
// order decides when several marks are present: a text acknowledgement comes first and keeps the
// current kind, then the marks for the mode, last the binary acknowledgement.
std::optional<std::uint8_t> classifyEngineReply(QByteArrayView answer, int mode, int unitType,
                                                std::uint8_t currentKind)
{
    const QByteArray text = upperAscii(answer);
    if (text.contains(Ack))
        return currentKind;
    // Mode 0 switched the output on, so sentences such as $GPGGA count as proof. For switching off
    // they prove nothing and are not looked for.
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

// Reads "$>JAPP,WAAS,LOCDIF" and a line end as WAAS, LOCDIF. The order is kept because
// ConfigureJReceiver takes the first name as the running application and the second as the other
// one loaded. Without the marker the list is empty.
QStringList jApplications(QByteArrayView answer)
{
    const QByteArrayView marker("$>JAPP,");
    const qsizetype at = answer.indexOf(marker);
    if (at < 0)
        return {};
    QByteArrayView list = answer.sliced(at + marker.size());
    // The list ends at the first CR or LF, whichever comes sooner, or with the answer when neither
    // has arrived.
    const qsizetype end = std::min(list.indexOf('\r') < 0 ? list.size() : list.indexOf('\r'),
                                   list.indexOf('\n') < 0 ? list.size() : list.indexOf('\n'));
    QStringList applications;
    for (const QString& name : QString::fromLatin1(list.first(end)).split(QLatin1Char(','), Qt::SkipEmptyParts))
        applications << name.trimmed();
    applications.removeAll(QString());
    return applications;
}

// Expects RE, a length in hex, a percent sign and then the value. "RE004% 10" with a CR has length
// 4: the blank, two digits and the CR. Blank and CR are cut and 10 is returned. A missing part or
// a text that is no number gives nothing.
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
    // The stated length may exceed what was received, so it is limited to the bytes after the
    // percent sign; sliced must not reach beyond the end.
    const qsizetype available = answer.size() - percent - 1;
    QByteArray value = answer.sliced(percent + 1, std::min<qsizetype>(*count, available)).toByteArray();
    if (value.startsWith(' '))
        value.remove(0, 1);
    if (const qsizetype cr = value.indexOf('\r'); cr >= 0)
        value.truncate(cr);
    bool ok = false;
    // The C locale takes a point as decimal sign, whatever language the computer is set to.
    const double number = QLocale::c().toDouble(QString::fromLatin1(value), &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace GPSTexts

// ---- conversations -------------------------------------------------------------------------------------------

namespace
{
// Each text carries two commands in one send. The older pair names waas in both, the current pair
// names waas and then sbas.
const QByteArray LockOffOlder = "%set,lock/waas/sat,off%set,lock/waas/sat,off";
const QByteArray LockOff = "%set,lock/waas/sat,off%set,lock/sbas/sat,off";
const QByteArray LockOnOlder = "%set,lock/waas/sat,on%set,lock/waas/sat,on";
const QByteArray LockOn = "%set,lock/waas/sat,on%set,lock/sbas/sat,on";
} // namespace

TGPSBoard TGPSCommands::board() const
{
    // The callback is optional; without it a default board description is used.
    return Board ? Board() : TGPSBoard{};
}

// Tells whether the commands address serial port B where other boards use port C. The board text
// counts only while the form is open.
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
    return m_type.Model;
}

int TGPSCommands::engineKind() const
{
    // Read anew each time, as SetGPSNmeaOutput may change the kind in the middle of a longer
    // command such as ConfigureJReceiver.
    return m_type.GPSEngine;
}

int TGPSCommands::unitType() const
{
    return m_type.GPSRevision;
}

// Turns a result into verdict and messages. A null key, or tell false, leaves the message out but
// keeps the verdict, which lets an enclosing sequence speak for its parts.
TLinkStatus TGPSCommands::outcome(bool ok, const char* okKey, const char* failKey, bool tell) const
{
    TLinkStatus status{ok ? LinkVerdict::Done : LinkVerdict::Failed, {}};
    // After an abort no message is added. A command that still succeeded stays Done; a failed one
    // becomes Aborted.
    if (m_layer.AbortRequested()) {
        if (!ok)
            status.Verdict = LinkVerdict::Aborted;
        return status;
    }
    if (tell && okKey != nullptr && ok)
        status.Messages << TLinkMessage::information(okKey);
    if (tell && failKey != nullptr && !ok)
        status.Messages << TLinkMessage::error(failKey);
    return status;
}

// leastMs is a lower bound, not an addition. With a reply time of 1000 ms a J receiver gets 1000 +
// 1250 = 2250 ms; a leastMs of 2500 would win over that.
int TGPSCommands::answerLimit(int leastMs) const
{
    // The logger's own reply time, and the receiver's: the J family answers texts later than the others.
    return std::max(leastMs, m_layer.ReplyTimeout() + (isJKind(engineKind()) ? JExtraAnswerMs : 0));
}

QByteArray TGPSCommands::send(QByteArrayView text, bool transcript, int leastMs)
{
    const QByteArray frame = TCommandLayer::BuildPassThroughFrame(ZAVOCommands.PassThrough, text, m_layer.Polynomial());
    // Callers look for an acknowledgement in the result, so a frame that could not be built counts
    // as a failure to them.
    if (frame.isEmpty())
        return {};
    m_layer.SendFrame(frame, transcript);
    // Its whole answer, however late: an answer left on its way would be read as the next command's reply.
    return m_layer.ReadAnswer(answerLimit(leastMs));
}

// Stops at the first text that is not acknowledged, and the rest is not sent. Those sent before
// stay in effect; nothing is taken back.
bool TGPSCommands::sendAll(const QList<QByteArray>& texts, const char* acknowledgement)
{
    for (const QByteArray& text : texts)
        if (m_layer.AbortRequested() || !send(text).contains(acknowledgement))
            return false;
    return true;
}

TLinkStep TGPSCommands::textStep(const QByteArray& text, const char* acknowledgement, const char* failKey, bool tell)
{
    // The step keeps this and the two plain pointers for as long as it exists. Hence
    // acknowledgement and failKey must be literals or the constants of this file, never the data
    // of a temporary.
    return {QString::fromLatin1(text), [this, text, acknowledgement, failKey, tell] {
                // Run again from a window's Retry, the step is a conversation of its own.
                const TCommandLayer::Conversation conversation(m_layer);
                if (conversation.Refused())
                    return refused();
                const bool ok = !m_layer.AbortRequested() && send(text).contains(acknowledgement);
                // No success message here: runSteps gives one for the whole sequence.
                return outcome(ok, nullptr, failKey, tell);
            }};
}

// For commands that return a bare bool. The step adds the error text itself, so the command should
// be called in its silent form, or the user would be told twice.
TLinkStep TGPSCommands::commandStep(const QString& name, std::function<bool()> command, const char* failKey)
{
    return {name, [this, command = std::move(command), failKey] { return outcome(command(), nullptr, failKey); }};
}

TLinkStatus TGPSCommands::runSteps(const QList<TLinkStep>& steps, const char* okKey, bool tell)
{
    const TLinkStepsOutcome done = RunLinkSteps(steps);
    // The failed step's status already holds its message and is passed on unchanged.
    if (!done.ok())
        return done.Status;
    return outcome(true, okKey, nullptr, tell);
}

bool TGPSCommands::ClassifyEngineReply(QByteArrayView answer, int mode)
{
    const std::optional<std::uint8_t> kind =
        GPSTexts::classifyEngineReply(answer, mode, unitType(), std::uint8_t(engineKind()));
    // An answer that is not recognised leaves the stored kind as it was.
    if (kind)
        m_type.SetGPSEngine(*kind);
    return kind.has_value();
}

// Switches the receiver's position output on (mode 0) or off, and learns the engine kind from the
// answer. True means that an answer was recognised.
bool TGPSCommands::SetGPSNmeaOutput(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    const QByteArray text = mode == 0 ? "$PASHS,NME,POS,A,ON" : "$PASHS,NME,POS,A,OFF";
    m_layer.Delay(m_layer.Timings().NmeaPauseMs);
    // Collected over both tries and never cleared, so a mark that arrives in pieces, or late from
    // the first try, is still found.
    QByteArray answer;
    bool recognised = false;
    for (int attempt = 1; attempt <= NmeaTries && !recognised && !m_layer.AbortRequested(); ++attempt) {
        answer += send(text, true, NmeaAnswerMs);
        // This extra pause applies to the second try alone. It comes after send has read its
        // answer, and the read that follows picks up what arrived in the meantime.
        if (attempt == NmeaTries)
            m_layer.Delay(NmeaSecondTryMs);
        answer += m_layer.ReadAllInput();
        recognised = ClassifyEngineReply(answer, mode);
        if (!recognised) {
            m_layer.Delay(NmeaLateAnswerMs);
            answer += m_layer.ReadAllInput();
            recognised = ClassifyEngineReply(answer, mode);
        }
        m_layer.StepProgress();
    }
    if (!recognised && Beep)
        Beep();
    // Logged in hex as well as text, since the answer may hold binary bytes.
    m_layer.LogReply(Wire::hexDump(answer) + QStringLiteral(" - (") + QString::fromLatin1(answer) + QLatin1Char(')'));
    return recognised;
}

void TGPSCommands::SetGPSDynamics()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return;
    // Sends up to twice and ends at the first acknowledgement. No result is returned; the outcome
    // shows in the log alone.
    for (int attempt = 0; attempt < DynamicsTries && !m_layer.AbortRequested(); ++attempt) {
        const QByteArray answer = send("$PASHS,DYN,6", true);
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
    // Mode 1 sends the binary save command whatever the engine kind. In the other modes the kind
    // selects the text.
    if (mode == 1) {
        // Twelve payload bytes, zero except for bytes 4 and 5.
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
    (void)send(text, true);
    // send has still read and dropped any answer, so it cannot be taken for the reply to the next
    // command.
    m_layer.LogReply(QStringLiteral("No Reply Required"));
}

// Sends a text with its escapes expanded and returns the answer without its last two bytes; an
// answer of two bytes or less gives an empty result. The log gets the answer in full.
QByteArray TGPSCommands::SendTerminalText(const QString& text, bool direct, bool* tooLong)
{
    const QByteArray expanded = GPSTexts::expandEscapes(text.toLatin1());
    // The limit applies after expansion: 254 plain characters and a typed \r are 256 characters
    // but 255 bytes, and pass. The flag is set before the conversation opens, so it is valid even
    // when that is refused.
    if (tooLong != nullptr)
        *tooLong = expanded.size() > 255;
    if (expanded.size() > 255)
        return {};
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {};
    const quint8 start = direct ? ZAVOCommands.Direct : ZAVOCommands.PassThrough;
    m_layer.SendFrame(TCommandLayer::BuildPassThroughFrame(start, expanded, m_layer.Polynomial()));
    const QByteArray answer = m_layer.ReadAnswer(answerLimit());
    m_layer.LogReply(Wire::hexDump(answer) + QStringLiteral(" - (") + QString::fromLatin1(answer) + QLatin1Char(')'));
    return answer.size() > 2 ? answer.first(answer.size() - 2) : QByteArray();
}

// Success means RE in the answer, so this suits commands of the percent family.
bool TGPSCommands::SendEngineCommand(const QString& text)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return false;
    return send(text.toLatin1()).contains(Re);
}

TLinkStatus TGPSCommands::DisableDGPS(bool showResult)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    bool ok = false;
    // The bar is set to its end below after failure too, so it does not stay half way.
    Progress().SetPosition(ProgressStarted);
    switch (GPSTexts::familyFor(model(), engineKind())) {
    case ReceiverFamily::Ubx: {
        const QByteArray payload = QByteArray::fromHex("0000010000000000");
        ok = GPSTexts::containsUbxAck(send(GPSTexts::ubxMessage(UbxConfig, UbxConfigSbas, payload)),
                                      UbxConfig, UbxConfigSbas);
        break;
    }
    case ReceiverFamily::Percent:
        // Models 1 and 2 first get a serial port put in command mode. That answer is not judged;
        // the lock command below alone decides the result.
        if (model() == 1 || model() == 2)
            (void)send(namedEngine() ? "%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd"
                                     : "%set port C to COMMAND%set,/par/dev/ser/c/imode,cmd");
        Progress().SetPosition(ProgressHalfWay);
        // Waits at least 2500 ms, since a short wait could end before the slow acknowledgement is
        // in.
        ok = send(lockText(false), false, PercentLockMs).contains(Re);
        break;
    case ReceiverFamily::J:
        // Mode 0 selects the correction source NONE.
        ok = ConfigureJReceiver(0);
        break;
    case ReceiverFamily::Pashs: {
        QByteArray answer = send("$PASHS,RTC,REM,OFF");
        // The answer to the send counts as the first of the ten looks, so at most nine follow, 9 *
        // 250 = 2250 ms of pauses. The bytes are appended, so an acknowledgement split between two
        // reads is found.
        for (int look = 1; look < PashsDgpsOffLooks && !answer.contains(Ack) && !m_layer.AbortRequested(); ++look) {
            m_layer.Delay(ShortWaitMs);
            answer += m_layer.ReadAllInput();
        }
        ok = answer.contains(Ack);
        break;
    }
    }
    Progress().SetPosition(ProgressDone);
    return outcome(ok, "IDS_DGPSDISABLEOK", "IDS_DGPSDISABLEERR", showResult);
}

TLinkStatus TGPSCommands::EnableDGPS()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    Progress().SetPosition(ProgressStarted);
    // The steps run inside this conversation and may open their own within it.
    const TLinkStatus status = runSteps(EnableDGPSSteps(), "IDS_DGPSENABLEOK");
    Progress().SetPosition(ProgressDone);
    return status;
}

// The family is taken when the list is built, not when a step runs. The steps hold this, so the
// object must outlive the list.
QList<TLinkStep> TGPSCommands::EnableDGPSSteps()
{
    const char* failKey = "IDS_DGPSENABLEERR";
    switch (GPSTexts::familyFor(model(), engineKind())) {
    case ReceiverFamily::Ubx: {
        const QByteArray payload = QByteArray::fromHex("0302010000000000");
        return {commandStep(QStringLiteral("SBAS on"),
                            [this, payload] {
                                return GPSTexts::containsUbxAck(
                                    send(GPSTexts::ubxMessage(UbxConfig, UbxConfigSbas, payload)),
                                    UbxConfig, UbxConfigSbas);
                            },
                            failKey)};
    }
    case ReceiverFamily::Percent: {
        // The percent family is first brought to the off state. DisableDGPS runs silently here, as
        // the step gives the error of this sequence.
        QList<TLinkStep> steps{
            commandStep(QStringLiteral("DGPS off"), [this] { return DisableDGPS(false).ok(); }, failKey),
            textStep(lockText(true), Re, failKey)};
        // Two of the three engines named in namedEngine get one more command. The doubled percent
        // sign is sent as it stands; nothing here formats the text.
        const TGPSBoard b = board();
        if (b.FormOpen && (b.BoardText.contains(QLatin1String("TR_G2")) || b.BoardText.contains(QLatin1String("TR_G3"))))
            steps << textStep("%%set DGPS on%set,/par/pos/mode/cur,wd", Re, failKey);
        return steps;
    }
    case ReceiverFamily::J:
        return {commandStep(QStringLiteral("J receiver"), [this] { return ConfigureJReceiver(1); }, failKey)};
    case ReceiverFamily::Pashs:
        break;
    }
    QList<TLinkStep> steps;
    // Sent in this order, each needing its own acknowledgement before the next goes out.
    for (const char* text : {"$PASHS,RTC,SLC,SBA", "$PASHS,RTC,REM,ON", "$PASHS,RTC,AUT,Y", "$PASHS,SBA,SAM"})
        steps << textStep(text, Ack, failKey);
    return steps;
}

TLinkStatus TGPSCommands::SetBaseStationMode(int mode)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    bool ok = false;
    const int m = model();
    // Models 1, 2 and 6 take the percent commands without a look at the engine kind; the others
    // are told apart by family.
    if (m == 1 || m == 2 || m == 6) {
        // For a named engine port B takes the place of port C, so the second command repeats the
        // first.
        const bool named = namedEngine();
        ok = sendAll({"%set port B to NONE%set,/par/dev/ser/b/imode,none",
                      named ? "%set port B to NONE%set,/par/dev/ser/b/imode,none"
                            : "%set port C to NONE%set,/par/dev/ser/c/imode,none",
                      named ? "%set port B to RTCM%set,/par/dev/ser/b/imode,rtcm"
                            : "%set port C to RTCM%set,/par/dev/ser/c/imode,rtcm",
                      "%%set DGPS on%set,/par/pos/mode/cur,cd", "%set baud to 115200%set,/par/dev/ser/b/rate,115200"},
                     Re);
    } else if (GPSTexts::familyFor(m, engineKind()) == ReceiverFamily::J) {
        // Mode 0 asks for the source OTHER, any other mode for RTK.
        ok = ConfigureJReceiver(mode == 0 ? 2 : 3);
    } else {
        ok = sendAll({"$PASHS,RTC,REM,B", "$PASHS,RTC,AUT,Y", "$PASHS,SPD,B,9", "$PASHS,SAV,Y"}, Ack);
    }
    // The mode also selects the error text, whichever receiver is fitted.
    const char* failKey = mode == 1 ? m_layer.EditionKey("IDS_BASESTATIONMODEERR", "IDS_TDLBASESTATIONMODEERR")
                                    : "IDS_BASESTATIONENABLEERR";
    return outcome(ok, "IDS_BASESTATIONENABLEOK", failKey);
}

TLinkStatus TGPSCommands::DisableSBAS(bool showResult)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    // showResult is needed in both places: the steps use it for their error, runSteps for the
    // success message.
    return runSteps(DisableSBASSteps(showResult), "IDS_DGPSDISABLEOK", showResult);
}

// Without showResult the steps still fail with a verdict but carry no text, which SetRTKModeSteps
// and EnableSBAS rely on.
QList<TLinkStep> TGPSCommands::DisableSBASSteps(bool showResult)
{
    const char* failKey = "IDS_DGPSDISABLEERR";
    return {textStep("%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd", Re, failKey, showResult),
            textStep(lockText(false), Re, failKey, showResult),
            textStep("%%set,/par/pos/mode/cur,cd", Re, failKey, showResult)};
}

TLinkStatus TGPSCommands::EnableSBAS()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    // Switches off silently first, then on again. Each part runs only if the one before succeeded,
    // and outcome gives one message for all three.
    const bool ok = DisableSBAS(false).ok() && SendEngineCommand(QString::fromLatin1(lockText(true))) &&
                    SendEngineCommand(QStringLiteral("%%set,/par/pos/mode/cur,cd"));
    return outcome(ok, "IDS_DGPSENABLEOK", "IDS_DGPSENABLEERR");
}

TLinkStatus TGPSCommands::SetRTKMode(int mode)
{
    // Other modes fail without a message and before anything is sent.
    if (mode != 2 && mode != 3)
        return {LinkVerdict::Failed, {}};
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    return runSteps(SetRTKModeSteps(mode), "IDS_BASESTATIONENABLEOK");
}

QList<TLinkStep> TGPSCommands::SetRTKModeSteps(int mode)
{
    if (mode != 2 && mode != 3)
        return {};
    const char* failKey = "IDS_BASESTATIONENABLEERR";
    // Built without texts of their own; the loop below wraps each step to add this sequence's
    // error.
    QList<TLinkStep> steps = DisableSBASSteps(false);
    // The SBAS steps tell this sequence's error, not their own.
    for (TLinkStep& step : steps)
        step.Run = [this, run = step.Run, failKey] {
            // run is the step's former function, copied before step.Run is replaced, so the
            // wrapper does not call itself.
            TLinkStatus status = run();
            // Success and refusal pass through unchanged. Any other verdict is made anew by
            // outcome, which adds the error text or, after an abort, stays silent.
            return status.ok() || status.Verdict == LinkVerdict::Refused ? status
                                                                           : outcome(false, nullptr, failKey);
        };
    steps << textStep("%Set to extrapolate data%set,/par/pos/pd/mode,extrap", Re, failKey);
    // Mode 2 sets port B to rtcm and the position mode to cd; mode 3 sets jps and pd.
    if (mode == 2)
        steps << textStep("%Set Port B to RTCM%set,/par/dev/ser/b/imode,rtcm", Re, failKey)
              << textStep("%Set GPS to RTK Fixed%set,/par/pos/mode/cur,cd", Re, failKey);
    else
        steps << textStep("%Set Port B to RTK%set,/par/dev/ser/b/imode,jps", Re, failKey)
              << textStep("%Set GPS to RTK Fixed%set,/par/pos/mode/cur,pd", Re, failKey);
    return steps;
}

TLinkStatus TGPSCommands::kalmanOutcome(bool ok, const char* okKey, const char* failKey) const
{
    // Both outcomes of the Kalman commands are told in information boxes.
    TLinkStatus status = outcome(ok, okKey, nullptr);
    // outcome got no error key, so the failure text is added here, and an abort stays without one.
    if (!ok && status.Verdict != LinkVerdict::Aborted)
        status.Messages << TLinkMessage::information(failKey);
    return status;
}

TLinkStatus TGPSCommands::DisableKalman()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    const bool ok = send("$PASHS,KFP,OFF").contains(Ack);
    return kalmanOutcome(ok, "IDS_DISABLEKALMANOK", "IDS_DISABLEKALMANERR");
}

TLinkStatus TGPSCommands::EnableKalman()
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return refused();
    bool ok = send("$PASHS,KFP,ON").contains(Ack);
    if (ok) {
        // 4 * 250 ms make one second. The second command goes out only after the first was
        // acknowledged, and its own acknowledgement decides the final result.
        for (int wait = 0; wait < KalmanSettleWaits; ++wait)
            m_layer.Delay(ShortWaitMs);
        ok = send("$PASHS,KFP,FDE,95").contains(Ack);
    }
    return kalmanOutcome(ok, "IDS_ENABLEKALMANOK", "IDS_ENABLEKALMANERR");
}

// Mode 0 writes the value, any other mode reads it. When reading, Ok means that a number was found
// in the answer.
TDopplerResult TGPSCommands::SetDopplerSmoothing(int mode, int value)
{
    const TCommandLayer::Conversation conversation(m_layer);
    if (conversation.Refused())
        return {false, 0, refused()};
    const bool percent = model() == 1 || model() == 2;
    QByteArray text;
    // A value of 25 becomes "smi,25" for the percent models and "DAP,0.25" for the others: the
    // digits are placed behind "0.", not divided.
    if (mode == 0)
        text = percent ? "%%set,raw/dopp/smi," + QByteArray::number(value) : "$PASHS,DAP,0." + QByteArray::number(value);
    else
        text = percent ? "%%print,raw/dopp/smi" : "$PASHQ,DAP";
    m_layer.Log(mode == 0 ? QStringLiteral("Set SMI Settings In GPS Engine")
                          : QStringLiteral("Get SMI Settings From GPS Engine"));
    const QByteArray answer = send(text, true);
    m_layer.LogReply(QString::fromLatin1(answer));
    TDopplerResult result;
    if (mode == 0) {
        result.Ok = answer.contains(Re);
        result.Status = outcome(result.Ok, nullptr, "IDS_SMIWRITEERR");
        return result;
    }
    // Status and Ok go together: without a readable number Ok is not set and outcome reports the
    // read error.
    if (const std::optional<double> read = GPSTexts::dopplerValue(answer)) {
        result.Ok = true;
        result.Value = *read;
    }
    result.Status = outcome(result.Ok, nullptr, "IDS_SMIREADERR");
    return result;
}

// ---- J family ----------------------------------------------------------------------------------------------

QByteArray TGPSCommands::jSend(const QString& text)
{
    QString line = text;
    // The return is added before SendTerminalText, so it counts towards its limit of 255 bytes.
    if (GPSTexts::jTextNeedsReturn(unitType()))
        line += QLatin1Char('\r');
    return SendTerminalText(line, false);
}

QStringList TGPSCommands::ReadJApplications()
{
    // A missing or garbled answer gives an empty list, which ConfigureJReceiver treats as a
    // failure and its waiting loop as "look again".
    return GPSTexts::jApplications(jSend(QStringLiteral("$JAPP")));
}

bool TGPSCommands::SetJDiffSource(const QString& source)
{
    (void)jSend(QStringLiteral("$JDIFF,") + source);
    // The answer to the setting itself is not judged. After 50 ms the receiver is asked for its
    // source, and only "$>JDIFF," with the wanted name counts as success.
    m_layer.Delay(JDiffQueryMs);
    return jSend(QStringLiteral("$JDIFF")).contains((QStringLiteral("$>JDIFF,") + source).toLatin1());
}

// Turns the mode into the correction source to set and the application that must run for it. False
// for a mode outside 0 to 3, with both outputs left alone.
bool TGPSCommands::chooseApplication(int mode, const QStringList& applications, QString& wanted, QString& source)
{
    switch (mode) {
    case 0: source = QStringLiteral("NONE"); break;
    case 1: source = QStringLiteral("WAAS"); break;
    case 2: source = QStringLiteral("OTHER"); break;
    case 3:
        source = QStringLiteral("RTK");
        // LOCDIF is the fallback even when it is not loaded either; ConfigureJReceiver then finds
        // no match and fails.
        wanted = applications.contains(QStringLiteral("LOCROV")) ? QStringLiteral("LOCROV") : QStringLiteral("LOCDIF");
        return true;
    default: return false;
    }
    wanted = QStringLiteral("WAAS");
    const int unit = unitType();
    // Three unit types may use an ATTITUD application in place of WAAS. With unit '$' and the list
    // ATTITUD2, LOCDIF the choice is ATTITUD2; with unit '2' it stays WAAS and the command fails.
    if (!applications.contains(wanted) && (unit == '$' || unit == ':' || unit == ')'))
        wanted = applications.contains(QStringLiteral("ATTITUD1")) ? QStringLiteral("ATTITUD1") : QStringLiteral("ATTITUD2");
    return true;
}

// Makes the wanted application run, then sets the correction source. The list is read first, since
// nothing can be chosen without it.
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
    // 0 means that it runs already, 1 that it must be switched to. Not found, or further down,
    // nothing is switched and the check after this block fails.
    const qsizetype at = applications.indexOf(wanted);
    if (at == 1) {
        // The wanted application is the other one loaded: switch to it and wait until it runs.
        (void)jSend(QStringLiteral("$JAPP,OTHER"));
        // The receiver gets a second to start the other application before NMEA output is switched
        // off and the looks begin.
        m_layer.Delay(JSwitchMs);
        (void)SetGPSNmeaOutput(1);
        (void)jSend(QStringLiteral("$JDIFF"));
        // value(0) is an empty text for an empty list, so a query without an answer during the
        // start just leads to another look.
        for (int look = 0; look < JSwitchLooks && applications.value(0) != wanted && !m_layer.AbortRequested();
             ++look) {
            m_layer.Delay(JSwitchLookMs);
            applications = ReadJApplications();
        }
    }
    // The source is set only once the wanted application is first in the list and no abort is
    // pending; || stops before SetJDiffSource otherwise.
    if (applications.value(0) != wanted || m_layer.AbortRequested() || !SetJDiffSource(source))
        return false;
    (void)jSend(QStringLiteral("$JAGE,30"));
    // The answer to the last command is not judged, so success rests on the application and the
    // source.
    return true;
}
