/*
 * Keeps one serial port object whose name is the chosen device, and closes it before changing that
 * name. The choice is read from the settings at construction and written back by SelectPort(),
 * whereas the USB unit search renames the port without storing it. The menu code lists and probes
 * devices, and a click on an entry ends in portItemClick(), which selects, stores and opens.
 * Signals of the port and of the device monitor become a text for the status bar and a notice of
 * loss.
 */
#include "COMPortUnit.h"

#include "core/uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/UsbMonitor.h"
#include "platform/Waiting.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSerialPort>

namespace Ostrelle
{
namespace
{
constexpr int SendTimeoutMs = 2000;
}

TCOMPortForm::TCOMPortForm(QObject* parent) : QObject(parent)
{
    m_port.setBaudRate(NormalBaud);
    m_port.setDtr(true);
    m_port.setRts(false);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.setReadBufferSize(ReadBufferSize);
    QString path;
    RegistryRoutines.StringValue(QLatin1String(OptionsSection), QLatin1String(PortPathName), path, RegistryRead,
                                 false);
    m_port.setPortName(path);
    connect(&m_port, &SerialPort::openChanged, this, [this](bool open) {
        emit portTextChanged(open ? QStringLiteral("COM ") + m_port.devicePath() : QString());
    });
    connect(&m_port, &SerialPort::deviceLost, this, &TCOMPortForm::deviceGone);
}

TCOMPortForm::~TCOMPortForm()
{
    m_port.close();
    delete m_portMenu;
}

void TCOMPortForm::SelectPort(const QString& devicePath)
{
    m_port.close();
    m_port.setPortName(devicePath);
    QString path = devicePath;
    RegistryRoutines.StringValue(QLatin1String(OptionsSection), QLatin1String(PortPathName), path, RegistryWrite,
                                 true);
}

// A stored unit name wins when that path exists, whatever its ids. Otherwise a port must carry
// both USB ids: one naming Kestrane ends the search at once, one naming the maker is kept until a
// later one replaces it. With two maker ports followed by a Kestrane port, the third is taken.
// When nothing fits, the port is left as it was; after a success, a caller that needs the old name
// must have saved it.
bool TCOMPortForm::FindUsbUnitPort(QString* unitName)
{
    QString named;
    RegistryRoutines.StringValue(QLatin1String(OptionsSection), QLatin1String(UsbUnitPortName), named, RegistryRead,
                                 false);
    QString found;
    if (!named.isEmpty() && QFileInfo::exists(named))
        found = named;
    for (const SerialPortDescription& port : SerialPort::availablePorts()) {
        if (!found.isEmpty() && found == named)
            break;
        if (!port.hasUsbIds || port.vendorId != UsbVendorId || port.productId != UsbProductId)
            continue;
        if ((port.description + port.serialNumber).toUpper().contains(QLatin1String("KESTRANE"))) {
            if (unitName)
                *unitName = QStringLiteral("Kestrane");
            found = port.devicePath;
            break;
        }
        if ((port.description + port.manufacturer).toLower().contains(QLatin1String("corvantis")))
            found = port.devicePath; // the last one named after the maker wins
    }
    if (found.isEmpty())
        return false;
    m_port.close();
    m_port.setPortName(found);
    return true;
}

bool TCOMPortForm::CheckFastBaud()
{
    // The speed is changed while the port is closed, so that open() tries it; the former speed
    // comes back whether that worked or not.
    m_port.close();
    const qint32 before = m_port.baudRate();
    m_port.setBaudRate(FastBaud);
    const bool ok = m_port.open().ok;
    m_port.close();
    m_port.setBaudRate(before);
    return ok;
}

void TCOMPortForm::BuildMenus(QMenu* parent)
{
    m_port.close();
    // Deleting the menu also takes its entry out of the parent menu, and the QPointer becomes
    // null, so without a new parent PortMenu() gives nullptr.
    delete m_portMenu;
    if (!parent)
        return;
    m_portMenu = new QMenu(qtTrId("IDS_COMPORT"), parent);
    m_portMenu->setObjectName(QStringLiteral("ComPort_Menu"));
    connect(m_portMenu, &QMenu::aboutToShow, this, &TCOMPortForm::RefreshPortMenu);
    const QList<QAction*> existing = parent->actions();
    parent->insertMenu(existing.isEmpty() ? nullptr : existing.first(), m_portMenu);
    // FindUsbUnitPort() may rename the port, and only its answer is wanted here, so the chosen
    // name is put back afterwards.
    const QString chosen = m_port.portName();
    const bool usb = FindUsbUnitPort();
    m_port.setPortName(chosen);
    m_portMenu->menuAction()->setVisible(!usb);
    RefreshPortMenu();
}

int TCOMPortForm::PortBusy(const QString& devicePath) const
{
    // QSerialPort opens a device exclusively, so the probe fails while a program holds it, this
    // one included. The result is the QSerialPort error code, for example 2 when permission is
    // denied.
    QSerialPort probe(devicePath);
    if (!probe.open(QIODevice::ReadWrite))
        return static_cast<int>(probe.error());
    probe.close();
    return 0;
}

void TCOMPortForm::RefreshPortMenu()
{
    if (!m_portMenu)
        return;
    m_portMenu->clear();
    QStringList paths;
    for (const SerialPortDescription& port : SerialPort::availablePorts())
        paths << port.devicePath;
    const QString selected = m_port.devicePath();
    if (!selected.isEmpty() && !paths.contains(selected))
        paths.prepend(selected);
    // A device the system does not list as a serial port (a pseudo-terminal, an adapter under a name of its
    // own) is offered once it is stored as the port, also by another program such as a restarted module.
    QString stored;
    RegistryRoutines.StringValue(QLatin1String(OptionsSection), QLatin1String(PortPathName), stored, RegistryRead,
                                 false);
    if (!stored.isEmpty() && !paths.contains(stored) && QFileInfo::exists(stored))
        paths << stored;
    for (const QString& path : paths) {
        QAction* item = m_portMenu->addAction(QStringLiteral("COM ") + path);
        item->setCheckable(true);
        item->setChecked(path == selected);
        // Our own open port counts as usable and is not probed, as the probe would find it taken.
        const bool ours = path == selected && m_port.isOpen();
        item->setEnabled(ours || PortBusy(path) == 0);
        connect(item, &QAction::triggered, this, [this, path] { portItemClick(path); });
    }
    m_portMenu->addSeparator();
    QAction* other = m_portMenu->addAction(qtTrId("IDS_OTHERPORT"));
    other->setObjectName(QStringLiteral("OtherPort_Item"));
    connect(other, &QAction::triggered, this, &TCOMPortForm::otherPortClick);
}

void TCOMPortForm::otherPortClick()
{
    // The menu's window, not the menu: the question must outlive the closed popup.
    QWidget* owner = m_portMenu;
    while (owner && qobject_cast<QMenu*>(owner))
        owner = owner->parentWidget();
    bool ok = false;
    const QString path = QInputDialog::getText(owner, qtTrId("IDS_COMPORT"), qtTrId("IDS_DEVICEPATH"),
                                               QLineEdit::Normal, m_port.devicePath(), &ok)
                             .trimmed();
    if (!ok || path.isEmpty() || path == m_port.devicePath())
        return;
    if (!QFileInfo::exists(path) || PortBusy(path) != 0) {
        dialogs().message(owner, MessageKind::Warning, QString(), qtTrId("IDS_UNABLETOOPENCOMPORT") +
                          QStringLiteral("\r\n") + path, QMessageBox::Ok);
        return;
    }
    portItemClick(path);
}

void TCOMPortForm::portItemClick(const QString& devicePath)
{
    if (devicePath == m_port.devicePath())
        return;
    // The choice is stored before the open is tried, so it stays chosen even when the device
    // cannot be opened. The status bar learns of a successful open through openChanged.
    SelectPort(devicePath);
    (void)m_port.open();
}

void TCOMPortForm::WatchDevices(UsbMonitor& monitor)
{
    connect(&monitor, &UsbMonitor::deviceRemoved, this, &TCOMPortForm::devicesRemoved);
}

void TCOMPortForm::devicesRemoved()
{
    // An open port reports its loss through deviceLost, so passing over it here keeps one loss
    // from being told twice.
    if (m_port.isOpen() || m_port.portName().isEmpty())
        return;
    // The event names the device in its own words (a USB node, a link under /dev/serial): the chosen one is
    // gone when its path no longer leads to it (nowhere, or to a device that took its name since).
    if (!m_port.openedDeviceThere()) emit deviceGone();
}

bool TCOMPortForm::SendText(const QByteArray& bytes)
{
    // Input left from earlier traffic is dropped, so what is read next arrived after this point. A
    // short write, say 10 of 12 bytes, fails at once; otherwise the wait lasts up to 2000 ms. True
    // means the output has drained, not that the unit has answered.
    m_port.purge(QSerialPort::Input);
    // A frame mostly goes out at once; the wait below then needs no round of the event loop.
    if (m_port.writeNow(bytes) != bytes.size())
        return false;
    return Waiting::waitUntil([this] { return m_port.bytesToWrite() == 0; }, SendTimeoutMs) ==
           Waiting::WaitResult::Done;
}

} // namespace Ostrelle
