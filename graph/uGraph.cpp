/*
 * Runs the graph: TGraphMenu owns the menu, the chart, grid and map windows, the videos and the
 * model they draw from. A run comes in through a numbered file slot; LoadRun or OpenAsDialog fills
 * the slot, LoadRunFromSlot prepares the layout, and BuildRun takes the slot into the model and
 * then into the windows. Run 1 carries the channel layout and the graph type; higher runs are
 * compared with it. Settings are stored before a new run is set up, because the set-up reads them
 * back. Flags for opening, building and late drawing hold back snapping, re-entry and redraws.
 */
#include "uGraph.h"

#include "uChannelSetup.h"
#include "uGraphChart.h"
#include "uGraphCircuit.h"
#include "uGraphColours.h"
#include "uGraphGates.h"
#include "uGraphGrid.h"
#include "uGraphOpenAs.h"
#include "uGraphSettings.h"
#include "uGraphView.h"
#include "uPositionCursorStyle.h"
#include "uVideo.h"

#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uSectorTable.h"
#include "uSectorScoring.h"
#include "core/uSnapToMonitor.h"
#include "core/uUnitConversion.h"
#include "core/uWindowPositions.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <utility>
#include <QWindow>

#include <algorithm>

namespace
{

// The sample count alone decides whether a slot is loaded, which is why RemoveCompareRun sets it
// to 0 to empty one.
bool slotHasRun(const TGlobalVariables& globals, int slot)
{
    return globals.FileData.GetSampleCount(slot) > 0;
}

// One line is enough: a sector with its start set and its end still open counts already. Sectors
// are numbered from 1.
bool anySectorSet()
{
    for (int n = 1; n <= SectorCount; ++n) {
        const TSectorRecord* sector = SectorTable.Sector(n);
        if (IsSectorLineSet(sector->StartLine) || IsSectorLineSet(sector->EndLine)) return true;
    }
    return false;
}

} // namespace

TGraphMenu::TGraphMenu(TGlobalVariables& globals, TGraphHooks hooks)
    : m_globals(globals), m_hooks(std::move(hooks)), m_model(globals)
{
    // Needs m_hooks in place, since the split menu enables its maximum item by whether the
    // SplitFiles hook exists.
    buildMenus();
    constexpr int VideoRefreshInterval = 100; // ms; a resize shows in the picture within this
    m_videoRefresh.setInterval(VideoRefreshInterval);
    // The timer is connected but not started here; openVideo starts it and closeVideo stops it
    // with the last video.
    connect(&m_videoRefresh, &QTimer::timeout, this, &TGraphMenu::RefreshVideoWindows);
    m_scoring = std::make_unique<TSectorScoring>(SectorTable);
    // A coarse timer may be off by some percent of its interval; the precise type keeps to
    // milliseconds.
    m_replayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replayTimer, &QTimer::timeout, this, &TGraphMenu::Timer1HighPrecisionTimer);
}

// The order matters. m_closing comes first so that tool windows destroyed from here on do not link
// the menu to the toolbar again, and the replay timer stops before the windows it could reach are
// gone.
TGraphMenu::~TGraphMenu()
{
    m_closing = true;
    m_replayTimer.stop();
    closeDriftWindows();
    // The navigator and the active tool window must not point at windows that are going.
    void* active = m_globals.ActiveToolWindow;
    // Cleared only when it points at one of the graph's own windows; a window of another module
    // stays the active one.
    if (active && (active == m_chart.get() || active == m_grid.get() || active == m_map.get()))
        m_globals.ActiveToolWindow = nullptr;
    if (m_hooks.LinkNavigator) m_hooks.LinkNavigator({});
    // The windows draw from the model: they go first, then the runs.
    for (auto& video : m_videos)
        video.reset();
    m_chart.reset();
    m_grid.reset();
    m_map.reset();
    // Calls the model directly, not RemoveRun of this class: the windows are gone, and there are
    // no menu items to bring up to date for a closing graph.
    for (int r = 1; r <= RunCount; ++r)
        m_model.RemoveRun(r);
}

// The search goes down through submenus and returns null for an unknown name. BuildRun, LoadRun
// and others use the result at once without a check, so the object names given in buildMenus must
// not change.
QAction* TGraphMenu::Item(const QString& name) const
{
    return m_popup ? m_popup->findChild<QAction*>(name) : nullptr;
}

