// Lines read ahead on other threads must be exactly the lines, fields and numbers the calling thread would
// read itself, in file order, however many workers there are; stopping early, a failing device and a slow one
// must neither hang nor lose the window's events.
#include "datafiles/uZAV_FileReader.h"
#include "datafiles/uZAV_LineBatches.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Column 2 is left out, so results are indexed by place in this list and not by column number:
// values[2] belongs to column 3.
const std::vector<int> Wanted = {0, 1, 3, 4};

struct ReadLine {
    TSplitLine split;
    std::vector<double> values;
    // char instead of bool, because the reader writes its flags through a plain pointer and
    // std::vector<bool> has no data() to give one.
    std::vector<char> ok;
    bool overlong = false;
    bool last = false;
};

bool sameBits(double a, double b)
{
    // Comparing the bytes is stricter than ==: it tells -0.0 from 0.0 and lets a NaN equal the
    // same NaN. Both ways of reading must give identical doubles, not merely close ones.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void expectSame(const std::vector<ReadLine>& expected, const std::vector<ReadLine>& got)
{
    // ASSERT leaves this function on different sizes, as the loop indexes both lists by the same
    // i.
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(expected[i].split.Count, got[i].split.Count);
        EXPECT_EQ(expected[i].split.BufferOverflow, got[i].split.BufferOverflow);
        EXPECT_EQ(expected[i].split.MentionsBuffer, got[i].split.MentionsBuffer);
        EXPECT_EQ(expected[i].overlong, got[i].overlong);
        EXPECT_EQ(expected[i].last, got[i].last);
        EXPECT_EQ(expected[i].ok, got[i].ok);
        for (size_t k = 0; k < Wanted.size(); ++k) {
            // Where the conversion failed, the value is not part of the result and is not
            // compared. The flags themselves were compared just before, so both sides agree on
            // which columns count.
            if (expected[i].ok[k]) {
                EXPECT_TRUE(sameBits(expected[i].values[k], got[i].values[k])) << "column " << k;
            }
        }
    }
}

// The calling thread's own reading, line by line.
std::vector<ReadLine> readHere(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TZAV_FileReader reader(buffer);
    TLineFields fields;
    fields.SetWanted(Wanted);
    std::vector<ReadLine> lines;
    // The text is a view and owns no characters, so its fields are converted before the next
    // ReadLine.
    std::string_view text;
    bool overlong = false;
    while (reader.ReadLine(text, overlong)) {
        ReadLine line;
        line.values.assign(Wanted.size(), 0.0);
        line.ok.assign(Wanted.size(), 0);
        line.split = fields.Read(text, '.', line.values.data(), line.ok.data());
        line.overlong = overlong;
        // AtEnd is asked after the line was taken, so it is true for the last line. That is the
        // answer IsLast has to match.
        line.last = reader.AtEnd();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ReadLine> readAhead(QIODevice& device, int workers)
{
    TZAV_FileReader reader(device);
    std::vector<ReadLine> lines;
    {
        // The inner block ends the batches, and with them the use of the reader, before the result
        // is returned.
        TZAV_LineBatches batches(reader, Wanted, '.', workers);
        TZAV_LineBatches::Line line;
        while (batches.Next(line)) {
            ReadLine copy;
            copy.split = line.Split;
            // The line hands out pointers to as many values and flags as there are wanted columns.
            // They are copied, so the result does not depend on storage that belongs to the
            // batches.
            copy.values.assign(line.Values, line.Values + Wanted.size());
            copy.ok.assign(line.Ok, line.Ok + Wanted.size());
            copy.overlong = line.Overlong;
            copy.last = line.IsLast;
            lines.push_back(std::move(copy));
        }
    }
    return lines;
}

std::vector<ReadLine> readAhead(const QByteArray& bytes, int workers)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAhead(buffer, workers);
}

// Many batches' worth of lines of every kind the sample pass meets.
QByteArray mixedFile()
{
    QByteArray bytes;
    const char* const ends[] = {"\r\n", "\n", "\r"};
    for (int i = 0; i < 12000; ++i) {
        QByteArray line = QByteArray::number(i % 13) + " " +
                          QByteArray::number(123456.25 + i * 0.01, 'f', 2) + " +051.12345 -000.54321 " +
                          QByteArray::number(i * 1.5e-3, 'E', 5);
        // 997 leaves remainder 1 when divided by 3, so a special line meets another line end each
        // time it returns: the one at 5 ends in CR, the one at 1002 in CR LF, the one at 1999 in
        // LF.
        switch (i % 997) {
        case 5:
            line = "Buffer Overflow";
            break;
        case 6:
            line = "x BUFFER 1 2 3";
            break;
        case 7:
            line = "009 12.5 \"quoted\" 1,5 NAN";
            // The fourth column, "1,5", has a comma although the decimal sign is a point, and the
            // fifth is NAN. Both are wanted columns, so both ways of reading must judge them
            // alike.
            break;
        case 8:
            line = "";
            break;
        case 9:
            line = "  \t ";
            break;
        case 10:
            line = "1 2";
            break;
        case 11:
            // The wanted columns 3 and 4 hold numbers too large and too small for a double, while
            // "junk" falls in the column that is not wanted.
            line = "009 12.5 junk 1e999 -1e-999";
            break;
        default:
            break;
        }
        // Ten characters over the longest line the reader takes, to set the overlong flag. It
        // comes early and once, so the lines after it show that reading recovers.
        if (i == 12) line = QByteArray(TZAV_FileReader::MaxLineLength + 10, '7');
        bytes += line + ends[i % 3];
    }
    bytes += "1 2 3 4 5"; // a last line without a line end
    return bytes;
}

// A device whose reads are slow, as a card or a network folder can be.
class SlowDevice : public QIODevice
{
public:
    // The device opens itself, so it can be handed to a reader at once.
    explicit SlowDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Each read takes 150 ms, long enough for the calling thread to run out of lines and have
        // to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const qint64 count = std::min<qint64>(maxSize, m_bytes.size() - pos());
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// A device that fails after a number of bytes, as a card pulled out during a load.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QByteArray bytes, qint64 failAt) : m_bytes(std::move(bytes)), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // A return of -1 is how a QIODevice reports an error, as opposed to running out of data.
        if (pos() >= m_failAt) return -1;
        // A read is cut at the failure point, so all bytes before it are delivered and the error
        // comes with the next read.
        const qint64 count = std::min<qint64>({maxSize, m_bytes.size() - pos(), m_failAt - pos()});
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_failAt;
};

} // namespace

