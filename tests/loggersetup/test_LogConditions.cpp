/*
 * Tests the table of logging conditions in both directions. Check takes the rows as typed,
 * converts their values from display units and returns either a full set of options or the kind of
 * fault with its row, counted from one. ValueText and RowsOf turn stored values back into display
 * text. Speed is stored in knots and height in metres; the other channels tried here keep their
 * number as typed. ChannelList supplies the channel names, each at the index that the rows use as
 * channel number.
 */
#include "loggersetup/uLogConditions.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace LogConditions;

namespace
{
// The two codes choose the conversion. The texts stay km/h and m whatever the codes, which matters
// just where a test reads the labels.
TUnits units(std::uint8_t velocity, std::uint8_t distance)
{
    return TUnits{velocity, distance, QStringLiteral("km/h"), QStringLiteral("m")};
}
// Velocity and distance codes are separate series that both start at 0, so Mph and Metres are
// equal and the argument position tells them apart.
constexpr std::uint8_t Mph = 0, Kmh = 1, Knots = 2, Metres = 0, Feet = 1;

TRow used(std::uint8_t channel, std::uint8_t condition, const char* value)
{
    return TRow{true, channel, condition, QString::fromLatin1(value)};
}
} // namespace

// Values typed in display units are stored as knots and metres, and shown back the same.
TEST(LogConditions, ValuesInDisplayUnits)
{
    struct Case {
        int channel;
        TUnits u;
        const char* typed;
        double stored;
        const char* shownBack;
    };
    // Worked out: 0.5 km/h / 1.852 = 0.26998 knots, 1 mph is 1.609344 km/h or 0.86898 knots, and
    // 100 ft is 30.48 m.
    const Case cases[] = {
        {SpeedChannel, units(Kmh, Metres), "0.5", 0.5 / 1.852, "0.500"},
        {SpeedChannel, units(Knots, Metres), "10", 10.0, "10.000"},
        {SpeedChannel, units(Mph, Metres), "1", 1.609344 / 1.852, "1.000"},
        {HeightChannel, units(Kmh, Feet), "100", 30.48, "100.000"},
        {HeightChannel, units(Kmh, Metres), "100", 100.0, "100.000"},
        // Other channels are stored in their own unit, whatever the display units.
        {0, units(Knots, Feet), "7", 7.0, "7.000"},
        {16, units(Mph, Feet), "-2.25", -2.25, "-2.250"},
    };
    for (const Case& c : cases) {
        std::array<TRow, Rows> rows{};
        // A row in the middle, so that a condition stored at the wrong index would be noticed.
        rows[2] = used(static_cast<std::uint8_t>(c.channel), 2, c.typed);
        const TCheck check = Check(rows, c.u);
        ASSERT_TRUE(check.ok()) << c.typed;
        const TZAVOLLogSettings& stored = check.Options.Conditions[2];
        EXPECT_NEAR(stored.Value, c.stored, 1e-4) << c.typed;
        EXPECT_EQ(stored.Channel, c.channel);
        EXPECT_EQ(stored.Condition, 2);
        // Going back from the stored value must give the typed number again, now with three
        // decimals.
        EXPECT_EQ(ValueText(c.channel, stored.Value, c.u), QString::fromLatin1(c.shownBack));
    }
}

// A value of a thousand and more, shown in the form of the language's locale, is taken back as it is shown.
TEST(LogConditions, ALargeValueShownInTheLanguagesFormReadsBack)
{
    // Keeps the default locale of the moment, to be set again after the loop.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::Italian, QLocale::Italy)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const QString shown = ValueText(HeightChannel, 1500.0F, units(Kmh, Metres));
        // A decimal comma and no grouping sign: with "1.500,000" the text would carry two
        // separators, and the reader would have to tell which one is the decimal.
        EXPECT_EQ(shown, QStringLiteral("1500,000"));
        std::array<TRow, Rows> rows{};
        // The shown text goes in unchanged, as when a user opens the form and closes it without
        // typing.
        rows[1] = TRow{true, HeightChannel, 2, shown};
        const TCheck check = Check(rows, units(Kmh, Metres));
        ASSERT_TRUE(check.ok());
        EXPECT_FLOAT_EQ(check.Options.Conditions[1].Value, 1500.0F);
    }
    // The default locale belongs to the whole process, so later tests would otherwise parse and
    // print in Italian.
    QLocale::setDefault(before);
}

TEST(LogConditions, SpeedExampleStoredAsKnots)
{
    std::array<TRow, Rows> rows{};
    rows[0] = used(SpeedChannel, 2, "0.5");
    const TCheck check = Check(rows, units(Kmh, Metres));
    ASSERT_TRUE(check.ok());
    // The value is compared directly with the figure 0.5 / 1.852 = 0.26998, within 0.00001.
    EXPECT_NEAR(check.Options.Conditions[0].Value, 0.26998, 1e-5);
}

