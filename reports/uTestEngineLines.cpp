// Line conditions of a running test, the line queue, the MFDD distance capture and the speed columns. Every
// threshold is crossed between two samples; the crossing is placed by linear interpolation.
#include "reports/uTestEngine.h"

#include "core/uUnitConversion.h"
#include "reports/uTestEngineState.h"

#include <algorithm>
#include <cmath>

namespace
{
// A threshold loop that has not caught up after this many lines in one sample is given up: bad input (a huge
// jump, a tiny step) must not stall the run.
constexpr int MaxLinesPerThreshold = 1000;
// The time-line clock sits a hair after the sample so that a line exactly at the sample counts.
constexpr double TimeLineNudge = 0.00001;
} // namespace

// Split index and EndFraction are copied at queue time because FlushLines writes the rows later,
// when both may have changed. A caller whose row depends on them must set them before this call,
// as queueGateLines does.
void TTestEngine::QueueLine(quint8 windowIndex, RowKind kind, double time, double speed, double distance)
{
    TPutLine& put = m_model.PutLine();
    if (put.QueueCount >= TPutLine::QueueCapacity) {
        // A full queue keeps what it holds; only the extra events are lost.
        ++m_droppedLines;
        return;
    }
    TPutLine::Entry& entry = put.Queue[static_cast<size_t>(put.QueueCount++)];
    entry.WindowIndex = windowIndex;
    entry.Kind = kind;
    entry.Time = time;
    entry.Speed = speed;
    entry.Distance = distance;
    entry.SplitIndex = put.SplitIndex;
    entry.EndFraction = m_state->EndFraction;
}

// Writes the queued events as rows in the order they happened, not the order in which the checks
// found them, and leaves the queue empty.
void TTestEngine::FlushLines()
{
    TPutLine& put = m_model.PutLine();
    const TTestConditions& tc = m_model.Conditions();
    auto begin = put.Queue.begin();
    auto end = begin + put.QueueCount;
    // Distance decides between equal times, and full ties keep their queueing order. Trigger and
    // maths lines are queued with time 0, so they come before a speed line at 3.2.
    std::stable_sort(begin, end, [](const TPutLine::Entry& a, const TPutLine::Entry& b) {
        if (a.Time != b.Time)
            return a.Time < b.Time;
        return a.Distance < b.Distance;
    });
    for (auto it = begin; it != end; ++it) {
        // PutRow is not handed the event, so the put record and EndFraction are loaded before each
        // call. Both keep the last entry's values after the loop.
        put.StartWindowIndex = it->WindowIndex;
        put.EventSampleCount = m_model.Data().SampleCount;
        put.EventTime = it->Time;
        put.EventSpeed = it->Speed;
        put.EventDistance = it->Distance;
        put.Kind = it->Kind;
        put.SplitIndex = it->SplitIndex;
        m_state->EndFraction = it->EndFraction;
        m_rows->PutRow(!tc.HideLineRows);
        *it = TPutLine::Entry{};
    }
    put.QueueCount = 0;
}

