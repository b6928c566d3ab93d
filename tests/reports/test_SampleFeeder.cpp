// The sample feeder's file copy: the entry, the next status and the ten look-ahead speeds.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
/// A file of \a count samples whose speed is 100 + n and whose status is n % 7; counts every read.
struct CountedFile {
    int count = 0;
    double speedOffset = 100.0;
    std::map<int, int> reads;
    TSampleFeeder::FileSource source = [this](int n, TSampleValues& v) {
        ++reads[n];
        if (n < 0 || n >= count)
            return false;
        v[SampleChannel::Speed] = speedOffset + n;
        v[SampleChannel::Status] = n % 7;
        v[SampleChannel::Heading] = n;
        return true;
    };
};
} // namespace

TEST(SampleFeeder, EachEntryAndItsLookAheadHoldTheFileSamplesAndBeyondTheEndReadZero)
{
    EngineHarness h;
    h.model->Window().Rate = 20;
    h.feeder->Reset();
    CountedFile file;
    file.count = 300;
    h.feeder->PrimeFile(file.source);
    const TRepGenSampleWindow& window = h.model->Window();
    for (int n = 0; n < file.count; ++n) {
        h.feeder->CopyFileSample(file.source, n, false);
        const quint8 e = h.feeder->WindowIndex();
        ASSERT_EQ(window.at(SampleChannel::Heading, e), n);
        ASSERT_EQ(window.at(SampleChannel::Speed, e), 100.0 + n);
        ASSERT_EQ(window.at(SampleChannel::Status, quint8(e + 1)), n + 1 < file.count ? (n + 1) % 7 : 0) << n;
        for (int k = 1; k <= 10; ++k)
            ASSERT_EQ(window.at(SampleChannel::Speed, quint8(e + k)), n + k < file.count ? 100.0 + n + k : 0.0)
                << n << " + " << k;
        h.feeder->Advance();
    }
    // A long scan must not ask the file for every sample eleven times over.
    for (int n = 11; n < file.count; ++n)
        EXPECT_LE(file.reads[n], 2) << n;
}

TEST(SampleFeeder, AfterForgettingTheFetchedSamplesTheFileIsReadAgain)
{
    EngineHarness h;
    h.model->Window().Rate = 20;
    h.feeder->Reset();
    CountedFile file;
    file.count = 100;
    h.feeder->PrimeFile(file.source);
    for (int n = 0; n < 40; ++n) {
        h.feeder->CopyFileSample(file.source, n, false);
        h.feeder->Advance();
    }
    // Another run in the slot while the scan was paused: the look-ahead must show its speeds, not the old ones.
    file.speedOffset = 500.0;
    h.feeder->ForgetFileSamples();
    h.feeder->CopyFileSample(file.source, 40, false);
    const quint8 e = h.feeder->WindowIndex();
    EXPECT_EQ(h.model->Window().at(SampleChannel::Speed, e), 540.0);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(h.model->Window().at(SampleChannel::Speed, quint8(e + k)), 540.0 + k) << k;
}

// Each entry placed on the run's clock: a repeat and a small step back are skipped, a lone corrupt time too,
// with the clock going on around them; a restart breaks the run before the sample that made the jump.
TEST(SampleFeeder, EntriesArePlacedOnTheRunsClock)
{
    EngineHarness h;
    h.model->Window().Rate = 20;
    h.feeder->Reset();
    struct Entry {
        double seconds; ///< of the day
        double clock;
        bool skipped, breakBefore;
        int previous; ///< the entry the engine steps from
    };
    const std::vector<Entry> entries{
        {36000.00, 0.00, false, false, 0}, {36000.05, 0.05, false, false, 0}, // in order
        {36000.05, 0.05, true, false, 1},                                      // the same time again
        {36000.10, 0.10, false, false, 1}, {36000.00, 0.10, true, false, 3},  // a small step back
        {37000.00, 0.15, true, false, 3},                                      // a lone corrupt time...
        {36000.15, 0.15, false, false, 3},                                     // ...the clock goes on around it
        {35000.00, 0.20, true, false, 6},                                      // back by 1000 s...
        {35000.05, 0.25, false, true, 6},                                      // ...and on from there: a restart
        {35000.10, 0.30, false, false, 8},
    };
    TSampleFeeder::FileSource source = [&entries](int n, TSampleValues& v) {
        if (n < 0 || n >= int(entries.size()))
            return false;
        v[SampleChannel::SecondsOfDay] = entries[size_t(n)].seconds;
        return true;
    };
    h.feeder->PrimeFile(source);
    const TRepGenSampleWindow& window = h.model->Window();
    for (int n = 0; n < int(entries.size()); ++n) {
        h.feeder->CopyFileSample(source, n, false);
        h.feeder->Advance();
    }
    for (int n = 0; n < int(entries.size()); ++n) {
        const Entry& e = entries[size_t(n)];
        EXPECT_NEAR(window.Clock[size_t(n)], e.clock, 1e-9) << n;
        EXPECT_EQ(window.Skipped[size_t(n)], e.skipped) << n;
        EXPECT_EQ(window.BreakBefore[size_t(n)], e.breakBefore) << n;
        EXPECT_EQ(window.Previous[size_t(n)], e.previous) << n;
    }
}
