// Sector mode of the drift editions: Drift Mode, the replay and its timer, the drift results, the sector
// hints and lap timing of the loaded file through the report generator.
#include "uDriftCar.h"
#include "uDriftG.h"
#include "uDriftResults.h"
#include "uGraph.h"
#include "uGraphChart.h"
#include "uSectorScoring.h"

#include "controls/TAngularMeter.h"
#include "core/uMainServices.h"
#include "core/uSectorTable.h"
#include "core/uUnitConversion.h"
#include "core/uWindowPositions.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace
{
// Ticks come at most this often; each one scores every sample due by then and repaints once.
constexpr int ShortestTickMs = 20;

// Turns NaN and infinity into zero, so a gap in the data puts the meter at its zero position.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

TDriftResults* TGraphMenu::DriftResults() const
{
    return m_driftResults.data();
}

TDriftCar* TGraphMenu::DriftCar() const
{
    return m_driftCar.data();
}

TDriftG* TGraphMenu::DriftG() const
{
    return m_driftG.data();
}

// Null without a hook. A service that is returned may still have no window, so callers test
// Exists() as well.
IReportGeneratorService* TGraphMenu::reportGenerator() const
{
    return m_hooks.ReportGenerator ? m_hooks.ReportGenerator() : nullptr;
}

// Scores one sample of run slot 1. Samples must arrive in ascending order without gaps to count as
// movement: after sample 41, sample 42 forms a step, while sample 60 breaks it, so no line is
// crossed by the jump.
void TGraphMenu::ComputeSectors(int sampleIndex)
{
    const TStandardChannel& ch = m_globals.StandardChannel;
    TSectorSample sample;
    sample.Latitude = ch.Latitude.GetValue(1, sampleIndex);
    sample.Longitude = ch.Longitude.GetValue(1, sampleIndex);
    sample.Velocity = ch.Velocity.GetValue(1, sampleIndex);
    sample.SlipAngle = ch.SlipAngle.GetValue(1, sampleIndex);
    sample.LatAccCalc = ch.LatAccCalc.GetValue(1, sampleIndex);
    const TSectorGates gates{m_globals.SplitInfo, m_globals.SplitInfo.GateWidth};
    // A jump of the cursor is no step of the car: the sample after it crosses nothing.
    if (sampleIndex != m_lastScored + 1) m_scoring->BreakStep();
    // Recorded for a broken step too, so the sample after a jump counts as a step again.
    m_lastScored = sampleIndex;
    m_scoring->AddSample(sample, gates, m_globals.UnitsOfMeasurement.VelocityUnit);
}

// Windows are numbered 0 to 2, and the shift turns the number into the mask showDriftWindows
// expects: window 2 gives 4. Any other number returns null and opens nothing.
QWidget* TGraphMenu::DriftWindow(int which, bool open)
{
    const auto current = [this, which]() -> QWidget* {
        switch (which) {
        case 0: return m_driftResults.data();
        case 1: return m_driftCar.data();
        case 2: return m_driftG.data();
        default: return nullptr;
        }
    };
    if (current() == nullptr && open && which >= 0 && which <= 2)
        showDriftWindows(1U << unsigned(which));
    return current();
}

// Bit 1 asks for the results, 2 for the car and 4 for the G window. A window that is already open
// is activated whatever the mask says. The order matters, because the frames of the earlier
// windows are entered in the placement before the later ones are created from it.
void TGraphMenu::showDriftWindows(unsigned which)
{
    QWidget* owner = m_chart ? static_cast<QWidget*>(m_chart.get()) : nullptr;
    TDriftPlacement at;
    const QRect work = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1024, 768);
    at.WorkLeft = work.left();
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first row
    // below the main window.
    at.MainBottom = m_hooks.MainWindow ? m_hooks.MainWindow->frameGeometry().bottom() + 1 : work.top();
    const bool wide = m_globals.Options.WideScreen;
    const auto others = [this](const QWidget* self) {
        QList<const QWidget*> list;
        for (const QWidget* w : {static_cast<QWidget*>(m_driftResults), static_cast<QWidget*>(m_driftCar),
                                 static_cast<QWidget*>(m_driftG)})
            if (w && w != self) list.append(w);
        return list;
    };
    const auto prepare = [&](TDriftWindow* window) {
        window->MainWindow = m_hooks.MainWindow;
        // The helper and the window pointer are captured by value, because this function outlives
        // the local variables. The list is built at each call and so reflects the windows open at
        // that time.
        window->OtherDriftWindows = [others, window] { return others(window); };
        window->show();
    };
    if (m_driftResults) {
        m_driftResults->activateWindow();
    } else if (which & 1U) {
        m_driftResults = new TDriftResults(at, wide, owner);
        prepare(m_driftResults);
    }
    if (m_driftResults) at.Results = ExpectedWindowFrame(*m_driftResults, m_hooks.MainWindow);
    if (m_driftCar) {
        m_driftCar->activateWindow();
    } else if (which & 2U) {
        m_driftCar = new TDriftCar(at, wide, owner);
        prepare(m_driftCar);
    }
    if (m_driftCar) {
        at.Meter = ExpectedWindowFrame(*m_driftCar, m_hooks.MainWindow);
        at.MeterWidth = m_driftCar->width();
    }
    if (m_driftG) {
        m_driftG->activateWindow();
    } else if (which & 4U) {
        m_driftG = new TDriftG(at, owner);
        prepare(m_driftG);
    }
    // The handlers test the results window when they are called, not now, since it may have been
    // closed while the scoring goes on.
    m_scoring->HeaderChanged = [this](int sector, bool running) {
        if (m_driftResults) m_driftResults->SetSectorRunning(sector, running);
    };
    m_scoring->SectorEnded = [this](int sector, const TSectorRecord& record) {
        if (m_driftResults) m_driftResults->SetSectorResults(sector, SectorResultTexts(record, SpeedUnitName()));
    };
    // Lets the new windows appear before the caller starts a possibly long pass over the samples.
    QCoreApplication::processEvents();
}

