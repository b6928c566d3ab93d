// The clock of a run of samples: one table of glitches, holes and restarts, each at 1, 3, 20 and 100 Hz, with
// the times written to the hundredth as the loggers write them.
#include "core/uSampleClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr long long Day = 8640000;             // hundredths
constexpr long long TenOClock = 10LL * 360000; // 10:00:00.00
constexpr long long AnHour = 360000;

/// What the clock must say of one sample: its time of day in hundredths, its kind and where it lies.
struct Expected {
    long long At = 0;
    TClockStep Kind = TClockStep::InOrder;
    double Elapsed = 0.0;
    /// Where the sample before lies now, when this one places it again (a lone corrupt time); NaN when not.
    double Revised = std::nan("");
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
};

/// Samples 0..last of a run from \a base, in order.
std::vector<Expected> inOrder(const Rated& r, long long base, int last)
{
    std::vector<Expected> samples{{base, TClockStep::First, 0.0}};
    for (int k = 1; k <= last; ++k)
        samples.push_back({base + r.P(k), TClockStep::InOrder, Rated::s(r.P(k))});
    return samples;
}

std::vector<Expected> with(std::vector<Expected> samples, std::initializer_list<Expected> more)
{
    samples.insert(samples.end(), more);
    return samples;
}

const std::vector<Case>& cases()
{
    using K = TClockStep;
    static const std::vector<Case> table{
        {"in order", [](const Rated& r) { return inOrder(r, TenOClock, 4); }},
        {"a hole just under the threshold: samples lost",
         [](const Rated& r) {
             const long long at = r.P(2) + r.Threshold();
             return with(inOrder(r, TenOClock, 2),
                         {{TenOClock + at, K::InOrder, Rated::s(at)},
                          {TenOClock + at + r.P(1), K::InOrder, Rated::s(at + r.P(1))}});
         }},
        {"a hole just over the threshold: the run breaks and the clock takes its time",
         [](const Rated& r) {
             const long long at = r.P(2) + r.Threshold() + 1;
             return with(inOrder(r, TenOClock, 2),
                         {{TenOClock + at, K::Pending, Rated::s(at)},
                          {TenOClock + at + r.P(1), K::Hole, Rated::s(at + r.P(1))},
                          {TenOClock + at + r.P(2), K::InOrder, Rated::s(at + r.P(2))}});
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
             const double back = Rated::s(r.P(3)) + r.Period();
             return with(inOrder(r, TenOClock, 3),
                         {{at, K::Pending, back}, {at + r.P(1), K::Restart, back + Rated::s(r.P(1))}});
         },
         1, [](const Rated& r) { return r.Period(); }},
        {"forward through midnight: a sample at 00:00:00.00 carries no time and lies a period on",
         [](const Rated& r) {
             const long long base = Day - r.P(2);
             return std::vector<Expected>{{base, K::First, 0.0},
                                          {base + r.P(1), K::InOrder, Rated::s(r.P(1))},
                                          {0, K::InOrder, Rated::s(r.P(1)) + r.Period()},
                                          {r.P(3) - r.P(2), K::InOrder, Rated::s(r.P(3))},
                                          {r.P(4) - r.P(2), K::InOrder, Rated::s(r.P(4))}};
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
             const double after = Rated::s(r.P(2)) + r.Period();
             return with(inOrder(r, base, 2),
                         {{back, K::Pending, after}, {back + r.P(1), K::Restart, after + Rated::s(r.P(1))}});
         },
         1, [](const Rated& r) { return r.Period(); }},
        {"one corrupt time an hour ahead lies a period on, and the clock goes on around it",
         [](const Rated& r) {
             const long long at = r.P(3) + AnHour - 49;
             return with(inOrder(r, TenOClock, 2),
                         {{TenOClock + at, K::Pending, Rated::s(at)},
                          {TenOClock + r.P(4), K::InOrder, Rated::s(r.P(4)), Rated::s(r.P(2)) + r.Period()},
                          {TenOClock + r.P(5), K::InOrder, Rated::s(r.P(5))}});
         }},
        {"a corrupt time ahead and a bad one after it: the jump lies a period on",
         [](const Rated& r) {
             const long long at = r.P(3) + AnHour;
             return with(
                 inOrder(r, TenOClock, 2),
                 {{TenOClock + at, K::Pending, Rated::s(at)},
                  {TenOClock + r.P(2), K::Bad, Rated::s(r.P(2)) + r.Period(), Rated::s(r.P(2)) + r.Period()},
                  {TenOClock + r.P(4), K::InOrder, Rated::s(r.P(4))}});
         }},
        {"one corrupt time an hour behind likewise",
         [](const Rated& r) {
             return with(inOrder(r, TenOClock, 2),
                         {{TenOClock + r.P(3) - AnHour, K::Pending, Rated::s(r.P(2)) + r.Period()},
                          {TenOClock + r.P(4), K::InOrder, Rated::s(r.P(4))}});
         }},
    };
    return table;
}

