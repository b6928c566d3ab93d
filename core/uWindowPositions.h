#pragma once
// Where windows come back: positions stored under "\Window Positions\" + the window's name, placed on the
// screens present now. A stored place that no screen shows any more (a monitor was unplugged) is moved onto
// the primary screen instead of leaving the window out of reach.
#include "platform/WindowPlacing.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

/// How much of a window must lie on one screen for the user to reach it.
constexpr int MinVisibleWidth = 100;
constexpr int MinVisibleHeight = 30;

/// frame moved left and up, and shrunk only where it is larger than area, so that it ends within area's right
/// and bottom edges; a frame already ending within them is left as it is. frame itself when area is empty.
[[nodiscard]] QRect EndWithinArea(const QRect& frame, const QRect& area);

/// The rectangle to use for stored on screens (available areas) with primary among them: when some screen
/// shows enough of it, stored kept within the right and bottom edges of the one that shows most of it (see
/// EndWithinArea), as a window sized for another language or another screen may no longer fit where it
/// was; otherwise stored moved (and shrunk if larger) into primary.
[[nodiscard]] QRect PlaceOnScreens(const QRect& stored, const QList<QRect>& screens, const QRect& primary);

/// Available areas of the screens present now, and of the primary one (empty without a GUI).
[[nodiscard]] QList<QRect> CurrentScreenAreas();
[[nodiscard]] QRect PrimaryScreenArea();

/// Where a window's frame is kept within the user's reach: when its title bar (titleHeight high) does not
/// show on the screen the frame shows most on (fallback when it shows on none), the frame is moved onto that
/// screen's area; it is then kept within that area's right and bottom edges (see EndWithinArea), and a title
/// bar over strip (the main window's frame; may be empty) goes below the strip.
[[nodiscard]] QRect FrameInReach(const QRect& frame, int titleHeight, const QList<QRect>& screens,
                                 const QRect& fallback, const QRect& strip);

/// How far a layout of windows placed below the main strip goes down to lie below the strip as it is now (it
/// may have grown since the layout was stored): from the top of the highest of frames that lie under strip
/// (across its width, not above its top) down to just below strip; 0 when none reaches up into it.
[[nodiscard]] int LayoutDropBelowStrip(const QList<QRect>& frames, const QRect& strip);
/// Whether frame lies under strip: across its width, not above its top.
[[nodiscard]] bool UnderStrip(const QRect& frame, const QRect& strip);
/// frame moved down by drop (up when negative) with the strip above it; one that reached down to the bottom
/// of area keeps reaching it, shorter or taller by as much (at least one pixel high).
[[nodiscard]] QRect FollowStrip(const QRect& frame, int drop, const QRect& area);

/// Where the frames of a layout opening or coming back go with the strip as it is now (it may have grown since
/// they were stored or hidden): those under strip follow it down together by LayoutDropBelowStrip (FollowStrip
/// within area), the others stay. In the order given.
[[nodiscard]] QList<QRect> LayoutBelowStrip(const QList<QRect>& frames, const QRect& strip, const QRect& area);
/// LayoutBelowStrip for a window on its own.
[[nodiscard]] QRect KeptBelowStrip(const QRect& frame, const QRect& strip, const QRect& area);

/// Moves window, about to open or come back, below the strip (mainWindow's frame, visible) as KeptBelowStrip
/// says for the frame it will have (ExpectedWindowFrame); nothing when it need not move.
void KeepBelowStrip(QWidget& window, const QWidget& mainWindow);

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

/// Places window, a dialog about to open, so that its frame is centred on owner's frame and kept within the
/// available area of owner's screen. Until the window manager has framed it, owner's frame margins stand in
/// for its own.
void CentreWindowFrameOn(QWidget& window, const QWidget& owner);
/// Places window, about to open, so that its frame (widened for its title first, as showing it does) is
/// centred on the available area of the screen of mainWindow (may be nullptr: the window's own), and below
/// the strip (mainWindow's frame) where it would reach into it (KeptBelowStrip). Until the window manager has
/// framed it, mainWindow's frame stands in for its own.
void CentreWindowFrameOnScreen(QWidget& window, const QWidget* mainWindow);

// The frame functions live with the window's placing record.
using WindowPlacing::ExpectedWindowFrame;
using WindowPlacing::MoveWindowFrame;
using WindowPlacing::NoteShownFrame;
using WindowPlacing::PlaceWindowFrame;
using WindowPlacing::StoredWindowFrame;
using WindowPlacing::WindowFrameMargins;

/// Where window goes back to a stored place: its frame, as it will be with its inside sized to size (empty:
/// the size it has, or opens with), at framePosition and kept on the screens present now (PlaceOnScreens).
/// Until the window manager has framed window, reference's frame (may be nullptr) stands in for its own.
[[nodiscard]] QRect StoredFrameOnScreens(QWidget& window, const QPoint& framePosition, const QSize& size,
                                         const QWidget* reference);
/// Moves window to a stored place, its inside sized to size (empty: kept unless the screen is smaller), kept
/// on the screens present now as StoredFrameOnScreens says.
void RestoreWindowFrame(QWidget& window, const QPoint& framePosition, const QSize& size, const QWidget* reference);

/// Takes window off the screen while another window stands in for it; gives back where its inside was, for
/// ShowWindowAgain (nothing when it was hidden already or had no frame yet).
[[nodiscard]] std::optional<QPoint> HideWindowKeepingPlace(QWidget& window);
/// Shows window again, at its normal size, where HideWindowKeepingPlace found it: a window shown again is
/// otherwise placed anew by the window manager, wherever the user had moved it.
void ShowWindowAgain(QWidget& window, const std::optional<QPoint>& place);
