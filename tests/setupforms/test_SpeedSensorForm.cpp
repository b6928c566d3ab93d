// The speed-sensor set-up form over a session with the simulated logger: what it shows of the base form,
// its firmware check and the posted enabling of "Close Set-Up".
#include "SetupFormFixture.h"

#include "setupforms/uSetupWindow.h"
#include "setupforms/uSpeedSensor.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolBar>

namespace
{
// Each test sets the model, firmware and serial in the globals, then gets its form from
// MakeSetupForm, which picks the form by model; models 5 and 6 give the speed-sensor form. The
// fixture's form member holds the latest form, so a reference from an earlier call is dead once
// makeSpeedSensorForm runs again.
class SpeedSensorFormTest : public SetupFormTest
{
protected:
    TSpeedSensorSetup_Form& makeSpeedSensorForm(quint8 model, const QString& firmware)
    {
        // Set before MakeSetupForm runs, because the model decides which form comes back. The
        // serial turns up again in the text of the firmware box.
        globals().ZAVOType.Model = model;
        globals().ZAVOType.FirmwareVersion = firmware;
        globals().ZAVOType.SerialNumber = QStringLiteral("S001400");
        // A test that calls this repeatedly keeps its first session; from one call to the next the
        // globals and the form change.
        if (!session)
            makeSession();
        TSetupFormHooks hooks;
        hooks.EndSetup = [] { return true; };
        // Assigning to form releases the form made before it.
        form = MakeSetupForm(TSetupFormContext{*session, globals(), layer, commands, gps, comms, std::move(hooks)},
                             nullptr);
        auto* speedSensor = qobject_cast<TSpeedSensorSetup_Form*>(form.get());
        EXPECT_NE(speedSensor, nullptr);
        return *speedSensor;
    }
};
} // namespace

TEST_F(SpeedSensorFormTest, OnlyInfoGPSAndOutputsAreOfferedAndThePictureMarksThe100HzModel)
{
    TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Speed Sensor Set-up"));
    for (const auto page : {TZAVOSetupBase_Form::Page::Channels, TZAVOSetupBase_Form::Page::Logging,
                            TZAVOSetupBase_Form::Page::CAN})
        EXPECT_FALSE(f.PageItem(page)->isVisible());
    // The form has not been shown yet, so this reads the item's own visible flag and not what is
    // on screen.
    EXPECT_TRUE(f.PageItem(TZAVOSetupBase_Form::Page::GPS)->isVisible());
    EXPECT_TRUE(f.OPConfig_Item()->isVisible());
    EXPECT_EQ(f.CurrentPage(), TZAVOSetupBase_Form::Page::Info);
    EXPECT_FALSE(f.Health_Item()->isVisible());
    EXPECT_FALSE(f.Synchronise_Item()->isVisible());
    // isHidden() is used because isVisible() is false for a child of a form not yet shown,
    // whatever its own setting.
    EXPECT_FALSE(f.HundredHertz_Image()->isHidden());

    // This call replaces the first form, so f must not be used below this line.
    TSpeedSensorSetup_Form& five = makeSpeedSensorForm(5, QStringLiteral("SpeedSensor 2.0e"));
    EXPECT_TRUE(five.HundredHertz_Image()->isHidden());
    EXPECT_EQ(five.LoggerMemorySlot()->findChildren<QWidget*>().size(), 0);
}

TEST_F(SpeedSensorFormTest, TheFirmwareCheckWarnsOnlyTheOlderHundredHertzFirmware)
{
    struct Case { quint8 model; const char* firmware; bool old; };
    // For model 6 the limit lies between 2.0d and 2.0e, so the first two rows differ by one
    // letter. Model 5 passes even with 0.1a, which shows that the model is looked at and not the
    // version alone.
    const Case cases[] = {{6, "SpeedSensor 2.0d", true}, {6, "SpeedSensor 2.0e", false},
                          {6, "SpeedSensor 2.1a", false}, {5, "SpeedSensor 0.1a", false},
                          {6, "2.0d", true}}; // no blank: version 0
    for (const Case& c : cases) {
        // Without this the boxes of earlier rows would be counted in this row's size check.
        dialogs.clearCalls();
        TSpeedSensorSetup_Form& f = makeSpeedSensorForm(c.model, QString::fromLatin1(c.firmware));
        EXPECT_EQ(f.CheckFirmware(), c.old) << c.firmware;
        EXPECT_EQ(dialogs.calls().size(), c.old ? 1 : 0) << c.firmware;
    }
    // The calls were last cleared at the start of the final row, so this is the box of "2.0d". A
    // row that gives no warning, put last, would leave nothing to compare here.
    EXPECT_EQ(boxes().value(0), QStringLiteral("The firmware in module ZAVO KA RP - S001400 is out of date.\r\n"
                                               "Please check Corvantis website for updates"));
}

TEST_F(SpeedSensorFormTest, CloseSetUpWaitsForThePostedEventAfterShowing)
{
    // 2.0d is old firmware, so the posted step has a box to show and the last check can count it.
    TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0d"));
    f.show();
    // Has to come before events are processed: show() has returned, but the event that enables the
    // button is still in the queue.
    EXPECT_FALSE(f.Close_Btn()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
    EXPECT_EQ(dialogs.calls().size(), 1); // the firmware box, once the form was on screen
}

TEST_F(SpeedSensorFormTest, EnablingKalmanWithDgpsAsksFirstAndNoSendsNothing)
{
    // Set before the form is made; the assertion on the revision label proves that the form took
    // it up, as the question depends on it.
    globals().ZAVOType.GPSVersion = QStringLiteral("DA00-1.2");
    TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
    ASSERT_TRUE(f.InfoLabel("GPSRevision_Label")->text().contains(QStringLiteral("DA00")));
    // The answer is lined up first because the box opens inside trigger(), which does not return
    // until it is closed.
    dialogs.pushButton(QMessageBox::No);
    f.EnableKalman_Item()->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QStringLiteral("Warning:- Enabling Kalman filter")));
    // Frames is not cleared in this test, so this also shows that making the form sent nothing.
    EXPECT_TRUE(sim.Frames.isEmpty());
}

