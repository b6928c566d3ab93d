#pragma once
// The controller of real-time lap timing: a window without a client area whose menu is linked into the main
// window's navigator while it is open. It owns the circuit track and the split-times window, takes every live
// sample (WM_NEWLIVEDATA) or every sample of the loaded file it replays, keeps the recent positions and drives
// the split times and the track, letting the track redraw only at the chosen screen update rate. It also
// saves and prints the lap times, overlays a circuit file and carries the gate commands.
//
// Samples are never taken inside a nested event loop: a replay runs on its timer, and a quick scan in
// chunks on a zero timer, so a live sample or a close cannot arrive in the middle of a sample.
//
// Split over uLapTiming.cpp (life cycle, samples, replay) and uLapTimingMenu.cpp (menu and its commands).
#include "uCircuitTrackLogic.h"
#include "uLapTimingModel.h"

#include "platform/PlotModule.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QPainter;
class TCircuitTrack;
class TComms;
class TGlobalVariables;
class TMain;
class TMathsFunctions;
class TSplitTimes;

/// What lap timing asks of the rest of the program. Every member may stay empty.
struct TLapTimingHooks {
    TMain* Main = nullptr;
    TMathsFunctions* Maths = nullptr;
    /// The main window's gate items: the gate-width setter (text in the distance unit), the gate-width
    /// caption and text, the split-count caption and question, loading and saving gate files.
    std::function<bool(const QString& text)> SetGateWidth;
    std::function<QString()> GateWidthCaption;
    std::function<QString()> GateWidthText;
    std::function<QString()> MaxSplitsCaption;
    std::function<void()> AskMaxSplits;
    std::function<void()> LoadSplits;
    std::function<void()> SaveSplits;
    /// Loads a circuit file chosen by the user into run slot 4; false when nothing was loaded.
    std::function<bool()> LoadCircuitFile;
    /// Opens the report generator or the graph again after lap timing closes.
    std::function<void()> ReopenReportGenerator;
    std::function<void()> ReopenGraph;
};

// The window is the graph module's, loaded on first use: what the live displays call on it is virtual, so that
// the call goes through the object.
class TLapTiming : public QWidget
{
    Q_OBJECT
public:
    TLapTiming(TComms& comms, TGlobalVariables& globals, TLapTimingHooks hooks, QWidget* parent = nullptr);
    ~TLapTiming() override;

    /// Hides the live and disk-logging windows, links the menu into the main toolbar, disables the items
    /// that may not run beside lap timing, opens the track and the split times and reads the options.
    virtual void StartLapTiming();
    /// Which windows "Real Time Plot" closed, opened again when lap timing goes.
    virtual void SetReopen(bool reportGenerator, bool graph);
    /// Redraws the gate markers, and rebuilds the split-times grid when the gates or their number changed.
    virtual void RefreshGates();
    /// The main window's "Load Circuit Map" while lap timing is open.
    virtual void LoadCircuitOverlay();
    /// Links the menu into the main navigator and focuses the track when the track is visible.
    virtual bool LinkNavigator();

    /// One live sample (what WM_NEWLIVEDATA does).
    void TakeLiveSample();
    /// "Replay File": starts or stops the replay of the loaded file.
    void ReplayFileClick();
    [[nodiscard]] bool Replaying() const;
    /// "Reset Data".
    void ResetData();
    /// "Save Lap Times": asks for a name and kind; false when cancelled or failed (the failure is told).
    bool SaveLapTimes();
    /// Writes the lap times to \a path as CSV or text; an empty result is success, else the message.
    [[nodiscard]] QString SaveLapTimesTo(const QString& path, bool text) const;
    /// "Print" (map landscape, then times portrait), "Map" and "Lap Times"; false when cancelled.
    bool Print(bool map, bool times);

    [[nodiscard]] TSplitTimes* SplitTimes() const;
    [[nodiscard]] TCircuitTrack* Track() const;
    [[nodiscard]] const TPositionHistory& History() const { return m_history; }
    [[nodiscard]] const TScreenUpdate& ScreenUpdate() const { return m_screen; }
    /// The menu linked into the main toolbar, and one of its items by object name.
    [[nodiscard]] QMenu& NavigatorMenu() const { return *m_menu; }
    [[nodiscard]] QAction* MenuItem(const QString& name) const;
    /// Samples taken per replay tick.
    [[nodiscard]] int SamplesPerTick() const { return m_samplesPerTick; }
    [[nodiscard]] int ReplayIndex() const { return m_replayIndex; }

signals:
    /// A replay or quick scan came to its end (or was stopped).
    void replayFinished();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // uLapTiming.cpp
    void createWindows();
    void takeSample(const TLapTimingSample& sample, bool repaint, bool showTimes);
    /// The rate the laps' clock takes: a live stream's as its times show it, a replayed file's own.
    [[nodiscard]] double loggerRate() const;
    void notifyCrossings(bool crossed);
    void sourceChanged();
    void startReplay();
    void stopReplay();
    void replayTick();
    void quickScanChunk();
    bool replayNextSample(bool showTimes);
    void finishReplay();
    void setTrackRepaint(bool allowed);
    void lockMainWindows(bool lock);
    void lockMainItems(bool lock);

    // uLapTimingMenu.cpp
    void buildMenu();
    QMenu* buildGatesMenu();
    QMenu* buildOptionsMenu();
    QMenu* buildPrintMenu();
    QAction* item(QMenu* menu, const QString& name, const char* textKey);
    void applyOptions();
    void fillGatesMenu();
    void gateCommand(int tag);
    void showSplitNames();
    void printTimes(QPainter& painter, const QRect& page);
    void retranslate();
    void information(const QString& text);

    TComms& m_comms;
    TGlobalVariables& m_globals;
    TLapTimingHooks m_hooks;
    QPointer<TCircuitTrack> m_track;
    QPointer<TSplitTimes> m_splitTimes;
    TPositionHistory m_history;
    TScreenUpdate m_screen;
    TLapTimingSample m_current;
    TLapTimingOptions m_options;
    QTimer m_replayTimer;
    QTimer m_scanTimer;
    int m_replayIndex = 0;
    int m_samplesPerTick = 1;
    int m_samplesLeft = 1;
    double m_previousTickTime = 0;
    double m_tickTime = 0;
    bool m_reopenReportGenerator = false;
    bool m_reopenGraph = false;
    bool m_started = false;

    QMenu* m_menu = nullptr;
    QAction* m_replayItem = nullptr; ///< "Replay File", asked at every replayed sample
    QMenu* m_speedMenu = nullptr;
    QActionGroup* m_speedGroup = nullptr;
    QActionGroup* m_updateGroup = nullptr;
    QLineEdit* m_gateWidthEdit = nullptr;
    QLineEdit* m_lineThicknessEdit = nullptr;
};

/// Makes the lap timing window (the graph module's); the caller owns it.
extern "C" ZAVO_PLOT_EXPORT TLapTiming* zavoMakeLapTiming(TComms& comms, TGlobalVariables& globals, TLapTimingHooks hooks);
