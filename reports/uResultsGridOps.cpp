/*
 * Edits and reads the results model without a view: columns are inserted, deleted and cleared,
 * rows deleted, statistics written, results reset, and the used area laid out for saving. A column
 * is spread over its record, its cells, the caller's width array and the global memory stores that
 * name it by index, so the column operations change these together. Row 0 is the header, the
 * comment rows follow it and results start at firstResultRow. The column edits, DeleteRow,
 * ComputeColumnStatistics and ResetResults end in notifyRows once the model is consistent;
 * SetRowTicked does not notify. AutoSaveResults builds a ResultsSheet, which reads the model as it
 * is written out.
 */
#include "reports/uResultsGridOps.h"

#include "core/uMemoryStore.h"
#include "platform/Translations.h"
#include "reports/uResultRows.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace ResultsGrid
{

namespace
{

constexpr int LastColumn = TGridInfo::ColumnCount - 1;

void clearCells(TGridInfo& grid, int column) { grid.ClearColumnCells(column, 0); }

// The source keeps its record and width, and its cells are left moved-from, so the caller must
// overwrite or empty that column afterwards. All rows are moved, not just those below Length.
void moveColumn(TGridInfo& grid, TColumnWidths& widths, int from, int to)
{
    grid.Columns[size_t(to)] = grid.Columns[size_t(from)];
    widths[size_t(to)] = widths[size_t(from)];
    for (int r = 0; r < TGridInfo::MaxRows; ++r)
        grid.cell(to, r) = std::move(grid.cell(from, r));
}

void emptyColumn(TGridInfo& grid, TColumnWidths& widths, int c)
{
    ClearColumnRecord(grid.Columns[size_t(c)]);
    widths[size_t(c)] = ClearedColumnWidth;
    clearCells(grid, c);
}

bool showsStatistics(const TColumnData& column) { return column.ShowColumnAverage || column.ShowStdDev; }

// Comment rows take rows 1 to N with N held to 0..10, so the result lies between 1 and 11; with 3
// comment rows the results start at row 4.
int firstResultRow(const TRepGenModel& model) { return std::clamp(model.Conditions().CommentRows, 0, 10) + 1; }

// One statistics group's values and where its statistics rows are.
struct Group {
    std::vector<double> values;
    bool minutes = false;
    // A row of -1 means that no such cell was met in the group, and writeGroup then takes the
    // default row.
    int averageRow = -1;
    int deviationRow = -1;
};

QString statisticText(double value, bool minutes, int decimals)
{
    return minutes ? FormatMinutes(value) : FormatFixed(value, decimals);
}

// Several stores may name the same column; each one with this flag bit set takes the mean, the
// others keep their value.
void feedColumnAverageStores(int column, double mean)
{
    for (TMemoryStores& store : MemoryStores)
        if (store.Column == column && (store.Flags & 8) != 0)
            store.Value = mean;
}

// Only an empty row takes the statistics role. A row that already has a role keeps it, even though
// a statistics cell now stands in it.
void markStatisticsRow(TGridInfo& grid, int row)
{
    TRowData& data = grid.Rows[size_t(row)];
    if (data.Role == RowRole::Empty)
        data.Role = RowRole::Statistics;
}

// Works out mean and sample deviation of one group and writes them as text cells. Values 2, 4 and
// 9 give the mean 5, squared differences 9 + 1 + 16 = 26, and a deviation of sqrt(26 / 2), about
// 3.606.
void writeGroup(TRepGenModel& model, int column, const Group& group, int defaultRow)
{
    TGridInfo& grid = model.Grid();
    TColumnData& data = grid.Columns[size_t(column)];
    // Without values there is no mean to divide for, and statistics cells written earlier stay as
    // they are.
    if (group.values.empty())
        return;
    double sum = 0;
    for (const double v : group.values)
        sum += v;
    const double mean = sum / double(group.values.size());
    // A row that already holds this group's average is used again, so repeated calls overwrite it
    // instead of adding another.
    const int averageRow = group.averageRow >= 0 ? group.averageRow : defaultRow;
    bool averageWritten = false;
    if (data.ShowColumnAverage && averageRow > 1 && averageRow < grid.GridRowCount()) {
        TCell& cell = grid.cell(column, averageRow);
        cell.Text = Translations::tr("IDS_AVG") + QLatin1Char('=') + statisticText(mean, group.minutes, 2);
        cell.Role = CellRole::Average;
        data.LastValue = mean;
        markStatisticsRow(grid, averageRow);
        feedColumnAverageStores(column, mean);
        averageWritten = true;
    }
    // The divisor is the count less one, so a single value has no deviation and would divide by
    // zero.
    if (data.ShowStdDev && group.values.size() >= 2) {
        double squares = 0;
        for (const double v : group.values)
            squares += (v - mean) * (v - mean);
        const double deviation = std::sqrt(squares / double(group.values.size() - 1));
        int row = group.deviationRow >= 0 ? group.deviationRow : defaultRow;
        // Below an average written in the same group; also without recompute, so that a deviation whose row
        // lies past the walk never overwrites the average.
        if (averageWritten && row == averageRow)
            ++row;
        // The step below the average can leave the grid; the deviation is then dropped and the
        // average stays.
        if (row > 0 && row < grid.GridRowCount()) {
            TCell& cell = grid.cell(column, row);
            cell.Text = Translations::tr("IDS_STDDEV") + QLatin1Char('=') + statisticText(deviation, group.minutes, 3);
            cell.Role = CellRole::StdDev;
            markStatisticsRow(grid, row);
        }
    }
}

} // namespace

TColumnWidths DefaultWidths()
{
    TColumnWidths widths;
    widths.fill(DefaultColumnWidth);
    return widths;
}

// Rows without a run have no tick to look up and count as ticked, so typed values enter the
// statistics and such rows are not hidden.
bool RowTicked(const TRepGenModel& model, int row)
{
    const TRowData& data = model.Grid().Rows[size_t(row)];
    return data.RunNumber == 0 || model.Data().Span(data.FileNumber, data.RunNumber).Included;
}

// The tick is kept on the run's span and not on the row, so rows that share file and run number
// change together.
void SetRowTicked(TRepGenModel& model, int row, bool ticked)
{
    const TRowData& data = model.Grid().Rows[size_t(row)];
    if (data.RunNumber != 0)
        model.Data().Span(data.FileNumber, data.RunNumber).Included = ticked;
}

void ClearColumnRecord(TColumnData& column)
{
    column = TColumnData{};
}

void InsertColumn(TRepGenModel& model, TColumnWidths& widths, int c, const ColumnMoveNotice& notice)
{
    if (c < 0 || c > LastColumn)
        return;
    TGridInfo& grid = model.Grid();
    // Column 36 has nowhere to go: its live windows close and its stores let go, rather than following a
    // column that no longer exists.
    if (c < LastColumn && notice)
        notice(LastColumn, -1);
    // Stores are renumbered in one pass, before any cell moves. With c = 35, a store on column 36
    // lets go and one on 35 goes to 36.
    for (TMemoryStores& store : MemoryStores) {
        if (store.Column == LastColumn && c < LastColumn)
            store.Column = -1;
        else if (store.Column >= c && store.Column < LastColumn)
            ++store.Column;
    }
    // Runs from the right so that each target has already been moved away. With c = 34, column 35
    // goes to 36, then 34 to 35, and 34 is emptied last.
    for (int k = LastColumn; k > c; --k) {
        if (notice)
            notice(k - 1, k);
        moveColumn(grid, widths, k - 1, k);
    }
    emptyColumn(grid, widths, c);
    model.notifyRows(0, -1);
}

void DeleteColumn(TRepGenModel& model, TColumnWidths& widths, int c, const ColumnMoveNotice& notice)
{
    if (c < 0 || c > LastColumn)
        return;
    TGridInfo& grid = model.Grid();
    // The deleted column is announced as gone before its neighbours move, because the first move
    // reuses its index.
    if (notice)
        notice(c, -1);
    for (TMemoryStores& store : MemoryStores) {
        if (store.Column == c)
            store.Column = -1;
        else if (store.Column > c)
            --store.Column;
    }
    // Runs from the left, the reverse of an insertion: each column fills the gap left by the one
    // before, and the last column, still holding its old record, is emptied at the end.
    for (int k = c; k < LastColumn; ++k) {
        if (notice)
            notice(k + 1, k);
        moveColumn(grid, widths, k + 1, k);
    }
    emptyColumn(grid, widths, LastColumn);
    model.notifyRows(0, -1);
}

// The neighbours stay where they are, so there is no move notice, but stores on this column let go
// as its contents are gone.
void ClearColumn(TRepGenModel& model, TColumnWidths& widths, int c)
{
    if (c < 0 || c > LastColumn)
        return;
    emptyColumn(model.Grid(), widths, c);
    for (TMemoryStores& store : MemoryStores)
        if (store.Column == c)
            store.Column = -1;
    model.notifyRows(0, -1);
}

void ClearAllColumns(TRepGenModel& model, TColumnWidths& widths)
{
    TGridInfo& grid = model.Grid();
    for (int c = 0; c <= LastColumn; ++c)
        emptyColumn(grid, widths, c);
    // The row records go too, since run numbers and roles describe cells that no longer exist.
    grid.Rows.Clear();
    for (TMemoryStores& store : MemoryStores)
        store.Column = -1;
    model.notifyRows(0, -1);
}

// Refuses the header, the comment rows and rows at or past Length, and returns false with the
// model untouched.
bool DeleteRow(TRepGenModel& model, int r)
{
    TGridInfo& grid = model.Grid();
    if (r < firstResultRow(model) || r >= grid.Length)
        return false;
    for (int c = 0; c <= LastColumn; ++c) {
        for (int k = r; k + 1 < TGridInfo::MaxRows; ++k)
            grid.cell(c, k) = std::move(grid.cell(c, k + 1));
        // Nothing lies below the last row to move up, so it is blanked explicitly.
        grid.cell(c, TGridInfo::MaxRows - 1) = TCell{};
    }
    // The row records must shift with the cells, or each row below would carry the run number and
    // tick of its neighbour.
    grid.Rows.RemoveRow(size_t(r));
    // Neither count drops below the first result row, so the header and comment rows remain
    // counted.
    grid.Length = std::max(grid.Length - 1, firstResultRow(model));
    grid.RowCount = std::max(grid.RowCount - 1, firstResultRow(model));
    model.notifyRows(0, -1);
    return true;
}

// Walks each column that shows statistics from the top, collecting values until a batch header row
// or the end closes the group. The recompute argument has no effect here: both settings take the
// same path.
void ComputeColumnStatistics(TRepGenModel& model, [[maybe_unused]] bool recompute)
{
    TGridInfo& grid = model.Grid();
    const int first = firstResultRow(model);
    const int last = std::min(grid.Length - 1, TGridInfo::MaxRows - 1);
    const int defaultRow = std::max(grid.Length - 1, 0);
    for (int c = 0; c <= LastColumn; ++c) {
        if (!showsStatistics(grid.Columns[size_t(c)]))
            continue;
        Group group;
        for (int r = first; r <= last; ++r) {
            if (grid.Rows[size_t(r)].Role == RowRole::BatchHeader) {
                // The batch header closes the group above it, so that group is written before a
                // fresh one starts; the header row's own cell is not counted.
                writeGroup(model, c, group, defaultRow);
                group = Group{};
                continue;
            }
            const TCell& cell = grid.cell(c, r);
            // Earlier statistics cells only tell where to write again. Counted as values, they
            // would feed the old mean into the new one.
            if (cell.Role == CellRole::Average) {
                group.averageRow = r;
                continue;
            }
            if (cell.Role == CellRole::StdDev) {
                group.deviationRow = r;
                continue;
            }
            if (cell.Text.isEmpty() || !RowTicked(model, r))
                continue;
            bool minutes = false;
            if (const std::optional<double> value = ParseCellNumber(cell.Text, &minutes)) {
                group.values.push_back(*value);
                // One value in minutes format is enough to have the whole group's average and
                // deviation shown as minutes.
                group.minutes = group.minutes || minutes;
            }
        }
        writeGroup(model, c, group, defaultRow);
    }
    // Reaches one row past the walk because a deviation pushed below an average on the last row
    // lands there.
    model.notifyRows(first, last + 1);
}

std::vector<int> UntickedRows(const TRepGenModel& model)
{
    std::vector<int> rows;
    const TGridInfo& grid = model.Grid();
    for (int r = firstResultRow(model); r < std::min(grid.Length, TGridInfo::MaxRows); ++r)
        if (grid.Rows[size_t(r)].RunNumber != 0 && !RowTicked(model, r))
            rows.push_back(r);
    return rows;
}

void ResetResults(TRepGenModel& model)
{
    TGridInfo& grid = model.Grid();
    // Starts at row 1, so the header row is spared and the column records keep their set-up.
    grid.ClearCells(1);
    for (int c = 0; c <= LastColumn; ++c) {
        TColumnData& column = grid.Columns[size_t(c)];
        column.LastValue = 0;
        column.PreviousLineValue = 0;
        // The header row keeps the labels; its cell records go. A header row never written to has none, and
        // its block is not made for them.
        if (!grid.CellsMade(0))
            continue;
        grid.cell(c, 0).SpanStart = grid.cell(c, 0).SpanEnd = 0;
        grid.cell(c, 0).Icon = CellIcon::None;
    }
    const int first = firstResultRow(model);
    grid.Rows.Clear();
    // Clearing the row records also wiped the comment rows' role, so it is set again for rows 1 to
    // N.
    for (int r = 1; r < first; ++r)
        grid.Rows[size_t(r)].Role = RowRole::Comment;
    grid.Length = first;
    grid.RowCount = first;
    grid.GridFullSeen = grid.Length >= grid.GridRowCount();
    model.notifyRows(0, -1);
}

int LastHeaderColumn(const TRepGenModel& model)
{
    const TGridInfo& grid = model.Grid();
    for (int c = LastColumn; c >= 0; --c)
        if (!grid.Columns[size_t(c)].Label.isEmpty())
            return c;
    return -1;
}

// Uses the first description column and the first time column from the left. Returns -1 without a
// time column or a usable time.
int BestLapRow(const TRepGenModel& model)
{
    const TGridInfo& grid = model.Grid();
    int labelColumn = -1;
    int timeColumn = -1;
    for (int c = 0; c <= LastColumn; ++c) {
        if (labelColumn < 0 && grid.Columns[size_t(c)].Kind == ColumnKind::Description)
            labelColumn = c;
        if (timeColumn < 0 && grid.Columns[size_t(c)].Kind == ColumnKind::Time)
            timeColumn = c;
    }
    if (timeColumn < 0)
        return -1;
    int best = -1;
    double bestValue = 999999999.0;
    for (int r = 1; r < std::min(grid.Length, TGridInfo::MaxRows); ++r) {
        const TCell& cell = grid.cell(timeColumn, r);
        // Statistics cells have another role and are skipped, otherwise an average could win as a
        // lap.
        if (cell.Text.isEmpty() || cell.Role != CellRole::Plain)
            continue;
        // With a description column present, only line end rows compete; without one, any row with
        // a plain time does.
        if (labelColumn >= 0 && grid.Rows[size_t(r)].Kind != RowKind::LineEnd)
            continue;
        const std::optional<double> value = ParseCellNumber(cell.Text);
        // The strict comparison leaves the earliest row as the winner when two times are equal.
        if (value && *value < bestValue) {
            bestValue = *value;
            best = r;
        }
    }
    return best;
}

int UsedColumns(const TRepGenModel& model)
{
    const TGridInfo& grid = model.Grid();
    for (int c = LastColumn; c >= 0; --c)
        if (grid.Columns[size_t(c)].Kind != ColumnKind::Blank)
            return c + 1;
    return 1;
}

int UsedRows(const TRepGenModel& model)
{
    const TGridInfo& grid = model.Grid();
    const int columns = UsedColumns(model);
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        // Each column is searched upwards only as far as the lowest row found so far. If column 0
        // ends at row 40, column 1 stops looking at row 41. The result is 0 when nothing lies
        // below the header.
        for (int r = TGridInfo::MaxRows - 1; r > used; --r) {
            if (!grid.cell(c, r).isEmpty()) {
                used = r;
                break;
            }
        }
    }
    return used;
}