// A refused close stores nothing: rows above the bad one keep their old values too.
TEST(LogConditions, BadRowRefusesEveryRow)
{
    struct Case {
        std::array<TRow, Rows> rows;
        TCheck::Problem problem;
        int row;
    };
    std::array<TRow, Rows> notNumber{};
    notNumber[0] = used(0, 1, "4");
    // Index 2 is reported as row 3, because rows are counted from one for the user. The good row
    // above it does not save the table.
    notNumber[2] = used(0, 1, "abc");
    std::array<TRow, Rows> empty{};
    // An empty text in a used row is a fault and is not taken as zero.
    empty[5] = used(0, 1, "");
    std::array<TRow, Rows> noCondition{};
    noCondition[1] = used(0, 1, "1");
    // The number 90 is valid here, so the condition code 0 is the single fault in this table.
    noCondition[3] = used(5, 0, "90");
    const Case cases[] = {{notNumber, TCheck::Problem::NotANumber, 3},
                          {empty, TCheck::Problem::NotANumber, 6},
                          {noCondition, TCheck::Problem::NoCondition, 4}};
    for (const Case& c : cases) {
        const TCheck check = Check(c.rows, units(Kmh, Metres));
        EXPECT_EQ(check.Fault, c.problem);
        EXPECT_EQ(check.Row, c.row);
    }
}

TEST(LogConditions, UnusedRowIsStoredAsNotUsed)
{
    std::array<TRow, Rows> rows{};
    rows[4] = TRow{false, 6, 3, QStringLiteral("abc")}; // unticked: its text is never read
    const TCheck check = Check(rows, units(Kmh, Metres));
    ASSERT_TRUE(check.ok());
    // Channel 6 and condition 3 are dropped along with the text: an unticked row is stored as all
    // zeros, whatever was left in its fields.
    const TZAVOLLogSettings& stored = check.Options.Conditions[4];
    EXPECT_EQ(stored.Channel, 0);
    EXPECT_EQ(stored.Condition, 0);
    EXPECT_EQ(stored.Value, 0.0f);
}

TEST(LogConditions, RowsOfModelShowOnlyUsedConditions)
{
    TZAVOLLogOptions options;
    // Stored in knots, as Check would store it; shown in km/h it becomes 0.500 again.
    options.Conditions[1] = {SpeedChannel, 2, 0.5f / 1.852f};
    // Condition 0 is what marks a stored row as not used, so its channel 3 and value 12 must not
    // reach the form.
    options.Conditions[3] = {3, 0, 12.0f}; // not used
    const std::array<TRow, Rows> rows = RowsOf(options, units(Kmh, Metres));
    EXPECT_TRUE(rows[1].Used);
    EXPECT_EQ(rows[1].ValueText, QStringLiteral("0.500"));
    EXPECT_EQ(rows[1].Condition, 2);
    EXPECT_FALSE(rows[3].Used);
    EXPECT_TRUE(rows[3].ValueText.isEmpty());
}

// Module channels appear only when ticked to be logged, slot by slot, after the fixed entries.
TEST(LogConditions, ChannelListOrder)
{
    TZAVO_Info info;
    // Slot 2 is filled before slot 1, so the order found below comes from the slot numbers and not
    // from the order of filling.
    info.Module(2).MakeChannels(2);
    info.Module(2).Channels[0].SetNameText(QStringLiteral("Oil Press"));
    info.Module(2).Channels[1].SetNameText(QStringLiteral("Water"));
    info.Module(2).Channels[1].SetLogged(true);
    info.Module(1).MakeChannels(1);
    info.Module(1).Channels[0].SetNameText(QStringLiteral("Brake"));
    info.Module(1).Channels[0].SetLogged(true);
    const std::array<QString, 4> ad{QStringLiteral("AD1"), QStringLiteral("AD2"), QStringLiteral("AD3"),
                                    QStringLiteral("AD4")};
    const QStringList list = ChannelList(info, ad, units(Kmh, Metres));
    // Seventeen fixed entries, 0 to 16, and two ticked module channels. "Oil Press" is not ticked
    // and takes no place, so "Water" moves up to 18.
    ASSERT_EQ(list.size(), 19);
    EXPECT_EQ(list[0], QStringLiteral("Satellites"));
    EXPECT_EQ(list[SpeedChannel], QStringLiteral("Speed (km/h)"));
    EXPECT_EQ(list[HeightChannel], QStringLiteral("Height (m)"));
    EXPECT_EQ(list[11], QStringLiteral("GPS Satellites"));
    // The four names passed in follow the standard entries and take indexes 12 to 15, which puts
    // the trigger event time at 16.
    EXPECT_EQ(list[12], QStringLiteral("AD1"));
    EXPECT_EQ(list[16], QStringLiteral("Trigger Event Time"));
    EXPECT_EQ(list[17], QStringLiteral("Brake"));
    EXPECT_EQ(list[18], QStringLiteral("Water"));
    EXPECT_EQ(ComparisonList(), (QStringList{"=", ">=", "<", "<>"}));
}
