// Building the coastdown window: widgets, charts and menus.
#include "uRavurazezForm.h"

#include "uRavurazezDialogs.h"
#include "uTestShell.h"

#include "core/uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <qcustomplot.h>

#include <QActionGroup>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace TestPrograms
{
namespace
{
// Stretch factors, not pixels: at the starting width of 1024 the two 8 px margins and the 8 px gap
// leave 1000 px, of which this chart gets about 338 and the speed chart about 662.
constexpr int ImuChartShare = 336;
// As long as the link waits before it takes the stream for ended.
constexpr int RavurazezStreamLostMs = 2000;
constexpr int SpeedChartShare = 657;

using Translations::ids;

// Reserves 16 px for each character, so that a readout keeps its place while its text changes or
// is blank: 11 characters, as in hh:mm:ss.hh, give 176 px, and 5 give 80 px.
QLabel* display(QWidget* parent, const QString& name, int digits)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(digits * 16);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("background: black; color: #40ff40; font: bold 16pt monospace; padding: 2px;"));
    return label;
}
} // namespace

// Connects the link, the test and the timers first, then builds the widgets and last the menus,
// which connect to m_chart2 and list the ports of m_port. Stored settings are not applied here:
// StartUp does that and needs the edit field, menu items and buttons made here.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Ravurazez test"));
    m_link = new TZAVO_Comms(LinkVariant::Coastdown, m_comms, m_globals, this);
    m_port = new TCOMPort(this);
    // The link works on the port object's own serial connection, so m_port has to exist before
    // this call.
    m_link->Attach(m_port->Comm1());
    // The way of a live sample: the link calls process_LiveTest, which passes the values to
    // m_test, and m_test's ChartPoint leads back to addChartPoint.
    m_link->ProcessLiveTest = [this] { process_LiveTest(); };
    // Kept until the next live sample, when process_LiveTest hands the mask to LiveInput.
    m_link->ImuMaskChanged = [this](std::uint32_t mask) { m_imuMask = mask; };
    m_test.ChartPoint = [this](double x, double speed, double used, double x3) { addChartPoint(x, speed, used, x3); };
    m_test.LogError = [this](const QString& error) {
        dialogs().message(this, MessageKind::Error, windowTitle(), error, QMessageBox::Ok);
    };
    // An empty result means the question was cancelled; Load_emClick then returns and the results
    // on show stay.
    AskSampleRate = [this]() -> std::optional<int> {
        TSampleRateForm form(this);
        return form.exec() == QDialog::Accepted ? std::optional<int>(form.SampleRate()) : std::nullopt;
    };
    // Outside a fast replay each timeout feeds one sample, and the intervals are short: a 50 ms
    // period gives 50 / 14 = 3 ms or 50 / 5 = 10 ms, hence the precise timer.
    m_replayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replayTimer, &QTimer::timeout, this, &TForm1::Timer1Timer);
    m_beepTimer.setInterval(100);
    connect(&m_beepTimer, &QTimer::timeout, this, [this] {
        // Each tick takes one beep off the count, so a count of 3 sounds as three beeps about 100
        // ms apart without holding up the event loop.
        if (m_test.BeepCount > 0) {
            --m_test.BeepCount;
            Beep();
        }
    });
    m_beepTimer.start();
    // Created here but not started: StartUp starts it when the port is open and choosePort after a
    // successful choice. It has to exist before the first refresh, which asks it whether the
    // stream is lost.
    m_stream = new TStreamWatch(RavurazezStreamLostMs, this);
    connect(m_stream, &TStreamWatch::lost, this, &TForm1::streamLost);
    buildWidgets();
    buildMenus();
}

// The link is a child object, so it is deleted by the base class after the members of this class
// are gone. Its callback captures this window and is cleared first, so that a late sample cannot
// reach members already destroyed. The callbacks of m_test are dropped too, so nothing it does
// while being destroyed draws or opens a message.
TForm1::~TForm1()
{
    m_link->ProcessLiveTest = nullptr;
    m_test.ChartPoint = nullptr;
    m_test.LogError = nullptr;
}

