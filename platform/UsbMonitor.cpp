/*
 * Turns the events of a device source into Qt signals. start() opens the source and puts a
 * notifier on its descriptor; each wake-up runs readEvents(), which takes waiting events and emits
 * arrivals and removals. The notifier pointer doubles as the running flag, so stop() ends both the
 * watching and a read in progress.
 */
#include "UsbMonitor.h"

#include "LoadableModule.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

Q_LOGGING_CATEGORY(lcUsbMonitor, "zavo.platform.usb", QtInfoMsg)

namespace
{
// Events handled per wake-up, so that a flood of events cannot hold the GUI thread.
constexpr int MaxEventsPerWake = 64;

constexpr char UdevModuleFile[] = "libzavo_udev.so";

LoadableModule& udevModule()
{
    // Built on the first call and shared by all later ones.
    static LoadableModule module(UdevModuleFile, QString::fromUtf8(ZAVO_UDEV_MODULE), "udev module",
                                 lcUsbMonitor);
    return module;
}
} // namespace

std::unique_ptr<DeviceEventSource> makeUdevEventSource()
{
    const auto make = reinterpret_cast<MakeUdevEventSource>(udevModule().resolve("zavoMakeUdevEventSource"));
    if (make == nullptr) return nullptr;
    return std::unique_ptr<DeviceEventSource>(make());
}

bool preloadUdevModule()
{
    return LoadableModule::preload(UdevModuleFile, ZAVO_UDEV_MODULE);
}

UsbMonitor::UsbMonitor(QObject* parent) : UsbMonitor(makeUdevEventSource(), parent) {}

UsbMonitor::UsbMonitor(std::unique_ptr<DeviceEventSource> source, QObject* parent)
    : QObject(parent), m_source(std::move(source))
{
}

UsbMonitor::~UsbMonitor()
{
    // The source is destroyed before QObject deletes its children, so the notifier must be
    // switched off while the descriptor still has its owner.
    stop();
}

bool UsbMonitor::start()
{
    if (isRunning()) return true;
    // The order matters: the descriptor is asked for only after open() succeeded.
    if (m_source == nullptr || !m_source->open() || m_source->descriptor() < 0) {
        qCInfo(lcUsbMonitor) << "device events not available";
        return false;
    }
    m_notifier = new QSocketNotifier(m_source->descriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UsbMonitor::readEvents);
    return true;
}

void UsbMonitor::stop()
{
    if (m_notifier == nullptr) return;
    // Deleted later: stop() may be called from a slot while the notifier is still delivering.
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
}

void UsbMonitor::readEvents()
{
    for (int handled = 0; handled < MaxEventsPerWake && m_source != nullptr; ++handled) {
        const std::optional<DeviceEvent> event = m_source->next();
        // Drained before the limit; after 64 events the rest wait for the next wake-up.
        if (!event) return;
        qCDebug(lcUsbMonitor) << static_cast<int>(event->action) << event->device.subsystem
                              << event->device.deviceNode << Qt::hex << event->device.vendorId
                              << event->device.productId;
        if (event->action == DeviceEvent::Action::Arrival)
            emit deviceArrived(event->device);
        else if (event->action == DeviceEvent::Action::Removal)
            emit deviceRemoved(event->device);
        // A slot of the signals just emitted may have called stop().
        if (!isRunning()) return;
    }
}
