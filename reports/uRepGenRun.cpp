// Runs of the report generator: starting and pausing through the main window's key hook, the full-speed
// scan of run slot 0 in chunks, the timed replay that feeds the live sample, and live tests behind the
// logger's stream.
#include "uRepGen.h"

#include "reports/uTestEngine.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "link/uComms.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QToolBar>

#include <algorithm>

#include <cmath>
#include <utility>

namespace
{
constexpr int MaxReplayTag = 250;
constexpr qint64 ScanSliceMs = 20; // a scan looks at the event loop this often
const QColor ActiveColour(0xC9, 0xDE, 0xF5);
const QColor RunningColour(0xC0, 0xDC, 0xC0);
constexpr int MinimumReplayIntervalMs = 1;
} // namespace

bool TRepGen::fileMode() const
{
    return !m_globals.RealTimeMode;
}

int TRepGen::slotSampleCount() const
{
    return m_globals.FileData.GetSampleCount(0);
}

bool TRepGen::repeatsUsedUp() const
{
    const TTestData& data = m_model->Data();
    return data.TestFinished && !m_model->Conditions().ContinuousTesting && data.RemainingRepeats == 0;
}

void TRepGen::postKey(int qtKey, qintptr parameter)
{
    if (m_hooks.Main != nullptr) {
        m_hooks.Main->PostFunctionKey(qtKey, parameter);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, qtKey, parameter] {
            if (qtKey == Qt::Key_F2)
                StartRun(int(parameter));
            else if (qtKey == Qt::Key_F3)
                TogglePause((parameter & 0xFF) != 0);
        },
        Qt::QueuedConnection);
}

void TRepGen::StartClick(int factor)
{
    m_run.UserPause = true;
    postKey(Qt::Key_F2, factor);
}

void TRepGen::setRunningCaptions(bool running)
{
    const auto set = [this](const char* name, const char* key) {
        if (QAction* action = MenuItem(QString::fromLatin1(name))) {
            action->setText(Translations::tr(key));
            action->setProperty("textKey", QByteArray(key));
        }
    };
    set("Start_Item", running ? "IDS_RG_RUNNING" : "IDS_SCANFILEF2");
    set("Start_Item2", running ? "IDS_RG_RUNNING" : "IDS_SCANFILEF2");
    set("rtStart_Item", running ? "IDS_RG_RUNNING" : "IDS_STARTF2");
    if (m_hooks.Main != nullptr)
        m_hooks.Main->SetSourceAndModuleToolbarsEnabled(!running);
}

void TRepGen::SetTestActive(bool active)
{
    m_model->Data().TestRunning = active;
    m_fixedColour = active ? ActiveColour : m_run.Running ? RunningColour : palette().color(QPalette::Button);
    if (m_grid != nullptr)
        m_grid->SetTestActive(active);
}

// ---- start ------------------------------------------------------------------------------------------------

