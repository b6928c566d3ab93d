// Building the aquaplaning windows: widgets, graph, grid and menus.
#include "uZoreredarForm.h"

#include "uTestShell.h"

#include "platform/Translations.h"

#include <qcustomplot.h>

#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace TestPrograms
{
namespace
{
using Translations::ids;

// The link time-out: this long without a sample and the logger counts as gone.
constexpr int ZoreredarStreamLostMs = 3000;

// The key name is only shown on the button; pressing the key is handled in
// TZoreredarForm::keyPressEvent, so the two must be changed together.
QString caption(const char* key, const char* fkey)
{
    return ids(key) + QStringLiteral("\r\n\r\n(") + QLatin1String(fkey) + QLatin1Char(')');
}

// The parent given owns the label. "000.0" is only what stands there until a first value is shown.
QLabel* display(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(QStringLiteral("000.0"), parent);
    label->setObjectName(name);
    label->setMinimumWidth(96);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("background: black; color: #ff4040; font: bold 18pt monospace; padding: 2px;"));
    return label;
}
} // namespace

// ---- status window ------------------------------------------------------------------------------------------

TStatusForm::TStatusForm(QWidget* parent) : QDialog(parent)
{
    // The dialog holds widgets and two callbacks and decides nothing itself: what a click does is
    // up to whoever sets OnSetLine and OnCancel.
    setObjectName(QStringLiteral("TStatusForm"));
    auto* layout = new QVBoxLayout(this);
    Panel = new QLabel(this);
    Panel->setObjectName(QStringLiteral("StatusPanel"));
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setMinimumSize(420, 60);
    layout->addWidget(Panel);
    for (size_t i = 0; i < CalibrationLabels.size(); ++i) {
        CalibrationLabels[i] = new QLabel(this);
        CalibrationLabels[i]->setObjectName(QStringLiteral("CalibrationLabel%1").arg(i + 1));
        layout->addWidget(CalibrationLabels[i]);
    }
    SetLineButton = new QPushButton(ids("IDS_ZR_SETLINEBUTTON"), this);
    SetLineButton->setObjectName(QStringLiteral("SetLineButton"));
    CancelButton = new QPushButton(ids("IDS_ZR_CANCELBUTTON"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(SetLineButton);
    layout->addWidget(CancelButton);
    // The callback is tested at each click, not when connecting, so it may be set after
    // construction, as TZoreredarForm does, or left empty.
    connect(SetLineButton, &QPushButton::clicked, this, [this] {
        if (OnSetLine)
            OnSetLine();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        if (OnCancel)
            OnCancel();
    });
}

// Gets the keys that the focused child has not taken; a focused button already answers Space by
// clicking itself.
void TStatusForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && SetLineButton->isVisible() && SetLineButton->isEnabled()) {
        SetLineButton->click();
        return;
    }
    // Escape goes through the button so that OnCancel runs; QDialog's own handling would only
    // reject the dialog. With the button disabled, Escape does fall through to QDialog.
    if (event->key() == Qt::Key_Escape && CancelButton->isEnabled()) {
        CancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TStatusForm::closeEvent(QCloseEvent* event)
{
    // Closing the window by its frame counts as a cancel too, but only while it is showing; a
    // close that arrives when it is already hidden does not cancel anything.
    if (isVisible() && OnCancel)
        OnCancel();
    QDialog::closeEvent(event);
}

// ---- main window --------------------------------------------------------------------------------------------

TZoreredarForm::TZoreredarForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TZoreredarForm"));
    setWindowTitle(QStringLiteral("ZoreRedar"));
    // The link, the port, the status window and the stream watch are children of this form, so Qt
    // deletes them with it. The link is handed m_comms and m_globals, which are members of the
    // form.
    m_link = new TZAVO_Comms(LinkVariant::Aquaplaning, m_comms, m_globals, this);
    m_port = new TCOMPort(this);
    m_link->Attach(m_port->Comm1());
    // This is how the link drives the form: it calls the hook, and the hook runs process_LiveTest.
    // The destructor takes it away again.
    m_link->ProcessLiveTest = [this] { process_LiveTest(); };
    m_statusForm = new TStatusForm(this);
    // The click only raises a flag in m_test; nothing is done about the line here. Cancelling, by
    // contrast, acts at once.
    m_statusForm->OnSetLine = [this] { m_test.SetLineRequest = true; };
    m_statusForm->OnCancel = [this] { Cancel(); };
    // Running out merely sets DelayElapsed, 800 ms after a start. The timer is set up here but not
    // started.
    m_delayTimer.setInterval(800);
    connect(&m_delayTimer, &QTimer::timeout, this, [this] { m_test.DelayElapsed = true; });
    m_stream = new TStreamWatch(ZoreredarStreamLostMs, this);
    connect(m_stream, &TStreamWatch::lost, this, &TZoreredarForm::streamLost);
    // The port has to exist before buildMenus, which passes *m_port to the port menu. The widgets
    // come before wireTest, so that they are there when the test is connected.
    buildWidgets();
    buildMenus();
    wireTest();
}

TZoreredarForm::~TZoreredarForm()
{
    // The hook captures this form, while the link is a child that QObject's destructor deletes
    // only after the form's own members are gone. Clearing it here keeps a late call from reaching
    // them.
    m_link->ProcessLiveTest = nullptr;
    m_test.Do = {};
}

void TZoreredarForm::buildWidgets()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    m_graph = new QCustomPlot(central);
    m_graph->setObjectName(QStringLiteral("LiveGraph"));
    // Both objects need the plot, which exists only from here on, so they are constructed in place
    // now and not together with the form.
    m_speedAxis.emplace(*m_graph);
    m_liveDrawing.emplace(std::vector<QCustomPlot*>{m_graph});
    m_graph->xAxis->setLabel(ids("IDS_ZR_TIMESAMPLES"));
    // The order fixes the meaning of m_series: index 0 is the GPS speed, and indexes 1 to 4 are
    // wheels 1 to 4.
    const std::array<std::pair<const char*, QColor>, 5> series{{{"IDS_ZR_GPSSPEED", Qt::black},
                                                                {"IDS_ZR_WHEEL1", Qt::blue},
                                                                {"IDS_ZR_WHEEL2", Qt::red},
                                                                {"IDS_ZR_WHEEL3", QColor(0, 255, 0)},
                                                                {"IDS_ZR_WHEEL4", QColor(128, 128, 0)}}};
    for (size_t i = 0; i < series.size(); ++i) {
        // The plot owns the graphs it adds; m_series only points at them, so they must not be
        // deleted through it.
        m_series[i] = m_graph->addGraph();
        m_series[i]->setPen(QPen(series[i].second, 2));
        m_series[i]->setName(ids(series[i].first));
    }
    m_graph->legend->setVisible(true);
    m_graph->setMinimumHeight(260);
    // Spare height is shared 3 to 2 between the graph and the results grid; the rows of displays
    // and buttons have no stretch of their own.
    layout->addWidget(m_graph, 3);

    auto* displays = new QGridLayout;
    m_gpsDisplay = display(central, QStringLiteral("GPSDisplay"));
    displays->addWidget(new QLabel(ids("IDS_ZR_GPSSPEEDLABEL"), central), 0, 0);
    displays->addWidget(m_gpsDisplay, 1, 0);
    // Column 0 belongs to the GPS display, so wheel i stands in column i + 1: the first wheel in
    // column 1, the fourth in column 4. Object names also count from 1.
    for (size_t i = 0; i < 4; ++i) {
        m_wheelLabels[i] = new QLabel(central);
        m_wheelDisplays[i] = display(central, QStringLiteral("WheelDisplay%1").arg(i + 1));
        m_ratioLabels[i] = new QLabel(central);
        m_ratioValues[i] = new QLabel(ids("IDS_ZR_NOTSET"), central);
        m_ratioValues[i]->setObjectName(QStringLiteral("RatioValue%1").arg(i + 1));
        displays->addWidget(m_wheelLabels[i], 0, int(i) + 1);
        displays->addWidget(m_wheelDisplays[i], 1, int(i) + 1);
        displays->addWidget(m_ratioLabels[i], 2, int(i) + 1);
        displays->addWidget(m_ratioValues[i], 3, int(i) + 1);
    }
    m_unitLabel = new QLabel(central);
    m_unitLabel->setObjectName(QStringLiteral("UnitLabel"));
    // Row 1 is the row of the speed displays, and column 5 is the first one free after the four
    // wheels.
    displays->addWidget(m_unitLabel, 1, 5);
    layout->addLayout(displays);

    m_grid = new QTableWidget(100, 6, central);
    m_grid->setObjectName(QStringLiteral("ResultsGrid"));
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid, 2);
    auto* footnote = new QLabel(ids("IDS_ZR_FOOTNOTE"), central);
    footnote->setWordWrap(true);
    layout->addWidget(footnote);

    auto* buttons = new QHBoxLayout;
    // Creates a button, connects it and appends it to the row, so the order of the calls below is
    // the order on screen. The slot is a member function of this form without parameters.
    const auto button = [&](const char* name, const char* key, const char* fkey, void (TZoreredarForm::*slot)()) {
        auto* b = new QPushButton(caption(key, fkey), central);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_setLines = button("SetTestLinesButton", "IDS_ZR_SETTESTLINES", "F1", &TZoreredarForm::SetTestLinesButtonClick);
    m_calibrate = button("CalibrateButton", "IDS_ZR_CALIBRATE", "F2", &TZoreredarForm::CalibrateButtonClick);
    m_runTest = button("RunTestButton", "IDS_ZR_RUNTEST", "F3", &TZoreredarForm::RunTestButtonClick);
    m_cancelTest = button("CancelTestButton", "IDS_ZR_CANCELTEST", "Esc", &TZoreredarForm::Cancel);
    m_saveResults = button("SaveResultsButton", "IDS_ZR_SAVERESULTS", "F4", &TZoreredarForm::SaveResultsButtonClick);
    m_clearResults = button("ClearResultsButton", "IDS_ZR_CLEARRESULTS", "F5", &TZoreredarForm::ClearResultsButtonClick);
    m_clearGraph = button("ClearGraphButton", "IDS_ZR_CLEARGRAPH", "F6", &TZoreredarForm::ClearGraphButtonClick);
    // Hidden and disabled at the start, the button also keeps Esc without effect, because
    // keyPressEvent clicks only buttons that are both visible and enabled.
    m_cancelTest->hide();
    m_cancelTest->setEnabled(false);
    layout->addLayout(buttons);
    m_status = new QLabel(central);
    m_status->setObjectName(QStringLiteral("StatusPanel"));
    m_status->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_status);
    setCentralWidget(central);
    resize(1024, 760);
}

