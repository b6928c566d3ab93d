/*
 * Shows the figures between the two marked points in a window with one tab per existing run, and
 * saves or prints them. The constructor leads through build to buildRun, which gathers a run's
 * input, has MeasureRun compute the figures and writes them as cell texts. Titles are written
 * separately by writeTitles, so Retranslate can replace them without computing again. Saving and
 * printing read the finished cells of run 1 and do nothing when that run has no grid. Closing
 * destroys the window, so fresh figures need a close and a new ShowMeasureResults.
 */
#include "uGraphMeasure.h"

#include "uGraph.h"
#include "uGraphChart.h"
#include "uGraphGrid.h"
#include "uGraphMeasure_Results.h"

#include "platform/SafeSave.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/GridFit.h"
#include "platform/Translations.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int WindowWidth = 685;
constexpr int FirstColumnWidth = 170;
constexpr int FigureColumnWidth = 80;
// 170 + 6 * 80 = 650, which leaves 35 of the window's 685 pixels for what surrounds the columns.
constexpr int DesignedColumnsWidth = FirstColumnWidth + (TGraphMeasure::ColumnCount - 1) * FigureColumnWidth;
constexpr QRgb TitleRowColour = 0xE5E5E5;
constexpr int SatelliteSlots[] = {6, 7, 8};
constexpr int UtcTimeSlot = 1;
// Name of the property in which each menu action keeps its translation key, so that Retranslate
// can look the text up again.
constexpr char TextKey[] = "textKey";

QString withUnit(const char* key, const QString& unit)
{
    return Translations::tr(key) + QStringLiteral(" (") + unit + u')';
}

// The pieces the figures need from one run, taken from the model as the chart marked them.
TMeasureInput measureInput(TGraphModel& model, int run)
{
    // Neither the run nor GraphData is checked here; build tests both before it calls buildRun.
    // The speed, distance and time spans view the run's arrays without copying, so the input must
    // not outlive them.
    const TRunData& data = *model.Run(run);
    const TMeasureRecord& record = model.GraphData->Measure[size_t(run)];
    TMeasureInput in;
    in.GraphType = int(model.GraphType);
    in.StartSample = record.StartSample;
    in.EndSample = record.EndSample;
    in.StartX = record.StartX;
    in.EndX = record.EndX;
    in.StartSpeed = record.StartSpeed;
    in.EndSpeed = record.EndSpeed;
    in.Speed = data.Speed;
    in.Distance = data.Distance;
    in.Time = data.Time;
    const QString utc = Translations::tr("IDS_UTCTIME");
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& slot = model.Slot(n);
        // Hidden slots are left out without a gap, so a channel's position in the list is not its
        // slot number. writeTitles walks the slots with the same test and must keep doing so, or
        // titles and figures would no longer share a row.
        if (!slot.Visible) continue;
        TMeasureInput::Channel channel;
        channel.Series = model.SlotValues(n, run);
        channel.StartValue = record.StartValues[size_t(n)];
        channel.EndValue = record.EndValues[size_t(n)];
        channel.Satellites = std::ranges::find(SatelliteSlots, n) != std::end(SatelliteSlots);
        // The slot counts as UTC time by its number or by its name, which is compared with the
        // text of the current language.
        channel.UtcTime = n == UtcTimeSlot || slot.Name == utc;
        in.Channels.push_back(channel);
    }
    return in;
}

QTableWidgetItem* textItem(const QString& text, bool title)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled alone leaves out the editable and selectable flags, so the user cannot change a
    // figure.
    item->setFlags(Qt::ItemIsEnabled);
    if (title) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setTextAlignment(Qt::AlignCenter);
    }
    return item;
}

void writeRow(QTableWidget& grid, int row, const QString& title, const TMeasureRow& figures)
{
    grid.setItem(row, 0, textItem(title, false));
    for (int c = 0; c < 6; ++c)
        grid.setItem(row, c + 1, textItem(MeasureCellText(figures[size_t(c)]), false));
}

} // namespace

