#pragma once
// Small drift runs with known sector crossings: the car drives due east along one latitude, a sample every
// StepMetres, and each gate is a north-south line at a given distance east of the start.
#include "core/uGateCrossing.h"
#include "core/uSectorTable.h"

namespace SectorRuns
{

inline constexpr double Latitude = 3000.0;  ///< minutes (50 degrees north)
inline constexpr double Longitude = 100.0;  ///< minutes, where the run starts
inline constexpr double StepMetres = 2.0;   ///< between two samples

/// The track origin at the run's start.
inline TTrackOrigin Origin()
{
    return trackOriginAt(Latitude, Longitude);
}

/// Longitude (minutes) of a point \a metres east of the start.
inline double LongitudeAt(double metres)
{
    return Longitude + metres / (MetresPerMinuteOfLatitude * Origin().LongitudeScale);
}

/// Longitude of sample \a i.
inline double SampleLongitude(int i)
{
    return LongitudeAt(i * StepMetres);
}

/// A gate line across the road \a metres east of the start, facing the way the car drives.
inline TSectorLine GateAt(double metres)
{
    return {LongitudeAt(metres), Latitude, LongitudeAt(metres - 5.0), Latitude};
}

} // namespace SectorRuns
