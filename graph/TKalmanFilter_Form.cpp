/*
 * Shows the window that analyses the loaded run, repairs its dropouts, filters it and saves it.
 * The first show locks the other windows and analyses the run; a successful analysis opens the
 * commands. Repair and filtering work inside the click handler and let events through at each
 * progress step, so clicks and a close can arrive in mid-run. m_running keeps a second job from
 * starting, and a close during a job sets m_abortRequested and is carried out once the job has
 * returned. Slider and direction settings are read when the window is built and stored when it
 * closes.
 */
#include "TKalmanFilter_Form.h"

#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "uKalmanLogRate.h"
#include "uKalmanRepair.h"
#include "uPostProcessingService.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
using Translations::ids;

// Editions 1 and 2 offer only the repair, under another name.
bool repairOnly(const TGlobalVariables& globals)
{
    return globals.Constants.Edition == 1 || globals.Constants.Edition == 2;
}

// The range is set before the value, because a slider limits its value to the range it has at that
// moment. A stored value beyond SliderMaximum ends up at the maximum.
QSlider* trackBar(const QString& name, int value, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, Kalman::SliderMaximum);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPageStep(1);
    slider->setValue(value);
    return slider;
}
} // namespace

TKalmanFilter_Form::TKalmanFilter_Form(TGlobalVariables& globals, TPostProcessingService& service,
                                       QWidget* parent)
    : QWidget(parent, Qt::Tool), m_globals(globals), m_service(service), m_filter(globals)
{
    setObjectName(QStringLiteral("KalmanFilter"));
    // An accepted close also deletes the window, so it has to be created with new, and nobody may
    // keep using a pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
}

TKalmanFilter_Form::~TKalmanFilter_Form() = default;

void TKalmanFilter_Form::buildWindow()
{
    TKalmanSettings settings;
    // The repair-only editions keep the default settings, as they do not show these controls.
    if (!repairOnly(m_globals)) settings.Read(RegistryRoutines);
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QToolBar(this);
    menu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The object name is what Item() searches for, so renaming one breaks that lookup. The items
    // stand in the toolbar in the order of the calls.
    const auto item = [this, menu](const char* name, const char* key) {
        auto* action = new QAction(ids(key), this);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        return action;
    };
    m_repair = item("Repair_Item2", "IDS_REPAIR_ITEM");
    m_runFilter = item("RunFilter_Item2", "IDS_RUNFILTER");
    m_close = item("Close_Item2", "IDS_CLOSEKALMAN");
    // Both commands stay off until AnalyseFile has found the channels it needs.
    m_repair->setEnabled(false);
    m_runFilter->setEnabled(false);
    connect(m_repair, &QAction::triggered, this, &TKalmanFilter_Form::Repair_Item2Click);
    connect(m_runFilter, &QAction::triggered, this, &TKalmanFilter_Form::RunFilter_Item2Click);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
    layout->addWidget(menu);

    m_options = new QGroupBox(this);
    auto* options = new QFormLayout(m_options);
    m_velocity = trackBar(QStringLiteral("Velocity_TrackBar"), settings.Velocity, m_options);
    m_position = trackBar(QStringLiteral("Position_TrackBar"), settings.Position, m_options);
    options->addRow(ids("IDS_SPEEDFILTER"), m_velocity);
    options->addRow(ids("IDS_POSITIONFILTER"), m_position);
    m_forwards = new QCheckBox(ids("IDS_FORWARDS"), m_options);
    m_forwards->setObjectName(QStringLiteral("Forwards_CheckBox"));
    m_forwards->setChecked(settings.Forwards);
    m_backwards = new QCheckBox(ids("IDS_BACKWARDS"), m_options);
    m_backwards->setObjectName(QStringLiteral("Backwards_CheckBox"));
    m_backwards->setChecked(settings.Backwards);
    options->addRow(m_forwards);
    options->addRow(m_backwards);
    // With neither direction there is nothing to run: the item says so instead of zeroing the run.
    connect(m_forwards, &QCheckBox::toggled, this, &TKalmanFilter_Form::updateRunFilterItem);
    connect(m_backwards, &QCheckBox::toggled, this, &TKalmanFilter_Form::updateRunFilterItem);
    layout->addWidget(m_options);

    auto* statistics = new QGroupBox(ids("IDS_FILESTATISTICS"), this);
    auto* figures = new QFormLayout(statistics);
    // Adds a row whose value label stays empty until AnalyseFile fills it.
    const auto figure = [statistics, figures](const char* name, const char* key) {
        auto* label = new QLabel(statistics);
        label->setObjectName(QString::fromLatin1(name));
        figures->addRow(ids(key), label);
        return label;
    };
    m_fileName = figure("FileName_Label", "IDS_FILENAME");
    m_fileSize = figure("FileSize_Label", "IDS_FILESIZE");
    m_dropouts = figure("Dropouts_Label", "IDS_DROPOUT");
    m_sampleRate = figure("SampleRate_Label", "IDS_SAMPLERATE");
    layout->addWidget(statistics);

    auto* status = new QStatusBar(this);
    // The graph and report windows vanish while this window is open: say so where the user looks.
    m_windowsHidden = new QLabel(ids("IDS_KALMAN_WINDOWSHIDDEN"), status);
    m_windowsHidden->setObjectName(QStringLiteral("WindowsHidden_Label"));
    m_windowsHidden->setWordWrap(true);
    // The notice makes sense only where a LockWindows hook is set; without one the other windows
    // stay as they are.
    m_windowsHidden->setVisible(bool(m_service.Hooks().LockWindows));
    status->addWidget(m_windowsHidden, 1);
    status->addPermanentWidget(new QLabel(QString::fromLatin1(Version), status));
    layout->addWidget(status);

    setWindowTitle(ids("IDS_KALMANFILTER"));
    // The controls are hidden but still built, because updateRunFilterItem and other methods read
    // them in every edition.
    if (repairOnly(m_globals)) {
        m_options->hide();
        m_runFilter->setVisible(false);
        m_close->setText(ids("IDS_CLOSE"));
        setWindowTitle(ids("IDS_FILEREPAIR"));
    }
}

