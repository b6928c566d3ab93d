#include "uLoggerLinkService.h"

#include "uDiskLogging.h"
#include "uLinkConstants.h"
#include "uPortMenuItems.h"
#include "uTerminal.h"

#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "core/uWindowPositions.h"
#include "datafiles/uZAV_DataFileService.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace
{
const QString LinkOptionsSection = QStringLiteral("\\Options");
// A scan that has not ended by then is left to run, and the files after it are not handed over.
constexpr int HandedOverScanLimitMs = 60 * 60 * 1000;

// Edition 3 names its logger differently on the source item.
QString loggerCaption(int edition)
{
    return edition == 3 ? QStringLiteral("TdlBox") : QStringLiteral("ZAVO");
}
} // namespace

TLoggerLinkService::TLoggerLinkService(TMain& main, TGlobalVariables& globals, TMathsFunctions* maths,
                                       std::unique_ptr<DeviceEventSource> devices)
    : m_main(main), m_globals(globals), m_reader(m_port, m_comms, globals, maths), m_layer(m_port, m_comms),
      m_commands(m_layer, globals.ZAVOType), m_gps(m_layer, globals.ZAVOType), m_devices(devices ? std::move(devices) : makeUdevEventSource()),
      m_pcLogger(m_comms, globals, ProgramFolders().path(ProgramFolders::Folder::LogFiles)),
      m_mainCaption(main.windowTitle())
{
    m_pcLogger.ReadSettings();
    m_layer.SetEdition(globals.Constants.Edition);
    m_layer.SetPolynomial(globals.Constants.CRCPolynomial);
    m_port.SetStateReceiver(&main);
    connect(&m_port, &TCOMPort::portStateChanged, this, [this](bool open) {
        if (open)
            m_reader.PortOpened();
    });
    m_port.ReadSettings();
    m_comms.USBPortSetting = static_cast<std::uint8_t>(m_port.SelectedKind());
    m_comms.QueueThreshold = LinkConstants::queueThresholdFor(m_comms.USBPortSetting);
    m_comms.BusyChanged = [this](bool busy) {
        if (busy)
            m_reader.ConversationStarts();
        setItemEnabled("Source_Item", !busy);
        m_main.ShowLinkBusy(busy);
        if (busy) return;
        // The reader kept out of the port meanwhile. A logger the conversation left silent (an Abort
        // before it was told to send again) is told as silent, as the title already says; data that
        // flows again ends the wait.
        if (m_globals.RealTimeMode && m_reader.Attached() && m_port.Comm1().isOpen() && !TerminalOpen())
            m_reader.StartNoCommsTimer();
        runQueuedSwitch();
        startDueLog();
    };
    connect(&Progress(), &TProgress::abortRequested, this, &TLoggerLinkService::conversationAborted);
    m_comms.PausedChanged = [this] { (void)m_layer.DrainInput(); };
    m_gps.Beep = [] { QApplication::beep(); };
    m_reader.SetTelemetry(&m_telemetry);
    installConsumers();

    if (m_devices.start())
        m_port.WatchDevices(m_devices); // without device events the port is only opened by the user
    if (globals.VersionInfo.DesignMode)
        openUsbLog();

    connect(&m_telemetry, &TTelemetryLink::recordReceived, this, &TLoggerLinkService::telemetryReceived);
    connect(&m_telemetry, &TTelemetryLink::connectedChanged, this, &TLoggerLinkService::telemetryConnected);
    connect(&m_telemetry, &TTelemetryLink::error, this,
            [this](bool clientSide, const QString&) { telemetryFailed(clientSide); });
    if (QAction* telemetryMode = main.Item(QStringLiteral("TelemetryMode_Item")))
        connect(telemetryMode, &QAction::triggered, this, [this](bool checked) {
            m_comms.ChannelNamesRead = checked;
            TRegistryRoutines().BoolValue(LinkOptionsSection, QStringLiteral("Telemetry Mode"), checked, RegistryWrite,
                                          true);
        });
}

