// Live packets written out by hand from the protocol description, decoded; framing at any offset, with
// junk and cuts anywhere.
#include "LinkFixture.h"

#include "link/uComms.h"
#include "link/uLiveDecoder.h"
#include "link/uLivePackets.h"

#include <QList>
#include <QLocale>

namespace
{
// Third generation: satellites 8, time 80.00 s, latitude FF FF FF FF, longitude 60 minutes, 36.00 knots,
// heading 70.00.
const char* const ThirdGeneration =
    "24 5A 41 56 4F 4C 24 00 00 00 00 3F 00 00 00 00 00 08 00 1F 40 FF FF FF FF 00 5B 8D 80 0E 10 1B 58 D6 04";
// Second generation, bits 0-9: status 28, time 80.05 s, latitude 9E 93 F2 79, longitude 0, 36.12 knots, heading
// 70.00, height FF FF 9C, vertical velocity 12 9C, accelerations 00 0A and 00 F6.
const char* const SecondGeneration = "24 5A 41 56 4F 4B 41 00 00 00 03 FF 00 00 00 00 00 28 00 1F 45 9E 93 F2 79 "
                                     "00 00 00 00 0E 1C 1B 58 FF FF 9C 12 9C 00 0A 00 F6 7B 67";
// "$ZVRW10", bits 18, 19, 28: yaw rate 600, Latacc -1000, event time 100000 (4 bytes for this unit type).
const char* const YawPacket = "24 5A 56 52 57 31 30 00 10 0C 00 00 00 00 00 00 00 02 58 FC 18 00 01 86 A0 38 FD";
// Extra channels 1 and 3: 10.0 and 1.5 as singles.
const char* const ExtraPacket = "24 4E 45 57 43 41 4E 00 00 00 00 05 00 41 20 00 00 3F C0 00 00 0C C3";
// A mask without bits gives the shortest packet of this kind, 15 bytes. Each channel in the mask
// adds a 4-byte value, so ExtraPacket with its two channels has 15 + 2 * 4 = 23.
const char* const EmptyExtraPacket = "24 4E 45 57 43 41 4E 00 00 00 00 00 00 FE 44";
// Reference position: longitude 60.5, latitude 3090.25 as little-endian doubles.
const char* const PositionPacket =
    "24 4E 45 57 50 4F 53 00 02 00 00 00 00 00 40 4E 40 00 00 00 00 80 24 A8 40 D7 98";
// The payload is all zero, because the tests look only at whether the packet is recognised as its
// own kind.
const char* const SpeedSensorPacket = "24 5A 56 4B 31 30 30 00 00 00 00 00 00 00 00 00 00 A6 D3";

// Frames a stream the way a port would deliver it. With piece 0 the whole stream arrives at once;
// otherwise it comes in pieces of that size, the last one shorter where it does not divide evenly:
// 10 bytes in pieces of 4 arrive as 4, 4 and 2. An empty stream gives an empty list.
QList<RawPacket> frame(const QByteArray& stream, int piece = 0)
{
    // One framer serves the whole stream, since a packet cut by a piece boundary is completed from
    // what it kept of the earlier piece.
    LiveStreamFramer framer;
    QList<RawPacket> packets;
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype n = piece > 0 ? std::min<qsizetype>(piece, stream.size() - at) : stream.size();
        framer.append(QByteArrayView(stream).sliced(at, n));
        at += n;
        // One append can complete several packets, so the framer is drained before more bytes go
        // in.
        while (auto p = framer.next())
            packets << *p;
    }
    return packets;
}

class LivePacketsTest : public LinkTest
{
protected:
    TComms comms;
    // Declared after comms, because members are built in order of declaration and the decoder is
    // constructed with it.
    TLiveDecoder decoder{comms, globals(), &maths()};

    // Takes one packet through framing, CRC, field decoding and the decoder, leaving the result in
    // comms and globals(). A failed ASSERT here ends only this helper: the calling test goes on
    // and compares values that were not updated.
    void applyMain(const char* bytes)
    {
        const QList<RawPacket> packets = frame(hex(bytes));
        ASSERT_EQ(packets.size(), 1);
        ASSERT_TRUE(packets[0].CrcGood);
        // The unit type comes from the packet's tag and is set before the fields are applied, as
        // the yaw test expects an event time scaled for its unit type.
        decoder.SetLoggerType(packets[0].Kind);
        const auto fields = decodeMainPacket(packets[0].Bytes);
        ASSERT_TRUE(fields.has_value());
        decoder.ApplyMainPacket(*fields, true);
    }
};
} // namespace

