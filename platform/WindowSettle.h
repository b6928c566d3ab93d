#pragma once
// When a window has settled on the screen: shown, exposed, and framed by the window manager with that frame
// known to its widget. The window system tells a window of its frame with a move, and a window the window
// manager frames where its inside already was (shown again where it was) hears none: its widget would go on
// taking its inside for its frame. Here alone that is answered: a window exposed with another frame than its
// widget knows reads it again (Install), and those waiting for a window to settle are told once it has.
#include <functional>

class QObject;
class QWidget;

namespace WindowSettle
{
/// How often a window not settled yet is looked at, and for how long it is waited for.
constexpr int IntervalMs = 50;
constexpr int LimitMs = 10000;

/// Whether window has settled: visible and exposed, and framed with the frame known to it. Where no window
/// manager draws frames the program is told of (a platform other than X11), exposed is enough.
[[nodiscard]] bool Settled(const QWidget& window);

/// Calls done(true) once window has settled: at once when it has, else at the first exposure, move or resize
/// of it, or look every IntervalMs, that finds it so (its frame read again when it is exposed with another
/// one than it knows). An exposure is looked at as it comes, before the window system's later events (a drag
/// of the user's) are handled. Calls done(false) when it has not settled within LimitMs; nothing once
/// context or window is gone.
void WhenSettled(QWidget& window, const QObject& context, std::function<void(bool settled)> done);

/// Has every window of the program read its frame again when it is exposed with another frame than its
/// widget knows. Every program installs it as it starts (ProgramStart).
void Install();

} // namespace WindowSettle
