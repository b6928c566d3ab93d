// The test programs' listening link: packets written out byte by byte are decoded field by field, the
// per-sample routine runs once per CRC-good main packet and for nothing else, and a stream cut anywhere
// with junk between the packets loses no good sample.
#include "testprograms/uTestComms.h"

#include "support/SimulatedLogger.h"

#include <gtest/gtest.h>

#include <random>

using namespace TestPrograms;

namespace
{
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray withCrc(QByteArray bytes)
{
    const std::uint16_t crc = SimulatedLogger::crc16(bytes, 0x1021);
    bytes.append(char(crc >> 8));
    bytes.append(char(crc & 0xFF));
    return bytes;
}

struct Link {
    TTestGlobals globals;
    TComms comms;
    TZAVO_Comms link{LinkVariant::Coastdown, comms, globals};
    int calls = 0;
    std::vector<double> speeds;
    std::uint32_t imuMask = 0;
    Link()
    {
        link.ProcessLiveTest = [this] {
            ++calls;
            speeds.push_back(comms.Speed);
        };
        link.ImuMaskChanged = [this](std::uint32_t mask) { imuMask = mask; };
    }
};

// "$ZAVOL$", one byte, mask 1 = status|time|lat|long|speed, mask 2 = bit 1 (one byte), one byte, fields.
const QByteArray ThirdGenerationPacket = withCrc(hex("24 5A 41 56 4F 4C 24 00"
                                                     "00 00 00 1F  00 00 00 02  00"
                                                     "49"         // status: 9 satellites, bit 6 trigger
                                                     "37 EE 6C"   // 3665516 hundredths: 10:10:55.16
                                                     "12 6A 0D 20" // latitude 308940064 / 1e5 minutes
                                                     "FF FF 9C 40" // longitude -25536 / 1e5 minutes
                                                     "0B B8"      // 30.00 knots
                                                     "07"));      // mask-2 bit 1: 7
} // namespace

TEST(TestLink, DecodesAThirdGenerationMainPacketFieldByField)
{
    Link l;
    l.link.ReceiveData(ThirdGenerationPacket);
    ASSERT_EQ(l.calls, 1);
    EXPECT_EQ(l.comms.Satellites, 9);
    EXPECT_TRUE(l.comms.Trigger);
    EXPECT_EQ(l.comms.RawTime, 3665516u);
    EXPECT_DOUBLE_EQ(l.comms.TimeOfDay, 36655.16);
    EXPECT_DOUBLE_EQ(l.comms.Latitude, 3089.40064);
    EXPECT_DOUBLE_EQ(l.comms.Longitude, -0.25536);
    EXPECT_DOUBLE_EQ(l.comms.SpeedKnots, 30.0);
    EXPECT_DOUBLE_EQ(l.comms.Speed, 30.0 * 1.852);
    EXPECT_DOUBLE_EQ(l.comms.GetChannel(1), 7.0);
    EXPECT_EQ(l.comms.ExpectedPacketLength, int(ThirdGenerationPacket.size()));
    EXPECT_EQ(l.globals.ZAVOType.Model, 1);
    EXPECT_EQ(l.globals.ZAVOType.GPSEngine, 1);
    EXPECT_EQ(l.globals.ZAVOType.GPSRevision, 22);
}

TEST(TestLink, SecondGenerationPositionIsDegreesAndMinutes)
{
    // "$ZAVOKA": latitude 51 degrees 30.12345 minutes south (sign bit), longitude 0 degrees 7.5 minutes.
    Link l;
    l.link.ReceiveData(withCrc(hex("24 5A 41 56 4F 4B 41 00  00 00 00 0C  00 00 00 00  00"
                                   "9E 93 F2 79"   // 0x80000000 | 513012345
                                   "00 0B 71 B0"))); // 750000: 0 degrees 7.5 minutes
    ASSERT_EQ(l.calls, 1);
    EXPECT_NEAR(l.comms.Latitude, -(51 * 60 + 30.12345), 1e-9);
    EXPECT_NEAR(l.comms.Longitude, 7.5, 1e-9);
    EXPECT_EQ(l.globals.ZAVOType.Model, 0);
}

TEST(TestLink, ExtraChannelPacketGivesSinglesAndTheImuMask)
{
    Link l;
    l.link.ReceiveData(ThirdGenerationPacket); // the unit type must be known first
    // mask bits 2 and 3: channels 3 and 4 = -0.03125 and 0.5
    l.link.ReceiveData(withCrc(hex("24 4E 45 57 43 41 4E 00  00 00 00 0C  00  BD 00 00 00  3F 00 00 00")));
    EXPECT_EQ(l.imuMask, 0x0Cu);
    EXPECT_DOUBLE_EQ(l.comms.GetChannel(3), -0.03125);
    EXPECT_DOUBLE_EQ(l.comms.GetChannel(4), 0.5);
    EXPECT_DOUBLE_EQ(l.comms.GetChannel(0), 0.0);
    EXPECT_DOUBLE_EQ(l.comms.GetChannel(33), 0.0);
    EXPECT_EQ(l.calls, 1); // no call for an extra-channel packet
}

