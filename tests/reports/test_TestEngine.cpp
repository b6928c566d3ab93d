// The engine over synthetic drives: acceleration and braking figures against the reference script, start, reset
// and end rules, and the guards against bad input.
#include "EngineHarness.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
QString scriptPath()
{
    return QDir(qEnvironmentVariable("ZAVO_FIXTURES")).absoluteFilePath(QStringLiteral("../reports/accel_brake_check.py"));
}

// The reference script's "time distance" for the drive, formatted as the grid shows them.
std::pair<QString, QString> reference(const ReportDrives::Drive& drive, const QString& mode, double threshold,
                                      bool mph, bool feet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("speeds.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ReportDrives::SpeedList(drive, mph));
    file.close();
    QProcess python;
    python.start(QStringLiteral("python3"), {scriptPath(), path, mode, QString::number(threshold),
                                             mph ? QStringLiteral("mph") : QStringLiteral("kmh"),
                                             feet ? QStringLiteral("ft") : QStringLiteral("m")});
    EXPECT_TRUE(python.waitForFinished(30000));
    const QStringList parts = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char(' '));
    if (parts.size() != 2) {
        ADD_FAILURE() << "script said: " << parts.join(' ').toStdString()
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return {QString::number(parts[0].toDouble(), 'f', 2), QString::number(parts[1].trimmed().toDouble(), 'f', 2)};
}

void setAccelTest(EngineHarness& h, double endSpeed)
{
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = 0.0;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = endSpeed;
}

void setBrakeTest(EngineHarness& h, double startSpeed)
{
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = startSpeed;
    h.tc().StartSpeedFalling = true;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = 0.0;
}

struct ReferenceCase {
    const char* name;
    bool mph;
    bool feet;
    int rate;
    double accelTo;
    double brakeFrom;
};
} // namespace

class ReferenceFigures : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceFigures, EndRowMatchesTheReferenceScript)
{
    const ReferenceCase& c = GetParam();
    ReportDrives::Profile profile;
    profile.rateHz = c.rate;
    const ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake(profile);

    for (const bool accel : {true, false}) {
        SCOPED_TRACE(accel ? "accel" : "brake");
        EngineHarness h;
        h.useUnits(c.mph, c.feet);
        h.setColumns({ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed, ColumnKind::Description});
        if (accel)
            setAccelTest(h, c.accelTo);
        else
            setBrakeTest(h, c.brakeFrom);
        h.scan(drive);
        const std::vector<int> ends = h.rowsOf(RowKind::SpeedEnd);
        ASSERT_EQ(ends.size(), 1u);
        const auto [time, distance] = reference(drive, accel ? QStringLiteral("accel") : QStringLiteral("brake"),
                                                accel ? c.accelTo : c.brakeFrom, c.mph, c.feet);
        EXPECT_EQ(h.text(0, ends[0]), time);
        EXPECT_EQ(h.text(1, ends[0]), distance);
        EXPECT_EQ(h.text(3, ends[0]), accel ? QStringLiteral("Speed End") : QStringLiteral("Speed End"));
        const std::vector<int> starts = h.rowsOf(RowKind::SpeedStart);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(h.text(0, starts[0]), QStringLiteral("0"));
        EXPECT_EQ(h.text(1, starts[0]), QStringLiteral("0.00"));
    }
}

