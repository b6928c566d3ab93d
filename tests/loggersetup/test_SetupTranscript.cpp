// The transcript files of the logger conversations: one file per run kind in the "Setup Log Files" data
// folder, rewritten by each run, its first lines the date and time, then the steps.
#include "loggersetup/uSetupTranscript.h"

#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
using SetupTranscript::RunKind;

QStringList linesOf(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as no lines, so a comparison with expected lines fails
    // instead of passing unnoticed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Splitting after a final line feed leaves one empty piece. Only that one goes, so blank lines
    // that were written still show.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class SetupTranscriptTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the running test's name gives each its own
    // folder and no transcript is left over from another.
    ProgramFolders folders{
        QStringLiteral("Transcript-%1")
            .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))};
    // Day and month differ and the time has single digits, so the expected lines show day-first
    // order and zero padding.
    const QDateTime when{QDate(2026, 3, 7), QTime(9, 5, 4)};
};
} // namespace

TEST_F(SetupTranscriptTest, EachRunKindHasItsFile)
{
    const std::pair<RunKind, const char*> cases[] = {{RunKind::SetUp, "Setup.log"},
                                                     {RunKind::Summary, "Summary.log"},
                                                     {RunKind::CANNames, "CANChannels.log"}};
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(SetupTranscript::PathFor(kind, folders),
                  folders.root() + QStringLiteral("/Setup Log Files/") + QString::fromLatin1(name));
}

TEST_F(SetupTranscriptTest, ARunRewritesItsFileWithDateTimeAndSteps)
{
    {
        auto transcript = SetupTranscript::Open(RunKind::SetUp, folders, when);
        ASSERT_TRUE(transcript->IsOpen());
        // A step puts a blank line before its text, whereas WriteLine adds only its own line.
        SetupTranscript::WriteStep(*transcript, QStringLiteral("Sending Quiet Command"));
        transcript->WriteLine(QStringLiteral("PC - $07 $06 $02 $FF $9B $1F "));
    }
    const QString path = SetupTranscript::PathFor(RunKind::SetUp, folders);
    EXPECT_EQ(linesOf(path), (QStringList{"07/03/26", "09:05:04", "", "Sending Quiet Command",
                                          "PC - $07 $06 $02 $FF $9B $1F "}));
    {
        // The inner blocks destroy the first transcript before its file is read and opened again.
        // One day later makes the new heading distinguishable from the old one.
        auto again = SetupTranscript::Open(RunKind::SetUp, folders, when.addDays(1));
        SetupTranscript::WriteStep(*again, QStringLiteral("Get Seed"));
    }
    EXPECT_EQ(linesOf(path), (QStringList{"08/03/26", "09:05:04", "", "Get Seed"}));
}

TEST_F(SetupTranscriptTest, LinesAreOnDiskAfterAFlushWhileTheTranscriptStaysOpen)
{
    auto transcript = SetupTranscript::Open(RunKind::SetUp, folders, when);
    SetupTranscript::WriteStep(*transcript, QStringLiteral("Get Seed"));
    // The file is read below through a second handle while this one is still open, so the lines
    // must have left the writer's buffer.
    transcript->Flush();
    const QString path = SetupTranscript::PathFor(RunKind::SetUp, folders);
    EXPECT_EQ(linesOf(path), (QStringList{"07/03/26", "09:05:04", "", "Get Seed"}));
    transcript->WriteLine(QStringLiteral("ZAVO - $FF $01 "));
    transcript.reset();
    // Index 4 is the line after the four already flushed; value() gives an empty string if it is
    // missing, so the check fails without an out-of-range access.
    EXPECT_EQ(linesOf(path).value(4), QStringLiteral("ZAVO - $FF $01 "));
}

TEST_F(SetupTranscriptTest, AnUnusableTranscriptFolderFallsBackToTheDataFolder)
{
    // A file where the folder should be: the folder cannot be made.
    ASSERT_TRUE(QDir().mkpath(folders.root()));
    // QFile doesn't create parent folders, so the root has to exist before this file can take the
    // folder's name.
    QFile blocker(folders.path(ProgramFolders::Folder::SetupLogFiles));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(SetupTranscript::PathFor(RunKind::Summary, folders),
              folders.root() + QStringLiteral("/Summary.log"));
    auto transcript = SetupTranscript::Open(RunKind::Summary, folders, when);
    // Opening has to take the same fallback as PathFor, so a run still gets its transcript.
    EXPECT_TRUE(transcript->IsOpen());
}
