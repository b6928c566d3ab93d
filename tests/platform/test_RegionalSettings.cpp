#include "platform/RegionalSettings.h"

#include <gtest/gtest.h>

TEST(RegionalSettings, SeparatorsOfTheUsersLocale)
{
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        QChar decimal;
        const char* date;
    };
    const Case cases[] = {
        {QLocale::English, QLocale::UnitedStates, u'.', "/"},
        {QLocale::English, QLocale::UnitedKingdom, u'.', "/"},
        {QLocale::German, QLocale::Germany, u',', "."},
        {QLocale::French, QLocale::France, u',', "/"},
        {QLocale::Italian, QLocale::Italy, u',', "/"},
        {QLocale::Dutch, QLocale::Netherlands, u',', "-"},
        {QLocale::Swedish, QLocale::Sweden, u',', "-"},
    };
    for (const Case& c : cases) {
        const QLocale locale(c.language, c.territory);
        EXPECT_EQ(RegionalSettings::DecimalSeparator(locale), c.decimal) << locale.name().toStdString();
        EXPECT_EQ(RegionalSettings::DateSeparator(locale), QString::fromLatin1(c.date)) << locale.name().toStdString();
    }
}

TEST(RegionalSettings, TheDefaultLocaleIsTheOneAsked)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(RegionalSettings::DecimalSeparator(), u',');
    EXPECT_EQ(RegionalSettings::DateSeparator(), QStringLiteral("."));
    QLocale::setDefault(QLocale::c());
    // The C locale writes numbers with '.' and dates as the program always did.
    EXPECT_EQ(RegionalSettings::DecimalSeparator(), u'.');
    EXPECT_EQ(RegionalSettings::DateSeparator(), QStringLiteral("/"));
    QLocale::setDefault(before);
}

// A number a window shows takes the default locale's separator and no grouping, and reads back as shown; the
// point is read in every locale, a group separator in none.
TEST(RegionalSettings, ShownNumbersReadBackInTheirOwnForm)
{
    const QLocale before;
    struct Case {
        QLocale locale;
        const char* fixed;   // 1234.5 with two decimals
        const char* general; // 0.25
        const char* exponent; // 123456 with two decimals
    };
    const Case cases[] = {
        {QLocale::c(), "1234.50", "0.25", "1.23E+05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1234.50", "0.25", "1.23E+05"},
        {QLocale(QLocale::French, QLocale::France), "1234,50", "0,25", "1,23E+05"},
        {QLocale(QLocale::German, QLocale::Germany), "1234,50", "0,25", "1,23E+05"},
        {QLocale(QLocale::Italian, QLocale::Italy), "1234,50", "0,25", "1,23E+05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(RegionalSettings::ShownNumber(1234.5, 2), QLatin1String(c.fixed));
        EXPECT_EQ(RegionalSettings::ShownGeneral(0.25), QLatin1String(c.general));
        EXPECT_EQ(RegionalSettings::ShownNumber(123456, 2, 'E'), QLatin1String(c.exponent));
        EXPECT_EQ(RegionalSettings::ReadNumber(QLatin1String(c.fixed)), 1234.5);
        EXPECT_EQ(RegionalSettings::ReadNumber(QStringLiteral(" 12.5 ")), 12.5);
        EXPECT_EQ(RegionalSettings::ReadNumber(RegionalSettings::ShownNumber(-0.125, 3)), -0.125);
        EXPECT_FALSE(RegionalSettings::ReadNumber(QStringLiteral("1,234.5")));
        EXPECT_FALSE(RegionalSettings::ReadNumber(QString()));
        EXPECT_FALSE(RegionalSettings::ReadNumber(QStringLiteral("12 km")));
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German group separator is the point: "1.500" is the point's one and a half.
    EXPECT_EQ(RegionalSettings::ReadNumber(QStringLiteral("1.500")), 1.5);
    EXPECT_FALSE(RegionalSettings::ReadNumber(QStringLiteral("1.500,25")));
    QLocale::setDefault(before);
}

// A fixed number keeps its digits on both sides, zeros in front where asked; a kept number or time (the point
// a file writes) is shown with the same digits in the language's form, other texts as they are.
TEST(RegionalSettings, FixedAndKeptNumbersKeepTheirDigits)
{
    const QLocale before;
    struct Case {
        QLocale locale;
        const char* padded;   // 5.12 with two integer digits and three decimals
        const char* negative; // -5.12 the same way
        const char* kept;     // "-05.120" as kept
    };
    const Case cases[] = {
        {QLocale::c(), "05.120", "-05.120", "-05.120"},
        {QLocale(QLocale::French, QLocale::France), "05,120", "-05,120", "-05,120"},
        {QLocale(QLocale::German, QLocale::Germany), "05,120", "-05,120", "-05,120"},
        {QLocale(QLocale::Italian, QLocale::Italy), "05,120", "-05,120", "-05,120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(RegionalSettings::ShownNumber(5.12, 3, 'f', 2), QLatin1String(c.padded));
        EXPECT_EQ(RegionalSettings::ShownNumber(-5.12, 3, 'f', 2), QLatin1String(c.negative));
        // a value that rounds to zero shows no sign
        EXPECT_EQ(RegionalSettings::ShownNumber(-0.01, 1, 'f', 3),
                  QStringLiteral("000") + RegionalSettings::DecimalSeparator(c.locale) + QLatin1Char('0'));
        EXPECT_EQ(RegionalSettings::ShownNumber(-0.4, 0), QStringLiteral("0"));
        EXPECT_EQ(RegionalSettings::ShownNumber(123.4, 1, 'f', 2), RegionalSettings::ShownNumber(123.4, 1));
        EXPECT_EQ(RegionalSettings::ShownKeptNumber(QStringLiteral("-05.120")), QLatin1String(c.kept));
        EXPECT_EQ(RegionalSettings::ShownKeptNumber(QStringLiteral("1234")), QStringLiteral("1234"));
        const QChar separator = RegionalSettings::DecimalSeparator(c.locale);
        EXPECT_EQ(RegionalSettings::ShownKeptTime(QStringLiteral("01:23.45")),
                  QStringLiteral("01:23") + separator + "45");
        EXPECT_EQ(RegionalSettings::ShownKeptTime(QStringLiteral("-1:05.25")),
                  QStringLiteral("-1:05") + separator + "25");
        for (const char* other : {"Cut", "N/A", "12:30", "1:2.5", "01:23.45.6", "23.45", ""})
            EXPECT_EQ(RegionalSettings::ShownKeptTime(QLatin1String(other)), QLatin1String(other));
        for (const char* other :
             {"Run 1", "1.2.3", "NaN", "", "12:30", "0.0 / 0.0", "-", ".5", "-.5", "+5", "1e5", "5 "})
            EXPECT_EQ(RegionalSettings::ShownKeptNumber(QLatin1String(other)), QLatin1String(other));
        for (const char* text : {"", "-", ".", ",", "1.2.3", "abc", "nan", "inf", "-inf"})
            EXPECT_FALSE(RegionalSettings::ReadNumber(QLatin1String(text))) << text;
    }
    QLocale::setDefault(before);
}
