// Cell formats and the row housekeeping that works on the results alone: statistics rows, clearing, deleting and
// moving rows.
#include "reports/uResultRows.h"
#include "platform/RegionalSettings.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

// A NaN or infinite value is written as zero, so the cell still reads back as a number through
// ParseCellNumber.
QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    // QString::number ignores the locale, which keeps '.' as the separator. With -0.004 and 2
    // decimals the text is "-0.00": three zeros, equal to size 5 less the sign and the point, so
    // the sign goes. "-0.01" has only two zeros and keeps it.
    QString text = QString::number(value, 'f', decimals);
    // "-0.00" reads as a sign error in a results table.
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 1 - (decimals > 0))
        text.remove(0, 1);
    return text;
}

QString FormatMinutes(double seconds)
{
    if (!std::isfinite(seconds))
        seconds = 0.0;
    // Round to hundredths first so that 59.996 s becomes a whole minute rather than "00:60.00".
    const qint64 hundredths = std::llround(std::fabs(seconds) * 100.0);
    // A minute holds 6000 hundredths. 65.25 s is 6525 hundredths: 1 minute, rest 525, which gives
    // "01:05.25". The width of 2 is a minimum, so 100 minutes come out as "100:".
    const qint64 minutes = hundredths / 6000;
    const qint64 rest = hundredths % 6000;
    QString text = QStringLiteral("%1:%2.%3")
                       .arg(minutes, 2, 10, QLatin1Char('0'))
                       .arg(rest / 100, 2, 10, QLatin1Char('0'))
                       .arg(rest % 100, 2, 10, QLatin1Char('0'));
    // The sign depends on the rounded amount, so -0.004 s gives "00:00.00" without a minus.
    if (seconds < 0.0 && hundredths != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

std::optional<double> ParseMinutes(const QString& text)
{
    // The pattern accepts just the shape FormatMinutes writes, with two digits on each side of the
    // decimal point. It is static so that the expression is built once and not for each cell.
    static const QRegularExpression pattern(QStringLiteral("^(-?)(\\d{2,}):(\\d{2}\\.\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool okMinutes = false;
    bool okSeconds = false;
    const double minutes = match.captured(2).toDouble(&okMinutes);
    const double seconds = QLocale::c().toDouble(match.captured(3), &okSeconds);
    // The pattern lets "01:75.00" through; the seconds limit rejects it here.
    if (!okMinutes || !okSeconds || seconds >= 60.0)
        return std::nullopt;
    const double value = minutes * 60.0 + seconds;
    // The sign is captured apart and applied to the sum. Read as part of the minutes it would be
    // lost in "-00:30.00", which must give -30.
    return match.captured(1).isEmpty() ? value : -value;
}

std::optional<double> ParseCellNumber(const QString& text, bool* inMinutes)
{
    // Cleared before the first return, so the caller's flag is false for an empty or unreadable
    // text too.
    if (inMinutes)
        *inMinutes = false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // A colon settles the matter: a text with a colon that ParseMinutes refuses is not tried as a
    // plain number.
    if (trimmed.contains(QLatin1Char(':'))) {
        const std::optional<double> value = ParseMinutes(trimmed);
        if (value && inMinutes)
            *inMinutes = true;
        return value;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    // The locale's parser also takes words such as "nan" and "inf"; these must not reach an
    // average.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString ShownCellText(const QString& text)
{
    // A time keeps its minutes before the colon: "-1:05.25".
    return text.contains(QLatin1Char(':')) ? RegionalSettings::ShownKeptTime(text)
                                           : RegionalSettings::ShownKeptNumber(text);
}

void ClearTestRows(TRepGenModel& model)
{
    TTestData& data = model.Data();
    if (data.Grid.ClearRowsPending) {
        model.ClearResultRows();
        // The request is used up here, so a second call leaves the rows written since then alone.
        data.Grid.ClearRowsPending = false;
    }
    data.TopSpeed = 0.0;
}

void DeleteLastRow(TRepGenModel& model)
{
    TGridInfo& grid = model.Grid();
    // Length is the row to be written next, so the last written one lies just above it. With 3
    // comment rows the first result row is 4, and Length must be at least 5 for anything to be
    // deleted.
    const int row = grid.Length - 1;
    const int firstResultRow = model.Conditions().CommentRows + 1;
    if (row < firstResultRow || row >= TGridInfo::MaxRows)
        return;
    grid.ClearRow(row);
    // LastValue goes back to zero in every column, including those that had no text in the deleted
    // row.
    for (TColumnData& column : grid.Columns)
        column.LastValue = 0.0;
    --grid.Length;
    --grid.RowCount;
    model.notifyRows(row, row);
}

namespace
{
// Result for one column. The default zeros also serve as the answer when no cell could be used.
struct ColumnStatistics {
    double average = 0.0;
    double deviation = 0.0;
    bool minutes = false;
    int lastRunNumber = 0;
    int lastFileNumber = 0;
};

// A row with run number 0 counts without a span lookup; other rows follow the Included flag of
// their file and run.
bool rowIncluded(const TRepGenModel& model, int row)
{
    const TRowData& data = model.Grid().Rows[static_cast<size_t>(row)];
    return data.RunNumber == 0 || model.Data().Span(data.FileNumber, data.RunNumber).Included;
}

// Average and deviation of one column over the rows from first to last, restarting at every batch header so
// that the result covers the rows after the last header.
ColumnStatistics columnStatistics(const TRepGenModel& model, int column, int first, int last)
{
    const TGridInfo& grid = model.Grid();
    ColumnStatistics result;
    std::vector<double> values;
    for (int row = first; row <= last; ++row) {
        const TRowData& rowData = grid.Rows[static_cast<size_t>(row)];
        if (rowData.Role == RowRole::BatchHeader) {
            values.clear();
            continue;
        }
        // Cells of an earlier statistics row are left out by both cell role and row role, so an
        // average never enters the next average. Texts that do not parse as numbers are passed
        // over below.
        const TCell& cell = grid.cell(column, row);
        if (cell.Text.isEmpty() || cell.Role != CellRole::Plain || rowData.Role == RowRole::Statistics ||
            !rowIncluded(model, row))
            continue;
        bool minutes = false;
        if (const std::optional<double> value = ParseCellNumber(cell.Text, &minutes)) {
            values.push_back(*value);
            // A single time among the values is enough for the statistics to be shown as minutes.
            result.minutes = result.minutes || minutes;
            result.lastRunNumber = rowData.RunNumber;
            result.lastFileNumber = rowData.FileNumber;
        }
    }
    // Returning here avoids a division by zero; the average and deviation stay 0.
    if (values.empty())
        return result;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    result.average = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values)
        squares += (v - result.average) * (v - result.average);
    // Sample deviation, divided by n - 1. For 10, 12 and 14 the average is 12, the squares add up
    // to 8, and the root of 8 / 2 is 2. A single value would divide by zero, so it uses 1 and gets
    // deviation 0.
    const double divisor = values.size() == 1 ? 1.0 : static_cast<double>(values.size() - 1);
    result.deviation = std::sqrt(squares / divisor);
    return result;
}

// The role passed in marks the cell as not Plain, which is what makes columnStatistics skip it
// later. The column's LastValue becomes the statistic just written.
void writeStatisticsCell(TGridInfo& grid, int column, int row, CellRole role, const QString& text, double value)
{
    TCell& cell = grid.cell(column, row);
    cell.Text = text;
    cell.Role = role;
    grid.Columns[static_cast<size_t>(column)].LastValue = value;
}
} // namespace

void WriteStatisticsRows(TRepGenModel& model)
{
    const TTestConditions& tc = model.Conditions();
    TGridInfo& grid = model.Grid();
    const int first = tc.CommentRows + 1;
    // The limit keeps the row index inside the grid's arrays when Length has run up to the end.
    const int last = std::min(grid.Length, TGridInfo::MaxRows - 1);
    const int statsRow = tc.SpeedColumnMode ? grid.Length + 1 : grid.Length;
    int needed = 0;
    for (const TColumnData& column : grid.Columns)
        needed = std::max(needed, (column.ShowColumnAverage ? 1 : 0) + (column.ShowStdDev ? 1 : 0));
    // A full grid takes no statistics rows: nothing is written past its last row.
    if (needed == 0 || statsRow + needed > grid.RowLimit)
        return;
    bool anyAverage = false;
    bool anyDeviation = false;
    int runNumber = 0;
    int fileNumber = 0;
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        TColumnData& column = grid.Columns[static_cast<size_t>(c)];
        if (!column.ShowColumnAverage && !column.ShowStdDev)
            continue;
        const ColumnStatistics stats = columnStatistics(model, c, first, last);
        // Columns without usable values leave the numbers alone; among the others the rightmost
        // column decides which run and file the statistics rows belong to.
        if (stats.lastRunNumber != 0 || stats.lastFileNumber != 0) {
            runNumber = stats.lastRunNumber;
            fileNumber = stats.lastFileNumber;
        }
        auto format = [&stats](double value, int decimals) {
            return stats.minutes ? FormatMinutes(value) : FormatFixed(value, decimals);
        };
        if (column.ShowColumnAverage) {
            writeStatisticsCell(grid, c, statsRow, CellRole::Average,
                                qtTrId("IDS_AVG") + QLatin1Char('=') + format(stats.average, 2), stats.average);
            anyAverage = true;
        }
        if (column.ShowStdDev) {
            // The deviation goes below the average only if this column shows both. With statsRow
            // 12, such a column uses rows 12 and 13, while a column with the deviation alone uses
            // row 12.
            const int row = column.ShowColumnAverage ? statsRow + 1 : statsRow;
            writeStatisticsCell(grid, c, row, CellRole::StdDev,
                                qtTrId("IDS_STDDEV") + QLatin1Char('=') + format(stats.deviation, 3), stats.deviation);
            anyDeviation = true;
        }
    }
    const int count = (anyAverage ? 1 : 0) + (anyDeviation ? 1 : 0);
    for (int k = 0; k < count; ++k) {
        TRowData& row = grid.Rows[static_cast<size_t>(statsRow + k)];
        // This role is what MoveStatisticsRows searches for at the next test start.
        row.Role = RowRole::Statistics;
        row.Kind = RowKind::None;
        row.RunNumber = runNumber;
        row.FileNumber = fileNumber;
    }
    // With SpeedColumnMode and NoBlankRowBetweenTests both set, the counters stay where they are,
    // and the rows written lie at or beyond Length.
    if ((!tc.SpeedColumnMode || !tc.NoBlankRowBetweenTests) && grid.Length + count < grid.GridRowCount()) {
        grid.Length += count;
        grid.RowCount += count;
    }
    if (count > 0)
        model.notifyRows(statsRow, statsRow + count - 1);
}

bool MoveStatisticsRows(TRepGenModel& model)
{
    TGridInfo& grid = model.Grid();
    const int startRow = grid.Length - 1;
    if (startRow < 1) return false;
    std::vector<int> found;
    // Looks back over at most three rows: up to two statistics rows and the start row after them.
    for (int row = std::max(1, grid.Length - 3); row < grid.Length && row < TGridInfo::MaxRows; ++row)
        if (grid.Rows[static_cast<size_t>(row)].Role == RowRole::Statistics) found.push_back(row);
    if (found.empty()) return false;
    const int target = found.front();
    if (found.back() == startRow) {
        // A hidden start row wrote nothing: the statistics rows are the last ones and only give way.
        for (int row : found)
            grid.ClearRow(row);
        grid.Length -= static_cast<int>(found.size());
        grid.RowCount -= static_cast<int>(found.size());
        // The first row of the test may not lie beyond the shortened Length.
        grid.FirstTestRow = std::min(grid.FirstTestRow, grid.Length);
        model.notifyRows(target, startRow);
        return true;
    }
    if (target > startRow) return false;
    // The new start row takes the place of the first statistics row; the rest give way.
    std::array<TCell, TGridInfo::ColumnCount> startCells;
    // The start row is copied out before anything is cleared. With statistics in rows 10 and 11,
    // the start row in 12 and Length 13, the start row ends up in 10 and Length becomes 11.
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        startCells[static_cast<size_t>(c)] = grid.cell(c, startRow);
    const TRowData startData = grid.Rows[static_cast<size_t>(startRow)];
    for (int row : found)
        grid.ClearRow(row);
    grid.ClearRow(startRow);
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        grid.cell(c, target) = startCells[static_cast<size_t>(c)];
    grid.Rows[static_cast<size_t>(target)] = startData;
    grid.Length -= static_cast<int>(found.size());
    grid.RowCount -= static_cast<int>(found.size());
    // The test now begins at the row its start row was moved to, so FirstTestRow has to follow it
    // up.
    grid.FirstTestRow = std::min(grid.FirstTestRow, target);
    // The range covers the row that received the start cells as well as those left empty.
    model.notifyRows(target, startRow);
    return true;
}
