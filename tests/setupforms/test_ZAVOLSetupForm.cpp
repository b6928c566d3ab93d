// The third-generation set-up form over sessions read from the simulated logger: the form chosen by
// model, the internal analogue channels and their calibration, the Kalman capacity rule, the advanced log
// conditions and the vehicle-separation settings written back.
#include "SetupFormFixture.h"

#include "support/ModalDialogs.h"
#include "support/WhileWaiting.h"
#include "support/SimulatedADCalibration.h"
#include "support/SimulatedLoggerProfiles.h"

#include "setupforms/TCANTxIdent_Frame.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/TGPS_Frame.h"
#include "setupforms/TInternalAD_Frame.h"
#include "setupforms/TTimeDate_Frame.h"
#include "setupforms/TZVLLogging_Frame.h"
#include "setupforms/TLogRate_Frame.h"
#include "setupforms/uIntADCalResults.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOLSetup.h"
#include "setupforms/uZVLLogOptions.h"
#include "loggersetup/uSettingsTransfer.h"
#include "loggersetup/uZAVOLSetupRules.h"

#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

namespace
{
// Most tests read a session from a simulated logger profile, make the form over it, show it and
// let the posted events run; showForm does all four. Tests that need other memory or another model
// do the steps themselves, because values have to be in the logger or the globals before the step
// that reads them. The form works on the session's own Info(), so tests check it there, and check
// written bytes in the simulated memory.
class ZAVOLFormTest : public SetupFormTest
{
protected:
    TZAVOLSetup_Form& makeZAVOLForm()
    {
        TSetupFormHooks hooks;
        hooks.EndSetup = [] { return true; };
        form = MakeSetupForm(TSetupFormContext{*session, globals(), layer, commands, gps, comms, std::move(hooks)},
                             nullptr);
        // The frames are added in a separate step after the form is made; the tests reach the
        // pages through them by Frames() and InternalAD().
        AddSetupFrames(*form);
        auto* zvl = qobject_cast<TZAVOLSetup_Form*>(form.get());
        EXPECT_NE(zvl, nullptr);
        return *zvl;
    }
    TZAVOLSetup_Form& showForm(const char* profile)
    {
        EXPECT_TRUE(readSession(profile));
        TZAVOLSetup_Form& f = makeZAVOLForm();
        f.show();
        // Runs what show() has posted, so that the test starts from a settled form.
        QCoreApplication::processEvents();
        return f;
    }
    /// Answers the next two input boxes with the two voltages.
    static void answerVoltages(const QString& five, const QString& twelve)
    {
        // Must be armed before the click on Calibrate, which does not return until the boxes are
        // closed. Each handler arms the next one, since the second box appears only after the
        // first is accepted, and the last accepts the results window. The texts are captured by
        // value because the handlers run after this function has returned.
        WhenModal<QInputDialog>([five, twelve](QInputDialog& input) {
            input.setTextValue(five);
            input.accept();
            WhenModal<QInputDialog>([twelve](QInputDialog& second) {
                second.setTextValue(twelve);
                second.accept();
                WhenModal<TIntADCalResults>([](TIntADCalResults& results) { results.accept(); });
            });
        });
    }
    /// A set-up run of a profile changed by the test, read to its end.
    bool readProfile(const SimLoggerProfile& profile)
    {
        // The order matters: the profile has to be in the simulated logger before ReadSetup reads
        // it. The result is true only if the run ended with the set-up open.
        settings.load(profile);
        sim.startStream(StreamHz);
        makeSession();
        return session->ReadSetup(TLoggerSetup::RunKind::SetUp).End == TLoggerSetup::Outcome::SetupOpen;
    }
    double memoryDouble(std::uint32_t address) const
    {
        // Collects eight bytes from the lowest address up, the order in which a little-endian
        // double is stored.
        QByteArray bytes;
        for (std::uint32_t i = 0; i < 8; ++i)
            bytes.append(static_cast<char>(sim.memory(address + i)));
        return Wire::readLeDouble(bytes, 0);
    }

    // Tied to this test's simulated logger and made anew with each test, so changed readings or
    // switches do not carry over to the next.
    SimulatedADCalibration calibration{sim};
};
} // namespace

TEST_F(ZAVOLFormTest, TheThirdGenerationModelsGetThisForm)
{
    makeSession();
    // No set-up is read here: the model in the globals is enough to choose the form.
    for (const quint8 model : {1, 2, 9}) {
        globals().ZAVOType.Model = model;
        EXPECT_NE(qobject_cast<TZAVOLSetup_Form*>(&makeZAVOLForm()), nullptr) << int(model);
    }
    // Model 0 calls MakeSetupForm directly, because makeZAVOLForm itself expects the
    // third-generation form and would fail the test.
    globals().ZAVOType.Model = 0;
    TSetupFormHooks hooks;
    form = MakeSetupForm(TSetupFormContext{*session, globals(), layer, commands, gps, comms, std::move(hooks)}, nullptr);
    EXPECT_EQ(qobject_cast<TZAVOLSetup_Form*>(form.get()), nullptr);
}

