// The circuit track's arithmetic: map points, the rolling point limit, the square fit and zoom, the track
// ring, gates set from the position history and the circuit overlay of a run slot.
#include "live/uCircuitTrackLogic.h"

#include "core/uGateCrossing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Checks the calculations behind the track window without creating one. Positions in minutes of
// arc become map points in metres or feet, points collect in a trimmed store, and axes are fitted
// or zoomed around them. Gates are written to a TSplitInfo from a position history, and a failed
// attempt reports its reason and leaves the gates as they were. The helpers below supply an origin
// and a straight northward drive, so expected values can be worked out by hand.
constexpr double CircuitTrackLogicLatitude0 = 3120.0, CircuitTrackLogicLongitude0 = 61.0;

// Splits count from 1, so the vector gets one record more than asked for: 3 splits make 4 records.
TSplitInfo splitInfoAtOrigin(int splits = 3)
{
    TSplitInfo info;
    static_cast<TTrackOrigin&>(info) = trackOriginAt(CircuitTrackLogicLatitude0, CircuitTrackLogicLongitude0);
    info.Splits.resize(std::size_t(splits) + 1);
    return info;
}

// Eleven positions driving north, \a step minutes apart, the newest at index 0.
TPositionHistory drivingNorth(double step = 0.001, int count = TPositionHistory::Size)
{
    // Later positions lie further north. With the default step the newest is 10 * 0.001 = 0.01
    // minutes, about 18.5 m, ahead of the oldest. A count below the history's size leaves it
    // partly filled.
    TPositionHistory history;
    for (int i = 0; i < count; ++i)
        history.Push(CircuitTrackLogicLatitude0 + i * step, CircuitTrackLogicLongitude0);
    return history;
}
} // namespace

TEST(CircuitTrackMap, PositionsBecomeMetresOrFeetEastAndNorthOfTheOrigin)
{
    // The longitude scale of 0.5 is set by hand to keep the sums simple: 0.02 minutes east give
    // 0.02 * 0.5 * 1853 = 18.53 m.
    TTrackOrigin origin{CircuitTrackLogicLatitude0, CircuitTrackLogicLongitude0, 0.5, true};
    // Longitude grows westwards: a smaller longitude lies east of the origin.
    const QPointF metres = TrackMapPoint(origin, CircuitTrackLogicLatitude0 + 0.01, CircuitTrackLogicLongitude0 - 0.02, TUnitsOfMeasurement::Metres);
    EXPECT_NEAR(metres.x(), 0.02 * 0.5 * 1853, 1e-9);
    EXPECT_NEAR(metres.y(), 0.01 * 1853, 1e-9);
    // Both signs are reversed here to cover south and west: -0.02 * 0.5 * 6079 = -60.79 feet.
    const QPointF feet = TrackMapPoint(origin, CircuitTrackLogicLatitude0 - 0.01, CircuitTrackLogicLongitude0 + 0.02, TUnitsOfMeasurement::Feet);
    EXPECT_NEAR(feet.x(), -0.02 * 0.5 * 6079, 1e-6);
    EXPECT_NEAR(feet.y(), -0.01 * 6079, 1e-6);
}

TEST(CircuitTrackPointLimit, FallsWithTheSerialBacklogAndGrowsBackByOne)
{
    // 25 bytes per sample: 11 bytes of packets and 14 of framing.
    const struct {
        int limit, bound;
        qint64 waiting;
        int expected;
    } cases[] = {
        {100, 12000, 80, 70}, // 30 bytes beyond two samples
        {35, 12000, 80, 10},  // 35 - 30 = 5, raised to the floor
        {30, 12000, 80, 30},  // the excess is not smaller than the limit: kept
        {5, 12000, 80, 10},   // below the floor: raised
        {100, 12000, 20, 101},
        {100, 100, 20, 100}, // at the upper bound: no growth
        {100, 12000, 40, 100},
    };
    for (const auto& c : cases) {
        // A fresh limit for each row, so that no case starts from the result of the one before.
        TTrackPointLimit limit;
        limit.SetLimit(c.limit);
        limit.SetUpperBound(c.bound);
        limit.Backlog(c.waiting, 11);
        EXPECT_EQ(limit.Limit(), c.expected) << c.limit << " " << c.waiting;
    }
}

