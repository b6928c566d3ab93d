/*
 * Checks how the four internal channels are calibrated and how they are ticked for logging. A
 * reading decodes to four counts; a low and a high reading with their voltages give a gain and an
 * offset, which become sixteen one-byte memory writes. Each of these steps is tested alone, with
 * numbers worked out by hand. The last two tests follow the masks and counts in a TZAVO_Info,
 * where internal channel n has bit 12 + n in the log and serial masks and is counted among the
 * module channels.
 */
#include "loggersetup/uInternalADChannels.h"

#include "platform/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(InternalADChannels, CalibrationValuesFromTheTwoReadings)
{
    struct Case {
        double v5, v12, low, high;
        std::optional<TGainOffset> expected;
    };
    // Gain is the voltage difference over the count difference, and offset is what brings the low
    // reading back to its voltage. First case: 7 / 1000000 = 0.000007, then 5 - 750000 * 0.000007
    // = -0.25.
    const Case cases[] = {
        // 12 V reading one million above the 5 V one.
        {5.0, 12.0, 750000.0, 1750000.0, TGainOffset{0.000007, 5.0 - 750000.0 * 0.000007}},
        {5.1, 11.9, 702992.0, 1859998.0, TGainOffset{6.8 / 1157006.0, 5.1 - 702992.0 * (6.8 / 1157006.0)}},
        // Equal readings would divide by zero: nothing to write.
        {5.0, 12.0, 800000.0, 800000.0, std::nullopt},
        {5.0, 12.0, std::numeric_limits<double>::quiet_NaN(), 1750000.0, std::nullopt},
    };
    // The NaN case needs more than the check for equal readings, since NaN compares unequal to
    // everything and would otherwise yield a NaN gain.
    for (const Case& c : cases) {
        const std::optional<TGainOffset> got = CalibrationValues(c.v5, c.v12, c.low, c.high);
        // This has to stop the test on a mismatch: the lines below read c.expected whenever got
        // holds a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.low << " " << c.high;
        if (got) {
            EXPECT_NEAR(got->Gain, c.expected->Gain, 1e-15);
            EXPECT_NEAR(got->Offset, c.expected->Offset, 1e-9);
        }
    }
}

TEST(InternalADChannels, LimitsIncludeTheirBounds)
{
    // Channels 0 and 1 sit exactly on the bounds, 702992 to 841525 for the low reading and 1859998
    // down to 1681088 for the high one. Channel 2 is one below the low bound, channel 3 one above
    // the high bound.
    const std::array<double, 4> low{702992, 841525, 702991, 800000};
    const std::array<double, 4> high{1859998, 1681088, 1700000, 1859999};
    const std::array<TChannelVerdict, 4> v = CheckCalibration(low, high);
    EXPECT_TRUE(v[0].good());
    EXPECT_TRUE(v[1].good());
    EXPECT_FALSE(v[2].FiveGood);
    EXPECT_TRUE(v[2].TwelveGood);
    EXPECT_TRUE(v[3].FiveGood);
    EXPECT_FALSE(v[3].TwelveGood);
    // The text numbers channels from one, so indexes 2 and 3 appear as 3 and 4.
    EXPECT_EQ(FailedChannels(v), QStringLiteral("3, 4"));
    EXPECT_EQ(FailedChannels(CheckCalibration({800000, 800000, 800000, 800000}, {1700000, 1700000, 1700000, 1700000})),
              QString());
}

// Gain then offset, each one byte per write, least significant byte first, at 3924 + 43c and 3932 + 43c.
TEST(InternalADChannels, WritesOneBytePerAddress)
{
    // Channel 2 lies 2 * 43 = 86 bytes up: gain at 4010 to 4017, offset at 4018 to 4025.
    const std::vector<TMemoryWrite> writes = CalibrationWrites(2, TGainOffset{1.0, -2.0});
    ASSERT_EQ(writes.size(), 16u);
    // 1.0 as a double is 3FF0000000000000 and -2.0 is C000000000000000, here with the bytes
    // reversed.
    const QByteArray gain = QByteArray::fromHex("000000000000F03F");
    const QByteArray offset = QByteArray::fromHex("00000000000000C0");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(writes[static_cast<std::size_t>(i)].Address, 3924u + 86u + static_cast<std::uint32_t>(i));
        EXPECT_EQ(writes[static_cast<std::size_t>(i)].Data, gain.mid(i, 1));
        EXPECT_EQ(writes[static_cast<std::size_t>(8 + i)].Address, 3932u + 86u + static_cast<std::uint32_t>(i));
        EXPECT_EQ(writes[static_cast<std::size_t>(8 + i)].Data, offset.mid(i, 1));
    }
}