void TForm1::buildCharts()
{
    m_chart1 = new QCustomPlot(this);
    m_chart1->setObjectName(QStringLiteral("Chart1"));
    m_speedAxis.emplace(*m_chart1);
    m_chart1->xAxis->setLabel(ids("IDS_RZ_TIMES"));
    const std::array<std::pair<const char*, QColor>, 5> series{{{"IDS_RZ_RAWSPEED", Qt::red},
                                                                {"", Qt::darkGreen},
                                                                {"", Qt::darkGreen},
                                                                {"", Qt::white},
                                                                {"IDS_RZ_CORRECTEDSPEED", Qt::blue}}};
    for (size_t i = 0; i < series.size(); ++i) {
        QCPGraph* graph = m_chart1->addGraph();
        // The two measured curves get the wider pen, the three lines derived from the range the
        // thin one.
        graph->setPen(QPen(series[i].second, i == 0 || i == 4 ? 2 : 1));
        if (*series[i].first)
            graph->setName(ids(series[i].first));
        else
            graph->removeFromLegend();
        m_speedSeries[i] = graph;
    }
    m_chart1->legend->setVisible(true);
    m_chart1->installEventFilter(this);
    m_chart2 = new QCustomPlot(this);
    m_chart2->setObjectName(QStringLiteral("Chart2"));
    m_chart2->yAxis->setLabel(ids("IDS_RZ_XACCEL"));
    m_chart2->xAxis->setLabel(ids("IDS_RZ_TIMES"));
    m_chart2->yAxis->setRange(-0.5, 0.5);
    m_imuSeries = m_chart2->addGraph();
    // Takes pointers to both charts, so it is set up after both have been created.
    m_liveDrawing.emplace(std::vector<QCustomPlot*>{m_chart1, m_chart2});
    // A double click gives the speed axis back its automatic range.
    connect(m_chart1, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) {
        m_chart1->yAxis->rescale();
        m_chart1->replot(QCustomPlot::rpQueuedReplot);
    });
    // A press sets the top of the speed axis 5 % above the start speed, for example 47.25 for a
    // range starting at 45. A double click begins with such a press, so the rescale above comes
    // later and decides the final range.
    connect(m_chart1, &QCustomPlot::mousePress, this, [this](QMouseEvent*) {
        m_chart1->yAxis->setRangeUpper(m_test.Range.StartSpeed * 1.05);
        m_chart1->replot(QCustomPlot::rpQueuedReplot);
    });
}

