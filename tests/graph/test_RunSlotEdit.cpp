// Whole-run edits that keep every channel in step, and copying one run slot into another.
#include "PostRunSupport.h"
#include "graph/uRunSlotEdit.h"

#include <gtest/gtest.h>

namespace
{

// Edits whole runs and checks that the channels stay aligned, then checks the speed factors. The
// fixture gives five channels the same ten samples, 1 to 10, so each value is its index plus one
// and a shift shows up at once. Tests take a view of a slot, pass it to an edit, and then read
// both the view's updated Count and the channels through it. The global pointer refers to the
// fixture's own object and is cleared again after each test.
class RunSlotEdit : public ::testing::Test
{
protected:
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    void SetUp() override
    {
        GlobalVariables = &globals;
        PostRun::Make(globals, 10, 20.0, {0, 4, 106, 116, 301});
        std::vector<double> index;
        for (int i = 0; i < 10; ++i)
            index.push_back(i + 1);
        for (int id : {0, 4, 106, 116, 301})
            PostRun::Fill(globals, id, index);
    }
    void TearDown() override { GlobalVariables = nullptr; }
    // The count is read when the view is made; after that the edits keep the view's own Count up
    // to date.
    TRunView view(int slot)
    {
        return {TChannelSet::Of(globals), slot, globals.FileData.GetSampleCount(slot)};
    }
};

TEST_F(RunSlotEdit, InsertHoldsThePreviousSampleInEveryChannel)
{
    TRunView run = view(1);
    // Inserting 2 at index 3 repeats the 3.0 of index 2 at 3 and 4. The old index 3 (4.0) moves to
    // 5 and the old last sample (10.0) from 9 to 11.
    ASSERT_TRUE(InsertRunSamples(run, 3, 2));
    EXPECT_EQ(run.Count, 12);
    for (int id : {0, 4, 106, 116, 301}) {
        const TChannelRef channel(run, id);
        EXPECT_EQ(channel(2), 3.0) << id;
        EXPECT_EQ(channel(3), 3.0) << id;
        EXPECT_EQ(channel(4), 3.0) << id;
        EXPECT_EQ(channel(5), 4.0) << id;
        EXPECT_EQ(channel(11), 10.0) << id;
    }
    // Index 0 has no sample before it, so the new one takes the value of the old first sample,
    // 1.0.
    ASSERT_TRUE(InsertRunSamples(run, 0, 1));
    EXPECT_EQ(TChannelRef(run, 4)(0), 1.0);
    EXPECT_FALSE(TChannelRef(run, 5).HasData()); // a channel without data stays empty
}

TEST_F(RunSlotEdit, RemoveTakesTheSamplesFromEveryChannel)
{
    TRunView run = view(1);
    // Indices 2, 3 and 4 go (values 3, 4 and 5), so index 2 now holds 6.0 and 10 samples become 7.
    RemoveRunSamples(run, 2, 3);
    EXPECT_EQ(run.Count, 7);
    for (int id : {0, 4, 106, 116, 301})
        EXPECT_EQ(TChannelRef(run, id)(2), 6.0) << id;
    // Index 6 is the last of the 7 samples, so a request for 100 removes just one.
    RemoveRunSamples(run, 6, 100); // past the end: only what is there goes
    EXPECT_EQ(run.Count, 6);
}

TEST_F(RunSlotEdit, CopyRunSlotCopiesEveryChannelTheCountRateAndComments)
{
    (void)globals.StandardChannel.Heading.SetLength(0, 15); // only in the target: emptied by the copy
    globals.FileData.Comments[1] = QStringList{QStringLiteral("Log Rate (Hz) : 20.0")};
    globals.FileData.SetSampleCount(1, 10);
    ASSERT_TRUE(CopyRunSlot(globals, 1, 0));
    EXPECT_EQ(PostRun::Snapshot(globals, 0), PostRun::Snapshot(globals, 1));
    // The source has no Heading data, so the target must lose its own rather than keep stale
    // samples.
    EXPECT_FALSE(globals.StandardChannel.Heading.HasData(0));
    EXPECT_EQ(globals.FileData.Comments[0], globals.FileData.Comments[1]);
    // A copy into slot 7 is refused through the return value.
    EXPECT_FALSE(CopyRunSlot(globals, 1, 7));
}

TEST(StoredSpeed, KilometresPerHourPerUnit)
{
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Mph;
    // The factor turns a stored speed into km/h: 100 stored as mph is 160.9344 km/h.
    EXPECT_DOUBLE_EQ(KmhPerStoredSpeed(globals), 1.609344);
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Knots;
    EXPECT_DOUBLE_EQ(KmhPerStoredSpeed(globals), 1.852);
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Kmh;
    EXPECT_DOUBLE_EQ(KmhPerStoredSpeed(globals), 1.0);
}

} // namespace