// NextSpeedLine is the next threshold upwards and PreviousSpeedLine the next downwards; 0 in
// either switches its loop off. Both persist between samples, so each loop carries on where the
// last sample left it.
void TTestEngine::queueSpeedLines(quint8 i, quint8 prev)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const double s = S(i);
    const double sp = S(prev);
    const double dt = interval(i);
    const double t = now();
    const double startSpeed = tc.StartAtSpeedOn ? tc.StartSpeed : 0.0;
    const double endSpeed = tc.EndAtSpeedOn ? tc.EndSpeed : 0.0;
    // A step of 0 would never move the threshold on: no step lines then (the extra lines still work).
    const bool stepping = tc.SpeedLinesOn && tc.SpeedLineStep > 0.0;

    // Conditions that are off count as speed 0, so a test with neither speed condition passes as
    // accelerating (0 <= 0). A run from 100 to 20 does not, unless it also ends on distance or end
    // of acceleration.
    const bool accelerating = tc.EndOfAccelerationOn || startSpeed <= endSpeed || tc.EndDistanceOn;
    if (stepping && data.NextSpeedLine != 0.0 && accelerating &&
        !(tc.EndAtSpeedOn && data.NextSpeedLine == tc.EndSpeed)) {
        for (int guard = 0; s >= data.NextSpeedLine && guard < MaxLinesPerThreshold; ++guard) {
            // The fraction counts back from the current sample. From 48 to 53 the line at 50 gives
            // 0.6, so with 0.01 s between samples the crossing lies 0.006 s before now.
            const double f = InterpolationFraction(s, sp, data.NextSpeedLine) * dt;
            const double time = t - f - data.StartTime;
            // A crossing at or before the start gets no row, but the threshold still moves on;
            // otherwise the loop would meet the same line again.
            if (time > 0.0)
                QueueLine(i, RowKind::SpeedLine, time, data.NextSpeedLine, 0.0);
            data.NextSpeedLine += tc.SpeedLineStep;
            data.PreviousSpeedLine = std::max(0.0, data.NextSpeedLine - tc.SpeedLineStep);
            // Stopping here leaves NextSpeedLine on the end speed, and the condition above then
            // keeps this loop shut for later samples, so the end speed gets no step line from it.
            if (tc.EndAtSpeedOn && data.NextSpeedLine == tc.EndSpeed)
                break;
        }
    }
    const bool braking = (tc.StartAtSpeedOn && tc.EndAtSpeedOn && tc.StartSpeed > tc.EndSpeed) || tc.StartTriggerOn;
    if (stepping && data.PreviousSpeedLine != 0.0 && braking && data.NextSpeedLine != endSpeed) {
        for (int guard = 0; s < data.PreviousSpeedLine && guard < MaxLinesPerThreshold; ++guard) {
            const double f = InterpolationFraction(s, sp, data.PreviousSpeedLine) * dt;
            const double time = t - f - data.StartTime;
            if (time > 0.0)
                QueueLine(i, RowKind::SpeedLine, time, data.PreviousSpeedLine, 0.0);
            data.PreviousSpeedLine -= tc.SpeedLineStep;
            data.NextSpeedLine = data.PreviousSpeedLine + 2.0 * tc.SpeedLineStep;
            // No line is placed at standstill. The 0 also disables this loop until the upward loop
            // sets a new PreviousSpeedLine.
            if (data.PreviousSpeedLine <= 0.0) {
                data.PreviousSpeedLine = 0.0;
                break;
            }
        }
    }
    for (double line : tc.SpeedLine) {
        if (line == 0.0)
            continue;
        // The extra lines work in both directions and keep no state. One end of each range is
        // open, so samples 49, 50, 51 cross a line at 50 once, on the second sample.
        if ((sp < line && line <= s) || (s <= line && line < sp)) {
            const double f = InterpolationFraction(s, sp, line) * dt;
            QueueLine(i, RowKind::SpeedLine, t - f - data.StartTime, line, 0.0);
        }
    }
}

// Queues step lines from the persistent NextDistanceLine, then the extra lines. The speed at each
// step line is worked out only to decide whether the row is kept; the queued speed is 0.
void TTestEngine::queueDistanceLines(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const quint8 prev = previousIndex(i);
    const double d = data.Distance;
    const double dp = data.PreviousDistance;
    const double dt = interval(i);
    const double t = now();
    const double startSpeed = tc.StartAtSpeedOn ? tc.StartSpeed : 0.0;
    if (tc.DistanceLinesOn && tc.DistanceLineStep > 0 && !(tc.EndDistanceOn && data.NextDistanceLine == tc.EndDistance)) {
        for (int guard = 0; d >= data.NextDistanceLine && guard < MaxLinesPerThreshold; ++guard) {
            const double line = data.NextDistanceLine;
            const double f = InterpolationFraction(d, dp, line) * dt;
            const double time = t - f - data.StartTime;
            // Speed at the line itself, interpolated over distance. The first branch avoids
            // dividing by zero when the vehicle has not moved between the samples.
            const double vc = d == dp ? S(i) : S(prev) + (S(i) - S(prev)) * (line - dp) / (d - dp);
            bool drop = false;
            // With an end speed set, a line where that speed is already reached is dropped. For
            // end speed 100, samples of 98 at 49 m and 102 at 51 m give 100 at the 50 m line, so
            // it goes. A trigger start drops every step line.
            if (tc.EndAtSpeedOn)
                drop = (vc >= tc.EndSpeed && tc.EndSpeed > startSpeed && !tc.StartTriggerOn) ||
                       (vc <= tc.EndSpeed && tc.EndSpeed < startSpeed) || tc.StartTriggerOn;
            if (!drop)
                QueueLine(i, RowKind::DistanceLine, time, 0.0, line);
            // Dropped lines advance the threshold too, or the loop would test the same line again.
            data.NextDistanceLine += tc.DistanceLineStep;
        }
    }
    for (double line : tc.DistanceLine) {
        if (line != 0.0 && dp < line && line <= d) {
            const double f = InterpolationFraction(d, dp, line) * dt;
            QueueLine(i, RowKind::DistanceLine, t - f - data.StartTime, 0.0, line);
        }
    }
}

