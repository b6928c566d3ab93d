/*
 * Plots one X choice against up to four Y choices in a window and lets the user zoom, step through
 * samples, print and export. Menu picks and smoothing entries only change m_axes; UpdateGraph then
 * rebuilds the curves in m_series, and the axis layout and the cursor are derived from those.
 * Arrays indexed by axis use 0 for X and 1..4 for Y. The TGraphMenu methods here open the window
 * as a child of the chart, at most one at a time, either as the plain graph or turned into the G
 * circle.
 */
#include "uCustomGraph.h"

#include "uCustomRange.h"
#include "uGraph.h"
#include "uGraphChart.h"

#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <qcustomplot.h>

#include <cstdio>

namespace
{

// How an entry's unit word is made.
enum class Unit {
    None,
    Speed,
    Distance,
    G,
    Degrees,
    NumberOf,
    DegPerSec,
    Minutes,
    OnOff,
    Empty,
    Seconds,
    Accel
};

// A row's position in the table is its entry number, and EntryText indexes by it directly.
// Inserting or moving a row therefore renumbers the entries after it.
struct Entry {
    const char* NameKey;
    Unit UnitWord;
};

// Entries 0..26 in menu order; entry 0 clears the axis.
constexpr std::array<Entry, 27> Entries{{
    {"IDS_CLEARDATA", Unit::None},
    {"IDS_SPEED", Unit::Speed},
    {"IDS_LATACC", Unit::G},
    {"IDS_LONGACC", Unit::G},
    {"IDS_HEADING", Unit::Degrees},
    {"IDS_HEIGHT", Unit::Distance},
    {"IDS_RELHEIGHT", Unit::Distance},
    {"IDS_SAVE_ZVEL", Unit::Speed},
    {"IDS_SATS", Unit::NumberOf},
    {"IDS_GLONASSSATS", Unit::NumberOf},
    {"IDS_GPSSATS", Unit::NumberOf},
    {"IDS_YAWRATE", Unit::DegPerSec},
    {"IDS_YAWLATACC", Unit::G},
    {"IDS_LATITUDE", Unit::Minutes},
    {"IDS_LONGITUDE", Unit::Minutes},
    {"IDS_DGPS", Unit::OnOff},
    {"IDS_BRAKETRIGGER", Unit::OnOff},
    {"IDS_UTCTIME", Unit::Empty},
    {"IDS_ELAPSEDTIME", Unit::Seconds},
    {"IDS_ACCELERATION", Unit::Accel},
    {"IDS_DISTANCE", Unit::Distance},
    {"IDS_TURNRADIUS", Unit::Distance},
    {"IDS_VELQUALITY", Unit::Speed},
    {"IDS_SAVE_CLD", Unit::Distance},
    {"IDS_SOLUTIONTYPE", Unit::Empty},
    {"IDS_IMUKFSTATUS", Unit::None},
    {"IDS_SLIPANGLE", Unit::Degrees},
}};

// Dynamic property that holds an action's translation key. Retranslate finds the actions to rename
// by it, so an action without the property keeps its text.
constexpr char TextKey[] = "textKey";

// Slot 0 is a filler, so that Y axis 1..4 indexes its colour without an offset.
const std::array<QColor, TCustomGraph::YAxisCount + 1> SeriesColours{
    QColor(), QColor(Qt::red), QColor(Qt::blue), QColor(0, 255, 0), QColor(255, 0, 255)};

// Gives the unit word without brackets. None, G and Empty end in the default branch; EntryText
// deals with those three before it would call this.
QString unitWord(const TGlobalVariables& globals, Unit unit)
{
    switch (unit) {
    case Unit::Speed:
        return SpeedUnitName();
    case Unit::Distance:
        return DistanceUnitName();
    case Unit::Degrees:
        return Translations::tr("IDS_DEGREES");
    case Unit::NumberOf:
        return Translations::tr("IDS_NUMBEROF");
    case Unit::DegPerSec:
        return Translations::tr("IDS_DEGPERSEC");
    case Unit::Minutes:
        return Translations::tr("IDS_MINUTES");
    case Unit::OnOff:
        return Translations::tr("IDS_ONOFF");
    case Unit::Seconds:
        return Translations::tr("IDS_SECONDS");
    case Unit::Accel:
        return globals.UnitsOfMeasurement.VelocityUnit == TUnitsOfMeasurement::Mph ? QStringLiteral("ft/s²")
                                                                                   : QStringLiteral("m/s2");
    default:
        return QString();
    }
}

} // namespace

