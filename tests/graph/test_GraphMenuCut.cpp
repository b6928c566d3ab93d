// Cutting run data before, after and between points, in every run and in slot 0 for the main run.
#include "PostRunSupport.h"
#include "graph/uGraphMenu_Cut.h"

#include <gtest/gtest.h>

namespace
{

// Checks the three cuts of run data against a made-up run whose values give away their original
// sample number. Each test cuts at given samples, then compares counts and channel values, or a
// snapshot taken beforehand when the cut must be refused. The main run is in slot 1 with a second
// copy in slot 0, and both have to be cut alike. A refused cut must leave the main run as it was.
// The rate of 10 Hz makes each sample 0.1 s long.
constexpr double MenuCutRate = 10.0;

class Cut : public ::testing::Test
{
protected:
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};

    void SetUp() override
    {
        // The global pointer is set before the run is made and cleared in TearDown, because it
        // points at a member that dies with the fixture.
        GlobalVariables = &globals;
        makeRun(1000);
    }
    void TearDown() override { GlobalVariables = nullptr; }

    // Speed rising by 0.1 km/h per sample; distance and time from 5 m and 2 s; a module channel, the video
    // sync time and a second yaw rate counting the samples.
    void makeRun(int count)
    {
        PostRun::Make(globals, count, MenuCutRate, {4, 105, 106, 107, 102, 21, 116, 301});
        std::vector<double> speed, distance, time, height, index;
        for (int i = 0; i < count; ++i) {
            speed.push_back(36.0 + 0.1 * i);
            distance.push_back(5.0 + i);
            time.push_back(2.0 + i / MenuCutRate);
            height.push_back(0.5 * i);
            index.push_back(i);
        }
        PostRun::Fill(globals, 4, speed);
        PostRun::Fill(globals, 106, distance);
        PostRun::Fill(globals, 107, time);
        PostRun::Fill(globals, 102, height);
        // These three hold the bare sample number, so after a cut the value at an index tells
        // which original sample now stands there.
        for (int id : {21, 116, 301})
            PostRun::Fill(globals, id, index);
    }
    double get(int id, int i, int slot = 1) const { return globals.ChannelById(id)->ValueAsDouble(slot, i); }
    int count(int slot = 1) const { return globals.FileData.GetSampleCount(slot); }
};

// No sample goes, yet distance and time, which began at 5 and 2, must begin at 0 afterwards.
TEST_F(Cut, BeforeSampleZeroKeepsEverySampleAndRebases)
{
    ASSERT_EQ(CutBeforeCursor(globals, 0).Status, TCutStatus::Done);
    EXPECT_EQ(count(), 1000);
    EXPECT_EQ(get(106, 0), 0.0);
    EXPECT_EQ(get(107, 0), 0.0);
    EXPECT_NEAR(get(107, 10), 1.0, 1e-12);
}

// Sample 300 becomes the first: speed 36 + 30 = 66. Distance, time and channel 102 are counted
// from the new start, so channel 102 at index 2 is 151 - 150 = 1. The counting channels keep their
// values.
TEST_F(Cut, BeforeCursorMovesEveryChannelInBothSlots)
{
    ASSERT_EQ(CutBeforeCursor(globals, 300).Status, TCutStatus::Done);
    for (int slot : {0, 1}) {
        EXPECT_EQ(count(slot), 700);
        for (int id : {21, 116, 301}) // video sync and second yaw rate move too
            EXPECT_EQ(get(id, 0, slot), 300.0) << id;
        EXPECT_NEAR(get(4, 0, slot), 66.0, 1e-9);
        EXPECT_EQ(get(106, 1, slot), 1.0);
        EXPECT_EQ(get(102, 2, slot), 1.0);
    }
}

// The cursor sample goes too: samples 0 to 249 stay.
TEST_F(Cut, AfterCursorLeavesExactlyThatManySamples)
{
    ASSERT_EQ(CutAfterCursor(globals, 250).Status, TCutStatus::Done);
    EXPECT_EQ(count(1), 250);
    EXPECT_EQ(count(0), 250);
}

