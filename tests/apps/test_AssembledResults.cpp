// The report generator's results in ZavoTools as assembled: a scan's rows auto-saved after each test, and
// "Save Results" of the toolbar writing the chosen kind, both read back by their readers.
#include "AssembledProgram.h"

#include "support/SimulatedTestDrive.h"

#include "../reports/ResultsReadBack.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"
#include "reports/uResultsFormat.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// Runs whole scans of a synthetic drive in the assembled program and compares the results files
// left on disk with the grid model in memory. The fixture writes the drive into a temporary
// folder, loads it and opens the report window; both steps go through the main window, so start()
// comes first. A test then sets the auto-save conditions, starts the run from the menu and waits
// for it to begin and end before it looks at files, rows or recorded dialogs.
class ResultsProgram : public AssembledProgram
{
protected:
    // Waits until the window reports its keys enabled, as triggering the item alone does not show
    // that it is ready. A missing or disabled item, no window or a timeout gives nullptr, which
    // the callers assert on.
    TRepGen* open()
    {
        QAction* item = main->Item(QStringLiteral("ppRepGen_Item"));
        if (item == nullptr || !item->isEnabled())
            return nullptr;
        item->trigger();
        TRepGen* window = subsystems.ReportGenerator->RepGen();
        if (window == nullptr || !waitFor([window] { return window->KeysEnabled(); }))
            return nullptr;
        return window;
    }
    /// Loads \a tests standing starts, one after the other along the road, as the file of slot 1.
    bool loadDrive(int tests = 1)
    {
        ReportDrives::Profile profile;
        profile.standSeconds = 1.0;
        profile.holdSeconds = 2.0;
        profile.endStandSeconds = 1.0;
        const ReportDrives::Drive one = ReportDrives::StandingStartHoldBrake(profile);
        ReportDrives::Drive drives = one;
        for (int n = 1; n < tests; ++n) {
            // A copy, not a reference: the push_back below may reallocate the vector and leave a
            // reference dangling.
            const ReportDrives::Sample last = drives.samples.back();
            for (ReportDrives::Sample sample : one.samples) {
                // The extra sample period keeps time rising across the join. With samples from 0
                // to 30 s at 10 Hz, the next start begins at 30.1 s, not at a second 30 s.
                sample.seconds += last.seconds - one.samples.front().seconds + 1.0 / one.rateHz;
                // The next start begins at the longitude where the last one ended, so the position
                // does not jump.
                sample.longitude += last.longitude - one.samples.front().longitude;
                drives.samples.push_back(sample);
            }
        }
        const ReportDrives::Drive drive = SimulatedTestDrive::AtStreamResolution(drives);
        const QString path = folder.filePath(QStringLiteral("drive.zav"));
        if (!SimulatedTestDrive::WriteZav(path, drive))
            return false;
        main->Services().DataFiles->LoadPresetFile(path, 1);
        // Slot 1 of the loader is index 0 here; equal counts show that no sample was lost on the
        // way through the file.
        return GlobalVariables->FileData.GetSampleCount(0) == int(drive.samples.size());
    }
    /// Every row of the model a results file takes, comment rows first, then the header, then the rows.
    void expectFileHoldsTheModel(const QString& path, const TRepGenModel& model)
    {
        const ResultsGrid::TModelResultsSheet sheet = ResultsGrid::ResultsSheet(model);
        const ReadBackRows rows = ReadResultsBack(path);
        // The size checks come before the indexing they protect. A failed one leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(rows.size(), sheet.Rows()) << path.toStdString();
        for (int r = 0; r < sheet.Rows(); ++r) {
            ASSERT_EQ(rows[r].size(), sheet.Columns()) << r;
            for (int c = 0; c < sheet.Columns(); ++c)
                ExpectCellReadBack(rows[r][c], sheet.Tick(r, c), sheet.Text(r, c), TResultsFileFormat::Csv, r, c);
        }
    }

    QTemporaryDir folder;
};

