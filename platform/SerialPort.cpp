#include "SerialPort.h"

#include "LoadableModule.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(lcSerialPort, "zavo.platform.serial", QtInfoMsg)

namespace
{
LoadableModule& serialModule()
{
    static LoadableModule module("libzavo_serial.so", QString::fromUtf8(ZAVO_SERIAL_MODULE), "serial module",
                                 lcSerialPort);
    return module;
}
} // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent) {}

SerialPort::~SerialPort()
{
    if (!m_port)
        return;
    // Closed here so that no signal reaches a half-destroyed owner.
    m_port->ReadyRead = nullptr;
    m_port->ErrorOccurred = nullptr;
    m_port->close();
}

ISerialDevice* SerialPort::device()
{
    if (m_port)
        return m_port.get();
    const auto make = reinterpret_cast<MakeSerialDevice>(serialModule().resolve("zavoMakeSerialDevice"));
    if (make == nullptr)
        return nullptr;
    m_port.reset(make());
    m_port->ReadyRead = [this] {
        const qint64 count = m_port->bytesAvailable();
        if (m_readBufferSize > 0 && count >= m_readBufferSize)
            m_bufferFilled = true;
        emit rxChar(count);
    };
    m_port->ErrorOccurred = [this](QSerialPort::SerialPortError error) { handleError(error); };
    return m_port.get();
}

void SerialPort::setPortName(const QString& name)
{
    m_portName = name;
}

QString SerialPort::devicePath() const
{
    return devicePathFor(m_portName);
}

namespace
{
// A device node's number and the time it was made (its status change: a node made again for another device
// has a new one, while a tty's reads and writes touch only its access and modification times).
std::optional<std::pair<quint64, qint64>> deviceNode(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return std::pair<quint64, qint64>(quint64(status.st_rdev),
                                      qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec);
}
} // namespace

bool SerialPort::openedDeviceThere() const
{
    const QString path = devicePath();
    const std::optional<std::pair<quint64, qint64>> node = deviceNode(path);
    if (!node) return false;
    return path != m_openedPath || !m_openedNode || *node == *m_openedNode;
}

void SerialPort::setBaudRate(qint32 baudRate)
{
    m_baudRate = baudRate;
    if (isOpen() && !m_port->setBaudRate(baudRate))
        qCInfo(lcSerialPort) << "baud rate" << baudRate << "refused:" << m_port->errorString();
}

void SerialPort::setDtr(bool on)
{
    m_dtr = on;
}

void SerialPort::setRts(bool on)
{
    m_rts = on;
}

void SerialPort::setFlowControl(QSerialPort::FlowControl flowControl)
{
    m_flowControl = flowControl;
}

void SerialPort::setReadBufferSize(qint64 size)
{
    m_readBufferSize = std::max<qint64>(size, 0);
}

SerialOpenResult SerialPort::open()
{
    if (isOpen()) close();
    m_lossPending = false;
    m_early.clear(); // nothing read on an earlier opening belongs to this one
    const QString path = devicePath();
    if (path.isEmpty()) return {false, QStringLiteral("No serial device is known as %1").arg(m_portName)};
    if (m_baudRate <= 0) return {false, QStringLiteral("Invalid baud rate %1").arg(m_baudRate)};
    if (device() == nullptr) return {false, QStringLiteral("%1: %2").arg(path, serialModule().loadError())};
    m_port->setPortName(path);
    m_port->setBaudRate(m_baudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(m_flowControl);
    m_port->setReadBufferSize(m_readBufferSize);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QString message = QStringLiteral("%1: %2").arg(path, m_port->errorString());
        qCInfo(lcSerialPort) << "open failed:" << message;
        m_port->clearError();
        return {false, message};
    }
    applyModemLines();
    m_openedPath = path;
    m_openedNode = deviceNode(path);
    qCDebug(lcSerialPort) << "opened" << path << "at" << m_baudRate << "baud";
    emit openChanged(true);
    return {true, {}};
}

