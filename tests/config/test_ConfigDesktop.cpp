// The desktop section: one block per source, live-window lines by version, the other source's block kept.
#include "config/uConfigDesktop.h"
#include "config/uConfigGraphRuns.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ConfigFile;

namespace
{
// A file that cannot be opened gives empty bytes; the size check in the first test stops there,
// before the parser's result is dereferenced.
QByteArray fixtureBytes(const QString& name)
{
    QFile file(TestSupport::fixture(QStringLiteral("config/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TConfigText parseDesktop(const QByteArray& bytes)
{
    return *ParseConfigText(bytes).Text;
}

// Kind 1 is a line graph, the kind that writes its extra channels. The caption holds brackets and
// the second extra channel has no name, two cases the text form must keep.
TZAVOLiveData lineGraph()
{
    TZAVOLiveData r;
    r.Top = 10;
    r.Left = 20;
    r.Bottom = 110;
    r.Right = 320;
    r.Caption = QStringLiteral("Speed (GPS)");
    r.ChannelTag = 4;
    r.Kind = 1;
    r.Samples = 500;
    r.RangeMin = -1.5;
    r.RangeMax = 250;
    r.AutoScale = true;
    // Two numbers packed into one: 3 * 256 + 1 is stored as 769.
    r.DigitsDecimals = 3 * 256 + 1;
    r.Colour = 0x0000FF;
    r.BackgroundColour = 0x123456;
    r.HighAlert = {true, 0x00FF00, 200.5};
    r.BeepFlags = 2 | 4;
    r.UpdateRate = 10;
    r.ExtraChannels = {{QStringLiteral("Lap Time"), 107}, {QString(), 9}};
    return r;
}
} // namespace

TEST(ConfigDesktop, TheExampleFileReadsBothBlocksAndIsWrittenAgainByteForByte)
{
    const QByteArray bytes = fixtureBytes(QStringLiteral("desktop_and_runs.cvf"));
    ASSERT_EQ(bytes.size(), 428);
    // false selects the File Source block. The other source's block comes back as raw lines, its
    // name first, so that it can be written again unchanged.
    const TDesktopReadResult file = ReadDesktopSection(parseDesktop(bytes), false);
    ASSERT_EQ(file.State, TDesktopReadResult::Status::Read);
    // A Main line holds three values; the third member is not in the file and stays 0.
    EXPECT_EQ(file.Block.Main, (TWindowPlace{0, 0, 0, 1109}));
    EXPECT_EQ(file.Block.GraphMap, (TWindowPlace{665, 400, 200, 400}));
    EXPECT_FALSE(file.Block.ReportGenerator);
    ASSERT_EQ(file.OtherBlock.size(), 4);
    EXPECT_EQ(file.OtherBlock[0], QStringLiteral("ZAVO Source"));

    TConfigWriter writer;
    writer.Frame({Section::Desktop, Section::GraphRuns});
    WriteDesktopSection(writer, file.Block, file.OtherBlock);
    WriteGraphRunsSection(writer, {{1, QStringLiteral("/home/user/data/run1.zav")}});
    EXPECT_EQ(writer.Bytes(), bytes);

    const TDesktopReadResult logger = ReadDesktopSection(parseDesktop(bytes), true);
    ASSERT_EQ(logger.State, TDesktopReadResult::Status::Read);
    EXPECT_EQ(logger.Block.ReportGenerator, (TWindowPlace{165, 0, 600, 1109}));
    ASSERT_EQ(logger.Block.LiveWindows.size(), 1U);
    const TZAVOLiveData& speed = logger.Block.LiveWindows[0];
    EXPECT_EQ(speed.Caption, QStringLiteral("Speed"));
    EXPECT_EQ(speed.Top, 100);
    EXPECT_EQ(speed.Left, 200);
    // The line stores height and width, not edges: 200 + 250 gives Right 450 and 100 + 150 gives
    // Bottom 250.
    EXPECT_EQ(speed.Right - speed.Left, 250);
    EXPECT_EQ(speed.Bottom - speed.Top, 150);
    EXPECT_EQ(speed.DigitsDecimals, 1538);
    EXPECT_EQ(speed.Colour, 0x00FF00U);
    EXPECT_EQ(speed.HighAlert.Value, 120.0);
    EXPECT_EQ(speed.SmoothLevel, 5);
    EXPECT_EQ(speed.UpdateRate, 20);
    EXPECT_EQ(logger.OtherBlock.first(), QStringLiteral("File Source"));
}

TEST(ConfigDesktop, LiveWindowLinesReadBackAsWritten)
{
    const TZAVOLiveData r = lineGraph();
    // The place is written as top, left, height and width: 110 - 10 = 100 and 320 - 20 = 300. The
    // three flags before the rate stand for the BeepFlags bits 2, 1 and 4 in that order, so 2 | 4
    // becomes -1 0 -1.
    const QString line = LiveWindowLine(r);
    EXPECT_EQ(line, QStringLiteral("Live Data - {10 20 100 300 (Speed (GPS)) 4 1 500 -1.5 250 0 -1 769 clRed $00123456 "
                                   "-1 clLime 200.5 0 clRed 0 0 -1 0 -1 10 (Lap Time) 107 () 9}"));
    const std::optional<TZAVOLiveData> back = ParseLiveWindowLine(line, 5);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);

    TZAVOLiveData numerical = r;
    // ExtraChannels still holds two entries here, but the line for Kind 0 ends with the update
    // rate.
    numerical.Kind = 0;
    numerical.Caption.clear();
    const QString plain = LiveWindowLine(numerical);
    EXPECT_TRUE(plain.endsWith(QStringLiteral(" 10}"))) << plain.toStdString(); // extras only for line graphs
    ASSERT_TRUE(ParseLiveWindowLine(plain, 5));
    EXPECT_TRUE(ParseLiveWindowLine(plain, 5)->ExtraChannels.empty());
    EXPECT_EQ(ParseLiveWindowLine(plain, 5)->Caption, QString());
}

TEST(ConfigDesktop, OlderLiveWindowLinesHoldFewerValues)
{
    struct Case {
        int version;
        const char* values;
        quint32 background;
        quint8 beeps;
        int rate;
    };
    // Going down the versions, 4 lacks the update rate (20 is used), 3 also lacks the three beep
    // flags (0) and 2 also lacks the background colour (0). The flags come in bit order 2, 1, 4,
    // so 0 -1 -1 at version 4 gives 1 + 4 = 5.
    const Case cases[] = {
        {5, "1 2 3 4 (A) 4 1 0 0 1 0 0 0 clRed clBlue 0 clRed 0 0 clRed 0 0 -1 0 0 7 (X) 9", 0xFF0000, 2, 7},
        {4, "1 2 3 4 (A) 4 1 0 0 1 0 0 0 clRed clBlue 0 clRed 0 0 clRed 0 0 0 -1 -1 (X) 9", 0xFF0000, 5, 20},
        {3, "1 2 3 4 (A) 4 1 0 0 1 0 0 0 clRed clBlue 0 clRed 0 0 clRed 0 0 (X) 9", 0xFF0000, 0, 20},
        {2, "1 2 3 4 (A) 4 1 0 0 1 0 0 0 clRed 0 clRed 0 0 clRed 0 0 (X) 9", 0, 0, 20},
    };
    for (const Case& c : cases) {
        const std::optional<TZAVOLiveData> r =
            ParseLiveWindowLine(QStringLiteral("Live Data - {%1}").arg(QString::fromLatin1(c.values)), c.version);
        ASSERT_TRUE(r) << c.version;
        EXPECT_EQ(r->BackgroundColour, c.background) << c.version;
        EXPECT_EQ(r->BeepFlags, c.beeps) << c.version;
        EXPECT_EQ(r->UpdateRate, c.rate) << c.version;
        // The extra channel stands last, so tag 9 is found only if the values before it were
        // counted rightly for that version.
        ASSERT_EQ(r->ExtraChannels.size(), 1U) << c.version;
        EXPECT_EQ(r->ExtraChannels[0].Tag, 9) << c.version;
    }
    // Two brackets open and one closes, so the caption never ends and the line gives no window.
    EXPECT_FALSE(ParseLiveWindowLine(QStringLiteral("Live Data - {1 2 3 4 (A (b) 4 1}"), 5));
}

TEST(ConfigDesktop, ABadLineNewerVersionOrMissingBlockTakesNothing)
{
    QByteArray bytes = fixtureBytes(QStringLiteral("desktop_and_runs.cvf"));
    QByteArray bad = bytes;
    bad.replace("Graph Grid - {665 0", "Graph Grid - {665 x");
    TDesktopReadResult result = ReadDesktopSection(parseDesktop(bad), false);
    EXPECT_EQ(result.State, TDesktopReadResult::Status::BadLine);
    EXPECT_EQ(result.LineTitle, QStringLiteral("Graph Grid"));
    EXPECT_EQ(ReadDesktopSection(parseDesktop(bad), true).State, TDesktopReadResult::Status::Read); // not that block

    QByteArray newer = bytes;
    newer.replace("cvf 5.", "cvf 6.");
    EXPECT_EQ(ReadDesktopSection(parseDesktop(newer), false).State, TDesktopReadResult::Status::TooNew);

    QByteArray one = bytes;
    // With the name changed no block matches the wanted source, but the other block's four lines
    // are still returned.
    one.replace("File Source\r\n", "Other Source\r\n");
    result = ReadDesktopSection(parseDesktop(one), false);
    EXPECT_EQ(result.State, TDesktopReadResult::Status::NoBlock);
    EXPECT_EQ(result.OtherBlock.size(), 4);
}

TEST(ConfigDesktop, ASourceDefaultsFileHoldsTheFrameAndOneBlock)
{
    TDesktopBlock block;
    // LoggerSource decides the source name above the block, and the reader below has to be given
    // the same value to find the block again.
    block.LoggerSource = true;
    block.Main = TWindowPlace{5, 6, 0, 700};
    block.LiveWindows.push_back(lineGraph());
    const QByteArray bytes = SourceDefaultsBytes(DesktopBlockLines(block));
    EXPECT_TRUE(bytes.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nDesktop Layout\r\n\r\n[Desktop]\r\n"
                                 "ZAVO Source\r\nMain - {5 6 700}\r\nLive Data - {10 20 100 300 "));
    const TDesktopReadResult back = ReadDesktopSection(parseDesktop(bytes), true);
    ASSERT_EQ(back.State, TDesktopReadResult::Status::Read);
    // Blocks are compared through their written lines, so only what a file can hold counts.
    EXPECT_EQ(DesktopBlockLines(back.Block), DesktopBlockLines(block));
}
