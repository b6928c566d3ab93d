// The logger's service commands against the simulated logger: answers read again after a bad one, the card
// close and card check, the clock, the CAN scan and re-initialisation, the cold start, and the verdicts
// with the messages the window that asked shows.
#include "LinkOverPty.h"

#include "link/uLinkSteps.h"
#include "platform/Waiting.h"

namespace
{
QStringList texts(const TLinkStatus& status)
{
    QStringList out;
    for (const TLinkMessage& message : status.Messages)
        out << message.text();
    return out;
}

// The logger answers the first frame with bad, then (without a second frame) good bytes.
void answerBadThenGood(SimulatedLogger& sim, const QByteArray& bad, const QByteArray& good)
{
    sim.setSilent(true);
    QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [&sim, bad, good] {
        if (sim.Frames.size() != 1)
            return;
        sim.terminal().write(bad);
        QTimer::singleShot(40, &sim, [&sim, good] { sim.terminal().write(good); });
    });
}
} // namespace

TEST_F(LinkOverPty, WaitAckReadsAgainAfterABadAnswer)
{
    answerBadThenGood(sim, hex("FF 01 00 00"), sim.withCrc(hex("FF 01")));
    const TLinkStatus status = commands.WriteMemory(TLoggerCommands::AddressBytes(691), hex("AA 55"));
    EXPECT_TRUE(status.ok());
    EXPECT_TRUE(status.Messages.isEmpty());
    EXPECT_EQ(sim.Frames.size(), 1); // read again, not sent again
    EXPECT_EQ(transcript.Lines.filter("Checksum Error").size(), 1);
}

TEST_F(LinkOverPty, ReadMemoryReplyReadsAgainAfterABadReply)
{
    const QByteArray good = sim.withCrc(hex("FF 01 03 0A 0B 0C"));
    QByteArray bad = good;
    bad[4] = 0x0F; // one data byte changed on the way: the CRC no longer holds
    answerBadThenGood(sim, bad, good);
    const TLinkResult<QByteArray> read = commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.Value, hex("0A 0B 0C"));
    EXPECT_EQ(sim.Frames.size(), 1);
}

TEST_F(LinkOverPty, ABadReplyFollowedBySilenceDecidesTheRead)
{
    // The logger answers a frame once: the reads after the bad reply time out, and the bad reply is told.
    answerBadThenGood(sim, hex("FF 01 03 0A 0B 0C 00 00"), {});
    const TLinkResult<QByteArray> read = commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3);
    EXPECT_TRUE(read.Value.isEmpty());
    EXPECT_EQ(read.Status.Verdict, LinkVerdict::ChecksumError);
    ShowLinkMessages(read.Status);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().value(0).startsWith("Checksum Error Upload \r\n"));
}

TEST_F(LinkOverPty, CloseCardOutcomes)
{
    struct Case {
        bool close;
        std::uint8_t outcome;
        bool ok;
    };
    const Case cases[] = {{true, 1, false}, {false, 1, true}, {true, 2, true},  {false, 2, true},
                          {true, 3, true},  {false, 3, false}, {true, 4, true}, {true, 5, false}};
    for (const Case& c : cases) {
        sim.Frames.clear();
        sim.CardCloseOutcome = c.outcome;
        EXPECT_EQ(commands.CloseCard(c.close).ok(), c.ok) << c.close << " " << int(c.outcome);
        EXPECT_EQ(sim.Frames.value(0), c.close ? hex("07 06 08 FF 74 D4") : hex("07 06 08 00 6A 24"));
    }
    sim.setSilent(true);
    const TLinkStatus silent = commands.CloseCard(true);
    EXPECT_EQ(silent.Verdict, LinkVerdict::NoResponse);
    EXPECT_EQ(transcript.Lines.last(), QStringLiteral("ZAVO - No reply to close CF"));
}

