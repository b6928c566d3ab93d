// The CAN page driven through its items against the simulated logger: register pairs, the immediate write
// of the inertial unit, "Other", and "Delete Settings" frame by frame.
#include "support/SimulatedLoggingMemory.h"

#include "core/uProgress.h"
#include "link/LinkOverPty.h"
#include "loggersetup/MemoryFrames.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "loggersetup/uSettingsTransfer.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

using CANBusSettings::TBitTiming;

TEST(CANBusSettings, FixedRatesGiveTheRegisterPairsOfTheUnit)
{
    struct Case { std::uint8_t model; int unit; int code; TBitTiming pair; };
    // The unit is a character code. For unit '1' the model matters too: at code 0 model 1 gets
    // {64, 20}, while models 0 and 3 get {128, 50}. The units '$', '>', ':' and '0' keep 58 in the
    // first register and change the second with the rate.
    const Case cases[] = {
        {1, '1', 0, {64, 20}},   {0, '1', 0, {128, 50}}, {3, '1', 0, {128, 50}},
        {1, '1', 1, {129, 50}},  {0, '1', 2, {131, 50}}, {0, '1', 3, {135, 50}},
        {0, '$', 0, {58, 194}},  {1, '>', 1, {58, 197}}, {0, ':', 2, {58, 203}}, {0, '0', 3, {58, 215}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CANBusSettings::FixedBitTiming({c.model, c.unit}, c.code), c.pair)
            << int(c.model) << " " << char(c.unit) << " " << c.code;
    // Code 4 is the "Other" item, whose registers come from the calculator, so it has no fixed
    // pair.
    EXPECT_FALSE(CANBusSettings::FixedBitTiming({0, '1'}, 4));
    // The stored mode runs against the item order: the first item is 255 and the second 0. An
    // index beyond them gives no value instead of a default.
    EXPECT_EQ(CANBusSettings::BusModeOfItem(0), std::optional<std::uint8_t>(255));
    EXPECT_EQ(CANBusSettings::BusModeOfItem(1), std::optional<std::uint8_t>(0));
    EXPECT_FALSE(CANBusSettings::BusModeOfItem(2));
}

TEST(CANBusSettings, DeleteSettingsCoversTheListInElevenWritesEndingAt2367)
{
    const std::vector<TMemoryWrite> writes = CANBusSettings::DeleteSettingsWrites();
    ASSERT_EQ(writes.size(), 11u);
    int total = 0;
    // Ten blocks of 83 bytes cover 1536 to 2365; the eleventh has the 2 bytes left, at 2366 and
    // 2367, which makes 832.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(writes[i].Address, 1536u + 83u * i);
        EXPECT_EQ(writes[i].Data, QByteArray(83, '\0'));
        total += int(writes[i].Data.size());
    }
    EXPECT_EQ(writes[10].Address, 2366u);
    EXPECT_EQ(writes[10].Data.size(), 2);
    EXPECT_EQ(total + 2, 832);
}

namespace
{
class ConfigCANFrameTest : public LinkOverPty
{
protected:
    // Builds the frame for one kind of logger. The kind goes into the context before the transfer
    // is made from it. A second call replaces transfer and frame but keeps info, so settings made
    // earlier in a test carry over.
    void make(std::uint8_t model, int unit)
    {
        kind = {model, unit};
        context.Kind = kind;
        transfer = std::make_unique<TSettingsTransfer>(commands, layer, info, context);
        frame = std::make_unique<TConfigCAN_Frame>(commands, layer, info, kind, transfer.get());
        frame->RescanModules = [this] { ++rescans; };
        frame->UnCheckModuleLog = [this](int slot) { unchecked << slot; };
    }

    TZAVO_Info info;
    TLoggerKind kind;
    TTransferContext context{TLoggerKind{}, false, false, true, 0.27, {}};
    std::unique_ptr<TSettingsTransfer> transfer;
    // Declared after info, context and transfer, so it is destroyed before the objects it was
    // given.
    std::unique_ptr<TConfigCAN_Frame> frame;
    int rescans = 0;
    QList<int> unchecked;
};
} // namespace

