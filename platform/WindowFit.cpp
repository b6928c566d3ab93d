#include "WindowFit.h"

#include "WindowSettle.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowFit
{
namespace
{
// The frame's icon and its minimise, maximise and close buttons take about this much beside the title.
constexpr int TitleBarButtons = 120;
// How much Fit widened a window, and the width it gave it.
constexpr char FitGrowthProperty[] = "zavoFitGrowth";
constexpr char FitWidthProperty[] = "zavoFitWidth";
// How far a window was moved left to stay on its screen, and where its frame then ended.
constexpr char ShiftProperty[] = "zavoShiftOntoScreen";
constexpr char ShiftEdgeProperty[] = "zavoShiftEdge";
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

class Fitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow()) Fit(*window);
        return false;
    }
};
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
    window.setProperty(FitGrowthProperty, need - window.width());
    window.setProperty(FitWidthProperty, need);
    Widen(window, need);
    const int growth = window.property(FitGrowthProperty).toInt();
    // A window placed on the screen near its right edge stays on it, widened to the left as far as needed.
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int beyond = std::min(frame.right() - area.right(), frame.left() - area.left());
    if (beyond <= 0 || beyond > growth) return;
    // Noted first: the move stores the window's place.
    NoteShiftedOntoScreen(window, beyond, area.left() + area.width());
    // By its frame: a window shown but not framed yet would take a plain move as its inside's.
    const QPoint place = frame.topLeft() - QPoint(beyond, 0);
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && window.testAttribute(Qt::WA_WState_Created) && frame == window.geometry())
        handle->setFramePosition(place);
    else
        window.move(place);
}

void Widen(QWidget& window, int width)
{
    QWindow* handle = window.windowHandle();
    // On the screen before the window system has told it its frame, the window would be resized with the
    // place it had before it knew the frame, its inside where its frame was to be and its title bar above the
    // place: it is widened once it has settled.
    if (handle != nullptr && handle->isVisible() && !WindowSettle::Settled(window)) {
        WindowSettle::WhenSettled(window, window, [w = QPointer<QWidget>(&window), width](bool) {
            if (w != nullptr && w->width() < width) Widen(*w, width);
        });
        return;
    }
    // A place given before the window existed is its frame's, as is the one a dialog is given over its parent
    // as it shows. Resized before the window manager has framed it, the window would be placed by its inside
    // there, its title bar above.
    const bool placed =
        window.testAttribute(Qt::WA_Moved) || qobject_cast<const QDialog*>(&window) != nullptr;
    const bool placedByFrame = handle != nullptr && placed && window.frameGeometry() == window.geometry() &&
                               handle->position() == window.pos();
    const QPoint place = window.pos();
    if (window.minimumWidth() == window.maximumWidth()) {
        window.setFixedWidth(width);
    } else {
        window.setMaximumWidth(std::max(window.maximumWidth(), width));
        window.resize(width, window.height());
    }
    if (placedByFrame) handle->setFramePosition(place);
}

int FittedWidth(const QWidget& window)
{
    return window.property(FitWidthProperty).toInt();
}

void NoteShiftedOntoScreen(QWidget& window, int shift, int edge)
{
    window.setProperty(ShiftProperty, shift > 0 ? QVariant(shift) : QVariant());
    window.setProperty(ShiftEdgeProperty, edge);
}

QRect UserFrame(const QWidget& window, const QRect& frame)
{
    QRect user = frame;
    const int growth = window.property(FitGrowthProperty).toInt();
    if (growth > 0 && growth < user.width() && window.width() == window.property(FitWidthProperty).toInt())
        user.setWidth(user.width() - growth);
    const int shift = window.property(ShiftProperty).toInt();
    if (shift > 0 && frame.left() + frame.width() == window.property(ShiftEdgeProperty).toInt())
        user.moveLeft(frame.left() + shift);
    return user;
}

void Install()
{
    static Fitter* fitter = nullptr;
    if (fitter != nullptr || QCoreApplication::instance() == nullptr) return;
    fitter = new Fitter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fitter);
    QObject::connect(fitter, &QObject::destroyed, [] { fitter = nullptr; });
}

} // namespace WindowFit
