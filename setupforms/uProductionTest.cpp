/*
 * Runs the production test of a unit's outputs: it forces values, holds the readings against the
 * ini's requirements and writes a calibration sheet when nothing failed. InstallProductionTest
 * builds the window and its menu item; TestClick then drives a whole run in one call, through
 * StartTest, the measure methods and EndTest. When pause or a measure method returns false it has
 * already called EndTest, so the caller just returns. The grids carry the data: requirements enter
 * at construction, readings during the run, and the sheet is made from both. A stop is only a
 * flag, which pause looks at.
 */
#include "setupforms/uProductionTest.h"

#include "platform/SafeSave.h"
#include "link/uCVCOMPort.h"
#include "loggersetup/uTTi1906.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/RegionalSettings.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int AnalogueGrids = 0; // grids 0, 1 analogue outputs 1, 2; grids 2, 3 digital outputs 1, 2
constexpr int DigitalGrids = 2;
constexpr int MeterRange = 2;
constexpr int IdealColumn = 0;
constexpr int ToleranceColumn = 1;
constexpr int ActualColumn = 2;
const QColor PassColour(Qt::green);
const QColor FailColour(Qt::red);

// QObject::tr would shadow a plain ids() inside the window's members.
using Translations::ids;

void inform(QWidget* parent, const QString& text)
{
    (void)dialogs().message(parent, MessageKind::Information, QString(), text, QMessageBox::Ok);
}

// A grid cell shows its number in the language's form and keeps it with the point, as the test judges it and
// the calibration sheet writes it.
QTableWidgetItem* gridItem(const QString& kept)
{
    auto* item = new QTableWidgetItem(RegionalSettings::ShownKeptNumber(kept));
    item->setData(Qt::UserRole, kept);
    return item;
}

void fillGrid(QTableWidget& grid, const TResultGrid& rows)
{
    // The row count comes from RowCount, not from the number of rows filled, so rows past the last
    // requirement have no items; cell reads those as empty and the run skips them.
    grid.setRowCount(rows.RowCount);
    for (int r = 0; r < rows.Rows.size(); ++r) {
        grid.setItem(r, IdealColumn, gridItem(rows.Rows[r].Ideal));
        grid.setItem(r, ToleranceColumn, gridItem(rows.Rows[r].Tolerance));
    }
}

// Returns the kept form with the decimal point, not the text on show. A missing item and an empty
// one both give an empty string, which the callers take as "no requirement in this row".
QString cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

} // namespace

// The outputs and the meter are kept by reference and must outlive the window. The visible tabs
// are settled here once from the output kind, and later steps use the same list to decide what is
// measured and put on the sheet.
TProductionTest::TProductionTest(IProductionOutputs& outputs, TTTi1906Form& meter, const TProductionTestIni& ini,
                                 const TProductionUnit& unit, QWidget* parent)
    : QWidget(parent, Qt::Window), m_outputs(outputs), m_meter(meter), m_unit(unit), m_unitType(ini.UnitTypeText),
      m_tabsShown(ProductionTabsShown(outputs.OutputKind()))
{
    setObjectName(QStringLiteral("TProductionTest"));
    setWindowTitle(ids("IDS_PRODTEST_CAPTION"));
    buildWidgets(ini);
}

TProductionTest::~TProductionTest()
{
    if (m_comPort)
        m_comPort->DestroyCOMMenu();
}

