#pragma once
// ZavoTools as main() assembles it, for tests that go through the program as built: the main window with
// every service of the assembly installed. Device events come from the test.
#include "link/FakeDeviceEvents.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedLinkTimings.h"
#include "support/TestSupport.h"

#include "uZavoToolsAssembly.h"

#include "config/uConfigDesktop.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "link/uLoggerLinkService.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class AssembledProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        // Default files and saved tests a window wrote in an earlier test would change what the next one loads.
        for (ProgramFolders::Folder folder : {ProgramFolders::Folder::DefaultSettings, ProgramFolders::Folder::SavedTests})
            QDir(ProgramFolders().path(folder)).removeRecursively();
        (void)Translations::load(Translations::English);
        SourceSwitching = false;
        Progress().ClearAbort();
    }
    void TearDown() override
    {
        if (main)
            main->SetServices({});
        subsystems.Free();
        main.reset();
        SourceSwitching = false;
    }

    /// Starts the program, the logger's port stored as \a storedPort beforehand (empty: none).
    void start(const QString& storedPort = QString())
    {
        assemble(storedPort);
        main->show();
        QCoreApplication::processEvents();
        // Under a window manager the start-up waits for the window to reach the screen.
        ASSERT_TRUE(waitFor([&] { return main->StartedUp(); })) << "the program did not finish starting";
    }
    /// The program as start() makes it, its main window not shown yet.
    void assemble(const QString& storedPort = QString())
    {
        if (!storedPort.isEmpty())
            storeSetting(QStringLiteral("CommPortPath"), storedPort);
        if (!firstStart)
            keepDesktopEmpty();
        main = std::make_unique<TMain>(options);
        events = new FakeDeviceEvents;
        main->SetServices(subsystems.Make(*main, std::unique_ptr<DeviceEventSource>(events)));
        if (subsystems.LoggerLink) {
            link().Layer().SetTimings(TestSupport::SimulatedLinkTimings());
            link().Layer().SetReplyTimeout(TestSupport::SimulatedLoggerReplyMs);
        }
        if (beforeFirstShow)
            beforeFirstShow();
        QCoreApplication::sendPostedEvents();
    }
    /// Starts the program on a logger streaming at \a port and switches to it; true once its data flows.
    bool startOnStreamingLogger(const QString& port)
    {
        start(port);
        main->Item(QStringLiteral("Source_Item"))->trigger();
        link().Comms().ChannelNamesRead = true;
        return waitFor([&] { return state() == QStringLiteral("Serial data OK"); });
    }
    static void storeSetting(const QString& name, QString value)
    {
        TRegistryRoutines().StringValue(QStringLiteral("\\Options"), name, value, RegistryWrite, true);
    }
    /// Clicks the main window's item \a name, its menus opened first as they enable their items.
    void click(const char* name)
    {
        QAction* item = main->Item(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        for (QMenu* menu : main->findChildren<QMenu*>())
            emit menu->aboutToShow();
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
        QCoreApplication::processEvents();
    }
    TLoggerLinkService& link() { return *subsystems.LoggerLink; }
    QString state() const { return main->SourceLabel2()->text(); }
    /// Runs the program until \a condition holds, at most \a ms; true when it held. The time by default is
    /// the one for a conversation with a simulated device.
    static bool waitFor(const std::function<bool()>& condition, int ms = TestSupport::DeviceConversationMs)
    {
        return Waiting::waitUntil(condition, ms) == Waiting::WaitResult::Done;
    }
    /// The main window's "COM Port" submenu after it has been opened.
    QMenu* openedPortMenu() const
    {
        for (QMenu* menu : main->findChildren<QMenu*>())
            if (menu->menuAction()->objectName() == QStringLiteral("COMPort_Menu")) {
                emit menu->aboutToShow();
                return menu;
            }
        return nullptr;
    }

    /// A source without its default file opens its default windows; the tests that are not about that start
    /// on an empty desktop of each source, as a user would who had closed them. A test's own files stay.
    static void keepDesktopEmpty()
    {
        const QDir folder(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings));
        if (!QDir().mkpath(folder.path()))
            return;
        for (const char* name : {"File Source.cvf", "ZAVO Source.cvf"})
            if (const QString path = folder.filePath(QLatin1String(name)); !QFileInfo::exists(path)) {
                QFile file(path);
                if (file.open(QIODevice::WriteOnly))
                    (void)file.write(SourceDefaultsBytes({}));
            }
    }

    /// The program's first start: no default files are put in place before it.
    bool firstStart = false;
    /// The title (edition) and caption the program starts with.
    TMainOptions options;
    /// What main() does once the services are in and before the window first shows (the previous-instance
    /// service); nothing when empty.
    std::function<void()> beforeFirstShow;
    ScriptedDialogs dialogs;
    std::unique_ptr<TMain> main;
    TZavoToolsSubsystems subsystems;
    FakeDeviceEvents* events = nullptr; // owned by the link's device monitor
};
