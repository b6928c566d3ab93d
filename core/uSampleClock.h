#pragma once
// The clock of a run of samples, read from the time of day each one carries (a file's time column, the live
// stream's time): it places every sample on one time line that starts at 0 with the run's first sample, and
// tells where the run breaks. The loader's elapsed time and its report, the report generator, lap timing and
// the test programs' distance all read sample times through it, so that they agree on what a glitch, a hole
// and a restart are.
//
// Each step is taken from the last sample placed by its own time (the reference) to the next one:
// - the nearer way round the clock: 23:59:59.95 to 00:00:00.00 is 0.05 s forward, and a step forward of more
//   than 12 h is a step back;
// - forward by no more than the threshold (1 s, or 2.5 sample periods where that is longer), widened by a
//   period for each sample placed since the reference without following it: the sample follows; samples lost
//   in between take the time they took;
// - the same time again, or back by no more than the threshold: a bad sample. The clock does not move for it,
//   and whatever times laps and tests skips it;
// - forward or back beyond that: a jump. A sample carries evidence of the time that passed since the sample
//   before it (TClockEvidence), and the clock weighs that first:
//   - more than a period passed where the speed changed by more than MostAcceleration allows in one period
//     (and SpeedNoise), where the vehicle turned harder than that (at TurningSpeed or faster, HeadingNoise
//     aside), or where the two positions lie further apart than the faster of the two speeds goes in one and
//     a half periods (and PositionNoise): the run breaks before the jumped sample at once (a hole forward, a
//     restart back, as below);
//   - one period passed where the positions lie within that reach while the slower speed would have taken the
//     vehicle at least three times as far over the time the jump claims: a corrupt time at once, one period
//     on. The samples after it that follow it on its own line follow it (corrupt times still, as nothing
//     confirmed them); once MostHeld + 1 lie on that line the clock takes the line as its own, and the
//     samples after them are in order: the logger's clock was set while the vehicle drove on. The run does
//     not break there, and a clock set back counts as set back. Should a later sample come back to the line
//     the clock left, where the time placed since brings it (give or take the threshold), those times were
//     corrupt after all: the clock goes back to that line, and a set back it counted for them is taken back;
//   - where the evidence cannot tell (no positions or no speeds, standing still, a change a vehicle can make
//     in one period; and a run's first sample, which either time may have wrongly), the sample is held, and
//     so are the ones after it, until their times show what it was (at most MostHeld samples are held). Time
//     alone must guess where few samples follow a jump; it guesses as below:
//     - a sample back on the reference's line: the held samples were corrupt times, each placed one period
//       after the sample before;
//     - MostHeld + 1 samples on a new line, each following the one before on it within the threshold widened
//       by a period for each held sample between them (a corrupt time between two of them does not break the
//       line, and the same time again, or a small step back, is a bad sample of it); or, with no room left,
//       MostHeld samples on a line that starts at the oldest held one: the run breaks before the line's first
//       sample; the held samples before it were corrupt times;
//     - a sample whose evidence shows more than a period passed since the one before: the held samples were
//       corrupt times (nothing followed them on their line), and the run breaks before that sample at once;
//     - held samples that neither come back nor make a line are corrupt times, the oldest first when more
//       than MostHeld wait;
//     - the end of the run (Finish): nothing followed to show a break, so the held samples are corrupt times.
//     While held, a sample lies one period on for now; its place and kind are settled later, and Next and
//     Finish hand the settled ones back (Settled), oldest first. TClockQueue keeps what callers hold
//     meanwhile.
// Across a hole (forward: logging paused, samples lost) the clock takes the time that passed; across a
// restart (back: the logger started again with its clock set back) one period, as what passed is unknown. No
// test and no lap runs across a break. A held line after a run of one sample makes no break: that first time
// was corrupt, and the first sample lies one period before the line's first (unless evidence showed more than
// a period passed, when the run breaks at once).
// A sample without a time of day (0, as a file without a time column reads, or none at all) is placed one
// period on; a time of 0 that lies on the clock's line (just after a reference before midnight, or after a
// held sample before it) is 00:00:00.00. The loggers write their clocks to the hundredth, so steps are whole
// hundredths.
//
// A plain value: copy it to try a sample and go back (a loader that rejects the line after reading its time).
#include <QtGlobal>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

