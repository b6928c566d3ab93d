// The logger link as a user meets it in ZavoTools: the main window with the real link service, the source
// switch to the simulated logger on a pseudo-terminal, the source labels, the COM Port submenu, a device
// that leaves and comes back, and the telemetry link over loopback in server and client mode.
#include "FakeDeviceEvents.h"

#include "support/ScriptedDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/TestSupport.h"
#include "support/WhileWaiting.h"

#include "core/uGlobal_Variables.h"
#include "core/uInternet.h"
#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "link/uLoggerLinkService.h"
#include "platform/AppMessages.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{
// A telemetry record of 19 bytes. Its last fields are latitude 0011A4E0 = 1156320, thus 11.5632,
// longitude FFFF3CB0 = -50000, thus -0.5, and speed 0FA0 = 4000, thus 40.00 knots.
const QByteArray Record = QByteArray::fromHex("245A41564F" "48" "0F4240" "0011A4E0" "FFFF3CB0" "0FA0");

// A live window: counts the messages it receives.
class LiveWindow : public QObject
{
public:
    // Kept in order of arrival, repeats included, so that a test can ask for an exact count.
    QList<QEvent::Type> messages;
    int count(QEvent::Type type) const { return static_cast<int>(messages.count(type)); }

protected:
    // Program messages are recorded and reported as handled; other events go on to QObject, which
    // needs them for its own work.
    bool event(QEvent* e) override
    {
        if (AppMessageEvent::isAppMessageType(e->type())) {
            messages << e->type();
            return true;
        }
        return QObject::event(e);
    }
};

// The live displays with one open live window.
class OneLiveWindow : public ILiveDisplayService
{
public:
    // Owned here and handed out by pointer, so this object has to outlive the main window's use of
    // the service.
    LiveWindow window;
    void CreateManager() override {}
    void SuspendLiveWindows(bool, bool) override {}
    void NewDefaultWindow() override {}
    void CloseAll() override {}
    bool ActivateLiveWindow(void*) override { return false; }
    bool LapTimingOpen() const override { return false; }
    void StartLapTiming(bool, bool) override {}
    void LoadCircuitOverlay() override {}
    void RefreshGates() override {}
    bool LinkLapTimingNavigator() override { return false; }
    QObject* LapTimingWindow() override { return nullptr; }
    // The interface asks for non-const objects from a const method, hence the cast.
    QList<QObject*> LiveWindows() const override { return {const_cast<LiveWindow*>(&window)}; }
};

// Runs the real main window and link service against the simulated logger. A test calls start()
// first, as main, service and events are empty until then, and usually clickSource() next to
// switch from the file to the logger.
class LoggerLinkServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings stored by an earlier test would choose the port and options of this one. The
        // folder is deleted with all it holds, so XDG_CONFIG_HOME has to point into the test
        // environment.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        // The switching flag and the abort request are global and outlive a test, so one that
        // stopped half-way could leave them set.
        SourceSwitching = false;
        Progress().ClearAbort();
        ASSERT_TRUE(sim.isOpen());
        sim.Mask1 = 0x3F;
        sim.ExtraMask = 0x1;
        sim.Current.Velocity = 2000;
    }
    void TearDown() override
    {
        // The window lets go of the services before they are destroyed, and the service goes
        // before the window it was built with. start() may not have been reached, hence the check.
        if (main)
            main->SetServices({});
        service.reset();
        main.reset();
        SourceSwitching = false;
    }

    // The program as main.cpp builds it, with the chosen port stored beforehand.
    void start(const QString& storedPort, bool designMode = false, ILiveDisplayService* live = nullptr)
    {
        main = std::make_unique<TMain>();
        GlobalVariables->VersionInfo.DesignMode = designMode;
        // StringValue serves both reading and writing through a non-const reference, so it needs a
        // variable of its own.
        QString path = storedPort;
        RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), path, RegistryWrite,
                                     true);
        // The pointer is kept to push events, while ownership passes to the service two lines on;
        // it must not be used after service.reset().
        events = new FakeDeviceEvents;
        service = std::make_unique<TLoggerLinkService>(*main, *GlobalVariables, MathsFunctions,
                                                       std::unique_ptr<DeviceEventSource>(events));
        // A short silence limit lets the tests that wait for "No serial data" end soon. A test
        // that must not meet that message raises it again.
        service->Reader().SetNoCommsInterval(300);
        TMainServices services;
        services.LoggerLink = service.get();
        services.LiveDisplays = live;
        main->SetServices(services);
        // Delivers what the set-up posted, so that the window has dealt with it before it is
        // shown.
        QCoreApplication::sendPostedEvents();
        main->show();
        // The start-up's work follows the window's first frame.
        ASSERT_EQ(Waiting::waitUntil([&] { return main->StartedUp(); }, 10000), Waiting::WaitResult::Done);
    }
    // Works as a toggle: the first click switches to the logger, the next one back to the file.
    void clickSource() { main->Item(QStringLiteral("Source_Item"))->trigger(); }
    QString state() const { return main->SourceLabel2()->text(); }
    QColor stateColour() const { return main->SourceLabel2()->palette().color(QPalette::WindowText); }
    // Lets events run until the condition holds, which the window, the port and the sockets need
    // in order to progress. False means that the condition was not met in the time given.
    bool waitFor(const std::function<bool()>& condition, int ms = TestSupport::DeviceConversationMs)
    {
        return Waiting::waitUntil(condition, ms) == Waiting::WaitResult::Done;
    }
    // The texts of the message boxes so far, in order. Tests compare the whole list, so an
    // unexpected extra box fails them too.
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }

    // Declared before the window and the service, so the scripted dialogs and the logger are still
    // there while those two are destroyed.
    ScriptedDialogs dialogs;
    SimulatedLogger sim;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TLoggerLinkService> service;
    FakeDeviceEvents* events = nullptr; // owned by the service's device monitor
};
} // namespace

