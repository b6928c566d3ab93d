// Stored window places on the screens present now.
#include "core/uRegistryRoutines.h"
#include "core/uWindowPositions.h"

#include <QDir>
#include <gtest/gtest.h>

// Checks the geometry that brings stored windows back into reach, with fixed rectangles going in
// and expected ones coming out. Four of the tests walk a table of cases and print the case's text
// on a mismatch, so one failing case doesn't hide those after it. The main window test instead
// writes a place and reads it back, so it depends on what is stored between its calls. Rectangles
// are given as x, y, width, height.
TEST(WindowPositions, APlaceNoScreenShowsMovesOntoThePrimaryScreen)
{
    const QRect primary(0, 0, 1920, 1040);
    const QRect second(1920, 0, 1280, 1000);
    struct Case {
        const char* what;
        QRect stored;
        QList<QRect> screens;
        QRect expected;
    };
    // A window moves only as far as it must: with the second screen gone, x 2000 becomes 1920 -
    // 1109 = 811. At x -1000, 109 pixels still show and it stays; at -1100 only 9 do, so it moves
    // to 0. A window larger than the screen is cut to the screen's size.
    const Case cases[] = {
        {"on the primary", {100, 50, 1109, 165}, {primary}, {100, 50, 1109, 165}},
        {"on the second screen", {2000, 10, 1109, 165}, {primary, second}, {2000, 10, 1109, 165}},
        {"second screen unplugged", {2000, 10, 1109, 165}, {primary}, {811, 10, 1109, 165}},
        {"far above", {300, -5000, 800, 165}, {primary}, {300, 0, 800, 165}},
        {"mostly off the left edge", {-1000, 20, 1109, 165}, {primary}, {-1000, 20, 1109, 165}},
        {"only a sliver left", {-1100, 20, 1109, 165}, {primary}, {0, 20, 1109, 165}},
        {"wider than the screen", {5000, 0, 3000, 165}, {primary}, {0, 0, 1920, 165}},
        // A window wider in another language than where it was left, or left on a larger screen.
        {"past the right edge", {1600, 100, 521, 300}, {primary}, {1399, 100, 521, 300}},
        {"past the right edge, a second screen beside", {1600, 100, 521, 300}, {primary, second},
         {1399, 100, 521, 300}},
        {"past the bottom edge", {100, 900, 400, 300}, {primary}, {100, 740, 400, 300}},
        {"past the bottom right corner", {1800, 1000, 521, 300}, {primary}, {1399, 740, 521, 300}},
        {"past the second screen's right edge", {3000, 10, 521, 300}, {primary, second}, {2679, 10, 521, 300}},
        {"taller than the screen", {100, 50, 400, 1200}, {primary}, {100, 0, 400, 1040}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.stored, c.screens, primary), c.expected) << c.what;
}

TEST(WindowPositions, MainWindowPlaceDefaultsToTheWorkAreaAndIsWrittenBack)
{
    // Must come before the first read: a place left by an earlier run would be returned instead of
    // the defaults.
    QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
    const TMainWindowPlace first = ReadMainWindowPlace(QRect(10, 20, 1600, 900));
    EXPECT_EQ(first.Top, 20);
    EXPECT_EQ(first.Left, 10);
    EXPECT_EQ(first.Width, 1600);
    // The order here is top, left, width, unlike QRect, which takes x first.
    WriteMainWindowPlace({5, 6, 700});
    // The same area is passed again, so 5, 6 and 700 can't come from the defaults, which would be
    // 20, 10 and 1600.
    const TMainWindowPlace second = ReadMainWindowPlace(QRect(10, 20, 1600, 900));
    EXPECT_EQ(second.Top, 5);
    EXPECT_EQ(second.Left, 6);
    EXPECT_EQ(second.Width, 700);
}

