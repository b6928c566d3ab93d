/*
 * Draws the main traces, slot channels, gate lines, voice memo markers and cursor of the loaded
 * runs in one QCustomPlot, taking its data from the model behind the graph menu. Building a run
 * turns its arrays into series, and each series hands its graph points reduced for the visible
 * bottom range and the plot's pixel width. A change of that range, or of the width found at
 * layout, reduces the series again through signals, so range setters need no such call. Drawing is
 * a separate step: methods change ranges, series or items first and then replot the cursor's layer
 * or the whole chart. Graph and item pointers are owned by the plot, so the lists holding them are
 * emptied together with the objects they point to.
 */
#include "uGraphChart.h"

#include "uGraph.h"
#include "uGraphCircuit.h"
#include "uGraphColours.h"
#include "uGraphGates.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/SideBySide.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace
{

// Used both to create the layer and to look it up again, so the two uses must keep the same
// string.
const QString CursorLayer = QStringLiteral("cursor");

// QCPGraph::setData takes QVector, while the reductions work with std::vector, so the points are
// copied here.
QVector<double> toVector(const std::vector<double>& v)
{
    return QVector<double>(v.begin(), v.end());
}

} // namespace

// The menu must already have a model, since placing the cursor and setting the titles read it
// here. The range and layout signals are connected after the first ranges are set and the items
// exist, so the setup itself starts no reduction.
TGraphChart::TGraphChart(TGraphMenu& menu) : m_menu(menu)
{
    setWindowTitle(Translations::tr("IDS_GRAPHCHARTCAPTION"));
    setWindowFlag(Qt::Tool, false);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_plot = new QCustomPlot(this);
    // A new plot asks for a drawing once events are processed; this window draws whenever what it shows
    // changes, and a second drawing of a day's run at the first events would be thrown away.
    QCoreApplication::removePostedEvents(m_plot, QEvent::MetaCall);
    // The plot gives up the keyboard focus so that key presses reach this widget, which takes it
    // with StrongFocus.
    m_plot->setFocusPolicy(Qt::NoFocus);
    // Without this policy the plot would not emit customContextMenuRequested, which opens the
    // popup menu below.
    m_plot->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_plot);
    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setNotAntialiasedElements(QCP::aePlottables);
    m_plot->xAxis->setRange(0, 1);
    m_plot->yAxis->setRange(0, 30);
    // The cursor sits on a layer of its own, so moving it repaints only that layer.
    m_plot->addLayer(CursorLayer, m_plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    m_plot->layer(CursorLayer)->setMode(QCPLayer::lmBuffered);
    m_cursor = new QCPItemStraightLine(m_plot);
    m_cursor->setLayer(CursorLayer);
    m_cursor->setPen(QPen(QColor(0x80, 0, 0), 1, Qt::DashDotLine));
    m_cursor->setVisible(false);
    drawCursor();
    m_measureBand = makeBand(QColor(201, 222, 245, 128));
    m_spanBand = makeBand(QColor(164, 255, 164, 128));
    m_zoomBand = makeBand(QColor(0, 0, 255, 40));
    m_zoomBand->setPen(QPen(Qt::blue, 1, Qt::DashLine));
    // Both a left and a right axis are made for each slot index at the start, hidden. Changing
    // sides later is then a matter of choosing the other one, with no axis created or destroyed
    // while graphs refer to it.
    for (int i = 0; i < int(m_slotAxes.size()); ++i) {
        for (const bool right : {false, true}) {
            QCPAxis* axis = m_plot->axisRect()->addAxis(right ? QCPAxis::atRight : QCPAxis::atLeft);
            axis->setVisible(false);
            axis->setRange(0, 1);
            (right ? m_slotAxesRight : m_slotAxes)[size_t(i)] = axis;
        }
    }
    connect(m_plot, &QCustomPlot::mousePress, this, &TGraphChart::plotMousePress);
    // A quick second click arrives as a double click: it is a press like any other.
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, &TGraphChart::plotMousePress);
    connect(m_plot, &QCustomPlot::mouseMove, this, &TGraphChart::plotMouseMove);
    connect(m_plot, &QCustomPlot::mouseRelease, this, &TGraphChart::plotMouseRelease);
    connect(m_plot, &QCustomPlot::mouseWheel, this, &TGraphChart::plotWheel);
    // The position arrives in the plot's own coordinates and is mapped to the screen for the
    // popup. No menu opens while a pan is in progress or when the menu object is absent.
    connect(m_plot, &QCustomPlot::customContextMenuRequested, this, [this](const QPoint& p) {
        if (!m_panning && m_menu.PopupMenu()) m_menu.PopupMenu()->popup(m_plot->mapToGlobal(p));
    });
    connect(m_plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this] { reduceSeries(); });
    // A new width is known only once the plot lays itself out; the series are reduced again for it.
    connect(m_plot, &QCustomPlot::afterLayout, this, [this] {
        // The signal comes with every layout, so the width is compared with the one the last
        // reduction used. The new points are in place before the same replot draws the graphs.
        if (m_plot->axisRect()->width() != m_reducedWidth) reduceSeries();
    });
    UpdateAxisTitles();
    resize(900, 400);
}