TModelResultsSheet::TModelResultsSheet(const TRepGenModel& model, std::vector<int> order, int columns)
    : m_model(model), m_order(std::move(order)), m_columns(columns)
{
}

// Hands out a reference into the model, so the model must outlive the sheet and stay unchanged
// while the text is in use.
const QString& TModelResultsSheet::Text(int row, int column) const
{
    const int r = m_order[size_t(row)];
    const TGridInfo& grid = m_model.Grid();
    return r == 0 ? grid.Columns[size_t(column)].Label : grid.cell(column, r).Text;
}

// Returns -1 for a cell without a tick box, otherwise 1 for ticked and 0 for un-ticked.
qint8 TModelResultsSheet::Tick(int row, int column) const
{
    const int r = m_order[size_t(row)];
    if (r == 0 || m_model.Grid().cell(column, r).Icon != CellIcon::UseBox)
        return -1;
    return RowTicked(m_model, r) ? 1 : 0;
}

// With 2 comment rows, 5 used rows and row 4 not shown, the order is 1, 2, 0, 3, 5. The filter is
// asked about result rows only; comments and header are always included.
TModelResultsSheet ResultsSheet(const TRepGenModel& model, const std::function<bool(int row)>& rowShown)
{
    const int columns = UsedColumns(model);
    const int usedRows = UsedRows(model);
    const int comments = std::min(firstResultRow(model) - 1, usedRows);
    // File order: comment rows 1..N, the header row 0, then the result rows.
    std::vector<int> order;
    order.reserve(size_t(usedRows) + 1);
    for (int r = 1; r <= comments; ++r)
        order.push_back(r);
    order.push_back(0);
    for (int r = comments + 1; r <= usedRows; ++r)
        if (!rowShown || rowShown(r))
            order.push_back(r);
    return TModelResultsSheet(model, std::move(order), columns);
}

