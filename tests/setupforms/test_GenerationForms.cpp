// The second-generation and entry set-up forms over a session read from the simulated logger: what each
// shows for its logger, that showing sends and changes nothing, and the rules of their own controls.
#include "SetupFormFixture.h"

#include "setupforms/TCANTxIdent_Frame.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/TGPS_Frame.h"
#include "setupforms/TLogRate_Frame.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOKASetup.h"
#include "setupforms/uZAVOVeskSetup.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace
{
using Page = TZAVOSetupBase_Form::Page;

class GenerationFormTest : public SetupFormTest
{
protected:
    // Reads the profile first and sets the model afterwards, so the form is built for the model
    // asked for, whatever the reading left there.
    template <class Form>
    Form& open(const char* profile, quint8 model)
    {
        EXPECT_TRUE(readSession(profile));
        globals().ZAVOType.SetModel(model);
        return make<Form>();
    }
    // Lets the factory choose the form from the session and the logger's type, then checks that it
    // is a Form or derived from it. The EndSetup hook only counts and reports success, so closing
    // a form here writes nothing through the session. Each call replaces the previous form, and
    // references to that one or its controls must not be used afterwards.
    template <class Form>
    Form& make()
    {
        TSetupFormHooks hooks;
        hooks.EndSetup = [this] {
            ++endSetups;
            return true;
        };
        form = MakeSetupForm(TSetupFormContext{*session, globals(), layer, commands, gps, comms, std::move(hooks)},
                             nullptr);
        // The factory's form has no frames yet; Frames() is of use to the tests only after this
        // call.
        AddSetupFrames(*form);
        auto* made = qobject_cast<Form*>(form.get());
        EXPECT_NE(made, nullptr);
        return *made;
    }
    void showAndSettle(QWidget& window)
    {
        window.show();
        // Runs the work queued by showing the window, so that messages it brings up are recorded
        // before they are cleared and later checks count from zero.
        QCoreApplication::processEvents();
        dialogs.clearCalls(); // the firmware's age
    }
};
} // namespace

TEST_F(GenerationFormTest, TheEntryFormHidesWhatItsModelLacks)
{
    TZAVOVeskSetup_Form& three = open<TZAVOVeskSetup_Form>("entry", 3);
    EXPECT_EQ(three.windowTitle(), QStringLiteral("ZAVO Vesk Setup"));
    EXPECT_FALSE(three.OPConfig_Item()->isVisible());
    EXPECT_TRUE(three.Synchronise_Item()->isVisible());
    const TSetupFrames& frames = three.Frames();
    ASSERT_NE(frames.GPS, nullptr);
    EXPECT_FALSE(frames.GPS->EnableBaseStation_Item()->isVisible());
    EXPECT_FALSE(frames.GPS->Kalman_Menu()->menuAction()->isVisible());
    // The form has not been shown, so isVisible() would be false for each of these boxes;
    // isHidden() tells whether the form hid the box itself. Boxes 0 to 4 remain for this model.
    EXPECT_TRUE(frames.CANTxIdent->CANTxIdent_Edit(5)->isHidden());
    EXPECT_TRUE(frames.CANTxIdent->CANTxIdent_Edit(6)->isHidden());
    EXPECT_FALSE(frames.CANTxIdent->CANTxIdent_Edit(4)->isHidden());

    // A new form is made for the other model, and the two menu items swap: model 4 has the first
    // and lacks the second.
    globals().ZAVOType.SetModel(4);
    TZAVOVeskSetup_Form& other = make<TZAVOVeskSetup_Form>();
    EXPECT_TRUE(other.OPConfig_Item()->isVisible());
    EXPECT_FALSE(other.Synchronise_Item()->isVisible());
}

TEST_F(GenerationFormTest, TheTxIdentifierTabShowsOnlyForTheExternalBus)
{
    TZAVOVeskSetup_Form& f = open<TZAVOVeskSetup_Form>("entry", 3);
    showAndSettle(f);
    QTabWidget* tabs = f.Frames().CAN_PageControl;
    EXPECT_FALSE(tabs->isTabVisible(1)); // the profile's bus runs internally
    // The click must both store the mode, 0 for this item, and bring the tab up at once, without
    // reopening the form.
    f.Frames().ConfigCAN->BusOperationButtons()->button(1)->click();
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_EQ(session->Info().SetupTabInfo.CAN.BusMode, 0);
    f.Frames().ConfigCAN->BusOperationButtons()->button(0)->click();
    EXPECT_FALSE(tabs->isTabVisible(1));
}

