// The main window's module settings files: load and save.
#include "Unit1.h"

#include "uCmsFile.h"
#include "uModuleState.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Ostrelle
{
namespace
{
const QString CmsFilter = QStringLiteral("Corvantis Module Settings(*.cms)");
// Far more than a header line and the image; anything bigger is not a settings file.
constexpr qint64 MaxFileSize = 1024 * 1024;
} // namespace

void TForm1::Load_ItemClick()
{
    const QString path = dialogs().openFileName(this, QString(), settingsFolder(), CmsFilter);
    if (!path.isEmpty())
        (void)LoadFile(path);
}

bool TForm1::LoadFile(const QString& path)
{
    TModuleState& state = m_parts.State;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize) {
        const QString reason = file.isOpen() ? qtTrId("IDS_FILETOOLARGE") : QString();
        dialogs().message(this, MessageKind::Error, windowTitle(), CantOpenMessage(file, reason),
                          QMessageBox::Ok);
        return false;
    }
    const QByteArray bytes = file.readAll();
    const TCmsContent content = ParseCms(bytes);
    if (!content.Ok) {
        // A refused file takes nothing away: the sheets, their edits and the unit they belong to stay, so a
        // save or a write still has what the user sees. Told as a file that cannot be opened is.
        dialogs().message(this, MessageKind::Error, windowTitle(), CantOpenMessage(file, content.Error),
                          QMessageBox::Ok);
        return false;
    }
    state.ClearUnitGrids();
    state.Unit.Clear(TUnitImage::SettingsSize + 1);
    state.Unit.FastImageSerial.clear();
    state.Unit.UnitType = content.UnitType;
    state.Unit.LoadedType = content.UnitType;
    state.Unit.Serial = content.Serial;
    state.Unit.UnitName = content.UnitName;
    if (content.Image)
        state.Unit.Image.replace(0, CmsImageSize, *content.Image);
    state.ShowUnitStatus();
    for (const QString& message : state.BuildUnitGrids())
        dialogs().message(this, MessageKind::Information, windowTitle(), message, QMessageBox::Ok);
    m_lastFileName = QFileInfo(path).fileName();
    m_settingsFolder = QFileInfo(path).absolutePath();
    state.SetStatus(m_lastFileName);
    return true;
}

void TForm1::Save_ItemClick()
{
    TModuleState& state = m_parts.State;
    // What the window shows is saved: the image holds that unit's memory, whatever a failed read found since.
    if (!state.ShownUnit()) {
        dialogs().message(this, MessageKind::Information, windowTitle(), qtTrId("IDS_NOUNITDATA"), QMessageBox::Ok);
        return;
    }
    if (const TUnitModel* model = state.Model()) {
        const QString error = model->WriteToImage(state.Unit.Image);
        if (!error.isEmpty()) {
            dialogs().message(this, MessageKind::Error, windowTitle(), error, QMessageBox::Ok);
            return;
        }
    }
    QString path = dialogs().saveFileName(this, QString(), settingsFolder(), CmsFilter);
    if (path.isEmpty())
        return;
    // The extension is added before the existence test, so an existing ".cms" file is never replaced unasked.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".cms");
    if (QFileInfo::exists(path) &&
        dialogs().message(this, MessageKind::Warning, windowTitle(), qtTrId("IDS_FILEEXISTS_MODULE"),
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    (void)saveTo(path);
}

bool TForm1::saveTo(const QString& path)
{
    TModuleState& state = m_parts.State;
    const std::optional<TUnitIdentity> unit = state.ShownUnit();
    if (!unit) return false;
    TSafeSave save(path);
    if (!save.Open()) {
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          qtTrId("IDS_CANTCREATE_MODULE") + QLatin1Char(' ') + path, QMessageBox::Ok);
        return false;
    }
    // The file holds what the sheets show, also after a read of another unit failed.
    save.Write(CmsFile(unit->UnitName, unit->UnitType, unit->Serial, state.Unit.Image));
    if (!save.Commit()) {
        dialogs().message(this, MessageKind::Error, windowTitle(), qtTrId("IDS_CANTWRITE") + QLatin1Char(' ') + path,
                          QMessageBox::Ok);
        return false;
    }
    m_settingsFolder = QFileInfo(path).absolutePath();
    return true;
}

QString TForm1::settingsFolder() const
{
    if (!m_settingsFolder.isEmpty()) return m_settingsFolder;
    const QString data = ProgramFolders().root();
    (void)QDir().mkpath(data);
    return data;
}

} // namespace Ostrelle
