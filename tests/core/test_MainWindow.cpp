// The main window as a user meets it: started offscreen, driven through its function keys and toolbar,
// closed with and without work running.
#include "FakeMainServices.h"
#include "core/uCheckPrevInst.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "core/uMemoryStore.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "core/uSectorTable.h"
#include "core/uWindowPositions.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"
#include "support/ScriptedDialogs.h"
#include "support/TextEditorDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

// Takes the files the desktop would have opened.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    // Filled in the order the URLs arrive, so an empty list proves that nothing was handed to the
    // desktop.
    QList<QUrl> urls;
public slots:
    // Called by name through Qt's meta-object system once setUrlHandler has registered "handle",
    // so it must stay a slot with this spelling and a QUrl parameter.
    void handle(const QUrl& url) { urls.append(url); }
};

namespace
{
// Holds the window under test together with the fakes its services point at. The fakes write into
// one shared log, so a test can compare the order of calls across different services.
class MainWindowTest : public ::testing::Test
{
protected:
    // Puts a test back to a first start: the stored settings go before a window is built, because
    // defaults are written during start-up. XDG_CONFIG_HOME must be set by the environment;
    // without it the path would be /Corvantis at the root.
    void SetUp() override
    {
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        // A global flag that outlives the window, so a test that stopped half way must not leave
        // it set for the next one.
        SourceSwitching = false;
        (void)Translations::load(Translations::English);
    }
    void TearDown() override
    {
        // Some tests destroy the window themselves, hence the check. The services are taken away
        // first, so that the window no longer holds pointers to the fakes while it is being
        // destroyed.
        if (main)
            main->SetServices({});
        main.reset();
        SourceSwitching = false;
        // The progress object is shared by the whole process and is not part of the window, so it
        // has to be put back separately.
        Progress().Hide();
    }

    // All services present, as the finished program will have them.
    TMainServices allServices()
    {
        // The pointers lead to members of the fixture, so the window borrows the fakes and must
        // not outlive them. ToolWindows stays empty here; the Summary test adds its own opener to
        // a copy.
        TMainServices services;
        services.LoggerLink = &link;
        services.ReportGenerator = &repGen;
        services.Configuration = &config;
        services.DataFiles = &dataFiles;
        services.SplitFiles = &splitFiles;
        services.LiveDisplays = &live;
        return services;
    }

    // Brings a window to the state most tests begin from: built, given its services, shown, and
    // with its deferred start-up finished. The services go in before the first show. A failing
    // ASSERT in here leaves only this helper, not the test that called it.
    void start(TMainServices services, TMainOptions options = {})
    {
        main = std::make_unique<TMain>(options);
        main->SetServices(std::move(services));
        // Delivers what construction and SetServices have queued before the window becomes
        // visible.
        QCoreApplication::sendPostedEvents();
        main->show();
        QCoreApplication::processEvents();
        // The start-up's work follows the window's first frame.
        ASSERT_EQ(Waiting::waitUntil([&] { return main->StartedUp(); }, 10000), Waiting::WaitResult::Done);
    }

    // Finds the widget a toolbar made for an action. The result is null when the action is not on
    // that toolbar, which some tests check for; the toolbar's own name must exist, as it is used
    // without a check.
    QToolButton* button(const char* toolbar, const char* item) const
    {
        auto* bar = main->findChild<QToolBar*>(QLatin1String(toolbar));
        return qobject_cast<QToolButton*>(bar->widgetForAction(main->Item(QLatin1String(item))));
    }

    // Reads one stored number. The fallback of -999 is a value no test here expects, so a setting
    // that was never written makes the comparison fail instead of passing by chance.
    static int readInt(const char* section, const char* name)
    {
        return RegistryRoutines.IntegerValue(QString::fromLatin1(section), QString::fromLatin1(name), -999,
                                             RegistryRead, false);
    }

    ScriptedDialogs dialogs;
    // Declared ahead of the fakes because members are initialised in order and each fake is
    // constructed with it.
    CallLog log;
    FakeLoggerLink link{log};
    FakeReportGenerator repGen{log};
    FakeConfiguration config{log};
    FakeDataFiles dataFiles{log};
    FakeSplitFiles splitFiles{log};
    FakeLiveDisplays live{log};
    // Declared last, so that even without TearDown it would be destroyed before the fakes its
    // services point at.
    std::unique_ptr<TMain> main;
};
} // namespace

