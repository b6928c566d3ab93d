/*
 * Checks gate crossings first as pure geometry with crossGate, then through TMathsFunctions
 * working on the shared SplitInfo, and last the sideways deviation summed from heading and speed
 * channels. The fixtures point the global GlobalVariables at their own member and clear it
 * afterwards, so their tests do not share state through it. In the SplitInfo tests the work fields
 * are filled with offsets in minutes, and the crossing test turns them into metres in place. They
 * must therefore be filled again before another call. The deviation tests load a slot, run the
 * calculation and read the result channel back.
 */
#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uSectorTable.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {
// 100 m north is 100 / 1853.3404, about 0.054 minutes. The value must equal the factor in the
// tested code, because one test below compares converted positions for exact equality.
constexpr double MetresPerMinute = 1853.3404;

// Metres east and north of the origin, as offsets in minutes for a longitude scale of 1 (the equator).
GatePoint metres(double east, double north) { return {east / MetresPerMinute, north / MetresPerMinute}; }

// One row of the table. The gate line runs through line1 at right angles to the direction from
// line1 to line2, so line2 sets the direction and is not an end of the gate.
struct PureCase {
    const char* name;
    GatePoint line1, line2, previous, current; // metres from the origin
    // Reach to either side of the gate point, not the full width: with 25 a crossing 20 m away
    // counts and one 30 m away does not.
    double gateWidth;
    bool crossed;
};

// Gate point at (100, 100). "South" gates have point 2 due south (dx = 0: gate line runs east-west); "east"
// gates have point 2 due east (m = 0: gate line runs north-south).
const PureCase PureCases[] = {
    {"northbound through an east-west line", {100, 100}, {100, 50}, {100, 95}, {100, 105}, 25, true},
    {"southbound through an east-west line", {100, 100}, {100, 50}, {100, 105}, {100, 95}, 25, true},
    {"westbound through a north-south line", {100, 100}, {150, 100}, {105, 100}, {95, 100}, 25, true},
    {"eastbound through a north-south line", {100, 100}, {150, 100}, {95, 100}, {105, 100}, 25, true},
    {"north-south move beside a north-south line", {100, 100}, {150, 100}, {103, 90}, {103, 110}, 25, false},
    {"north-east through a diagonal line", {100, 100}, {50, 50}, {97, 97}, {103, 103}, 25, true},
    {"south-west through a diagonal line", {100, 100}, {50, 50}, {103, 103}, {97, 97}, 25, true},
    {"step that stays on one side", {100, 100}, {100, 50}, {100, 90}, {100, 95}, 25, false},
    {"crossing 20 m from the gate point", {100, 100}, {100, 50}, {120, 99.5}, {120, 100.5}, 25, true},
    {"crossing 30 m from the gate point", {100, 100}, {100, 50}, {130, 99.5}, {130, 100.5}, 25, false},
    {"crossing 30 m away with a 35 m gate", {100, 100}, {100, 50}, {130, 99.5}, {130, 100.5}, 35, true},
    // Gate line X + Y = 0 through the origin: offsets there are exact, so "on the line" is exactly 0.
    {"onto the line from behind", {0, 0}, {-20, -20}, {-2, -2}, {3.7, -3.7}, 25, true},
    {"onto the line from ahead", {0, 0}, {-20, -20}, {2, 2}, {3.7, -3.7}, 25, true},
    {"starting on the line", {0, 0}, {-20, -20}, {3.7, -3.7}, {2, 2}, 25, false},
    // Bug: one coordinate exactly at the origin's longitude used to reject a real crossing.
    {"step along the origin's longitude", {0, 0}, {0, -50}, {0, -1}, {0, 1}, 25, true},
    {"step along the origin's latitude", {0, 0}, {-50, 0}, {-1, 0}, {1, 0}, 25, true},
};

// Divides both axes by the same factor, so the result fits only a longitude scale of 1.0, which
// the table test passes.
GateGeometry inMinutes(const PureCase& c)
{
    return {metres(c.line1.x, c.line1.y), metres(c.line2.x, c.line2.y), metres(c.previous.x, c.previous.y),
            metres(c.current.x, c.current.y)};
}
} // namespace

TEST(GateCrossing, TableOfGatesAndSteps)
{
    for (const PureCase& c : PureCases) {
        const CrossingResult r = crossGate(inMinutes(c), 1.0, c.gateWidth);
        EXPECT_EQ(r.crossed, c.crossed) << c.name << " offsets " << r.offsetPrevious << " " << r.offsetCurrent
                                        << " distance " << r.distance;
        // Several rows have one coordinate at 0, such as the step from (0, -1) to (0, 1). A
        // position is at the origin only when both of its coordinates are 0.
        EXPECT_FALSE(r.atOrigin) << c.name;
    }
}