TEST_F(ZAVOLFormTest, InternalChannelsShowTheirNamesTicksAndCalibrate)
{
    TZAVOLSetup_Form& f = showForm("third-generation");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZAVO LO Set-up"));
    // The two output items exclude each other: this form offers its own and hides the one of the
    // base form.
    EXPECT_TRUE(f.ZVLOPConfig_Item()->isVisible());
    EXPECT_FALSE(f.OPConfig_Item()->isVisible());
    TInternalAD_Frame* ad = f.InternalAD();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->ChannelButton(0)->text(), QStringLiteral("Analogue 1"));
    EXPECT_EQ(ad->Names()[3], QStringLiteral("Analogue 4"));
    ASSERT_NE(ad->Calibrate_Btn(), nullptr);
    const TZAVO_Info& info = session->Info();
    // The four internal channels use neighbouring bits of LogMask, from 0x1000 for channel 0 to
    // 0x8000 for channel 3.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(ad->LogBox(c)->isChecked(), (info.LogMask & (0x1000u << c)) != 0);
    // Counts again from the same info, so a form that changed the count while being filled would
    // show up here.
    EXPECT_EQ(info.ModuleChannelCount, ThirdGenerationModuleChannels(info));
}

TEST_F(ZAVOLFormTest, NoCalibrateWithoutTheLoggersOffer)
{
    // Set before the form is made. Without the offer the button does not exist, so code that uses
    // it has to allow for null.
    calibration.Offered = false;
    TZAVOLSetup_Form& f = showForm("third-generation");
    EXPECT_EQ(f.InternalAD()->Calibrate_Btn(), nullptr);
}

TEST_F(ZAVOLFormTest, LogTickCountsAndUntickClearsSerial)
{
    TZAVOLSetup_Form& f = showForm("third-generation");
    TInternalAD_Frame* ad = f.InternalAD();
    TZAVO_Info& info = session->Info();
    const int modules = info.ModuleChannelCount;
    // Picks a channel that is not yet logged where channel 0 already is, so that the first click
    // ticks the box and does not untick it.
    const int channel = (info.LogMask & 0x1000u) ? 1 : 0;
    ad->LogBox(channel)->click();
    EXPECT_EQ(info.ModuleChannelCount, modules + 1);
    // The serial box has to be enabled for the next step, because click() does nothing on a
    // disabled button.
    EXPECT_TRUE(ad->SerialBox(channel)->isEnabled());
    ad->SerialBox(channel)->click();
    EXPECT_NE(info.SerialMask & (0x1000u << channel), 0u);
    // The second click unticks logging, which must give the channel back to the count and take its
    // serial bit away too.
    ad->LogBox(channel)->click();
    EXPECT_EQ(info.ModuleChannelCount, modules);
    EXPECT_FALSE(ad->SerialBox(channel)->isChecked());
    EXPECT_EQ(info.SerialMask & (0x1000u << channel), 0u);
}

TEST_F(ZAVOLFormTest, KalmanLevelHalvesTheCapacityAndWarnsWithoutUnticking)
{
    TZAVOLSetup_Form& f = showForm("third-generation");
    TZAVO_Info& info = session->Info();
    // Both sliders go to 0 first, so the test starts from the full capacity of 32 whatever the
    // profile held.
    f.Velocity_TrackBar()->setValue(0);
    f.Position_TrackBar()->setValue(0);
    ASSERT_EQ(info.ModuleChannelCapacity, 32);
    // 20 fits within 32 but not within 16, so the next slider step makes the count too large.
    info.ModuleChannelCount = 20;
    dialogs.clearCalls();
    f.Velocity_TrackBar()->setValue(1);
    EXPECT_EQ(info.ModuleChannelCapacity, 16);
    EXPECT_EQ(info.SetupTabInfo.GPS.VelocityFilter, 1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0], QStringLiteral("Number of CAN channels to log cannot exceed 16 channels"));
    // The count stays above the new capacity: the user is warned, and unticking channels is left
    // to him.
    EXPECT_EQ(info.ModuleChannelCount, 20);
}

