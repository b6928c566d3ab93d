#include "loggersetup/uInternalADRecord.h"

#include "support/TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace
{
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
const QLocale EnglishNumbers(QLocale::English, QLocale::UnitedKingdom);
const QLocale German(QLocale::German, QLocale::Germany);
} // namespace

TEST(InternalADRecord, Addresses)
{
    EXPECT_EQ(IntADRecordAddress(0), 3940u);
    EXPECT_EQ(IntADRecordAddress(3), 3940u + 3 * 43);
}

// Records written out byte by byte: scale, offset (singles, least significant byte first), name, units.
TEST(InternalADRecord, RecordBytes)
{
    struct Case {
        TIntADRecord record;
        const char* bytes;
        const char* nameBack;
        const char* unitsBack;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, QStringLiteral("Oil"), QStringLiteral("bar")},
         "0000803F 00000000 4F696C00000000000000 626172000000000000", "Oil", "bar"},
        // Ten characters fill the name without a NUL; nine fill the units.
        {{-2.5f, 0.5f, QStringLiteral("Brake_Pres"), QStringLiteral("kPa_gauge")},
         "000020C0 0000003F 4272616B655F50726573 6B50615F6761756765", "Brake_Pres", "kPa_gauge"},
        // Longer texts are cut, never written over the next field.
        {{0.1f, -100.0f, QStringLiteral("Temperature1"), QStringLiteral("degrees C!")},
         "CDCCCC3D 0000C8C2 54656D70657261747572 6465677265657320 43", "Temperatur", "degrees C"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = EncodeIntADRecord(c.record);
        EXPECT_EQ(bytes.toHex(), hex(c.bytes).toHex()) << c.nameBack;
        ASSERT_EQ(bytes.size(), 27);
        const std::optional<TIntADRecord> back = DecodeIntADRecord(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Scale, c.record.Scale);
        EXPECT_EQ(back->Offset, c.record.Offset);
        EXPECT_EQ(back->Name, QLatin1String(c.nameBack));
        EXPECT_EQ(back->Units, QLatin1String(c.unitsBack));
    }
    EXPECT_FALSE(DecodeIntADRecord(QByteArray(26, '\0')));
    EXPECT_FALSE(DecodeIntADRecord(QByteArray(28, '\0')));
}

TEST(InternalADRecord, LiveValues)
{
    // status 01, channels 0-3: 1.5, -2.0, 0.25, 12.0
    const QByteArray reply = hex("01 0000C03F 000000C0 0000803E 00004041");
    EXPECT_EQ(DecodeIntADLiveValue(reply, 0), 1.5f);
    EXPECT_EQ(DecodeIntADLiveValue(reply, 1), -2.0f);
    EXPECT_EQ(DecodeIntADLiveValue(reply, 3), 12.0f);
    EXPECT_FALSE(DecodeIntADLiveValue(reply, 4));
    EXPECT_FALSE(DecodeIntADLiveValue(reply, -1));
    EXPECT_FALSE(DecodeIntADLiveValue(hex("00 0000C03F 000000C0 0000803E 00004041"), 0)); // not good
    EXPECT_FALSE(DecodeIntADLiveValue(reply.left(16), 3));                              // short
    EXPECT_FALSE(DecodeIntADLiveValue(QByteArray(), 0));
}

TEST(InternalADRecord, Texts)
{
    {
        const TestSupport::DefaultLocale english(EnglishNumbers);
        EXPECT_EQ(IntADNumberText(0.1f), QStringLiteral("0.1"));
        EXPECT_EQ(IntADLiveText(1.5f), QStringLiteral("1.50000"));
        EXPECT_EQ(IntADLiveText(std::numeric_limits<float>::quiet_NaN()), QStringLiteral("+0.00000"));
        EXPECT_EQ(ParseIntADNumber(QStringLiteral("-0.125")), -0.125f);
        for (const char* bad : {"", "-", ".", "1e40", "abc", "3.4028236e+38", "1,500"})
            EXPECT_FALSE(ParseIntADNumber(QLatin1String(bad))) << bad;
    }
    const TestSupport::DefaultLocale german(German);
    EXPECT_EQ(IntADNumberText(-2.5f), QStringLiteral("-2,5"));
    EXPECT_EQ(IntADLiveText(std::nullopt), QStringLiteral("+0,00000"));
    EXPECT_EQ(ParseIntADNumber(QStringLiteral("2,5")), 2.5f);
}

// A scale or offset is read as every typed number: the language's form or the point, never grouped. Qt's own
// reading took a German "1.500" for fifteen hundred and refused a French "0.5".
TEST(InternalADRecord, ATypedNumberIsReadAsEveryFieldReadsIt)
{
    const struct {
        QLocale locale;
        const char* text;
        float value;
    } cases[] = {
        {German, "1.500", 1.5f},
        {German, "1,5", 1.5f},
        {QLocale(QLocale::French, QLocale::France), "0.5", 0.5f},
        {QLocale(QLocale::French, QLocale::France), " 0,5 ", 0.5f},
        {QLocale(QLocale::Italian, QLocale::Italy), "-2.25", -2.25f},
        {EnglishNumbers, "1.500", 1.5f},
    };
    for (const auto& c : cases) {
        const TestSupport::DefaultLocale locale(c.locale);
        EXPECT_EQ(ParseIntADNumber(QLatin1String(c.text)), c.value)
            << c.locale.name().toStdString() << " " << c.text;
    }
    const TestSupport::DefaultLocale german(German);
    for (const char* bad : {"1.500,5", "1.000.000"})
        EXPECT_FALSE(ParseIntADNumber(QLatin1String(bad))) << bad;
}

// Found by fuzz_logger_answers: a record holding the largest single showed "3.4028235e+38", whose value lies
// just above that single, and Apply then refused the channel's own scale as no number.
TEST(InternalADRecord, TheLargestSingleShownReadsBack)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    for (const QLocale& locale : {EnglishNumbers, German}) {
        const TestSupport::DefaultLocale shown(locale);
        for (const float value : {Largest, -Largest, std::numeric_limits<float>::denorm_min(), 1e-38f})
            EXPECT_EQ(ParseIntADNumber(IntADNumberText(value)), value) << value;
    }
    const TestSupport::DefaultLocale english(EnglishNumbers);
    EXPECT_EQ(ParseIntADNumber(QStringLiteral("3.40282356e+38")), Largest); // rounds down to it
}
