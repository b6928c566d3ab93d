#pragma once
// How a window is placed on the screen, kept in one record per window that every placing path reads and
// writes: where the program asked its frame to be, whether the window manager has framed it and the window
// knows that frame, how much it was widened for its title and moved to stay on the screen, whether the user
// has moved it, and what waits for it to settle.
//
// The window system tells a window of its frame with a move. Until then Qt takes the window's inside for its
// frame, and a move asks for the inside's place. A window the window manager frames where its inside already
// was (shown again where it was) hears of no move at all: it reads its frame again as it is exposed with
// another one than it knows. Before a window is on the screen its moves are the window manager's placing of
// it; once the window system has mapped it, a move it tells of is the user's (or the answer to the program's
// own ask), also one told before the window's exposure, which Qt may hold back until then. Qt reads the place
// of a move the window system tells (rather than the window manager) only as it takes the move in, and may
// read it from a frame the window manager has not placed yet (inside at 0,0): the window settles only once
// Qt has taken in the moves told since the mapping, and where the window manager told it put the window then
// is the user's place.
//
// The record's state, from a show to a hide:
//   Hidden    not on the screen (never shown, or hidden)
//   Framing   shown; the window manager has not framed it yet, or not told the window its frame
//   Settled   shown, exposed and framed, the frame known (where no frames are drawn: exposed)
//   Unsettled not settled within the limit: kept minimised, on another desktop, or under a window
//             manager that draws no frames. Its placing ends all the same, by what the window knows.
#include <QLoggingCategory>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

// The placing log (zavo.platform.placing): the layouts that decide where windows go write to it as well.
Q_DECLARE_LOGGING_CATEGORY(lcPlacing)

