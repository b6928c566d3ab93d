#include "uGraph.h"

#include "uChannelSetup.h"
#include "uGraphChart.h"
#include "uGraphColours.h"
#include "uGraphCircuit.h"
#include "uGraphGates.h"
#include "uGraphGrid.h"
#include "uGraphSettings.h"
#include "uGraphView.h"
#include "uPositionCursorStyle.h"
#include "uVideo.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace {

bool slotHasRun(const TGlobalVariables& globals, int slot)
{
    return globals.FileData.GetSampleCount(slot) > 0;
}

} // namespace

TGraphMenu::TGraphMenu(TGlobalVariables& globals, TGraphHooks hooks)
    : m_globals(globals), m_hooks(std::move(hooks)), m_model(globals)
{
    buildMenus();
}

TGraphMenu::~TGraphMenu()
{
    // The windows draw from the model: they go first, then the runs.
    for (auto& video : m_videos)
        video.reset();
    m_chart.reset();
    m_grid.reset();
    m_map.reset();
    for (int r = 1; r <= RunCount; ++r)
        m_model.RemoveRun(r);
}

QAction* TGraphMenu::Item(const QString& name) const
{
    return m_popup ? m_popup->findChild<QAction*>(name) : nullptr;
}

void TGraphMenu::buildMenus()
{
    m_popup = std::make_unique<QMenu>();
    auto add = [this](const char* name, const char* key, auto slot) {
        auto* item = new QAction(Translations::tr(key), m_popup.get());
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, slot);
        m_popup->addAction(item);
        return item;
    };
    add("ChartWindow", "IDS_CHARTWINDOW", [this] { showWindow(m_chart.get()); });
    add("GridWindow", "IDS_GRIDWINDOW", [this] { showWindow(m_grid.get()); });
    add("CircuitWindow", "IDS_CIRCUITWINDOW", [this] { showWindow(m_map.get()); });
    m_popup->addSeparator();
    m_typeGroup = new QActionGroup(m_popup.get());
    const std::tuple<const char*, const char*, TGraphType> types[] = {
        {"SpeedVTime_Item", "IDS_SPEEDVTIME", TGraphType::SpeedTime},
        {"SpeedVDist_Item", "IDS_SPEEDVDIST", TGraphType::SpeedDistance},
        {"DistVTime_Item", "IDS_DISTVTIME", TGraphType::DistanceTime}};
    for (const auto& [name, key, type] : types) {
        QAction* item = add(name, key, [this, t = type] { SetGraphType(t); });
        item->setCheckable(true);
        m_typeGroup->addAction(item);
    }
    // Distance against time has no defined grid: it stays out of reach as the menus have it.
    Item(QStringLiteral("DistVTime_Item"))->setVisible(false);
    Item(QStringLiteral("SpeedVTime_Item"))->setChecked(true);
    m_popup->addSeparator();
    QAction* selected = add("ShowSelected_Item", "IDS_SHOWSELECTED", [this](bool on) { SetShowSelected(on); });
    selected->setCheckable(true);
    for (int r = 2; r <= RunCount; ++r) {
        const QByteArray name = "RemoveComp" + QByteArray::number(r - 1);
        const QByteArray key = "IDS_REMOVECOMP" + QByteArray::number(r - 1);
        QAction* item = add(name.constData(), key.constData(), [this, r] { RemoveCompareRun(r); });
        item->setEnabled(false);
    }
    m_popup->addSeparator();
    add("SetStart_Item", "IDS_SETSTARTGATE", [this] { SetStartAtCursor(); });
    add("SetFinish_Item", "IDS_SETFINISHGATE", [this] { SetFinishAtCursor(); });
    add("SetSplit_Item", "IDS_SETSPLITGATE", [this] { SetNextSplitAtCursor(); });
    add("ClearSplit_Item", "IDS_CLEARSPLITGATES", [this] { ConfirmClearSplits(); });
    QAction* splitInfo = add("SplitInfoOnChart_Item", "IDS_SPLITINFOONCHART", [this](bool on) { SetSplitInfoOnChart(on); });
    splitInfo->setCheckable(true);
    splitInfo->setChecked(m_globals.GraphModuleData.ShowSplitInfo);
    m_popup->addSeparator();
    add("Measure_Item", "IDS_MEASURE", [this] { ArmMeasure(); });
    add("Print_Item", "IDS_PRINT", [this] { Print(std::nullopt); });
    add("ExportChart_Item", "IDS_EXPORTCHART", [this] { Export(Window::Chart); });
    add("ExportCircuit_Item", "IDS_EXPORTMAP", [this] { Export(Window::Map); });
    add("MapBackground_Load", "IDS_LOADBACKGROUND", [this] {
        const QString path = dialogs().openFileName(
            m_map.get(), Translations::tr("IDS_MAPBACKGROUND"), QString(),
            Translations::tr("IDS_PICTUREFILES") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif)"));
        if (!path.isEmpty())
            LoadMapBackground(path);
    });
    add("MapBackground_Clear", "IDS_CLEARBACKGROUND", [this] { ClearMapBackground(); });
    add("StraightLineMeasure_Item", "IDS_STRAIGHTLINE", [this] { ToggleStraightLineMeasure(); })->setCheckable(true);
    QAction* align = add("AlignCircuits_Item", "IDS_ALIGNCIRCUITS", [this] { AlignCircuitTracks(); });
    align->setCheckable(true);
    add("SetPosCursorType", "IDS_SETPOSCURSOR", [this] { OpenPositionCursorStyle(); });
    m_popup->addSeparator();
    add("ChannelSetup_Item", "IDS_CHANNELSCALING", [this] { OpenChannelSetup(); })->setEnabled(false);
    add("ChartSetup_Item", "IDS_CHARTSETUP", [this] { OpenChartSetup(); });
    m_popup->addSeparator();
    add("Close_Item", "IDS_CLOSEGRAPH", [this] { Close(); });
}