// A gate set at a sample (point 1 that sample's position, point 2 the position ten samples before) and the
// same drive replayed: the step onto that sample ends exactly on the line, whatever the gate's direction and
// wherever it lies from the origin, and the step leaving it starts on the line.
TEST(GateCrossing, AStepOntoTheGatePointIsOnTheLineForEveryGate)
{
    // 3120 minutes is 52 degrees north, where the scale is about 0.62. East and north are then
    // converted by different factors, which makes an exact 0 on the line harder to reach than at
    // the equator.
    const double scale = longitudeScaleAt(3120.0, 61.0);
    for (int g = 0; g < 360; ++g) {
        // A circle of 60 m about a centre 150 m from the origin, sampled every 1.8 degrees.
        auto at = [](int i) {
            const double a = i * std::numbers::pi / 100.0;
            return GatePoint{(150 + 60 * std::cos(a)) / MetresPerMinute, (-80 + 60 * std::sin(a)) / MetresPerMinute};
        };
        // The gate point and the end of the step are the same value, so both go through the same
        // conversion. That is what allows the check for exactly 0.0 below instead of a tolerance.
        const GatePoint point = at(g), direction = at(g - 10);
        const CrossingResult onto = crossGate({point, direction, at(g - 1), point}, scale, 25.0);
        EXPECT_TRUE(onto.crossed) << "gate at " << g << " offset " << onto.offsetCurrent;
        EXPECT_EQ(onto.offsetCurrent, 0.0) << g;
        // The step that leaves from the line must not count, or a single pass would be counted
        // twice: once arriving on the line and once leaving it.
        EXPECT_FALSE(crossGate({point, direction, point, at(g + 1)}, scale, 25.0).crossed) << g;
    }
}

TEST(GateCrossing, OffsetsChangeSignAcrossTheLineAndDistanceIsInMetres)
{
    const CrossingResult r = crossGate({metres(100, 100), metres(150, 100), metres(105, 100), metres(96, 100)},
                                       1.0, 25.0);
    // The gate points east from x = 100, so the side of point 2 is negative: 105 gives -5 and 96
    // gives +4. The distance of 4 fits the current position, 4 m from the gate point.
    EXPECT_NEAR(r.offsetPrevious, -5.0, 1e-6);
    EXPECT_NEAR(r.offsetCurrent, 4.0, 1e-6);
    EXPECT_NEAR(r.distance, 4.0, 1e-9);
    EXPECT_NEAR(r.metres.current.x, 96.0, 1e-9);
}

TEST(GateCrossing, PositionExactlyAtTheOriginIsRejectedUnconverted)
{
    for (const bool previousAtOrigin : {true, false}) {
        // The line lies at 10 m north, so offsets worked out for this step would be around 10 m.
        // The zeros expected below show that the rejection comes before that calculation.
        GateGeometry g{metres(0, 10), metres(0, -40), metres(0, -1), metres(0, 1)};
        (previousAtOrigin ? g.previous : g.current) = {0.0, 0.0};
        const CrossingResult r = crossGate(g, 1.0, 25.0);
        EXPECT_TRUE(r.atOrigin);
        EXPECT_FALSE(r.crossed);
        EXPECT_EQ(r.offsetCurrent, 0.0);
        EXPECT_EQ(r.offsetPrevious, 0.0);
    }
}

TEST(GateCrossing, NonFiniteInputNeverCrosses)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    const GateGeometry good{metres(100, 100), metres(100, 50), metres(100, 95), metres(100, 105)};
    for (double bad : {nan, inf, -inf}) {
        for (int field = 0; field < 8; ++field) {
            GateGeometry g = good;
            // The pointers lead into this round's copy, so exactly one of the eight coordinates is
            // bad and the good geometry stays intact for the next round.
            double* values[] = {&g.line1.x,    &g.line1.y,    &g.line2.x,   &g.line2.y,
                                &g.previous.x, &g.previous.y, &g.current.x, &g.current.y};
            *values[field] = bad;
            EXPECT_FALSE(crossGate(g, 1.0, 25.0).crossed) << "field " << field << " value " << bad;
        }
        EXPECT_FALSE(crossGate(good, bad, 25.0).crossed) << bad;
        EXPECT_FALSE(crossGate(good, 1.0, nan).crossed);
    }
}

TEST(GateCrossing, NorthSouthDirectionNudgesPointTwoEast)
{
    const GateGeometry m = gateToMetres({metres(100, 100), metres(100, 50), metres(1, 1), metres(2, 2)}, 1.0);
    // Point 2 lies due south, so the east difference would be 0. The nudge of a millionth of a
    // metre keeps a slope divided by that difference finite.
    EXPECT_NEAR(m.line2.x - m.line1.x, 0.000001, 1e-12);
    const GateGeometry scaled = gateToMetres({{1.0, 2.0}, {3.0, 2.0}, {1.0, 1.0}, {1.0, 1.0}}, 0.5);
    // Only the east coordinate takes the longitude scale: 1 minute becomes 926.6702 m at a scale
    // of 0.5, while the 2 minutes north keep the full factor.
    EXPECT_DOUBLE_EQ(scaled.line1.x, MetresPerMinute * 0.5);
    EXPECT_DOUBLE_EQ(scaled.line1.y, MetresPerMinute * 2.0);
}

