// The chart's keys, wheel and mouse: cursor moves, zoom, scroll, gates and measurement by key.
#include "uGraphChart.h"

#include "uGraph.h"
#include "uGraphCircuit.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <qcustomplot.h>

#include <cmath>

namespace
{

// Used both by the click test on release and by the zoom band's preview while dragging.
constexpr int ClickTolerance = 24;    // pixels a release may lie from its press and still be a click
constexpr int CursorGrabDistance = 4; // pixels from the cursor line where a press grabs it

} // namespace

double TGraphChart::pixelToX(double pixel) const
{
    return m_plot->xAxis->pixelToCoord(pixel);
}

double TGraphChart::xToPixel(double x) const
{
    return m_plot->xAxis->coordToPixel(x);
}

// Steps in screen pixels, so a key press moves the line equally far at every zoom. With 0 to 100 s
// over 1000 pixels one step is 0.1 s, and ten with Shift are 1 s. MoveCursor clamps, so stepping
// past an edge stops there.
void TGraphChart::cursorStep(int pixels)
{
    MoveCursor(pixelToX(xToPixel(m_cursorX) + pixels), true);
}

// Steps along run 1's samples whatever the zoom. Without run 1 or a sample at the cursor nothing
// moves. The index stays inside the run: from 495 of 500 samples, ten steps on end at 499.
void TGraphChart::sampleStep(int samples)
{
    const TGraphModel& model = m_menu.Model();
    const TRunData* main = model.Run(1);
    const std::optional<TSampleAt> at = model.SampleIndexAt(1, m_cursorX);
    if (!main || !at) return;
    const int target = std::clamp(at->Index + samples, 0, main->SampleCount - 1);
    SetCursorX(ClampToRange(main->XAt(target, model.GraphType), BottomRange()));
    // Held keys repeat this refresh with false; the key's release follows with true.
    m_menu.RefreshAtCursor(false);
}

