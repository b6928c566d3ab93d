/*
 * Draws the driven track as a live map and lets the user set gates on it. Samples enter through
 * AddTrackPoint, which stores a map point, picks new axis ranges by fitting or by the zoom bar and
 * queues a redraw. The chart's curve is rebuilt from the stored points only when the dirty flag is
 * set, so whatever draws or exports calls syncTrack first. The axis ranges are kept in m_axes and
 * go to the chart in replot and Repaint. Gate commands, from keys or from callers, change the
 * shared split information and end in one common step that reports or redraws.
 */
#include "uCircuitTrack.h"

#include "core/uFileDialogFolder.h"
#include "core/uSnapToMonitor.h"
#include "core/uUnitConversion.h"
#include "core/uWindowPositions.h"
#include "graph/uCustomGraph_Model.h"
#include "graph/uPlotExport.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Printing.h"
#include "platform/Translations.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <cmath>

namespace
{
constexpr int ZoomPanelHeight = 54;
constexpr int PopupDragSlack = 4; // pixels a right button may move and still open the menu
const QColor PositionColour(0x00, 0x80, 0x00);
const QColor ArrowColour(0xFF, 0x00, 0x00);

// The gate markers: one diamond per gate in the gate's own colour, which a plain graph cannot do.
class TGateGraph : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;
    // Filled by DrawGates. The drawing reads this list and not the graph's own data, which has no
    // place for a colour per point.
    std::vector<TGateMarker> Markers;

protected:
    // Replaces the graph's own painting altogether, so line and scatter styles set on this graph
    // have no effect.
    void draw(QCPPainter* painter) override
    {
        if (!keyAxis() || !valueAxis())
            return;
        for (const TGateMarker& marker : Markers) {
            const QColor colour{QRgb(marker.Colour)};
            QCPScatterStyle style(QCPScatterStyle::ssDiamond, colour, colour, 10);
            style.applyTo(painter, QPen(colour));
            style.drawShape(painter, coordsToPixels(marker.Point.x(), marker.Point.y()));
        }
    }
};

// For example, a span from 5 to 5 is shown as 4 to 6, while 5 to 7 is passed on as it is.
void setSpan(QCPAxis* axis, const TAxisSpan& span)
{
    // A range of nothing cannot be drawn: it is shown one unit wide around its place.
    if (span.Upper - span.Lower > 1e-9)
        axis->setRange(span.Lower, span.Upper);
    else
        axis->setRange(span.Lower - 1, span.Upper + 1);
}
} // namespace

TTrackPointLimit& TCircuitTrack::PointLimit()
{
    // Created at the first call and shared by every track window, so what it has learned outlives
    // a single window.
    static TTrackPointLimit limit;
    return limit;
}

// The build steps come before retranslate, which writes into the menus, actions and axes they
// create. The creation flag is cleared last, because resizeEvent leaves the size alone while it is
// set.
TCircuitTrack::TCircuitTrack(TGlobalVariables& globals, TCircuitTrackHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint),
      m_globals(globals), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("CircuitTrack"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildChart();
    buildZoomPanel();
    buildPopup();
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_zoomPanel);
    retranslate();
    placeAtCreation();
    m_creating = false;
}

TCircuitTrack::~TCircuitTrack() = default;

void TCircuitTrack::buildChart()
{
    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("TrackChart"));
    m_plot->setBackground(Qt::white);
    m_plot->legend->setVisible(false);
    // Dragging is off to begin with; SetManualScale and SetAutoCentre switch it on and off.
    m_plot->setInteractions({});
    m_plot->setFocusPolicy(Qt::StrongFocus);
    // The chart has the keyboard focus of its own, so its key presses and mouse clicks must be
    // caught here to reach this window.
    m_plot->installEventFilter(this);
    // Curves and not graphs, because a graph sorts its points by x and a track turns back on
    // itself. The overlay is created before the track and therefore lies beneath it.
    m_overlay = new QCPCurve(m_plot->xAxis, m_plot->yAxis);
    m_overlay->setPen(QPen(Qt::black, 1));
    m_track = new QCPCurve(m_plot->xAxis, m_plot->yAxis);
    m_track->setPen(QPen(Qt::black, 1));
    m_position = new QCPGraph(m_plot->xAxis, m_plot->yAxis);
    m_position->setLineStyle(QCPGraph::lsNone);
    m_position->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, PositionColour, PositionColour, 8));
    m_gates = new TGateGraph(m_plot->xAxis, m_plot->yAxis);
    m_gates->setLineStyle(QCPGraph::lsNone);
    m_arrow = new QCPItemLine(m_plot);
    m_arrow->setPen(QPen(ArrowColour, 1));
    m_arrow->setHead(QCPLineEnding(QCPLineEnding::esDisc, 4));
    m_arrow->setTail(QCPLineEnding(QCPLineEnding::esDisc, 4));
    // The end is an offset in pixels from the start, which stays in map coordinates. The arrow so
    // keeps its length on the screen whatever the zoom.
    m_arrow->end->setParentAnchor(m_arrow->start);
    m_arrow->end->setType(QCPItemPosition::ptAbsolute);
    m_arrow->setVisible(false);
    setSpan(m_plot->xAxis, m_axes.East);
    setSpan(m_plot->yAxis, m_axes.North);
}

