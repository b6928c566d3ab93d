#pragma once
// The report generator window: a tool window made on demand by the main window, whose menu is linked into
// the main window's navigator while it is active. It owns the test model and the engine, the five
// default-test buttons and the run: a full-speed scan or a timed replay of the file in run slot 0, or a live
// test behind the logger's stream. Runs start and pause only through F2/F3 posted to the main window's key
// hook, so buttons and keys share one path.
//
// Samples are never stepped inside a nested event loop: a scan runs in chunks on a zero timer and a replay
// on its precise timer, so F3, menu clicks and live samples arrive between samples.
//
// Split over uRepGen.cpp (life cycle, settings, messages), uRepGenMenu.cpp (menu, default tests, gates) and
// uRepGenRun.cpp (runs, scan, replay, live samples).
#include "reports/uColumnSetupRules.h"
#include "reports/uDefaultTestButtons.h"
#include "reports/uRepGenModel.h"
#include "reports/uRepGenSampleFill.h"
#include "reports/uResultsGrid.h"

#include "core/CalcExpress.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QVBoxLayout;
class TComms;
class TGlobalVariables;
class TMain;
class TSplitFileService;
class TTestEngine;
class TRepGenPickTest;
class TRepGenSetup;
struct TRepGenSetupHooks;

/// What the window asks of the rest of the program. Every member may stay empty.
struct TRepGenHooks {
    TMain* Main = nullptr;
    TSplitFileService* Splits = nullptr;
    /// The open live windows, told of every replayed sample and of new results.
    std::function<QList<QObject*>()> LiveWindows;
    /// Moves the open graph's cursor to a sample of run slot 0.
    std::function<void(int sample)> MoveGraphCursor;
    /// Opens the maths-channel dialog for the report generator.
    std::function<void()> ShowMathsChannel;
    /// The disk-logging window is open with "Auto Filter and scan" ticked: live samples are ignored.
    std::function<bool()> DiskLoggingAutoFilter;
    /// Makes the open graph and lap timing redraw their gate markers.
    std::function<void()> RedrawGates;
    /// Saves the current test under a name the user picks; the name, empty when cancelled. Empty hook: the
    /// "Assign current test settings" items are disabled.
    std::function<QString()> SaveTestAs;
    /// Loads a built-in test by its file name ("Accel Test.cvf" ...) from the saved tests, writing it first
    /// when needed; false when nothing was loaded (the hook told the user). Empty hook: the built-in test is
    /// put into the model directly.
    std::function<bool(const QString& fileName)> LoadBuiltInTest;
    /// Loads a test file the user saved; false when it could not be read (the hook told the user).
    std::function<bool(const QString& path)> LoadTestFile;
    /// Loads a data file into run slot 0 for an icon of the results; false when nothing was loaded.
    std::function<bool(const QString& path)> LoadRunFile;
    /// Saves samples first..last of run slot 0 as a file the user names.
    std::function<void(int first, int last)> SaveRunSection;
    /// The Disk Logging window while it is open with PC logging on, else nullptr: the GRAPH and SAVE icons
    /// then only flash it.
    std::function<QWidget*()> DiskLoggingWhileLogging;
    /// Stops PC logging.
    std::function<void()> StopPCLog;
    /// The main window's source item to the file source, then the source labels name slot 0's file.
    std::function<void()> SwitchToFileSource;
    /// A live window showing a results column (tag 200 + column) under a caption.
    std::function<void(int channelTag, const QString& caption)> NewLiveWindow;
    /// A test file's desktop layout, and only its report generator section; false when not applied.
    std::function<bool(const QString& path)> LoadLayoutFile;
    std::function<bool(const QString& path)> LoadReportSettings;
    /// Loads a data file of a batch run into run slot 0 without a dialog (\a first: the first of the list);
    /// false when nothing was loaded (the loader told the user).
    std::function<bool(const QString& path, bool first)> LoadBatchFile;
    /// The Disk Logging window is open, and its start-logging action.
    std::function<bool()> DiskLoggingOpen;
    std::function<void()> DiskLoggingStart;
};

