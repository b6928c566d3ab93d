/*
 * Shows the values of the loaded runs at the chart cursor in a table, with one column per run and
 * one row per channel, and lets the user switch traces on and off by check box. The graph model
 * decides which row a channel sits in: ApplyShowSelected hands out the row numbers, and labelling,
 * cursor refresh and check boxes all go by them. RefreshAtCursor also carries the cursor on to the
 * videos and the map. Code that fills cells sets m_updating, so that its own changes aren't taken
 * for clicks.
 */
#include "uGraphGrid.h"

#include "uGraph.h"
#include "uGraphChart.h"
#include "uGraphCircuit.h"
#include "uGraphColours.h"
#include "uGraphGridValues.h"
#include "uQuickSearch.h"
#include "uVideo.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

const QColor CursorRowColour(0x80, 0, 0);
constexpr int GridCheckColumnWidth = 19;

} // namespace

TGraphGrid::TGraphGrid(TGraphMenu& menu) : m_menu(menu)
{
    setWindowTitle(Translations::tr("IDS_GRAPHGRIDCAPTION"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(RowCount, 2 + RunCount, this);
    layout->addWidget(m_table);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    // The style's least column width is wider than the check boxes': the columns would overrun the view.
    m_table->horizontalHeader()->setMinimumSectionSize(GridCheckColumnWidth);
    m_table->verticalHeader()->setDefaultSectionSize(21);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->installEventFilter(this);
    // The columns share the viewport's width, which a window shown for the first time gets after its own.
    m_table->viewport()->installEventFilter(this);
    // These rows have no check box, so their caption, written to the check column, spreads over
    // the label column too.
    for (int row : {HeaderRow, RunTimeRow, CursorRow})
        m_table->setSpan(row, CheckColumn, 1, 2);
    m_updating = true;
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < m_table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem();
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setForeground(row == RunTimeRow  ? QColor(Qt::black)
                                : row == CursorRow ? CursorRowColour
                                                   : QColor(QColor::fromRgba(HiddenColour)));
            m_table->setItem(row, column, item);
        }
        // Only the speed row and the rows below it switch a trace, so only they get a check box.
        if (row >= SpeedRow) {
            QTableWidgetItem* box = cell(row, CheckColumn);
            box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            box->setCheckState(Qt::Unchecked);
        }
    }
    m_updating = false;
    // Connected after the cells are built, so that filling them doesn't reach the handler.
    connect(m_table, &QTableWidget::itemChanged, this, &TGraphGrid::checkBoxChanged);
    // The clicked row is where the next quick search starts from.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (m_menu.Model().RunExists(1)) m_lastSelectedRow = row;
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (!m_menu.Model().RunExists(1) || column == CheckColumn) return;
        const QString label = CellText(row, LabelColumn);
        const qsizetype bracket = label.indexOf(QStringLiteral(" ("));
        // Cuts the unit off the label, so "Speed (km/h)" gives "Speed". The name is stored before
        // the setup action is triggered, and stays stored if that action is disabled.
        m_menu.Model().SelectedChannelName = bracket > 1 ? label.left(bracket) : label;
        if (QAction* setup = m_menu.Item(QStringLiteral("ChannelSetup_Item")); setup && setup->isEnabled())
            setup->trigger();
    });
    connect(m_table, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The point is in viewport coordinates, so the viewport has to map it, not the table.
        if (m_menu.PopupMenu()) m_menu.PopupMenu()->popup(m_table->viewport()->mapToGlobal(p));
    });
    resize(640, 300);
}

QTableWidgetItem* TGraphGrid::cell(int row, int column)
{
    return m_table->item(row, column);
}

QString TGraphGrid::CellText(int row, int column) const
{
    const QTableWidgetItem* item = m_table->item(row, column);
    return item ? item->text() : QString();
}

void TGraphGrid::setCell(int row, int column, const QString& text)
{
    // Writing only changed text saves needless change signals and repaints while the cursor moves.
    if (QTableWidgetItem* item = cell(row, column); item && item->text() != text) item->setText(text);
}

