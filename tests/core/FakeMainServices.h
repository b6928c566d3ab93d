/*
 * Answers the main window's service calls without any real subsystem behind them. A command
 * appends one line of text to a CallLog, while a state query mostly returns a public field that
 * the test sets beforehand, or a fixed value, and leaves no line. The fakes hold the log by
 * reference, so it must outlive them; giving one log to several fakes shows the order of calls
 * across services. Commands seldom change the answers: a test that needs a new state sets the
 * field itself.
 */
#pragma once
// Recording stand-ins for the services the main window calls, so its tests see exactly what it asks of the
// other subsystems.
#include "core/uMainServices.h"
#include "platform/AppMessages.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>

#include <stdexcept>

/// Every call as a line of text ("StartRun -1"), in order.
struct CallLog {
    // Repeated calls stay as repeated lines, so a test can compare the whole list when order or
    // number matters.
    QStringList calls;
    void add(const QString& call) { calls << call; }
    // Matches a whole line, arguments included: "StartRun" does not find "StartRun -1".
    [[nodiscard]] bool has(const QString& call) const { return calls.contains(call); }
};

class FakeLoggerLink : public ILoggerLinkService
{
public:
    explicit FakeLoggerLink(CallLog& log) : m_log(log) {}
    bool transactionRunning = false;
    // Set by the test alone; ShowDiskLogging and CloseDiskLogging are logged but do not change it.
    bool diskLoggingExists = false;
    bool TransactionRunning() const override { return transactionRunning; }
    bool PCLogging() const override { return false; }
    void SetPositionReset() override { m_log.add(QStringLiteral("SetPositionReset")); }
    // A bool is written as a number, so true gives "SourceItemClick 1". The other flags in these
    // lines read the same way.
    void SourceItemClick(bool fromItem) override { m_log.add(QStringLiteral("SourceItemClick %1").arg(fromItem)); }
    // The two values are dropped, so a test can see that the state changed but not from what to
    // what.
    void ComPortStateChanged(qintptr, qintptr) override { m_log.add(QStringLiteral("ComPortStateChanged")); }
    // No menu is built; the caller gets null.
    QMenu* CreateComPortMenu(QWidget*) override { return nullptr; }
    // True from the start, so only tests about a missing port have to touch it.
    bool portChosen = true;
    bool PortChosen() const override { return portChosen; }
    bool TerminalOpen() const override { return false; }
    void ShowTerminal() override { m_log.add(QStringLiteral("ShowTerminal")); }
    void SendColdStart() override { m_log.add(QStringLiteral("SendColdStart")); }
    void ClosePort() override { m_log.add(QStringLiteral("ClosePort")); }
    void StartTelemetry() override { m_log.add(QStringLiteral("StartTelemetry")); }
    void StopTelemetry() override { m_log.add(QStringLiteral("StopTelemetry")); }
    std::optional<qint64> telemetryDropped; ///< nothing: no link runs
    std::optional<qint64> TelemetryRecordsDropped() const override { return telemetryDropped; }
    bool DiskLoggingExists() const override { return diskLoggingExists; }
    void ShowDiskLogging() override { m_log.add(QStringLiteral("ShowDiskLogging")); }
    // Without a disk-logging window the key is refused and nothing is logged, so the caller sees
    // it as unhandled. With one, the key is counted from F1: Qt::Key_F3 gives "DiskLoggingKey F3".
    bool DiskLoggingKey(int qtKey) override
    {
        if (!diskLoggingExists)
            return false;
        m_log.add(QStringLiteral("DiskLoggingKey F%1").arg(qtKey - Qt::Key_F1 + 1));
        return true;
    }
    void LockDiskLogging(bool lock, bool hide) override
    {
        m_log.add(QStringLiteral("LockDiskLogging %1 %2").arg(lock).arg(hide));
    }
    void CloseDiskLogging() override { m_log.add(QStringLiteral("CloseDiskLogging")); }

private:
    CallLog& m_log;
};

