#include "uGateCrossing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Stand-ins for a zero direction slope (a gate point due east or west of point 2), so the gate line's slope
// -1/m exists. The previous and current offsets have always used different values; kept so that offsets, and
// the crossing moments interpolated from them, stay what earlier versions gave.
constexpr double PreviousSlopeSubstitute = 0.0000001;
constexpr double CurrentSlopeSubstitute = 0.000001;
// Moves point 2 of a due north-south direction off the vertical.
constexpr double NorthSouthShift = 0.000001;

constexpr double degreesToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

bool isAtOrigin(const GatePoint& p) { return p.x == 0.0 && p.y == 0.0; }

bool isFinite(const GatePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool isFinite(const GateGeometry& g)
{
    return isFinite(g.line1) && isFinite(g.line2) && isFinite(g.previous) && isFinite(g.current);
}

GatePoint pointToMetres(const GatePoint& p, double longitudeScale)
{
    return {p.x * MetresPerMinuteOfLatitude * longitudeScale, p.y * MetresPerMinuteOfLatitude};
}

double directionSlope(const GateGeometry& g, double substitute)
{
    const double m = (g.line2.y - g.line1.y) / (g.line2.x - g.line1.x);
    return m == 0.0 ? substitute : m;
}

// East-west distance from the gate line (through point 1, slope -1/m) to p, measured at p's latitude; its sign
// tells the side. Taken from point 1's own differences, so a position exactly on point 1 (a gate set at this
// very sample) is exactly on the line for every gate, instead of on whichever side rounding puts it.
double offsetFromGate(const GateGeometry& g, double m, const GatePoint& p)
{
    const double k = -1.0 / m;
    return (p.y - g.line1.y) / k - (p.x - g.line1.x);
}

bool onOppositeSides(double offsetPrevious, double offsetCurrent)
{
    return (offsetPrevious > 0.0 && offsetCurrent <= 0.0) || (offsetPrevious < 0.0 && offsetCurrent >= 0.0);
}

// A point on the sphere at colatitude t and azimuth u, km.
struct SpherePoint {
    double x, y, z;
};

SpherePoint spherePoint(double t, double u)
{
    return {GateEarthRadiusKm * std::cos(u) * std::sin(t), GateEarthRadiusKm * std::sin(u) * std::sin(t),
            GateEarthRadiusKm * std::cos(t)};
}
} // namespace

double longitudeScaleAt(double latitude, double longitude)
{
    const double t = std::numbers::pi / 2.0 - degreesToRadians(latitude / 60.0);
    const double u1 = 2.0 * std::numbers::pi - degreesToRadians(longitude / 60.0);
    const double u2 = 2.0 * std::numbers::pi - degreesToRadians(longitude / 60.0 + 1.0);
    const SpherePoint a = spherePoint(t, u1);
    const SpherePoint b = spherePoint(t, u2);
    const double c2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
    const double r2 = 2.0 * GateEarthRadiusKm * GateEarthRadiusKm;
    // Rounding can push the cosine a hair past 1 near the poles; acos would then give NaN.
    const double cosine = std::clamp((r2 - c2) / r2, -1.0, 1.0);
    return GateEarthRadiusKm * std::acos(cosine) / KmPerDegreeOfLatitude;
}

TTrackOrigin trackOriginAt(double latitude, double longitude)
{
    TTrackOrigin origin;
    origin.OriginLatitude = latitude;
    origin.OriginLongitude = longitude;
    origin.LongitudeScale = longitudeScaleAt(latitude, longitude);
    origin.OriginSet = true;
    return origin;
}

GateGeometry gateToMetres(const GateGeometry& minutes, double longitudeScale)
{
    GateGeometry m{pointToMetres(minutes.line1, longitudeScale), pointToMetres(minutes.line2, longitudeScale),
                   pointToMetres(minutes.previous, longitudeScale), pointToMetres(minutes.current, longitudeScale)};
    if (m.line2.x == m.line1.x)
        m.line2.x += NorthSouthShift;
    return m;
}

CrossingResult crossGate(const GateGeometry& minutes, double longitudeScale, double gateWidth)
{
    CrossingResult result;
    // A position exactly at the origin is an unset one. Both coordinates must be 0: a real position can well
    // share the origin's latitude or longitude, since the origin is usually a sample near the start line.
    if (isAtOrigin(minutes.previous) || isAtOrigin(minutes.current)) {
        result.atOrigin = true;
        return result;
    }
    result.metres = gateToMetres(minutes, longitudeScale);
    const GateGeometry& g = result.metres;
    if (!isFinite(g))
        return result;
    result.offsetPrevious = offsetFromGate(g, directionSlope(g, PreviousSlopeSubstitute), g.previous);
    result.offsetCurrent = offsetFromGate(g, directionSlope(g, CurrentSlopeSubstitute), g.current);
    result.distance = std::hypot(g.current.x - g.line1.x, g.current.y - g.line1.y);
    result.crossed =
        onOppositeSides(result.offsetPrevious, result.offsetCurrent) && result.distance <= gateWidth;
    return result;
}
