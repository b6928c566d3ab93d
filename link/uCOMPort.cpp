#include "uCOMPort.h"

#include "uLinkConstants.h"
#include "uModuleData.h"

#include "core/uRegistryRoutines.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace
{
const QString OptionsSection = QStringLiteral("\\Options");
// How often a device that hung up is looked for. Pseudo-terminals and devices without device events come
// back unannounced; a slow look keeps the program asleep meanwhile.
constexpr int DeviceLookIntervalMs = 1000;

bool contains(const SerialPortDescription& port, const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return port.description.contains(text, cs) || port.portName.contains(text, cs) ||
           port.manufacturer.contains(text, cs);
}
} // namespace

PortKind portKindFor(const SerialPortDescription& port)
{
    PortKind kind = PortKind::Plain;
    if (contains(port, QStringLiteral("U2SPORT")))
        kind = PortKind::U2SPort;
    if (contains(port, QStringLiteral("USBSER")) || contains(port, QStringLiteral("VCP")) ||
        port.portName.startsWith(QStringLiteral("ttyACM")) || port.portName.startsWith(QStringLiteral("ttyUSB")))
        kind = PortKind::UsbSerial;
    if (contains(port, QStringLiteral("Modem")))
        kind = PortKind::Modem;
    return kind;
}

bool isMakerUsbId(quint16 vendorId, quint16 productId)
{
    return (vendorId == 0x0483 && productId == 0x3401) || (vendorId == 0x1781 && productId >= 0x0A46 && productId <= 0x0A59);
}

bool isMakerDevice(const SerialPortDescription& port)
{
    if (port.hasUsbIds && isMakerUsbId(port.vendorId, port.productId))
        return true;
    if (contains(port, QStringLiteral("corvantis"), Qt::CaseInsensitive))
        return true;
    const QString where = (port.description + QLatin1Char(' ') + port.serialNumber).toUpper();
    for (const TModuleData& row : UnitKindTable) {
        if (row.Family != 1)
            continue;
        const QString name = QString::fromUtf8(row.Name).left(8).replace(QLatin1Char(' '), QLatin1Char('_')).toUpper();
        if (where.contains(name))
            return true;
    }
    return false;
}