void TGraphMenu::createWindows()
{
    if (!m_chart)
        m_chart = std::make_unique<TGraphChart>(*this);
    if (!m_grid)
        m_grid = std::make_unique<TGraphGrid>(*this);
    if (!m_map)
        m_map = std::make_unique<TGraphCircuit>(*this);
}

void TGraphMenu::placeWindows()
{
    // By default the chart fills two thirds of the space below the main window, the map and the grid the rest.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    int top = area.top();
    if (m_hooks.MainWindow)
        top = std::min(area.bottom() - 300, m_hooks.MainWindow->frameGeometry().bottom() + 1);
    const int chartHeight = std::max(200, (area.bottom() - top) * 66 / 100);
    const int rest = std::max(200, area.bottom() - top - chartHeight);
    m_chart->setGeometry(ReadGraphWindowPlace(QStringLiteral("Chart"), {area.left(), top, area.width(), chartHeight}));
    m_map->setGeometry(
        ReadGraphWindowPlace(QStringLiteral("Circuit"), {area.right() - rest, top + chartHeight, rest, rest}));
    m_grid->setGeometry(ReadGraphWindowPlace(QStringLiteral("Grid"), {area.left(), top + chartHeight,
                                                                       std::max(300, area.width() - rest), rest}));
}

void TGraphMenu::StoreOnClose()
{
    StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    if (m_chart)
        WriteGraphWindowPlace(QStringLiteral("Chart"), m_chart->geometry());
    if (m_map)
        WriteGraphWindowPlace(QStringLiteral("Circuit"), m_map->geometry());
    if (m_grid)
        WriteGraphWindowPlace(QStringLiteral("Grid"), m_grid->geometry());
}

