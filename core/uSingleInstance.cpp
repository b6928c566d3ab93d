#include "uSingleInstance.h"

#include "platform/WireBytes.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "zavo.core.instance", QtInfoMsg)

namespace
{
// Frame: "ZVHO", a 4-byte big-endian payload size, then the payload: the argument count and each argument
// as a 4-byte big-endian byte count followed by its UTF-8 bytes.
constexpr char Magic[] = "ZVHO";
constexpr int HeaderSize = 8;
constexpr char Acknowledge = 'K';
constexpr int ConnectTimeoutMs = 1000;
constexpr int LockTimeoutMs = 5000;

QByteArray encode(const QStringList& arguments)
{
    QByteArray payload;
    Wire::appendBe32(payload, quint32(arguments.size()));
    for (const QString& argument : arguments) {
        const QByteArray utf8 = argument.toUtf8();
        Wire::appendBe32(payload, quint32(utf8.size()));
        payload.append(utf8);
    }
    QByteArray frame(Magic, 4);
    Wire::appendBe32(frame, quint32(payload.size()));
    return frame + payload;
}

// Every count is checked against the bytes that remain, so a damaged frame cannot make us read or reserve
// beyond it.
std::optional<QStringList> decode(const QByteArray& payload)
{
    if (payload.size() < 4)
        return std::nullopt;
    const quint32 count = Wire::readBe32(payload, 0);
    qsizetype at = 4;
    QStringList arguments;
    for (quint32 n = 0; n < count; ++n) {
        if (payload.size() - at < 4)
            return std::nullopt;
        const quint32 length = Wire::readBe32(payload, int(at));
        at += 4;
        if (quint64(payload.size() - at) < length)
            return std::nullopt;
        // A later start always sends UTF-8: other bytes mean a damaged frame, not a path to guess at.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument = utf8.decode(QByteArrayView(payload).sliced(at, length));
        if (utf8.hasError())
            return std::nullopt;
        arguments.append(std::move(argument));
        at += length;
    }
    if (at != payload.size())
        return std::nullopt;
    return arguments;
}

// A first start asks the socket directly: nobody listening is the common case, and finding it out through
// QLocalSocket sets up the network module's socket machinery for nothing. A connected descriptor, -1 when
// nobody listens there, or nullopt when the plain ask cannot tell (the usual socket then asks again).
std::optional<int> connectPlainly(const QString& name)
{
    const QByteArray path = QFile::encodeName(QDir(QDir::tempPath()).filePath(name));
    sockaddr_un address{};
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return std::nullopt;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    const int error = errno;
    ::close(fd);
    if (error == ENOENT || error == ECONNREFUSED)
        return -1;
    return std::nullopt;
}
} // namespace

TSingleInstance::TSingleInstance(const QString& caption, QObject* parent)
    : QObject(parent), m_name(ServerName(caption))
{
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::ServerName(const QString& caption)
{
    QString name;
    for (const QChar c : caption)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return name + QLatin1Char('-') + QString::number(::getuid());
}

TSingleInstance::Outcome TSingleInstance::Check(const QStringList& arguments)
{
    // Two starts at the same moment take turns here, so only one of them can end up listening.
    QLockFile lock(QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock")));
    const bool locked = lock.tryLock(LockTimeoutMs);
    if (!locked)
        qCWarning(lcSingleInstance) << "start-up lock not obtained; going on without it";

    const std::optional<int> plain = connectPlainly(m_name);
    if (!plain || *plain >= 0) {
        QLocalSocket socket;
        bool connected = false;
        if (plain) {
            connected = socket.setSocketDescriptor(*plain);
            if (!connected)
                ::close(*plain);
        } else {
            socket.connectToServer(m_name);
            connected = socket.waitForConnected(ConnectTimeoutMs);
        }
        if (connected) {
            if (sendTo(socket, arguments))
                return Outcome::HandedOver;
            qCWarning(lcSingleInstance) << "the running instance did not take the command line";
            return Outcome::HandedOver;
        }
    }
    // Nobody answers: any socket file left is from an instance that ended without removing it.
    QLocalServer::removeServer(m_name);
    if (!listen())
        qCWarning(lcSingleInstance) << "cannot listen as" << m_name << "- a second start will not be handed over";
    return Outcome::First;
}

bool TSingleInstance::Listening() const
{
    return m_server != nullptr && m_server->isListening();
}

QList<QStringList> TSingleInstance::TakePending()
{
    m_pendingTaken = true;
    return std::exchange(m_pending, {});
}

bool TSingleInstance::sendTo(QLocalSocket& socket, const QStringList& arguments)
{
    socket.write(encode(arguments));
    if (!socket.waitForBytesWritten(AcknowledgeTimeoutMs) && socket.bytesToWrite() > 0)
        return false;
    // Only delivery is awaited, never the opening of the file: that runs later in the first instance.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(AcknowledgeTimeoutMs))
            return false;
    }
    return socket.read(1) == QByteArray(1, Acknowledge);
}

bool TSingleInstance::listen()
{
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        qCWarning(lcSingleInstance) << server->errorString();
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &TSingleInstance::accept);
    m_server = server;
    return true;
}

void TSingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(socket);
    }
}

void TSingleInstance::readFrom(QLocalSocket* socket)
{
    if (socket->property("zavoDone").toBool())
        return;
    if (socket->bytesAvailable() < HeaderSize)
        return;
    const QByteArray header = socket->peek(HeaderSize);
    const quint32 size = Wire::readBe32(header, 4);
    if (!header.startsWith(Magic) || qint64(size) > MaxHandOverSize) {
        qCWarning(lcSingleInstance) << "hand-over refused: not ours or too large";
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(HeaderSize) + size)
        return;
    socket->skip(HeaderSize);
    const QByteArray payload = socket->read(size);
    const std::optional<QStringList> arguments = decode(payload);
    if (!arguments) {
        qCWarning(lcSingleInstance) << "damaged hand-over refused";
        socket->abort();
        return;
    }
    socket->setProperty("zavoDone", true);
    socket->write(QByteArray(1, Acknowledge));
    socket->flush();
    deliver(*arguments);
}

void TSingleInstance::deliver(const QStringList& arguments)
{
    if (!m_pendingTaken) {
        m_pending.append(arguments);
        return;
    }
    emit handOver(arguments);
}
