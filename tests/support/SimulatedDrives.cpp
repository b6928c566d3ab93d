#include "SimulatedDrives.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace SimulatedDrives
{
QList<double> StopAndGoKnots()
{
    return {0.0, 0.1, 0.26, 0.28, 1.0, 5.0, 20.0, 5.0, 0.28, 0.26, 0.1, 0.0};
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
    logger.Current.Velocity = static_cast<std::uint16_t>(std::lround(std::max(0.0, knots) * 100.0));
}

void SetHeading(SimulatedLogger& logger, double degrees)
{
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
    if (n < 1 || n > 32)
        return;
    logger.ExtraMask |= 1U << (n - 1);
    logger.Current.Extra[std::size_t(n - 1)] = std::bit_cast<std::uint32_t>(value);
}

void SetRate(SimulatedLogger& logger, int hz)
{
    logger.TimeStep = static_cast<std::uint32_t>(100 / std::clamp(hz, 5, 100));
}
} // namespace SimulatedDrives
