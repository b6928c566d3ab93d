/*
 * Gives the drift windows their default places and their common behaviour: restoring a place when
 * opened, storing it when closed, and snapping to one another when moved. A derived constructor
 * calls applyStoredPlace and then clears m_creating, which lets moves snap from then on.
 */
#include "uDriftWindow.h"

#include "uGraphSettings.h"

#include "core/uRegistryRoutines.h"
#include "core/uSnapToMonitor.h"
#include "core/uWindowPositions.h"

#include <QCloseEvent>

QRect DefaultDriftResultsPlace(const TDriftPlacement& at, const QSize& designed)
{
    return QRect(QPoint(at.WorkLeft, at.MainBottom), designed);
}

QRect DefaultDriftMeterPlace(const TDriftPlacement& at)
{
    // bottom() is the last row inside the frame: 699 for a top of 500 and a height of 200, so the
    // meter starts at 700.
    const int top = at.Results ? at.Results->bottom() + 1 : at.MainBottom;
    return QRect(at.WorkLeft, top, 300, 300);
}

QRect DefaultDriftGPlace(const TDriftPlacement& at)
{
    if (at.Meter) {
        const int side = at.MeterWidth > 0 ? at.MeterWidth : at.Meter->width();
        return QRect(at.Meter->right() + 1, at.Meter->top(), side, side);
    }
    return QRect(at.WorkLeft, at.MainBottom, 250, 250);
}

QString TDriftWindow::Section(const QString& name)
{
    return QStringLiteral("\\Window Positions\\Sector Mode\\") + name;
}

TDriftWindow::TDriftWindow(const QString& name, QWidget* parent) : QWidget(parent, Qt::Tool), m_name(name)
{
    // Closing deletes the window, so a plain pointer to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
}

void TDriftWindow::applyStoredPlace(const QRect& fallback, bool sizeToo)
{
    // The corner is the frame's, the size the inside's, as the close stores them.
    const QRect stored = ReadGraphWindowPlace(Section(m_name), fallback);
    RestoreWindowFrame(*this, stored.topLeft(), sizeToo ? stored.size() : QSize(),
                       parentWidget() != nullptr ? parentWidget()->window() : nullptr);
}

void TDriftWindow::closeEvent(QCloseEvent* event)
{
    WriteGraphWindowPlace(Section(m_name), QRect(pos(), size()));
    QWidget::closeEvent(event);
}

void TDriftWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Calling the function while it is unset would throw.
    if (m_creating || !OtherDriftWindows) return;
    const QList<const QWidget*> others = OtherDriftWindows();
    if (others.size() == 2) SnapWindowAfterMove(*this, MainWindow, others, true);
}