TEST_F(LoggerLinkServiceTest, SwitchingToTheLoggerShowsItsStreamAndItsSilence)
{
    start(sim.devicePath());
    EXPECT_EQ(main->SourceLabel()->text(), Translations::tr("IDS_CURRENTFILE"));
    clickSource();
    // An ASSERT, because nothing after it makes sense without the live source.
    ASSERT_TRUE(GlobalVariables->RealTimeMode);
    EXPECT_TRUE(service->Port().Comm1().isOpen());
    EXPECT_EQ(main->SourceLabel()->text(), sim.devicePath());
    EXPECT_EQ(state(), QStringLiteral("No serial data"));
    EXPECT_EQ(main->Item(QStringLiteral("Source_Item"))->text(), QStringLiteral("ZAVO"));

    // Counts the channel names as read already, so that the reader does not turn from the samples
    // to ask for them.
    service->Comms().ChannelNamesRead = true;
    sim.sendSample();
    ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
    EXPECT_EQ(stateColour(), QColor(0, 128, 0));
    // SetUp gave the simulated logger a velocity of 2000 hundredths of a knot.
    EXPECT_DOUBLE_EQ(service->Comms().SpeedKnots, 20.0);

    // silence: the main window says so after the no-comms time
    ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("No serial data"); }));
    EXPECT_EQ(stateColour(), QColor(255, 0, 0));

    // Back to the file: the port closes, the reader detaches and both labels return to their texts
    // for a file.
    clickSource();
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    EXPECT_FALSE(service->Port().Comm1().isOpen());
    EXPECT_FALSE(service->Reader().Attached());
    EXPECT_EQ(main->SourceLabel()->text(), Translations::tr("IDS_CURRENTFILE"));
    EXPECT_EQ(state(), Translations::tr("IDS_RUNTIME"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LoggerLinkServiceTest, LiveWindowsAreToldOfSamplesAndOfSilence)
{
    OneLiveWindow live;
    start(sim.devicePath(), false, &live);
    clickSource();
    service->Comms().ChannelNamesRead = true;
    sim.sendSample();
    sim.sendSample();
    ASSERT_TRUE(waitFor([&] { return live.window.count(WM_NEWLIVEDATA) == 2; }));
    // One silence is announced once, however long it lasts.
    ASSERT_TRUE(waitFor([&] { return live.window.count(WM_NOCOMMS) == 1; }));
    // The live object is local and dies before TearDown runs, so the window has to drop its
    // pointer to it here.
    main->SetServices({});
}

TEST_F(LoggerLinkServiceTest, APortThatCannotBeOpenedAsksForAnother)
{
    start(QStringLiteral("/dev/zavo-no-such-port"));
    clickSource();
    // The source stays switched to the logger although no port is open; the user is asked to
    // choose another port instead of being sent back to the file.
    EXPECT_TRUE(GlobalVariables->RealTimeMode);
    EXPECT_FALSE(service->PortChosen());
    EXPECT_EQ(boxes(), QStringList({QStringLiteral("/dev/zavo-no-such-port ") + Translations::tr("IDS_NOTAVAILABLE")}));
    EXPECT_EQ(main->SourceLabel()->text(), QStringLiteral("COM "));
    EXPECT_EQ(state(), QStringLiteral("Please select a COM Port"));
    EXPECT_EQ(stateColour(), QColor(255, 0, 0));
}

TEST_F(LoggerLinkServiceTest, ComPortMenuListsThePortAndChoosingOneOpensAndStoresIt)
{
    // A second simulated logger on its own pseudo-terminal is the port to change to.
    SimulatedLogger other;
    start(sim.devicePath());
    clickSource();
    QMenu* ports = nullptr;
    // The object name sits on the menu's action and not on the menu, so the menus are searched
    // through their actions.
    for (QMenu* m : main->findChildren<QMenu*>())
        if (m->menuAction()->objectName() == QStringLiteral("COMPort_Menu"))
            ports = m;
    ASSERT_NE(ports, nullptr);
    // The entries are looked up after this signal, which a menu sends when it opens; the menu
    // itself need not be shown.
    emit ports->aboutToShow();
    // An entry carries its device path as object name.
    QAction* current = ports->findChild<QAction*>(sim.devicePath());
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->isChecked());

    TPortEntry entry;
    entry.DevicePath = other.devicePath();
    entry.Kind = PortKind::UsbSerial;
    ASSERT_TRUE(service->ChoosePort(entry));
    EXPECT_EQ(service->Port().Comm1().portName(), other.devicePath());
    EXPECT_TRUE(service->Port().Comm1().isOpen());
    // The threshold expected for a port of the UsbSerial kind.
    EXPECT_EQ(service->Comms().QueueThreshold, 6144);
    QString stored;
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), stored, RegistryRead,
                                 false);
    EXPECT_EQ(stored, other.devicePath());
    // The default of -1 would show that nothing was stored; 3 is the value kept for the UsbSerial
    // kind.
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("USBPort"), -1, RegistryRead,
                                            false),
              3);
    service->Comms().ChannelNamesRead = true;
    // Only the second logger sends, so "Serial data OK" proves that the reader follows the newly
    // chosen port.
    other.sendSample();
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
}

