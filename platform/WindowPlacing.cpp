#include "WindowPlacing.h"

#include "WindowFit.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMoveEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtEndian>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcPlacing, "zavo.platform.placing", QtInfoMsg)

namespace WindowPlacing
{
namespace
{
Timings g_timings;

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

const char* stateName(State state)
{
    switch (state) {
    case State::Hidden:
        return "hidden";
    case State::Framing:
        return "framing";
    case State::Settled:
        return "settled";
    case State::Unsettled:
        return "unsettled";
    }
    return "";
}

// The name the record's keeper goes by among the window's children.
constexpr char KeeperName[] = "zavoWindowPlacing";

bool framesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Where the window system has a window now: its inside on the screen, and the frame the window manager put it
// in (the window itself where it is in none).
struct ServerPlace {
    QRect Inside;
    QRect Frame;
    friend bool operator==(const ServerPlace&, const ServerPlace&) = default;
};

template <typename Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Asked of the window system itself: Qt reads a window's place only as it takes in the window system's events,
// and may read it while the window manager is framing the window anew (inside at 0,0, or the frame not moved
// yet), then hear of no move that would put it right.
std::optional<ServerPlace> serverPlace(const QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    if (connection == nullptr || !window.testAttribute(Qt::WA_WState_Created) || window.internalWinId() == 0)
        return std::nullopt;
    const auto id = xcb_window_t(window.internalWinId());
    const XReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
    const XReply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!tree || !size) return std::nullopt;
    const xcb_window_t root = tree->root;
    const XReply<xcb_translate_coordinates_reply_t> inside(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0),
                                        nullptr),
        &std::free);
    if (!inside) return std::nullopt;
    // The frame: the window's ancestor that is a child of the screen's root.
    xcb_window_t top = id;
    for (xcb_window_t parent = tree->parent; parent != root && parent != XCB_WINDOW_NONE;) {
        top = parent;
        const XReply<xcb_query_tree_reply_t> up(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr), &std::free);
        if (!up) return std::nullopt;
        parent = up->parent;
    }
    const XReply<xcb_get_geometry_reply_t> frame(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr), &std::free);
    if (!frame) return std::nullopt;
    const int border = frame->border_width;
    return ServerPlace{QRect(inside->dst_x, inside->dst_y, size->width, size->height),
                       QRect(frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border)};
}

// Tells Qt where the window system has window, as a window manager tells a window it moved: Qt takes the place
// in as from any such notice.
void tellServerPlace(const QWidget& window, const QRect& inside)
{
    xcb_connection_t* connection = xConnection();
    if (connection == nullptr) return;
    const auto id = xcb_window_t(window.internalWinId());
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = id;
    event.window = id;
    event.above_sibling = XCB_WINDOW_NONE;
    event.x = qint16(inside.x());
    event.y = qint16(inside.y());
    event.width = quint16(inside.width());
    event.height = quint16(inside.height());
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// A window told of no move since it was framed: a move to where it is has its widget read the frame from
// the window system.
void readFrameAgain(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !window.isWindow() || !window.isVisible() || !handle->isExposed()) return;
    if (WindowFrameMargins(window) == handle->frameMargins()) return;
    QMoveEvent move(handle->position(), handle->position());
    QCoreApplication::sendEvent(handle, &move);
}

// What the window system tells of a window, read from its events as they come.
enum class NoticeKind { Mapped, Unmapped, Configured };

struct Notice {
    NoticeKind Kind;
    WId Window = 0;
    /// Where the window manager says the window's inside is now, on the screen (a move it tells itself).
    std::optional<QPoint> Told;
};

