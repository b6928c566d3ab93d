// The lap and split state machine on a straight track running north: gates are east-west lines, and each
// sample is a step across one of them at a chosen time.
#include "live/uLapTimes.h"

#include "core/uGateCrossing.h"
#include "support/SimulatedCircuit.h"

#include "live/uLapTimingModel.h"
#include "platform/Translations.h"

#include <QProcess>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace
{
constexpr double LapTimesLatitude0 = 3120.0, LapTimesLongitude0 = 61.0;
constexpr double LapTimesStep = 0.001; // minutes of latitude per sample, about 1.9 m
constexpr long long Day = 8640000;      // hundredths

class LapTimesTest : public ::testing::Test
{
protected:
    LapTimesTest()
    {
        static_cast<TTrackOrigin&>(gates) = trackOriginAt(LapTimesLatitude0, LapTimesLongitude0);
        gates.Splits.resize(26);
    }
    // A gate across the track at \a minutesNorth of the origin, set by a vehicle driving north.
    static TSplitRecord gateAt(double minutesNorth)
    {
        TSplitRecord gate;
        gate.Latitude1 = LapTimesLatitude0 + minutesNorth;
        gate.Longitude1 = LapTimesLongitude0;
        gate.Latitude2 = LapTimesLatitude0 + minutesNorth - 10 * LapTimesStep;
        gate.Longitude2 = LapTimesLongitude0;
        return gate;
    }
    // One sample at \a time crossing the gate at \a minutesNorth (or, with crossing false, well short of it).
    // The samples the logger sent since the one before, one a period, stand where this one starts from: they
    // cross nothing. A time back, or one further on than \a fillUpTo seconds, comes without them.
    TLapCrossings at(double time, double minutesNorth, bool crossing = true, double fillUpTo = 3600.0)
    {
        return north(time, minutesNorth + (crossing ? LapTimesStep / 2 : -5 * LapTimesStep), fillUpTo);
    }
    // One sample at \a time half a step short of the gate at \a minutesNorth: next to it, not crossing it.
    TLapCrossings nextTo(double time, double minutesNorth)
    {
        return north(time, minutesNorth - LapTimesStep / 2);
    }
    // One sample at \a time \a minutesNorth of the origin, a step on from the samples filled in before it.
    TLapCrossings north(double time, double minutesNorth, double fillUpTo = 3600.0)
    {
        TLapSample s;
        s.Time = time;
        s.Latitude = LapTimesLatitude0 + minutesNorth;
        s.PreviousLatitude = s.Latitude - LapTimesStep;
        s.Longitude = s.PreviousLongitude = LapTimesLongitude0;
        const long long period = std::llround(100.0 / (rate > 0 ? rate : 20.0));
        const long long to = std::llround(time * 100.0);
        if (lastTime) {
            const long long gap = ((to - *lastTime) % Day + Day) % Day;
            for (long long h = *lastTime + period; gap <= fillUpTo * 100.0 && h < *lastTime + gap;
                 h += period)
                standAt(double(h % Day) / 100.0, s.PreviousLatitude);
        }
        lastTime = to;
        return update(s);
    }
    void standAt(double time, double latitude)
    {
        TLapSample s;
        s.Time = time;
        s.Latitude = s.PreviousLatitude = latitude;
        s.Longitude = s.PreviousLongitude = LapTimesLongitude0;
        (void)update(s);
    }
    TLapCrossings update(const TLapSample& s)
    {
        return times.Update(s, splits, accumulative, rate, QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    }
    QString cell(int row, int lap) const { return times.CellText(row, lap, splits); }

    TSplitInfo gates;
    TLapTimes times{gates};
    int splits = 3;
    bool accumulative = false;
    double rate = 20;
    std::optional<long long> lastTime; ///< hundredths of the day
};
} // namespace

TEST(LapTimeText, RoundsBeforeTakingTheMinutes)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{65.25, "01:05.25"}, {59.996, "01:00.00"}, {20.0, "00:20.00"}, {-3.0, "00:00.00"}, {3600.0, "60:00.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(LapTimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST_F(LapTimesTest, SplitsAreSectorTimesOrTimesFromTheStartLessOneSamplePeriod)
{
    gates.StartFinish = gateAt(0.01);
    for (int s = 1; s <= 3; ++s)
        gates.Splits[std::size_t(s)] = gateAt(0.01 + 0.01 * s);
    for (const bool acc : {false, true}) {
        accumulative = acc;
        times.Reset();
        EXPECT_TRUE(at(1000.0, 0.01).StartFinish);
        EXPECT_EQ(times.LapCount(), 1);
        EXPECT_EQ(at(1020.0, 0.02).Splits, std::vector<int>{1});
        at(1045.5, 0.03);
        at(1070.0, 0.04);
        at(1080.0, 0.04, false);
        if (!acc)
            EXPECT_EQ(QStringList({cell(2, 1), cell(3, 1), cell(4, 1)}), QStringList({"00:20.00", "00:25.50", "00:24.50"}));
        else
            EXPECT_EQ(QStringList({cell(2, 1), cell(3, 1), cell(4, 1)}), QStringList({"00:19.95", "00:45.45", "01:09.95"}));
        EXPECT_EQ(cell(1, 1), QStringLiteral("01:20.00"));
        EXPECT_EQ(cell(5, 1), QString()); // the lap has not ended

        at(1085.25, 0.01); // the second start/finish crossing ends lap 1
        EXPECT_EQ(cell(1, 1), QStringLiteral("01:25.25"));
        EXPECT_EQ(cell(5, 1), acc ? QStringLiteral("N/A") : QStringLiteral("00:15.25"));
        EXPECT_EQ(times.LapCount(), 2);
        EXPECT_EQ(times.ColumnCount(), 2);
        EXPECT_TRUE(times.EndStamp(1).isValid());
    }
}

TEST_F(LapTimesTest, ALapWithoutSplitsIsNotMeasuredAgainstAnEarlierLap)
{
    splits = 1;
    gates.StartFinish = gateAt(0.01);
    gates.Splits[1] = gateAt(0.02);
    at(100.0, 0.01);
    at(130.0, 0.02);
    at(160.0, 0.01);
    at(165.0, 0.01); // a lap of 5 s without its split
    EXPECT_EQ(cell(3, 1), QStringLiteral("00:30.00"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("00:05.00")); // once 5 s less the 30 s of lap 1's split
}

TEST_F(LapTimesTest, AFinishEndsTheLapOnceAndTheNextStartOpensANewColumn)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    gates.Finish = gateAt(0.05);
    at(10.0, 0.01);
    at(40.0, 0.05);
    EXPECT_TRUE(times.Waiting());
    EXPECT_EQ(cell(2, 1), QStringLiteral("00:30.00")); // last sector = lap time without splits
    at(50.0, 0.05); // crossed again while waiting: lap 1 keeps its times
    EXPECT_EQ(cell(2, 1), QStringLiteral("00:30.00"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:30.00"));
    at(60.0, 0.01);
    EXPECT_EQ(times.LapCount(), 2);
    EXPECT_EQ(cell(2, 1), QStringLiteral("00:30.00"));
    EXPECT_EQ(cell(2, 2), QString());
}

TEST_F(LapTimesTest, ALapThroughMidnightKeepsCounting)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    at(86390.0, 0.01);
    at(5.5, 0.02, false);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:15.50"));
    at(20.0, 0.01);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:30.00"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("00:30.00"));
}

TEST_F(LapTimesTest, ARateOfZeroMakesNoSamplePeriodCorrection)
{
    accumulative = true;
    rate = 0;
    gates.StartFinish = gateAt(0.01);
    gates.Splits[1] = gateAt(0.02);
    at(0.5, 0.01);
    at(20.5, 0.02);
    EXPECT_EQ(cell(2, 1), QStringLiteral("00:20.00"));
}

TEST_F(LapTimesTest, ClearingTheColumnsKeepsTheLapCount)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    at(10.0, 0.01);
    at(40.0, 0.01);
    at(70.0, 0.01);
    times.ClearColumns();
    EXPECT_EQ(times.ColumnCount(), 1);
    EXPECT_EQ(cell(1, 1), QString());
    at(100.0, 0.01);
    EXPECT_EQ(times.LapCount(), 4);
    EXPECT_EQ(times.ColumnCount(), 4);
}

// A logger restarted with its clock set back: its samples go back in time. The running lap is cut where the
// clock breaks: it shows no lap time (never 0.85 s beside a split of 10.70 s, nor the 12.50 s it had reached)
// and keeps its split; no gate is crossed on the way into the new clock, and the next start/finish crossing
// opens the next lap without a last sector for the cut one.
TEST_F(LapTimesTest, ALoggerRestartedWithItsClockSetBackCutsTheRunningLap)
{
    splits = 1;
    gates.StartFinish = gateAt(0.01);
    gates.Splits[1] = gateAt(0.02);
    at(1000.0, 0.01);
    at(1010.7, 0.02);
    at(1012.5, 0.03, false);
    at(1000.85, 0.01); // back in time, across the start/finish line
    EXPECT_EQ(times.LapCount(), 1);
    // The vehicle is 27 m from where it stood a period before: a restart at once.
    EXPECT_TRUE(times.Waiting());
    EXPECT_EQ(cell(1, 1), Translations::tr("IDS_LAPCUT"));
    at(1005.0, 0.02); // the new clock runs on; then the split, while no lap runs
    EXPECT_TRUE(times.Waiting());
    EXPECT_TRUE(times.Column(1).Cut);
    EXPECT_FALSE(times.Column(1).LapTime);
    EXPECT_EQ(cell(1, 1), Translations::tr("IDS_LAPCUT"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("00:10.70"));
    at(1020.0, 0.01);
    EXPECT_EQ(times.LapCount(), 2);
    EXPECT_EQ(cell(3, 1), QString());
    EXPECT_FALSE(times.EndStamp(1).isValid());
    at(1031.0, 0.02);
    EXPECT_EQ(cell(2, 2), QStringLiteral("00:11.00"));
    at(1050.0, 0.01);
    EXPECT_EQ(cell(1, 2), QStringLiteral("00:30.00"));

    // Saved, the cut lap keeps its split and is no lap: no last sector and no lap time; lap 3 has just begun.
    const QByteArray text = LapTimesText(times, splits);
    EXPECT_TRUE(text.startsWith("Split1 time = 00:10.70\r\nSplit1 time = 00:11.00\r\n"
                                "Last sector time = 00:19.00\r\nLap Time = 00:30.00 at "))
        << text.toStdString();
    EXPECT_EQ(text.count("Lap Time = 0"), 1);
    EXPECT_TRUE(text.endsWith("\r\nLap Time = Unfinished\r\n")) << text.toStdString();
}

// A lap's time grows on the grid while it runs, but it is saved as a lap time only once a crossing ended it: a
// lap just opened, one running, and one left running when a replay ended are saved as unfinished, also when a
// replay run again times its lap 1 in the column of a lap 1 that ended.
TEST_F(LapTimesTest, OnlyALapThatEndedIsSavedWithALapTime)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    gates.Finish = gateAt(0.05);
    const QString unfinished = Translations::tr("IDS_LAPUNFINISHED");
    const auto saved = [this](int lap) { return times.SavedCellText(1, lap, splits); };
    at(100.0, 0.01);
    EXPECT_EQ(saved(1), unfinished) << "opened on this very sample";
    at(110.0, 0.01, false);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:10.00"));
    EXPECT_EQ(saved(1), unfinished);
    at(130.0, 0.01);
    EXPECT_EQ(saved(1), QStringLiteral("00:30.00"));
    at(135.0, 0.03, false);
    EXPECT_EQ(saved(2), unfinished);
    at(140.0, 0.05); // the finish ends it
    EXPECT_EQ(saved(2), QStringLiteral("00:10.00"));
    EXPECT_FALSE(times.LapUnfinished(2));

    times.RestartLaps(); // a replay ended; the next one times its laps from column 1 again
    at(200.0, 0.01);
    at(215.0, 0.01, false);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:15.00"));
    EXPECT_EQ(saved(1), unfinished);
    times.RestartLaps(); // and ended with that lap running
    EXPECT_EQ(saved(1), unfinished);
    EXPECT_EQ(saved(2), QStringLiteral("00:10.00"));
    EXPECT_EQ(LapTimesCsv(times, splits), QByteArray(",Lap 1,Lap 2\r\nTime,Unfinished,00:10.00\r\n"
                                                     "Last Sector,,00:10.00\r\n"));
}

// The stream stops for a few seconds and comes back with its clock on: the running lap is cut, and no gate is
// crossed across the hole. Where the vehicle is tells the hole at once; standing next to the line, only the
// samples after it on the new clock do.
TEST_F(LapTimesTest, AHoleInTheStreamCutsTheRunningLap)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    at(100.0, 0.01);
    at(110.0, 0.02, false);
    at(115.0, 0.01, true, 0.0); // across the line, after 5 s unseen, 8 m from the sample before
    EXPECT_EQ(times.LapCount(), 1);
    EXPECT_TRUE(times.Waiting());
    EXPECT_EQ(cell(1, 1), Translations::tr("IDS_LAPCUT"));
    at(130.0, 0.01);
    nextTo(140.0, 0.01);
    at(145.0, 0.01, true, 0.0); // across the line, after 5 s unseen, a step from the sample before
    EXPECT_EQ(times.LapCount(), 2);
    at(145.05, 0.02, false);
    at(145.10, 0.02, false);
    EXPECT_FALSE(times.Waiting()); // not yet known a hole
    at(145.15, 0.02, false);
    EXPECT_TRUE(times.Waiting());
    EXPECT_EQ(cell(1, 2), Translations::tr("IDS_LAPCUT"));
    at(160.0, 0.01);
    at(190.0, 0.01);
    EXPECT_EQ(times.LapCount(), 4);
    EXPECT_EQ(cell(1, 3), QStringLiteral("00:30.00"));
}

// A sample whose time is bad (the same again, a little back) is skipped: the lap goes on by the samples
// around it, and the next step is taken from the last sample timed. One lone jump waits for the sample after
// it, which shows it corrupt: it is timed a period on, and its step across the line ends the lap.
TEST_F(LapTimesTest, ABadSampleTimeIsSkippedAndTheLapGoesOn)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    at(100.0, 0.01);
    at(110.0, 0.01, false); // short of the line
    for (const double bad : {110.0, 109.9, 3710.05}) {
        at(bad, 0.01, true, 0.0); // a step across the line into the bad sample
        EXPECT_EQ(times.LapCount(), 1) << bad;
        EXPECT_EQ(cell(1, 1), QStringLiteral("00:10.00")) << bad;
    }
    // The next sample lies past the line: the step from the last sample timed crossed it.
    at(110.05, 0.02, false, 0.0);
    EXPECT_EQ(times.LapCount(), 2);
    EXPECT_FALSE(times.Column(1).Cut);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:10.05"));
}

