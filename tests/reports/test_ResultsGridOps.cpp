// The results grid's operations on the results model: column insert, delete and clear with their live-window
// notices and memory stores, row delete, the statistics rows, the reset, the best lap, the sheet of a results
// file and the auto-save.
#include "MemoryStoresSaved.h"
#include "ResultsGridFixture.h"
#include "ResultsReadBack.h"

#include "core/uMemoryStore.h"
#include "platform/SafeSave.h"
#include "platform/Translations.h"
#include "reports/uResultRows.h"
#include "reports/uResultsGridOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace ResultsGrid;
using Moves = std::vector<std::pair<int, int>>;

using ColumnOperations = MemoryStoresSaved;

// Inserting at column 2 moves columns 2 to 35 one place right and drops what column 36 held. The
// three stores cover the three cases: one on a column that moves, one on the column that is
// dropped, and one to the left of the insert that must stay as it is.
TEST_F(ColumnOperations, InsertMovesColumnsRightAndLetsColumn36Go)
{
    ResultsGridFixture f;
    f.column(2, ColumnKind::Speed, QStringLiteral("Speed"));
    f.column(36, ColumnKind::Time, QStringLiteral("Last"));
    const int r = f.row(1, RowKind::SpeedEnd, {QString(), QString(), QStringLiteral("100.00")});
    f.model.Grid().cell(36, r).Text = QStringLiteral("9.99");
    MemoryStores[0].Column = 2;
    MemoryStores[1].Column = 36;
    MemoryStores[2].Column = 1;
    TColumnWidths widths = DefaultWidths();
    widths[2] = 90;
    Moves moves;
    // The callback keeps the notices in the order they are given, because the order matters to a
    // listener: 36 is dropped first, then 35 goes to 36, and so on down to 2 to 3. Working from
    // the right, no column lands on one that has yet to move.
    InsertColumn(f.model, widths, 2, [&](int from, int to) { moves.emplace_back(from, to); });

    EXPECT_EQ(f.model.Grid().Columns[3].Kind, ColumnKind::Speed);
    EXPECT_EQ(f.model.Grid().Columns[3].Label, QStringLiteral("Speed"));
    EXPECT_EQ(f.text(3, r), QStringLiteral("100.00"));
    EXPECT_EQ(widths[3], 90);
    EXPECT_EQ(f.model.Grid().Columns[2].Kind, ColumnKind::Blank);
    EXPECT_TRUE(f.text(2, r).isEmpty());
    // The width of 90 went along with the Speed column to column 3, so the new blank column must
    // not keep it.
    EXPECT_EQ(widths[2], ClearedColumnWidth);
    // Column 35 moved onto 36, so the old column 36's text is gone.
    EXPECT_TRUE(f.text(36, r).isEmpty());
    EXPECT_EQ(MemoryStores[0].Column, 3);
    // -1 means that the store is bound to no column.
    EXPECT_EQ(MemoryStores[1].Column, -1);
    EXPECT_EQ(MemoryStores[2].Column, 1);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), std::make_pair(36, -1));
    EXPECT_EQ(moves[1], std::make_pair(35, 36));
    EXPECT_EQ(moves.back(), std::make_pair(2, 3));
    // One notice for the dropped column 36, then one for each of columns 2 to 35, which makes 34
    // moves.
    EXPECT_EQ(moves.size(), size_t(1 + 34));
}

// There is nothing to the right of column 36, so the insert comes down to emptying that column.
// Unlike the store on a column pushed off the end, which is unbound, a store on column 36 stays
// bound here, and no notice is sent because no column changed its number.
TEST_F(ColumnOperations, InsertAtTheLastColumnOnlyClearsIt)
{
    ResultsGridFixture f;
    f.column(35, ColumnKind::Speed, QStringLiteral("Speed"));
    f.column(36, ColumnKind::Time, QStringLiteral("Time"));
    MemoryStores[0].Column = 36;
    TColumnWidths widths = DefaultWidths();
    Moves moves;
    InsertColumn(f.model, widths, 36, [&](int from, int to) { moves.emplace_back(from, to); });
    EXPECT_EQ(f.model.Grid().Columns[35].Kind, ColumnKind::Speed);
    EXPECT_EQ(f.model.Grid().Columns[36].Kind, ColumnKind::Blank);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(MemoryStores[0].Column, 36) << "the store's column is still there, only emptied";
}

