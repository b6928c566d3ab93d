// The terminal's logic without its window: views, escapes, ready-made frames (written out by hand, CRC-16
// polynomial 1021), the debug-stream decoder, the bounded views, the transmit list file, the log file and the
// ASCII chart.
#include "LinkFixture.h"

#include "support/SimulatedDebugStream.h"

#include "platform/SafeSave.h"
#include "link/uASCIIChart.h"
#include "link/uTerminalLogic.h"
#include "platform/Translations.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <optional>

using namespace Terminal;

TEST(TerminalLogic, ReceiveViewShowsBytesAsTextOrHex)
{
    // The explicit length of 4 keeps the zero byte and what follows it: without it the array would
    // end after "H".
    const QByteArray bytes("H\0\r\n", 4);
    // Byte 0 as "<0>", 13 as CR LF, the line feed after it stays: a second line break.
    EXPECT_EQ(receiveText(bytes, ReceiveFormat::Ascii), QStringLiteral("H<0>\r\n\n"));
    // Each pair carries its own trailing blank, the last one too, so the texts of successive
    // blocks can be joined without a separator.
    EXPECT_EQ(receiveText(bytes, ReceiveFormat::Hex), QStringLiteral("48 00 0D 0A "));
    // Only byte 0 was written as a number above: FF and 7F each become the one character with that
    // code.
    EXPECT_EQ(receiveText(hex("FF 7F"), ReceiveFormat::Ascii), QString(QChar(0xFF)) + QChar(0x7F));
    EXPECT_EQ(receiveText(hex("FF AB"), ReceiveFormat::Hex), QStringLiteral("FF AB "));
}

TEST(TerminalLogic, SideViewHasOneLinePerByte)
{
    // The three values show the padding: 10 is "0A" in hex and eight digits in binary, but plain
    // "10" in decimal. Every line ends with a line feed, the last one too.
    const QByteArray bytes = hex("00 0A FF");
    EXPECT_EQ(sideText(bytes, SideFormat::Hex), QStringLiteral("00\n0A\nFF\n"));
    EXPECT_EQ(sideText(bytes, SideFormat::Dec), QStringLiteral("0\n10\n255\n"));
    EXPECT_EQ(sideText(bytes, SideFormat::Binary), QStringLiteral("00000000\n00001010\n11111111\n"));
    EXPECT_TRUE(sideText(bytes, SideFormat::None).isEmpty());
}

