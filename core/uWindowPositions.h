#pragma once
// Where windows come back: positions stored under "\Window Positions\" + the window's name, placed on the
// screens present now. A stored place that no screen shows any more (a monitor was unplugged) is moved onto
// the primary screen instead of leaving the window out of reach.
#include <QList>
#include <QRect>
#include <QString>

/// How much of a window must lie on one screen for the user to reach it.
constexpr int MinVisibleWidth = 100;
constexpr int MinVisibleHeight = 30;

/// The rectangle to use for stored on screens (available areas) with primary among them: stored itself
/// when some screen shows enough of it, otherwise stored moved (and shrunk if larger) into primary.
[[nodiscard]] QRect PlaceOnScreens(const QRect& stored, const QList<QRect>& screens, const QRect& primary);

/// Available areas of the screens present now, and of the primary one (empty without a GUI).
[[nodiscard]] QList<QRect> CurrentScreenAreas();
[[nodiscard]] QRect PrimaryScreenArea();

/// Top, left and width of the main window under "\Window Positions\Main".
struct TMainWindowPlace {
    int Top = 0;
    int Left = 0;
    int Width = 0;
};

/// Reads the main window's place; each missing value is written with its default (the work area's top,
/// left and width).
[[nodiscard]] TMainWindowPlace ReadMainWindowPlace(const QRect& workArea);
/// Writes the main window's place.
void WriteMainWindowPlace(const TMainWindowPlace& place);
