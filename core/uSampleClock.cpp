/*
 * Turns times of day into one elapsed time per sample. What the inline Next cannot take goes to
 * nextOther, which tries the samples held, the reference's line, a line left earlier and a line of
 * corrupt times, and last the evidence. Placing a sample moves m_last, and a sample that follows
 * moves m_reference too, so samples must be placed oldest first and sums taken before placing. The
 * fast case depends on updatePlain running after each change of that state. TStreamRate at the end
 * stands apart: it estimates a log rate from the steps between times.
 */
#include "uSampleClock.h"

#include "uGateCrossing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace
{
constexpr double DefaultRate = 20.0;
// A sample or two lost is only a longer step; a second or more unseen may hold a crossing or a whole lap.
constexpr long long MinimumThreshold = 100;
// Below 2.5 Hz this outweighs the minimum: at 1 Hz the threshold is 250 hundredths, at 20 Hz it
// stays 100.
constexpr double ThresholdPeriods = 2.5;
constexpr double KmhPerMetrePerSecond = 3.6;
// A vehicle goes at most this many periods' worth of its speed between two samples a period apart (it may
// speed up within the period); and the time a jump claims shows only where the vehicle would have gone at
// least this many times as far.
constexpr double ReachPeriods = 1.5;
constexpr double ClaimedReaches = 3.0;
constexpr long long MinutesOfLongitudeRound = 360 * 60;

bool known(double value)
{
    return std::isfinite(value);
}

bool hasPosition(const TClockEvidence& e)
{
    return known(e.Latitude) && known(e.Longitude) && !(e.Latitude == 0.0 && e.Longitude == 0.0);
}

// Metres between two positions in minutes, on a flat earth around them: two samples lie close.
double metresBetween(const TClockEvidence& a, const TClockEvidence& b)
{
    // The remainder takes the short way across the 180th meridian: from 10799 to -10799 minutes
    // the difference is -21598, which becomes 2.
    double east = std::remainder(b.Longitude - a.Longitude, double(MinutesOfLongitudeRound));
    // Minutes of latitude to degrees to radians, at the middle of the two. At 60 degrees a minute
    // of longitude is half as long as one at the equator.
    const double latitude = (a.Latitude + b.Latitude) / 2.0 / 60.0 * std::numbers::pi / 180.0;
    east *= std::cos(latitude) * MetresPerMinuteOfLatitude;
    const double north = (b.Latitude - a.Latitude) * MetresPerMinuteOfLatitude;
    return std::hypot(east, north);
}
} // namespace

long long TSampleClock::stepOfDay(long long from, long long to)
{
    // More than 12 h forward is a step back, and the other way round.
    long long step = to - from;
    // The result lies above -4320000 and up to 4320000 hundredths; a step of exactly 12 h, either
    // way, counts as forward.
    if (step > HundredthsPerDay / 2)
        step -= HundredthsPerDay;
    else if (step <= -HundredthsPerDay / 2)
        step += HundredthsPerDay;
    return step;
}

void TSampleClock::SetRate(double rateHz)
{
    // The negated comparison also catches a NaN, for which every ordering comparison is false.
    if (!(rateHz > 0.0) || !std::isfinite(rateHz)) rateHz = DefaultRate;
    m_period = 1.0 / rateHz;
    m_periodHundredths = 100.0 / rateHz;
    m_threshold = std::max(MinimumThreshold, std::llround(ThresholdPeriods * 100.0 / rateHz));
}

// m_reference, m_theirsBack and m_leftCounted keep their old values: they are read only behind a
// flag or an optional that is cleared here and set again together with them.
void TSampleClock::Reset()
{
    m_started = false;
    m_haveReference = false;
    m_firstAlone = false;
    m_held = 0;
    m_since = 0;
    m_settledCount = 0;
    m_last = 0.0;
    m_previous = {};
    m_theirs.reset();
    m_theirCount = 0;
    m_left.reset();
    m_breaks = 0;
    m_holes = 0;
    m_restarts = 0;
    m_breakSeconds = 0.0;
    m_holeSeconds = 0.0;
    updatePlain();
}