INSTANTIATE_TEST_SUITE_P(Units, ReferenceFigures,
                         ::testing::Values(ReferenceCase{"kmh_metres_20Hz", false, false, 20, 100.0, 100.0},
                                           ReferenceCase{"kmh_metres_10Hz", false, false, 10, 100.0, 100.0},
                                           ReferenceCase{"kmh_metres_100Hz", false, false, 100, 100.0, 100.0},
                                           ReferenceCase{"mph_feet_20Hz", true, true, 20, 60.0, 60.0},
                                           ReferenceCase{"mph_metres_50Hz", true, false, 50, 60.0, 60.0}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{
// The drive from its first sample for which \a from holds, with times as they were.
ReportDrives::Drive dropUntil(ReportDrives::Drive drive,
                              const std::function<bool(const ReportDrives::Sample&)>& from)
{
    const auto first = std::find_if(drive.samples.begin(), drive.samples.end(), from);
    drive.samples.erase(drive.samples.begin(), first);
    return drive;
}

// Index of the first sample after \a after for which \a is holds; -1 when none does.
int firstSample(const ReportDrives::Drive& drive, int after, const std::function<bool(int k)>& is)
{
    for (int k = after + 1; k < static_cast<int>(drive.samples.size()); ++k)
        if (is(k))
            return k;
    return -1;
}

struct StartCase {
    const char* name;
    std::function<void(EngineHarness&)> setUp;
    ReportDrives::Drive drive;
    bool live = false;
    int starts = 0;      ///< start rows the run writes
    int firstStart = -1; ///< the sample the first test starts at
};
} // namespace

// A start is a change seen between two samples: the first sample of a run has none before it, so a vehicle
// already past the start condition there (moving, braking, trigger held or just reported, past the line)
// starts nothing until the condition is met again; a drive that meets the condition later starts there.
TEST(TestEngine, NoStartIsDecidedOnTheFirstSampleOfARun)
{
    const double standstill = 0.50004;
    const ReportDrives::Drive standing = ReportDrives::StandingStartHoldBrake();
    const int top = firstSample(standing, 0, [&](int k) {
        return standing.samples[size_t(k)].speedKmh < standing.samples[size_t(k - 1)].speedKmh;
    });
    ReportDrives::Profile noStand;
    noStand.standSeconds = 0.0;
    const ReportDrives::Drive moving = dropUntil(ReportDrives::StandingStartHoldBrake(noStand),
                                                 [&](const auto& s) { return s.speedKmh > standstill; });
    const ReportDrives::Drive above50 = dropUntil(standing, [](const auto& s) { return s.speedKmh > 60.0; });
    ReportDrives::Drive braking = standing;
    braking.samples.erase(braking.samples.begin(), braking.samples.begin() + top);
    braking = dropUntil(braking, [](const auto& s) { return s.speedKmh < 90.0; });

    // Creeping at the first sample, stopped for a second, then away.
    std::vector<double> speeds{3.0, 2.0, 1.0};
    speeds.resize(speeds.size() + 20, 0.0);
    for (double v = 0.0; v <= 120.0; v += 2.5)
        speeds.push_back(v);
    const ReportDrives::Drive creeping = speedDrive(speeds);

    ReportDrives::Drive held = steadyDrive(100, 50.0);
    ReportDrives::PressTrigger(held, 0, 0.02);
    ReportDrives::Drive reported = steadyDrive(100, 50.0);
    reported.samples.front().eventTime = 0.02; // a press shorter than a sample, before the first one
    ReportDrives::Drive pressed = steadyDrive(100, 50.0);
    ReportDrives::PressTrigger(pressed, 30, 0.02);

    // Laps through a start line, from its first sample or from just past the line.
    ReportDrives::Gate gate;
    const ReportDrives::Drive circle = ReportDrives::CircleLaps(20, 72.0, 100.0, 3, gate);
    auto linePassed = [&gate](const ReportDrives::Drive& d) {
        return firstSample(d, 0, [&](int k) {
            return d.samples[size_t(k - 1)].longitude > gate.longitude1 &&
                   d.samples[size_t(k)].longitude <= gate.longitude1;
        });
    };
    ReportDrives::Drive pastLine = circle;
    pastLine.samples.erase(pastLine.samples.begin(), pastLine.samples.begin() + linePassed(circle));

    const auto accel = [](EngineHarness& h) { setAccelTest(h, 100.0); };
    const auto rising50 = [](EngineHarness& h) {
        setAccelTest(h, 100.0);
        h.tc().StartSpeed = 50.0;
        h.tc().StartSpeedRising = true;
    };
    const auto brake = [](EngineHarness& h) { setBrakeTest(h, 100.0); };
    const auto trigger = [](EngineHarness& h) {
        h.tc().StartTriggerOn = true;
        h.tc().EndTimeOn = true;
        h.tc().EndTime = 1.0;
    };
    const auto laps = [&gate](EngineHarness& h) {
        h.engine->Settings().Gates.StartFinish = {
            gate.longitude1, gate.latitude1, gate.longitude2, gate.latitude2, {}};
        h.tc().StartLineOn = true;
        h.tc().EndLineOn = true;
        h.tc().ContinuousTesting = true;
    };
    const auto now = [](EngineHarness& h) {
        h.tc().StartNowOn = true;
        h.tc().EndTimeOn = true;
        h.tc().EndTime = 60.0;
    };
    auto movesAt = [&](const ReportDrives::Drive& d) {
        return firstSample(d, 0, [&](int k) {
            return d.samples[size_t(k)].speedKmh >= standstill &&
                   d.samples[size_t(k - 1)].speedKmh < standstill;
        });
    };
    const int risesThrough50 =
        firstSample(standing, 0, [&](int k) { return standing.samples[size_t(k)].speedKmh > 50.0; });
    const int fallsThrough100 =
        firstSample(standing, top, [&](int k) { return standing.samples[size_t(k)].speedKmh < 100.0; });

    const StartCase cases[] = {
        {"standing start, moving at the first sample", accel, moving, false, 0, -1},
        {"standing start, moving when a live test is armed", accel, moving, true, 0, -1},
        {"standing start, creeping at the first sample", accel, creeping, false, 1, movesAt(creeping)},
        {"standing start, standing at the first sample", accel, standing, false, 1, movesAt(standing)},
        {"standing start, standing when a live test is armed", accel, standing, true, 1, movesAt(standing)},
        {"rising through 50, above it at the first sample", rising50, above50, false, 0, -1},
        {"rising through 50 during the drive", rising50, standing, false, 1, risesThrough50},
        {"braking from 100, below it at the first sample", brake, braking, false, 0, -1},
        {"braking from 100 during the drive", brake, standing, false, 1, fallsThrough100},
        {"trigger held from before the first sample", trigger, held, false, 0, -1},
        {"trigger reported on the first sample without its bit", trigger, reported, false, 0, -1},
        {"trigger pressed during the drive", trigger, pressed, false, 1, 30},
        {"start line, just past it at the first sample", laps, pastLine, false, 3, linePassed(pastLine)},
        {"start line crossed during the drive", laps, circle, false, 4, linePassed(circle)},
        {"immediately, whatever the first sample", now, moving, false, 1, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness h;
        h.setColumns({ColumnKind::Time, ColumnKind::Speed, ColumnKind::Description});
        c.setUp(h);
        c.live ? h.live(c.drive) : h.scan(c.drive);
        const size_t starts = h.rowsOf(RowKind::SpeedStart).size() + h.rowsOf(RowKind::TriggerStart).size() +
                              h.rowsOf(RowKind::LineStart).size();
        EXPECT_EQ(starts, size_t(c.starts));
        if (c.starts == 0 || starts == 0)
            continue;
        ASSERT_GE(c.firstStart, 0);
        EXPECT_EQ(h.model->Data().Span(0, 1).StartTime,
                  EngineHarness::hhmmss(c.drive.samples[size_t(c.firstStart)].seconds));
    }
}

TEST(TestEngine, StopWithinTheGuardTimeDoesNotEndTheTest)
{
    // Braking from 30 km/h at 20 Hz: a stop reached within 1.5 s of the start is not a 0.8 km/h stop, but
    // standstill itself still ends the test.
    EngineHarness h;
    h.setColumns({ColumnKind::Time});
    setBrakeTest(h, 30.0);
    ReportDrives::Drive drive;
    drive.rateHz = 20;
    auto add = [&](double kmh) {
        ReportDrives::Sample s;
        s.seconds = 36000.0 + drive.samples.size() / 20.0;
        s.speedKmh = kmh;
        drive.samples.push_back(s);
    };
    for (int k = 0; k < 40; ++k)
        add(40.0);
    for (double v = 40.0; v > 1.0; v -= 2.5) // about 1.4 s from 30 km/h down to 0.9
        add(v);
    add(0.7); // at or below 0.8 but inside the guard
    add(0.6);
    add(0.0);
    for (int k = 0; k < 40; ++k)
        add(0.0);
    h.scan(drive);
    const std::vector<int> ends = h.rowsOf(RowKind::SpeedEnd);
    ASSERT_EQ(ends.size(), 1u);
    const int startSample = 40 + 4; // 40 -> 30 km/h takes four steps of 2.5
    const int endSample = static_cast<int>(drive.samples.size()) - 41;
    EXPECT_EQ(h.model->Grid().Rows[static_cast<size_t>(ends[0])].EndSampleCount, endSample);
    EXPECT_GT(endSample - startSample, 0);
}

TEST(TestEngine, TriggerSpeedWindowIncludesItsLowerBoundOnly)
{
    struct Case {
        double speed;
        bool starts;
    };
    for (const Case c : {Case{100.0, false}, Case{30.0, true}, Case{29.99, false}, Case{99.99, true}}) {
        SCOPED_TRACE(c.speed);
        EngineHarness h;
        h.setColumns({ColumnKind::Time});
        h.tc().StartTriggerOn = true;
        h.tc().StartTriggerSpeedFrom = 30.0;
        h.tc().StartTriggerSpeedBelow = 100.0;
        h.tc().EndTimeOn = true;
        h.tc().EndTime = 1.0;
        ReportDrives::Drive drive = steadyDrive(100, c.speed);
        ReportDrives::PressTrigger(drive, 30, 0.0);
        h.scan(drive);
        EXPECT_EQ(h.rowsOf(RowKind::TriggerStart).size(), c.starts ? 1u : 0u);
    }
}

// The end of acceleration is one second of deceleration beyond 0.1 g: a hold at top speed never ends the
// test, so on a drive that holds and then brakes it comes one second (plus the filter's lag) into the
// braking, whatever the hold and the rate.
TEST(TestEngine, EndOfAccelerationNeedsOneSecondOfDeceleration)
{
    const struct {
        double hold;
        int rate;
    } cases[] = {{0.0, 20}, {2.0, 20}, {30.0, 20}, {2.0, 10}, {2.0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold << " s at " << c.rate << " Hz");
        EngineHarness h;
        h.setColumns({ColumnKind::Time});
        h.tc().StartAtSpeedOn = true;
        h.tc().StartSpeed = 0.0;
        h.tc().EndOfAccelerationOn = true;
        ReportDrives::Profile profile;
        profile.holdSeconds = c.hold;
        profile.rateHz = c.rate;
        const ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake(profile);
        h.scan(drive);
        const std::vector<int> ends = h.rowsOf(RowKind::AccelEnd);
        ASSERT_EQ(ends.size(), 1u);
        const int endSample = h.model->Grid().Rows[static_cast<size_t>(ends[0])].EndSampleCount;
        int brakeStart = 0;
        for (size_t k = 1; k < drive.samples.size(); ++k)
            if (drive.samples[k].speedKmh < drive.samples[k - 1].speedKmh) {
                brakeStart = static_cast<int>(k);
                break;
            }
        // The filtered deceleration passes -0.1 g a few samples into the stop; the end comes a second later.
        EXPECT_GE(endSample - brakeStart, c.rate);
        EXPECT_LE(endSample - brakeStart, c.rate + c.rate / 2);
    }
}

TEST(TestEngine, HeadingWrapCountsAsTwoDegrees)
{
    // Turning right through north: 359 -> 1 is +2 degrees, the same lateral acceleration as 10 -> 12.
    auto lateral = [](double from, double to) {
        EngineHarness h;
        h.model->Window().Rate = 20.0;
        h.model->Data().FirstPass = false;
        h.tc().AccelerationSmoothing = 1;
        TRepGenSampleWindow& w = h.model->Window();
        w.at(SampleChannel::Speed, 9) = w.at(SampleChannel::Speed, 10) = 72.0;
        w.at(SampleChannel::Heading, 9) = from;
        w.at(SampleChannel::Heading, 10) = to;
        w.Previous[10] = 9;
        h.engine->UpdateDerivedChannels(10);
        return w.at(SampleChannel::LatAcc, 10);
    };
    EXPECT_NEAR(lateral(359.0, 1.0), lateral(10.0, 12.0), 1e-12);
    EXPECT_NEAR(lateral(1.0, 359.0), lateral(12.0, 10.0), 1e-12);
    EXPECT_LT(lateral(10.0, 12.0), 0.0);
}

TEST(TestEngine, EventTimeCorrectionByLoggerKind)
{
    struct Case {
        bool seconds;
        double event;
        double speed;
        double rate;
        double metres;
    };
    const Case cases[] = {
        {true, 0.02, 20.0, 20.0, (0.05 - 0.02) * 20.0}, // seconds: what is left of the sample interval
        {true, 0.0, 10.0, 10.0, 1.0},
        {false, 11570.0, 20.0, 20.0, 0.0},              // a whole sample: nothing left
        {false, 5785.0, 20.0, 20.0, 0.5},               // half a sample at 20 m/s and 20 Hz
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TTestEngine::EventTimeCorrection(c.seconds, c.event, c.speed, c.rate), c.metres, 1e-12);
    TLoggerTraits logger;
    logger.UnitType = '<';
    EXPECT_TRUE(logger.EventTimeInSeconds());
    EXPECT_TRUE(logger.StepsBackOnEvent());
    logger.UnitType = 'A';
    EXPECT_FALSE(logger.EventTimeInSeconds());
    logger.Model = 1;
    EXPECT_TRUE(logger.EventTimeInSeconds());
}

TEST(TestEngine, InterpolationOverEqualValuesGivesZero)
{
    EXPECT_EQ(TTestEngine::InterpolationFraction(5.0, 5.0, 3.0), 0.0);
    EXPECT_DOUBLE_EQ(TTestEngine::InterpolationFraction(12.0, 8.0, 10.0), 0.5);
}

TEST(TestEngine, SpeedJumpAcrossThreeLinesWritesThreeRowsInTimeOrder)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Speed, ColumnKind::Description});
    setAccelTest(h, 200.0);
    h.tc().SpeedLinesOn = true;
    h.tc().SpeedLineStep = 10.0;
    h.tc().SpeedLine[0] = 45.0; // an extra line inside the same jump, between two step lines
    h.scan(speedDrive({0, 0, 0, 2, 5, 8, 12, 19, 22, 51, 52, 53, 54, 55, 56, 57, 58, 59}));
    const std::vector<int> lines = h.rowsOf(RowKind::SpeedLine);
    QStringList shown;
    double lastTime = -1.0;
    for (int r : lines) {
        shown << h.text(1, r);
        const double t = h.text(0, r).toDouble();
        EXPECT_GE(t, lastTime);
        lastTime = t;
    }
    EXPECT_EQ(shown, QStringList({"10.00", "20.00", "30.00", "40.00", "45.00", "50.00"}));
}