// The X11 events the placing reads: 32 bytes each, the kind in the first (its top bit set when another client
// sent it), the window the event is about as a 32-bit number in the program's byte order at byte 8. A move
// or size the window manager sends itself gives the inside's place on the screen as two 16-bit numbers at
// byte 16; one of the window system's gives it within the window's frame, and Qt reads the place on the
// screen only as it takes the event in, where the window may stand in a frame not yet placed.
namespace XEvents
{
constexpr int UnmapNotify = 18;
constexpr int MapNotify = 19;
constexpr int ConfigureNotify = 22;
constexpr int WindowAt = 8;
constexpr int PlaceAt = 16;
constexpr uchar SentByClient = 0x80;

std::optional<Notice> read(const void* event)
{
    const auto* bytes = static_cast<const uchar*>(event);
    const int kind = bytes[0] & ~SentByClient;
    const WId window = WId(qFromUnaligned<quint32>(bytes + WindowAt));
    switch (kind) {
    case UnmapNotify:
        return Notice{NoticeKind::Unmapped, window, std::nullopt};
    case MapNotify:
        return Notice{NoticeKind::Mapped, window, std::nullopt};
    case ConfigureNotify: {
        Notice notice{NoticeKind::Configured, window, std::nullopt};
        if ((bytes[0] & SentByClient) != 0)
            notice.Told =
                QPoint(qFromUnaligned<qint16>(bytes + PlaceAt), qFromUnaligned<qint16>(bytes + PlaceAt + 2));
        return notice;
    }
    default:
        return std::nullopt;
    }
}
} // namespace XEvents

// One window's record and those waiting on it; a child of the window, gone with it.
class Keeper final : public QObject
{
public:
    explicit Keeper(QWidget& window) : QObject(&window), m_window(window)
    {
        setObjectName(QLatin1String(KeeperName));
        connect(&m_poll, &QTimer::timeout, this, &Keeper::look);
        // Made for a window already on the screen: taken as it stands there.
        const QWindow* handle = window.windowHandle();
        m_mapped = m_mappedAtLastConfigure = handle != nullptr && handle->isExposed();
        if (Settled(window)) {
            record.Now = State::Settled;
        } else if (window.isVisible()) {
            shown();
        }
    }

