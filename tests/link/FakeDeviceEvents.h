#pragma once
// Device arrivals and removals made by a test: the system's own cannot be produced there.
#include "platform/UsbMonitor.h"

#include <QQueue>

#include <fcntl.h>
#include <unistd.h>

// A pipe wakes the monitor as the udev socket would.
class FakeDeviceEvents : public DeviceEventSource
{
public:
    ~FakeDeviceEvents() override
    {
        for (int fd : m_pipe)
            if (fd >= 0)
                ::close(fd);
    }
    bool open() override { return m_pipe[0] >= 0 || pipe2(m_pipe, O_NONBLOCK) == 0; }
    int descriptor() const override { return m_pipe[0]; }
    std::optional<DeviceEvent> next() override
    {
        char byte = 0;
        if (m_events.isEmpty() || ::read(m_pipe[0], &byte, 1) != 1)
            return std::nullopt;
        return m_events.dequeue();
    }
    /// True when the monitor has taken every event pushed (it reports each as it takes it).
    [[nodiscard]] bool Delivered() const { return m_events.isEmpty(); }
    void push(DeviceEvent::Action action, const QString& node)
    {
        m_events.enqueue({action, {node, QStringLiteral("tty"), true, 0x0483, 0x3401}});
        (void)::write(m_pipe[1], "e", 1);
    }

private:
    int m_pipe[2] = {-1, -1};
    QQueue<DeviceEvent> m_events;
};

