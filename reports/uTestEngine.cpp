// The per-sample step of the test engine: usable-sample check, speed trend, derived and maths channels, start
// conditions and resets. Ends are in uTestEngineEnds.cpp, line conditions in uTestEngineLines.cpp.
#include "reports/uTestEngine.h"

#include "core/uGateCrossing.h"
#include "core/uUnitConversion.h"
#include "reports/uTestEngineState.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double StandstillKmh = 0.27 * 1.852; // 0.50004 km/h
constexpr double DefaultRate = 20.0;
constexpr int DefaultSmoothing = 2;
// A trigger-started test is only reset by a new trigger after this many seconds of samples.
constexpr double NewTriggerGuardSeconds = 3.0;
} // namespace

bool TLoggerTraits::EventTimeInSeconds() const
{
    static constexpr char SecondsKinds[] = {'$', '\'', ')', '0', '2', ':', '>', '<'};
    if (Model == 1)
        return true;
    for (char c : SecondsKinds)
        if (UnitType == c)
            return true;
    return false;
}

TTestEngine::TTestEngine(TRepGenModel& model, TEngineHooks hooks, std::span<TMemoryStores> memoryStores)
    : m_model(model), m_hooks(std::move(hooks)), m_stores(memoryStores), m_rows(std::make_unique<TResultRows>(*this)),
      m_state(std::make_unique<State>())
{
}

TTestEngine::~TTestEngine() = default;

// Copies the settings, so a later change in globals has no effect until this runs again.
// MathsEnabled, ThirdGenAnalogues and AnaloguePosition are not taken here and keep their values.
void TTestEngine::TakeSettings(const TGlobalVariables& globals)
{
    m_settings.Units.Velocity = globals.UnitsOfMeasurement.VelocityUnit;
    m_settings.Units.Distance = globals.UnitsOfMeasurement.DistanceUnit;
    m_settings.Logger.Model = globals.ZAVOType.Model;
    m_settings.Logger.UnitType = globals.ZAVOType.GPSRevision;
    m_settings.Logger.GPSLatency = globals.ZAVOType.GPSLatency;
    m_settings.Logger.SerialNumber = globals.ZAVOType.SerialNumber;
    m_settings.Gates = globals.SplitInfo;
    m_settings.Maths = globals.MathsData;
}

void TTestEngine::ResetRun()
{
    *m_state = State();
    m_rising = m_falling = false;
}

void TTestEngine::PutBackStatisticsRows()
{
    if (!std::exchange(m_state->StatisticsGaveWay, false)) return;
    WriteStatisticsRows(m_model);
}

double TTestEngine::rate() const
{
    const double r = m_model.Window().Rate;
    return r > 0.0 && std::isfinite(r) ? r : DefaultRate;
}

double TTestEngine::now() const { return m_model.Window().Clock[m_current]; }

// Seconds from the previous entry to k, kept positive because callers divide by it. The first
// entry and one after a break have themselves as previous and get the nominal interval, 0.01 s at
// 100 Hz; so does an entry whose clock stood still or ran back.
double TTestEngine::interval(quint8 k) const
{
    const TRepGenSampleWindow& window = m_model.Window();
    const quint8 prev = previousIndex(k);
    const double dt = window.Clock[k] - window.Clock[prev];
    return prev != k && dt > 0.0 ? dt : 1.0 / rate();
}

bool TTestEngine::triggerAt(int k) const
{
    const double status = channel(SampleChannel::Status, k);
    // The finite test comes first, since converting NaN to an integer is undefined in C++.
    return std::isfinite(status) && (static_cast<qint64>(status) & SampleChannel::TriggerBit) != 0;
}

// A rise is a step from a sample without the trigger bit to one with either the bit or a non-zero
// event time, so an event time alone can start a test.
bool TTestEngine::triggerRises(quint8 i, quint8 prev) const
{
    return hasPrevious(i, prev) && (triggerAt(i) || channel(SampleChannel::EventTime, i) != 0.0) &&
           !triggerAt(prev);
}

// After a clock break the entry is its own predecessor, which makes differences over the step zero
// and keeps motion from before the break out of them.
quint8 TTestEngine::previousIndex(quint8 i) const
{
    const TRepGenSampleWindow& window = m_model.Window();
    return window.BreakBefore[i] ? i : window.Previous[i];
}

// Entry 3 looked back by 10 gives 0 on the first pass, where nothing older was written, and 249
// afterwards, as the index wraps.
quint8 TTestEngine::backIndex(quint8 i, int back) const
{
    if (m_model.Data().FirstPass && i < back)
        return 0;
    return static_cast<quint8>(i - back);
}

quint8 TTestEngine::trendBackIndex(quint8 i, int back) const
{
    // The speeds before a break belong to another stretch of driving: the trend is taken from the first
    // sample after it until the look-back fits in.
    const TRepGenSampleWindow& window = m_model.Window();
    const quint8 furthest = backIndex(i, back);
    for (quint8 k = i; k != furthest; --k)
        if (window.BreakBefore[k])
            return k;
    return furthest;
}

double TTestEngine::StandstillSpeed() const { return KmhToSpeed(StandstillKmh, m_settings.Units.Velocity); }

double TTestEngine::toKmh(double speed) const { return SpeedToKmh(speed, m_settings.Units.Velocity); }

double TTestEngine::toMetres(double distance) const { return DistanceToMetres(distance, m_settings.Units.Distance); }