// Two corrupt times in a row at 1 and 2 Hz, one an hour ahead and one an hour behind: the lap runs on through
// them, the sample after them is timed where it was logged, and the run does not break.
TEST_F(LapTimesTest, TwoCorruptTimesInARowNeitherCutTheLapNorSkipTheSampleAfterThem)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    for (const double r : {1.0, 2.0}) {
        SCOPED_TRACE(r);
        times.Reset();
        lastTime.reset();
        rate = r;
        const double period = 1.0 / r;
        const double base = 36000.0;
        at(base, 0.01);
        at(base + period, 0.01, false, 0.0);
        at(base + 2 * period + 3600.0, 0.01, false, 0.0);
        at(base + 3 * period - 3600.0, 0.01, false, 0.0);
        at(base + 4 * period, 0.01, true, 0.0); // across the line
        at(base + 5 * period, 0.02, false, 0.0);
        EXPECT_EQ(times.LapCount(), 2);
        EXPECT_FALSE(times.Column(1).Cut);
        EXPECT_EQ(cell(1, 1), LapTimeText(4 * period));
    }
}

// The last sample's time is an hour ahead and nothing follows it: at the run's end it is timed a period on,
// and its crossing ends the lap.
TEST_F(LapTimesTest, ACorruptLastTimeIsTimedAPeriodOnAtTheRunsEnd)
{
    splits = 0;
    rate = 20;
    gates.StartFinish = gateAt(0.01);
    at(100.0, 0.01);
    nextTo(110.0, 0.01);
    at(3710.05, 0.01, true, 0.0); // across the line
    EXPECT_EQ(times.LapCount(), 1);
    (void)times.FinishRun([] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); });
    EXPECT_EQ(times.LapCount(), 2);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:10.05"));
}

