// The map's tracks and views.
#include "GraphTestSupport.h"

#include "graph/uGraphTrack.h"

#include <gtest/gtest.h>

namespace
{

TEST(GraphTrack, MissingPositionsAreDrawnAtThePreviousOneWithoutTouchingTheRun)
{
    GraphTest::Environment env;
    env.fillRun(1, 4, 10.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    env.setChannel(GraphChannel::Latitude, 1, 4,
                   [](int i) { return i == 0 ? 0.0 : 3112.01 * (i == 2 ? 0 : 1); });
    env.setChannel(GraphChannel::Longitude, 1, 4, [](int) { return 7.0; });
    const std::vector<QPointF> track = BuildTrack(env.globals, 1, 4, 0.0, 0.0);
    ASSERT_EQ(track.size(), 4u);
    EXPECT_EQ(track[0], QPointF(0, 0)); // at the origin
    EXPECT_NEAR(track[1].y(), 0.01 * 1853, 1e-6);
    EXPECT_EQ(track[2], track[1]);
    EXPECT_EQ(env.globals.ChannelById(GraphChannel::Latitude)->ValueAsDouble(1, 0), 0.0);
    EXPECT_EQ(env.globals.ChannelById(GraphChannel::Latitude)->ValueAsDouble(1, 2), 0.0);
}

TEST(GraphTrack, GlitchesAndOffsets)
{
    GraphTest::Environment env;
    env.fillRun(1, 3, 10.0, [](int) { return 30.0; });
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    env.setChannel(GraphChannel::Latitude, 1, 3, [](int i) { return i == 1 ? 9999.0 : 3112.01; });
    env.setChannel(GraphChannel::Longitude, 1, 3, [](int) { return 7.0; });
    const std::vector<QPointF> track = BuildTrack(env.globals, 1, 3, 5.0, -2.0);
    EXPECT_EQ(track[1], track[0]);
    EXPECT_NEAR(track[0].y(), 0.01 * 1853 - 2.0, 1e-6);
    EXPECT_TRUE(BuildTrack(env.globals, 1, 0, 0, 0).empty());
}

TEST(GraphTrack, SquareViewWidensTheShorterSpan)
{
    const TMapView v = SquareView({{0, 400}, {0, 100}});
    EXPECT_EQ(v.X, (TAxisRange{0, 400}));
    EXPECT_EQ(v.Y, (TAxisRange{-150, 250}));
    const TMapView empty = FitTracks({});
    EXPECT_GT(empty.X.Span(), 0.0);
    EXPECT_DOUBLE_EQ(empty.X.Span(), empty.Y.Span());
}

TEST(GraphTrack, ZoomInIsCentredOnTheCursor)
{
    const TMapView v = ZoomMapIn({{0, 100}, {0, 100}}, QPointF(10, 20), false);
    EXPECT_EQ(v.X, (TAxisRange{-39, 59}));
    EXPECT_EQ(v.Y, (TAxisRange{-29, 69}));
    const TMapView coarse = ZoomMapIn({{0, 100}, {0, 100}}, QPointF(10, 20), true);
    EXPECT_EQ(coarse.X, (TAxisRange{-35, 55}));
    EXPECT_EQ(coarse.Y, (TAxisRange{-25, 65}));
}

} // namespace