double TTestEngine::fromMetres(double metres) const
{
    return m_settings.Units.Distance == TUnitsOfMeasurement::Feet ? metres / MetresPerFoot : metres;
}

int TTestEngine::smoothing() const
{
    const int n = m_model.Conditions().AccelerationSmoothing;
    return n > 0 ? n : DefaultSmoothing;
}

// How far c lies back from a towards b, as a share of the step. With a = 51, b = 47 and c = 50 it
// is 1 / 4, so an event at c happened a quarter of an interval before a. Equal a and b give 0.
double TTestEngine::InterpolationFraction(double a, double b, double c)
{
    if (a == b)
        return 0.0;
    const double f = (a - c) / (a - b);
    return std::isfinite(f) ? f : 0.0;
}

// Metres travelled in the part of the sample interval that the event time leaves over. In seconds,
// 0.004 at 100 Hz and 20 m/s leaves 0.006 s, or 0.12 m. Otherwise an event time of 0 leaves the
// whole interval and 11570 leaves nothing: 5785 at 20 Hz and 10 m/s gives 0.25 m.
double TTestEngine::EventTimeCorrection(bool eventInSeconds, double eventTime, double speedMs, double rate)
{
    if (eventInSeconds)
        return (1.0 / rate - eventTime) * speedMs;
    return speedMs * (11570.0 - eventTime) / 11570.0 / rate;
}

void TTestEngine::setTestActive(bool active)
{
    m_model.Data().TestRunning = active;
    if (m_hooks.SetTestActive)
        m_hooks.SetTestActive(active);
}

void TTestEngine::pumpEvents()
{
    if (m_hooks.ProcessEvents)
        m_hooks.ProcessEvents();
}

void TTestEngine::beep(quint8 bit)
{
    if ((m_model.Conditions().BeepFlags & bit) && m_hooks.Beep)
        m_hooks.Beep();
}

void TTestEngine::notifyLiveWindows()
{
    if (m_hooks.NotifyLiveWindows)
        m_hooks.NotifyLiveWindows();
}

void TTestEngine::idleSpeedColumns()
{
    for (TSpeedColumn& column : m_model.Conditions().SpeedColumns) {
        column.Running = false;
        column.StartTime = -1.0;
    }
}

void TTestEngine::writeBlankRow()
{
    TTestData& data = m_model.Data();
    TGridInfo& grid = data.Grid;
    // Length is the index of the next free row. The last grid row is never taken by a blank one.
    if (grid.Length + 1 >= grid.GridRowCount())
        return;
    TRowData& row = grid.Rows[static_cast<size_t>(grid.Length)];
    row.RunNumber = data.RunNumber;
    row.FileNumber = data.FileNumber;
    ++grid.Length;
    ++grid.RowCount;
}

bool TTestEngine::blankRowWanted() const
{
    const TTestConditions& tc = m_model.Conditions();
    // Row 0 holds the labels, so with two comment rows Length is 3 before any result: no blank row
    // then, but one from Length 4 on.
    return tc.CommentRows + 1 < m_model.Grid().Length && !tc.NoBlankRowBetweenTests;
}

void TTestEngine::RunTestStep(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    // Leaves before the distance and the trend are updated, so samples without the trigger add
    // nothing to the run.
    if (tc.LinesOnlyDuringTrigger && !triggerAt(i))
        return;
    const quint8 next = data.LiveMode ? i : static_cast<quint8>(i + 1);
    auto empty = [this](quint8 k) {
        return channel(SampleChannel::Status, k) == 0.0 && S(k) == 0.0 && channel(SampleChannel::Time, k) == 0.0;
    };
    if (empty(i) && empty(next))
        return;
    m_current = i;
    if (m_model.Window().BreakBefore[i] && data.TestRunning)
        breakAtClockBreak(i);

    // The order matters: the trend reads the speed before UpdateDerivedChannels may clear it to 0,
    // maths uses the new distance and accelerations, and the start conditions use the trend.
    // Resets come before starts so that one sample can drop a test and begin the next.
    UpdateSpeedTrend(i);
    UpdateDerivedChannels(i);
    UpdateMathsChannels(i);
    CheckTestResets(i);
    // Read after the resets, so a test that is dropped and then started again by
    // CheckStartConditions on this sample counts as new and gets its start row.
    const bool wasRunning = data.TestRunning;
    CheckStartConditions(i);
    if (!data.TestRunning) {
        notifyLiveWindows();
        data.LineNumber = 0;
        return;
    }
    if (!wasRunning)
        beginTestRows(i);
    if (tc.SpeedColumnMode) {
        StartSpeedColumns(i);
        EndSpeedColumns(i);
    }
    m_rows->UpdateChannelStatistics(i);
    ++data.SamplesSinceStart;
    ++data.SamplesSinceLine;
    CaptureMFDDDistances(i);
    notifyLiveWindows();
    if (!wasRunning) {
        checkGridFull();
        return;
    }
    if (CheckEndConditions(i)) {
        writeEndRow(i);
        return;
    }
    if (!tc.SpeedColumnMode)
        CheckLineConditions(i);
    FlushLines();
    checkGridFull();
}

void TTestEngine::breakAtClockBreak(quint8 i)
{
    // The test ends unmeasured at the last sample before the break, as a reset does.
    const quint8 last = m_model.Window().Previous[i];
    // now() reads m_current, so it points at the last entry before the break while the reset row
    // is written. Previous was read directly because previousIndex would answer i at a break.
    m_current = last;
    resetTest(last, 0);
    m_current = i;
}