// Deleting column 1 moves columns 2 to 36 one place left and leaves 36 blank. The store on the
// deleted column is unbound, the one on column 2 follows it to 1, and the one on column 0 is
// unaffected.
TEST_F(ColumnOperations, DeleteMovesColumnsLeftUnbindsItsStoresAndKeepsFileLinks)
{
    ResultsGridFixture f;
    f.column(1, ColumnKind::Time, QStringLiteral("Time"));
    f.column(2, ColumnKind::Speed, QStringLiteral("Speed"));
    f.column(36, ColumnKind::Distance, QStringLiteral("Dist"));
    const int r = f.row(4, RowKind::SpeedEnd, {QString(), QStringLiteral("4.20"), QStringLiteral("100.00")});
    // The file name belongs to the row and not to a cell, so moving the cells sideways must not
    // lose it.
    f.model.Grid().Rows[size_t(r)].FileName = QStringLiteral("/data/drive.zav");
    MemoryStores[0].Column = 1;
    MemoryStores[1].Column = 2;
    MemoryStores[2].Column = 0;
    TColumnWidths widths = DefaultWidths();
    Moves moves;
    DeleteColumn(f.model, widths, 1, [&](int from, int to) { moves.emplace_back(from, to); });
    EXPECT_EQ(f.model.Grid().Columns[1].Kind, ColumnKind::Speed);
    EXPECT_EQ(f.text(1, r), QStringLiteral("100.00"));
    EXPECT_EQ(f.model.Grid().Columns[35].Kind, ColumnKind::Distance);
    EXPECT_EQ(f.model.Grid().Columns[36].Kind, ColumnKind::Blank);
    EXPECT_EQ(MemoryStores[0].Column, -1);
    EXPECT_EQ(MemoryStores[1].Column, 1);
    EXPECT_EQ(MemoryStores[2].Column, 0);
    EXPECT_EQ(f.model.Grid().Rows[size_t(r)].FileName, QStringLiteral("/data/drive.zav"));
    ASSERT_FALSE(moves.empty());
    // The deleted column is reported first, then the moves run from left to right, 2 to 1 up to 36
    // to 35. Each target has been vacated by the time a column moves into it, the mirror image of
    // the insert.
    EXPECT_EQ(moves.front(), std::make_pair(1, -1));
    EXPECT_EQ(moves[1], std::make_pair(2, 1));
    EXPECT_EQ(moves.back(), std::make_pair(36, 35));

    Moves last;
    // Deleting the last column gives only the notice that it has gone, with no moves, and the
    // Distance column that the first delete brought to 35 stays there.
    DeleteColumn(f.model, widths, 36, [&](int from, int to) { last.emplace_back(from, to); });
    EXPECT_EQ(last, (Moves{{36, -1}}));
    EXPECT_EQ(f.model.Grid().Columns[35].Kind, ColumnKind::Distance);
}

