// The live windows as a user meets them in ZavoTools: the main window with the real logger link and the
// live displays as main.cpp assembles them, the simulated logger streaming on a pseudo-terminal, "New
// Window", the stream reaching the windows through the real port code, stop-and-go driving, a heading
// passing north, status bits, rates and silence, and the level-alert dialog from a window's menu.
#include "LiveTestSupport.h"

#include "link/FakeDeviceEvents.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/TestSupport.h"

#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "link/uLoggerLinkService.h"
#include "controls/CvCompass.h"
#include "controls/CvMatrix.h"
#include "live/uLiveChartEditor.h"
#include "live/uLiveCompass.h"
#include "live/uLiveLineGraph.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveMatrix.h"
#include "live/uLiveSetup.h"
#include "platform/Waiting.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <qcustomplot.h>

namespace
{
// Counts the live-stream messages any window is sent.
class NewDataCounter : public QObject
{
public:
    // Installed on the application object, the filter sees events for the application's other
    // objects before they do, so no window has to be known in advance.
    NewDataCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // This counts deliveries, not samples: with several windows open, one sample can raise the
        // count more than once.
        if (event->type() == WM_NEWLIVEDATA)
            ++count;
        // Returning true would swallow the event and the windows would never get their data.
        return false;
    }
};

// Builds the program's real parts around a simulated logger. Main window, link and live displays
// refer to one another through plain references and pointers while the fixture owns them, so the
// order of making and releasing them matters.
class LiveFromMainWindow : public ::testing::Test
{
protected:
    // Settings and global state are cleared first, then the logger is prepared, the services are
    // built and handed to the main window, and the window is shown last, because its first showing
    // makes the live manager.
    void SetUp() override
    {
        // Stored settings from an earlier test would otherwise carry over. The folder is removed
        // with all its contents, so XDG_CONFIG_HOME has to name a test directory.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        QLocale::setDefault(QLocale::c());
        (void)Translations::load(Translations::English);
        SourceSwitching = false;
        Progress().ClearAbort();
        ASSERT_TRUE(sim.isOpen());
        sim.Mask1 = 0x3F;
        sim.ExtraMask = 0x1;
        SimulatedDrives::SetStatus(sim, 9, false, false);
        SimulatedDrives::SetSpeedKnots(sim, 20);

        main = std::make_unique<TMain>();
        // The pseudo-terminal's path is stored as the port option before the link is made, so that
        // the link talks to the simulator.
        QString path = sim.devicePath();
        RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), path, RegistryWrite,
                                     true);
        link = std::make_unique<TLoggerLinkService>(*main, *GlobalVariables, MathsFunctions,
                                                    std::unique_ptr<DeviceEventSource>(new FakeDeviceEvents));
        // A short silence limit, so that the test waiting for the windows to clear does not take
        // long.
        link->Reader().SetNoCommsInterval(300);
        live = MakeLiveDisplays(*main, link->Comms(), *GlobalVariables, MathsFunctions);
        // The services are passed as raw pointers; the fixture keeps ownership and has to withdraw
        // them before it destroys them.
        TMainServices services;
        services.LoggerLink = link.get();
        services.LiveDisplays = live.get();
        main->SetServices(services);
        QCoreApplication::sendPostedEvents();
        main->show();
        // The start-up's work follows the window's first frame.
        ASSERT_EQ(Waiting::waitUntil([&] { return main->StartedUp(); }, 10000), Waiting::WaitResult::Done);
        main->Item(QStringLiteral("Source_Item"))->trigger();
        link->Comms().ChannelNamesRead = true;
    }
    // Takes things down in reverse: the main window lets go of the services first, then the
    // displays go before the link whose Comms they were built on, and the main window goes last.
    // OpenLiveWindows is reached through a global, so it is cleared to keep it from pointing into
    // this test's objects during the next one.
    void TearDown() override
    {
        main->SetServices({});
        live.reset();
        MathsFunctions->OpenLiveWindows = nullptr;
        link.reset();
        main.reset();
        SourceSwitching = false;
    }
    // The newest window is the last in the manager's list. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    TLiveWindow* newWindow()
    {
        QAction* item = main->Item(QStringLiteral("NewWindow_Item"));
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        return live->Manager()->Windows().last();
    }
    // Sends one sample and waits until the live windows were told of it.
    bool send()
    {
        // The count is taken before sending, so that a message arriving quickly is not missed. The
        // wait ends in false if nothing comes in time, which callers turn into a failure.
        const int before = newData.count;
        sim.sendSample();
        return Waiting::waitUntil([&] { return newData.count > before; },
                                  TestSupport::DeviceConversationMs) == Waiting::WaitResult::Done;
    }
    // Casting to a reference throws if the window is not a matrix, so a wrong display type cannot
    // pass as an empty text.
    static QString text(TLiveWindow* window) { return dynamic_cast<TLiveMatrix&>(*window).Matrix().text(); }

    ScriptedDialogs dialogs;
    CountingAlerter alerter;
    NewDataCounter newData;
    SimulatedLogger sim;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TLoggerLinkService> link;
    std::unique_ptr<TLiveDisplayService> live;
};
} // namespace

