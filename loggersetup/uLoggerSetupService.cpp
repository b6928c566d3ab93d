#include "uLoggerSetupService.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uLoggerLinkService.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QTimer>

TLoggerSetupService::TLoggerSetupService(TMain& main, TLoggerLinkService& link, TGlobalVariables& globals)
    : m_main(main), m_link(link), m_globals(globals)
{
}

TLoggerSetupService::~TLoggerSetupService() = default;

TLoggerSetupService::AbortToldByRun::AbortToldByRun(TLoggerLinkService& link) : m_link(link)
{
    m_link.SetAbortToldByRun(true);
}

TLoggerSetupService::AbortToldByRun::~AbortToldByRun()
{
    m_link.SetAbortToldByRun(false);
}

void TLoggerSetupService::tell(const TLinkMessage& message)
{
    const MessageKind kind =
        message.Look == TLinkMessage::Kind::Error ? MessageKind::Error : MessageKind::Information;
    dialogs().message(&m_main, kind, QCoreApplication::applicationName(), message.text(), QMessageBox::Ok);
}

void TLoggerSetupService::lockWindows(bool lock)
{
    const TMainServices& services = m_main.Services();
    if (services.ReportGenerator != nullptr && services.ReportGenerator->Exists())
        services.ReportGenerator->SuspendWindows(lock, true);
    if (services.LiveDisplays != nullptr)
        services.LiveDisplays->SuspendLiveWindows(lock, true);
    m_link.LockDiskLogging(lock, true);
}

void TLoggerSetupService::postChannelsChanged()
{
    // The live reader tells the windows itself after a names run it asked for.
    if (m_namesRun)
        return;
    const TMainServices& services = m_main.Services();
    if (services.LiveDisplays != nullptr)
        for (QObject* window : services.LiveDisplays->LiveWindows())
            postAppMessage(window, WM_CHANNELSCHANGED, 0, 0);
    if (services.ReportGenerator != nullptr && services.ReportGenerator->Exists())
        postAppMessage(services.ReportGenerator->Window(), WM_CHANNELSCHANGED, 0, 0);
}

TLoggerSetupHooks TLoggerSetupService::makeHooks()
{
    TLoggerSetupHooks hooks;
    hooks.ShowCaption = [this](const QString& text) {
        m_main.setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" - ") + text);
    };
    hooks.LockWindows = [this](bool lock) { lockWindows(lock); };
    hooks.StopPCLog = [this] { m_link.PCLogger().StopPCLog(); };
    hooks.OpenPort = [this] { return m_link.Port().Comm1().isOpen() || m_link.Port().OpenSelected().ok; };
    hooks.PortName = [this] { return m_link.Port().SelectedPort(); };
    hooks.Tell = [this](const TLinkMessage& message) { tell(message); };
    hooks.RunSummary = [this] {
        // After this run has let go of the link.
        QTimer::singleShot(0, &m_main, [this] {
            const auto& tools = m_main.Services().ToolWindows;
            if (const auto summary = tools.find(TToolWindow::Summary); summary != tools.end() && summary->second)
                summary->second();
        });
    };
    hooks.ShowSetupForm = [this] { return true; };
    hooks.ChannelsChanged = [this] { postChannelsChanged(); };
    hooks.ModuleGroup = ModuleGroup;
    return hooks;
}