// NextTimeLine is a clock time, while the extra lines in tc.TimeLine are times since the start;
// hence tn for the first and elapsed for the second.
void TTestEngine::queueTimeLines(quint8 i, quint8 prev)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const double dt = interval(i);
    const double tn = now() + TimeLineNudge;
    const double elapsed = tn - data.StartTime;
    const double s = S(i);
    const double sp = S(prev);
    const double d = data.Distance;
    const double dp = data.PreviousDistance;
    // At most one step line is queued per sample; if more are due, they wait for the following
    // samples.
    if (tc.TimeLinesOn && tc.TimeLineStep > 0.0 && data.NextTimeLine <= tn) {
        if (!(tc.EndTimeOn && data.NextTimeLine - data.StartTime == tc.EndTime)) {
            const double f = InterpolationFraction(tn, tn - dt, data.NextTimeLine);
            QueueLine(i, RowKind::TimeLine, data.NextTimeLine - data.StartTime, sp + (1.0 - f) * (s - sp),
                      d - (d - dp) * f);
        }
        // Moves on even when the line at the end time was left out, so that one line cannot hold
        // up the later ones.
        data.NextTimeLine += tc.TimeLineStep;
    }
    for (double line : tc.TimeLine) {
        if (line != 0.0 && data.ElapsedAtLastSample < line && line <= elapsed) {
            const double f = InterpolationFraction(elapsed, elapsed - dt, line);
            QueueLine(i, RowKind::TimeLine, line, sp + (1.0 - f) * (s - sp), d - (d - dp) * f);
        }
    }
    if (tc.TriggerLineOn && triggerRises(i, prev))
        QueueLine(i, RowKind::TriggerLine, 0.0, 0.0, 0.0);
    // Must follow the extra-line loop, which needs the previous sample's value. Both ends carry
    // the same nudge, so successive ranges join without a gap or overlap.
    data.ElapsedAtLastSample = elapsed;
}

// Each rule reads the maths channel of the same index and queues a line when the value passes a
// limit, not on every sample beyond it.
void TTestEngine::queueMathsLines(quint8 i)
{
    const TTestConditions& tc = m_model.Conditions();
    struct Rule {
        bool aboveOn, belowOn;
        double above, below;
        RowKind greater, less;
    };
    const Rule rules[2] = {
        {tc.LineMaths1AboveOn, tc.LineMaths1BelowOn, tc.LineMaths1Above, tc.LineMaths1Below,
         RowKind::MathsGreaterLine1, RowKind::MathsLessLine1},
        {tc.LineMaths2AboveOn, tc.LineMaths2BelowOn, tc.LineMaths2Above, tc.LineMaths2Below,
         RowKind::MathsGreaterLine2, RowKind::MathsLessLine2},
    };
    for (int n = 0; n < 2; ++n) {
        TMathsRunState& ms = m_state->Maths[static_cast<size_t>(n)];
        const double m = ms.Ring[i];
        const Rule& rule = rules[n];
        if (rule.aboveOn) {
            // The latch holds back repeats. With limit 5 and values 6, 7, 5, 6, resetting allowed,
            // both sixes give a line, because 5 clears the latch. Without resetting only the first
            // does. A NaN fails both comparisons and changes nothing.
            if (m > rule.above && !ms.AboveLatch) {
                QueueLine(i, rule.greater, 0.0, 0.0, 0.0);
                ms.AboveLatch = true;
            } else if (m <= rule.above && tc.MathsLinesMayReset) {
                ms.AboveLatch = false;
            }
        }
        if (rule.belowOn) {
            if (m < rule.below && !ms.BelowLatch) {
                QueueLine(i, rule.less, 0.0, 0.0, 0.0);
                ms.BelowLatch = true;
            } else if (m >= rule.below && tc.MathsLinesMayReset) {
                ms.BelowLatch = false;
            }
        }
    }
}

