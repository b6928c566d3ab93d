/*
 * Builds the whole chart in the constructor: a table filled once from the ASCIIChart functions, in
 * a window fixed to the table's size and moved to the terminal's corner. After that it only
 * answers events: right-click, Ctrl+F4 and closing.
 */
#include "uASCII.h"

#include "uASCIIChart.h"

#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

TASCII::TASCII(QWidget* terminal)
    : QWidget(terminal, Qt::Tool | Qt::WindowStaysOnTopHint), m_terminal(terminal)
{
    setObjectName(QStringLiteral("ASCII"));
    // Closing deletes the window, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ASCII"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(ASCIIChart::Rows, ASCIIChart::Columns, this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // The window is sized to the cells exactly; a scroll bar would cover some of them.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setContextMenuPolicy(Qt::NoContextMenu); // the right-click reaches the window
    fillGrid();
    layout->addWidget(m_grid);
    // 17 columns of 30 give 510 and 9 rows of 20 give 180; a frame 1 pixel wide makes the window
    // 512 by 182.
    const int width = ASCIIChart::Columns * ASCIIChart::CellWidth + 2 * m_grid->frameWidth();
    const int height = ASCIIChart::Rows * ASCIIChart::CellHeight + 2 * m_grid->frameWidth();
    setFixedSize(width, height);
    if (terminal != nullptr) {
        const QRect inside = terminal->geometry(); // below the terminal's caption, right edges together
        // QRect::right() is left + width - 1, hence the + 1: with right() at 899 and a width of
        // 512 the chart starts at 388 and also ends at 899.
        move(inside.right() - width + 1, inside.top());
    }
}

void TASCII::fillGrid()
{
    // Three bold capitals must fit a 30-pixel cell.
    QFont bold = m_grid->font();
    bold.setBold(true);
    bold.setPixelSize(10);
    m_grid->setTextElideMode(Qt::ElideNone);
    for (int column = 0; column < ASCIIChart::Columns; ++column)
        m_grid->setColumnWidth(column, ASCIIChart::CellWidth);
    for (int row = 0; row < ASCIIChart::Rows; ++row) {
        m_grid->setRowHeight(row, ASCIIChart::CellHeight);
        for (int column = 0; column < ASCIIChart::Columns; ++column) {
            auto* cell = new QTableWidgetItem(ASCIIChart::cellText(column, row));
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFont(bold);
            const int code = ASCIIChart::codeAt(column, row);
            // The test for -1 must come first, because codeColour() would give a fixed cell the
            // control-code colour.
            cell->setBackground(code < 0 ? palette().button() : QBrush(ASCIIChart::codeColour(code)));
            // Set explicitly because the code colours are fixed and light, whatever text colour
            // the palette has.
            cell->setForeground(QBrush(Qt::black));
            // The table takes ownership of the cell.
            m_grid->setItem(row, column, cell);
        }
    }
}

void TASCII::ShowLegend()
{
    dialogs().message(this, MessageKind::Information, windowTitle(), ASCIIChart::legend(), QMessageBox::Ok);
}

void TASCII::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    ShowLegend();
}

void TASCII::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly, so Ctrl+Shift+F4 goes to the base class.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TASCII::closeEvent(QCloseEvent* event)
{
    // The guarded pointer is null once the terminal is destroyed; a hidden terminal is not
    // activated either.
    if (!m_terminal.isNull() && m_terminal->isVisible())
        m_terminal->activateWindow();
    event->accept();
}
