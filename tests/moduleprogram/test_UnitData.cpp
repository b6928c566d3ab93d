// Items decoded from and encoded into the settings image, and the editing rules of the thermocouple and
// digital-input sheets.
#include "moduleprogram/uModuleDefinitions.h"
#include "moduleprogram/uUnitData.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <bit>

using namespace Ostrelle;

namespace
{
// Overwrites exactly as many bytes as it inserts, so the image stays 4096 bytes long and every
// other address keeps its place. The rest is zero, which also ends a text stored shorter than its
// item.
QByteArray imageWith(int address, const QByteArray& bytes)
{
    QByteArray image(4096, '\0');
    image.replace(address, bytes.size(), bytes);
    return image;
}

// Every item made here sits at address 10, so a test has to place its stored bytes at 10 as well.
TItemData plain(const char* type, std::uint8_t format = FormatDec)
{
    return {QStringLiteral("Item"), QLatin1String(type), 10, 1.0, format, KindPlain};
}

// Low byte first, the order the image uses: le(0x12AB, 4) gives AB 12 00 00. Bits above the
// requested count are dropped.
QByteArray le(std::uint32_t value, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}
} // namespace

TEST(UnitData, EachDataTypeRoundTrips)
{
    struct Case {
        TItemData Item;
        QByteArray Stored;
        QString Shown;
        // Kept apart from Stored because decoding and encoding need not give the same bytes back:
        // a float is rounded to what was shown, and a text is padded.
        QByteArray Written;
    };
    // The same two bytes FF FF read as 65535 or -1 depending on the type. The float 1.23456 is
    // shown as 1.235, and that rounded number is what gets written. A text ends at its first zero
    // byte, so "xyzxyz" is lost and the item is refilled with spaces to its full 10 bytes. The
    // literal "\xB0" "C" is split because C is a hex digit and would otherwise become part of the
    // escape.
    const Case cases[] = {
        {plain("uint"), le(0xFFFF, 2), "65535", le(0xFFFF, 2)},
        {plain("int"), le(0xFFFF, 2), "-1", le(0xFFFF, 2)},
        {plain("uchar"), le(200, 1), "200", le(200, 1)},
        {plain("ulong", FormatHex), le(0x12AB, 4), "$000012AB", le(0x12AB, 4)},
        {plain("uchar", FormatOnOff), le(1, 1), "ON", le(1, 1)},
        {plain("float"), le(std::bit_cast<std::uint32_t>(1.23456f), 4), "1.235",
         le(std::bit_cast<std::uint32_t>(1.235f), 4)},
        {plain("string_10"), QByteArray("ABC\0xyzxyz", 10), "ABC", QByteArray("ABC       ")},
        {plain("string_9"), QByteArray("\xB0" "C", 2), QString(QChar(0xB0)) + "C", QByteArray("\xB0" "C       ")},
    };
    for (const Case& c : cases) {
        const TDecoded decoded = DecodeItem(c.Item, imageWith(10, c.Stored));
        EXPECT_EQ(decoded.Value.Text, c.Shown) << c.Item.DataType.toStdString();
        // Encodes the value just decoded, so each case covers what happens to an item that is read
        // and written back without an edit.
        const TEncoded encoded = EncodeItem(c.Item, decoded.Value);
        EXPECT_TRUE(encoded.Error.isEmpty()) << encoded.Error.toStdString();
        EXPECT_EQ(encoded.Bytes.toHex(' '), c.Written.toHex(' ')) << c.Item.DataType.toStdString();
    }
}

// A float is shown in the form of the language's locale and a value typed in that form, or with the point,
// is taken.
TEST(UnitData, FloatsAreShownAndTypedInTheLanguagesForm)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault replaces it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const TDecoded decoded = DecodeItem(plain("float"), imageWith(10, le(std::bit_cast<std::uint32_t>(1.23456f), 4)));
    EXPECT_EQ(decoded.Value.Text, QStringLiteral("1,235"));
    for (const char* typed : {"1,5", "1.5"}) {
        const TEncoded encoded = EncodeItem(plain("float"), {QLatin1String(typed)});
        EXPECT_TRUE(encoded.Error.isEmpty()) << typed << ": " << encoded.Error.toStdString();
        // 1.5 is 0x3FC00000 as a float, so both spellings must give 00 00 c0 3f.
        EXPECT_EQ(encoded.Bytes.toHex(' '), le(std::bit_cast<std::uint32_t>(1.5f), 4).toHex(' ')) << typed;
    }
    // The default locale belongs to the whole process and would change the number texts of later
    // tests. The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    QLocale::setDefault(before);
}

