// The end conditions of a running test and the work after its end row.
#include "reports/uTestEngine.h"

#include "core/uUnitConversion.h"
#include "reports/uTestEngineState.h"

#include <cmath>

namespace
{
// 0.27 x 1.852 gives 0.50004 km/h, the figure the header states for standstill. Here it is the
// floor of the lower MFDD speed.
constexpr double EndsStandstillKmh = 0.27 * 1.852;
// A stop is recognised at this speed once the guard time has passed.
constexpr double StopKmh = 0.8;
// A gate ends a lap only this long after its start, so the start crossing itself never ends it.
constexpr double MinimumLapSeconds = 2.5;
// Deceleration beyond this (g) counts towards the end of acceleration.
constexpr double EndOfAccelerationG = -0.1;
// MFDD: (v1² - v2²) / (2 x 3.6² x d) with speeds in km/h and d in metres gives m/s².
constexpr double MFDDFactor = 25.92;

// Treats a time that misses the end by rounding alone as reached, so the test does not run one
// sample too long. With an end time of 10 s the tolerance is about 1e-11 s, so 9.999999999995 s
// already counts.
bool timeReached(double elapsed, double endTime)
{
    // The relative part shrinks to nothing near zero, so 1e-12 s is kept as the least tolerance.
    const double tolerance = std::max(std::min(std::fabs(elapsed), std::fabs(endTime)) * 1e-12, 1e-12);
    return elapsed >= endTime || std::fabs(elapsed - endTime) <= tolerance;
}
} // namespace

// Compares this sample and the one before with end speed x, in the rings' speed unit. The latch
// remembers that the speed has been at or above x, which a falling end found by trend alone needs.
// With useGuard the start of the test is shielded from some of the crossings and the latch is
// stored; without it the stored latch is read but left as it was.
bool TTestEngine::EndSpeedReached(quint8 i, quint8 prev, int samplesSinceStart, bool useGuard, double x)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const double s = S(i);
    const double sp = S(prev);
    bool latch = data.AboveEndSpeedLatch;
    bool fired = false;
    // The end lies where the speed crosses it, whatever the trend says there: speeds logged in steps coarser
    // than the trend's look-back sees may show no trend at the crossing, and a later end would be at another
    // speed.
    const bool crossedRising = hasPrevious(i, prev) && sp < x && x <= s;
    // The sample that lands on x counts as the crossing and the one leaving it does not: for x =
    // 100, the step 101 to 100 crosses, and 100 to 99 does not cross again.
    const bool crossedFalling = hasPrevious(i, prev) && s <= x && x < sp;
    if (x <= s) {
        latch = true;
        if ((m_rising || crossedRising) && tc.EndSpeedRising)
            fired = true;
    }
    // An end speed of 0 needs neither a chosen direction nor a falling trend: a reading of exactly
    // 0 sets the latch just above and fires here.
    if (s <= x && ((((m_falling && latch) || crossedFalling) && tc.EndSpeedFalling) || (x == 0.0 && latch))) {
        fired = true;
        latch = false;
    }
    // The guards are in samples, half a second and one and a half seconds: 50 and 150 at 100
    // samples per second.
    const int g1 = useGuard ? static_cast<int>(rate() * 0.5) : 0;
    const int g2 = useGuard ? static_cast<int>(rate() * 1.5) : 0;
    // With no direction chosen, a crossing either way ends the test once the half-second guard is
    // over.
    if (!tc.EndSpeedRising && !tc.EndSpeedFalling) {
        if (sp < x && x <= s && samplesSinceStart > g1)
            fired = true;
        if (s <= x && x < sp && samplesSinceStart >= g1)
            fired = true;
    }
    if (x == 0.0) {
        const double stop = KmhToSpeed(StopKmh, m_settings.Units.Velocity);
        // The speed must come down through the stop speed, so a vehicle that has not yet exceeded
        // it after the start does not end the test.
        if (s <= stop && stop < sp && samplesSinceStart > g2)
            fired = true;
    }
    // An unguarded query must not disturb the latch that the running test's own end check depends
    // on.
    if (useGuard)
        data.AboveEndSpeedLatch = latch;
    return fired;
}

// On success it leaves the crossing's offset in EndFraction, which the LineEnd case of
// CheckEndConditions subtracts from the sample's time.
bool TTestEngine::gateEnd(const TSplitRecord& gate, quint8 i, quint8 prev)
{
    const std::optional<double> fraction = gateCrossing(gate, i, prev);
    if (!fraction || !(now() - m_model.Data().StartTime > MinimumLapSeconds))
        return false;
    m_state->EndFraction = *fraction;
    return true;
}

