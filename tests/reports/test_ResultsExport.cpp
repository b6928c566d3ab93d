// The five results files, each read back by an independent reader (python csv, xlrd, html.parser, a word
// processor for the Word document), and the safe-save behaviour of a failed write.
#include "ResultsReadBack.h"

#include "platform/SafeSave.h"
#include "reports/uResultsExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Comment rows, a header with a two-line label and a non-Latin-1 character, numbers, a time in minutes, a
// text with the CSV separator and quotes, and tick boxes.
TResultsCells sampleSheet()
{
    // Row order matters because the ticks below are set by index: 0 and 1 are comments, 2 is the
    // header, 3 a start, 4 an end, 5 the averages. Row 0 mixes a comma, quotes, angle brackets and
    // an ampersand, so both CSV quoting and HTML escaping are exercised.
    const QStringList rows[] = {
        {QStringLiteral("Track 3, \"dry\" <ok> & warm"), {}, {}, {}, {}},
        {QStringLiteral("Driver: Ölund"), {}, {}, {}, {}},
        {QStringLiteral("Time(s)"), QStringLiteral("Dist(m)"), QStringLiteral("Heading(°)\nmean"),
         QStringLiteral("Description"), QStringLiteral("use")},
        {QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("12.5"), QStringLiteral("Speed Start"), {}},
        {QStringLiteral("01:15.50"), QStringLiteral("-3.25"), QStringLiteral("359.0"), QStringLiteral("Speed End"),
         {}},
        {QStringLiteral("Avg=01:15.50"), QStringLiteral("Avg=-3.25"), {}, {}, {}},
    };
    TResultsCells sheet(int(std::size(rows)), 5);
    for (int r = 0; r < sheet.Rows(); ++r)
        for (int c = 0; c < 5; ++c)
            sheet.Cell(r, c).Text = rows[r].value(c);
    // One ticked and one unticked box; the other cells keep the Tick a new cell starts with.
    sheet.Cell(3, 4).Tick = 1;
    sheet.Cell(4, 4).Tick = 0;
    return sheet;
}

// One parameter of the suite below. Where multiLine is false, the expected text has a space in
// place of the line break.
struct FormatCase {
    TResultsFileFormat format;
    bool multiLine; ///< a line break inside a cell survives
};

// Holds no state; TEST_P needs a class that carries the parameter type.
class ResultsFileKinds : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(ResultsFileKinds, ReadBackByItsReaderGivesEveryCell)
{
    const FormatCase kind = GetParam();
    QTemporaryDir folder;
    const TResultsCells sheet = sampleSheet();
    // ReadResultsBack is given the path and not the format, so the file must carry the extension
    // of its kind.
    const QString path = folder.filePath(QStringLiteral("results") + ResultsFileExtension(kind.format));
    const TResultsSaveOutcome outcome = SaveResultsFile(sheet, kind.format, path);
    ASSERT_TRUE(outcome.Ok) << outcome.Message.toStdString();
    const ReadBackRows rows = ReadResultsBack(path);
    // Both size checks are ASSERTs because the loops index the rows and cells read back; a short
    // result would otherwise be read past its end.
    ASSERT_EQ(rows.size(), sheet.Rows());
    for (int r = 0; r < sheet.Rows(); ++r) {
        ASSERT_EQ(rows[r].size(), sheet.Columns()) << "row " << r;
        for (int c = 0; c < sheet.Columns(); ++c) {
            const TResultsSheetCell& cell = sheet.Cell(r, c);
            QString expected = cell.Text;
            // For Text and Word the header cell "Heading(°)\nmean" is expected back as "Heading(°)
            // mean".
            if (!kind.multiLine)
                expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
            ExpectCellReadBack(rows[r][c], cell.Tick, expected, kind.format, r, c);
        }
    }
}

// The generator drops the leading dot, ".csv" becoming "csv", because GoogleTest allows just
// letters, digits and underscores in a parameter name.
INSTANTIATE_TEST_SUITE_P(AllKinds, ResultsFileKinds,
                         ::testing::Values(FormatCase{TResultsFileFormat::Text, false},
                                           FormatCase{TResultsFileFormat::Csv, true},
                                           FormatCase{TResultsFileFormat::Excel, true},
                                           FormatCase{TResultsFileFormat::Html, true},
                                           FormatCase{TResultsFileFormat::Word, false}),
                         [](const auto& info) { return ResultsFileExtension(info.param.format).mid(1).toStdString(); });

