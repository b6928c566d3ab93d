// The vehicle CAN channel dialog and the bit-rate dialog against a simulated vehicle CAN module: the bit
// grid, the words Apply writes, the refusals (signal too large, no identifier), a signal taken from a database
// file, and the bit rate written as configuration bytes (kept in the model only when the module took it).
#include "ModuleBusFixture.h"

#include "support/ModalDialogs.h"

#include "modules/TVCISetup.h"
#include "modules/TVCI_Database.h"
#include "modules/uModuleGridOps.h"
#include "modules/uModuleSetupWindows.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{
constexpr std::uint32_t VciSerial = 12345;
constexpr int VciSlot = 2;

// Adds a scanned module of kind 35 with 16 channels in slot 2 and selects its first channel, which
// is what the dialogs work on. SelectedChannel and Channels count from 0, while the bus parameters
// count the same channel as 1.
class VehicleCanDialogsTest : public ModuleBusTest
{
protected:
    void SetUp() override
    {
        ModuleBusTest::SetUp();
        settings.Bus.load({SimModule{Serial, 4, {}}, SimModule{VciSerial, 35, {}}});
        TCorvantisModule& module = info.Module(VciSlot);
        module.SerialNumber = VciSerial;
        module.Kind = 35;
        module.Scanned = true;
        module.MakeChannels(16);
        module.Channels[0].SetNameText(QStringLiteral("Wheel"));
        info.SelectedChannel = std::make_unique<TSelectedChannel>();
        info.SelectedChannel->SetModule(VciSlot);
        info.SelectedChannel->SetChannel(0);
    }
    static void click(QAbstractButton* box)
    {
        // The click lands near the left edge, on the box itself: a check box ignores clicks beyond
        // its mark and text, and the middle of a wide one can be empty. A real click also runs the
        // dialog's handlers.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    // Lists the painted cells in ascending order, so a test can compare the whole grid with one
    // list and a stray cell shows too.
    QList<int> blueCells(const TVCISetup& dialog) const
    {
        QList<int> cells;
        for (int cell = 0; cell < VehicleCanSignal::GridCells; ++cell)
            if (dialog.CellColour(cell) == QColor(Qt::blue))
                cells << cell;
        return cells;
    }
    // Collects the error messages shown since the test began, oldest first; information and
    // warnings are left out. Calling last() on the result needs at least one error.
    QStringList errors() const
    {
        QStringList list;
        for (const auto& call : dialogs.calls())
            if (call.kind == MessageKind::Error)
                list << call.text;
        return list;
    }

    // Members are built in the order they are declared, and context takes ops, so ops has to stay
    // above it.
    TModuleGridOps ops{info, exchange, 0};
    TModuleDialogContext context{info, exchange, ops, 0, QStringLiteral("000001"), false};
};
} // namespace

