/*
 * Works out where window frames belong on the screens and moves windows there. The rectangle
 * functions take screens and strip as arguments and touch no window, so they can be combined
 * freely. The widget functions after them find the frame a window has or will have, pass it
 * through those rules where needed and then move the window. Frame sizes include the borders and
 * title bar while widget sizes do not, so the margins are added before placing and taken off again
 * before resizing.
 */
#include "uWindowPositions.h"

#include "uRegistryRoutines.h"
#include "platform/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{
const QString MainSection = QStringLiteral("\\Window Positions\\Main");

bool reachable(const QRect& window, const QRect& screen)
{
    // A window smaller than the minimum has to show completely: one 60 pixels wide needs all 60,
    // one 400 wide needs 100.
    const QRect shown = window.intersected(screen);
    return !shown.isEmpty() && shown.width() >= std::min(MinVisibleWidth, window.width()) &&
           shown.height() >= std::min(MinVisibleHeight, window.height());
}

qint64 shownOn(const QRect& window, const QRect& screen)
{
    // The area is computed in 64 bits, as the product of two int sides may overflow.
    const QRect shown = screen.intersected(window);
    return shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
}

// The area of the screen that shows most of window; fallback when none shows any.
QRect areaShowingMost(const QRect& window, const QList<QRect>& screens, const QRect& fallback)
{
    QRect area = fallback;
    // The comparison is strict, so of two screens showing equally much the first in the list wins.
    qint64 most = 0;
    for (const QRect& screen : screens)
        if (const qint64 size = shownOn(window, screen); size > most) {
            most = size;
            area = screen;
        }
    return area;
}
} // namespace

QRect EndWithinArea(const QRect& frame, const QRect& area)
{
    if (area.isEmpty()) return frame;
    // The size is cut first, then the position. In an area from 0 to 1920, a frame at 1800 that is
    // 300 wide moves to 1620; one 2000 wide becomes 1920 wide at 0. A frame that fits but starts
    // left of or above the area keeps that edge where it is.
    const int width = std::min(frame.width(), area.width());
    const int height = std::min(frame.height(), area.height());
    const int left = width < frame.width() ? area.left() : std::min(frame.left(), area.left() + area.width() - width);
    const int top = height < frame.height() ? area.top() : std::min(frame.top(), area.top() + area.height() - height);
    return {left, top, width, height};
}

QRect PlaceOnScreens(const QRect& stored, const QList<QRect>& screens, const QRect& primary)
{
    // Only screens that show enough of the window compete, so a mere sliver on another screen
    // cannot decide the place.
    QList<QRect> reaching;
    for (const QRect& screen : screens)
        if (reachable(stored, screen)) reaching.append(screen);
    if (!reaching.isEmpty()) return EndWithinArea(stored, areaShowingMost(stored, reaching, reaching.first()));
    if (primary.isEmpty())
        return stored;
    const int width = std::min(stored.width(), primary.width());
    const int height = std::min(stored.height(), primary.height());
    // The size was cut to the primary area above, so the upper limit cannot fall below the lower
    // one, which std::clamp requires. A stored left of 2500 with width 800 on an area from 0 to
    // 1920 becomes 1120.
    const int left = std::clamp(stored.left(), primary.left(), primary.left() + primary.width() - width);
    const int top = std::clamp(stored.top(), primary.top(), primary.top() + primary.height() - height);
    return {left, top, width, height};
}

QRect FrameInReach(const QRect& frame, int titleHeight, const QList<QRect>& screens, const QRect& fallback,
                   const QRect& strip)
{
    const QRect area = areaShowingMost(frame, screens, fallback);
    if (area.isEmpty()) return frame;
    // A height of at least one keeps the title rectangle from being empty, which would never count
    // as reachable.
    const int title = std::max(1, titleHeight);
    QRect placed = frame;
    // Only the title bar is tested: a frame whose body shows but whose title lies above the screen
    // could not be dragged back.
    if (!reachable(QRect(frame.left(), frame.top(), frame.width(), title), area)) {
        // For a frame wider than the area the upper limit would lie left of the lower one;
        // std::max keeps the range valid and puts the frame at the area's left edge.
        placed.moveLeft(std::clamp(frame.left(), area.left(),
                                   std::max(area.left(), area.left() + area.width() - frame.width())));
        placed.moveTop(std::clamp(frame.top(), area.top(),
                                  std::max(area.top(), area.top() + area.height() - frame.height())));
    }
    placed = EndWithinArea(placed, area);
    // The title bar is what the user drags a window by: below the strip, where the area leaves room for it.
    const QRect titleBar(placed.left(), placed.top(), placed.width(), title);
    // With the strip's bottom at 99 and a title 30 high, the frame goes to 100 and the title's
    // last row is 129, which is 99 + 30; the area must reach that far down.
    if (titleBar.intersects(strip) && strip.bottom() + title <= area.bottom()) placed.moveTop(strip.bottom() + 1);
    return placed;
}

