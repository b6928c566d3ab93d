/*
 * Computes a circular drive from its options and feeds it to the simulated logger or a CSV file.
 * Drive lays out standing, moving and again standing samples at a fixed rate; PassTimes derives
 * the expected lap times from the same lap length and sample count, so both must keep using
 * movingSamples and lapSeconds. Looped picks a sample for an endless run, and Apply converts it to
 * the logger's integer fields.
 */
#include "SimulatedCircuit.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace SimulatedCircuit
{
namespace
{
constexpr double MetresPerMinute = 1853.3404;
constexpr double MetresPerSecondPerKnot = 1852.0 / 3600.0;

double lapSeconds(const TOptions& o)
{
    // Circumference over speed: 120 m at 50 knots is 753.98 m at 25.72 m/s, about 29.31 s.
    return 2 * std::numbers::pi * o.RadiusMetres / (o.SpeedKnots * MetresPerSecondPerKnot);
}

// The vehicle stands this many steps before the line, so its first moving steps cross it.
constexpr int StepsBeforeLine = 3;

// Moving samples: the laps from the line, the steps up to it, and one past it at the end, so the last lap
// is driven through the line too.
int movingSamples(const TOptions& o)
{
    // Rounded up so the laps are complete: 3 laps at 20 Hz need 1758.75 steps, so 1759 + 3 + 1 =
    // 1763 samples.
    return int(std::ceil(o.Laps * lapSeconds(o) * o.RateHz)) + StepsBeforeLine + 1;
}

// Position and heading at angle a (radians from the southern point, anticlockwise).
TSample placed(const TOptions& o, double a)
{
    TSample s;
    const double east = o.RadiusMetres * std::sin(a);
    const double north = -o.RadiusMetres * std::cos(a);
    // A minute of longitude shrinks with the cosine of the latitude; the centre's latitude, turned
    // from minutes into radians, serves for the whole circle.
    const double scale = std::cos(o.CentreLatitude / 60.0 * std::numbers::pi / 180.0);
    s.Latitude = o.CentreLatitude + north / MetresPerMinute;
    // Longitude counts positive to the west, so going east subtracts.
    s.Longitude = o.CentreLongitude - east / (MetresPerMinute * scale);
    // Angle 0 gives 90 (east) and a quarter turn gives 0 (north). fmod keeps the sign of its
    // argument, so the added 3600 keeps the result from going negative for up to ten turns.
    s.Heading = std::fmod(90.0 - a * 180.0 / std::numbers::pi + 3600.0, 360.0);
    return s;
}
} // namespace

QList<TSample> Drive(const TOptions& o)
{
    QList<TSample> samples;
    const double period = 1.0 / o.RateHz;
    const int moving = movingSamples(o);
    // Distance covered in one sample divided by the radius, which is the angle in radians.
    const double angleStep = o.SpeedKnots * MetresPerSecondPerKnot * period / o.RadiusMetres;
    const double startAngle = -StepsBeforeLine * angleStep;
    const int total = o.StandingSamples + moving + o.StandingSamples;
    for (int i = 0; i < total; ++i) {
        // The clamp holds the vehicle at its first position while standing before the laps, and at
        // its final one afterwards.
        const int m = std::clamp(i - o.StandingSamples, 0, moving);
        TSample s = placed(o, startAngle + m * angleStep);
        const bool isMoving = i >= o.StandingSamples && i < o.StandingSamples + moving;
        s.SpeedKnots = isMoving ? o.SpeedKnots : 0.0;
        const long long hundredths = std::llround((o.StartOfDay + i * period) * 100.0);
        // Wraps at midnight: from 86340 s at 20 Hz, sample 1200 falls on 8640000 hundredths and
        // becomes 0.
        s.Time = std::uint32_t(hundredths % 8640000);
        s.MemoryAddress = std::uint32_t(0x1000 + 64 * i);
        // The drop-out takes the end of each group: with 300 and 4, moving samples 296 to 299,
        // then 596 to 599.
        if (isMoving && o.DropOutEvery > 0 && (i - o.StandingSamples) % o.DropOutEvery >= o.DropOutEvery - o.DropOutLength)
            s.Satellites = 2;
        samples << s;
    }
    return samples;
}

QList<double> PassTimes(const TOptions& o, int sampleIndex)
{
    const double period = 1.0 / o.RateHz;
    const int moving = movingSamples(o);
    const double first = o.StartOfDay + sampleIndex * period;
    // Time of the first sample after the moving ones, where the vehicle reaches its final
    // position. With the default options, sample 43 stands on the line at 86342.15 s and the end
    // is 86430.15 s, so three passes fit, the last about 0.06 s before the end.
    const double end = o.StartOfDay + (o.StandingSamples + moving) * period;
    QList<double> times;
    for (double t = first + lapSeconds(o); t <= end; t += lapSeconds(o))
        times << std::fmod(t, 86400.0);
    return times;
}

TSample Looped(const QList<TSample>& drive, qint64 step)
{
    constexpr qint64 HundredthsPerDay = 8640000;
    const qint64 count = drive.size();
    if (count == 0)
        return {};
    TSample s = drive[step % count];
    if (count < 2)
        return s;
    // Adding a day before the remainder keeps the step positive when midnight falls between the
    // first two samples.
    const qint64 period = (qint64(drive[1].Time) - drive[0].Time + HundredthsPerDay) % HundredthsPerDay;
    // The integer division comes first and yields whole passes: 1843 samples 5 hundredths apart
    // move the time on by 9215 per pass. The step must not be negative.
    s.Time = std::uint32_t((s.Time + step / count * count * period) % HundredthsPerDay);
    return s;
}

void Apply(SimulatedLogger& logger, const TSample& s)
{
    SimulatedLogger::Sample& c = logger.Current;
    c.Time = s.Time;
    // Hundred-thousandths of a minute; going through the signed type keeps a negative value's
    // two's complement bits.
    c.Latitude = std::uint32_t(std::int32_t(std::llround(s.Latitude * 100000)));
    c.Longitude = std::uint32_t(std::int32_t(std::llround(s.Longitude * 100000)));
    c.Velocity = std::uint16_t(std::lround(s.SpeedKnots * 100));
    // The remainder turns a heading that rounds up to 36000 into 0.
    c.Heading = std::uint16_t(std::lround(s.Heading * 100) % 36000);
    // The low five bits hold the satellite count; the upper three keep what the logger had set.
    c.Status = std::uint8_t((c.Status & 0xE0) | (s.Satellites & 0x1F));
    c.RamAddress = s.MemoryAddress;
    c.CardBufferSize = std::uint16_t(s.MemoryAddress & 0xFFFF);
    logger.TimeStep = 0; // the drive gives every time itself
}

bool WriteCsv(const QString& path, const QList<TSample>& samples)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const TSample& s : samples)
        file.write(QStringLiteral("%1,%2,%3,%4\n")
                       .arg(s.Time / 100.0, 0, 'f', 2)
                       .arg(s.Latitude, 0, 'f', 6)
                       .arg(s.Longitude, 0, 'f', 6)
                       .arg(s.Satellites)
                       .toLatin1());
    return true;
}
} // namespace SimulatedCircuit