// A clear differs from a delete in that nothing shifts: column 1 keeps its text, its number and
// its store while column 0 is emptied.
TEST_F(ColumnOperations, ClearAndClearAllEmptyColumnsAndUnbindStores)
{
    ResultsGridFixture f;
    f.column(0, ColumnKind::Time, QStringLiteral("Time"));
    f.column(1, ColumnKind::Speed, QStringLiteral("Speed"));
    const int r = f.row(1, RowKind::SpeedEnd, {QStringLiteral("4.20"), QStringLiteral("100.00")});
    MemoryStores[0].Column = 0;
    MemoryStores[1].Column = 1;
    TColumnWidths widths = DefaultWidths();
    ClearColumn(f.model, widths, 0);
    EXPECT_EQ(f.model.Grid().Columns[0].Kind, ColumnKind::Blank);
    EXPECT_TRUE(f.model.Grid().Columns[0].Label.isEmpty());
    // A cleared column goes back to a factor of 1.0, which leaves a value unchanged, and not to
    // zero.
    EXPECT_EQ(f.model.Grid().Columns[0].Multiplier, 1.0);
    EXPECT_TRUE(f.text(0, r).isEmpty());
    EXPECT_EQ(f.text(1, r), QStringLiteral("100.00"));
    EXPECT_EQ(MemoryStores[0].Column, -1);
    EXPECT_EQ(MemoryStores[1].Column, 1);
    // Only column 1 still has text and a bound store at this point, so it is the one that shows
    // the effect of clearing all.
    ClearAllColumns(f.model, widths);
    EXPECT_TRUE(f.text(1, r).isEmpty());
    EXPECT_EQ(MemoryStores[1].Column, -1);
    EXPECT_EQ(widths[1], ClearedColumnWidth);
}

TEST(RowOperations, DeleteRowMovesLaterRowsUpAndNeverTouchesCommentRows)
{
    ResultsGridFixture f(2);
    f.column(0, ColumnKind::Time, QStringLiteral("Time"));
    f.model.Grid().cell(0, 1).Text = QStringLiteral("comment");
    const int a = f.row(1, RowKind::SpeedStart, {QStringLiteral("0")});
    f.row(1, RowKind::SpeedEnd, {QStringLiteral("4.20")});
    f.row(2, RowKind::SpeedEnd, {QStringLiteral("4.40")});
    const int length = f.model.Grid().Length;
    // Row 1 is a comment row, and the grid's length is one past its last row. Both calls must be
    // refused without removing anything, which the later check for a length exactly one shorter
    // also confirms.
    EXPECT_FALSE(DeleteRow(f.model, 1));
    EXPECT_FALSE(DeleteRow(f.model, length));
    ASSERT_TRUE(DeleteRow(f.model, a + 1));
    EXPECT_EQ(f.text(0, a + 1), QStringLiteral("4.40"));
    // The run number has to move up with the text. If only the cells moved, the 4.40 would be
    // shown under run 1.
    EXPECT_EQ(f.model.Grid().Rows[size_t(a + 1)].RunNumber, 2);
    EXPECT_EQ(f.model.Grid().Length, length - 1);
    EXPECT_EQ(f.text(0, 1), QStringLiteral("comment"));
}

using ColumnStatistics = MemoryStoresSaved;

