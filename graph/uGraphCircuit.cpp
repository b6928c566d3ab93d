/*
 * Draws the runs' tracks as a map, with position cursors, gate or sector markers and a measured
 * straight line. PlotRunTrack works out a run's points but leaves its curve empty; SetView
 * replots, and the plot's afterLayout signal then fills the curves that don't match the new view
 * and size. Position cursors have a layer of their own, so after SetPositionCursor a call of
 * RedrawCursors is enough. The map cursor, set from run 1's position, is where zooming in,
 * stepping and the straight line start. During alignment the keys move the chosen track instead.
 */
#include "uGraphCircuit.h"

#include "uGraph.h"
#include "uGraphColours.h"
#include "uGraphGates.h"

#include "core/uGlobal_Variables.h"
#include "core/uSectorTable.h"
#include "core/uSnapToMonitor.h"
#include "core/uUnitConversion.h"
#include "platform/LargeArrays.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace
{

const QString CircuitCursorLayer = QStringLiteral("cursor");

} // namespace

TGraphCircuit::TGraphCircuit(TGraphMenu& menu) : m_menu(menu)
{
    setWindowTitle(Translations::tr("IDS_CIRCUITCAPTION"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_plot = new QCustomPlot(this);
    // A new plot asks for a drawing once events are processed; this window draws whenever what it shows
    // changes, and a second drawing of a day's run at the first events would be thrown away.
    QCoreApplication::removePostedEvents(m_plot, QEvent::MetaCall);
    // The plot takes no focus, so keys reach this window; a mouse press on the plot hands the
    // focus here too.
    m_plot->setFocusPolicy(Qt::NoFocus);
    m_plot->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_plot);
    m_plot->setNotAntialiasedElements(QCP::aePlottables);
    // Position cursors on their own layer: a cursor move repaints only them, not the long tracks.
    m_plot->addLayer(CircuitCursorLayer, m_plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    // Only a buffered layer has a paint buffer of its own. Without this mode, replotting the layer
    // would redraw the whole plot.
    m_plot->layer(CircuitCursorLayer)->setMode(QCPLayer::lmBuffered);
    connect(m_plot, &QCustomPlot::customContextMenuRequested, this, [this](const QPoint& p) {
        if (m_menu.PopupMenu()) m_menu.PopupMenu()->popup(m_plot->mapToGlobal(p));
    });
    connect(m_plot, &QCustomPlot::mousePress, this, [this] { setFocus(); });
    connect(m_plot, &QCustomPlot::mouseWheel, this, &TGraphCircuit::plotWheel);
    // Zoom, pan and resizing all end in a replot, whose layout knows the new size before anything is drawn.
    connect(m_plot, &QCustomPlot::afterLayout, this, [this] { redrawTracksForView(); });
    // Start/finish, finish and splits, in the order DrawGateMarkers fills them. There must be a
    // colour for each entry of m_gateMarkers.
    const QColor gateColours[] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
    for (size_t i = 0; i < m_gateMarkers.size(); ++i) {
        m_gateMarkers[i] = m_plot->addGraph();
        m_gateMarkers[i]->setLineStyle(QCPGraph::lsNone);
        m_gateMarkers[i]->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssDiamond, gateColours[i], gateColours[i], 9));
    }
    m_lineStartMarker = m_plot->addGraph();
    m_lineStartMarker->setLineStyle(QCPGraph::lsNone);
    m_lineStartMarker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssStar, Qt::black, 10));
    SetView(FitTrackPositions({}));
    resize(300, 300);
}

TGraphCircuit::~TGraphCircuit() = default;

// Gives nullptr outside 1 to OverlayRun, which callers test. Run 0, meaning no aligned run,
// therefore needs no test of its own.
TGraphCircuit::RunTrack* TGraphCircuit::track(int run)
{
    return run >= 1 && run <= OverlayRun ? &m_tracks[size_t(run)] : nullptr;
}

// An unknown run gives a shared empty track, so the returned reference is valid for any number.
const TTrackPositions& TGraphCircuit::Track(int run) const
{
    static const TTrackPositions none;
    return run >= 1 && run <= OverlayRun ? m_tracks[size_t(run)].Points : none;
}