TEST_F(LoggerLinkServiceTest, RemovedDeviceClosesThePortAndItsReturnReopensIt)
{
    start(sim.devicePath());
    clickSource();
    bool present = true;
    // The port asks this hook whether its device exists. It reads the variable by reference, so
    // the test changes the answer by changing present, and does so before it pushes the event.
    service->Port().DevicePresent = [&](const QString&) { return present; };
    present = false;
    // The silent link says "No serial data" in its turn; here only the closing is looked at, however slow.
    service->Reader().SetNoCommsInterval(60000);
    events->push(DeviceEvent::Action::Removal, sim.devicePath());
    ASSERT_TRUE(waitFor([&] { return !service->Port().Comm1().isOpen(); }));
    EXPECT_EQ(state(), QStringLiteral("Not connected"));
    present = true;
    // The arrival alone reopens the port: the test does not choose it again.
    events->push(DeviceEvent::Action::Arrival, sim.devicePath());
    ASSERT_TRUE(waitFor([&] { return service->Port().Comm1().isOpen(); }));
    EXPECT_EQ(state(), QStringLiteral("No serial data"));
    service->Comms().ChannelNamesRead = true;
    sim.sendSample();
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
}

TEST_F(LoggerLinkServiceTest, DesignStaffGetTheDeviceChangesInUsbLog)
{
    // The second argument turns on DesignMode before the service is built; it is what makes the
    // changes go to the log.
    start(sim.devicePath(), true);
    clickSource();
    bool present = false;
    service->Port().DevicePresent = [&](const QString&) { return present; };
    events->push(DeviceEvent::Action::Removal, sim.devicePath());
    ASSERT_TRUE(waitFor([&] { return !service->Port().Comm1().isOpen(); }));
    present = true;
    events->push(DeviceEvent::Action::Arrival, sim.devicePath());
    ASSERT_TRUE(waitFor([&] { return service->Port().Comm1().isOpen(); }));
    QFile log(QDir(ProgramFolders().path(ProgramFolders::Folder::SetupLogFiles)).filePath(QStringLiteral("USB.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString stars(38, QLatin1Char('*'));
    // The whole file is compared: a block for the removal and one for the arrival, each begun by
    // an empty line and 38 stars. The last empty string comes from the line end that closes the
    // file.
    EXPECT_EQ(QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')),
              QStringList({"", stars, "Device node changed", "Selected port not found",
                           "Removed port was active - Closing COM port", "", stars, "Device node changed",
                           "Found selected port", "Port not active - Opening selected port", ""}));
}

TEST_F(LoggerLinkServiceTest, TheAbortItemEndsAWaitWhileTheWindowStaysAlive)
{
    start(sim.devicePath());
    clickSource();
    // With no answer from the logger the command would wait for its full time. The reply time of 5
    // seconds leaves room for the click to end the wait first.
    sim.setSilent(true);
    service->Layer().SetReplyTimeout(5000);
    auto* abort = main->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    // The click can only happen while the wait lets the event loop run.
    const WhileWaiting click([abort] { abort->click(); });
    // An aborted command returns an empty value, the same as one without a reply.
    EXPECT_TRUE(service->Layer().SendCommand(0x0A, 5, {}, 3, 4).Value.isEmpty());
    EXPECT_TRUE(click.Done());
    // The click tells the user once, in the progress label and a box, and the conversation adds nothing.
    EXPECT_EQ(boxes(), QStringList({"Aborting Set-up\r\nPlease power cycle unit after leaving set-up"}));
    EXPECT_EQ(Progress().Caption(), QStringLiteral("Aborting Set-up"));
    // The button stays disabled after the click, so a second abort cannot be asked for while the
    // first one stands.
    EXPECT_FALSE(abort->isEnabled());
    EXPECT_FALSE(service->TransactionRunning());
    EXPECT_TRUE(main->Item(QStringLiteral("Source_Item"))->isEnabled());
    // The next operation that shows the progress toolbar offers Abort again.
    Progress().Show(QStringLiteral("next"), QString(), 1);
    EXPECT_TRUE(abort->isEnabled());
    Progress().Hide();
}

TEST_F(LoggerLinkServiceTest, AbortOfALoadSaysNothingOfTheLogger)
{
    start(sim.devicePath());
    auto* abort = main->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    // Without a conversation the click only sets the request, which a running load can look at;
    // the advice to power cycle the unit would be wrong here.
    abort->click(); // no logger conversation runs
    EXPECT_TRUE(Progress().AbortRequested());
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(abort->isEnabled());
    Progress().ClearAbort();
}

TEST_F(LoggerLinkServiceTest, TheMainWindowIsLockedWhileTheLoggerTalks)
{
    start(sim.devicePath());
    clickSource();
    // The delay keeps the conversation open long enough for the look at the window to fall inside
    // it.
    sim.setReplyDelay(100);
    // Finds the toolbar that holds an item, or null when none does.
    const auto toolbar = [&](const char* item) -> QWidget* {
        for (QToolBar* bar : main->findChildren<QToolBar*>())
            if (bar->actions().contains(main->Item(QString::fromLatin1(item))))
                return bar;
        return nullptr;
    };
    QWidget* first = toolbar("Source_Item");
    QWidget* second = toolbar("Terminal_Item");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QAction* options = main->Item(QStringLiteral("Options_Menu"));
    // These start as true, so that a look that never ran fails the checks below instead of passing
    // them.
    bool firstEnabled = true, secondEnabled = true, optionsEnabled = true, minimise = true, sourceEnabled = true;
    // Only records the states while the scan waits for its reply; they are compared after the
    // conversation has ended.
    const WhileWaiting look([&] {
        firstEnabled = first->isEnabled();
        // the strip's items are locked one by one: Tools stays for saving the logger's settings
        secondEnabled = main->Item(QStringLiteral("Terminal_Item"))->isEnabled();
        optionsEnabled = options->isEnabled();
        sourceEnabled = main->Item(QStringLiteral("Source_Item"))->isEnabled();
        minimise = main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    });
    // The item has to be enabled beforehand, or finding it disabled during the scan would prove
    // nothing.
    ASSERT_TRUE(main->Item(QStringLiteral("Terminal_Item"))->isEnabled());
    EXPECT_EQ(service->Commands().ScanCAN().Verdict, LinkVerdict::Done);
    EXPECT_FALSE(firstEnabled);
    EXPECT_FALSE(secondEnabled);
    EXPECT_FALSE(optionsEnabled);
    EXPECT_FALSE(sourceEnabled);
    EXPECT_FALSE(minimise);
    // Restored afterwards, and the window still shown.
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_TRUE(main->Item(QStringLiteral("Terminal_Item"))->isEnabled());
    EXPECT_TRUE(options->isEnabled());
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Qt hides a window when its flags change, so bringing back the minimise button has to be
    // followed by showing the window again.
    EXPECT_TRUE(main->isVisible());
}

TEST_F(LoggerLinkServiceTest, CommandsOfSubsystemsNotBuiltAreDisabled)
{
    start(sim.devicePath());
    EXPECT_TRUE(main->Item(QStringLiteral("Source_Item"))->isEnabled());
    EXPECT_TRUE(main->Item(QStringLiteral("Terminal_Item"))->isEnabled()); // the terminal is built in
    EXPECT_FALSE(main->Item(QStringLiteral("PCFileManager_Item"))->isEnabled());
    clickSource();
    EXPECT_TRUE(main->Item(QStringLiteral("PCFileManager_Item"))->isEnabled());
    // No Internet form is installed in this test, so the item stays disabled even with the logger
    // as source.
    EXPECT_FALSE(main->Item(QStringLiteral("Internet_Item"))->isEnabled());
    EXPECT_TRUE(main->Item(QStringLiteral("rtColdStart_Item"))->isEnabled());
}

TEST_F(LoggerLinkServiceTest, TelemetryServerTakesSplitRecordsAmongJunkAndSendsTheLoggerSamples)
{
    start(sim.devicePath());
    clickSource();
    TInternetDetails& details = GlobalVariables->InternetDetails;
    details.ConnectionType = TInternetDetails::Server;
    // Port 0 lets the system pick a free port, which ServerPort() then tells.
    details.Port = 0;
    details.SkipCount = 0;
    service->StartTelemetry();
    ASSERT_NE(service->Telemetry().ServerPort(), 0);

    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), service->Telemetry().ServerPort());
    ASSERT_TRUE(waitFor([&] { return details.Connected; }));
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" Connected")));

    // junk, a record cut in three, 2 MB of junk, then a whole record
    const QByteArray junk(2 * 1024 * 1024, '\x24');
    // The record is cut after 4 and after 13 of its 19 bytes, first in the middle of the tag. The
    // broken tag in front of it must not swallow the real one.
    for (const QByteArray& piece : {QByteArray("noise$ZAV"), Record.left(4), Record.mid(4, 9), Record.mid(13)}) {
        client.write(piece);
        // Flushing and running events between the pieces gives the server the chance to receive
        // them one by one.
        client.flush();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitFor([&] { return service->Comms().SpeedKnots == 40.0; }));
    EXPECT_DOUBLE_EQ(service->Comms().Latitude, 11.5632);
    EXPECT_DOUBLE_EQ(service->Comms().Longitude, -0.5);
    // Cleared, because the next record carries the same speed and the wait would otherwise end at
    // once on the old value.
    service->Comms().SpeedKnots = 0;
    client.write(junk);
    client.write(Record);
    ASSERT_TRUE(waitFor([&] { return service->Comms().SpeedKnots == 40.0; }, 10000));

    // the logger's samples go out to the client as records
    service->Comms().ChannelNamesRead = true;
    sim.Current.Velocity = 1234;
    sim.sendSample();
    // A record counts as sent when all its 19 bytes are there; reading earlier could give a part
    // of one.
    ASSERT_TRUE(waitFor([&] { return client.bytesAvailable() >= 19; }));
    const QByteArray sent = client.read(19);
    EXPECT_TRUE(sent.startsWith("$ZAVO"));
    // The record ends with the speed: 1234 is 04D2.
    EXPECT_EQ(sent.right(2), QByteArray::fromHex("04D2"));

    service->StopTelemetry();
    EXPECT_FALSE(details.Connected);
    EXPECT_FALSE(main->windowTitle().contains(QStringLiteral("Connected")));
}

