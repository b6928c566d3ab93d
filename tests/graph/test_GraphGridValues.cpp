// What the data grid shows at the cursor: fractions, truncation, run time and the columns of every run.
#include "GraphTestSupport.h"

#include "graph/uGraphGridValues.h"
#include "platform/Translations.h"

#include <gtest/gtest.h>

namespace
{

TEST(GraphGridValues, TruncationShowsTheHundredthsTheDataHolds)
{
    const std::pair<double, const char*> cases[] = {{12.349, "12.34"}, {0.29, "0.29"},
                                                    {0.1 * 3, "0.30"}, {51.0, "51.00"},
                                                    {-1.005, "-1.00"}, {GraphTest::NaN, "----"}};
    for (const auto& [v, text] : cases)
        EXPECT_EQ(TruncatedText(v), QLatin1String(text)) << v;
}

TEST(GraphGridValues, RunTimeText)
{
    (void)Translations::load(0);
    const QString seconds = Translations::tr("IDS_SECONDS");
    EXPECT_EQ(RunTimeText(125.5), QStringLiteral("2 Minutes 05.50 ") + seconds);
    EXPECT_EQ(RunTimeText(0.25), QStringLiteral("0 Minute 00.25 ") + seconds);
    double t = 0;
    for (int i = 0; i < 123; ++i)
        t += 0.1; // 12.2999...
    EXPECT_EQ(RunTimeText(t), QStringLiteral("0 Minute 12.30 ") + seconds);
    EXPECT_TRUE(RunTimeText(std::nullopt).isEmpty());
}

struct ModelFixture : ::testing::Test {
    GraphTest::Environment env;
    TGraphModel model{env.globals};

