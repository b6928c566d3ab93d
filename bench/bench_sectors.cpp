// Sector mode on a one-hour 100 Hz drift run (360 000 samples, laps of a 200 m circle with six sectors):
// Drift Mode beside a plain loop of the same formulas over the same arrays, and the replay at 5x with the
// graph open, as samples shown per second against the 500 asked.
#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uSectorTable.h"
#include "core/uUnitConversion.h"
#include "graph/uGraph.h"
#include "graph/uSectorScoring.h"

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{

// Fills both file slots and the shared SectorTable with a synthetic drive, then works through it
// twice: once by a click on the graph menu and once by a loop written out here. Both read the same
// channels and gates, so the two printed score sums can be compared. The replay then runs on the
// same data, driven by the Qt event loop. The data must be in place and the two global pointers
// set before the menu is used.
constexpr double Rate = 100.0;
constexpr int Samples = 360000;
constexpr double Radius = 200.0;       // metres
constexpr double Latitude = 3000.0;    // minutes
constexpr double Longitude = 100.0;
// 60 km/h is 16.67 m/s, so 0.1667 m per sample; a lap of 1256.6 m takes about 7540 samples.
constexpr double MetresPerStep = 60.0 / 3.6 / Rate;

// Milliseconds on a monotonic clock; only differences between two calls mean anything.
double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Track {
    TTrackOrigin origin = trackOriginAt(Latitude, Longitude);
    // A minute of longitude is shorter than one of latitude away from the equator, hence the extra
    // scale.
    double lonAt(double east) const { return Longitude + east / (MetresPerMinuteOfLatitude * origin.LongitudeScale); }
    double latAt(double north) const { return Latitude + north / MetresPerMinuteOfLatitude; }
    // The point of the circle at angle a (radians), starting at the origin heading east.
    double east(double a) const { return Radius * std::sin(a); }
    double north(double a) const { return Radius * (1 - std::cos(a)); }
};

void fill(TGlobalVariables& g, const Track& t)
{
    for (int slot : {0, 1}) {
        g.FileData.SetFileName(slot, QStringLiteral("drift.zav"));
        g.FileData.SetSampleCount(slot, Samples);
        g.FileData.SetLogRate(slot, Rate);
        const auto set = [&](int id, auto value) {
            TChannelBase* c = g.ChannelById(id);
            (void)c->SetLength(slot, Samples);
            for (int i = 0; i < Samples; ++i) c->SetValueFromDouble(slot, i, value(i));
        };
        // Arc length over radius: sample 7540 gives 6.283 rad, one full lap.
        const auto angle = [](int i) { return i * MetresPerStep / Radius; };
        set(2, [&](int i) { return t.latAt(t.north(angle(i))); });
        set(3, [&](int i) { return t.lonAt(t.east(angle(i))); });
        set(4, [](int i) { return 60.0 + 8.0 * std::sin(i / 700.0); });
        set(110, [](int i) { return 35.0 * std::sin(i / 230.0); });
        set(104, [](int i) { return 0.9 + 0.3 * std::sin(i / 90.0); });
        set(107, [](int i) { return i / Rate; });
        set(106, [](int i) { return i * MetresPerStep; });
        g.ChannelById(4)->SetShown(true);
    }
    // Assigns only the origin part of SplitInfo; its other members, such as GateWidth, keep their
    // values.
    static_cast<TTrackOrigin&>(g.SplitInfo) = t.origin;
    for (int n = 1; n <= SectorCount; ++n) {
        // Sectors start 60 degrees apart and last 0.8 rad, so they never overlap: the first runs
        // from 0.1 to 0.9 rad, the second starts at 1.147.
        const double a0 = (n - 1) * std::numbers::pi / 3 + 0.1, a1 = a0 + 0.8;
        const auto line = [&](double a) {
            // The second point lies 0.02 rad (4 m) back along the circle, so the pair follows the
            // driving direction.
            return TSectorLine{t.lonAt(t.east(a)), t.latAt(t.north(a)), t.lonAt(t.east(a - 0.02)),
                               t.latAt(t.north(a - 0.02))};
        };
        SectorTable.Sectors[size_t(n - 1)].StartLine = line(a0);
        SectorTable.Sectors[size_t(n - 1)].EndLine = line(a1);
    }
}

// The same formulas as a plain loop over the channel arrays; returns the sum of the scores.
double plainLoop(const TGlobalVariables& g)
{
    const std::span<const double> lat = g.StandardChannel.Latitude.GetData(1);
    const std::span<const double> lon = g.StandardChannel.Longitude.GetData(1);
    const std::span<const double> vel = g.StandardChannel.Velocity.GetData(1);
    const std::span<const double> slip = g.StandardChannel.SlipAngle.GetData(1);
    const std::span<const double> acc = g.StandardChannel.LatAccCalc.GetData(1);
    const TTrackOrigin& o = g.SplitInfo;
    // Running state of one sector: v, a and f are sums until the end gate turns them into means.
    struct S { bool in = false; int n = 0; double peak = 0, atPeak = 0, v = 0, a = 0, f = 0, low = 0, score = 0; };
    S s[SectorCount];
    double filter = 0;
    GatePoint prev, cur;
    const int count = g.FileData.GetSampleCount(1);
    for (int i = 0; i < count; ++i) {
        prev = cur;
        cur = {lon[size_t(i)] - o.OriginLongitude, lat[size_t(i)] - o.OriginLatitude};
        const double v = std::nearbyint(vel[size_t(i)]);
        const double a = std::nearbyint(std::abs(slip[size_t(i)]));
        // A running low-pass equal to f = 0.8 * previous f + 0.2 * input; from zero, a first input
        // of 0.9 gives 0.18. It runs on every sample, inside a sector or not.
        filter += acc[size_t(i)];
        const double f = filter / 5;
        filter -= f;
        for (int k = 0; k < SectorCount; ++k) {
            S& x = s[k];
            // Adding before the gate tests leaves out the sample that crosses the start gate and
            // counts the one that crosses the end gate.
            if (x.in) {
                ++x.n, x.v += v, x.a += a, x.f += f;
                if (v < x.low) x.low = v;
                if (a > x.peak) x.peak = a, x.atPeak = v;
            }
            // The first sample has no predecessor, so there is no step that could cross a gate.
            if (i == 0) continue;
            const TSectorRecord& r = SectorTable.Sectors[size_t(k)];
            const auto crossed = [&](const TSectorLine& l) {
                // Gate points are shifted by the same origin as prev and cur, so all four are
                // offsets in minutes.
                return crossGate({{l[0] - o.OriginLongitude, l[1] - o.OriginLatitude},
                                  {l[2] - o.OriginLongitude, l[3] - o.OriginLatitude}, prev, cur},
                                 o.LongitudeScale, g.SplitInfo.GateWidth).crossed;
            };
            // Restarts the sums with the current speed as the lowest so far, but keeps the old
            // score until the end gate replaces it, so a pass cut off by the end of the data does
            // not erase the last full one.
            if (crossed(r.StartLine)) x = S{true, 0, 0, x.atPeak, 0, 0, 0, v, x.score};
            if (x.in && crossed(r.EndLine)) {
                x.in = false;
                // Both gates crossed in one step leave n at 0; the division is then skipped and
                // the score becomes 0.
                if (x.n > 0) x.v /= x.n, x.a /= x.n, x.f /= x.n;
                // A pass whose lowest rounded speed is under 25 km/h scores 0.
                x.score = x.n > 0 && SpeedToKmh(x.low, TUnitsOfMeasurement::Kmh) >= 25 ? SectorScore(x.a, x.f) : 0;
            }
        }
    }
    double total = 0;
    for (const S& x : s) total += x.score;
    return total;
}

// Counterpart of the plainLoop result, read from the shared table.
double scoreSum()
{
    double total = 0;
    for (const TSectorRecord& r : SectorTable.Sectors) total += r.Score;
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    GlobalVariables = &globals;
    MathsFunctions = &maths;
    globals.Constants.Edition = 1;
    const Track track;
    fill(globals, track);

    TGraphMenu menu(globals, TGraphHooks{});
    menu.DriftModeClick(); // opens the drift windows once
    // Huge start values let the first round replace them; keeping the smallest of five drops
    // rounds slowed by other load.
    double ours = 1e300, peer = 1e300, peerScores = 0;
    for (int rep = 0; rep < 5; ++rep) {
        double t0 = now();
        menu.DriftModeClick();
        ours = std::min(ours, now() - t0);
        t0 = now();
        peerScores = plainLoop(globals);
        peer = std::min(peer, now() - t0);
    }
    std::printf("# drift mode scores: ours %.4f, plain loop %.4f\n", scoreSum(), peerScores);
    // The ratio is peer over ours, so higher is better: 15 ms against 10 ms gives 0.667, just at
    // the goal.
    std::printf("BENCH sector_drift_mode_1h_100hz_ms ours=%.1f peer=%.1f ratio=%.3f goal=0.667\n", ours, peer,
                peer / ours);

    // The optional first argument sets the replay time in seconds.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    menu.ShowGraph();
    menu.ReplaySpeedClick(5);
    menu.ReplayClick();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) app.processEvents(QEventLoop::AllEvents, 5);
    // Divides by the time really elapsed, since the last round of events can overrun the limit:
    // index 15000 after 30 s gives 500 per second.
    const double shown = menu.ReplayIndex / (clock.nsecsElapsed() * 1e-9);
    menu.ReplayClick();
    std::printf("BENCH sector_replay_5x_100hz_samples_per_s ours=%.1f peer=500 ratio=%.3f goal=0.98\n", shown,
                shown / 500.0);
    // Cleared before return, so that neither pointer outlives the local object it points to.
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}