TLoggerLinkService::~TLoggerLinkService()
{
    if (!m_terminal.isNull()) {
        // Saves its list and ends its log; there is no link left to give back.
        disconnect(m_terminal.data(), &TTerminalForm::closing, this, nullptr);
        m_terminal->close();
        delete m_terminal.data();
    }
    delete m_diskLogging.data();
    m_reader.Detach();
    m_telemetry.Stop();
    m_port.SetStateReceiver(nullptr);
    m_port.Close();
}

void TLoggerLinkService::openUsbLog()
{
    // The design staff's record of device changes, emptied at every start; without it nothing is logged.
    const ProgramFolders folders;
    QString folder = folders.path(ProgramFolders::Folder::SetupLogFiles);
    if (!QDir().mkpath(folder))
        folder = folders.root();
    m_usbLog.setFileName(QDir(folder).filePath(QStringLiteral("USB.log")));
    if (!m_usbLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    m_port.UsbLog = [this](const QString& line) {
        m_usbLog.write(line.toUtf8() + '\n');
        m_usbLog.flush();
    };
}

void TLoggerLinkService::installConsumers()
{
    TLiveConsumers& c = m_reader.Consumers;
    c.MainWindow = [this]() -> QObject* { return &m_main; };
    c.LapTiming = [this]() -> QObject* {
        ILiveDisplayService* live = m_main.Services().LiveDisplays;
        return live != nullptr && live->LapTimingOpen() ? live->LapTimingWindow() : nullptr;
    };
    c.Deviation = [this]() -> QObject* {
        IGraphService* graph = m_main.Services().Graph;
        return graph != nullptr ? graph->DeviationWindow() : nullptr;
    };
    c.ReportGenerator = [this]() -> QObject* {
        IReportGeneratorService* report = m_main.Services().ReportGenerator;
        return report != nullptr && report->Exists() ? report->Window() : nullptr;
    };
    c.LiveManagerExists = [this] { return m_main.Services().LiveDisplays != nullptr; };
    c.LiveWindows = [this] {
        const ILiveDisplayService* live = m_main.Services().LiveDisplays;
        return live != nullptr ? live->LiveWindows() : QList<QObject*>();
    };
    c.ShowSourceState = [this](const QString& text, const QColor& colour) {
        m_main.SetSourceLabels(m_main.SourceLabel()->text(), text, colour);
        // A set-up run ends by titling the window "No serial data"; once packets flow again that is untrue.
        // Every packet comes here: the cheap comparison first.
        if (colour == SourceGreen && m_main.windowTitle() != m_mainCaption &&
            m_main.windowTitle() == QCoreApplication::applicationName() + QStringLiteral(" - ") + Translations::tr("IDS_NOCOMMS"))
            m_main.setWindowTitle(m_mainCaption);
        if (colour == SourceGreen && !m_diskLogging.isNull())
            m_diskLogging->CommsResumed();
    };
    c.DiskLogging = [this]() -> QObject* { return m_diskLogging.data(); };
    c.LogLiveSample = [this] { m_pcLogger.LogLiveSample(); };
    c.ReadChannelNames = [this] {
        if (ILoggerSetupService* setup = m_main.Services().LoggerSetup)
            setup->ReadSetup(2);
    };
}

// ---- source switch ------------------------------------------------------------------------------------------

bool TLoggerLinkService::sourceSwitchable() const
{
    const quint8 edition = m_globals.Constants.Edition;
    return edition != 1 && edition != 2 && edition != 4;
}

void TLoggerLinkService::RequestSourceSwitch()
{
    if (!sourceSwitchable()) return;
    // The key does what the source item does, and the item is off while a switch runs: a press then would
    // switch straight back once that switch ends.
    if (SourceSwitching) return;
    if (!m_comms.Busy) {
        SourceItemClick(true);
        return;
    }
    // The program's own talk (the start-up's names, a set-up) holds the link: the switch waits for it instead
    // of being dropped. A press while one is waiting adds none: a second press means the first went unseen.
    m_switchQueued = true;
}

void TLoggerLinkService::runQueuedSwitch()
{
    if (!m_switchQueued) return;
    // After the switch or conversation that held the source has returned, not from inside its last step.
    QTimer::singleShot(0, this, [this] {
        if (!m_switchQueued || SourceSwitching || m_comms.Busy) return;
        m_switchQueued = false;
        SourceItemClick(true);
    });
}

void TLoggerLinkService::SourceItemClick(bool fromItem)
{
    if (SourceSwitching || !sourceSwitchable() || m_comms.Busy) return;
    SourceSwitching = true;
    setItemEnabled("Source_Item", false);
    const TMainServices& services = m_main.Services();
    if (fromItem) {
        if (services.Configuration != nullptr)
            (void)services.Configuration->SaveSourceDefaults();
        m_globals.SetRealTimeMode(!m_globals.RealTimeMode);
    }
    m_comms.ChannelNamesRead = false;
    m_comms.AvailableChannels.clear();
    m_comms.PacketsDecoded = 0;
    if (m_globals.RealTimeMode)
        switchToRealTime();
    else
        switchToFile(fromItem);
    m_globals.SplitInfo.OriginSet = false;

    QObject* report = services.ReportGenerator != nullptr && services.ReportGenerator->Exists()
                          ? services.ReportGenerator->Window()
                          : nullptr;
    sendAppMessage(report, WM_SOURCECHANGED, 0, 0);
    if (services.LiveDisplays != nullptr && services.LiveDisplays->LapTimingOpen())
        sendAppMessage(services.LiveDisplays->LapTimingWindow(), WM_SOURCECHANGED, 0, 0);
    if (services.Graph != nullptr)
        sendAppMessage(services.Graph->DeviationWindow(), WM_SOURCECHANGED, 0, 0);
    if (fromItem)
        m_main.LinkToolbarToActiveWindow();
    else
        m_main.setFocus();
    SourceSwitching = false;
    setItemEnabled("Source_Item", true);
    runQueuedSwitch();
}

void TLoggerLinkService::switchToRealTime()
{
    const TMainServices& services = m_main.Services();
    const QAction* telemetryMode = m_main.Item(QStringLiteral("TelemetryMode_Item"));
    m_comms.ChannelNamesRead = telemetryMode != nullptr && telemetryMode->isChecked();
    m_comms.HeadingSum = 0;
    setItemEnabled("PCFileManager_Item", DiskLoggingAvailable());
    setItemEnabled("Internet_Item", services.ToolWindows.count(TToolWindow::InternetConnection) != 0 &&
                                        m_globals.Constants.Edition != 4);
    setItemEnabled("rtColdStart_Item", true);
    for (const char* name : {"ppKalman_Item", "ExportData_Menu", "Import_Item", "BodyChannel_Item"})
        setItemEnabled(name, false);
    showSourceItem(true);

    const bool graphOpen = services.Graph != nullptr && services.Graph->Exists();
    if (graphOpen)
        services.Graph->Close();
    if (Hooks.ClearRunSlots)
        Hooks.ClearRunSlots(graphOpen);
    m_reader.Attach();
    // Open before the layout is loaded, which places it.
    if (m_globals.Options.DiskLogging) ShowDiskLogging();
    const bool lapTiming = services.LiveDisplays != nullptr && services.LiveDisplays->LapTimingOpen();
    const bool deviation = services.Graph != nullptr && services.Graph->DeviationWindow() != nullptr;
    if (!lapTiming && !deviation && services.Configuration != nullptr)
        services.Configuration->LoadSourceDefaults();
    openChosenPort();
    m_comms.PacketsDecoded = 0;
}

void TLoggerLinkService::openChosenPort()
{
    const QString notChosen = QStringLiteral("COM ");
    if (!m_port.PortChosen()) {
        dialogs().message(&m_main, MessageKind::Information, QCoreApplication::applicationName(),
                          Translations::tr("IDS_SELECTCOMPORT"), QMessageBox::Ok);
        m_main.SetSourceLabels(notChosen, Translations::tr("IDS_SELECTCOMPORT"), SourceRed);
        return;
    }
    const SerialOpenResult opened = m_port.OpenSelected();
    if (opened.ok) {
        m_main.SetSourceLabels(portLabel(), Translations::tr("IDS_NOCOMMS"), SourceRed);
        m_reader.StartNoCommsTimer();
        return;
    }
    dialogs().message(&m_main, MessageKind::Warning, QCoreApplication::applicationName(),
                      m_port.SelectedPort() + QLatin1Char(' ') + Translations::tr("IDS_NOTAVAILABLE"), QMessageBox::Ok);
    m_port.ClearSelection();
    m_main.SetSourceLabels(notChosen, Translations::tr("IDS_SELECTCOMPORT"), SourceRed);
}

void TLoggerLinkService::switchToFile(bool fromItem)
{
    const TMainServices& services = m_main.Services();
    for (const char* name : {"PCFileManager_Item", "Internet_Item", "rtColdStart_Item"})
        setItemEnabled(name, false);
    const auto opener = [&services](TToolWindow window) { return services.ToolWindows.count(window) != 0; };
    setItemEnabled("ppKalman_Item", opener(TToolWindow::KalmanFilter));
    setItemEnabled("ExportData_Menu", services.DataExport != nullptr);
    setItemEnabled("Import_Item", services.DataExport != nullptr);
    setItemEnabled("BodyChannel_Item", opener(TToolWindow::BodyAngleChannels));
    if (!m_terminal.isNull())
        m_terminal->close();
    m_pcLogger.StopPCLog();
    CloseDiskLogging();
    showSourceItem(false);

    m_reader.StopNoCommsTimer();
    m_port.Close();
    m_reader.Detach();
    m_main.SetSourceLabels(Translations::tr("IDS_CURRENTFILE"), Translations::tr("IDS_RUNTIME"), QColor());
    const bool lapTiming = services.LiveDisplays != nullptr && services.LiveDisplays->LapTimingOpen();
    const bool deviation = services.Graph != nullptr && services.Graph->DeviationWindow() != nullptr;
    if (fromItem && !lapTiming && !deviation && services.Configuration != nullptr)
        services.Configuration->LoadSourceDefaults();
    m_main.LoadingFromMenu = false;
}

void TLoggerLinkService::showSourceItem(bool realTime)
{
    if (QAction* source = m_main.Item(QStringLiteral("Source_Item")))
        source->setText(realTime ? loggerCaption(m_globals.Constants.Edition) : Translations::tr("IDS_FILE"));
}

void TLoggerLinkService::setItemEnabled(const char* name, bool enabled)
{
    if (QAction* item = m_main.Item(QString::fromLatin1(name)))
        item->setEnabled(enabled);
}

QString TLoggerLinkService::portLabel() const
{
    return m_port.SelectedPort();
}

// ---- port -------------------------------------------------------------------------------------------------

void TLoggerLinkService::ComPortStateChanged(qintptr, qintptr)
{
    m_comms.MainCrcErrors = 0;
    m_comms.ExtraCrcErrors = 0;
    if (m_port.Comm1().isOpen())
        m_main.SetSourceLabels(portLabel(),
                               TerminalOpen() ? Translations::tr("IDS_CONNECTED") : Translations::tr("IDS_NOCOMMS"),
                               TerminalOpen() ? SourceGreen : SourceRed);
    else
        m_main.SetSourceLabels(m_main.SourceLabel()->text(), Translations::tr("IDS_NOTCONNECTED"), SourceRed);
    if (!m_terminal.isNull())
        m_terminal->ShowConnection(m_port.Comm1().isOpen());
}

QMenu* TLoggerLinkService::CreateComPortMenu(QWidget* parent)
{
    auto* menu = new QMenu(Translations::tr("IDS_COMPORT"), parent);
    menu->menuAction()->setObjectName(QStringLiteral("COMPort_Menu"));
    // The list is made each time it opens, so devices plugged in meanwhile appear; scanning the system's
    // serial devices is slow, so nothing is scanned before that.
    connect(menu, &QMenu::aboutToShow, menu, [this, menu] { fillPortMenu(*menu); });
    addBaudRateMenu(*menu);
    return menu;
}

void TLoggerLinkService::fillPortMenu(QMenu& menu)
{
    menu.clear();
    menu.setToolTipsVisible(true);
    auto* group = new QActionGroup(&menu);
    for (const TPortEntry& entry : m_port.RefreshPortMenu()) {
        QAction* item = menu.addAction(entry.Caption);
        item->setObjectName(entry.DevicePath);
        item->setEnabled(entry.Enabled);
        const bool chosen = entry.DevicePath == m_port.SelectedPort();
        ShowPortItemState(*item, {chosen, chosen && m_port.Comm1().isOpen(), entry.HeldElsewhere});
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, entry] { (void)ChoosePort(entry); });
    }
    addBaudRateMenu(menu);
}

