// The logging memory: record decoding from bytes written out by hand, and the clear and read-out
// conversations with the simulated logger, whose records are encoded by its own encoder.
#include "MemoryFrames.h"

#include "support/SimulatedLoggingMemory.h"

#include "core/uChannelStorage.h"
#include "datafiles/uZAV_File_Routines.h"
#include "datafiles/uZAV_Writer.h"
#include "link/LinkOverPty.h"
#include "loggersetup/uLoggerMemory.h"
#include "loggersetup/uLoggerMemoryRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LoggerMemory;

namespace
{
// Shifting an unsigned one keeps every bit from 0 to 31 well defined.
constexpr std::uint32_t Bit(int n) { return 1u << n; }

// Finds a standard column by its channel id, since its position depends on which fields were
// logged. The pointer leads into m and is null if there is no such column.
const TMemoryColumn* column(const TDecodedMemory& m, int id)
{
    for (const TMemoryColumn& c : m.Standard)
        if (c.ChannelId == id)
            return &c;
    return nullptr;
}

double first(const TDecodedMemory& m, int id)
{
    const TMemoryColumn* c = column(m, id);
    // No expected value in these tests is -999, so a missing or empty column fails the comparison
    // instead of crashing on a null pointer.
    return c && !c->Values.empty() ? c->Values[0] : -999.0;
}
} // namespace

TEST(LoggerMemoryRecords, FieldWidthsFollowTheLogMaskAndSkipTheBitsWithoutAField)
{
    struct Case { std::uint32_t log, modules; int size; };
    // Bits 0 to 9 take 1, 3, 4, 4, 2, 2, 3, 2, 2 and 2 bytes, 25 in all. Bits 1 and 6 alone
    // therefore give 3 + 3 = 6, and one satellite byte with two module channels gives 1 + 8 = 9.
    const Case cases[] = {
        {Bit(0), 0, 1},
        {Bit(1) | Bit(6), 0, 6},
        {0x3FF, 0, 25},                                   // bits 0..9
        {Bit(10) | Bit(11) | Bit(12) | Bit(15), 0, 12},   // stepped-over fields still take their bytes
        {0x0FC00000, 0, 0},                               // bits 22..27: no field
        {0xE0000000 | Bit(28), 0, 2},                     // 28 has two bytes, 29..31 none
        {Bit(0), 0x80000001, 9},                          // two module channels of four bytes
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordSize(c.log, c.modules), c.size) << std::hex << c.log << " " << c.modules;
}

TEST(LoggerMemoryRecords, ALengthReadsItsBlocksAndOneMore)
{
    // The count is the length divided by 256, rounded down, plus one. 255 gives 0 + 1, while 256
    // gives 1 + 1 although one block would hold all the data.
    EXPECT_EQ(BlockCount(255), 1);
    EXPECT_EQ(BlockCount(256), 2); // the second lies beyond the data
    EXPECT_EQ(BlockCount(1), 1);
    EXPECT_EQ(BlockCount(513), 3);
}

TEST(LoggerMemoryRecords, EachFieldDecodesToItsChannelUnit)
{
    // satellites 0x80 | ... then time, latitude, longitude, speed, heading, height, vertical velocity,
    // both accelerations.
    const QByteArray record = hexBytes("80"           // 0 satellites with DGPS
                                       "45 0F 7E"     // 12:34:19.50 = 4525950 hundredths
                                       "9D CD 65 00"  // 50 deg 0 min south
                                       "00 4C 4B 40"  // 5 000 000 -> 0 deg 50 min
                                       "03 E8"        // 10 knots
                                       "46 50"        // 180.00 deg
                                       "FF FF 9C"     // -100 cm
                                       "FF 38"        // -2.00 m/s
                                       "00 32"        // 0.5 g
                                       "FF CE");      // -0.5 g
    // One record with bits 0 to 9 logged, so its 25 bytes pass through every field in turn; a
    // wrong width in one field would spoil all those after it.
    const TDecodedMemory m =
        DecodeRecords(record, std::uint32_t(record.size()), 0x3FF, 0, TUnitsOfMeasurement::Kmh);
    ASSERT_EQ(m.Records, 1);
    // The top bit of the satellite byte is split off into a DGPS column of its own, which leaves a
    // count of 0 here.
    EXPECT_EQ(first(m, 0), 0.0);
    EXPECT_EQ(first(m, DgpsChannelId), 1.0);
    // The time becomes the digits hhmmss.ss as one number, not seconds since midnight: 12:34:19.50
    // is 123419.5.
    EXPECT_NEAR(first(m, 1), 123419.5, 1e-6);
    // The top bit is the sign and the rest a magnitude: 1D CD 65 00 is 500000000, that is 50
    // degrees and 00.00000 minutes. The column holds minutes, 50 * 60, negative for south.
    EXPECT_NEAR(first(m, 2), -3000.0, 1e-9);
    EXPECT_NEAR(first(m, 3), 50.0, 1e-9);
    EXPECT_NEAR(first(m, 4), 18.52, 1e-9);
    EXPECT_NEAR(first(m, 5), 180.0, 1e-9);
    // Height is a 24-bit two's complement number of centimetres, unlike the latitude with its
    // separate sign bit: FF FF 9C is -100, or -1 m.
    EXPECT_NEAR(first(m, 6), -1.0, 1e-9);
    // The vertical velocity is converted to the display unit as well: -2.00 m/s * 3.6 = -7.2 km/h.
    EXPECT_NEAR(first(m, 7), -7.2, 1e-9);
    EXPECT_NEAR(first(m, 8), 0.5, 1e-9);
    EXPECT_NEAR(first(m, 9), -0.5, 1e-9);
}

