// Tool windows sticking to work-area edges and to other windows.
#include "core/uSnapToMonitor.h"

#include <gtest/gtest.h>

namespace
{
// The size of the window being moved. With the rectangles below it fixes the numbers in the cases,
// such as a right edge at x + 300.
const QSize Size(300, 200);
const QRect Work(0, 0, 1920, 1040);
const QRect MainBar(0, 0, 1920, 165);
const QRect Other(600, 400, 400, 300);

// The snap function changes the position in place, so this helper starts from an unsnapped one and
// returns the result.
TSnapPosition snappedToWindow(int x, int y, const QRect& other, bool topOnly)
{
    TSnapPosition p{x, y};
    SnapToWindowEdges(Size, other, topOnly, p);
    return p;
}
} // namespace

TEST(SnapToMonitor, WorkAreaEdgesWithinTwentyPixels)
{
    struct Case {
        int x, y;
        int ex, ey;
        bool sx, sy;
    };
    // The distance must be below 20: y = 19 snaps and y = 20 does not. For the far edges the
    // window's own size counts, so 830 + 200 = 1030 lies 10 short of 1040 and moves y to 840.
    const Case cases[] = {
        {10, 10, 0, 0, true, true},        // near the top-left corner: both edges
        {500, 19, 500, 0, false, true},    // top only
        {500, 20, 500, 20, false, false},  // 20 pixels is too far
        {1605, 500, 1620, 500, true, false}, // right edge: 1605 + 300 is 15 from 1920
        {500, 830, 500, 840, false, true},   // bottom edge
        {-15, 500, 0, 500, true, false},     // left of the edge snaps back
    };
    for (const Case& c : cases) {
        TSnapPosition p{c.x, c.y};
        SnapToMonitorEdges(Work, Size, p);
        EXPECT_EQ(p.X, c.ex) << c.x << "," << c.y;
        EXPECT_EQ(p.Y, c.ey) << c.x << "," << c.y;
        EXPECT_EQ(p.SnappedX, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(p.SnappedY, c.sy) << c.x << "," << c.y;
    }
    // Both axes are marked as snapped already. At 5 pixels from the edge x would otherwise become
    // 0, so an earlier snap takes precedence over a later one.
    TSnapPosition done{5, 5, true, true};
    SnapToMonitorEdges(Work, Size, done);
    EXPECT_EQ(done.X, 5);
}

TEST(SnapToMonitor, BelowTheMainWindowWhateverTheX)
{
    for (int x : {0, 333, 1500}) {
        // The bar ends at y = 165, so a top at 180 is 15 away and snaps. At 190 it is 25 away and
        // stays.
        const TSnapPosition p = snappedToWindow(x, 165 + 15, MainBar, true);
        EXPECT_EQ(p.Y, 165) << x;
        EXPECT_EQ(p.X, x) << x;
        EXPECT_TRUE(p.SnappedY);
        EXPECT_FALSE(p.SnappedX);
    }
    EXPECT_EQ(snappedToWindow(100, 165 + 25, MainBar, true).Y, 190);
    // Beside the main window's right edge does not count with TopOnly.
    EXPECT_FALSE(snappedToWindow(1925, 5, MainBar, true).SnappedX);
}

TEST(SnapToMonitor, OtherWindowsEdgesInTheirOrder)
{
    struct Case {
        const char* what;
        int x, y;
        int ex, ey;
    };
    // Both axes snap together. At (1010, 395), x goes to the right edge, 600 + 400 = 1000, and y
    // lines up with the top at 400. At (290, 410), the window's right edge at 590 is 10 short of
    // 600, which gives x = 300.
    const Case cases[] = {
        {"beside its right edge", 1010, 395, 1000, 400},
        {"beside its left edge", 290, 410, 300, 400},
        {"on its top", 605, 190, 600, 200},
        {"below its bottom", 590, 710, 600, 700},
        {"far away", 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        const TSnapPosition p = snappedToWindow(c.x, c.y, Other, false);
        EXPECT_EQ(p.X, c.ex) << c.what;
        EXPECT_EQ(p.Y, c.ey) << c.what;
    }
}

TEST(SnapToMonitor, MaximisedBelowTheMainWindow)
{
    struct Case {
        const char* what;
        QRect main, work, expected;
    };
    // The top is the main window's lower edge, and the height is what remains of the work area:
    // 1040 - 165 = 875. Left and width come from the work area, so a main window 800 wide still
    // gives 1280. The height does not drop below 1.
    const Case cases[] = {
        {"bar across the top", MainBar, Work, QRect(0, 165, 1920, 875)},
        {"work area below a top panel", QRect(0, 30, 1920, 165), QRect(0, 30, 1920, 1010), QRect(0, 195, 1920, 845)},
        {"second monitor", QRect(1920, 0, 800, 100), QRect(1920, 0, 1280, 1024), QRect(1920, 100, 1280, 924)},
        // A main window hanging below the work area still leaves a window to see.
        {"main window lower than the work area", QRect(0, 1000, 800, 100), Work, QRect(0, 1100, 1920, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaximisedBelow(c.main, c.work), c.expected) << c.what;
}
