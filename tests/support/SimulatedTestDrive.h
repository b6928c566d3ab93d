#pragma once
// The report generator's synthetic drives as a live stream of the simulated logger: a third-generation logger
// whose packets carry satellites with the trigger bit, time, position, speed, heading, height and the event
// time. Speeds are brought to the stream's hundredths of a knot first, so that the same drive written as a
// file (with five decimals of km/h) holds exactly the values the stream delivers.
#include "ReportDrives.h"
#include "SimulatedLogger.h"

namespace SimulatedTestDrive
{
/// \a drive with every speed rounded to hundredths of a knot.
ReportDrives::Drive AtStreamResolution(ReportDrives::Drive drive);
/// The drive as a file whose speeds keep the stream's resolution.
bool WriteZav(const QString& path, const ReportDrives::Drive& drive);

/// Makes \a logger send the fields the drives fill; the program finds the rate from the samples' times.
void Prepare(SimulatedLogger& logger);
/// Puts a sample into the logger's current fields.
void Apply(SimulatedLogger& logger, const ReportDrives::Sample& sample);
} // namespace SimulatedTestDrive
