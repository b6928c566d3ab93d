// The simulated logger's settings side, driven through the program's serial code on a pty: each profile
// answers its identity and holds its image, the set-up commands are answered, writes are logged and
// compared, and the faults (a cut write, refused addresses, the reboot after a CAN change) behave as a
// logger does. Expected bytes are written out by hand from the memory map.
#include "LinkOverPty.h"

#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "link/uGPSCommands.h"
#include "platform/Waiting.h"

namespace
{
class SimulatedLoggerSettingsTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        settings.RebootMs = 100;
    }
    TLinkResult<QByteArray> read(std::uint32_t address, int count)
    {
        return commands.ReadMemory(TLoggerCommands::AddressBytes(address), count);
    }
    TLinkStatus write(std::uint32_t address, const QByteArray& bytes)
    {
        return commands.WriteMemory(TLoggerCommands::AddressBytes(address), bytes);
    }
    TCommandResult request(quint8 command, int replyLength)
    {
        return layer.SendRequest(command, 5, {}, false, true, 3, replyLength);
    }

    SimulatedLoggerSettings settings{sim};
};

struct ProfileCase {
    const char* Name;
    char UnitType;
    const char* Masks; // the 16 bytes at 66
};
} // namespace

TEST_F(SimulatedLoggerSettingsTest, EveryProfileAnswersItsUnitTypeAndMasks)
{
    const ProfileCase cases[] = {
        {"second-generation", '\x01', "FF 00 00 00 03 00 00 00 7F 00 00 18 01 00 00 00"},
        {"second-generation-rev1", '\x01', "FF 00 00 00 03 00 00 00 7F 00 00 18 01 00 00 00"},
        {"rw-variant", ':', "FF 03 00 00 01 00 00 00 7F 00 00 18 01 00 00 00"},
        {"third-generation", '\x16', "FF 03 00 00 0F 00 00 00 7F 00 00 18 03 00 00 00"},
        {"inertial", '<', "FF 03 00 00 0F 00 00 00 7F 00 00 18 03 00 00 00"},
        {"entry", '\x10', "3F 00 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"entry-pro", '\x10', "3F 00 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"speed-sensor", '\x09', "3F 00 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"speed-sensor-100hz", '\x0E', "3F 00 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"teko", '%', "3F 00 00 00 03 00 00 00 7F 00 00 18 01 00 00 00"},
        {"slip-sensor", '$', "FF 03 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"slip-sensor-slave", '$', "FF 03 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"rw-48", '0', "FF 03 00 00 00 00 00 00 7F 00 00 18 00 00 00 00"},
        {"third-generation-slip-module", '\x16', "FF 03 00 00 0F 00 00 00 7F 00 00 18 03 00 00 00"},
        {"third-generation-display", '\x16', "FF 03 00 00 0F 00 00 00 7F 00 00 18 03 00 00 00"},
        {"third-generation-old-module", '\x16', "FF 03 00 00 0F 00 00 00 7F 00 00 18 03 00 00 00"},
    };
    ASSERT_EQ(SimLoggerProfiles::names().size(), std::size(cases));
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(settings.load(QString::fromLatin1(c.Name)));
        const TLinkResult<QString> serial = commands.GetSerialNumber();
        ASSERT_TRUE(serial.ok());
        EXPECT_EQ(serial.Value.at(0).toLatin1(), c.UnitType);
        const TLinkResult<QByteArray> masks = read(66, 16);
        ASSERT_TRUE(masks.ok());
        EXPECT_EQ(masks.Value, hex(c.Masks));
    }
    EXPECT_FALSE(settings.load(QStringLiteral("no-such-logger")));
}

