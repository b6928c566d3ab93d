/*
 * Times laps and splits from a stream of positions and keeps one column of results per lap. Each
 * sample first goes to the clock, which may place it at once, hold it, or hand back earlier ones;
 * each placed sample is then tested against start/finish, finish and split gates, in that order. A
 * waiting flag says that no lap is running, and the lap number, lap start and last split time
 * carry over between samples. Changed cells are collected for the grid to fetch. At the end of a
 * run FinishRun has to be called to time samples still held.
 */
#include "uLapTimes.h"

#include "core/uGateCrossing.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <algorithm>
#include <cmath>
#include <utility>

void TLapTimes::Reset()
{
    m_lap = 0;
    m_waiting = true;
    m_lapStart = 0;
    m_lastSplitTime = 0;
    m_clock.Reset();
    m_skipped = false;
    m_lastTimed.reset();
    m_endStamps.clear();
    ClearColumns();
}

// Unlike Reset, this keeps the columns, the column count and the end stamps, so a repeated replay
// writes over the earlier laps one by one, with openLap emptying each column as it is reached.
void TLapTimes::RestartLaps()
{
    m_lap = 0;
    m_waiting = true;
    m_lapStart = 0;
    m_lastSplitTime = 0;
    m_clock.Reset();
    m_skipped = false;
    m_lastTimed.reset();
}

void TLapTimes::ClearColumns()
{
    m_columns.clear();
    m_columnCount = 1;
    m_changed.clear();
    // One flag stands for every cell; while it is set, changed() records nothing.
    m_allChanged = true;
}

// The lap number is the index, so laps from 1 leave entry 0 unused. Growing may move the columns,
// so a reference must not be kept across a call for a higher lap.
TLapColumn& TLapTimes::columnAt(int lap)
{
    if (size_t(lap) >= m_columns.size())
        m_columns.resize(size_t(lap) + 1);
    return m_columns[size_t(lap)];
}

const TLapColumn& TLapTimes::findColumn(int lap) const
{
    // Lookups outside the stored laps share this empty column, so reading never grows the table.
    static const TLapColumn empty;
    return lap >= 0 && size_t(lap) < m_columns.size() ? m_columns[size_t(lap)] : empty;
}

void TLapTimes::changed(int lap, int split)
{
    // The second number is the split, with 0 for the lap time and -1 for the last sector.
    const TChangedCell cell{lap, split};
    // The lap time changes at every sample: once in the list until the grid takes it.
    if (m_allChanged || (!m_changed.empty() && m_changed.back() == cell))
        return;
    m_changed.push_back(cell);
}

std::vector<TLapTimes::TChangedCell> TLapTimes::TakeChangedCells(bool& all)
{
    all = std::exchange(m_allChanged, false);
    std::vector<TChangedCell> cells;
    cells.swap(m_changed);
    return cells;
}

bool TLapTimes::crossed(const TSplitRecord& gate, const TLapSample& s) const
{
    if (!gate.IsSet() || !m_gates.OriginSet)
        return false;
    // Gate and step are both taken relative to the origin in minutes. The step runs from the
    // previous position to the current one, so a gate passed between two samples is found.
    const double lat0 = m_gates.OriginLatitude, long0 = m_gates.OriginLongitude;
    const GateGeometry minutes{{gate.Longitude1 - long0, gate.Latitude1 - lat0},
                               {gate.Longitude2 - long0, gate.Latitude2 - lat0},
                               {s.PreviousLongitude - long0, s.PreviousLatitude - lat0},
                               {s.Longitude - long0, s.Latitude - lat0}};
    return crossGate(minutes, m_gates.LongitudeScale, m_gates.GateWidth).crossed;
}

void TLapTimes::closeLap(double elapsed, bool accumulative)
{
    TLapColumn& column = columnAt(m_lap);
    column.Ended = true;
    if (accumulative) {
        column.LastSectorNotApplicable = true;
        column.LastSector.reset();
    } else if (elapsed > 0) {
        // The last sector runs from the last split crossed to the line: a lap of 90.5 s with that
        // split at 62.0 s gives 28.5 s. Without a split the last split time is 0 and the sector is
        // the whole lap.
        column.LastSector = elapsed - m_lastSplitTime;
    }
    changed(m_lap, -1);
}

void TLapTimes::openLap()
{
    ++m_lap;
    // A replay run again times its laps in the columns of the last one: the lap takes its column afresh.
    TLapColumn& column = columnAt(m_lap);
    if (column.LapTime || column.Cut || column.Ended || !column.Splits.empty() || column.LastSector ||
        column.LastSectorNotApplicable) {
        // The old cells are reported before the column is emptied, since the list of its splits is
        // gone afterwards and the grid would keep showing them.
        for (const auto& split : column.Splits)
            changed(m_lap, split.first);
        changed(m_lap, -1);
        changed(m_lap, 0);
        column = TLapColumn();
    }
}

