// The module operations against a simulated module on a pseudo-terminal: the baud search, identification,
// reads, writes with their identity checks, the locked refusal and the fast transfer.
#include "ModuleRig.h"

#include "moduleprogram/uUnitData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>

using namespace Ostrelle;

namespace
{
// Runs whole operations against a simulated module and judges them from both ends: by the state,
// sheets and messages the program is left with, and by the frames and memory the module recorded.
// A read fills the state that a later write in the same test sends, so the order of the steps
// matters, and module fields changed in between play the part of another unit. Scripted dialogs
// collect the messages and are cleared between steps so that old texts cannot satisfy a new check.
// Tests that call the link directly open the port themselves first.
QByteArray namedMemory()
{
    QByteArray memory(4096, '\0');
    memory.replace(512, 5, "Speed");
    // The value is stored low byte first: F4 01 is 0x01F4, or 500.
    memory.replace(2, 2, QByteArray("\xF4\x01", 2)); // 500 kBit
    return memory;
}
} // namespace

TEST(ModuleOperations, ReadsAUnitAt115200)
{
    ModuleRig rig;
    ASSERT_TRUE(rig.Module.isOpen());
    rig.Module.Memory = namedMemory();
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    // The lines below dereference the model, so the test has to end here if the read failed; the
    // messages then tell why.
    ASSERT_NE(rig.State.Model(), nullptr) << rig.messages().join('|').toStdString();
    EXPECT_EQ(rig.State.Model()->SheetCount(), 11);
    EXPECT_EQ(rig.State.Model()->Value(1, 0).Text, QStringLiteral("Speed"));
    EXPECT_EQ(rig.State.Status(), QStringLiteral("ADC42 - 123456"));
    // Only the first 4096 bytes are compared, the size of the simulated settings memory.
    EXPECT_EQ(rig.State.Unit.Image.left(4096), rig.Module.Memory);
    EXPECT_TRUE(rig.Module.noisy()); // told to talk again at the end
    const QList<int> bauds = rig.Module.frameBauds();
    ASSERT_FALSE(bauds.isEmpty());
    // The unit answers at the first speed tried, so a frame at any other speed would mean that the
    // search went on needlessly.
    for (const int baud : bauds)
        EXPECT_EQ(baud, 115200);
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join('|').toStdString();
}

TEST(ModuleOperations, FindsAUnitAt38400AndStaysThere)
{
    ModuleRig rig;
    rig.Module.Baud = 38400;
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    ASSERT_NE(rig.State.Model(), nullptr) << rig.messages().join('|').toStdString();
    const QList<int> bauds = rig.Module.frameBauds();
    // Frames sent at the wrong speed are recorded too: three unanswered sends at 115200, then at
    // least one at 38400.
    ASSERT_GE(bauds.size(), 4);
    EXPECT_EQ(bauds.first(), 115200);
    EXPECT_EQ(bauds.last(), 38400);
    // The port must be left at the speed that was found, or later operations would talk past the
    // unit.
    EXPECT_EQ(rig.Ports.Comm1().baudRate(), 38400);
}

TEST(ModuleOperations, ARefusedTypeIsNamedAndNoOtherSpeedIsTried)
{
    ModuleRig rig;
    rig.Module.UnitType = 1;
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    EXPECT_TRUE(rig.messages().contains(QStringLiteral("Incorrect Unit - ZAVOKA"))) << rig.messages().join('|').toStdString();
    EXPECT_FALSE(rig.messages().join('|').contains(QStringLiteral("No unit found")));
    // The unit did answer, only with a type that is refused, so trying the second speed would be
    // pointless and would hide the real reason.
    for (const int baud : rig.Module.frameBauds())
        EXPECT_EQ(baud, 115200);
    // Command 0x04 is a block read; none may follow a refused type.
    EXPECT_EQ(rig.framesWithCommand(0x04), 0);
    EXPECT_EQ(rig.State.Model(), nullptr);
}

TEST(ModuleOperations, ASilentUnitEndsWithNoUnitFound)
{
    ModuleRig rig;
    rig.Module.CurrentFault = SimulatedModule::Fault::Silent;
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    // gives up after three sends at each of the two speeds, not sooner and not later
    const QList<int> bauds = rig.Module.frameBauds();
    EXPECT_EQ(bauds.count(115200), 3);
    EXPECT_EQ(bauds.count(38400), 3);
    // With three sends at each speed, a total of 6 shows that no third speed was tried.
    EXPECT_EQ(bauds.size(), 6);
    EXPECT_EQ(rig.messages(), QStringList{QStringLiteral("No unit found\r\nCheck unit has power and correct COM port has been selected")});
    EXPECT_EQ(rig.State.Status(), QStringLiteral("Not Connected"));
}