void TGraphMenu::showWindow(QWidget* window)
{
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void TGraphMenu::ShowGraph()
{
    if (m_graphOpen || m_chart) {
        for (QWidget* w : {static_cast<QWidget*>(m_chart.get()), static_cast<QWidget*>(m_map.get()),
                           static_cast<QWidget*>(m_grid.get())})
            if (w)
                w->show();
        return;
    }
    m_opening = true;
    if (!m_model.GraphData) {
        m_model.GraphData = std::make_unique<TGraphData>();
        m_model.GraphData->SetDefaultKeys();
    }
    m_model.SpeedGridRow = 3;
    if (m_hooks.LoadGraphDefaults)
        m_hooks.LoadGraphDefaults();
    createWindows();
    placeWindows();
    m_model.SetupChannelSlots(true);
    m_chart->UpdateAxisTitles();
    const TGraphModuleData& stored = m_globals.GraphModuleData;
    ApplyChartLayout({stored.LeftMargin, stored.RightMargin, stored.TopMargin, stored.BottomMargin, 1});
    m_grid->FillLabelsAndColours();
    m_chart->show();
    m_map->show();
    m_grid->show();
    if (slotHasRun(m_globals, 1)) {
        BuildRun(1);
        for (int r = 2; r <= RunCount; ++r)
            if (slotHasRun(m_globals, r))
                BuildRun(r);
    } else {
        m_chart->ResetAxisRanges();
    }
    m_opening = false;
    updateItems();
}

void TGraphMenu::LoadRun(int tag)
{
    if (m_building || !m_hooks.LoadFile)
        return;
    // The layout survives a new main run: it is stored first and read back by the slot set-up.
    if (tag <= 1)
        StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    if (!m_hooks.LoadFile(tag))
        return;
    switch (tag) {
    case 0:
    case 1: LoadRunFromSlot(1, true); break;
    case 2:
    case 3:
    case 4: LoadRunFromSlot(tag, false); break;
    case 5:
        if (m_map)
            m_map->PlotRunTrack(OverlayRun);
        break;
    default: break;
    }
}

void TGraphMenu::LoadRunFromSlot(int run, bool clearCompares)
{
    if (run < 1 || run > RunCount || !slotHasRun(m_globals, run))
        return;
    const bool selected = Item(QStringLiteral("ShowSelected_Item"))->isChecked();
    if (run == 1) {
        if (clearCompares) {
            for (int r = 2; r <= RunCount; ++r)
                RemoveCompareRun(r);
            if (m_map)
                m_map->RemoveRunTrack(OverlayRun);
        }
        m_model.SetupChannelSlots(true);
        if (m_grid)
            m_grid->FillLabelsAndColours();
    }
    BuildRun(run);
    if (selected)
        SetShowSelected(true);
}

void TGraphMenu::BuildRun(int run)
{
    if (run < 1 || run > RunCount || m_building)
        return;
    m_building = true;
    RemoveRun(run);
    if (!m_chart)
        createWindows();
    m_model.BuildRun(run);
    if (run == 1) {
        const int stored = m_globals.GraphModuleData.GraphType;
        m_model.GraphType = stored == 1 ? TGraphType::SpeedDistance : TGraphType::SpeedTime;
        Item(m_model.GraphType == TGraphType::SpeedDistance ? QStringLiteral("SpeedVDist_Item")
                                                            : QStringLiteral("SpeedVTime_Item"))
            ->setChecked(true);
        m_chart->UpdateAxisTitles();
    }
    m_grid->SetupRunColumn(run);
    m_chart->BuildRunSeries(run);
    m_map->PlotRunTrack(run);
    openVideo(run);
    m_chart->ResetAxisRanges();
    for (int n = 0; n < SlotCount; ++n)
        m_model.Slot(n).SetSmoothingApplied(m_model.Slot(n).Smoothing);
    if (run == 1) {
        m_graphOpen = true;
        // The cursor starts in the middle of the view, not at half its span.
        const TAxisRange bottom = m_chart->BottomRange();
        m_chart->SetCursorX(bottom.Lower + bottom.Span() / 2.0);
    }
    AutoScaleAllAxes();
    if (run == 1)
        RedrawGateMarkers();
    m_building = false;
    updateItems();
    RefreshAtCursor(true);
}

void TGraphMenu::RemoveRun(int run)
{
    if (!m_model.RunExists(run))
        return;
    if (m_chart)
        m_chart->RemoveRunSeries(run);
    if (m_map)
        m_map->RemoveRunTrack(run);
    if (m_grid)
        m_grid->ClearRunColumn(run);
    closeVideo(run);
    m_model.RemoveRun(run);
    if (run == 1)
        m_graphOpen = false;
    updateItems();
}

void TGraphMenu::RemoveCompareRun(int run)
{
    if (run < 2 || run > RunCount)
        return;
    RemoveRun(run);
    TFileData& files = m_globals.FileData;
    files.SetFileName(run, QString());
    files.SetSampleCount(run, 0);
    if (m_chart)
        m_chart->ResetAxisRanges();
}

void TGraphMenu::SetGraphType(TGraphType type)
{
    if (type == TGraphType::DistanceTime)
        type = TGraphType::SpeedTime;
    Item(type == TGraphType::SpeedDistance ? QStringLiteral("SpeedVDist_Item") : QStringLiteral("SpeedVTime_Item"))
        ->setChecked(true);
    if (type == m_model.GraphType)
        return;
    m_globals.GraphModuleData.GraphType = int(type);
    m_model.GraphType = type;
    if (m_chart)
        m_chart->UpdateAxisTitles();
    if (m_grid)
        m_grid->FillLabelsAndColours();
    for (int r = 1; r <= RunCount; ++r) {
        if (m_model.RunExists(r)) {
            BuildRun(r);
        }
    }
    if (m_chart) {
        m_chart->UndoZoom();
        RefreshAtCursor(true);
    }
}

void TGraphMenu::ShowChannel(int slot, bool visible)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    TChannelInfo& info = m_model.Slot(slot);
    info.SetVisible(visible);
    for (int r = 1; r <= RunCount; ++r) {
        if (!m_model.RunExists(r) || !m_chart)
            continue;
        if (visible) {
            if (info.GetSmoothingApplied() != info.Smoothing)
                m_model.Smooth(slot, r);
            m_chart->BuildSlotSeries(r, slot);
        } else {
            m_chart->FreeSlotSeries(r, slot);
        }
    }
    info.SetSmoothingApplied(info.Smoothing);
    if (visible)
        AutoScaleAxis(info.AxisIndex);
    m_model.SyncChannelToStore(slot);
    if (m_chart)
        m_chart->UpdateSlotAxisVisibility(info.AxisIndex);
    if (m_grid)
        m_grid->FillLabelsAndColours();
    if (m_chart)
        m_chart->Redraw();
}

