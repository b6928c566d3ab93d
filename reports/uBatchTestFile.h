#pragma once
// Batch test files (".btf"): text lines ending CR LF. Line 1 is the header line; the default list's file
// carries "[" + batch name + "]" next; then one full path of a test file per line. Reading looks for the
// header anywhere: after it a line with "[" names the batch (the text between its first and last
// character), every other non-empty line is a test path; lines before the header are not read.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace BatchTestFile
{
inline const QString HeaderLine = QStringLiteral("[Report Generator Batch Test Settings]");
/// The line a test file's report generator section is recognised by.
inline const QString TestFileLine = QStringLiteral("Report Generator Settings");
/// The default list's file name in "Default Settings".
inline const QString DefaultFileName = QStringLiteral("RepGen.btf");

struct TContent {
    bool HasName = false;
    QString Name;
    QStringList Entries;
};
/// The content of a file's bytes; nullopt when the header line is missing.
[[nodiscard]] std::optional<TContent> Parse(const QByteArray& bytes);
/// The bytes of a file: the header, the name line when \a name is given, one line per entry.
[[nodiscard]] QByteArray Compose(const std::optional<QString>& name, const QStringList& entries);

/// Reads a file; nullopt when it cannot be read or has no header line.
[[nodiscard]] std::optional<TContent> Read(const QString& path);
/// Whether the file holds a line equal to \a line; an unreadable file holds none.
[[nodiscard]] bool FileHasLine(const QString& path, const QString& line);
/// Writes a file through a temporary that replaces the old one only when complete; the translated failure
/// message, empty when written.
[[nodiscard]] QString Write(const QString& path, const std::optional<QString>& name, const QStringList& entries);
} // namespace BatchTestFile