TEST_F(SimulatedLoggerSettingsTest, ThirdGenerationHoldsItsSettingsImage)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    // Firmware text after its first byte, identifiers 0-3 with 2 extended, 500 kbit/s, the level output.
    EXPECT_EQ(read(0, 13).Value, QByteArray("\x01ZAVOL V2.08\0", 13));
    EXPECT_EQ(read(89, 16).Value, hex("01 03 00 00 02 03 00 00 03 01 FF 98 04 03 00 00"));
    EXPECT_EQ(read(105, 2).Value, hex("81 32"));
    EXPECT_EQ(read(691, 18).Value, hex("04 03 00 00 00 00 00 00 49 40 00 00 00 00 00 00 00 40"));
    // Condition 1: channel 4 above 0.27 (3E8A3D71), condition index 1; condition 2 unused.
    EXPECT_EQ(read(3850, 12).Value, hex("04 71 3D 8A 3E 01 00 00 00 00 00 FF"));
    // Frequency block at 132, most significant byte first: FF570000, 270, 0.5 knots, 108 knots.
    EXPECT_EQ(read(132, 12).Value, hex("FF 57 00 00 00 00 01 0E 00 32 2A 30"));
    // The first module record: 123456 = 0x01E240, kind 4, firmware 2.07, build 1.2.
    EXPECT_EQ(read(256, 12).Value, hex("40 E2 01 00 04 02 07 01 02 00 00 00"));
    EXPECT_EQ(read(256, 208).Value.size(), 208);
    EXPECT_EQ(read(1536, 26).Value,
              hex("4F 69 6C 20 54 65 6D 70 00 00 64 65 67 43 00 00 00 00 00 40 E2 01 00 00 00 04"));
    EXPECT_EQ(read(0x110801, 3).Value, hex("00 00 00"));
}

TEST_F(SimulatedLoggerSettingsTest, AnswersTheIdentityCommandsOfASetUpRead)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    EXPECT_EQ(request(0x0B, 5).Value, hex("01 18")); // firmware revision 24
    EXPECT_EQ(request(0x11, 8).Value, QByteArray("\x01"
                                                 "5.20")); // GPS version
    EXPECT_EQ(request(0x17, 5).Value, hex("01 02"));       // hardware revision
    EXPECT_EQ(request(0x0C, 6).Value, hex("01 06 52"));    // 1618 counts
    EXPECT_EQ(request(0x0D, 6).Value, hex("01 02 58"));
    EXPECT_EQ(request(0x04, 10).Value, hex("06 0E 23 00 0D 0C 1A")); // 14:35 on 13/12/26
    ASSERT_TRUE(settings.load(QStringLiteral("teko")));
    EXPECT_TRUE(request(0x04, 10).Value.isEmpty()); // no clock to tell
}

TEST_F(SimulatedLoggerSettingsTest, GpsRateAndModuleBusAreReadAndSet)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    EXPECT_EQ(layer
                  .SendCommand(0x23, 10,
                               QByteArray("\x00"
                                          "0.00",
                                          5),
                               2, 9)
                  .Value,
              QByteArray("0.05"));
    EXPECT_EQ(layer
                  .SendCommand(0x23, 10,
                               QByteArray("\xFF"
                                          "0.10",
                                          5),
                               8, 9)
                  .Value,
              QByteArray("0.10"));
    EXPECT_EQ(settings.GpsRate, QByteArray("0.10"));
    EXPECT_EQ(layer.SendCommand(0x24, 7, hex("00 00"), 10, 6).Value, hex("00"));
    EXPECT_EQ(layer.SendCommand(0x24, 7, hex("FF 01"), 10, 6).Value, hex("01"));
    EXPECT_EQ(settings.ModuleBus, 1);
}

TEST_F(SimulatedLoggerSettingsTest, WritesAreLoggedAndTheDiffNamesTheirFields)
{
    ASSERT_TRUE(settings.load(QStringLiteral("second-generation")));
    // The memory starts locked: the link unlocks it and writes again.
    ASSERT_TRUE(write(176, hex("64")).ok());
    ASSERT_TRUE(write(82, hex("00")).ok()); // already 0: logged, but no change
    ASSERT_EQ(settings.writes().size(), 2);
    EXPECT_EQ(settings.writes()[0].Address, 176u);
    EXPECT_EQ(settings.writes()[0].Bytes, hex("64"));
    const QList<SimChange> changes = settings.changes();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].Address, 176u);
    EXPECT_EQ(changes[0].Before, 40);
    EXPECT_EQ(changes[0].After, 100);
    EXPECT_EQ(changes[0].Field, QStringLiteral("stop log delay"));
    // Output blocks are named by the hardware revision's addresses: 107 on revision 0.
    ASSERT_TRUE(write(107, hex("01")).ok());
    EXPECT_EQ(settings.changes().first().Address, 107u); // changes come in address order
    EXPECT_EQ(settings.changes().first().Field, QStringLiteral("frequency output block"));
}