bool serialPortInUse(const QString& devicePath)
{
    // The serial port library locks a device with "LCK.." and its name below /dev ('/' as '_') in the first
    // of these folders that can be used; the same place is looked at here.
    QString name = devicePath;
    if (name.startsWith(QStringLiteral("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QStringList folders{QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
                              QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
                              QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        const QString path = folder + QStringLiteral("/LCK..") + name;
        if (!info.isReadable() || !(QFile::exists(path) || info.isWritable()))
            continue;
        if (!QFile::exists(path))
            return false;
        QLockFile lock(path);
        lock.setStaleLockTime(0); // only the lock of a program that ended is stale, however old
        if (!lock.tryLock(0))
            return true; // held by a running program
        lock.unlock();   // a stale lock left by a program that ended
        return false;
    }
    return false;
}

TCOMPort::TCOMPort(QObject* parent) : QObject(parent), m_comm1(new SerialPort(this))
{
    m_comm1->setBaudRate(LinkConstants::BaudRate);
    m_comm1->setDtr(true);
    m_comm1->setRts(false);
    m_comm1->setFlowControl(QSerialPort::NoFlowControl);
    m_comm1->setReadBufferSize(LinkConstants::ReadBufferSize);
    DevicePresent = [](const QString& path) { return QFileInfo::exists(path); };
    PortInUse = serialPortInUse;
    connect(m_comm1, &SerialPort::openChanged, this, [this](bool open) {
        if (open)
            m_deviceWait.stop();
        sendAppMessage(m_stateReceiver, WM_COMPORTSTATE, 0, 0);
        emit portStateChanged(open);
    });
    m_deviceWait.setInterval(DeviceLookIntervalMs);
    connect(&m_deviceWait, &QTimer::timeout, this, [this] {
        // Opening a device that is not there yet would only fail; the next look tries again.
        if (!m_selected.isEmpty() && DevicePresent(m_selected))
            (void)OpenSelected();
    });
    connect(m_comm1, &SerialPort::deviceLost, this, [this] {
        if (!m_selected.isEmpty())
            m_deviceWait.start();
    });
}

void TCOMPort::Close()
{
    m_deviceWait.stop();
    m_comm1->close();
}

TCOMPort::~TCOMPort() = default;

void TCOMPort::ReadSettings()
{
    // The program's own reader: while the main window is made it serves every read from one reading of the file.
    TRegistryRoutines& settings = RegistryRoutines;
    QString path;
    settings.StringValue(OptionsSection, QStringLiteral("CommPortPath"), path, RegistryRead, false);
    m_selected = path;
    m_selectedKind = static_cast<PortKind>(
        settings.IntegerValue(OptionsSection, QStringLiteral("USBPort"), 0, RegistryRead, true));
    m_comm1->setPortName(m_selected);
}

QList<TPortEntry> TCOMPort::RefreshPortMenu() const
{
    // A port in use can still be chosen when it is this program that has it open.
    const auto heldElsewhere = [this](const QString& path) {
        return !(path == m_selected && m_comm1->isOpen()) && PortInUse(path);
    };
    QList<TPortEntry> entries;
    QStringList listed;
    for (const SerialPortDescription& port : SerialPort::availablePorts()) {
        TPortEntry entry;
        entry.DevicePath = port.devicePath;
        entry.Kind = portKindFor(port);
        entry.MakerDevice = isMakerDevice(port);
        entry.Caption = port.description.isEmpty() ? port.devicePath
                                                   : port.devicePath + QStringLiteral(" - ") + port.description;
        entry.HeldElsewhere = heldElsewhere(port.devicePath);
        entry.Enabled = !entry.HeldElsewhere;
        listed << port.devicePath;
        entries << entry;
    }
    const auto addUnlisted = [&](const QString& path, PortKind kind) {
        if (path.isEmpty() || listed.contains(path))
            return;
        TPortEntry entry;
        entry.DevicePath = path;
        entry.Caption = path;
        entry.Kind = kind;
        entry.HeldElsewhere = heldElsewhere(path);
        entry.Enabled = DevicePresent(path) && !entry.HeldElsewhere;
        listed << path;
        entries << entry;
    };
    addUnlisted(m_selected, m_selectedKind);
    QString stored;
    TRegistryRoutines().StringValue(OptionsSection, QStringLiteral("CommPortPath"), stored, RegistryRead, false);
    if (DevicePresent(stored))
        addUnlisted(stored, PortKind::Plain);
    return entries;
}

bool TCOMPort::SelectPort(const QString& devicePath, PortKind kind, bool realTimeMode, bool busy)
{
    if (busy || devicePath == m_selected)
        return true;
    Close();
    m_comm1->setPortName(devicePath);
    m_selected = devicePath;
    if (realTimeMode) {
        const SerialOpenResult result = m_comm1->open();
        if (!result.ok) {
            dialogs().message(nullptr, MessageKind::Warning, QCoreApplication::applicationName(),
                              Translations::tr("IDS_UNABLETOOPENCOMPORT"), QMessageBox::Ok);
            return false;
        }
    }
    m_selectedKind = kind;
    TRegistryRoutines settings;
    settings.StringValue(OptionsSection, QStringLiteral("CommPortPath"), m_selected, RegistryWrite, true);
    settings.IntegerValue(OptionsSection, QStringLiteral("USBPort"), static_cast<int>(kind), RegistryWrite, true);
    return true;
}

void TCOMPort::ClearSelection()
{
    Close();
    m_selected.clear();
    m_comm1->setPortName(QString());
}

SerialOpenResult TCOMPort::OpenSelected()
{
    if (m_selected.isEmpty())
        return {false, QStringLiteral("no port chosen")};
    if (m_comm1->isOpen())
        return {true, {}};
    m_comm1->setPortName(m_selected);
    return m_comm1->open();
}

void TCOMPort::WriteFrame(const QByteArray& bytes, const bool* abortFlag, int timeoutMs,
                          const std::function<void()>& handedOver)
{
    m_comm1->purge(QSerialPort::Input);
    (void)m_comm1->readAll();
    // Handed to the device at once: queued, a frame would leave only at the next round of events.
    const bool taken = m_comm1->writeNow(bytes) >= 0;
    if (handedOver)
        handedOver();
    if (!taken || m_comm1->bytesToWrite() == 0)
        return; // all of it with the device: nothing to wait for
    (void)Waiting::waitUntil([this] { return !m_comm1->isOpen() || m_comm1->bytesToWrite() == 0; }, timeoutMs,
                             abortFlag);
}

void TCOMPort::WatchDevices(UsbMonitor& monitor)
{
    connect(&monitor, &UsbMonitor::deviceArrived, this, [this](const UsbDeviceInfo&) { DevicesChanged(); });
    connect(&monitor, &UsbMonitor::deviceRemoved, this, [this](const UsbDeviceInfo&) { DevicesChanged(); });
}

void TCOMPort::DevicesChanged()
{
    const auto log = [this](const QString& line) {
        if (UsbLog)
            UsbLog(line);
    };
    log(QString());
    log(QString(38, QLatin1Char('*')));
    log(QStringLiteral("Device node changed"));
    if (m_selected.isEmpty())
        return;
    const bool present = DevicePresent(m_selected);
    if (!present) {
        log(QStringLiteral("Selected port not found"));
        if (m_comm1->isOpen()) {
            log(QStringLiteral("Removed port was active - Closing COM port"));
            m_comm1->close();
        }
        return;
    }
    log(QStringLiteral("Found selected port"));
    if (m_comm1->isOpen()) {
        log(QStringLiteral("Port is already active"));
        return;
    }
    log(QStringLiteral("Port not active - Opening selected port"));
    (void)OpenSelected(); // a failure to open is not reported: the next arrival tries again
}
