// Input no logger writes: truncated files, junk, very wide headers and a line without end. Each gives a
// message or a load report entry and leaves the program usable; none crashes, hangs or reads past a buffer.
#include "LoadTestSupport.h"

#include <QDir>
#include <QIODevice>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstring>

using namespace LoadTest;

namespace {

// A file of \a size bytes that starts with \a start and goes on with 'x' up to its end: a line without a
// line end as long as wanted, without holding it in memory.
class EndlessLine : public QIODevice {
public:
    // The bytes are made on demand in readData, so the two gigabytes of
    // TwoGigabyteLineWithoutLineEnd cost no more memory than the start text.
    EndlessLine(QByteArray start, qint64 size) : m_start(std::move(start)), m_size(size)
    {
        // Unbuffered keeps QIODevice from reading ahead on its own, so delivered counts what the
        // reader asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_size; }
    qint64 delivered = 0;

protected:
    // Builds the piece at pos() from up to two parts: what is left of m_start, then 'x'. With a
    // start of 39 bytes, a read of 100 at position 0 copies 39 and fills 61; a read at position
    // 100 is filled with 'x' alone.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 count = std::min(maxSize, m_size - at);
        // At or past m_size there is nothing left. Returning here also keeps a negative count away
        // from memcpy and memset, where it would turn into a huge size_t.
        if (count <= 0)
            return 0;
        qint64 done = 0;
        if (at < m_start.size()) {
            done = std::min<qint64>(count, m_start.size() - at);
            std::memcpy(data, m_start.constData() + at, size_t(done));
        }
        std::memset(data + done, 'x', size_t(count - done));
        delivered += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_start;
    qint64 m_size;
};

// For input that may load or fail, depending on where it is cut or what the junk holds: either is
// accepted, but a failure has to carry a message.
void expectUsableOutcome(const TLoadOutcome& outcome)
{
    if (outcome.Status == TLoadStatus::Failed) {
        EXPECT_FALSE(outcome.Message.isEmpty());
    }
}

} // namespace

TEST(BadInput, TruncatedFilesLoadWhatTheyHoldOrSayWhy)
{
    const QByteArray whole = fixture("steady_10hz.zav", "\r\n");
    // Size 0, the empty file, is the first case. Steps of 7 put the cuts at varying places within
    // lines without loading the file once per byte.
    for (qsizetype size = 0; size < whole.size(); size += 7) {
        SCOPED_TRACE(size);
        // A new environment for each size, so the count below cannot come from samples of an
        // earlier, longer piece.
        Environment env;
        const TLoadOutcome outcome = env.load(whole.left(size));
        expectUsableOutcome(outcome);
        if (outcome.Loaded()) {
            EXPECT_LE(env.count(1), 30);
        }
    }
}

TEST(BadInput, BinaryJunk)
{
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 20; ++round) {
        QByteArray junk(4096 + round * 997, Qt::Uninitialized);
        for (char& c : junk)
            c = char(random.bounded(256));
        // Odd rounds put a well-formed header and a [data] line before the junk, so that it stands
        // where data lines are expected; even rounds start with junk at once.
        if (round % 2)
            junk.prepend("[header]\r\nsatellites\r\ntime\r\n\r\n[data]\r\n");
        for (const QString& path : {QStringLiteral("/data/junk.zav"), QStringLiteral("/data/junk.ksn")}) {
            Environment env;
            expectUsableOutcome(env.load(junk, path));
        }
    }
}

