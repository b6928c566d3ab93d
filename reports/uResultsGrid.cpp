/*
 * Shows the results model in a table view and turns clicks, keys and menu items into row and
 * column operations or signals. Model changes arrive through the RowsChanged callback, which
 * updates a range of rows or reloads the table. Column widths live in m_widths and are pushed to
 * the view from there. While m_refreshHolds is above zero the view is marked as behind, and one
 * refresh catches up later. Grid rows count from 1 with 0 for the header, view rows from 0, so
 * grid row r is view row r - 1. Slow operations run between beginWork and endWork.
 */
#include "reports/uResultsGrid.h"
#include "reports/uColumnSetupRules.h"

#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/PlotModule.h"
#include "platform/Translations.h"
#include "reports/uRepGenModel.h"
#include "reports/uResultRows.h"
#include "reports/uResultsFormat.h"
#include "reports/uResultsSpan.h"
#include "reports/uResultsTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWindow>

#include <algorithm>

namespace
{

// Idle falls out of the switch to an empty string, which setState takes as no style sheet, so the
// header gets its own look back.
QString stateColour(TResultsGridState state)
{
    switch (state) {
    case TResultsGridState::RunOn:
        return QStringLiteral("#C0DCC0");
    case TResultsGridState::TestActive:
        return QStringLiteral("#C9DEF5");
    case TResultsGridState::Working:
        return QStringLiteral("#FFAC84");
    case TResultsGridState::Idle:
        break;
    }
    return {};
}

} // namespace

// Comment rows are grid rows 1 to this number, and the result rows follow them. The clamp bounds a
// setting that is out of range: 14 counts as 10 and -1 as 0.
int TResultsGrid::commentRows(const TRepGenModel& model)
{
    return std::clamp(model.Conditions().CommentRows, 0, 10);
}

