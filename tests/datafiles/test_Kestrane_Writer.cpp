// Saving a run in the small loggers' binary kind and loading it again; sector files written and read back.
#include "LoadTestSupport.h"
#include "WriterTestSupport.h"

#include "platform/SafeSave.h"
#include "datafiles/uKestrane_Writer.h"
#include "datafiles/uSectorFiles.h"
#include "platform/Translations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using LoadTest::Environment;

// Values inside the 16-bit fields' range (slip and yaw in hundredths of a degree).
void fillBinaryRun(TGlobalVariables& globals, int count)
{
    WriterTest::fillRun(globals, count, 3);
    // Slots 0 and 1 get the same slip and satellite values, so it makes no difference to them
    // which of the two is looked at.
    for (int slot : {0, 1})
        for (int i = 0; i < count; ++i) {
            // Over 80 samples slip runs from -12.34 to 27.16, stored as -1234 to 2716 hundredths.
            // Both signs are covered, well inside 16 bits.
            globals.StandardChannel.SlipAngle.SetValue(slot, i, -12.34 + i * 0.5);
            globals.StandardChannel.Sats.SetValue(slot, i, 4 + i % 8);
        }
}

TEST(KestraneWriter, SavedRunLoadsWithTheSameValues)
{
    Environment env;
    fillBinaryRun(env.globals, 80);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.ksn"));
    TBinaryWriteSettings settings;
    // A fixed creation time makes the first line of the file predictable, so the header text can
    // be compared below.
    settings.Created = QDateTime(QDate(2009, 3, 15), QTime(14, 27, 38));
    const TWriteOutcome written = WriteBinaryRun(env.globals, path, TKestrane_Channels(), settings);
    ASSERT_EQ(written.Status, TWriteStatus::Written) << qPrintable(written.Message);
    EXPECT_EQ(written.LinesWritten, 80);
    const QByteArray file = WriterTest::readAll(path);
    EXPECT_TRUE(file.startsWith("File created on 15/03/2009 at 14:27:38\r\n\r\n[HEADER]\r\nSATS(1)\r\nTIME(4)\r\n"));

    TLoadRequest request;
    // The file is loaded into slot 2, which leaves the original in slot 1 to compare with.
    request.Slot = 2;
    request.Path = path;
    const TLoadOutcome loaded = env.routines.Load(request);
    ASSERT_TRUE(loaded.Loaded()) << qPrintable(loaded.Message);
    ASSERT_EQ(env.count(2), 80) << qPrintable(loaded.Report.join(QLatin1Char('\n')));
    // Channel and the resolution of its field.
    const std::pair<int, double> checks[] = {{0, 0.0},    {1, 0.01},   {2, 1e-5},   {3, 1e-5},  {4, 0.01},
                                             {5, 0.01},   {6, 0.01},   {7, 0.036},  {18, 0.01}, {110, 0.01},
                                             {301, 0.01}, {302, 0.01}, {303, 1e-4}};
    // A value rounded to its field's resolution is off by at most half of it: 0.005 for a
    // resolution of 0.01. The extra 0.000001 absorbs floating-point error, and is all that the
    // satellite count with its resolution of 0 is allowed.
    for (const auto& [id, resolution] : checks)
        for (int i = 0; i < 80; ++i)
            ASSERT_NEAR(env.value(id, 2, i), env.value(id, 1, i), resolution / 2 + 1e-6)
                << "channel " << id << " sample " << i;
}

TEST(KestraneWriter, FailedSaveKeepsTheOldFile)
{
    Environment env;
    // 3000 records come to many times the 5000 bytes allowed below, so the save breaks off among
    // the records.
    fillBinaryRun(env.globals, 3000);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.ksn"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    TSafeSave::SetFailureAfterBytes(5000);
    const TWriteOutcome outcome = WriteBinaryRun(env.globals, path, TKestrane_Channels(), {});
    // Switched off before the checks, because the setting is static and would make saves in later
    // tests fail.
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_EQ(outcome.Status, TWriteStatus::Failed);
    // Only the beginning is compared, so the message may go on with details of the failure.
    EXPECT_TRUE(outcome.Message.startsWith(Translations::tr("IDS_SAVEFAILED")));
    EXPECT_EQ(WriterTest::readAll(path), QByteArray("old"));
    QString name;
    env.globals.FileData.GetFileName(1, name);
    // The slot takes a new file name only from a save that succeeds: it must still be "run.zav",
    // not "old.ksn".
    EXPECT_EQ(name, QStringLiteral("run.zav"));
}