TEST_F(ColumnStatistics, AverageAndDeviationOfTickedRowsInTheColumnsForm)
{
    ResultsGridFixture f;
    f.column(0, ColumnKind::Time, QStringLiteral("Time"));
    f.column(1, ColumnKind::Distance, QStringLiteral("Dist"));
    for (const int c : {0, 1}) {
        f.model.Grid().Columns[size_t(c)].ShowColumnAverage = true;
        f.model.Grid().Columns[size_t(c)].ShowStdDev = true;
    }
    // The times average as seconds: 70 and 80 give 75, written 01:15.00. The deviation divides by
    // one less than the number of values, so it is the root of (25 + 25) / 1, or 7.07; dividing by
    // two would give 5.
    f.row(1, RowKind::LineEnd, {QStringLiteral("01:10.00"), QStringLiteral("10.00")});
    f.row(2, RowKind::LineEnd, {QStringLiteral("01:20.00"), QStringLiteral("20.00")});
    const int excluded = f.row(3, RowKind::LineEnd, {QStringLiteral("09:00.00"), QStringLiteral("900.00")});
    // The row stays in the grid and only its run, number 3, is left out. Its values are far from
    // the others, so counting them by mistake would show at once.
    f.model.Data().Span(0, 3).Included = false;
    (void)excluded;
    // The blank row after the last test takes the statistics.
    const int averageRow = f.row(0, RowKind::None, {}, RowRole::Empty);
    MemoryStores[4].Column = 1;
    MemoryStores[4].Flags = 8;

    // Only one blank row was added for the statistics; the average takes it and the deviation goes
    // on the row after it.
    ComputeColumnStatistics(f.model, true);
    EXPECT_EQ(f.text(0, averageRow), QStringLiteral("Avg=01:15.00"));
    EXPECT_EQ(f.text(1, averageRow), QStringLiteral("Avg=15.00"));
    EXPECT_EQ(f.text(0, averageRow + 1), QStringLiteral("StDv=00:07.07"));
    EXPECT_EQ(f.text(1, averageRow + 1), QStringLiteral("StDv=7.071"));
    // The store bound to the column receives the average as a number, without the "Avg=" text that
    // the cell shows.
    EXPECT_DOUBLE_EQ(MemoryStores[4].Value, 15.0);

    // A tick change recomputes in place: the statistics cells are not counted as values, and a deviation
    // row the walk does not reach never takes the average's place.
    f.model.Data().Span(0, 3).Included = true;
    ComputeColumnStatistics(f.model, false);
    // With run 3 ticked again the values are 10, 20 and 900, so the average is 930 / 3 = 310. The
    // squared differences add up to 522200, and the root of half of that is 510.979. Counting the
    // old statistics cells as values would change both results.
    EXPECT_EQ(f.text(1, averageRow), QStringLiteral("Avg=310.00"));
    EXPECT_EQ(f.text(1, averageRow + 1), QStringLiteral("StDv=510.979"));
}

// A batch header ends one group and begins the next, so each group has its own average. A
// deviation needs at least two values; the first group has one, so only its average is written.
TEST(ColumnStatisticsRows, OneValueGivesNoDeviationAndABatchHeaderStartsAGroup)
{
    ResultsGridFixture f;
    f.column(0, ColumnKind::Distance, QStringLiteral("Dist"));
    f.model.Grid().Columns[0].ShowColumnAverage = true;
    f.model.Grid().Columns[0].ShowStdDev = true;
    f.row(1, RowKind::SpeedEnd, {QStringLiteral("10.00")});
    // The first group already has a statistics row with an out-of-date average, and the batch
    // header follows it directly. The new average must replace the old one in place.
    const int firstAverage = f.row(0, RowKind::None, {QStringLiteral("Avg=0")}, RowRole::Statistics);
    f.model.Grid().cell(0, firstAverage).Role = CellRole::Average;
    f.row(0, RowKind::None, {QStringLiteral("batch 2")}, RowRole::BatchHeader);
    f.row(2, RowKind::SpeedEnd, {QStringLiteral("30.00")});
    f.row(3, RowKind::SpeedEnd, {QStringLiteral("50.00")});
    const int blank = f.row(0, RowKind::None, {}, RowRole::Empty);
    ComputeColumnStatistics(f.model, true);
    EXPECT_EQ(f.text(0, firstAverage), QStringLiteral("Avg=10.00"));
    // The row after the average belongs to the batch header, so no deviation may be written over
    // it.
    EXPECT_TRUE(f.text(0, firstAverage + 1) == QStringLiteral("batch 2"));
    // Only 30 and 50 count here, giving 40. If the 10 of the first batch were carried over, the
    // average would be 30.
    EXPECT_EQ(f.text(0, blank), QStringLiteral("Avg=40.00"));
    EXPECT_EQ(f.text(0, blank + 1), QStringLiteral("StDv=14.142"));
}

