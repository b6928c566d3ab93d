// The sample pass line by line: the time limits and step checks, the speed and heading filters and the raw
// counts of a yaw-sensor module, each as a table of lines and the values they must give.
#include "LoadTestSupport.h"

#include "core/uSampleClock.h"
#include "datafiles/uZAV_Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

using namespace LoadTest;

namespace {

// Columns satellites, time and whatever the test adds, read into a staging store of slot 1.
struct PassRun {
    Environment env;
    TRunStage stage;
    std::unique_ptr<TSamplePass> pass;

    PassRun(const TVar_To_Load& vars, int columns, double rate, qint64 lines)
    {
        TPassSettings settings;
        settings.Slot = 1;
        settings.ColumnCount = columns;
        settings.LogRate = rate;
        settings.Vars = vars;
        EXPECT_TRUE(SizeRunSlotArrays(stage.Channels(), 1, vars, lines, false));
        pass = std::make_unique<TSamplePass>(stage.Channels(), settings);
    }
    void feed(const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray bytes = lines[i].toLatin1();
            if (!pass->TextLine(std::string_view(bytes.data(), size_t(bytes.size())), false, i + 1 == lines.size()))
                break;
        }
        pass->Finish();
    }
    double value(int id, qint64 index) { return stage.Channels().ById(id)->ValueAsDouble(1, index); }
};

TVar_To_Load satsAndTime()
{
    TVar_To_Load vars;
    vars.SatsCol = 0;
    vars.TimeCol = 1;
    return vars;
}

// Times hhmmss.ss from \a start (seconds of the day) at \a rate, rounded to the hundredth as loggers write them.
QStringList timedLines(double start, double rate, int count, const QString& rest = QString())
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const long long hundredths = qRound64(start * 100.0 + i * 100.0 / rate) % 8640000;
        const QString time = QStringLiteral("%1%2%3")
                                 .arg(hundredths / 360000, 2, 10, QLatin1Char('0'))
                                 .arg(hundredths / 6000 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(double(hundredths % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'));
        lines << QStringLiteral("009 ") + time + rest;
    }
    return lines;
}

} // namespace

struct StepCase {
    const char* name;
    double rate;
    double start;
    int count;
    qint64 timeErrors;
    qint64 errorLines;
};

class StepCheck : public ::testing::TestWithParam<StepCase> {};

// Loggers write times to the hundredth, so a period that is no whole number of hundredths (3 Hz, 6 Hz) is
// still in order; a missing sample is still seen at 100 Hz.
TEST_P(StepCheck, StepsOfOnePeriodAreInOrder)
{
    const StepCase& c = GetParam();
    PassRun run(satsAndTime(), 2, c.rate, c.count);
    run.feed(timedLines(c.start, c.rate, c.count));
    EXPECT_EQ(run.pass->SampleIndex(), c.count);
    EXPECT_EQ(run.pass->Counters.TimeErrors, c.timeErrors);
    EXPECT_EQ(run.pass->Errors.Count, c.errorLines);
}

