/*
 * Converts between the logger's raw memory bytes and channel masks, log-list entries, names and
 * the memory count. Decoders check the length before reading and return nothing for short input.
 * Planning walks the ticked module channels once, giving each the next entry, the mask bit of the
 * same number and a write address, then zero-fills what remains of the list.
 */
#include "uChannelMasks.h"

#include "platform/WireBytes.h"

#include <algorithm>

namespace ChannelMasks
{

namespace
{

constexpr int NameLength = 10;
constexpr int UnitsLength = 9;
constexpr int SerialOffset = 19;
constexpr int IndexOffset = 23;
constexpr std::uint8_t EntryTail = 0x04;

void appendLe32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        Wire::appendU8(out, value >> (8 * i));
}

// Takes the text up to the first zero, or the whole field when it has none. The caller must have
// checked that offset + length lies within bytes.
QString zeroEnded(QByteArrayView bytes, qsizetype offset, int length)
{
    const QByteArrayView field = bytes.sliced(offset, length);
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.first(end));
}

} // namespace

std::optional<TMasks> DecodeMasks(QByteArrayView bytes)
{
    if (bytes.size() < MaskBlockLength)
        return std::nullopt;
    return TMasks{Wire::readLe32(bytes, 0), Wire::readLe32(bytes, 4), Wire::readLe32(bytes, 8),
                  Wire::readLe32(bytes, 12)};
}

QByteArray EncodeMasks(const TMasks& masks)
{
    QByteArray bytes;
    // This order fixes the addresses: CANLogMask lands at 66 + 4 = 70 and CANSerialMask at 66 + 12
    // = 78, where the mask-clearing writes expect them.
    for (const std::uint32_t mask : {masks.LogMask, masks.CANLogMask, masks.SerialMask, masks.CANSerialMask})
        appendLe32(bytes, mask);
    return bytes;
}

std::uint32_t SerialMaskAfterRead(std::uint32_t serialMask, bool debugSerial)
{
    return debugSerial ? serialMask : (serialMask | AlwaysSerialBits);
}

TMaskLimits MaskLimits(std::uint8_t model, bool dgpsMenuVisible, bool designMode)
{
    // Design mode keeps bit 26 (the card buffer row) that users never see.
    const std::uint32_t design = designMode ? 0x04000000u : 0u;
    // The default limits have every bit set, so nothing is masked off for this model.
    if (model == 8)
        return {};
    // A visible DGPS menu adds bit 23. Each serial limit is its log limit plus bit 27; the models
    // handled last also lack bits 12 to 15 and 22.
    if (model == 1) {
        const std::uint32_t log = dgpsMenuVisible ? 0x11CFF3FFu : 0x114FF3FFu;
        const std::uint32_t serial = dgpsMenuVisible ? 0x19CFF3FFu : 0x194FF3FFu;
        return {log | design, serial | design};
    }
    return {0x110F03FFu | design, 0x190F03FFu | design};
}

std::optional<TLogListEntry> DecodeLogListEntry(QByteArrayView bytes)
{
    if (bytes.size() < LogListNamedLength)
        return std::nullopt;
    TLogListEntry entry;
    entry.Name = zeroEnded(bytes, 0, NameLength);
    entry.Units = zeroEnded(bytes, NameLength, UnitsLength);
    entry.SerialNumber = Wire::readLe32(bytes, SerialOffset);
    // The 23-byte form ends just before the index, so the index then reads as 0.
    entry.ChannelIndex = bytes.size() > IndexOffset ? Wire::readU8(bytes, IndexOffset) : 0;
    return entry;
}

// Must yield exactly 26 bytes (10 + 9 + 4 + 1 + 1 + 1), because entries lie back to back. The name
// and units getters count from 1.
QByteArray EncodeLogListEntry(const TModuleChannel& channel, std::uint32_t serialNumber, std::uint8_t channelIndex)
{
    QByteArray bytes;
    bytes.reserve(LogListEntryLength);
    for (int i = 1; i <= NameLength; ++i)
        bytes.append(channel.GetNameChar(i));
    for (int i = 1; i <= UnitsLength; ++i)
        bytes.append(channel.GetUnitsChar(i));
    appendLe32(bytes, serialNumber);
    Wire::appendU8(bytes, channelIndex);
    Wire::appendU8(bytes, 0);
    Wire::appendU8(bytes, EntryTail);
    return bytes;
}

// A negative count acts as 0 and a full list gives no writes. For 3 entries it starts at 1536 + 78
// = 1614 and splits the remaining 754 bytes into 255, 255 and 244.
std::vector<TMemoryWrite> ZeroFillFrom(int entries)
{
    std::vector<TMemoryWrite> writes;
    std::uint32_t address = LogListAddress + static_cast<std::uint32_t>(LogListEntryLength * std::max(entries, 0));
    int left = LogListLength - LogListEntryLength * std::max(entries, 0);
    while (left > 0) {
        const int chunk = std::min(left, ZeroFillChunk);
        writes.push_back({address, QByteArray(chunk, '\0')});
        address += static_cast<std::uint32_t>(chunk);
        left -= chunk;
    }
    return writes;
}

TLogListPlan PlanLogList(const TZAVO_Info& info)
{
    TLogListPlan plan;
    for (const TCorvantisModule& slot : info.Modules) {
        for (std::size_t j = 0; j < slot.Channels.size(); ++j) {
            const TModuleChannel& channel = slot.Channels[j];
            if (!channel.Logged())
                continue;
            // Must come before the shift below, as shifting a 32-bit value by 32 is undefined.
            // Later ticked channels only set the flag again.
            if (plan.Entries == LogListEntries) {
                plan.Truncated = true;
                continue;
            }
            // Entry number and mask bit must stay in step: the third logged channel gets bit 0x4
            // and address 1536 + 52 = 1588.
            const std::uint32_t bit = 1u << plan.Entries;
            plan.CANLogMask |= bit;
            if (channel.SerialTicked)
                plan.CANSerialMask |= bit;
            const auto address = LogListAddress + static_cast<std::uint32_t>(LogListEntryLength * plan.Entries);
            // A stored index of 0 or more wins; a negative one falls back to the channel's
            // position in its module.
            const int index = channel.LogListIndex >= 0 ? channel.LogListIndex : static_cast<int>(j);
            plan.EntryWrites.push_back(
                {address, EncodeLogListEntry(channel, slot.SerialNumber, static_cast<std::uint8_t>(index))});
            ++plan.Entries;
        }
    }
    plan.ZeroFill = ZeroFillFrom(plan.Entries);
    return plan;
}

std::optional<std::uint32_t> DecodeMemoryInUse(QByteArrayView bytes)
{
    if (bytes.size() < MemoryInUseLength)
        return std::nullopt;
    return Wire::readBe24(bytes, 0);
}

std::optional<TChannelName> DecodeChannelName(QByteArrayView bytes)
{
    if (bytes.size() < NameLength + UnitsLength)
        return std::nullopt;
    return TChannelName{zeroEnded(bytes, 0, NameLength), zeroEnded(bytes, NameLength, UnitsLength)};
}

} // namespace ChannelMasks
