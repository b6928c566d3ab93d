// The speed-sensor set-up form over a session with the simulated logger: what it shows of the base form,
// its firmware check and the posted enabling of "Close Set-Up".
#include "SetupFormFixture.h"

#include "loggersetup/forms/uSetupWindow.h"
#include "loggersetup/forms/uSpeedSensor.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolBar>

namespace
{
class SpeedSensorFormTest : public SetupFormTest
{
protected:
    // The globals must be set before MakeSetupForm runs, because the form is built from them and
    // takes its model, firmware and serial number from there. An existing session is reused, so a
    // test can call this repeatedly with other values. Each call assigns form anew, so a reference
    // from an earlier call must not be used afterwards.
    TSpeedSensorSetup_Form& makeSpeedSensorForm(quint8 model, const QString& firmware)
    {
        globals().ZAVOType.Model = model;
        globals().ZAVOType.FirmwareVersion = firmware;
        globals().ZAVOType.SerialNumber = QStringLiteral("S001400");
        if (!session)
            makeSession();
        TSetupFormHooks hooks;
        hooks.EndSetup = [] { return true; };
        form = MakeSetupForm(TSetupFormContext{*session, globals(), layer, commands, gps, comms, std::move(hooks)},
                             nullptr);
        // MakeSetupForm returns the general form type, so the cast also proves that these globals
        // led it to the speed-sensor form.
        auto* speedSensor = qobject_cast<TSpeedSensorSetup_Form*>(form.get());
        EXPECT_NE(speedSensor, nullptr);
        return *speedSensor;
    }
};
} // namespace

// Model 6 is built first and model 5 second, so the picture is seen both shown and hidden within
// one session.
TEST_F(SpeedSensorFormTest, OnlyInfoGPSAndOutputsAreOfferedAndThePictureMarksThe100HzModel)
{
    TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Speed Sensor Set-up"));
    for (const auto page : {TZAVOSetupBase_Form::Page::Channels, TZAVOSetupBase_Form::Page::Logging,
                            TZAVOSetupBase_Form::Page::CAN})
        EXPECT_FALSE(f.PageItem(page)->isVisible());
    EXPECT_TRUE(f.PageItem(TZAVOSetupBase_Form::Page::GPS)->isVisible());
    EXPECT_TRUE(f.OPConfig_Item()->isVisible());
    EXPECT_EQ(f.CurrentPage(), TZAVOSetupBase_Form::Page::Info);
    EXPECT_FALSE(f.Health_Item()->isVisible());
    EXPECT_FALSE(f.Synchronise_Item()->isVisible());
    // The form is never shown here, and a child of an unshown window reports isVisible() as false.
    // isHidden() tells whether the picture itself was hidden.
    EXPECT_FALSE(f.HundredHertz_Image()->isHidden());

    TSpeedSensorSetup_Form& five = makeSpeedSensorForm(5, QStringLiteral("SpeedSensor 2.0e"));
    EXPECT_TRUE(five.HundredHertz_Image()->isHidden());
    EXPECT_EQ(five.LoggerMemorySlot()->findChildren<QWidget*>().size(), 0);
}

// On model 6 everything below 2.0e counts as old, the letter included, so 2.0d warns and 2.1a does
// not. Model 5 is not warned even at 0.1a.
TEST_F(SpeedSensorFormTest, TheFirmwareCheckWarnsOnlyTheOlderHundredHertzFirmware)
{
    struct Case { quint8 model; const char* firmware; bool old; };
    const Case cases[] = {{6, "SpeedSensor 2.0d", true}, {6, "SpeedSensor 2.0e", false},
                          {6, "SpeedSensor 2.1a", false}, {5, "SpeedSensor 0.1a", false},
                          {6, "2.0d", true}}; // no blank: version 0
    for (const Case& c : cases) {
        // Clearing the recorded calls makes the count below belong to this case alone.
        dialogs.clearCalls();
        TSpeedSensorSetup_Form& f = makeSpeedSensorForm(c.model, QString::fromLatin1(c.firmware));
        EXPECT_EQ(f.CheckFirmware(), c.old) << c.firmware;
        EXPECT_EQ(dialogs.calls().size(), c.old ? 1 : 0) << c.firmware;
    }
    EXPECT_EQ(boxes().value(0), QStringLiteral("The firmware in module ZAVO KA RP - S001400 is out of date.\r\n"
                                               "Please check Corvantis website for updates"));
}

// The old 2.0d firmware is chosen so that showing the form also brings up the warning box, which
// is counted at the end.
TEST_F(SpeedSensorFormTest, CloseSetUpWaitsForThePostedEventAfterShowing)
{
    TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0d"));
    f.show();
    EXPECT_FALSE(f.Close_Btn()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
    EXPECT_EQ(dialogs.calls().size(), 1); // the firmware box, once the form was on screen
}

TEST_F(SpeedSensorFormTest, EnablingKalmanWithDgpsAsksFirstAndNoSendsNothing)
{
    // Set before the form is built, since the revision label is expected to carry it already. The
    // ASSERT on that label stops the test if the DGPS condition was not met.
    globals().ZAVOType.GPSVersion = QStringLiteral("DA00-1.2");
    TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
    ASSERT_TRUE(f.InfoLabel("GPSRevision_Label")->text().contains(QStringLiteral("DA00")));
    // The answer has to be queued before trigger(), which runs the handler, and with it the
    // question, before returning.
    dialogs.pushButton(QMessageBox::No);
    f.EnableKalman_Item()->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QStringLiteral("Warning:- Enabling Kalman filter")));
    EXPECT_TRUE(sim.Frames.isEmpty());
}

// Runs only when ZAVO_SCREENSHOT_DIR is set. The folder must already exist, because saving a
// picture does not create it and the EXPECT would fail.
TEST_F(SpeedSensorFormTest, PicturesOfTheFramesPagesForALookByEye)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    TSpeedSensorSetup_Form& speed = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
    speed.resize(640, 480);
    EXPECT_TRUE(speed.grab().save(folder + QStringLiteral("/setup_speedsensor_info.png")));
    globals().ZAVOType.Model = 0;
    TZAVOSetupBase_Form& base = makeForm();
    // The Logging and CAN pages photographed below get their frames here, so this comes before
    // ShowPage.
    AddSetupFrames(base);
    base.resize(640, 480);
    base.ShowPage(TZAVOSetupBase_Form::Page::Logging);
    EXPECT_TRUE(base.grab().save(folder + QStringLiteral("/setup_logging.png")));
    base.ShowPage(TZAVOSetupBase_Form::Page::CAN);
    EXPECT_TRUE(base.grab().save(folder + QStringLiteral("/setup_can.png")));
}