// The order of the calls is the order of the items in the menu. Each item gets an object name, by
// which Item finds it, and a text key for its caption.
void TGraphMenu::buildMenus()
{
    m_popup = std::make_unique<QMenu>();
    auto add = [this](const char* name, const char* key, auto slot) { return addPopupItem(name, key, slot); };
    add("ChartWindow", "IDS_CHARTWINDOW", [this] { showWindow(m_chart.get()); });
    add("GridWindow", "IDS_GRIDWINDOW", [this] { showWindow(m_grid.get()); });
    add("CircuitWindow", "IDS_CIRCUITWINDOW", [this] { showWindow(m_map.get()); });
    m_popup->addSeparator();
    // The group is exclusive, so ticking one graph type unticks the other.
    m_typeGroup = new QActionGroup(m_popup.get());
    const std::tuple<const char*, const char*, TGraphType> types[] = {
        {"SpeedVTime_Item", "IDS_SPEEDVTIME", TGraphType::SpeedTime},
        {"SpeedVDist_Item", "IDS_SPEEDVDIST", TGraphType::SpeedDistance},
        {"DistVTime_Item", "IDS_DISTVTIME", TGraphType::DistanceTime}};
    for (const auto& [name, key, type] : types) {
        // The type is copied into the handler, because the table it comes from ends with this
        // method.
        QAction* item = add(name, key, [this, t = type] { SetGraphType(t); });
        item->setCheckable(true);
        m_typeGroup->addAction(item);
    }
    // Distance against time has no defined grid: it stays out of reach as the menus have it.
    Item(QStringLiteral("DistVTime_Item"))->setVisible(false);
    Item(QStringLiteral("SpeedVTime_Item"))->setChecked(true);
    m_popup->addSeparator();
    QAction* selected =
        add("ShowSelected_Item", "IDS_SHOWSELECTED", [this](bool on) { SetShowSelected(on); });
    selected->setCheckable(true);
    for (int r = 2; r <= RunCount; ++r) {
        // Item numbers run one behind run numbers: run 2 is the first compare run and gets
        // RemoveComp1. updateItems uses the same shift.
        const QByteArray name = "RemoveComp" + QByteArray::number(r - 1);
        const QByteArray key = "IDS_REMOVECOMP" + QByteArray::number(r - 1);
        QAction* item = add(name.constData(), key.constData(), [this, r] { RemoveCompareRun(r); });
        item->setEnabled(false);
    }
    // Takes the extra circuit track off the map. The item starts disabled, is enabled when LoadRun
    // has drawn such a track, and disables itself again here.
    add("RemoveCircuit1", "IDS_REMOVECIRCUIT", [this] {
        if (m_map) m_map->RemoveRunTrack(OverlayRun);
        Item(QStringLiteral("RemoveCircuit1"))->setEnabled(false);
        updateItems();
    })->setEnabled(false);
    m_popup->addSeparator();
    buildSplitMenu();
    if (m_globals.Constants.Edition == 1) buildSectorMenu();
    m_popup->addSeparator();
    add("Measure_Item", "IDS_MEASURE", [this] { ArmMeasure(); });
    buildPrintMenu();
    add("ClearRepGenRun_Item", "IDS_CLEARREPGENRUN", [this] { ShowRepGenSpan(0, 0); });
    addEditDataItems();
    add("ExportChart_Item", "IDS_EXPORTCHART", [this] { Export(Window::Chart); });
    add("ExportCircuit_Item", "IDS_EXPORTMAP", [this] { Export(Window::Map); });
    add("MapBackground_Load", "IDS_LOADBACKGROUND", [this] {
        const QString path = dialogs().openFileName(
            m_map.get(), Translations::tr("IDS_MAPBACKGROUND"), FileDialogFolder(m_globals),
            Translations::tr("IDS_PICTUREFILES") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif)"));
        // A cancelled dialog gives an empty path, and the present background then stays.
        if (!path.isEmpty()) LoadMapBackground(path);
    });
    add("MapBackground_Clear", "IDS_CLEARBACKGROUND", [this] { ClearMapBackground(); });
    add("StraightLineMeasure_Item", "IDS_STRAIGHTLINE", [this] {
        ToggleStraightLineMeasure();
    })->setCheckable(true);
    QAction* align = add("AlignCircuits_Item", "IDS_ALIGNCIRCUITS", [this] { AlignCircuitTracks(); });
    align->setCheckable(true);
    add("SetPosCursorType", "IDS_SETPOSCURSOR", [this] { OpenPositionCursorStyle(); });
    m_popup->addSeparator();
    add("ChannelSetup_Item", "IDS_CHANNELSCALING", [this] { OpenChannelSetup(); })->setEnabled(false);
    add("ChartSetup_Item", "IDS_CHARTSETUP", [this] { OpenChartSetup(); });
    m_popup->addSeparator();
    add("Close_Item", "IDS_CLOSEGRAPH", [this] { Close(); });
}

void TGraphMenu::buildSplitMenu()
{
    auto* splits = new QMenu(Translations::tr("IDS_STARTFINISHSPLITS"), m_popup.get());
    // The items belong to the pop-up menu (found by name there) but show in this submenu.
    auto add = [this, splits](const char* name, const char* key, auto slot) {
        auto* item = new QAction(Translations::tr(key), m_popup.get());
        item->setObjectName(QString::fromLatin1(name));
        item->setProperty(TextKeyProperty, QByteArray(key));
        connect(item, &QAction::triggered, this, slot);
        splits->addAction(item);
        return item;
    };
    splits->setObjectName(QStringLiteral("TBSubmenuItem5_Menu"));
    QAction* submenu = splits->menuAction();
    submenu->setObjectName(QStringLiteral("TBSubmenuItem5"));
    submenu->setProperty(TextKeyProperty, QByteArray("IDS_STARTFINISHSPLITS"));
    m_popup->addMenu(splits);
    add("SetStart_Item", "IDS_SETSTARTGATE", [this] { SetStartAtCursor(); });
    add("SetFinish_Item", "IDS_SETFINISHGATE", [this] { SetFinishAtCursor(); });
    add("SetSplit_Item", "IDS_SETSPLITGATE", [this] { SetNextSplitAtCursor(); });
    add("MoveSplit_Item", "IDS_MOVESPLITITEM", [this] { MoveSplitToCursor(); });
    add("DeleteSplit_Item", "IDS_DELETESPLITITEM", [this] { DeleteGate(); });
    add("ClearSplit_Item", "IDS_CLEARSPLITGATES", [this] { ConfirmClearSplits(); });
    splits->addSeparator();
    // Split files are the main window's: these items click its own.
    add("LoadSplits_Item", "IDS_LOADSPLITS", [this] {
        if (m_hooks.TriggerMainItem) m_hooks.TriggerMainItem(QStringLiteral("LoadSplit_Item"));
    });
    add("SaveSplits_Item", "IDS_SAVESPLITS", [this] {
        if (m_hooks.TriggerMainItem) m_hooks.TriggerMainItem(QStringLiteral("SaveSplit_Item"));
    });
    splits->addSeparator();
    splits->addAction(buildGateWidthItem());
    // Without the SplitFiles hook the item is shown but cannot be chosen.
    add("SetMaxSplits_Item", "IDS_SETMAXSPLITSITEM", [this] {
        AskMaxSplits();
    })->setEnabled(m_hooks.SplitFiles != nullptr);
    add("SplitNames_Item", "IDS_SETSPLITNAMES", [this] { OpenSplitNames(); });
    splits->addSeparator();
    QAction* splitInfo =
        add("SplitInfoOnChart_Item", "IDS_SPLITINFOONCHART", [this](bool on) { SetSplitInfoOnChart(on); });
    splitInfo->setCheckable(true);
    // setChecked does not emit triggered, so setting the stored tick here does not run
    // SetSplitInfoOnChart.
    splitInfo->setChecked(m_globals.GraphModuleData.ShowSplitInfo);
    // The gate width and the split count may have changed elsewhere since the menu was last open.
    connect(splits, &QMenu::aboutToShow, this, &TGraphMenu::RefreshSplitItems);
}

