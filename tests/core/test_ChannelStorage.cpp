/*
 * Checks the arrays that hold recorded channels, addressed by run slot and sample index, from
 * single reads and writes to the sharing and release of whole arrays. A slot has to be sized with
 * SetLength before it takes values; reads without an array behind them give 0 and such writes are
 * dropped. Further tests pin the table from channel ids to members and element types, and the
 * details that TFileData keeps for each run. The sharing tests work on a channel's Data directly
 * and expect a copy at the first write. The last test reads the process's memory map, so it relies
 * on Linux and on malloc's tuning call.
 */
#include "core/uChannelStorage.h"

#include "platform/LargeArrays.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <set>
#include <utility>

namespace
{
// The VmFlags of the mapping that holds address, or "" when none does.
QByteArray mappingFlagsAt(std::uintptr_t address)
{
    // Each mapping is a header line followed by lines of the form "Name: value". The scan
    // remembers whether the last header covered the address and returns the flags line that
    // follows it.
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        // A header starts with a range such as 7f00-7f20 before its first blank. A line like
        // "Size: 4 kB" has a colon there instead, which keeps it from being read as a range.
        if (dash > 0 && space > dash && !line.left(space).contains(':')) {
            bool ok1 = false, ok2 = false;
            const auto start = line.left(dash).toULongLong(&ok1, 16);
            const auto end = line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16);
            // The end address is exclusive, so an address on the border belongs to the next
            // mapping. A range that does not parse as hexadecimal clears the mark.
            inside = ok1 && ok2 && address >= start && address < end;
        } else if (inside && line.startsWith("VmFlags:")) {
            // Skips the eight characters of "VmFlags:" and keeps the blank after them. With a
            // blank added at the end, each flag stands between blanks, so a caller can search for
            // " hg " without matching part of a longer word.
            return line.mid(8) + ' ';
        }
    }
    return {};
}
} // namespace

TEST(ChannelStorage, ReadsOutsideASlotOrArrayGiveZero)
{
    TStandardChannelInfo_Double channel(4);
    ASSERT_TRUE(channel.SetLength(1, 3));
    channel.SetValue(1, 0, 7.5);
    EXPECT_EQ(channel.GetValue(1, 0), 7.5);
    EXPECT_EQ(channel.GetValue(5, 0), 0.0);
    EXPECT_EQ(channel.GetValue(-1, 0), 0.0);
    EXPECT_EQ(channel.GetValue(1, -1), 0.0);
    // Index 3 is one past the end of the three samples. The next check reads slot 2, which was not
    // sized.
    EXPECT_EQ(channel.GetValue(1, 3), 0.0);
    EXPECT_EQ(channel.GetValue(2, 0), 0.0);
}

TEST(ChannelStorage, WritesOutsideAreIgnoredAndOtherSlotsUntouched)
{
    TStandardChannelInfo_Single channel(7);
    ASSERT_TRUE(channel.SetLength(0, 2));
    ASSERT_TRUE(channel.SetLength(1, 2));
    // One past the end and one before the start of slot 1, then slots without an array. The loop
    // below would show a write that had spilled into either of the sized slots.
    channel.SetValue(1, 2, 1.0f);
    channel.SetValue(1, -1, 1.0f);
    channel.SetValue(5, 0, 1.0f);
    channel.SetValue(9, 1, 1.0f);
    for (int slot : {0, 1})
        for (int i : {0, 1})
            EXPECT_EQ(channel.GetValue(slot, i), 0.0) << slot << ' ' << i;
}

// A missing sample must be repairable: NaN can be written and overwritten.
TEST(ChannelStorage, MissingSampleCanBeMarkedAndRepaired)
{
    TStandardChannelInfo_Double channel(4);
    ASSERT_TRUE(channel.SetLength(1, 1));
    channel.SetValue(1, 0, std::nan(""));
    EXPECT_TRUE(std::isnan(channel.GetValue(1, 0)));
    channel.SetValue(1, 0, 12.0);
    EXPECT_EQ(channel.GetValue(1, 0), 12.0);
}