namespace
{
/// The receiver texts of the pass-through frames the simulated logger received, in order.
QList<QByteArray> receiverTexts(const SimulatedLogger& sim)
{
    QList<QByteArray> texts;
    // Drops two bytes at the front and two at the end, so a 17-byte frame yields the 13 characters
    // of "$PASHS,KFP,ON". Frames of four bytes or fewer have no text between and are skipped, as
    // are those with another first byte.
    for (const QByteArray& frame : sim.Frames)
        if (frame.size() > 4 && (frame[0] == '\x06' || frame[0] == '\x08'))
            texts << frame.mid(2, frame.size() - 4);
    return texts;
}
} // namespace

TEST_F(SpeedSensorFormTest, TheKalmanItemsWaitWithTheFormDisabledAndAbortOfferedAndTellTheOutcome)
{
    struct Case {
        const char* gpsVersion; // "DA00" asks first
        bool enable;
        bool answered;
        QList<QByteArray> texts;
        const char* box;
    };
    // Enabling takes two texts, but the second goes out only if the first was answered; row two
    // therefore expects one text and the error box. Disabling is a single text either way.
    const Case cases[] = {
        {"DA00-1.2", true, true, {"$PASHS,KFP,ON", "$PASHS,KFP,FDE,95"}, "Kalman filter turned ON sucessfully"},
        {"UA00-1.2", true, false, {"$PASHS,KFP,ON"}, "Error turning Kalman filter ON"},
        {"UA00-1.2", false, true, {"$PASHS,KFP,OFF"}, "Kalman filter turned OFF sucessfully"},
        {"UA00-1.2", false, false, {"$PASHS,KFP,OFF"}, "Error turning Kalman filter OFF"},
    };
    for (const Case& c : cases) {
        globals().ZAVOType.GPSVersion = QString::fromLatin1(c.gpsVersion);
        TSpeedSensorSetup_Form& f = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
        // Cleared after the form is made, so that what is counted comes from the menu item alone.
        sim.Frames.clear();
        dialogs.clearCalls();
        sim.PassThroughAnswers.clear();
        // Both enabling texts begin with this key, so one entry serves them both. With the list
        // left empty the receiver stays silent and the wait fails.
        if (c.answered)
            sim.PassThroughAnswers = {{"$PASHS,KFP", "$PASHR,ACK*3D\r\n"}};
        if (QByteArray(c.gpsVersion).startsWith("DA00"))
            dialogs.pushButton(QMessageBox::Yes);
        QList<bool> abortOffered;
        QList<bool> formEnabled;
        // The wait runs inside trigger(), so its state can be sampled only from a signal raised
        // meanwhile; each frame adds one entry to both lists.
        const QMetaObject::Connection watch =
            QObject::connect(&sim, &SimulatedLogger::frameReceived, [&](const QByteArray&) {
                abortOffered << Progress().AbortOffered();
                formEnabled << f.isEnabled();
            });
        (c.enable ? f.EnableKalman_Item() : f.DisableKalman_Item())->trigger();
        // The lambda holds references to this row's lists and form, so it must be cut off before
        // they go out of scope.
        QObject::disconnect(watch);
        EXPECT_EQ(receiverTexts(sim), c.texts) << c.gpsVersion << c.enable << c.answered;
        // One sample for each text sent: the first row expects two entries, the others one.
        EXPECT_EQ(abortOffered, QList<bool>(c.texts.size(), true));
        EXPECT_EQ(formEnabled, QList<bool>(c.texts.size(), false));
        EXPECT_TRUE(f.isEnabled());
        EXPECT_FALSE(Progress().IsVisible());
        // The last box is taken because the DA00 row has the question in front of the outcome.
        EXPECT_EQ(boxes().value(boxes().size() - 1), QString::fromLatin1(c.box));
        Progress().Show(QStringLiteral("after"), QString(), 0);
        EXPECT_TRUE(Progress().AbortOffered()); // the next operation offers it again
        Progress().Hide();
    }
}

TEST_F(SpeedSensorFormTest, PicturesOfTheFramesPagesForALookByEye)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    // An unset variable reads as empty, so an ordinary run skips here and writes no pictures.
    if (folder.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    TSpeedSensorSetup_Form& speed = makeSpeedSensorForm(6, QStringLiteral("SpeedSensor 2.0e"));
    speed.resize(640, 480);
    // grab() renders the form without showing it; save() returns false if the folder cannot be
    // written to.
    EXPECT_TRUE(speed.grab().save(folder + QStringLiteral("/setup_speedsensor_info.png")));
    globals().ZAVOType.Model = 0;
    TZAVOSetupBase_Form& base = makeForm();
    AddSetupFrames(base);
    base.resize(640, 480);
    base.ShowPage(TZAVOSetupBase_Form::Page::Logging);
    EXPECT_TRUE(base.grab().save(folder + QStringLiteral("/setup_logging.png")));
    base.ShowPage(TZAVOSetupBase_Form::Page::CAN);
    EXPECT_TRUE(base.grab().save(folder + QStringLiteral("/setup_can.png")));
}
