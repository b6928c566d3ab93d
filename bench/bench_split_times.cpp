// The split-times grid of lap timing on a 100 Hz session with 20 splits, shown at every sample (a screen
// update rate at the logger's rate): the cost of a sample at lap 200 beside the cost at lap 1. The work per
// sample must not grow with the laps already timed (goal: within 1.2x). Best of a few sessions.
#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "live/uSplitTimes.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{
constexpr int Rate = 100;
constexpr int LapSamples = 400; // 4 s a lap
constexpr int Splits = 20;
constexpr int MeasuredLap = 200;
constexpr int Repetitions = 7;
constexpr double Latitude0 = 3120.0, Longitude0 = 61.0;
constexpr double RadiusMinutes = 0.02; // about 37 m
constexpr int GateSample = 5;          // the start/finish gate's sample of each lap

double angleAt(int i)
{
    return 2 * std::numbers::pi * (i % LapSamples) / LapSamples;
}

double latitudeAt(int i)
{
    return Latitude0 + RadiusMinutes * std::sin(angleAt(i));
}

double longitudeAt(int i)
{
    return Longitude0 + RadiusMinutes * std::cos(angleAt(i));
}

// A gate at sample \a i of a lap, pointing the way the vehicle drives.
TSplitRecord gateAt(int i)
{
    TSplitRecord gate;
    gate.Latitude1 = latitudeAt(i);
    gate.Longitude1 = longitudeAt(i);
    gate.Latitude2 = latitudeAt(i + LapSamples - 10);
    gate.Longitude2 = longitudeAt(i + LapSamples - 10);
    return gate;
}

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds per sample over the samples of lap 1 and of lap MeasuredLap of one session; the laps it timed.
struct Session {
    double firstLap = 0, measuredLap = 0;
    int laps = 0;
};

Session runSession(TGlobalVariables& globals)
{
    TSplitTimes window(globals, {});
    TPositionHistory history;
    Session session;
    for (int lap = 1; lap <= MeasuredLap; ++lap) {
        const double start = nowMs();
        for (int k = 0; k < LapSamples; ++k) {
            const int i = (lap - 1) * LapSamples + GateSample - 1 + k; // the lap opens at its second sample
            history.Push(latitudeAt(i), longitudeAt(i));
            (void)window.UpdateSplitTimes(history, 36000.0 + double(i) / Rate, 50.0, false, Rate, true);
        }
        const double perSample = (nowMs() - start) / LapSamples;
        if (lap == 1)
            session.firstLap = perSample;
        if (lap == MeasuredLap)
            session.measuredLap = perSample;
    }
    session.laps = window.Times().LapCount();
    return session;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    GlobalVariables = &globals;
    globals.RealTimeMode = false;
    static_cast<TTrackOrigin&>(globals.SplitInfo) = trackOriginAt(Latitude0, Longitude0);
    (void)globals.SetNumberOfSplits(QString::number(Splits));
    globals.SplitInfo.StartFinish = gateAt(GateSample);
    for (int s = 1; s <= Splits; ++s)
        globals.SplitInfo.Splits[std::size_t(s)] = gateAt(GateSample + s * LapSamples / (Splits + 1));

    double ours = 1e9, peer = 1e9;
    int laps = 0;
    for (int r = 0; r < Repetitions; ++r) {
        const Session session = runSession(globals);
        ours = std::min(ours, session.measuredLap);
        peer = std::min(peer, session.firstLap);
        laps = session.laps;
    }
    GlobalVariables = nullptr;
    if (laps < MeasuredLap) {
        std::printf("BENCH split_times_lap200_per_sample_ms FAILED: %d laps timed, %d wanted\n", laps, MeasuredLap);
        return 1;
    }
    std::printf("BENCH split_times_lap200_per_sample_ms ours=%.5f peer=%.5f ratio=%.3f goal=0.83\n", ours, peer,
                peer / ours);
    return 0;
}
