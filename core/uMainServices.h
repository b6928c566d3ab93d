#pragma once
// What the main window calls of the other subsystems, one small interface per service. The main window holds
// one pointer per service; a pointer stays null until its subsystem exists, and every command that needs a
// null service is shown disabled. apps/ZavoTools/main.cpp installs the real implementations.
//
// "Tags" are the Load/Save item tags: 0 append to the main run, 1 main run, 2..4 compare runs 1..3,
// 5 circuit map, 100 the report generator's slot 0 only.
#include "uLoggerSummary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>

class QMenu;
class QObject;
class QWidget;

/// Logger link: live sample, source switch, COM port, terminal, cold start and the disk-logging window.
class ILoggerLinkService
{
public:
    virtual ~ILoggerLinkService() = default;
    /// A logger transaction runs (the live sample's busy flag).
    [[nodiscard]] virtual bool TransactionRunning() const = 0;
    /// PC logging of the live stream is on.
    [[nodiscard]] virtual bool PCLogging() const = 0;
    /// Asks the decoder to clear its accumulated values with the next packet (F7).
    virtual void SetPositionReset() = 0;
    /// The source switch: fromItem true toggles file <-> real-time as a click on the source item does;
    /// false applies the current real-time flag without toggling (first show). Sets and clears the
    /// program-wide SourceSwitching flag; returns at once while a switch or a transaction runs.
    virtual void SourceItemClick(bool fromItem) = 0;
    /// The user's own switch (the source item, F11): made at once; while the program's own logger
    /// conversation holds the link, once that has ended, instead of being lost; none while a switch runs.
    virtual void RequestSourceSwitch() { SourceItemClick(true); }
    /// The serial port opened or closed (WM_COMPORTSTATE with its parameters).
    virtual void ComPortStateChanged(qintptr wParam, qintptr lParam) = 0;
    /// The "COM Port" submenu for the Options menu (port list and baud rates), owned by the caller;
    /// nullptr when there is none.
    [[nodiscard]] virtual QMenu* CreateComPortMenu(QWidget* parent) = 0;
    /// A COM port has been chosen.
    [[nodiscard]] virtual bool PortChosen() const = 0;
    /// The terminal window is built into this program (its commands are disabled otherwise).
    [[nodiscard]] virtual bool TerminalAvailable() const { return true; }
    /// The terminal window is open.
    [[nodiscard]] virtual bool TerminalOpen() const = 0;
    /// Opens (creating on first use) the terminal.
    virtual void ShowTerminal() = 0;
    /// Sends the GPS cold-start command.
    virtual void SendColdStart() = 0;
    /// Closes the serial port (also ending a running receive) and lets pending events run.
    virtual void ClosePort() = 0;
    /// Starts the telemetry link as the global state's InternetDetails say (server, client or none), ending
    /// a running one; a socket that fails is told to the user and drops the link.
    virtual void StartTelemetry() = 0;
    /// Ends the telemetry link: both sockets closed, the connected flag cleared, the main caption restored.
    virtual void StopTelemetry() = 0;
    /// The records the running telemetry link has dropped as malformed or foreign; nothing when no link runs.
    [[nodiscard]] virtual std::optional<qint64> TelemetryRecordsDropped() const { return std::nullopt; }
    /// Starts the live radius-of-turn calculation afresh with the next sample (after a new smoothing).
    virtual void ResetRadiusOfTurn() {}
    /// The memory-used count of the last live sample that carried one, else 0.
    [[nodiscard]] virtual double MemoryUsed() const { return 0.0; }

    /// PC logging and its disk-logging window are built into this program (their commands are disabled
    /// otherwise).
    [[nodiscard]] virtual bool DiskLoggingAvailable() const { return true; }
    /// The disk-logging window exists.
    [[nodiscard]] virtual bool DiskLoggingExists() const = 0;
    /// Opens (creating on first use) the disk-logging window.
    virtual void ShowDiskLogging() = 0;
    /// The disk-logging window's action of a function key (F2 start, F3 stop, F5 graph last file, F7 new
    /// file, F8 filter and rescan, F12 voice tag); false when the window does not exist or has no such key.
    virtual bool DiskLoggingKey(int qtKey) = 0;
    /// Hides/shows (hide) or disables/enables the disk-logging window; lock true hides or disables.
    virtual void LockDiskLogging(bool lock, bool hide) = 0;
    /// Closes the disk-logging window when it exists.
    virtual void CloseDiskLogging() = 0;
};

