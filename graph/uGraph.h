#pragma once
// The graph module's controller: opens and closes the chart, data grid and map windows, turns run slots into
// runs of the run model, removes runs, switches the graph type, shows and hides channel slots and carries the
// module's menu. It owns the model; the windows draw from it.
#include "uChannelSetupEdit.h"
#include "uChartSetup.h"
#include "uGraphData.h"
#include "uKSCustomTest.h"

#include "uVideoPlayer.h"

#include "core/uGlobal_Variables.h"

#include "platform/PlotModule.h"
#include "platform/Translations.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class IReportGeneratorService;
class QAction;
class QDialog;
class QPrinter;
class TSplitFileService;
class QActionGroup;
class QMenu;
class QWidget;
class TGraphChart;
class TGraphCircuit;
class TGraphGrid;
class TVideo;
class TDriftCar;
class TDriftG;
class TDriftResults;
class TSectorScoring;

/// What the controller needs from the rest of the program.
struct TGraphHooks {
    /// Loads a file as the main window's Load item with this tag does (1 main run, 0 append to it, 2..4
    /// compare runs, 5 the circuit map into slot 4); true when a file was loaded.
    std::function<bool(int tag)> LoadFile;
    /// Loads the stored graph defaults into the graph module data and channel table: as the graph opens
    /// (\a withAdvanced: the speed axis and the chart's look too), and before the channel set-up stores the
    /// layout (false).
    std::function<void(bool withAdvanced)> LoadGraphDefaults;
    /// Keeps the layout the graph closes with as the graph defaults.
    std::function<void()> SaveGraphDefaults;
    /// Asks the user for a line of text (split numbers); nothing when cancelled. Unset: an input dialog.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt)> AskText;
    /// Lets the user choose a printer; false when cancelled. Unset: the print dialog.
    std::function<bool(QPrinter& printer)> ChoosePrinter;
    /// Makes the player of a run's video window. Unset: the program's media player.
    std::function<std::unique_ptr<IVideoPlayer>()> MakeVideoPlayer;
    /// Makes the player of voice memos. Unset: the program's sound player.
    std::function<std::unique_ptr<ISoundPlayer>()> MakeSoundPlayer;
    /// Shows the graph's commands in the main window's navigator menu; an empty list takes them away.
    std::function<void(const QList<QAction*>& actions)> LinkNavigator;
    /// Asks which run a report range opens as (1..4, 0 cancelled). Unset: the "Open As" dialog.
    std::function<int()> ChooseOpenAsRun;
    /// Runs the command of a main window's item by name, also of one the edition hides: the report generator,
    /// and the split file items the graph offers as well.
    std::function<void(const QString& name)> TriggerMainItem;
    /// The main window, for placing the graph windows below it; may be null.
    QPointer<QWidget> MainWindow;
    /// The program's gate-width and split-count services; null leaves those items disabled.
    TSplitFileService* SplitFiles = nullptr;
    /// Shows a modal dialog and returns its result. Unset: QDialog::exec.
    std::function<int(QDialog& dialog)> ExecDialog;
    /// The main window's report generator, which runs the graph's performance tests; may give null.
    std::function<IReportGeneratorService*()> ReportGenerator;
    /// The folder of "Custom Accel.txt" and "Custom Decel.txt". Unset: the data folder's "Saved Tests".
    QString SavedTestsFolder;
};

// The controller lives in the graph module, loaded on first use: what the rest of the program calls on it is
// virtual, so that the call goes through the object rather than to a name the program would need at start.
class TGraphMenu : public QObject
{
    Q_OBJECT
public:
    TGraphMenu(TGlobalVariables& globals, TGraphHooks hooks);
    ~TGraphMenu() override;

    TGraphModel& Model() { return m_model; }
    const TGraphModel& Model() const { return m_model; }
    TGraphChart* Chart() const { return m_chart.get(); }
    TGraphGrid* Grid() const { return m_grid.get(); }
    TGraphCircuit* Map() const { return m_map.get(); }
    /// The main window, or nullptr.
    QWidget* MainWindow() const { return m_hooks.MainWindow; }
    /// The pop-up menu of the graph windows.
    QMenu* PopupMenu() const { return m_popup.get(); }
    /// A menu item by object name, or nullptr.
    virtual QAction* Item(const QString& name) const;
    /// Run 1 has been built since the module opened.
    bool GraphOpen() const { return m_graphOpen; }
    /// True while the module builds its windows and runs for the first time.
    bool Opening() const { return m_opening; }

