// The run model: sample lookups, runs built from the run slots, absent channels, NaN and empty runs.
#include "GraphTestSupport.h"

#include "graph/uGraphView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using GraphTest::NaN;

namespace
{

// Checks how run slots become the arrays a graph draws, and how a position on the x axis becomes a
// sample index. The model tests go in a fixed order: fill the slots, set up the channel slots,
// then build the run and read it. A built run views a slot's own array where it can and holds its
// own values where gaps are filled or smoothing applies; in both cases later writes to the slot
// must not show in it. The last tests cover value ranges and the summaries kept with each array.
struct LookupCase {
    std::vector<double> xs;
    double x;
    bool found;
    int index;
    TSampleAt::Where where;
};

class SampleLookup : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(SampleLookup, NeverLeavesTheRun)
{
    const LookupCase& c = GetParam();
    const std::optional<TSampleAt> at = SampleIndexAtX(c.xs, c.x);
    // Stops the test on a mismatch, so at is read below only when it holds a value. For cases that
    // find nothing, the index and position in the table are not compared.
    ASSERT_EQ(at.has_value(), c.found);
    if (!at) return;
    EXPECT_EQ(at->Index, c.index);
    EXPECT_EQ(at->Position, c.where);
    EXPECT_GE(at->Index, 0);
    EXPECT_LT(at->Index, int(c.xs.size()));
}

using W = TSampleAt::Where;
// The lookup takes the last sample whose x is not above the one asked for: 1.5 in {0, 1, 2} gives
// index 1, and 1.0 in {0, 1, 1, 1, 2} gives 3. An x outside the run gives the nearest end, marked
// Before or After, so a caller can tell it from a real hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleLookup,
    ::testing::Values(LookupCase{{}, 1.0, false, 0, W::Inside},        // no samples
                      LookupCase{{0, 1, 2}, NaN, false, 0, W::Inside}, // NaN cursor
                      LookupCase{{5, 6, 7}, 4.0, true, 0, W::Before},  // before a compare run
                      LookupCase{{0, 1, 2}, 0.0, true, 0, W::Inside},  // first sample
                      LookupCase{{0, 1, 2}, 1.5, true, 1, W::Inside},  // between samples
                      LookupCase{{0, 1, 2}, 2.0, true, 2, W::Inside},  // exactly the last
                      LookupCase{{0, 1, 2}, 2.5, true, 2, W::After},   // beyond the last
                      LookupCase{
                          {0, 1, 1, 1, 2}, 1.0, true, 3, W::Inside}, // equal distances: the last of them
                      LookupCase{{0, 0.1, 0.2, 0.3}, 0.3, true, 3, W::Inside})); // held-as-binary times

TEST(GraphData, FillGapsForwardKeepsXOrdered)
{
    std::vector<double> xs{NaN, 1, NaN, 3, NaN};
    FillGapsForward(xs);
    // A leading gap has nothing before it and takes the first real value; later gaps repeat the
    // value before them. The result never falls, though it may hold equal neighbours.
    EXPECT_EQ(xs, (std::vector<double>{1, 1, 1, 3, 3}));
}

TEST(GraphData, SmoothingAndColourSettersKeepTheirLimits)
{
    TChannelInfo info;
    info.SetSmoothing(1500);
    info.SetSmoothingApplied(1000);
    // Both smoothing setters cap at 999, whether the value is far above the limit or just one
    // over.
    EXPECT_EQ(info.Smoothing, 999);
    EXPECT_EQ(info.GetSmoothingApplied(), 999);
    // Runs 5 and 0 are out of range: setting their colour does nothing, and reading it gives 0.
    info.SetRunColour(5, 0xFF123456);
    info.SetRunColour(0, 0xFF123456);
    EXPECT_EQ(info.GetRunColour(0), 0u);
    EXPECT_EQ(info.GetRunColour(5), 0u);
    info.SetRunColour(2, 0xFF123456);
    EXPECT_EQ(info.GetRunColour(2), 0xFF123456u);
}