void TGraphMenu::buildPrintMenu()
{
    auto* print = new QMenu(Translations::tr("IDS_PRINT"), m_popup.get());
    print->menuAction()->setObjectName(QStringLiteral("Print_SubMenu"));
    print->menuAction()->setProperty(TextKeyProperty, QByteArray("IDS_PRINT"));
    m_popup->addMenu(print);
    // The first item names no window and passes an empty value to Print; the other three name the
    // one they print.
    const std::tuple<const char*, const char*, std::optional<Window>> items[] = {
        {"Print_Item", "IDS_PRINT", std::nullopt},
        {"PrintChart_Item", "IDS_PRINTGRAPHITEM", Window::Chart},
        {"PrintGrid_Item", "IDS_PRINTDATAITEM", Window::Grid},
        {"PrintMap_Item", "IDS_PRINTMAPITEM", Window::Map}};
    for (const auto& [name, key, window] : items) {
        auto* item = new QAction(Translations::tr(key), m_popup.get());
        item->setObjectName(QString::fromLatin1(name));
        item->setProperty(TextKeyProperty, QByteArray(key));
        connect(item, &QAction::triggered, this, [this, w = window] { Print(w); });
        print->addAction(item);
    }
}

// Makes just the windows that are missing, so a repeated call keeps the existing ones. BuildRun
// relies on this when it is reached before ShowGraph.
void TGraphMenu::createWindows()
{
    if (!m_chart) m_chart = std::make_unique<TGraphChart>(*this);
    if (!m_grid) m_grid = std::make_unique<TGraphGrid>(*this);
    if (!m_map) m_map = std::make_unique<TGraphCircuit>(*this);
}

// Works with outer frames but stores and sets inside rectangles: the frame margins are added to
// the places read, the three frames are arranged below the main window, and the margins come off
// again at the end. The three windows must exist, as they are used without a check.
void TGraphMenu::placeWindows()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // Stands in for the main window's bottom when there is none: the row just above the work area,
    // -1 for an area that starts at 0.
    int mainBottom = area.top() - 1;
    // Our windows get the same frame as the main window, so its frame tells how much the title bar adds.
    QMargins frame;
    if (const QWidget* main = m_hooks.MainWindow) {
        mainBottom = main->frameGeometry().bottom();
        const QRect outer = main->frameGeometry();
        const QRect inner = main->geometry();
        // With the outer frame at 100, 100 and the inside at 108, 130, the left margin is 8 and
        // the top margin 30.
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const TGraphWindowPlaces places = DefaultGraphWindowPlaces(area, mainBottom, frame);
    // This order, chart, map, grid, must match the order of the names read below, since both lists
    // are paired by index.
    const QList<QWidget*> windows{m_chart.get(), m_map.get(), m_grid.get()};
    QList<QRect> frames;
    for (const auto& [name, fallback] : {std::pair{QStringLiteral("Chart"), places.Chart},
                                         std::pair{QStringLiteral("Circuit"), places.Circuit},
                                         std::pair{QStringLiteral("Grid"), places.Grid}})
        frames.append(ReadGraphWindowPlace(name, fallback).marginsAdded(frame));
    // Stored below a strip that may have grown since: they go down together.
    if (const QWidget* main = m_hooks.MainWindow; main != nullptr && main->isVisible())
        frames = LayoutBelowStrip(frames, main->frameGeometry(), area);
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(frames[i].marginsRemoved(frame));
}

// Must run while the windows still exist. geometry() is the inside without the frame, which is
// what placeWindows expects to read back.
void TGraphMenu::StoreOnClose()
{
    StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    if (m_chart) WriteGraphWindowPlace(QStringLiteral("Chart"), m_chart->geometry());
    if (m_map) WriteGraphWindowPlace(QStringLiteral("Circuit"), m_map->geometry());
    if (m_grid) WriteGraphWindowPlace(QStringLiteral("Grid"), m_grid->geometry());
}

// showNormal also brings back a minimised window. A null pointer, as before the windows are made,
// does nothing.
void TGraphMenu::showWindow(QWidget* window)
{
    if (!window) return;
    window->showNormal();
    raiseWindows(*window);
    window->activateWindow();
}

void TGraphMenu::raiseWindows(QWidget& top)
{
    // The graph, its data and its map are read together: whichever comes forward brings the other two up
    // just below it, over the windows of the other modules.
    for (QWidget* window : {static_cast<QWidget*>(m_chart.get()), static_cast<QWidget*>(m_map.get()),
                            static_cast<QWidget*>(m_grid.get())})
        if (window != nullptr && window != &top && window->isVisible() && !window->isMinimized())
            window->raise();
    top.raise();
}

