#pragma once
// Watches serial and USB devices come and go. Events come from a DeviceEventSource whose file descriptor
// a QSocketNotifier watches; the built-in source is a libudev monitor of the "tty" and "usb" subsystems, in
// a module of its own (udev/) loaded on first use, so that the loader does not load libudev at each start.
// Tests give the monitor a source of their own, since the system's device events cannot be produced there.
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

/// A device that arrived or went away.
struct UsbDeviceInfo {
    QString deviceNode; ///< e.g. /dev/ttyACM0 or /dev/bus/usb/001/004; may be empty
    QString subsystem;  ///< "tty" or "usb"
    bool hasUsbIds = false;
    quint16 vendorId = 0;  ///< valid when hasUsbIds
    quint16 productId = 0; ///< valid when hasUsbIds
};
Q_DECLARE_METATYPE(UsbDeviceInfo)

/// One event of a device event source.
struct DeviceEvent {
    enum class Action { Arrival, Removal, Other };
    Action action = Action::Other;
    UsbDeviceInfo device;
};

/// Where device events come from.
class DeviceEventSource
{
public:
    virtual ~DeviceEventSource() = default;
    /// Opens the source; false when it cannot deliver events.
    [[nodiscard]] virtual bool open() = 0;
    /// The descriptor that becomes readable when events wait; -1 when the source is not open.
    [[nodiscard]] virtual int descriptor() const = 0;
    /// Takes the next waiting event without blocking; nothing when none waits.
    [[nodiscard]] virtual std::optional<DeviceEvent> next() = 0;
};

#define ZAVO_UDEV_EXPORT __attribute__((visibility("default")))

/// The udev module's entry point "zavoMakeUdevEventSource": a new source of the system's device events,
/// owned by the caller.
using MakeUdevEventSource = DeviceEventSource* (*)();

/// The system's device events through libudev, from the udev module (loaded on the first call); nullptr
/// when the module cannot be loaded.
[[nodiscard]] std::unique_ptr<DeviceEventSource> makeUdevEventSource();

/// Loads the udev module without Qt, on the start-up thread (see FontConfigurationReader): makeUdevEventSource()
/// then finds it loaded. False when it could not be loaded.
bool preloadUdevModule();

/// Reports device arrivals and removals as signals on the GUI thread.
class UsbMonitor : public QObject
{
    Q_OBJECT
public:
    /// A monitor of the system's devices (libudev).
    explicit UsbMonitor(QObject* parent = nullptr);
    /// A monitor of the given source (must not be nullptr).
    explicit UsbMonitor(std::unique_ptr<DeviceEventSource> source, QObject* parent = nullptr);
    ~UsbMonitor() override;

    /// Starts watching; false when the source cannot be opened (no udev, no permission). Starting a
    /// running monitor does nothing and returns true.
    [[nodiscard]] bool start();
    /// Stops watching.
    void stop();
    /// True while watching.
    [[nodiscard]] bool isRunning() const { return m_notifier != nullptr; }

signals:
    /// A device appeared.
    void deviceArrived(const UsbDeviceInfo& device);
    /// A device went away.
    void deviceRemoved(const UsbDeviceInfo& device);

private:
    void readEvents();

    std::unique_ptr<DeviceEventSource> m_source;
    QSocketNotifier* m_notifier = nullptr; // owned as a child while running
};