// A reset empties the results but keeps the columns' kinds and labels and the comment rows. The
// length falls back to 4: the header row and the three comment rows, so the next result starts
// straight after them.
TEST(ResultsReset, EmptiesRowsKeepsColumnsAndComesBackToTheFirstResultRow)
{
    ResultsGridFixture f(3);
    f.column(0, ColumnKind::Time, QStringLiteral("Time"));
    f.model.Grid().Columns[0].LastValue = 7;
    f.model.Grid().cell(0, 2).Text = QStringLiteral("comment");
    const int r = f.row(1, RowKind::SpeedEnd, {QStringLiteral("4.25")});
    f.model.Grid().Rows[size_t(r)].IsEndRow = true;
    ResetResults(f.model);
    EXPECT_EQ(f.model.Grid().Columns[0].Label, QStringLiteral("Time"));
    EXPECT_EQ(f.model.Grid().Columns[0].Kind, ColumnKind::Time);
    EXPECT_EQ(f.model.Grid().Columns[0].LastValue, 0.0);
    EXPECT_TRUE(f.text(0, r).isEmpty());
    // The row's record can still be read after the reset, so its end mark must be cleared as well
    // as its text.
    EXPECT_FALSE(f.model.Grid().Rows[size_t(r)].IsEndRow);
    EXPECT_EQ(f.model.Grid().Length, 4);
    EXPECT_EQ(f.model.Grid().RowCount, 4);
    EXPECT_FALSE(f.model.Grid().GridFullSeen);
    EXPECT_EQ(f.model.Grid().Rows[2].Role, RowRole::Comment);
}

// A reset of results never written makes no cells: the header row's records are already empty.
TEST(ResultsReset, AGridNeverWrittenIsLeftWithoutCells)
{
    ResultsGridFixture f;
    // Without this the check after the reset would prove nothing, as the cells might have existed
    // beforehand.
    ASSERT_FALSE(f.model.Grid().CellsMade(0));
    ResetResults(f.model);
    EXPECT_FALSE(f.model.Grid().CellsMade(0));
    EXPECT_EQ(f.model.Grid().cell(0, 0).Icon, CellIcon::None);
    EXPECT_EQ(f.model.Grid().Length, 1);
}

// Only line end rows compete: the start's 0 and the split's 40 seconds are both smaller but must
// not win. Of the laps, 89.90 beats 91.20, and run 3 with the same 89.90 does not displace run 2.
TEST(BestLap, SmallestLineEndTimeWinsTheFirstOfEqualTimes)
{
    ResultsGridFixture f;
    f.column(0, ColumnKind::Description, QStringLiteral("Description"));
    f.column(1, ColumnKind::Time, QStringLiteral("Time"));
    f.row(1, RowKind::LineStart, {QStringLiteral("Line Start"), QStringLiteral("0")});
    f.row(1, RowKind::LineEnd, {QStringLiteral("Line End"), QStringLiteral("01:31.20")});
    f.row(2, RowKind::SplitLine, {QStringLiteral("Split"), QStringLiteral("00:40.00")});
    const int best = f.row(2, RowKind::LineEnd, {QStringLiteral("Line End"), QStringLiteral("01:29.90")});
    f.row(3, RowKind::LineEnd, {QStringLiteral("Line End"), QStringLiteral("01:29.90")});
    EXPECT_EQ(BestLapRow(f.model), best);
    EXPECT_EQ(LastHeaderColumn(f.model), 1);
    // The rows are told apart through the description column. Once it is blank the "0" of the line
    // start in row 1 counts too, and it is the smallest.
    f.model.Grid().Columns[0].SetKind(ColumnKind::Blank);
    EXPECT_EQ(BestLapRow(f.model), 1) << "without a description column every row counts";
}

