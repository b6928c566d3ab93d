/*
 * Feeds UsbMonitor scripted device events and checks the deviceArrived and deviceRemoved signals
 * that come out, along with what start, stop and isRunning report. Where a test pushes events, it
 * keeps a raw pointer to the FakeEventSource it has handed over. A push queues an event and writes
 * a byte to a pipe, and the test then waits through Waiting, which keeps the event loop running,
 * before it looks at the result. The last test uses the default source instead and accepts either
 * outcome of the start.
 */
#include "platform/UsbMonitor.h"
#include "platform/Waiting.h"

#include <QQueue>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// Device events made by the test; a pipe makes the monitor's notifier fire as a udev socket would.
class FakeEventSource : public DeviceEventSource
{
public:
    explicit FakeEventSource(bool opens = true) : m_opens(opens) {}
    ~FakeEventSource() override
    {
        // Both ends start at -1, so a source that was never opened closes nothing.
        for (int fd : m_pipe)
            if (fd >= 0) ::close(fd);
    }

    // The pipe is made once and kept until destruction, so opening again after a stop finds the
    // same descriptors and any bytes still unread. O_NONBLOCK lets next() find the pipe empty
    // without hanging.
    bool open() override { return m_opens && (m_pipe[0] >= 0 || pipe2(m_pipe, O_NONBLOCK) == 0); }
    int descriptor() const override { return m_pipe[0]; }

    std::optional<DeviceEvent> next() override
    {
        char byte = 0;
        // One byte stands for one queued event. The queue is tested first so that no byte is taken
        // without an event to return, and the pipe stays readable while events are left.
        if (m_events.isEmpty() || ::read(m_pipe[0], &byte, 1) != 1) return std::nullopt;
        return m_events.dequeue();
    }

    void push(DeviceEvent::Action action, const QString& node, const QString& subsystem, quint16 vendor,
              quint16 product)
    {
        // Queued before the byte is written, so a readable byte has its event. The source must be
        // open by now: with m_pipe[1] still -1 the write fails and next() would not hand the event
        // out.
        m_events.enqueue({action, {node, subsystem, true, vendor, product}});
        (void)::write(m_pipe[1], "e", 1);
    }

private:
    bool m_opens = true;
    int m_pipe[2] = {-1, -1};
    QQueue<DeviceEvent> m_events;
};

bool waitForSignals(const QSignalSpy& spy, qsizetype count)
{
    // More signals than count also end the wait, so a test that needs an exact number checks the
    // size itself.
    return Waiting::waitUntil([&] { return spy.size() >= count; }, 2000) == Waiting::WaitResult::Done;
}
} // namespace

TEST(UsbMonitor, ReportsArrivalsAndRemovalsWithTheirIds)
{
    auto owned = std::make_unique<FakeEventSource>();
    // Taken before the move, which leaves owned null.
    FakeEventSource* source = owned.get();
    UsbMonitor monitor(std::move(owned));
    QSignalSpy arrived(&monitor, &UsbMonitor::deviceArrived);
    QSignalSpy removed(&monitor, &UsbMonitor::deviceRemoved);
    ASSERT_TRUE(monitor.start());
    EXPECT_TRUE(monitor.isRunning());

    source->push(DeviceEvent::Action::Arrival, "/dev/ttyACM0", "tty", 0x1781, 0x0B4C);
    ASSERT_TRUE(waitForSignals(arrived, 1));
    const auto device = arrived[0][0].value<UsbDeviceInfo>();
    EXPECT_EQ(device.deviceNode, "/dev/ttyACM0");
    EXPECT_EQ(device.subsystem, "tty");
    EXPECT_TRUE(device.hasUsbIds);
    EXPECT_EQ(device.vendorId, 0x1781);
    EXPECT_EQ(device.productId, 0x0B4C);

    source->push(DeviceEvent::Action::Removal, "/dev/ttyACM0", "tty", 0x1781, 0x0B4C);
    ASSERT_TRUE(waitForSignals(removed, 1));
    EXPECT_EQ(removed[0][0].value<UsbDeviceInfo>().deviceNode, "/dev/ttyACM0");
    EXPECT_EQ(arrived.size(), 1);
}

