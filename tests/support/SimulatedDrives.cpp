/*
 * Computes the values of a simulated drive and writes them into the logger's sample fields,
 * converted to the unscaled integers its packets carry. The setters only change the logger's state
 * and send nothing, so a test sets the fields before the sample goes out. The speed and heading
 * functions keep no state, so the same input gives the same result.
 */
#include "SimulatedDrives.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace SimulatedDrives
{
namespace
{
constexpr double StopAndGoStandSeconds = 3.0;
constexpr double StopAndGoTopMetresPerSecond = 60.0 / 3.6;
constexpr double StopAndGoPullAway = 2.5; // m/s^2
constexpr double StopAndGoBraking = 5.0;  // m/s^2
constexpr double StopAndGoCruiseSeconds = 5.0;
constexpr double KnotsPerMetrePerSecond = 3600.0 / 1852.0;
} // namespace

QList<double> StopAndGoKnots()
{
    return {0.0, 0.1, 0.26, 0.28, 1.0, 5.0, 20.0, 5.0, 0.28, 0.26, 0.1, 0.0};
}

double StopAndGoCycleSeconds()
{
    return StopAndGoStandSeconds + StopAndGoTopMetresPerSecond / StopAndGoPullAway + StopAndGoCruiseSeconds +
           StopAndGoTopMetresPerSecond / StopAndGoBraking;
}

double StopAndGoKnotsAt(double seconds)
{
    // One cycle lasts 3 + 6.67 + 5 + 3.33, about 18 seconds, so 20 seconds counts as about 2,
    // still standing. Negative times count as 0.
    const double t = std::fmod(std::max(0.0, seconds), StopAndGoCycleSeconds());
    const double pullingFrom = StopAndGoStandSeconds;
    const double cruisingFrom = pullingFrom + StopAndGoTopMetresPerSecond / StopAndGoPullAway;
    const double brakingFrom = cruisingFrom + StopAndGoCruiseSeconds;
    double speed = 0.0;
    if (t >= brakingFrom)
        speed = std::max(0.0, StopAndGoTopMetresPerSecond - StopAndGoBraking * (t - brakingFrom));
    else if (t >= cruisingFrom)
        speed = StopAndGoTopMetresPerSecond;
    else if (t >= pullingFrom)
        speed = StopAndGoPullAway * (t - pullingFrom);
    return speed * KnotsPerMetrePerSecond;
}

QList<double> HeadingsPastNorth()
{
    QList<double> headings;
    for (int h = 350; h <= 370; h += 2)
        headings << double(h % 360);
    return headings;
}

void SetSpeedKnots(SimulatedLogger& logger, double knots)
{
    // 0.27 knots becomes 27; the 16-bit field holds at most 655.35 knots.
    logger.Current.Velocity = static_cast<std::uint16_t>(std::lround(std::max(0.0, knots) * 100.0));
}

void SetHeading(SimulatedLogger& logger, double degrees)
{
    // Adding a full turn first brings -10 to 350, sent as 35000; fmod alone would keep the minus
    // sign.
    logger.Current.Heading = static_cast<std::uint16_t>(std::lround(std::fmod(degrees + 360.0, 360.0) * 100.0));
}

void SetTimeOfDay(SimulatedLogger& logger, double seconds)
{
    logger.Current.Time = static_cast<std::uint32_t>(std::llround(seconds * 100.0));
}

void SetStatus(SimulatedLogger& logger, int satellites, bool dgps, bool brake)
{
    logger.Current.Status =
        static_cast<std::uint8_t>((satellites & 0x1F) | (dgps ? 0x80 : 0) | (brake ? 0x40 : 0));
}

void SetExtraChannel(SimulatedLogger& logger, int n, float value)
{
    // Outside 1 to 32 the shift below would be undefined.
    if (n < 1 || n > 32)
        return;
    logger.ExtraMask |= 1U << (n - 1);
    logger.Current.Extra[std::size_t(n - 1)] = std::bit_cast<std::uint32_t>(value);
}

void SetRate(SimulatedLogger& logger, int hz)
{
    // The step is in whole hundredths: 20 Hz gives 5, 30 Hz gives 3.
    logger.TimeStep = static_cast<std::uint32_t>(100 / std::clamp(hz, 5, 100));
}
} // namespace SimulatedDrives
