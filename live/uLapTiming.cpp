/*
 * Feeds position samples, live ones or those of a replayed file, to the split times and the
 * circuit track, and manages the two windows that show them. Both sources meet in takeSample,
 * which pushes the position into the shared history, times the step, tells the live windows of a
 * crossing and adds the track point. A replay is driven by one of two timers, and the checked
 * state of the replay menu item is what says that it runs. The replay index outlives a stop by the
 * user, so the next start goes on from there; reaching the file's end or resetting the data puts
 * it back to 0. StartLapTiming locks parts of the main window, and the destructor undoes that.
 */
#include "uLapTiming.h"

#include "uCircuitTrack.h"
#include "uSplitTimes.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "datafiles/uZAV_RunSlots.h"
#include "link/uComms.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QTime>

namespace
{
constexpr int CircuitSlot = 4;
constexpr int MinimumSatellites = 4;
// The live branch of sourceChanged divides the log rate by this, cuts off the fraction and takes
// at least 1: 50 Hz gives 2 samples per tick, 10 Hz gives 1.
constexpr double LiveTicksPerSecond = 20.0; // a live sample rate over this takes several samples per tick
constexpr int ProgressEvery = 512;
constexpr int QuickScanChunk = 20000; // samples between two looks at the event loop
// Items of the main window that may not run beside lap timing.
const char* const LockedItems[] = {"ppRepGen_Item", "Graph_Item", "ppKalman_Item",
                                   "ZAVOSetup_Item", "Terminal_Item", "NewWindow_Item"};

// Falls back to 0 at midnight, so a difference of two results taken on either side of it is
// negative.
double msSinceMidnight()
{
    return double(QTime::currentTime().msecsSinceStartOfDay());
}
} // namespace

TLapTiming::TLapTiming(TComms& comms, TGlobalVariables& globals, TLapTimingHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_comms(comms), m_globals(globals), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("LapTiming"));
    // Qt treats the window as shown without putting it on the screen, so it can be opened, closed
    // and sent events like a visible one.
    setAttribute(Qt::WA_DontShowOnScreen);
    m_replayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replayTimer, &QTimer::timeout, this, &TLapTiming::replayTick);
    // An interval of 0 fires once per pass of the event loop, so input and messages get their turn
    // between two chunks.
    m_scanTimer.setInterval(0);
    connect(&m_scanTimer, &QTimer::timeout, this, &TLapTiming::quickScanChunk);
    buildMenu();
    if (m_hooks.Main != nullptr)
        if (QAction* loadCircuit = m_hooks.Main->Item(QStringLiteral("LoadCircuit_Item")))
            loadCircuit->setVisible(true);
}

// The timers stop first so that no tick reaches a window being deleted. Track and split times are
// children of the main window, not of this one, and their hooks hold this object's address, so
// they must go here. The guarded pointers are null if a window has already gone, and deleting null
// does nothing.
TLapTiming::~TLapTiming()
{
    m_replayTimer.stop();
    m_scanTimer.stop();
    delete m_track.data();
    delete m_splitTimes.data();
    if (m_started)
        lockMainItems(false);
    if (m_reopenReportGenerator && m_hooks.ReopenReportGenerator)
        m_hooks.ReopenReportGenerator();
    if (m_reopenGraph && m_hooks.ReopenGraph)
        m_hooks.ReopenGraph();
    // Shown after the windows opened again, so that they stand over them as they did before.
    if (m_started)
        lockMainWindows(false);
}

TSplitTimes* TLapTiming::SplitTimes() const
{
    return m_splitTimes.data();
}

TCircuitTrack* TLapTiming::Track() const
{
    return m_track.data();
}

// Requests add up: a later call with false does not take back a window asked for earlier.
void TLapTiming::SetReopen(bool reportGenerator, bool graph)
{
    m_reopenReportGenerator = m_reopenReportGenerator || reportGenerator;
    m_reopenGraph = m_reopenGraph || graph;
}

void TLapTiming::lockMainWindows(bool lock)
{
    if (TMain* main = m_hooks.Main) {
        main->LockLiveWindowsEx(lock, true);
        main->LockDiskLoggingWindow(lock, true);
    }
}

void TLapTiming::lockMainItems(bool lock)
{
    TMain* main = m_hooks.Main;
    if (main == nullptr)
        return;
    // The items are enabled as the opposite of the lock. Unlocking also links an empty action
    // list, so that the navigator no longer holds actions of this window's menu.
    for (const char* name : LockedItems)
        main->SetItemEnabled(QString::fromLatin1(name), !lock);
    if (!lock)
        main->LinkNavigator({});
}