namespace WindowPlacing
{
/// How long placing waits on the window system.
struct Timings {
    /// How often a window shown and not settled yet is looked at.
    int IntervalMs = 50;
    /// How long a window shown is waited for to settle before its placing ends unsettled.
    int SettleLimitMs = 10000;
    /// How long the program's start-up waits for its main window to reach the screen before it goes on
    /// without (the window minimised, on a desktop not shown).
    int ReachScreenMs = 2000;
};
/// The timings in force; the defaults unless a test set others.
[[nodiscard]] const Timings& CurrentTimings();
/// Sets the timings from now on: tests give a limit they would otherwise wait on at its full length.
void SetTimings(const Timings& timings);

enum class State { Hidden, Framing, Settled, Unsettled };

/// A frame place asked while the window's frame was not known (or asked since, its answers still to come), and
/// where the window said it was then: a move of any other kind since outdates the ask. With the places asked
/// before it, whose answers may still be on their way.
struct AskedPlace {
    QPoint Frame;
    QPoint From;
    std::vector<QPoint> Earlier;
    /// Whether a window with its frame at frame and its inside at inside is the window system's answer to an
    /// ask: at a place asked, its inside where its frame was asked (the ask taken as the inside's), or its frame
    /// where the window was as it was asked (the window manager taking in an older request late: a window
    /// hidden and shown again before it was let go of).
    [[nodiscard]] bool Answers(const QPoint& frame, const QPoint& inside) const
    {
        return frame == Frame || inside == Frame || frame == From ||
               std::find(Earlier.cbegin(), Earlier.cend(), frame) != Earlier.cend();
    }
};
/// The frame a window is to cover once it has settled: asked before its own frame was known, its size
/// reckoned with another window's frame or none. With the width the fit had given the window then.
struct FrameTarget {
    QRect Frame;
    int FitWidth = 0;
};

/// What is known of one window's placing.
struct Record {
    State Now = State::Hidden;
    std::optional<AskedPlace> Asked;
    std::optional<FrameTarget> Target;
    /// How much the window was widened for its title and bars, and the width it was given (0: not widened).
    int FitGrowth = 0;
    int FitWidth = 0;
    /// How far the window was moved left to stay on its screen at a size wider than its place was given for,
    /// and the x just past the right edge of the screen its frame then ended at (0: not moved).
    int ShiftOntoScreen = 0;
    int ShiftEdge = 0;
    /// The frame the window manager last drew around the window: what it was framed by once it is no more.
    QMargins Margins;
    /// A width the window is widened to once it has settled (0: none).
    int WidenTo = 0;
    /// The user moved it since it was last shown.
    bool MovedByUser = false;
    /// The move the window is being told of now is the user's (read as the window's move event begins).
    bool MovingByUser = false;
    /// That move is the window manager letting go of the window the program hid: the window's inside was put
    /// where its frame was, whatever frame Qt still holds.
    bool LetGo = false;
};

/// window's record; nullptr while nothing was noted of it.
[[nodiscard]] const Record* Find(const QWidget& window);
/// window's state (Hidden while it has no record).
[[nodiscard]] State StateOf(const QWidget& window);

/// The window manager's frame around window's inside: none while the window has no frame known to it, or
/// while what it reads is no frame (smaller than the window: a frame the window manager is still building).
[[nodiscard]] QMargins WindowFrameMargins(const QWidget& window);
/// Whether window knows its frame (WindowFrameMargins is not none).
[[nodiscard]] bool FrameKnown(const QWidget& window);
/// Whether window has settled: visible and exposed, and framed with the frame known to it. Where no window
/// manager draws frames the program is told of (a platform other than X11), exposed is enough.
[[nodiscard]] bool Settled(const QWidget& window);

/// Whether window's placing has ended: shown and settled, or past the limit unsettled, with nothing of the
/// program's still waiting on it. What tests wait for before they look where a window is.
[[nodiscard]] bool Ended(const QWidget& window);
/// Whether window is shown and neither framed with its frame known nor moved by the user: where it stands is
/// the window manager's placing of it, not a place to store.
[[nodiscard]] bool PlacedByWindowManager(const QWidget& window);
/// Whether the user moved window since it was last shown.
[[nodiscard]] bool MovedByUser(const QWidget& window);
/// Within window's move event: whether that move is the user's.
[[nodiscard]] bool MoveIsUsers(const QWidget& window);

/// Calls done(true) once window has settled: at once when it has, else as the record finds it so (at an
/// exposure, a move or resize of it, or every IntervalMs). Calls done(false) when the limit passes first.
/// Those waiting on one window are told in the order they asked, after the record's own placing (a frame
/// target, a widening). Nothing once context or window is gone.
void WhenSettled(QWidget& window, const QObject& context, std::function<void(bool settled)> done);

/// Moves window so that its frame has its top-left corner at framePosition. A window that is about to be
/// shown, or shown but not framed yet, is placed by its frame all the same; until it is framed, a resize
/// after this places it by its inside again, so size it first. The one way the program moves a frame.
void MoveWindowFrame(QWidget& window, const QPoint& framePosition);
/// Moves window's frame to framePosition and sizes its inside to size.
void MoveWindowFrame(QWidget& window, const QPoint& framePosition, const QSize& size);
/// Places and sizes window so that its frame covers frame. Until the window manager has framed the window,
/// the frame of reference (a framed window of the program; may be nullptr) stands in for its own, and the
/// window is fitted to frame again once its own frame is known (unless the user moves it first).
void PlaceWindowFrame(QWidget& window, const QRect& frame, const QWidget* reference = nullptr);
/// The frame window has, or will have once the window manager frames it: until then the place its frame was
/// last moved to by MoveWindowFrame (else its place), with its inside grown by reference's frame (a framed
/// window of the program; may be nullptr).
[[nodiscard]] QRect ExpectedWindowFrame(const QWidget& window, const QWidget* reference);
/// What window's place is stored as: its frame (ExpectedWindowFrame) as the user gave it, without what the
/// program changed only to show it whole: the widening for its title while it keeps that width, a move onto
/// the screen while its frame still ends at that edge.
[[nodiscard]] QRect StoredWindowFrame(const QWidget& window, const QWidget* reference);
/// Notes that window, given the frame stored, is shown at the frame shown, moved left only to stay on the
/// screen at its size now: its stored place stays the one given while it stays there.
void NoteShownFrame(QWidget& window, const QRect& stored, const QRect& shown);
/// Notes that window was widened for its title or bars by growth, to width.
void NoteFitted(QWidget& window, int growth, int width);
/// Notes that window's frame was moved left by shift, so that it ends at edge, only to stay on the screen.
void NoteShiftedOntoScreen(QWidget& window, int shift, int edge);
/// Widens window to width once it has settled (WindowFit::Widen does it at once where it can).
void WidenOnceSettled(QWidget& window, int width);

/// The one application-wide watch of the windows: every window is fitted to its title and bars as it is
/// shown (WindowFit), its record kept as it is shown, exposed, moved and hidden, and its frame read again
/// when the window system did not tell it. Every program installs it as it starts (ProgramStart).
void Install();

} // namespace WindowPlacing
