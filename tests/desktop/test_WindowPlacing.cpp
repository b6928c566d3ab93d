// A window's placing record under a window manager that frames windows: the window settles once its frame is
// known, also when the window system never tells it (the frame is read again); one that never settles (kept
// minimised, or shown without a frame) ends its placing at the limit, widened all the same; moves once the
// window is on the screen are the user's, the window manager's placing of a window shown is not.
#include "DesktopReady.h"

#include "core/uWindowPositions.h"
#include "platform/WindowFit.h"

#include <QScopeGuard>
#include <QWidget>
#include <QWindow>

#include <array>

namespace
{
class WindowPlacingOnADesktop : public ::testing::Test
{
protected:
    void SetUp() override { RequireFramingDesktop(); }

    static std::string text(const QRect& r) { return frameText(r); }
    static bool waitFor(const std::function<bool()>& condition, int ms = 20000)
    {
        return Waiting::waitUntil(condition, ms) == Waiting::WaitResult::Done;
    }
    /// Shows window at size with its frame at place; true once its placing has ended.
    static bool showPlaced(QWidget& window, const QSize& size, const QPoint& place)
    {
        window.resize(size);
        MoveWindowFrame(window, place);
        window.show();
        return waitUntilPlaced({&window});
    }
};
} // namespace

TEST_F(WindowPlacingOnADesktop, AWindowSettlesAtTheFramePlaceItWasGiven)
{
    QWidget window;
    const QPoint place(230, 170);
    ASSERT_TRUE(showPlaced(window, QSize(300, 200), place)) << text(window.frameGeometry());
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Settled);
    EXPECT_TRUE(WindowPlacing::FrameKnown(window));
    EXPECT_EQ(window.frameGeometry().topLeft(), place) << text(window.frameGeometry());
    EXPECT_EQ(window.size(), QSize(300, 200));
    // The window manager's placing of it as it was shown is not the user's.
    EXPECT_FALSE(WindowPlacing::MovedByUser(window));
    window.hide();
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Hidden);
}

// Moved by the program once on the screen, hidden and shown again, the window is framed by the window manager
// around its inside where that is, and is told of no move: it reads its frame again, and once its placing has
// ended knows the frame the window system has put around it.
TEST_F(WindowPlacingOnADesktop, AFrameTheWindowSystemDidNotTellIsReadAgain)
{
    QWidget window;
    ASSERT_TRUE(showPlaced(window, QSize(320, 180), QPoint(300, 260)));
    MoveWindowFrame(window, QPoint(340, 290));
    ASSERT_TRUE(waitFor([&] { return frameOnTheDisplay(window) == QPoint(340, 290); }));
    window.hide();
    ASSERT_TRUE(waitFor([&] { return !window.windowHandle()->isExposed() && !frameOnTheDisplay(window); }));
    window.show();
    ASSERT_TRUE(waitUntilPlaced({&window})) << text(window.frameGeometry());
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Settled);
    EXPECT_TRUE(WindowPlacing::FrameKnown(window));
    const QRect system = window.geometry().marginsAdded(window.windowHandle()->frameMargins());
    EXPECT_EQ(window.frameGeometry(), system)
        << text(window.frameGeometry()) << ", on the display " << text(system);
    EXPECT_EQ(frameOnTheDisplay(window), window.frameGeometry().topLeft()) << text(window.frameGeometry());
}

// A window that does not settle, kept minimised or shown without a frame (as under a window manager that
// draws none), ends its placing when the limit passes: it is widened as it stands then, once, and those
// waiting are told it did not settle.
TEST_F(WindowPlacingOnADesktop, AWindowThatNeverSettlesIsWidenedOnceTheLimitHasPassed)
{
    const QString frameless = VirtualDesktop::instance()->FramelessTitle();
    if (frameless.isEmpty()) GTEST_SKIP() << "the window manager's settings were not found";
    const PlacingTimings timings({.IntervalMs = 20, .SettleLimitMs = 300});
    struct Case {
        const char* what;
        bool minimised;
    };
    for (const Case& c : {Case{"kept minimised", true}, Case{"shown without a frame", false}}) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setWindowTitle(c.minimised ? QStringLiteral("Minimised") : frameless);
        window.resize(200, 150);
        MoveWindowFrame(window, QPoint(200, 200));
        if (c.minimised)
            window.showMinimized();
        else
            window.show();
        ASSERT_TRUE(waitFor([&] { return window.windowHandle()->isVisible(); }));
        ASSERT_FALSE(WindowPlacing::Settled(window));
        WindowFit::Widen(window, 420);
        int told = 0;
        bool settled = true;
        WindowPlacing::WhenSettled(window, window, [&](bool s) {
            ++told;
            settled = s;
        });
        ASSERT_TRUE(waitUntilPlaced({&window}, 10000)) << text(window.frameGeometry());
        EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Unsettled);
        EXPECT_EQ(window.width(), 420);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(settled);
        // Widened again past the limit, it is widened at once, and nothing waits on it any more.
        WindowFit::Widen(window, 460);
        EXPECT_EQ(window.width(), 460);
        EXPECT_TRUE(WindowPlacing::Ended(window));
    }
}

