#pragma once
// The post-processing commands of the main window: the Kalman filter window (with dropout repair and the
// log-rate offer on save), the body-angle channel command and the maths-channel dialog. One instance per
// program, made by the program block; the windows are created on first use and freed when they close.
#include "uMathsChannel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QWidget;
class TGlobalVariables;
class TCalcExpress;
class TKalmanFilter_Form;
class TMathsChannel_Form;

/// What the main window and the other subsystems lend the post-processing windows.
struct TPostProcessingHooks {
    /// Parent of the windows and message boxes; may be nullptr.
    QWidget* MainWindow = nullptr;
    /// Hides (true) or shows again (false) the graph and report-generator windows while the filter is open.
    std::function<void(bool locked)> LockWindows;
    /// The graph is open: it rebuilds its main run from run slot 1 (nothing when it is closed).
    std::function<void()> RefreshGraph;
    /// A maths channel was added as the newest module channel: the open graph shows it (nothing when closed).
    std::function<void()> MathsChannelMade;
    /// Sets the main window's run-time label.
    std::function<void(const QString& text)> SetRunTimeLabel;
    /// Reloads run slot 1 from memory so its derived channels are recalculated; true when it loaded.
    std::function<bool()> ReloadMainRunFromMemory;
    /// Opens the save panel for run slot 1.
    std::function<void()> SaveMainRun;
    /// Enables or disables the main window's module commands while the filter window is open.
    std::function<void(bool enabled)> EnableModuleCommands;
    /// Asks for a line of text (a channel name, a formula name); nothing when cancelled. The default shows an
    /// input box.
    std::function<std::optional<QString>(const QString& title, const QString& prompt, const QString& value)>
        AskText;
    /// True while a tool works on the runs and lets events run: the main window's commands (load, save,
    /// source switch) wait, so nothing replaces a run under the tool. The progress toolbar stays usable.
    std::function<void(bool busy)> MainCommandsBusy;
    /// Lets pending events run in long work (progress, Abort).
    std::function<void()> ProcessEvents;
    /// What the live stream announces, for the maths channels of the real-time mode; none without a link.
    std::function<TMathsLiveChannels()> LiveChannels;
};

/// Which window opens the maths-channel dialog: it decides what the dialog does.
enum class TMathsOwner { Graph, ReportGenerator };

class TPostProcessingService : public QObject
{
    Q_OBJECT
public:
    /// \a globals and \a express must outlive the service.
    TPostProcessingService(TGlobalVariables& globals, TCalcExpress& express, TPostProcessingHooks hooks);
    ~TPostProcessingService() override;

    /// The main window's "Kalman Filter" item: creates the window on first use and shows it.
    void ShowKalmanFilter();
    /// The filter window while it is open.
    TKalmanFilter_Form* KalmanWindow() const;
    /// Called after every load: the open filter window analyses the new run. False when it is not open.
    bool AnalyseWithKalman();
    /// Filters the main run without a window or a question (trimmed and padded ends, the stored slider and
    /// direction settings), as the disk-logging filter-and-rescan does before its scan. False when the run
    /// cannot be filtered (a required channel is missing) or the filter window is open.
    bool FilterAutomatically();
    /// A Save item while the filter window is open: the main run (\a tag 1) is saved by the window (offering
    /// a rate change). False when the window is not open or a compare run is saved: the save goes on as
    /// usual.
    bool SaveThroughKalman(int tag);

    /// The "Create Channels" command (also run after a load when the option says so): pitch, roll and slip
    /// angle channels of the main run. \a item, when given, is disabled while it works.
    void CreateBodyChannels(QAction* item = nullptr);

    /// Opens the maths-channel dialog for \a owner (one at a time); needs a file in run slot 0 in file mode.
    void ShowMathsChannel(TMathsOwner owner);
    /// The dialog while it is open.
    TMathsChannel_Form* MathsWindow() const;

    /// Sets the main window's run-time label from run slot 0 and refreshes an open graph.
    void UpdateRunTimeLabel();
    /// Tells the main window that a tool works on the runs (see MainCommandsBusy).
    void SetBusy(bool busy);

    const TPostProcessingHooks& Hooks() const { return m_hooks; }

private:
    TGlobalVariables& m_globals;
    TCalcExpress& m_express;
    TPostProcessingHooks m_hooks;
    QPointer<TKalmanFilter_Form> m_kalman;
    QPointer<TMathsChannel_Form> m_maths;
};