TGraphChart::~TGraphChart() = default;

// Gives the axis on the side the slot index uses at present, or null for an index outside the
// array. Callers rely on the null to skip or to fall back to the left axis.
QCPAxis* TGraphChart::SlotAxis(int index) const
{
    if (index < 0 || index >= int(m_slotAxes.size())) return nullptr;
    return m_onRight[size_t(index)] ? m_slotAxesRight[size_t(index)] : m_slotAxes[size_t(index)];
}

// Moves the graphs to the twin axis with the same range, so the traces keep their height on the
// chart. The old axis has to be fetched before the flag changes, because SlotAxis answers by that
// flag. It is hidden explicitly, as the visibility update looks at the side now in use. Nothing is
// redrawn here.
void TGraphChart::SetSlotAxisSide(int index, bool right)
{
    QCPAxis* from = SlotAxis(index);
    if (!from || m_onRight[size_t(index)] == right) return;
    m_onRight[size_t(index)] = right;
    QCPAxis* to = SlotAxis(index);
    to->setRange(from->range());
    for (const Series& s : m_series)
        if (s.Graph->valueAxis() == from) s.Graph->setValueAxis(to);
    from->setVisible(false);
    UpdateSlotAxisVisibility(index);
}

TAxisRange TGraphChart::BottomRange() const
{
    return {m_plot->xAxis->range().lower, m_plot->xAxis->range().upper};
}

// A range that differs from the present one emits rangeChanged, so the series are already reduced
// for it when this returns. The padding may alter the limits, which is why other methods read
// BottomRange back instead of using the range they passed.
void TGraphChart::SetBottomRange(TAxisRange range)
{
    range = PaddedRange(range);
    m_plot->xAxis->setRange(range.Lower, range.Upper);
}

TAxisRange TGraphChart::LeftRange() const
{
    return {m_plot->yAxis->range().lower, m_plot->yAxis->range().upper};
}

void TGraphChart::SetLeftRange(TAxisRange range)
{
    range = PaddedRange(range);
    m_plot->yAxis->setRange(range.Lower, range.Upper);
}

TAxisRange TGraphChart::SlotAxisRange(int index) const
{
    const QCPAxis* axis = SlotAxis(index);
    return axis ? TAxisRange{axis->range().lower, axis->range().upper} : TAxisRange{};
}

void TGraphChart::SetSlotAxisRange(int index, TAxisRange range)
{
    if (QCPAxis* axis = SlotAxis(index)) {
        range = PaddedRange(range);
        axis->setRange(range.Lower, range.Upper);
    }
}

// NaN or infinity becomes 0. The position is not limited to the visible range here; callers clamp
// it first. With redraw false the line is moved but appears there at the next drawing.
void TGraphChart::SetCursorX(double x, bool redraw)
{
    m_cursorX = std::isfinite(x) ? x : 0.0;
    if (redraw)
        drawCursor();
    else
        placeCursor();
}