TEST(TestEngine, ZeroSpeedLineStepWithAStaleThresholdEnds)
{
    // A step of 0 left with a threshold from an earlier test would be met again and again in one sample.
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Speed});
    setAccelTest(h, 100.0);
    h.tc().SpeedLinesOn = true;
    h.tc().SpeedLineStep = 0.0;
    h.model->Data().NextSpeedLine = 20.0;
    h.scan(ReportDrives::StandingStartHoldBrake());
    EXPECT_EQ(h.rowsOf(RowKind::SpeedLine).size(), 0u);
    EXPECT_EQ(h.rowsOf(RowKind::SpeedEnd).size(), 1u);
}

TEST(TestEngine, QueueOverflowKeepsTheQueuedLines)
{
    // 60 speed lines in one sample: the queue keeps its 51 and loses only the rest.
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Speed});
    setAccelTest(h, 500.0);
    h.tc().SpeedLinesOn = true;
    h.tc().SpeedLineStep = 1.0;
    h.scan(speedDrive({0.0, 0.0, 0.0, 1.2, 2.5, 62.5, 62.6, 62.7, 62.8}));
    const std::vector<int> lines = h.rowsOf(RowKind::SpeedLine);
    ASSERT_EQ(lines.size(), 1u + 51u); // 2 km/h in the sample before, then the 51 the queue holds
    EXPECT_EQ(h.text(1, lines[1]), QStringLiteral("3.00"));
    EXPECT_EQ(h.engine->DroppedLines(), 60 - 51);
}

