/*
 * Checks the conversions between output settings and the bytes a logger or slip sensor stores, in
 * both directions. The output window's registers and knots fields go most significant byte first,
 * while the analogue, level and slip blocks go least significant first. Most tests decode or fill
 * a model, encode it and compare exact bytes, then feed the bytes back to show that nothing
 * drifts. Units are converted at this border: the logger side holds knots and metres, the model
 * holds whatever unit the user has chosen. Encoding must leave the model as it was, because the
 * same settings can be written again.
 */
#include "MemoryFrames.h"

#include "loggersetup/uOutputBlocks.h"
#include "platform/WireBytes.h"
#include "core/uUnitConversion.h"

#include <gtest/gtest.h>

using namespace OutputBlocks;

TEST(OutputBlock, OutputWindowWritesAreMostSignificantFirst)
{
    TOP_ConfigFrequency frequency;
    frequency.Address = 132;
    // 4283891712 is FF570000 in hex and 269 is 10D, so a swapped byte order would show at once.
    // The four fields follow one another from the base address at offsets 0, 4, 8 and 10.
    frequency.SetRegister1(4283891712.0);
    frequency.SetRegister2(269);
    frequency.SetMinVelocityKnots(21599);
    frequency.SetMaxVelocityKnots(15);
    const std::optional<std::vector<TMemoryWrite>> writes = BlockWrites(frequency);
    ASSERT_TRUE(writes);
    ASSERT_EQ(writes->size(), 4u);
    EXPECT_EQ((*writes)[0], (TMemoryWrite{132, hexBytes("FF 57 00 00")}));
    EXPECT_EQ((*writes)[1], (TMemoryWrite{136, hexBytes("00 00 01 0D")}));
    EXPECT_EQ((*writes)[2], (TMemoryWrite{140, hexBytes("54 5F")}));
    EXPECT_EQ((*writes)[3], (TMemoryWrite{142, hexBytes("00 0F")}));
}

TEST(OutputBlock, ReadWriteReadIsLossless)
{
    // No field here is zero or all ones, since those would be replaced by defaults and the bytes
    // would not come back the same.
    const QByteArray block = hexBytes("44 33 22 11 00 07 66 55 12 34 05 78");
    for (const OutputKind kind : {OutputKind::Voltage, OutputKind::Frequency}) {
        TOP_ConfigFrequency output;
        output.Address = 144;
        // One model type takes both kinds of block, and the raw registers must survive the
        // derivation of velocities and pulse rate from them.
        ApplyBlock(kind, DecodeBlock(kind, block), TZAVO_Info::Clock40MHz, output);
        EXPECT_EQ(EncodeBlock(output), block);
        QByteArray written;
        const std::optional<std::vector<TMemoryWrite>> writes = BlockWrites(output);
        ASSERT_TRUE(writes);
        for (const TMemoryWrite& write : *writes)
            written += write.Data;
        EXPECT_EQ(written, block);
    }
}

