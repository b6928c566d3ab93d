// The report generator's set-up dialogs in ZavoTools as assembled: the test set-up, the column set-up from a
// header click, a column bound to a memory store, a button's icon, the pick-test dialog, a batch test over
// slot 0 and a batch run over several data files.
#include "ReportGeneratorProgram.h"

#include "config/uConfig.h"
#include "core/uMemoryStore.h"
#include "core/uRegistryRoutines.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "platform/ProgramFolders.h"
#include "reports/uColumnSetup.h"
#include "reports/uRepGenMemStore.h"
#include "reports/uRepGenPickTest.h"
#include "reports/uRepGenSelectIcon.h"
#include "reports/uRepGenTestSetup.h"
#include "reports/uTestIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{
/// Runs \a answer on the next modal dialog of type T as soon as it shows.
template <class T>
void whenShown(std::function<void(T&)> answer)
{
    // The poll runs in the event loop that the modal dialog itself spins, so this has to be called
    // before the step that opens the dialog; that step does not return until the answer has closed
    // it. The timer lives on the heap because this function returns long before the dialog shows.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // The cast gives null while no modal dialog is up or while one of another type is, and the
        // timer then just tries again 10 ms later.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, because an answer that spins the event loop would
            // otherwise be given a second time. Deletion is deferred since this lambda is still
            // running from the timer's own signal.
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        }
    });
    timer->start();
}

// A failed ASSERT returns from this helper alone; the calling test records the failure but goes
// on. The bytes reach the disk at the latest when the file object goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST_F(ReportGeneratorProgram, TheTestSetUpAppliesItsChangesAndMarksTheTestModified)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    // Lets events posted by the choice of the test be delivered, so the title read next is the
    // settled one.
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->windowTitle().contains(QStringLiteral("modified")));
    QAction* item = menuItem("TestSetup_Item");
    ASSERT_TRUE(item->isEnabled());

    // Closed without Apply, nothing changes.
    whenShown<TRepGenSetup>([](TRepGenSetup& dialog) {
        dialog.Control<QCheckBox>(QStringLiteral("startnowbox"))->click();
        dialog.reject();
    });
    // The answer is already waiting, so this call opens the dialog, has it ticked and rejected,
    // and only then returns to the checks.
    item->trigger();
    EXPECT_FALSE(window->Model().Conditions().StartNowOn);
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("modified")));

    // Makes the test count as picked from a file, so that the later check on PickedTest shows that
    // applying a change takes this state away again.
    window->SetPickedTest(folder.filePath(QStringLiteral("Hill.cvf")), 0);
    whenShown<TRepGenSetup>([](TRepGenSetup& dialog) {
        dialog.Control<QCheckBox>(QStringLiteral("startnowbox"))->click();
        dialog.Control<QLineEdit>(QStringLiteral("RowCountEdit"))->setText(QStringLiteral("500"));
        (void)dialog.ApplyClick();
    });
    item->trigger();
    EXPECT_TRUE(window->Model().Conditions().StartNowOn);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" (modified)")));
    EXPECT_FALSE(window->Run().PickedTest);
    // The 500 typed into the row count becomes a row limit of 499, one less than the number
    // entered.
    EXPECT_EQ(window->Model().Grid().RowLimit, 499);
}

// A test changed in German is the changed test in English too: its title says so in the language of now, after
// a live switch and after the window was closed in German and opened again in English.
TEST_F(ReportGeneratorProgram, AChangedTestIsTitledAsChangedInTheLanguageOfNow)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    const QString english = QStringLiteral("Report Generator - Accel Test (modified)");
    // The language is loaded before the window is told, because the window makes its texts anew
    // from whatever language is loaded when the message arrives.
    const auto toLanguage = [](QWidget* window, Translations::Language language) {
        ASSERT_TRUE(Translations::load(language));
        sendAppMessage(window, WM_LANGUAGECHANGED, language, 0);
    };
    toLanguage(window, Translations::German);
    whenShown<TRepGenSetup>([](TRepGenSetup& dialog) {
        dialog.Control<QCheckBox>(QStringLiteral("startnowbox"))->click();
        (void)dialog.ApplyClick();
    });
    menuItem("TestSetup_Item")->trigger();
    // The German title is kept whole, to be compared again after the switch to English and back.
    const QString german = window->windowTitle();
    EXPECT_TRUE(german.endsWith(QStringLiteral(" (") + Translations::tr("IDS_MODIFIED") + QLatin1Char(')')))
        << german.toStdString();
    // Without this check the comparisons below would also pass if the title never changed with the
    // language.
    EXPECT_NE(german, english);

    toLanguage(window, Translations::English);
    EXPECT_EQ(window->windowTitle(), english);
    toLanguage(window, Translations::German);
    EXPECT_EQ(window->windowTitle(), german);

    menuItem("Close_Item")->trigger();
    ASSERT_TRUE(waitFor([this] { return !subsystems.ReportGenerator->Exists(); }));
    // No window is left to be told of the change, so loading the language is enough here; the
    // window opened next has to build its title in English from the kept state of the test.
    ASSERT_TRUE(Translations::load(Translations::English));
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), english);
    EXPECT_TRUE(window->Model().Conditions().StartNowOn);
}