void TCircuitTrack::buildZoomPanel()
{
    m_zoomPanel = new QWidget(this);
    m_zoomPanel->setObjectName(QStringLiteral("ZoomPanel"));
    m_zoomPanel->setFixedHeight(ZoomPanelHeight);
    m_zoomBar = new QSlider(Qt::Horizontal, m_zoomPanel);
    m_zoomBar->setObjectName(QStringLiteral("ZoomBar"));
    m_zoomBar->setRange(0, ZoomPositions - 1);
    m_zoomBar->setPageStep(1);
    m_zoomBar->setTickPosition(QSlider::TicksBelow);
    // Keys pressed on the slider go through HandleKey first, so the gate keys work there too.
    m_zoomBar->installEventFilter(this);
    m_zoomIn = new QPushButton(QStringLiteral("+"), m_zoomPanel);
    m_zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    m_zoomOut = new QPushButton(QStringLiteral("-"), m_zoomPanel);
    m_zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    for (QPushButton* button : {m_zoomIn, m_zoomOut}) {
        button->setFocusPolicy(Qt::NoFocus); // Space sets a gate, never clicks a button
        button->setFixedWidth(40);
    }
    auto* column = new QVBoxLayout(m_zoomPanel);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addWidget(m_zoomBar);
    auto* row = new QHBoxLayout;
    row->addWidget(m_zoomIn);
    row->addStretch(1);
    row->addWidget(m_zoomOut);
    column->addLayout(row);
    connect(m_zoomIn, &QPushButton::clicked, this, &TCircuitTrack::ZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &TCircuitTrack::ZoomOut);
    // Dragging the bar, the two buttons and SetZoomPosition all arrive here, as each of them only
    // changes the slider's value.
    connect(m_zoomBar, &QSlider::valueChanged, this, [this] { applyZoom(true); });
    // Shown by SetManualScale. AddTrackPoint and HandleKey take the panel's visibility as the sign
    // that the manual scale is in use.
    m_zoomPanel->hide();
}

void TCircuitTrack::buildPopup()
{
    m_popup = new QMenu(this);
    // The texts stay empty here; retranslate fills them in.
    m_backgroundMenu = m_popup->addMenu(QString());
    m_loadBackground = m_backgroundMenu->addAction(QString(), this, &TCircuitTrack::loadBackground);
    m_clearBackground = m_backgroundMenu->addAction(QString(), this, &TCircuitTrack::clearBackground);
    m_clear = m_popup->addAction(QString(), this, &TCircuitTrack::Clear);
    // Has no handler: AddTrackPoint reads the check mark for each sample.
    m_onlyWhenMoving = m_popup->addAction(QString());
    m_onlyWhenMoving->setCheckable(true);
}

// Also needed after a change of units, because the axis labels carry the unit's name.
void TCircuitTrack::retranslate()
{
    setWindowTitle(Translations::tr("IDS_CIRCUITTRACK"));
    m_backgroundMenu->setTitle(Translations::tr("IDS_BACKGROUNDIMAGE"));
    m_loadBackground->setText(Translations::tr("IDS_LOAD"));
    m_clearBackground->setText(Translations::tr("IDS_CLEAR"));
    m_clear->setText(Translations::tr("IDS_CLEAR"));
    m_onlyWhenMoving->setText(Translations::tr("IDS_LW_ONLYMOVING"));
    const QString unit = DistanceUnitName(distanceUnit(), m_globals.Options.Language);
    m_plot->xAxis->setLabel(unit);
    m_plot->yAxis->setLabel(unit);
}