TAutoSaveOutcome AutoSaveResults(TRepGenModel& model)
{
    TTestConditions& conditions = model.Conditions();
    TAutoSave& autoSave = conditions.AutoSave;
    // The stored number is clamped before the cast, so an out-of-range setting still gives one of
    // the five kinds.
    const TResultsFileFormat format = TResultsFileFormat(std::clamp(int(autoSave.Format), 0, 4));
    const QString extension = ResultsFileExtension(format);
    QString base = autoSave.BaseFileName;
    for (const TColumnData& column : model.Grid().Columns) {
        // The first text column with this bit and a label that is not blank names the file;
        // without one the base name from the settings stands.
        if (ColumnKind::IsTextKind(column.Kind) && (column.AutoText & AutoTextBit::AutoSaveName) != 0 &&
            !column.Label.trimmed().isEmpty()) {
            // A typed label is no path: it names the file inside the auto-save folder.
            base = QFileInfo(autoSave.BaseFileName).dir().filePath(SafeFileNameComponent(column.Label));
            break;
        }
    }
    TAutoSaveOutcome outcome;
    // A base name ending in Run with index 7 gives Run-7 followed by the extension.
    outcome.File = base + QLatin1Char('-') + QString::number(autoSave.FileIndex) + extension;
    if (!QFileInfo(outcome.File).dir().exists()) {
        outcome.Message = Translations::tr("IDS_AUTOSAVEDIR_ERR") + QLatin1Char('\n') +
                          Translations::tr("IDS_AUTOSAVEDIR_ERR2");
        return outcome;
    }
    // The old file is replaced only by a complete new one.
    const TResultsSaveOutcome saved = SaveResultsFile(ResultsSheet(model), format, outcome.File);
    if (!saved.Ok) {
        outcome.Message = saved.Message;
        return outcome;
    }
    outcome.Saved = true;
    // The index moves on only after a successful save. A failed one tries the same name next time,
    // and without this setting each save writes to the same file.
    if (conditions.NewFileEachTest) {
        ++autoSave.FileIndex;
        model.Grid().ClearRowsPending = true;
    }
    return outcome;
}

} // namespace ResultsGrid