void TGraphMenu::ShowMainTrace(bool visible)
{
    m_model.MainTraceShown = visible;
    if (TChannelBase* speed = m_globals.ChannelById(GraphChannel::Speed))
        speed->SetShown(visible);
    if (m_chart)
        m_chart->SetMainTraceVisible(visible);
    if (m_map)
        m_map->SetTracksVisible(visible);
    if (m_grid)
        m_grid->FillLabelsAndColours();
}

void TGraphMenu::SetShowSelected(bool on)
{
    Item(QStringLiteral("ShowSelected_Item"))->setChecked(on);
    m_globals.GraphModuleData.ShowSelectedOnly = on;
    if (m_grid)
        m_grid->ApplyShowSelected(on);
}

void TGraphMenu::AutoScaleAxis(int axisIndex)
{
    if (!m_chart || axisIndex < LeftAxis || axisIndex >= SlotCount)
        return;
    std::optional<TAxisRange> range;
    auto widen = [&range](const std::optional<TAxisRange>& r) {
        if (!r)
            return;
        range = range ? TAxisRange{std::min(range->Lower, r->Lower), std::max(range->Upper, r->Upper)} : *r;
    };
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& info = m_model.Slot(n);
        if (!info.Visible || info.AxisIndex != axisIndex)
            continue;
        for (int r = 1; r <= RunCount; ++r)
            if (m_chart->HasSlotSeries(r, n))
                widen(m_chart->SeriesValueRange(r, n));
    }
    if (!range)
        return;
    if (axisIndex == LeftAxis) {
        for (int r = 1; r <= RunCount; ++r)
            if (m_model.RunExists(r))
                widen(m_chart->SeriesValueRange(r, -1));
        const TLeftAxisRange& manual = m_model.LeftAxisRange;
        m_chart->SetLeftRange(manual.Automatic ? PaddedRange(*range) : PaddedRange({manual.Minimum, manual.Maximum}));
        return;
    }
    const TCustomAxis& axis = m_model.Slot(axisIndex).Axis;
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
    if (m_chart)
        m_chart->Redraw();
}

void TGraphMenu::SuspendGraphWindows(bool suspend, bool hide)
{
    for (QWidget* w : {static_cast<QWidget*>(m_map.get()), static_cast<QWidget*>(m_grid.get()),
                       static_cast<QWidget*>(m_chart.get())}) {
        if (!w)
            continue;
        if (hide)
            w->setVisible(!suspend);
        else
            w->setEnabled(!suspend);
    }
}

void TGraphMenu::RefreshAtCursor(bool seekVideo)
{
    if (m_grid)
        m_grid->RefreshAtCursor(seekVideo);
}

void TGraphMenu::Close() { emit closeRequested(); }

void TGraphMenu::updateItems()
{
    bool compares = false;
    for (int r = 2; r <= RunCount; ++r)
        compares = compares || m_model.RunExists(r);
    Item(QStringLiteral("AlignCircuits_Item"))->setVisible(compares || (m_map && !m_map->Track(OverlayRun).empty()));
    Item(QStringLiteral("ChannelSetup_Item"))->setEnabled(m_model.RunExists(1) && m_chart);
    for (int r = 2; r <= RunCount; ++r)
        if (QAction* item = Item(QStringLiteral("RemoveComp%1").arg(r - 1)))
            item->setEnabled(m_model.RunExists(r));
}

TChannelSetupEdit TGraphMenu::ChannelSetupFromGraph() const
{
    TChannelSetupEdit edit;
    const TGraphModel& model = m_model;
    const bool distance = model.GraphType == TGraphType::DistanceTime;
    edit.Main.Visible = model.MainTraceShown;
    edit.Main.Name = Translations::tr(distance ? "IDS_DISTANCE" : "IDS_SPEED");
    edit.Main.Units = distance ? DistanceUnitName() : SpeedUnitName();
    edit.Main.Smoothing = distance ? QStringLiteral("-----") : QString::number(model.SpeedSmoothing);
    for (int r = 1; r <= RunCount; ++r)
        edit.Main.Colour[size_t(r)] = RunDrawColour(model, r);
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& info = model.Slot(n);
        TChannelRowEdit& row = edit.Slots[size_t(n)];
        row.Visible = info.Visible;
        row.Name = info.Name;
        row.Units = info.Units;
        row.Smoothing = QString::number(info.Smoothing);
        row.AxisIndex = info.AxisIndex;
        for (int r = 1; r <= RunCount; ++r)
            row.Colour[size_t(r)] = SlotDrawColour(model, n, r);
        TAxisRowEdit& axis = edit.Axes[size_t(n)];
        axis.Visible = info.Axis.Visible;
        axis.Title = info.Axis.Title;
        axis.AutoScale = info.Axis.AutoScale;
        axis.Symmetric = info.Axis.Symmetric;
        axis.Right = info.Axis.OtherSide;
        const TAxisRange range = m_chart ? m_chart->SlotAxisRange(n) : TAxisRange{info.Axis.Minimum, info.Axis.Maximum};
        axis.Minimum = AxisNumberText(info.Axis.AutoScale ? range.Lower : info.Axis.Minimum);
        axis.Maximum = AxisNumberText(info.Axis.AutoScale ? range.Upper : info.Axis.Maximum);
    }
    const TAxisRange left = m_chart ? m_chart->LeftRange() : TAxisRange{model.LeftAxisRange.Minimum, model.LeftAxisRange.Maximum};
    edit.MainAxis.Visible = true;
    edit.MainAxis.Title = distance ? DistanceUnitName() : SpeedUnitName();
    edit.MainAxis.Minimum = AxisNumberText(left.Lower);
    edit.MainAxis.Maximum = AxisNumberText(left.Upper);
    edit.MainAxis.AutoScale = model.LeftAxisRange.Automatic;
    return edit;
}

