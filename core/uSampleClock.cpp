#include "uSampleClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
constexpr double DefaultRate = 20.0;
// A sample or two lost is only a longer step; a second or more unseen may hold a crossing or a whole lap.
constexpr long long MinimumThreshold = 100;
constexpr double ThresholdPeriods = 2.5;
} // namespace

long long TSampleClock::stepOfDay(long long from, long long to)
{
    // More than 12 h forward is a step back, and the other way round.
    long long step = to - from;
    if (step > HundredthsPerDay / 2)
        step -= HundredthsPerDay;
    else if (step <= -HundredthsPerDay / 2)
        step += HundredthsPerDay;
    return step;
}

void TSampleClock::SetRate(double rateHz)
{
    if (!(rateHz > 0.0) || !std::isfinite(rateHz)) rateHz = DefaultRate;
    m_period = 1.0 / rateHz;
    m_periodHundredths = 100.0 / rateHz;
    m_threshold = std::max(MinimumThreshold, std::llround(ThresholdPeriods * 100.0 / rateHz));
}

void TSampleClock::Reset()
{
    m_started = false;
    m_haveReference = false;
    m_firstAlone = false;
    m_held = 0;
    m_runFrom = 0;
    m_settledCount = 0;
    m_last = 0.0;
    m_breaks = 0;
    m_restarts = 0;
    m_breakSeconds = 0.0;
}

void TSampleClock::ContinueFrom(double secondsOfDay, double elapsed)
{
    const std::optional<long long> hundredths = hundredthsOf(secondsOfDay);
    m_started = true;
    m_firstAlone = false;
    m_held = 0;
    m_runFrom = 0;
    m_settledCount = 0;
    m_last = elapsed;
    m_haveReference = hundredths.has_value();
    if (hundredths) m_reference = {*hundredths, elapsed};
}

TSampleClock::Judged TSampleClock::judge(long long step) const
{
    if (step > m_threshold || step < -m_threshold) return Judged::Jump;
    return step > 0 ? Judged::Follows : Judged::Bad;
}

std::optional<long long> TSampleClock::hundredthsOf(double secondsOfDay)
{
    if (!(secondsOfDay > 0.0) || !(secondsOfDay < 86400.0)) return std::nullopt;
    const long long hundredths = roundToHundredths(secondsOfDay);
    if (hundredths <= 0 || hundredths >= HundredthsPerDay) return std::nullopt;
    return hundredths;
}

std::optional<long long> TSampleClock::midnightOnTheLine() const
{
    if (!m_haveReference) return std::nullopt;
    const long long fromReference = stepOfDay(m_reference.Hundredths, 0);
    if (fromReference > 0 && backOnTheLine(fromReference))
        return 0LL;
    const HeldTime& newest = m_held > 0 ? m_heldTimes[size_t(m_held - 1)] : HeldTime();
    if (m_runFrom < m_held && newest && judge(stepOfDay(*newest, 0)) == Judged::Follows) return 0LL;
    return std::nullopt;
}

void TSampleClock::settled(const TClockTick& tick, int back)
{
    TClockTick& kept = m_settled[size_t(m_settledCount++)];
    kept = tick;
    kept.Back = back;
}

void TSampleClock::settleCorrupt(int count)
{
    for (int k = 0; k < count; ++k)
        settled(place(TClockStep::Corrupt, m_last + m_period), m_held - k);
    std::copy(m_heldTimes.begin() + count, m_heldTimes.begin() + m_held, m_heldTimes.begin());
    m_held -= count;
    m_runFrom = std::max(0, m_runFrom - count);
}

int TSampleClock::Finish()
{
    m_settledCount = 0;
    const int count = m_held;
    settleCorrupt(count);
    return count;
}

TClockTick TSampleClock::follow(long long hundredths, long long step)
{
    const double elapsed = std::max(m_reference.Elapsed + double(step) / 100.0, m_last);
    m_reference = {hundredths, elapsed};
    return place(TClockStep::InOrder, elapsed);
}

bool TSampleClock::backOnTheLine(long long step) const
{
    // Each held sample took a period of the way, or crowded in before it.
    return step >= -m_threshold && double(step) <= double(m_threshold) + m_held * m_periodHundredths;
}