// A crossing fraction is in seconds here: with the sample 10.00 s after the start and a fraction
// of 0.03, the row time is 9.97.
void TTestEngine::queueGateLines(quint8 i, quint8 prev)
{
    const TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    TPutLine& put = m_model.PutLine();
    // Gate rows sort by their own row time (sample time - start - fraction after the gate).
    auto queueGate = [&](const TSplitRecord& gate, RowKind kind, int split) {
        if (const std::optional<double> fraction = gateCrossing(gate, i, prev)) {
            // EndFraction and SplitIndex have to be set before QueueLine, which copies them into
            // the entry.
            m_state->EndFraction = *fraction;
            put.SplitIndex = split;
            QueueLine(i, kind, now() - data.StartTime - *fraction, 0.0, 0.0);
        }
    };
    if (tc.LineStartLineOn)
        queueGate(m_settings.Gates.StartFinish, RowKind::StartLine, 0);
    if (tc.LineFinishLineOn)
        queueGate(finishGate(), RowKind::FinishLine, 0);
    if (tc.LineSplitLinesOn) {
        const auto& splits = m_settings.Gates.Splits;
        // Entry 0 is passed over, so the index doubles as the split number, starting at 1.
        for (size_t n = 1; n < splits.size(); ++n)
            queueGate(splits[n], RowKind::SplitLine, static_cast<int>(n));
    }
    // Lines queued for later samples must not inherit the last split's number.
    put.SplitIndex = 0;
}

// Only fills the queue; the rows are written by FlushLines. However many lines a sample brings,
// there is one beep and one restart of the between-lines extremes.
void TTestEngine::CheckLineConditions(quint8 i)
{
    const quint8 prev = previousIndex(i);
    // Dropped lines are counted in, so a sample whose lines all met a full queue still beeps and
    // restarts the extremes.
    const int before = m_model.PutLine().QueueCount + m_droppedLines;
    queueSpeedLines(i, prev);
    queueDistanceLines(i);
    queueTimeLines(i, prev);
    queueMathsLines(i);
    queueGateLines(i, prev);
    if (m_model.PutLine().QueueCount + m_droppedLines > before) {
        beep(BeepBit::AtLine);
        for (int n = 1; n <= TRepGenModel::MathsChannelCount; ++n) {
            m_model.MathsStats(n).MaxBetweenLines = StatisticMaxStart;
            m_model.MathsStats(n).MinBetweenLines = StatisticMinStart;
        }
    }
}

// Works in km/h and metres whatever the engine's own units, and does nothing while StartSpeedKmh
// is 0.
void TTestEngine::CaptureMFDDDistances(quint8 i)
{
    TTestData& data = m_model.Data();
    if (data.StartSpeedKmh == 0.0)
        return;
    const quint8 prev = previousIndex(i);
    const double now = toKmh(S(i));
    const double before = toKmh(S(prev));
    const double d = toMetres(data.Distance);
    const double dp = toMetres(data.PreviousDistance);
    auto capture = [&](double speed, double& distance) {
        // A distance of 0 means not captured yet, so only the first downward crossing is kept.
        // From 82 to 78 km/h the fraction for 80 is 0.5; between 9 m and 10 m that stores 9.5.
        if (speed > 0.0 && distance == 0.0 && now <= speed && speed < before) {
            const double f = InterpolationFraction(now, before, speed);
            distance = d - (d - dp) * f;
        }
    };
    capture(data.MFDDHighSpeed, data.MFDDHighDistance);
    capture(data.MFDDLowSpeed, data.MFDDLowDistance);
    // Speed has climbed above the start speed again, so the captured distances are void. Zeroing
    // them lets capture work afresh.
    if (m_rising && now > data.StartSpeedKmh)
        data.MFDDHighDistance = data.MFDDLowDistance = 0.0;
}