TEST_F(GenerationFormTest, NmeaIsSelectedOnlyWhereTheFirmwareEnablesTheFormat)
{
    TZAVOVeskSetup_Form& old = open<TZAVOVeskSetup_Form>("entry", 3);
    // Precondition: the stored format is not 0, so button 0 being checked below comes from the
    // firmware and not from the setting.
    ASSERT_NE(session->Info().SetupTabInfo.GPS.GPSFormat, 0);
    showAndSettle(old);
    EXPECT_FALSE(old.GPSFormat_RadioGroup()->isEnabled());
    EXPECT_TRUE(old.GPSFormat_Buttons()->button(0)->isChecked());

    // A version far above a real one enables the format. The session is not read again, so the new
    // form shows the stored format that the old one could not offer.
    globals().ZAVOType.FirmwareVersion = QStringLiteral("Vesk 999.0z");
    TZAVOVeskSetup_Form& recent = make<TZAVOVeskSetup_Form>();
    showAndSettle(recent);
    EXPECT_TRUE(recent.GPSFormat_RadioGroup()->isEnabled());
    EXPECT_TRUE(recent.GPSFormat_Buttons()->button(1)->isChecked());
    recent.GPSFormat_Buttons()->button(0)->click();
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.GPSFormat, 0);
    recent.GPSFormat_Buttons()->button(1)->click();
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.GPSFormat, 255);
}

TEST_F(GenerationFormTest, ShowingTheSecondGenerationFormSendsNothingToTheReceiverAndChangesNothing)
{
    TZAVOKASetup_Form& f = open<TZAVOKASetup_Form>("second-generation", 0);
    const TSetupGPS before = session->Info().SetupTabInfo.GPS;
    const std::uint8_t serialBefore = session->Info().SetupTabInfo.Log.SerialRate;
    // Drops the traffic of the reading, so that what is checked below was sent by showing the
    // form.
    sim.Received.clear();
    showAndSettle(f);
    // These are the openings of the commands for the two receiver families, as the next test sends
    // them; neither may go out just because controls are filled in.
    EXPECT_FALSE(sim.Received.contains("$PASHS"));
    EXPECT_FALSE(sim.Received.contains("$JTAU"));
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.Optimisation, before.Optimisation);
    EXPECT_EQ(session->Info().SetupTabInfo.Log.SerialRate, serialBefore);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZAVO KA Set-up"));
    EXPECT_TRUE(f.ZVRWRN_SerialOP_GroupBox()->isHidden()); // not one of the newer units
}

TEST_F(GenerationFormTest, TheOptimisationChosenGoesToTheReceiverInItsFamilysWords)
{
    TZAVOKASetup_Form& f = open<TZAVOKASetup_Form>("second-generation", 0);
    globals().ZAVOType.GPSEngine = 0;
    showAndSettle(f);
    sim.Received.clear();
    f.GPSOptimisation_RadioGroup()->button(2)->click();
    EXPECT_TRUE(sim.Received.contains("$PASHS,DAP,0.5"));
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.Optimisation, 2);
    EXPECT_TRUE(f.isEnabled());

    // The engine is changed while the form stays open, so the family must be looked up at the
    // click and not remembered from when the form was built.
    globals().ZAVOType.GPSEngine = 4;
    sim.Received.clear();
    f.GPSOptimisation_RadioGroup()->button(1)->click();
    EXPECT_TRUE(sim.Received.contains("$JTAU,SPEED,0.0"));
    EXPECT_EQ(session->Info().SetupTabInfo.GPS.Optimisation, 1);
}

