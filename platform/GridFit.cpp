/*
 * Measures header texts, cell texts and cell widgets to widen a table's columns, then adds up
 * columns or rows, frame, headers and scroll bar into the size the whole table needs. Widening
 * writes the table's own column widths and the width functions read them back, so it has to come
 * first.
 */
#include "GridFit.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace
{
constexpr int GridCellPadding = 8;    // focus frame and text margins of a cell
constexpr int GridButtonPadding = 16; // a button's frame and margins around its text

int gridTextWidth(const QFont& font, const QString& text)
{
    // horizontalAdvance() would measure a text with line breaks as one long line, so each line is
    // measured alone; an empty text gives 0.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int gridWidgetWidth(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !button->text().isEmpty()) {
        // A text 50 wide beside a 16 wide icon counts 50 + 20 + 16 = 86.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return gridTextWidth(button->font(), button->text()) + icon + GridButtonPadding;
    }
    return widget.sizeHint().width();
}

// Widens the columns first..last so that together they are at least need wide.
void gridWiden(QTableWidget& table, int first, int last, int need)
{
    int have = 0;
    for (int c = first; c <= last; ++c)
        have += table.columnWidth(c);
    // The last column takes the whole shortfall: columns of 40 and 50 for a need of 120 become 40
    // and 80.
    if (have < need) table.setColumnWidth(last, table.columnWidth(last) + need - have);
}
} // namespace

namespace GridFit
{

void WidenColumns(QTableWidget& table)
{
    const int headerMargin = 2 * table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &table) + 4;
    if (!table.horizontalHeader()->isHidden())
        for (int c = 0; c < table.columnCount(); ++c)
            if (const QTableWidgetItem* header = table.horizontalHeaderItem(c))
                gridWiden(table, c, c, gridTextWidth(header->font(), header->text()) + headerMargin);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            // A cell at column 1 with a span of 3 ends at column 3. Its need is compared with the
            // widths reached so far, so a later row that widens column 1 leaves the total above
            // that need.
            const int last = c + std::max(1, table.columnSpan(r, c)) - 1;
            if (const QWidget* widget = table.cellWidget(r, c))
                gridWiden(table, c, last, gridWidgetWidth(*widget));
            else if (const QTableWidgetItem* item = table.item(r, c); item && !item->text().isEmpty())
                gridWiden(table, c, last, gridTextWidth(item->font(), item->text()) + GridCellPadding);
        }
}

int ColumnsWidth(const QTableView& table)
{
    int width = 0;
    for (int c = 0; c < table.horizontalHeader()->count(); ++c)
        if (!table.isColumnHidden(c)) width += table.columnWidth(c);
    return width;
}

int FullWidth(const QTableView& table, ScrollBarRoom room)
{
    int width = 2 * table.frameWidth() + ColumnsWidth(table);
    if (!table.verticalHeader()->isHidden()) width += table.verticalHeader()->sizeHint().width();
    // A bar shown only as needed gets its room too, whether or not it is visible now.
    if (room == ScrollBarRoom::Left && table.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    return width;
}

int FullHeight(const QTableView& table)
{
    int height = 2 * table.frameWidth();
    for (int r = 0; r < table.verticalHeader()->count(); ++r)
        if (!table.isRowHidden(r)) height += table.rowHeight(r);
    if (!table.horizontalHeader()->isHidden()) height += table.horizontalHeader()->sizeHint().height();
    return height;
}

void Fit(QTableWidget& table)
{
    WidenColumns(table);
    table.setMinimumWidth(FullWidth(table));
}

} // namespace GridFit