// The engine's preparation; false when the columns forbid the run.
bool TRepGen::prepareRun()
{
    TTestConditions& conditions = m_model->Conditions();
    TTestData& data = m_model->Data();
    m_feeder->RestartWarmUp();
    m_run.EndPosted = false;
    if (conditions.AccelerationSmoothing == 0)
        conditions.AccelerationSmoothing = 2;
    // Every column is examined, also those after a maths column.
    bool speedColumns = false;
    bool useBox = false;
    bool above200 = false;
    bool maths = conditions.StartMaths1AboveOn || conditions.StartMaths1BelowOn || conditions.LineMaths1AboveOn ||
                 conditions.LineMaths1BelowOn || conditions.LineMaths2AboveOn || conditions.LineMaths2BelowOn;
    for (const TColumnData& column : m_model->Grid().Columns) {
        maths = maths || ColumnKind::IsMathsKind(column.Kind);
        speedColumns = speedColumns || (column.Kind >= 201 && column.Kind <= 1000) || column.Kind > 1010;
        above200 = above200 || column.Kind > 200;
        useBox = useBox || column.Kind == ColumnKind::UseBox;
    }
    conditions.SpeedColumnMode = speedColumns;
    if (above200 && useBox) {
        information(Translations::tr("IDS_SPEEDCOLUMNWITHUSEBOXMESSAGE"));
        return false;
    }
    data.LiveMode = m_globals.RealTimeMode;
    // A test loaded while no stream flowed has live extra-channel columns not yet tied to a channel.
    if (m_globals.RealTimeMode)
        channelsChanged();
    const double rate = fileMode() ? m_globals.FileData.GetLogRate(0) : m_globals.ZAVOType.LogRate;
    m_model->Window().Rate = rate > 0 ? rate : 20.0;
    m_engine->TakeSettings(m_globals);
    // Without this the maths columns and conditions of a run would only ever see 0.
    m_engine->Settings().MathsEnabled = maths;
    // A third-generation logger's analogue inputs follow the extra channels its stream carries.
    m_engine->Settings().ThirdGenAnalogues = m_globals.RealTimeMode && m_globals.ZAVOType.Model == 1;
    m_engine->Settings().AnaloguePosition = std::clamp(m_comms.ExtraChannelCount, 0, 32);
    return true;
}

void TRepGen::StartRun(int factor)
{
    if (!isVisible())
        return;
    if (m_run.Paused) {
        postKey(Qt::Key_F3, 0);
        return;
    }
    if (m_model->Grid().GridFullSeen) {
        information(Translations::tr("IDS_GRIDFULL"));
        return;
    }
    setFocus();
    QString name;
    if (fileMode() && (!m_globals.FileData.GetFileName(0, name) || name.isEmpty() || slotSampleCount() <= 0)) {
        information(Translations::tr("IDS_NOFILE"));
        m_model->Conditions().Batch.On = false;
        return;
    }
    if (m_run.Running)
        return;
    const TAutoSave& autoSave = m_model->Conditions().AutoSave;
    if (autoSave.On && !QFileInfo(autoSave.BaseFileName).absoluteDir().exists()) {
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          Translations::tr("IDS_AUTOSAVEDIR_ERR") + QStringLiteral("\r\n") +
                              Translations::tr("IDS_AUTOSAVEDIR_ERR2"),
                          QMessageBox::Ok);
        return;
    }
    if (!prepareRun())
        return;
    m_run.Running = true;
    m_run.HandedOver = false;
    m_grid->SetRunOn(true);
    m_fixedColour = RunningColour;
    setRunningCaptions(true);
    TTestData& data = m_model->Data();
    data.FileTimeText = m_globals.FileData.GetFileTime(0);
    data.FileDateText = m_globals.FileData.GetFileDate(0);
    data.FileTimeValue = m_globals.RealTimeMode ? 0.0 : ParseFileStartTime(data.FileTimeText);
    if (!fileMode())
        return;
    if (factor > MaxReplayTag)
        factor = 0;
    if (factor != -1)
        m_run.ReplayFactor = factor;
    m_run.ReplayOn = m_run.ReplayFactor != 0;
    if (m_run.ReplayOn) {
        const double frequency = m_globals.FileData.GetLogRate(0) * m_run.ReplayFactor;
        m_run.ReplayFrequency = frequency;
        const double interval = 1000.0 / frequency;
        m_run.SamplesPerTick = interval >= MinimumReplayIntervalMs ? 1 : int(std::ceil(MinimumReplayIntervalMs / interval));
        m_replayTimer.setInterval(std::max(MinimumReplayIntervalMs, int(std::lround(interval * m_run.SamplesPerTick))));
    }
    ScanFile();
}

void TRepGen::StartHandedOverRun(int factor)
{
    StartRun(factor);
    m_run.HandedOver = m_run.Running;
}

