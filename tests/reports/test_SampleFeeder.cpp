// The sample feeder's file copy: the entry, the next status and the ten look-ahead speeds.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// Each entry placed on the run's clock: a repeat and a small step back are skipped, a lone corrupt time lies
// a period on, with the clock going on around it; a restart breaks the run before the sample that made the
// jump, once the samples after it show it.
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
        {37000.00, 0.15, false, false, 3},                                     // a lone corrupt time...
        {36000.15, 0.15, false, false, 5},                                     // ...the clock goes on around it
        {35000.00, 0.20, false, true, 6},                                      // back by 1000 s...
        {35000.05, 0.25, false, false, 7},                                     // ...and on from there: a restart
        {35000.10, 0.30, false, false, 8}, {35000.15, 0.35, false, false, 9},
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

namespace
{
/// \a count samples at 1 Hz from 10:00:00 whose times \a corrupt may change, by sample.
ReportDrives::Drive timedDrive(int count, double rate, const std::map<int, double>& corrupt = {})
{
    ReportDrives::Drive drive = steadyDrive(count, 50.0, int(rate));
    for (int n = 0; n < count; ++n) {
        ReportDrives::Sample& s = drive.samples[size_t(n)];
        s.sats = 9;
        s.latitude = 3120.0 + 0.001 * n;
        s.longitude = 61.0;
        if (const auto it = corrupt.find(n); it != corrupt.end())
            s.seconds += it->second;
    }
    return drive;
}

/// What the feeder placed in the window, and how often the engine stepped.
struct Placed {
    std::vector<double> Clock;
    std::vector<bool> Skipped, BreakBefore;
    std::vector<int> Previous;
    int Steps = 0;
};

Placed placed(const EngineHarness& h, int entries)
{
    const TRepGenSampleWindow& window = h.model->Window();
    Placed p;
    for (int e = 0; e < entries; ++e) {
        p.Clock.push_back(window.Clock[size_t(e)]);
        p.Skipped.push_back(window.Skipped[size_t(e)]);
        p.BreakBefore.push_back(window.BreakBefore[size_t(e)]);
        p.Previous.push_back(window.Previous[size_t(e)]);
    }
    p.Steps = h.notices;
    return p;
}

void expectSamePlaces(const Placed& a, const Placed& b, const std::string& where)
{
    ASSERT_EQ(a.Clock.size(), b.Clock.size());
    for (size_t e = 0; e < a.Clock.size(); ++e) {
        EXPECT_NEAR(a.Clock[e], b.Clock[e], 1e-9) << where << ", entry " << e;
        EXPECT_EQ(a.Skipped[e], b.Skipped[e]) << where << ", entry " << e;
        EXPECT_EQ(a.BreakBefore[e], b.BreakBefore[e]) << where << ", entry " << e;
        EXPECT_EQ(a.Previous[e], b.Previous[e]) << where << ", entry " << e;
    }
    EXPECT_EQ(a.Steps, b.Steps) << where;
}

struct CorruptCase {
    const char* Name;
    std::map<int, double> Corrupt;
};

const std::vector<CorruptCase>& corruptCases()
{
    static const std::vector<CorruptCase> table{
        {"one an hour ahead", {{30, 3600.0}}},
        {"two in a row, one ahead and one behind", {{30, 3600.0}, {31, -3600.0}}},
        {"three in a row an hour ahead", {{30, 3600.0}, {31, 3600.0}, {32, 3600.0}}},
        {"the first an hour behind", {{0, -3600.0}}},
        {"the last an hour ahead", {{59, 3600.0}}},
    };
    return table;
}
} // namespace

// A file scan places samples with corrupt times where the same file with the right times places them, and the
// engine steps every one of them: one period on, no break, nothing skipped.
TEST(SampleFeeder, AScanPlacesCorruptTimesAPeriodOnAndStepsThem)
{
    for (const double rate : {1.0, 20.0}) {
        EngineHarness right;
        right.scan(timedDrive(60, rate));
        const Placed expected = placed(right, 60);
        for (const CorruptCase& c : corruptCases()) {
            EngineHarness h;
            h.scan(timedDrive(60, rate, c.Corrupt));
            expectSamePlaces(placed(h, 60), expected, std::to_string(int(rate)) + " Hz, " + c.Name);
        }
    }
}

// Live, a sample the clock holds waits: once the clock has placed it the engine steps it, and those after it,
// in order, so the stream is stepped as the same stream with the right times.
TEST(SampleFeeder, LiveSamplesTheClockHoldsAreSteppedOnceItPlacesThem)
{
    for (const double rate : {1.0, 20.0, 50.0}) {
        EngineHarness right;
        right.live(timedDrive(60, rate));
        const Placed expected = placed(right, 124);
        for (const CorruptCase& c : corruptCases()) {
            if (c.Corrupt.count(59) != 0)
                continue; // live, more samples always follow
            EngineHarness h;
            h.live(timedDrive(60, rate, c.Corrupt));
            expectSamePlaces(placed(h, 124), expected, std::to_string(int(rate)) + " Hz, " + c.Name);
        }
    }
}

// Live, the clock takes the logger's rate as the stream's times show it, not the window's (the logger
// record's, which a lost packet halves): a corrupt time after a lost sample lies one of the logger's periods
// after the sample before.
TEST(SampleFeeder, LiveSamplesArePlacedAtTheLoggersRateNotTheWindows)
{
    EngineHarness h;
    h.feeder->Reset();
    h.model->Window().Rate = 10;
    h.feeder->SetLiveRate(20);
    struct Entry {
        double seconds; ///< of the day
        double clock;
    };
    const std::vector<Entry> entries{
        {36000.00, 0.00}, {36000.05, 0.05}, {36000.15, 0.15}, // a sample lost
        {39600.20, 0.20},                                      // an hour ahead: a period on
        {36000.25, 0.25},
    };
    for (const Entry& e : entries) {
        TSampleValues v;
        v[SampleChannel::SecondsOfDay] = e.seconds;
        h.feeder->FeedLive(v, true);
    }
    for (size_t n = 0; n < entries.size(); ++n)
        EXPECT_NEAR(h.model->Window().Clock[n], entries[n].clock, 1e-9) << n;
}
