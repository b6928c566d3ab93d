// The advanced graph section: the chart's look written in its property forms and read back exactly.
#include "config/uConfigAdvancedGraph.h"

#include <gtest/gtest.h>

using namespace ConfigFile;

namespace
{
// Writes the frame by hand instead of calling Frame, so that a test can choose the version line.
// The empty line and the section header come from WriteAdvancedGraphSection.
QByteArray fileBytes(const TAdvancedGraphSettings& s, const char* version = "cvf 5.2.3.14.3.1")
{
    TConfigWriter writer;
    writer.Line(QString::fromLatin1(version));
    writer.Line(QStringLiteral("[Sections Saved]"));
    writer.Line(Title(Section::AdvancedGraph));
    WriteAdvancedGraphSection(writer, s);
    return writer.Bytes();
}

// Takes Text without checking it, so the bytes must begin with a version line that ParseConfigText
// accepts.
TConfigText parse(const QByteArray& bytes)
{
    return *ParseConfigText(bytes).Text;
}

// Neither the built-in look nor the test files hold these values. When they turn up in
// CursorColour, they came from the caller and not from the file.
constexpr std::array<TColorValue, 4> RunColours{0x000001, 0x000002, 0x000003, 0x000004};
} // namespace

TEST(ConfigAdvancedGraph, TheBuiltInLookIsWrittenLineByLine)
{
    const QStringList lines = SplitLines(fileBytes(TAdvancedGraphSettings{}));
    // Three frame lines, the empty line with the section header, and fifteen setting lines make
    // 20, so the settings stand at indexes 5 to 19. The last line end adds no further empty line.
    ASSERT_EQ(lines.size(), 3 + 2 + 15);
    EXPECT_EQ(lines[4], QStringLiteral("[Advanced Graph]"));
    EXPECT_EQ(lines[5], QStringLiteral("Zoom - {-1 0 5 16 0 0 clBlue 0 -1 1 1 clWhite}"));
    EXPECT_EQ(lines[6], QStringLiteral("Scroll - {1 1}"));
    EXPECT_EQ(lines[7], QStringLiteral("Chart Title - {0 -1 2 0 0 0 clWhite 0 2 0 clBlue 8 clSilver 0 0 0 clWhite "
                                       "clYellow clNone () (Arial)}"));
    EXPECT_EQ(lines[8], QStringLiteral("Extra Title Info - {-1 0 0 clBlack 0 0 1 clWhite 0 0 0 1 0 0 clBlack 0 0 0 0}"));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("Subtitle - {0 0 2 ")));
    EXPECT_EQ(lines[15], QStringLiteral("Panel - {clWhite 0 0 0 2 1 0 0 clWhite clYellow}"));
    EXPECT_EQ(lines[16], QStringLiteral("Margin - {3 3 3 3}"));
    EXPECT_EQ(lines[17], QStringLiteral("Cursor Position Style - {5 5 5 5}"));
    EXPECT_EQ(lines[18], QStringLiteral("Cursor Position Colour - {clRed clBlue clLime clAqua}"));
    EXPECT_EQ(lines[19], QStringLiteral("BkGndImage - {}"));
}

TEST(ConfigAdvancedGraph, AWrittenSectionReadsBackToTheSameBytes)
{
    TAdvancedGraphSettings s;
    s.ZoomAnimated = true;
    s.Titles[0].Visible = true;
    // Left and Top are read back only for a title with its own position; without this flag they
    // would come back as 0 and the comparison with s would fail.
    s.Titles[0].CustomPosition = true;
    s.Titles[0].Left = 40;
    s.Titles[0].Top = 7;
    // The empty middle entry must survive: entries are joined by one 0xAC byte, so it shows as two
    // of them in a row.
    s.Titles[0].Text = {QStringLiteral("Lap 1"), QString(), QStringLiteral("Dry track")};
    s.Titles[0].FontName = QStringLiteral("DejaVu Sans");
    s.Titles[2].Bold = s.Titles[2].StrikeOut = true;
    s.Titles[3].GradientMid = 0x123456;
    s.MarginLeft = 12;
    s.CursorStyle = {0, 3, 7, 9};
    s.CursorColour = {0x010203, 0xFF0000, 0x0000FF, 0xFFFFFF};
    // The path holds a brace and a blank. The line has to end at its last brace, or the picture
    // would be cut to "/home/user/.maps/my track".
    s.BackgroundImage = QStringLiteral("/home/user/.maps/my track} 1.png");
    const QByteArray bytes = fileBytes(s);
    // The literal is split after the second \xAC because the D of "Dry" is a hex digit and would
    // be taken into the escape.
    EXPECT_TRUE(bytes.contains("(Lap 1\xAC\xAC" "Dry track) (DejaVu Sans)}\r\n"));

    TAdvancedGraphSettings read;
    ASSERT_EQ(ReadAdvancedGraphSection(parse(bytes), RunColours, read).State, TAdvancedGraphReadResult::Status::Read);
    EXPECT_EQ(read, s);
    EXPECT_EQ(fileBytes(read), bytes);
}

