#pragma once
// The aquaplaning program's files. "config.ini": ten lines, one setting each, in a fixed order. Results
// files: tab-separated text, a header line, then one line per run with each of its six cells followed by a
// TAB. Lines end with CR LF, as the files have always been written.
#include "uAquaplaning.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ZoreredarFiles
{

inline constexpr char ConfigFileName[] = "config.ini";
inline constexpr char ConfigFirstLine[] = "Zoreredar Software Configuration File V1.0";

/// The ten lines of the settings.
[[nodiscard]] QByteArray ConfigText(const TAquaplaningSettings& settings);

struct ConfigRead {
    bool Ok = false;
    TAquaplaningSettings Settings; ///< the values read; the defaults given when !Ok
    int Line = 0;                  ///< 1-based line at fault
};
/// Reads the whole text into a copy of defaults; a damaged text gives !Ok and the defaults unchanged.
[[nodiscard]] ConfigRead ReadConfig(const QByteArray& text, const TAquaplaningSettings& defaults);

/// "Run:" TAB "Ent Speed (km/h):" ... "AP Occurred:" for the units.
[[nodiscard]] QByteArray ResultsHeader(const TAquaplaningSettings& settings);
/// What goes between text (a results file's bytes, empty when there is none) and new run lines so that
/// they stand under a header naming their units: the header unless the text's last header line is that of
/// the units, after a line end when the text's last line lacks one.
[[nodiscard]] QByteArray BeforeNewRows(const QByteArray& text, const TAquaplaningSettings& settings);
/// One run's line: its six cells, each followed by a TAB.
[[nodiscard]] QByteArray ResultsLine(const TAquaplaning& test, int row);
/// The highest run number of a results file's run lines ("Run " and the number); 0 when there is none.
[[nodiscard]] int LastRunNumber(const QByteArray& text);

} // namespace ZoreredarFiles
