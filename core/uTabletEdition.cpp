// The large-button layout of the main window. Captions are hidden by the tool buttons' style rather than
// cleared, so texts changed meanwhile (a new language) are the ones that come back.
#include "uMain.h"

#include "uGlobal_Variables.h"
#include "uRegistryRoutines.h"
#include "uToolbarDropDown.h"
#include "platform/Translations.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace
{
// The module buttons' band shrinks by this much without captions.
constexpr int CaptionHeight = 64;
} // namespace

void TMain::InitLargeButtonLayout()
{
    QAction* item = Item(QStringLiteral("LargeButtons_Item"));
    item->setCheckable(true);
    GlobalVariables->LargeButtonsItemChanged = [item](bool checked, const QString& caption) {
        item->setChecked(checked);
        item->setText(caption);
    };
    const bool captions = RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"),
                                                     false, RegistryRead, true);
    GlobalVariables->Options.LargeButtons = !captions; // so the setter reports the value to the item
    GlobalVariables->Options.SetLargeButtons(captions);
    item->setVisible(true);
    m_largeButtonLayout = true;
    if (!captions)
        ToggleLargeButtonLayout();
}

void TMain::LargeButtons_ItemClick()
{
    if (!m_largeButtonLayout)
        return;
    GlobalVariables->Options.SetLargeButtons(!GlobalVariables->Options.LargeButtons);
    ToggleLargeButtonLayout();
}

void TMain::ToggleLargeButtonLayout()
{
    const bool off = !GlobalVariables->Options.LargeButtons;
    if (off == m_captionsOff)
        return;
    m_captionsOff = off;
    const Qt::ToolButtonStyle style = off ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
    m_toolbar1->setToolButtonStyle(style);
    m_toolbar2->setToolButtonStyle(style);
    m_barHeight += off ? -CaptionHeight : CaptionHeight;
    setFixedHeight(m_barHeight);
    m_groupBox1->setVisible(!off);
    m_teSourceLabel->setVisible(off);

    QMenu* tools = Item(QStringLiteral("Tools_Item"))->menu();
    QAction* largeButtons = Item(QStringLiteral("LargeButtons_Item"));
    if (off) {
        const QList<QAction*> small = m_toolbar4->actions();
        m_movedItemCount = int(small.size());
        for (QAction* action : small) {
            m_toolbar4->removeAction(action);
            tools->addAction(action);
        }
        tools->removeAction(largeButtons);
        m_toolbar2->addAction(largeButtons);
    } else {
        m_toolbar2->removeAction(largeButtons);
        tools->addAction(largeButtons);
        for (int i = 0; i < m_movedItemCount; ++i) {
            const QList<QAction*> items = tools->actions();
            QAction* last = items.last();
            tools->removeAction(last);
            const QList<QAction*> small = m_toolbar4->actions();
            m_toolbar4->insertAction(small.isEmpty() ? nullptr : small.first(), last);
        }
        m_movedItemCount = 0;
        // The menus of the small toolbar open at once, as they did before.
        ApplyDropDownModes(*m_toolbar4);
    }
    m_toolbar4->setVisible(!off);
    LinkToolbarToActiveWindow();
}

// With captions off a tool window's menu keeps only its first item's caption.
void TMain::applyNavigatorCaptions()
{
    const QList<QAction*> actions = m_navigator->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (auto* button = qobject_cast<QToolButton*>(m_navigator->widgetForAction(actions[i])))
            button->setToolButtonStyle(m_captionsOff && i > 0 ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}
