// The replay reader: times, the velocity column's unit, thinning to 20 Hz from the first whole second, the
// sections by their bracketed names, midnight, and the steady period.
#include "testprograms/uCoastdownReplay.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace
{
TReplayLoad load(const QByteArray& text, int rate = 20, bool mph = false)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    TReplayOptions options;
    options.FileRate = rate;
    options.Mph = mph;
    return LoadReplayFile(buffer, options);
}

// hhmmss.ss of hundredths of the day.
QByteArray clock(int hundredths)
{
    const int s = hundredths / 100;
    return QString::asprintf("%02d%02d%02d.%02d", s / 3600, s / 60 % 60, s % 60, hundredths % 100).toLatin1();
}

QByteArray file(const QByteArray& velocityName, const QByteArray& lines)
{
    return "[header]\ntime\nsatellites\n" + velocityName + "\nx_accel\ny_accel\n\n[comments]\nlogged data of a test\n\n"
           "[data]\n" + lines;
}
} // namespace

TEST(CoastdownReplay, TimeTextToSeconds)
{
    EXPECT_DOUBLE_EQ(*TimeTextToSeconds(u"101530.25"), 36930.25);
    EXPECT_DOUBLE_EQ(*TimeTextToSeconds(u"1530.25"), 930.25);
    EXPECT_DOUBLE_EQ(*TimeTextToSeconds(u"30.25"), 30.25);
    EXPECT_FALSE(TimeTextToSeconds(u"10x530.25"));
}

// The unit word of the velocity column used to be ignored: every file was read as km/h.
TEST(CoastdownReplay, VelocityColumnUnitIsHonoured)
{
    const struct {
        QByteArray Name;
        double Kmh;
    } cases[] = {{"velocity kmh", 50.0}, {"velocity", 50.0}, {"velocity mph", 50.0 * 1.609344},
                 {"velocity knots", 50.0 * 1.852}};
    for (const auto& c : cases) {
        const TReplayLoad r = load(file(c.Name, "100000.00 9 50.000 0.5 0.25\n"));
        ASSERT_TRUE(r.Ok) << c.Name.constData();
        ASSERT_EQ(r.Entries.size(), 1u);
        EXPECT_NEAR(r.Entries[0].Speed, c.Kmh, 1e-9) << c.Name.constData();
        EXPECT_EQ(r.Entries[0].X, 0.5);
        EXPECT_EQ(r.Entries[0].Y, 0.25);
    }
    const TReplayLoad mph = load(file("velocity kmh", "100000.00 9 50.000 0 0\n"), 20, true);
    EXPECT_NEAR(mph.Entries[0].Speed, 50.0 / 1.609344, 1e-9);
}

TEST(CoastdownReplay, StartsAtAWholeSecondAndThinsTo20Hz)
{
    QByteArray lines;
    for (int i = 0; i < 250; ++i) // 100 Hz from 10:00:59.95
        lines += clock(3605995 + i) + " 9 30.0 0 0\n";
    const TReplayLoad r = load(file("velocity kmh", lines), 100);
    ASSERT_TRUE(r.Ok) << r.Message.toStdString();
    ASSERT_FALSE(r.Entries.empty());
    EXPECT_DOUBLE_EQ(r.Entries[0].Time, 36060.0); // 10:01:00.00, the first whole second
    EXPECT_NEAR(r.Entries[1].Time - r.Entries[0].Time, 0.05, 1e-9);
    EXPECT_EQ(r.Entries.size(), 49u); // lines 5, 10, ..., 245
}

TEST(CoastdownReplay, SmallSpeedsAreZeroAndMidnightGoesOn)
{
    const TReplayLoad r = load(file("velocity kmh", "235959.00 9 0.2 0 0\n235959.05 9 10 0 0\n000000.00 9 10 0 0\n"));
    ASSERT_TRUE(r.Ok);
    ASSERT_EQ(r.Entries.size(), 3u);
    EXPECT_EQ(r.Entries[0].Speed, 0.0);
    EXPECT_DOUBLE_EQ(r.Entries[2].Time, 86400.0);
}

TEST(CoastdownReplay, SteadyPeriodOrTheDefault)
{
    QByteArray steady, jitter;
    for (int i = 0; i < 300; ++i) {
        steady += clock(3600000 + 5 * i) + " 9 10 0 0\n";
        jitter += clock(3600000 + 5 * i + (i % 3)) + " 9 10 0 0\n";
    }
    EXPECT_DOUBLE_EQ(load(file("velocity", steady)).PeriodMs, 50.0);
    EXPECT_DOUBLE_EQ(load(file("velocity", jitter)).PeriodMs, 100.0);
}

// A comment line with the word "data" in it used to end the header scan.
TEST(CoastdownReplay, OnlyBracketedSectionNamesCount)
{
    const TReplayLoad r = load("[header]\ntime\nsatellites\nvelocity kmh\nx_accel\ny_accel\n[comments]\nthe data of "
                               "Tuesday\n[data]\n100000.00 9 50 0 0\n");
    ASSERT_TRUE(r.Ok) << r.Message.toStdString();
    EXPECT_EQ(r.Entries.size(), 1u);
}

// Numbers that are finite in the file but not once converted (hours to seconds, mph to km/h) used to reach
// the test as infinities; a steady step of days gave a replay period the timer could not hold.
TEST(CoastdownReplay, OverflowingNumbersAreRefusedAndLongStepsAreNoPeriod)
{
    EXPECT_FALSE(TimeTextToSeconds(u"1e3070000.00")); // 1e307 hours
    for (const QByteArray& line : {QByteArray("1e3070000.00 9 10 0 0\n"), QByteArray("100000.00 9 1.7e308 0 0\n")}) {
        const TReplayLoad r = load(file("velocity mph", line));
        EXPECT_FALSE(r.Ok) << line.constData();
        EXPECT_EQ(r.Line, 12) << line.constData();
    }
    QByteArray days;
    for (int i = 0; i < 300; ++i)
        days += QByteArray::number(1000 * i) + "0000.00 9 10 0 0\n"; // every 1000 hours
    const TReplayLoad r = load(file("velocity", days));
    ASSERT_TRUE(r.Ok) << r.Message.toStdString();
    EXPECT_DOUBLE_EQ(r.PeriodMs, 100.0);
}