void TGraphMenu::closeDriftWindows()
{
    // Closed (which stores their places) and freed at once, so the graph can tell they are gone.
    for (QWidget* w : {static_cast<QWidget*>(m_driftResults), static_cast<QWidget*>(m_driftCar),
                       static_cast<QWidget*>(m_driftG)}) {
        if (!w) continue;
        w->close();
        // Deleted directly and not through deleteLater(), which would leave the pointers set until
        // the event loop ran again.
        delete w;
    }
}

// Scores the whole run in one go. It needs a loaded file and a start or end line for sector 1, and
// stops with a message if either is absent.
void TGraphMenu::DriftModeClick()
{
    m_replayTimer.stop();
    if (IReportGeneratorService* repGen = reportGenerator(); repGen && repGen->Exists()) repGen->Close();
    QString name;
    if (!m_globals.FileData.GetFileName(0, name) || name.isEmpty()) {
        inform(Translations::tr("IDS_NOFILELOADED"));
        return;
    }
    const TSectorRecord& first = *SectorTable.Sector(1);
    // All four values must be zero for the sector to count as not set.
    if (first.StartLine[0] == 0 && first.StartLine[1] == 0 && first.EndLine[0] == 0 && first.EndLine[1] == 0) {
        inform(Translations::tr("IDS_SETSECTORS"));
        return;
    }
    m_scoring->ResetResults();
    showDriftWindows();
    m_scoring->StartPass();
    // The samples read are slot 1's, so its count bounds the pass.
    const int count = m_globals.FileData.GetSampleCount(1);
    // One before the first index, so sample 0 is taken as the next step and does not break the
    // pass.
    m_lastScored = -1;
    for (int i = 0; i < count; ++i) ComputeSectors(i);
}

