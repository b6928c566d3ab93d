// The "[Report Generator]" section: round trips, the version rules of older files, damaged lines and the
// built-in test templates.
#include "config/uConfigReportGenerator.h"

#include "reports/uBuiltInTests.h"

#include <gtest/gtest.h>

using namespace ConfigFile;

namespace
{
// Settings where every kind of value differs from its default.
TReportSettings distinctiveSettings()
{
    // Each test takes its own copy and may change it. Values left alone here keep their defaults.
    TReportSettings s;
    TTestConditions& c = s.Conditions;
    c.StartAtSpeedOn = true;
    c.StartSpeed = 12.5;
    c.StartFinishLineOn = true;
    c.DistanceLineStep = 25;
    c.SpeedLine = {1, 2, 3, 4.25};
    c.TimeLine = {0.5, 0, 0, 9};
    c.AccelerationUnit = 2;
    c.TimeFormat = 1;
    c.AutoSave.On = false;
    // Blanks, slashes and parentheses in the path must all survive, because the name is written
    // between parentheses itself.
    c.AutoSave.BaseFileName = QStringLiteral("/tmp/Auto Save (x)/Results");
    c.AutoSave.Format = 3;
    c.CommentRows = 3;
    c.StartTriggerSpeedFrom = 10;
    c.EndTriggerSpeedBelow = 80;
    c.BeepFlags = BeepBit::AtStart | BeepBit::AtLine;
    c.HideEndRow = true;
    c.HideEndRowBelowSpeed = 5;
    c.RepeatCount = 4;
    c.HideLineRows = true;
    c.SpeedColumns[0] = TSpeedColumn{1, 0, 100, -1, 0, QStringLiteral("0-100(km/h) run"), true};
    c.SpeedColumns[19].Name = QStringLiteral("last");
    // A formula is kept in two texts, one to calculate with and one to show. Both hold a decimal
    // point, which the separator test expects to be changed in each.
    s.Maths[0] = {QStringLiteral("(v1 + 2.5) * 3"), QStringLiteral("(Speed + 2.5) * 3"), 4, true};
    s.Maths[4] = {QStringLiteral("v2"), QStringLiteral("Heading"), 2, false};
    // Gives each store a name and column -1, meaning that no column feeds it. The store at index 2
    // is overwritten afterwards, so this loop has to come first.
    for (int k = 0; k < MemoryStoreCount; ++k)
        s.Stores[size_t(k)] = {QStringLiteral("Store %1").arg(k + 1), -1, 0, 0};
    s.Stores[2] = {QStringLiteral("Peak (g)"), 5, 4, 2};
    s.Columns[0].SetKind(ColumnKind::RunNumber);
    // A line break inside a label would cut the setting line in two. The writer puts the single
    // byte 0xAC in its place, and the reader turns that back into the break.
    s.Columns[0].Label = QStringLiteral("Run\r\nnum");
    s.Columns[1].SetKind(ColumnKind::Time);
    s.Columns[1].Label = QStringLiteral("Time(s)");
    s.Columns[1].ShowStdDev = true;
    s.Columns[1].Multiplier = 0.001;
    s.Columns[1].Offset = -2;
    s.Columns[2].SetKind(ColumnKind::Description);
    s.Columns[2].AutoText = AutoTextBit::AtEnd | AutoTextBit::AutoSaveName;
    s.Columns[2].Label = QStringLiteral("Note (a) b");
    s.Columns[3].SetKind(ColumnKind::MemoryStoreFirst + 2);
    s.Columns[3].MaxBetweenLines = true;
    s.RowLimit = 2999;
    s.Gates.StartFinish = {1.5, 2.5, 3.5, 4.5, {}};
    s.Gates.Finish = {5, 6, 7, 8, {}};
    // The count has to agree with the two splits listed below. The second has an empty name, which
    // must come back empty and not vanish.
    s.Gates.NumberOfSplits = 2;
    s.Gates.Splits = {{1, 2, 3, 4, QStringLiteral("Hairpin (slow)")}, {5, 6, 7, 8, QString()}};
    s.GatesRead = true;
    return s;
}

// Without withGates the gate lines are left out, whatever the gates in the settings hold.
QByteArray fileBytes(const TReportSettings& s, bool withGates = true)
{
    TConfigWriter writer;
    writer.Frame({Section::ReportGenerator});
    WriteReportSection(writer, s, withGates);
    return writer.Bytes();
}

// A failed parse is recorded as a test failure, and the test goes on with an empty text instead of
// dereferencing a missing one.
TConfigText parseReportGenerator(const QByteArray& bytes)
{
    TReadOutcome outcome = ParseConfigText(bytes);
    EXPECT_TRUE(outcome.Text);
    return outcome.Text.value_or(TConfigText{});
}

// The file with one setting line replaced.
QByteArray withLine(const QByteArray& bytes, const QByteArray& title, const QByteArray& line)
{
    // Splitting at the line feed leaves the carriage return at the end of each piece. The new line
    // therefore gets one of its own, and the join puts the line feeds back. If no line has the
    // title, the bytes come back unchanged.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines)
        if (l.startsWith(title + " - {"))
            l = line + '\r';
    return lines.join('\n');
}

// Returns the line without its carriage return, so that it can be edited and handed to withLine(),
// which adds one again. A missing title gives an empty result.
QByteArray settingLine(const QByteArray& bytes, const QByteArray& title)
{
    for (const QByteArray& l : bytes.split('\n'))
        if (l.startsWith(title + " - {"))
            return l.chopped(1);
    return {};
}

// The fourth number of the version line belongs to the report section: version 12 gives "cvf
// 5.2.3.12.3.1". The bytes are taken by value, so the caller's file stays as it was. The setting
// lines are not rewritten to suit the version.
QByteArray withVersion(QByteArray bytes, int reportVersion)
{
    return bytes.replace("cvf 5.2.3.14.3.1", "cvf 5.2.3." + QByteArray::number(reportVersion) + ".3.1");
}
} // namespace

