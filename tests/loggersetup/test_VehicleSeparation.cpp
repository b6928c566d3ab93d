/*
 * Checks the pure conversions behind the vehicle separation settings: mode bytes, CAN identifiers
 * as bytes and as text, the settings block, and the two availability questions. Most tests run a
 * table of inputs through one function. The block tests start from Defaults(), change or decode a
 * TSettings and look at single bytes or fields, because encoding and decoding both depend on what
 * the settings already hold. The flag passed to EncodeBlock and DecodeBlock tells whether
 * identifiers 5 and 6 are shown.
 */
#include "loggersetup/uVehicleSeparation.h"

#include <gtest/gtest.h>

using namespace VehicleSeparation;

TEST(VehicleSeparation, ModeBytes)
{
    // Reading is wider than writing: 8, 0 and 255 belong to no mode and fall back to Normal, so a
    // stray byte read as Normal would be written back as 1.
    const std::pair<std::uint8_t, Mode> read[] = {{1, Mode::Normal},  {2, Mode::Remote}, {4, Mode::Local},
                                                  {12, Mode::StaticPoint}, {8, Mode::Normal}, {0, Mode::Normal},
                                                  {255, Mode::Normal}};
    for (const auto& [byte, mode] : read)
        EXPECT_EQ(ModeOfByte(byte), mode) << int(byte);
    EXPECT_EQ(ByteOfMode(Mode::Normal), 1);
    EXPECT_EQ(ByteOfMode(Mode::Remote), 2);
    EXPECT_EQ(ByteOfMode(Mode::Local), 4);
    EXPECT_EQ(ByteOfMode(Mode::StaticPoint), 12);
}

