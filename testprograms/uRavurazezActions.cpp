// What the coastdown window does: start-up, the buttons, live samples, the replay and the options.
#include "uRavurazezForm.h"

#include "uRavurazezDialogs.h"
#include "uTestShell.h"

#include "core/uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/RegionalSettings.h"
#include "platform/Shell.h"
#include "platform/Translations.h"

#include <qcustomplot.h>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <cmath>

namespace TestPrograms
{
namespace
{
const QString Options = QStringLiteral("\\Options");
const QString CustomTest = QStringLiteral("\\Options\\CustomTest");
constexpr int FastChunk = 2000; // replay samples per turn of the event loop in a fast replay

using Translations::ids;

QString statusKey(TCoastdownStatus status)
{
    switch (status) {
    case TCoastdownStatus::Stopped:
    case TCoastdownStatus::StoppedByUser: return ids("IDS_STOPPED");
    case TCoastdownStatus::TestArmed: return ids("IDS_TEST_ARMED");
    case TCoastdownStatus::WaitingForStartSpeed: return ids("IDS_WAITING_FOR_START_SPEED");
    case TCoastdownStatus::Running: return ids("IDS_RUNNING");
    case TCoastdownStatus::TestOK: return ids("IDS_TEST_OK");
    case TCoastdownStatus::Simulating: return ids("IDS_Simulating");
    }
    return QString();
}

constexpr std::array AllStatuses{TCoastdownStatus::Stopped,     TCoastdownStatus::StoppedByUser,
                                 TCoastdownStatus::TestArmed,   TCoastdownStatus::WaitingForStartSpeed,
                                 TCoastdownStatus::Running,     TCoastdownStatus::TestOK,
                                 TCoastdownStatus::Simulating};

QString statusColour(TCoastdownStatus status)
{
    switch (status) {
    case TCoastdownStatus::Stopped: return QStringLiteral("#FC8C49");
    case TCoastdownStatus::StoppedByUser: return QStringLiteral("red");
    case TCoastdownStatus::TestArmed: return QStringLiteral("aqua");
    case TCoastdownStatus::WaitingForStartSpeed: return QStringLiteral("yellow");
    default: return QStringLiteral("lime");
    }
}

// A readout's number; one that rounds to nothing shows as 0, never as -0.00.
QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return RegionalSettings::ShownNumber(std::round(value * scale) == 0 ? 0.0 : value, decimals);
}

// hh:mm:ss.hh of seconds of the day, rounded to hundredths as a whole.
QString utcText(double seconds)
{
    const long long hundredths = std::llround(seconds * 100);
    const long long s = hundredths / 100;
    const auto two = [](long long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const double secondsOfMinute = double(s % 60) + double(hundredths % 100) / 100;
    return two(s / 3600 % 24) + QLatin1Char(':') + two(s / 60 % 60) + QLatin1Char(':') +
           RegionalSettings::ShownNumber(secondsOfMinute, 2, 'f', 2);
}
} // namespace

void TForm1::StartUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    m_globals.Units.SetVelocityUnit(TUnitsOfMeasurement::Kmh);
    m_chartRange = RegistryRoutines.IntegerValue(Options, QStringLiteral("SpeedChartRange"), 24, RegistryRead, true);
    if (m_chartRange < 2)
        m_chartRange = 24;
    m_timescaleEdit->setText(QString::number(m_chartRange));
    setChartRange(m_chartRange);
    const bool useImu = RegistryRoutines.IntegerValue(Options, QStringLiteral("UseIMU"), 1, RegistryRead, true) == 1;
    m_useImu->setChecked(useImu);
    m_test.UseIMU = useImu;
    m_chart1->legend->setVisible(useImu);

