#pragma once
// The main window of ZavoTools: a short, full-width bar at the top of the screen with the source group, the
// module buttons, the navigator toolbar into which the active tool window links its menu, and the progress
// toolbar of long operations. It owns the global state object and the maths helper from its creation to its
// destruction, handles the function keys for the whole program and the program's window messages, and
// offers the services through which tool windows suspend groups of windows and link their menus.
//
// Split over uMain.cpp (life cycle and services), uMainMenus.cpp (menus and commands), uMainItems.cpp (the
// items' enabled state and running their commands for other windows) and uMainMessages.cpp (messages,
// function keys, command-line files).
#include "uCheckPrevInst.h"
#include "uMainServices.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <memory>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class TSharedObjects;

/// True while a source switch runs: the function keys then pass only F11, and the main window will not
/// close. Set and cleared by the source switch.
extern bool SourceSwitching;

/// How the program block creates the main window.
struct TMainOptions {
    QString Title = QStringLiteral("ZAVO Tools");               ///< application title: chooses the edition
    QString Caption = QStringLiteral("Corvantis - ZAVO Tools"); ///< window caption
    bool StartedWithArguments = false; ///< a file was given: the real-time source is not restored
    /// Called with each step of making and freeing the shared objects (tests watch the order).
    std::function<void(const QString&)> Trace;
};

class TMain : public QMainWindow, public ICommandLineTarget
{
    Q_OBJECT
public:
    /// Fixed height of the bar, and its minimum width.
    static constexpr int BarHeight = 165;
    static constexpr int BarMinimumWidth = 455;
    /// Fixed width of the source detail box, and the margin of its labels.
    static constexpr int SourceDetailWidth = 240;
    static constexpr int SourceDetailMargin = 8;
    /// Creates the window: the shared objects, the settings, the menus; posts WM_AFTERCREATE.
    explicit TMain(const TMainOptions& options = {}, QWidget* parent = nullptr);
    /// Frees the global state object, then the maths helper.
    ~TMain() override;

    /// Installs the services; commands whose service is missing are disabled.
    void SetServices(TMainServices services);
    [[nodiscard]] const TMainServices& Services() const { return m_services; }
    /// The previous-instance service that opens command-line files (not owned; may be nullptr).
    void SetCheckPrevInst(TCheckPrevInst* checkPrevInst) { m_checkPrevInst = checkPrevInst; }

    /// Set as the close begins.
    bool Closing = false;
    /// Set while the Load item switches a live source to file.
    bool LoadingFromMenu = false;

    // Services for other windows. Lock true disables (or with hide, hides); nothing happens while minimised.
    void LockGraphWindows(bool lock, bool hide);
    void LockGraph(bool lock) { LockGraphWindows(lock, false); }
    void LockReportGeneratorWindows(bool lock, bool hide);
    void LockReportGenerator(bool lock) { LockReportGeneratorWindows(lock, false); }
    void LockLiveWindows(bool lock) { LockLiveWindowsEx(lock, false); }
    void LockLiveWindowsEx(bool lock, bool hide);
    void LockDiskLoggingWindow(bool lock, bool hide);
    /// Redraws the gates in the graph and in lap timing.
    void RefreshSplits();
    /// Links the menu of the tool window that should be active into the navigator toolbar, else the empty one.
    void LinkToolbarToActiveWindow();
    /// After a new deviation heading: recomputes the centre-line deviation of run slot 0 when it holds a file;
    /// then the graph's runs when it is open, otherwise run slot 1 when it holds a file.
    void RecalcCentreLineDeviation();
    /// Creates the graph module on first use and opens its "open as" dialog.
    void ShowGraphMenu(int a, int b, int c);
    // The report generator's settings files, through the configuration service; nothing without it.
    /// Saves the report settings under a name the user picks and returns it (empty when cancelled).
    QString SaveReportGeneratorConfig();
    void SaveDefaultReportGeneratorSettings();
    void LoadConfiguration();
    void LoadDefaultReportGeneratorSettings(bool flag);
    /// Puts a tool window's actions into the navigator toolbar (empty: the empty navigator).
    void LinkNavigator(const QList<QAction*>& actions);

