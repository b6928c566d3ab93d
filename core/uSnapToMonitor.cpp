#include "uSnapToMonitor.h"

#include "uWindowPositions.h"
#include "platform/WindowFit.h"
#include "platform/WindowPlacing.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

namespace
{
bool near(int a, int b)
{
    return std::abs(a - b) < SnapDistance;
}

int rightOf(const QRect& r)
{
    return r.x() + r.width();
}

int bottomOf(const QRect& r)
{
    return r.y() + r.height();
}

bool bothSnapped(const TSnapPosition& p)
{
    return p.SnappedX && p.SnappedY;
}

constexpr char SnappingProperty[] = "zavoSnapping";
// The geometry a maximise placed a window at, and the one it had before.
constexpr char PlacedBelowProperty[] = "zavoPlacedBelow";
// Set while the window follows the main window's bottom edge.
constexpr char FollowingProperty[] = "zavoFollowingStrip";
constexpr char EarlierGeometryProperty[] = "zavoEarlierGeometry";
} // namespace

void SnapToMonitorEdges(const QRect& workArea, const QSize& size, TSnapPosition& p)
{
    if (bothSnapped(p))
        return;
    if (near(p.Y, workArea.y())) {
        p.Y = workArea.y();
        p.SnappedY = true;
    }
    if (bothSnapped(p))
        return;
    if (near(p.X, workArea.x())) {
        p.X = workArea.x();
        p.SnappedX = true;
    }
    if (bothSnapped(p))
        return;
    if (near(p.X + size.width(), rightOf(workArea))) {
        p.X = rightOf(workArea) - size.width();
        p.SnappedX = true;
    }
    if (bothSnapped(p))
        return;
    if (near(p.Y + size.height(), bottomOf(workArea))) {
        p.Y = bottomOf(workArea) - size.height();
        p.SnappedY = true;
    }
}

void SnapToWindowEdges(const QSize& size, const QRect& other, bool topOnly, TSnapPosition& p)
{
    const int left = other.x();
    const int top = other.y();
    for (int step = topOnly ? 3 : 0; step <= 3 && !bothSnapped(p); ++step) {
        switch (step) {
        case 0:
            if (near(p.X, rightOf(other)) && near(p.Y, top)) {
                p.X = rightOf(other);
                p.Y = top;
                p.SnappedX = p.SnappedY = true;
            }
            break;
        case 1:
            if (near(p.X + size.width(), left) && near(p.Y, top)) {
                p.X = left - size.width();
                p.Y = top;
                p.SnappedX = p.SnappedY = true;
            }
            break;
        case 2:
            if (near(p.X, left) && near(p.Y + size.height(), top)) {
                p.X = left;
                p.Y = top - size.height();
                p.SnappedX = p.SnappedY = true;
            }
            break;
        default:
            if (near(p.Y, bottomOf(other)) && (topOnly || near(p.X, left))) {
                p.Y = bottomOf(other);
                p.SnappedY = true;
                if (!topOnly) {
                    p.X = left;
                    p.SnappedX = true;
                }
            }
            break;
        }
    }
}

void SnapWindowAfterMove(QWidget& window, const QWidget* mainWindow, const QList<const QWidget*>& others,
                         bool othersFirst)
{
    // Our own move below comes back here as a move event: leave it alone. Nor does a window snap while it is
    // being placed, nor to one being placed: until then their frames are not where they will be, and which of
    // them gets there first would decide where the others go.
    if (window.property(SnappingProperty).toBool() || !window.isVisible() || !WindowPlacing::Ended(window))
        return;
    const QRect frame = window.frameGeometry();
    TSnapPosition p{frame.x(), frame.y()};
    const auto snapToMain = [&] {
        if (mainWindow != nullptr && mainWindow->isVisible() && mainWindow != &window)
            SnapToWindowEdges(frame.size(), mainWindow->frameGeometry(), true, p);
    };
    if (!othersFirst)
        snapToMain();
    for (const QWidget* other : others)
        if (other != nullptr && other != &window && other->isVisible() && WindowPlacing::Ended(*other))
            SnapToWindowEdges(frame.size(), other->frameGeometry(), false, p);
    if (othersFirst)
        snapToMain();
    // The screen is looked up now, so a monitor plugged in after start snaps to its own edges.
    const QScreen* screen = window.screen();
    if (screen != nullptr)
        SnapToMonitorEdges(screen->availableGeometry(), frame.size(), p);
    if (p.X == frame.x() && p.Y == frame.y())
        return;
    window.setProperty(SnappingProperty, true);
    MoveWindowFrame(window, QPoint(p.X, p.Y));
    window.setProperty(SnappingProperty, false);
}

