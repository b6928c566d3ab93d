// Post-processing on a generated one-hour run at 100 Hz (360 000 samples): the run filter's passes beside a
// plain 9x9 multiply-add, a ten-term maths channel beside the same formula compiled as C++, the dropout scan
// and repair and the body-angle channels beside one plain pass over the channels they read. Figures are
// nanoseconds per sample, best of the repetitions.
#include "core/CalcExpress.h"
#include "core/uGlobal_Variables.h"
#include "graph/uBodyAngle.h"
#include "graph/uKalmanFilter.h"
#include "graph/uKalmanRepair.h"
#include "graph/uMathsChannel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace
{

// One hour: 3600 s at 100 samples a second.
constexpr int SampleCount = 360000;
constexpr double Rate = 100.0;
constexpr int Repetitions = 3;

#if defined(__x86_64__) && defined(__GNUC__)
// Some library routines of this system return with the upper halves of the vector registers dirty, after
// which every SSE instruction of a program waits on them (seen: a loop 40 times slower after generating the
// run). Both sides of every figure start clean, so the figures measure the code and not that state.
__attribute__((target("avx"))) void clearUpperState()
{
    // The target attribute lets this one function use an AVX instruction while the rest of the
    // program keeps its normal instruction set. It may therefore only be reached through the
    // processor check in startClean.
    __builtin_ia32_vzeroupper();
}
void startClean()
{
    // Without this check, a processor lacking AVX would stop on an illegal instruction.
    if (__builtin_cpu_supports("avx")) clearUpperState();
}
#else
// Does nothing on other platforms, so callers need no condition of their own.
void startClean() {}
#endif

// Each call of work must process the whole run, because the elapsed time is divided by samples: 36
// ms over 360 000 samples is 100 ns. The best repetition is kept, as disturbances from the system
// can only add time.
template <typename F> double bestNanosPerSample(F&& work, int samples = SampleCount)
{
    double best = 1e300;
    for (int r = 0; r < Repetitions; ++r) {
        startClean();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(stop - start).count() / samples);
    }
    return best;
}

// Gives both slots of a channel room for the run plus RunSpareSamples. It must happen before
// values are set by index.
void size(TGlobalVariables& globals, int id)
{
    for (int slot : {0, 1})
        (void)globals.ChannelById(id)->SetLength(slot, SampleCount + RunSpareSamples);
}

// A car lapping a 2 km loop at 40..160 km/h with GPS noise, a few dropouts and gaps, and inertial channels.
void makeRun(TGlobalVariables& globals)
{
    // Every id filled below has to be in this list. Ids 28, 102, 105, 110, 111, 112, 115 and 116
    // are sized here but get no values in this function.
    for (int id : {0,   1,   2,   3,   4,   5,   6,   7,   18,  24,  28,  102, 103,
                   104, 105, 106, 107, 110, 111, 112, 115, 116, 301, 302, 303})
        size(globals, id);
    globals.FileData.CANChannelCount = 3;
    globals.CANChannel(1)->SetName(QStringLiteral("X_Accel"));
    globals.CANChannel(2)->SetName(QStringLiteral("Y_Accel"));
    globals.CANChannel(3)->SetName(QStringLiteral("YawRate"));
    // The fixed seed makes each call produce the same run, so the fresh copies used for timing the
    // repair equal the run that is scanned.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    double north = 0.0, east = 0.0, heading = 0.0, distance = 0.0;
    for (int i = 0; i < SampleCount; ++i) {
        const double t = i / Rate;
        const double kmh = 100.0 + 60.0 * std::sin(t / 20.0);
        // The yaw rate moves between 0 and 6 degrees per second, 3 on average, so the heading only
        // grows until it wraps at 360.
        const double yaw = 360.0 / 60.0 * (0.5 + 0.5 * std::sin(t / 7.0));
        heading = std::fmod(heading + yaw / Rate, 360.0);
        // Dividing km/h by 3.6 and by Rate gives metres per sample, about 0.28 m at 100 km/h;
        // 57.2958 converts degrees to radians.
        north += kmh / 3.6 / Rate * std::cos(heading / 57.29577951308232);
        east += kmh / 3.6 / Rate * std::sin(heading / 57.29577951308232);
        distance += kmh / 3.6 / Rate;
        // Positions are in minutes of arc, 1853.34 m to a minute of latitude. The start at 3000
        // minutes is 50 degrees, whose cosine 0.643 shortens the minutes of longitude; east is
        // subtracted because longitude counts positive to the west. Adding 360 to the noisy
        // heading before fmod keeps it from going negative: 0.5 with noise of -1 becomes 359.5. Id
        // 104 is speed times yaw rate in g, about 0.15 at 100 km/h and 3 degrees per second.
        const double values[][2] = {{0, 9},
                                    {1, SecondsToTime(36000.0 + t)},
                                    {2, 3000.0 + (north + noise(random)) / 1853.3404},
                                    {3, 60.0 - (east + noise(random)) / (1853.3404 * 0.643)},
                                    {4, kmh + noise(random)},
                                    {5, std::fmod(heading + noise(random) + 360.0, 360.0)},
                                    {6, 100.0 + noise(random)},
                                    {7, 0.1 + 0.1 * noise(random)},
                                    {18, yaw},
                                    {24, 0.2},
                                    {103, 0.1 * std::cos(t / 20.0)},
                                    {104, kmh / 3.6 * yaw / 57.3 / 9.81},
                                    {106, distance},
                                    {107, t},
                                    {301, 0.1 * std::cos(t / 20.0) + 0.01 * noise(random)},
                                    {302, kmh / 3.6 * yaw / 57.3 / 9.81 + 0.01 * noise(random)},
                                    {303, yaw + 0.2}};
        // The ids travel as doubles in the table, hence the cast. Both slots receive identical
        // values.
        for (const auto& [id, value] : values)
            for (int slot : {0, 1})
                globals.ChannelById(int(id))->SetValueFromDouble(slot, i, value);
    }
    // Dropouts: 200 single zero speeds and 20 half-second gaps (times jump; samples are not removed).
    for (int k = 1; k <= 200; ++k)
        for (int slot : {0, 1})
            globals.StandardChannel.Velocity.SetValue(slot, k * 1700, 0.0);
    // Each pass rewrites the times from its gap to the end with a larger offset, so the offsets
    // end up stepping by half a second. At sample 17000 the time moves on by 0.51 s where 0.01 s
    // is normal. As 17000 is a multiple of 1700, the first sample after each gap also has zero
    // speed.
    for (int k = 1; k <= 20; ++k)
        for (int i = k * 17000; i < SampleCount; ++i)
            for (int slot : {0, 1})
                globals.StandardChannel.UTCTime.SetValue(slot, i,
                                                         SecondsToTime(36000.0 + i / Rate + 0.5 * k));
    for (int slot : {0, 1}) {
        globals.FileData.SetSampleCount(slot, SampleCount);
        globals.FileData.SetLogRate(slot, Rate);
    }
}

