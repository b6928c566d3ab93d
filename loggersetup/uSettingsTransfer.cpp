/*
 * Moves the logger's settings between its memory and the set-up model, one step per setting and in
 * either direction. settingsSteps picks the steps that suit the logger's kind, and
 * runSettingsSteps calls them in turn and merges their outcomes. WriteBack puts the log channels
 * and the module-bus word before those steps, and the vehicle separation and the level source
 * after them. The steps share the model in m_info, the m_unread count of questions without a
 * usable answer, and the ReinitPending flag, which the end of a write run settles. Several write
 * steps compare a value with its "Read" copy and send nothing when the two agree.
 */
#include "uSettingsTransfer.h"

#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace
{

using Direction = TSettingsTransfer::Direction;
using namespace SettingsMemory;

// Logger commands of the set-up besides memory access.
constexpr quint8 TransferGpsRateCommand = 35;
constexpr quint8 TransferGpsRateFrameLength = 10;
constexpr int TransferGpsRateWaits = 2;
constexpr int TransferGpsRateReplyLength = 9;
constexpr quint8 BusSettingCommand = 36;
constexpr quint8 BusSettingFrameLength = 7;
constexpr int BusSettingWaits = 10;
constexpr int BusSettingReplyLength = 6;
// First data byte of the bus command: 0x00 asks for the setting and 0xFF sets it. The module-bus
// value follows as the second byte in both cases.
constexpr char BusSettingRead = 0x00;
constexpr char BusSettingWrite = static_cast<char>(0xFF);

bool isRead(Direction direction)
{
    return direction == Direction::Read;
}

// An empty array, which is what Read returns for a missing or short reply, gives the fallback, so
// single-byte settings can be decoded without a separate check.
std::uint8_t firstByte(const QByteArray& bytes, std::uint8_t fallback)
{
    return bytes.isEmpty() ? fallback : static_cast<std::uint8_t>(bytes[0]);
}

/// Part keys are compared by their text: the same key may sit at two addresses.
bool hasWriteBackPart(const QList<const char*>& parts, const char* part)
{
    return std::any_of(parts.begin(), parts.end(), [part](const char* p) { return qstrcmp(p, part) == 0; });
}

/// Takes a step's outcome into the sequence's: its messages, and its failure unless one came before.
void merge(TLinkStatus& sequence, const TLinkStatus& step)
{
    sequence.add(step);
    if (!step.ok() && sequence.ok())
        sequence.Verdict = step.Verdict;
}

} // namespace

TSettingsTransfer::TSettingsTransfer(TLoggerCommands& commands, TCommandLayer& layer, TZAVO_Info& info,
                                     const TTransferContext& context)
    : m_commands(commands), m_layer(layer), m_info(info), m_context(context)
{
}

// Writes in the order given and stops at the first failure. Writes already made stay in the
// logger's memory, as nothing is rolled back, and an empty list counts as success.
TLinkStatus TSettingsTransfer::Execute(const std::vector<TMemoryWrite>& writes)
{
    for (const TMemoryWrite& write : writes) {
        TLinkStatus status = m_commands.WriteMemory(TLoggerCommands::AddressBytes(write.Address), write.Data);
        if (!status.ok())
            return status;
    }
    return {};
}

// Returns either exactly count bytes or none: a reply of another length is dropped like a missing
// one. Callers can therefore index the bytes after checking isEmpty alone. Each miss raises
// m_unread, which is how read steps signal trouble, since most of them return success regardless.
QByteArray TSettingsTransfer::Read(std::uint32_t address, int count)
{
    const TLinkResult<QByteArray> result = m_commands.ReadMemory(TLoggerCommands::AddressBytes(address), count);
    if (result.ok() && result.Value.size() == count)
        return result.Value;
    ++m_unread;
    return {};
}

void TSettingsTransfer::transcriptLine(const QString& text)
{
    m_layer.Log(text);
}

void TSettingsTransfer::label(const char* key)
{
    // The strip names the step under way, so that a slow logger is seen working through them.
    const QString text = Translations::tr(key);
    Progress().SetCaption(text);
    transcriptLine(QString());
    transcriptLine(text);
}

// Turns a status that is still ok into a failure, which matters when the link worked but the
// answer was wrong, as with the echo check in TransferBusSetting. A failure verdict already
// present is kept. After an abort the verdict stands but no error text is added.
void TSettingsTransfer::report(TLinkStatus& status, const char* key) const
{
    if (status.ok())
        status.Verdict = LinkVerdict::Failed;
    if (!m_layer.AbortRequested())
        status.Messages << TLinkMessage::error(key);
}

