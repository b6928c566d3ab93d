#pragma once
// A circuit for the simulated logger: a closed track (a circle) driven lap after lap at a steady speed, with
// positions, heading and speed agreeing, a standstill before and after, satellite drop-outs, a run across
// midnight and an advancing memory address. It knows when it passed its start line, so a test can compare
// the laps timed by the program with the laps driven.
#include "SimulatedLogger.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace SimulatedCircuit
{
struct TOptions {
    int RateHz = 20;
    double RadiusMetres = 120.0;
    double SpeedKnots = 50.0;
    int Laps = 3;
    int StandingSamples = 40;      ///< before and after the laps
    double StartOfDay = 86340.0;   ///< 23:59:00, so the laps run across midnight
    int DropOutEvery = 300;        ///< every n-th moving sample starts a drop-out (0: none)
    int DropOutLength = 4;         ///< samples with 2 satellites
    double CentreLatitude = 3120.0;  ///< minutes
    double CentreLongitude = 61.0;   ///< minutes, positive west
};

/// One sample as the logger sends it.
struct TSample {
    std::uint32_t Time = 0; ///< hundredths since midnight
    double Latitude = 0, Longitude = 0; ///< minutes
    double SpeedKnots = 0, Heading = 0;
    int Satellites = 8;
    std::uint32_t MemoryAddress = 0;
};

/// The whole drive, sample by sample. The start line is the circle's southern point; the vehicle runs
/// anticlockwise seen from above, leaving it heading east.
QList<TSample> Drive(const TOptions& options);
/// Seconds of the day at which the vehicle came back to where it was at sample \a sampleIndex (a moving
/// sample): the laps it drove through a gate set there.
QList<double> PassTimes(const TOptions& options, int sampleIndex);
/// Sample \a step of the drive driven again and again, as a logger's clock sees it: each pass runs on in
/// time from the one before instead of going back to the drive's start.
TSample Looped(const QList<TSample>& drive, qint64 step);
/// Puts a sample into the logger's current fields (mask bit 26 carries the memory address).
void Apply(SimulatedLogger& logger, const TSample& sample);
/// Writes the drive as "time,latitude,longitude,satellites" lines (time in seconds of the day).
bool WriteCsv(const QString& path, const QList<TSample>& samples);
} // namespace SimulatedCircuit
