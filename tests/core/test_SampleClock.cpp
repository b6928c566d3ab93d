// The clock of a run of samples: one table of glitches, holes and restarts, each at 1, 2, 3, 20 and 100 Hz,
// with the times written to the hundredth as the loggers write them, and each with and without the positions
// of the vehicle the samples were taken of: what the speeds, headings and positions show of the time that
// passed decides at once where it can, and the rows say where it cannot.
#include "core/uSampleClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace sampleclocktable
{
constexpr long long Day = 8640000;             // hundredths
constexpr long long TenOClock = 10LL * 360000; // 10:00:00.00
constexpr long long AnHour = 360000;
constexpr long long NoTime = -1;               // a sample without a time of day

/// What the clock must say of one sample: its time of day in hundredths, its kind and where it lies once
/// settled, and whether the clock held it first. \a Real: when the sample was really logged, seconds after
/// the run's first; the vehicle there is the sample's evidence (none when NaN).
struct Expected {
    long long At = 0;
    TClockStep Kind = TClockStep::InOrder;
    double Elapsed = 0.0;
    bool Held = false;
    double Real = std::nan("");
};

/// A run at one rate, with or without positions: where the k-th period falls in hundredths, and the threshold
/// as the clock takes it.
struct Rated {
    double Rate = 20.0;
    bool Positions = true;
    long long P(long long k) const { return std::llround(double(k) * 100.0 / Rate); }
    double Period() const { return 1.0 / Rate; }
    long long Threshold() const { return std::max(100LL, std::llround(250.0 / Rate)); }
    static double s(long long hundredths) { return double(hundredths) / 100.0; }
};

/// The vehicle the samples are taken of: straight north from 50 degrees north at a speed that changes evenly,
/// or round a circle of \a Radius metres at a steady speed, turning right.
struct Vehicle {
    double Kmh = 80.0; ///< at the run's first sample
    double KmhPerSecond = 0.0;
    double Radius = 0.0; ///< metres; 0: straight
    TClockEvidence At(double seconds, bool positions) const
    {
        constexpr double MetresPerMinute = 1853.3404;
        constexpr double Latitude = 3000.0, Longitude = 600.0; // minutes
        const double metres = (Kmh * seconds + KmhPerSecond * seconds * seconds / 2.0) / 3.6;
        const double turned = Radius > 0.0 ? metres / Radius : 0.0;
        const double north = Radius > 0.0 ? Radius * std::sin(turned) : metres;
        const double east = Radius > 0.0 ? Radius * (1.0 - std::cos(turned)) : 0.0;
        TClockEvidence e;
        e.SpeedKmh = Kmh + KmhPerSecond * seconds;
        e.Heading = std::fmod(turned * 180.0 / std::numbers::pi, 360.0);
        if (positions) {
            e.Latitude = Latitude + north / MetresPerMinute;
            e.Longitude = Longitude + east / (MetresPerMinute * std::cos(50.0 * std::numbers::pi / 180.0));
        }
        return e;
    }
};

/// The samples of a case and what the clock must count of them.
struct CaseRun {
    std::vector<Expected> Samples;
    int Breaks = 0;
    double BreakSeconds = 0.0;
    int Restarts = 0;
    int Holes = -1; ///< -1: every break that is no restart
    double HoleSeconds = 0.0;
    Vehicle Driven;
};

struct Case {
    using Samples = std::function<std::vector<Expected>(const Rated&)>;
    /// A case of times alone.
    Case(
        const char* name, Samples samples, int breaks = 0,
        std::function<double(const Rated&)> breakSeconds = [](const Rated&) { return 0.0; }, int restarts = 0)
        : Name(name), Make([samples, breaks, breakSeconds, restarts](const Rated& r) {
              CaseRun run;
              run.Samples = samples(r);
              run.Breaks = breaks;
              run.BreakSeconds = breakSeconds(r);
              run.Restarts = restarts;
              run.HoleSeconds = breaks > restarts ? run.BreakSeconds - restarts * r.Period() : 0.0;
              return run;
          })
    {
    }
    Case(const char* name, std::function<CaseRun(const Rated&)> make) : Name(name), Make(std::move(make)) {}
    const char* Name;
    std::function<CaseRun(const Rated&)> Make;
};

using K = TClockStep;

/// Samples 0..last of a run from \a base, in order.
std::vector<Expected> inOrder(const Rated& r, long long base, int last)
{
    std::vector<Expected> samples{{base, K::First, 0.0}};
    for (int k = 1; k <= last; ++k)
        samples.push_back({base + r.P(k), K::InOrder, Rated::s(r.P(k))});
    return samples;
}

std::vector<Expected> with(std::vector<Expected> samples, std::initializer_list<Expected> more)
{
    samples.insert(samples.end(), more);
    return samples;
}

/// \a count samples one period apart from \a at, the first lying at \a elapsed as \a first, the others in
/// order; the first \a held of them held.
std::vector<Expected> line(const Rated& r, long long at, double elapsed, K first, int count, int held)
{
    std::vector<Expected> samples;
    for (int k = 0; k < count; ++k)
        samples.push_back({(at + r.P(k) + Day) % Day, k == 0 ? first : K::InOrder,
                           elapsed + Rated::s(r.P(k)), k < held});
    return samples;
}

std::vector<Expected> join(std::vector<Expected> a, const std::vector<Expected>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// \a count corrupt times after samples 0..\a last in order from ten o'clock, each \a offset from where it
/// belongs, then the run going on at sample last + count + 1.
std::vector<Expected> corruptInARow(const Rated& r, int last, int count, std::function<long long(int)> offset)
{
    std::vector<Expected> samples = inOrder(r, TenOClock, last);
    for (int k = 1; k <= count; ++k)
        samples.push_back({TenOClock + r.P(last + k) + offset(k), K::Corrupt,
                           Rated::s(r.P(last)) + k * r.Period(), true});
    const long long back = r.P(last + count + 1);
    samples.push_back({TenOClock + back, K::InOrder, Rated::s(back)});
    samples.push_back({TenOClock + r.P(last + count + 2), K::InOrder, Rated::s(r.P(last + count + 2))});
    return samples;
}

/// Samples 0..last in order from ten o'clock, logged when their times say.
std::vector<Expected> drivenInOrder(const Rated& r, int last)
{
    std::vector<Expected> samples = inOrder(r, TenOClock, last);
    for (Expected& e : samples)
        e.Real = Rated::s(e.At - TenOClock);
    return samples;
}

/// A sample logged \a real hundredths after the run's first, its time written \a at.
Expected driven(long long at, TClockStep kind, double elapsed, bool held, long long real)
{
    return {at, kind, elapsed, held, Rated::s(real)};
}

/// The simulator's coastdown with a real hole of a minute and a period before its last \a tail samples. With
/// positions the coasting across the minute shows at every rate; without, the 46 km/h it lost does above
/// 3 Hz only (a vehicle can lose that much in a third of a second): below, the clock holds the tail, and the
/// end, with nothing after it, takes it for corrupt times.
CaseRun coastdownHoleBeforeTheEnd(const Rated& r, int tail)
{
    CaseRun run;
    run.Driven = {58.0, -0.7717};
    run.Samples = drivenInOrder(r, 4);
    const long long hole = r.P(4) + 6000 + r.P(1);
    const bool clear = r.Positions || r.Rate > 3.0;
    for (int j = 0; j < tail; ++j) {
        const long long at = hole + r.P(j);
        run.Samples.push_back(
            clear ? driven(TenOClock + at, j == 0 ? K::Hole : K::InOrder, Rated::s(at), false, at)
                  : driven(TenOClock + at, K::Corrupt, Rated::s(r.P(4)) + (j + 1) * r.Period(), true, at));
    }
    if (clear) {
        run.Breaks = 1;
        run.BreakSeconds = run.HoleSeconds = Rated::s(hole - r.P(4));
    }
    return run;
}

/// The coastdown with a hole of a minute, two samples, a hole of half a minute and five more. Where the
/// coasting shows, both holes are found at once; where it does not, the first hole's two samples are held
/// and, as the second hole's line makes the first's no line of four, settled as corrupt times.
CaseRun coastdownTwoHoles(const Rated& r)
{
    CaseRun run;
    run.Driven = {58.0, -0.4};
    run.Samples = drivenInOrder(r, 4);
    const long long first = r.P(4) + 6000 + r.P(1);
    const long long second = first + r.P(1) + 3000 + r.P(1);
    const bool clear = r.Positions || r.Rate > 3.0;
    for (int j = 0; j < 2; ++j) {
        const long long at = first + r.P(j);
        run.Samples.push_back(
            clear ? driven(TenOClock + at, j == 0 ? K::Hole : K::InOrder, Rated::s(at), false, at)
                  : driven(TenOClock + at, K::Corrupt, Rated::s(r.P(4)) + (j + 1) * r.Period(), true, at));
    }
    for (int j = 0; j < 5; ++j) {
        const long long at = second + r.P(j);
        run.Samples.push_back(
            driven(TenOClock + at, j == 0 ? K::Hole : K::InOrder, Rated::s(at), !clear && j < 3, at));
    }
    run.Breaks = run.Holes = clear ? 2 : 1;
    run.BreakSeconds = run.HoleSeconds = clear ? Rated::s(first - r.P(4)) + Rated::s(second - first - r.P(1))
                                               : Rated::s(second - r.P(4)) - 2 * r.Period();
    return run;
}

/// A lap at 92.6 km/h round 120 m whose first sample is followed by a drop-out of 2.35 s (at 1 and 2 Hz, a
/// few periods beyond the threshold). The positions tell it at every rate; the heading, turned 29 degrees,
/// tells it from 20 Hz: below, the vehicle turns that much in a period at less than 5 g, and the clock takes
/// the first time for the corrupt one.
CaseRun dropOutAfterTheFirstSample(const Rated& r)
{
    CaseRun run;
    run.Driven = {92.6, 0.0, 120.0};
    const long long k = std::llround(std::ceil(2.35 * r.Rate));
    run.Samples.push_back(driven(TenOClock, K::First, 0.0, false, 0));
    const bool clear = r.Positions || r.Rate > 3.0;
    for (int j = 0; j < 6; ++j) {
        const long long at = r.P(k + j);
        run.Samples.push_back(
            clear ? driven(TenOClock + at, j == 0 ? K::Hole : K::InOrder, Rated::s(at), false, at)
                  : driven(TenOClock + at, K::InOrder, r.Period() + Rated::s(at - r.P(k)), j < 3, at));
    }
    if (clear) {
        run.Breaks = 1;
        run.BreakSeconds = run.HoleSeconds = Rated::s(r.P(k));
    }
    return run;
}

/// Braking from 100 km/h to 60 over a hole to 30 s, then a corrupt time an hour ahead (or the same time
/// again), then the run on its line. The 40 km/h lost tells the hole at once from 20 Hz, the positions at
/// every rate; the corrupt time after it shows only by its position, or by the line coming back. Where
/// nothing tells, the held line from the hole's sample goes on past the corrupt or repeated one.
CaseRun corruptAfterAHole(const Rated& r, bool repeated)
{
    CaseRun run;
    run.Driven = {100.0, -40.0 / 30.0};
    run.Samples = drivenInOrder(r, 3);
    constexpr long long Hole = 3000;
    const bool clear = r.Positions || r.Rate > 3.0;
    run.Samples.push_back(driven(TenOClock + Hole, K::Hole, Rated::s(Hole), !clear, Hole));
    const long long second = repeated ? Hole : Hole + r.P(1) + AnHour;
    const bool secondHeld = !clear || (!repeated && !r.Positions);
    run.Samples.push_back(driven(TenOClock + second, repeated ? K::Bad : K::Corrupt,
                                 Rated::s(Hole) + (repeated ? 0.0 : r.Period()), secondHeld, Hole + r.P(1)));
    for (int j = 2; j <= 5; ++j) {
        const long long at = Hole + r.P(j);
        run.Samples.push_back(driven(TenOClock + at, K::InOrder, Rated::s(at), !clear && j == 2, at));
    }
    run.Breaks = 1;
    run.BreakSeconds = run.HoleSeconds = Rated::s(Hole - r.P(3));
    return run;
}

/// Four corrupt times a whole hour off, lined up, in a drive at 80 km/h, then the run on its own line. Each
/// lies a period's drive from the sample before: with positions each is a corrupt time at once, and the line
/// they make, taken for the clock's at the fourth, is left as the run comes back. Without positions nothing
/// tells an hour of corrupt times from an hour's hole: held, the four make a line, and the run coming back
/// is a second break.
CaseRun alignedCorruptTimes(const Rated& r, long long by)
{
    CaseRun run;
    run.Samples = drivenInOrder(r, 3);
    for (int j = 4; j <= 7; ++j) {
        const long long at = r.P(j);
        const double elapsed = r.Positions ? Rated::s(r.P(3)) + r.Period() + Rated::s(at - r.P(4))
                               : by > 0    ? Rated::s(r.P(4) + by)
                                           : Rated::s(r.P(3)) + r.Period();
        const K kind = r.Positions ? K::Corrupt : j > 4 ? K::InOrder : by > 0 ? K::Hole : K::Restart;
        run.Samples.push_back(driven(TenOClock + at + by, kind,
                                     r.Positions || j == 4 ? elapsed : elapsed + Rated::s(at - r.P(4)),
                                     !r.Positions && j < 7, at));
    }
    // Back an hour from the line taken: a restart, a period on; forward an hour: a hole of an hour.
    const double fourth = run.Samples.back().Elapsed;
    const double back = by > 0 ? fourth + r.Period() : fourth + Rated::s(r.P(8) - r.P(7) - by);
    for (int j = 8; j <= 12; ++j) {
        const long long at = r.P(j);
        if (r.Positions)
            run.Samples.push_back(driven(TenOClock + at, K::InOrder, Rated::s(at), false, at));
        else
            run.Samples.push_back(driven(TenOClock + at,
                                         j > 8    ? K::InOrder
                                         : by > 0 ? K::Restart
                                                  : K::Hole,
                                         back + Rated::s(at - r.P(8)), j < 11, at));
    }
    if (!r.Positions) {
        run.Breaks = 2;
        run.Restarts = 1;
        run.Holes = 1;
        const double hole = by > 0 ? Rated::s(r.P(4) + by - r.P(3)) : Rated::s(r.P(8) - r.P(7) - by);
        run.HoleSeconds = hole;
        run.BreakSeconds = hole + r.Period();
    }
    return run;
}

/// Five corrupt times in a row with no line among them, in a drive at 80 km/h, then the run: placed a period
/// each, at once where the positions show it; held otherwise, the clock comes back to the run's line as
/// wide as five periods make it (at 1 Hz, beyond the threshold and the three it holds).
CaseRun fiveCorruptTimes(const Rated& r)
{
    CaseRun run;
    run.Samples = drivenInOrder(r, 1);
    const long long offsets[] = {AnHour, -AnHour, 2 * AnHour, -2 * AnHour, 3 * AnHour};
    for (int k = 0; k < 5; ++k)
        run.Samples.push_back(driven(TenOClock + r.P(k + 2) + offsets[k], K::Corrupt,
                                     Rated::s(r.P(1)) + (k + 1) * r.Period(), !r.Positions, r.P(k + 2)));
    for (int j = 7; j <= 8; ++j)
        run.Samples.push_back(driven(TenOClock + r.P(j), K::InOrder, Rated::s(r.P(j)), false, r.P(j)));
    return run;
}

/// The logger started again with its clock a minute back while the vehicle sped up from 30 km/h over the 5 s
/// it lost, then \a tail samples and the end. The positions tell the restart at every rate; the 30 km/h it
/// gained from 20 Hz. Where nothing tells, the tail is held, and the end takes it for corrupt times.
CaseRun restartBeforeTheEnd(const Rated& r, int tail)
{
    CaseRun run;
    run.Driven = {30.0, 6.0};
    run.Samples = drivenInOrder(r, 4);
    const long long real = r.P(4) + 500 + r.P(1);
    const bool clear = r.Positions || r.Rate > 3.0;
    for (int j = 0; j < tail; ++j) {
        const double elapsed =
            Rated::s(r.P(4)) + (clear ? r.Period() + Rated::s(r.P(j)) : (j + 1) * r.Period());
        run.Samples.push_back(driven(TenOClock + r.P(5) - 6000 + r.P(j),
                                     clear ? (j == 0 ? K::Restart : K::InOrder) : K::Corrupt, elapsed, !clear,
                                     real + r.P(j)));
    }
    if (clear) {
        run.Breaks = run.Restarts = 1;
        run.BreakSeconds = r.Period();
    }
    return run;
}

/// The logger's clock set back a minute while the vehicle drove on at 80 km/h, no sample lost. With positions
/// each sample after it lies a period's drive on: the clock takes the new line after four, and the run does
/// not break; without, the four make a line, and the run breaks there as at a restart. Either way the clock
/// was set back once, and there is no gap in the run's time.
CaseRun clockSetBack(const Rated& r)
{
    CaseRun run;
    run.Samples = drivenInOrder(r, 4);
    for (int j = 0; j < 8; ++j) {
        const long long at = r.P(5 + j);
        const double elapsed = Rated::s(r.P(4)) + r.Period() + Rated::s(at - r.P(5));
        const K kind = r.Positions ? (j < 4 ? K::Corrupt : K::InOrder) : j == 0 ? K::Restart : K::InOrder;
        run.Samples.push_back(driven(TenOClock + at - 6000, kind, elapsed, !r.Positions && j < 3, at));
    }
    run.Restarts = 1;
    run.Holes = 0;
    if (!r.Positions) {
        run.Breaks = 1;
        run.BreakSeconds = r.Period();
    }
    return run;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> table{
        {"in order", [](const Rated& r) { return inOrder(r, TenOClock, 4); }},
        {"a hole just under the threshold: samples lost",
         [](const Rated& r) {
             const long long at = r.P(2) + r.Threshold();
             return with(inOrder(r, TenOClock, 2),
                         {{TenOClock + at, K::InOrder, Rated::s(at)},
                          {TenOClock + at + r.P(1), K::InOrder, Rated::s(at + r.P(1))}});
         }},
        {"a hole just over the threshold, believed once three samples follow it: the clock takes its time",
         [](const Rated& r) {
             const long long at = r.P(2) + r.Threshold() + 1;
             return join(inOrder(r, TenOClock, 2), line(r, TenOClock + at, Rated::s(at), K::Hole, 5, 3));
         },
         1, [](const Rated& r) { return Rated::s(r.Threshold() + 1); }},
        {"the same time again adds nothing",
         [](const Rated& r) {
             return with(inOrder(r, TenOClock, 2), {{TenOClock + r.P(2), K::Bad, Rated::s(r.P(2))},
                                                    {TenOClock + r.P(3), K::InOrder, Rated::s(r.P(3))}});
         }},
        {"a small step back is a bad sample",
         [](const Rated& r) {
             return with(inOrder(r, TenOClock, 3),
                         {{TenOClock + r.P(3) - r.Threshold(), K::Bad, Rated::s(r.P(3))},
                          {TenOClock + r.P(4), K::InOrder, Rated::s(r.P(4))}});
         }},
        {"a large step back is a restart: the run breaks, one period across it",
         [](const Rated& r) {
             const long long at = TenOClock + r.P(3) - r.Threshold() - 1;
             return join(inOrder(r, TenOClock, 3), line(r, at, Rated::s(r.P(3)) + r.Period(), K::Restart, 5, 3));
         },
         1, [](const Rated& r) { return r.Period(); }, 1},
        {"forward through midnight: 00:00:00.00 on the clock's line is a time",
         [](const Rated& r) {
             const long long base = Day - r.P(2);
             return std::vector<Expected>{{base, K::First, 0.0},
                                          {base + r.P(1), K::InOrder, Rated::s(r.P(1))},
                                          {0, K::InOrder, Rated::s(r.P(2))},
                                          {r.P(3) - r.P(2), K::InOrder, Rated::s(r.P(3))},
                                          {r.P(4) - r.P(2), K::InOrder, Rated::s(r.P(4))}};
         }},
        {"a time of 0 off the clock's line is no time: a period on",
         [](const Rated& r) {
             return with(inOrder(r, TenOClock, 2),
                         {{0, K::InOrder, Rated::s(r.P(2)) + r.Period()},
                          {NoTime, K::InOrder, Rated::s(r.P(2)) + 2 * r.Period()},
                          {TenOClock + r.P(4), K::InOrder,
                           std::max(Rated::s(r.P(4)), Rated::s(r.P(2)) + 2 * r.Period())}});
         }},
        {"back through midnight by a little: a bad sample, not a day forward",
         [](const Rated& r) {
             const double second = Rated::s(r.P(2) - r.P(1));
             return std::vector<Expected>{{r.P(1), K::First, 0.0},
                                          {r.P(2), K::InOrder, second},
                                          {Day + r.P(2) - r.Threshold(), K::Bad, second},
                                          {r.P(3), K::InOrder, Rated::s(r.P(3) - r.P(1))}};
         }},
        {"a clock set back across midnight (00:01:58 to 23:59:00) is a restart, not a day forward",
         [](const Rated& r) {
             const long long base = 11800 - r.P(2); // up to 00:01:58.00
             const long long back = 23LL * 360000 + 59 * 6000;
             return join(inOrder(r, base, 2), line(r, back, Rated::s(r.P(2)) + r.Period(), K::Restart, 4, 3));
         },
         1, [](const Rated& r) { return r.Period(); }, 1},
        {"one corrupt time an hour ahead lies a period on, and the clock goes on around it",
         [](const Rated& r) { return corruptInARow(r, 2, 1, [](int) { return AnHour - 49; }); }},
        {"a corrupt time ahead and a bad one after it: the jump lies a period on",
         [](const Rated& r) {
             const long long at = r.P(3) + AnHour;
             const double corrupt = Rated::s(r.P(2)) + r.Period();
             return with(inOrder(r, TenOClock, 2), {{TenOClock + at, K::Corrupt, corrupt, true},
                                                    {TenOClock + r.P(2), K::Bad, corrupt},
                                                    {TenOClock + r.P(4), K::InOrder, Rated::s(r.P(4))}});
         }},
        {"one corrupt time an hour behind likewise",
         [](const Rated& r) { return corruptInARow(r, 2, 1, [](int) { return -AnHour; }); }},
        {"two corrupt times in a row an hour ahead: the run comes back where the clock expected it",
         [](const Rated& r) { return corruptInARow(r, 2, 2, [](int) { return AnHour; }); }},
        {"three corrupt times in a row an hour ahead",
         [](const Rated& r) { return corruptInARow(r, 2, 3, [](int) { return AnHour; }); }},
        {"three corrupt times in a row an hour behind",
         [](const Rated& r) { return corruptInARow(r, 2, 3, [](int) { return -AnHour; }); }},
        {"two corrupt times in a row, one ahead and one behind: no hole, nothing skipped",
         [](const Rated& r) {
             return corruptInARow(r, 0, 2, [](int k) { return k == 1 ? AnHour : -AnHour; });
         }},
        {"corrupt times that make no line are settled oldest first once more wait than are held",
         [](const Rated& r) {
             const long long offsets[] = {AnHour, -AnHour, 2 * AnHour, -2 * AnHour};
             std::vector<Expected> samples = inOrder(r, TenOClock, 0);
             for (int k = 1; k <= 4; ++k)
                 samples.push_back({TenOClock + r.P(k) + offsets[k - 1], K::Corrupt, k * r.Period(), true});
             samples.push_back({TenOClock + r.P(5), K::InOrder, std::max(Rated::s(r.P(5)), 4 * r.Period())});
             return samples;
         }},
        {"a corrupt first time behind the run: the first sample lies a period before the second",
         [](const Rated& r) {
             return join({{TenOClock - AnHour, K::First, 0.0}}, line(r, TenOClock, r.Period(), K::InOrder, 5, 3));
         }},
        {"a corrupt first time ahead of the run likewise",
         [](const Rated& r) {
             return join({{TenOClock + AnHour, K::First, 0.0}}, line(r, TenOClock, r.Period(), K::InOrder, 5, 3));
         }},
        {"a corrupt last time: nothing follows to show a hole, a period on",
         [](const Rated& r) {
             return with(inOrder(r, TenOClock, 3),
                         {{TenOClock + r.P(4) + AnHour, K::Corrupt, Rated::s(r.P(3)) + r.Period(), true}});
         }},
        {"a corrupt first and last time",
         [](const Rated& r) {
             std::vector<Expected> samples =
                 join({{TenOClock + AnHour, K::First, 0.0}}, line(r, TenOClock, r.Period(), K::InOrder, 5, 3));
             const double last = samples.back().Elapsed;
             samples.push_back({TenOClock + r.P(5) + AnHour, K::Corrupt, last + r.Period(), true});
             return samples;
         }},
        {"two samples with a jump between: the second a period on",
         [](const Rated& r) {
             return std::vector<Expected>{{TenOClock, K::First, 0.0},
                                          {TenOClock + AnHour, K::Corrupt, r.Period(), true}};
         }},
        {"a jump followed by too few samples on its line before the end: corrupt times",
         [](const Rated& r) {
             const double from = Rated::s(r.P(2));
             std::vector<Expected> samples = inOrder(r, TenOClock, 2);
             for (int k = 0; k < 3; ++k)
                 samples.push_back({TenOClock + 2 * AnHour + r.P(k), K::Corrupt, from + (k + 1) * r.Period(), true});
             return samples;
         }},
        {"00:00:00.00 while a jump is held is a time: the corrupt one is placed again, not the midnight one",
         [](const Rated& r) {
             const double corrupt = r.Period();
             const double midnight = std::max(Rated::s(r.P(1)), corrupt);
             return std::vector<Expected>{{Day - r.P(1), K::First, 0.0},
                                          {AnHour, K::Corrupt, corrupt, true},
                                          {0, K::InOrder, midnight},
                                          {r.P(1), K::InOrder, midnight + Rated::s(r.P(1))}};
         }},
        {"a hole into midnight: 00:00:00.00 on the new line is a time",
         [](const Rated& r) {
             const long long from = Day - AnHour;
             std::vector<Expected> samples = inOrder(r, from, 2);
             const double hole = Rated::s(AnHour - r.P(1));
             samples.push_back({Day - r.P(1), K::Hole, hole, true});
             for (int k = 0; k < 3; ++k)
                 samples.push_back({r.P(k), K::InOrder, hole + Rated::s(r.P(1)) + Rated::s(r.P(k)), k < 2});
             return samples;
         },
         1, [](const Rated& r) { return Rated::s(AnHour - r.P(1) - r.P(2)); }},
        {"a real hole of a minute before the last sample",
         [](const Rated& r) { return coastdownHoleBeforeTheEnd(r, 1); }},
        {"a real hole of a minute before the last two samples",
         [](const Rated& r) { return coastdownHoleBeforeTheEnd(r, 2); }},
        {"a real hole of a minute before the last three samples",
         [](const Rated& r) { return coastdownHoleBeforeTheEnd(r, 3); }},
        {"a second hole right after two samples after the first", coastdownTwoHoles},
        {"a drop-out right after the first sample", dropOutAfterTheFirstSample},
        {"a corrupt time right after a hole", [](const Rated& r) { return corruptAfterAHole(r, false); }},
        {"the same time again right after a hole", [](const Rated& r) { return corruptAfterAHole(r, true); }},
        {"four corrupt times an hour ahead that line up",
         [](const Rated& r) { return alignedCorruptTimes(r, AnHour); }},
        {"four corrupt times an hour behind that line up",
         [](const Rated& r) { return alignedCorruptTimes(r, -AnHour); }},
        {"five corrupt times in a row that make no line", fiveCorruptTimes},
        {"a restart followed by one sample", [](const Rated& r) { return restartBeforeTheEnd(r, 1); }},
        {"a restart followed by three samples", [](const Rated& r) { return restartBeforeTheEnd(r, 3); }},
        {"a clock set back a minute while the vehicle drove on", clockSetBack},
    };
    return table;
}
} // namespace sampleclocktable

using namespace sampleclocktable;

namespace
{
const char* kindName(TClockStep kind)
{
    switch (kind) {
    case TClockStep::First:
        return "First";
    case TClockStep::InOrder:
        return "InOrder";
    case TClockStep::Bad:
        return "Bad";
    case TClockStep::Corrupt:
        return "Corrupt";
    case TClockStep::Pending:
        return "Pending";
    case TClockStep::Hole:
        return "Hole";
    case TClockStep::Restart:
        return "Restart";
    }
    return "?";
}

/// Every sample's tick as the clock settles it: the one Next gave, replaced when a later sample or the end
/// settles it.
std::vector<TClockTick> settledTicks(TSampleClock& clock, const std::vector<double>& times,
                                     const std::vector<TClockEvidence>& seen, const std::string& where)
{
    std::vector<TClockTick> ticks;
    const auto settle = [&](std::span<const TClockTick> settled, size_t end) {
        for (const TClockTick& s : settled) {
            ASSERT_GE(s.Back, 1) << where;
            ASSERT_LE(size_t(s.Back), end) << where;
            TClockTick& before = ticks[end - size_t(s.Back)];
            EXPECT_EQ(before.Kind, TClockStep::Pending) << where << ": sample " << end - size_t(s.Back);
            before = s;
        }
    };
    for (size_t n = 0; n < times.size(); ++n) {
        const TClockTick tick = clock.Next(times[n], seen[n]);
        ticks.push_back(tick);
        settle(clock.Settled().first(tick.Settles), ticks.size() - 1);
        EXPECT_LE(clock.Held(), TSampleClock::MostHeld) << where;
    }
    const int finished = clock.Finish();
    settle(clock.Settled().first(size_t(finished)), ticks.size());
    EXPECT_EQ(clock.Held(), 0) << where;
    return ticks;
}
} // namespace

TEST(SampleClock, GlitchesHolesAndRestartsAtEveryRate)
{
    for (const double rate : {1.0, 2.0, 3.0, 20.0, 100.0})
        for (const bool positions : {true, false}) {
            const Rated rated{rate, positions};
            for (const Case& c : cases()) {
                const std::string name = std::to_string(int(rate)) + " Hz, " +
                                         (positions ? "with positions, " : "without positions, ") + c.Name;
                const CaseRun run = c.Make(rated);
                const std::vector<Expected>& samples = run.Samples;
                std::vector<double> times;
                std::vector<TClockEvidence> seen;
                for (const Expected& e : samples) {
                    times.push_back(e.At == NoTime ? std::nan("") : Rated::s(e.At));
                    seen.push_back(std::isnan(e.Real) ? TClockEvidence() : run.Driven.At(e.Real, positions));
                }
                // Which samples the clock holds at first.
                TSampleClock first(rate);
                for (size_t n = 0; n < samples.size(); ++n)
                    EXPECT_EQ(first.Next(times[n], seen[n]).Kind == TClockStep::Pending, samples[n].Held)
                        << name << ", sample " << n;
                TSampleClock clock(rate);
                const std::vector<TClockTick> ticks = settledTicks(clock, times, seen, name);
                for (size_t n = 0; n < samples.size(); ++n) {
                    const Expected& e = samples[n];
                    const TClockTick& tick = ticks[n];
                    const std::string where = name + ", sample " + std::to_string(n);
                    EXPECT_STREQ(kindName(tick.Kind), kindName(e.Kind)) << where;
                    EXPECT_NEAR(tick.Elapsed, e.Elapsed, 1e-9) << where;
                    EXPECT_NEAR(tick.Step, n == 0 ? 0.0 : tick.Elapsed - ticks[n - 1].Elapsed, 1e-9) << where;
                    EXPECT_EQ(tick.Skip(), e.Kind == TClockStep::Bad) << where;
                }
                EXPECT_EQ(clock.Breaks(), run.Breaks) << name;
                EXPECT_NEAR(clock.BreakSeconds(), run.BreakSeconds, 1e-9) << name;
                EXPECT_EQ(clock.Restarts(), run.Restarts) << name;
                // A restart is no gap in the run's time.
                EXPECT_EQ(clock.Holes(), run.Holes >= 0 ? run.Holes : run.Breaks - run.Restarts) << name;
                EXPECT_NEAR(clock.HoleSeconds(), run.HoleSeconds, 1e-9) << name;
            }
        }
}

// The file of the fault: 100 Hz, one line an hour ahead between 10:00:01.99 and 10:00:02.01.
TEST(SampleClock, ALoneTimeAnHourAheadGainsNoHour)
{
    TSampleClock clock(100.0);
    (void)clock.Next(36001.98);
    EXPECT_NEAR(clock.Next(36001.99).Elapsed, 0.01, 1e-9);
    EXPECT_EQ(clock.Next(39601.50).Kind, TClockStep::Pending);
    EXPECT_EQ(clock.Held(), 1);
    const TClockTick after = clock.Next(36002.01);
    EXPECT_EQ(after.Kind, TClockStep::InOrder);
    EXPECT_NEAR(after.Elapsed, 0.03, 1e-9);
    ASSERT_EQ(after.Settles, 1);
    const TClockTick corrupt = clock.Settled()[0];
    EXPECT_EQ(corrupt.Kind, TClockStep::Corrupt);
    EXPECT_EQ(corrupt.Back, 1);
    EXPECT_NEAR(corrupt.Elapsed, 0.02, 1e-9);
    EXPECT_EQ(clock.Breaks(), 0);
}

TEST(SampleClock, ThresholdIsOneSecondOrTwoAndAHalfPeriods)
{
    EXPECT_DOUBLE_EQ(TSampleClock(1.0).Threshold(), 2.5);
    EXPECT_DOUBLE_EQ(TSampleClock(3.0).Threshold(), 1.0);
    EXPECT_DOUBLE_EQ(TSampleClock(20.0).Threshold(), 1.0);
    EXPECT_DOUBLE_EQ(TSampleClock(0.0).Period(), 0.05); // no rate known: 20 Hz
    EXPECT_DOUBLE_EQ(TSampleClock(std::nan("")).Period(), 0.05);
}

TEST(SampleClock, SamplesWithoutATimeLieAPeriodApart)
{
    TSampleClock clock(10.0);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(clock.Next(k == 3 ? std::nan("") : 0.0).Elapsed, 0.1 * k, 1e-9) << k;
    // The first time after them lies a period on, and the clock follows it from there.
    EXPECT_NEAR(clock.Next(36000.0).Elapsed, 0.5, 1e-9);
    EXPECT_NEAR(clock.Next(36000.2).Elapsed, 0.7, 1e-9);
}

TEST(SampleClock, GoesOnFromAnAppendedRunsLastSampleAndStartsAgainAfterAReset)
{
    TSampleClock clock(20.0);
    clock.ContinueFrom(36000.0, 12.5);
    const TClockTick tick = clock.Next(36000.05);
    EXPECT_EQ(tick.Kind, TClockStep::InOrder);
    EXPECT_NEAR(tick.Elapsed, 12.55, 1e-9);
    for (int k = 0; k < 4; ++k)
        (void)clock.Next(36010.0 + 0.05 * k);
    EXPECT_EQ(clock.Breaks(), 1);
    clock.Reset();
    EXPECT_EQ(clock.Breaks(), 0);
    EXPECT_EQ(clock.Next(50000.0).Kind, TClockStep::First);
    // A copy tries a sample; the clock itself has not moved.
    TSampleClock trial = clock;
    (void)trial.Next(50000.05);
    EXPECT_NEAR(clock.Next(50000.10).Elapsed, 0.10, 1e-9);
}
