#pragma once
// KML for the globe viewer: the export writes each chosen run as a line of points (longitude, latitude,
// height), optionally the start/finish and split gates and the brake-trigger presses as labelled points,
// one element per line with CR LF; the import reads the coordinates of a KML file back as a 1 Hz run with
// position and height only. Stored longitudes are minutes positive to the west; KML's are degrees positive
// to the east. An import reads the whole file before any run changes, so a bad file changes nothing.
#include "core/uGlobal_Variables.h"

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class TMathsFunctions;

/// One run to export.
struct TKMLRun {
    int Slot = 1;          ///< 1 main run, 2..4 compare runs
    double OffsetX = 0.0;  ///< display distance unit; moves the longitudes
    double OffsetY = 0.0;  ///< display distance unit; moves the latitudes
    std::optional<QRgb> Colour; ///< the graph's trace colour; nothing: red
};

struct TKMLExportOptions {
    std::vector<TKMLRun> Runs;
    bool Gates = false; ///< the start/finish, finish and split gates, shifted by the main run's offsets
    bool Brake = false; ///< the brake-trigger presses of every exported run
    /// The folder whose "KML Icons" sub-folder gets the icon files; empty writes no icon file (the
    /// references are written all the same).
    QString IconFolder;
    /// Samples done and the run's count, every 512 samples.
    std::function<void(qint64 done, qint64 total)> Progress;
};

struct TKMLExportOutcome {
    bool Ok = false;
    QString Message;    ///< translated; why the file could not be written
    QStringList Notices; ///< translated; the runs that were subsampled
};

/// The coordinates an import found.
struct TKMLTrack {
    std::vector<double> Longitude; ///< degrees, east positive
    std::vector<double> Latitude;  ///< degrees, north positive
    std::vector<double> Height;    ///< metres
};

struct TKMLReadResult {
    std::optional<TKMLTrack> Track; ///< nothing when the file cannot be used
    QString Message;                ///< translated, when nothing
};

namespace KML {
/// The most points one track line holds; longer runs are subsampled.
inline constexpr qint64 MaxTrackPoints = 55000;
/// A file larger than this is not read.
inline constexpr qint64 MaxImportBytes = 64LL * 1024 * 1024;
/// The most points an import takes (a 1 Hz track of more than three weeks); a longer track is refused.
inline constexpr qint64 MaxImportPoints = 2000000;

/// The step between exported samples of a run of \a count samples: 1, or count / MaxTrackPoints above it.
double SubsampleStep(qint64 count);
/// The notice shown for a subsampled run in \a slot (1 main run, 2..4 compare runs).
QString SubsampleNotice(int slot);
/// "FF" + blue, green, red of \a colour in hexadecimal, upper case; "FF0000FF" without a colour.
QString LineColour(const std::optional<QRgb>& colour);
/// The whole document for \a kmlFileName (shown as the top folder's name).
QByteArray Document(const TGlobalVariables& globals, const QString& kmlFileName, const TKMLExportOptions& options);
/// Puts the five icon files into \a iconFolder/"KML Icons" where they are missing; failures pass silently.
void EnsureIcons(const QString& iconFolder);

/// Reads the coordinates of a KML document: those of the last line string, or the last coordinates of the
/// document when it has no line string. Each point is "longitude,latitude[,height]", points separated by
/// white space.
TKMLReadResult Parse(QIODevice& device);
/// Parse of a file, with the extension and size checks.
TKMLReadResult ReadFile(const QString& path);
/// Makes \a track the main run (slots 1 and 0): 20 satellites, elapsed time 0, 1, 2 ... seconds, 1 Hz, the
/// comments of an imported track, the track origin at its first point. False when memory fails.
[[nodiscard]] bool ApplyTrack(TGlobalVariables& globals, TMathsFunctions& maths, const TKMLTrack& track,
                              const QString& fileName);
/// ReadFile, then ApplyTrack when the file is usable; a file that is not changes no run.
TKMLReadResult Import(TGlobalVariables& globals, TMathsFunctions& maths, const QString& path);
} // namespace KML

/// Writes the document to \a path, replacing an existing file only by a complete new one.
[[nodiscard]] TKMLExportOutcome WriteKMLFile(const TGlobalVariables& globals, const QString& path,
                                             const TKMLExportOptions& options);