void TGraphChart::drawCursor()
{
    placeCursor();
    m_plot->layer(CursorLayer)->replot();
}

// A straight line item runs on without end through its two points, so equal x values make it
// vertical and the y values 0 and 1 need only differ. It is hidden when run 1 does not exist.
void TGraphChart::placeCursor()
{
    m_cursor->point1->setCoords(m_cursorX, 0);
    m_cursor->point2->setCoords(m_cursorX, 1);
    m_cursor->setVisible(m_menu.Model().RunExists(1));
}

// The clamping comes before the refresh, so the menu is told of the change when the cursor is
// already at its final place.
void TGraphChart::MoveCursor(double x, bool seekVideo)
{
    SetCursorX(ClampToRange(x, BottomRange()));
    m_menu.RefreshAtCursor(seekVideo);
}

// The bottom axis shows distance for a speed and distance graph and seconds otherwise. The labels
// are set without a replot.
void TGraphChart::UpdateAxisTitles()
{
    const TGraphType type = m_menu.Model().GraphType;
    m_plot->yAxis->setLabel(type == TGraphType::DistanceTime ? DistanceUnitName() : SpeedUnitName());
    m_plot->xAxis->setLabel(type == TGraphType::SpeedDistance ? DistanceUnitName()
                                                              : Translations::tr("IDS_SECONDS"));
}

void TGraphChart::ResetAxisRanges(bool redraw)
{
    const TResetRanges ranges =
        ::ResetAxisRanges(m_menu.Model(), m_menu.Model().Globals().GraphModuleData.MainAxis.Maximum);
    SetBottomRange(ranges.Bottom);
    // When the reset offers no left range, the one stored in the model stays and is applied to the
    // axis below.
    if (ranges.Left) m_menu.Model().LeftAxisRange = {ranges.Left->Upper, ranges.Left->Lower, true};
    const TLeftAxisRange& left = m_menu.Model().LeftAxisRange;
    SetLeftRange({left.Minimum, left.Maximum});
    // With series just added the cursor's layer cannot be drawn alone: it would draw the whole chart.
    SetCursorX(ClampToRange(m_cursorX, BottomRange()), redraw);
    if (redraw) Redraw();
}

// Differs from ResetAxisRanges in leaving the model's left range alone: a left range offered by
// the reset is ignored and the stored one is applied again.
void TGraphChart::UndoZoom()
{
    const TResetRanges ranges =
        ::ResetAxisRanges(m_menu.Model(), m_menu.Model().Globals().GraphModuleData.MainAxis.Maximum);
    SetBottomRange(ranges.Bottom);
    const TLeftAxisRange& left = m_menu.Model().LeftAxisRange;
    SetLeftRange({left.Minimum, left.Maximum});
    SetCursorX(ClampToRange(m_cursorX, BottomRange()));
    Redraw();
}

// With an automatic left axis a bottom range of -5 to 40 is set again as 0 to 40. This runs after
// the zoomed range is set and before the drawing, so the part below 0 is not drawn.
void TGraphChart::afterZoom()
{
    // A zoomed view never starts below 0 while the left axis scales itself.
    if (m_menu.Model().LeftAxisRange.Automatic) {
        const TAxisRange bottom = BottomRange();
        if (bottom.Lower < 0) SetBottomRange({0, bottom.Upper});
    }
}

// No result from ZoomInRange leaves the view as it is. Otherwise the cursor goes to the middle of
// the zoomed range, so 10 to 30 puts it at 20. That comes last because MoveCursor clamps against
// the range now on the axis.
void TGraphChart::ZoomIn(bool coarse)
{
    const std::optional<TAxisRange> zoomed = ZoomInRange(BottomRange(), coarse);
    if (!zoomed) return;
    SetBottomRange(*zoomed);
    afterZoom();
    Redraw();
    MoveCursor((zoomed->Lower + zoomed->Upper) / 2.0, true);
}