TMapView TGraphCircuit::View() const
{
    return {{m_plot->xAxis->range().lower, m_plot->xAxis->range().upper},
            {m_plot->yAxis->range().lower, m_plot->yAxis->range().upper}};
}

// Replots at once, and through afterLayout that replot also remakes the tracks drawn for another
// view.
void TGraphCircuit::SetView(TMapView view)
{
    view.X = PaddedRange(view.X);
    view.Y = PaddedRange(view.Y);
    m_plot->xAxis->setRange(view.X.Lower, view.X.Upper);
    m_plot->yAxis->setRange(view.Y.Lower, view.Y.Upper);
    m_plot->replot();
}

// Takes the run's points afresh, creates its curve and cursor on first use, then fits the view,
// which draws it. A run that is no longer loaded has its track removed instead.
void TGraphCircuit::PlotRunTrack(int run)
{
    RunTrack* t = track(run);
    if (!t) return;
    const TGraphModel& model = m_menu.Model();
    const TGlobalVariables& globals = model.Globals();
    // The overlay reads slot 4. It can be drawn without a loaded run, so its count comes from the
    // file data, while the other runs take theirs from the model.
    const int slot = run == OverlayRun ? 4 : run;
    int count = globals.FileData.GetSampleCount(slot);
    double offsetX = 0.0, offsetY = 0.0;
    const TRunData* data = model.Run(run == OverlayRun ? 4 : run);
    if (run != OverlayRun) {
        if (!data) {
            RemoveRunTrack(run);
            return;
        }
        count = data->SampleCount;
    }
    if (data) {
        offsetX = data->TrackOffsetX;
        offsetY = data->TrackOffsetY;
    }
    t->Points = TTrackPositions(globals, slot, count, offsetX, offsetY, data);
    if (!t->Curve) {
        t->Curve = new QCPCurve(m_plot->xAxis, m_plot->yAxis);
        t->Cursor = m_plot->addGraph();
        t->Cursor->setLayer(CircuitCursorLayer);
        // The cursor is a graph of a single point, so only its symbol is drawn.
        t->Cursor->setLineStyle(QCPGraph::lsNone);
    }
    const QColor colour = run == OverlayRun ? QColor(Qt::black) : QColor::fromRgba(RunDrawColour(model, run));
    t->Curve->setPen(QPen(colour, m_lineWidth));
    // Not drawn before the fit: a day's track made for the old view would be thrown away at once.
    applyCursorStyles();
    // The curve is made for the fitted view, by the replot that shows it.
    t->Curve->data()->clear();
    // An unset size matches no laid-out plot, so redrawTracksForView remakes this curve even if
    // the fit leaves the view as it was.
    t->DrawnSize = QSize();
    // The overlay is shown even while the main traces are hidden.
    t->Curve->setVisible(run == OverlayRun || model.MainTraceShown);
    FitAllTracks();
}

void TGraphCircuit::drawTrack(RunTrack& t)
{
    if (!t.Curve) return;
    // In sample order: a track is a curve, not a function of x. A day's run has millions of samples that
    // fall on a few hundred thousand pixels at most; the curve gets one sample per pixel stretch, kept by its
    // sample number, and is made again when the view changes.
    // They are gathered in huge pages first and handed to the curve in an array of their number: the curve's
    // own array grown point by point would fault in its fresh memory several times over, page by page.
    LargeArrays::Array<QCPCurveData> drawn;
    // DrawnView and DrawnSize must already hold the view to draw for; redrawTracksForView sets
    // them just before.
    ForEachSampleToDraw(t.Points, t.DrawnView, t.DrawnSize.width(), t.DrawnSize.height(),
                        [&drawn](size_t i, const QPointF& p) { drawn.emplace_back(double(i), p.x(), p.y()); });
    // The last argument says the points are already sorted by sample number, which spares the
    // container a sort.
    t.Curve->data()->set(QVector<QCPCurveData>(drawn.begin(), drawn.end()), true);
}