namespace
{
/// The report generator open on the built-in Accel Test, and every way of putting another test in its place.
class ChangedTestProgram : public ReportGeneratorProgram
{
protected:
    // One way of leaving the current test, as a table entry, so that the tests below can run the
    // same checks over all of them and name the way in a failure.
    struct Way {
        const char* name;
        /// Takes the way; \a answer queues the answers to the question and the save dialog when they are due.
        std::function<void(const std::function<void()>& answer)> take;
        // False for the Test Set-Up alone, which asks but keeps the changed test. It decides
        // whether the modified mark must be gone after a No, and which ways the Cancel test goes
        // through.
        bool replaces;
    };

    // Gives null when the drive does not load or the window does not open. ASSERT macros cannot be
    // used in a function that returns a value, so each caller has to assert on the result.
    TRepGen* openOnAccelTest()
    {
        start();
        if (!loadDrive(shortDrive()))
            return nullptr;
        TRepGen* window = open();
        if (window != nullptr)
            window->DefaultTestItem(4)->trigger();
        return window;
    }
    /// A saved test file for the ways that load one.
    static QString savedTest() { return QDir(TConfig::SavedTestsFolder()).filePath(QStringLiteral("Accel Test.cvf")); }
    // The lambdas outlive this call, so they hold the window pointer and the file path by value.
    // Each one calls its answer just before the step that raises the question, and cleans up after
    // itself so that the next way starts from an open, idle report generator.
    std::vector<Way> ways(TRepGen* window)
    {
        const QString saved = savedTest();
        return {
            {"Test Set-Up",
             [this](const std::function<void()>& answer) {
                 // The question comes before the dialog, so its answer is queued first; the set-up
                 // dialog that follows is then rejected, which changes nothing in the test.
                 answer();
                 whenShown<TRepGenSetup>([](TRepGenSetup& dialog) { dialog.reject(); });
                 menuItem("TestSetup_Item")->trigger();
             },
             false},
            {"Pick Test F4, Load",
             [this, window](const std::function<void()>& answer) {
                 // Opening the list asks nothing. The question comes only with the load, so the
                 // answer is queued between the two.
                 menuItem("PickTest2_Item")->trigger();
                 ASSERT_NE(window->PickTestDialog(), nullptr);
                 answer();
                 window->PickTestDialog()->LoadClick();
                 // A load that stopped leaves the list open.
                 if (window->PickTestDialog() != nullptr)
                     window->PickTestDialog()->close();
                 // The dialog goes away through the event loop and not at once; the next round
                 // must not find the old one still there.
                 ASSERT_TRUE(waitFor([window] { return window->PickTestDialog() == nullptr; }));
             },
             true},
            {"a default test button",
             [window](const std::function<void()>& answer) {
                 answer();
                 window->DefaultTestItem(1)->trigger();
             },
             true},
            {"Run Batch Test F6",
             [this, window, saved](const std::function<void()>& answer) {
                 window->Model().Conditions().Batch.Entries = {saved};
                 answer();
                 main->FunctionKey(Qt::Key_F6, 0);
                 // Both conditions are needed: between the entries of a batch no scan may be
                 // running although the batch is still on. When the batch was refused, neither is
                 // set and the wait ends at once.
                 ASSERT_TRUE(waitFor([&] { return !window->Model().Conditions().Batch.On && !window->Run().Running; }));
             },
             true},
            {"Load Configuration",
             [this, saved](const std::function<void()>& answer) {
                 // The path of the file to load is queued ahead of the answer, because the answer
                 // may queue a path of its own for the save dialog.
                 dialogs.pushPath(saved);
                 answer();
                 main->LoadConfiguration();
             },
             true},
        };
    }
    /// The questions whether to save the changed test, asked since the calls were last cleared.
    QList<ScriptedDialogs::Call> questions() const
    {
        // Picks the questions out of all recorded dialogs by the start of their text in the
        // language now loaded, so file dialogs and other messages are not counted.
        QList<ScriptedDialogs::Call> asked;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            if (call.text.startsWith(Translations::tr("IDS_TESTMODIFIED")))
                asked << call;
        return asked;
    }
};
} // namespace

