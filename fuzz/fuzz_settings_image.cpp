// Settings-memory decoders of the logger set-up (module list, CAN log list, log conditions, masks, output
// blocks) fed with any bytes: nothing may read outside the input, and what an encoder writes must decode to
// the same values.
#include "loggersetup/uChannelMasks.h"
#include "loggersetup/uModuleList.h"
#include "loggersetup/uOutputBlocks.h"
#include "loggersetup/uSettingsMemory.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void modules(QByteArrayView bytes)
{
    TZAVO_Info info;
    int slot = 1;
    for (const ModuleList::TModuleRecord& record : ModuleList::Decode(bytes))
        ModuleList::ApplyRecord(record, ':', info.Module(slot++));
    check(slot <= TZAVO_Info::SlotCount + 1);
}

void logList(QByteArrayView bytes)
{
    for (qsizetype at = 0; at + ChannelMasks::LogListNamedLength <= bytes.size(); at += ChannelMasks::LogListEntryLength) {
        const auto entry = ChannelMasks::DecodeLogListEntry(bytes.sliced(at));
        check(entry.has_value() && entry->Name.size() <= 10 && entry->Units.size() <= 9);
    }
    if (const auto masks = ChannelMasks::DecodeMasks(bytes))
        check(ChannelMasks::DecodeMasks(ChannelMasks::EncodeMasks(*masks)) == masks);
}

void conditions(QByteArrayView bytes)
{
    const auto decoded = SettingsMemory::DecodeLogConditions(bytes);
    if (!decoded)
        return;
    const QByteArray again = SettingsMemory::EncodeLogConditions(decoded->Options);
    const auto twice = SettingsMemory::DecodeLogConditions(again);
    check(twice.has_value());
    for (std::size_t i = 0; i < 8; ++i) {
        check(twice->Options.Conditions[i].Channel == decoded->Options.Conditions[i].Channel);
        check(twice->Options.Conditions[i].Condition == decoded->Options.Conditions[i].Condition);
    }
}

void blocks(QByteArrayView bytes)
{
    using namespace OutputBlocks;
    for (const OutputKind kind : {OutputKind::Voltage, OutputKind::Frequency}) {
        const TOutputBlock block = DecodeBlock(kind, bytes);
        TOP_ConfigFrequency output;
        ApplyBlock(kind, block, TZAVO_Info::Clock40MHz, output);
        check(DecodeBlock(kind, EncodeBlock(output)) == block);
    }
    TZAVO_Info info;
    ApplyAnalogueBlocks(bytes, info.SetupTabInfo.Analogue, nullptr);
    ApplyFrequencyBlocks(bytes, info.SetupTabInfo.Frequency);
    if (const auto level = DecodeLevelBlock(bytes, {}))
        check(static_cast<std::uint8_t>(EncodeLevelBlock(*level, 256, {})[0]) == static_cast<std::uint8_t>(bytes[0]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    modules(bytes);
    logList(bytes);
    conditions(bytes);
    blocks(bytes);
    return 0;
}