void TZoreredarForm::buildMenus()
{
    QMenu* units = menuBar()->addMenu(ids("IDS_ZR_UNITS"));
    QMenu* speed = units->addMenu(ids("IDS_Speed"));
    auto* speedGroup = new QActionGroup(speed);
    // The menu order differs from the unit codes: mph is 1, km/h is 0 and knots is 2. The code
    // travels with each entry, so entries can be reordered freely.
    const std::array<std::pair<const char*, int>, 3> speeds{{{"mph", 1}, {"km/h", 0}, {"knots", 2}}};
    for (const auto& [name, unit] : speeds) {
        // km/h and mph read the same in every language; knots do not.
        QAction* item = speed->addAction(unit == 2 ? ids("IDS_KNOTS") : QLatin1String(name));
        // The object name carries the unit code, and the aboutToShow handler below finds the entry
        // to tick by it; "Speed_0" is km/h. Both must keep the same pattern.
        item->setObjectName(QStringLiteral("Speed_%1").arg(unit));
        item->setCheckable(true);
        speedGroup->addAction(item);
        // Connected to triggered, which setChecked does not emit, so ticking the entries when the
        // menu opens neither converts samples nor writes the file.
        connect(item, &QAction::triggered, this, [this, unit = unit] {
            // The samples already drawn follow the axis into the new unit.
            const double factor = TAquaplaning::SpeedFactor(std::uint8_t(unit)) /
                                  TAquaplaning::SpeedFactor(m_test.Settings.VelocityUnit);
            // Only the values change, not the keys, so the data stay sorted by key as QCustomPlot
            // requires and can be edited in place.
            for (QCPGraph* series : m_series)
                for (QCPGraphData& point : *series->data())
                    point.value *= factor;
            m_test.SetUnits(std::uint8_t(unit), m_test.Settings.DistanceUnit);
            ApplyUnitsAndWheels();
            // The range is refitted because the scaled samples may no longer fit it. The queued
            // replot is merged with others that are waiting, instead of drawing at once.
            m_graph->yAxis->rescale();
            m_graph->replot(QCustomPlot::rpQueuedReplot);
            (void)WriteConfigFile();
        });
    }
    // Ticks are taken from the settings each time the menu opens, so they are right even when the
    // unit was changed other than through this menu.
    connect(speed, &QMenu::aboutToShow, this, [this, speed] {
        for (QAction* item : speed->actions())
            item->setChecked(item->objectName() == QStringLiteral("Speed_%1").arg(m_test.Settings.VelocityUnit));
    });
    QMenu* distance = units->addMenu(ids("IDS_ZR_DISTANCE"));
    auto* distanceGroup = new QActionGroup(distance);
    for (const auto& [key, unit] : std::array<std::pair<const char*, int>, 2>{{{"IDS_ZR_METRES", 0}, {"IDS_ZR_FEET", 1}}}) {
        QAction* item = distance->addAction(ids(key));
        item->setObjectName(QStringLiteral("Distance_%1").arg(unit));
        item->setCheckable(true);
        distanceGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, unit = unit] {
            // SetUnits takes both units together, so the speed unit is passed back unchanged. The
            // drawn samples are speeds and need no conversion here.
            m_test.SetUnits(m_test.Settings.VelocityUnit, std::uint8_t(unit));
            ApplyUnitsAndWheels();
            (void)WriteConfigFile();
        });
    }
    connect(distance, &QMenu::aboutToShow, this, [this, distance] {
        for (QAction* item : distance->actions())
            item->setChecked(item->objectName() == QStringLiteral("Distance_%1").arg(m_test.Settings.DistanceUnit));
    });

    QMenu* threshold = menuBar()->addMenu(ids("IDS_ZR_THRESHOLDMENU"));
    // A widget action lets an edit field stand inside a menu. The action takes ownership of the
    // box given to setDefaultWidget.
    auto* edit = new QWidgetAction(threshold);
    auto* box = new QWidget(threshold);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 2, 8, 2);
    row->addWidget(new QLabel(ids("IDS_ZR_THRESHOLDITEM"), box));
    m_thresholdEdit = new QLineEdit(box);
    m_thresholdEdit->setObjectName(QStringLiteral("WheelSlipEdit"));
    row->addWidget(m_thresholdEdit);
    edit->setDefaultWidget(box);
    threshold->addAction(edit);
    // A value typed is taken on Return and also when the menu closes, not lost with it.
    const auto take = [this] {
        // Text equal to the current threshold is left alone, so just opening and closing the menu
        // sets nothing.
        if (m_thresholdEdit->text() != thresholdText()) setThresholdFromText(m_thresholdEdit->text());
    };
    connect(m_thresholdEdit, &QLineEdit::returnPressed, this, take);
    connect(threshold, &QMenu::aboutToHide, this, take);
    // Refilled at every opening, so the field starts from the threshold in force and not from text
    // left over from last time. The comparison in take relies on this.
    connect(threshold, &QMenu::aboutToShow, this, [this] { m_thresholdEdit->setText(thresholdText()); });

    QMenu* autosave = menuBar()->addMenu(ids("IDS_ZR_AUTOSAVERESULTS"));
    QAction* autosaveItem = autosave->addAction(ids("IDS_ZR_AUTOSAVE"));
    autosaveItem->setObjectName(QStringLiteral("Autosave_Item"));
    autosaveItem->setCheckable(true);
    // The flag passed in is the state after the click, so it is stored as it comes.
    connect(autosaveItem, &QAction::triggered, this, [this](bool on) {
        m_test.Settings.Autosave = on;
        (void)WriteConfigFile();
    });
    autosave->addAction(ids("IDS_ZR_SETAUTOSAVEFILE"), this, &TZoreredarForm::chooseAutosaveFile)
        ->setObjectName(QStringLiteral("SetAutosaveFile_Item"));
    connect(autosave, &QMenu::aboutToShow, this, [this, autosaveItem] { autosaveItem->setChecked(m_test.Settings.Autosave); });

    QMenu* retest = menuBar()->addMenu(ids("IDS_ZR_AUTORETEST"));
    QAction* retestItem = retest->addAction(ids("IDS_ZR_AUTORETEST"));
    retestItem->setObjectName(QStringLiteral("AutoRetest_Item"));
    retestItem->setCheckable(true);
    connect(retestItem, &QAction::triggered, this, [this](bool on) {
        m_test.Settings.AutoRetest = on;
        (void)WriteConfigFile();
    });
    connect(retest, &QMenu::aboutToShow, this, [this, retestItem] { retestItem->setChecked(m_test.Settings.AutoRetest); });

    QMenu* drive = menuBar()->addMenu(ids("IDS_ZR_WHEELDRIVE"));
    auto* driveGroup = new QActionGroup(drive);
    // The wheel count is both the setting and part of the object name: WD2_Item and WD4_Item. The
    // handler that ticks the entries below builds the same names from WheelCount.
    for (int wheels : {2, 4}) {
        QAction* item = drive->addAction(ids(wheels == 2 ? "IDS_ZR_2WD" : "IDS_ZR_4WD"));
        item->setObjectName(QStringLiteral("WD%1_Item").arg(wheels));
        item->setCheckable(true);
        driveGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, wheels] {
            // The setting comes first, because ApplyUnitsAndWheels takes no arguments and
            // WriteConfigFile follows it; both are to see the new count.
            m_test.Settings.WheelCount = wheels;
            ApplyUnitsAndWheels();
            (void)WriteConfigFile();
        });
    }
    connect(drive, &QMenu::aboutToShow, this, [this, drive] {
        for (QAction* item : drive->actions())
            item->setChecked(item->objectName() == QStringLiteral("WD%1_Item").arg(m_test.Settings.WheelCount));
    });
    // The menu is made by a shared helper, and this callback gets the entry that was picked. The
    // result of ChoosePort is deliberately dropped.
    menuBar()->addMenu(CreateComPortMenu(*m_port, this, [this](const TPortEntry& entry) {
        (void)ChoosePort(*m_port, entry, this);
    }));
    menuBar()->addAction(ids("IDS_ZR_MANUAL"), this, &TZoreredarForm::showManual)->setObjectName(QStringLiteral("Manual_Item"));
    menuBar()->addAction(ids("IDS_ZR_ABOUT"), this, [this] {
        // The dialog lives on the stack: exec blocks until it is closed, and it is destroyed on
        // return.
        TAboutForm about(this);
        about.exec();
    })->setObjectName(QStringLiteral("About_Item"));
}

void TZoreredarForm::keyPressEvent(QKeyEvent* event)
{
    // Each key maps to a button instead of to its slot, so the state of the button decides for
    // mouse and keyboard alike.
    QPushButton* target = nullptr;
    switch (event->key()) {
    case Qt::Key_F1: target = m_setLines; break;
    case Qt::Key_F2: target = m_calibrate; break;
    case Qt::Key_F3: target = m_runTest; break;
    case Qt::Key_Escape: target = m_cancelTest; break;
    case Qt::Key_F4: target = m_saveResults; break;
    case Qt::Key_F5: target = m_clearResults; break;
    case Qt::Key_F6: target = m_clearGraph; break;
    default: QMainWindow::keyPressEvent(event); return;
    }
    // A key whose button is hidden or disabled does nothing and is not passed on to QMainWindow;
    // only keys outside the list above are.
    if (target->isEnabled() && target->isVisible())
        target->click();
}

} // namespace TestPrograms
