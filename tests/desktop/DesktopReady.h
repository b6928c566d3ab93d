#pragma once
// The test program's own display and window manager, as every desktop test needs them: skips the test when
// their programs are not installed, fails it when they are but did not start. With what the desktop tests do
// on it as a user does (drag a window by its frame through the window manager) and wait for (a window's
// placing to end).
#include "support/VirtualDesktop.h"

#include "platform/Waiting.h"
#include "platform/WindowPlacing.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

inline void RequireFramingDesktop()
{
    const VirtualDesktop* desktop = VirtualDesktop::instance();
    ASSERT_NE(desktop, nullptr) << "main() made no desktop";
    if (!desktop->Missing().isEmpty()) GTEST_SKIP() << desktop->Missing().toStdString();
    ASSERT_TRUE(desktop->Failure().isEmpty()) << desktop->Failure().toStdString();
    ASSERT_TRUE(VirtualDesktop::WaitForWindowManager()) << "the window manager framed no window";
}

/// "x,y wxh" of a frame, for failure messages.
inline std::string frameText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

/// Waits until the placing of every one of windows has ended (WindowPlacing::Ended): what a test waits for
/// before it looks where a window is. False after ms: long, as a busy window manager can take seconds.
inline bool waitUntilPlaced(const QList<const QWidget*>& windows, int ms = 60000)
{
    return Waiting::waitUntil(
               [&] {
                   for (const QWidget* window : windows)
                       if (window == nullptr || !WindowPlacing::Ended(*window)) return false;
                   return true;
               },
               ms) == Waiting::WaitResult::Done;
}

/// The placing's timings set for as long as it lives, those before put back after: a test gives a limit it
/// would otherwise wait on at its full length.
class PlacingTimings
{
public:
    explicit PlacingTimings(const WindowPlacing::Timings& timings) : m_before(WindowPlacing::CurrentTimings())
    {
        WindowPlacing::SetTimings(timings);
    }
    ~PlacingTimings() { WindowPlacing::SetTimings(m_before); }
    PlacingTimings(const PlacingTimings&) = delete;
    PlacingTimings& operator=(const PlacingTimings&) = delete;

private:
    WindowPlacing::Timings m_before;
};

/// Runs xdotool with \a steps, acting on the desktop as the user does through the window manager; false
/// when it is missing or fails.
inline bool xdotool(const QStringList& steps)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    return !xdotool.isEmpty() && QProcess::execute(xdotool, steps) == 0;
}

/// Asks the window manager to move \a window's frame to \a frame as the user's drag does (as a pager asks
/// it); it tells the window of its new place as after a drag. Returns at once; false without the display.
inline bool askWindowManagerToDrag(const QWidget& window, const QPoint& frame)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray name("_NET_MOVERESIZE_WINDOW");
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()),
                              nullptr),
        &free);
    if (!atom) return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = atom->atom;
    constexpr uint32_t NorthWestGravity = 1, XAndY = (1u << 8) | (1u << 9), FromTheUser = 2u << 12;
    event.data.data32[0] = NorthWestGravity | XAndY | FromTheUser;
    event.data.data32[1] = uint32_t(frame.x());
    event.data.data32[2] = uint32_t(frame.y());
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    return true;
}

/// Where the window manager has \a window's frame on the display now, read from the display without running
/// the program's events; nothing while the window is not in a frame of the window manager's.
inline std::optional<QPoint> frameOnTheDisplay(const QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(window.winId())), nullptr),
        &free);
    if (!tree || tree->parent == root) return std::nullopt;
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> frame(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, tree->parent), nullptr), &free);
    if (!frame) return std::nullopt;
    return QPoint(frame->x, frame->y);
}

/// Waits, without running the program's events, until the window manager has put window in a frame of its
/// own on the screen, where the user sees it; false after a long while.
inline bool mappedInAFrame(const QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    xcb_flush(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    QElapsedTimer waited;
    waited.start();
    while (!waited.hasExpired(20000)) {
        const xcb_window_t id = xcb_window_t(window.winId());
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &free);
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr),
            &free);
        if (tree && tree->parent != root && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return true;
        QThread::msleep(10);
    }
    return false;
}

/// Waits, without running the program's events, until the window manager has \a window's frame at one of
/// \a frames on the display (a drop the program is not told of yet); false after a long while.
inline bool frameOnTheDisplayAt(const QWidget& window, const QList<QPoint>& frames)
{
    const auto there = [&] {
        const std::optional<QPoint> frame = frameOnTheDisplay(window);
        return frame && frames.contains(*frame);
    };
    QElapsedTimer waited;
    waited.start();
    while (!there() && !waited.hasExpired(20000))
        QThread::msleep(10);
    return there();
}

/// Moves \a window's frame to \a frame as a user's drag does (askWindowManagerToDrag). Asked after what the
/// program asked of the window so far, as the user drags what is on the screen. True once the frame is there.
inline bool dragFrameTo(QWidget& window, const QPoint& frame)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // The window manager may not take a move while it still brings the window onto the screen: the user
    // takes it again.
    for (int tries = 0; tries < 10; ++tries) {
        if (!askWindowManagerToDrag(window, frame)) return false;
        if (Waiting::waitUntil([&] { return window.frameGeometry().topLeft() == frame; }, 1000) ==
            Waiting::WaitResult::Done)
            return true;
    }
    return false;
}

/// Moves \a window's frame by \a offset as a user's drag does (dragFrameTo); true once the frame is there.
inline bool moveThroughWindowManager(QWidget& window, const QPoint& offset)
{
    return dragFrameTo(window, window.frameGeometry().topLeft() + offset);
}
