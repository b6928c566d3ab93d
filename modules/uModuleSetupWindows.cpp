#include "uModuleSetupWindows.h"

#include "TFIMSetup.h"
#include "TModuleChannelDialogs.h"

#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSettingsTransfer.h"
#include "platform/Waiting.h"

#include <QCoreApplication>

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

TModuleSetupWindows::~TModuleSetupWindows() = default;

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

    if (module.Kind == VehicleCan || module.Kind == VehicleCan35) {
        if (!m_vci)
            m_vci = std::make_unique<TVCISetup>(m_context, m_parent);
        m_vci->FormShow();
        m_vci->Frame().Start();
        runDialog(*m_vci);
        m_vci->Frame().Stop();
    } else {
        const std::unique_ptr<TModuleChannelDialog> dialog = dialogOf(module.Kind, m_context, m_parent);
        runDialog(*dialog);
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
    TVehicleBaudRate dialog(m_context, slot, BitTimingCalculator, BitRateText, m_parent);
    dialog.exec();
}

TLinkStatus TModuleSetupWindows::RescanModules(TLoggerSetup& setup)
{
    TZAVO_Info& info = m_context.Info;
    TLinkStatus status;
    if (TSettingsTransfer* transfer = setup.Transfer())
        status = transfer->WriteLogChannels(false);
    m_vci.reset(); // its slot may hold another module after the scan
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
    (void)Waiting::delay(BeforeScanMs);
    QCoreApplication::processEvents();
    setup.ScanCAN(true);
    (void)Waiting::delay(AfterScanMs);
    QCoreApplication::processEvents();
    if (TSettingsTransfer* transfer = setup.Transfer())
        status.add(transfer->ReadCANLogChannels());
    return status;
}