// The order matters: axisMenu reads the smoothing from m_axes and fillChannelMenus reads the axis
// names, so the X default is stored before the menus are built.
TCustomGraph::TCustomGraph(TGlobalVariables& globals, QWidget* parent)
    : QWidget(parent, Qt::Window), m_globals(globals)
{
    setObjectName(QStringLiteral("CustomGraph"));
    setWindowTitle(Translations::tr("IDS_CUSTOMGRAPH"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_plot = new QCustomPlot(this);
    // The plot takes no focus, so key presses go to this window's keyPressEvent.
    m_plot->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_plot);
    // Y axis 1 is the plot's own left axis; the other three are added here and stay hidden until a
    // series needs them. Slot 0 stays null.
    m_valueAxes[1] = m_plot->yAxis;
    for (int i = 2; i <= YAxisCount; ++i) {
        m_valueAxes[size_t(i)] = m_plot->axisRect()->addAxis(QCPAxis::atLeft);
        m_valueAxes[size_t(i)]->setVisible(false);
    }
    m_cursor = new QCPItemTracer(m_plot);
    m_cursor->setStyle(QCPItemTracer::tsCrosshair);
    m_cursor->setVisible(false);
    // X starts as channel 4 with no smoothing, titled by entry 1, the speed entry. The id and the
    // entry number describe the same choice and have to agree.
    m_axes[0] = {4, 0, EntryText(globals, 1), 1};
    buildMenus();
    resize(900, 500);
}

TCustomGraph::~TCustomGraph() = default;

QString TCustomGraph::EntryText(const TGlobalVariables& globals, int entry)
{
    // Entries from FirstModuleEntry on are named by the channel itself, for example "Name
    // (Units)". If the lookup gives no CAN channel the text is empty.
    if (entry >= CustomGraph::FirstModuleEntry && entry < CustomGraph::EntryCount) {
        const auto* channel = dynamic_cast<const TCANChannelData*>(
            const_cast<TGlobalVariables&>(globals).ChannelById(CustomGraphEntryChannel(entry)));
        return channel ? channel->Name + QStringLiteral(" (") + channel->Units + u')' : QString();
    }
    if (entry < 0 || entry >= int(Entries.size())) return QString();
    const Entry& e = Entries[size_t(entry)];
    const QString name = Translations::tr(e.NameKey);
    switch (e.UnitWord) {
    case Unit::None:
        return name;
    case Unit::G:
        return name + QStringLiteral(" (g)");
    case Unit::Empty:
        return name + QStringLiteral(" ()");
    default:
        return name + QStringLiteral(" (") + unitWord(globals, e.UnitWord) + u')';
    }
}

QStringList TCustomGraph::OfferedEntryTexts() const
{
    QStringList texts;
    for (int entry : OfferedCustomGraphEntries(m_globals))
        texts << EntryText(m_globals, entry);
    return texts;
}

// Builds the submenu shared by X and Y axes: a disabled caption, the smoothing box and an empty
// channel list. The box and the list are kept by axis number, for SetSmoothing and
// fillChannelMenus to reach later.
QMenu* TCustomGraph::axisMenu(int axis, QMenu* parent, const QString& title)
{
    QMenu* menu = parent->addMenu(title);
    auto* edit = new QLineEdit(QString::number(m_axes[size_t(axis)].Smoothing), menu);
    edit->setObjectName(QStringLiteral("Smooth%1_Edit").arg(axis));
    edit->setToolTip(Translations::tr("IDS_SMOOTHVALUE"));
    // Leaving the box or pressing Enter only stores the smoothing; the curves change at the next
    // UpdateGraph.
    connect(edit, &QLineEdit::editingFinished, this,
            [this, axis, edit] { SetSmoothing(axis, edit->text()); });
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(edit);
    keyed(menu->addAction(Translations::tr("IDS_SMOOTHVALUE")), "IDS_SMOOTHVALUE")->setEnabled(false);
    menu->addAction(holder);
    m_smoothEdits[size_t(axis)] = edit;
    const char* key = axis == 0 ? "IDS_XAXIS" : "IDS_YAXIS";
    m_channelMenus[size_t(axis)] = menu->addMenu(Translations::tr(key));
    keyed(m_channelMenus[size_t(axis)]->menuAction(), key);
    return menu;
}

void TCustomGraph::buildMenus()
{
    auto* bar = new QMenuBar(this);
    m_bar = bar;
    layout()->setMenuBar(bar);
    auto* xMenu = new QMenu(bar);
    keyed(axisMenu(0, xMenu, Translations::tr("IDS_XAXIS"))->menuAction(), "IDS_XAXIS");
    keyed(bar->addMenu(xMenu), "IDS_XAXIS")->setText(Translations::tr("IDS_XAXIS"));
    QMenu* yMenu = bar->addMenu(Translations::tr("IDS_YAXIS"));
    keyed(yMenu->menuAction(), "IDS_YAXIS");
    xMenu->menuAction()->setObjectName(QStringLiteral("XAxis_SubMenu"));
    yMenu->menuAction()->setObjectName(QStringLiteral("YAxis_SubMenu"));
    // The titles start as "1 - " to "4 - "; fillChannelMenus appends the chosen channel's name.
    // They carry no translation key, because that name is not a fixed text.
    for (int i = 1; i <= YAxisCount; ++i)
        m_yMenus[size_t(i)] = axisMenu(i, yMenu, QStringLiteral("%1 - ").arg(i));
    // The object names given here are looked up again by SetPointGraph and BecomeGCircle, so a
    // renamed item has to be changed there too.
    auto add = [this](QMenu* menu, const char* name, const char* key, auto slot) {
        QAction* item = keyed(menu->addAction(Translations::tr(key)), key);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    QMenu* actions = bar->addMenu(Translations::tr("IDS_CUSTOMGRAPH"));
    keyed(actions->menuAction(), "IDS_CUSTOMGRAPH");
    add(actions, "UpdateGraph_Item", "IDS_UPDATEGRAPH", [this] { UpdateGraph(); });
    QMenu* type = actions->addMenu(Translations::tr("IDS_GRAPHTYPE"));
    keyed(type->menuAction(), "IDS_GRAPHTYPE");
    type->menuAction()->setObjectName(QStringLiteral("Type_SubMenu"));
    auto* group = new QActionGroup(type);
    QAction* line = add(type, "LineGraph_Item", "IDS_LINEGRAPH", [this] { SetPointGraph(false); });
    QAction* points = add(type, "PointGraph_Item", "IDS_POINTGRAPH", [this] { SetPointGraph(true); });
    for (QAction* item : {line, points}) {
        item->setCheckable(true);
        // An action group is exclusive by default, so checking one type unchecks the other.
        group->addAction(item);
    }
    // setChecked does not emit triggered, so this marks the default without starting a redraw.
    line->setChecked(true);
    add(actions, "AxisRange_Item", "IDS_SETRANGE", [this] { OpenRange(); });
    add(actions, "Print_Item", "IDS_PRINT", [this] { print(); });
    add(actions, "Export_Item", "IDS_EXPORT", [this] { exportChart(); });
    add(actions, "Close_Item", "IDS_CLOSECUSTOMGRAPH", [this] { close(); });
    // The channel lists follow the run: they are filled each time a menu opens.
    connect(xMenu, &QMenu::aboutToShow, this, &TCustomGraph::fillChannelMenus);
    connect(yMenu, &QMenu::aboutToShow, this, &TCustomGraph::fillChannelMenus);
    fillChannelMenus();
}

// Rebuilds the channel list of every axis from the entries offered now. Clearing a menu deletes
// the actions it owns, so no pointer to a channel action may be kept across this call.
void TCustomGraph::fillChannelMenus()
{
    const QStringList texts = OfferedEntryTexts();
    for (int axis = 0; axis <= YAxisCount; ++axis) {
        QMenu* menu = m_channelMenus[size_t(axis)];
        menu->clear();
        for (const QString& text : texts)
            connect(menu->addAction(text), &QAction::triggered, this,
                    [this, axis, text] { XAxis_ListClick(axis, text); });
        if (axis > 0)
            m_yMenus[size_t(axis)]->setTitle(
                QStringLiteral("%1 - %2").arg(axis).arg(m_axes[size_t(axis)].Name));
    }
}

// Serves the Y axes as well as X. The text is compared with freshly made entry texts, so it has to
// be in the current language and units; if two entries read the same, the first one offered wins.
// Nothing is redrawn here.
void TCustomGraph::XAxis_ListClick(int axis, const QString& text)
{
    if (axis < 0 || axis > YAxisCount) return;
    for (int entry : OfferedCustomGraphEntries(m_globals)) {
        if (EntryText(m_globals, entry) != text) continue;
        TCustomGraphAxis& chosen = m_axes[size_t(axis)];
        chosen.ChannelId = CustomGraphEntryChannel(entry);
        chosen.Entry = entry;
        // The clearing entry has a menu text of its own, which must not become an axis title.
        chosen.Name = entry == 0 ? QString() : text;
        fillChannelMenus();
        return;
    }
}

bool TCustomGraph::SetSmoothing(int axis, const QString& text)
{
    if (axis < 0 || axis > YAxisCount) return false;
    const std::optional<int> value = ParseCustomSmoothing(text);
    if (value) m_axes[size_t(axis)].Smoothing = *value;
    // The box is rewritten in both cases, so it shows the stored number: with 5 stored, a refused
    // entry turns back into 5.
    m_smoothEdits[size_t(axis)]->setText(QString::number(m_axes[size_t(axis)].Smoothing));
    return value.has_value();
}

QCPAxis* TCustomGraph::ValueAxis(int axis) const
{
    return axis >= 1 && axis <= YAxisCount ? m_valueAxes[size_t(axis)] : nullptr;
}

// Runs in a fixed order: reset the extra axes, draw the curves, derive the layout from which
// curves exist, then fit the ranges and place the axes. placeExtraAxes does the final replot.
void TCustomGraph::UpdateGraph()
{
    for (int i = 2; i <= YAxisCount; ++i) {
        m_valueAxes[size_t(i)]->setVisible(false);
        m_valueAxes[size_t(i)]->setLabel(QString());
    }
    m_plot->xAxis->setLabel(m_axes[0].Name);
    m_plot->yAxis->setLabel(QString());
    for (int i = 1; i <= YAxisCount; ++i)
        drawAxis(i);
    // Read after drawAxis has run for every axis, because a null series is what marks an axis as
    // not drawn.
    m_axisLayout = CustomAxisLayout(m_series[2] != nullptr, m_series[3] != nullptr, m_series[4] != nullptr);
    // The new curve may hold fewer samples than the old one, so the old index cannot be kept.
    m_cursorIndex = 0;
    placeCursor();
    m_plot->rescaleAxes();
    // Placed once the ranges are known, which decide how wide the left axis's labels are.
    placeExtraAxes();
    // Takes the focus back, from a smoothing box for instance, so the zoom and cursor keys work at
    // once.
    if (isVisible()) setFocus();
}

// Replaces one Y axis's curve. removePlottable deletes the old one, so the pointer is cleared
// right away; it stays null if the method returns early, and other methods read that as "not
// drawn".
void TCustomGraph::drawAxis(int axis)
{
    QCPCurve*& series = m_series[size_t(axis)];
    if (series) m_plot->removePlottable(series);
    series = nullptr;
    const TCustomGraphAxis& y = m_axes[size_t(axis)];
    QCPAxis* valueAxis = m_valueAxes[size_t(axis)];
    if (axis == 1) valueAxis->setLabel(y.Name);
    const TCustomSeries points =
        BuildCustomSeries(m_globals, m_axes[0].ChannelId, m_axes[0].Smoothing, y.ChannelId, y.Smoothing);
    // A curve needs both an X and a Y channel; a negative id means none is chosen.
    if (m_axes[0].ChannelId < 0 || y.ChannelId < 0) return;
    series = new QCPCurve(m_plot->xAxis, valueAxis);
    const QColor colour = SeriesColours[size_t(axis)];
    series->setPen(QPen(colour));
    if (m_points) {
        series->setLineStyle(QCPCurve::lsNone);
        series->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, colour, colour, 1));
    }
    // A QCPCurve sorts its points by t, not by X. Using the sample number as t (0, 1, 2...) joins
    // the points in recorded order even where X runs backwards, and lets placeCursor use the
    // sample index as a position in the data.
    QVector<double> t(qsizetype(points.X.size()));
    for (qsizetype i = 0; i < t.size(); ++i)
        t[i] = double(i);
    series->setData(t, QVector<double>(points.X.begin(), points.X.end()),
                    QVector<double>(points.Y.begin(), points.Y.end()));
    // Each Y axis, the left one too, is drawn in its series' colour.
    if (axis > 1) valueAxis->setLabel(y.Name);
    valueAxis->setBasePen(QPen(colour));
    valueAxis->setTickPen(QPen(colour));
    valueAxis->setSubTickPen(QPen(colour));
    valueAxis->setTickLabelColor(colour);
    valueAxis->setLabelColor(colour);
}