TEST(OutputBlock, ZeroAndAllOnesFieldsTakeTheKindsDefaults)
{
    // The first register is all zeros and the other fields are all ones, so both spellings of an
    // unset field are covered. The empty block in the next check shows that absent bytes count as
    // unset too.
    const TOutputBlock voltage = DecodeBlock(OutputKind::Voltage, hexBytes("00 00 00 00 FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(voltage, (TOutputBlock{198850, 65536, 1, 15}));
    EXPECT_EQ(DecodeBlock(OutputKind::Frequency, {}), (TOutputBlock{4283891712u, 269, 21599, 15}));

    TOP_Config output;
    // A voltage output needs no clock, so 0 does no harm here. The velocities come from the knots
    // fields, cut to hundredths: 15 is 0.15 knots, 0.2778 km/h, kept as 0.27.
    ApplyBlock(OutputKind::Voltage, voltage, 0, output);
    EXPECT_DOUBLE_EQ(output.MinVelocity, 0.01);
    EXPECT_DOUBLE_EQ(output.MaxVelocity, 0.27);
    EXPECT_EQ(output.MinVelocityKnots, 1);
    EXPECT_EQ(output.MaxVelocityKnots, 15);
}

TEST(OutputBlock, PulseRateFollowsTheLoggersClock)
{
    // The registers encode a divider: 4283891712 / (54 x 269) = 294912. The pulse rate is 1.8 x
    // clock / divider, so a 40 MHz clock gives 72000000 / 294912 = 244.14 and the slower clock
    // gives 90.
    const TOutputBlock block{4283891712u, 269, 21599, 15};
    TOP_ConfigFrequency slow;
    ApplyBlock(OutputKind::Frequency, block, TZAVO_Info::Clock14MHz, slow);
    EXPECT_DOUBLE_EQ(slow.PulsesPerMetre, 90.0);
    // 90 pulses per metre at v km/h is 90 / 3.6 = 25 x v pulses a second, and the maximum of 15
    // hundredths of a knot is 0.27 km/h.
    EXPECT_DOUBLE_EQ(slow.FrequencyAtMax, 25.0 * 0.27);
    TOP_ConfigFrequency fast;
    ApplyBlock(OutputKind::Frequency, block, TZAVO_Info::Clock40MHz, fast);
    EXPECT_NEAR(fast.PulsesPerMetre, 244.14, 0.01);
    TOP_ConfigFrequency unknownClock;
    // Without a known clock no rate can be worked out, so it is left at 0.
    ApplyBlock(OutputKind::Frequency, block, 0, unknownClock);
    EXPECT_EQ(unknownClock.PulsesPerMetre, 0.0);
    TOP_ConfigFrequency small; // register 1 below 54 x register 2: no divider
    ApplyBlock(OutputKind::Frequency, TOutputBlock{100, 269, 1, 1}, TZAVO_Info::Clock40MHz, small);
    EXPECT_EQ(small.PulsesPerMetre, 0.0);
}

TEST(OutputBlock, KnotsToKmhTruncatesToHundredthsForEveryField)
{
    // All 65536 field values are tried, because truncation fails only where the binary product
    // lands just below a whole hundredth. The 1e-9 in the expected value guards against that: 2500
    // is 25 knots and must give 46.30, not 46.29.
    for (std::uint32_t field = 0; field <= 0xFFFF; ++field) {
        const double expected = std::trunc(field / 100.0 * 1.852 * 100.0 + 1e-9) / 100.0;
        ASSERT_NEAR(KnotsFieldToKmh(static_cast<std::uint16_t>(field)), expected, 1e-9) << field;
    }
}

TEST(OutputBlock, UnknownAddressIsRefusedAndHugeRegistersKeepTheirLow32Bits)
{
    TOP_Config output;
    EXPECT_FALSE(BlockWrites(output)); // address 0 is the firmware area
    // 2^32 + 5 does not fit the 32-bit register and keeps 5, and the fraction of 7.9 is dropped
    // rather than rounded.
    output.SetRegister1(4294967296.0 + 5.0);
    output.SetRegister2(7.9);
    EXPECT_EQ(EncodeBlock(output).left(8), hexBytes("00 00 00 05 00 00 00 07"));
}

TEST(AnalogueBlocks, GainAndOffsetGiveTheValuesAtZeroAndFiveVolts)
{
    QByteArray bytes;
    // Appends the float's bit pattern least significant byte first, whatever the byte order of the
    // machine running the test.
    auto appendFloat = [&bytes](float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes.append(static_cast<char>(bits >> (8 * i)));
    };
    // An entry is 16 bytes: gain, offset, four bytes left at zero and the source. Volts are gain x
    // value + offset, so gain 2 and offset 1 give (0 - 1) / 2 = -0.5 at 0 V and (5 - 1) / 2 = 2 at
    // 5 V.
    appendFloat(2.0f);
    appendFloat(1.0f);
    bytes += hexBytes("00 00 00 00 01 00 00 00");
    // The second entry is unusable in all its fields: a gain of 0 would divide by zero, the offset
    // is not a number and the source is all ones. It reads as 1 at 5 V, 0 at 0 V and source 0.
    appendFloat(0.0f);
    appendFloat(std::nanf(""));
    bytes += hexBytes("00 00 00 00 FF FF FF FF");
    std::array<TOP_ConfigZVLAnalogue, 2> outputs{};
    ASSERT_TRUE(ApplyAnalogueBlocks(bytes, outputs, nullptr));
    EXPECT_FLOAT_EQ(outputs[0].ValueAt0V, -0.5f);
    EXPECT_FLOAT_EQ(outputs[0].ValueAt5V, 2.0f);
    EXPECT_EQ(outputs[0].Source, 1u);
    EXPECT_FLOAT_EQ(outputs[1].ValueAt5V, 1.0f);
    EXPECT_FLOAT_EQ(outputs[1].ValueAt0V, 0.0f);
    EXPECT_EQ(outputs[1].Source, 0u);
    // Two outputs need 32 bytes, so one byte less is refused as a whole.
    EXPECT_FALSE(ApplyAnalogueBlocks(bytes.left(31), outputs, nullptr));
}

TEST(LevelBlock, SourcesMapToLoggerCodesAndBack)
{
    struct Case {
        std::uint8_t index, code;
    };
    // The logger's codes have gaps the list does not, so the offset grows along the list: 0 at
    // index 18, 4 at 19 and 20, 7 at 21 and 22, 9 from 23 on. 255 stands for no source on both
    // sides and is not shifted.
    for (const Case c : {Case{18, 18}, Case{19, 23}, Case{20, 24}, Case{21, 28}, Case{22, 29}, Case{23, 32},
                         Case{40, 49}, Case{255, 255}}) {
        EXPECT_EQ(LevelSourceCode(c.index), c.code) << int(c.index);
        EXPECT_EQ(LevelSourceIndex(c.code), c.index) << int(c.code);
    }
    // Code 25 lies in the gap between 24 and 28, so it has no list index.
    EXPECT_FALSE(LevelSourceIndex(25));
}

TEST(LevelBlock, LayoutHysteresisFloorAndValidity)
{
    TOP_ConfigZVLLevel level;
    level.SetSource(20);
    level.SetCondition(1);
    level.SetValue(50.0);
    level.SetHysteresis(0.0);
    const TOP_ConfigZVLLevel before = level;
    const QByteArray bytes = EncodeLevelBlock(level, 30, {});
    ASSERT_EQ(bytes.size(), 18);
    // Index 20 becomes code 24. The flags hold bit 0 for a valid source and the condition from bit
    // 1 up, so condition 1 gives 2 + 1 = 3. The value follows at byte 2 and the hysteresis at byte
    // 10, both as 8-byte doubles.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 24);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[1]), 0x03);
    EXPECT_EQ(Wire::readLeDouble(bytes, 2), 50.0);
    // A hysteresis of 0 is not written as 0 but as a tiny positive number.
    EXPECT_DOUBLE_EQ(Wire::readLeDouble(bytes, 10), 5e-11);
    // Writing twice writes the same: the model keeps its list index.
    EXPECT_EQ(level.Source, before.Source);
    EXPECT_EQ(EncodeLevelBlock(level, 30, {}), bytes);

    level.SetSource(5);
    // With 6 as the second argument, source 5 counts as no source: the code becomes 255 and bit 0
    // is cleared, while the condition stays in the flags.
    const QByteArray invalid = EncodeLevelBlock(level, 6, {});
    EXPECT_EQ(static_cast<std::uint8_t>(invalid[0]), 255);
    EXPECT_EQ(static_cast<std::uint8_t>(invalid[1]), 0x02);
}

TEST(LevelBlock, VelocityInKnotsAndDistanceInMetres)
{
    TOP_ConfigZVLLevel level;
    level.SetSource(4);
    level.SetValue(1.852);
    level.SetHysteresis(3.704);
    // Unit 1 is km/h and source 4 a speed, so both the value and the hysteresis are divided by
    // 1.852. Converting only one of them would shift the switching band.
    const QByteArray kmh = EncodeLevelBlock(level, 30, {1, false});
    EXPECT_DOUBLE_EQ(Wire::readLeDouble(kmh, 2), 1.0);
    EXPECT_DOUBLE_EQ(Wire::readLeDouble(kmh, 10), 2.0);
    level.SetSource(6);
    level.SetValue(10.0);
    // Source 6 is a distance: 10 ft x 0.3048 = 3.048 m. The flag in the second unit field selects
    // feet.
    const QByteArray feet = EncodeLevelBlock(level, 30, {1, true});
    EXPECT_DOUBLE_EQ(Wire::readLeDouble(feet, 2), 3.048);
}

TEST(LevelBlock, ModuleSourceIsNumberedAgainAmongLoggedChannels)
{
    TZAVO_Info info;
    TCorvantisModule& a = info.Module(1);
    a.SerialNumber = 11;
    a.MakeChannels(3);
    // Channel 1 stays unlogged, so "Target" is the third channel of the module but the second
    // logged one. Numbering counts logged channels only.
    a.Channels[0].SetLogged(true);
    a.Channels[2].SetLogged(true);
    a.Channels[2].SetNameText(QStringLiteral("Target"));
    TOP_ConfigZVLLevel& level = info.SetupTabInfo.Level;
    level.SetSource(23);
    level.SetSourceSerial(11);
    level.SetSourceName(QStringLiteral("Target"));
    level.SetCondition(2);

    std::optional<TLevelModuleSource> found = ResolveLevelModuleSource(info);
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->Lost);
    // 02 B3 is address 691 and 21 hex is 33, the code of list index 24 (24 + 9). 05 is condition 2
    // shifted up one bit plus the valid bit. The frame's closing bytes are left out of the
    // comparison.
    EXPECT_EQ(writeFrame({691, found->Bytes}).left(7), hexBytes("03 02 00 02 B3 21 05"));
    // The model said 23, the place of the first logged channel. The serial number and name decide
    // instead, and they lead to 24.
    EXPECT_EQ(found->ListIndex, 24);

    a.Channels[2].SetLogged(false);
    // Once the channel is no longer logged, the source is reported as lost instead of being left
    // out, and the bytes to write switch the output off: code 255 with bit 0 clear.
    found = ResolveLevelModuleSource(info);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->Lost);
    EXPECT_EQ(found->Bytes, hexBytes("FF 02"));

    level.SetSource(22); // a standard source at list index 22 is not a module channel
    EXPECT_FALSE(ResolveLevelModuleSource(info));
}