void TRepGen::ScanFile()
{
    if (m_run.PickedTest && m_run.ScanPosition == 0) {
        // The results of a picked test begin with its name, once: a resumed scan goes on below its rows.
        const QString file = QFileInfo(m_run.PickedTestFile).fileName();
        m_engine->Rows().PutLabelRow(file.left(std::max(0, int(file.size()) - 4)));
    }
    if (m_run.ScanPosition == 0)
        m_feeder->PrimeFile(m_fileSource);
    else
        m_feeder->ForgetFileSamples(); // slot 0 may hold another run since the pause
    if (m_run.ReplayOn) {
        m_replayTimer.start();
        return;
    }
    m_scanTimer.start();
}

// ---- scan and replay ----------------------------------------------------------------------------------------

void TRepGen::CopySampleToWindow(int sample, bool step)
{
    m_feeder->CopyFileSample(m_fileSource, sample, step, [this](int n, quint8 entry) {
        TTestData& data = m_model->Data();
        m_deviation.TestRunning = data.TestRunning;
        m_deviation.EndOnBrakeTrigger = m_model->Conditions().EndTriggerOn;
        m_deviation.ResetPending = data.DeviationResetPending;
        UpdateFileDeviation(m_model->Window(), m_globals, n, entry, m_deviation);
        data.DeviationResetPending = m_deviation.ResetPending;
        const int unitType = m_globals.ZAVOType.GPSRevision;
        if (unitType == ')' || unitType == ':')
            if (const TChannelBase* mode = m_globals.ChannelById(113))
                m_globals.ZAVOType.SetGPSMode(mode->ValueAsDouble(0, n) == 1.0 ? 1 : 0);
    });
}

void TRepGen::scanChunk()
{
    const int count = slotSampleCount();
    QElapsedTimer slice;
    slice.start();
    bool repeatsDone = false;
    while (m_run.Running && m_run.ScanPosition < count) {
        CopySampleToWindow(m_run.ScanPosition, true);
        if (repeatsUsedUp()) {
            repeatsDone = true;
            break;
        }
        m_feeder->Advance();
        ++m_run.ScanPosition;
        if ((m_run.ScanPosition & 63) == 0 && slice.elapsed() >= ScanSliceMs)
            return; // the event loop runs; the next chunk follows
    }
    m_scanTimer.stop();
    if (repeatsDone || (m_run.Running && m_run.ScanPosition >= count))
        endOfFile();
}

// The run ends by itself: one F3, so that a second end notice cannot start it again.
void TRepGen::endOfFile()
{
    if (m_run.EndPosted)
        return;
    m_run.EndPosted = true;
    postKey(Qt::Key_F3, 0);
}

void TRepGen::notifyLiveWindows(QEvent::Type type)
{
    if (!m_hooks.LiveWindows)
        return;
    // Every window hears of the sample, whatever the one before did with it.
    for (QObject* window : m_hooks.LiveWindows())
        (void)sendAppMessage(window, type, 0, 0);
}

void TRepGen::replayTick()
{
    for (int n = 0; n < m_run.SamplesPerTick; ++n) {
        if (repeatsUsedUp())
            endOfFile();
        if (!m_run.Running)
            return;
        const int count = slotSampleCount();
        if (m_run.ScanPosition >= count) {
            m_replayTimer.stop();
            m_run.ReplayOn = false;
            endOfFile();
        } else {
            CopySampleToWindow(m_run.ScanPosition, true);
            WriteFileSampleToComms(m_comms, m_globals, m_run.ScanPosition);
            notifyLiveWindows(WM_NEWLIVEDATA);
            if (m_hooks.MoveGraphCursor)
                m_hooks.MoveGraphCursor(m_run.ScanPosition);
        }
        m_feeder->Advance();
        ++m_run.ScanPosition;
        if (!m_run.ReplayOn)
            return;
    }
}

// ---- live ---------------------------------------------------------------------------------------------------