    /// The action of a function key (Qt::Key_F2 ...) with its parameter: for F2 the replay speed (-1 keeps
    /// it), for F3 the paused-by-the-user flag. Returns whether an action ran. Buttons of other windows
    /// call PostFunctionKey, which queues it like a posted key.
    bool FunctionKey(int qtKey, qintptr parameter);
    void PostFunctionKey(int qtKey, qintptr parameter);

    /// While a logger conversation runs (a set-up holds the logger from its read until its window closes): the
    /// frame loses its minimise box, the source toolbar is disabled and so is every strip item that cannot act
    /// meanwhile; the configuration (to save and load the logger's settings), Help, the caption switch and
    /// the Tools button that holds them without captions stay. False restores them. Setting the same state
    /// again changes nothing.
    void ShowLinkBusy(bool busy);
    [[nodiscard]] bool LinkBusyShown() const { return m_linkBusy; }
    /// Enables or disables the module buttons (the second toolbar) while a tool window such as the terminal
    /// holds the link.
    void SetModuleToolbarEnabled(bool enabled);
    /// Enables or disables the source toolbar and the module buttons (the first and second toolbars) while a
    /// report run is on.
    void SetSourceAndModuleToolbarsEnabled(bool enabled);
    /// Disables the progress toolbar's Abort item until the next operation shows the toolbar.
    void DisableAbortItem();

    /// The source labels of the source group; a text too long for the box is elided, whole in its tool tip.
    void SetSourceLabels(const QString& source, const QString& state, const QColor& stateColour);
    /// The whole texts last given to SetSourceLabels.
    [[nodiscard]] QString SourceText() const { return m_sourceText; }
    [[nodiscard]] QString StateText() const { return m_stateText; }

    /// The window's item by its name ("Load_Item", "Source_Item" ...), nullptr when there is none.
    [[nodiscard]] QAction* Item(const QString& name) const { return m_items.value(name); }
    /// Enables or disables the command of an item. Kept apart from whether the item is shown: Qt reports a
    /// hidden item disabled, yet an item an edition hides keeps its command for the windows that run it.
    void SetItemEnabled(const QString& name, bool enabled);
    /// Whether the command of the item is enabled, shown or not; false when there is no such item.
    [[nodiscard]] bool ItemEnabled(const QString& name) const;
    /// Runs the command of an item as its click does, for the windows that open the main window's modules:
    /// also when the edition hides the item, never when it is disabled (its subsystem missing, or locked by
    /// a window it may not run beside). True when the command ran.
    /// The load of a Load item with \a tag (1 to 5): through the open graph, which then draws the run in its
    /// chart, data and map windows; without the graph, by the file routines alone.
    void LoadRun(int tag);
    bool RunItem(const QString& name);
    [[nodiscard]] QLabel* SourceLabel() const { return m_sourceLabel; }
    [[nodiscard]] QLabel* SourceLabel2() const { return m_sourceLabel2; }
    [[nodiscard]] QWidget* ProgressToolbar() const { return m_progressToolbar; }
    [[nodiscard]] QToolBar* NavigatorToolbar() const { return m_navigator; }

    /// Marks the staff modes on the BETA item, as the start-up does once the splash has gone: the item takes
    /// the splash's (empty) BETA text and shows " - Production Dept." or " - Design Dept." in those modes.
    void ShowStaffMode();

    // Large-button layout (uTabletEdition.cpp): captions of the module buttons can be switched off to leave
    // icons only; the small toolbar then folds into the Tools menu.
    /// Reads the "Large Buttons" option, shows its item and, with captions off, switches them off.
    void InitLargeButtonLayout();
    /// Lays the window out for the current option (captions on or off).
    void ToggleLargeButtonLayout();
    /// "Show Button Text": turns the captions on or off.
    void LargeButtons_ItemClick();
    /// Whether the captions are off now.
    [[nodiscard]] bool CaptionsOff() const { return m_captionsOff; }

    /// The first show's work has run (it waits for the window's first frame on the screen).
    [[nodiscard]] bool StartedUp() const { return m_shown && !m_startUpPending; }

    /// True when nothing keeps the window open.
    [[nodiscard]] bool MayClose() const;

    // ICommandLineTarget
    void RaiseMainWindow() override;
    [[nodiscard]] bool ReadyToOpen() const override;
    void OpenCommandLineFile(TCommandLineFileKind kind, const QString& path) override;

