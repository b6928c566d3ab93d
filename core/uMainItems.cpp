// The enabled state of the main window's items, and running their commands for other windows.
#include "uMain.h"

#include <QAction>

void TMain::SetItemEnabled(const QString& name, bool enabled)
{
    QAction* item = Item(name);
    if (item == nullptr) return;
    item->setEnabled(enabled);
    if (enabled)
        m_disabledItems.remove(name);
    else
        m_disabledItems.insert(name);
}

bool TMain::ItemEnabled(const QString& name) const
{
    return Item(name) != nullptr && !m_disabledItems.contains(name);
}

bool TMain::RunItem(const QString& name)
{
    if (!ItemEnabled(name)) return false;
    // Qt refuses the trigger of an item disabled on purpose, not that of one it disables for being hidden.
    Item(name)->trigger();
    return true;
}