TEST_F(SimulatedLoggerSettingsTest, ACutWriteAppliesPartOfItsBytesAndSilencesTheLogger)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    ASSERT_TRUE(write(82, hex("00")).ok());
    settings.cutAtWrite(2, 1);
    ASSERT_TRUE(write(83, hex("00")).ok());
    EXPECT_FALSE(write(105, hex("83 32")).ok()); // cut inside: one byte applied, no answer
    EXPECT_TRUE(settings.cut());
    EXPECT_EQ(settings.bytes(105, 2), hex("83 32"));
    EXPECT_FALSE(settings.writes().last().Acknowledged);
    EXPECT_FALSE(read(66, 4).ok()); // silent now
    settings.resume();
    ASSERT_TRUE(read(105, 2).ok());
    ASSERT_TRUE(write(105, hex("81 32")).ok()); // the retry puts the old timing back
    EXPECT_TRUE(settings.changes().isEmpty());
}

TEST_F(SimulatedLoggerSettingsTest, ACutBeforeAnyByteLeavesTheImageUntouched)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    ASSERT_TRUE(write(82, hex("00")).ok());
    settings.cutAtWrite(1);
    EXPECT_FALSE(write(691, hex("09 09")).ok());
    EXPECT_TRUE(settings.changes().isEmpty());
}

TEST_F(SimulatedLoggerSettingsTest, RefusedAddressesFailReadsAndWrites)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    settings.refuseAddresses(691, 708);
    EXPECT_TRUE(read(680, 11).ok()); // ends just before the refused range
    EXPECT_TRUE(write(176, hex("14")).ok());
    EXPECT_FALSE(write(691, hex("04 03")).ok());
    EXPECT_TRUE(settings.changes().isEmpty());
    EXPECT_FALSE(read(700, 4).ok()); // last: the refusal is shorter than the data awaited
}

