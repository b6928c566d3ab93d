#pragma once
// The coastdown test log: one text file per test series in the log folder, named from the local date and
// time ("dd-mm-yy_hh-mm.log", or with "_1", "_2", ... before ".log" when that name is taken). Lines are
// written as they happen, so a crash keeps everything up to the last line. Its words are English and its
// numbers take the point, whatever the program's language.
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

class TCoastdownLog
{
public:
    /// The folder the logs go to; a trailing separator is added when missing.
    void SetFolder(const QString& folder);
    [[nodiscard]] QString Folder() const { return m_folder; }

    /// The first free name for a log started at now.
    [[nodiscard]] QString NameFor(const QDateTime& now) const;
    /// Closes an open log (without summary) and starts a new one with the head lines: an empty line, the
    /// source line, an empty line, the ranges line, the line naming the speed unit, an empty line. Returns the
    /// error text; empty on success.
    [[nodiscard]] QString Open(const QString& sourceLine, const QString& rangesLine, const QString& unitLine,
                               const QDateTime& now = QDateTime::currentDateTime());
    [[nodiscard]] bool IsOpen() const { return m_file.isOpen(); }
    /// Writes one line when the log is open.
    void WriteLine(const QString& line);
    /// Writes the summary lines (may be none), an empty line, and closes. A log that got nothing after its
    /// head lines is removed instead. Returns the error text; empty on success or when the log was not open.
    QString Close(const QStringList& summary);
    [[nodiscard]] QString FileName() const { return m_file.fileName(); }
    /// The open log, or the last one closed; empty when none or when it was removed.
    [[nodiscard]] QString ShownFileName() const { return m_noFile ? QString() : m_file.fileName(); }

private:
    QString m_folder;
    QFile m_file;
    bool m_headOnly = false;
    bool m_noFile = false;
};