void TCustomGraph::placeExtraAxes()
{
    // Only the extra axes drawn are shown, at fixed steps out from the left axis's labels, and the left
    // margin grows for each. Axes are numbered in the order drawn, so one not drawn leaves no gap.
    QCPAxisRect* rect = m_plot->axisRect();
    for (int i = 2; i <= YAxisCount; ++i)
        m_valueAxes[size_t(i)]->setVisible(false);
    // The room the left axis's labels take, as the chart lays it out by itself.
    rect->setAutoMargins(QCP::msAll);
    // The automatic margin is only worked out during a replot, so this one has to finish before
    // margins().left() is read. Without it the value would still be the left margin set by the
    // previous call.
    m_plot->replot(QCustomPlot::rpImmediateRefresh);
    const TCustomAxisPixels pixels = CustomAxisPixels(m_axisLayout, m_plot->width(), rect->margins().left());
    for (int i = 2; i <= YAxisCount; ++i) {
        // Offset covers only the extra axes, so Y axis 2 reads slot 0 and Y axis 4 reads slot 2.
        // An empty slot leaves the axis hidden.
        const std::optional<int> offset = pixels.Offset[size_t(i - 2)];
        m_valueAxes[size_t(i)]->setVisible(offset.has_value());
        if (offset) m_valueAxes[size_t(i)]->setOffset(*offset);
    }
    // A margin set by hand keeps the axes' offsets as they are.
    rect->setAutoMargins(QCP::msRight | QCP::msTop | QCP::msBottom);
    // Only the left margin is replaced; the other three stay under automatic control.
    QMargins margins = rect->margins();
    margins.setLeft(pixels.LeftMargin);
    rect->setMargins(margins);
    m_plot->replot();
}