// The counts of breaks and their seconds are kept, so they go on adding up over the appended
// samples.
void TSampleClock::ContinueFrom(double secondsOfDay, double elapsed)
{
    const std::optional<long long> hundredths = hundredthsOf(secondsOfDay);
    m_started = true;
    m_firstAlone = false;
    m_held = 0;
    m_since = 0;
    m_settledCount = 0;
    m_last = elapsed;
    // No evidence is known for the sample continued from, so passed() answers Unknown for the one
    // after it, and a jump there is held rather than judged at once.
    m_previous = {hundredths.value_or(0), hundredths.has_value(), {}};
    m_theirs.reset();
    m_left.reset();
    m_haveReference = hundredths.has_value();
    if (hundredths) m_reference = {*hundredths, elapsed};
    updatePlain();
}

std::optional<long long> TSampleClock::hundredthsOf(double secondsOfDay)
{
    if (!(secondsOfDay > 0.0) || !(secondsOfDay < 86400.0)) return std::nullopt;
    const long long hundredths = roundToHundredths(secondsOfDay);
    // Rounding can reach either end of the day: 86399.996 becomes 8640000 and 0.004 becomes 0, and
    // neither is taken as a time.
    if (hundredths <= 0 || hundredths >= HundredthsPerDay) return std::nullopt;
    return hundredths;
}

// At 20 Hz with two samples given since the reference, a step may be up to 110 hundredths forward,
// but still only 100 back.
bool TSampleClock::onTheLine(long long step) const
{
    // Each sample since the reference took a period of the way, or crowded in before it.
    return step >= -m_threshold && double(step) <= double(m_threshold) + m_since * m_periodHundredths;
}

std::optional<long long> TSampleClock::midnightOnTheLine() const
{
    if (!m_haveReference) return std::nullopt;
    // From a reference at 23:59:59.95 (8639995) the step to 0 is 5, so the zero is midnight. From
    // a reference at noon it is far beyond the line, and the zero means no time.
    const long long fromReference = stepOfDay(m_reference.Hundredths, 0);
    if (fromReference > 0 && onTheLine(fromReference)) return 0LL;
    if (m_held == 0) return std::nullopt;
    const HeldSample& newest = m_heldSamples[size_t(m_held - 1)];
    if (!newest.Repeat && newest.Hundredths) {
        const long long step = stepOfDay(*newest.Hundredths, 0);
        if (step > 0 && step <= m_threshold) return 0LL;
    }
    return std::nullopt;
}

TSampleClock::Passed TSampleClock::passed(const Given& before, const TClockEvidence& now,
                                          long long hundredths) const
{
    const double from = before.Evidence.SpeedKmh / KmhPerMetrePerSecond;
    const double to = now.SpeedKmh / KmhPerMetrePerSecond;
    // Each test below needs both speeds, so without them even known positions tell nothing.
    if (!known(from) || !known(to) || from < 0.0 || to < 0.0) return Passed::Unknown;
    // A change of speed or a turn no vehicle makes in one period.
    if (std::fabs(to - from) > MostAcceleration * m_period + SpeedNoise / KmhPerMetrePerSecond)
        return Passed::Longer;
    const double slower = std::min(from, to), faster = std::max(from, to);
    if (known(before.Evidence.Heading) && known(now.Heading) &&
        slower * KmhPerMetrePerSecond >= TurningSpeed) {
        // The remainder makes a turn from 359 to 1 degrees 2 degrees, not 358.
        const double turn = std::fabs(std::remainder(now.Heading - before.Evidence.Heading, 360.0));
        const double radians = std::max(0.0, turn - HeadingNoise) * std::numbers::pi / 180.0;
        // Speed times turning rate is the sideways acceleration. At 20 m/s and 20 Hz a turn of 10
        // degrees leaves 8 after the noise, about 56 m/s2, which is more than the limit of 49. The
        // slower speed keeps the estimate low.
        if (slower * radians / m_period > MostAcceleration) return Passed::Longer;
    }
    if (!hasPosition(before.Evidence) || !hasPosition(now)) return Passed::Unknown;
    // How far apart the positions lie against how far the vehicle goes in a period, and over the jump.
    const double apart = metresBetween(before.Evidence, now);
    // At 40 m/s and 20 Hz the reach is 40 * 1.5 * 0.05 + 5 = 8 m.
    const double reach = faster * ReachPeriods * m_period + PositionNoise;
    if (apart > reach) return Passed::Longer;
    const long long claimed = before.Timed ? stepOfDay(before.Hundredths, hundredths)
                                           : stepOfDay(m_reference.Hundredths, hundredths);
    // With that reach of 8 m, a jump claiming 2 s would mean 80 m, beyond 3 * 8 = 24, so the time
    // is wrong. Standing still gives 0 m here, which cannot reach the limit, and the answer stays
    // Unknown.
    if (slower * double(std::llabs(claimed)) / 100.0 >= ClaimedReaches * reach) return Passed::OnePeriod;
    return Passed::Unknown;
}

