// Axis arithmetic of the chart: padding, scroll and zoom steps, reset ranges and series reduction.
#include "GraphTestSupport.h"

#include "graph/uGraphView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{

struct PadCase {
    TAxisRange in;
    TAxisRange out;
};

TEST(GraphView, DegenerateRangesArePadded)
{
    const PadCase cases[] = {{{0, 0}, {0, 1}}, {{5, 5}, {4.75, 5.25}},        {{-2, -2}, {-2.1, -1.9}},
                             {{3, 1}, {1, 3}}, {{GraphTest::NaN, 1}, {0, 1}}, {{0, 30}, {0, 30}}};
    for (const PadCase& c : cases) {
        const TAxisRange r = PaddedRange(c.in);
        EXPECT_DOUBLE_EQ(r.Lower, c.out.Lower) << c.in.Lower << ' ' << c.in.Upper;
        EXPECT_DOUBLE_EQ(r.Upper, c.out.Upper) << c.in.Lower << ' ' << c.in.Upper;
        EXPECT_GT(r.Span(), 0.0);
    }
}

TEST(GraphView, ScrollStepsAndStopsAtZero)
{
    EXPECT_EQ(ScrollRange({5, 105}, true, false), (TAxisRange{4, 104}));
    EXPECT_EQ(ScrollRange({5, 105}, true, true), (TAxisRange{0, 100}));
    EXPECT_EQ(ScrollRange({0, 100}, true, false), (TAxisRange{0, 100}));
    EXPECT_EQ(ScrollRange({0, 100}, false, false), (TAxisRange{1, 101}));
}

TEST(GraphView, ZoomSteps)
{
    EXPECT_EQ(*ZoomInRange({0, 100}, false), (TAxisRange{1, 99}));
    EXPECT_EQ(*ZoomInRange({0, 100}, true), (TAxisRange{5, 95}));
    EXPECT_EQ(*ZoomOutRange({1, 101}, false), (TAxisRange{0, 102}));
    EXPECT_FALSE(ZoomOutRange({0.5, 100.5}, false).has_value()); // full view instead
}

TEST(GraphView, ZoomInStopsBeforeTheRangeCollapses)
{
    TAxisRange r{0, 1};
    int steps = 0;
    while (const auto next = ZoomInRange(r, true)) {
        r = *next;
        ASSERT_LT(++steps, 10000);
    }
    EXPECT_GE(r.Span(), MinimumZoomSpan);
}

TEST(GraphView, ResetWithoutRunsShowsThirtyAndAPaddedBottom)
{
    GraphTest::Environment env;
    TGraphModel model(env.globals);
    const TResetRanges r = ResetAxisRanges(model, 0.0);
    ASSERT_TRUE(r.Left.has_value());
    EXPECT_EQ(*r.Left, (TAxisRange{0, 30}));
    EXPECT_GT(r.Bottom.Span(), 0.0);
}

TEST(GraphView, ResetLeftAxisIsAtLeastThirty)
{
    GraphTest::Environment env;
    env.fillRun(1, 11, 10.0, [](int) { return 12.0; });
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    model.BuildRun(1);
    model.LeftAxisRange.Automatic = true;
    const TResetRanges r = ResetAxisRanges(model, 0.0);
    ASSERT_TRUE(r.Left.has_value());
    EXPECT_EQ(*r.Left, (TAxisRange{0, 30}));
    EXPECT_DOUBLE_EQ(r.Bottom.Upper, 1.0);
    model.LeftAxisRange.Automatic = false;
    EXPECT_FALSE(ResetAxisRanges(model, 0.0).Left.has_value());
}