TEST(ModuleOperations, WriteSendsEachItemAtItsAddress)
{
    ModuleRig rig;
    rig.Module.Memory = namedMemory();
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    ASSERT_NE(rig.State.Model(), nullptr);
    // The arguments are sheet, item and text, both numbers counted from 0: this is the name at
    // address 512.
    rig.State.Model()->SetText(1, 0, QStringLiteral("Brake"));
    rig.State.Model()->SetText(1, 2, QStringLiteral("2.5"));
    rig.State.Model()->SelectOption(0, 1, 3); // 1 MBit
    // Wiping the memory after the read makes sure that the values checked below came from the
    // write and were not there before.
    rig.Module.Memory.fill('\0');
    // The write has to get past the lock itself.
    rig.Module.Locked = true;
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationWrite);
    EXPECT_TRUE(rig.messages().join('|').contains(QStringLiteral("Upload Complete"))) << rig.messages().join('|').toStdString();
    // A text fills its whole field: "Brake" is padded with blanks to ten bytes, which also
    // overwrites the rest of a longer old name.
    EXPECT_EQ(rig.Module.Memory.mid(512, 10), QByteArray("Brake     "));
    // 2.5 as a 32-bit float is 0x40200000, stored low byte first as 00 00 20 40.
    EXPECT_EQ(rig.Module.Memory.mid(336, 4), QByteArray::fromHex("00002040")); // 2.5f
    // E8 03 is 0x03E8, or 1000, low byte first.
    EXPECT_EQ(rig.Module.Memory.mid(2, 2), QByteArray::fromHex("e803"));
    EXPECT_EQ(rig.Module.Reloads, 0);
}

TEST(ModuleOperations, WriteRefusesAnotherSerialButNotTheWildcard)
{
    ModuleRig rig;
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    ASSERT_NE(rig.State.Model(), nullptr) << rig.messages().join('|').toStdString();
    // The state still holds 123456 from the read, so the module now looks like a different unit of
    // the same type.
    rig.Module.Serial = "999999";
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationWrite);
    EXPECT_TRUE(rig.messages().join('|').contains(QStringLiteral("Data is for unit serial number :- 123456")));
    // Command 0x03 is a write; the serial numbers must be compared before the first one is sent.
    EXPECT_EQ(rig.framesWithCommand(0x03), 0);

    // data saved as "000000" goes to every unit of its type
    rig.State.Unit.Serial = QStringLiteral("000000");
    rig.State.BuildUnitGrids();
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationWrite);
    EXPECT_TRUE(rig.messages().join('|').contains(QStringLiteral("Upload Complete"))) << rig.messages().join('|').toStdString();
    // Items go out in frames of their own, so a complete write shows as many write frames. The
    // module still has serial 999999, which means that the wildcard let the write through and not
    // a match.
    EXPECT_GT(rig.framesWithCommand(0x03), 60);
}

TEST(ModuleOperations, WriteRefusesAnotherTypeAndReloadsAnInputModule)
{
    ModuleRig rig;
    rig.Module.UnitType = 40;
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    ASSERT_NE(rig.State.Model(), nullptr);
    rig.Setup.Connect(TLoggerSetup::OperationWrite);
    // A write to this type ends with one reload command, whereas the ADC42 write above expects
    // none.
    EXPECT_EQ(rig.Module.Reloads, 1) << rig.messages().join('|').toStdString();

    rig.Module.UnitType = 15;
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationWrite);
    EXPECT_TRUE(rig.messages().join('|').contains(QStringLiteral("Data is for unit type :- Input Module\r\nUnit found is type :- ADC43")));
    // The counter runs on through the test, so 1 means that the refused write added no reload.
    EXPECT_EQ(rig.Module.Reloads, 1);
}

TEST(ModuleOperations, ABadValueStopsTheWriteBeforeAnyByteIsSent)
{
    ModuleRig rig;
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    ASSERT_NE(rig.State.Model(), nullptr);
    rig.State.Model()->SetText(0, 2, QStringLiteral("300")); // Tx_Count is one byte
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationWrite);
    // Values must all be converted before sending starts; otherwise the items ahead of the bad one
    // would already be in the module.
    EXPECT_EQ(rig.framesWithCommand(0x03), 0);
    EXPECT_TRUE(rig.messages().join('|').contains(QStringLiteral("'300' does not fit in Tx_Count")));
}