    m_port->ReadSettings();
    if (m_port->PortChosen()) {
        const SerialOpenResult opened = m_port->OpenSelected();
        if (!opened.ok)
            dialogs().message(this, MessageKind::Warning, windowTitle(),
                              ids("IDS_RZ_COMMNOTAVAILABLE").arg(m_port->SelectedPort()), QMessageBox::Ok);
    }
    // An open port that stays silent is a lost stream too.
    if (m_port->Comm1().isOpen()) m_stream->Start();
    m_test.ResetFilters();
    m_test.BeepCount = 0;
    m_replaySpeed = 0;
    m_utc->clear();

    const int unit = RegistryRoutines.IntegerValue(Options, QStringLiteral("VelocityUnits"), 1, RegistryRead, true);
    m_replaySpeed = RegistryRoutines.IntegerValue(Options, QStringLiteral("PlaybackSpeed"), 0, RegistryRead, true);
    QString folder = ProgramFolders().path(ProgramFolders::Folder::TestLogs);
    RegistryRoutines.StringValue(Options, QStringLiteral("LogFileFolder"), folder, RegistryRead, true);
    (void)QDir().mkpath(folder);
    m_log.SetFolder(folder);

    // Range 1 is read back too, so that its edits outlive a restart.
    for (int r = 1; r <= 5; ++r) {
        const QString n = r == 1 ? QString() : QString::number(r);
        const TTestRange defaults = r == 1 ? TTestRange{45, 15, 10} : TTestRange{125, 85, 10};
        TTestRange& range = m_ranges[size_t(r - 1)];
        range.StartSpeed =
            RegistryRoutines.IntegerValue(CustomTest, QStringLiteral("StartSpeed") + n, defaults.StartSpeed, RegistryRead, true);
        range.EndSpeed =
            RegistryRoutines.IntegerValue(CustomTest, QStringLiteral("EndSpeed") + n, defaults.EndSpeed, RegistryRead, true);
        range.Increment =
            RegistryRoutines.IntegerValue(CustomTest, QStringLiteral("Increments") + n, defaults.Increment, RegistryRead, true);
    }
    setTestRangeTitles();
    setUnits(unit == 1);
    TestRangeClick();
}

void TForm1::setTestRangeTitles()
{
    for (int r = 0; r < 5; ++r) {
        const TTestRange& range = m_ranges[size_t(r)];
        m_testRange->button(r)->setText(QStringLiteral("%1-%2").arg(range.StartSpeed).arg(range.EndSpeed));
    }
}

void TForm1::setUnits(bool kmh)
{
    m_test.Mph = !kmh;
    m_globals.Units.SetVelocityUnit(kmh ? TUnitsOfMeasurement::Kmh : TUnitsOfMeasurement::Mph);
    const QString text = m_test.UnitLine();
    m_unitLabel->setText(text);
    m_chart1->yAxis->setLabel(text);
    (kmh ? m_kmh : m_mph)->setChecked(true);
    RegistryRoutines.IntegerValue(Options, QStringLiteral("VelocityUnits"), kmh ? 1 : 0, RegistryWrite, true);
}

void TForm1::unitsChosen(bool kmh)
{
    if (kmh == !m_test.Mph)
        return;
    // A run's bands and times, a test's two directions and a series' statistics and log hold one unit each.
    if (m_test.UnderWay()) {
        (m_test.Mph ? m_mph : m_kmh)->setChecked(true);
        dialogs().message(this, MessageKind::Warning, windowTitle(), ids("IDS_RZ_UNITSINTEST"), QMessageBox::Ok);
        return;
    }
    // The corrected speed carries on in the new unit from where it was, and the speeds already drawn go on
    // under the new axis title in its unit; the range lines are the range's numbers, which keep their values
    // in either unit.
    const double factor = m_test.ChangeSpeedUnit(!kmh);
    for (QCPGraph* speeds : {m_speedSeries[0], m_speedSeries[4]})
        for (QCPGraphData& point : *speeds->data())
            point.value *= factor;
    m_chart1->yAxis->rescale();
    m_chart1->replot(QCustomPlot::rpQueuedReplot);
    setUnits(kmh);
}

