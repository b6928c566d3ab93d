/*
 * Translates the monitor's arrival and removal signals into volume signals for block devices and
 * USB signals for all others. Both constructors end in start(), and each event closes with
 * OnDevNodesChanged, after the more specific signals.
 */
#include "uComponentUSB.h"

#include "platform/UsbMonitor.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcComponentUSB, "zavo.core.usb", QtInfoMsg)

namespace
{
bool isVolume(const UsbDeviceInfo& device)
{
    return device.subsystem == QLatin1String("block");
}
} // namespace

TComponentUSB::TComponentUSB(QObject* owner) : QObject(owner), m_monitor(new UsbMonitor(this))
{
    start();
}

TComponentUSB::TComponentUSB(std::unique_ptr<DeviceEventSource> source, QObject* owner)
    : QObject(owner), m_monitor(new UsbMonitor(std::move(source), this))
{
    start();
}

TComponentUSB::~TComponentUSB() = default;

void TComponentUSB::start()
{
    // Connected before the monitor starts, so that events reported during its start are not lost.
    connect(m_monitor, &UsbMonitor::deviceArrived, this, &TComponentUSB::arrived);
    connect(m_monitor, &UsbMonitor::deviceRemoved, this, &TComponentUSB::removed);
    if (!m_monitor->start())
        qCWarning(lcComponentUSB) << "device events are not available; ports are only listed on request";
}

void TComponentUSB::arrived(const UsbDeviceInfo& device)
{
    if (isVolume(device)) {
        // More signals follow with this as sender, so a directly connected receiver must not
        // delete the component in its slot.
        emit OnVolumeArrival(this);
        // A card reader reports the volume before its medium can be read; ready means the node is there.
        if (!device.deviceNode.isEmpty() && QFileInfo::exists(device.deviceNode))
            emit OnDriveReady(this);
    } else {
        emit OnUSBArrival(this);
    }
    emit OnDevNodesChanged(this);
}

void TComponentUSB::removed(const UsbDeviceInfo& device)
{
    if (isVolume(device))
        emit OnVolumeRemove(this);
    else
        emit OnUSBRemove(this);
    emit OnDevNodesChanged(this);
}