// Runs inside a replot, after the layout and before the drawing, so it only fills data and must
// not replot itself.
void TGraphCircuit::redrawTracksForView()
{
    const TMapView view = View();
    const QSize size = m_plot->axisRect()->size();
    // Runs are plotted one by one: only the new one and those drawn for another view are made again.
    for (RunTrack& t : m_tracks) {
        // The ranges are compared exactly: DrawnView is a copy of what View gave, so an unchanged
        // view matches to the last bit.
        if (!t.Curve || (size == t.DrawnSize && view.X.Lower == t.DrawnView.X.Lower &&
                         view.X.Upper == t.DrawnView.X.Upper && view.Y.Lower == t.DrawnView.Y.Lower &&
                         view.Y.Upper == t.DrawnView.Y.Upper))
            continue;
        t.DrawnView = view;
        t.DrawnSize = size;
        drawTrack(t);
    }
}

void TGraphCircuit::RemoveRunTrack(int run)
{
    RunTrack* t = track(run);
    if (!t) return;
    // The plot deletes the curve and cursor it owns. The track is then reset to drop the stale
    // pointers, and the next PlotRunTrack makes new ones.
    if (t->Curve) m_plot->removePlottable(t->Curve);
    if (t->Cursor) m_plot->removeGraph(t->Cursor);
    *t = RunTrack();
    m_plot->replot();
}

// Fits the view to tracks 1 to RunCount, with or without points.
void TGraphCircuit::FitAllTracks()
{
    std::vector<const TTrackPositions*> tracks;
    for (int r = 1; r <= RunCount; ++r)
        tracks.push_back(&m_tracks[size_t(r)].Points);
    SetView(FitTrackPositions(tracks));
}

void TGraphCircuit::UndoZoom()
{
    for (int r = 1; r <= RunCount; ++r)
        if (m_menu.Model().RunExists(r)) PlotRunTrack(r);
    // PlotRunTrack already fits after each run; this call covers the case where no run is loaded.
    FitAllTracks();
}

// Moves a run's cursor to a sample without repainting, so that several can be set and then shown
// by one RedrawCursors. A sample outside the track leaves the cursor where it was.
void TGraphCircuit::SetPositionCursor(int run, int sample)
{
    RunTrack* t = track(run);
    if (!t || !t->Cursor || sample < 0 || sample >= int(t->Points.size())) return;
    const TMapView view = View();
    // A position outside the view is held at its edge: with x from 0 to 100, a point at 130 is
    // drawn at 100. For run 1 the map cursor takes this clamped point as well.
    const QPointF p(ClampToRange(t->Points[size_t(sample)].x(), view.X),
                    ClampToRange(t->Points[size_t(sample)].y(), view.Y));
    t->Cursor->setData(QVector<double>{p.x()}, QVector<double>{p.y()}, true);
    if (run == 1) m_mapCursor = p;
}

// Empty for a run without a cursor and for one whose cursor has not been placed yet.
std::optional<QPointF> TGraphCircuit::PositionCursor(int run) const
{
    if (run < 1 || run > OverlayRun) return std::nullopt;
    const QCPGraph* cursor = m_tracks[size_t(run)].Cursor;
    if (!cursor || cursor->dataCount() == 0) return std::nullopt;
    const auto point = cursor->data()->constBegin();
    return QPointF(point->key, point->value);
}

void TGraphCircuit::RedrawCursors()
{
    m_plot->layer(CircuitCursorLayer)->replot();
}

// Hides or shows only the curves of runs 1 to RunCount; the position cursors stay.
void TGraphCircuit::SetTracksVisible(bool visible)
{
    for (int r = 1; r <= RunCount; ++r) {
        if (m_tracks[size_t(r)].Curve) m_tracks[size_t(r)].Curve->setVisible(visible);
    }
    m_plot->replot();
}

void TGraphCircuit::stepCursor(bool left, bool coarse)
{
    const TTrackPositions& points = m_tracks[1].Points;
    if (points.empty()) return;
    // The map cursor's own sample, or the end of the run when it lies on no track point.
    int i = 0;
    while (size_t(i) < points.size() && points[size_t(i)] != m_mapCursor)
        ++i;
    const int step = coarse ? 100 : 10;
    // When nothing matched, i equals the number of points, one past the last. With 1000 points a
    // coarse step left then gives 900, and one right is held at 999.
    i = std::clamp(i + (left ? -step : step), 0, int(points.size()) - 1);
    m_mapCursor = points[size_t(i)];
    SetPositionCursor(1, i);
    RedrawCursors();
}