void TTestEngine::beginTestRows(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    beep(BeepBit::AtStart);
    data.StartSampleCount = data.SampleCount;
    if (m_hooks.ClearLapStatistics)
        m_hooks.ClearLapStatistics();
    TTestSpan& span = data.Span(data.FileNumber, data.RunNumber);
    span.Included = true;
    span.StartTime = channel(SampleChannel::Time, i);
    if (m_hooks.SetCentreLineDeviation)
        m_hooks.SetCentreLineDeviation(0.0);
    data.DeviationResetPending = true;
    // The start methods have already set Kind and EventSpeed. The rest of the shared line is
    // filled here, and PutRow must come after it.
    TPutLine& put = m_model.PutLine();
    put.StartWindowIndex = i;
    put.EventSampleCount = data.SampleCount;
    put.EventTime = 0.0;
    put.EventDistance = 0.0;
    m_rows->PutRow(!tc.HideStartRow);
    pumpEvents();
    if (!tc.SpeedColumnMode && tc.NoBlankRowBetweenTests)
        m_state->StatisticsGaveWay = MoveStatisticsRows(m_model);
}

void TTestEngine::writeEndRow(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TPutLine& put = m_model.PutLine();
    put.StartWindowIndex = i;
    put.EventSampleCount = data.SampleCount;
    TGridInfo& grid = data.Grid;
    if (grid.Length < TGridInfo::MaxRows)
        grid.Rows[static_cast<size_t>(grid.Length)].FileName = m_hooks.SlotFileName ? m_hooks.SlotFileName() : QString();
    bool show = true;
    // A hidden end row still shows when the threshold is set and was reached: with 80, a top speed
    // of 85 shows it and 75 does not. A threshold of 0 hides it every time.
    if (tc.HideEndRow)
        show = tc.HideEndRowBelowSpeed != 0.0 && data.TopSpeed >= tc.HideEndRowBelowSpeed;
    const int before = grid.Length;
    m_rows->PutRow(show);
    m_state->EndRowWritten = show && (grid.Length > before || tc.SpeedColumnMode);
    FinishTest(i);
    beep(BeepBit::AtEnd);
    if (blankRowWanted()) {
        writeBlankRow();
        m_model.notifyRows(grid.Length - 1, grid.Length - 1);
    }
}

void TTestEngine::checkGridFull()
{
    TGridInfo& grid = m_model.Grid();
    if (grid.Length < grid.GridRowCount() - 1 || grid.GridFullSeen)
        return;
    m_rows->CheckGridFull();
}

// Compares the speed with an older one and leaves both flags false for changes too small to count.
// Below 5 the look-back is shorter, and in a file rising is judged from the speed ten entries
// ahead, so pulling away is recognised as it begins.
void TTestEngine::UpdateSpeedTrend(quint8 i)
{
    m_rising = m_falling = false;
    const bool live = m_model.Data().LiveMode;
    const quint8 a = live ? i : static_cast<quint8>(i + 10);
    const double s = S(i);
    const bool fast = rate() > 20.0;
    if (s < 5.0) {
        const double back = S(trendBackIndex(i, fast ? 10 : 2));
        m_falling = s - back <= -0.36;
        m_rising = S(a) - s >= 0.25;
        return;
    }
    // Both look-backs last half a second, 50 entries at 100 Hz and 10 at 20 Hz. From 60.0, a speed
    // of 60.3 is rising and 59.5 is falling, while the change to 59.8 is too small for either.
    const double back = S(trendBackIndex(i, fast ? 50 : 10));
    m_falling = s - back <= -0.5;
    m_rising = s - back >= 0.25;
    if (i < 10 && !m_falling && !m_rising)
        m_falling = s - S(a) >= 0.36;
}

void TTestEngine::UpdateDerivedChannels(quint8 i)
{
    TTestData& data = m_model.Data();
    TRepGenSampleWindow& window = m_model.Window();
    const quint8 prev = previousIndex(i);
    double& speed = window.at(SampleChannel::Speed, i);
    if (!(speed >= StandstillSpeed())) // also clears a NaN speed
        speed = 0.0;
    if (speed > data.TopSpeed)
        data.TopSpeed = speed;
    data.PreviousDistance = data.Distance;

    const double dt = interval(i);
    const double v = toKmh(S(prev)) / 3.6;
    const double a = toKmh(S(i) - S(prev)) / 3.6 / dt;
    // Constant acceleration over the step: from 10 to 11 m/s in 0.1 s, a is 10 and the step is 1.0
    // + 0.05 = 1.05 m. The sum is made in metres and stored in the chosen distance unit.
    data.Distance = fromMetres(toMetres(data.Distance) + v * dt + 0.5 * a * dt * dt);

    const int n = smoothing();
    // Smoothing without a history: the sum gives up the value it has just put out. With n = 2 and
    // a steady 0.4 the output goes 0.2, 0.3, 0.35 and on towards 0.4. LatAcc and EndAcc work
    // alike, the latter with a fixed 10.
    data.LongAccRaw = a / Gravity;
    data.LongAccSum += data.LongAccRaw;
    window.at(SampleChannel::LongAcc, i) = data.LongAccSum / n;
    data.LongAccSum -= window.at(SampleChannel::LongAcc, i);

    data.EndAccRaw = a / Gravity;
    data.EndAccSum += data.EndAccRaw;
    data.EndAccFiltered = data.EndAccSum / 10.0;
    data.EndAccSum -= data.EndAccFiltered;

    // Heading wraps at north: from 359 to 1 the difference is -358, corrected to 2, so passing
    // north is not taken for nearly a full turn.
    double dh = channel(SampleChannel::Heading, i) - channel(SampleChannel::Heading, prev);
    if (dh > 300.0)
        dh -= 360.0;
    else if (dh < -300.0)
        dh += 360.0;
    if (dh == 0.0)
        dh = 0.00001;
    // Speed times turn rate. At 20 m/s a change of 1 degree in 0.1 s is -3.49 m/s² before the
    // division by Gravity; a growing heading counts as negative.
    data.LatAccRaw = (-v * dh) / dt * M_PI / 180.0 / Gravity;
    data.LatAccSum += data.LatAccRaw;
    window.at(SampleChannel::LatAcc, i) = data.LatAccSum / n;
    data.LatAccSum -= window.at(SampleChannel::LatAcc, i);
    // A NaN in the input must not poison every later sample's smoothing.
    if (!std::isfinite(data.LongAccSum))
        data.LongAccSum = 0.0;
    if (!std::isfinite(data.LatAccSum))
        data.LatAccSum = 0.0;
    if (!std::isfinite(data.EndAccSum))
        data.EndAccSum = 0.0;
    if (!std::isfinite(data.Distance))
        data.Distance = data.PreviousDistance;
}

