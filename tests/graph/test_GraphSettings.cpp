// The graph's settings round trip: stored into the graph module data and channel table, read back by the
// slot set-up of a new graph.
#include "GraphTestSupport.h"

#include "graph/uGraphSettings.h"

#include <gtest/gtest.h>

namespace
{

// GoogleTest builds a new fixture for each test, so what one test stores in env.globals does not
// reach the next. Inside a test the models are given that same globals object, and it is the only
// path by which settings pass from one model to another.
struct GraphSettings : ::testing::Test {
    GraphTest::Environment env;

    void SetUp() override
    {
        // Sample i holds 30 + i, so the 40 samples climb from 30 to 69.
        env.fillRun(1, 40, 10.0, [](int i) { return 30.0 + i; });
    }
};

TEST_F(GraphSettings, AStoredGraphComesBackWithItsSlotsAxesColoursAndSmoothing)
{
    TGraphModel before(env.globals);
    before.SetupChannelSlots(true);
    // The run has to be built before the store. The test further down that leaves this call out
    // finds the module data unchanged after StoreGraphSettings.
    before.BuildRun(1);
    before.Slot(2).SetVisible(false);
    before.Slot(0).SetVisible(true);
    // The defaults give a slot the axis of its own number, so a 5 on slot 0 shows that the stored
    // index was read back.
    before.Slot(0).SetAxisIndex(5);
    before.Slot(0).SetSmoothing(300);
    before.Slot(0).SetRunColour(2, 0xFF112233);
    TCustomAxis& axis = before.Slot(5).Axis;
    // The order is position, maximum, minimum, then four flags and the title; the one false flag
    // is AutoScale. The variable is a reference, so this assignment changes the slot itself.
    axis = {-22.0, 2.0, -2.0, true, false, true, true, QStringLiteral("Vz")};
    before.SpeedSmoothing = 300;
    before.MainTraceShown = false;
    before.RunColour[1] = 0xFF445566;
    // Here too the maximum comes before the minimum: the range runs from 5 to 25 and is not
    // automatic.
    before.LeftAxisRange = {25.0, 5.0, false};
    before.GraphType = TGraphType::SpeedDistance;
    // The last argument is checked below as ShowSelectedOnly in the module data.
    StoreGraphSettings(before, env.globals, true);

    // Nothing but env.globals links the two models, and no run is built for this one, so
    // SetupChannelSlots alone has to bring the settings back.
    TGraphModel after(env.globals);
    after.SetupChannelSlots(true);
    EXPECT_FALSE(after.Slot(2).Visible);
    EXPECT_TRUE(after.Slot(0).Visible);
    EXPECT_EQ(after.Slot(0).AxisIndex, 5);
    EXPECT_EQ(after.Slot(0).Smoothing, 300);
    EXPECT_EQ(after.Slot(0).GetRunColour(2), 0xFF112233u);
    const TCustomAxis& restored = after.Slot(5).Axis;
    EXPECT_EQ(restored.Title, QStringLiteral("Vz"));
    EXPECT_EQ(restored.Minimum, -2.0);
    EXPECT_EQ(restored.Maximum, 2.0);
    EXPECT_EQ(restored.Position, -22.0);
    EXPECT_TRUE(restored.OtherSide && restored.Visible && restored.Symmetric && !restored.AutoScale);
    // A speed smoothing of 300 stays 300 (it once wrapped to 44 in a byte).
    EXPECT_EQ(after.SpeedSmoothing, 300);
    EXPECT_FALSE(after.MainTraceShown);
    EXPECT_EQ(after.RunColour[1], 0xFF445566u);
    EXPECT_EQ(after.GraphType, TGraphType::SpeedDistance);
    EXPECT_TRUE(env.globals.GraphModuleData.ShowSelectedOnly);
    // The manual left-axis range survives the round trip.
    EXPECT_FALSE(after.LeftAxisRange.Automatic);
    EXPECT_EQ(after.LeftAxisRange.Minimum, 5.0);
    EXPECT_EQ(after.LeftAxisRange.Maximum, 25.0);
}

TEST_F(GraphSettings, AnAutomaticLeftAxisIsStoredAsZeroToThirty)
{
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    model.BuildRun(1);
    // An automatic maximum of 80 must not reach the stored axis, which gets 0 to 30 with AutoScale
    // set to 1.
    model.LeftAxisRange = {80.0, 0.0, true};
    StoreGraphSettings(model, env.globals, false);
    EXPECT_EQ(env.globals.GraphModuleData.MainAxis.Maximum, 30.0);
    EXPECT_EQ(env.globals.GraphModuleData.MainAxis.Minimum, 0.0);
    EXPECT_EQ(env.globals.GraphModuleData.MainAxis.AutoScale, 1);
}

TEST_F(GraphSettings, WithoutAMainRunNothingIsStored)
{
    // BuildRun is left out on purpose: the environment holds samples, but this model has no main
    // run.
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    model.GraphType = TGraphType::SpeedDistance;
    model.Slot(0).SetSmoothing(7);
    StoreGraphSettings(model, env.globals, true);
    // Neither the changed graph type nor the true passed for ShowSelectedOnly may arrive.
    EXPECT_EQ(env.globals.GraphModuleData.GraphType, 0);
    EXPECT_FALSE(env.globals.GraphModuleData.ShowSelectedOnly);
    EXPECT_EQ(env.globals.ChannelById(9)->GraphOption, 0);
}

TEST_F(GraphSettings, DefaultsShowTheSpeedOnAnAutomaticAxisAndGiveEachSlotItsAxis)
{
    // Hidden first, so that a shown main trace below proves the defaults turned the speed on
    // again.
    env.globals.ChannelById(GraphChannel::Speed)->SetShown(false);
    ApplyGraphDefaults(env.globals);
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    EXPECT_TRUE(model.MainTraceShown);
    EXPECT_TRUE(model.LeftAxisRange.Automatic);
    EXPECT_EQ(model.Slot(2).AxisIndex, 2);
    EXPECT_EQ(model.Slot(40).AxisIndex, 40);
}

TEST_F(GraphSettings, WindowPlacesRoundTrip)
{
    // Opening writes the defaults back; closing stores the place the user left.
    EXPECT_EQ(ReadGraphWindowPlace(QStringLiteral("Test"), QRect(0, 0, 640, 480)), QRect(0, 0, 640, 480));
    WriteGraphWindowPlace(QStringLiteral("Test"), QRect(10, 20, 300, 200));
    // The same default is passed as in the first read, so the different rectangle can only be the
    // stored one.
    EXPECT_EQ(ReadGraphWindowPlace(QStringLiteral("Test"), QRect(0, 0, 640, 480)), QRect(10, 20, 300, 200));
}

// The returned places are client rectangles. Each case adds the frame margins around them and
// checks the outer rectangles, since those are what covers the screen.
TEST(GraphWindowPlaces, NoFrameReachesAboveTheMainWindowsLowerEdge)
{
    // A title bar counted inside the client rect made the chart cover the main window's second toolbar row.
    struct Case
    {
        QRect Area;
        int MainBottom;
        QMargins Frame;
    };
    // In the first case the main window ends at 180 and the title bar takes 30, so the chart's
    // client rectangle has to start at 211 or lower down for its frame to clear the edge.
    const Case cases[] = {
        {QRect(0, 0, 1280, 1024), 180, QMargins(4, 30, 4, 4)},
        {QRect(0, 0, 1280, 1024), 180, QMargins()},
        {QRect(0, 40, 1920, 1040), 260, QMargins(1, 24, 1, 1)},
        {QRect(0, 0, 800, 600), 500, QMargins(4, 30, 4, 4)}, // a tall main window: the graph keeps its least size
    };
    for (const Case& c : cases) {
        const TGraphWindowPlaces places = DefaultGraphWindowPlaces(c.Area, c.MainBottom, c.Frame);
        const QRect chart = places.Chart.marginsAdded(c.Frame);
        const QRect grid = places.Grid.marginsAdded(c.Frame);
        const QRect map = places.Circuit.marginsAdded(c.Frame);
        // The last case is let off: 500 + 300 is not below the area's bottom of 599. The first
        // gives 480 against 1023 and is checked.
        if (c.MainBottom + 300 < c.Area.bottom()) {
            EXPECT_GT(chart.top(), c.MainBottom);
        }
        EXPECT_GE(chart.top(), c.Area.top());
        EXPECT_FALSE(chart.intersects(grid));
        EXPECT_FALSE(chart.intersects(map));
        EXPECT_FALSE(grid.intersects(map));
        EXPECT_EQ(chart.left(), c.Area.left());
        EXPECT_EQ(map.right(), c.Area.right());
        EXPECT_EQ(grid.bottom(), map.bottom());
    }
}

} // namespace