TResultsGrid::TResultsGrid(TRepGenModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_widths(ResultsGrid::DefaultWidths())
{
    setObjectName(QStringLiteral("Grid"));
    // The rows' header is set up before the model gives it 15 000 rows: afterwards each setting goes
    // through every row.
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(ResultsGrid::RowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    m_table = new TResultsTableModel(model, this);
    setModel(m_table);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(true);
    horizontalHeader()->setFixedHeight(ResultsGrid::HeaderRowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TResultsGrid::headerClicked);
    // Mouse presses on a header reach its viewport, not the header widget, so a filter on the
    // header itself would miss the right click.
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(m_table, &TResultsTableModel::TickChanged, this, [this](int) { ComputeColumnStatistics(false); });
    buildMenus();
    m_model.RowsChanged = [this](int first, int last) { modelRowsChanged(first, last); };
    // The table was just set on the model: it needs no reset, only the widths and the rows' layout.
    applyWidths();
    applyRowLayout();
}

// The callback captured this grid, so a row change reported after its end would call into a
// deleted object. The model is held by reference and must still exist here.
TResultsGrid::~TResultsGrid()
{
    m_model.RowsChanged = nullptr;
}

void TResultsGrid::SetHooks(TResultsGridHooks hooks) { m_hooks = std::move(hooks); }

void TResultsGrid::SetEdition(int edition) { m_edition = edition; }

// Outside a run the colour is Idle whatever the test state says, but m_testActive is kept for the
// next run. endWork also calls this with the unchanged flag to bring back the colour that the work
// replaced.
void TResultsGrid::SetRunOn(bool on)
{
    m_runOn = on;
    m_table->SetEditable(!on);
    setState(on ? (m_testActive ? TResultsGridState::TestActive : TResultsGridState::RunOn)
                : TResultsGridState::Idle);
}

// Outside a run the flag is just remembered; SetRunOn reads it when the run starts.
void TResultsGrid::SetTestActive(bool active)
{
    m_testActive = active;
    if (m_runOn)
        setState(active ? TResultsGridState::TestActive : TResultsGridState::RunOn);
}

void TResultsGrid::setState(TResultsGridState state)
{
    // The engine reports the test state on every sample; a style sheet set again repolishes the whole header.
    if (state == m_state)
        return;
    m_state = state;
    const QString colour = stateColour(state);
    horizontalHeader()->setStyleSheet(
        colour.isEmpty() ? QString()
                         : QStringLiteral("QHeaderView::section { background-color: %1; }").arg(colour));
}

// The window has no native handle until it is first created, hence the null check before asking
// whether it is exposed.
bool TResultsGrid::onScreen() const
{
    const QWindow* handle = window()->windowHandle();
    return handle != nullptr && handle->isExposed();
}

// Each call needs its endWork on every path, or the view stays without updates. The pair is not
// counted: with one pair inside another, the inner endWork would already switch the updates on
// again. User input is kept out of the event processing so that no click or key starts a second
// operation before this one.
void TResultsGrid::beginWork()
{
    // A style sheet set and taken back repolishes the header twice: not worth it for a colour nobody can see
    // (the window's first reset runs before it reaches the screen).
    if (onScreen())
        setState(TResultsGridState::Working);
    setUpdatesEnabled(false);
    // The orange shows before the work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TResultsGrid::endWork()
{
    setUpdatesEnabled(true);
    // Changes no run state: it works out the colour anew from m_runOn and m_testActive, which
    // replaces the working colour.
    SetRunOn(m_runOn);
}

// Gives the width of the widest line plus HeaderMargin, so a two-line header with lines of 40 and
// 55 pixels counts as 55 plus the margin. Results are kept by header text, since growWidths asks
// for every labelled column on each refresh; a changed header font empties the store.
int TResultsGrid::headerWidth(const QString& header) const
{
    const QFont font = horizontalHeader()->font();
    if (font != m_headerFont) {
        m_headerFont = font;
        m_headerWidths.clear();
    }
    if (const auto known = m_headerWidths.constFind(header); known != m_headerWidths.cend())
        return *known;
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : header.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    width += ResultsGrid::HeaderMargin;
    m_headerWidths.insert(header, width);
    return width;
}

// A positive narrow value is taken as it stands, otherwise the width comes from the header text
// without its margin. Either way headersChanged then runs growWidths, so a labelled column never
// ends up narrower than its header: narrow 20 with a header that needs 60 gives 60.
void TResultsGrid::SetColumnWidthFromHeader(int c, bool statisticsRows, int narrow)
{
    if (c < 0 || c >= TGridInfo::ColumnCount)
        return;
    const QString& label = m_model.Grid().Columns[size_t(c)].Label;
    m_widths[size_t(c)] = narrow > 0 ? narrow
                                     : ColumnSetup::HeaderWidth(headerWidth(label) - ResultsGrid::HeaderMargin,
                                                                statisticsRows);
    headersChanged();
}

// Only ever widens. A text of 80 pixels asks for 95: a column of 70 grows to 95, one of 100 stays.
void TResultsGrid::WidenColumnFor(int c, const QString& text)
{
    constexpr int Margin = 15;
    if (c < 0 || c >= TGridInfo::ColumnCount)
        return;
    const int width = fontMetrics().horizontalAdvance(text) + Margin;
    if (m_widths[size_t(c)] < width) {
        m_widths[size_t(c)] = width;
        setColumnWidth(c, width);
    }
}

// Under a hold the new widths stay in m_widths, and the refresh that ends the hold pushes them to
// the view.
void TResultsGrid::applyWidths()
{
    growWidths();
    if (m_refreshHolds > 0)
        m_viewBehind = true;
    else
        showWidths();
}

void TResultsGrid::headersChanged()
{
    applyWidths();
    // Held, the refresh's reset has the header read its texts again.
    if (m_refreshHolds == 0)
        m_table->HeadersChanged();
}

void TResultsGrid::growWidths()
{
    // A header is never cut: a column narrower than its header's widest line grows to it.
    const TGridInfo& grid = m_model.Grid();
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const QString& label = grid.Columns[size_t(c)].Label;
        if (!label.isEmpty())
            m_widths[size_t(c)] = std::max(m_widths[size_t(c)], headerWidth(label));
        // This also covers columns without a header label. A column that shows neither average nor
        // deviation gets 0 here and keeps its width.
        m_widths[size_t(c)] = std::max(m_widths[size_t(c)], statisticsWidth(c, 1, grid.Length));
    }
}

// Measures the cells whose role is not Plain in grid rows first to last, both included, cut to the
// rows that exist. The result is 0 when there is none, so callers can put it into a maximum
// without a special case.
int TResultsGrid::statisticsWidth(int c, int first, int last) const
{
    const TGridInfo& grid = m_model.Grid();
    const TColumnData& column = grid.Columns[size_t(c)];
    if (!column.ShowColumnAverage && !column.ShowStdDev) return 0;
    int width = 0;
    for (int r = std::max(first, 1); r <= last && r < TGridInfo::MaxRows; ++r) {
        const TCell& cell = grid.cell(c, r);
        if (cell.Role != CellRole::Plain)
            width = std::max(width, drawnWidth(cell));
    }
    return width;
}

int TResultsGrid::drawnWidth(const TCell& cell) const
{
    // Measured as the delegate sizes an item, from the option the view hands it: the statistics cells are
    // drawn bold, wider than the view's font, and the style keeps its own margins beside the text. On one
    // line: a cell that wrapped would lose its second line to the row's height.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // resolve keeps what the cell's font sets and takes the rest from the view's font, so a font
    // that only asks for bold is measured at the view's size.
    if (const QVariant font = TResultsTableModel::CellFont(cell); font.isValid())
        option.font = font.value<QFont>().resolve(option.font);
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = cell.Text;
    const int text = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // The view draws a cell a grid line narrower than its column.
    return text + (showGrid() ? 1 : 0);
}

void TResultsGrid::showWidths()
{
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        setColumnWidth(c, m_widths[size_t(c)]);
}

// Merges the comment rows and gives rows their heights. The old spans go first, because there may
// be fewer comment rows than last time and a leftover span would swallow cells of a result row.
void TResultsGrid::applyRowLayout()
{
    clearSpans();
    const TGridInfo& grid = m_model.Grid();
    const int comments = commentRows(m_model);
    for (int r = 1; r <= comments; ++r)
        setSpan(r - 1, 0, 1, 10);
    // Rows stand at one line unless set otherwise: only those set taller before and those asking for more
    // lines now are looked at, not the grid's hundreds of empty rows on every refresh.
    const int rows = std::min(m_table->rowCount(), TGridInfo::MaxRows - 1);
    // Holds grid rows, while m_tallRows holds view rows, hence the + 1. The copy is needed as
    // well: setRowLines adds to and erases from m_tallRows, which would upset a loop running over
    // it.
    std::vector<int> candidates;
    for (const int row : m_tallRows)
        candidates.push_back(row + 1);
    for (int r = 1; r <= rows; ++r)
        if (grid.Rows[size_t(r)].HeightLines > 1)
            candidates.push_back(r);
    for (const int r : candidates) {
        if (r > rows)
            continue;
        const int lines = std::max(grid.Rows[size_t(r)].HeightLines, 1);
        // A row that was tall and still is stands in the list twice; the second time its height
        // already fits and nothing happens. Hidden rows report height 0 and are passed over, so
        // they need another layout once they are shown again.
        if (rowHeight(r - 1) != ResultsGrid::RowHeight * lines && !isRowHidden(r - 1))
            setRowLines(r - 1, lines);
    }
}

// Row heights should be changed through here, so that m_tallRows stays the list of view rows
// taller than one line. With 3 lines the row gets three times RowHeight and is noted; back at 1
// line it is struck off. A row missing from the list would not be found by applyRowLayout when it
// has to shrink.
void TResultsGrid::setRowLines(int row, int lines)
{
    setRowHeight(row, ResultsGrid::RowHeight * lines);
    const auto noted = std::find(m_tallRows.begin(), m_tallRows.end(), row);
    if (lines > 1 && noted == m_tallRows.end())
        m_tallRows.push_back(row);
    else if (lines <= 1 && noted != m_tallRows.end())
        m_tallRows.erase(noted);
}

void TResultsGrid::MergeCommentRows() { applyRowLayout(); }

// Under a hold the widths still grow at once, so code that reads m_widths before the release finds
// them up to date. The table itself waits.
void TResultsGrid::Refresh()
{
    if (m_refreshHolds > 0) {
        growWidths();
        m_viewBehind = true;
        return;
    }
    refreshView();
}

// The order matters: the reload can change the number of rows and resets the headers, so widths,
// spans and heights are applied after it. The mark is cleared last, when the view really matches
// the model.
void TResultsGrid::refreshView()
{
    m_table->Reload();
    growWidths();
    showWidths();
    applyRowLayout();
    m_viewBehind = false;
}

// Holds are counted, so they can nest. With two of them the first release goes from 2 to 1 and
// shows nothing; the second reaches 0 and refreshes once, and only if something changed meanwhile.
// Each release must match one hold.
void TResultsGrid::releaseRefresh()
{
    if (--m_refreshHolds == 0)
        catchUpView();
}

// Does not look at the hold count, so clearResults can bring the view up to date while a caller
// still holds. The caller's release then refreshes again only if more has changed since.
void TResultsGrid::catchUpView()
{
    if (m_viewBehind)
        refreshView();
}

// A range with last below first, such as 1 to 0, means that the whole grid changed. Any other
// range updates those rows, their heights and the widths their texts need, without a reload.
void TResultsGrid::modelRowsChanged(int first, int last)
{
    if (last < first) {
        Refresh();
        return;
    }
    const TGridInfo& grid = m_model.Grid();
    // Held, the rows' heights come with the refresh's layout of every row taller than one line.
    if (m_refreshHolds > 0) {
        m_viewBehind = true;
    } else {
        m_table->RowsChanged(first, last);
        const int rows = m_table->rowCount();
        // Grid row r is view row r - 1, so the range is cut to what both the grid and the table
        // have.
        for (int r = std::max(first, 1); r <= last && r < TGridInfo::MaxRows && r - 1 < rows; ++r) {
            const int lines = std::max(grid.Rows[size_t(r)].HeightLines, 1);
            if (!isRowHidden(r - 1) && rowHeight(r - 1) != ResultsGrid::RowHeight * lines)
                setRowLines(r - 1, lines);
        }
    }
    // Descriptions, file and test names widen their column to the text, and so do the statistics: a cut
    // "Avg=3..." reads as another value.
    const QFontMetrics metrics(font());
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const int kind = grid.Columns[size_t(c)].Kind;
        const int margin = kind == ColumnKind::Description ? 12 : 15;
        // Widths only grow here. A text of 80 pixels asks for 92 in a description column and 95 in
        // a file name or test name column; other kinds grow for their statistics alone.
        int wanted = statisticsWidth(c, first, last);
        if (kind == ColumnKind::Description || kind == ColumnKind::FileName || kind == ColumnKind::TestName)
            for (int r = std::max(first, 1); r <= last && r < TGridInfo::MaxRows; ++r)
                wanted = std::max(wanted, metrics.horizontalAdvance(grid.cell(c, r).Text) + margin);
        if (wanted > m_widths[size_t(c)]) {
            m_widths[size_t(c)] = wanted;
            // Under a hold m_widths alone is updated; the view gets the width from the refresh at
            // the release.
            if (m_refreshHolds == 0) setColumnWidth(c, wanted);
        }
    }
}

// Raises last to first at least, because a reversed range would be read as a change of the whole
// grid: 7 to 5 becomes row 7 alone.
void TResultsGrid::RowsWritten(int first, int last) { modelRowsChanged(first, std::max(first, last)); }

// Takes a grid row. Row 0 is the header, which has no row in the view, so it is ignored, as are
// rows past the table's end.
void TResultsGrid::ShowRow(int row)
{
    if (row >= 1 && row - 1 < m_table->rowCount())
        scrollTo(m_table->IndexOf(row, 0));
}

// The header, grid row 0, has no view row and counts as not hidden.
bool TResultsGrid::GridRowHidden(int row) const { return row >= 1 && isRowHidden(row - 1); }

// ---- statistics, best lap, units

void TResultsGrid::ComputeColumnStatistics(bool recompute)
{
    ResultsGrid::ComputeColumnStatistics(m_model, recompute);
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const TColumnData& column = m_model.Grid().Columns[size_t(c)];
        if (!column.ShowColumnAverage && !column.ShowStdDev) continue;
        // Columns with statistics get StatisticsColumnWidth at least, and more when a drawn value
        // is wider. A column that is wide enough already is left alone, so a width never shrinks
        // here.
        const int wanted =
            std::max(ResultsGrid::StatisticsColumnWidth, statisticsWidth(c, 1, m_model.Grid().Length));
        if (m_widths[size_t(c)] < wanted) {
            m_widths[size_t(c)] = wanted;
            setColumnWidth(c, wanted);
        }
    }
}

