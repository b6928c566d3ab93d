/*
 * Smooths the position, speed, heading and height of a GPS run with a Kalman filter of nine
 * states: position, velocity and acceleration along north, east and up. RunFilter works on a copy
 * of the run, which PrepareKalmanData turns into metres and metres per second around an origin.
 * The passes then go over the samples backwards, forwards, or backwards first and forwards over
 * that result. RebuildKalmanData converts the states back into channel values, and the copy
 * replaces the run only at the final commit. AnalyseKalmanRun only inspects a run, and
 * TKalmanSettings keeps the user's choices between sessions.
 */
#include "uKalmanFilter.h"

#include "uKalmanRepair.h"

#include "core/uRegistryRoutines.h"
#include "core/uSampleStep.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{

constexpr double DegreesPerRadian = 57.295779513082320877;
constexpr double EarthRadiusKm = 6371.315;
// Twice the square of EarthRadiusKm, for the law of cosines in KalmanLongitudeScale; the two must
// change together.
constexpr double TwiceRadiusSquared = 81187309.6584499898;
// One degree of arc on the same radius: 6371.315 / 57.29578 = 111.2004.
constexpr double KmPerDegree = 111.20042443169141;

// Indexed by slider position. Both noises grow with it, so a higher position trusts the
// measurements less and smooths more.
constexpr std::array<TSliderNoise, Kalman::SliderMaximum + 1> SliderTable{{{0.0, 0.0},
                                                                           {0.0025, 0.00005},
                                                                           {0.005, 0.0005},
                                                                           {0.01, 0.005},
                                                                           {0.02, 0.0125},
                                                                           {0.04, 0.025},
                                                                           {0.08, 0.05},
                                                                           {0.16, 0.1},
                                                                           {0.32, 0.25},
                                                                           {0.64, 0.5},
                                                                           {1.28, 5.0}}};

// Motion under constant acceleration, the same for each axis: position gains v * dt + a * dt² / 2
// and velocity gains a * dt. For dt = 0.1 the entries are 0.1, 0.005 and 0.1. A negative dt runs
// the motion backwards.
TMatrix9 transition(double dt)
{
    TMatrix9 phi = TMatrix9::Identity();
    for (int axis = 0; axis < 3; ++axis) {
        const int b = axis * 3;
        phi(b, b + 1) = dt;
        phi(b, b + 2) = dt * dt / 2.0;
        phi(b + 1, b + 2) = dt;
    }
    return phi;
}

// A sample beyond the satellite data counts as having 0 satellites.
std::uint8_t satsAt(std::span<const std::uint8_t> sats, int s)
{
    return s >= 0 && size_t(s) < sats.size() ? sats[size_t(s)] : 0;
}

TVector9 stateOf(const TKalmanInputs& inputs, size_t s)
{
    return inputs.Measurement(s);
}

} // namespace

TSliderNoise KalmanSliderNoise(int position)
{
    return SliderTable[size_t(std::clamp(position, 0, Kalman::SliderMaximum))];
}

// Expects a positive, finite rate, which RunFilter checks beforehand. The slider noises are scaled
// by the rate; R takes the scaled values themselves and the starting covariance P0 their squares.
TKalmanSetup BuildKalmanSetup(int velocitySlider, int positionSlider, double rate, bool noPositions)
{
    TKalmanSetup setup;
    const double sn = KalmanSliderNoise(velocitySlider).Speed * rate;
    const double pn = KalmanSliderNoise(positionSlider).Position * rate;
    const TVector9 r{pn, sn, sn / 10.0, pn, sn, sn / 10.0, pn, sn, sn};
    TVector9 r2;
    for (size_t i = 0; i < r.size(); ++i)
        r2[i] = r[i] * r[i];
    setup.R = TMatrix9::Diagonal(r);
    setup.P0 = TMatrix9::Diagonal(r2);
    setup.Q = TMatrix9::Diagonal({0.000144, 0.1, 0.01, 0.000144, 0.1, 0.01, 1.0, 100.5, 0.001});
    // The period is rounded to a tenth of a millisecond: 30 samples a second give 0.0333.
    setup.Dt = std::round(10000.0 / rate) / 10000.0;
    // Without positions the identity keeps each state as it is between samples, so velocity and
    // acceleration do not move the others.
    setup.PhiForward = noPositions ? TMatrix9::Identity() : transition(setup.Dt);
    setup.PhiBackward = noPositions ? TMatrix9::Identity() : transition(-setup.Dt);
    setup.NoPositions = noPositions;
    return setup;
}

