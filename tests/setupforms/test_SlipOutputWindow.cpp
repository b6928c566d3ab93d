// The slip-angle sensor's output window against the simulated logger: in logger mode the unit's own blocks
// (written, read back, a refused write), in module mode the image of a sensor module behind a third-
// generation logger reached through its grid's "Output Configure" (bytes written one exchange each, failed
// reads and writes naming slot and address), and both test windows, whose end tries every step.
#include "SetupFormFixture.h"

#include "setupforms/uOutputWindows.h"
#include "setupforms/uSetupModuleDialogs.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZVS_RNOPConfig.h"
#include "setupforms/uZVS_RNOPConfigTest.h"
#include "modules/TModuleChannelGrid.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The serial number that identifies the slip module in its slot; the simulated bus keeps the
// module's image and failing addresses under it.
constexpr std::uint32_t SlipModuleSerial = 36001;

// Offers the two ways to the output window: openLogger() for the logger's own blocks, and
// moduleSlot() followed by openModule() for a sensor module. Both modes use the same 80-byte
// layout: analogue blocks of 16 bytes at 448 and 464, pulse blocks of 24 bytes at 480 and 504.
class SlipOutputWindowTest : public SetupFormTest
{
protected:
    // Returns null when the profile cannot be read or the form opens a window of another type, so
    // callers must assert the result before using it.
    TZVS_RNOPConfig* openLogger(const char* profile)
    {
        if (!readSession(profile))
            return nullptr;
        makeForm();
        // Empties the record of writes, so that writes() afterwards holds what was written from
        // the window's opening on.
        settings.clearWrites();
        return dynamic_cast<TZVS_RNOPConfig*>(OpenOutputWindow(*form, {}));
    }
    /// The third-generation logger with the sensor module; the module tabs built.
    int moduleSlot()
    {
        if (!readSession("third-generation-slip-module"))
            return 0;
        TZAVOSetupBase_Form& f = makeForm();
        TSetupWindowHooks hooks;
        InstallModuleDialogs(hooks);
        InstallOutputWindows(hooks, globals(), nullptr);
        // The form gets the hook before its tabs are built, so that the grid's button has
        // something to call.
        f.OpenModuleOutputConfiguration = hooks.OpenModuleOutputConfiguration;
        f.InitialiseModuleTabs();
        for (int s = 1; s <= TZAVO_Info::SlotCount; ++s)
            if (session->Info().Module(s).SerialNumber == SlipModuleSerial)
                return s;
        // Slots count from 1, so 0 can stand for a module that was not found.
        return 0;
    }
    /// Clicks the module grid's "Output Configure".
    TZVS_RNOPConfig* openModule(int slot)
    {
        TModuleChannelGrid* grid = form->ModuleGrid(slot);
        if (grid == nullptr)
            return nullptr;
        // The button sits two rows below the last channel row. Its caption is checked too, so a
        // changed grid gives null rather than a click on another button.
        QPushButton* button = grid->ButtonAt(grid->ChannelRows() + 2, TModuleChannelGrid::NameColumn);
        if (button == nullptr || button->text() != Translations::tr("IDS_OPCONFIG"))
            return nullptr;
        button->click();
        return form->findChild<TZVS_RNOPConfig*>();
    }
    static void type(QLineEdit* edit, const QString& text) { TOutputWindow::TypeText(*edit, text); }
    QString lastBox() const { return dialogs.calls().isEmpty() ? QString() : dialogs.calls().last().text; }
    // The offset counts from address 448, so image(56, 4) holds addresses 504 to 507.
    QByteArray image(int offset, int count) const
    {
        return settings.Bus.slipImage(SlipModuleSerial).mid(offset, count);
    }
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(SlipOutputWindowTest, SetUpFormOutputConfigureOpensTheSlipWindowForModel9)
{
    ASSERT_TRUE(readSession("slip-sensor"));
    TZAVOSetupBase_Form& f = makeForm();
    TSetupWindowHooks hooks;
    InstallOutputWindows(hooks, globals(), nullptr);
    f.OpenOutputConfiguration = hooks.OpenOutputConfiguration;
    f.OPConfig_Item()->trigger();
    auto* window = f.findChild<TZVS_RNOPConfig*>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ModuleMode());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Slip Angle Sensor"));
    EXPECT_EQ(window->size(), QSize(640, 390));
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    // The profile's analogue 1: speed, gain 0.025 and offset 0 (-5 V at 0 km/h, +5 V at 200 km/h).
    EXPECT_EQ(window->_5VA[0]->text(), QStringLiteral("200.0000"));
    // For speed the low edit shows the value at 0 V, the middle of the output. Gain and offset
    // work on a 0 to 5 scale whose middle is 2.5, so it is (2.5 - 0) / 0.025 = 100.
    EXPECT_EQ(window->_0VA[0]->text(), QStringLiteral("100.0000"));
    EXPECT_EQ(window->NegLabel[0]->text(), QStringLiteral("0 ") + Translations::tr("IDS_VOLTS"));
    // Analogue 2: Slip Angle, gain 2 and offset 1.
    EXPECT_EQ(window->SourceAnalogue[1]->currentText(), Translations::tr("IDS_SLIPSRC_SLIP"));
    EXPECT_EQ(window->_5VA[1]->text(), QStringLiteral("2.0000"));
    // For an angle the low edit shows the value at -5 V, the bottom of that scale: (0 - 1) / 2 =
    // -0.5, while the top gives (5 - 1) / 2 = 2.
    EXPECT_EQ(window->_0VA[1]->text(), QStringLiteral("-0.5000"));
    EXPECT_EQ(window->SourceFreq[0]->count(), 3); // no version in its text: the default list
}