// Appends to m_settled, so a call that settles must start from a count of 0, as nextOther and
// Finish see to. One call settles at most the MostHeld samples that were waiting.
void TSampleClock::settled(const TClockTick& tick, int back)
{
    TClockTick& kept = m_settled[size_t(m_settledCount++)];
    kept = tick;
    kept.Back = back;
}

// A sample taken as the new reference also ends any line that corrupt times had started.
void TSampleClock::refer(long long hundredths, double elapsed)
{
    m_reference = {hundredths, elapsed};
    m_since = 0;
    m_theirs.reset();
}

void TSampleClock::settleCorrupt(int count)
{
    // Each place moves m_last, so the samples lie one, two and three periods on. m_held is reduced
    // only afterwards, because Back counts from it: of three held samples the oldest gets 3.
    for (int k = 0; k < count; ++k)
        settled(place(TClockStep::Corrupt, m_last + m_period), m_held - k);
    std::copy(m_heldSamples.begin() + count, m_heldSamples.begin() + m_held, m_heldSamples.begin());
    m_held -= count;
    // The lines of the held samples lose the settled ones.
    for (int k = 0; k < m_held; ++k) {
        // Before is an index into the held samples, so it moves down with them. A sample whose
        // predecessor was settled starts a line of its own, and can then no longer be a repeat of
        // anything.
        HeldSample& held = m_heldSamples[size_t(k)];
        held.Before = qint8(held.Before - count);
        if (held.Before < 0) {
            held.Before = -1;
            held.Repeat = false;
        }
    }
}

int TSampleClock::Finish()
{
    m_settledCount = 0;
    const int count = m_held;
    settleCorrupt(count);
    updatePlain();
    return count;
}

TClockTick TSampleClock::follow(long long hundredths, long long step)
{
    // Samples placed since the reference may already lie further on. With the reference at 10.00 s
    // and two corrupt times after it, m_last is 10.10; a step of 0.05 would give 10.05, and the
    // clock stays at 10.10 instead of running back.
    const double elapsed = std::max(m_reference.Elapsed + double(step) / 100.0, m_last);
    refer(hundredths, elapsed);
    return place(TClockStep::InOrder, elapsed);
}

TClockTick TSampleClock::onReference(long long hundredths, long long step)
{
    if (step > 0) return follow(hundredths, step);
    // The reference stays at the later time, and the raised count keeps the next sample out of the
    // fast case and widens its line by a period.
    ++m_since;
    return place(TClockStep::Bad, m_last);
}

TClockTick TSampleClock::breakAt(long long hundredths, long long step)
{
    const bool hole = step > 0;
    const double elapsed =
        hole ? std::max(m_reference.Elapsed + double(step) / 100.0, m_last) : m_last + m_period;
    ++m_breaks;
    // The seconds must be added before place() below, which sets m_last to elapsed.
    m_breakSeconds += elapsed - m_last;
    if (hole) {
        ++m_holes;
        m_holeSeconds += elapsed - m_last;
    } else {
        ++m_restarts;
    }
    refer(hundredths, elapsed);
    m_left.reset();
    return place(hole ? TClockStep::Hole : TClockStep::Restart, elapsed);
}