// With a null failKey the failed status goes back as it came, without an added message.
TLinkStatus TSettingsTransfer::writeByte(std::uint32_t address, std::uint8_t value, const char* failKey)
{
    TLinkStatus status = Execute({{address, QByteArray(1, static_cast<char>(value))}});
    if (!status.ok() && failKey != nullptr)
        report(status, failKey);
    return status;
}

// Builds the list afresh on every call from the kind and Receiver, so the progress count, the
// planned parts and FailedPart agree only while those stay unchanged. Example: model 1 with unit
// type '<' and a receiver gets 12 steps, the five common ones, bus setting, log options, serial
// rate, Kalman, Doppler smoothing, IMU Kalman and termination.
std::vector<TSettingsTransfer::TSettingsStep> TSettingsTransfer::settingsSteps() const
{
    const TLoggerKind& kind = m_context.Kind;
    using T = TSettingsTransfer;
    // Each entry holds the method, the name stored in FailedStep when it fails, and the key of the
    // part shown to the user. FailedPart finds the key by that name, so names must stay unique
    // within the list.
    std::vector<TSettingsStep> steps{{&T::TransferLogRate, "TransferLogRate", "IDS_WBPART_LOGRATE"},
                                     {&T::TransferStopLogDelay, "TransferStopLogDelay", "IDS_WBPART_STOPDELAY"},
                                     {&T::TransferCANMode, "TransferCANMode", "IDS_WBPART_CANMODE"},
                                     {&T::TransferCANTxIdents, "TransferCANTxIdents", "IDS_WBPART_CANTXIDENTS"},
                                     {&T::TransferCANBaudRate, "TransferCANBaudRate", "IDS_WBPART_CANBAUD"}};
    if (kind.Model == 1 || kind.Model == 2)
        steps.push_back({&T::TransferBusSetting, "TransferBusSetting", "IDS_WBPART_MODULEBUS"});
    steps.push_back({&T::TransferLogOptions, "TransferLogOptions", "IDS_WBPART_LOGCONDITIONS"});
    steps.push_back({&T::TransferSerialRate, "TransferSerialRate", "IDS_WBPART_SERIALRATE"});
    if (kind.Model == 1 || kind.Model == 2 || kind.IsVariant())
        steps.push_back({&T::TransferKalmanFilter, "TransferKalmanFilter", "IDS_WBPART_KALMAN"});
    // The smoothing steps dereference Receiver without a check of their own, so this condition and
    // the one for model 0 must keep them out of the list when there is no receiver.
    if ((kind.Model == 1 || kind.Model == 2) && Receiver != nullptr)
        steps.push_back({&T::TransferDopplerSmoothing, "TransferDopplerSmoothing", "IDS_WBPART_SMOOTHING"});
    if (kind.Model == 0 && Receiver != nullptr)
        steps.push_back({&T::readReceiverSmoothingStep, "ReadReceiverSmoothing", "IDS_WBPART_SMOOTHING"});
    if ((kind.Model == 1 || kind.Model == 2) && kind.IsInertial())
        steps.push_back({&T::TransferIMUKalman, "TransferIMUKalman", "IDS_WBPART_IMUKALMAN"});
    if (kind.Model == 3 || kind.Model == 4)
        steps.push_back({&T::TransferGPSFormat, "TransferGPSFormat", "IDS_WBPART_GPSFORMAT"});
    if (kind.IsInertial())
        steps.push_back({&T::TransferCANTermination, "TransferCANTermination", "IDS_WBPART_TERMINATION"});
    return steps;
}

// Runs the steps without the rest of a write-back. A negative ProgressEnd means no progress is
// shown; otherwise the stretch is divided into as many parts as there are steps and lives until
// the run is over.
TLinkStatus TSettingsTransfer::TransferSettings(Direction direction)
{
    std::optional<TProgressStretch> stretch;
    if (ProgressEnd >= 0)
        stretch.emplace(ProgressEnd, static_cast<int>(settingsSteps().size()));
    return runSettingsSteps(direction, stretch ? &*stretch : nullptr);
}

