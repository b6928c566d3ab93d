// A user's load: the main window's Load items and a file given on the command line, with the open dialog
// answered by the test. The load report window shows, and the source labels name the run and its time.
#include "LoadTestSupport.h"
#include "support/ScriptedDialogs.h"

#include "core/uCheckPrevInst.h"
#include "core/uMain.h"
#include "core/uProgress.h"
#include "datafiles/TLoadReport_Form.h"
#include "datafiles/uZAV_DataFileService.h"
#include "platform/Translations.h"

#include <QDir>
#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace LoadTest;

namespace {

// These tests drive the main window as a user would, with the load routines and the data file
// service behind it and ScriptedDialogs giving the answers. Each test queues a path with pushPath
// before it calls click, because the open dialog asks for it while the menu action runs. The
// outcome is then read from the recorded dialog calls, the report text, the source labels and the
// sample counts in GlobalVariables.
class LoadFromMainWindow : public ::testing::Test {
protected:
    // The steps depend on each other: the routines take references to the global objects, the
    // service takes a reference to the routines, and the window gets a plain pointer to the
    // service. English is loaded before the window is built because the tests compare English
    // text.
    void SetUp() override
    {
        // Removed before the window exists, so that nothing an earlier test left in this folder
        // can reach it.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        (void)Translations::load(Translations::English);
        main = std::make_unique<TMain>();
        routines = std::make_unique<TZAV_File_Routines>(*GlobalVariables, *MathsFunctions);
        ConnectFileRoutines(*routines, *main);
        service = std::make_unique<TDataFileService>(*routines);
        TMainServices services;
        services.DataFiles = service.get();
        main->SetServices(services);
        // Delivers what was queued while the window was built and given its services, before it is
        // shown.
        QCoreApplication::sendPostedEvents();
        main->show();
        QCoreApplication::processEvents();
    }
    // The window lets go of the service first, since it holds only a plain pointer to it. The
    // service goes before the routines it refers to, and the window last. The progress display is
    // reached through a global function and outlives the fixture, so it is hidden for the next
    // test.
    void TearDown() override
    {
        main->SetServices({});
        service.reset();
        routines.reset();
        main.reset();
        Progress().Hide();
    }

