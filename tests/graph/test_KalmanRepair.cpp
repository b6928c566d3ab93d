// Dropout scan and repair, the standstill heading fix, trimming and padding, and the time conversions.
#include "PostRunSupport.h"
#include "graph/uKalmanRepair.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr double Rate = 20.0;

class Repair : public ::testing::Test
{
protected:
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};

    void SetUp() override { GlobalVariables = &globals; }
    void TearDown() override { GlobalVariables = nullptr; }

    // A run at 50 km/h heading east, one sample each 1/20 s from 12:00:00, with a logged acceleration and a
    // module channel that count the samples, so that any channel left behind shows.
    void makeRun(int count)
    {
        (void)globals.CANChannel(1)->SetLength(0, 0);
        // Elapsed time, 107, and channel 116 start with equal values, but the repair treats them
        // differently: the gap test expects 107 to be interpolated, while 116 is checked only for
        // moving along with its samples.
        PostRun::Make(globals, count, Rate, {0, 1, 2, 3, 4, 5, 6, 8, 107, 115, 116, 301});
        std::vector<double> sats, time, lat, lon, speed, heading, height, acc, elapsed, index, module;
        for (int i = 0; i < count; ++i) {
            sats.push_back(8);
            time.push_back(SecondsToTime(43200.0 + i / Rate));
            lat.push_back(3000.0);
            // Longitude is west-positive, so falling values mean travel to the east, in line with
            // the heading of 90.
            lon.push_back(60.0 - i * 0.0001);
            speed.push_back(50.0);
            heading.push_back(90.0);
            height.push_back(100.0);
            acc.push_back(i);
            elapsed.push_back(i / Rate);
            index.push_back(1);
            module.push_back(i);
        }
        // The table holds pointers so that the vectors are not copied into the list; they outlive
        // the loop that uses them.
        for (auto [id, values] :
             std::initializer_list<std::pair<int, const std::vector<double>*>>{{0, &sats},
                                                                               {1, &time},
                                                                               {2, &lat},
                                                                               {3, &lon},
                                                                               {4, &speed},
                                                                               {5, &heading},
                                                                               {6, &height},
                                                                               {8, &acc},
                                                                               {107, &elapsed},
                                                                               {115, &index},
                                                                               {116, &elapsed},
                                                                               {301, &module}})
            PostRun::Fill(globals, id, *values);
    }
    // Writes both slots, so a test starts with the two in agreement whichever one the scan or
    // repair reads.
    void set(int id, int index, double value)
    {
        for (int slot : {0, 1})
            globals.ChannelById(id)->SetValueFromDouble(slot, index, value);
    }
    double get(int id, int index, int slot = 1) const
    {
        return globals.ChannelById(id)->ValueAsDouble(slot, index);
    }
    int count(int slot = 1) const { return globals.FileData.GetSampleCount(slot); }
};

// A single bad value at sample 60, with the count the scan must report and the value the repair
// must put there.
struct DropoutCase {
    const char* name;
    int channel;
    double value;
    int expectedScan;
    double repaired;
};

class SingleDropouts : public Repair, public ::testing::WithParamInterface<DropoutCase>
{
};

TEST_P(SingleDropouts, CountedByTheScanAndFilledByTheRepair)
{
    makeRun(100);
    set(GetParam().channel, 60, GetParam().value);
    if (GetParam().channel == 5) { // headings 350, 0, 10 around sample 60
        set(5, 59, 350.0);
        set(5, 61, 10.0);
        // The rest of the run continues at 10 degrees, so the only change of heading is the one
        // across north.
        for (int i = 62; i < 100; ++i)
            set(5, i, 10.0);
    }
    EXPECT_EQ(ScanRunDropouts(globals), GetParam().expectedScan);
    const TScanResult repaired = RepairRun(globals);
    ASSERT_TRUE(repaired.Ok);
    // The count covers inserted samples only. A value filled in place adds none, so it stays 0
    // here although the sample was repaired.
    EXPECT_EQ(repaired.Count, 0);
    EXPECT_NEAR(get(GetParam().channel, 60), GetParam().repaired, 1e-9);
    EXPECT_NEAR(get(GetParam().channel, 60, 0), GetParam().repaired, 1e-9);
    // A second scan must find nothing left to do.
    EXPECT_EQ(ScanRunDropouts(globals), 0);
}