// A later call only shows the existing windows again and brings the chart forward. The first call
// goes through a fixed order: model data and keys, windows, places, stored defaults, channel
// slots, then the runs already loaded.
void TGraphMenu::ShowGraph()
{
    if (m_graphOpen || m_chart) {
        for (QWidget* w : {static_cast<QWidget*>(m_chart.get()), static_cast<QWidget*>(m_map.get()),
                           static_cast<QWidget*>(m_grid.get())})
            if (w) w->show();
        bringChartToFront();
        return;
    }
    // While this is set, WindowPlaced ignores moves, so placing the first window does not snap it
    // to the others.
    m_opening = true;
    if (!m_model.GraphData) {
        m_model.GraphData = std::make_unique<TGraphData>();
        m_model.GraphData->SetDefaultKeys();
    }
    m_model.SpeedGridRow = 3;
    createWindows();
    placeWindows();
    // After the windows exist: the defaults carry the map's picture and the cursors too.
    if (m_hooks.LoadGraphDefaults) m_hooks.LoadGraphDefaults(true);
    m_model.SetupChannelSlots(true);
    m_chart->UpdateAxisTitles();
    const TGraphModuleData& stored = m_globals.GraphModuleData;
    ApplyChartLayout({stored.LeftMargin, stored.RightMargin, stored.TopMargin, stored.BottomMargin, 1});
    m_grid->FillLabelsAndColours();
    m_chart->show();
    m_map->show();
    m_grid->show();
    // Run 1 decides: without it the compare slots are not built either, and the chart just gets
    // its empty axes.
    if (slotHasRun(m_globals, 1)) {
        // Nothing is shown between the runs: a chart of four long runs takes a while to draw.
        m_drawLater = true;
        BuildRun(1);
        for (int r = 2; r <= RunCount; ++r)
            if (slotHasRun(m_globals, r)) BuildRun(r);
        m_drawLater = false;
        m_chart->Redraw();
    } else {
        m_chart->ResetAxisRanges();
    }
    m_opening = false;
    updateItems();
    bringChartToFront();
}

void TGraphMenu::bringChartToFront()
{
    // Opened from another window (Graph Last File in Disk Logging), the graph is still what the user asked to
    // see.
    if (!m_chart) return;
    raiseWindows(*m_chart);
    // In front now, the graph has the strip's toolbar, also while another window (the load report) takes the
    // focus from the chart.
    m_globals.ActiveToolWindow = m_chart.get();
    if (m_hooks.LinkNavigator) m_hooks.LinkNavigator(m_popup->actions());
    // Windows just shown are given the focus by the window system as they reach the screen. Asked for before
    // that, the chart would take it once it is there, from a window opened meanwhile for the user.
    if (const QWindow* handle = m_chart->windowHandle(); handle != nullptr && handle->isExposed())
        m_chart->activateWindow();
}

// The tag names the target: 0 and 1 load run 1 and drop the compare runs, 2 to 4 load that compare
// run, and 5 just draws a circuit track on the map. A call during a build, or without the file
// hook, is ignored.
void TGraphMenu::LoadRun(int tag)
{
    if (m_building || !m_hooks.LoadFile) return;
    // The circuit map shares run slot 4 with compare run 3: it cannot be loaded over that run.
    if (tag == 5 && m_model.RunExists(4)) return;
    if (tag <= RunCount) {
        // A straight-line measure does not carry over to other tracks.
        if (QAction* straight = Item(QStringLiteral("StraightLineMeasure_Item")); straight->isChecked()) {
            straight->setChecked(false);
            if (m_map) m_map->SetStraightLineMode(false);
        }
        // The layout survives a new run: it is stored first and read back by the slot set-up.
        StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    }
    // When loading fails or is cancelled, the runs on screen stay; only the layout was stored and
    // the straight-line mode ended.
    if (!m_hooks.LoadFile(tag)) return;
    switch (tag) {
    case 0:
    case 1:
        LoadRunFromSlot(1, true);
        break;
    case 2:
    case 3:
    case 4:
        LoadRunFromSlot(tag, false);
        break;
    case 5:
        if (m_map) {
            m_map->PlotRunTrack(OverlayRun);
            Item(QStringLiteral("RemoveCircuit1"))->setEnabled(true);
            updateItems();
        }
        break;
    default:
        break;
    }
}

// Takes a filled file slot into the graph; an empty slot or a number out of range does nothing.
// Run 1 also sets up the channel slots afresh, while a compare run uses the slots as they are.
void TGraphMenu::LoadRunFromSlot(int run, bool clearCompares)
{
    if (run < 1 || run > RunCount || !slotHasRun(m_globals, run)) return;
    const bool selected = Item(QStringLiteral("ShowSelected_Item"))->isChecked();
    if (run == 1) {
        if (clearCompares) {
            // RemoveCompareRun empties the file slots too, so the old compare runs do not come
            // back with a later build.
            for (int r = 2; r <= RunCount; ++r)
                RemoveCompareRun(r);
            if (m_map) m_map->RemoveRunTrack(OverlayRun);
        }
        // The slot set-up numbers every row: the grid shows them all until the choice is applied again.
        if (selected && m_grid) m_grid->ApplyShowSelected(false);
        m_model.SetupChannelSlots(true);
        if (m_grid) m_grid->FillLabelsAndColours();
    }
    BuildRun(run);
    // Applied again at the end, when the rows have been numbered anew and the values are there.
    if (selected) SetShowSelected(true);
}

void TGraphMenu::ReloadAllRuns()
{
    for (int run = 1; run <= RunCount; ++run) {
        if (!m_model.RunExists(run)) continue;
        // Comes before the build, so that BuildRun takes up what the calculation leaves in the
        // run.
        if (MathsFunctions != nullptr) (void)MathsFunctions->CalcCentreLineDeviation(0, run);
        BuildRun(run);
    }
}