// Settles the two MFDD speeds in km/h once per test; a high speed of 0 marks them as not yet
// settled. Without explicit speeds they are percentages of the start speed: 100 km/h with 80 and
// 10 percent gives 80 and 10 km/h.
void TTestEngine::fixMFDDSpeeds()
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    if (data.MFDDHighSpeedUsed != 0.0)
        return;
    if (tc.MFDDStartSpeed != 0.0) {
        data.MFDDHighSpeedUsed = toKmh(tc.MFDDStartSpeed);
        data.MFDDLowSpeedUsed = toKmh(tc.MFDDEndSpeed);
    } else {
        const double start = toKmh(tc.StartSpeed);
        data.MFDDHighSpeedUsed = start * tc.MFDDStartPercent / 100.0;
        data.MFDDLowSpeedUsed = start * tc.MFDDEndPercent / 100.0;
    }
    data.MFDDLowSpeedUsed = std::max(data.MFDDLowSpeedUsed, EndsStandstillKmh);
}

// Tries the end conditions in a fixed order and lets the first match decide the row kind, so a
// speed end wins over a distance end on the same sample. On true, EndReached is set and PutLine
// holds the kind and event value for the end row.
bool TTestEngine::CheckEndConditions(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TPutLine& put = m_model.PutLine();
    if (!data.TestRunning)
        return false;
    data.EndReached = false;
    const quint8 prev = previousIndex(i);
    const int n = data.SampleCount - data.StartSampleCount;
    const bool neither = !tc.EndSpeedRising && !tc.EndSpeedFalling;
    RowKind kind = RowKind::None;

    if (tc.EndAtSpeedOn && EndSpeedReached(i, prev, n, true, tc.EndSpeed))
        kind = RowKind::SpeedEnd;
    if (kind == RowKind::None && tc.EndTriggerOn) {
        // When lines are taken only during the trigger, its release ends the test; otherwise its
        // next rise does.
        const bool edge = tc.LinesOnlyDuringTrigger ? (triggerAt(prev) && !triggerAt(i)) : triggerRises(i, prev);
        if (edge && ((m_rising && tc.EndSpeedRising) || (m_falling && tc.EndSpeedFalling) || neither)) {
            if (CheckMinimumSpeed(i))
                return false;
            const bool windowed = tc.EndTriggerSpeedBelow != 0.0 || tc.EndTriggerSpeedFrom != 0.0;
            // The window includes its lower bound but not its upper one: from 50 to below 60
            // accepts 50 and rejects 60. Both bounds at 0 switch it off.
            if (!windowed || (tc.EndTriggerSpeedFrom <= S(i) && S(i) < tc.EndTriggerSpeedBelow))
                kind = RowKind::TriggerEnd;
        }
    }
    if (kind == RowKind::None && tc.EndLineOn && gateEnd(m_settings.Gates.StartFinish, i, prev)) {
        kind = RowKind::LineEnd;
        if (!tc.StartFinishLineOn)
            data.SecondStepRequested = true;
    }
    if (kind == RowKind::None && tc.EndFinishLineOn && gateEnd(finishGate(), i, prev))
        kind = RowKind::LineEnd;
    if (kind == RowKind::None && tc.EndDistanceOn && tc.EndDistance != 0.0 && tc.EndDistance <= data.Distance)
        kind = RowKind::DistanceEnd;
    // With only "decreasing" chosen the elapsed time still ends the test: a direction means nothing for time.
    if (kind == RowKind::None && tc.EndTimeOn && tc.EndTime != 0.0 && timeReached(now() - data.StartTime, tc.EndTime) &&
        ((m_rising && tc.EndSpeedRising) || !tc.EndSpeedRising))
        kind = RowKind::TimeEnd;
    if (kind == RowKind::None && tc.EndOfAccelerationOn) {
        // One sample at or above the limit restarts the count, so the deceleration must last a
        // full second without a break, 100 samples at 100 per second.
        data.EndOfAccCounter = data.EndAccFiltered >= EndOfAccelerationG ? 0 : data.EndOfAccCounter + 1;
        if (data.EndOfAccCounter >= static_cast<int>(rate()))
            kind = RowKind::AccelEnd;
    }
    if (kind == RowKind::None)
        return false;
    // A trigger end has already passed this check above, before its speed window was tested.
    if (kind != RowKind::TriggerEnd && CheckMinimumSpeed(i))
        return false;

    put.EventTime = put.EventSpeed = put.EventDistance = 0.0;
    put.Kind = kind;
    switch (kind) {
    case RowKind::SpeedEnd: {
        put.EventSpeed = tc.EndSpeed;
        fixMFDDSpeeds();
        const double span = data.MFDDLowDistance - data.MFDDHighDistance;
        // A distance of 0 means that end of the MFDD range was not captured, so no value is worked
        // out. From 80 to 10 km/h over 30 m: (6400 - 100) / (25.92 x 30) = 8.1 m/s².
        if (span != 0.0 && data.MFDDLowDistance != 0.0 && data.MFDDHighDistance != 0.0)
            data.MFDD = (data.MFDDHighSpeedUsed * data.MFDDHighSpeedUsed -
                         data.MFDDLowSpeedUsed * data.MFDDLowSpeedUsed) /
                        (MFDDFactor * span);
        // The share of the last interval that lies after the crossing. For speeds 102 then 98 and
        // an end speed of 100 it is 0.5, so distances 49 then 50 give 49.5.
        const double f = InterpolationFraction(S(i), S(prev), tc.EndSpeed);
        data.EndDistanceAtCrossing =
            tc.EndSpeed == 0.0 ? data.Distance : data.Distance - (data.Distance - data.PreviousDistance) * f;
        // Braking distance grows with the square of the speed, so the result is scaled to the
        // nominal start speed: 45 m from 102 instead of 100 becomes 45 x 10000 / 10404 = 43.25 m.
        if (data.TriggerSpeed != 0.0)
            data.CorrectedDistance = m_state->CorrectedStartSpeed * m_state->CorrectedStartSpeed /
                                     (data.TriggerSpeed * data.TriggerSpeed) * data.EndDistanceAtCrossing;
        break;
    }
    case RowKind::TriggerEnd: {
        quint8 found = i;
        int stepsBack = 0;
        const double e = eventCorrection(i, found, stepsBack);
        // Metres per second, so that multiplying by the latency in seconds gives metres like the
        // event correction.
        const double v = toKmh(S(i)) / 3.6;
        double back = 0.0;
        if (stepsBack > 0)
            back = channel(SampleChannel::ElapsedDistance, found) - channel(SampleChannel::ElapsedDistance, i);
        data.Distance = data.Distance - fromMetres(e - v * m_settings.Logger.GPSLatency) - fromMetres(back);
        break;
    }
    case RowKind::LineEnd:
        put.EventTime = now() - m_state->EndFraction;
        break;
    case RowKind::DistanceEnd:
        put.EventDistance = tc.EndDistance;
        break;
    case RowKind::TimeEnd:
        put.EventTime = tc.EndTime;
        break;
    default:
        break;
    }
    data.EndReached = true;
    return true;
}

