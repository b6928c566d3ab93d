// The system's device events through libudev: the source of the udev module, loaded on first use
// (platform/UsbMonitor).
#include "platform/UsbMonitor.h"

#include <QStringList>

#include <libudev.h>

namespace
{
// Turns libudev monitor events for tty and usb devices into DeviceEvent values. After open()
// succeeds, the caller can wait on descriptor() and take events with next(), which copies what it
// needs and releases the device. A property that is absent comes back from libudev as null and
// becomes an empty string here, which is what the id lookup tests for.
QString property(udev_device* device, const char* name)
{
    return QString::fromLocal8Bit(udev_device_get_property_value(device, name));
}

// Fills the ids from ID_VENDOR_ID / ID_MODEL_ID, or from a usb device's PRODUCT ("vid/pid/rev", hex).
void readIds(udev_device* device, UsbDeviceInfo& info)
{
    bool vendorOk = false;
    bool productOk = false;
    QString vendor = property(device, "ID_VENDOR_ID");
    QString product = property(device, "ID_MODEL_ID");
    if (vendor.isEmpty() || product.isEmpty()) {
        const QStringList parts = property(device, "PRODUCT").split(QLatin1Char('/'));
        // Without both parts the ids stay as they were and hasUsbIds is not set.
        if (parts.size() < 2) return;
        vendor = parts.at(0);
        product = parts.at(1);
    }
    // Base 16 without a prefix, and leading zeros may be absent: "403/6001/600" gives 0x0403 and
    // 0x6001.
    const uint vendorId = vendor.toUInt(&vendorOk, 16);
    const uint productId = product.toUInt(&productOk, 16);
    // Both ids are accepted or neither is; the limit keeps the casts below from dropping bits.
    if (!vendorOk || !productOk || vendorId > 0xFFFF || productId > 0xFFFF) return;
    info.hasUsbIds = true;
    info.vendorId = static_cast<quint16>(vendorId);
    info.productId = static_cast<quint16>(productId);
}

DeviceEvent::Action actionOf(const char* action)
{
    const QByteArray name(action != nullptr ? action : "");
    if (name == "add") return DeviceEvent::Action::Arrival;
    if (name == "remove") return DeviceEvent::Action::Removal;
    return DeviceEvent::Action::Other;
}

class UdevEventSource : public DeviceEventSource
{
public:
    ~UdevEventSource() override
    {
        // Also covers an open() that stopped halfway, when only the context exists.
        if (m_monitor != nullptr) udev_monitor_unref(m_monitor);
        if (m_udev != nullptr) udev_unref(m_udev);
    }

    bool open() override
    {
        if (m_monitor != nullptr) return true;
        m_udev = udev_new();
        if (m_udev == nullptr) return false;
        // "udev" delivers events after the udev rules have run, so properties set by them, such as
        // ID_VENDOR_ID, are present; "kernel" events come earlier.
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (m_monitor == nullptr) return false;
        // The two matches are alternatives, and a null devtype accepts every type. They are added
        // before receiving starts so that it begins already filtered.
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr);
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", nullptr);
        if (udev_monitor_enable_receiving(m_monitor) < 0) {
            udev_monitor_unref(m_monitor);
            // Back to null, so that descriptor() gives -1 and next() gives nothing after the
            // failure.
            m_monitor = nullptr;
            return false;
        }
        return true;
    }

    int descriptor() const override { return m_monitor != nullptr ? udev_monitor_get_fd(m_monitor) : -1; }

    std::optional<DeviceEvent> next() override
    {
        if (m_monitor == nullptr) return std::nullopt;
        udev_device* device = udev_monitor_receive_device(m_monitor);
        if (device == nullptr) return std::nullopt;
        DeviceEvent event;
        event.action = actionOf(udev_device_get_action(device));
        // Devices without a node, such as usb interfaces, give an empty string.
        event.device.deviceNode = QString::fromLocal8Bit(udev_device_get_devnode(device));
        event.device.subsystem = QString::fromLocal8Bit(udev_device_get_subsystem(device));
        readIds(device, event.device);
        // The strings libudev returned belong to the device, so it is released only after they are
        // copied.
        udev_device_unref(device);
        return event;
    }

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
};
} // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up by name when the module is
// loaded.
extern "C" ZAVO_UDEV_EXPORT DeviceEventSource* zavoMakeUdevEventSource()
{
    return new UdevEventSource;
}
