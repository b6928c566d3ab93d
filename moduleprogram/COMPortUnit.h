#pragma once
// The module program's serial port and its "COM Port" menu. It owns the port every protocol talks through,
// remembers the chosen device in the program's settings, finds the maker's USB unit (which decides between
// the fast transfer and the normal connection) and lists the ports that exist, greying out those another
// program holds. It tells when the chosen device goes away, whether its port is open or not.
#include "platform/SerialPort.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QMenu>

class UsbMonitor;

namespace Ostrelle
{

class TCOMPortForm : public QObject
{
    Q_OBJECT
public:
    /// Settings section and names.
    static constexpr char OptionsSection[] = "\\Options";
    static constexpr char PortPathName[] = "CommPortPath";
    /// A device to take as the maker's USB unit whatever its ids (a pseudo-terminal in tests).
    static constexpr char UsbUnitPortName[] = "USBUnitPort";
    /// The maker's USB unit.
    static constexpr quint16 UsbVendorId = 0x0483;
    static constexpr quint16 UsbProductId = 0x3401;
    static constexpr qint32 NormalBaud = 115200;
    static constexpr qint32 FastBaud = 1000000;
    static constexpr qint64 ReadBufferSize = 131072;

    explicit TCOMPortForm(QObject* parent = nullptr);
    ~TCOMPortForm() override;

    [[nodiscard]] SerialPort& Comm1() { return m_port; }
    /// The chosen device; empty when none.
    [[nodiscard]] QString SelectedPort() const { return m_port.portName(); }
    /// Chooses a device (closing the port) and stores it in the settings.
    void SelectPort(const QString& devicePath);

    /// Looks the maker's USB unit up and selects its port (closing the open one first). unitName is set to
    /// "Kestrane" for such a unit. True when a port was selected.
    [[nodiscard]] bool FindUsbUnitPort(QString* unitName = nullptr);
    /// The driver check of the fast transfer: the unit's port accepts 1,000,000 baud. The port is left closed.
    [[nodiscard]] bool CheckFastBaud();

    /// Puts the "COM Port" submenu first in parent (hidden when the USB unit is found) and closes the port.
    void BuildMenus(QMenu* parent);
    /// The submenu, nullptr before BuildMenus.
    [[nodiscard]] QMenu* PortMenu() const { return m_portMenu; }
    /// Fills the submenu with the ports that exist, the stored one and "Other port...".
    void RefreshPortMenu();
    /// 0 when the device can be opened now (it is closed again at once), else an error number.
    [[nodiscard]] int PortBusy(const QString& devicePath) const;

    /// Purges the input, writes bytes and waits until they have left.
    bool SendText(const QByteArray& bytes);

    /// Learns from monitor of devices going away (see deviceGone()).
    void WatchDevices(UsbMonitor& monitor);

signals:
    /// The port's text for the status bar: "COM " and the device when open, empty when closed.
    void portTextChanged(const QString& text);
    /// The chosen device went away: its open port hung up, or a device removal left it missing while the
    /// port was closed.
    void deviceGone();

private:
    /// A device went away: the chosen one, when it is no longer there and its port is closed (an open port
    /// tells its own loss, in the middle of an operation too).
    void devicesRemoved();
    void portItemClick(const QString& devicePath);
    /// "Other port...": a device the list does not offer, by its path.
    void otherPortClick();

    SerialPort m_port;
    QPointer<QMenu> m_portMenu;
};

} // namespace Ostrelle
