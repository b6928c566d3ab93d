#pragma once
// The results grid of the report generator: a view over the results model's cells (37 columns, up to 15000
// rows), with the comment rows at the top, the header row, tick boxes and the GRAPH/SAVE icons, the column
// pop-up menus, hiding un-ticked rows, the reset, saving the results in five kinds and printing. The grid
// never owns results: every operation changes the model and the view follows it. What lies outside the grid
// (the graph, the file routines, live windows, the test state) is reached through signals and hooks that the
// report generator window connects.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QTableView>

#include <functional>
#include <vector>

#include "reports/uResultsGridOps.h"

#include "platform/PlotModule.h"

class QMenu;
class QAction;
class TRepGenModel;
class TResultsTableModel;
class TResultsGrid;

/// Prints the grid as PrintResults() describes (the graph module's entry point).
extern "C" ZAVO_PLOT_EXPORT bool zavoPrintResults(TResultsGrid& grid);

/// What the grid asks of the window around it; every hook may be left empty.
struct TResultsGridHooks {
    /// The run's test state reset that belongs to a grid reset (F7), after the rows were emptied.
    std::function<void()> ResetTestState;
    /// The open live windows, each told of column moves (WM_REPGENCOLUMNMOVED).
    std::function<QList<QObject*>()> LiveWindows;
    /// Whether the live-window manager exists ("View as Live Data" needs it).
    std::function<bool()> LiveManagerPresent;
    /// With the Disk Logging window open: its "New File F7" action and PC logging stopped (part of reset).
    std::function<void()> DiskLoggingNewFile;
    /// The folder Save Results starts in (the data folder's "Saved Tests").
    std::function<QString()> SaveFolder;
};

/// The grid's fixed-cell colour, telling the window's state.
enum class TResultsGridState { Idle, RunOn, TestActive, Working };

class TResultsGrid : public QTableView
{
    Q_OBJECT
public:
    /// model must outlive the grid.
    explicit TResultsGrid(TRepGenModel& model, QWidget* parent = nullptr);
    ~TResultsGrid() override;

    void SetHooks(TResultsGridHooks hooks);
    /// Edition 0 to 3: header clicks open the column set-up in 0 and 3 only, the pop-up menus are off in 1
    /// and 2.
    void SetEdition(int edition);
    /// A run is on: clicks, menus, Save Results, hide, un-hide and reset are refused meanwhile.
    void SetRunOn(bool on);
    [[nodiscard]] bool RunOn() const { return m_runOn; }
    /// A test is active (light blue fixed cells while the run is on).
    void SetTestActive(bool active);
    [[nodiscard]] TResultsGridState State() const { return m_state; }

    /// The model changed as a whole (a reset, a loaded test, a scan's end): rows, spans and widths follow it.
    void Refresh();

    /// While a hold lives, refreshes and whole-grid changes only note that the view is behind the model (the
    /// column widths are still worked out at each, as they depend on every label shown on the way), and the
    /// last hold to end refreshes the view once. Nothing may read the view meanwhile; ResetResults brings it
    /// up to date itself.
    class TRefreshHold
    {
    public:
        explicit TRefreshHold(TResultsGrid& grid) : m_grid(grid) { ++m_grid.m_refreshHolds; }
        ~TRefreshHold() { m_grid.releaseRefresh(); }
        TRefreshHold(const TRefreshHold&) = delete;
        TRefreshHold& operator=(const TRefreshHold&) = delete;

    private:
        TResultsGrid& m_grid;
    };

    /// Merges the first ten cells of each comment row into one and splits the rows below them, as the
    /// comment size now says.
    void MergeCommentRows();
    /// Rows first..last changed (the engine wrote them); cheaper than Refresh while a run writes rows.
    void RowsWritten(int first, int last);
    /// Scrolls so that grid row is visible, as the engine does after each written row.
    void ShowRow(int row);

    /// Column statistics rows of every column with an average or deviation; recompute moves a deviation
    /// row below an average written in the same group.
    void ComputeColumnStatistics(bool recompute);
    /// The fastest lap's row in light green (the circuit test's result).
    void HighlightBestLap();
    /// The units changed: unit-bearing headers take the current unit names.
    void UnitsChanged();

    // Toolbar items
    /// "Save Results": asks for the kind and the file and writes the results from the model. Nothing while
    /// a run is on; true when a file was written.
    bool SaveResults();
    /// "Print Results": the print dialog, then the used area with the comment rows first. True when printed.
    bool PrintResults();
    /// "Hide un-ticked rows" and "Un-hide all rows".
    void HideUntickedRows();
    void UnhideAllRows();
    /// "Reset F7": empties the results, keeping the column set-up, and starts a new PC log file. Refused
    /// while a run is on.
    void ResetResults();
    /// Empties the results and the test state as "Reset F7" does, leaving the PC log alone. Refused while a
    /// run is on.
    void ClearResults();

