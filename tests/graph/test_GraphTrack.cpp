// The map's tracks and views.
#include "GraphTestSupport.h"

#include "graph/uGraphTrack.h"

#include <gtest/gtest.h>

namespace
{

// A zero latitude counts as missing. Sample 0 has no earlier position and falls on the origin,
// while sample 2 repeats sample 1.
TEST(GraphTrack, MissingPositionsAreDrawnAtThePreviousOneWithoutTouchingTheRun)
{
    GraphTest::Environment env;
    env.fillRun(1, 4, 10.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    // Gives 0, 3112.01, 0, 3112.01: one gap at the start and one between two good samples.
    env.setChannel(GraphChannel::Latitude, 1, 4,
                   [](int i) { return i == 0 ? 0.0 : 3112.01 * (i == 2 ? 0 : 1); });
    env.setChannel(GraphChannel::Longitude, 1, 4, [](int) { return 7.0; });
    const std::vector<QPointF> track = BuildTrack(env.globals, 1, 4, 0.0, 0.0);
    ASSERT_EQ(track.size(), 4u);
    EXPECT_EQ(track[0], QPointF(0, 0)); // at the origin
    // A latitude 0.01 above the origin comes out at 0.01 x 1853 = 18.53 metres.
    EXPECT_NEAR(track[1].y(), 0.01 * 1853, 1e-6);
    EXPECT_EQ(track[2], track[1]);
    // The gaps are filled in the track alone; the channel still holds its zeros.
    EXPECT_EQ(env.globals.ChannelById(GraphChannel::Latitude)->ValueAsDouble(1, 0), 0.0);
    EXPECT_EQ(env.globals.ChannelById(GraphChannel::Latitude)->ValueAsDouble(1, 2), 0.0);
}

TEST(GraphTrack, GlitchesAndOffsets)
{
    GraphTest::Environment env;
    env.fillRun(1, 3, 10.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    // The 9999 in the middle is out of range for a position and is handled like a missing one, so
    // sample 1 repeats sample 0.
    env.setChannel(GraphChannel::Latitude, 1, 3, [](int i) { return i == 1 ? 9999.0 : 3112.01; });
    env.setChannel(GraphChannel::Longitude, 1, 3, [](int) { return 7.0; });
    const std::vector<QPointF> track = BuildTrack(env.globals, 1, 3, 5.0, -2.0);
    EXPECT_EQ(track[1], track[0]);
    // The last offset is added after the conversion to metres: 18.53 - 2 = 16.53.
    EXPECT_NEAR(track[0].y(), 0.01 * 1853 - 2.0, 1e-6);
    EXPECT_TRUE(BuildTrack(env.globals, 1, 0, 0, 0).empty());
}

TEST(GraphTrack, SquareViewWidensTheShorterSpan)
{
    // The spans are 400 and 100. The shorter is widened about its middle, 50, by 200 to each side,
    // which gives -150 to 250.
    const TMapView v = SquareView({{0, 400}, {0, 100}});
    EXPECT_EQ(v.X, (TAxisRange{0, 400}));
    EXPECT_EQ(v.Y, (TAxisRange{-150, 250}));
    // With no track at all the view still needs a span above zero, as scaling to pixels divides by
    // it.
    const TMapView empty = FitTracks({});
    EXPECT_GT(empty.X.Span(), 0.0);
    EXPECT_DOUBLE_EQ(empty.X.Span(), empty.Y.Span());
}

TEST(GraphTrack, ZoomInIsCentredOnTheCursor)
{
    // The fine step takes the span from 100 to 98 and puts the cursor in the middle: 10 - 49 = -39
    // and 10 + 49 = 59.
    const TMapView v = ZoomMapIn({{0, 100}, {0, 100}}, QPointF(10, 20), false);
    EXPECT_EQ(v.X, (TAxisRange{-39, 59}));
    EXPECT_EQ(v.Y, (TAxisRange{-29, 69}));
    // The coarse step leaves 90, so the cursor has 45 on each side: 10 - 45 = -35 and 10 + 45 =
    // 55.
    const TMapView coarse = ZoomMapIn({{0, 100}, {0, 100}}, QPointF(10, 20), true);
    EXPECT_EQ(coarse.X, (TAxisRange{-35, 55}));
    EXPECT_EQ(coarse.Y, (TAxisRange{-25, 65}));
}

} // namespace

namespace
{

// Positions with gaps, zeros, a glitch and a short longitude array, in metres and in feet.
void awkwardPositions(GraphTest::Environment& env, int count)
{
    env.fillRun(1, count, 10.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    env.globals.SplitInfo.LongitudeScale = 0.86;
    // The tests run from left to right: sample 0 is zero, samples 5, 102, 199 and so on are not a
    // number, sample 40 is a glitch, and the rest swing gently around the origin.
    env.setChannel(GraphChannel::Latitude, 1, count, [](int i) {
        return i == 0 ? 0.0 : i % 97 == 5 ? GraphTest::NaN : i == 40 ? 9999.0 : 3112.0 + 0.001 * std::sin(i / 9.0);
    });
    // Seven samples fewer than the latitude, so the end of the run has no longitude. Zeros fall on
    // samples 3, 64, 125 and on.
    env.setChannel(GraphChannel::Longitude, 1, count - 7, [](int i) { return i % 61 == 3 ? 0.0 : 7.0 + i * 1e-5; });
}

TEST(GraphTrack, PositionsWorkedOutOnRequestAreTheBuiltTrackExactly)
{
    for (const auto unit : {TUnitsOfMeasurement::Metres, TUnitsOfMeasurement::Feet}) {
        GraphTest::Environment env;
        env.globals.UnitsOfMeasurement.DistanceUnit = unit;
        awkwardPositions(env, 1000);
        const std::vector<QPointF> built = BuildTrack(env.globals, 1, 1000, 3.5, -1.25);
        TTrackPositions positions(env.globals, 1, 1000, 3.5, -1.25);
        ASSERT_EQ(positions.size(), built.size());
        for (size_t i = 0; i < built.size(); ++i) {
            // Compared without a tolerance: a position worked out on request has to equal the
            // built one to the last bit.
            ASSERT_EQ(positions[i].x(), built[i].x()) << i;
            ASSERT_EQ(positions[i].y(), built[i].y()) << i;
        }
        // A write to the run slot afterwards leaves the track as it was drawn.
        env.globals.ChannelById(GraphChannel::Latitude)->SetValueFromDouble(1, 500, 3113.0);
        // Sample 500 is a good one in both channels, so the built point is its true position from
        // before the write.
        EXPECT_EQ(positions[500], built[500]);
        // The shift comes on top of the offsets given at construction, and applies to positions
        // asked for afterwards.
        positions.Shift(QPointF(2.0, -3.0));
        EXPECT_EQ(positions[700], built[700] + QPointF(2.0, -3.0));
        // The shift moves the view but cannot change its width, so the spans are compared and not
        // the ends.
        EXPECT_EQ(FitTrackPositions({&positions}).X.Span(), FitTracks({&built}).X.Span());
    }
}

TEST(GraphTrack, ARunWithoutPositionsHoldsItsPointsAndStillMatches)
{
    GraphTest::Environment env;
    awkwardPositions(env, 200);
    // Only the latitude is replaced: two of every three samples are now zero and repeat the last
    // good point. The longitude keeps its gaps and its early end.
    env.setChannel(GraphChannel::Latitude, 1, 200, [](int i) { return i % 3 == 0 ? 3112.0005 : 0.0; });
    const std::vector<QPointF> built = BuildTrack(env.globals, 1, 200, 0.0, 0.0);
    const TTrackPositions positions(env.globals, 1, 200, 0.0, 0.0);
    for (size_t i = 0; i < built.size(); ++i)
        ASSERT_EQ(positions[i], built[i]) << i;
    EXPECT_TRUE(TTrackPositions(env.globals, 1, 0, 0.0, 0.0).empty());
}

TEST(GraphTrack, BoundsFromTheShownPositionsScanAreThoseOfThePass)
{
    const auto latitude = [](int i) { return 3112.0 + 0.001 * std::sin(i / 9.0); };
    const auto longitude = [](int i) { return 7.0 + i * 1e-5; };
    // One clean latitude, then a missing first sample, one that is not a number, a glitch, values
    // of the opposite sign, and one that only steps between two values.
    const std::vector<std::function<double(int)>> latitudes = {
        latitude,
        [&](int i) { return i == 0 ? 0.0 : latitude(i); },
        [&](int i) { return i == 33 ? GraphTest::NaN : latitude(i); },
        [&](int i) { return i == 40 ? 9999.0 : latitude(i); },
        [&](int i) { return i == 40 ? -3112.0 : -latitude(i); },
        [](int i) { return 3112.0 - (i % 2) * 0.001; },
    };
    // Two units, three scales and six latitudes make 36 combinations. A negative scale mirrors the
    // longitude, and zero flattens it to a single value.
    for (const auto unit : {TUnitsOfMeasurement::Metres, TUnitsOfMeasurement::Feet})
        for (const double scale : {0.86, -0.5, 0.0})
            for (const auto& lat : latitudes) {
                GraphTest::Environment env;
                env.globals.UnitsOfMeasurement.DistanceUnit = unit;
                env.fillRun(1, 300, 10.0, [](int) { return 30.0; });
                env.globals.SplitInfo.OriginLatitude = 3112.0;
                env.globals.SplitInfo.OriginLongitude = 7.0;
                env.globals.SplitInfo.LongitudeScale = scale;
                env.setChannel(GraphChannel::Latitude, 1, 300, lat);
                env.setChannel(GraphChannel::Longitude, 1, 300, longitude);
                // Holds the same samples a second time as sample arrays, the latitude in channel 0
                // and the longitude in channel 1.
                TRunData shown;
                for (const auto& [n, id] :
                     {std::pair{0, GraphChannel::Latitude}, {1, GraphChannel::Longitude}})
                    shown.Channels[size_t(n)].Values = TSampleArray(
                        dynamic_cast<const TChannelData<double>*>(env.globals.ChannelById(id))->Data, 1, 300);
                const TTrackPositions read(env.globals, 1, 300, 3.5, -1.25);
                // The same track with the prepared arrays handed in; bounds and positions must
                // equal those found without them.
                const TTrackPositions scanned(env.globals, 1, 300, 3.5, -1.25, &shown);
                ASSERT_TRUE(read.Bounds());
                ASSERT_TRUE(scanned.Bounds());
                EXPECT_EQ(scanned.Bounds()->X, read.Bounds()->X);
                EXPECT_EQ(scanned.Bounds()->Y, read.Bounds()->Y);
                ASSERT_EQ(scanned.size(), read.size());
                for (size_t i = 0; i < read.size(); ++i)
                    ASSERT_EQ(scanned[i], read[i]) << i;
            }
}

TEST(GraphTrack, ALongTrackIsDrawnByTheEndsOfEachStretchInOnePixel)
{
    // Fifty laps of 2000 samples on a map of 100 x 100 pixels.
    GraphTest::Environment env;
    const int count = 100000;
    env.fillRun(1, count, 100.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    // 6.2832 / 2000 makes one full turn every 2000 samples, so the 100000 samples go round the
    // same circle fifty times.
    env.setChannel(GraphChannel::Latitude, 1, count, [](int i) { return 3112.0 + 0.01 * std::sin(i * 6.2832 / 2000); });
    env.setChannel(GraphChannel::Longitude, 1, count, [](int i) { return 7.0 + 0.01 * std::cos(i * 6.2832 / 2000); });
    const TTrackPositions track(env.globals, 1, count, 0.0, 0.0);
    // Half the track's width: the rest of it lies outside the view.
    const TMapView full = FitTrackPositions({&track});
    const TMapView view{{full.X.Lower, full.X.Lower + full.X.Span() / 2}, full.Y};
    const std::vector<size_t> drawn = TrackSamplesToDraw(track, view, 100, 100);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_LT(drawn.size(), size_t(count) / 2);
    EXPECT_EQ(drawn.front(), 0u);
    EXPECT_EQ(drawn.back(), size_t(count - 1));
    // Gives the pixel column and row of a sample, 0 to 99 inside the view. Anything before it
    // becomes -1 and anything past it 100, so a stretch outside counts as one cell however far
    // away it runs.
    const auto cell = [&](size_t i) {
        const auto at = [](double v, double lower, double span) {
            return std::clamp(std::floor((v - lower) * (100 / span)), -1.0, 100.0);
        };
        return std::pair{at(track[i].x(), view.X.Lower, view.X.Span()), at(track[i].y(), view.Y.Lower, view.Y.Span())};
    };
    // Every sample left out lies in the pixel (or the band beside the view) of the drawn samples around it,
    // and a stretch never ends without its last sample drawn.
    for (size_t k = 0; k + 1 < drawn.size(); ++k) {
        ASSERT_LT(drawn[k], drawn[k + 1]);
        for (size_t i = drawn[k] + 1; i < drawn[k + 1]; ++i) {
            ASSERT_EQ(cell(i), cell(drawn[k])) << i;
            ASSERT_EQ(cell(i), cell(drawn[k + 1])) << i;
        }
    }
    // A track with no more samples than pixels is drawn whole.
    EXPECT_EQ(TrackSamplesToDraw(track, view, 400, 300).size(), size_t(count));
}

TEST(GraphTrack, ADayLongTrackIsChosenOnThreadsAsOneWalkChoosesIt)
{
    // Over a million samples wandering across the pixels of a small map whose view holds half the track.
    // Around every quarter and half of the run the track jumps a few pixels every other sample, so that the
    // samples where the threads' pieces meet are drawn.
    GraphTest::Environment env;
    const int count = 1200000;
    // Below this count the test would not reach the case it is meant for, so it stops if the limit
    // is ever raised past it.
    ASSERT_GE(size_t(count), SamplesOnThreadsFrom);
    env.fillRun(1, count, 100.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    env.setChannel(GraphChannel::Latitude, 1, count, [](int i) {
        // True for 10000 samples on either side of each multiple of 300000, for example from
        // 290000 to 309999. That is 80000 samples in all.
        const bool jumping = i % 300000 >= 290000 || i % 300000 < 10000;
        // (i / 2) % 2 runs 0, 0, 1, 1, so each jumping sample has one neighbour on the other
        // level. Inside the view it thus differs from a neighbour's cell and has to be drawn.
        return 3112.0 + 0.01 * std::sin(i * 6.2832 / 20000) + (jumping ? 0.0006 * ((i / 2) % 2) : 0.0);
    });
    env.setChannel(GraphChannel::Longitude, 1, count, [](int i) { return 7.0 + 0.01 * std::cos(i * 6.2832 / 30000); });
    const TTrackPositions track(env.globals, 1, count, 0.0, 0.0);
    const TMapView full = FitTrackPositions({&track});
    const TMapView view{{full.X.Lower, full.X.Lower + full.X.Span() / 2}, full.Y};
    // The one walk's rule: the first and last samples, and every sample whose cell differs from either
    // neighbour's.
    const TDrawCells cell(view, 200, 150);
    // The first and last samples are added outside the loop, which also keeps it from reading a
    // neighbour that does not exist.
    std::vector<size_t> expected{0};
    for (size_t i = 1; i + 1 < size_t(count); ++i)
        if (cell(track[i]) != cell(track[i - 1]) || cell(track[i]) != cell(track[i + 1]))
            expected.push_back(i);
    expected.push_back(size_t(count) - 1);
    // Without this the comparison would say little: a track drawn almost whole could match by
    // leaving nothing out.
    ASSERT_LT(expected.size(), size_t(count) / 4);
    std::vector<size_t> drawn;
    bool samePoints = true;
    // The callback appends without a lock, so it relies on being called by one thread at a time
    // and in rising order, even though the choosing is shared out. The points are gathered into
    // one flag to avoid a check for every sample.
    ForEachSampleToDraw(track, view, 200, 150, [&](size_t i, const QPointF& p) {
        drawn.push_back(i);
        samePoints = samePoints && p == track[i];
    });
    EXPECT_TRUE(samePoints);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t k = 0; k < drawn.size(); ++k)
        ASSERT_EQ(drawn[k], expected[k]) << k;
}

} // namespace
