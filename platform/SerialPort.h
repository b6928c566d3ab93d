#pragma once
// The serial port the links talk through: one thin class over QSerialPort with the settings and
// operations the links use (port, baud rate, DTR/RTS, flow control, read buffer; open, close, write,
// queue counts, read, purge and a receive signal). Everything runs on the GUI thread; received bytes are
// announced through rxChar when the event loop runs. QSerialPort lives in the serial module, loaded when the
// first port is opened or the ports are listed.
#include "SerialDevice.h"

#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

/// Outcome of SerialPort::open().
struct SerialOpenResult {
    bool ok = false;
    QString message; ///< why the open failed; empty on success
};

/// A serial port. Settings may be changed at any time; they take effect at the next open (the baud rate at once).
class SerialPort : public QObject
{
    Q_OBJECT
public:
    /// Baud rate of a new port.
    static constexpr qint32 DefaultBaudRate = 9600;

    /// A closed port with no name, 9600 baud, 8 data bits, no parity, 1 stop bit, DTR and RTS off, no flow
    /// control and an unlimited read buffer.
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    /// Sets the port to open: a device path (/dev/ttyUSB0, a pseudo-terminal path) or "COMn", which
    /// devicePathFor() turns into a device path when the port is opened.
    void setPortName(const QString& name);
    /// The name as set.
    [[nodiscard]] QString portName() const { return m_portName; }
    /// The device path the name stands for (see devicePathFor()); empty when "COMn" names no device.
    [[nodiscard]] QString devicePath() const;
    /// Whether devicePath() leads to a device, and to the one last opened there: a name freed by a device that
    /// went away is soon given to the next one (a pseudo-terminal's number, a USB adapter's node), which is
    /// not the device the port was talking to.
    [[nodiscard]] bool openedDeviceThere() const;

    /// Sets the baud rate (any positive rate the device supports); an open port takes it at once.
    void setBaudRate(qint32 baudRate);
    [[nodiscard]] qint32 baudRate() const { return m_baudRate; }
    /// Sets DTR raised (true) or dropped while open.
    void setDtr(bool on);
    [[nodiscard]] bool dtr() const { return m_dtr; }
    /// Sets RTS raised (true) or dropped while open.
    void setRts(bool on);
    [[nodiscard]] bool rts() const { return m_rts; }
    /// Sets flow control (none, RTS/CTS, XON/XOFF).
    void setFlowControl(QSerialPort::FlowControl flowControl);
    [[nodiscard]] QSerialPort::FlowControl flowControl() const { return m_flowControl; }
    /// Limits how many received bytes are held before reading pauses; 0 means no limit.
    void setReadBufferSize(qint64 size);
    [[nodiscard]] qint64 readBufferSize() const { return m_readBufferSize; }

    /// Opens the port for reading and writing with the current settings. A refused DTR or RTS setting (a
    /// pseudo-terminal has no modem lines) is logged and does not fail the open. Opening an open port
    /// closes it first; a serial module that cannot be loaded fails the open. Never throws.
    [[nodiscard]] SerialOpenResult open();
    /// Closes the port; nothing happens when it is closed.
    void close();
    /// True while the port is open.
    [[nodiscard]] bool isOpen() const;

    /// Queues bytes for sending; returns the number queued, or -1 when the port is closed or refuses them.
    [[nodiscard]] qint64 write(const QByteArray& bytes);
    /// Hands bytes straight to the device when nothing is queued, so that a short request costs no round
    /// of the event loop; what the device does not take at once is queued as by write(). Returns the
    /// number written or queued, or -1 when the port is closed or refuses them.
    [[nodiscard]] qint64 writeNow(const QByteArray& bytes);
    /// Received bytes waiting to be read (the input queue count); 0 when closed.
    [[nodiscard]] qint64 bytesAvailable() const;
    /// Takes in what the device holds now but the event loop has not fetched yet (announced through rxChar as
    /// usual), so that a reader waiting for a reply sees it without another round of events. A device that hung
    /// up is not told from a quiet one here: the next round of events reports it. Returns bytesAvailable()
    /// afterwards.
    qint64 fetchPending();
    /// Bytes queued but not yet handed to the device (the output queue count); 0 when closed.
    [[nodiscard]] qint64 bytesToWrite() const;
    /// Hands as much of the output queue to the device as it takes now, without waiting for the event loop;
    /// false when nothing could be written or the port is closed.
    bool flush();
    /// Takes up to maxBytes received bytes; empty when none are waiting, maxBytes <= 0 or closed.
    [[nodiscard]] QByteArray read(qint64 maxBytes);
    /// Takes every received byte.
    [[nodiscard]] QByteArray readAll();
    /// Discards the received and/or unsent bytes. Returns false when the port is closed or the device
    /// refuses.
    bool purge(QSerialPort::Directions directions = QSerialPort::AllDirections);

    /// The serial devices of the system, sorted by device path; none when the serial module cannot be loaded.
    [[nodiscard]] static QList<SerialPortDescription> availablePorts();
    /// The device path a port name stands for: "COMn" (any case, n >= 1) is the n-th entry of
    /// availablePorts(), empty when there is no such entry; any other name is returned unchanged.
    [[nodiscard]] static QString devicePathFor(const QString& name);

signals:
    /// Bytes arrived; count is the input queue count at that moment.
    void rxChar(qint64 count);
    /// The port was opened (true) or closed (false), also when the device went away.
    void openChanged(bool open);
    /// The device hung up or failed a read while open; the port has been closed (openChanged(false) came
    /// first). Whoever wants it back must reopen it once the device is there again.
    void deviceLost();

private:
    /// The device, made with the first open; nullptr when the serial module cannot be loaded.
    ISerialDevice* device();
    void applyModemLines();
    void handleError(QSerialPort::SerialPortError error);
    /// True when the device hung up or its descriptor failed; false for one that is only empty.
    [[nodiscard]] bool deviceHungUp() const;
    void dropLostDevice();

    std::unique_ptr<ISerialDevice> m_port; // made with the first open
    // The device node last opened: its path, device number and the time it was made.
    QString m_openedPath;
    std::optional<std::pair<quint64, qint64>> m_openedNode;
    QString m_portName;
    qint32 m_baudRate = DefaultBaudRate;
    bool m_dtr = false;
    bool m_rts = false;
    QSerialPort::FlowControl m_flowControl = QSerialPort::NoFlowControl;
    qint64 m_readBufferSize = 0;
    bool m_lossPending = false;
    bool m_bufferFilled = false; // the read buffer reached its limit since readAll() last went to the port
    // Largest read of fetchPending(); a burst beyond it is left to the port's own reads.
    static constexpr int EarlyChunk = 4096;
    QByteArray m_early; // taken in by fetchPending(): read before anything in the port's own buffer
};
