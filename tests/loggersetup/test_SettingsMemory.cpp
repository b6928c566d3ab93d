/*
 * Checks how logger settings are turned into memory writes and read back from memory bytes. Nearly
 * all of it hangs on the logger kind, which selects the address, the coding and whether a field
 * exists. Values of several bytes are stored least significant byte first, but the address in a
 * write frame goes most significant first. Stored bytes with no meaning fall back to a default
 * code or an unused entry, while blocks that are too short or texts that cannot be parsed give an
 * empty optional. Encoding does not alter the model, and decoded settings encode to the same bytes
 * again.
 */
#include "MemoryFrames.h"

#include "loggersetup/uSettingsMemory.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SettingsMemory;

namespace
{

// The kinds are chosen to take different branches: the first uses dividers and no extended flag,
// the second carries the flag, and the third stores several codes unchanged at its own addresses.
constexpr TLoggerKind SecondGenerationKind{0, 1};
constexpr TLoggerKind ThirdGenerationKind{1, 22};
constexpr TLoggerKind RwVariant{1, ':'};

} // namespace

TEST(LogRate, CodeThreeOnUnitOneIsWrittenAsDividerNine)
{
    const TMemoryWrite write{LogRateAddress(SecondGenerationKind), QByteArray(1, char(EncodeLogRate(SecondGenerationKind, 3)))};
    // The frame is a command byte, the data length, a three-byte address (83 hex is 131), the data
    // and two closing bytes. The data is the divider 9, not the code 3.
    EXPECT_EQ(writeFrame(write), hexBytes("03 01 00 00 83 09 BB 53"));
}

TEST(LogRate, DividersReadBackAsCodesAndUnknownOnesAsZero)
{
    struct Case {
        std::uint8_t stored;
        std::uint8_t code;
    };
    // 7 and 255 are not among the known dividers and read as code 0 rather than failing.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 2}, Case{9, 3}, Case{19, 4}, Case{39, 5}, Case{7, 0},
                         Case{255, 0}})
        EXPECT_EQ(DecodeLogRate(SecondGenerationKind, c.stored), c.code) << int(c.stored);
    // An RW unit keeps the code itself, at its own address.
    EXPECT_EQ(LogRateAddress(RwVariant), 246u);
    EXPECT_EQ(EncodeLogRate(RwVariant, 7), 7);
    EXPECT_EQ(DecodeLogRate(RwVariant, 7), 7);
}

TEST(LogRate, ThirdGenerationRateTextsMapToCodes)
{
    // The question is a zero byte followed by the characters "0.00".
    EXPECT_EQ(GpsRateQuestion(), hexBytes("00 30 2E 30 30"));
    EXPECT_EQ(GpsRateCode("0.01"), 0);
    EXPECT_EQ(GpsRateCode("0.10"), 5);
    EXPECT_EQ(GpsRateCode("1.00"), 8);
    // A rate text outside the table gives code 0, and a code outside it gives that code's text,
    // "0.01".
    EXPECT_EQ(GpsRateCode("0.07"), 0);
    EXPECT_EQ(GpsRateText(7), QStringLiteral("0.50"));
    EXPECT_EQ(GpsRateText(42), QStringLiteral("0.01"));
}

TEST(TxIdents, ExtendedFlagLivesInBitThirtyOneOnlyWhereTheLoggerCarriesIt)
{
    const std::optional<QByteArray> bytes = EncodeTxIdent(ThirdGenerationKind, QStringLiteral("7FF"), 1);
    ASSERT_TRUE(bytes);
    // The identifier is a 32-bit number with its lowest byte first, so bit 31 is the 80 in the
    // last byte.
    EXPECT_EQ(*bytes, hexBytes("FF 07 00 80"));

    const std::optional<TTxIdent> third = DecodeTxIdent(ThirdGenerationKind, *bytes);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Text, QStringLiteral("000007FF"));
    EXPECT_EQ(third->Extended, std::optional<std::uint8_t>(1));

    const std::optional<TTxIdent> second = DecodeTxIdent(SecondGenerationKind, *bytes);
    ASSERT_TRUE(second);
    // This kind has no flag, so bit 31 stays part of the number and shows as the leading 8.
    // Reading the same bytes with the wrong kind therefore changes the identifier.
    EXPECT_EQ(second->Text, QStringLiteral("800007FF"));
    EXPECT_FALSE(second->Extended.has_value()); // the flag is left as it was

    // On a model-0 logger the flag is not written into the identifier.
    EXPECT_EQ(EncodeTxIdent(SecondGenerationKind, QStringLiteral("7FF"), 1), hexBytes("FF 07 00 00"));
    // G is not a hex digit, and three bytes are too few for a 32-bit identifier.
    EXPECT_FALSE(EncodeTxIdent(ThirdGenerationKind, QStringLiteral("7G1"), 0));
    EXPECT_FALSE(DecodeTxIdent(ThirdGenerationKind, hexBytes("FF 07 00")));
}

