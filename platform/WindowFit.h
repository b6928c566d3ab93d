#pragma once
// Windows wide enough for their titles in every language. The window manager draws a window's title in its
// frame and cuts the part that does not fit; a window sized for an English title cuts a longer translation.
// Every program widens each window it shows, as it shows it, to its title (see Install()).
#include <QRect>
#include <QString>

class QWidget;

namespace WindowFit
{

/// The frame width a title needs to be drawn whole: its width in the title bar's font and room for the
/// frame's icon and buttons.
[[nodiscard]] int TitleBarWidth(const QString& title);

/// Whether the window manager frames window with a title bar: a top-level window that is not a pop-up, tool
/// tip or splash screen and does not do without a title bar.
[[nodiscard]] bool HasTitleBar(const QWidget& window);

/// Widens window to its title and to the items of its menu and tool bars when it is narrower, within the
/// screen's width; a window of fixed width keeps a fixed width, the wider one. A window the widening takes
/// past the screen's right edge moves left as far as it must to stay on it. Nothing for a window without a
/// title bar. What the widening and the move change is noted, for UserFrame.
void Fit(QWidget& window);

/// The width Fit gave window, 0 when Fit never widened it.
[[nodiscard]] int FittedWidth(const QWidget& window);

/// Widens window to width; a window of fixed width keeps a fixed width. A window not shown yet keeps its
/// frame at the place it was given (a dialog: over its parent, as it shows); one shown is widened once it has
/// settled on the screen (WindowSettle).
void Widen(QWidget& window, int width);

/// Notes that window's frame was moved left by shift, so that it ends at edge (the x just past the right edge
/// of its screen), only to stay on the screen at a size wider than the one its place was given for.
void NoteShiftedOntoScreen(QWidget& window, int shift, int edge);

/// The frame window was given by the user, from frame, its frame now: without the widening of Fit while the
/// window keeps that width, and without a shift onto the screen while its frame still ends at that edge. What
/// a window's place is stored as, so that a longer title or a wider language does not move it for good.
[[nodiscard]] QRect UserFrame(const QWidget& window, const QRect& frame);

/// Fits every window of the application as it is shown. A shown window keeps its size and place when its
/// title changes: the user may have placed or sized it. Every program installs it as it starts (ProgramStart).
void Install();

} // namespace WindowFit