TEST_F(MainWindowTest, WithoutItsSubsystemsACommandIsShownDisabled)
{
    start({});
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Corvantis - ZAVO Tools"));
    // With captions the window is BarHeight high, as the button text test checks; showing icons
    // only takes 64 off that.
    EXPECT_EQ(main->height(), TMain::BarHeight - 64); // a first start shows icons only
    EXPECT_EQ(main->SourceLabel()->text(), QStringLiteral("Current File:"));
    EXPECT_EQ(main->SourceLabel2()->text(), QStringLiteral("Run Time (secs):"));
    // Pairs an item with whether it may be used when there are no services at all. The items
    // marked false must still be visible: a command without its subsystem is greyed, not removed.
    // The ones marked true work from the main window alone.
    const std::pair<const char*, bool> items[] = {
        {"Source_Item", false},  {"Load_Item", false},      {"Save_Item", false},     {"Graph_Item", false},
        {"ppRepGen_Item", false}, {"ZAVOSetup_Item", false}, {"Terminal_Item", false}, {"Summary_Item", false},
        {"About_Item", false},   {"LoadSplit_Item", false}, {"Manual_Item", true},    {"WideScreen_Item", true},
        {"ppKMH_Item", true},    {"English_Item", true},    {"ppNotepad_Item2", true}};
    for (const auto& [name, enabled] : items) {
        QAction* item = main->Item(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isVisible()) << name;
        EXPECT_EQ(item->isEnabled(), enabled) << name;
    }
    // The toolbar widget has to follow its action, so the disabled state is checked once on the
    // button itself.
    EXPECT_FALSE(button("TBToolbar2", "Load_Item")->isEnabled());
    // Saves a picture of the window when the environment names a folder for it. Without the
    // variable this block is skipped, and the checks above do not depend on it.
    if (const QByteArray folder = qgetenv("ZAVO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        main->resize(1109, main->height());
        main->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/main_window.png"));
    }
}

TEST_F(MainWindowTest, FirstStartWritesTheDefaultsOfEverySetting)
{
    // Starting without services shows that the defaults are written by the window itself.
    start({});
    EXPECT_EQ(readInt("\\Options", "Language"), 1);
    EXPECT_EQ(readInt("\\Options", "Version"), 1);
    EXPECT_EQ(readInt("\\Options\\Units of Measurement\\Velocity", "Kmh"), 1);
    // The fallbacks in these reads are the opposite of what is expected: false where true should
    // be stored, true where false should be, and -1.0 where 0.0 should be. A missing entry
    // therefore fails the test.
    EXPECT_TRUE(RegistryRoutines.BoolValue(QStringLiteral("\\Options\\Units of Measurement\\Distance"),
                                           QStringLiteral("Metres"), false, RegistryRead, false));
    EXPECT_FALSE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), true,
                                            RegistryRead, false));
    QString name;
    RegistryRoutines.StringValue(QStringLiteral("\\Memory Stores\\10"), QStringLiteral("Name"), name, RegistryRead,
                                 false);
    EXPECT_EQ(name, QStringLiteral("M10"));
    // Without a stored width the window takes the whole width of the primary screen's area, and
    // that value is saved too.
    EXPECT_EQ(readInt("\\Window Positions\\Main", "Width"), PrimaryScreenArea().width());
    EXPECT_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Lap Timing\\SplitInfo\\Split20"), QStringLiteral("y - 10"),
                                          -1.0, RegistryRead, false),
              0.0);
    EXPECT_TRUE(main->Item(QStringLiteral("ppKMH_Item"))->isChecked());
    EXPECT_TRUE(main->Item(QStringLiteral("ppMetres_Item"))->isChecked());
}

TEST_F(MainWindowTest, FunctionKeysReachTheWindowsThatAreOpen)
{
    // One key press with the state of the other windows and the exact calls that should follow, in
    // order. An empty list means that the key does nothing.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool windowsOpen;
        QStringList expected;
    };
    // F7 appears twice to separate its parts: with the windows closed only SetPositionReset
    // remains, while Reset and DiskLoggingKey F7 need them open. The last rows are the silent
    // ones: F2 with nothing open, F9 which has no command, and keys held with Ctrl or Shift.
    const Case cases[] = {
        {Qt::Key_F2, Qt::NoModifier, true, {"DiskLoggingKey F2", "StartRun -1"}},
        {Qt::Key_F3, Qt::NoModifier, true, {"TogglePause 1", "DiskLoggingKey F3"}},
        {Qt::Key_F4, Qt::NoModifier, true, {"PickTest"}},
        {Qt::Key_F5, Qt::NoModifier, true, {"DiskLoggingKey F5"}},
        {Qt::Key_F6, Qt::NoModifier, true, {"RunBatchTest"}},
        {Qt::Key_F7, Qt::NoModifier, true, {"SetPositionReset", "Reset", "DiskLoggingKey F7"}},
        {Qt::Key_F7, Qt::NoModifier, false, {"SetPositionReset"}},
        {Qt::Key_F8, Qt::NoModifier, true, {"DiskLoggingKey F8"}},
        {Qt::Key_F11, Qt::NoModifier, true, {"SourceItemClick 1"}},
        {Qt::Key_F12, Qt::NoModifier, true, {"DiskLoggingKey F12"}},
        {Qt::Key_F2, Qt::NoModifier, false, {}},
        {Qt::Key_F9, Qt::NoModifier, true, {}},
        {Qt::Key_F2, Qt::ControlModifier, true, {}},
        {Qt::Key_F11, Qt::ShiftModifier, true, {}},
    };
    start(allServices());
    for (const Case& c : cases) {
        repGen.exists = c.windowsOpen;
        link.diskLoggingExists = c.windowsOpen;
        // Start-up and the previous row may have logged calls, and the comparison below is against
        // the whole list.
        log.calls.clear();
        QTest::keyClick(main.get(), c.key, c.modifiers);
        EXPECT_EQ(log.calls, c.expected) << QTest::toString(c.key) << " modifiers " << int(c.modifiers);
    }
}

