// The module-bus bytes: identifiers, command data, the fetch answer, the decoding of each group into the
// model and the live values. Expected bytes are written out by hand.
#include "modules/uModuleBusFrames.h"

#include "loggersetup/uLoggerSettings.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace ModuleBusFrames;

namespace
{
QByteArray busHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Builds a full answer of 26 bytes: 4 leading bytes, 12 characters of text, 2 bytes with the count
// first, and 8 data bytes. The count is therefore at index 16.
QByteArray answerWith(const QByteArray& text, const QByteArray& data)
{
    return busHex("01 00 00 00") + text + busHex("88 00") + data;
}

TCorvantisModule moduleWithChannels(int count)
{
    TCorvantisModule module;
    module.SerialNumber = 123456;
    module.Kind = 4;
    module.MakeChannels(count);
    return module;
}
} // namespace

TEST(ModuleBusFrames, IdentifiersAndCommandData)
{
    // The identifier is the serial number shifted left by 11, plus the write flag 0x200, the group
    // times 16 and the channel less one. For 123456 that is 0F120000 + 200 + 30 + 1 = 0F120231.
    // MaxSerial fills the remaining 21 bits.
    struct Case {
        std::uint32_t Serial;
        int Flags;
        int Channel;
        std::uint32_t Identifier;
    };
    const Case cases[] = {
        {123456, NameGroup | WriteGroupFlag, 2, 0x0F120231}, // the write of group 3 to channel 2
        {123456, NameGroup, 2, 0x0F120031},
        {123456, ConfigGroup, 1, 0x0F120070},
        {1, ScaleGroup, 16, 0x0000081F},
        {MaxSerial, DisplayGroup, 1, 0xFFFFF880},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Identifier(c.Serial, c.Flags, c.Channel), c.Identifier) << c.Serial << " " << c.Flags;

    // The identifier travels least significant byte first.
    EXPECT_EQ(RequestData(0x0F120231), busHex("31 02 12 0F"));
    // The first byte announces the number of data bytes in its low digit: 0x88 means 8. The frame
    // length is 10 plus that number, hence 18 here.
    EXPECT_EQ(FetchData(0x88, 0x0F120631, "Brake FL"), busHex("88 31 06 12 0F") + "Brake FL");
    EXPECT_EQ(FetchFrameLength(0x88), 18);
    // A read carries no data; a short buffer is padded to the announced count.
    EXPECT_EQ(FetchData(0x80, 0x0F120431, "ignored"), busHex("80 31 04 12 0F"));
    EXPECT_EQ(FetchFrameLength(0x80), 10);
    EXPECT_EQ(FetchData(0x83, 0x0F120431, "A"), busHex("83 31 04 12 0F 41 00 00"));
    // The live pair is named by its even channel.
    EXPECT_EQ(LiveIdentifier(123456, 3), 0x0F120002u);
    EXPECT_EQ(LiveIdentifier(123456, 4), 0x0F120004u);
}

TEST(ModuleBusFrames, ModuleCommands)
{
    // The commands differ in a single FF: the fifth byte restarts, the sixth stores, and Settle
    // sets neither.
    EXPECT_EQ(ModuleCommandData(TModuleCommand::ColdStart), busHex("00 04 00 00 FF 00 00 00"));
    EXPECT_EQ(ModuleCommandData(TModuleCommand::StoreSettings), busHex("00 04 00 00 00 FF 00 00"));
    EXPECT_EQ(ModuleCommandData(TModuleCommand::Settle), busHex("00 04 00 00 00 00 00 00"));
}

TEST(ModuleBusFrames, FetchAnswerTextDecidesInAnyCase)
{
    const QByteArray data = busHex("01 02 03 04 05 06 07 08");
    // The text is compared without regard to case, but the whole length must be there, as the
    // answer one byte short shows.
    EXPECT_EQ(DecodeFetchAnswer(answerWith("$ZAVOKA,CAN,", data)), data);
    EXPECT_EQ(DecodeFetchAnswer(answerWith("$zavoka,can,", data)), data);
    EXPECT_FALSE(DecodeFetchAnswer(answerWith("$ZAVOKA,GPS,", data)));
    EXPECT_FALSE(DecodeFetchAnswer(answerWith("$ZAVOKA,CAN,", data).chopped(1))); // one byte short
    EXPECT_FALSE(DecodeFetchAnswer({}));
    // The status and count bytes are not looked at: an answer announcing fewer bytes still gives 8.
    QByteArray fewer = answerWith("$ZAVOKA,CAN,", data);
    fewer[0] = 0;
    fewer[16] = char(0x82);
    EXPECT_EQ(DecodeFetchAnswer(fewer), data);
}