// ---- buttons ------------------------------------------------------------------------------------------------

void TForm1::StartButtonClick()
{
    m_stopRequest = false;
    if (m_replayJustStarted && !m_test.Started() && !m_log.IsOpen()) {
        m_test.SourceLine = QStringLiteral("Simulation: ") + m_replayFile;
    } else if (!m_replay) {
        m_test.SourceLine = QStringLiteral("Live data");
    }
    const bool wasActive = m_test.Started() || m_test.Armed() || m_test.Running() || m_log.IsOpen();
    const QString error = m_test.Start();
    if (!error.isEmpty())
        dialogs().message(this, MessageKind::Error, windowTitle(), error, QMessageBox::Ok);
    if (wasActive)
        stopReplay();
    refresh();
}

void TForm1::ResetButtonClick()
{
    stopReplay();
    m_test.Reset();
    for (int i = 0; i < 3; ++i)
        m_speedSeries[size_t(i)]->data()->clear();
    refresh();
    m_startButton->setFocus();
}

void TForm1::ResetDirectionButtonClick()
{
    m_test.ResetDirection();
    refresh();
}

void TForm1::TestRangeClick()
{
    const int index = std::max(0, m_testRange->checkedId());
    m_test.Range = m_ranges[size_t(index)];
    ResetButtonClick();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2: m_startButton->click(); return;
    case Qt::Key_F7: m_resetButton->click(); return;
    case Qt::Key_F8: m_resetDirectionButton->click(); return;
    default: QMainWindow::keyPressEvent(event);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    stopReplay();
    // The log always ends with its summary, also between runs.
    m_test.Reset();
    QMainWindow::closeEvent(event);
}

// ---- samples ------------------------------------------------------------------------------------------------

void TForm1::process_LiveTest()
{
    // While a file is loaded for replay the live stream must not mix its samples into the test.
    if (m_replay)
        return;
    m_stream->Sample();
    const TCoastdownInput input = m_test.LiveInput(m_comms.Speed, m_comms.TimeOfDay, m_imuMask,
                                                   [this](int slot) { return m_comms.GetChannel(slot); });
    m_test.Process(input, true);
    m_utc->setText(utcText(m_comms.TimeOfDay));
    refresh();
}

void TForm1::streamLost()
{
    if (m_replay)
        return;
    // A run whose samples stopped cannot be timed: it is taken back as Reset direction does.
    if (m_test.Running())
        m_test.ResetDirection();
    // What comes after the silence is a new source: the corrected speed starts again from its GPS speed.
    m_test.ResetFilters();
    m_utc->clear();
    refresh();
}

bool TForm1::noLiveData() const
{
    return !m_replay && (m_stream->Lost() || !m_port->Comm1().isOpen());
}

void TForm1::refresh()
{
    // Without a stream every live readout is blank rather than a last value shown as if it were live.
    if (noLiveData()) {
        for (QLabel* readout : {m_utc, m_speed, m_xDisplay, m_yDisplay, m_directionLabel})
            readout->clear();
    } else {
        m_speed->setText(fixed(m_test.UsedSpeed, 1));
        m_xDisplay->setText(fixed(m_test.X1, 2));
        m_yDisplay->setText(fixed(m_test.Y1, 2));
        m_directionLabel->setText(ids(m_test.Decelerating ? "IDS_Decelerating" : "IDS_Accel"));
    }
    m_alignmentLabel->setText(m_test.AlignmentError ? ids("IDS_RZ_ALIGNMENTERROR") : QString());
    if (m_alignmentAid)
        m_alignmentAid->MovePoint(m_test.Y2, m_test.X3);
    showStatus();
    refreshGrid();
}

void TForm1::fitStatusPanel()
{
    QStringList texts{ids("IDS_ZR_NOSERIALCOMMS")};
    for (const TCoastdownStatus status : AllStatuses)
        texts << statusKey(status);
    const QFontMetrics metrics(m_status->font());
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The room a centred text needs, plus a character's width at each end.
    m_status->setMinimumWidth(widest + 2 * metrics.averageCharWidth() + 2 * m_status->margin());
}