void TForm1::buildWidgets()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    buildCharts();
    // Beside the IMU chart the speed chart keeps its 657 : 336 share of the width, 8 px apart; alone it
    // takes the whole width between the same 8 px margins.
    auto* charts = new QHBoxLayout;
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(8, margins.top(), 8, margins.bottom());
    charts->setSpacing(8);
    charts->addWidget(m_chart2, ImuChartShare);
    charts->addWidget(m_chart1, SpeedChartShare);
    layout->addLayout(charts, 3);

    auto* readouts = new QGridLayout;
    m_utc = display(central, QStringLiteral("UTCDisplay"), 11);
    m_speed = display(central, QStringLiteral("SpeedDisplay"), 11);
    m_xDisplay = display(central, QStringLiteral("XDisplay"), 5);
    m_yDisplay = display(central, QStringLiteral("YDisplay"), 5);
    m_unitLabel = new QLabel(central);
    m_unitLabel->setObjectName(QStringLiteral("UnitLabel"));
    m_directionLabel = new QLabel(central);
    m_directionLabel->setObjectName(QStringLiteral("DirectionLabel"));
    m_alignmentLabel = new QLabel(central);
    m_alignmentLabel->setObjectName(QStringLiteral("AlignmentLabel"));
    m_alignmentLabel->setStyleSheet(QStringLiteral("color: red;"));
    readouts->addWidget(new QLabel(QStringLiteral("UTC"), central), 0, 0);
    readouts->addWidget(m_utc, 0, 1);
    readouts->addWidget(m_unitLabel, 0, 2);
    readouts->addWidget(m_speed, 0, 3);
    readouts->addWidget(m_directionLabel, 0, 4);
    readouts->addWidget(new QLabel(QStringLiteral("X"), central), 1, 0);
    readouts->addWidget(m_xDisplay, 1, 1);
    readouts->addWidget(new QLabel(QStringLiteral("Y"), central), 1, 2);
    readouts->addWidget(m_yDisplay, 1, 3);
    readouts->addWidget(m_alignmentLabel, 1, 4);
    layout->addLayout(readouts);

    // Sixteen columns are a starting size: refreshGrid widens the table when the test has more,
    // does not shrink it, and creates the cells on first use.
    m_grid = new QTableWidget(TCoastdown::GridRows, 16, central);
    m_grid->setObjectName(QStringLiteral("grid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row whole above the scroll bar the bands may need.
    m_grid->setMinimumHeight(TCoastdown::GridRows * m_grid->verticalHeader()->defaultSectionSize() +
                             m_grid->horizontalScrollBar()->sizeHint().height() + 2 * m_grid->frameWidth());
    layout->addWidget(m_grid, 2);

    auto* controls = new QHBoxLayout;
    m_testRange = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* radio = new QRadioButton(central);
        radio->setObjectName(QStringLiteral("TestRange%1").arg(i + 1));
        // The button id is the index into m_ranges that TestRangeClick uses. The buttons have no
        // text until StartUp has read the ranges and set their titles.
        m_testRange->addButton(radio, i);
        controls->addWidget(radio);
    }
    m_testRange->button(0)->setChecked(true);
    // idClicked reports clicks and not setChecked, so checking the first button above does not run
    // TestRangeClick. That method resets the test and sets the focus to m_startButton, which is
    // created further down.
    connect(m_testRange, &QButtonGroup::idClicked, this, [this](int) { TestRangeClick(); });
    m_startButton = new QPushButton(QStringLiteral("Start [F2]"), central);
    m_startButton->setObjectName(QStringLiteral("StartButton"));
    m_resetButton = new QPushButton(ids("IDS_RZ_RESETF7"), central);
    m_resetButton->setObjectName(QStringLiteral("ResetButton"));
    m_resetDirectionButton = new QPushButton(ids("IDS_RZ_RESETDIRECTIONF8"), central);
    m_resetDirectionButton->setObjectName(QStringLiteral("ResetDirectionButton"));
    // F2, F7 and F8 click these three buttons from keyPressEvent, so key and mouse run the same
    // slots.
    connect(m_startButton, &QPushButton::clicked, this, &TForm1::StartButtonClick);
    connect(m_resetButton, &QPushButton::clicked, this, &TForm1::ResetButtonClick);
    connect(m_resetDirectionButton, &QPushButton::clicked, this, &TForm1::ResetDirectionButtonClick);
    controls->addWidget(m_startButton);
    controls->addWidget(m_resetButton);
    controls->addWidget(m_resetDirectionButton);
    controls->addStretch(1);
    layout->addLayout(controls);
    // A row of its own, as wide as the window, so that the longest status of every language has room.
    m_status = new QLabel(central);
    m_status->setObjectName(QStringLiteral("StatusPanel"));
    QFont statusFont = m_status->font();
    statusFont.setBold(true);
    statusFont.setPointSize(14);
    m_status->setFont(statusFont);
    m_status->setAlignment(Qt::AlignCenter);
    // Has to follow setFont, because the width is measured with the label's own font; with the
    // smaller default font the minimum would be too narrow for the bold text.
    fitStatusPanel();
    layout->addWidget(m_status);
    m_logName = new QLabel(central);
    m_logName->setObjectName(QStringLiteral("LogFileLabel"));
    m_logName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_logName);
    setCentralWidget(central);
    resize(1024, 740);
}