// Can be called again: a window that still exists is kept and only shown.
void TLapTiming::createWindows()
{
    if (!m_track) {
        TCircuitTrackHooks hooks;
        hooks.History = &m_history;
        hooks.ReplayStarted = [this] { return Replaying() || m_replayIndex > 0; };
        // Queued, because the call comes from inside the track: the close runs from the event loop
        // once the track's own handler has returned.
        hooks.CloseLapTiming = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
        // The track is made before the split-times window, so its gates may change while there is
        // no grid to rebuild.
        hooks.GatesChanged = [this] {
            if (m_splitTimes)
                m_splitTimes->BuildGrid();
        };
        hooks.MainWindow = m_hooks.Main;
        hooks.SplitTimesWindow = [this]() -> QWidget* { return m_splitTimes.data(); };
        m_track = new TCircuitTrack(m_globals, std::move(hooks), m_hooks.Main);
        // Closing the track only hides it; the object and its hooks stay until the destructor
        // deletes it.
        m_track->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_track->show();
    if (!m_splitTimes) {
        TSplitTimesHooks hooks;
        hooks.TrackKey = [this](int key, Qt::KeyboardModifiers modifiers) {
            return m_track && m_track->HandleKey(key, modifiers);
        };
        hooks.CloseLapTiming = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
        hooks.MainWindow = m_hooks.Main;
        hooks.TrackWindow = [this]() -> QWidget* { return m_track.data(); };
        m_splitTimes = new TSplitTimes(m_globals, std::move(hooks), m_hooks.Main);
    }
    m_splitTimes->show();
}

void TLapTiming::StartLapTiming()
{
    // Set before anything is locked, as the destructor unlocks only when this is true.
    m_started = true;
    lockMainWindows(true);
    lockMainItems(true);
    // The windows must exist before the next steps: LinkNavigator refuses without a visible track,
    // and the laps are restarted through the split-times window.
    createWindows();
    LinkNavigator();
    sourceChanged();
    m_globals.SplitInfo.WorkTime = 0;
    m_splitTimes->RestartLaps();
    m_options = TLapTimingOptions::Read();
    applyOptions();
    m_screen.Restart();
    if (m_track) {
        m_track->activateWindow();
        m_track->setFocus();
    }
}

bool TLapTiming::LinkNavigator()
{
    if (!m_track || !m_track->isVisible() || m_hooks.Main == nullptr)
        return false;
    m_hooks.Main->LinkNavigator(m_menu->actions());
    m_track->setFocus();
    return true;
}

void TLapTiming::RefreshGates()
{
    if (m_track)
        m_track->DrawGates();
    if (m_splitTimes)
        m_splitTimes->GatesRefreshed();
}

void TLapTiming::sourceChanged()
{
    m_replayItem->setVisible(!m_globals.RealTimeMode);
    if (m_globals.RealTimeMode) {
        m_samplesPerTick = std::max(1, int(m_globals.ZAVOType.LogRate / LiveTicksPerSecond));
        m_samplesLeft = m_samplesPerTick;
        m_screen.Restart();
    }
}

void TLapTiming::TakeLiveSample()
{
    TLapTimingSample s;
    s.Latitude = m_comms.Latitude;
    s.Longitude = m_comms.Longitude;
    s.Satellites = m_comms.Satellites;
    // Dropped only when both coordinates are exactly 0 and there are fewer than 4 satellites; 0/0
    // with 4 satellites is taken. A dropped sample does not advance the screen update step either.
    if (s.Latitude == 0 && s.Longitude == 0 && s.Satellites < MinimumSatellites)
        return;
    s.Heading = m_comms.Heading;
    s.Time = m_comms.Time;
    s.SpeedKnots = m_comms.SpeedKnots;
    const bool repaint = m_screen.Step(m_globals.ZAVOType.LogRate);
    takeSample(s, repaint, true);
}

void TLapTiming::setTrackRepaint(bool allowed)
{
    if (m_track)
        m_track->SetRepaintAllowed(allowed);
}

void TLapTiming::takeSample(const TLapTimingSample& s, bool repaint, bool showTimes)
{
    m_current = s;
    m_history.Push(s.Latitude, s.Longitude);
    // The permission to redraw holds for this sample only and is withdrawn at the end of the
    // method.
    setTrackRepaint(repaint);
    // A step needs two positions: the first after a start would come from nowhere.
    if (m_splitTimes && m_history.Count >= 2) {
        const TLapCrossings crossings = m_splitTimes->UpdateSplitTimes(
            m_history, s.Time, s.SpeedKnots, m_options.Accumulative, m_globals.ZAVOType.LogRate, showTimes);
        notifyCrossings(crossings.Any());
    }
    if (m_track) {
        TTrackSample t;
        t.Satellites = s.Satellites;
        t.SpeedKnots = s.SpeedKnots;
        t.Heading = s.Heading;
        t.Latitude = s.Latitude;
        t.Longitude = s.Longitude;
        // The byte counts describe the live link; a replayed sample leaves them at their defaults.
        if (m_globals.RealTimeMode) {
            t.BytesWaiting = m_comms.BytesQueued;
            t.SampleBytes = m_comms.ExpectedPacketLength + m_comms.ExtraPacketLength;
        }
        t.TickTime = m_tickTime;
        t.UpdateRate = m_screen.Rate();
        t.ReplaySpeed = m_options.ReplaySpeed;
        m_track->AddTrackPoint(t, m_previousTickTime);
    }
    setTrackRepaint(false);
}

// The live windows show the speeds at the gates: a crossing tells them. A window may close another while
// handling the message, so the list is a guarded snapshot.
void TLapTiming::notifyCrossings(bool crossed)
{
    if (!crossed || m_hooks.Maths == nullptr || !m_hooks.Maths->OpenLiveWindows)
        return;
    QList<QPointer<QObject>> windows;
    for (QObject* window : m_hooks.Maths->OpenLiveWindows())
        windows << QPointer<QObject>(window);
    for (const QPointer<QObject>& window : windows)
        if (window)
            sendAppMessage(window.data(), WM_NEWLIVEDATA, 0, 0);
}

bool TLapTiming::Replaying() const
{
    return m_replayItem->isChecked();
}

void TLapTiming::ReplayFileClick()
{
    if (Replaying()) {
        stopReplay();
        return;
    }
    if (m_globals.FileData.GetSampleCount(0) <= 0) {
        information(Translations::tr("IDS_NOFILELOADED"));
        return;
    }
    // Checked before the start, because replayNextSample takes an unchecked item as the sign that
    // the replay is over.
    m_replayItem->setChecked(true);
    startReplay();
}

void TLapTiming::startReplay()
{
    m_replayItem->setText(Translations::tr("IDS_STOPREPLAY"));
    m_speedMenu->menuAction()->setEnabled(false);
    const TLapReplaySource source(m_globals);
    Progress().Show(Translations::tr("IDS_REPLAYINGFILE"), QString(), source.Count());
    // A replay speed of 0 is the quick scan: no redraws while it runs, and chunks on the zero
    // timer in place of timed ticks.
    if (m_options.ReplaySpeed == 0) {
        m_tickTime = 0;
        setTrackRepaint(false);
        m_scanTimer.start();
        return;
    }
    // The timer keeps the file's interval and the speed sets the samples per tick: at speed 4,
    // each tick takes four samples.
    m_samplesPerTick = m_options.ReplaySpeed;
    m_samplesLeft = m_samplesPerTick;
    // takeSample and the screen update step read the rate from here, so the file's rate has to be
    // in place before the first tick.
    m_globals.ZAVOType.SetLogRate(source.Rate());
    m_screen.Restart();
    m_replayTimer.start(source.IntervalMs());
}

void TLapTiming::stopReplay()
{
    // The samples the run's clock still holds are timed, as at the file's end: a replay stopped early shows
    // the laps they ended too.
    if (m_splitTimes) notifyCrossings(m_splitTimes->FinishRun().Any());
    m_replayTimer.stop();
    m_scanTimer.stop();
    m_replayItem->setChecked(false);
    m_replayItem->setText(Translations::tr("IDS_REPLAYFILE"));
    m_speedMenu->menuAction()->setEnabled(true);
    m_previousTickTime = 0;
    Progress().Hide();
    // A quick scan takes its samples with showTimes false, so the grid is brought up to date here.
    if (m_splitTimes)
        m_splitTimes->RefreshGrid();
    if (m_track) {
        // The samples taken without repainting did not move the axes: fit them to the whole track now.
        if (!m_track->ManualScale())
            m_track->SetManualScale(false);
        m_track->Repaint();
    }
    emit replayFinished();
}

void TLapTiming::replayTick()
{
    while (m_samplesLeft > 0) {
        m_tickTime = msSinceMidnight();
        const bool repaint = m_screen.Step(m_globals.ZAVOType.LogRate);
        setTrackRepaint(repaint);
        --m_samplesLeft;
        if (replayNextSample(true))
            break;
    }
    // Refilled also after the loop was left early, so that a later replay does not begin with a
    // part-used tick.
    m_samplesLeft = m_samplesPerTick;
}

void TLapTiming::quickScanChunk()
{
    // A file of 50000 samples takes three passes: 20000, 20000 and 10000. The return leaves the
    // chunk as soon as the replay is over.
    for (int n = 0; n < QuickScanChunk; ++n)
        if (replayNextSample(false))
            return;
}

// True when the replay is over (the file ended or the user stopped it).
bool TLapTiming::replayNextSample(bool showTimes)
{
    const TLapReplaySource source(m_globals);
    if (!Replaying())
        return true;
    // Tested before reading, since the index may be kept from an earlier, stopped replay and the
    // file may hold fewer samples now.
    if (m_replayIndex >= source.Count()) {
        finishReplay();
        return true;
    }
    // Reads back the permission that replayTick set just before; in a quick scan it stays off.
    const bool repaint = m_track && m_track->RepaintAllowed();
    takeSample(source.Sample(m_replayIndex), repaint, showTimes);
    ++m_replayIndex;
    if (m_replayIndex % ProgressEvery == 0)
        Progress().SetPosition(m_replayIndex);
    // The replay ends in the same call that took the last sample, without waiting for another
    // tick.
    if (m_replayIndex < source.Count())
        return false;
    finishReplay();
    return true;
}

void TLapTiming::finishReplay()
{
    // Cleared before stopReplay, so that whoever receives replayFinished already sees the index at
    // the start. The laps are restarted only afterwards, because stopReplay still times the held
    // samples into the running lap.
    m_replayIndex = 0;
    stopReplay();
    if (m_splitTimes)
        m_splitTimes->RestartLaps();
    m_globals.SplitInfo.WorkTime = 0;
}

void TLapTiming::ResetData()
{
    // A replay that is running is not stopped by this: it goes on from the first sample.
    m_replayIndex = 0;
    m_globals.SplitInfo.WorkTime = 0;
    if (m_track) {
        // takeSample leaves redrawing off, so it is allowed again here for the emptied track to
        // show.
        setTrackRepaint(true);
        m_track->Clear();
    }
    if (m_splitTimes)
        m_splitTimes->ResetData();
}

void TLapTiming::LoadCircuitOverlay()
{
    if (!m_track)
        return;
    if (!m_globals.SplitInfo.OriginSet) {
        const QString wait = m_globals.RealTimeMode ? QStringLiteral("'") + Translations::tr("IDS_WAITFORCOMMS") +
                                                          QStringLiteral("'")
                                                    : Translations::tr("IDS_NOFILELOADED");
        information(Translations::tr("IDS_NOBASEPOINT") + QStringLiteral("\r\n") + wait);
        return;
    }
    if (!m_hooks.LoadCircuitFile || !m_hooks.LoadCircuitFile())
        return;
    // The points are taken from the run slot before it is cleared; the slot serves only to carry
    // the file in.
    m_track->SetOverlay(CircuitOverlayPoints(m_globals, CircuitSlot));
    (void)RunSlots::ClearRunSlot(m_globals, CircuitSlot, false, TVar_To_Load(), 0);
}

bool TLapTiming::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == WM_NEWLIVEDATA) {
        TakeLiveSample();
        return true;
    }
    if (type == WM_NOCOMMS) {
        if (m_track)
            m_track->NoComms();
        return true;
    }
    if (type == WM_SOURCECHANGED) {
        sourceChanged();
        return true;
    }
    if (type == WM_LANGUAGECHANGED) {
        retranslate();
        if (m_track)
            QCoreApplication::sendEvent(m_track.data(), event);
        return true;
    }
    if (type == WM_UNITSCHANGED) {
        if (m_track)
            m_track->UnitsChanged();
        return true;
    }
    return QWidget::event(event);
}

void TLapTiming::closeEvent(QCloseEvent* event)
{
    // Stopped while both windows still exist, so that held samples are timed and the progress
    // display is hidden.
    if (Replaying())
        stopReplay();
    (void)RunSlots::ClearRunSlot(m_globals, CircuitSlot, false, TVar_To_Load(), 0);
    event->accept();
}

TLapTiming* zavoMakeLapTiming(TComms& comms, TGlobalVariables& globals, TLapTimingHooks hooks)
{
    return new TLapTiming(comms, globals, std::move(hooks));
}