TEST(WindowPositions, AFrameOutOfReachComesBackOnItsScreenBelowTheStrip)
{
    const QRect primary(0, 0, 1280, 1024);
    const QRect second(1280, 0, 1024, 768);
    // The strip is 2 pixels wider than the primary screen, so it reaches slightly into the second.
    const QRect strip(0, 0, 1282, 126);
    constexpr int Title = 20;
    struct Case {
        const char* what;
        QRect frame;
        QRect expected;
    };
    // At y -20 the 20 pixel title bar is just out of sight, so the frame comes back although its
    // lower part still shows. Sizes are kept here: 1000 high placed at 126 runs past the bottom at
    // 1024, because staying clear of the strip comes first.
    const Case cases[] = {
        {"below the strip", {300, 200, 267, 74}, {300, 200, 267, 74}},
        {"on the second screen, beside the strip", {1500, 10, 267, 74}, {1500, 10, 267, 74}},
        {"title bar above the screen", {0, -20, 275, 101}, {0, 126, 275, 101}},
        {"over the strip", {300, 40, 200, 120}, {300, 126, 200, 120}},
        {"far off the top left", {-3000, -2000, 267, 74}, {0, 126, 267, 74}},
        {"far off the bottom right", {5000, 4000, 190, 230}, {1280 - 190, 1024 - 230, 190, 230}},
        {"mostly off the left edge, title bar in reach", {-150, 300, 267, 74}, {-150, 300, 267, 74}},
        {"taller than the room below the strip", {100, 50, 300, 1000}, {100, 126, 300, 1000}},
        {"past the right edge", {1100, 300, 267, 74}, {1013, 300, 267, 74}},
        {"past the bottom edge", {300, 1000, 267, 74}, {300, 950, 267, 74}},
        {"past the second screen's right edge", {2200, 300, 267, 74}, {2037, 300, 267, 74}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameInReach(c.frame, Title, {primary, second}, primary, strip), c.expected) << c.what;
}

// A layout stored below a strip that has grown since goes down together as far as the strip reaches into its
// highest window; windows beside or above the strip stay, and one reaching the screen's bottom keeps reaching it.
TEST(WindowPositions, ALayoutGoesDownTogetherBelowAGrownStrip)
{
    const QRect area(0, 0, 1280, 1024);
    const QRect strip(0, 0, 1282, 190);
    struct Case {
        const char* what;
        QList<QRect> frames;
        int drop;
    };
    // The highest window sets the drop for the whole layout: 190 - 126 = 64.
    const Case cases[] = {
        {"tiled below a strip 64 lower", {{0, 126, 275, 101}, {275, 200, 213, 213}, {882, 126, 398, 272}}, 64},
        {"already below", {{0, 190, 275, 101}, {275, 300, 213, 213}}, 0},
        {"lower than needed", {{0, 400, 275, 101}}, 0},
        {"beside the strip", {{1300, 50, 275, 101}}, 0},
        {"none", {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutDropBelowStrip(c.frames, strip), c.drop) << c.what;

    EXPECT_EQ(FollowStrip(QRect(0, 126, 275, 101), 64, area), QRect(0, 190, 275, 101));
    // The bottom stays at 1024, so the height gives up the drop: 898 - 64 = 834.
    EXPECT_EQ(FollowStrip(QRect(0, 126, 1280, 898), 64, area), QRect(0, 190, 1280, 834)) << "reaching the bottom";
    EXPECT_EQ(FollowStrip(QRect(0, 190, 1280, 834), -64, area), QRect(0, 126, 1280, 898)) << "strip shrunk";
    // The frame starts at x 1300, past the strip's right end at 1282.
    EXPECT_FALSE(UnderStrip(QRect(1300, 200, 100, 100), strip));
}

// A window opening or coming back on its own goes below the strip as it is now when it reaches up into it.
TEST(WindowPositions, AWindowComingBackGoesBelowTheStripAsItIsNow)
{
    const QRect area(0, 0, 1280, 1024);
    const QRect strip(0, 0, 1282, 190);
    struct Case {
        const char* what;
        QRect frame;
        QRect expected;
    };
    // The last frame overlaps the strip, reaching from -40 to 61, yet stays because its top is
    // above the strip's.
    const Case cases[] = {
        {"under the strip as it was", {882, 126, 398, 272}, {882, 190, 398, 272}},
        {"reaching the bottom", {0, 126, 1280, 898}, {0, 190, 1280, 834}},
        {"already below", {0, 227, 275, 275}, {0, 227, 275, 275}},
        {"beside the strip", {1300, 50, 275, 101}, {1300, 50, 275, 101}},
        {"above the strip's top", {0, -40, 275, 101}, {0, -40, 275, 101}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptBelowStrip(c.frame, strip, area), c.expected) << c.what;
}