TEST_F(ConfigCANFrameTest, ABaudRateItemSetsThePairAndOnlyTheInertialUnitWritesAtOnce)
{
    make(0, '1');
    frame->BaudRateItem(0)->trigger();
    EXPECT_EQ(info.SetupTabInfo.CAN.BaudRate, 0);
    EXPECT_EQ(info.SetupTabInfo.CAN.BitTiming, (std::array<std::uint8_t, 2>{128, 50}));
    // For this unit the item changes the settings in memory alone; nothing has been sent to the
    // logger.
    EXPECT_TRUE(sim.Frames.isEmpty());

    make(1, '<');
    frame->BaudRateItem(2)->trigger();
    EXPECT_TRUE(frame->BaudRateItem(2)->isChecked());
    EXPECT_EQ(info.SetupTabInfo.CAN.BitTiming, (std::array<std::uint8_t, 2>{131, 50}));
    EXPECT_EQ(sim.memory(105), 131);
    EXPECT_EQ(sim.memory(106), 50);
    // Both registers travel in one write from address 105: 131 and 50 are 83 and 32 in hex.
    EXPECT_TRUE(sim.Frames.contains(writeFrame({105, hexBytes("83 32")})));
}

TEST_F(ConfigCANFrameTest, OtherKeepsTheRegistersTheCalculatorLeavesAndShowsItsRate)
{
    make(0, '1');
    info.SetupTabInfo.CAN.SetBitTiming(0, 0x41);
    info.SetupTabInfo.CAN.SetBitTiming(1, 0x32);
    TBitTiming handed;
    // Records the pair handed in and returns it unchanged, as if the user had left the
    // calculator's values alone. The rate text is fixed here and not worked out from the pair.
    frame->RunBitTimingCalculator = [&handed](int, TBitTiming current) {
        handed = current;
        return TConfigCAN_Frame::TCalculated{current, QStringLiteral("250.000")};
    };
    frame->BitRateText = [](int, TBitTiming) { return QStringLiteral("250.000"); };
    frame->BaudRateItem(4)->trigger();
    EXPECT_EQ(handed, (TBitTiming{0x41, 0x32}));
    EXPECT_EQ(info.SetupTabInfo.CAN.BitTiming, (std::array<std::uint8_t, 2>{0x41, 0x32}));
    EXPECT_EQ(info.SetupTabInfo.CAN.BaudRate, 4);
    EXPECT_EQ(frame->BaudRateItem(4)->text(), QStringLiteral("Other - 250.000 KBit"));

    // After a fixed rate is chosen and the submenu handler has run, the label must lose the rate
    // it showed for the calculator's pair.
    frame->BaudRateItem(1)->trigger();
    frame->TBSubmenuItem1Click();
    EXPECT_EQ(frame->BaudRateItem(4)->text(), QStringLiteral("Other"));
}

TEST_F(ConfigCANFrameTest, BusOperationItemsSetTheBusModeAndTheButtonExplainsThem)
{
    make(0, '1');
    // Item 1 is clicked first so that both clicks change the selection; the stored values are 0
    // for item 1 and 255 for item 0.
    frame->BusOperationButtons()->button(1)->click();
    EXPECT_EQ(info.SetupTabInfo.CAN.BusMode, 0);
    frame->BusOperationButtons()->button(0)->click();
    EXPECT_EQ(info.SetupTabInfo.CAN.BusMode, 255);
    frame->BitBtn1Click();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text,
              QStringLiteral("CAN Bus Operation\r\n\r\nInternal\r\nZAVO receives and transmits CAN, for use with "
                             "external ZAVO modules\r\n\r\nExternal\r\nZAVO transmits CAN only"));
}

