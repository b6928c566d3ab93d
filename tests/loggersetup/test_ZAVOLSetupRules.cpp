/*
 * Checks the rules behind the logger setup form as plain functions, without a form or a unit. Most
 * tests are tables of inputs and expected results: loading bar maximum, serial rate codes, the
 * limits between log rate, IMU and RTK, the parsing of board answers and version texts, and what
 * each model shows. ReadSlipInfo takes its values through a reader function, which the test serves
 * from a map of addresses. It also depends on the version text, so the rules checked for
 * ParseVersion decide which of its lines appear.
 */
#include "loggersetup/uZAVOLSetupRules.h"

#include "loggersetup/uSetupInitialisers.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>

using namespace ZAVOLRules;

// Log rate, Kalman levels and capacity decide the loading bar's maximum.
TEST(ZAVOLSetupRules, CapacityAndLoadingMaximum)
{
    struct Case {
        int speed, position, rateIndex, standard;
        int capacity, maximum;
    };
    // Capacity is 32 when speed and position are both 0 and 16 in the other rows. At rate index 0
    // the maximum is the standard count plus the capacity: 20 + 32 = 52 and 20 + 16 = 36. The
    // higher rate indexes do not follow that sum, as 20 and 32 give 260 at index 4.
    const Case cases[] = {
        {0, 0, 0, 20, 32, 52},   {1, 0, 0, 20, 16, 36}, {0, 4, 0, 20, 16, 36},
        {0, 0, 4, 20, 32, 260},  {2, 3, 8, 13, 16, 261},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleCapacity(c.speed, c.position), c.capacity);
        EXPECT_EQ(LoadingMaximum(c.rateIndex, c.standard, ModuleCapacity(c.speed, c.position)), c.maximum);
    }
    // Nine rates make 8 the last valid index, the one used by the last case above.
    EXPECT_EQ(LogRates().size(), 9);
    EXPECT_EQ(LogRates()[TwentyHzIndex], QStringLiteral("20"));
}

