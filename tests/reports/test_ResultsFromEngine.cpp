// Results the engine wrote from a drive, shown in the grid, unticked and saved: the file read back holds
// exactly the model's cells, and the statistics follow the ticks.
#include "EngineHarness.h"
#include "ResultsReadBack.h"
#include "support/ScriptedDialogs.h"

#include "reports/uResultRows.h"
#include "reports/uResultsFormat.h"
#include "reports/uResultsGrid.h"
#include "reports/uResultsGridOps.h"
#include "reports/uResultsTableModel.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Two standing starts to 110 km/h and back to standstill, one after the other.
ReportDrives::Drive twoDrives()
{
    ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake();
    // The count is taken before the loop because the loop appends to the same vector; testing
    // against size() would never end.
    const size_t count = drive.samples.size();
    // The extra sample period keeps the times evenly spaced across the join. For instance, samples
    // from 0 to 20 s at 20 Hz give a shift of 20.05 s, so the copy starts one period after the
    // last original sample.
    const double shift = drive.samples.back().seconds - drive.samples.front().seconds + 1.0 / drive.rateHz;
    for (size_t i = 0; i < count; ++i) {
        ReportDrives::Sample s = drive.samples[i];
        s.seconds += shift;
        drive.samples.push_back(s);
    }
    return drive;
}

TEST(ResultsFromEngine, TheSavedFileHoldsTheEnginesRowsAndTheAverageFollowsTheTicks)
{
    EngineHarness h;
    // The order fixes the column numbers used below: 0 is the time, 3 the description and 4 the
    // tick box.
    h.setColumns({ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed, ColumnKind::Description,
                  ColumnKind::UseBox, ColumnKind::GraphRun});
    const char* labels[] = {"Time(s)", "Dist (m)", "Speed (km/h)", "Description", "use", "Graph run"};
    for (int c = 0; c < 6; ++c)
        h.grid().Columns[size_t(c)].Label = QString::fromLatin1(labels[c]);
    h.grid().Columns[0].ShowColumnAverage = true;
    // Each start from standstill passes 100 km/h on its way to 110 and so ends a test. Continuous
    // testing lets the second start of the same scan make a second test, hence the two end rows
    // asserted below.
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = 0.0;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = 100.0;
    h.tc().ContinuousTesting = true;
    h.scan(twoDrives());
    const std::vector<int> ends = h.rowsOf(RowKind::SpeedEnd);
    ASSERT_EQ(ends.size(), 2u);

    TResultsGrid grid(*h.model);
    grid.resize(800, 400);
    grid.show();
    grid.ComputeColumnStatistics(true);
    // The average of the two tests' end times, starts counting with their 0.
    double sum = 0;
    // The expected average is worked out from the texts in the grid, independently of the
    // statistics code. Blank cells are left out, but a start row's 0 raises the count.
    int count = 0;
    for (int r = 1; r < h.grid().Length; ++r)
        if (h.grid().Rows[size_t(r)].Role == RowRole::Test && !h.text(0, r).isEmpty()) {
            sum += h.text(0, r).toDouble();
            ++count;
        }
    ASSERT_GT(count, 0);
    // Found by the role of its cell; this loop also looks at row Length itself, where the loop
    // above stops short. A result of -1 fails the assertion below.
    int averageRow = -1;
    for (int r = 1; r <= h.grid().Length; ++r)
        if (h.grid().cell(0, r).Role == CellRole::Average)
            averageRow = r;
    ASSERT_GT(averageRow, 0);
    EXPECT_EQ(h.text(0, averageRow), QStringLiteral("Avg=") + FormatFixed(sum / count, 2));

    // Unticking the first test leaves it out of the average.
    ResultsGrid::SetRowTicked(*h.model, ends[0], false);
    // The tick was changed through the model, so the test asks the grid for new statistics itself.
    grid.ComputeColumnStatistics(false);
    // A tick covers a whole test, so the expected value now takes the start and end rows of run 2
    // alone.
    double kept = 0;
    int keptCount = 0;
    for (int r = 1; r < h.grid().Length; ++r)
        if (h.grid().Rows[size_t(r)].Role == RowRole::Test && h.grid().Rows[size_t(r)].RunNumber == 2 &&
            !h.text(0, r).isEmpty()) {
            kept += h.text(0, r).toDouble();
            ++keptCount;
        }
    ASSERT_GT(keptCount, 0);
    EXPECT_EQ(h.text(0, averageRow), QStringLiteral("Avg=") + FormatFixed(kept / keptCount, 2));

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    dialogs.pushPath(folder.filePath(QStringLiteral("accel")));
    // SaveResults blocks inside the modal format dialog, so the click is queued first and runs
    // from the dialog's own event loop. Item 2 is CSV, which adds the ".csv" that the scripted
    // path lacks.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TResultsFormat*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->Item(2), Qt::LeftButton);
    });
    ASSERT_TRUE(grid.SaveResults());
    const ReadBackRows rows = ReadResultsBack(folder.filePath(QStringLiteral("accel.csv")));
    const int usedRows = ResultsGrid::UsedRows(*h.model);
    // The header is file row 0 and no comment rows come before it, so file row r is grid row r.
    ASSERT_EQ(rows.size(), usedRows + 1);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(rows[0][c].toString(), QString::fromLatin1(labels[c]));
    for (int r = 1; r <= usedRows; ++r) {
        ASSERT_EQ(rows[r].size(), 6) << r;
        for (int c = 0; c < 6; ++c) {
            const TCell& cell = h.grid().cell(c, r);
            // Three states are compared: 1 for a ticked box, 0 for an unticked one and -1 for a
            // cell without a box.
            const int tick = cell.Icon == CellIcon::UseBox ? (ResultsGrid::RowTicked(*h.model, r) ? 1 : 0) : -1;
            ExpectCellReadBack(rows[r][c], tick, cell.Text, TResultsFileFormat::Csv, r, c);
        }
    }
    // The first test was unticked above, and the CSV file spells a tick as a word.
    EXPECT_EQ(rows[ends[0]][4].toString(), QStringLiteral("FALSE"));
    EXPECT_EQ(rows[ends[1]][4].toString(), QStringLiteral("TRUE"));
    EXPECT_EQ(rows[ends[1]][3].toString(), QStringLiteral("Speed End"));
}

} // namespace