TEST(TestEngine, FullGridWarnsOncePausesAndWritesNoFurther)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Description});
    h.grid().SetRowCountSetting(100);
    h.tc().StartNowOn = true;
    h.tc().TimeLinesOn = true;
    h.tc().TimeLineStep = 0.05;
    h.scan(steadyDrive(400, 50.0));
    EXPECT_EQ(h.messages, QStringList{QStringLiteral("IDS_GRIDFULL")});
    EXPECT_EQ(h.pauses, 1);
    EXPECT_LE(h.grid().Length, h.grid().RowLimit);
    EXPECT_TRUE(h.grid().GridFullSeen);
}

TEST(TestEngine, MoreThanFiveHundredTestsInOneRunStayInBounds)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::RunNumber, ColumnKind::UseBox});
    h.tc().StartNowOn = true;
    h.tc().EndTimeOn = true;
    h.tc().EndTime = 0.1;
    h.tc().ContinuousTesting = true;
    h.tc().NoBlankRowBetweenTests = true;
    h.scan(steadyDrive(2200, 30.0));
    EXPECT_GT(h.model->Data().RunNumber, 500);
    EXPECT_GT(h.rowsOf(RowKind::TimeEnd).size(), 500u);
}

TEST(TestEngine, FileAndLiveGiveTheSameRows)
{
    const ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake();
    auto rows = [&](bool live) {
        EngineHarness h;
        h.setColumns({ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed, ColumnKind::Description});
        setAccelTest(h, 100.0);
        h.tc().SpeedLinesOn = true;
        h.tc().SpeedLineStep = 20.0;
        live ? h.live(drive) : h.scan(drive);
        QStringList out;
        for (int r = 1; r < h.grid().Length; ++r)
            out << QStringLiteral("%1|%2|%3|%4").arg(h.text(0, r), h.text(1, r), h.text(2, r), h.text(3, r));
        return out;
    };
    const QStringList file = rows(false);
    EXPECT_EQ(file.size(), 1 + 4 + 1 + 1); // start, lines at 20..80, end, blank
    EXPECT_EQ(rows(true), file);
}

