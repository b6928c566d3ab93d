// The custom X-Y graph's logic: entries, smoothed series, axis layout, zoom, cursor and the range dialog.
#include "PostRunSupport.h"
#include "graph/uCustomGraph_Model.h"

#include "core/uMathsFunctions.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Fixture with a 40-sample run in its own globals. Channel 4 gets a sine on a rising ramp, which
// changes under smoothing, and channel 104 gets 0.01 * i * i, so a plotted value can be worked out
// from its sample number.
class CustomGraphRun : public ::testing::Test
{
protected:
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    void SetUp() override
    {
        GlobalVariables = &globals;
        PostRun::Make(globals, 40, 10.0, {0, 4, 5, 104, 25});
        std::vector<double> speed, lat;
        for (int i = 0; i < 40; ++i) {
            speed.push_back(std::sin(i / 3.0) * 20.0 + i);
            lat.push_back(0.01 * i * i);
        }
        PostRun::Fill(globals, 4, speed);
        PostRun::Fill(globals, 104, lat);
    }
    // The global pointer aims at a member of this fixture, so it is cleared before that member is
    // destroyed.
    void TearDown() override { GlobalVariables = nullptr; }
};

TEST_F(CustomGraphRun, OffersEntriesWithDataOnly)
{
    // These are entry numbers of the axis list, not channel ids: entry 9 stands for channel 16 and
    // entry 25 for channel 29. Entry 0 is offered although it maps to no channel (-1); choosing it
    // clears an axis.
    const std::vector<int> offered = OfferedCustomGraphEntries(globals);
    EXPECT_EQ(offered, (std::vector<int>{0, 1, 2, 4, 8, 25}));
    EXPECT_EQ(CustomGraphEntryChannel(25), 29);
    EXPECT_EQ(CustomGraphEntryChannel(9), 16);
    // Entries 27 and 58 both lie 274 below their channel ids, 301 and 332. Entry 59 is past the
    // end of the list and gives -1 instead of a channel.
    EXPECT_EQ(CustomGraphEntryChannel(27), 301);
    EXPECT_EQ(CustomGraphEntryChannel(58), 332);
    EXPECT_EQ(CustomGraphEntryChannel(59), -1);
    EXPECT_EQ(CustomGraphEntryChannel(0), -1);
}

TEST_F(CustomGraphRun, SmoothingMatchesTheChannelSmoothing)
{
    TMathsFunctions maths(globals);
    const std::vector<double> speed = PostRun::Read(globals, 4, 1);
    // Width 0 is the no-smoothing edge. Width 50 exceeds the 40 samples, so the window of each
    // sample runs past both ends of the run and the two implementations must treat the ends alike.
    for (int halfWidth : {0, 1, 3, 50}) {
        // SmoothChannel leaves its result in the shared SmoothBuffer, which the next pass
        // overwrites, so the comparison has to follow each call. 39 is the last sample index.
        ASSERT_TRUE(maths.SmoothChannel(4, 0, 1, halfWidth, 39));
        const std::vector<double> ours = CustomGraphSmooth(speed, halfWidth);
        for (size_t i = 0; i < ours.size(); ++i)
            ASSERT_NEAR(ours[i], globals.StandardChannel.SmoothBuffer[i], 1e-9) << halfWidth << " " << i;
    }
}

TEST_F(CustomGraphRun, SeriesInSampleOrderAndEmptyWithoutData)
{
    // Each channel is followed by its smoothing: X is channel 104 unsmoothed, Y is channel 4 with
    // 2. That leaves X[5] at 0.01 * 25 = 0.25.
    const TCustomSeries series = BuildCustomSeries(globals, 104, 0, 4, 2);
    ASSERT_EQ(series.X.size(), 40u);
    EXPECT_EQ(series.X[5], 0.25);
    EXPECT_TRUE(BuildCustomSeries(globals, 104, 0, CustomGraphEntryChannel(25), 0).X.empty());
    // A channel id of -1, as an unset axis has, gives an empty series and no failure, so callers
    // test for emptiness.
    EXPECT_TRUE(BuildCustomSeries(globals, -1, 0, 4, 0).Y.empty());
}

