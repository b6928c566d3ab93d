// The Channels page of the set-up base form: the standard grid, the tabs of the module kinds with one tab
// per module, and the internal yaw sensor's grid. The tabs belong to the form; the model keeps only data.
#include "uZAVOSetup_Base.h"

#include "TChannels_Frame.h"

#include "TMaskChannelGrid.h"

#include "core/uGlobal_Variables.h"
#include "loggersetup/uLoggerSetup.h"
#include "modules/TModuleChannelGrid.h"
#include "platform/Translations.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

namespace
{
constexpr int YawSlotTag = -1;

/// A module's tab page that makes its grid the first time it is shown or asked for: the form opens with every
/// module tab hidden behind the standard grid, and a full logger has sixteen of them.
class ModuleTabPage : public QWidget
{
public:
    explicit ModuleTabPage(std::function<void(QWidget& page)> build) : m_build(std::move(build)) {}

    void EnsureBuilt()
    {
        if (!m_build)
            return;
        const std::function<void(QWidget&)> build = std::exchange(m_build, nullptr);
        build(*this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        EnsureBuilt();
        QWidget::showEvent(event);
    }

private:
    std::function<void(QWidget&)> m_build;
};
} // namespace

void TZAVOSetupBase_Form::buildChannelsPage()
{
    QVBoxLayout* channels = PageLayout(Page::Channels);
    m_channelsExtraSlot = new QWidget;
    m_channelsExtraSlot->setObjectName(QStringLiteral("ChannelsExtra_Slot"));
    new QVBoxLayout(m_channelsExtraSlot);
    m_channelsExtraSlot->layout()->setContentsMargins(0, 0, 0, 0);
    channels->addWidget(m_channelsExtraSlot);
    m_channelsFrame = new TChannels_Frame(m_context.Session.Info());
    channels->addWidget(m_channelsFrame, 1);
    m_channelTabs = m_channelsFrame->Channels_PageControl();
    m_standardGrid = m_channelsFrame->Standard_Grid();
    connect(m_standardGrid, &TMaskChannelGrid::loadingChanged, this, &TZAVOSetupBase_Form::UpdateChannelLoading);
}

QWidget* TZAVOSetupBase_Form::KindTab(TModuleKindTab tab) const
{
    return m_channelsFrame->KindTab(tab);
}

QTabWidget* TZAVOSetupBase_Form::KindPageControl(TModuleKindTab tab) const
{
    return m_channelsFrame->KindPageControl(tab);
}

void TZAVOSetupBase_Form::showKindTab(TModuleKindTab tab)
{
    m_channelsFrame->SetKindTabVisible(tab, true);
}

QWidget* TZAVOSetupBase_Form::ModuleTab(int slot) const
{
    const auto found = m_slotTabs.find(slot);
    return found == m_slotTabs.end() ? nullptr : found->second;
}

TModuleChannelGrid* TZAVOSetupBase_Form::ModuleGrid(int slot) const
{
    QWidget* tab = ModuleTab(slot);
    if (auto* page = dynamic_cast<ModuleTabPage*>(tab))
        page->EnsureBuilt();
    return tab ? tab->findChild<TModuleChannelGrid*>() : nullptr;
}

QWidget* TZAVOSetupBase_Form::makeModuleTab(int slot, TModuleKindTab tab)
{
    const TZAVOType& type = m_context.Globals.ZAVOType;
    const bool ownInterface =
        IsOwnVehicleInterface(m_context.Session.Info().Module(slot), type.Model, type.SerialNumber);
    auto* page = new ModuleTabPage(
        [this, slot, ownInterface](QWidget& built) { makeModuleGrid(built, slot, ownInterface); });
    page->setObjectName(QStringLiteral("ModuleSlot%1_TabSheet").arg(slot));
    new QVBoxLayout(page);
    (void)tab;
    return page;
}

void TZAVOSetupBase_Form::makeModuleGrid(QWidget& page, int slot, bool ownInterface)
{
    auto* grid = new TModuleChannelGrid(m_context.Session.Info(), *m_gridOps, slot, ownInterface, &page);
    page.layout()->addWidget(grid);
    connect(grid, &TModuleChannelGrid::loadingChanged, this, &TZAVOSetupBase_Form::UpdateChannelLoading);
    connect(grid, &TModuleChannelGrid::channelSetupRequested, this, [this](int s, int index) {
        if (OpenModuleChannelSetup)
            OpenModuleChannelSetup(*this, s, index);
    });
    connect(grid, &TModuleChannelGrid::vehicleBaudRateRequested, this, [this](int s) {
        if (OpenVehicleBaudRate)
            OpenVehicleBaudRate(*this, s);
    });
    connect(grid, &TModuleChannelGrid::outputConfigureRequested, this, [this](int s, int) {
        if (OpenModuleOutputConfiguration)
            OpenModuleOutputConfiguration(*this, s);
    });
}

void TZAVOSetupBase_Form::InitialiseModuleTab(int slot)
{
    initialiseModuleTab(slot, nullptr);
}

void TZAVOSetupBase_Form::initialiseModuleTab(int slot, std::vector<TLaterCaption>* captionsLater)
{
    TZAVO_Info& info = m_context.Session.Info();
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return;
    if (QWidget* old = ModuleTab(slot)) {
        m_slotTabs.erase(slot);
        delete old;
    }
    const TCorvantisModule& module = info.Module(slot);
    if (!SlotHasTab(module))
        return;
    const TModuleKindTab tab = ModuleKindTabFor(module, FormKind());
    showKindTab(tab);
    if (tab == TModuleKindTab::YawSensor) {
        if (m_yawGrid == nullptr)
            InitialiseYawSensorTab();
    } else if (QTabWidget* modules = KindPageControl(tab)) {
        QWidget* page = makeModuleTab(slot, tab);
        m_slotTabs[slot] = page;
        if (captionsLater != nullptr) {
            modules->addTab(page, QString());
            captionsLater->push_back({modules, page, ModuleTabCaption(module)});
        } else {
            modules->addTab(page, ModuleTabCaption(module));
        }
        modules->setCurrentIndex(0);
    } else {
        // A display: its kind tab shows the module's caption (the graph display its serial and revision).
        const bool fileManager = tab == TModuleKindTab::FileManager;
        QString text = ModuleTabCaption(module);
        if (fileManager && module.SerialNumber != 0)
            text = QStringLiteral("%1").arg(module.SerialNumber, 6, 10, QLatin1Char('0')) + QLatin1Char('\n') +
                   Translations::tr("IDS_INFO_REVISION") + QLatin1Char(' ') + QString::number(module.Firmware);
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("ModuleSlot%1_Label").arg(slot));
        KindTab(tab)->layout()->addWidget(label);
        m_slotTabs[slot] = label;
        if (MakeDisplayFrame)
            if (QWidget* frame = MakeDisplayFrame(*this, slot)) {
                // Goes with the caption when the slot's tab is rebuilt.
                frame->setParent(label->parentWidget());
                KindTab(tab)->layout()->addWidget(frame);
                connect(label, &QObject::destroyed, frame, &QObject::deleteLater);
            }
    }
    info.SetModulesChanged(false);
}