/// How a sample's time follows the clock.
enum class TClockStep : quint8 {
    First,   ///< the run's first sample, at 0
    InOrder, ///< follows the sample before; samples lost in between take their time
    Bad,     ///< the same time again, or a small step back: the clock stays; skip the sample
    Corrupt, ///< a time off the run's line that nothing confirmed: one period after the sample before
    Pending, ///< held until the samples after it show what it is; where it lies is not settled: skip it for
             ///< now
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

/// What a sample tells of the vehicle, for judging the time since the sample before. Anything not known is
/// NaN; a position of 0, 0 is none (no fix).
struct TClockEvidence {
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();
    double SpeedKmh = None;
    double Latitude = None;  ///< minutes of arc
    double Longitude = None; ///< minutes of arc, in either sign convention, kept through the run
    double Heading = None;   ///< degrees
};

class TSampleClock
{
public:
    /// Samples held at most before a judgement: this many corrupt times in a row are seen as such, and a
    /// hole or restart is believed once one more follows on its line.
    static constexpr int MostHeld = 3;
    /// The most a vehicle brakes, speeds up or turns, m/s2 (5 g): a larger change took more than a period.
    static constexpr double MostAcceleration = 5.0 * 9.80665;
    /// What a logged speed may be off by, km/h.
    static constexpr double SpeedNoise = 1.0;
    /// Below this speed (km/h) a heading tells nothing.
    static constexpr double TurningSpeed = 18.0;
    /// What a logged heading may be off by, degrees.
    static constexpr double HeadingNoise = 2.0;
    /// What two logged positions may be off by, metres.
    static constexpr double PositionNoise = 5.0;

    /// A clock for samples logged at \a rateHz; no rate (0, negative, not a number) counts as 20 Hz.
    explicit TSampleClock(double rateHz = 20.0) { SetRate(rateHz); }

    /// The log rate, for the threshold and the period a sample without its own time takes.
    void SetRate(double rateHz);
    [[nodiscard]] double Period() const { return m_period; }
    /// Seconds a step must exceed, forward or back, to be a jump: 1 s, or 2.5 periods where that is longer.
    [[nodiscard]] double Threshold() const { return double(m_threshold) / 100.0; }

