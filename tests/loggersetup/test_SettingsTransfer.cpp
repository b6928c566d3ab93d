// The settings transfer over a real serial port: the simulated logger's memory image is read into the model,
// edited and written back, and the image compared byte by byte.
#include "MemoryFrames.h"

#include "link/LinkOverPty.h"
#include "loggersetup/uSettingsTransfer.h"

#include <gtest/gtest.h>

namespace
{

// Upper bound of the compared image, exclusive: addresses 0 to 3999. The settings, module list and
// log list bytes planted below all lie under it, while the logged-data bytes at 0x110801 do not,
// so changing those never shows up as a difference.
constexpr std::uint32_t ImageEnd = 4000;

// Each test gets a simulated logger with a small planted image, a model and a transfer joined to
// both. Tests read or edit the model through `info`, run `transfer`, then look at the simulator's
// memory, so a wrong address or encoding shows even where reading and writing would agree with
// each other.
class SettingsTransferTest : public LinkOverPty
{
protected:
    // Overriding SetUp replaces the base class's version, so that one has to be called explicitly
    // before bytes are planted. Multi-byte numbers are stored low byte first: 01 07 00 00 is
    // 0x00000701.
    void SetUp() override
    {
        LinkOverPty::SetUp();
        // A second-generation logger's image.
        sim.setMemory(66, hexBytes("05 00 00 00 01 00 00 00 00 00 00 00 01 00 00 00"));
        sim.setMemory(85, hexBytes("19 00"));
        // Four transmit identifiers lie together here, 0x701 to 0x704; the fifth and sixth, 0x705
        // and 0x706, sit apart at 158 and 195. Checking index 5 as well as index 0 therefore
        // covers a separate address.
        sim.setMemory(89, hexBytes("01 07 00 00 02 07 00 00 03 07 00 00 04 07 00 00"));
        sim.setMemory(105, hexBytes("81 32"));
        sim.setMemory(131, hexBytes("09"));
        sim.setMemory(158, hexBytes("05 07 00 00"));
        // Two settings side by side: 0x28 is the stop delay of 40, and FF at 177 is the CAN bus
        // mode of 255.
        sim.setMemory(176, hexBytes("28 FF"));
        sim.setMemory(195, hexBytes("06 07 00 00"));
        sim.setMemory(240, hexBytes("05"));
    }
    QByteArray image() const
    {
        QByteArray bytes;
        for (std::uint32_t a = 0; a < ImageEnd; ++a)
            bytes.append(static_cast<char>(sim.memory(a)));
        return bytes;
    }
    /// Addresses where two images differ.
    static std::vector<std::uint32_t> diff(const QByteArray& before, const QByteArray& after)
    {
        // Walks upwards, so the addresses come out in ascending order and a test can compare them
        // with a plain sorted vector. Both images must have the same length, which image()
        // guarantees.
        std::vector<std::uint32_t> addresses;
        for (qsizetype a = 0; a < before.size(); ++a)
            if (before[a] != after[a])
                addresses.push_back(static_cast<std::uint32_t>(a));
        return addresses;
    }

    // Has to stay above `transfer`: members are initialised in declaration order, and the transfer
    // works on this very object, which is how edits made here reach a later write.
    TZAVO_Info info;
    TTransferContext context{TLoggerKind{0, 1}, false, false, true, 0.27, {}};
    TSettingsTransfer transfer{commands, layer, info, context};
};

} // namespace

TEST_F(SettingsTransferTest, ReadsTheImageIntoTheModel)
{
    ASSERT_TRUE(transfer.TransferSettings(TSettingsTransfer::Direction::Read).ok());
    const TSetupTabInfo& s = info.SetupTabInfo;
    EXPECT_EQ(s.Log.LogRate, 3);
    EXPECT_EQ(s.Log.LogRateRead, 3);
    EXPECT_EQ(s.Log.StopLogDelay, 40);
    EXPECT_EQ(s.CAN.BusMode, 255);
    EXPECT_EQ(s.CAN.TxIdentText(0), QStringLiteral("00000701"));
    EXPECT_EQ(s.CAN.TxIdentText(5), QStringLiteral("00000706"));
    // Unlike the first six, this identifier is in none of the bytes SetUp plants, and its text is
    // not padded to eight digits.
    EXPECT_EQ(s.CAN.TxIdentText(6), QStringLiteral("307"));
    EXPECT_EQ(s.CAN.BaudRate, 1);
    EXPECT_EQ(s.Log.LogWhenMoving, 0);
    EXPECT_EQ(s.Log.SerialRate, 2);
    ASSERT_TRUE(transfer.ReadMasks().ok());
    EXPECT_EQ(info.LogMask, 5u);
    // Bits 0 to 6, 27 and 28. No planted bytes spell this value, so it does not come straight from
    // the image.
    EXPECT_EQ(info.SerialMask, 0x1800007Fu);
    EXPECT_EQ(info.CANSerialMask, 1u);
    EXPECT_TRUE(transcript.Lines.contains(QStringLiteral("Get Serial Update Rate")));
}

