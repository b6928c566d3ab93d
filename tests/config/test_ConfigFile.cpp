// The frame of configuration files: version line, title list, sections, setting lines and value forms.
#include "config/uConfigFile.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <vector>

using namespace ConfigFile;

namespace
{
QByteArray configFixtureBytes(const QString& name)
{
    QFile file(TestSupport::fixture(QStringLiteral("config/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(ConfigFile, VersionLinesAreTakenOrRefusedAsTheFrameSays)
{
    // The 9 marks the sixth number, so a line with five numbers shows whether it was kept from
    // here.
    const TVersion previous{0, 0, 0, 0, 0, 9};
    struct Case {
        const char* line;
        std::optional<TVersion> expected;
    };
    // Version 6 is taken as well: this step only reads the numbers, and refusing a newer file is
    // left to the section readers.
    const Case cases[] = {
        {"cvf 5.2.3.14.3.1", TVersion{5, 2, 3, 14, 3, 1}},
        {"cvf 5.2.3.14.3", TVersion{5, 2, 3, 14, 3, 9}}, // five numbers: the sixth keeps its value
        {"xcvf 5.2.3.14.3.1", TVersion{5, 2, 3, 14, 3, 1}}, // "cvf " may stand anywhere
        {"cvf 6.2.3.14.3.1", TVersion{6, 2, 3, 14, 3, 1}},
        {"cvf 5,2,3,14,3,1", std::nullopt},
        {"cvf 5.2.3.x.3.1", std::nullopt},
        {"cvf 5.2.3.14", std::nullopt},
        {"5.2.3.14.3.1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseVersionLine(QString::fromLatin1(c.line), previous), c.expected) << c.line;
    EXPECT_EQ(VersionLine(), QStringLiteral("cvf 5.2.3.14.3.1"));
}

TEST(ConfigFile, TheExampleFileListsItsTitlesAndSectionsWhateverItsLineEnds)
{
    const QByteArray crlf = configFixtureBytes(QStringLiteral("desktop_and_runs.cvf"));
    ASSERT_EQ(crlf.size(), 428);
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray noFinalEnd = crlf;
    noFinalEnd.chop(2);
    // The same text with CRLF, with bare line feeds and without its last line end must parse
    // alike.
    for (const QByteArray& bytes : {crlf, lf, noFinalEnd}) {
        const TReadOutcome outcome = ParseConfigText(bytes);
        ASSERT_TRUE(outcome.Text);
        const TConfigText& text = *outcome.Text;
        EXPECT_EQ(text.Version, WrittenVersion);
        EXPECT_EQ(text.Titles, (QStringList{QStringLiteral("Desktop Layout"), QStringLiteral("Graph Runs")}));
        EXPECT_TRUE(text.Lists(Section::Desktop));
        EXPECT_FALSE(text.Lists(Section::ReportGenerator));
        // Section headers are found whatever their case, and the lines come back without the
        // header. A section that is not there gives no value.
        EXPECT_EQ(text.SectionLines(QStringLiteral("[graph runs]")),
                  QStringList{QStringLiteral("1 - {/home/user/data/run1.zav}")});
        EXPECT_EQ(text.SectionLines(QStringLiteral("[Desktop]"))->size(), 9);
        EXPECT_FALSE(text.SectionLines(QStringLiteral("[Report Generator]")));
    }
}

TEST(ConfigFile, TitlesAreMatchedExactlyAndAnEmptyListEnablesNothing)
{
    // The title in the list is lower case, so the section does not count as listed, yet its lines
    // can still be found by their header.
    const auto text = ParseConfigText("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\ndesktop layout\r\n\r\n[desktop]\r\n").Text;
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->Lists(Section::Desktop));
    EXPECT_TRUE(text->SectionLines(QStringLiteral("[Desktop]")));
    EXPECT_EQ(ParseConfigText("nothing\r\n").Error, ReadError::InvalidFile);
    EXPECT_EQ(ParseConfigText("nothing\r\n").FirstLine, QStringLiteral("nothing"));
    EXPECT_EQ(ParseConfigText("").Error, ReadError::EmptyFile);
    // Blank lines alone count as an empty file, not as an invalid one.
    EXPECT_EQ(ParseConfigText(" \r\n\r\n").Error, ReadError::EmptyFile);
    EXPECT_EQ(ReadConfigFile(QStringLiteral("/nonexistent/x.cvf")).Error, ReadError::CannotOpen);
}

TEST(ConfigFile, SettingLinesMatchAtTheirStartAndEndAtTheLastBrace)
{
    // The name to match is passed in lower case with its opening " - {", and the line may use
    // other case. Values are split at blanks, and a run of blanks leaves no empty value.
    EXPECT_EQ(MatchSettingLine(QStringLiteral("velocity - {"), QStringLiteral("Velocity - {1  2 3}")),
              (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(MatchSettingLine(QStringLiteral("velocity - {"), QStringLiteral("Velocity Quality - {1}")));
    EXPECT_FALSE(MatchSettingLine(QStringLiteral("velocity - {"), QStringLiteral("Vert Velocity - {1}")));
    // A brace inside a text does not end the line.
    EXPECT_EQ(MatchSettingLine(QStringLiteral("a - {"), QStringLiteral("A - {(x} y) 2}")),
              (QStringList{"(x}", "y)", "2"}));
    EXPECT_EQ(MatchSettingLine(QStringLiteral("a - {"), QStringLiteral("A - {}")), QStringList{});
}

TEST(ConfigFile, ValuesReadAndWriteInTheirTextForms)
{
    EXPECT_EQ(FormatBool(true), QStringLiteral("-1"));
    EXPECT_EQ(FormatBool(false), QStringLiteral("0"));
    for (const char* t : {"-1", "1", "7", "TRUE", "true"})
        EXPECT_EQ(ParseBool(QString::fromLatin1(t)), true) << t;
    for (const char* t : {"0", "False"})
        EXPECT_EQ(ParseBool(QString::fromLatin1(t)), false) << t;
    // This asks whether the optional is empty. A parsed false is a value and is therefore compared
    // with EXPECT_EQ above.
    EXPECT_FALSE(ParseBool(QStringLiteral("yes")));

    // German uses a decimal comma, so this shows that reals do not follow the default locale. The
    // default is shared by the whole process and has to be put back for later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatReal(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(ParseReal(QStringLiteral("1.5")), 1.5);
    QLocale::setDefault(saved);
    EXPECT_EQ(FormatReal(100), QStringLiteral("100"));
    EXPECT_EQ(FormatReal(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(FormatReal(-0.0), QStringLiteral("0"));
    EXPECT_EQ(FormatReal(1.0 / 3.0), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(ParseReal(QStringLiteral("1E-5")), 1e-5);
    EXPECT_EQ(ParseReal(QStringLiteral("1e-05")), 1e-5);
    EXPECT_FALSE(ParseReal(QStringLiteral("1,5")));
    EXPECT_EQ(ParseReal(FormatReal(123456.789012345)), 123456.789012345);

    EXPECT_EQ(ParseUnsigned32(QStringLiteral("4294967295")), 0xFFFFFFFFU);
    // -1 wraps into 32 bits and gives 4294967295, while 4294967296 needs a 33rd bit and is
    // refused.
    EXPECT_EQ(ParseUnsigned32(QStringLiteral("-1")), 0xFFFFFFFFU);
    EXPECT_EQ(ParseUnsigned32(QStringLiteral("2147483648")), 0x80000000U);
    EXPECT_FALSE(ParseUnsigned32(QStringLiteral("4294967296")));

    // Red sits in the low byte. A colour with a known name is written by that name, 0x123456 as $
    // and eight hex digits; reading takes names without regard to case, hex and plain decimal.
    EXPECT_EQ(FormatColour(0x0000FF), QStringLiteral("clRed"));
    EXPECT_EQ(FormatColour(0x123456), QStringLiteral("$00123456"));
    EXPECT_EQ(FormatColour(0x1FFFFFFF), QStringLiteral("clNone"));
    EXPECT_EQ(ParseColour(QStringLiteral("$00123456")), 0x123456U);
    EXPECT_EQ(ParseColour(QStringLiteral("cllime")), 0x00FF00U);
    EXPECT_EQ(ParseColour(QStringLiteral("255")), 0xFFU);
    EXPECT_FALSE(ParseColour(QStringLiteral("clPink")));
    EXPECT_EQ(ToColorValue(ToQColor(0x123456)), 0x123456U);
}

TEST(ConfigFile, RealsAreWrittenInTheFifteenDigitFormFilesAlwaysHeld)
{
    // Files written before kept Qt's fifteen-digit general form; every byte must stay the same.
    std::vector<double> values = {1, 10, 1e5, 120000, 1e14, 1e15, 1e16, 123456789012345.0, 1234567890123456.0,
                                  0.5, 1e-4, 1e-5, 1.25, -200, 1e20, 1e-300, 5e-324, 1.7976931348623157e308,
                                  0.1, 1.0 / 3.0, -2.5e-7, 999999999999999.9, 9.999999999999999e-5,
                                  4819026680007425.0, -434120207843110.5, 1.0000000000000025}; // halves
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        double bits = 0;
        // Raw bits taken as a double reach very large and very small exponents. Some patterns are
        // infinity or NaN, and those are left out.
        const quint64 raw = random();
        std::memcpy(&bits, &raw, sizeof bits);
        if (std::isfinite(bits))
            values.push_back(bits);
        // Short decimals: a whole number from -1000000 to 1000000 divided by a power of ten from 1
        // to 10^8. A draw of 1500000 and a divisor of 10^2 give 500000 / 100 = 5000.
        values.push_back(double(qint64(random() % 2000001) - 1000000) / std::pow(10.0, double(random() % 9)));
        const double decimal = double(qint64(random() % 2000000000001) - 1000000000000) / std::pow(10.0, double(random() % 12));
        values.push_back(decimal);
        values.push_back(decimal + 0.1 + 0.2); // a sum just off its decimal
        values.push_back(std::nextafter(decimal, 0.0));
    }
    // 1e-4 is the smallest power of ten the general form writes without an exponent; 9.999999e-5
    // just below needs one. Both signs are tried.
    for (const double edge : {1e-4, 9.999999e-5, 1e9, 999999999.999999, 0.30000000000000004, 0.9999999999999999})
        values.insert(values.end(), {edge, -edge});
    int wrong = 0;
    // Zero is left out; its form is checked in the test above. ++wrong stands behind the
    // comparison, so it counts mismatches only, and <= 5 limits the messages but not the count.
    // Seventeen digits identify a double exactly.
    for (const double v : values)
        if (v != 0.0 && FormatReal(v) != QString::number(v, 'g', 15) && ++wrong <= 5)
            ADD_FAILURE() << std::setprecision(17) << v << " gives " << FormatReal(v).toStdString();
    EXPECT_EQ(wrong, 0);
}

TEST(ConfigFile, ATextOutsideLatin1StaysWholeInTheLineAndBecomesAQuestionMarkInTheFile)
{
    for (const bool outsideLatin1 : {false, true}) {
        TValueLine line(QStringLiteral("Live Data"));
        line.Int(1).Text(outsideLatin1 ? QStringLiteral("\u20AC \u00C4") : QStringLiteral("\u00C4"));
        // The last round has i = 299, and 10 + 299 % 90 = 39 is the number that the end of the
        // line is checked for below.
        for (int i = 0; i < 300; ++i) // past the room kept in place
            line.Int(10 + i % 90).Real(0.25).Colour(0x646464);
        const QString text = line.Line();
        EXPECT_TRUE(text.startsWith(outsideLatin1 ? QStringLiteral("Live Data - {1 (\u20AC \u00C4) 10 0.25 $00646464 ")
                                                  : QStringLiteral("Live Data - {1 (\u00C4) 10 0.25 $00646464 ")));
        EXPECT_TRUE(text.endsWith(QStringLiteral(" 39 0.25 $00646464}")));
        EXPECT_EQ(line.LineWithBlank(), text.chopped(1) + QStringLiteral(" }"));
        TConfigWriter writer;
        writer.Line(line);
        EXPECT_EQ(writer.Bytes(), text.toLatin1() + "\r\n"); // "?" for the euro sign
        EXPECT_EQ(writer.Bytes().contains('?'), outsideLatin1);
    }
}

TEST(ConfigFile, BracketedTextsAreRejoinedFromTheirPieces)
{
    struct Case {
        QStringList pieces;
        QString balanced; ///< the text when ok
        bool ok;
    };
    // Brackets are counted over whole pieces. "(Speed" leaves one open, "(km/h))" opens one and
    // closes two, so the text ends there and 3 remains. In "(a)b)" the count falls to -1, which
    // also ends it. A text that never closes fails, and so does a piece without an opening
    // bracket.
    const Case cases[] = {
        {{"(Speed", "(km/h))", "3"}, "Speed (km/h)", true},
        {{"(a)b)", "3"}, "a)b", true}, // more ")" than "(" ends at once instead of swallowing the line
        {{"()", "3"}, "", true},
        {{"(never", "closed"}, "", false},
        {{"3"}, "", false},
    };
    for (const Case& c : cases) {
        TValueReader reader(c.pieces);
        QString text;
        EXPECT_EQ(reader.BalancedText(text), c.ok) << c.pieces.join(' ').toStdString();
        if (c.ok) {
            EXPECT_EQ(text, c.balanced);
        }
    }
    // LengthText adds pieces until the stated length is reached: "(Corrtd" has 7 characters, fewer
    // than 13, and with a blank and "dist(m))" it has 16. Unlike BalancedText it keeps the outer
    // brackets, and it leaves the 0 for the next read.
    TValueReader length({"(Corrtd", "dist(m))", "0"});
    QString header;
    ASSERT_TRUE(length.LengthText(13, header));
    EXPECT_EQ(header, QStringLiteral("(Corrtd dist(m))")); // the length is a lower bound
    int next = 1;
    EXPECT_TRUE(length.Int(next));
    EXPECT_EQ(next, 0);
}

TEST(ConfigFile, AReaderFailsOnTheFirstMissingOrBadValueAndChangesNothingAfter)
{
    // The third piece is a valid number, yet c keeps 7: after the first failure the reader gives
    // out nothing more.
    TValueReader reader({"1", "x", "3"});
    int a = 0, b = 7, c = 7;
    EXPECT_TRUE(reader.Int(a));
    EXPECT_FALSE(reader.Int(b));
    EXPECT_FALSE(reader.Int(c));
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(c, 7);
}

TEST(ConfigFile, WrittenLinesEndWithCrLfInLatin1)
{
    TConfigWriter writer;
    writer.Frame({Section::Desktop, Section::GraphRuns});
    writer.Line(TValueLine(QStringLiteral("Live Data")).Int(-3).Text(QStringLiteral("Ä b")).Bool(true).Line());
    writer.Line(TValueLine(QStringLiteral("Empty")).Line());
    // U+00C4 becomes the single byte 0xC4. No empty line follows the title list, because Frame
    // leaves that to the section writers.
    EXPECT_EQ(writer.Bytes(), QByteArray("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nDesktop Layout\r\nGraph Runs\r\n"
                                         "Live Data - {-3 (\xC4 b) -1}\r\nEmpty - {}\r\n"));
}
