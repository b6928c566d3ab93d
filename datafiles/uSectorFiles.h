#pragma once
// Sector files (".sct") of the drift edition's sector mode: for each of the six sectors a "[Sector n]" line,
// then the start line and the end line, each as four integers in 1/100000 minute (longitude with the
// opposite sign, latitude, longitude, latitude), each followed by one blank, and an empty line. A file is
// read completely before the sector table changes: a damaged file changes no sector.
#include "core/uSectorTable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace SectorFiles {
/// The start and end lines of the six sectors.
using TSectorLines = std::array<std::pair<TSectorLine, TSectorLine>, SectorCount>;

QByteArray Format(const TSectorTable& table);
/// Nothing when a sector block is missing or a number does not convert.
std::optional<TSectorLines> Parse(const QByteArray& content);
} // namespace SectorFiles

/// How a sector file operation ended.
struct TSectorFileResult {
    bool Ok = false;
    QString Message; ///< translated; empty when there is nothing to say
};

/// Reads \a path (".sct" added when it has no extension) into \a table; a missing file does nothing. After
/// a good load \a redraw runs (the graph's sector markers).
TSectorFileResult LoadSectorFile(const QString& path, TSectorTable& table, const std::function<void()>& redraw = {});
/// Writes \a table to \a path (".sct" added when it has no extension); the old file is replaced only by a
/// complete new one. Asking before replacing is the caller's part.
TSectorFileResult SaveSectorFile(const QString& path, const TSectorTable& table);
