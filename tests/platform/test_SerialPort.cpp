#include "platform/SerialPort.h"
#include "platform/Waiting.h"
#include "support/PseudoTerminal.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

namespace
{
constexpr int TimeoutMs = 5000;

bool waitFor(const std::function<bool()>& done)
{
    return Waiting::waitUntil(done, TimeoutMs) == Waiting::WaitResult::Done;
}

// Waits until the terminal holds input for its reader, without taking it: a second descriptor of the same
// terminal sees the same input queue.
bool deviceHoldsInput(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    pollfd watch{fd, POLLIN, 0};
    const bool ready = ::poll(&watch, 1, TimeoutMs) == 1 && (watch.revents & POLLIN) != 0;
    ::close(fd);
    return ready;
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(1234);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// A port opened on a fresh pseudo-terminal with the logger link's settings.
class SerialPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isOpen()) << pty.errorString().toStdString();
        port.setPortName(pty.slavePath());
        port.setBaudRate(115200);
        port.setDtr(true);
        port.setRts(false);
        port.setFlowControl(QSerialPort::NoFlowControl);
        port.setReadBufferSize(131072);
    }

    PseudoTerminal pty;
    SerialPort port;
};
} // namespace

TEST_F(SerialPortTest, OpensAPseudoTerminalAlthoughItRefusesDtrAndRts)
{
    QSignalSpy opened(&port, &SerialPort::openChanged);
    const SerialOpenResult result = port.open();
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_TRUE(port.isOpen());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0][0].toBool());
}

TEST_F(SerialPortTest, OpensAtEveryRateTheLinksUse)
{
    for (const qint32 rate : {9600, 38400, 115200, 1000000}) {
        port.setBaudRate(rate);
        const SerialOpenResult result = port.open();
        EXPECT_TRUE(result.ok) << rate << ": " << result.message.toStdString();
        port.close();
    }
}

TEST_F(SerialPortTest, BytesWrittenReachTheOtherSide)
{
    ASSERT_TRUE(port.open().ok);
    const QByteArray bytes("hello\x00\xff", 7);
    EXPECT_EQ(port.write(bytes), bytes.size());
    EXPECT_EQ(pty.read(bytes.size(), TimeoutMs), bytes);
    EXPECT_EQ(port.bytesToWrite(), 0);
}

TEST_F(SerialPortTest, OutputQueueEmptiesAsTheEventLoopRuns)
{
    ASSERT_TRUE(port.open().ok);
    ASSERT_EQ(port.write(QByteArray(64, 'x')), 64);
    EXPECT_GT(port.bytesToWrite(), 0);
    EXPECT_TRUE(waitFor([this] { return port.bytesToWrite() == 0; }));
}

TEST_F(SerialPortTest, WriteNowHandsBytesOverWithoutTheEventLoop)
{
    ASSERT_TRUE(port.open().ok);
    EXPECT_EQ(port.writeNow(QByteArray("\xFF\x04\x00\x0C", 4)), 4);
    EXPECT_EQ(port.bytesToWrite(), 0);
    EXPECT_EQ(pty.read(4, TimeoutMs), QByteArray("\xFF\x04\x00\x0C", 4));
}

// Bytes still queued by write() go out before those handed to writeNow(), and a block larger than the device
// takes at once is queued whole.
TEST_F(SerialPortTest, WriteNowKeepsTheOrderAndQueuesWhatTheDeviceCannotTake)
{
    ASSERT_TRUE(port.open().ok);
    const QByteArray block = randomBytes(200 * 1024);
    ASSERT_EQ(port.write("first:"), 6);
    ASSERT_EQ(port.writeNow("second:"), 7);
    ASSERT_EQ(port.writeNow(block), block.size());
    EXPECT_EQ(pty.read(13 + block.size(), 20000), "first:second:" + block);
    EXPECT_EQ(port.writeNow("x"), 1);
    EXPECT_EQ(pty.read(1, TimeoutMs), "x");
    port.close();
    EXPECT_EQ(port.writeNow("x"), -1);
}

TEST_F(SerialPortTest, BytesReceivedRaiseRxCharAndCanBeRead)
{
    ASSERT_TRUE(port.open().ok);
    QSignalSpy rx(&port, &SerialPort::rxChar);
    ASSERT_TRUE(pty.write("$ZAVO\r\n"));
    ASSERT_TRUE(waitFor([this] { return port.bytesAvailable() >= 7; }));
    ASSERT_GE(rx.size(), 1);
    EXPECT_GT(rx.last()[0].toLongLong(), 0);
    EXPECT_EQ(port.read(3), "$ZA");
    EXPECT_EQ(port.bytesAvailable(), 4);
    EXPECT_EQ(port.readAll(), "VO\r\n");
    EXPECT_EQ(port.bytesAvailable(), 0);
    EXPECT_TRUE(port.read(10).isEmpty());
    EXPECT_TRUE(port.read(0).isEmpty());
    EXPECT_TRUE(port.read(-1).isEmpty());
}

