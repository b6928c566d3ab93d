// The coastdown computation driven sample by sample: band set-up, runs, the statistics, the stop rule, and
// the faults mended (a drop through two boundaries, a test that stays started after TEST OK or Reset).
#include "testprograms/uCoastdown.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
struct Fixture {
    QTemporaryDir folder;
    TCoastdownLog log;
    TCoastdown test{log};
    double time = 36000;
    Fixture()
    {
        log.SetFolder(folder.path());
        test.UseIMU = false;
        test.SetupTestBands();
        test.ResetFilters();
    }
    void sample(double speed)
    {
        test.Process({speed, time, 0, 0}, true);
        time += 0.05;
    }
    // Up to top, hold, then down to low by step per sample.
    void run(double top, double low, double step)
    {
        for (double v = low; v < top; v += 1)
            sample(v);
        for (int i = 0; i < 40; ++i)
            sample(top);
        for (double v = top; v > low; v -= step)
            sample(v);
        for (int i = 0; i < 20; ++i)
            sample(low);
    }
    QStringList logLines() const
    {
        QFile file(log.FileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }
};
} // namespace

TEST(Coastdown, BandsAndTitles)
{
    const struct {
        TTestRange Range;
        QStringList Titles;
    } cases[] = {
        {{45, 15, 10}, {"045-035", "035-025", "025-015"}},
        {{125, 85, 10}, {"125-115", "115-105", "105-095", "095-085"}},
        {{100, 87, 5}, {"100-095", "095-090", "090-087"}},
        {{15, 45, 10}, {}}, // start below end: no band
    };
    for (const auto& c : cases) {
        Fixture f;
        f.test.Range = c.Range;
        f.test.SetupTestBands();
        QStringList titles;
        for (int band = 1; band <= f.test.BandCount(); ++band)
            titles << f.test.Cell(band, 0);
        EXPECT_EQ(titles, c.Titles);
        EXPECT_EQ(f.test.Status(), TCoastdownStatus::Stopped);
    }
}

TEST(Coastdown, RangesTheDialogRefuses)
{
    EXPECT_TRUE(RangeProblem({45, 15, 10}).isEmpty());
    EXPECT_FALSE(RangeProblem({5, 0, 10}).isEmpty());    // start below its increment
    EXPECT_FALSE(RangeProblem({50, 50, 10}).isEmpty());
    EXPECT_FALSE(RangeProblem({50, 10, 0}).isEmpty());
    EXPECT_FALSE(RangeProblem({205, 0, 5}).isEmpty());   // 41 bands
    EXPECT_TRUE(RangeProblem({200, 0, 5}).isEmpty());    // 40 bands
}

TEST(Coastdown, AccuracyFactorTable)
{
    EXPECT_EQ(StatAccuracyFactor(4), 1.6);
    EXPECT_EQ(StatAccuracyFactor(10), 0.73);
    EXPECT_EQ(StatAccuracyFactor(14), 0.59);
    EXPECT_EQ(StatAccuracyFactor(15), 0.57);
    EXPECT_EQ(StatAccuracyFactor(100), 0.57);
}

TEST(Coastdown, SpeedingUpThroughTheStartSpeedOnlyBeeps)
{
    Fixture f;
    ASSERT_TRUE(f.test.Start().isEmpty());
    for (double v = 30; v < 49; v += 0.5)
        f.sample(v);
    EXPECT_EQ(f.test.BeepCount, 2);
    EXPECT_FALSE(f.test.Running());
}

TEST(Coastdown, OneRunFillsDirectionOneWithInterpolatedTimes)
{
    Fixture f;
    ASSERT_TRUE(f.test.Start().isEmpty());
    f.run(60, 10, 0.2); // 0.2 km/h per 0.05 s: 10 km/h take 2.5 s
    EXPECT_EQ(f.test.RunCount(), 1);
    EXPECT_EQ(f.test.Direction(), 1);
    EXPECT_EQ(f.test.Status(), TCoastdownStatus::TestArmed);
    for (int band = 1; band <= 3; ++band)
        EXPECT_NEAR(f.test.Cell(band, 1).toDouble(), 2.5, 0.051) << band;
    EXPECT_TRUE(f.test.Cell(1, 2).isEmpty());
}

// A drop through two boundaries between two samples used to leave the run waiting at the second one.
TEST(Coastdown, DropThroughTwoBoundariesInOneSampleEndsBothBands)
{
    Fixture f;
    ASSERT_TRUE(f.test.Start().isEmpty());
    for (double v = 10; v < 60; v += 1)
        f.sample(v);
    for (int i = 0; i < 40; ++i)
        f.sample(60);
    for (double v = 60; v > 36; v -= 0.2)
        f.sample(v);
    f.sample(24); // through 35 and 25 at once
    for (double v = 24; v > 10; v -= 0.2)
        f.sample(v);
    EXPECT_FALSE(f.test.Running());
    EXPECT_EQ(f.test.RunCount(), 1);
    EXPECT_FALSE(f.test.Cell(2, 1).isEmpty());
    EXPECT_FALSE(f.test.Cell(3, 1).isEmpty());
    EXPECT_GT(f.test.Cell(2, 1).toDouble(), 0.0);
}

