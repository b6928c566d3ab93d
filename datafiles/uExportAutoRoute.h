#pragma once
// Route text for mapping programs: a header line "time;latitude;longitude;velocity(knots);heading" and one
// ';'-separated line per exported sample of run slot 0, CR LF line ends. Latitude and longitude in signed
// decimal degrees (east positive), speed in knots, numbers in the program's decimal separator. The export
// rate is chosen from a list that suits the file's log rate.
#include "core/uGlobal_Variables.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace AutoRoute {
/// The entries of the rate list, in order: every trigger event, 1 minute, 10 s, 5 s, 1 s, 5 Hz, 20 Hz, 100 Hz.
inline constexpr int EntryCount = 8;
inline constexpr int TriggerEntry = 0;

/// How many entries are offered for \a logRate Hz: 6 at 5 Hz, 7 at 20 Hz, 8 at 100 Hz, 4 otherwise.
int OfferedCount(double logRate);
/// The translated texts of the first OfferedCount entries.
QStringList EntryTexts(double logRate);
/// Samples between exported lines for \a entry; 1 for the trigger entry; 0 when the entry exports nothing at
/// this rate.
int Step(int entry, double logRate);

/// One sample's line (without the line end).
QByteArray SampleLine(const TGlobalVariables& globals, qint64 index, char decimalPoint);
/// The whole text for \a entry.
QByteArray Text(const TGlobalVariables& globals, int entry, char decimalPoint,
                const std::function<void(qint64 done, qint64 total)>& progress = {});
} // namespace AutoRoute

struct TRouteExportOutcome {
    bool Ok = false;
    QString Message; ///< translated, when the file could not be written
    qint64 Lines = 0; ///< sample lines written
};

/// Writes the route text for \a entry to \a path, replacing an existing file only by a complete new one.
[[nodiscard]] TRouteExportOutcome WriteRouteFile(const TGlobalVariables& globals, const QString& path, int entry,
                                                 QChar decimalPoint,
                                                 const std::function<void(qint64 done, qint64 total)>& progress = {});
