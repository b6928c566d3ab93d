// Printing the results grid: the graph module's part of the grid, as printing is loaded with that module.
#include "reports/uResultsGrid.h"

#include "platform/Printing.h"
#include "reports/uRepGenModel.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

bool zavoPrintResults(TResultsGrid& grid)
{
    return grid.printResults();
}

// Prints in one pass with a single scale for widths and heights. Returns false when
// Printing::choose does or when the painter cannot start on the printer; nothing has been drawn by
// then.
bool TResultsGrid::printResults()
{
    const TGridInfo& grid = m_model.Grid();
    // The area ends before the first column that, with its right neighbour, has no label.
    int columns = TGridInfo::ColumnCount;
    // One blank column between labelled ones is still printed; two blanks in a row end the area.
    // With labels in columns 0 to 4 and 6 only, c = 5 passes because column 6 has one, and c = 7
    // stops the search with columns = 7. At least one column remains, and without such a pair all
    // are printed.
    for (int c = 0; c + 1 < TGridInfo::ColumnCount; ++c) {
        if (grid.Columns[size_t(c)].Label.isEmpty() && grid.Columns[size_t(c + 1)].Label.isEmpty()) {
            columns = std::max(c, 1);
            break;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!Printing::choose(printer, this, true))
        return false;
    const int lastRow = std::min(grid.Length, TGridInfo::MaxRows - 1);
    const int comments = std::min(commentRows(m_model), lastRow);
    std::vector<int> order;
    for (int r = 1; r <= comments; ++r)
        order.push_back(r);
    // Row 0 stands for the header, which prints below the comment rows and above the results. Only
    // result rows can be left out as hidden.
    order.push_back(0);
    for (int r = comments + 1; r <= lastRow; ++r)
        if (!GridRowHidden(r))
            order.push_back(r);

    int totalWidth = 0;
    for (int c = 0; c < columns; ++c)
        totalWidth += m_widths[size_t(c)];
    // The orientation has to be set before the painter begins and before the page rectangle is
    // read, since both depend on it. At 64 pixels each, 14 columns (896) stay portrait and 15
    // (960) turn landscape.
    printer.setPageOrientation(totalWidth > 900 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Printer units per grid pixel. The second limit keeps a narrow grid at its 96 dpi screen
    // size: at 1200 dpi it is 12.5, while 1200 pixels on a page 9600 units wide give 8.
    const double scale = std::min(page.width() / double(std::max(totalWidth, 1)), printer.resolution() / 96.0);
    QFont font = this->font();
    // The text shrinks with the columns but not below 5 points: a scale of 8 against 12.5 gives
    // 0.64 * 8 = 5.12.
    font.setPointSizeF(std::max(5.0, 8.0 * std::min(1.0, scale / (printer.resolution() / 96.0))));
    painter.setFont(font);
    const double lineHeight = QFontMetricsF(font, &printer).height() * 1.3;
    painter.setPen(QPen(Qt::black, 0));
    double y = 0;
    for (const int r : order) {
        int lines = 1;
        if (r == 0) {
            for (int c = 0; c < columns; ++c)
                lines = std::max(lines, int(grid.Columns[size_t(c)].Label.count(QLatin1Char('\n'))) + 1);
        } else {
            lines = std::max(grid.Rows[size_t(r)].HeightLines, 1);
        }
        const double height = lineHeight * lines;
        // The test on y keeps a row taller than the page from leaving an empty page before it.
        if (y + height > page.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        double x = 0;
        const bool comment = r >= 1 && r <= comments;
        for (int c = 0; c < columns; ++c) {
            double width = m_widths[size_t(c)] * scale;
            if (comment && c == 0) {
                // A comment's text sits in column 0 and its box spans the first ten columns.
                // Columns 1 to 9 are then skipped without moving x, because this width already
                // includes theirs.
                for (int k = 1; k < std::min(10, columns); ++k)
                    width += m_widths[size_t(k)] * scale;
            } else if (comment && c < 10) {
                continue;
            }
            const QRectF box(x, y, width, height);
            painter.drawRect(box);
            QString text;
            if (r == 0) {
                text = grid.Columns[size_t(c)].Label;
            } else {
                const TCell& cell = grid.cell(c, r);
                text = cell.Icon == CellIcon::UseBox ? (ResultsGrid::RowTicked(m_model, r) ? QStringLiteral("[X]")
                                                                                           : QStringLiteral("[ ]"))
                                                     : cell.Text;
            }
            painter.drawText(box.adjusted(2, 0, -2, 0),
                             int(r == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter)), text);
            x += width;
        }
        y += height;
    }
    painter.end();
    return true;
}
