// The clock of a run of samples: one table of glitches, holes and restarts, each at 1, 2, 3, 20 and 100 Hz,
// with the times written to the hundredth as the loggers write them.
#include "core/uSampleClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace
{
constexpr long long Day = 8640000;             // hundredths
constexpr long long TenOClock = 10LL * 360000; // 10:00:00.00
constexpr long long AnHour = 360000;
constexpr long long NoTime = -1;               // a sample without a time of day

/// What the clock must say of one sample: its time of day in hundredths, its kind and where it lies once
/// settled, and whether the clock held it first.
struct Expected {
    long long At = 0;
    TClockStep Kind = TClockStep::InOrder;
    double Elapsed = 0.0;
    bool Held = false;
};

/// A run at one rate: where the k-th period falls in hundredths, and the threshold as the clock takes it.
struct Rated {
    double Rate = 20.0;
    long long P(long long k) const { return std::llround(double(k) * 100.0 / Rate); }
    double Period() const { return 1.0 / Rate; }
    long long Threshold() const { return std::max(100LL, std::llround(250.0 / Rate)); }
    static double s(long long hundredths) { return double(hundredths) / 100.0; }
};

struct Case {
    const char* Name;
    std::function<std::vector<Expected>(const Rated&)> Samples;
    int Breaks = 0;
    std::function<double(const Rated&)> BreakSeconds = [](const Rated&) { return 0.0; };
    int Restarts = 0;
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
    };
    return table;
}
} // namespace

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
std::vector<TClockTick> settledTicks(TSampleClock& clock, const std::vector<double>& times, const std::string& where)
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
    for (const double t : times) {
        const TClockTick tick = clock.Next(t);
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
    for (const double rate : {1.0, 2.0, 3.0, 20.0, 100.0}) {
        const Rated run{rate};
        for (const Case& c : cases()) {
            const std::string name = std::to_string(int(rate)) + " Hz, " + c.Name;
            const std::vector<Expected> samples = c.Samples(run);
            std::vector<double> times;
            for (const Expected& e : samples)
                times.push_back(e.At == NoTime ? std::nan("") : Rated::s(e.At));
            // Which samples the clock holds at first.
            TSampleClock first(rate);
            for (size_t n = 0; n < samples.size(); ++n)
                EXPECT_EQ(first.Next(times[n]).Kind == TClockStep::Pending, samples[n].Held)
                    << name << ", sample " << n;
            TSampleClock clock(rate);
            const std::vector<TClockTick> ticks = settledTicks(clock, times, name);
            for (size_t n = 0; n < samples.size(); ++n) {
                const Expected& e = samples[n];
                const TClockTick& tick = ticks[n];
                const std::string where = name + ", sample " + std::to_string(n);
                EXPECT_STREQ(kindName(tick.Kind), kindName(e.Kind)) << where;
                EXPECT_NEAR(tick.Elapsed, e.Elapsed, 1e-9) << where;
                EXPECT_NEAR(tick.Step, n == 0 ? 0.0 : tick.Elapsed - ticks[n - 1].Elapsed, 1e-9) << where;
                EXPECT_EQ(tick.Skip(), e.Kind == TClockStep::Bad) << where;
            }
            EXPECT_EQ(clock.Breaks(), c.Breaks) << name;
            EXPECT_NEAR(clock.BreakSeconds(), c.BreakSeconds(run), 1e-9) << name;
            EXPECT_EQ(clock.Restarts(), c.Restarts) << name;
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