TEST_F(MainWindowTest, DuringASourceSwitchOnlyF11ActsAndClosingIsRefused)
{
    start(allServices());
    repGen.exists = true;
    // Set after start, so the window comes up normally and only the key presses and the close meet
    // the flag.
    SourceSwitching = true;
    log.calls.clear();
    QTest::keyClick(main.get(), Qt::Key_F2);
    QTest::keyClick(main.get(), Qt::Key_F11);
    // F2 would have given StartRun, as the report generator exists; the single entry proves that
    // it was swallowed and F11 was not.
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("SourceItemClick 1")});
    // close() returns false when the window's close event is refused, and the window must then
    // still be on screen.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, AButtonThatQueuesF2PassesItsReplaySpeed)
{
    start(allServices());
    repGen.exists = true;
    log.calls.clear();
    // The key is queued and not handled at once, so the log is still empty until events are
    // processed. The number travels with it: 5 arrives as StartRun 5, where a key pressed by hand
    // gives StartRun -1.
    main->PostFunctionKey(Qt::Key_F2, 5);
    EXPECT_TRUE(log.calls.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("StartRun 5")});
}

TEST_F(MainWindowTest, LoadButtonAndMenuEntriesAskTheDataFileService)
{
    start(allServices());
    log.calls.clear();
    QToolButton* load = button("TBToolbar2", "Load_Item");
    ASSERT_TRUE(load->isEnabled());
    // Clicks near the left edge, away from the right side where a tool button with a menu has its
    // arrow.
    QTest::mouseClick(load, Qt::LeftButton, Qt::NoModifier, QPoint(5, load->height() / 2));
    main->Item(QStringLiteral("LoadCompare2_Item"))->trigger();
    main->Item(QStringLiteral("Append_Item"))->trigger(); // no main run yet: nothing to append to
    // The number names the target: 1 for the main run from the Load button, 3 from
    // LoadCompare2_Item. Append_Item leaves no entry at all.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("LoadWithDialog 1"), QStringLiteral("LoadWithDialog 3")}));
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileWorkRuns)
{
    // Exactly one of the three flags is true in each row, so a refusal can be traced to a single
    // reason.
    struct Case {
        const char* what;
        bool transaction;
        bool switching;
        bool scanning;
    };
    const Case cases[] = {{"logger transaction", true, false, false},
                          {"source switch", false, true, false},
                          {"report scan", false, false, true}};
    start(allServices());
    repGen.exists = true;
    for (const Case& c : cases) {
        // All three flags are assigned in every round, which also clears the one set by the round
        // before.
        link.transactionRunning = c.transaction;
        SourceSwitching = c.switching;
        repGen.scanning = c.scanning;
        EXPECT_FALSE(main->close()) << c.what;
        // A refused close must leave no trace: Closing stays false, and SaveSourceDefaults, the
        // first call of the close sequence, has not been made.
        EXPECT_FALSE(main->Closing) << c.what;
        EXPECT_FALSE(log.has(QStringLiteral("SaveSourceDefaults"))) << c.what;
    }
    // The same window is closed once the work has ended, which shows that an earlier refusal does
    // not stick.
    link.transactionRunning = false;
    SourceSwitching = false;
    repGen.scanning = false;
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(main->Closing);
}

TEST_F(MainWindowTest, CloseSequenceGoesOnPastFailingSteps)
{
    start(allServices());
    repGen.exists = true;
    // Two steps are made to go wrong, one by reporting failure and one by throwing. Neither may
    // stop the steps behind it or the close itself.
    config.saveSucceeds = false;
    repGen.throwOnClose = true;
    // Values are changed in memory after start-up, so finding them in the settings afterwards
    // proves that closing wrote them. Indexes count from 0 but the stored keys from 1:
    // MemoryStores[0] is read back from \Memory Stores\1 and MemoryStores[1] from \Memory
    // Stores\2.
    MemoryStores[0].Value = 42.5;
    MemoryStores[1].Name = QStringLiteral("Lap");
    GlobalVariables->SplitInfo.StartFinish.Latitude1 = 3012.5;
    main->move(30, 40);
    log.calls.clear();
    EXPECT_TRUE(main->close());
    // Fixes the order as well as the set of calls: the live displays are closed and the port is
    // released although the save failed and the report generator threw.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("SaveSourceDefaults"), QStringLiteral("RepGen Close"),
                                      QStringLiteral("Live CloseAll"), QStringLiteral("ClosePort")}));
    EXPECT_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Memory Stores\\1"), QStringLiteral("Value"), 0.0,
                                          RegistryRead, false),
              42.5);
    QString name;
    RegistryRoutines.StringValue(QStringLiteral("\\Memory Stores\\2"), QStringLiteral("Name"), name, RegistryRead,
                                 false);
    EXPECT_EQ(name, QStringLiteral("Lap"));
    // Latitude1 of the start line is stored under the name "y" in the Start section.
    EXPECT_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Lap Timing\\SplitInfo\\Start"), QStringLiteral("y"), 0.0,
                                          RegistryRead, false),
              3012.5);
    // Compared with the position the window really has, not with 30, because the window system may
    // adjust a requested move.
    EXPECT_EQ(readInt("\\Window Positions\\Main", "Left"), main->pos().x());
}

TEST_F(MainWindowTest, APositionOffEveryScreenComesBackOnThePrimaryScreen)
{
    // Written before start, since the stored position has to be there when the window restores it.
    // Both values lie far outside a normal desktop, one to the right and one above.
    RegistryRoutines.IntegerValue(QStringLiteral("\\Window Positions\\Main"), QStringLiteral("Left"), 9000,
                                  RegistryWrite, true);
    RegistryRoutines.IntegerValue(QStringLiteral("\\Window Positions\\Main"), QStringLiteral("Top"), -4000,
                                  RegistryWrite, true);
    start({});
    const QRect primary = PrimaryScreenArea();
    EXPECT_TRUE(primary.contains(main->pos())) << main->pos().x() << "," << main->pos().y();
    // Checks the last pixel column of the top edge too. With x 0 and width 800 that is column 799,
    // hence the minus 1; a window shifted too far right would fail here although its top left
    // corner is inside.
    EXPECT_TRUE(primary.contains(QPoint(main->pos().x() + main->width() - 1, main->pos().y())));
}

