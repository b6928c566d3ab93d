#pragma once
// Sector files (".sct") of the drift edition's sector mode: for each of the six sectors a "[Sector n]" line,
// then the start line and the end line, each as four integers in 1/100000 minute (longitude with the
// opposite sign, latitude, longitude, latitude), each followed by one blank, and an empty line. Sectors are
// read in order: a missing block ends the reading (the sectors before it are kept), a bad number skips only
// its sector; either makes the file invalid.
#include "core/uSectorTable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace SectorFiles {
QByteArray Format(const TSectorTable& table);
/// What a sector file holds: each sector read, and whether the whole file was good.
struct TSectorParse {
    std::array<std::optional<std::pair<TSectorLine, TSectorLine>>, SectorCount> Sectors;
    bool Valid = true;
};
TSectorParse Parse(const QByteArray& content);
} // namespace SectorFiles

/// How a sector file operation ended.
struct TSectorFileResult {
    bool Ok = false;
    QString Message; ///< translated; empty when there is nothing to say
};

/// Reads \a path (".sct" added when it has no extension) into \a table; a missing file does nothing. The
/// sectors read change even in an invalid file (then Ok is false with the message); after any change
/// \a redraw runs (the graph's sector markers).
TSectorFileResult LoadSectorFile(const QString& path, TSectorTable& table, const std::function<void()>& redraw = {});
/// Writes \a table to \a path (".sct" added when it has no extension); the old file is replaced only by a
/// complete new one. Asking before replacing is the caller's part.
TSectorFileResult SaveSectorFile(const QString& path, const TSectorTable& table);
