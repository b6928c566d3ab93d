#include "WindowFit.h"

#include "WindowPlacing.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowFit
{
namespace
{
// The frame's icon and its minimise, maximise and close buttons take about this much beside the title.
constexpr int TitleBarButtons = 120;
} // namespace

bool HasTitleBar(const QWidget& window)
{
    if (!window.isWindow()) return false;
    const Qt::WindowType type = window.windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet) return false;
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) || flags.testFlag(Qt::BypassWindowManagerHint)) return false;
    // A window that customises its frame has a title bar only when it asks for one.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowTitleHint);
}

namespace
{
// What a widget's frame and layout margins take from the width of what it holds.
int marginsOf(const QWidget& widget)
{
    int margins = 0;
    if (const QLayout* layout = widget.layout())
        margins += layout->contentsMargins().left() + layout->contentsMargins().right();
    if (const auto* frame = qobject_cast<const QFrame*>(&widget)) margins += 2 * frame->frameWidth();
    return margins;
}

// The room beside bar up to its window's edges. A bar on a page not shown yet (of a tab widget) has not been
// laid out: its room is the margins it is nested in up to the nearest shown ancestor, and that one's room.
int roomBeside(const QWidget& window, const QWidget& bar)
{
    if (bar.isVisible()) return std::max(0, window.width() - bar.width());
    int room = 0;
    const QWidget* at = bar.parentWidget();
    for (; at != nullptr && at != &window && !at->isVisible(); at = at->parentWidget())
        room += marginsOf(*at);
    if (at == nullptr || at == &window) return room + marginsOf(window);
    return room + marginsOf(*at) + std::max(0, window.width() - at->width());
}

// The width that shows every item of the window's own menu and tool bars, which would otherwise hide the last
// ones behind the bar's extension button.
int barsWidth(const QWidget& window)
{
    int widest = 0;
    const auto fit = [&](const QWidget& bar) {
        if (bar.window() != &window || bar.isHidden()) return;
        widest = std::max(widest, bar.sizeHint().width() + roomBeside(window, bar));
    };
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        if (bar->orientation() == Qt::Horizontal) fit(*bar);
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        fit(*bar);
    return widest;
}

} // namespace

int TitleBarWidth(const QString& title)
{
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) +
           TitleBarButtons;
}

void Fit(QWidget& window)
{
    if (!HasTitleBar(window)) return;
    int need =
        std::max(window.windowTitle().isEmpty() ? 0 : TitleBarWidth(window.windowTitle()), barsWidth(window));
    const QScreen* screen = window.screen();
    // Its frame within the screen, where the frame is known.
    if (screen != nullptr)
        need = std::min(need, screen->availableGeometry().width() -
                                  (window.frameGeometry().width() - window.width()));
    if (window.width() >= need) return;
    // Noted first: the resize stores the window's place.
    const int growth = need - window.width();
    WindowPlacing::NoteFitted(window, growth, need);
    Widen(window, need);
    // A window placed on the screen near its right edge stays on it, widened to the left as far as needed.
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int beyond = std::min(frame.right() - area.right(), frame.left() - area.left());
    if (beyond <= 0 || beyond > growth) return;
    // Noted first: the move stores the window's place.
    WindowPlacing::NoteShiftedOntoScreen(window, beyond, area.left() + area.width());
    WindowPlacing::MoveWindowFrame(window, frame.topLeft() - QPoint(beyond, 0));
}

void Widen(QWidget& window, int width)
{
    QWindow* handle = window.windowHandle();
    // On the screen before the window system has told it its frame, the window would be resized with the
    // place it had before it knew the frame, its inside where its frame was to be and its title bar above the
    // place: it is widened once it has settled. Past the limit for that it is widened as it stands.
    if (handle != nullptr && handle->isVisible() && !WindowPlacing::Settled(window) &&
        WindowPlacing::StateOf(window) != WindowPlacing::State::Unsettled) {
        WindowPlacing::WidenOnceSettled(window, width);
        return;
    }
    // A place given before the window existed is its frame's, as is the one a dialog is given over its parent
    // as it shows. Resized before the window manager has framed it, the window would be placed by its inside
    // there, its title bar above.
    const bool placed =
        window.testAttribute(Qt::WA_Moved) || qobject_cast<const QDialog*>(&window) != nullptr;
    const bool placedByFrame = handle != nullptr && placed && !WindowPlacing::FrameKnown(window) &&
                               handle->position() == window.pos();
    const QPoint place = window.pos();
    if (window.minimumWidth() == window.maximumWidth()) {
        window.setFixedWidth(width);
    } else {
        window.setMaximumWidth(std::max(window.maximumWidth(), width));
        window.resize(width, window.height());
    }
    if (placedByFrame) WindowPlacing::MoveWindowFrame(window, place);
}

} // namespace WindowFit