// The reference is left as it is, so a later sample on its line still follows it; only m_theirs
// remembers the new line.
TClockTick TSampleClock::corruptAtOnce(long long hundredths, long long step)
{
    const TClockTick tick = place(TClockStep::Corrupt, m_last + m_period);
    ++m_since;
    m_theirs = Mark{hundredths, tick.Elapsed};
    m_theirCount = 1;
    m_theirsBack = step < 0;
    return tick;
}

TClockTick TSampleClock::onTheirLine(long long hundredths)
{
    const long long step = stepOfDay(m_theirs->Hundredths, hundredths);
    const double elapsed = std::max(m_theirs->Elapsed + double(step) / 100.0, m_last);
    // The count starts at 1 in corruptAtOnce, so the fourth sample on the line makes it the
    // clock's. That sample is still returned as corrupt; the ones after it are in order.
    if (++m_theirCount < Believed) {
        ++m_since;
        m_theirs = Mark{hundredths, elapsed};
    } else {
        // The logger's clock was set while the vehicle drove on: its new line is the clock's, without a
        // break.
        m_left = m_reference;
        // The old reference must be saved first, as refer() overwrites it.
        m_leftCounted = m_theirsBack;
        m_restarts += m_theirsBack ? 1 : 0;
        refer(hundredths, elapsed);
    }
    return place(TClockStep::Corrupt, elapsed);
}

bool TSampleClock::backOnTheLineLeft(long long hundredths) const
{
    // Where the time placed since the clock left that line brings a sample a period after the last one.
    const double since = m_last + m_period - m_left->Elapsed;
    // If the line was left at 4320000 and 10 s have been placed since, 4321000 is expected. A sum
    // past midnight, such as 8640010, still compares well with 10, as stepOfDay goes the nearer
    // way round.
    const long long expected = m_left->Hundredths + std::llround(since * 100.0);
    return std::llabs(stepOfDay(expected, hundredths)) <= m_threshold;
}

TClockTick TSampleClock::backToTheLineLeft(long long hundredths)
{
    // The line taken was corrupt times that lined up: the clock goes back to the one it left.
    m_restarts -= m_leftCounted ? 1 : 0;
    // The old mark comes back with its own elapsed time, so follow() measures the whole stretch
    // from there and the times placed in between leave no offset, unless they already lie further
    // on.
    m_reference = *m_left;
    m_left.reset();
    return follow(hundredths, stepOfDay(m_reference.Hundredths, hundredths));
}

TSampleClock::Line TSampleClock::lineFor(long long hundredths) const
{
    Line best;
    for (int k = 0; k < m_held; ++k) {
        const HeldSample& held = m_heldSamples[size_t(k)];
        if (held.Repeat || !held.Hundredths) continue;
        // Each held sample after it on the way took a period, or was a corrupt time crowding in.
        const long long step = stepOfDay(*held.Hundredths, hundredths);
        // With three held at 20 Hz, a sample following the oldest may be 100 + 2 * 5 = 110
        // hundredths after it, one following the newest only 100.
        if (step <= 0 || double(step) > double(m_threshold) + (m_held - 1 - k) * m_periodHundredths) continue;
        // The held sample and the new one make 2; the walk back through Before adds the rest.
        int length = 2, start = k;
        while (m_heldSamples[size_t(start)].Before >= 0) {
            start = m_heldSamples[size_t(start)].Before;
            ++length;
        }
        // Of lines equally long the one ending at the newer held sample wins.
        if (length >= best.Length) best = {k, length, start};
    }
    return best;
}

int TSampleClock::repeatOf(long long hundredths) const
{
    for (int k = m_held - 1; k >= 0; --k) {
        const HeldSample& held = m_heldSamples[size_t(k)];
        if (held.Repeat || !held.Hundredths) continue;
        const long long step = stepOfDay(*held.Hundredths, hundredths);
        if (step <= 0 && step >= -m_threshold) return k;
    }
    return -1;
}