TEST_F(VehicleCanDialogsTest, BitGridPaintsTheSignalInEitherByteOrder)
{
    TVCISetup dialog(context);
    dialog.FormShow();
    // Each row of the grid has nine cells: a grey one for the byte, then bits 7 down to 0. Cell 9
    // therefore heads the row of byte 1.
    EXPECT_EQ(dialog.CellColour(9), QColor(0x80, 0x80, 0x80));
    click(dialog.Intel_CheckBox);
    EXPECT_FALSE(dialog.Motorola_CheckBox->isChecked());
    dialog.Start_Edit->setText(QStringLiteral("12"));
    dialog.Length_Edit->setText(QStringLiteral("8"));
    // In intel order bit b of byte n is cell 9 * n + 8 - b. Bits 12 to 15 are the upper half of
    // byte 1, cells 10 to 13, and bits 16 to 19 the lower half of byte 2, cells 23 to 26.
    EXPECT_EQ(blueCells(dialog), (QList<int>{10, 11, 12, 13, 23, 24, 25, 26}));
    click(dialog.Motorola_CheckBox);
    dialog.Start_Edit->setText(QStringLiteral("48"));
    dialog.Length_Edit->setText(QStringLiteral("16"));
    // Motorola positions count from byte 7, so bits 48 to 63 are bytes 1 and 0: the first two rows
    // without their grey cells.
    EXPECT_EQ(blueCells(dialog), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(dialog.Frame().Apply_Btn->isEnabled());
    // Start 60 with either length runs past the 64 bits of the message: 60 + 16 = 76, then 60 + 8
    // = 68.
    dialog.Start_Edit->setText(QStringLiteral("60"));
    dialog.Length_Edit->setText(QStringLiteral("8"));
    EXPECT_EQ(errors().last(), Translations::tr("IDS_SIGNAL_TOO_LARGE"));
    EXPECT_FALSE(dialog.Frame().Apply_Btn->isEnabled());
    EXPECT_TRUE(blueCells(dialog).isEmpty());
}

TEST_F(VehicleCanDialogsTest, FloatFormatsFixStartAndLength)
{
    TVCISetup dialog(context);
    dialog.FormShow();
    dialog.Start_Edit->setText(QStringLiteral("40"));
    click(dialog.Float32_CheckBox);
    // A 32-bit float cannot start at 40, as 40 + 32 is more than 64, so choosing the format puts
    // the start back to 0.
    EXPECT_EQ(dialog.Start_Edit->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Length_Edit->text(), QStringLiteral("32"));
    EXPECT_TRUE(dialog.Length_Edit->isReadOnly());
    // A 32-bit float can still be moved inside the message, but a 64-bit one fills it, so below
    // the start is locked as well.
    EXPECT_FALSE(dialog.Start_Edit->isReadOnly());
    click(dialog.Float64_CheckBox);
    EXPECT_FALSE(dialog.Float32_CheckBox->isChecked());
    EXPECT_EQ(dialog.Length_Edit->text(), QStringLiteral("64"));
    EXPECT_TRUE(dialog.Start_Edit->isReadOnly());
}

TEST_F(VehicleCanDialogsTest, ApplyWritesTheWordsAndTheLiveValueFollowsTheVehicleMessage)
{
    settings.Bus.setVehicleFrame(VciSerial, QByteArray::fromHex("2A00000000000000"));
    TVCISetup dialog(context);
    dialog.FormShow();
    dialog.VehicleID_Edit->setText(QStringLiteral("18FEF100"));
    click(dialog.Intel_CheckBox);
    dialog.Start_Edit->setText(QStringLiteral("0"));
    dialog.Length_Edit->setText(QStringLiteral("8"));
    dialog.Frame().Scale_Edit->setText(QStringLiteral("0.5"));
    ASSERT_TRUE(dialog.Frame().ApplyChannel());
    const TModuleChannel& channel = info.Module(VciSlot).Channels[0];
    // Parameters 1 and 2 are the low and high words of the identifier 18FEF100. Parameter 3 holds
    // the length in its high byte and the start bit in its low one.
    EXPECT_EQ(channel.GetParameter(1), 0xF100);
    EXPECT_EQ(channel.GetParameter(2), 0x18FE);
    EXPECT_EQ(channel.GetParameter(3), 8 * 256 + 0);
    EXPECT_EQ(channel.GetParameter(4), 0x80);
    // The module gets the four words with the low byte first, so 0xF100 goes out as 00 F1 and the
    // length and start word 0x0800 as 00 08.
    EXPECT_EQ(settings.Bus.parameter(VciSerial, WordsGroup, 1), QByteArray::fromHex("00F1FE1800088000"));
    ASSERT_TRUE(exchange.StartLiveValue(VciSlot, 0).ok());
    // The signal is the first byte of the vehicle message, 0x2A = 42, and 42 * 0.5 = 21.
    EXPECT_DOUBLE_EQ(exchange.FetchLiveValues(VciSlot, 0).first, 21.0);
}

TEST_F(VehicleCanDialogsTest, NoIdentifierWritesNothing)
{
    TVCISetup dialog(context);
    dialog.FormShow();
    dialog.VehicleID_Edit->clear();
    EXPECT_FALSE(dialog.Frame().Apply_Btn->isEnabled());
    // Cleared after the dialog was opened, so anything sent after this point comes from
    // ApplyChannel.
    settings.Bus.clearExchanges();
    // ApplyChannel is called directly, past the disabled button, so it has to refuse a missing
    // identifier by itself. It must also leave the dialog enabled for another try.
    EXPECT_FALSE(dialog.Frame().ApplyChannel());
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());
    EXPECT_TRUE(dialog.isEnabled());
}