// Entry j is the time from sample j - 1 to sample j. A hole of four periods at 0.1 s gives 0.4,
// while a single period gives exactly dt, which is how KalmanFilterPass tells normal steps from
// holes.
std::vector<double> KalmanSteps(const TRunView& run, double dt)
{
    std::vector<double> steps(size_t(std::max(run.Count, 0)), dt);
    for (int j = 1; j < run.Count; ++j)
        steps[size_t(j)] = dt * ElapsedPeriods(run.Get(107, j - 1), run.Get(107, j), dt);
    return steps;
}

// The accelerations are not measured but enter as 0, so each update draws them towards 0.
TVector9 TKalmanInputs::Measurement(size_t s) const
{
    return {NorthPosition[s], NorthVelocity[s],    0.0, EastPosition[s], EastVelocity[s], 0.0,
            Height[s],        VerticalVelocity[s], 0.0};
}

void TKalmanInputs::Resize(size_t count)
{
    for (std::vector<double>* v :
         {&NorthPosition, &NorthVelocity, &EastPosition, &EastVelocity, &Height, &VerticalVelocity})
        v->assign(count, 0.0);
}

// Predicts and corrects sample by sample from first to last, both included, running backwards when
// last is smaller. The state x comes in as the start and leaves as the final estimate. The outputs
// must already have the run's length and must not share storage with the inputs.
TKalmanPassResult KalmanFilterPass(int first, int last, TVector9& x, const TMatrix9& phi,
                                   const TKalmanSetup& setup, const TKalmanInputs& inputs,
                                   std::span<const std::uint8_t> sats, TKalmanOutputs& outputs,
                                   TKalmanProgressState& progress, std::span<const double> steps)
{
    TKalmanPassResult result;
    const int step = last >= first ? 1 : -1;
    // Each pass starts again from P0; only the state is carried from one pass to the next.
    TMatrix9 p = setup.P0;
    const TMatrix9 phiT = Transposed(phi);
    // Across a hole in the samples' time the state moves on for as long as the hole lasted.
    // Its process noise is that of the sample periods it spans.
    TMatrix9 phiHole, phiHoleT, qHole;
    // Length of the hole the matrices were last built for, so that equal holes reuse them. It
    // starts at 0 so the first hole always builds them.
    double holeDt = 0.0;
    int done = 0;
    // The loop ends at its bottom, after last has been processed, because last is included in
    // either direction.
    for (int s = first;; s += step) {
        // Going backwards, sample 4 is reached from sample 5, and that gap is steps[5].
        const size_t into = size_t(step > 0 ? s : s + 1); // the step between s and the sample visited before
        // The first sample has no predecessor and takes the normal period. Without positions the
        // holes are ignored, as the transition is the identity anyway.
        const double dt = s != first && !setup.NoPositions && into < steps.size() ? steps[into] : setup.Dt;
        const bool hole = dt != setup.Dt;
        if (hole && dt != holeDt) {
            holeDt = dt;
            // The sign of step turns the motion round for the backward pass.
            phiHole = transition(step * dt);
            phiHoleT = Transposed(phiHole);
            qHole = setup.Q;
            // A hole of 0.4 s at a period of 0.1 s gets four times the noise.
            for (double& q : qHole.m)
                q *= dt / setup.Dt;
        }
        const TMatrix9& f = hole ? phiHole : phi;
        // Prediction: the state moves on by one step, and its covariance becomes F P Fᵀ + Q.
        x = MatVec(f, x);
        p = MatMul(MatMul(f, p), hole ? phiHoleT : phiT);
        AddInPlace(p, hole ? qHole : setup.Q);
        // With too few satellites the sample keeps its prediction and the uncertainty goes on
        // growing until the next usable one.
        if (satsAt(sats, s) >= Kalman::MinSatellites) {
            // All nine states count as measured directly, so the innovation covariance is simply P
            // + R, with no measurement matrix.
            TMatrix9 inverse = p;
            AddInPlace(inverse, setup.R);
            // MatInvert returns true when it fails.
            if (MatInvert(inverse)) {
                // Kept as a prediction: an update from a failed inversion would write garbage into the run.
                ++result.SingularSamples;
            } else {
                const TMatrix9 gain = MatMul(p, inverse);
                const TVector9 z = inputs.Measurement(size_t(s));
                TVector9 innovation;
                for (int i = 0; i < StateSize; ++i)
                    innovation[size_t(i)] = z[size_t(i)] - x[size_t(i)];
                const TVector9 correction = MatVec(gain, innovation);
                for (int i = 0; i < StateSize; ++i)
                    x[size_t(i)] += correction[size_t(i)];
                // P becomes (I - K) P, the smaller uncertainty after the correction.
                SubtractInPlace(p, MatMul(gain, p));
            }
        }
        // Predicted samples are stored as well, so the output has no gaps.
        for (int i = 0; i < StateSize; ++i)
            outputs.State[size_t(i)][size_t(s)] = x[size_t(i)];
        // The callback is asked once per block of samples, not for each one. When it returns false
        // the pass stops and the rest of the outputs stay as they were before it.
        if (++done == Kalman::ProgressEvery) {
            progress.Position += done;
            done = 0;
            if (progress.Report && !progress.Report(progress.Position, progress.Maximum)) {
                result.Aborted = true;
                return result;
            }
        }
        if (s == last) break;
    }
    progress.Position += done;
    return result;
}

