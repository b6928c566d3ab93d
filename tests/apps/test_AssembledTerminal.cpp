// The terminal in ZavoTools as assembled: the main window's Terminal item opens it on a streaming simulated
// logger, it takes the receive event and shows the stream, the "Baud Rate" items show and set the port's speed,
// and closing puts back the live-stream reader, the baud rate, PC logging as it was, the module buttons, the
// navigator and the hidden windows, also when the port cannot be opened again, and the logger's stream when the
// terminal had switched it off.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"

#include "link/uASCII.h"
#include "link/uDiskLogging.h"
#include "link/uGPSEngineSelect.h"
#include "link/uTerminal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

namespace
{
class AssembledTerminal : public AssembledProgram
{
protected:
    void TearDown() override
    {
        AssembledProgram::TearDown();
        sim.reset();
    }
    QAction* baudMenu() const
    {
        QMenu* ports = openedPortMenu();
        return ports != nullptr ? ports->findChild<QMenu*>()->menuAction() : nullptr;
    }
    QAction* baudItem(const char* name) const { return baudMenu()->menu()->findChild<QAction*>(QString::fromLatin1(name)); }
    bool navigatorHoldsTerminal() const
    {
        for (QAction* action : main->NavigatorToolbar()->actions())
            if (action->objectName() == QStringLiteral("Connect_Item"))
                return true;
        return false;
    }
    bool moduleButtonsEnabled() const { return main->findChild<QToolBar*>(QStringLiteral("TBToolbar2"))->isEnabled(); }
    TTerminalForm* openTerminal()
    {
        QAction* item = main->Item(QStringLiteral("Terminal_Item"));
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        return link().Terminal();
    }
    /// Starts on the streaming logger reached through a link in folder, whose path portPath gets.
    void startOnLinkedLogger(const QTemporaryDir& folder, QString& portPath)
    {
        // The port is reached through a link this test owns: a freed pseudo-terminal number can be taken at once
        // by another test running beside this one, so the device's own path may not stay gone.
        portPath = folder.path() + QStringLiteral("/logger");
        ASSERT_TRUE(QFile::link(sim->devicePath(), portPath));
        sim->startStream(20);
        ASSERT_TRUE(startOnStreamingLogger(portPath));
    }
    /// The terminal's Connect item closes the port, and the logger's device goes.
    void closePortAndUnplug(TTerminalForm& terminal, const QString& portPath)
    {
        terminal.findChild<QAction*>(QStringLiteral("Connect_Item"))->trigger();
        ASSERT_FALSE(link().Port().Comm1().isOpen());
        EXPECT_EQ(terminal.findChild<QAction*>(QStringLiteral("Connect_Item"))->text(), QStringLiteral("Connect"));
        ASSERT_TRUE(QFile::remove(portPath));
        sim.reset();
    }
    /// Opens the terminal and sends "Serial data OFF"; the terminal once the logger has fallen silent.
    TTerminalForm* openTerminalAndSilenceLogger()
    {
        TTerminalForm* terminal = openTerminal();
        if (terminal == nullptr)
            return nullptr;
        send(*terminal, "Serial data OFF");
        return waitFor([&] { return !sim->serialOutputOn(); }) ? terminal : nullptr;
    }
    /// Types \a text into the transmit box and presses Send.
    static void send(TTerminalForm& terminal, const char* text)
    {
        terminal.findChild<QComboBox*>(QStringLiteral("Transmit_Edit"))->setEditText(QString::fromLatin1(text));
        terminal.findChild<QPushButton*>(QStringLiteral("Send_Transmit"))->click();
    }

    std::unique_ptr<SimulatedLogger> sim = std::make_unique<SimulatedLogger>();
};
} // namespace

