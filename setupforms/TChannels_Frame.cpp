#include "TChannels_Frame.h"

#include "TMaskChannelGrid.h"

#include "platform/Translations.h"

#include <QStringList>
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
    // Each tab added lays the bar out again, measuring every caption it holds; the captions go on once all
    // tabs are in, when the bar, not shown yet, only notes that it needs a layout.
    QStringList captions{Translations::tr("IDS_KINDTAB_STANDARD")};
    m_tabs->addTab(m_grid, QString());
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
        m_tabs->setTabVisible(m_tabs->addTab(page, QString()), false);
        captions << Translations::tr(tabInfo.CaptionKey);
    }
    for (int i = 0; i < captions.size(); ++i)
        m_tabs->setTabText(i, captions[i]);
}

QTabWidget* TChannels_Frame::KindPageControl(TModuleKindTab tab) const
{
    return m_kindTabs.at(tab)->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void TChannels_Frame::SetKindTabVisible(TModuleKindTab tab, bool visible)
{
    const int index = m_tabs->indexOf(m_kindTabs.at(tab));
    // Asked once per module: a tab already as asked is left alone, as a shown tab widget lays itself out anew.
    if (m_tabs->isTabVisible(index) != visible)
        m_tabs->setTabVisible(index, visible);
}

bool TChannels_Frame::KindTabVisible(TModuleKindTab tab) const
{
    return m_tabs->isTabVisible(m_tabs->indexOf(m_kindTabs.at(tab)));
}