QRect MaximisedBelow(const QRect& mainFrame, const QRect& workArea)
{
    const int top = bottomOf(mainFrame);
    return {workArea.x(), top, workArea.width(), std::max(1, bottomOf(workArea) - top)};
}

bool MaximiseBelowMainWindow(QWidget& window, const QWidget* mainWindow)
{
    if (!window.isMaximized() || mainWindow == nullptr || !mainWindow->isVisible() || mainWindow == &window)
        return false;
    const QScreen* screen = mainWindow->screen();
    if (screen == nullptr)
        return false;
    const QRect below = MaximisedBelow(mainWindow->frameGeometry(), screen->availableGeometry());
    // A window still where the last maximise put it is maximised again by the user to get it back: it
    // returns to where it was before.
    const QRect before = window.normalGeometry();
    const QVariant placed = window.property(PlacedBelowProperty);
    const QVariant earlier = window.property(EarlierGeometryProperty);
    const bool restore = placed.isValid() && earlier.isValid() && placed.toRect() == before;
    // A maximised window is placed by the window system, which would undo ours: the window becomes a
    // normal one covering that area. The window system answers the state change with the old place later
    // on, so ours comes after it.
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    QMetaObject::invokeMethod(
        &window,
        [w = QPointer<QWidget>(&window), below, before, restore, earlier = earlier.toRect()] {
            if (!w)
                return;
            w->setProperty(SnappingProperty, true);
            if (restore) {
                w->setGeometry(earlier);
                w->setProperty(PlacedBelowProperty, QVariant());
                w->setProperty(EarlierGeometryProperty, QVariant());
            } else {
                PlaceWindowFrame(*w, below);
                w->setProperty(PlacedBelowProperty, w->geometry());
                w->setProperty(EarlierGeometryProperty, before);
            }
            w->setProperty(SnappingProperty, false);
        },
        Qt::QueuedConnection);
    return true;
}

void FollowMainWindowBottom(const QWidget& mainWindow, int delta)
{
    const QScreen* screen = mainWindow.screen();
    if (delta == 0 || !mainWindow.isVisible() || screen == nullptr)
        return;
    const QRect main = mainWindow.frameGeometry();
    const QRect area = screen->availableGeometry();
    const int oldBottom = bottomOf(main) - delta;
    qCDebug(lcPlacing).noquote() << "the strip's frame ends" << delta << "px lower, at" << bottomOf(main);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &mainWindow || !window->isVisible() || window->isMaximized() || window->isFullScreen() ||
            !WindowFit::HasTitleBar(*window))
            continue;
        // A window not framed yet goes by the frame it was asked for, not by its inside.
        const QRect frame = ExpectedWindowFrame(*window, &mainWindow);
        if (frame.top() < oldBottom || frame.right() < main.left() || frame.left() > main.right())
            continue;
        const QVariant placed = window->property(PlacedBelowProperty);
        const bool placedBelow = placed.isValid() && placed.toRect() == window->geometry();
        // A window reaching down to the bottom of the work area keeps reaching it.
        const QRect target = FollowStrip(frame, delta, area);
        qCDebug(lcPlacing).noquote() << window->windowTitle() << "follows the strip by" << delta;
        window->setProperty(SnappingProperty, true);
        window->setProperty(FollowingProperty, true);
        PlaceWindowFrame(*window, target, &mainWindow);
        if (placedBelow)
            window->setProperty(PlacedBelowProperty, window->geometry());
        window->setProperty(FollowingProperty, false);
        window->setProperty(SnappingProperty, false);
    }
}

bool FollowingMainWindowBottom(const QWidget& window)
{
    return window.property(FollowingProperty).toBool();
}