// Searches the slots, because rows are renumbered when only selected channels are shown. The
// result is -1 for a row that holds no slot, such as the speed row.
int TGraphGrid::slotAtRow(int row) const
{
    for (int n = 0; n < SlotCount; ++n)
        if (m_menu.Model().Slot(n).GridRow == row) return n;
    return -1;
}

// Brings captions, check marks and colours in line with the model without touching the run values.
// Traces that are switched off get the hidden colour.
void TGraphGrid::FillLabelsAndColours()
{
    const TGraphModel& model = m_menu.Model();
    m_updating = true;
    const QString seconds = Translations::tr("IDS_SECONDS");
    setCell(RunTimeRow, CheckColumn, Translations::tr("IDS_GRIDRUNTIME"));
    setCell(CursorRow, CheckColumn,
            Translations::tr("IDS_CURSOR") + QStringLiteral(" (") +
                (model.GraphType == TGraphType::SpeedDistance ? DistanceUnitName() : seconds) +
                QLatin1Char(')'));
    if (model.SpeedGridRow >= SpeedRow && model.SpeedGridRow < RowCount)
        setCell(model.SpeedGridRow, LabelColumn,
                model.GraphType == TGraphType::DistanceTime
                    ? Translations::tr("IDS_DISTANCE") + QStringLiteral(" (") + DistanceUnitName() +
                          QLatin1Char(')')
                    : Translations::tr("IDS_SPEED") + QStringLiteral(" (") + SpeedUnitName() +
                          QLatin1Char(')'));
    const QColor hidden = QColor::fromRgba(HiddenColour);
    const int speedRow = model.SpeedGridRow;
    // The speed row is -1 when it has been removed from the grid; there is then no cell to write
    // to.
    const bool speedRowShown = speedRow >= SpeedRow && speedRow < RowCount;
    if (speedRowShown) {
        cell(speedRow, CheckColumn)->setCheckState(model.MainTraceShown ? Qt::Checked : Qt::Unchecked);
        cell(speedRow, LabelColumn)
            ->setForeground(model.MainTraceShown ? QColor::fromRgba(RunDrawColour(model, 1)) : hidden);
    }
    for (int r = 1; r <= RunCount; ++r) {
        const QColor colour = model.MainTraceShown ? QColor::fromRgba(RunDrawColour(model, r)) : hidden;
        if (speedRowShown) cell(speedRow, RunColumn(r))->setForeground(colour);
        // The file names follow the main trace too: with it switched off they take the hidden
        // colour, even if the speed row isn't shown.
        cell(HeaderRow, RunColumn(r))->setForeground(colour);
    }
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& info = model.Slot(n);
        const int row = info.GridRow;
        if (row < SpeedRow || row >= RowCount) continue;
        setCell(row, LabelColumn, info.Name + QStringLiteral(" (") + info.Units + QLatin1Char(')'));
        cell(row, CheckColumn)->setCheckState(info.Visible ? Qt::Checked : Qt::Unchecked);
        cell(row, LabelColumn)
            ->setForeground(info.Visible ? QColor::fromRgba(SlotDrawColour(model, n, 1)) : hidden);
        for (int r = 1; r <= RunCount; ++r)
            cell(row, RunColumn(r))
                ->setForeground(info.Visible ? QColor::fromRgba(SlotDrawColour(model, n, r)) : hidden);
    }
    // The flag is cleared outright, not put back to its former value. A caller that still needs
    // its own guard must not call this in the middle of it.
    m_updating = false;
}

void TGraphGrid::SetupRunColumn(int run)
{
    const TRunData* data = m_menu.Model().Run(run);
    if (!data) return;
    setCell(HeaderRow, RunColumn(run), data->FileName);
    std::optional<double> last;
    // The run time is the time of the last sample; a run without samples passes on no value.
    if (data->SampleCount > 0) last = data->Time[size_t(data->SampleCount - 1)];
    setCell(RunTimeRow, RunColumn(run), RunTimeText(last));
    FillLabelsAndColours();
    ResizeColumns();
}