// Handles one sample for the cursor or the replay. Reaching sample 0 starts a new pass. Samples
// are scored only while the results window is open, and showPoint false skips the display for
// samples the replay passes over.
void TGraphMenu::sectorModeStep(int sample, bool showPoint)
{
    if (m_globals.Constants.Edition != 1) return;
    if (sample == 0) {
        m_scoring->StartPass();
        m_lastScored = -1;
    }
    if (m_driftResults) ComputeSectors(sample);
    if (!showPoint) return;
    const TRunData* main = m_model.Run(1);
    if (!main) return;
    if (m_driftG) {
        const double x = main->SlotValue(0, sample);
        const double y = main->SlotValue(1, sample);
        // Both values must be finite; if one is missing the point goes to the origin, so no
        // half-valid position is shown.
        if (std::isfinite(x) && std::isfinite(y))
            m_driftG->SetPoint(x, y);
        else
            m_driftG->SetPoint(0, 0);
    }
    if (m_driftCar) m_driftCar->Meter()->setPosition(finiteOrZero(main->SlotValue(19, sample)));
}

// The text names the action a click will perform, so it offers to stop while a replay is running.
QString TGraphMenu::ReplayCaption() const
{
    return Translations::tr(Replaying() ? "IDS_STOPREPLAY" : "IDS_REPLAY");
}

// Takes its state from Replaying(), so it must be called after the timer has been started or
// stopped.
void TGraphMenu::updateReplayItem()
{
    // The drift menu names its drop-down and first item so; without them only the state changes.
    for (const char* name : {"Replay_Item", "ReplayStart_Item"}) {
        if (QAction* item = Item(QString::fromLatin1(name))) {
            item->setCheckable(true);
            item->setChecked(Replaying());
            item->setText(ReplayCaption());
        }
    }
    if (QAction* dropDown = Item(QStringLiteral("Replay_Menu"))) dropDown->setText(ReplayCaption());
}

// Sets the origin from which due samples are counted: the current index and a clock restarted at
// zero. A speed change therefore continues from the same sample, and the new rate is not applied
// to time already played.
void TGraphMenu::startReplayTimer()
{
    const double frequency = m_globals.FileData.GetLogRate(0) * m_replaySpeed;
    const int period = frequency > 0 ? int(1000.0 / frequency) : ShortestTickMs;
    // At 100 samples a second and speed 5 the period would be 2 ms; it is raised to 20 ms and the
    // tick handles about ten samples. Without a log rate the same interval is used and the replay
    // advances one sample per tick.
    m_replayTimer.setInterval(std::max(ShortestTickMs, period));
    m_replayFrom = ReplayIndex;
    m_replayClock.start();
    m_replayTimer.start();
}

// Starts or stops the replay. Stopping clears the sector headers and keeps the index where it was,
// while starting goes back to sample 0.
void TGraphMenu::ReplayClick()
{
    if (Replaying()) {
        m_replayTimer.stop();
        if (m_driftResults) m_driftResults->ClearHeaders();
        updateReplayItem();
        return;
    }
    ReplayIndex = 0;
    showDriftWindows();
    startReplayTimer();
    updateReplayItem();
}

void TGraphMenu::ReplaySpeedClick(int speed)
{
    // Other speeds are ignored, which also keeps zero and negative factors out of the frequency.
    if (speed != 1 && speed != 2 && speed != 5) return;
    m_replaySpeed = speed;
    // With no replay running, the speed is only remembered for the next start.
    if (!Replaying()) return;
    m_replayTimer.stop();
    startReplayTimer();
}

void TGraphMenu::Timer1HighPrecisionTimer()
{
    const double frequency = m_globals.FileData.GetLogRate(0) * m_replaySpeed;
    const int count = m_globals.FileData.GetSampleCount(0);
    // Every sample due by now, at least one per tick, so a slow tick never makes the replay fall behind.
    const qint64 due = m_replayFrom + qint64(std::floor(m_replayClock.nsecsElapsed() * 1e-9 * frequency)) + 1;
    // At 500 samples a second, 21 ms after a start from 0, ten periods have passed, so due is 11
    // and last is 10. Samples 0 to 9 are then scored without display and the cursor moves to 10.
    // The bound by count keeps last on the final sample.
    const int last = int(std::min<qint64>(std::max<qint64>(due, ReplayIndex + 1), count)) - 1;
    // Reached on the tick after the final sample was shown. ReplayClick acts as the stop here,
    // because the timer is still running.
    if (ReplayIndex >= count) {
        ReplayClick();
        return;
    }
    for (; ReplayIndex < last; ++ReplayIndex) sectorModeStep(ReplayIndex, false);
    MoveCursorToSample(ReplayIndex);
    // Advanced only after the cursor has moved, so the next tick begins with the first sample not
    // yet handled.
    ++ReplayIndex;
}

