// The live windows' logic without a window: texts, channel values, the display step, the packed digits, the
// report-column moves, the cascade, snapping, the dial and bar settings and the line graph's axis.
#include "core/uGlobal_Variables.h"
#include "link/uComms.h"
#include "live/uLiveChannels.h"
#include "live/uLiveWindowModel.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
const QString Degree = QString(QChar(DegreeSign));

// Owns the sources that live() points to, so a TLiveSources must not outlive this object. A change
// to comms or globals shows in the next reading; the last two members stay empty.
struct Sources {
    TComms comms;
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TLiveSources live() const { return TLiveSources{&comms, &globals, {}, {}}; }
};
} // namespace

TEST(LiveTexts, TimeIsRoundedBeforeItIsSplit)
{
    // 45296.789 s is 12 h (43200), 34 min (2040) and 56.789 s, shown as 56.79. 59.999 rounds to
    // 60.00 first, which carries into the minute.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {45296.789, "12:34:56.79"}, {3600.05, "01:00:00.05"}, {59.999, "00:01:00.00"}, // never 00:00:59.100
        {0.0, "00:00:00.00"},       {86399.994, "23:59:59.99"},
    };
    {
        const TestSupport::DefaultLocale english(QLocale::c());
        for (const auto& c : cases)
            EXPECT_EQ(TimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    }
    const TestSupport::DefaultLocale french(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(TimeText(45296.789), QStringLiteral("12:34:56,79"));
    // The clock time is packed into one number, hhmmss.ss: 12 * 10000 + 34 * 100 + 56.79 =
    // 123456.79. 59.999 rounds to one minute and no seconds, hence 100.
    EXPECT_DOUBLE_EQ(TimeAsNumber(45296.789), 123456.79);
    EXPECT_DOUBLE_EQ(TimeAsNumber(59.999), 100.0);
}

TEST(LiveTexts, PositionsAreRoundedBeforeTheyAreSplit)
{
    const TestSupport::DefaultLocale english(QLocale::c());
    // Positions are in minutes of arc: 3120.5 / 60 gives 52 degrees and 0.5 minutes. The sign only
    // picks the letter; a positive longitude is west, and zero reads E.
    EXPECT_EQ(PositionText(3120.5, true), QStringLiteral("52") + Degree + QStringLiteral("00.500000 N"));
    EXPECT_EQ(PositionText(-30, true), QStringLiteral("0") + Degree + QStringLiteral("30.000000 S"));
    EXPECT_EQ(PositionText(0, false), QStringLiteral("0") + Degree + QStringLiteral("00.000000 E"));
    EXPECT_EQ(PositionText(90.5, false), QStringLiteral("1") + Degree + QStringLiteral("30.500000 W"));
    // a minute that rounds up to the next degree never shows 60
    EXPECT_EQ(PositionText(119.9999999, true), QStringLiteral("2") + Degree + QStringLiteral("00.000000 N"));
}

TEST(LiveTexts, SolutionTypes)
{
    const char* names[] = {"NO SOLUTION", "STAND ALONE", "CODE DIFF", "RTK FLOAT", "RTK FIXED", "FIXED POS"};
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(SolutionTypeText(type), QString::fromLatin1(names[type]));
    EXPECT_EQ(SolutionTypeText(-1), QStringLiteral("NO DATA"));
    EXPECT_EQ(SolutionTypeText(7), QStringLiteral("UNKNOWN"));
}

TEST(LiveValues, SpeedFollowsTheLowSpeedRuleAndMemoryIsLimited)
{
    Sources s;
    const TestSupport::DefaultLocale english(QLocale::c());
    // The cut-off depends on the satellite count. With five, 1.2 reads as zero and 1.6 passes;
    // with six, 0.3 passes and 0.29 does not. A suppressed speed shows 000.0, not a blank.
    const struct {
        double speed;
        int satellites;
        const char* text;
    } speeds[] = {{1.2, 5, "000.0"}, {1.6, 5, "001.6"}, {0.3, 6, "000.3"}, {0.29, 6, "000.0"}};
    for (const auto& v : speeds) {
        s.comms.Speed = v.speed;
        s.comms.Satellites = std::uint8_t(v.satellites);
        EXPECT_EQ(NumericalReading(s.live(), 4)->Text, QString::fromLatin1(v.text)) << v.speed;
    }
    s.comms.MemoryAddress = 2000000;
    EXPECT_EQ(NumericalReading(s.live(), 27)->Text, QStringLiteral("100.00"));
    EXPECT_EQ(NumericalReading(s.live(), 64)->Text, QStringLiteral("0.0000"));
    s.comms.StatusBit7 = true;
    EXPECT_EQ(NumericalReading(s.live(), 30)->Text, QStringLiteral("ON"));
    EXPECT_EQ(NumericalReading(s.live(), 31)->Text, QStringLiteral("OFF"));
    s.comms.SolutionType = 7;
    EXPECT_EQ(NumericalReading(s.live(), 23)->Text, QStringLiteral("UNKNOWN"));
}

TEST(LiveValues, TagsWithoutASourceShowNothingAndStylesDiffer)
{
    Sources s;
    // An empty optional is expected, which is not the same as a reading of 0: the caller can tell
    // that the tag has nothing to show.
    for (int tag : {10, 11, 20, 25, 29, 65, 99, 108, 120, 126, 199, 250, 1011})
        EXPECT_FALSE(NumericalReading(s.live(), tag)) << tag;
    s.comms.BytesQueued = 12;
    EXPECT_EQ(LiveChannelValue(s.live(), 107, TValueStyle::Numerical), 12.0);
    EXPECT_FALSE(LiveChannelValue(s.live(), 107, TValueStyle::Text));
    EXPECT_FALSE(LiveChannelValue(s.live(), 107, TValueStyle::Compass));
    EXPECT_EQ(LiveChannelValue(s.live(), 10, TValueStyle::LineGraph), 0.0);
    s.comms.Time = 45296.789;
    EXPECT_DOUBLE_EQ(*LiveChannelValue(s.live(), 1, TValueStyle::Text), 123456.79);
    EXPECT_DOUBLE_EQ(*LiveChannelValue(s.live(), 1, TValueStyle::Meter), 45296.789);
    EXPECT_FALSE(LiveChannelValue(s.live(), 205, TValueStyle::LineGraph)) << "report columns come by their message";
}

TEST(LiveDisplayStep, OneSampleInFourAtFiveHertzFromTwenty)
{
    TLiveDisplayStep step;
    int shown = 0;
    // Due is asked for every sample, Reload is called only after a shown one. With 20 / 5 = 4,
    // samples 0, 4, 8, 12 and 16 are shown; the first comes at once because a new step starts out
    // due.
    for (int sample = 0; sample < 20; ++sample)
        if (step.Due()) {
            ++shown;
            step.Reload(20, 5);
        }
    EXPECT_EQ(shown, 5);
    // an update rate of 0 from a stored record shows every sample instead of dividing by zero
    step.Reload(20, 0);
    EXPECT_TRUE(step.Due());
    EXPECT_TRUE(step.Due());
}

TEST(LiveDisplayStep, RunningAverageAndHeadingAroundTheCircle)
{
    TLiveDisplayStep step;
    // The average starts at 0 and each call moves it a quarter of the way to the input: 10 / 4 =
    // 2.5, then 2.5 + 7.5 / 4 = 4.375, then 4.375 + 5.625 / 4 = 5.78125. Level 0 returns the input
    // unchanged.
    EXPECT_DOUBLE_EQ(step.Smooth(10, 4), 2.5);
    EXPECT_DOUBLE_EQ(step.Smooth(10, 4), 4.375);
    EXPECT_NEAR(step.Smooth(10, 4), 5.78, 0.01);
    EXPECT_DOUBLE_EQ(step.Smooth(10, 0), 10.0);

    TLiveDisplayStep heading;
    double last = 0;
    // The inputs lie 10 degrees either side of north. Averaged as plain numbers, 350 and 10 give
    // 180; the third argument makes the average go the short way round.
    for (int i = 0; i < 30; ++i)
        last = heading.Smooth(i % 2 == 0 ? 350.0 : 10.0, 4, true);
    EXPECT_TRUE(last > 340 || last < 20) << last; // never swings through south
}

TEST(LiveDisplayStep, AlertBeepsFirstThenEveryHalfRate)
{
    TLiveDisplayStep step;
    QList<int> beeps;
    for (int n = 1; n <= 25; ++n)
        if (step.Alert(true, 20).Beep)
            beeps << n;
    EXPECT_EQ(beeps, QList<int>({1, 11, 21}));

    // below 2 Hz the alert still beeps again
    TLiveDisplayStep slow;
    int count = 0;
    // Half of rate 1 is 0 in whole numbers, so the distance between beeps has to be held at one
    // call; here each call beeps.
    for (int n = 0; n < 3; ++n)
        count += slow.Alert(true, 1).Beep ? 1 : 0;
    EXPECT_EQ(count, 3);

    // a quiet alert re-arms the beep after 4 r steps
    TLiveDisplayStep quiet;
    EXPECT_TRUE(quiet.Alert(true, 4).Beep);
    for (int n = 0; n < 8; ++n)
        (void)quiet.Alert(false, 4);
    EXPECT_TRUE(quiet.Alert(true, 4).Beep);
}

TEST(LiveAlerts, AboveBelowAndBetween)
{
    const TAlertSettings alerts{{false, 0, 10}, {false, 0, 20}, 0};
    // Flag 1 tests for a value below the low level of 10, 2 for one above the high level of 20, 4
    // for one between them, and 0 tests nothing. The limits are strict: a value equal to the level
    // raises no alert.
    const struct {
        quint8 flags;
        double value;
        bool on;
    } cases[] = {{2, 21, true}, {2, 20, false}, {1, 9, true}, {1, 10, false}, {4, 15, true}, {4, 10, false}, {0, 50, false}};
    for (const auto& c : cases) {
        TAlertSettings a = alerts;
        a.BeepFlags = c.flags;
        EXPECT_EQ(AlertOn(c.value, a), c.on) << int(c.flags) << " " << c.value;
    }
}

TEST(LiveRecords, DigitsAndDecimalsKeepTheOtherField)
{
    // The decimals fill the low byte and the digits sit above it: 1025 = 4 * 256 + 1. Three
    // decimals make 1027, then six digits make 6 * 256 + 3 = 1539.
    std::optional<int> packed = WithDecimals(1025, QStringLiteral("3"));
    ASSERT_TRUE(packed);
    EXPECT_EQ(*packed, 1027);
    packed = WithDigits(*packed, QStringLiteral("6"));
    EXPECT_EQ(*packed, 1539);
    for (const char* bad : {"-1", "0", "x", "", "100"})
        EXPECT_FALSE(WithDigits(1025, QString::fromLatin1(bad))) << bad;
    for (const char* bad : {"-1", "256", "1.5"})
        EXPECT_FALSE(WithDecimals(1025, QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(UnpackDigitsDecimals(1025).Digits, 4);
    EXPECT_EQ(UnpackDigitsDecimals(1025).Decimals, 1);
    EXPECT_EQ(UnpackDigitsDecimals(2).Digits, 6);
}

TEST(LiveRecords, ReportColumnMoves)
{
    // A report column's tag is 200 plus its column, so 203 becomes 205 when column 3 moves to 5. A
    // target of -1 means the column is gone; a move of another column leaves the tag alone.
    EXPECT_EQ(ApplyColumnMove(203, 3, 5).Tag, 205);
    EXPECT_TRUE(ApplyColumnMove(203, 3, -1).Close);
    EXPECT_EQ(ApplyColumnMove(203, 4, 7).Tag, 203);
    // 200 - 196 is 4, so a bare comparison of sums would mistake this ordinary channel for a
    // report column.
    EXPECT_FALSE(ApplyColumnMove(4, -196, 1).Close);
    EXPECT_EQ(ApplyColumnMove(4, -196, 1).Tag, 4);
}

TEST(LiveRecords, DefaultLayoutOfFourWindows)
{
    const std::vector<TZAVOLiveData> r = DefaultLayoutRecords(QRect(10, 0, 800, 150), QSize(273, 80), QSize(265, 53));
    ASSERT_EQ(r.size(), 4U);
    EXPECT_EQ(r[0].Kind, int(TLiveKind::LevelBar));
    EXPECT_EQ(r[0].Caption, QStringLiteral("Satellites"));
    EXPECT_EQ(r[0].RangeMax, 15);
    EXPECT_EQ(r[0].HighAlert, (TAlertLevel{true, 0x00FF00, 4}));
    EXPECT_EQ(r[0].LowAlert, (TAlertLevel{true, 0x0000FF, 3}));
    EXPECT_EQ(r[0].Colour, 0x00FFFFU);
    EXPECT_EQ(QPoint(r[0].Left, r[0].Top), QPoint(10, 150));
    EXPECT_EQ(r[1].Kind, int(TLiveKind::Numerical));
    EXPECT_EQ(r[1].Left, r[0].Right);
    EXPECT_EQ(r[2].Kind, int(TLiveKind::LineGraph));
    EXPECT_EQ(r[2].Bottom - r[2].Top, r[2].Right - r[2].Left);
    EXPECT_EQ(r[3].Kind, int(TLiveKind::Compass));
    EXPECT_EQ(r[3].Top, r[1].Bottom);
    // r[1] starts at r[0].Right, so the difference is the numerical window's width; the compass
    // takes 0.8 of it, cut to whole pixels.
    EXPECT_EQ(r[3].Right - r[3].Left, int(0.8 * (r[1].Right - r[0].Right)));
}

TEST(LiveCascade, FortyPixelsApartThenANewColumn)
{
    TCascade cascade;
    const QRect work(0, 0, 1000, 400);
    EXPECT_EQ(cascade.Next(work, 100), QPoint(0, 100));
    EXPECT_EQ(cascade.Next(work, 100), QPoint(40, 140));
    QPoint last;
    // These are positions three to seven, from (80, 180) to (240, 340). The next on the same slope
    // would be at y 380, only 20 pixels above the bottom of the work area.
    for (int i = 0; i < 5; ++i)
        last = cascade.Next(work, 100);
    EXPECT_EQ(last, QPoint(240, 340));
    EXPECT_EQ(cascade.Next(work, 100), QPoint(40, 100)); // wrapped: below the main window, one column on
    cascade.Reset();
    EXPECT_EQ(cascade.Next(work, 100), QPoint(0, 100));
}

TEST(LiveSnapping, WithinTwentyPixelsOfAnotherWindowTheMainWindowOrTheScreen)
{
    const QRect work(0, 0, 1920, 1000);
    const QRect main(0, 0, 800, 150);
    const std::vector<QRect> others{QRect(300, 400, 200, 100)};
    // The neighbour's right edge, 300 + 200 = 500, is 12 pixels from x 512 and its top is 10 from
    // y 410, so both axes snap. Edges are left + width; QRect::right() would give 499.
    EXPECT_EQ(SnapLiveWindowPosition(QSize(100, 50), QPoint(512, 410), others, main, work), QPoint(500, 400));
    EXPECT_EQ(SnapLiveWindowPosition(QSize(100, 50), QPoint(100, 200), {}, main, work), QPoint(100, 200));
    EXPECT_EQ(SnapLiveWindowPosition(QSize(100, 50), QPoint(100, 163), {}, main, work).y(), 150);
    EXPECT_EQ(SnapLiveWindowPosition(QSize(100, 50), QPoint(1810, 600), {}, main, work).x(), 1820);
    EXPECT_EQ(SnapLiveWindowPosition(QSize(100, 50), QPoint(1000, 600), {}, main, work), QPoint(1000, 600));
}

TEST(LiveMeter, ZonesFromTheLevelsClamped)
{
    TZAVOLiveData r;
    r.RangeMin = 0;
    r.RangeMax = 200;
    r.LowAlert = {true, 0x0000FF, 50};
    r.HighAlert = {true, 0x00FF00, 150};
    TMeterSettings s = MeterSettingsFrom(r, TMeterSettings{});
    // 50 / 200 gives 25 per cent. Percent2 is the width of the middle zone, not the place of the
    // high level: (150 - 50) / 200 gives 50.
    EXPECT_EQ(s.Percent1, 25);
    EXPECT_EQ(s.Percent2, 50);
    EXPECT_EQ(s.Maximum, 200);
    // a high level below the low level no longer wraps to 241 per cent
    r.HighAlert.Value = 20;
    s = MeterSettingsFrom(r, TMeterSettings{});
    EXPECT_EQ(s.Percent2, 0);
    r.LowAlert.Value = 500;
    EXPECT_EQ(MeterSettingsFrom(r, TMeterSettings{}).Percent1, 100);
    // an empty range keeps the dial's previous range
    r.RangeMin = r.RangeMax = 0;
    EXPECT_EQ(MeterSettingsFrom(r, TMeterSettings{}).Maximum, 10);
}

TEST(LiveLevelBar, LedsColoursAndACollapsedRange)
{
    TZAVOLiveData r;
    r.Samples = 250;
    r.RangeMin = 0;
    r.RangeMax = 15;
    TLevelBarSettings s = LevelBarSettingsFrom(r, TLevelBarSettings{});
    EXPECT_EQ(s.Leds, 15);
    // The call also writes to the record: the count of 250 is replaced by the number of LEDs the
    // bar really has.
    EXPECT_EQ(r.Samples, 15);
    EXPECT_EQ(s.Maximum, 150);
    EXPECT_EQ(UnlitColour(0x00FF80), 0x007F40U);
    // Positions are in tenths with half a unit added, 7 * 10 + 5 = 75, but 0 gets no half and
    // stays 0.
    EXPECT_EQ(LevelBarPosition(7), 75);
    EXPECT_EQ(LevelBarPosition(0), 0);
    // 0.01 to 0.05 collapses to the same tenth: the previous range stays, nothing divides by zero
    r.RangeMin = 0.01;
    r.RangeMax = 0.05;
    r.LowAlert = {true, 0x0000FF, 0.02};
    s = LevelBarSettingsFrom(r, TLevelBarSettings{});
    EXPECT_EQ(s.Maximum, 150);
    EXPECT_GE(s.Percent1, 0);
    EXPECT_LE(s.Percent1 + s.Percent2, 100);
}

TEST(LiveLineGraphAxis, FirstPointThenOnlyWider)
{
    // The first point gets a tenth of its size on either side. Widening then leaves 1 per cent of
    // the new span beyond the point: 60 + 0.01 * (60 - 45) = 60.15, and 40 - 0.01 * (60.15 - 40) =
    // 39.7985.
    TLineAxisRange axis = AxisAroundFirstPoint(50);
    EXPECT_DOUBLE_EQ(axis.Minimum, 45);
    EXPECT_DOUBLE_EQ(axis.Maximum, 55);
    axis = WidenAxis(axis, 60);
    EXPECT_DOUBLE_EQ(axis.Maximum, 60.15);
    axis = WidenAxis(axis, 40);
    EXPECT_DOUBLE_EQ(axis.Minimum, 39.7985);
    axis = AxisAroundFirstPoint(-20);
    EXPECT_DOUBLE_EQ(axis.Minimum, -22);
    EXPECT_DOUBLE_EQ(axis.Maximum, -18);
    // A tenth of 0 is 0, so the axis around a first point of 0 has no width until DrawnRange opens
    // it.
    const TLineAxisRange flat = DrawnRange(AxisAroundFirstPoint(0));
    EXPECT_LT(flat.Minimum, flat.Maximum);
    EXPECT_EQ(SeriesColour(0), 0x00FF00U);
    EXPECT_EQ(SeriesColour(11), SeriesColour(0));
}

TEST(LiveChannels, OptionalStandardChannelsAndRetitling)
{
    // Bit n of the mask stands for tag n: 0x800000 is bit 23, 0x100 bit 8 and 0x20000 bit 17. The
    // list does not follow the bit order, as tag 23 comes first.
    std::vector<TChannelItem> items = OptionalStandardChannels(0x800000 | 0x100 | 0x20000, 1);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].Tag, 23);
    EXPECT_EQ(items[1].Tag, 8);
    EXPECT_EQ(items[2].Tag, 17);
    EXPECT_TRUE(OptionalStandardChannels(0x800000, 8).empty());

    const QList<TAvailableCAN> available{{QStringLiteral("Oil"), QStringLiteral("bar"), QStringLiteral("M1"), 32},
                                         {QStringLiteral("Water"), QStringLiteral("C"), QStringLiteral("M1"), 33}};
    // The caption is looked up before the tag: "Water (C) - M1" is now under 33, so the window
    // moves there from 40. Only when no caption matches does the tag decide, and then the caption
    // is renewed.
    const TRetitle moved = RetitleChannel(40, QStringLiteral("Water (C) - M1"), available, true, 1);
    EXPECT_EQ(moved.Tag, 33);
    const TRetitle renamed = RetitleChannel(32, QStringLiteral("old"), available, true, 1);
    EXPECT_EQ(renamed.Caption, QStringLiteral("Oil (bar)"));
    // Neither the caption nor tag 34 is in the list, so the window falls back to tag 100 with no
    // caption. With the flag false, as below, the tag is kept.
    const TRetitle missing = RetitleChannel(34, QStringLiteral("old"), available, true, 1);
    EXPECT_EQ(missing.Tag, 100);
    EXPECT_TRUE(missing.Caption.isEmpty());
    EXPECT_EQ(RetitleChannel(34, QStringLiteral("old"), {}, false, 1).Tag, 34);
    EXPECT_EQ(RetitleChannel(4, QStringLiteral("Speed"), available, true, 1).Tag, 4);
}
