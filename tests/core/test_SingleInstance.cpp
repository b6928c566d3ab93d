// One running instance per user: hand-over of a later start's command line, and recovery from a socket
// that a crashed instance left behind.
#include "core/uSingleInstance.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// A caption of this test process alone, so parallel test processes never meet.
QString uniqueCaption()
{
    // The process id separates test programs running side by side, and the random number separates
    // the tests within one program.
    return QStringLiteral("Corvantis test %1 %2").arg(QCoreApplication::applicationPid()).arg(std::rand());
}

// Runs a later start's check on a thread of its own while this thread serves the first instance.
TSingleInstance::Outcome startAgain(const QString& caption, const QStringList& arguments)
{
    // The lambda holds references to the parameters. They stay valid because get() below waits for
    // the thread before this function returns.
    auto later = std::async(std::launch::async, [&] { return TSingleInstance(caption).Check(arguments); });
    QElapsedTimer timer;
    timer.start();
    // The later start waits for an answer from the first instance, whose socket is served by this
    // thread's event loop. Blocking in get() straight away would leave the hand-over unanswered,
    // so events are handled in slices of up to 20 ms, for at most 10 seconds.
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return later.get();
}

// Handles events until the condition holds or 5 seconds have passed. A timeout is not reported, so
// callers check the condition again themselves.
void waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QByteArray fixtureBytes(const QString& name)
{
    QFile file(TestSupport::fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Leaves a socket file that nobody listens on, as a killed process does.
void leaveStaleSocket(const QString& name)
{
    // On Unix, QLocalServer places a socket with a plain name in the temporary folder, so the file
    // has to lie there to stand in its way.
    const QString path = QDir(QDir::tempPath()).filePath(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The length must be strictly smaller than the array. The structure was zeroed, so at least
    // one zero byte then remains to end the path.
    ASSERT_LT(size_t(bytes.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    // bind() creates the socket file, and closing the descriptor does not remove it. As listen()
    // is not called, a later connection attempt is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));
}
} // namespace

TEST(SingleInstance, ServerNameIsTheSanitisedCaptionAndTheUser)
{
    // The user id at the end keeps two users on one machine from meeting on the same socket.
    const QString uid = QString::number(::getuid());
    EXPECT_EQ(TSingleInstance::ServerName(QStringLiteral("Corvantis - ZAVO Tools")),
              QStringLiteral("Corvantis_-_ZAVO_Tools-") + uid);
    // The slash, the colon and the accented letter each become one underscore, while the hyphen in
    // the first caption is kept.
    EXPECT_EQ(TSingleInstance::ServerName(QStringLiteral("a/b:c\u00e9")), QStringLiteral("a_b_c_-") + uid);
}

TEST(SingleInstance, ALaterStartHandsOverItsWholeCommandLine)
{
    const QString caption = uniqueCaption();
    TSingleInstance first(caption);
    ASSERT_EQ(first.Check({}), TSingleInstance::Outcome::First);
    ASSERT_TRUE(first.Listening());
    QList<QStringList> received;
    // The slot is connected before TakePending() is called, so hand-overs that arrive from then on
    // are seen here as signals.
    QObject::connect(&first, &TSingleInstance::handOver, [&](const QStringList& a) { received << a; });
    (void)first.TakePending();

    // Far beyond the 255 characters a system atom could carry.
    const QString longPath = QStringLiteral("/data/") + QString(5000, QLatin1Char('x')) + QStringLiteral(" run.zav");
    // The path is 5014 characters long and contains a blank. It has to arrive as one argument,
    // neither cut nor split.
    EXPECT_EQ(startAgain(caption, {longPath}), TSingleInstance::Outcome::HandedOver);
    // A start without arguments still hands over, and the first instance receives an empty list
    // for it.
    EXPECT_EQ(startAgain(caption, {}), TSingleInstance::Outcome::HandedOver);
    waitFor([&] { return received.size() == 2; });
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0], QStringList{longPath});
    EXPECT_TRUE(received[1].isEmpty());
}

TEST(SingleInstance, HandOversBeforeAnyoneListensWaitUntilTaken)
{
    const QString caption = uniqueCaption();
    TSingleInstance first(caption);
    ASSERT_EQ(first.Check({}), TSingleInstance::Outcome::First);
    // TakePending() has not been called yet, so the first instance has to keep this command line
    // until somebody asks for it.
    EXPECT_EQ(startAgain(caption, {QStringLiteral("/a.zav")}), TSingleInstance::Outcome::HandedOver);
    // The later start only returns once the first has read its hand-over.
    const QList<QStringList> pending = first.TakePending();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.front(), QStringList{QStringLiteral("/a.zav")});
}

TEST(SingleInstance, ASocketLeftByACrashedInstanceDoesNotBlockTheNextStart)
{
    const QString caption = uniqueCaption();
    // The stale file must exist before Check() runs and must carry the server name made from the
    // same caption, or there would be nothing to recover from.
    leaveStaleSocket(TSingleInstance::ServerName(caption));
    TSingleInstance first(caption);
    EXPECT_EQ(first.Check({}), TSingleInstance::Outcome::First);
    // The outcome alone would not prove recovery. The instance must also be listening, and the
    // hand-over below shows that later starts reach it.
    EXPECT_TRUE(first.Listening());
    (void)first.TakePending();
    EXPECT_EQ(startAgain(caption, {QStringLiteral("/b.ksf")}), TSingleInstance::Outcome::HandedOver);
}

TEST(SingleInstance, GarbageOnTheSocketIsRefusedAndServiceGoesOn)
{
    const QString caption = uniqueCaption();
    TSingleInstance first(caption);
    ASSERT_EQ(first.Check({}), TSingleInstance::Outcome::First);
    QList<QStringList> received;
    QObject::connect(&first, &TSingleInstance::handOver, [&](const QStringList& a) { received << a; });
    (void)first.TakePending();

    // The entries with binary content give their length, because a QByteArray made from a bare
    // literal ends at the first zero byte. The third entry would otherwise shrink from 16 bytes to
    // 4.
    const QByteArray junk[] = {QByteArray("hello there, not a hand-over"),
                               QByteArray("ZVHO\xff\xff\xff\xff", 8),                        // absurd size
                               QByteArray("ZVHO\x00\x00\x00\x08\x7f\xff\xff\xff\x00\x00\x00\x01", 16), // bad count
                               // found by fuzzing: an argument that is not UTF-8 was taken with stand-in characters
                               fixtureBytes(QStringLiteral("handover_bad_utf8.bin"))};
    for (const QByteArray& bytes : junk) {
        // Each piece gets a connection of its own, so a refused one cannot affect how the next is
        // read.
        QLocalSocket socket;
        socket.connectToServer(TSingleInstance::ServerName(caption));
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.flush();
        // Handling events lets the first instance read the bytes and close the connection. The
        // wait ends when this side sees the disconnect.
        waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; });
    }
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(startAgain(caption, {QStringLiteral("/c.txt")}), TSingleInstance::Outcome::HandedOver);
    waitFor([&] { return !received.isEmpty(); });
    // The list holds the valid hand-over and nothing else, so no junk was delivered late either.
    EXPECT_EQ(received, QList<QStringList>{QStringList{QStringLiteral("/c.txt")}});
}
