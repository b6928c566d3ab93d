#pragma once
// The device under SerialPort: Qt Serial Port, reached through this interface from a module of its own
// (serial/, loaded with the first port opened or listed), so that starting a program does not load it.
#include <QByteArray>
#include <QList>
#include <QSerialPort>
#include <QString>

#include <functional>

#define ZAVO_SERIAL_EXPORT __attribute__((visibility("default")))

/// One serial device the system knows of.
struct SerialPortDescription {
    QString devicePath;   ///< what the user sees and what opens the port, e.g. /dev/ttyUSB0
    QString portName;     ///< the system's short name, e.g. ttyUSB0
    QString description;  ///< the device's own description, may be empty
    QString manufacturer; ///< may be empty
    QString serialNumber; ///< may be empty
    bool hasUsbIds = false;
    quint16 vendorId = 0;  ///< valid when hasUsbIds
    quint16 productId = 0; ///< valid when hasUsbIds
};

/// The operations of QSerialPort that SerialPort uses, each doing what QSerialPort's function of that name
/// does.
class ISerialDevice
{
public:
    virtual ~ISerialDevice() = default;

    /// Called when bytes arrived.
    std::function<void()> ReadyRead;
    /// Called when the device reports an error.
    std::function<void(QSerialPort::SerialPortError)> ErrorOccurred;

    virtual void setPortName(const QString& path) = 0;
    [[nodiscard]] virtual QString portName() const = 0;
    virtual bool setBaudRate(qint32 baudRate) = 0;
    virtual void setDataBits(QSerialPort::DataBits bits) = 0;
    virtual void setParity(QSerialPort::Parity parity) = 0;
    virtual void setStopBits(QSerialPort::StopBits bits) = 0;
    virtual void setFlowControl(QSerialPort::FlowControl flowControl) = 0;
    virtual void setReadBufferSize(qint64 size) = 0;
    virtual bool setDataTerminalReady(bool on) = 0;
    virtual bool setRequestToSend(bool on) = 0;

    virtual bool open(QIODevice::OpenMode mode) = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    [[nodiscard]] virtual int handle() const = 0;

    virtual qint64 write(const char* data, qint64 size) = 0;
    [[nodiscard]] virtual qint64 bytesToWrite() const = 0;
    virtual bool flush() = 0;
    [[nodiscard]] virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual bool waitForReadyRead(int msecs) = 0;
    virtual bool clear(QSerialPort::Directions directions) = 0;
    /// Watches the device for input again after an error made the port stop.
    virtual void resumeReading() = 0;

    [[nodiscard]] virtual QSerialPort::SerialPortError error() const = 0;
    [[nodiscard]] virtual QString errorString() const = 0;
    virtual void clearError() = 0;
};

/// The module's entry points.
using MakeSerialDevice = ISerialDevice* (*)();
using ListSerialPorts = void (*)(QList<SerialPortDescription>& ports);