void TResultsGrid::HighlightBestLap()
{
    m_table->SetBestLapRow(ResultsGrid::BestLapRow(m_model), ResultsGrid::LastHeaderColumn(m_model));
}

// Rewrites the headers for which RetitleUnitHeader gives a new text and leaves the others, with
// their widths, untouched.
void TResultsGrid::UnitsChanged()
{
    const TUnitTitles titles = CurrentUnitTitles(m_model.Conditions().AccelerationUnit);
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        TColumnData& column = m_model.Grid().Columns[size_t(c)];
        const std::optional<QString> header = RetitleUnitHeader(column.Label, titles);
        if (!header)
            continue;
        column.Label = *header;
        int width = std::max(headerWidth(*header), ResultsGrid::DefaultColumnWidth);
        if (column.ShowColumnAverage || column.ShowStdDev)
            width = ResultsGrid::StatisticsColumnWidth;
        // Set outright, so a column can also become narrower after a change of units. A statistics
        // column whose header or values need more than StatisticsColumnWidth is widened again by
        // growWidths, which headersChanged runs.
        m_widths[size_t(c)] = width;
    }
    headersChanged();
}

// ---- toolbar items

bool TResultsGrid::SaveResults()
{
    // False stands for three cases: a run is on, a dialog was cancelled, or the write failed. Only
    // the failed write shows a message.
    if (m_runOn)
        return false;
    const std::optional<TResultsFileFormat> format = ResultsFormatFromChoice(TResultsFormat::Choose(this));
    if (!format)
        return false;
    const QString extension = ResultsFileExtension(*format);
    const QString folder = m_hooks.SaveFolder ? m_hooks.SaveFolder() : QString();
    const QString chosen = dialogs().saveFileName(this, Translations::tr("IDS_RGRID_SAVERESULTS"), folder,
                                                  QLatin1Char('*') + extension);
    if (chosen.isEmpty())
        return false;
    // The kind chosen first decides the extension, whatever was typed: "lap.txt" saved as CSV is
    // written to "lap.csv", and so is a plain "lap".
    const QString path = ForceResultsExtension(chosen, *format);
    // The sheet leaves out the rows hidden in the view; the filter is handed grid rows. It reads
    // the model's own cells, so the model must stay unchanged until the file is written.
    const ResultsGrid::TModelResultsSheet sheet =
        ResultsGrid::ResultsSheet(m_model, [this](int row) { return !GridRowHidden(row); });
    const TResultsSaveOutcome outcome = SaveResultsFile(sheet, *format, path);
    if (!outcome.Ok) {
        dialogs().message(this, MessageKind::Error, QString(), outcome.Message, QMessageBox::Ok);
        return false;
    }
    return true;
}