// C += A B on plain arrays, A changing each time so nothing is hoisted.
double plainMultiplyAddNanos()
{
    // One sample costs 9 x 9 x 9 = 729 multiply-adds.
    double a[81], b[81], c[81] = {};
    for (int i = 0; i < 81; ++i) {
        a[i] = 0.001 * i;
        b[i] = 0.002 * (81 - i);
    }
    return bestNanosPerSample([&] {
        for (int n = 0; n < SampleCount; ++n) {
            a[n % 81] += 1e-9;
            for (int i = 0; i < 9; ++i)
                for (int k = 0; k < 9; ++k)
                    for (int j = 0; j < 9; ++j)
                        c[i * 9 + j] += a[i * 9 + k] * b[k * 9 + j];
        }
        // Makes the result count as used; otherwise the compiler could drop the loops.
        benchmark::DoNotOptimize(c);
    });
}

double kalmanNanos(TGlobalVariables& globals)
{
    const TRunView run{TChannelSet::Of(globals), 0, SampleCount};
    // Preparation and set-up stay outside the timed work, so the figure covers the filter passes
    // alone.
    const TKalmanPrepared prepared = PrepareKalmanData(run, 1.0);
    const TKalmanSetup setup = BuildKalmanSetup(5, 5, Rate, false);
    const std::span<const std::uint8_t> sats = globals.StandardChannel.Sats.GetData(0);
    TKalmanOutputs outputs;
    return bestNanosPerSample([&] {
        // A new progress state for each repetition, while outputs is shared by all of them.
        TKalmanProgressState progress;
        (void)RunKalmanPasses(setup, prepared.Inputs, sats, true, true, outputs, progress);
        benchmark::DoNotOptimize(outputs.State[0].data());
    });
}

// Must stay in step with compiledFormulaNanos, which writes out the same ten terms and shows the
// channel each letter stands for, such as C for velocity and D for heading.
const char* const Formula = "C*D + E/F - sin(J) + K^2 - sqrt(L) + 2.5*C - D*E/F + M^3 + abs(K-J) - 0.5*V";

double mathsChannelNanos(TGlobalVariables& globals)
{
    TCalcExpress express;
    // Radians, so that sin(J) means the same as std::sin in the compiled version.
    express.SetUseDegrees(false);
    TMathsChannelEngine engine(globals, express);
    return bestNanosPerSample([&] {
        const TMathsResult result = engine.GenerateChannel(1, QString::fromLatin1(Formula), false);
        if (result.Status != TMathsStatus::Done) std::fprintf(stderr, "maths channel refused\n");
        // Removing the channel is part of the timed work. Left in place, the channels would pile
        // up from one repetition to the next.
        RemoveMathsChannel(globals, result.Channel);
    });
}

