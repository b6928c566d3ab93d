// The streaming reader under the loader: line ends of every kind, also where a CR LF pair is split between
// two pieces read from the file, over-long lines, and raw bytes for binary records.
#include "datafiles/uZAV_FileReader.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Lines {
    std::vector<std::string> text;
    std::vector<bool> overlong;
};

Lines readAll(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TZAV_FileReader reader(buffer);
    Lines lines;
    std::string_view line;
    bool overlong = false;
    while (reader.ReadLine(line, overlong)) {
        lines.text.emplace_back(line);
        lines.overlong.push_back(overlong);
    }
    return lines;
}

// The size of the first piece the reader takes from a device.
constexpr qsizetype Piece = 2 * TZAV_FileReader::MaxLineLength + 64;

} // namespace

struct LineEndCase {
    const char* name;
    QByteArray bytes;
    std::vector<std::string> lines;
};

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, SplitAsWritten)
{
    EXPECT_EQ(readAll(GetParam().bytes).text, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    FileReader, LineEnds,
    ::testing::Values(LineEndCase{"CrLf", "a\r\nb\r\n", {"a", "b"}}, LineEndCase{"Lf", "a\nb\n", {"a", "b"}},
                      LineEndCase{"Cr", "a\rb\r", {"a", "b"}}, LineEndCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      LineEndCase{"EmptyLines", "\r\n\n\r\r\n", {"", "", "", ""}},
                      LineEndCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                      LineEndCase{"NoLineEndAtAll", "abc", {"abc"}}, LineEndCase{"Empty", "", {}},
                      LineEndCase{"NulBytesStayInTheLine", QByteArray("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines of every length up to a few dozen bytes, so that a line end falls on every place of a step of the
// search, with bytes on either side that are close to CR and LF but are neither.
TEST(FileReader, LineEndsAtEveryPlace)
{
    const char* const ends[] = {"\r\n", "\n", "\r"};
    QByteArray bytes;
    std::vector<std::string> expected;
    for (int length = 0; length < 70; ++length) {
        std::string line;
        for (int i = 0; i < length; ++i)
            line += "\t\v\f\x0e" "8 9"[(i + length) % 7];
        bytes += QByteArray::fromStdString(line) + ends[length % 3];
        expected.push_back(line);
    }
    EXPECT_EQ(readAll(bytes).text, expected);
}

TEST(FileReader, CrLfSplitBetweenTwoPieces)
{
    QByteArray bytes;
    const qsizetype lines = (Piece - 200) / 100;
    for (qsizetype i = 0; i < lines; ++i)
        bytes += QByteArray(99, 'y') + '\n';
    const qsizetype filler = Piece - 1 - bytes.size();
    bytes += QByteArray(filler, 'z') + "\r\nnext\r\n";
    ASSERT_EQ(bytes[Piece - 1], '\r');
    const Lines read = readAll(bytes);
    ASSERT_EQ(read.text.size(), size_t(lines + 2));
    EXPECT_EQ(read.text[size_t(lines)], std::string(size_t(filler), 'z'));
    EXPECT_EQ(read.text[size_t(lines) + 1], "next");
}

TEST(FileReader, OverlongLineIsCutAndMarked)
{
    QByteArray bytes = "first\r\n";
    bytes += QByteArray(3 * TZAV_FileReader::MaxLineLength, 'x');
    bytes += "\r\nlast";
    const Lines lines = readAll(bytes);
    ASSERT_EQ(lines.text.size(), 3U);
    EXPECT_EQ(lines.text[1].size(), size_t(TZAV_FileReader::MaxLineLength));
    EXPECT_EQ(lines.overlong, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(lines.text[2], "last");
}

TEST(FileReader, CountLinesAsReadLineGivesThem)
{
    QBuffer buffer;
    buffer.setData("ab\r\n\r\nabcd\nx");
    buffer.open(QIODevice::ReadOnly);
    TZAV_FileReader reader(buffer);
    qint64 total = 0, longEnough = 0;
    reader.CountLines(2, total, longEnough);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(longEnough, 2);
    EXPECT_TRUE(reader.AtEnd());
}

// CountLines counts what ReadLine gives: line ends of every kind, also where they fall at the end of what
// was read so far (a CR LF split between two pieces, a CR at the very end), over-long lines and a last line
// without its end, for several shortest lengths.
TEST(FileReader, CountLinesCountsWhatReadLineGives)
{
    std::vector<QByteArray> files = {"",      "a",         "a\r",        "a\r\n",  "\r\n\n\r\r\n",
                                     "a\n\rb", "ab\r\n\r\nabcd\nx", "a\r\nb\nc\rd"};
    // A CR LF split at the end of the first piece a file is read in (a quarter of a megabyte), and at the end of
    // the buffer.
    for (const qsizetype split : {qsizetype(256) << 10, Piece}) {
        QByteArray bytes;
        while (bytes.size() < split - 200)
            bytes += QByteArray(99, 'y') + '\n';
        bytes += QByteArray(split - 1 - bytes.size(), 'z') + "\r\nnext\r\n";
        files.push_back(bytes);
    }
    {
        // Short lines of every length and end over several pieces.
        const char* const ends[] = {"\r\n", "\n", "\r"};
        QByteArray bytes;
        for (int line = 0; bytes.size() < 3 * Piece; ++line)
            bytes += QByteArray(line % 83, char('0' + line % 10)) + ends[line % 3];
        files.push_back(bytes + "tail");
    }
    files.push_back("first\r\n" + QByteArray(3 * TZAV_FileReader::MaxLineLength, 'x') + "\r\nlast\r\n");
    files.push_back("first\n" + QByteArray(TZAV_FileReader::MaxLineLength, 'x') + "\n" +
                    QByteArray(TZAV_FileReader::MaxLineLength + 1, 'w') + "\r");
    for (const QByteArray& bytes : files)
        for (const qint64 shortest :
             {qint64(0), qint64(1), qint64(2), qint64(5), qint64(60), 2 * TZAV_FileReader::MaxLineLength}) {
            const Lines lines = readAll(bytes);
            qint64 longEnough = 0;
            for (size_t i = 0; i < lines.text.size(); ++i)
                longEnough += lines.overlong[i] || qint64(lines.text[i].size()) >= shortest ? 1 : 0;
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            TZAV_FileReader reader(buffer);
            qint64 total = -1, counted = -1;
            EXPECT_TRUE(reader.CountLines(shortest, total, counted));
            EXPECT_EQ(total, qint64(lines.text.size())) << bytes.size() << " bytes, shortest " << shortest;
            EXPECT_EQ(counted, longEnough) << bytes.size() << " bytes, shortest " << shortest;
            EXPECT_TRUE(reader.AtEnd());
        }
}

TEST(FileReader, BytesAfterASeek)
{
    QBuffer buffer;
    buffer.setData("[DATA]\r\n$\x01\x02\r\n");
    buffer.open(QIODevice::ReadOnly);
    TZAV_FileReader reader(buffer);
    std::string_view line;
    bool overlong = false;
    ASSERT_TRUE(reader.ReadLine(line, overlong));
    EXPECT_EQ(reader.Position(), 8);
    std::uint8_t bytes[8] = {};
    EXPECT_EQ(reader.ReadBytes(bytes, 8), 5);
    EXPECT_EQ(bytes[1], 1);
    ASSERT_TRUE(reader.Seek(9));
    EXPECT_EQ(reader.ReadBytes(bytes, 1), 1);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_TRUE(reader.Seek(1000)); // beyond the end: at the end
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.ReadLine(line, overlong));
}