TEST(GateCrossing, LongitudeScaleByLatitude)
{
    struct Case {
        // 60 minutes make a degree: 3600 is 60 degrees with a cosine of 0.5, 2700 is 45 degrees,
        // and 5400 is the pole, where the scale falls to 0. The sign of the latitude makes no
        // difference.
        double latitude; // minutes
        double longitude;
        double scale;
        double tolerance;
    };
    const Case cases[] = {
        {0, 0, 1.0, 1e-9},         {0, -4321.5, 1.0, 1e-9},  {3600, 60, 0.5, 1e-4},
        {-3600, 600, 0.5, 1e-4},   {5400, 0, 0.0, 1e-6},     {2700, 0, std::cos(std::numbers::pi / 4), 1e-4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(longitudeScaleAt(c.latitude, c.longitude), c.scale, c.tolerance) << c.latitude;
    const TTrackOrigin origin = trackOriginAt(3000.5, -120.25);
    EXPECT_TRUE(origin.OriginSet);
    EXPECT_EQ(origin.OriginLatitude, 3000.5);
    EXPECT_EQ(origin.OriginLongitude, -120.25);
    EXPECT_DOUBLE_EQ(origin.LongitudeScale, longitudeScaleAt(3000.5, -120.25));
}

namespace {
// A live window stand-in that counts the crossing notices it gets.
class LiveWindowProbe : public QObject {
public:
    // Other events go on to QObject::event. The notice is counted before the callback runs, so the
    // count is right even if the callback changes the set of windows.
    bool event(QEvent* e) override
    {
        const AppMessageEvent* message = AppMessageEvent::cast(e);
        if (!message || message->type() != WM_NEWLIVEDATA)
            return QObject::event(e);
        ++received;
        parametersZero = parametersZero && message->wParam() == 0 && message->lParam() == 0;
        if (onMessage)
            onMessage();
        return handles;
    }
    int received = 0;
    bool parametersZero = true;
    // Set to false to play a window that leaves the notice unhandled.
    bool handles = true;
    // Runs inside the delivery of the notice, which lets a test destroy another window while the
    // sender is still going through its list.
    std::function<void()> onMessage;
};

// Gives each test a fresh set of globals with the origin at 50 degrees north, 2 degrees east, and
// an empty sector table. SectorTable is a global too, so it is reset both before and after.
class GateState : public ::testing::Test {
protected:
    static constexpr double OriginLatitude = 3000.0; // 50 degrees north
    static constexpr double OriginLongitude = 120.0;

    void SetUp() override
    {
        SectorTable = TSectorTable{};
        GlobalVariables = &globals;
        // Must come before SetTrackOrigin: in real-time mode that call also saves the origin, and
        // later calls would then keep the saved one.
        globals.RealTimeMode = false;
        maths.SetTrackOrigin(OriginLatitude, OriginLongitude);
        // The conversion in longitude() divides by LongitudeScale, which the call above has just
        // set for this latitude.
        line = gate(30, 100, 30, 50);
    }
    void TearDown() override
    {
        SectorTable = TSectorTable{};
        GlobalVariables = nullptr;
    }

    // Absolute position (minutes) of a point given in metres east and north of the origin.
    TSplitRecord gate(double east1, double north1, double east2, double north2) const
    {
        TSplitRecord r;
        r.Longitude1 = longitude(east1);
        r.Latitude1 = latitude(north1);
        r.Longitude2 = longitude(east2);
        r.Latitude2 = latitude(north2);
        return r;
    }
    // A metre spans more minutes of longitude away from the equator. Here the scale is about 0.64,
    // so 30 m east is about 0.025 minutes instead of 0.016.
    double longitude(double east) const
    {
        return OriginLongitude + east / (MetresPerMinute * globals.SplitInfo.LongitudeScale);
    }
    double latitude(double north) const { return OriginLatitude + north / MetresPerMinute; }

    // What every caller does before a test: the gate and the step as offsets from the origin.
    void fill(const TSplitRecord& line, GatePoint previous, GatePoint current, double hhmmss = 123456.78)
    {
        TSplitInfo& s = globals.SplitInfo;
        s.WorkLine1X = line.Longitude1 - s.OriginLongitude;
        s.WorkLine1Y = line.Latitude1 - s.OriginLatitude;
        s.WorkLine2X = line.Longitude2 - s.OriginLongitude;
        s.WorkLine2Y = line.Latitude2 - s.OriginLatitude;
        s.WorkPrevX = longitude(previous.x) - s.OriginLongitude;
        s.WorkPrevY = latitude(previous.y) - s.OriginLatitude;
        s.WorkPosX = longitude(current.x) - s.OriginLongitude;
        s.WorkPosY = latitude(current.y) - s.OriginLatitude;
        // Packed as hours, minutes and seconds in one number: 123456.78 means 12:34:56.78.
        // WorkCrossTime, the value stored on a crossing, is not set here, so tests that check it
        // set it themselves.
        s.WorkTime = hhmmss;
    }
    // A 10 m step north, straight over the gate point of the fixture's line: it starts 5 m before
    // the line and ends 5 m beyond it.
    void fillCrossing(const TSplitRecord& line) { fill(line, {30, 95}, {30, 105}); }

    // A null end writes an all-zero line, which counts as unset.
    static void setSectorLines(TSectorRecord& sector, const TSplitRecord& start, const TSplitRecord* end)
    {
        sector.StartLine = {start.Longitude1, start.Latitude1, start.Longitude2, start.Latitude2};
        sector.EndLine = end ? TSectorLine{end->Longitude1, end->Latitude1, end->Longitude2, end->Latitude2}
                             : TSectorLine{};
    }

    // Must stay above maths, which is built from it: members are initialised in the order they are
    // declared.
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};
    // East-west gate line 100 m north of the origin, gate point 30 m east; made once the origin is set.
    TSplitRecord line;
};
} // namespace

TEST_F(GateState, SetTrackOriginSetsOriginScaleAndClearsReference)
{
    int refreshes = 0;
    globals.RefreshSplits = [&] { ++refreshes; };
    globals.SplitInfo.WorkReference = 42.0;
    maths.SetTrackOrigin(3600.0, 60.0);
    const TSplitInfo& s = globals.SplitInfo;
    EXPECT_TRUE(s.OriginSet);
    EXPECT_EQ(s.OriginLatitude, 3600.0);
    EXPECT_EQ(s.OriginLongitude, 60.0);
    EXPECT_NEAR(s.LongitudeScale, 0.5, 1e-4);
    EXPECT_EQ(s.WorkReference, 0.0);
    EXPECT_EQ(refreshes, 1);
    // The fixture switched real-time mode off, so the origin is applied but not saved.
    EXPECT_FALSE(s.SavedOrigin.OriginSet);
}

TEST_F(GateState, OriginOfFirstCallIsKeptOnlyInRealTimeMode)
{
    struct Case {
        bool realTime;
        double expectedLatitude;
        double expectedLongitude;
    };
    for (const Case c : {Case{true, 1800.0, 10.0}, Case{false, 2400.0, 20.0}}) {
        // The real-time case runs first and leaves a saved origin behind. Without this reset the
        // second case would find it set and fail its SavedOrigin check.
        globals.SplitInfo.SavedOrigin = TTrackOrigin{};
        globals.RealTimeMode = c.realTime;
        int refreshes = 0;
        globals.RefreshSplits = [&] { ++refreshes; };
        maths.SetTrackOrigin(1800.0, 10.0);
        maths.SetTrackOrigin(2400.0, 20.0);
        const TSplitInfo& s = globals.SplitInfo;
        EXPECT_EQ(s.OriginLatitude, c.expectedLatitude) << c.realTime;
        EXPECT_EQ(s.OriginLongitude, c.expectedLongitude) << c.realTime;
        EXPECT_EQ(s.LongitudeScale, longitudeScaleAt(c.expectedLatitude, c.expectedLongitude)) << c.realTime;
        EXPECT_EQ(s.SavedOrigin.OriginSet, c.realTime);
        // The splits are refreshed on each call, even when the second origin is passed over in
        // favour of the saved one.
        EXPECT_EQ(refreshes, 2);
    }
}

TEST_F(GateState, CrossingTestConvertsInPlaceAndStoresTheTime)
{
    globals.Constants.NumberOfSplits = 6;
    globals.SplitInfo.StartFinish = line;
    fillCrossing(line);
    // Kept now because LineCrossed overwrites the field with metres.
    const double posY = globals.SplitInfo.WorkPosY;
    const double posX = globals.SplitInfo.WorkPosX;
    globals.SplitInfo.WorkCrossTime = 777.5;
    const CrossingResult r = maths.LineCrossed(0);
    const TSplitInfo& s = globals.SplitInfo;
    EXPECT_TRUE(r.crossed);
    EXPECT_EQ(s.WorkPosY, posY * MetresPerMinute);
    // The factors are multiplied in the same order as in the tested code. Another order could
    // differ in the last bit and break the exact comparison.
    EXPECT_EQ(s.WorkPosX, posX * MetresPerMinute * s.LongitudeScale);
    EXPECT_NEAR(s.WorkPosY, 105.0, 1e-6);
    EXPECT_NEAR(s.WorkTime, 12 * 3600 + 34 * 60 + 56.78, 1e-9);
    // The stored time is WorkCrossTime as the test set it, not the converted WorkTime. Line index
    // 0 sends it to the start/finish field and leaves the other two at 0.
    EXPECT_EQ(s.StartFinishTime, 777.5);
    EXPECT_EQ(s.SplitTime, 0.0);
    EXPECT_EQ(s.FinishTime, 0.0);
}

TEST_F(GateState, WorkTimeIsConvertedEvenWithoutCrossing)
{
    globals.SplitInfo.StartFinish = line;
    fill(line, {30, 90}, {30, 95}, 10203.5);
    EXPECT_FALSE(maths.GateCrossed(0));
    // 10203.5 reads as 1:02:03.5, which is 3723.5 seconds. The step stops 5 m short of the line,
    // so the conversion does not depend on a crossing.
    EXPECT_NEAR(globals.SplitInfo.WorkTime, 3600 + 2 * 60 + 3.5, 1e-9);
    fill(line, {0, 0}, {30, 95}, 10203.5);
    globals.SplitInfo.WorkPrevX = globals.SplitInfo.WorkPrevY = 0.0;
    // Saved to show the order inside the call: the time is converted before a step at the origin
    // is turned away, the coordinates only after.
    const double lineY = globals.SplitInfo.WorkLine1Y;
    EXPECT_FALSE(maths.GateCrossed(0));
    EXPECT_NEAR(globals.SplitInfo.WorkTime, 3723.5, 1e-9);
    EXPECT_EQ(globals.SplitInfo.WorkLine1Y, lineY) << "an at-origin step is not converted";
}

TEST_F(GateState, UnsetRecordGivesFalseAndTouchesNothing)
{
    TSplitInfo& s = globals.SplitInfo;
    s.StartFinishTime = 1.0;
    s.SplitTime = 2.0;
    s.FinishTime = 3.0;
    fillCrossing(line);
    s.WorkCrossTime = 99.0;
    // StartFinish was not set, although the work fields describe a real crossing. The record is
    // checked first, so even WorkTime keeps its packed form, unlike in the test above.
    EXPECT_FALSE(maths.GateCrossed(0, false));
    EXPECT_EQ(s.StartFinishTime, 1.0);
    EXPECT_EQ(s.SplitTime, 2.0);
    EXPECT_EQ(s.FinishTime, 3.0);
    EXPECT_EQ(s.WorkTime, 123456.78);
}

TEST_F(GateState, LineIndexChoosesStartFinishSplitOrFinish)
{
    ASSERT_TRUE(globals.SetNumberOfSplits(QStringLiteral("6")));
    TSplitInfo& s = globals.SplitInfo;
    s.StartFinish = line;
    s.Finish = line;
    for (TSplitRecord& split : s.Splits)
        split = line;
    enum Stored { None, StartFinish, Split, Finish };
    struct Case {
        int lineIndex;
        Stored stored;
    };
    // 262 would be split 6 if taken as a byte; any index past the splits is the finish.
    const Case cases[] = {{0, StartFinish}, {1, Split},   {6, Split},   {7, Finish},
                          {8, Finish},      {262, Finish}, {-1, None},  {-300, None}};
    for (const Case& c : cases) {
        // Cleared in each round so that a time left from the case before cannot pass for one
        // stored now.
        s.StartFinishTime = s.SplitTime = s.FinishTime = 0.0;
        fillCrossing(line);
        s.WorkCrossTime = 55.0;
        EXPECT_EQ(maths.GateCrossed(c.lineIndex), c.stored != None) << c.lineIndex;
        EXPECT_EQ(s.StartFinishTime, c.stored == StartFinish ? 55.0 : 0.0) << c.lineIndex;
        EXPECT_EQ(s.SplitTime, c.stored == Split ? 55.0 : 0.0) << c.lineIndex;
        EXPECT_EQ(s.FinishTime, c.stored == Finish ? 55.0 : 0.0) << c.lineIndex;
    }
}

TEST_F(GateState, UnsetSplitOrSplitListShorterThanCountGivesFalse)
{
    // Sets the count directly, which leaves the list to be given its own, shorter length on the
    // next line.
    globals.Constants.NumberOfSplits = 6;
    globals.SplitInfo.Splits.assign(3, line);
    globals.SplitInfo.Splits[1] = TSplitRecord{};
    // The line index is used as the list index without subtracting one: 1 meets the cleared
    // Splits[1], while 3 and 6 lie past the three entries. Index 2 finds Splits[2] and crosses.
    for (int index : {1, 3, 6}) {
        fillCrossing(line);
        EXPECT_FALSE(maths.GateCrossed(index)) << index;
    }
    fillCrossing(line);
    EXPECT_TRUE(maths.GateCrossed(2));
}

TEST_F(GateState, SectorModeNeedsBothLinesAndStoresNothing)
{
    ASSERT_TRUE(globals.SetNumberOfSplits(QStringLiteral("6")));
    TSplitInfo& s = globals.SplitInfo;
    // Makes index 2 a valid split, so an ordinary call would cross there. A false result with
    // sector lines unset then proves that the sector table was asked and not the split list.
    s.Splits[2] = line;
    LiveWindowProbe window;
    maths.OpenLiveWindows = [&] { return QList<QObject*>{&window}; };
    // A single non-zero coordinate is enough for a line to count as set. The case using it still
    // crosses, because the geometry comes from the work fields and the sector's lines only decide
    // whether the test runs.
    TSplitRecord oneCoordinate;
    oneCoordinate.Latitude2 = 0.5;
    struct Case {
        const char* name;
        int sector;
        bool startSet;
        const TSplitRecord* end;
        bool crossed;
    };
    const Case cases[] = {
        {"end line unset", 2, true, nullptr, false},
        {"start line unset", 2, false, &line, false},
        {"both set", 2, true, &line, true},
        {"end line with one coordinate", 2, true, &oneCoordinate, true},
        {"sector 0", 0, true, &line, false},
        {"sector 7", 7, true, &line, false},
    };
    for (const Case& c : cases) {
        SectorTable = TSectorTable{};
        // Sector returns null for a number out of range, such as 0, so no lines are written in
        // that case.
        if (TSectorRecord* sector = SectorTable.Sector(c.sector))
            setSectorLines(*sector, c.startSet ? line : TSplitRecord{}, c.end);
        s.StartFinishTime = s.SplitTime = s.FinishTime = 0.0;
        fillCrossing(line);
        s.WorkCrossTime = 9.0;
        EXPECT_EQ(maths.GateCrossed(c.sector, true), c.crossed) << c.name;
        EXPECT_EQ(s.SplitTime + s.StartFinishTime + s.FinishTime, 0.0) << c.name;
    }
    EXPECT_EQ(window.received, 0);
}

TEST(SectorTable, AllZeroAtStartAndLinesSetByAnyCoordinate)
{
    const TSectorTable table;
    for (int n = 1; n <= SectorCount; ++n) {
        ASSERT_NE(table.Sector(n), nullptr);
        EXPECT_FALSE(table.Sector(n)->IsComplete());
        EXPECT_EQ(table.Sector(n)->Score, 0.0);
    }
    EXPECT_EQ(table.Sector(0), nullptr);
    EXPECT_EQ(table.Sector(SectorCount + 1), nullptr);
    for (int i = 0; i < 4; ++i) {
        TSectorLine l{};
        EXPECT_FALSE(IsSectorLineSet(l));
        // A negative value must count as well, since western longitudes and southern latitudes are
        // below zero. The test is therefore for non-zero, not for positive.
        l[size_t(i)] = -0.25;
        EXPECT_TRUE(IsSectorLineSet(l)) << i;
    }
}

TEST_F(GateState, CrossingNotifiesEveryLiveWindowEvenWhenOneIgnoresIt)
{
    globals.SplitInfo.StartFinish = line;
    fillCrossing(line);
    EXPECT_TRUE(maths.GateCrossed(0)) << "no hook installed: nobody to tell";

    LiveWindowProbe ignoring, first, last;
    ignoring.handles = false;
    // On the heap so that the callback of first can destroy it in the middle of the delivery.
    auto closedByFirst = std::make_unique<LiveWindowProbe>();
    first.onMessage = [&] { closedByFirst.reset(); };
    // The list is made before the first notice goes out, so its third pointer is already dead when
    // its turn comes. The sender has to notice that and still reach last.
    maths.OpenLiveWindows = [&] { return QList<QObject*>{&ignoring, &first, closedByFirst.get(), &last}; };
    fillCrossing(line);
    EXPECT_TRUE(maths.GateCrossed(0));
    for (const LiveWindowProbe* w : {&ignoring, &first, &last}) {
        EXPECT_EQ(w->received, 1);
        EXPECT_TRUE(w->parametersZero);
    }
    fill(line, {30, 90}, {30, 95});
    EXPECT_FALSE(maths.GateCrossed(0));
    EXPECT_EQ(last.received, 1) << "no notice without a crossing";
}

namespace {
// One drive, sample by sample. Heading sets the sample count, so velocity must be at least as
// long; an empty trigger stands for no braking at all.
struct DeviationRun {
    std::vector<double> heading;
    std::vector<double> velocity;
    std::vector<std::uint8_t> trigger;
};

class CentreLineDeviation : public ::testing::Test {
protected:
    void SetUp() override { GlobalVariables = &globals; }
    void TearDown() override { GlobalVariables = nullptr; }

    // Sizes the result channel along with the inputs, since the calculation writes into it. A
    // failed ASSERT here ends only this helper, not the test that called it.
    void load(int slot, const DeviationRun& run, double logRate)
    {
        const qint64 n = qint64(run.heading.size());
        globals.FileData.SetSampleCount(slot, int(n));
        globals.FileData.SetLogRate(slot, logRate);
        TStandardChannel& ch = globals.StandardChannel;
        for (TChannelBase* c : std::initializer_list<TChannelBase*>{&ch.Heading, &ch.Velocity, &ch.BrakeTrigger,
                                                                    &ch.CentreLineDeviation})
            ASSERT_TRUE(c->SetLength(slot, n));
        for (qint64 i = 0; i < n; ++i) {
            ch.Heading.SetValue(slot, i, run.heading[size_t(i)]);
            ch.Velocity.SetValue(slot, i, run.velocity[size_t(i)]);
            ch.BrakeTrigger.SetValue(slot, i, run.trigger.empty() ? 0 : run.trigger[size_t(i)]);
        }
    }
    // Returns a copy, so a test can load the slot again without changing values it has already
    // read.
    std::vector<double> deviation(int slot) const
    {
        const auto data = globals.StandardChannel.CentreLineDeviation.GetData(slot);
        return {data.begin(), data.end()};
    }

    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};
};

DeviationRun steady(int n, double heading, double speed)
{
    return {std::vector<double>(size_t(n), heading), std::vector<double>(size_t(n), speed), {}};
}
} // namespace