void TGraphCircuit::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_F4 && (ctrl || (event->modifiers() & Qt::AltModifier))) {
        m_menu.Close();
        return;
    }
    const TTrackPositions& run1 = m_tracks[1].Points;
    // Closing works without a run; every key after this point needs run 1's track.
    if (!m_menu.Model().RunExists(1) || run1.empty()) return;
    // Alignment takes all remaining keys, so neither the cursor nor the view moves meanwhile.
    if (Aligning()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_menu.AlignCircuitTracks();
        else
            MoveAlignedTrack(event->key(), shift);
        return;
    }
    TMapView view = View();
    switch (event->key()) {
    case Qt::Key_Home:
        SetPositionCursor(1, 0);
        RedrawCursors();
        return;
    case Qt::Key_End:
        SetPositionCursor(1, int(run1.size()) - 1);
        RedrawCursors();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool left = event->key() == Qt::Key_Left;
        // Plain arrows walk along the track; with Ctrl they scroll the view.
        if (!ctrl) {
            stepCursor(left, shift);
            return;
        }
        // A hundredth of the visible width, or a tenth with Shift: in a view 200 wide that is 2 or
        // 20.
        const double d = view.X.Span() * (shift ? 0.1 : 0.01) * (left ? -1 : 1);
        view.X = {view.X.Lower + d, view.X.Upper + d};
        // The map cursor is kept inside the moved view, as zooming in takes it as its point.
        m_mapCursor.setX(ClampToRange(m_mapCursor.x(), view.X));
        SetView(view);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool up = event->key() == Qt::Key_Up;
        if (ctrl) {
            const double d = view.Y.Span() * (shift ? 0.1 : 0.01) * (up ? 1 : -1);
            view.Y = {view.Y.Lower + d, view.Y.Upper + d};
            m_mapCursor.setY(ClampToRange(m_mapCursor.y(), view.Y));
            SetView(view);
        } else {
            SetView(up ? ZoomMapIn(view, m_mapCursor, shift) : ZoomMapOut(view, shift));
        }
        return;
    }
    case Qt::Key_F:
        UndoZoom();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

void TGraphCircuit::wheelEvent(QWheelEvent* event)
{
    // The plot reports its wheel turns itself; what reaches the window around it is dropped.
    event->accept();
}

void TGraphCircuit::plotWheel(QWheelEvent* event)
{
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    if (event->angleDelta().y() > 0)
        SetView(ZoomMapIn(View(), m_mapCursor, coarse));
    else if (event->angleDelta().y() < 0)
        SetView(ZoomMapOut(View(), coarse));
    event->accept();
}

// Gate and sector markers never show together: this and DrawSectorMarkers each clear both kinds
// before adding their own.
void TGraphCircuit::DrawGateMarkers()
{
    clearSectorMarkers();
    for (QCPGraph* markers : m_gateMarkers)
        markers->data()->clear();
    const TGlobalVariables& globals = m_menu.Model().Globals();
    const TSplitInfo& info = globals.SplitInfo;
    // Map positions are relative to the origin, so without one the old markers are cleared and
    // none are drawn.
    if (info.OriginSet) {
        auto mark = [&](QCPGraph* markers, const TSplitRecord& gate) {
            // A zero longitude or latitude stands for a gate that has not been set.
            if (gate.Longitude1 == 0.0 || gate.Latitude1 == 0.0) return;
            const QPointF p = PositionToMap(globals, gate.Longitude1, gate.Latitude1);
            markers->addData(p.x(), p.y());
        };
        mark(m_gateMarkers[0], info.StartFinish);
        mark(m_gateMarkers[1], info.Finish);
        for (int n = 1; n <= SplitCount(info); ++n)
            mark(m_gateMarkers[2], info.Splits[size_t(n)]);
    }
    m_plot->replot();
}