TEST(TxIdents, AllSevenGoToTheirAddressesInOrderAndABadTextWritesNone)
{
    TSetupCAN can;
    EXPECT_EQ(EncodeTxIdents(ThirdGenerationKind, can)->size(), 6u); // no seventh identifier at 199
    const std::optional<std::vector<TMemoryWrite>> writes = EncodeTxIdents(RwVariant, can);
    ASSERT_TRUE(writes);
    ASSERT_EQ(writes->size(), 7u);
    // The addresses are not evenly spaced, so they cannot be computed from the index. The default
    // identifiers are hex 301 to 307, which makes the low byte index + 1.
    const std::array<std::uint32_t, 7> addresses{89, 93, 97, 101, 158, 195, 199};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ((*writes)[i].Address, addresses[i]);
        EXPECT_EQ(static_cast<std::uint8_t>((*writes)[i].Data[0]), 1 + i); // defaults 301 .. 307
    }
    EXPECT_EQ((*writes)[4].Data, hexBytes("05 03 00 00"));
    can.SetTxIdent(5, QStringLiteral("xyz"));
    EXPECT_FALSE(EncodeTxIdents(RwVariant, can));
}

TEST(BitTiming, RegisterPairsGiveBaudRateCodes)
{
    struct Case {
        TLoggerKind kind;
        std::uint8_t r0, r1, code;
    };
    // The same pair means different rates on different kinds: 129, 50 is code 4 on the RW unit but
    // 1 on the second generation. Code 4 is also what an unlisted pair such as 1, 2 gives.
    const Case cases[] = {
        {RwVariant, 58, 194, 0},        {RwVariant, 58, 197, 1},       {RwVariant, 58, 203, 2},
        {RwVariant, 58, 215, 3},        {RwVariant, 129, 50, 4},       {TLoggerKind{9, 0}, 58, 197, 1},
        {SecondGenerationKind, 129, 50, 1}, {SecondGenerationKind, 64, 50, 0}, {SecondGenerationKind, 128, 50, 0},
        {SecondGenerationKind, 131, 50, 2}, {SecondGenerationKind, 135, 50, 3}, {SecondGenerationKind, 64, 20, 4},
        {ThirdGenerationKind, 64, 20, 0},   {ThirdGenerationKind, 1, 2, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaudRateCode(c.kind, c.r0, c.r1), c.code) << int(c.r0) << "," << int(c.r1);
}

TEST(LogConditions, ChannelCodesTravelBothWays)
{
    struct Case {
        std::uint8_t channel;
        std::optional<std::uint8_t> code;
    };
    // Channels 0-9 and 12-15 keep their number, 10 and 11 become 16 and 17, and 16 becomes 28.
    // From 17 on the code is channel + 15, which ends at 48 giving 63. Channel 49 would make 64
    // and has no code.
    for (const Case c : {Case{0, 0}, Case{9, 9}, Case{10, 16}, Case{11, 17}, Case{12, 12}, Case{15, 15},
                         Case{16, 28}, Case{17, 32}, Case{48, 63}, Case{49, std::nullopt}, Case{50, std::nullopt}}) {
        EXPECT_EQ(EncodeConditionChannel(c.channel), c.code) << int(c.channel);
        if (c.code) {
            EXPECT_EQ(DecodeConditionChannel(*c.code), c.channel) << int(c.channel);
        }
    }
    // 10 and 11 are channel numbers but not codes, so a decoder that passed small numbers straight
    // through would fail here.
    for (const std::uint8_t unused : {10, 11, 18, 27, 29, 31, 64, 255})
        EXPECT_FALSE(DecodeConditionChannel(unused)) << int(unused);
}

TEST(LogConditions, EncodingLeavesTheModelAndReadsBackTheSame)
{
    TZAVOLLogOptions options;
    options.Conditions[0] = {};
    options.Conditions[0].SetChannel(16);
    options.Conditions[0].SetCondition(3);
    options.Conditions[0].SetValue(1.5f);
    options.Conditions[1].SetChannel(10);
    options.Conditions[1].SetCondition(1);
    const TZAVOLLogOptions before = options;

    const QByteArray bytes = EncodeLogConditions(options);
    ASSERT_EQ(bytes.size(), 48);
    // An entry is six bytes: channel code, value as a 4-byte float, condition. Channel 16 is 1C,
    // 1.5 is 00 00 C0 3F, and the condition is stored one lower than in the model, so 3 becomes
    // 02. Eight entries make the 48 bytes.
    EXPECT_EQ(bytes.left(12), hexBytes("1C 00 00 C0 3F 02 10 00 00 00 00 00"));
    EXPECT_EQ(bytes.mid(12, 6), hexBytes("00 00 00 00 00 FF")); // unused
    EXPECT_EQ(options.Conditions[0].Channel, before.Conditions[0].Channel);
    EXPECT_EQ(options.Conditions[0].Condition, before.Conditions[0].Condition);

    const std::optional<TDecodedLogConditions> decoded = DecodeLogConditions(bytes);
    ASSERT_TRUE(decoded);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(decoded->Options.Conditions[i].Channel, options.Conditions[i].Channel) << i;
        EXPECT_EQ(decoded->Options.Conditions[i].Condition, options.Conditions[i].Condition) << i;
        EXPECT_EQ(decoded->Options.Conditions[i].Value, options.Conditions[i].Value) << i;
    }
    // The entries are neither all unused nor the single moving condition, so the result is 2, the
    // answer for other conditions.
    EXPECT_EQ(decoded->LogWhenMoving, 2);
    EXPECT_EQ(EncodeLogConditions(decoded->Options), bytes);
}

