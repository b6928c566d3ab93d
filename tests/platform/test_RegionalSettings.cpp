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