// Every way that puts another test in place of a changed one asks first whether to save it; the Test Set-Up
// asks before it opens and leaves the test changed.
TEST_F(ChangedTestProgram, EveryWayThatReplacesAChangedTestAsksFirst)
{
    TRepGen* window = openOnAccelTest();
    ASSERT_NE(window, nullptr);
    // The batch and the configuration load use this file by its path; if it were missing they
    // would fail for a reason that has nothing to do with the question.
    ASSERT_TRUE(QFile::exists(savedTest()));
    for (const Way& way : ways(window)) {
        SCOPED_TRACE(way.name);
        // Set again for each way, since the way before it may have replaced the test and cleared
        // the mark.
        window->MarkTestModified();
        dialogs.clearCalls();
        way.take([this] { dialogs.pushButton(QMessageBox::No); });
        // An ASSERT that fails inside a way leaves only its lambda, so the test has to stop here
        // itself.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(questions().size(), 1);
        // After a No the mark must be gone exactly when the way replaces the test: still there for
        // the Test Set-Up, gone for the other four.
        EXPECT_EQ(window->windowTitle().contains(QStringLiteral("(modified)")), !way.replaces)
            << window->windowTitle().toStdString();
    }
}

// The question offers Cancel; Cancel, or Yes and then a save that did not happen, keeps the changed test and
// replaces nothing on every way that asks.
TEST_F(ChangedTestProgram, ACancelOrASaveThatDidNotHappenKeepsTheChangedTest)
{
    TRepGen* window = openOnAccelTest();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QFile::exists(savedTest()));
    // The folder in this path does not exist, so the file cannot be created and the save fails
    // after the user has said Yes.
    const QString unwritable = folder.filePath(QStringLiteral("no such folder/kept.cvf"));
    const struct {
        const char* name;
        std::function<void()> answer;
    } answers[] = {
        {"Cancel", [this] { dialogs.pushButton(QMessageBox::Cancel); }},
        {"Yes, then Cancel in the save dialog",
         [this] {
             dialogs.pushButton(QMessageBox::Yes);
             dialogs.pushPath(QString());
         }},
        {"Yes, then a save that failed",
         [this, unwritable] {
             dialogs.pushButton(QMessageBox::Yes);
             dialogs.pushPath(unwritable);
         }},
    };
    for (const Way& way : ways(window)) {
        // The Test Set-Up replaces nothing, so only four ways remain, each tried with three
        // answers: twelve rounds in all.
        if (!way.replaces)
            continue;
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(way.name) + " / " + answer.name);
            window->MarkTestModified();
            // Taken after the marking, so it holds the modified mark and the comparison below also
            // proves that the mark stayed.
            const QString before = window->windowTitle();
            window->Model().Conditions().StartSpeed = 42.5; // the change that must survive
            dialogs.clearCalls();
            way.take(answer.answer);
            ASSERT_FALSE(HasFatalFailure());
            const QList<ScriptedDialogs::Call> asked = questions();
            // Has to be an ASSERT, because the next line reads the first element of the list.
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(window->windowTitle().toStdString(), before.toStdString());
            EXPECT_EQ(window->Model().Conditions().StartSpeed, 42.5);
            EXPECT_FALSE(window->Model().Conditions().Batch.On);
            EXPECT_FALSE(QFile::exists(unwritable));
        }
    }
}