TEST_F(MainWindowTest, GlobalStateAndMathsHelperAreMadeAndFreedInOrder)
{
    QStringList steps;
    TMainOptions options;
    // The callback holds a reference to the local list and is also called while the window is
    // destroyed, so the list must outlive the window.
    options.Trace = [&steps](const QString& step) { steps << step; };
    start({}, options);
    EXPECT_NE(GlobalVariables, nullptr);
    EXPECT_NE(MathsFunctions, nullptr);
    // Destroyed inside the test, while steps is still alive, because the two "freed" entries are
    // written at this point. TearDown then finds no window and skips it.
    main.reset();
    // The global state goes before the maths helper, in the order they were made, not in reverse.
    EXPECT_EQ(steps, (QStringList{QStringLiteral("global state created"), QStringLiteral("system information filled"),
                                  QStringLiteral("maths helper created"), QStringLiteral("global state freed"),
                                  QStringLiteral("maths helper freed")}));
    // Both globals must be null afterwards, not merely freed, so that a later check for null gives
    // the right answer.
    EXPECT_EQ(GlobalVariables, nullptr);
    EXPECT_EQ(MathsFunctions, nullptr);
}

TEST_F(MainWindowTest, ASpeedUnitIsStoredAndTheReportGeneratorTold)
{
    start(allServices());
    repGen.exists = true;
    log.calls.clear();
    main->Item(QStringLiteral("ppMPH_Item"))->trigger();
    main->Item(QStringLiteral("ppMPH_Item"))->trigger(); // already checked: nothing more
    // The choice is stored as a flag for Kmh, so picking MPH shows as 0. The value in memory has
    // to change with it, as the next check shows.
    EXPECT_EQ(readInt("\\Options\\Units of Measurement\\Velocity", "Kmh"), 0);
    EXPECT_EQ(GlobalVariables->UnitsOfMeasurement.VelocityUnit, TUnitsOfMeasurement::Mph);
    // One entry for two triggers: picking the unit that is already checked must not notify the
    // report generator again.
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("message 6 0 0")});
    EXPECT_TRUE(dialogs.calls().isEmpty()); // no file loaded: no reload hint
}

TEST_F(MainWindowTest, ProgressToolbarFollowsTheProgressAndItsAbortRequestsAbort)
{
    start({});
    EXPECT_FALSE(main->ProgressToolbar()->isVisible());
    Progress().Show(QStringLiteral("Loading"), QStringLiteral("1 s left"), 200);
    Progress().SetPosition(50);
    // No events are processed since Show, so the toolbar has to follow the progress object
    // directly and not through the event loop.
    EXPECT_TRUE(main->ProgressToolbar()->isVisible());
    auto* bar = main->ProgressToolbar()->findChild<QProgressBar*>();
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(bar->value(), 50);
    // The button raises the request on the progress object. The work itself would have to notice
    // it; here the test ends the progress with Hide.
    QTest::mouseClick(main->ProgressToolbar()->findChild<QToolButton*>(QStringLiteral("Abort_Item")), Qt::LeftButton);
    EXPECT_TRUE(Progress().AbortRequested());
    Progress().Hide();
    EXPECT_FALSE(main->ProgressToolbar()->isVisible());
}