bool TLoggerLinkService::ChoosePort(const TPortEntry& entry)
{
    if (m_comms.Busy || entry.DevicePath == m_port.SelectedPort())
        return true;
    if (!m_port.SelectPort(entry.DevicePath, entry.Kind, m_globals.RealTimeMode, m_comms.Busy))
        return false;
    m_comms.USBPortSetting = static_cast<std::uint8_t>(entry.Kind);
    m_comms.QueueThreshold = LinkConstants::queueThresholdFor(m_comms.USBPortSetting);
    if (m_globals.RealTimeMode && m_port.Comm1().isOpen())
        m_reader.StartNoCommsTimer();
    return true;
}

void TLoggerLinkService::SendColdStart()
{
    (void)m_commands.SendColdStart(); // tells the user nothing, whatever came of it
}

void TLoggerLinkService::ClosePort()
{
    m_reader.StopNoCommsTimer();
    // The program quits with the terminal open: the logger's stream, switched off there, would stay off for
    // the next start as after a close of the terminal it would not.
    if (!m_terminal.isNull() && m_terminal->LoggerOutputOff()) {
        m_port.Comm1().setBaudRate(m_terminalRestore.BaudRate);
        switchLoggerOutputOn();
    }
    m_port.Close();
}

void TLoggerLinkService::conversationAborted()
{
    // The Abort item also ends loads and filters; only a logger conversation leaves the logger to reset.
    if (!m_comms.Busy)
        return;
    const QString aborting = Translations::tr("IDS_ABORTSETUP");
    Progress().SetCaption(aborting);
    if (m_abortToldByRun)
        return;
    m_main.DisableAbortItem();
    dialogs().message(&m_main, MessageKind::Information, QCoreApplication::applicationName(),
                      aborting + QStringLiteral("\r\n") + Translations::tr("IDS_POWERCYCLE"), QMessageBox::Ok);
}