bool UnderStrip(const QRect& frame, const QRect& strip)
{
    // Right edges are inclusive in QRect, so sharing a single column already counts as being
    // across the strip. Frames well below the strip count too.
    return !strip.isEmpty() && frame.left() <= strip.right() && frame.right() >= strip.left() &&
           frame.top() >= strip.top();
}

int LayoutDropBelowStrip(const QList<QRect>& frames, const QRect& strip)
{
    // Starting from 0 ignores frames already clear of the strip. With the strip's bottom at 149, a
    // top of 120 asks for 30 and a top of 200 for -50, so the drop is 30.
    int drop = 0;
    for (const QRect& frame : frames)
        if (UnderStrip(frame, strip)) drop = std::max(drop, strip.bottom() + 1 - frame.top());
    return drop;
}

QRect FollowStrip(const QRect& frame, int drop, const QRect& area)
{
    // A frame from 100 to 999 in an area ending at 999, dropped by 30, runs from 130 to 999: it
    // loses height instead of leaving the area.
    QRect moved = frame.translated(0, drop);
    if (!area.isEmpty() && frame.bottom() >= area.bottom())
        moved.setBottom(std::max(frame.bottom(), moved.top()));
    return moved;
}

QList<QRect> LayoutBelowStrip(const QList<QRect>& frames, const QRect& strip, const QRect& area)
{
    // One drop, taken from the frames before any has moved, serves them all, so their vertical
    // spacing is kept.
    const int drop = LayoutDropBelowStrip(frames, strip);
    QList<QRect> placed = frames;
    if (drop <= 0) return placed;
    for (QRect& frame : placed)
        if (UnderStrip(frame, strip)) frame = FollowStrip(frame, drop, area);
    return placed;
}

QRect KeptBelowStrip(const QRect& frame, const QRect& strip, const QRect& area)
{
    return LayoutBelowStrip({frame}, strip, area).constFirst();
}

QList<QRect> CurrentScreenAreas()
{
    QList<QRect> areas;
    // The screen functions need a QGuiApplication; the cast gives null when there is no
    // application or only a console one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QRect PrimaryScreenArea()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->availableGeometry() : QRect();
}

// Only top, left and width are stored; the height is not part of the place.
TMainWindowPlace ReadMainWindowPlace(const QRect& workArea)
{
    TMainWindowPlace place;
    place.Top = RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Top"), workArea.top(), RegistryRead, true);
    place.Left =
        RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Left"), workArea.left(), RegistryRead, true);
    place.Width =
        RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Width"), workArea.width(), RegistryRead, true);
    return place;
}

void WriteMainWindowPlace(const TMainWindowPlace& place)
{
    RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Top"), place.Top, RegistryWrite, true);
    RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Left"), place.Left, RegistryWrite, true);
    RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Width"), place.Width, RegistryWrite, true);
}


void CentreWindowFrameOn(QWidget& window, const QWidget& owner)
{
    // The size it will open with: laid out now, as showing it would.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    // A window that has not been framed yet cannot tell its margins, so the owner's are used.
    const QMargins margins = WindowPlacing::FrameKnown(window) ? WindowFrameMargins(window) : WindowFrameMargins(owner);
    QRect frame(QPoint(), window.size().grownBy(margins));
    frame.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->availableGeometry();
        // The outer std::max lets the left edge win when the frame is too wide: 2000 on an area of
        // 1920 gives -80 from the inner part, then 0. The top is treated alike, which keeps the
        // title bar on the screen.
        frame.moveLeft(
            std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width())));
        frame.moveTop(
            std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height())));
    }
    MoveWindowFrame(window, frame.topLeft());
}

