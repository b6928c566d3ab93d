/*
 * Runs non-blocking stream sockets on socket notifiers. Arriving bytes gather in m_in until the
 * caller takes them, written ones in m_out until the socket accepts them. A stream starts from a
 * ready descriptor through adopt(), or from ConnectToHost(), where a thread fills a shared Pending
 * with addresses that connectNext() and connectFinished() try in turn. The listener hands each
 * accepted connection on as a stream. A slot may delete the object that emits, which is why
 * readAvailable(), fail() and acceptAll() watch themselves through a QPointer.
 */
#include "PlainSocket.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr int LocalConnectRetryMs = 1000; // a listener whose queue is full gets this long to take us
constexpr int ListenBacklog = 50;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool localAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    // The name must leave room for the terminating zero: Linux has 108 bytes in sun_path, so 107
    // is the longest. An empty name is refused too, and callers report both cases as ENAMETOOLONG.
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Only the user's own programs may talk over a local socket, whatever the folder's permissions.
bool sameUser(int descriptor)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::geteuid();
}

// Milliseconds left of a wait; -1 waits without end.
int remainingMs(int timeoutMs, qint64 elapsedMs)
{
    // An overrun wait must give 0, since poll takes a negative number as endless: of 200 ms, 50
    // are left after 150 and 0 after 230.
    return timeoutMs < 0 ? -1 : int(std::max<qint64>(0, timeoutMs - elapsedMs));
}
} // namespace

// Shared by the stream and the lookup thread, so it lasts as long as either needs it. The thread
// fills it and the stream reads it only after the thread has finished, so it needs no lock.
struct SocketStream::Pending {
    std::vector<std::pair<sockaddr_storage, socklen_t>> Addresses;
    // Moves on before each attempt, so that a failed address is not tried again.
    size_t Next = 0;
    int LastError = 0;
    QString LookupError;
};

// ---- stream -------------------------------------------------------------------------------------------------

SocketStream::SocketStream(int descriptor, QObject* parent) : QObject(parent)
{
    adopt(descriptor);
}

SocketStream::SocketStream(QObject* parent) : QObject(parent) {}

SocketStream::~SocketStream()
{
    closeDescriptor();
}

// Takes ownership of the descriptor; closeDescriptor() closes it.
void SocketStream::adopt(int descriptor)
{
    m_fd = descriptor;
    m_connecting = false;
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_readNotifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &SocketStream::readAvailable);
    m_writeNotifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Write, this);
    // An idle socket is nearly always writable, so with nothing queued the notifier would fire
    // without pause.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        // While connecting, writable means that the attempt has ended, well or badly; later it
        // means there is room for queued bytes.
        if (m_connecting)
            connectFinished();
        else
            (void)sendQueued();
    });
}

std::unique_ptr<SocketStream> SocketStream::ConnectLocal(const QString& path, int* error)
{
    int failure = 0;
    sockaddr_un address;
    if (!localAddress(path, address)) {
        failure = ENAMETOOLONG;
    } else {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            failure = errno;
        } else {
            int waited = 0;
            int result;
            // EAGAIN on a local socket means that the listener's queue is full. The calling thread
            // sleeps between tries, at most 100 times 10 ms.
            while ((result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address))) != 0 &&
                   (errno == EAGAIN || errno == EINTR) && waited < LocalConnectRetryMs) {
                QThread::msleep(10);
                waited += 10;
            }
            if (result == 0 && sameUser(fd))
                return std::make_unique<SocketStream>(fd);
            // Read before close(), which may change errno. A connection that succeeded but leads
            // to another user's program counts as EACCES.
            failure = result == 0 ? EACCES : errno;
            ::close(fd);
        }
    }
    if (error != nullptr)
        *error = failure;
    return nullptr;
}

void SocketStream::ConnectToHost(const QString& host, quint16 port)
{
    // Ends an earlier connection or attempt. An older lookup that finishes later no longer matches
    // m_pending and is ignored.
    Abort();
    m_error.clear();
    // Set although there is no descriptor yet; Write() still refuses bytes until connectNext() has
    // made one.
    m_connecting = true;
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    const QByteArray name = host.toUtf8();
    // A name lookup can take seconds; the window goes on meanwhile.
    QThread* lookup = QThread::create([pending, name, port] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo* found = nullptr;
        const int result = ::getaddrinfo(name.constData(), QByteArray::number(port).constData(), &hints, &found);
        if (result != 0) {
            pending->LookupError = QString::fromLocal8Bit(::gai_strerror(result));
            return;
        }
        for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
            sockaddr_storage address{};
            std::memcpy(&address, entry->ai_addr, std::min<size_t>(entry->ai_addrlen, sizeof(address)));
            pending->Addresses.emplace_back(address, entry->ai_addrlen);
        }
        ::freeaddrinfo(found);
    });
    // With the stream as receiver, this runs on the stream's thread, and not at all once the
    // stream is gone. The thread itself holds no pointer to the stream.
    connect(lookup, &QThread::finished, this, [this, pending] {
        if (m_pending == pending)
            connectNext();
    });
    connect(lookup, &QThread::finished, lookup, &QObject::deleteLater);
    lookup->start();
}