void TRepGen::NewLiveData()
{
    if (m_run.IntakePaused || (m_hooks.DiskLoggingAutoFilter && m_hooks.DiskLoggingAutoFilter()))
        return;
    // The logger's rate may only become known once its stream flows, so every sample brings it along.
    m_model->Window().Rate = m_globals.ZAVOType.LogRate > 0 ? m_globals.ZAVOType.LogRate : 20.0;
    // The clock takes the logger's rate as the stream's times show it: the rate above halves for a lost packet.
    m_feeder->SetLiveRate(m_globals.RealTimeMode ? m_comms.StreamRate.Rate(m_model->Window().Rate) : 0.0);
    if (repeatsUsedUp())
        endOfFile();
    m_feeder->FeedLive(LiveSampleValues(m_comms, m_globals), m_run.Running);
}

// ---- pause, end and reset -----------------------------------------------------------------------------------

void TRepGen::TogglePause(bool userPause)
{
    m_run.UserPause = userPause;
    m_run.Paused = !m_run.Paused;
    if (!m_run.Paused) {
        StartClick(-1);
    } else {
        m_run.Running = false;
        m_grid->SetRunOn(false);
        m_scanTimer.stop();
        m_replayTimer.stop();
        m_fixedColour = m_model->Data().TestRunning ? ActiveColour : palette().color(QPalette::Button);
        setRunningCaptions(false);
    }
    const bool endOfFile = m_run.ScanPosition >= slotSampleCount();
    if (endOfFile || repeatsUsedUp()) {
        // A scan that found no test would otherwise end without a sign; batches and scans handed over by
        // another window go on unattended.
        const bool nothingFound = !userPause && endOfFile && fileMode() && m_model->Data().RunNumber == 0 &&
                                  !m_model->Conditions().Batch.On && !m_batchRunOn && !m_run.HandedOver;
        m_run.Paused = false;
        ResetTestState();
        if (nothingFound) information(Translations::tr("IDS_NOTESTFOUND"));
    }
    if (!m_run.Running) {
        tellUnsavedResults();
        emit runStopped();
    }
    continueBatch(userPause);
}

void TRepGen::tellUnsavedResults()
{
    if (m_run.UnsavedResults == 0)
        return;
    const int count = std::exchange(m_run.UnsavedResults, 0);
    const QString text =
        Translations::tr("IDS_AUTOSAVE_UNSAVED").arg(count) + QStringLiteral("\r\n") + m_run.UnsavedReason;
    dialogs().message(this, MessageKind::Error, windowTitle(), text, QMessageBox::Ok);
}

void TRepGen::ResetTestState()
{
    setUpdatesEnabled(false);
    m_engine->PutBackStatisticsRows();
    m_replayTimer.stop();
    m_run.ReplayOn = false;
    m_model->ResetRunState(m_batchRunOn);
    m_feeder->Reset();
    m_engine->ResetRun();
    TTestData& data = m_model->Data();
    SetTestActive(false);
    data.DeviationResetPending = !m_model->Conditions().HideStartRow;
    m_run.ScanPosition = 0;
    data.RemainingRepeats = m_model->Conditions().RepeatCount;
    TGridInfo& grid = m_model->Grid();
    // One blank row after what the run wrote; a run that wrote nothing leaves no row.
    const int last = grid.Length - 1;
    const bool rowsAbove = last > m_model->Conditions().CommentRows && last < TGridInfo::MaxRows &&
                           grid.Rows[size_t(last)].Role != RowRole::Empty;
    if (rowsAbove && grid.Length < grid.GridRowCount() - 1) {
        ++grid.Length;
        ++grid.RowCount;
    }
    const TTestConditions& conditions = m_model->Conditions();
    if (conditions.EndLineOn && !conditions.StartFinishLineOn) {
        m_model->PutLine().Kind = RowKind::LineEnd;
        WriteStatisticsRows(*m_model);
    }
    setUpdatesEnabled(true);
    m_model->notifyRows(0, -1);
}

void TRepGen::Reset()
{
    if (m_run.Running)
        return;
    m_model->Conditions().Batch.On = false;
    m_grid->ResetResults();
}
