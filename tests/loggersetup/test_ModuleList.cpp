/*
 * Checks how the raw module list becomes slots. Decode cuts the bytes into 12-byte records,
 * ApplyRecord turns one record into a module's serial number, firmware, name and channel count,
 * and two lookup functions give the limits and counts by kind. No link is needed, as the bytes are
 * written out by hand.
 */
#include "MemoryFrames.h"

#include "loggersetup/uModuleList.h"

#include <gtest/gtest.h>

using namespace ModuleList;

TEST(ModuleList, RecordsGiveSlotsWithChannelCountsNamesAndFirmware)
{
    QByteArray list(Length, '\0');
    // The serial number is stored low byte first (40 E2 01 00 is 123456), but the build high byte
    // first (00 07 is 7, and 01 02 in the next record is 0x0102).
    list.replace(0, 12, hexBytes("40 E2 01 00 20 01 05 00 07 00 00 00"));  // kind 32, 1.05, build 7
    list.replace(12, 12, hexBytes("41 E2 01 00 20 01 0A 01 02 00 00 00")); // kind 32, 1.10
    list.replace(24, 12, hexBytes("05 00 00 00 81 00 00 00 00 00 00 00")); // first-generation yaw sensor
    list.replace(36, 12, hexBytes("06 00 00 00 7F 03 04 05 06 07 08 09")); // a kind nobody knows
    const std::vector<TModuleRecord> records = Decode(list);
    ASSERT_EQ(records.size(), 16u);

    TZAVO_Info info;
    // Records count from 0 and slots from 1.
    for (int s = 1; s <= 4; ++s)
        ApplyRecord(records[static_cast<std::size_t>(s - 1)], 22, info.Module(s));
    EXPECT_EQ(info.Module(1).SerialNumber, 123456u);
    EXPECT_EQ(info.Module(1).ChannelCount(), 4);
    EXPECT_DOUBLE_EQ(info.Module(1).Firmware, 1.05);
    EXPECT_EQ(info.Module(1).Build, 7);
    EXPECT_EQ(info.Module(2).ChannelCount(), 6);
    EXPECT_EQ(info.Module(2).Build, 0x0102);
    EXPECT_EQ(info.Module(3).ChannelCount(), 0);
    EXPECT_EQ(info.Module(3).Name, QStringLiteral("Yaw 01 - 5 "));
    EXPECT_TRUE(info.Module(4).NotPresent);
    EXPECT_TRUE(info.Module(4).Name.isEmpty());
    // An unknown kind leaves the info bytes at zero, although its record carries other values.
    EXPECT_EQ(info.Module(4).GetInfoByte(1), 0);
}

TEST(ModuleList, ShortListGivesOnlyWholeRecords)
{
    // 35 bytes are two records and 11 bytes over, which are dropped.
    EXPECT_EQ(Decode(QByteArray(35, '\0')).size(), 2u);
    EXPECT_TRUE(Decode({}).empty());
}

TEST(ModuleList, MinimumFirmwareOnlyForTheFirstThirtyThreeKinds)
{
    EXPECT_EQ(MinimumFirmwareHundredths(0), 103);
    EXPECT_EQ(MinimumFirmwareHundredths(23), 113);
    EXPECT_EQ(MinimumFirmwareHundredths(40), 0);
    EXPECT_EQ(ChannelCountFor(43, 100, ')'), 5);
    EXPECT_EQ(ChannelCountFor(43, 100, ':'), 6);
    // For kind 63 the firmware decides: 8 channels at 1.00, 11 from 1.01.
    EXPECT_EQ(ChannelCountFor(63, 100, 22), 8);
    EXPECT_EQ(ChannelCountFor(63, 101, 22), 11);
}