TEST_F(LoggerLinkServiceTest, TelemetryClientReceivesAndAFailedConnectionSaysSo)
{
    start(sim.devicePath());
    clickSource();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    TInternetDetails& details = GlobalVariables->InternetDetails;
    details.ConnectionType = TInternetDetails::Client;
    details.Address = QStringLiteral("127.0.0.1");
    details.Port = server.serverPort();
    service->StartTelemetry();
    // The two ends notice the connection in no fixed order, so either may come first; the next
    // wait then asks for the client's side.
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections() || details.Connected; }));
    ASSERT_TRUE(waitFor([&] { return details.Connected; }));
    QTcpSocket* peer = server.nextPendingConnection();
    ASSERT_NE(peer, nullptr);
    // The 7 bytes of a further record that never completes must not hold back the whole one before
    // them.
    peer->write(Record + Record.left(7));
    ASSERT_TRUE(waitFor([&] { return service->Comms().SpeedKnots == 40.0; }));

    // the server goes away and nobody listens any more: the error is told and the link is dropped
    server.close();
    // Deleting the peer ends the existing connection, while closing the server only stopped it
    // from taking new ones.
    delete peer;
    ASSERT_TRUE(waitFor([&] { return !details.Connected; }));
    // The details still name the old port, where nobody listens now, so this attempt is refused.
    service->StartTelemetry();
    ASSERT_TRUE(waitFor([&] { return !boxes().isEmpty(); }));
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_CLIENTERROR"));
    // A failed attempt resets the type to None, so the link is not left as a client without a
    // connection.
    EXPECT_EQ(details.ConnectionType, TInternetDetails::None);
    EXPECT_EQ(service->Telemetry().type(), TTelemetryLink::None);
}