TEST_F(AssembledTerminal, TheTerminalItemOpensTheTerminalAndClosingPutsBackWhatItFound)
{
    sim->startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim->devicePath()));
    ASSERT_NE(link().DiskLogging(), nullptr); // opened by the source switch
    ASSERT_FALSE(link().Comms().PCLogging);
    ASSERT_EQ(link().Port().Comm1().baudRate(), 115200);
    EXPECT_FALSE(baudMenu()->isVisible());

    TTerminalForm* terminal = openTerminal();
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_FALSE(link().Reader().Attached());
    EXPECT_FALSE(link().DiskLogging()->isVisible());
    EXPECT_FALSE(moduleButtonsEnabled());
    EXPECT_TRUE(navigatorHoldsTerminal());
    EXPECT_TRUE(baudMenu()->isVisible());
    EXPECT_EQ(state(), QStringLiteral("Connected"));
    EXPECT_TRUE(waitFor([&] { return terminal->ReceiveViewText().contains(QStringLiteral("$ZAVOL$")); }));
    // The bytes that arrive are counted without the user ticking anything first.
    auto* total = terminal->findChild<QLabel*>(QStringLiteral("Char_Label"));
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(waitFor([&] { return total->text().toInt() > 0; })) << total->text().toStdString();

    baudItem("_9600_Item")->trigger();
    EXPECT_EQ(link().Port().Comm1().baudRate(), 9600);
    EXPECT_TRUE(baudItem("_9600_Item")->isChecked());

    terminal->close();
    EXPECT_EQ(link().Terminal(), nullptr);
    EXPECT_TRUE(link().Reader().Attached());
    EXPECT_EQ(link().Port().Comm1().baudRate(), 115200);
    EXPECT_TRUE(baudItem("_115200_Item")->isChecked());
    EXPECT_FALSE(baudMenu()->isVisible());
    EXPECT_FALSE(link().Comms().PCLogging); // not armed before, not armed now
    EXPECT_TRUE(link().DiskLogging()->isVisible());
    EXPECT_TRUE(moduleButtonsEnabled());
    EXPECT_FALSE(navigatorHoldsTerminal());
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
}

TEST_F(AssembledTerminal, AFailedReopenStillPutsEverythingBack)
{
    QTemporaryDir folder;
    QString portPath;
    ASSERT_NO_FATAL_FAILURE(startOnLinkedLogger(folder, portPath));
    link().PCLogger().StartPCLog();
    ASSERT_TRUE(link().Comms().PCLogging);

    TTerminalForm* terminal = openTerminal();
    ASSERT_NE(terminal, nullptr);
    EXPECT_FALSE(link().Comms().PCLogging); // put aside while the terminal is open
    ASSERT_NO_FATAL_FAILURE(closePortAndUnplug(*terminal, portPath));

    dialogs.clearCalls();
    terminal->close();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, portPath + QStringLiteral(" not available"));
    EXPECT_EQ(link().Terminal(), nullptr);
    EXPECT_TRUE(link().Reader().Attached());
    EXPECT_TRUE(moduleButtonsEnabled());
    EXPECT_FALSE(navigatorHoldsTerminal());
    EXPECT_FALSE(baudMenu()->isVisible());
    EXPECT_TRUE(link().DiskLogging()->isVisible());
    EXPECT_TRUE(link().Comms().PCLogging); // armed before, armed again
}

// "Serial data OFF" from the terminal silences the logger: closing the terminal asks for the stream again, and
// it comes back as after any other close.
TEST_F(AssembledTerminal, ClosingWithTheLoggersOutputOffSwitchesItOnAgain)
{
    sim->startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim->devicePath()));
    TTerminalForm* terminal = openTerminalAndSilenceLogger();
    ASSERT_NE(terminal, nullptr);

    dialogs.clearCalls();
    terminal->close();
    EXPECT_TRUE(sim->serialOutputOn());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
    EXPECT_TRUE(waitFor([&] { return link().DiskLogging()->StatusText() != QStringLiteral("Waiting for comms"); }))
        << link().DiskLogging()->StatusText().toStdString();
}

// Quitting with the terminal open does for the logger's output what closing the terminal does.
TEST_F(AssembledTerminal, QuittingWithTheLoggersOutputOffInTheTerminalSwitchesItOnAgain)
{
    sim->startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim->devicePath()));
    ASSERT_NE(openTerminalAndSilenceLogger(), nullptr);

    dialogs.clearCalls();
    main->close();
    EXPECT_TRUE(sim->serialOutputOn());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// Switched on again from the terminal before it closes, the stream is not asked for a second time.
TEST_F(AssembledTerminal, OutputSwitchedOnAgainInTheTerminalIsLeftAsItIs)
{
    sim->startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim->devicePath()));
    TTerminalForm* terminal = openTerminalAndSilenceLogger();
    ASSERT_NE(terminal, nullptr);
    send(*terminal, "serial data ON");
    ASSERT_TRUE(waitFor([&] { return sim->serialOutputOn(); }));

    sim->Frames.clear();
    terminal->close();
    EXPECT_TRUE(sim->Frames.isEmpty());
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
}