// Without StopAtFirstFailure every step is tried and the verdict is that of the first failure.
// With it, the run ends at the failing step and leaves its name in FailedStep. An abort seen
// between steps ends the run in both modes and sets no FailedStep.
TLinkStatus TSettingsTransfer::runSettingsSteps(Direction direction, TProgressStretch* stretch)
{
    const TLoggerKind& kind = m_context.Kind;
    // These loggers take no settings: a read fetches just the logging state, and a write succeeds
    // without sending anything.
    if (kind.IsTeko())
        return isRead(direction) ? ReadLogOnlyWhenMoving() : TLinkStatus{};
    TLinkStatus sequence;
    for (const TSettingsStep& step : settingsSteps()) {
        if (m_layer.AbortRequested()) {
            sequence.Verdict = LinkVerdict::Aborted;
            return sequence;
        }
        // Taken before the step so that its own misses can be told from earlier ones. If the count
        // is 3 here and 4 after the step, one question of this step went unanswered.
        const int unreadBefore = m_unread;
        m_stepDeferred = false;
        const TLinkStatus outcome = (this->*step.Run)(direction);
        if (stretch != nullptr)
            stretch->PartDone();
        merge(sequence, outcome);
        // A part counts as written when its write step succeeded and did not put the work off. The
        // third generation's log rate sets m_stepDeferred and so stays out of m_written.
        if (outcome.ok() && !isRead(direction) && !m_stepDeferred && !hasWriteBackPart(m_written, step.Part))
            m_written << step.Part;
        if (!StopAtFirstFailure)
            continue;
        if (!outcome.ok()) {
            FailedStep = QString::fromLatin1(step.Name);
            return sequence;
        }
        // A read step that got no answer usually still returns success with defaults in the model,
        // so the raised count is what turns it into a NoResponse failure here.
        if (isRead(direction) && m_unread > unreadBefore) {
            FailedStep = QString::fromLatin1(step.Name);
            sequence.Verdict = LinkVerdict::NoResponse;
            return sequence;
        }
    }
    // The re-initialisation comes after all steps so that one restart covers every change that
    // asked for it. After an abort it is skipped and ReinitPending stays set.
    if (!isRead(direction) && !m_layer.AbortRequested()) {
        const TLinkStatus outcome = ReinitIfPending();
        merge(sequence, outcome);
        if (!outcome.ok())
            FailedStep = QStringLiteral("ReinitCAN");
    }
    return sequence;
}

// The closing re-initialisation is no entry of the step list, hence its own case. An empty or
// unknown FailedStep gives null, as after an abort between two steps.
const char* TSettingsTransfer::FailedPart() const
{
    if (FailedStep == QLatin1String("ReinitCAN"))
        return "IDS_WBPART_CANRESTART";
    for (const TSettingsStep& step : settingsSteps())
        if (FailedStep == QLatin1String(step.Name))
            return step.Part;
    return nullptr;
}

// The parts a write-back plans, in the order WriteBack handles them; its list of unwritten parts
// is this list less m_written. A part added to WriteBack needs its key here too, or it would never
// be reported as unwritten.
QList<const char*> TSettingsTransfer::writeBackParts() const
{
    QList<const char*> parts{"IDS_WBPART_CHANNELS"};
    if (!m_context.Kind.IsTeko()) {
        parts << "IDS_WBPART_MODULEWORD";
        for (const TSettingsStep& step : settingsSteps())
            if (!hasWriteBackPart(parts, step.Part))
                parts << step.Part;
    }
    if (VehicleSeparationWrite)
        parts << "IDS_WBPART_VEHICLESEPARATION";
    parts << "IDS_WBPART_LEVELSOURCE";
    return parts;
}

QString TSettingsTransfer::PartsText(const QList<const char*>& parts)
{
    QStringList texts;
    for (const char* part : parts)
        texts << Translations::tr(part);
    return texts.join(QStringLiteral(", "));
}