// Once the window is on the screen, a move the window system tells of is the user's; the window manager's
// placing of it as it is shown, and its letting go of it as it is hidden, are not.
TEST_F(WindowPlacingOnADesktop, OnlyMovesOnceTheWindowIsOnTheScreenAreTheUsers)
{
    QWidget window;
    ASSERT_TRUE(showPlaced(window, QSize(260, 160), QPoint(150, 300)));
    EXPECT_FALSE(WindowPlacing::MovedByUser(window));
    // Hidden, the window is let go of by the window manager, its inside put where its frame was.
    const QRect frame = window.frameGeometry();
    window.hide();
    ASSERT_TRUE(waitFor([&] { return window.geometry().topLeft() == frame.topLeft(); }))
        << text(window.geometry());
    EXPECT_FALSE(WindowPlacing::MovedByUser(window));
    // Shown again, placed anew by the window manager, and not by the user.
    window.show();
    ASSERT_TRUE(waitUntilPlaced({&window}));
    EXPECT_EQ(window.frameGeometry(), frame) << text(window.frameGeometry());
    EXPECT_FALSE(WindowPlacing::MovedByUser(window));
    ASSERT_TRUE(moveThroughWindowManager(window, QPoint(70, 40))) << text(window.frameGeometry());
    EXPECT_TRUE(WindowPlacing::MovedByUser(window));
}

// Placed again before the program has heard how the window manager framed it (a layout brought back below a
// strip that is still growing), the window hears of the window manager's answer to the first ask after the
// second: neither is the user's, and it ends at the last place asked.
TEST_F(WindowPlacingOnADesktop, TheAnswerToAnEarlierAskIsNotTheUsers)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    // While the program holds the display, the window manager takes nothing in; a window manager stopped
    // instead might be holding the display itself.
    const auto holdDisplay = [connection](bool hold) {
        if (hold)
            xcb_grab_server(connection);
        else
            xcb_ungrab_server(connection);
        xcb_flush(connection);
    };
    auto release = qScopeGuard([&] { holdDisplay(false); });
    QWidget window;
    const QSize size(280, 170);
    window.resize(size);
    MoveWindowFrame(window, QPoint(100, 100));
    // The window manager frames the window and answers the first ask while the program looks away.
    holdDisplay(true);
    window.show();
    const QPoint first(100, 125);
    const QPoint second(100, 150);
    WindowPlacing::PlaceWindowFrame(window, QRect(first, size));
    holdDisplay(false);
    ASSERT_TRUE(frameOnTheDisplayAt(window, {first}));
    // Asked again before the program has heard that answer, which it then hears before the second's.
    holdDisplay(true);
    WindowPlacing::PlaceWindowFrame(window, QRect(second, size));
    // Heard only now, the framing at the place before the asks is an answer too: the program may put the window
    // where it was last asked at once, and reads its own move until the window manager gets to it.
    ASSERT_TRUE(waitFor([&] {
        const QPoint at = window.frameGeometry().topLeft();
        return at == first || at == second;
    })) << text(window.frameGeometry());
    holdDisplay(false);
    ASSERT_TRUE(frameOnTheDisplayAt(window, {second}));
    ASSERT_TRUE(waitUntilPlaced({&window})) << text(window.frameGeometry());
    EXPECT_FALSE(WindowPlacing::MovedByUser(window));
    EXPECT_EQ(window.frameGeometry().topLeft(), second) << text(window.frameGeometry());
}

// Asked elsewhere as soon as it is shown, before its frame is known, the window may be framed first where it
// was before the ask: the window manager takes in the older place late (also after its answer to the ask, a
// window hidden and shown again before it was let go of). Not the user's drag: the window ends where it was asked.
TEST_F(WindowPlacingOnADesktop, AWindowAskedElsewhereAsItIsShownEndsWhereItWasAsked)
{
    QWidget window;
    const QPoint before(40, 300);
    const QPoint asked(0, 420);
    window.resize(300, 180);
    MoveWindowFrame(window, before);
    window.show();
    MoveWindowFrame(window, asked);
    ASSERT_TRUE(waitUntilPlaced({&window})) << text(window.frameGeometry());
    EXPECT_EQ(window.frameGeometry().topLeft(), asked) << text(window.frameGeometry());
    EXPECT_TRUE(frameOnTheDisplayAt(window, {asked}));
    EXPECT_FALSE(WindowPlacing::MovedByUser(window));
    // A drag of the window placed is the user's.
    ASSERT_TRUE(dragFrameTo(window, QPoint(60, 380)));
    EXPECT_TRUE(WindowPlacing::MovedByUser(window));
}
