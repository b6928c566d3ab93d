// The results grid widget driven as a user drives it: clicks on icons, tick boxes and headers, the pop-up
// menus, keys, Save Results through the format dialog, printing to PDF, hiding rows, the reset and the
// header units; and the plain functions behind the icons and the units.
#include "ResultsGridFixture.h"
#include "ResultsReadBack.h"
#include "support/ScriptedDialogs.h"

#include "core/uGlobal_Variables.h"
#include "platform/AppMessages.h"
#include "platform/Printing.h"
#include "platform/Shell.h"
#include "platform/Translations.h"
#include "reports/uResultsFormat.h"
#include "reports/uResultsGrid.h"
#include "reports/uResultsSpan.h"
#include "reports/uResultsTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// A live window as far as column moves go: it records each WM_REPGENCOLUMNMOVED.
class ColumnListener : public QObject
{
public:
    // Holds wParam and lParam in order of arrival, which are the old and the new column number:
    // inserting at column 2 gives (2, 3).
    std::vector<std::pair<int, int>> moves;
    // Returning true marks the message as handled; other events go on to QObject.
    bool event(QEvent* event) override
    {
        if (event->type() == WM_REPGENCOLUMNMOVED) {
            const auto* message = AppMessageEvent::cast(event);
            moves.emplace_back(int(message->wParam()), int(message->lParam()));
            return true;
        }
        return QObject::event(event);
    }
};

// Answers the next "Results Format" dialog by clicking the item of kind (1..5), as a user would.
void answerResultsFormat(int kind)
{
    // Must be called before the action that opens the dialog, since that action blocks until the
    // dialog closes. The zero timer then fires in the dialog's event loop. The assertion leaves
    // just the lambda, not the calling test.
    QTimer::singleShot(0, [kind] {
        auto* dialog = qobject_cast<TResultsFormat*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->Item(kind), Qt::LeftButton);
    });
}

// Shows a grid over a small hand-made model: two comment rows, then two tests of a start and an
// end row each, then a row for the averages. Grid row 0 is the header, which the table does not
// count as a row, so grid row 1 is table row 0.
class ResultsGridWidget : public ::testing::Test
{
protected:
    ResultsGridWidget() : f(2)
    {
        // Columns from 5 on get no heading here; several tests use 5 and 6 as blank columns.
        f.column(0, ColumnKind::Description, QStringLiteral("Description"));
        f.column(1, ColumnKind::Time, QStringLiteral("Time(s)"));
        f.column(2, ColumnKind::Speed, QStringLiteral("Speed(km/h)"));
        f.column(3, ColumnKind::UseBox, QStringLiteral("use"));
        f.column(4, ColumnKind::GraphRun, QStringLiteral("Graph run"));
        // The four times will be 0, 4.00, 0 and 6.00, which the average tests rely on.
        f.model.Grid().Columns[1].ShowColumnAverage = true;
        f.model.Grid().cell(0, 1).Text = QStringLiteral("Track: north loop");
        f.model.Grid().cell(0, 2).Text = QStringLiteral("Tyres: new");
        f.row(1, RowKind::SpeedStart, {QStringLiteral("Speed Start"), QStringLiteral("0"), QStringLiteral("0.00")});
        endA = f.row(1, RowKind::SpeedEnd,
                     {QStringLiteral("Speed End"), QStringLiteral("4.00"), QStringLiteral("100.00")});
        f.row(2, RowKind::SpeedStart, {QStringLiteral("Speed Start"), QStringLiteral("0"), QStringLiteral("0.00")});
        endB = f.row(2, RowKind::SpeedEnd,
                     {QStringLiteral("Speed End"), QStringLiteral("6.00"), QStringLiteral("100.00")});
        // Belongs to run 0, neither of the two tests, and stays blank until the statistics are
        // computed.
        averageRow = f.row(0, RowKind::None, {}, RowRole::Empty);
        // The sample counts are derived from the row number, so a request that reports the wrong
        // row shows up: row 4 would give 40 to 80.
        for (const int r : {endA, endB}) {
            TRowData& row = f.model.Grid().Rows[size_t(r)];
            row.IsEndRow = true;
            row.StartSampleCount = 10 * r;
            row.EndSampleCount = 10 * r + 40;
            row.FileName = QStringLiteral("/data/drive.zav");
            f.model.Grid().cell(3, r).Icon = CellIcon::UseBox;
            f.model.Grid().cell(4, r).Icon = CellIcon::GraphRun;
        }
        // Made once the model is filled, so the view starts from finished contents. It is shown
        // because clicks need laid-out cells.
        grid = std::make_unique<TResultsGrid>(f.model);
        grid->resize(900, 500);
        grid->show();
        (void)QTest::qWaitForWindowExposed(grid.get());
    }

