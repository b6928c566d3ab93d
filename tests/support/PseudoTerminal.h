#pragma once
// A pseudo-terminal pair for serial tests. The program under test opens slavePath() as its serial port;
// the test (or a simulated device built on this class) sits on the master side and writes and reads the
// bytes the port would carry. Both sides are raw: no echo, no line editing, no translation of bytes.
// Bytes from the program are collected as the event loop runs and announced with readyRead().
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    /// Opens a new pair; check isOpen().
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    /// True when the pair could be opened.
    [[nodiscard]] bool isOpen() const { return m_master >= 0; }
    /// Why the pair could not be opened; empty when open.
    [[nodiscard]] QString errorString() const { return m_error; }
    /// The device path the program opens as its port, e.g. /dev/pts/7.
    [[nodiscard]] QString slavePath() const { return m_slavePath; }

    /// Sends bytes to the program. They are queued and handed to the terminal as fast as it takes them
    /// while the event loop runs; false when the pair is not open.
    bool write(const QByteArray& bytes);
    /// Bytes queued by write() that the terminal has not taken yet.
    [[nodiscard]] qint64 bytesToWrite() const { return m_output.size(); }
    /// Runs the event loop until everything written has been handed over; false on time-out.
    [[nodiscard]] bool waitForBytesWritten(int timeoutMs);

    /// Bytes received from the program and not yet read.
    [[nodiscard]] qint64 bytesAvailable() const { return m_input.size(); }
    /// Takes every received byte.
    [[nodiscard]] QByteArray readAll();
    /// Waits (running the event loop) until count bytes have been received or timeoutMs has passed, then
    /// takes up to count bytes; fewer, possibly none, after a time-out.
    [[nodiscard]] QByteArray read(qint64 count, int timeoutMs);
    /// Runs the event loop until at least count bytes wait to be read; false on time-out.
    [[nodiscard]] bool waitForBytes(qint64 count, int timeoutMs);
    /// Drops every received byte.
    void clear() { m_input.clear(); }

signals:
    /// Bytes from the program arrived.
    void readyRead();

private:
    bool openPair();
    void receive();
    bool drain();
    void flush();

    int m_master = -1;
    // Held open so that the master never sees a hang-up while the program has its port closed.
    int m_slave = -1;
    QString m_slavePath;
    QString m_error;
    QByteArray m_input;
    QByteArray m_output;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    // Tries again now and then while bytes wait, should the terminal's writable notice never come.
    QTimer m_retry;
    bool m_justDrained = false; // inside readyRead, right after a drain
};
