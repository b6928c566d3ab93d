#pragma once
// The serial port of the logger link and what surrounds it: the one write path to the logger (WriteFrame),
// the port list with each port's kind (which sets how much receive backlog the live windows tolerate),
// choosing a port, recognising the maker's USB serial devices, and opening or closing the chosen port when
// devices arrive or leave. The port's opening and closing is announced to the main window with
// WM_COMPORTSTATE.
#include "platform/SerialPort.h"
#include "platform/UsbMonitor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

/// Kind codes of a port, and the queue threshold each selects (LinkConstants::queueThresholdFor).
enum class PortKind : std::uint8_t { Plain = 0, U2SPort = 2, UsbSerial = 3, Modem = 5 };

/// One entry of the port list.
struct TPortEntry {
    QString DevicePath;  ///< what the user sees and what opens the port
    QString Caption;     ///< menu text
    PortKind Kind = PortKind::Plain;
    bool MakerDevice = false; ///< one of the maker's USB serial devices
    bool HeldElsewhere = false; ///< another program holds the device open
    bool Enabled = true;
};

/// The kind of a port from its names: "U2SPORT" 2; "USBSER", "VCP", a USB CDC (ttyACM) or USB-serial
/// converter (ttyUSB) 3; "Modem" 5; anything else 0.
[[nodiscard]] PortKind portKindFor(const SerialPortDescription& port);
/// True for the maker's devices: vendor 0483 product 3401, vendor 1781 products 0A46..0A59, the maker's
/// name in the description, or the first eight characters of a family-1 unit-kind name (spaces as "_") in
/// the description or serial number.
[[nodiscard]] bool isMakerDevice(const SerialPortDescription& port);
/// Same test on USB ids alone.
[[nodiscard]] bool isMakerUsbId(quint16 vendorId, quint16 productId);
/// True when some program (this one included) holds the device open: its serial-port lock file is held.
/// Nothing is opened to find out, so no device sees its modem lines move.
[[nodiscard]] bool serialPortInUse(const QString& devicePath);

class TCOMPort : public QObject
{
    Q_OBJECT
public:
    explicit TCOMPort(QObject* parent = nullptr);
    ~TCOMPort() override;

    /// The serial port (115200 baud, DTR on, RTS off, no flow control, 128 KiB read buffer).
    [[nodiscard]] SerialPort& Comm1() { return *m_comm1; }

    /// Where WM_COMPORTSTATE goes when the port opens or closes (the main window); may be nullptr.
    void SetStateReceiver(QObject* receiver) { m_stateReceiver = receiver; }

    /// Reads the chosen port and its kind from the settings ("\Options" "CommPortPath", "USBPort").
    void ReadSettings();
    /// The chosen port's device path; empty when none is chosen.
    [[nodiscard]] QString SelectedPort() const { return m_selected; }
    [[nodiscard]] bool PortChosen() const { return !m_selected.isEmpty(); }
    [[nodiscard]] PortKind SelectedKind() const { return m_selectedKind; }
    /// Forgets the chosen port for this run (the stored choice stays): the port could not be opened.
    void ClearSelection();

    /// The port list, read anew at every call: every serial device of the system, the chosen port when it
    /// is not among them (a pseudo-terminal, say), and the port the settings name now when that differs and
    /// is present (a simulated logger started since stores its device there). A port another program holds
    /// is disabled; the chosen port while this program has it open is not.
    [[nodiscard]] QList<TPortEntry> RefreshPortMenu() const;
    /// Chooses a port. Nothing happens while busy or when it is the chosen port already. Closes the port,
    /// takes the new one and opens it only in real-time mode; then stores the choice. False, with the
    /// translated "Unable to open COM port" shown, when the open failed (the choice is then not stored).
    bool SelectPort(const QString& devicePath, PortKind kind, bool realTimeMode, bool busy);

    /// Opens the chosen port when it is closed; false with the reason when it cannot.
    SerialOpenResult OpenSelected();
    /// Closes the port and stops waiting for a lost device to come back.
    void Close();
    /// True while a device that hung up is looked for, to reopen its port when it is back.
    [[nodiscard]] bool WaitingForDevice() const { return m_deviceWait.isActive(); }

    /// How long WriteFrame() waits for the output to leave, unless told otherwise.
    static constexpr int WriteTimeoutMs = 5000;
    /// The only write path to the logger: discards waiting input, writes, and runs the event loop until the
    /// output has left, the abort flag is set, the port fails or timeoutMs has passed. handedOver, when given,
    /// runs once the bytes are handed to the port (or refused), before any event is served.
    void WriteFrame(const QByteArray& bytes, const bool* abortFlag = nullptr, int timeoutMs = WriteTimeoutMs,
                    const std::function<void()>& handedOver = {});

    /// Watches device arrivals and removals (the monitor is not owned and must outlive this object).
    void WatchDevices(UsbMonitor& monitor);
    /// A device came or went: opens the chosen port when it is present and closed, closes it when it is
    /// gone and open.
    void DevicesChanged();
    /// Whether a device path is present; replaceable for tests.
    std::function<bool(const QString&)> DevicePresent;
    /// Whether a device is held open by some program; replaceable for tests.
    std::function<bool(const QString&)> PortInUse;
    /// Where the device-change diagnostics go (the design staff's USB.log); none when empty.
    std::function<void(const QString& line)> UsbLog;

signals:
    /// The port opened or closed.
    void portStateChanged(bool open);

private:
    SerialPort* m_comm1;
    QString m_selected;
    PortKind m_selectedKind = PortKind::Plain;
    QPointer<QObject> m_stateReceiver;
    QTimer m_deviceWait;
};