TEST_F(ResultsProgram, AScanAutoSavesEachTestAndSaveResultsWritesTheChosenKind)
{
    start();
    ASSERT_TRUE(loadDrive());
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    TTestConditions& conditions = window->Model().Conditions();
    conditions.AutoSave.On = true;
    conditions.AutoSave.Format = 1;
    conditions.AutoSave.Extension = QStringLiteral(".csv");
    conditions.AutoSave.BaseFileName = folder.filePath(QStringLiteral("auto"));
    // The index becomes part of the name: base "auto", index 1 and ".csv" give auto-1.csv. It
    // moves to 2 once that file is written.
    conditions.AutoSave.FileIndex = 1;
    conditions.NewFileEachTest = true;

    dialogs.clearCalls();
    window->MenuItem(QStringLiteral("Start_Item"))->trigger();
    // The start is awaited first, since "not running" is also true before the run begins and the
    // next wait would pass at once.
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(waitFor([window] { return !window->Run().Running; }, 20000));
    const QString autoFile = folder.filePath(QStringLiteral("auto-1.csv"));
    ASSERT_TRUE(QFileInfo::exists(autoFile));
    // The rows are only marked for clearing at this point; the comparison below still needs them
    // in the model.
    EXPECT_TRUE(window->Model().Grid().ClearRowsPending);
    EXPECT_EQ(conditions.AutoSave.FileIndex, 2);
    expectFileHoldsTheModel(autoFile, window->Model());

    dialogs.pushPath(folder.filePath(QStringLiteral("saved")));
    // Queued before the trigger because the format dialog is modal: the click has to run from the
    // dialog's own event loop while the trigger is still waiting.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TResultsFormat*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->Item(2), Qt::LeftButton);
    });
    window->MenuItem(QStringLiteral("SaveResults_Item"))->trigger();
    // The scripted path had no extension; the chosen kind adds ".csv".
    const QString saved = folder.filePath(QStringLiteral("saved.csv"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    expectFileHoldsTheModel(saved, window->Model());
}

// Auto-save that cannot write its file: no test of the run is saved, and when the run stops the user is told
// once how many were not, and why.
TEST_F(ResultsProgram, EveryResultTheAutoSaveCouldNotWriteIsToldWhenTheRunStops)
{
    start();
    // Two tests in one run, so that a message for each failure would differ from one message for
    // the run.
    ASSERT_TRUE(loadDrive(2));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    TTestConditions& conditions = window->Model().Conditions();
    conditions.AutoSave.On = true;
    conditions.AutoSave.Format = 1;
    conditions.AutoSave.Extension = QStringLiteral(".csv");
    conditions.AutoSave.BaseFileName = folder.filePath(QStringLiteral("auto"));
    conditions.AutoSave.FileIndex = 1;
    conditions.NewFileEachTest = true;
    const QString blocked = folder.filePath(QStringLiteral("auto-1.csv"));
    // A folder cannot be opened as a file for writing, so the save fails under exactly the name
    // that index 1 gives.
    ASSERT_TRUE(QDir().mkpath(blocked)); // a folder where the results file would go

    dialogs.clearCalls();
    window->MenuItem(QStringLiteral("Start_Item"))->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(waitFor([window] { return !window->Run().Running; }, 20000));
    QStringList errors;
    for (const ScriptedDialogs::Call& call : dialogs.calls())
        if (call.callKind == ScriptedDialogs::CallKind::Message && call.kind == MessageKind::Error)
            errors << call.text;
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
    int tests = 0;
    const TGridInfo& grid = window->Model().Grid();
    // Each finished test leaves one end row, so counting these gives the number the message has to
    // state, 2 for two tests.
    for (int r = 0; r < grid.Length && r < int(grid.Rows.size()); ++r)
        tests += grid.Rows[size_t(r)].IsEndRow ? 1 : 0;
    EXPECT_GE(tests, 2);
    const QString told = QStringLiteral("Tests of this run whose results were not auto-saved: %1\r\n").arg(tests);
    EXPECT_TRUE(errors.first().startsWith(told)) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(blocked)) << errors.first().toStdString();
    // The index stays at 1 because nothing was written under that number.
    EXPECT_EQ(conditions.AutoSave.FileIndex, 1);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

} // namespace
