// Pitch, roll and slip-angle channels.
#include "PostRunSupport.h"
#include "graph/uBodyAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{

// At 20 Hz one sample lasts 0.05 s, so the fixture's yaw rate of 10 degrees a second turns the car
// 0.5 degrees per sample, the step its heading takes in the bend.
constexpr double Rate = 20.0;
// Degrees in one radian: dividing by it prepares an angle for sin and tan, multiplying turns the
// result of acos into degrees.
constexpr double Radian = 57.295779513082320877;

struct AngleCase {
    double sensor, gps, degrees;
};
class AngleFromAccelTable : public ::testing::TestWithParam<AngleCase>
{
};
TEST_P(AngleFromAccelTable, Degrees)
{
    EXPECT_NEAR(AngleFromAccel(GetParam().sensor, GetParam().gps), GetParam().degrees, 1e-6);
}
// The sign follows which reading is larger: a sensor above the GPS gives a negative angle, one
// below it a positive one. In the last two rows 1 + 0 - 2 * 2 = -3 has no square root, and the
// angle stops at 90 degrees on the matching side.
INSTANTIATE_TEST_SUITE_P(Table, AngleFromAccelTable,
                         ::testing::Values(AngleCase{0.3, 0.3, 0.0}, AngleCase{0.0, 0.0, 0.0},
                                           AngleCase{std::sin(2.0 / Radian), 0.0, -2.0},
                                           AngleCase{0.0, std::tan(5.0 / Radian), 5.0},
                                           AngleCase{2.0, 0.0, -90.0}, AngleCase{-2.0, 0.0, 90.0}));

// Checks the function against the closed arccos formula at random readings, wherever that formula
// can itself be relied on.
TEST(AngleFromAccel, SameAsTheArccosForm)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> g(-1.5, 1.5);
    for (int i = 0; i < 10000; ++i) {
        const double sensor = g(random), gps = g(random);
        const double radicand = 1.0 + gps * gps - sensor * sensor;
        // Without a real root there is nothing to compare: a sensor of 1.5 against a GPS of 0.5
        // gives 1 + 0.25 - 2.25 = -1. Nearly equal readings are left out because acos is
        // ill-conditioned close to 1, where a rounding error of 1e-16 already moves the angle by
        // about 1e-6 degrees, more than the tolerance.
        if (radicand < 0.0 || std::fabs(sensor - gps) < 1e-3) continue;
        double angle = std::acos((std::sqrt(radicand) + sensor * gps) / (1.0 + gps * gps)) * Radian;
        // acos returns no negative angle, so the sign has to be put back from the order of the two
        // readings.
        if (sensor > gps) angle = -angle;
        ASSERT_NEAR(AngleFromAccel(sensor, gps), angle, 1e-7) << sensor << " " << gps;
    }
}

TEST(AngleFromAccel, NearlyEqualReadingsNeverJumpTo90Degrees)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> g(-1.5, 1.5);
    for (int i = 0; i < 100000; ++i) {
        const double gps = g(random);
        // The neighbouring double of gps, above it for odd i and below it for even i; the second
        // argument gives just the direction. A NaN from rounding would fail the comparison below
        // as well.
        const double sensor = std::nextafter(gps, gps + (i % 2 ? 1.0 : -1.0));
        ASSERT_LT(std::fabs(AngleFromAccel(sensor, gps)), 1e-3) << gps;
    }
}