// Writes the whole set-up in a fixed order and stops at the first failing part, except that a
// failed vehicle separation still lets the level source be written. The result names the failed
// step and splits the planned parts into written and unwritten.
TSettingsTransfer::TWriteBackResult TSettingsTransfer::WriteBack(bool checkMemory, const ClearMemoryOffer& clearMemory)
{
    TWriteBackResult result;
    // Both are left over from any earlier run: a stale FailedStep would name the wrong part after
    // an abort, and stale entries in m_written would hide parts from the unwritten list.
    FailedStep.clear();
    m_written.clear();
    // Fills the result for every early exit. A deferred log rate is listed among the unwritten
    // parts here, even though its step returned success.
    const auto stop = [this, &result](const TLinkStatus& status, const QString& step, const char* part) {
        result.Status = status;
        result.FailedStep = step;
        result.FailedPart = part;
        result.WrittenParts = m_written;
        for (const char* planned : writeBackParts())
            if (!hasWriteBackPart(m_written, planned))
                result.UnwrittenParts << planned;
        return result;
    };
    // The bar moves a part on with the log list and masks, the modules' words, the bus word, each settings
    // step, the vehicle separation and the level output's source.
    constexpr int PartsBesideTheSettings = 5;
    std::optional<TProgressStretch> stretch;
    if (ProgressEnd >= 0)
        stretch.emplace(ProgressEnd, static_cast<int>(settingsSteps().size()) + PartsBesideTheSettings);
    const auto partDone = [&stretch] {
        if (stretch)
            stretch->PartDone();
    };
    TLinkStatus status = WriteLogChannels(checkMemory, clearMemory);
    if (!status.ok())
        return stop(status, QStringLiteral("WriteLogChannels"), "IDS_WBPART_CHANNELS");
    m_written << "IDS_WBPART_CHANNELS";
    partDone();
    if (!m_context.Kind.IsTeko()) {
        // The hook runs before the module-bus word is written and has no outcome to check, so it
        // cannot stop the write-back.
        if (BeforeModuleBusWord)
            BeforeModuleBusWord();
        partDone();
        status = WriteModuleBusWord();
        if (!status.ok())
            return stop(status, QStringLiteral("WriteModuleBusWord"), "IDS_WBPART_MODULEWORD");
        m_written << "IDS_WBPART_MODULEWORD";
        partDone();
    }
    // Set just for this run and cleared before the status is looked at, so that an early return
    // does not leave later TransferSettings calls stopping at their first failure.
    StopAtFirstFailure = true;
    status = runSettingsSteps(Direction::Write, stretch ? &*stretch : nullptr);
    StopAtFirstFailure = false;
    if (!status.ok())
        return stop(status, FailedStep.isEmpty() ? QStringLiteral("TransferSettings") : FailedStep, FailedPart());
    // A failed vehicle-separation write is told, the level source is still written, and then the write-back
    // stops like any other step, so that the edits are not lost with the closing form.
    const TLinkStatus separation = VehicleSeparationWrite ? VehicleSeparationWrite() : TLinkStatus{};
    if (VehicleSeparationWrite && separation.ok())
        m_written << "IDS_WBPART_VEHICLESEPARATION";
    partDone();
    status = WriteLevelModuleSource();
    // Starts from the separation's outcome and adds the level source's messages, so both are told.
    // If both fail, the level source gives the verdict and the failed step; if just the separation
    // failed, its own verdict remains and the last check below stops with it.
    TLinkStatus told = separation;
    told.add(status);
    if (!status.ok()) {
        told.Verdict = status.Verdict;
        return stop(told, QStringLiteral("WriteLevelModuleSource"), "IDS_WBPART_LEVELSOURCE");
    }
    m_written << "IDS_WBPART_LEVELSOURCE";
    if (!separation.ok())
        return stop(told, QStringLiteral("VehicleSeparation"), "IDS_WBPART_VEHICLESEPARATION");
    result.Status = told;
    result.WrittenParts = m_written;
    return result;
}

// Three cases: loggers without log settings do nothing, the third generation is asked for its
// receiver's rate, and the others keep one byte in memory. For that byte, code 3 is stored as 3 at
// address 246 for the RW unit types and as divider 9 at address 131 otherwise.
TLinkStatus TSettingsTransfer::TransferLogRate(Direction direction)
{
    const TLoggerKind& kind = m_context.Kind;
    TSetupLog& log = m_info.SetupTabInfo.Log;
    if (kind.WithoutLogSettings())
        return {};
    if (kind.LogRateAtGpsStart()) {
        // The third generation takes its rate when its GPS is started; only the question is asked here.
        if (!isRead(direction)) {
            m_stepDeferred = true;
            return {};
        }
        label("IDS_GETGPSSPEED");
        const TCommandResult reply =
            m_layer.SendCommand(TransferGpsRateCommand, TransferGpsRateFrameLength, GpsRateQuestion(), TransferGpsRateWaits, TransferGpsRateReplyLength);
        // LogRateKnown tells a rate really given from the code 0 that GpsRateCode yields for a
        // missing or unknown text. It is set here but never cleared.
        if (reply.ok())
            LogRateKnown = true;
        else
            ++m_unread;
        log.SetLogRate(GpsRateCode(reply.Value));
        log.LogRateRead = log.LogRate;
        return {};
    }
    const std::uint32_t address = LogRateAddress(kind);
    if (!isRead(direction)) {
        label("IDS_SETLOGSPEED");
        return writeByte(address, EncodeLogRate(kind, log.LogRate), "IDS_CF_LOG_SPEEDFAIL");
    }
    label("IDS_GETLOGSPEED");
    const QByteArray bytes = Read(address, 1);
    // A missing reply reads as code 0, and LogRateRead takes the same value, so the two agree
    // after any read.
    log.SetLogRate(bytes.isEmpty() ? 0 : DecodeLogRate(kind, firstByte(bytes, 0)));
    log.LogRateRead = log.LogRate;
    return {};
}