TEST(CustomGraph, ExtraAxesTakeTheNextPositionAndWidenTheMargin)
{
    // Positions and margin are percentages of the plot width. The axes drawn take -2, -4 and so on
    // without a gap for a missing one, and the margin is 3 plus 6 for each: 3 + 2 * 6 = 15.
    const TCustomAxisLayout layout = CustomAxisLayout(true, false, true);
    EXPECT_EQ(layout.Position[0], -2.0);
    EXPECT_FALSE(layout.Position[1].has_value());
    EXPECT_EQ(layout.Position[2], -4.0);
    EXPECT_EQ(layout.LeftMargin, 15);
    EXPECT_EQ(CustomAxisLayout(false, false, false).LeftMargin, 3);
}

TEST(CustomGraph, ExtraAxesInPixels)
{
    // The same layout turned into pixels, with the room for the left axis's labels added to the
    // margin and to each offset. With three axes on a width of 1000 the margin is 40 + 21 % = 250
    // and the offsets are 40 + 20, 40 + 40 and 40 + 60.
    struct Case {
        std::array<bool, 3> drawn;
        int width, labels;
        int margin;
        std::array<int, 3> offsets; ///< -1: not drawn
    };
    const Case cases[] = {
        {{false, false, false}, 1000, 40, 40 + 30, {-1, -1, -1}},
        {{true, true, true}, 1000, 40, 40 + 210, {60, 80, 100}},
        {{false, true, true}, 1000, 40, 40 + 150, {-1, 60, 80}},
        // Rounded to the nearest pixel: 2 % of 630 is 12.6.
        {{true, false, false}, 630, 35, 35 + 57, {48, -1, -1}},
    };
    for (const Case& c : cases) {
        const TCustomAxisPixels pixels =
            CustomAxisPixels(CustomAxisLayout(c.drawn[0], c.drawn[1], c.drawn[2]), c.width, c.labels);
        EXPECT_EQ(pixels.LeftMargin, c.margin) << c.width;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(pixels.Offset[i].value_or(-1), c.offsets[i]) << c.width << " axis " << i;
    }
}

TEST(CustomGraph, Zoom)
{
    // On a span of 100 the fine step takes 1 off each end and the coarse step takes 5. Given a
    // centre, the shortened span is laid around it: 90 wide about 30 runs from -15 to 75. Without
    // one the middle stays where it was.
    const TCustomAxisRange in = CustomZoomIn({0.0, 100.0}, false, std::nullopt);
    EXPECT_DOUBLE_EQ(in.Minimum, 1.0);
    EXPECT_DOUBLE_EQ(in.Maximum, 99.0);
    const TCustomAxisRange coarse = CustomZoomIn({0.0, 100.0}, true, 30.0);
    EXPECT_DOUBLE_EQ(coarse.Minimum, 30.0 - 45.0);
    EXPECT_DOUBLE_EQ(coarse.Maximum, 30.0 + 45.0);
    const TCustomAxisRange out = CustomZoomOut({0.0, 100.0}, true);
    EXPECT_DOUBLE_EQ(out.Minimum, -5.0);
    EXPECT_DOUBLE_EQ(out.Maximum, 105.0);
}

// One key press in a 50-sample series, whose valid indexes are 0 to 49.
struct CursorCase {
    int index;
    TCursorKey key;
    bool coarse;
    int expected;
};
class CustomCursor : public ::testing::TestWithParam<CursorCase>
{
};
TEST_P(CustomCursor, MovesWithinTheSeries)
{
    EXPECT_EQ(MoveCustomCursor(GetParam().index, GetParam().key, GetParam().coarse, 50), GetParam().expected);
}
// A coarse step is 10 samples and is clamped to the series, not refused: 5 - 10 stops at 0 and 45
// + 10 stops at 49.
INSTANTIATE_TEST_SUITE_P(Table, CustomCursor,
                         ::testing::Values(CursorCase{5, TCursorKey::Left, false, 4},
                                           CursorCase{5, TCursorKey::Left, true, 0},
                                           CursorCase{45, TCursorKey::Right, true, 49},
                                           CursorCase{7, TCursorKey::Home, false, 0},
                                           CursorCase{7, TCursorKey::End, true, 49},
                                           CursorCase{48, TCursorKey::Right, false, 49}));