    // Gives viewport coordinates, so clicks must be sent to the viewport and not to the grid
    // itself.
    QPoint cellCentre(int gridRow, int column)
    {
        auto* table = static_cast<TResultsTableModel*>(grid->model());
        return grid->visualRect(table->IndexOf(gridRow, column)).center();
    }

    // Declared before the grid, which refers to its model; members are destroyed in reverse order,
    // so the grid goes first.
    ResultsGridFixture f;
    int endA = 0, endB = 0, averageRow = 0;
    std::unique_ptr<TResultsGrid> grid;
};

TEST_F(ResultsGridWidget, ShowsHeadersCommentsAndMarksAsTheModelHoldsThem)
{
    auto* table = static_cast<TResultsTableModel*>(grid->model());
    // The heights are fixed numbers that other tests build on: 20 pixels is one line of a row.
    EXPECT_EQ(grid->horizontalHeader()->height(), 50);
    EXPECT_EQ(grid->rowHeight(table->IndexOf(endA, 0).row()), 20);
    EXPECT_EQ(table->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Speed(km/h)"));
    // A comment row is merged over ten columns so that its text has room, while a test row keeps
    // its single cells.
    EXPECT_EQ(grid->columnSpan(table->IndexOf(1, 0).row(), 0), 10);
    EXPECT_EQ(grid->columnSpan(table->IndexOf(endA, 0).row(), 0), 1);
    // Nothing has unticked the test yet, so its box starts out ticked.
    EXPECT_EQ(table->IndexOf(endA, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(table->IndexOf(endA, 4).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(grid->columnWidth(5), 64);
}

// A row with a multi-line user text is as many lines tall, and one line again once its text is, whether the
// grid is laid out afresh or only merged again.
TEST_F(ResultsGridWidget, RowsAreAsTallAsTheirLinesAndOneLineAgainAfterwards)
{
    auto* table = static_cast<TResultsTableModel*>(grid->model());
    // Each line adds 20 pixels, so 3 lines make 60 and 2 make 40.
    const auto height = [&](int gridRow) { return grid->rowHeight(table->IndexOf(gridRow, 0).row()); };
    TRowTable& rows = f.model.Grid().Rows;
    rows[size_t(endA)].HeightLines = 3;
    grid->Refresh();
    EXPECT_EQ(height(endA), 60);
    EXPECT_EQ(height(endB), 20);
    rows[size_t(endA)].HeightLines = 1;
    rows[size_t(endB)].HeightLines = 2;
    // Merging alone has to do both: bring endA back from three lines to one and raise endB to two.
    grid->MergeCommentRows();
    EXPECT_EQ(height(endA), 20);
    EXPECT_EQ(height(endB), 40);
    rows[size_t(endB)].HeightLines = 1;
    grid->Refresh();
    EXPECT_EQ(height(endA), 20);
    EXPECT_EQ(height(endB), 20);
    // The last case has a full refresh make the row tall and a mere merge bring it back.
    rows[size_t(endB)].HeightLines = 4;
    grid->Refresh();
    rows[size_t(endB)].HeightLines = 1;
    grid->MergeCommentRows();
    EXPECT_EQ(height(endB), 20);
}

TEST_F(ResultsGridWidget, IconAndEndRowClicksAskTheWindowAndNothingWhileARunIsOn)
{
    // Both signals carry their row or span as arguments, so the tests can check which row was
    // meant and not merely that something was sent.
    QSignalSpy graph(grid.get(), &TResultsGrid::GraphRunRequested);
    QSignalSpy span(grid.get(), &TResultsGrid::ShowSpanRequested);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(endB, 4));
    ASSERT_EQ(graph.count(), 1);
    EXPECT_EQ(graph[0][0].toInt(), endB);
    // Column 2 holds no icon, so a click on it in an end row asks for the span stored in that row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(endA, 2));
    ASSERT_EQ(span.count(), 1);
    EXPECT_EQ(span[0][0].toInt(), 10 * endA);
    EXPECT_EQ(span[0][1].toInt(), 10 * endA + 40);
    EXPECT_EQ(span[0][2].toString(), QStringLiteral("/data/drive.zav"));
    // The row above an end row is its start row, where IsEndRow was not set; the count must stay
    // at 1.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(endA - 1, 2));
    EXPECT_EQ(span.count(), 1) << "a start row shows no span";

    grid->SetRunOn(true);
    EXPECT_EQ(grid->State(), TResultsGridState::RunOn);
    // The header colour tells the run states apart: one colour while a run is on and another once
    // a test is active within it.
    EXPECT_TRUE(grid->horizontalHeader()->styleSheet().contains(QStringLiteral("#C0DCC0")));
    grid->SetTestActive(true);
    EXPECT_TRUE(grid->horizontalHeader()->styleSheet().contains(QStringLiteral("#C9DEF5")));
    // The same click that was answered before the run is now ignored, so the count does not move.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(endB, 4));
    EXPECT_EQ(graph.count(), 1);
    grid->SetRunOn(false);
    EXPECT_EQ(grid->State(), TResultsGridState::Idle);
}

TEST_F(ResultsGridWidget, TheHeaderIsRestyledOnlyWhenTheTestStateChanges)
{
    // The engine reports the test state on every sample of a scan; restyling the header each time made an
    // hour's scan take minutes.
    struct StyleCounter : QObject {
        int changes = 0;
        // Returning false lets the header still receive the event; the filter merely counts it.
        bool eventFilter(QObject*, QEvent* event) override
        {
            changes += event->type() == QEvent::StyleChange ? 1 : 0;
            return false;
        }
    } counter;
    // Installed before the run starts, so that the first restyling is counted too.
    grid->horizontalHeader()->installEventFilter(&counter);
    grid->SetRunOn(true);
    const int afterRunOn = counter.changes;
    // Shows that the counter does see style changes; without this, the unchanged counts below
    // would prove nothing.
    EXPECT_GT(afterRunOn, 0);
    // Fifty reports of a state the header already shows must not restyle it once.
    for (int n = 0; n < 50; ++n)
        grid->SetTestActive(false);
    EXPECT_EQ(counter.changes, afterRunOn);
    grid->SetTestActive(true);
    EXPECT_GT(counter.changes, afterRunOn);
    EXPECT_TRUE(grid->horizontalHeader()->styleSheet().contains(QStringLiteral("#C9DEF5")));
    const int afterActive = counter.changes;
    for (int n = 0; n < 50; ++n)
        grid->SetTestActive(true);
    EXPECT_EQ(counter.changes, afterActive);
    // Ending the run while a test is still marked active must clear the style altogether.
    grid->SetRunOn(false);
    EXPECT_TRUE(grid->horizontalHeader()->styleSheet().isEmpty());
}

TEST_F(ResultsGridWidget, UntickingATestRecomputesTheAverageAndHidingHidesItsRows)
{
    grid->ComputeColumnStatistics(true);
    // (0 + 4 + 0 + 6) / 4 = 2.50.
    EXPECT_EQ(f.text(1, averageRow), QStringLiteral("Avg=2.50")) << "start rows count with their 0";
    EXPECT_EQ(grid->columnWidth(1), 78);
    // A click on the tick box itself toggles it.
    const QRect cell = grid->visualRect(static_cast<TResultsTableModel*>(grid->model())->IndexOf(endB, 3));
    // The style is asked where it draws the indicator, because the box fills just a part of the
    // cell. The option must say that there is an indicator, or the style reserves no place for it.
    QStyleOptionViewItem option;
    option.rect = cell;
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid.get());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(f.model.Data().Span(0, 2).Included);
    // Run 2 drops out with both its rows, leaving (0 + 4) / 2 = 2.00. The click alone brought the
    // new average; no statistics call was needed.
    EXPECT_EQ(f.text(1, averageRow), QStringLiteral("Avg=2.00"));

    grid->HideUntickedRows();
    // The start row of an unticked test is hidden along with its end row. The average row belongs
    // to neither test and stays visible.
    EXPECT_TRUE(grid->GridRowHidden(endB));
    EXPECT_TRUE(grid->GridRowHidden(endB - 1));
    EXPECT_FALSE(grid->GridRowHidden(endA));
    EXPECT_FALSE(grid->GridRowHidden(averageRow));
    grid->UnhideAllRows();
    EXPECT_FALSE(grid->GridRowHidden(endB));
}

TEST_F(ResultsGridWidget, TheColumnMenuInsertsAColumnAndTellsLiveWindows)
{
    // The hook refers to this local listener, so the grid must not ask for its live windows once
    // the test body has ended.
    ColumnListener live;
    TResultsGridHooks hooks;
    hooks.LiveWindows = [&] { return QList<QObject*>{&live}; };
    grid->SetHooks(hooks);
    // A point 10 pixels into column 2 and well within the 50 pixels of the header, in the
    // coordinates of the header's viewport.
    const QPoint header(grid->columnViewportPosition(2) + 10, 20);
    bool menuShown = false;
    // Queued before the click, so that it runs while the menu is open. Triggering an action from
    // code does not close the menu, hence the explicit close.
    QTimer::singleShot(0, [&] {
        menuShown = grid->ColumnMenu()->isVisible();
        grid->ColumnMenu()->findChild<QAction*>(QStringLiteral("Insert_Item"))->trigger();
        grid->ColumnMenu()->close();
    });
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::RightButton, {}, header);
    // Runs the event loop long enough for the timer to fire even if opening the menu did not
    // block.
    QTest::qWait(50);
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(grid->ClickedColumn(), 2);
    // Row 0 stands for the header.
    EXPECT_EQ(grid->ClickedRow(), 0);
    // The old column 2 has moved to 3 and a column without a heading has taken its place.
    EXPECT_EQ(f.model.Grid().Columns[3].Label, QStringLiteral("Speed(km/h)"));
    EXPECT_TRUE(f.model.Grid().Columns[2].Label.isEmpty());
    EXPECT_EQ(grid->columnWidth(2), 72);
    ASSERT_FALSE(live.moves.empty());
    EXPECT_EQ(live.moves.back(), std::make_pair(2, 3));
    EXPECT_EQ(grid->State(), TResultsGridState::Idle);
}

TEST_F(ResultsGridWidget, ViewAsLiveDataRefusesSpeedColumnsAndClearAllAsksFirst)
{
    ScriptedDialogs dialogs;
    QSignalSpy live(grid.get(), &TResultsGrid::LiveWindowRequested);
    f.model.Grid().Columns[5].SetKind(ColumnKind::SpeedColumnFirst);
    // Stands in for the right-click: the menu actions work on the cell last clicked.
    grid->SetClickedCell(0, 5);
    grid->ColumnMenu()->findChild<QAction*>(QStringLiteral("LiveData_Item"))->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    // The refusal is a message box, and no signal may follow it.
    EXPECT_EQ(dialogs.calls()[0].text, Translations::tr("IDS_NOLIVEFORSPDCOL"));
    EXPECT_EQ(live.count(), 0);
    grid->SetClickedCell(0, 2);
    grid->ColumnMenu()->findChild<QAction*>(QStringLiteral("LiveData_Item"))->trigger();
    ASSERT_EQ(live.count(), 1);
    EXPECT_EQ(live[0][0].toInt(), 202);
    EXPECT_EQ(live[0][1].toString(), QStringLiteral("Speed(km/h)"));

    // Each answer is queued before the call that asks for it. With No, the columns stay as they
    // were and the call returns false.
    dialogs.pushButton(QMessageBox::No);
    EXPECT_FALSE(grid->ClearAllColumns());
    EXPECT_EQ(f.model.Grid().Columns[2].Kind, ColumnKind::Speed);
    dialogs.pushButton(QMessageBox::Yes);
    EXPECT_TRUE(grid->ClearAllColumns());
    EXPECT_EQ(f.model.Grid().Columns[2].Kind, ColumnKind::Blank);
    EXPECT_TRUE(f.text(2, endA).isEmpty());
    // The two comment rows survive the clearing, so the grid is back at row 3, the first one after
    // them.
    EXPECT_EQ(f.model.Grid().Length, 3);
}

TEST_F(ResultsGridWidget, F8SavesTheChosenKindFromTheModelCommentsFirst)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    // The path is given with ".txt" on purpose: the kind chosen in the format dialog is CSV and
    // overrides it.
    dialogs.pushPath(folder.filePath(QStringLiteral("brakes.txt")));
    // Has to come before the key press, which does not return until the dialogs are closed.
    answerResultsFormat(2);
    grid->setFocus();
    QTest::keyClick(grid.get(), Qt::Key_F8);
    const QString path = folder.filePath(QStringLiteral("brakes.csv"));
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().back().filters, QStringLiteral("*.csv"));
    const ReadBackRows rows = ReadResultsBack(path);
    // Two comments, the header and four test rows; the average row is still blank and is not
    // saved.
    ASSERT_EQ(rows.size(), 7);
    // In the grid the header is row 0 and the comments follow it, but the file puts the comments
    // first. The header is therefore file row 2 and endA file row 4.
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("Track: north loop"));
    EXPECT_EQ(rows[1][0].toString(), QStringLiteral("Tyres: new"));
    EXPECT_EQ(rows[2][1].toString(), QStringLiteral("Time(s)"));
    EXPECT_EQ(rows[4][1].toString(), QStringLiteral("4.00"));
    EXPECT_EQ(rows[4][3].toString(), QStringLiteral("TRUE"));
    // Just the five columns with headings are written, out of the 37 in the grid.
    EXPECT_EQ(rows[2].size(), 5);
    // The visible grid is not reshaped by a save.
    EXPECT_EQ(grid->model()->columnCount(), 37);
    EXPECT_EQ(grid->columnSpan(0, 0), 10);

    // A cancelled format choice or save dialog writes nothing.
    answerResultsFormat(3);
    // A format is chosen, but no second path was queued for the save dialog, so the save is given
    // up.
    EXPECT_FALSE(grid->SaveResults());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("brakes.xls"))));
    // No answer is queued here: if a format dialog did open, nothing would close it and the test
    // would hang.
    grid->SetRunOn(true);
    EXPECT_FALSE(grid->SaveResults()) << "refused while a run is on, without asking";
}

