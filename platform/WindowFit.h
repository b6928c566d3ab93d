#pragma once
// Windows wide enough for their titles in every language. The window manager draws a window's title in its
// frame and cuts the part that does not fit; a window sized for an English title cuts a longer translation.
// Every program widens each window it shows, as it shows it, to its title (WindowPlacing::Install).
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
/// title bar. What the widening and the move change is noted in the window's placing record, so that its
/// stored place stays the one the user gave it (WindowPlacing::StoredWindowFrame).
void Fit(QWidget& window);

/// Widens window to width; a window of fixed width keeps a fixed width. A window not shown yet keeps its
/// frame at the place it was given (a dialog: over its parent, as it shows); one shown is widened once it has
/// settled on the screen, or once the limit for that has passed (WindowPlacing).
void Widen(QWidget& window, int width);

} // namespace WindowFit