void SerialPort::applyModemLines()
{
    // A pseudo-terminal has no modem lines and refuses both; the port works without them.
    if (!m_port->setDataTerminalReady(m_dtr))
        qCDebug(lcSerialPort) << "DTR not set:" << m_port->errorString();
    if (m_flowControl != QSerialPort::HardwareControl && !m_port->setRequestToSend(m_rts))
        qCDebug(lcSerialPort) << "RTS not set:" << m_port->errorString();
    m_port->clearError();
}

void SerialPort::close()
{
    m_lossPending = false;
    m_early.clear();
    if (!isOpen()) return;
    m_port->close();
    qCDebug(lcSerialPort) << "closed" << m_port->portName();
    emit openChanged(false);
}

bool SerialPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

qint64 SerialPort::write(const QByteArray& bytes)
{
    if (!isOpen()) return -1;
    qCDebug(lcSerialPort) << "tx" << bytes.toHex(' ');
    return m_port->write(bytes.constData(), bytes.size());
}

qint64 SerialPort::writeNow(const QByteArray& bytes)
{
    if (!isOpen()) return -1;
    // Anything still queued goes first, so the order of bytes holds.
    if (m_port->bytesToWrite() > 0 || bytes.isEmpty()) return write(bytes);
    qCDebug(lcSerialPort) << "tx" << bytes.toHex(' ');
    ssize_t written = -1;
    do {
        written = ::write(m_port->handle(), bytes.constData(), size_t(bytes.size()));
    } while (written < 0 && errno == EINTR);
    if (written == bytes.size()) return written;
    const qint64 taken = std::max<qint64>(written, 0);
    const qint64 queued = m_port->write(bytes.constData() + taken, bytes.size() - taken);
    return queued < 0 ? (taken > 0 ? taken : -1) : taken + queued;
}

qint64 SerialPort::bytesAvailable() const
{
    return isOpen() ? m_early.size() + m_port->bytesAvailable() : 0;
}