TEST(UnitData, OptionsAreStoredAsTheirKindSays)
{
    // Address 0 lets a test pass just the item's one or two bytes as the whole image.
    const auto item = [](std::uint8_t kind, const char* type = "uint") {
        return TItemData{QStringLiteral("Item"), QLatin1String(type), 0, 1.0, FormatDec, kind};
    };
    EXPECT_EQ(DecodeItem(item(3), le(250, 2)).Value.Option, 1);
    EXPECT_EQ(DecodeItem(item(3), le(333, 2)).Value.Option, 2); // any other rate shows 500 kBit
    // The text is left empty and only the option is given, so the bytes come from the option
    // alone: option 3 is stored as the rate 1000, not as 3.
    EXPECT_EQ(EncodeItem(item(3), {{}, 3}).Bytes, le(1000, 2));
    EXPECT_EQ(DecodeItem(item(6, "uchar"), le(7, 1)).Value.Option, 1);
    // Option 2 of this kind is stored as the number 3, and the next check goes the other way. Kind
    // 1 below stores the option's index unchanged.
    EXPECT_EQ(DecodeItem(item(7), le(3, 2)).Value.Option, 2);
    EXPECT_EQ(EncodeItem(item(7), {{}, 2}).Bytes, le(3, 2));
    EXPECT_EQ(EncodeItem(item(1, "uchar"), {{}, 2}).Bytes, le(2, 1));
    EXPECT_FALSE(DecodeItem(item(9), {}).Error.isEmpty()); // temperature units with an address
}

TEST(UnitData, ValuesThatWouldSpillIntoTheNextItemAreRefused)
{
    // Each refused number is one step outside its type: 256 for one byte, $10000 (65536) for two
    // unsigned bytes, -32769 for two signed ones.
    EXPECT_FALSE(EncodeItem(plain("uchar"), {"256"}).Error.isEmpty());
    EXPECT_FALSE(EncodeItem(plain("uint"), {"$10000"}).Error.isEmpty());
    EXPECT_FALSE(EncodeItem(plain("int"), {"-32769"}).Error.isEmpty());
    // The lowest signed value is still accepted and is stored as 00 80.
    EXPECT_EQ(EncodeItem(plain("int"), {"-32768"}).Bytes, le(0x8000, 2));
    // Digits followed by a letter are refused as a whole, not cut down to 12.
    EXPECT_FALSE(EncodeItem(plain("uint"), {"12a"}).Error.isEmpty());
    // a one-byte baud rate item holds its option's index in its own byte, never 16 bits over its neighbour
    const TItemData oneByteBaud{QStringLiteral("Baud Rate"), QStringLiteral("uchar"), 0, 1.0, FormatHex,
                                KindBaudRate};
    const TEncoded encoded = EncodeItem(oneByteBaud, {{}, 1});
    EXPECT_EQ(encoded.Bytes, le(1, 1));
    EXPECT_TRUE(encoded.Error.isEmpty());
    EXPECT_EQ(ItemByteCount(oneByteBaud), 1);
    // The bytes are 03 07. Reading both would give 1795 instead of index 3.
    EXPECT_EQ(DecodeItem(oneByteBaud, le(0x0703, 2)).Value.Option, 3); // the next byte is not read
    EXPECT_EQ(DecodeItem(oneByteBaud, le(9, 1)).Value.Option, 2);      // no option of the list: 500 kBit
}