TEST_F(SimulatedLoggerSettingsTest, ANewBitTimingRebootsTheLoggerAtReinit)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    bool rebooted = false;
    QObject::connect(&settings, &SimulatedLoggerSettings::rebooted, &settings, [&] { rebooted = true; });
    ASSERT_TRUE(commands.ReinitCAN().ok());
    EXPECT_EQ(settings.Reboots, 0); // nothing changed: no restart
    ASSERT_TRUE(write(105, hex("83 32")).ok());
    ASSERT_TRUE(commands.ReinitCAN().ok());
    EXPECT_EQ(settings.Reboots, 1);
    EXPECT_FALSE(read(105, 2).ok()); // silent while it restarts
    EXPECT_EQ(Waiting::waitUntil([&] { return rebooted; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    EXPECT_TRUE(sim.Locked); // locked again after power-up
    EXPECT_EQ(read(105, 2).Value, hex("83 32"));
    ASSERT_TRUE(commands.ReinitCAN().ok());
    EXPECT_EQ(settings.Reboots, 1); // the new timing is now the one it started with
}

TEST_F(SimulatedLoggerSettingsTest, AModuleBusSwapAlsoRebootsAtReinit)
{
    ASSERT_TRUE(settings.load(QStringLiteral("inertial")));
    ASSERT_TRUE(layer.SendCommand(0x24, 7, hex("FF 01"), 10, 6).ok());
    ASSERT_TRUE(commands.ReinitCAN().ok());
    EXPECT_EQ(settings.Reboots, 1);
}

TEST_F(SimulatedLoggerSettingsTest, TheBusScanRewritesTheModuleList)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    settings.BusModules = {{654321, 40, {1, 10, 0, 1, 0, 0, 0}}};
    ASSERT_TRUE(commands.ScanCAN().ok());
    EXPECT_EQ(settings.Scans, 1);
    const QByteArray list = read(256, 208).Value;
    ASSERT_EQ(list.size(), 208);
    EXPECT_EQ(list.left(24), hex("F1 FB 09 00 28 01 0A 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(SimulatedLoggerSettingsTest, OutputTestModeAndDebugVelocityAreTaken)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    EXPECT_EQ(layer.SendCommand(0x19, 6, hex("FF"), 3, 4).Value, hex("01"));
    EXPECT_EQ(settings.OutputTestMode, 255);
    EXPECT_EQ(layer.SendRequest(0x18, 7, hex("12 34"), true, true, 3, 4).Value, hex("01"));
    EXPECT_EQ(settings.DebugVelocity, 0x1234);
    EXPECT_EQ(sim.Frames.last(), hex("07 07 18 12 34 CF FD"));
}

TEST_F(SimulatedLoggerSettingsTest, SlaveSlipSensorShowsItsOperatingMode)
{
    ASSERT_TRUE(settings.load(QStringLiteral("slip-sensor-slave")));
    EXPECT_EQ(read(1344, 4).Value, hex("02 00 00 00"));
    ASSERT_TRUE(settings.load(QStringLiteral("slip-sensor")));
    EXPECT_EQ(read(1344, 4).Value, hex("01 00 00 00"));
}

TEST_F(SimulatedLoggerSettingsTest, ModulesAnswerTheParameterExchange)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    // Name characters 1-8 (group 3) of channel 2 of module 123456: request 0x0F120031, fetch 0x0F120431.
    ASSERT_TRUE(layer.SendRequest(0x20, 9, hex("31 00 12 0F"), false, true, 1, 4).ok());
    const TCommandResult name = layer.SendRequest(0x21, 10, hex("80 31 04 12 0F"), false, true, 2, 29);
    ASSERT_EQ(name.Value.size(), 26);
    EXPECT_EQ(name.Value.mid(4, 12), QByteArray("$ZAVOKA,CAN,"));
    EXPECT_EQ(name.Value.mid(18), QByteArray("Analogue"));
    // The same group written: command 33 carries 88, the fetch identifier and 8 bytes, and comes back as
    // echo.
    ASSERT_TRUE(layer.SendRequest(0x20, 9, hex("31 02 12 0F"), false, true, 1, 4).ok());
    const TCommandResult echo =
        layer.SendRequest(0x21, 18, hex("88 31 06 12 0F") + QByteArray("Brake FL"), false, true, 2, 29);
    EXPECT_EQ(echo.Value.mid(18), QByteArray("Brake FL"));
    EXPECT_EQ(sim.Frames.last().left(8), hex("07 12 21 88 31 06 12 0F"));
    EXPECT_EQ(settings.Bus.parameter(123456, 3, 2), QByteArray("Brake FL"));
    // The module-bus word with the store command is a command, not a parameter.
    ASSERT_TRUE(layer.SendRequest(0x20, 9, hex("60 02 12 0F"), false, true, 1, 4).ok());
    ASSERT_TRUE(
        layer.SendRequest(0x21, 18, hex("88 60 06 12 0F 00 04 00 00 00 FF 00 00"), false, true, 2, 29).ok());
    EXPECT_EQ(settings.Bus.parameter(123456, 6, 1), QByteArray(8, '\0'));
    EXPECT_EQ(settings.Bus.exchanges().size(), 3);
    // A module that is not on the bus leaves the fetch unanswered.
    ASSERT_TRUE(layer.SendRequest(0x20, 9, hex("31 00 00 00"), false, true, 1, 4).ok());
    EXPECT_TRUE(layer.SendRequest(0x21, 10, hex("80 31 04 00 00"), false, true, 2, 29).Value.isEmpty());
}

TEST_F(SimulatedLoggerSettingsTest, TheReceiverAnswersTheTextsOfASetUp)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    TGPSCommands gps{layer, globals().ZAVOType};
    EXPECT_TRUE(gps.SetGPSNmeaOutput(1));
    EXPECT_EQ(gps.SendTerminalText(QStringLiteral("%Firmware%print,/par/rcv/ver/main"), false),
              QByteArray("RE00F%Firmware%3.6.2"));
    ASSERT_TRUE(settings.load(QStringLiteral("rw-variant")));
    EXPECT_EQ(gps.SendTerminalText(QStringLiteral("$JTAU,SPEED\\r"), false), QByteArray("$>JTAU,SPEED,0.06"));
}

// A logger with a logging memory holds its profile's drive, logged under its masks at its log rate, until the
// clear command empties it; the other loggers leave those addresses to the settings memory and the clear
// command unanswered. The first record's bytes are written out by hand from the record layout.
TEST_F(SimulatedLoggerSettingsTest, TheLoggersWithALoggingMemoryHoldTheirDriveUntilCleared)
{
    struct MemoryCase {
        const char* Name;
        const char* Length;      // the 3 bytes at 0x110801
        const char* FirstRecord; // "" for a logger without a logging memory
        const char* SecondTime;  // the second record's time field
    };
    // Satellites 9, 10:15:00, 50 30' N, 1 10' W (sign bit), standing, heading 45, then (second generation)
    // 120 m, 0.15 m/s and the two suspension channels at 40.0 and 46.7 mm.
    constexpr const char* SecondGeneration =
        "09 38 4E 10 1D FB 2B C0 80 A7 D8 C0 00 00 11 94 00 2E E0 00 0F 01 00 01 90 01 00 01 D3";
    constexpr const char* Entry = "09 38 4E 10 1D FB 2B C0 80 A7 D8 C0 00 00 11 94";
    const MemoryCase cases[] = {
        {"second-generation", "00 43 F8", SecondGeneration, "38 4E 15"}, // 600 records of 29 bytes at 20 Hz
        {"second-generation-rev1", "00 43 F8", SecondGeneration, "38 4E 15"},
        {"entry", "00 12 C0", Entry, "38 4E 1A"}, // 300 records of 16 bytes at 10 Hz
        {"entry-pro", "00 12 C0", Entry, "38 4E 1A"},
        {"third-generation", "00 00 00", "", ""},
        {"rw-variant", "00 00 00", "", ""},
        {"speed-sensor", "00 00 00", "", ""},
    };
    // The second-generation and entry loggers are the ones with a logging memory the program reads.
    QStringList withMemory;
    for (const QString& name : SimLoggerProfiles::names())
        if (SimLoggerProfiles::byName(name)->LoggedDrive) withMemory << name;
    EXPECT_EQ(withMemory,
              (QStringList{QStringLiteral("second-generation"), QStringLiteral("second-generation-rev1"),
                           QStringLiteral("entry"), QStringLiteral("entry-pro")}));
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(settings.load(QString::fromLatin1(c.Name)));
        EXPECT_EQ(read(0x110801, 3).Value, hex(c.Length));
        const QByteArray first = hex(c.FirstRecord);
        EXPECT_EQ(settings.loggingMemory().Fitted, !first.isEmpty());
        if (!first.isEmpty()) {
            const QByteArray block = read(0x021000, 256).Value;
            ASSERT_EQ(block.size(), 256);
            EXPECT_EQ(block.left(first.size()), first);
            EXPECT_EQ(block.mid(first.size() + 1, 3), hex(c.SecondTime));
        }
        const TCommandResult cleared = layer.SendCommand(7, 5, {}, first.isEmpty() ? 1 : 25, 4);
        EXPECT_EQ(cleared.Value.isEmpty(), first.isEmpty());
        EXPECT_EQ(read(0x110801, 3).Value, hex("00 00 00"));
        if (!first.isEmpty()) {
            EXPECT_EQ(read(0x021000, 256).Value, QByteArray(256, '\xFF')) << "erased";
            EXPECT_TRUE(settings.loggingMemory().records().isEmpty());
        }
    }
}