TEST_F(Cut, BetweenPointsRemovesTheSamplesAndContinuesDistanceAndTime)
{
    const TCutResult result = CutBetweenPoints(globals, 100, 200);
    ASSERT_EQ(result.Status, TCutStatus::Done);
    EXPECT_TRUE(result.RunsCut[1]);
    EXPECT_TRUE(result.RunsCut[0]);
    EXPECT_EQ(count(), 900);
    // Sample 100 stays and 101 to 200 go, which is 100 samples, so index 101 now holds the old
    // sample 201.
    EXPECT_EQ(get(301, 101), 201.0);
    EXPECT_EQ(get(116, 101), 201.0);
    EXPECT_NEAR(get(107, 101), 2.0 + 10.1, 1e-9); // time continues from sample 100
    // Channel 102 is joined like time: the old 100.5 drops by 50 to follow on from sample 100.
    EXPECT_NEAR(get(102, 101), 50.5, 1e-9);
    EXPECT_EQ(get(105, 0), 0.0);
    EXPECT_EQ(get(106, 0), 0.0);
    // Distance recomputed from speed: 36 km/h = 10 m/s, 0.1 s per sample.
    EXPECT_NEAR(get(106, 1), 10.0 * 0.1 + 0.5 * (0.1 / 3.6 / 0.1) * 0.01, 1e-9);
    EXPECT_NEAR(get(105, 1), 0.1 / 3.6 / 0.1, 1e-6); // a single-precision channel
}

// The speed is read as mph, and 22 / 15 turns it into feet per second: 36 becomes 52.8, or 5.28 ft
// in 0.1 s. The acceleration of 1.4667 adds 0.0073 ft.
TEST_F(Cut, BetweenPointsInMilesPerHourGivesFeetPerSecondSquared)
{
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Mph;
    globals.UnitsOfMeasurement.DistanceUnit = TUnitsOfMeasurement::Feet;
    ASSERT_EQ(CutBetweenPoints(globals, 10, 20).Status, TCutStatus::Done);
    EXPECT_NEAR(get(105, 1), 0.1 * 22.0 / 15.0 / 0.1, 1e-6);
    EXPECT_NEAR(get(106, 1), 36.0 * 22.0 / 15.0 * 0.1 + 1.4666666666666666 * 0.5 * 0.01, 1e-9);
}

struct InvalidCase {
    const char* name;
    int start, end;
};
// Cut already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class InvalidCuts : public Cut, public ::testing::WithParamInterface<InvalidCase>
{
};
TEST_P(InvalidCuts, ChangeNothing)
{
    const auto before = PostRun::Snapshot(globals, 1);
    const TCutResult result = CutBetweenPoints(globals, GetParam().start, GetParam().end);
    EXPECT_EQ(result.Status, TCutStatus::InvalidPoint);
    EXPECT_EQ(result.MessageKey, QStringLiteral("IDS_INVALIDPOINT"));
    EXPECT_EQ(PostRun::Snapshot(globals, 1), before);
}
// The run has samples 0 to 999, so 1000 is the first end point out of range. The start must lie
// strictly before the end.
INSTANTIATE_TEST_SUITE_P(Table, InvalidCuts,
                         ::testing::Values(InvalidCase{"reversed", 200, 100}, InvalidCase{"equal", 100, 100},
                                           InvalidCase{"end_past_last", 100, 1000},
                                           InvalidCase{"negative", -1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 2 has samples 0 to 99. Points 150 and 100 are valid in the main run but not there, and one
// run that cannot be cut stops the cut for the others. Point 99 exists in both and leaves 99
// samples in each.
TEST_F(Cut, ShortCompareRunRefusesTheWholeCut)
{
    (void)globals.StandardChannel.Velocity.SetLength(2, 100);
    globals.FileData.SetSampleCount(2, 100);
    globals.FileData.SetLogRate(2, MenuCutRate);
    const auto before = PostRun::Snapshot(globals, 1);
    EXPECT_EQ(CutBeforeCursor(globals, 150).Status, TCutStatus::InvalidPoint);
    EXPECT_EQ(CutAfterCursor(globals, 100).Status, TCutStatus::InvalidPoint);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), before);
    ASSERT_EQ(CutAfterCursor(globals, 99).Status, TCutStatus::Done);
    EXPECT_EQ(count(2), 99);
    EXPECT_EQ(count(1), 99);
}

// Points 10 and 20 are valid, so the refusal comes from the rate alone. Rebuilding distance and
// acceleration from speed needs the time between samples, which a rate of 0 cannot give.
TEST_F(Cut, NoLogRateRefusesTheCutBetweenPoints)
{
    globals.FileData.SetLogRate(1, 0.0);
    const auto before = PostRun::Snapshot(globals, 1);
    EXPECT_EQ(CutBetweenPoints(globals, 10, 20).Status, TCutStatus::NoLogRate);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), before);
}

} // namespace