QMenu* TForm1::buildFileMenu()
{
    QMenu* file = menuBar()->addMenu(ids("IDS_RZ_FILE"));
    QAction* load = file->addAction(ids("IDS_RZ_LOADZAV"), this, &TForm1::Load_ItemClick);
    load->setObjectName(QStringLiteral("Load_Item"));
    QAction* folder = file->addAction(ids("IDS_RZ_LOGFILELOCATION"), this, &TForm1::chooseLogFolder);
    folder->setObjectName(QStringLiteral("LogFileLocation_Item"));
    QMenu* speed = file->addMenu(ids("IDS_RZ_REPLAYSPEED"));
    speed->menuAction()->setObjectName(QStringLiteral("ReplaySpeed_Menu"));
    auto* group = new QActionGroup(speed);
    const std::array<const char*, 3> keys{"IDS_RZ_SLOW", "IDS_RZ_MEDIUM", "IDS_RZ_FAST"};
    // The tag is at once the item's index, the value of m_replaySpeed and the number stored as
    // PlaybackSpeed, so the order of the keys must stay. Value 2 is the fast replay, which takes
    // samples in chunks.
    for (int tag = 0; tag < 3; ++tag) {
        QAction* item = speed->addAction(ids(keys[size_t(tag)]));
        item->setObjectName(QStringLiteral("ReplaySpeed%1_Item").arg(tag));
        item->setCheckable(true);
        group->addAction(item);
        m_replaySpeedItems[size_t(tag)] = item;
        connect(item, &QAction::triggered, this, [this, tag] {
            m_replaySpeed = tag;
            RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("PlaybackSpeed"), tag,
                                          RegistryWrite, true);
        });
    }
    // StartUp sets m_replaySpeed without touching these items, so the mark is brought up to date
    // when the menu opens. A stored value other than 1 or 2, say 7, marks the first item, just as
    // runReplay gives it the same interval as 0.
    connect(speed, &QMenu::aboutToShow, this, [this] {
        m_replaySpeedItems[size_t(m_replaySpeed == 2 ? 2 : m_replaySpeed == 1 ? 1 : 0)]->setChecked(true);
    });
    return file;
}

QMenu* TForm1::buildViewMenu()
{
    QMenu* view = menuBar()->addMenu(ids("IDS_RZ_VIEW"));
    m_showImuGraph = view->addAction(ids("IDS_RZ_SHOWIMUGRAPH"));
    m_showImuGraph->setObjectName(QStringLiteral("ShowIMUGraph_Item"));
    m_showImuGraph->setCheckable(true);
    m_showImuGraph->setChecked(true);
    // Chart 2 is visible by default, which agrees with the item checked above. Hiding it gives its
    // width to the speed chart.
    connect(m_showImuGraph, &QAction::toggled, m_chart2, &QWidget::setVisible);
    auto* timescale = new QWidgetAction(view);
    auto* box = new QWidget(view);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(24, 2, 8, 2);
    row->addWidget(new QLabel(ids("IDS_RZ_GRAPHTIMESCALE"), box));
    m_timescaleEdit = new QLineEdit(QStringLiteral("24"), box);
    m_timescaleEdit->setObjectName(QStringLiteral("GraphTimebase_Edit"));
    row->addWidget(m_timescaleEdit);
    timescale->setDefaultWidget(box);
    view->addAction(timescale);
    // Runs on Enter or when the field loses the focus. Text that is not a number, or a number
    // below 2, puts the range in force back into the field and changes neither the axes nor the
    // stored value. StartUp applies the same limit to the stored number but falls back to 24.
    connect(m_timescaleEdit, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int seconds = m_timescaleEdit->text().trimmed().toInt(&ok);
        if (!ok || seconds < 2) {
            m_timescaleEdit->setText(QString::number(m_chartRange));
            return;
        }
        setChartRange(seconds);
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("SpeedChartRange"), seconds,
                                      RegistryWrite, true);
    });
    // Typed text that was not taken over is replaced by the range in force when the menu opens
    // again.
    connect(view, &QMenu::aboutToShow, this, [this] { m_timescaleEdit->setText(QString::number(m_chartRange)); });
    return view;
}

