// The live-stream reader over a real serial port: samples from the simulated logger reach the consumers,
// faults lose no good sample, a silent link is reported, and a device that leaves and comes back is
// opened again.
#include "FakeDeviceEvents.h"
#include "LinkOverPty.h"

#include "link/uLinkConstants.h"
#include "link/uLiveReader.h"
#include "link/uPCLogger.h"
#include "platform/AppMessages.h"
#include "platform/Waiting.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace
{
// Counts the messages a window receives.
class Recorder : public QObject
{
public:
    QList<QEvent::Type> messages;
    int count(QEvent::Type type) const { return static_cast<int>(messages.count(type)); }

protected:
    bool event(QEvent* e) override
    {
        if (AppMessageEvent::isAppMessageType(e->type())) {
            messages << e->type();
            return true;
        }
        return QObject::event(e);
    }
};

class LiveReaderTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        reader.Consumers.MainWindow = [this] { return &mainWindow; };
        reader.Consumers.LiveManagerExists = [] { return true; };
        reader.Consumers.LiveWindows = [this] { return QList<QObject*>{&liveWindow}; };
        reader.Consumers.ShowSourceState = [this](const QString& text, const QColor&) { state = text; };
        comms.ChannelNamesRead = true;
        reader.Attach();
        sim.Mask1 = 0x3F;
        sim.ExtraMask = 0x1;
        sim.Current.Velocity = 2000;
    }
    bool waitForSamples(int count, int timeoutMs = TestSupport::DeviceConversationMs)
    {
        return Waiting::waitUntil([&] { return liveWindow.count(WM_NEWLIVEDATA) >= count; }, timeoutMs) ==
               Waiting::WaitResult::Done;
    }

    Recorder mainWindow;
    Recorder liveWindow;
    QString state;
    TLiveReader reader{port, comms, globals(), &maths()};
};
} // namespace

TEST_F(LiveReaderTest, SamplesReachTheLiveWindows)
{
    for (int i = 0; i < 5; ++i)
        sim.sendSample();
    ASSERT_TRUE(waitForSamples(5));
    EXPECT_EQ(comms.PacketsDecoded, 5);
    EXPECT_DOUBLE_EQ(comms.SpeedKnots, 20.0);
    EXPECT_EQ(state, QStringLiteral("Serial data OK"));
    EXPECT_DOUBLE_EQ(globals().ZAVOType.LogRate, 20.0);
}

TEST_F(LiveReaderTest, EveryTagAndSplitWritesLoseNoSample)
{
    const QList<QByteArray> tags{"$ZAVOKA", "$ZAVOL$", "$ZVKRW$", "$ZAVOT$", "$ZVKRW2", "$ZVKRN$",
                                 "$ZVRW10", "$ZAVOLe", "$ZVLTR2", "$ZVLTR3"};
    sim.Mask1 = 0xFFFFFFFF;
    sim.Mask2 = 0x01000101;
    sim.setChunking(5, 1);
    int sent = 0;
    for (const QByteArray& tag : tags) {
        sim.Tag = tag;
        sim.sendSample();
        ++sent;
        ASSERT_TRUE(waitForSamples(sent)) << tag.constData();
    }
    EXPECT_EQ(comms.MainCrcErrors, 0U);
}

TEST_F(LiveReaderTest, JunkAndLostBytesLoseOnlyTheDamagedSample)
{
    sim.writeRaw("garbage$ZAV$$");
    sim.sendSample();
    sim.dropNextBytes(3);
    sim.sendSample(); // its main packet loses its tag
    sim.writeRaw("\x01\x02\x03");
    sim.sendSample();
    sim.corruptNextPacket();
    sim.sendSample(); // main packet fails its CRC; its extra-channel packet still announces
    sim.sendSample();
    ASSERT_TRUE(waitForSamples(5));
    EXPECT_EQ(comms.MainCrcErrors, 1U);
    EXPECT_EQ(comms.PacketsDecoded, 4);
}