/// Live windows and real-time lap timing.
class ILiveDisplayService
{
public:
    virtual ~ILiveDisplayService() = default;
    /// Creates the live-window manager when it does not exist (first show).
    virtual void CreateManager() = 0;
    /// Hides/shows (hide) or disables/enables every live window; suspend true hides or disables.
    virtual void SuspendLiveWindows(bool suspend, bool hide) = 0;
    /// A new live window for speed.
    virtual void NewDefaultWindow() = 0;
    /// Closes the manager and every live window.
    virtual void CloseAll() = 0;
    /// Closes every live window, keeping the manager.
    virtual void CloseLiveWindows() {}
    /// Sends WM_TOOLWINDOWACTIVATED to the live window whose identity is activeToolWindow (to the last one
    /// when it is nullptr); false when there is no such window.
    virtual bool ActivateLiveWindow(void* activeToolWindow) = 0;
    /// Lap timing is open.
    [[nodiscard]] virtual bool LapTimingOpen() const = 0;
    /// Opens lap timing (creating it on first use), telling it which windows the Real Time Plot item closed.
    virtual void StartLapTiming(bool reportGeneratorWasOpen, bool graphWasOpen) = 0;
    /// Loads a circuit file into lap timing as an overlay.
    virtual void LoadCircuitOverlay() = 0;
    /// Redraws lap timing's gates.
    virtual void RefreshGates() = 0;
    /// When lap timing's circuit-track window is visible: links lap timing's menu into the navigator,
    /// focuses the track and returns true.
    virtual bool LinkLapTimingNavigator() = 0;
    /// Lap timing's window, which receives WM_SOURCECHANGED; nullptr when closed.
    [[nodiscard]] virtual QObject* LapTimingWindow() = 0;
    /// The open live windows in the manager's order, each told of every live sample (WM_NEWLIVEDATA) and of
    /// a silent link (WM_NOCOMMS); empty while there are none.
    [[nodiscard]] virtual QList<QObject*> LiveWindows() const { return {}; }
};

/// The test conditions of lap timing from the graph: the circuit test ends at the finish line, times read
/// "mm:ss", and with split lines each split is a line of its own named in column 4.
struct TLapTimingConditions {
    bool CrossFinishLine = true;
    QString TimeFormat = QStringLiteral("mm:ss");
    bool CrossSplitLine = false;
    bool HideStartLine = true;           ///< "Hide Start condition line (1st line of run)"
    bool NoLineBetweenTests = true;      ///< "Don't leave a line between tests"
    int Column4Parameter = 0;            ///< 5 the split's description
    QString Column4Label;                ///< title of column 4
    bool FitColumn4ToLabel = false;      ///< width the label's text + 12, at least 72; else 72
};

/// The report generator.
/// The report generator's test items: "Accel Test", "Brake Test", "0 - 0 Test".
enum class TRepGenTestItem { AccelTest, BrakeTest, ZeroToZeroTest };

class IReportGeneratorService
{
public:
    virtual ~IReportGeneratorService() = default;
    /// The window exists.
    [[nodiscard]] virtual bool Exists() const = 0;
    /// Creates the window (called once, while the progress toolbar says it is loading).
    virtual void Create() = 0;
    /// Restores and shows the window.
    virtual void ShowReportGenerator() = 0;
    /// F2: starts a run; -1 keeps the replay speed.
    virtual void StartRun(int replaySpeed) = 0;
    /// F2 for a scan that another window hands over on its own (the disk logging's filter and rescan): like a
    /// batch, it ends without telling that it found no test.
    virtual void StartHandedOverRun(int replaySpeed) { StartRun(replaySpeed); }
    /// F3: toggles the pause, pausedByUser telling whether the user asked for it.
    virtual void TogglePause(bool pausedByUser) = 0;
    /// Clicks "Pick Test F4", "Run Batch Test F6", "Reset F7".
    virtual void PickTest() = 0;
    virtual void RunBatchTest() = 0;
    virtual void Reset() = 0;
    /// Its file scan ("Scan File F2") is on.
    [[nodiscard]] virtual bool Scanning() const = 0;
    /// Hides/shows (hide) or disables/enables the report generator or its open set-up window.
    virtual void SuspendWindows(bool suspend, bool hide) = 0;
    /// Closes the window.
    virtual void Close() = 0;
    /// The window, which receives WM_UNITSCHANGED, WM_SOURCECHANGED and WM_REPGENFILELOADED; nullptr when
    /// it does not exist.
    [[nodiscard]] virtual QObject* Window() = 0;
    /// When it is visible and enabled and activeToolWindow is nullptr or its own identity: focuses it (it
    /// then links its own menu) and returns true.
    virtual bool FocusIfActive(void* activeToolWindow) = 0;

