// The graph's Sectors submenu of the drift edition: loading and saving the sector lines.
#include "uGraph.h"
#include "uGraphChart.h"

#include "core/uFileDialogFolder.h"
#include "core/uSectorTable.h"
#include "datafiles/uSectorFiles.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace
{
QString sectorFilter()
{
    return fileFilter(Translations::tr("IDS_SECTORFILES"), {QStringLiteral("sct")});
}
} // namespace

// Needs the pop-up menu to exist already, because it becomes the parent of the submenu and of both
// actions. The submenu only displays the actions; it does not own them.
void TGraphMenu::buildSectorMenu()
{
    auto* sectors = new QMenu(Translations::tr("IDS_SECTORS"), m_popup.get());
    sectors->menuAction()->setObjectName(QStringLiteral("Sectors_Menu"));
    m_popup->addMenu(sectors);
    // As the split items, these belong to the pop-up menu and are found by name there.
    const auto add = [this, sectors](const char* name, const char* key, void (TGraphMenu::*slot)()) {
        auto* item = new QAction(Translations::tr(key), m_popup.get());
        item->setObjectName(QString::fromLatin1(name));
        // Keeps the translation key with the action, so its text can be looked up again and not
        // only read in the language of the moment.
        item->setProperty(TextKeyProperty, QByteArray(key));
        connect(item, &QAction::triggered, this, slot);
        sectors->addAction(item);
    };
    add("LoadSectors_Item", "IDS_LOAD", &TGraphMenu::LoadSectorsClick);
    add("SaveSectors_Item", "IDS_SAVE", &TGraphMenu::SaveSectorsClick);
}

// Cancelling the file dialog changes nothing. The callback handed to the loader redraws the
// markers, and an empty message in the result means there is nothing to report.
void TGraphMenu::LoadSectorsClick()
{
    const QString path =
        dialogs().openFileName(m_chart.get(), QString(), FileDialogFolder(m_globals), sectorFilter());
    if (path.isEmpty()) return;
    const TSectorFileResult result = LoadSectorFile(path, SectorTable, [this] { RedrawSectorMarkers(); });
    if (!result.Message.isEmpty())
        dialogs().message(m_chart.get(), MessageKind::Error, QString(), result.Message, QMessageBox::Ok);
}

void TGraphMenu::SaveSectorsClick()
{
    QString path = dialogs().saveFileName(m_chart.get(), QString(), FileDialogFolder(m_globals), sectorFilter());
    if (path.isEmpty()) return;
    // Done before the existence check, so the question concerns the file that will really be
    // written. A name of "track" becomes "track.sct", while "track.v2" already has a suffix and
    // stays as it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".sct");
    // Any answer other than Yes, including closing the question, leaves the existing file alone.
    if (QFileInfo::exists(path) &&
        dialogs().message(m_chart.get(), MessageKind::Question, QString(),
                          QDir::toNativeSeparators(path) + QLatin1Char(' ') + Translations::tr("IDS_FILEEXISTS") +
                              QStringLiteral("\r\n") + Translations::tr("IDS_REPLACEQUERY"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const TSectorFileResult result = SaveSectorFile(path, SectorTable);
    if (!result.Message.isEmpty())
        dialogs().message(m_chart.get(), MessageKind::Error, QString(), result.Message, QMessageBox::Ok);
}
