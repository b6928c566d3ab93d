// When the splash may close: never before the start-up windows exist, never before its first wait.
#include "core/uSplashScreen.h"

#include <gtest/gtest.h>

using Action = TSplashTiming::Action;

TEST(Splash, WindowsReadyBeforeTheFirstWaitFadeWhenItEnds)
{
    TSplashTiming timing;
    timing.Start();
    // The windows are ready while the first wait still runs, so nothing starts yet. The timer
    // decides, and closing is allowed only after the fade has finished.
    EXPECT_EQ(timing.MainFormReady(), Action::None);
    EXPECT_FALSE(timing.CanClose());
    EXPECT_EQ(timing.TimerFired(), Action::StartFade);
    EXPECT_FALSE(timing.CanClose()); // fading
    timing.FadeFinished();
    EXPECT_TRUE(timing.CanClose());
}

TEST(Splash, TimerFiredEarlyWaitsForTheWindowsThenRestartsShort)
{
    TSplashTiming timing;
    timing.Start();
    EXPECT_EQ(timing.TimerFired(), Action::None);
    // Firing again without the windows changes nothing, however often it happens.
    EXPECT_EQ(timing.TimerFired(), Action::None);
    EXPECT_FALSE(timing.CanClose());
    // The first wait is already over, so the late windows ask for a new timer run, and the fade
    // starts when that one ends.
    EXPECT_EQ(timing.MainFormReady(), Action::RestartTimer);
    EXPECT_EQ(timing.TimerFired(), Action::StartFade);
    timing.FadeFinished();
    EXPECT_TRUE(timing.CanClose());
}

TEST(Splash, PictureIsDrawnAtItsSize)
{
    const QPixmap picture = TSplashScreen::Picture(0, QStringLiteral("1.0.0 (Build 001)"));
    EXPECT_EQ(picture.size(), QSize(TSplashScreen::PictureWidth, TSplashScreen::PictureHeight));
    // The version text is the same in both pictures, so the difference must come from the first
    // argument.
    EXPECT_NE(picture.toImage(), TSplashScreen::Picture(1, QStringLiteral("1.0.0 (Build 001)")).toImage());
}