TEST(LoggerMemoryRecords, SatelliteBytesBelowAndAtTheDgpsBit)
{
    // Two records of one byte each, on either side of the bit: 7F is 127 satellites without DGPS,
    // 80 is none with it.
    const TDecodedMemory m = DecodeRecords(hexBytes("7F 80"), 2, Bit(0), 0, 0);
    ASSERT_EQ(m.Records, 2);
    EXPECT_EQ(column(m, 0)->Values, (std::vector<double>{127, 0}));
    EXPECT_EQ(column(m, DgpsChannelId)->Values, (std::vector<double>{0, 1}));
}

TEST(LoggerMemoryRecords, SpeedsFollowTheDisplayUnit)
{
    // 03 E8 is 1000 hundredths of a knot. In km/h that is 10 * 1.852 = 18.52; in knots the number
    // passes through unscaled.
    const TDecodedMemory kmh = DecodeRecords(hexBytes("03 E8"), 2, Bit(4), 0, TUnitsOfMeasurement::Kmh);
    const TDecodedMemory knots = DecodeRecords(hexBytes("03 E8"), 2, Bit(4), 0, TUnitsOfMeasurement::Knots);
    EXPECT_NEAR(first(kmh, 4), 18.52, 1e-9);
    EXPECT_NEAR(first(knots, 4), 10.0, 1e-9);
}

TEST(LoggerMemoryRecords, OnlyWholeRecordsAreDecodedAndArraysCountRecordsNotBytes)
{
    // Three 3-byte time records and a torn fourth; the buffer beyond the length is block padding.
    const QByteArray data = hexBytes("00 00 01 00 00 02 00 00 03 00 00") + QByteArray(245, '\xFF');
    // 11 bytes hold three records of 3 and two bytes left over. The padding is FF, not zero, so
    // that reading into it would show up as a large time.
    const TDecodedMemory m = DecodeRecords(data, 11, Bit(1), 0, 0);
    EXPECT_EQ(m.Records, 3);
    ASSERT_EQ(column(m, 1)->Values.size(), 3u);
    EXPECT_NEAR(column(m, 1)->Values[2], 0.03, 1e-9);
    // A record without bytes decodes nothing rather than one empty sample per byte.
    EXPECT_EQ(DecodeRecords(data, 11, Bit(24), 0, 0).Records, 0);
    // A length beyond the data never reads past it.
    EXPECT_EQ(DecodeRecords(hexBytes("00 00 01"), 300, Bit(1), 0, 0).Records, 1);
}

TEST(LoggerMemoryRecords, ModuleChannelsFollowTheStandardFieldsInCountingOrder)
{
    // Module bits 0 and 5 (a gap): they become channels 1 and 2.
    const QByteArray record = hexBytes("09" "FD 00 30 39" "01 FF FF F6");
    // The ids are given out consecutively: bit 5 is the second bit set and gets the second id, so
    // the gap leaves no empty column.
    const TDecodedMemory m = DecodeRecords(record, std::uint32_t(record.size()), Bit(0), Bit(0) | Bit(5), 0);
    ASSERT_EQ(m.Records, 1);
    ASSERT_EQ(m.Module.size(), 2u);
    EXPECT_EQ(m.Module[0].ChannelId, FirstModuleChannelId);
    EXPECT_EQ(m.Module[1].ChannelId, FirstModuleChannelId + 1);
    // The first byte is a signed exponent and the other three a signed mantissa whose point stands
    // after its first digit: 12345 is read as 1.2345, times 10 to the -3.
    EXPECT_NEAR(m.Module[0].Values[0], 1.2345e-3, 1e-12); // mantissa 12345, exponent -3
    EXPECT_NEAR(m.Module[1].Values[0], -10.0, 1e-12);     // mantissa -10, exponent 1: -1.0E+1
}