TEST(GraphData, BuildRunCopiesArraysAndReplacesMissingSpeedByZero)
{
    GraphTest::Environment env;
    // One gap at sample 7. Its neighbour, sample 8, must still read 40 + 8 = 48.
    env.fillRun(1, 50, 10.0, [](int i) { return i == 7 ? NaN : 40.0 + i; });
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    TRunData& run = model.BuildRun(1);
    ASSERT_EQ(run.SampleCount, 50);
    EXPECT_EQ(run.Speed[7], 0.0);
    EXPECT_DOUBLE_EQ(run.Speed[8], 48.0);
    EXPECT_DOUBLE_EQ(run.Time[10], 1.0);
    EXPECT_DOUBLE_EQ(run.SlotValue(2, 3), 3.0); // heading
    // The run slot keeps its gap: the model never writes back.
    EXPECT_TRUE(std::isnan(env.globals.ChannelById(GraphChannel::Speed)->ValueAsDouble(1, 7)));
}

TEST(GraphData, ChannelAbsentFromACompareRunHasNoValuesThere)
{
    GraphTest::Environment env;
    env.fillRun(1, 20, 10.0, [](int) { return 30.0; });
    env.fillRun(2, 20, 10.0, [](int) { return 30.0; });
    (void)env.globals.ChannelById(5)->SetLength(2, 0); // heading missing in compare run 1
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    model.BuildRun(1);
    model.BuildRun(2);
    EXPECT_FALSE(model.Run(1)->Channels[2].Absent());
    // Presence is judged for each run separately. The heading missing from slot 2 reads as NaN
    // there, not as 0, which would be a valid heading.
    EXPECT_TRUE(model.Run(2)->Channels[2].Absent());
    EXPECT_TRUE(std::isnan(model.Run(2)->SlotValue(2, 5)));
}

TEST(GraphData, ChannelWithNaNFirstSampleIsStillPresent)
{
    GraphTest::Environment env;
    env.fillRun(1, 20, 10.0, [](int) { return 30.0; });
    // Only the first sample is a gap. A channel counts as absent for lacking samples, not for
    // starting with NaN.
    env.setChannel(5, 1, 20, [](int i) { return i == 0 ? NaN : double(i); });
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    model.BuildRun(1);
    EXPECT_FALSE(model.Run(1)->Channels[2].Absent());
}

TEST(GraphData, RunWithoutSamplesBuildsEmptyAndLooksUpNothing)
{
    GraphTest::Environment env;
    // A file name without samples is enough to build the run, which then has empty arrays.
    env.globals.FileData.SetFileName(1, QStringLiteral("empty.zav"));
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    const TRunData& run = model.BuildRun(1);
    EXPECT_EQ(run.SampleCount, 0);
    EXPECT_TRUE(run.Speed.empty());
    EXPECT_FALSE(model.SampleIndexAt(1, 0.0).has_value());
    EXPECT_FALSE(model.SampleIndexAt(3, 0.0).has_value()); // a run that is not shown
}

TEST(GraphData, SlotValueOutsideTheRunIsNaN)
{
    GraphTest::Environment env;
    env.fillRun(1, 5, 10.0, [](int) { return 30.0; });
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    const TRunData& run = model.BuildRun(1);
    // The run has samples 0 to 4, so 5 is the first index past the end.
    for (int i : {-1, 5, 1000})
        EXPECT_TRUE(std::isnan(run.SlotValue(2, i))) << i;
    // There is no channel slot 65, and the answer is again NaN, not a read outside the array.
    EXPECT_TRUE(std::isnan(run.SlotValue(65, 0)));
}