struct SmoothCase {
    const char* name;
    double rate;
    std::vector<double> source, expected;
};
class SmoothSeriesTable : public ::testing::TestWithParam<SmoothCase>
{
};
TEST_P(SmoothSeriesTable, TwoStages)
{
    // The window is 0.2 s and the last argument the time between samples. At 10 Hz the window
    // spans two intervals, so three samples are averaged; at 5 Hz it spans one, and the series
    // comes back as it was.
    const std::vector<double> result = SmoothSeries(GetParam().source, 0.2, 1.0 / GetParam().rate);
    ASSERT_EQ(result.size(), GetParam().expected.size());
    for (size_t i = 0; i < result.size(); ++i)
        EXPECT_NEAR(result[i], GetParam().expected[i], 1e-12) << i;
}
// At the ends the mean is taken over the samples that exist: 2, 4, 6 gives (2 + 4) / 2 = 3, then
// 4, then (4 + 6) / 2 = 5. The case names become test names, so they must be unique and hold
// letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Table, SmoothSeriesTable,
    ::testing::Values(SmoothCase{"five_hz_copies", 5.0, {0, 0, 3, 0, 0}, {0, 0, 3, 0, 0}},
                      SmoothCase{"ten_hz_three_sample_mean", 10.0, {0, 0, 3, 0, 0}, {0, 1, 1, 1, 0}},
                      SmoothCase{"ten_hz_ends_cut", 10.0, {2, 4, 6}, {3, 4, 5}},
                      // shorter than the window: the cut window mean, not zeros
                      SmoothCase{"twenty_hz_short_run", 20.0, {3, 3, 3}, {3, 3, 3}},
                      SmoothCase{"constant_stays", 100.0, std::vector<double>(50, 1.5),
                                 std::vector<double>(50, 1.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// A run of 15 s at a steady speed, the same in slots 0 and 1: straight on at heading 90, then from
// sample 100 a bend with a constant yaw rate. Each test changes what it needs in this state, calls
// CreateBodyAngleChannels and reads the angles back from the channels.
class BodyAngles : public ::testing::Test
{
protected:
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    static constexpr int Count = 300;
    static constexpr int BendStart = 100;

    void SetUp() override
    {
        GlobalVariables = &globals;
        // Fill does not size the arrays, so this has to come before the values are written.
        PostRun::Make(globals, Count, Rate, {4, 5, 103, 104, 301, 302, 303});
        // Three CAN channels in use put the first new pair at 4 and 5.
        globals.FileData.CANChannelCount = 3;
        // The inputs are found by these names: with this one renamed, the pitch comes out as zero.
        globals.CANChannel(1)->SetName(QStringLiteral("X_Accel"));
        globals.CANChannel(2)->SetName(QStringLiteral("Y_Accel"));
        globals.CANChannel(3)->SetName(QStringLiteral("YawRate"));
        std::vector<double> speed, heading, longAcc, latAcc, x, y, yaw;
        for (int i = 0; i < Count; ++i) {
            const bool bend = i >= BendStart;
            speed.push_back(50.0);
            // The car's nose turns 0.5 degrees per sample while the GPS heading lags it by 3
            // degrees, which is the slip. At sample 250 the yaw rate adds up to 90 + 0.5 * 151 =
            // 165.5, and the GPS heading is 162.5.
            heading.push_back(bend ? 90.0 + 0.5 * (i - BendStart + 1) - 3.0 : 90.0);
            longAcc.push_back(0.2);
            latAcc.push_back(0.0);
            x.push_back(0.2);                    // reads what the GPS gives: no pitch
            // The roll expected from this is +2, where AngleFromAccel gives -2 for the same
            // readings: the roll channel has the opposite sign.
            y.push_back(std::sin(2.0 / Radian)); // tilted by 2 degrees
            yaw.push_back(bend ? 10.0 : 0.0);
        }
        PostRun::Fill(globals, 4, speed);
        PostRun::Fill(globals, 5, heading);
        PostRun::Fill(globals, 103, longAcc);
        PostRun::Fill(globals, 104, latAcc);
        PostRun::Fill(globals, 301, x);
        PostRun::Fill(globals, 302, y);
        PostRun::Fill(globals, 303, yaw);
    }
    void TearDown() override { GlobalVariables = nullptr; }
};

TEST_F(BodyAngles, PitchRollAndSlipFromASteadyRun)
{
    const TBodyAngleResult result = CreateBodyAngleChannels(globals);
    ASSERT_EQ(result.Status, TBodyAngleStatus::Done);
    EXPECT_EQ(result.PitchChannel, 4);
    EXPECT_EQ(result.RollChannel, 5);
    EXPECT_EQ(globals.FileData.CANChannelCount, 5);
    EXPECT_EQ(globals.CANChannel(4)->Name, QStringLiteral("PitchAngle"));
    EXPECT_EQ(globals.CANChannel(5)->Name, QStringLiteral("RollAngle"));
    EXPECT_EQ(globals.CANChannel(5)->Units, QStringLiteral("\u00B0"));
    for (int slot : {0, 1})
        for (int i = 0; i < Count; ++i) {
            ASSERT_NEAR(globals.CANChannel(4)->GetValue(slot, i), 0.0, 1e-4) << i;
            ASSERT_NEAR(globals.CANChannel(5)->GetValue(slot, i), 2.0, 1e-4) << i;
        }
    // Slip is 0 until the first re-alignment, then follows the 3 degrees of the bend.
    for (int slot : {0, 1}) {
        EXPECT_EQ(globals.StandardChannel.SlipAngle.GetValue(slot, 3), 0.0);
        EXPECT_NEAR(globals.StandardChannel.SlipAngle.GetValue(slot, 50), 0.0, 1e-9);
        EXPECT_NEAR(globals.StandardChannel.SlipAngle.GetValue(slot, 250), 3.0, 1e-9);
    }
}

// The bend goes on through a hole of 5 s in the logging: the heading the yaw rate gives turns through the
// hole as the car did, so the slip after it is what it was before.
TEST_F(BodyAngles, SlipHoldsAcrossAHoleInTheLogging)
{
    constexpr int HoleBefore = 200;
    constexpr double HoleSeconds = 5.0;
    // SetUp did not size the elapsed-time channel; the other channels keep what it wrote.
    PostRun::Make(globals, Count, Rate, {107});
    std::vector<double> elapsed, heading;
    for (int i = 0; i < Count; ++i) {
        const double late = i >= HoleBefore ? HoleSeconds : 0.0;
        elapsed.push_back(i / Rate + late);
        // Over the 5 s the car turns a further 10 * 5 = 50 degrees. From sample 199 to 200 the
        // time goes from 9.95 to 15 s and the heading from 137 to 187.5; a fixed step of 0.05 s
        // would add 0.5 degrees there and leave the slip 50 degrees out.
        heading.push_back(i >= BendStart ? 90.0 + 0.5 * (i - BendStart + 1) + 10.0 * late - 3.0 : 90.0);
    }
    PostRun::Fill(globals, 107, elapsed);
    PostRun::Fill(globals, 5, heading);
    ASSERT_EQ(CreateBodyAngleChannels(globals).Status, TBodyAngleStatus::Done);
    for (int slot : {0, 1})
        for (int i : {HoleBefore - 1, HoleBefore, HoleBefore + 1, Count - 1})
            EXPECT_NEAR(globals.StandardChannel.SlipAngle.GetValue(slot, i), 3.0, 1e-9) << slot << " " << i;
}

TEST_F(BodyAngles, RunningAgainAppendsAnotherPairAndSaysEachStep)
{
    ASSERT_EQ(CreateBodyAngleChannels(globals).Status, TBodyAngleStatus::Done);
    // Compared exactly further down: the second pass reads the same inputs, so it must give the
    // same value to the last bit.
    const float firstRoll = globals.CANChannel(5)->GetValue(1, 100);
    QStringList steps;
    const TBodyAngleResult again = CreateBodyAngleChannels(
        globals, {}, [&steps](const char* key) { steps << QString::fromLatin1(key); });
    EXPECT_EQ(again.PitchChannel, 6);
    EXPECT_EQ(again.RollChannel, 7);
    EXPECT_EQ(globals.FileData.CANChannelCount, 7);
    EXPECT_EQ(globals.CANChannel(6)->Name, QStringLiteral("PitchAngle"));
    EXPECT_EQ(globals.CANChannel(7)->Name, QStringLiteral("RollAngle"));
    EXPECT_EQ(globals.CANChannel(7)->GetValue(1, 100), firstRoll);
    EXPECT_EQ(globals.CANChannel(5)->GetValue(1, 100), firstRoll); // the first pair stays
    EXPECT_EQ(steps,
              (QStringList{"IDS_SMOOTHDATA", "IDS_CALCROLLPITCH", "IDS_POSTSMOOTHING", "IDS_CALCSLIP"}));
}

TEST_F(BodyAngles, MissingAccelerometerGivesZeroAngle)
{
    // A missing sensor must not count as a reading of 0, which against the GPS's 0.2 would give a
    // pitch of atan(0.2), about 11.3 degrees.
    globals.CANChannel(1)->SetName(QStringLiteral("Other"));
    ASSERT_EQ(CreateBodyAngleChannels(globals).Status, TBodyAngleStatus::Done);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(globals.CANChannel(4)->GetValue(1, i), 0.0f);
}

TEST_F(BodyAngles, SlowInMilesPerHourIsNotMoving)
{
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Mph;
    for (int i = 0; i < Count; ++i)
        for (int slot : {0, 1})
            globals.StandardChannel.Velocity.SetValue(slot, i, 5.0); // 8 km/h
    ASSERT_EQ(CreateBodyAngleChannels(globals).Status, TBodyAngleStatus::Done);
    // Also in the bend, where the fixture's speed of 50 gives a slip of 3 degrees.
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(globals.StandardChannel.SlipAngle.GetValue(1, i), 0.0);
}

TEST_F(BodyAngles, RefusalsAndNoSpareChannels)
{
    // One slot without a log rate is enough to refuse the whole call; slot 1 still has its 20 Hz.
    globals.FileData.SetLogRate(0, 0.0);
    EXPECT_EQ(CreateBodyAngleChannels(globals).Status, TBodyAngleStatus::NoLogRate);
    globals.FileData.SetLogRate(0, Rate);
    globals.FileData.CANChannelCount = 31;
    const TBodyAngleResult full = CreateBodyAngleChannels(globals);
    EXPECT_EQ(full.Status, TBodyAngleStatus::NoSpareChannels);
    EXPECT_EQ(full.MessageKey, QStringLiteral("IDS_NOCHANNELSAVAILABLE"));
    EXPECT_EQ(globals.FileData.CANChannelCount, 31);
    // With no room for the pair, the slip is still reported as made, and the channel count stays
    // as it was.
    EXPECT_TRUE(full.Slip);
    // The count is still 31 here, so missing inertial data is reported ahead of missing spare
    // channels.
    for (int n = 1; n <= 3; ++n)
        globals.CANChannel(n)->SetName(QString());
    EXPECT_EQ(CreateBodyAngleChannels(globals).Status, TBodyAngleStatus::NoInertialData);
}

} // namespace
