// What the aquaplaning windows do: start-up, the sequences' buttons, live samples, the files and options.
#include "uZoreredarForm.h"

#include "uTestShell.h"
#include "uZoreredarFiles.h"

#include "core/uRegistryRoutines.h"
#include "core/uWindowPositions.h"
#include "platform/Dialogs.h"
#include "platform/GridFit.h"
#include "platform/ProgramFolders.h"
#include "platform/RegionalSettings.h"
#include "platform/SafeSave.h"
#include "platform/Shell.h"
#include "platform/Translations.h"

#include <qcustomplot.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

#include <utility>

namespace TestPrograms
{
namespace
{
// The three start buttons refuse below this count and the live status warns; exactly 4 is enough,
// as each check uses "less than".
constexpr int MinSatellites = 4;
// Width of the graph's x axis in samples: at 20 samples a second, 1200 span one minute.
// updateDisplays keeps twice as many points.
constexpr int GraphSamples = 1200;

using Translations::ids;

// Any value other than 1 and 2, 0 included, reads as km/h.
QString speedUnit(int unit)
{
    return unit == 1 ? QStringLiteral("mph") : unit == 2 ? ids("IDS_KNOTS") : QStringLiteral("km/h");
}
} // namespace

// Connects the test logic to the windows: m_test decides when something happens, and these hooks
// carry it out. They hold this, so the form must live as long as m_test may call them. The form's
// own code also calls Message and MainStatus through m_test.Do, so the wiring has to come before
// StartUp, which may already report a damaged configuration.
void TZoreredarForm::wireTest()
{
    TAquaplaning::Hooks& h = m_test.Do;
    h.StatusWindowText = [this](const QString& text, const QColor& colour) {
        ShowPanel(*m_statusForm->Panel, text,
                  QStringLiteral("background: %1; font: bold 14pt;").arg(colour.name()));
    };
    // The text and colour are kept as well as shown, so that process_LiveTest can bring them back
    // after a low-satellite warning has covered the panel.
    h.MainStatus = [this](const QString& text, const QColor& colour) {
        m_copyText = text;
        m_copyColour = colour;
        statusText(text, colour);
    };
    // Swaps the main window for the status window; SetNormalConfiguration swaps them back. The
    // place is remembered only for a window that is neither maximised nor full screen, and
    // m_shownPlace tells the way back which case it was.
    h.ShowStatusWindow = [this](bool setLine, bool labels) {
        // Shown again as a new window, it would be placed anew by the window manager; a maximised one is
        // shown again as it was.
        if (isMaximized() || isFullScreen())
            hide();
        else
            m_shownPlace = HideWindowKeepingPlace(*this);
        m_statusForm->setWindowTitle(windowTitle());
        m_statusForm->SetLineButton->setVisible(setLine);
        m_statusForm->SetLineButton->setEnabled(setLine);
        // Labels past the wheel count stay hidden even when labels are asked for: with two wheels
        // only the first two can show.
        for (int i = 0; i < 4; ++i)
            m_statusForm->CalibrationLabels[size_t(i)]->setVisible(labels && i < m_test.Settings.WheelCount);
        m_statusForm->show();
        // With the focus on the button the line can be set from the keyboard.
        if (setLine)
            m_statusForm->SetLineButton->setFocus();
    };
    h.HideSetLineButton = [this] {
        m_statusForm->SetLineButton->hide();
        m_statusForm->SetLineButton->setEnabled(false);
    };
    h.NormalConfiguration = [this] { SetNormalConfiguration(); };
    // Starting a timer that already runs begins the countdown again, so a second delay replaces
    // the first instead of adding to it.
    h.StartDelay = [this](int ms) {
        m_delayTimer.setInterval(ms);
        m_delayTimer.start();
    };
    h.StopDelay = [this] { m_delayTimer.stop(); };
    h.Beep = [] { Beep(); };
    // Draws a vertical line at the current sample. The marker's value picks the colour: 0 and 3
    // are blue, 1 is green, 2 is red, so a new marker value needs a new entry here. The chart owns
    // the line and keeps it until ClearGraphButtonClick.
    h.MarkerLine = [this](TAquaplaning::Marker marker) {
        static const std::array<QColor, 4> colours{Qt::blue, QColor(0, 255, 0), Qt::red, Qt::blue};
        auto* line = new QCPItemLine(m_graph);
        line->setPen(QPen(colours[size_t(marker)], 2));
        line->start->setCoords(m_test.SampleCounter, 0);
        // The axis fit looks at the plotted series and not at items, so the height of 1000 does
        // not stretch the speed axis.
        line->end->setCoords(m_test.SampleCounter, 1000);
    };
    h.AutoSave = [this] { AutoSaveResults(); };
    h.Message = [this](const QString& text) {
        dialogs().message(this, MessageKind::Warning, windowTitle(), text, QMessageBox::Ok);
    };
    // The wheel count chooses the names: wheel 0 is "(FL)" of four and "(L)" of two. The bound of
    // 4 keeps the index inside the arrays should the count ever be larger.
    h.CalibrationLabels = [this](const std::array<double, 4>& ratios, bool) {
        static const std::array<const char*, 4> four{"(FL)", "(FR)", "(RL)", "(RR)"};
        static const std::array<const char*, 2> two{"(L)", "(R)"};
        for (int i = 0; i < m_test.Settings.WheelCount && i < 4; ++i) {
            const QString name = QLatin1String(m_test.Settings.WheelCount == 4 ? four[size_t(i)] : two[size_t(i)]);
            m_statusForm->CalibrationLabels[size_t(i)]->setText(ids("IDS_ZR_CALIBRATINGRATIO") + QLatin1Char(' ') +
                                                                name + QStringLiteral(": ") +
                                                                RegionalSettings::ShownNumber(ratios[size_t(i)], 1));
        }
    };
    // A ratio of 0 stands for a wheel without calibration and is shown as "not set". All four
    // fields are written, hidden ones too.
    h.RatiosCalibrated = [this](const std::array<double, 4>& ratios) {
        for (int i = 0; i < 4; ++i)
            m_ratioValues[size_t(i)]->setText(ratios[size_t(i)] == 0 ? ids("IDS_ZR_NOTSET")
                                                                     : RegionalSettings::ShownNumber(ratios[size_t(i)], 1));
    };
}

// Changes the panel only and leaves m_copyText alone, which suits passing notices such as low
// satellites or a lost link. A status that should come back after them goes through the MainStatus
// hook.
void TZoreredarForm::statusText(const QString& text, const QColor& colour)
{
    ShowPanel(*m_status, text, QStringLiteral("background: %1; font: bold 14pt;").arg(colour.name()));
}

// Runs its body once; later calls return at the flag. The settings are read before the units and
// wheels are applied, since the headings, labels and visible wheels depend on them. The port is
// opened last, when the window already shows "no serial comms".
void TZoreredarForm::StartUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    m_statusForm->SetLineButton->setEnabled(false);
    m_statusForm->SetLineButton->hide();
    // Starts from the defaults, which stay in force when the configuration file is missing or
    // damaged.
    m_test.Settings = {};
    // The user's application data folder, as the first manual save folder; it exists once config.ini is
    // written.
    m_test.Settings.ManualSaveFile = ProgramFolders().root() + QStringLiteral("/");
    ReadConfigFile();
    ApplyUnitsAndWheels();
    m_firstSample = true;
    m_stream->Start();
    statusText(ids("IDS_ZR_NOSERIALCOMMS"), Qt::red);
    m_copyText = ids("IDS_ZR_NOSERIALCOMMS");
    m_copyColour = Qt::red;
    m_setLines->setFocus();
    m_port->ReadSettings();
    // Without a chosen port, or when opening fails, the program goes on without a link.
    if (m_port->PortChosen()) {
        const SerialOpenResult opened = m_port->OpenSelected();
        if (!opened.ok)
            dialogs().message(this, MessageKind::Warning, windowTitle(),
                              ids("IDS_RZ_COMMNOTAVAILABLE").arg(m_port->SelectedPort()), QMessageBox::Ok);
    }
}