TEST(BadInput, HeaderWithFiveHundredColumns)
{
    QStringList names{QStringLiteral("satellites"), QStringLiteral("time")};
    for (int n = 1; n <= 498; ++n)
        names << QStringLiteral("channel %1").arg(n);
    QStringList data;
    for (const QString& line : steadyLines(30, 10)) {
        // Keeps satellites and time of a good line and adds 498 constants. Column "channel n"
        // holds n in every sample, so a value read back tells which column it came from.
        QStringList fields = line.split(QLatin1Char(' ')).mid(0, 2);
        for (int n = 1; n <= 498; ++n)
            fields << QString::number(n);
        data << fields.join(QLatin1Char(' '));
    }
    Environment env;
    const TLoadOutcome outcome = env.load(zavFile(names, {QStringLiteral("Log Rate (Hz) : 10")}, data));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(outcome.Counters.BadLines, 0);
    EXPECT_EQ(env.globals.FileData.StandardChannelCount, 255); // the count the run keeps is a byte
    // Ids count from 301: "channel 1" is 301 and holds 1, "channel 32" is 332 and holds 32.
    // CANChannels counts from 0, so the same channel is at index 31.
    EXPECT_EQ(env.value(301, 1, 7), 1.0);
    EXPECT_EQ(env.value(332, 1, 7), 32.0);
    EXPECT_EQ(env.globals.CANChannels[31]->Name, QStringLiteral("channel 32"));
}

TEST(BadInput, ManyThousandHeaderNames)
{
    QStringList names;
    for (int n = 0; n < 20000; ++n)
        names << QStringLiteral("n%1").arg(n);
    Environment env;
    const TLoadOutcome outcome = env.load(zavFile(names, {QStringLiteral("Log Rate (Hz) : 10")}, {"1 2", "3 4"}));
    EXPECT_FALSE(outcome.Loaded());
    EXPECT_EQ(outcome.Message, QStringLiteral("Invalid file type\r\nFile contains no data"));
}

TEST(BadInput, TwoGigabyteLineWithoutLineEnd)
{
    Environment env;
    // The LL suffix makes the product 64 bits wide; 2 * 1024 * 1024 * 1024 is 2^31, one more than
    // a 32-bit int can hold.
    EndlessLine device("File created on 15/03/2009 at 14:27:38 ", 2LL * 1024 * 1024 * 1024);
    const TLoadOutcome outcome = env.loadDevice(device, QStringLiteral("/data/endless.zav"));
    EXPECT_FALSE(outcome.Loaded());
    EXPECT_TRUE(outcome.Message.startsWith(QStringLiteral("Invalid file type\r\n") +
                                           QDir::toNativeSeparators(QStringLiteral("/data/endless.zav")) +
                                           QStringLiteral("\r\nLine 1 reads \"File created on")))
        << outcome.Message.toStdString();
    EXPECT_EQ(device.delivered, device.size()); // read once to its end, never held
}

TEST(BadInput, OverlongDataLineIsAWrongFieldCount)
{
    Environment env;
    const QByteArray start = zavFile(BasicNames, {QStringLiteral("Log Rate (Hz) : 10")}, steadyLines(30, 10));
    // The 64 MiB of 'x' follow the 30 good data lines, so they are met as one more line of the
    // data section: one bad line, and the 30 samples before it stay.
    EndlessLine device(start, start.size() + 64LL * 1024 * 1024);
    const TLoadOutcome outcome = env.loadDevice(device, QStringLiteral("/data/long.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(outcome.Counters.BadLines, 1);
}

TEST(BadInput, SectionLinesAndNulBytes)
{
    QByteArray bytes = fixture("steady_10hz.zav", "\r\n");
    bytes.insert(bytes.indexOf("[comments]"), QByteArray("[\0]\r\n\0\0\0\r\n[[[[\r\n", 14));
    Environment env;
    const TLoadOutcome outcome = env.load(bytes);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
}

TEST(BadInput, ProgramStaysUsableAfterBadFiles)
{
    // One environment for all three loads, unlike the loops above: the last load has to work on
    // whatever state the first two left behind. Their outcomes are dropped on purpose.
    Environment env;
    (void)env.load(QByteArray("\xff\xfe[data]\r\n\r\n\r\n", 13));
    (void)env.load(QByteArray(), QStringLiteral("/data/empty.ksn"));
    const TLoadOutcome outcome = env.load(fixture("steady_10hz.zav"));
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_EQ(env.count(1), 30);
}
