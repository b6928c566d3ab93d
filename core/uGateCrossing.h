#pragma once
// Gate lines on a local flat earth. Positions are offsets in minutes from a track origin near the circuit;
// longitude minutes are shortened by the origin's longitude scale so that both axes come out in metres. A gate
// line runs through its gate point (point 1) at right angles to the direction from point 2 to point 1; the
// vehicle crosses it when its previous and current positions lie on different sides and the current position
// is within the gate width of the gate point. Pure functions: the stateful interface of TMathsFunctions sits
// on top of them.
#include "uGlobal_Variables.h"

#include <QtGlobal>

/// Metres per minute of latitude.
inline constexpr double MetresPerMinuteOfLatitude = 1853.3404;
/// Earth radius of the sphere the longitude scale is computed on, km.
inline constexpr double GateEarthRadiusKm = 6371.315;
/// Kilometres per degree of latitude on that sphere.
inline constexpr double KmPerDegreeOfLatitude = 111.20042443169142;

/// What kind of gate a test is for: decides which crossing time a crossing stores.
enum class GateLineType : quint8 { Sector = 0, StartFinish = 1, Finish = 2, Split = 3 };

/// One point of the test: X east (longitude), Y north (latitude).
struct GatePoint {
    double x = 0.0;
    double y = 0.0;
};

/// The gate and the vehicle's step across it, all relative to the track origin.
struct GateGeometry {
    GatePoint line1;    ///< gate point
    GatePoint line2;    ///< direction point
    GatePoint previous; ///< vehicle one sample earlier
    GatePoint current;  ///< vehicle now
};

/// Outcome of one crossing test.
struct CrossingResult {
    bool crossed = false;
    /// A vehicle position lay exactly on the origin (both X and Y 0): the step is meaningless, so nothing was
    /// converted or computed and the other fields stay 0.
    bool atOrigin = false;
    /// Signed horizontal distances (metres) of the current and previous positions from the gate line; opposite
    /// signs mean the step crossed it. Callers interpolate the crossing moment from them.
    double offsetCurrent = 0.0;
    double offsetPrevious = 0.0;
    double distance = 0.0; ///< metres from the gate point to the current position
    GateGeometry metres;   ///< the points in metres as tested (point 2 nudged off a due north-south line)
};

/// Length of a degree of longitude divided by that of a degree of latitude at \a latitude (minutes); 1 at the
/// equator, about 0.5 at 60 degrees, 0 at the poles. \a longitude (minutes) only places the two points.
double longitudeScaleAt(double latitude, double longitude);

/// The origin record for a position (minutes), marked set. Used as it stands by programs without real-time
/// mode; the main program's SetTrackOrigin adds the real-time rules around it.
TTrackOrigin trackOriginAt(double latitude, double longitude);

/// \a minutes (offsets from the origin) converted to metres: X by 1853.3404 x \a longitudeScale, Y by 1853.3404.
/// When the gate's two points then share their X, point 2 moves 0.000001 m east so the slope stays finite.
GateGeometry gateToMetres(const GateGeometry& minutes, double longitudeScale);

/// The crossing test for one step, in either direction. A step from one side onto the line counts, a step
/// starting on the line does not. Non-finite input never counts as a crossing.
CrossingResult crossGate(const GateGeometry& minutes, double longitudeScale, double gateWidth);