// A key with a case here ends here, even when its condition fails; only unlisted keys go on to the
// base class.
void TGraphChart::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_F4:
        if (ctrl || alt) m_menu.Close();
        return;
    case Qt::Key_Home:
        MoveCursor(BottomRange().Lower, true);
        return;
    case Qt::Key_End:
        MoveCursor(BottomRange().Upper, true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool left = event->key() == Qt::Key_Left;
        // Ctrl is tested first, so Ctrl+Alt scrolls. Shift makes a sample or pixel step ten times
        // as long.
        if (ctrl)
            ScrollChart(left, shift);
        else if (alt)
            sampleStep((left ? -1 : 1) * (shift ? 10 : 1));
        else
            cursorStep((left ? -1 : 1) * (shift ? 10 : 1));
        return;
    }
    case Qt::Key_Space:
        // The order sets who gets the key: the map's straight-line mode first, then a measurement
        // in progress or waiting to begin, and only then the start and finish gates.
        if (!m_menu.Model().RunExists(1)) return;
        if (m_menu.Map() && m_menu.Map()->StraightLineMode())
            m_menu.Map()->SetStraightLineStart();
        else if (m_menu.Model().GraphData && m_menu.Model().GraphData->MeasureMode)
            measureKey();
        else
            shift ? m_menu.SetFinishAtCursor() : m_menu.SetStartAtCursor();
        return;
    case Qt::Key_S:
        // S and X do nothing in cut-between mode, where C marks the cut points instead.
        if (m_menu.Model().RunExists(1) && !m_menu.Model().GraphData->CutBetweenMode)
            m_menu.SetNextSplitAtCursor();
        return;
    case Qt::Key_M:
        if (m_menu.Model().RunExists(1)) m_menu.MoveSplitToCursor();
        return;
    case Qt::Key_D:
        if (m_menu.Model().RunExists(1)) m_menu.DeleteGate();
        return;
    case Qt::Key_C:
        // Shift makes no difference in cut-between mode; outside it Shift+C does nothing.
        if (m_menu.Model().RunExists(1) && m_menu.Model().GraphData->CutBetweenMode)
            m_menu.MarkCutPoint();
        else if (m_menu.Model().RunExists(1) && !shift)
            m_menu.ConfirmClearSplits();
        return;
    case Qt::Key_X:
        if (m_menu.Model().RunExists(1) && !m_menu.Model().GraphData->CutBetweenMode)
            m_menu.CutKey(shift, ctrl);
        return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
        if (m_menu.Model().RunExists(1)) m_menu.SetSectorGateAtCursor(event->key() - Qt::Key_0, shift);
        return;
    case Qt::Key_Exclam: // Shift+1..6 arrive as their shifted characters on most layouts
    case Qt::Key_At:
    case Qt::Key_NumberSign:
    case Qt::Key_Dollar:
    case Qt::Key_Percent:
    case Qt::Key_AsciiCircum: {
        // Must list the same six keys as the cases above, in digit order, since the place found
        // gives the sector: the number sign is at index 2, so sector 3.
        static const int shifted[] = {Qt::Key_Exclam, Qt::Key_At,      Qt::Key_NumberSign,
                                      Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum};
        const int sector =
            int(std::find(std::begin(shifted), std::end(shifted), event->key()) - std::begin(shifted)) + 1;
        if (m_menu.Model().RunExists(1)) m_menu.SetSectorGateAtCursor(sector, true);
        return;
    }
    case Qt::Key_Up:
        ZoomIn(shift);
        return;
    case Qt::Key_Down:
        ZoomOut(shift);
        return;
    case Qt::Key_F:
        UndoZoom();
        return;
    case Qt::Key_I:
        if (m_menu.Model().RunExists(1) && m_cursorX >= 0) {
            const auto at = m_menu.Model().SampleIndexAt(1, m_cursorX);
            // With no sample found the index shown is 0. Past the end it is the sample count: 500
            // for a run whose last sample is 499.
            const int index = !at                                       ? 0
                              : at->Position == TSampleAt::Where::After ? m_menu.Model().Run(1)->SampleCount
                                                                        : at->Index;
            dialogs().message(this, MessageKind::Information, windowTitle(),
                              QStringLiteral("%1 = %2").arg(Translations::tr("IDS_INDEX")).arg(index),
                              QMessageBox::Ok);
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

void TGraphChart::keyReleaseEvent(QKeyEvent* event)
{
    // A held key also sends auto-repeat releases; skipping them leaves one refresh with true, when
    // the key really comes up.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && !event->isAutoRepeat())
        m_menu.RefreshAtCursor(true);
    QWidget::keyReleaseEvent(event);
}

void TGraphChart::wheelEvent(QWheelEvent* event)
{
    // The plot reports its wheel turns itself (plotWheel); what reaches the window around it is dropped.
    event->accept();
}

void TGraphChart::plotWheel(QWheelEvent* event)
{
    // A turn without a vertical part zooms neither way but is still accepted.
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    if (event->angleDelta().y() > 0)
        ZoomIn(coarse);
    else if (event->angleDelta().y() < 0)
        ZoomOut(coarse);
    event->accept();
}

// Decides what the gesture is and notes where it began; plotMouseMove and plotMouseRelease act on
// the flags set here.
void TGraphChart::plotMousePress(QMouseEvent* event)
{
    setFocus();
    // A click on a voice marker plays its memo and does nothing else.
    if (event->button() == Qt::LeftButton && voiceMarkerClick(event->position())) {
        // With this false, the moves and the release that follow are ignored.
        m_pressed = false;
        return;
    }
    m_pressPos = event->position();
    m_pressed = true;
    if (m_menu.Model().GraphData) {
        m_menu.Model().GraphData->MouseDownX = pixelToX(m_pressPos.x());
        m_menu.Model().GraphData->MouseDownY = m_plot->yAxis->pixelToCoord(m_pressPos.y());
    }
    // The distance is taken in pixels, so the line is equally easy to grab at every zoom: at pixel
    // 300 it is caught from 296 to 304.
    m_draggingCursor = event->button() == Qt::LeftButton && m_cursor->visible() &&
                       std::abs(xToPixel(m_cursorX) - m_pressPos.x()) <= CursorGrabDistance;
    m_panning = false;
    // Each pan step is worked out from this range, not from the one already moved, so steps don't
    // add up twice.
    m_panStart = BottomRange();
    // Shift on the cursor line starts a measurement that the release ends.
    if (m_draggingCursor && (event->modifiers() & Qt::ShiftModifier) && m_menu.Model().GraphData &&
        !m_menu.Model().GraphData->MeasureMode) {
        // A gesture either drags the cursor or measures. The move handler tests measuring first
        // and leaves the cursor where it is.
        m_draggingCursor = false;
        m_shiftMeasuring = true;
        MeasureStart(m_cursorX);
    }
}

void TGraphChart::plotMouseMove(QMouseEvent* event)
{
    if (!m_pressed) return;
    if (m_shiftMeasuring) {
        const double x = ClampToRange(pixelToX(event->position().x()), BottomRange());
        placeBand(m_measureBand, {std::min(m_bandStart, x), std::max(m_bandStart, x)});
        // Queued, so several mouse moves handled before the next drawing share one.
        m_plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    if (m_draggingCursor) {
        SetCursorX(ClampToRange(pixelToX(event->position().x()), BottomRange()));
        m_menu.RefreshAtCursor(false);
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        // The span a release would zoom into, shown while the mouse is dragged to the right.
        const double from = pixelToX(m_pressPos.x()), to = pixelToX(event->position().x());
        // Signed on purpose: a drag to the left gives a negative distance and shows no band.
        const bool zooming = event->position().x() - m_pressPos.x() > ClickTolerance;
        m_zoomBand->setVisible(zooming);
        if (zooming) placeBand(m_zoomBand, {from, to});
        m_plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    if (event->buttons() & Qt::RightButton) {
        // Panning moves the view horizontally; it never starts below 0.
        const double width = std::max(1, m_plot->axisRect()->width());
        // On a plot 800 pixels wide showing 20 to 60, a drag 200 to the right gives -10, so 10 to
        // 50. From 5 to 45 the same drag would begin at -5 and becomes 0 to 40, keeping the span.
        const double shift = (m_pressPos.x() - event->position().x()) / width * m_panStart.Span();
        TAxisRange moved{m_panStart.Lower + shift, m_panStart.Upper + shift};
        if (moved.Lower < 0) moved = {0, m_panStart.Span()};
        // Tells the release whether to redraw everything; a right click that hardly moved does
        // not.
        m_panning = std::abs(event->position().x() - m_pressPos.x()) > 2;
        SetBottomRange(moved);
        SetCursorX(ClampToRange(m_cursorX, BottomRange()));
        m_plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TGraphChart::plotMouseRelease(QMouseEvent* event)
{
    if (!m_pressed) return;
    m_pressed = false;
    // Hidden before the first way out, so no kind of release leaves it on the chart.
    m_zoomBand->setVisible(false);
    const QPointF at = event->position();
    const double dx = at.x() - m_pressPos.x(), dy = at.y() - m_pressPos.y();
    if (m_shiftMeasuring) {
        m_shiftMeasuring = false;
        (void)MeasureEnd(ClampToRange(pixelToX(at.x()), BottomRange()));
        return;
    }
    if (m_draggingCursor) {
        m_draggingCursor = false;
        m_menu.RefreshAtCursor(true);
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (m_panning) Redraw();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The cast drops the fraction: 24.9 pixels still count as a click, 25 do not.
    const bool click = std::abs(int(dx)) <= ClickTolerance && std::abs(int(dy)) <= ClickTolerance;
    if (click) {
        SetCursorX(ClampToRange(pixelToX(at.x()), BottomRange()));
    } else if (dx > 0) {
        // A drag to the right zooms into the dragged span, a drag to the left shows everything again.
        SetBottomRange({pixelToX(m_pressPos.x()), pixelToX(at.x())});
        afterZoom();
        Redraw();
    } else {
        UndoZoom();
    }
    // Reached after a click, a zoom and an undone zoom alike, so the other views follow each of
    // them.
    m_menu.RefreshAtCursor(true);
}
