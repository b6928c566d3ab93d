/*
 * Keeps the text log of one logger conversation. The run kind picks the file name, the first
 * folder that passes the checks supplies the path, and Open creates the transcript there and
 * writes the date and time lines. WriteStep then marks off each step in a transcript that is
 * already open.
 */
#include "uSetupTranscript.h"

#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace SetupTranscript
{

QString FileName(RunKind kind)
{
    switch (kind) {
    case RunKind::Summary:
        return QStringLiteral("Summary.log");
    case RunKind::CANNames:
        return QStringLiteral("CANChannels.log");
    case RunKind::SetUp:
        break;
    }
    return QStringLiteral("Setup.log");
}

QString PathFor(RunKind kind, const ProgramFolders& folders)
{
    const QString name = FileName(kind);
    const QString preferred = folders.path(ProgramFolders::Folder::SetupLogFiles);
    // mkpath also returns true for a folder that already exists, so it says nothing about write
    // access; hence the second test.
    if (QDir().mkpath(preferred) && QFileInfo(preferred).isWritable()) return QDir(preferred).filePath(name);
    // The folder of transcripts may be unwritable; the data folder, then the temporary one, still are.
    if (QDir().mkpath(folders.root()) && QFileInfo(folders.root()).isWritable())
        return QDir(folders.root()).filePath(name);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(name);
}

QStringList HeaderLines(const QDateTime& now)
{
    // Fixed digits whatever the user's locale.
    const QLocale c = QLocale::c();
    // Case matters in these formats: MM is the month, mm the minutes. 5 March 2024, 14:07:09 gives
    // "05/03/24" and "14:07:09".
    return {c.toString(now.date(), QStringLiteral("dd/MM/yy")),
            c.toString(now.time(), QStringLiteral("HH:mm:ss"))};
}

std::unique_ptr<TFileTranscript> Open(RunKind kind, const ProgramFolders& folders, const QDateTime& now)
{
    auto transcript = std::make_unique<TFileTranscript>(PathFor(kind, folders));
    for (const QString& line : HeaderLines(now))
        transcript->WriteLine(line);
    return transcript;
}

void WriteStep(TTranscript& transcript, const QString& label)
{
    transcript.WriteLine(QString());
    transcript.WriteLine(label);
}

} // namespace SetupTranscript
