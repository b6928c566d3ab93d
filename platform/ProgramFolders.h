#pragma once
// The data folder of a program and the named folders in it that hold default settings, saved tests, PC
// logs, manuals, set-up transcripts and test logs. The folder is the program's application data location,
// or $CORVANTIS_HOME/<program name> when that variable is set (tests use it).
#include <QString>
#include <QStringList>

class ProgramFolders
{
public:
    /// The named folders inside the data folder.
    enum class Folder {
        DefaultSettings, ///< "Default Settings"
        SavedTests,      ///< "Saved Tests"
        LogFiles,        ///< "Log Files"
        Documents,       ///< "Documents"
        SetupLogFiles,   ///< "Setup Log Files"
        TestLogs,        ///< "TestLogs"
    };

    /// Outcome of installDefaults().
    struct InstallResult {
        bool ok = false;    ///< every missing file was copied
        int copied = 0;     ///< files copied this time
        QStringList failed; ///< target paths that could not be written
    };

    /// The folders of the running program (QCoreApplication::applicationName()).
    ProgramFolders();
    /// The folders of the named program; the name only matters when CORVANTIS_HOME is set, otherwise the
    /// application data location of the running program is used.
    explicit ProgramFolders(const QString& programName);

    /// The program's data folder (not created by this call).
    [[nodiscard]] QString root() const { return m_root; }
    /// Full path of a named folder.
    [[nodiscard]] QString path(Folder folder) const;
    /// Full path of a file in a named folder.
    [[nodiscard]] QString filePath(Folder folder, const QString& fileName) const;
    /// The folder's name as it appears on disk.
    [[nodiscard]] static QString folderName(Folder folder);
    /// Every named folder.
    [[nodiscard]] static QList<Folder> allFolders();

    /// Creates the data folder and every named folder that is missing; false when one cannot be made.
    [[nodiscard]] bool ensureFolders() const;
    /// Copies every file below sourceFolder (normally a resource folder such as ":/defaults") to the same
    /// relative path below root(), creating folders as needed. A file that already exists is left alone, so
    /// the user's own files survive and only missing defaults come back. Copies are made writable. A
    /// missing source folder gives ok false with nothing copied.
    [[nodiscard]] InstallResult installDefaults(const QString& sourceFolder) const;

private:
    QString m_root;
};