// With the logger's device gone the stream cannot be asked for: the user is told how to get it back.
TEST_F(AssembledTerminal, ClosingWithTheLoggersOutputOffAndTheDeviceGoneSaysHowToGetTheStreamBack)
{
    QTemporaryDir folder;
    QString portPath;
    ASSERT_NO_FATAL_FAILURE(startOnLinkedLogger(folder, portPath));
    TTerminalForm* terminal = openTerminalAndSilenceLogger();
    ASSERT_NE(terminal, nullptr);
    ASSERT_NO_FATAL_FAILURE(closePortAndUnplug(*terminal, portPath));

    dialogs.clearCalls();
    terminal->close();
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls()[0].text, portPath + QStringLiteral(" not available"));
    EXPECT_EQ(dialogs.calls()[1].text, Translations::tr("IDS_TERM_OUTPUTSTILLOFF"));
    EXPECT_TRUE(dialogs.calls()[1].text.contains(QStringLiteral("\"serial data ON\"")));
    EXPECT_EQ(link().Terminal(), nullptr);
    EXPECT_TRUE(moduleButtonsEnabled());
}

TEST_F(AssembledTerminal, OnALoggerWithTwoReceiversTheUserChoosesWhichTakesReceiverText)
{
    sim->PassThroughAnswers << qMakePair(QByteArray("$JI"), QByteArray("$>JI,1,2\r\n"));
    sim->startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim->devicePath()));
    TTerminalForm* terminal = openTerminal();
    ASSERT_NE(terminal, nullptr);
    sim->stopStream();
    GlobalVariables->ZAVOType.GPSRevision = 58; // the slip-angle logger with two receivers

    const auto sendChoosing = [&](const char* receiver) {
        QString caption;
        QTimer::singleShot(0, [&caption, receiver] {
            auto* dialog = qobject_cast<TGPSEngineSelect*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            caption = dialog->windowTitle();
            if (const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR")); !folder.isEmpty())
                dialog->grab().save(folder + QStringLiteral("/gpsengine.png"));
            dialog->findChild<QRadioButton*>(QString::fromLatin1(receiver))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        });
        sim->Frames.clear();
        send(*terminal, "<GPS>$JI");
        EXPECT_EQ(caption, QStringLiteral("Select GPS Engine"));
        return waitFor([&] { return !sim->Frames.isEmpty(); }) ? sim->Frames.first() : QByteArray();
    };
    const QByteArray second = sendChoosing("RadioGroup11");
    EXPECT_EQ(second.left(1), QByteArray("\x08")); // straight to the second receiver
    EXPECT_EQ(second.mid(2, 3), QByteArray("$JI"));
    const QByteArray first = sendChoosing("RadioGroup10");
    EXPECT_EQ(first.left(1), QByteArray("\x06")); // through to the first
    EXPECT_TRUE(terminal->ReceiveViewText().endsWith(QStringLiteral("<GPS>$>JI,1,2")));
}

// Pictures of the terminal and its chart for a person to look at (ZAVO_SCREENSHOT_DIR; on a real display
// ZAVO_SCREENSHOT_HOLD_MS keeps them shown that long for a screen capture).
TEST_F(AssembledTerminal, PicturesOfTheTerminalAndChart)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    sim->startStream(5);
    ASSERT_TRUE(startOnStreamingLogger(sim->devicePath()));
    TTerminalForm* terminal = openTerminal();
    ASSERT_NE(terminal, nullptr);
    terminal->findChild<QAbstractButton*>(QStringLiteral("RadioGroup11"))->click();
    waitFor([] { return false; }, 1500);
    terminal->findChild<QAbstractButton*>(QStringLiteral("Output_RadioGroup1"))->click();
    waitFor([] { return false; }, 1000);
    terminal->findChild<QAction*>(QStringLiteral("Ascii_Item"))->trigger();
    waitFor([] { return false; }, 500);
    terminal->grab().save(folder + QStringLiteral("/terminal.png"));
    terminal->Chart()->grab().save(folder + QStringLiteral("/ascii.png"));
    waitFor([] { return false; }, qEnvironmentVariableIntValue("ZAVO_SCREENSHOT_HOLD_MS"));
}