TEST_F(VehicleCanDialogsTest, InternalInterfaceTakesAnExtendedSignalFromADatabase)
{
    // The model and serial have to be in the context before the dialog is built from it.
    context.LoggerModel = 1;
    context.LoggerSerial = QStringLiteral("012345");
    TVCISetup dialog(context);
    dialog.FormShow();
    // isVisibleTo asks whether the box would show along with the dialog, so the answer does not
    // depend on the dialog being on the screen.
    EXPECT_TRUE(dialog.InternalVCI_GroupBox->isVisibleTo(&dialog));
    const QList<QByteArray> lines{
        "BO_ 2566848512 Engine: 6 ECU",
        " SG_ Speed : 7|16@0+ (0.01,0) [0|655.35] \"km/h\" Dash",
        " SG_ Temp : 8|8@1- (1,-40) [-40|215] \"degC\" Dash",
        "SIG_VALTYPE_ 2566848512 Temp : 1;",
    };
    dialog.Browser().Import(QStringLiteral("car.dbc"), lines, true);
    ASSERT_EQ(dialog.Browser().DataBase().Records.size(), 2u);
    // the menu holds "Load Database" and the message's submenu with both signals
    ASSERT_EQ(dialog.Database_Menu->actions().size(), 2);
    dialog.Browser().SelectSignal(0);
    EXPECT_TRUE(dialog.Browser().SignalChosen());
    // The file's 2566848512 is 0x98FF0000; its bit 31 sets the 29-bit box and is dropped from the
    // text. The start below is converted too: 7|16 in motorola order becomes 48.
    EXPECT_EQ(dialog.VehicleID_Edit->text(), QStringLiteral("18FF0000"));
    EXPECT_TRUE(dialog.Id29_CheckBox->isChecked());
    EXPECT_EQ(dialog.DLC_Edit->text(), QStringLiteral("6"));
    EXPECT_EQ(dialog.Start_Edit->text(), QStringLiteral("48"));
    EXPECT_TRUE(dialog.Motorola_CheckBox->isChecked());
    EXPECT_TRUE(dialog.Unsigned_CheckBox->isChecked());
    EXPECT_EQ(dialog.Frame().Name_Edit->text(), QStringLiteral("Speed"));
    EXPECT_EQ(dialog.Frame().Scale_Edit->text(), QStringLiteral("0.01"));
    dialog.Browser().SelectSignal(1);
    EXPECT_TRUE(dialog.Float32_CheckBox->isChecked());
    // The file marks Temp as signed, but its float type takes precedence and the sign box stays
    // clear.
    EXPECT_FALSE(dialog.Signed_CheckBox->isChecked());
    EXPECT_EQ(dialog.Frame().Offset_Edit->text(), QStringLiteral("-40"));
    ASSERT_TRUE(dialog.Frame().ApplyChannel());
    // With the internal interface the high byte of parameter 4 carries the DLC 6 with bit 7 set,
    // 0x86, which gives 0x8690 in all.
    EXPECT_EQ(info.Module(VciSlot).Channels[0].GetParameter(4), 0x80 | 0x10 | ((6 | 0x80) << 8));
}

TEST_F(VehicleCanDialogsTest, BadDatabaseFilesAreToldAndChangeNothing)
{
    TVCISetup dialog(context);
    dialog.FormShow();
    dialog.LoadDatabase(QStringLiteral("/tmp/signals.txt"));
    EXPECT_EQ(errors().last(), Translations::tr("IDS_INVALID_FILETYPE"));
    // The answers are used in the order they are queued and have to be there first, because
    // LoadDatabase does not return until its messages are answered.
    dialogs.pushButton(QMessageBox::Ok);     // try again
    dialogs.pushButton(QMessageBox::Cancel); // give up
    // A fresh, empty folder makes sure that missing.dbc does not exist.
    QTemporaryDir dir;
    dialog.LoadDatabase(dir.filePath(QStringLiteral("missing.dbc")));
    ASSERT_EQ(dialogs.calls().size(), 4);
    EXPECT_EQ(dialogs.calls()[2].title, QStringLiteral("Open Error"));
    EXPECT_TRUE(errors().last().startsWith(QStringLiteral("The database %1 could not be read")
                                               .arg(dir.filePath(QStringLiteral("missing.dbc")))));
    EXPECT_TRUE(dialog.Browser().DataBase().Records.empty());
}