    /// The first show places the window where the settings say, before it is made on the screen.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // uMain.cpp
    void FormCreate();
    void FormShow();
    void FormClose();
    void AfterCreate(qintptr wParam);
    void readOptions();
    void readMathsChannels();
    void PersistSplitInfo(bool read);
    void buildWindow();
    QWidget* buildSourceGroup();
    QWidget* buildBottomPanel();
    void showProgress();
    void showElided(QLabel& label, const QString& text);
    void createModule(bool graph);
    void followFrameHeight();
    /// The first show's work (FormShow and what follows it), once the window is on the screen.
    void startUp();
    void placeOnScreen();
    [[nodiscard]] bool minimised() const;

    // uMainMenus.cpp
    void buildMenus();
    QAction* addItem(const QString& name, const char* textKey, QObject* owner);
    QMenu* buildOptionsMenu();
    QMenu* buildConfigMenu();
    QMenu* buildHelpMenu();
    QMenu* buildLoadMenu();
    QMenu* buildSaveMenu();
    QMenu* buildToolsMenu();
    void updateEnabledItems();
    /// Locks (or unlocks) the strip's items that cannot act while the logger link is busy.
    void lockForLink(bool busy);
    void SetupEditionMainMenu();
    void Load_ItemClick(int tag);
    void ppSave_ItemClick(int tag);
    void Units_Click(QAction* item);
    void Language_Click(int tag);
    void WideScreen_ItemClick();
    void Manual_ItemClick(int tag);
    void ppNotepad_ItemClick();
    void Graph_ItemClick();
    void ppRepGen_ItemClick();
    void RealTimePlotClick();
    void ZAVOSetup_ItemClick();
    void Terminal_ItemClick();
    void BodyChannel_ItemClick();
    void Summary_ItemClick();
    void Notepad_ItemClick();
    /// "Format Compact Flash" ("Format MMC" in editions 1 and 2): the card format tool.
    void Format_ItemClick();
    void openToolWindow(TToolWindow window);
    bool switchToFile();
    bool switchToRealTime();
    void information(const QString& text);
    /// Opens \a path in the user's text editor; when none could take it, says why.
    void openInTextEditor(const QString& path);

    // uTabletEdition.cpp
    void applyNavigatorCaptions();

    // uMainMessages.cpp
    bool handleAppMessage(QEvent* event);
    bool handleFunctionKeyPress(QEvent* event);

    std::unique_ptr<TSharedObjects> m_shared;
    TMainOptions m_options;
    TMainServices m_services;
    TCheckPrevInst* m_checkPrevInst = nullptr;
    bool m_shown = false;
    bool m_linkBusy = false;
    bool m_largeButtonLayout = false; ///< set once InitLargeButtonLayout ran
    bool m_captionsOff = false;
    int m_movedItemCount = 0; ///< small-toolbar items moved into the Tools menu
    int m_barHeight = BarHeight;
    int m_frameHeight = 0;         ///< the frame's height when last seen, 0 before the first show
    bool m_startUpPending = false; ///< shown, the start-up waiting for the first frame on the screen
    QLabel* m_teSourceLabel = nullptr;
    QWidget* m_kestranePanel = nullptr; ///< the edition's product picture (editions 1 and 2)
    QHash<QString, QAction*> m_items;
    QSet<QString> m_disabledItems; ///< items whose command is off, shown or hidden
    /// Items off while the logger link is busy, each with the state it gets back afterwards.
    QHash<QAction*, bool> m_linkLocked;
    QActionGroup* m_speedGroup = nullptr;
    QActionGroup* m_distanceGroup = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_comPortMenu = nullptr;
    QWidget* m_panel2 = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_sourceLabel = nullptr;
    QLabel* m_sourceLabel2 = nullptr;
    QString m_sourceText;
    QString m_stateText;
    QToolBar* m_toolbar1 = nullptr; // source group
    QToolBar* m_toolbar2 = nullptr; // module buttons
    QToolBar* m_toolbar4 = nullptr; // small items
    QToolBar* m_navigator = nullptr;
    QAction* m_invisibleMenu = nullptr;
    QWidget* m_progressToolbar = nullptr;
    QLabel* m_progressLabel = nullptr;
    QLabel* m_progressLabel1 = nullptr;
    QLabel* m_progressLabel2 = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QToolButton* m_abortItem = nullptr;
};

/// The program's main window while it exists.
extern QPointer<TMain> Main;