// Fills the numbered variables that formulas read. The indexes are relied on elsewhere, 13 in
// resetTest and 16 onwards in UpdateMathsChannels, and reordering them changes what existing
// formulas mean.
void TTestEngine::loadMathsVariables(quint8 i)
{
    using namespace SampleChannel;
    const TTestData& data = m_model.Data();
    auto& var = m_state->Variables;
    const int channels[] = {Status, Time, Speed, Heading, Height, VerticalVelocity, EventTime, RelativeHeight,
                            LongAcc, LatAcc};
    for (int k = 0; k < 10; ++k)
        var[k] = channel(channels[k], i);
    var[10] = now();
    var[11] = data.Distance;
    var[12] = data.RunNumber;
    var[13] = data.MFDD;
    var[14] = data.CorrectedDistance;
    var[15] = channel(RadiusOfTurn, i);
    for (int n = 0; n < TRepGenModel::MathsChannelCount; ++n)
        var[16 + n] = m_state->Maths[n].Ring[i];
    var[21] = data.TriggerSpeed;
    var[22] = M_PI;
    var[23] = channel(CentreLineDeviation, i);
    var[24] = channel(SlipAngle, i);
    var[25] = channel(YawRate, i);
    var[26] = channel(SecondsOfDay, i);
    var[27] = channel(ElapsedDistance, i);
    var[28] = channel(VelocityQuality, i);
    for (int n = 0; n < 32; ++n)
        var[29 + n] = channel(ExtraFirst + n, i);
    if (m_settings.ThirdGenAnalogues) {
        // Four analogues replace extra channels from AnaloguePosition on. At position 30 the first
        // two go to variables 59 and 60, and the other two fall outside the range and are dropped.
        for (int k = 0; k < 4; ++k) {
            const int n = m_settings.AnaloguePosition + k;
            if (n >= 0 && n < 32)
                var[29 + n] = channel(AnalogueFirst + k, i);
        }
    }
    for (int n = 0; n < 10; ++n)
        var[61 + n] = n < static_cast<int>(m_stores.size()) ? m_stores[n].Value : 0.0;
}

// A blank formula, a missing hook, a failed evaluation and a non-finite result all give 0, so
// callers need not test for failure.
double TTestEngine::evaluate(const QString& formula)
{
    if (formula.trimmed().isEmpty() || !m_hooks.Evaluate)
        return 0.0;
    const std::optional<double> value = m_hooks.Evaluate(formula, m_state->Variables);
    return value && std::isfinite(*value) ? *value : 0.0;
}

void TTestEngine::UpdateMathsChannels(quint8 i)
{
    loadMathsVariables(i);
    if (!m_settings.MathsEnabled)
        return;
    const quint8 prev = previousIndex(i);
    for (int n = 0; n < TRepGenModel::MathsChannelCount; ++n) {
        TMathsRunState& ms = m_state->Maths[n];
        const QString& formula = m_settings.Maths.Formula[n];
        const TMathsChannel& options = m_settings.Maths.Channel[n];
        double value = 0.0;
        if (!formula.trimmed().isEmpty()) {
            // For a rate of change the first four characters are cut off and the rest is
            // evaluated. A step from 2.0 to 2.5 in 0.1 s gives 5. While there is no previous
            // value, marked by NaN, the result is 0.
            if (m_settings.Maths.ROC[n]) {
                const double raw = evaluate(formula.mid(4));
                value = std::isnan(ms.PreviousRaw) ? 0.0 : (raw - ms.PreviousRaw) / interval(i);
                ms.PreviousRaw = raw;
            } else {
                value = evaluate(formula);
            }
            if (options.Smooth != 0) {
                ms.SmoothSum += value;
                value = ms.SmoothSum / options.Smooth;
                ms.SmoothSum -= value;
            }
            // The ring itself carries the running total, so the stored value of the previous entry
            // is added, after any smoothing.
            if (options.Accumulative)
                value += ms.Ring[prev];
        }
        if (!std::isfinite(value))
            value = 0.0;
        ms.Ring[i] = value;
        ms.LastValue = value;
        // Channels are worked out in order, so a later formula can use this sample's value of an
        // earlier channel that has a grid column.
        for (const TColumnData& column : m_model.Grid().Columns)
            if (column.Kind == ColumnKind::Maths1 + n)
                m_state->Variables[16 + n] = value;
    }
}