// Each repaired value is the middle of its neighbours: the longitude lies between 59.9941 and
// 59.9939, giving 59.994. For the heading, 350 and 10 are taken as 350 and 370. The scan does not
// count a missing heading, hence 0, but the repair still fills it.
INSTANTIATE_TEST_SUITE_P(Table, SingleDropouts,
                         ::testing::Values(DropoutCase{"speed", 4, 0.0, 1, 50.0},
                                           DropoutCase{"latitude", 2, 0.0, 1, 3000.0},
                                           DropoutCase{"longitude", 3, 0.0, 1, 60.0 - 60 * 0.0001},
                                           // the midpoint across north reads 360, not 0 (0 means missing)
                                           DropoutCase{"heading across north", 5, 0.0, 0, 360.0}),
                         [](const auto& info) {
                             // Test names may contain only letters, digits and underscores, so the
                             // spaces are replaced.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

struct GapCase {
    const char* name;
    double from;              ///< hhmmss.ss before the gap
    double to;                ///< after it
    int missing;              ///< the scan's count
    std::vector<double> fill; ///< times of the filled samples
};

// Each case leaves a hole in time between samples 49 and 50; the repair must insert samples there
// and move everything after it by the same number of places.
class Gaps : public Repair, public ::testing::WithParamInterface<GapCase>
{
};

TEST_P(Gaps, FilledWithEveryChannelKeptInStep)
{
    makeRun(100);
    // Times from sample 50 on continue after the gap.
    const double start = TimeToSeconds(GetParam().to);
    // Sample 49 falls exactly on the time before the gap and sample 50 on the time after it.
    // Working in seconds lets the times on both sides cross a minute or midnight.
    for (int i = 0; i < 100; ++i)
        set(1, i,
            SecondsToTime(i < 50 ? TimeToSeconds(GetParam().from) - (49 - i) / Rate
                                 : start + (i - 50) / Rate));
    set(4, 51, 60.0); // the speed after the gap, to see the ramp
    for (int i = 52; i < 100; ++i)
        set(4, i, 60.0);
    const int w = GetParam().missing;
    // A gap of 0.50 s at 20 Hz spans ten intervals, so nine samples are missing between its ends.
    EXPECT_EQ(ScanRunDropouts(globals), w);
    const TScanResult repaired = RepairRun(globals);
    ASSERT_TRUE(repaired.Ok);
    EXPECT_EQ(repaired.Count, w);
    ASSERT_EQ(count(), 100 + w);
    ASSERT_EQ(count(0), 100 + w);
    for (int k = 1; k <= w; ++k) {
        EXPECT_NEAR(get(1, 49 + k), GetParam().fill[size_t(k - 1)], 1e-6) << k;
        // Inserted samples carry 32 satellites, which is how they are told apart from measured
        // ones.
        EXPECT_EQ(get(0, 49 + k), 32.0);
        EXPECT_NEAR(get(4, 49 + k), 50.0, 1e-9); // speed between samples 49 (50) and b (50)
        EXPECT_NEAR(get(8, 49 + k), 49.0, 1e-6) << "held acceleration";
        EXPECT_NEAR(get(301, 49 + k), 49.0, 1e-6) << "held module channel";
        // Elapsed time is spread evenly over the inserted samples, while the two channels above
        // hold sample 49. With nine missing, the fifth reads 49.5 / 20 = 2.475 s.
        EXPECT_NEAR(get(107, 49 + k), (49.0 + k * (50.0 - 49.0) / (w + 1)) / Rate, 1e-9) << "elapsed time";
    }
    // The first sample after the gap and the end of the run moved w places with every channel.
    EXPECT_NEAR(get(1, 50 + w), GetParam().to, 1e-6);
    EXPECT_EQ(get(8, 99 + w), 99.0);
    EXPECT_EQ(get(301, 99 + w), 99.0);
    EXPECT_EQ(get(116, 99 + w), 99.0 / Rate);
    EXPECT_EQ(ScanRunDropouts(globals), 0);
}

// The differences must be taken in seconds: 120059.90 to 120100.10 looks like 40.2 but is 0.2 s,
// or three missing samples. Across midnight the stored time even falls, from 235959.93 to 0.13,
// for the same 0.2 s.
INSTANTIATE_TEST_SUITE_P(
    Table, Gaps,
    ::testing::Values(GapCase{"half_second",
                              120000.00,
                              120000.50,
                              9,
                              {120000.05, 120000.10, 120000.15, 120000.20, 120000.25, 120000.30, 120000.35,
                               120000.40, 120000.45}},
                      GapCase{"across_a_minute", 120059.90, 120100.10, 3, {120059.95, 120100.00, 120100.05}},
                      GapCase{"across_midnight", 235959.93, 0.13, 3, {235959.98, 0.03, 0.08}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many gaps, dropouts and a zero time in one run: every sample that was not made by the repair still carries
// its own values in every channel, in order.
TEST_F(Repair, ManyRepairsKeepEveryChannelAligned)
{
    makeRun(2000);
    double shift = 0.0;
    std::vector<double> originalTime(2000);
    for (int i = 0; i < 2000; ++i) {
        // The shift adds up, so each gap stays in the times of all later samples. At sample 150 it
        // grows by 0.10 s for two missing samples, at 900 by 0.35 s for seven.
        if (i > 100 && i % 150 == 0) shift += 0.05 * (1 + (i / 150) % 7); // gaps of 1..7 missing samples
        originalTime[size_t(i)] = SecondsToTime(43200.0 + i / Rate + shift);
        set(1, i, originalTime[size_t(i)]);
        // Speed dropouts at 50, 147, 244 and so on; some fall close to a gap, as 147 does before
        // the one at 150.
        if (i % 97 == 50) set(4, i, 0.0);
    }
    set(1, 777, 0.0);
    const int dropouts = ScanRunDropouts(globals);
    EXPECT_GT(dropouts, 0);
    const TScanResult repaired = RepairRun(globals);
    ASSERT_TRUE(repaired.Ok);
    // Gaps counted but not filled (a dropout 20 or 40 samples back) add nothing.
    EXPECT_GT(count(), 2000);
    EXPECT_LE(count(), 2000 + repaired.Count);
    int previous = -1;
    for (int k = 0; k < count(); ++k) {
        // The module channel holds the sample's original index, and an inserted sample repeats the
        // one before it.
        const int original = int(get(301, k));
        // Equal is allowed because inserted samples hold the previous index; a smaller one would
        // mean samples out of order.
        ASSERT_GE(original, previous) << k;
        ASSERT_EQ(get(8, k), original) << k;
        if (get(0, k) != 32.0) {
            // A measured sample must be strictly later than its predecessor, so none may appear
            // twice.
            ASSERT_GT(original, previous) << k;
            ASSERT_NEAR(get(1, k), originalTime[size_t(original)], 1e-9) << k;
        }
        previous = original;
    }
    // The last original sample is still at the end, so the inserted samples pushed nothing off the
    // run.
    EXPECT_EQ(previous, 1999);
    EXPECT_EQ(ScanRunDropouts(globals), 0);
}

TEST_F(Repair, GapsAtLowSpeedOrAtFilledSamplesAreLeftAlone)
{
    makeRun(100);
    // The times jump by 0.55 s at sample 50, a gap that would count as ten missing samples at
    // normal speed.
    for (int i = 50; i < 100; ++i)
        set(1, i, SecondsToTime(43200.0 + 0.5 + i / Rate));
    const auto slot1 = PostRun::Snapshot(globals, 1);
    set(0, 50, 32);
    // Sample 50 is marked with 32 satellites as already filled, so the gap in front of it is not
    // counted again.
    EXPECT_EQ(ScanRunDropouts(globals), 0);
    set(0, 50, 8);
    for (int i = 0; i < 100; ++i)
        set(4, i, 4.0);
    // The satellites are normal again, so only the low speed of 4 can keep the gap from being
    // counted.
    EXPECT_EQ(ScanRunDropouts(globals), 0);
}

// The zero-time sample goes from every channel; the one-sample gap it leaves is then filled like any gap.
TEST_F(Repair, ZeroTimeSampleIsReplacedInEveryChannel)
{
    makeRun(100);
    set(1, 60, 0.0);
    set(8, 60, -1.0);
    set(301, 60, -1.0);
    const TScanResult repaired = RepairRun(globals);
    ASSERT_TRUE(repaired.Ok);
    EXPECT_EQ(repaired.Count, 1);
    // One sample removed and one inserted leave the length as it was.
    ASSERT_EQ(count(), 100);
    EXPECT_EQ(get(0, 60), 32.0);
    // The time is rebuilt from the neighbours: sample 60 at 20 Hz is 3.00 s after 12:00:00.
    EXPECT_NEAR(get(1, 60), 120003.00, 1e-6);
    // The value is held from sample 59; the -1 planted in the removed sample must be gone.
    EXPECT_EQ(get(8, 60), 59.0);
    EXPECT_EQ(get(301, 60), 59.0);
    EXPECT_NEAR(get(107, 60), 60.0 / Rate, 1e-9);
    // From 61 on every channel is back at its own index, so the removal and the insertion
    // cancelled out in each of them.
    for (int i = 61; i < 100; ++i) {
        ASSERT_EQ(get(8, i), double(i));
        ASSERT_EQ(get(301, i), double(i));
        ASSERT_EQ(get(116, i), i / Rate);
    }
}

TEST_F(Repair, AbortedRepairLeavesBothSlotsUnchanged)
{
    makeRun(2000);
    set(4, 1500, 0.0);
    for (int i = 1000; i < 2000; ++i)
        set(1, i, SecondsToTime(43200.0 + 0.5 + i / Rate));
    const auto slot0 = PostRun::Snapshot(globals, 0);
    const auto slot1 = PostRun::Snapshot(globals, 1);
    int reports = 0;
    const TScanResult result = RepairRun(globals, [&](int position, int maximum) {
        // Progress is reported at multiples of 512. The maximum may exceed the 2000 original
        // samples because the run can grow during the repair.
        EXPECT_EQ(position % 512, 0);
        EXPECT_GE(maximum, 2000);
        // The third report returns false and asks for the stop; the count of exactly 3 below shows
        // that no further report follows.
        return ++reports < 3;
    });
    EXPECT_TRUE(result.Aborted);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(PostRun::Snapshot(globals, 0), slot0);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), slot1);
    // The same run is repaired again without a refresh, which works only because the abort left it
    // untouched.
    const TScanResult done = RepairRun(globals, [](int, int) { return true; });
    EXPECT_FALSE(done.Aborted);
    EXPECT_EQ(done.Count, 10); // 0.55 s between samples 999 and 1000 at 20 Hz
    EXPECT_EQ(count(), 2010);
}

TEST_F(Repair, ScanChangesNothing)
{
    makeRun(100);
    set(4, 40, 0.0);
    const auto slot0 = PostRun::Snapshot(globals, 0);
    EXPECT_EQ(ScanRunDropouts(globals), 1);
    EXPECT_EQ(PostRun::Snapshot(globals, 0), slot0);
}

TEST_F(Repair, StandstillHeadingTakesTheMovementsHeading)
{
    makeRun(40);
    for (int i = 0; i < 40; ++i)
        set(5, i, 10.0 + i);
    for (int i : {0, 1, 2, 37, 38, 39})
        set(4, i, 0.0);
    // The view names the channels, the slot and the number of samples; the fix works on slot 1 in
    // place.
    TRunView run{TChannelSet::Of(globals), 1, 40};
    FixStandstillHeading(run);
    // Movement begins at sample 3, and the heading is taken five samples further on, at 8, where
    // it is 18. Sample 3 is overwritten as well although it already moves.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(get(5, i), 10.0 + 8) << i;
    // The mirror image at the end: the last moving sample is 36, and the heading comes from 31,
    // which is 41.
    for (int i = 36; i < 40; ++i)
        EXPECT_EQ(get(5, i), 10.0 + 31) << i;
    // Never moving: nothing to take a heading from, nothing changes.
    for (int i = 0; i < 40; ++i)
        set(4, i, 0.0);
    const auto before = PostRun::Snapshot(globals, 1);
    FixStandstillHeading(run);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), before);
}

TEST_F(Repair, PaddingTimesGoThroughSecondsAndSpeedsStayPositive)
{
    makeRun(40);
    for (int i = 0; i < 40; ++i) {
        set(1, i, SecondsToTime(43200.1 + i / Rate));
        set(4, i, i == 0 ? 0.0 : 30.0);
    }
    TRunView run{TChannelSet::Of(globals), 1, 40};
    ASSERT_TRUE(TrimAndPadRun(run, Rate, 1.0));
    // Five samples are added at each end, 40 + 10. No sample is trimmed.
    EXPECT_EQ(run.Count, 50);
    // Sample 0 was at 120000.10, so the first added one is 0.25 s earlier, at 115959.85.
    // Subtracting from the stored number would give 119999.85, which is no valid time.
    const std::vector<double> expected{115959.85, 115959.90, 115959.95, 120000.00, 120000.05, 120000.10};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(get(1, k), expected[size_t(k)], 1e-6) << k;
    // The speeds begin with 0 and 30; extending that line backwards would give -30, so the padding
    // has to stop at 0.
    for (int k = 0; k < 50; ++k)
        EXPECT_GE(get(4, k), 0.0) << k;
    EXPECT_EQ(get(8, 5), 0.0);   // original sample 0, moved 5 places
    EXPECT_EQ(get(8, 44), 39.0); // original last sample
}

struct TimeCase {
    double time;
    double seconds;
};
class TimeConversions : public ::testing::TestWithParam<TimeCase>
{
};
TEST_P(TimeConversions, BothWays)
{
    EXPECT_NEAR(TimeToSeconds(GetParam().time), GetParam().seconds, 1e-9);
    EXPECT_NEAR(SecondsToTime(GetParam().seconds), GetParam().time, 1e-9);
}
// 101.5 has no hour digits and means one minute and 1.5 s, hence 61.5. Likewise 115959.85 is 39600
// + 3540 + 59.85 = 43199.85.
INSTANTIATE_TEST_SUITE_P(Table, TimeConversions,
                         ::testing::Values(TimeCase{120000.0, 43200.0}, TimeCase{115959.85, 43199.85},
                                           TimeCase{235959.99, 86399.99}, TimeCase{101.5, 61.5}));

TEST(TimeText, SecondsWrapAndPadding)
{
    // Seconds past the end of the day wrap to the next one, and a negative value on the following
    // line wraps to the evening before.
    EXPECT_NEAR(SecondsToTime(86400.05), 0.05, 1e-9);
    EXPECT_NEAR(SecondsToTime(-0.05), 235959.95, 1e-9);
    EXPECT_EQ(TimeToSeconds(0.0), 0.0);
    // The width of 9 includes the decimal point and both decimals, so two zeros are put in front
    // of 1234.50.
    EXPECT_EQ(FormatFixedPadded(1234.5, 9, 2), QStringLiteral("001234.50"));
}

} // namespace
