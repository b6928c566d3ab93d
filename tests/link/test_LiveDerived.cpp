// Values derived from consecutive samples, the sample rate taken from the times, and what a bad packet, a
// time gap or midnight must not do to them.
#include "LinkFixture.h"

#include "link/uComms.h"
#include "link/uLiveDecoder.h"
#include "link/uLivePackets.h"

namespace
{
class LiveDerivedTest : public LinkTest
{
protected:
    TComms comms;
    TLiveDecoder decoder{comms, globals(), &maths()};
    std::uint32_t time = 100000;

    // One third-generation sample with a position, speed and heading; time advances by step hundredths.
    void sample(double knots, double heading, int step = 5, bool good = true)
    {
        time = (time + static_cast<std::uint32_t>(step)) % 8640000;
        MainPacketFields f;
        f.Kind = PacketKind::ZavoL;
        f.Identity = identityFor(f.Kind);
        f.Mask1 = 0x3F;
        f.Status = 8;
        f.RawTime = time;
        f.RawLatitude = 309000000;
        f.RawLongitude = 6000000;
        f.RawVelocity = static_cast<std::uint16_t>(std::lround(knots * 100));
        f.RawHeading = static_cast<std::uint16_t>(std::lround(heading * 100));
        decoder.SetLoggerType(f.Kind);
        decoder.ApplyMainPacket(f, good);
    }
};
} // namespace

TEST_F(LiveDerivedTest, SampleRateFromConsecutiveTimes)
{
    struct Case {
        int step;
        double rate;
    };
    for (const Case c : {Case{5, 20}, Case{10, 10}, Case{0, 20}, Case{8, 12}, Case{4, 25}}) {
        sample(10, 0);
        globals().ZAVOType.SetLogRate(-1);
        sample(10, 0, c.step);
        EXPECT_DOUBLE_EQ(globals().ZAVOType.LogRate, c.rate) << "step " << c.step;
    }
}

// The logger record's rate follows the last step alone, so a lost packet at 20 Hz makes it 10 Hz; the rate
// the live clocks take stays the logger's 20 Hz, and a time an hour off tells it nothing.
TEST_F(LiveDerivedTest, ALostPacketLeavesTheClocksRateTheLoggers)
{
    for (int n = 0; n < 4; ++n)
        sample(10, 0);
    sample(10, 0, 10);
    EXPECT_DOUBLE_EQ(globals().ZAVOType.LogRate, 10.0);
    EXPECT_DOUBLE_EQ(comms.StreamRate.Rate(0.0), 20.0);
    constexpr int AnHour = 360000, Day = 8640000;
    sample(10, 0, AnHour + 5);
    sample(10, 0, Day - AnHour + 5); // back on the logger's line
    EXPECT_DOUBLE_EQ(comms.StreamRate.Rate(0.0), 20.0);
}

TEST_F(LiveDerivedTest, AccelerationFromSpeedAndJumpKeepsThePreviousOne)
{
    sample(36.00, 0);
    sample(36.00, 0);
    sample(36.54, 0);
    EXPECT_NEAR(comms.Acceleration, 0.54 * 1.852 / 3.6 * 20, 1e-9);
    EXPECT_NEAR(comms.LongAcc, 0.567, 0.001);
    const double before = comms.Acceleration;
    sample(41.55, 0);
    EXPECT_DOUBLE_EQ(comms.Acceleration, before);
}

TEST_F(LiveDerivedTest, BelowMovingSpeedNothingGrows)
{
    sample(0.2, 0);
    sample(0.2, 0);
    EXPECT_EQ(comms.Acceleration, 0.0);
    EXPECT_EQ(comms.DistanceMetres, 0.0);
    sample(2.0, 10);
    EXPECT_EQ(comms.LatAcc, 0.0);
}