TLinkStatus TSettingsTransfer::TransferStopLogDelay(Direction direction)
{
    TSetupLog& log = m_info.SetupTabInfo.Log;
    if (m_context.Kind.WithoutLogSettings())
        return {};
    if (!isRead(direction)) {
        label("IDS_SETSTOPDELAY");
        return writeByte(StopLogDelayAddress, log.StopLogDelay, "IDS_STOPDELAYFAIL");
    }
    label("IDS_GETSTOPDELAY");
    log.SetStopLogDelay(firstByte(Read(StopLogDelayAddress, 1), 0));
    return {};
}

TLinkStatus TSettingsTransfer::TransferCANMode(Direction direction)
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    if (isRead(direction)) {
        label("IDS_GET_CORVANTISMODE");
        can.SetBusMode(firstByte(Read(CANModeAddress, 1), 0));
        can.BusModeRead = can.BusMode;
        return {};
    }
    label("IDS_SET_CORVANTISMODE");
    const char* failKey = m_context.Kind.Model == 1 ? "IDS_ZVL_CANMSG_FAIL" : "IDS_SET_CORVANTISMODE_FAIL";
    const TLinkStatus status = writeByte(CANModeAddress, can.BusMode, failKey);
    if (!status.ok() || can.ModuleBus == can.ModuleBusRead)
        return status;
    return reinitNowOrLater([&can] { can.ModuleBusRead = can.ModuleBus; });
}

// Inertial units re-initialise at once, and taken runs only if that succeeds. For the others the
// work is left to ReinitIfPending and taken is not called, so the "Read" copies keep their old
// values and a later step still sees the change.
TLinkStatus TSettingsTransfer::reinitNowOrLater(const std::function<void()>& taken)
{
    if (!m_context.Kind.IsInertial()) {
        // The logger takes the change when it re-initialises at the end of the write (it reboots then).
        m_info.SetupTabInfo.CAN.ReinitPending = true;
        return {};
    }
    TLinkStatus status = m_commands.ReinitCAN();
    if (status.ok())
        taken();
    return status;
}

// The identifiers lie in four places: 0 to 3 in one 16-byte block at 89, then 4 at 158, 5 at 195
// and, where the logger keeps it, 6 at 199.
TLinkStatus TSettingsTransfer::TransferCANTxIdents(Direction direction)
{
    const TLoggerKind& kind = m_context.Kind;
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    const bool edition3 = m_layer.Edition() == 3;
    if (!isRead(direction)) {
        label(edition3 ? "IDS_SET_TDLCANTXID" : "IDS_SET_CANTXID");
        const std::optional<std::vector<TMemoryWrite>> writes = EncodeTxIdents(kind, can);
        // EncodeTxIdents gives nothing if any text is not hex, so one bad identifier fails the
        // step before a single byte is written.
        TLinkStatus status = writes ? Execute(*writes) : TLinkStatus{LinkVerdict::Failed, {}};
        if (!status.ok())
            report(status, m_layer.EditionKey("IDS_CANTXID_FAIL", "IDS_TDLCANTXID_FAIL"));
        return status;
    }
    label(edition3 ? "IDS_GET_TDLCANTXID" : "IDS_GET_CANTXID");
    // An identifier that cannot be decoded gets its default text, "305" for index 4, for example.
    // The extended flag is touched only where the logger carries one.
    auto take = [&](int i, QByteArrayView bytes, qsizetype offset) {
        const std::optional<TTxIdent> ident = DecodeTxIdent(kind, bytes, offset);
        can.SetTxIdent(i, ident ? ident->Text : DefaultTxIdent(i));
        if (ident && ident->Extended)
            can.SetExtendedId(i, *ident->Extended);
    };
    const QByteArray first = Read(TxIdentBlockAddress, 16);
    // Without the first block the other addresses are not asked at all; the seven defaults are set
    // and m_unread has risen by one.
    if (first.isEmpty()) {
        for (int i = 0; i < TSetupCAN::IdentCount; ++i)
            can.SetTxIdent(i, DefaultTxIdent(i));
        return {};
    }
    for (int i = 0; i < 4; ++i)
        take(i, first, 4 * i);
    take(4, Read(TxIdentAddress[4], 4), 0);
    take(5, Read(TxIdentAddress[5], 4), 0);
    if (HasSeventhIdent(kind))
        take(6, Read(TxIdentAddress[6], 4), 0);
    else
        can.SetTxIdent(6, DefaultTxIdent(6));
    return {};
}