// The print function is looked up at each call. Where there is none the entry is null and the
// result is false.
bool TResultsGrid::PrintResults()
{
    const auto print = ZAVO_PLOT_ENTRY(zavoPrintResults, this);
    return print != nullptr && print(*this);
}

// All rows are shown first, so a row ticked since the last time comes back. UntickedRows gives
// grid rows, hence the - 1 for the view.
void TResultsGrid::HideUntickedRows()
{
    if (m_runOn)
        return;
    UnhideAllRows();
    for (const int row : ResultsGrid::UntickedRows(m_model))
        setRowHidden(row - 1, true);
}

void TResultsGrid::UnhideAllRows()
{
    if (m_runOn)
        return;
    beginWork();
    showHiddenRows();
    // The layout passes over hidden rows, so a row whose number of lines changed while it was
    // hidden gets its height only now.
    applyRowLayout();
    endWork();
}

void TResultsGrid::showHiddenRows()
{
    // Only "Hide un-ticked rows" hides rows: most calls find none, and need not ask each row.
    if (verticalHeader()->hiddenSectionCount() == 0)
        return;
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (isRowHidden(r))
            setRowHidden(r, false);
}

// Clears like ClearResults and then calls the disk logging hook, once the old rows are gone.
void TResultsGrid::ResetResults()
{
    if (m_runOn)
        return;
    beginWork();
    clearResults();
    if (m_hooks.DiskLoggingNewFile) m_hooks.DiskLoggingNewFile();
    endWork();
}