TEST_F(LivePacketsTest, ThirdGenerationMainPacket)
{
    applyMain(ThirdGeneration);
    EXPECT_EQ(globals().ZAVOType.Model, 1);
    EXPECT_EQ(globals().ZAVOType.GPSRevision, 22);
    EXPECT_EQ(comms.Satellites, 8);
    EXPECT_DOUBLE_EQ(comms.Time, 80.0);
    // FF FF FF FF is -1 in two's complement, in steps of 0.00001 minutes. The longitude 00 5B 8D
    // 80 is 6000000 in the same steps, thus 60.0.
    EXPECT_DOUBLE_EQ(comms.Latitude, -0.00001);
    EXPECT_DOUBLE_EQ(comms.Longitude, 60.0);
    EXPECT_DOUBLE_EQ(comms.SpeedKnots, 36.0);
    EXPECT_NEAR(comms.Speed, 36.0 * 1.852, 1e-9);
    EXPECT_DOUBLE_EQ(comms.Heading, 70.0);
    // The mask 3F carries bits 0 to 5 only, and no solution type is among them.
    EXPECT_EQ(comms.SolutionType, -1);
    EXPECT_EQ(comms.ExpectedPacketLength, 43); // untouched by the decoder alone
}

TEST_F(LivePacketsTest, SecondGenerationSignAndMagnitudeAndSecondByteFields)
{
    applyMain(SecondGeneration);
    EXPECT_EQ(globals().ZAVOType.Model, 0);
    EXPECT_TRUE(comms.StatusBit5);
    // The top bit of 9E 93 F2 79 is the sign and the rest is 513012345, read as 51 degrees
    // 30.12345 minutes: 51 * 60 + 30.12345 = 3090.12345, negative.
    EXPECT_NEAR(comms.Latitude, -3090.12345, 1e-9);
    EXPECT_DOUBLE_EQ(comms.Height, -1.0);
    // Only the second byte of 12 9C counts, as a signed byte: 9C is -100, in hundredths -1.0. The
    // accelerations work alike, 0A giving 0.10 and F6 giving -0.10.
    EXPECT_DOUBLE_EQ(comms.VerticalVelocity, -1.0);
    EXPECT_DOUBLE_EQ(comms.LoggerLongAccel, 0.10);
    EXPECT_DOUBLE_EQ(comms.LoggerLatAccel, -0.10);
}

TEST_F(LivePacketsTest, YawValuesLimitedAndEventTimeScaledForTheUnitTypeGroup)
{
    applyMain(YawPacket);
    EXPECT_EQ(globals().ZAVOType.GPSRevision, 48);
    // The raw 600 is held at the limit of 100.
    EXPECT_DOUBLE_EQ(comms.GetYawRate(1), 100.0);
    EXPECT_DOUBLE_EQ(comms.GetYawLatAcc(1), 2.0);
    // The event time lands in the first extra channel: 100000 / 100000 = 1.0.
    EXPECT_FLOAT_EQ(comms.ExtraChannels[0], 1.0F);
}

TEST_F(LivePacketsTest, ExtraChannelPacketCarriesChannelsOneAndThree)
{
    applyMain(ThirdGeneration);
    const QList<RawPacket> packets = frame(hex(ExtraPacket));
    ASSERT_EQ(packets.size(), 1);
    EXPECT_EQ(packets[0].Bytes.size(), 23);
    const auto fields = decodeExtraChannels(packets[0].Bytes);
    ASSERT_TRUE(fields);
    decoder.ApplyExtraChannels(*fields, true);
    // The count is of the channels sent, not the highest channel number: mask 05 has bits 0 and 2,
    // so channels 1 and 3 are filled and channel 2 reads 0.
    EXPECT_EQ(comms.ExtraChannelCount, 2);
    EXPECT_FLOAT_EQ(comms.GetExtraChannel(1), 10.0F);
    EXPECT_FLOAT_EQ(comms.GetExtraChannel(2), 0.0F);
    EXPECT_FLOAT_EQ(comms.GetExtraChannel(3), 1.5F);
    EXPECT_EQ(comms.GetExtraChannel(33), 0.0F);
    EXPECT_EQ(comms.GetExtraChannel(0), 0.0F);
}