TEST(TestEngine, SpeedColumnTimesTheSameSegmentAsTheAccelerationTest)
{
    const ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake();
    EngineHarness plain;
    plain.setColumns({ColumnKind::Time});
    setAccelTest(plain, 100.0);
    plain.scan(drive);
    const QString expected = plain.text(0, plain.rowsOf(RowKind::SpeedEnd).at(0));

    // The whole test from standstill to 110, with a segment column from 0 to 100 inside it.
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::SpeedColumnFirst});
    setAccelTest(h, 110.0);
    h.tc().SpeedColumnMode = true;
    h.tc().SpeedColumns[0].Kind = TSpeedColumn::SpeedToSpeed;
    h.tc().SpeedColumns[0].StartValue = 0.0;
    h.tc().SpeedColumns[0].EndValue = 100.0;
    h.scan(drive);
    QStringList cells;
    for (int r = 1; r <= h.grid().Length; ++r)
        if (!h.text(1, r).isEmpty())
            cells << h.text(1, r);
    EXPECT_EQ(cells, QStringList{expected});
}

TEST(TestEngine, LapsThroughTheStartFinishGateTakeTheLapTime)
{
    ReportDrives::Gate gate;
    const double radius = 100.0;
    const double kmh = 72.0;
    const ReportDrives::Drive drive = ReportDrives::CircleLaps(20, kmh, radius, 3, gate);
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Description, ColumnKind::RunNumber});
    h.engine->Settings().Gates.StartFinish = {gate.longitude1, gate.latitude1, gate.longitude2, gate.latitude2, {}};
    h.tc().StartLineOn = true;
    h.tc().EndLineOn = true;
    h.tc().ContinuousTesting = true;
    h.scan(drive);
    // Every crossing after the first ends one lap and, stepped again, starts the next.
    const std::vector<int> ends = h.rowsOf(RowKind::LineEnd);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(h.rowsOf(RowKind::LineStart).size(), 4u);
    const double lap = ReportDrives::LapSeconds(kmh, radius);
    for (int r : ends) {
        EXPECT_NEAR(h.text(0, r).toDouble(), lap, 0.011) << h.text(0, r).toStdString();
        EXPECT_EQ(h.text(1, r), QStringLiteral("Line End"));
    }
    EXPECT_EQ(h.text(2, ends[2]), QStringLiteral("3"));
}

