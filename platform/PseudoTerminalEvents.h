#pragma once
// Pseudo-terminals coming and going. udev does not report them, so a device on one (a simulated unit, a
// serial line carried over the network) would go unseen while no port holds it open; their folder is watched
// with inotify instead. A UsbMonitor given this source reports them like any other device.
#include "UsbMonitor.h"

#include <QQueue>
#include <QString>

class PseudoTerminalEvents : public DeviceEventSource
{
public:
    /// The system's pseudo-terminals.
    static constexpr char Folder[] = "/dev/pts";

    explicit PseudoTerminalEvents(const QString& folder = QLatin1String(Folder));
    ~PseudoTerminalEvents() override;
    PseudoTerminalEvents(const PseudoTerminalEvents&) = delete;
    PseudoTerminalEvents& operator=(const PseudoTerminalEvents&) = delete;

    /// False when the folder cannot be watched.
    [[nodiscard]] bool open() override;
    [[nodiscard]] int descriptor() const override { return m_watch; }
    /// A terminal that appeared (Arrival) or went (Removal), as a "tty" device with its path and no USB ids.
    /// A Removal with an empty path says that events were lost: any terminal may have gone.
    [[nodiscard]] std::optional<DeviceEvent> next() override;

private:
    /// Takes what the watch holds into m_events; false when it held nothing.
    bool readWatch();

    QString m_folder;
    int m_watch = -1;
    QQueue<DeviceEvent> m_events;
};