// The grid has its header in row 0 and the comments below it, but the sheet puts the comments
// first: rows 0 to 2 are comments, row 3 the header and rows 4 and 5 the results. The trailing
// empty row is left out. The width runs to the last used column, so the blank column 1 between the
// two used ones is kept.
TEST(ResultsFileSheet, CommentRowsFirstThenTheHeaderThenTheUsedRows)
{
    ResultsGridFixture f(3);
    f.column(0, ColumnKind::Time, QStringLiteral("Time"));
    f.column(2, ColumnKind::UseBox, QStringLiteral("use"));
    for (int r = 1; r <= 3; ++r)
        f.model.Grid().cell(0, r).Text = QStringLiteral("comment %1").arg(r);
    const int a = f.row(1, RowKind::SpeedEnd, {QStringLiteral("4.25")});
    const int b = f.row(2, RowKind::SpeedEnd, {QStringLiteral("4.50")});
    f.model.Grid().cell(2, a).Icon = CellIcon::UseBox;
    f.model.Grid().cell(2, b).Icon = CellIcon::UseBox;
    // Both rows have the same box icon, so the tick in the sheet has to come from whether the run
    // is included: 1 for run 1 and 0 for run 2.
    f.model.Data().Span(0, 2).Included = false;
    // A stray text beyond the used columns does not widen the file.
    f.model.Grid().cell(5, a).Text = QStringLiteral("stray");
    f.row(0, RowKind::None, {}, RowRole::Empty);

    const TModelResultsSheet sheet = ResultsSheet(f.model);
    ASSERT_EQ(sheet.Columns(), 3);
    ASSERT_EQ(sheet.Rows(), 6);
    EXPECT_EQ(sheet.Text(0, 0), QStringLiteral("comment 1"));
    EXPECT_EQ(sheet.Text(2, 0), QStringLiteral("comment 3"));
    EXPECT_EQ(sheet.Text(3, 0), QStringLiteral("Time"));
    EXPECT_EQ(sheet.Text(3, 2), QStringLiteral("use"));
    EXPECT_EQ(sheet.Text(4, 0), QStringLiteral("4.25"));
    EXPECT_EQ(sheet.Tick(4, 2), 1);
    EXPECT_EQ(sheet.Tick(5, 2), 0);

    // The filter is given grid row numbers and keeps the rows it returns true for. With row a left
    // out, the rows after it close up, and 4.50 moves from sheet row 5 to 4.
    const TModelResultsSheet shown = ResultsSheet(f.model, [&](int row) { return row != a; });
    ASSERT_EQ(shown.Rows(), 5);
    EXPECT_EQ(shown.Text(4, 0), QStringLiteral("4.50"));
}

// Each test starts with a new temporary folder and a grid of one time column with one result,
// 4.25, set to save as brake-1.csv in that folder. Tests change only the settings they are about.
class AutoSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.column(0, ColumnKind::Time, QStringLiteral("Time"));
        f.row(1, RowKind::SpeedEnd, {QStringLiteral("4.25")});
        TAutoSave& autoSave = f.model.Conditions().AutoSave;
        autoSave.On = true;
        autoSave.Format = 1;
        autoSave.Extension = QStringLiteral(".csv");
        autoSave.BaseFileName = folder.filePath(QStringLiteral("brake"));
        autoSave.FileIndex = 1;
    }
    // A file that cannot be opened gives an empty string, so a missing file fails the comparison
    // with the expected text.
    QString readFile(const QString& name)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The folder is deleted with its contents when this object is destroyed. It is declared before
    // the grid fixture, so it outlives it.
    QTemporaryDir folder;
    ResultsGridFixture f;
};

// With a new file for each test, every successful save uses the current index and then raises it:
// 1 gives brake-1.csv, 2 gives brake-2.csv, and 3 is left for the next. A save also marks the rows
// to be cleared.
TEST_F(AutoSave, NewFileEachTestNumbersTheFilesAndClearsAtTheNextStart)
{
    f.model.Conditions().NewFileEachTest = true;
    const TAutoSaveOutcome first = AutoSaveResults(f.model);
    ASSERT_TRUE(first.Saved) << first.Message.toStdString();
    EXPECT_EQ(first.File, folder.filePath(QStringLiteral("brake-1.csv")));
    EXPECT_TRUE(f.model.Grid().ClearRowsPending);
    EXPECT_EQ(readFile(QStringLiteral("brake-1.csv")), QStringLiteral("Time\r\n4.25\r\n"));
    ASSERT_TRUE(AutoSaveResults(f.model).Saved);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("brake-2.csv"))));
    EXPECT_EQ(f.model.Conditions().AutoSave.FileIndex, 3);
}

