// The module steps of a session: the bus scan, the module list into the slots with their firmware checks,
// each module's channels read through the module exchange, the bus word and settings store at the end of a
// set-up, and the channel names the live windows show.
#include "uLoggerSetup.h"
#include "uModuleList.h"
#include "uModuleTabs.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uLoggerCommands.h"
#include "platform/Translations.h"

namespace
{

constexpr std::uint8_t ModulesTekoModel = 8;
constexpr std::uint8_t SlipSensorModel = 9;
constexpr std::uint8_t ModuleKindYaw = 129;
constexpr std::uint8_t ModuleKindDisplayPort = 128;
// Lets the logger finish its scan before the module list is read.
constexpr int ScanSettleMs = 5;
// The read's bar: where it stands once the module list is read, and once every module's channels are.
constexpr int ProgressAfterModuleList = 81;
constexpr int ProgressAfterModuleChannels = 97;
constexpr int LongGroup = 6;   // the module's 32-bit parameter and its commands
constexpr int ConfigGroup = 7; // the module's configuration bytes
constexpr int ModuleGroups = 6; // groups 1..6 describe a channel

const QByteArray BusWordPlain = SettingsMemory::ModuleBusData({0, 0, 0, 0});
const QByteArray BusWordStore = SettingsMemory::ModuleBusData({0x00, 0xFF, 0x00, 0x00}); // store settings

bool storesSettings(std::uint8_t kind)
{
    return kind == 36 || kind == 40 || kind == 41 || kind == 58;
}

/// Kinds that take no bus word: displays, the file manager, the first yaw sensor.
bool takesNoWord(std::uint8_t kind)
{
    return kind == 0 || kind == 7 || kind == 18 || kind == 20 || kind == 30 || kind == 44 || kind == ModuleKindYaw;
}

/// Units without a module bus: the speed sensors, the slip sensor, unit type '2' and the Teko.
bool withoutModuleBus(std::uint8_t model, int unitType)
{
    return model == 5 || model == 6 || model == SlipSensorModel || model == ModulesTekoModel || unitType == '2';
}

QString sixDigits(std::uint32_t serial)
{
    return QStringLiteral("%1").arg(serial, 6, 10, QLatin1Char('0'));
}

} // namespace

void TLoggerSetup::ScanCAN(bool withList)
{
    if (withoutModuleBus(m_type.Model, m_type.GPSRevision))
        return;
    ReadCANNames();
    label("IDS_SCANCAN");
    const TLinkStatus status = m_commands.ScanCAN();
    progress(78);
    if (!status.ok()) {
        m_readIncomplete = m_readIncomplete || withList;
        return;
    }
    m_layer.Delay(ScanSettleMs);
    if (withList)
        GetModulesFound();
}

void TLoggerSetup::GetModulesFound()
{
    m_layer.Log(QString());
    m_layer.Log(QStringLiteral("Get Modules Found"));
    const TLinkResult<QByteArray> list =
        m_commands.ReadMemory(TLoggerCommands::AddressBytes(ModuleList::Address), ModuleList::Length);
    progress(ProgressAfterModuleList);
    if (!list.ok() || list.Value.isEmpty()) {
        m_readIncomplete = true;
        return;
    }
    const std::vector<ModuleList::TModuleRecord> records = ModuleList::Decode(list.Value);
    // The channels are most of a read's work: the bar moves on with each of them.
    TProgressStretch stretch(ProgressAfterModuleChannels, channelsToRead(records));
    for (std::size_t s = 0; s < records.size() && s < TZAVO_Info::SlotCount && !aborted(); ++s) {
        const ModuleList::TModuleRecord& record = records[s];
        TCorvantisModule& slot = m_info.Modules[s];
        ModuleList::ApplyRecord(record, m_type.GPSRevision, slot);
        Progress().SetCaption(slot.Name);
        if (slot.Name.isEmpty() || record.Kind == ModuleKindDisplayPort || record.Kind == ModuleKindYaw) {
            slot.SetScanned(!slot.Name.isEmpty());
            continue;
        }
        // The logger's own vehicle-CAN interface is held to the interface's minimum.
        const bool ownInterface = IsOwnVehicleInterface(slot, m_type.Model, m_type.SerialNumber);
        const int minimum = ModuleList::MinimumFirmwareHundredths(ownInterface ? 0 : record.Kind);
        if (minimum > record.FirmwareHundredths())
            tell(TLinkMessage{TLinkMessage::Kind::Information, "IDS_OLDFW",
                              QLatin1Char(' ') + slot.Name.trimmed() + QLatin1Char(' ') + Translations::tr("IDS_OLDFW2"),
                              "IDS_CHECKWEBSITE"});
        slot.SetScanned(true);
        // A module whose channels did not all come is left with what came; the set-up is not opened on it.
        if (slot.ChannelCount() > 0 && !ReadModuleChannels(static_cast<int>(s) + 1, &stretch) && m_hooks.ModuleGroup)
            m_readIncomplete = true;
    }
    if (ModulesFound)
        ModulesFound();
}