// Brings the graph in line with the stored settings: slots and margins first, then the runs, which
// are built again from their file slots. Without a chart there is nothing to bring up to date.
void TGraphMenu::RebuildFromStore()
{
    if (!m_chart) return;
    m_model.SetupChannelSlots(true);
    m_chart->UpdateAxisTitles();
    const TGraphModuleData& stored = m_globals.GraphModuleData;
    ApplyChartLayout({stored.LeftMargin, stored.RightMargin, stored.TopMargin, stored.BottomMargin, 1});
    if (m_grid) m_grid->FillLabelsAndColours();
    for (int run = 1; run <= RunCount; ++run)
        if (m_model.RunExists(run)) BuildRun(run);
}

void TGraphMenu::StoreLayout()
{
    StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
}

// Builds one run from its file slot, replacing what was there. The model is filled first, as the
// windows draw from it; then come the grid column, the chart series, the map track and the video,
// and last the axes and the cursor values. For run 1 the graph type, the gates and the cursor's
// place are set as well.
void TGraphMenu::BuildRun(int run)
{
    if (run < 1 || run > RunCount || m_building) return;
    // Keeps a nested call, and LoadRun too, from starting a second build while this one has the
    // model half filled.
    m_building = true;
    RemoveRun(run);
    if (!m_chart) createWindows();
    m_model.BuildRun(run);
    if (run == 1) {
        const int stored = m_globals.GraphModuleData.GraphType;
        // A stored 1 gives speed against distance; any other number gives speed against time.
        // Ticking the item does not emit triggered, so SetGraphType is not called from here.
        m_model.GraphType = stored == 1 ? TGraphType::SpeedDistance : TGraphType::SpeedTime;
        Item(m_model.GraphType == TGraphType::SpeedDistance ? QStringLiteral("SpeedVDist_Item")
                                                            : QStringLiteral("SpeedVTime_Item"))
            ->setChecked(true);
        m_chart->UpdateAxisTitles();
    }
    m_grid->SetupRunColumn(run);
    m_chart->BuildRunSeries(run, false);
    // The map's gate markers go on before the track, whose fit draws them: a day's track is drawn once.
    if (run == 1) m_map->DrawGateMarkers();
    m_map->PlotRunTrack(run);
    openVideo(run);
    // The axes are scaled and the chart drawn once at the end: a chart of four long runs takes a while to draw.
    m_chart->ResetAxisRanges(false);
    // Records the current setting as applied, so that ShowChannel, when it shows a slot, smooths
    // again only if the setting has changed since.
    for (int n = 0; n < SlotCount; ++n)
        m_model.Slot(n).SetSmoothingApplied(m_model.Slot(n).Smoothing);
    if (run == 1) {
        // "Show Selected Channels Only" comes back with the rest of the stored layout.
        SetShowSelected(m_globals.GraphModuleData.ShowSelectedOnly);
        m_graphOpen = true;
        // The cursor starts in the middle of the view, not at half its span.
        const TAxisRange bottom = m_chart->BottomRange();
        // A view from 20 to 100 puts the cursor at 60; half the span alone would give 40.
        m_chart->SetCursorX(bottom.Lower + bottom.Span() / 2.0, false);
    }
    // Needs the series of this run in the chart, because the axes are scaled from the values of
    // the series they carry.
    AutoScaleAllAxes();
    if (run == 1) {
        redrawGateLines();
        // Edition 1 shows the sectors it has over the gates.
        if (m_globals.Constants.Edition == 1 && anySectorSet()) RedrawSectorMarkers();
    }
    m_building = false;
    updateItems();
    RefreshAtCursor(true);
}

// The windows and the video let go of the run before the model deletes it. The file slot is left
// as it is, and BuildRun depends on that: it calls this first and then reads the slot.
void TGraphMenu::RemoveRun(int run)
{
    if (!m_model.RunExists(run)) return;
    if (m_chart) m_chart->RemoveRunSeries(run);
    if (m_map) m_map->RemoveRunTrack(run);
    if (m_grid) m_grid->ClearRunColumn(run);
    closeVideo(run);
    m_model.RemoveRun(run);
    // The windows stay open without run 1, which is why ShowGraph tests the chart as well as this
    // flag.
    if (run == 1) m_graphOpen = false;
    updateItems();
}

// Goes further than RemoveRun and empties the file slot, so the run counts as not loaded. Run 1 is
// refused, as it carries the layout.
void TGraphMenu::RemoveCompareRun(int run)
{
    if (run < 2 || run > RunCount) return;
    RemoveRun(run);
    TFileData& files = m_globals.FileData;
    files.SetFileName(run, QString());
    files.SetSampleCount(run, 0);
    if (m_chart) m_chart->ResetAxisRanges();
}

// Distance against time is turned into speed against time. The menu tick is set before the
// comparison, so it is right even when the type does not change.
void TGraphMenu::SetGraphType(TGraphType type)
{
    if (type == TGraphType::DistanceTime) type = TGraphType::SpeedTime;
    Item(type == TGraphType::SpeedDistance ? QStringLiteral("SpeedVDist_Item")
                                           : QStringLiteral("SpeedVTime_Item"))
        ->setChecked(true);
    if (type == m_model.GraphType) return;
    // Must be stored before the runs are built: BuildRun reads the type back from here for run 1
    // and would otherwise return to the old one.
    m_globals.GraphModuleData.GraphType = int(type);
    m_model.GraphType = type;
    if (m_chart) m_chart->UpdateAxisTitles();
    if (m_grid) m_grid->FillLabelsAndColours();
    for (int r = 1; r <= RunCount; ++r) {
        if (m_model.RunExists(r)) {
            BuildRun(r);
        }
    }
    if (m_chart) {
        // A zoom chosen on the time axis has no meaning on the distance axis, and the other way
        // round.
        m_chart->UndoZoom();
        RefreshAtCursor(true);
    }
}