    static Keeper* find(const QWidget& window)
    {
        return window.findChild<Keeper*>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly);
    }
    static Keeper& of(QWidget& window)
    {
        Keeper* keeper = find(window);
        return keeper != nullptr ? *keeper : *new Keeper(window);
    }

    Record record;

    // What the record holds now, for the placing's debug log.
    void log(const char* what) const
    {
        qCDebug(lcPlacing).noquote() << m_window.windowTitle() << what << stateName(record.Now) << "frame"
                                     << rectText(m_window.frameGeometry()) << "inside"
                                     << rectText(m_window.geometry());
    }

    void shown()
    {
        record.Now = State::Framing;
        record.MovedByUser = false;
        m_toldSinceMapped.reset();
        m_unexplained = false;
        m_putBacks = 0;
        m_placedAt = m_window.geometry().topLeft();
        // Hidden and shown again at once, the window is still mapped as it was until the window system has
        // taken it off the screen.
        const QWindow* handle = m_window.windowHandle();
        m_leftOver = handle != nullptr && handle->isExposed();
        startClock();
        log("shown");
    }

    // The window system's notices of the window, in the order it sent them: mapped, taken off the screen,
    // moved or sized.
    void notice(const Notice& what)
    {
        m_toldByNotices = true;
        if (what.Kind == NoticeKind::Mapped || what.Kind == NoticeKind::Unmapped)
            m_mapped = what.Kind == NoticeKind::Mapped;
        if (what.Kind == NoticeKind::Unmapped) m_toldSinceMapped.reset();
        if (what.Kind != NoticeKind::Configured) return;
        m_mappedAtLastConfigure = m_mapped;
        if (!m_mapped) return;
        m_moveOnItsWay = true;
        // The place the record told Qt itself is where the window already was: no one moved it.
        if (what.Told && m_toldByRecord == what.Told) {
            m_toldByRecord.reset();
            return;
        }
        if (what.Told) m_unexplained = false;
        // Told while the window is being placed, before the program has seen it settle.
        if (what.Told && record.Now == State::Framing) m_toldSinceMapped = what.Told;
    }

    void hidden()
    {
        record.Now = State::Hidden;
        m_frameAtHide = FrameKnown(m_window) ? m_window.frameGeometry() : QRect();
        m_putBack = false;
        m_poll.stop();
        log("hidden");
    }

    void exposure(bool exposed)
    {
        if (!exposed) m_leftOver = false;
        if (!exposed && m_window.isVisible() && record.Now != State::Hidden) {
            // Taken off the screen while shown (minimised, or let go of by the window manager to be managed
            // anew, as a window hidden and shown before it was framed is): placed again when it comes back.
            record.Now = State::Framing;
            record.MovedByUser = false;
            startClock();
        }
        log(exposed ? "exposed" : "unexposed");
        look();
    }

    void moving(const QMoveEvent& event)
    {
        const QWindow* handle = m_window.windowHandle();
        // Mapped when the window system told of the move: Qt tells a window it is exposed only later, and may
        // hold that back behind a move the user made meanwhile.
        const bool exposed = m_toldByNotices ? m_mappedAtLastConfigure
                                             : handle != nullptr && handle->isExposed() && !m_leftOver;
        // The window system's answer to a frame place the program asked for is not the user's. Hidden by the
        // program, the window still on the screen, a move it is told of is the user's last one.
        // Answers come soon after the window is shown: one at such a place long after is the user's drop there.
        const QPoint frameAt = m_window.frameGeometry().topLeft();
        const bool answer = record.Asked && !m_since.hasExpired(g_timings.SettleLimitMs) &&
                            record.Asked->Answers(frameAt, m_window.geometry().topLeft());
        record.MovingByUser = event.spontaneous() && exposed && !answer;
        // Hidden, the window is let go of by the window manager, its inside put where its frame was: a frame
        // elsewhere than the program last knew it was dropped there by the user as the window was hidden, the
        // drop told only now (or not at all, folded into this move).
        // Qt may still hold the frame the window had then: its inside is where the frame was.
        record.LetGo = event.spontaneous() && !exposed && !m_window.isVisible() && m_frameAtHide.isValid();
        if (event.spontaneous())
            m_moveOnItsWay = false;
        else
            m_placedAt = m_window.geometry().topLeft();
        if (record.LetGo) {
            record.MovingByUser = m_window.geometry().topLeft() != m_frameAtHide.topLeft();
            m_frameAtHide = QRect();
        }
        // Qt reads the place of an event told before the mapping as the window is when Qt takes it in: a place
        // elsewhere than the program had it may be a drag the window manager's notice is still to tell.
        // Framed where the program had its inside or asked its frame to be, it was only framed.
        const bool framedThere = m_window.geometry().topLeft() == m_placedAt || frameAt == m_placedAt || answer;
        if (event.spontaneous() && !exposed && m_window.isVisible() && record.Now == State::Framing &&
            !record.LetGo && !framedThere) {
            m_unexplained = true;
            m_unexplainedSince.start();
        }
        if (FrameKnown(m_window)) record.Margins = WindowFrameMargins(m_window);
        if (answer && event.spontaneous() && answeredElsewhere()) {
            m_putBack = true;
            if (record.Now == State::Settled) {
                record.Now = State::Framing;
                startClock();
            }
        }
        if (record.MovingByUser) {
            record.MovedByUser = true;
            record.Target.reset();
            record.Asked.reset();
        }
        log(record.MovingByUser   ? "moved by the user"
            : event.spontaneous() ? "moved by the window system"
                                  : "moved");
        changed();
    }

    // A move or resize is looked at once the window has taken it in.
    void changed()
    {
        if (record.Now == State::Framing) lookLater();
    }

    void wait(const QObject& context, std::function<void(bool)> done)
    {
        if (record.Now == State::Unsettled && m_window.isVisible()) {
            done(false);
            return;
        }
        m_waiters.push_back({QPointer<const QObject>(&context), std::move(done)});
        if (record.Now == State::Settled && m_window.isVisible()) {
            // No longer so: placed again.
            record.Now = State::Framing;
            startClock();
        }
    }

    // The record's own placing (a frame target, a widening) waits for the window to settle: done at once
    // when it has, or when it is past the limit.
    void waitForOwnPlacing()
    {
        if (Settled(m_window)) {
            record.Now = State::Settled;
            finish(true);
        } else if (record.Now == State::Unsettled && m_window.isVisible()) {
            finish(false);
        } else if (record.Now == State::Settled && m_window.isVisible()) {
            record.Now = State::Framing;
            startClock();
        }
    }

    [[nodiscard]] bool ended() const
    {
        return (record.Now == State::Settled || record.Now == State::Unsettled) && m_waiters.empty() &&
               !record.Target && record.WidenTo == 0 && !m_lookQueued && !m_finishing;
    }

    void look()
    {
        m_lookQueued = false;
        if (record.Now == State::Hidden) {
            m_poll.stop();
            return;
        }
        if (m_looking) return;
        m_looking = true;
        readFrameAgain(m_window);
        m_looking = false;
        if (FrameKnown(m_window)) record.Margins = WindowFrameMargins(m_window);
        if (Settled(m_window)) {
            if (record.Now == State::Settled && !pending()) {
                m_poll.stop();
                return;
            }
            // A move the window system told after it mapped the window, still on its way through Qt behind
            // this exposure, may be the user's drag: taken in before the window is placed, or the program
            // would put the window back over it.
            if (std::exchange(m_moveOnItsWay, false)) {
                lookLater();
                return;
            }
            // The window manager tells a move of a window it framed at once: waited for a little while.
            if (m_unexplained && !m_unexplainedSince.hasExpired(UnexplainedWaitIntervals * g_timings.IntervalMs)) {
                keepLooking();
                return;
            }
            m_unexplained = false;
            if (std::exchange(m_putBack, false) && record.Asked && !record.MovedByUser) {
                log("put back where it was asked");
                ++m_putBacks;
                MoveWindowFrame(m_window, record.Asked->Frame);
                lookLater();
                return;
            }
            if (!placeKnownAsServerHasIt()) {
                if (m_since.hasExpired(g_timings.SettleLimitMs)) {
                    record.Now = State::Unsettled;
                    finish(false);
                }
                return;
            }
            // Framed where an answer put it without a move Qt told (the frame read again): put back all the same.
            if (answeredElsewhere() && record.Asked->Answers(m_window.frameGeometry().topLeft(),
                                                             m_window.geometry().topLeft())) {
                m_putBack = true;
                lookLater();
                return;
            }
            takeToldPlace();
            record.Now = State::Settled;
            finish(true);
        } else if (record.Now == State::Framing && m_since.hasExpired(g_timings.SettleLimitMs)) {
            record.Now = State::Unsettled;
            finish(false);
        }
    }