TEST(ConfigAdvancedGraph, TitlesAreReadAsTheirFormSays)
{
    const QByteArray bytes =
        "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nAdvanced Graph Settings\r\n\r\n[Advanced Graph]\r\n"
        "Chart Title - {-1 -1 1 0 55 66 clWhite 0 2 0 clBlue 8 clSilver 0 0 0 clWhite clYellow clNone "
        "(Fast   lap (wet)   run) (Liberation   Sans)}\r\n"
        "SubFoot - {-1 0 2 -1 10 20 clWhite 0 2 0 clBlue 8 clSilver 0 0 0 clWhite clYellow clNone () (Arial)}\r\n";
    TAdvancedGraphSettings s;
    s.MarginLeft = 20;
    s.BackgroundImage = QStringLiteral("/old.png");
    ASSERT_EQ(ReadAdvancedGraphSection(parse(bytes), RunColours, s).State, TAdvancedGraphReadResult::Status::Read);
    // Bracketed words inside a title stay in it; runs of blanks come back as one.
    EXPECT_EQ(s.Titles[0].Text, QStringList{QStringLiteral("Fast lap (wet) run")});
    EXPECT_EQ(s.Titles[0].FontName, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(s.Titles[0].Left, 0); // placed automatically: the stored place is not taken
    // The fourth value decides: SubFoot has -1 there, so 10 and 20 are taken, while Chart Title
    // has 0 and its 55 and 66 are dropped.
    EXPECT_EQ(s.Titles[2].Left, 10);
    EXPECT_EQ(s.Titles[2].Top, 20);
    EXPECT_TRUE(s.Titles[2].Text.isEmpty());
    EXPECT_EQ(s.MarginLeft, 3);               // no margin line: 3
    EXPECT_TRUE(s.BackgroundImage.isEmpty()); // no picture line: none
}

TEST(ConfigAdvancedGraph, OlderSectionsTakeTheCursorDefaultsOfTheirTime)
{
    struct Case {
        const char* version;
        std::array<int, 4> styles;
        std::array<TColorValue, 4> colours;
    };
    // The same two lines are read under three versions. At 5.2.1 both are passed over, giving
    // style 5 and the caller's colours; at 5.2.2 the styles count but the colours still come from
    // the caller; at 5.2.3 both lines count and clRed arrives as 0x0000FF.
    const Case cases[] = {
        {"cvf 5.2.1.14.3.1", {5, 5, 5, 5}, RunColours},
        {"cvf 5.2.2.14.3.1", {0, 1, 2, 3}, RunColours},
        {"cvf 5.2.3.14.3.1", {0, 1, 2, 3}, {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = QByteArray(c.version) +
                                 "\r\n[Sections Saved]\r\nAdvanced Graph Settings\r\n\r\n[Advanced Graph]\r\n"
                                 "Cursor Position Style - {0 1 2 3}\r\n"
                                 "Cursor Position Colour - {clRed clRed clRed clRed}\r\n";
        TAdvancedGraphSettings s;
        ASSERT_EQ(ReadAdvancedGraphSection(parse(bytes), RunColours, s).State, TAdvancedGraphReadResult::Status::Read);
        EXPECT_EQ(s.CursorStyle, c.styles) << c.version;
        EXPECT_EQ(s.CursorColour, c.colours) << c.version;
    }
}

TEST(ConfigAdvancedGraph, ABadLineOrANewerSectionChangesNothing)
{
    TAdvancedGraphSettings s;
    // The Zoom line comes before the damaged Panel line and is valid. A reader that stored line by
    // line would have overwritten ZoomPenWidth by the time it failed.
    s.MarginTop = 9;
    s.ZoomPenWidth = 4;
    const TAdvancedGraphSettings before = s;
    QByteArray bytes = fileBytes(TAdvancedGraphSettings{});
    bytes.replace("Panel - {clWhite 0", "Panel - {clNoSuchColour 0");
    const TAdvancedGraphReadResult result = ReadAdvancedGraphSection(parse(bytes), RunColours, s);
    EXPECT_EQ(result.State, TAdvancedGraphReadResult::Status::BadLine);
    EXPECT_EQ(result.LineTitle, QStringLiteral("Panel"));
    EXPECT_EQ(s, before);
    EXPECT_EQ(ReadAdvancedGraphSection(parse(fileBytes(TAdvancedGraphSettings{}, "cvf 5.2.4.14.3.1")), RunColours, s)
                  .State,
              TAdvancedGraphReadResult::Status::TooNew);
    EXPECT_EQ(s, before);
}