TEST(CustomGraph, SmoothingEntries)
{
    EXPECT_EQ(ParseCustomSmoothing(QStringLiteral("500")), 500);
    EXPECT_EQ(ParseCustomSmoothing(QStringLiteral("0")), 0);
    // Entries out of range or with a fraction give no value at all; they are neither clamped nor
    // rounded, so the caller can keep its old setting.
    EXPECT_FALSE(ParseCustomSmoothing(QStringLiteral("1000")).has_value());
    EXPECT_FALSE(ParseCustomSmoothing(QStringLiteral("-1")).has_value());
    EXPECT_FALSE(ParseCustomSmoothing(QStringLiteral("2.5")).has_value());
    EXPECT_EQ(KeepSquare(QSize(300, 200)), QSize(200, 200));
}

// The box's text and caret position before the key arrives; the filter judges the key by where it
// would land.
struct KeyCase {
    const char* text;
    int caret;
    char key;
    bool accepted;
};
class RangeKeys : public ::testing::TestWithParam<KeyCase>
{
};
TEST_P(RangeKeys, Filter)
{
    EXPECT_EQ(AcceptRangeKey(QString::fromLatin1(GetParam().text), GetParam().caret, QChar(GetParam().key),
                             QLatin1Char('.')),
              GetParam().accepted);
}
// A minus is taken at caret 0 if the text has none yet, and a point if there is none yet.
// Backspace arrives as a character too and must pass, or the box could not be corrected.
INSTANTIATE_TEST_SUITE_P(Table, RangeKeys,
                         ::testing::Values(KeyCase{"12", 2, '3', true}, KeyCase{"12", 2, '-', false},
                                           KeyCase{"12", 0, '-', true}, KeyCase{"-12", 0, '-', false},
                                           KeyCase{"1.2", 3, '.', false}, KeyCase{"12", 2, '.', true},
                                           KeyCase{"12", 2, 'a', false}, KeyCase{"12", 2, '\b', true}));

TEST(CustomRange, ApplyChecksEachAxis)
{
    const TestSupport::DefaultLocale english(QLocale::c());
    // The texts are maximum X, minimum X, maximum Y, minimum Y. The flag says whether the X pair
    // is to be checked as well.
    const TRangeApply good = ApplyCustomRange({"10", "-10", "5.5", "0"}, true);
    ASSERT_TRUE(good.X && good.Y);
    EXPECT_EQ(good.X->Maximum, 10.0);
    EXPECT_EQ(good.Y->Minimum, 0.0);
    EXPECT_TRUE(good.MessageKeys.isEmpty());
    // With the flag off the blank X texts raise no message. Equal limits are refused because the
    // maximum must be strictly greater.
    const TRangeApply equal = ApplyCustomRange({"", "", "3", "3"}, false);
    EXPECT_FALSE(equal.Y.has_value());
    EXPECT_EQ(equal.MessageKeys, QStringList{QStringLiteral("IDS_MAXMINY")});
    // An unreadable number is reported by itself, without a further maximum/minimum message for
    // that axis, and X comes before Y.
    const TRangeApply bad = ApplyCustomRange({"x", "0", "1", "y"}, true);
    EXPECT_EQ(bad.MessageKeys,
              (QStringList{QStringLiteral("IDS_MAXX_INVALID"), QStringLiteral("IDS_MINY_INVALID")}));
    // The axes are judged separately: the reversed X pair is refused while Y, 0 to 1, is still
    // returned.
    const TRangeApply reversed = ApplyCustomRange({"1", "2", "1", "0"}, true);
    EXPECT_EQ(reversed.MessageKeys, QStringList{QStringLiteral("IDS_MAXMINX")});
    EXPECT_TRUE(reversed.Y.has_value());
}

} // namespace