TEST_F(ReportGeneratorProgram, AHeaderClickSetsUpTheColumnAndAUseBoxTicksTheFinishedTests)
{
    start();
    ASSERT_TRUE(loadDrive(shortDrive(2.0)));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());
    // A reference to the live grid, so the loops after the column set-up see the new column
    // without fetching it again.
    const TGridInfo& grid = window->Model().Grid();
    int endRows = 0;
    for (int row = 1; row < grid.Length; ++row)
        endRows += grid.Rows[size_t(row)].IsEndRow ? 1 : 0;
    // With no end rows, the later comparison of boxes with end rows would pass as 0 against 0 and
    // prove nothing.
    ASSERT_GT(endRows, 0);

    const int column = 9;
    whenShown<TColumnSetupForm>([](TColumnSetupForm& form) {
        form.ParameterListBox()->setCurrentIndex(ColumnKind::UseBox);
        // Qt sends activated only when a user makes the choice, not for setCurrentIndex, so it is
        // emitted by hand for the form to react to the new kind.
        emit form.ParameterListBox()->activated(ColumnKind::UseBox);
        form.OKButton()->click();
    });
    QHeaderView* header = window->Grid()->horizontalHeader();
    // A header gets its mouse events through its viewport, and the section's position is asked in
    // viewport coordinates so that it holds when the grid is scrolled. The click opens the modal
    // form and returns after its OK button was pressed.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(column) + 4, 4));
    EXPECT_EQ(grid.Columns[column].Kind, ColumnKind::UseBox);
    EXPECT_EQ(grid.Columns[column].Label, QStringLiteral("use"));
    int boxes = 0;
    for (int row = 1; row < grid.Length; ++row)
        boxes += grid.cell(column, row).Icon == CellIcon::UseBox ? 1 : 0;
    // One box for each end row and none elsewhere: a box on an ordinary row would make the count
    // too high.
    EXPECT_EQ(boxes, endRows);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("modified")));
}

TEST_F(ReportGeneratorProgram, AColumnBoundToAMemoryStoreKeepsItsNameAcrossARestart)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    TResultsGrid* grid = window->Grid();
    // The menu action works on the cell clicked last. Here that is column 1, the column the memory
    // store is expected to hold below.
    grid->SetClickedCell(0, 1);
    whenShown<TRepGenMemStore>([](TRepGenMemStore& dialog) {
        dialog.StoreBox()->setCurrentIndex(1);
        dialog.NameEdit()->setText(QStringLiteral("Top [speed]"));
        dialog.ColumnAverageBox()->click();
        dialog.Apply();
    });
    QAction* assign = grid->ColumnMenu()->findChild<QAction*>(QStringLiteral("AssignColumnToMemStore"));
    ASSERT_NE(assign, nullptr);
    assign->trigger();
    EXPECT_EQ(MemoryStores[1].Column, 1);
    EXPECT_EQ(MemoryStores[1].Flags, 8);
    EXPECT_TRUE(window->Model().Grid().Columns[1].ShowColumnAverage);
    // The name in memory is wiped first, so what is compared can only come from the stored
    // settings. It returns with round brackets in place of the square ones that were typed.
    MemoryStores[1].Name.clear();
    ReadMemoryStores();
    EXPECT_EQ(MemoryStores[1].Name, QStringLiteral("Top (speed)"));
}