TEST_F(MainWindowTest, CommandLineFilesOpenByKindOrTellWhyNot)
{
    // One file handed over by kind, with or without services. The path contains a space, which
    // must come through unsplit.
    struct Case {
        TCommandLineFileKind kind;
        bool servicesPresent;
        QStringList expectedCalls; // empty: a message instead
    };
    // A data file is loaded as the Load item loads the main run, the file preset instead of asked for.
    const Case cases[] = {
        {TCommandLineFileKind::DataFile, true,
         {QStringLiteral("WithPresetFile /data/run 1.zav"), QStringLiteral("LoadWithDialog 1")}},
        {TCommandLineFileKind::SplitFile, true, {QStringLiteral("LoadSplitFile /data/run 1.zav")}},
        {TCommandLineFileKind::ConfigFile, true, {QStringLiteral("OpenConfigurationFile /data/run 1.zav")}},
        {TCommandLineFileKind::DataFile, false, {}},
        {TCommandLineFileKind::SplitFile, false, {}},
        {TCommandLineFileKind::ConfigFile, false, {}},
    };
    start({});
    for (const Case& c : cases) {
        // The services of a running window are exchanged between rows, so the window has to work
        // from the current set and not from what it saw at start-up.
        main->SetServices(c.servicesPresent ? allServices() : TMainServices{});
        log.calls.clear();
        dialogs.clearCalls();
        main->OpenCommandLineFile(c.kind, QStringLiteral("/data/run 1.zav"));
        if (c.expectedCalls.isEmpty()) {
            EXPECT_TRUE(log.calls.isEmpty());
            // Without the service there must be exactly one message, and it has to name the file
            // so that the user knows which one was not opened.
            ASSERT_EQ(dialogs.calls().size(), 1);
            EXPECT_TRUE(dialogs.calls().front().text.contains(QStringLiteral("run 1.zav")));
        } else {
            EXPECT_EQ(log.calls, c.expectedCalls);
            EXPECT_TRUE(dialogs.calls().isEmpty());
        }
    }
    // Any other kind: nothing more than the switch to files, and no box.
    log.calls.clear();
    dialogs.clearCalls();
    main->OpenCommandLineFile(TCommandLineFileKind::Other, QStringLiteral("/data/picture.png"));
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// The file named when the program is first started is opened once the window is up, and only once.
TEST_F(MainWindowTest, AFileGivenAtTheFirstStartOpensOnceAfterTheFirstShow)
{
    TMainOptions options;
    options.StartedWithArguments = true;
    // Built by hand and not through start, because the command line object has to be attached
    // between construction and the first show.
    main = std::make_unique<TMain>(options);
    main->SetServices(allServices());
    TCheckPrevInst checkPrevInst(*main, {QStringLiteral("/data/run 1.zav")}, nullptr, nullptr,
                                 QStringLiteral("ZAVO Tools"));
    main->SetCheckPrevInst(&checkPrevInst);
    // Everything queued so far is delivered on purpose: the file must wait for the window to show,
    // not merely for the next turn of the event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.has(QStringLiteral("WithPresetFile /data/run 1.zav"))); // not before the window shows
    main->show();
    // Polls for up to about 500 ms (50 rounds of 10 ms) and stops as soon as the file has been
    // passed on, so a slow machine does not fail and a fast one does not wait.
    for (int i = 0; i < 50 && !log.has(QStringLiteral("WithPresetFile /data/run 1.zav")); ++i)
        QTest::qWait(10);
    main->hide();
    main->show(); // showing again repeats nothing
    // Gives a second opening time to happen; without the wait, a repeat that was only queued would
    // go unnoticed.
    QTest::qWait(50);
    EXPECT_EQ(log.calls.filter(QStringLiteral("WithPresetFile")),
              QStringList{QStringLiteral("WithPresetFile /data/run 1.zav")});
    EXPECT_FALSE(checkPrevInst.CommandLinePending());
    // checkPrevInst is a local and is destroyed before TearDown removes the window, so the window
    // must let go of its pointer first.
    main->SetCheckPrevInst(nullptr);
}

// Every hand-over switches a live source to files; a data file is not loaded while the source stays live.
TEST_F(MainWindowTest, EveryHandOverSwitchesALiveSourceToFiles)
{
    // The text file is a real one on disk, in a folder that removes itself at the end of the test.
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    TextEditorDesktop desktop(true);
    OpenedFiles opened;
    // Diverts file URLs to the local object, so no program is started and an opening by file type
    // would be recorded.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "handle");
    start(allServices());
    // Puts the window on a live source after start-up, which is the state that makes the
    // hand-overs ask for a switch.
    GlobalVariables->RealTimeMode = true;
    log.calls.clear();

    main->OpenCommandLineFile(TCommandLineFileKind::TextFile, text);
    main->OpenCommandLineFile(TCommandLineFileKind::SplitFile, QStringLiteral("/data/track.spl"));
    main->OpenCommandLineFile(TCommandLineFileKind::Other, QStringLiteral("/data/picture.png"));
    // Each of the three hand-overs asks for the switch again, since the fake records the request
    // but the source stays live. The split file is still loaded after its request, and the picture
    // causes nothing beyond the switch.
    EXPECT_EQ(log.calls, QStringList({QStringLiteral("SourceItemClick 1"), QStringLiteral("SourceItemClick 1"),
                                      QStringLiteral("LoadSplitFile /data/track.spl"),
                                      QStringLiteral("SourceItemClick 1")}));
    // A text file goes to the text editor, never to the desktop's handler of its type.
    EXPECT_EQ(desktop.Opened(), QStringList{text});
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // The fake link refuses to switch, as it does while a transaction runs.
    main->OpenCommandLineFile(TCommandLineFileKind::DataFile, QStringLiteral("/data/run.zav"));
    // The data file is the exception: with the source still live it is not passed on, and the user
    // gets one message instead.
    EXPECT_EQ(log.calls.filter(QStringLiteral("WithPresetFile")), QStringList());
    EXPECT_TRUE(log.has(QStringLiteral("SourceItemClick 1")));
    EXPECT_EQ(dialogs.calls().size(), 1);
    // The handler object is a local, so it must be unregistered before it goes out of scope; the
    // registration is global to the process.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    GlobalVariables->RealTimeMode = false;
}


// A key pressed in a widget deep inside the window travels up through its parents; it must act only once.
TEST_F(MainWindowTest, AKeyPressedInAChildWidgetActsOnce)
{
    start(allServices());
    // A toolbar button stands for the deep widget: a key it does not use is passed by Qt to its
    // parent, and so on up to the window.
    QWidget* child = button("TBToolbar2", "Load_Item");
    ASSERT_NE(child, nullptr);
    for (bool windowsOpen : {false, true}) {
        repGen.exists = windowsOpen;
        link.diskLoggingExists = windowsOpen;
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F7, Qt::Key_F11}) {
            log.calls.clear();
            QTest::keyClick(child, key);
            // Copied before the log is cleared for the second press. The press on the window
            // itself is the yardstick: F7 with the windows closed gives one SetPositionReset, so
            // acting twice on the way up would show as two entries against one.
            const QStringList calls = log.calls;
            log.calls.clear();
            QTest::keyClick(main.get(), key);
            EXPECT_EQ(calls, log.calls) << QTest::toString(key) << " windows open " << windowsOpen;
        }
    }
}