TEST(ZAVOLSetupRules, SerialRateCodeByFirmware)
{
    struct Case {
        int item, revision;
        std::uint8_t code;
    };
    // The code's meaning shifts between revisions 30 and 31: item 1 is code 2 at 30 but code 1 at
    // 31, and code 3 stands for item 2 at 30 but item 3 at 31. A code must therefore be read back
    // with the same revision it was written for.
    const Case cases[] = {{1, 31, 1}, {1, 30, 2}, {0, 40, 0}, {2, 30, 3}, {3, 31, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(SerialRateCode(c.item, c.revision), c.code);
        EXPECT_EQ(SerialRateItem(c.code, c.revision), c.item);
    }
}

TEST(ZAVOLSetupRules, LogRateAgainstIMUAndRTK)
{
    // The IMU limit applies only when both flags are set and the rate index is not 0. RTK goes the
    // other way and is refused at index 0, so no rate satisfies both.
    EXPECT_TRUE(IMUNeedsHundredHz(true, true, 1));
    EXPECT_FALSE(IMUNeedsHundredHz(true, true, 0));
    EXPECT_FALSE(IMUNeedsHundredHz(false, true, 1));
    EXPECT_FALSE(IMUNeedsHundredHz(true, false, 1));
    EXPECT_FALSE(RTKAllowed(0));
    EXPECT_TRUE(RTKAllowed(1));
    EXPECT_TRUE(ReceiverInRTK(QStringLiteral("RE00Ajps"), QStringLiteral("RE003pd")));
    EXPECT_FALSE(ReceiverInRTK(QStringLiteral("RE00Ajps"), QStringLiteral("RE003sp")));
    // Two empty answers, as from a receiver that stays silent, do not count as RTK.
    EXPECT_FALSE(ReceiverInRTK(QString(), QString()));
}

TEST(ZAVOLSetupRules, OutdatedIMUFirmware)
{
    TZAVO_Info info;
    // Without a module of kind 23 there is nothing to report. Firmware 1.25 is recent enough and
    // 1.24 is not, and the search must go on past the current module 2 to find the outdated module
    // 5.
    EXPECT_FALSE(OutdatedIMUFirmware(info).has_value());
    info.Module(2).Kind = 23;
    info.Module(2).Firmware = 1.25;
    EXPECT_FALSE(OutdatedIMUFirmware(info).has_value());
    info.Module(5).Kind = 23;
    info.Module(5).Firmware = 1.24;
    EXPECT_EQ(OutdatedIMUFirmware(info), 1.24);
}

TEST(ZAVOLSetupRules, BoardAnswer)
{
    struct Case {
        const char* answer;
        const char* text;
        bool older, second;
    };
    // The board text starts six characters after the "RE", past its code and colon, and loses the
    // last character. Without "RE" it starts at index 5, so "abcdefgh" gives "fg". Answers too
    // short for that give an empty text, and an answer that names no known board counts as older
    // and not of the second family.
    const Case cases[] = {
        {"RE019:TR_G3 board\n", "TR_G3 board", false, true},
        {"xxRE01A:JGG100GG?", "JGG100GG", true, true},
        {"abcdefgh", "fg", true, false},
        {"", "", true, false},
        {"RE", "", true, false},
    };
    for (const Case& c : cases) {
        const TBoardAnswer parsed = ParseBoardAnswer(QString::fromLatin1(c.answer));
        EXPECT_EQ(parsed.BoardText, QString::fromLatin1(c.text)) << c.answer;
        EXPECT_EQ(parsed.Older, c.older) << c.answer;
        EXPECT_EQ(parsed.SecondFamily, c.second) << c.answer;
    }
}

TEST(ZAVOLSetupRules, FirmwareVersionTriple)
{
    // The V inside "ZVS-RN" must not be taken for the start of the version; only a V followed by
    // the digits counts.
    const std::optional<TVersion> v = ParseVersion(QStringLiteral("ZVS-RN V01.01 B0188"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Major, 1);
    EXPECT_EQ(v->Minor, 1);
    EXPECT_EQ(v->Build, 188);
    EXPECT_TRUE(v->atLeast({1, 1, 188}));
    EXPECT_FALSE(v->atLeast({1, 1, 189}));
    // A small v is accepted as well, and characters after the four build digits are ignored.
    const std::optional<TVersion> old = ParseVersion(QStringLiteral("ZVS-RN v01.00 B0187xx"));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->Build, 187);
    // The parts compare as numbers from major to build, and the first difference decides: minor 10
    // beats 9, so build 1 against 9999 no longer matters.
    EXPECT_TRUE(ParseVersion(QStringLiteral("x V01.10 0001"))->atLeast({1, 9, 9999}));
    EXPECT_FALSE(ParseVersion(QStringLiteral("no version 0188")).has_value());
}

// Found by fuzz_slip_answers: a sign or blanks among the characters taken made numbers such as build -11.
TEST(ZAVOLSetupRules, AVersionIsMadeOfDigitsOnly)
{
    // QString::toInt accepts signs and surrounding blanks, turning " -11" into -11, so a
    // successful conversion alone does not prove a version. Each character taken must be a digit,
    // otherwise the whole version is refused.
    EXPECT_FALSE(ParseVersion(QStringLiteral("RN V01.02 Bld -11")).has_value());
    EXPECT_FALSE(ParseVersion(QStringLiteral("RN V-1.02 0188")).has_value());
    EXPECT_FALSE(ParseVersion(QStringLiteral("RN V 1.2 0188")).has_value());
    EXPECT_FALSE(ParseVersion(QStringLiteral("RN V01.02 B+188")).has_value());
    const std::optional<TVersion> v = ParseVersion(QStringLiteral("RN V01.02 Bld.0188"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Build, 188);
}

namespace
{
// Least significant byte first, as ReadSlipInfo expects floats in the unit's memory: -0.25f is
// 0xBE800000 and becomes 00 00 80 BE.
QByteArray singleBytes(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((bits >> shift) & 0xFF));
    return bytes;
}
} // namespace

// The slip sensor's Info values; the pitch lines depend on the firmware's build and version.
TEST(ZAVOLSetupRules, SlipSensorInfo)
{
    std::map<std::uint32_t, QByteArray> memory{{203, singleBytes(1.5f)},   {1340, singleBytes(0.75f)},
                                               {1348, QByteArray(1, 1)}, {211, singleBytes(-0.25f)},
                                               {1361, QByteArray(1, 0)}, {1377, singleBytes(3.0f)}};
    // Speed smoothing, slip smoothing and the level byte sit together in nine bytes. The map
    // matches start addresses only, so these three values have to come from a read that begins at
    // 1349.
    memory[1349] = singleBytes(2.0f) + singleBytes(4.0f) + QByteArray(1, char(0xFF));
    const TMemoryReader read = [&memory](std::uint32_t address, int count) {
        const auto it = memory.find(address);
        return it == memory.end() ? QByteArray() : it->second.left(count);
    };
    const TSlipInfo newer = ReadSlipInfo(read, QStringLiteral("ZVS-RN V01.01 B0188"));
    EXPECT_EQ(newer.SlipOffset, QStringLiteral("Slip Offset 1.50 Degrees"));
    EXPECT_EQ(newer.Separation, QStringLiteral("Separation 0.75 Metres"));
    EXPECT_EQ(newer.SwapAntenna, QStringLiteral("Antenna are swapped"));
    EXPECT_EQ(newer.VelSmooth, QStringLiteral("Speed Smooth - 2.00"));
    EXPECT_EQ(newer.SlipSmooth, QStringLiteral("Slip Smooth - 4.00"));
    EXPECT_EQ(newer.Level, QStringLiteral("Level - Yes"));
    EXPECT_EQ(newer.PitchOffset, QStringLiteral("Pitch Offset -0.25 Degrees"));
    // A gyro byte of 0 still gives a line on this firmware; that differs from the older one below,
    // where the line is missing altogether.
    EXPECT_EQ(newer.Gyro, QStringLiteral("Gyro not enabled"));
    EXPECT_EQ(newer.PitchSmooth, QStringLiteral("Pitch Smooth - 3.00"));

    // The memory is the same, so only the version text removes the pitch and gyro lines.
    const TSlipInfo older = ReadSlipInfo(read, QStringLiteral("ZVS-RN V01.00 B0187"));
    EXPECT_FALSE(older.PitchOffset.has_value());
    EXPECT_FALSE(older.Gyro.has_value());
    EXPECT_FALSE(older.PitchSmooth.has_value());

    // When nothing can be read, each value has its own fallback: the swap reads as not swapped,
    // smoothing and level show dashes, and the slip offset is an empty text.
    const TSlipInfo silent = ReadSlipInfo([](std::uint32_t, int) { return QByteArray(); }, QString());
    EXPECT_EQ(silent.SwapAntenna, QStringLiteral("Antenna are not swapped"));
    EXPECT_EQ(silent.VelSmooth, QStringLiteral("Speed Smooth - ----"));
    EXPECT_EQ(silent.Level, QStringLiteral("Level - ----"));
    EXPECT_TRUE(silent.SlipOffset.isEmpty());
}

// What each third-generation model keeps on its form: the speed-sensor logger and the slip sensor unit lose
// the Channels and Logging pages; only the slip sensor unit loses its clock and supplies; the inertial unit
// shows the termination items in place of its internal battery.
TEST(ZAVOLSetupRules, ShowRulesByModelAndUnitType)
{
    struct Case {
        int model, unitType;
        bool board, modules, slip, rw2, baud, rs232, pages, info;
        const char* caption;
        bool config, timeDate, synchronise, supply, battery, termination;
    };
    // The first two rows differ only in unit type: 60 trades the internal battery for the
    // termination items. The last row has neither, so one cannot be derived as the opposite of the
    // other.
    const Case cases[] = {
        {1, 22, true, true, false, false, false, false, true, false, nullptr, true, true, true, true, true, false},
        {1, 60, true, true, false, false, false, false, true, false, nullptr, true, true, true, true, false, true},
        {2, 22, true, true, false, false, true, true, false, true, "IDS_ZVLRP_SETUP", false, true, true, true, true,
         false},
        {9, 36, false, false, true, true, true, true, false, true, "IDS_SSwithSlip_SETUP", false, false, false,
         false, false, false},
    };
    for (const Case& c : cases) {
        const TShowRules r = ShowRules(c.model, c.unitType);
        SCOPED_TRACE(testing::Message() << "model " << c.model << " unit type " << c.unitType);
        EXPECT_EQ(r.BoardQuery, c.board);
        EXPECT_EQ(r.ModuleChannels, c.modules);
        EXPECT_EQ(r.SlipInfo, c.slip);
        EXPECT_EQ(r.RW2BaseStation, c.rw2);
        EXPECT_EQ(r.BaudRateMenu, c.baud);
        EXPECT_EQ(r.ModuleBusRS232, c.rs232);
        EXPECT_EQ(r.ChannelsAndLogging, c.pages);
        EXPECT_EQ(r.OpenInfo, c.info);
        // Both sides are C strings, which would compare as pointers, so they are turned into
        // std::string. A null caption becomes an empty text first, because building a std::string
        // from a null pointer is undefined.
        EXPECT_EQ(r.CaptionKey == nullptr ? std::string() : std::string(r.CaptionKey),
                  c.caption == nullptr ? std::string() : std::string(c.caption));
        EXPECT_EQ(r.ConfigTab, c.config);
        EXPECT_EQ(r.TimeDate, c.timeDate);
        EXPECT_EQ(r.Synchronise, c.synchronise);
        EXPECT_EQ(r.PowerSupply, c.supply);
        EXPECT_EQ(r.InternalBattery, c.battery);
        EXPECT_EQ(r.Termination, c.termination);
    }
}