// What the device holds is taken in on request, without a round of events; a look that finds nothing leaves the
// port as it was.
TEST_F(SerialPortTest, FetchPendingTakesInWhatTheDeviceHoldsWithoutTheEventLoop)
{
    ASSERT_TRUE(port.open().ok);
    QSignalSpy rx(&port, &SerialPort::rxChar);
    QSignalSpy lost(&port, &SerialPort::deviceLost);
    EXPECT_EQ(port.fetchPending(), 0);
    ASSERT_TRUE(pty.write("$ZAVO\r\n"));
    QElapsedTimer clock;
    clock.start();
    // The terminal hands the bytes to its other side on its own time: look again until they are there.
    while (port.fetchPending() < 7 && clock.elapsed() < TimeoutMs)
        QThread::usleep(100);
    EXPECT_EQ(port.bytesAvailable(), 7);
    EXPECT_GE(rx.size(), 1);
    EXPECT_EQ(port.readAll(), "$ZAVO\r\n");
    EXPECT_EQ(port.fetchPending(), 0);
    ASSERT_TRUE(pty.write("b"));
    ASSERT_TRUE(waitFor([this] { return port.bytesAvailable() == 1; }));
    EXPECT_EQ(port.readAll(), "b");
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(lost.isEmpty());
    port.close();
    EXPECT_EQ(port.fetchPending(), 0);
}

// Bytes taken in on request come before those the event loop brings later, whatever way they are read, and a
// purge drops both.
TEST_F(SerialPortTest, BytesFetchedOnRequestKeepTheirPlaceBeforeLaterInput)
{
    ASSERT_TRUE(port.open().ok);
    ASSERT_TRUE(pty.write("abc"));
    QElapsedTimer clock;
    clock.start();
    while (port.fetchPending() < 3 && clock.elapsed() < TimeoutMs)
        QThread::usleep(100);
    ASSERT_EQ(port.bytesAvailable(), 3);
    ASSERT_TRUE(pty.write("def"));
    ASSERT_TRUE(waitFor([this] { return port.bytesAvailable() >= 6; }));
    EXPECT_EQ(port.read(2), "ab");
    EXPECT_EQ(port.read(3), "cde");
    EXPECT_EQ(port.readAll(), "f");
    ASSERT_TRUE(pty.write("gh"));
    clock.restart();
    while (port.fetchPending() < 2 && clock.elapsed() < TimeoutMs)
        QThread::usleep(100);
    ASSERT_TRUE(pty.write("ij"));
    ASSERT_TRUE(waitFor([this] { return port.bytesAvailable() >= 4; }));
    EXPECT_TRUE(port.purge(QSerialPort::Input));
    EXPECT_EQ(port.bytesAvailable(), 0);
    EXPECT_TRUE(port.readAll().isEmpty());
}

// A read buffer that filled up stops taking input until it is read from; emptied by exact reads, the next
// readAll() (which finds nothing) must still let the rest of the input in.
TEST_F(SerialPortTest, AFullReadBufferTakesInputAgainAfterAnEmptyReadAll)
{
    port.setReadBufferSize(16);
    ASSERT_TRUE(port.open().ok);
    const QByteArray block = randomBytes(40);
    ASSERT_TRUE(pty.write(block));
    QByteArray received;
    while (received.size() < block.size()) {
        if (!waitFor([this] { return port.bytesAvailable() > 0; }))
            break;
        received += port.read(port.bytesAvailable());
        EXPECT_TRUE(port.readAll().isEmpty());
    }
    EXPECT_EQ(received, block);
}

TEST_F(SerialPortTest, PurgeDiscardsTheInput)
{
    ASSERT_TRUE(port.open().ok);
    ASSERT_TRUE(pty.write(QByteArray(100, 'a')));
    ASSERT_TRUE(waitFor([this] { return port.bytesAvailable() >= 100; }));
    EXPECT_TRUE(port.purge(QSerialPort::Input));
    EXPECT_EQ(port.bytesAvailable(), 0);
    (void)Waiting::delay(50);
    EXPECT_EQ(port.bytesAvailable(), 0);
    ASSERT_TRUE(pty.write("b"));
    ASSERT_TRUE(waitFor([this] { return port.bytesAvailable() == 1; }));
    EXPECT_EQ(port.readAll(), "b");
}