TEST(InternalADChannels, ReadingDecodedAndDivided)
{
    QByteArray reply("\x01", 1);
    for (const double v : {351496000.0, 400000000.0, 0.0, 929999000.0})
        Wire::appendLeDouble(reply, v);
    const std::optional<std::array<double, 4>> counts = DecodeCalibrationReading(reply);
    ASSERT_TRUE(counts.has_value());
    // Counts are the transmitted doubles divided by 500: 351496000 / 500 = 702992.
    EXPECT_DOUBLE_EQ((*counts)[0], 702992.0);
    EXPECT_DOUBLE_EQ((*counts)[3], 1859998.0);
    // A whole reply is the status byte and four doubles, 33 bytes; 32 cut the last double.
    EXPECT_FALSE(DecodeCalibrationReading(reply.left(32)).has_value());
}

TEST(InternalADChannels, NamesEndAtZeroOrTenCharacters)
{
    // The length is passed so that the characters behind the zero reach the decoder and are seen
    // to be ignored.
    EXPECT_EQ(InternalADName(QByteArray("Oil\0xxxxxx", 10)), QStringLiteral("Oil"));
    EXPECT_EQ(InternalADName(QByteArray("ABCDEFGHIJ")), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(InternalADName(QByteArray()), QString());
}

// Counts follow the ticks: refused at capacity, unticking Log clears Serial too.
TEST(InternalADChannels, LogTicksAgainstCapacity)
{
    TZAVO_Info info;
    // One place is left, so the first tick fills the capacity and the second must be refused
    // without touching mask or counts.
    info.ModuleChannelCapacity = 16;
    info.ModuleChannelCount = 15;
    info.ChannelCount = 20;
    EXPECT_EQ(SetInternalADLogged(info, 0, true), TLogTick::Done);
    EXPECT_EQ(info.LogMask, 0x1000u);
    EXPECT_EQ(info.ModuleChannelCount, 16);
    EXPECT_EQ(info.ChannelCount, 21);
    EXPECT_EQ(SetInternalADLogged(info, 1, true), TLogTick::RefusedAtCapacity);
    EXPECT_EQ(info.LogMask, 0x1000u);
    EXPECT_EQ(info.ModuleChannelCount, 16);
    SetInternalADSerial(info, 0, true);
    EXPECT_EQ(info.SerialMask, 0x1000u);
    // Both bits go and both counts return to where they began, since a channel that is not logged
    // may not be sent.
    EXPECT_EQ(SetInternalADLogged(info, 0, false), TLogTick::Done);
    EXPECT_EQ(info.LogMask, 0u);
    EXPECT_EQ(info.SerialMask, 0u);
    EXPECT_EQ(info.ModuleChannelCount, 15);
    EXPECT_EQ(info.ChannelCount, 20);
}

// Counted from the masks and slots however often it runs: the internal channels are module channels.
TEST(InternalADChannels, RecountDoesNotDrift)
{
    TZAVO_Info info;
    info.LogMask = 0x3007; // three standard channels, internal channels 0 and 1
    info.Module(3).MakeChannels(3);
    info.Module(3).Channels[0].SetLogged(true);
    info.Module(3).Channels[2].SetLogged(true);
    for (int i = 0; i < 3; ++i) {
        RecountThirdGenerationChannels(info);
        // Two internal channels plus the two ticked ones in slot 3 make 4; the three standard
        // channels bring the total to 7. Adding to the old counts would show from the second pass
        // on.
        EXPECT_EQ(info.ModuleChannelCount, 4);
        EXPECT_EQ(info.ChannelCount, 7);
    }
}
