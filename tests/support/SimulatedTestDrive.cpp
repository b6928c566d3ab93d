/*
 * Turns a generated drive into input for the simulated logger, and writes the same drive as a file
 * for comparison. AtStreamResolution comes first so that both routes start from equal speeds.
 * Prepare then sets up the logger's packet fields once, and Apply overwrites its current sample
 * for each step of the drive.
 */
#include "SimulatedTestDrive.h"

#include <QFile>

#include <bit>
#include <cmath>

namespace
{
constexpr double DriveKmhPerKnot = 1.852;
constexpr std::uint32_t Mask1Height = 1u << 6;
constexpr std::uint32_t Mask1EventTime = 1u << 28;
constexpr int FileSpeedDecimals = 5; // hundredths of a knot in km/h
} // namespace

namespace SimulatedTestDrive
{
ReportDrives::Drive AtStreamResolution(ReportDrives::Drive drive)
{
    for (ReportDrives::Sample& s : drive.samples)
        s.speedKmh = std::round(s.speedKmh / DriveKmhPerKnot * 100.0) / 100.0 * DriveKmhPerKnot;
    return drive;
}

bool WriteZav(const QString& path, const ReportDrives::Drive& drive)
{
    QFile file(path);
    const QByteArray text = ReportDrives::ZavText(drive, false, FileSpeedDecimals);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

void Prepare(SimulatedLogger& logger)
{
    logger.Tag = "$ZAVOL$";
    logger.Mask1 = 0x3F | Mask1Height | Mask1EventTime;
    logger.TimeStep = 0; // every sample brings its own time
}

void Apply(SimulatedLogger& logger, const ReportDrives::Sample& s)
{
    SimulatedLogger::Sample& c = logger.Current;
    c.Time = std::uint32_t(std::llround(s.seconds * 100.0));
    c.Latitude = std::uint32_t(std::int32_t(std::llround(s.latitude * 100000)));
    c.Longitude = std::uint32_t(std::int32_t(std::llround(s.longitude * 100000)));
    c.Velocity = std::uint16_t(std::lround(s.speedKmh / DriveKmhPerKnot * 100));
    // The remainder is taken after rounding, so 359.996 degrees becomes 36000 and wraps to 0.
    c.Heading = std::uint16_t(std::lround(s.heading * 100) % 36000);
    c.Height = std::int32_t(std::lround(s.height * 100));
    c.Status = std::uint8_t((s.sats & 0x1F) | (s.trigger ? 0x40 : 0));
    c.Event1 = std::bit_cast<std::uint32_t>(float(s.eventTime));
}
} // namespace SimulatedTestDrive