// ---- buttons ------------------------------------------------------------------------------------------------

void TZoreredarForm::SetTestLinesButtonClick()
{
    // The line position comes from the live fix, so the mode is not entered at all with 3
    // satellites or fewer.
    if (m_comms.Satellites < MinSatellites) {
        m_test.Do.Message(ids("IDS_ZR_SATSFORLINES"));
        return;
    }
    m_test.SetMode(TAquaplaning::Mode::SetLines);
}

// The second of three steps: lines first, then calibration, then test. Each button checks that the
// step before it is done, and the lines are asked about before the satellites.
void TZoreredarForm::CalibrateButtonClick()
{
    if (!m_test.LinesSet) {
        m_test.Do.Message(ids("IDS_ZR_LINESNOTSET"));
        return;
    }
    if (m_comms.Satellites < MinSatellites) {
        m_test.Do.Message(ids("IDS_ZR_SATSFORRATIOS"));
        return;
    }
    m_test.SetMode(TAquaplaning::Mode::Calibrate);
}

// Also called by SetNormalConfiguration for an automatic retest, so the same checks apply there
// and may end a series of runs with a message.
void TZoreredarForm::RunTestButtonClick()
{
    if (!m_test.Calibrated) {
        m_test.Do.Message(ids("IDS_ZR_NOTCALIBRATED"));
        return;
    }
    // Refused before the run, so that a driven run does not end without a file to go to.
    if (m_test.Settings.Autosave && m_test.Settings.AutosaveFile.isEmpty()) {
        m_test.Do.Message(ids("IDS_ZR_AUTOSAVENOFILE"));
        return;
    }
    if (m_comms.Satellites < MinSatellites) {
        m_test.Do.Message(ids("IDS_ZR_SATSFORTEST"));
        return;
    }
    // Runs already in the autosave file, from this session or an earlier one, keep their numbers: the next
    // run is numbered after them.
    if (m_test.Settings.Autosave) {
        // A file that cannot be opened, for instance because no run has been saved yet, leaves the
        // numbering as it is.
        QFile autosave(m_test.Settings.AutosaveFile);
        if (autosave.open(QIODevice::ReadOnly))
            m_test.ContinueRunsAfter(ZoreredarFiles::LastRunNumber(autosave.readAll()));
    }
    m_test.SetMode(TAquaplaning::Mode::Test);
    m_setLines->setEnabled(false);
    m_calibrate->setEnabled(false);
    // Run and Cancel trade places, with the two other steps locked; SetNormalConfiguration undoes
    // all of this.
    m_runTest->hide();
    m_runTest->setEnabled(false);
    m_cancelTest->show();
    m_cancelTest->setEnabled(true);
}

