#include "uLoggerSetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QDateTime>
#include <QDir>

namespace
{

// Progress positions the finishing steps set (the bar's maximum is 100 during a read).
constexpr int ProgressAfterStepOne = 14;
constexpr int ProgressBeforeCard = 270;
constexpr int ProgressAfterCard = 310;
constexpr int ProgressFinished = 330;
constexpr int ReadProgressMaximum = 100;
constexpr int WriteProgressMaximum = 330;
// Where the read's bar stands once the masks and the settings are read (the steps before them end at 68; the
// modules take it from 81 to 97, the CAN log list to the end).
constexpr int ProgressAfterMasks = 70;
constexpr int ProgressAfterSettings = 77;
// The write-back's share of the write's bar: the session's end takes it on from 210 (the GPS started).
constexpr int ProgressAfterWriteBack = 200;

constexpr std::uint8_t TekoModel = 8;

} // namespace

TLoggerSetup::TLoggerSetup(TCommandLayer& layer, TLoggerCommands& commands, TGPSCommands& gps, TComms& comms,
                           TGlobalVariables& globals, TLoggerSetupHooks hooks)
    : m_layer(layer), m_commands(commands), m_gps(gps), m_comms(comms), m_globals(globals),
      m_type(globals.ZAVOType), m_hooks(std::move(hooks))
{
}

TLoggerSetup::~TLoggerSetup()
{
    if (m_sessionOpen)
        Close();
}

TLoggerKind TLoggerSetup::kind() const
{
    return TLoggerKind{m_type.Model, m_type.GPSRevision};
}

bool TLoggerSetup::isVariant() const
{
    return kind().IsVariant();
}

bool TLoggerSetup::aborted() const
{
    return m_layer.AbortRequested();
}

void TLoggerSetup::label(const char* key, bool transcript)
{
    const QString text = Translations::tr(key);
    Progress().SetCaption(text);
    if (transcript) {
        m_layer.Log(QString());
        m_layer.Log(text);
    }
}

void TLoggerSetup::progress(int position)
{
    // The steps' positions follow the order of the first reads; a step that comes later never moves it back.
    if (position > Progress().Position())
        Progress().SetPosition(std::min(position, Progress().Maximum()));
}

void TLoggerSetup::tell(const TLinkMessage& message)
{
    if (m_hooks.Tell)
        m_hooks.Tell(message);
}

void TLoggerSetup::tellUnlessAborted(const TLinkMessage& message)
{
    if (!aborted())
        tell(message);
}

void TLoggerSetup::makeTransfer()
{
    Context.Kind = kind();
    Context.Engine = m_type.GPSEngine;
    m_transfer = std::make_unique<TSettingsTransfer>(m_commands, m_layer, m_info, Context);
    m_transfer->Receiver = &m_gps;
    m_transfer->BeforeModuleBusWord = [this] { WriteModuleWords(); };
}

void TLoggerSetup::openTranscript(RunKind kind)
{
    const QDateTime now = QDateTime::currentDateTime();
    std::unique_ptr<TFileTranscript> file;
    if (m_hooks.TranscriptFolder.isEmpty()) {
        file = SetupTranscript::Open(kind, ProgramFolders(), now);
    } else {
        (void)QDir().mkpath(m_hooks.TranscriptFolder);
        file = std::make_unique<TFileTranscript>(
            QDir(m_hooks.TranscriptFolder).filePath(SetupTranscript::FileName(kind)));
        for (const QString& line : SetupTranscript::HeaderLines(now))
            file->WriteLine(line);
    }
    m_transcript = std::move(file);
    m_layer.SetTranscript(m_transcript.get());
}

void TLoggerSetup::closeTranscript()
{
    if (m_layer.Transcript() == m_transcript.get())
        m_layer.SetTranscript(nullptr);
    m_transcript.reset();
}