private:
    struct Waiter {
        QPointer<const QObject> Context;
        std::function<void(bool)> Done;
    };

    // Whether the window, framed and not moved by the user, stands elsewhere than it was last asked to soon after
    // it was shown, and may be put back there once more: an answer the window manager took in out of turn (an
    // older place, or the ask taken as the inside's). A user's drop at that very pixel so soon is the far rarer
    // case.
    [[nodiscard]] bool answeredElsewhere() const
    {
        return record.Asked && !record.MovedByUser && m_window.isVisible() && FrameKnown(m_window) &&
               m_window.frameGeometry().topLeft() != record.Asked->Frame && m_putBacks < MaxPutBacks &&
               !m_since.hasExpired(g_timings.SettleLimitMs);
    }

    [[nodiscard]] bool pending() const { return !m_waiters.empty() || record.Target || record.WidenTo > 0; }

    // The window stands where the window manager told it was moved after it mapped it again, elsewhere than
    // the program had it: the user's drag, also where Qt took the place in before, from an earlier event it
    // read late (no move of its own then). Told where the program had it, it is only framed there.
    void takeToldPlace()
    {
        const std::optional<QPoint> told = std::exchange(m_toldSinceMapped, std::nullopt);
        if (!told || *told == m_placedAt || m_window.geometry().topLeft() != *told || record.MovedByUser)
            return;
        if (record.Asked && record.Asked->Answers(m_window.frameGeometry().topLeft(), *told)) return;
        record.MovedByUser = true;
        record.Target.reset();
        record.Asked.reset();
        log("placed by the user");
    }

    // Whether Qt holds the place the window system has. Where it does not, and the window system's has stayed
    // the same for two looks' time (no move of it on its way), Qt is told it.
    bool placeKnownAsServerHasIt()
    {
        if (!framesWindows()) return true;
        const std::optional<ServerPlace> server = serverPlace(m_window);
        // Sizes may be on their way (the window manager sizes a window as it asks): its place is what lags.
        if (!server || (server->Inside.topLeft() == m_window.geometry().topLeft() &&
                        server->Frame.topLeft() == m_window.frameGeometry().topLeft())) {
            m_serverSeen.reset();
            return true;
        }
        if (m_serverSeen != server) {
            m_serverSeen = server;
            m_serverSeenSince.start();
        } else if (m_serverSeenSince.hasExpired(2 * g_timings.IntervalMs)) {
            qCDebug(lcPlacing).noquote() << m_window.windowTitle() << "told where the window system has it"
                                         << rectText(server->Frame) << "inside" << rectText(server->Inside);
            m_serverSeen.reset();
            m_toldByRecord = server->Inside.topLeft();
            // With the size Qt holds: a size the program asked may still be on its way.
            tellServerPlace(m_window, QRect(server->Inside.topLeft(), m_window.geometry().size()));
        }
        keepLooking();
        return false;
    }

    // Looked at once Qt has handed on what it holds of the window system's events.
    void lookLater()
    {
        if (m_lookQueued) return;
        m_lookQueued = true;
        QMetaObject::invokeMethod(this, &Keeper::look, Qt::QueuedConnection);
    }

    // Looked at again every IntervalMs until it settles.
    void keepLooking()
    {
        if (!m_poll.isActive()) m_poll.start(g_timings.IntervalMs);
    }

    void startClock()
    {
        m_since.start();
        m_poll.start(g_timings.IntervalMs);
    }

    // The record's own placing first, then those waiting, in the order they asked.
    void finish(bool settled)
    {
        m_poll.stop();
        log(settled ? "settled" : "not settled within the limit");
        m_finishing = true;
        const QPointer<Keeper> alive(this);
        coverTarget(settled);
        if (alive && record.WidenTo > 0) {
            const int width = std::exchange(record.WidenTo, 0);
            if (m_window.width() < width) WindowFit::Widen(m_window, width);
        }
        while (alive && !m_waiters.empty()) {
            Waiter waiter = std::move(m_waiters.front());
            m_waiters.erase(m_waiters.begin());
            if (waiter.Context != nullptr) waiter.Done(settled);
        }
        if (alive) m_finishing = false;
    }

    // Fits the window to the frame it was asked to cover: until it settled its size was reckoned with another
    // window's frame, or none.
    void coverTarget(bool settled)
    {
        const std::optional<FrameTarget> target = std::exchange(record.Target, std::nullopt);
        // Where no frame is drawn its size was right.
        if (!settled || !target || !FrameKnown(m_window)) return;
        const bool fittedSince = record.FitWidth != target->FitWidth;
        qCDebug(lcPlacing).noquote() << m_window.windowTitle() << "covers" << rectText(target->Frame);
        if (m_window.frameGeometry() != target->Frame) PlaceWindowFrame(m_window, target->Frame);
        // Widened for its title or bars as it showed, after it was asked for that frame: fitted again, now
        // within the screen with its own frame.
        if (fittedSince) WindowFit::Fit(m_window);
    }

    QWidget& m_window; // the parent: outlives the keeper
    // The frame the window had as the program hid it, until the window manager has let go of it.
    QRect m_frameAtHide;
    // Shown again while still mapped from before: until that mapping is gone, moves are not the user's.
    bool m_leftOver = false;
    // The window system's notices: whether there are any (X11), whether the window is mapped as of the last,
    // and whether it was when the last move or size was told.
    bool m_toldByNotices = false;
    bool m_mapped = false;
    bool m_mappedAtLastConfigure = false;
    // A move or size the window system told since it mapped the window that Qt may not have handed on yet.
    bool m_moveOnItsWay = false;
    // Where the window manager told the window's inside was moved to since it mapped the window, while the
    // window was being placed.
    std::optional<QPoint> m_toldSinceMapped;
    // Where the program last had the window's inside: where it was shown, or moved it itself.
    QPoint m_placedAt;
    // Qt read the window elsewhere than the program had it from an event told before the mapping, and the
    // window manager has not told it since.
    bool m_unexplained = false;
    QElapsedTimer m_unexplainedSince;
    // The window manager's answers left the window elsewhere than asked: it is to be put where it was asked.
    bool m_putBack = false;
    int m_putBacks = 0;
    static constexpr int MaxPutBacks = 3;
    static constexpr int UnexplainedWaitIntervals = 6;
    // What the window system had of the window at the last look where Qt held another place.
    std::optional<ServerPlace> m_serverSeen;
    QElapsedTimer m_serverSeenSince;
    // The place the record last told Qt the window system had the window's inside at, until Qt hears of it.
    std::optional<QPoint> m_toldByRecord;
    std::vector<Waiter> m_waiters;
    QTimer m_poll;
    QElapsedTimer m_since;
    bool m_looking = false;
    bool m_lookQueued = false;
    bool m_finishing = false;
};

