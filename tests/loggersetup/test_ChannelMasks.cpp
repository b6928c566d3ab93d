/*
 * Pins down the byte layouts and limits behind the logger's channel selection: the block of four
 * masks, the log list of module channels, the memory count and the channel name block. Most tests
 * write the bytes out by hand and compare what the decoder makes of them; where there is an
 * encoder, the value goes through both directions. The log list tests fill module slots of a
 * TZAVO_Info, tick channels and inspect the plan that PlanLogList returns: entries from address
 * 1536 up, zero blocks for the rest of the list, and two CAN masks numbered by entry. Decoders
 * return an empty optional for a reply that is too short.
 */
#include "MemoryFrames.h"

#include "loggersetup/uChannelMasks.h"

#include <gtest/gtest.h>

using namespace ChannelMasks;

namespace
{

/// Slot with count channels named "Ch<n>" in units "V".
TCorvantisModule& fillSlot(TZAVO_Info& info, int slot, std::uint32_t serial, int count)
{
    TCorvantisModule& module = info.Module(slot);
    module.SerialNumber = serial;
    // The channels must exist before the loop indexes them. Callers tick them afterwards through
    // the returned reference, which points into info.
    module.MakeChannels(count);
    for (int j = 0; j < count; ++j) {
        module.Channels[static_cast<std::size_t>(j)].SetNameText(QStringLiteral("Ch%1").arg(j + 1));
        module.Channels[static_cast<std::size_t>(j)].SetUnitsText(QStringLiteral("V"));
    }
    return module;
}

} // namespace

TEST(MaskBlock, BytesGiveTheFourMasksAndTheAlwaysSentSerialBits)
{
    // Four 32-bit words, least significant byte first, so the first reads 1 and the last 3.
    const std::optional<TMasks> masks =
        DecodeMasks(hexBytes("01 00 00 00  00 00 00 00  00 00 00 00  03 00 00 00"));
    ASSERT_TRUE(masks);
    EXPECT_EQ(masks->LogMask, 1u);
    EXPECT_EQ(masks->CANLogMask, 0u);
    EXPECT_EQ(masks->CANSerialMask, 3u);
    // The serial word read here is 0, so the bits 0 to 6, 27 and 28 of 0x1800007F are added after
    // the read; with the flag set nothing is added.
    EXPECT_EQ(SerialMaskAfterRead(masks->SerialMask, false), 0x1800007Fu);
    EXPECT_EQ(SerialMaskAfterRead(masks->SerialMask, true), 0u);
    EXPECT_FALSE(DecodeMasks(hexBytes("01 00 00 00")));

    const TMasks some{0x11223344, 1, 0x1800007F, 0x80000000};
    EXPECT_EQ(EncodeMasks(some).left(4), hexBytes("44 33 22 11"));
    EXPECT_EQ(DecodeMasks(EncodeMasks(some)), some);
}

TEST(MaskBlock, LimitsByModelDgpsMenuAndDesignMode)
{
    struct Case {
        std::uint8_t model;
        bool dgps, design;
        std::uint32_t log, serial;
    };
    // Each serial limit is the log limit plus bit 27 (0x08000000), and design mode adds bit 26 to
    // both. DGPS adds bit 23 for model 1 but not for model 3, and model 8 masks nothing off.
    const Case cases[] = {
        {1, true, false, 0x11CFF3FF, 0x19CFF3FF}, {1, true, true, 0x15CFF3FF, 0x1DCFF3FF},
        {1, false, false, 0x114FF3FF, 0x194FF3FF}, {1, false, true, 0x154FF3FF, 0x1D4FF3FF},
        {8, false, false, 0xFFFFFFFF, 0xFFFFFFFF}, {0, false, false, 0x110F03FF, 0x190F03FF},
        {3, true, true, 0x150F03FF, 0x1D0F03FF},
    };
    for (const Case& c : cases) {
        const TMaskLimits limits = MaskLimits(c.model, c.dgps, c.design);
        EXPECT_EQ(limits.LogMaskAnd, c.log) << int(c.model) << c.dgps << c.design;
        EXPECT_EQ(limits.SerialMaskAnd, c.serial) << int(c.model) << c.dgps << c.design;
    }
}

TEST(LogList, EntryLayoutAndDecode)
{
    TModuleChannel channel;
    channel.SetNameText(QStringLiteral("Brake Pres"));
    channel.SetUnitsText(QStringLiteral("bar"));
    const QByteArray entry = EncodeLogListEntry(channel, 123456, 2);
    // The length 9 is given because the text holds zeros, at which a plain literal would end.
    // 123456 is 0x0001E240, hence 40 E2 01 00.
    EXPECT_EQ(entry, QByteArray("Brake Pres") + QByteArray("bar\0\0\0\0\0\0", 9) + hexBytes("40 E2 01 00 02 00 04"));
    const std::optional<TLogListEntry> decoded = DecodeLogListEntry(entry);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (TLogListEntry{QStringLiteral("Brake Pres"), QStringLiteral("bar"), 123456, 2}));
    // 22 bytes end inside the serial number, which takes bytes 19 to 22 counted from zero.
    EXPECT_FALSE(DecodeLogListEntry(entry.left(22)));
}