TEST_F(SettingsTransferTest, WritingWithoutEditsChangesNoByteAndEditsChangeOnlyTheirs)
{
    ASSERT_TRUE(transfer.TransferSettings(TSettingsTransfer::Direction::Read).ok());
    const QByteArray before = image();
    const TLinkStatus unchanged = transfer.TransferSettings(TSettingsTransfer::Direction::Write);
    // Lists each message before the assertion below ends the test, so a failed write shows its
    // reasons.
    for (const TLinkMessage& message : unchanged.Messages)
        ADD_FAILURE() << message.text().toStdString();
    ASSERT_TRUE(unchanged.ok());
    EXPECT_TRUE(diff(before, image()).empty());

    info.SetupTabInfo.Log.SetLogRate(4);
    info.SetupTabInfo.Log.SetStopLogDelay(100);
    info.SetupTabInfo.CAN.SetExtendedId(1, 1); // no flag on this model: nothing changes
    ASSERT_TRUE(transfer.TransferSettings(TSettingsTransfer::Direction::Write).ok());
    // Both edits are compared with the image taken before the first write. The extra parentheses
    // keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(diff(before, image()), (std::vector<std::uint32_t>{131, 176}));
    // The byte is not the rate's index: index 3 was read from 9, and index 4 is written as 19.
    // This fits 20 / (byte + 1), giving 2 and 1 per second.
    EXPECT_EQ(sim.memory(131), 19);

    TZAVO_Info again;
    TSettingsTransfer reader{commands, layer, again, context};
    ASSERT_TRUE(reader.TransferSettings(TSettingsTransfer::Direction::Read).ok());
    EXPECT_EQ(again.SetupTabInfo.Log.LogRate, 4);
    EXPECT_EQ(again.SetupTabInfo.Log.StopLogDelay, 100);
}

// A silent logger must produce an error without rolling back the model, so that the same call can
// simply be repeated once the logger answers.
TEST_F(SettingsTransferTest, AFailedWriteIsReportedAndKeepsTheEdits)
{
    ASSERT_TRUE(transfer.TransferSettings(TSettingsTransfer::Direction::Read).ok());
    info.SetupTabInfo.Log.SetStopLogDelay(200);
    sim.setSilent(true);
    const TLinkStatus status = transfer.TransferStopLogDelay(TSettingsTransfer::Direction::Write);
    EXPECT_FALSE(status.ok());
    ASSERT_FALSE(status.Messages.isEmpty());
    EXPECT_STREQ(status.Messages.back().Key, "IDS_STOPDELAYFAIL");
    EXPECT_EQ(info.SetupTabInfo.Log.StopLogDelay, 200);
    sim.setSilent(false);
    ASSERT_TRUE(transfer.TransferStopLogDelay(TSettingsTransfer::Direction::Write).ok()); // the retry
    EXPECT_EQ(sim.memory(176), 200);
}