Keeper* keeperOfWindow(QObject* watched)
{
    if (!watched->isWidgetType()) return nullptr;
    const auto* widget = static_cast<QWidget*>(watched);
    return widget->isWindow() ? Keeper::find(*widget) : nullptr;
}

// Every window of the program as it is shown, exposed, moved and hidden, and, where X11 tells, as the window
// system maps, unmaps and moves it: Qt tells a window of those later, and not always in the same order.
class Watch final : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") return false;
        const std::optional<Notice> notice = XEvents::read(message);
        if (!notice) return false;
        if (QWidget* window = QWidget::find(notice->Window); window != nullptr && window->isWindow())
            if (Keeper* keeper = Keeper::find(*window)) keeper->notice(*notice);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            shown(watched, event->spontaneous());
            break;
        case QEvent::Hide:
            // A window minimised hears of a hide from the window system: it is still shown.
            if (Keeper* keeper = keeperOfWindow(watched); keeper != nullptr && !event->spontaneous())
                keeper->hidden();
            break;
        case QEvent::Expose:
            exposed(watched);
            break;
        case QEvent::Move:
            if (Keeper* keeper = keeperOfWindow(watched))
                keeper->moving(static_cast<const QMoveEvent&>(*event));
            break;
        case QEvent::Resize:
            if (Keeper* keeper = keeperOfWindow(watched)) keeper->changed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void shown(QObject* watched, bool spontaneous)
    {
        if (!watched->isWidgetType()) return;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return;
        if (!spontaneous && WindowFit::HasTitleBar(*window)) Keeper::of(*window).shown();
        WindowFit::Fit(*window);
    }

    // An exposure is looked at as it comes, before the window system's later events (a drag of the user's)
    // are handled.
    static void exposed(QObject* watched)
    {
        if (!watched->isWindowType()) return;
        auto* handle = static_cast<QWindow*>(watched);
        QWidget* window = QWidget::find(handle->winId());
        if (window == nullptr || !WindowFit::HasTitleBar(*window)) return;
        Keeper::of(*window).exposure(handle->isExposed());
    }
};

