// A window's placing record on the test platform, which draws no frames: a window has settled once it is
// exposed. Under a window manager that frames windows: tests/desktop/test_WindowPlacing.cpp.
#include "platform/Waiting.h"
#include "platform/WindowPlacing.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace
{
bool untilSettled(const std::function<bool()>& condition)
{
    return Waiting::waitUntil(condition, 10000) == Waiting::WaitResult::Done;
}
} // namespace

TEST(WindowPlacing, AWindowShownLaterIsToldOnceItIsOnTheScreen)
{
    QWidget window;
    std::optional<bool> told;
    int calls = 0;
    WindowPlacing::WhenSettled(window, window, [&](bool settled) {
        told = settled;
        ++calls;
    });
    EXPECT_FALSE(told.has_value());
    window.show();
    ASSERT_TRUE(untilSettled([&] { return told.has_value(); }));
    EXPECT_TRUE(*told);
    EXPECT_TRUE(WindowPlacing::Settled(window));
    // Once only, whatever happens to the window after.
    window.move(window.pos() + QPoint(10, 10));
    window.hide();
    window.show();
    ASSERT_TRUE(untilSettled([&] { return window.windowHandle()->isExposed(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST(WindowPlacing, ASettledWindowIsToldAtOnce)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(untilSettled([&] { return WindowPlacing::Settled(window); }));
    bool told = false;
    WindowPlacing::WhenSettled(window, window, [&](bool settled) { told = settled; });
    EXPECT_TRUE(told);
}

TEST(WindowPlacing, NothingIsToldOnceTheContextIsGone)
{
    QWidget window;
    auto context = std::make_unique<QObject>();
    bool told = false;
    WindowPlacing::WhenSettled(window, *context, [&](bool) { told = true; });
    context.reset();
    window.show();
    ASSERT_TRUE(untilSettled([&] { return WindowPlacing::Settled(window); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(told);
}

TEST(WindowPlacing, AHiddenWindowHasNotSettled)
{
    QWidget window;
    EXPECT_FALSE(WindowPlacing::Settled(window));
    window.show();
    ASSERT_TRUE(untilSettled([&] { return WindowPlacing::Settled(window); }));
    window.hide();
    EXPECT_FALSE(WindowPlacing::Settled(window));
}

TEST(WindowPlacing, TheRecordFollowsAWindowFromShownToSettledToHidden)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Placed"));
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Hidden);
    EXPECT_FALSE(WindowPlacing::Ended(window));
    window.show();
    EXPECT_NE(WindowPlacing::StateOf(window), WindowPlacing::State::Hidden);
    ASSERT_TRUE(untilSettled([&] { return WindowPlacing::Ended(window); }));
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Settled);
    ASSERT_NE(WindowPlacing::Find(window), nullptr);
    EXPECT_FALSE(WindowPlacing::Find(window)->MovedByUser);
    window.hide();
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Hidden);
    EXPECT_FALSE(WindowPlacing::Ended(window));
}

// Those waiting on one window are told in the order they asked, each once: where windows go does not depend
// on which of them a timer happens to tell first.
TEST(WindowPlacing, ThoseWaitingAreToldInTheOrderTheyAsked)
{
    QWidget window;
    QStringList told;
    for (const char* who : {"first", "second", "third"})
        WindowPlacing::WhenSettled(window, window, [&told, who](bool) { told << QLatin1String(who); });
    window.show();
    ASSERT_TRUE(untilSettled([&] { return WindowPlacing::Ended(window); }));
    EXPECT_EQ(told, QStringList({"first", "second", "third"}));
}

// What the program changed only to show a window whole is left out of the place stored: its widening for its
// title while it keeps that width, its move onto the screen while its frame still ends at that edge.
TEST(WindowPlacing, TheStoredFrameIsTheOneTheUserGave)
{
    struct Case {
        const char* what;
        int growth;     // widened by, to the window's width now
        int widthSince; // the window's width changed since by (0: kept)
        int shift;      // moved left by, to end at the edge
        int edgeSince;  // its frame's right edge moved since by (0: still at the edge)
        QRect stored;
    };
    const QRect shown(300, 200, 400, 250);
    const Case cases[] = {
        {"neither", 0, 0, 0, 0, shown},
        {"widened", 60, 0, 0, 0, QRect(300, 200, 340, 250)},
        {"widened, then sized by the user", 60, 25, 0, 0, QRect(300, 200, 425, 250)},
        {"moved onto the screen", 0, 0, 80, 0, QRect(380, 200, 400, 250)},
        {"moved onto the screen, then away by the user", 0, 0, 80, -30, QRect(270, 200, 400, 250)},
        {"widened and moved onto the screen", 60, 0, 60, 0, QRect(360, 200, 340, 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setGeometry(shown);
        WindowPlacing::NoteFitted(window, c.growth, c.growth > 0 ? shown.width() : 0);
        WindowPlacing::NoteShiftedOntoScreen(window, c.shift, shown.left() + shown.width());
        window.setGeometry(shown.adjusted(c.edgeSince, 0, c.edgeSince + c.widthSince, 0));
        EXPECT_EQ(WindowPlacing::StoredWindowFrame(window, nullptr), c.stored);
    }
}