/// The report generator's window: records the messages it receives.
class FakeReportWindow : public QObject
{
public:
    explicit FakeReportWindow(CallLog& log) : m_log(log) {}
    // Only application messages are logged and reported as handled; other events go on to QObject.
    // The type is written as its distance from WM_APP, so WM_APP + 5 with parameters 1 and 0 reads
    // "message 5 1 0".
    bool event(QEvent* event) override
    {
        if (const AppMessageEvent* message = AppMessageEvent::cast(event)) {
            m_log.add(QStringLiteral("message %1 %2 %3")
                          .arg(int(message->type()) - WM_APP)
                          .arg(message->wParam())
                          .arg(message->lParam()));
            return true;
        }
        return QObject::event(event);
    }

private:
    CallLog& m_log;
};

class FakeReportGenerator : public IReportGeneratorService
{
public:
    // The window takes the log from the parameter and not from m_log: members are initialised in
    // the order of declaration, and m_log comes after window, so it would not be bound yet.
    explicit FakeReportGenerator(CallLog& log) : window(log), m_log(log) {}
    bool exists = false;
    bool scanning = false;
    // Makes Close throw, to show how the caller copes with a generator that will not close.
    bool throwOnClose = false;
    FakeReportWindow window;
    bool Exists() const override { return exists; }
    // One of the few commands that changes an answer: Exists is true from here on, and Close does
    // not set it back.
    void Create() override
    {
        m_log.add(QStringLiteral("RepGen Create"));
        exists = true;
    }
    void ShowReportGenerator() override { m_log.add(QStringLiteral("ShowReportGenerator")); }
    void StartRun(int replaySpeed) override { m_log.add(QStringLiteral("StartRun %1").arg(replaySpeed)); }
    void TogglePause(bool pausedByUser) override { m_log.add(QStringLiteral("TogglePause %1").arg(pausedByUser)); }
    void PickTest() override { m_log.add(QStringLiteral("PickTest")); }
    void RunBatchTest() override { m_log.add(QStringLiteral("RunBatchTest")); }
    void Reset() override { m_log.add(QStringLiteral("Reset")); }
    bool Scanning() const override { return scanning; }
    // The "RepGen" prefix tells this line from those that other services log for similar calls.
    void SuspendWindows(bool suspend, bool hide) override
    {
        m_log.add(QStringLiteral("RepGen SuspendWindows %1 %2").arg(suspend).arg(hide));
    }
    void Close() override
    {
        // Logged before the throw, so the attempt is seen even when it fails.
        m_log.add(QStringLiteral("RepGen Close"));
        if (throwOnClose)
            throw std::runtime_error("report generator would not close");
    }
    // The address of a member: it lives as long as this fake and must not be deleted by the
    // caller. It is there even while exists is false.
    QObject* Window() override { return &window; }
    bool FocusIfActive(void*) override { return false; }
    void ClickTestItem(TRepGenTestItem item) override { m_log.add(QStringLiteral("ClickTestItem %1").arg(int(item))); }
    // Numbers are written in QString's short general form: false, 60.0 and 0.5 give
    // "SetGraphTestConditions 0 60 0.5".
    void SetGraphTestConditions(bool endIsDistance, double endValue, double startSpeed) override
    {
        m_log.add(QStringLiteral("SetGraphTestConditions %1 %2 %3").arg(endIsDistance).arg(endValue).arg(startSpeed));
    }
    void SetStartSpeedAtLeast(double speed) override { m_log.add(QStringLiteral("SetStartSpeedAtLeast %1").arg(speed)); }
    void ScanFile() override { m_log.add(QStringLiteral("ScanFile")); }
    void FocusIfVisible() override { m_log.add(QStringLiteral("FocusIfVisible")); }

private:
    CallLog& m_log;
};