TEST_F(SerialPortTest, PurgeOfOutputDropsUnsentBytes)
{
    ASSERT_TRUE(port.open().ok);
    ASSERT_EQ(port.write(QByteArray(32, 'z')), 32);
    EXPECT_TRUE(port.purge(QSerialPort::Output));
    EXPECT_EQ(port.bytesToWrite(), 0);
    EXPECT_TRUE(pty.read(1, 100).isEmpty());
}

TEST_F(SerialPortTest, HundredKilobytesTravelIntactBothWays)
{
    ASSERT_TRUE(port.open().ok);
    const QByteArray block = randomBytes(100 * 1024);

    ASSERT_EQ(port.write(block), block.size());
    EXPECT_EQ(pty.read(block.size(), 20000), block);

    QByteArray received;
    QObject::connect(&port, &SerialPort::rxChar, [this, &received] { received += port.readAll(); });
    ASSERT_TRUE(pty.write(block));
    EXPECT_TRUE(Waiting::waitUntil([&] { return received.size() >= block.size(); }, 20000) ==
                Waiting::WaitResult::Done);
    EXPECT_EQ(received, block);
}

TEST_F(SerialPortTest, ClosedPortRefusesEverything)
{
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write("x"), -1);
    EXPECT_EQ(port.bytesAvailable(), 0);
    EXPECT_EQ(port.bytesToWrite(), 0);
    EXPECT_TRUE(port.readAll().isEmpty());
    EXPECT_FALSE(port.purge());
    port.close(); // closing a closed port does nothing
}

TEST_F(SerialPortTest, CloseAnnouncesItselfAndTheDeviceCanBeOpenedAgain)
{
    ASSERT_TRUE(port.open().ok);
    QSignalSpy changed(&port, &SerialPort::openChanged);
    port.close();
    EXPECT_FALSE(port.isOpen());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_FALSE(changed[0][0].toBool());
    ASSERT_TRUE(port.open().ok);
    ASSERT_EQ(port.write("again"), 5);
    EXPECT_EQ(pty.read(5, TimeoutMs), "again");
}

TEST(SerialPort, OpenOfAMissingDeviceFailsWithAMessage)
{
    SerialPort port;
    port.setPortName(QStringLiteral("/dev/zavo-no-such-port"));
    const SerialOpenResult result = port.open();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(port.isOpen());
}

TEST(SerialPort, OpenWithoutANameOrWithABadRateFails)
{
    SerialPort port;
    EXPECT_FALSE(port.open().ok);
    port.setPortName(QStringLiteral("/dev/null"));
    port.setBaudRate(0);
    const SerialOpenResult result = port.open();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
}

TEST(SerialPort, ComNamesMapToTheSortedDeviceList)
{
    const QList<SerialPortDescription> ports = SerialPort::availablePorts();
    for (qsizetype i = 1; i < ports.size(); ++i)
        EXPECT_LT(ports[i - 1].devicePath, ports[i].devicePath);
    EXPECT_EQ(SerialPort::devicePathFor(QStringLiteral("COM1")),
              ports.isEmpty() ? QString() : ports[0].devicePath);
    EXPECT_EQ(SerialPort::devicePathFor(QStringLiteral("com1")),
              SerialPort::devicePathFor(QStringLiteral("COM1")));
    EXPECT_TRUE(SerialPort::devicePathFor(QStringLiteral("COM0")).isEmpty());
    EXPECT_TRUE(SerialPort::devicePathFor(QStringLiteral("COM%1").arg(ports.size() + 1)).isEmpty());
    EXPECT_EQ(SerialPort::devicePathFor(QStringLiteral("/dev/ttyUSB3")), QStringLiteral("/dev/ttyUSB3"));
}

TEST(SerialPort, ComNameWithoutADeviceFailsToOpen)
{
    SerialPort port;
    port.setPortName(QStringLiteral("COM9999"));
    const SerialOpenResult result = port.open();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("COM9999")));
}

TEST(SerialPort, SettingsAreKept)
{
    SerialPort port;
    EXPECT_EQ(port.baudRate(), SerialPort::DefaultBaudRate);
    port.setPortName(QStringLiteral("COM3"));
    port.setBaudRate(38400);
    port.setDtr(true);
    port.setRts(true);
    port.setFlowControl(QSerialPort::SoftwareControl);
    port.setReadBufferSize(-5);
    EXPECT_EQ(port.portName(), QStringLiteral("COM3"));
    EXPECT_EQ(port.baudRate(), 38400);
    EXPECT_TRUE(port.dtr());
    EXPECT_TRUE(port.rts());
    EXPECT_EQ(port.flowControl(), QSerialPort::SoftwareControl);
    EXPECT_EQ(port.readBufferSize(), 0);
}