QMenu* TForm1::buildOptionsMenu()
{
    QMenu* options = menuBar()->addMenu(ids("IDS_RZ_OPTIONS"));
    options->addAction(ids("IDS_RZ_CUSTOMRANGE"), this, &TForm1::customTestRange)
        ->setObjectName(QStringLiteral("CustomTestRange_Item"));
    QMenu* imu = options->addMenu(QStringLiteral("IMU"));
    m_useImu = imu->addAction(ids("IDS_RZ_USEIMU"));
    m_useImu->setObjectName(QStringLiteral("UseIMU_Item"));
    m_useImu->setCheckable(true);
    // triggered follows the user's choice but not setChecked, so the marks set by StartUp and on
    // opening the menu do not write to the registry again.
    connect(m_useImu, &QAction::triggered, this, [this](bool on) {
        m_test.UseIMU = on;
        m_chart1->legend->setVisible(on);
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("UseIMU"), on ? 1 : 0,
                                      RegistryWrite, true);
    });
    connect(imu, &QMenu::aboutToShow, this, [this] {
        m_useImu->setChecked(RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("UseIMU"), 1,
                                                           RegistryRead, true) == 1);
    });
    imu->addAction(ids("IDS_RZ_ALIGNMENTAID"), this, [this] {
        // A window already open is shown again rather than doubled. While it exists, refresh moves
        // its dot with the test's current values.
        if (!m_alignmentAid) {
            m_alignmentAid = new TAlignmentAidForm(this);
            m_alignmentAid->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_alignmentAid->show();
    })->setObjectName(QStringLiteral("AlignmentAid_Item"));
    QMenu* units = options->addMenu(ids("IDS_RZ_SPEEDUNITS"));
    auto* group = new QActionGroup(units);
    m_kmh = units->addAction(QStringLiteral("km/h"), this, [this] { unitsChosen(true); });
    m_mph = units->addAction(QStringLiteral("mph"), this, [this] { unitsChosen(false); });
    // Clicking an item moves the mark before unitsChosen runs, so when that method refuses the
    // change during a test it has to set the mark back itself.
    for (QAction* item : {m_kmh, m_mph}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    m_kmh->setObjectName(QStringLiteral("KMPH_Item"));
    m_mph->setObjectName(QStringLiteral("MPH_Item"));
    connect(units, &QMenu::aboutToShow, this, [this] { (m_test.Mph ? m_mph : m_kmh)->setChecked(true); });
    // The choice goes through choosePort, which ends a replay before it goes over to live data.
    options->addMenu(CreateComPortMenu(*m_port, this, [this](const TPortEntry& entry) { choosePort(entry); }));
    return options;
}

void TForm1::buildMenus()
{
    buildFileMenu();
    buildViewMenu();
    buildOptionsMenu();
    QMenu* help = menuBar()->addMenu(ids("IDS_RZ_HELP"));
    help->addAction(ids("IDS_RZ_MANUAL"), this, &TForm1::showManual)->setObjectName(QStringLiteral("Manual_Item"));
    help->addAction(ids("IDS_RZ_ABOUT"), this, [this] {
        TAboutForm about(this);
        about.exec();
    })->setObjectName(QStringLiteral("About_Item"));
}

void TForm1::setChartRange(int seconds)
{
    // Stored before the axes are set, since setBottomAxes computes the left edge from it.
    m_chartRange = seconds;
    for (QCustomPlot* chart : {m_chart1, m_chart2})
        chart->xAxis->ticker()->setTickCount(5);
    setBottomAxes();
}

// Lets both charts end at the present moment. ChartCount runs at 20 points a second, so a count of
// 600 is 30 s, and a range of 24 shows 6 to 30; at a count of 0 the axes run from -24 to 0.
void TForm1::setBottomAxes()
{
    const double now = m_test.ChartCount / 20.0;
    for (QCustomPlot* chart : {m_chart1, m_chart2}) {
        chart->xAxis->setRange(now - m_chartRange, now);
        chart->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TForm1::addChartPoint(double x, double speed, double used, double x3)
{
    // In the order of m_speedSeries. The fourth line is white and does not show on the plot's
    // default white background, but it counts when the axis is rescaled and so leaves room above
    // the start speed.
    const std::array<double, 5> values{speed, double(m_test.Range.StartSpeed), double(m_test.Range.EndSpeed),
                                       m_test.Range.StartSpeed * 1.05, used};
    for (size_t i = 0; i < values.size(); ++i) {
        // With a range of 24 the points of the last 96 s stay, about 1920 in each series at 20 a
        // second. Widening the timescale to 96 can therefore show earlier points at once, and the
        // memory used stays bounded in a long session.
        m_speedSeries[i]->addData(x, values[i]);
        // Only what the window can show is kept, with a margin for a wider timescale.
        m_speedSeries[i]->data()->removeBefore(x - 4.0 * m_chartRange);
    }
    m_imuSeries->addData(x, x3);
    m_imuSeries->data()->removeBefore(x - 4.0 * m_chartRange);
    m_speedAxis->PointsAdded();
    // One step of 1/20 s past the new point: a point at 29.95 gives 30, the same right edge that
    // setBottomAxes finds for a count of 600.
    const double now = x + 0.05;
    for (QCustomPlot* chart : {m_chart1, m_chart2})
        chart->xAxis->setRange(now - m_chartRange, now);
    // Told last, once the points and the axis ranges are in place. No replot is requested here
    // directly, unlike in setBottomAxes.
    m_liveDrawing->PointsAdded();
}

} // namespace TestPrograms
