/*
 * Maps rectangles between the screen and the scaled map of the arrangement dialog, and decides
 * where a dropped picture comes to rest. ExtentOf yields the area the map covers; ToDialog,
 * ToScreen and KeepAspect take that extent as an argument. ToDialog and ToScreen are inverses
 * apart from rounding, provided both get the same extent and dialog size. Drop works purely in
 * dialog coordinates and needs no extent.
 */
#include "uArrangeLogic.h"

#include <algorithm>
#include <cstdlib>

namespace
{
bool near(int a, int b)
{
    // The limit itself is excluded: with a distance of 10, edges 9 pixels apart snap and edges 10
    // apart do not.
    return std::abs(a - b) < ArrangeLogic::SnapDistance;
}

int edgeRight(const QRect& r)
{
    // QRect::right() is the last pixel inside, one less than this. With the edge after it, two
    // rectangles that touch share the same number and can be placed side by side without a gap or
    // overlap.
    return r.left() + r.width();
}

int edgeBottom(const QRect& r)
{
    return r.top() + r.height();
}

// Beside, left of, above or below the picture: the first rule that applies.
std::optional<QPoint> snapToPicture(const QRect& border, const QRect& picture)
{
    const bool topsNear = near(border.top(), picture.top());
    const bool leftsNear = near(border.left(), picture.left());
    // A picture at left 100, 80 wide, ends at 180. A border dropped at left 185 with a near top
    // moves to 180 and takes over the picture's top as well.
    if (near(border.left(), edgeRight(picture)) && topsNear)
        return QPoint(edgeRight(picture), picture.top());
    if (near(edgeRight(border), picture.left()) && topsNear)
        return QPoint(picture.left() - border.width(), picture.top());
    if (leftsNear && near(edgeBottom(border), picture.top()))
        return QPoint(picture.left(), picture.top() - border.height());
    if (leftsNear && near(border.top(), edgeBottom(picture)))
        return QPoint(picture.left(), edgeBottom(picture));
    return std::nullopt;
}
} // namespace

namespace ArrangeLogic
{
TArrangeExtent ExtentOf(const std::vector<QRect>& rectangles)
{
    if (rectangles.empty())
        return {};
    // Starts from the first rectangle and not from the default extent, which would pull the point
    // 0, 0 into every result.
    TArrangeExtent e{rectangles[0].left(), rectangles[0].top(), edgeRight(rectangles[0]), edgeBottom(rectangles[0])};
    for (const QRect& r : rectangles) {
        e.MinLeft = std::min(e.MinLeft, r.left());
        e.MinTop = std::min(e.MinTop, r.top());
        e.MaxRight = std::max(e.MaxRight, edgeRight(r));
        e.MaxBottom = std::max(e.MaxBottom, edgeBottom(r));
    }
    // Keeps both spans at 1 or more, because the mapping functions and KeepAspect divide by them.
    if (e.MaxRight <= e.MinLeft)
        e.MaxRight = e.MinLeft + 1;
    if (e.MaxBottom <= e.MinTop)
        e.MaxBottom = e.MinTop + 1;
    return e;
}

QRect ToDialog(const QRect& screen, const TArrangeExtent& e, const QSize& dialog)
{
    const double spanX = e.MaxRight - e.MinLeft;
    const double spanY = e.MaxBottom - e.MinTop;
    const int usableX = dialog.width() - 2 * Margin;
    const int usableY = dialog.height() - 2 * Margin;
    // The spans are double, so the quotient keeps its fraction. With an extent of 0 to 1920 and a
    // dialog 1060 wide, 960 pixels are usable and a screen left of 480 lands at 50 + 240 = 290.
    const int left = screen.left() == e.MinLeft ? Margin : Margin + int((screen.left() - e.MinLeft) / spanX * usableX);
    const int top = screen.top() == e.MinTop ? Margin : Margin + int((screen.top() - e.MinTop) / spanY * usableY);
    return {left, top, int(screen.width() / spanX * usableX), int(screen.height() / spanY * usableY)};
}

QPoint ToScreen(const QPoint& onDialog, const TArrangeExtent& e, const QSize& dialog)
{
    // A dialog no wider than its two margins would otherwise give a divisor of zero or less.
    const int usableX = std::max(1, dialog.width() - 2 * Margin);
    const int usableY = std::max(1, dialog.height() - 2 * Margin);
    return {e.MinLeft + int(double(e.MaxRight - e.MinLeft) * (onDialog.x() - Margin) / usableX),
            e.MinTop + int(double(e.MaxBottom - e.MinTop) * (onDialog.y() - Margin) / usableY)};
}

QSize KeepAspect(const QSize& dialog, const TArrangeExtent& e)
{
    // Height per unit of width. An extent of 1920 by 1080 gives 0.5625; a dialog of 1920 by 400 is
    // then too wide and becomes 711 by 400. One side is always kept and the other is cut.
    const double r = double(e.MaxBottom - e.MinTop) / (e.MaxRight - e.MinLeft);
    if (dialog.width() >= dialog.height() / r)
        return {int(dialog.height() / r), dialog.height()};
    return {dialog.width(), int(dialog.width() * r)};
}

bool DroppedInPlace(const QRect& border, const QRect& target)
{
    return std::abs(border.left() - target.left()) < 2 && std::abs(border.top() - target.top()) < 2;
}

QPoint Drop(QRect border, const QSize& dialog, const std::vector<QRect>& pictures, const std::vector<QRect>& monitors)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // border larger than the dialog ends at 0.
    border.moveTop(std::clamp(border.top(), 0, std::max(0, dialog.height() - border.height())));
    border.moveLeft(std::clamp(border.left(), 0, std::max(0, dialog.width() - border.width())));
    for (const QRect& picture : pictures)
        if (const std::optional<QPoint> snapped = snapToPicture(border, picture))
            return *snapped;
    // Reached only if no picture snapped. The first monitor with a near edge ends the search, and
    // each direction snaps on its own, so a corner can catch two edges at once. Left and top are
    // tried first; the flags stop the opposite edge from moving the border again.
    for (const QRect& m : monitors) {
        bool vertical = false;
        bool horizontal = false;
        if (near(border.top(), m.top())) {
            border.moveTop(m.top());
            vertical = true;
        }
        if (near(border.left(), m.left())) {
            border.moveLeft(m.left());
            horizontal = true;
        }
        if (!horizontal && near(edgeRight(border), edgeRight(m))) {
            border.moveLeft(edgeRight(m) - border.width());
            horizontal = true;
        }
        if (!vertical && near(edgeBottom(border), edgeBottom(m))) {
            border.moveTop(edgeBottom(m) - border.height());
            vertical = true;
        }
        if (vertical || horizontal)
            break;
    }
    return border.topLeft();
}
} // namespace ArrangeLogic