TEST(UsbMonitor, OtherEventsAreIgnored)
{
    auto owned = std::make_unique<FakeEventSource>();
    FakeEventSource* source = owned.get();
    UsbMonitor monitor(std::move(owned));
    QSignalSpy arrived(&monitor, &UsbMonitor::deviceArrived);
    QSignalSpy removed(&monitor, &UsbMonitor::deviceRemoved);
    ASSERT_TRUE(monitor.start());
    // Events leave the queue in order, so once the arrival behind it is reported, this one has
    // already been taken and dropped. That makes the empty removed spy meaningful without a fixed
    // delay.
    source->push(DeviceEvent::Action::Other, "/dev/bus/usb/001/004", "usb", 0x0483, 0x3401);
    source->push(DeviceEvent::Action::Arrival, "/dev/bus/usb/001/004", "usb", 0x0483, 0x3401);
    ASSERT_TRUE(waitForSignals(arrived, 1));
    EXPECT_EQ(arrived[0][0].value<UsbDeviceInfo>().subsystem, "usb");
    EXPECT_EQ(removed.size(), 0);
}

TEST(UsbMonitor, ManyEventsAtOnceAllArrive)
{
    auto owned = std::make_unique<FakeEventSource>();
    FakeEventSource* source = owned.get();
    UsbMonitor monitor(std::move(owned));
    QSignalSpy arrived(&monitor, &UsbMonitor::deviceArrived);
    ASSERT_TRUE(monitor.start());
    // All 200 are pushed before the event loop runs, so the monitor meets them as one backlog.
    // Finding ttyUSB199 at index 199 shows that the order is kept too.
    for (int i = 0; i < 200; ++i)
        source->push(DeviceEvent::Action::Arrival, QString("/dev/ttyUSB%1").arg(i), "tty", 1, 2);
    ASSERT_TRUE(waitForSignals(arrived, 200));
    EXPECT_EQ(arrived[199][0].value<UsbDeviceInfo>().deviceNode, "/dev/ttyUSB199");
}

TEST(UsbMonitor, StoppedMonitorReportsNothing)
{
    auto owned = std::make_unique<FakeEventSource>();
    FakeEventSource* source = owned.get();
    UsbMonitor monitor(std::move(owned));
    QSignalSpy arrived(&monitor, &UsbMonitor::deviceArrived);
    ASSERT_TRUE(monitor.start());
    EXPECT_TRUE(monitor.start()); // already running
    monitor.stop();
    EXPECT_FALSE(monitor.isRunning());
    source->push(DeviceEvent::Action::Arrival, "/dev/ttyACM1", "tty", 1, 2);
    (void)Waiting::delay(50);
    EXPECT_EQ(arrived.size(), 0);

    // The event pushed while stopped is still in the source with its byte, so the restart reports
    // it without another push.
    ASSERT_TRUE(monitor.start());
    ASSERT_TRUE(waitForSignals(arrived, 1));
}

TEST(UsbMonitor, StopFromASlotIsSafe)
{
    auto owned = std::make_unique<FakeEventSource>();
    FakeEventSource* source = owned.get();
    UsbMonitor monitor(std::move(owned));
    int seen = 0;
    // Without a receiver object the lambda runs directly inside the emission, so stop() is called
    // while the monitor is still handling an event. The second event is already waiting by then
    // and must not be delivered.
    QObject::connect(&monitor, &UsbMonitor::deviceArrived, [&] {
        ++seen;
        monitor.stop();
    });
    ASSERT_TRUE(monitor.start());
    source->push(DeviceEvent::Action::Arrival, "/dev/ttyACM0", "tty", 1, 2);
    source->push(DeviceEvent::Action::Arrival, "/dev/ttyACM1", "tty", 1, 2);
    (void)Waiting::delay(50);
    EXPECT_EQ(seen, 1);
}

TEST(UsbMonitor, SourceThatCannotOpenFailsTheStart)
{
    UsbMonitor monitor(std::make_unique<FakeEventSource>(false));
    EXPECT_FALSE(monitor.start());
    EXPECT_FALSE(monitor.isRunning());
    // A monitor with a null source must refuse to start rather than use it.
    UsbMonitor withoutSource(std::unique_ptr<DeviceEventSource>{});
    EXPECT_FALSE(withoutSource.start());
}

// The system monitor below may decline to start on a machine without udev; its source must still be there.
TEST(UsbMonitor, TheSystemSourceComesFromTheUdevModule)
{
    EXPECT_NE(makeUdevEventSource(), nullptr);
}

TEST(UsbMonitor, SystemMonitorStartsOrDeclinesWithoutHarm)
{
    UsbMonitor monitor;
    const bool started = monitor.start();
    // Either result is fine, but isRunning must agree with it, and the stop below must also work
    // after a start that failed.
    EXPECT_EQ(monitor.isRunning(), started);
    (void)Waiting::delay(20);
    monitor.stop();
    EXPECT_FALSE(monitor.isRunning());
}