TEST_F(GenerationFormTest, ASerialRateAboveTheLogRateBlocksTheCloseUntilTheLogRateIsRaised)
{
    TZAVOKASetup_Form& f = open<TZAVOKASetup_Form>("rw-variant", 0);
    showAndSettle(f);
    ASSERT_FALSE(f.ZVRWRN_SerialOP_GroupBox()->isHidden());
    QComboBox* logRate = f.Frames().Logging->LogRate_ComboBox();
    QComboBox* serialRate = f.ZVRWRNSerialRate_ComboBox();
    // Rates are picked by their text, as the position in the list is not the rate.
    logRate->setCurrentIndex(logRate->findText(QStringLiteral("5")));
    serialRate->setCurrentIndex(serialRate->findText(QStringLiteral("10")));
    EXPECT_FALSE(f.ZVRWRNSerialRateWarning_Label()->isHidden());
    // The rate is stored although the warning shows; it is the close that is blocked. Both
    // settings hold 10 as code 1, as the end of this test shows for the log rate.
    EXPECT_EQ(session->Info().SetupTabInfo.Log.SerialRate, 1);

    // A refused close must leave the form usable: the close button is enabled again and the
    // EndSetup hook has not been called.
    EXPECT_FALSE(f.close());
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("Serial Rate is not valid"));
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
    EXPECT_EQ(endSetups, 0);

    logRate->setCurrentIndex(logRate->findText(QStringLiteral("10")));
    // Equal rates are enough: the serial rate may reach the log rate but not exceed it.
    EXPECT_TRUE(f.ZVRWRNSerialRateWarning_Label()->isHidden());
    EXPECT_EQ(session->Info().SetupTabInfo.Log.LogRate, 1);
}

TEST_F(GenerationFormTest, KalmanLevelsSetTheCapacityAndWarnWhenTooManyChannelsAreLogged)
{
    TZAVOKASetup_Form& f = open<TZAVOKASetup_Form>("rw-variant", 0);
    showAndSettle(f);
    TZAVO_Info& info = session->Info();
    ASSERT_FALSE(f.KalmanFilter_GroupBox()->isHidden());
    f.Velocity_TrackBar()->setValue(0);
    f.Position_TrackBar()->setValue(0);
    EXPECT_EQ(info.ModuleChannelCapacity, 20); // unit type 58
    EXPECT_EQ(info.StandardChannelCount, 13);
    // Twelve channels fit the capacity of 20 but not the 10 that position level 2 leaves, so the
    // next move of the slider has to warn.
    info.SetModuleChannelCount(12);
    dialogs.clearCalls();
    f.Position_TrackBar()->setValue(2);
    EXPECT_EQ(info.ModuleChannelCapacity, 10);
    EXPECT_EQ(info.SetupTabInfo.GPS.PositionFilter, 2);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QLatin1String("Number of CAN channels to log cannot exceed 10")));
    EXPECT_EQ(info.ModuleChannelCount, 12); // only told
}

TEST_F(GenerationFormTest, SmoothingLevelsAreLimitedAndWrittenToTheLoggerOnClose)
{
    TZAVOKASetup_Form& f = open<TZAVOKASetup_Form>("second-generation", 0);
    // Four bytes from address 178 on: the first two have no control in this test, the third is the
    // lateral level and the fourth the longitudinal one.
    sim.setMemory(178, QByteArray("\x07\x08\x05\x06", 4));
    ASSERT_TRUE(f.TransferGPSSmoothing(true));
    EXPECT_EQ(f.LatAccSmooth()->value(), 5);
    EXPECT_EQ(f.LongAccSmooth()->value(), 6);
    // The boxes hold levels to 1 to 255, so that each fits its one byte: 300 becomes 255 and 0
    // becomes 1.
    f.LatAccSmooth()->setValue(300);
    EXPECT_EQ(f.LatAccSmooth()->value(), 255);
    f.LongAccSmooth()->setValue(0);
    EXPECT_EQ(f.LongAccSmooth()->value(), 1);
    // The argument gives the direction, true for reading and false for writing. The write puts
    // back the first two bytes as they were read, so the reading has to come first.
    ASSERT_TRUE(f.TransferGPSSmoothing(false));
    EXPECT_EQ(sim.memory(178), 7); // kept as read
    EXPECT_EQ(sim.memory(179), 8);
    EXPECT_EQ(sim.memory(180), 255);
    EXPECT_EQ(sim.memory(181), 1);
}

