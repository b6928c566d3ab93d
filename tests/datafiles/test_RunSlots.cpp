// Sizing and clearing run slots: which channels a file's columns size, spare samples, appending, emptying;
// and a file on disk that the load must leave as it found it.
#include "LoadTestSupport.h"

#include "datafiles/uZAV_RunSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace LoadTest;

namespace {

// Numbers the listed members 0, 1, 2 and so on in the order given; the others keep the defaults of
// TVar_To_Load.
TVar_To_Load columns(std::initializer_list<int TVar_To_Load::*> fields)
{
    TVar_To_Load vars;
    int column = 0;
    for (int TVar_To_Load::*field : fields)
        vars.*field = column++;
    return vars;
}

} // namespace

// The sized list holds the channel Ids that must get arrays; the test expects every other channel
// to stay empty. Ids 107 and 109 are in each case, even the one without columns.
struct SizingCase {
    const char* name;
    TVar_To_Load vars;
    std::vector<int> sized;
};

class Sizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(Sizing, ChannelsOfTheFileColumnsOnly)
{
    Environment env;
    TRunStage stage;
    ASSERT_TRUE(SizeRunSlotArrays(stage.Channels(), 2, GetParam().vars, 100, false));
    // Going through all channels also catches one that was sized without being wanted. Slot 1 must
    // stay empty, since only slot 2 was asked for.
    for (TChannelBase* channel : stage.Channels().All()) {
        const bool wanted = std::find(GetParam().sized.begin(), GetParam().sized.end(), channel->Id) !=
                            GetParam().sized.end();
        EXPECT_EQ(channel->GetLength(2), wanted ? 100 + SpareSamples : 0) << channel->Id;
        EXPECT_EQ(channel->GetLength(1), 0) << channel->Id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunSlots, Sizing,
    ::testing::Values(
        SizingCase{"NoColumns", TVar_To_Load(), {107, 109}},
        SizingCase{"SatellitesAndTime",
                   columns({&TVar_To_Load::SatsCol, &TVar_To_Load::TimeCol}),
                   {0, 100, 101, 113, 114, 1, 107, 109}},
        SizingCase{"SpeedAndHeading",
                   columns({&TVar_To_Load::VelocityCol, &TVar_To_Load::HeadingCol}),
                   {4, 105, 106, 103, 5, 104, 107, 108, 109, 111, 112}},
        SizingCase{"YawSensorModule",
                   columns({&TVar_To_Load::ModuleYawRateCol, &TVar_To_Load::ModuleLatAccCol}),
                   {18, 19, 107, 109}},
        SizingCase{"ModuleChannels", [] {
                       // A pointer to an int member cannot name an array element, so columns()
                       // cannot build this case. Element 0 sizes channel 301 and element 31 sizes
                       // 332.
                       TVar_To_Load vars;
                       vars.ModuleCol[0] = 0;
                       vars.ModuleCol[31] = 1;
                       return vars;
                   }(),
                   {301, 332, 107, 109}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunSlots, AppendKeepsArraysTheFileDoesNotHave)
{
    Environment env;
    TRunStage stage;
    const TVar_To_Load withSpeed = columns({&TVar_To_Load::TimeCol, &TVar_To_Load::VelocityCol});
    ASSERT_TRUE(SizeRunSlotArrays(stage.Channels(), 1, withSpeed, 10, false));
    stage.Channels().ById(4)->SetValueFromDouble(1, 9, 42.0);
    // The second file has no speed column, but appending must keep the speed already held: its
    // array grows with the run, and sample 9, the last of the first ten, still reads 42.
    ASSERT_TRUE(SizeRunSlotArrays(stage.Channels(), 1, columns({&TVar_To_Load::TimeCol}), 30, true));
    EXPECT_EQ(stage.Channels().ById(4)->GetLength(1), 30 + SpareSamples);
    EXPECT_EQ(stage.Channels().ById(4)->ValueAsDouble(1, 9), 42.0);
    // Without appending, the same columns empty the speed array.
    ASSERT_TRUE(SizeRunSlotArrays(stage.Channels(), 1, columns({&TVar_To_Load::TimeCol}), 30, false));
    EXPECT_EQ(stage.Channels().ById(4)->GetLength(1), 0);
}

TEST(RunSlots, ClearRunSlotWithCountZeroEmptiesTheSlot)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    // The call names slot 1, yet slot 0 must come out empty as well, in its samples, file name and
    // arrays.
    ASSERT_TRUE(RunSlots::ClearRunSlot(env.globals, 1, true, TVar_To_Load(), 0));
    for (const int slot : {0, 1}) {
        EXPECT_EQ(env.count(slot), 0);
        EXPECT_TRUE(env.globals.FileData.FileName[size_t(slot)].isEmpty());
        for (TChannelBase* channel : TChannelSet::Of(env.globals).All())
            EXPECT_EQ(channel->GetLength(slot), 0) << channel->Id;
    }
}

TEST(RunSlots, CancelledSizingStops)
{
    Environment env;
    TRunStage stage;
    int asked = 0;
    EXPECT_FALSE(SizeRunSlotArrays(stage.Channels(), 1, columns({&TVar_To_Load::SatsCol}), 10, false,
                                   [&asked] { return ++asked > 3; }));
    // The fourth question is the first one answered with stop, so a count of 4 shows that the
    // sizing asked nothing more after it.
    EXPECT_EQ(asked, 4);
}

// A day's run is sized on several threads: every array the columns want is there, whole, new samples zero
// and the samples it held kept, as on one thread, whether the arrays grow or shrink.
TEST(RunSlots, LargeRunsAreSizedWholeKeepingWhatTheyHeld)
{
    Environment env;
    TRunStage stage;
    const TVar_To_Load vars = columns({&TVar_To_Load::SatsCol, &TVar_To_Load::TimeCol, &TVar_To_Load::LatitudeCol,
                                       &TVar_To_Load::LongitudeCol, &TVar_To_Load::VelocityCol,
                                       &TVar_To_Load::HeadingCol, &TVar_To_Load::HeightCol});
    // This index lies below all three counts, so the sample must survive both the growth to
    // 1800000 and the shrinking to 800000.
    constexpr qint64 Kept = 7;
    for (const qint64 count : {qint64(1200000), qint64(1800000), qint64(800000)}) {
        ASSERT_TRUE(SizeRunSlotArrays(stage.Channels(), 1, vars, count, false)) << count;
        int sized = 0;
        for (TChannelBase* channel : stage.Channels().All()) {
            if (channel->GetLength(1) == 0)
                continue;
            ++sized;
            EXPECT_EQ(channel->GetLength(1), count + SpareSamples) << channel->Id;
            // The first round finds new arrays, hence 0; later rounds must find the 1.0 written at
            // the end of the round before.
            EXPECT_EQ(channel->ValueAsDouble(1, Kept), count == 1200000 ? 0.0 : 1.0) << channel->Id;
            // The last spare sample is checked too. On growing it lies beyond the old array, so it
            // shows that the added part was zeroed.
            for (const qint64 i : {count / 2, count + SpareSamples - 1})
                EXPECT_EQ(channel->ValueAsDouble(1, i), 0.0) << channel->Id << " at " << i;
            channel->SetValueFromDouble(1, Kept, 1.0);
        }
        // The loop passes over empty arrays, so this keeps it from succeeding with nothing sized;
        // seven columns are given.
        EXPECT_GE(sized, 7) << count;
    }
    // Cancelled once every channel of the table was looked at, the sizing says so, and the next one sizes the
    // slot whole.
    const int rules = int(SizingRules().size());
    // The count is a plain int, so the sizing must not put its question from several threads at
    // once.
    int asked = 0;
    EXPECT_FALSE(
        SizeRunSlotArrays(stage.Channels(), 3, vars, 1200000, false, [&asked, rules] { return ++asked > rules; }));
    // The same slot is sized again on purpose: whatever the cancelled call left there must not get
    // in the way.
    ASSERT_TRUE(SizeRunSlotArrays(stage.Channels(), 3, vars, 1200000, false));
    EXPECT_EQ(stage.Channels().ById(4)->GetLength(3), 1200000 + SpareSamples);
}

// A load reads the file and nothing else: a read-only file stays read-only.
TEST(RunSlots, ReadOnlyFileLoadsAndStaysAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("RUN0001.ZAV"));
    // The permissions are changed on a copy in the temporary folder, so the shared fixture keeps
    // its own.
    ASSERT_TRUE(QFile::copy(fixturePath("steady_10hz.zav"), path));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    Environment env;
    TLoadRequest request;
    request.Slot = 1;
    request.AlsoSlot0 = true;
    request.Path = path;
    const TLoadOutcome outcome = env.routines.Load(request);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(env.globals.FileData.FileName[1], QStringLiteral("RUN0001.ZAV"));
    EXPECT_EQ(env.globals.FileData.FilePath[1], path);
    // The mask leaves just the write bits, so other flags Qt reports do not matter. A load that
    // made the file writable in order to open it would show here.
    EXPECT_EQ(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}