Keeper* keeperOf(const QWidget& window)
{
    return Keeper::find(window);
}

Record& recordOf(QWidget& window)
{
    return Keeper::of(window).record;
}

// The places asked before and with ask, the oldest let go of: a window waits for its frame a few asks at most.
std::vector<QPoint> withEarlier(const AskedPlace& ask)
{
    constexpr std::size_t Kept = 8;
    std::vector<QPoint> earlier = ask.Earlier;
    if (earlier.size() >= Kept) earlier.erase(earlier.begin());
    earlier.push_back(ask.Frame);
    return earlier;
}

// Places window's frame at framePosition: a window not yet created takes a move as its frame's, and so does a
// framed one. Created but unframed (shown, the window manager not done yet) it would take it as its inside's,
// leaving the title bar above: the native window is told it is the frame's.
void placeFrame(QWidget& window, const QPoint& framePosition, bool known)
{
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && window.testAttribute(Qt::WA_WState_Created) && !known)
        handle->setFramePosition(framePosition);
    else
        window.move(framePosition);
}
} // namespace

const Timings& CurrentTimings()
{
    return g_timings;
}

void SetTimings(const Timings& timings)
{
    g_timings = timings;
}

const Record* Find(const QWidget& window)
{
    const Keeper* keeper = keeperOf(window);
    return keeper != nullptr ? &keeper->record : nullptr;
}