TEST_F(LinkOverPty, CardCheckWithTheUserSwappingTheCard)
{
    QStringList prompts;
    sim.CardByte = 0x01;
    QString text;
    // The user takes the card out when asked, and puts it back when asked.
    const TLinkResult<bool> swapped = commands.CheckCardFitted(text, [&](const TLinkMessage& message) {
        prompts << message.text();
        sim.CardByte = prompts.size() == 1 ? 0x00 : 0x01;
    });
    EXPECT_TRUE(swapped.Value);
    EXPECT_EQ(text, QStringLiteral("Card fitted"));
    EXPECT_EQ(prompts, QStringList({"Please remove compact flash card", "Please insert compact flash card"}));
    EXPECT_EQ(sim.Frames.count(hex("07 05 13 58 37")), 3);

    // A card that stays in counts as fitted, with the removal not seen.
    prompts.clear();
    const TLinkResult<bool> stuck =
        commands.CheckCardFitted(text, [&](const TLinkMessage& message) { prompts << message.text(); });
    EXPECT_TRUE(stuck.Value);
    EXPECT_EQ(text, QStringLiteral("Error, unable to detect card removal"));
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(LinkOverPty, ClockIsSetWithoutAnAnswerAndTheUserIsTold)
{
    const TLinkStatus status = commands.SetClock(hex("0F 03 09 0E 1B"));
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(sim.Frames, QList<QByteArray>({hex("07 0A 03 0F 03 09 0E 1B 1A 57")}));
    EXPECT_EQ(texts(status), QStringList({"ZAVO time and date set"}));
    EXPECT_TRUE(transcript.Lines.isEmpty());
}

TEST_F(LinkOverPty, CanScanAndReinitialisation)
{
    EXPECT_TRUE(commands.ScanCAN().ok());
    EXPECT_TRUE(commands.ReinitCAN().ok());
    EXPECT_EQ(sim.Frames, QList<QByteArray>({hex("07 05 0A DB 2F"), hex("07 05 16 08 92")}));

    sim.setSilent(true);
    const TLinkStatus scan = commands.ScanCAN();
    EXPECT_EQ(scan.Verdict, LinkVerdict::NoResponse);
    EXPECT_EQ(texts(scan),
              QStringList({"No response from ZAVO", "An error occurred whilst scanning for Corvantis modules"}));
    // The re-initialisation asks without the frame layer's boxes: only its own message.
    const TLinkStatus reinit = commands.ReinitCAN();
    EXPECT_FALSE(reinit.ok());
    EXPECT_EQ(texts(reinit), QStringList({"An error occurred whilst reinitialising CAN"}));
}

TEST_F(LinkOverPty, ColdStartOpensAClosedPortForItsFrame)
{
    ASSERT_TRUE(port.SelectPort(sim.devicePath(), PortKind::Plain, false, false));
    port.Close();
    EXPECT_TRUE(commands.SendColdStart().ok());
    EXPECT_EQ(sim.Frames, QList<QByteArray>({hex("07 05 01 6A 44")}));
    EXPECT_FALSE(port.Comm1().isOpen()); // closed again, as it was

    ASSERT_TRUE(port.OpenSelected().ok);
    EXPECT_TRUE(commands.SendColdStart().ok());
    // No answer to wait for: the frame the logger reads.
    EXPECT_EQ(Waiting::waitUntil([&] { return sim.Frames.size() >= 2; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    EXPECT_EQ(sim.Frames.size(), 2);
    EXPECT_TRUE(port.Comm1().isOpen());
}

TEST_F(LinkOverPty, AStepSequenceStopsAtTheFailedStepAndRetriesFromIt)
{
    // Write, scan the module bus, write: the scan meets a silent logger once; the user chooses Retry.
    QList<int> runs(3, 0);
    const auto write = [&](int step, std::uint32_t address) {
        return TLinkStep{QStringLiteral("write"), [&, step, address] {
                             ++runs[step];
                             return commands.WriteMemory(TLoggerCommands::AddressBytes(address), hex("01"));
                         }};
    };
    const TLinkStep scan{QStringLiteral("scan"), [&] {
                             sim.setSilent(++runs[1] == 1);
                             const TLinkStatus status = commands.ScanCAN();
                             sim.setSilent(false);
                             return status;
                         }};
    const QList<TLinkStep> steps{write(0, 10), scan, write(2, 12)};
    dialogs.pushButton(QMessageBox::Retry);
    const TLinkStepsOutcome outcome = RunLinkStepsOfferingRetry(steps);
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(runs, QList<int>({1, 2, 1}));
    EXPECT_EQ(sim.memory(12), 0x01);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text,
              QStringLiteral("No response from ZAVO\r\nAn error occurred whilst scanning for Corvantis modules"));
    EXPECT_TRUE(dialogs.calls()[0].buttons.testFlag(QMessageBox::Retry));

    // Cancel leaves the sequence at the failed step.
    runs = {0, 0, 0};
    sim.setMemory(12, hex("00"));
    dialogs.pushButton(QMessageBox::Cancel);
    const TLinkStepsOutcome cancelled = RunLinkStepsOfferingRetry(steps);
    EXPECT_EQ(cancelled.Stopped, 1);
    EXPECT_EQ(runs, QList<int>({1, 1, 0}));
    EXPECT_EQ(sim.memory(12), 0x00);
}