// With Qt::Window the widget is a window of its own although it has a parent, which still deletes
// it. build comes last because it adds its pages to m_pages and sets the final width.
TGraphMeasure::TGraphMeasure(TGraphMenu& menu, QWidget* parent) : QWidget(parent, Qt::Window), m_menu(menu)
{
    setObjectName(QStringLiteral("GraphMeasure"));
    setWindowTitle(Translations::tr("IDS_MEASURERESULTS"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    m_bar = bar;
    auto add = [this, bar](const char* name, const char* key, auto slot) {
        QAction* item = bar->addAction(Translations::tr(key));
        item->setObjectName(QString::fromLatin1(name));
        item->setProperty(TextKey, QByteArray(key));
        connect(item, &QAction::triggered, this, slot);
    };
    add("Save_Item", "IDS_SAVETOFILE", [this] { Save(); });
    add("Print_Item", "IDS_PRINT", [this] { Print(); });
    add("Close_Item", "IDS_CLOSEMEASURE", [this] { close(); });
    layout->setMenuBar(bar);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);
    setFixedWidth(WindowWidth);
    resize(WindowWidth, 300);
    build();
}

QTableWidget* TGraphMeasure::Grid(int run) const
{
    // Index 0 of m_grids is unused, so run numbers serve directly as indexes.
    return run >= 1 && run <= RunCount ? m_grids[size_t(run)] : nullptr;
}

void TGraphMeasure::build()
{
    TGraphModel& model = m_menu.Model();
    // Without graph data the window stays open with no pages, and every later use of a grid has to
    // allow for nullptr.
    if (!model.GraphData) return;
    for (int r = 1; r <= RunCount; ++r)
        if (model.RunExists(r)) buildRun(r);
    // A main run alone needs no tabs.
    m_pages->tabBar()->setVisible(m_pages->count() > 1);
    m_pages->setCurrentIndex(0);
    fitWidth();
}

void TGraphMeasure::fitWidth()
{
    // The designed width holds the designed columns; titles longer than them widen their column and the window.
    int widest = DesignedColumnsWidth;
    // All pages share one window width, set by the widest grid. Columns adding up to 700 give 685
    // + 700 - 650 = 735, and the width never drops below 685 because widest starts at the designed
    // 650.
    for (QTableWidget* grid : m_grids)
        if (grid) {
            GridFit::WidenColumns(*grid);
            widest = std::max(widest, GridFit::ColumnsWidth(*grid));
        }
    setFixedWidth(WindowWidth + widest - DesignedColumnsWidth);
}

void TGraphMeasure::buildRun(int run)
{
    TGraphModel& model = m_menu.Model();
    const TMeasureInput input = measureInput(model, run);
    const TMeasureResult result = MeasureRun(input);
    // The chart's y values that were unknown are noted as the run gave them.
    TMeasureRecord& record = model.GraphData->Measure[size_t(run)];
    // In a distance/time graph StartY and EndY are distances, so the record's speed fields keep
    // what they held. In the other graphs a known value comes back unchanged and an unknown one is
    // filled from the run's samples.
    record.StartSpeed = model.GraphType == TGraphType::DistanceTime ? record.StartSpeed : result.StartY;
    record.EndSpeed = model.GraphType == TGraphType::DistanceTime ? record.EndSpeed : result.EndY;

    // Row 0 holds the file name, row 1 the column titles, rows 2 to 4 time, speed and distance,
    // and the channels follow from row 5: three channels make eight rows.
    auto* grid = new QTableWidget(FirstChannelRow + int(result.Channels.size()), ColumnCount);
    grid->setObjectName(QStringLiteral("MeasureGrid%1").arg(run));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setColumnWidth(0, FirstColumnWidth);
    for (int c = 1; c < ColumnCount; ++c)
        grid->setColumnWidth(c, FigureColumnWidth);
    // A QTableWidget returns nullptr for a cell that was never set, so the items must exist before
    // their text and background are set below.
    for (int c = 0; c < ColumnCount; ++c)
        grid->setItem(0, c, textItem(QString(), true));
    // The data grid's header text is preferred, so both windows name the run alike; the run's own
    // file name serves when there is no grid.
    const QString header = m_menu.Grid()
                               ? m_menu.Grid()->CellText(TGraphGrid::HeaderRow, TGraphGrid::RunColumn(run))
                               : model.Run(run)->FileName;
    grid->item(0, 3)->setText(header);
    for (int c = 0; c < ColumnCount; ++c)
        grid->item(0, c)->setBackground(QColor(TitleRowColour));
    for (int c = 0; c < ColumnCount; ++c)
        grid->setItem(1, c, textItem(QString(), true));
    // The titles stay empty here because writeTitles fills them in.
    writeRow(*grid, 2, QString(), result.Time);
    writeRow(*grid, 3, QString(), result.Speed);
    writeRow(*grid, 4, QString(), result.Distance);
    for (size_t k = 0; k < result.Channels.size(); ++k)
        writeRow(*grid, FirstChannelRow + int(k), QString(), result.Channels[k]);
    // The grid has to be stored and added as a tab before writeTitles runs, which fetches it from
    // m_grids and finds its tab through indexOf.
    m_grids[size_t(run)] = grid;
    m_pages->addTab(grid, QString());
    writeTitles(run);
}

void TGraphMeasure::writeTitles(int run)
{
    QTableWidget* grid = m_grids[size_t(run)];
    if (!grid) return;
    const char* titles[] = {"IDS_CHANNEL", "IDS_STARTVALUE", "IDS_ENDVALUE", "IDS_DIFF",
                            "IDS_MAX",     "IDS_MIN",        "IDS_AVERAGE"};
    for (int c = 0; c < ColumnCount; ++c)
        grid->item(1, c)->setText(Translations::tr(titles[c]));
    grid->item(2, 0)->setText(withUnit("IDS_TIME", Translations::tr("IDS_SECS")));
    grid->item(3, 0)->setText(withUnit("IDS_SPEED", SpeedUnitName()));
    grid->item(4, 0)->setText(withUnit("IDS_DISTANCE", DistanceUnitName()));
    const TGraphModel& model = m_menu.Model();
    // The row advances only for visible slots, in step with the channels gathered by measureInput.
    // The rowCount test stops the walk if more slots are visible now than when the grid was made.
    int row = FirstChannelRow;
    for (int n = 0; n < SlotCount && row < grid->rowCount(); ++n) {
        const TChannelInfo& slot = model.Slot(n);
        if (!slot.Visible) continue;
        grid->item(row++, 0)->setText(slot.Name + QStringLiteral(" (") + slot.Units + u')');
    }
    const char* pageKeys[] = {"", "IDS_MAINRUN", "IDS_RUN2", "IDS_RUN3", "IDS_RUN4"};
    m_pages->setTabText(m_pages->indexOf(grid), Translations::tr(pageKeys[run]));
}

void TGraphMeasure::Retranslate()
{
    setWindowTitle(Translations::tr("IDS_MEASURERESULTS"));
    for (QAction* item : MenuActions())
        item->setText(Translations::tr(item->property(TextKey).toByteArray().constData()));
    // Runs without a page are passed over inside writeTitles. The width is fitted afterwards
    // because the new titles may be longer.
    for (int r = 1; r <= RunCount; ++r)
        writeTitles(r);
    fitWidth();
}

QString TGraphMeasure::cell(int row, int column) const
{
    // Reads run 1's grid only; a missing grid or an unset cell gives an empty text.
    const QTableWidgetItem* item = m_grids[1] ? m_grids[1]->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

void TGraphMeasure::Save()
{
    if (!m_grids[1]) return;
    const QString filters = Translations::tr("IDS_CSVFILTER") + QStringLiteral(" (*.csv);;") +
                            Translations::tr("IDS_TXTFILTER") + QStringLiteral(" (*.txt)");
    const SaveChoice choice =
        dialogs().saveFile(this, Translations::tr("IDS_SAVETOFILE"), QString(), filters, 0);
    QString path = choice.path;
    // An empty path ends the save without a message.
    if (path.isEmpty()) return;
    // The filter picked decides the ending of a name given without one, and so the format.
    if (QFileInfo(path).suffix().isEmpty())
        path += choice.filterIndex == 1 ? QStringLiteral(".txt") : QStringLiteral(".csv");
    QString error;
    if (!SaveTo(path, error))
        dialogs().message(this, MessageKind::Error, windowTitle(), error, QMessageBox::Ok);
}

bool TGraphMeasure::SaveTo(const QString& path, QString& error) const
{
    if (!m_grids[1]) return false;
    // The ending alone decides the format here, whatever filter was picked: "run.12" already has
    // an ending, gets none added in Save, and is written with commas.
    const bool text = QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
    const QChar separator = text ? u'\t' : u',';
    QString out;
    for (int r = 0; r < m_grids[1]->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < ColumnCount; ++c) {
            // Quotes inside a quoted cell are doubled, so 5" pipe becomes "5"" pipe".
            // Tab-separated text is written without any quoting.
            QString value = cell(r, c);
            // A comma inside a CSV cell (a channel name, a decimal comma) keeps the cell whole.
            if (!text && (value.contains(u',') || value.contains(u'"')))
                value = u'"' + value.replace(u'"', QStringLiteral("\"\"")) + u'"';
            cells << value;
        }
        out += cells.join(separator) + QStringLiteral("\r\n");
    }
    // The file is opened only once the whole text is built, and success is reported only after
    // Commit.
    TSafeSave file(path);
    if (!file.Open()) {
        error = file.CantCreateMessage();
        return false;
    }
    file.Write(QByteArrayView(out.toUtf8()));
    if (!file.Commit()) {
        error = file.SaveFailedMessage();
        return false;
    }
    return true;
}

void TGraphMeasure::Print()
{
    if (!m_grids[1]) return;
    QPrinter printer;
    // A ChoosePrinter function replaces the dialog completely, and its false means the same as a
    // cancelled dialog.
    const bool chosen =
        ChoosePrinter ? ChoosePrinter(printer) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    if (chosen) PrintOn(printer);
}

void TGraphMeasure::PrintOn(QPrinter& printer) const
{
    QTableWidget* grid = m_grids[1];
    if (!grid) return;
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    const QRect page = painter.viewport();
    int width = 0;
    for (int c = 0; c < ColumnCount; ++c)
        width += grid->columnWidth(c);
    const int rowHeight = 20;
    const int height = rowHeight * grid->rowCount();
    // The tighter direction sets the scale, and 0.9 leaves a margin: a 650 by 160 grid on a 7000
    // by 10000 page is limited by its width, fills 6300 of it and starts 350 from the left.
    const double scale =
        std::min(1.0 * page.width() / width, 1.0 * page.height() / std::max(1, height)) * 0.9;
    // The shift comes before the scaling, so it counts in page units; the boxes below are then
    // drawn in grid units.
    painter.translate((page.width() - width * scale) / 2, (page.height() - height * scale) / 2);
    painter.scale(scale, scale);
    // A pen of width 0 is cosmetic: its lines stay one device pixel wide at any scale.
    painter.setPen(QPen(Qt::black, 0));
    for (int r = 0; r < grid->rowCount(); ++r) {
        int x = 0;
        for (int c = 0; c < ColumnCount; ++c) {
            // Each box starts where the one before it ends, so neighbours draw their common edge
            // on the same line.
            const QRect box(x, r * rowHeight, grid->columnWidth(c), rowHeight);
            painter.drawRect(box);
            if (const QTableWidgetItem* item = grid->item(r, c)) {
                painter.setFont(item->font());
                painter.drawText(box.adjusted(3, 0, -3, 0),
                                 Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter),
                                 item->text());
            }
            x += box.width();
        }
    }
}

void TGraphMeasure::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TGraphMeasure::closeEvent(QCloseEvent* event)
{
    // The band marks the measured span on the chart and goes away with the window.
    if (m_menu.Chart()) m_menu.Chart()->HideMeasureBand();
    event->accept();
    // Deletion is deferred because the window is still handling its own close event. The object
    // must not be used once control is back in the event loop.
    deleteLater();
}

void TGraphMenu::ShowMeasureResults()
{
    if (!m_chart) return;
    // The empty name matches any name, so the type alone identifies the window among the chart's
    // direct children. One that is found is shown again with the figures it already has.
    TGraphMeasure* window = m_chart->findChild<TGraphMeasure*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new TGraphMeasure(*this, m_chart.get());
        window->ChoosePrinter = m_hooks.ChoosePrinter;
        LinkWindowMenu(*window, window->MenuActions());
    }
    showWindow(window);
}

QList<QAction*> TGraphMeasure::MenuActions() const
{
    // These are the bar's own actions, not copies; Retranslate relies on that to change the
    // captions.
    return m_bar ? m_bar->actions() : QList<QAction*>();
}