// Clears the drift results and the report generator's results independently; either may be absent.
void TGraphMenu::ClearResultsClick()
{
    if (m_driftResults) m_driftResults->ClearResults();
    if (IReportGeneratorService* repGen = reportGenerator(); repGen && repGen->Exists()) repGen->Reset();
}

void TGraphMenu::ExportResultsClick()
{
    if (IReportGeneratorService* repGen = reportGenerator(); repGen && repGen->Exists()) repGen->SaveResults();
}

void TGraphMenu::SectorInfoClick(int tag)
{
    inform(Translations::tr(tag == 0 ? "IDS_SETSECTORSTARTINFO" : "IDS_SETSECTORENDINFO"));
}

// Does nothing without an origin, and asks before clearing. Only the start and end lines of the
// sectors are emptied; their other fields stay.
void TGraphMenu::ClearSectorsClick()
{
    if (!m_globals.SplitInfo.OriginSet) return;
    if (dialogs().message(m_chart.get(), MessageKind::Question, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                          Translations::tr("IDS_CLEARSECTORS"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    for (TSectorRecord& sector : SectorTable.Sectors) {
        sector.StartLine = {};
        sector.EndLine = {};
    }
    RedrawSectorMarkers();
    inform(Translations::tr("IDS_SECTORSCLEARED"));
}

// The timer is stopped before the windows are deleted and before the menu item is updated, so no
// tick is left to drive them and the caption shows the stopped state.
void TGraphMenu::stopSectorMode()
{
    m_replayTimer.stop();
    updateReplayItem();
    closeDriftWindows();
}

// Tag 1 times the splits, any other tag whole laps. The file check also ends sector mode, so a
// running replay stops even if no start line is found.
void TGraphMenu::SplitModeClick(int tag)
{
    if (!CheckTestFileLoaded()) return;
    const TSplitRecord& line = m_globals.SplitInfo.StartFinish;
    if (line.Longitude1 == 0 && line.Latitude1 == 0) {
        inform(Translations::tr("IDS_NOSTARTSET") + m_globals.Constants.LineEnd +
               Translations::tr("IDS_SETSTARTORLOADFILE"));
        return;
    }
    IReportGeneratorService* repGen = reportGenerator();
    if (!repGen || !repGen->Exists()) {
        if (m_hooks.TriggerMainItem) m_hooks.TriggerMainItem(QStringLiteral("ppRepGen_Item"));
        QCoreApplication::processEvents();
        repGen = reportGenerator();
        // Gives up quietly if the main window's item did not open the generator.
        if (!repGen || !repGen->Exists()) return;
        repGen->CircuitTest();
    } else {
        repGen->CircuitTest();
        repGen->FocusIfVisible();
    }
    TLapTimingConditions conditions;
    // One flag drives all the conditions, so the two modes stay exact opposites: splits cross the
    // split line and fill column 4, laps hide the start line and leave that column without a
    // label.
    const bool splits = tag == 1;
    conditions.CrossSplitLine = splits;
    conditions.HideStartLine = !splits;
    conditions.NoLineBetweenTests = !splits;
    conditions.Column4Parameter = splits ? 5 : 0;
    conditions.Column4Label = splits ? Translations::tr("IDS_SPLITNAMES") : QString();
    conditions.FitColumn4ToLabel = splits;
    // The conditions must be set before the scan that uses them, and the best lap can be
    // highlighted only once the scan has produced laps.
    repGen->SetLapTimingConditions(conditions);
    repGen->ScanFile();
    QCoreApplication::processEvents();
    repGen->HighlightBestLap();
}
