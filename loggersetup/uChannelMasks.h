#pragma once
// Channel masks and the CAN log list in the logger's settings memory.
//
// Mask block at 66: LogMask, CANLogMask, SerialMask, CANSerialMask, each 32-bit least significant first.
// CAN log list at 1536: 32 entries of 26 bytes (name 10, units 9, zero-padded; module serial 32-bit LSB
// first, 0 = empty; channel index from 0; 00; 04); bit i of the CAN masks belongs to entry i.
// Memory in use at 0x110801: 24-bit count, most significant first.
#include "uLoggerSettings.h"
#include "uSettingsMemory.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace ChannelMasks
{

inline constexpr std::uint32_t MaskBlockAddress = 66;
inline constexpr int MaskBlockLength = 16;
inline constexpr std::uint32_t LogListAddress = 1536;
inline constexpr int LogListEntryLength = 26;
inline constexpr int LogListEntries = 32;
inline constexpr int LogListLength = LogListEntryLength * LogListEntries; ///< 832: the list ends at 2367
inline constexpr int LogListNamedLength = 23; ///< name, units and serial, what the names reader takes
inline constexpr int ZeroFillChunk = 255;
inline constexpr std::uint32_t TekoNamesAddress = 1956;
inline constexpr int TekoNameStride = 34;
inline constexpr int TekoNameLength = 19;
inline constexpr std::uint32_t InternalNamesAddress = 3948;
inline constexpr int InternalNameStride = 43;
inline constexpr int InternalNameLength = 21;
inline constexpr std::uint32_t MemoryInUseAddress = 0x110801;
inline constexpr int MemoryInUseLength = 3;
/// Standard channels always sent on the serial output (the first seven, bits 27 and 28).
inline constexpr std::uint32_t AlwaysSerialBits = 0x1800007F;

struct TMasks {
    std::uint32_t LogMask = 0;
    std::uint32_t CANLogMask = 0;
    std::uint32_t SerialMask = 0;
    std::uint32_t CANSerialMask = 0;
    bool operator==(const TMasks&) const = default;
};

/// The four masks from the 16-byte block; nothing when it is short.
[[nodiscard]] std::optional<TMasks> DecodeMasks(QByteArrayView bytes);
[[nodiscard]] QByteArray EncodeMasks(const TMasks& masks);
/// SerialMask after a read: the always-sent bits added unless the debug-serial mode is on.
[[nodiscard]] std::uint32_t SerialMaskAfterRead(std::uint32_t serialMask, bool debugSerial);

/// The bits the logger can carry, by model (the third generation by whether its DGPS menu shows).
struct TMaskLimits {
    std::uint32_t LogMaskAnd = 0xFFFFFFFF;
    std::uint32_t SerialMaskAnd = 0xFFFFFFFF;
};
[[nodiscard]] TMaskLimits MaskLimits(std::uint8_t model, bool dgpsMenuVisible, bool designMode);

/// One entry of the CAN log list.
struct TLogListEntry {
    QString Name;
    QString Units;
    std::uint32_t SerialNumber = 0; ///< 0: empty entry
    std::uint8_t ChannelIndex = 0;  ///< within the module, from 0
    bool operator==(const TLogListEntry&) const = default;
};
/// An entry from its 26 bytes (or the first 23 of them); nothing when shorter than 23.
[[nodiscard]] std::optional<TLogListEntry> DecodeLogListEntry(QByteArrayView bytes);
[[nodiscard]] QByteArray EncodeLogListEntry(const TModuleChannel& channel, std::uint32_t serialNumber,
                                            std::uint8_t channelIndex);

/// The log list the ticked module channels make, in slot and channel order, with the CAN masks.
struct TLogListPlan {
    std::vector<TMemoryWrite> EntryWrites; ///< entry n at 1536 + 26 n
    std::vector<TMemoryWrite> ZeroFill;    ///< the rest of the list in writes of at most 255 bytes
    std::uint32_t CANLogMask = 0;
    std::uint32_t CANSerialMask = 0;
    int Entries = 0;
    bool Truncated = false; ///< more than 32 channels were ticked; the rest is left out
};
/// Builds the list from the model: Log = flag 0x80, Serial = the channel's serial tick. The model is not
/// changed.
[[nodiscard]] TLogListPlan PlanLogList(const TZAVO_Info& info);
/// Zero writes from entry n to the end of the list.
[[nodiscard]] std::vector<TMemoryWrite> ZeroFillFrom(int entries);

/// Memory in use from its 3 bytes, most significant first; nothing when short.
[[nodiscard]] std::optional<std::uint32_t> DecodeMemoryInUse(QByteArrayView bytes);

/// A name block (name 10, units 9, zero-ended) for the live windows; nothing when shorter than 19 bytes.
struct TChannelName {
    QString Name;
    QString Units;
};
[[nodiscard]] std::optional<TChannelName> DecodeChannelName(QByteArrayView bytes);

} // namespace ChannelMasks
