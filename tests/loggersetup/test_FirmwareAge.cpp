// The firmware-age rule of the set-up forms, by table, under the C and a comma-decimal locale.
#include "loggersetup/uFirmwareAge.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(FirmwareAge, TheLastWordGivesNumberAndLetter)
{
    struct Case { const char* text; char noBlank; TFirmwareAge age; };
    const Case cases[] = {
        {"ZAVO KA RP 2.0e", 0, {2.0, 'e'}},
        {"ZAVO KA 4.2N  ", 0, {4.2, 'n'}},   // trailing blanks ignored, lower-cased
        {"ZAVO KA v4.2n", 0, {4.2, 'n'}},    // the number starts at the first digit
        {"2.0e", 0, {0.0, 0}},               // no blank before the last word
        {"2.0e", 'a', {0.0, 'a'}},
        {"ZAVO KA beta", 0, {0.0, 0}},       // no number
        {"ZAVO KA 2,0e", 0, {0.0, 0}},       // a comma is no decimal point
        {"", 'a', {0.0, 'a'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFirmwareAge(QString::fromLatin1(c.text), c.noBlank), c.age) << c.text;
}

TEST(FirmwareAge, TheSpeedSensorMinimumAndItsEdges)
{
    const TFirmwareAge minimum = *SpeedSensorMinimumFirmware(6);
    EXPECT_TRUE(FirmwareOutOfDate(ParseFirmwareAge(QStringLiteral("ZAVO KA RP 2.0d")), minimum));
    EXPECT_FALSE(FirmwareOutOfDate(ParseFirmwareAge(QStringLiteral("ZAVO KA RP 2.0e")), minimum));
    EXPECT_FALSE(FirmwareOutOfDate(ParseFirmwareAge(QStringLiteral("ZAVO KA RP 2.1a")), minimum));
    EXPECT_TRUE(FirmwareOutOfDate(ParseFirmwareAge(QStringLiteral("ZAVO KA RP 1.9z")), minimum));
    EXPECT_FALSE(SpeedSensorMinimumFirmware(5)); // never out of date
    // The second generation's minimum: 4.2m is old, 4.2n is not.
    EXPECT_TRUE(FirmwareOutOfDate(ParseFirmwareAge(QStringLiteral("ZAVO KA 4.2m")), {4.2, 'n'}));
    EXPECT_FALSE(FirmwareOutOfDate(ParseFirmwareAge(QStringLiteral("ZAVO KA 4.2n")), {4.2, 'n'}));
}

TEST(FirmwareAge, ALocaleWithADecimalCommaChangesNothing)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ParseFirmwareAge(QStringLiteral("ZAVO KA RP 2.0d")), (TFirmwareAge{2.0, 'd'}));
    QLocale::setDefault(before);
}