class FakeConfiguration : public IConfigurationService
{
public:
    explicit FakeConfiguration(CallLog& log) : m_log(log) {}
    // Set to false to have the save reported as failed; the call is logged either way.
    bool saveSucceeds = true;
    void LoadSourceDefaults() override { m_log.add(QStringLiteral("LoadSourceDefaults")); }
    bool SaveSourceDefaults() override
    {
        m_log.add(QStringLiteral("SaveSourceDefaults"));
        return saveSucceeds;
    }
    void ShowConfigDialog(int tag) override { m_log.add(QStringLiteral("ShowConfigDialog %1").arg(tag)); }
    // Returns a fixed path, as if the user had chosen it; no file is written there.
    QString SaveReportSettingsAs() override
    {
        m_log.add(QStringLiteral("SaveReportSettingsAs"));
        return QStringLiteral("/tmp/report.cfg");
    }
    void SaveReportDefaults() override { m_log.add(QStringLiteral("SaveReportDefaults")); }
    void LoadConfiguration() override { m_log.add(QStringLiteral("LoadConfiguration")); }
    void OpenConfigurationFile(const QString& path) override
    {
        m_log.add(QStringLiteral("OpenConfigurationFile ") + path);
    }
    void LoadReportDefaults(bool flag) override { m_log.add(QStringLiteral("LoadReportDefaults %1").arg(flag)); }

private:
    CallLog& m_log;
};

class FakeDataFiles : public IDataFileService
{
public:
    explicit FakeDataFiles(CallLog& log) : m_log(log) {}
    void LoadPresetFile(const QString& path, int tag) override
    {
        // The tag comes first in the line, the reverse of the parameters. The path is filled in
        // last, so a percent sign in it is not taken for a placeholder.
        m_log.add(QStringLiteral("LoadPresetFile %1 %2").arg(tag).arg(path));
    }
    // Runs the callback at once, after its own line, so whatever the callback logs follows
    // "WithPresetFile". An empty function would throw here.
    void WithPresetFile(const QString& path, const std::function<void()>& load) override
    {
        m_log.add(QStringLiteral("WithPresetFile %1").arg(path));
        load();
    }
    void LoadWithDialog(int tag) override { m_log.add(QStringLiteral("LoadWithDialog %1").arg(tag)); }

private:
    CallLog& m_log;
};

// Commands only: no dialog opens and no file is read, so a test sees which action was asked for
// and nothing of its outcome.
class FakeSplitFiles : public ISplitFileService
{
public:
    explicit FakeSplitFiles(CallLog& log) : m_log(log) {}
    void LoadSplitFile(const QString& path) override { m_log.add(QStringLiteral("LoadSplitFile %1").arg(path)); }
    void LoadSplitsWithDialog() override { m_log.add(QStringLiteral("LoadSplitsWithDialog")); }
    void SaveSplitsWithDialog() override { m_log.add(QStringLiteral("SaveSplitsWithDialog")); }
    void ClearSplits() override { m_log.add(QStringLiteral("ClearSplits")); }

private:
    CallLog& m_log;
};

class FakeLiveDisplays : public ILiveDisplayService
{
public:
    explicit FakeLiveDisplays(CallLog& log) : m_log(log) {}
    void CreateManager() override { m_log.add(QStringLiteral("CreateManager")); }
    void SuspendLiveWindows(bool suspend, bool hide) override
    {
        m_log.add(QStringLiteral("SuspendLiveWindows %1 %2").arg(suspend).arg(hide));
    }
    void NewDefaultWindow() override { m_log.add(QStringLiteral("NewDefaultWindow")); }
    // The prefix says whose windows are closed, since the line may share a log with other
    // services.
    void CloseAll() override { m_log.add(QStringLiteral("Live CloseAll")); }
    bool ActivateLiveWindow(void*) override { return false; }
    bool LapTimingOpen() const override { return false; }
    // Both flags are dropped, so the line is the same for every way of starting.
    void StartLapTiming(bool, bool) override { m_log.add(QStringLiteral("StartLapTiming")); }
    void LoadCircuitOverlay() override { m_log.add(QStringLiteral("LoadCircuitOverlay")); }
    void RefreshGates() override { m_log.add(QStringLiteral("RefreshGates")); }
    // Answers that nothing was linked, in keeping with LapTimingOpen and the null window below.
    bool LinkLapTimingNavigator() override { return false; }
    QObject* LapTimingWindow() override { return nullptr; }

private:
    CallLog& m_log;
};
