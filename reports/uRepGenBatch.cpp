// The report generator's test set-up, pick test, batch tests and batch runs.
#include "uRepGen.h"

#include "reports/uBatchTestFile.h"
#include "reports/uRepGenBatchTest.h"
#include "reports/uRepGenPickTest.h"
#include "reports/uRepGenTestSetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace
{
// A position counts as unset only when both coordinates are exactly zero, so a gate on the equator
// or on the zero meridian still shows as numbers. Latitude comes first, then longitude.
QString gateText(const TSplitRecord& gate)
{
    if (gate.Latitude1 == 0 && gate.Longitude1 == 0)
        return Translations::tr("IDS_NOTDEFINED");
    return RegionalSettings::ShownGeneral(gate.Latitude1, 10) + QStringLiteral(" : ") +
           RegionalSettings::ShownGeneral(gate.Longitude1, 10);
}
} // namespace

// Without a main window the save and load hooks stay empty. The gate texts are built when the
// dialog calls them, not here, so they follow the current split settings. The lambdas hold this
// object's pointer and must not outlive it.
TRepGenSetupHooks TRepGen::setupHooks()
{
    TRepGenSetupHooks hooks;
    if (m_hooks.Main != nullptr) {
        hooks.SaveSetUp = [this] { return m_hooks.Main->SaveReportGeneratorConfig(); };
        hooks.LoadSetUp = [this] { m_hooks.Main->LoadConfiguration(); };
    }
    hooks.ResetGrid = [this] { Reset(); };
    hooks.StartFinishText = [this] { return gateText(m_globals.SplitInfo.StartFinish); };
    hooks.FinishText = [this] { return gateText(m_globals.SplitInfo.Finish); };
    return hooks;
}

void TRepGen::showTestSetup()
{
    TRepGenSetup dialog(*m_model, setupHooks(), this);
    m_setupDialog = &dialog;
    // Kept from before the dialog opens, so that a change of the limit can be noticed once it has
    // closed.
    const int rowLimit = m_model->Grid().RowLimit;
    // Only the report generator's own intake waits; the stream, live windows and PC logging go on.
    m_run.IntakePaused = true;
    const int result = dialog.exec();
    m_run.IntakePaused = false;
    // The dialog lives on this stack frame, so the pointer is dropped before the frame ends.
    m_setupDialog = nullptr;
    if (result == QDialog::Accepted && dialog.Modified()) {
        m_run.PickedTest = false;
        MarkTestModified();
    }
    // The checks from here on also run after a cancel, since they compare what really changed and
    // not how the dialog was closed.
    if (dialog.UnitsChanged())
        (void)postAppMessage(this, WM_UNITSCHANGED, 0, 0);
    if (m_model->Grid().RowLimit != rowLimit) {
        Reset();
        m_grid->Refresh();
    }
    // The repeat countdown starts again from the set-up count each time the dialog closes,
    // whatever its result.
    m_model->Data().RemainingRepeats = m_model->Conditions().RepeatCount;
}

void TRepGen::TestSetupClick()
{
    // A run in progress, or a refusal at the save question, leaves the set-up closed and the test
    // as it is.
    if (m_run.Running || !AskSaveModifiedTest())
        return;
    showTestSetup();
}

TRepGenPickTest* TRepGen::PickTestDialog() const
{
    return m_pickTest.data();
}

// Opens the pick dialog without blocking: show() returns at once, so the locks and the paused
// intake set here last until the Closed hook undoes them. Only one dialog exists at a time; a
// second click brings the open one to the front.
void TRepGen::PickTestClick()
{
    if (m_run.Running)
        return;
    if (m_pickTest != nullptr) {
        m_pickTest->raise();
        m_pickTest->activateWindow();
        return;
    }
    TPickTestHooks hooks;
    hooks.LoadLayoutFile = m_hooks.LoadLayoutFile;
    hooks.BeforeLoad = [this] { return AskSaveModifiedTest(); };
    hooks.LoadReportSettings = m_hooks.LoadReportSettings;
    hooks.Picked = [this](const QString& path, int index) {
        SetPickedTest(path, index);
        m_run.PickedTestDirectory = QFileInfo(path).absolutePath();
        (void)postAppMessage(this, WM_UNITSCHANGED, 0, 0);
    };
    // This undoes every lock taken below, so a new lock needs its release here too. The main
    // window is held weakly, and the unlocking is skipped when it is already gone.
    hooks.Closed = [this, main = QPointer<TMain>(m_hooks.Main)] {
        m_run.IntakePaused = false;
        if (main != nullptr) {
            main->LockGraph(false);
            main->LockLiveWindows(false);
            main->LockReportGenerator(false);
            main->LinkToolbarToActiveWindow();
        }
        ShowReportGenerator();
    };
    // A parent that the locks disable would take the dialog with it.
    QWidget* parent = m_hooks.Main != nullptr ? static_cast<QWidget*>(m_hooks.Main) : this;
    m_pickTest = new TRepGenPickTest(std::move(hooks), m_globals.Options.Language, parent);
    // Keeps the dialog a window of its own although it has a parent.
    m_pickTest->setWindowFlag(Qt::Dialog);
    if (m_hooks.Main != nullptr) {
        m_hooks.Main->LockGraph(true);
        m_hooks.Main->LockLiveWindows(true);
        m_hooks.Main->LockReportGenerator(true);
    }
    // Paused even when there is no main window to lock; the Closed hook resumes it in both cases.
    m_run.IntakePaused = true;
    m_pickTest->show();
}