QAction* TKalmanFilter_Form::Item(const QString& name) const
{
    // Gives a null pointer when no item has this name.
    return findChild<QAction*>(name);
}

// The box carries the window's own title, so the repair-only editions show theirs here too.
void TKalmanFilter_Form::message(int kind, const QString& text)
{
    dialogs().message(this, MessageKind(kind), windowTitle(), text, QMessageBox::Ok);
}

// Only Yes counts as consent; closing the box in another way is a no.
bool TKalmanFilter_Form::askYesNo(int kind, const QString& text)
{
    return dialogs().message(this, MessageKind(kind), windowTitle(), text,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Works the item's state out afresh from the flags, so it must be called after each change to one
// of them. A run already filtered keeps the item off until AnalyseFile clears that mark, so the
// filter is not applied twice.
void TKalmanFilter_Form::updateRunFilterItem()
{
    m_runFilter->setEnabled(m_analysed && !m_running && !m_filter.Filtered() &&
                            (m_forwards->isChecked() || m_backwards->isChecked()));
}

void TKalmanFilter_Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window gets this event each time it is shown again, but locking and analysing belong to
    // the first time. closeEvent uses the same flag to know that there is a lock to undo.
    if (m_shownOnce) return;
    m_shownOnce = true;
    const TPostProcessingHooks& hooks = m_service.Hooks();
    if (hooks.LockWindows) hooks.LockWindows(true);
    if (hooks.EnableModuleCommands) hooks.EnableModuleCommands(false);
    if (m_globals.FileData.GetSampleCount(1) > 0) AnalyseFile();
}

// Checks the run and fills in the figures, and is called again after a repair or a rate
// conversion, when the run in memory may have changed.
void TKalmanFilter_Form::AnalyseFile()
{
    const TKalmanAnalysis analysis = AnalyseKalmanRun(m_globals);
    // With a channel missing both commands go off, and each missing channel adds a line to the
    // message. An automatic run gets no message. The figures keep what they showed before.
    if (!analysis.Ready) {
        m_analysed = false;
        m_repair->setEnabled(false);
        updateRunFilterItem();
        QString text = ids("IDS_STANDARD_CHANNEL_MISSING");
        if (analysis.MissingSatellites) text += u'\n' + ids("IDS_SATS");
        if (analysis.MissingVelocity) text += u'\n' + ids("IDS_VELOCITY");
        if (analysis.MissingHeading) text += u'\n' + ids("IDS_HEADING");
        if (!m_automatic) message(int(MessageKind::Information), text);
        return;
    }
    QString name;
    m_globals.FileData.GetFileName(1, name);
    m_fileName->setText(name);
    m_fileSize->setText(QString::number(analysis.SampleCount) + u' ' + ids("IDS_LINES") +
                        QStringLiteral("    ") + ids("IDS_RUNTIME") + u' ' +
                        RegionalSettings::ShownNumber(analysis.RunTime, 2));
    m_dropouts->setText(QString::number(analysis.Dropouts));
    // Kept for RunFilter_Item2Click, which warns only about dropouts that a repair could fill.
    m_repairable = analysis.Repairable;
    m_sampleRate->setText(RegionalSettings::ShownNumber(analysis.LogRate, 2));
    m_analysed = true;
    // The run just analysed counts as unfiltered, so it can be filtered, and SaveResult can offer
    // rate conversions for it again. This has to precede the item update below.
    m_filter.ResetFiltered();
    m_repair->setEnabled(true);
    updateRunFilterItem();
}

// Called from inside the filter run; returning false asks it to stop.
bool TKalmanFilter_Form::progressStep(int position, int maximum)
{
    TProgress& progress = Progress();
    progress.SetMaximum(maximum);
    progress.SetPosition(position);
    progress.SetCountText(ids("IDS_LINES_FILTERED") + u' ' + QString::number(position) +
                          QStringLiteral(" / ") + QString::number(maximum));
    // An estimate needs a few seconds of work behind it, and is not renewed more often than every 4 s.
    constexpr int EstimateEvery = 5120;
    constexpr qint64 EstimateGapMs = 4000;
    const qint64 now = m_runClock.elapsed();
    // Both limits must be passed: position 5120 reached after 3 s gives no estimate yet, the next
    // step after more than 4 s does. The tests for zero keep the divisions below valid.
    if (position > 0 && maximum > 0 && position - m_estimatePosition >= EstimateEvery &&
        now - m_lastEstimate > EstimateGapMs) {
        m_lastEstimate = now;
        m_estimatePosition = position;
        const qint64 elapsed = now / 1000;
        const double percent = double(position) / maximum * 100.0;
        // Assumes a steady pace: 10 s spent at 25000 of 100000 is 25 percent, so 10 / 25 * 100 -
        // 10 leaves 30 s.
        const qint64 remaining = qint64(double(elapsed) / percent * 100.0 - double(elapsed));
        progress.SetTimeLeftText(ids("IDS_TIMELEFT") + QStringLiteral(" : ") + QString::number(remaining) +
                                 u' ' + ids("IDS_SECONDS"));
    }
    // This is where a click on cancel or a close of the window gets through during a run, so it
    // stands before the flags are read.
    if (m_service.Hooks().ProcessEvents) m_service.Hooks().ProcessEvents();
    return !m_abortRequested && !progress.AbortRequested();
}

void TKalmanFilter_Form::RunFilter_Item2Click()
{
    // Events are handled during a run, so a click may arrive while one is going on.
    if (m_running || !m_analysed) return;
    if (!m_forwards->isChecked() && !m_backwards->isChecked()) {
        message(int(MessageKind::Information), ids("IDS_KALMAN_NODIRECTION"));
        return;
    }
    // Dropouts that Repair would leave as they are are no reason to send the user there.
    if (!m_automatic && m_repairable > 0 &&
        !askYesNo(int(MessageKind::Warning), ids("IDS_DROPOUTS_WARNING") + u'\n' + ids("IDS_REPAIRFIRST")))
        return;
    // The settings are taken once, so moving a slider during the run does not change it.
    TKalmanRunOptions options;
    options.Velocity = m_velocity->value();
    options.Position = m_position->value();
    options.Forwards = m_forwards->isChecked();
    options.Backwards = m_backwards->isChecked();
    options.Automatic = m_automatic;
    // Holding this is sound because closeEvent refuses to close, and so to delete, the window
    // while m_running is set.
    options.Progress = [this](int position, int maximum) { return progressStep(position, maximum); };
    m_running = true;
    m_abortRequested = false;
    updateRunFilterItem();
    m_repair->setEnabled(false);
    // The clock and both marks start afresh, otherwise the first time estimate would be measured
    // from the previous run.
    m_runClock.start();
    m_lastEstimate = 0;
    m_estimatePosition = 0;
    m_service.SetBusy(true);
    Progress().Show(ids("IDS_KALMAN_RUNNING"), QString(), m_globals.FileData.GetSampleCount(0));
    const TKalmanRunResult result = m_filter.RunFilter(options);
    Progress().Hide();
    m_service.SetBusy(false);
    // Must be cleared before finishRun, whose item update and close() both look at it; a close
    // would be refused again otherwise.
    m_running = false;
    finishRun(result);
}

void TKalmanFilter_Form::finishRun(const TKalmanRunResult& result)
{
    // Tells a stop by closing this window from a stop in the progress display, which does not set
    // this flag.
    const bool closing = m_abortRequested;
    m_repair->setEnabled(m_analysed);
    updateRunFilterItem();
    switch (result.Status) {
    case TKalmanStatus::Done:
        // An automatic run reports failures only, so success passes without a box.
        if (m_automatic) break;
        if (result.SingularSamples > 0)
            message(int(MessageKind::Warning),
                    ids("IDS_INVERTERROR") + u'\n' + ids("IDS_SINGULARSAMPLES").arg(result.SingularSamples));
        message(int(MessageKind::Information), ids("IDS_KALMAN_DONE"));
        break;
    case TKalmanStatus::Aborted:
        // The user who closed the window knows why the run ended, so the message is kept for a
        // stop in the progress display.
        if (!closing && !m_automatic) message(int(MessageKind::Information), ids("IDS_KALMANSTOPPED"));
        break;
    default:
        message(int(MessageKind::Error), ids(result.MessageKey.toLatin1().constData()));
        break;
    }
    // Carries out the close that closeEvent put off. It comes last, because the close also
    // schedules the window's deletion.
    if (closing) close();
}

// Runs under the same guards as the filter: commands off, service busy and m_running set, then all
// undone before any message or close.
void TKalmanFilter_Form::Repair_Item2Click()
{
    if (m_running || !m_analysed) return;
    m_running = true;
    m_abortRequested = false;
    m_repair->setEnabled(false);
    updateRunFilterItem();
    m_service.SetBusy(true);
    Progress().Show(ids("IDS_REPAIR"), QString(), m_globals.FileData.GetSampleCount(0));
    // The same stop rules as progressStep, but without a time estimate.
    const TScanResult result = RepairRun(m_globals, [this](int position, int maximum) {
        Progress().SetMaximum(maximum);
        Progress().SetPosition(position);
        if (m_service.Hooks().ProcessEvents) m_service.Hooks().ProcessEvents();
        return !m_abortRequested && !Progress().AbortRequested();
    });
    Progress().Hide();
    m_service.SetBusy(false);
    m_running = false;
    // The close was put off during the repair and happens now; messages and a new analysis would
    // serve a window that is going away.
    if (m_abortRequested) {
        close();
        return;
    }
    if (result.Ok)
        tellUnfilledGaps(result.Unfilled);
    else
        message(int(MessageKind::Error), ids("IDS_OUTOFMEMORY"));
    // Also needed after a failure: the repair item was switched off above, and the analysis is
    // what turns it on again.
    AnalyseFile();
}

// Says which gaps the repair left open and why, in one message; without gaps there is no message.
void TKalmanFilter_Form::tellUnfilledGaps(const std::vector<TUnfilledGap>& gaps)
{
    if (gaps.empty()) return;
    constexpr size_t ListedGaps = 10;
    const auto seconds = [](double value) { return RegionalSettings::ShownNumber(value, 2); };
    const double rate = m_globals.FileData.GetLogRate(1);
    // Turns a number of samples into seconds: at 100 samples per second each one counts 0.01 s. A
    // rate of zero gives 0 instead of a division by zero.
    const QString before = seconds(rate > 0.0 ? FillSamplesBefore / rate : 0.0);
    QString text = ids("IDS_REPAIR_GAPSLEFT");
    for (size_t k = 0; k < std::min(gaps.size(), ListedGaps); ++k) {
        const TUnfilledGap& gap = gaps[k];
        // A gap at the start of the run has one reason, any other gap is put down to the speed;
        // that text takes the speed limit, its unit and the time before the gap.
        const QString reason =
            gap.RunStart ? ids("IDS_REPAIR_GAPATSTART").arg(before)
                         : ids("IDS_REPAIR_GAPNOTMOVING")
                               .arg(RegionalSettings::ShownNumber(FillSpeed, 0), SpeedUnitName(), before);
        text += u'\n' + ids("IDS_REPAIR_GAPLEFT").arg(seconds(gap.Seconds), seconds(gap.After), reason);
    }
    // With 13 gaps, ten are listed and this line gives the remaining 3.
    if (gaps.size() > ListedGaps) text += u'\n' + ids("IDS_REPAIR_GAPSMORE").arg(gaps.size() - ListedGaps);
    message(int(MessageKind::Information), text);
}

// Saves the run through the SaveMainRun hook. A run that has not been filtered is first offered
// the rate conversions that fit its log rate.
void TKalmanFilter_Form::SaveResult()
{
    const TPostProcessingHooks& hooks = m_service.Hooks();
    if (!m_filter.Filtered()) {
        // The questions come one by one until the first yes; at most one conversion is tried, and
        // answering no to each saves the run as it is.
        for (const TRateConversion conversion : OfferedRateConversions(m_globals.FileData.GetLogRate(1))) {
            if (!askYesNo(int(MessageKind::Question),
                          ids(RateConversionQuestionKey(conversion).toLatin1().constData())))
                continue;
            const TRateStatus status = ConvertLogRate(m_globals, conversion);
            if (status == TRateStatus::OutOfMemory) {
                message(int(MessageKind::Error), ids("IDS_OUTOFMEMORY"));
                // Leaves without saving, so a failed conversion does not write a file.
                return;
            }
            if (status == TRateStatus::Done) {
                // The main run is reloaded from memory before the analysis, which reads its
                // figures from that run.
                if (hooks.ReloadMainRunFromMemory) (void)hooks.ReloadMainRunFromMemory();
                // The statistics show the run that is now in memory.
                AnalyseFile();
            }
            break;
        }
    }
    if (hooks.SaveMainRun) hooks.SaveMainRun();
}

void TKalmanFilter_Form::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        // The run notices at its next progress step, leaves the main run as it was and closes the window.
        m_abortRequested = true;
        // Keeps the window alive, since the running job still uses its members.
        event->ignore();
        return;
    }
    // The repair-only editions did not read the stored settings, so writing here would replace
    // them with defaults.
    if (!repairOnly(m_globals)) {
        TKalmanSettings settings;
        settings.Velocity = m_velocity->value();
        settings.Position = m_position->value();
        settings.Forwards = m_forwards->isChecked();
        settings.Backwards = m_backwards->isChecked();
        settings.Write(RegistryRoutines);
    }
    const TPostProcessingHooks& hooks = m_service.Hooks();
    // Undoes what showEvent did; a window closed before it was ever shown has locked nothing and
    // must not release a lock.
    if (m_shownOnce) {
        if (hooks.LockWindows) hooks.LockWindows(false);
        if (hooks.EnableModuleCommands) hooks.EnableModuleCommands(true);
        if (!m_automatic) m_service.UpdateRunTimeLabel();
    }
    event->accept();
}