TEST(ModuleOperations, AChatteringUnitIsQuietedAndTalksAgain)
{
    ModuleRig rig;
    rig.Module.Chatters = true;
    // The link is called directly here, without Connect, so the test opens the port itself.
    ASSERT_TRUE(rig.Ports.Comm1().open().ok);
    EXPECT_TRUE(rig.Link.QuietNoiseTest(true).Ok);
    EXPECT_FALSE(rig.Module.noisy());
    EXPECT_TRUE(rig.Link.QuietNoiseTest(false).Ok);
    EXPECT_TRUE(rig.Module.noisy());

    // a unit that does not hear the quiet command (another speed) keeps chattering
    rig.Module.Baud = 38400;
    const TLinkResult quiet = rig.Link.QuietNoiseTest(true);
    EXPECT_FALSE(quiet.Ok);
    EXPECT_EQ(quiet.Message, QStringLiteral("Quiet command failed\r\nIf using Compact Flash please remove and try again"));
    // The count covers all three calls, so it also fixes that the unsuccessful one gives up after
    // a limited number of sends.
    EXPECT_EQ(rig.Module.Frames.size(), 7);
}

TEST(ModuleOperations, ALockedRefusalOfABlockReadIsReportedAsLocked)
{
    ModuleRig rig;
    // Chatter would mix with the reply under test.
    rig.Module.setNoisy(false);
    ASSERT_TRUE(rig.Ports.Comm1().open().ok);
    QElapsedTimer clock;
    clock.start();
    // No unlock comes first, so the module refuses the read.
    const TLinkResult read = rig.Link.UploadBlock(0, 256);
    EXPECT_FALSE(read.Ok);
    EXPECT_EQ(read.Message, QStringLiteral("Error - Unit Locked! Upload"));
    // The refusal is far shorter than the 256-byte block asked for. The time limit makes sure it
    // is recognised as it stands and not only after waiting for bytes that never come.
    EXPECT_LT(clock.elapsed(), 1250);
}

TEST(ModuleOperations, RepliesWithFaultsFail)
{
    ModuleRig rig;
    rig.Module.setNoisy(false);
    ASSERT_TRUE(rig.Ports.Comm1().open().ok);
    rig.Module.CurrentFault = SimulatedModule::Fault::BadCrc;
    EXPECT_TRUE(rig.Link.GetSerial().Message.startsWith(QStringLiteral("Checksum Error Get Serial = ")));
    rig.Module.CurrentFault = SimulatedModule::Fault::Short;
    // A reply that is cut short is reported like none at all, not as a checksum error.
    EXPECT_EQ(rig.Link.GetSeed().Message, QStringLiteral("No response from module"));
    // a late reply completes a later wait of the same send
    rig.Module.CurrentFault = SimulatedModule::Fault::Late;
    rig.Module.LateMs = 1500;
    const TLinkResult seed = rig.Link.GetSeed();
    EXPECT_TRUE(seed.Ok) << seed.Message.toStdString();
}

TEST(ModuleOperations, FastTransferReadsAndWritesTheWholeRangeAtOneMegabaud)
{
    ModuleRig rig;
    rig.setUsbUnit(true);
    rig.Module.UnitType = 4;
    rig.State.Unit.UnitType = 4; // known from an earlier normal read
    ASSERT_TRUE(rig.Fast.FastTransfer(TFastTransfer::Read, true)) << rig.messages().join('|').toStdString();
    // The fast range is 0x20000 = 131072 bytes, much larger than the 4096 bytes of settings.
    EXPECT_EQ(rig.State.Unit.Image.left(0x20000), rig.Module.FastMemory);
    EXPECT_EQ(rig.State.Unit.Serial, QStringLiteral("A01234567"));
    EXPECT_NE(rig.State.Model(), nullptr);
    for (const int baud : rig.Module.frameBauds())
        EXPECT_EQ(baud, 1000000);

    // This is the last byte of the range, so an error in the number or the address of the blocks
    // would show here.
    rig.State.Unit.Image[0x1FFFF] = 0x42;
    // Earlier reads are counted first, so that the check after the write sees just the reads it
    // added.
    const int reads = rig.framesWithCommand(0x04);
    ASSERT_TRUE(rig.Fast.FastTransfer(TFastTransfer::Write, true));
    // 131072 bytes in blocks of 1024 make 128 write frames.
    EXPECT_EQ(rig.framesWithCommand(0x03), 128);
    EXPECT_EQ(rig.framesWithCommand(0x04), reads + 128); // read back
    EXPECT_EQ(rig.Module.FastMemory.at(0x1FFFF), 0x42);
    EXPECT_EQ(rig.messages(),
              QStringList{QStringLiteral("Upload Complete\r\nPlease power cycle unit after leaving set-up")});
}