TEST(ResultsExcel, AFullGridNeedsMoreThanOneTableIndexAndStillReads)
{
    // 15000 x 37 cells make a workbook of about 10 MB, beyond what the compound file's header indexes alone.
    TResultsCells sheet(15000, 37);
    // The value depends on row and column, so the last cell is known: 14999 * 0.01 + 36 = 185.99.
    for (int r = 0; r < sheet.Rows(); ++r)
        for (int c = 0; c < sheet.Columns(); ++c)
            sheet.Cell(r, c).Text = QString::number(r * 0.01 + c, 'f', 2);
    sheet.Cell(0, 0).Text = QStringLiteral("Comment");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("full.xls"));
    ASSERT_TRUE(SaveResultsFile(sheet, TResultsFileFormat::Excel, path).Ok);
    // Guards the premise of the test. With 512-byte sectors the header's 109 index entries reach
    // 109 * 128 * 512 = 7143424 bytes, and 7 MiB is 7340032, so a file that passes here needs a
    // further index.
    EXPECT_GT(QFileInfo(path).size(), 7 * 1024 * 1024);
    const QString summary = RunReader(
        QStringLiteral("import sys, xlrd\n"
                       "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                       "print(s.nrows, s.ncols, s.cell(0, 0).value, s.cell(14999, 36).value)\n"),
        {path});
    // The script counts from 0, so cell(14999, 36) is the last of the 15000 x 37 cells.
    EXPECT_EQ(summary.trimmed(), QStringLiteral("15000 37 Comment 185.99"));
}

TEST(ResultsSave, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.csv"));
    {
        // The inner scope closes the file, so its bytes are on disk before the save starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old results\r\n");
    }
    // The limit is static and outlives the call, so it is put back right after the save, before a
    // check can leave the test or another save can run. Ten bytes are fewer than the first comment
    // row needs, so the write breaks off part-way.
    TSafeSave::SetFailureAfterBytes(10);
    const TResultsSaveOutcome outcome = SaveResultsFile(sampleSheet(), TResultsFileFormat::Csv, path);
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_FALSE(outcome.Message.isEmpty());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old results\r\n"));

    // The folder "no/such" does not exist in the new temporary folder. The failure has to come
    // back as an outcome whose message names the path.
    const TResultsSaveOutcome missing =
        SaveResultsFile(sampleSheet(), TResultsFileFormat::Html, folder.filePath(QStringLiteral("no/such/r.html")));
    EXPECT_FALSE(missing.Ok);
    EXPECT_TRUE(missing.Message.contains(QStringLiteral("no/such/r.html"))) << missing.Message.toStdString();
}

TEST(ResultsSave, TheChosenKindDecidesTheExtension)
{
    // These are string cases; no file is touched. A trailing dot is not doubled, a known extension
    // is replaced, and in "/d.x/run.v2.csv" just the final ".csv" goes while ".v2" and the dot in
    // the folder name stay.
    const struct {
        const char* typed;
        TResultsFileFormat format;
        const char* saved;
    } cases[] = {
        {"/d/run", TResultsFileFormat::Csv, "/d/run.csv"},
        {"/d/run.", TResultsFileFormat::Text, "/d/run.txt"},
        {"/d/run.txt", TResultsFileFormat::Excel, "/d/run.xls"},
        {"/d/run.html", TResultsFileFormat::Html, "/d/run.html"},
        {"/d.x/run.v2.csv", TResultsFileFormat::Word, "/d.x/run.v2.doc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForceResultsExtension(QString::fromUtf8(c.typed), c.format), QString::fromUtf8(c.saved)) << c.typed;
    // Choices count from 1 to 5, so 0 and 6 lie just outside the range and give no format.
    EXPECT_FALSE(ResultsFormatFromChoice(0).has_value());
    EXPECT_FALSE(ResultsFormatFromChoice(6).has_value());
    EXPECT_EQ(ResultsFormatFromChoice(3), TResultsFileFormat::Excel);
}

TEST(ResultsSave, ALabelBecomesOneFileNameComponent)
{
    // Separators and reserved characters each become "_", while a line break, "\r\n" included,
    // becomes one space. Leading dots may stay once no slash is left, but ".." alone would name
    // the parent folder and an empty label would name nothing, so both become "_".
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"Run A", "Run A"},          {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"}, {"two\nlines\r\nthree", "two lines three"},
        {"..", "_"},                 {"", "_"},
        {"tab\there", "tab_here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileNameComponent(QString::fromUtf8(c.label)), QString::fromUtf8(c.name)) << c.label;
}

} // namespace
