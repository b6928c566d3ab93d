/*
 * Builds two scripted drives as vectors of samples, which then go one at a time into a simulated
 * logger or, as a whole, into a text file. The clock counts hundredths of a second and advances by
 * 5 per generated sample, which is 20 Hz. Speeds are quantised when a sample is made, and the
 * wheel speeds are derived from the quantised value, so their ratios to the recorded speed hold.
 * The file writers size the channels of a local set of globals first, then store values by index
 * and hand the set to the text writer.
 */
#include "TestProgramDrives.h"

#include "core/uGlobal_Variables.h"
#include "datafiles/uZAV_Writer.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace Drives
{
namespace
{
constexpr double KmhPerKnot = 1.852;
constexpr double MetresPerMinute = 1853.3404;
constexpr double OriginLatitude = 3090.0; // minutes
constexpr double OriginLongitude = 60.0;

// Rounds down to whole quarter knots and returns hundredths of a knot: 19.44 knots holds 77
// quarters and gives 1925. Negative speeds are raised to 0 before the unsigned conversion.
std::uint16_t quarterKnots(double knots)
{
    return static_cast<std::uint16_t>(std::lround(std::floor(std::max(0.0, knots) * 4) * 25));
}

// Multiples of 1/64 are exact in a float at these magnitudes. Gaining 1 knot per second is about
// 0.0524 g, which is stored as 3/64 = 0.046875.
float sixtyFourths(double g)
{
    return static_cast<float>(std::round(g * 64) / 64);
}

// Deceleration while coasting, in knots per second: rolling resistance and air, more with the wind behind
// in one direction, a little different in every test.
double coastDecel(double knots, int run)
{
    const double wind = run % 2 == 0 ? 1.04 : 0.96;
    // Runs 0 and 1 form test 0, runs 2 and 3 test 1, so both directions of a pair share one
    // spread.
    const int test = run / 2;
    // The bracket yields -2, 0, 2, -1, 1 for tests 0 to 4 and then repeats, keeping the spread
    // between 0.996 and 1.004. Run 0 at 30 knots therefore loses 0.71 x 1.04 x 0.996, about 0.735
    // knots per second.
    const double spread = 1.0 + 0.002 * ((test * 7) % 5 - 2);
    return (0.35 + 0.0004 * knots * knots) * wind * spread;
}

// Owns the clock of a coastdown: each add stamps the sample and moves on 50 ms, so the phases of
// the drive join without gaps or repeated times.
class Recorder
{
public:
    explicit Recorder(std::uint32_t start) : m_time(start) {}
    void add(double knots, double xg, double yg)
    {
        Sample s;
        s.Time = m_time;
        s.Velocity = quarterKnots(knots);
        s.X = sixtyFourths(xg);
        s.Y = sixtyFourths(yg);
        samples.push_back(s);
        m_time += 5;
    }
    std::vector<Sample> samples;

private:
    std::uint32_t m_time;
};
} // namespace

// Composes the drive at 20 Hz whatever rate is asked for, and thins or multiplies the finished
// samples at the end. The drive therefore follows the same course at each supported rate.
std::vector<Sample> Coastdown(const CoastdownOptions& o)
{
    Recorder r(o.StartTime);
    for (int i = 0; i < 40; ++i)
        r.add(o.LowKnots, 0, 0);
    for (int run = 0; run < o.Runs; ++run) {
        double knots = o.LowKnots;
        // Speeding up at 1 knot per second, as the IMU feels it, so that the corrected speed keeps up.
        while (knots < o.TopKnots) {
            // 0.05 knots per sample is 1 knot per second, so 5 to 30 knots takes about 25 seconds.
            // The minimum keeps the last step from passing the top speed.
            knots = std::min(o.TopKnots, knots + 0.05);
            r.add(knots, 0.514444 / 9.81, 0);
        }
        // Five seconds at constant speed with no acceleration separate speeding up from coasting.
        for (int i = 0; i < 100; ++i)
            r.add(knots, 0, 0);
        while (knots > o.LowKnots) {
            // The loss is recalculated from the current speed at each sample, so the coast
            // flattens as it slows. The last sample may fall slightly below LowKnots.
            const double decel = coastDecel(knots, run);
            knots -= decel / 20;
            r.add(knots, -decel * 0.514444 / 9.81, 0);
        }
        // The turn at the end of the straight.
        for (int i = 0; i < 60; ++i)
            r.add(o.LowKnots, 0, i < 30 ? 0.1 : -0.1);
    }
    // A rate of 5 keeps every fourth sample. The check for a positive rate must precede the
    // remainder, which would otherwise divide by zero. Rates that do not divide 20, other than
    // 100, get the 20 Hz drive.
    if (o.RateHz > 0 && o.RateHz < 20 && 20 % o.RateHz == 0) {
        std::vector<Sample> coarse;
        for (size_t i = 0; i < r.samples.size(); i += size_t(20 / o.RateHz))
            coarse.push_back(r.samples[i]);
        return coarse;
    }
    if (o.RateHz != 100)
        return r.samples;
    // 100 Hz: four more lines after each 20 Hz sample, so that every fifth line is the 20 Hz drive.
    std::vector<Sample> fine;
    fine.reserve(r.samples.size() * 5);
    for (const Sample& s : r.samples)
        for (std::uint32_t k = 0; k < 5; ++k) {
            Sample copy = s;
            // The copies fill the 50 ms up to the next sample: times t to t + 4 are followed by t
            // + 5. Speed and accelerations are held, not interpolated.
            copy.Time = s.Time + k;
            fine.push_back(copy);
        }
    return fine;
}

// Strings passes and standstills together on one running clock and notes the index at which each
// pass starts. Those indices are taken just before the pass is added, so the order of these calls
// matters.
AquaplaningDrive Aquaplaning(const AquaplaningOptions& o)
{
    AquaplaningDrive d;
    d.StartLineNorth = 100;
    d.BathNorth = 150;
    d.EndLineNorth = 250;
    std::uint32_t time = o.StartTime;
    const auto add = [&](double north, double east, double kmh, double slip) {
        Sample s;
        s.Time = time;
        time += 5;
        s.Velocity = quarterKnots(kmh / KmhPerKnot);
        // The speed as recorded, not as requested: 36 km/h is stored as 1925 hundredths of a knot,
        // or 35.651 km/h, and the wheels are scaled from that.
        const double gps = s.Velocity / 100.0 * KmhPerKnot;
        s.Latitude = OriginLatitude + north / MetresPerMinute;
        // a minute of longitude is shorter than one of latitude by the cosine of the latitude
        s.Longitude = OriginLongitude + east / (MetresPerMinute * std::cos(OriginLatitude / 60 * std::numbers::pi / 180));
        // Slip raises only the first two channels. At a slip of 0.35, channel 1 reads 1.02 x 1.35
        // = 1.377 times the GPS speed.
        for (size_t w = 0; w < 4; ++w)
            s.Wheels[w] = float(gps * WheelRatios[w] * (w < 2 ? 1.0 + slip : 1.0));
        d.Samples.push_back(s);
    };
    // Standing samples lie at the origin, so the position jumps back from the end of one pass to
    // the start of the next.
    const auto stand = [&](int count) {
        for (int i = 0; i < count; ++i)
            add(0, 0, 0, 0);
    };
    // A pass north from 0 to 320 m at a steady speed; slipAt gives the wheel slip at a position.
    const auto pass = [&](double kmh, double east, auto slipAt) {
        // Metres covered in one 50 ms sample: 0.5 at 36 km/h, 0.75 at 54 km/h.
        const double step = kmh / 3.6 / 20;
        for (double north = 0; north <= 320; north += step)
            add(north, east, kmh, slipAt(north));
    };
    const auto noSlip = [](double) { return 0.0; };
    stand(40);
    d.SetPass = int(d.Samples.size());
    const double setStep = 36 / 3.6 / 20;
    for (size_t line = 0; line < 3; ++line) {
        const double at = std::array<double, 3>{d.StartLineNorth, d.BathNorth, d.EndLineNorth}[line];
        // The index of the first sample at or beyond the line. The pass starts at sample 40 and
        // moves 0.5 m per sample, so the line at 100 m gives 40 + 200 = 240. This step must match
        // the speed of the set-line pass.
        d.LineSamples[line] = d.SetPass + int(std::ceil(at / setStep));
    }
    pass(36, 0, noSlip);
    stand(60);
    d.CalibrationPass = int(d.Samples.size());
    pass(36, 0, noSlip);
    stand(60);
    d.YesRun = int(d.Samples.size());
    // The burst lies between the bath line at 150 m and the end line at 250 m. The "No" run slips
    // there too, but by 0.05 instead of 0.35.
    pass(54, 0, [](double north) { return north > 180 && north < 195 ? 0.35 : 0.0; });
    stand(60);
    d.NoRun = int(d.Samples.size());
    pass(45, 0, [](double north) { return north > 160 && north < 240 ? 0.05 : 0.0; });
    stand(60);
    d.SidePass = int(d.Samples.size());
    pass(36, 30, noSlip);
    stand(40);
    return d;
}

void Apply(SimulatedLogger& logger, const Sample& s, int imuSlot, bool wheels, const Sample* extraFrom)
{
    // Only the extra channels come from this sample; status, time, position and speed stay with s.
    const Sample& e = extraFrom ? *extraFrom : s;
    logger.Tag = "$ZAVOL$";
    logger.Mask1 = 0x1F; // status, time, latitude, longitude, speed
    SimulatedLogger::Sample& c = logger.Current;
    c.Status = s.Satellites;
    c.Time = s.Time;
    // Going through a signed integer keeps negative coordinates as two's complement bits in the
    // unsigned field.
    c.Latitude = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(s.Latitude * 100000)));
    c.Longitude = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(s.Longitude * 100000)));
    c.Velocity = s.Velocity;
    c.Extra = {};
    if (wheels) {
        logger.ExtraMask = 0x0F;
        for (size_t w = 0; w < 4; ++w)
            c.Extra[w] = std::bit_cast<std::uint32_t>(e.Wheels[w]);
    } else {
        // Slot 3 gives the mask 0x0C and fills array entries 2 and 3. The slot must be at least 1,
        // as both the shift and the index subtract one.
        logger.ExtraMask = 3u << (imuSlot - 1);
        c.Extra[size_t(imuSlot - 1)] = std::bit_cast<std::uint32_t>(e.X);
        c.Extra[size_t(imuSlot)] = std::bit_cast<std::uint32_t>(e.Y);
    }
    logger.TimeStep = 0;
}