QStringList TGraphMenu::ApplyChannelSetup(const TChannelSetupEdit& edit)
{
    QStringList refused;
    if (!m_chart || !m_model.RunExists(1))
        return refused;
    m_model.MainTraceShown = edit.Main.Visible;
    if (m_model.GraphType != TGraphType::DistanceTime) {
        if (const std::optional<int> smoothing = ParseSmoothing(edit.Main.Smoothing);
            smoothing && *smoothing != m_model.SpeedSmoothing) {
            m_model.SpeedSmoothing = *smoothing;
            for (int r = 1; r <= RunCount; ++r)
                m_model.SmoothSpeed(r);
        }
    }
    for (int r = 1; r <= RunCount; ++r)
        m_model.RunColour[size_t(r)] = edit.Main.Colour[size_t(r)];
    if (TChannelBase* speed = m_globals.ChannelById(GraphChannel::Speed))
        for (int r = 1; r <= RunCount; ++r)
            speed->SetColour(r, edit.Main.Colour[size_t(r)]);
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelRowEdit& row = edit.Slots[size_t(n)];
        TChannelInfo& info = m_model.Slot(n);
        info.Visible = row.Visible;
        if (row.Visible) {
            info.SetAxisIndex(std::clamp(row.AxisIndex, LeftAxis, SlotCount - 1));
            if (const std::optional<int> smoothing = ParseSmoothing(row.Smoothing))
                info.SetSmoothing(*smoothing);
            for (int r = 1; r <= RunCount; ++r)
                info.SetRunColour(r, row.Colour[size_t(r)]);
        }
        if (n >= FixedSlotCount) {
            info.SetName(row.Name);
            info.SetUnits(row.Units);
            if (TCANChannelData* channel = m_globals.CANChannel(n - FixedSlotCount + 1)) {
                channel->SetName(row.Name);
                channel->SetUnits(row.Units);
            }
        }
        TCustomAxis& axis = info.Axis;
        axis.AutoScale = edit.Axes[size_t(n)].AutoScale;
        axis.Symmetric = edit.Axes[size_t(n)].Symmetric;
        axis.Visible = edit.Axes[size_t(n)].Visible;
        axis.OtherSide = edit.Axes[size_t(n)].Right;
        axis.Title = edit.Axes[size_t(n)].Title;
    }
    for (int n = 0; n < SlotCount; ++n) {
        m_chart->SetSlotAxisSide(n, m_model.Slot(n).Axis.OtherSide);
        const TChannelInfo& info = m_model.Slot(n);
        if (info.Visible && info.GetSmoothingApplied() != info.Smoothing)
            for (int r = 1; r <= RunCount; ++r)
                m_model.Smooth(n, r);
    }
    m_chart->BuildRunSeries(1);
    for (int r = 2; r <= RunCount; ++r)
        m_chart->BuildRunSeries(r);
    ShowMainTrace(m_model.MainTraceShown);
    for (int n = 0; n < SlotCount; ++n) {
        m_model.Slot(n).SetSmoothingApplied(m_model.Slot(n).Smoothing);
        m_model.SyncChannelToStore(n);
    }
    applyAxes(edit, refused);
    if (m_grid) {
        m_grid->FillLabelsAndColours();
        SetShowSelected(Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    }
    m_chart->Redraw();
    RefreshAtCursor(false);
    StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    return refused;
}