void TResultsGrid::ClearResults()
{
    if (m_runOn) return;
    beginWork();
    clearResults();
    endWork();
}

// The shared part of ResetResults and ClearResults. It checks no run state and sets no working
// colour; both callers do that around it.
void TResultsGrid::clearResults()
{
    {
        // The test state's reset and the rows' reset each tell that the whole grid changed: one refresh
        // serves both.
        const TRefreshHold hold(*this);
        // The hidden rows belong to the old results. Left hidden, they would take new results
        // without showing them.
        showHiddenRows();
        // The hook stands in for the model's own reset of the run state and is not an addition to
        // it: ResetRunState is called only when no hook is set.
        if (m_hooks.ResetTestState)
            m_hooks.ResetTestState();
        else
            m_model.ResetRunState();
        ResultsGrid::ResetResults(m_model);
        m_table->SetBestLapRow(-1, -1);
        // The hold is still on, so this only marks the view as behind. It makes sure that a
        // refresh follows even if neither reset reported a change.
        Refresh();
    }
    // Under a caller's hold too: what follows lays out the view's rows.
    catchUpView();
    // Walks a copy, because setRowLines erases each row from m_tallRows as it goes back to one
    // line. The layout after it raises the rows that still ask for more lines.
    for (const int row : std::vector<int>(m_tallRows))
        if (row < m_table->rowCount() && rowHeight(row) != ResultsGrid::RowHeight)
            setRowLines(row, 1);
    applyRowLayout();
    scrollToTop();
    const TGridInfo& grid = m_model.Grid();
    if (grid.Length < grid.GridRowCount()) setCurrentIndex(m_table->IndexOf(grid.Length, 0));
}

