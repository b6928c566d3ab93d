#pragma once
// Drives the simulated logger streams for the live windows: a stop-and-go drive crossing the moving
// threshold both ways, a heading passing north, the time of day, the status bits, extra channels and the
// sample rate. Each writes the simulator's sample fields as the logger sends them.
#include "SimulatedLogger.h"

#include <QList>

namespace SimulatedDrives
{
/// Speed in knots of a stop-and-go drive at \a seconds from its start, as a car drives it: standing, pulling
/// away (past 0.27 knots) at 2.5 m/s^2 to 60 km/h, cruising, braking at 5 m/s^2, standing again; repeated.
double StopAndGoKnotsAt(double seconds);
/// Speeds in knots one step each, standing, creeping past the 0.27-knot moving threshold, cruising and
/// stopping: for tests of the thresholds, not a drive a car could make.
QList<double> StopAndGoKnots();
/// Seconds of one stop-and-go cycle.
double StopAndGoCycleSeconds();
/// Headings from 350 degrees through north to 10 degrees, 2 degrees apart.
QList<double> HeadingsPastNorth();

void SetSpeedKnots(SimulatedLogger& logger, double knots);
void SetHeading(SimulatedLogger& logger, double degrees);
/// Time of day in seconds, sent in hundredths (rounded).
void SetTimeOfDay(SimulatedLogger& logger, double seconds);
/// Satellites (0..31) with the DGPS (bit 7) and brake-trigger (bit 6) status bits.
void SetStatus(SimulatedLogger& logger, int satellites, bool dgps, bool brake);
/// Extra channel n (1..32) as a float, switched on in the extra-channel mask.
void SetExtraChannel(SimulatedLogger& logger, int n, float value);
/// Samples per second 5..100: the time step between samples follows.
void SetRate(SimulatedLogger& logger, int hz);
} // namespace SimulatedDrives