void TGraphMenu::applyAxes(const TChannelSetupEdit& edit, QStringList& refused)
{
    TLeftAxisRange& left = m_model.LeftAxisRange;
    left.Automatic = edit.MainAxis.AutoScale;
    if (left.Automatic) {
        double m = 0.0;
        for (int r = 1; r <= RunCount; ++r)
            if (const auto range = m_chart->SeriesValueRange(r, -1))
                m = std::max(m, range->Upper);
        left.Minimum = 0.0;
        left.Maximum = m;
        m_chart->SetLeftRange({0.0, m});
    } else {
        const auto min = ParseAxisNumber(edit.MainAxis.Minimum), max = ParseAxisNumber(edit.MainAxis.Maximum);
        if (min && max && *max > *min) {
            left.Minimum = *min;
            left.Maximum = *max;
            m_chart->SetLeftRange({*min, *max});
        }
    }
    int leftPosition = -8, rightPosition = 0;
    for (int n = 0; n < SlotCount; ++n) {
        TCustomAxis& axis = m_model.Slot(n).Axis;
        std::optional<TAxisRange> data;
        for (int s = 0; s < SlotCount; ++s) {
            if (!m_model.Slot(s).Visible || m_model.Slot(s).AxisIndex != n)
                continue;
            for (int r = 1; r <= RunCount; ++r) {
                if (!m_chart->HasSlotSeries(r, s))
                    continue;
                if (const auto range = m_chart->SeriesValueRange(r, s))
                    data = data ? TAxisRange{std::min(data->Lower, range->Lower), std::max(data->Upper, range->Upper)}
                                : *range;
            }
        }
        const bool shown = axis.Visible && data.has_value();
        if (shown) {
            axis.Position = axis.OtherSide ? rightPosition : leftPosition;
            (axis.OtherSide ? rightPosition : leftPosition) -= 14;
        }
        m_globals.GraphModuleData.ExtraAxes[size_t(n)].Title = axis.Title;
        if (data) {
            TAxisRange range = PaddedRange(*data);
            if (!axis.AutoScale) {
                const TAxisRowEdit& row = edit.Axes[size_t(n)];
                const double max = ParseAxisNumber(row.Maximum).value_or(range.Upper);
                const double min = ParseAxisNumber(row.Minimum).value_or(range.Lower);
                if (max >= min)
                    range = PaddedRange({min, max});
                else
                    refused << axis.Title;
            } else if (axis.Symmetric) {
                range = AutoAxisRange(*data, true);
            }
            m_chart->SetSlotAxisRange(n, range);
        }
        const TAxisRange now = m_chart->SlotAxisRange(n);
        axis.Minimum = now.Lower;
        axis.Maximum = now.Upper;
        m_chart->UpdateSlotAxisVisibility(n);
    }
}

void TGraphMenu::OpenChannelSetup()
{
    if (!m_chart || !m_model.RunExists(1))
        return;
    TChannelSetup dialog(*this, m_chart.get());
    dialog.exec();
}

std::optional<TSplitRecord> TGraphMenu::gateAtCursor() const
{
    if (!m_chart || !m_model.RunExists(1))
        return std::nullopt;
    const std::optional<TSampleAt> at = m_model.SampleIndexAt(1, m_chart->CursorX());
    return GateAtSample(m_globals, at ? at->Index : 0);
}

void TGraphMenu::inform(const QString& text)
{
    dialogs().message(m_chart.get(), MessageKind::Information, Translations::tr("IDS_GRAPHCHARTCAPTION"), text,
                      QMessageBox::Ok);
}