TEST(ConfigReportGenerator, AWrittenSectionReadsBackToTheSameBytes)
{
    const QByteArray first = fileBytes(distinctiveSettings());
    TReportSettings read;
    const TReportReadResult result = ReadReportSection(parseReportGenerator(first), false, QLatin1Char('.'), read);
    ASSERT_EQ(result.State, TReportReadResult::Status::Read);
    // Writing the read settings again compares all written values at once. The single checks below
    // look at the values themselves, which this comparison would miss if the writer dropped them
    // both times.
    EXPECT_EQ(fileBytes(read), first);
    EXPECT_EQ(read.Conditions.SpeedColumns[0].Name, QStringLiteral("0-100(km/h) run"));
    EXPECT_EQ(read.Maths[0].FormulaDisplay, QStringLiteral("(Speed + 2.5) * 3"));
    EXPECT_EQ(read.Columns[0].Label, QStringLiteral("Run\r\nnum"));
    EXPECT_EQ(read.Columns[2].Label, QStringLiteral("Note (a) b"));
    EXPECT_EQ(read.Gates.Splits[0].Name, QStringLiteral("Hairpin (slow)"));
    EXPECT_EQ(read.Gates.Splits[1].Name, QString());
    EXPECT_EQ(read.Stores[2].LineNumber, 2);
    EXPECT_EQ(read.RowLimit, 2999);
    EXPECT_TRUE(first.contains("Run\xACnum"));
}

TEST(ConfigReportGenerator, LfOnlyAndAMissingLastLineEndStillApplyTheLastLine)
{
    QByteArray bytes = fileBytes(distinctiveSettings());
    // The line ends have to be changed first. Chopping one byte from a CRLF file would take the
    // line feed and leave the carriage return behind.
    bytes.replace("\r\n", "\n");
    bytes.chop(1);
    TReportSettings read;
    ASSERT_EQ(ReadReportSection(parseReportGenerator(bytes), false, QLatin1Char('.'), read).State, TReportReadResult::Status::Read);
    EXPECT_TRUE(read.GatesRead);
    // The fourth number of the finish gate, so the gate values were read through to their end.
    EXPECT_EQ(read.Gates.Finish.Latitude2, 8.0);
}

