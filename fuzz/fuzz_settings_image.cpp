// Settings-memory decoders of the logger set-up fed with any bytes: the module list, CAN log list, log
// conditions, masks, output blocks, the level block, the slip-angle sensor's output image, the third
// generation's analogue output blocks, the CAN transmit identifiers and the vehicle-separation block, and the
// one-word fields (log rate, serial rate, logging when moving, Teko state, switches, GPS rate, baud rate).
// Nothing may read outside the input, and what an encoder writes from a decoded value must decode to the same
// value (or give back the very bytes, where the codec keeps every bit).
#include "loggersetup/uChannelMasks.h"
#include "loggersetup/uModuleList.h"
#include "loggersetup/uOutputBlocks.h"
#include "loggersetup/uSettingsMemory.h"
#include "loggersetup/uSlipOutputs.h"
#include "loggersetup/uVehicleSeparation.h"

#include <QByteArrayView>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzSettingsImage
{
namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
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
    for (qsizetype at = 0; at + ChannelMasks::LogListNamedLength <= bytes.size();
         at += ChannelMasks::LogListEntryLength) {
        const auto entry = ChannelMasks::DecodeLogListEntry(bytes.sliced(at));
        check(entry.has_value() && entry->Name.size() <= 10 && entry->Units.size() <= 9);
    }
    if (const auto masks = ChannelMasks::DecodeMasks(bytes))
        check(ChannelMasks::DecodeMasks(ChannelMasks::EncodeMasks(*masks)) == masks);
    if (const auto name = ChannelMasks::DecodeChannelName(bytes))
        check(name->Name.size() <= 10 && name->Units.size() <= 9);
    if (const auto inUse = ChannelMasks::DecodeMemoryInUse(bytes))
        check(*inUse < (1u << 24));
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

// The level output: a source in use keeps its code byte; an output switched off (or one whose code names no
// source) is written back without source and switched off. Either way the source and condition read again.
void level(QByteArrayView bytes)
{
    using namespace OutputBlocks;
    const auto decoded = DecodeLevelBlock(bytes, {});
    if (!decoded)
        return;
    const QByteArray again = EncodeLevelBlock(*decoded, 256, {});
    check(again.size() == LevelBlockLength);
    if (decoded->Source != TOP_ConfigZVLLevel::NoSource) {
        check((std::uint8_t(bytes[1]) & 1) != 0 && again[0] == bytes[0] && (std::uint8_t(again[1]) & 1) != 0);
    } else {
        check(std::uint8_t(again[0]) == TOP_ConfigZVLLevel::NoSource && (std::uint8_t(again[1]) & 1) == 0);
    }
    const auto twice = DecodeLevelBlock(again, {});
    check(twice && twice->Source == decoded->Source && twice->Condition == decoded->Condition);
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
    level(bytes);
}

bool sameSlipImage(const OutputBlocks::TSlipImage& a, const OutputBlocks::TSlipImage& b)
{
    for (std::size_t q = 0; q < 2; ++q) {
        const OutputBlocks::TSlipAnalogue& x = a.Analogue[q];
        const OutputBlocks::TSlipAnalogue& y = b.Analogue[q];
        if (!sameBits(x.Gain, y.Gain) || !sameBits(x.Offset, y.Offset) || x.Source != y.Source)
            return false;
        const OutputBlocks::TSlipFrequency& f = a.Frequency[q];
        const OutputBlocks::TSlipFrequency& g = b.Frequency[q];
        if (f.Register1 != g.Register1 || f.Register2 != g.Register2 || !sameBits(f.Minimum, g.Minimum) ||
            !sameBits(f.Maximum, g.Maximum) || f.Source != g.Source)
            return false;
    }
    return true;
}

// The slip-angle sensor's image: no NaN survives the decoder, the image written reads back bit for bit, and the
// output window's working copies are made from it without harm.
void slipImage(QByteArrayView bytes)
{
    using namespace OutputBlocks;
    const auto image = DecodeSlipImage(bytes);
    check(image.has_value() == (bytes.size() >= SlipImageLength));
    if (!image)
        return;
    const QByteArray written = EncodeSlipImage(*image);
    check(written.size() == SlipImageLength);
    const auto again = DecodeSlipImage(written);
    check(again && sameSlipImage(*image, *again));
    const std::vector<SlipOutputs::TSlipSource> sources = SlipOutputs::SourceList(QStringLiteral("V01.02.0001"), 41);
    for (std::size_t q = 0; q < 2; ++q) {
        check(!std::isnan(image->Analogue[q].Gain) && !std::isnan(image->Frequency[q].Maximum));
        (void)SlipOutputs::AnalogueFromBlock(image->Analogue[q], sources, +[](double kmh) { return kmh / 1.609344; });
        (void)SlipOutputs::FrequencyFromBlock(image->Frequency[q], TZAVO_Info::Clock40MHz);
        (void)SlipOutputs::IsSpeed(sources, image->Analogue[q].Source);
    }
}

// The third generation's analogue outputs: the source is one the window lists, and values that make an output
// are written and read back with the same source.
void zvlAnalogue(QByteArrayView bytes)
{
    using namespace OutputBlocks;
    for (const std::uint8_t unit : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(2)}) {
        const TLevelUnits units{unit, unit == 0};
        const auto values = DecodeZVLAnalogueBlock(bytes, units);
        check(values.has_value() == (bytes.size() >= ZVLAnalogueBlockLength));
        if (!values)
            return;
        check(values->Source <= ZVLLastSource);
        const auto written = EncodeZVLAnalogueBlock(*values, units);
        if (!written)
            continue;
        check(written->size() == ZVLAnalogueBlockLength);
        const auto again = DecodeZVLAnalogueBlock(*written, units);
        check(again && again->Source == values->Source);
    }
}