TEST(LevelBlock, ReadAsListIndexAndWrittenBackGivesTheSameBytes)
{
    QByteArray bytes = hexBytes("1C 05");
    Wire::appendLeDouble(bytes, 12.5);
    Wire::appendLeDouble(bytes, 0.25);
    std::optional<TOP_ConfigZVLLevel> level = DecodeLevelBlock(bytes, {});
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Source, 21); // logger code 28
    EXPECT_EQ(level->Condition, 2);
    EXPECT_EQ(EncodeLevelBlock(*level, 30, {}), bytes);
    EXPECT_EQ(EncodeLevelBlock(*level, 30, {}), bytes); // a second write maps nothing again

    QByteArray speed = hexBytes("04 03");
    Wire::appendLeDouble(speed, 10.0);
    Wire::appendLeDouble(speed, 1.0);
    level = DecodeLevelBlock(speed, {1, false});
    ASSERT_TRUE(level);
    EXPECT_DOUBLE_EQ(level->Value, 18.52);
    const QByteArray again = EncodeLevelBlock(*level, 30, {1, false});
    // Going from knots to km/h and back multiplies and divides by 1.852, so the result may differ
    // in the last bits. Hence a tolerance here where unconverted values are compared byte for
    // byte.
    EXPECT_NEAR(Wire::readLeDouble(again, 2), 10.0, 1e-12);

    EXPECT_FALSE(DecodeLevelBlock(bytes.left(17), {}));
    bytes[0] = 25; // no list entry makes this code
    EXPECT_FALSE(DecodeLevelBlock(bytes, {}));
}

