/*
 * Fills a grid of sector columns with result texts, inside a tool window whose size follows the
 * grid. The constructor makes the grid, lets layOutTitles widen it and the window to fit the
 * captions, and then restores the stored corner. Later calls address cells by sector number, which
 * is also the column number, with column 0 and row 0 kept for titles. They use the cells without a
 * null check, so an item must exist in each cell.
 */
#include "uDriftResults.h"

#include "platform/GridFit.h"
#include "platform/Translations.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int ColumnWidth = 100;
constexpr int RowHeight = 21;
constexpr int DesignedWidth = 713;
constexpr int DesignedHeight = 165;
} // namespace

TDriftResults::TDriftResults(const TDriftPlacement& at, bool wideScreen, QWidget* parent)
    : TDriftWindow(QStringLiteral("Drift Results"), parent)
{
    setWindowTitle(Translations::tr("IDS_DRIFTRESULTSCAPTION"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(Rows, Columns, this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    layout->addWidget(m_grid);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) m_grid->setItem(r, c, new QTableWidgetItem);
    const double grow = wideScreen ? 1.2 : 1.0;
    // On a wide screen 713 by 165 becomes 855 by 198, as int() cuts the fraction of 855.6.
    setMinimumSize(int(DesignedWidth * grow), int(DesignedHeight * grow));
    resize(minimumSize());
    // Comes before the place is read, because the widening changes size(), from which the default
    // place is made.
    layOutTitles();
    // Only the stored corner comes back: the grid decides the size.
    applyStoredPlace(DefaultDriftResultsPlace(at, size()), false);
    m_creating = false;
}

void TDriftResults::layOutTitles()
{
    // This deletes the items as well, so the loop below makes new ones before the titles are
    // written.
    m_grid->clearContents();
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) m_grid->setItem(r, c, new QTableWidgetItem);
    const char* titles[] = {"IDS_PEAKANGLE", "IDS_AVGG", "IDS_AVGSPEED", "IDS_SCORE"};
    // Row 4 is left out and stays blank between the averages and the score.
    const int rows[] = {1, 2, 3, 5};
    QFont bold = m_grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int old = m_grid->columnWidth(0);
    int w = old;
    for (const char* key : titles) {
        const int text = metrics.horizontalAdvance(Translations::tr(key));
        // A title wider than the column so far makes it the text's width plus 100: starting from
        // 100, a text of 130 gives 230, and a later one of 150 changes nothing.
        if (w < text) w = text + 100;
    }
    m_grid->setColumnWidth(0, w);
    if (w != old) {
        setMinimumWidth(minimumWidth() + w - old);
        resize(width() + w - old, height());
    }
    const auto title = [&](int column, int row, const QString& text) {
        QTableWidgetItem* item = m_grid->item(row, column);
        item->setText(text);
        item->setFont(bold);
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(palette().color(QPalette::Button));
    };
    for (int i = 0; i < 4; ++i) title(0, rows[i], Translations::tr(titles[i]));
    title(0, 0, QString());
    for (int c = 1; c < Columns; ++c) title(c, 0, Translations::tr("IDS_SECTOR") + QLatin1Char(' ') + QString::number(c));
    title(0, 4, QString());
    // The widening above leaves no room for a cell's margins; the grid never scrolls, so the window grows
    // with its columns.
    const int before = GridFit::ColumnsWidth(*m_grid);
    GridFit::WidenColumns(*m_grid);
    if (const int grown = GridFit::ColumnsWidth(*m_grid) - before; grown > 0) {
        setMinimumWidth(minimumWidth() + grown);
        resize(width() + grown, height());
    }
}

void TDriftResults::SetSectorRunning(int sector, bool running)
{
    // Sector 0 would be the title column and 7 lies outside the grid; both are ignored.
    if (sector < 1 || sector >= Columns) return;
    // QColor ignores the alpha byte of a plain colour number, so the green is opaque although that
    // byte is zero.
    m_grid->item(0, sector)->setBackground(running ? QColor(RunningColour) : palette().color(QPalette::Button));
}

void TDriftResults::setText(int column, int row, const QString& text)
{
    // The table wants the row first, the reverse of this method's arguments.
    QTableWidgetItem* item = m_grid->item(row, column);
    item->setText(text);
    item->setTextAlignment(Qt::AlignCenter);
}

void TDriftResults::SetSectorResults(int sector, const TSectorResultTexts& texts)
{
    if (sector < 1 || sector >= Columns) return;
    setText(sector, 1, texts.PeakDrift);
    setText(sector, 2, texts.AverageG);
    setText(sector, 3, texts.AverageSpeed);
    setText(sector, 5, texts.Score);
}

void TDriftResults::ClearHeaders()
{
    for (int c = 1; c < Columns; ++c) SetSectorRunning(c, false);
}

void TDriftResults::ClearResults()
{
    ClearHeaders();
    // Starting at 1 in both directions spares the titles.
    for (int c = 1; c < Columns; ++c)
        for (int r = 1; r < Rows; ++r) m_grid->item(r, c)->setText(QString());
}