TLoggerSetup::TReadOutcome TLoggerSetup::ReadSetup(RunKind kind)
{
    // Busy is tested before anything changes, so another window's transaction finds the state it left.
    if (m_comms.Busy)
        return {Outcome::Busy, {}};
    m_type.SetGPSEngine(0);
    const bool edition3 = m_globals.Constants.Edition == 3;
    const char* caption = kind == RunKind::SetUp     ? (edition3 ? "IDS_TDLBOX_SETUP" : "IDS_SETUP")
                          : kind == RunKind::Summary ? (edition3 ? "IDS_TDLBOX_SUMMARY" : "IDS_SUMMARYREAD")
                                                     : "IDS_CANNAMES";
    if (m_hooks.ShowCaption)
        m_hooks.ShowCaption(Translations::tr(caption));
    m_formShown = false;
    m_readIncomplete = false;
    m_quietBeforeWrite = false;
    m_otherUnit = false;
    if (m_comms.PCLogging && m_hooks.StopPCLog)
        m_hooks.StopPCLog();
    openTranscript(kind);
    m_sessionOpen = true;
    m_comms.SetBusy(true);
    m_comms.ChannelNamesRead = false;
    m_comms.PacketsDecoded = 0;
    m_layer.ClearAbort();
    if (m_hooks.LockWindows)
        m_hooks.LockWindows(true);
    if (m_hooks.OpenPort && !m_hooks.OpenPort()) {
        const QString port = m_hooks.PortName ? m_hooks.PortName() : QString();
        tell(TLinkMessage::error("IDS_PORT_NOTAVAILABLE", QLatin1Char(' ') + port));
        Close();
        return {Outcome::PortUnavailable, {}};
    }

    bool ok = true;
    bool done = false;
    int step = 0;
    TReadOutcome outcome;
    while (!aborted() && ok && !done) {
        if (m_type.Model == TekoModel && kind == RunKind::SetUp) {
            // A ZAVO Teko has no set-up form: it gets the summary.
            Close();
            if (m_hooks.RunSummary)
                m_hooks.RunSummary();
            return {Outcome::SummaryInstead, {}};
        }
        ok = runStep(step, kind, done);
        if (!ok)
            outcome.FailedStep = QString::number(step);
        ++step;
    }
    if (aborted())
        outcome.End = Outcome::Aborted;
    else if (ok)
        outcome.End = kind == RunKind::SetUp ? (m_formShown ? Outcome::SetupOpen : Outcome::NoSetupForm)
                                             : Outcome::Completed;
    else
        outcome.End = Outcome::Failed;
    endSequence(kind, outcome);
    if (m_transcript != nullptr)
        m_transcript->Flush(); // the session may go on with the form; what the read did is on disk
    return outcome;
}

bool TLoggerSetup::runStep(int step, RunKind kind, bool& done)
{
    const bool setUp = kind == RunKind::SetUp;
    switch (step) {
    case 0:
        m_transfer.reset();
        if (Progress().IsVisible())
            Progress().SetMaximum(ReadProgressMaximum);
        else
            Progress().Show(Translations::tr("IDS_QUIETCMD"), QString(), ReadProgressMaximum);
        return QuietNoise(1);
    case 1:
        return stepCloseCard(kind, done);
    case 2:
        (void)StartStopGPS(1);
        return true;
    case 3: {
        bool notLogger = false;
        return GetSerialNumber(notLogger) && !notLogger;
    }
    case 4:
        m_seed = GetSeed();
        return m_seed != 0;
    case 5:
        return stepUnlock(kind, done);
    case 6:
        if (setUp && m_type.Model != TekoModel)
            SetDebugMode(0, 0);
        return true;
    case 7:
        if (setUp && m_type.Model != TekoModel)
            SetCompatibilityMode(0);
        return true;
    case 8:
        if (!CheckFirmware())
            return false;
        makeTransfer();
        return true;
    case 9: {
        const TProgressStretch stretch(ProgressAfterMasks, 1);
        if (kind != RunKind::Summary)
            (void)m_transfer->ReadMasks();
        return !setUp || readComplete();
    }
    case 10: {
        // A set-up stops at the first value that does not come: the form must never show defaults as the
        // logger's settings, since closing it writes them back.
        m_transfer->StopAtFirstFailure = setUp;
        m_transfer->ProgressEnd = ProgressAfterSettings;
        (void)m_transfer->TransferSettings(TSettingsTransfer::Direction::Read);
        m_transfer->ProgressEnd = -1;
        m_transfer->StopAtFirstFailure = false;
        return !setUp || readComplete();
    }
    case 11:
        if (!setUp) {
            ScanCAN(false);
            ReadCANNames();
            FinishSession(kind);
            done = true;
        }
        return true;
    case 12:
        ScanCAN(true);
        return readComplete();
    default: {
        // What the set-up form reads when it first shows; the write-back rebuilds the log list from it.
        {
            const TProgressStretch stretch(ReadProgressMaximum, 1);
            (void)m_transfer->ReadCANLogChannels();
        }
        if (!readComplete())
            return false;
        m_formShown = m_hooks.ShowSetupForm && m_hooks.ShowSetupForm();
        if (!m_formShown)
            tell(TLinkMessage::error("IDS_NOSETUPFORM"));
        done = true;
        return true;
    }
    }
}

