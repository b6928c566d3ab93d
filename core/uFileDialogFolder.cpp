/*
 * Rebuilds the full path of a slot's run from its stored name and path; the other two functions
 * build on that result and skip slots where it is empty.
 */
#include "uFileDialogFolder.h"

#include "uGlobal_Variables.h"

#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

QString LoadedRunPath(const TGlobalVariables& globals, int slot)
{
    QString name;
    QString path;
    if (!globals.FileData.GetFileName(slot, name) || name.isEmpty() || !globals.FileData.GetFilePath(slot, path) ||
        path.isEmpty())
        return {};
    // The path is the file itself after a load or save, its folder after an import.
    const QFileInfo info(path);
    if (info.fileName() == name)
        return info.absoluteFilePath();
    // A folder is taken whole only when it ends in a separator: "/logs/day1/" with "a.zav" gives
    // "/logs/day1/a.zav", but "/logs/day1" loses its last part and gives "/logs/a.zav".
    const QString folder = path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')) ? path : info.path();
    return QDir(QDir::fromNativeSeparators(folder)).absoluteFilePath(name);
}

bool IsLoadedRunFile(const TGlobalVariables& globals, const QString& path)
{
    const QFileInfo wanted(path);
    for (int slot = 0; slot < RunSlotCount; ++slot) {
        const QString loaded = LoadedRunPath(globals, slot);
        if (loaded.isEmpty())
            continue;
        // The canonical path of a missing file is empty, so without the exists() tests below two
        // different missing files would count as the same.
        const QFileInfo info(loaded);
        // The same file under another name (a link, "..") counts too.
        if (info.absoluteFilePath() == wanted.absoluteFilePath() ||
            (info.exists() && wanted.exists() && info.canonicalFilePath() == wanted.canonicalFilePath()))
            return true;
    }
    return false;
}

QString FileDialogFolder(const TGlobalVariables& globals)
{
    for (const int slot : {1, 0}) {
        const QString loaded = LoadedRunPath(globals, slot);
        // Only the folder has to exist; the run file itself may have been deleted or renamed since
        // it was loaded.
        if (!loaded.isEmpty() && QFileInfo(loaded).dir().exists())
            return QFileInfo(loaded).absolutePath();
    }
    return ProgramFolders().path(ProgramFolders::Folder::LogFiles);
}