TEST(ModuleBusFrames, GroupsDecodeIntoTheChannel)
{
    TCorvantisModule module = moduleWithChannels(4);
    QByteArray scale;
    // Shifting the bits out gives the same low-byte-first data whatever the byte order of the
    // machine running the test.
    for (const float f : {2.5f, -1.25f})
        for (int i = 0; i < 4; ++i)
            scale.append(char((std::bit_cast<std::uint32_t>(f) >> (8 * i)) & 0xFF));
    DecodeGroup(module, 2, ScaleGroup, scale);
    // Four words, low byte first. They are unsigned, so FF FF must read as 65535 and not as -1.
    DecodeGroup(module, 2, WordsGroup, busHex("01 00 34 12 FF FF 00 80"));
    DecodeGroup(module, 2, NameGroup, "Brake FL");
    // The length is given because the text contains zeros, at which QByteArray would otherwise
    // stop.
    DecodeGroup(module, 2, UnitsGroup, QByteArray("degC\0\0\0\0", 8));
    // The long value uses the first four bytes; the FF behind it must not leak in.
    DecodeGroup(module, 2, LongGroup, busHex("78 56 34 12 00 FF 00 00"));
    const TModuleChannel& ch = module.Channels[1];
    EXPECT_FLOAT_EQ(ch.GetScale(), 2.5f);
    EXPECT_FLOAT_EQ(ch.GetOffset(), -1.25f);
    EXPECT_EQ(ch.GetParameter(1), 1);
    EXPECT_EQ(ch.GetParameter(2), 0x1234);
    EXPECT_EQ(ch.GetParameter(3), 0xFFFF);
    EXPECT_EQ(ch.GetParameter(4), 0x8000);
    EXPECT_EQ(ch.NameText(), QStringLiteral("Brake FL"));
    EXPECT_EQ(ch.UnitsText(), QStringLiteral("degC"));
    EXPECT_EQ(ch.GetLongParameter(), 0x12345678u);
    EXPECT_EQ(module.Channels[0].NameText(), QString()); // other channels untouched

    // Configuration bytes belong to the module, not to a channel: sent under channel 1, they fill
    // bytes 1 to 8.
    DecodeGroup(module, 1, ConfigGroup, busHex("11 22 33 44 55 66 77 88"));
    EXPECT_EQ(module.GetConfigByte(1), 0x11);
    EXPECT_EQ(module.GetConfigByte(8), 0x88);
}

TEST(ModuleBusFrames, GroupFiveCutsNameAndUnitsAtTheirFirstZero)
{
    TCorvantisModule module = moduleWithChannels(1);
    TModuleChannel& ch = module.Channels[0];
    DecodeGroup(module, 1, NameGroup, "Pressure");
    DecodeGroup(module, 1, UnitsGroup, "Kilopasc");
    // Group 5 carries what does not fit into the 8-byte groups: name characters 9 and 10, units
    // character 9, word 5 low byte first, and 0x80 for logged.
    DecodeGroup(module, 1, ExtraGroup, busHex("46 4C 6C 05 00 80 00 00")); // "F", "L", "l", word 5, logged
    EXPECT_EQ(ch.NameText(), QStringLiteral("PressureFL"));
    EXPECT_EQ(ch.UnitsText(), QStringLiteral("Kilopascl"));
    EXPECT_EQ(ch.GetParameter(5), 5);
    EXPECT_TRUE(ch.Logged());

    // Name character 9 of 0 leaves 8 characters and clears 10 even when the module sent one.
    DecodeGroup(module, 1, ExtraGroup, busHex("00 4C 00 00 00 00 00 00"));
    EXPECT_EQ(ch.NameText(), QStringLiteral("Pressure"));
    EXPECT_EQ(ch.GetNameChar(10), 0);
    EXPECT_EQ(ch.GetNameChar(11), 0);
    EXPECT_EQ(ch.UnitsText(), QStringLiteral("Kilopasc"));
    EXPECT_EQ(ch.GetUnitsChar(10), 0);
    EXPECT_FALSE(ch.Logged());

    // A short name ends at its zero: later characters are cleared too.
    DecodeGroup(module, 1, NameGroup, QByteArray("Oil\0Temp", 8));
    // The A and B sent for characters 9 and 10 must not appear behind the zero. Otherwise a
    // leftover tail could come back once the name is made longer.
    DecodeGroup(module, 1, ExtraGroup, busHex("41 42 00 00 00 00 00 00"));
    EXPECT_EQ(ch.NameText(), QStringLiteral("Oil"));
    EXPECT_EQ(ch.GetNameChar(5), 0);
    EXPECT_EQ(ch.GetNameChar(9), 0);
}