std::optional<QString> TGraphMenu::askText(const QString& caption, const QString& prompt)
{
    if (m_hooks.AskText)
        return m_hooks.AskText(caption, prompt);
    bool ok = false;
    const QString answer = QInputDialog::getText(m_chart.get(), caption, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

void TGraphMenu::SetStartAtCursor()
{
    if (const std::optional<TSplitRecord> gate = gateAtCursor()) {
        m_globals.SplitInfo.StartFinish = *gate;
        RedrawGateMarkers();
        inform(Translations::tr("IDS_STARTSET"));
    }
}

void TGraphMenu::SetFinishAtCursor()
{
    if (const std::optional<TSplitRecord> gate = gateAtCursor()) {
        m_globals.SplitInfo.Finish = *gate;
        RedrawGateMarkers();
        inform(Translations::tr("IDS_FINISHSET"));
    }
}

void TGraphMenu::SetNextSplitAtCursor()
{
    const std::optional<TSplitRecord> gate = gateAtCursor();
    if (!gate)
        return;
    const std::optional<int> split = NextFreeSplit(m_globals.SplitInfo);
    if (!split) {
        inform(Translations::tr("IDS_NOSPLITSLEFT"));
        return;
    }
    m_globals.SplitInfo.Splits[size_t(*split)] = *gate;
    RedrawGateMarkers();
    inform(QStringLiteral("%1 %2 %3").arg(Translations::tr("IDS_SPLIT")).arg(*split).arg(Translations::tr("IDS_SET")));
}

void TGraphMenu::MoveSplitToCursor()
{
    const std::optional<TSplitRecord> gate = gateAtCursor();
    if (!gate)
        return;
    const int splits = SplitCount(m_globals.SplitInfo);
    const std::optional<QString> answer =
        askText(Translations::tr("IDS_MOVESPLIT"),
                Translations::tr("IDS_SELECTSPLIT") + QStringLiteral("\n\n1-%1 - ").arg(splits) + Translations::tr("IDS_NUM4SPLIT"));
    bool ok = false;
    const int n = answer ? answer->trimmed().toInt(&ok) : 0;
    if (!ok)
        return;
    if (n < 1 || n > splits) {
        inform(Translations::tr("IDS_INVALIDSPLITNUMBER"));
        return;
    }
    m_globals.SplitInfo.Splits[size_t(n)] = *gate;
    RedrawGateMarkers();
    inform(QStringLiteral("%1 %2 %3").arg(Translations::tr("IDS_SPLIT")).arg(n).arg(Translations::tr("IDS_SET")));
}

void TGraphMenu::DeleteGate()
{
    if (!gateAtCursor())
        return;
    TSplitInfo& info = m_globals.SplitInfo;
    const int splits = SplitCount(info);
    const std::optional<QString> answer = askText(
        Translations::tr("IDS_DELETESPLIT"), Translations::tr("IDS_SELECTSPLITDELETE") + QStringLiteral("\n\n") +
                                                 Translations::tr("IDS_NUMSF") + QLatin1Char('\n') + Translations::tr("IDS_NUMF") +
                                                 QStringLiteral("\n1-%1 - ").arg(splits) + Translations::tr("IDS_NUM4SPLIT"));
    if (!answer)
        return;
    const QString text = answer->trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok) {
        if (n < 1 || n > splits)
            return;
        info.Splits[size_t(n)] = TSplitRecord{0, 0, 0, 0, info.Splits[size_t(n)].Name};
        RedrawGateMarkers();
        inform(QStringLiteral("%1 %2 %3").arg(Translations::tr("IDS_SPLIT")).arg(n).arg(Translations::tr("IDS_CLEARED")));
    } else if (text.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0) {
        info.StartFinish = TSplitRecord{0, 0, 0, 0, info.StartFinish.Name};
        RedrawGateMarkers();
        inform(Translations::tr("IDS_STARTFINISHCLEARED"));
    } else if (text.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0) {
        info.Finish = TSplitRecord{0, 0, 0, 0, info.Finish.Name};
        RedrawGateMarkers();
        inform(Translations::tr("IDS_FINISHCLEARED"));
    }
}

void TGraphMenu::ConfirmClearSplits()
{
    if (!m_globals.SplitInfo.OriginSet || !m_model.RunExists(1))
        return;
    if (dialogs().message(m_chart.get(), MessageKind::Question, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                          Translations::tr("IDS_CLEARSPLITS"), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    TSplitInfo& info = m_globals.SplitInfo;
    for (int n = 1; n <= SplitCount(info); ++n)
        info.Splits[size_t(n)] = TSplitRecord{0, 0, 0, 0, info.Splits[size_t(n)].Name};
    RedrawGateMarkers();
    inform(Translations::tr("IDS_SPLITCLEARED"));
}

void TGraphMenu::RedrawGateMarkers()
{
    if (m_map)
        m_map->DrawGateMarkers();
    if (!m_chart)
        return;
    const TRunData* main = m_model.Run(1);
    std::vector<TGateCrossing> crossings;
    if (main && m_globals.SplitInfo.OriginSet)
        crossings = FindGateCrossings(m_globals, main->SampleCount);
    m_chart->SetGateLines(crossings);
}

void TGraphMenu::SetSplitInfoOnChart(bool on)
{
    Item(QStringLiteral("SplitInfoOnChart_Item"))->setChecked(on);
    m_globals.GraphModuleData.ShowSplitInfo = on;
    if (m_chart)
        m_chart->ShowGateLines(on);
}

TVideo* TGraphMenu::Video(int run) const { return run >= 1 && run <= RunCount ? m_videos[size_t(run)].get() : nullptr; }

void TGraphMenu::openVideo(int run)
{
    const TRunData* data = m_model.Run(run);
    const TFileData& files = m_globals.FileData;
    if (!data || data->VideoFileName.isEmpty() || files.VideoFiles[size_t(run)].isEmpty())
        return;
    std::unique_ptr<IVideoPlayer> player = m_hooks.MakeVideoPlayer ? m_hooks.MakeVideoPlayer() : MakeMediaPlayer();
    auto video = std::make_unique<TVideo>(*this, run, std::move(player));
    video->setWindowTitle(data->FileName);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    video->setGeometry(ReadGraphWindowPlace(QStringLiteral("\\Window Positions\\Video\\%1").arg(run),
                                            {(area.width() - 470) / 2, (area.height() - 370) / 2, 470, 370}));
    video->SetupPlaylist(QFileInfo(data->FilePath).absolutePath(), files.VideoFiles[size_t(run)],
                         files.FirstVideoIndex[size_t(run)]);
    video->show();
    m_videos[size_t(run)] = std::move(video);
}

void TGraphMenu::closeVideo(int run)
{
    if (TVideo* video = Video(run)) {
        WriteGraphWindowPlace(QStringLiteral("\\Window Positions\\Video\\%1").arg(run), video->geometry());
        m_videos[size_t(run)].reset();
    }
}

void TGraphMenu::MirrorVideoState(int run, IVideoPlayer::State state)
{
    for (int r = 1; r <= RunCount; ++r)
        if (r != run && Video(r))
            Video(r)->MirrorPlayState(state);
}

TChartLayout TGraphMenu::ChartLayout() const
{
    if (!m_chart)
        return {};
    const QMargins m = m_chart->Margins();
    return {m.left(), m.right(), m.top(), m.bottom(), m_chart->LineWidth()};
}

void TGraphMenu::ApplyChartLayout(const TChartLayout& layout)
{
    if (!m_chart)
        return;
    auto atLeast3 = [](int v) { return v <= 0 ? 3 : v; };
    const QMargins margins(atLeast3(layout.Left), atLeast3(layout.Top), atLeast3(layout.Right), atLeast3(layout.Bottom));
    m_chart->SetMargins(margins);
    m_chart->SetLineWidth(std::max(1, layout.LineWidth));
    if (m_map)
        m_map->SetLineWidth(std::max(1, layout.LineWidth));
    TGraphModuleData& stored = m_globals.GraphModuleData;
    stored.LeftMargin = margins.left();
    stored.RightMargin = margins.right();
    stored.TopMargin = margins.top();
    stored.BottomMargin = margins.bottom();
}

void TGraphMenu::OpenChartSetup()
{
    if (!m_chart)
        return;
    TChartSetup dialog(ChartLayout(), m_chart.get());
    if (dialog.exec() == QDialog::Accepted)
        ApplyChartLayout(dialog.Layout());
}

void TGraphMenu::ToggleStraightLineMeasure()
{
    QAction* item = Item(QStringLiteral("StraightLineMeasure_Item"));
    if (!m_map)
        return;
    m_map->SetStraightLineMode(item->isChecked());
    if (item->isChecked())
        inform(Translations::tr("IDS_SETSTART"));
}

void TGraphMenu::AlignCircuitTracks()
{
    QAction* item = Item(QStringLiteral("AlignCircuits_Item"));
    if (!m_map)
        return;
    if (m_map->Aligning() || !item->isVisible()) {
        item->setChecked(false);
        m_map->EndAlign();
        return;
    }
    item->setChecked(true);
    QStringList choices;
    QString text;
    for (int r = 2; r <= RunCount; ++r) {
        if (m_model.RunExists(r)) {
            choices << QString::number(r);
            text += QString::number(r) + QStringLiteral(" or ");
        }
    }
    const bool overlay = !m_map->Track(OverlayRun).empty();
    if (overlay) {
        const QString name = Translations::tr("IDS_CIRCUITOVERLAY");
        choices << QStringLiteral("C") << QStringLiteral("c");
        text += QStringLiteral(" (") + name.left(1) + QLatin1Char(')') + name.mid(1) + QStringLiteral(" or ");
    }
    text.chop(3); // the last "or "
    int run = 0;
    if (choices.size() == 1 && !overlay) {
        run = choices.front().toInt();
    } else {
        // Asked again until the answer is one of the choices; Cancel ends the mode.
        while (run == 0) {
            const std::optional<QString> answer =
                askText(Translations::tr("IDS_SELECTRUNTOALIGN"), Translations::tr("IDS_ENTER") + QLatin1Char(' ') + text);
            if (!answer) {
                item->setChecked(false);
                return;
            }
            const QString a = answer->trimmed();
            if (choices.contains(a))
                run = a.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0 ? OverlayRun : a.toInt();
        }
    }
    m_map->BeginAlign(run);
    inform(Translations::tr("IDS_USEARROWKEYS") + QLatin1Char('\n') + Translations::tr("IDS_ENTERTOFINISH"));
    m_map->setFocus();
}

void TGraphMenu::StoreRunAlignment(int run)
{
    if (const TRunData* data = m_model.Run(run)) {
        m_globals.FileData.SetTrackOffsetX(run, data->TrackOffsetX);
        m_globals.FileData.SetTrackOffsetY(run, data->TrackOffsetY);
    }
}

void TGraphMenu::OpenPositionCursorStyle()
{
    TPositionCursorStyleForm form(m_model.CursorStyle, m_model.CursorColour, m_map.get());
    if (form.exec() != QDialog::Accepted)
        return;
    m_model.CursorStyle = form.Styles();
    m_model.CursorColour = form.Colours();
    if (m_map)
        m_map->ApplyCursorStyles();
}