TClockTick TSampleClock::hold(const HeldTime& hundredths, bool onTheRun)
{
    if (m_held == MostHeld) settleCorrupt(1);
    if (!onTheRun) m_runFrom = hundredths ? m_held : m_held + 1;
    m_heldTimes[size_t(m_held++)] = hundredths;
    TClockTick tick;
    tick.Kind = TClockStep::Pending;
    tick.Elapsed = m_last + m_held * m_period;
    tick.Step = m_period;
    tick.Settles = quint8(m_settledCount);
    return tick;
}

TClockTick TSampleClock::believe(long long hundredths)
{
    settleCorrupt(m_runFrom);
    const int run = m_held;
    const long long jumpAt = *m_heldTimes[0];
    const long long jump = stepOfDay(m_reference.Hundredths, jumpAt);
    TClockTick tick;
    if (m_firstAlone && m_last == 0.0) {
        // A hole after a single sample is not believable: the first time was the corrupt one.
        m_reference = {jumpAt, m_last + m_period};
        tick = place(TClockStep::InOrder, m_reference.Elapsed);
    } else {
        const bool hole = jump > 0;
        const double elapsed = hole ? std::max(m_reference.Elapsed + double(jump) / 100.0, m_last) : m_last + m_period;
        ++m_breaks;
        m_restarts += hole ? 0 : 1;
        m_breakSeconds += elapsed - m_last;
        m_reference = {jumpAt, elapsed};
        tick = place(hole ? TClockStep::Hole : TClockStep::Restart, elapsed);
    }
    settled(tick, run);
    for (int k = 1; k < run; ++k) {
        const long long at = *m_heldTimes[size_t(k)];
        settled(follow(at, stepOfDay(m_reference.Hundredths, at)), run - k);
    }
    m_held = 0;
    m_runFrom = 0;
    TClockTick next = follow(hundredths, stepOfDay(m_reference.Hundredths, hundredths));
    next.Settles = quint8(m_settledCount);
    return next;
}

TClockTick TSampleClock::whileHeld(const HeldTime& hundredths)
{
    if (!hundredths) return hold(hundredths, false);
    const HeldTime& newest = m_heldTimes[size_t(m_held - 1)];
    if (m_runFrom < m_held && newest && judge(stepOfDay(*newest, *hundredths)) == Judged::Follows) {
        if (m_held - m_runFrom + 1 >= Believed) return believe(*hundredths);
        return hold(hundredths, true);
    }
    const long long fromReference = stepOfDay(m_reference.Hundredths, *hundredths);
    if (!backOnTheLine(fromReference)) return hold(hundredths, false);
    // Back where the clock expected it: the samples held were corrupt times.
    settleCorrupt(m_held);
    TClockTick tick = fromReference > 0 ? follow(*hundredths, fromReference) : place(TClockStep::Bad, m_last);
    tick.Settles = quint8(m_settledCount);
    return tick;
}

TClockTick TSampleClock::nextOther(double secondsOfDay)
{
    m_settledCount = 0;
    std::optional<long long> hundredths = hundredthsOf(secondsOfDay);
    if (!hundredths && secondsOfDay == 0.0) hundredths = midnightOnTheLine();
    if (!m_started) {
        m_started = true;
        m_last = 0.0;
        m_haveReference = hundredths.has_value();
        m_firstAlone = m_haveReference;
        if (hundredths) m_reference = {*hundredths, 0.0};
        return {};
    }
    if (m_held > 0) return whileHeld(hundredths);
    if (!hundredths) return place(TClockStep::InOrder, m_last + m_period);
    if (!m_haveReference) {
        m_haveReference = true;
        m_reference = {*hundredths, m_last + m_period};
        return place(TClockStep::InOrder, m_reference.Elapsed);
    }
    const long long step = stepOfDay(m_reference.Hundredths, *hundredths);
    switch (judge(step)) {
    case Judged::Follows:
        return follow(*hundredths, step);
    case Judged::Bad:
        return place(TClockStep::Bad, m_last);
    case Judged::Jump:
        break;
    }
    return hold(hundredths, false);
}