// Empties the texts only. The column itself is hidden by ResizeColumns once the model no longer
// holds the run.
void TGraphGrid::ClearRunColumn(int run)
{
    if (run < 1 || run > RunCount) return;
    for (int row = 0; row < RowCount; ++row)
        setCell(row, RunColumn(run), QString());
    ResizeColumns();
}

// Needs a chart, run 1 and a cursor that is not negative; otherwise the old values stay. Videos
// are moved only if seekVideo is set.
void TGraphGrid::RefreshAtCursor(bool seekVideo)
{
    TGraphModel& model = m_menu.Model();
    TGraphChart* chart = m_menu.Chart();
    if (!chart || !model.RunExists(1) || chart->CursorX() < 0) return;
    const double x = chart->CursorX();
    const QString dashes = QString::fromLatin1(NoValueText);
    QString run1Cursor;
    m_table->setUpdatesEnabled(false);
    for (int r = 1; r <= RunCount; ++r) {
        if (!model.RunExists(r)) continue;
        const TGridColumn column = GridColumnAt(model, r, x, run1Cursor);
        // Run 1 comes first in the loop, so its cursor text is ready when the columns of the other
        // runs are worked out.
        if (r == 1) run1Cursor = column.Cursor;
        const int col = RunColumn(r);
        // Where the cursor lies outside a run, its values turn to dashes from the cursor row down,
        // and its video is not moved.
        if (column.Outside) {
            for (int row = CursorRow; row < RowCount; ++row)
                setCell(row, col, dashes);
            continue;
        }
        if (TVideo* video = m_menu.Video(r); video && seekVideo)
            if (const std::optional<TVideoPosition> position = VideoPositionAt(model, r, column))
                video->SeekTo(position->FileIndex, position->Time);
        setCell(CursorRow, col, column.Cursor);
        if (model.SpeedGridRow >= SpeedRow && model.SpeedGridRow < RowCount)
            setCell(model.SpeedGridRow, col, column.Speed);
        for (int n = 0; n < SlotCount; ++n) {
            const int row = model.Slot(n).GridRow;
            // Slots removed from the grid have row -1 and are passed over.
            if (row >= SpeedRow && row < RowCount) setCell(row, col, column.Slots[size_t(n)]);
        }
    }
    m_table->setUpdatesEnabled(true);
    if (TGraphCircuit* map = m_menu.Map()) {
        for (int r = 1; r <= RunCount; ++r) {
            const std::optional<TSampleAt> at = model.SampleIndexAt(r, x);
            // A run the cursor lies outside keeps its map position.
            if (at && at->Inside()) map->SetPositionCursor(r, at->Index);
        }
        // One redraw after all the cursors have been moved.
        map->RedrawCursors();
    }
    // A shown measuring band follows the cursor; only without it is the map's straight line
    // caption updated.
    if (chart->MeasureBandShown())
        chart->FollowCursorWithBand();
    else if (TGraphCircuit* map = m_menu.Map())
        map->UpdateStraightLineCaption();
}

// Renumbers the rows for showing all channels or just the visible ones. With the main trace off
// and only slots 0 and 2 visible, the speed row becomes -1, slot 0 gets SpeedRow, slot 2 the row
// below, and the rows after that are hidden.
void TGraphGrid::ApplyShowSelected(bool on)
{
    TGraphModel& model = m_menu.Model();
    // The shown rows are numbered from the speed row down without gaps; the cursor refresh writes by these
    // numbers, and a removed row (-1) gets no value at all.
    int next = SpeedRow;
    model.SpeedGridRow = !on || model.MainTraceShown ? next++ : -1;
    for (int n = 0; n < SlotCount; ++n) {
        TChannelInfo& info = model.Slot(n);
        info.SetGridRow(!on || info.Visible ? next++ : -1);
    }
    m_table->setUpdatesEnabled(false);
    m_updating = true;
    for (int row = SpeedRow; row < RowCount; ++row) {
        // Rows may now belong to other channels, so old texts have to go. Labels and check marks
        // come back below; the run values return with the next RefreshAtCursor.
        for (int column = CheckColumn; column < m_table->columnCount(); ++column)
            setCell(row, column, QString());
        cell(row, CheckColumn)->setCheckState(Qt::Unchecked);
        m_table->setRowHidden(row, row >= next);
    }
    // Ends before FillLabelsAndColours, which sets and clears the same flag itself.
    m_updating = false;
    FillLabelsAndColours();
    m_table->setUpdatesEnabled(true);
    m_lastSelectedRow = SpeedRow;
    m_table->setCurrentCell(HeaderRow, CheckColumn);
}