void CentreWindowFrameOnScreen(QWidget& window, const QWidget* mainWindow)
{
    const QScreen* screen = mainWindow != nullptr ? mainWindow->screen() : window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // Fitting can change the size, so it comes before the frame is measured and centred.
    WindowFit::Fit(window);
    QRect frame(QPoint(), ExpectedWindowFrame(window, mainWindow).size());
    frame.moveCenter(area.center());
    if (mainWindow != nullptr && mainWindow->isVisible())
        frame = KeptBelowStrip(frame, mainWindow->frameGeometry(), area);
    PlaceWindowFrame(window, frame, mainWindow);
}


void KeepBelowStrip(QWidget& window, const QWidget& mainWindow)
{
    const QScreen* screen = mainWindow.screen();
    if (!mainWindow.isVisible() || screen == nullptr) return;
    const QRect frame = ExpectedWindowFrame(window, &mainWindow);
    const QRect kept = KeptBelowStrip(frame, mainWindow.frameGeometry(), screen->availableGeometry());
    // Stopping here leaves a window that is already clear with its size and position untouched.
    if (kept == frame) return;
    // The margins are the same in both frames, so the change in frame size applies directly to the
    // inside.
    window.resize(window.size() + kept.size() - frame.size());
    // A visible window, or one with no native window yet, is moved by its frame. Only one that was
    // created and then hidden needs the steps below.
    if (!window.isHidden() || !window.testAttribute(Qt::WA_WState_Created)) {
        MoveWindowFrame(window, kept.topLeft());
        return;
    }
    // Taken off the screen, the window has lost its frame: shown again, it is framed around its inside where
    // that is, as the main window is. A move places the inside by the frame the window knows.
    const QMargins margins = WindowPlacing::FrameKnown(window) ? WindowFrameMargins(window) : WindowFrameMargins(mainWindow);
    // With margins of 8 left and 31 top, a frame at 100, 200 has its inside at 108, 231.
    const QPoint inside = kept.topLeft() + QPoint(margins.left(), margins.top());
    // move() sets the frame's corner, so the offset the widget currently reports between frame and
    // inside is subtracted to make the inside land on the point.
    window.move(inside - (window.geometry().topLeft() - window.pos()));
}


QRect StoredFrameOnScreens(QWidget& window, const QPoint& framePosition, const QSize& size,
                           const QWidget* reference)
{
    // The size it will open with: laid out now, as showing it would.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QSize inside = size.isEmpty() ? window.size() : size;
    // The margins are the expected frame minus the present inside, so they can be added to a
    // different stored size.
    const QSize margins = ExpectedWindowFrame(window, reference).size() - window.size();
    return PlaceOnScreens(QRect(framePosition, inside + margins), CurrentScreenAreas(), PrimaryScreenArea());
}

void RestoreWindowFrame(QWidget& window, const QPoint& framePosition, const QSize& size, const QWidget* reference)
{
    const QRect frame = StoredFrameOnScreens(window, framePosition, size, reference);
    // Both rectangles have the final size; they differ only where the screens forced another
    // position.
    NoteShownFrame(window, QRect(framePosition, frame.size()), frame);
    // Taking the margins off again gives the inside that fits: a frame cut from 816x639 to
    // 816x600, with margins of 16x39, leaves 800x561.
    const QSize inside = frame.size() - (ExpectedWindowFrame(window, reference).size() - window.size());
    // The window is resized only when a size was stored or the screens forced a smaller one.
    if (size.isEmpty() && inside == window.size())
        MoveWindowFrame(window, frame.topLeft());
    else
        MoveWindowFrame(window, frame.topLeft(), inside);
}

std::optional<QPoint> HideWindowKeepingPlace(QWidget& window)
{
    // Off the screen the window loses its frame; its inside is what the window system keeps in place when it
    // frames the window again.
    std::optional<QPoint> place;
    // The position has to be read before hide(), while the window still has its frame.
    if (!window.isHidden() && WindowPlacing::FrameKnown(window)) place = window.geometry().topLeft();
    window.hide();
    return place;
}

void ShowWindowAgain(QWidget& window, const std::optional<QPoint>& place)
{
    // QWindow::setPosition places the inside without the frame, matching what
    // HideWindowKeepingPlace returned. Without a place or a native window, the window is simply
    // shown.
    if (QWindow* handle = window.windowHandle(); handle != nullptr && place) handle->setPosition(*place);
    window.showNormal();
}