// The automatic left axis starts at 0 unless a value lies below it, and leaves room beyond each end a value
// reaches, so that no trace is drawn on the frame; its top is at least the least asked for.
TEST(GraphView, AutomaticLeftAxisLeavesRoomBeyondTheDrawnValues)
{
    const struct {
        std::optional<TAxisRange> drawn;
        double least;
        TAxisRange out;
    } cases[] = {
        {std::nullopt, 30.0, {0, 30}},
        {TAxisRange{0, 60}, 30.0, {0, 63}},
        {TAxisRange{0, 12}, 30.0, {0, 30}},
        {TAxisRange{5, 25}, 0.0, {0, 26.25}},
        {TAxisRange{-100, 100}, 0.0, {-110, 110}},
        {TAxisRange{-5, -1}, 0.0, {-5.25, 0}},
        {TAxisRange{0, 0}, 0.0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const TAxisRange out = AutoLeftRange(c.drawn, c.least);
        EXPECT_DOUBLE_EQ(out.Lower, c.out.Lower);
        EXPECT_DOUBLE_EQ(out.Upper, c.out.Upper);
    }
}

TEST(GraphView, AutoAxisRangeSymmetricAndConstant)
{
    EXPECT_EQ(AutoAxisRange({-1, 3}, true), (TAxisRange{-3, 3}));
    EXPECT_EQ(AutoAxisRange({0, 0}, true), (TAxisRange{0, 1}));
    EXPECT_GT(AutoAxisRange({9, 9}, false).Span(), 0.0);
    EXPECT_FALSE(ValueRange(std::vector<double>{GraphTest::NaN}).has_value());
}

TEST(GraphView, DecimationKeepsPeaksAndDrawsNoMorePointsThanPixels)
{
    const int n = 360000;
    std::vector<double> xs(n), ys(n, 1.0);
    std::iota(xs.begin(), xs.end(), 0.0);
    ys[123457] = 99.0; // one spike
    ys[200000] = -5.0;
    const TDecimated d = DecimateSeries(xs, ys, {0, double(n - 1)}, 1000);
    EXPECT_LE(d.X.size(), 1002u);
    EXPECT_NE(std::find(d.Y.begin(), d.Y.end(), 99.0), d.Y.end());
    EXPECT_NE(std::find(d.Y.begin(), d.Y.end(), -5.0), d.Y.end());
    EXPECT_TRUE(std::is_sorted(d.X.begin(), d.X.end()));
    EXPECT_EQ(d.X.front(), 0.0);
    EXPECT_EQ(d.X.back(), double(n - 1));
}

// Within a bucket the first sample holding the lowest and the first holding the highest value are kept, in
// sample order; a missing value counts as 0.
TEST(GraphView, DecimationKeepsTheFirstSampleOfEachExtreme)
{
    const int n = 1000;
    std::vector<double> xs(n), ys(n, 1.0);
    std::iota(xs.begin(), xs.end(), 0.0);
    // One bucket of 100 samples per two pixels: samples 100..199 form the second bucket.
    ys[130] = 7.0;
    ys[150] = 7.0;
    ys[120] = GraphTest::NaN; // drawn as 0, the lowest
    ys[160] = 0.0;
    ys[110] = -0.0;           // equal to 0: the first of the three
    const TDecimated d = DecimateSeries(xs, ys, {0, double(n - 1)}, 20);
    EXPECT_NE(std::find(d.X.begin(), d.X.end(), 110.0), d.X.end());
    EXPECT_NE(std::find(d.X.begin(), d.X.end(), 130.0), d.X.end());
    for (const double later : {120.0, 150.0, 160.0})
        EXPECT_EQ(std::find(d.X.begin(), d.X.end(), later), d.X.end()) << later;
}

// The blocks' extremes only spare reading: the same samples are kept, ties between 0 and -0, gaps drawn as 0
// and extremes repeated in later blocks included.
TEST(GraphView, DecimationWithBlockExtremesKeepsTheSamePoints)
{
    const int n = 100003;
    std::vector<double> xs(n), ys(n);
    std::iota(xs.begin(), xs.end(), 0.0);
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (double& y : ys) {
        const unsigned r = next() % 100;
        y = r < 3 ? GraphTest::NaN : r < 6 ? -0.0 : r < 9 ? 0.0 : double(int(next() % 41) - 20);
    }
    for (int i = 40000; i < 40200; ++i)
        ys[size_t(i)] = GraphTest::NaN; // a gap longer than a block
    const TBlockScan scan = ScanValueBlocks(ys);
    const TValueScan whole = ScanValues(ys);
    EXPECT_EQ(std::signbit(scan.Whole.Low), std::signbit(whole.Low));
    EXPECT_EQ(scan.Whole.Low, whole.Low);
    EXPECT_EQ(scan.Whole.High, whole.High);
    EXPECT_EQ(scan.Whole.Gap, whole.Gap);
    ASSERT_EQ(scan.Blocks.Low.size(), size_t(n) / TBlockExtremes::BlockSize);
    const TAxisRange ranges[] = {{0, double(n - 1)}, {123.4, 98765.4}, {39990, 40300}, {-50, 70000.5}};
    for (const TAxisRange range : ranges) {
        for (const int pixels : {20, 333, 1000, 1547, 40000}) {
            const TDecimated plain = DecimateSeries(xs, ys, range, pixels);
            const TDecimated blocked = DecimateSeries(xs, ys, range, pixels, &scan.Blocks);
            EXPECT_EQ(plain.X, blocked.X) << range.Lower << " " << pixels;
            ASSERT_EQ(plain.Y.size(), blocked.Y.size());
            for (size_t i = 0; i < plain.Y.size(); ++i)
                EXPECT_EQ(std::signbit(plain.Y[i]), std::signbit(blocked.Y[i])) << i;
        }
    }
}

// The order the load asks for comes from the same pass as the extremes and says what std::is_sorted says,
// whether the step back lies inside a block, between two blocks or in the tail, and with gaps.
TEST(GraphView, BlockScanTellsWhetherTheValuesNeverDecrease)
{
    std::vector<double> xs(1000);
    std::iota(xs.begin(), xs.end(), 0.0);
    EXPECT_TRUE(ScanValueBlocks(xs).Ordered);
    EXPECT_TRUE(ScanValueBlocks(std::vector<double>{}).Ordered);
    EXPECT_TRUE(ScanValueBlocks(std::vector<double>{5.0}).Ordered);
    for (const size_t at : {size_t(1), size_t(2), size_t(63), size_t(64), size_t(65), size_t(500), size_t(960),
                            size_t(998), size_t(999)}) {
        std::vector<double> ys = xs;
        ys[at] = ys[at - 1] - 0.5;
        EXPECT_EQ(ScanValueBlocks(ys).Ordered, std::is_sorted(ys.begin(), ys.end())) << at;
        ys[at] = GraphTest::NaN;
        EXPECT_EQ(ScanValueBlocks(ys).Ordered, std::is_sorted(ys.begin(), ys.end())) << at;
    }
}

TEST(GraphView, DecimationOfAZoomedRangeReachesBothEdges)
{
    std::vector<double> xs{0, 1, 2, 3, 4, 5}, ys{0, 1, GraphTest::NaN, 3, 4, 5};
    const TDecimated d = DecimateSeries(xs, ys, {1.5, 3.5}, 1000);
    EXPECT_EQ(d.X, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(d.Y, (std::vector<double>{1, 0, 3, 4})); // NaN drawn as 0
    EXPECT_TRUE(DecimateSeries({}, {}, {0, 1}, 100).X.empty());
}

} // namespace