TEST_F(ResultsGridWidget, PrintsTheUsedAreaCommentsFirstThenTheHeader)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("results.pdf"));
    bool asked = false;
    // Takes the place of the printer dialog: it sends the output to a PDF file and returns true,
    // as if the user had accepted. It refers to locals, so the previous chooser is put back before
    // an assertion can leave the test.
    const Printing::Chooser previous = Printing::setChooser([&](QPrinter& printer, QWidget*, bool askUser) {
        asked = askUser;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    const bool printed = grid->PrintResults();
    (void)Printing::setChooser(previous);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(asked);
    // The final "-" makes pdftotext write to standard output; "-layout" keeps the text in its
    // place on the page.
    const Shell::CommandResult text =
        Shell::runCommand(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.succeeded());
    const QString page = QString::fromUtf8(text.output);
    // indexOf gives -1 for a missing text. Because the first position is asserted to be at least 0
    // and each later one must be greater, the chain also proves that the other three were found.
    const qsizetype track = page.indexOf(QStringLiteral("Track: north loop"));
    const qsizetype tyres = page.indexOf(QStringLiteral("Tyres: new"));
    const qsizetype header = page.indexOf(QStringLiteral("Speed(km/h)"));
    const qsizetype end = page.indexOf(QStringLiteral("100.00"));
    ASSERT_GE(track, 0) << page.toStdString();
    EXPECT_LT(track, tyres);
    EXPECT_LT(tyres, header);
    EXPECT_LT(header, end);
}

TEST_F(ResultsGridWidget, ResetEmptiesTheRowsKeepsHeadersAndIsRefusedDuringARun)
{
    int stateResets = 0;
    TResultsGridHooks hooks;
    // Counts how often the owner is asked to reset its test state; a refused reset must not get as
    // far as asking.
    hooks.ResetTestState = [&] { ++stateResets; };
    grid->SetHooks(hooks);
    grid->SetRunOn(true);
    grid->ResetResults();
    EXPECT_EQ(stateResets, 0);
    EXPECT_EQ(f.text(2, endA), QStringLiteral("100.00"));
    grid->SetRunOn(false);
    // Hides the second test first, to show that a reset also brings hidden rows back.
    f.model.Data().Span(0, 2).Included = false;
    grid->HideUntickedRows();
    grid->ResetResults();
    EXPECT_EQ(stateResets, 1);
    EXPECT_TRUE(f.text(2, endA).isEmpty());
    EXPECT_EQ(f.model.Grid().Columns[2].Label, QStringLiteral("Speed(km/h)"));
    EXPECT_FALSE(grid->GridRowHidden(endB));
    EXPECT_EQ(f.model.Grid().Length, 3);
    // The table row is one less than the grid row, so the current cell sits in grid row 3, the
    // first after the comments.
    EXPECT_EQ(grid->currentIndex().row() + 1, 3);
}

// The test state's reset and the results' reset each report that the whole grid changed: the table is reset
// once for both.
TEST_F(ResultsGridWidget, AResetResetsTheTableOnce)
{
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    TResultsGridHooks hooks;
    // Reports the whole grid as changed from inside the reset, which makes two such reports in a
    // single call.
    hooks.ResetTestState = [this] { f.model.notifyRows(0, -1); };
    grid->SetHooks(hooks);
    grid->ResetResults();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid->currentIndex().row() + 1, 3);
}

