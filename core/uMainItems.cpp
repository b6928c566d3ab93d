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
    if (const auto locked = m_linkLocked.find(item); locked != m_linkLocked.end())
        *locked = enabled; // given once the link is free again
    else
        item->setEnabled(enabled);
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
        const QHash<QAction*, bool> locked = std::exchange(m_linkLocked, {});
        for (auto it = locked.cbegin(); it != locked.cend(); ++it)
            it.key()->setEnabled(it.value());
        return;
    }
    // What stays acts without the link and beside the set-up window: a set-up's settings are saved to a file
    // and loaded from one through the configuration. Without captions the Tools button holds it.
    static const QStringList kept{QStringLiteral("Tools_Item"), QStringLiteral("Config_Item"),
                                  QStringLiteral("Help_Item"), QStringLiteral("LargeButtons_Item")};
    const QList<QAction*> strip =
        m_toolbar2->actions() + m_toolbar4->actions() + Item(QStringLiteral("Tools_Item"))->menu()->actions();
    for (QAction* item : strip) {
        // A hidden item (an edition's) is not drawn, and Qt reports it disabled whatever its command.
        if (item->isSeparator() || !item->isVisible() || kept.contains(item->objectName()) ||
            m_linkLocked.contains(item))
            continue;
        m_linkLocked.insert(item, item->isEnabled());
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