State StateOf(const QWidget& window)
{
    const Record* record = Find(window);
    return record != nullptr ? record->Now : State::Hidden;
}

QMargins WindowFrameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // While the window manager is still building its frame (made 1 x 1, then sized), the frame can be read
    // as smaller than the window: taken as a frame, it would grow the window by as much.
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) return {};
    return margins;
}

bool FrameKnown(const QWidget& window)
{
    return !WindowFrameMargins(window).isNull();
}

bool Settled(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle != nullptr && handle->isExposed() &&
           (FrameKnown(window) || !framesWindows() || !WindowFit::HasTitleBar(window));
}

bool Ended(const QWidget& window)
{
    const Keeper* keeper = keeperOf(window);
    return window.isVisible() && keeper != nullptr && keeper->ended();
}

bool PlacedByWindowManager(const QWidget& window)
{
    const Record* record = Find(window);
    return window.isVisible() && record != nullptr && record->Now == State::Framing && !record->MovedByUser;
}

bool MovedByUser(const QWidget& window)
{
    const Record* record = Find(window);
    return record != nullptr && record->MovedByUser;
}

bool MoveIsUsers(const QWidget& window)
{
    const Record* record = Find(window);
    return record != nullptr && record->MovingByUser;
}

void WhenSettled(QWidget& window, const QObject& context, std::function<void(bool settled)> done)
{
    if (Settled(window)) {
        done(true);
        return;
    }
    Keeper::of(window).wait(context, std::move(done));
}

void MoveWindowFrame(QWidget& window, const QPoint& framePosition)
{
    const bool known = FrameKnown(window);
    qCDebug(lcPlacing).noquote() << window.windowTitle() << "frame to" << framePosition.x()
                                 << framePosition.y() << (known ? "" : "(frame not known)");
    placeFrame(window, framePosition, known);
    Record& record = recordOf(window);
    if (known) {
        // The window manager's answers to places asked before the frame was known may still be on their way.
        if (record.Asked) record.Asked = AskedPlace{framePosition, record.Asked->From, withEarlier(*record.Asked)};
    } else if (record.Asked) {
        record.Asked = AskedPlace{framePosition, window.pos(), withEarlier(*record.Asked)};
    } else {
        record.Asked = AskedPlace{framePosition, window.pos(), {}};
    }
}

void MoveWindowFrame(QWidget& window, const QPoint& framePosition, const QSize& size)
{
    // Moved first, as a move snaps with the size the window has; but one on the screen and not framed yet
    // would take a resize after the move as placing its inside.
    if (window.testAttribute(Qt::WA_WState_Created) && !FrameKnown(window)) {
        window.resize(size);
        MoveWindowFrame(window, framePosition);
        return;
    }
    MoveWindowFrame(window, framePosition);
    window.resize(size);
}

void PlaceWindowFrame(QWidget& window, const QRect& frame, const QWidget* reference)
{
    const bool known = FrameKnown(window);
    qCDebug(lcPlacing).noquote() << window.windowTitle() << "frame to cover" << rectText(frame)
                                 << (known ? "" : "(frame not known)");
    const QMargins margins = known                  ? WindowFrameMargins(window)
                             : reference != nullptr ? WindowFrameMargins(*reference)
                                                    : QMargins();
    window.resize(frame.marginsRemoved(margins).size());
    MoveWindowFrame(window, frame.topLeft());
    // A fit still to come fits to this frame now.
    Keeper& keeper = Keeper::of(window);
    if (known && !keeper.record.Target) return;
    keeper.record.Target = FrameTarget{frame, keeper.record.FitWidth};
    keeper.waitForOwnPlacing();
}