TEST(ConfigReportGenerator, ABadLineAppliesNothingOfTheSection)
{
    const QByteArray good = fileBytes(distinctiveSettings());
    // Puts a letter where a number is expected just before a column name.
    QByteArray speed = settingLine(good, "Speed Columns");
    speed.replace("-1 (", "x (");
    const TReportSettings before;
    // Four kinds of damage: a letter for a number, a word for a count, a header list that ends
    // after its first label, and a gate line with too few numbers.
    for (const QByteArray& bad : {withLine(good, "Speed Columns", speed),
                                  withLine(good, "Extra Info", "Extra Info - {many}"),
                                  withLine(good, "Column Headers", "Column Headers - {3 5 (Run)}"),
                                  withLine(good, "Start Finish Lines", "Start Finish Lines - {1 2 3}")}) {
        TReportSettings settings = before;
        const TReportReadResult result = ReadReportSection(parseReportGenerator(bad), false, QLatin1Char('.'), settings);
        EXPECT_EQ(result.State, TReportReadResult::Status::BadLine);
        // The version line, the section list with its blank line and the section title take five
        // lines, so a setting line is the sixth at the earliest.
        EXPECT_GT(result.LineNumber, 5);
        // Good lines ahead of the bad one must not be applied either. Both sides are written out,
        // so a change in any written setting would show.
        EXPECT_EQ(fileBytes(settings), fileBytes(before)) << result.LineTitle.toStdString();
    }
}

TEST(ConfigReportGenerator, ANewerSectionIsRefusedAndAMissingOneChangesNothing)
{
    // The same object goes through both refused reads, and the comparison at the end covers the
    // two together.
    TReportSettings settings;
    EXPECT_EQ(ReadReportSection(parseReportGenerator(withVersion(fileBytes(distinctiveSettings()), 15)), false, QLatin1Char('.'),
                                settings)
                  .State,
              TReportReadResult::Status::TooNew);
    EXPECT_EQ(ReadReportSection(parseReportGenerator("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\n"), false, QLatin1Char('.'), settings)
                  .State,
              TReportReadResult::Status::NoSection);
    EXPECT_EQ(fileBytes(settings), fileBytes(TReportSettings{}));
}

TEST(ConfigReportGenerator, AVersion12FileReadsItsConditionsAndClearsLineRowHiding)
{
    const QByteArray v14 = fileBytes(distinctiveSettings());
    // In version 14 the line ends with the flag for hiding line rows, here -1 for true. Chopping
    // four characters takes " -1}" away, and the brace is put back to give the shorter line of
    // version 12.
    QByteArray conditions = settingLine(v14, "Test Conditions");
    ASSERT_TRUE(conditions.endsWith(" -1}"));
    conditions.chop(4);
    conditions += "}";
    TReportSettings read;
    // Set beforehand because the default would not tell a reader that clears the flag from one
    // that leaves it alone.
    read.Conditions.HideLineRows = true;
    ASSERT_EQ(ReadReportSection(parseReportGenerator(withVersion(withLine(v14, "Test Conditions", conditions), 12)), false,
                                QLatin1Char('.'), read)
                  .State,
              TReportReadResult::Status::Read);
    EXPECT_FALSE(read.Conditions.HideLineRows);
    EXPECT_EQ(read.Conditions.RepeatCount, 4);
    EXPECT_EQ(read.Maths[4].FormulaDisplay, QStringLiteral("Heading"));
}

