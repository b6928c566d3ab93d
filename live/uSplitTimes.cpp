/*
 * Draws lap timing as a table with one column per lap and feeds the state machine behind it.
 * UpdateSplitTimes turns the two newest positions into a sample, passes it to m_times, stores the
 * speeds of the gates crossed in the globals and, when asked, calls RefreshGrid to bring the cells
 * up to date. BuildGrid fixes the row layout for the current number of splits; the other methods
 * rely on that layout and on m_shownColumns matching the lap columns. A second view over the same
 * model keeps column 0 in sight, and key presses are offered to the hooks before the grid gets
 * them.
 */
#include "uSplitTimes.h"

#include "core/uGlobal_Variables.h"
#include "core/uSnapToMonitor.h"
#include "platform/GridFit.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int FirstColumnWidth = 85;
constexpr int LapColumnWidth = 70;
constexpr int RowHeight = 21;
constexpr int SplitsWithoutVerticalBar = 20;
constexpr double WideScreenFactor = 1.2;
} // namespace

TSplitTimes::TSplitTimes(TGlobalVariables& globals, TSplitTimesHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_globals(globals), m_hooks(std::move(hooks)), m_times(globals.SplitInfo)
{
    setObjectName(QStringLiteral("SplitTimes"));
    const double factor = m_globals.Options.WideScreen ? WideScreenFactor : 1.0;
    // With the wide-screen factor the limits become 538 * 1.2 = 645 and 152 * 1.2 = 182, cut to
    // whole pixels. The initial width of 170 is then raised to 182 by Qt.
    setMaximumHeight(int(MaximumHeight * factor));
    setMinimumWidth(int(MinimumWidth * factor));
    resize(InitialWidth, MaximumHeight);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: silver; }"));
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->horizontalHeader()->setDefaultSectionSize(LapColumnWidth);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = m_grid->font();
    font.setPointSize(8);
    m_grid->setFont(font);
    // Key presses go to the focused table and not to this window, so the window watches the table
    // to get them first.
    m_grid->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // The second view is attached while the table is still empty, so the rows and columns
    // BuildGrid adds reach it through the model's signals. Retranslate finds no rows yet and only
    // sets the title.
    freezeFirstColumn();
    Retranslate();
    BuildGrid();
    // Opens showing its captions and first lap whole.
    resize(std::max(width(), GridFit::FullWidth(*m_grid)), height());
    placeAtCreation();
}

TSplitTimes::~TSplitTimes() = default;

int TSplitTimes::splitCount() const
{
    return m_globals.Constants.NumberOfSplits;
}

// The captions stay in view while the laps scroll under them: a second view over the same cells shows
// column 0 on top of the grid's viewport, scrolled up and down with it.
void TSplitTimes::freezeFirstColumn()
{
    // Lap columns slide under the captions pixel by pixel instead of jumping a whole column.
    m_grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozen = new QTableView(m_grid);
    m_frozen->setObjectName(QStringLiteral("CaptionsColumn"));
    m_frozen->setModel(m_grid->model());
    m_frozen->setSelectionModel(m_grid->selectionModel());
    // Focus stays with the grid, whose event filter forwards the keys.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->horizontalHeader()->hide();
    m_frozen->verticalHeader()->hide();
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setAlternatingRowColors(true);
    m_frozen->setStyleSheet(m_grid->styleSheet());
    m_frozen->setFont(m_grid->font());
    m_frozen->verticalHeader()->setDefaultSectionSize(RowHeight);
    // Both are children of the grid, so stacking decides which is drawn on top; a viewport above
    // would cover the captions.
    m_grid->viewport()->stackUnder(m_frozen);
    connect(m_grid->verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    const auto place = [this] { placeFrozenColumn(); };
    // A new lap column belongs to the shared model and would show up among the captions too, until
    // placeFrozenColumn hides it.
    connect(m_grid->model(), &QAbstractItemModel::columnsInserted, this, place);
    connect(m_grid->model(), &QAbstractItemModel::rowsInserted, this, place);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, place);
    connect(m_grid->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { m_frozen->setRowHeight(row, height); });
    placeFrozenColumn();
}