TEST(TerminalLogic, TransmitDelayTable)
{
    const int expected[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    for (int step = 0; step <= 12; ++step)
        EXPECT_EQ(transmitDelayMs(step), expected[step]) << step;
    // A step outside 0 to 12 takes the nearest end of the table: -1 gives the delay of step 0, and
    // 13 that of step 12.
    EXPECT_EQ(transmitDelayMs(-1), 1);
    EXPECT_EQ(transmitDelayMs(13), 10000);
}

TEST(TerminalLogic, CountersCountEveryByteAndTheSpecialOne)
{
    Counters counters;
    // SpecialByte is not set yet, so this also checks its default: the only byte that occurs twice
    // here is the carriage return, 13.
    counters.count(QByteArray("a\rb\r", 4));
    EXPECT_EQ(counters.Total, 4u);
    EXPECT_EQ(counters.Special, 2u);
    // A new SpecialByte does not restart the count: the two carriage returns stay in Special, and
    // the two zero bytes bring it to 4.
    counters.SpecialByte = 0;
    // From the highest 32-bit value the first byte takes Total to 0 and the second to 1.
    counters.Total = std::numeric_limits<std::uint32_t>::max();
    counters.count(QByteArray(2, '\0'));
    EXPECT_EQ(counters.Total, 1u); // 32 bits, wrapping
    EXPECT_EQ(counters.Special, 4u);
}

TEST(TerminalLogic, TypedTextWithEscapes)
{
    struct Case {
        const char* text;
        LineEnd lineEnd;
        bool ok;
        const char* bytes; // hex
    };
    // A number in angle brackets is one byte, decimal or, after "$", hex, and 255 is the highest
    // accepted. The line end follows the decoded bytes, so an empty text with CRLF still sends 0D
    // 0A. A closed bracket without a number is an error, while an unclosed one is plain text.
    const QList<Case> cases{
        {"<65><66>", LineEnd::CRLF, true, "41 42 0D 0A"},
        {"<<65>", LineEnd::None, true, "3C 36 35 3E"}, // "<<" is one "<": the rest is text
        {"<300>", LineEnd::None, false, ""},
        {"<256>", LineEnd::None, false, ""},
        {"<255>", LineEnd::LF, true, "FF 0A"},
        {"<$41>", LineEnd::CR, true, "41 0D"},
        {"<$100>", LineEnd::None, false, ""},
        {"<-1>", LineEnd::None, true, "FF"}, // the low byte of a negative number
        {"<abc>", LineEnd::None, false, ""},
        {"<>", LineEnd::None, false, ""},
        {"a<b", LineEnd::None, true, "61 3C 62"}, // no ">" after it: stays as typed
        {"x<1>y<<z", LineEnd::None, true, "78 01 79 3C 7A"},
        {"", LineEnd::CRLF, true, "0D 0A"},
    };
    for (const Case& c : cases) {
        const TransmitRequest request = parseTransmit(QString::fromLatin1(c.text), c.lineEnd, 0x1021);
        if (!c.ok) {
            // For an error only the kind is checked; the empty bytes in those cases are never
            // compared.
            EXPECT_EQ(request.Action, TransmitRequest::Kind::Error) << c.text;
            continue;
        }
        EXPECT_EQ(request.Action, TransmitRequest::Kind::Bytes) << c.text;
        EXPECT_EQ(request.Bytes.toHex(' ').toUpper(), QByteArray(c.bytes)) << c.text;
    }
}

TEST(TerminalLogic, ReadyMadeCommandsAreWholeFramesWithoutLineEnd)
{
    // The frame's length byte counts the whole frame: a line end inside it made the logger refuse it.
    struct Case {
        const char* text;
        const char* frame;
    };
    // The second byte is the length and the last two are the CRC: ColdStart has 05 for its five
    // bytes, the other two have 06 for six. The different spellings show that case does not
    // matter.
    const QList<Case> cases{{"ColdStart", "07 05 01 6A 44"},
                            {"serial data off", "07 06 02 FF 9B 1F"},
                            {"SERIAL DATA ON", "07 06 02 00 85 EF"}};
    for (const Case& c : cases)
        for (const LineEnd lineEnd : {LineEnd::None, LineEnd::CR, LineEnd::LF, LineEnd::CRLF}) {
            const TransmitRequest request = parseTransmit(QString::fromLatin1(c.text), lineEnd, 0x1021);
            EXPECT_EQ(request.Action, TransmitRequest::Kind::Frame) << c.text;
            // The same bytes are expected for all four line ends, so a chosen CRLF must not reach
            // the frame.
            EXPECT_EQ(request.Bytes, hex(c.frame)) << c.text << int(lineEnd);
        }
    // Text for the receiver is no frame and has no length byte, so here the chosen line end is
    // added: one CR now, CR LF for the next request.
    const TransmitRequest off = parseTransmit(QStringLiteral("gps data off"), LineEnd::CR, 0x1021);
    EXPECT_EQ(off.Action, TransmitRequest::Kind::ReceiverText);
    EXPECT_EQ(off.Bytes, QByteArray("$PASHS,NME,POS,A,OFF\r"));
    const TransmitRequest on = parseTransmit(QStringLiteral("GPS data ON"), LineEnd::CRLF, 0x1021);
    EXPECT_EQ(on.Bytes, QByteArray("$PASHS,NME,POS,A,ON\r\n"));
}

TEST(TerminalLogic, TheLoggersOutputIsKnownFromTheFramesSentHoweverTyped)
{
    struct Case {
        const char* typed;
        // Three results are possible: true for output on, false for off, and an empty optional for
        // bytes that do not switch it.
        std::optional<bool> output; // nothing: the stream is left as it was
    };
    // The first four cases reach the same two frames by name and byte by byte. ColdStart is a
    // valid frame too, but it does not switch the output, so the result is empty.
    const QList<Case> cases{{"Serial data OFF", false},
                            {"SERIAL DATA ON", true},
                            {"<7><6><2><255><$9B><$1F>", false}, // the off frame typed byte by byte
                            {"<7><6><2><0><$85><$EF>", true},
                            {"<7><6><2><255><$9B><$1E>", {}}, // a wrong CRC: the logger ignores it
                            {"ColdStart", {}},
                            {"GPS data OFF", {}},
                            {"hello", {}}};
    for (const Case& c : cases)
        for (const LineEnd lineEnd : {LineEnd::None, LineEnd::CRLF}) {
            const TransmitRequest request = parseTransmit(QString::fromLatin1(c.typed), lineEnd, 0x1021);
            // Only the bytes are passed on, not the typed text. With CRLF the frame typed byte by
            // byte arrives as 07 06 02 FF 9B 1F 0D 0A, so the frame must be recognised with a line
            // end behind it.
            EXPECT_EQ(loggerOutputSetBy(request.Bytes, 0x1021), c.output) << c.typed << int(lineEnd);
        }
}

TEST(TerminalLogic, DebugSwitchesAndReceiverText)
{
    // The polynomial can be 0 throughout this test, as none of these texts is expected to become a
    // frame with a CRC.
    EXPECT_EQ(parseTransmit(QStringLiteral("zavo debug screen"), LineEnd::CR, 0).Action,
              TransmitRequest::Kind::Nothing);
    EXPECT_EQ(parseTransmit(QStringLiteral("Zavo Teko Debug"), LineEnd::CR, 0).Action,
              TransmitRequest::Kind::DebugOn);
    EXPECT_EQ(parseTransmit(QStringLiteral("ZAVO TEKO DEBUG OFF"), LineEnd::CR, 0).Action,
              TransmitRequest::Kind::DebugOff);
    // "<gps>" is a prefix and is taken off before sending. Read as an escape it would be an error
    // like "<abc>", as it holds no number.
    const TransmitRequest gps = parseTransmit(QStringLiteral("<gps>$PASHQ,PRT"), LineEnd::LF, 0);
    EXPECT_EQ(gps.Action, TransmitRequest::Kind::ReceiverText);
    EXPECT_EQ(gps.Bytes, QByteArray("$PASHQ,PRT\n"));
}

TEST(TerminalLogic, DebugFramesAreFoundAtEveryOffsetAndInEveryPieceSize)
{
    // The old decoder looked on a 2-byte grid and read past what had arrived.
    const auto values = SimulatedDebugStream::sampleValues(3);
    const QByteArray expected = SimulatedDebugStream::expectedLine(values);
    for (int offset = 0; offset <= 70; ++offset) {
        // The noise begins with "$" and goes on with "x": offset 5 gives "$xxxx". None of it may
        // appear in the shown text.
        const QByteArray noise = QByteArray(offset, 'x').replace(0, offset > 0 ? 1 : 0, "$");
        const QByteArray stream = noise + SimulatedDebugStream::frame(values) + SimulatedDebugStream::frame(values);
        // The pieces run from single bytes to large blocks, with 65, 66 and 67 to move the cut by
        // one byte at a time.
        for (const int piece : {1, 2, 3, 7, 65, 66, 67, 500}) {
            // A decoder keeps unfinished bytes between calls, so each combination needs a fresh
            // one.
            DebugDecoder decoder;
            QString shown;
            for (qsizetype at = 0; at < stream.size(); at += piece)
                shown += decoder.feed(stream.mid(at, piece));
            // Both frames must come out once each and in order, however the stream was cut; mid()
            // shortens the last piece at the end of the stream.
            EXPECT_EQ(shown.toLatin1(), expected + expected) << "offset " << offset << " piece " << piece;
            // What waits in the decoder stays within one frame, so leading noise cannot pile up in
            // it.
            EXPECT_LE(decoder.pending(), DebugDecoder::FrameSize);
        }
    }
}

TEST(TerminalLogic, DebugDecoderKeepsAPartFrameAndShowsNonNumbersAsZero)
{
    auto values = SimulatedDebugStream::sampleValues(0);
    values[0] = std::numeric_limits<float>::quiet_NaN();
    values[1] = std::numeric_limits<float>::infinity();
    const QByteArray frame = SimulatedDebugStream::frame(values);
    DebugDecoder decoder;
    // After 65 bytes the frame is still incomplete: no text comes out, but the bytes must be kept
    // for the next call.
    EXPECT_TRUE(decoder.feed(frame.first(65)).isEmpty());
    EXPECT_EQ(decoder.pending(), 65);
    const QString line = decoder.feed(frame.mid(65));
    // Values are numbered from 1 and shown with two decimals: values[0], not a number, is "1 -
    // 0.00", the infinite values[1] is "2 - 0.00", and values[2] keeps its sign as "3 - -0.50".
    EXPECT_TRUE(line.startsWith(QStringLiteral("1 - 0.00  2 - 0.00  3 - -0.50  "))) << line.toStdString();
    EXPECT_EQ(decoder.pending(), 0);
}

TEST(TerminalLogic, BoundedTextKeepsTheNewestPart)
{
    BoundedText text(100);
    text.append(QString(60, QLatin1Char('a')));
    // take() hands over what was added since the last take(), so a view can append it as long as
    // Replace is false.
    BoundedText::Update first = text.take();
    EXPECT_FALSE(first.Replace);
    EXPECT_EQ(first.Text.size(), 60);
    text.append(QString(60, QLatin1Char('b')));
    // 60 and 60 characters exceed the limit of 100, so at least 20 of the old "a" must go. How
    // many more go is left open; the new "b" must all stay.
    EXPECT_LE(text.text().size(), 100);
    EXPECT_TRUE(text.text().endsWith(QString(60, QLatin1Char('b'))));
    const BoundedText::Update second = text.take();
    EXPECT_TRUE(second.Replace); // older text went: the view shows the whole text anew
    EXPECT_EQ(second.Text, text.text());
    text.append(QStringLiteral("c"));
    // Only the new character is handed over, so the earlier trim must leave room below the limit.
    // Cut to exactly 100, the text would overflow again with this "c".
    EXPECT_EQ(text.take().Text, QStringLiteral("c"));
}

TEST(TerminalLogic, DisplayLinesBreakLongLinesOnlyForTheEye)
{
    DisplayLines lines(4);
    // CR LF becomes one line feed. In "cd ef gh" the blank after "cd" is the third character and
    // comes before the width of 4; the next one is the sixth, so the line breaks behind it.
    EXPECT_EQ(lines.convert(QStringLiteral("ab\r\ncd ef gh")), QStringLiteral("ab\ncd ef \ngh"));
    // The converter remembers how full the current line is. Without the reset the two characters
    // of "gh" would count towards the next line and move its break.
    lines.reset();
    const QString run(30, QLatin1Char('z')); // no blank at all: broken a little past the width
    // The break comes after 4 + Slack characters. The other 26 - Slack must not reach a second
    // break, which sets a lower bound for Slack.
    EXPECT_EQ(lines.convert(run), QString(4 + DisplayLines::Slack, QLatin1Char('z')) + QLatin1Char('\n') +
                                      QString(30 - 4 - DisplayLines::Slack, QLatin1Char('z')));

    DisplayLines hexLines(6); // two hex pairs a line; a pair is never cut, even when a line starts mid-pair
    EXPECT_EQ(hexLines.convert(QStringLiteral("x")), QStringLiteral("x"));
    // The "x" from the call before still counts: "x0A 0B " has seven characters, and the break
    // waits for the blank after the pair. The second line ends at exactly six with no line feed
    // after it.
    EXPECT_EQ(hexLines.convert(QStringLiteral("0A 0B 0C 0D ")), QStringLiteral("0A 0B \n0C 0D "));
}

TEST(TerminalLogic, TransmitListMergesWithoutRegardToCaseAndIsSavedSafely)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TERMINAL.TXT"));
    QStringList list = readyMadeTexts();
    // False means that the text was in the list already, in whatever case, and that nothing was
    // added.
    EXPECT_FALSE(addToTransmitList(list, QStringLiteral("COLDSTART")));
    EXPECT_TRUE(addToTransmitList(list, QStringLiteral("<65>hello")));
    EXPECT_TRUE(writeTransmitFile(path, list).isEmpty());
    // The two added lines must vanish in the merge: one differs from an entry only in case, the
    // other is empty. The spelling that came first stays.
    const QStringList lines = readTransmitFile(path).Lines << QStringLiteral("<65>HELLO") << QString();
    const QStringList merged = mergeTransmitList(readyMadeTexts(), lines).List;
    EXPECT_EQ(merged, list);

    // The save is made to break off after 5 bytes. The setting outlasts the call, so -1 switches
    // it off again before anything else is saved. An empty result means success, any other text a
    // failure.
    TSafeSave::SetFailureAfterBytes(5);
    const QString failure = writeTransmitFile(path, merged + QStringList{QStringLiteral("more")});
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(readTransmitFile(path).Lines.filter(QStringLiteral("more")).size(), 0); // the old file stays
    EXPECT_EQ(mergeTransmitList(readyMadeTexts(), readTransmitFile(path).Lines).List, list);
}