/// The run state of the window.
struct TRepGenRunState {
    bool Running = false;
    bool Paused = false;
    bool UserPause = false;
    bool Initialised = false;
    bool RowClickBusy = false;
    bool CloseRequested = false;
    int ReplayFactor = 0; ///< 0 full-speed scan; n > 0 replay at n times the log rate
    bool ReplayOn = false;
    int ScanPosition = 0;
    bool PickedTest = false;
    QString PickedTestFile;
    int PickedTestIndex = -1;
    QString PickedTestDirectory;
    bool EndPosted = false; ///< the run's end F3 went out; it goes out once per run
    double ReplayFrequency = 0; ///< samples per second of the replay
    int SamplesPerTick = 1;     ///< a replay faster than the timer's resolution takes several per tick
    bool IntakePaused = false;  ///< a set-up or pick-test dialog is open: live samples are not taken
    int UnsavedResults = 0;     ///< tests whose auto-save failed since the run last stopped
    bool HandedOver = false;    ///< another window started the run on its own
    QString UnsavedReason;      ///< why the first of them was not saved
};

class TRepGen : public QWidget
{
    Q_OBJECT
public:
    /// Full-width and half-size placements depend on the edition; \a globals and \a comms outlive the window.
    TRepGen(TGlobalVariables& globals, TComms& comms, TRepGenHooks hooks, QWidget* parent = nullptr);
    ~TRepGen() override;

    // ---- shell (uRepGen.cpp) ----
    /// Restores the window if minimised and shows it in front, with the focus once it is on the screen.
    void ShowReportGenerator();
    /// Hides/shows (hide) or disables/enables the window; the active tool window is kept.
    void SuspendWindows(bool suspend, bool hide);
    /// When visible and enabled and \a activeToolWindow is nullptr or this window: focuses it, links its menu
    /// and returns true.
    bool FocusIfActive(void* activeToolWindow);
    /// Links the menu into the main navigator (editions other than 1 and 2) and marks the window active.
    void Activate();
    /// The function keys reach the window only after its first show has been handled.
    [[nodiscard]] bool KeysEnabled() const { return m_keysEnabled; }
    /// The window has been closed (it is deleted soon after).
    [[nodiscard]] bool Closed() const { return m_closed; }

    // ---- menu and tests (uRepGenMenu.cpp) ----
    /// The navigator menu and one of its items by object name.
    [[nodiscard]] QMenu& NavigatorMenu() const { return *m_menu; }
    [[nodiscard]] QAction* MenuItem(const QString& objectName) const;
    /// Default-test button \a n (1..5) clicked: its user file, else its built-in test.
    void DefaultTestClick(int n);
    /// The button's item as it shows now.
    [[nodiscard]] QAction* DefaultTestItem(int n) const;
    /// A test was loaded over the columns \a before: when its columns show other things, the results written
    /// under the old ones go, as they would read as the new columns' values. Kept while a run is on and while
    /// a batch test loads its entries (each block of rows there has its own header row).
    void TestColumnsLoaded(const std::array<TColumnData, TGridInfo::ColumnCount>& before);
    /// "Assign current test settings", "Assign icon" (with the chosen icon), "Return to default".
    void AssignCurrentTest(int n);
    void AssignIcon(int n, int icon);
    void ReturnToDefault(int n);
    /// A header click: the column set-up for \a column (not while a run is on).
    void ColumnSetupClick(int column);
    /// "Assign column to memory store" (\a value empty) or "Assign value to memory store".
    void MemoryStoreClick(int column, const QString& value);
    /// "Assign icon": the icon dialog, then the button shows the picture chosen.
    void AssignIconClick(int n);
    /// What the column set-up lists now: units, channels, speed columns, memory stores.
    [[nodiscard]] TColumnListSources ColumnListSources() const;
    // ---- the test's title (uRepGenTitle.cpp; kept for the next opening by uRepGen.cpp) ----
    /// The test now loaded is \a name (empty: none named), as loaded or saved: no longer modified.
    void SetTestTitle(const QString& name);
    /// Takes back the title stored at closing: its test's name and whether that test was modified.
    void RestoreTitle();
    /// The test was changed and not saved since; the title says so.
    void MarkTestModified();
    [[nodiscard]] bool TestModified() const { return m_testModified; }
    /// A batch test runs entry \a entry (from 1) of \a count; the title shows it until a test is loaded.
    void SetBatchEntryTitle(int entry, int count);
    /// "Report Generator - <test> (modified) - (i/n)" in the current language, from the window's state.
    [[nodiscard]] QString TitleText() const;
    /// Before a changed test is replaced: asks whether to save it first (Yes saves it through the save
    /// dialog). Nothing is asked for a test that is as loaded or saved. False when the changed test must stay:
    /// the user chose Cancel, or chose Yes and the save did not happen; the caller then replaces nothing.
    [[nodiscard]] bool AskSaveModifiedTest();
    /// The graph's performance tests: the end as distance or speed, and the start speed.
    void SetGraphTestConditions(bool endIsDistance, double endValue, double startSpeed);
    void SetStartSpeedAtLeast(double speed);
    /// "Clear All (C)" of the gates.
    void ClearSplits();