TEST(TestLink, BadPacketsAreCountedAndNeverReachTheTest)
{
    Link l;
    QByteArray bad = ThirdGenerationPacket;
    bad[20] = char(bad[20] ^ 0x40);
    l.link.ReceiveData(bad);
    l.link.ReceiveData(hex("24 4E 45 57 50 4F 53 00 01 00 00")); // position with a bad CRC
    EXPECT_EQ(l.calls, 0);
    EXPECT_EQ(l.comms.PacketErrors, 2);
}

TEST(TestLink, TheEleventhPacketIsDecodedToo)
{
    Link l;
    for (int i = 0; i < 12; ++i)
        l.link.ReceiveData(ThirdGenerationPacket);
    EXPECT_EQ(l.calls, 12);
    EXPECT_TRUE(l.comms.Identified);
}

TEST(TestLink, SampleRateFromTheTimeSteps)
{
    const struct {
        std::uint32_t Step;
        double Rate;
    } cases[] = {{0, 20}, {5, 20}, {10, 10}, {3, 33}, {101, 0}};
    for (const auto& c : cases) {
        Link l;
        SimulatedLogger sim;
        sim.Mask1 = 0x12;
        sim.Current.Velocity = 1000;
        sim.TimeStep = c.Step;
        l.link.ReceiveData(sim.mainPacket());
        sim.Current.Time += c.Step;
        l.link.ReceiveData(sim.mainPacket());
        EXPECT_EQ(l.comms.SampleRate, c.Rate) << c.Step;
    }
}