double TTestEngine::MathsValue(int n, quint8 index) const
{
    return n >= 1 && n <= TRepGenModel::MathsChannelCount ? m_state->Maths[n - 1].Ring[index] : 0.0;
}

bool TTestEngine::SpeedStartReached(quint8 i, quint8 prev, double x)
{
    const TTestConditions& tc = m_model.Conditions();
    const double s = S(i);
    const double sp = S(prev);
    // A vehicle already moving at the first sample was never seen to pass the start speed.
    if (!hasPrevious(i, prev))
        return false;
    if (x == 0.0) {
        const double t0 = StandstillSpeed();
        return s >= t0 && sp < t0;
    }
    // One side of each test includes x, so a sample exactly at x counts once: for 48, 50, 52 and x
    // = 50 the crossing falls on the step to 52.
    const bool risingCross = sp <= x && x < s;
    const bool fallingCross = s < x && x <= sp;
    if (risingCross && m_rising && tc.StartSpeedRising)
        return true;
    if (fallingCross && m_falling && tc.StartSpeedFalling && m_model.Data().AboveStartSpeedSeen)
        return true;
    // With neither direction ticked the end speed decides: 50 to 100 starts only on a rising
    // crossing, 100 to 0 only on a falling one. Without an end speed either crossing starts the
    // test.
    if (!tc.StartSpeedRising && !tc.StartSpeedFalling) {
        const bool belowEnd = x <= tc.EndSpeed || !tc.EndAtSpeedOn;
        const bool aboveEnd = x > tc.EndSpeed || !tc.EndAtSpeedOn;
        return (risingCross && belowEnd) || (fallingCross && aboveEnd);
    }
    return false;
}

bool TTestEngine::TriggerStartReached(quint8 i, quint8 prev, double x)
{
    const TTestConditions& tc = m_model.Conditions();
    if (!triggerRises(i, prev))
        return false;
    const double s = S(i);
    if (tc.StartAtSpeedOn) {
        if (!(s >= x))
            return false;
        const bool neither = !tc.StartSpeedRising && !tc.StartSpeedFalling;
        if (!((m_rising && tc.StartSpeedRising) || (m_falling && tc.StartSpeedFalling) || neither))
            return false;
    }
    if (tc.StartTriggerSpeedBelow != 0.0 || tc.StartTriggerSpeedFrom != 0.0)
        return tc.StartTriggerSpeedFrom <= s && s < tc.StartTriggerSpeedBelow;
    return true;
}

// A fixed MFDDStartSpeed wins over the percentages. Otherwise 80 and 10 percent of a 100 km/h
// start give a window from 80 down to 10 km/h.
void TTestEngine::setMFDDWindow(double startSpeedKmh)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    if (tc.MFDDStartSpeed != 0.0) {
        data.MFDDHighSpeed = toKmh(tc.MFDDStartSpeed);
        data.MFDDLowSpeed = toKmh(tc.MFDDEndSpeed);
    } else {
        data.MFDDHighSpeed = startSpeedKmh * tc.MFDDStartPercent / 100.0;
        data.MFDDLowSpeed = startSpeedKmh * tc.MFDDEndPercent / 100.0;
    }
    // The window is held in km/h; its floor is the standstill speed.
    if (data.MFDDLowSpeed < StandstillKmh)
        data.MFDDLowSpeed = StandstillKmh;
}

void TTestEngine::startLines(double speed, double clock, bool fromSpeedStart)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    if (tc.SpeedLineStep != 0.0) {
        // After a speed start, lines are counted from the start speed: with step 10 and no offset,
        // 50 gives 60 as the next and 40 as the previous line. Other starts use whole multiples of
        // the step: 47 gives 50 and 40.
        if (fromSpeedStart) {
            data.NextSpeedLine = tc.SpeedLineStep + speed + tc.SpeedLineOffset;
            data.PreviousSpeedLine = std::max(0.0, speed + tc.SpeedLineOffset - tc.SpeedLineStep);
        } else {
            data.NextSpeedLine = tc.SpeedLineStep + std::trunc(speed / tc.SpeedLineStep) * tc.SpeedLineStep +
                                 tc.SpeedLineOffset;
            data.PreviousSpeedLine = std::max(0.0, data.NextSpeedLine - tc.SpeedLineStep);
        }
    }
    if (tc.DistanceLineStep != 0)
        data.NextDistanceLine = tc.DistanceLineStep;
    m_state->LineTime = clock;
    data.ElapsedAtLastSample = 0.0;
    if (tc.TimeLineStep != 0.0)
        data.NextTimeLine = clock + tc.TimeLineStep;
}