TEST(GraphData, ExtraChannelSlotsTakeNameOrCanNumber)
{
    GraphTest::Environment env;
    env.fillRun(1, 5, 10.0, [](int) { return 30.0; });
    // Set before SetupChannelSlots, which takes the names over. Extra channel 1 lands in slot 33;
    // channel 2 in slot 34 has no name and gets "CAN" and its number.
    env.globals.CANChannel(1)->SetName(QStringLiteral("Oil"));
    env.globals.CANChannel(1)->SetUnits(QStringLiteral("bar"));
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    EXPECT_EQ(model.Slot(33).Name, QStringLiteral("Oil"));
    EXPECT_EQ(model.Slot(33).Units, QStringLiteral("bar"));
    EXPECT_EQ(model.Slot(34).Name, QStringLiteral("CAN2"));
}

} // namespace

namespace
{

TEST(GraphData, HiddenSlotsReadTheRunSlotAndHoldNoCopy)
{
    GraphTest::Environment env;
    env.fillRun(1, 50, 10.0, [](int) { return 30.0; });
    env.setChannel(16, 1, 50, [](int i) { return double(i % 7); }); // GLONASS satellites, not shown
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    const TRunData& run = model.BuildRun(1);
    const TChannels& hidden = run.Channels[7];
    EXPECT_FALSE(hidden.Absent());
    // A hidden channel is known to be present but holds no values in the run. SlotValue then reads
    // the run slot itself: sample 10 gives 10 % 7 = 3.
    EXPECT_TRUE(hidden.Values.empty());
    EXPECT_EQ(run.SlotValue(7, 10), 3.0);
    // The run's length still limits the read when it goes through to the slot.
    EXPECT_TRUE(std::isnan(run.SlotValue(7, 50)));
    EXPECT_EQ(model.SlotValues(7, 1).size(), 50u); // made when something draws it
    model.Slot(7).SetSmoothing(2);
    // Smoothed values exist nowhere in the slot, so the run has to keep them itself.
    model.Smooth(7, 1);
    EXPECT_EQ(run.Channels[7].Values.size(), 50u); // a smoothed slot holds its values
    EXPECT_TRUE(run.Channels[3].Absent());         // height: not in the file
}

} // namespace