// An output switched off (bit 0 of the flags clear) has no source whatever its code byte holds, so writing it
// back cannot switch it on; only bits 1-2 are the condition.
TEST(LevelBlock, AnOutputSwitchedOffReadsAsNoSource)
{
    // FC has bit 0 clear and bits 1-2 equal to 2, with the bits above them set as noise. Code 4 is
    // a real source, so only the clear bit can make it read as none.
    QByteArray bytes = hexBytes("04 FC");
    Wire::appendLeDouble(bytes, 12.5);
    Wire::appendLeDouble(bytes, 0.25);
    const std::optional<TOP_ConfigZVLLevel> level = DecodeLevelBlock(bytes, {});
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Source, TOP_ConfigZVLLevel::NoSource);
    EXPECT_EQ(level->Condition, 2);
    const QByteArray written = EncodeLevelBlock(*level, 30, {});
    EXPECT_EQ(static_cast<std::uint8_t>(written[0]), 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(written[1]) & 1, 0);
}

TEST(ZVLAnalogueBlock, SpeedInKmhIsWrittenPerKnotAndReadsBack)
{
    const TLevelUnits kmh{1, false};
    const std::optional<QByteArray> bytes = EncodeZVLAnalogueBlock({0, 100.0f, 0.0f}, kmh);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), ZVLAnalogueBlockLength);
    // The logger works in knots: 100 km/h is about 54 knots, so the gain is 5 V over that figure,
    // roughly 0.0926 V per knot. It is computed in single precision because the bytes are compared
    // exactly.
    const float gain = 5.0f / static_cast<float>(100.0 / 1.852);
    EXPECT_EQ(bytes->left(4), SingleLe(gain));
    EXPECT_EQ(bytes->mid(4, 8), hexBytes("00 00 00 80 00 00 00 00")); // offset -(0 x gain) is -0.0
    // The block ends in a one-byte code, not the list index: source 0 is written as 4, and source
    // 1 in the next test as 5.
    EXPECT_EQ(static_cast<quint8>(bytes->at(12)), 4);
    const std::optional<TZVLAnalogueValues> back = DecodeZVLAnalogueBlock(*bytes, kmh);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Source, 0u);
    EXPECT_NEAR(back->ValueAt5V, 100.0, 1e-3);
    EXPECT_NEAR(back->ValueAt0V, 0.0, 1e-6);
}

