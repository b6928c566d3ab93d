// Waiting for a window to settle on the screen, on the test platform, which draws no frames: a window has
// settled once it is exposed.
#include "platform/WindowPlacing.h"
#include "platform/Waiting.h"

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