TEST(ModuleOperations, FastWriteNeedsAFullReadOfThatUnitAndAnUnknownTypeSaysSo)
{
    ModuleRig rig;
    rig.setUsbUnit(true);
    const QByteArray before = rig.Module.FastMemory;
    // The result is true although nothing is written: the refusal shows in the message alone, so a
    // caller cannot take true to mean that data was transferred.
    ASSERT_TRUE(rig.Fast.FastTransfer(TFastTransfer::Write, true));
    EXPECT_EQ(rig.framesWithCommand(0x03), 0);
    EXPECT_EQ(rig.Module.FastMemory, before);
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(QStringLiteral("Nothing was written")));

    rig.Dialogs.clearCalls();
    ASSERT_TRUE(rig.Fast.FastTransfer(TFastTransfer::Read, true));
    // The bytes were read, but without a unit type there is no way to choose the sheets, so no
    // model is built.
    EXPECT_EQ(rig.State.Model(), nullptr);
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().contains(QStringLiteral("unit type is not known")));
}

TEST(ModuleOperations, FastTransferErrorRepliesAreShown)
{
    ModuleRig rig;
    rig.setUsbUnit(true);
    rig.Module.FastErrorCode = 200;
    ASSERT_TRUE(rig.Fast.FastTransfer(TFastTransfer::Read, true));
    EXPECT_EQ(rig.messages(), QStringList{QStringLiteral("Flash Error - 200")});
    rig.Dialogs.clearCalls();
    // The error code set above is still active, so the message also shows that the serial number
    // is dealt with before the memory is read. Here the result is false.
    rig.Module.FastIdentityBlank = true;
    EXPECT_FALSE(rig.Fast.FastTransfer(TFastTransfer::Read, true));
    EXPECT_EQ(rig.messages(), QStringList{QStringLiteral("Unable to read serial number")});
}

TEST(ModuleOperations, CalibrationDataIsCheckedWholeThenWritten)
{
    ModuleRig rig;
    rig.Module.UnitType = 25;
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.txt"));
    const QString bad = folder.filePath(QStringLiteral("bad.txt"));
    for (const auto& [path, text] : {std::pair{good, QByteArray("\"int offsets\"\n[465]\n{1,-2}\n")},
                                     std::pair{bad, QByteArray("[465]\n{7,8}\n[470]\n{9,12a}\n")}}) {
        // The file object lives for one pass of the loop, so its text is flushed and closed before
        // the program opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The path is queued beforehand because the file dialog appears inside Connect.
    rig.Dialogs.pushPath(bad);
    rig.Setup.Connect(TLoggerSetup::OperationCalibrate);
    // The values for address 465 are valid and come first in the file, so zero writes shows that
    // the whole file is parsed before sending.
    EXPECT_EQ(rig.framesWithCommand(0x03), 0); // nothing of a bad file is written
    // Values take two bytes each: from 470, the two values in the braces bring the address to 474.
    EXPECT_TRUE(rig.messages().join('|').contains(QStringLiteral("Data is not a valid integer :- 12aaddress = 474")));

    rig.Dialogs.clearCalls();
    rig.Dialogs.pushPath(good);
    rig.Setup.Connect(TLoggerSetup::OperationCalibrate);
    EXPECT_TRUE(rig.messages().contains(QStringLiteral("Calibration Data Loaded successfully")));
    EXPECT_EQ(rig.Module.Memory.mid(465, 2), QByteArray::fromHex("0100"));
    // The second value lies two bytes on, and -2 is 0xFFFE, stored as FE FF.
    EXPECT_EQ(rig.Module.Memory.mid(467, 2), QByteArray::fromHex("feff"));

    rig.Module.UnitType = 4;
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationCalibrate);
    EXPECT_TRUE(rig.messages().contains(QStringLiteral("Unit is not an IMU or YAW42 - Calibration is NOT allowed!!!")));
}

TEST(ModuleOperations, ASlipSensorSetUpAsMasterRefusesEveryOperation)
{
    ModuleRig rig;
    rig.Module.UnitType = 36;
    rig.Module.Memory[1344] = 0x01; // neither bit 1 nor bit 2
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    EXPECT_TRUE(rig.messages().contains(QStringLiteral(
        "Unit is configured as a Stand Alone (Master)\r\nPlease change to ZAVO Module (Slave) and retry")));
    EXPECT_EQ(rig.State.Model(), nullptr);
    EXPECT_FALSE(rig.Module.noisy()); // not told to talk again

    // Bit 1 is now set, which is enough for the same unit to be accepted.
    rig.Module.Memory[1344] = 0x02;
    rig.Dialogs.clearCalls();
    rig.Setup.Connect(TLoggerSetup::OperationRead);
    ASSERT_NE(rig.State.Model(), nullptr) << rig.messages().join('|').toStdString();
    EXPECT_EQ(rig.State.Model()->SheetCount(), 16);
}