namespace
{
constexpr double QuarterKnotKmh = 0.25 * 1.852;

struct CoastCase {
    const char* name;
    int rate;
    double dragConstant;  ///< m/s²
    double dragPerSquare; ///< m/s² per (m/s)²
    bool quarterKnots;    ///< speeds logged in quarter knots, as the simulated logger writes them
    bool holeBefore;      ///< 5 s not logged while coasting before the test
};

// A coastdown from 65 to 20 km/h slowing by c + k v², from 10:00:00. The slow ones slow as the simulated
// logger's coastdown does: under 1 km/h a second near 30 km/h, under the trend's 0.5 km/h in half a second.
ReportDrives::Drive coastdown(const CoastCase& c)
{
    ReportDrives::Drive drive;
    drive.rateHz = c.rate;
    double ms = 65.0 / 3.6;
    for (int k = 0; ms * 3.6 > 20.0; ++k) {
        ms -= (c.dragConstant + c.dragPerSquare * ms * ms) / c.rate;
        if (c.holeBefore && k >= 2 * c.rate && k < 7 * c.rate)
            continue;
        ReportDrives::Sample s;
        s.seconds = 36000.0 + double(k) / c.rate;
        s.speedKmh = c.quarterKnots ? std::floor(ms * 3.6 / QuarterKnotKmh) * QuarterKnotKmh : ms * 3.6;
        drive.samples.push_back(s);
    }
    return drive;
}

// Seconds of the day at which the drive's speed first falls through \a kmh, interpolated between the samples.
double fallsThrough(const ReportDrives::Drive& drive, double kmh)
{
    for (size_t k = 1; k < drive.samples.size(); ++k) {
        const ReportDrives::Sample& a = drive.samples[k - 1];
        const ReportDrives::Sample& b = drive.samples[k];
        if (b.speedKmh <= kmh && kmh < a.speedKmh)
            return b.seconds - (b.speedKmh - kmh) / (b.speedKmh - a.speedKmh) * (b.seconds - a.seconds);
    }
    return -1.0;
}

// Start at 50 km/h decreasing, end at \a endKmh decreasing, with an extra speed line at \a lineKmh.
void setCoastTest(EngineHarness& h, double endKmh, double lineKmh)
{
    h.setColumns({ColumnKind::Time, ColumnKind::Speed, ColumnKind::Description});
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = 50.0;
    h.tc().StartSpeedFalling = true;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = endKmh;
    h.tc().EndSpeedFalling = true;
    h.tc().SpeedLine[0] = lineKmh;
}

double rowTime(const EngineHarness& h, RowKind kind)
{
    const std::vector<int> rows = h.rowsOf(kind);
    return rows.size() == 1 ? h.model->Grid().Rows[size_t(rows[0])].RowTime : -double(rows.size()) - 1.0;
}
} // namespace