// Switching it on squares the window at once; switching it off leaves the size as it is.
void TCustomGraph::SetKeepSquare(bool on)
{
    m_keepSquare = on;
    if (on) resize(KeepSquare(size()));
}

void TCustomGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The inner resize brings another resize event, and that one places the axes, so this pass
    // stops here. A 900 by 500 window becomes 500 by 500, which KeepSquare leaves alone, and the
    // recursion ends.
    if (m_keepSquare && KeepSquare(size()) != size()) {
        resize(KeepSquare(size()));
        return;
    }
    placeExtraAxes();
}

// The cursor belongs to Y axis 1 alone: with only axis 2 drawn there is none, and the result is
// -1.
int TCustomGraph::CursorIndex() const
{
    const QCPCurve* first = m_series[1];
    return !m_points && first && !first->data()->isEmpty() ? m_cursorIndex : -1;
}

// Moves or hides the crosshair without repainting; callers replot afterwards.
void TCustomGraph::placeCursor()
{
    const int index = CursorIndex();
    m_cursor->setVisible(index >= 0);
    if (index < 0) return;
    const QCPCurveData& point = *(m_series[1]->data()->constBegin() + index);
    m_cursor->position->setAxes(m_plot->xAxis, m_valueAxes[1]);
    m_cursor->position->setCoords(point.key, point.value);
}