void TGraphCircuit::clearSectorMarkers()
{
    for (QCPGraph* marker : m_sectorMarkers)
        m_plot->removeGraph(marker);
    // Removing a graph deletes it, so the list must not keep its pointer.
    m_sectorMarkers.clear();
}

void TGraphCircuit::DrawSectorMarkers()
{
    clearSectorMarkers();
    for (QCPGraph* markers : m_gateMarkers)
        markers->data()->clear();
    const TGlobalVariables& globals = m_menu.Model().Globals();
    if (globals.SplitInfo.OriginSet) {
        for (int n = 1; n <= SectorCount; ++n) {
            const TSectorRecord* sector = SectorTable.Sector(n);
            for (const auto& [line, colour] : {std::pair{sector->StartLine, sector->StartColour},
                                               std::pair{sector->EndLine, sector->EndColour}}) {
                if (line[0] == 0.0 || line[1] == 0.0) continue;
                const QPointF p = PositionToMap(globals, line[0], line[1]);
                // Each line gets a graph of its own, because a graph has one symbol style and the
                // sector lines differ in colour.
                QCPGraph* marker = m_plot->addGraph();
                marker->setLineStyle(QCPGraph::lsNone);
                // Zero means no colour chosen and gives red. Otherwise the alpha byte is filled
                // in: 0x0000FF becomes 0xFF0000FF, opaque blue, where an alpha of 0 would be
                // invisible.
                const QColor c = colour ? QColor::fromRgba(colour | 0xFF000000) : QColor(Qt::red);
                marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, c, c, 9));
                marker->addData(p.x(), p.y());
                m_sectorMarkers.push_back(marker);
            }
        }
    }
    m_plot->replot();
}

int TGraphCircuit::GateMarkerCount() const
{
    // A sector marker is a graph with one point, while a gate graph may hold several, so those are
    // counted by points.
    int n = int(m_sectorMarkers.size());
    for (const QCPGraph* markers : m_gateMarkers)
        n += markers->dataCount();
    return n;
}

void TGraphCircuit::SetBackground(const QPixmap& picture, const QString& file)
{
    // The picture is stretched over the axis rectangle, so it stays put while the tracks zoom and
    // scroll over it.
    m_plot->axisRect()->setBackground(picture, true, Qt::IgnoreAspectRatio);
    m_backgroundFile = picture.isNull() ? QString() : file;
    m_plot->replot();
}

void TGraphCircuit::SetLineWidth(int width)
{
    // Kept for tracks plotted later as well; existing pens change only in width and keep their
    // colour.
    m_lineWidth = std::max(1, width);
    for (RunTrack& t : m_tracks) {
        if (!t.Curve) continue;
        QPen pen = t.Curve->pen();
        pen.setWidth(m_lineWidth);
        t.Curve->setPen(pen);
    }
    m_plot->replot();
}

void TGraphCircuit::ApplyCursorStyles()
{
    applyCursorStyles();
    m_plot->replot();
}

// Sets the symbols without replotting, so PlotRunTrack can call it before its fit;
// ApplyCursorStyles is the form that also draws.
void TGraphCircuit::applyCursorStyles()
{
    // The model's style number indexes this table, so its order matters and the clamp below must
    // follow its length.
    static const QCPScatterStyle::ScatterShape shapes[] = {
        QCPScatterStyle::ssSquare,   QCPScatterStyle::ssCircle,
        QCPScatterStyle::ssTriangle, QCPScatterStyle::ssTriangleInverted,
        QCPScatterStyle::ssPlus,     QCPScatterStyle::ssCross,
        QCPScatterStyle::ssStar,     QCPScatterStyle::ssDiamond,
        QCPScatterStyle::ssDot,      QCPScatterStyle::ssNone};
    const TGraphModel& model = m_menu.Model();
    for (int r = 1; r <= RunCount; ++r) {
        QCPGraph* cursor = m_tracks[size_t(r)].Cursor;
        if (!cursor) continue;
        const QRgb stored = model.CursorColour[size_t(r)];
        // A stored colour of 0 means the cursor takes its run's own drawing colour.
        const QColor colour =
            stored ? QColor::fromRgba(stored | 0xFF000000) : QColor::fromRgba(RunDrawColour(model, r));
        const int style = std::clamp(model.CursorStyle[size_t(r)], 0, 9);
        cursor->setScatterStyle(QCPScatterStyle(shapes[style], colour, 10));
    }
}

