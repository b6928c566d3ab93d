#pragma once
// The CAN page's settings and its "Delete Settings" operation: the bit-timing register pairs of the four
// fixed baud rates, the bus-operation byte, and the writes that clear the stored module-channel entries and
// the module masks.
#include "uLoggerSettings.h"
#include "uSettingsMemory.h"

#include "link/uLinkVerdict.h"

#include <functional>
#include <optional>
#include <vector>

class TLoggerCommands;

namespace CANBusSettings
{

/// Baud-rate codes (the items' tags).
inline constexpr int OtherBaudRate = 4;
/// Where the module masks live in the mask block.
inline constexpr std::uint32_t CANLogMaskAddress = 70;
inline constexpr std::uint32_t CANSerialMaskAddress = 78;
inline constexpr int DeleteChunk = 83;

struct TBitTiming {
    std::uint8_t Register0 = 0;
    std::uint8_t Register1 = 0;
    bool operator==(const TBitTiming&) const = default;
};

/// The register pair of a fixed baud rate (code 0..3); nothing for "Other" or any other code.
[[nodiscard]] std::optional<TBitTiming> FixedBitTiming(const TLoggerKind& kind, int code);
/// Bus-mode byte of the radio item: 0 internal (255), 1 external (0); nothing for any other item.
[[nodiscard]] std::optional<std::uint8_t> BusModeOfItem(int item);
/// Display modules keep their grids when the settings are deleted.
[[nodiscard]] bool IsDisplayKind(std::uint8_t kind);
/// The zero writes over the module-channel entries: ten of 83 bytes from 1536, then 2 bytes at 2366.
[[nodiscard]] std::vector<TMemoryWrite> DeleteSettingsWrites();
/// The module masks written as zero (four bytes each, least significant first).
[[nodiscard]] std::vector<TMemoryWrite> ClearedMaskWrites();

/// Runs the delete writes in order, calling written(bytes) after each; stops at the first that fails.
TLinkStatus DeleteModuleSettings(TLoggerCommands& commands, const std::function<void(int bytes)>& written = {});
/// Clears the model's module masks and writes them; Done only when both writes were accepted.
TLinkStatus ClearModuleMasks(TLoggerCommands& commands, TZAVO_Info& info);

} // namespace CANBusSettings