// Under a hold the view is refreshed once, when the hold ends, with the widths that each refresh in turn would
// have left: a header shown on the way still widens its column. A reset under the hold refreshes the view
// itself, and the hold's end has nothing left to do.
TEST_F(ResultsGridWidget, AHoldRefreshesTheViewOnceWithTheWidthsOfEveryHeaderOnTheWay)
{
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    const QString wide = QStringLiteral("A header far wider than a column");
    // The expected width is measured in the header's own font, so the test does not depend on the
    // fonts installed.
    const int wideWidth = QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(wide) +
                          ResultsGrid::HeaderMargin;
    {
        // The hold lasts as long as this object; leaving the block ends it and brings the one
        // refresh.
        const TResultsGrid::TRefreshHold hold(*grid);
        f.model.Grid().Columns[6].Label = wide;
        // The view is not refreshed yet, but the width this wide heading needs must be remembered,
        // as the heading is replaced on the next line.
        grid->Refresh();
        f.model.Grid().Columns[6].Label = QStringLiteral("Narrow");
        grid->UnitsChanged();
        grid->Refresh();
        EXPECT_EQ(resets.count(), 0);
    }
    EXPECT_EQ(resets.count(), 1);
    // The column keeps the width of the wide heading although it now shows the narrow one.
    EXPECT_EQ(grid->columnWidth(6), wideWidth);
    EXPECT_EQ(grid->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Narrow"));

    {
        const TResultsGrid::TRefreshHold hold(*grid);
        // Leaves a refresh pending, which the reset on the next line must also settle; otherwise
        // the count would reach 3 when the hold ends.
        grid->Refresh();
        grid->ResetResults();
        EXPECT_EQ(resets.count(), 2);
        EXPECT_EQ(grid->currentIndex().row() + 1, 3);
    }
    EXPECT_EQ(resets.count(), 2);
}

// Asking the table about a row nobody wrote reads it as empty without making its cells.
TEST_F(ResultsGridWidget, TheTableReadsUnwrittenRowsWithoutMakingThem)
{
    auto* table = static_cast<TResultsTableModel*>(grid->model());
    const int unwritten = 200;
    // Checks the starting point: if the cells already existed, the check at the end would mean
    // nothing.
    ASSERT_FALSE(f.model.Grid().CellsMade(unwritten));
    // Column 3 holds the tick boxes, yet a row without cells has no box, so the item must not be
    // checkable.
    EXPECT_EQ(table->flags(table->IndexOf(unwritten, 3)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    EXPECT_FALSE(f.model.Grid().CellsMade(unwritten));
}

TEST_F(ResultsGridWidget, KeysCopySelectionAndTypingInABlankColumnMakesItUserText)
{
    QSignalSpy pick(grid.get(), &TResultsGrid::PickTestRequested);
    QSignalSpy close(grid.get(), &TResultsGrid::CloseRequested);
    auto* table = static_cast<TResultsTableModel*>(grid->model());
    grid->setFocus();
    grid->selectionModel()->select(QItemSelection(table->IndexOf(endA, 1), table->IndexOf(endA, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
    // Cells are parted by a tab and the row ends with a line feed, so the text can be pasted into
    // a spreadsheet.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4.00\t100.00\n"));
    QTest::keyClick(grid.get(), Qt::Key_F5);
    QTest::keyClick(grid.get(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(pick.count(), 1);
    EXPECT_EQ(close.count(), 1);

    // Both the current cell and the selection are moved, because the copy above left endA's
    // columns 1 and 2 selected.
    grid->setCurrentIndex(table->IndexOf(endA, 6));
    grid->selectionModel()->select(table->IndexOf(endA, 6), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid.get(), Qt::Key_X);
    EXPECT_EQ(f.model.Grid().Columns[6].Kind, ColumnKind::UserText);
    EXPECT_EQ(f.model.Grid().Columns[6].Label, Translations::tr("IDS_USERTEXT"));
    // The column that was selected before keeps its kind; the key press changes just the blank
    // one.
    EXPECT_EQ(f.model.Grid().Columns[1].Kind, ColumnKind::Time);
}

TEST_F(ResultsGridWidget, BestLapIsColouredUpToTheLastHeader)
{
    // Turns both end rows into laps of 4.00 and 6.00 seconds, so endA is the best.
    f.model.Grid().Rows[size_t(endA)].Kind = RowKind::LineEnd;
    f.model.Grid().Rows[size_t(endB)].Kind = RowKind::LineEnd;
    grid->HighlightBestLap();
    auto* table = static_cast<TResultsTableModel*>(grid->model());
    EXPECT_EQ(table->IndexOf(endA, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(table->IndexOf(endA, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xDC, 0xC0));
    // The last heading is in column 4, so the colour must stop before column 5.
    EXPECT_FALSE(table->IndexOf(endA, 5).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(table->IndexOf(endB, 0).data(Qt::BackgroundRole).isValid());
}

TEST(TestSpanSearch, FindsBothTimesOrSaysWhichIsMissing)
{
    // Five samples 0.05 s apart, with large values such as a time of day in seconds would have.
    const std::vector<double> times{120000.00, 120000.05, 120000.10, 120000.15, 120000.20};
    const auto time = [&](int i) { return times[size_t(i)]; };
    const TTestSpanSearch found = FindTestSpan(time, 5, 120000.05, 120000.15, QStringLiteral("a.zav"));
    EXPECT_TRUE(found.Found());
    EXPECT_EQ(found.StartSample, 1);
    EXPECT_EQ(found.EndSample, 3);
    // SaveFrom is 0 both for a span starting at sample 1 and for one starting at sample 0, so it
    // never falls below the first sample here.
    EXPECT_EQ(found.SaveFrom(), 0);
    EXPECT_TRUE(found.Error.isEmpty());
    EXPECT_EQ(FindTestSpan(time, 5, 120000.0, 120000.2, {}).SaveFrom(), 0);

    // The message names just the times that were not found: with a start of 120000.1, which is
    // present, it mentions the end alone.
    const struct {
        double start, end;
        const char* error;
    } cases[] = {
        {1.5, 2.5, "Start and end of test not found - FileName = a.zav Start time = 1.5 End time = 2.5"},
        {1.5, 120000.1, "Start of test not found - FileName = a.zav Start time = 1.5"},
        {120000.1, 99.25, "End of test not found - FileName = a.zav End time = 99.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindTestSpan(time, 5, c.start, c.end, QStringLiteral("a.zav")).Error.toStdString(), c.error);
    // The tolerance lies between 1e-8 and 1e-6. Doubles near 120000 are about 1.5e-11 apart, so
    // both offsets are real differences and not lost in rounding.
    EXPECT_TRUE(SameTime(120000.05, 120000.05 + 1e-8));
    EXPECT_FALSE(SameTime(120000.05, 120000.05 + 1e-6));
}

TEST(UnitHeaders, BracketedUnitsFollowTheCurrentUnits)
{
    // The heading must pair a listed subject with a known unit in brackets before the unit is
    // exchanged for the current one.
    TUnitTitles titles;
    titles.Subjects = {QStringLiteral("Speed"), QStringLiteral("Dist"), QStringLiteral("Longacc")};
    titles.DistanceUnits = {QStringLiteral("m"), QStringLiteral("f")};
    titles.CurrentDistance = QStringLiteral("f");
    titles.PreviousSpeed = QStringLiteral("Km/h");
    titles.CurrentSpeed = QStringLiteral("MPH");
    titles.Accelerations = {QStringLiteral("g"), QStringLiteral("m/s²"), QStringLiteral("ft/s²")};
    titles.TestAcceleration = QStringLiteral("ft/s²");
    // The unchanged cases differ in their reason: "Dist (f)" already has the current unit,
    // "Time(s)" has no listed subject, and "Heading (m)" has a known unit but a subject that is
    // not listed.
    const struct {
        const char* header;
        const char* retitled; ///< nullptr: unchanged
    } cases[] = {
        {"Speed (Km/h)", "Speed (MPH)"},
        {"Dist (m)", "Dist (f)"},
        {"Dist (f)", nullptr},
        {"Longacc (g)", "Longacc (ft/s²)"},
        {"Time(s)", nullptr},
        {"Heading (m)", nullptr},
    };
    for (const auto& c : cases) {
        // An empty result means that the heading stays as it is; value_or turns that into readable
        // text in a failure message.
        const std::optional<QString> result = RetitleUnitHeader(QString::fromUtf8(c.header), titles);
        if (c.retitled)
            EXPECT_EQ(result.value_or(QStringLiteral("<unchanged>")), QString::fromUtf8(c.retitled)) << c.header;
        else
            EXPECT_FALSE(result.has_value()) << c.header;
    }
}

} // namespace