TEST_F(LiveDerivedTest, HeadingWraps)
{
    sample(20, 359.5);
    const double before = comms.AccumulatedHeading;
    sample(20, 0.5);
    EXPECT_NEAR(comms.AccumulatedHeading - before, 1.0, 1e-9);
    EXPECT_NEAR(comms.LatAcc, -(20 * 1.852 / 3.6) * (1.0 * 20 * M_PI / 180) / 9.8065, 1e-9);
    sample(3, 10);
    const double accumulated = comms.AccumulatedHeading;
    sample(3, 200);
    EXPECT_NEAR(comms.AccumulatedHeading - accumulated, -170.0, 1e-9);
    EXPECT_NEAR(comms.LatAcc, -(3 * 1.852 / 3.6) * (190.0 * 20 * M_PI / 180) / 9.8065, 1e-9);
}

TEST_F(LiveDerivedTest, LateralAccelerationImplausibleEitherWayIsDropped)
{
    sample(100, 10);
    sample(100, 200); // +190 degrees in one sample at speed: far beyond 30 g, negative
    EXPECT_EQ(comms.LatAcc, 0.0);
    sample(100, 10); // -190
    EXPECT_EQ(comms.LatAcc, 0.0);
}

TEST_F(LiveDerivedTest, ConstantHeadingGivesTheMaximumRadius)
{
    globals().MaxTurnRadius = 1000;
    sample(30, 45);
    sample(30, 45);
    EXPECT_DOUBLE_EQ(comms.RadiusOfTurn, 1000.0);
}

TEST_F(LiveDerivedTest, BadPacketDoesNotPoisonTheNextSample)
{
    sample(36.00, 90);
    sample(36.00, 90);
    const double distance = comms.DistanceMetres;
    const double accumulated = comms.AccumulatedHeading;
    sample(36.00, 90, 5, false);
    EXPECT_EQ(comms.MainCrcErrors, 1U);
    // The bad sample itself shows zeros; the first generation keeps its time and speed.
    EXPECT_EQ(comms.SpeedKnots, 36.0);
    EXPECT_EQ(comms.Heading, 0.0);
    EXPECT_EQ(comms.Latitude, 0.0);
    sample(36.00, 90);
    EXPECT_NEAR(comms.Acceleration, 0.0, 1e-9);
    EXPECT_NEAR(comms.LatAcc, 0.0, 1e-3);
    EXPECT_DOUBLE_EQ(comms.AccumulatedHeading, accumulated);
    EXPECT_GT(comms.DistanceMetres, distance);
}

TEST_F(LiveDerivedTest, TimeGapAndMidnightNeverResetDistance)
{
    time = 8640000 - 10;
    sample(20, 0);
    sample(20, 0);
    const double before = comms.DistanceMetres;
    ASSERT_GT(before, 0.0);
    sample(20, 0, 5); // crosses midnight
    EXPECT_DOUBLE_EQ(globals().ZAVOType.LogRate, 20.0);
    EXPECT_GT(comms.DistanceMetres, before);
    const double beforeGap = comms.DistanceMetres;
    sample(20, 0, 500); // five seconds without a packet
    EXPECT_DOUBLE_EQ(globals().ZAVOType.LogRate, 20.0);
    EXPECT_GT(comms.DistanceMetres, beforeGap);
}

TEST_F(LiveDerivedTest, PositionResetRestartsDistance)
{
    sample(20, 0);
    sample(20, 0);
    ASSERT_GT(comms.DistanceMetres, 0.0);
    comms.SetPositionReset(true);
    sample(20, 0);
    EXPECT_NEAR(comms.DistanceMetres, 20 * 1.852 / 3.6 / 20, 1e-9);
    EXPECT_FALSE(comms.PositionReset);
}

TEST_F(LiveDerivedTest, FirstPositionSetsTheTrackOrigin)
{
    EXPECT_FALSE(globals().SplitInfo.OriginSet);
    sample(20, 0);
    EXPECT_TRUE(globals().SplitInfo.OriginSet);
}