TEST(LoggerMemoryRecords, TimeOfDayAndNamesAndRates)
{
    EXPECT_NEAR(TimeOfDay(4525950), 123419.5, 1e-6);
    // The last hundredth of a day, 8639999, is 23:59:59.99.
    EXPECT_NEAR(TimeOfDay(8639999), 235959.99, 1e-6);
    // A zero in the first place means no name, whatever follows it; without a zero the name ends
    // after ten characters.
    EXPECT_EQ(DecodeName(hexBytes("00 41 42")), QString());
    EXPECT_EQ(DecodeName(QByteArray("Oil Temp\0\0", 10)), QStringLiteral("Oil Temp"));
    EXPECT_EQ(DecodeName(QByteArray("ABCDEFGHIJKL")), QStringLiteral("ABCDEFGHIJ"));
    // Zero has no first digit to set the point behind, so it has to come out as plain 0.
    EXPECT_EQ(PackedFloatValue(0), 0.0);
    EXPECT_EQ(LogRateHz(0), 20.0);
    EXPECT_EQ(LogRateHz(5), 0.5);
    // A code without a rate gives 0, so callers that divide by the rate need to check for it.
    EXPECT_EQ(LogRateHz(9), 0.0);
}

// ---- over the pseudo-terminal ----

namespace
{
// Joins a simulated logging memory with the real download code over the link that LinkOverPty sets
// up. Tests load records or set a length in memory, choose where it falls silent, call logger, and
// then look at the result, the counted block reads and the frames that sim received.
class LoggerMemoryLinkTest : public LinkOverPty
{
protected:
    // Makes the n-th record from n alone, so a test can build it again for comparison instead of
    // keeping the list it sent. Most fields change with n, so a record that is shifted or repeated
    // is noticed.
    static SimulatedLoggingMemory::Record sample(int n)
    {
        SimulatedLoggingMemory::Record r;
        r.Satellites = std::uint8_t(5 + n % 4);
        r.Dgps = n % 2 == 1;
        // Five hundredths of a second per record is 20 Hz, the rate that the saved run is given
        // later.
        r.Time = 4525950u + std::uint32_t(n) * 5u;
        r.LatitudeDeg = 51;
        // 0.00001 minute is the smallest step that the encoded position can hold, so neighbouring
        // records differ by one unit.
        r.LatitudeMin = 30.12345 + n * 0.00001;
        // The degrees carry the sign for the minutes too: -1 and 15.5 stand for -(60 + 15.5) =
        // -75.5 minutes.
        r.LongitudeDeg = -1;
        r.LongitudeMin = 15.5;
        r.SpeedKnots100 = std::uint16_t(1000 + n);
        r.Heading100 = std::uint16_t(9000 + n);
        // Starts below zero so that the sign of the 24-bit height is exercised.
        r.HeightCm = -250 + n;
        // Pairs of mantissa and exponent: 12345 with -2 is 1.2345 * 0.01 = 0.012345, and -7 with 0
        // is -7.
        r.Module = {{12345 + n, -2}, {-7, 0}};
        return r;
    }
    // The default masks log bits 0 to 6, 19 bytes, and two module channels of four bytes each.
    void loadRecords(int count, std::uint32_t logMask = 0x7F, std::uint32_t moduleMask = 0x3)
    {
        QList<SimulatedLoggingMemory::Record> records;
        for (int n = 0; n < count; ++n)
            records << sample(n);
        memory.setRecords(records, logMask, moduleMask);
    }

    // Both members work on objects that come from LinkOverPty, and a base class is built before
    // the members of its derived class and destroyed after them.
    SimulatedLoggingMemory memory{sim};
    TLoggerMemory logger{commands, layer};
};
} // namespace