double compiledFormulaNanos(TGlobalVariables& globals)
{
    const TStandardChannel& s = globals.StandardChannel;
    std::vector<float> out(SampleCount);
    return bestNanosPerSample([&] {
        for (int i = 0; i < SampleCount; ++i) {
            // In the evaluator's precision (extended), as the formula benchmark of the evaluator does.
            const long double c = s.Velocity.GetValue(0, i), d = s.Heading.GetValue(0, i),
                              e = s.Height.GetValue(0, i), f = s.VerticalVelocity.GetValue(0, i),
                              j = s.LongAccCalc.GetValue(0, i), k = s.LatAccCalc.GetValue(0, i),
                              l = s.ElapsedTime.GetValue(0, i), m = s.Distance.GetValue(0, i),
                              v = s.YawRate.GetValue(0, i);
            // The powers are written as products, k * k for K^2 and m * m * m for M^3, and the
            // result is rounded to float once, when it is stored.
            out[size_t(i)] = float(c * d + e / f - std::sin(j) + k * k - std::sqrt(l) + 2.5L * c - d * e / f +
                                   m * m * m + std::fabs(k - j) - 0.5L * v);
        }
        benchmark::DoNotOptimize(out.data());
    });
}

// One plain pass over the channels a tool reads: what touching the run once costs.
double plainPassNanos(TGlobalVariables& globals, std::initializer_list<int> ids)
{
    return bestNanosPerSample([&] {
        double sum = 0.0;
        for (int id : ids) {
            // The type is found once per channel, so the inner loops run over plain values. A
            // channel of an element type other than these three would add nothing to the sum.
            const TChannelBase* channel = globals.ChannelById(id);
            if (const auto* d = dynamic_cast<const TChannelData<double>*>(channel))
                for (double x : d->GetData(0))
                    sum += x;
            else if (const auto* f = dynamic_cast<const TChannelData<float>*>(channel))
                for (float x : f->GetData(0))
                    sum += x;
            else if (const auto* b = dynamic_cast<const TChannelData<std::uint8_t>*>(channel))
                for (std::uint8_t x : b->GetData(0))
                    sum += x;
        }
        benchmark::DoNotOptimize(sum);
    });
}

void print(const char* name, double ours, double peer, const char* goal)
{
    // The ratio is peer over ours: 200 ns against a peer of 20 ns prints 0.100, and larger is
    // better. The goal is text so that a figure without a target can say none.
    std::printf("BENCH %s ours=%.2f peer=%.2f ratio=%.3f goal=%s\n", name, ours, peer, peer / ours, goal);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    // Set before the globals are constructed, so that settings looked up through this variable
    // come from the temporary directory and not from the user's own.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    GlobalVariables = &globals;
    makeRun(globals);
    print("kalman_fwd_bwd_per_sample_vs_9x9_muladd", kalmanNanos(globals), plainMultiplyAddNanos(), "0.05");
    print("maths_channel_10term_per_sample_vs_compiled", mathsChannelNanos(globals),
          compiledFormulaNanos(globals), "0.1");

    // Serves as the peer for both the scan and the repair.
    const double readPass = plainPassNanos(globals, {0, 1, 2, 3, 4, 5, 115, 116});
    int dropouts = 0;
    // The count from the last repetition is kept, because finding no dropouts in a run that was
    // given some is reported as a failure further down.
    const double scan = bestNanosPerSample([&] { dropouts = ScanRunDropouts(globals); });
    print("dropout_scan_per_sample_vs_plain_pass", scan, readPass, "none");
    TScanResult repaired;
    // Repair timed alone (without building the run), on fresh copies.
    double repairBest = 1e300;
    // Repair works on the run itself, so each repetition builds a new one and starts the clock
    // only after makeRun. This is why bestNanosPerSample, which would time the building too, is
    // not used.
    for (int r = 0; r < Repetitions; ++r) {
        TGlobalVariables fresh(QStringLiteral("ZAVO Tools"));
        // Points the program-wide globals at the copy under repair for as long as it lives.
        GlobalVariables = &fresh;
        makeRun(fresh);
        startClean();
        const auto start = std::chrono::steady_clock::now();
        repaired = RepairRun(fresh);
        const auto stop = std::chrono::steady_clock::now();
        repairBest = std::min(repairBest,
                              std::chrono::duration<double, std::nano>(stop - start).count() / SampleCount);
    }
    // The last copy was destroyed at the end of its loop pass, so the pointer must return to the
    // run that still exists before the body-angle work.
    GlobalVariables = &globals;
    if (!repaired.Ok || dropouts == 0) std::fprintf(stderr, "repair failed or found nothing\n");
    print("dropout_repair_per_sample_vs_plain_pass", repairBest, readPass, "none");

    // The peer reads the speed, heading, acceleration and CAN channels once.
    const double bodyPass = plainPassNanos(globals, {4, 5, 103, 104, 301, 302, 303});
    const double body = bestNanosPerSample([&] { (void)CreateBodyAngleChannels(globals); });
    print("body_angles_per_sample_vs_plain_pass", body, bodyPass, "none");
    // Cleared while globals still exists, so nothing that runs during its destruction finds a
    // pointer to it here.
    GlobalVariables = nullptr;
    return 0;
}