// Shares the width out in parts: two for the check and label columns together, one for each loaded
// run. At 640 pixels with two runs b is 160, so the columns take 19, 299, 159 and 159, or 636 in
// all. In a very narrow window the least widths win and the columns overrun the view.
void TGraphGrid::ResizeColumns()
{
    int runs = 0;
    for (int r = 1; r <= RunCount; ++r)
        runs += m_menu.Model().RunExists(r) ? 1 : 0;
    // The viewport already excludes the scroll bar.
    const int b = std::max(30, m_table->viewport()->width() / (2 + runs));
    m_table->setColumnWidth(CheckColumn, GridCheckColumnWidth);
    m_table->setColumnWidth(LabelColumn, std::max(40, 2 * b - 21));
    for (int r = 1; r <= RunCount; ++r) {
        const bool loaded = m_menu.Model().RunExists(r);
        m_table->setColumnHidden(RunColumn(r), !loaded);
        if (loaded) m_table->setColumnWidth(RunColumn(r), b - 1);
    }
}

void TGraphGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeColumns();
}

// Passes a user's click on to the menu as a trace to show or hide. Changes made by the grid
// itself, and those in other columns or in the rows above the speed row, are dropped.
void TGraphGrid::checkBoxChanged(QTableWidgetItem* item)
{
    if (m_updating || !item || item->column() != CheckColumn || item->row() < SpeedRow) return;
    if (!m_menu.Model().RunExists(1)) return;
    const bool on = item->checkState() == Qt::Checked;
    if (item->row() == m_menu.Model().SpeedGridRow) {
        m_menu.ShowMainTrace(on);
        return;
    }
    const int slot = slotAtRow(item->row());
    if (slot >= 0) m_menu.ShowChannel(slot, on);
}

void TGraphGrid::quickSearch(QChar key)
{
    const int found = QuickSearchRow(key, SpeedRow, RowCount - 1, m_lastSelectedRow, [this](int row) {
        // Hidden rows are offered as empty text, so their old labels can't be found.
        return m_table->isRowHidden(row) ? QString() : CellText(row, LabelColumn);
    });
    if (found < 0)
        m_table->clearSelection();
    else
        SelectRow(found);
}

// Ignores hidden rows and those outside the trace rows. The row is remembered, so the next quick
// search goes on from here.
void TGraphGrid::SelectRow(int row)
{
    if (row < SpeedRow || row >= RowCount || m_table->isRowHidden(row)) return;
    m_lastSelectedRow = row;
    m_table->setCurrentCell(row, LabelColumn);
    m_table->scrollToItem(cell(row, LabelColumn));
}

// Sees the table's key presses before the table does. Letters are consumed here, so the table's
// own keyboard search doesn't start as well; resizing is only watched and still reaches the
// viewport.
bool TGraphGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        ResizeColumns();
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() == Qt::Key_F4 && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_menu.Close();
            return true;
        }
        // Only plain ASCII letters search; digits, arrows and other characters go on to the table.
        if (text.size() == 1 && text.at(0).isLetter() && text.at(0).unicode() < 128) {
            quickSearch(text.at(0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Handles the same closing keys when the window itself has the focus and not the table.
void TGraphGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        m_menu.Close();
    else
        QWidget::keyPressEvent(event);
}

bool TGraphGrid::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) m_menu.WindowActivated(this);
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    // Called after the base class has dealt with the event, so the menu finds the window in its
    // new state.
    m_menu.WindowPlaced(*this, type);
    return handled;
}