TEST(LineBatches, GiveWhatTheCallingThreadReadsInFileOrder)
{
    const QByteArray bytes = mixedFile();
    const std::vector<ReadLine> expected = readHere(bytes);
    // Guards the test itself: the loop writes 12000 lines and one more follows without a line end.
    // If the direct reading lost lines, the comparison would prove little.
    ASSERT_GT(expected.size(), size_t(12000));
    // One worker still reads on another thread. With two or three, batches can finish out of order
    // and have to be put back into file order.
    for (const int workers : {1, 2, 3}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        expectSame(expected, readAhead(bytes, workers));
    }
}

TEST(LineBatches, SmallFiles)
{
    // These are the edges of a file: no bytes, a single line end, one line with and without its
    // end, and empty lines alone. Each must give the same lines and the same last-line flag as
    // direct reading.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n"), QByteArray("1 2 3 4 5"),
                                    QByteArray("1 2 3 4 5\r\n"), QByteArray("\n\n\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        for (const int workers : {1, 2})
            expectSame(readHere(bytes), readAhead(bytes, workers));
    }
}

TEST(LineBatches, StoppingEarlyEndsTheOtherThreads)
{
    const QByteArray bytes = mixedFile();
    // Taking 0, 1 or 3000 of the 12001 lines leaves the other threads at different stages of their
    // work when the batches are destroyed.
    for (const int workers : {1, 3})
        for (const int taken : {0, 1, 3000}) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            TZAV_FileReader reader(buffer);
            // Declared after the buffer and the reader, so it is destroyed before them and its
            // threads end while both still exist. A thread that did not end would show as a hang
            // here.
            TZAV_LineBatches batches(reader, Wanted, '.', workers);
            TZAV_LineBatches::Line line;
            for (int i = 0; i < taken; ++i)
                ASSERT_TRUE(batches.Next(line));
        }
}

TEST(LineBatches, ASlowDeviceLetsEventsRunAndCanBeStopped)
{
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "1 2 3 4 5\r\n";
    for (const int workers : {1, 2}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        SlowDevice device(bytes);
        TZAV_FileReader reader(device);
        int pieces = 0;
        // Set before the batches are made, so that they find a callback to put aside and later
        // give back.
        reader.OnPiece = [&pieces] { ++pieces; };
        int waits = 0;
        {
            TZAV_LineBatches batches(reader, Wanted, '.', workers);
            // Returns true twice and false the third time, which asks for a stop. Next then
            // returns false and the loop below ends long before all 20000 lines are read.
            batches.WhileWaiting = [&waits] { return ++waits < 3; };
            TZAV_LineBatches::Line line;
            while (batches.Next(line)) {
            }
        }
        // Exactly 3: waiting did call back, and after the refusal it was not asked again.
        EXPECT_EQ(waits, 3);
        // The reader's own callback is for the calling thread: not called meanwhile, given back afterwards.
        EXPECT_EQ(pieces, 0);
        // Calling an empty std::function throws, so the test first makes sure that the callback is
        // back in place.
        ASSERT_TRUE(reader.OnPiece);
        reader.OnPiece();
        EXPECT_EQ(pieces, 1);
    }
}

TEST(LineBatches, AFailingDeviceEndsTheLinesAndIsReported)
{
    QByteArray bytes;
    for (int i = 0; i < 50000; ++i)
        bytes += "1 2 3 4 5\r\n";
    for (const int workers : {1, 2}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        // The file has 50000 * 11 = 550000 bytes, so the device fails a little past the middle.
        FailingDevice device(bytes, 300000);
        TZAV_FileReader reader(device);
        size_t lines = 0;
        {
            TZAV_LineBatches batches(reader, Wanted, '.', workers);
            TZAV_LineBatches::Line line;
            while (batches.Next(line))
                ++lines;
        }
        // Asked once the batches are gone: an error met on another thread must still be visible in
        // the reader.
        EXPECT_TRUE(reader.Failed());
        // 300000 / 11 is 27272 whole lines with 8 bytes over, which may count as one more cut
        // line, so the limit is 27273.
        EXPECT_LE(lines, size_t(300000 / 11 + 1));
        EXPECT_GT(lines, size_t(0));
    }
}