// Starts the speed columns present in the grid. The grid column's kind selects the entry in
// SpeedColumns, and one already running is left alone until EndSpeedColumns stops it.
void TTestEngine::StartSpeedColumns(quint8 i)
{
    TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const quint8 prev = previousIndex(i);
    const double dt = interval(i);
    const double t = now();
    for (const TColumnData& column : m_model.Grid().Columns) {
        if (!ColumnKind::IsSpeedColumnKind(column.Kind))
            continue;
        TSpeedColumn& sc = tc.SpeedColumns[static_cast<size_t>(column.Kind - ColumnKind::SpeedColumnFirst)];
        if (sc.Running)
            continue;
        switch (sc.Kind) {
        case TSpeedColumn::SpeedToSpeed:
        case TSpeedColumn::SpeedToDist:
            if (SpeedStartReached(i, prev, sc.StartValue)) {
                sc.StartDistance = data.Distance;
                double f = 0.0;
                // A start from 0 takes the sample's own time. Other starts are moved back to the
                // crossing, while StartDistance stays that of the sample.
                if (sc.StartValue != 0.0)
                    f = InterpolationFraction(S(i), S(prev), sc.StartValue);
                sc.StartTime = t - f * dt;
                sc.Running = true;
            }
            break;
        case TSpeedColumn::TrigToSpeed:
        case TSpeedColumn::TrigToDist:
            if (TriggerStartReached(i, prev, sc.StartValue)) {
                sc.StartDistance = data.Distance;
                sc.StartTime = t;
                sc.Running = true;
            }
            break;
        case TSpeedColumn::DistToDist:
            if (sc.StartValue == 0.0) {
                sc.StartDistance = 0.0;
                sc.StartTime = data.StartTime;
                sc.Running = true;
            } else if (data.Distance > sc.StartValue && sc.StartValue >= data.PreviousDistance) {
                sc.StartDistance = 0.0;
                sc.StartTime = t - InterpolationFraction(data.Distance, data.PreviousDistance, sc.StartValue) * dt;
                sc.Running = true;
            }
            break;
        default:
            break;
        }
        if (sc.StartDistance < 0.0)
            sc.StartDistance = 0.0;
    }
}

// Ends running columns at their interpolated crossing and writes the elapsed time. It loops by
// index because writeSpeedColumnValue needs the grid column's number.
void TTestEngine::EndSpeedColumns(quint8 i)
{
    TTestConditions& tc = m_model.Conditions();
    TTestData& data = m_model.Data();
    const quint8 prev = previousIndex(i);
    const double dt = interval(i);
    const double t = now();
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const int kind = m_model.Grid().Columns[static_cast<size_t>(c)].Kind;
        if (!ColumnKind::IsSpeedColumnKind(kind))
            continue;
        TSpeedColumn& sc = tc.SpeedColumns[static_cast<size_t>(kind - ColumnKind::SpeedColumnFirst)];
        if (!sc.Running)
            continue;
        std::optional<double> value;
        if (sc.Kind == TSpeedColumn::SpeedToSpeed || sc.Kind == TSpeedColumn::TrigToSpeed) {
            // Without the guard the test's end-speed latch is read but never stored.
            if (EndSpeedReached(i, prev, 1, false, sc.EndValue)) {
                const double f = sc.EndValue == 0.0 ? 0.0 : InterpolationFraction(S(i), S(prev), sc.EndValue) * dt;
                value = t - sc.StartTime - f;
            }
        } else {
            // The end value counts from the column's start. Started at 20 m with end value 100,
            // samples at 118 m and 122 m become 98 and 102, giving a fraction of 0.5.
            // Distance-to-distance columns have start distance 0, so theirs counts from the test's
            // zero.
            const double d = data.Distance - sc.StartDistance;
            const double dp = data.PreviousDistance - sc.StartDistance;
            if (d >= sc.EndValue && sc.EndValue > dp)
                value = t - sc.StartTime - InterpolationFraction(d, dp, sc.EndValue) * dt;
        }
        if (value) {
            // Once stopped, the column can be started again by StartSpeedColumns.
            sc.Running = false;
            writeSpeedColumnValue(c, *value);
        }
    }
}

void TTestEngine::writeSpeedColumnValue(int column, double value)
{
    TGridInfo& grid = m_model.Grid();
    TColumnData& data = grid.Columns[static_cast<size_t>(column)];
    value = value * data.Multiplier + data.Offset;
    // Length is not advanced here, so columns finishing one after another share the row. Outside
    // the grid only the cell is skipped; LastValue and the memory stores are still updated, with
    // the unrounded value.
    const int row = grid.Length;
    if (row >= 1 && row < grid.GridRowCount()) {
        grid.cell(column, row).Text = FormatFixed(value, 2);
        grid.Rows[static_cast<size_t>(row)].Role = RowRole::Test;
        m_model.notifyRows(row, row);
    }
    data.LastValue = value;
    bool counted = false;
    m_rows->UpdateMemoryStores(column, RowKind::SpeedLine, counted, value, false);
}
