// The statistics rows a test writes after its end row, and their giving way to the next test when no blank
// row is left between tests.
#include "reports/uResultRows.h"

#include "core/uMemoryStore.h"
#include "platform/Translations.h"
#include "reports/uResultsGridOps.h"

#include <algorithm>
#include <cmath>

namespace
{

bool showsStatistics(const TColumnData& column) { return column.ShowColumnAverage || column.ShowStdDev; }

// Row 0 is not a result row, hence the 1 added: three comment rows make row 4 the first. The clamp
// keeps the result between 1 and 11.
int firstResultRow(const TRepGenModel& model) { return std::clamp(model.Conditions().CommentRows, 0, 10) + 1; }

} // namespace

// Does its work only when the current put line is of an end kind. Each column with statistics
// switched on is summed afresh from its cell texts, so the results follow what the grid shows,
// including its rounding. The rows are then marked as statistics, Length is moved past them where
// the mode allows, and listeners are told.
void WriteStatisticsRows(TRepGenModel& model)
{
    if (!IsEndKind(model.PutLine().Kind))
        return;
    TGridInfo& grid = model.Grid();
    const TTestConditions& conditions = model.Conditions();
    const bool speedColumnMode = conditions.SpeedColumnMode;
    // In speed column mode the statistics start one row below Length, otherwise at Length itself.
    const int statisticsRow = grid.Length + (speedColumnMode ? 1 : 0);
    const int last = std::min(grid.Length, TGridInfo::MaxRows - 1);
    const int first = firstResultRow(model);
    bool anyAverage = false;
    bool anyDeviation = false;
    int lastCounted = -1;
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        TColumnData& column = grid.Columns[size_t(c)];
        if (!showsStatistics(column))
            continue;
        std::vector<double> values;
        bool minutes = false;
        for (int r = first; r <= last; ++r) {
            // A batch header closes a group: the rows after the last one make the statistics.
            if (grid.Rows[size_t(r)].Role == RowRole::BatchHeader) {
                values.clear();
                minutes = false;
                continue;
            }
            const TCell& cell = grid.cell(c, r);
            // Cells with a statistics role are left out, otherwise the averages of earlier tests
            // would count as measurements.
            if (cell.Text.isEmpty() || cell.Role != CellRole::Plain || !ResultsGrid::RowTicked(model, r))
                continue;
            bool inMinutes = false;
            if (const std::optional<double> value = ParseCellNumber(cell.Text, &inMinutes)) {
                values.push_back(*value);
                // A single value in minutes is enough to show the column's results in minutes.
                minutes = minutes || inMinutes;
                lastCounted = std::max(lastCounted, r);
            }
        }
        double sum = 0;
        for (const double v : values)
            sum += v;
        // A group without numbers gives a mean of 0 instead of a division by zero, and the cell is
        // still written.
        const double mean = values.empty() ? 0.0 : sum / double(values.size());
        if (column.ShowColumnAverage) {
            anyAverage = true;
            // A row past the grid's end is not written, but LastValue and the memory stores below
            // still get the mean.
            if (statisticsRow < grid.GridRowCount()) {
                TCell& cell = grid.cell(c, statisticsRow);
                cell.Text = Translations::tr("IDS_AVG") + QLatin1Char('=') +
                            (minutes ? FormatMinutes(mean) : FormatFixed(mean, 2));
                cell.Role = CellRole::Average;
            }
            column.LastValue = mean;
            for (TMemoryStores& store : MemoryStores)
                if (store.Column == c && (store.Flags & 8) != 0)
                    store.Value = mean;
        }
        if (column.ShowStdDev) {
            anyDeviation = true;
            double squares = 0;
            for (const double v : values)
                squares += (v - mean) * (v - mean);
            // Sample deviation with n - 1 as divisor: 10, 12 and 14 have mean 12 and squares 8, so
            // sqrt(8 / 2) = 2. One value alone gives 0.
            const double divisor = values.size() > 1 ? double(values.size() - 1) : 1.0;
            const double deviation = values.empty() ? 0.0 : std::sqrt(squares / divisor);
            // The deviation takes the second row only if this column also shows an average;
            // otherwise it uses the first.
            const int row = statisticsRow + (column.ShowColumnAverage ? 1 : 0);
            if (row < grid.GridRowCount()) {
                TCell& cell = grid.cell(c, row);
                cell.Text = Translations::tr("IDS_STDDEV") + QLatin1Char('=') +
                            (minutes ? FormatMinutes(deviation) : FormatFixed(deviation, 3));
                cell.Role = CellRole::StdDev;
            }
            // With both statistics on, this replaces the mean set above, while the memory stores
            // keep the mean.
            column.LastValue = deviation;
        }
    }
    const int count = (anyAverage ? 1 : 0) + (anyDeviation ? 1 : 0);
    if (count == 0)
        return;
    for (int r = statisticsRow; r < statisticsRow + count && r < grid.GridRowCount(); ++r) {
        TRowData& row = grid.Rows[size_t(r)];
        row.Role = RowRole::Statistics;
        // The statistics rows take over the run and file numbers of the lowest row that supplied a
        // number in any column.
        if (lastCounted >= 0) {
            row.RunNumber = grid.Rows[size_t(lastCounted)].RunNumber;
            row.FileNumber = grid.Rows[size_t(lastCounted)].FileNumber;
        }
    }
    // In speed column mode without blank rows Length stays put, as it does when the grid has no
    // room for the added rows.
    if ((!speedColumnMode || !conditions.NoBlankRowBetweenTests) && grid.Length + count < grid.GridRowCount()) {
        grid.Length += count;
        grid.RowCount += count;
    }
    model.notifyRows(statisticsRow, statisticsRow + count - 1);
}

