/*
 * Turns the raw module-list bytes into records and writes a record into a module slot. Decode cuts
 * the bytes into records; ApplyRecord then copies one record into a slot and asks ChannelCountFor
 * for its channels. That answer also decides whether the kind counts as known, so a kind missing
 * from that switch ends up marked not present. MinimumFirmwareHundredths is a separate lookup that
 * the other functions here do not call.
 */
#include "uModuleList.h"

#include "link/uModuleData.h"
#include "platform/WireBytes.h"

namespace ModuleList
{

std::vector<TModuleRecord> Decode(QByteArrayView bytes)
{
    std::vector<TModuleRecord> records;
    // Integer division drops a trailing partial record, so 30 bytes give 2 records. The full 208
    // bytes would give 17, which is why the slot count limits the result as well.
    const qsizetype available = std::min<qsizetype>(bytes.size(), Length) / RecordLength;
    const qsizetype count = std::min<qsizetype>(available, TZAVO_Info::SlotCount);
    for (qsizetype s = 0; s < count; ++s) {
        const qsizetype at = s * RecordLength;
        TModuleRecord record;
        record.SerialNumber = Wire::readLe32(bytes, at);
        record.Kind = Wire::readU8(bytes, at + 4);
        for (qsizetype i = 0; i < 7; ++i)
            record.Info[static_cast<std::size_t>(i)] = Wire::readU8(bytes, at + 5 + i);
        records.push_back(record);
    }
    return records;
}

std::optional<int> ChannelCountFor(std::uint8_t kind, int firmwareHundredths, int unitType)
{
    switch (kind) {
    case 4: return 10;
    case 5:
    case 11:
    case 15:
    case 27:
    case 28: return 8;
    case 7:
    case 18:
    case 20:
    case 30:
    case 44:
    case FirstGenerationYaw: return 0;
    case 17:
    case 19:
    case 25: return 4;
    case 21: return 7;
    case 23: return 9;
    case 32: return firmwareHundredths < 110 ? 4 : 6;
    case 35: return 16;
    case 36:
    case 41: return 12;
    case 40:
    case 58: return 13;
    // A result of 0 is still a known kind: the slot stays present without channels, unlike the
    // nullopt of the default case.
    case 43: return unitType == ')' ? 5 : (unitType == ':' ? 6 : 0);
    case 63: return firmwareHundredths < 101 ? 8 : 11;
    default: return std::nullopt;
    }
}

int MinimumFirmwareHundredths(std::uint8_t kind)
{
    switch (kind) {
    case 0: return 103;
    case 4:
    case 5: return 205;
    case 7:
    case 18: return 804;
    case 11: return 107;
    case 15:
    case 19: return 301;
    case 20:
    case 21: return 102;
    case 23:
    case 25: return 113;
    default: return 0;
    }
}

void ApplyRecord(const TModuleRecord& record, int unitType, TCorvantisModule& slot)
{
    slot.SerialNumber = record.SerialNumber;
    slot.Kind = record.Kind;
    for (int i = 1; i <= 7; ++i)
        slot.SetInfoByte(i, record.Info[static_cast<std::size_t>(i - 1)]);
    // Information bytes 1, 50, 2, 3 give firmware 1.50 and build 2 * 256 + 3 = 515.
    slot.Firmware = record.Info[0] + record.Info[1] / 100.0;
    slot.Build = static_cast<std::uint16_t>(record.Info[2] * 256 + record.Info[3]);
    slot.NotPresent = false;
    const TModuleData* row = unitKind(record.Kind);
    const std::optional<int> channels = ChannelCountFor(record.Kind, record.FirmwareHundredths(), unitType);
    if (record.Kind == FirstGenerationYaw) {
        slot.Name = QStringLiteral("Yaw 01 - %1 ").arg(record.SerialNumber);
    } else if (channels) {
        slot.Name = QString::fromLatin1(row != nullptr ? row->Name : "") + QStringLiteral(" - %1 ").arg(record.SerialNumber);
    } else {
        // The serial number and kind set above are not reset for an unknown kind.
        slot.Name.clear();
        slot.NotPresent = true;
        for (int i = 1; i <= 7; ++i)
            slot.SetInfoByte(i, 0);
    }
    slot.MakeChannels(channels.value_or(0));
}

} // namespace ModuleList