TEST(LogConditions, ModuleChannelFortyNineIsWrittenUnusedNotAsCodeSixtyFour)
{
    TZAVOLLogOptions options;
    options.Conditions[0].SetChannel(49);
    options.Conditions[0].SetCondition(2);
    const QByteArray bytes = EncodeLogConditions(options);
    // The whole entry is cleared, condition 2 included, since a condition without a channel code
    // would have nothing to test.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 0);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[5]), 0xFF);
}

TEST(LogConditions, LoggingConditionFollowsTheFirstEntry)
{
    QByteArray clear;
    for (int i = 0; i < 8; ++i)
        clear += hexBytes("00 00 00 00 00 FF");
    ASSERT_TRUE(DecodeLogConditions(clear));
    EXPECT_EQ(DecodeLogConditions(clear)->LogWhenMoving, 1);

    // The moving pattern is one exact entry: channel code 4, 0.27 and stored condition 1, with the
    // other seven unused. It reads as 0, where all eight unused read as 1.
    QByteArray moving = clear;
    const float threshold = 0.27f;
    const auto bits = std::bit_cast<std::uint32_t>(threshold);
    moving[0] = 4;
    for (int i = 0; i < 4; ++i)
        moving[1 + i] = static_cast<char>(bits >> (8 * i));
    moving[5] = 1; // condition index 1 = model condition 2
    EXPECT_EQ(DecodeLogConditions(moving)->LogWhenMoving, 0);

    QByteArray other = moving;
    other[5] = 0;
    EXPECT_EQ(DecodeLogConditions(other)->LogWhenMoving, 2);
    QByteArray second = moving;
    // Byte 6 is the second entry's channel code. Its condition is still FF, yet the changed byte
    // is enough to stop the block from counting as the moving pattern.
    second[6] = 3;
    EXPECT_EQ(DecodeLogConditions(second)->LogWhenMoving, 2);

    EXPECT_FALSE(DecodeLogConditions(clear.left(47)));
    // A memory code of 10 reads as an unused condition.
    QByteArray ten = clear;
    ten[0] = 10;
    // The condition byte is a valid one, so it is the channel code alone that makes the entry
    // unused.
    ten[5] = 2;
    EXPECT_EQ(DecodeLogConditions(ten)->Options.Conditions[0].Condition, 0);
}