TEST_F(VehicleCanDialogsTest, VciFileTailIsReportedAndWholeRecordsKept)
{
    TVCISetup dialog(context);
    dialog.FormShow();
    QList<QByteArray> lines;
    for (int r = 0; r < 2; ++r)
        lines << "Sig" << "256" << "V" << "0" << "8" << "0" << "1" << "255" << "0" << "unsigned" << "intel";
    // Two complete records are followed by two lines of a third. The incomplete one gives a
    // warning, not an error, and the first two are still taken.
    lines << "Tail" << "257";
    dialog.Browser().Import(QStringLiteral("list.vci"), lines, false);
    EXPECT_EQ(dialog.Browser().DataBase().Records.size(), 2u);
    EXPECT_EQ(dialogs.calls().last().kind, MessageKind::Warning);
}

TEST_F(VehicleCanDialogsTest, VehicleDialogOpensFromTheGridWithItsTimerOnlyWhileShown)
{
    // Starts without a selection, so the check at the end shows that opening the dialog leaves
    // none behind.
    info.SelectedChannel.reset();
    TModuleSetupWindows windows(context);
    bool shown = false;
    // Set up before the dialog opens, since the call that opens it returns only when it has
    // closed. The second function holds the action back until the timer runs, which shows that the
    // timer is on while the dialog is open.
    WhenModal<TVCISetup>(
        [&](TVCISetup& dialog) {
            shown = true;
            dialog.Frame().Cancel_Btn->trigger();
        },
        [](TVCISetup& dialog) { return dialog.Frame().Timer1.isActive(); });
    (void)windows.OpenModuleChannelSetup(VciSlot, 0);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(windows.VCISetup());
    // The dialog object outlives its closing, so its timer has to be stopped rather than left to
    // end with the object.
    EXPECT_FALSE(windows.VCISetup()->Frame().Timer1.isActive());
    EXPECT_FALSE(info.SelectedChannel);
}

TEST_F(VehicleCanDialogsTest, BitRateChoiceIsWrittenAndKeptOnlyWhenTheModuleTookIt)
{
    {
        // Each dialog has its own block, so the first is gone before the second picks its button
        // from the stored bytes.
        TVehicleBaudRate dialog(context, VciSlot);
        EXPECT_TRUE(dialog.RadioGroup1->button(4)->isChecked()); // 0, 0 is no rate of the list
        dialog.RadioGroup1Click(2);
    }
    // Choice 2 writes 0x83 and 0x32, the 131 and 50 that the model must then hold in configuration
    // bytes 1 and 2.
    EXPECT_EQ(settings.Bus.parameter(VciSerial, ConfigGroup, 1).left(2), QByteArray("\x83\x32", 2));
    EXPECT_EQ(info.Module(VciSlot).GetConfigByte(1), 131);
    EXPECT_EQ(info.Module(VciSlot).GetConfigByte(2), 50);
    settings.Bus.WrongEcho << VciSerial;
    {
        TVehicleBaudRate dialog(context, VciSlot);
        EXPECT_TRUE(dialog.RadioGroup1->button(2)->isChecked());
        dialog.RadioGroup1Click(0);
    }
    // The second choice was sent, but its echo differed, so the model keeps the bytes of the last
    // write that succeeded.
    EXPECT_EQ(info.Module(VciSlot).GetConfigByte(1), 131);
    EXPECT_TRUE(errors().contains(Translations::tr("IDS_MODULEWRITEFAIL")));
}

TEST_F(VehicleCanDialogsTest, OtherBitRateComesFromTheCalculator)
{
    // The two functions stand in for the calculator window and for its rate text, so the test runs
    // without opening a window.
    TVehicleBaudRate dialog(
        context, VciSlot,
        [](std::uint8_t kind, std::uint8_t, std::uint8_t, QWidget*) {
            EXPECT_EQ(kind, 35);
            return std::optional<std::array<std::uint8_t, 2>>({{0x41, 0x1C}});
        },
        [](std::uint8_t, std::uint8_t, std::uint8_t) { return QStringLiteral("83.333"); });
    // The bytes 0, 0 match no listed rate, so the last button is the chosen one and shows the rate
    // from the second function.
    EXPECT_EQ(dialog.RadioGroup1->button(4)->text(),
              Translations::tr("IDS_OTHER") + QStringLiteral(" - 83.333 KBit"));
    dialog.Button1Click();
    // The pair from the calculator reaches the model through the same checked write as a listed
    // rate.
    EXPECT_EQ(info.Module(VciSlot).GetConfigByte(1), 0x41);
    EXPECT_EQ(info.Module(VciSlot).GetConfigByte(2), 0x1C);
}