TEST_F(CentreLineDeviation, StraightRunsAtAnAngleToTheReference)
{
    struct Case {
        double heading;
        double reference;
        // The sine of reference minus heading, times the 1 m driven: heading 30 against 0 gives
        // sin(-30) = -0.5, and 100 against 130 gives sin(30) = 0.5.
        double perSample; // metres per sample sideways
    };
    // 36 km/h at 10 Hz: 1 m per sample.
    const Case cases[] = {{0, 0, 0.0}, {90, 0, -1.0}, {270, 0, 1.0}, {30, 0, -0.5}, {100, 130, 0.5}};
    for (const Case& c : cases) {
        globals.DeviationHeading = c.reference;
        load(1, steady(8, c.heading, 36.0), 10.0);
        ASSERT_TRUE(maths.CalcCentreLineDeviation(0, 1));
        const std::vector<double> d = deviation(1);
        for (size_t i = 0; i < d.size(); ++i)
            EXPECT_NEAR(d[i], c.perSample * double(i), 1e-9) << c.heading << " sample " << i;
    }
}

TEST_F(CentreLineDeviation, RestartsOnEachRisingBrakeTrigger)
{
    DeviationRun run = steady(9, 90, 36.0);
    run.trigger = {0, 0, 0, 1, 1, 1, 0, 1, 0};
    load(1, run, 10.0);
    ASSERT_TRUE(maths.CalcCentreLineDeviation(0, 1));
    // The trigger rises at samples 3 and 7, where the sum starts again from 0. It stays high at 4
    // and 5, and those samples go on adding.
    const std::vector<double> expected{0, -1, -2, 0, -1, -2, -3, 0, -1};
    const std::vector<double> d = deviation(1);
    ASSERT_EQ(d.size(), expected.size());
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_NEAR(d[i], expected[i], 1e-9) << i;
}