    /// Opens the module (windows, slots, the runs in the run slots), or shows its windows when open.
    virtual void ShowGraph();
    /// The main window's Load item with \a tag while the graph is open: loads through the hook and builds the
    /// run (tag 1 and 0 rebuild run 1 and clear the compare runs, 2..4 a compare run, 5 the circuit map).
    virtual void LoadRun(int tag);
    /// Builds run \a run (1..4) from its run slot when the slot holds samples; \a clearCompares with run 1
    /// removes the compare runs and empties their slots first.
    void LoadRunFromSlot(int run, bool clearCompares);
    /// Opens samples \a first..\a last of the report generator's run as a run the user chooses (the main run
    /// when there is none yet); \a number marks the run's name.
    virtual void OpenAsDialog(int first, int last, int number);
    /// Builds a run from its run slot and updates every window.
    virtual void BuildRun(int run);
    /// Recomputes the centre-line deviation of every run shown and rebuilds it (after a new deviation heading).
    virtual void ReloadAllRuns();
    /// Takes the channel slots, axes and chart margins from the stored settings again and rebuilds every run
    /// (after a configuration file replaced them).
    virtual void RebuildFromStore();
    /// Copies the graph's layout into the stored settings (before a configuration file is written).
    virtual void StoreLayout();
    /// Removes a run from the model and every window.
    void RemoveRun(int run);
    /// Removes compare run \a run (2..4) and empties its run slot.
    void RemoveCompareRun(int run);
    /// Switches the graph type and rebuilds every run; distance against time shows as speed against time.
    void SetGraphType(TGraphType type);
    /// Shows or hides a slot for every run.
    void ShowChannel(int slot, bool visible);
    /// Shows or hides the main trace of every run.
    void ShowMainTrace(bool visible);
    /// "Show Selected Channels Only": hides the grid rows of hidden slots.
    void SetShowSelected(bool on);
    /// Ranges one axis (-1 the left axis) over the visible series on it.
    void AutoScaleAxis(int axisIndex);
    void AutoScaleAllAxes();
    /// Hides (hide) or disables the windows while another module owns the screen.
    virtual void SuspendGraphWindows(bool suspend, bool hide);
    /// The one path of every cursor move: grid, map cursors, measure band and video.
    void RefreshAtCursor(bool seekVideo);
    /// The channel set-up's working copy of the slots, the main trace and the axes as the graph shows them.
    TChannelSetupEdit ChannelSetupFromGraph() const;
    /// Applies an edited channel set-up to the slots, chart, grid and stored settings. Returns the titles of
    /// the axes whose typed range was refused (maximum below minimum); those keep their data range.
    QStringList ApplyChannelSetup(const TChannelSetupEdit& edit);
    /// The chart's margins and line width as they are now.
    TChartLayout ChartLayout() const;
    /// Applies margins (a margin of 0 becomes 3) and the line width to every trace and track; stores the
    /// margins.
    void ApplyChartLayout(const TChartLayout& layout);
    /// Opens the chart set-up dialog (modal).
    void OpenChartSetup();
    /// Opens the channel set-up dialog (modal).
    void OpenChannelSetup();
    /// Gates at the chart cursor (nothing without a track origin or run 1).
    void SetStartAtCursor();
    void SetFinishAtCursor();
    void SetNextSplitAtCursor();
    void MoveSplitToCursor();
    void DeleteGate();
    void ConfirmClearSplits();
    /// Takes the gate width typed into the "Gate Width" item (display distance unit); text that is not a
    /// positive number changes nothing and the item shows the width in use again.
    void SetGateWidth(const QString& text);
    /// Fills the gate width item and the caption of the split-count item (as the split submenu opens).
    void RefreshSplitItems();
    /// Asks for the maximum number of splits.
    void AskMaxSplits();
    /// Shows the split names dialog (modal); OK renames the split gates.
    void OpenSplitNames();
    /// Sector \a sector (1..6) start or end gate at the cursor (editions 1 and 2).
    void SetSectorGateAtCursor(int sector, bool isEnd);
    /// The newest module channel slot after a maths channel was made: its name, units and values.
    void MathsChannelUpdated();
    /// Gate markers on the map and crossing lines on the chart, from the gates as they are now.
    virtual void RedrawGateMarkers();
    /// The map's sector markers, from the sector table as it is now (after a sector file was loaded).
    virtual void RedrawSectorMarkers();
    /// The Sectors submenu's Load and Save (edition 1): a sector file read into, or written from, the sector
    /// table; a file that exists is replaced only after Yes.
    void LoadSectorsClick();
    void SaveSectorsClick();
    /// "Show Split Info on Graph Chart": the crossing lines shown or not, the choice stored.
    void SetSplitInfoOnChart(bool on);
    /// Which graph window a print or export is for.
    enum class Window { Chart, Grid, Map };
    /// Prints one window (after the printer was chosen), or every window that exists.
    void Print(std::optional<Window> window);
    /// Prints onto a chosen printer: chart and map landscape, grid portrait.
    void PrintOn(QPrinter& printer, std::optional<Window> window);
    /// Asks for a file and saves the chart or map as PNG, JPEG or PDF (by the name's ending), safely.
    void Export(Window window);
    /// Saves the chart or map into \a path; false with the reason in \a error when it failed (the file
    /// already there stays).
    [[nodiscard]] bool ExportTo(Window window, const QString& path, QString& error);
    /// Arms the measurement between two cursor positions (Space sets its start, then its end).
    void ArmMeasure();
    /// Shows the figures of the marked span (the window is made once; uGraphMeasure).
    void ShowMeasureResults();
    /// Opens the custom X-Y graph of the main run (uCustomGraph).
    void ShowCustomGraph();
    /// The custom graph as the G circle (editions 1 and 2): lateral against longitudinal g as points on a
    /// square -1.5..1.5 chart at the chart window's corner; \a caption is the clicked item's. An open custom
    /// graph is taken over.
    void GCircleClick(const QString& caption);

