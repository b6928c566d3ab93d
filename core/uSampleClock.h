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
// - forward or back beyond the threshold: a jump. The sample is held, and so are the ones after it, until
//   they show what it was (at most MostHeld samples are held):
//   - a sample back on the reference's line (where the held ones, a period each, bring it, give or take the
//     threshold): the held samples were corrupt times, each placed one period after the sample before;
//   - MostHeld + 1 samples in a row on a new line, each following the one before: the run breaks before the
//     first of them. Across a hole (forward: logging paused, samples lost) the clock takes the time that
//     passed; across a restart (back: the logger started again with its clock set back) one period, as what
//     passed is unknown. No test and no lap runs across a break. A run of one sample before such a line is
//     no run: that first time was corrupt, and the first sample lies one period before the line's first;
//   - held samples that neither come back nor make a new line are corrupt times, the oldest first when more
//     than MostHeld wait;
//   - the end of the run (Finish): nothing followed to show a hole, so the held samples are corrupt times.
//   While held, a sample lies one period on for now; its place and kind are settled later, and Next and
//   Finish hand the settled ones back (Settled), oldest first.
// A sample without a time of day (0, as a file without a time column reads, or none at all) is placed one
// period on; a time of 0 that lies on the clock's line (just after a reference before midnight, or after a
// held sample before it) is 00:00:00.00. The loggers write their clocks to the hundredth, so steps are whole
// hundredths.
//
// A plain value: copy it to try a sample and go back (a loader that rejects the line after reading its time).
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

/// How a sample's time follows the clock.
enum class TClockStep : quint8 {
    First,   ///< the run's first sample, at 0
    InOrder, ///< follows the sample before; samples lost in between take their time
    Bad,     ///< the same time again, or a small step back: the clock stays; skip the sample
    Corrupt, ///< a time off the run's line that nothing confirmed: one period after the sample before
    Pending, ///< held until the samples after it show what it is; where it lies is not settled: skip it for now
    Hole,    ///< the run breaks before this sample: the clock went forward (logging paused, samples lost)
    Restart, ///< the run breaks before this sample: the clock was set back (the logger started again)
};

/// Where one sample lies on the clock.
struct TClockTick {
    TClockStep Kind = TClockStep::First;
    /// Samples held before this one that this one settled: their ticks are TSampleClock::Settled().
    quint8 Settles = 0;
    /// In TSampleClock::Settled(): how many samples before the one just given (or before the run's end, after
    /// Finish) this one is, 1 for the one just before.
    int Back = 0;
    double Elapsed = 0.0; ///< seconds since the run's first sample
    double Step = 0.0;    ///< seconds since the sample before, where it lies now (0 for a bad sample)

    /// Laps and tests take no step to or from this sample (a pending one: not yet).
    [[nodiscard]] bool Skip() const { return Kind == TClockStep::Bad || Kind == TClockStep::Pending; }
    /// A break lies before this sample: nothing measured before it goes on after it, and laps and tests take
    /// their next step out of this sample.
    [[nodiscard]] bool Breaks() const { return Kind == TClockStep::Hole || Kind == TClockStep::Restart; }
};

class TSampleClock
{
public:
    /// Samples held at most before a judgement: this many corrupt times in a row are seen as such, and a
    /// hole or restart is believed once one more follows on its line.
    static constexpr int MostHeld = 3;

    /// A clock for samples logged at \a rateHz; no rate (0, negative, not a number) counts as 20 Hz.
    explicit TSampleClock(double rateHz = 20.0) { SetRate(rateHz); }

    /// The log rate, for the threshold and the period a sample without its own time takes.
    void SetRate(double rateHz);
    [[nodiscard]] double Period() const { return m_period; }
    /// Seconds a step must exceed, forward or back, to be a jump: 1 s, or 2.5 periods where that is longer.
    [[nodiscard]] double Threshold() const { return double(m_threshold) / 100.0; }