TEST_F(CentreLineDeviation, DisplayUnitsForSpeedAndDistance)
{
    struct Case {
        quint8 velocityUnit;
        quint8 distanceUnit;
        // 36 km/h is about 22.37 mph or 19.44 knots. If the unit were ignored, the 1 m step per
        // sample would come out too short.
        double speed;     // in the velocity unit: always 36 km/h
        double perSample; // in the distance unit
    };
    const Case cases[] = {
        {TUnitsOfMeasurement::Kmh, TUnitsOfMeasurement::Feet, 36.0, -1.0 / 0.3048},
        {TUnitsOfMeasurement::Mph, TUnitsOfMeasurement::Metres, 36.0 / 1.609344, -1.0},
        {TUnitsOfMeasurement::Knots, TUnitsOfMeasurement::Feet, 36.0 / 1.852, -1.0 / 0.3048},
    };
    for (const Case& c : cases) {
        globals.UnitsOfMeasurement.VelocityUnit = c.velocityUnit;
        globals.UnitsOfMeasurement.DistanceUnit = c.distanceUnit;
        load(1, steady(5, 90, c.speed), 10.0);
        ASSERT_TRUE(maths.CalcCentreLineDeviation(0, 1));
        EXPECT_NEAR(deviation(1)[4], 4 * c.perSample, 1e-9) << int(c.velocityUnit) << int(c.distanceUnit);
    }
}