    /// The next sample, logged at \a secondsOfDay (0 to 86400; 0, a NaN or anything outside the day: no
    /// time, but see above for 0), the vehicle as \a evidence has it. The tick is Pending while the sample is
    /// held; tick.Settles samples held before it are settled by it.
    TClockTick Next(double secondsOfDay, const TClockEvidence& evidence = {})
    {
        // Most samples follow the one before: a loader takes that case here, without a call per sample.
        if (m_plain && secondsOfDay > 0.0 && secondsOfDay < 86400.0) {
            const long long hundredths = roundToHundredths(secondsOfDay);
            const long long step = hundredths - m_reference.Hundredths;
            if (step > 0 && step <= m_threshold && hundredths < HundredthsPerDay) {
                const double onward = m_reference.Elapsed + double(step) / 100.0;
                const double elapsed = onward > m_last ? onward : m_last;
                m_reference = {hundredths, elapsed};
                m_previous = {hundredths, true, evidence};
                return place(TClockStep::InOrder, elapsed);
            }
        }
        return nextOther(secondsOfDay, evidence);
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

    /// Breaks found so far (holes and the restarts that broke the run), and the seconds the clock took across
    /// them.
    [[nodiscard]] int Breaks() const { return m_breaks; }
    [[nodiscard]] double BreakSeconds() const { return m_breakSeconds; }
    /// The breaks that were holes, and the seconds the clock took across them: the gaps in the run's time.
    [[nodiscard]] int Holes() const { return m_holes; }
    [[nodiscard]] double HoleSeconds() const { return m_holeSeconds; }
    /// How many times the clock was set back: restarts, and a clock set back while the vehicle drove on.
    [[nodiscard]] int Restarts() const { return m_restarts; }

private:
    /// A sample placed by its own time.
    struct Mark {
        long long Hundredths = 0; ///< of the day
        double Elapsed = 0.0;
    };
    /// A held sample: its time of day in hundredths (none for a sample without one), and where it lies among
    /// the held samples' lines.
    struct HeldSample {
        std::optional<long long> Hundredths;
        qint8 Before = -1;   ///< the held sample before it on its line; -1: it starts one
        bool Repeat = false; ///< a bad sample of Before's line (the same time again, or a small step back)
    };
    /// The sample given last, whatever became of it: what the evidence of the next one is weighed against.
    struct Given {
        long long Hundredths = 0;
        bool Timed = false;
        TClockEvidence Evidence;
    };
    /// What the evidence says passed between two samples.
    enum class Passed : quint8 { Unknown, OnePeriod, Longer };
    /// A line the held samples and a new one make.
    struct Line {
        int Before = -1; ///< the held sample the new one follows; -1: none
        int Length = 0;  ///< samples on the line, the new one included
        int Start = -1;  ///< the held sample the line starts at
    };
    static constexpr long long HundredthsPerDay = 8640000;
    static constexpr int Believed = MostHeld + 1; ///< samples in a row on a new line that make it real

    /// Seconds of the day (above 0) in whole hundredths.
    static long long roundToHundredths(double secondsOfDay)
    {
        return static_cast<long long>(secondsOfDay * 100.0 + 0.5);
    }
    TClockTick place(TClockStep kind, double elapsed)
    {
        TClockTick tick;
        tick.Kind = kind;
        tick.Elapsed = elapsed;
        tick.Step = elapsed - m_last;
        m_last = elapsed;
        return tick;
    }
    TClockTick nextOther(double secondsOfDay, const TClockEvidence& evidence);
    /// A time of day in hundredths; none for 0 (no time written) or anything outside the day.
    static std::optional<long long> hundredthsOf(double secondsOfDay);
    /// 00:00:00.00 where a time of 0 lies on the clock's line; none where it is no time.
    [[nodiscard]] std::optional<long long> midnightOnTheLine() const;
    /// From one time of day to another (hundredths) the nearer way round the clock.
    static long long stepOfDay(long long from, long long to);
    /// Whether a step of \a step from the reference lies on its line (following it, or a bad sample).
    [[nodiscard]] bool onTheLine(long long step) const;
    /// What the evidence of a sample logged at \a hundredths says passed since the sample given before it.
    [[nodiscard]] Passed passed(const Given& before, const TClockEvidence& now, long long hundredths) const;
    /// Where a sample a step of \a step from the reference lies when it follows it.
    TClockTick follow(long long hundredths, long long step);
    /// A sample on the reference's line: it follows, or is bad.
    TClockTick onReference(long long hundredths, long long step);
    /// The run breaks before a sample at \a hundredths, a step of \a step from the reference.
    TClockTick breakAt(long long hundredths, long long step);
    /// A corrupt time the evidence showed at once; it starts a line of its own.
    TClockTick corruptAtOnce(long long hundredths, long long step);
    /// A sample on the line corrupt times started; it may make that line the clock's.
    TClockTick onTheirLine(long long hundredths);
    /// Whether a sample at \a hundredths lies on the line the clock left when it took another.
    [[nodiscard]] bool backOnTheLineLeft(long long hundredths) const;
    TClockTick backToTheLineLeft(long long hundredths);
    TClockTick whileHeld(const std::optional<long long>& hundredths, const Given& before,
                         const TClockEvidence& evidence);
    /// The longest line of held samples a sample at \a hundredths follows on.
    [[nodiscard]] Line lineFor(long long hundredths) const;
    /// The newest held sample on a line of which a sample at \a hundredths is a bad sample; -1: none.
    [[nodiscard]] int repeatOf(long long hundredths) const;
    /// Holds the sample; the oldest held one is settled as corrupt when there is no room.
    TClockTick hold(const std::optional<long long>& hundredths, int before, bool repeat);
    /// Settles the \a count oldest held samples as corrupt times.
    void settleCorrupt(int count);
    /// The held line ending at held sample \a before and the sample at \a hundredths after it are real: the
    /// run breaks before the line's first sample.
    TClockTick believe(long long hundredths, int before);
    /// The first sample of a believed line: a break, or (after a run of one sample) the first time was
    /// corrupt.
    TClockTick lineStart(long long hundredths);
    void settled(const TClockTick& tick, int back);
    /// The reference moves to a sample at \a hundredths placed at \a elapsed.
    void refer(long long hundredths, double elapsed);
    /// Whether the fast case of Next can take the next sample.
    void updatePlain() { m_plain = m_started && m_haveReference && m_held == 0 && m_since == 0 && !m_theirs; }

    double m_period = 0.05;
    double m_periodHundredths = 5.0;
    long long m_threshold = 100; ///< hundredths
    Mark m_reference;
    int m_since = 0;     ///< samples given since the reference that did not follow it
    double m_last = 0.0; ///< where the last settled sample lies
    Given m_previous;
    // A line corrupt times the evidence showed at once have started: its newest sample, and how many lie on
    // it.
    std::optional<Mark> m_theirs;
    int m_theirCount = 0;
    bool m_theirsBack = false; ///< it lies behind the reference's line
    // The line the clock left when it took theirs, and whether that counted a set back.
    std::optional<Mark> m_left;
    bool m_leftCounted = false;
    double m_breakSeconds = 0.0;
    double m_holeSeconds = 0.0;
    int m_breaks = 0;
    int m_holes = 0;
    int m_restarts = 0;
    bool m_started = false;
    bool m_haveReference = false;
    bool m_firstAlone = false; ///< the run's first sample had a time and is the reference (while m_last is 0)
    bool m_plain = false;      ///< the next sample is judged from the reference alone
    int m_held = 0;
    std::array<HeldSample, MostHeld> m_heldSamples{};
    int m_settledCount = 0;
    std::array<TClockTick, MostHeld> m_settled{};
};

/// The samples a clock holds, kept by what the caller needs of them (a sample's index, a window entry, the
/// sample itself) until the clock places them: the one queue every caller of the clock uses.
template <typename T> class TClockQueue
{
public:
    explicit TClockQueue(double rateHz = 20.0) : m_clock(rateHz) {}

    [[nodiscard]] TSampleClock& Clock() { return m_clock; }
    [[nodiscard]] const TSampleClock& Clock() const { return m_clock; }

    /// Gives the clock the next sample (as TSampleClock::Next), kept as \a sample. \a take(sample, tick) is
    /// called for each sample placed now, oldest first: the held ones this one settled, then this one unless
    /// the clock holds it. Returns this sample's tick (Pending while held: its place is provisional).
    template <typename Take>
    TClockTick Next(double secondsOfDay, const TClockEvidence& evidence, const T& sample, Take&& take)
    {
        const TClockTick tick = m_clock.Next(secondsOfDay, evidence);
        if (tick.Settles != 0) takeSettled(m_clock.Settled().first(tick.Settles), take);
        if (tick.Kind != TClockStep::Pending)
            take(sample, tick);
        else if (m_count < TSampleClock::MostHeld)
            m_samples[size_t(m_count++)] = sample;
        return tick;
    }
    /// The run ends: the held samples are placed (as TSampleClock::Finish), oldest first.
    template <typename Take> void Finish(Take&& take)
    {
        const int settled = m_clock.Finish();
        takeSettled(m_clock.Settled().first(size_t(settled)), take);
    }
    /// Back to before the first sample, nothing held; the rate stays.
    void Reset()
    {
        m_clock.Reset();
        m_count = 0;
    }
    /// Samples held now.
    [[nodiscard]] int Held() const { return m_count; }
    /// The oldest sample held; null when none is.
    [[nodiscard]] const T* Oldest() const { return m_count > 0 ? &m_samples[0] : nullptr; }
    /// The newest sample held, for what the caller adds to it once the clock holds it; null when none is.
    [[nodiscard]] T* Newest() { return m_count > 0 ? &m_samples[size_t(m_count - 1)] : nullptr; }

private:
    template <typename Take> void takeSettled(std::span<const TClockTick> settled, Take& take)
    {
        for (const TClockTick& tick : settled) {
            if (m_count == 0) return;
            const T sample = m_samples[0];
            for (int k = 1; k < m_count; ++k)
                m_samples[size_t(k - 1)] = m_samples[size_t(k)];
            --m_count;
            take(sample, tick);
        }
    }

    TSampleClock m_clock;
    std::array<T, TSampleClock::MostHeld> m_samples{};
    int m_count = 0;
};

/// The rate a live stream is logged at, from the steps between its samples' times: the shortest of the last
/// few, so that a lost sample, which lengthens one step, does not halve it.
class TStreamRate
{
public:
    /// A sample logged at \a hundredths of the day; a step back, none or one of more than a second tells
    /// nothing.
    void Take(long long hundredths);
    /// The logger's rate in Hz; \a otherwise before any step told it.
    [[nodiscard]] double Rate(double otherwise) const;
    void Reset();

private:
    static constexpr int Kept = 8; ///< steps
    std::array<int, Kept> m_steps{};
    int m_count = 0;
    int m_next = 0;
    std::optional<long long> m_last;
};
