#pragma once
// Small grids sized to what they show: no column narrower than its widest text, cell control or header,
// and the grid at least as wide as its columns, so that a window opens with nothing cut.
class QTableView;
class QTableWidget;

namespace GridFit
{

/// Widens each column of table to its widest cell text, cell widget and header text, in whatever language
/// they are; a cell spanning several columns widens the last of them. Columns never get narrower.
void WidenColumns(QTableWidget& table);

/// Whether a width leaves room for the vertical scroll bar.
enum class ScrollBarRoom { Left, None };

/// The width of table's shown columns together, without frame, header or scroll bar.
[[nodiscard]] int ColumnsWidth(const QTableView& table);

/// The width table needs to show all its columns without scrolling sideways; with ScrollBarRoom::None for a
/// grid that opens with too few rows to scroll.
[[nodiscard]] int FullWidth(const QTableView& table, ScrollBarRoom room = ScrollBarRoom::Left);

/// The height table needs to show all its rows without scrolling.
[[nodiscard]] int FullHeight(const QTableView& table);

/// WidenColumns, then FullWidth becomes the table's minimum width.
void Fit(QTableWidget& table);

} // namespace GridFit