TEST(ChannelStorage, SetLengthKeepsElementsAndRejectsBadSlots)
{
    TStandardChannelInfo_Double channel(4);
    ASSERT_TRUE(channel.SetLength(2, 3));
    channel.SetValue(2, 1, 5.0);
    EXPECT_TRUE(channel.SetLength(2, 10));
    EXPECT_EQ(channel.GetValue(2, 1), 5.0);
    // Elements added by growing read as 0.
    EXPECT_EQ(channel.GetValue(2, 9), 0.0);
    // A refused SetLength returns false and leaves the length of a bad slot at 0. A negative
    // length is refused too, while length 0 is valid and empties the slot.
    EXPECT_FALSE(channel.SetLength(7, 10));
    EXPECT_EQ(channel.GetLength(7), 0);
    EXPECT_FALSE(channel.SetLength(1, -1));
    EXPECT_TRUE(channel.SetLength(2, 0));
    EXPECT_FALSE(channel.HasData(2));
}

TEST(ChannelStorage, HugeLengthFailsWithoutEndingTheProgram)
{
    TStandardChannelInfo_Double channel(4);
    // 2^60 doubles would take 2^63 bytes, one more than the largest signed 64-bit number. The
    // failed allocation has to come back as false, with the slot still empty.
    EXPECT_FALSE(channel.SetLength(1, qint64(1) << 60));
    EXPECT_EQ(channel.GetLength(1), 0);
}

// A bad slot must not hand back another run's array.
TEST(ChannelStorage, BulkAccessWithBadSlotIsEmpty)
{
    TStandardChannelInfo_Double channel(4);
    ASSERT_TRUE(channel.SetLength(0, 4));
    EXPECT_EQ(channel.GetData(0).size(), 4u);
    EXPECT_TRUE(channel.GetData(9).empty());
    EXPECT_TRUE(channel.GetData(-1).empty());
    // Slot 3 has had no SetLength, so it gives the same empty view as the slots outside the range.
    EXPECT_TRUE(channel.GetData(3).empty());
}

TEST(ChannelStorage, ByteChannelIsUnsigned)
{
    TStandardChannelInfo_Byte channel(0);
    ASSERT_TRUE(channel.SetLength(1, 1));
    // 255 is the largest byte value; in a signed byte it would read back as -1.
    channel.SetValue(1, 0, 255);
    EXPECT_EQ(channel.GetValue(1, 0), 255);
    EXPECT_EQ(channel.ValueAsDouble(1, 0), 255.0);
}

TEST(ChannelStorage, ColoursOnlyForRunsOneToFour)
{
    TStandardChannelInfo_Double channel(4);
    // Colours set for slots 0 and 5 are dropped, so reading them gives NoRunColour and not the
    // value passed.
    channel.SetColour(0, 0xFF0000);
    channel.SetColour(5, 0xFF0000);
    channel.SetColour(2, 0x00FF00);
    EXPECT_EQ(channel.GetColour(0), NoRunColour);
    EXPECT_EQ(channel.GetColour(5), NoRunColour);
    EXPECT_EQ(channel.GetColour(2), QRgb(0x00FF00));
}