bool TLoggerSetup::readComplete()
{
    if (m_transfer != nullptr && m_transfer->UnreadCount() > 0)
        m_readIncomplete = true;
    if (!m_readIncomplete)
        return true;
    // The setting whose value did not come, when a settings step stopped the read.
    const char* part = m_transfer != nullptr ? m_transfer->FailedPart() : nullptr;
    tellUnlessAborted(TLinkMessage::error(
        "IDS_SETUP_READINCOMPLETE",
        part == nullptr ? QString()
                        : QStringLiteral("\r\n") + Translations::tr("IDS_SETUP_NOTREADPART").arg(Translations::tr(part))));
    return false;
}

bool TLoggerSetup::stepCloseCard(RunKind kind, bool& done)
{
    bool ok = CloseOpenCard(1);
    progress(8);
    if (!ok) {
        bool notLogger = false;
        ok = GetSerialNumber(notLogger);
        progress(11);
        if (ok && !notLogger) {
            ok = CloseOpenCard(1);
            if (!ok && kind == RunKind::SetUp)
                tellUnlessAborted(TLinkMessage::error("IDS_CLOSECF_FAIL", {}, "IDS_REMOVE_CF"));
        } else if (notLogger) {
            // Another unit answers: the run ends as if the user had aborted it, and nothing is given back.
            ok = false;
            done = true;
            m_otherUnit = true;
            Progress().RequestAbort();
        }
    }
    progress(ProgressAfterStepOne);
    return ok;
}

void TLoggerSetup::endSequence(RunKind kind, TReadOutcome& outcome)
{
    switch (outcome.End) {
    case Outcome::Aborted:
        outcome.OtherUnit = m_otherUnit;
        outcome.GivenBack = !m_otherUnit && GiveBackAfterAbort(kind);
        EndNoComms();
        Close();
        break;
    case Outcome::Completed:
        Close();
        if (kind == RunKind::CANNames && m_hooks.ChannelsChanged)
            m_hooks.ChannelsChanged();
        break;
    case Outcome::SetupOpen:
        // The session lives on with the form: the link stays busy, the transcript open.
        break;
    case Outcome::NoSetupForm:
    case Outcome::Failed:
        FinishSession(kind);
        EndNoComms();
        Close();
        break;
    default:
        break;
    }
}

TSettingsTransfer::TWriteBackResult TLoggerSetup::WriteSetup(bool checkMemory,
                                                             const TSettingsTransfer::ClearMemoryOffer& clearMemory)
{
    TSettingsTransfer::TWriteBackResult result;
    if (m_transfer == nullptr) {
        result.Status.Verdict = LinkVerdict::Failed;
        result.FailedStep = QStringLiteral("ReadSetup");
        return result;
    }
    m_layer.ClearAbort();
    if (m_hooks.ShowCaption)
        m_hooks.ShowCaption(QStringLiteral("COM ") + (m_hooks.PortName ? m_hooks.PortName() : QString()));
    Progress().Show(Translations::tr("IDS_SETUP"), QString(), WriteProgressMaximum);
    QuietBeforeRetry();
    m_transfer->ProgressEnd = ProgressAfterWriteBack;
    result = m_transfer->WriteBack(checkMemory, clearMemory);
    m_transfer->ProgressEnd = -1;
    for (const TLinkMessage& message : result.Status.Messages)
        tellUnlessAborted(message);
    if (aborted()) {
        // Part of the new settings may be in the logger now: the user is told which, once the logger is his
        // again. The third generation keeps the log rate it had: its new one was not written.
        const bool back = GiveBackAfterAbort(RunKind::SetUp);
        tellWriteAborted(result, back);
        EndNoComms();
        Close();
        return result;
    }
    if (!result.ok()) {
        // The edits stay in the model and the session stays open: the user may retry. The logger may
        // restart meanwhile and send its stream again.
        m_quietBeforeWrite = true;
        if (m_transcript != nullptr)
            m_transcript->Flush();
        Progress().Hide();
        return result;
    }
    m_gpsRateTaken = false;
    (void)FinishSession(RunKind::SetUp);
    if (aborted()) {
        // Every part is in the logger, the third generation's log rate only once its receiver took it: an
        // Abort while the session ends is told as one during the write, once the session's end has run again
        // (with the rate the receiver now holds).
        TSettingsTransfer::TWriteBackResult told = result;
        const bool rateTaken = m_gpsRateTaken;
        if (kind().LogRateAtGpsStart())
            (rateTaken ? told.WrittenParts : told.UnwrittenParts) << "IDS_WBPART_LOGRATE";
        const bool back = GiveBackAfterAbort(RunKind::SetUp, rateTaken);
        tellWriteAborted(told, back);
        EndNoComms();
    }
    Close();
    if (m_hooks.ChannelsChanged)
        m_hooks.ChannelsChanged();
    return result;
}

