/*
 * Presents the results grid to Qt views without copying it: text, ticks, icons and colours are
 * read from TRepGenModel whenever a view asks. Grid row 0 is not shown as a row, so view row 0 is
 * grid row 1, and signals convert by subtracting 1. Changes made elsewhere become visible only
 * through RowsChanged, Reload, HeadersChanged or SetBestLapRow. Edits travel the other way through
 * setData, which accepts just what flags allows.
 */
#include "reports/uResultsTableModel.h"

#include "reports/uRepGenModel.h"
#include "reports/uResultRows.h"
#include "reports/uResultsGridOps.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

namespace
{

QIcon graphIcon()
{
    // Drawn once, on first use, and shared afterwards. A QPixmap needs the application object, so
    // the first call must come after that exists.
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(1, 1, 1, 14);
        painter.drawLine(1, 14, 14, 14);
        painter.setPen(QPen(QColor(0, 0, 200), 2));
        const QPoint points[] = {{2, 12}, {5, 7}, {8, 9}, {11, 3}, {14, 5}};
        painter.drawPolyline(points, int(std::size(points)));
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace

// m_rows holds the row count last announced to the views, not the live one; RowsChanged compares
// the two to see whether the grid has grown or shrunk.
TResultsTableModel::TResultsTableModel(TRepGenModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model), m_rows(std::max(model.Grid().GridRowCount() - 1, 0))
{
}

// A valid parent gets 0 because table cells have no children, which Qt requires of a flat model.
int TResultsTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int TResultsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TGridInfo::ColumnCount;
}

QVariant TResultsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = GridRow(index);
    const int column = index.column();
    if (row >= TGridInfo::MaxRows)
        return {};
    const TGridInfo& grid = m_model.Grid();
    const TCell& cell = grid.cell(column, row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // A tick cell shows only its box, so its text is withheld from display and editing.
        if (cell.Icon == CellIcon::UseBox)
            return {};
        // The grid keeps its numbers with the point, as its statistics and exports read them; the view shows
        // the results' numbers in the language's form.
        const RowRole rowRole = grid.Rows[size_t(row)].Role;
        const bool results = rowRole == RowRole::Test || rowRole == RowRole::Statistics;
        // The edit role returns the stored text unchanged, so an editor never writes the
        // language's number form back into the grid.
        return role == Qt::DisplayRole && results ? ShownCellText(cell.Text) : cell.Text;
    }
    case Qt::CheckStateRole:
        // Other cells return an empty variant here, not Unchecked, since any check state would
        // make the view draw a box.
        if (cell.Icon == CellIcon::UseBox)
            return ResultsGrid::RowTicked(m_model, row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (cell.Icon == CellIcon::SaveRun)
            return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
        if (cell.Icon == CellIcon::GraphRun)
            return graphIcon();
        return {};
    case Qt::BackgroundRole:
        // Tested first, so the best-lap colour wins over the batch header colour. A row of -1
        // matches no grid row and means no highlight.
        if (row == m_bestLapRow && column <= m_bestLapLastColumn)
            return BestLapColour;
        if (grid.Rows[size_t(row)].Role == RowRole::BatchHeader)
            return QApplication::palette().color(QPalette::Button);
        return {};
    case Qt::FontRole:
        return CellFont(cell);
    case Qt::ToolTipRole:
        if (cell.Icon == CellIcon::SaveRun)
            return QStringLiteral("SAVE");
        if (cell.Icon == CellIcon::GraphRun)
            return QStringLiteral("GRAPH");
        return {};
    default:
        return {};
    }
}

QVariant TResultsTableModel::CellFont(const TCell& cell)
{
    // An empty variant leaves the view's own font in place; only average and deviation cells are
    // made bold.
    if (cell.Role == CellRole::Plain)
        return {};
    QFont font;
    font.setBold(true);
    return font;
}

QVariant TResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < TGridInfo::ColumnCount) {
        if (role == Qt::DisplayRole)
            return m_model.Grid().Columns[size_t(section)].Label;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    // View section 0 is labelled 1, so the number shown beside a row equals its grid row.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

Qt::ItemFlags TResultsTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int row = GridRow(index);
    if (row >= TGridInfo::MaxRows)
        return flags;
    // Read only: asking about a row never written must not make its block of rows and cells.
    const TGridInfo& grid = m_model.Grid();
    // Just the first cell of a comment row takes text, and only while the model is editable.
    if (m_editable && grid.Rows[size_t(row)].Role == RowRole::Comment && index.column() == 0)
        flags |= Qt::ItemIsEditable;
    if (m_editable && grid.cell(index.column(), row).Icon == CellIcon::UseBox)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TResultsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Asking flags again here makes the read-only state hold for calls from code as well as from a
    // view.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int row = GridRow(index);
    if (role == Qt::CheckStateRole && (flags(index) & Qt::ItemIsUserCheckable)) {
        // The model is changed before the signals go out, so receivers already read the new state.
        // The tick belongs to the row's whole test, but dataChanged covers this one cell;
        // TickChanged passes the row on for whatever else depends on it.
        ResultsGrid::SetRowTicked(m_model, row, value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
        emit TickChanged(row);
        return true;
    }
    if (role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable)) {
        m_model.Grid().cell(index.column(), row).Text = value.toString();
        emit dataChanged(index, index);
        return true;
    }
    return false;
}

void TResultsTableModel::Reload()
{
    beginResetModel();
    // The count has to change between the begin and end calls, because views ask for rowCount
    // again as soon as the reset ends.
    m_rows = std::max(m_model.Grid().GridRowCount() - 1, 0);
    endResetModel();
}

void TResultsTableModel::RowsChanged(int first, int last)
{
    // dataChanged cannot announce added or removed rows, so a different count needs a full reset,
    // which also drops the view's selection. An empty range is treated the same way.
    if (last < first || std::max(m_model.Grid().GridRowCount() - 1, 0) != m_rows) {
        Reload();
        return;
    }
    // Grid rows 5 to 7 become view rows 4 to 6; rows outside the view are pulled to its nearest
    // edge.
    const int top = std::clamp(first - 1, 0, std::max(m_rows - 1, 0));
    const int bottom = std::clamp(last - 1, 0, std::max(m_rows - 1, 0));
    if (m_rows > 0)
        emit dataChanged(index(top, 0), index(bottom, TGridInfo::ColumnCount - 1));
}

void TResultsTableModel::HeadersChanged() { emit headerDataChanged(Qt::Horizontal, 0, TGridInfo::ColumnCount - 1); }

void TResultsTableModel::SetBestLapRow(int gridRow, int lastColumn)
{
    // Both the old and the new row are announced, or the earlier highlight would stay on screen.
    // The fields are set first because views may call data during the signal.
    const int previous = m_bestLapRow;
    m_bestLapRow = gridRow;
    m_bestLapLastColumn = lastColumn;
    if (previous > 0 && previous <= m_rows)
        emit dataChanged(index(previous - 1, 0), index(previous - 1, TGridInfo::ColumnCount - 1));
    if (gridRow > 0 && gridRow <= m_rows)
        emit dataChanged(index(gridRow - 1, 0), index(gridRow - 1, TGridInfo::ColumnCount - 1));
}