TLinkStatus TSettingsTransfer::TransferCANBaudRate(Direction direction)
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    if (isRead(direction)) {
        label("IDS_GET_CANBAUD");
        const QByteArray bytes = Read(BitTimingAddress, 2);
        if (bytes.isEmpty()) {
            can.SetBaudRate(0);
            return {};
        }
        // The "Read" copy is taken from the model after the setter, not from the raw bytes, so an
        // untouched timing compares equal when it is written back.
        for (int i = 0; i < 2; ++i) {
            can.SetBitTiming(i, static_cast<std::uint8_t>(bytes[i]));
            can.BitTimingRead[static_cast<std::size_t>(i)] = can.BitTiming[static_cast<std::size_t>(i)];
        }
        can.SetBaudRate(BaudRateCode(m_context.Kind, can.BitTiming[0], can.BitTiming[1]));
        return {};
    }
    // Unchanged registers are neither written nor followed by a re-initialisation; the step still
    // counts as a success.
    if (can.BitTiming == can.BitTimingRead)
        return {};
    label("IDS_SET_CANBAUD");
    const QByteArray bytes{reinterpret_cast<const char*>(can.BitTiming.data()), 2};
    TLinkStatus status = Execute({{BitTimingAddress, bytes}});
    if (!status.ok()) {
        report(status, "IDS_SET_CANBAUD_FAIL");
        return status;
    }
    return reinitNowOrLater([&can] { can.BitTimingRead = can.BitTiming; });
}

TLinkStatus TSettingsTransfer::TransferBusSetting(Direction direction)
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    const QString unit = m_layer.Edition() == 3 ? QStringLiteral("UNDQ") : QStringLiteral("Corvantis");
    if (!isRead(direction) && can.ModuleBus == can.ModuleBusRead)
        return {};
    transcriptLine(QString());
    transcriptLine(QStringLiteral("%1 %2 Bus Setting").arg(isRead(direction) ? "Get" : "Set", unit));
    QByteArray data;
    data.append(isRead(direction) ? BusSettingRead : BusSettingWrite);
    data.append(static_cast<char>(can.ModuleBus));
    const TCommandResult reply =
        m_layer.SendCommand(BusSettingCommand, BusSettingFrameLength, data, BusSettingWaits, BusSettingReplyLength);
    // The answer counts when it holds at least one byte, whatever the reply's status. Without one,
    // the model keeps its previous bus value.
    if (isRead(direction)) {
        if (!reply.Value.isEmpty()) {
            can.SetModuleBus(firstByte(reply.Value, 0));
            can.ModuleBusRead = can.ModuleBus;
        } else {
            ++m_unread;
        }
        return {};
    }
    TLinkStatus status = reply.Status;
    // The logger answers a write with the value it now has. A missing or different first byte
    // fails the step even if the link itself reported success.
    if (reply.Value.isEmpty() || firstByte(reply.Value, 0) != can.ModuleBus)
        report(status, m_layer.EditionKey("IDS_BUSSWITCHFAIL", "IDS_TDLBUSSWITCHFAIL"));
    return status;
}

TLinkStatus TSettingsTransfer::TransferLogOptions(Direction direction)
{
    const TLoggerKind& kind = m_context.Kind;
    TSetupLog& log = m_info.SetupTabInfo.Log;
    if (kind.WithoutLogSettings())
        return {};
    // Model 1 keeps eight conditions in 48 bytes, and its logging condition is derived from them
    // on reading. Other models keep a two-byte word at 85, where "only when moving" (0) is stored
    // as 19 00.
    if (kind.Model == 1) {
        if (!isRead(direction)) {
            label("IDS_SETLOGOPTIONS");
            TLinkStatus status = Execute({{LogConditionsAddress, EncodeLogConditions(m_info.LogOptions)}});
            if (!status.ok())
                report(status, "IDS_LOGOPTIONFAIL");
            return status;
        }
        label("IDS_GETLOGOPTIONS");
        const std::optional<TDecodedLogConditions> decoded =
            DecodeLogConditions(Read(LogConditionsAddress, LogConditionsLength), m_context.MovingThreshold);
        // With fewer than 48 bytes nothing is decoded, and both the options and the logging
        // condition stay as they were.
        if (decoded) {
            m_info.LogOptions = decoded->Options;
            log.SetLogWhenMoving(decoded->LogWhenMoving);
        }
        return {};
    }
    if (!isRead(direction)) {
        label("IDS_SETLOGWHENMOVE");
        TLinkStatus status = Execute({{LogWhenMovingAddress, EncodeLogWhenMovingWord(log.LogWhenMoving)}});
        if (!status.ok())
            report(status, "IDS_LOGWHENMOVINGFAIL");
        return status;
    }
    label("IDS_GETLOGWHENMOVE");
    log.SetLogWhenMoving(DecodeLogWhenMovingWord(Read(LogWhenMovingAddress, 2)));
    return {};
}

