#pragma once
// Windows wide enough for their titles in every language. The window manager draws a window's title in its
// frame and cuts the part that does not fit; a window sized for an English title cuts a longer translation.
// Every program widens each window it shows, as it shows it, to its title (see Install()).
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

/// Widens window to its title and to the items of its menu and tool bars when it is narrower, within the screen's
/// width; a window of fixed width keeps a fixed width, the wider one. A window the widening takes past the
/// screen's right edge moves left to stay on it. Nothing for a window without a title bar.
void Fit(QWidget& window);

/// Fits every window of the application as it is shown and when a shown window's title changes. The
/// platform library installs it as the application object is made, so every program and test has it.
void Install();

} // namespace WindowFit