    // The performance tests of the "Accel results" and "Decel results" submenus, run by the report generator.
    /// Rebuilds the submenu's captions for the display units, the custom item's from its file; \a items are
    /// the submenu's actions by tag in menu order, the custom item last.
    void KSAccelMenu_Click(const QList<QAction*>& items);
    void KSDecelMenu_Click(const QList<QAction*>& items);
    void KSAccelTest(int tag);
    void KSDecelTest(int tag);
    /// Tag 0 acceleration, 1 deceleration: the "Custom Test" dialog, then the test.
    void KSCustomTest_Click(int tag);
    /// Stops the replay, closes the drift windows; false with "No file loaded" when run slot 0 is empty.
    bool CheckTestFileLoaded();
    /// Cuts every run at the chart cursor's sample of run 1: the samples before it, or it and all after it.
    void CutBefore();
    void CutAfter();
    /// Arms the cut between two points ('c' on the chart marks them); CutBetweenPoints carries it out.
    void ArmCutBetween();
    void CutBetweenPoints();
    /// The chart's 'c' while the cut between points is armed: marks the start, then the end and cuts.
    void MarkCutPoint();
    /// The chart's X key: Shift cuts before the cursor, Ctrl after it, neither arms the cut between points.
    void CutKey(bool shift, bool ctrl);
    /// Moves the chart cursor to run 1's sample (clamped into the run) and refreshes. In edition 1, while
    /// the drift results window exists, the sample is scored and the drift G point and dial follow.
    virtual void MoveCursorToSample(int sample);