TEST(UnitData, ThermocoupleUnitsFillMultiplierAndOffsetAndGuardThem)
{
    TUnitModel model(BuildTCQ8Definition(), QByteArray(4096, '\0'), 5, "TCQ8", "000001");
    const int sheet = 1; // "Channel 1"
    EXPECT_FALSE(model.CanEdit(sheet, 3)); // Multiplier, no units chosen yet
    EXPECT_TRUE(model.CanEdit(sheet, 1));  // the units row itself
    EXPECT_TRUE(model.CanEdit(sheet, 0));  // Name
    // Choosing units also fills the unit text, multiplier and offset rows, and the last two stay
    // locked while a predefined unit is selected.
    model.SelectOption(sheet, 1, 1);       // Degrees Fahrenheit
    EXPECT_EQ(model.Value(sheet, 3).Text, QStringLiteral("1.799276"));
    EXPECT_EQ(model.Value(sheet, 4).Text, QStringLiteral("32.072357"));
    EXPECT_EQ(model.Value(sheet, 2).Text, QString(QChar(0xB0)) + "F");
    EXPECT_FALSE(model.CanEdit(sheet, 3));
    model.SelectOption(sheet, 1, 3); // User Defined
    EXPECT_TRUE(model.CanEdit(sheet, 3));
    EXPECT_TRUE(model.CanEdit(0, 3)); // the CAN sheet has no such rule
}

TEST(UnitData, DigitalInputModeGuardsMultiplierAndOffset)
{
    QByteArray image(4096, '\0');
    // Set before the model is built, so the input on sheet 11 starts in the mode that leaves its
    // multiplier open.
    image[648] = 1; // Frequency
    TUnitModel model(BuildInputModuleDefinition(), image, 40, "Input Module", "000001");
    const int sheet = 11;
    EXPECT_TRUE(model.CanEdit(sheet, 3));
    // A value other than 1.0 is typed first, so that the reset caused by the mode change can be
    // seen.
    model.SetText(sheet, 3, "2.5");
    model.SelectOption(sheet, 2, 1); // Pulse Counter
    EXPECT_EQ(model.Value(sheet, 3).Text, QStringLiteral("1.0"));
    EXPECT_EQ(model.Value(sheet, 4).Text, QStringLiteral("0.0"));
    EXPECT_FALSE(model.CanEdit(sheet, 3));
    // The mode row itself stays open, otherwise the input could not be switched back.
    EXPECT_TRUE(model.CanEdit(sheet, 2));
}

TEST(UnitData, AWholeImageRoundTripsThroughTheModel)
{
    QByteArray image(4096, '\0');
    // Letters only: texts are full length with no zero byte, and a float's top byte lies between
    // 0x41 and 0x5A, so it is finite and survives being shown and parsed.
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>('A' + i % 26);
    for (const std::uint8_t type : {4, 15, 19, 32, 36, 30}) {
        TUnitModel model(*BuildDefinition(type), image, type, "X", "000001");
        QByteArray copy = image;
        EXPECT_TRUE(model.WriteToImage(copy).isEmpty()) << int(type);
        // A second model reads the rewritten image and the shown texts are compared, not the
        // bytes, because rounding a float may change its bytes without changing its text.
        TUnitModel again(*BuildDefinition(type), copy, type, "X", "000001");
        for (int s = 0; s < model.SheetCount(); ++s)
            for (int i = 0; i < int(model.Definition().Sheets[s].Items.size()); ++i)
                EXPECT_EQ(again.Value(s, i).Text, model.Value(s, i).Text) << int(type) << " " << s << " " << i;
    }
}

TEST(UnitData, OnlyTheEditedItemsAreWrittenIntoTheImage)
{
    // Not-a-number floats (erased memory) and unterminated texts would not survive a rewrite of every item.
    const QByteArray image(4096, '\xFF');
    TUnitModel model(*BuildDefinition(4), image, 4, "ADC42", "000001");
    const int sheet = 1; // "Channel 1"
    model.SetText(sheet, 0, QStringLiteral("Brake"));
    QByteArray edited = image;
    ASSERT_TRUE(model.WriteEditsToImage(edited).isEmpty());
    const int address = model.Item(sheet, 0).Address;
    const int length = StringLength(model.Item(sheet, 0).DataType);
    EXPECT_EQ(edited.mid(address, length), QByteArray("Brake").leftJustified(length, ' '));
    // Cuts the edited item out, so everything before and after it can be compared in one go. The
    // explicit return type forces a real QByteArray where Qt's string builder would make + return
    // a proxy to temporaries.
    const auto outside = [&](const QByteArray& bytes) -> QByteArray {
        return bytes.left(address) + bytes.mid(address + length);
    };
    EXPECT_EQ(outside(edited), outside(image));
}