void TSplitTimes::placeFrozenColumn()
{
    for (int c = 1; c < m_grid->columnCount(); ++c)
        m_frozen->setColumnHidden(c, true);
    m_frozen->setColumnWidth(0, m_grid->columnWidth(0));
    // The grid's headers are hidden, so its viewport starts just inside the frame. Taking the
    // viewport's height, not the grid's, leaves the horizontal scroll bar uncovered.
    const int frame = m_grid->frameWidth();
    m_frozen->setGeometry(frame, frame, m_grid->columnWidth(0), m_grid->viewport()->height());
    m_frozen->verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value());
}

void TSplitTimes::placeAtCreation()
{
    if (QWidget* track = m_hooks.TrackWindow ? m_hooks.TrackWindow() : nullptr) {
        // QRect::right() is the last pixel inside: a track window at 100 with width 400 ends at
        // 499, and this window starts at 500.
        move(track->frameGeometry().right() + 1, track->frameGeometry().top());
        return;
    }
    // Without a track window the place is the left edge of the work area, right under the main
    // window. With neither main window nor screen the empty rectangle gives 0, 0.
    const QScreen* screen = m_hooks.MainWindow ? m_hooks.MainWindow->screen() : QApplication::primaryScreen();
    const QRect work = screen != nullptr ? screen->availableGeometry() : QRect();
    const int top = m_hooks.MainWindow ? m_hooks.MainWindow->frameGeometry().bottom() + 1 : work.top();
    move(work.left(), top);
}

void TSplitTimes::setCaption(int row, int column, const QString& text)
{
    // The table owns the item and deletes the one it replaces, so a caption can be set again at
    // any time.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    QFont font = m_grid->font();
    font.setBold(true);
    item->setFont(font);
    m_grid->setItem(row, column, item);
}

std::vector<std::array<double, 4>> TSplitTimes::gates() const
{
    const TSplitInfo& info = m_globals.SplitInfo;
    const auto coordinates = [](const TSplitRecord& gate) {
        return std::array<double, 4>{gate.Longitude1, gate.Latitude1, gate.Longitude2, gate.Latitude2};
    };
    // Splits is read from index 1. A split that is counted but not stored adds four zeros, so the
    // list always has n + 2 entries and a changed number of splits is enough to make it differ.
    std::vector<std::array<double, 4>> all{coordinates(info.StartFinish), coordinates(info.Finish)};
    for (int s = 1; s <= splitCount(); ++s)
        all.push_back(size_t(s) < info.Splits.size() ? coordinates(info.Splits[size_t(s)])
                                                     : std::array<double, 4>{});
    return all;
}

void TSplitTimes::GatesRefreshed()
{
    // The comparison is exact: the smallest shift of one coordinate rebuilds the grid and drops
    // the laps shown.
    if (gates() != m_gridGates)
        BuildGrid();
}