void TZAVOSetupBase_Form::InitialiseModuleTabs()
{
    // Rebuilt with the form open (after a module window's rescan): hiding the kind tabs moves the channel
    // pages away from the one the user is on, so it is chosen again once the tabs are back.
    QWidget* current = m_channelTabs->currentWidget();
    // A shown tab bar lays all its tabs out again for every tab added (and a kind's page may come into view
    // with its first module); hidden meanwhile, each does so once when shown again.
    std::vector<QTabWidget*> hidden;
    for (int i = 0; i <= static_cast<int>(TModuleKindTab::NotFound); ++i) {
        QTabWidget* modules = KindPageControl(static_cast<TModuleKindTab>(i));
        if (modules != nullptr && !modules->isHidden()) {
            modules->hide();
            hidden.push_back(modules);
        }
    }
    HideModuleTabs();
    // Each tab added also lays its bar out at once, measuring every caption there: the captions follow
    // once all tabs are in.
    std::vector<TLaterCaption> captions;
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot)
        initialiseModuleTab(slot, &captions);
    for (const TLaterCaption& later : captions)
        later.Tabs->setTabText(later.Tabs->indexOf(later.Page), later.Caption);
    for (QTabWidget* modules : hidden)
        modules->show();
    if (const int index = m_channelTabs->indexOf(current); index >= 0 && m_channelTabs->isTabVisible(index))
        m_channelTabs->setCurrentIndex(index);
}

namespace
{
bool yawSensorChannelsInUse(const TZAVO_Info& info)
{
    constexpr std::uint32_t YawBits = (1U << 18) | (1U << 19);
    const bool listed = std::any_of(info.Modules.begin(), info.Modules.end(), [](const TCorvantisModule& m) {
        return !m.LogListOnly && m.Kind == InternalYawSensorKind;
    });
    return ((info.LogMask | info.SerialMask) & YawBits) != 0 || listed;
}
} // namespace

void TZAVOSetupBase_Form::HideModuleTabs()
{
    const bool keepYaw = m_yawGrid != nullptr && yawSensorChannelsInUse(m_context.Session.Info());
    for (int i = 0; i <= static_cast<int>(TModuleKindTab::NotFound); ++i) {
        const auto tab = static_cast<TModuleKindTab>(i);
        if (tab != TModuleKindTab::YawSensor || !keepYaw)
            m_channelsFrame->SetKindTabVisible(tab, false);
    }
}

void TZAVOSetupBase_Form::InitialiseYawSensorTab()
{
    if (m_yawGrid == nullptr && !yawSensorChannelsInUse(m_context.Session.Info()))
        return;
    if (m_yawGrid == nullptr) {
        QWidget* page = KindTab(TModuleKindTab::YawSensor);
        m_yawGrid = new TMaskChannelGrid(m_context.Session.Info(), TMaskGridRules{true, 0}, page);
        m_yawGrid->setObjectName(QStringLiteral("YawSensor_Grid"));
        m_yawGrid->setProperty("Tag", YawSlotTag);
        page->layout()->addWidget(m_yawGrid);
        m_yawGrid->SetRows(YawSensorRows());
        connect(m_yawGrid, &TMaskChannelGrid::loadingChanged, this, &TZAVOSetupBase_Form::UpdateChannelLoading);
    }
    showKindTab(TModuleKindTab::YawSensor);
    m_yawGrid->Refresh();
}