namespace
{
// Runs answer on the modal dialog once the event loop of its exec() runs; records whether one came up.
struct ModalAnswer {
    // Tells a test whether the dialog came up at all; without that check the expectations inside
    // the answer could be skipped unnoticed.
    bool shown = false;
    QObject context; // an answer that never ran dies with it
    explicit ModalAnswer(std::function<void(TInternetForm&)> answer)
    {
        // The timer fires at the next run of the event loop, which should be that of the dialog's
        // exec(). Create the object directly before the call that opens the dialog: if events run
        // in between, no dialog is found and the answer is lost.
        QTimer::singleShot(0, &context, [this, answer] {
            auto* form = qobject_cast<TInternetForm*>(QApplication::activeModalWidget());
            if (form == nullptr)
                return;
            shown = true;
            answer(*form);
        });
    }
};

// Reports a missing widget by its name. It returns a value, so it cannot use an ASSERT, and
// callers use the pointer without checking it.
template <typename T> T* child(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Lets the system choose a port and gives its number back. The probe stops listening on return, so
// the port is free for the test but not reserved for it.
quint16 freePort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

void showToolsMenu(TMain& main)
{
    // the menu refreshes its items when it opens
    auto* menu = qobject_cast<QMenu*>(main.Item(QStringLiteral("Internet_Item"))->parent());
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
}
} // namespace

TEST_F(LoggerLinkServiceTest, InternetItemOpensTheDialogAndOkWithAServerListens)
{
    start(sim.devicePath());
    // The present services are taken over and extended, so that the logger link stays in the set
    // that goes back to the window.
    TMainServices services = main->Services();
    InstallInternetForm(*main, services);
    main->SetServices(services);
    // The title without a connection, to compare with once the link has ended.
    const QString caption = main->windowTitle();
    QAction* item = main->Item(QStringLiteral("Internet_Item"));
    clickSource();
    ASSERT_TRUE(item->isEnabled());

    const quint16 port = freePort();
    ModalAnswer server([port](TInternetForm& form) {
        child<QRadioButton>(form, "Server_Radio")->click();
        child<QLineEdit>(form, "ServerPort_Edit")->setText(QString::number(port));
        child<QPushButton>(form, "BitBtn1")->click();
    });
    // Returns only when the dialog has closed, so the answer has run by the next line.
    item->trigger();
    ASSERT_TRUE(server.shown);
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(service->Telemetry().ServerPort(), port);
    // The stored type 1 stands for the server.
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Type"), -1,
                                            RegistryRead, false),
              1);
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Port"), -1,
                                            RegistryRead, false),
              port);

    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), port);
    TInternetDetails& details = GlobalVariables->InternetDetails;
    ASSERT_TRUE(waitFor([&] { return details.Connected; }));
    EXPECT_EQ(main->windowTitle(), caption + QLatin1Char(' ') + Translations::tr("IDS_CONNECTED"));

    // opening the dialog again ends the running link before anything is chosen
    ModalAnswer none([&](TInternetForm& form) {
        EXPECT_FALSE(details.Connected);
        EXPECT_EQ(main->windowTitle(), caption);
        EXPECT_EQ(service->Telemetry().type(), TTelemetryLink::None);
        child<QRadioButton>(form, "None_Radio")->click();
        child<QPushButton>(form, "BitBtn1")->click();
    });
    item->trigger();
    ASSERT_TRUE(none.shown);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(details.ConnectionType, TInternetDetails::None);
    EXPECT_EQ(service->Telemetry().type(), TTelemetryLink::None);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LoggerLinkServiceTest, InternetDialogRefusesABadPortAndStartsNothing)
{
    start(sim.devicePath());
    TMainServices services = main->Services();
    InstallInternetForm(*main, services);
    main->SetServices(services);
    clickSource();
    ModalAnswer bad([this](TInternetForm& form) {
        child<QRadioButton>(form, "Server_Radio")->click();
        child<QLineEdit>(form, "ServerPort_Edit")->setText(QStringLiteral("port"));
        child<QPushButton>(form, "BitBtn1")->click();
        // The refused port leaves the dialog open, with one message for the user.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(boxes(), QStringList{Translations::tr("IDS_PORTRANGEERROR")});
        // A valid choice has to follow, as the dialog would otherwise stay open and the trigger
        // below would never return.
        child<QRadioButton>(form, "None_Radio")->click();
        child<QPushButton>(form, "BitBtn1")->click();
    });
    main->Item(QStringLiteral("Internet_Item"))->trigger();
    ASSERT_TRUE(bad.shown);
    EXPECT_EQ(service->Telemetry().type(), TTelemetryLink::None);
}

