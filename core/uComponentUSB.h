#pragma once
// Tells its owner when devices come and go: USB devices and serial ports (so the COM-port list can be
// scanned again), and storage volumes (cards). Built on the platform's device monitor.
#include <QObject>

#include <memory>

class DeviceEventSource;
class UsbMonitor;
struct UsbDeviceInfo;

class TComponentUSB : public QObject
{
    Q_OBJECT
public:
    /// Watches the system's devices; without access to them no event ever comes (logged once).
    explicit TComponentUSB(QObject* owner = nullptr);
    /// Watches the given source (tests).
    TComponentUSB(std::unique_ptr<DeviceEventSource> source, QObject* owner = nullptr);
    ~TComponentUSB() override;

signals:
    void OnUSBArrival(TComponentUSB* sender);
    void OnUSBRemove(TComponentUSB* sender);
    void OnVolumeArrival(TComponentUSB* sender);
    void OnVolumeRemove(TComponentUSB* sender);
    /// A volume that arrived can be used.
    void OnDriveReady(TComponentUSB* sender);
    /// Any device came or went.
    void OnDevNodesChanged(TComponentUSB* sender);

private:
    void start();
    void arrived(const UsbDeviceInfo& device);
    void removed(const UsbDeviceInfo& device);

    UsbMonitor* m_monitor; // child
};
