/*
 * Checks the production test from its ini text to the finished calibration sheet. The ini is split
 * into sections, the line for the connected unit is found, and its values become a grid of ideals
 * and tolerances. An ideal then gives the value to force on the unit, and the reading is judged
 * against ideal and tolerance as text, at the precision shown. The grid's text is therefore what
 * the later steps work on, not the raw ini number. Expected messages are built from the same
 * translations as the real ones, so the tests hold in whichever language is loaded.
 */
#include "loggersetup/uProductionTestLogic.h"

#include "platform/Translations.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{
const QString ThirdGeneration = QStringLiteral("ZVL");
// A connected unit may report several type names joined by slashes, and an ini line needs to match
// only one of them.
const QString SecondGeneration = QStringLiteral("ZVKS/ZVKD/ZVKDCF/ZVKDCF");

// An unreadable fixture gives an empty text, which the loader refuses for its missing sections, so
// the test stops at its first assertion with that error.
QString fixtureIni()
{
    QFile file(TestSupport::fixture(QStringLiteral("production/Production Test.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The loader puts one heading before its list of problems, so the expected texts need it as well.
QString invalid(const QString& lines)
{
    return Translations::tr("IDS_PRODTEST_INVALIDINI") + lines;
}
} // namespace

TEST(ProductionTest, ReadsTheFixtureForTheConnectedUnit)
{
    const TProductionIniLoad load = LoadProductionTestIni(fixtureIni(), ThirdGeneration);
    ASSERT_TRUE(load.Ok) << load.Error.toStdString();
    const TProductionTestIni& ini = load.Ini;
    // Meter names are taken as whole lines: the blanks do not split them and the quotes stay part
    // of the name, unlike in the requirement lines.
    EXPECT_EQ(ini.AnalogueMeters, (QStringList{"Bench DVM 1906", "\"Bench DVM 2\""}));
    EXPECT_EQ(ini.DigitalMeters, QStringList{"Counter 1"}); // the section ends with the file
    EXPECT_EQ(ini.UnitTypeText, QStringLiteral("ZVL"));
    EXPECT_EQ(ini.Analogue.MatchedLine, 3);
    EXPECT_EQ(ini.Analogue.ValuesColumn, 1);
    EXPECT_EQ(ini.Analogue.ToleranceColumn, 2);

    const TResultGrid analogue = RequirementGrid(ini.Analogue, true);
    EXPECT_EQ(analogue.RowCount, 6); // five entries, "abc" skipped, one spare row
    ASSERT_EQ(analogue.Rows.size(), 4);
    // The grid holds formatted text: analogue ideals have one decimal and tolerances four, while
    // digital ones are whole numbers.
    EXPECT_EQ(analogue.Rows[0].Ideal, QStringLiteral("0.5"));
    EXPECT_EQ(analogue.Rows[2].Ideal, QStringLiteral("2.5"));
    EXPECT_EQ(analogue.Rows[2].Tolerance, QStringLiteral("0.0500"));
    const TResultGrid digital = RequirementGrid(ini.Digital, false);
    ASSERT_EQ(digital.Rows.size(), 2);
    EXPECT_EQ(digital.Rows[1].Ideal, QStringLiteral("5000"));
    EXPECT_EQ(digital.Rows[1].Tolerance, QStringLiteral("5"));

    const TProductionIniLoad second = LoadProductionTestIni(fixtureIni(), SecondGeneration);
    ASSERT_TRUE(second.Ok);
    // The text kept is the name from the matching ini line, not the slash-separated list that was
    // passed in.
    EXPECT_EQ(second.Ini.UnitTypeText, QStringLiteral("ZVKD"));
}

// The header's first field "UNIT" never stands for a unit.
TEST(ProductionTest, HeaderLineNeverMatchesAUnit)
{
    // "UNITY BOX" begins with the header's "UNIT", so a search that included the header line would
    // wrongly find a match.
    const TProductionIniLoad load = LoadProductionTestIni(fixtureIni(), QStringLiteral("UNITY BOX"));
    EXPECT_FALSE(load.Ok);
    // The search goes on after the first failure: both requirement sections are reported in one
    // message, in the order of the ini.
    EXPECT_EQ(load.Error, invalid(QStringLiteral("\n[Analogue Test Requirements]") +
                                  Translations::tr("IDS_PRODTEST_NODATAFOR") + QStringLiteral("UNITY BOX") +
                                  QStringLiteral("\n[Digital Test Requirements]") +
                                  Translations::tr("IDS_PRODTEST_NODATAFOR") + QStringLiteral("UNITY BOX")));
}

TEST(ProductionTest, InvalidIniTexts)
{
    // These pieces are valid together. A case swaps or drops one of them, so its error can come
    // from that change alone.
    const QString meters = QStringLiteral("[Analogue meters]\nA\n\n[Digital meters]\nD\n\n");
    const QString analogue = QStringLiteral("[Analogue Test Requirements]\nUNIT;VALUES;TOLERANCE\nZVL;{1};0.1\n\n");
    const QString digital = QStringLiteral("[Digital Test Requirements]\nUNIT;VALUES;TOLERANCE\nZVL;{1};1\n\n");
    struct Case {
        QString text;
        QString error;
    };
    // The second case runs one section straight into the next without a blank line and still
    // reports only the empty one, so a new heading also ends a section. The last case, an empty
    // text, lists all four missing sections in a fixed order, one per line.
    const Case cases[] = {
        {meters + analogue,
         invalid(QLatin1Char('\n') + Translations::tr("IDS_PRODTEST_NOSECTION").arg("[Digital Test Requirements]"))},
        {QStringLiteral("[Analogue meters]\n\n[Digital meters]\nD\n") + analogue + digital,
         invalid(QStringLiteral("\n[Analogue meters]") + Translations::tr("IDS_PRODTEST_SECTIONEMPTY"))},
        {meters + analogue + QStringLiteral("[Digital Test Requirements]\nUNIT;VALUES;TOL\nZVL;{1};1\n"),
         invalid(QStringLiteral("\n[Digital Test Requirements]") + Translations::tr("IDS_PRODTEST_NOINDEXTOLERANCE"))},
        {meters + QStringLiteral("[Analogue Test Requirements]\nUNIT;VAL;TOLERANCE\nZVL;{1};0.1\n\n") + digital,
         invalid(QStringLiteral("\n[Analogue Test Requirements]") + Translations::tr("IDS_PRODTEST_NOINDEXVALUES"))},
        {meters + QStringLiteral("[Analogue Test Requirements]\nUNIT;VALUES;TOLERANCE\nZVL;{1};tight\n\n") + digital,
         invalid(QStringLiteral("\n[Analogue Test Requirements]") + Translations::tr("IDS_PRODTEST_BADTOLERANCE"))},
        {QString(), invalid(QLatin1Char('\n') + Translations::tr("IDS_PRODTEST_NOSECTION").arg("[Analogue meters]")
                            + QLatin1Char('\n') + Translations::tr("IDS_PRODTEST_NOSECTION").arg("[Digital meters]")
                            + QLatin1Char('\n')
                            + Translations::tr("IDS_PRODTEST_NOSECTION").arg("[Analogue Test Requirements]")
                            + QLatin1Char('\n')
                            + Translations::tr("IDS_PRODTEST_NOSECTION").arg("[Digital Test Requirements]"))},
    };
    for (const Case& c : cases) {
        const TProductionIniLoad load = LoadProductionTestIni(c.text, ThirdGeneration);
        EXPECT_FALSE(load.Ok);
        EXPECT_EQ(load.Error, c.error) << c.text.toStdString();
    }
    // The counterpart of the failures above: the unchanged pieces load without error.
    EXPECT_TRUE(LoadProductionTestIni(meters + analogue + digital, ThirdGeneration).Ok);
}

TEST(ProductionTest, SplitsLikeADelimitedList)
{
    struct Case {
        const char* line;
        QStringList fields;
    };
    // A blank outside quotes separates fields just as a semicolon does, but blanks next to a
    // semicolon add no empty field. Two semicolons in a row do, and so does one at the end. Inside
    // quotes blanks are kept and a doubled quote stands for one. An empty line has no fields at
    // all, not one empty field.
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"ZVL;{0.5,1};0.05;\"third generation\"", {"ZVL", "{0.5,1}", "0.05", "third generation"}},
        {"a b;c", {"a", "b", "c"}},
        {"  a ; b ;", {"a", "b", ""}},
        {"a;;b", {"a", "", "b"}},
        {"\"say \"\"hi\"\"\";x", {"say \"hi\"", "x"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitDelimited(QLatin1String(c.line)), c.fields) << c.line;
}

// Readings are judged as shown: 2.44 fails and 2.46 passes against 2.5 +- 0.05; the bounds themselves
// pass, which doubles could miss (2.5 - 0.05 = 2.4500000000000002).
TEST(ProductionTest, JudgedAtTheShownPrecision)
{
    struct Case {
        const char* ideal;
        const char* tolerance;
        const char* reading;
        bool pass;
    };
    // The rows with 2.4500, 2.5500, 0.2900 and 995 sit exactly on a bound and pass, and one step
    // of the last shown digit beyond it fails. "NaN" parses as a number in some conversions, so it
    // has its own row and must fail.
    const Case cases[] = {
        {"2.5", "0.0500", "2.4400", false}, {"2.5", "0.0500", "2.4600", true},  {"2.5", "0.0500", "2.4500", true},
        {"2.5", "0.0500", "2.5500", true},  {"2.5", "0.0500", "2.5501", false}, {"0.3", "0.0100", "0.2900", true},
        {"1000", "5", "995", true},         {"1000", "5", "1006", false},       {"1000", "5", "NaN", false},
        {"0.0", "0.0500", "-0.0500", true}, {"0.0", "0.0500", "-0.0501", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeReading(QLatin1String(c.ideal), QLatin1String(c.tolerance), QLatin1String(c.reading)), c.pass)
            << c.ideal << " " << c.tolerance << " " << c.reading;
    // Analogue readings are shown with four decimals and digital ones as whole numbers, both
    // rounded. This text is what gets judged, so 999.6 counts as 1000.
    EXPECT_EQ(ReadingText(2.45004, true), QStringLiteral("2.4500"));
    EXPECT_EQ(ReadingText(999.6, false), QStringLiteral("1000"));
}

TEST(ProductionTest, ForcedValues)
{
    using Kind = TProductionOutputKind;
    struct Case {
        Kind kind;
        bool analogue;
        const char* ideal;
        double forced;
    };
    // For the third generation the forced value is 80 times the ideal voltage, for example 2.5 x
    // 80 = 200. The second generation agrees at 2.5 but forces 0.5 instead of 0 for an ideal of 0.
    // A digital ideal of 1000 gives 1000 / 111.11 = 9.00009 for both kinds tested.
    const Case cases[] = {
        {Kind::ThirdGeneration, true, "0.5", 40},     {Kind::ThirdGeneration, true, "1.0", 80},
        {Kind::ThirdGeneration, true, "2.5", 200},    {Kind::ThirdGeneration, true, "4.0", 320},
        {Kind::ThirdGeneration, false, "1000", 9.00009}, {Kind::SecondGeneration, true, "0.0", 0.5},
        {Kind::SecondGeneration, true, "2.5", 200},   {Kind::SlipSensor, true, "2.5", 90},
        {Kind::SlipSensor, false, "1000", 9.00009},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ForcedValue(c.kind, c.analogue, QLatin1String(c.ideal)), c.forced, 1e-9) << c.ideal;
    // An ideal of 0.26 is shown, forced and judged as 0.3.
    TRequirementSection section;
    section.Lines = {QStringLiteral("UNIT;VALUES;TOLERANCE"), QStringLiteral("X;{0.26};0.01")};
    section.ValuesColumn = 1;
    section.ToleranceColumn = 2;
    section.MatchedLine = 1;
    const TResultGrid grid = RequirementGrid(section, true);
    ASSERT_EQ(grid.Rows.size(), 1);
    EXPECT_EQ(grid.Rows[0].Ideal, QStringLiteral("0.3"));
    // The forced value comes from the shown text: 0.3 x 80 = 24, where the raw 0.26 would give
    // 20.8 and the reading would miss the ideal it is judged against.
    EXPECT_NEAR(ForcedValue(Kind::ThirdGeneration, true, grid.Rows[0].Ideal), 24.0, 1e-9);
    EXPECT_EQ(ProductionTabsShown(Kind::SecondGeneration), (QList<bool>{true, false, true, false}));
    EXPECT_EQ(ProductionTabsShown(Kind::ThirdGeneration), (QList<bool>{true, true, true, false}));
}

TEST(ProductionTest, SheetLines)
{
    // The default locale belongs to the whole process, so it is fixed before the sheet is built
    // and the result does not depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TSheetInfo info{QStringLiteral("ZVL"), QStringLiteral("L001234"), QStringLiteral("2.07"), QStringLiteral("3.1"),
                    QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)), QStringLiteral("Bench DVM 1906"),
                    QStringLiteral("Counter 1")};
    // An output carries its number, which appears in the section heading, and pairs of ideal and
    // actual text that are copied without reformatting.
    const QList<TSheetOutput> volts{{1, {{"0.5", "0.5012"}, {"12.5", "12.4990"}}}};
    const QList<TSheetOutput> hertz{{1, {{"1000", "1001"}}}};
    const QStringList lines = CalibrationSheetLines(info, volts, hertz);
    // The comparison is exact, blanks included. The ideal is padded to 14 characters so the actual
    // values line up, and the date is written time first with leading zeros. An empty line closes
    // the info part and each output's table, so the sheet ends with one.
    const QStringList expected{"[INFO]",
                               "Unit Type:       ZVL",
                               "Serial Number:   L001234",
                               "Firmware:        2.07",
                               "GPS Revision:   3.1",
                               "Date Tested:     09:05:07 13/12/2026",
                               "Volt Meter:      Bench DVM 1906",
                               "Freq Meter:      Counter 1",
                               "",
                               "[CALIBRATED VOLTAGES 1]",
                               "Ideal         Actual",
                               "0.5           0.5012",
                               "12.5          12.4990",
                               "",
                               "[CALIBRATED FREQUENCIES 1]",
                               "Ideal         Actual",
                               "1000          1001",
                               ""};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(CalibrationSheetName(QStringLiteral("ZVL"), QStringLiteral("L001234")), QStringLiteral("ZVL_L001234.txt"));
}
