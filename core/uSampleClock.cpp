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
    m_threshold = std::max(MinimumThreshold, std::llround(ThresholdPeriods * 100.0 / rateHz));
}

void TSampleClock::Reset()
{
    m_started = false;
    m_haveReference = false;
    m_pending = false;
    m_last = 0.0;
    m_breaks = 0;
    m_breakSeconds = 0.0;
}

void TSampleClock::ContinueFrom(double secondsOfDay, double elapsed)
{
    const std::optional<long long> hundredths = hundredthsOf(secondsOfDay);
    m_started = true;
    m_pending = false;
    m_last = elapsed;
    m_haveReference = hundredths.has_value();
    if (hundredths) m_reference = {*hundredths, elapsed};
}

TSampleClock::Judged TSampleClock::judge(long long step) const
{
    if (step > m_threshold || step < -m_threshold) return Judged::Jump;
    return step > 0 ? Judged::Follows : Judged::Bad;
}

TClockTick TSampleClock::jump(long long hundredths, long long step)
{
    // Placed as what it most often is, a hole or a restart: what is worked out from its step at once then
    // holds, and only a lone corrupt time has to be placed again.
    m_pending = true;
    m_beforeJump = m_last;
    const double elapsed =
        step > 0 ? std::max(m_reference.Elapsed + double(step) / 100.0, m_last) : m_last + m_period;
    m_jump = {hundredths, elapsed};
    return place(TClockStep::Pending, elapsed);
}

TClockTick TSampleClock::afterPending(long long hundredths)
{
    m_pending = false;
    const long long fromJump = stepOfDay(m_jump.Hundredths, hundredths);
    if (judge(fromJump) == Judged::Follows) {
        // The samples go on from the jump: it was real, and the run breaks before it.
        const bool hole = stepOfDay(m_reference.Hundredths, m_jump.Hundredths) > 0;
        ++m_breaks;
        m_breakSeconds += m_jump.Elapsed - m_beforeJump;
        const double elapsed = m_jump.Elapsed + double(fromJump) / 100.0;
        m_reference = {hundredths, elapsed};
        return place(hole ? TClockStep::Hole : TClockStep::Restart, elapsed);
    }
    // Anything else shows the jump a lone corrupt time: one period on, and the clock goes on from the samples
    // around it.
    const double corrected = m_beforeJump + m_period;
    const bool revises = corrected != m_last;
    m_last = corrected;
    const long long fromReference = stepOfDay(m_reference.Hundredths, hundredths);
    TClockTick tick;
    switch (judge(fromReference)) {
    case Judged::Follows: {
        const double elapsed = std::max(m_reference.Elapsed + double(fromReference) / 100.0, m_last);
        m_reference = {hundredths, elapsed};
        tick = place(TClockStep::InOrder, elapsed);
        break;
    }
    case Judged::Bad:
        tick = place(TClockStep::Bad, m_last);
        break;
    case Judged::Jump:
        tick = jump(hundredths, fromReference);
        break;
    }
    tick.Revises = revises;
    tick.Revised = corrected;
    return tick;
}

std::optional<long long> TSampleClock::hundredthsOf(double secondsOfDay)
{
    if (!(secondsOfDay > 0.0) || !(secondsOfDay < 86400.0)) return std::nullopt;
    const long long hundredths = roundToHundredths(secondsOfDay);
    if (hundredths <= 0 || hundredths >= HundredthsPerDay) return std::nullopt;
    return hundredths;
}

TClockTick TSampleClock::nextOther(double secondsOfDay)
{
    const std::optional<long long> hundredths = hundredthsOf(secondsOfDay);
    if (!m_started) {
        m_started = true;
        m_last = 0.0;
        m_haveReference = hundredths.has_value();
        if (hundredths) m_reference = {*hundredths, 0.0};
        return {};
    }
    if (!hundredths) return place(TClockStep::InOrder, m_last + m_period);
    if (!m_haveReference) {
        m_haveReference = true;
        m_reference = {*hundredths, m_last + m_period};
        return place(TClockStep::InOrder, m_reference.Elapsed);
    }
    if (m_pending) return afterPending(*hundredths);
    const long long step = stepOfDay(m_reference.Hundredths, *hundredths);
    switch (judge(step)) {
    case Judged::Follows: {
        const double elapsed = std::max(m_reference.Elapsed + double(step) / 100.0, m_last);
        m_reference = {*hundredths, elapsed};
        return place(TClockStep::InOrder, elapsed);
    }
    case Judged::Bad:
        return place(TClockStep::Bad, m_last);
    case Judged::Jump:
        break;
    }
    return jump(*hundredths, step);
}