TEST(ModuleBusFrames, NanScaleIsStoredAsZeroAndOtherGroupsChangeNothing)
{
    TCorvantisModule module = moduleWithChannels(2);
    // 7FC00000 is a NaN, sent low byte first, once for the scale and once for the offset.
    DecodeGroup(module, 1, ScaleGroup, busHex("00 00 C0 7F 00 00 C0 7F"));
    EXPECT_EQ(module.Channels[0].GetScale(), 0.0f);
    EXPECT_EQ(module.Channels[0].GetOffset(), 0.0f);

    DecodeGroup(module, 1, NameGroup, "Original");
    for (const int group : {int(LiveGroup), int(DisplayGroup), 9, 31})
        DecodeGroup(module, 1, group, "Changed!");
    EXPECT_EQ(module.Channels[0].NameText(), QStringLiteral("Original"));
    EXPECT_EQ(module.GetConfigByte(1), 0);
    // A channel the module does not have, and a short answer, are ignored.
    DecodeGroup(module, 3, NameGroup, "Changed!");
    DecodeGroup(module, 0, NameGroup, "Changed!");
    // Five bytes instead of eight: the answer is dropped whole and not taken as a shorter name.
    DecodeGroup(module, 1, NameGroup, "Short");
    EXPECT_EQ(module.Channels[0].NameText(), QStringLiteral("Original"));
    EXPECT_EQ(module.Channels[1].NameText(), QString());
}

TEST(ModuleBusFrames, ExtraGroupDataCarriesTheChannelsTail)
{
    TCorvantisModule module = moduleWithChannels(1);
    TModuleChannel& ch = module.Channels[0];
    ch.SetNameText(QStringLiteral("Brake Temp"));
    ch.SetUnitsText(QStringLiteral("degreesCX"));
    ch.SetParameter(5, 0x1234);
    ch.SetLogged(true);
    // The reverse of decoding group 5. "Brake Temp" leaves "mp" (6D 70) as characters 9 and 10,
    // "degreesCX" leaves X (58).
    EXPECT_EQ(ExtraGroupData(module, 1), busHex("6D 70 58 34 12 80 00 00"));
    // A channel the module does not have gives eight zeros, so the caller gets a full-length block
    // here too.
    EXPECT_EQ(ExtraGroupData(module, 2), QByteArray(8, '\0'));
}

TEST(ModuleBusFrames, DisplayKinds)
{
    // Runs over the neighbouring numbers as well, so a kind added to the check by mistake is
    // noticed.
    for (int kind = 0; kind < 72; ++kind)
        EXPECT_EQ(IsDisplayKind(std::uint8_t(kind)), kind == 7 || kind == 18 || kind == 20 || kind == 30 || kind == 44)
            << kind;
}

TEST(ModuleBusFrames, LiveValuesAreMostSignificantByteFirst)
{
    // 1.5f = 3F C0 00 00, -2.0f = C0 00 00 00
    auto [even, odd] = DecodeLiveValues(busHex("3F C0 00 00 C0 00 00 00"), false);
    EXPECT_DOUBLE_EQ(even, 1.5);
    EXPECT_DOUBLE_EQ(odd, -2.0);
    // NaN and infinity become 0, as does a short answer.
    std::tie(even, odd) = DecodeLiveValues(busHex("7F C0 00 00 7F 80 00 00"), false);
    EXPECT_EQ(even, 0.0);
    EXPECT_EQ(odd, 0.0);
    // With three bytes not even the first value is complete, so it becomes 0 and is not built from
    // what is there.
    std::tie(even, odd) = DecodeLiveValues(busHex("3F C0 00"), false);
    EXPECT_EQ(even, 0.0);
}

TEST(ModuleBusFrames, PackedFloatsReadAsTheirTextForm)
{
    struct Case {
        std::uint32_t Packed;
        double Value;
    };
    // The top byte is a signed exponent, the lower 24 bits a signed mantissa: FFCFC7 is -12345.
    // The decimal point goes behind the first digit, so the number of digits counts: 100 (0x64)
    // means 1.00, and with exponent 1 that is 10.
    const Case cases[] = {
        {0xFD003039, 1.2345e-3}, // mantissa 12345, exponent -3: "+1.2345E-3"
        {0x02FFCFC7, -1.2345e2}, // mantissa -12345, exponent 2
        {0x00000007, 7.0},       // one digit: no point
        {0x00000000, 0.0},
        {0x01000064, 10.0},      // "+1.00E+1"
    };
    // The tolerance scales with the value, so the zero row has to match exactly.
    for (const Case& c : cases)
        EXPECT_NEAR(PackedFloatValue(c.Packed), c.Value, std::abs(c.Value) * 1e-12) << std::hex << c.Packed;
    const auto [even, odd] = DecodeLiveValues(busHex("FD 00 30 39 00 00 00 07"), true);
    EXPECT_NEAR(even, 1.2345e-3, 1e-15);
    EXPECT_DOUBLE_EQ(odd, 7.0);

    TCorvantisModule module;
    // The rows fit bit 0x04 of configuration byte 3. 0x0B has that bit clear, so a plain "4 or
    // more" would be wrong.
    for (const auto& [byte, packed] : {std::pair{0x03, false}, {0x04, true}, {0x07, true}, {0x0B, false}}) {
        module.SetConfigByte(3, std::uint8_t(byte));
        EXPECT_EQ(SendsPackedFloats(module), packed) << byte;
    }
}