// Goes on from the address after the last one tried, until one connects or is under way. When none
// is left it reports the lookup's failure or the last address's error.
void SocketStream::connectNext()
{
    Pending& pending = *m_pending;
    while (pending.Next < pending.Addresses.size()) {
        const auto& [address, length] = pending.Addresses[pending.Next++];
        const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            pending.LastError = errno;
            continue;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            m_pending.reset();
            adopt(fd);
            emit connected();
            return;
        }
        if (errno == EINPROGRESS) {
            adopt(fd);
            // adopt() has just cleared the flag; without it the write notifier would send instead
            // of calling connectFinished(). Reading stays off so that a failed attempt is not
            // taken for a connection that closed.
            m_connecting = true;
            m_readNotifier->setEnabled(false);
            m_writeNotifier->setEnabled(true);
            return;
        }
        pending.LastError = errno;
        ::close(fd);
    }
    // Copied out first, since the reset may free what the reference points to.
    const QString lookupError = pending.LookupError;
    const int lastError = pending.LastError;
    m_pending.reset();
    m_connecting = false;
    if (!lookupError.isEmpty()) {
        // The resolver's codes are not errno values, so its text does not go through fail().
        m_error = lookupError;
        emit errorOccurred(m_error);
    } else {
        // Each failed address records its error, so 0 means that there was no address to try.
        fail(lastError != 0 ? lastError : EHOSTUNREACH);
    }
}

void SocketStream::connectFinished()
{
    int error = 0;
    socklen_t length = sizeof(error);
    // The outcome of a connect() that went on in the background is kept in SO_ERROR; 0 means
    // connected.
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error == 0) {
        m_connecting = false;
        m_pending.reset();
        // Bytes written during the attempt are waiting in m_out and go out when the notifier
        // fires.
        m_writeNotifier->setEnabled(!m_out.isEmpty());
        m_readNotifier->setEnabled(true);
        emit connected();
        return;
    }
    // The next address gets a socket of its own; queued bytes stay in m_out for it.
    closeDescriptor();
    if (!m_pending) {
        fail(error);
        return;
    }
    m_pending->LastError = error;
    m_connecting = true;
    connectNext();
}

// Takes from the buffer only, so it returns fewer bytes when fewer have arrived.
QByteArray SocketStream::Read(qint64 count)
{
    const QByteArray bytes = m_in.left(count);
    m_in.remove(0, bytes.size());
    return bytes;
}

QByteArray SocketStream::ReadAll()
{
    return std::exchange(m_in, {});
}

void SocketStream::Skip(qint64 count)
{
    m_in.remove(0, std::min(count, qint64(m_in.size())));
}

bool SocketStream::Write(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    m_out.append(bytes);
    // While connecting, true means only that the bytes are queued.
    return m_connecting || sendQueued();
}