const char* kindName(TClockStep kind)
{
    switch (kind) {
    case TClockStep::First:
        return "First";
    case TClockStep::InOrder:
        return "InOrder";
    case TClockStep::Bad:
        return "Bad";
    case TClockStep::Pending:
        return "Pending";
    case TClockStep::Hole:
        return "Hole";
    case TClockStep::Restart:
        return "Restart";
    }
    return "?";
}
} // namespace

TEST(SampleClock, GlitchesHolesAndRestartsAtEveryRate)
{
    for (const double rate : {1.0, 3.0, 20.0, 100.0}) {
        const Rated run{rate};
        for (const Case& c : cases()) {
            TSampleClock clock(rate);
            const std::vector<Expected> samples = c.Samples(run);
            double before = 0.0;
            for (size_t n = 0; n < samples.size(); ++n) {
                const Expected& e = samples[n];
                const TClockTick tick = clock.Next(Rated::s(e.At));
                const std::string where =
                    std::to_string(int(rate)) + " Hz, " + c.Name + ", sample " + std::to_string(n);
                EXPECT_STREQ(kindName(tick.Kind), kindName(e.Kind)) << where;
                EXPECT_NEAR(tick.Elapsed, e.Elapsed, 1e-9) << where;
                EXPECT_EQ(tick.Revises, !std::isnan(e.Revised)) << where;
                if (tick.Revises) {
                    EXPECT_NEAR(tick.Revised, e.Revised, 1e-9) << where;
                }
                EXPECT_NEAR(tick.Step, tick.Elapsed - (tick.Revises ? tick.Revised : before), 1e-9) << where;
                EXPECT_EQ(tick.Skip(), e.Kind == TClockStep::Bad || e.Kind == TClockStep::Pending) << where;
                before = tick.Elapsed;
            }
            EXPECT_EQ(clock.Breaks(), c.Breaks) << rate << " Hz, " << c.Name;
            EXPECT_NEAR(clock.BreakSeconds(), c.BreakSeconds(run), 1e-9) << rate << " Hz, " << c.Name;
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
    const TClockTick after = clock.Next(36002.01);
    EXPECT_EQ(after.Kind, TClockStep::InOrder);
    EXPECT_NEAR(after.Elapsed, 0.03, 1e-9);
    ASSERT_TRUE(after.Revises);
    EXPECT_NEAR(after.Revised, 0.02, 1e-9);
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
    (void)clock.Next(36010.0);
    (void)clock.Next(36010.05);
    EXPECT_EQ(clock.Breaks(), 1);
    clock.Reset();
    EXPECT_EQ(clock.Breaks(), 0);
    EXPECT_EQ(clock.Next(50000.0).Kind, TClockStep::First);
    // A copy tries a sample; the clock itself has not moved.
    TSampleClock trial = clock;
    (void)trial.Next(50000.05);
    EXPECT_NEAR(clock.Next(50000.10).Elapsed, 0.10, 1e-9);
}