TEST_F(ReportGeneratorProgram, AssignIconShowsTheChosenPictureOnTheButton)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    QAction* icon = window->NavigatorMenu().findChild<QAction*>(QStringLiteral("Accel_Test_Icon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->isEnabled());
    whenShown<TRepGenSelectIcon>([](TRepGenSelectIcon& dialog) { dialog.Button(0)->click(); });
    icon->trigger();
    // Icons cannot be compared directly, so both are drawn at 32 pixels and compared as images.
    EXPECT_EQ(window->DefaultTestItem(4)->icon().pixmap(32).toImage(), TestIcons::Icon(TestIcons::Brake).pixmap(32).toImage());
    // The key ends in 4, the number of the default test whose icon was changed. The fallback of -1
    // makes a value that was never written differ from the expected icon.
    EXPECT_EQ(TRegistryRoutines().IntegerValue(DefaultTests + QStringLiteral("4"), QStringLiteral("Icon"), -1, RegistryRead, false),
              TestIcons::Brake);
}

TEST_F(ReportGeneratorProgram, PickTestListsTheSavedTestsAndMarksTheChosenOne)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    ASSERT_TRUE(subsystems.Config->SaveReportSettings(folder.filePath(QStringLiteral("Hill.cvf"))).isEmpty());
    // Queued for the folder choice that SelectDirectoryClick makes. The folder holds the one test
    // saved above, hence the count of 1.
    dialogs.pushPath(folder.path());
    main->FunctionKey(Qt::Key_F4, 0);
    TRepGenPickTest* pick = window->PickTestDialog();
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(waitFor([pick] { return pick->isVisible(); }));
    pick->SelectDirectoryClick();
    ASSERT_EQ(pick->TestList()->count(), 1);
    pick->LoadClick();
    ASSERT_TRUE(waitFor([window] { return window->PickTestDialog() == nullptr; }));
    EXPECT_TRUE(window->Run().PickedTest);
    EXPECT_EQ(window->Run().PickedTestFile, folder.filePath(QStringLiteral("Hill.cvf")));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ReportGeneratorProgram, ABatchTestRunsItsEntriesInOrderUnderHeaderRowsAndStopsAtAMissingOne)
{
    start();
    ASSERT_TRUE(loadDrive(shortDrive(2.0)));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    const QString first = folder.filePath(QStringLiteral("First Test.cvf"));
    const QString second = folder.filePath(QStringLiteral("Second Test.cvf"));
    ASSERT_TRUE(subsystems.Config->SaveReportSettings(first).isEmpty());
    ASSERT_TRUE(subsystems.Config->SaveReportSettings(second).isEmpty());
    // A reference, so the wait below sees the batch state change as the entries run.
    TTestConditions& conditions = window->Model().Conditions();
    conditions.Batch.Entries = {first, second};
    QAction* run = menuItem("BatchTest_Menu");
    ASSERT_TRUE(run->isEnabled());
    main->FunctionKey(Qt::Key_F6, 0);
    // The long limit of 20 seconds covers two complete scans. The batch flag is tested along with
    // the running flag so that the pause between the entries is not taken for the end.
    ASSERT_TRUE(waitFor([&conditions, window] { return !conditions.Batch.On && !window->Run().Running; }, 20000));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - (2/2)")));
    const TGridInfo& grid = window->Model().Grid();
    // Each header row carries its entry's name in the first column without a label. The search
    // stops there, so a row gives one text at most, and the list shows the order of the entries as
    // well as their names.
    QStringList headers;
    for (int row = 1; row < grid.Length; ++row)
        if (grid.Rows[size_t(row)].Role == RowRole::BatchHeader)
            for (int c = 0; c < TGridInfo::ColumnCount; ++c)
                if (grid.Columns[size_t(c)].Label.isEmpty()) {
                    headers << grid.cell(c, row).Text;
                    break;
                }
    EXPECT_EQ(headers, QStringList({"First Test", "Second Test"}));

    // A vanished test ends the batch, so F6 can start it again.
    QFile::remove(second);
    // The list still names both files, so the first entry can run again and the batch meets the
    // missing file only at the second.
    window->Reset();
    main->FunctionKey(Qt::Key_F6, 0);
    ASSERT_TRUE(waitFor([&] { return dialogs.calls().size() > 0 && dialogs.calls().back().text.startsWith("File not found"); }, 20000));
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("File not found - ") + second);
    ASSERT_TRUE(waitFor([window] { return !window->Run().Running; }));
    EXPECT_FALSE(conditions.Batch.On);
}

namespace
{
// Three short drives as data files in \a folder, each a second longer than the one before; none when one
// cannot be written.
QStringList writeBatchDrives(const QTemporaryDir& folder)
{
    QStringList files;
    // The lengths are 2, 3 and 4 seconds for drive0, drive1 and drive2, so a file can be told by
    // its number of samples.
    for (int i = 0; i < 3; ++i) {
        files << folder.filePath(QStringLiteral("drive%1.zav").arg(i));
        if (!SimulatedTestDrive::WriteZav(files.back(), shortDrive(2.0 + i)))
            return {};
    }
    return files;
}
} // namespace