// ---- menus

void TResultsGrid::buildMenus()
{
    // The menu items read m_clickedRow and m_clickedColumn when they are triggered, not when they
    // are built, so SetClickedCell has to run before a menu opens.
    m_columnMenu = new QMenu(this);
    m_copyMenu = new QMenu(this);
    const auto addItem = [this](QMenu* menu, const char* name, const char* key, auto slot) {
        QAction* action = menu->addAction(Translations::tr(key));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addItem(m_columnMenu, "LiveData_Item", "IDS_RGRID_VIEWLIVE", [this] {
        const int c = m_clickedColumn;
        if (c < 0 || c >= TGridInfo::ColumnCount)
            return;
        const TColumnData& column = m_model.Grid().Columns[size_t(c)];
        if (ColumnKind::IsSpeedColumnKind(column.Kind)) {
            dialogs().message(this, MessageKind::Information, QString(), Translations::tr("IDS_NOLIVEFORSPDCOL"),
                              QMessageBox::Ok);
            return;
        }
        // Without the hook the live manager counts as present. The window id is the column number
        // plus 200, so column 3 asks for 203.
        if (!m_hooks.LiveManagerPresent || m_hooks.LiveManagerPresent())
            emit LiveWindowRequested(c + 200, column.Label);
    });
    addItem(m_columnMenu, "AssignColumnToMemStore", "IDS_RGRID_COLUMNTOMEMSTORE",
            [this] { emit MemoryStoreRequested(m_clickedColumn, QString()); });
    m_columnMenu->addSeparator();
    addItem(m_columnMenu, "Insert_Item", "IDS_RGRID_INSERTCOLUMN", [this] { InsertColumn(); });
    addItem(m_columnMenu, "Delete_Item", "IDS_RGRID_DELETECOLUMN", [this] { DeleteColumn(); });
    addItem(m_columnMenu, "Clear_Item", "IDS_RGRID_CLEARCOLUMN", [this] { ClearColumn(); });
    addItem(m_columnMenu, "ClearAll_Item", "IDS_RGRID_CLEARALLCOLUMNS", [this] { (void)ClearAllColumns(); });
    addItem(m_copyMenu, "Copy_Item", "IDS_RGRID_COPY", [this] { CopySelection(); });
    addItem(m_copyMenu, "DeleteRow_Item", "IDS_RGRID_DELETEROW", [this] { DeleteRow(); });
    addItem(m_copyMenu, "AssignValueToMemStore", "IDS_RGRID_VALUETOMEMSTORE", [this] {
        if (m_clickedRow < 1 || m_clickedRow >= TGridInfo::MaxRows || m_clickedColumn < 0 ||
            m_clickedColumn >= TGridInfo::ColumnCount)
            return;
        const QString text = m_model.Grid().cell(m_clickedColumn, m_clickedRow).Text;
        // The whole text has to read as a number with a decimal point: "12.5" is sent on, while
        // "Avg=12.5", "12,5" and an empty cell are dropped silently.
        bool number = false;
        (void)text.toDouble(&number);
        if (number)
            emit MemoryStoreRequested(m_clickedColumn, text);
    });
}

void TResultsGrid::SetClickedCell(int row, int column)
{
    m_clickedRow = row;
    m_clickedColumn = column;
}

// Column -1 comes from a click beside the last column and opens nothing. Grid row 0 gets the
// column menu, every other row the copy menu.
void TResultsGrid::showMenuAt(int row, int column, const QPoint& globalPos)
{
    if (column < 0)
        return;
    SetClickedCell(row, column);
    (row == 0 ? m_columnMenu : m_copyMenu)->popup(globalPos);
}

// Passes on the old and the new column number, so that an open live window can follow its column.
// Without the hook there is nobody to tell.
void TResultsGrid::notifyColumnMoved(int from, int to)
{
    if (!m_hooks.LiveWindows)
        return;
    for (QObject* window : m_hooks.LiveWindows())
        sendAppMessage(window, WM_REPGENCOLUMNMOVED, from, to);
}

// A column operation of the pop-up menu on the clicked column, with the grid shown as working meanwhile.
void TResultsGrid::onClickedColumn(const std::function<void(int column)>& operation)
{
    if (m_clickedColumn < 0 || m_clickedColumn >= TGridInfo::ColumnCount)
        return;
    beginWork();
    operation(m_clickedColumn);
    // The operations change the model and m_widths, not the view. The refresh comes before
    // endWork, so that painting resumes on the finished state.
    Refresh();
    endWork();
}

void TResultsGrid::InsertColumn()
{
    onClickedColumn([this](int column) {
        ResultsGrid::InsertColumn(m_model, m_widths, column, [this](int from, int to) { notifyColumnMoved(from, to); });
    });
}

void TResultsGrid::DeleteColumn()
{
    onClickedColumn([this](int column) {
        ResultsGrid::DeleteColumn(m_model, m_widths, column, [this](int from, int to) { notifyColumnMoved(from, to); });
    });
}

void TResultsGrid::ClearColumn()
{
    // No move callback is passed, unlike for inserting and deleting: the live windows are not told
    // of a clear.
    onClickedColumn([this](int column) { ResultsGrid::ClearColumn(m_model, m_widths, column); });
}

bool TResultsGrid::ClearAllColumns()
{
    // Anything but Yes, closing the box included, leaves the grid as it is.
    if (dialogs().message(this, MessageKind::Question, QString(), Translations::tr("IDS_CLEARALL"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    beginWork();
    ResultsGrid::ClearAllColumns(m_model, m_widths);
    endWork();
    // Stands after endWork because ResetResults opens a beginWork and endWork pair of its own, and
    // the pairs do not nest.
    ResetResults();
    return true;
}

void TResultsGrid::DeleteRow()
{
    beginWork();
    // The model function decides whether the clicked row can go; when it returns false nothing
    // changed and the refresh is spared.
    if (ResultsGrid::DeleteRow(m_model, m_clickedRow))
        Refresh();
    endWork();
}

// Copies the smallest rectangle around the selection as tab-separated lines, each ended by a line
// break. Cells inside it that are not selected become empty fields, which keeps the columns
// aligned: with just two opposite corners of a 3 by 3 block selected, the text has three lines of
// three fields, seven of them empty.
void TResultsGrid::CopySelection()
{
    if (m_runOn)
        return;
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return;
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QString text;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c)
            cells << (selectionModel()->isSelected(m_table->index(r, c)) ? m_table->index(r, c).data().toString()
                                                                         : QString());
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

// ---- clicks and keys

void TResultsGrid::headerClicked(int column)
{
    // The column set-up opens in editions 0 and 3 only, and not during a run.
    if (m_runOn || !(m_edition == 0 || m_edition == 3))
        return;
    emit ColumnSetupRequested(column);
}

void TResultsGrid::cellClicked(int row, int column)
{
    if (m_runOn || row < 1 || row >= TGridInfo::MaxRows || column < 0 || column >= TGridInfo::ColumnCount)
        return;
    const TGridInfo& grid = m_model.Grid();
    const TCell& cell = grid.cell(column, row);
    // An icon takes the click for itself: a save or graph cell in an end row sends its own request
    // and not the span as well.
    if (cell.Icon == CellIcon::SaveRun) {
        emit SaveRunRequested(row, column);
        return;
    }
    if (cell.Icon == CellIcon::GraphRun) {
        emit GraphRunRequested(row, column);
        return;
    }
    const TRowData& data = grid.Rows[size_t(row)];
    // Comment rows never ask for a span, even if their row data is marked as an end row.
    if (row > commentRows(m_model) && data.IsEndRow)
        emit ShowSpanRequested(data.StartSampleCount, data.EndSampleCount, data.FileName);
}

// A right click is not handed to the base class, which would change the selection; so Copy in the
// menu still acts on what was selected before. For a left click the base class goes first, so that
// selection and current cell are settled before cellClicked sends its signals.
void TResultsGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        if (m_edition == 1 || m_edition == 2 || m_runOn || !index.isValid())
            return;
        showMenuAt(TResultsTableModel::GridRow(index), index.column(), event->globalPosition().toPoint());
        return;
    }
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid())
        cellClicked(TResultsTableModel::GridRow(index), index.column());
}

// Turns the blank columns of the selected cells into user text columns. Cells in comment rows do
// not count, since their text belongs to no column. Several cells selected in one column convert
// it once: after the first, its kind is no longer Blank.
void TResultsGrid::convertToUserText()
{
    if (!selectionModel())
        return;
    bool changed = false;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        TColumnData& column = m_model.Grid().Columns[size_t(index.column())];
        if (column.Kind != ColumnKind::Blank || TResultsTableModel::GridRow(index) <= commentRows(m_model))
            continue;
        column.SetKind(ColumnKind::UserText);
        column.Label = Translations::tr("IDS_USERTEXT");
        changed = true;
    }
    if (changed)
        headersChanged();
}

bool TResultsGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A right click on the header row opens the column menu.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The press is swallowed even when the menu may not open, so the header never handles
            // a right button itself.
            if (!(m_edition == 1 || m_edition == 2 || m_runOn))
                showMenuAt(0, horizontalHeader()->logicalIndexAt(mouse->position().toPoint()),
                           mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// The shortcuts are tested before any typing is considered, so none of them can convert a column.
// They are not barred during a run here; CopySelection and SaveResults refuse by themselves.
void TResultsGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->key() == Qt::Key_F5) {
        emit PickTestRequested();
        return;
    }
    if (event->key() == Qt::Key_F8) {
        (void)SaveResults();
        return;
    }
    // F4 without Ctrl is not taken here and goes on to the table view.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier)) {
        emit CloseRequested();
        return;
    }
    // Runs before the base class, which may open an editor for the key, so the column already has
    // its new kind by then. Arrow and function keys carry no text and leave blank columns as they
    // are.
    if (!m_runOn && !event->text().isEmpty())
        convertToUserText();
    QTableView::keyPressEvent(event);
}