void TGraphChart::ZoomOut(bool coarse)
{
    const std::optional<TAxisRange> zoomed = ZoomOutRange(BottomRange(), coarse);
    // When there is no wider range to go to, the view returns to the full one. UndoZoom draws the
    // chart itself, hence the early return.
    if (!zoomed) {
        UndoZoom();
        return;
    }
    SetBottomRange(*zoomed);
    afterZoom();
    Redraw();
}

// The cursor is pulled along when it would leave the view, but unlike MoveCursor this does not ask
// the menu to refresh at its position.
void TGraphChart::ScrollChart(bool left, bool coarse)
{
    SetBottomRange(ScrollRange(BottomRange(), left, coarse));
    SetCursorX(ClampToRange(m_cursorX, BottomRange()));
    Redraw();
}

// A run and slot pair has at most one series, and a slot below 0 stands for the run's main trace.
// The pointer leads into m_series, so it must not be kept while series are added or removed.
TGraphChart::Series* TGraphChart::find(int run, int slot)
{
    for (Series& s : m_series)
        if (s.Run == run && s.Slot == slot) return &s;
    return nullptr;
}

const TGraphChart::Series* TGraphChart::find(int run, int slot) const
{
    return const_cast<TGraphChart*>(this)->find(run, slot);
}

bool TGraphChart::HasSlotSeries(int run, int slot) const
{
    return find(run, slot) != nullptr;
}

// Replaces whatever the run had with a main trace, one series per visible slot that has data, and
// the voice markers. A run that does not exist changes nothing.
void TGraphChart::BuildRunSeries(int run, bool redraw)
{
    const TGraphModel& model = m_menu.Model();
    if (!model.RunExists(run)) return;
    RemoveRunSeries(run);
    Series trace;
    trace.Graph = m_plot->addGraph(m_plot->xAxis, m_plot->yAxis);
    trace.Graph->setPen(QPen(QColor::fromRgba(RunDrawColour(model, run)), m_lineWidth));
    trace.Graph->setVisible(model.MainTraceShown);
    trace.Run = run;
    m_series.push_back(trace);
    // The one pass over each array the reductions and the axes need, for all the run's series side by side.
    const TRunData& data = *model.Run(run);
    std::vector<const TSampleArray*> arrays{model.GraphType == TGraphType::DistanceTime ? &data.Distance : &data.Speed};
    for (int n = 0; n < SlotCount; ++n)
        if (model.Slot(n).Visible) arrays.push_back(&m_menu.Model().SlotValues(n, run));
    // This has to come before the first reduction, since the reductions take their blocks from
    // these arrays.
    TSampleArray::Summarise(arrays);
    // The local trace is a copy of the entry in m_series. Both point to the same graph and the
    // same record of the last reduction, so reducing the copy serves the stored entry too.
    reduce(trace);
    for (int n = 0; n < SlotCount; ++n)
        if (model.Slot(n).Visible) BuildSlotSeries(run, n);
    buildVoiceMarkers(run);
    if (run == 1) m_plot->yAxis->setBasePen(QPen(QColor::fromRgba(RunDrawColour(model, 1))));
    // New series leave the cursor layer nothing to draw on its own: its replot draws the whole chart.
    if (redraw)
        drawCursor();
    else
        placeCursor();
}