    /// The next sample, logged at \a secondsOfDay (0 to 86400; 0, a NaN or anything outside the day: no
    /// time, but see above for 0). The tick is Pending while the sample is held; tick.Settles samples held
    /// before it are settled by it.
    TClockTick Next(double secondsOfDay)
    {
        // Most samples follow the one before: a loader takes that case here, without a call per sample.
        if (m_held == 0 && m_started && m_haveReference && secondsOfDay > 0.0 && secondsOfDay < 86400.0) {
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
    /// The run ends: the samples still held are settled as corrupt times. Returns how many (Settled()).
    int Finish();
    /// The samples settled by the last tick whose Settles is not 0, or by Finish: oldest first.
    [[nodiscard]] std::span<const TClockTick> Settled() const
    {
        return std::span<const TClockTick>(m_settled.data(), size_t(m_settledCount));
    }
    /// Samples held now, the newest ones: their places are not settled yet.
    [[nodiscard]] int Held() const { return m_held; }

    /// Goes on from a sample logged at \a secondsOfDay that lies at \a elapsed (a file appended to a run).
    void ContinueFrom(double secondsOfDay, double elapsed);
    /// Back to before the first sample; the rate stays.
    void Reset();

    /// Breaks found so far (holes and restarts), and the seconds the clock took across them.
    [[nodiscard]] int Breaks() const { return m_breaks; }
    [[nodiscard]] double BreakSeconds() const { return m_breakSeconds; }
    /// The breaks that were restarts: how many times the clock was set back.
    [[nodiscard]] int Restarts() const { return m_restarts; }

private:
    /// A sample placed by its own time.
    struct Mark {
        long long Hundredths = 0; ///< of the day
        double Elapsed = 0.0;
    };
    /// A held sample's time of day in hundredths; none for a sample without one.
    using HeldTime = std::optional<long long>;
    enum class Judged : quint8 { Follows, Bad, Jump };
    static constexpr long long HundredthsPerDay = 8640000;
    static constexpr int Believed = MostHeld + 1; ///< samples in a row on a new line that make it real

    /// Seconds of the day (above 0) in whole hundredths.
    static long long roundToHundredths(double secondsOfDay)
    {
        return static_cast<long long>(secondsOfDay * 100.0 + 0.5);
    }
    [[nodiscard]] Judged judge(long long step) const;
    TClockTick place(TClockStep kind, double elapsed)
    {
        TClockTick tick;
        tick.Kind = kind;
        tick.Elapsed = elapsed;
        tick.Step = elapsed - m_last;
        m_last = elapsed;
        return tick;
    }
    TClockTick nextOther(double secondsOfDay);
    /// A time of day in hundredths; none for 0 (no time written) or anything outside the day.
    static std::optional<long long> hundredthsOf(double secondsOfDay);
    /// 00:00:00.00 where a time of 0 lies on the clock's line; none where it is no time.
    [[nodiscard]] std::optional<long long> midnightOnTheLine() const;
    /// From one time of day to another (hundredths) the nearer way round the clock.
    static long long stepOfDay(long long from, long long to);
    /// Where a sample a step of \a step from the reference lies when it follows it.
    TClockTick follow(long long hundredths, long long step);
    /// Whether a sample a step of \a step from the reference is back on its line while samples are held.
    [[nodiscard]] bool backOnTheLine(long long step) const;
    TClockTick whileHeld(const HeldTime& hundredths);
    /// Holds the sample; the oldest held one is settled as corrupt when there is no room.
    TClockTick hold(const HeldTime& hundredths, bool onTheRun);
    /// Settles the \a count oldest held samples as corrupt times.
    void settleCorrupt(int count);
    /// The held run and the sample at \a hundredths after it make a new line: the run breaks before it.
    TClockTick believe(long long hundredths);
    void settled(const TClockTick& tick, int back);

    double m_period = 0.05;
    double m_periodHundredths = 5.0;
    long long m_threshold = 100; ///< hundredths
    Mark m_reference;
    double m_last = 0.0; ///< where the last settled sample lies
    double m_breakSeconds = 0.0;
    int m_breaks = 0;
    int m_restarts = 0;
    bool m_started = false;
    bool m_haveReference = false;
    bool m_firstAlone = false; ///< the run's first sample had a time and is the reference (while m_last is 0)
    int m_held = 0;
    int m_runFrom = 0; ///< the first held sample of the line the newest held ones make (m_held: none)
    std::array<HeldTime, MostHeld> m_heldTimes{};
    int m_settledCount = 0;
    std::array<TClockTick, MostHeld> m_settled{};
};