TEST_F(ZAVOLFormTest, CalibrationWritesGainAndOffsetOfEveryChannel)
{
    // The first list is read at 5 V and the second at 12 V. Each channel rises by 1000000 counts
    // over 7 V, which gives a gain of 0.000007.
    calibration.Readings = {{750000, 760000, 770000, 780000}, {1750000, 1760000, 1770000, 1780000}};
    TZAVOLSetup_Form& f = showForm("third-generation");
    answerVoltages(QStringLiteral("5.00"), QStringLiteral("12.00"));
    f.InternalAD()->Calibrate_Btn()->click();
    // One take for each voltage; a take serves all four channels together.
    EXPECT_EQ(calibration.Takes, 2);
    for (std::uint32_t c = 0; c < 4; ++c) {
        const double low = 750000 + 10000.0 * c;
        // Channels lie 43 bytes apart, with the gain first and the offset 8 bytes after it.
        // Channel 0 has its offset at 3932: 5 - 750000 * 0.000007 = -0.25.
        EXPECT_NEAR(memoryDouble(3924 + 43 * c), 0.000007, 1e-15) << c;
        EXPECT_NEAR(memoryDouble(3932 + 43 * c), 5.0 - low * 0.000007, 1e-9) << c;
    }
    EXPECT_TRUE(boxes().contains(QStringLiteral("Calibration Complete")));
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
}

// A byte the logger refuses ends the writing there: no gain is left half new past it, no later channel
// is touched.
TEST_F(ZAVOLFormTest, CalibrationStopsAtTheFirstRefusedByte)
{
    calibration.Readings = {{750000, 760000, 770000, 780000}, {1750000, 1760000, 1770000, 1780000}};
    TZAVOLSetup_Form& f = showForm("third-generation");
    // Refuses the fourth byte of the second channel's gain: the gain starts at 3967, so the
    // refused address is 3970.
    settings.refuseAddresses(3924 + 43 + 3, 3924 + 43 + 3);
    answerVoltages(QStringLiteral("5.00"), QStringLiteral("12.00"));
    f.InternalAD()->Calibrate_Btn()->click();
    // The four bytes after the refused one must be untouched, which shows that the writing stopped
    // inside the value.
    for (std::uint32_t i = 4; i < 8; ++i)
        EXPECT_EQ(sim.memory(3924 + 43 + i), 0) << i;
    // Gain and offset of the third channel, 16 bytes from 4010, must not be written either.
    for (std::uint32_t i = 0; i < 16; ++i)
        EXPECT_EQ(sim.memory(3924 + 86 + i), 0) << i;
    // The first channel was finished before the refusal and keeps its new gain; nothing is rolled
    // back.
    EXPECT_NEAR(memoryDouble(3924), 0.000007, 1e-15);
    EXPECT_FALSE(boxes().contains(QStringLiteral("Calibration Complete")));
    // Messages number channels from 1, so index 1 is told as channel 2.
    EXPECT_TRUE(boxes().join('\n').contains(QStringLiteral("did not take every value of channel 2")));
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
}

// Equal readings would give an infinite gain: "use anyway" writes the other channels only.
TEST_F(ZAVOLFormTest, UseAnywayNeverWritesADivisionByZero)
{
    // The second channel reads 900000 at both voltages, so its gain would be 7 / 0. The others are
    // good.
    calibration.Readings = {{750000, 900000, 770000, 780000}, {1750000, 900000, 1770000, 1780000}};
    TZAVOLSetup_Form& f = showForm("third-generation");
    // Answers the question that follows the failed channel, so that the values are used anyway.
    dialogs.pushButton(QMessageBox::Yes);
    answerVoltages(QStringLiteral("5.00"), QStringLiteral("12.00"));
    f.InternalAD()->Calibrate_Btn()->click();
    // All 16 bytes of the failed channel's gain and offset stay as they were, even after Yes.
    for (std::uint32_t i = 0; i < 16; ++i)
        EXPECT_EQ(sim.memory(3924 + 43 + i), 0) << i;
    // The channel after the failed one is still written, so a failed channel is passed over and
    // does not end the writing.
    EXPECT_NEAR(memoryDouble(3924 + 86), 0.000007, 1e-15);
    EXPECT_TRUE(boxes().join('\n').contains(QStringLiteral("Channels - 2 have failed calibration")));
}

TEST_F(ZAVOLFormTest, FailedReadingsOrNoAnswerWriteNothing)
{
    // Only the first channel differs from the good set, with 600000 in place of 750000; one failed
    // channel is enough to bring up the question.
    calibration.Readings = {{600000, 760000, 770000, 780000}, {1750000, 1760000, 1770000, 1780000}};
    TZAVOLSetup_Form& f = showForm("third-generation");
    // Forgets writes made while the form was set up, so that the counts below cover the
    // calibration runs alone.
    settings.clearWrites();
    dialogs.pushButton(QMessageBox::No);
    answerVoltages(QStringLiteral("5.00"), QStringLiteral("12.00"));
    f.InternalAD()->Calibrate_Btn()->click();
    EXPECT_EQ(settings.writes().size(), 0);
    EXPECT_TRUE(f.Close_Btn()->isEnabled());

    // The take itself fails now, at the first voltage, so one input box is armed and no second one
    // is expected.
    calibration.TakeStatus = 0;
    dialogs.clearCalls();
    WhenModal<QInputDialog>([](QInputDialog& input) { input.accept(); });
    f.InternalAD()->Calibrate_Btn()->click();
    EXPECT_TRUE(boxes().contains(QStringLiteral("Calibration Failed")));

    // The take succeeds again, but fetching its readings gets no answer, which has a message of
    // its own.
    calibration.TakeStatus = 1;
    calibration.FetchSilent = true;
    dialogs.clearCalls();
    WhenModal<QInputDialog>([](QInputDialog& input) { input.accept(); });
    f.InternalAD()->Calibrate_Btn()->click();
    EXPECT_TRUE(boxes().contains(QStringLiteral("No response from ZAVO LO")));

    dialogs.clearCalls();
    WhenModal<QInputDialog>([](QInputDialog& input) {
        input.setTextValue(QStringLiteral("five"));
        input.accept();
    });
    f.InternalAD()->Calibrate_Btn()->click();
    // The whole list is compared: fetching is still silent, yet no "No response" box appears, so
    // the entry is refused before the logger is asked for readings.
    EXPECT_EQ(boxes(), QStringList{"Exiting Calibration - value entered was not a valid number"});
    // Nothing has been cleared since the first run, so this covers all four ways of failing.
    EXPECT_EQ(settings.writes().size(), 0);
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
}