TEST_F(ConfigCANFrameTest, DeleteSettingsZeroesTheListClearsTheMasksAndSparesDisplays)
{
    make(1, '1');
    // Three slots for three cases: slot 1 is an ordinary module, slot 2 a display that must be
    // passed over, and slot 3 is marked as log list only and still gets unchecked. The expected
    // list is therefore 1 and 3.
    info.Module(1).Kind = 4;
    info.Module(2).Kind = 7; // a display keeps its grid
    info.Module(3).LogListOnly = true;
    info.SetCANLogMask(0x7);
    info.SetCANSerialMask(0x1);
    info.SetModulesChanged(true);
    ASSERT_TRUE(frame->DeleteCAN_ItemClick());
    // Frames starting with 0x03 are the writes; the rest of the traffic is left out so that the
    // positions below count writes alone.
    QList<QByteArray> writes;
    for (const QByteArray& f : sim.Frames)
        if (f.startsWith('\x03'))
            writes << f;
    ASSERT_EQ(writes.size(), 13);
    const std::vector<TMemoryWrite> expected = CANBusSettings::DeleteSettingsWrites();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(writes[qsizetype(i)], writeFrame(expected[i])) << i;
    // Two more writes follow the eleven of the list, each with four zero bytes. Their place at 11
    // and 12 also checks that the list goes first.
    EXPECT_EQ(writes[11], hexBytes("03 04 00 00 46 00 00 00 00 FE C4"));
    EXPECT_EQ(writes[12], hexBytes("03 04 00 00 4E 00 00 00 00 FC E9"));
    EXPECT_EQ(unchecked, (QList<int>{1, 3}));
    EXPECT_EQ(info.CANLogMask, 0u);
    EXPECT_EQ(info.CANSerialMask, 0u);
    EXPECT_FALSE(info.ModulesChanged);
    EXPECT_EQ(rescans, 1);
    EXPECT_TRUE(frame->Toolbar()->isEnabled());
    EXPECT_FALSE(frame->Toolbar()->isHidden());
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(ConfigCANFrameTest, AFailedDeleteTellsAndGivesTheToolbarBackWithTheMasksUntouched)
{
    make(1, '1');
    info.SetCANLogMask(0x7);
    // The logger stops answering, so the deletion fails. The masks and the rescan come after a
    // successful deletion, which is why 0x7 must survive and the rescan count stay at 0.
    sim.setSilent(true);
    EXPECT_FALSE(frame->DeleteCAN_ItemClick());
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_TRUE(boxes().contains(QStringLiteral("An error ocurred whilst deleting CAN settings")));
    EXPECT_EQ(info.CANLogMask, 0x7u);
    EXPECT_EQ(rescans, 0);
    // The toolbar and the progress display have to be restored on the failing path too, or the
    // page would stay locked after an error.
    EXPECT_TRUE(frame->Toolbar()->isEnabled());
    EXPECT_FALSE(frame->Toolbar()->isHidden());
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(ConfigCANFrameTest, LoggedDataMustGoBeforeTheSettingsOfASecondGenerationLoggerAreDeleted)
{
    make(0, '1');
    SimulatedLoggingMemory memory{sim};
    memory.setLength(100);
    int offers = 0;
    // Declining the offer must stop the deletion before its first write, as the loop over the
    // frames checks.
    frame->ClearMemoryOffer = [&offers] { ++offers; return false; };
    EXPECT_FALSE(frame->DeleteCAN_ItemClick());
    EXPECT_EQ(offers, 1);
    for (const QByteArray& f : sim.Frames)
        EXPECT_FALSE(f.startsWith('\x03'));

    // The offer itself empties the memory here and then says yes; with a length of 0 the deletion
    // goes ahead.
    frame->ClearMemoryOffer = [&memory] { memory.setLength(0); return true; };
    EXPECT_TRUE(frame->DeleteCAN_ItemClick());
}

TEST_F(ConfigCANFrameTest, TerminationItemsCopyTheirTicksAndWriteWhenChanged)
{
    make(1, '<');
    frame->CorvantisCANTerminated_CheckBox()->trigger();
    EXPECT_EQ(info.SetupTabInfo.CAN.Termination, (std::array<std::uint8_t, 2>{1, 0}));
    // Both ticks share one byte: the first is worth 1 and the second 2, so ticking both gives 3 at
    // address 216.
    EXPECT_EQ(sim.memory(216), 1);
    frame->VCICANTerminated_CheckBox()->trigger();
    EXPECT_EQ(info.SetupTabInfo.CAN.Termination, (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_EQ(sim.memory(216), 3);
}