TEST(CircuitTrackPointLimit, UpperBoundFollowsTheLoggerRateOrTheReplayPace)
{
    TTrackPointLimit limit;
    double previous = 0;
    // The bound has a ceiling: 100 Hz gives 15000, not five times the 12000 of 20 Hz.
    limit.Bound({false, 100, 0, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 15000);
    limit.Bound({false, 20, 0, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 12000);

    // A replay at 5 Hz screen updates and 5x keeps up while samples come at most 120 ms apart.
    limit.Bound({true, 20, 1000, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 12000);
    EXPECT_EQ(previous, 1000);
    // 120 ms after the last sample still counts as keeping up and adds 10.
    limit.Bound({true, 20, 1120, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 12010);
    // 200 ms is too slow and takes off 100: 12010 becomes 11910.
    limit.Bound({true, 20, 1320, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 11910);
    EXPECT_EQ(previous, 1320);

    // Only 10 ms have passed, so 10 would be added, but 15005 is held at the ceiling of 15000.
    limit.SetUpperBound(14995);
    limit.Bound({true, 20, 1330, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 15000);
    // The gap of 3670 ms is far too long, yet the bound stays at 100 instead of falling to 0.
    limit.SetUpperBound(100);
    limit.Bound({true, 20, 5000, 5, 5}, previous);
    EXPECT_EQ(limit.UpperBound(), 100);
    // A quick-scan speed of 0 has no pace to keep: the bound stays, nothing is divided by 0.
    limit.Bound({true, 20, 9000, 5, 0}, previous);
    EXPECT_EQ(limit.UpperBound(), 100);
    // The time is remembered even when the bound is not judged, so the next gap is measured from
    // here.
    EXPECT_EQ(previous, 9000);
}

TEST(CircuitTrackAxes, TheSmallerRangeIsWidenedToTheLargerOnBothSides)
{
    // North is 300 short of the 400 east and gets 150 on either side: 0 - 150 and 100 + 150.
    const TMapAxes wide = FitSquare(0, 400, 0, 100);
    EXPECT_EQ(wide.East, (TAxisSpan{0, 400}));
    EXPECT_EQ(wide.North, (TAxisSpan{-150, 250}));
    // The other way round, east is 90 short of 100 and gets 45 on either side, which gives -35 to
    // 65.
    const TMapAxes tall = FitSquare(10, 20, -50, 50);
    EXPECT_EQ(tall.East, (TAxisSpan{-35, 65}));
    // A single point has no extent in either direction. It gets 1 on each side, because an axis of
    // zero width could not be drawn.
    const TMapAxes single = FitSquare(5, 5, 7, 7);
    EXPECT_EQ(single.East, (TAxisSpan{4, 6}));
    EXPECT_EQ(single.North, (TAxisSpan{6, 8}));
}

TEST(CircuitTrackAxes, ZoomCentresOnThePositionOrKeepsTheCentre)
{
    ASSERT_EQ(ZoomHalfRange(9), 100);
    EXPECT_EQ(ZoomHalfRange(0), 0.1);
    EXPECT_EQ(ZoomHalfRange(21), 5000);
    // Positions beyond the end of the bar are held at its largest range.
    EXPECT_EQ(ZoomHalfRange(40), 5000);

    const TMapAxes current{{0, 40}, {100, 200}};
    const TMapAxes centred = ZoomAxes(current, QPointF(120, -40), 100, true, false);
    EXPECT_EQ(centred.East, (TAxisSpan{20, 220}));
    EXPECT_EQ(centred.North, (TAxisSpan{-140, 60}));
    // Centring without a known position falls back to the origin.
    EXPECT_EQ(ZoomAxes(current, std::nullopt, 5, true, false), (TMapAxes{{-5, 5}, {-5, 5}}));
    // Keeps the middle of the current axes, (20, 150), and ignores the position: 5 to either side
    // gives 15 to 25 and 145 to 155.
    EXPECT_EQ(ZoomAxes(current, QPointF(120, -40), 5, false, true), (TMapAxes{{15, 25}, {145, 155}}));
    // With neither centring nor keeping the centre asked for, the axes come back unchanged.
    EXPECT_EQ(ZoomAxes(current, QPointF(120, -40), 5, false, false), current);
}

TEST(CircuitTrackPoints, BreaksStartNewPiecesAndTheOldestGoFirst)
{
    TTrackPoints points;
    points.Add({1, 1}, false);
    // The flag asks for a break before this point, so a single call adds two entries, the NaN and
    // the point.
    points.Add({2, 2}, true);
    ASSERT_EQ(points.Size(), 3u);
    EXPECT_TRUE(std::isnan(points.At(1).x()));
    EXPECT_EQ(points.At(2), QPointF(2, 2));

    // Many points in, the oldest trimmed ten at a time: what stays is the newest, in order.
    points.Clear();
    for (int i = 0; i < 5000; ++i) {
        points.Add({double(i), double(-i)}, false);
        // Size reaches 301 and drops to 291 every ten points. After 5000 points it stands at 300,
        // so the oldest one left is 4700.
        if (points.Size() > 300)
            points.DropOldest(10);
    }
    ASSERT_EQ(points.Size(), 300u);
    for (std::size_t i = 0; i < points.Size(); ++i)
        ASSERT_EQ(points.At(i).x(), 4700 + double(i));
    const std::optional<TMapAxes> fit = points.Fit();
    ASSERT_TRUE(fit);
    // Both directions span 299, so the square fit widens neither and the true limits can be
    // compared.
    EXPECT_EQ(fit->East, (TAxisSpan{4700, 4999}));

    points.Clear();
    EXPECT_FALSE(points.Fit());
    points.Add({3, 4}, true);
    // A break asked for on the very first point must not disturb the fit, which is that of a
    // single point: 3 - 1 to 3 + 1.
    EXPECT_EQ(points.Fit()->East, (TAxisSpan{2, 4}));
}

TEST(CircuitTrackGates, AGateRunsFromTheNewestPositionBackTenSamples)
{
    TSplitInfo info = splitInfoAtOrigin();
    const TPositionHistory history = drivingNorth();
    ASSERT_EQ(SetStartFinishGate(info, history, false), TGateResult::Set);
    // Point 1 comes from the newest of the eleven positions, ten steps on, and point 2 from the
    // oldest.
    EXPECT_EQ(info.StartFinish.Latitude1, CircuitTrackLogicLatitude0 + 10 * 0.001);
    EXPECT_EQ(info.StartFinish.Latitude2, CircuitTrackLogicLatitude0);
    EXPECT_EQ(info.StartFinish.Longitude1, CircuitTrackLogicLongitude0);
    // The last argument chooses the gate: false sets start/finish and must leave the separate
    // finish gate empty.
    EXPECT_FALSE(info.Finish.IsSet());
    ASSERT_EQ(SetStartFinishGate(info, history, true), TGateResult::Set);
    EXPECT_EQ(info.Finish.Latitude1, CircuitTrackLogicLatitude0 + 10 * 0.001);
}

TEST(CircuitTrackGates, RefusedWithoutOriginFewPositionsOrStandingStill)
{
    TSplitInfo info = splitInfoAtOrigin();
    // Ten positions are one short of the eleven needed to look ten samples back.
    EXPECT_EQ(SetStartFinishGate(info, drivingNorth(0.001, 10), false), TGateResult::TooFewPoints);
    // Ten steps of 0.0000001 minutes are about 2 mm in all, so a tiny difference counts as
    // standing still as well.
    EXPECT_EQ(SetStartFinishGate(info, drivingNorth(0.0000001), false), TGateResult::NotMoving);
    EXPECT_EQ(SetSplitGate(info, drivingNorth(0.0), 3), TGateResult::NotMoving);
    EXPECT_FALSE(info.StartFinish.IsSet());
    EXPECT_FALSE(info.Splits[1].IsSet());
    info.OriginSet = false;
    EXPECT_EQ(SetStartFinishGate(info, drivingNorth(), false), TGateResult::NoOrigin);
    // Clearing is refused without an origin too, in the same way as setting.
    EXPECT_EQ(ClearSplitGates(info, 3), TGateResult::NoOrigin);
    EXPECT_FALSE(info.StartFinish.IsSet());
}

TEST(CircuitTrackGates, SplitsFillInOrderAndClearingLeavesTheLineGates)
{
    TSplitInfo info = splitInfoAtOrigin(2);
    const TPositionHistory history = drivingNorth();
    ASSERT_EQ(SetStartFinishGate(info, history, false), TGateResult::Set);
    ASSERT_EQ(SetStartFinishGate(info, history, true), TGateResult::Set);
    EXPECT_EQ(SetSplitGate(info, history, 2), TGateResult::Set);
    EXPECT_TRUE(info.Splits[1].IsSet());
    EXPECT_FALSE(info.Splits[2].IsSet());
    EXPECT_EQ(SetSplitGate(info, history, 2), TGateResult::Set);
    const TSplitInfo full = info;
    // The doubled step would put point 1 at 0.02 minutes instead of 0.01, so an overwritten split
    // could not go unnoticed.
    EXPECT_EQ(SetSplitGate(info, drivingNorth(0.002), 2), TGateResult::NoFreeSplit);
    EXPECT_EQ(info.Splits[2].Latitude1, full.Splits[2].Latitude1);
    // A split count beyond the stored gates reads no further than they go.
    EXPECT_EQ(SetSplitGate(info, history, 50), TGateResult::NoFreeSplit);

    EXPECT_EQ(ClearSplitGates(info, 2), TGateResult::Set);
    EXPECT_FALSE(info.Splits[1].IsSet());
    EXPECT_FALSE(info.Splits[2].IsSet());
    EXPECT_TRUE(info.StartFinish.IsSet());
    EXPECT_TRUE(info.Finish.IsSet());
}

TEST(CircuitTrackGates, MarkersInTheGateColoursAtPointOne)
{
    TSplitInfo info = splitInfoAtOrigin(3);
    const TPositionHistory history = drivingNorth();
    ASSERT_EQ(SetStartFinishGate(info, history, false), TGateResult::Set);
    ASSERT_EQ(SetStartFinishGate(info, history, true), TGateResult::Set);
    ASSERT_EQ(SetSplitGate(info, history, 3), TGateResult::Set);
    // Leaves a split that has a latitude but no longitude. It must be skipped without shifting the
    // markers of the other gates.
    info.Splits[2] = {0.0, CircuitTrackLogicLatitude0, 1.0, 1.0, {}}; // longitude 0: not drawn

    const std::vector<TGateMarker> markers = GateMarkers(info, 3, TUnitsOfMeasurement::Metres);
    // Start/finish, finish and split 1 make three, in that order; split 2 is left out and split 3
    // was never set.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0].Colour, 0x00FF00u);
    EXPECT_EQ(markers[1].Colour, 0xFF0000u);
    EXPECT_EQ(markers[2].Colour, 0x0000FFu);
    // The marker stands at point 1, the newest position: 0.01 minutes are 18.53 m north.
    EXPECT_NEAR(markers[0].Point.y(), 10 * 0.001 * 1853, 1e-6);
    EXPECT_NEAR(markers[0].Point.x(), 0, 1e-9);

    info.OriginSet = false;
    EXPECT_TRUE(GateMarkers(info, 3, TUnitsOfMeasurement::Metres).empty());
}

TEST(CircuitOverlay, EveryKthSampleOfTheSlotAsAMapPoint)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    static_cast<TTrackOrigin&>(globals.SplitInfo) = trackOriginAt(CircuitTrackLogicLatitude0, CircuitTrackLogicLongitude0);
    constexpr int Slot = 4;
    constexpr int Count = 9;
    // The slot needs its length before values can be stored in it, so a failure here stops the
    // test.
    ASSERT_TRUE(globals.StandardChannel.Latitude.SetLength(Slot, Count));
    ASSERT_TRUE(globals.StandardChannel.Longitude.SetLength(Slot, Count));
    globals.FileData.SetSampleCount(Slot, Count);
    for (int i = 0; i < Count; ++i) {
        globals.StandardChannel.Latitude.SetValue(Slot, i, CircuitTrackLogicLatitude0 + 0.001 * i);
        globals.StandardChannel.Longitude.SetValue(Slot, i, CircuitTrackLogicLongitude0);
    }
    globals.StandardChannel.Longitude.SetValue(Slot, 2, 0.0); // no position: drawn at the origin
    globals.StandardChannel.Latitude.SetValue(Slot, 4, CircuitTrackLogicLatitude0 + 500); // far off: north clipped to 0

    const struct {
        double rate;
        std::size_t points;
    } cases[] = {{1, 9}, {2, 9}, {3, 5}, {5, 5}, {7, 3}, {0, 9}};
    for (const auto& c : cases) {
        globals.FileData.SetLogRate(Slot, c.rate);
        EXPECT_EQ(CircuitOverlayPoints(globals, Slot).size(), c.points) << c.rate;
    }
    // At rate 1 no sample is skipped, so the index of a point below equals the index of its
    // sample.
    globals.FileData.SetLogRate(Slot, 1);
    const std::vector<QPointF> points = CircuitOverlayPoints(globals, Slot);
    EXPECT_NEAR(points[1].y(), 0.001 * 1853, 1e-6);
    // A longitude of 0 stands for no position. Taken as a real one, it would lie 61 minutes east
    // of the origin.
    EXPECT_EQ(points[2], QPointF(0, 0));
    EXPECT_EQ(points[4].y(), 0);

    globals.UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Feet);
    // The unit is read on every call: the same 0.001 minutes are 1.853 m before and 6.079 feet
    // now.
    EXPECT_NEAR(CircuitOverlayPoints(globals, Slot)[1].y(), 0.001 * 6079, 1e-6);
}
