#include "uModuleSetupWindows.h"

#include "TFIMSetup.h"
#include "TModuleChannelDialogs.h"

#include "core/uProgress.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSettingsTransfer.h"
#include "platform/Waiting.h"

#include <QCoreApplication>
#include <QPointer>

namespace
{
enum Kind : std::uint8_t {
    Analogue = 4,
    Thermocouple = 5,
    VehicleCan = 11,
    Frequency17 = 17,
    Frequency19 = 19,
    Counter = 32,
    VehicleCan35 = 35,
    Input = 40,
    NoDialog = 43,
    VehicleSeparation = 63,
};
constexpr int LastCounterDialogChannel = 3;
constexpr std::uint32_t InternalAdBits = 0xF000; ///< log-mask bits 12-15: the third generation's internal A/D
constexpr int BeforeScanMs = 50;
constexpr int AfterScanMs = 250;
constexpr int RescanProgressMaximum = 100; ///< the scan steps set their positions on this scale

std::unique_ptr<TModuleChannelDialog> dialogOf(std::uint8_t kind, TModuleDialogContext& context, QWidget* parent)
{
    switch (kind) {
    case Analogue: return std::make_unique<TADC42Setup>(context, parent);
    case Thermocouple: return std::make_unique<TTCQ8Setup>(context, parent);
    case Frequency17:
    case Frequency19:
    case Counter: return std::make_unique<TFIMSetup>(context, parent);
    case Input: return std::make_unique<TInputOstrelle>(context, parent);
    case VehicleSeparation: return std::make_unique<TInternalVehicleSeparationSetup>(context, parent);
    default: return std::make_unique<TADC43Setup>(context, parent);
    }
}
} // namespace

TModuleSetupWindows::TModuleSetupWindows(const TModuleDialogContext& context, QWidget* parent)
    : m_context(context), m_parent(parent)
{
}

TModuleSetupWindows::~TModuleSetupWindows()
{
    // The vehicle CAN dialog is also a child of the form, which may have freed it first.
    if (m_vciAlive.isNull())
        (void)m_vci.release();
}

TGridOutcome TModuleSetupWindows::OpenModuleChannelSetup(int slot, int index)
{
    TGridOutcome outcome;
    TZAVO_Info& info = m_context.Info;
    if (slot < 1 || slot > TZAVO_Info::SlotCount || info.SelectedChannel)
        return outcome;
    const TCorvantisModule& module = info.Module(slot);
    if (index < 0 || index >= module.ChannelCount() || !module.Scanned || module.Kind == NoDialog ||
        (module.Kind == Counter && index > LastCounterDialogChannel))
        return outcome;
    info.SelectedChannel = std::make_unique<TSelectedChannel>();
    info.SelectedChannel->SetModule(static_cast<std::uint8_t>(slot));
    info.SelectedChannel->SetChannel(static_cast<std::uint8_t>(index));
    const std::uint32_t live = ModuleBusFrames::LiveIdentifier(module.SerialNumber, index);
    ShowLinkMessages(m_context.Exchange.StartLiveValue(slot, index), m_parent);
    info.SelectedChannel->SetIdentifier(live | ModuleBusFrames::FetchFlag);

    // The form that owns these windows may close while a dialog runs its own event loop; then this object
    // and the model are gone, and nothing after the dialog may touch them.
    const std::weak_ptr<const int> life = m_life;
    if (module.Kind == VehicleCan || module.Kind == VehicleCan35) {
        if (!m_vci) {
            m_vci = std::make_unique<TVCISetup>(m_context, m_parent);
            m_vciAlive = m_vci.get();
        }
        m_vci->FormShow();
        m_vci->Frame().Start();
        runDialog(*m_vci);
        if (life.expired())
            return outcome;
        m_vci->Frame().Stop();
    } else {
        std::unique_ptr<TModuleChannelDialog> dialog = dialogOf(module.Kind, m_context, m_parent);
        const QPointer<TModuleChannelDialog> shown = dialog.get();
        runDialog(*dialog);
        if (shown.isNull())
            (void)dialog.release(); // freed with its parent form
        if (life.expired())
            return outcome;
    }
    ShowLinkMessages(m_context.Exchange.StopLiveValue(), m_parent);

    const TModuleChannel& channel = info.Module(slot).Channels[static_cast<std::size_t>(index)];
    if (channel.NameText().isEmpty() && channel.Logged())
        outcome = m_context.Ops.ToggleLog(slot, index + 1, false);
    info.SelectedChannel.reset();
    return outcome;
}

void TModuleSetupWindows::runDialog(TModuleChannelDialog& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
}

void TModuleSetupWindows::OpenVehicleBaudRate(int slot)
{
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return;
    // On the heap: a form that closes meanwhile takes its child dialogs with it.
    const QPointer<TVehicleBaudRate> dialog =
        new TVehicleBaudRate(m_context, slot, BitTimingCalculator, BitRateText, m_parent);
    dialog->exec();
    delete dialog.data();
}

TLinkStatus TModuleSetupWindows::RescanModules(TLoggerSetup& setup)
{
    TZAVO_Info& info = m_context.Info;
    TLinkStatus status;
    // Each step names itself on the toolbar; its Abort makes every exchange after it fail at once.
    Progress().Show(QString(), QString(), RescanProgressMaximum);
    if (TSettingsTransfer* transfer = setup.Transfer())
        status = transfer->WriteLogChannels(false);
    m_vci.reset(); // its slot may hold another module after the scan
    // An aborted rescan gives the slots back as they were: a log list planned from the emptied slots would drop
    // every module channel the logger logs.
    const auto modulesBefore = info.Modules;
    const std::uint8_t channelsBefore = info.ChannelCount;
    const std::uint8_t moduleChannelsBefore = info.ModuleChannelCount;
    info.ClearModules();
    info.ChannelCount = static_cast<std::uint8_t>(std::max(0, info.ChannelCount - info.ModuleChannelCount));
    info.ModuleChannelCount = 0;
    if (m_context.LoggerModel == TModuleGridOps::ThirdGeneration) {
        for (std::uint32_t bit = 0x1000; bit & InternalAdBits; bit <<= 1) {
            if (info.LogMask & bit) {
                ++info.ModuleChannelCount;
                ++info.ChannelCount;
            }
        }
    }
    (void)Waiting::delay(BeforeScanMs, Progress().AbortFlag());
    QCoreApplication::processEvents();
    setup.ScanCAN(true);
    (void)Waiting::delay(AfterScanMs, Progress().AbortFlag());
    QCoreApplication::processEvents();
    if (TSettingsTransfer* transfer = setup.Transfer())
        status.add(transfer->ReadCANLogChannels());
    if (Progress().AbortRequested()) {
        info.Modules = modulesBefore;
        info.ChannelCount = channelsBefore;
        info.ModuleChannelCount = moduleChannelsBefore;
    }
    Progress().Hide();
    return status;
}