TEST_F(AutoSave, TheSameFileIsReplacedOnlyByACompleteOne)
{
    ASSERT_TRUE(AutoSaveResults(f.model).Saved);
    f.row(2, RowKind::SpeedEnd, {QStringLiteral("4.75")});
    // The write is made to fail after three bytes, when only "Tim" could have been written. The
    // setting is static and outlasts this test, so it is put back to -1 straight after the call;
    // otherwise later saves would fail too.
    TSafeSave::SetFailureAfterBytes(3);
    const TAutoSaveOutcome failed = AutoSaveResults(f.model);
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_FALSE(failed.Saved);
    EXPECT_FALSE(failed.Message.isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("brake-1.csv")), QStringLiteral("Time\r\n4.25\r\n"));
    ASSERT_TRUE(AutoSaveResults(f.model).Saved);
    // The header appears once and both results follow it, which shows that the file was replaced
    // and not added to.
    EXPECT_EQ(readFile(QStringLiteral("brake-1.csv")), QStringLiteral("Time\r\n4.25\r\n4.75\r\n"));
    EXPECT_FALSE(f.model.Grid().ClearRowsPending);
}

// The save must not create the missing folder. It reports the failure in its message and leaves
// the disk as it was.
TEST_F(AutoSave, AMissingFolderSavesNothingAndSaysWhy)
{
    f.model.Conditions().AutoSave.BaseFileName = folder.filePath(QStringLiteral("gone/brake"));
    const TAutoSaveOutcome outcome = AutoSaveResults(f.model);
    EXPECT_FALSE(outcome.Saved);
    EXPECT_TRUE(outcome.Message.contains(Translations::tr("IDS_AUTOSAVEDIR_ERR")));
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("gone"))).exists());
}

TEST_F(AutoSave, ALabelNamingTheFileStaysInTheAutoSaveFolder)
{
    f.column(1, ColumnKind::UserText, QStringLiteral("../../Run 7\nwet"));
    // This flag makes the column's label take the place of "brake" in the file name, while the
    // folder still comes from the base file name. Each slash in the label becomes an underscore
    // and the line break a space, so the text cannot lead out of the folder.
    f.model.Grid().Columns[1].AutoText = AutoTextBit::AutoSaveName;
    const TAutoSaveOutcome outcome = AutoSaveResults(f.model);
    ASSERT_TRUE(outcome.Saved) << outcome.Message.toStdString();
    EXPECT_EQ(outcome.File, folder.filePath(QStringLiteral(".._.._Run 7 wet-1.csv")));
}

TEST_F(AutoSave, EachKindIsReadBackByItsReader)
{
    // Format 1 is left out because the tests above compare its text directly; the other formats
    // are checked by reading the file back.
    for (const int format : {0, 2, 3}) {
        f.model.Conditions().AutoSave.Format = quint8(format);
        const TAutoSaveOutcome outcome = AutoSaveResults(f.model);
        ASSERT_TRUE(outcome.Saved);
        const ReadBackRows rows = ReadResultsBack(outcome.File);
        // One header row and one result row are expected. The check stops the test on a mismatch,
        // so the indexing below cannot run past the end.
        ASSERT_EQ(rows.size(), 2) << outcome.File.toStdString();
        EXPECT_EQ(rows[0][0].toString(), QStringLiteral("Time"));
        ExpectCellReadBack(rows[1][0], -1, QStringLiteral("4.25"), TResultsFileFormat(format), 1, 0);
    }
}

} // namespace