QRect ExpectedWindowFrame(const QWidget& window, const QWidget* reference)
{
    const Record* record = Find(window);
    const QWindow* handle = window.windowHandle();
    const bool exposed = handle != nullptr && handle->isExposed();
    // The user's last drop, told as the window manager lets go of the window the program hid: its inside was
    // put where its frame was dropped, whatever frame Qt still holds.
    if (record != nullptr && record->MovingByUser && record->LetGo && !window.isVisible())
        return {window.geometry().topLeft(), window.size().grownBy(record->Margins)};
    if (FrameKnown(window)) return window.frameGeometry();
    const QMargins margins = reference != nullptr ? WindowFrameMargins(*reference) : QMargins();
    if (record != nullptr && record->Asked && record->Asked->From == window.pos())
        return {record->Asked->Frame, window.size().grownBy(margins)};
    // The user's last move, told after the program hid the window, still on the screen: it was in the frame
    // it had.
    if (record != nullptr && record->MovingByUser && !window.isVisible() && exposed &&
        !record->Margins.isNull())
        return window.geometry().marginsAdded(record->Margins);
    // On the screen, a window is framed by the window manager that frames the reference, even when Qt has not
    // been told its frame (as after it was hidden and shown again on a busy desktop): its place is its
    // inside's, and taken as the frame's it would come back one border and title bar lower every time. One
    // past the limit for settling on the screen has no frame drawn around it.
    const bool onScreen = window.isVisible() && exposed;
    if (onScreen && StateOf(window) == State::Unsettled) return window.geometry();
    QPoint corner = window.pos();
    if (onScreen) corner -= QPoint(margins.left(), margins.top());
    return {corner, window.size().grownBy(margins)};
}

QRect StoredWindowFrame(const QWidget& window, const QWidget* reference)
{
    const QRect frame = ExpectedWindowFrame(window, reference);
    const Record* record = Find(window);
    if (record == nullptr) return frame;
    QRect user = frame;
    if (record->FitGrowth > 0 && record->FitGrowth < user.width() && window.width() == record->FitWidth)
        user.setWidth(user.width() - record->FitGrowth);
    if (record->ShiftOntoScreen > 0 && frame.left() + frame.width() == record->ShiftEdge)
        user.moveLeft(frame.left() + record->ShiftOntoScreen);
    return user;
}

void NoteShownFrame(QWidget& window, const QRect& stored, const QRect& shown)
{
    const bool shifted =
        shown.top() == stored.top() && shown.left() < stored.left() && shown.width() >= stored.width();
    NoteShiftedOntoScreen(window, shifted ? stored.left() - shown.left() : 0, shown.left() + shown.width());
}

void NoteFitted(QWidget& window, int growth, int width)
{
    Record& record = recordOf(window);
    record.FitGrowth = growth;
    record.FitWidth = width;
}

void NoteShiftedOntoScreen(QWidget& window, int shift, int edge)
{
    Record& record = recordOf(window);
    record.ShiftOntoScreen = std::max(0, shift);
    record.ShiftEdge = edge;
}

void WidenOnceSettled(QWidget& window, int width)
{
    Keeper& keeper = Keeper::of(window);
    keeper.record.WidenTo = std::max(keeper.record.WidenTo, width);
    keeper.waitForOwnPlacing();
}

void Install()
{
    static Watch* watch = nullptr;
    if (watch != nullptr || QCoreApplication::instance() == nullptr) return;
    watch = new Watch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
    QCoreApplication::instance()->installNativeEventFilter(watch);
    QObject::connect(watch, &QObject::destroyed, [] { watch = nullptr; });
}

} // namespace WindowPlacing