// A lap ended by a sample the run's clock held (a time an hour ahead, the vehicle rolling off from standing,
// so that nothing else tells the time): the crossing comes with the next sample's call, but its speed is the
// crossing sample's, and the lap's end is stamped with the moment that sample came.
TEST_F(LapTimesTest, ACrossingByAHeldSampleTakesItsSpeedAndTheMomentItCame)
{
    splits = 0;
    gates.StartFinish = gateAt(0.01);
    at(100.0, 0.01);
    const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0));
    const auto sample = [](double time, double minutesNorth, double knots) {
        TLapSample s;
        s.Time = time;
        s.Latitude = LapTimesLatitude0 + minutesNorth;
        s.PreviousLatitude = s.Latitude - LapTimesStep;
        s.Longitude = s.PreviousLongitude = LapTimesLongitude0;
        s.SpeedKnots = knots;
        return s;
    };
    // Standing just short of the line up to 110 s.
    for (long long h = 10005; h <= 11000; h += 5)
        (void)times.Update(sample(double(h) / 100.0, 0.01 - LapTimesStep / 2, 0.0), splits, accumulative,
                           rate, noon);
    TLapCrossings crossings = times.Update(sample(3710.05, 0.01 + LapTimesStep / 2, 3.0), splits,
                                           accumulative, rate, noon.addSecs(1));
    EXPECT_FALSE(crossings.StartFinish) << "the crossing sample's time is not settled yet";
    EXPECT_EQ(times.LapCount(), 1);
    crossings = times.Update(sample(110.10, 0.01 + LapTimesStep * 1.5, 6.0), splits, accumulative, rate,
                             noon.addSecs(2));
    EXPECT_TRUE(crossings.StartFinish);
    EXPECT_EQ(crossings.StartFinishSpeed, 3.0);
    EXPECT_EQ(times.LapCount(), 2);
    EXPECT_EQ(cell(1, 1), QStringLiteral("00:10.05"));
    EXPECT_EQ(times.EndStamp(1), noon.addSecs(1));
}

