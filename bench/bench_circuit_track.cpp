// The circuit track on a 100 Hz stream. Per sample, between screen updates: a track of 15000 points beside
// a track of 10 points, so the work per sample must not grow with the track (goal: within 2x). And one
// redraw of the full track beside a bare chart replot of the same points (goal: within 2x).
#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "live/uCircuitTrack.h"

#include <QApplication>

#include <qcustomplot.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace
{
constexpr double Latitude0 = 3120.0, Longitude0 = 61.0;
constexpr int Samples = 36000;
constexpr int Repetitions = 5;
constexpr int FullTrack = 15000;

double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TTrackSample sampleAt(int i, qint64 bytesWaiting)
{
    TTrackSample s;
    s.Satellites = 9;
    s.SpeedKnots = 50;
    const double angle = i * 0.002;
    s.Heading = std::fmod(angle * 180 / M_PI + 90, 360);
    s.Latitude = Latitude0 + 0.06 * std::sin(angle);
    s.Longitude = Longitude0 + 0.06 * std::cos(angle);
    s.BytesWaiting = bytesWaiting;
    s.SampleBytes = 43;
    return s;
}

// Microseconds per sample with repainting blocked, for a track held at \a points points.
double perSample(TGlobalVariables& globals, int points)
{
    TCircuitTrack track(globals, {});
    TTrackPointLimit& limit = TCircuitTrack::PointLimit();
    limit.SetLimit(points);
    limit.SetUpperBound(points);
    // A backlog far beyond two samples holds the small limit where it is; none lets nothing grow past the bound.
    const qint64 waiting = points < FullTrack ? 1'000'000 : 0;
    double previousTick = 0;
    for (int i = 0; i < points + 20; ++i)
        track.AddTrackPoint(sampleAt(i, waiting), previousTick);
    track.SetRepaintAllowed(false);
    double best = 1e9;
    for (int r = 0; r < Repetitions; ++r) {
        const double start = now();
        for (int i = 0; i < Samples; ++i)
            track.AddTrackPoint(sampleAt(i, waiting), previousTick);
        best = std::min(best, (now() - start) * 1000 / Samples);
    }
    return best;
}

// Milliseconds for one redraw of the full track, and for a bare chart replot of the same points.
std::pair<double, double> redraw(TGlobalVariables& globals)
{
    TCircuitTrack track(globals, {});
    track.resize(600, 600);
    TCircuitTrack::PointLimit().SetLimit(FullTrack);
    TCircuitTrack::PointLimit().SetUpperBound(FullTrack);
    double previousTick = 0;
    for (int i = 0; i < FullTrack; ++i)
        track.AddTrackPoint(sampleAt(i, 0), previousTick);
    QCustomPlot bare;
    bare.resize(track.Plot().size());
    auto* curve = new QCPCurve(bare.xAxis, bare.yAxis);
    QVector<double> t, x, y;
    for (std::size_t i = 0; i < track.Points().Size(); ++i) {
        t.push_back(double(i));
        x.push_back(track.Points().At(i).x());
        y.push_back(track.Points().At(i).y());
    }
    curve->setData(t, x, y, true);
    bare.rescaleAxes();
    double ours = 1e9, peer = 1e9;
    for (int r = 0; r < Repetitions; ++r) {
        double start = now();
        track.AddTrackPoint(sampleAt(FullTrack + r, 0), previousTick);
        track.Repaint();
        ours = std::min(ours, now() - start);
        start = now();
        bare.replot();
        peer = std::min(peer, now() - start);
    }
    return {ours, peer};
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    globals.RealTimeMode = true;
    globals.ZAVOType.LogRate = 100;
    static_cast<TTrackOrigin&>(globals.SplitInfo) = trackOriginAt(Latitude0, Longitude0);

    const double full = perSample(globals, FullTrack);
    const double small = perSample(globals, 10);
    std::printf("BENCH circuit_track_sample_us_15000_points ours=%.3f peer=%.3f ratio=%.2f goal=0.5\n", full, small,
                small / full);
    const auto [ours, peer] = redraw(globals);
    std::printf("BENCH circuit_track_redraw_ms_15000_points ours=%.2f peer=%.2f ratio=%.2f goal=0.5\n", ours, peer,
                peer / ours);
    return 0;
}