TClockTick TSampleClock::hold(const std::optional<long long>& hundredths, int before, bool repeat)
{
    // Settling the oldest moves the others down a place, so before must move too. If it pointed at
    // the settled one, the new sample starts a line and is no repeat.
    if (m_held == MostHeld) {
        settleCorrupt(1);
        if (--before < 0) repeat = false;
    }
    m_heldSamples[size_t(m_held++)] = {hundredths, qint8(std::max(before, -1)), repeat};
    ++m_since;
    m_theirs.reset();
    TClockTick tick;
    tick.Kind = TClockStep::Pending;
    // Worked out without place(), since m_last must stay at the last settled sample until this one
    // is judged.
    tick.Elapsed = m_last + m_held * m_period;
    tick.Step = m_period;
    tick.Settles = quint8(m_settledCount);
    return tick;
}

TClockTick TSampleClock::lineStart(long long hundredths)
{
    // Samples settled or placed since the first one move m_last off 0, and then the line makes a
    // break.
    if (m_firstAlone && m_last == 0.0) {
        // A line after a single sample: that first time was the corrupt one.
        refer(hundredths, m_last + m_period);
        return place(TClockStep::InOrder, m_reference.Elapsed);
    }
    return breakAt(hundredths, stepOfDay(m_reference.Hundredths, hundredths));
}

TClockTick TSampleClock::believe(long long hundredths, int before)
{
    // Marks the line by walking back from its newest held sample, as the links run only that way;
    // the placing below must run forward.
    std::array<bool, MostHeld> onLine{};
    int start = before;
    onLine[size_t(start)] = true;
    while (m_heldSamples[size_t(start)].Before >= 0) {
        start = m_heldSamples[size_t(start)].Before;
        onLine[size_t(start)] = true;
    }
    const int run = m_held;
    for (int k = 0; k < run; ++k) {
        const HeldSample& held = m_heldSamples[size_t(k)];
        TClockTick tick;
        // The line's start moves the reference to the new line, and the later samples on it are
        // measured from there, so this order matters.
        if (k == start)
            tick = lineStart(*held.Hundredths);
        else if (k > start && onLine[size_t(k)])
            tick = follow(*held.Hundredths, stepOfDay(m_reference.Hundredths, *held.Hundredths));
        else if (k > start && held.Repeat && onLine[size_t(held.Before)])
            tick = place(TClockStep::Bad, m_last);
        else
            tick = place(TClockStep::Corrupt, m_last + m_period);
        settled(tick, run - k);
    }
    m_held = 0;
    TClockTick next = follow(hundredths, stepOfDay(m_reference.Hundredths, hundredths));
    next.Settles = quint8(m_settledCount);
    return next;
}

TClockTick TSampleClock::whileHeld(const std::optional<long long>& hundredths, const Given& before,
                                   const TClockEvidence& evidence)
{
    if (!hundredths) return hold(hundredths, -1, false);
    const Line line = lineFor(*hundredths);
    if (line.Before >= 0) {
        // The second case is two held samples and the new one on a line with a corrupt time among
        // them. Holding once more would push out the line's first sample, so it is decided now.
        if (line.Length >= Believed || (m_held == MostHeld && line.Start == 0 && line.Length >= MostHeld))
            return believe(*hundredths, line.Before);
        return hold(hundredths, line.Before, false);
    }
    const long long fromReference = stepOfDay(m_reference.Hundredths, *hundredths);
    const bool back = onTheLine(fromReference);
    // Reached only when the sample follows no held one. The step was taken from the reference,
    // which settling does not move, but m_last does move, so the held samples are placed before
    // this one.
    if (back || passed(before, evidence, *hundredths) == Passed::Longer) {
        // Back where the clock expected it, or a break after them: the samples held were corrupt times.
        settleCorrupt(m_held);
        TClockTick tick =
            back ? onReference(*hundredths, fromReference) : breakAt(*hundredths, fromReference);
        tick.Settles = quint8(m_settledCount);
        return tick;
    }
    // Without a line to follow, the sample may still be the same time again or a small step back
    // of a held one; otherwise it starts a line.
    const int repeat = repeatOf(*hundredths);
    return hold(hundredths, repeat, repeat >= 0);
}

