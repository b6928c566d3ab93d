// The enabled state of the main window's items, and running their commands for other windows.
#include "uMain.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <utility>

void TMain::SetItemEnabled(const QString& name, bool enabled)
{
    QAction* item = Item(name);
    if (item == nullptr) return;
    item->setEnabled(enabled && !m_linkLocked.contains(item));
    if (enabled)
        m_disabledItems.remove(name);
    else
        m_disabledItems.insert(name);
}

bool TMain::ItemEnabled(const QString& name) const
{
    QAction* item = Item(name);
    return item != nullptr && !m_disabledItems.contains(name) && !m_linkLocked.contains(item);
}

void TMain::lockForLink(bool busy)
{
    if (!busy) {
        for (QAction* item : std::exchange(m_linkLocked, {}))
            item->setEnabled(!m_disabledItems.contains(item->objectName()));
        return;
    }
    // What stays acts without the link and beside the set-up window: a set-up's settings are saved to a file
    // and loaded from one through the configuration. Without captions the Tools button holds it.
    static const QStringList kept{QStringLiteral("Tools_Item"), QStringLiteral("Config_Item"),
                                  QStringLiteral("Help_Item"), QStringLiteral("LargeButtons_Item")};
    const QList<QAction*> strip =
        m_toolbar2->actions() + m_toolbar4->actions() + Item(QStringLiteral("Tools_Item"))->menu()->actions();
    for (QAction* item : strip) {
        if (item->isSeparator() || kept.contains(item->objectName()) || m_linkLocked.contains(item))
            continue;
        m_linkLocked.insert(item);
        item->setEnabled(false);
    }
}

bool TMain::RunItem(const QString& name)
{
    if (!ItemEnabled(name)) return false;
    // Qt refuses the trigger of an item disabled on purpose, not that of one it disables for being hidden.
    Item(name)->trigger();
    return true;
}
