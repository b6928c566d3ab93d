// Quick scan of one hour at 100 Hz with four splits through lap timing (the controller with its split times
// and circuit track, driven by the replay of run slots 0 and 1 as the user starts it), beside a plain loop of
// the core's gate test over the same samples and gates. Best of a few repetitions of each side; both sides
// must count the same start/finish crossings before the ratio is printed.
#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "link/uComms.h"
#include "live/uLapTiming.h"
#include "live/uSplitTimes.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{
constexpr int Rate = 100;
constexpr int SampleCount = 3600 * Rate;
constexpr int Splits = 4;
constexpr int Repetitions = 3;
constexpr double Latitude0 = 3120.0, Longitude0 = 61.0;
constexpr double RadiusMinutes = 0.1;   // about 185 m
constexpr double LapSeconds = 40.3;     // not a whole number of samples

// The vehicle's position at sample i on a circle around the origin.
double angleAt(int i)
{
    return 2 * std::numbers::pi * (i / double(Rate)) / LapSeconds;
}

void fillRunSlots(TGlobalVariables& globals)
{
    TStandardChannel& ch = globals.StandardChannel;
    for (TChannelBase* c : std::initializer_list<TChannelBase*>{&ch.Sats, &ch.Heading, &ch.Latitude, &ch.Longitude})
        (void)c->SetLength(0, SampleCount);
    (void)ch.UTCTime.SetLength(1, SampleCount);
    (void)ch.Velocity.SetLength(1, SampleCount);
    globals.FileData.SetSampleCount(0, SampleCount);
    globals.FileData.SetSampleCount(1, SampleCount);
    globals.FileData.SetLogRate(0, Rate);
    for (int i = 0; i < SampleCount; ++i) {
        const double a = angleAt(i);
        ch.Sats.SetValue(0, i, 9);
        ch.Heading.SetValue(0, i, std::fmod(a * 180 / std::numbers::pi + 90, 360));
        ch.Latitude.SetValue(0, i, Latitude0 + RadiusMinutes * std::sin(a));
        ch.Longitude.SetValue(0, i, Longitude0 + RadiusMinutes * std::cos(a));
        const double t = 36000.0 + i / double(Rate);
        const int h = int(t / 3600), m = int(t / 60) % 60;
        ch.UTCTime.SetValue(1, i, h * 10000 + m * 100 + (t - h * 3600 - m * 60));
        ch.Velocity.SetValue(1, i, 100.0);
    }
}

// A gate across the circle at \a fraction of a lap, pointing the way the vehicle drives.
TSplitRecord gateAt(double fraction)
{
    const double a = 2 * std::numbers::pi * fraction, back = a - 0.05;
    TSplitRecord gate;
    gate.Latitude1 = Latitude0 + RadiusMinutes * std::sin(a);
    gate.Longitude1 = Longitude0 + RadiusMinutes * std::cos(a);
    gate.Latitude2 = Latitude0 + RadiusMinutes * std::sin(back);
    gate.Longitude2 = Longitude0 + RadiusMinutes * std::cos(back);
    return gate;
}

double now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1e9;
}

// Seconds for the quick scan, and the laps it counted.
std::pair<double, int> quickScan(TGlobalVariables& globals)
{
    TComms comms;
    TLapTiming lapTiming(comms, globals, TLapTimingHooks{});
    lapTiming.StartLapTiming();
    lapTiming.findChild<QAction*>(QStringLiteral("Speed0"))->trigger();
    bool done = false;
    QObject::connect(&lapTiming, &TLapTiming::replayFinished, [&done] { done = true; });
    const double start = now();
    lapTiming.ReplayFileClick();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double seconds = now() - start;
    return {seconds, lapTiming.SplitTimes()->Times().ColumnCount()};
}

// Seconds for the plain loop, and the start/finish crossings it found.
std::pair<double, int> plainLoop(const TGlobalVariables& globals)
{
    const TSplitInfo& info = globals.SplitInfo;
    const TStandardChannel& ch = globals.StandardChannel;
    const double start = now();
    int crossings = 0;
    for (int i = 1; i < SampleCount; ++i) {
        const GatePoint previous{ch.Longitude.GetValue(0, i - 1) - info.OriginLongitude,
                                 ch.Latitude.GetValue(0, i - 1) - info.OriginLatitude};
        const GatePoint current{ch.Longitude.GetValue(0, i) - info.OriginLongitude,
                                ch.Latitude.GetValue(0, i) - info.OriginLatitude};
        for (int g = 0; g <= Splits; ++g) {
            const TSplitRecord& gate = g == 0 ? info.StartFinish : info.Splits[std::size_t(g)];
            const GateGeometry geometry{{gate.Longitude1 - info.OriginLongitude, gate.Latitude1 - info.OriginLatitude},
                                        {gate.Longitude2 - info.OriginLongitude, gate.Latitude2 - info.OriginLatitude},
                                        previous,
                                        current};
            if (crossGate(geometry, info.LongitudeScale, info.GateWidth).crossed && g == 0)
                ++crossings;
        }
    }
    return {now() - start, crossings};
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    GlobalVariables = &globals;
    globals.RealTimeMode = false;
    fillRunSlots(globals);
    static_cast<TTrackOrigin&>(globals.SplitInfo) = trackOriginAt(Latitude0, Longitude0);
    (void)globals.SetNumberOfSplits(QString::number(Splits));
    globals.SplitInfo.StartFinish = gateAt(0.1);
    for (int s = 1; s <= Splits; ++s)
        globals.SplitInfo.Splits[std::size_t(s)] = gateAt(0.1 + 0.18 * s);

    double ours = 1e9, peer = 1e9;
    int oursLaps = 0, peerLaps = 0;
    for (int r = 0; r < Repetitions; ++r) {
        const auto [scan, laps] = quickScan(globals);
        const auto [loop, crossings] = plainLoop(globals);
        ours = std::min(ours, scan);
        peer = std::min(peer, loop);
        oursLaps = laps;
        peerLaps = crossings;
    }
    GlobalVariables = nullptr;
    if (oursLaps != peerLaps || peerLaps < 80) {
        std::printf("BENCH lapscan_1h_100hz_s FAILED: quick scan opened %d laps, the gate loop found %d\n", oursLaps,
                    peerLaps);
        return 1;
    }
    std::printf("BENCH lapscan_1h_100hz_s ours=%.3f peer=%.3f ratio=%.3f goal=0.333\n", ours, peer, peer / ours);
    return 0;
}