TEST_F(ZAVOLFormTest, LogOptionsRefusedCloseStoresNoRow)
{
    TZAVOLSetup_Form& f = showForm("third-generation");
    TZAVO_Info& info = session->Info();
    // Starts from default conditions, so that the copy taken next is a known state to compare
    // with.
    info.LogOptions = TZAVOLLogOptions{};
    const TZAVOLLogOptions before = info.LogOptions;
    TZVLLogOptions window(info, f.InternalAD()->Names(), LogConditions::TUnits{}, &f);
    window.UsedBox(0)->click();
    // The signal is raised by hand, because setting a combo box from code does not emit
    // activated().
    window.ChannelBox(0)->activated(LogConditions::SpeedChannel);
    window.ConditionBox(0)->activated(1);
    QTest::keyClicks(window.ValueEdit(0), QStringLiteral("0.5"));
    window.UsedBox(2)->click();
    window.ConditionBox(2)->activated(0);
    QTest::keyClicks(window.ValueEdit(2), QStringLiteral("abc"));
    // The first row is valid and the third is not. Nothing may be stored for either, so the rows
    // have to be checked before the first one is written to the model.
    EXPECT_FALSE(window.CloseQuery());
    EXPECT_EQ(boxes().last(), QStringLiteral("Value for option 3 is not a valid number"));
    EXPECT_EQ(info.LogOptions.Conditions[0].Condition, before.Conditions[0].Condition);
    EXPECT_EQ(info.LogOptions.Conditions[0].Value, before.Conditions[0].Value);

    // keyClicks adds to the text already there, so "abc" has to go first.
    window.ValueEdit(2)->clear();
    QTest::keyClicks(window.ValueEdit(2), QStringLiteral("7"));
    EXPECT_TRUE(window.CloseQuery());
    EXPECT_EQ(info.LogOptions.Conditions[0].Channel, LogConditions::SpeedChannel);
    // The stored condition is the list index plus one: index 1 is kept as 2, and index 0 of the
    // third row as 1.
    EXPECT_EQ(info.LogOptions.Conditions[0].Condition, 2);
    // The speed is typed in km/h and stored in knots: 0.5 / 1.852 = 0.26998.
    EXPECT_NEAR(info.LogOptions.Conditions[0].Value, 0.26998, 1e-5);
    EXPECT_EQ(info.LogOptions.Conditions[2].Condition, 1);
}

// Static Point read from the logger; identifiers written back with the hidden enable bits as read.
TEST_F(ZAVOLFormTest, VehicleSeparationReadAndWrittenBack)
{
    ASSERT_TRUE(settings.load(QStringLiteral("inertial")));
    sim.setMemory(219, QByteArray(1, 12));
    // Seventeen bytes: four identifiers of four bytes, lowest byte first, then a byte of enable
    // bits. 0A 03 00 00 is shown as 0000030A; F5 has bit 0 set and bit 1 clear, so the second
    // identifier is unticked.
    sim.setMemory(199, QByteArray::fromHex("0a0300000b0300000c0300000d030000f5"));
    // The memory is changed before the stream and the session start, so that ReadSetup already
    // sees these values.
    sim.startStream(StreamHz);
    makeSession();
    ASSERT_EQ(session->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen);
    TZAVOLSetup_Form& f = makeZAVOLForm();
    f.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.VehicleSeparation_RadioGroup()->isHidden());
    EXPECT_TRUE(f.VehicleSeparationItem(VehicleSeparation::Mode::StaticPoint)->isChecked());
    EXPECT_TRUE(f.Frames().CAN_PageControl->isTabVisible(f.Frames().CAN_PageControl->indexOf(f.VehicleSeparation_TabSheet())));
    EXPECT_EQ(f.VehicleSeparationIdentEdit(1)->text(), QStringLiteral("0000030A"));
    EXPECT_FALSE(f.VehicleSeparationIdentCheckBox(2)->isChecked());

    f.VehicleSeparationIdentEdit(1)->setText(QStringLiteral("1ABCDEF"));
    f.VehicleSeparationIdentXtd(1)->click();
    f.VehicleSeparationIdentCheckBox(2)->click();
    ASSERT_NE(session->Transfer(), nullptr);
    // The write-back step is a callable that may be empty, so it is checked before it is called.
    ASSERT_TRUE(session->Transfer()->VehicleSeparationWrite);
    EXPECT_TRUE(session->Transfer()->VehicleSeparationWrite().ok());
    EXPECT_EQ(sim.memory(219), 12);
    // 1ABCDEF with the extended box ticked becomes 81ABCDEF, stored as EF CD AB 81. Ticking the
    // second identifier turns F5 into F7: bit 1 alone changes, and the bits the form does not show
    // come back as read.
    EXPECT_EQ(settings.bytes(199, 17).toHex(), QByteArray("efcdab810b0300000c0300000d030000f7"));
}