TEST(Coastdown, StatisticsAfterFourTestsAndTheLog)
{
    Fixture f;
    ASSERT_TRUE(f.test.Start().isEmpty());
    // Two directions per test; the second direction a little slower.
    for (int run = 0; run < 8; ++run)
        f.run(60, 10, run % 2 == 0 ? 0.2 : 0.25);
    // Every test is the same: deviation 0, accuracy 0 -> the stop rule ends the series after the 8th run.
    EXPECT_EQ(f.test.Status(), TCoastdownStatus::TestOK);
    EXPECT_FALSE(f.test.Started());
    EXPECT_FALSE(f.test.Armed());
    EXPECT_FALSE(f.log.IsOpen());
    const QStringList lines = f.logLines();
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[1], "Live data");
    EXPECT_EQ(lines[3], "Ranges : 045-035 035-025 025-015 ");
    EXPECT_EQ(lines[4], "Speed (km/h)");
    EXPECT_EQ(lines[6], "Test 1");
    EXPECT_TRUE(lines[7].startsWith("Dir1  ")) << lines[7].toStdString();
    EXPECT_TRUE(lines[8].startsWith("Dir2  "));
    EXPECT_TRUE(lines[9].startsWith("Avg   "));
    EXPECT_TRUE(lines.contains(QStringLiteral("StatAcc: 0.00 0.00 0.00")));
    EXPECT_EQ(f.test.BeepCount, 5);
    // After TEST OK the series is over: a further run is not armed.
    f.run(60, 10, 0.2);
    EXPECT_EQ(f.test.RunCount(), 8);
}

TEST(Coastdown, FewerThanFourTestsLogNoSummary)
{
    Fixture f;
    ASSERT_TRUE(f.test.Start().isEmpty());
    for (int run = 0; run < 6; ++run)
        f.run(60, 10, 0.2);
    EXPECT_FALSE(f.test.Cell(1, 4).isEmpty()); // mean from two tests on
    EXPECT_TRUE(f.test.Cell(1, 6).isEmpty());  // accuracy from four
    f.test.Reset();
    const QStringList lines = f.logLines();
    EXPECT_FALSE(lines.join('\n').contains("MEAN"));
}

TEST(Coastdown, ResetAndStopReallyStop)
{
    Fixture f;
    ASSERT_TRUE(f.test.Start().isEmpty());
    f.run(60, 10, 0.2);
    f.test.Reset();
    EXPECT_FALSE(f.test.Started());
    f.run(60, 10, 0.2);
    EXPECT_EQ(f.test.RunCount(), 0);
    ASSERT_TRUE(f.test.Start().isEmpty());
    EXPECT_TRUE(f.test.StartShowsStop());
    ASSERT_TRUE(f.test.Start().isEmpty()); // "Stop F2"
    EXPECT_EQ(f.test.Status(), TCoastdownStatus::StoppedByUser);
    EXPECT_FALSE(f.log.IsOpen());
    f.run(60, 10, 0.2);
    EXPECT_EQ(f.test.RunCount(), 0);
}

TEST(Coastdown, ResetDirectionTakesBackTheLastRun)
{
    Fixture f;
    f.test.ResetDirection(); // before the first run: nothing
    EXPECT_EQ(f.test.Status(), TCoastdownStatus::Stopped);
    ASSERT_TRUE(f.test.Start().isEmpty());
    f.run(60, 10, 0.2);
    ASSERT_EQ(f.test.Direction(), 1);
    f.test.ResetDirection();
    EXPECT_EQ(f.test.Direction(), 0);
    EXPECT_EQ(f.test.TestCount(), 0);
    EXPECT_EQ(f.test.RunCount(), 0);
    EXPECT_TRUE(f.test.Cell(1, 1).isEmpty());
    EXPECT_EQ(f.test.Status(), TCoastdownStatus::WaitingForStartSpeed);
    EXPECT_TRUE(f.logLines().contains("Previous run aborted - ignore results above"));
}

TEST(Coastdown, LogNamesInTheSameMinuteGetANumber)
{
    QTemporaryDir folder;
    TCoastdownLog log;
    log.SetFolder(folder.path());
    const QDateTime now(QDate(2026, 3, 4), QTime(9, 7));
    EXPECT_TRUE(log.Open("Live data", "Ranges : ", "Speed (km/h)", now).isEmpty());
    EXPECT_TRUE(log.FileName().endsWith("/04-03-26_09-07.log"));
    EXPECT_TRUE(log.Open("Live data", "Ranges : ", "Speed (km/h)", now).isEmpty());
    EXPECT_TRUE(log.FileName().endsWith("/04-03-26_09-07_1.log"));
    log.Close({});
}

TEST(Coastdown, UnwritableLogFolderGivesAMessage)
{
    TCoastdownLog log;
    log.SetFolder(QStringLiteral("/proc/no-such-folder"));
    TCoastdown test(log);
    test.SetupTestBands();
    EXPECT_FALSE(test.Start().isEmpty());
    EXPECT_FALSE(test.Started());
}

TEST(Coastdown, LiveInputsTakeTheMaskedChannelsAndLimits)
{
    TCoastdownLog log;
    TCoastdown test(log);
    const auto channel = [](int slot) { return slot == 3 ? -0.25 : slot == 4 ? 2.5 : 9.0; };
    const TCoastdownInput in = test.LiveInput(0.4, 100, 0x0C, channel);
    EXPECT_EQ(in.Speed, 0.0);
    EXPECT_EQ(in.X, -0.25);
    EXPECT_EQ(in.Y, 0.0); // above 2 g
    const TCoastdownInput kept = test.LiveInput(50, 100, 0, channel);
    EXPECT_EQ(kept.X, -0.25); // no IMU bit: last values
}