// Sends until the queue is empty or the socket is full, and leaves the write notifier on only
// while bytes remain. A full socket is no failure and still returns true.
bool SocketStream::sendQueued()
{
    while (!m_out.isEmpty() && m_fd >= 0) {
        const ssize_t sent = ::send(m_fd, m_out.constData(), size_t(m_out.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            // A send may take a part: of 100 bytes with 60 taken, 40 stay at the front for the
            // next round.
            m_out.remove(0, sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // MSG_NOSIGNAL makes a peer that has gone show up here as EPIPE. Slots called by fail()
        // may delete the stream, so no member is used after it.
        fail(sent < 0 ? errno : EPIPE);
        return false;
    }
    if (m_writeNotifier != nullptr)
        m_writeNotifier->setEnabled(m_fd >= 0 && !m_out.isEmpty());
    return m_fd >= 0;
}

bool SocketStream::WaitForBytesWritten(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // A stream still connecting is not waited for; with bytes queued the result is then false at
    // once.
    while (m_fd >= 0 && !m_connecting && !m_out.isEmpty()) {
        pollfd entry{m_fd, POLLOUT, 0};
        // The limit covers the whole wait, so each round gets only what is left of it.
        const int ready = ::poll(&entry, 1, remainingMs(timeoutMs, clock.elapsed()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        if (!sendQueued())
            return false;
    }
    // Sent means handed to the system, not received by the peer.
    return m_fd >= 0 && m_out.isEmpty();
}

bool SocketStream::WaitForReadyRead(int timeoutMs)
{
    if (m_fd < 0 || m_connecting)
        return false;
    pollfd entry{m_fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return false;
    const qint64 before = m_in.size();
    // readyRead() is emitted inside this call, and a slot may delete the stream.
    QPointer<SocketStream> self(this);
    readAvailable();
    return self && m_in.size() > before;
}

void SocketStream::readAvailable()
{
    bool arrived = false;
    bool closed = false;
    int error = 0;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::recv(m_fd, buffer, sizeof(buffer), 0);
        if (count > 0) {
            m_in.append(buffer, count);
            arrived = true;
            // A short read has most likely emptied the socket, and the notifier fires again if
            // not. 20000 waiting bytes take two reads, 16384 and 3616.
            if (size_t(count) < sizeof(buffer))
                break;
            continue;
        }
        if (count == 0) {
            closed = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            error = errno;
            closed = true;
        }
        break;
    }
    QPointer<SocketStream> self(this);
    // Bytes that came just before the end are announced before disconnected(), and they stay
    // readable after the descriptor is closed.
    if (arrived)
        emit readyRead();
    // A slot may have closed the stream already, in which case disconnected() has gone out.
    if (!self || !closed || m_fd < 0)
        return;
    // A reset by the peer counts as an ordinary end: disconnected() without errorOccurred().
    if (error != 0 && error != ECONNRESET) {
        fail(error);
        return;
    }
    closeDescriptor();
    emit disconnected();
}

// Does not wait for a full socket; call WaitForBytesWritten() first when everything queued must go
// out.
void SocketStream::Close()
{
    if (m_fd < 0)
        return;
    (void)sendQueued();
    // A failed send has closed the socket and signalled it, so disconnected() must not follow a
    // second time.
    if (m_fd < 0)
        return;
    closeDescriptor();
    emit disconnected();
}

void SocketStream::Abort()
{
    m_out.clear();
    m_pending.reset();
    // Worked out before the descriptor goes; an attempt still under way ends without
    // disconnected().
    const bool wasOpen = m_fd >= 0 && !m_connecting;
    closeDescriptor();
    m_connecting = false;
    if (wasOpen)
        emit disconnected();
}

// Closes before it signals, so slots see a stream that is no longer connected and find the reason
// in ErrorString(). disconnected() follows only when a connection existed.
void SocketStream::fail(int error)
{
    m_error = systemError(error);
    const bool wasOpen = m_fd >= 0 && !m_connecting;
    closeDescriptor();
    m_connecting = false;
    QPointer<SocketStream> self(this);
    emit errorOccurred(m_error);
    if (self && wasOpen)
        emit disconnected();
}

// Emits nothing and may be called again when already closed. The notifiers go before the
// descriptor, whose number the system may give to another file at once.
void SocketStream::closeDescriptor()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// ---- listener -----------------------------------------------------------------------------------------------

SocketListener::SocketListener(QObject* parent) : QObject(parent) {}

SocketListener::~SocketListener()
{
    Close();
}

bool SocketListener::ListenLocal(const QString& path)
{
    Close();
    sockaddr_un address;
    if (!localAddress(path, address)) {
        m_error = systemError(ENAMETOOLONG);
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // Read before close(), which may change errno.
        m_error = systemError(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::chmod(address.sun_path, S_IRUSR | S_IWUSR);
    // Set before start(), which needs both to remove the socket file if listening fails. Listening
    // begins after the mode is narrowed, so nobody can connect earlier.
    m_local = true;
    m_path = path;
    return start(fd);
}

bool SocketListener::ListenTcp(quint16 port)
{
    Close();
    const int on = 1;
    const int off = 0;
    // Both address families on one socket where the system has IPv6, as "any address" means.
    int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_any;
        address.sin6_port = htons(port);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            m_local = false;
            return start(fd);
        }
        const int error = errno;
        ::close(fd);
        // Only a system without usable IPv6 goes on to IPv4; other errors, such as a port already
        // taken, are reported.
        if (error != EAFNOSUPPORT && error != EADDRNOTAVAIL) {
            m_error = systemError(error);
            return false;
        }
    }
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = systemError(errno);
        return false;
    }
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        m_error = systemError(errno);
        ::close(fd);
        return false;
    }
    m_local = false;
    return start(fd);
}

// Takes over the bound descriptor and closes it on failure. bind() has already created a local
// socket's file, so that goes too.
bool SocketListener::start(int descriptor)
{
    if (::listen(descriptor, ListenBacklog) != 0) {
        m_error = systemError(errno);
        ::close(descriptor);
        if (m_local)
            QFile::remove(m_path);
        m_path.clear();
        return false;
    }
    m_fd = descriptor;
    m_error.clear();
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SocketListener::acceptAll);
    return true;
}

void SocketListener::acceptAll()
{
    QPointer<SocketListener> self(this);
    // One signal may stand for several waiting connections, so it accepts until none is left. A
    // slot may close or delete the listener, hence both checks in each round.
    while (self && m_fd >= 0) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // ECONNABORTED means that this client left before it was accepted; others may still be
            // waiting.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (m_local && !sameUser(fd)) {
            ::close(fd);
            continue;
        }
        // The listener owns the stream, which goes with it unless the receiver gives it another
        // parent.
        emit incoming(new SocketStream(fd, this));
    }
}

void SocketListener::Close()
{
    delete m_notifier;
    m_notifier = nullptr;
    // Only a running listener removes the file, so after a failed bind another program's socket
    // stays in place.
    if (m_fd >= 0) {
        ::close(m_fd);
        if (m_local)
            QFile::remove(m_path);
    }
    m_fd = -1;
    m_path.clear();
}

quint16 SocketListener::Port() const
{
    if (m_fd < 0 || m_local)
        return 0;
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    // Asks the system, because a listener started with port 0 has been given its number there.
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}