TEST_F(ZAVOLFormTest, VehicleSeparationWriteFailureIsTold)
{
    ASSERT_TRUE(settings.load(QStringLiteral("inertial")));
    sim.startStream(StreamHz);
    makeSession();
    ASSERT_EQ(session->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen);
    TZAVOLSetup_Form& f = makeZAVOLForm();
    f.show();
    QCoreApplication::processEvents();
    // Refused only after the form is up, so that the write is what fails; 199 to 215 are the same
    // 17 bytes as in the test above.
    settings.refuseAddresses(199, 215);
    const TLinkStatus status = f.TransferVehicleSeparation(0);
    EXPECT_FALSE(status.ok());
    QStringList texts;
    // A status can carry several messages, so they are gathered and searched rather than taken by
    // position.
    for (const TLinkMessage& m : status.Messages)
        texts << m.text();
    EXPECT_TRUE(texts.contains(QStringLiteral("An error occurred trying to write vehicle separation CAN data")));
}

// The slip-angle sensor unit (model 9) shows its own values in place of the receiver group.
TEST_F(ZAVOLFormTest, SlipSensorUnitShowsItsValues)
{
    makeSession();
    globals().ZAVOType.Model = 9;
    globals().ZAVOType.FirmwareVersion = QStringLiteral("ZVS-RN V01.01 B0188");
    // The memory is filled before the form is made, since no set-up run reads these values in this
    // test.
    sim.setMemory(203, QByteArray::fromHex("0000c03f")); // 1.5
    sim.setMemory(1348, QByteArray(1, 0));
    sim.setMemory(1349, QByteArray::fromHex("0000004000008040ff"));
    TZAVOLSetup_Form& f = makeZAVOLForm();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZVS-RN Set-up"));
    EXPECT_FALSE(f.GroupBox3()->isHidden());
    EXPECT_EQ(f.SlipLabel("HeadingOffset_Label")->text(), QStringLiteral("Slip Offset 1.50 Degrees"));
    EXPECT_EQ(f.SlipLabel("SwapAntenna_Label")->text(), QStringLiteral("Antenna are not swapped"));
    EXPECT_EQ(f.SlipLabel("Level_Label")->text(), QStringLiteral("Level - Yes"));
    EXPECT_FALSE(f.SlipLabel("PitchSmooth_Label")->isHidden());
    EXPECT_FALSE(f.PageItem(TZAVOSetupBase_Form::Page::Channels)->isVisible());
    EXPECT_EQ(f.CurrentPage(), TZAVOSetupBase_Form::Page::Info);
}