// A logger that sends its extra channels as packed decimals gives their values in every language, the
// decimal comma of the language's locale included.
TEST_F(LivePacketsTest, PackedExtraChannelsReadInEveryLocale)
{
    applyMain(SecondGeneration);
    ASSERT_GT(globals().ZAVOType.GPSRevision, 0);
    // The exponent takes the top byte and the mantissa the lower 24 bits, both in two's
    // complement: packed(-5, 2) is 02FFFFFB.
    const auto packed = [](std::int32_t mantissa, std::int8_t exponent) {
        return (std::uint32_t(std::uint8_t(exponent)) << 24) | (std::uint32_t(mantissa) & 0xFFFFFF);
    };
    ExtraChannelFields fields;
    fields.Mask = 0x3;
    fields.Count = 2;
    fields.Raw[0] = packed(12345, -3);
    fields.Raw[1] = packed(-5, 2);
    // The default locale belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QLocale before;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        decoder.ApplyExtraChannels(fields, true);
        // The decimal point stands after the mantissa's first digit: 12345 with exponent -3 is
        // 1.2345 * 0.001.
        EXPECT_FLOAT_EQ(comms.GetExtraChannel(1), 0.0012345F);
        EXPECT_FLOAT_EQ(comms.GetExtraChannel(2), -500.0F);
    }
    QLocale::setDefault(before);
}

TEST_F(LivePacketsTest, ReferencePositionAndSpeedSensor)
{
    const QList<RawPacket> packets = frame(hex(PositionPacket) + hex(SpeedSensorPacket));
    ASSERT_EQ(packets.size(), 2);
    const auto position = decodePacket(packets[0]);
    ASSERT_TRUE(position && std::holds_alternative<ReferencePositionFields>(*position));
    decoder.ApplyReferencePosition(std::get<ReferencePositionFields>(*position), packets[0].CrcGood);
    EXPECT_DOUBLE_EQ(comms.Latitude, 3090.25);
    EXPECT_DOUBLE_EQ(comms.Longitude, 60.5);
    const auto sensor = decodePacket(packets[1]);
    ASSERT_TRUE(sensor && std::holds_alternative<SpeedSensorFields>(*sensor));
}

TEST_F(LivePacketsTest, AccessorsOutsideTheirRangeGiveZero)
{
    comms.Analogue = {1, 2, 3, 4};
    comms.YawRate = {5, 6};
    EXPECT_EQ(comms.GetAnalogue(0), 0.0F);
    EXPECT_EQ(comms.GetAnalogue(5), 0.0F);
    // The accessors count from 1, so 4 is the last analogue value and 0 is already outside.
    EXPECT_EQ(comms.GetAnalogue(4), 4.0F);
    EXPECT_EQ(comms.GetYawRate(0), 0.0);
    EXPECT_EQ(comms.GetYawRate(3), 0.0);
    EXPECT_EQ(comms.GetYawLatAcc(3), 0.0);
}

TEST(LiveStreamFramer, HeaderFoundAtAnyOffsetWithJunk)
{
    const QByteArray sample = hex(ThirdGeneration) + hex(EmptyExtraPacket);
    for (int offset = 0; offset < 9; ++offset) {
        // The junk holds beginnings of tags that break off, and offsets up to 8 reach past the
        // length of a 7-byte tag. The later "xx$Z" puts such a false start directly before a real
        // header.
        const QByteArray junk = QByteArray("$ZAV\x01\x02$NEW$$$", 13).left(offset);
        const QList<RawPacket> packets = frame(junk + sample + QByteArray("xx$Z") + sample + sample);
        ASSERT_EQ(packets.size(), 6) << "offset " << offset;
        for (const RawPacket& p : packets)
            EXPECT_TRUE(p.CrcGood);
    }
}

TEST(LiveStreamFramer, StreamCutAnywhereLosesNothing)
{
    const QByteArray stream = hex(SecondGeneration) + hex(ExtraPacket) + hex(PositionPacket) + hex(ThirdGeneration);
    // Covers every size from single bytes to the whole stream in one append.
    for (int piece = 1; piece <= stream.size(); ++piece) {
        const QList<RawPacket> packets = frame(stream, piece);
        ASSERT_EQ(packets.size(), 4) << "piece " << piece;
        EXPECT_EQ(packets[3].Bytes, hex(ThirdGeneration));
    }
}