TEST(VehicleSeparation, AvailabilityByUnitAndFirmwareText)
{
    struct Case {
        int unitType;
        const char* version;
        bool available;
    };
    // Unit type 60 is available even with an empty version, while type 22 depends on the text.
    // That text needs four words, the second being two numeric parts of at least 2.12; "A 3.40 B
    // C" shows that the other words are not looked at.
    const Case cases[] = {
        {60, "", true},
        {22, "ZAVOL 2.12 Build 0042", true},
        {22, "ZAVOL 2.11 Build 0042", false},
        {22, "ZAVOL 2.x12 Build 0042", false},
        {22, "ZAVOL 2.12 Build", false},        // three words
        {22, "ZAVOL 1.2.13 Build 0042", false}, // three parts
        {22, "A 3.40 B C", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Available(c.unitType, QString::fromLatin1(c.version)), c.available) << c.version;
}

// Identifier bytes written out: least significant first, bit 31 for extended.
TEST(VehicleSeparation, IdentifierBytes)
{
    struct Case {
        TIdent ident;
        const char* hex;
    };
    // 0x1ABCDEF is 01 AB CD EF, so its bytes go out as ef cd ab 01, and the extended flag turns
    // the last one into 81. A standard identifier leaves bit 31 clear: 778 is 0x30A and gives 0a
    // 03 00 00.
    const Case cases[] = {{{0x1ABCDEF, true}, "efcdab81"}, {{778, false}, "0a030000"}, {{0x7FF, false}, "ff070000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeIdent(c.ident).toHex(), QByteArray(c.hex));
        EXPECT_EQ(DecodeIdent(QByteArray::fromHex(c.hex)), c.ident);
    }
    // Three bytes cannot hold an identifier, so the result is empty rather than a value padded
    // with zeros.
    EXPECT_FALSE(DecodeIdent(QByteArray::fromHex("0a0300")).has_value());
    EXPECT_EQ(IdentText(0x1ABCDEF, false), QStringLiteral("01ABCDEF"));
}

// Identifier texts as written: hexadecimal or decimal; more digits than 32 bits hold read as the largest.
TEST(VehicleSeparation, IdentifierTexts)
{
    struct Case {
        const char* text;
        bool decimal;
        std::optional<std::uint64_t> value;
    };
    // An empty optional means the text was refused. The base matters: "30A" is valid as
    // hexadecimal but not as decimal. Too many digits are not an error and clamp to 0xFFFFFFFF,
    // whereas a sign, a foreign letter or an empty text is refused.
    const Case cases[] = {
        {"30A", false, 0x30A}, {"778", true, 778}, {"1abcdef", false, 0x1ABCDEF},
        {"FFFFFFFFFFFF", false, 0xFFFFFFFFULL}, {"99999999999999999999999", true, 0xFFFFFFFFULL},
        {"30A", true, std::nullopt}, {"xyz", false, std::nullopt}, {"", false, std::nullopt}, {"-5", true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIdentText(QString::fromLatin1(c.text), c.decimal), c.value) << c.text;
    EXPECT_EQ(IdentText(778, true), QStringLiteral("778"));
}

// The enable byte keeps the bits of identifiers not shown as the logger had them.
TEST(VehicleSeparation, EnableByteKeepsHiddenBits)
{
    TSettings settings = Defaults();
    // 0xF5 is 1111 0101. With four identifiers shown, bits 4 to 7 are kept (0xF0) and Sent
    // supplies only bit 1, giving 0xF2. With six shown, only bits 6 and 7 are kept (0xC0), giving
    // 0xC2.
    settings.EnableRead = 0xF5; // 5 and 6 sent, bits 6 and 7 set, 1 and 3 sent
    settings.Sent = {false, true, false, false, false, false};
    EXPECT_EQ(static_cast<std::uint8_t>(EncodeBlock(settings, false).at(16)), 0xF2);
    EXPECT_EQ(static_cast<std::uint8_t>(EncodeBlock(settings, true).at(16)), 0xC2);
    const QByteArray block = EncodeBlock(settings, false);
    EXPECT_EQ(block.size(), VehicleSeparation::BlockLength);
    // Identifiers take four bytes each from offset 0, so the fourth starts at 12 and the enable
    // byte follows at 16. The defaults run from 0x30A for the first to 0x30D for the fourth.
    EXPECT_EQ(block.left(4).toHex(), QByteArray("0a030000"));
    EXPECT_EQ(block.mid(12, 4).toHex(), QByteArray("0d030000"));
}

TEST(VehicleSeparation, BlockDecoded)
{
    TSettings settings = Defaults();
    // The last byte, 0x25, is 0010 0101: bits 0, 2 and 5 are set. Bit 4 is clear, yet Sent[4]
    // stays true below because the fifth identifier is not shown, while EnableRead keeps the whole
    // byte for the next encoding.
    ASSERT_TRUE(DecodeBlock(QByteArray::fromHex("efcdab810b0300000c0300000d03000025"), false, settings));
    EXPECT_EQ(settings.Ident[0], (TIdent{0x1ABCDEF, true}));
    EXPECT_EQ(settings.Sent[0], true);
    EXPECT_EQ(settings.Sent[1], false);
    EXPECT_EQ(settings.Sent[2], true);
    EXPECT_EQ(settings.Sent[4], true); // not shown: left at its default
    EXPECT_EQ(settings.EnableRead, 0x25);
    TSettings unchanged = Defaults();
    // A refused block must leave the settings untouched; had the zeros been taken, the first
    // identifier would read 0 instead of 0x30A.
    EXPECT_FALSE(DecodeBlock(QByteArray(16, '\0'), true, unchanged));
    EXPECT_EQ(unchanged.Ident[0].Value, 0x30Au);
}

TEST(VehicleSeparation, ExtraIdentifiersByModuleFirmware)
{
    TZAVO_Info info;
    // The answer has three states: empty while no module of the right kind is known, then false or
    // true by its info bytes. Here bytes 1 and 2 holding 1 and 0 give false, and 1 and 1 give
    // true.
    EXPECT_FALSE(ExtraIdentsAvailable(info).has_value());
    info.Module(4).Kind = 63;
    info.Module(4).SetInfoByte(1, 1);
    info.Module(4).SetInfoByte(2, 0);
    EXPECT_EQ(ExtraIdentsAvailable(info), false);
    info.Module(4).SetInfoByte(2, 1);
    EXPECT_EQ(ExtraIdentsAvailable(info), true);
}