// Puts a square window at the left edge below the main window. With a work area of 1920 x 1040 and
// a main window ending at row 299, top is 300 and the side is the least of 740, 1440 and 780, so
// 740. Frame margins of 8, 8 and 8 with 31 on top leave 724 x 701 inside; the square becomes 701
// and the frame 717 x 740.
void TCircuitTrack::placeAtCreation()
{
    const QScreen* screen = m_hooks.MainWindow ? m_hooks.MainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const int top = m_hooks.MainWindow ? m_hooks.MainWindow->frameGeometry().bottom() + 1 : work.top();
    // At least 1, as a main window reaching down to the bottom of the screen leaves no room below
    // it.
    int side = std::max(1, work.bottom() + 1 - top);
    side = std::min({side, work.width() * 3 / 4, work.height() * 3 / 4});
    // The inside is the square, as the window keeps it: resized again while the window manager frames it, the
    // window would be placed by its inside.
    const QMargins margins = m_hooks.MainWindow ? WindowFrameMargins(*m_hooks.MainWindow) : QMargins();
    const QSize inside = QSize(side, side).shrunkBy(margins);
    const int square = std::max(1, std::min(inside.width(), inside.height()));
    QRect frame(QPoint(work.left(), top), QSize(square, square).grownBy(margins));
    // The frame can still be taller than the room left, since the inside is never less than one
    // pixel; then it moves up over the main window.
    if (frame.bottom() > work.bottom())
        frame.moveBottom(work.bottom());
    PlaceWindowFrame(*this, frame, m_hooks.MainWindow);
}

quint8 TCircuitTrack::distanceUnit() const
{
    return m_globals.UnitsOfMeasurement.DistanceUnit;
}

int TCircuitTrack::splitCount() const
{
    return m_globals.Constants.NumberOfSplits;
}

// Takes one sample through the checks, the store and the redraw. A sample that fails a check
// returns early and reaches neither the store nor the point limit.
void TCircuitTrack::AddTrackPoint(const TTrackSample& sample, double& previousTickTime)
{
    // The gap is remembered until the next point is stored, also across samples that the checks
    // below turn away.
    if (sample.Satellites < 3) {
        m_gap = true;
        return;
    }
    if (!m_globals.SplitInfo.OriginSet)
        return;
    if (m_onlyWhenMoving->isChecked() && sample.SpeedKnots < m_globals.Constants.MovingThreshold)
        return;
    // The point is stored in the distance unit of this moment, which is why a change of units has
    // to empty the track.
    const QPointF point = TrackMapPoint(m_globals.SplitInfo, sample.Latitude, sample.Longitude, distanceUnit());

    TTrackPointLimit& limit = PointLimit();
    limit.Backlog(sample.BytesWaiting, sample.SampleBytes);
    // Trimmed before adding, and ten at a time so that it is not needed for every sample. With a
    // limit of 500 the track may reach 501 points; the next sample drops ten and adds one, leaving
    // 492.
    if (m_points.Size() > std::size_t(limit.Limit()))
        m_points.DropOldest(10);

    m_points.Add(point, m_gap);
    // The first point after a gap is stored but not marked as the position, so the marker and the
    // arrow return with the second good sample.
    m_shownPosition = m_gap ? std::nullopt : std::optional<QPointF>(point);
    m_gap = false;
    m_heading = sample.Heading;
    m_trackDirty = true;
    // While repainting is held back the points still gather, and the dirty flag makes the next
    // redraw show them all.
    if (m_repaintAllowed) {
        // Neither branch draws by itself: applyZoom replots only for a change of the bar, so the
        // replot below serves both.
        if (m_zoomPanel->isVisible())
            applyZoom(false);
        else
            fitAxes();
        replot();
    }

    TTrackPointLimit::TBoundInput bound;
    bound.FileSource = !m_globals.RealTimeMode;
    bound.LoggerSampleRate = m_globals.ZAVOType.LogRate;
    bound.TickTime = sample.TickTime;
    bound.UpdateRate = sample.UpdateRate;
    bound.ReplaySpeed = sample.ReplaySpeed;
    limit.Bound(bound, previousTickTime);
}