TEST(ConfigReportGenerator, OlderColumnParametersAreRenumberedRuleAfterRule)
{
    // 30 in a version 2 file: 36 by the first rule, then 38, 40, 41, 42, 43, 44, 45, 47 by the rest.
    // Version 8 columns: parameter, "(header)", 6 flags, std dev, multiplier, offset, 4 auto-text flags,
    // max and min between lines.
    struct Case {
        int written, version, read;
    };
    // The version decides, not the number alone: 40 becomes 45 in a version 8 file but stays 40 in
    // version 14. The rules do not touch 18 or 1001, and 76 in version 14 reads as 0.
    const Case cases[] = {{40, 8, 45}, {40, 14, 40}, {30, 2, 47}, {20, 2, 23}, {18, 2, 18}, {1001, 8, 1001},
                          {76, 14, 0}, {101, 14, 101}};
    for (const Case& c : cases) {
        QByteArray line = "Column Headers - {";
        for (int col = 0; col < TGridInfo::ColumnCount; ++col) {
            // Only the first column carries the number under test; the others are written as 0 to
            // make the line complete.
            const int p = col == 0 ? c.written : 0;
            // From version 9 on, the length of the header stands before it and counts the
            // parentheses, so "(h)" has length 3. Older columns lack this number, and they gain
            // the deviation flag in version 2, the four auto-text flags in version 3 and the max
            // and min flags in version 6.
            if (c.version >= 9)
                line += QByteArray::number(p) + " 3 (h) 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 ";
            else
                line += QByteArray::number(p) + " (h) 0 0 0 0 0 0 " + (c.version >= 2 ? "0 " : "") + "1 0 " +
                        (c.version >= 3 ? "0 0 0 0 " : "") + (c.version >= 6 ? "0 0 " : "");
        }
        // Each column ends with a blank, so the last one is removed before the brace.
        line.chop(1);
        line += "}";
        const QByteArray file = "cvf 5.2.3." + QByteArray::number(c.version) +
                                ".3.1\r\n[Sections Saved]\r\nReport Generator Settings\r\n\r\n[Report Generator]\r\n" +
                                line + "\r\n";
        TReportSettings read;
        ASSERT_EQ(ReadReportSection(parseReportGenerator(file), false, QLatin1Char('.'), read).State,
                  TReportReadResult::Status::Read)
            << c.written << " v" << c.version;
        EXPECT_EQ(read.Columns[0].Kind, c.read) << c.written << " v" << c.version;
        // A column that reads as 0 loses its label too, although the file has "h" for it.
        EXPECT_EQ(read.Columns[0].Label, c.read == 0 ? QString() : QStringLiteral("h"));
    }
}

TEST(ConfigReportGenerator, MissingMemoryStoresBecomeUnfedStoresNamedByNumber)
{
    // The list of saved sections is empty here, yet the section is read, so its own title is
    // enough to find it.
    const QByteArray file = "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\n\r\n[Report Generator]\r\n"
                            "Memory Stores - {(Top speed) 4 0 -1 0 0 3 (Idle) 2 0 0 0 0 0}\r\n";
    TReportSettings read;
    ASSERT_EQ(ReadReportSection(parseReportGenerator(file), false, QLatin1Char('.'), read).State, TReportReadResult::Status::Read);
    EXPECT_EQ(read.Stores[0].Name, QStringLiteral("Top speed"));
    EXPECT_EQ(read.Stores[0].Column, 4);
    // After the name come the column, four flags and the line number. In "4 0 -1 0 0 3" the second
    // flag is set, which gives bit value 2, and the line number is 3.
    EXPECT_EQ(read.Stores[0].Flags, 2);
    EXPECT_EQ(read.Stores[0].LineNumber, 3);
    EXPECT_EQ(read.Stores[1].Column, -1); // no flag: fed by no column
    // The line holds two stores, so those from index 2 on get names counted from one: index 2
    // becomes M3 and index 9 becomes M10.
    EXPECT_EQ(read.Stores[2].Name, QStringLiteral("M3"));
    EXPECT_EQ(read.Stores[9].Name, QStringLiteral("M10"));
    EXPECT_EQ(read.Stores[9].Column, -1);
}