TClockTick TSampleClock::nextOther(double secondsOfDay, const TClockEvidence& evidence)
{
    m_settledCount = 0;
    std::optional<long long> hundredths = hundredthsOf(secondsOfDay);
    // Only an exact 0 can be midnight; a NaN or a time outside the day stays without a time.
    if (!hundredths && secondsOfDay == 0.0) hundredths = midnightOnTheLine();
    // Copied before m_previous is overwritten, as the evidence is weighed between the two samples.
    // An untimed sample is remembered too, for its speed and position.
    const Given before = m_previous;
    m_previous = {hundredths.value_or(0), hundredths.has_value(), evidence};
    // The lambda lets each case return its tick while updatePlain still runs after all of them.
    TClockTick tick = [&] {
        if (!m_started) {
            m_started = true;
            m_last = 0.0;
            m_haveReference = hundredths.has_value();
            m_firstAlone = m_haveReference;
            if (hundredths) m_reference = {*hundredths, 0.0};
            return TClockTick{};
        }
        if (m_held > 0) return whileHeld(hundredths, before, evidence);
        // A sample without a time leaves the reference alone; the next timed one is still measured
        // from it, with a period more allowed.
        if (!hundredths) {
            ++m_since;
            return place(TClockStep::InOrder, m_last + m_period);
        }
        if (!m_haveReference) {
            m_haveReference = true;
            refer(*hundredths, m_last + m_period);
            return place(TClockStep::InOrder, m_reference.Elapsed);
        }
        const long long step = stepOfDay(m_reference.Hundredths, *hundredths);
        if (onTheLine(step)) return onReference(*hundredths, step);
        // Asked before the line of corrupt times, so a sample that fits both goes back to the line
        // left.
        if (m_left && backOnTheLineLeft(*hundredths)) return backToTheLineLeft(*hundredths);
        if (m_theirs) {
            const long long onTheirs = stepOfDay(m_theirs->Hundredths, *hundredths);
            if (onTheirs > 0 && onTheirs <= m_threshold) return onTheirLine(*hundredths);
        }
        switch (passed(before, evidence, *hundredths)) {
        case Passed::Longer:
            return breakAt(*hundredths, step);
        case Passed::OnePeriod:
            // After a single sample either time may be the corrupt one: the samples after them tell.
            if (!(m_firstAlone && m_last == 0.0)) return corruptAtOnce(*hundredths, step);
            break;
        case Passed::Unknown:
            break;
        }
        return hold(hundredths, -1, false);
    }();
    updatePlain();
    return tick;
}

void TStreamRate::Take(long long hundredths)
{
    if (m_last) {
        const long long step = hundredths - *m_last;
        // Crossing midnight gives a negative step, which is dropped; m_last still moves on, so the
        // next step counts again.
        if (step > 0 && step <= 100) {
            m_steps[size_t(m_next)] = int(step);
            // Once eight steps are kept, the oldest is overwritten.
            m_next = (m_next + 1) % Kept;
            m_count = std::min(m_count + 1, Kept);
        }
    }
    m_last = hundredths;
}

double TStreamRate::Rate(double otherwise) const
{
    if (m_count == 0) return otherwise;
    // Until the ring is full the steps fill it from the front, so the first m_count are the valid
    // ones. Steps of 5, 10 and 5 hundredths give 5, and so 20 Hz.
    const int shortest = *std::min_element(m_steps.begin(), m_steps.begin() + m_count);
    return 100.0 / double(shortest);
}

void TStreamRate::Reset()
{
    // The old steps may stay in the array, as a count of 0 hides them.
    m_count = 0;
    m_next = 0;
    m_last.reset();
}