TEST_F(GenerationFormTest, TheNewerUnitsBoxesMarkExtendedIdentifiers)
{
    TZAVOKASetup_Form& f = open<TZAVOKASetup_Form>("rw-variant", 0);
    showAndSettle(f);
    TCANTxIdent_Frame* idents = f.Frames().CANTxIdent;
    EXPECT_EQ(idents->CANTxIdent_CheckBox(0)->text(), QStringLiteral("Xtd ID"));
    EXPECT_FALSE(idents->CANTxIdent_Edit(6)->isHidden()); // unit type 58 has seven
    EXPECT_TRUE(idents->CANTxIdent_CheckBox(1)->isChecked());
    // The box starts unticked, so one click ticks it and sets the mark of identifier 0 in the
    // settings.
    idents->CANTxIdent_CheckBox(0)->click();
    EXPECT_EQ(session->Info().SetupTabInfo.CAN.GetExtendedId(0), 1);
}

TEST_F(GenerationFormTest, PicturesOfTheGenerationFormsPagesForALookByEye)
{
    // Without the variable the test is skipped and no picture is written. The folder must exist
    // already, since saving an image does not create it.
    const QString pictures = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (pictures.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    const std::pair<const char*, quint8> loggers[] = {{"rw-variant", 0}, {"entry", 3}};
    for (const auto& [profile, model] : loggers) {
        // Opened as the base class, so that one loop serves both kinds of form. Each turn destroys
        // the form of the turn before.
        TZAVOSetupBase_Form& f = open<TZAVOSetupBase_Form>(profile, model);
        f.resize(760, 620);
        showAndSettle(f);
        // The external bus brings up the identifier tab, which would otherwise be hidden and
        // missing from the picture of the CAN page.
        f.Frames().ConfigCAN->BusOperationButtons()->button(1)->click();
        f.Frames().CAN_PageControl->setCurrentIndex(1);
        for (const Page page : {Page::Logging, Page::CAN, Page::GPS}) {
            f.ShowPage(page);
            // Lets the page change and its layout finish before the window is grabbed.
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(pictures + QStringLiteral("/%1-page-%2.png")
                                                     .arg(QLatin1String(profile))
                                                     .arg(int(page))));
        }
    }
}

TEST_F(GenerationFormTest, SlipUnitsShowTheirSlipValuesInPlaceOfTheReceiverGroup)
{
    ASSERT_TRUE(settings.load(QStringLiteral("rw-variant")));
    // Separation 1.25 m and a firmware below the pitch threshold of unit type 58.
    SimLoggerProfile profile = settings.profile();
    // The separation is patched into a copy of the profile, which is loaded again before the
    // logger is read. readSession() would not do here, as it loads the profile by name. 1.25 is
    // exact as a float, so the label can be compared as text.
    SettingsImage(profile.Image).f32(1340, 1.25f);
    settings.load(profile);
    sim.startStream(StreamHz);
    makeSession();
    ASSERT_EQ(session->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen);
    globals().ZAVOType.SetModel(0);
    TZAVOKASetup_Form& f = make<TZAVOKASetup_Form>();
    showAndSettle(f);
    ASSERT_NE(f.SlipInfo_GroupBox(), nullptr);
    EXPECT_FALSE(f.SlipInfo_GroupBox()->isHidden());
    // The receiver's group is reached through one of its labels; it gives way to the slip group,
    // so the two are not shown together.
    EXPECT_TRUE(f.InfoLabel("GPSRevision_Label")->parentWidget()->isHidden());
    EXPECT_EQ(f.SlipLabel("Seperation_Label")->text(),
              Translations::tr("IDS_SEPARATION") + QStringLiteral(" 1.25 ") + Translations::tr("IDS_METRES"));
    EXPECT_TRUE(f.SlipLabel("PitchOffset_Label")->isHidden()); // no version in "ZAVORN 1.21c"
    ASSERT_NE(f.SlipInfo2_GroupBox(), nullptr);
    EXPECT_TRUE(f.SlipInfo2_GroupBox()->isHidden()); // the second receiver only from the threshold on
}