void TLoggerSetupService::ReadSetup(int mode)
{
    if (mode == static_cast<int>(TLoggerSetup::RunKind::Summary))
        m_summary.reset();
    // One session at a time: a set-up in progress holds the logger.
    if (m_session != nullptr || mode < 0 || mode > 2)
        return;
    const auto kind = static_cast<TLoggerSetup::RunKind>(mode);
    m_namesRun = kind == TLoggerSetup::RunKind::CANNames;
    // The run stops PC logging of the stream: it goes on in a new file, the logger's settings may change.
    if (m_link.Comms().PCLogging && !m_link.Comms().Busy)
        m_link.Comms().PCLogStartDue = TComms::TPCLogStart::NewFile;
    m_session = std::make_unique<TLoggerSetup>(m_link.Layer(), m_link.Commands(), m_link.GPS(), m_link.Comms(),
                                               m_globals, makeHooks());
    m_session->Context.DesignMode = m_globals.VersionInfo.DesignMode;
    // The output blocks hold knots and metres; the windows show the user's units.
    const TUnitsOfMeasurement& units = m_globals.UnitsOfMeasurement;
    m_session->Context.Units = {units.VelocityUnit, units.DistanceUnit == TUnitsOfMeasurement::Feet};
    TLoggerSetup::TReadOutcome outcome;
    {
        const AbortToldByRun told(m_link);
        outcome = m_session->ReadSetup(kind);
    }
    m_lastOutcome = outcome.End;
    if (outcome.End == TLoggerSetup::Outcome::Aborted) {
        // The logger streams again while the user reads the box: the run lets go of it first, so that the
        // names read its stream asks for finds no session open and PC logging goes on.
        if (m_namesRun)
            m_link.Comms().ChannelNamesRead = true;
        endSession();
        if (!outcome.OtherUnit)
            tellReadAborted(outcome.GivenBack);
        return;
    }
    if (outcome.End == TLoggerSetup::Outcome::SetupOpen) {
        const AbortToldByRun told(m_link);
        const bool opened = OpenSetupWindow && OpenSetupWindow(*m_session);
        if (opened && m_link.Layer().AbortRequested()) {
            // Abort while the window filled: it would show values that were never read and write them back
            // when closed. The read ends as one aborted at any earlier step.
            if (DiscardSetupWindow)
                DiscardSetupWindow();
            m_lastOutcome = TLoggerSetup::Outcome::Aborted;
            const bool back = m_session->GiveBackAfterAbort(kind);
            m_session->EndNoComms();
            m_session->Close();
            endSession();
            tellReadAborted(back);
            return;
        }
        if (opened) {
            // The read is over: its bar and Abort do not stay on the main strip while the user edits, and an
            // Abort pressed while the form filled does not fail the form's own exchanges later.
            Progress().Hide();
            m_link.Layer().ClearAbort();
            return;
        }
        reportWhatWasRead();
        (void)EndSetup();
        return;
    }
    if (kind == TLoggerSetup::RunKind::Summary && outcome.ok())
        m_summary = m_session->SummarySettings();
    // A logger that cannot name its channels is not asked again every ten packets until the next switch.
    if (m_namesRun)
        m_link.Comms().ChannelNamesRead = true;
    endSession();
}

void TLoggerSetupService::endSession()
{
    // Logging the run stopped starts again once the link is free (the link service), after the names run
    // that follows a set-up.
    m_session.reset();
}

void TLoggerSetupService::reportWhatWasRead()
{
    const TZAVOType& type = m_globals.ZAVOType;
    const TUnitIdentity unit = TLoggerSetup::UnitType(type.GPSRevision);
    QString text = Translations::tr("IDS_SETUPREAD");
    text += QStringLiteral("\r\n") + unit.Name + QLatin1Char(' ') + type.SerialNumber;
    text += QStringLiteral("\r\n") + type.FirmwareVersion;
    dialogs().message(&m_main, MessageKind::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

void TLoggerSetupService::tellReadAborted(bool givenBack)
{
    tell(givenBack ? TLinkMessage::information("IDS_SETUP_READABORTED")
                   : TLinkMessage::error("IDS_SETUP_READABORTED", {}, "IDS_POWERCYCLE"));
}

bool TLoggerSetupService::EndSetup(bool backToForm)
{
    if (m_session == nullptr)
        return false;
    for (;;) {
        TSettingsTransfer::TWriteBackResult result;
        {
            const AbortToldByRun told(m_link);
            result = m_session->WriteSetup(true);
        }
        if (result.ok() || m_session->Transfer() == nullptr || !m_link.Comms().Busy) {
            endSession();
            return result.ok();
        }
        QString text = result.FailedPart != nullptr
                           ? Translations::tr("IDS_WRITEBACK_FAILED").arg(Translations::tr(result.FailedPart))
                           : Translations::tr("IDS_WRITEBACK_FAILEDNOPART");
        text += TLoggerSetup::WrittenPartsText(result);
        QMessageBox::StandardButtons buttons = QMessageBox::Retry | QMessageBox::Cancel;
        if (backToForm) {
            text += QStringLiteral("\r\n") + Translations::tr("IDS_WRITEBACK_BACKTOFORM");
            buttons |= QMessageBox::Abort;
        }
        const QMessageBox::StandardButton answer =
            dialogs().message(&m_main, MessageKind::Question, QCoreApplication::applicationName(), text, buttons);
        if (backToForm && answer == QMessageBox::Cancel)
            return false; // the window shows again; its edits are still in the model
        if (answer != QMessageBox::Retry) {
            // The edits are given up; the logger gets its stream back as it is.
            m_session->FinishSession(TLoggerSetup::RunKind::SetUp);
            m_session->Close();
            endSession();
            return false;
        }
    }
}