TEST(ZVLAnalogueBlock, BytesOfAHeadingOutputAndRefusedRanges)
{
    // Heading 0..360 degrees: gain 5/360, offset 0, code 5.
    const std::optional<QByteArray> heading = EncodeZVLAnalogueBlock({1, 360.0f, 0.0f}, {});
    ASSERT_TRUE(heading);
    EXPECT_EQ(*heading, hexBytes("39 8E 63 3C 00 00 00 80 00 00 00 00 05"));
    // Height in feet goes to the logger in metres.
    const std::optional<QByteArray> feet = EncodeZVLAnalogueBlock({2, 100.0f, 0.0f}, {1, true});
    ASSERT_TRUE(feet);
    EXPECT_EQ(feet->left(4), SingleLe(5.0f / 30.48f));
    EXPECT_NEAR(DecodeZVLAnalogueBlock(*feet, {1, true})->ValueAt5V, 100.0, 1e-3);
    // Equal end values would divide by zero in the gain, and a 5 V value below the 0 V value is
    // refused as well.
    EXPECT_FALSE(EncodeZVLAnalogueBlock({1, 10.0f, 10.0f}, {}));
    EXPECT_FALSE(EncodeZVLAnalogueBlock({1, 5.0f, 10.0f}, {}));
    // A gain of 0 reads as 1 and 0; a code beyond the list as Speed; short bytes as nothing.
    const std::optional<TZVLAnalogueValues> zero = DecodeZVLAnalogueBlock(hexBytes("00000000 00000000 00000000 2A"), {});
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Source, 0u);
    // The substitute value 1 is in the logger's knots, so it is 1.852 km/h before it reaches the
    // user's speed unit.
    EXPECT_FLOAT_EQ(zero->ValueAt5V, static_cast<float>(KmhToSpeed(1.852, 1)));
    EXPECT_FALSE(DecodeZVLAnalogueBlock(hexBytes("00 00"), {}));
}

TEST(SlipImage, EightyBytesInTheirPlacesLeastSignificantFirst)
{
    TSlipImage image;
    // Two analogue entries of 16 bytes come first, then two frequency entries of 24 bytes from
    // byte 32. An entry ends with four zero bytes and its source, which puts the last source at
    // byte 76.
    image.Analogue[0] = {0.5f, 2.5f, 1};
    image.Analogue[1] = {1.0f, 0.0f, 0};
    image.Frequency[0] = {4283891712u, 269, 0.5f, 400.0f, 0};
    image.Frequency[1] = {1, 2, 0.0f, 10.0f, 3};
    const QByteArray bytes = EncodeSlipImage(image);
    ASSERT_EQ(bytes.size(), SlipImageLength);
    EXPECT_EQ(bytes.left(16), hexBytes("0000003F 00002040 00000000 01000000"));
    EXPECT_EQ(bytes.mid(32, 24), hexBytes("00 00 57 FF 0D 01 00 00 0000003F 0000C843 00000000 00000000"));
    EXPECT_EQ(bytes.mid(76, 4), hexBytes("03 00 00 00"));
    const std::optional<TSlipImage> back = DecodeSlipImage(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Frequency[0].Register1, 4283891712u);
    EXPECT_FLOAT_EQ(back->Analogue[0].Offset, 2.5f);
    EXPECT_EQ(back->Frequency[1].Source, 3u);
    EXPECT_FALSE(DecodeSlipImage(bytes.left(79)));
}

TEST(SlipImage, SpeedScaleOfMinusFiveToFiveVolts)
{
    // 5 V = 100 km/h with 0 V = 0: the -5 V value is -100, gain 0.025, offset 2.5.
    const std::optional<std::pair<float, float>> go = SlipGainOffset(100.0f, -100.0f);
    ASSERT_TRUE(go);
    EXPECT_FLOAT_EQ(go->first, 0.025f);
    EXPECT_FLOAT_EQ(go->second, 2.5f);
    const std::pair<float, float> values = SlipValues(go->first, go->second);
    EXPECT_FLOAT_EQ(values.first, 100.0f);
    EXPECT_FLOAT_EQ(values.second, -100.0f);
    EXPECT_FALSE(SlipGainOffset(1.0f, 1.0f));
    // A gain of 0 cannot be inverted, so the offset is ignored and the pair 1 and 0 is returned.
    EXPECT_EQ(SlipValues(0.0f, 3.0f), (std::pair<float, float>{1.0f, 0.0f}));
}
