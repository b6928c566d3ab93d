#pragma once
// The clock of a run of samples, read from the time of day each one carries (a file's time column, the live
// stream's time): it places every sample on one time line that starts at 0 with the run's first sample, and
// tells where the run breaks. The loader's elapsed time and its report, the report generator and lap timing
// all read sample times through it, so that they agree on what a glitch, a hole and a restart are.
//
// Each step is taken from the last sample placed by its own time (the reference) to the next one:
// - the nearer way round the clock: 23:59:59.95 to 00:00:00.00 is 0.05 s forward, and a step forward of more
//   than 12 h is a step back;
// - forward by no more than the threshold (1 s, or 2.5 sample periods where that is longer): the sample
//   follows; samples lost in between take the time they took;
// - the same time again, or back by no more than the threshold: a bad sample. The clock does not move for it,
//   and whatever times laps and tests skips it;
// - forward or back beyond the threshold: a jump, judged by the sample after it and placed until then as if
//   it were real. When that sample follows the jump, the run breaks before the jump: across a hole (forward:
//   logging paused, samples lost) the clock takes the time that passed; across a restart (back: the logger
//   started again with its clock set back) one period, as what passed is unknown. No test and no lap runs
//   across a break. When anything else comes, the jump was a lone corrupt time: it is placed again one period
//   on, and the clock goes on from the samples around it.
// A sample without a time of day (0, as a file without a time column reads, or none at all) is placed one
// period on. The loggers write their clocks to the hundredth, so steps are whole hundredths.
//
// A plain value: copy it to try a sample and go back (a loader that rejects the line after reading its time).
#include <QtGlobal>

#include <optional>

/// How a sample's time follows the clock.
enum class TClockStep : quint8 {
    First,   ///< the run's first sample, at 0
    InOrder, ///< follows the sample before; samples lost in between take their time
    Bad,     ///< the same time again, or a small step back: the clock stays; skip the sample
    Pending, ///< a jump not judged yet, placed as a hole or a restart would be; skip the sample
    Hole,    ///< follows a pending jump forward: the run breaks before the sample before this one
    Restart, ///< follows a pending jump back: the run breaks before the sample before this one
};

/// Where one sample lies on the clock.
struct TClockTick {
    TClockStep Kind = TClockStep::First;
    double Elapsed = 0.0; ///< seconds since the run's first sample
    double Step = 0.0;    ///< seconds since the sample before, where it lies now (0 for a bad sample)
    /// The sample before, a pending jump, was a lone corrupt time: it now lies at Revised, one period after
    /// the sample before it.
    bool Revises = false;
    double Revised = 0.0;

    /// Laps and tests take no step to or from this sample.
    [[nodiscard]] bool Skip() const { return Kind == TClockStep::Bad || Kind == TClockStep::Pending; }
    /// A break lies before the sample before this one: nothing measured before it goes on after it, and laps
    /// and tests take their next step out of this sample.
    [[nodiscard]] bool Breaks() const { return Kind == TClockStep::Hole || Kind == TClockStep::Restart; }
};

class TSampleClock
{
public:
    /// A clock for samples logged at \a rateHz; no rate (0, negative, not a number) counts as 20 Hz.
    explicit TSampleClock(double rateHz = 20.0) { SetRate(rateHz); }

    /// The log rate, for the threshold and the period a sample without its own time takes.
    void SetRate(double rateHz);
    [[nodiscard]] double Period() const { return m_period; }
    /// Seconds a step must exceed, forward or back, to be a jump: 1 s, or 2.5 periods where that is longer.
    [[nodiscard]] double Threshold() const { return double(m_threshold) / 100.0; }

    /// The next sample, logged at \a secondsOfDay (0 to 86400; 0, a NaN or anything outside the day: no
    /// time).
    TClockTick Next(double secondsOfDay)
    {
        // Most samples follow the one before: a loader takes that case here, without a call per sample.
        if (m_started && m_haveReference && !m_pending && secondsOfDay > 0.0 && secondsOfDay < 86400.0) {
            const long long hundredths = roundToHundredths(secondsOfDay);
            const long long step = hundredths - m_reference.Hundredths;
            if (step > 0 && step <= m_threshold && hundredths < HundredthsPerDay) {
                const double onward = m_reference.Elapsed + double(step) / 100.0;
                const double elapsed = onward > m_last ? onward : m_last;
                m_reference = {hundredths, elapsed};
                return place(TClockStep::InOrder, elapsed);
            }
        }
        return nextOther(secondsOfDay);
    }
    /// Goes on from a sample logged at \a secondsOfDay that lies at \a elapsed (a file appended to a run).
    void ContinueFrom(double secondsOfDay, double elapsed);
    /// Back to before the first sample; the rate stays.
    void Reset();

    /// Breaks found so far (holes and restarts), and the seconds the clock took across them.
    [[nodiscard]] int Breaks() const { return m_breaks; }
    [[nodiscard]] double BreakSeconds() const { return m_breakSeconds; }

private:
    /// A sample placed by its own time.
    struct Mark {
        long long Hundredths = 0; ///< of the day
        double Elapsed = 0.0;
    };
    enum class Judged : quint8 { Follows, Bad, Jump };
    static constexpr long long HundredthsPerDay = 8640000;

    /// Seconds of the day (above 0) in whole hundredths.
    static long long roundToHundredths(double secondsOfDay)
    {
        return static_cast<long long>(secondsOfDay * 100.0 + 0.5);
    }
    [[nodiscard]] Judged judge(long long step) const;
    TClockTick place(TClockStep kind, double elapsed)
    {
        const TClockTick tick{kind, elapsed, elapsed - m_last, false, 0.0};
        m_last = elapsed;
        return tick;
    }
    TClockTick nextOther(double secondsOfDay);
    /// A time of day in hundredths; none for 0 (no time written) or anything outside the day.
    static std::optional<long long> hundredthsOf(double secondsOfDay);
    /// From one time of day to another (hundredths) the nearer way round the clock.
    static long long stepOfDay(long long from, long long to);
    TClockTick afterPending(long long hundredths);
    TClockTick jump(long long hundredths, long long step);

    double m_period = 0.05;
    long long m_threshold = 100; ///< hundredths
    Mark m_reference;
    Mark m_jump;               ///< the pending jump, where it lies for now
    double m_beforeJump = 0.0; ///< where the sample before the jump lies
    double m_last = 0.0;       ///< where the sample before was placed
    double m_breakSeconds = 0.0;
    int m_breaks = 0;
    bool m_started = false;
    bool m_haveReference = false;
    bool m_pending = false;
};