INSTANTIATE_TEST_SUITE_P(SamplePass, StepCheck,
                         ::testing::Values(StepCase{"TwentyHz", 20, 34200, 60, 0, 0},
                                           StepCase{"ThreeHz", 3, 34200, 60, 0, 0},
                                           StepCase{"SixHz", 6, 34200, 60, 0, 0},
                                           StepCase{"HundredHz", 100, 34200, 200, 0, 0},
                                           StepCase{"AcrossMidnight", 20, 86399.0, 40, 0, 0},
                                           StepCase{"AcrossAMinute", 10, 34259.0, 40, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SamplePass, MissingSampleAtHundredHzIsATimeError)
{
    PassRun run(satsAndTime(), 2, 100, 40);
    QStringList lines = timedLines(34200, 100, 40);
    lines.removeAt(30);
    run.feed(lines);
    EXPECT_EQ(run.pass->Counters.TimeErrors, 1);
    EXPECT_EQ(run.pass->Errors.Lines, QStringList{QStringLiteral("Sample Rate  - Time = 93000.31")});
}

TEST(SamplePass, TimeErrorsCountFromSampleTwentySix)
{
    PassRun run(satsAndTime(), 2, 10, 40);
    QStringList lines = timedLines(34200, 10, 40);
    lines.removeAt(35);
    lines.removeAt(10);
    run.feed(lines);
    EXPECT_EQ(run.pass->Counters.TimeErrors, 1);
    EXPECT_EQ(run.pass->Errors.Count, 2);
}

struct LastTimeCase {
    const char* time;
    bool accepted;
};

class LastTimeOfDay : public ::testing::TestWithParam<LastTimeCase> {};

TEST_P(LastTimeOfDay, AtTwentyHz)
{
    PassRun run(satsAndTime(), 2, 20, 2);
    run.feed({QStringLiteral("009 235999.90"), QStringLiteral("009 ") + QLatin1String(GetParam().time)});
    EXPECT_EQ(run.pass->SampleIndex(), GetParam().accepted ? 2 : 1);
    EXPECT_EQ(run.pass->Counters.BadLines, GetParam().accepted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(SamplePass, LastTimeOfDay,
                         ::testing::Values(LastTimeCase{"235999.95", true}, LastTimeCase{"235999.96", false},
                                           LastTimeCase{"240000.00", false}, LastTimeCase{"-1.00", false},
                                           LastTimeCase{"1e300", false}, LastTimeCase{"nan", false}));

TEST(SamplePass, ZeroTimeWithoutSatellitesIsUnreliable)
{
    PassRun run(satsAndTime(), 2, 10, 3);
    run.feed({QStringLiteral("009 093000.00"), QStringLiteral("000 000000.00"), QStringLiteral("009 093000.20")});
    EXPECT_EQ(run.pass->SampleIndex(), 2);
    EXPECT_EQ(run.pass->Counters.BadLines, 1);
    EXPECT_EQ(run.pass->Counters.Dropouts, 1);
}

namespace {
/// Where the clock settles each of \a times (hundredths of the day) at \a rate.
std::vector<double> settledElapsed(TSampleClock& clock, const std::vector<long long>& times)
{
    std::vector<double> elapsed;
    const auto settle = [&elapsed](std::span<const TClockTick> settled, size_t end) {
        for (const TClockTick& tick : settled)
            elapsed[end - size_t(tick.Back)] = tick.Elapsed;
    };
    for (const long long h : times) {
        const TClockTick tick = clock.Next(double(h) / 100.0);
        elapsed.push_back(tick.Elapsed);
        settle(clock.Settled().first(tick.Settles), elapsed.size() - 1);
    }
    settle(clock.Settled().first(size_t(clock.Finish())), elapsed.size());
    return elapsed;
}

QString timeText(long long h)
{
    return QStringLiteral("%1%2%3")
        .arg(h / 360000, 2, 10, QLatin1Char('0'))
        .arg(h / 6000 % 60, 2, 10, QLatin1Char('0'))
        .arg(double(h % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'));
}
} // namespace

// The elapsed time and the report's gaps are the run's clock (core/uSampleClock.h), at every rate: through
// midnight, a hole just under and just over the clock's threshold, a repeated time, a small step back, a lone
// corrupt time, two in a row, a restart set back across midnight (no gap) and a corrupt last time.
TEST(SamplePass, TheElapsedTimeAndItsGapsAreTheRunsClock)
{
    constexpr long long Day = 8640000;
    constexpr long long AnHour = 360000;
    for (const double rate : {1.0, 3.0, 20.0, 100.0}) {
        const auto period = [rate](int k) { return qRound64(k * 100.0 / rate); };
        const long long threshold = std::max(100LL, qRound64(250.0 / rate));
        std::vector<long long> times; // hundredths of the day
        long long now = Day - period(2);
        const auto step = [&](long long by) { times.push_back(now = (now + by + Day) % Day); };
        const auto corrupt = [&](int k) { times.push_back((now + period(k) + AnHour) % Day); };
        times.push_back(now);
        for (int k = 0; k < 4; ++k)
            step(period(1));
        step(threshold);
        step(period(1));
        step(threshold + 1);
        for (int k = 0; k < 3; ++k)
            step(period(1));
        step(0);
        times.push_back(now - threshold);
        step(period(1));
        corrupt(1);
        step(period(2));
        corrupt(1);
        corrupt(2);
        step(period(3));
        step(-17800);
        for (int k = 0; k < 3; ++k)
            step(period(1));
        corrupt(1);

        QStringList lines;
        for (const long long h : times)
            lines << QStringLiteral("009 ") + timeText(h);
        PassRun run(satsAndTime(), 2, rate, lines.size());
        run.feed(lines);
        ASSERT_EQ(run.pass->SampleIndex(), qint64(times.size())) << rate;

        TSampleClock clock(rate);
        const std::vector<double> elapsed = settledElapsed(clock, times);
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(run.value(107, qint64(i)), elapsed[i], 1e-9) << rate << " Hz, sample " << i;
        EXPECT_EQ(clock.Breaks(), 2) << rate;
        EXPECT_EQ(clock.Restarts(), 1) << rate;
        // The report's gaps are the holes: the restart is counted apart, as the clock set back.
        EXPECT_EQ(run.pass->TimeGaps().Count, 1) << rate;
        EXPECT_EQ(run.pass->TimeGaps().Count, clock.Holes()) << rate;
        EXPECT_EQ(run.pass->TimeGaps().Restarts, 1) << rate;
        EXPECT_NEAR(run.pass->TimeGaps().Seconds, clock.HoleSeconds(), 1e-9) << rate;
        EXPECT_NEAR(clock.HoleSeconds(), double(threshold + 1) / 100.0, 1e-9) << rate;
        EXPECT_NEAR(clock.BreakSeconds(), double(threshold + 1) / 100.0 + 1.0 / rate, 1e-9) << rate;
        // The corrupt last time lies a period on.
        EXPECT_NEAR(elapsed.back() - elapsed[elapsed.size() - 2], 1.0 / rate, 1e-9) << rate;
    }
}

// Corrupt times in a file give the channels worked out from the step to each sample (distance, the speed's
// acceleration, the lateral acceleration from the heading) that the same file with the right times gives:
// each corrupt sample is one period on, and so is its step. One time an hour ahead no longer drives the
// distance for an hour.
TEST(SamplePass, CorruptTimesGiveTheDerivedChannelsOfTheRightOnes)
{
    constexpr long long AnHour = 360000;
    struct Corruption {
        const char* Name;
        std::vector<int> Samples; ///< whose times are off
        long long By;
    };
    const std::vector<Corruption> cases{
        {"one in the middle", {200}, AnHour},
        {"two in a row", {200, 201}, AnHour},
        {"three in a row", {200, 201, 202}, -AnHour},
        {"one at a block's end", {1023}, AnHour},
        {"the first", {0}, -AnHour},
        {"the last", {399}, AnHour},
    };
    constexpr int Count = 400;
    for (const double rate : {1.0, 20.0, 100.0}) {
        TVar_To_Load vars = satsAndTime();
        vars.VelocityCol = 2;
        vars.HeadingCol = 3;
        const auto linesWith = [&](const Corruption* c, int count) {
            QStringList lines;
            for (int i = 0; i < count; ++i) {
                long long h = 36000 * 100 + qRound64(i * 100.0 / rate);
                if (c != nullptr && std::find(c->Samples.begin(), c->Samples.end(), i) != c->Samples.end())
                    h += c->By;
                // About 9 km/h, speeding up and turning a little.
                lines << QStringLiteral("009 %1 %2 %3")
                             .arg(timeText(h))
                             .arg(9.0 + 0.01 * i, 7, 'f', 3, QLatin1Char('0'))
                             .arg(std::fmod(10.0 + 0.3 * i, 360.0), 6, 'f', 2, QLatin1Char('0'));
            }
            return lines;
        };
        for (const Corruption& c : cases) {
            const int count = c.Samples.back() == Count - 1 ? Count : std::max(Count, c.Samples.back() + 100);
            PassRun right(vars, 4, rate, count);
            right.feed(linesWith(nullptr, count));
            PassRun corrupt(vars, 4, rate, count);
            corrupt.feed(linesWith(&c, count));
            ASSERT_EQ(corrupt.pass->SampleIndex(), count);
            EXPECT_EQ(corrupt.pass->TimeGaps().Count, 0) << c.Name;
            for (const int id : {103, 104, 105, 106, 107})
                for (qint64 i = 0; i < count; ++i)
                    ASSERT_NEAR(corrupt.value(id, i), right.value(id, i), 1e-6)
                        << rate << " Hz, " << c.Name << ", channel " << id << ", sample " << i;
        }
    }
}

// The distance of the fault: 4 s at 100 Hz and about 9 km/h, one time an hour ahead in the middle.
TEST(SamplePass, ATimeAnHourAheadAddsNoHourOfDriving)
{
    TVar_To_Load vars = satsAndTime();
    vars.VelocityCol = 2;
    constexpr int Count = 401;
    QStringList lines;
    for (int i = 0; i < Count; ++i) {
        long long h = 36000 * 100 + i + (i == 200 ? 360000 : 0);
        lines << QStringLiteral("009 ") + timeText(h) + QStringLiteral(" 009.000");
    }
    PassRun run(vars, 3, 100, Count);
    run.feed(lines);
    EXPECT_NEAR(run.value(107, Count - 1), 4.0, 1e-9);
    EXPECT_NEAR(run.value(106, Count - 1), 10.0, 1e-6);
}

// The loader gives the clock what each sample shows of the vehicle, so a jump whose samples tell it is judged
// at once: a hole of a minute before a coastdown's last two samples, the speed having fallen from 55.6 to
// 9.3 km/h across it, takes its minute, and the distance is driven across it; a lap whose first sample is
// followed by a drop-out of 2.35 s at 92.6 km/h, turning 29 degrees, keeps the drop-out, and the lateral
// acceleration across it is the 0.56 g of the turn, not 26 g over one period.
TEST(SamplePass, AJumpIsJudgedByWhatTheVehicleDid)
{
    TVar_To_Load vars = satsAndTime();
    vars.LatitudeCol = 2;
    vars.LongitudeCol = 3;
    vars.VelocityCol = 4;
    vars.HeadingCol = 5;
    const auto line = [](long long h, double north, double east, double kmh, double heading) {
        return QStringLiteral("009 %1 %2 %3 %4 %5")
            .arg(timeText(h))
            .arg(3000.0 + north / 1853.3404, 0, 'f', 5)
            .arg(600.0 + east / 1191.3, 0, 'f', 5)
            .arg(kmh, 0, 'f', 3)
            .arg(std::fmod(heading + 360.0, 360.0), 0, 'f', 2);
    };
    constexpr long long Ten = 3600000;
    {
        SCOPED_TRACE("a hole before a coastdown's last two samples");
        QStringList lines;
        const auto kmh = [](double t) { return 58.0 - 0.7717 * t; };
        const auto north = [](double t) { return (58.0 * t - 0.7717 * t * t / 2.0) / 3.6; };
        for (long long h : {0LL, 5LL, 10LL, 15LL, 6020LL, 6025LL})
            lines << line(Ten + h, north(h / 100.0), 0.0, kmh(h / 100.0), 0.0);
        PassRun run(vars, 6, 20, lines.size());
        run.feed(lines);
        ASSERT_EQ(run.pass->SampleIndex(), 6);
        EXPECT_NEAR(run.value(107, 5), 60.25, 1e-9);
        EXPECT_EQ(run.pass->TimeGaps().Count, 1);
        EXPECT_NEAR(run.pass->TimeGaps().Seconds, 60.05, 1e-9);
        // Driven across the minute at the mean of the speeds either side of it.
        const double across = (kmh(0.15) + kmh(60.2)) / 2.0 / 3.6 * 60.05;
        EXPECT_NEAR(run.value(106, 4) - run.value(106, 3), across, 0.05);
    }
    {
        SCOPED_TRACE("a drop-out after a lap's first sample");
        constexpr double Kmh = 92.6, Radius = 120.0;
        const double perSecond = Kmh / 3.6 / Radius; // radians
        QStringList lines;
        for (int k : {0, 47, 48, 49, 50, 51}) {
            const double a = perSecond * k / 20.0;
            lines << line(Ten + 5 * k, Radius * std::sin(a), Radius * (1.0 - std::cos(a)), Kmh,
                          a * 180.0 / std::numbers::pi);
        }
        PassRun run(vars, 6, 20, lines.size());
        run.feed(lines);
        ASSERT_EQ(run.pass->SampleIndex(), 6);
        EXPECT_NEAR(run.value(107, 1), 2.35, 1e-9);
        EXPECT_NEAR(run.value(107, 5), 2.55, 1e-9);
        EXPECT_EQ(run.pass->TimeGaps().Count, 1);
        const double g = Kmh / 3.6 * perSecond / 9.8065;
        EXPECT_NEAR(std::fabs(run.value(104, 1)), g, 0.01) << "the turn's " << g << " g";
        EXPECT_NEAR(std::fabs(run.value(104, 2)), g, 0.01);
    }
}

// A sample the clock still holds is not settled: the calculations that run during a load are not handed it.
TEST(SamplePass, SamplesTheClockHoldsAreNotSettled)
{
    PassRun run(satsAndTime(), 2, 20, 6);
    QStringList lines = timedLines(36000, 20, 6);
    lines[4] = QStringLiteral("009 110000.20");
    lines[5] = QStringLiteral("009 110000.25");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray bytes = lines[i].toLatin1();
        ASSERT_TRUE(run.pass->TextLine(std::string_view(bytes.data(), size_t(bytes.size())), false, false));
        EXPECT_EQ(run.pass->SettledSamples(), i < 4 ? i + 1 : 4) << i;
    }
    run.pass->Finish();
    EXPECT_EQ(run.pass->SettledSamples(), 6);
    EXPECT_NEAR(run.value(107, 5), 0.25, 1e-9);
}

TEST(SamplePass, SatelliteFlagBits)
{
    PassRun run(satsAndTime(), 2, 10, 3);
    run.feed({QStringLiteral("329 093000.00"), QStringLiteral("137 093000.10"), QStringLiteral("041 093000.20")});
    ASSERT_EQ(run.pass->SampleIndex(), 3);
    const int ids[] = {0, 100, 101, 113, 114};
    const double expected[3][5] = {{9, 1, 0, 0, 1}, {9, 0, 1, 0, 0}, {9, 0, 0, 1, 0}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(run.value(ids[k], i), expected[i][k]) << i << " " << ids[k];
}

TEST(SamplePass, SpeedGlitchesAreFiltered)
{
    TVar_To_Load vars = satsAndTime();
    vars.VelocityCol = 2;
    PassRun run(vars, 3, 10, 6);
    const char* speeds[] = {"036.000", "036.360", "2000.000", "036.720", "072.000", "072.360"};
    QStringList lines = timedLines(34200, 10, 6);
    for (int i = 0; i < 6; ++i)
        lines[i] += QLatin1Char(' ') + QLatin1String(speeds[i]);
    run.feed(lines);
    ASSERT_EQ(run.pass->SampleIndex(), 6);
    // Above 1800 km/h the previous speed is repeated.
    EXPECT_EQ(run.value(4, 2), 36.36);
    // 0.36 km/h in 0.1 s is 1 m/s2; the 35.28 km/h rise is a glitch that repeats it.
    const double g = 0.36 / 3.6 / 9.8065 / 0.1;
    EXPECT_NEAR(run.value(103, 1), g, 1e-9);
    EXPECT_NEAR(run.value(103, 0), g, 1e-9);
    EXPECT_NEAR(run.value(103, 3), g, 1e-9);
    EXPECT_NEAR(run.value(103, 4), g, 1e-9);
}

TEST(SamplePass, ASpeedDropIsBrakingNotAGlitch)
{
    // Logged once a second, hard braking loses 25 km/h between samples: that deceleration is kept, while
    // a rise of the same size still repeats the acceleration before it.
    TVar_To_Load vars = satsAndTime();
    vars.VelocityCol = 2;
    PassRun run(vars, 3, 1, 5);
    const char* speeds[] = {"080.000", "079.000", "054.000", "053.000", "078.000"};
    QStringList lines = timedLines(34200, 1, 5);
    for (int i = 0; i < 5; ++i)
        lines[i] += QLatin1Char(' ') + QLatin1String(speeds[i]);
    run.feed(lines);
    ASSERT_EQ(run.pass->SampleIndex(), 5);
    const double perKmh = 1.0 / 3.6 / 9.8065;
    EXPECT_NEAR(run.value(103, 2), -25.0 * perKmh, 1e-9);
    EXPECT_NEAR(run.value(103, 3), -1.0 * perKmh, 1e-9);
    EXPECT_NEAR(run.value(103, 4), -1.0 * perKmh, 1e-9); // the 25 km/h rise
}

TEST(SamplePass, HeadingAcrossNorthTurnsTwoDegrees)
{
    TVar_To_Load vars = satsAndTime();
    vars.VelocityCol = 2;
    vars.HeadingCol = 3;
    PassRun run(vars, 4, 10, 3);
    QStringList lines = timedLines(34200, 10, 3);
    lines[0] += QStringLiteral(" 036.000 359.00");
    lines[1] += QStringLiteral(" 036.000 001.00");
    lines[2] += QStringLiteral(" 036.000 359.00");
    run.feed(lines);
    // 10 m/s turning 2 degrees in 0.1 s: about 3.56 g to the left (negative), and back.
    const double g = 10.0 * (2.0 / 0.1 * 3.141592653589793 / 180.0) / 9.8065;
    EXPECT_NEAR(run.value(104, 1), -g, 1e-9);
    EXPECT_NEAR(run.value(104, 2), g, 1e-9);
}

struct RawCountCase {
    const char* header;
    int id;
    int offset; ///< samples later than the line
    const char* raw;
    double value;
};

class YawSensorCounts : public ::testing::TestWithParam<RawCountCase> {};

TEST_P(YawSensorCounts, RawCountsAreConvertedAndLimited)
{
    const RawCountCase& c = GetParam();
    Environment env;
    QStringList lines = timedLines(34200, 10, 4, QStringLiteral(" 0"));
    lines[1] = timedLines(34200.1, 10, 1, QLatin1Char(' ') + QLatin1String(c.raw))[0];
    const TLoadOutcome outcome =
        env.load(zavFile({QStringLiteral("satellites"), QStringLiteral("time"), QLatin1String(c.header)},
                         {QStringLiteral("Log Rate (Hz) : 10")}, lines));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_FLOAT_EQ(float(env.value(c.id, 1, 1 + c.offset)), float(c.value));
}

INSTANTIATE_TEST_SUITE_P(SamplePass, YawSensorCounts,
                         ::testing::Values(RawCountCase{"Yaw_Rate", 18, 2, "65036", -100.0},
                                           RawCountCase{"Yaw_Rate", 18, 2, "250", 50.0},
                                           RawCountCase{"Yaw_Rate", 18, 2, "1000", 100.0},
                                           RawCountCase{"LatAcc", 19, 0, "250", -1.0},
                                           RawCountCase{"LatAcc", 19, 0, "65036", 2.0},
                                           RawCountCase{"yaw rate 2", 21, 0, "65286", -50.0},
                                           RawCountCase{"latacc 2", 22, 0, "1000", -2.0},
                                           RawCountCase{"lateral accel (yaw sensor)", 19, 0, "-3.5", -2.0},
                                           RawCountCase{"yaw rate deg/s", 18, 0, "-123.5", -123.5}));

TEST(SamplePass, ModuleYawRateAtTheLastSampleStaysInsideTheArrays)
{
    Environment env;
    const TLoadOutcome outcome = env.load(zavFile({QStringLiteral("satellites"), QStringLiteral("time"),
                                                   QStringLiteral("Yaw_Rate")},
                                                  {QStringLiteral("Log Rate (Hz) : 10")},
                                                  timedLines(34200, 10, 3, QStringLiteral(" 500"))));
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_EQ(env.count(1), 3);
    EXPECT_EQ(env.value(18, 1, 2), 100.0);
    EXPECT_GE(env.globals.StandardChannel.YawRate.GetLength(1), 5);
}