TEST_F(LoggerMemoryLinkTest, TheBlockCountFollowsTheLengthAtItsEdges)
{
    struct Case { std::uint32_t length; int blocks; };
    for (const Case c : {Case{255, 1}, Case{256, 2}, Case{600, 3}}) {
        // No records are loaded; the length is then set by hand, so the block count can be tested
        // at exact edges that whole records would not hit.
        memory.setRecords({}, 0, 0);
        memory.setLength(c.length);
        memory.BlockReads = 0;
        const TLoggerMemory::TDownload d = logger.Download();
        ASSERT_TRUE(d.ok()) << c.length;
        EXPECT_EQ(memory.BlockReads, c.blocks) << c.length;
        // Data keeps whole blocks, so it can be longer than the reported length. Decoding has to
        // be given the length as well, to stop before the padding.
        EXPECT_EQ(d.Data.size(), c.blocks * BlockSize);
    }
    // The frames are compared whole as the simulated logger received them: first the request for
    // the length, then block 0 at 0x021000.
    EXPECT_TRUE(sim.Frames.contains(hexBytes("04 08 11 08 01 03 C3 6C")));
    EXPECT_TRUE(sim.Frames.contains(hexBytes("04 08 02 10 00 00 AA 87")));
    EXPECT_TRUE(sim.Frames.contains(hexBytes("04 08 02 11 00 00 9D B7"))); // block 1 at 0x021100
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(LoggerMemoryLinkTest, AnEmptyMemoryAndASilentLengthEndTheDownloadEarly)
{
    // Nothing has been loaded yet, so the logger reports a length of zero. That is an outcome with
    // its own notice and not an error, and no block is asked for.
    const TLoggerMemory::TDownload empty = logger.Download();
    EXPECT_EQ(empty.End, TLoggerMemory::DownloadEnd::Empty);
    ASSERT_EQ(empty.Status.Messages.size(), 1);
    EXPECT_STREQ(empty.Status.Messages[0].Key, "IDS_RAMEMPTY");
    EXPECT_EQ(empty.Status.Messages[0].Look, TLinkMessage::Kind::Information);
    EXPECT_EQ(memory.BlockReads, 0);

    memory.LengthAnswers = false;
    const TLoggerMemory::TDownload silent = logger.Download();
    EXPECT_EQ(silent.End, TLoggerMemory::DownloadEnd::NoLength);
    ASSERT_FALSE(silent.Status.Messages.isEmpty());
    // The download's own message is the last one; the link may have put others before it, so their
    // number is not tested.
    EXPECT_STREQ(silent.Status.Messages.back().Key, "IDS_RAMLENGTHERR");
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(LoggerMemoryLinkTest, ASilentBlockOrAbortLeavesNoData)
{
    loadRecords(40); // 40 x 19 bytes: 3 blocks
    // Block 0 still answers and block 1 does not. What was already read is thrown away, so a
    // caller never gets the front part of a run as if it were whole.
    memory.SilentFromBlock = 1;
    const TLoggerMemory::TDownload silent = logger.Download();
    EXPECT_EQ(silent.End, TLoggerMemory::DownloadEnd::BlockFailed);
    EXPECT_TRUE(silent.Data.isEmpty());
    ASSERT_FALSE(silent.Status.Messages.isEmpty());
    EXPECT_STREQ(silent.Status.Messages.back().Key, "IDS_DOWNLOADERR");

    // A negative number lets every block answer again, and the read counter restarts for the abort
    // part.
    memory.SilentFromBlock = -1;
    memory.BlockReads = 0;
    // Asks for the abort from inside the transfer, when block 1 is requested, as a user pressing
    // the button in mid-download would.
    memory.BeforeBlock = [](int block) {
        if (block == 1)
            Progress().RequestAbort();
    };
    const TLoggerMemory::TDownload aborted = logger.Download();
    EXPECT_EQ(aborted.End, TLoggerMemory::DownloadEnd::Aborted);
    EXPECT_TRUE(aborted.Data.isEmpty());
    // The block under way may still be finished, so blocks 0 and 1 are allowed, but nothing after
    // them.
    EXPECT_LE(memory.BlockReads, 2);
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(LoggerMemoryLinkTest, ClearRamIsTrueOnlyAfterTheAcknowledgement)
{
    loadRecords(3);
    // Three things have to agree for a success: the value, the frame sent, and the simulated
    // memory, whose length is really zero afterwards.
    const TLinkResult<bool> cleared = logger.ClearRam();
    EXPECT_TRUE(cleared.Value);
    EXPECT_TRUE(sim.Frames.contains(hexBytes("07 05 07 0A 82")));
    EXPECT_EQ(memory.length(), 0u);
    ASSERT_EQ(cleared.Status.Messages.size(), 1);
    EXPECT_STREQ(cleared.Status.Messages[0].Key, "IDS_RAMCLEAROK");

    // Loaded again because the first clear emptied the memory; without records the last check
    // would prove nothing.
    loadRecords(3);
    memory.ClearAnswers = false;
    const TLinkResult<bool> failed = logger.ClearRam();
    EXPECT_FALSE(failed.Value);
    // Without an answer both the value and the status report failure, so a caller may test either
    // one.
    EXPECT_FALSE(failed.ok());
    ASSERT_FALSE(failed.Status.Messages.isEmpty());
    EXPECT_STREQ(failed.Status.Messages.back().Key, "IDS_RAMCLEARERR");
    EXPECT_NE(memory.length(), 0u);
}

TEST_F(LoggerMemoryLinkTest, ADownloadedRunSavedAndLoadedAgainHoldsTheLoggersSamples)
{
    constexpr int Count = 30;
    loadRecords(Count);
    sim.setMemory(NameAddress, QByteArray("Oil Temp\0\0", 10));
    // The second name begins with a zero, so it must come back empty although text follows. The
    // list still has an entry for it, which keeps names and module channels in step.
    sim.setMemory(NameAddress + NameStride, QByteArray("\0Ignored\0\0", 10));
    const TLoggerMemory::TDownload d = logger.Download();
    ASSERT_TRUE(d.ok());
    const QStringList names = logger.ReadModuleNames(0x3);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Oil Temp"), QString()}));
    // The masks must be the ones the records were made with, since the bytes themselves do not
    // tell which fields they hold.
    const TDecodedMemory decoded = DecodeRecords(d.Data, d.Length, 0x7F, 0x3, TUnitsOfMeasurement::Kmh);
    ASSERT_EQ(decoded.Records, Count);
    const QStringList comments = DownloadComments({"ZAVO KA 4.2n", "GPS 1.0", "123456", 20.0, "1.0.0"});
    EXPECT_EQ(comments[3], QStringLiteral("Log Rate (Hz) : 20.00"));
    // Stores into slot 1 of the global data, which the two sample and channel checks below confirm
    // before anything is written.
    ASSERT_TRUE(StoreDownloadedRun(globals(), decoded, names, comments, 20.0));
    EXPECT_EQ(globals().FileData.GetSampleCount(1), Count);
    EXPECT_EQ(globals().FileData.CANChannelCount, 2);
    EXPECT_EQ(globals().CANChannels[0]->Name, QStringLiteral("Oil Temp"));

    // The directory and the file in it are removed when dir goes out of scope, so the load has to
    // happen inside this test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("download.zav"));
    TWriteSettings settings;
    settings.Comments = comments;
    ASSERT_EQ(WriteTextRun(globals(), path, TicksForSaveAs(globals(), 1), settings).Status, TWriteStatus::Written);
    TZAV_File_Routines routines(globals(), maths());
    TLoadRequest request;
    // Loads into another slot than the stored run, so the values checked below can only come from
    // the file.
    request.Slot = 2;
    request.Path = path;
    const TLoadOutcome loaded = routines.Load(request);
    ASSERT_EQ(loaded.Status, TLoadStatus::Loaded) << qPrintable(loaded.Message);
    ASSERT_EQ(globals().FileData.GetSampleCount(2), Count);
    const TStandardChannel& s = globals().StandardChannel;
    for (int n = 0; n < Count; ++n) {
        const SimulatedLoggingMemory::Record r = LoggerMemoryLinkTest::sample(n);
        EXPECT_EQ(s.Sats.GetValue(2, n), r.Satellites) << n;
        // 0.006 leaves just enough room for rounding to two decimals, half a hundredth, and still
        // tells a record from its neighbour 0.05 s away.
        EXPECT_NEAR(s.UTCTime.GetValue(2, n), TimeOfDay(r.Time), 0.006) << n;
        // Positions are held in minutes: 51 degrees are 3060, plus the minutes of the record.
        EXPECT_NEAR(s.Latitude.GetValue(2, n), 51 * 60 + r.LatitudeMin, 1e-5) << n;
        EXPECT_NEAR(s.Longitude.GetValue(2, n), -(60 + r.LongitudeMin), 1e-5) << n;
        EXPECT_NEAR(s.Velocity.GetValue(2, n), r.SpeedKnots100 / 100.0 * 1.852, 0.006) << n;
        EXPECT_NEAR(s.Heading.GetValue(2, n), r.Heading100 / 100.0, 0.006) << n;
        EXPECT_NEAR(s.Height.GetValue(2, n), r.HeightCm / 100.0, 0.006) << n;
        // The mantissa has five digits, so with exponent -2 the point moves six places: 12345
        // becomes 0.012345.
        EXPECT_NEAR(globals().CANChannels[0]->GetValue(2, n), (12345 + n) * 1e-6, 1e-6) << n;
        EXPECT_NEAR(globals().CANChannels[1]->GetValue(2, n), -7.0, 1e-6) << n;
    }
}