namespace
{

// Returns the slot's array by reference, because Views compares identity and a copy would never
// match. as_const makes the subscript a plain read. The cast throws for a channel that does not
// hold doubles, so this suits double channels only.
const std::vector<double>& slotArray(TGlobalVariables& globals, int id, int slot)
{
    return std::as_const(dynamic_cast<TChannelData<double>&>(*globals.ChannelById(id)).Data)[size_t(slot)];
}

TEST(GraphData, ARunReadsTheSlotsArraysAndAWriteAfterwardsLeavesWhatTheGraphShows)
{
    GraphTest::Environment env;
    env.fillRun(1, 50, 10.0, [](int i) { return 40.0 + i; });
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    const TRunData& run = model.BuildRun(1);
    // Speed, time, distance and the shown heading are the slot's own arrays, not copies.
    EXPECT_TRUE(run.Speed.Views(slotArray(env.globals, GraphChannel::Speed, 1)));
    // Views asks whether it is the same array, not whether the values are equal; a copy with equal
    // values would fail.
    EXPECT_TRUE(run.Time.Views(slotArray(env.globals, GraphChannel::Time, 1)));
    EXPECT_TRUE(run.Distance.Views(slotArray(env.globals, GraphChannel::Distance, 1)));
    EXPECT_TRUE(run.Channels[2].Values.Views(slotArray(env.globals, 5, 1)));

    // Writes after the graph took its view: by value, through the bulk array, by a new length.
    env.globals.ChannelById(GraphChannel::Speed)->SetValueFromDouble(1, 3, 99.0);
    // GetData hands out the array for writing, so it must part the slot from the run's view just
    // as a single-value write does.
    dynamic_cast<TChannelData<double>&>(*env.globals.ChannelById(5)).GetData(1)[3] = 200.0;
    (void)env.globals.ChannelById(GraphChannel::Time)->SetLength(1, 10);
    // The run keeps the array it was built on, here 40 + 3 = 43, while the slot reads 99 below.
    EXPECT_EQ(run.Speed[3], 43.0);
    EXPECT_EQ(run.SlotValue(2, 3), 3.0);
    // Shortening the slot to 10 samples leaves the run's 50 times in place, so drawing from the
    // run stays within its arrays.
    EXPECT_EQ(run.Time.size(), 50u);
    EXPECT_DOUBLE_EQ(run.Time[49], 4.9);
    EXPECT_EQ(env.globals.ChannelById(GraphChannel::Speed)->ValueAsDouble(1, 3), 99.0);
    EXPECT_EQ(env.globals.ChannelById(5)->ValueAsDouble(1, 3), 200.0);

    // Building the run again shows what the slot holds now.
    (void)env.globals.ChannelById(GraphChannel::Time)->SetLength(1, 50);
    // The slot's time array was set back to 50 samples first, so that it matches the other
    // channels again.
    const TRunData& again = model.BuildRun(1);
    EXPECT_EQ(again.Speed[3], 99.0);
    EXPECT_EQ(again.SlotValue(2, 3), 200.0);
}

TEST(GraphData, ARunSharingSlotZerosArrayKeepsItsValuesWhenEitherSlotIsWritten)
{
    GraphTest::Environment env;
    env.fillRun(1, 20, 10.0, [](int i) { return 40.0 + i; });
    auto& speed = dynamic_cast<TChannelData<double>&>(*env.globals.ChannelById(GraphChannel::Speed));
    // Slot 0 now uses slot 1's array, and the run built below becomes its third user.
    speed.Data.Share(0, speed.Data, 1);
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    const TRunData& run = model.BuildRun(1);
    // Each write may change only the slot it names. Sample 5 changes in slot 0 alone and sample 6
    // in slot 1 alone; the run keeps 45 and 46.
    speed.SetValue(0, 5, 1.0);
    speed.SetValue(1, 6, 2.0);
    EXPECT_EQ(run.Speed[5], 45.0);
    EXPECT_EQ(run.Speed[6], 46.0);
    EXPECT_EQ(speed.GetValue(0, 5), 1.0);
    EXPECT_EQ(speed.GetValue(0, 6), 46.0);
    EXPECT_EQ(speed.GetValue(1, 5), 45.0);
}

TEST(GraphData, GapsSmoothingAndNarrowChannelsGetTheGraphsOwnValues)
{
    GraphTest::Environment env;
    env.fillRun(1, 30, 10.0, [](int i) { return i == 4 ? NaN : 40.0 + i; });
    env.setChannel(GraphChannel::Time, 1, 30, [](int i) { return i == 10 ? NaN : i / 10.0; });
    TGraphModel model(env.globals);
    model.SetupChannelSlots(true);
    // Has to be set before BuildRun, which applies the smoothing while it builds.
    model.Slot(2).SetSmoothing(2);
    const TRunData& run = model.BuildRun(1);
    // Filling the gap in the shared array would change the slot, so the run gets its own.
    EXPECT_FALSE(run.Speed.Views(slotArray(env.globals, GraphChannel::Speed, 1)));
    EXPECT_EQ(run.Speed[4], 0.0);
    EXPECT_FALSE(run.Time.Views(slotArray(env.globals, GraphChannel::Time, 1)));
    // The time gap at sample 10 repeats sample 9, which is 0.9 s.
    EXPECT_DOUBLE_EQ(run.Time[10], 0.9);
    EXPECT_FALSE(run.Channels[2].Values.Views(slotArray(env.globals, 5, 1)));
    // The heading rises by 1 per sample, so this mean equals the unsmoothed value; it is the Views
    // check above that shows the smoothed copy.
    EXPECT_DOUBLE_EQ(run.SlotValue(2, 10), 10.0); // mean of 8..12
    EXPECT_DOUBLE_EQ(run.SlotValue(0, 0), 0.0);    // lateral acceleration, a single-precision channel
    // The slot keeps its gaps.
    EXPECT_TRUE(std::isnan(env.globals.ChannelById(GraphChannel::Time)->ValueAsDouble(1, 10)));
    EXPECT_TRUE(std::isnan(env.globals.ChannelById(GraphChannel::Speed)->ValueAsDouble(1, 4)));
}

} // namespace

