#pragma once
// Tool windows stick to the edges of the screen's work area and to other windows when dragged within 20
// pixels of them. The arithmetic is plain functions; SnapWindowAfterMove applies it to a window that has
// just moved (Qt tells a window only after the move, so the correction is a second move).
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

/// Distance below which an edge snaps.
constexpr int SnapDistance = 20;

/// A proposed top-left corner and which of its coordinates have snapped already.
struct TSnapPosition {
    int X = 0;
    int Y = 0;
    bool SnappedX = false;
    bool SnappedY = false;
};

/// Snaps a window of size to the edges of workArea: top, left, right, bottom in this order, stopping once
/// both coordinates have snapped. Nothing happens when both have already.
void SnapToMonitorEdges(const QRect& workArea, const QSize& size, TSnapPosition& position);

/// Snaps a window of size to another window's rectangle: beside its right edge, beside its left edge,
/// on its top edge, below its bottom edge; with topOnly only the last, and only vertically.
void SnapToWindowEdges(const QSize& size, const QRect& other, bool topOnly, TSnapPosition& position);

/// For a tool window's moveEvent: snaps the window against the main window (below its bottom only), the
/// other windows and the work area of the screen it is on now, and moves it there when that differs.
/// mainWindow may be nullptr; others may contain window itself or hidden windows (both skipped). With
/// othersFirst the other windows are tried before the main window. Nothing while window is being placed
/// (WindowPlacing::Ended), and others being placed are skipped.
void SnapWindowAfterMove(QWidget& window, const QWidget* mainWindow, const QList<const QWidget*>& others,
                         bool othersFirst = false);

/// The frame of a window maximised below the main window: from the main window's bottom edge down to the
/// bottom of the work area, as wide as the work area. A main window reaching below the work area leaves
/// at least one pixel of height.
[[nodiscard]] QRect MaximisedBelow(const QRect& mainFrame, const QRect& workArea);

/// For a tool window's changeEvent: a window just maximised while the main window is shown is placed
/// below the main window instead, on the main window's screen, as a normal window covering that area (a
/// window system keeps a maximised window where it wants it). Maximised again while it still covers that
/// area, it goes back to the place and size it had before. Returns true when it will move the window.
bool MaximiseBelowMainWindow(QWidget& window, const QWidget* mainWindow);

/// For the main window's resizeEvent: when its bottom edge moved by delta (its toolbars grew or shrank), the
/// windows below it on its side of the screen move by as much, so they neither cover the toolbars nor leave a
/// gap; those reaching down to the bottom of the work area keep reaching it.
void FollowMainWindowBottom(const QWidget& mainWindow, int delta);
/// Whether window is being moved or sized by FollowMainWindowBottom now: a window that keeps a shape of its
/// own when the user sizes it takes the one the strip leaves it, as the windows beside it do.
[[nodiscard]] bool FollowingMainWindowBottom(const QWidget& window);