TEST_F(LoggerLinkServiceTest, InternetItemIsEnabledOnlyWithTheLoggerOutsideEditionFour)
{
    start(sim.devicePath());
    TMainServices services = main->Services();
    InstallInternetForm(*main, services);
    main->SetServices(services);
    QAction* item = main->Item(QStringLiteral("Internet_Item"));
    showToolsMenu(*main);
    EXPECT_FALSE(item->isEnabled());
    clickSource();
    EXPECT_TRUE(item->isEnabled());
    // The state is checked once after the source switch and again after the menu has refreshed, as
    // each of the two sets the item on its own and they have to agree.
    showToolsMenu(*main);
    EXPECT_TRUE(item->isEnabled());
    clickSource();
    EXPECT_FALSE(item->isEnabled());
    showToolsMenu(*main);
    EXPECT_FALSE(item->isEnabled());

    // edition 4 never offers it, not even with the live source on
    GlobalVariables->Constants.Edition = 4;
    // Set directly and not by a click, so that the edition is the only reason left for the item to
    // be disabled.
    GlobalVariables->RealTimeMode = true;
    showToolsMenu(*main);
    EXPECT_FALSE(item->isEnabled());
    // Closes the dialog in case one does open, so that the test fails instead of hanging. If none
    // opens, the pending answer goes away with this object.
    ModalAnswer never([](TInternetForm& form) { child<QPushButton>(form, "BitBtn1")->click(); });
    // Called directly, since triggering a disabled item does nothing and would not reach the check
    // inside.
    OpenInternetForm(*main);
    EXPECT_FALSE(never.shown);
    GlobalVariables->RealTimeMode = false;
}