TEST_F(MainWindowTest, TheDriftEditionsGiveEverySectorItsOwnMarkerColours)
{
    // The sector table is global and keeps its colours between tests, so it is set to a fresh one
    // here and again at the end.
    SectorTable = TSectorTable();
    TMainOptions options;
    // The title selects the edition, and it has to be in the options before the window is built.
    options.Title = QStringLiteral("Kestrane Tools");
    start(allServices(), options);
    QSet<QRgb> colours;
    for (int n = 1; n <= SectorCount; ++n) {
        colours.insert(SectorTable.Sector(n)->StartColour);
        colours.insert(SectorTable.Sector(n)->EndColour);
    }
    // A set drops duplicates, so the count reaches two per sector only if no start or end colour
    // is shared with another. With 3 sectors, one repeated colour would leave 5 instead of 6.
    EXPECT_EQ(colours.size(), 2 * SectorCount);
    EXPECT_FALSE(colours.contains(0));
    // fromRgba keeps the alpha part and QColor compares it, so the colour must be fully opaque as
    // well as the right shade.
    EXPECT_EQ(QColor::fromRgba(SectorTable.Sector(1)->StartColour), QColor(0x80, 0, 0)); // dark red
    EXPECT_EQ(QColor::fromRgba(SectorTable.Sector(2)->EndColour), QColor(0, 0, 0xFF));   // blue
    SectorTable = TSectorTable();
}

TEST_F(MainWindowTest, EditionsOneAndTwoShowTheReducedMainWindow)
{
    // Reduced and filesOnly are separate because they do not always go together: "ZAVO Tools Pro"
    // has the full window but no live source.
    struct Case {
        const char* title;
        bool reduced;
        const char* picture; // shown in the edition's panel
        bool filesOnly;      // no live source: no source switch and no telemetry
    };
    const Case cases[] = {{"Kestrane Tools", true, "Image1", true},
                          {"Pellarmont Tools", true, "Pellarmont_Image", true},
                          {"ZAVO Tools", false, nullptr, false},
                          {"ZAVO Tools Pro", false, nullptr, true}};
    for (const Case& c : cases) {
        TMainOptions options;
        options.Title = QString::fromLatin1(c.title);
        // The title is fixed at construction, so each row needs a window of its own, taken down at
        // the end of the round.
        start(allServices(), options);
        for (const char* name : {"ppRepGen_Item", "MemStore_Item", "TBSubmenuItem1", "TBSubmenuItem2",
                                 "TBSubmenuItem3", "DeviationSetup_Item"})
            EXPECT_EQ(main->Item(QLatin1String(name))->isVisible(), !c.reduced) << c.title << " " << name;
        for (const char* name : {"Source_Item", "Internet_Item", "TelemetryMode_Item"})
            EXPECT_EQ(main->Item(QLatin1String(name))->isVisible(), !c.filesOnly) << c.title << " " << name;
        // The panel is expected in every edition and is merely hidden in the full ones, so the
        // null check applies to all rows.
        auto* panel = main->findChild<QWidget*>(QStringLiteral("Kestrane_Panel"));
        ASSERT_NE(panel, nullptr);
        // isVisibleTo asks whether the widget would show if the window did, so the result depends
        // on the panel's own state and not on the window's.
        EXPECT_EQ(panel->isVisibleTo(main.get()), c.reduced) << c.title;
        if (c.picture != nullptr) {
            EXPECT_TRUE(panel->findChild<QLabel*>(QLatin1String(c.picture))->isVisibleTo(main.get())) << c.title;
        }
        EXPECT_EQ(main->Item(QStringLiteral("ppKalman_Item"))->text(),
                  Translations::tr(c.reduced ? "IDS_FILEREPAIR" : "IDS_KALMANFILTER"))
            << c.title;
        // One card format item: renamed in these editions, the same handler.
        EXPECT_EQ(main->Item(QStringLiteral("Format_Item"))->text(),
                  QLatin1String(c.reduced ? "Format MMC" : "Format Compact Flash"))
            << c.title;
        // The left side is true for an empty tool tip or for one other than the edition's hint. In
        // a reduced edition it must be false, so the tool tip has to be that hint and not be
        // empty.
        EXPECT_EQ(main->Item(QStringLiteral("Load_Item"))->toolTip().isEmpty() ||
                      main->Item(QStringLiteral("Load_Item"))->toolTip() != Translations::tr("IDS_KSLOAD_HINT"),
                  !c.reduced)
            << c.title;
        main->SetServices({});
        main.reset();
    }
}