// Found by hand: every line was looked for in the whole list without regard to case, so 50 000 lines took half
// a minute with the window frozen. One pass over a set of the case-folded entries takes a blink.
TEST(TerminalLogic, MergingALongTransmitFileTakesOnePass)
{
    QStringList list;
    // One entry short of the limit: the single new text among the lines below just fits, so the
    // result is full but not truncated.
    for (int i = 0; i < MaxTransmitEntries - 1; ++i)
        list << QStringLiteral("Command %1").arg(i);
    QStringList lines;
    for (int i = 0; i < 50000; ++i)
        lines << (i % 2 ? list[i % list.size()].toUpper() : list[i % list.size()].toLower());
    // The same word in opposite case, with accented letters: comparing without regard to case must
    // work beyond ASCII. The first spelling is kept.
    lines << QStringLiteral("\u00c9t\u00e9") << QStringLiteral("\u00e9T\u00c9");
    QElapsedTimer clock;
    clock.start();
    const MergedTransmitList merged = mergeTransmitList(list, lines);
    EXPECT_LT(clock.elapsed(), 2000); // with a search per line, several seconds even without sanitizers
    EXPECT_EQ(merged.List, list + QStringList{QStringLiteral("\u00c9t\u00e9")});
    EXPECT_FALSE(merged.Truncated);
}