// ---- telemetry ----------------------------------------------------------------------------------------------

void TLoggerLinkService::StartTelemetry()
{
    TInternetDetails& details = m_globals.InternetDetails;
    StopTelemetry();
    m_telemetry.SetSkipCount(details.SkipCount);
    if (details.ConnectionType == TInternetDetails::Server)
        (void)m_telemetry.StartServer(static_cast<quint16>(details.Port)); // a failure arrives as error()
    else if (details.ConnectionType == TInternetDetails::Client)
        m_telemetry.StartClient(details.Address, static_cast<quint16>(details.Port));
}

void TLoggerLinkService::StopTelemetry()
{
    m_telemetry.Stop();
    m_globals.InternetDetails.Connected = false;
    m_main.setWindowTitle(m_mainCaption);
}

std::optional<qint64> TLoggerLinkService::TelemetryRecordsDropped() const
{
    if (m_telemetry.type() == TTelemetryLink::None)
        return std::nullopt;
    return m_telemetry.RecordsDropped();
}

void TLoggerLinkService::telemetryReceived(const TelemetryRecord& record)
{
    // While the logger streams it is the source: a peer's samples would make every display, lap timing and
    // the report generator jump between two vehicles, and would hide the logger falling silent.
    if (m_reader.LoggerStreaming())
        return;
    m_reader.StopNoCommsTimer();
    m_reader.ReceiveTelemetry(record);
    m_reader.StartNoCommsTimer();
}