void TTestEngine::startOnSpeed(quint8 i, quint8 prev)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TPutLine& put = m_model.PutLine();
    ++data.RunNumber;
    // The crossing lies between two samples. From 49 to 51 with a start speed of 50, f is 0.5, and
    // at 0.1 s per sample the start time is 0.05 s before now().
    const double f = tc.StartSpeed == 0.0 ? 0.0 : InterpolationFraction(S(i), S(prev), tc.StartSpeed);
    data.StartTime = now() - f * interval(i);
    data.StartTimeRaw = now();
    m_rows->ResetChannelStatistics();
    m_rows->UpdateChannelStatistics(i);
    ClearTestRows(m_model);
    data.Grid.FirstTestRow = data.Grid.Length;
    put.Kind = RowKind::SpeedStart;
    put.EventSpeed = tc.StartSpeed;
    data.StartSpeedValue = tc.StartSpeed;
    if (tc.StartSpeed != 0.0) {
        // Only the part of this step after the crossing belongs to the test. PreviousDistance must
        // still hold the value from before the step here, so it is cleared afterwards.
        data.Distance = (data.Distance - data.PreviousDistance) * f;
    } else {
        data.Distance = 0.0;
        data.CorrectedDistance = 0.0;
    }
    data.PreviousDistance = 0.0;
    data.StartSpeedKmh = toKmh(tc.StartSpeed);
    data.TriggerSpeed = 0.0;
    setMFDDWindow(data.StartSpeedKmh);
    startLines(tc.StartSpeed, data.StartTime, true);
}

void TTestEngine::startOnLine(quint8 i, RowKind kind, double startTime)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TPutLine& put = m_model.PutLine();
    m_rows->ResetChannelStatistics();
    ++data.RunNumber;
    data.EndDistanceAtCrossing = 0.0;
    data.StartTime = data.StartTimeRaw = startTime;
    m_rows->UpdateChannelStatistics(i);
    data.Distance = data.PreviousDistance = 0.0;
    data.TriggerSpeed = 0.0;
    ClearTestRows(m_model);
    if (!tc.SpeedColumnMode && blankRowWanted())
        writeBlankRow();
    // Taken after the blank row, so the test's own rows begin behind it.
    data.Grid.FirstTestRow = data.Grid.Length;
    put.Kind = kind;
    put.EventSpeed = 0.0;
    data.StartSpeedValue = S(i);
    data.ResetGuardCount = data.SampleCount;
    startLines(S(i), startTime, false);
}

// Gives the seconds since the gate was crossed, or nothing when the gate is not set, there is no
// previous sample or the step misses it. Offsets of 1.5 now and -0.5 before make 0.75 of the
// interval.
std::optional<double> TTestEngine::gateCrossing(const TSplitRecord& gate, quint8 i, quint8 prev) const
{
    if (!gate.IsSet() || !hasPrevious(i, prev))
        return std::nullopt;
    TTrackOrigin origin = m_settings.Gates;
    // Without a track origin the gate is measured from a point a minute south of it: an origin on the gate
    // point itself would make the step onto that point one "at the origin", which never counts.
    if (!origin.OriginSet)
        origin = trackOriginAt(gate.Latitude1 - 1.0, gate.Longitude1);
    auto point = [&origin](double latitude, double longitude) {
        return GatePoint{longitude - origin.OriginLongitude, latitude - origin.OriginLatitude};
    };
    GateGeometry g;
    g.line1 = point(gate.Latitude1, gate.Longitude1);
    g.line2 = point(gate.Latitude2, gate.Longitude2);
    g.previous = point(channel(SampleChannel::Latitude, prev), channel(SampleChannel::Longitude, prev));
    g.current = point(channel(SampleChannel::Latitude, i), channel(SampleChannel::Longitude, i));
    const CrossingResult result = crossGate(g, origin.LongitudeScale, m_settings.Gates.GateWidth);
    if (!result.crossed)
        return std::nullopt;
    return InterpolationFraction(result.offsetCurrent, result.offsetPrevious, 0.0) * interval(i);
}

const TSplitRecord& TTestEngine::finishGate() const
{
    static const TSplitRecord none;
    return m_settings.Gates.Finish.IsSet() ? m_settings.Gates.Finish : none;
}

// Tries the start kinds in turn: speed, trigger, lines, maths and immediate start. With the
// trigger ticked it alone decides, as the method returns before the later kinds, and a speed start
// on the same sample is replaced or withdrawn.
void TTestEngine::CheckStartConditions(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    if (data.TestRunning)
        return;
    const quint8 prev = previousIndex(i);
    bool speedStarted = false;
    // A later start kind that takes over a speed start of the same sample re-initialises the test: the run
    // number must advance once only.
    auto takeOver = [&]() {
        if (speedStarted) {
            --data.RunNumber;
            speedStarted = false;
        }
    };

    if (tc.StartAtSpeedOn) {
        speedStarted = SpeedStartReached(i, prev, tc.StartSpeed);
        setTestActive(speedStarted);
        if (speedStarted)
            startOnSpeed(i, prev);
    }
    if (tc.StartTriggerOn) {
        const bool started = TriggerStartReached(i, prev, tc.StartSpeed);
        if (!started && speedStarted)
            takeOver(); // the trigger decides: the speed start is withdrawn
        setTestActive(started);
        if (started) {
            takeOver();
            StartOnTrigger(i);
        }
        return;
    }
    if (!(tc.StartNowOn && !data.TestRunning)) {
        // The start/finish line first, then the finish line: with both ticked a test starts at either.
        const std::pair<bool, const TSplitRecord*> lines[] = {{tc.StartLineOn, &m_settings.Gates.StartFinish},
                                                              {tc.StartFinishLineOn, &finishGate()}};
        for (const auto& [ticked, gate] : lines) {
            if (!ticked)
                continue;
            if (const std::optional<double> fraction = gateCrossing(*gate, i, prev)) {
                setTestActive(true);
                m_state->EndFraction = *fraction;
            }
            if (data.TestRunning) {
                takeOver();
                startOnLine(i, RowKind::LineStart, now() - (speedStarted ? 0.0 : m_state->EndFraction));
                return;
            }
        }
        if (!data.TestRunning) {
            const double m1 = m_state->Maths[0].Ring[i];
            if ((tc.StartMaths1AboveOn && m1 > tc.StartMaths1Above) ||
                (tc.StartMaths1BelowOn && m1 < tc.StartMaths1Below)) {
                setTestActive(true);
                startOnLine(i, RowKind::MathsStart, now());
            }
        }
    }
    if (tc.StartNowOn && !data.TestRunning) {
        setTestActive(true);
        data.LineNumber = 0;
        StartOnTrigger(i);
    }
}