// Ends whatever is under way. The mode is read first, because it decides the message and is
// overwritten below. A cancelled test gives no message, but its row is cleared; a calibration
// message depends on whether earlier ratios exist.
void TZoreredarForm::Cancel()
{
    const TAquaplaning::Mode mode = m_test.CurrentMode();
    if (mode == TAquaplaning::Mode::SetLines)
        m_test.Do.Message(ids("IDS_ZR_LINESCANCELLED"));
    else if (mode == TAquaplaning::Mode::Calibrate)
        // Before the first calibration there are no previous values to keep.
        m_test.Do.Message(
            ids(m_test.Calibrated ? "IDS_ZR_CALIBRATIONCANCELLED" : "IDS_ZR_CALIBRATIONCANCELLEDUNSET"));
    else if (mode == TAquaplaning::Mode::Test)
        m_test.ClearRow(m_test.RunNumber);
    m_test.SetMode(TAquaplaning::Mode::Idle);
    SetNormalConfiguration();
    updateDisplays();
}

// The one way back to the resting state, used after a run, a cancel and a lost link. It must read
// the mode before setting it to idle, or a finished run could not be told from the other cases.
void TZoreredarForm::SetNormalConfiguration()
{
    // After a run (not after a cancel, which sets the mode to idle first) auto-retest starts the next.
    const bool wasTesting = m_test.CurrentMode() == TAquaplaning::Mode::Test;
    m_test.SetMode(TAquaplaning::Mode::Idle);
    m_test.Do.MainStatus(ids("IDS_ZR_READY"), Qt::yellow);
    m_setLines->setEnabled(true);
    m_calibrate->setEnabled(true);
    m_runTest->show();
    m_runTest->setEnabled(true);
    m_cancelTest->hide();
    m_cancelTest->setEnabled(false);
    m_delayTimer.stop();
    m_delayTimer.setInterval(800);
    m_statusForm->hide();
    // m_shownPlace is emptied as it is used, so an old place cannot be applied at a later call.
    // Without one, as after a maximised window, plain show is enough, and it changes nothing on a
    // window already visible.
    if (isHidden() && m_shownPlace)
        ShowWindowAgain(*this, std::exchange(m_shownPlace, std::nullopt));
    else
        show();
    // Comes last because RunTestButtonClick locks buttons that were enabled above.
    if (wasTesting && m_test.Settings.AutoRetest)
        RunTestButtonClick();
}