    // ---- runs (uRepGenRun.cpp) ----
    /// Start_ItemClick: posts F2 with \a factor (-1 keeps the replay factor) to the main window.
    void StartClick(int factor);
    /// F2: starts a run, or resumes a paused one.
    void StartRun(int factor);
    /// F2 for a scan another window hands over: it ends without telling that it found no test.
    void StartHandedOverRun(int factor);
    /// F3: pauses or resumes; \a userPause false when a run ended by itself.
    void TogglePause(bool userPause);
    /// F7 ("Reset F7"): clears the results and the test state; refused while running.
    void Reset();
    /// Feeds run slot 0 into the engine: a full-speed scan in chunks, or the replay timer.
    void ScanFile();
    /// Clears the test state before a run.
    void ResetTestState();
    /// One live sample (WM_NEWLIVEDATA).
    void NewLiveData();
    /// Copies sample \a sample of run slot 0 into the window at the feeder's index with its centre-line
    /// deviation and GPS mode and, with \a step, runs the engine.
    void CopySampleToWindow(int sample, bool step);
    /// Called by the engine when a test starts and ends: the grid's fixed cells change colour.
    void SetTestActive(bool active);

    // ---- set-up dialogs, batch tests and runs (uRepGenBatch.cpp) ----
    /// "Test Set-Up": the set-up dialog, modal.
    void TestSetupClick();
    /// "Pick Test F4": the modeless pick-test dialog.
    void PickTestClick();
    /// The open pick-test dialog, nullptr when none.
    [[nodiscard]] TRepGenPickTest* PickTestDialog() const;
    /// The open test set-up dialog, nullptr when none.
    [[nodiscard]] TRepGenSetup* SetupDialog() const { return m_setupDialog; }
    /// "Batch Test set-up", "Run Batch Test F6" and "Batch Run".
    void BatchTestSetupClick();
    void RunBatchTestClick();
    void BatchRunClick();
    /// Runs the current test over each data file, last first, until the grid is full. A scan that is still
    /// running after the batch-scan time limit is paused where it is and the run stops there, with a message:
    /// no file is loaded under a running scan.
    void RunOverFiles(const QStringList& files);
    /// How long a batch run waits for one file's scan: an hour, unless a test shortens it.
    void SetBatchScanTimeLimit(int milliseconds) { m_batchScanLimitMs = milliseconds; }
    /// Runs batch entry \a i: loads its layout and test, writes its header row and starts the scan.
    void RunBatchEntry(int i);
    /// The default batch list of "Default Settings", read at the first show and written at closing.
    void LoadDefaultBatch();
    void SaveDefaultBatch();

    /// A test picked from the saved tests: its results begin with its name at the next scan.
    void SetPickedTest(const QString& path, int index);