void TSplitTimes::BuildGrid()
{
    const int n = splitCount();
    m_gridGates = gates();
    m_times.ClearColumns();
    m_grid->clear();
    // Row 0 holds the lap numbers, row 1 the lap time, rows 2 to n + 1 the splits and row n + 2
    // the last sector. Four splits give 7 rows, with the splits in 2 to 5 and the last sector in
    // 6.
    m_grid->setRowCount(n + 3);
    m_grid->setColumnCount(2);
    // Must stay the column count less the caption column, because ensureColumns adds captions from
    // here on.
    m_shownColumns = 1;
    m_grid->setColumnWidth(0, FirstColumnWidth);
    m_grid->setVerticalScrollBarPolicy(n <= SplitsWithoutVerticalBar ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    m_grid->setMinimumWidth(n <= SplitsWithoutVerticalBar ? 0 : 182);
    setCaption(0, 1, Translations::tr("IDS_LAP") + QStringLiteral(" 1"));
    setCaption(1, 0, Translations::tr("IDS_TIME"));
    for (int s = 1; s <= n; ++s)
        setCaption(s + 1, 0, Translations::tr("IDS_SPLIT") + QLatin1Char(' ') + QString::number(s));
    setCaption(n + 2, 0, Translations::tr("IDS_LASTSECTOR"));
    // The captions of other languages are longer than the English ones.
    GridFit::WidenColumns(*m_grid);
}

void TSplitTimes::Retranslate()
{
    setWindowTitle(Translations::tr("IDS_SPLITTIMES"));
    if (m_grid->rowCount() > 0) {
        const int n = splitCount();
        setCaption(1, 0, Translations::tr("IDS_TIME"));
        // The grid may still have the rows of an earlier number of splits. With 7 rows and 8
        // splits the loop stops after s = 5, which writes row 6; the last-sector caption is set
        // afterwards and takes that row back.
        for (int s = 1; s <= n && s + 1 < m_grid->rowCount(); ++s)
            setCaption(s + 1, 0, Translations::tr("IDS_SPLIT") + QLatin1Char(' ') + QString::number(s));
        setCaption(m_grid->rowCount() - 1, 0, Translations::tr("IDS_LASTSECTOR"));
        for (int c = 1; c < m_grid->columnCount(); ++c)
            setCaption(0, c, Translations::tr("IDS_LAP") + QLatin1Char(' ') + QString::number(c));
        // A cut lap says so in words.
        for (int lap = 1; lap <= m_shownColumns; ++lap)
            showCell(1, lap, n);
        GridFit::WidenColumns(*m_grid);
    }
}

void TSplitTimes::ensureColumns(int columns)
{
    // Columns are only added here; BuildGrid is what cuts them back.
    if (columns <= m_shownColumns)
        return;
    m_grid->setColumnCount(columns + 1);
    for (int c = m_shownColumns + 1; c <= columns; ++c)
        setCaption(0, c, Translations::tr("IDS_LAP") + QLatin1Char(' ') + QString::number(c));
    m_shownColumns = columns;
    // Reached only when a lap column was added, so a user who scrolled back is not pulled away by
    // every refresh.
    m_grid->scrollToItem(m_grid->item(0, columns));
}

void TSplitTimes::showCell(int row, int lap, int splitCount)
{
    const QString text = m_times.CellText(row, lap, splitCount);
    QTableWidgetItem* item = m_grid->item(row, lap);
    // An empty cell gets no item until it has text, but an existing item is still emptied below.
    if (item == nullptr && text.isEmpty())
        return;
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(row, lap, item);
    }
    // An unchanged text ends here, so the widening below runs only after a real change.
    if (item->text() == text)
        return;
    item->setText(text);
    // A lap time fits its column; the word for a cut lap may not, in every language.
    if (row == 1 && m_times.LapCut(lap))
        GridFit::WidenColumns(*m_grid);
}

void TSplitTimes::RefreshGrid()
{
    const int n = splitCount();
    // Columns come first, since showCell can place an item only in a column that exists.
    ensureColumns(m_times.ColumnCount());
    bool all = false;
    const std::vector<TLapTimes::TChangedCell> cells = m_times.TakeChangedCells(all);
    if (all) {
        for (int lap = 1; lap <= m_shownColumns; ++lap)
            for (int row = 1; row <= n + 2; ++row)
                showCell(row, lap, n);
        return;
    }
    // Only what changed: a long session holds hundreds of laps that no longer change.
    for (const TLapTimes::TChangedCell& cell : cells) {
        // Split 0 stands for the lap time, a negative one for the last sector, and split s for row
        // s + 1. With four splits, 0 goes to row 1, -1 to row 6 and 3 to row 4; split 6 would need
        // row 7 and is dropped below.
        const int row = cell.Split == 0 ? 1 : cell.Split < 0 ? n + 2 : cell.Split + 1;
        if (cell.Lap >= 1 && cell.Lap <= m_shownColumns && row <= n + 2)
            showCell(row, cell.Lap, n);
    }
}

