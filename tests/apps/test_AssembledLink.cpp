// The logger link in ZavoTools as assembled: a logger that dies mid-stream and comes back on the same path,
// and the COM Port submenu as devices come, go and are held by other programs.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"

#include "core/uNumericalEdit.h"
#include "graph/uDeviationSetup.h"
#include "link/uCOMPort.h"
#include "platform/SerialPort.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{
// A simulated logger streaming at 20 Hz, found through a link that outlives it, as a restarted device
// keeps its name.
class StreamingLogger
{
public:
    explicit StreamingLogger(const QString& linkPath) : link(linkPath)
    {
        QFile::remove(linkPath);
        linked = sim.isOpen() && QFile::link(sim.devicePath(), linkPath);
        sim.ExtraMask = 0x1;
        sim.Current.Velocity = 2000;
        QObject::connect(&ticker, &QTimer::timeout, &sim, [this] { sim.sendSample(); });
        ticker.start(50);
    }
    // A device that goes away takes its name with it, as an unplugged adapter's does: a link left behind could
    // name another program's pseudo-terminal once its number is given out again.
    ~StreamingLogger() { QFile::remove(link); }
    QString link;
    SimulatedLogger sim;
    QTimer ticker;
    bool linked = false;
};

// How often the event loop wakes in \a ms while nothing but the program runs.
int wakeUpsDuring(int ms)
{
    int wakeUps = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);
    return wakeUps;
}
} // namespace

TEST_F(AssembledProgram, ALoggerThatDiesClosesThePortQuietlyAndItsReturnOnTheSamePathResumesTheStream)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ttyZAVO"));
    auto logger = std::make_unique<StreamingLogger>(path);
    ASSERT_TRUE(logger->linked);
    ASSERT_TRUE(startOnStreamingLogger(path));

    logger.reset(); // killed mid-stream: its end of the pseudo-terminal hangs up
    ASSERT_TRUE(waitFor([&] { return !link().Port().Comm1().isOpen(); }));
    EXPECT_TRUE(link().Port().WaitingForDevice());
    // Asleep while it waits: the no-comms timer and a look for the device each second, not a spin.
    EXPECT_LT(wakeUpsDuring(1000), 40);
    ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("No serial data"); }));
    EXPECT_TRUE(dialogs.calls().isEmpty());

    logger = std::make_unique<StreamingLogger>(path);
    ASSERT_TRUE(logger->linked);
    // The device is looked for once a second; a loaded machine may take a few rounds.
    ASSERT_TRUE(waitFor([&] { return link().Port().Comm1().isOpen(); }, 10000));
    EXPECT_FALSE(link().Port().WaitingForDevice());
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));

    // Back to files: a device that dies then is not waited for.
    main->Item(QStringLiteral("Source_Item"))->trigger();
    logger.reset();
    EXPECT_FALSE(link().Port().WaitingForDevice());
    EXPECT_LT(wakeUpsDuring(300), 20);
}

TEST_F(AssembledProgram, ComPortMenuOffersALoggerStartedLaterAndShowsWhetherThePortIsOpen)
{
    start();
    QMenu* ports = openedPortMenu();
    ASSERT_NE(ports, nullptr);
    SimulatedLogger later; // started after the program, storing its device as the chosen port
    storeSetting(QStringLiteral("CommPortPath"), later.devicePath());
    ports = openedPortMenu();
    QAction* item = ports->findChild<QAction*>(later.devicePath());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isChecked());

    main->Item(QStringLiteral("Source_Item"))->trigger(); // the logger source, no port chosen yet
    dialogs.clearCalls();
    item->trigger();
    ASSERT_TRUE(link().Port().Comm1().isOpen());
    item = openedPortMenu()->findChild<QAction*>(later.devicePath());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(item->toolTip(), Translations::tr("IDS_PORTOPEN"));
    EXPECT_FALSE(item->icon().isNull());

    link().Port().Close();
    item = openedPortMenu()->findChild<QAction*>(later.devicePath());
    EXPECT_EQ(item->toolTip(), Translations::tr("IDS_PORTCLOSED"));

    // Another program holds it: it cannot be chosen, and the menu says why.
    SerialPort other;
    other.setPortName(later.devicePath());
    ASSERT_TRUE(other.open().ok);
    item = openedPortMenu()->findChild<QAction*>(later.devicePath());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_TRUE(item->text().contains(Translations::tr("IDS_PORTINUSE")));
}