void TLoggerLinkService::telemetryConnected(bool connected)
{
    m_globals.InternetDetails.Connected = connected;
    const QString text = Translations::tr("IDS_CONNECTED");
    if (!connected)
        m_main.setWindowTitle(m_mainCaption);
    else if (!m_main.windowTitle().contains(text))
        m_main.setWindowTitle(m_main.windowTitle() + QLatin1Char(' ') + text);
}

void TLoggerLinkService::telemetryFailed(bool clientSide)
{
    m_telemetry.Stop();
    TInternetDetails& details = m_globals.InternetDetails;
    details.ConnectionType = TInternetDetails::None;
    details.Connected = false;
    if (QAction* internet = m_main.Item(QStringLiteral("Internet_Item")))
        internet->setChecked(false);
    m_main.setWindowTitle(m_mainCaption);
    dialogs().message(&m_main, MessageKind::Error, QCoreApplication::applicationName(),
                      Translations::tr(clientSide ? "IDS_CLIENTERROR" : "IDS_SERVERERROR"), QMessageBox::Ok);
}

void TLoggerLinkService::ResetRadiusOfTurn()
{
    // The two running sums of the smoothed heading; the next sample starts them again.
    m_comms.HeadingSum = 0;
    m_comms.SmoothedAccumulatedHeading = 0;
}