// Shows or hides one channel slot in the loaded runs. Showing builds its series, hiding frees
// them; afterwards the slot is synchronised with the store, and the axis, the grid and the chart
// follow.
void TGraphMenu::ShowChannel(int slot, bool visible)
{
    if (slot < 0 || slot >= SlotCount) return;
    TChannelInfo& info = m_model.Slot(slot);
    info.SetVisible(visible);
    for (int r = 1; r <= RunCount; ++r) {
        if (!m_model.RunExists(r) || !m_chart) continue;
        if (visible) {
            // Smoothing is done again only when the setting differs from the one last applied.
            if (info.GetSmoothingApplied() != info.Smoothing) m_model.Smooth(slot, r);
            m_chart->BuildSlotSeries(r, slot);
        } else {
            m_chart->FreeSlotSeries(r, slot);
            // A hidden slot without smoothing reads the run slot again instead of holding a copy.
            m_model.Smooth(slot, r);
        }
    }
    // Set after the loop, not in it: the loop compares against this value for each run, and
    // setting it at run 1 would leave the later runs with the old smoothing.
    info.SetSmoothingApplied(info.Smoothing);
    if (visible) AutoScaleAxis(info.AxisIndex);
    m_model.SyncChannelToStore(slot);
    if (m_chart) m_chart->UpdateSlotAxisVisibility(info.AxisIndex);
    if (m_grid) m_grid->FillLabelsAndColours();
    if (m_chart) m_chart->Redraw();
}

// Switches the speed line in the chart and the tracks on the map together, and marks the speed
// channel so that the grid can follow.
void TGraphMenu::ShowMainTrace(bool visible)
{
    m_model.MainTraceShown = visible;
    if (TChannelBase* speed = m_globals.ChannelById(GraphChannel::Speed)) speed->SetShown(visible);
    if (m_chart) m_chart->SetMainTraceVisible(visible);
    if (m_map) m_map->SetTracksVisible(visible);
    if (m_grid) m_grid->FillLabelsAndColours();
}

// Ticking the item from code does not emit triggered, so this does not call itself. Without a grid
// the choice is still stored, and BuildRun applies it with run 1.
void TGraphMenu::SetShowSelected(bool on)
{
    Item(QStringLiteral("ShowSelected_Item"))->setChecked(on);
    m_globals.GraphModuleData.ShowSelectedOnly = on;
    if (!m_grid) return;
    m_grid->ApplyShowSelected(on);
    // The rows were renumbered: their values are written again at the cursor.
    if (m_model.RunExists(1)) RefreshAtCursor(false);
}

// Scales one axis to the visible slots that share it, over the loaded runs. The left axis has its
// own rule and ends early; an index out of range is ignored.
void TGraphMenu::AutoScaleAxis(int axisIndex)
{
    if (!m_chart || axisIndex < LeftAxis || axisIndex >= SlotCount) return;
    if (axisIndex == LeftAxis) {
        TLeftAxisRange& left = m_model.LeftAxisRange;
        if (left.Automatic) {
            // The stored maximum counts as at least 30: 20 is passed on as 30, while 250 stays
            // 250.
            const TAxisRange automatic = AutoLeftRange(
                LeftAxisValues(m_model), std::max(m_globals.GraphModuleData.MainAxis.Maximum, 30.0));
            left.Minimum = automatic.Lower;
            left.Maximum = automatic.Upper;
        }
        m_chart->SetLeftRange({left.Minimum, left.Maximum});
        return;
    }
    std::optional<TAxisRange> range;
    // Joins the ranges found: 0 to 5 and then -2 to 3 give -2 to 5. A series without a range is
    // passed over.
    auto widen = [&range](const std::optional<TAxisRange>& r) {
        if (!r) return;
        range = range ? TAxisRange{std::min(range->Lower, r->Lower), std::max(range->Upper, r->Upper)} : *r;
    };
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& info = m_model.Slot(n);
        if (!info.Visible || info.AxisIndex != axisIndex) continue;
        for (int r = 1; r <= RunCount; ++r)
            if (m_chart->HasSlotSeries(r, n)) widen(m_chart->SeriesValueRange(r, n));
    }
    // With no visible series on the axis, its range stays as it was.
    if (!range) return;
    const TCustomAxis& axis = m_model.Slot(axisIndex).Axis;
    // Three cases: the padded range of the values is the default, an automatic symmetric axis
    // takes AutoAxisRange instead, and an axis with fixed limits uses those, padded, whatever the
    // values are.
    TAxisRange out = PaddedRange(*range);
    if (axis.AutoScale && axis.Symmetric)
        out = AutoAxisRange(*range, true);
    else if (!axis.AutoScale)
        out = PaddedRange({axis.Minimum, axis.Maximum});
    m_chart->SetSlotAxisRange(axisIndex, out);
}

void TGraphMenu::AutoScaleAllAxes()
{
    for (int n = 0; n < SlotCount; ++n)
        AutoScaleAxis(n);
    if (m_chart && !m_drawLater) m_chart->Redraw();
}

// Suspending and resuming must pass the same hide value: windows suspended by hiding are not shown
// again by a resume that merely enables them.
void TGraphMenu::SuspendGraphWindows(bool suspend, bool hide)
{
    for (QWidget* w : {static_cast<QWidget*>(m_map.get()), static_cast<QWidget*>(m_grid.get()),
                       static_cast<QWidget*>(m_chart.get())}) {
        if (!w) continue;
        if (hide)
            w->setVisible(!suspend);
        else
            w->setEnabled(!suspend);
    }
}

void TGraphMenu::RefreshAtCursor(bool seekVideo)
{
    if (m_grid) m_grid->RefreshAtCursor(seekVideo);
}

