#pragma once
// Stream sockets on the event loop without Qt's network module: the single-instance check and the program
// bus run at every start, and the network module would load a dozen libraries before the first window shows.
// Local sockets only take connections from the user's own programs.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

/// One connected stream socket (local or TCP). Reads arrive through readyRead; writes are kept and sent as
/// the socket takes them. Never raises SIGPIPE.
class SocketStream : public QObject
{
    Q_OBJECT
public:
    /// Takes a connected socket descriptor (made non-blocking here).
    explicit SocketStream(int descriptor, QObject* parent = nullptr);
    /// A stream that connects later with ConnectToHost().
    explicit SocketStream(QObject* parent = nullptr);
    ~SocketStream() override;

    /// Connects to the local socket at path at once; nullptr with errno's value in *error when nobody
    /// listens there or the socket cannot be made.
    [[nodiscard]] static std::unique_ptr<SocketStream> ConnectLocal(const QString& path, int* error = nullptr);
    /// Looks up host (off the event loop) and connects to its first address that takes the connection; the
    /// outcome arrives through connected() or errorOccurred().
    void ConnectToHost(const QString& host, quint16 port);

    [[nodiscard]] bool IsConnected() const { return m_fd >= 0 && !m_connecting; }
    [[nodiscard]] qint64 BytesAvailable() const { return m_in.size(); }
    [[nodiscard]] qint64 BytesToWrite() const { return m_out.size(); }
    [[nodiscard]] QByteArray Peek(qint64 count) const { return m_in.left(count); }
    QByteArray Read(qint64 count);
    QByteArray ReadAll();
    void Skip(qint64 count);
    /// Queues bytes and sends what the socket takes now; false when not connected.
    bool Write(const QByteArray& bytes);
    /// Blocks until everything queued is sent; false on timeout or a failed socket.
    bool WaitForBytesWritten(int timeoutMs);
    /// Blocks until more bytes arrived; false on timeout or when the peer closed.
    bool WaitForReadyRead(int timeoutMs);
    /// Sends what the socket takes now, then closes; disconnected() follows.
    void Close();
    /// Closes at once, dropping queued bytes; disconnected() follows when it was open.
    void Abort();
    /// The last failure, in the system's words.
    [[nodiscard]] const QString& ErrorString() const { return m_error; }

signals:
    void connected();
    void readyRead();
    void disconnected();
    void errorOccurred(const QString& message);

private:
    void adopt(int descriptor);
    void readAvailable();
    bool sendQueued();
    void connectNext();
    void connectFinished();
    void fail(int error);
    void closeDescriptor();

    int m_fd = -1;
    bool m_connecting = false;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_in;
    QByteArray m_out;
    QString m_error;
    struct Pending;
    std::shared_ptr<Pending> m_pending; // addresses still to try while connecting
};

/// A listening socket; each connection it takes arrives as a SocketStream child of the listener.
class SocketListener : public QObject
{
    Q_OBJECT
public:
    explicit SocketListener(QObject* parent = nullptr);
    ~SocketListener() override;

    /// Listens on the local socket at path, which only the user may use; false with the reason in
    /// ErrorString(). A file already at path is not replaced.
    [[nodiscard]] bool ListenLocal(const QString& path);
    /// Listens on TCP port of every address (0: a free port).
    [[nodiscard]] bool ListenTcp(quint16 port);
    /// Stops listening; a local socket's file goes.
    void Close();
    [[nodiscard]] bool IsListening() const { return m_fd >= 0; }
    [[nodiscard]] quint16 Port() const;
    [[nodiscard]] const QString& ErrorString() const { return m_error; }

signals:
    void incoming(SocketStream* stream);

private:
    bool start(int descriptor);
    void acceptAll();

    int m_fd = -1;
    bool m_local = false;
    QString m_path;
    QString m_error;
    QSocketNotifier* m_notifier = nullptr;
};