TEST(ChannelStorage, ModuleChannelNameAndUnitsAreCut)
{
    TCANChannelData channel(301);
    channel.SetName(QStringLiteral("ABCDEFGHIJKL"));
    channel.SetUnits(QStringLiteral("0123456789AB"));
    // Both texts have twelve characters: the name is cut to its first 10 and the units to their
    // first 9.
    EXPECT_EQ(channel.Name, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(channel.Units, QStringLiteral("012345678"));
}

TEST(ChannelStorage, StandardChannelIdsAndKinds)
{
    TStandardChannel channels;
    const std::set<int> expected{0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   16,  17,  18,  19,  21,  22,
                                 23,  24,  25,  28,  29,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125};
    std::set<int> found;
    for (const TChannelBase* channel : channels.All())
        found.insert(channel->Id);
    EXPECT_EQ(found, expected);
    // The set above would hide an id used twice. With 47 channels and 47 distinct ids, each id
    // belongs to exactly one channel.
    EXPECT_EQ(channels.All().size(), 47u);
    // Goes past both ends and through the gaps, such as 10 to 15 and 30 to 99, where ById must
    // give null and not a neighbouring channel.
    for (int id = -5; id <= 130; ++id) {
        const TChannelBase* channel = channels.ById(id);
        EXPECT_EQ(channel != nullptr, expected.count(id) == 1) << id;
        if (channel) {
            EXPECT_EQ(channel->Id, id);
        }
    }
    // Element kinds that the file routines rely on.
    EXPECT_NE(dynamic_cast<TStandardChannelInfo_Byte*>(channels.ById(0)), nullptr);
    EXPECT_NE(dynamic_cast<TStandardChannelInfo_Single*>(channels.ById(7)), nullptr);
    EXPECT_NE(dynamic_cast<TStandardChannelInfo_Double*>(channels.ById(106)), nullptr);
    EXPECT_NE(dynamic_cast<TStandardChannelInfo_Byte*>(channels.ById(114)), nullptr);
}

TEST(FileData, BadSlotsGiveDefaultsAndLeaveCallerText)
{
    TFileData data;
    data.SetFileName(1, QStringLiteral("run.zav"));
    data.SetFileName(5, QStringLiteral("never"));
    QString name = QStringLiteral("kept");
    // A false result leaves the caller's string as it was, so a default placed there beforehand
    // survives.
    EXPECT_FALSE(data.GetFileName(5, name));
    EXPECT_EQ(name, QStringLiteral("kept"));
    EXPECT_TRUE(data.GetFileName(1, name));
    EXPECT_EQ(name, QStringLiteral("run.zav"));
    data.SetFileDate(2, QStringLiteral("01/02/2026"));
    EXPECT_EQ(data.GetFileDate(5), QString());
    EXPECT_EQ(data.GetFileDate(2), QStringLiteral("01/02/2026"));
    data.SetSampleCount(-1, 10);
    EXPECT_EQ(data.GetSampleCount(-1), 0);
    data.SetLogRate(3, 100.0);
    EXPECT_EQ(data.GetLogRate(3), 100.0);
    EXPECT_EQ(data.GetLogRate(6), 0.0);
    // No video is marked by -1, because 0 would be a usable index.
    EXPECT_EQ(data.FirstVideoIndex[0], -1);
}

// Every member at its id and with its element kind, as the file routines and the graph address them.
TEST(ChannelStorage, EachMemberHasItsIdAndKind)
{
    enum Kind { B, S, D };
    TStandardChannel c;
    struct Case {
        const char* name;
        const TChannelBase* member;
        int id;
        Kind kind;
    };
    const Case cases[] = {
        {"Sats", &c.Sats, 0, B},
        {"UTCTime", &c.UTCTime, 1, D},
        {"Latitude", &c.Latitude, 2, D},
        {"Longitude", &c.Longitude, 3, D},
        {"Velocity", &c.Velocity, 4, D},
        {"Heading", &c.Heading, 5, D},
        {"Height", &c.Height, 6, D},
        {"VerticalVelocity", &c.VerticalVelocity, 7, S},
        {"LongAcc", &c.LongAcc, 8, S},
        {"LatAcc", &c.LatAcc, 9, S},
        {"GlonassSats", &c.GlonassSats, 16, B},
        {"GPSSats", &c.GPSSats, 17, B},
        {"YawRate", &c.YawRate, 18, S},
        {"YawLatAcc", &c.YawLatAcc, 19, S},
        {"YawRate2", &c.YawRate2, 21, S},
        {"YawLatAcc2", &c.YawLatAcc2, 22, S},
        {"SolutionType", &c.SolutionType, 23, B},
        {"VelocityQuality", &c.VelocityQuality, 24, D},
        {"IMUKalmanStatus", &c.IMUKalmanStatus, 25, B},
        {"Event1Time", &c.Event1Time, 28, D},
        {"IMUStatusValue", &c.IMUStatusValue, 29, D},
        {"BrakeTrigger", &c.BrakeTrigger, 100, B},
        {"DGPS", &c.DGPS, 101, B},
        {"RelativeHeight", &c.RelativeHeight, 102, S},
        {"LongAccCalc", &c.LongAccCalc, 103, D},
        {"LatAccCalc", &c.LatAccCalc, 104, D},
        {"SpeedAcc", &c.SpeedAcc, 105, S},
        {"Distance", &c.Distance, 106, D},
        {"ElapsedTime", &c.ElapsedTime, 107, D},
        {"HeadingSum", &c.HeadingSum, 108, D},
        {"SlipAngleRaw", &c.SlipAngleRaw, 109, D},
        {"SlipAngle", &c.SlipAngle, 110, D},
        {"TurnRadius", &c.TurnRadius, 111, D},
        {"CentreLineDeviation", &c.CentreLineDeviation, 112, D},
        {"StatusBit5", &c.StatusBit5, 113, B},
        {"VoiceMemo", &c.VoiceMemo, 114, B},
        {"AviFileIndex", &c.AviFileIndex, 115, B},
        {"AviSyncTime", &c.AviSyncTime, 116, D},
        {"PreKalmanLatitude", &c.PreKalmanLatitude, 117, D},
        {"PreKalmanLongitude", &c.PreKalmanLongitude, 118, D},
        {"PreKalmanHeight", &c.PreKalmanHeight, 119, D},
        {"PreKalmanVelocity", &c.PreKalmanVelocity, 120, D},
        {"PreKalmanVerticalVelocity", &c.PreKalmanVerticalVelocity, 121, S},
        {"PreKalmanHeading", &c.PreKalmanHeading, 122, D},
        {"PreKalmanPitch", &c.PreKalmanPitch, 123, D},
        {"PreKalmanRoll", &c.PreKalmanRoll, 124, D},
        {"PreKalmanYaw", &c.PreKalmanYaw, 125, D},
    };
    // Together with the id checks, this makes the table grow with the class: a channel added to
    // one but not the other breaks the agreement on 47.
    ASSERT_EQ(std::size(cases), 47u);
    for (const Case& x : cases) {
        EXPECT_EQ(x.member->Id, x.id) << x.name;
        EXPECT_EQ(c.ById(x.id), x.member) << x.name;
        // Whatever is neither byte nor single falls through to D, so D alone does not prove a
        // double channel. The last check in the loop closes that gap: the cast to double must
        // succeed for D and fail for B and S.
        const Kind kind = dynamic_cast<const TStandardChannelInfo_Byte*>(x.member)     ? B
                          : dynamic_cast<const TStandardChannelInfo_Single*>(x.member) ? S
                                                                                       : D;
        EXPECT_EQ(kind, x.kind) << x.name;
        EXPECT_NE(dynamic_cast<const TStandardChannelInfo_Double*>(x.member) != nullptr, x.kind != D) << x.name;
    }
}

// Maths channels and repairs write any double; a whole-number channel must not take one it cannot hold.
TEST(ChannelStorage, ADoubleOutOfAChannelsRangeIsClampedAndNaNIsDefined)
{
    TStandardChannelInfo_Byte bytes(100);
    ASSERT_TRUE(bytes.SetLength(1, 5));
    // Values beyond the range go to the nearest end, so 300 is stored as 255 and both -5 and minus
    // infinity as 0. NaN has no byte form and becomes 0, and 7.9 loses its fraction to give 7.
    const double written[] = {300.0, -5.0, std::nan(""), 7.9, -std::numeric_limits<double>::infinity()};
    const std::uint8_t stored[] = {255, 0, 0, 7, 0};
    for (int i = 0; i < 5; ++i) {
        bytes.SetValueFromDouble(1, i, written[i]);
        EXPECT_EQ(bytes.GetValue(1, i), stored[i]) << written[i];
    }
    TChannelData<float> floats(101);
    ASSERT_TRUE(floats.SetLength(1, 2));
    floats.SetValueFromDouble(1, 0, 1e300);
    // 1e300 stops at the largest finite float instead of becoming infinite. NaN passes through
    // unchanged in the next check, since a float can hold it and it marks a missing sample.
    EXPECT_EQ(floats.GetValue(1, 0), double(std::numeric_limits<float>::max()));
    floats.SetValueFromDouble(1, 1, std::nan(""));
    EXPECT_TRUE(std::isnan(floats.GetValue(1, 1)));
}

// Slot 0 holds the main run without a copy of its own; whichever slot is written first gets its own array,
// and the other keeps what it held.
TEST(ChannelStorage, SharedSlotsCopyOnTheFirstWrite)
{
    // Builds a fresh channel for each scenario: slot 1 has three samples, the last of them 5, and
    // slot 0 is then made to view the same array.
    const auto shared = [] {
        auto channel = std::make_unique<TStandardChannelInfo_Double>(4);
        EXPECT_TRUE(channel->SetLength(1, 3));
        channel->SetValue(1, 2, 5.0);
        channel->Data.Share(0, channel->Data, 1);
        return channel;
    };
    auto channel = shared();
    EXPECT_TRUE(channel->Data.Shared(0, 1));
    EXPECT_EQ(channel->GetValue(0, 2), 5.0);
    // The const overload only reads. Asking for the data through the non-const one counts as a
    // write and would separate the slots before the pointers could be compared.
    EXPECT_EQ(std::as_const(*channel).GetData(0).data(), std::as_const(*channel).GetData(1).data());
    // Slot 1 is where the array came from, yet its write is the one that makes the copy; slot 0
    // keeps the old array with the 5.
    channel->SetValue(1, 2, 6.0);
    EXPECT_FALSE(channel->Data.Shared(0, 1));
    EXPECT_EQ(channel->GetValue(0, 2), 5.0);
    EXPECT_EQ(channel->GetValue(1, 2), 6.0);

    channel = shared();
    channel->GetData(0)[0] = 1.0; // a writable view is a write
    EXPECT_EQ(channel->GetValue(1, 0), 0.0);
    EXPECT_EQ(channel->GetValue(0, 0), 1.0);

    channel = shared();
    EXPECT_TRUE(channel->SetLength(0, 0)); // emptying one slot leaves the other
    EXPECT_EQ(channel->GetLength(1), 3);
    EXPECT_EQ(channel->GetValue(1, 2), 5.0);

    channel = shared();
    TStandardChannelInfo_Double other(4);
    channel->Data.Swap(1, other.Data, 1); // the array moves, slot 0 keeps its own view of it
    EXPECT_EQ(channel->GetLength(1), 0);
    // The moved array is still shared, now between two channels. This write must therefore copy it
    // first, or slot 0 of the first channel would change to 7 as well.
    other.SetValue(1, 2, 7.0);
    EXPECT_EQ(channel->GetValue(0, 2), 5.0);
    EXPECT_EQ(other.GetValue(1, 2), 7.0);
}

// The heap hands a run array's memory out again in small blocks once the array goes; huge-page advice left on
// it would bring in 2 MiB at the first touch of each.
TEST(ChannelStorage, AReleasedRunArrayTakesItsHugePageAdviceAlong)
{
    // On the heap, where freed memory stays mapped, with a block after it so that it is not given back.
    (void)mallopt(M_MMAP_THRESHOLD, 256 << 20);
    TStandardChannelInfo_Double channel(4);
    // 6 MiB counted in doubles: 6 * 2^20 / 8 = 786432. That is large enough to contain a whole
    // aligned 2 MiB piece wherever the array begins.
    constexpr qint64 Count = qint64(6) << 20 >> 3;
    ASSERT_TRUE(channel.SetLength(1, Count));
    void* after = std::malloc(64);
    double* data = channel.Data[1].data();
    LargeArrays::AdviseHugePages(data, size_t(Count) * sizeof(double));
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    // Rounds the start up to the next 2 MiB boundary: an array at 0x300010 gives 0x400000. The
    // start moves by less than 2 MiB, so the whole piece lies inside the array.
    const std::uintptr_t piece = (reinterpret_cast<std::uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    // Taken while the array still exists, to have a reading to compare with. After the release the
    // address serves only to find the mapping and is not read through.
    const QByteArray advised = mappingFlagsAt(piece);
    ASSERT_TRUE(channel.SetLength(1, 0));
    const QByteArray released = mappingFlagsAt(piece);
    std::free(after);
    // If the flag was absent even before the release, its absence afterwards would prove nothing,
    // so the test is skipped. The extra block is freed first because GTEST_SKIP returns from the
    // test.
    if (!advised.contains(" hg "))
        GTEST_SKIP() << "no huge pages here";
    EXPECT_FALSE(released.contains(" hg ")) << released.constData();
}