TEST_F(AssembledProgram, DeviationSetupAveragesTheLoggersHeadingBetweenTwoTriggerPresses)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ttyZAVO"));
    auto logger = std::make_unique<StreamingLogger>(path);
    ASSERT_TRUE(logger->linked);
    ASSERT_TRUE(startOnStreamingLogger(path));

    main->Item(QStringLiteral("DeviationSetup_Item"))->trigger();
    auto* window = qobject_cast<TDeviationSetup*>(main->Services().Graph->DeviationWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    ASSERT_TRUE(waitFor(
        [&] { return window->InfoLabel()->text() == QStringLiteral("Press brake trigger to start sampling"); }));

    // Trigger pressed (status bit 6) while heading 359, then 1 degree; released; pressed again to stop.
    SimulatedLogger& sim = logger->sim;
    sim.Current.Heading = 35900;
    sim.Current.Status = 0x08 | 0x40;
    ASSERT_TRUE(waitFor([&] { return window->AutoSampleItem()->isChecked() && window->Sampler().Count() > 0; }));
    sim.Current.Heading = 100;
    sim.Current.Status = 0x08;
    const int before = window->Sampler().Count();
    ASSERT_TRUE(waitFor([&] { return window->Sampler().Count() > before + 2; }));
    sim.Current.Status = 0x08 | 0x40;
    ASSERT_TRUE(waitFor([&] { return !window->AutoSampleItem()->isChecked(); }));
    const std::optional<double> mean = ParseDeviationHeading(window->HeadingBox()->text());
    ASSERT_TRUE(mean.has_value());
    EXPECT_TRUE(*mean < 1.0 || *mean > 359.0) << window->HeadingBox()->text().toStdString();

    // A silent logger is told in the window.
    logger->ticker.stop();
    ASSERT_TRUE(waitFor([&] { return window->InfoLabel()->text() == QStringLiteral("No ZAVO connected"); }));

    window->HeadingBox()->setText(QStringLiteral("45.5"));
    window->ApplyItem()->trigger();
    EXPECT_DOUBLE_EQ(GlobalVariables->DeviationHeading, 45.5);
    EXPECT_TRUE(waitFor([&] { return main->Services().Graph->DeviationWindow() == nullptr; }));
}

namespace
{
// Presses F11 from inside the first box the program shows while a source switch runs, as a user does while
// that box is on the screen, and notes whether the source item was offered then.
class F11InASwitchsBox : public ScriptedDialogs
{
public:
    explicit F11InASwitchsBox(TMain& window) : m_window(window) {}
    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override
    {
        if (SourceSwitching && !pressed) {
            pressed = true;
            sourceItemEnabled = m_window.Item(QStringLiteral("Source_Item"))->isEnabled();
            QTest::keyClick(m_window.windowHandle(), Qt::Key_F11);
        }
        return ScriptedDialogs::message(parent, kind, title, text, buttons);
    }
    bool pressed = false;
    bool sourceItemEnabled = true;

private:
    TMain& m_window;
};
} // namespace

TEST_F(AssembledProgram, F11PressedWhileTheUsersSwitchRunsDoesWhatTheDisabledItemDoes)
{
    start(); // no port chosen: the switch to the logger tells the user so
    ASSERT_FALSE(GlobalVariables->RealTimeMode);
    F11InASwitchsBox boxes(*main);
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(boxes.pressed) << "the switch showed no box";
    EXPECT_FALSE(boxes.sourceItemEnabled);
    ASSERT_TRUE(GlobalVariables->RealTimeMode);
    // Nothing switches back once the first switch has ended.
    EXPECT_FALSE(waitFor([] { return !GlobalVariables->RealTimeMode; }, 1000));
    EXPECT_TRUE(GlobalVariables->RealTimeMode);
    EXPECT_TRUE(main->Item(QStringLiteral("Source_Item"))->isEnabled());
    EXPECT_FALSE(SourceSwitching);
}