// ---- batch tests ---------------------------------------------------------------------------------------------

void TRepGen::BatchTestSetupClick()
{
    if (m_run.Running)
        return;
    // The dialog works on the batch record itself, by reference. A double-clicked entry comes back
    // through this callback, which asks about unsaved changes before the load replaces the current
    // test, and then opens the set-up on top of the batch dialog.
    TRepGenBatchTestSetup dialog(m_model->Conditions().Batch, [this](const QString& path) {
        if (!AskSaveModifiedTest() || (m_hooks.LoadTestFile && !m_hooks.LoadTestFile(path)))
            return;
        showTestSetup();
    }, this);
    (void)dialog.exec();
}

// A missing or unreadable default file leaves the batch record untouched. Only the name and the
// entries are replaced, not the running state.
void TRepGen::LoadDefaultBatch()
{
    const QString file = QDir(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings)).filePath(BatchTestFile::DefaultFileName);
    const std::optional<BatchTestFile::TContent> content = BatchTestFile::Read(file);
    if (!content)
        return;
    TBatchTest& batch = m_model->Conditions().Batch;
    batch.BatchFileName = content->Name;
    batch.Entries = content->Entries;
}

// Counterpart of LoadDefaultBatch. The settings folder is created when missing, and nothing is
// written if that fails.
void TRepGen::SaveDefaultBatch()
{
    QDir folder(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return;
    const TBatchTest& batch = m_model->Conditions().Batch;
    (void)BatchTestFile::Write(folder.filePath(BatchTestFile::DefaultFileName), batch.BatchFileName, batch.Entries);
}

// Does double duty: with no batch under way it starts one at the first entry, and with a paused
// one it resumes by posting F3. A batch that is on but not paused is left alone.
void TRepGen::RunBatchTestClick()
{
    if (m_run.Running)
        return;
    TBatchTest& batch = m_model->Conditions().Batch;
    if (!batch.On) {
        if (batch.Entries.isEmpty()) {
            information(Translations::tr("IDS_NOBATCHTEST"));
            return;
        }
        // Each entry loads its own test over the one set up now.
        if (!AskSaveModifiedTest())
            return;
        // Must be set before RunBatchEntry, which clears it again when the entry cannot be loaded,
        // and continueBatch needs it set to move on.
        batch.On = true;
        batch.CurrentEntry = 0;
        RunBatchEntry(0);
    } else if (m_run.Paused) {
        postKey(Qt::Key_F3, 1);
    }
}

// Loads and starts one entry, then returns; continueBatch calls it for the next one when the scan
// has ended. An index out of range, a missing file or a refused load ends the whole batch instead
// of skipping the entry.
void TRepGen::RunBatchEntry(int i)
{
    TBatchTest& batch = m_model->Conditions().Batch;
    if (i < 0 || i >= batch.Entries.size()) {
        batch.On = false;
        return;
    }
    const QString path = batch.Entries[i];
    if (!QFileInfo::exists(path)) {
        // The batch ends here, so "Run Batch Test F6" starts it afresh rather than finding it still running.
        batch.On = false;
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          Translations::tr("IDS_FILENOTFOUND") + QStringLiteral(" - ") + path, QMessageBox::Ok);
        return;
    }
    // The result is ignored: only the test file decides whether the entry runs.
    if (m_hooks.LoadLayoutFile)
        (void)m_hooks.LoadLayoutFile(path);
    if (m_hooks.LoadTestFile && !m_hooks.LoadTestFile(path)) {
        batch.On = false;
        return;
    }
    // Indexes count from 0 but the title counts from 1, so index 0 of three entries is passed as 1
    // and 3.
    SetBatchEntryTitle(i + 1, int(batch.Entries.size()));
    // The end of the previous entry's scan already left the one blank row between blocks.
    TGridInfo& grid = m_model->Grid();
    // Saved before the reset and put back for later entries, so their results go below the earlier
    // ones. With 12 rows in use, the second entry carries on at row 12.
    const int length = grid.Length;
    ResetTestState();
    if (i > 0)
        grid.Length = grid.RowCount = length;
    // Written before the start, so that the results land below their header.
    writeBatchHeader(i, QFileInfo(path).completeBaseName());
    StartClick(0);
}

