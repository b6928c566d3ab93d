#pragma once
// A performance-test drive for the report generator, the same samples as a live stream from the simulated
// logger and as a logged-data file: standing, a standing start up to the top speed, a hold, braking to a
// standstill and standing again, heading east. A brake-trigger press may be put at a chosen sample, with
// the event time (seconds before that sample) the logger reports there. Speeds are quantised to the
// stream's hundredths of a knot, so a file and a stream of one drive hold equal values.
#include "SimulatedLogger.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace SimulatedTestDrive
{
struct TOptions {
    int RateHz = 20;
    double TopKmh = 110.0;
    double AccelMs2 = 4.0;
    double BrakeMs2 = 8.0;
    int StandingSamples = 20; ///< before the start and after the stop
    int HoldSamples = 40;     ///< at the top speed
    int TriggerSample = -1;   ///< first sample with the trigger pressed (-1: none); held until the end
    double EventTime = 0.0;   ///< seconds, reported on the trigger sample
    double StartOfDay = 36000.0;
    double Latitude = 3120.0; ///< minutes
};

struct TSample {
    std::uint32_t Time = 0; ///< hundredths since midnight
    double SpeedKnots = 0;  ///< hundredths of a knot exactly
    double Heading = 90;
    double Latitude = 0, Longitude = 0; ///< minutes, longitude positive west
    bool Trigger = false;
    double EventTime = 0; ///< seconds; non-zero only on the press
    int Satellites = 9;
};

/// The drive sample by sample.
QList<TSample> Drive(const TOptions& options);
/// The index of the first sample after the standing start whose speed is at least \a kmh.
int FirstSampleAtLeast(const QList<TSample>& drive, double kmh);

/// Makes \a logger a third-generation logger whose packets carry satellites, time, position, speed, heading
/// and the event time; the program finds the rate from the samples' times.
void Prepare(SimulatedLogger& logger);
/// Puts a sample into the logger's current fields.
void Apply(SimulatedLogger& logger, const TSample& sample);

/// The drive as a logged-data file (satellites + 64 while the trigger is pressed, the event 1 time).
QByteArray ZavText(const QList<TSample>& drive, int rateHz);
bool WriteZav(const QString& path, const QList<TSample>& drive, int rateHz);
} // namespace SimulatedTestDrive
