#pragma once
// A serial line for the targets whose code reads a port: a pseudo-terminal whose far end hands the program a
// stream cut into pieces, one piece per round of the event loop, as a device and the kernel deliver it, and
// throws away whatever the program sends. The program opens portPath() as its serial port; the event loop
// (an application object) must exist.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class FuzzSerialLine
{
public:
    FuzzSerialLine()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char* name = ::ptsname(m_master);
        if (name == nullptr)
            return;
        m_path = QString::fromLocal8Bit(name);
        // Held open so that the far end never sees a hang-up while the program's port is closed.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios raw{};
        if (m_slave >= 0 && ::tcgetattr(m_slave, &raw) == 0) {
            ::cfmakeraw(&raw);
            (void)::tcsetattr(m_slave, TCSANOW, &raw);
        }
        m_timer.setInterval(0);
        m_timer.callOnTimeout([this] { tick(); });
    }
    ~FuzzSerialLine()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    FuzzSerialLine(const FuzzSerialLine&) = delete;
    FuzzSerialLine& operator=(const FuzzSerialLine&) = delete;

    [[nodiscard]] bool isOpen() const { return m_master >= 0 && m_slave >= 0; }
    [[nodiscard]] QString portPath() const { return m_path; }

    /// Starts handing the pieces over, one a round of the event loop; the bytes they view must stay valid
    /// until done(). afterRequest: only once the program has sent something, as a device answers a request.
    void feed(const QList<QByteArrayView>& pieces, bool afterRequest = false)
    {
        m_pieces = pieces;
        m_next = 0;
        m_pending = {};
        m_waitingForRequest = afterRequest;
        m_timer.start();
    }
    /// Every piece has been handed to the line.
    [[nodiscard]] bool done() const { return m_next >= m_pieces.size() && m_pending.isEmpty(); }

private:
    void tick()
    {
        char sink[4096];
        while (::read(m_master, sink, sizeof sink) > 0)
            m_waitingForRequest = false;
        if (m_waitingForRequest)
            return;
        if (m_pending.isEmpty() && m_next < m_pieces.size())
            m_pending = m_pieces[m_next++];
        if (!m_pending.isEmpty()) {
            // The line takes what its buffer holds; the rest goes at the next round.
            const ssize_t taken = ::write(m_master, m_pending.data(), size_t(m_pending.size()));
            if (taken > 0)
                m_pending = m_pending.sliced(taken);
        }
        if (done())
            m_timer.stop();
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QTimer m_timer;
    QList<QByteArrayView> m_pieces;
    qsizetype m_next = 0;
    QByteArrayView m_pending;
    bool m_waitingForRequest = false;
};