// Made from a logger of revision 34, the form holds the analogue and level outputs as the logger has them;
// on showing, the level output's module channel source is named in the model, so the write-back finds the
// channel again instead of writing the output off.
TEST_F(ZAVOLFormTest, OutputsAreReadWhenTheFormIsMadeAndTheLevelSourceSurvivesTheWriteBack)
{
    // A copy, so that the changes below do not reach the shared profile that other tests load.
    SimLoggerProfile profile = *SimLoggerProfiles::byName(QStringLiteral("third-generation"));
    profile.FirmwareRevision = 34;
    SettingsImage image(profile.Image);
    image.u8(691, 32); // the first logged module channel
    image.u8(692, 0x03); // in use, condition "<"
    ASSERT_TRUE(readProfile(profile));
    TZAVOLSetup_Form& f = makeZAVOLForm();
    // A reference into the session's model, so the checks after show() see what the form has
    // changed since.
    const TSetupTabInfo& outputs = session->Info().SetupTabInfo;
    EXPECT_EQ(outputs.Analogue[0].Source, 1u); // heading: gain 0.5, offset 1
    // The output voltage is value * gain + offset, so the value at 0 V is (0 - 1) / 0.5 = -2 and
    // at 5 V it is (5 - 1) / 0.5 = 8.
    EXPECT_FLOAT_EQ(outputs.Analogue[0].ValueAt0V, -2.0f);
    EXPECT_FLOAT_EQ(outputs.Analogue[0].ValueAt5V, 8.0f);
    EXPECT_EQ(outputs.Analogue[1].Source, 0u); // speed: 100 knots at 5 V
    // The logger holds knots and the model km/h: 100 * 1.852 = 185.2.
    EXPECT_NEAR(outputs.Analogue[1].ValueAt5V, 185.2, 1e-3);
    // The logger's number 32 for the first module channel is 23 in the model; the write-back has
    // to turn it into 32 again.
    EXPECT_EQ(outputs.Level.Source, 23);
    EXPECT_EQ(outputs.Level.Condition, 1);
    // No module is named yet at this point; the serial is filled in when the form is shown.
    EXPECT_EQ(outputs.Level.SourceSerial, 0u);

    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(outputs.Level.SourceSerial, 123456u);
    EXPECT_EQ(outputs.Level.Source, 23);
    const TSettingsTransfer::TWriteBackResult written = session->WriteSetup(true);
    ASSERT_TRUE(written.ok()) << written.FailedStep.toStdString();
    // Source and condition must come back byte for byte; a source that was not found would have
    // switched the output off.
    EXPECT_EQ(sim.memory(691), 32);
    EXPECT_EQ(sim.memory(692), 0x03);
    for (const TLinkMessage& message : written.Status.Messages)
        EXPECT_NE(message.text(), Translations::tr("IDS_LEVELSOURCELOST"));
}

// Below revision 34 there is no level output to read, and a logger without output blocks is not asked.
TEST_F(ZAVOLFormTest, NoLevelOutputIsReadBeforeRevision34)
{
    SimLoggerProfile profile = *SimLoggerProfiles::byName(QStringLiteral("third-generation"));
    // One below the first revision with a level output, so this tests the edge of the rule.
    profile.FirmwareRevision = 33;
    SettingsImage image(profile.Image);
    // A value that would show in the model if the address were read despite the revision.
    image.u8(691, 7);
    ASSERT_TRUE(readProfile(profile));
    const std::uint8_t before = session->Info().SetupTabInfo.Level.Source;
    TZAVOLSetup_Form& f = makeZAVOLForm();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(session->Info().SetupTabInfo.Level.Source, before);
    // The analogue outputs do not depend on that revision and are still read.
    EXPECT_EQ(session->Info().SetupTabInfo.Analogue[0].Source, 1u);
}

// The module list read again (a rescan) finds an IMU module with old firmware while "Use IMU" is ticked:
// the box is unticked with the message, and the model follows so the write-back cannot switch the filter on.
TEST_F(ZAVOLFormTest, AnOldIMUModuleFoundUnticksUseIMUInTheFormAndTheModel)
{
    TZAVOLSetup_Form& f = showForm("inertial");
    // These three checks fix the starting point: with "Use IMU" ticked the velocity slider is
    // locked, so its release below is a real change.
    ASSERT_TRUE(f.IMUOptionAvailable);
    ASSERT_TRUE(f.IMUKalmanFilterChkBx()->isChecked());
    ASSERT_FALSE(f.Velocity_TrackBar()->isEnabled());
    dialogs.clearCalls();
    // The new list holds one module whose version bytes 1 and 20 make V1.20, below the required
    // V1.25.
    sim.setMemory(256, SimLoggerProfiles::moduleList({{777001, 23, {1, 20, 0, 1, 0, 0, 0}}}));
    // Reading the list again is enough; the form reacts during this call without being shown anew.
    session->GetModulesFound();
    EXPECT_FALSE(f.IMUKalmanFilterChkBx()->isChecked());
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.IMUKalman1, 0);
    EXPECT_TRUE(f.Velocity_TrackBar()->isEnabled());
    EXPECT_TRUE(boxes().contains(
        QStringLiteral("IMU Kalman Filter requires IMU firmware V1.25 or higher. Detected IMU firmware is V1.20")));

    // Ticking it again is refused the same way.
    dialogs.clearCalls();
    // The box is unticked at this point, so the click tries to tick it, and the refusal has to
    // undo that and tell it once.
    f.IMUKalmanFilterChkBx()->click();
    EXPECT_FALSE(f.IMUKalmanFilterChkBx()->isChecked());
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.IMUKalman1, 0);
    EXPECT_EQ(boxes().size(), 1);
}

