/*
 * Adds the maths-channel command to the graph's pop-up menu around calls that are otherwise passed
 * on. Each call that may bring the graph module into being goes to the graph service first,
 * because the menu exists only afterwards.
 */
#include "uGraphPostItems.h"

#include "core/uGlobal_Variables.h"
#include "platform/Translations.h"
#include "uDriftGraphMenu.h"
#include "uPostProcessingService.h"

#include <QMenu>

void TGraphWithPostItems::Create()
{
    m_graph.Create();
    addItems();
}

void TGraphWithPostItems::ShowGraph()
{
    m_graph.ShowGraph();
    addItems();
    // The drift menu is added only when its builder is available and both the menu and the global
    // data exist.
    if (m_graph.Menu() != nullptr && GlobalVariables != nullptr)
        if (const auto build = ZAVO_PLOT_ENTRY(zavoBuildDriftGraphMenu, nullptr))
            build(*m_graph.Menu(), *GlobalVariables);
}

void TGraphWithPostItems::OpenAsDialog(int a, int b, int c)
{
    m_graph.OpenAsDialog(a, b, c);
    addItems();
}

// Once per module: a module closed and opened again has a new pop-up menu.
void TGraphWithPostItems::addItems()
{
    TGraphMenu* menu = m_graph.Menu();
    if (menu == nullptr || menu->PopupMenu() == nullptr ||
        menu->Item(QStringLiteral("GenerateChannel_Item")) != nullptr)
        return;
    QMenu* popup = menu->PopupMenu();
    popup->addSeparator();
    auto* item = new QAction(Translations::tr("IDS_GENERATENEWCHANNEL"), popup);
    // This name is what the check above looks for, so it keeps repeated calls from adding a second
    // item. The pop-up menu owns the action, and as the connection's context it also ends the
    // connection when it is destroyed.
    item->setObjectName(QStringLiteral("GenerateChannel_Item"));
    QObject::connect(item, &QAction::triggered, popup,
                     [this] { m_post.ShowMathsChannel(TMathsOwner::Graph); });
    popup->addAction(item);
}