// The simulated circuit's laps through lap timing's state machine, beside the independent check in
// tests/live/lap_check.py and the laps the simulator drove.
TEST(LapTimesOnACircuit, LapsAgreeWithAnIndependentCheckAndWithTheLapsDriven)
{
    const SimulatedCircuit::TOptions options; // across midnight, with satellite drop-outs
    const QList<SimulatedCircuit::TSample> drive = SimulatedCircuit::Drive(options);
    TSplitInfo gates;
    static_cast<TTrackOrigin&>(gates) = trackOriginAt(drive[0].Latitude, drive[0].Longitude);
    const int k = options.StandingSamples + 60;
    // Between two samples, so no sample lies on the line and both readings see the same steps cross it.
    gates.StartFinish.Latitude1 = (drive[k].Latitude + drive[k + 1].Latitude) / 2;
    gates.StartFinish.Longitude1 = (drive[k].Longitude + drive[k + 1].Longitude) / 2;
    gates.StartFinish.Latitude2 = drive[k - 10].Latitude;
    gates.StartFinish.Longitude2 = drive[k - 10].Longitude;
    TLapTimes times(gates);
    QList<double> detected;
    for (qsizetype i = 1; i < drive.size(); ++i) {
        TLapSample s;
        s.Time = drive[i].Time / 100.0;
        s.Latitude = drive[i].Latitude;
        s.Longitude = drive[i].Longitude;
        s.PreviousLatitude = drive[i - 1].Latitude;
        s.PreviousLongitude = drive[i - 1].Longitude;
        if (times.Update(s, 0, false, options.RateHz, QDateTime::currentDateTime()).StartFinish)
            detected << s.Time;
    }
    ASSERT_GE(detected.size(), 3);
    ASSERT_EQ(times.LapCount(), detected.size());

    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("drive.csv"));
    ASSERT_TRUE(SimulatedCircuit::WriteCsv(csv, drive));
    QProcess python;
    const QString script = QString::fromLocal8Bit(qgetenv("ZAVO_FIXTURES")) + QStringLiteral("/../live/lap_check.py");
    QStringList arguments{script, csv};
    for (const double v : {gates.StartFinish.Latitude1, gates.StartFinish.Longitude1, gates.StartFinish.Latitude2,
                           gates.StartFinish.Longitude2, gates.OriginLatitude, gates.OriginLongitude, gates.GateWidth})
        arguments << QString::number(v, 'f', 8);
    python.start(QStringLiteral("python3"), arguments);
    ASSERT_TRUE(python.waitForFinished(20000));
    const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), detected.size()) << python.readAllStandardError().toStdString();
    const QList<double> driven = SimulatedCircuit::PassTimes(options, k);
    ASSERT_EQ(driven.size(), detected.size() - 1);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList fields = lines[n].split(' ');
        EXPECT_NEAR(fields[0].toDouble(), detected[n], 0.001) << n;
        if (n > 0) {
            // The grid shows the differences of the detecting samples' times.
            double lap = detected[n] - detected[n - 1];
            if (lap < 0)
                lap += 86400.0;
            EXPECT_EQ(times.CellText(1, int(n), 0), LapTimeText(lap)) << n;
            double off = std::fabs(fields[1].toDouble() - driven[n - 1]);
            off = std::min(off, 86400.0 - off);
            EXPECT_LT(off, 1.0 / options.RateHz) << n;
        }
    }
}