void TProductionTest::buildWidgets(const TProductionTestIni& ini)
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    m_test = toolbar->addAction(ids("IDS_PRODTEST_TEST"));
    m_test->setObjectName(QStringLiteral("Test"));
    m_stop = toolbar->addAction(ids("IDS_PRODTEST_STOP"));
    m_stop->setObjectName(QStringLiteral("Stop"));
    m_stop->setEnabled(false);
    m_portMenu = new QMenu(TCVCOMPort::PortMenuCaption(1), this);
    m_portMenu->setObjectName(QStringLiteral("COMPortMenu"));
    toolbar->addAction(m_portMenu->menuAction());
    m_close = toolbar->addAction(ids("IDS_CLOSE"));
    m_close->setObjectName(QStringLiteral("CloseItem"));
    m_save = new QAction(this); // clicked by the run, never by the user
    m_save->setObjectName(QStringLiteral("Save"));
    m_save->setVisible(false);
    m_save->setEnabled(false);
    connect(m_test, &QAction::triggered, this, &TProductionTest::TestClick);
    connect(m_stop, &QAction::triggered, this, &TProductionTest::StopClick);
    connect(m_close, &QAction::triggered, this, &QWidget::close);

    m_analogueMeter = new QComboBox(this);
    m_analogueMeter->setObjectName(QStringLiteral("Analogue"));
    m_analogueMeter->addItems(ini.AnalogueMeters);
    // No meter is preselected: the empty text makes confirmMeter refuse the run until the user has
    // chosen one. The digital list below works the same way.
    m_analogueMeter->setCurrentIndex(-1);
    m_digitalMeter = new QComboBox(this);
    m_digitalMeter->setObjectName(QStringLiteral("Digital"));
    m_digitalMeter->addItems(ini.DigitalMeters);
    m_digitalMeter->setCurrentIndex(-1);
    auto* meters = new QGroupBox(ids("IDS_PRODTEST_METERS"), this);
    auto* meterForm = new QFormLayout(meters);
    meterForm->addRow(ids("IDS_PRODTEST_ANALOGUE"), m_analogueMeter);
    meterForm->addRow(ids("IDS_PRODTEST_DIGITAL"), m_digitalMeter);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    const char* names[4] = {"Analogue_Results1", "Analogue_Results2", "Digital_Results1", "Digital_Results2"};
    const char* captions[4] = {"IDS_PRODTEST_ANALOGUE1", "IDS_PRODTEST_ANALOGUE2", "IDS_PRODTEST_DIGITAL1",
                               "IDS_PRODTEST_DIGITAL2"};
    const TResultGrid analogue = RequirementGrid(ini.Analogue, true);
    const TResultGrid digital = RequirementGrid(ini.Digital, false);
    for (int i = 0; i < 4; ++i) {
        auto* grid = new QTableWidget(0, 3, m_pages);
        grid->setObjectName(QLatin1String(names[i]));
        grid->setHorizontalHeaderLabels({ids("IDS_PRODTEST_IDEAL"), ids("IDS_PRODTEST_TOLERANCE"), ids("IDS_PRODTEST_ACTUAL")});
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Indexes 0 and 1 take the analogue requirements, 2 and 3 the digital ones, so both
        // outputs of a sort are tested against the same rows.
        fillGrid(*grid, i < DigitalGrids ? analogue : digital);
        m_grids[i] = grid;
        m_pages->addTab(grid, ids(captions[i]));
    }
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar);
    layout->addWidget(meters);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_progress);

    m_comPort = new TCVCOMPort(QStringLiteral("CVCOMPort1"), this);
    m_comPort->COM_Menu = m_portMenu;
    // The menu acts on the meter's own port, the one the readings come through, so choosing a port
    // here sets up the meter.
    m_comPort->COMM1 = &m_meter.TTiCommPort();
    m_comPort->AutoOpen = true;
}

void TProductionTest::showEvent(QShowEvent* event)
{
    // A window can be shown many times; the flag keeps the port menu from being made again and the
    // tabs from being set again.
    if (!m_menuMade) {
        m_menuMade = true;
        m_comPort->CreateCOMMenu();
        for (int i = 3; i >= 0; --i)
            m_pages->setTabVisible(i, m_tabsShown.value(i));
    }
    QWidget::showEvent(event);
}

void TProductionTest::closeEvent(QCloseEvent* event)
{
    // The Close action is disabled during a run, but the title bar still reaches this point.
    // Accepting the event would close the window while TestClick is still at work in it.
    if (m_running) {
        StopClick(); // the run ends itself before its next reading; the window stays until then
        event->ignore();
        return;
    }
    if (m_outputsMoved && m_outputs.Window()) {
        m_outputs.Window()->move(m_outputsKeptAt);
        m_outputsMoved = false;
    }
    QWidget::closeEvent(event);
}

