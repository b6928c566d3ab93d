#pragma once
// The module list the logger keeps after scanning its module bus: 208 bytes at 256, slot s (1..16) the
// 12-byte record at 12 (s - 1): serial number (32-bit, least significant first; also the module's bus
// address), kind, information bytes 1..7 (firmware major, firmware minor in hundredths, build high, build
// low, three kind-specific).
#include "uLoggerSettings.h"
#include "uSettingsMemory.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ModuleList
{

inline constexpr std::uint32_t Address = 256;
inline constexpr int Length = 208;
inline constexpr int RecordLength = 12;
inline constexpr std::uint8_t FirstGenerationYaw = 129;

struct TModuleRecord {
    std::uint32_t SerialNumber = 0;
    std::uint8_t Kind = 0;
    std::array<std::uint8_t, 7> Info{};
    [[nodiscard]] int FirmwareHundredths() const { return Info[0] * 100 + Info[1]; }
};

/// The records present in the bytes, slot 1 first; a short list gives the whole records it holds.
[[nodiscard]] std::vector<TModuleRecord> Decode(QByteArrayView bytes);

/// Channels of a module kind; nothing for a kind the program does not know (the slot is then marked not
/// present). unitType matters for kind 43 only.
[[nodiscard]] std::optional<int> ChannelCountFor(std::uint8_t kind, int firmwareHundredths, int unitType);
/// The lowest firmware of a kind, in hundredths; 0 when the kind is not checked.
[[nodiscard]] int MinimumFirmwareHundredths(std::uint8_t kind);

/// Fills a slot from its record: serial, kind, information bytes, firmware, build, name and channels (made
/// empty). Unknown kinds leave the slot without channels, named "", marked not present, information cleared.
void ApplyRecord(const TModuleRecord& record, int unitType, TCorvantisModule& slot);

} // namespace ModuleList