// CAN transmit identifiers keep every bit through a read and a write, with or without the extended flag.
void transmitIdents(QByteArrayView bytes)
{
    for (const TLoggerKind kind : {TLoggerKind{1, 0}, TLoggerKind{3, 0}, TLoggerKind{9, ':'}}) {
        for (qsizetype offset = 0; offset + 4 <= std::min<qsizetype>(bytes.size(), 28); offset += 4) {
            const auto ident = SettingsMemory::DecodeTxIdent(kind, bytes, offset);
            check(ident && ident->Text.size() == 8 && ident->Extended.has_value() == kind.HasExtendedIdFlag());
            const auto written = SettingsMemory::EncodeTxIdent(kind, ident->Text, ident->Extended.value_or(0));
            check(written && *written == bytes.sliced(offset, 4));
        }
        check(!SettingsMemory::DecodeTxIdent(kind, bytes, bytes.size() - 3).has_value());
    }
}

// The vehicle-separation block and identifiers read and write back to the same bytes.
void vehicleSeparation(QByteArrayView bytes)
{
    using namespace VehicleSeparation;
    if (const auto ident = DecodeIdent(bytes))
        check(EncodeIdent(*ident) == bytes.first(IdentLength));
    for (const bool withExtra : {false, true}) {
        TSettings settings = Defaults();
        if (!DecodeBlock(bytes, withExtra, settings)) {
            check(bytes.size() < BlockLength);
            continue;
        }
        check(EncodeBlock(settings, withExtra) == bytes.first(BlockLength));
    }
    if (!bytes.isEmpty()) {
        const Mode mode = ModeOfByte(std::uint8_t(bytes[0]));
        check(ModeOfByte(ByteOfMode(mode)) == mode);
    }
}

// Fields of a byte or a word: every decoded code is one the encoder writes back to a byte that decodes the same.
void smallFields(QByteArrayView bytes)
{
    const std::uint8_t first = bytes.isEmpty() ? 0 : std::uint8_t(bytes[0]);
    const std::uint8_t second = bytes.size() < 2 ? 0 : std::uint8_t(bytes[1]);
    for (const TLoggerKind kind : {TLoggerKind{1, 0}, TLoggerKind{3, 0}, TLoggerKind{9, ':'}, TLoggerKind{2, '2'}}) {
        const std::uint8_t rate = SettingsMemory::DecodeLogRate(kind, first);
        check(SettingsMemory::DecodeLogRate(kind, SettingsMemory::EncodeLogRate(kind, rate)) == rate);
        (void)SettingsMemory::DecodeSerialRate(kind, first);
        check(SettingsMemory::BaudRateCode(kind, first, second) <= 4);
    }
    const std::uint8_t moving = SettingsMemory::DecodeLogWhenMovingWord(bytes);
    check(moving <= 1);
    check(SettingsMemory::DecodeLogWhenMovingWord(SettingsMemory::EncodeLogWhenMovingWord(moving)) == moving);
    check(SettingsMemory::DecodeTekoState(bytes) <= 1);
    const auto switches = SettingsMemory::DecodeSwitchPair(first);
    check(switches[0] <= 1 && switches[1] <= 1);
    const std::uint8_t gps = SettingsMemory::GpsRateCode(bytes);
    check(SettingsMemory::GpsRateCode(SettingsMemory::GpsRateText(gps).toLatin1()) == gps);
    if (const auto channel = SettingsMemory::DecodeConditionChannel(first))
        check(SettingsMemory::EncodeConditionChannel(*channel) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    modules(bytes);
    logList(bytes);
    conditions(bytes);
    blocks(bytes);
    slipImage(bytes);
    zvlAnalogue(bytes);
    transmitIdents(bytes);
    vehicleSeparation(bytes);
    smallFields(bytes);
    return 0;
}
} // namespace FuzzSettingsImage