    [[nodiscard]] const TRepGenRunState& Run() const { return m_run; }
    [[nodiscard]] bool Scanning() const { return m_run.Running; }
    [[nodiscard]] TRepGenModel& Model() { return *m_model; }
    [[nodiscard]] const TRepGenModel& Model() const { return *m_model; }
    [[nodiscard]] TTestEngine& Engine() { return *m_engine; }
    /// What puts the samples into the sample window and steps the engine.
    [[nodiscard]] const TSampleFeeder& Feeder() const { return *m_feeder; }
    /// The colour of the grid's fixed cells: light blue during a test, light green while running.
    [[nodiscard]] QColor FixedColour() const { return m_fixedColour; }
    /// The results grid.
    [[nodiscard]] TResultsGrid* Grid() const { return m_grid; }
    /// A GRAPH (\a graph) or SAVE icon of the results: shows or saves that test's part of its file.
    void OpenTestSpan(int row, int column, bool graph);

signals:
    /// A run came to rest (paused, or ended at the end of the file).
    void runStopped();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // uRepGen.cpp
    void FormCreate();
    void InitialiseWindow();
    void RestorePosition();
    void writeSettings();
    void sourceChanged();
    void unitsChanged(bool clearPicked);
    void channelsChanged();
    /// Live windows showing results column \a column get channel \a tag.
    void retagColumnWindows(int column, int tag);
    void languageChanged();
    /// Stores the title, the test's name and its modified state for the next opening.
    void writeTitle();
    void information(const QString& text);
    void buildEngine();
    void buildGrid();
    [[nodiscard]] QString autoSaveBase() const;
    [[nodiscard]] bool fullEdition() const;

    // uRepGenMenu.cpp
    void buildMenu();
    QMenu* buildTestMenu(int n, const char* objectName);
    QMenu* buildSplitsMenu();
    QAction* item(QMenu* menu, const QString& objectName, const char* textKey);
    void showButton(int n, const TDefaultTestButton& button);
    void loadRunClick();
    void mathsChannelClick();
    void closeClick();
    [[nodiscard]] bool slotHolds(const QString& file) const;
    /// Loads a result row's data file into slot 0; a missing file is told. False when nothing was loaded.
    bool loadRowFile(const QString& file);
    void flashDiskLogging(QWidget& window);
    void retranslate();

    // uRepGenBatch.cpp
    [[nodiscard]] TRepGenSetupHooks setupHooks();
    void showTestSetup();
    void writeBatchHeader(int i, const QString& testName);
    void continueBatch(bool userPause);

    // uRepGenRun.cpp
    void setRunningCaptions(bool running);
    /// The tests whose auto-save failed since the run last stopped: one box naming how many and why.
    void tellUnsavedResults();
    void postKey(int qtKey, qintptr parameter);
    void scanChunk();
    void endOfFile();
    void replayTick();
    void notifyLiveWindows(QEvent::Type type);
    bool repeatsUsedUp() const;
    bool prepareRun();
    [[nodiscard]] bool fileMode() const;
    [[nodiscard]] int slotSampleCount() const;

    TGlobalVariables& m_globals;
    TComms& m_comms;
    TRepGenHooks m_hooks;
    std::unique_ptr<TRepGenModel> m_model;
    std::unique_ptr<TTestEngine> m_engine;
    std::unique_ptr<TSampleFeeder> m_feeder;
    TSampleFeeder::FileSource m_fileSource;
    TCalcExpress m_express;
    TRepGenRunState m_run;
    TDeviationState m_deviation;
    bool m_keysEnabled = false;
    QString m_testName;      ///< the test the title names
    bool m_testModified = false;
    QString m_batchEntry;    ///< " - (i/n)" while a batch test runs its entries
    bool m_closed = false;
    bool m_activatedOnce = false;
    bool m_raiseWhenActivated = false; ///< brought forward: in front again each time it is given the focus
    // Its items left the strip while it was hidden; they come back with it.
    bool m_navigatorLent = false;
    QColor m_fixedColour;
    QPointer<TRepGenPickTest> m_pickTest;
    TRepGenSetup* m_setupDialog = nullptr;
    bool m_batchRunOn = false;
    int m_batchScanLimitMs = 60 * 60 * 1000;

    QTimer m_replayTimer;
    QTimer m_scanTimer;

    QVBoxLayout* m_layout = nullptr;
    QToolBar* m_ownToolbar = nullptr;
    TResultsGrid* m_grid = nullptr;
    QLabel* m_status = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_startMenu = nullptr;
    QLineEdit* m_gateWidthEdit = nullptr;
    std::array<QMenu*, DefaultTestButtons::Count> m_testMenus{};
};