// Copies the stored points into the chart's curve and position marker. It returns at once when
// nothing has changed, so callers may use it freely before drawing.
void TCircuitTrack::syncTrack()
{
    if (!m_trackDirty)
        return;
    QVector<double> keys, values, order;
    keys.reserve(int(m_points.Size()));
    values.reserve(int(m_points.Size()));
    order.reserve(int(m_points.Size()));
    for (std::size_t i = 0; i < m_points.Size(); ++i) {
        order.push_back(double(i));
        keys.push_back(m_points.At(i).x());
        values.push_back(m_points.At(i).y());
    }
    // The running index is the curve's parameter and keeps the points in driving order. It already
    // ascends, hence the true, which spares the chart a sort.
    m_track->setData(order, keys, values, true);
    // The position graph holds one point at most, and none after a gap or a clear.
    m_position->data()->clear();
    if (m_shownPosition)
        m_position->addData(m_shownPosition->x(), m_shownPosition->y());
    m_trackDirty = false;
}

void TCircuitTrack::fitAxes()
{
    // When the points give no fit, the axes stay as they were.
    if (const std::optional<TMapAxes> fit = m_points.Fit())
        m_axes = *fit;
    drawHeading();
}

// Works out the axes from the zoom bar's position. A change of the bar redraws at once; for a new
// sample the caller does that.
void TCircuitTrack::applyZoom(bool barChanged)
{
    // A file whose replay has not started yet is centred as if auto-centre were on. Without the
    // ReplayStarted hook the replay counts as not started.
    const bool fileBeforeReplay =
        !m_globals.RealTimeMode && !(m_hooks.ReplayStarted && m_hooks.ReplayStarted());
    m_axes = ZoomAxes(m_axes, m_shownPosition, ZoomHalfRange(ZoomPosition()), m_autoCentre || fileBeforeReplay,
                      barChanged);
    drawHeading();
    if (barChanged)
        replot();
}

// Places the heading arrow but does not redraw; the callers do.
void TCircuitTrack::drawHeading()
{
    const bool show = m_showDirection && m_shownPosition.has_value();
    m_arrow->setVisible(show);
    if (!show)
        return;
    // A twentieth of the chart's height, in whole pixels: 410 pixels give 20.
    const double length = m_plot->height() / 20;
    const double radians = qDegreesToRadians(m_heading);
    m_arrow->start->setCoords(*m_shownPosition);
    // Headings run clockwise from the top and pixel rows grow downwards, hence the minus. With a
    // length of 20, heading 0 gives (0, -20), straight up, and heading 90 gives (20, 0), to the
    // right.
    m_arrow->end->setCoords(length * std::sin(radians), -length * std::cos(radians));
}