// With both directions the backward pass runs first and the forward pass filters its result,
// starting from the state reached at sample 0.
TKalmanPassResult RunKalmanPasses(const TKalmanSetup& setup, const TKalmanInputs& measured,
                                  std::span<const std::uint8_t> sats, bool forwards, bool backwards,
                                  TKalmanOutputs& outputs, TKalmanProgressState& progress,
                                  std::span<const double> steps)
{
    TKalmanPassResult total;
    const size_t count = measured.NorthPosition.size();
    for (std::vector<double>& component : outputs.State)
        component.assign(count, 0.0);
    // An empty run or no direction is not an error; the outputs are then just zeros of the right
    // length.
    if (count == 0 || (!forwards && !backwards)) return total;
    const int last = int(count) - 1;
    // The start state is the measurement at the end where the first pass begins, with
    // accelerations of 0.
    TVector9 x = stateOf(measured, backwards ? size_t(last) : 0);
    if (backwards) {
        total =
            KalmanFilterPass(last, 0, x, setup.PhiBackward, setup, measured, sats, outputs, progress, steps);
        if (total.Aborted || !forwards) return total;
        // A copy is needed because the forward pass overwrites outputs.State while it reads its
        // measurements.
        TKalmanInputs smoothed;
        smoothed.NorthPosition = outputs.State[NPos];
        smoothed.NorthVelocity = outputs.State[NVel];
        smoothed.EastPosition = outputs.State[EPos];
        smoothed.EastVelocity = outputs.State[EVel];
        smoothed.Height = outputs.State[Up];
        smoothed.VerticalVelocity = outputs.State[UpVel];
        const TKalmanPassResult pass =
            KalmanFilterPass(0, last, x, setup.PhiForward, setup, smoothed, sats, outputs, progress, steps);
        total.Aborted = pass.Aborted;
        // A sample that fails in both passes is counted twice.
        total.SingularSamples += pass.SingularSamples;
        return total;
    }
    return KalmanFilterPass(0, last, x, setup.PhiForward, setup, measured, sats, outputs, progress, steps);
}