TEST_F(CentreLineDeviation, ModeOtherThanZeroAlsoFillsSlotZero)
{
    for (const quint8 mode : {quint8(0), quint8(1)}) {
        // Slot 0 stands still and its result is preset to 7. The -3 expected in mode 1 can
        // therefore only come from the data of slot 1, three steps of -1 m.
        load(0, steady(4, 0, 0.0), 10.0);
        for (qint64 i = 0; i < 4; ++i)
            globals.StandardChannel.CentreLineDeviation.SetValue(0, i, 7.0);
        load(1, steady(4, 90, 36.0), 10.0);
        ASSERT_TRUE(maths.CalcCentreLineDeviation(mode, 1));
        EXPECT_EQ(deviation(0)[3], mode ? -3.0 : 7.0) << int(mode);
    }
}

// Bug: a log rate of 0 divided by zero and filled the whole channel with infinities.
TEST_F(CentreLineDeviation, LogRateZeroLeavesTheChannelUnchanged)
{
    // NaN needs its own case: it fails every comparison, so a check for a rate of 0 or less would
    // let it through.
    for (const double rate : {0.0, -5.0, std::nan("")}) {
        load(1, steady(4, 90, 36.0), rate);
        for (qint64 i = 0; i < 4; ++i)
            globals.StandardChannel.CentreLineDeviation.SetValue(1, i, 7.0);
        EXPECT_FALSE(maths.CalcCentreLineDeviation(0, 1)) << rate;
        for (double v : deviation(1))
            EXPECT_EQ(v, 7.0) << rate;
        EXPECT_FALSE(Progress().IsVisible());
    }
    EXPECT_FALSE(maths.CalcCentreLineDeviation(0, 5));
    EXPECT_FALSE(maths.CalcCentreLineDeviation(0, -1));
}

