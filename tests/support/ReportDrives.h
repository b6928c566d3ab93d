#pragma once
// Synthetic drives for the report generator: a standing start to 110 km/h, a hold, a brake to standstill, a
// brake-trigger press with its event time, and laps through a start/finish gate. Each is a plain list of samples
// that tests feed to the engine directly, write as a logged-data file for the loader, or hand to the reference
// script; the values are rounded as the file stores them, so every reader sees the same numbers.
#include <QByteArray>
#include <QString>

#include <vector>

namespace ReportDrives
{

struct Sample {
    double seconds = 0.0;  ///< time of day
    double speedKmh = 0.0;
    double heading = 90.0; ///< degrees
    double latitude = 0.0; ///< minutes
    double longitude = 0.0;
    double height = 100.0; ///< metres
    int sats = 9;
    bool trigger = false;
    double eventTime = 0.0; ///< seconds between the trigger instant and this sample's report
};

struct Drive {
    int rateHz = 20;
    std::vector<Sample> samples;
};

struct Profile {
    int rateHz = 20;
    double standSeconds = 2.0;
    double accelMs2 = 4.0; ///< at standstill; falls off with speed so crossings land between samples
    double topKmh = 110.0;
    double holdSeconds = 3.0;
    double brakeMs2 = 7.0;
    double endStandSeconds = 2.0;
    double startOfDay = 10.0 * 3600.0 + 15.0; ///< 10:00:15
};

/// Stand, pull away to the top speed, hold it, brake to standstill, stand. Drives due east.
Drive StandingStartHoldBrake(const Profile& profile = {});
/// The brake trigger pressed at \a sample (reported with \a eventTime) and held for \a holdSamples samples.
void PressTrigger(Drive& drive, int sample, double eventTime, int holdSamples = 10);

/// A gate across a circular track, given by its gate point and direction point (minutes).
struct Gate {
    double latitude1 = 0.0, longitude1 = 0.0, latitude2 = 0.0, longitude2 = 0.0;
};
/// \a laps laps of a circle of \a radiusMetres at \a speedKmh, starting a quarter lap before the gate; the gate
/// lies across the track at the circle's northernmost point.
Drive CircleLaps(int rateHz, double speedKmh, double radiusMetres, int laps, Gate& startFinish);
/// Seconds one lap of that circle takes.
double LapSeconds(double speedKmh, double radiusMetres);

/// The drive as a logged-data text file (speeds in km/h, or mph when \a mph, with \a speedDecimals places),
/// with the trigger in the satellites column (+64) and an "Event 1 time" column.
QByteArray ZavText(const Drive& drive, bool mph = false, int speedDecimals = 3);
/// The drive as "rate" then one speed per line in the chosen unit, for the reference script.
QByteArray SpeedList(const Drive& drive, bool mph = false);

/// Speed conversion shared by the builders: km/h per mph.
inline constexpr double KmhPerMph = 1.609344;

} // namespace ReportDrives