class CoastdownEnd : public ::testing::TestWithParam<CoastCase>
{
};

// A test that ends at a speed ends where the speed crosses it, interpolated as a speed line is, whether the
// speeds come smooth or in quarter knots (which over the trend's half second may fall by one step or none).
TEST_P(CoastdownEnd, EndsWhereTheSpeedLineOfItsSpeedLies)
{
    const ReportDrives::Drive drive = coastdown(GetParam());
    const double expected = fallsThrough(drive, 30.0) - fallsThrough(drive, 50.0);

    EngineHarness ending;
    setCoastTest(ending, 30.0, 0.0);
    ending.scan(drive);
    ASSERT_EQ(ending.rowsOf(RowKind::SpeedStart).size(), 1u);
    EXPECT_NEAR(rowTime(ending, RowKind::SpeedEnd), expected, 1e-6);
    const std::vector<int> ends = ending.rowsOf(RowKind::SpeedEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ending.text(1, ends[0]), QStringLiteral("30.00"));

    EngineHarness lined;
    setCoastTest(lined, 25.0, 30.0);
    lined.scan(drive);
    EXPECT_NEAR(rowTime(lined, RowKind::SpeedLine), rowTime(ending, RowKind::SpeedEnd), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Coastdowns, CoastdownEnd,
    ::testing::Values(CoastCase{"smooth_fast_20Hz", 20, 0.5, 0.003, false, false},
                      CoastCase{"quarter_knots_fast_20Hz", 20, 0.5, 0.003, true, false},
                      CoastCase{"smooth_slow_20Hz", 20, 0.18, 0.00078, false, false},
                      CoastCase{"quarter_knots_slow_20Hz", 20, 0.18, 0.00078, true, false},
                      CoastCase{"quarter_knots_slow_100Hz", 100, 0.18, 0.00078, true, false},
                      CoastCase{"quarter_knots_slow_hole_before_20Hz", 20, 0.18, 0.00078, true, true},
                      CoastCase{"quarter_knots_slow_hole_before_100Hz", 100, 0.18, 0.00078, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The trend compares a speed with the one half a second before it, but never with one before a break of the
// run's clock: what was driven before a hole or a restart is no trend of the driving after it.
TEST(TestEngine, TheSpeedTrendLooksBackNoFurtherThanABreak)
{
    const struct {
        const char* name;
        int rate;
        bool breaks;
        double before, after, perSample; ///< km/h before the break, at the first entry after it, change per entry
        bool falling, rising;            ///< at the sample 5 entries after the break
    } cases[] = {
        {"no_break_falling", 20, false, 60.0, 45.0, 0.0, true, false},
        {"hole_after_faster_driving", 20, true, 60.0, 45.0, 0.0, false, false},
        {"restart_after_slower_driving", 20, true, 30.0, 45.0, 0.0, false, false},
        {"falling_after_the_break", 20, true, 60.0, 45.0, -0.2, true, false},
        {"rising_after_the_break", 20, true, 30.0, 45.0, 0.1, false, true},
        {"hole_after_faster_driving_100Hz", 100, true, 60.0, 45.0, 0.0, false, false},
    };
    constexpr int BreakAt = 40;
    for (const auto& c : cases) {
        EngineHarness h;
        h.model->Window().Rate = c.rate;
        TRepGenSampleWindow& window = h.model->Window();
        for (int k = 0; k < 100; ++k) {
            const quint8 e = quint8(k);
            window.at(SampleChannel::Speed, e) = k < BreakAt ? c.before : c.after + c.perSample * (k - BreakAt);
            window.Previous[e] = quint8(k - 1);
        }
        window.BreakBefore[BreakAt] = c.breaks;
        h.engine->UpdateSpeedTrend(quint8(BreakAt + 5));
        EXPECT_EQ(h.engine->Falling(), c.falling) << c.name;
        EXPECT_EQ(h.engine->Rising(), c.rising) << c.name;
    }
}
