#pragma once
// Finding a test's samples again from the times stored with its GRAPH/SAVE icon, and the unit names in the
// results grid's headers. Plain functions, no widgets.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Where a test's start and end times lie in run slot 0's time channel.
struct TTestSpanSearch {
    int StartSample = -1; ///< first sample whose time equals the start time; -1 not found
    int EndSample = -1;   ///< first sample whose time equals the end time; -1 not found
    /// The box shown when one or both were not found (not translated); empty when both were.
    QString Error;
    [[nodiscard]] bool Found() const { return StartSample >= 0 && EndSample >= 0; }
    /// The first sample a saved section takes: the one before the start, or the start when it is sample 0.
    [[nodiscard]] int SaveFrom() const { return StartSample > 0 ? StartSample - 1 : StartSample; }
};

/// Two times are the same when they differ by at most the larger of 1e-12 and 1e-12 times the smaller
/// magnitude.
[[nodiscard]] bool SameTime(double a, double b);

/// Scans time(0) .. time(count - 1) from the first sample and stops once both times were found.
[[nodiscard]] TTestSpanSearch FindTestSpan(const std::function<double(int)>& time, int count, double startTime,
                                           double endTime, const QString& fileName);

/// The unit names a header change works with, each as shown in brackets.
struct TUnitTitles {
    QStringList Subjects;       ///< header words that carry units ("Speed", "Dist", "Height", ...)
    QStringList DistanceUnits;  ///< the distance unit names ("m", "f")
    QString CurrentDistance;    ///< the first letter of the current distance unit's name
    QString PreviousSpeed;      ///< the speed unit in force before the change
    QString CurrentSpeed;       ///< the speed unit now
    QStringList Accelerations;  ///< the acceleration unit names ("g", "m/s²", "ft/s²")
    QString TestAcceleration;   ///< the test's acceleration unit
};

/// The header with its bracketed units brought to the current ones; nullopt when the header carries no
/// unit subject or nothing changed.
[[nodiscard]] std::optional<QString> RetitleUnitHeader(const QString& header, const TUnitTitles& titles);

/// The unit titles of the program's current units and language, with the test's acceleration unit (0 g,
/// 1 m/s², 2 ft/s²).
[[nodiscard]] TUnitTitles CurrentUnitTitles(int testAccelerationUnit);