    // Sector mode of the drift editions.
    /// Processes sample \a sampleIndex of run slot 1 for all six sectors.
    void ComputeSectors(int sampleIndex);
    /// "Drift Mode": scores the whole of run slot 1 at once into the drift results.
    void DriftModeClick();
    /// "Replay": starts or stops the replay of the main run at its log rate times the chosen speed.
    void ReplayClick();
    /// "1x", "2x", "5x": the replay speed (\a speed 1, 2 or 5); a running replay goes on from its sample.
    void ReplaySpeedClick(int speed);
    /// The replay's timer tick: every sample due by the time elapsed is scored, the cursor moves once.
    void Timer1HighPrecisionTimer();
    /// "Clear Results": the drift results emptied and the report generator reset.
    void ClearResultsClick();
    /// "Export Results": the report generator saves its results.
    void ExportResultsClick();
    /// The two hints on setting sector lines: \a tag 0 start, 1 end.
    void SectorInfoClick(int tag);
    /// "Clear All (Shift + C)": after Yes every sector line becomes 0 (needs a track origin).
    void ClearSectorsClick();
    /// Lap timing of the loaded file through the report generator: \a tag 0 laps, 1 laps with split lines.
    void SplitModeClick(int tag);
    /// The replay is running.
    bool Replaying() const { return m_replayTimer.isActive(); }
    /// The caption "Replay" or "Stop Replay" the replay item shows.
    QString ReplayCaption() const;
    int ReplaySpeed() const { return m_replaySpeed; }
    /// The next sample of the replay.
    int ReplayIndex = 0;
    /// The drift windows while they are open, else nullptr.
    TDriftResults* DriftResults() const;
    TDriftCar* DriftCar() const;
    TDriftG* DriftG() const;
    /// The drift results (0), drift meter (1) or drift G (2) window; with \a open it is made and shown when
    /// it does not exist. nullptr when there is none.
    virtual QWidget* DriftWindow(int which, bool open);
    TSectorScoring& SectorScoring() { return *m_scoring; }
    /// Shows the report generator's span of run 1's samples; (0, 0) hides it.
    void ShowRepGenSpan(int startSample, int endSample);
    /// Moves the cursor to the sample of \a run that the video shows at \a time in its file \a fileIndex.
    void SyncCursorFromVideo(int run, int fileIndex, double time);
    /// Loads a background picture for the map; a picture that cannot be read leaves the old one and says so.
    virtual void LoadMapBackground(const QString& path);
    virtual void ClearMapBackground();
    /// The chart (0), grid (1) or map (2) window; nullptr when it does not exist.
    virtual QWidget* GraphWindow(int which) const;
    /// The map's background picture file; empty for none.
    virtual QString MapBackgroundFile() const;
    /// The map draws the position cursors in the model's styles and colours.
    virtual void ApplyCursorStyles();
    /// Toggles the straight-line measure on the map.
    void ToggleStraightLineMeasure();
    /// Toggles the alignment of a compare run's track (or the circuit map) onto run 1.
    void AlignCircuitTracks();
    /// Writes a run's map offsets back into its run slot (before it is saved).
    void StoreRunAlignment(int run);
    /// Before a run is saved: the graph's layout into the stored settings and the run's map offsets into
    /// its run slot. Nothing without run 1 (the layout) or without that run (the offsets).
    virtual void StoreBeforeSave(int run);
    /// Opens the position-cursor style dialog (modal).
    void OpenPositionCursorStyle();
    /// Plays the voice memo \a index of run \a run (stopping one still playing); a missing file is reported.
    void PlayVoiceMemo(int run, int index);
    /// The video window of run 1..4, or nullptr.
    TVideo* Video(int run) const;
    /// Passes a video's play, pause or stop to the other runs' videos.
    void MirrorVideoState(int run, IVideoPlayer::State state);
    /// Lets every video window finish a pending resize; runs on a timer while any video window exists.
    void RefreshVideoWindows();
    /// A graph window became active: it is the active tool window, the navigator shows the graph's commands,
    /// and the other graph windows come up just below it.
    void WindowActivated(QWidget* window);
    /// A graph window moved or changed its state: a move snaps it to the other graph windows, the main
    /// window and the screen edges (not while the module opens); a maximise places it below the main window.
    void WindowPlaced(QWidget& window, QEvent::Type type);
    /// When a graph window (or none) is the active tool window, links the graph's commands into the
    /// navigator, focuses the chart and returns true.
    virtual bool ActivateNavigator();
    /// Puts \a window's menu into the main toolbar while it lives; the graph's own goes back when it is freed.
    /// A maximise places the window below the main window, as for the graph windows.
    void LinkWindowMenu(QWidget& window, const QList<QAction*>& actions);
    /// Asks the owner to close the module (Close Graph, Ctrl+F4).
    void Close();
    /// Stores the graph's layout (graph module data, channel table) and the window positions; the owner calls
    /// it before freeing the controller.
    virtual void StoreOnClose();

signals:
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWindows();
    /// The chart's gate crossing lines (the chart part of RedrawGateMarkers).
    void redrawGateLines();
    /// Makes and shows those of the three drift windows that \a which (bit 0 results, 1 meter, 2 G) names.
    void showDriftWindows(unsigned which = 7);
    void closeDriftWindows();
    /// Before a test from the graph: the replay stops and the drift windows close.
    void stopSectorMode();
    void sectorModeStep(int sample, bool showPoint);
    void startReplayTimer();
    void updateReplayItem();
    IReportGeneratorService* reportGenerator() const;
    void buildMenus();
    void buildSplitMenu();
    void buildSectorMenu();
    void buildPrintMenu();
    QAction* buildGateWidthItem();
    int execDialog(QDialog& dialog);
    void addEditDataItems();
    /// The property holding the text key of a pop-up item, so that a language change can retranslate it.
    static constexpr char TextKeyProperty[] = "textKey";
    /// A pop-up item whose text follows the language (its key is kept on it) and which runs \a slot.
    template <typename Slot>
    QAction* addPopupItem(const char* name, const char* key, Slot slot)
    {
        auto* item = new QAction(Translations::tr(key), m_popup.get());
        item->setObjectName(QString::fromLatin1(name));
        item->setProperty(TextKeyProperty, QByteArray(key));
        connect(item, &QAction::triggered, this, slot);
        m_popup->addAction(item);
        return item;
    }
    void rebuildAfterCut(const std::array<bool, 5>& runsCut); // by run slot
    void updateItems();
    void bringChartToFront();
    /// Raises the chart, map and grid windows that are shown, \a top (one of them) over the others.
    void raiseWindows(QWidget& top);
    void placeWindows();
    void showWindow(QWidget* window);
    void openVideo(int run);
    void retranslate();
    /// The measure and custom graph windows that are open (the custom graph passes it to its range dialog).
    void retranslateToolWindows();
    void closeVideo(int run);
    void applyAxes(const TChannelSetupEdit& edit, QStringList& refused);
    std::optional<TSplitRecord> gateAtCursor() const;
    void inform(const QString& text);
    std::optional<QString> askText(const QString& caption, const QString& prompt);