void TCircuitTrack::replot()
{
    syncTrack();
    setSpan(m_plot->xAxis, m_axes.East);
    setSpan(m_plot->yAxis, m_axes.North);
    // Queued, so that several requests before the event loop runs again become one drawing.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Does the same as replot but draws before it returns.
void TCircuitTrack::Repaint()
{
    syncTrack();
    setSpan(m_plot->xAxis, m_axes.East);
    setSpan(m_plot->yAxis, m_axes.North);
    m_plot->replot();
}

// Allowing it again draws nothing by itself; the held-back points appear with the next stored
// sample or redraw.
void TCircuitTrack::SetRepaintAllowed(bool allowed)
{
    m_repaintAllowed = allowed;
}

// Drops the points and the position and marks the curve for rebuilding. Axes, gates and overlay
// stay, and the caller has to redraw.
void TCircuitTrack::emptyTrack()
{
    m_points.Clear();
    m_shownPosition.reset();
    m_trackDirty = true;
    m_arrow->setVisible(false);
}

// Also lifts a hold on repainting, so that the samples that follow are seen again.
void TCircuitTrack::Clear()
{
    emptyTrack();
    m_repaintAllowed = true;
    Repaint();
}

void TCircuitTrack::NoComms()
{
    emptyTrack();
    // Unlike Clear, this goes back to the default axes too, as no track is left for them to fit.
    m_axes = TMapAxes();
    replot();
}

// The stored points are in the old unit and would be wrong against the new one, so they are
// dropped before the labels change.
void TCircuitTrack::UnitsChanged()
{
    emptyTrack();
    retranslate();
    replot();
}

// Takes the markers afresh from the split information, so it must run after each change of the
// gates.
void TCircuitTrack::DrawGates()
{
    // The cast holds because buildChart creates m_gates as a TGateGraph.
    auto* gates = static_cast<TGateGraph*>(m_gates);
    gates->Markers = GateMarkers(m_globals.SplitInfo, splitCount(), distanceUnit());
    m_gates->data()->clear();
    for (const TGateMarker& marker : gates->Markers)
        m_gates->addData(marker.Point.x(), marker.Point.y());
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

std::vector<TGateMarker> TCircuitTrack::GateMarkersShown() const
{
    return static_cast<const TGateGraph*>(m_gates)->Markers;
}

// The leading colons call the free function that does the work; without them the method would call
// itself. Without a history hook it gets an empty history.
TGateResult TCircuitTrack::SetStartFinishGate(bool Finish)
{
    const TPositionHistory none;
    const TGateResult result = ::SetStartFinishGate(m_globals.SplitInfo, m_hooks.History ? *m_hooks.History : none,
                                                    Finish);
    gateCommandDone(result);
    return result;
}

TGateResult TCircuitTrack::SetSplitGate()
{
    const TPositionHistory none;
    const TGateResult result =
        ::SetSplitGate(m_globals.SplitInfo, m_hooks.History ? *m_hooks.History : none, splitCount());
    gateCommandDone(result);
    return result;
}

TGateResult TCircuitTrack::ClearSplitGates()
{
    const TGateResult result = ::ClearSplitGates(m_globals.SplitInfo, splitCount());
    gateCommandDone(result);
    return result;
}

// The common end of the gate commands. A missing origin is passed over in silence, and too few
// positions or standing still bring a message and leave the markers as they are.
void TCircuitTrack::gateCommandDone(TGateResult result)
{
    if (result == TGateResult::NoOrigin)
        return;
    if (result == TGateResult::TooFewPoints || result == TGateResult::NotMoving) {
        dialogs().message(this, MessageKind::Information, Translations::tr("IDS_CIRCUITTRACK"),
                          Translations::tr(result == TGateResult::TooFewPoints ? "IDS_GATEFEWPOSITIONS"
                                                                                : "IDS_GATENOTMOVING"),
                          QMessageBox::Ok);
        return;
    }
    DrawGates();
    // Only a gate that was set is reported through the hook; clearing gates just redraws them.
    if (result == TGateResult::Set && m_hooks.GatesChanged)
        m_hooks.GatesChanged();
}

// Returns true when the key was used up and must go no further. It serves both the event filter
// and keyPressEvent.
bool TCircuitTrack::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is taken out so that it cannot spoil the comparisons below; plus and minus
    // look at the full modifiers.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // Comes before the origin check, so lap timing can be closed at any time. The key counts as
    // used even without the hook.
    if (key == Qt::Key_F4 && held == Qt::ControlModifier) {
        if (m_hooks.CloseLapTiming)
            m_hooks.CloseLapTiming();
        return true;
    }
    // Without an origin no gate can be placed. Combinations with Ctrl or Alt are left to others,
    // while Shift passes, as Shift+Space needs it.
    if (!m_globals.SplitInfo.OriginSet || (held & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    switch (key) {
    case Qt::Key_Space:
        // Space alone sets the start gate, Shift+Space the finish gate.
        SetStartFinishGate(held == Qt::ShiftModifier);
        return true;
    case Qt::Key_S:
        SetSplitGate();
        return true;
    case Qt::Key_C:
        ClearSplitGates();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Only the plus and minus of the keypad zoom, and only while the zoom panel is on show.
        if (!(modifiers & Qt::KeypadModifier) || !m_zoomPanel->isVisible())
            return false;
        key == Qt::Key_Plus ? ZoomIn() : ZoomOut();
        return true;
    default:
        return false;
    }
}

void TCircuitTrack::SetManualScale(bool checked)
{
    m_manualScale = checked;
    m_zoomPanel->setVisible(checked);
    {
        // Resetting the bar must not run applyZoom through its signal, least of all when the
        // manual scale is being switched off.
        const QSignalBlocker block(m_zoomBar);
        m_zoomBar->setValue(0);
    }
    if (checked) {
        // Called directly, since the signal is blocked and would not come anyway with the bar
        // already at 0.
        applyZoom(true);
    } else {
        // Leaving the manual scale also ends auto-centring, so the next manual scale starts
        // without it.
        m_autoCentre = false;
        fitAxes();
        replot();
    }
    // The map can be dragged only in manual scale without auto-centre, which would pull it back to
    // the position.
    m_plot->setInteractions(checked && !m_autoCentre ? QCP::iRangeDrag : QCP::Interactions());
}

// Leaves the view as it is; the new setting counts from the next applyZoom, which a sample or the
// zoom bar brings.
void TCircuitTrack::SetAutoCentre(bool checked)
{
    m_autoCentre = checked;
    m_plot->setInteractions(m_manualScale && !checked ? QCP::iRangeDrag : QCP::Interactions());
}

void TCircuitTrack::SetShowDirection(bool checked)
{
    m_showDirection = checked;
    drawHeading();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

int TCircuitTrack::ZoomPosition() const
{
    return m_zoomBar->value();
}

// The slider keeps the value within its range, and its signal applies the zoom. Setting the value
// it already has does nothing.
void TCircuitTrack::SetZoomPosition(int position)
{
    m_zoomBar->setValue(position);
}

// Zooming in goes down the bar, so position 0 is the end of it.
void TCircuitTrack::ZoomIn()
{
    if (m_zoomBar->value() > m_zoomBar->minimum())
        m_zoomBar->setValue(m_zoomBar->value() - 1);
}

void TCircuitTrack::ZoomOut()
{
    if (m_zoomBar->value() < m_zoomBar->maximum())
        m_zoomBar->setValue(m_zoomBar->value() + 1);
}

// Replaces the whole overlay; an empty list removes it. The points are drawn as they come, so they
// must be in the units of the axes.
void TCircuitTrack::SetOverlay(const std::vector<QPointF>& points)
{
    QVector<double> order, keys, values;
    for (std::size_t i = 0; i < points.size(); ++i) {
        order.push_back(double(i));
        keys.push_back(points[i].x());
        values.push_back(points[i].y());
    }
    m_overlay->setData(order, keys, values, true);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

int TCircuitTrack::OverlayLineWidth() const
{
    return m_overlay->pen().width();
}

void TCircuitTrack::SetOverlayLineWidth(int width)
{
    QPen pen = m_overlay->pen();
    // Negative widths become 0, which Qt draws as a line one pixel wide at any scale.
    pen.setWidth(std::max(0, width));
    m_overlay->setPen(pen);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

QColor TCircuitTrack::OverlayColour() const
{
    return m_overlay->pen().color();
}

void TCircuitTrack::SetOverlayColour(const QColor& colour)
{
    // Changes a copy of the current pen, so the width set before is kept.
    QPen pen = m_overlay->pen();
    pen.setColor(colour);
    m_overlay->setPen(pen);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TCircuitTrack::loadBackground()
{
    const QString path = dialogs().openFileName(
        this, Translations::tr("IDS_BACKGROUNDIMAGE"), FileDialogFolder(m_globals),
        Translations::tr("IDS_PICTUREFILES") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // The path is empty when the user cancels.
    if (!path.isEmpty())
        LoadBackground(path);
}

bool TCircuitTrack::LoadBackground(const QString& path)
{
    // Read first: a picture that cannot be read must not cost the user the one already there.
    const QImage image = QImageReader(path).read();
    if (image.isNull()) {
        dialogs().message(this, MessageKind::Error, Translations::tr("IDS_CIRCUITTRACK"),
                          Translations::tr("IDS_CANNOTREADPICTURE").arg(path), QMessageBox::Ok);
        return false;
    }
    // Stretched over the whole area between the axes without regard to the picture's proportions.
    // It is fixed to that area, so it does not move or zoom with the map.
    m_plot->axisRect()->setBackground(QPixmap::fromImage(image), true, Qt::IgnoreAspectRatio);
    m_plot->replot();
    return true;
}

void TCircuitTrack::clearBackground()
{
    // An empty pixmap takes the picture away, and HasBackground tells by the same test.
    m_plot->axisRect()->setBackground(QPixmap());
    m_plot->replot();
}

bool TCircuitTrack::HasBackground() const
{
    return !m_plot->axisRect()->background().isNull();
}

// Paints the map with the axis ranges the chart has at the moment. A target 2400 pixels wide and
// high gives a scale of 3 and a layout of 800 x 800.
void TCircuitTrack::RenderMap(QPainter& painter, const QRect& target)
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    syncTrack();
    // Laid out at about screen size and scaled onto the target, so that a printer's many dots per inch do
    // not shrink the texts and markers to specks.
    constexpr int LayoutWidth = 800;
    const double scale = double(target.width()) / LayoutWidth;
    const int layoutHeight = std::max(1, int(target.height() / scale));
    QPicture picture;
    {
        // The inner block ends this painter before the picture is played back, as the recording
        // has to be finished first.
        QCPPainter canvas(&picture);
        m_plot->toPainter(&canvas, LayoutWidth, layoutHeight);
    }
    // The caller's painter gets its own translation and scale back afterwards.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

// Returns false when the choice of printer is cancelled or the print cannot be started or ended.
bool TCircuitTrack::PrintMap(bool askUser)
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Printing::choose(printer, this, askUser))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    // The largest square, centred across the page: on 3000 x 2000 the side is 2000 and the left
    // edge lies at 500.
    const int side = std::min(page.width(), page.height());
    RenderMap(painter, QRect(page.left() + (page.width() - side) / 2, page.top(), side, side));
    return painter.end();
}

// Returns an empty text on success and the reason otherwise, without any dialog.
QString TCircuitTrack::ExportChartTo(const QString& fileName)
{
    syncTrack();
    QString error;
    return ExportPlot(*m_plot, fileName, error) ? QString() : error;
}

// False means cancelled or failed; only a failure shows a message.
bool TCircuitTrack::ExportChart()
{
    const QString path =
        dialogs().saveFileName(this, Translations::tr("IDS_EXPORTMAP"), FileDialogFolder(m_globals),
                               PlotExportFilters());
    if (path.isEmpty())
        return false;
    syncTrack();
    QString error;
    if (ExportPlot(*m_plot, path, error))
        return true;
    dialogs().message(this, MessageKind::Warning, Translations::tr("IDS_CIRCUITTRACK"),
                      Translations::tr("IDS_SAVEFAILED") + QLatin1Char(' ') + path + QLatin1Char('\n') + error,
                      QMessageBox::Ok);
    return false;
}

// Takes the program's own notices about units, language and lost communication, and leaves all
// other events to the base class.
bool TCircuitTrack::event(QEvent* event)
{
    if (event->type() == WM_UNITSCHANGED) {
        UnitsChanged();
        return true;
    }
    if (event->type() == WM_LANGUAGECHANGED) {
        retranslate();
        return true;
    }
    if (event->type() == WM_NOCOMMS) {
        NoComms();
        return true;
    }
    return QWidget::event(event);
}

bool TCircuitTrack::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key used here never reaches the watched widget, so the slider does not act on it as
        // well.
        if (HandleKey(key->key(), key->modifiers()))
            return true;
    } else if (watched == m_plot && event->type() == QEvent::MouseButtonPress) {
        // Only noted down; the press goes on to the chart, which needs it to start a drag.
        m_pressPos = static_cast<QMouseEvent*>(event)->position().toPoint();
    } else if (watched == m_plot && event->type() == QEvent::MouseButtonRelease) {
        // The distance is the sum of both directions: 3 across and 1 down make 4 and open the
        // menu, 3 and 2 make 5 and do not.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A right-button drag pans the map; only a click without one opens the menu.
        if (mouse->button() == Qt::RightButton &&
            (mouse->position().toPoint() - m_pressPos).manhattanLength() <= PopupDragSlack) {
            m_popup->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCircuitTrack::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

// The resize raises this event again; it ends there, because the comparison then finds the size
// already square.
void TCircuitTrack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // One scale on both axes needs a square window; not while the window is set up.
    if (!m_creating && !isMaximized() && KeepSquare(size()) != size())
        resize(KeepSquare(size()));
}

void TCircuitTrack::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made before the window is shown, such as its first placing, must not snap.
    if (!isVisible())
        return;
    QList<const QWidget*> others;
    if (m_hooks.SplitTimesWindow)
        if (const QWidget* splitTimes = m_hooks.SplitTimesWindow())
            others.append(splitTimes);
    SnapWindowAfterMove(*this, m_hooks.MainWindow, others, true);
}

void TCircuitTrack::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::WindowStateChange)
        MaximiseBelowMainWindow(*this, m_hooks.MainWindow);
}

// Every showing starts with an empty track in the current unit; the gates come after it, as
// UnitsChanged does not draw them.
void TCircuitTrack::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UnitsChanged();
    DrawGates();
}

// A spontaneous event comes from the window system, so only a close called by the program itself
// gets through.
void TCircuitTrack::closeEvent(QCloseEvent* event)
{
    // The Close entry is greyed: the window goes with lap timing, never on its own.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