TEST(ConfigReportGenerator, FormulasTakeTheUsersDecimalSeparatorAndHeadersLoseBlankRuns)
{
    TReportSettings written = distinctiveSettings();
    written.Columns[4].SetKind(ColumnKind::Time);
    written.Columns[4].Label = QStringLiteral("two  blanks");
    TReportSettings read;
    // The file is written with a decimal point and read for a user with a comma, so 2.5 turns into
    // 2,5 in both texts of the formula.
    ASSERT_EQ(ReadReportSection(parseReportGenerator(fileBytes(written)), false, QLatin1Char(','), read).State,
              TReportReadResult::Status::Read);
    EXPECT_EQ(read.Maths[0].Formula, QStringLiteral("(v1 + 2,5) * 3"));
    EXPECT_EQ(read.Maths[0].FormulaDisplay, QStringLiteral("(Speed + 2,5) * 3"));
    // Two blanks in a row come back as one, so such a label does not survive a round trip
    // unchanged.
    EXPECT_EQ(read.Columns[4].Label, QStringLiteral("two blanks"));
}

TEST(ConfigReportGenerator, OptionsOnlyTakesTheRowCountAndTheGatesAlone)
{
    TReportSettings read;
    // With true as the second argument the reader takes only the row limit and the gates;
    // conditions, columns and stores keep their defaults although the file has values for them.
    ASSERT_EQ(ReadReportSection(parseReportGenerator(fileBytes(distinctiveSettings())), true, QLatin1Char('.'), read).State,
              TReportReadResult::Status::Read);
    EXPECT_EQ(read.RowLimit, 2999);
    EXPECT_TRUE(read.GatesRead);
    EXPECT_FALSE(read.Conditions.StartAtSpeedOn);
    EXPECT_EQ(read.Columns[1].Kind, ColumnKind::Blank);
    EXPECT_EQ(read.Stores[2].Name, QString());
}

TEST(ConfigReportGenerator, TheDefaultsFileHoldsNoGateLines)
{
    const QByteArray bytes = fileBytes(distinctiveSettings(), false);
    EXPECT_FALSE(bytes.contains("Start Finish Lines"));
    TReportSettings read;
    ASSERT_EQ(ReadReportSection(parseReportGenerator(bytes), false, QLatin1Char('.'), read).State, TReportReadResult::Status::Read);
    // The written settings had this flag set. It stays false because the reader sets it from the
    // gate lines it finds.
    EXPECT_FALSE(read.GatesRead);
}

TEST(ConfigReportGenerator, TheAccelTemplateIsWrittenValueByValue)
{
    const QByteArray bytes = BuiltInTestBytes(QStringLiteral("Accel Test.cvf"), QStringLiteral("/d/RepGen AutoSave/Results"));
    const QList<QByteArray> lines = bytes.split('\n');
    // The last line ends with a line feed too, so the split gives an empty eighth piece, checked
    // at the end.
    ASSERT_EQ(lines.size(), 8); // seven lines and the end after the last
    EXPECT_EQ(lines[0], "cvf 5.2.3.14.3.1\r");
    EXPECT_EQ(lines[1], "[Sections Saved]\r");
    EXPECT_EQ(lines[2], "Report Generator Settings\r");
    EXPECT_EQ(lines[3], "\r");
    EXPECT_EQ(lines[4], "[Report Generator]\r");
    // Values 1 to 108 from the table: start at speed 0, speed lines every 10, time lines every 1, end of
    // acceleration, m/s², hide resets, autosave name, continuous, smoothing 1, repeat 1, maths 3 to 5 accumulative.
    EXPECT_EQ(lines[5], "Test Conditions - {-1 0 0 0 0 0 0 0 0 0 -1 10 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                        "-1 1 0 0 0 0 -1 0 () 0 () 0 0 0 0 (/d/RepGen AutoSave/Results) 0 0 0 0 0 0 0 0 0 0 0 0 -1 "
                        "0 0 0 0 0 0 1 () () 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 () () 0 -1 () () 0 -1 () () 0 "
                        "-1 0}\r");
    EXPECT_TRUE(lines[6].startsWith("Column Headers - {3 "));
    EXPECT_TRUE(lines[6].endsWith(" }\r")); // the template keeps its blank before the brace
    EXPECT_EQ(lines[7], "");
}