// Checks the menu item too, for calls that do not come from the menu. The full redraw is needed
// because drawAxis sets the line and scatter style when it creates a curve.
void TCustomGraph::SetPointGraph(bool points)
{
    m_points = points;
    findChild<QAction*>(QString::fromLatin1(points ? "PointGraph_Item" : "LineGraph_Item"))->setChecked(true);
    UpdateGraph();
}

void TCustomGraph::MoveCursor(TCursorKey key, bool coarse)
{
    // This guard also protects the next line, which reads m_series[1] without a null check of its
    // own.
    if (CursorIndex() < 0) return;
    m_cursorIndex = MoveCustomCursor(m_cursorIndex, key, coarse, m_series[1]->data()->size());
    placeCursor();
    m_plot->replot();
}

// Zooms about the cursor when it is visible; otherwise CustomZoomIn gets no centre. Only the X
// axis and the left Y axis change, so curves on Y axes 2..4 keep their vertical scale.
void TCustomGraph::ZoomIn(bool coarse)
{
    std::optional<double> cursorX, cursorY;
    if (m_cursor->visible()) {
        cursorX = m_cursor->position->coords().x();
        cursorY = m_cursor->position->coords().y();
    }
    const auto zoom = [&](QCPAxis* axis, std::optional<double> centre) {
        const TCustomAxisRange r = CustomZoomIn({axis->range().lower, axis->range().upper}, coarse, centre);
        axis->setRange(r.Minimum, r.Maximum);
    };
    zoom(m_plot->xAxis, cursorX);
    zoom(m_plot->yAxis, cursorY);
    m_plot->replot();
}