// Tests bit 0x800 of a word stored least significant byte first, so the bytes 00 08 00 00 read as
// continuous logging (1). No reply reads as 1 too, but raises m_unread.
TLinkStatus TSettingsTransfer::ReadLogOnlyWhenMoving()
{
    label("IDS_GETLOGWHENMOVE");
    m_info.SetupTabInfo.Log.SetLogWhenMoving(DecodeTekoState(Read(TekoStateAddress, 4)));
    return {};
}

TLinkStatus TSettingsTransfer::TransferSerialRate(Direction direction)
{
    TSetupLog& log = m_info.SetupTabInfo.Log;
    transcriptLine(QString());
    if (!isRead(direction)) {
        transcriptLine(QStringLiteral("Set Serial Update Rate"));
        return writeByte(SerialRateAddress, EncodeSerialRate(m_context.Kind, log.SerialRate), "IDS_SERIALRATEFAIL");
    }
    transcriptLine(QStringLiteral("Get Serial Update Rate"));
    log.SetSerialRate(DecodeSerialRate(m_context.Kind, firstByte(Read(SerialRateAddress, 1), 0)));
    return {};
}

TLinkStatus TSettingsTransfer::TransferKalmanFilter(Direction direction)
{
    TSetupGPS& gps = m_info.SetupTabInfo.GPS;
    const std::uint32_t address = KalmanAddressFor(m_context.Kind);
    if (!isRead(direction)) {
        label("IDS_SETKALMANFILTER");
        TLinkStatus status = Execute({{address, EncodeKalman(gps)}});
        if (!status.ok())
            report(status, "IDS_KALMANFILTERFAIL");
        return status;
    }
    label("IDS_GETKALMANFILTER");
    // Position level first, then velocity level, the same order EncodeKalman writes. A missing
    // reply sets both to 0.
    const QByteArray bytes = Read(address, 2);
    if (bytes.isEmpty()) {
        gps.PositionFilter = 0;
        gps.VelocityFilter = 0;
        return {};
    }
    gps.SetPositionFilter(static_cast<std::uint8_t>(bytes[0]));
    gps.SetVelocityFilter(static_cast<std::uint8_t>(bytes[1]));
    return {};
}

// Handles the value in two places: the receiver is asked or set first, and on a write the logger's
// memory gets the same value at 450.
TLinkStatus TSettingsTransfer::TransferDopplerSmoothing(Direction direction)
{
    TSetupGPS& gps = m_info.SetupTabInfo.GPS;
    const TDopplerResult receiver = Receiver->SetDopplerSmoothing(isRead(direction) ? 1 : 0, gps.Optimisation);
    TLinkStatus status = receiver.Status;
    // The receiver's number is clamped before the cast because converting a double outside the
    // byte's range is undefined in C++. For example, 300.0 becomes 255 and 2.7 is cut to 2.
    if (isRead(direction)) {
        // A value the receiver did not give is not read: the session's end writes it back as the logger's.
        if (receiver.Ok)
            gps.SetOptimisation(static_cast<std::uint8_t>(std::clamp(receiver.Value, 0.0, 255.0)));
        else if (!m_layer.AbortRequested())
            ++m_unread;
        return {};
    }
    transcriptLine(QStringLiteral("Set SMI Settings Setting"));
    const TLinkStatus written = writeByte(ReceiverSmoothingAddress, gps.Optimisation, "IDS_SETSMIFAIL");
    status.add(written);
    // The memory write alone decides whether the step passes. A receiver that refused the value is
    // told through its messages but does not fail the write.
    status.Verdict = written.Verdict;
    return status;
}