// The lap keeps its number and the splits already timed but loses its time. Timing then waits for
// the next start/finish crossing, which opens a new lap without closing this one or stamping its
// end.
void TLapTimes::cutLap()
{
    if (m_lap > 0 && !m_waiting) {
        TLapColumn& column = columnAt(m_lap);
        column.Cut = true;
        column.LapTime.reset();
        changed(m_lap, 0);
    }
    m_waiting = true;
}

TLapCrossings TLapTimes::Update(const TLapSample& sample, int splitCount, bool accumulative, double sampleRate,
                                const QDateTime& now)
{
    return Update(sample, splitCount, accumulative, sampleRate, [&now] { return now; });
}

TLapCrossings TLapTimes::Update(const TLapSample& sample, int splitCount, bool accumulative, double sampleRate,
                                const std::function<QDateTime()>& clock)
{
    TLapCrossings crossings;
    // Kept in members because a held sample is timed in a later call or in FinishRun, which gets
    // none of these; it is then timed with the latest values, not those it came with.
    m_splitCount = splitCount;
    m_accumulative = accumulative;
    m_sampleRate = sampleRate;
    m_clock.Clock().SetRate(sampleRate);
    constexpr double KmhPerKnot = 1.852;
    TClockEvidence evidence;
    evidence.SpeedKmh = sample.SpeedKnots * KmhPerKnot;
    evidence.Latitude = sample.Latitude;
    evidence.Longitude = sample.Longitude;
    // The callback may run for several samples or none, so the crossings returned can belong to
    // earlier samples than the one passed in.
    const TClockTick tick = m_clock.Next(
        sample.Time, evidence, THeldSample{sample, {}},
        [&](const THeldSample& held, const TClockTick& placed) { timeHeld(held, placed, crossings, clock); });
    // A pending sample gets its arrival time now, so that a lap it turns out to end is stamped
    // with that moment and not with the later one at which it is placed.
    if (THeldSample* held = tick.Kind == TClockStep::Pending ? m_clock.Newest() : nullptr)
        held->Arrived = clock();
    return crossings;
}

TLapCrossings TLapTimes::FinishRun(const std::function<QDateTime()>& clock)
{
    TLapCrossings crossings;
    m_clock.Finish(
        [&](const THeldSample& held, const TClockTick& placed) { timeHeld(held, placed, crossings, clock); });
    return crossings;
}

void TLapTimes::timeHeld(const THeldSample& held, const TClockTick& tick, TLapCrossings& crossings,
                         const std::function<QDateTime()>& clock)
{
    // A held sample keeps the moment it came; one the clock places at once is stamped now, should it end a
    // lap.
    if (held.Arrived.isValid())
        timeSample(held.Sample, tick, crossings, [&held] { return held.Arrived; });
    else
        timeSample(held.Sample, tick, crossings, clock);
}

