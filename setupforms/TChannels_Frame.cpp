#include "TChannels_Frame.h"

#include "TMaskChannelGrid.h"

#include "platform/Translations.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
constexpr int KindTabCount = static_cast<int>(TModuleKindTab::NotFound) + 1;
} // namespace

TChannels_Frame::TChannels_Frame(TZAVO_Info& info, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Channels_Frame1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Channels_PageControl"));
    layout->addWidget(m_tabs);
    // Satellites to trigger time always go out on the serial output.
    constexpr int FixedSerialRows = 8;
    m_grid = new TMaskChannelGrid(info, TMaskGridRules{false, FixedSerialRows});
    m_grid->setObjectName(QStringLiteral("Standard_Grid"));
    m_tabs->addTab(m_grid, Translations::tr("IDS_KINDTAB_STANDARD"));
    for (int i = 0; i < KindTabCount; ++i) {
        const auto tab = static_cast<TModuleKindTab>(i);
        const TModuleKindTabInfo tabInfo = KindTabInfo(tab);
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(tabInfo.Name));
        auto* pageLayout = new QVBoxLayout(page);
        if (tabInfo.PerModule) {
            auto* modules = new QTabWidget(page);
            modules->setObjectName(QLatin1String(tabInfo.Name) + QStringLiteral("_PageControl"));
            pageLayout->addWidget(modules);
        }
        m_kindTabs[tab] = page;
        m_tabs->setTabVisible(m_tabs->addTab(page, Translations::tr(tabInfo.CaptionKey)), false);
    }
}

QTabWidget* TChannels_Frame::KindPageControl(TModuleKindTab tab) const
{
    return m_kindTabs.at(tab)->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void TChannels_Frame::SetKindTabVisible(TModuleKindTab tab, bool visible)
{
    m_tabs->setTabVisible(m_tabs->indexOf(m_kindTabs.at(tab)), visible);
}

bool TChannels_Frame::KindTabVisible(TModuleKindTab tab) const
{
    return m_tabs->isTabVisible(m_tabs->indexOf(m_kindTabs.at(tab)));
}