namespace
{
// hhmmss.ss of hundredths of a second since midnight, as the time channel holds it.
double timeOfDay(std::uint32_t t)
{
    // Times past midnight wrap to the start of the day. For example, 3661234 splits into 10 h, 10
    // min and 12.34 s and gives 101012.34.
    t %= 8640000;
    return (t / 360000) * 10000.0 + (t / 6000 % 60) * 100.0 + (t % 6000) / 100.0;
}

// Both runs of the writer's globals hold count samples at rateHz in the channels given by id.
void sizeRuns(TGlobalVariables& globals, const std::vector<int>& channels, int count, double rateHz)
{
    for (int slot : {0, 1}) {
        for (const int id : channels)
            (void)globals.ChannelById(id)->SetLength(slot, count);
        globals.FileData.SetSampleCount(slot, count);
        globals.FileData.SetLogRate(slot, rateHz);
        globals.FileData.SetFileName(slot, QStringLiteral("drive.zav"));
    }
}
} // namespace

bool WriteDriveFile(const QString& path, const std::vector<Sample>& samples, double rateHz)
{
    TGlobalVariables globals(QStringLiteral("Drive Writer"));
    const int count = int(samples.size());
    sizeRuns(globals, {0, 1, 4}, count, rateHz);
    for (int slot : {0, 1}) {
        // The two acceleration channels are reached by number instead of id, so sizeRuns does not
        // cover them and they are sized here.
        TCANChannelData* x = globals.CANChannel(1);
        TCANChannelData* y = globals.CANChannel(2);
        (void)x->SetLength(slot, count);
        (void)y->SetLength(slot, count);
        for (int i = 0; i < count; ++i) {
            const Sample& s = samples[size_t(i)];
            globals.ChannelById(0)->SetValueFromDouble(slot, i, s.Satellites);
            globals.ChannelById(1)->SetValueFromDouble(slot, i, timeOfDay(s.Time));
            // A quarter knot is 0.463 km/h, so each recorded speed is a multiple of that.
            globals.ChannelById(4)->SetValueFromDouble(slot, i, s.Velocity / 100.0 * KmhPerKnot);
            x->SetValue(slot, i, s.X);
            y->SetValue(slot, i, s.Y);
        }
    }
    globals.FileData.SetCANChannelCount(2);
    globals.CANChannel(1)->SetName(QStringLiteral("x_accel"));
    globals.CANChannel(2)->SetName(QStringLiteral("y_accel"));
    globals.CANChannel(1)->SetUnits(QStringLiteral("g"));
    globals.CANChannel(2)->SetUnits(QStringLiteral("g"));
    TSaveChannels channels;
    channels["Sats_CheckBox"] = true;
    channels["Time_CheckBox"] = true;
    channels["Vel_CheckBox"] = true;
    channels.Modules[0] = channels.Modules[1] = true;
    // Any status other than Written counts as failure.
    return WriteTextRun(globals, path, channels, {}).Status == TWriteStatus::Written;
}