TEST(LogList, ThreeTickedChannelsWriteThreeEntriesAndZeroTheRestIn255255244)
{
    TZAVO_Info info;
    TCorvantisModule& first = fillSlot(info, 1, 1001, 4);
    first.Channels[1].SetLogged(true);
    first.Channels[3].SetLogged(true);
    first.Channels[3].SerialTicked = true;
    TCorvantisModule& third = fillSlot(info, 3, 3003, 2);
    third.Channels[0].SetLogged(true);
    third.Channels[1].SerialTicked = true; // not logged: no entry, no serial bit

    const TLogListPlan plan = PlanLogList(info);
    EXPECT_EQ(plan.Entries, 3);
    EXPECT_FALSE(plan.Truncated);
    // Mask bits count entries, not channels: slot 1 gives entries 0 and 1, slot 3 gives entry 2.
    // The serial tick belongs to entry 1, hence 0b010.
    EXPECT_EQ(plan.CANLogMask, 0b111u);
    EXPECT_EQ(plan.CANSerialMask, 0b010u);
    ASSERT_EQ(plan.EntryWrites.size(), 3u);
    EXPECT_EQ(plan.EntryWrites[0].Address, 1536u);
    EXPECT_EQ(plan.EntryWrites[2].Address, 1536u + 52u);
    EXPECT_EQ(DecodeLogListEntry(plan.EntryWrites[1].Data)->ChannelIndex, 3);
    EXPECT_EQ(DecodeLogListEntry(plan.EntryWrites[2].Data)->SerialNumber, 3003u);

    // The list has room for 32 entries of 26 bytes, 832 in all. Three entries take 78, and the
    // other 754 are split as 255 + 255 + 244, ending at 2368.
    ASSERT_EQ(plan.ZeroFill.size(), 3u);
    EXPECT_EQ(plan.ZeroFill[0].Address, 1536u + 78u);
    EXPECT_EQ(plan.ZeroFill[0].Data.size(), 255);
    EXPECT_EQ(plan.ZeroFill[1].Data.size(), 255);
    EXPECT_EQ(plan.ZeroFill[2].Data.size(), 244);
    EXPECT_EQ(plan.ZeroFill[2].Address + 244u, 2368u);
    EXPECT_EQ(info.CANLogMask, 0u); // planning changes nothing
}

TEST(LogList, MoreThanThirtyTwoTickedChannelsAreCutAndFlagged)
{
    TZAVO_Info info;
    // Three slots of 12 ticked channels make 36, four more than the list holds.
    for (int slot = 1; slot <= 3; ++slot) {
        TCorvantisModule& module = fillSlot(info, slot, 100u + static_cast<std::uint32_t>(slot), 12);
        for (TModuleChannel& channel : module.Channels)
            channel.SetLogged(true);
    }
    const TLogListPlan plan = PlanLogList(info);
    EXPECT_TRUE(plan.Truncated);
    EXPECT_EQ(plan.Entries, 32);
    EXPECT_EQ(plan.CANLogMask, 0xFFFFFFFFu);
    // A full list leaves nothing to zero: the last entry starts at 2342 and ends at 2368.
    EXPECT_TRUE(plan.ZeroFill.empty());
    EXPECT_EQ(plan.EntryWrites.back().Address, 1536u + 26u * 31u);
}

TEST(MemoryInUse, MostSignificantFirstAndShortIsNoReply)
{
    EXPECT_EQ(DecodeMemoryInUse(hexBytes("01 02 03")), 0x010203u);
    // Zero is a real answer and must stay distinct from the empty optional of a short reply.
    EXPECT_EQ(DecodeMemoryInUse(hexBytes("00 00 00")), 0u);
    EXPECT_FALSE(DecodeMemoryInUse(hexBytes("00 00")));
}

TEST(ChannelNames, NameAndUnitsStopAtZero)
{
    const QByteArray block = QByteArray("Oil\0\0\0\0\0\0\0", 10) + QByteArray("degC\0\0\0\0\0", 9) + hexBytes("01 02");
    const std::optional<TChannelName> name = DecodeChannelName(block);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->Name, QStringLiteral("Oil"));
    EXPECT_EQ(name->Units, QStringLiteral("degC"));
    // Name and units need 10 + 9 bytes, so 18 lacks the last units byte.
    EXPECT_FALSE(DecodeChannelName(block.left(18)));
}