TEST_F(LoggerLinkServiceTest, InternetDialogAsClientConnectsToTheServer)
{
    start(sim.devicePath());
    TMainServices services = main->Services();
    InstallInternetForm(*main, services);
    main->SetServices(services);
    clickSource();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    ModalAnswer client([&server](TInternetForm& form) {
        child<QRadioButton>(form, "Client_Radio")->click();
        // The blanks around the address are deliberate: both the details and the stored setting
        // must hold it without them.
        child<QLineEdit>(form, "Address_Edit")->setText(QStringLiteral(" 127.0.0.1 "));
        child<QLineEdit>(form, "clientPort_Edit")->setText(QString::number(server.serverPort()));
        child<QPushButton>(form, "BitBtn1")->click();
    });
    main->Item(QStringLiteral("Internet_Item"))->trigger();
    ASSERT_TRUE(client.shown);
    TInternetDetails& details = GlobalVariables->InternetDetails;
    // Waits for both ends, as the client can be connected before the server has taken note of it.
    ASSERT_TRUE(waitFor([&] { return details.Connected && server.hasPendingConnections(); }));
    EXPECT_EQ(details.Address, QStringLiteral("127.0.0.1"));
    QString stored;
    RegistryRoutines.StringValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Address"), stored,
                                 RegistryRead, false);
    EXPECT_EQ(stored, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(service->Telemetry().type(), TTelemetryLink::Client);
}