    // A long name is elided on the label and shown whole in its tool tip.
    QString label(const char* name) const
    {
        const QLabel* shown = main->findChild<QLabel*>(QLatin1String(name));
        return shown->toolTip().isEmpty() ? shown->text() : shown->toolTip();
    }
    // Without a report window this is an empty string, so a check for a report line fails instead
    // of following a null pointer.
    QString report() const { return routines->ReportWindow() ? routines->ReportWindow()->Text() : QString(); }
    // A disabled QAction ignores trigger, so the enabled state is checked first; otherwise a dead
    // menu item would only show up later as a missing result. The ASSERT macros leave this helper,
    // not the test that called it.
    void click(const char* item)
    {
        QAction* action = main->Item(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        // Runs the events the action queued, so the checks after a click see the window in its
        // settled state.
        QCoreApplication::processEvents();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TZAV_File_Routines> routines;
    std::unique_ptr<TDataFileService> service;
};

} // namespace

TEST_F(LoadFromMainWindow, LoadItemShowsTheReportAndTheRun)
{
    dialogs.pushPath(fixturePath("steady_10hz.zav"));
    click("LoadAll_Item");

    // One call means the open dialog was the only one: a clean load shows no message box.
    ASSERT_EQ(dialogs.calls().size(), 1);
    const ScriptedDialogs::Call& open = dialogs.calls()[0];
    EXPECT_EQ(open.callKind, ScriptedDialogs::CallKind::OpenFile);
    EXPECT_TRUE(open.filters.contains(QStringLiteral("*.zav"))) << open.filters.toStdString();
    // Both spellings are needed because a file system that tells upper from lower case may keep
    // them apart in the filter.
    EXPECT_TRUE(open.filters.contains(QStringLiteral("*.ZAV"))) << open.filters.toStdString();
    EXPECT_TRUE(open.filters.contains(QStringLiteral("*.KSN"))) << open.filters.toStdString();

    ASSERT_NE(routines->ReportWindow(), nullptr);
    EXPECT_TRUE(routines->ReportWindow()->isVisible());
    EXPECT_TRUE(report().contains(QStringLiteral("File name :        steady_10hz.zav")));
    EXPECT_TRUE(report().contains(QStringLiteral("Number of data lines loaded :                       30")));
    EXPECT_EQ(label("Source_Label"), QStringLiteral("Current File: steady_10hz.zav"));
    // Thirty lines at 10 Hz have 29 steps of 0.1 s between them, which gives 2.90 and not 3.00.
    EXPECT_EQ(label("Source_Label2"), QStringLiteral("Run Time (secs): 2.90"));
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    EXPECT_FALSE(Progress().IsVisible());

    TLoadReport_Form* window = routines->ReportWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Information"));
    QAction* close = window->findChild<QAction*>(QStringLiteral("CloseLoad_Item"));
    ASSERT_NE(close, nullptr);
    close->trigger();
    QCoreApplication::processEvents();
    // Closing may either destroy the window or only hide it, and both pass. The routines are asked
    // again because the pointer taken above may no longer be valid.
    EXPECT_TRUE(routines->ReportWindow() == nullptr || !routines->ReportWindow()->isVisible());
}

// The compare load goes to slot 2 and has its own report, while the source label must still name
// the main run in slot 1.
TEST_F(LoadFromMainWindow, CompareRunKeepsTheMainRunShown)
{
    dialogs.pushPath(fixturePath("steady_10hz.zav"));
    click("LoadAll_Item");
    dialogs.pushPath(fixturePath("error_sample_rate.zav"));
    click("LoadCompare1_Item");
    // The dropout warning of a file with time errors, answered with OK.
    EXPECT_TRUE(report().contains(QStringLiteral("File name :        error_sample_rate.zav")));
    EXPECT_TRUE(report().contains(QStringLiteral("1 : Sample Rate  - Time = 93003.50")));
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(2), 42);
    EXPECT_EQ(label("Source_Label"), QStringLiteral("Current File: steady_10hz.zav"));
    // All recorded calls are searched because the warning comes among the two open dialogs, and
    // its place in the list is not what is tested.
    bool warned = false;
    for (const ScriptedDialogs::Call& call : dialogs.calls())
        warned = warned || call.text.startsWith(QStringLiteral("This file contains dropouts"));
    EXPECT_TRUE(warned);
}

// An empty path is how the scripted dialog plays a cancel. The first load gives slot 1 something
// to lose: its 30 samples and its label must survive the second click.
TEST_F(LoadFromMainWindow, CancelledDialogChangesNothing)
{
    dialogs.pushPath(fixturePath("steady_10hz.zav"));
    click("LoadAll_Item");
    dialogs.pushPath(QString());
    click("LoadAll_Item");
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    EXPECT_EQ(label("Source_Label"), QStringLiteral("Current File: steady_10hz.zav"));
}

TEST_F(LoadFromMainWindow, InvalidFileShowsItsMessage)
{
    dialogs.pushPath(fixturePath("missing_data.zav"));
    click("LoadCompare2_Item");
    // The first call is the open dialog, the second the error message.
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls()[1].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.calls()[1].text.startsWith(QStringLiteral("Invalid file type\r\n") +
                                                   QDir::toNativeSeparators(fixturePath("missing_data.zav"))));
    // The second compare run is slot 3. A refused file must leave neither samples nor a name
    // there.
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(3), 0);
    EXPECT_TRUE(GlobalVariables->FileData.FileName[3].isEmpty());
}

// Opening for writing and closing at once leaves a file of zero bytes. The whole message is
// compared here, so the reason must follow the path on its own line with nothing after it.
TEST_F(LoadFromMainWindow, EmptyFileIsNamedWithTheReason)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/empty.zav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    dialogs.pushPath(path);
    click("LoadCompare2_Item");
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls()[1].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.calls()[1].text, QStringLiteral("Invalid file type\r\n") + QDir::toNativeSeparators(path) +
                                           QStringLiteral("\r\nThe file is empty."));
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(3), 0);
}

TEST_F(LoadFromMainWindow, FileOnTheCommandLineLoadsWithoutDialog)
{
    main->OpenCommandLineFile(TCommandLineFileKind::DataFile, fixturePath("header_vocabulary.zav"));
    QCoreApplication::processEvents();
    // The path came with the call, so neither an open dialog nor a message may appear.
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_TRUE(report().contains(QStringLiteral("Number of data lines loaded :                       6")));
    EXPECT_EQ(label("Source_Label"), QStringLiteral("Current File: header_vocabulary.zav"));
    // Six lines make five steps of 0.1 s, hence 0.50.
    EXPECT_EQ(label("Source_Label2"), QStringLiteral("Run Time (secs): 0.50"));
    EXPECT_FALSE(routines->FileInfo.PresetPending);
}
