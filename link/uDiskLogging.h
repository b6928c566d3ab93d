#pragma once
// The "Disk Logging" tool window: starts, continues and stops PC logging of the live stream, shows the
// current file, its size and folder, sets the file-name prefix, logs only while moving or continuously,
// records voice tags while logging, and hands the last file to the graph or to the filter and rescan. Its
// buttons post their function keys to the main window, whose key routing calls the actions back, so keys
// and buttons share one path.
#include "uPCLogger.h"
#include "uVoiceTagRecorder.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

/// What the window needs of the rest of the program.
struct TDiskLoggingHooks {
    /// Posts a function key with its parameter to the main window.
    std::function<void(int qtKey, qintptr parameter)> PostKey;
    /// The report generator scans a file ("Scan File F2" ticked).
    std::function<bool()> ReportGeneratorScanning;
    /// A logger transaction runs.
    std::function<bool()> TransactionRunning;
    /// The logger is the data source and the main window is not closing: closing asks first.
    std::function<bool()> AskBeforeClosing;
    /// The user closed the window for good: the disk-logging option goes off.
    std::function<void()> DiskLoggingOff;
    /// Switches to the file source and loads \a paths as the main run in turn: shows the last in the graph
    /// (\a filter false), or filters and rescans each, oldest first (true). False when no file loaded (the
    /// user was told).
    std::function<bool(const QStringList& paths, bool filter)> HandOver;
    /// Asks for a text; nullopt when cancelled. Empty: an input dialog.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt)> AskText;
};

class TDiskLogging : public QWidget, public IPCLogView
{
    Q_OBJECT
public:
    TDiskLogging(TPCLogger& logger, TComms& comms, TDiskLoggingHooks hooks,
                 std::unique_ptr<IVoiceTagRecorder> recorder, QWidget* parent = nullptr);
    ~TDiskLogging() override;

    // ---- actions the main window's keys call back ----
    void StartLogging();      ///< F2
    void StopLogging();       ///< F3
    void GraphLastFile();     ///< F5
    void NewFile();           ///< F7
    void FilterAndRescan();   ///< F8 and the automatic filter
    void ToggleVoiceTag();    ///< F12
    /// Starts the logging that waited for the link (PCLogStartDue); not while the report generator scans.
    void StartDueLog();
    /// The window's action for \a qtKey; false when it has none.
    bool FunctionKey(int qtKey);

    /// The "[...]" button: asks for a new prefix.
    void GridButtonClick();

    // ---- IPCLogView ----
    void ShowFile(const QString& name, const QString& size, const QString& folder) override;
    void ShowSize(const QString& size) override;
    void ShowArmed(bool armed) override;
    void ShowStartDue() override;
    void ShowStatus(const QString& text) override;
    /// Packets flow again: the status shown before "Waiting for comms" comes back.
    void CommsResumed();
    void EnableVoiceTag(bool enabled) override;
    [[nodiscard]] double MovementThreshold() const override { return m_threshold; }
    [[nodiscard]] bool AutoFilter() const override;
    [[nodiscard]] bool VoiceTagRequested() const override { return m_voiceTagRequested; }
    void StartVoiceTag(const QString& fileName) override;
    void ShowError(const QString& text) override;
    void AutoFilterDue() override;

    [[nodiscard]] QString StatusText() const;
    [[nodiscard]] QString CellText(int row, int column) const;
    [[nodiscard]] bool Busy() const { return m_busy; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void readSettings();
    void storeBool(const char* name, bool value) const;
    void showVoiceTagGroup(bool shown);
    void handOver(const QStringList& paths, bool filter);
    [[nodiscard]] bool lastFileExists() const;

    TPCLogger& m_logger;
    TComms& m_comms;
    TDiskLoggingHooks m_hooks;
    std::unique_ptr<IVoiceTagRecorder> m_recorder;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_graph = nullptr;
    QPushButton* m_newFile = nullptr;
    QPushButton* m_filter = nullptr;
    QPushButton* m_prefix = nullptr;
    QCheckBox* m_autoFilter = nullptr;
    QCheckBox* m_logContinuous = nullptr;
    QCheckBox* m_voiceTagging = nullptr;
    QGroupBox* m_voiceGroup = nullptr;
    QPushButton* m_record = nullptr;
    QPushButton* m_stopRecord = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_statusLabel = nullptr;
    double m_threshold = 0.27;
    bool m_voiceTagRequested = false;
    bool m_recording = false;
    bool m_busy = false;
    bool m_filtering = false;
    bool m_shownOnce = false;
    bool m_noCommsShown = true; // the status starts as "Waiting for comms"
    QString m_statusBeforeNoComms; ///< given back when packets flow again
};