    // What the graph's performance tests ask of it.
    /// Clicks one of its test items, which loads that kind's default test.
    virtual void ClickTestItem(TRepGenTestItem item) = 0;
    /// Overrides the loaded test's start speed and its end speed or, with \a endIsDistance, end distance
    /// (display units).
    virtual void SetGraphTestConditions(bool endIsDistance, double endValue, double startSpeed) = 0;
    /// The "Speed >=" start value of the loaded test's conditions.
    virtual void SetStartSpeedAtLeast(double speed) = 0;
    /// Clicks "Scan File F2": scans the file of run slot 0 with the conditions in force.
    virtual void ScanFile() = 0;
    /// When the window is visible: brings it in front with the focus.
    virtual void FocusIfVisible() = 0;
    /// The names of the report columns in the order of the column set-up's parameter list.
    [[nodiscard]] virtual QStringList ColumnNames() const { return {}; }

    // What the graph's lap timing and sector results click on it.
    /// "Circuit Test": loads the default circuit test into the test conditions and titles the window.
    virtual void CircuitTest() {}
    /// Applies lap-timing conditions to the loaded test and the results grid's column 4.
    virtual void SetLapTimingConditions(const TLapTimingConditions& conditions) { (void)conditions; }
    /// "Save Results": asks for a format and saves the results; nothing while a scan runs.
    virtual void SaveResults() {}
    /// Marks the fastest lap's row light green.
    virtual void HighlightBestLap() {}
};

/// Reading and setting up the connected logger.
class ILoggerSetupService
{
public:
    virtual ~ILoggerSetupService() = default;
    /// Mode 0: the set-up read sequence, then the set-up form; mode 1: the summary read, which fills the
    /// logger record and the settings SummarySettings() returns.
    virtual void ReadSetup(int mode) = 0;
    /// The settings of the last summary read; nullopt when it was aborted or failed.
    [[nodiscard]] virtual std::optional<TZAVOSummarySettings> SummarySettings() const = 0;
};


/// Configuration files.
class IConfigurationService
{
public:
    virtual ~IConfigurationService() = default;
    /// Loads the current source's desktop defaults.
    virtual void LoadSourceDefaults() = 0;
    /// Saves the desktop to the current source's defaults file; false when it could not be written.
    virtual bool SaveSourceDefaults() = 0;
    /// The configuration dialog, modal: tag 0 load, 1 save.
    virtual void ShowConfigDialog(int tag) = 0;
    // The report generator's settings files, through the configuration dialog (created when needed).
    /// Save mode: asks for a file name and saves the report settings in it; the name chosen, empty when
    /// cancelled.
    virtual QString SaveReportSettingsAs() = 0;
    /// Saves the report settings as the defaults.
    virtual void SaveReportDefaults() = 0;
    /// Report load mode (tag 2): clicks the dialog's "Load File" item.
    virtual void LoadConfiguration() = 0;
    /// A configuration file opened from outside (a file manager, the command line): the dialog in load mode
    /// with \a path read as its "Load File" reads a file chosen, for the user to tick what to apply.
    virtual void OpenConfigurationFile(const QString& path) = 0;
    /// Loads the default report settings with the report generator's flag.
    virtual void LoadReportDefaults(bool flag) = 0;
};

/// Loading logged-data files into run slots.
class IDataFileService
{
public:
    virtual ~IDataFileService() = default;
    /// Loads path as the Load item with tag would, without a file dialog; problems go to the load report.
    virtual void LoadPresetFile(const QString& path, int tag) = 0;
    /// Runs \a load, the work of a Load item, with path as the file its load takes instead of asking for
    /// one; a preset the load did not take is dropped afterwards.
    virtual void WithPresetFile(const QString& path, const std::function<void()>& load) = 0;
    /// The Load item with tag: asks for a file and loads it.
    virtual void LoadWithDialog(int tag) = 0;
    /// Brings the load report of the last load to the front with the focus, when it is shown.
    virtual void FocusLoadReport() {}
};