// Switching on leaves the start open until SetStraightLineStart; switching off removes the start,
// its marker and the distance in the title.
void TGraphCircuit::SetStraightLineMode(bool on)
{
    m_lineMode = on;
    if (!on) {
        m_lineStart.reset();
        m_lineStartMarker->data()->clear();
        setWindowTitle(Translations::tr("IDS_CIRCUITCAPTION"));
        m_plot->replot();
    }
}

void TGraphCircuit::SetStraightLineStart()
{
    if (!m_lineMode) return;
    m_lineStart = m_mapCursor;
    m_lineStartMarker->data()->clear();
    m_lineStartMarker->addData(m_mapCursor.x(), m_mapCursor.y());
    UpdateStraightLineCaption();
    m_plot->replot();
}

void TGraphCircuit::UpdateStraightLineCaption()
{
    if (!m_lineMode || !m_lineStart) return;
    // The straight distance in map units: from (1, 2) to (4, 6) it is 5.
    const double d = std::hypot(m_lineStart->x() - m_mapCursor.x(), m_lineStart->y() - m_mapCursor.y());
    setWindowTitle(Translations::tr("IDS_CIRCUITCAPTION") + QStringLiteral(" - ") +
                   RegionalSettings::ShownNumber(d, 3) + QLatin1Char(' ') + DistanceUnitName());
}

void TGraphCircuit::BeginAlign(int run)
{
    // Run 1 cannot be moved. It and any unknown number give 0, which means no alignment.
    m_alignedRun = (run >= 2 && run <= OverlayRun) ? run : 0;
}

void TGraphCircuit::EndAlign()
{
    m_alignedRun = 0;
}

// Moves the track by a hundredth of the view, or a tenth when coarse: 5 or 50 in a view 500 wide.
// Points, drawn curve and stored offsets all move by the same amount, or the track would jump when
// next plotted.
void TGraphCircuit::MoveAlignedTrack(int key, bool coarse)
{
    RunTrack* t = track(m_alignedRun);
    if (!t || !t->Curve) return;
    const TMapView view = View();
    const double divisor = coarse ? 10.0 : 100.0;
    double dx = 0.0, dy = 0.0;
    switch (key) {
    case Qt::Key_Left:
        dx = -view.X.Span() / divisor;
        break;
    case Qt::Key_Right:
        dx = view.X.Span() / divisor;
        break;
    case Qt::Key_Up:
        dy = view.Y.Span() / divisor;
        break;
    case Qt::Key_Down:
        dy = -view.Y.Span() / divisor;
        break;
    default:
        return;
    }
    t->Points.Shift(QPointF(dx, dy));
    // The drawn points are shifted in place, since an unchanged view gives redrawTracksForView no
    // cause to remake them. Their sample numbers stay, so the order holds.
    for (auto it = t->Curve->data()->begin(); it != t->Curve->data()->end(); ++it) {
        it->key += dx;
        it->value += dy;
    }
    // The offsets go with the run, so the run keeps its place when it is saved or drawn again.
    if (TRunData* data = m_menu.Model().Run(m_alignedRun == OverlayRun ? 4 : m_alignedRun)) {
        data->TrackOffsetX += dx;
        data->TrackOffsetY += dy;
    }
    m_plot->replot();
}

bool TGraphCircuit::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) m_menu.WindowActivated(this);
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    // Reported only after the base class has handled the event.
    m_menu.WindowPlaced(*this, type);
    return handled;
}

void TGraphCircuit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The map keeps a square window so that a metre is as long across as up; not while the graph opens, nor
    // while it follows the strip's bottom edge with the graph's other windows (squared, it would leave a gap
    // beside them and cut its title).
    if (m_menu.Opening() || width() == height() || FollowingMainWindowBottom(*this)) return;
    // The shorter side wins, so 400 by 300 becomes 300 by 300. This resize brings another resize
    // event, which the test for equal sides above ends.
    const int side = std::min(width(), height());
    resize(side, side);
}