    /// Sets column c's width as the column set-up does: its header's width + 12, at least 64 (78 when that and
    /// \a statisticsRows); a use-box column \a narrow.
    void SetColumnWidthFromHeader(int c, bool statisticsRows, int narrow = 0);
    /// Widens column c to \a text's width + 15 when it is narrower.
    void WidenColumnFor(int c, const QString& text);
    /// The width of column c in pixels as the grid keeps it.
    [[nodiscard]] int ColumnWidth(int c) const { return m_widths[size_t(c)]; }
    /// Rows hidden by "Hide un-ticked rows".
    [[nodiscard]] bool GridRowHidden(int row) const;

    /// Pop-up menus: the header row's and the result rows'.
    [[nodiscard]] QMenu* ColumnMenu() const { return m_columnMenu; }
    [[nodiscard]] QMenu* CopyMenu() const { return m_copyMenu; }
    /// The column and row of the last right click (the menus act on them).
    [[nodiscard]] int ClickedColumn() const { return m_clickedColumn; }
    [[nodiscard]] int ClickedRow() const { return m_clickedRow; }
    /// Sets the clicked cell as a right click there would (tests and keyboard menu).
    void SetClickedCell(int row, int column);

    // Pop-up menu operations at the clicked cell.
    void InsertColumn();
    void DeleteColumn();
    void ClearColumn();
    /// Asks first; true when the columns were cleared.
    bool ClearAllColumns();
    void DeleteRow();
    /// Copies the selected cells as tab-separated lines to the clipboard.
    void CopySelection();

    [[nodiscard]] TRepGenModel& Model() const { return m_model; }

signals:
    /// A "GRAPH" (kind 2) or "SAVE" (kind 1) icon cell was clicked: the window opens or saves that test.
    void GraphRunRequested(int row, int column);
    void SaveRunRequested(int row, int column);
    /// A result cell of a test's end row was clicked: the window shows the span on the graph when the file
    /// is loaded in slot 0 and the graph is open.
    void ShowSpanRequested(int startSampleCount, int endSampleCount, const QString& fileName);
    /// A header cell was clicked (editions 0 and 3, no run): the column set-up for that column.
    void ColumnSetupRequested(int column);
    /// "View as Live Data": a live window with this channel tag and caption.
    void LiveWindowRequested(int channelTag, const QString& caption);
    /// "Assign column to memory store" (value empty) and "Assign value to memory store".
    void MemoryStoreRequested(int column, const QString& value);
    /// F5: the pick-test dialog; Ctrl+F4: close the window.
    void PickTestRequested();
    void CloseRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend bool ::zavoPrintResults(TResultsGrid& grid);
    bool printResults();
    [[nodiscard]] static int commentRows(const TRepGenModel& model);
    void buildMenus();
    void cellClicked(int row, int column);
    void setState(TResultsGridState state);
    void beginWork();
    void onClickedColumn(const std::function<void(int column)>& operation);
    void endWork();
    void applyRowLayout();
    void showHiddenRows();
    /// The table reset to the model, every column width and the row layout.
    void refreshView();
    void releaseRefresh();
    /// Refreshes the view now when a hold left it behind.
    void catchUpView();
    /// Sets a view row's height to \a lines lines, noting the rows left taller than one.
    void setRowLines(int row, int lines);
    void notifyColumnMoved(int from, int to);
    void applyWidths();
    /// The work of ResetResults and ClearResults: the model's results and the view's rows emptied.
    void clearResults();
    /// The header texts changed: the widths follow them and the header shows them.
    void headersChanged();
    /// Widens the kept widths to their headers, without telling the view.
    void growWidths();
    void showWidths();
    /// The width column c needs to show its statistics cells of rows \a first to \a last uncut; 0 without
    /// any.
    [[nodiscard]] int statisticsWidth(int c, int first, int last) const;
    /// The column width \a cell needs for the delegate to draw its text whole: its text in the font the
    /// cell is drawn in, the style's margins beside it and the grid line.
    [[nodiscard]] int drawnWidth(const TCell& cell) const;
    /// The width a column needs to show \a header uncut.
    [[nodiscard]] int headerWidth(const QString& header) const;
    /// True once the window shows on screen: before that nobody sees the header's colour.
    [[nodiscard]] bool onScreen() const;
    void modelRowsChanged(int first, int last);
    void headerClicked(int column);
    void showMenuAt(int row, int column, const QPoint& globalPos);
    void convertToUserText();

    TRepGenModel& m_model;
    TResultsTableModel* m_table = nullptr;
    TResultsGridHooks m_hooks;
    ResultsGrid::TColumnWidths m_widths;
    QMenu* m_columnMenu = nullptr;
    QMenu* m_copyMenu = nullptr;
    int m_edition = 0;
    bool m_runOn = false;
    bool m_testActive = false;
    TResultsGridState m_state = TResultsGridState::Idle;
    // Header widths measured in m_headerFont: the widths are applied again after every reset and units
    // change, each time for every column.
    mutable QFont m_headerFont;
    mutable QHash<QString, int> m_headerWidths;
    // View rows set taller than one line and not set back since: no other row can be taller. A row noted here
    // may be back at one line already; it is looked at, never trusted.
    std::vector<int> m_tallRows;
    int m_refreshHolds = 0;
    bool m_viewBehind = false;
    int m_clickedColumn = -1;
    int m_clickedRow = -1;
};
