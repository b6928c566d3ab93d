#include "uBodyAngle.h"

#include "core/uSampleStep.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double Degrees = 57.295779513082320877;
constexpr double HalfPi = 1.5707963267948966;
constexpr int ProgressEvery = 512;

std::vector<double> channelValues(const TRunView& run, int id)
{
    const TChannelRef channel(run, id);
    std::vector<double> values(size_t(run.Count));
    for (int i = 0; i < run.Count; ++i)
        values[size_t(i)] = channel(i);
    return values;
}

// Puts module channel n in use for the run (sized for slots 0 and 1) with its name and units.
void prepareModuleChannel(TGlobalVariables& globals, int n, const QString& name, int count)
{
    TCANChannelData* channel = globals.CANChannel(n);
    channel->SetName(name);
    channel->SetUnits(BodyAngle::Units);
    for (int slot : {0, 1})
        if (channel->GetLength(slot) < count) (void)channel->SetLength(slot, count + RunSpareSamples);
}

int moduleChannelNamed(const TGlobalVariables& globals, const QString& name)
{
    int found = 0;
    for (int n = 1; n <= std::min<int>(globals.FileData.CANChannelCount, CANChannelCount); ++n)
        if (globals.CANChannel(n)->Name == name) found = n;
    return found;
}

void writeBoth(TGlobalVariables& globals, int id, const std::vector<double>& values)
{
    TChannelBase* channel = globals.ChannelById(id);
    for (int slot : {0, 1})
        for (size_t i = 0; i < values.size(); ++i)
            channel->SetValueFromDouble(slot, qint64(i), values[i]);
}

// Slip angle from the yaw rate, re-aligned with the GPS heading on straight, flat, moving samples.
std::vector<double> slipAngles(const TRunView& run, double rate, const std::vector<double>& yaw,
                               const std::vector<double>& smoothedLat, double kmhPerSpeed,
                               const std::function<void(int, int)>& progress)
{
    const TChannelRef speed(run, 4), heading(run, 5), elapsed(run, 107);
    const double period = 1.0 / rate;
    std::vector<double> slip(size_t(run.Count), 0.0);
    double h = 0.0, bias = 0.0, sum = 0.0;
    int straightCount = 0, alignments = 0;
    bool integrating = false;
    const int k = int(std::nearbyint(rate / 3.0));
    for (int i = 0; i < run.Count; ++i) {
        const double yawRate = yaw[size_t(i)];
        const bool straight = yawRate > -0.5 && yawRate < 0.5;
        const bool moving = speed(i) * kmhPerSpeed > 10.0;
        const bool flat = smoothedLat[size_t(i)] > -0.1 && smoothedLat[size_t(i)] < 0.1;
        if (integrating) {
            // The heading turns for as long as passed since the sample before: across a hole in the logging
            // that is the whole hole, not one period.
            h += (yawRate - bias) / rate * ElapsedPeriods(elapsed(i - 1), elapsed(i), period);
            // A long hole may turn it more than once round.
            h = std::fmod(h, 360.0);
            if (h < 0.0)
                h += 360.0;
        } else {
            h = 0.0;
        }
        if (moving && straight && flat) {
            if (straightCount == k) {
                // The first alignment only starts the integration: before it there is no integrated heading,
                // and counting (0 - heading) as drift would bias the yaw rate by the direction of travel.
                if (integrating) {
                    sum += (h - heading(i)) / rate;
                    if (++alignments == 100) {
                        bias = sum / 100.0;
                        sum = 0.0;
                        alignments = 0;
                    }
                }
                h = heading(i);
                integrating = true;
            } else {
                ++straightCount;
            }
        } else {
            if (alignments > 50) bias = sum / alignments;
            straightCount = 0;
        }
        if (integrating && moving) {
            double s = h - heading(i);
            if (s > 180.0)
                s -= 360.0;
            else if (s < -180.0)
                s += 360.0;
            slip[size_t(i)] = s;
        }
        if (progress && i % ProgressEvery == 0) progress(i, run.Count);
    }
    return slip;
}

} // namespace

std::vector<double> SmoothSeries(std::span<const double> source, double window, double period)
{
    const size_t n = source.size();
    const int h = period > 0.0 ? int(std::nearbyint(window / 2.0 / period)) : 0;
    std::vector<double> x(source.begin(), source.end());
    if (h <= 0 || n == 0) return x;
    // Centred mean, the window cut at both ends; defined for any length (a short run is not zeroed).
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + source[i];
    for (size_t i = 0; i < n; ++i) {
        const size_t lo = i >= size_t(h) ? i - size_t(h) : 0;
        const size_t hi = std::min(n - 1, i + size_t(h));
        x[i] = (prefix[hi + 1] - prefix[lo]) / double(hi - lo + 1);
    }
    std::vector<double> forward(n), result(n);
    double q = h * x[0] - x[0];
    for (size_t i = 0; i < n; ++i) {
        q += x[i];
        forward[i] = q / h;
        q -= forward[i];
    }
    q = h * x[n - 1] - x[n - 1];
    for (size_t k = n; k-- > 0;) {
        q += x[k];
        const double backward = q / h;
        q -= backward;
        result[k] = (forward[k] + backward) / 2.0;
    }
    return result;
}

