#pragma once
// What the results grid does to the results model: column insert, delete and clear, row delete, the column
// statistics rows, hiding un-ticked rows, the reset, the best lap, the sheet a results file is written from
// and the auto-save. Plain functions over TRepGenModel; the grid widget only calls them and redraws.
#include "reports/uRepGenModel.h"
#include "reports/uResultsExport.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace ResultsGrid
{

constexpr int DefaultColumnWidth = 64;
constexpr int ClearedColumnWidth = 72;
constexpr int StatisticsColumnWidth = 78;
constexpr int HeaderRowHeight = 50;
constexpr int RowHeight = 20;
/// Room beside a header's text in its column.
constexpr int HeaderMargin = 12;

/// Widths of the 37 columns in pixels; the grid keeps them, the column operations move them.
using TColumnWidths = std::array<int, TGridInfo::ColumnCount>;
[[nodiscard]] TColumnWidths DefaultWidths();

/// Told of every column move as live windows are (WM_REPGENCOLUMNMOVED): from -> to, to -1 when the column
/// is gone.
using ColumnMoveNotice = std::function<void(int from, int to)>;

/// Whether a test's tick is on: its Included flag (rows of no test count as ticked).
[[nodiscard]] bool RowTicked(const TRepGenModel& model, int row);
/// Sets the tick of the row's test.
void SetRowTicked(TRepGenModel& model, int row, bool ticked);

/// A column record as a cleared column has it: kind 0, no label, options off, multiplier 1, offset 0.
void ClearColumnRecord(TColumnData& column);

/// Inserts an empty column at c; the columns from c on move one right. Column 36 falls off the grid: its live
/// windows are told it is gone and its memory stores unbound. Stores bound to c or later move right.
void InsertColumn(TRepGenModel& model, TColumnWidths& widths, int c, const ColumnMoveNotice& notice);
/// Deletes column c; later columns move one left and column 36 is emptied. Stores bound to c are unbound,
/// later ones move left. The rows keep their data-file links.
void DeleteColumn(TRepGenModel& model, TColumnWidths& widths, int c, const ColumnMoveNotice& notice);
/// Empties column c (record, header, cells) and unbinds its memory stores.
void ClearColumn(TRepGenModel& model, TColumnWidths& widths, int c);
/// Empties every column and row, unbinds all memory stores. The caller then resets.
void ClearAllColumns(TRepGenModel& model, TColumnWidths& widths);
/// Removes result row r (below the comment rows, above Length): later rows move up. False when r is no
/// result row.
bool DeleteRow(TRepGenModel& model, int r);

/// The "Avg=" and "StDv=" cells of every column that shows them, over the ticked rows, in groups closed by
/// batch headers. A deviation goes one row below an average written in the same group at the same row,
/// whether recompute (after a reset, from the column set-up) or not (a tick change).
void ComputeColumnStatistics(TRepGenModel& model, bool recompute);

/// The result rows whose test is unticked, which Hide un-ticked rows hides.
[[nodiscard]] std::vector<int> UntickedRows(const TRepGenModel& model);

/// The grid part of the reset: every cell and row record emptied except the column set-up and the comment
/// rows' place, running column values cleared, Length and RowCount back to the first result row,
/// GridFullSeen as the grid's room says.
void ResetResults(TRepGenModel& model);

/// The best lap's row: the smallest time (below 999999999) in the first time column, counting only "Line
/// End" rows when a description column exists; the first of equal times; -1 when none.
[[nodiscard]] int BestLapRow(const TRepGenModel& model);
/// The last column of the best-lap highlight: the last column with a header.
[[nodiscard]] int LastHeaderColumn(const TRepGenModel& model);

/// The columns of a results file: 1 + the last column with a kind (at least 1).
[[nodiscard]] int UsedColumns(const TRepGenModel& model);
/// The last row with a non-empty cell in the used columns (0 when none).
[[nodiscard]] int UsedRows(const TRepGenModel& model);
/// The results model read as a file's sheet, without copying its cells.
class TModelResultsSheet final : public TResultsSheet
{
public:
    /// order: the grid rows in file order (0 stands for the header row).
    TModelResultsSheet(const TRepGenModel& model, std::vector<int> order, int columns);
    int Rows() const override { return int(m_order.size()); }
    int Columns() const override { return m_columns; }
    const QString& Text(int row, int column) const override;
    qint8 Tick(int row, int column) const override;

private:
    const TRepGenModel& m_model;
    std::vector<int> m_order;
    int m_columns = 0;
};

/// The sheet a results file is written from: the comment rows, then the header row, then the result rows up
/// to the last used one; rowShown (when set) leaves out rows the grid hides. The model must outlive it.
[[nodiscard]] TModelResultsSheet ResultsSheet(const TRepGenModel& model,
                                              const std::function<bool(int row)>& rowShown = {});

/// What an auto-save did.
struct TAutoSaveOutcome {
    bool Saved = false;
    QString File;    ///< the file written or attempted
    QString Message; ///< translated failure; empty when saved
};
/// Writes the results in the auto-save format to BaseFileName + "-" + FileIndex + Extension (a text
/// column marked as the auto-save name gives the base name in the same folder); with "new file for each test"
/// the index steps on and the next test clears the rows. A missing folder or a failed write saves nothing
/// and keeps any earlier file.
[[nodiscard]] TAutoSaveOutcome AutoSaveResults(TRepGenModel& model);

} // namespace ResultsGrid