void TGraphChart::RemoveRunSeries(int run)
{
    bool removed = freeVoiceMarkers(run);
    for (auto it = m_series.begin(); it != m_series.end();) {
        if (it->Run == run) {
            // removeGraph destroys the graph, so the entry with its pointer is erased in the same
            // step. The iterator then comes from erase, which gives the following entry, and moves
            // on by itself only when nothing was erased.
            m_plot->removeGraph(it->Graph);
            it = m_series.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // With series added since the last drawing, the cursor's layer draws the whole chart: a run built afresh
    // has nothing to take away, and is drawn with its series.
    if (removed)
        drawCursor();
    else
        placeCursor();
}

// The old series is freed before the channel is checked, so a slot whose channel is absent ends up
// with no series. The slot may be drawn on another slot's axis, as AxisIndex decides; an index
// without an axis falls back to the left one. Nothing is redrawn here.
void TGraphChart::BuildSlotSeries(int run, int slot)
{
    const TGraphModel& model = m_menu.Model();
    const TRunData* data = model.Run(run);
    if (!data || slot < 0 || slot >= SlotCount) return;
    FreeSlotSeries(run, slot);
    if (data->Channels[size_t(slot)].Absent()) return;
    const TChannelInfo& info = model.Slot(slot);
    QCPAxis* valueAxis = info.AxisIndex == LeftAxis ? m_plot->yAxis : SlotAxis(info.AxisIndex);
    if (!valueAxis) valueAxis = m_plot->yAxis;
    Series s;
    s.Graph = m_plot->addGraph(m_plot->xAxis, valueAxis);
    s.Graph->setPen(QPen(QColor::fromRgba(SlotDrawColour(model, slot, run)), m_lineWidth));
    s.Run = run;
    s.Slot = slot;
    m_series.push_back(s);
    reduce(s);
    // The left axis is shared with the main trace, so a slot drawn on it does not change its
    // range. Another axis is fitted to the values when it scales itself or is symmetric, and
    // otherwise keeps its range.
    if (info.AxisIndex != LeftAxis) {
        if (const auto range = SeriesValueRange(run, slot);
            range && (info.Axis.AutoScale || info.Axis.Symmetric))
            SetSlotAxisRange(info.AxisIndex, AutoAxisRange(*range, info.Axis.Symmetric));
        UpdateSlotAxisVisibility(info.AxisIndex);
    }
}

// Stops at the first match, which is enough because building frees the old series first, and which
// also avoids using the iterator after the erase. The axis visibility and the drawing are left to
// the caller.
void TGraphChart::FreeSlotSeries(int run, int slot)
{
    for (auto it = m_series.begin(); it != m_series.end(); ++it) {
        if (it->Run == run && it->Slot == slot) {
            m_plot->removeGraph(it->Graph);
            m_series.erase(it);
            return;
        }
    }
}

// An axis shows when at least one slot series is attached to it and its owner wants it visible.
// Title and colour come from the slot that owns the axis, not from those drawn on it: slot 2 drawn
// on axis 0 leaves it with slot 0's title. The colour is the one used for run 1.
void TGraphChart::UpdateSlotAxisVisibility(int index)
{
    QCPAxis* axis = SlotAxis(index);
    if (!axis) return;
    bool used = false;
    for (const Series& s : m_series)
        used = used || (s.Slot >= 0 && s.Graph->valueAxis() == axis);
    const TChannelInfo& owner = m_menu.Model().Slot(index);
    axis->setVisible(used && owner.Axis.Visible);
    if (used) {
        axis->setLabel(owner.Axis.Title);
        const QColor colour = QColor::fromRgba(SlotDrawColour(m_menu.Model(), index, 1));
        axis->setBasePen(QPen(colour));
        axis->setTickLabelColor(colour);
        axis->setLabelColor(colour);
    }
}

// Reads the model's arrays and not the reduced points, so the range does not depend on the zoom. A
// slot below 0 asks for the main trace; an absent run or a slot past the last gives no range.
std::optional<TAxisRange> TGraphChart::SeriesValueRange(int run, int slot) const
{
    const TGraphModel& model = m_menu.Model();
    const TRunData* data = model.Run(run);
    if (!data) return std::nullopt;
    if (slot < 0) {
        const TSampleArray& ys =
            model.GraphType == TGraphType::DistanceTime ? data->Distance : data->Speed;
        return ValueRange(ys);
    }
    if (slot >= SlotCount) return std::nullopt;
    return ValueRange(m_menu.Model().SlotValues(slot, run));
}

// The voice markers follow the main trace, as they sit on its line. The model's MainTraceShown is
// not changed here, and it decides the visibility of series built later.
void TGraphChart::SetMainTraceVisible(bool visible)
{
    for (const Series& s : m_series)
        if (s.Slot < 0) s.Graph->setVisible(visible);
    for (const VoiceMarkers& v : m_voice)
        for (QCPGraph* g : {v.Found, v.Missing})
            if (g) g->setVisible(visible);
    Redraw();
}

// Prepares the work for one series without doing the decimation. No result means there is nothing
// left to do: the run is absent, its points were handed over whole, or they already fit the
// present view. The result refers to the series and the model's arrays without copying them, so
// both must stay unchanged until it is applied.
std::optional<TGraphChart::Reduction> TGraphChart::reduction(const Series& series)
{
    const TGraphModel& model = m_menu.Model();
    const TRunData* data = model.Run(series.Run);
    if (!data) return std::nullopt;
    const std::span<const double> xs = data->XArray(model.GraphType);
    const TSampleArray& values = series.Slot >= 0 ? m_menu.Model().SlotValues(series.Slot, series.Run)
                                 : model.GraphType == TGraphType::DistanceTime ? data->Distance
                                                                               : data->Speed;
    const std::span<const double> ys(values);
    // Remembered for the layout handler, which reduces again when the width no longer matches.
    // Before the first layout the width can be too small to work with, so at least 2 pixels are
    // assumed.
    m_reducedWidth = m_plot->axisRect()->width();
    const int pixels = std::max(2, m_reducedWidth);
    if (!data->XOrdered(model.GraphType)) {
        // A clock or distance that went back cannot be reduced by range; the chart gets every point to sort.
        std::vector<double> y(ys.begin(), ys.end());
        // In this unreduced path a NaN is drawn as 0; QCustomPlot would otherwise leave a gap in
        // the line. The false passed to setData tells the graph that the points are not in order.
        std::replace_if(
            y.begin(), y.end(), [](double v) { return std::isnan(v); }, 0.0);
        series.Graph->setData(toVector(std::vector<double>(xs.begin(), xs.end())), toVector(y), false);
        return std::nullopt;
    }
    // Building the runs one by one sets the same range again and again; a day's run is read only when
    // what it shows changes.
    const TAxisRange visible = BottomRange();
    // Arrays count as the same when address and length match; their contents are not compared. If
    // x has 1000 values and y has 998, the count is 998.
    const ReducedFor key{xs.data(), ys.data(), std::min(xs.size(), ys.size()), visible.Lower, visible.Upper, pixels};
    if (*series.Reduced == key) return std::nullopt;
    return Reduction{&series, xs, ys, &values.Blocks(), visible, pixels, key};
}

// The true tells the graph that the points are sorted, which holds because runs with unordered x
// values never get this far. The key is stored with the points, so an equal key later means the
// graph already has them.
void TGraphChart::apply(const Reduction& reduction, const TDecimated& points)
{
    reduction.Of->Graph->setData(toVector(points.X), toVector(points.Y), true);
    *reduction.Of->Reduced = reduction.Key;
}

void TGraphChart::reduce(const Series& series)
{
    if (const std::optional<Reduction> r = reduction(series))
        apply(*r, DecimateSeries(r->X, r->Y, r->Visible, r->Pixels, r->Blocks));
}

void TGraphChart::reduceSeries()
{
    // A call that arrives while a reduction is running returns at once and is not repeated
    // afterwards.
    if (m_reducing) return;
    m_reducing = true;
    std::vector<Reduction> reductions;
    size_t samples = 0;
    for (const Series& s : m_series)
        if (std::optional<Reduction> r = reduction(s)) {
            samples += r->Key.Count;
            reductions.push_back(*r);
        }
    // Long runs are decimated side by side, a series at a time on each thread: nothing changes their arrays
    // meanwhile, and the graphs take the points afterwards, on this thread.
    std::vector<TDecimated> points(reductions.size());
    // Small totals are given no helpers, as threads would cost more than they save. Each call
    // writes only its own element of a vector sized beforehand, so no lock is needed.
    SideBySide::Run(reductions.size(), samples >= SamplesOnThreadsFrom ? MostGraphHelpers : 0, [&](size_t k) {
        const Reduction& r = reductions[k];
        points[k] = DecimateSeries(r.X, r.Y, r.Visible, r.Pixels, r.Blocks);
    });
    for (size_t k = 0; k < reductions.size(); ++k)
        apply(reductions[k], points[k]);
    m_reducing = false;
}

// Replaces all gate lines; an empty list just clears them. The positions are taken from run 1 in
// the unit of the current graph type, so the lines must be set again when that type changes.
// Without run 1 the method ends after the clearing, with no drawing.
void TGraphChart::SetGateLines(const std::vector<TGateCrossing>& crossings, bool redraw)
{
    // removeItem destroys the line, so the list is cleared before anything else can use its
    // pointers.
    for (QCPItemStraightLine* line : m_gateLines)
        m_plot->removeItem(line);
    m_gateLines.clear();
    const TGraphModel& model = m_menu.Model();
    const TRunData* main = model.Run(1);
    if (!main) return;
    const bool shown = model.Globals().GraphModuleData.ShowSplitInfo;
    for (const TGateCrossing& crossing : crossings) {
        const double x = main->XAt(crossing.Sample, model.GraphType);
        // A crossing without a position on the bottom axis gets no line.
        if (std::isnan(x)) continue;
        auto* line = new QCPItemStraightLine(m_plot);
        line->point1->setCoords(x, 0);
        line->point2->setCoords(x, 1);
        const QColor colour = crossing.Kind == TGateKind::StartFinish ? QColor(0, 255, 0)
                              : crossing.Kind == TGateKind::Finish    ? QColor(255, 0, 0)
                                                                      : QColor(0, 0, 255);
        line->setPen(QPen(colour, 1));
        // Lines are made even when split information is off, so that ShowGateLines can bring them
        // up without the crossings.
        line->setVisible(shown);
        line->setSelectable(false);
        m_gateLines.push_back(line);
    }
    if (redraw) Redraw();
}

void TGraphChart::ShowGateLines(bool shown)
{
    for (QCPItemStraightLine* line : m_gateLines)
        line->setVisible(shown);
    Redraw();
}

// These are lower limits and not the margins in use: with automatic margins the layout takes more
// where the labels need it.
QMargins TGraphChart::Margins() const
{
    return m_plot->axisRect()->minimumMargins();
}

void TGraphChart::SetMargins(const QMargins& margins)
{
    m_plot->axisRect()->setMinimumMargins(margins);
    Redraw();
}

// A width below 1 becomes 1. The value is kept for series built later, while existing graphs get a
// changed copy of their pen, which leaves their colours as they are.
void TGraphChart::SetLineWidth(int width)
{
    m_lineWidth = std::max(1, width);
    for (const Series& s : m_series) {
        QPen pen = s.Graph->pen();
        pen.setWidth(m_lineWidth);
        s.Graph->setPen(pen);
    }
    Redraw();
}

// Counts the points the graphs hold after reduction, hidden series included and voice markers left
// out.
int TGraphChart::DrawnPointCount() const
{
    int n = 0;
    for (const Series& s : m_series)
        n += s.Graph->dataCount();
    return n;
}

void TGraphChart::Redraw()
{
    // The whole chart is drawn, the cursor's layer with it: drawing that layer first would draw the whole
    // chart twice whenever series were added or removed since the last drawing.
    placeCursor();
    // The refresh is immediate, so the new picture is on screen without waiting for the event
    // loop.
    m_plot->replot(QCustomPlot::rpImmediateRefresh);
}

// Adds nothing to the base class; the layout handler set up in the constructor deals with a new
// width.
void TGraphChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

// Uses two graphs for a run, green for memos whose file was found and red for the others. The
// array is indexed by the run number itself, hence the check for 1 to RunCount.
void TGraphChart::buildVoiceMarkers(int run)
{
    freeVoiceMarkers(run);
    const TGraphModel& model = m_menu.Model();
    const TRunData* data = model.Run(run);
    if (!data || data->VoiceSamples.empty() || run < 1 || run > RunCount) return;
    VoiceMarkers& v = m_voice[size_t(run)];
    for (QCPGraph** g : {&v.Found, &v.Missing}) {
        *g = m_plot->addGraph(m_plot->xAxis, m_plot->yAxis);
        (*g)->setLineStyle(QCPGraph::lsNone);
        const QColor colour = g == &v.Found ? QColor(0, 255, 0) : QColor(255, 0, 0);
        (*g)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, colour, colour, 10));
        (*g)->setVisible(model.MainTraceShown);
    }
    // VoiceFileFound runs parallel to VoiceSamples: the same index tells which of the two graphs
    // takes the point.
    for (size_t i = 0; i < data->VoiceSamples.size(); ++i) {
        const int sample = data->VoiceSamples[i];
        (data->VoiceFileFound[i] ? v.Found : v.Missing)
            ->addData(data->XAt(sample, model.GraphType), data->MainYAt(sample, model.GraphType));
    }
}