TEST_F(LoggerLinkServiceTest, InternetDialogWithAPortInUseSaysSoAndKeepsTheChoice)
{
    start(sim.devicePath());
    TMainServices services = main->Services();
    InstallInternetForm(*main, services);
    main->SetServices(services);
    clickSource();
    QTcpServer occupant;
    // Listening on all addresses, and not only on the loopback one, makes the port taken for a
    // server on whichever address it asks for.
    ASSERT_TRUE(occupant.listen(QHostAddress::Any, 0));
    ModalAnswer server([&occupant](TInternetForm& form) {
        child<QRadioButton>(form, "Server_Radio")->click();
        child<QLineEdit>(form, "ServerPort_Edit")->setText(QString::number(occupant.serverPort()));
        child<QPushButton>(form, "BitBtn1")->click();
    });
    QAction* item = main->Item(QStringLiteral("Internet_Item"));
    item->trigger();
    ASSERT_TRUE(server.shown);
    EXPECT_EQ(boxes(), QStringList{Translations::tr("IDS_SERVERERROR")});
    EXPECT_FALSE(GlobalVariables->InternetDetails.Connected);
    // The running state falls back to None, while the stored setting below still says server.
    EXPECT_EQ(GlobalVariables->InternetDetails.ConnectionType, TInternetDetails::None);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(service->Telemetry().type(), TTelemetryLink::None);
    // the user's choice is kept for the next start
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Type"), -1,
                                            RegistryRead, false),
              1);
    EXPECT_TRUE(main->isEnabled());
}

// Opening a menu refreshes its items; that must not undo what the source switch decided.
TEST_F(LoggerLinkServiceTest, OpeningAMenuKeepsTheSourceRulesOfTheItems)
{
    start(sim.devicePath());
    QAction* tools = main->Item(QStringLiteral("Tools_Item"));
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(tools->menu(), nullptr);
    // The signal makes the menu refresh its items as if the user had opened it. It is sent again
    // after each switch, so the refresh is tested in both states.
    emit tools->menu()->aboutToShow();
    EXPECT_FALSE(main->Item(QStringLiteral("rtColdStart_Item"))->isEnabled());
    clickSource();
    ASSERT_TRUE(GlobalVariables->RealTimeMode);
    emit tools->menu()->aboutToShow();
    EXPECT_TRUE(main->Item(QStringLiteral("rtColdStart_Item"))->isEnabled());
    clickSource();
    ASSERT_FALSE(GlobalVariables->RealTimeMode);
    emit tools->menu()->aboutToShow();
    EXPECT_FALSE(main->Item(QStringLiteral("rtColdStart_Item"))->isEnabled());
}

TEST_F(LoggerLinkServiceTest, TheReceiverCommandsReachTheLoggerThroughTheProgramsLink)
{
    start(sim.devicePath());
    clickSource();
    // No packet has arrived to set the logger type, so the engine is given by hand before the
    // command is sent.
    GlobalVariables->ZAVOType.GPSEngine = 0;
    service->GPS().SaveGPSSettings(0);
    ASSERT_TRUE(waitFor([&] { return !sim.Frames.isEmpty(); }));
    // The second byte, 0C, is 12, the number of bytes between the two at the head and the two at
    // the end: 2 + 12 + 2 = 16 in all.
    EXPECT_EQ(sim.Frames.last(), QByteArray::fromHex("060C2450415348532C5341562C592835"));
}