double AngleFromAccel(double sensor, double gps)
{
    // The tilt c with sensor = gps cos c + sin c. Written as arccos((sqrt(1 + g^2 - s^2) + s g) / (1 + g^2)),
    // negated when the sensor reads more; the same angle is atan(g) - asin(s / sqrt(1 + g^2)) with the sign
    // already right, which stays exact when the readings agree (arccos near 1 loses precision there, and
    // rounding past 1 would read as 90 degrees).
    const double radicand = 1.0 + gps * gps - sensor * sensor;
    if (!(radicand >= 0.0)) return (sensor > gps ? -HalfPi : HalfPi) * Degrees;
    const double ratio = std::clamp(sensor / std::sqrt(1.0 + gps * gps), -1.0, 1.0);
    return (std::atan(gps) - std::asin(ratio)) * Degrees;
}

TInertialChannels FindInertialChannels(const TGlobalVariables& globals)
{
    TInertialChannels found;
    found.XAccel = moduleChannelNamed(globals, QStringLiteral("X_Accel"));
    found.YAccel = moduleChannelNamed(globals, QStringLiteral("Y_Accel"));
    found.YawRate = moduleChannelNamed(globals, QStringLiteral("YawRate"));
    return found;
}

TBodyAngleResult CreateBodyAngleChannels(TGlobalVariables& globals,
                                         const std::function<void(int, int)>& progress,
                                         const std::function<void(const char*)>& stage)
{
    TBodyAngleResult result;
    const auto step = [&stage](const char* key) {
        if (stage) stage(key);
    };
    const TInertialChannels inertial = FindInertialChannels(globals);
    if (!inertial.Any()) {
        result.Status = TBodyAngleStatus::NoInertialData;
        result.MessageKey = QStringLiteral("IDS_NOINERTIALDATA");
        return result;
    }
    const double rate = globals.FileData.GetLogRate(0);
    if (!(rate > 0.0) || !std::isfinite(rate)) {
        result.Status = TBodyAngleStatus::NoLogRate;
        result.MessageKey = QStringLiteral("IDS_LOGRATEERROR");
        return result;
    }
    const TRunView run{TChannelSet::Of(globals), 0, globals.FileData.GetSampleCount(0)};
    const double period = 1.0 / rate;
    step("IDS_SMOOTHDATA");
    const std::vector<double> smoothedLat =
        SmoothSeries(channelValues(run, 104), BodyAngle::SmoothingWindow, period);
    if (inertial.XAccel || inertial.YAccel) {
        // Every run appends a new pair, as a channel made by hand would be: an earlier pair stays as it was.
        if (globals.FileData.CANChannelCount + 2 > CANChannelCount) {
            result.Status = TBodyAngleStatus::NoSpareChannels;
            result.MessageKey = QStringLiteral("IDS_NOCHANNELSAVAILABLE");
        } else {
            const std::vector<double> smoothedLong =
                SmoothSeries(channelValues(run, 103), BodyAngle::SmoothingWindow, period);
            step("IDS_CALCROLLPITCH");
            const TChannelRef speed(run, 4);
            const std::vector<double> x =
                inertial.XAccel ? channelValues(run, 300 + inertial.XAccel) : std::vector<double>();
            const std::vector<double> y =
                inertial.YAccel ? channelValues(run, 300 + inertial.YAccel) : std::vector<double>();
            std::vector<double> pitches(size_t(run.Count), 0.0), rolls(size_t(run.Count), 0.0);
            for (int i = 0; i < run.Count; ++i) {
                if (!(speed(i) > 0.0)) continue;
                // A missing accelerometer gives no angle rather than one made from nothing.
                if (!x.empty()) pitches[size_t(i)] = -AngleFromAccel(x[size_t(i)], smoothedLong[size_t(i)]);
                if (!y.empty()) rolls[size_t(i)] = -AngleFromAccel(y[size_t(i)], smoothedLat[size_t(i)]);
            }
            const int pitch = ++globals.FileData.CANChannelCount;
            prepareModuleChannel(globals, pitch, BodyAngle::PitchName, run.Count);
            const int roll = ++globals.FileData.CANChannelCount;
            prepareModuleChannel(globals, roll, BodyAngle::RollName, run.Count);
            step("IDS_POSTSMOOTHING");
            writeBoth(globals, 300 + pitch, SmoothSeries(pitches, BodyAngle::SmoothingWindow, period));
            writeBoth(globals, 300 + roll, SmoothSeries(rolls, BodyAngle::SmoothingWindow, period));
            result.PitchChannel = pitch;
            result.RollChannel = roll;
        }
    }
    if (inertial.YawRate) {
        step("IDS_CALCSLIP");
        const std::vector<double> slip = slipAngles(run, rate, channelValues(run, 300 + inertial.YawRate),
                                                    smoothedLat, KmhPerStoredSpeed(globals), progress);
        for (int slot : {0, 1})
            if (globals.StandardChannel.SlipAngle.GetLength(slot) < run.Count)
                (void)globals.StandardChannel.SlipAngle.SetLength(slot, run.Count + RunSpareSamples);
        writeBoth(globals, 110, slip);
        result.Slip = true;
    }
    return result;
}