// The speed-sensor logger (model 2) and the slip sensor unit (model 9) keep the CAN baud rate on the
// identifiers' page, ticked as the "Config" tab had it, and hide what they do not have.
TEST_F(ZAVOLFormTest, SpeedSensorAndSlipSensorModelsHideWhatTheyLack)
{
    for (const quint8 model : {2, 9}) {
        SCOPED_TRACE(int(model));
        makeSession();
        globals().ZAVOType.Model = model;
        globals().ZAVOType.GPSRevision = model == 9 ? 36 : 22;
        // Put in the model before the form is made; LoadSettings below takes it from there to the
        // "Config" tab, and the identifiers' page has to show the same item ticked.
        session->Info().SetupTabInfo.CAN.BaudRate = 2;
        TZAVOLSetup_Form& f = makeZAVOLForm();
        f.Frames().ConfigCAN->LoadSettings();
        f.show();
        QCoreApplication::processEvents();
        TCANTxIdent_Frame* tx = f.Frames().CANTxIdent;
        EXPECT_TRUE(tx->BaudRate_Item()->isVisible());
        EXPECT_TRUE(tx->BaudItem(2)->isChecked());
        EXPECT_FALSE(tx->BaudItem(0)->isChecked());
        QTabWidget* tabs = f.Frames().CAN_PageControl;
        // The "Config" tab is hidden for both models, which is why the baud rate has to be
        // reachable on the identifiers' page.
        EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(f.Frames().ConfigCAN->parentWidget())));
        EXPECT_EQ(session->Info().SetupTabInfo.CAN.ModuleBus, 255);
        EXPECT_FALSE(f.PageItem(TZAVOSetupBase_Form::Page::Logging)->isVisible());
        EXPECT_EQ(f.CurrentPage(), TZAVOSetupBase_Form::Page::Info);
        const bool slip = model == 9;
        EXPECT_EQ(f.windowTitle(), slip ? QStringLiteral("ZVS-RN Set-up") : QStringLiteral("ZAVO LORP Set-up"));
        EXPECT_EQ(f.TimeDate_Frame()->isHidden(), slip);
        EXPECT_EQ(f.Synchronise_Item()->isVisible(), !slip);
        EXPECT_EQ(f.InfoLabel("ZAVOPowerSupply_Label")->isHidden(), slip);
        EXPECT_EQ(f.InfoLabel("IntBatt_Label")->isHidden(), slip);
        TGPS_Frame* gps = f.Frames().GPS;
        // The two base-station entries swap places: the slip sensor unit has the menu, the other
        // model the single item.
        EXPECT_EQ(gps->RW2_BaseStation()->menuAction()->isVisible(), slip);
        EXPECT_EQ(gps->EnableBaseStation_Item()->isVisible(), !slip);
        // The form works on *session, so it is released before the next round makes a new session.
        form.reset();
    }
}

// The inertial unit shows the termination items ticked from the model, every time it shows, and no internal
// battery.
TEST_F(ZAVOLFormTest, TheInertialUnitShowsItsTerminationItems)
{
    TZAVOLSetup_Form& f = showForm("inertial");
    TConfigCAN_Frame* can = f.Frames().ConfigCAN;
    EXPECT_TRUE(can->CANTermination_Menu()->isVisible());
    EXPECT_TRUE(can->CorvantisCANTerminated_CheckBox()->isChecked());
    EXPECT_FALSE(can->VCICANTerminated_CheckBox()->isChecked());
    EXPECT_EQ(can->CorvantisCANTerminated_CheckBox()->text(), QStringLiteral("CAN Port"));
    EXPECT_EQ(can->VCICANTerminated_CheckBox()->text(), QStringLiteral("RS232 Port"));
    EXPECT_TRUE(f.InfoLabel("IntBatt_Label")->isHidden());
}

namespace
{
/// What the form looks like while a wait runs, taken once from inside it when its progress shows, then Abort
/// pressed.
struct TWaitLook {
    // The starting values are the opposite of what the tests expect, so a look that was never
    // taken fails the checks.
    bool FormEnabled = true;
    bool CloseEnabled = true;
    bool ProgressShown = false;
    bool AbortOffered = false;
    QString Caption;
};
// Takes its look and then aborts, once the progress is visible. Form and look are held by
// reference, so both must outlive the returned object.
std::unique_ptr<WhileWaiting> abortWhileWaiting(TZAVOSetupBase_Form& form, TWaitLook& look)
{
    return std::make_unique<WhileWaiting>(
        [&form, &look] {
            look.FormEnabled = form.isEnabled();
            look.CloseEnabled = form.Close_Btn()->isEnabled();
            look.ProgressShown = Progress().IsVisible();
            look.AbortOffered = Progress().AbortOffered();
            look.Caption = Progress().Caption();
            // Comes last, because the abort could change the very state that is being recorded.
            Progress().RequestAbort();
        },
        [] { return Progress().IsVisible(); });
}
} // namespace