void TProductionTest::ShowBesideOutputWindow(QWidget* mainWindow)
{
    // With the main window at (100, 50) and a frame 80 high, the output window goes to (100, 130);
    // if its frame is 600 wide, the test opens at (700, 130). The old position is kept first, for
    // closeEvent to put back.
    if (QWidget* window = m_outputs.Window()) {
        m_outputsKeptAt = window->pos();
        m_outputsMoved = true;
        if (mainWindow)
            window->move(mainWindow->x(), mainWindow->y() + mainWindow->frameGeometry().height());
        move(window->x() + window->frameGeometry().width(), window->y());
    }
    show();
    raise();
}

// AskText, when set, takes the place of the dialog. An empty optional means cancelled, which
// differs from an empty text that was confirmed.
std::optional<QString> TProductionTest::ask(const QString& caption, const QString& prompt, const QString& value)
{
    if (AskText)
        return AskText(caption, prompt, value);
    bool ok = false;
    const QString typed = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

// True only when a meter is chosen and the user answers Yes to its name; an empty choice gets a
// request to pick one and no question.
bool TProductionTest::confirmMeter(const QString& meter, const char* pleaseKey, const char* isKey)
{
    if (meter.isEmpty()) {
        inform(this, ids(pleaseKey));
        return false;
    }
    return dialogs().message(this, MessageKind::Question, QString(),
                             ids(isKey) + meter + QLatin1Char('\n') + ids("IDS_PRODTEST_ISCORRECT"),
                             QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void TProductionTest::TestClick()
{
    // The window goes on handling events while dialogs are open, so a second trigger could arrive
    // inside a run; it is dropped here.
    if (m_running)
        return;
    // Old readings are cleared before the meters are confirmed, so answering No leaves the Actual
    // column blank. The new items also take away the pass and fail colours.
    for (QTableWidget* grid : m_grids)
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->setItem(row, ActualColumn, new QTableWidgetItem);
    if (!confirmMeter(m_analogueMeter->currentText(), "IDS_PRODTEST_PLEASEANALOGUE", "IDS_PRODTEST_ANALOGUEIS")
        || !confirmMeter(m_digitalMeter->currentText(), "IDS_PRODTEST_PLEASEDIGITAL", "IDS_PRODTEST_DIGITALIS"))
        return;
    m_running = true;
    m_stopRequested = false;
    // Starts true and is only ever lowered during the run, so one failed reading decides the
    // result.
    m_allPassed = true;
    // On failure EndTest is called although StartTest was not, so an outputs implementation must
    // accept EndTest without a StartTest before it.
    if (!m_outputs.PrepareOutputs()) {
        EndTest(ids("IDS_PRODTEST_PREPAREFAIL") + QLatin1Char('\n') + ids("IDS_PRODTEST_ABORTING"));
        return;
    }
    StartTest();
    // The meter is set to DC volts and its range once for the run, then given time before the
    // first reading.
    m_meter.SelectVDC();
    m_meter.SetRange(MeterRange);
    if (!pause(Delays.AfterRange))
        return;
    // Outputs count from 1 and grids from 0: analogue output 2 is grid 0 + 2 - 1 = 1, and digital
    // output 1 is grid 2 + 1 - 1 = 2. Outputs whose tab is hidden are skipped.
    for (int output = 1; output <= 2; ++output)
        if (m_tabsShown.value(AnalogueGrids + output - 1) && !measureAnalogue(output))
            return;
    for (int output = 1; output <= 2; ++output)
        if (m_tabsShown.value(DigitalGrids + output - 1) && !measureDigital(output))
            return;
    // The outputs are released before the result is reported or saved, so they are not held at a
    // test value while the user answers the save questions.
    EndTest(QString());
    if (m_allPassed)
        SaveClick();
    else
        inform(this, ids("IDS_PRODTEST_FAILED"));
}

void TProductionTest::StartTest()
{
    m_test->setEnabled(false);
    m_portMenu->setEnabled(false);
    m_close->setEnabled(false);
    m_stop->setEnabled(true);
    m_progress->setValue(0);
    // Counts the rows the measure methods will visit, those with an ideal value on a visible tab.
    // Each of them moves the bar by one, so a finished run fills it exactly.
    int readings = 0;
    for (int i = 0; i < 4; ++i)
        if (m_tabsShown.value(i))
            for (int row = 0; row < m_grids[i]->rowCount(); ++row)
                readings += cell(*m_grids[i], row, IdealColumn).isEmpty() ? 0 : 1;
    // A maximum of 0 would turn the bar into Qt's endless busy display, hence at least 1.
    m_progress->setMaximum(std::max(readings, 1));
    m_outputs.StartTest();
}

// The outputs are ended before the message, so they do not wait for the user to dismiss it.
// m_running falls only afterwards: until then a new run cannot start and the window cannot close.
// An empty message ends the run silently.
void TProductionTest::EndTest(const QString& message)
{
    m_outputs.EndTest();
    if (!message.isEmpty())
        inform(this, message);
    m_running = false;
    m_test->setEnabled(true);
    m_portMenu->setEnabled(true);
    m_close->setEnabled(true);
    m_stop->setEnabled(false);
}

// Ends nothing by itself. The run notices the flag at its next pause, so a meter reading or a
// dialog in progress is finished first.
void TProductionTest::StopClick()
{
    m_stopRequested = true;
}

// Waits between readings; a stop asked for meanwhile ends the run here.
bool TProductionTest::pause(int ms)
{
    (void)Waiting::delay(ms, &m_stopRequested);
    // The flag alone decides, not the delay's result, so a stop asked for before this pause began
    // also ends the run here.
    if (!m_stopRequested)
        return true;
    EndTest(ids("IDS_PRODTEST_STOPPED"));
    return false;
}

void TProductionTest::judge(QTableWidget& grid, int row, const QString& reading)
{
    QTableWidgetItem* actual = gridItem(reading);
    // Judged on the kept texts, so the language's number form cannot change the verdict.
    const bool pass = JudgeReading(cell(grid, row, IdealColumn), cell(grid, row, ToleranceColumn), reading);
    actual->setBackground(pass ? PassColour : FailColour);
    m_allPassed = m_allPassed && pass;
    // From here the table owns the item. It has to be in the grid before scrollToItem can find it.
    grid.setItem(row, ActualColumn, actual);
    grid.scrollToItem(actual);
    m_progress->setValue(m_progress->value() + 1);
}

// Forces each ideal value in turn, waits and reads the meter. False means the run is over and
// EndTest has been called. A value that cannot be set or a meter that does not answer ends the
// run, while a reading out of tolerance is only marked and the next row follows.
bool TProductionTest::measureAnalogue(int output)
{
    QTableWidget& grid = *m_grids[AnalogueGrids + output - 1];
    m_pages->setCurrentWidget(&grid);
    inform(this, m_outputs.OutputKind() == TProductionOutputKind::SecondGeneration
                     ? ids("IDS_PRODTEST_CONNECTANALOGUE2G")
                     : ids("IDS_PRODTEST_CONNECTANALOGUEOUT").arg(output));
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString ideal = cell(grid, row, IdealColumn);
        if (ideal.isEmpty())
            continue;
        if (!m_outputs.SetTestValue(true, ForcedValue(m_outputs.OutputKind(), true, ideal))) {
            EndTest(ids("IDS_PRODTEST_SETANALOGUEFAIL").arg(output).arg(ideal) + QLatin1Char('\n')
                    + ids("IDS_PRODTEST_ABORTING"));
            return false;
        }
        // The wait lies between setting the value and reading it, so the output and the meter have
        // time to settle; without it the reading could belong to the row before.
        if (!pause(Delays.BeforeVolts))
            return false;
        const std::optional<double> volts = m_meter.ReadValue();
        if (!volts) {
            EndTest(ids("IDS_PRODTEST_NOMETER") + QLatin1Char('\n') + ids("IDS_PRODTEST_ABORTINGLC"));
            return false;
        }
        judge(grid, row, ReadingText(*volts, true));
    }
    return pause(Delays.BetweenOutputs);
}

// Same pattern as measureAnalogue, but the user types the frequency in, so a missing reading fails
// its row and does not end the run.
bool TProductionTest::measureDigital(int output)
{
    QTableWidget& grid = *m_grids[DigitalGrids + output - 1];
    m_pages->setCurrentWidget(&grid);
    // Only the slip sensor's message carries the real output number; the third generation's says
    // 1, and the second generation's text takes no number.
    const bool numbered = m_outputs.OutputKind() == TProductionOutputKind::SlipSensor;
    inform(this, m_outputs.OutputKind() == TProductionOutputKind::SecondGeneration
                     ? ids("IDS_PRODTEST_CONNECTDIGITAL2G")
                     : ids("IDS_PRODTEST_CONNECTDIGITALOUT").arg(numbered ? output : 1));
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString ideal = cell(grid, row, IdealColumn);
        if (ideal.isEmpty())
            continue;
        if (!m_outputs.SetTestValue(false, ForcedValue(m_outputs.OutputKind(), false, ideal))) {
            EndTest(ids("IDS_PRODTEST_SETDIGITALFAIL").arg(ideal) + QLatin1Char('\n') + ids("IDS_PRODTEST_ABORTING"));
            return false;
        }
        if (!pause(Delays.BeforeHertz))
            return false;
        const std::optional<QString> typed =
            ask(ids("IDS_PRODTEST_ENTERREADING"), QStringLiteral("Hz"), QStringLiteral("0"));
        // Cancelling and typing something that is not a number come to the same here: no value,
        // and the row fails.
        const std::optional<double> hertz = typed ? RegionalSettings::ReadNumber(*typed) : std::nullopt;
        if (hertz) {
            judge(grid, row, ReadingText(*hertz, false));
            continue;
        }
        // Stored as the kept text too, so the grid shows that a reading was asked for and not
        // obtained. This path does by hand what judge does for a number, including the progress
        // step.
        QTableWidgetItem* actual = gridItem(QStringLiteral("NaN"));
        actual->setBackground(FailColour);
        grid.setItem(row, ActualColumn, actual);
        m_allPassed = false;
        m_progress->setValue(m_progress->value() + 1);
    }
    return true;
}

// Gathers the ideal and actual texts of the visible outputs, leaving out rows without an ideal
// value, as the run does. Numbers follow the grid's place, so if only output 2 were visible it
// would still be listed as 2.
QList<TSheetOutput> TProductionTest::sheetOutputs(bool analogue) const
{
    QList<TSheetOutput> outputs;
    const int first = analogue ? AnalogueGrids : DigitalGrids;
    for (int n = 1; n <= 2; ++n) {
        if (!m_tabsShown.value(first + n - 1))
            continue;
        TSheetOutput output;
        output.Number = n;
        const QTableWidget& grid = *m_grids[first + n - 1];
        for (int row = 0; row < grid.rowCount(); ++row)
            if (!cell(grid, row, IdealColumn).isEmpty())
                output.Rows.append({cell(grid, row, IdealColumn), cell(grid, row, ActualColumn)});
        outputs << output;
    }
    return outputs;
}

void TProductionTest::SaveClick()
{
    const QString folder = QDir(SheetRoot).filePath(m_unitType + QStringLiteral("/Data"));
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // ends the save.
    if (!QDir().mkpath(folder)) {
        inform(this, ids("IDS_PRODTEST_NODIR").arg(QDir::toNativeSeparators(folder)) + QLatin1Char('\n')
                         + ids("IDS_PRODTEST_CANNOTSAVE"));
        return;
    }
    QString name = CalibrationSheetName(m_unitType, m_unit.SerialNumber);
    // The question is asked only if the file exists; Yes keeps the name and overwrites, No leads
    // to asking for another name.
    if (QFileInfo::exists(QDir(folder).filePath(name))
        && dialogs().message(this, MessageKind::Question, QString(),
                             ids("IDS_PRODTEST_EXISTS") + QLatin1Char('\n') + ids("IDS_PRODTEST_OVERWRITE"),
                             QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes) {
        const std::optional<QString> other = ask(ids("IDS_PRODTEST_SAVECAPTION"), ids("IDS_PRODTEST_ENTERFILENAME"), name);
        // Cancel keeps the sheet already there.
        if (!other || QFileInfo(other->trimmed()).fileName().isEmpty()) {
            inform(this, ids("IDS_PRODTEST_NOTSAVED"));
            return;
        }
        // Only the last part of what was typed is used, so the sheet stays in the unit type's
        // folder: "old/sheet1" becomes "sheet1".
        name = QFileInfo(other->trimmed()).fileName();
    }
    TSheetInfo info{m_unitType,         m_unit.SerialNumber, m_unit.Firmware, m_unit.GpsRevision,
                    QDateTime::currentDateTime(), m_analogueMeter->currentText(), m_digitalMeter->currentText()};
    // The sheet records the meters as selected now and the time of saving, not the time the run
    // began.
    const QStringList lines = CalibrationSheetLines(info, sheetOutputs(true), sheetOutputs(false));
    TSafeSave sheet(QDir(folder).filePath(name));
    // The steps run in order and stop at the first failure, so Commit is reached only after a
    // complete write. Lines are joined with CR LF, with none added after the last.
    if (!sheet.Open() || !sheet.Write(lines.join(QStringLiteral("\r\n")).toUtf8()) || !sheet.Commit()) {
        inform(this, ids("IDS_PRODTEST_CANNOTSAVE") + QLatin1Char('\n') + sheet.ErrorText());
        return;
    }
    inform(this, ids("IDS_PRODTEST_SAVED"));
}

// Returns nullptr when the test is not offered. Outside production mode that happens silently; a
// missing or unusable ini is reported to the user first.
TProductionTest* InstallProductionTest(IProductionOutputs& outputs, QMenu& menu, const TProductionInstall& install,
                                       QWidget* mainWindow)
{
    if (!install.ProductionMode)
        return nullptr;
    QWidget* owner = outputs.Window();
    QFile file(QDir(install.IniFolder).filePath(QLatin1String(ProductionTest::IniFileName)));
    if (!file.exists()) {
        inform(owner, ids("IDS_PRODTEST_NOINI"));
        return nullptr;
    }
    // A file that exists but cannot be opened is passed on as empty text, leaving the verdict to
    // the loader.
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    const TProductionIniLoad load = LoadProductionTestIni(text, install.PartNumbers);
    if (!load.Ok) {
        inform(owner, load.Error);
        return nullptr;
    }
    // The meter is made first because the test holds a reference to it and takes its port during
    // construction.
    auto* meter = new TTTi1906Form(owner);
    auto* test = new TProductionTest(outputs, *meter, load.Ini, install.Unit, owner);
    test->SheetRoot = install.SheetRoot;
    QAction* item = menu.addAction(ids("IDS_PRODTEST_CAPTION"));
    item->setObjectName(QStringLiteral("ProductionTest_Item"));
    // The test is the connection's context object, so the link is dropped when the test is
    // destroyed; the next line then removes the menu item as well.
    QObject::connect(item, &QAction::triggered, test, [test, mainWindow] { test->ShowBesideOutputWindow(mainWindow); });
    QObject::connect(test, &QObject::destroyed, item, &QObject::deleteLater);
    (void)Waiting::delay(0);
    return test;
}

QString ProductionSheetRoot(SettingsStore& settings)
{
    const SettingsStore::ReadResult read =
        settings.read(QStringLiteral("\\Options"), QStringLiteral("Calibration Sheet Folder"), SettingsStore::Kind::Text);
    // A setting that is missing, is not text or is empty falls through to the Calibration folder
    // under the program's root.
    if (read.status == SettingsStore::ReadStatus::Found && read.value)
        if (const auto* text = std::get_if<QString>(&*read.value); text && !text->isEmpty())
            return *text;
    return QDir(ProgramFolders().root()).filePath(QStringLiteral("Calibration"));
}