// ---- PC logging ---------------------------------------------------------------------------------------------

void TLoggerLinkService::startDueLog()
{
    if (m_comms.PCLogStartDue == TComms::TPCLogStart::None)
        return;
    // Once the conversation that held the link has returned: a names run has made the names known by then.
    QTimer::singleShot(0, this, [this] {
        if (m_comms.PCLogStartDue == TComms::TPCLogStart::None || m_comms.Busy)
            return;
        if (m_diskLogging.isNull())
            m_comms.PCLogStartDue = TComms::TPCLogStart::None; // the window closed: logging is off
        else
            m_diskLogging->StartDueLog();
    });
}

TDiskLogging* TLoggerLinkService::DiskLogging() const
{
    return m_diskLogging.data();
}

bool TLoggerLinkService::DiskLoggingExists() const
{
    return !m_diskLogging.isNull();
}

void TLoggerLinkService::ShowDiskLogging()
{
    if (m_diskLogging.isNull()) {
        TDiskLoggingHooks hooks;
        hooks.PostKey = [this](int key, qintptr parameter) { m_main.PostFunctionKey(key, parameter); };
        hooks.ReportGeneratorScanning = [this] {
            const IReportGeneratorService* report = m_main.Services().ReportGenerator;
            return report != nullptr && report->Exists() && report->Scanning();
        };
        hooks.TransactionRunning = [this] { return m_comms.Busy; };
        hooks.AskBeforeClosing = [this] { return m_globals.RealTimeMode && !m_main.Closing; };
        hooks.DiskLoggingOff = [this] { m_globals.Options.SetDiskLogging(false); };
        hooks.HandOver = [this](const QStringList& paths, bool filter) { return handOverFiles(paths, filter); };
        hooks.AskText = Hooks.AskText;
        std::unique_ptr<IVoiceTagRecorder> recorder =
            Hooks.MakeVoiceRecorder ? Hooks.MakeVoiceRecorder() : MakeMicrophoneRecorder();
        m_diskLogging = new TDiskLogging(m_pcLogger, m_comms, std::move(hooks), std::move(recorder), &m_main);
        m_globals.Options.SetDiskLogging(true);
        connect(m_diskLogging.data(), &QObject::destroyed, &m_main, [this] { m_main.LinkToolbarToActiveWindow(); });
    }
    m_diskLogging->show();
    m_diskLogging->raise();
}