void TZoreredarForm::SaveResultsButtonClick()
{
    // The first save folder is the data folder, which a fresh installation may not have made yet; a folder
    // that has gone since (or an older default that never existed) is replaced by it too.
    (void)QDir().mkpath(ProgramFolders().root());
    // With the first default, which ends in "/", the folder is the path itself and the file name
    // is empty. For a stored "/a/b/run.txt" the folder looked for is "/a/b"; when it is gone, the
    // dialog starts at "run.txt" in the data folder.
    const QFileInfo manual(m_test.Settings.ManualSaveFile);
    const QString start = QFileInfo(manual.absolutePath()).isDir()
                              ? m_test.Settings.ManualSaveFile
                              : QDir(ProgramFolders().root()).filePath(manual.fileName());
    const QString chosen = dialogs().saveFileName(this, ids("IDS_ZR_SAVERESULTSFILE"), start,
                                                  ids("IDS_TEXTFILTER") + QStringLiteral(" (*.txt)"));
    // A cancelled dialog changes neither the stored name nor a file.
    if (chosen.isEmpty())
        return;
    // The dialog asked about the name as chosen; the name with ".txt" added is asked about here, before a
    // file of that name is replaced.
    const bool completed = !chosen.endsWith(QStringLiteral(".txt"));
    // "run1" becomes "run1.txt". The check minds upper and lower case, so "run1.TXT" becomes
    // "run1.TXT.txt".
    const QString path = completed ? chosen + QStringLiteral(".txt") : chosen;
    if (completed && QFileInfo::exists(path) &&
        dialogs().message(this, MessageKind::Question, windowTitle(),
                          QDir::toNativeSeparators(path) + QLatin1Char(' ') + ids("IDS_FILEEXISTS") +
                              QStringLiteral("\r\n") + ids("IDS_REPLACEQUERY"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Stored before the results are written, so the next dialog starts from this name even if
    // writing fails.
    m_test.Settings.ManualSaveFile = path;
    (void)WriteConfigFile();
    // The runs driven: the row of the next run (named already while a retest waits for it) is not one.
    (void)saveResults(m_test.Settings.ManualSaveFile, false, 1, m_test.RunNumber - 1);
}

void TZoreredarForm::ClearResultsButtonClick()
{
    m_test.ClearResults();
    updateDisplays();
}

// Empties the curves and the marker lines but not the results. The sample counter goes on, so new
// points follow at the current position and not at 0.
void TZoreredarForm::ClearGraphButtonClick()
{
    for (QCPGraph* series : m_series)
        series->data()->clear();
    m_graph->clearItems();
    m_graph->replot(QCustomPlot::rpQueuedReplot);
}

// Writes the rows firstRow to lastRow, both included; 1 to 0, as before any run, gives no row.
// Appending is done by reading the old content and writing it back with the new rows behind it.
// Each failure is told to the user and returned as false; true comes only after the commit.
bool TZoreredarForm::saveResults(const QString& path, bool append, int firstRow, int lastRow)
{
    QByteArray content;
    QFile existing(path);
    if (append && existing.exists()) {
        // Stops here when the old content cannot be read, since writing on would replace the
        // earlier rows with the new ones alone.
        if (!existing.open(QIODevice::ReadOnly)) {
            m_test.Do.Message(existing.errorString());
            return false;
        }
        content = existing.readAll();
    }
    // The units may have changed since the file's last rows, in this session or an earlier one.
    content += ZoreredarFiles::BeforeNewRows(content, m_test.Settings);
    for (int row = firstRow; row <= lastRow; ++row)
        content += ZoreredarFiles::ResultsLine(m_test, row);
    // The content is complete before the save is opened, so a failed read never gets as far as the
    // target file.
    TSafeSave save(path);
    if (!save.Open()) {
        m_test.Do.Message(save.CantCreateMessage());
        return false;
    }
    save.Write(content);
    if (!save.Commit()) {
        m_test.Do.Message(save.SaveFailedMessage());
        return false;
    }
    return true;
}

// Adds exactly one row, that of RunNumber, so it has to be called while RunNumber still names the
// run just driven.
void TZoreredarForm::AutoSaveResults()
{
    if (!m_test.Settings.Autosave)
        return;
    if (m_test.Settings.AutosaveFile.isEmpty()) {
        m_test.Do.Message(ids("IDS_ZR_NOAUTOSAVEFILE"));
        return;
    }
    (void)saveResults(m_test.Settings.AutosaveFile, true, m_test.RunNumber, m_test.RunNumber);
}

// ---- samples ------------------------------------------------------------------------------------------------

void TZoreredarForm::process_LiveTest()
{
    // Reported before anything else, because showReadouts further down asks the stream whether it
    // is lost.
    m_stream->Sample();
    // True after start-up and after each lost link, so the "no serial comms" text gives way once,
    // at the first sample, and not at each one.
    if (m_firstSample) {
        m_firstSample = false;
        // The notice goes where the end of a run is told and stays until the next status.
        if (m_runAbandoned)
            m_test.Do.MainStatus(ids("IDS_ZR_RUNABANDONED").arg(m_test.RunNumberOf(m_test.RunNumber)),
                                 Qt::red);
        else
            m_test.Do.MainStatus(ids("IDS_ZR_READY"), Qt::yellow);
        m_runAbandoned = false;
    }
    TAquaplaningSample sample;
    sample.Satellites = m_comms.Satellites;
    sample.GpsKmh = m_comms.Speed;
    sample.DistanceMetres = m_comms.DistanceMetres;
    sample.Latitude = m_comms.Latitude;
    sample.Longitude = m_comms.Longitude;
    // Wheel 0 reads channel 1, since slot 0 is no wheel channel. Wheels past the count keep the
    // sample's initial value.
    for (int w = 0; w < m_test.Settings.WheelCount && w < 4; ++w)
        sample.Wheels[size_t(w)] = m_comms.GetChannel(w + 1);
    // Chosen anew for each sample: the warning covers the current status while satellites are few,
    // and the kept copy returns when they are back. It comes before Process, so a status that
    // Process sets is the one left showing.
    if (m_comms.Satellites < MinSatellites)
        statusText(ids("IDS_ZR_LOWSATS"), Qt::red);
    else
        statusText(m_copyText, m_copyColour);
    m_test.Process(sample);
    updateDisplays();
}

void TZoreredarForm::streamLost()
{
    // A run whose samples stopped cannot be judged: its row is cleared as a cancel clears it, the run number
    // stays for the next run, and no retest starts without a link.
    if (m_test.CurrentMode() == TAquaplaning::Mode::Test) {
        m_test.ClearRow(m_test.RunNumber);
        m_runAbandoned = true;
    }
    // Makes the next sample announce itself as a first one, which replaces the notice below and
    // tells of the abandoned run.
    m_firstSample = true;
    m_test.SetMode(TAquaplaning::Mode::Idle);
    SetNormalConfiguration();
    // "No Serial Comms" stays until the next sample.
    statusText(ids("IDS_ZR_NOSERIALCOMMS"), Qt::red);
    // updateDisplays is not used here, as it would add a point to the graph although no sample
    // came.
    showReadouts();
    refreshGrid();
}

// With the link lost the fields go blank, so that the last speeds do not pass for live ones.
void TZoreredarForm::showReadouts()
{
    const bool lost = m_stream->Lost();
    const auto text = [lost](double value) { return lost ? QString() : RegionalSettings::ShownNumber(value, 1); };
    m_gpsDisplay->setText(text(m_test.GpsSpeed));
    for (int w = 0; w < m_test.Settings.WheelCount && w < 4; ++w)
        m_wheelDisplays[size_t(w)]->setText(text(m_test.WheelSpeeds[size_t(w)]));
}

void TZoreredarForm::updateDisplays()
{
    const int counter = m_test.SampleCounter;
    showReadouts();
    m_series[0]->addData(counter, m_test.GpsSpeed);
    for (int w = 0; w < 4; ++w) {
        // A wheel without a ratio has no meaningful speed yet and gets no points; nor does a wheel
        // past the count.
        if (m_test.CurrentRatios[size_t(w)] != 0 && w < m_test.Settings.WheelCount)
            m_series[size_t(w + 1)]->addData(counter, m_test.WheelSpeeds[size_t(w)]);
    }
    // Keeps two screen widths: at counter 5000 points before 2600 go, while the axis shows 3800 to
    // 5000. Without this the curves, and the cost of each drawing, would grow through the whole
    // session.
    for (QCPGraph* series : m_series)
        series->data()->removeBefore(counter - 2 * GraphSamples);
    m_graph->xAxis->setRange(counter - GraphSamples, counter);
    // Both calls only leave a note; the axis is fitted and the charts are drawn later, when the
    // frame timer fires.
    m_speedAxis->PointsAdded();
    m_liveDrawing->PointsAdded();
    refreshGrid();
}

// Brings the grid in line with the results; it runs at each sample, so it touches only what
// differs. The grid gains rows but never loses them.
void TZoreredarForm::refreshGrid()
{
    if (m_grid->rowCount() < m_test.Rows())
        m_grid->setRowCount(m_test.Rows());
    // Result rows count from 1 and grid rows from 0, so result row 1 lands in grid row 0.
    for (int row = 1; row < m_test.Rows(); ++row)
        for (int column = 0; column < TAquaplaning::ResultColumns; ++column) {
            const QString text = m_test.ShownCell(column, row);
            QTableWidgetItem* item = m_grid->item(row - 1, column);
            // An empty cell without an item needs none. A cell that had text goes on to the
            // comparison below and is emptied, which is how a cleared run disappears.
            if (!item && text.isEmpty())
                continue;
            if (!item) {
                item = new QTableWidgetItem;
                m_grid->setItem(row - 1, column, item);
            }
            if (item->text() != text)
                item->setText(text);
        }
}

// ---- settings -----------------------------------------------------------------------------------------------

QString TZoreredarForm::ConfigPath() const
{
    return QDir(ProgramFolders().root()).filePath(QLatin1String(ZoreredarFiles::ConfigFileName));
}

// Writes all settings anew, creating the data folder if needed. A failure is told to the user
// here; the callers in this unit ignore the result, so the changed setting still holds for the
// session.
bool TZoreredarForm::WriteConfigFile()
{
    (void)QDir().mkpath(ProgramFolders().root());
    TSafeSave save(ConfigPath());
    if (!save.Open()) {
        m_test.Do.Message(save.CantCreateMessage());
        return false;
    }
    save.Write(ZoreredarFiles::ConfigText(m_test.Settings));
    if (!save.Commit()) {
        m_test.Do.Message(save.SaveFailedMessage());
        return false;
    }
    return true;
}

void TZoreredarForm::ReadConfigFile()
{
    QFile file(ConfigPath());
    // No file is the normal case on a first start: the defaults stay, without a message.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_test.Do.Message(ids("IDS_ZR_CONFIGDAMAGED").arg(ConfigPath()).arg(0));
        return;
    }
    const ZoreredarFiles::ConfigRead read = ZoreredarFiles::ReadConfig(file.readAll(), m_test.Settings);
    // A damaged file stays as it is for the user to look at; the program goes on with its values.
    if (!read.Ok) {
        m_test.Do.Message(ids("IDS_ZR_CONFIGDAMAGED").arg(ConfigPath()).arg(read.Line));
        return;
    }
    // The old units are put back after the whole settings are replaced, so that SetUnits meets a
    // real change. With 0 in use and 1 in the file, VelocityUnit goes to 1, back to 0, and then
    // SetUnits is given 1.
    const std::uint8_t velocity = m_test.Settings.VelocityUnit, distance = m_test.Settings.DistanceUnit;
    m_test.Settings = read.Settings;
    // results already in the grid follow the units read
    m_test.Settings.VelocityUnit = velocity;
    m_test.Settings.DistanceUnit = distance;
    m_test.SetUnits(read.Settings.VelocityUnit, read.Settings.DistanceUnit);
}

// The threshold is kept as a fraction and shown in percent. Fifteen digits hide the rounding of
// the product: 0.07 * 100 is 7.000000000000001 in binary arithmetic and is shown as "7".
QString TZoreredarForm::thresholdText() const
{
    return QString::number(m_test.Settings.SlipThreshold * 100, 'g', 15);
}

// Takes whole percents from 1 to 99: "15" is stored as 0.15. An empty text, "12.5", 0 and 100 are
// refused with a message, and the field goes back to the value in force.
void TZoreredarForm::setThresholdFromText(const QString& text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    if (!ok || percent < 1 || percent > 99) {
        m_test.Do.Message(ids("IDS_ZR_BADTHRESHOLD").arg(text.trimmed()));
        m_thresholdEdit->setText(thresholdText());
        return;
    }
    m_test.Settings.SlipThreshold = percent / 100.0;
    (void)WriteConfigFile();
}

// Cancelling keeps the earlier name. An existing file may be chosen without losing its rows, since
// AutoSaveResults adds to it.
void TZoreredarForm::chooseAutosaveFile()
{
    const QString start = m_test.Settings.AutosaveFile.isEmpty() ? ProgramFolders().root() : m_test.Settings.AutosaveFile;
    const QString path = dialogs().saveFileName(this, ids("IDS_ZR_SELECTAUTOSAVE"), start,
                                                ids("IDS_TEXTFILTER") + QStringLiteral(" (*.txt)"));
    if (path.isEmpty())
        return;
    m_test.Settings.AutosaveFile = path.endsWith(QStringLiteral(".txt")) ? path : path + QStringLiteral(".txt");
    (void)WriteConfigFile();
}

void TZoreredarForm::showManual()
{
    ShowManual(this, QStringLiteral("Zoreredar Software Manual.pdf"));
}

// Redoes each text and visibility that depends on the units or the wheel count. It can be called
// again at any time after the settings change, as it sets both the shown and the hidden state.
void TZoreredarForm::ApplyUnitsAndWheels()
{
    const QString unit = speedUnit(m_test.Settings.VelocityUnit);
    const QString distance = m_test.Settings.DistanceUnit == 1 ? QStringLiteral("ft") : QStringLiteral("m");
    const bool four = m_test.Settings.WheelCount == 4;
    static const std::array<const char*, 4> fourNames{"FL", "FR", "RL", "RR"};
    static const std::array<const char*, 2> twoNames{"L", "R"};
    QStringList names;
    // Any wheel count other than 4 is treated as two wheels. The names join into one heading, such
    // as "FL / FR / RL / RR" or "L / R".
    for (int i = 0; i < (four ? 4 : 2); ++i)
        names << QLatin1String(four ? fourNames[size_t(i)] : twoNames[size_t(i)]);
    m_grid->setHorizontalHeaderLabels(
        {QString(), ids("IDS_ZR_ENTRANCESPEED") + QStringLiteral(" (") + unit + QLatin1Char(')'),
         ids("IDS_ZR_WHEELSLIP") + QStringLiteral(" - ") + names.join(QStringLiteral(" / ")) + QStringLiteral(" (%)"),
         ids("IDS_ZR_APSPEED") + QStringLiteral(" (") + unit + QLatin1Char(')'),
         ids("IDS_ZR_APDISTANCE") + QStringLiteral(" (") + distance + QLatin1Char(')'), ids("IDS_ZR_APOCCURED")});
    m_graph->yAxis->setLabel(ids("IDS_ZR_VELOCITY") + QStringLiteral(" (") + unit + QLatin1Char(')'));
    m_unitLabel->setText(QStringLiteral("(") + unit + QLatin1Char(')'));
    // Each heading whole, in every language and unit.
    GridFit::Fit(*m_grid);
    refreshGrid();
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < (four ? 4 : 2);
        // The name is looked up only for a shown wheel: with two wheels the list has two entries,
        // and names[2] would be out of range.
        const QString name = shown ? names[i] : QString();
        m_wheelLabels[size_t(i)]->setText(name + QLatin1Char(' ') + ids("IDS_ZR_WHEELSPEEDLABEL"));
        m_ratioLabels[size_t(i)]->setText(name + QLatin1Char(' ') + ids("IDS_ZR_RATIOLABEL"));
        // Series 0 is the GPS speed, so wheel i draws on series i + 1.
        m_series[size_t(i + 1)]->setName(name + QLatin1Char(' ') + ids("IDS_ZR_WHEELSPEED"));
        for (QWidget* widget : {static_cast<QWidget*>(m_wheelLabels[size_t(i)]), static_cast<QWidget*>(m_wheelDisplays[size_t(i)]),
                                static_cast<QWidget*>(m_ratioLabels[size_t(i)]), static_cast<QWidget*>(m_ratioValues[size_t(i)])})
            widget->setVisible(shown);
        m_series[size_t(i + 1)]->setVisible(shown);
        // Hiding a series does not take it out of the legend, so that is done separately. Adding
        // one that is already there has no effect.
        if (shown)
            m_series[size_t(i + 1)]->addToLegend();
        else
            m_series[size_t(i + 1)]->removeFromLegend();
    }
}

} // namespace TestPrograms