namespace
{

TEST(GraphData, ARunArraysRangeLeavesNaNOutLikeAnyOther)
{
    const std::vector<double> values{NaN, 3.0, -2.0, NaN, 1.0};
    const TSampleArray array(values);
    EXPECT_EQ(ValueRange(array), ValueRange(std::span<const double>(values)));
    // Gaps count neither as low nor as high: 3, -2 and 1 give -2 to 3.
    EXPECT_EQ(ValueRange(array), (TAxisRange{-2.0, 3.0}));
    EXPECT_EQ(ValueRange(array), (TAxisRange{-2.0, 3.0})); // the kept answer
    // With nothing but gaps there is no range at all, the same answer as for an empty array.
    EXPECT_FALSE(ValueRange(TSampleArray(std::vector<double>{NaN})).has_value());
    EXPECT_FALSE(ValueRange(TSampleArray()).has_value());
}

} // namespace

TEST(GraphData, SummariesWorkedOutSideBySideAreThoseWorkedOutOneByOne)
{
    // Long enough in all for the threads: arrays with gaps, unordered and ordered ones, a copy sharing its
    // original's summary, one already worked out and an empty one.
    std::vector<std::vector<double>> values;
    // Even arrays are rising lines and odd ones are sine waves that go up and down, so both
    // answers of Ordered occur. Each is 1001 values longer than the one before, so no two have the
    // same length.
    for (int a = 0; a < 6; ++a) {
        std::vector<double> v(300000 + size_t(a) * 1001);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = a % 2 == 0 ? double(i) * 0.5 : std::sin(double(i) / (40.0 + a)) * (a + 1);
        // Only array 3 has a gap, so HasGap must differ between arrays.
        if (a == 3)
            v[12345] = NaN;
        values.push_back(std::move(v));
    }
    std::vector<TSampleArray> arrays;
    for (const std::vector<double>& v : values)
        arrays.emplace_back(v);
    (void)arrays[4].Extent();
    // Taken before array 1 has a summary, so the two must share one that is worked out later.
    const TSampleArray copy = arrays[1];
    const TSampleArray empty;
    std::vector<const TSampleArray*> all{&empty, &copy};
    // Points into the vector, so arrays must not grow after this: growing could move its elements
    // and leave the pointers dangling.
    for (const TSampleArray& a : arrays)
        all.push_back(&a);
    TSampleArray::Summarise(all);
    for (size_t k = 0; k < values.size(); ++k) {
        // A fresh array works out its summary on its own and gives the value to compare with.
        const TSampleArray alone(values[k]);
        EXPECT_EQ(arrays[k].Extent(), alone.Extent()) << k;
        EXPECT_EQ(arrays[k].HasGap(), alone.HasGap()) << k;
        EXPECT_EQ(arrays[k].Ordered(), alone.Ordered()) << k;
        EXPECT_EQ(arrays[k].Blocks().Low, alone.Blocks().Low) << k;
        EXPECT_EQ(arrays[k].Blocks().High, alone.Blocks().High) << k;
    }
    EXPECT_EQ(copy.Extent(), arrays[1].Extent());
    // Compares addresses: the copy must use the very same blocks, not equal ones worked out twice.
    EXPECT_EQ(&copy.Blocks(), &arrays[1].Blocks());
    EXPECT_FALSE(empty.Extent().has_value());
}