void TForm1::showStatus()
{
    const TCoastdownStatus status = m_replay && m_replayJustStarted && !m_test.Started() && !m_test.Armed()
                                        ? TCoastdownStatus::Simulating
                                        : m_test.Status();
    const bool lost = m_stream->Lost() && !m_replay;
    ShowPanel(*m_status,
              lost ? ids("IDS_ZR_NOSERIALCOMMS")
                   : statusKey(status == TCoastdownStatus::Simulating ? status : m_test.Status()),
              QStringLiteral("background: %1;").arg(lost ? QStringLiteral("red") : statusColour(m_test.Status())));
    m_startButton->setText(ids(m_test.StartShowsStop() ? "IDS_StopF2" : "IDS_StartF2"));
    const QString log = m_log.ShownFileName();
    m_logName->setText(log.isEmpty() ? QString() : ids("IDS_RZ_TESTLOGNAME").arg(QDir::toNativeSeparators(log)));
}

void TForm1::refreshGrid()
{
    if (m_grid->columnCount() < m_test.Columns())
        m_grid->setColumnCount(m_test.Columns());
    for (int column = 0; column < m_test.Columns(); ++column) {
        for (int row = 0; row < TCoastdown::GridRows; ++row) {
            // The series keeps its numbers with the point, as its log writes them; the window shows them in
            // the language's form. A cell changes a few times a run while the grid is refreshed on every
            // sample, so the shown form is made only when the kept one changed.
            const QString kept = m_test.Cell(column, row);
            QTableWidgetItem* item = m_grid->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_grid->setItem(row, column, item);
            }
            if (item->data(Qt::UserRole).toString() != kept) {
                item->setData(Qt::UserRole, kept);
                item->setText(RegionalSettings::ShownKeptNumber(kept));
            }
        }
        if (QTableWidgetItem* accuracy = m_grid->item(6, column)) {
            const TCellColour colour = m_test.CellColour(column);
            const QBrush brush = colour == TCellColour::Good   ? QBrush(QColor(0, 255, 0))
                                 : colour == TCellColour::Poor ? QBrush(QColor(0xFC, 0x8C, 0x49))
                                                               : QBrush();
            if (accuracy->background() != brush)
                accuracy->setBackground(brush);
        }
    }
}

// ---- options ------------------------------------------------------------------------------------------------

void TForm1::chooseLogFolder()
{
    const QString folder = dialogs().existingFolder(this, ids("IDS_RZ_LOGFILELOCATION"), m_log.Folder());
    if (folder.isEmpty())
        return;
    QString stored = QDir::cleanPath(folder);
    RegistryRoutines.StringValue(Options, QStringLiteral("LogFileFolder"), stored, RegistryWrite, true);
    m_log.SetFolder(stored);
}

void TForm1::customTestRange()
{
    TEnterTestRangeForm form(m_ranges, this);
    if (form.exec() != QDialog::Accepted)
        return;
    m_ranges = form.Ranges();
    setTestRangeTitles();
    for (int r = 1; r <= 5; ++r) {
        const QString n = r == 1 ? QString() : QString::number(r);
        TTestRange& range = m_ranges[size_t(r - 1)];
        RegistryRoutines.IntegerValue(CustomTest, QStringLiteral("StartSpeed") + n, range.StartSpeed, RegistryWrite, true);
        RegistryRoutines.IntegerValue(CustomTest, QStringLiteral("EndSpeed") + n, range.EndSpeed, RegistryWrite, true);
        RegistryRoutines.IntegerValue(CustomTest, QStringLiteral("Increments") + n, range.Increment, RegistryWrite, true);
    }
    TestRangeClick();
}