bool TLoggerLinkService::DiskLoggingKey(int qtKey)
{
    return !m_diskLogging.isNull() && m_diskLogging->FunctionKey(qtKey);
}

void TLoggerLinkService::LockDiskLogging(bool lock, bool hide)
{
    if (m_diskLogging.isNull())
        return;
    if (hide) {
        // The strip may have grown while the window was hidden.
        if (!lock && m_diskLogging->isHidden()) KeepBelowStrip(*m_diskLogging, m_main);
        m_diskLogging->setVisible(!lock);
    } else
        m_diskLogging->setEnabled(!lock);
}

void TLoggerLinkService::CloseDiskLogging()
{
    if (!m_diskLogging.isNull())
        m_diskLogging->close();
}

bool TLoggerLinkService::handOverFiles(const QStringList& paths, bool filter)
{
    if (paths.isEmpty())
        return false;
    // To the file source first, so the run loaded next is not emptied by the switch.
    const TMainServices& services = m_main.Services();
    if (services.Configuration != nullptr)
        (void)services.Configuration->SaveSourceDefaults();
    m_globals.SetRealTimeMode(false);
    SourceItemClick(false);
    // The file source's layout is not loaded, which would close the live windows: left open they would show
    // the stream that has stopped.
    if (!m_globals.RealTimeMode && services.LiveDisplays != nullptr)
        services.LiveDisplays->CloseLiveWindows();
    if (!filter) {
        if (!loadHandedOverFile(paths.last()))
            return false;
        if (QAction* graph = m_main.Item(QStringLiteral("Graph_Item")); graph != nullptr && graph->isEnabled()) {
            graph->trigger();
            // The load report of the file was opened for the user to read: it stays in front of the graph.
            if (services.DataFiles != nullptr)
                services.DataFiles->FocusLoadReport();
        }
        return true;
    }
    bool loaded = false;
    for (qsizetype k = 0; k < paths.size(); ++k) {
        // A file the loader refused has been told by the loader; the others are still filtered.
        if (!loadHandedOverFile(paths[k]))
            continue;
        const bool first = !loaded;
        loaded = true;
        if (!filterAndScan(first, k + 1 < paths.size()))
            break;
    }
    return loaded;
}

bool TLoggerLinkService::loadHandedOverFile(const QString& path)
{
    const TMainServices& services = m_main.Services();
    if (services.DataFiles != nullptr)
        services.DataFiles->LoadPresetFile(path, 1);
    const TFileData& files = m_globals.FileData;
    if (files.FileName[0].isEmpty() || files.GetSampleCount(0) <= 0 ||
        QFileInfo(LoadedRunPath(m_globals, 0)) != QFileInfo(path))
        return false;
    ShowCurrentFile(m_main);
    return true;
}

bool TLoggerLinkService::filterAndScan(bool resetResults, bool anotherFollows)
{
    // Without a filter the run is not filtered either: the user asked for it and is told.
    if (!Hooks.FilterAutomatically || !Hooks.FilterAutomatically())
        dialogs().message(&m_main, MessageKind::Warning, QCoreApplication::applicationName(),
                          Translations::tr("IDS_DL_FILTERFAILED"), QMessageBox::Ok);
    IReportGeneratorService* report = m_main.Services().ReportGenerator;
    if (report == nullptr)
        return true;
    if (!report->Exists())
        report->Create();
    report->ShowReportGenerator();
    // The window takes its keys once its first show has been handled, so the reset and the scan follow.
    const auto started = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        &m_main,
        [report, resetResults, started] {
            if (resetResults)
                report->Reset();
            report->StartHandedOverRun(0);
            *started = true;
        },
        Qt::QueuedConnection);
    if (!anotherFollows)
        return true;
    // The next file would be loaded from under the scan: this one is scanned to its end first.
    return Waiting::waitUntil([&] { return *started && !report->Scanning(); }, HandedOverScanLimitMs) ==
           Waiting::WaitResult::Done;
}