TEST_F(SlipOutputWindowTest, LoggerModeApplyWritesTheBlocksAndReadsThemBack)
{
    TZVS_RNOPConfig* window = openLogger("slip-sensor");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(settings.writes().isEmpty());
    // 100 at +5 V and 0 at 0 V put -100 at -5 V. The span of 200 gives a gain of 5 / 200 = 0.025
    // and an offset of 2.5.
    type(window->_5VA[0], QStringLiteral("100"));
    type(window->_0VA[0], QStringLiteral("0"));
    type(window->PPM[0], QStringLiteral("400"));
    type(window->MaxVel[0], QStringLiteral("250"));
    // Frequency 2 is Slip Angle: maximum 10 degrees at 1 kHz makes 360 pulses per metre.
    ASSERT_EQ(window->SourceFreq[1]->currentIndex(), 1);
    EXPECT_TRUE(window->PPM[1]->isHidden());
    type(window->MaxVel[1], QStringLiteral("10"));
    type(window->MaxFreq[1], QStringLiteral("1"));
    // The edit is hidden for an angle but still calculated: 1000 pulses a second at 10 / 3.6
    // metres a second make 360 per metre.
    EXPECT_EQ(window->PPM[1]->text(), QStringLiteral("360"));
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    window->Apply_Item()->trigger();
    EXPECT_FALSE(window->Apply_Item()->isEnabled()) << lastBox().toStdString();
    // These are little-endian floats: 3CCCCCCD is 0.025 and 40200000 is 2.5.
    EXPECT_EQ(settings.bytes(448, 16), hex("CDCCCC3C 00002040 00000000 00000000"));
    // The second register follows the pulses per metre: 5D34 is 23860 for 400, and the 53E2
    // checked for the second output is 21474, nine tenths of it for 360.
    EXPECT_EQ(settings.bytes(480, 8), hex("8072FDFF 345D0000"));
    EXPECT_EQ(settings.bytes(492, 4), hex("00007A43"));
    EXPECT_EQ(settings.bytes(504, 8), hex("8072FDFF E2530000"));
    EXPECT_EQ(settings.bytes(516, 4), hex("00002041"));
    // The source of the second pulse output is a 32-bit number; 1 is the list index of Slip Angle.
    EXPECT_EQ(settings.bytes(524, 4), hex("01000000"));
    // Read back into the model: +5 V 100 and -5 V -100 km/h.
    const TSetupTabInfo& model = session->Info().SetupTabInfo;
    EXPECT_NEAR(model.Analogue[0].ValueAt5V, 100.0f, 1e-3);
    // Despite its name the field holds the value at the -5 V end: (0 - 2.5) / 0.025 = -100.
    EXPECT_NEAR(model.Analogue[0].ValueAt0V, -100.0f, 1e-3);
    EXPECT_EQ(model.Frequency[1].Register2, 21474.0);
}