TEST(ConfigReportGenerator, TemplatesReadBackAsTheirBuiltInTests)
{
    struct Case {
        const char* file;
        TBuiltInTest test;
    };
    for (const Case& c : {Case{"Brake Trigger Test.cvf", TBuiltInTest::BrakeTrigger},
                          Case{"Circuit Test.cvf", TBuiltInTest::Circuit},
                          Case{"Zero To Zero Test.cvf", TBuiltInTest::ZeroToZero},
                          Case{"Accel Test.cvf", TBuiltInTest::Accel}, Case{"Brake Test.cvf", TBuiltInTest::Brake}}) {
        const QString name = QString::fromLatin1(c.file);
        EXPECT_TRUE(IsBuiltInTestFile(name));
        // The template and the model get the same results path, since it becomes part of the
        // conditions compared below.
        const QByteArray bytes = BuiltInTestBytes(name, QStringLiteral("/r/Results"));
        TReportSettings read;
        ASSERT_EQ(ReadReportSection(parseReportGenerator(bytes), false, QLatin1Char('.'), read).State,
                  TReportReadResult::Status::Read)
            << c.file;
        TRepGenModel model;
        ApplyBuiltInTest(model, c.test, QStringLiteral("/r/Results"));
        for (int i = 0; i < TGridInfo::ColumnCount; ++i) {
            EXPECT_EQ(read.Columns[size_t(i)].Kind, model.Grid().Columns[size_t(i)].Kind) << c.file << " " << i;
            EXPECT_EQ(read.Columns[size_t(i)].Label, model.Grid().Columns[size_t(i)].Label) << c.file << " " << i;
            EXPECT_EQ(read.Columns[size_t(i)].ShowColumnAverage, model.Grid().Columns[size_t(i)].ShowColumnAverage);
        }
        // Built from the model's conditions and columns, with defaults for the rest. The
        // accumulative flags of maths 3 to 5, at indexes 2 to 4, stand in the template and are
        // therefore set by hand.
        TReportSettings expected;
        expected.Conditions = model.Conditions();
        expected.Columns = model.Grid().Columns;
        for (int n = 2; n < 5; ++n)
            expected.Maths[size_t(n)].Accumulative = true;
        // Both sides go through the writer, because the template's own bytes differ from it in
        // details such as the blank before the closing brace.
        EXPECT_EQ(fileBytes(read), fileBytes(expected)) << c.file;
    }
    // A name that belongs to no built-in test gives no bytes at all.
    EXPECT_TRUE(BuiltInTestBytes(QStringLiteral("Other Test.cvf"), QString()).isEmpty());
}

TEST(ConfigReportGenerator, ShortenedTemplateHeaderLengthsLeaveOutTheirUnit)
{
    struct Case {
        const char* file;
        TBuiltInTest test;
        int kind;
    };
    for (const Case& c : {Case{"Brake Trigger Test.cvf", TBuiltInTest::BrakeTrigger, ColumnKind::CorrectedDistance},
                          Case{"Brake Test.cvf", TBuiltInTest::Brake, ColumnKind::Distance}}) {
        TRepGenModel model;
        ApplyBuiltInTest(model, c.test, QString());
        QString label;
        for (const TColumnData& column : model.Grid().Columns)
            if (column.Kind == c.kind)
                label = column.Label;
        // Also stops the test when no column has this kind, as the label is then still empty.
        ASSERT_TRUE(label.endsWith(QStringLiteral("(m)"))) << label.toStdString();
        // The length of "(Dist)" rather than of "(Dist(m))".
        const QString expected = QStringLiteral(" %1 %2 (%3) ").arg(c.kind).arg(label.size() - 1).arg(label);
        const QByteArray bytes = BuiltInTestBytes(QString::fromLatin1(c.file), QString());
        EXPECT_TRUE(bytes.contains(expected.toLatin1())) << c.file << " " << expected.toStdString();
    }
    // In Latin-1 the superscript two is the single byte 0xB2, so the template is not written in
    // UTF-8, where it would take two bytes.
    EXPECT_TRUE(BuiltInTestBytes(QStringLiteral("Brake Trigger Test.cvf"), QString()).contains("\xB2)"));
}