double TTestEngine::eventCorrection(quint8 i, quint8& foundEntry, int& stepsBack)
{
    const double r = rate();
    double event = channel(SampleChannel::EventTime, i);
    foundEntry = i;
    stepsBack = 0;
    if (!std::isfinite(event))
        event = 0.0;
    if (!m_settings.Logger.EventTimeInSeconds())
        return EventTimeCorrection(false, event, toKmh(S(i)) / 3.6, r);
    if (!m_settings.Logger.StepsBackOnEvent())
        return EventTimeCorrection(true, event, toKmh(S(i)) / 3.6, r);
    // Walk back whole samples, never further than the ring holds or than samples were fed.
    const int limit = std::min(255, m_model.Data().FirstPass ? static_cast<int>(i) : 255);
    while (event >= 1.0 / r && stepsBack < limit) {
        --foundEntry;
        ++stepsBack;
        event -= 1.0 / r;
    }
    // An event time of 0.025 s at 100 Hz has walked back two samples and left 0.005 s; at 20 m/s
    // there, that is 0.1 m.
    return event * toKmh(S(foundEntry)) / 3.6;
}

void TTestEngine::StartOnTrigger(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TPutLine& put = m_model.PutLine();
    m_rows->ResetChannelStatistics();
    ++data.RunNumber;
    const double v = toKmh(S(i)) / 3.6;
    quint8 found = i;
    int stepsBack = 0;
    const double e = eventCorrection(i, found, stepsBack);
    m_state->EventDistanceCorrection = e;
    m_state->LatencyDistance = v * m_settings.Logger.GPSLatency;
    // The start distance is the event correction less the latency distance, and it may be
    // negative: 0.12 m less 0.2 m starts at -0.08 m.
    data.Distance = fromMetres(e - m_state->LatencyDistance);
    data.PreviousDistance = data.Distance;
    data.TriggerSpeed = S(i);
    // Rounds to the nearest ten: 97.3 becomes 100. Halves go to the even multiple in the default
    // rounding mode, so 85 becomes 80 and 95 becomes 100.
    m_state->CorrectedStartSpeed =
        tc.AutoCorrectedStartSpeed ? std::nearbyint(data.TriggerSpeed / 10.0) * 10.0 : tc.CorrectedStartSpeed;
    data.StartSpeedKmh = toKmh(S(i));
    // Replays the samples after the event so that their distance is added to the start distance.
    // With two steps back, entries i - 1 and i run again, in that order, as each builds on the sum
    // before it.
    for (int k = stepsBack - 1; k >= 0; --k)
        UpdateDerivedChannels(static_cast<quint8>(i - k));
    setMFDDWindow(data.StartSpeedKmh);
    m_rows->UpdateChannelStatistics(i);
    ClearTestRows(m_model);
    if (!tc.SpeedColumnMode && blankRowWanted())
        writeBlankRow();
    data.Grid.FirstTestRow = data.Grid.Length;
    put.Kind = RowKind::TriggerStart;
    put.EventSpeed = 0.0;
    data.StartSpeedValue = S(i);
    data.ResetGuardCount = data.SampleCount;
    data.StartTime = data.StartTimeRaw = now();
    startLines(S(i), now(), false);
    // Remembers whether this start had its event time. If not, CheckTestResets can start the test
    // again when the event time arrives in a later sample.
    m_state->EventTimeSeen = channel(SampleChannel::EventTime, i) != 0.0;
}

void TTestEngine::resetTest(quint8 i, int rule)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TGridInfo& grid = data.Grid;
    setTestActive(false);
    idleSpeedColumns();
    if (tc.HideResets) {
        deleteTestRows(rule);
    } else {
        for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
            if (grid.Length < TGridInfo::MaxRows)
                grid.cell(c, grid.Length) = TCell{};
            grid.Columns[static_cast<size_t>(c)].LastValue = 0.0;
        }
        TPutLine& put = m_model.PutLine();
        put.StartWindowIndex = i;
        put.EventSampleCount = data.SampleCount;
        put.EventTime = put.EventSpeed = put.EventDistance = 0.0;
        put.Kind = RowKind::TestReset;
        m_rows->PutRow(true);
    }
    PutBackStatisticsRows();
    data.Distance = data.PreviousDistance = 0.0;
    // Rules 4, 5 and 0 also drop the MFDD results, while 1 to 3 keep them. Variable 13 is a copy
    // loaded for the formulas, so it has to be cleared as well.
    if (rule == 4 || rule == 5 || rule == 0) {
        data.MFDD = 0.0;
        m_state->Variables[13] = 0.0;
        data.StartSpeedKmh = 0.0;
        data.MFDDHighSpeed = data.MFDDLowSpeed = 0.0;
        data.MFDDHighDistance = data.MFDDLowDistance = 0.0;
        data.MFDDHighSpeedUsed = data.MFDDLowSpeedUsed = 0.0;
    }
}