    TGlobalVariables& m_globals;
    TGraphHooks m_hooks;
    TGraphModel m_model;
    std::unique_ptr<QMenu> m_popup;
    bool m_closing = false;
    QActionGroup* m_typeGroup = nullptr;
    std::unique_ptr<TGraphChart> m_chart;
    std::unique_ptr<TGraphGrid> m_grid;
    std::unique_ptr<TGraphCircuit> m_map;
    std::array<std::unique_ptr<TVideo>, RunCount + 1> m_videos; ///< index 1..4
    QTimer m_videoRefresh;
    std::unique_ptr<ISoundPlayer> m_sound;
    bool m_graphOpen = false;
    QPointer<TDriftResults> m_driftResults;
    QPointer<TDriftCar> m_driftCar;
    QPointer<TDriftG> m_driftG;
    std::unique_ptr<TSectorScoring> m_scoring;
    QTimer m_replayTimer;
    QElapsedTimer m_replayClock;
    int m_replayFrom = 0;       ///< ReplayIndex when the clock started
    int m_lastScored = -2;      ///< the sample scored last, to tell a step from a jump
    int m_replaySpeed = 1;
    bool m_opening = false;
    /// While the graph opens with its runs, the chart is drawn once, after the last run is built.
    bool m_drawLater = false;
    bool m_building = false;
    /// Reloads a custom test's file and puts its caption on the last of \a items.
    void showCustomCaption(const QList<QAction*>& items, bool accel);
    TCustomTestSettings m_customAccel = DefaultCustomTest(true);
    TCustomTestSettings m_customDecel = DefaultCustomTest(false);
};

/// Makes the graph module's controller; the caller owns it.
extern "C" ZAVO_PLOT_EXPORT TGraphMenu* zavoMakeGraphMenu(TGlobalVariables& globals, TGraphHooks hooks);