// Other windows run the main window's commands through RunItem: an item the edition hides still runs its
// command, a disabled one (its subsystem missing, or locked by a window) does not, hidden or shown.
TEST_F(MainWindowTest, RunItemRunsAnItemTheEditionHidesButNeverADisabledOne)
{
    TMainOptions options;
    options.Title = QStringLiteral("Pellarmont Tools");
    start(allServices(), options);
    const QString repGenItem = QStringLiteral("ppRepGen_Item");
    ASSERT_FALSE(main->Item(repGenItem)->isVisible());
    struct Step {
        bool Enabled;
        bool Runs;
    };
    // Off and on again: the third step proves that enabling restores the command and that one
    // refusal has no lasting effect.
    for (const Step& step : {Step{true, true}, Step{false, false}, Step{true, true}}) {
        main->SetItemEnabled(repGenItem, step.Enabled);
        EXPECT_EQ(main->ItemEnabled(repGenItem), step.Enabled);
        log.calls.clear();
        EXPECT_EQ(main->RunItem(repGenItem), step.Runs) << step.Enabled;
        // The return value and the call to the service are checked separately, so RunItem cannot
        // report a run that did not happen.
        EXPECT_EQ(log.has(QStringLiteral("ShowReportGenerator")), step.Runs) << step.Enabled;
        // Changing the enabled state must not bring a hidden item back on screen.
        EXPECT_FALSE(main->Item(repGenItem)->isVisible());
    }
    // Shown, without its subsystem: disabled, so it does not run.
    ASSERT_TRUE(main->Item(QStringLiteral("Graph_Item"))->isVisible());
    EXPECT_FALSE(main->RunItem(QStringLiteral("Graph_Item")));
    // A name that belongs to no item is answered with false, just like a disabled one.
    EXPECT_FALSE(main->RunItem(QStringLiteral("NoSuch_Item")));
}

#include "test_MainWindow.moc"

TEST_F(MainWindowTest, ALongFileNameNeverMovesTheToolbarsAndIsShownWholeInItsToolTip)
{
    start(allServices());
    QWidget* modules = main->findChild<QToolBar*>(QStringLiteral("TBToolbar2"));
    ASSERT_NE(modules, nullptr);
    // A short name first, to record where the toolbar stands in the normal case. The invalid
    // QColor() means that no colour is given.
    main->SetSourceLabels(QStringLiteral("Current File: a.zav"), QStringLiteral("Run Time (secs): 1.00"), QColor());
    // Lets the layout settle before the position is measured; the same is done after the long
    // name.
    QCoreApplication::processEvents();
    const int left = modules->mapTo(main.get(), QPoint(0, 0)).x();
    const QString longName = QStringLiteral("Current File: ") + QString(120, QLatin1Char('x')) + QStringLiteral(".zav");
    main->SetSourceLabels(longName, QStringLiteral("Run Time (secs): 1.00"), QColor());
    QCoreApplication::processEvents();
    EXPECT_EQ(modules->mapTo(main.get(), QPoint(0, 0)).x(), left);
    // The label has to hold a shortened text here, otherwise the check below on handing it back
    // would prove nothing.
    EXPECT_NE(main->SourceLabel()->text(), longName);
    EXPECT_EQ(main->SourceLabel()->toolTip(), longName);
    // What the label shows, handed back with a new state, still stands for the whole name.
    main->SetSourceLabels(main->SourceLabel()->text(), QStringLiteral("No serial data"), Qt::red);
    // The shortened text is recognised as standing for the full name. Taken literally, it would
    // replace the name and the rest would be lost for good.
    EXPECT_EQ(main->SourceText(), longName);
    EXPECT_EQ(main->SourceLabel()->toolTip(), longName);
}

TEST_F(MainWindowTest, StaffModesShowOnTheBetaItem)
{
    struct Case {
        bool production, design;
        bool visible;
        QString text;
    };
    const Case cases[] = {
        {false, false, false, QString()},
        {true, false, true, QStringLiteral(" - Production Dept.")},
        {false, true, true, QStringLiteral(" - Design Dept.")},
    };
    start({});
    for (const Case& c : cases) {
        GlobalVariables->VersionInfo.ProductionMode = c.production;
        GlobalVariables->VersionInfo.DesignMode = c.design;
        // The flags are read from the global state when this is called, so one window can go
        // through all rows. With both false the item is hidden and its text emptied.
        main->ShowStaffMode();
        const QAction* beta = main->Item(QStringLiteral("BetaRelease_Item"));
        EXPECT_EQ(beta->isVisible(), c.visible);
        EXPECT_EQ(beta->text(), c.text);
    }
}

namespace
{
// Returns object names, not captions, so that lists can be compared across a change of language or
// wording.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << action->objectName();
    return names;
}
} // namespace

TEST_F(MainWindowTest, AFirstStartShowsIconsOnlyWithTheSmallToolbarInTools)
{
    start({});
    EXPECT_FALSE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"), true,
                                            RegistryRead, false));
    EXPECT_TRUE(main->CaptionsOff());
    EXPECT_EQ(button("TBToolbar2", "Graph_Item")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // In this state the small toolbar is hidden and its commands are reached through the Tools
    // menu, as the next checks show.
    EXPECT_FALSE(main->findChild<QToolBar*>(QStringLiteral("TBToolbar4"))->isVisibleTo(main.get()));
    const QStringList tools = texts(main->Item(QStringLiteral("Tools_Item"))->menu()->actions());
    EXPECT_TRUE(tools.contains(QStringLiteral("Summary_Item")));
    EXPECT_TRUE(tools.contains(QStringLiteral("Help_Item")));
    // The switch itself stays on the main toolbar and is not moved into the menu, so the captions
    // can be brought back with one click.
    EXPECT_FALSE(tools.contains(QStringLiteral("LargeButtons_Item")));
    QAction* item = main->Item(QStringLiteral("LargeButtons_Item"));
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(item->isChecked());
    // The caption names what a click will do, not the present state: "on" while captions are off,
    // and the opposite once they are shown.
    EXPECT_EQ(item->text(), Translations::tr("IDS_BUTTONTEXTON"));
    EXPECT_NE(button("TBToolbar2", "LargeButtons_Item"), nullptr);
}