// Bug: one missing heading or speed made every later sample NaN until the next trigger.
TEST_F(CentreLineDeviation, MissingSampleCarriesTheDeviationOver)
{
    DeviationRun run = steady(6, 90, 36.0);
    run.heading[2] = std::nan("");
    run.velocity[3] = std::nan("");
    load(1, run, 10.0);
    ASSERT_TRUE(maths.CalcCentreLineDeviation(0, 1));
    // A step uses the heading and speed of the sample before it. The gap at 2 drops the step to 3
    // and the gap at 3 drops the step to 4, so -2 stands until sample 5 adds -1.
    const std::vector<double> expected{0, -1, -2, -2, -2, -3};
    const std::vector<double> d = deviation(1);
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_NEAR(d[i], expected[i], 1e-9) << i;
}

TEST_F(CentreLineDeviation, ProgressShownDuringAndHiddenAfter)
{
    load(1, steady(2000, 90, 36.0), 10.0);
    std::vector<int> positions;
    // The lambda refers to local variables of this test, while Progress() lives on after it. The
    // connection must be cut before the test ends.
    const QMetaObject::Connection watch = QObject::connect(&Progress(), &TProgress::changed, &Progress(), [&] {
        if (Progress().IsVisible()) {
            EXPECT_EQ(Progress().Caption(), Translations::tr("IDS_CALC_CENTRELINEDEVIATION"));
        }
        if (positions.empty() || positions.back() != Progress().Position())
            positions.push_back(Progress().Position());
    });
    ASSERT_TRUE(maths.CalcCentreLineDeviation(0, 1));
    QObject::disconnect(watch);
    EXPECT_FALSE(Progress().IsVisible());
    EXPECT_EQ(Progress().Maximum(), 2000);
    // The position moves every 512 samples. The next one would be 2048, past the 2000 samples, so
    // 1536 is the last shown and also the number in the text below.
    EXPECT_EQ(positions, (std::vector<int>{0, 512, 1024, 1536}));
    EXPECT_EQ(Progress().CountText(), Translations::tr("IDS_LINES_LOADED") + QStringLiteral(" 1536 / 2000"));
}

