/*
 * Passes short notices between programs through one local socket per member, with a shared folder
 * serving as the membership list. join puts this program's socket there; broadcast lists the
 * folder, connects to each other socket in turn, writes one frame and closes. On the receiving
 * side acceptConnection ties a new connection to readFrom, which cuts the byte stream back into
 * frames and emits received for each. Sending works without a join, receiving does not.
 */
#include "ProgramBus.h"

#include "PlainSocket.h"
#include "WireBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcProgramBus, "zavo.platform.bus", QtInfoMsg)

namespace
{
constexpr char EndpointSuffix[] = ".bus";
constexpr int WriteTimeoutMs = 250;
constexpr int FrameHeaderSize = 4;

// One frame: a 4-byte big-endian length, then the notice name, a line feed and the text, in UTF-8.
QByteArray encodeFrame(const QString& message, const QString& text)
{
    const QByteArray payload = message.toUtf8() + '\n' + text.toUtf8();
    QByteArray frame;
    // The length leaves out its own four bytes: name "A" with text "hi" gives a payload of 4 and a
    // frame of 8 bytes.
    Wire::appendBe32(frame, quint32(payload.size()));
    frame.append(payload);
    return frame;
}
} // namespace

ProgramBus::ProgramBus(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

ProgramBus::~ProgramBus()
{
    leave();
}

QString ProgramBus::defaultFolder()
{
    const QString configured = QString::fromLocal8Bit(qgetenv("CORVANTIS_BUS_DIR"));
    if (!configured.isEmpty())
        return configured;
    QString base = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (base.isEmpty() || !QDir(base).exists())
        base = QDir::tempPath();
    // The user id keeps users apart when the base is the shared temporary folder.
    return base + QStringLiteral("/corvantis-bus-") + QString::number(::getuid());
}

bool ProgramBus::join()
{
    if (m_server != nullptr)
        return true;
    QDir dir;
    if (!dir.mkpath(m_folder)) {
        qCWarning(lcProgramBus) << "cannot make the bus folder" << m_folder;
        return false;
    }
    // Only the user's own programs may write into the folder.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One number from the system: the global generator's first use seeds itself with hundreds.
    const QString name = QStringLiteral("%1-%2%3")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))
                             .arg(QLatin1String(EndpointSuffix));
    const QString path = QDir(m_folder).filePath(name);
    QFile::remove(path);
    auto* server = new SocketListener(this);
    if (!server->ListenLocal(path)) {
        qCWarning(lcProgramBus) << "cannot listen on" << path << server->ErrorString();
        delete server;
        return false;
    }
    connect(server, &SocketListener::incoming, this, &ProgramBus::acceptConnection);
    // Set only once listening has succeeded, so joined() stays false after a failed attempt and
    // join can be tried again.
    m_server = server;
    m_endpoint = path;
    return true;
}

void ProgramBus::leave()
{
    if (m_server == nullptr)
        return;
    delete m_server; // removes the socket file
    m_server = nullptr;
    m_endpoint.clear();
}

QString ProgramBus::endpoint() const
{
    return m_endpoint;
}

int ProgramBus::broadcast(const QString& message, const QString& text)
{
    const QByteArray frame = encodeFrame(message, text);
    if (frame.size() - FrameHeaderSize > MaxFrameSize)
        return 0;
    // Qt lists sockets under QDir::System; QDir::Files alone would miss them.
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral("*") + QLatin1String(EndpointSuffix)}, QDir::System | QDir::Files);
    int delivered = 0;
    for (const QString& name : names) {
        const QString path = QDir(m_folder).filePath(name);
        // While not joined the endpoint is empty and matches no path, so every socket found is
        // tried.
        if (path == m_endpoint)
            continue;
        int error = 0;
        const std::unique_ptr<SocketStream> socket = SocketStream::ConnectLocal(path, &error);
        if (!socket) {
            // Nobody listens there any more: the program ended without leaving.
            if (error == ECONNREFUSED) {
                qCDebug(lcProgramBus) << "removing stale endpoint" << path;
                QFile::remove(path);
            }
            // After any other error the file stays, since its owner may still be running.
            continue;
        }
        socket->Write(frame);
        if (socket->WaitForBytesWritten(WriteTimeoutMs))
            ++delivered;
        socket->Close();
    }
    return delivered;
}

void ProgramBus::acceptConnection(SocketStream* socket)
{
    connect(socket, &SocketStream::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &SocketStream::disconnected, socket, &QObject::deleteLater);
    // Bytes may have arrived before readyRead was connected, and no further signal would announce
    // them.
    readFrom(socket);
}

void ProgramBus::readFrom(SocketStream* socket)
{
    while (socket->BytesAvailable() >= FrameHeaderSize) {
        const quint32 size = Wire::readBe32(socket->Peek(FrameHeaderSize), 0);
        // Compared as unsigned, so a length with the top bit set is refused too instead of turning
        // negative.
        if (size > quint32(MaxFrameSize)) {
            qCWarning(lcProgramBus) << "oversized notice refused";
            socket->Abort();
            return;
        }
        // The header was only peeked at, so an incomplete frame stays whole for the next
        // readyRead: a size of 10 waits until 14 bytes are there.
        if (socket->BytesAvailable() < qint64(FrameHeaderSize + size))
            return;
        socket->Skip(FrameHeaderSize);
        const QByteArray payload = socket->Read(size);
        // Only the first line feed separates, so the text may hold more of them but the name may
        // not.
        const qsizetype split = payload.indexOf('\n');
        const QString message = QString::fromUtf8(split < 0 ? payload : payload.left(split));
        const QString text = split < 0 ? QString() : QString::fromUtf8(payload.mid(split + 1));
        emit received(message, text);
    }
}
