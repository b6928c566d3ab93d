// Batch test files: the lines they hold, reading with and without a name line, and saving.
#include "reports/uBatchTestFile.h"

#include "platform/SafeSave.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace BatchTestFile;

// A missing name leaves the bracketed line out altogether, while a given one is written in
// brackets between the header and the first path. The last path ends in CR LF too, so the expected
// bytes are compared whole.
TEST(BatchTestFile, ComposedLinesEndInCrLfAndOnlyTheDefaultCarriesAName)
{
    EXPECT_EQ(Compose(std::nullopt, {"/t/a.cvf", "/t/b.cvf"}),
              QByteArray("[Report Generator Batch Test Settings]\r\n/t/a.cvf\r\n/t/b.cvf\r\n"));
    EXPECT_EQ(Compose(QStringLiteral("Brakes"), {"/t/a.cvf"}),
              QByteArray("[Report Generator Batch Test Settings]\r\n[Brakes]\r\n/t/a.cvf\r\n"));
}

TEST(BatchTestFile, ReadingTable)
{
    // Valid stands for the header having been found, and only what follows the header counts: in
    // "header not first" both junk and /x.cvf are dropped. After it, a line opening with a bracket
    // is the name wherever it stands, even behind the paths, and empty lines are skipped. HasName
    // is held apart from Name because a bare bracket counts as a name line whose name is empty.
    const struct {
        const char* Why;
        QByteArray Bytes;
        bool Valid;
        bool HasName;
        const char* Name;
        QStringList Entries;
    } cases[] = {
        {"no name line", "[Report Generator Batch Test Settings]\r\n/a.cvf\r\n/b.cvf\r\n", true, false, "", {"/a.cvf", "/b.cvf"}},
        {"with name line", "[Report Generator Batch Test Settings]\r\n[My Batch]\r\n/a.cvf\r\n", true, true, "My Batch", {"/a.cvf"}},
        {"header not first", "junk\r\n/x.cvf\r\n[Report Generator Batch Test Settings]\r\n/a.cvf\r\n", true, false, "", {"/a.cvf"}},
        {"empty lines", "[Report Generator Batch Test Settings]\r\n\r\n/a.cvf\r\n\r\n\r\n/b.cvf", true, false, "", {"/a.cvf", "/b.cvf"}},
        {"name after paths", "[Report Generator Batch Test Settings]\r\n/a.cvf\r\n[Late]\r\n", true, true, "Late", {"/a.cvf"}},
        {"LF only", "[Report Generator Batch Test Settings]\n/a.cvf\n", true, false, "", {"/a.cvf"}},
        {"no header", "/a.cvf\r\n/b.cvf\r\n", false, false, "", {}},
        {"empty", "", false, false, "", {}},
        {"bare bracket", "[Report Generator Batch Test Settings]\r\n[\r\n", true, true, "", {}},
    };
    for (const auto& c : cases) {
        // A row expected to be invalid ends at the continue, since there is no content to
        // dereference.
        const std::optional<TContent> content = Parse(c.Bytes);
        ASSERT_EQ(content.has_value(), c.Valid) << c.Why;
        if (!content)
            continue;
        EXPECT_EQ(content->HasName, c.HasName) << c.Why;
        EXPECT_EQ(content->Name, QString::fromLatin1(c.Name)) << c.Why;
        EXPECT_EQ(content->Entries, c.Entries) << c.Why;
    }
}

TEST(BatchTestFile, SaveAndLoadRoundTripAndAFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.btf"));
    const QStringList entries{dir.filePath("Brake Test.cvf"), dir.filePath("Accel Test.cvf")};
    // Write returns a text that is empty on success, so the later failing save is expected to
    // return a non-empty one.
    ASSERT_TRUE(Write(path, QStringLiteral("Mine"), entries).isEmpty());
    std::optional<TContent> read = Read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, QStringLiteral("Mine"));
    EXPECT_EQ(read->Entries, entries);

    // Ten bytes is less than the header line, so the second save breaks off early. The limit is
    // static and outlasts this call, so it is set back to -1 straight afterwards. The check
    // between is an EXPECT, which lets the reset run even when it fails.
    TSafeSave::SetFailureAfterBytes(10);
    EXPECT_FALSE(Write(path, std::nullopt, {"/other.cvf"}).isEmpty());
    TSafeSave::SetFailureAfterBytes(-1);
    read = Read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Entries, entries);
}

TEST(BatchTestFile, LineSearchInTestFiles)
{
    QTemporaryDir dir;
    const QString test = dir.filePath(QStringLiteral("t.cvf"));
    QFile file(test);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Corvantis Config File Version 5\r\n[Sections Saved]\r\nReport Generator Settings\r\n\r\n[Report Generator]\r\n");
    // Closing flushes the file's buffer, so that the searches below, which open the file by its
    // path, see the written lines.
    file.close();
    EXPECT_TRUE(FileHasLine(test, TestFileLine));
    EXPECT_FALSE(FileHasLine(test, HeaderLine));
    // A file that does not exist counts as not having the line.
    EXPECT_FALSE(FileHasLine(dir.filePath(QStringLiteral("gone.cvf")), TestFileLine));
}
