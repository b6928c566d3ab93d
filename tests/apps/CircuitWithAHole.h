#pragma once
// A circuit log with a hole in its time, as a logged-data file: a circle driven at a steady speed across
// midnight, with samples lost on the way.
#include "support/ReportDrives.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OverGaps
{
constexpr int RateHz = 20;
constexpr double RadiusMetres = 120.0;
constexpr double SpeedKmh = 92.6; // 50 knots
constexpr double MetresPerMinute = 1853.3404;
constexpr double CentreLatitude = 3120.0; // minutes
constexpr double CentreLongitude = 61.0;  // minutes, positive west
constexpr int StandingSamples = 40;
constexpr double StartOfDay = 86340.0; // 23:59:00: the laps run across midnight
constexpr int LostSamples = 46;        // a hole of 2.35 s
// Round the circle at a steady speed the lateral acceleration is v^2 / r.
inline const double TrueLateralG = std::pow(SpeedKmh / 3.6, 2) / RadiusMetres / 9.8065;

constexpr double ClimbKmh = 3.6; // the circle climbs 1 m a second, a helix
// A circle driven clockwise at a steady speed, logged at 20 Hz with 8 satellites: standing, then \a seconds
// of driving, then standing. The \a lost samples after the first \a holeAfter seconds of driving never
// reached the file.
inline ReportDrives::Drive circuit(double seconds, double holeAfter, int lost)
{
    ReportDrives::Drive drive;
    drive.rateHz = RateHz;
    const double omega = SpeedKmh / 3.6 / RadiusMetres; // radians per second
    const double scale = std::cos(CentreLatitude / 60.0 * std::numbers::pi / 180.0);
    const double startAngle =
        10.0 * std::numbers::pi / 180.0; // a heading of 0 reads as missing to the repair
    const int moving = int(seconds * RateHz);
    const int holeFrom = StandingSamples + int(holeAfter * RateHz);
    for (int k = 0; k < StandingSamples + moving + StandingSamples; ++k) {
        if (k >= holeFrom && k < holeFrom + lost) continue;
        const int m = std::clamp(k - StandingSamples, 0, moving - 1);
        const bool isMoving = k >= StandingSamples && k < StandingSamples + moving;
        const double angle = startAngle + omega * m / RateHz;
        ReportDrives::Sample s;
        s.seconds = std::fmod(StartOfDay + double(k) / RateHz, 86400.0);
        s.speedKmh = isMoving ? SpeedKmh : 0.0;
        s.heading = std::fmod(angle * 180.0 / std::numbers::pi, 360.0);
        s.latitude = CentreLatitude + RadiusMetres * std::sin(angle) / MetresPerMinute;
        s.longitude = CentreLongitude + RadiusMetres * std::cos(angle) / (MetresPerMinute * scale);
        s.sats = 8;
        drive.samples.push_back(s);
    }
    return drive;
}

// The drive as a logged-data file with a vertical-velocity column: a steady climb while driving.
inline QByteArray zavText(const ReportDrives::Drive& drive)
{
    QList<QByteArray> lines = ReportDrives::ZavText(drive).split('\n');
    bool data = false;
    for (QByteArray& line : lines) {
        const QByteArray text = line.trimmed();
        if (text == "Event 1 time")
            line = "Event 1 time\r\nvertical velocity kmh\r";
        else if (text == "sats time lat long velocity heading height event1")
            line = text + " vert-vel\r";
        else if (text == "[data]")
            data = true;
        else if (data && !text.isEmpty())
            line = text + (text.contains(" 000.000 ") ? " 0.000\r" : " 3.600\r");
    }
    return lines.join('\n');
}
} // namespace OverGaps
