// Device arrivals and removals reach the component's events, through a fake event source.
#include "core/uComponentUSB.h"
#include "platform/UsbMonitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <deque>

#include <unistd.h>

namespace
{
// Events queued by the test; a pipe tells the monitor that some wait.
class FakeSource : public DeviceEventSource
{
public:
    // The descriptors stay at -1 if open() was not called, and then there is nothing to close.
    ~FakeSource() override
    {
        if (m_pipe[0] >= 0) {
            ::close(m_pipe[0]);
            ::close(m_pipe[1]);
        }
    }
    bool open() override { return ::pipe(m_pipe) == 0; }
    int descriptor() const override { return m_pipe[0]; }
    // Takes one byte out of the pipe for each event returned, so the pipe stays readable exactly
    // while events wait. The empty check has to come first, since reading an empty pipe would
    // block the test.
    std::optional<DeviceEvent> next() override
    {
        if (m_events.empty())
            return std::nullopt;
        char byte = 0;
        (void)::read(m_pipe[0], &byte, 1);
        DeviceEvent event = m_events.front();
        m_events.pop_front();
        return event;
    }
    // Needs open() to have run, because the write end is -1 until then. The event is queued before
    // the byte is written, so whoever the pipe wakes finds it.
    void push(DeviceEvent::Action action, const char* subsystem)
    {
        DeviceEvent event;
        event.action = action;
        event.device.subsystem = QString::fromLatin1(subsystem);
        m_events.push_back(event);
        (void)::write(m_pipe[1], "x", 1);
    }

private:
    int m_pipe[2] = {-1, -1};
    std::deque<DeviceEvent> m_events;
};
} // namespace

TEST(ComponentUSB, DevicesAndVolumesRaiseTheirEvents)
{
    auto source = std::make_unique<FakeSource>();
    // The source moves into the component on the next line, so this plain pointer is the test's
    // way to feed it and is valid only while the source lives.
    FakeSource* feed = source.get();
    TComponentUSB usb(std::move(source));
    QStringList events;
    QObject::connect(&usb, &TComponentUSB::OnUSBArrival, [&] { events << QStringLiteral("usb+"); });
    QObject::connect(&usb, &TComponentUSB::OnUSBRemove, [&] { events << QStringLiteral("usb-"); });
    QObject::connect(&usb, &TComponentUSB::OnVolumeArrival, [&] { events << QStringLiteral("volume+"); });
    QObject::connect(&usb, &TComponentUSB::OnVolumeRemove, [&] { events << QStringLiteral("volume-"); });
    QObject::connect(&usb, &TComponentUSB::OnDevNodesChanged, [&] { events << QStringLiteral("nodes"); });
    // Four events give eight entries: each raises its own signal first and then OnDevNodesChanged.
    // The tty arrival counts as a USB arrival, while block devices count as volumes.
    feed->push(DeviceEvent::Action::Arrival, "tty");
    feed->push(DeviceEvent::Action::Removal, "usb");
    feed->push(DeviceEvent::Action::Arrival, "block");
    feed->push(DeviceEvent::Action::Removal, "block");
    QElapsedTimer timer;
    timer.start();
    // Stops at the eighth entry; the three seconds only limit how long a failing run waits.
    while (events.size() < 8 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(events, (QStringList{QStringLiteral("usb+"), QStringLiteral("nodes"), QStringLiteral("usb-"),
                                   QStringLiteral("nodes"), QStringLiteral("volume+"), QStringLiteral("nodes"),
                                   QStringLiteral("volume-"), QStringLiteral("nodes")}));
}