TEST_F(LiveReaderTest, SilenceRaisesNoComms)
{
    EXPECT_EQ(reader.NoCommsInterval(), LinkConstants::NoCommsIntervalMs);
    reader.SetNoCommsInterval(100);
    sim.sendSample();
    ASSERT_TRUE(waitForSamples(1));
    EXPECT_EQ(Waiting::waitUntil([&] { return mainWindow.count(WM_NOCOMMS) > 0; },
                                 TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    Waiting::delay(250);
    EXPECT_EQ(mainWindow.count(WM_NOCOMMS), 1);
    EXPECT_EQ(liveWindow.count(WM_NOCOMMS), 1);
    EXPECT_EQ(comms.PacketsDecoded, 0);
    EXPECT_FALSE(globals().SplitInfo.OriginSet);
}

TEST_F(LiveReaderTest, ChannelNamesReadAtTheEleventhPacketWhichIsNotDecoded)
{
    comms.ChannelNamesRead = false;
    int reads = 0;
    reader.Consumers.ReadChannelNames = [&] { ++reads; };
    for (int i = 0; i < 12; ++i)
        sim.sendSample();
    ASSERT_TRUE(waitForSamples(12));
    Waiting::delay(20);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(comms.PacketsDecoded, 11);
    EXPECT_EQ(liveWindow.count(WM_CHANNELSCHANGED), 1);
}

TEST_F(LiveReaderTest, BusyLeavesThePortToTheCommandLayer)
{
    comms.SetBusy(true);
    sim.sendSample();
    Waiting::delay(100);
    EXPECT_EQ(liveWindow.count(WM_NEWLIVEDATA), 0);
    EXPECT_GT(port.Comm1().bytesAvailable(), 0);
}

// The channels sent stay as the last good packet named them: a damaged mask would name others.
TEST_F(LiveReaderTest, ADamagedExtraChannelPacketKeepsTheChannelsSent)
{
    QList<std::uint32_t> masks;
    QObject::connect(&reader, &TLiveReader::sampleReady, &reader, [&] { masks << comms.ExtraChannelMask; });
    sim.sendSample();
    sim.writeRaw(sim.mainPacket());
    sim.corruptNextPacket(); // its middle byte is one of the mask's
    sim.writeRaw(sim.extraPacket());
    for (int i = 0; i < 4; ++i)
        sim.sendSample();
    ASSERT_EQ(Waiting::waitUntil([&] { return comms.ExtraCrcErrors > 0 && masks.size() >= 3; }, 3000),
              Waiting::WaitResult::Done);
    EXPECT_EQ(masks, QList<std::uint32_t>(masks.size(), 0x1U));
}

// A conversation drops what the logger sends meanwhile: the packet it broke in two is not completed with the
// bytes that come after it, which once gave a sample of other channels.
TEST_F(LiveReaderTest, APacketAConversationBrokeIsNotCompletedWithLaterBytes)
{
    sim.sendSample();
    ASSERT_TRUE(waitForSamples(1));
    const int decoded = comms.PacketsDecoded;
    sim.writeRaw(sim.mainPacket() + sim.extraPacket().left(9));
    ASSERT_EQ(Waiting::waitUntil([&] { return comms.PacketsDecoded > decoded; }, 3000), Waiting::WaitResult::Done);
    comms.SetBusy(true);
    reader.ConversationStarts();
    comms.SetBusy(false);
    for (int i = 0; i < 3; ++i)
        sim.sendSample();
    ASSERT_TRUE(waitForSamples(4));
    EXPECT_EQ(comms.ExtraCrcErrors, 0U);
    EXPECT_EQ(comms.ExtraChannelMask, 0x1U);
    EXPECT_EQ(comms.SamplesInStream, 3);
}

namespace
{
// The disk-logging window as PC logging sees it: logging while moving, nothing shown.
class OrphanLogView : public IPCLogView
{
public:
    void ShowFile(const QString&, const QString&, const QString&) override {}
    void ShowSize(const QString&) override {}
    void ShowArmed(bool) override {}
    void ShowStartDue() override {}
    void ShowStatus(const QString&) override {}
    void EnableVoiceTag(bool) override {}
    double MovementThreshold() const override { return 0.27; }
    bool AutoFilter() const override { return false; }
    bool VoiceTagRequested() const override { return false; }
    void StartVoiceTag(const QString&) override {}
    void ShowError(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
    void AutoFilterDue() override {}
};
} // namespace

// The port opens between a main packet and its extra-channel packet, minutes before the vehicle moves: that
// extra-channel packet completes no sample of the new stream, so the log's first line is the first moving
// sample, not the sample from before the opening with the orphan's channels.
TEST_F(LiveReaderTest, AnExtraChannelPacketOrphanedByTheOpeningIsNoSampleBeforeTheRun)
{
    QTemporaryDir folder;
    TPCLogger logger(comms, globals(), folder.filePath(QStringLiteral("Log Files")));
    OrphanLogView view;
    logger.SetView(&view);
    int logged = 0;
    reader.Consumers.LogLiveSample = [&] {
        ++logged;
        logger.LogLiveSample();
    };
    logger.StartPCLog();
    ASSERT_TRUE(comms.PCLogging);
    sim.Current.Time = 10 * 360000; // 10:00:00.00
    sim.Current.Velocity = 0;
    for (int i = 0; i < 3; ++i)
        sim.sendSample();
    ASSERT_EQ(Waiting::waitUntil([&] { return logged == 3; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    const int decoded = comms.PacketsDecoded;
    sim.writeRaw(sim.mainPacket()); // 10:00:00.15
    ASSERT_EQ(Waiting::waitUntil([&] { return comms.PacketsDecoded > decoded; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    reader.PortOpened();
    sim.writeRaw(sim.extraPacket());
    sim.Current.Time += 3 * 6000; // three minutes later it drives off
    sim.Current.Velocity = 2000;
    for (int i = 0; i < 5; ++i)
        sim.sendSample();
    ASSERT_EQ(Waiting::waitUntil([&] { return logged == 8; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    logger.StopPCLog();

    QFile file(comms.PCLogFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const QStringList lines =
        text.mid(text.indexOf(QStringLiteral("[data]\r\n")) + 8).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("008 100300.15 "))) << lines[0].toStdString();
}

TEST_F(LiveReaderTest, DeviceRemovalAndArrivalReopenTheChosenPort)
{
    port.Close();
    ASSERT_TRUE(port.SelectPort(sim.devicePath(), PortKind::UsbSerial, true, false));
    ASSERT_TRUE(port.Comm1().isOpen());
    bool present = true;
    port.DevicePresent = [&](const QString&) { return present; };
    auto* events = new FakeDeviceEvents;
    UsbMonitor monitor{std::unique_ptr<DeviceEventSource>(events)};
    ASSERT_TRUE(monitor.start());
    port.WatchDevices(monitor);

    present = false;
    events->push(DeviceEvent::Action::Removal, sim.devicePath());
    EXPECT_EQ(Waiting::waitUntil([&] { return !port.Comm1().isOpen(); }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    present = true;
    events->push(DeviceEvent::Action::Arrival, sim.devicePath());
    ASSERT_EQ(Waiting::waitUntil([&] { return port.Comm1().isOpen(); }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    sim.sendSample();
    EXPECT_TRUE(waitForSamples(1));
}