// How long one degree of longitude is at this latitude compared with a degree at the equator,
// roughly the cosine of the latitude: about 0.5 at 60 degrees. Two points one degree apart are
// placed on the sphere, and the chord between them gives the angle and so the arc.
double KalmanLongitudeScale(double latitudeMinutes, double longitudeMinutes)
{
    const double lat = latitudeMinutes / 60.0 / DegreesPerRadian;
    const double lon1 = longitudeMinutes / 60.0 / DegreesPerRadian;
    const double lon2 = (longitudeMinutes / 60.0 + 1.0) / DegreesPerRadian;
    const auto point = [&](double lon) {
        return std::array<double, 3>{EarthRadiusKm * std::cos(lat) * std::cos(lon),
                                     EarthRadiusKm * std::cos(lat) * std::sin(lon),
                                     EarthRadiusKm * std::sin(lat)};
    };
    const std::array<double, 3> a = point(lon1);
    const std::array<double, 3> b = point(lon2);
    const double chordSquared =
        (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
    // Rounding can push the cosine just past 1, where acos has no value.
    const double cosine = std::clamp((TwiceRadiusSquared - chordSquared) / TwiceRadiusSquared, -1.0, 1.0);
    const double scale = EarthRadiusKm * std::acos(cosine) / KmPerDegree;
    // RebuildKalmanData divides by the scale, so a zero or undefined one is replaced by 1.
    return scale == 0.0 || !std::isfinite(scale) ? 1.0 : scale;
}

// Degrees clockwise from north, from 0 up to but not including 360. North 1 and east -1 give -45
// and so 315; north -1 and east 1 give -45 + 180 = 135.
double KalmanHeading(double northVelocity, double eastVelocity)
{
    // A tiny northward part avoids dividing by zero: due east gives 90, due west 270 and standing
    // still 0.
    const double vn = northVelocity == 0.0 ? 1e-13 : northVelocity;
    double heading = std::atan(eastVelocity / vn) * DegreesPerRadian;
    if (vn > 0.0) {
        if (heading < 0.0) heading += 360.0;
    } else {
        heading += 180.0;
    }
    return heading;
}

TKalmanPrepared PrepareKalmanData(const TRunView& run, double kmhPerSpeed)
{
    TKalmanPrepared prepared;
    const int count = run.Count;
    // A latitude or longitude of exactly 0 counts as no position. The first sample with both sets
    // the longitude scale for the whole run.
    int firstPosition = -1;
    for (int j = 0; j < count && firstPosition < 0; ++j)
        if (run.Get(2, j) != 0.0 && run.Get(3, j) != 0.0) firstPosition = j;
    prepared.NoPositions = firstPosition < 0;
    if (!prepared.NoPositions)
        prepared.LongitudeScale = KalmanLongitudeScale(run.Get(2, firstPosition), run.Get(3, firstPosition));
    TKalmanInputs& in = prepared.Inputs;
    in.Resize(size_t(count));
    for (int j = 0; j < count; ++j) {
        const double lat = run.Get(2, j);
        const double lon = run.Get(3, j);
        // The first latitude other than 0 fixes the origin for all later samples. It is stored in
        // the result because RebuildKalmanData has to add it back.
        if (prepared.OriginLatitude == 0.0 && lat != 0.0) {
            prepared.OriginLatitude = lat;
            prepared.OriginLongitude = lon;
        }
        const size_t s = size_t(j);
        in.NorthPosition[s] = (lat - prepared.OriginLatitude) * Kalman::MetresPerMinute;
        // The minus sign makes east positive, as stored longitudes grow towards the west.
        in.EastPosition[s] =
            -(lon - prepared.OriginLongitude) * Kalman::MetresPerMinute * prepared.LongitudeScale;
        // From the stored unit to km/h and then to metres per second, to match positions in
        // metres.
        const double metresPerSecond = run.Get(4, j) * kmhPerSpeed / Kalman::KmhPerMetrePerSecond;
        const double heading = run.Get(5, j) / DegreesPerRadian;
        in.NorthVelocity[s] = metresPerSecond * std::cos(heading);
        in.EastVelocity[s] = metresPerSecond * std::sin(heading);
        in.Height[s] = run.Get(6, j);
        in.VerticalVelocity[s] = run.Get(7, j);
    }
    return prepared;
}

// Undoes PrepareKalmanData with the same origin, scale and speed factor, so the two must be
// changed together. Speed and heading both come from the filtered velocity, not from the filtered
// positions.
void RebuildKalmanData(const TRunView& run, const TKalmanPrepared& prepared, const TKalmanOutputs& outputs,
                       double kmhPerSpeed)
{
    const auto& out = outputs.State;
    const size_t count = std::min(size_t(run.Count), out[NPos].size());
    for (size_t k = 0; k < count; ++k) {
        run.Set(2, qint64(k), out[NPos][k] / Kalman::MetresPerMinute + prepared.OriginLatitude);
        run.Set(3, qint64(k),
                -out[EPos][k] / (prepared.LongitudeScale * Kalman::MetresPerMinute) +
                    prepared.OriginLongitude);
        const double vn = out[NVel][k];
        const double ve = out[EVel][k];
        // Capped in km/h, before the conversion to the stored unit, so the limit does not depend
        // on that unit.
        const double kmh =
            std::min(std::sqrt(vn * vn + ve * ve) * Kalman::KmhPerMetrePerSecond, Kalman::MaxSpeedKmh);
        run.Set(4, qint64(k), kmh / kmhPerSpeed);
        run.Set(5, qint64(k), KalmanHeading(vn, ve));
        run.Set(6, qint64(k), out[Up][k]);
        run.Set(7, qint64(k), out[UpVel][k]);
    }
}

// Every refusal and the abort return before a successful commit and leave m_filtered as it was.
TKalmanRunResult TKalmanFilter::RunFilter(const TKalmanRunOptions& options)
{
    TKalmanRunResult result;
    const TRunView slot0{TChannelSet::Of(m_globals), 0, m_globals.FileData.GetSampleCount(0)};
    const double rate = m_globals.FileData.GetLogRate(0);
    const auto refuse = [&](TKalmanStatus status, const char* key) {
        result.Status = status;
        result.MessageKey = QString::fromLatin1(key);
        return result;
    };
    if (!options.Forwards && !options.Backwards)
        return refuse(TKalmanStatus::NoDirection, "IDS_KALMAN_NODIRECTION");
    if (!slot0.Has(0) || !slot0.Has(4) || !slot0.Has(5))
        return refuse(TKalmanStatus::MissingChannels, "IDS_STANDARD_CHANNEL_MISSING");
    // Written as a negated comparison so that a NaN rate is refused too.
    if (!(rate > 0.0) || !std::isfinite(rate)) return refuse(TKalmanStatus::NoLogRate, "IDS_LOGRATEERROR");
    if (slot0.Count <= 0) return refuse(TKalmanStatus::NoSamples, "IDS_STANDARD_CHANNEL_MISSING");
    try {
        TRunWorkCopy work(m_globals, 0);
        if (!work.Valid()) return refuse(TKalmanStatus::OutOfMemory, "IDS_OUTOFMEMORY");
        // From here on the code reads and changes run, the view of the work copy, and no longer
        // slot0.
        TRunView& run = work.View();
        const double kmhPerSpeed = KmhPerStoredSpeed(m_globals);
        if (options.Automatic) {
            if (!TrimAndPadRun(run, rate, kmhPerSpeed))
                return refuse(TKalmanStatus::OutOfMemory, "IDS_OUTOFMEMORY");
        } else {
            FixStandstillHeading(run);
        }
        const TKalmanPrepared prepared = PrepareKalmanData(run, kmhPerSpeed);
        result.NoPositions = prepared.NoPositions;
        // Without positions both sliders act two steps lower, which smooths less: 5 works as 3,
        // and 1 stops at 0.
        const int lowered = prepared.NoPositions ? 2 : 0;
        const TKalmanSetup setup = BuildKalmanSetup(
            std::clamp(options.Velocity - lowered, 0, Kalman::SliderMaximum),
            std::clamp(options.Position - lowered, 0, Kalman::SliderMaximum), rate, prepared.NoPositions);
        // Progress counts samples over all passes: 1000 samples in both directions make a maximum
        // of 2000.
        TKalmanProgressState progress{options.Progress, 0,
                                      run.Count * (options.Forwards && options.Backwards ? 2 : 1)};
        const auto* sats = dynamic_cast<const TChannelData<std::uint8_t>*>(run.Channels.ById(0));
        TKalmanOutputs outputs;
        // The steps are a temporary that lives until the call returns, which is as long as the
        // passes use them.
        const TKalmanPassResult passes =
            RunKalmanPasses(setup, prepared.Inputs, sats->GetData(run.Slot), options.Forwards,
                            options.Backwards, outputs, progress, KalmanSteps(run, setup.Dt));
        result.SingularSamples = passes.SingularSamples;
        if (passes.Aborted) {
            result.Status = TKalmanStatus::Aborted;
            return result;
        }
        RebuildKalmanData(run, prepared, outputs, kmhPerSpeed);
        if (!work.Commit(0, {1})) return refuse(TKalmanStatus::OutOfMemory, "IDS_OUTOFMEMORY");
    } catch (const std::bad_alloc&) {
        // Covers running out of memory anywhere in the preparation, the passes or the commit.
        return refuse(TKalmanStatus::OutOfMemory, "IDS_OUTOFMEMORY");
    }
    m_filtered = true;
    return result;
}

// Missing positions do not stop a run from being ready, but missing satellites, velocity or
// heading do.
TKalmanAnalysis AnalyseKalmanRun(const TGlobalVariables& globals)
{
    TKalmanAnalysis analysis;
    const TStandardChannel& channels = globals.StandardChannel;
    analysis.NoPositions = !channels.Latitude.HasData(0) || !channels.Longitude.HasData(0);
    analysis.MissingSatellites = !channels.Sats.HasData(0);
    analysis.MissingVelocity = !channels.Velocity.HasData(0);
    analysis.MissingHeading = !channels.Heading.HasData(0);
    analysis.Ready = !analysis.MissingSatellites && !analysis.MissingVelocity && !analysis.MissingHeading;
    // The remaining fields keep their defaults, and the run is not scanned without the channels it
    // needs.
    if (!analysis.Ready) return analysis;
    const TScanResult scan = ScanRun(globals);
    analysis.Dropouts = scan.Count;
    analysis.Repairable = scan.Repairable;
    analysis.SampleCount = globals.FileData.GetSampleCount(1);
    // The run time is the elapsed time of the last sample; an empty run has none to read and gives
    // 0.
    analysis.RunTime =
        analysis.SampleCount > 0 ? channels.ElapsedTime.GetValue(1, analysis.SampleCount - 1) : 0.0;
    analysis.LogRate = globals.FileData.GetLogRate(1);
    return analysis;
}

namespace
{
const QString SettingsSection = QStringLiteral("\\Kalman Filter");
}

// The current members serve as defaults for values not yet stored. The clamp keeps a stored slider
// value within the range of the noise table.
void TKalmanSettings::Read(TRegistryRoutines& registry)
{
    Velocity = std::clamp(
        registry.IntegerValue(SettingsSection, QStringLiteral("Velocity"), Velocity, RegistryRead, true), 0,
        Kalman::SliderMaximum);
    Position = std::clamp(
        registry.IntegerValue(SettingsSection, QStringLiteral("Position"), Position, RegistryRead, true), 0,
        Kalman::SliderMaximum);
    Forwards = registry.BoolValue(SettingsSection, QStringLiteral("Forwards"), Forwards, RegistryRead, true);
    Backwards =
        registry.BoolValue(SettingsSection, QStringLiteral("Backwards"), Backwards, RegistryRead, true);
}

// Must use the same section and value names as Read, or saved choices would not be found again.
void TKalmanSettings::Write(TRegistryRoutines& registry) const
{
    (void)registry.IntegerValue(SettingsSection, QStringLiteral("Velocity"), Velocity, RegistryWrite, true);
    (void)registry.IntegerValue(SettingsSection, QStringLiteral("Position"), Position, RegistryWrite, true);
    (void)registry.BoolValue(SettingsSection, QStringLiteral("Forwards"), Forwards, RegistryWrite, true);
    (void)registry.BoolValue(SettingsSection, QStringLiteral("Backwards"), Backwards, RegistryWrite, true);
}