namespace
{
/// Times of day in hundredths: \a count packets \a step apart from \a from, then \a more.
std::vector<std::int64_t> stepped(std::int64_t from, int count, std::int64_t step, std::vector<std::int64_t> more = {})
{
    std::vector<std::int64_t> times;
    for (int k = 0; k < count; ++k)
        times.push_back(from + k * step);
    times.insert(times.end(), more.begin(), more.end());
    return times;
}

std::vector<std::int64_t> joined(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

// At a steady speed the distance is the speed times the time that passed on the stream's clock, as the loader
// integrates a file: lost packets, a short pause and a hole beyond the clock's threshold (the link lost for
// 1.5 s at 80 km/h is 33 m driven) count for as long as they lasted, a restart and a glitch in the time for
// one period.
TEST(TestLink, DistanceTakesTheTimeThatPassedOnTheStreamsClock)
{
    constexpr std::int64_t Ten = 3600000; // 10:00:00.00
    constexpr std::int64_t Day = 8640000;
    const struct {
        const char* Name;
        std::vector<std::int64_t> Times;
        double Seconds;
    } cases[] = {
        {"steady_20Hz", stepped(Ten, 41, 5), 2.0},
        {"two_lost_then_five_lost_20Hz", joined(stepped(Ten, 11, 5), stepped(Ten + 65, 11, 5, {Ten + 145})),
         1.45},
        {"two_lost_100Hz", joined(stepped(Ten, 51, 1), stepped(Ten + 53, 50, 1)), 1.02},
        {"pause_of_0.7s_20Hz", joined(stepped(Ten, 11, 5), stepped(Ten + 120, 11, 5)), 1.7},
        {"one_lost_1Hz", joined(stepped(Ten, 6, 100), stepped(Ten + 700, 4, 100)), 10.0},
        {"hole_of_5s_20Hz", joined(stepped(Ten, 11, 5), stepped(Ten + 550, 11, 5)), 6.0},
        {"link_lost_for_1.5s_20Hz", joined(stepped(Ten, 11, 5), stepped(Ten + 200, 11, 5)), 2.5},
        {"restart_60s_back_20Hz", joined(stepped(Ten, 11, 5), stepped(Ten - 6000, 11, 5)), 1.05},
        {"one_time_an_hour_ahead_20Hz", stepped(Ten, 11, 5, joined({Ten + 360055}, stepped(Ten + 60, 9, 5))),
         1.0},
        {"a_time_repeated_20Hz", stepped(Ten, 11, 5, stepped(Ten + 50, 11, 5)), 1.0},
        {"across_midnight_20Hz", joined(stepped(Day - 50, 10, 5), stepped(0, 11, 5)), 1.0},
    };
    constexpr std::uint16_t Knots = 2000;
    const double metresPerSecond = Knots / 100.0 * 1.852 / 3.6;
    for (const auto& c : cases) {
        Link l;
        SimulatedLogger sim;
        sim.Mask1 = 0x12;
        sim.Current.Velocity = Knots;
        for (std::int64_t time : c.Times) {
            sim.Current.Time = std::uint32_t(time);
            l.link.ReceiveData(sim.mainPacket());
        }
        EXPECT_EQ(l.calls, int(c.Times.size())) << c.Name;
        EXPECT_NEAR(l.comms.DistanceMetres, metresPerSecond * c.Seconds, 1e-9) << c.Name;
    }
}

// The stream's clock runs at the logger's rate, not at the rate of the last step: a packet lost just before
// the logger starts again (its clock a minute back, the vehicle 100 m on) leaves the clock at 20 Hz, and the
// restart is driven across in one period of it, as the loader has it.
TEST(TestLink, TheClockKeepsTheLoggersRateAcrossALostPacket)
{
    constexpr std::int64_t Ten = 3600000;
    constexpr double Knots = 40.0;
    const double metresPerSecond = Knots * 1.852 / 3.6;
    Link l;
    SimulatedLogger sim;
    sim.Mask1 = 0x1E; // time, position, speed
    sim.Current.Velocity = std::uint16_t(Knots * 100);
    const auto send = [&](std::int64_t time, double metresNorth) {
        sim.Current.Time = std::uint32_t(time);
        sim.Current.Latitude =
            std::uint32_t(std::int32_t(std::llround((3000.0 + metresNorth / 1853.3404) * 1e5)));
        sim.Current.Longitude = std::uint32_t(std::int32_t(600 * 100000));
        l.link.ReceiveData(sim.mainPacket());
    };
    double north = 0.0;
    for (int k = 0; k <= 10; ++k)
        send(Ten + 5 * k, north = metresPerSecond * 0.05 * k);
    send(Ten + 60, north += metresPerSecond * 0.10); // one packet lost
    EXPECT_EQ(l.comms.SampleRate, 10.0);             // the rate of this step, as the programs show it
    north += 100.0;
    for (int k = 0; k <= 10; ++k)
        send(Ten - 6000 + 5 * k, north + metresPerSecond * 0.05 * k);
    EXPECT_NEAR(l.comms.DistanceMetres, metresPerSecond * (0.5 + 0.10 + 0.05 + 0.5), 1e-6);
}

// The bytes of many samples with junk between them, cut at random places: every good main packet arrives.
TEST(TestLink, StreamCutAnywhereWithJunkLosesNoGoodSample)
{
    SimulatedLogger sim;
    sim.Mask1 = 0x1F;
    sim.ExtraMask = 0x0C;
    QByteArray stream;
    std::vector<double> expected;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        sim.Current.Velocity = std::uint16_t(100 + i);
        sim.Current.Time += 5;
        stream += sim.mainPacket() + sim.extraPacket();
        expected.push_back((100 + i) / 100.0 * 1.852);
        const int junk = int(random() % 9);
        for (int j = 0; j < junk; ++j)
            stream += char(j % 3 == 0 ? '$' : random() % 256);
    }
    for (int trial = 0; trial < 20; ++trial) {
        Link l;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype piece = 1 + qsizetype(random() % 97);
            l.link.ReceiveData(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
            at += piece;
        }
        ASSERT_EQ(l.speeds.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_DOUBLE_EQ(l.speeds[i], expected[i]) << i;
    }
}

TEST(TestLink, AquaplaningLinkDoesNotKnowTheLastTag)
{
    TTestGlobals globals;
    TComms comms;
    TZAVO_Comms link(LinkVariant::Aquaplaning, comms, globals);
    int calls = 0;
    link.ProcessLiveTest = [&] { ++calls; };
    SimulatedLogger sim;
    sim.Tag = "$ZVLTR3";
    link.ReceiveData(sim.mainPacket());
    sim.Tag = "$ZVLTR2";
    link.ReceiveData(sim.mainPacket());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(globals.ZAVOType.GPSEngine, 7);
}

TEST(TestLink, ConvertDegMin)
{
    EXPECT_DOUBLE_EQ(TZAVO_Comms::ConvertDegMin(0), 0);
    EXPECT_DOUBLE_EQ(TZAVO_Comms::ConvertDegMin(std::nan("")), 0);
    EXPECT_NEAR(TZAVO_Comms::ConvertDegMin(5130.5), 51 * 60 + 30.5, 1e-9);
    EXPECT_NEAR(TZAVO_Comms::ConvertDegMin(-12.25), -12.25, 1e-9);
}