// A long run has its steps worked out ahead on two threads: every value is still the one the sample-by-sample
// sum gives, across brake triggers, gaps and both halves.
TEST_F(CentreLineDeviation, LongRunGivesTheSumSampleBySample)
{
    constexpr int Count = 150001;
    DeviationRun run;
    for (int i = 0; i < Count; ++i) {
        run.heading.push_back(std::fmod(i * 0.37, 360.0));
        run.velocity.push_back(20.0 + std::fmod(i * 0.11, 90.0));
        // High for three samples in every 9973, so rises fall on both sides of the middle. The
        // high value at sample 0 is not a rise, as no sample comes before it.
        run.trigger.push_back(std::uint8_t(i % 9973 < 3 ? 1 : 0));
    }
    // The exact middle of the 150001 samples, so the gap lies where the two halves meet.
    run.heading[75000] = std::nan("");
    globals.DeviationHeading = 47.5;
    load(1, run, 100.0);
    ASSERT_TRUE(maths.CalcCentreLineDeviation(0, 1));
    const std::vector<double> d = deviation(1);
    ASSERT_EQ(d.size(), size_t(Count));
    double expected = 0.0;
    EXPECT_EQ(d[0], 0.0);
    for (int i = 1; i < Count; ++i) {
        // A rise sets the sum to 0 and drops the step that leads to that sample.
        if (run.trigger[size_t(i)] == 1 && run.trigger[size_t(i - 1)] == 0) {
            expected = 0.0;
        } else {
            // Has to follow the tested code operation by operation, because the results are
            // compared for exact equality. Even an equivalent formula could round differently, and
            // the sum would carry that difference on.
            const double angle = (47.5 - run.heading[size_t(i - 1)]) * std::numbers::pi / 180.0;
            const double step = std::sin(angle) * (run.velocity[size_t(i - 1)] / 3.6 / 100.0);
            expected += std::isfinite(step) ? step : 0.0;
        }
        ASSERT_EQ(d[size_t(i)], expected) << i;
    }
}

TEST_F(CentreLineDeviation, EmptyOrUnsizedSlotDoesNotCrash)
{
    globals.FileData.SetLogRate(2, 10.0);
    globals.FileData.SetSampleCount(2, 0);
    // An empty slot counts as success: there is nothing to calculate, yet the log rate is valid.
    EXPECT_TRUE(maths.CalcCentreLineDeviation(1, 2));
    // The sample count now promises 50 values while the channels hold none. The loop must go by
    // the channel length, and the result channel must stay empty and not be grown.
    globals.FileData.SetSampleCount(2, 50); // channels never sized for the slot
    EXPECT_TRUE(maths.CalcCentreLineDeviation(1, 2));
    EXPECT_TRUE(deviation(2).empty());
}