void TLoggerSetup::tellWriteAborted(const TSettingsTransfer::TWriteBackResult& result, bool givenBack)
{
    TLinkMessage message = result.UnwrittenParts.isEmpty()
                               ? TLinkMessage::information("IDS_WRITEBACK_ABORTEDALLWRITTEN", WrittenPartsText(result))
                               : TLinkMessage::error("IDS_WRITEBACK_ABORTED", WrittenPartsText(result));
    if (!givenBack)
        message.SecondKey = "IDS_POWERCYCLE";
    tell(message);
}

bool TLoggerSetup::GiveBackAfterAbort(RunKind kind, bool newLogRate)
{
    // The Abort ends the transfer, not the session: the logger is given back as at the end of any run, so
    // that it logs and streams again without a power cycle. A second Abort ends that too.
    m_layer.ClearAbort();
    // The stream may be on already (an Abort as it was switched on, or before it was switched off): it is
    // quieted first, so that no packet is taken as a reply. A logger that will not be quiet is still given back.
    (void)m_commands.SetSerialOutput(1);
    m_logRateAsRead = !newLogRate;
    const bool back = !aborted() && FinishSession(kind);
    m_logRateAsRead = false;
    return back;
}

void TLoggerSetup::QuietBeforeRetry()
{
    if (!m_quietBeforeWrite)
        return;
    m_quietBeforeWrite = false;
    // As at the start of a session: the stream is stopped and what the port holds dropped, so that no
    // packet is read as a reply.
    (void)QuietNoise(1);
}

QString TLoggerSetup::WrittenPartsText(const TSettingsTransfer::TWriteBackResult& result)
{
    QString text;
    if (!result.WrittenParts.isEmpty())
        text += QStringLiteral("\r\n") +
                Translations::tr("IDS_WRITEBACK_WRITTENPARTS").arg(TSettingsTransfer::PartsText(result.WrittenParts));
    if (!result.UnwrittenParts.isEmpty())
        text += QStringLiteral("\r\n") + Translations::tr("IDS_WRITEBACK_UNWRITTENPARTS")
                                                 .arg(TSettingsTransfer::PartsText(result.UnwrittenParts));
    return text;
}

bool TLoggerSetup::FinishSession(RunKind kind)
{
    if (aborted()) {
        Progress().Hide();
        return false;
    }
    const bool setUp = kind == RunKind::SetUp;
    const std::uint8_t model = m_type.Model;
    if (model == 1 || model == 2)
        (void)StartStopGPS(0);
    if (setUp && model != TekoModel) {
        (void)ReloadSettings();
        SetDynamics6();
    }
    if (model != 1 && model != 2)
        (void)StartStopGPS(0);
    progress(ProgressBeforeCard);
    if (setUp)
        SaveGPSSettings();
    (void)CloseOpenCard(0);
    progress(ProgressAfterCard);
    (void)QuietNoise(0);
    progress(ProgressFinished);
    if (m_hooks.ShowCaption)
        m_hooks.ShowCaption(Translations::tr("IDS_NOCOMMS"));
    Progress().Hide();
    return !aborted();
}

void TLoggerSetup::EndNoComms()
{
    m_comms.SetBusy(false);
    if (m_hooks.ShowCaption)
        m_hooks.ShowCaption(Translations::tr("IDS_NOCOMMS"));
    Progress().Hide();
}

void TLoggerSetup::Close()
{
    if (!m_sessionOpen)
        return;
    m_sessionOpen = false;
    if (m_hooks.LockWindows)
        m_hooks.LockWindows(false);
    closeTranscript();
    m_comms.SetBusy(false);
}

TZAVOSummarySettings TLoggerSetup::SummarySettings() const
{
    const TSetupTabInfo& setup = m_info.SetupTabInfo;
    TZAVOSummarySettings settings;
    settings.LogRateCode = setup.Log.LogRate;
    settings.LogCondition = setup.Log.LogWhenMoving;
    settings.SerialOutputCode = setup.Log.SerialRate;
    settings.Pf = setup.GPS.PositionFilter;
    settings.Vf = setup.GPS.VelocityFilter;
    settings.Dynamics = setup.GPS.Optimisation;
    return settings;
}
