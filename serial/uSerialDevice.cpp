// The serial device of the serial module: QSerialPort behind the interface SerialPort talks to. Loaded with
// the module on first use (platform/SerialPort).
#include "platform/SerialDevice.h"

#include <QSerialPortInfo>

namespace
{

// Owns one QSerialPort and hands each call straight to it, so return values and failure codes are
// Qt's own. Only the two callbacks, ReadyRead and ErrorOccurred, run the other way, from the port
// to the owner.
class TSerialDevice : public ISerialDevice
{
public:
    TSerialDevice()
    {
        // The callback is looked up when the signal arrives, so the owner may set or replace it
        // after construction; while it is empty the signal is dropped and the bytes wait in the
        // port's buffer.
        QObject::connect(&m_port, &QSerialPort::readyRead, [this] {
            if (ReadyRead) ReadyRead();
        });
        // The error code is passed on unfiltered, so the receiver has to look at its value.
        QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            if (ErrorOccurred) ErrorOccurred(error);
        });
    }

    ~TSerialDevice() override
    {
        // Closed here so that no signal reaches a half-destroyed owner.
        m_port.disconnect();
        m_port.close();
    }

    void setPortName(const QString& path) override { m_port.setPortName(path); }
    QString portName() const override { return m_port.portName(); }
    bool setBaudRate(qint32 baudRate) override { return m_port.setBaudRate(baudRate); }
    void setDataBits(QSerialPort::DataBits bits) override { m_port.setDataBits(bits); }
    void setParity(QSerialPort::Parity parity) override { m_port.setParity(parity); }
    void setStopBits(QSerialPort::StopBits bits) override { m_port.setStopBits(bits); }
    void setFlowControl(QSerialPort::FlowControl flowControl) override { m_port.setFlowControl(flowControl); }
    void setReadBufferSize(qint64 size) override { m_port.setReadBufferSize(size); }
    bool setDataTerminalReady(bool on) override { return m_port.setDataTerminalReady(on); }
    bool setRequestToSend(bool on) override { return m_port.setRequestToSend(on); }

    bool open(QIODevice::OpenMode mode) override { return m_port.open(mode); }
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    int handle() const override { return int(m_port.handle()); }

    // Returns the number of bytes taken into the port's buffer, or -1 on an error; bytesToWrite()
    // tells how many of them have not gone out yet.
    qint64 write(const char* data, qint64 size) override { return m_port.write(data, size); }
    qint64 bytesToWrite() const override { return m_port.bytesToWrite(); }
    bool flush() override { return m_port.flush(); }
    qint64 bytesAvailable() const override { return m_port.bytesAvailable(); }
    QByteArray read(qint64 maxBytes) override { return m_port.read(maxBytes); }
    QByteArray readAll() override { return m_port.readAll(); }
    // Blocks the calling thread for up to msecs. The port can emit readyRead during the wait, so
    // the ReadyRead callback may run before this returns.
    bool waitForReadyRead(int msecs) override { return m_port.waitForReadyRead(msecs); }
    bool clear(QSerialPort::Directions directions) override { return m_port.clear(directions); }
    // Setting the read buffer's size starts the port's watch for input again; the size stays.
    void resumeReading() override { m_port.setReadBufferSize(m_port.readBufferSize()); }

    QSerialPort::SerialPortError error() const override { return m_port.error(); }
    QString errorString() const override { return m_port.errorString(); }
    void clearError() override { m_port.clearError(); }

private:
    QSerialPort m_port;
};

} // namespace

// The C linkage keeps the exported name unmangled, so it can be looked up by name once the module
// is loaded. The caller owns the returned device.
extern "C" ZAVO_SERIAL_EXPORT ISerialDevice* zavoMakeSerialDevice()
{
    return new TSerialDevice();
}

// Appends to the list without emptying it first, so a caller that reuses a list gets the old
// entries as well.
extern "C" ZAVO_SERIAL_EXPORT void zavoListSerialPorts(QList<SerialPortDescription>& ports)
{
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        SerialPortDescription port;
        port.devicePath = info.systemLocation();
        port.portName = info.portName();
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        port.serialNumber = info.serialNumber();
        // Both identifiers must be present; Qt returns 0 for a missing one, so vendorId and
        // productId mean something only when this flag is true.
        port.hasUsbIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
        port.vendorId = info.vendorIdentifier();
        port.productId = info.productIdentifier();
        ports.append(port);
    }
}
