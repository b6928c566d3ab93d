/*
 * Picks CAN register pairs for the fixed baud rates and clears the stored module settings. The
 * builders only list addresses and zero bytes; the two operations send those lists through one
 * shared write helper. Deleting stops at the first failure, while clearing the masks tries both
 * writes.
 */
#include "uCANBusSettings.h"

#include "uChannelMasks.h"

#include "link/uLoggerCommands.h"

#include <array>

namespace
{
constexpr std::uint8_t InternalBus = 255;
constexpr std::uint8_t ExternalBus = 0;
constexpr int MaskBytes = 4;

// Register pairs of 1 MBit, 500, 250 and 125 KBit.
constexpr std::array<CANBusSettings::TBitTiming, 4> VariantPairs{{{58, 194}, {58, 197}, {58, 203}, {58, 215}}};
// With prescaler 1, register 50 gives 1 + 3 + 4 = 8 quanta of 2 / 16 MHz, so 1 MBit; prescalers 2,
// 4 and 8 give the rest.
constexpr std::array<CANBusSettings::TBitTiming, 4> OtherPairs{{{128, 50}, {129, 50}, {131, 50}, {135, 50}}};
constexpr CANBusSettings::TBitTiming ThirdGeneration1MBit{64, 20};

TLinkStatus write(TLoggerCommands& commands, const TMemoryWrite& w)
{
    return commands.WriteMemory(TLoggerCommands::AddressBytes(w.Address), w.Data);
}
} // namespace

namespace CANBusSettings
{

std::optional<TBitTiming> FixedBitTiming(const TLoggerKind& kind, int code)
{
    // Keeps the code within the four-entry tables before it becomes an index.
    if (code < 0 || code >= OtherBaudRate)
        return std::nullopt;
    if (kind.IsVariant())
        return VariantPairs[std::size_t(code)];
    if (code == 0 && kind.Model == 1)
        return ThirdGeneration1MBit;
    return OtherPairs[std::size_t(code)];
}

std::optional<std::uint8_t> BusModeOfItem(int item)
{
    if (item == 0)
        return InternalBus;
    if (item == 1)
        return ExternalBus;
    return std::nullopt;
}

bool IsDisplayKind(std::uint8_t kind)
{
    return kind == 7 || kind == 18 || kind == 20 || kind == 44;
}

std::vector<TMemoryWrite> DeleteSettingsWrites()
{
    using namespace ChannelMasks;
    std::vector<TMemoryWrite> writes;
    std::uint32_t address = LogListAddress;
    const std::uint32_t end = LogListAddress + LogListLength;
    while (address < end) {
        const int count = std::min<int>(DeleteChunk, int(end - address));
        writes.push_back({address, QByteArray(count, '\0')});
        address += std::uint32_t(count);
    }
    return writes;
}

std::vector<TMemoryWrite> ClearedMaskWrites()
{
    return {{CANLogMaskAddress, QByteArray(MaskBytes, '\0')}, {CANSerialMaskAddress, QByteArray(MaskBytes, '\0')}};
}

// Entries cleared before a failure stay cleared; the failing status keeps its own messages and
// gains the delete error.
TLinkStatus DeleteModuleSettings(TLoggerCommands& commands, const std::function<void(int bytes)>& written)
{
    for (const TMemoryWrite& w : DeleteSettingsWrites()) {
        TLinkStatus status = write(commands, w);
        if (!status.ok()) {
            status.Messages << TLinkMessage::error("IDS_DELETECANERROR");
            return status;
        }
        // Calling an empty std::function would throw, and the default argument is empty.
        if (written)
            written(int(w.Data.size()));
    }
    return {};
}

// The model's masks become zero first, so they stay zero even when a write fails.
TLinkStatus ClearModuleMasks(TLoggerCommands& commands, TZAVO_Info& info)
{
    info.SetCANLogMask(0);
    info.SetCANSerialMask(0);
    TLinkStatus all;
    for (const TMemoryWrite& w : ClearedMaskWrites()) {
        const TLinkStatus status = write(commands, w);
        all.add(status);
        // Makes sure a failed write can't leave the total as a success; the first failing verdict
        // is kept.
        if (!status.ok() && all.ok())
            all.Verdict = status.Verdict;
    }
    if (!all.ok())
        all.Messages << TLinkMessage::error("IDS_DELETECANERROR");
    return all;
}

} // namespace CANBusSettings