TLinkStatus TSettingsTransfer::ReadReceiverSmoothing()
{
    TSetupGPS& gps = m_info.SetupTabInfo.GPS;
    transcriptLine(QString());
    transcriptLine(QStringLiteral("Get DAP value"));
    const std::uint8_t engine = m_context.Engine;
    // These four engine codes are asked with one command and all others with another, and the
    // answers are matched against different texts below. The carriage return is added only to the
    // first command, and only for RW unit types.
    const bool jFamily = engine == 2 || engine == 4 || engine == 5 || engine == 6;
    QString text = jFamily ? QStringLiteral("$JTAU,SPEED") : QStringLiteral("$PASHQ,DAP");
    if (jFamily && m_context.Kind.IsVariant())
        text += QLatin1Char('\r');
    const QByteArray answer = Receiver->SendTerminalText(text, false);
    // No answer leaves Optimisation untouched. Abort and silence get different verdicts because
    // the calling step counts only silence as unread.
    if (answer.isEmpty())
        return {m_layer.AbortRequested() ? LinkVerdict::Aborted : LinkVerdict::NoResponse, {}};
    // The level follows from a text found anywhere in the answer. In the first family "0.07" gives
    // 2, "0.06" gives 0 and anything else 1; in the other "0.5" gives 2, "0.3" gives 1 and
    // anything else 0.
    if (jFamily)
        gps.SetOptimisation(answer.contains("0.07") ? 2 : answer.contains("0.06") ? 0 : 1);
    else
        gps.SetOptimisation(answer.contains("0.5") ? 2 : answer.contains("0.3") ? 1 : 0);
    return {};
}

TLinkStatus TSettingsTransfer::readReceiverSmoothingStep(Direction direction)
{
    // The level is only asked, in both directions: a write-back does not stop for it. Unanswered, however long
    // it was awaited, the level shown would be a default, not the receiver's.
    const TLinkStatus status = ReadReceiverSmoothing();
    if (!isRead(direction))
        return {};
    if (status.Verdict == LinkVerdict::NoResponse)
        ++m_unread;
    return status;
}

// Both switches share one byte: first off and second on is stored as 2, and 2 reads back as 0 and
// 1. A missing reply reads as both off.
TLinkStatus TSettingsTransfer::TransferIMUKalman(Direction direction)
{
    TSetupGPS& gps = m_info.SetupTabInfo.GPS;
    if (!isRead(direction))
        return writeByte(IMUKalmanAddress, EncodeSwitchPair(gps.IMUKalman1, gps.IMUKalman2), "IDS_IMUKALMANFAIL");
    const std::array<std::uint8_t, 2> bits = DecodeSwitchPair(firstByte(Read(IMUKalmanAddress, 1), 0));
    gps.SetIMUKalman1(bits[0]);
    gps.SetIMUKalman2(bits[1]);
    return {};
}

TLinkStatus TSettingsTransfer::TransferGPSFormat(Direction direction)
{
    TSetupGPS& gps = m_info.SetupTabInfo.GPS;
    if (isRead(direction)) {
        label("IDS_GET_GPSFORMAT");
        gps.SetGPSFormat(firstByte(Read(GPSFormatAddress, 1), 0));
        return {};
    }
    label("IDS_SET_GPSFORMAT");
    // Does not go through writeByte with a key, because report would hold the message back after
    // an abort.
    TLinkStatus status = Execute({{GPSFormatAddress, QByteArray(1, static_cast<char>(gps.GPSFormat))}});
    if (!status.ok()) // told even after Abort
        status.fail(LinkVerdict::Failed, TLinkMessage::error("IDS_GPSFORMAT_FAIL"));
    return status;
}

// Listed for inertial units only, so it re-initialises directly instead of setting ReinitPending.
TLinkStatus TSettingsTransfer::TransferCANTermination(Direction direction)
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    if (isRead(direction)) {
        const std::array<std::uint8_t, 2> bits = DecodeSwitchPair(firstByte(Read(TerminationAddress, 1), 0));
        can.Termination = bits;
        can.TerminationRead = bits;
        return {};
    }
    if (can.Termination == can.TerminationRead)
        return {};
    TLinkStatus status = Execute({{TerminationAddress, QByteArray(1, static_cast<char>(EncodeSwitchPair(
                                                                          can.Termination[0], can.Termination[1])))}});
    if (!status.ok()) {
        if (!m_layer.AbortRequested())
            status.Messages << TLinkMessage::information("IDS_FAILEDTOWRITECANTERMINATIONDATA");
        return status;
    }
    status = m_commands.ReinitCAN();
    // The "Read" copy follows only once the re-initialisation succeeded. If it fails, the next
    // write still sees a difference and sends both the byte and the restart again.
    if (status.ok())
        can.TerminationRead = can.Termination;
    return status;
}

// The flag is cleared only on success, so after a failure the next write run tries the restart
// again even if no setting has changed since.
TLinkStatus TSettingsTransfer::ReinitIfPending()
{
    TSetupCAN& can = m_info.SetupTabInfo.CAN;
    if (!can.ReinitPending)
        return {};
    TLinkStatus status = m_commands.ReinitCAN();
    if (status.ok())
        can.ReinitPending = false;
    return status;
}
