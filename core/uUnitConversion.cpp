/*
 * Converts speeds and distances by fixed factors and looks up unit names in tables by unit and
 * language. The functions without a unit argument read the current setting and hand it to the
 * overloads that take one, so the arithmetic is in one place.
 */
#include "uUnitConversion.h"

#include "uGlobal_Variables.h"

#include <array>

namespace {
constexpr int LanguageCount = 4;

// Without global state, 1 selects the km/h row of SpeedNames; the zeros below select metres and
// English.
quint8 velocityUnit() { return GlobalVariables ? GlobalVariables->UnitsOfMeasurement.VelocityUnit : 1; }
quint8 distanceUnit() { return GlobalVariables ? GlobalVariables->UnitsOfMeasurement.DistanceUnit : 0; }
quint8 language() { return GlobalVariables ? GlobalVariables->Options.Language : 0; }
// The conversion factors are fixed; every state object holds the same.
const TConstants& constants()
{
    static const TConstants defaults;
    return defaults;
}

using NameRow = std::array<const char*, LanguageCount>;
// Rows by unit, columns by language: English, French, German, Italian.
constexpr std::array<NameRow, 3> SpeedNames{{
    {"mph", "mil/h", "Meilen/h", "mph"},
    {"km/h", "km/h", "km/h", "km/h"},
    {"knots", "n\u0153uds", "Knoten", "knot"},
}};
// The unit's number is the row index, so the row order must stay in step with the unit values.
constexpr std::array<NameRow, 2> DistanceNames{{
    {"metres", "m\u00e8tres", "meter", "metri"},
    {"feet", "pieds", "fu\u00df", "piedi"},
}};

template <size_t N>
QString unitName(const std::array<NameRow, N>& table, quint8 unit, quint8 lang)
{
    // N comes from the table passed in, so the limit is 3 for speeds and 2 for distances. Anything
    // beyond it gives an empty string.
    if (unit >= N || lang >= LanguageCount)
        return {};
    return QString::fromUtf8(table[unit][lang]);
}
} // namespace

int LanguageToSiLangIndex(quint8 language)
{
    return language >= 1 && language <= 3 ? language + 1 : 1;
}

double SpeedToKmh(double value) { return SpeedToKmh(value, velocityUnit()); }

double KmhToSpeed(double value) { return KmhToSpeed(value, velocityUnit()); }

double DistanceToMetres(double value) { return DistanceToMetres(value, distanceUnit()); }

double SpeedToKmh(double value, quint8 velocityUnit)
{
    // Only miles and knots need a factor; km/h and any unknown unit pass through unchanged.
    switch (velocityUnit) {
    case TUnitsOfMeasurement::Mph:
        return value * constants().KmPerMile;
    case TUnitsOfMeasurement::Knots:
        return value * constants().KmhPerKnot;
    default:
        return value;
    }
}

// Divides by the factors SpeedToKmh multiplies by, so the two undo each other apart from rounding.
double KmhToSpeed(double value, quint8 velocityUnit)
{
    switch (velocityUnit) {
    case TUnitsOfMeasurement::Mph:
        return value / constants().KmPerMile;
    case TUnitsOfMeasurement::Knots:
        return value / constants().KmhPerKnot;
    default:
        return value;
    }
}

double DistanceToMetres(double value, quint8 distanceUnit)
{
    return distanceUnit == TUnitsOfMeasurement::Feet ? value * constants().MetresPerFoot : value;
}

QString SpeedUnitName() { return unitName(SpeedNames, velocityUnit(), language()); }

QString DistanceUnitName() { return unitName(DistanceNames, distanceUnit(), language()); }

QString DistanceUnitName(quint8 distanceUnit, quint8 language)
{
    return unitName(DistanceNames, distanceUnit, language);
}