TEST(TerminalLogic, TheTransmitListTakesAtMostItsLimitOfEntries)
{
    QStringList lines;
    for (int i = 0; i < MaxTransmitEntries + 500; ++i)
        lines << QStringLiteral("<%1>").arg(i);
    const MergedTransmitList merged = mergeTransmitList(readyMadeTexts(), lines);
    EXPECT_TRUE(merged.Truncated);
    ASSERT_EQ(merged.List.size(), MaxTransmitEntries);
    EXPECT_EQ(merged.List.first(readyMadeTexts().size()), readyMadeTexts());
    // The ready-made texts come first and use up places. With a limit of 100 and 5 of them, 95
    // lines would fit, numbered from 0, so the last would be "<94>".
    EXPECT_EQ(merged.List.last(), QStringLiteral("<%1>").arg(MaxTransmitEntries - readyMadeTexts().size() - 1));
    EXPECT_FALSE(mergeTransmitList(readyMadeTexts(), lines.first(10)).Truncated);
}

TEST(TerminalLogic, ATransmitFileIsReadUpToItsByteLimitInWholeLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TERMINAL.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = QByteArray(99, 'x') + "\r\n"; // 101 bytes: the limit falls inside a line
    // The division rounds down, so the ten extra lines take the file well past the limit.
    const qint64 lines = MaxTransmitFileBytes / line.size() + 10;
    for (qint64 i = 0; i < lines; ++i)
        file.write(line);
    file.close();
    const TransmitFile read = readTransmitFile(path);
    EXPECT_TRUE(read.Truncated);
    // The rounded-down quotient is the number of lines that end within the limit; the piece of the
    // line cut by it is dropped.
    EXPECT_EQ(read.Lines.size(), MaxTransmitFileBytes / line.size());
    EXPECT_EQ(read.Lines.last(), QString(99, QLatin1Char('x')));
    EXPECT_FALSE(parseTransmitFile("a\r\nb").Truncated);
    EXPECT_EQ(parseTransmitFile("a\r\nb").Lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The second argument says that the data was cut off: "b" has no line end, so it may be only
    // part of a line and is left out. Without it "b" counts as a whole line.
    EXPECT_EQ(parseTransmitFile("a\r\nb", true).Lines, QStringList{QStringLiteral("a")});
    EXPECT_TRUE(readTransmitFile(dir.filePath(QStringLiteral("none.txt"))).Lines.isEmpty());
}

TEST(TerminalLogic, LogFileIsFramedByStartAndEndLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    {
        LogFile log;
        ASSERT_TRUE(log.start(path));
        // Byte 0 and the carriage return are turned into text first; E9 stays one character and
        // has to come back as one byte in the file.
        EXPECT_TRUE(log.write(receiveText(QByteArray("H\0\r\xE9", 4), ReceiveFormat::Ascii)));
        EXPECT_TRUE(log.stop());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const QByteArray dashes(38, '-');
    const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d:\\d\\d$"));
    const QList<QByteArray> lines = content.split('\n');
    // The split is at the line feed only, so each line keeps its CR. The seventh part is the empty
    // rest after the last line feed.
    ASSERT_EQ(lines.size(), 7) << content.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Start Log "));
    // mid(10) skips "Start Log " and chopped(1) removes the CR, which leaves the date and time.
    EXPECT_TRUE(stamp.match(QString::fromLatin1(lines[0].mid(10).chopped(1))).hasMatch());
    EXPECT_EQ(lines[1], dashes + "\r");
    EXPECT_EQ(lines[2], QByteArray("H<0>\r"));
    EXPECT_EQ(lines[3], QByteArray("\xE9\r")); // the received byte itself, then the empty line's end
    EXPECT_EQ(lines[4], dashes + "\r");
    EXPECT_TRUE(lines[5].startsWith("End Log "));
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST(TerminalLogic, AFailedLogWriteClosesTheLog)
{
    LogFile log;
    // On Linux this device refuses every write as if the disk were full; without it the test could
    // not show anything.
    ASSERT_TRUE(QFile::exists(QStringLiteral("/dev/full")));
    // The start lines are flushed at once, so a full disk already refuses them.
    EXPECT_FALSE(log.start(QStringLiteral("/dev/full")));
    EXPECT_FALSE(log.isOpen());
    EXPECT_FALSE(log.write(QStringLiteral("x")));
}

TEST(ASCIIChartTest, GridTextAndColours)
{
    struct Case {
        int column, row;
        const char* text;
    };
    // Row 0 and column 0 hold the hex digits as headings. Elsewhere the code is (row - 1) * 16 +
    // column - 1: column 2, row 5 gives 4 * 16 + 1 = 65, "A".
    const QList<Case> cases{{0, 0, ""},    {1, 0, "0"},   {16, 0, "F"},  {0, 1, "0"},   {0, 8, "7"},
                            {1, 1, "NUL"}, {16, 1, "SI"}, {1, 2, "DLE"}, {16, 2, "US"}, {1, 3, "SP"},
                            {2, 3, "!"},   {1, 4, "0"},   {2, 5, "A"},   {16, 8, "DEL"}, {15, 8, "~"}};
    for (const Case& c : cases)
        EXPECT_EQ(ASCIIChart::cellText(c.column, c.row), QString::fromLatin1(c.text)) << c.column << "," << c.row;
    EXPECT_EQ(ASCIIChart::codeAt(3, 5), 66);
    // A heading cell has no code and gives -1.
    EXPECT_EQ(ASCIIChart::codeAt(0, 5), -1);

    const QColor control(238, 255, 238), punctuation(255, 255, 221), digit(255, 238, 221), letter(238, 221, 255);
    for (int code = 0; code < 128; ++code) {
        // Punctuation is what remains after the other groups. The space, 32, counts as a control
        // character, while DEL, 127, falls through to punctuation.
        QColor expected = punctuation;
        if (code <= 32)
            expected = control;
        else if (code >= '0' && code <= '9')
            expected = digit;
        else if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))
            expected = letter;
        EXPECT_EQ(ASCIIChart::codeColour(code), expected) << code;
    }
}

TEST(ASCIIChartTest, LegendHas34LinesWithCrLfBetween)
{
    const QString legend = ASCIIChart::legend();
    const QStringList lines = legend.split(QStringLiteral("\r\n"));
    // Codes 0 to 32 make 33 lines and DEL is the 34th, so up to 32 the line index is the code
    // itself.
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines.first(), QStringLiteral("NUL - Null char"));
    EXPECT_EQ(lines[17], QStringLiteral("DC1 - (XON) device control 1"));
    EXPECT_EQ(lines[19], QStringLiteral("DC3 - (XOFF) Device control 3"));
    EXPECT_EQ(lines[32], QStringLiteral("SP - Space"));
    EXPECT_EQ(lines.last(), QStringLiteral("DEL - delete"));
    EXPECT_FALSE(legend.endsWith(QStringLiteral("\n")));
    // 34 lines need 33 separators; equal counts of CR and LF rule out a stray one inside a line.
    EXPECT_EQ(legend.count(QLatin1Char('\n')), 33);
    EXPECT_EQ(legend.count(QLatin1Char('\r')), 33);
}

TEST(TerminalLogic, TextsHaveTheirEnglishWords)
{
    // The wording is compared exactly, so a changed English text must be changed here too.
    EXPECT_EQ(Translations::tr("IDS_CLEAR"), QStringLiteral("Clear"));
    EXPECT_EQ(Translations::tr("IDS_TERM_SEND"), QStringLiteral("Send"));
    EXPECT_EQ(Translations::tr("IDS_TERM_TXERROR"), QStringLiteral("Error in text to transmit"));
}
