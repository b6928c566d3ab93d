#pragma once
// The graph's data grid: one column per run, one row per channel slot plus the run time, cursor and speed
// rows, showing the values at the cursor. RefreshAtCursor is the one place a cursor move reaches every view:
// the grid's cells, the map's position cursors and the video windows.
#include <QWidget>

class QTableWidget;
class QTableWidgetItem;
class TGraphMenu;

class TGraphGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowCount = 69;
    static constexpr int HeaderRow = 0;
    static constexpr int RunTimeRow = 1;
    static constexpr int CursorRow = 2;
    static constexpr int SpeedRow = 3;
    static constexpr int CheckColumn = 0;
    static constexpr int LabelColumn = 1;

    explicit TGraphGrid(TGraphMenu& menu);

    QTableWidget* Table() const { return m_table; }
    /// The text of a cell ("" for a cell never written).
    QString CellText(int row, int column) const;
    /// The column of run 1..4.
    static int RunColumn(int run) { return run + 1; }

    /// Labels, check boxes and colours of every row.
    void FillLabelsAndColours();
    /// The header (file name) and run-time cells of a run, and the column widths.
    void SetupRunColumn(int run);
    /// Empties a run's column.
    void ClearRunColumn(int run);
    /// Recomputes every run's column at the chart cursor, moves the map's position cursors and the videos.
    void RefreshAtCursor(bool seekVideo);
    /// Hides the rows whose box is clear, or shows every row again.
    void ApplyShowSelected(bool on);
    /// Column widths for the loaded runs.
    void ResizeColumns();
    /// Selects a row and scrolls it into view; the next letter search starts from it.
    void SelectRow(int row);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* cell(int row, int column);
    void setCell(int row, int column, const QString& text);
    void checkBoxChanged(QTableWidgetItem* item);
    void quickSearch(QChar key);
    int slotAtRow(int row) const;

    TGraphMenu& m_menu;
    QTableWidget* m_table = nullptr;
    bool m_updating = false;
    int m_lastSelectedRow = SpeedRow;
};