// Closes a test after its end row: marks the row, adds statistics and saves first, and only then
// clears the working values, since those steps may still need them.
void TTestEngine::FinishTest(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TGridInfo& grid = data.Grid;
    ++data.SamplesSinceStart;
    ++data.SamplesSinceLine;
    m_rows->UpdateChannelStatistics(i);
    // In speed-column mode the row at Length is still the open one, as Length advances only near
    // the end of this method; otherwise the end row lies just before Length.
    const int endRow = tc.SpeedColumnMode ? grid.Length : grid.Length - 1;
    if (m_state->EndRowWritten && endRow >= 1 && endRow < TGridInfo::MaxRows) {
        TRowData& row = grid.Rows[static_cast<size_t>(endRow)];
        row.IsEndRow = true;
        row.RunNumber = data.RunNumber;
        row.FileNumber = data.FileNumber;
        row.StartSampleCount = data.StartSampleCount;
        row.EndSampleCount = data.SampleCount;
    }
    data.Span(data.FileNumber, data.RunNumber).EndTime = channel(SampleChannel::Time, i);
    if (m_state->EndRowWritten && endRow >= 1 && endRow < TGridInfo::MaxRows)
        m_rows->WriteRunIcons(endRow);
    if (IsEndKind(m_state->LastComposed))
        WriteStatisticsRows(m_model);
    m_state->StatisticsGaveWay = false;
    // The result is not used: the hook has already told the user of a failure, and the test must
    // still be closed.
    if (tc.AutoSave.On && m_hooks.AutoSave)
        m_hooks.AutoSave(m_model);
    for (TMathsRunState& maths : m_state->Maths) {
        maths.AboveLatch = maths.BelowLatch = false;
        maths.Ring[i] = 0.0;
        maths.LastValue = 0.0;
    }
    data.MFDDHighSpeed = data.MFDDLowSpeed = 0.0;
    data.MFDDHighDistance = data.MFDDLowDistance = 0.0;
    // Back at 0, the high speed lets fixMFDDSpeeds settle new values for the next test.
    data.MFDDHighSpeedUsed = data.MFDDLowSpeedUsed = 0.0;
    data.AboveStartSpeedSeen = data.BelowStartSpeedSeen = data.EndReached = false;
    if (m_hooks.ResetFileDeviation)
        m_hooks.ResetFileDeviation(0);
    setTestActive(false);
    idleSpeedColumns();
    data.EndAccFiltered = data.EndAccRaw = data.EndAccSum = 0.0;
    data.EndOfAccCounter = 0;
    data.TestFinished = true;
    if (data.RemainingRepeats > 0)
        --data.RemainingRepeats;
    m_rows->ResetChannelStatistics();
    // Opens a fresh row for the next test while the grid has room: with 50 rows, Length goes from
    // 48 to 49 and then stays.
    if (tc.SpeedColumnMode && grid.Length + 1 < grid.GridRowCount()) {
        ++grid.Length;
        ++grid.RowCount;
    }
    // On an empty grid endRow can be below 1, so the notice starts at row 1 at the earliest.
    m_model.notifyRows(std::max(1, endRow), grid.Length);
}
