#include "PseudoTerminal.h"

#include "platform/Waiting.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
constexpr qsizetype ChunkSize = 4096;

bool makeRaw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) return false;
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// A terminal number is given out again as soon as its last user closes it, while a program (another test
// running beside this one) may still hold its serial lock on that number: the program under test could
// then not open the port. The lock is the serial port's own, in the first lock folder it finds.
bool serialLockHeld(const char* devicePath)
{
    QString name = QString::fromLocal8Bit(devicePath);
    name.remove(0, name.indexOf(QLatin1String("pts/"))).replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char* folder : {"/var/lock", "/tmp"}) {
        const QFileInfo dir(QString::fromLatin1(folder));
        if (!dir.isDir() || !dir.isWritable()) continue;
        QLockFile lock(dir.absoluteFilePath() + QLatin1String("/LCK..") + name);
        if (!lock.tryLock(0)) return lock.error() == QLockFile::LockFailedError;
        lock.unlock();
        return false;
    }
    return false;
}
} // namespace

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent)
{
    if (!openPair()) {
        if (m_slave >= 0) ::close(m_slave);
        if (m_master >= 0) ::close(m_master);
        m_slave = m_master = -1;
        m_slavePath.clear();
        return;
    }
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::receive);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::flush);
    m_retry.setSingleShot(true);
    m_retry.setInterval(20);
    connect(&m_retry, &QTimer::timeout, this, &PseudoTerminal::flush);
}

PseudoTerminal::~PseudoTerminal()
{
    delete m_readNotifier;
    delete m_writeNotifier;
    if (m_slave >= 0) ::close(m_slave);
    if (m_master >= 0) ::close(m_master);
}

bool PseudoTerminal::openPair()
{
    // Numbers still locked are kept open while the next is taken, so that they are not given out again.
    constexpr int MaxLockedNumbers = 16;
    std::vector<int> locked;
    std::array<char, 128> name{};
    for (;;) {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0) {
            m_error = systemError("posix_openpt");
            break;
        }
        if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
            m_error = systemError("grantpt/unlockpt");
            break;
        }
        if (ptsname_r(m_master, name.data(), name.size()) != 0) {
            m_error = systemError("ptsname");
            break;
        }
        if (int(locked.size()) == MaxLockedNumbers || !serialLockHeld(name.data())) break;
        locked.push_back(std::exchange(m_master, -1));
    }
    for (const int fd : locked) ::close(fd);
    if (!m_error.isEmpty()) return false;
    m_slavePath = QString::fromLocal8Bit(name.data());
    m_slave = ::open(name.data(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_slave < 0) {
        m_error = systemError("open slave");
        return false;
    }
    if (!makeRaw(m_master) || !makeRaw(m_slave)) {
        m_error = systemError("raw mode");
        return false;
    }
    if (fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK) != 0) {
        m_error = systemError("non-blocking");
        return false;
    }
    return true;
}

bool PseudoTerminal::write(const QByteArray& bytes)
{
    if (!isOpen()) return false;
    m_output.append(bytes);
    flush();
    return true;
}

void PseudoTerminal::flush()
{
    while (!m_output.isEmpty()) {
        const ssize_t written = ::write(m_master, m_output.constData(), std::min(m_output.size(), ChunkSize));
        if (written > 0) {
            m_output.remove(0, written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        break; // full (EAGAIN) or failing: try again when the terminal is writable
    }
    m_writeNotifier->setEnabled(!m_output.isEmpty());
    if (m_output.isEmpty())
        m_retry.stop();
    else if (!m_retry.isActive())
        m_retry.start();
}

void PseudoTerminal::receive()
{
    if (!drain()) return;
    // A reader of this signal gets what was just read, without another read that would find nothing.
    m_justDrained = true;
    emit readyRead();
    m_justDrained = false;
}

bool PseudoTerminal::drain()
{
    std::array<char, ChunkSize> buffer; // filled by read(), no need to clear it first
    const qsizetype before = m_input.size();
    for (;;) {
        const ssize_t got = ::read(m_master, buffer.data(), buffer.size());
        if (got > 0) {
            m_input.append(buffer.data(), got);
            if (got < ssize_t(buffer.size())) break; // the terminal had no more: spare a read that fails
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    return m_input.size() > before;
}

bool PseudoTerminal::waitForBytesWritten(int timeoutMs)
{
    return Waiting::waitUntil([this] { return m_output.isEmpty(); }, timeoutMs) == Waiting::WaitResult::Done;
}

QByteArray PseudoTerminal::readAll()
{
    if (!m_justDrained) (void)drain();
    return std::exchange(m_input, {});
}

bool PseudoTerminal::waitForBytes(qint64 count, int timeoutMs)
{
    return Waiting::waitUntil([this, count] { return m_input.size() >= count; }, timeoutMs) ==
           Waiting::WaitResult::Done;
}

QByteArray PseudoTerminal::read(qint64 count, int timeoutMs)
{
    if (count <= 0) return {};
    (void)waitForBytes(count, timeoutMs);
    const QByteArray taken = m_input.left(count);
    m_input.remove(0, taken.size());
    return taken;
}
