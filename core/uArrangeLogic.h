#pragma once
// The arrangement dialog's geometry: the mapping between the screen and the dialog's scaled map (a margin of
// 50 pixels on every side), the kept aspect ratio, and where a dropped picture ends up (kept inside the
// dialog, snapped to other pictures or monitor edges). No widgets.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

/// The union of every window's rectangle and every monitor's work area, in screen pixels.
struct TArrangeExtent {
    int MinLeft = 0;
    int MinTop = 0;
    int MaxRight = 1;
    int MaxBottom = 1;
};

namespace ArrangeLogic
{
constexpr int Margin = 50;
constexpr int SnapDistance = 10;

/// The extent of these rectangles (right and bottom as the edge after the last pixel).
[[nodiscard]] TArrangeExtent ExtentOf(const std::vector<QRect>& rectangles);
/// A screen rectangle on the map of a dialog of that size.
[[nodiscard]] QRect ToDialog(const QRect& screen, const TArrangeExtent& extent, const QSize& dialog);
/// A map position back on the screen, truncated.
[[nodiscard]] QPoint ToScreen(const QPoint& onDialog, const TArrangeExtent& extent, const QSize& dialog);
/// The dialog's size cut so that its width to height is the extent's.
[[nodiscard]] QSize KeepAspect(const QSize& dialog, const TArrangeExtent& extent);
/// True when a picture was dropped less than 2 pixels from where it was, in both directions.
[[nodiscard]] bool DroppedInPlace(const QRect& border, const QRect& target);
/// Where a dropped border ends: inside the dialog, then snapped to the first picture one of the four
/// side-by-side rules applies to, else to monitor edges.
[[nodiscard]] QPoint Drop(QRect border, const QSize& dialog, const std::vector<QRect>& pictures,
                          const std::vector<QRect>& monitors);
} // namespace ArrangeLogic
