#pragma once
// The "[Graph Runs]" section: the file of each graph run 1 to 4, one line "n - {path}", the path written as it
// stands (no brackets, blanks kept).
#include "config/uConfigFile.h"

#include <QList>
#include <QString>

struct TGraphRunFile {
    int Run = 0; ///< 1..4
    QString Path;
    bool operator==(const TGraphRunFile&) const = default;
};

/// Writes the section for the runs given (in their order).
void WriteGraphRunsSection(ConfigFile::TConfigWriter& writer, const QList<TGraphRunFile>& runs);
/// The runs the section lists: lines that begin with a run number 1 to 4 and " - {", the path up to the line's
/// last "}". Empty when the file has no such section.
[[nodiscard]] QList<TGraphRunFile> ReadGraphRunsSection(const ConfigFile::TConfigText& text);