bool WriteCircuitFile(const QString& path, const QList<SimulatedCircuit::TSample>& samples, double rateHz)
{
    TGlobalVariables globals(QStringLiteral("Drive Writer"));
    const int count = int(samples.size());
    constexpr int Sats = 0, Time = 1, Latitude = 2, Longitude = 3, Speed = 4, Heading = 5;
    sizeRuns(globals, {Sats, Time, Latitude, Longitude, Speed, Heading}, count, rateHz);
    // Both slots receive the same samples, as in WriteDriveFile.
    for (int slot : {0, 1})
        for (int i = 0; i < count; ++i) {
            const SimulatedCircuit::TSample& s = samples[i];
            globals.ChannelById(Sats)->SetValueFromDouble(slot, i, s.Satellites);
            globals.ChannelById(Time)->SetValueFromDouble(slot, i, timeOfDay(s.Time));
            globals.ChannelById(Latitude)->SetValueFromDouble(slot, i, s.Latitude);
            globals.ChannelById(Longitude)->SetValueFromDouble(slot, i, s.Longitude);
            // These speeds arrive in knots, not hundredths, and are converted without rounding to
            // quarter knots.
            globals.ChannelById(Speed)->SetValueFromDouble(slot, i, s.SpeedKnots * KmhPerKnot);
            globals.ChannelById(Heading)->SetValueFromDouble(slot, i, s.Heading);
        }
    TSaveChannels channels;
    for (const char* box : {"Sats_CheckBox", "Time_CheckBox", "Lat_CheckBox", "Long_CheckBox", "Vel_CheckBox",
                            "Head_CheckBox"})
        channels[box] = true;
    return WriteTextRun(globals, path, channels, {}).Status == TWriteStatus::Written;
}

} // namespace Drives