// "RTK" with the receiver silent: the form waits disabled with the progress and its Abort shown; Abort ends
// the wait before the RTK command, and everything comes back, "Close Set-Up" too. The Abort is spent: the
// write-back afterwards still runs.
TEST_F(ZAVOLFormTest, TheRTKItemWaitsDisabledCanBeAbortedAndGivesTheFormBack)
{
    TZAVOLSetup_Form& f = showForm("third-generation");
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.Close_Btn()->isEnabled());
    session->Info().SetupTabInfo.Log.SetLogRate(ZAVOLRules::TwentyHzIndex);
    // Marks how much was received so far, so that the later search covers only what the menu item
    // sent.
    const qsizetype sentBefore = sim.Received.size();
    // Silenced only after the form is up; from here a wait gets no answer and lasts until it is
    // aborted or times out.
    sim.setSilent(true);
    TWaitLook look;
    // Has to exist before trigger(), which does not return until the wait is over.
    const auto looking = abortWhileWaiting(f, look);
    const QStringList boxesBefore = boxes();
    f.Frames().GPS->ZVL_RTK()->trigger();
    // Checked first, since without a look the values below would say nothing about the wait.
    ASSERT_TRUE(looking->Done());
    EXPECT_EQ(boxes(), boxesBefore) << "aborted, not timed out: an Abort tells nothing";
    EXPECT_FALSE(look.FormEnabled);
    EXPECT_FALSE(look.CloseEnabled);
    EXPECT_TRUE(look.ProgressShown);
    EXPECT_TRUE(look.AbortOffered);
    EXPECT_EQ(look.Caption, QStringLiteral("Disabling DGPS"));
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
    EXPECT_FALSE(Progress().IsVisible());
    // A request left standing would also stop the next operation, here the write-back at the end.
    EXPECT_FALSE(Progress().AbortRequested());
    // "extrap" belongs to the RTK command, the step after the DGPS one; it must not appear once
    // the first step was aborted.
    EXPECT_FALSE(sim.Received.mid(sentBefore).contains("extrap"));
    // The logger has to answer again, or the write-back would fail for want of a reply and not
    // because of the abort.
    sim.setSilent(false);
    EXPECT_TRUE(session->WriteSetup(true).ok());
}

// Every receiver item of the GPS page waits the same way; the second step of a two-step item is left out
// after an Abort.
TEST_F(ZAVOLFormTest, TheGPSPageItemsWaitDisabledAndStopAfterAnAbort)
{
    TZAVOLSetup_Form& f = showForm("third-generation");
    QCoreApplication::processEvents();
    const qsizetype sentBefore = sim.Received.size();
    sim.setSilent(true);
    TWaitLook look;
    const auto looking = abortWhileWaiting(f, look);
    f.Frames().GPS->ZVL_40cm()->trigger();
    ASSERT_TRUE(looking->Done());
    EXPECT_FALSE(look.FormEnabled);
    EXPECT_FALSE(look.CloseEnabled);
    EXPECT_TRUE(look.AbortOffered);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
    EXPECT_FALSE(Progress().IsVisible());
    // The same mark as for RTK: the second step's command was not sent.
    EXPECT_FALSE(sim.Received.mid(sentBefore).contains("extrap"));
}

// The module-bus picture shows the bus the logger uses; a click switches it, and the inertial unit is told
// at once.
TEST_F(ZAVOLFormTest, TheModuleBusPictureSwitchesTheBus)
{
    TZAVOLSetup_Form& f = showForm("inertial");
    TConfigCAN_Frame* can = f.Frames().ConfigCAN;
    // The page and its tab are brought to the front first, so that the mouse clicks go to pictures
    // that are on screen.
    f.ShowPage(TZAVOSetupBase_Form::Page::CAN);
    f.Frames().CAN_PageControl->setCurrentWidget(can->parentWidget());
    ASSERT_EQ(session->Info().SetupTabInfo.CAN.ModuleBus, 0);
    EXPECT_FALSE(can->CorvantisCAN_Image()->isHidden());
    EXPECT_TRUE(can->CorvantisRS232_Image()->isHidden());
    // The bus has two values, 0 and 255. A click on the picture showing takes the other value and
    // swaps the pictures.
    QTest::mouseClick(can->CorvantisCAN_Image(), Qt::LeftButton);
    EXPECT_EQ(session->Info().SetupTabInfo.CAN.ModuleBus, 255);
    EXPECT_TRUE(can->CorvantisCAN_Image()->isHidden());
    EXPECT_FALSE(can->CorvantisRS232_Image()->isHidden());
    // No write-back has run, so the simulated logger can have this value only from the click
    // itself.
    EXPECT_EQ(settings.ModuleBus, 255);
    EXPECT_TRUE(f.isEnabled());
    // The click goes to the other picture now, as the first one is hidden; it brings the model and
    // the logger back to 0.
    QTest::mouseClick(can->CorvantisRS232_Image(), Qt::LeftButton);
    EXPECT_EQ(session->Info().SetupTabInfo.CAN.ModuleBus, 0);
    EXPECT_EQ(settings.ModuleBus, 0);
}
