#pragma once
// Conversion between the display units chosen by the user and the fixed km/h and metres, and the unit names in
// the user's language. Each function reads the units and language of GlobalVariables at the moment of the call
// (km/h, metres and English when there is no GlobalVariables).
#include <QString>

/// Translator language index for an options language: 1 gives 2, 2 gives 3, 3 gives 4, anything else 1.
int LanguageToSiLangIndex(quint8 language);
/// Display velocity to km/h.
double SpeedToKmh(double value);
/// km/h to display velocity.
double KmhToSpeed(double value);
/// Display distance to metres. There is deliberately no inverse: callers divide by MetresPerFoot.
double DistanceToMetres(double value);
/// Name of the display velocity unit in the user's language; empty for an unknown unit or language.
QString SpeedUnitName();
/// Name of the display distance unit in the user's language; empty for an unknown unit or language.
QString DistanceUnitName();

// The same for the units and language of a given state rather than the program's (code that is handed its
// state by reference converts with that state's units).
double SpeedToKmh(double value, quint8 velocityUnit);
double KmhToSpeed(double value, quint8 velocityUnit);
double DistanceToMetres(double value, quint8 distanceUnit);
QString DistanceUnitName(quint8 distanceUnit, quint8 language);