void TLapTimes::timeSample(const TLapSample& sample, const TClockTick& tick, TLapCrossings& crossings,
                           const std::function<QDateTime()>& arrived)
{
    const int splitCount = m_splitCount;
    const bool accumulative = m_accumulative;
    const double sampleRate = m_sampleRate;
    if (tick.Skip()) {
        m_skipped = true;
        return;
    }
    // The step is taken from the last sample timed, not from one whose time was bad.
    TLapSample step = sample;
    // Joining the step to the last timed position closes the hole left by skipped samples, so a
    // gate passed in between still counts. The flag is cleared here, so only the first sample
    // after the hole is changed.
    if (std::exchange(m_skipped, false) && m_lastTimed) {
        step.PreviousLatitude = m_lastTimed->Latitude;
        step.PreviousLongitude = m_lastTimed->Longitude;
    }
    m_lastTimed = TLapPosition{sample.Latitude, sample.Longitude};
    if (tick.Breaks()) {
        // What happened across the break was not seen: the running lap cannot be timed, and no gate is
        // crossed on the way out of it.
        cutLap();
        return;
    }
    const double t = tick.Elapsed;
    const double elapsed = t - m_lapStart;
    if (!m_waiting && elapsed > 0) {
        // Written before the gate tests, so the sample that crosses the line leaves its own time
        // as the final lap time. Times are those of samples, with no interpolation to the gate: a
        // start at 10.0 s and a crossing at 100.5 s give 90.5 s.
        columnAt(m_lap).LapTime = elapsed;
        changed(m_lap, 0);
    }

    if (crossed(m_gates.StartFinish, step)) {
        crossings.StartFinish = true;
        crossings.StartFinishSpeed = sample.SpeedKnots;
        // False on the first crossing, after a cut and after the finish gate: there is no running
        // lap to close then, only a new one to open.
        if (m_lap > 0 && !m_waiting) {
            closeLap(elapsed, accumulative);
            m_endStamps[m_lap] = arrived();
        }
        m_lapStart = t;
        m_lastSplitTime = 0;
        openLap();
        // Never shrinks here, so a shorter repeated replay keeps the columns of the longer run.
        m_columnCount = std::max(m_columnCount, m_lap);
        m_waiting = false;
    }
    if (crossed(m_gates.Finish, step)) {
        crossings.Finish = true;
        crossings.FinishSpeed = sample.SpeedKnots;
        if (m_lap > 0 && !m_waiting) {
            closeLap(elapsed, accumulative);
            // After the finish gate nothing is timed until start/finish is crossed again, so the
            // way back to the start belongs to no lap.
            m_waiting = true;
            m_endStamps[m_lap] = arrived();
        }
    }
    if (m_waiting)
        return;
    // The loop goes on after a hit, since one step can cross several gates. Crossing the same
    // split again in a lap overwrites its cell.
    for (int s = 1; s <= splitCount && s < int(m_gates.Splits.size()); ++s) {
        if (!crossed(m_gates.Splits[std::size_t(s)], step))
            continue;
        crossings.Splits.push_back(s);
        crossings.SplitSpeed = sample.SpeedKnots;
        const double previous = m_lastSplitTime;
        m_lastSplitTime = t - m_lapStart;
        double cell = m_lastSplitTime;
        // With splits at 40.0 s and 62.0 s, the sector cells show 40.0 and 22.0. Accumulative
        // cells count from the lap start less one sample interval, so at 20 Hz the first shows
        // 39.95.
        if (accumulative)
            cell -= sampleRate > 0 ? 1.0 / sampleRate : 0.0;
        else if (s != 1)
            cell -= previous;
        columnAt(m_lap).Splits[s] = cell;
        changed(m_lap, s);
    }
}

TLapColumn TLapTimes::Column(int lap) const
{
    return findColumn(lap);
}

QDateTime TLapTimes::EndStamp(int lap) const
{
    const auto it = m_endStamps.find(lap);
    // Only laps closed at a gate have a stamp; others give an invalid QDateTime.
    return it != m_endStamps.end() ? it->second : QDateTime();
}

QString TLapTimes::CellText(int row, int lap, int splitCount) const
{
    // The kept text always has the point as its decimal sign; the regional form is applied only
    // for display, and SavedCellText leaves it out.
    return RegionalSettings::ShownKeptTime(keptCellText(row, lap, splitCount));
}

QString TLapTimes::keptCellText(int row, int lap, int splitCount) const
{
    // Read in place: the grid asks for cells at every sample.
    const TLapColumn& column = findColumn(lap);
    // Row 1 is the lap time, followed by the splits and then the last sector: with 3 splits, rows
    // 2 to 4 hold splits 1 to 3 and row 5 the last sector. Other rows are empty.
    if (row == 1) {
        if (column.Cut)
            return Translations::tr("IDS_LAPCUT");
        return column.LapTime ? LapTimeText(*column.LapTime) : QString();
    }
    if (row >= 2 && row <= splitCount + 1) {
        const auto it = column.Splits.find(row - 1);
        return it != column.Splits.end() ? LapTimeText(it->second) : QString();
    }
    if (row == splitCount + 2) {
        if (column.LastSectorNotApplicable)
            return QStringLiteral("N/A");
        return column.LastSector ? LapTimeText(*column.LastSector) : QString();
    }
    return QString();
}

bool TLapTimes::LapUnfinished(int lap) const
{
    const TLapColumn& column = findColumn(lap);
    // A lap opened on the last sample has no time yet, so its column alone would look like one
    // never driven.
    const bool timedNow = lap == m_lap && !m_waiting; // opened, perhaps on the last sample
    return !column.Ended && !column.Cut && (column.LapTime || timedNow);
}

QString TLapTimes::SavedCellText(int row, int lap, int splitCount) const
{
    if (row == 1 && LapUnfinished(lap))
        return Translations::tr("IDS_LAPUNFINISHED");
    return keptCellText(row, lap, splitCount);
}

QString LapTimeText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Rounding to whole hundredths before splitting carries over correctly: 59.999 s becomes 6000
    // and shows 01:00.00, not 00:60.00. Two digits are a minimum, so 6000 s shows 100:00.00.
    const long long hundredths = std::llround(seconds * 100.0);
    return QStringLiteral("%1:%2.%3")
        .arg(hundredths / 6000, 2, 10, QLatin1Char('0'))
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}