// Works on the same two axes as ZoomIn, but takes no account of the cursor.
void TCustomGraph::ZoomOut(bool coarse)
{
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
        const TCustomAxisRange r = CustomZoomOut({axis->range().lower, axis->range().upper}, coarse);
        axis->setRange(r.Minimum, r.Maximum);
    }
    m_plot->replot();
}

void TCustomGraph::keyPressEvent(QKeyEvent* event)
{
    // Shift selects the coarse step for zooming as well as for moving the cursor.
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_F4:
        if (event->modifiers() & Qt::ControlModifier) close();
        return;
    case Qt::Key_Up:
        ZoomIn(coarse);
        return;
    case Qt::Key_Down:
        ZoomOut(coarse);
        return;
    // Fits all axes to their data again, which undoes any zoom.
    case Qt::Key_F:
        m_plot->rescaleAxes();
        m_plot->replot();
        return;
    case Qt::Key_Left:
        MoveCursor(TCursorKey::Left, coarse);
        return;
    case Qt::Key_Right:
        MoveCursor(TCursorKey::Right, coarse);
        return;
    case Qt::Key_Home:
        MoveCursor(TCursorKey::Home, coarse);
        return;
    case Qt::Key_End:
        MoveCursor(TCursorKey::End, coarse);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TCustomGraph::wheelEvent(QWheelEvent* event)
{
    // A purely horizontal scroll has a y delta of 0 and zooms neither way.
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    if (event->angleDelta().y() > 0)
        ZoomIn(coarse);
    else if (event->angleDelta().y() < 0)
        ZoomOut(coarse);
    event->accept();
}

void TCustomGraph::OpenRange()
{
    // The dialog is kept and shown again on later calls. m_range is a QPointer, so it reads as
    // null once the dialog is destroyed and a new one is made.
    if (!m_range) m_range = new TCustomRange(*this);
    m_range->open();
}

void TCustomGraph::print()
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    // A ChoosePrinter callback takes the place of the print dialog. Landscape is set beforehand,
    // so either of them starts from it.
    const bool chosen =
        ChoosePrinter ? ChoosePrinter(printer) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    if (chosen) PrintOn(printer);
}

