#include "uSingleInstance.h"

#include "platform/PlainSocket.h"
#include "platform/WireBytes.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QThread>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "zavo.core.instance", QtInfoMsg)

namespace
{
// Frame: "ZVHO", a 4-byte big-endian payload size, then the payload: the argument count and each argument
// as a 4-byte big-endian byte count followed by its UTF-8 bytes.
constexpr char Magic[] = "ZVHO";
constexpr int HeaderSize = 8;
constexpr char Acknowledge = 'K';
constexpr int LockTimeoutMs = 5000;
constexpr int LockRetryMs = 10;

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

// Two starts at the same moment take turns while they look for a running instance and start listening. An
// advisory lock on an empty file: the kernel lets it go when its holder ends, however that happens, and taking
// it writes nothing, where a lock file with its holder's details waits for the disk at every start.
class StartLock
{
public:
    explicit StartLock(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        for (int waited = 0; ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += LockRetryMs) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= LockTimeoutMs) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(LockRetryMs);
        }
    }
    ~StartLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

    [[nodiscard]] bool Locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QString inTempFolder(const QString& name)
{
    return QDir(QDir::tempPath()).filePath(name);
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
    const StartLock lock(inTempFolder(m_name + QStringLiteral(".startlock")));
    if (!lock.Locked())
        qCWarning(lcSingleInstance) << "start-up lock not obtained; going on without it";

    int error = 0;
    if (const std::unique_ptr<SocketStream> socket = SocketStream::ConnectLocal(inTempFolder(m_name), &error)) {
        if (!sendTo(*socket, arguments))
            qCWarning(lcSingleInstance) << "the running instance did not take the command line";
        return Outcome::HandedOver;
    }
    // Nobody answers: a socket file left there is from an instance that ended without removing it.
    if (error == ECONNREFUSED)
        QFile::remove(inTempFolder(m_name));
    if (!listen())
        qCWarning(lcSingleInstance) << "cannot listen as" << m_name << "- a second start will not be handed over";
    return Outcome::First;
}

bool TSingleInstance::Listening() const
{
    return m_server != nullptr && m_server->IsListening();
}

QList<QStringList> TSingleInstance::TakePending()
{
    m_pendingTaken = true;
    return std::exchange(m_pending, {});
}

bool TSingleInstance::sendTo(SocketStream& socket, const QStringList& arguments)
{
    socket.Write(encode(arguments));
    if (!socket.WaitForBytesWritten(AcknowledgeTimeoutMs))
        return false;
    // Only delivery is awaited, never the opening of the file: that runs later in the first instance.
    while (socket.BytesAvailable() < 1) {
        if (!socket.WaitForReadyRead(AcknowledgeTimeoutMs))
            return false;
    }
    return socket.Read(1) == QByteArray(1, Acknowledge);
}

bool TSingleInstance::listen()
{
    auto* server = new SocketListener(this);
    if (!server->ListenLocal(inTempFolder(m_name))) {
        qCWarning(lcSingleInstance) << server->ErrorString();
        delete server;
        return false;
    }
    connect(server, &SocketListener::incoming, this, &TSingleInstance::accept);
    m_server = server;
    return true;
}

void TSingleInstance::accept(SocketStream* socket)
{
    connect(socket, &SocketStream::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &SocketStream::disconnected, socket, &QObject::deleteLater);
    readFrom(socket);
}

void TSingleInstance::readFrom(SocketStream* socket)
{
    if (socket->property("zavoDone").toBool())
        return;
    if (socket->BytesAvailable() < HeaderSize)
        return;
    const QByteArray header = socket->Peek(HeaderSize);
    const quint32 size = Wire::readBe32(header, 4);
    if (!header.startsWith(Magic) || qint64(size) > MaxHandOverSize) {
        qCWarning(lcSingleInstance) << "hand-over refused: not ours or too large";
        socket->Abort();
        return;
    }
    if (socket->BytesAvailable() < qint64(HeaderSize) + size)
        return;
    socket->Skip(HeaderSize);
    const QByteArray payload = socket->Read(size);
    const std::optional<QStringList> arguments = decode(payload);
    if (!arguments) {
        qCWarning(lcSingleInstance) << "damaged hand-over refused";
        socket->Abort();
        return;
    }
    socket->setProperty("zavoDone", true);
    socket->Write(QByteArray(1, Acknowledge));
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