TEST_F(SettingsTransferTest, LoggedDataBlocksTheLogListUntilTheMemoryIsEmpty)
{
    ASSERT_TRUE(transfer.ReadMasks().ok());
    TCorvantisModule& module = info.Module(1);
    module.SerialNumber = 4242;
    module.Scanned = true;
    module.MakeChannels(2);
    module.Channels[1].SetNameText(QStringLiteral("Oil"));
    // Channel 1 is logged and channel 0 is left alone, so the list gets a single entry whose
    // channel number differs from its position.
    module.Channels[1].SetLogged(true);
    info.SetModulesChanged(true);
    sim.setMemory(0x110801, hexBytes("00 10 00"));
    const QByteArray before = image();

    int offers = 0;
    // The comma operator counts the call and then returns false, meaning the offer is declined.
    // Exactly one offer is expected, with no repeat after the refusal.
    TLinkStatus status = transfer.WriteLogChannels(true, [&] { return ++offers, false; });
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(diff(before, image()).empty()); // nothing written while data is left
    EXPECT_TRUE(info.ModulesChanged);

    // This time the offer is accepted, and the callback itself zeroes the logged-data bytes before
    // returning true.
    status = transfer.WriteLogChannels(true, [&] {
        sim.setMemory(0x110801, hexBytes("00 00 00"));
        return true;
    });
    ASSERT_TRUE(status.ok());
    EXPECT_FALSE(info.ModulesChanged);
    EXPECT_EQ(image().mid(1536, 3), QByteArray("Oil"));
    // Byte 23 of an entry follows the ten name bytes, nine unit bytes and four serial bytes. It
    // holds the channel's number, 1, although the entry is first in the list.
    EXPECT_EQ(sim.memory(1536 + 23), 1);
    EXPECT_EQ(image().mid(66, 8), hexBytes("05 00 00 00 01 00 00 00"));

    TZAVO_Info again;
    TSettingsTransfer reader{commands, layer, again, context};
    ASSERT_TRUE(reader.ReadMasks().ok());
    ASSERT_TRUE(reader.ReadCANLogChannels().ok());
    // The second model never scanned the module and knows it from the log list alone. Its channel
    // is therefore at index 0, not at index 1 where the first model had it.
    ASSERT_TRUE(again.Module(1).LogListOnly);
    EXPECT_EQ(again.Module(1).Channels.at(0).NameText(), QStringLiteral("Oil"));
}

// Silence must not be taken for empty memory, or the log list could be written while data is still
// stored.
TEST_F(SettingsTransferTest, NoReplyToTheMemoryCheckIsAFailure)
{
    info.SetModulesChanged(true);
    sim.setSilent(true);
    const TLinkStatus status = transfer.WriteLogChannels(true);
    EXPECT_FALSE(status.ok());
    ASSERT_FALSE(status.Messages.isEmpty());
    EXPECT_STREQ(status.Messages.back().Key, "IDS_MEMLOGGED_ERROR");
}

TEST_F(SettingsTransferTest, OutputBlockReadWriteReadAndUnknownAddressRefused)
{
    // The model is fresh and no settings were read, so the block's address is not known yet; both
    // writing and reading must refuse.
    const TLinkStatus refused = transfer.WriteFrequencyOutputBlock();
    EXPECT_FALSE(refused.ok());
    EXPECT_STREQ(refused.Messages.value(0).Key, "IDS_OUTPUTADDRESSUNKNOWN");
    EXPECT_FALSE(transfer.ReadOutputSettings(OutputBlocks::OutputKind::Frequency).ok());

    const QByteArray block = hexBytes("FF 57 00 00 00 00 01 0D 54 5F 00 0F");
    sim.setMemory(132, block);
    info.SetupTabInfo.Frequency[0].Address = 132;
    info.ClockFrequency = TZAVO_Info::Clock14MHz;
    ASSERT_TRUE(transfer.ReadOutputSettings(OutputBlocks::OutputKind::Frequency).ok());
    EXPECT_DOUBLE_EQ(info.SetupTabInfo.Frequency[0].PulsesPerMetre, 90.0);
    // Wiping the block first proves that the bytes compared below come from the write and are not
    // left over from the planted ones.
    sim.setMemory(132, QByteArray(12, '\0'));
    ASSERT_TRUE(transfer.WriteFrequencyOutputBlock().ok());
    EXPECT_EQ(image().mid(132, 12), block);
}