TLapCrossings TSplitTimes::UpdateSplitTimes(const TPositionHistory& history, double time, double speedKnots,
                                            bool accumulative, double sampleRate, bool show)
{
    TLapSample sample;
    sample.Time = time;
    // Index 0 is the newest position and 1 the one before it, so the history must hold both.
    sample.Latitude = history.Latitude[0];
    sample.Longitude = history.Longitude[0];
    sample.PreviousLatitude = history.Latitude[1];
    sample.PreviousLongitude = history.Longitude[1];
    sample.SpeedKnots = speedKnots;
    // The clock is passed as a function, so the date is read only when the state machine calls it.
    const TLapCrossings crossings = m_times.Update(sample, splitCount(), accumulative, sampleRate,
                                                   [] { return QDateTime::currentDateTime(); });
    storeGateSpeeds(crossings);
    if (show) RefreshGrid();
    return crossings;
}

void TSplitTimes::storeGateSpeeds(const TLapCrossings& crossings)
{
    // The speed of the sample that crossed: a sample the run's clock held is timed with a later call.
    TSplitInfo& gates = m_globals.SplitInfo;
    // A speed is replaced only by a crossing of its own gate and otherwise keeps its last value.
    // All splits share the one SplitSpeed.
    if (crossings.StartFinish) gates.StartFinishSpeed = crossings.StartFinishSpeed;
    if (crossings.Finish) gates.FinishSpeed = crossings.FinishSpeed;
    if (!crossings.Splits.empty()) gates.SplitSpeed = crossings.SplitSpeed;
}

void TSplitTimes::ResetData()
{
    m_times.Reset();
    BuildGrid();
}

TLapCrossings TSplitTimes::FinishRun()
{
    // Crossings among the held samples store their speeds as live ones do. The grid is not redrawn
    // here.
    const TLapCrossings crossings = m_times.FinishRun([] { return QDateTime::currentDateTime(); });
    storeGateSpeeds(crossings);
    return crossings;
}

void TSplitTimes::RestartLaps()
{
    m_times.RestartLaps();
}

QString TSplitTimes::CellText(int row, int column) const
{
    const QTableWidgetItem* item = m_grid->item(row, column);
    return item != nullptr ? item->text() : QString();
}

bool TSplitTimes::forwardKey(QKeyEvent& event)
{
    // Ctrl+F4 counts as used even with no hook set, so it never travels further.
    if (event.key() == Qt::Key_F4 && (event.modifiers() & Qt::ControlModifier)) {
        if (m_hooks.CloseLapTiming)
            m_hooks.CloseLapTiming();
        return true;
    }
    const int key = event.key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return false; // a modifier alone is no command
    return m_hooks.TrackKey && m_hooks.TrackKey(key, event.modifiers());
}

void TSplitTimes::keyPressEvent(QKeyEvent* event)
{
    if (!forwardKey(*event))
        QWidget::keyPressEvent(event);
}

bool TSplitTimes::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, and forwardKey runs only for a key press. Returning true
    // keeps a used key from also moving the grid's selection.
    if (watched == m_grid && event->type() == QEvent::KeyPress && forwardKey(*static_cast<QKeyEvent*>(event)))
        return true;
    // The filter is installed before the second view exists, hence the null test.
    if (watched == m_grid && event->type() == QEvent::Resize && m_frozen != nullptr)
        placeFrozenColumn();
    return QWidget::eventFilter(watched, event);
}

void TSplitTimes::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    QList<const QWidget*> others;
    if (QWidget* track = m_hooks.TrackWindow ? m_hooks.TrackWindow() : nullptr)
        others << track;
    // A hidden window is not snapped, so the place chosen at creation stands.
    if (isVisible())
        SnapWindowAfterMove(*this, m_hooks.MainWindow, others, true);
}

void TSplitTimes::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        MaximiseBelowMainWindow(*this, m_hooks.MainWindow);
}