TEST_F(LiveFromMainWindow, NewWindowOpensASpeedWindowAtTheCascadeAndShowsTheStream)
{
    ASSERT_NE(live->Manager(), nullptr) << "the main window makes the manager when it is first shown";
    TLiveWindow* first = newWindow();
    TLiveWindow* second = newWindow();
    EXPECT_EQ(second->pos() - first->pos(), QPoint(40, 40));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Speed"));
    EXPECT_EQ(live->LiveWindows().size(), 2);

    SimulatedDrives::SetSpeedKnots(sim, 20);
    ASSERT_TRUE(send());
    ASSERT_TRUE(send());
    // 20 * 1.852 = 37.04, shown with one decimal and padded to three digits before the point.
    EXPECT_EQ(text(first), QStringLiteral("037.0")) << "20 knots in km/h";

    // silence clears the windows
    ASSERT_EQ(Waiting::waitUntil([&] { return text(first).isEmpty(); }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    EXPECT_TRUE(text(second).isEmpty());
}

TEST_F(LiveFromMainWindow, StopAndGoWithUpdateOnlyWhenMoving)
{
    TLiveWindow* window = newWindow();
    // One text is kept per sample, so positions in the list match positions in the driving
    // profile.
    window->Item(QStringLiteral("OnlyWhenMoving_Item"))->trigger();
    QStringList shown;
    for (double knots : SimulatedDrives::StopAndGoKnots()) {
        SimulatedDrives::SetSpeedKnots(sim, knots);
        ASSERT_TRUE(send());
        shown << text(window);
    }
    // nothing while standing, the speed from 0.28 knots on, and the last moving speed after the stop
    EXPECT_EQ(shown.mid(0, 3), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(shown.at(5), QStringLiteral("009.3"));
    EXPECT_EQ(shown.last(), shown.at(8));
}

TEST_F(LiveFromMainWindow, HeadingPassingNorthOnACompass)
{
    TLiveWindow* window = newWindow();
    window->Item(QStringLiteral("DisplayType_4"))->trigger();
    // Changing the display type replaces the window, and the old one is deleted later. Forcing
    // that deletion now leaves the old pointer dangling, so the compass is fetched from the
    // manager again; the single record shows that it was replaced, not added to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* compass = dynamic_cast<TLiveCompass*>(live->Manager()->Windows().last());
    ASSERT_NE(compass, nullptr);
    ASSERT_EQ(live->Manager()->Records().size(), 1U);
    // The channel is set on both the window and its record because no menu choice does it here.
    compass->SetTag(5);
    live->Manager()->RecordOf(*compass)->ChannelTag = 5;
    ASSERT_NE(compass->EditItem(QStringLiteral("SmoothLevel_Edit")), nullptr);
    compass->EditItem(QStringLiteral("SmoothLevel_Edit"))->setText(QStringLiteral("3"));
    // Setting a text in code does not emit returnPressed, so the signal is sent by hand to hand
    // over the new level.
    emit compass->EditItem(QStringLiteral("SmoothLevel_Edit"))->returnPressed();
    for (double heading : SimulatedDrives::HeadingsPastNorth()) {
        SimulatedDrives::SetHeading(sim, heading);
        ASSERT_TRUE(send());
        const double needle = compass->Compass().position();
        // A plain average of 350 and 10 would be 180 and swing the needle south. Smoothing has to
        // go round the circle, so the needle must stay in the northern sector on either side of 0.
        EXPECT_TRUE(needle < 30 || needle > 300) << heading << " -> " << needle;
    }
}

TEST_F(LiveFromMainWindow, TimeStatusBitsAndRates)
{
    TLiveWindow* window = newWindow();
    live->Manager()->SelectChannel(*window, *window->PopupMenu()->findChild<QMenu*>(QStringLiteral("Standard_Menu"))
                                                ->actions()
                                                .at(1));
    EXPECT_EQ(window->Tag(), 1);
    // At 20 samples a second each one moves the clock on by 0.05 s, so 59.99 is followed by 60.04,
    // which has to carry into the minutes.
    SimulatedDrives::SetTimeOfDay(sim, 59.99);
    ASSERT_TRUE(send());
    EXPECT_EQ(text(window), QStringLiteral("00:00:59.99"));
    ASSERT_TRUE(send());
    EXPECT_EQ(text(window), QStringLiteral("00:01:00.04"));

    // Tags 30 and 31 follow the two flags of SetStatus. They are switched on one at a time, so
    // mixing them up would show OFF.
    window->SetTag(30);
    SimulatedDrives::SetStatus(sim, 9, true, false);
    ASSERT_TRUE(send());
    EXPECT_EQ(text(window), QStringLiteral("ON"));
    window->SetTag(31);
    SimulatedDrives::SetStatus(sim, 9, false, true);
    ASSERT_TRUE(send());
    EXPECT_EQ(text(window), QStringLiteral("ON"));
    SimulatedDrives::SetStatus(sim, 9, false, false);
    ASSERT_TRUE(send());
    EXPECT_EQ(text(window), QStringLiteral("OFF"));

    window->SetTag(33);
    // 12.5 has an exact float value, so the four decimals show no rounding.
    SimulatedDrives::SetExtraChannel(sim, 2, 12.5F);
    ASSERT_TRUE(send());
    EXPECT_EQ(text(window), QStringLiteral("12.5000"));

    // LogRate is read after two samples, so that one whole step between samples lies within the
    // new rate.
    for (int hz : {5, 10, 50, 100}) {
        SimulatedDrives::SetRate(sim, hz);
        ASSERT_TRUE(send());
        ASSERT_TRUE(send());
        EXPECT_DOUBLE_EQ(GlobalVariables->ZAVOType.LogRate, double(hz));
    }
}

TEST_F(LiveFromMainWindow, LevelAlertDialogFromTheMenuKeepsTheStreamRunning)
{
    TLiveWindow* window = newWindow();
    // Copied before the dialog opens, since the record itself is about to change.
    TZAVOLiveData before = *live->Manager()->RecordOf(*window);
    int step = 0;
    // the dialog: a non-number is refused and keeps it open; then a good value is accepted
    QTimer driver;
    driver.setInterval(20);
    // Triggering the menu item blocks while the dialog is open, so this timer plays the user from
    // inside the dialog's event loop. It does nothing until the level-alert dialog is the active
    // modal window, and step makes each action happen once, on separate ticks.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* setup = qobject_cast<TLiveSetup*>(QApplication::activeModalWidget());
        if (setup == nullptr)
            return;
        EXPECT_TRUE(link->Comms().Paused);
        EXPECT_FALSE(setup->RangeGroup->isVisibleTo(setup)) << "a numerical window hides the range";
        if (step == 0) {
            setup->HighEnabled->setChecked(true);
            setup->BeepAbove->setChecked(true);
            setup->HighValue->setText(QStringLiteral("abc"));
            // The refusal shows one message, which the scripted dialogs record; that is the single
            // call counted afterwards.
            setup->OkButton->click();
            step = 1;
        } else if (step == 1) {
            setup->HighValue->setText(QStringLiteral("30"));
            setup->OkButton->click();
            step = 2;
        }
    });
    driver.start();
    window->Item(QStringLiteral("LevelAlerts_Item"))->trigger();
    driver.stop();
    EXPECT_EQ(step, 2);
    EXPECT_EQ(dialogs.calls().size(), 1U);
    // The stream has to be running again here, or the send() below would time out.
    EXPECT_FALSE(link->Comms().Paused);
    const TZAVOLiveData& after = *live->Manager()->RecordOf(*window);
    EXPECT_EQ(after.HighAlert.Value, 30);
    EXPECT_TRUE(after.HighAlert.Enabled);
    EXPECT_EQ(after.BeepFlags, 2);
    EXPECT_EQ(after.LowAlert, before.LowAlert);

    SimulatedDrives::SetSpeedKnots(sim, 20);
    ASSERT_TRUE(send());
    // 20 knots are 37.04 km/h, above the level of 30, and one sample gives one beep.
    EXPECT_EQ(alerter.beeps, 1) << "37 km/h is above the new high level";
}

TEST_F(LiveFromMainWindow, ChartEditorOfALineGraphSetsTheAxisAndTheLines)
{
    newWindow()->Item(QStringLiteral("DisplayType_1"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* graph = dynamic_cast<TLiveLineGraph*>(live->Manager()->Windows().last());
    ASSERT_NE(graph, nullptr);
    // The new graph starts self-scaling, so one trigger switches it to a fixed axis, the kind
    // whose ends are kept in the record.
    graph->Item(QStringLiteral("AutoScale_Item"))->trigger(); // a fixed axis
    ASSERT_FALSE(graph->AutoScale());
    ASSERT_TRUE(send());

    int step = 0;
    // The answer to the colour question is queued before the editor opens, ready for the click on
    // ColourButton.
    alerter.colours.enqueue(QColor(0, 0, 255));
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* editor = qobject_cast<TLiveChartEditor*>(QApplication::activeModalWidget());
        if (editor == nullptr)
            return;
        if (step == 0) {
            editor->AxisMaximum->setText(QStringLiteral("lots"));
            editor->OkButton->click(); // refused: the dialog stays
            step = 1;
        } else if (step == 1) {
            // The ends are entered the wrong way round on purpose; the record has to hold them as
            // 10 and 150.
            editor->AxisMaximum->setText(QStringLiteral("10"));
            editor->AxisMinimum->setText(QStringLiteral("150"));
            // Colour and width apply to the selected line, so the row is chosen first.
            editor->SeriesList->setCurrentRow(0);
            editor->ColourButton->click();
            editor->WidthBox->setValue(3);
            editor->OkButton->click();
            step = 2;
        }
    });
    driver.start();
    graph->Item(QStringLiteral("Chart_Item"))->trigger();
    driver.stop();
    ASSERT_EQ(step, 2);
    EXPECT_EQ(dialogs.calls().size(), 1U) << "the non-number was told";

    EXPECT_TRUE(graph->Series(0)->data()->isEmpty()) << "the lines start again";
    EXPECT_EQ(graph->Series(0)->pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(graph->Series(0)->pen().width(), 3);
    const TZAVOLiveData& record = *live->Manager()->RecordOf(*graph);
    EXPECT_DOUBLE_EQ(record.RangeMin, 10);
    EXPECT_DOUBLE_EQ(record.RangeMax, 150);
    // 200 knots are about 370 km/h, far above the top of 150, so a self-scaling axis would have to
    // move.
    SimulatedDrives::SetSpeedKnots(sim, 200);
    ASSERT_TRUE(send());
    EXPECT_DOUBLE_EQ(graph->Plot().yAxis->range().lower, 10);
    EXPECT_DOUBLE_EQ(graph->Plot().yAxis->range().upper, 150) << "a fixed axis stays where the editor put it";
}