TEST_F(SettingsTransferTest, TestModeAndDebugVelocity)
{
    ASSERT_TRUE(transfer.SetOutputTestMode(255).ok());
    ASSERT_TRUE(transfer.SetDebugVelocity(0x1234).ok());
    // The velocity goes out high byte first, $12 then $34, the opposite of the order used in the
    // memory image.
    EXPECT_TRUE(transcript.Lines.join('\n').contains(QStringLiteral("$07 $07 $18 $12 $34 $CF $FD")));
    sim.setSilent(true);
    TLinkStatus status = transfer.SetOutputTestMode(255);
    EXPECT_FALSE(status.ok());
    EXPECT_STREQ(status.Messages.back().Key, "IDS_FAILEDOPCONFIGENTER");
    // A failure for an output number such as 3 must carry neither the enter nor the leave message.
    status = transfer.SetOutputTestMode(3);
    EXPECT_FALSE(status.ok());
    for (const TLinkMessage& message : status.Messages) {
        EXPECT_STRNE(message.Key, "IDS_FAILEDOPCONFIGENTER");
        EXPECT_STRNE(message.Key, "IDS_FAILEDOPCONFIGLEAVE");
    }
}

TEST_F(SettingsTransferTest, ChannelNamesForTheLiveWindowsComeFromTheLogListSentOnTheSerialOutput)
{
    // Each entry takes 26 bytes, hence 1536, 1562 and 1588. The explicit length of 19 is needed
    // because the text contains zero bytes, at which a plain C string would end. 40 E2 01 00 is
    // 0x0001E240, serial 123456.
    sim.setMemory(1536, QByteArray("Oil\0\0\0\0\0\0\0degC\0\0\0\0\0", 19) + hexBytes("40 E2 01 00 00 00 04"));
    sim.setMemory(1562, QByteArray("Water\0\0\0\0\0C\0\0\0\0\0\0\0\0", 19) + hexBytes("40 E2 01 00 01 00 04"));
    sim.setMemory(1588, QByteArray("Fuel\0\0\0\0\0\0l\0\0\0\0\0\0\0\0", 19) + hexBytes("07 00 00 00 00 00 04"));
    info.SetCANLogMask(0b111);
    // Entries 0 and 2 are sent and entry 1 is not. Tags are 32 plus the position in the log list,
    // so Fuel gets 34 and Water yields no name.
    info.SetCANSerialMask(0b101);
    info.SetSerialMask(1u << 19);
    const TLinkResult<QList<TAvailableCAN>> names = transfer.ReadCANNames();
    ASSERT_TRUE(names.ok());
    ASSERT_EQ(names.Value.size(), 3);
    EXPECT_EQ(names.Value[0].Name, QStringLiteral("Oil"));
    EXPECT_EQ(names.Value[0].Units, QStringLiteral("degC"));
    EXPECT_EQ(names.Value[0].ModuleSerial, QStringLiteral("123456"));
    EXPECT_EQ(names.Value[0].ChannelTag, 32);
    EXPECT_EQ(names.Value[1].Name, QStringLiteral("Fuel"));
    EXPECT_EQ(names.Value[1].ModuleSerial, QStringLiteral("000007"));
    EXPECT_EQ(names.Value[1].ChannelTag, 34); // the unsent entry still counts
    EXPECT_EQ(names.Value[2].Name, QStringLiteral("LatAcc from Yaw Sensor"));
    EXPECT_EQ(names.Value[2].ChannelTag, 19);
}

TEST_F(SettingsTransferTest, ModuleSummaryTakesNamesSerialsAndFirmware)
{
    QByteArray list(208, '\0');
    // Records are 12 bytes long: the serial number comes first, low byte first, and bytes 5 and 6
    // give the firmware, 02 05 becoming 02.05.
    list.replace(0, 12, hexBytes("40 E2 01 00 04 02 05 00 07 00 00 00"));
    list.replace(12, 12, hexBytes("09 00 00 00 81 00 00 00 00 00 00 00"));
    sim.setMemory(256, list);
    TZAVOType type;
    ASSERT_TRUE(transfer.ReadModuleSummary(type).ok());
    EXPECT_FALSE(type.Modules[0].Name.isEmpty());
    EXPECT_EQ(type.Modules[0].SerialNumber, QStringLiteral("123456"));
    EXPECT_EQ(type.Modules[0].Firmware, QStringLiteral("02.05"));
    EXPECT_EQ(type.Modules[1].Name, QStringLiteral("Yaw 01"));
    // The second record's serial bytes hold 9, yet dashes are shown for this module.
    EXPECT_EQ(type.Modules[1].SerialNumber, QStringLiteral("------"));
}