TEST(LogWhenMoving, WordAndTekoState)
{
    EXPECT_EQ(EncodeLogWhenMovingWord(0), hexBytes("19 00"));
    EXPECT_EQ(EncodeLogWhenMovingWord(1), hexBytes("00 00"));
    EXPECT_EQ(DecodeLogWhenMovingWord(hexBytes("00 00")), 1);
    EXPECT_EQ(DecodeLogWhenMovingWord(hexBytes("19 00")), 0);
    // An absent word reads like a zero word, giving 1.
    EXPECT_EQ(DecodeLogWhenMovingWord({}), 1);
    // The state is bit 11, which is 08 in the second byte. The next check sets the other bits and
    // leaves that one clear, and the last shows that two bytes are enough.
    EXPECT_EQ(DecodeTekoState(hexBytes("00 08 00 00")), 1);
    EXPECT_EQ(DecodeTekoState(hexBytes("FF F7 FF FF")), 0);
    EXPECT_EQ(DecodeTekoState(hexBytes("00 08")), 1);
}

TEST(SerialRate, CodesAndStoredBytes)
{
    struct Case {
        std::uint8_t code, stored;
    };
    for (const Case c : {Case{0, 9}, Case{1, 1}, Case{2, 5}, Case{3, 3}}) {
        EXPECT_EQ(EncodeSerialRate(SecondGenerationKind, c.code), c.stored);
        EXPECT_EQ(DecodeSerialRate(SecondGenerationKind, c.stored), c.code);
    }
    // An unknown code is written as 1 and an unknown stored byte reads as code 1, so both
    // directions share one fallback. The RW unit has no such table and keeps the number.
    EXPECT_EQ(EncodeSerialRate(SecondGenerationKind, 7), 1);
    EXPECT_EQ(DecodeSerialRate(SecondGenerationKind, 0), 1);
    EXPECT_EQ(EncodeSerialRate(RwVariant, 4), 4);
    EXPECT_EQ(DecodeSerialRate(RwVariant, 4), 4);
}

TEST(ModuleBusWord, FourSingleByteWritesLeastSignificantFirst)
{
    const std::vector<TMemoryWrite> writes = ModuleBusWordWrites();
    ASSERT_EQ(writes.size(), 4u);
    // The word is 400 hex, split into single bytes at addresses F1 to F4, so only the second write
    // carries a non-zero byte.
    EXPECT_EQ(writeFrame(writes[0]), hexBytes("03 01 00 00 F1 00 44 41"));
    EXPECT_EQ(writeFrame(writes[1]), hexBytes("03 01 00 00 F2 04 51 96"));
    EXPECT_EQ(writeFrame(writes[2]), hexBytes("03 01 00 00 F3 00 22 23"));
    EXPECT_EQ(writeFrame(writes[3]), hexBytes("03 01 00 00 F4 00 BB B4"));
    // The same word comes first here, followed by the four bytes passed in.
    EXPECT_EQ(ModuleBusData({0, 0xFF, 0, 0}), hexBytes("00 04 00 00 00 FF 00 00"));
}

TEST(KalmanAndSwitches, AddressesAndBits)
{
    EXPECT_EQ(KalmanAddressFor(SecondGenerationKind), 448u);
    EXPECT_EQ(KalmanAddressFor(RwVariant), 1359u);
    TSetupGPS gps;
    gps.SetPositionFilter(3);
    gps.SetVelocityFilter(1);
    // The position filter goes first, then the velocity filter, one byte each.
    EXPECT_EQ(EncodeKalman(gps), hexBytes("03 01"));
    // The first switch is bit 0 and the second bit 1, so 3 means both are on. Decoding returns
    // them in the same order.
    EXPECT_EQ(EncodeSwitchPair(1, 0), 1);
    EXPECT_EQ(EncodeSwitchPair(0, 1), 2);
    EXPECT_EQ(DecodeSwitchPair(3), (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_EQ(DecodeSwitchPair(2), (std::array<std::uint8_t, 2>{0, 1}));
}