TEST(SectorFiles, WrittenTableReadsBackAndAnEmptySectorStaysEmpty)
{
    TSectorTable table;
    for (int n = 0; n < SectorCount; ++n) {
        if (n == 2)
            continue; // sector 3 empty
        // Most coordinates depend on n, so sectors written or read in the wrong order do not
        // compare equal.
        table.Sectors[size_t(n)].StartLine = {-7.12345 - n, 3112.34567 + n, -7.2, 3112.4};
        table.Sectors[size_t(n)].EndLine = {-8.5, 3113.0, -8.25, 3113.5 + n};
    }
    QTemporaryDir folder;
    // The path has no extension. Saving adds ".sct", and loading with the same bare path must find
    // that file.
    const QString path = folder.filePath(QStringLiteral("drift"));
    ASSERT_TRUE(SaveSectorFile(path, table).Ok);
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral(".sct")));
    TSectorTable read;
    int redraws = 0;
    ASSERT_TRUE(LoadSectorFile(path, read, [&redraws] { ++redraws; }).Ok);
    // The table is reported as changed once for the whole file, not once per sector.
    EXPECT_EQ(redraws, 1);
    for (int n = 0; n < SectorCount; ++n) {
        const auto& a = table.Sectors[size_t(n)];
        const auto& b = read.Sectors[size_t(n)];
        for (int k = 0; k < 4; ++k) {
            // The tolerance matches five decimals, which the start value -7.12345 uses in full.
            // Sector 3 is compared too, with its untouched default values on both sides.
            EXPECT_NEAR(a.StartLine[size_t(k)], b.StartLine[size_t(k)], 1e-5) << n;
            EXPECT_NEAR(a.EndLine[size_t(k)], b.EndLine[size_t(k)], 1e-5) << n;
        }
    }
    EXPECT_FALSE(IsSectorLineSet(read.Sectors[2].StartLine) || IsSectorLineSet(read.Sectors[2].EndLine));
}

TEST(SectorFiles, ADamagedFileKeepsTheSectorsReadAndSaysItIsInvalid)
{
    struct Case {
        const char* why;
        QByteArray content;
        std::array<bool, 2> changed; // sectors 1 and 2
    };
    const Case cases[] = {
        {"no block for sector 2: sector 1 is read, the walk stops",
         "[Sector 1]\r\n100000 200000 300000 400000 \r\n0 0 0 0 \r\n\r\n", {true, false}},
        {"a number that does not convert skips its sector only",
         "[Sector 1]\r\n1x 2 3 4 \r\n0 0 0 0 \r\n\r\n[Sector 2]\r\n100000 200000 300000 400000 \r\n0 0 0 0 \r\n",
         {false, true}},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.sct"));
    for (const Case& c : cases) {
        TSectorTable table;
        // Known values are put in first, so a sector that was read can be told from one that was
        // kept.
        table.Sectors[0].StartLine = {1, 2, 3, 4};
        table.Sectors[1].StartLine = {5, 6, 7, 8};
        const TSectorTable before = table;
        ASSERT_TRUE(WriterTest::writeAll(path, c.content));
        int redraws = 0;
        const TSectorFileResult result = LoadSectorFile(path, table, [&redraws] { ++redraws; });
        EXPECT_FALSE(result.Ok) << c.why;
        EXPECT_EQ(result.Message, Translations::tr("IDS_INVALIDFILE")) << c.why;
        // The check asks whether the start line changed, not what it became. In the second case
        // "1x" leaves sector 1 at 1, 2, 3, 4, while sector 2 is still read.
        for (int n = 0; n < 2; ++n)
            EXPECT_EQ(table.Sectors[size_t(n)].StartLine != before.Sectors[size_t(n)].StartLine, c.changed[size_t(n)])
                << c.why << " sector " << n + 1;
        EXPECT_EQ(table.Sectors[2].StartLine, before.Sectors[2].StartLine) << c.why;
        // The redraw runs for an invalid file as well, since some sectors may already have been
        // replaced.
        EXPECT_EQ(redraws, 1) << c.why;
    }
}
} // namespace