void TCustomGraph::PrintOn(QPrinter& printer)
{
    QCPPainter painter(&printer);
    // The painter is inactive when the printer could not be started; nothing is drawn then.
    if (!painter.isActive()) return;
    const QRect page = painter.viewport();
    // The chart is laid out anew at the page's size, not copied from the screen.
    m_plot->toPainter(&painter, page.width(), page.height());
}

void TCustomGraph::exportChart()
{
    const QString filters = QStringLiteral("PNG (*.png);;JPEG (*.jpg);;PDF (*.pdf)");
    const QString path = dialogs().saveFileName(this, Translations::tr("IDS_EXPORT"), QString(), filters);
    if (path.isEmpty()) return;
    // Written beside the old file first, so a failed export keeps it.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is repeated at the end, so "run.pdf" is written as "run.pdf.part.pdf". A name
    // without one, "run", goes through "run.part.png" and is saved as PNG.
    const QString part =
        path + QStringLiteral(".part.") + (suffix.isEmpty() ? QStringLiteral("png") : suffix);
    const bool saved = suffix == u"pdf"                        ? m_plot->savePdf(part)
                       : suffix == u"jpg" || suffix == u"jpeg" ? m_plot->saveJpg(part)
                                                               : m_plot->savePng(part);
    // The rename is tried only after a successful save. If either step fails, the partial file is
    // removed and the message names the path the user chose.
    if (!saved ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          Translations::tr("IDS_CANTCREATE") + u' ' + path, QMessageBox::Ok);
    }
}

void TGraphMenu::ShowCustomGraph()
{
    if (!m_chart) createWindows();
    // One window at most; closing frees it, so every opening starts from the defaults.
    if (auto* open = m_chart->findChild<TCustomGraph*>(QString(), Qt::FindDirectChildrenOnly)) {
        showWindow(open);
        return;
    }
    // The chart as parent lets findChild find the window next time, and deletes the window along
    // with the chart.
    auto* window = new TCustomGraph(m_globals, m_chart.get());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ChoosePrinter = m_hooks.ChoosePrinter;
    LinkWindowMenu(*window, window->MenuActions());
    showWindow(window);
    // Drawn after showing, because UpdateGraph takes the focus only when the window is visible.
    window->UpdateGraph();
}

