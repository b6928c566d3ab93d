// The single steps of the read sequence and of a session's end: each shows its label, writes it into the
// transcript, talks to the logger and stores what it learnt in the logger record or the model.
#include "uLoggerSetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "link/uModuleData.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace
{

// Logger commands of the read sequence (frames with start byte, no data: 5 bytes long).
constexpr std::uint8_t ClockCommand = 4;
constexpr std::uint8_t FirmwareRevisionCommand = 11;
constexpr std::uint8_t InternalBatteryCommand = 12;
constexpr std::uint8_t ExternalBatteryCommand = 13;
constexpr std::uint8_t GpsVersionCommand = 17;
constexpr std::uint8_t ReloadCommand = 21;
constexpr std::uint8_t HardwareRevisionCommand = 23;
constexpr std::uint8_t ForceGpsVersionCommand = 27;
constexpr std::uint8_t GpsRateCommand = 35;
constexpr std::uint8_t StepBareFrameLength = 5;
constexpr std::uint8_t GpsRateFrameLength = 10;
// Leads the data of the frame that sets the receiver's rate; the rate as text follows it.
constexpr char GpsRateSet = static_cast<char>(0xFF);

constexpr int RequestWaits = 3;
constexpr int GpsRateWaits = 8;
constexpr int ReloadWaits = 7;
constexpr int GpsRateReplyLength = 9;
constexpr int ReloadReplyLength = 4;
constexpr int RevisionReplyLength = 5;
constexpr int GpsVersionReplyLength = 8;
constexpr int BatteryReplyLength = 6;
constexpr int ClockReplyLength = 10;

// First byte of a good reply to the revision, version and battery requests; the data starts at the
// byte after it.
constexpr std::uint8_t Accepted = 1;
// The clock reply opens with this value where the other replies carry Accepted.
constexpr std::uint8_t ClockStatus = 6;
// The receiver needs this long to answer again after it was told to report its version.
constexpr int ForcedVersionSettleMs = 1000;
// Firmware revisions below this are too old for the set-up; 0 means none was read.
constexpr int OldestSupportedRevision = 20;
// One count of a battery reading: 5 V over 1024 steps, so 512 counts are 2.5 V.
constexpr double VoltsPerCount = 5.0 / 1024.0;
// The external battery's reading is multiplied by this to get back to the voltage at the battery.
constexpr double ExternalDivider = 4.3;

constexpr std::uint8_t StepTekoModel = 8;
constexpr std::uint8_t StepSlipSensorModel = 9;
constexpr std::uint32_t SlipModeBits = 0x06; // the unit runs as a module of another logger
constexpr std::uint8_t ModuleKindLimit = 71; // kinds above have no table row worth a name

/// Unit types whose sequence skips clock and batteries: the variant codes plus models 8 and 9.
bool withoutInfoCommands(std::uint8_t model, bool variant)
{
    return model == StepTekoModel || model == StepSlipSensorModel || variant;
}

// Such units are not told to open the card again and are let past the oldest-revision check.
// Unlike withoutInfoCommands this leaves the Teko out, so both rules hold for it.
bool noGpsOrCard(std::uint8_t model, int unitType)
{
    return model == 5 || model == 6 || model == StepSlipSensorModel || unitType == '2';
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// Sends a command without data and shows the link's messages unless the user aborted. Any failure
// comes back as an empty array, so callers must check the size before they look at a byte.
QByteArray TLoggerSetup::request(std::uint8_t command, int waits, int replyLength)
{
    const TCommandResult reply =
        m_layer.SendRequest(command, StepBareFrameLength, {}, true, true, waits, replyLength);
    for (const TLinkMessage& message : reply.Status.Messages)
        tellUnlessAborted(message);
    return reply.ok() ? reply.Value : QByteArray();
}

// Mode 1 silences the logger's stream at the start of a read, mode 0 turns it on again at the end.
// With mode 0, false can also mean that the command was left out on purpose, because a changed bus
// setting makes the logger restart.
bool TLoggerSetup::QuietNoise(int mode)
{
    if (mode == 1) {
        label("IDS_QUIETCMD");
    } else {
        // The values as read are kept beside the edited ones; only a difference between the two
        // counts as a change made in this session.
        const TSetupCAN& can = m_info.SetupTabInfo.CAN;
        const bool busChanged = can.ModuleBus != can.ModuleBusRead;
        // These loggers reboot by themselves after such a change: the stream comes back without a word.
        if (busChanged && m_type.Model == 1 && m_type.GPSRevision != '<') {
            tell(TLinkMessage::information("IDS_CORVANTISBUSCHANGED"));
            return false;
        }
        if (busChanged && m_type.Model == 2) {
            tell(TLinkMessage::information("IDS_CORVANTISBUSCHANGED_ZVLRP"));
            return false;
        }
        label("IDS_NOISECMD", false);
        if ((m_type.Model == 1 || m_type.Model == 2) && can.BitTiming != can.BitTimingRead) {
            tell(TLinkMessage::information("IDS_CANBAUDCHANGED"));
            return false;
        }
        // Written after the last early return, so these transcript lines stand only where the
        // command is really sent.
        m_layer.Log(QString());
        m_layer.Log(Translations::tr("IDS_NOISECMD"));
    }
    const TLinkStatus status = m_commands.SetSerialOutput(mode);
    for (const TLinkMessage& message : status.Messages)
        tellUnlessAborted(message);
    progress(mode == 0 ? 98 : 5);
    return status.ok();
}

// Mode 1 closes the card, mode 0 opens it again. Closing is sent to every unit; for a unit without
// a card the opening returns false with nothing sent, so false is not proof of a link error.
bool TLoggerSetup::CloseOpenCard(int mode)
{
    label(mode == 1 ? "IDS_CLOSECFCMD" : "IDS_OPENCFCMD");
    if (mode == 0 && noGpsOrCard(m_type.Model, m_type.GPSRevision))
        return false;
    return m_commands.CloseCard(mode == 1).ok();
}

// Mode 0 starts the receiver's output, any other mode stops it. Loggers whose kind sets the log
// rate at the start take the rate exchange and return from it; the others go through the NMEA
// output command below.
bool TLoggerSetup::StartStopGPS(int mode)
{
    label(mode == 0 ? "IDS_STARTGPSCMD" : "IDS_STOPGPSCMD");
    if (mode == 0 && kind().LogRateAtGpsStart()) {
        // The third generation takes its log rate as the receiver's rate. A rate this session did not read
        // is asked first: a run that ended early must not set the receiver to the model's default.
        const TSetupLog& log = m_info.SetupTabInfo.Log;
        // With m_logRateAsRead the rate found in the logger is used, otherwise the one now in the
        // model. Either is replaced below by the logger's own answer when the session never learnt
        // the rate.
        std::uint8_t code = m_logRateAsRead ? log.LogRateRead : log.LogRate;
        if (m_transfer == nullptr || !m_transfer->LogRateKnown) {
            const TCommandResult asked = m_layer.SendCommand(GpsRateCommand, GpsRateFrameLength,
                                                             SettingsMemory::GpsRateQuestion(), GpsRateWaits,
                                                             GpsRateReplyLength);
            // Without an answer there is no known rate to set, so the receiver is left as it is.
            if (!asked.ok())
                return false;
            code = SettingsMemory::GpsRateCode(asked.Value);
        }
        // The logger confirms by sending the same text back. Only an exact match counts as taken,
        // so the text sent is kept for the comparison.
        const QByteArray rate = SettingsMemory::GpsRateText(code).toLatin1();
        const TCommandResult reply = m_layer.SendCommand(GpsRateCommand, GpsRateFrameLength,
                                                         QByteArray(1, GpsRateSet) + rate, GpsRateWaits,
                                                         GpsRateReplyLength);
        // A different answer may be the rate the receiver kept, as seconds between fixes: "0.25"
        // is told as 4Hz. Empty, non-numeric, zero or negative answers get the general message,
        // which also keeps the division away from zero. The C locale reads the decimal point the
        // same way on every PC.
        if (reply.Value != rate && !aborted()) {
            bool number = false;
            const double seconds = QLocale::c().toDouble(QString::fromLatin1(reply.Value), &number);
            if (!reply.Value.isEmpty() && number && seconds > 0)
                tell(TLinkMessage::error("IDS_GPS_SPEED_ERROR",
                                         QLatin1Char(' ') + QString::number(static_cast<int>(1.0 / seconds)) +
                                             QStringLiteral("Hz")));
            else
                tell(TLinkMessage::error("IDS_GPS_SPEED_ERROR2"));
        }
        progress(210);
        // Kept apart from the return value so that later steps of the session can see whether the
        // rate was accepted.
        m_gpsRateTaken = reply.ok() && reply.Value == rate;
        return m_gpsRateTaken;
    }
    const bool ok = m_gps.SetGPSNmeaOutput(mode);
    if (!ok && !aborted())
        tell(mode == 0 ? TLinkMessage::error("IDS_GPSSTART_FAIL", {}, "IDS_POWERCYCLE")
                       : TLinkMessage::error("IDS_GPSSTOP_FAIL"));
    progress(mode == 0 ? 210 : 16);
    return ok;
}

// Reads the serial number and derives the unit type, model and channel capacity from its first
// characters. False means nothing was read; a unit that is not a logger gives true with notLogger
// set, so the caller has to look at both. In that case the stored serial still has its leading
// type character.
bool TLoggerSetup::GetSerialNumber(bool& notLogger)
{
    label("IDS_GETSERIAL");
    notLogger = false;
    const TLinkResult<QString> serial = m_commands.GetSerialNumber();
    for (const TLinkMessage& message : serial.Status.Messages)
        tellUnlessAborted(message);
    const QString text = serial.ok() ? serial.Value : QString();
    m_type.SetSerialNumber(text);
    if (text.isEmpty())
        return false;
    // The first character is the unit type code itself: '$' is code 36, '0' is code 48.
    const int code = text.at(0).unicode() & 0xFF;
    notLogger = !IdentifyUnitType(code);
    if (notLogger)
        return true;
    m_type.SetGPSRevision(code);
    // The capacity depends on the type code alone, so it can be set before the model is refined
    // below.
    m_info.SetModuleChannelCapacity(ChannelCapacity(code));
    if (m_type.Model == 0 && text.size() > 1 && text.at(1).toLower() == QLatin1Char('x'))
        m_type.SetModel(5); // the speed-sensor build of the second generation
    // The type prefix is cut off: one character for the Teko, two for the rest. "0x1234" is type
    // 48, which starts as model 0, becomes model 5 through the x and keeps "1234" as its serial.
    // The cut must come after the model is known.
    m_type.SetSerialNumber(text.mid(m_type.Model == StepTekoModel ? 1 : 2));
    progress(19);
    return true;
}

// The characters are the same codes UnitType lists as numbers: '$', ')' and ':' are 36, 41 and 58,
// and '\'', '0' and '2' are 39, 48 and 50. A type not named here gets 32.
std::uint8_t TLoggerSetup::ChannelCapacity(int unitType)
{
    switch (unitType) {
    case '$':
    case ')':
    case ':':
        return 20;
    case '\'':
    case '0':
    case '2':
        return 24;
    default:
        return 32;
    }
}

// Maps a type code to a name and, for loggers, a model and sometimes a GPS engine. It changes
// nothing in the session, so it also serves for naming a unit in a message. Non-loggers carry
// neither model nor engine.
TUnitIdentity TLoggerSetup::UnitType(int code)
{
    const auto logger = [](QString name, std::uint8_t model, std::optional<std::uint8_t> engine = {}) {
        return TUnitIdentity{std::move(name), true, model, engine};
    };
    const auto unit = [](QString name) { return TUnitIdentity{std::move(name), false, {}, {}}; };
    const auto latin = [](const char* name) { return QString::fromLatin1(name); };
    switch (code) {
    case 1: case 2: return logger(latin("ZAVOK"), 0);
    case 3: return unit(latin("ADC41"));
    case 4: return unit(latin("ADC42"));
    case 5: return unit(latin("TCQ8"));
    case 6: return unit(latin("DAC41"));
    case 7: case 18: return unit(latin("MFD"));
    case 8: return unit(Translations::tr("IDS_MOTORSPORT"));
    case 9: return logger(latin("SPeedSensor"), 5);
    case 11: return unit(latin("CAN41"));
    case 12: return unit(Translations::tr("IDS_NEWTRACTION"));
    case 14: return logger(latin("100Hz SpeedSensor"), 6);
    case 15: return unit(latin("ADC43"));
    case 16: return logger(QString(), 3);
    case 17: return unit(latin("FIM41"));
    case 19: return unit(latin("FIM42"));
    case 20: return unit(latin("HV MFD"));
    case 21: return unit(latin("HV ADC43"));
    case 22: return logger(latin("ZAVOL"), 1);
    case 23: return unit(latin("IMU"));
    case 25: return unit(latin("YAW42"));
    case 27: case 28: return unit(Translations::tr("IDS_SLIPANGLESENSOR"));
    case 30: return unit(Translations::tr("IDS_FILEMANAGER"));
    case 32: return unit(latin("FIM43"));
    case 35: return unit(latin("CAN42"));
    case 36: return logger(Translations::tr("IDS_SLIPANGLESENSOR"), 9, 5);
    case 37: return logger(latin("ZAVO Teko"), 8, 4);
    case 39: case 50: return logger(latin("ZAVORW"), 0, 4);
    case 40: return unit(Translations::tr("IDS_INPUTMODULE"));
    case 41: return logger(latin("ZAVORN"), 0, 5);
    case 42: return unit(Translations::tr("IDS_BASESTATION_S"));
    case 44: return unit(latin("MFD 2"));
    case 45: return unit(Translations::tr("IDS_PERFORMANCEMETER"));
    case 47: return unit(latin("ZVS10SPS"));
    case 48: case 62: return logger(latin("ZAVOK"), 0, 6);
    // The name comes from the module table; a missing row leaves it empty, but the unit still
    // counts as a logger.
    case 58: {
        const TModuleData* row = unitKind(code);
        return logger(row != nullptr ? latin(row->Name) : QString(), 0, 5);
    }
    case 60: return logger(latin("ZAVOLe"), 1);
    default:
        break;
    }
    // Codes without a case above are looked up in the module table and are never loggers: 10 gets
    // its row's name, or an empty one without a row, while 72 and negative codes are unknown.
    if (code >= 0 && code <= ModuleKindLimit) {
        const TModuleData* row = unitKind(code);
        return unit(row != nullptr ? latin(row->Name) : QString());
    }
    return unit(Translations::tr("IDS_UNKNOWN"));
}

// Stores what the code reveals and tells the user when the unit is not a logger. An engine the
// table does not give is left as it was, for ReadGPSFirmware to settle from the version text.
bool TLoggerSetup::IdentifyUnitType(int code)
{
    const TUnitIdentity identity = UnitType(code);
    if (identity.Model)
        m_type.SetModel(*identity.Model);
    if (identity.Engine)
        m_type.SetGPSEngine(*identity.Engine);
    if (!identity.IsLogger)
        tell(TLinkMessage::error("IDS_INCORRECT_UNIT", QStringLiteral(" - ") + identity.Name));
    return identity.IsLogger;
}

// Returns 0 both when the exchange failed and when the answer held no seed; the caller cannot tell
// the two apart.
std::uint16_t TLoggerSetup::GetSeed()
{
    label("IDS_GETSEED");
    const TLinkResult<std::optional<std::uint16_t>> seed = m_commands.GetUnlockSeed();
    for (const TLinkMessage& message : seed.Status.Messages)
        tellUnlessAborted(message);
    progress(22);
    return seed.ok() && seed.Value ? *seed.Value : 0;
}

bool TLoggerSetup::Unlock(std::uint16_t seed)
{
    label("IDS_UNLOCK");
    const TLinkStatus status = m_commands.Unlock(seed);
    for (const TLinkMessage& message : status.Messages)
        tellUnlessAborted(message);
    progress(25);
    return status.ok();
}

// Unlocks the logger with the seed read before and then checks that the unit may be set up. True
// lets the sequence go on. False with done set means the run ended on purpose; false without it
// means the unlock failed.
bool TLoggerSetup::stepUnlock(RunKind kind, bool& done)
{
    if (!Unlock(m_seed))
        return false;
    // Only the slip sensor and types 58 and 41 can be running as a module of another logger, so
    // the other units skip the extra memory read.
    const int code = m_type.GPSRevision;
    if (m_type.Model != StepSlipSensorModel && code != ':' && code != ')')
        return true;
    const TLinkResult<QByteArray> mode =
        m_commands.ReadMemory(TLoggerCommands::AddressBytes(SettingsMemory::SlipModeAddress), 4);
    // Either mode bit is enough: 0x04 stops the run, 0x01 does not. A read that failed or came
    // back empty does not stop it.
    if (mode.ok() && !mode.Value.isEmpty() && (static_cast<std::uint8_t>(mode.Value[0]) & SlipModeBits) != 0) {
        // Set-up needs it stand alone; the module program's check of the same word says the opposite. The
        // names read the program makes by itself ends as quietly: nobody asked it.
        if (kind != RunKind::CANNames)
            tell(TLinkMessage::error("IDS_ZVS_RNSLAVEERR", {}, "IDS_ZVS_RNSLAVEERR2"));
        done = true;
        return false;
    }
    return true;
}

// Writes the two debug flags as one byte each. If the first write fails the second is not tried;
// the failure is told, but the caller gets no result.
void TLoggerSetup::SetDebugMode(std::uint8_t a, std::uint8_t b)
{
    label("IDS_DEBUGMODE");
    const auto write = [this](std::uint32_t address, std::uint8_t value) {
        return m_commands.WriteMemory(TLoggerCommands::AddressBytes(address), QByteArray(1, static_cast<char>(value)))
            .ok();
    };
    if (!write(SettingsMemory::DebugFlagAAddress, a) || !write(SettingsMemory::DebugFlagBAddress, b))
        tellUnlessAborted(TLinkMessage::error("IDS_SET_DEBUG_FAIL"));
    progress(31);
}

void TLoggerSetup::SetCompatibilityMode(std::uint8_t a)
{
    label("IDS_SETCOMPATABILITYMODE");
    if (!m_commands
             .WriteMemory(TLoggerCommands::AddressBytes(SettingsMemory::CompatibilityAddress),
                          QByteArray(1, static_cast<char>(a)))
             .ok())
        tellUnlessAborted(TLinkMessage::error("IDS_SET_DEBUG_FAIL"));
    progress(34);
}

// Reads the version text and firmware revision, then the receiver, hardware, battery and clock
// details. An abort noticed between the steps returns true, so true does not mean that everything
// was read; callers have to check for the abort themselves.
bool TLoggerSetup::CheckFirmware()
{
    label("IDS_GETFIRMWAREVERSION");
    const TLinkResult<QByteArray> version = m_commands.ReadMemory(
        TLoggerCommands::AddressBytes(SettingsMemory::FirmwareVersionAddress), SettingsMemory::FirmwareVersionLength);
    // The text starts after the first byte and ends at the first zero. The "pro" test comes before
    // the cut, so the word counts even behind a zero byte. When the read fails, the version stored
    // earlier stays.
    if (version.ok() && !version.Value.isEmpty()) {
        QByteArray text = version.Value.mid(1);
        if (m_type.Model == 3 && text.toLower().contains("pro"))
            m_type.SetModel(4);
        const qsizetype zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        m_type.SetFirmwareVersion(QString::fromLatin1(text));
    }
    progress(43);
    if (aborted())
        return true;

    label("IDS_GETFIRMWAREREVISION");
    const QByteArray reply = request(FirmwareRevisionCommand, RequestWaits, RevisionReplyLength);
    // Reply bytes 1, 25 give revision 25. A short or refused reply gives 0, which the check below
    // treats as unreadable rather than old.
    const int revision = reply.size() >= 2 && static_cast<std::uint8_t>(reply[0]) == Accepted
                             ? static_cast<std::uint8_t>(reply[1])
                             : 0;
    m_type.SetFirmwareRevision(revision);
    progress(46);
    const bool exempt = noGpsOrCard(m_type.Model, m_type.GPSRevision);
    // An abort during the request also leaves 0 here; it returns false as well, but without a
    // message.
    if (!exempt && revision < OldestSupportedRevision) {
        if (!aborted())
            tell(revision == 0 ? TLinkMessage::information("IDS_UNABLETOREADFIRMWARE")
                               : TLinkMessage::information(m_globals.Constants.Edition == 3 ? "IDS_TDLUPGRADEFIRMWARE"
                                                                                           : "IDS_UPGRADEFIRMWARE"));
        return false;
    }
    // Held as a list so that one loop can test for an abort before each read. After an abort, the
    // fields of the remaining reads keep their earlier values.
    const std::function<void()> readers[] = {
        [this] { ReadGPSFirmware(); },
        [this] { ReadHardwareRevision(); },
        [this] { m_info.InfoTabInfo.InternalBattery = ReadBatteryVoltage(1); },
        [this] { m_info.InfoTabInfo.ExternalBattery = ReadBatteryVoltage(0); },
        [this] { ReadLoggerClock(); },
        [this] { ReadPCClock(); },
    };
    for (const auto& read : readers) {
        if (aborted())
            return true;
        read();
    }
    return true;
}

// Finds the receiver's version and, from it, the GPS engine that SetDynamics6 and SaveGPSSettings
// later go by, so it has to run before them.
void TLoggerSetup::ReadGPSFirmware()
{
    label("IDS_GETGPSFIRMWARE");
    // Assumed until a readable version arrives; every path without one leaves it set.
    m_info.InfoTabInfo.GPSColdStartNeeded = true;
    QByteArray reply = request(GpsVersionCommand, RequestWaits, GpsVersionReplyLength);
    // A receiver that has not reported its version yet is told to do so, given time, and asked
    // once more.
    if (reply.isEmpty() || static_cast<std::uint8_t>(reply[0]) != Accepted) {
        label("IDS_FORCEGPSFIRMWARE");
        (void)m_layer.SendRequest(ForceGpsVersionCommand, StepBareFrameLength, {}, false, true, 1, 0);
        m_layer.Delay(ForcedVersionSettleMs);
        reply = request(GpsVersionCommand, RequestWaits, GpsVersionReplyLength);
    }
    QString version;
    if (reply.isEmpty()) {
        if (!aborted())
            version = Translations::tr("IDS_NONEFOUND");
    } else if (reply.size() < 3 || reply[2] == '\0') {
        // Too short, or with a zero as the second text byte: there is an answer, but no version in
        // it.
        version = Translations::tr("IDS_CANT_READ");
    } else {
        version = QString::fromLatin1(reply.mid(1));
        // Type 60 always gets engine 8. Engines 2, 4, 5 and 6 are already settled and are not
        // changed by the version text.
        if (m_type.GPSRevision == '<')
            m_type.SetGPSEngine(8);
        else if (const std::uint8_t engine = m_type.GPSEngine;
                 engine != 2 && engine != 4 && engine != 5 && engine != 6) {
            // A version with "rw2" gets its engine by unit type: 39 and 50 give 4, 41 and 58 give
            // 5, 48 and 62 give 6, the rest 2.
            if (version.contains(QStringLiteral("rw2"), Qt::CaseInsensitive)) {
                const int code = m_type.GPSRevision;
                m_type.SetGPSEngine(code == '\'' || code == '2' ? 4 : code == ')' || code == ':' ? 5
                                    : code == '0' || code == '>' ? 6 : 2);
            } else if (!QStringList{"DA", "DC", "GM", "DD"}.contains(version.left(2)) && m_type.Model != 3 &&
                       m_type.Model != 4) {
                // Any other text means engine 1, except on models 3 and 4 or when it starts with
                // DA, DC, GM or DD; there the engine stays as it was.
                m_type.SetGPSEngine(1);
            }
        }
        // Model 1 is also asked through the receiver's own terminal. That answer replaces the
        // version only when it looks like a reply; otherwise the text read above stands.
        if (m_type.Model == 1) {
            const QByteArray answer = m_gps.SendTerminalText(QStringLiteral("%Firmware%print,/par/rcv/ver/main"), false);
            if (answer.toUpper().contains("RE")) {
                const qsizetype from = answer.indexOf("%Firmware%");
                // Skips the ten characters of the %Firmware% tag and stops at the line end:
                // "%Firmware%3.4" followed by a carriage return gives "3.4".
                QByteArray text = from >= 0 ? answer.mid(from + 10) : answer;
                const qsizetype cr = text.indexOf('\r');
                version = QString::fromLatin1(cr >= 0 ? text.left(cr) : text);
            }
        }
        m_info.InfoTabInfo.GPSColdStartNeeded = false;
    }
    m_type.SetGPSVersion(version);
    progress(53);
}

// Besides the revision this sets the memory addresses of some settings and the clock frequency,
// which differ between boards. If the reply is missing or refused the revision becomes 0, and
// addresses and frequency stay as they were.
void TLoggerSetup::ReadHardwareRevision()
{
    label("IDS_HARDWAREREVISIOM");
    const QByteArray reply = request(HardwareRevisionCommand, RequestWaits, RevisionReplyLength);
    progress(59);
    if (reply.size() < 2 || static_cast<std::uint8_t>(reply[0]) != Accepted) {
        m_type.SetHardwareRevision(0);
        return;
    }
    const std::uint8_t value = static_cast<std::uint8_t>(reply[1]);
    TSetupTabInfo& setup = m_info.SetupTabInfo;
    const std::uint8_t model = m_type.Model;
    // These units store the whole byte as their revision and all run at 40 MHz; only their
    // addresses differ.
    if (model == 1 || model == 2 || model == StepSlipSensorModel || isVariant()) {
        m_type.SetHardwareRevision(value);
        setup.Output.Address = 144;
        m_info.ClockFrequency = TZAVO_Info::Clock40MHz;
        if (model == StepSlipSensorModel || isVariant()) {
            setup.Frequency[0].Address = 480;
            setup.Frequency[1].Address = 504;
            setup.Analogue[0].Address = 448;
        } else {
            setup.Frequency[0].Address = 132;
            setup.Analogue[0].Address = 3898;
        }
        return;
    }
    // For the other models only the lowest bit counts: 5 is stored as 1 and means the new board at
    // 40 MHz, 4 is stored as 0 and means the older one at 14 MHz.
    const bool newBoard = (value & 1) != 0;
    m_type.SetHardwareRevision(value & 1);
    setup.Frequency[0].Address = newBoard ? 132 : 107;
    setup.Output.Address = newBoard ? 144 : 119;
    m_info.ClockFrequency = newBoard ? TZAVO_Info::Clock40MHz : TZAVO_Info::Clock14MHz;
}

// Takes 1 for the internal and 0 for the external battery. The result 0.0 stands for a unit that
// is not asked as well as for a failed read.
double TLoggerSetup::ReadBatteryVoltage(int which)
{
    if (withoutInfoCommands(m_type.Model, isVariant()))
        return 0.0;
    label(which == 1 ? "IDS_INTBATTVOLT" : "IDS_EXTBATTVOLT");
    const QByteArray reply =
        request(which == 1 ? InternalBatteryCommand : ExternalBatteryCommand, RequestWaits, BatteryReplyLength);
    progress(which == 1 ? 62 : 56);
    if (reply.size() < 3 || static_cast<std::uint8_t>(reply[0]) != Accepted)
        return 0.0;
    // The high byte comes first: 2 and 88 are 600 counts, about 2.93 V for the internal battery or
    // 12.6 V for the external one.
    const int counts = static_cast<std::uint8_t>(reply[1]) * 256 + static_cast<std::uint8_t>(reply[2]);
    return counts * VoltsPerCount * (which == 0 ? ExternalDivider : 1.0);
}

void TLoggerSetup::ReadLoggerClock()
{
    if (withoutInfoCommands(m_type.Model, isVariant())) {
        m_info.InfoTabInfo.LoggerClock.clear();
        return;
    }
    label("IDS_GETZAVOCLOCK");
    const QByteArray reply = request(ClockCommand, RequestWaits, ClockReplyLength);
    std::array<int, 6> v{}; // hours, minutes, unused, day, month, year
    // Six values after the status byte need at least seven bytes. Without them the zeros stay and
    // the clock shows as "00/00/00   00:00", while a unit that is not asked shows nothing.
    if (reply.size() >= 7 && static_cast<std::uint8_t>(reply[0]) == ClockStatus)
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = static_cast<std::uint8_t>(reply[static_cast<qsizetype>(i) + 1]);
    // Values 14, 5, 0, 9, 3, 21 become "09/03/21   14:05".
    m_info.InfoTabInfo.LoggerClock = twoDigits(v[3]) + QLatin1Char('/') + twoDigits(v[4]) + QLatin1Char('/') +
                                     twoDigits(v[5]) + QStringLiteral("   ") + twoDigits(v[0]) + QLatin1Char(':') +
                                     twoDigits(v[1]);
    progress(68);
}

void TLoggerSetup::ReadPCClock()
{
    label("IDS_PCTIME");
    const QDateTime now = QDateTime::currentDateTime();
    // Same layout as the logger's clock, so that the two can be compared at a glance.
    m_info.InfoTabInfo.PCClock =
        now.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("   ") + now.toString(QStringLiteral("hh:mm"));
}

// Any reply at all counts as success; its content is not examined. After an abort a missing reply
// still returns false, but no message is shown.
bool TLoggerSetup::ReloadSettings()
{
    label("IDS_RESET_EEPROM");
    const TCommandResult reply = m_layer.SendCommand(ReloadCommand, StepBareFrameLength, {}, ReloadWaits, ReloadReplyLength);
    if (reply.Value.isEmpty() && !aborted())
        tell(TLinkMessage::error("IDS_EEPROM_RELOAD_FAIL", {}, "IDS_POWERCYCLE"));
    progress(230);
    return !reply.Value.isEmpty();
}

// Applies only to model 0 with the engine still 0. Where a version was read, that means a text
// starting with DA, DC, GM or DD.
void TLoggerSetup::SetDynamics6()
{
    if (m_type.Model != 0 || m_type.GPSEngine != 0)
        return;
    label("IDS_SET_DYN6");
    m_gps.SetGPSDynamics();
    progress(250);
}

// Engines 1, 7 and 8 are sent no save command, and engine 3 takes its own variant of it. The bar
// moves on in either case.
void TLoggerSetup::SaveGPSSettings()
{
    const std::uint8_t engine = m_type.GPSEngine;
    if (engine != 1 && engine != 7 && engine != 8) {
        label("IDS_SAVEGPSSETTINGS");
        m_gps.SaveGPSSettings(engine == 3 ? 1 : 0);
    }
    progress(290);
}