// This only asks; the windows stay until the receiver of the signal acts, and nothing is stored
// here.
void TGraphMenu::Close()
{
    emit closeRequested();
}

// Aligning is offered when there is a second track to align, from a compare run or from the extra
// circuit. Call it after a change to the runs or to that track.
void TGraphMenu::updateItems()
{
    bool compares = false;
    for (int r = 2; r <= RunCount; ++r)
        compares = compares || m_model.RunExists(r);
    Item(QStringLiteral("AlignCircuits_Item"))
        ->setVisible(compares || (m_map && !m_map->Track(OverlayRun).empty()));
    Item(QStringLiteral("ChannelSetup_Item"))->setEnabled(m_model.RunExists(1) && m_chart);
    for (int r = 2; r <= RunCount; ++r)
        if (QAction* item = Item(QStringLiteral("RemoveComp%1").arg(r - 1)))
            item->setEnabled(m_model.RunExists(r));
}

// Null for a number out of range, for a run without a video and after closeVideo. The array is
// indexed by the run number itself, so it needs room for RunCount plus one.
TVideo* TGraphMenu::Video(int run) const
{
    return run >= 1 && run <= RunCount ? m_videos[size_t(run)].get() : nullptr;
}

void TGraphMenu::openVideo(int run)
{
    const TRunData* data = m_model.Run(run);
    const TFileData& files = m_globals.FileData;
    // Both the run and its file slot must name a video; otherwise no window is made.
    if (!data || data->VideoFileName.isEmpty() || files.VideoFiles[size_t(run)].isEmpty()) return;
    std::unique_ptr<IVideoPlayer> player =
        m_hooks.MakeVideoPlayer ? m_hooks.MakeVideoPlayer() : MakeMediaPlayer();
    auto video = std::make_unique<TVideo>(*this, run, std::move(player));
    video->setWindowTitle(data->FileName);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The default place is centred by the size of the work area: a width of 1920 gives (1920 -
    // 470) / 2 = 725 as the left edge.
    video->setGeometry(ReadGraphWindowPlace(QStringLiteral("\\Window Positions\\Video\\%1").arg(run),
                                            {(area.width() - 470) / 2, (area.height() - 370) / 2, 470, 370}));
    video->SetupPlaylist(QFileInfo(data->FilePath).absolutePath(), files.VideoFiles[size_t(run)],
                         files.FirstVideoIndex[size_t(run)]);
    video->show();
    m_videos[size_t(run)] = std::move(video);
    m_videoRefresh.start();
}

void TGraphMenu::closeVideo(int run)
{
    if (TVideo* video = Video(run)) {
        // A window the user closed stored its place then.
        if (video->Player())
            WriteGraphWindowPlace(QStringLiteral("\\Window Positions\\Video\\%1").arg(run),
                                  video->geometry());
        m_videos[size_t(run)].reset();
    }
    // The refresh timer serves the videos together, so it stops only when the last one has gone.
    if (std::none_of(m_videos.begin(), m_videos.end(), [](const auto& video) { return bool(video); }))
        m_videoRefresh.stop();
}

void TGraphMenu::RefreshVideoWindows()
{
    for (const auto& video : m_videos)
        if (video) video->RefreshAfterResize();
}

// The run that reports the change is left out, since it has that state already.
void TGraphMenu::MirrorVideoState(int run, IVideoPlayer::State state)
{
    for (int r = 1; r <= RunCount; ++r)
        if (r != run && Video(r)) Video(r)->MirrorPlayState(state);
}

void TGraphMenu::PlayVoiceMemo(int run, int index)
{
    const TRunData* data = m_model.Run(run);
    if (!data || index < 0 || index >= int(data->VoiceFiles.size())) return;
    // The player is made at the first memo and kept for later ones. A memo still playing is
    // stopped before the next, even when the next file turns out to be missing.
    if (!m_sound) m_sound = m_hooks.MakeSoundPlayer ? m_hooks.MakeSoundPlayer() : MakeSoundPlayer();
    if (m_sound->Playing()) m_sound->Stop();
    const QString& file = data->VoiceFiles[index];
    if (!data->VoiceFileFound[size_t(index)]) {
        dialogs().message(m_chart.get(), MessageKind::Error, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                          Translations::tr("IDS_CANNOTFINDFILE") + QLatin1Char(' ') + file, QMessageBox::Ok);
        return;
    }
    m_sound->Play(file);
}

// Handles the two program messages that arrive as events; true marks them as dealt with, and other
// events go on to QObject.
bool TGraphMenu::event(QEvent* event)
{
    if (event->type() == WM_MATHSCHANNELUPDATED) {
        MathsChannelUpdated();
        return true;
    }
    if (event->type() == WM_LANGUAGECHANGED) {
        retranslate();
        return true;
    }
    return QObject::event(event);
}

void TGraphMenu::MathsChannelUpdated()
{
    // The new channel is the last one counted: a count of 1 gives FixedSlotCount, the first module
    // slot, and a count of 0 gives the slot before it, which the check below refuses.
    const int slot = FixedSlotCount - 1 + m_globals.FileData.CANChannelCount;
    // Only the 32 module channel slots can take a new channel.
    if (slot < FixedSlotCount || slot >= SlotCount) return;
    TChannelInfo& info = m_model.Slot(slot);
    for (int r = 1; r <= RunCount; ++r) {
        if (!m_model.RunExists(r)) continue;
        info.SetChannelType(slot, r, m_globals);
        // The axis title comes from run 1 alone, so a compare run does not rename the axis.
        if (r == 1) info.Axis.Title = info.Name;
        m_model.Smooth(slot, r);
        if (m_chart && info.Visible) m_chart->BuildSlotSeries(r, slot);
    }
    if (m_chart) m_chart->UpdateSlotAxisVisibility(slot);
    if (m_grid) {
        m_grid->FillLabelsAndColours();
        // A new channel gets its row among the rows shown.
        if (Item(QStringLiteral("ShowSelected_Item"))->isChecked()) m_grid->ApplyShowSelected(true);
        RefreshAtCursor(false);
        // Among a hundred rows the new channel is found for the user.
        m_grid->SelectRow(info.GridRow);
    }
}

// Makes the window the active one and hands the toolbar the graph's menu. A null window clears the
// active one but still links the menu.
void TGraphMenu::WindowActivated(QWidget* window)
{
    m_globals.ActiveToolWindow = window;
    if (m_hooks.LinkNavigator) m_hooks.LinkNavigator(m_popup->actions());
    // Clicked, or chosen elsewhere, one of the windows comes forward alone.
    if (window != nullptr) raiseWindows(*window);
}

void TGraphMenu::WindowPlaced(QWidget& window, QEvent::Type type)
{
    if (type == QEvent::WindowStateChange) {
        (void)MaximiseBelowMainWindow(window, m_hooks.MainWindow);
        return;
    }
    // Each window snaps to the other two only once all three are there.
    if (type != QEvent::Move || m_opening || !m_chart || !m_map || !m_grid) return;
    SnapWindowAfterMove(window, m_hooks.MainWindow, {m_chart.get(), m_map.get(), m_grid.get()}, true);
}

// False only when a window outside the graph is active and the edition is neither 1 nor 2. No
// active window at all counts as the graph's turn.
bool TGraphMenu::ActivateNavigator()
{
    void* active = m_globals.ActiveToolWindow;
    const quint8 edition = m_globals.Constants.Edition;
    const bool ours = !active || active == m_chart.get() || active == m_grid.get() || active == m_map.get();
    if (!ours && edition != 1 && edition != 2) return false;
    if (m_hooks.LinkNavigator) m_hooks.LinkNavigator(m_popup->actions());
    if (m_chart && m_chart->isVisible()) m_chart->setFocus();
    return true;
}

// Lends the toolbar to a tool window: its actions are linked now, and the graph's menu comes back
// when the window is destroyed. Without the hook, only the event filter is installed.
void TGraphMenu::LinkWindowMenu(QWidget& window, const QList<QAction*>& actions)
{
    window.installEventFilter(this);
    if (!m_hooks.LinkNavigator) return;
    m_hooks.LinkNavigator(actions);
    connect(&window, &QObject::destroyed, this, [this] {
        // A graph that is closing has taken its menu out of the toolbar already.
        if (m_closing) return;
        if (m_hooks.LinkNavigator && m_popup) m_hooks.LinkNavigator(m_popup->actions());
    });
}

// Captions are rebuilt from the text key kept on each item; an item without a key keeps its text.
void TGraphMenu::retranslate()
{
    for (QAction* item : m_popup->findChildren<QAction*>())
        if (const QByteArray key = item->property(TextKeyProperty).toByteArray(); !key.isEmpty())
            item->setText(Translations::tr(key.constData()));
    // Runs after the loop, which has just put the plain captions on the items with a key.
    RefreshSplitItems();
    if (m_chart) {
        m_chart->setWindowTitle(Translations::tr("IDS_GRAPHCHARTCAPTION"));
        m_chart->UpdateAxisTitles();
        m_chart->Redraw();
    }
    if (m_grid) {
        m_grid->setWindowTitle(Translations::tr("IDS_GRAPHGRIDCAPTION"));
        m_grid->FillLabelsAndColours();
    }
    // In straight-line mode the map's title is left alone.
    if (m_map && !m_map->StraightLineMode()) m_map->setWindowTitle(Translations::tr("IDS_CIRCUITCAPTION"));
    if (m_model.RunExists(1)) RefreshAtCursor(false);
    retranslateToolWindows();
}

// Opens a range of the report as a run. With no run 1 yet it becomes run 1 without asking;
// otherwise the hook or the dialog chooses, and a number outside 1 to RunCount ends the call with
// nothing changed.
void TGraphMenu::OpenAsDialog(int first, int last, int number)
{
    int run = 1;
    if (m_model.RunExists(1)) {
        if (m_hooks.ChooseOpenAsRun) {
            run = m_hooks.ChooseOpenAsRun();
        } else {
            TOpenAsDialog dialog(m_chart.get());
            dialog.exec();
            run = dialog.Run();
        }
        if (run < 1 || run > RunCount) return;
    }
    if (!CopyReportRangeToRun(m_globals, first, last, run)) return;
    // The run is named after the report's run, with its number.
    QString path;
    // The path comes from slot 0, or from run 1 when slot 0 has none.
    if (!m_globals.FileData.GetFilePath(0, path) || path.isEmpty())
        (void)m_globals.FileData.GetFilePath(1, path);
    const QString suffix = QStringLiteral(" (%1 %2)").arg(Translations::tr("IDS_RUN")).arg(number);
    QString name;
    (void)m_globals.FileData.GetFileName(run, name);
    // With number 3 and the English word, "Track" becomes "Track (Run 3)"; the path gets the same
    // ending.
    m_globals.FileData.SetFileName(run, name + suffix);
    m_globals.FileData.SetFilePath(run, path + suffix);
    // Without windows ShowGraph does the rest, as it builds the filled slots itself.
    if (!m_chart) {
        ShowGraph();
        return;
    }
    // Replacing run 1 also removes the compare runs; any other run is added beside it.
    LoadRunFromSlot(run, run == 1);
}

TGraphMenu* zavoMakeGraphMenu(TGlobalVariables& globals, TGraphHooks hooks)
{
    // Made without a parent, so the caller owns the object and has to delete it.
    return new TGraphMenu(globals, std::move(hooks));
}
