// The graph's channel and axis section: defaults, round trip, the speed axis and damaged lines.
#include "config/uConfigChannelAxis.h"

#include "core/uChannelStorage.h"

#include <gtest/gtest.h>

using namespace ConfigFile;

namespace
{
QByteArray sectionBytes(const TChannelAxisSettings& settings, const char* version = nullptr)
{
    TConfigWriter writer;
    if (version == nullptr) {
        // Frame writes the program's own version line, the list heading and the title; the section
        // writer then adds its empty line and header.
        writer.Frame({Section::ChannelAxis});
    } else {
        writer.Line(QString::fromLatin1(version));
        writer.Line(QStringLiteral("[Sections Saved]"));
        writer.Line(Title(Section::ChannelAxis));
    }
    WriteChannelAxisSection(writer, settings);
    return writer.Bytes();
}

TConfigText parseChannelAxis(const QByteArray& bytes)
{
    return *ParseConfigText(bytes).Text;
}

// The first match in file order wins and case counts. With no match the result is an empty string,
// which makes the caller's comparison fail.
QString lineStarting(const QByteArray& bytes, const QString& start)
{
    for (const QString& line : SplitLines(bytes))
        if (line.startsWith(start))
            return line;
    return {};
}
} // namespace

TEST(ConfigChannelAxis, TheDefaultsSectionHoldsEveryLineInItsOrder)
{
    TChannelAxisSettings defaults = DefaultChannelAxis();
    defaults.SpeedAxisMaximum = 200;
    const QByteArray bytes = sectionBytes(defaults);
    const QStringList lines = SplitLines(bytes);
    // version, title list, then the empty line that opens the section
    ASSERT_EQ(lines.size(), 3 + 1 + 1 + 1 + 66 + 34 + 32);
    // The 138 lines fix the indexes used below: Chart stands at 5, the 66 extra axes start at 6,
    // the 34 standard channels at 72 and the 32 CAN channels at 106.
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("[Channel / Axis]"));
    EXPECT_EQ(lines[5], QStringLiteral("Chart - {3 3 3 3 0 0 0}"));
    EXPECT_EQ(lines[6], QStringLiteral("Extra Axis 0 - {2 -2 0 0 0 0 0 ()}"));
    EXPECT_EQ(lines[6 + 3], QStringLiteral("Extra Axis 3 - {0 0 0 0 0 -1 0 ()}"));
    EXPECT_EQ(lines[6 + 13], QStringLiteral("Extra Axis 13 - {1.5 -0.5 0 0 0 0 0 ()}"));
    // The Velocity line carries three values after its colours: the automatic flag, the minimum
    // and the maximum of the speed axis, here -1, 0 and the 200 set above.
    EXPECT_EQ(lines[72], QStringLiteral("Velocity - {-1 -1 0 clRed clBlue clLime clAqua -1 0 200}"));
    EXPECT_EQ(lines[73], QStringLiteral("Latacc - {0 0 0 $00646464 $00646464 $00646464 $00646464}"));
    // File order and axis order part here: Time, Elapsed Time and Distance follow each other in
    // the file but take axes 15, 17 and 16.
    EXPECT_EQ(lines[72 + 16], QStringLiteral("Time - {0 15 0 $00646464 $00646464 $00646464 $00646464}"));
    EXPECT_EQ(lines[72 + 17], QStringLiteral("Elapsed Time - {0 17 0 $00646464 $00646464 $00646464 $00646464}"));
    EXPECT_EQ(lines[72 + 18], QStringLiteral("Distance - {0 16 0 $00646464 $00646464 $00646464 $00646464}"));
    EXPECT_EQ(lines[72 + 33], QStringLiteral("_yaw - {0 32 0 $00646464 $00646464 $00646464 $00646464}"));
    // CAN channel n starts on axis 32 + n, so the last one takes 64, inside the axis range 0 to
    // 65.
    EXPECT_EQ(lines.last(), QStringLiteral("CAN Channel 32 - {0 64 0 $00646464 $00646464 $00646464 $00646464}"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST(ConfigChannelAxis, AWrittenSectionReadsBackToTheSameBytes)
{
    TChannelAxisSettings s = DefaultChannelAxis();
    s.MarginLeft = 7;
    s.GraphType = 2;
    s.ShowSplitInfo = true;
    s.Axes[12] = {QStringLiteral("Lap (fast)"), 1.5, -0.5, 1, 12.25, 1, 0, 1};
    s.Standard[5] = {true, 40, 3, {0x123456, 0x0000FF, 0x00FF00, 0xFF000005}};
    s.CAN[31] = {true, -1, 9, {0xFF0000, 0xFFFFFF, 0x010203, 0x00646464}};
    s.SpeedAxisAuto = false;
    s.SpeedAxisMinimum = 0.1;
    // Fifteen significant digits, as many as a real is written with, so the value comes back
    // exactly.
    s.SpeedAxisMaximum = 123.456789012345;
    const QByteArray bytes = sectionBytes(s);

    // The reader starts from the defaults, and the title has to be set by hand: without it the
    // second write would carry the default title and give other bytes.
    TChannelAxisSettings read = DefaultChannelAxis();
    read.Axes[12].Title = QStringLiteral("Lap (fast)"); // titles never come from a file
    ASSERT_EQ(ReadChannelAxisSection(parseChannelAxis(bytes), true, read).State, TChannelAxisReadResult::Status::Read);
    EXPECT_EQ(sectionBytes(read), bytes);
    EXPECT_EQ(read.Standard[5], s.Standard[5]);
    EXPECT_EQ(read.SpeedAxisMaximum, 123.456789012345);
}

TEST(ConfigChannelAxis, LinesSetWhatTheyNameAndLeaveTheRest)
{
    // Extra Axis 66 and CAN Channel 33 lie one past the ranges 0 to 65 and 1 to 32. Their lines
    // are passed over without their values being judged, or the x would make a bad line. The text
    // also mixes line ends: one is a bare line feed and the last line has none.
    const QByteArray bytes = "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nGraph Channels / Axis\r\n\r\n[Channel / Axis]\r\n"
                             "Extra Axis 12 - {1.5   -0.5 0 0 0 0 -1 (Brake  status)}\r\n"
                             "Extra Axis 66 - {9 9 9 9 9 9 9 ()}\r\n"
                             "CAN Channel 33 - {x}\r\n"
                             "Vert Velocity - {-1 5 2 clRed clRed clRed clRed}\r\n"
                             "Velocity - {0 -1 4 clBlue clBlue clBlue clBlue -1 0 30}\n"
                             "CAN Channel 2 - {-1 34 1 $00010203 clRed clRed clRed}";
    TChannelAxisSettings s = DefaultChannelAxis();
    s.SpeedAxisAuto = false;
    s.Axes[12].Title = QStringLiteral("Mine");
    const TChannelAxisSettings before = s;
    ASSERT_EQ(ReadChannelAxisSection(parseChannelAxis(bytes), false, s).State, TChannelAxisReadResult::Status::Read);
    const TExtraAxis& axis = s.Axes[12];
    EXPECT_EQ(axis.Maximum, 1.5);
    EXPECT_EQ(axis.Minimum, -0.5);
    EXPECT_EQ(axis.OtherSide, 0);
    EXPECT_EQ(axis.AutoScale, 0);
    // The file's -1 for true arrives as 1.
    EXPECT_EQ(axis.Visible, 1);
    EXPECT_EQ(axis.Title, QStringLiteral("Mine"));
    EXPECT_TRUE(s.Standard[6].Shown); // "Vert Velocity" is not taken for "Velocity"
    EXPECT_EQ(s.Standard[6].Axis, 5);
    EXPECT_FALSE(s.Standard[0].Shown);
    EXPECT_EQ(s.Standard[0].Smoothing, 4);
    EXPECT_FALSE(s.SpeedAxisAuto); // the speed axis only when applied to the graph
    // Names count CAN channels from 1, the array from 0: CAN Channel 2 is CAN[1].
    EXPECT_EQ(s.CAN[1].Colours[0], 0x010203U);
    EXPECT_EQ(s.Axes[11].Maximum, before.Axes[11].Maximum);
    EXPECT_EQ(s.Standard[1], before.Standard[1]);
}

TEST(ConfigChannelAxis, TheSpeedAxisFollowsTheSectionVersion)
{
    struct Case {
        const char* version;
        const char* velocity;
        bool automatic;
        double maximum;
    };
    // The flag starts false and the maximum at 80. Under 5.1.3 the line holds no speed axis, so
    // the axis turns automatic; under 5.2.3 the values 0, 10 and 150 are taken; under 5.2.3
    // without them the read still succeeds and both settings stay.
    const Case cases[] = {
        {"cvf 5.1.3.14.3.1", "Velocity - {-1 -1 0 clRed clRed clRed clRed}", true, 80},
        {"cvf 5.2.3.14.3.1", "Velocity - {-1 -1 0 clRed clRed clRed clRed 0 10 150}", false, 150},
        {"cvf 5.2.3.14.3.1", "Velocity - {-1 -1 0 clRed clRed clRed clRed}", false, 80}, // cut short: kept
    };
    for (const Case& c : cases) {
        QByteArray bytes = QByteArray(c.version) + "\r\n[Sections Saved]\r\nGraph Channels / Axis\r\n\r\n"
                                                   "[Channel / Axis]\r\n" + c.velocity + "\r\n";
        TChannelAxisSettings s;
        s.SpeedAxisAuto = false;
        s.SpeedAxisMaximum = 80;
        ASSERT_EQ(ReadChannelAxisSection(parseChannelAxis(bytes), true, s).State, TChannelAxisReadResult::Status::Read)
            << c.velocity;
        EXPECT_EQ(s.SpeedAxisAuto, c.automatic) << c.version << c.velocity;
        EXPECT_EQ(s.SpeedAxisMaximum, c.maximum) << c.version << c.velocity;
    }
}

TEST(ConfigChannelAxis, ABadLineOrANewerVersionChangesNothing)
{
    const QByteArray good = sectionBytes(DefaultChannelAxis());
    QByteArray bad = good;
    bad.replace("Heading - {0 2 0", "Heading - {0 x 0");
    TChannelAxisSettings s = DefaultChannelAxis();
    // The Chart and Velocity lines precede Heading and are valid. If the reader stored them as it
    // went, the margin would become 3 and Velocity would be shown before the bad line is met.
    s.Standard[0].Shown = false;
    s.MarginLeft = 11;
    const TChannelAxisSettings before = s;
    TChannelAxisReadResult result = ReadChannelAxisSection(parseChannelAxis(bad), true, s);
    EXPECT_EQ(result.State, TChannelAxisReadResult::Status::BadLine);
    EXPECT_EQ(result.LineTitle, QStringLiteral("Heading"));
    // LineNumber counts from 1 over the whole file, hence the - 1 for the list index.
    EXPECT_EQ(SplitLines(bad)[result.LineNumber - 1].left(7), QStringLiteral("Heading"));
    EXPECT_EQ(s.MarginLeft, 11);
    EXPECT_FALSE(s.Standard[0].Shown);

    QByteArray newer = good;
    newer.replace("cvf 5.2.", "cvf 5.3.");
    EXPECT_EQ(ReadChannelAxisSection(parseChannelAxis(newer), true, s).State, TChannelAxisReadResult::Status::TooNew);
    EXPECT_EQ(s.MarginLeft, 11);
    EXPECT_EQ(ReadChannelAxisSection(parseChannelAxis("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\n"), true, s).State,
              TChannelAxisReadResult::Status::NoSection);
}

TEST(ConfigChannelAxis, TheReaderStopsAtItsSectionsEnd)
{
    // A later section's text that looks like a channel line is not this section's.
    const QByteArray bytes = sectionBytes(DefaultChannelAxis()) +
                             "\r\n[Report Generator]\r\nCAN Channel 1 - {-1 1 1 clRed clRed clRed clRed}\r\n";
    TChannelAxisSettings s = DefaultChannelAxis();
    ASSERT_EQ(ReadChannelAxisSection(parseChannelAxis(bytes), true, s).State, TChannelAxisReadResult::Status::Read);
    // The channel starts hidden and the foreign line has -1 as its first value, so reading past
    // the next header would show it.
    EXPECT_FALSE(s.CAN[0].Shown);
}

TEST(ConfigChannelAxis, TheRecordsOfTheProgramGoOutAndComeBack)
{
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    ApplyChannelDefaults(globals);
    EXPECT_TRUE(globals.ChannelById(4)->Shown);
    EXPECT_EQ(globals.ChannelById(110)->Axis, 19);
    EXPECT_EQ(globals.CANChannel(3)->Axis, 35);
    EXPECT_EQ(lineStarting(sectionBytes(CaptureChannelAxis(globals)), QStringLiteral("Velocity")),
              QStringLiteral("Velocity - {-1 -1 0 clRed clBlue clLime clAqua -1 0 30}"));

    TChannelAxisSettings s = CaptureChannelAxis(globals);
    // 400 lies above the last axis, 65, and the -7 below lies under -1, which the default Velocity
    // line itself uses. Both are replaced when applied: channel 110 goes back to axis 19 and CAN
    // channel 1 to 32 + 1 = 33.
    s.Standard[20].Axis = 400; // an axis the graph does not have: the channel's own slot instead
    s.Standard[20].Colours[2] = 0x0000FF;
    s.CAN[0].Axis = -7;
    ApplyChannelAxis(s, false, globals);
    EXPECT_EQ(globals.ChannelById(110)->Axis, 19);
    // GetColour counts from 1, so 3 is Colours[2]. Settings keep red in the low byte: 0x0000FF is
    // red, not blue.
    EXPECT_EQ(QColor(globals.ChannelById(110)->GetColour(3)), QColor(Qt::red));
    EXPECT_EQ(globals.CANChannel(1)->Axis, 33);
}
