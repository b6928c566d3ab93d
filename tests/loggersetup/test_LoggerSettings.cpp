/*
 * Checks the settings model on its own, with no link and no simulated logger. Each test builds its
 * own objects, writes through the setters and reads back through the getters, so the tests share
 * no state and can run in any order. The common theme is that bad input is dropped quietly: an
 * index outside the range leaves the object as it was, and NaN turns into zero.
 */
#include "loggersetup/uLoggerSettings.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LoggerSettings, AFreshModelHasItsDefaults)
{
    const TZAVO_Info info;
    EXPECT_EQ(info.ModuleChannelCapacity, 32);
    EXPECT_EQ(info.StandardChannelCount, 13);
    // The OR is zero only if each of the four masks is zero.
    EXPECT_EQ(info.LogMask | info.CANLogMask | info.SerialMask | info.CANSerialMask, 0u);
    for (const TZAVOLLogSettings& condition : info.LogOptions.Conditions)
        EXPECT_EQ(condition.Condition, 0);
    // Slots count from 1, so SlotCount itself is a valid argument.
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot) {
        EXPECT_EQ(info.Module(slot).ChannelCount(), 0);
        EXPECT_FALSE(info.Module(slot).Scanned);
    }
    EXPECT_FALSE(info.SelectedChannel);
    EXPECT_EQ(info.SetupTabInfo.CAN.TxIdentText(0), QStringLiteral("301"));
    EXPECT_EQ(info.SetupTabInfo.CAN.TxIdentText(6), QStringLiteral("307"));
}

TEST(LoggerSettings, NaNScaleAndOffsetAreStoredAndReadAsZero)
{
    TModuleChannel channel;
    channel.SetScale(std::nanf(""));
    channel.SetOffset(2.5f);
    EXPECT_EQ(channel.GetScale(), 0.0f);
    EXPECT_EQ(channel.GetOffset(), 2.5f);
    // The offset holds 2.5 at this point, so reading 0 proves that NaN replaces the old value and
    // is not merely ignored.
    channel.SetOffset(std::nanf(""));
    EXPECT_EQ(channel.GetOffset(), 0.0f);
}

TEST(LoggerSettings, AccessorGuardsIgnoreIndicesOutsideTheirRange)
{
    TModuleChannel channel;
    channel.SetParameter(6, 77);
    channel.SetParameter(5, 55);
    EXPECT_EQ(channel.GetParameter(0), 0);
    EXPECT_EQ(channel.GetParameter(6), 0);
    EXPECT_EQ(channel.GetParameter(5), 55);

    TCorvantisModule module;
    module.SetInfoByte(7, 9);
    module.SetInfoByte(8, 1);
    module.SetConfigByte(8, 42);
    module.SetConfigByte(9, 1);
    EXPECT_EQ(module.GetInfoByte(7), 9);
    EXPECT_EQ(module.GetInfoByte(8), 0);
    EXPECT_EQ(module.GetConfigByte(8), 42);
    EXPECT_EQ(module.GetConfigByte(9), 0);

    TSetupGPS gps;
    gps.SetVelocityFilter(4);
    gps.SetVelocityFilter(5);
    // The rejected 9 leaves the filter at its default of 0, whereas the rejected 5 above leaves
    // the 4 set just before.
    gps.SetPositionFilter(9);
    EXPECT_EQ(gps.VelocityFilter, 4);
    EXPECT_EQ(gps.PositionFilter, 0);

    TSetupCAN can;
    can.SetBitTiming(1, 20);
    can.SetBitTiming(2, 99);
    EXPECT_EQ(can.GetBitTiming(1), 20);
    EXPECT_EQ(can.GetBitTiming(2), 0);
    can.SetExtendedId(0, 1);
    can.SetExtendedId(7, 0);
    EXPECT_EQ(can.GetExtendedId(7), 1); // the first identifier's flag answers
    QString text = QStringLiteral("kept");
    can.GetTxIdent(7, text);
    EXPECT_EQ(text, QStringLiteral("kept"));
    // A write one past the end must not spill into the last identifier, which still reads as its
    // default 307.
    can.SetTxIdent(7, QStringLiteral("123"));
    can.GetTxIdent(6, text);
    EXPECT_EQ(text, QStringLiteral("307"));
}

TEST(LoggerSettings, NameHasTenCharactersAndAnEleventhTerminator)
{
    TModuleChannel channel;
    channel.SetNameText(QStringLiteral("Wheel Speed FL"));
    EXPECT_EQ(channel.NameText(), QStringLiteral("Wheel Spee"));
    EXPECT_EQ(channel.GetNameChar(11), '\0');
    channel.SetNameChar(11, 'X');
    EXPECT_EQ(channel.GetNameChar(11), '\0');
    // Positions count from 1, so a terminator at 3 cuts "Wheel Spee" to its first two characters.
    channel.SetNameChar(3, '\0');
    EXPECT_EQ(channel.NameText(), QStringLiteral("Wh"));
    channel.SetUnitsText(QStringLiteral("km/h"));
    EXPECT_EQ(channel.UnitsText(), QStringLiteral("km/h"));
    EXPECT_EQ(channel.GetUnitsChar(10), '\0');
}

TEST(LoggerSettings, LoggedIsFlag0x80)
{
    TModuleChannel channel;
    // Bits on both sides of 0x80 are set beforehand, to show that switching it on and off leaves
    // them alone.
    channel.SetFlags(0x0101);
    channel.SetLogged(true);
    EXPECT_EQ(channel.GetFlags(), 0x0181);
    channel.SetLogged(false);
    EXPECT_EQ(channel.GetFlags(), 0x0101);
}

TEST(LoggerSettings, ModuleFirmwareComparesInWholeHundredths)
{
    TCorvantisModule module;
    module.SetInfoByte(1, 1);
    // The second byte counts hundredths, not tenths: 1 * 100 + 10 = 110.
    module.SetInfoByte(2, 10);
    EXPECT_EQ(module.FirmwareHundredths(), 110); // 1.10, equal to a minimum of 1.1
}
