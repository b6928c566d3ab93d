// The stream sockets the programs talk over without Qt's network module.
#include "platform/PlainSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace
{
// Runs the event loop until done() holds or the time is up. The condition is asked once more at
// the end, so one that came true in the last pass still counts as success.
bool pumpUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A local listener with one client connected to it and the listener's end of the connection.
struct LocalPair {
    // Members are destroyed in reverse order: the client goes first, then the listener, and the
    // folder holding the socket's path last.
    QTemporaryDir folder;
    SocketListener listener;
    std::unique_ptr<SocketStream> client;
    // Borrowed from the incoming signal; the pair never deletes it. It stays null until the event
    // loop has delivered the connection.
    SocketStream* accepted = nullptr;

    bool connect()
    {
        if (!listener.ListenLocal(folder.filePath(QStringLiteral("s"))))
            return false;
        // Connected before the client is made, so the notice of its arrival cannot be missed.
        QObject::connect(&listener, &SocketListener::incoming, [this](SocketStream* s) { accepted = s; });
        client = SocketStream::ConnectLocal(folder.filePath(QStringLiteral("s")));
        // A client that exists is not enough, since the listener's end is only known once the
        // signal has run. A failed connect returns at once instead of waiting out the 5 seconds.
        return client != nullptr && pumpUntil([this] { return accepted != nullptr; });
    }
};
} // namespace

TEST(PlainSocket, LocalBytesGoBothWaysAndACloseIsSeenOnTheOtherSide)
{
    LocalPair pair;
    ASSERT_TRUE(pair.connect());
    SocketStream* accepted = pair.accepted;
    SocketStream* client = pair.client.get();
    bool gone = false;
    QObject::connect(accepted, &SocketStream::disconnected, [&] { gone = true; });

    // More than one read's worth, so that the receiving side has to gather it.
    const QByteArray big(100000, 'x');
    ASSERT_TRUE(client->Write(big));
    // The 100000 bytes may arrive in pieces, so the test waits for the full count before it reads.
    // The Peek below must leave them in place, or the ReadAll after it would come up three bytes
    // short.
    ASSERT_TRUE(pumpUntil([&] { return accepted->BytesAvailable() >= big.size(); }));
    EXPECT_EQ(accepted->Peek(3), QByteArray("xxx"));
    EXPECT_EQ(accepted->ReadAll(), big);

    accepted->Write("K");
    // Waits on the stream itself here, without pumpUntil turning the event loop.
    ASSERT_TRUE(client->WaitForReadyRead(5000));
    EXPECT_EQ(client->Read(1), QByteArray("K"));

    client->Close();
    EXPECT_TRUE(pumpUntil([&] { return gone; }));
}

TEST(PlainSocket, WritingToAPeerThatWentFailsWithoutEndingTheProgram)
{
    LocalPair pair;
    ASSERT_TRUE(pair.connect());
    SocketStream* accepted = pair.accepted;
    SocketStream* client = pair.client.get();
    accepted->Abort();

    QString failure;
    QObject::connect(client, &SocketStream::errorOccurred, [&](const QString& m) { failure = m; });
    // A write into a closed connection would raise SIGPIPE and end the process.
    for (int n = 0; n < 3 && client->IsConnected(); ++n) {
        if (client->Write(QByteArray(70000, 'y')))
            (void)client->WaitForBytesWritten(1000);
    }
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(failure.isEmpty());
}

TEST(PlainSocket, ALocalSocketNobodyListensOnIsRefusedAndTheListenerLeavesNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("s"));
    int error = 0;
    EXPECT_EQ(SocketStream::ConnectLocal(path, &error), nullptr);
    // The folder is new and holds no socket file, hence "no such file" and not a refused
    // connection.
    EXPECT_EQ(error, ENOENT);
    {
        SocketListener listener;
        ASSERT_TRUE(listener.ListenLocal(path));
        EXPECT_TRUE(QFileInfo::exists(path));
        // A second listener never takes over a socket in use.
        SocketListener second;
        EXPECT_FALSE(second.ListenLocal(path));
        EXPECT_FALSE(second.ErrorString().isEmpty());
    }
    // The listener's scope has ended, so its destructor has run by the time the path is looked at.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PlainSocket, TcpConnectsByNameAndARefusedConnectionIsReported)
{
    SocketListener listener;
    // Port 0 lets the system choose a free port; Port() then tells which one it was.
    ASSERT_TRUE(listener.ListenTcp(0));
    ASSERT_NE(listener.Port(), 0);
    SocketStream* accepted = nullptr;
    QObject::connect(&listener, &SocketListener::incoming, [&](SocketStream* s) { accepted = s; });

    SocketStream client;
    bool connected = false;
    QObject::connect(&client, &SocketStream::connected, [&] { connected = true; });
    client.ConnectToHost(QStringLiteral("localhost"), listener.Port());
    // The two ends report on their own and in no fixed order, so both are awaited together.
    ASSERT_TRUE(pumpUntil([&] { return connected && accepted != nullptr; }));
    ASSERT_TRUE(client.Write("$ZAVO"));
    // "$ZAVO" is five bytes.
    ASSERT_TRUE(pumpUntil([&] { return accepted->BytesAvailable() == 5; }));

    // A port nobody listens on: take a free one and close it again.
    quint16 closedPort = 0;
    {
        // The probe stops listening when this block ends, which leaves a port number that was free
        // a moment ago.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    SocketStream refused;
    QString failure;
    // ConnectToHost gives no result that is looked at here: the refusal is taken from this signal,
    // which is connected first so that an early report is caught too.
    QObject::connect(&refused, &SocketStream::errorOccurred, [&](const QString& m) { failure = m; });
    refused.ConnectToHost(QStringLiteral("127.0.0.1"), closedPort);
    ASSERT_TRUE(pumpUntil([&] { return !failure.isEmpty(); }));
    EXPECT_FALSE(refused.IsConnected());
}