void TForm1::showManual()
{
    ShowManual(this, QStringLiteral("Ravurazez Software Manual.pdf"));
}

void TForm1::choosePort(const TPortEntry& entry)
{
    // Choosing a port goes back to live data. A live series keeps its results; a replay's series ends (its
    // log closed with its summary) and the filters start again on the new source.
    if (m_replay) {
        m_replay = false;
        m_replayJustStarted = false;
        stopReplay();
        ResetButtonClick();
        m_test.ResetFilters();
    }
    if (ChoosePort(*m_port, entry, this)) m_stream->Start();
    refresh();
}

// ---- replay -------------------------------------------------------------------------------------------------

void TForm1::stopReplay()
{
    m_replayTimer.stop();
    m_stopRequest = true;
}

void TForm1::Load_ItemClick()
{
    const std::optional<int> rate = AskSampleRate();
    if (!rate)
        return;
    // The results on show stay until a file is actually replayed: a cancelled or refused load keeps them.
    const QString path = dialogs().openFileName(this, ids("IDS_RZ_LOADZAV"), QString(),
                                                fileFilter(QStringLiteral("ZAV"), {QStringLiteral("zav")}));
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().message(this, MessageKind::Error, windowTitle(), file.errorString(), QMessageBox::Ok);
        return;
    }
    m_status->setText(ids("IDS_Simulating"));
    QProgressDialog progress(ids("IDS_RZ_LOADINGFILE"), QString(), 0, 100, this);
    progress.setObjectName(QStringLiteral("TProgressForm"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    TReplayOptions options;
    options.FileRate = *rate;
    options.Mph = m_test.Mph;
    options.Progress = [&progress](int percent) {
        progress.setValue(percent);
        return true;
    };
    TReplayLoad load = LoadReplayFile(file, options);
    progress.close();
    if (!load.Ok) {
        refresh();
        dialogs().message(this, MessageKind::Error, windowTitle(), load.Message, QMessageBox::Ok);
        return;
    }
    m_test.ResetFilters();
    m_replayTimer.stop();
    m_replay = true;
    m_replayJustStarted = false;
    ResetButtonClick();
    m_entries = std::move(load.Entries);
    m_replayPeriodMs = load.PeriodMs;
    m_replayPosition = 0;
    m_replayFile = QFileInfo(path).fileName();
    m_replayJustStarted = true;
    StartButtonClick();
    m_replayJustStarted = false;
    if (!m_test.Started())
        return; // the log could not be opened
    m_stopRequest = false;
    runReplay();
}

void TForm1::runReplay()
{
    int interval = 1;
    if (m_replaySpeed == 1)
        interval = int(m_replayPeriodMs / 5);
    else if (m_replaySpeed != 2)
        interval = int(m_replayPeriodMs / 14);
    m_replayTimer.setInterval(std::max(1, m_replaySpeed == 2 ? 0 : interval));
    if (m_replaySpeed == 2)
        m_replayTimer.setInterval(0);
    m_replayTimer.start();
}

void TForm1::feedEntry(const TReplayEntry& entry)
{
    const bool draw = m_replayPosition % 5 == 0;
    m_test.Process({entry.Speed, entry.Time, entry.X, entry.Y}, draw);
    if (draw) {
        m_utc->setText(utcText(entry.Time));
        refresh();
    }
}

void TForm1::Timer1Timer()
{
    // A fast replay takes a chunk per turn of the event loop, so Reset and the menus still work.
    const int chunk = m_replaySpeed == 2 ? FastChunk : 1;
    for (int i = 0; i < chunk && !m_stopRequest && m_replayPosition < int(m_entries.size()); ++i) {
        const TReplayEntry entry = m_entries[size_t(m_replayPosition)];
        ++m_replayPosition;
        feedEntry(entry);
    }
    if (m_stopRequest || m_replayPosition >= int(m_entries.size())) {
        m_replayTimer.stop();
        refresh();
    }
}

} // namespace TestPrograms