/// Saving runs and the exports.
class IDataExportService
{
public:
    virtual ~IDataExportService() = default;
    /// The Save item with tag (1 main run, 2..4 compare runs), including what the Kalman filter window and
    /// the graph add to a save.
    virtual void SaveRun(int tag) = 0;
    virtual void ExportKML() = 0;
    virtual void ExportRoute() = 0;
    virtual void ExportTrackVision() = 0;
    virtual void ImportKML() = 0;
};

/// Start/finish and split files.
class ISplitFileService
{
public:
    virtual ~ISplitFileService() = default;
    /// Reads a ".spl" or ".ksf" file into the gates.
    virtual void LoadSplitFile(const QString& path) = 0;
    /// The Load, Save and Clear items of "Start / Finish & Splits".
    virtual void LoadSplitsWithDialog() = 0;
    virtual void SaveSplitsWithDialog() = 0;
    virtual void ClearSplits() = 0;
};

/// The graph module and the centre-line deviation set-up.
class IGraphService
{
public:
    virtual ~IGraphService() = default;
    /// The graph controller exists.
    [[nodiscard]] virtual bool Exists() const = 0;
    /// Creates it (called once, while the progress toolbar says it is loading).
    virtual void Create() = 0;
    /// Shows the graph.
    virtual void ShowGraph() = 0;
    /// The Load item with tag while the graph is open: asks for a file, loads it as that run and clears
    /// the compare runs.
    virtual void LoadRun(int tag) = 0;
    /// Opens the graph's "open as" dialog with its three arguments.
    virtual void OpenAsDialog(int a, int b, int c) = 0;
    /// Hides/shows (hide) or disables/enables the graph windows.
    virtual void SuspendGraphWindows(bool suspend, bool hide) = 0;
    /// Redraws the gate markers after the gates changed.
    virtual void RedrawGateMarkers() = 0;
    /// Redraws the sector markers after a sector file was loaded.
    virtual void RedrawSectorMarkers() = 0;
    /// Before run \a run (1..4) is saved: stores the graph's layout and the run's map alignment, so the
    /// file written carries them.
    virtual void StoreBeforeSave(int run) = 0;
    /// Closes the graph module.
    virtual void Close() = 0;
    /// Links the navigator of a graph window that was active; false when none was.
    virtual bool ActivateNavigator() = 0;
    /// When the centre-line deviation set-up exists: links its menu into the navigator, focuses it and
    /// returns true.
    virtual bool LinkDeviationNavigator() = 0;
    /// The deviation set-up window, which receives WM_SOURCECHANGED; nullptr when it does not exist.
    [[nodiscard]] virtual QObject* DeviationWindow() = 0;
    /// While the graph is open: recomputes the centre-line deviation of each run it shows and redraws it;
    /// false when the graph is closed.
    virtual bool ReloadAllRuns() = 0;
};

/// Tool windows that a menu item only opens (creating them on first use).
enum class TToolWindow {
    Summary,          ///< file or logger summary
    About,            ///< About window
    ArrangeWindows,   ///< arrangement dialog
    MemoryStores,     ///< memory stores dialog
    RadiusOfTurn,     ///< radius-of-turn set-up
    InternetConnection, ///< telemetry link dialog
    KalmanFilter,     ///< Kalman filter window (file source only)
    BodyAngleChannels, ///< "Create Channels" (run slot 0 must hold a file)
    DeviationSetup,   ///< centre-line deviation set-up
    FormatDisk,       ///< memory-card format tool, run modally
};

/// Every service of the main window; null members are not built yet.
struct TMainServices {
    ILoggerLinkService* LoggerLink = nullptr;
    ILiveDisplayService* LiveDisplays = nullptr;
    IReportGeneratorService* ReportGenerator = nullptr;
    ILoggerSetupService* LoggerSetup = nullptr;
    IConfigurationService* Configuration = nullptr;
    IDataFileService* DataFiles = nullptr;
    IDataExportService* DataExport = nullptr;
    ISplitFileService* SplitFiles = nullptr;
    IGraphService* Graph = nullptr;
    /// Openers of the simple tool windows; a window without an opener is not built yet.
    std::map<TToolWindow, std::function<void()>> ToolWindows;
};