// Turns an open custom graph into the G circle, or creates the window first if there is none.
void TGraphMenu::GCircleClick(const QString& caption)
{
    if (!m_chart) createWindows();
    auto* window = m_chart->findChild<TCustomGraph*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new TCustomGraph(m_globals, m_chart.get());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->ChoosePrinter = m_hooks.ChoosePrinter;
        LinkWindowMenu(*window, window->MenuActions());
    }
    window->BecomeGCircle(caption);
    // Leaves a maximised or minimised state first, so that the geometry set below applies.
    window->showNormal();
    const QRect chart = m_chart->geometry();
    // A square as high as the chart, at its top left corner: a chart of 1200 by 700 gives 700 by
    // 700.
    window->setGeometry(QRect(chart.topLeft(), QSize(chart.height(), chart.height())));
    window->SetKeepSquare(true);
    showWindow(window);
}

void TCustomGraph::BecomeGCircle(const QString& caption)
{
    setWindowTitle(caption);
    const auto item = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    m_gCircle = true;
    // The key is replaced along with the text; otherwise Retranslate would bring back the custom
    // graph's close caption.
    if (QAction* close = item("Close_Item")) keyed(close, "IDS_CLOSEGCIRCLE")->setText(Translations::tr("IDS_CLOSEGCIRCLE"));
    for (const char* name : {"Type_SubMenu", "UpdateGraph_Item", "XAxis_SubMenu", "YAxis_SubMenu", "AxisRange_Item"})
        if (QAction* hidden = item(name)) hidden->setVisible(false);
    // Checking the item triggers nothing, so m_points is set by hand. That leaves a single
    // UpdateGraph, after both channels are chosen.
    if (QAction* points = item("PointGraph_Item")) points->setChecked(true);
    m_points = true;
    // The text has to equal what EntryText builds for a g entry, the name followed by " (g)". If
    // the entry is not offered for the run, the axis keeps its earlier choice.
    XAxis_ListClick(0, Translations::tr("IDS_LATACC") + QStringLiteral(" (g)"));
    XAxis_ListClick(1, Translations::tr("IDS_LONGACC") + QStringLiteral(" (g)"));
    UpdateGraph();
    // Fixed after the drawing, which fits the axes to the data.
    m_plot->xAxis->setRange(-1.5, 1.5);
    m_plot->yAxis->setRange(-1.5, 1.5);
    m_plot->replot();
}

// Tags an action with its translation key and returns it, so calls can be chained.
QAction* TCustomGraph::keyed(QAction* item, const char* key)
{
    item->setProperty(TextKey, QByteArray(key));
    return item;
}

// Renames the actions that carry a key; channel entries have none and are rebuilt by
// fillChannelMenus. The G circle keeps its title, which came from the caller.
void TCustomGraph::Retranslate()
{
    if (!m_gCircle) setWindowTitle(Translations::tr("IDS_CUSTOMGRAPH"));
    for (QAction* item : findChildren<QAction*>())
        if (const QByteArray key = item->property(TextKey).toByteArray(); !key.isEmpty())
            item->setText(Translations::tr(key.constData()));
    for (QLineEdit* edit : m_smoothEdits)
        edit->setToolTip(Translations::tr("IDS_SMOOTHVALUE"));
    // The names chosen are entry texts, so they are taken again in the new language.
    for (TCustomGraphAxis& axis : m_axes)
        if (axis.Entry > 0) axis.Name = EntryText(m_globals, axis.Entry);
    fillChannelMenus();
    m_plot->xAxis->setLabel(m_axes[0].Name);
    // The left axis is labelled even without a curve, as drawAxis does; the others only when
    // drawn.
    for (int i = 1; i <= YAxisCount; ++i)
        if (m_series[size_t(i)] || i == 1) m_valueAxes[size_t(i)]->setLabel(m_axes[size_t(i)].Name);
    m_plot->replot();
    if (m_range) m_range->Retranslate();
}

// The actions still belong to this window's menu bar, so the pointers are valid only while the
// window lives.
QList<QAction*> TCustomGraph::MenuActions() const
{
    return m_bar ? m_bar->actions() : QList<QAction*>();
}