TEST_F(SlipOutputWindowTest, LoggerModeRefusalsAndAFailedWriteKeepTheEditsPending)
{
    TZVS_RNOPConfig* window = openLogger("slip-sensor");
    ASSERT_NE(window, nullptr);
    // Equal ends leave no span to work out a gain from, so analogue 2 is refused.
    type(window->_5VA[1], QStringLiteral("5"));
    type(window->_0VA[1], QStringLiteral("5"));
    EXPECT_FALSE(window->ApplySettings());
    EXPECT_TRUE(lastBox().startsWith(Translations::tr("IDS_OPCONFIG_AN2INVALID")));
    type(window->_0VA[1], QStringLiteral("-5"));
    type(window->PPM[0], QStringLiteral("0"));
    EXPECT_FALSE(window->ApplySettings());
    EXPECT_EQ(lastBox(), Translations::tr("IDS_SLIPOP_FREQINVALID"));
    type(window->PPM[0], QStringLiteral("300"));
    EXPECT_TRUE(settings.writes().isEmpty());

    // The blocks go out one after the other and a refused one ends the writing: the pulse blocks
    // from 480 on are not touched, and Apply stays enabled so the edits can be sent again.
    settings.refuseAddresses(464, 479); // analogue block 2
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    window->Apply_Item()->trigger();
    EXPECT_TRUE(lastBox().contains(Translations::tr("IDS_OPCONFIG_DOWNLOADFAIL")));
    EXPECT_TRUE(window->Apply_Item()->isEnabled());
    for (const SimulatedLoggerSettings::Write& write : settings.writes())
        EXPECT_LT(write.Address, 464u); // the frequency blocks were not written
}

TEST_F(SlipOutputWindowTest, SwitchingAnAnalogueSourceTurnsTheLowValue)
{
    TZVS_RNOPConfig* window = openLogger("slip-sensor");
    ASSERT_NE(window, nullptr);
    type(window->_5VA[0], QStringLiteral("100"));
    type(window->_0VA[0], QStringLiteral("0"));
    // Speed's low value belongs to 0 V and an angle's to -5 V, so it is converted to keep the same
    // output line: 2 * 0 - 100 = -100.
    window->SourceAnalogue[0]->setCurrentIndex(1); // Slip Angle
    EXPECT_EQ(window->_0VA[0]->text(), QStringLiteral("-100.0000"));
    EXPECT_EQ(window->NegLabel[0]->text(), QStringLiteral("-5 ") + Translations::tr("IDS_VOLTS"));
    EXPECT_EQ(window->_5VUnits[0]->text(), Translations::tr("IDS_OPUNIT_DEGREES"));
    window->SourceAnalogue[0]->setCurrentIndex(2); // Pitch Angle: no speed before, nothing turned
    EXPECT_EQ(window->_0VA[0]->text(), QStringLiteral("-100.0000"));
    // The way back takes the middle of the two ends: (100 + -100) / 2 = 0.
    window->SourceAnalogue[0]->setCurrentIndex(0);
    EXPECT_EQ(window->_0VA[0]->text(), QStringLiteral("0.0000"));
}

// A source is stored as an index into the unit's own list, so the number 1 is Lateral Acceleration
// here and Slip Angle with the slip-sensor profile.
TEST_F(SlipOutputWindowTest, SpeedOnlyUnitOffersSpeedAndAccelerationsAndForcesSpeed)
{
    TZVS_RNOPConfig* window = openLogger("rw-48");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SourceFreq[0]->count(), 3);
    EXPECT_EQ(window->SourceFreq[0]->itemText(1), Translations::tr("IDS_SLIPSRC_LATACC"));
    EXPECT_EQ(window->SourceFreq[0]->itemText(2), Translations::tr("IDS_SLIPSRC_LONGACC"));
    // The profile's second outputs name source 1; loading forces Speed.
    EXPECT_EQ(window->SourceFreq[1]->currentIndex(), 0);
    EXPECT_EQ(window->SourceAnalogue[1]->currentIndex(), 0);
}

TEST_F(SlipOutputWindowTest, UnitType58AddsRollAngle)
{
    TZVS_RNOPConfig* window = openLogger("rw-variant");
    ASSERT_NE(window, nullptr);
    // Roll Angle is a fourth entry, at index 3, where the default list ends at index 2.
    ASSERT_EQ(window->SourceAnalogue[0]->count(), 4);
    EXPECT_EQ(window->SourceAnalogue[0]->itemText(3), Translations::tr("IDS_SLIPSRC_ROLL"));
}

