// The notices between the suite's programs.
#include "platform/ProgramBus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace
{
// Lets the whole time pass whatever happens, which suits showing that something does not arrive.
void runEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Until done(), within a limit long enough for a loaded machine.
bool runUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is asked before the clock, so a result that is already there succeeds however
    // late it is.
    while (!done()) {
        if (timer.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
} // namespace

TEST(ProgramBus, ANoticeReachesEveryOtherMemberButNotItsSender)
{
    QTemporaryDir folder;
    // Sharing one folder is what makes these three members of the same bus.
    ProgramBus a(folder.path()), b(folder.path()), c(folder.path());
    ASSERT_TRUE(a.join() && b.join() && c.join());
    QStringList heard;
    for (ProgramBus* bus : {&a, &b, &c})
        QObject::connect(bus, &ProgramBus::received, [&heard, bus, &a, &b](const QString& m, const QString& t) {
            heard << QStringLiteral("%1:%2:%3").arg(bus == &a ? 'a' : bus == &b ? 'b' : 'c').arg(m, t);
        });
    // The result counts the members reached: b and c make 2, and the sender is left out.
    EXPECT_EQ(a.broadcast(QString::fromLatin1(ProgramBus::Closing), QStringLiteral("ZAVO Tools")), 2);
    ASSERT_TRUE(runUntil([&heard] { return heard.size() >= 2; })) << heard.join(' ').toStdString();
    runEvents(50); // a notice to the sender would come now
    // The order in which b and c hear the notice is not fixed, so the entries are sorted before
    // they are compared.
    heard.sort();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("b:Corvantis Product Closing:ZAVO Tools"),
                                  QStringLiteral("c:Corvantis Product Closing:ZAVO Tools")}));
}

TEST(ProgramBus, AnEndpointOfAProgramThatDiedIsRemoved)
{
    QTemporaryDir folder;
    ProgramBus survivor(folder.path());
    ASSERT_TRUE(survivor.join());
    QString stale;
    {
        ProgramBus gone(folder.path());
        ASSERT_TRUE(gone.join());
        stale = gone.endpoint();
        // Leave the socket file behind as a crash would: rename it away and back while nobody listens.
        ASSERT_TRUE(QFile::rename(stale, stale + QStringLiteral(".keep")));
        // The socket file is under its other name at this moment, so leaving does not take it
        // away.
        gone.leave();
        ASSERT_TRUE(QFile::rename(stale + QStringLiteral(".keep"), stale));
    }
    ASSERT_TRUE(QFileInfo::exists(stale));
    ProgramBus sender(folder.path());
    // The sender has not joined, yet it can broadcast. Only the survivor counts, giving 1; the
    // dead endpoint is not counted, and trying it is what clears its file away.
    EXPECT_EQ(sender.broadcast(QString::fromLatin1(ProgramBus::IsAnyoneThere), QString()), 1);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(survivor.endpoint()));
}

TEST(ProgramBus, AnOversizedOrCutFrameIsDropped)
{
    QTemporaryDir folder;
    ProgramBus bus(folder.path());
    ASSERT_TRUE(bus.join());
    int heard = 0;
    QObject::connect(&bus, &ProgramBus::received, [&heard] { ++heard; });
    // The first four bytes announce the length, high byte first. The first frame claims 0x7fffffff
    // bytes; the second claims 16 and brings 3. The sizes 4 and 7 are given because the data
    // contains zero bytes, and the literal is split before "abc" because those letters would
    // otherwise be read as part of the hex escape.
    for (const QByteArray& bytes : {QByteArray("\x7f\xff\xff\xff", 4), QByteArray("\x00\x00\x00\x10" "abc", 7)}) {
        QLocalSocket socket;
        socket.connectToServer(bus.endpoint());
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.flush();
        runEvents(50);
        socket.disconnectFromServer();
    }
    // Gives the bus time to see the last connection close, which is when the second frame turns
    // out to be cut.
    runEvents(50);
    EXPECT_EQ(heard, 0);
    ProgramBus other(folder.path());
    // A proper notice must still get through afterwards, so the bad frames have not stopped the
    // bus from listening.
    EXPECT_EQ(other.broadcast(QStringLiteral("x"), QStringLiteral("y")), 1);
    EXPECT_TRUE(runUntil([&heard] { return heard == 1; }));
}