// A read notice can find the device empty when a fetch took its bytes first in the same round of events; the
// port then reports a read error carrying whatever errno was left behind. That is no lost device: the port
// stays open and goes on reading. A device whose far end really went away is still told.
TEST_F(SerialPortTest, AReadThatFindsNothingIsNoLostDevice)
{
    for (const int staleErrno : {ENOTTY, EIO, EAGAIN}) {
        SCOPED_TRACE(staleErrno);
        ASSERT_TRUE(port.open().ok);
        QSignalSpy lost(&port, &SerialPort::deviceLost);
        ASSERT_TRUE(pty.write("abc"));
        ASSERT_TRUE(deviceHoldsInput(pty.slavePath()));
        // Posted events are dispatched before the port's notice in the same round, as a reader's wait does.
        bool fetched = false;
        QMetaObject::invokeMethod(
            &port,
            [&] {
                fetched = port.fetchPending() == 3;
                errno = staleErrno;
            },
            Qt::QueuedConnection);
        QCoreApplication::processEvents();
        ASSERT_TRUE(fetched);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(port.isOpen());
        EXPECT_TRUE(lost.isEmpty());
        EXPECT_EQ(port.readAll(), "abc");
        ASSERT_TRUE(pty.write("def"));
        EXPECT_TRUE(waitFor([this] { return port.bytesAvailable() == 3; }));
        EXPECT_EQ(port.readAll(), "def");
        port.close();
    }
}

TEST(SerialPort, AFarEndThatWentAwayIsALostDevice)
{
    auto pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(pty->isOpen());
    SerialPort port;
    port.setPortName(pty->slavePath());
    ASSERT_TRUE(port.open().ok);
    QSignalSpy lost(&port, &SerialPort::deviceLost);
    pty.reset();
    EXPECT_TRUE(waitFor([&] { return !lost.isEmpty(); }));
    EXPECT_FALSE(port.isOpen());
}

// Tests run side by side: a terminal number another program still holds its serial lock on must not be given
// to a test's simulated device, whose port would then refuse to open.
TEST(PseudoTerminalNumbers, ANumberStillLockedForASerialPortIsNotGivenOut)
{
    const QFileInfo lockFolder(QStringLiteral("/var/lock"));
    if (!lockFolder.isDir() || !lockFolder.isWritable()) GTEST_SKIP() << "no writable lock folder";
    auto first = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(first->isOpen()) << first->errorString().toStdString();
    const QString freed = first->slavePath();
    QLockFile lock(lockFolder.absoluteFilePath() + QStringLiteral("/LCK..") +
                   freed.mid(freed.indexOf(QLatin1String("pts/"))).replace(QLatin1Char('/'), QLatin1Char('_')));
    ASSERT_TRUE(lock.tryLock(0));
    first.reset();

    PseudoTerminal second;
    ASSERT_TRUE(second.isOpen()) << second.errorString().toStdString();
    EXPECT_NE(second.slavePath(), freed);
    SerialPort port;
    port.setPortName(second.slavePath());
    port.setBaudRate(115200);
    EXPECT_TRUE(port.open().ok);
}

// A closed port's device that went away: its path leads nowhere, or to the next terminal given its number,
// which is not the device the port was talking to.
TEST(SerialPort, TheDeviceLastOpenedIsThereOnlyWhileItsNodeIs)
{
    auto pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(pty->isOpen());
    const QString path = pty->slavePath();
    struct stat node {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &node), 0);
    const timespec made = node.st_ctim;
    SerialPort port;
    port.setPortName(path);
    ASSERT_TRUE(port.open().ok);
    port.close();
    EXPECT_TRUE(port.openedDeviceThere());
    pty.reset();
    // Tests side by side may have taken the number already: then it is the case below.
    EXPECT_FALSE(port.openedDeviceThere());
    // The number is given to a terminal made after (most often the very next one), once the kernel's coarse
    // clock, which stamps a node as it is made, has passed the first one's stamp.
    ASSERT_TRUE(waitFor([&] {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        return now.tv_sec > made.tv_sec || (now.tv_sec == made.tv_sec && now.tv_nsec > made.tv_nsec);
    }));
    std::vector<std::unique_ptr<PseudoTerminal>> others;
    for (int tries = 0; tries < 64 && !QFileInfo::exists(path); ++tries) {
        others.push_back(std::make_unique<PseudoTerminal>());
        ASSERT_TRUE(others.back()->isOpen());
    }
    if (!QFileInfo::exists(path)) GTEST_SKIP() << "the number was not given out again";
    EXPECT_FALSE(port.openedDeviceThere()) << "another device at the same path";
}