TEST_F(MainWindowTest, ButtonTextComesBackInTheEarlierOrderWithTheNewTexts)
{
    start({});
    auto* small = main->findChild<QToolBar*>(QStringLiteral("TBToolbar4"));
    main->Item(QStringLiteral("LargeButtons_Item"))->trigger(); // captions on
    // Recorded with captions on, before the items are moved away, as the order they must return
    // to.
    const QStringList order = texts(small->actions());
    EXPECT_FALSE(main->CaptionsOff());
    EXPECT_EQ(main->height(), TMain::BarHeight);
    EXPECT_TRUE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"), false,
                                           RegistryRead, false));

    main->Item(QStringLiteral("LargeButtons_Item"))->trigger(); // off
    // A language change while the captions are off renames the items.
    main->Item(QStringLiteral("Graph_Item"))->setText(QStringLiteral("Grafik"));
    main->Item(QStringLiteral("LargeButtons_Item"))->trigger(); // on again
    EXPECT_EQ(texts(small->actions()), order);
    EXPECT_TRUE(small->isVisibleTo(main.get()));
    EXPECT_EQ(button("TBToolbar2", "Graph_Item")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The rename was made while the button showed no text, so this proves that the caption is
    // taken from the action and not from a copy saved when captions went off.
    EXPECT_EQ(button("TBToolbar2", "Graph_Item")->text(), QStringLiteral("Grafik"));
    EXPECT_EQ(main->Item(QStringLiteral("LargeButtons_Item"))->text(), Translations::tr("IDS_BUTTONTEXTOFF"));
}

TEST_F(MainWindowTest, WithoutCaptionsAToolWindowMenuKeepsOnlyItsFirstCaption)
{
    start({});
    QAction first(QStringLiteral("Graph"));
    QAction second(QStringLiteral("Print"));
    main->LinkNavigator({&first, &second});
    // Looks up the style of the button made for a linked action. The action must be on the
    // navigator toolbar, since the cast result is used unchecked.
    auto style = [this](QAction* action) {
        return qobject_cast<QToolButton*>(main->NavigatorToolbar()->widgetForAction(action))->toolButtonStyle();
    };
    EXPECT_EQ(style(&first), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(style(&second), Qt::ToolButtonIconOnly);
    main->Item(QStringLiteral("LargeButtons_Item"))->trigger();
    // The actions are linked again after the switch, as the style is checked for a menu linked
    // under the new setting.
    main->LinkNavigator({&first, &second});
    EXPECT_EQ(style(&second), Qt::ToolButtonTextBesideIcon);
    // The two actions are locals and end before the window does, so they are unlinked while they
    // still exist.
    main->LinkNavigator({});
}

TEST_F(MainWindowTest, ReportSettingsGoThroughTheConfigurationService)
{
    start({});
    EXPECT_TRUE(main->SaveReportGeneratorConfig().isEmpty()); // no service: nothing happens
    // The first window is destroyed before the second is made, because the global state belongs to
    // one window at a time.
    main.reset();
    start(allServices());
    EXPECT_EQ(main->SaveReportGeneratorConfig(), QStringLiteral("/tmp/report.cfg"));
    main->SaveDefaultReportGeneratorSettings();
    main->LoadConfiguration();
    main->LoadDefaultReportGeneratorSettings(true);
    // The 1 is the true passed to LoadDefaultReportGeneratorSettings. The calls are looked up one
    // by one, so their order is not part of this test.
    const QStringList expected = {QStringLiteral("SaveReportSettingsAs"), QStringLiteral("SaveReportDefaults"),
                                  QStringLiteral("LoadConfiguration"), QStringLiteral("LoadReportDefaults 1")};
    for (const QString& call : expected)
        EXPECT_TRUE(log.calls.contains(call)) << call.toStdString();
}

TEST_F(MainWindowTest, SummaryWaitsForTheLinkAndNeedsAPortWithTheLogger)
{
    start(allServices());
    int opened = 0;
    // Starts from the services already set and adds one opener, so the fakes remain connected.
    TMainServices services = main->Services();
    services.ToolWindows[TToolWindow::Summary] = [&opened, this] {
        // The item's tag is 1 while the window is being opened and 0 again afterwards, which the
        // check after the second trigger confirms.
        EXPECT_EQ(main->Item(QStringLiteral("Summary_Item"))->property("zavoTag").toInt(), 1);
        ++opened;
    };
    main->SetServices(services);
    // While the link is busy the command does nothing; it is not remembered either, as the count
    // is 1 and not 2 after the next trigger.
    link.transactionRunning = true;
    main->Item(QStringLiteral("Summary_Item"))->trigger();
    EXPECT_EQ(opened, 0);
    link.transactionRunning = false;
    main->Item(QStringLiteral("Summary_Item"))->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(main->Item(QStringLiteral("Summary_Item"))->property("zavoTag").toInt(), 0);
    GlobalVariables->RealTimeMode = true;
    // With a live source a port is needed. Without one the count stays at 1 and the user is told
    // to choose a port.
    link.portChosen = false;
    main->Item(QStringLiteral("Summary_Item"))->trigger();
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().text, Translations::tr("IDS_SELECTCOMPORT"));
    GlobalVariables->RealTimeMode = false;
}