// Takes statistics rows out of the way of the row at Length - 1 and moves that row up into the
// first freed place. With Length 12 and statistics in rows 9 and 10, row 11 moves to 9 and Length
// becomes 10.
void MoveStatisticsRows(TRepGenModel& model)
{
    TGridInfo& grid = model.Grid();
    const int startRow = grid.Length - 1;
    if (startRow < 1 || startRow >= TGridInfo::MaxRows)
        return;
    std::vector<int> found;
    for (int r = std::max(grid.Length - 3, 1); r <= std::min(grid.Length, TGridInfo::MaxRows - 1); ++r) {
        if (r == startRow)
            continue;
        for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
            if (showsStatistics(grid.Columns[size_t(c)]) && grid.cell(c, r).Role != CellRole::Plain) {
                found.push_back(r);
                break;
            }
        }
    }
    if (found.empty())
        return;
    // Clearing must come before the move: the target is one of these rows, and clearing it later
    // would wipe the moved test row.
    for (const int r : found)
        grid.ClearRow(r);
    // Only rows above the start row give way; a stale statistics cell below it is just emptied.
    const int steps = int(std::count_if(found.begin(), found.end(), [&](int r) { return r < startRow; }));
    // The scan ran downwards through the grid, so the first entry is the topmost row.
    const int upper = found.front();
    if (steps > 0) {
        for (int c = 0; c < TGridInfo::ColumnCount; ++c)
            grid.cell(c, upper) = std::move(grid.cell(c, startRow));
        grid.Rows[size_t(upper)] = grid.Rows[size_t(startRow)];
        // The row record was copied and the cells moved from, so the old place has to be emptied
        // explicitly.
        grid.ClearRow(startRow);
        // FirstTestRow has to follow the moved row, or it would point at the row just cleared.
        if (grid.FirstTestRow == startRow)
            grid.FirstTestRow = upper;
    }
    grid.Length = std::max(grid.Length - steps, firstResultRow(model));
    grid.RowCount = std::max(grid.RowCount - steps, firstResultRow(model));
    // The range reaches one past the start row because a statistics row at the old Length may have
    // been emptied too.
    model.notifyRows(upper, startRow + 1);
}
