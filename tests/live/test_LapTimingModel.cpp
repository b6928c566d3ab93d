// What lap timing keeps apart from its windows: the screen-update countdown, the stored options, the replay
// source over two run slots and the lap-time exports.
#include "live/uLapTimingModel.h"

#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "core/uRegistryRoutines.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

namespace
{
// Samples on which the track may redraw, out of the first \a samples.
QList<int> redrawn(int loggerRate, int updateRate, int samples)
{
    // Restart() is not called here, so the countdown has not been loaded and the first sample
    // already redraws.
    TScreenUpdate screen;
    screen.SetRate(updateRate);
    QList<int> shown;
    for (int i = 0; i < samples; ++i)
        if (screen.Step(loggerRate))
            shown << i;
    return shown;
}
} // namespace

TEST(ScreenUpdate, RedrawsOnEveryNthSampleOfTheLoggerRate)
{
    // 20 samples a second at 5 redraws a second make every fourth sample a redraw.
    EXPECT_EQ(redrawn(20, 5, 12), (QList<int>{0, 4, 8}));
    // The screen cannot redraw more often than samples arrive, so an update rate above the
    // logger's gives every sample.
    EXPECT_EQ(redrawn(10, 20, 4), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(redrawn(20, 20, 3), (QList<int>{0, 1, 2}));
    EXPECT_EQ(redrawn(100, 1, 201), (QList<int>{0, 100, 200}));
    // A logger rate not known yet redraws every sample instead of never.
    EXPECT_EQ(redrawn(0, 5, 3), (QList<int>{0, 1, 2}));
}

TEST(ScreenUpdate, StartsWithTheCountdownOfItsRateAndTakesUnknownRatesAsFive)
{
    // The first countdown is not simply 20 divided by the rate: that holds for 1, 2 and 5, but 10
    // starts at 1 and 20 at 0. Rates that are not offered, such as 7, 0 or -3, behave as 5 in both
    // functions.
    const struct {
        int rate, first, valid;
    } cases[] = {{1, 20, 1}, {2, 10, 2}, {5, 4, 5}, {10, 1, 10}, {20, 0, 20}, {7, 4, 5}, {0, 4, 5}, {-3, 4, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(TScreenUpdate::FirstCountdown(c.rate), c.first) << c.rate;
        EXPECT_EQ(TScreenUpdate::ValidRate(c.rate), c.valid) << c.rate;
    }
    TScreenUpdate screen;
    screen.SetRate(5);
    // Restart() loads the first countdown, so unlike in redrawn() the first samples are held back:
    // four steps return false and the fifth redraws.
    screen.Restart();
    EXPECT_EQ(screen.Countdown(), 4);
    int waited = 0;
    while (!screen.Step(20))
        ++waited;
    EXPECT_EQ(waited, 4);
}

TEST(LapTimingOptions, StoredValuesOutsideTheItemsCheckTheDefaults)
{
    TRegistryRoutines registry;
    // The section is deleted first, since values stored by an earlier run would hide the defaults.
    const QString section = QStringLiteral("\\Lap Timing");
    (void)registry.DeleteKey(section);
    TLapTimingOptions options = TLapTimingOptions::Read();
    EXPECT_EQ(options.ReplaySpeed, 5);
    EXPECT_EQ(options.UpdateRate, 5);
    EXPECT_FALSE(options.Accumulative);
    // The defaults were written.
    EXPECT_EQ(registry.IntegerValue(section, QStringLiteral("Update Delay"), -1, RegistryRead, false), 5);

    // Neither 7 as update rate nor 3 as replay speed is among the choices, so Read() must fall
    // back to 5 for both.
    registry.IntegerValue(section, QStringLiteral("Update Delay"), 7, RegistryWrite, true);
    registry.IntegerValue(section, QStringLiteral("Replay Speed"), 3, RegistryWrite, true);
    options = TLapTimingOptions::Read();
    EXPECT_EQ(options.UpdateRate, 5);
    EXPECT_EQ(options.ReplaySpeed, 5);

    // Zero is a valid replay speed and must not be taken for a missing value.
    TLapTimingOptions::WriteReplaySpeed(0);
    TLapTimingOptions::WriteUpdateRate(20);
    TLapTimingOptions::WriteAccumulative(true);
    options = TLapTimingOptions::Read();
    EXPECT_EQ(options.ReplaySpeed, 0);
    EXPECT_EQ(options.UpdateRate, 20);
    EXPECT_TRUE(options.Accumulative);
}

TEST(LapReplaySource, ReadsNoFurtherThanTheShorterSlotAndTakesRateZeroAsTwentyHertz)
{
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Kmh;
    TStandardChannel& ch = globals.StandardChannel;
    // The channels a replay needs are split over two slots: satellites, heading and position in
    // slot 0, time and velocity in slot 1. The lengths differ on purpose, 10 against 6, so that
    // Count() has to pick the shorter.
    for (TChannelBase* channel : std::initializer_list<TChannelBase*>{&ch.Sats, &ch.Heading, &ch.Latitude,
                                                                      &ch.Longitude})
        ASSERT_TRUE(channel->SetLength(0, 10));
    ASSERT_TRUE(ch.UTCTime.SetLength(1, 6));
    ASSERT_TRUE(ch.Velocity.SetLength(1, 6));
    globals.FileData.SetSampleCount(0, 10);
    globals.FileData.SetSampleCount(1, 6);
    globals.FileData.SetLogRate(0, 0);
    ch.Sats.SetValue(0, 2, 7);
    ch.Heading.SetValue(0, 2, 91.5);
    ch.Latitude.SetValue(0, 2, 3112.5);
    ch.Longitude.SetValue(0, 2, -7.25);
    // The time channel holds hours, minutes and seconds as digits: 93001.5 is 09:30:01.5, which
    // Sample() turns into 34201.5 seconds of the day.
    ch.UTCTime.SetValue(1, 2, 93001.5);
    // Velocity is stored in the display unit: 18.52 km/h divided by 1.852 is 10 knots.
    ch.Velocity.SetValue(1, 2, 18.52);

    const TLapReplaySource source(globals);
    EXPECT_EQ(source.Count(), 6);
    EXPECT_EQ(source.Rate(), 20.0);
    EXPECT_EQ(source.IntervalMs(), 50);
    const TLapTimingSample s = source.Sample(2);
    EXPECT_EQ(s.Satellites, 7);
    EXPECT_EQ(s.Heading, 91.5);
    EXPECT_EQ(s.Latitude, 3112.5);
    EXPECT_EQ(s.Longitude, -7.25);
    EXPECT_NEAR(s.Time, 9 * 3600 + 30 * 60 + 1.5, 1e-9);
    EXPECT_NEAR(s.SpeedKnots, 10.0, 1e-9); // knots whatever the display unit

    // The same source object is used on: it looks up the unit and the log rate at each call, so
    // changes made after its construction count.
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Knots;
    ch.Velocity.SetValue(1, 2, 10.0);
    EXPECT_NEAR(source.Sample(2).SpeedKnots, 10.0, 1e-9);
    globals.FileData.SetLogRate(0, 100);
    // 1000 ms divided by 100 Hz.
    EXPECT_EQ(source.IntervalMs(), 10);
}

namespace
{
constexpr double LapTimingModelLatitude0 = 3120.0, LapTimingModelLongitude0 = 61.0;
constexpr double LapTimingModelStep = 0.001;

// Two laps with three splits on a straight track running north (as the state machine's own tests drive it);
// lap 2 is still running.
class LapTimesExport : public ::testing::Test
{
protected:
    LapTimesExport()
    {
        static_cast<TTrackOrigin&>(gates) = trackOriginAt(LapTimingModelLatitude0, LapTimingModelLongitude0);
        // Splits are numbered from 1, so three of them need four entries.
        gates.Splits.resize(4);
        gates.StartFinish = gateAt(0);
        for (int s = 1; s <= 3; ++s)
            gates.Splits[std::size_t(s)] = gateAt(0.1 * s);
        // Lap 1 runs from 100.0 to 165.25, which is 65.25 s, with splits after 20.0 and another
        // 25.5 s. The gate of split 3 is never crossed, so the last sector counts from split 2:
        // 165.25 - 145.5 = 19.75 s. Lap 2 has its first split after 185.0 - 165.25 = 19.75 s.
        at(100.0, 0);
        at(120.0, 0.1);
        at(145.5, 0.2);
        at(165.25, 0);
        at(185.0, 0.1);
    }
    // The two points give the driving direction, not the ends of the gate: the second lies ten
    // steps south of the first, and the gate runs across that line.
    static TSplitRecord gateAt(double minutesNorth)
    {
        TSplitRecord gate;
        gate.Latitude1 = LapTimingModelLatitude0 + minutesNorth;
        gate.Longitude1 = gate.Longitude2 = LapTimingModelLongitude0;
        gate.Latitude2 = LapTimingModelLatitude0 + minutesNorth - 10 * LapTimingModelStep;
        return gate;
    }
    // A sample at \a time crossing the gate at \a minutesNorth, after the samples of every period since the
    // one before, standing where it starts from.
    void at(double time, double minutesNorth)
    {
        TLapSample s;
        s.Time = time;
        // The step is centred on the gate, half before it and half past it, so no end of the step
        // lies on the line.
        s.Latitude = LapTimingModelLatitude0 + minutesNorth + LapTimingModelStep / 2;
        s.PreviousLatitude = s.Latitude - LapTimingModelStep;
        s.Longitude = s.PreviousLongitude = LapTimingModelLongitude0;
        // One sample per period of 5 hundredths, as the rate of 20 passed to Update() expects;
        // without them the gap would count as a hole in the stream and cut the lap. From 100.0 to
        // 120.0 this sends 399 samples. Whole hundredths keep rounding errors from adding up.
        for (long long h = last + 5; last > 0 && h < std::llround(time * 100.0); h += 5) {
            TLapSample standing = s;
            standing.Time = double(h) / 100.0;
            // With both positions equal the sample makes no step and can cross no gate.
            standing.Latitude = s.PreviousLatitude;
            times.Update(standing, 3, false, 20, end);
        }
        last = std::llround(time * 100.0);
        times.Update(s, 3, false, 20, end);
    }
    // Zero stands for no sample yet and keeps at() from filling in before the first one.
    long long last = 0; ///< hundredths of the day of the sample before
    TSplitInfo gates;
    // Declared after gates because its initialiser uses them.
    TLapTimes times{gates};
    // Passed with every sample as the moment it came, so it is also the end stamp of lap 1 in the
    // text export.
    QDateTime end{QDate(2024, 5, 1), QTime(14, 25, 3)};
};
} // namespace

// The lap still running is saved as unfinished: its time so far is no lap time.
TEST_F(LapTimesExport, CsvHasALapHeaderAndOneRowPerGridRow)
{
    // Each row keeps a field for both laps, so splits not reached leave empty fields and the
    // columns stay aligned.
    EXPECT_EQ(LapTimesCsv(times, 3), QByteArray(",Lap 1,Lap 2\r\n"
                                                "Time,01:05.25,Unfinished\r\n"
                                                "Split 1,00:20.00,00:19.75\r\n"
                                                "Split 2,00:25.50,\r\n"
                                                "Split 3,,\r\n"
                                                "Last Sector,00:19.75,\r\n"));
}

TEST_F(LapTimesExport, TextWritesTheLastSectorAtTheFirstMissingSplitAndARunningLapAsUnfinished)
{
    // The export writes the date in the system's short format, so the expected text is built from
    // the same locale instead of a fixed string.
    const QString date = QLocale::system().toString(end.date(), QLocale::ShortFormat);
    EXPECT_EQ(LapTimesText(times, 3), QStringLiteral("Split1 time = 00:20.00\r\n"
                                                     "Split2 time = 00:25.50\r\n"
                                                     "Last sector time = 00:19.75\r\n"
                                                     "Lap Time = 01:05.25 at 14:25:03 on %1\r\n"
                                                     "Split1 time = 00:19.75\r\n"
                                                     "Lap Time = Unfinished\r\n")
                                          .arg(date)
                                          .toUtf8());
}