    void build(int runs)
    {
        model.SetupChannelSlots(true);
        for (int r = 1; r <= runs; ++r)
            model.BuildRun(r);
    }
};

TEST_F(ModelFixture, SpeedTimeInterpolatesHalfway)
{
    // 10 Hz, samples at 1.0 s and 1.1 s with speeds 50 and 52.
    env.fillRun(1, 20, 10.0, [](int i) { return i <= 10 ? 50.0 : 52.0; });
    env.setChannel(9, 1, 20, [](int i) { return i <= 10 ? 2.0 : 4.0; });
    build(1);
    const TGridColumn c = GridColumnAt(model, 1, 1.05, QString());
    ASSERT_FALSE(c.Outside);
    EXPECT_EQ(c.Sample, 10);
    EXPECT_NEAR(c.Percent, 50.0, 1e-6);
    EXPECT_EQ(c.Speed, QStringLiteral("51.00"));
    EXPECT_EQ(c.Cursor, QStringLiteral("1.05"));
    EXPECT_EQ(c.Slots[0], QStringLiteral("3.000")); // lateral acceleration, 3 decimals, interpolated
}

TEST_F(ModelFixture, DistanceGraphWithEqualDistancesShowsZeroSpeed)
{
    // On the last sample the next distance is the same one.
    env.fillRun(1, 5, 10.0, [](int) { return 40.0; });
    env.setChannel(GraphChannel::Distance, 1, 5, [](int i) { return i * 5.0; });
    build(1);
    model.GraphType = TGraphType::SpeedDistance;
    model.RemoveRun(1);
    model.BuildRun(1);
    EXPECT_EQ(GridColumnAt(model, 1, 2.5, QString()).Speed, QStringLiteral("40.00"));
    const TGridColumn c = GridColumnAt(model, 1, 20.0, QString());
    ASSERT_FALSE(c.Outside);
    EXPECT_EQ(c.Percent, 0.0);
    EXPECT_EQ(c.Speed, QStringLiteral("0.00"));
}

TEST_F(ModelFixture, CursorOnTheLastSampleShowsItsValues)
{
    env.fillRun(1, 11, 10.0, [](int i) { return 10.0 + i; });
    build(1);
    const TGridColumn c = GridColumnAt(model, 1, 1.0, QString());
    ASSERT_FALSE(c.Outside);
    EXPECT_EQ(c.Sample, 10);
    EXPECT_EQ(c.Percent, 0.0);
    EXPECT_EQ(c.Speed, QStringLiteral("20.00"));
}

TEST_F(ModelFixture, CompareRunsOutsideTheCursorShowDashes)
{
    env.fillRun(1, 100, 10.0, [](int) { return 30.0; });
    env.fillRun(2, 20, 10.0, [](int) { return 30.0; }); // ends at 1.9 s
    env.fillRun(3, 100, 10.0, [](int) { return 30.0; });
    env.fillRun(
        4, 50, 10.0, [](int) { return 30.0; }, 3.0); // starts at 3 s (after a cut)
    build(4);
    EXPECT_TRUE(GridColumnAt(model, 2, 5.0, QString()).Outside);
    EXPECT_FALSE(GridColumnAt(model, 3, 5.0, QString()).Outside);
    EXPECT_TRUE(GridColumnAt(model, 4, 1.0, QString()).Outside); // before its first sample
    EXPECT_FALSE(GridColumnAt(model, 4, 5.0, QString()).Outside);
}

TEST_F(ModelFixture, NaNAndAbsentChannelsShowDashesPerCell)
{
    env.fillRun(1, 20, 10.0, [](int) { return 30.0; });
    env.fillRun(2, 20, 10.0, [](int) { return 30.0; });
    env.setChannel(9, 1, 20, [](int i) { return i == 5 ? GraphTest::NaN : 1.0; });
    (void)env.globals.ChannelById(5)->SetLength(2, 0);
    build(2);
    const TGridColumn c1 = GridColumnAt(model, 1, 0.45, QString());
    EXPECT_EQ(c1.Slots[0], QStringLiteral("----")); // v[c + 1] missing
    EXPECT_EQ(c1.Slots[2], QStringLiteral("4.500"));
    const TGridColumn c2 = GridColumnAt(model, 2, 0.45, c1.Cursor);
    EXPECT_EQ(c2.Slots[2], QStringLiteral("----")); // heading absent in compare run 1
}

TEST_F(ModelFixture, EmptyRunAndMissingRunAreOutside)
{
    env.globals.FileData.SetFileName(1, QStringLiteral("empty.zav"));
    build(1);
    EXPECT_TRUE(GridColumnAt(model, 1, 0.0, QString()).Outside);
    EXPECT_TRUE(GridColumnAt(model, 3, 0.0, QString()).Outside);
}

// Inside a hole in the time (the run's clock takes the time the logging paused) the cursor lies a fraction of
// the hole's length past the sample before it, not hundreds of sample periods: 10 s into a 30 s hole at 20 Hz
// is a third of the way, where the speed trace drawn across the hole lies.
TEST_F(ModelFixture, InsideAHoleTheCursorLiesAFractionOfTheHole)
{
    env.fillRun(1, 10, 20.0, [](int i) { return i < 5 ? 60.0 : 30.0; });
    env.setChannel(GraphChannel::Time, 1, 10, [](int i) { return i < 5 ? i / 20.0 : 30.0 + (i - 5) / 20.0; });
    env.setChannel(9, 1, 10, [](int i) { return i < 5 ? 1.0 : 4.0; });
    build(1);
    const TGridColumn c = GridColumnAt(model, 1, 0.2 + 29.8 / 3.0, QString());
    ASSERT_FALSE(c.Outside);
    EXPECT_EQ(c.Sample, 4);
    EXPECT_NEAR(c.Percent, 100.0 / 3.0, 1e-6);
    EXPECT_EQ(c.Speed, QStringLiteral("50.00"));
    EXPECT_EQ(c.Slots[0], QStringLiteral("2.000"));
    // Beyond the run's last sample it is still outside.
    EXPECT_TRUE(GridColumnAt(model, 1, 31.0, QString()).Outside);
}

} // namespace
