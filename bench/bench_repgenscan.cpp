// Full-speed scan of one hour at 100 Hz through the report generator's engine with the acceleration test
// (standing start to 100 km/h, speed lines every 20 km/h) and eight columns, one event-loop pass per sample as
// the window's scan does, beside the hour the run took in real time. Best of a few repetitions; every repetition
// must write the same rows.
#include "reports/uRepGenModel.h"
#include "reports/uSampleFeeder.h"
#include "reports/uTestEngine.h"
#include "support/ReportDrives.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

namespace
{
// Rate sets the sample spacing here and is also handed to the model's window in scan, so the data
// and the engine work to the same rate.
constexpr int Rate = 100;
// Both the amount of data (3600 s at 100 Hz gives 360 000 samples) and the peer figure that the
// ratio divides.
constexpr double RunSeconds = 3600.0;
constexpr int Repetitions = 3;
// Printed beside the ratio only; the exit code does not depend on it. A ratio of 2000 means the
// hour is scanned in 1.8 s.
constexpr double Goal = 2000.0;

std::vector<TSampleValues> hourOfDrives()
{
    ReportDrives::Profile profile;
    profile.rateHz = Rate;
    const ReportDrives::Drive cycle = ReportDrives::StandingStartHoldBrake(profile);
    std::vector<TSampleValues> samples;
    samples.reserve(static_cast<size_t>(RunSeconds * Rate));
    for (int n = 0; n < RunSeconds * Rate; ++n) {
        const ReportDrives::Sample& s = cycle.samples[static_cast<size_t>(n) % cycle.samples.size()];
        // Counted from n and not taken from the cycle, whose own clock would jump back at each
        // repeat. The run starts at 36000 s, which is 10:00:00.
        const double seconds = 36000.0 + n / static_cast<double>(Rate);
        TSampleValues v;
        v[SampleChannel::Status] = s.sats;
        v[SampleChannel::Speed] = s.speedKmh;
        // The drift of 0.01 degrees a sample keeps repeated cycles from having identical headings;
        // fmod wraps the sum at 360.
        v[SampleChannel::Heading] = std::fmod(s.heading + n * 0.01, 360.0);
        v[SampleChannel::Height] = s.height;
        // Splits the seconds of the day so that the time can be packed as HHMMSS.ss: 37230.5 s
        // gives h = 10 and m = 620 - 600 = 20, and the next line makes 100000 + 2000 + 30.5 =
        // 102030.5.
        const double h = std::floor(seconds / 3600.0), m = std::floor(seconds / 60.0) - 60.0 * h;
        v[SampleChannel::Time] = h * 10000.0 + m * 100.0 + (seconds - 3600.0 * h - 60.0 * m);
        v[SampleChannel::SecondsOfDay] = seconds;
        v[SampleChannel::Latitude] = s.latitude;
        v[SampleChannel::Longitude] = s.longitude;
        samples.push_back(v);
    }
    return samples;
}

// Seconds for one scan, and the rows it wrote.
std::pair<double, int> scan(const std::vector<TSampleValues>& samples)
{
    // Model, stores and engine are built anew for each scan, so no rows or test state carry over
    // and the row counts of the repetitions can be compared.
    TRepGenModel model;
    std::array<TMemoryStores, MemoryStoreCount> stores{};
    TEngineHooks hooks;
    hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
    TTestEngine engine(model, hooks, stores);
    const int kinds[] = {ColumnKind::Time,      ColumnKind::Distance, ColumnKind::Speed,   ColumnKind::Description,
                         ColumnKind::RunNumber, ColumnKind::LongAcc,  ColumnKind::LatAcc, ColumnKind::Heading};
    // The bound must match the length of kinds; the position in that array decides the grid
    // column.
    for (int c = 0; c < 8; ++c)
        model.Grid().Columns[static_cast<size_t>(c)].SetKind(kinds[c]);
    TTestConditions& tc = model.Conditions();
    tc.StartAtSpeedOn = true;
    tc.EndAtSpeedOn = true;
    tc.EndSpeed = 100.0;
    tc.SpeedLinesOn = true;
    tc.SpeedLineStep = 20.0;
    tc.ContinuousTesting = true;
    model.Window().Rate = Rate;
    TSampleFeeder feeder(model, engine);
    // Returning false marks an index outside the run and leaves v untouched. The samples are held
    // by reference, so they must outlive the feeder's use of the source.
    TSampleFeeder::FileSource source = [&samples](int n, TSampleValues& v) {
        if (n < 0 || n >= static_cast<int>(samples.size()))
            return false;
        v = samples[static_cast<size_t>(n)];
        return true;
    };
    // Started after the set-up, so building the model is not timed, while the feeder's reset and
    // priming are.
    QElapsedTimer clock;
    clock.start();
    feeder.Reset();
    feeder.PrimeFile(source);
    for (int n = 0; n < static_cast<int>(samples.size()); ++n) {
        // Sample n has to be copied in before Advance, which then works on it; the event-loop pass
        // that follows is part of the measured cost.
        feeder.CopyFileSample(source, n, true);
        feeder.Advance();
        QCoreApplication::processEvents();
    }
    return {clock.nsecsElapsed() / 1e9, model.Grid().Length};
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::vector<TSampleValues> samples = hourOfDrives();
    double best = 1e9;
    int rows = -1;
    for (int k = 0; k < Repetitions; ++k) {
        const auto [seconds, written] = scan(samples);
        if (rows != -1 && written != rows) {
            std::printf("scan wrote %d rows, an earlier one %d\n", written, rows);
            return 1;
        }
        rows = written;
        best = std::min(best, seconds);
    }
    // Guards against a scan that is fast because it found hardly any tests to write.
    if (rows < 100) {
        std::printf("scan wrote only %d rows\n", rows);
        return 1;
    }
    std::printf("BENCH repgen_scan_1h_100Hz ours=%.3fs peer=%.0fs ratio=%.0f goal=%.0f (rows %d)\n", best, RunSeconds,
                RunSeconds / best, Goal, rows);
    return 0;
}