// Repeats the column labels as a row inside the grid, so each block can be read by itself. The
// first column without a label carries the test name; if all columns have labels, the name is not
// shown.
void TRepGen::writeBatchHeader(int i, const QString& testName)
{
    const TTestConditions& conditions = m_model->Conditions();
    TGridInfo& grid = m_model->Grid();
    // With either option on, the header takes over the last row of the previous block: a length of
    // 10 becomes 9 and the header goes to row 9. With two comment rows, a length of 3 or less is
    // left alone, so the comments are not overwritten.
    if ((conditions.HideStartRow || conditions.NoBlankRowBetweenTests) && i > 0 && grid.Length > conditions.CommentRows + 1) {
        --grid.Length;
        --grid.RowCount;
    }
    const int row = grid.Length;
    if (row >= grid.GridRowCount())
        return;
    grid.ClearRow(row);
    bool named = false;
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const QString& header = grid.Columns[size_t(c)].Label;
        if (header.isEmpty() && !named) {
            named = true;
            grid.cell(c, row).Text = testName;
            m_grid->WidenColumnFor(c, testName);
        } else {
            grid.cell(c, row).Text = header;
        }
    }
    grid.Rows[size_t(row)].Role = RowRole::BatchHeader;
    ++grid.Length;
    ++grid.RowCount;
    m_model->notifyRows(row, row);
}

// Called when a run came to rest; a batch test moves on when the scan ended by itself.
void TRepGen::continueBatch(bool userPause)
{
    TBatchTest& batch = m_model->Conditions().Batch;
    // A user's pause keeps the batch on, so that it can be resumed later. During a run over data
    // files RunOverFiles starts the scans itself, and the batch must not step in.
    if (!batch.On || userPause || m_run.Running || m_batchRunOn)
        return;
    ++batch.CurrentEntry;
    if (batch.CurrentEntry < batch.Entries.size()) {
        m_run.Paused = false;
        RunBatchEntry(batch.CurrentEntry);
        return;
    }
    // Cleared before the key is posted, so that whatever the key sets off finds no batch to
    // continue. With three entries this is reached when the index becomes 3.
    batch.On = false;
    if (m_hooks.DiskLoggingOpen && m_hooks.DiskLoggingOpen())
        postKey(Qt::Key_F3, 1);
}

// ---- batch runs over data files ------------------------------------------------------------------------------

void TRepGen::BatchRunClick()
{
    if (m_run.Running || m_batchRunOn)
        return;
    const QString filters = fileFilter(QStringLiteral("ZAVO Data Files"), {QStringLiteral("zav")}) + QStringLiteral(";;") +
                            fileFilter(QStringLiteral("ZAVO Teko Binary Files"), {QStringLiteral("ksn")});
    const QStringList files = dialogs().openFileNames(this, windowTitle(), QString(), filters);
    // Cancelling gives an empty list, and no run starts.
    if (!files.isEmpty())
        RunOverFiles(files);
    activateWindow();
}

// Loads and scans one file after another, waiting for each scan before the next load. The flag set
// here keeps out a second run, as well as continueBatch, while the wait lasts.
void TRepGen::RunOverFiles(const QStringList& files)
{
    if (m_run.Running || m_batchRunOn)
        return;
    m_batchRunOn = true;
    TTestData& data = m_model->Data();
    int fileNumber = 0;
    // Files are taken from the last to the first. Of three files, index 2 comes first and is the
    // only one loaded with the second argument true. A full grid or a closed window stops the loop
    // before the next load.
    for (int k = int(files.size()) - 1; k >= 0 && !m_model->Grid().GridFullSeen && !m_closed; --k) {
        // A file the loader refuses has been told by the loader; the run goes on with the next.
        if (!m_hooks.LoadBatchFile || !m_hooks.LoadBatchFile(files[k], k == int(files.size()) - 1))
            continue;
        if (m_hooks.DiskLoggingStart)
            m_hooks.DiskLoggingStart();
        // Only loaded files are numbered: if the second of three is refused, the others get 0 and
        // 1. Room is made before the number points to it.
        data.GrowFiles(fileNumber + 1);
        data.FileNumber = fileNumber++;
        m_run.Paused = false;
        StartRun(0);
        (void)Waiting::waitUntil([this] { return !m_run.Running; }, m_batchScanLimitMs);
        if (m_run.Running) {
            // Loading the next file now would pull slot 0 from under the scan: it is paused where it is (F3
            // resumes it) and the run ends here.
            TogglePause(true);
            information(Translations::tr("IDS_BATCHRUN_SCANTIMEOUT").arg(QDir::toNativeSeparators(files[k])));
            break;
        }
        TGridInfo& grid = m_model->Grid();
        // Takes back the last row so that the next file's results follow directly. Row 0 always
        // stays.
        if (grid.Length > 1) {
            --grid.Length;
            --grid.RowCount;
        }
    }
    // The loop ends by its condition or by break; a return inside it would leave the flag set and
    // block later batch runs.
    m_batchRunOn = false;
    activateWindow();
}
