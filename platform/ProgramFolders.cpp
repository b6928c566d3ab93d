/*
 * Works out where a program keeps its data and fills that place with folders and default files.
 * The root is fixed at construction, and path, filePath, ensureFolders and installDefaults all
 * build on it. ensureFolders and installDefaults do not depend on each other's order, because
 * copying makes the folders it needs.
 */
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcProgramFolders, "zavo.platform.folders", QtInfoMsg)

namespace
{
constexpr char HomeVariable[] = "CORVANTIS_HOME";

QString rootFor(const QString& programName)
{
    const QString home = qEnvironmentVariable(HomeVariable);
    // Cleaning drops doubled slashes: "/x/" with program "P" gives "/x/P".
    if (!home.isEmpty()) return QDir::cleanPath(home + QLatin1Char('/') + programName);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool copyOne(const QString& source, const QString& target)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
    // QFile::copy refuses to overwrite, so a target that appears after the caller's check is kept
    // and reported as a failure.
    if (!QFile::copy(source, target)) return false;
    // Files copied out of the resources are read-only; the user must be able to change them.
    QFile copy(target);
    return copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner);
}
} // namespace

ProgramFolders::ProgramFolders() : ProgramFolders(QCoreApplication::applicationName()) {}

ProgramFolders::ProgramFolders(const QString& programName) : m_root(rootFor(programName)) {}

QString ProgramFolders::folderName(Folder folder)
{
    switch (folder) {
    case Folder::DefaultSettings:
        return QStringLiteral("Default Settings");
    case Folder::SavedTests:
        return QStringLiteral("Saved Tests");
    case Folder::LogFiles:
        return QStringLiteral("Log Files");
    case Folder::Documents:
        return QStringLiteral("Documents");
    case Folder::SetupLogFiles:
        return QStringLiteral("Setup Log Files");
    case Folder::TestLogs:
        return QStringLiteral("TestLogs");
    }
    // Reached only by a value outside the enumeration; without a default case the compiler can
    // warn about an enumerator that has no name here.
    return {};
}

QList<ProgramFolders::Folder> ProgramFolders::allFolders()
{
    // Kept by hand: a new enumerator must be added here too, or ensureFolders will not create its
    // folder.
    return {Folder::DefaultSettings, Folder::SavedTests,    Folder::LogFiles,
            Folder::Documents,       Folder::SetupLogFiles, Folder::TestLogs};
}

QString ProgramFolders::path(Folder folder) const
{
    return m_root + QLatin1Char('/') + folderName(folder);
}

QString ProgramFolders::filePath(Folder folder, const QString& fileName) const
{
    return path(folder) + QLatin1Char('/') + fileName;
}

bool ProgramFolders::ensureFolders() const
{
    bool ok = true;
    for (Folder folder : allFolders()) {
        if (!QDir().mkpath(path(folder))) {
            qCWarning(lcProgramFolders) << "cannot create" << path(folder);
            // Goes on after a failure, so one bad folder does not keep the others from being made.
            ok = false;
        }
    }
    return ok;
}

ProgramFolders::InstallResult ProgramFolders::installDefaults(const QString& sourceFolder) const
{
    InstallResult result;
    const QDir source(sourceFolder);
    // An empty name needs its own test, because QDir takes it as the current directory, which
    // exists.
    if (sourceFolder.isEmpty() || !source.exists()) {
        qCWarning(lcProgramFolders) << "no default files in" << sourceFolder;
        return result;
    }
    QDirIterator files(sourceFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sourcePath = files.next();
        // With source ":/defaults" and root "/r", ":/defaults/Saved Tests/a.txt" goes to "/r/Saved
        // Tests/a.txt".
        const QString target = m_root + QLatin1Char('/') + source.relativeFilePath(sourcePath);
        if (QFileInfo::exists(target)) continue;
        if (copyOne(sourcePath, target)) {
            ++result.copied;
        } else {
            qCWarning(lcProgramFolders) << "cannot install" << target;
            result.failed.append(target);
        }
    }
    // Also true when every file was already there and nothing was copied.
    result.ok = result.failed.isEmpty();
    return result;
}
