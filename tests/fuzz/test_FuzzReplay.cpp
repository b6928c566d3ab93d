// The check of libFuzzer dictionaries, line by line as libFuzzer reads them, and the replay program that runs
// every fuzz target over its seeds in the tests: it knows every target of the fuzz folder and fails on a
// dictionary that does not read, on a target without seeds and on a target that aborts.
#include "FuzzDictionary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace FuzzDictionary;

namespace
{
LineResult::Kind kindOf(std::string_view line)
{
    return parseLine(line).Outcome;
}

std::string valueOf(std::string_view line)
{
    const LineResult result = parseLine(line);
    EXPECT_EQ(result.Outcome, LineResult::Kind::Entry) << line << ": " << result.Error;
    return result.Value;
}

struct ReplayRun {
    int ExitCode = -1;
    bool Crashed = false;
    QString Output;
};

ReplayRun replay(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ZAVO_FUZZ_REPLAY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit, QString::fromLocal8Bit(process.readAll())};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

TEST(FuzzDictionary, EntriesAreQuotedWithOrWithoutAName)
{
    EXPECT_EQ(valueOf(R"("BO_ ")"), "BO_ ");
    EXPECT_EQ(valueOf(R"(kw1="SG_")"), "SG_");
    EXPECT_EQ(valueOf("  \"x\"  \r"), "x"); // blanks around, a CR LF file's CR included
    EXPECT_EQ(valueOf(R"(""")"), "\"");     // as libFuzzer: a quote inside needs no escape
    EXPECT_EQ(valueOf("\"a\tb\""), "a\tb"); // a blank inside is taken as it is
}

TEST(FuzzDictionary, OnlyTheThreeEscapesRead)
{
    EXPECT_EQ(valueOf(R"("\\")"), "\\");
    EXPECT_EQ(valueOf(R"("\"")"), "\"");
    EXPECT_EQ(valueOf(R"("\x0D\x0a\xff")"), std::string("\r\n\xff"));
    // Found in fuzz_candb.dict: "\r\n" stopped that target before its first input.
    EXPECT_EQ(kindOf(R"("\r\n")"), LineResult::Kind::Error);
    EXPECT_EQ(kindOf(R"("\x4")"), LineResult::Kind::Error);
    EXPECT_EQ(kindOf(R"("\xG0")"), LineResult::Kind::Error);
    EXPECT_EQ(kindOf(R"("tail\")"), LineResult::Kind::Error); // the closing quote escaped: no value ends
}

TEST(FuzzDictionary, CommentsAndBlankLinesAreSkippedAndBadLinesRefused)
{
    EXPECT_EQ(kindOf("# a comment \"\\r\""), LineResult::Kind::Skipped);
    EXPECT_EQ(kindOf("   "), LineResult::Kind::Skipped);
    EXPECT_EQ(kindOf(""), LineResult::Kind::Skipped);
    EXPECT_EQ(kindOf(R"("")"), LineResult::Kind::Error);   // no byte
    EXPECT_EQ(kindOf(R"(x="")"), LineResult::Kind::Error); // no byte
    EXPECT_EQ(kindOf(R"("open)"), LineResult::Kind::Error);
    EXPECT_EQ(kindOf(R"(word)"), LineResult::Kind::Error);
    EXPECT_EQ(kindOf("\"caf\xc3\xa9\""), LineResult::Kind::Error); // bytes beyond ASCII must be escaped
    EXPECT_EQ(kindOf("\"" + std::string(MaxEntryBytes, 'a') + "\""), LineResult::Kind::Entry);
    EXPECT_EQ(kindOf("\"" + std::string(MaxEntryBytes + 1, 'a') + "\""), LineResult::Kind::Error);
}

TEST(FuzzDictionary, AFileReadsUpToItsFirstBadLine)
{
    const FileResult good = parseText("# words\n\"a\"\n\nname=\"\\x00\"\n");
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.Entries, (std::vector<std::string>{"a", std::string(1, '\0')}));
    const FileResult bad = parseText("\"a\"\n\"b\"\n\"\\r\"\n\"c\"");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.ErrorLine, 3);
    EXPECT_FALSE(parseText("").ok());
}

TEST(FuzzReplay, KnowsEveryTargetOfTheFuzzFolder)
{
    const ReplayRun list = replay({QStringLiteral("--list")});
    ASSERT_EQ(list.ExitCode, 0) << list.Output.toStdString();
    QStringList expected;
    for (const QString& file : QDir(QStringLiteral(ZAVO_FUZZ_FOLDER)).entryList({QStringLiteral("fuzz_*.cpp")}))
        expected << file.chopped(4);
    QStringList listed = list.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_GE(listed.size(), 30);
}

TEST(FuzzReplay, FailsOnADictionaryThatDoesNotRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("seed")), "x"));
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("bad.dict")), "\"a\"\n\"\\r\\n\"\n"));
    const ReplayRun run =
        replay({QStringLiteral("replay_selftest"), folder.path(), folder.filePath(QStringLiteral("bad.dict"))});
    EXPECT_FALSE(run.Crashed);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Output.contains(QStringLiteral("line 2"))) << run.Output.toStdString();
}

TEST(FuzzReplay, FailsOnATargetWithoutSeeds)
{
    QTemporaryDir folder;
    const ReplayRun run = replay({QStringLiteral("replay_selftest"), folder.path(), QString()});
    EXPECT_FALSE(run.Crashed);
    EXPECT_NE(run.ExitCode, 0);
    const ReplayRun missing = replay({QStringLiteral("replay_selftest"), folder.filePath(QStringLiteral("none"))});
    EXPECT_NE(missing.ExitCode, 0);
}

TEST(FuzzReplay, FailsOnATargetThatAborts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("a_harmless")), "abc"));
    const ReplayRun good = replay({QStringLiteral("replay_selftest"), folder.path(), QString()});
    EXPECT_FALSE(good.Crashed);
    EXPECT_EQ(good.ExitCode, 0) << good.Output.toStdString();
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("b_fatal")), "abort"));
    const ReplayRun bad = replay({QStringLiteral("replay_selftest"), folder.path(), QString()});
    EXPECT_TRUE(bad.Crashed || bad.ExitCode != 0);
    EXPECT_TRUE(bad.Output.contains(QStringLiteral("b_fatal"))) << bad.Output.toStdString();
}

TEST(FuzzReplay, RefusesAnUnknownTarget)
{
    QTemporaryDir folder;
    const ReplayRun run = replay({QStringLiteral("fuzz_nothing"), folder.path()});
    EXPECT_NE(run.ExitCode, 0);
}