TEST_F(ReportGeneratorProgram, ABatchRunScansEachFileInTurnAndPassesOverADamagedOne)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    QStringList files = writeBatchDrives(folder);
    ASSERT_EQ(files.size(), 3);
    // The order becomes drive0, damaged, drive1, drive2. As the run goes backwards, drive0 is
    // still to come after the damaged file, which shows that the run carries on past it.
    files.insert(1, folder.filePath(QStringLiteral("damaged.zav")));
    writeFile(files[1], "not a data file\r\n");
    // A choice of several files is scripted as one text with a line break between the paths.
    dialogs.pushPath(files.join(QLatin1Char('\n')));
    QAction* batchRun = menuItem("BatchRun_Item");
    ASSERT_TRUE(batchRun->isEnabled());
    batchRun->trigger();
    ASSERT_TRUE(waitFor([window] { return !window->Run().Running; }, 20000));
    const QList<TRowData> rows = testRows();
    QSet<int> fileNumbers;
    QSet<QString> names;
    QString firstFile;
    for (const TRowData& row : rows) {
        fileNumbers << row.FileNumber;
        // Only a test's end row names its data file.
        if (row.FileName.isEmpty())
            continue;
        names << QFileInfo(row.FileName).fileName();
        if (firstFile.isEmpty())
            firstFile = QFileInfo(row.FileName).fileName();
    }
    // The numbers have no gap: the damaged file adds no rows and uses up no number.
    EXPECT_EQ(fileNumbers, QSet<int>({0, 1, 2}));
    EXPECT_EQ(names, QSet<QString>({"drive0.zav", "drive1.zav", "drive2.zav"}));
    // Files run from the last chosen to the first.
    EXPECT_EQ(firstFile, QStringLiteral("drive2.zav"));
}

// A scan still running when the batch run's wait for it ends keeps its file: the run pauses it, says so and
// loads nothing more; F3 then finishes that file's scan.
TEST_F(ReportGeneratorProgram, ABatchRunWhoseScanOutlastsTheWaitPausesItAndLoadsNoFurtherFile)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    const QStringList files = writeBatchDrives(folder);
    ASSERT_EQ(files.size(), 3);
    window->SetBatchScanTimeLimit(0); // the scan has only just begun when the wait ends
    dialogs.clearCalls();
    dialogs.pushPath(files.join(QLatin1Char('\n')));
    menuItem("BatchRun_Item")->trigger();
    // Checked without a wait, because the batch run waits for its scan inside the call and has
    // given its message by the time trigger returns.
    ASSERT_FALSE(dialogs.calls().isEmpty());
    // The message names files[2], the last one chosen, because that is the file a batch run starts
    // with.
    EXPECT_EQ(dialogs.calls().back().text,
              QStringLiteral("The scan of %1 did not end within an hour. It is paused and the batch run stops here.")
                  .arg(QDir::toNativeSeparators(files[2])));
    EXPECT_FALSE(window->Run().Running);
    EXPECT_TRUE(window->Run().Paused);
    QString loaded;
    ASSERT_TRUE(GlobalVariables->FileData.GetFileName(0, loaded));
    EXPECT_EQ(QFileInfo(loaded).fileName(), QStringLiteral("drive2.zav"));

    // Resumed, the paused scan runs its own file to the end: every row is of that file.
    main->FunctionKey(Qt::Key_F3, 1);
    // The scan must be seen running first; otherwise the state before the restart could be taken
    // for its end.
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(runEnded());
    QSet<QString> names;
    for (const TRowData& row : testRows())
        if (!row.FileName.isEmpty())
            names << QFileInfo(row.FileName).fileName();
    EXPECT_EQ(names, QSet<QString>({"drive2.zav"}));
    // drive2 was written with 2.0 + 2 = 4.0 seconds, so an equal sample count shows that its data
    // is still loaded in full and no shorter file took its place.
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(0), int(shortDrive(4.0).samples.size()));
}

TEST_F(ReportGeneratorProgram, TheDefaultBatchListComesBackWhenTheWindowOpensAgain)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    // This refers into the open window's model, so it is used only up to the close; the checks
    // after reopening fetch the batch from the new window.
    TBatchTest& batch = window->Model().Conditions().Batch;
    batch.BatchFileName = QStringLiteral("Brakes");
    batch.Entries = {folder.filePath(QStringLiteral("a.cvf")), folder.filePath(QStringLiteral("b.cvf"))};
    window->close();
    // The file is read only once the window is gone, since the list is saved as part of closing.
    ASSERT_TRUE(waitFor([this] { return repGen() == nullptr; }));
    QFile file(QDir(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings)).filePath(QStringLiteral("RepGen.btf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The batch name stands in brackets as the second line, right after the heading of the file.
    EXPECT_TRUE(file.readAll().startsWith("[Report Generator Batch Test Settings]\r\n[Brakes]\r\n"));
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Model().Conditions().Batch.BatchFileName, QStringLiteral("Brakes"));
    EXPECT_EQ(window->Model().Conditions().Batch.Entries.size(), 2);
}