TEST(LiveStreamFramer, LostByteSpoilsOnlyItsOwnPacket)
{
    QByteArray damaged = hex(ThirdGeneration);
    // The missing byte is the last one of the time, behind the mask, so the expected length stays
    // the same and the damaged packet takes in the first byte of the next. To find that next
    // packet the framer has to search again inside the bytes that failed.
    damaged.remove(20, 1);
    const QList<RawPacket> packets = frame(damaged + hex(ExtraPacket) + hex(ThirdGeneration));
    QList<RawPacket> good;
    for (const RawPacket& p : packets)
        if (p.CrcGood)
            good << p;
    ASSERT_EQ(good.size(), 2);
    EXPECT_EQ(good[0].Kind, PacketKind::NewCAN);
    EXPECT_EQ(good[1].Bytes, hex(ThirdGeneration));
}

TEST(LiveStreamFramer, JunkAloneKeepsMemoryBounded)
{
    LiveStreamFramer framer;
    QByteArray junk(64 * 1024, 'x');
    for (int i = 0; i < 32; ++i) {
        framer.append(junk);
        EXPECT_FALSE(framer.next().has_value());
        // A tag is 7 bytes long, so no more than a possible beginning of one needs to be kept,
        // although 2 MB pass through.
        EXPECT_LT(framer.buffered(), 8);
    }
}

TEST(LivePacketLengths, ExtraChannelLengthFollowsItsMask)
{
    EXPECT_EQ(packetLength(hex(ExtraPacket), PacketKind::NewCAN).value_or(0), 23);
    EXPECT_EQ(packetLength(hex(EmptyExtraPacket), PacketKind::NewCAN).value_or(0), 15);
    // Eight bytes end before the mask is complete, so no length can be given yet.
    EXPECT_FALSE(packetLength(hex("24 4E 45 57 43 41 4E 00"), PacketKind::NewCAN).has_value());
}

TEST_F(LivePacketsTest, EveryMainTagSetsItsLoggerType)
{
    // Satellites 9 with status bit 5, time 1234.56 s, 43.21 knots under each tag.
    struct Case {
        const char* bytes;
        int model;
        int engine;
        int unitType;
    };
    const Case cases[] = {
        {"24 5A 41 56 4F 4B 41 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 DA EC", 0, 0, 2},
        {"24 5A 41 56 4F 4C 24 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 3D 55", 1, 1, 22},
        {"24 5A 56 4B 52 57 24 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 BA 0C", 0, 2, 2},
        {"24 5A 41 56 4F 54 24 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 3E C5", 8, 3, 37},
        {"24 5A 56 4B 52 57 32 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 C6 41", 0, 4, 39},
        {"24 5A 56 4B 52 4E 24 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 49 AD", 0, 5, 36},
        {"24 5A 56 52 57 31 30 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 9C 78", 0, 6, 48},
        {"24 5A 41 56 4F 4C 65 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 55 B3", 1, 1, 60},
        {"24 5A 56 4C 54 52 32 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 AA CE", 1, 7, 22},
        {"24 5A 56 4C 54 52 33 00 00 00 00 13 00 00 00 00 00 29 01 E2 40 10 E1 BA 2C", 1, 8, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The same decoder runs through all cases, so each tag must replace the type left by the
        // one before. The payload is shared: 29 is status bit 5 plus 9 satellites, 01 E2 40 is
        // 123456 and 10 E1 is 4321, both in hundredths.
        applyMain(c.bytes);
        EXPECT_EQ(globals().ZAVOType.Model, c.model);
        EXPECT_EQ(globals().ZAVOType.GPSEngine, c.engine);
        EXPECT_EQ(globals().ZAVOType.GPSRevision, c.unitType);
        EXPECT_EQ(comms.Satellites, 9);
        EXPECT_TRUE(comms.StatusBit5);
        EXPECT_DOUBLE_EQ(comms.Time, 1234.56);
        EXPECT_DOUBLE_EQ(comms.SpeedKnots, 43.21);
    }
}