int TLoggerSetup::channelsToRead(const std::vector<ModuleList::TModuleRecord>& records) const
{
    int channels = 0;
    for (std::size_t s = 0; s < records.size() && s < TZAVO_Info::SlotCount; ++s) {
        TCorvantisModule module;
        ModuleList::ApplyRecord(records[s], m_type.GPSRevision, module);
        if (!module.Name.isEmpty() && records[s].Kind != ModuleKindDisplayPort && records[s].Kind != ModuleKindYaw)
            channels += module.ChannelCount();
    }
    return channels;
}

bool TLoggerSetup::ReadModuleChannels(int slot, TProgressStretch* stretch)
{
    if (!m_hooks.ModuleGroup)
        return false;
    TCorvantisModule& module = m_info.Module(slot);
    const QString serial = sixDigits(module.SerialNumber);
    bool ok = true;
    for (int j = 0; j < module.ChannelCount() && ok && !aborted(); ++j) {
        const QString text = Translations::tr("IDS_MODULE") + QStringLiteral(" - ") + serial + QLatin1Char(' ') +
                             Translations::tr("IDS_CHANNEL") + QLatin1Char(' ') + QString::number(j + 1);
        Progress().SetCaption(text);
        m_layer.Log(QString());
        m_layer.Log(text);
        for (int group = 1; group <= ModuleGroups && ok; ++group)
            ok = m_hooks.ModuleGroup(m_info, slot, j + 1, group, {}).ok();
        if (stretch != nullptr)
            stretch->PartDone();
    }
    if (ok && m_hooks.ModuleGroup(m_info, slot, 1, LongGroup, BusWordPlain).ok())
        (void)m_hooks.ModuleGroup(m_info, slot, 1, ConfigGroup, {});
    return ok;
}

bool TLoggerSetup::SaveModuleEEPROM(int slot)
{
    if (!m_hooks.ModuleGroup)
        return false;
    Progress().SetCaption(Translations::tr("IDS_SAVEEEPROM") + QStringLiteral(" - ") +
                          Translations::tr("IDS_PLEASEWAIT"));
    const bool ok = m_hooks.ModuleGroup(m_info, slot, 1, LongGroup, BusWordStore).ok();
    if (!ok)
        tellUnlessAborted(TLinkMessage::error(
            "IDS_SAVEEEPROMERR",
            QStringLiteral(" - ") + sixDigits(m_info.Module(slot).SerialNumber)));
    return ok;
}

void TLoggerSetup::WriteModuleWords()
{
    if (!m_hooks.ModuleGroup || m_type.Model == ModulesTekoModel)
        return;
    for (int slot = 1; slot <= TZAVO_Info::SlotCount && !aborted(); ++slot) {
        const TCorvantisModule& module = m_info.Module(slot);
        if (takesNoWord(module.Kind) || module.LogListOnly || module.NotPresent)
            continue;
        if (storesSettings(module.Kind))
            (void)SaveModuleEEPROM(slot);
        if (!m_hooks.ModuleGroup(m_info, slot, 1, LongGroup, BusWordPlain).ok())
            break;
    }
}

void TLoggerSetup::ReadCANNames()
{
    if (m_transfer == nullptr)
        return;
    (void)m_transfer->ReadModuleSummary(m_type);
    Progress().SetCaption(Translations::tr("IDS_READING_CAN_NAMES"));
    const TLinkResult<QList<TAvailableCAN>> names = m_transfer->ReadCANNames();
    m_comms.AvailableChannels = names.Value;
    m_comms.ChannelNamesRead = true;
}