bool TGraphChart::freeVoiceMarkers(int run)
{
    if (run < 1 || run > RunCount) return false;
    VoiceMarkers& v = m_voice[size_t(run)];
    bool removed = false;
    // removeGraph stands before the || so that it is called for the second graph as well; the
    // other way round, a removed first graph would skip it.
    for (QCPGraph* g : {v.Found, v.Missing})
        if (g) removed = m_plot->removeGraph(g) || removed;
    // Drops the pointers to the destroyed graphs, which the click test and the marker count check
    // for null.
    v = VoiceMarkers();
    return removed;
}

int TGraphChart::VoiceMarkerCount(int run) const
{
    if (run < 1 || run > RunCount) return 0;
    const VoiceMarkers& v = m_voice[size_t(run)];
    return (v.Found ? v.Found->dataCount() : 0) + (v.Missing ? v.Missing->dataCount() : 0);
}

// The index counts through the run's voice samples, found and missing together, and not through
// one of the two graphs. An index outside them gives a default point.
QPointF TGraphChart::VoiceMarkerPixel(int run, int index) const
{
    const TRunData* data = m_menu.Model().Run(run);
    if (!data || index < 0 || index >= int(data->VoiceSamples.size())) return {};
    const int sample = data->VoiceSamples[size_t(index)];
    const TGraphType type = m_menu.Model().GraphType;
    return {m_plot->xAxis->coordToPixel(data->XAt(sample, type)),
            m_plot->yAxis->coordToPixel(data->MainYAt(sample, type))};
}

// The hit area is a square: for a marker at (100, 50) a click at (106, 44) hits and one at (107,
// 50) misses. Where markers overlap, the lowest run wins, then the lowest index. The found graph's
// visibility stands for both, as they are shown and hidden together.
bool TGraphChart::voiceMarkerClick(const QPointF& pixel)
{
    constexpr double HitRadius = 6.0;
    for (int r = 1; r <= RunCount; ++r) {
        const TRunData* data = m_menu.Model().Run(r);
        if (!data || !m_voice[size_t(r)].Found || !m_voice[size_t(r)].Found->visible()) continue;
        for (int i = 0; i < int(data->VoiceSamples.size()); ++i) {
            const QPointF at = VoiceMarkerPixel(r, i);
            if (std::abs(at.x() - pixel.x()) <= HitRadius && std::abs(at.y() - pixel.y()) <= HitRadius) {
                m_menu.PlayVoiceMemo(r, i);
                return true;
            }
        }
    }
    return false;
}

// Activation is reported before the base class handles the event. WindowPlaced follows afterwards
// for every event type, so the menu sees the window as the base class has left it.
bool TGraphChart::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) m_menu.WindowActivated(this);
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    m_menu.WindowPlaced(*this, type);
    return handled;
}