qint64 SerialPort::fetchPending()
{
    if (!isOpen()) return 0;
    // With the port's own buffer empty, one plain read of the device takes what it holds: no poll before it and
    // no round through the port's buffer. What the port's buffer gets later is younger, so the order holds.
    const qint64 room = m_readBufferSize > 0 ? m_readBufferSize - m_early.size() : qint64(EarlyChunk);
    if (m_port->bytesAvailable() == 0 && room > 0) {
        char chunk[EarlyChunk];
        ssize_t got = -1;
        do {
            got = ::read(m_port->handle(), chunk, size_t(std::min<qint64>(room, EarlyChunk)));
        } while (got < 0 && errno == EINTR);
        if (got > 0) {
            m_early.append(chunk, got);
            emit rxChar(bytesAvailable());
            return bytesAvailable();
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return bytesAvailable();
        // Nothing, or a device that hung up: a terminal says both the same way. The next round of events tells
        // them apart (the port's notifier reports a hang-up), so no poll of its own is made per look.
        if (got == 0) return bytesAvailable();
        // The device failed: the port's own read below notices and reports it.
    }
    // A look that finds nothing leaves a time-out error on the port, which is nobody's concern.
    if (!m_port->waitForReadyRead(0) && m_port->error() == QSerialPort::TimeoutError) m_port->clearError();
    return bytesAvailable();
}

qint64 SerialPort::bytesToWrite() const
{
    return isOpen() ? m_port->bytesToWrite() : 0;
}

bool SerialPort::flush()
{
    return isOpen() && m_port->flush();
}

QByteArray SerialPort::read(qint64 maxBytes)
{
    if (!isOpen() || maxBytes <= 0) return {};
    if (m_early.isEmpty()) return m_port->read(maxBytes);
    if (maxBytes >= m_early.size() && m_port->bytesAvailable() == 0) return std::exchange(m_early, {});
    QByteArray bytes = m_early.left(maxBytes);
    m_early.remove(0, bytes.size());
    if (bytes.size() < maxBytes && m_port->bytesAvailable() > 0) bytes += m_port->read(maxBytes - bytes.size());
    return bytes;
}

QByteArray SerialPort::readAll()
{
    if (!isOpen()) return {};
    // Nothing buffered: the device's read path would be walked for nothing, on every frame sent. Once the
    // buffer has been full that walk is what lets the port take input again, so it is then always made.
    QByteArray bytes = std::exchange(m_early, {});
    const qint64 buffered = m_port->bytesAvailable();
    if (!m_bufferFilled) {
        if (buffered == 0) return bytes;
        // Exactly what the port holds: its general readAll() grows a 16 KiB block to look for more.
        if (bytes.isEmpty()) return m_port->read(buffered);
        return bytes + m_port->read(buffered);
    }
    m_bufferFilled = false;
    if (bytes.isEmpty()) return m_port->readAll();
    return bytes + m_port->readAll();
}

bool SerialPort::purge(QSerialPort::Directions directions)
{
    if (!isOpen()) return false;
    if (directions & QSerialPort::Input) m_early.clear();
    const bool ok = m_port->clear(directions);
    if (!ok) {
        qCDebug(lcSerialPort) << "purge refused:" << m_port->errorString();
        m_port->clearError();
    }
    return ok;
}

void SerialPort::handleError(QSerialPort::SerialPortError error)
{
    // A device that goes away (USB unplugged, the far end of a pseudo-terminal ended) hangs up: reads then
    // fail or return nothing at once, and a port left open would wake the event loop without end. The close
    // waits for this notification to return, as the notifier that reported it must not be deleted under it.
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || !isOpen())
        return;
    // A read that finds the device empty (fetchPending() took its bytes in the same round of events) is
    // reported the same way, with whatever errno was left behind: only a hang-up or a failed descriptor is a loss.
    if (!deviceHungUp()) {
        qCDebug(lcSerialPort) << "read found nothing:" << m_port->errorString();
        m_port->clearError();
        // On some errnos the port stopped watching the device for input: it must go on reading.
        if (error == QSerialPort::ResourceError) m_port->resumeReading();
        return;
    }
    qCInfo(lcSerialPort) << "device lost:" << m_port->portName() << m_port->errorString();
    m_port->clearError();
    if (m_lossPending)
        return;
    m_lossPending = true;
    QMetaObject::invokeMethod(this, &SerialPort::dropLostDevice, Qt::QueuedConnection);
}

bool SerialPort::deviceHungUp() const
{
    pollfd watch{m_port->handle(), POLLIN, 0};
    int ready = -1;
    do {
        ready = ::poll(&watch, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready < 0 || (watch.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SerialPort::dropLostDevice()
{
    // A close or reopen meanwhile has dealt with the loss.
    if (!m_lossPending || !isOpen())
        return;
    m_lossPending = false;
    close();
    emit deviceLost();
}

QList<SerialPortDescription> SerialPort::availablePorts()
{
    QList<SerialPortDescription> ports;
    if (const auto list = reinterpret_cast<ListSerialPorts>(serialModule().resolve("zavoListSerialPorts")))
        list(ports);
    std::sort(ports.begin(), ports.end(), [](const SerialPortDescription& a, const SerialPortDescription& b) {
        return a.devicePath < b.devicePath;
    });
    return ports;
}

QString SerialPort::devicePathFor(const QString& name)
{
    static const QRegularExpression comName(QStringLiteral("^COM(\\d{1,4})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = comName.match(name.trimmed());
    if (!match.hasMatch()) return name;
    const int number = match.captured(1).toInt();
    const QList<SerialPortDescription> ports = availablePorts();
    if (number < 1 || number > ports.size()) return {};
    return ports.at(number - 1).devicePath;
}
