#pragma once
// Sizing, clearing and swapping the channel arrays of a run slot. A load fills a staging set of channels
// (TRunStage) and swaps it into the slot only once the file has been read, so a cancel or a failure leaves
// every run slot as it was.
#include "core/uGlobal_Variables.h"
#include "uVar_To_Load.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <span>

/// Spare samples after the last one: the sample pass writes the yaw rate of a yaw-sensor module two
/// samples ahead.
inline constexpr qint64 SpareSamples = 5;

/// The standard and module channels of one store (the program's, or a staging copy).
struct TChannelSet {
    TStandardChannel* Standard = nullptr;
    std::array<TCANChannelData*, CANChannelCount> CAN{};

    static TChannelSet Of(TGlobalVariables& globals);
    /// Standard channel, or module channel 301..332; nullptr for any other id.
    TChannelBase* ById(int id) const;
    /// Every channel: the standard ones in id order, then module channels 1..32.
    std::vector<TChannelBase*> All() const;
};

/// A staging store with its own arrays; only the slot being loaded is used.
class TRunStage {
public:
    TRunStage();
    TRunStage(const TRunStage&) = delete;
    TRunStage& operator=(const TRunStage&) = delete;
    TChannelSet Channels() { return m_set; }

private:
    std::unique_ptr<TStandardChannel> m_standard;
    std::array<std::unique_ptr<TCANChannelData>, CANChannelCount> m_can;
    TChannelSet m_set;
};

/// Whether a channel is sized for a file with these columns.
using ColumnCondition = bool (*)(const TVar_To_Load& vars);

/// One row of the sizing table: a channel and the columns that make the load fill it.
struct TSizingRule {
    std::int16_t ChannelId;
    ColumnCondition Condition;
};

/// The sizing table, in the order the channels are sized.
std::span<const TSizingRule> SizingRules();

/// Sizes the arrays of \a slot in \a set for \a count samples plus the spare ones (none for count 0): the
/// channels whose columns the file has, and with \a append also those already holding data; every other
/// channel is emptied unless appending. \a cancelled is asked on the calling thread only, before each channel
/// it empties or sizes (large arrays are sized on several threads). False when cancelled or when the memory
/// cannot be had (the sizing stops there).
[[nodiscard]] bool SizeRunSlotArrays(TChannelSet set, int slot, const TVar_To_Load& vars, qint64 count, bool append,
                                     const std::function<bool()>& cancelled = {});

/// Copies every array of \a from's slot \a fromSlot into \a to's slot \a toSlot. False when memory fails.
[[nodiscard]] bool CopySlotArrays(TChannelSet from, int fromSlot, TChannelSet to, int toSlot);
/// Exchanges the arrays of slot \a a of \a first with slot \a b of \a second.
void SwapSlotArrays(TChannelSet first, int a, TChannelSet second, int b);
/// Slot \a toSlot of \a to holds the same arrays as slot \a fromSlot of \a from, without a copy; the first
/// write to either slot gives it its own copy of the array written.
void ShareSlotArrays(TChannelSet from, int fromSlot, TChannelSet to, int toSlot);
/// Empties every array of \a slot.
void EmptySlotArrays(TChannelSet set, int slot);

/// The run-slot operations other windows call on the program's slots.
namespace RunSlots {
/// Sizes slot \a slot (and slot 0 first when \a alsoSlot0 and the slot is not 0) for \a count samples. Count 0
/// also clears the file name and sample count. False when cancelled or out of memory.
[[nodiscard]] bool SizeRunSlot(TGlobalVariables& globals, int slot, bool alsoSlot0, const TVar_To_Load& vars,
                               qint64 count, bool append, const std::function<bool()>& cancelled = {});
/// SizeRunSlot without appending; count 0 empties the slot.
[[nodiscard]] bool ClearRunSlot(TGlobalVariables& globals, int slot, bool alsoSlot0, const TVar_To_Load& vars,
                                qint64 count);
/// Empties slot 1 with slot 0, then slots 2, 3 and 4.
void ClearAllRunSlots(TGlobalVariables& globals);
/// Every column whose channel holds no data in slot 0 becomes -1.
void DropAbsentColumns(const TGlobalVariables& globals, TVar_To_Load& vars);
/// Whether \a slot holds a position: a sample whose latitude or longitude is not 0 (the loggers write 0
/// without a fix, and a file without the columns reads 0 everywhere).
[[nodiscard]] bool HasPositions(const TGlobalVariables& globals, int slot);
} // namespace RunSlots