TEST_F(SlipOutputWindowTest, LoggerTestModeCopiesSharedValuesAndLeavingTriesEveryCell)
{
    TZVS_RNOPConfig* window = openLogger("slip-sensor");
    ASSERT_NE(window, nullptr);
    window->SourceFreq[1]->setCurrentIndex(0); // both pulse outputs on Speed: one caption
    window->Test_Item()->trigger();            // Apply runs first
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    TZVS_RNOPConfigTest* test = window->TestWindow();
    ASSERT_NE(test, nullptr);
    EXPECT_FALSE(window->isVisible());
    // The first Continue leads to the test page, which starts with Continue off until a value is
    // typed.
    test->Continue_Item()->trigger();
    ASSERT_TRUE(test->OnTestPage()) << lastBox().toStdString();
    EXPECT_FALSE(test->Continue_Item()->isEnabled());
    EXPECT_EQ(test->Channel[0]->text(), test->Channel[1]->text());
    // Frequency 1 and 2 and analogue 1 all show "Speed": one typed value goes to all three.
    test->Val[0]->setText(QStringLiteral("12"));
    EXPECT_EQ(test->Val[1]->text(), QStringLiteral("12"));
    EXPECT_EQ(test->Val[2]->text(), QStringLiteral("12"));
    EXPECT_TRUE(test->Continue_Item()->isEnabled());
    // Analogue 2 shows another quantity, so its value is not copied to the three speeds.
    test->Val[3]->setText(QStringLiteral("2"));
    EXPECT_EQ(test->Val[0]->text(), QStringLiteral("12"));
    test->Continue_Item()->trigger();
    // In logger mode a forced value goes to a cell of its own within the block, 8 bytes into an
    // analogue block and 16 bytes into a pulse block. 41400000 is 12 as a float, stored low byte
    // first.
    EXPECT_EQ(settings.bytes(456, 4), hex("00004041")); // analogue 1's cell: 12 km/h
    EXPECT_EQ(settings.bytes(472, 4), hex("00000040"));
    EXPECT_EQ(settings.bytes(496, 4), hex("00004041")); // frequency 1's cell: 12
    EXPECT_EQ(settings.bytes(520, 4), hex("00004041"));
    EXPECT_FALSE(test->Continue_Item()->isEnabled());

    // One cell refused: the others are still cleared and the failure is told.
    settings.refuseAddresses(456, 459);
    dialogs.clearCalls();
    test->Close_Item()->trigger();
    EXPECT_EQ(settings.bytes(472, 4), hex("00000000"));
    EXPECT_EQ(settings.bytes(496, 4), hex("00000000"));
    EXPECT_EQ(settings.bytes(520, 4), hex("00000000"));
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_TRUE(lastBox().contains(Translations::tr("IDS_OPCONFIG_SETVALUEFAIL")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SlipOutputWindowTest, ModuleGridOpensTheWindowInModuleModeAndApplyWritesTheImage)
{
    const int slot = moduleSlot();
    ASSERT_NE(slot, 0);
    // Copies the configuration bytes before the window's exchanges, to show later that memory
    // answers did not land in them. GetConfigByte() counts from 1.
    std::array<std::uint8_t, 8> config{};
    for (int i = 1; i <= 8; ++i)
        config[static_cast<std::size_t>(i - 1)] = session->Info().Module(slot).GetConfigByte(i);
    TZVS_RNOPConfig* window = openModule(slot);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ModuleMode());
    EXPECT_EQ(window->Tag(), slot);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Slip Angle Sensor - ") + Translations::tr("IDS_OPCONFIG"));
    EXPECT_EQ(window->VersionText(), QStringLiteral("Slip Angle Sensor V01.02 Bld.0001"));
    EXPECT_FALSE(window->Test_Item()->isVisible());
    // A channel is selected while the window is open; Close sets it back to null.
    EXPECT_NE(session->Info().SelectedChannel, nullptr);
    EXPECT_EQ(window->SourceFreq[0]->count(), 5);
    // The module's image: speed -200..+200 (0 V at 0), source 1 (Lateral Acceleration here) -10..+10.
    EXPECT_EQ(window->_5VA[0]->text(), QStringLiteral("200.0000"));
    EXPECT_EQ(window->_0VA[0]->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(window->_5VUnits[1]->text(), QStringLiteral("G"));
    EXPECT_EQ(window->_0VA[1]->text(), QStringLiteral("-10.0000"));
    EXPECT_EQ(window->PPM[0]->text(), QStringLiteral("400.00"));
    EXPECT_TRUE(dialogs.calls().isEmpty()) << lastBox().toStdString();

    type(window->_5VA[0], QStringLiteral("100"));
    settings.Bus.SlipWrites.clear();
    window->Apply_Item()->trigger();
    EXPECT_FALSE(window->Apply_Item()->isEnabled()) << lastBox().toStdString();
    // The whole image from 448 to 527 is written, although a single edit has changed.
    EXPECT_EQ(settings.Bus.SlipWrites.size(), 80);
    EXPECT_EQ(image(0, 16), hex("CDCCCC3C 00002040 00000000 00000000"));
    EXPECT_EQ(image(32, 8), hex("8072FDFF 345D0000"));
    // The exchanges answer memory, not the module's configuration: its bytes stay as they were.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(session->Info().Module(slot).GetConfigByte(i), config[static_cast<std::size_t>(i - 1)]);

    // A byte the module does not take stops the write, names slot and address, and keeps Apply.
    settings.Bus.SlipFailAddresses[SlipModuleSerial] = {460};
    settings.Bus.SlipWrites.clear();
    type(window->_5VA[0], QStringLiteral("90"));
    window->Apply_Item()->trigger();
    EXPECT_EQ(lastBox(), Translations::tr("IDS_SLIPMODULE_WRITEFAIL").arg(slot).arg(460));
    EXPECT_TRUE(window->Apply_Item()->isEnabled());
    ASSERT_FALSE(settings.Bus.SlipWrites.isEmpty());
    // The bytes go out in ascending order, so the last one recorded is 459, just before the
    // refused 460.
    EXPECT_EQ(std::get<1>(settings.Bus.SlipWrites.last()), 459);

    window->Apply_Item()->setEnabled(false);
    window->Close_Item()->trigger();
    EXPECT_EQ(session->Info().SelectedChannel, nullptr);
}

TEST_F(SlipOutputWindowTest, ModuleReadTakesNoBlockWithAMissingByte)
{
    const int slot = moduleSlot();
    ASSERT_NE(slot, 0);
    // The failing address is set before the window opens, because opening is what reads the image.
    // 450 lies inside analogue 1's gain at 448 to 451.
    settings.Bus.SlipFailAddresses[SlipModuleSerial] = {450};
    TZVS_RNOPConfig* window = openModule(slot);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(lastBox(), Translations::tr("IDS_SLIPMODULE_READFAIL").arg(slot).arg(450).arg(1));
    // Analogue 1 is not decoded from a hole; analogue 2 and the pulse outputs are.
    EXPECT_FLOAT_EQ(window->Working().Analogue[0].High, 0.0f);
    EXPECT_FLOAT_EQ(window->Working().Analogue[1].High, 10.0f);
    EXPECT_EQ(window->Working().Frequency[0].Register2, 23860.0);
}

TEST_F(SlipOutputWindowTest, ModuleTestForcesValuesMostSignificantFirstAndEndsEveryAddress)
{
    const int slot = moduleSlot();
    ASSERT_NE(slot, 0);
    TZVS_RNOPConfig* window = openModule(slot);
    ASSERT_NE(window, nullptr);
    // The Test item is hidden in module mode, so the test window is made directly, without the
    // Apply that the item would run first.
    TZVS_RNOPConfigTest* test = window->MakeTestWindow();
    test->show();
    test->Continue_Item()->trigger();
    ASSERT_TRUE(test->OnTestPage());
    test->Val[0]->setText(QStringLiteral("12"));
    EXPECT_EQ(test->Val[1]->text(), QStringLiteral("12"));
    test->Val[2]->setText(QStringLiteral("3")); // also a speed: the pulse outputs follow
    test->Val[3]->setText(QStringLiteral("4"));
    EXPECT_EQ(test->Val[0]->text(), QStringLiteral("3"));
    test->Continue_Item()->trigger();
    // A module takes the value at the start of the block and most significant byte first: 3 is
    // 40400000 here, where the logger's cell would hold 00004040.
    EXPECT_EQ(image(0, 4), hex("40400000"));
    EXPECT_EQ(image(16, 4), hex("40800000"));
    EXPECT_EQ(image(32, 4), hex("40400000"));
    EXPECT_EQ(image(56, 4), hex("40400000"));

    // 505 is the second byte of the pulse block at 504. Closing clears byte by byte and goes on
    // after a failure, so 40400000 ends up as 00400000 there.
    settings.Bus.SlipFailAddresses[SlipModuleSerial] = {505};
    dialogs.clearCalls();
    test->Close_Item()->trigger();
    EXPECT_EQ(image(0, 4), hex("00000000"));
    EXPECT_EQ(image(16, 4), hex("00000000"));
    EXPECT_EQ(image(32, 4), hex("00000000"));
    EXPECT_EQ(image(56, 4), hex("00400000")); // 505 kept its byte, the rest were still cleared
    EXPECT_EQ(lastBox(), Translations::tr("IDS_SLIPMODULE_TESTFAIL").arg(slot).arg(QStringLiteral("505")));
    EXPECT_TRUE(window->isVisible());
}