void TTestEngine::deleteTestRows(int rule)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TGridInfo& grid = data.Grid;
    auto deleteWhile = [&](auto condition) {
        // DeleteLastRow stops at the comment rows; stop with it.
        while (condition()) {
            const int before = grid.Length;
            DeleteLastRow(m_model);
            if (grid.Length == before)
                break;
        }
    };
    // With FirstTestRow at 5 and Length at 8, rule 4 deletes down to Length 5 when blank rows are
    // in use, which removes the test's rows. Rule 5 goes on to 4 and takes the row in front as
    // well.
    if (rule == 4 || rule == 5) {
        if (tc.HideStartRow)
            return;
        if (rule == 4 && tc.NoBlankRowBetweenTests)
            ++grid.FirstTestRow;
        if (rule == 4)
            deleteWhile([&] { return grid.Length > grid.FirstTestRow; });
        else
            deleteWhile([&] { return grid.Length >= grid.FirstTestRow; });
    } else if (tc.SpeedColumnMode) {
        // In this mode the row at Length is not yet counted. Counting it first makes DeleteLastRow
        // work on that row and not on a finished one.
        ++grid.Length;
        ++grid.RowCount;
        DeleteLastRow(m_model);
    } else {
        deleteWhile([&] { return grid.Length > grid.FirstTestRow && grid.Length > 1; });
    }
    if (data.RunNumber > 0)
        --data.RunNumber;
}

// Gives the reason for dropping a running test a number; the first match wins. Rules 1 to 3 are
// for tests that fell back below their start speed or to a standstill, rule 4 for a falling-speed
// test that climbed back to its start speed, and rule 5 for a fresh trigger.
void TTestEngine::CheckTestResets(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const quint8 prev = previousIndex(i);
    const quint8 next = data.LiveMode ? i : static_cast<quint8>(i + 1);
    const quint8 ahead = rate() <= 20.0 ? static_cast<quint8>(i + 2) : (data.LiveMode ? i : static_cast<quint8>(i + 5));
    const double s = S(i);
    const double ss = tc.StartSpeed;
    const double t0 = StandstillSpeed();

    int rule = 0;
    if (tc.StartAtSpeedOn && s < ss && S(next) < ss && S(ahead) < ss && data.BelowStartSpeedSeen &&
        tc.StartSpeedRising && (tc.EndOfAccelerationOn || (tc.EndAtSpeedOn && ss < tc.EndSpeed)))
        rule = 1;
    else if (s < t0 && ss == 0.0 && tc.StartAtSpeedOn &&
             ((tc.EndAtSpeedOn && ss < tc.EndSpeed) || tc.EndDistanceOn) &&
             (!tc.EndAtSpeedOn || data.TopSpeed < tc.EndSpeed))
        rule = 2;
    else if (s < t0 && ss == 0.0 && tc.StartAtSpeedOn && tc.EndOfAccelerationOn)
        rule = 3;
    if (rule != 0 && !(data.TestRunning && !tc.StartTriggerOn))
        rule = 0;
    // These two rules are tried only when none of the first three applies. For rule 5 at 100 Hz,
    // the trigger must rise more than 300 samples after ResetGuardCount, so an earlier rise does
    // not drop the test.
    if (rule == 0 && data.TestRunning) {
        if (tc.StartAtSpeedOn && s >= ss && S(backIndex(i, 2)) >= ss && data.AboveStartSpeedSeen &&
            ss > tc.EndSpeed && tc.StartSpeedFalling && tc.EndAtSpeedOn && !tc.StartTriggerOn)
            rule = 4;
        else if (tc.StartTriggerOn && !tc.EndTriggerOn &&
                 data.SampleCount - data.ResetGuardCount > NewTriggerGuardSeconds * rate() && s > t0 &&
                 triggerRises(i, prev) && !tc.LinesOnlyDuringTrigger)
            rule = 5;
    }
    if (rule != 0)
        resetTest(i, rule);

    // Set after the rules, so a sample cannot trip a rule through a flag it sets itself, but
    // CheckStartConditions later in the step already sees it.
    if (tc.StartAtSpeedOn) {
        if (s >= ss)
            data.AboveStartSpeedSeen = true;
        if (s <= ss)
            data.BelowStartSpeedSeen = true;
    }
    if (m_settings.Logger.StepsBackOnEvent() && tc.StartTriggerOn && data.TestRunning &&
        channel(SampleChannel::EventTime, i) != 0.0 && channel(SampleChannel::EventTime, prev) == 0.0 &&
        !m_state->EventTimeSeen) {
        // StartOnTrigger counts a run, so the number goes back first and the restarted test keeps
        // its own.
        --data.RunNumber;
        StartOnTrigger(i);
    }
}

// True means that the test never reached MinSpeed and has been reset here: with a minimum of 50, a
// top speed of 48 resets it and 50 itself passes.
bool TTestEngine::CheckMinimumSpeed(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    if (!tc.MinSpeedOn || data.TopSpeed >= tc.MinSpeed)
        return false;
    resetTest(i, 0);
    return true;
}
