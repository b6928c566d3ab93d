// Command frames written out by hand from the protocol description, and the conversations of the frame
// layer and the service commands against the simulated logger over a pseudo-terminal.
#include "LinkOverPty.h"

#include "link/uLinkConstants.h"
#include "platform/Waiting.h"
#include "platform/WireBytes.h"
#include "support/WhileWaiting.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace
{
// Checks frames byte by byte, then whole exchanges in which layer and commands send over the
// pseudo-terminal and SimulatedLogger answers. Settings of the simulator, such as silent, locked
// or delayed, choose the course of an exchange. The tests then look at the returned status and
// value, at sim.Frames for what arrived and at the transcript for what was logged. A status is
// handed to ShowLinkMessages to bring up its message boxes, which boxes() lists. WhileWaiting and
// InEveryWaitRound run code inside a wait, which is how aborts and nested calls come in.
struct FrameCase {
    const char* name;
    QByteArray built;
    const char* expected;
};
} // namespace

// Zero data is given as hex("00") because a QByteArray made from a C string ends at the first
// zero, and the data byte would be lost. The frames repeated with 0x1024 differ only in their last
// two bytes, the CRC, which shows that the polynomial passed in is used.
TEST_F(LinkOverPty, FramesAsWrittenOutByHand)
{
    // In 07 frames the second byte is the length of the whole frame: the clock has 3 bytes, 5 of
    // data and 2 of CRC, so 0A. A memory write counts only its data there, 02 for AA 55. A read
    // has the fixed length 08 and its count after the address: 18 is 12, and 256, too large for a
    // byte, goes out as 00. Addresses take three bytes, 691 being 00 02 B3.
    const QList<FrameCase> cases{
        {"scan CAN", TCommandLayer::BuildCommandFrame(0x0A, 5, {}, 0x1021), "07 05 0A DB 2F"},
        {"serial number", TCommandLayer::BuildCommandFrame(0x06, 5, {}, 0x1021), "07 05 06 1A A3"},
        {"serial output off", TCommandLayer::BuildCommandFrame(0x02, 6, "\xFF", 0x1021), "07 06 02 FF 9B 1F"},
        {"cold start", TCommandLayer::BuildCommandFrame(0x01, 5, {}, 0x1021), "07 05 01 6A 44"},
        {"clock", TCommandLayer::BuildCommandFrame(0x03, 0x0A, hex("0F 03 09 0E 1B"), 0x1021),
         "07 0A 03 0F 03 09 0E 1B 1A 57"},
        {"seed", TCommandLayer::BuildRequestFrame(0x12, 4, {}, 0x1021), "12 04 25 95"},
        {"unlock 1234", TCommandLayer::BuildRequestFrame(0x13, 6, hex("12 34"), 0x1021), "13 06 12 34 21 1D"},
        {"write 691", commands.WriteMemoryFrame(TLoggerCommands::AddressBytes(691), hex("AA 55")),
         "03 02 00 02 B3 AA 55 E1 E0"},
        {"read 18 at 691", commands.ReadMemoryFrame(TLoggerCommands::AddressBytes(691), 18), "04 08 00 02 B3 12 13 C1"},
        {"read 256 at 0", commands.ReadMemoryFrame(TLoggerCommands::AddressBytes(0), 256), "04 08 00 00 00 00 04 8C"},
        {"pass-through save", TCommandLayer::BuildPassThroughFrame(6, "$PASHS,SAV,Y", 0x1021),
         "06 0C 24 50 41 53 48 53 2C 53 41 56 2C 59 28 35"},
        {"scan CAN, other polynomial", TCommandLayer::BuildCommandFrame(0x0A, 5, {}, 0x1024), "07 05 0A D1 D0"},
        {"seed, other polynomial", TCommandLayer::BuildRequestFrame(0x12, 4, {}, 0x1024), "12 04 7A 74"},
        {"serial output off, other polynomial", TCommandLayer::BuildCommandFrame(0x02, 6, "\xFF", 0x1024),
         "07 06 02 FF E0 A8"},
        {"serial output on", TCommandLayer::BuildCommandFrame(0x02, 6, hex("00"), 0x1021), "07 06 02 00 85 EF"},
        {"close card", TCommandLayer::BuildCommandFrame(0x08, 6, "\xFF", 0x1021), "07 06 08 FF 74 D4"},
        {"open card", TCommandLayer::BuildCommandFrame(0x08, 6, hex("00"), 0x1021), "07 06 08 00 6A 24"},
        {"RAM test", TCommandLayer::BuildCommandFrame(0x09, 5, {}, 0x1021), "07 05 09 EB 4C"},
        {"RAM test result", TCommandLayer::BuildCommandFrame(0x07, 5, {}, 0x1021), "07 05 07 0A 82"},
        {"card detection", TCommandLayer::BuildCommandFrame(0x13, 5, {}, 0x1021), "07 05 13 58 37"},
        {"CAN re-initialisation", TCommandLayer::BuildCommandFrame(0x16, 5, {}, 0x1021), "07 05 16 08 92"},
        {"reload EEPROM variables", TCommandLayer::BuildCommandFrame(0x15, 5, {}, 0x1021), "07 05 15 38 F1"},
        {"output test mode on", TCommandLayer::BuildCommandFrame(0x19, 6, "\xFF", 0x1021), "07 06 19 FF 44 96"},
        {"output test mode off", TCommandLayer::BuildCommandFrame(0x19, 6, hex("00"), 0x1021), "07 06 19 00 5A 66"},
        {"debug velocity 36.54 kn", TCommandLayer::BuildCommandFrame(0x18, 7, hex("0E 46"), 0x1021),
         "07 07 18 0E 46 D7 36"},
        {"pass-through NMEA off", TCommandLayer::BuildPassThroughFrame(6, "$PASHS,NME,POS,A,OFF", 0x1021),
         "06 14 24 50 41 53 48 53 2C 4E 4D 45 2C 50 4F 53 2C 41 2C 4F 46 46 FE 39"},
        {"pass-through NMEA on", TCommandLayer::BuildPassThroughFrame(6, "$PASHS,NME,POS,A,ON", 0x1021),
         "06 13 24 50 41 53 48 53 2C 4E 4D 45 2C 50 4F 53 2C 41 2C 4F 4E 57 7C"},
        {"pass-through empty", TCommandLayer::BuildPassThroughFrame(6, "", 0x1021), "06 00 AA A6"},
    };
    // Both sides are turned into hex text so that a failure prints readable bytes.
    for (const FrameCase& c : cases)
        EXPECT_EQ(c.built.toHex(' ').toUpper(), hex(c.expected).toHex(' ').toUpper()) << c.name;
    // The text length has one byte, 0C for the 12 characters of "$PASHS,SAV,Y". Since 00 already
    // means an empty text here, 256 characters can't be expressed and no frame is built.
    EXPECT_TRUE(TCommandLayer::BuildPassThroughFrame(6, QByteArray(256, 'x'), 0x1021).isEmpty());
    EXPECT_EQ(TLoggerCommands::UnlockKey(0x1234), 0xECBB); // CRC-16 of 12 34 with the key polynomial 8005
}

TEST_F(LinkOverPty, SendCommandAcknowledgedGivesOneByte)
{
    // The 3 is how many reply time-outs to wait, the 4 the length of the whole reply. From FF 01
    // 13 DE the leading FF and the two CRC bytes are taken off, which leaves the status 01.
    const QByteArray reply = layer.SendCommand(0x0A, 5, {}, 3, 4).Value;
    EXPECT_EQ(reply, QByteArray(1, '\x01'));
    ASSERT_EQ(sim.Frames.size(), 1);
    EXPECT_EQ(sim.Frames[0], hex("07 05 0A DB 2F"));
    EXPECT_EQ(transcript.Lines, QStringList({"PC - $07 $05 $0A $DB $2F ", "ZAVO - $FF $01 $13 $DE "}));
}

TEST_F(LinkOverPty, SilentLoggerSendsOnceAndSaysNoResponse)
{
    sim.setSilent(true);
    QElapsedTimer clock;
    clock.start();
    const TCommandResult result = layer.SendCommand(0x0A, 5, {}, 3, 4);
    EXPECT_TRUE(result.Value.isEmpty());
    EXPECT_EQ(result.Status.Verdict, LinkVerdict::NoResponse);
    ShowLinkMessages(result.Status); // as the window that asked
    // Three waits of 300 ms make 900 ms; the 20 ms allow for timer inaccuracy.
    EXPECT_GE(clock.elapsed(), 3 * ReplyTimeoutMs - 20);
    // Further waits only listen longer; they don't send the frame again.
    EXPECT_EQ(sim.Frames.size(), 1);
    EXPECT_EQ(transcript.Lines.last(), QStringLiteral("ZAVO - No response"));
    EXPECT_EQ(boxes(), QStringList({"No response from ZAVO"}));
}

TEST_F(LinkOverPty, BadChecksumWithOneWaitResendsWithoutReading)
{
    // The logger answers the first frame with a reply whose CRC is wrong, and then nothing.
    sim.setSilent(true);
    // The frame is already in sim.Frames when the signal comes, so size 1 means the first one. The
    // reply has the right length and status, and only its CRC is wrong (00 00 for 13 DE), so it
    // fails on the checksum and not as silence.
    QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [this] {
        if (sim.Frames.size() == 1)
            sim.terminal().write(hex("FF 01 00 00"));
    });
    const TCommandResult result = layer.SendCommand(0x0A, 5, {}, 1, 4);
    ShowLinkMessages(result.Status);
    EXPECT_TRUE(result.Value.isEmpty());
    // The last frames leave without a wait for their answer: give the logger the time to read them.
    EXPECT_EQ(Waiting::waitUntil([&] { return sim.Frames.size() >= 3; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);
    // The first frame and two resends. The single wait is used up by the bad reply, so the resends
    // are logged as invalid without being read: one checksum error, two invalid responses.
    EXPECT_EQ(sim.Frames.size(), 3);
    EXPECT_EQ(transcript.Lines.filter("Checksum Error").size(), 1);
    EXPECT_EQ(transcript.Lines.filter("Invalid Response").size(), 2);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LinkOverPty, SendRequestReturnsStatusAndData)
{
    // The 6 counts the full reply FF 01 12 34 6F 55. The value keeps the status in front of the
    // seed, so a caller must skip one byte to reach the data.
    const QByteArray reply = layer.SendRequest(0x12, 4, {}, true, false, 3, 6).Value;
    EXPECT_EQ(reply, hex("01 12 34"));
    EXPECT_EQ(sim.Frames.value(0), hex("12 04 25 95"));
}

TEST_F(LinkOverPty, LockedWriteGoesThroughSeedUnlockAndRewrite)
{
    sim.Locked = true;
    // One call covers the whole recovery: the refused write, serial output off, a request for the
    // seed, the key made from it, and the write once more.
    const TLinkStatus status = commands.WriteMemory(TLoggerCommands::AddressBytes(691), hex("AA 55"));
    ShowLinkMessages(status);
    EXPECT_TRUE(status.ok());
    EXPECT_FALSE(sim.Locked);
    EXPECT_EQ(sim.memory(691), 0xAA);
    EXPECT_EQ(sim.memory(692), 0x55);
    EXPECT_FALSE(sim.serialOutputOn()); // left off for the caller to switch on
    // Status 00 in FF 00 03 FF marks the refusal. The key EC BB is UnlockKey(0x1234) for the seed
    // 12 34, and the last write repeats the first frame unchanged.
    const QStringList expected{
        "PC - $03 $02 $00 $02 $B3 $AA $55 $E1 $E0 ",
        "ZAVO - Locked$FF $00 $03 $FF ",
        "PC - $07 $06 $02 $FF $9B $1F ",
        "ZAVO - OK",
        "PC - $12 $04 $25 $95 ",
        "ZAVO - $FF $01 $12 $34 $6F $55 ",
        "PC - $13 $06 $EC $BB $71 $B4 ",
        "ZAVO - $FF $01 $13 $DE ",
        "PC - $03 $02 $00 $02 $B3 $AA $55 $E1 $E0 ",
        "ZAVO - $FF $01 $13 $DE ",
    };
    EXPECT_EQ(transcript.Lines, expected);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LinkOverPty, WrongKeyFailsWithUnlockFailure)
{
    sim.Locked = true;
    // Flipping one bit of the polynomial makes the simulator expect another key for the same seed,
    // so each unlock is refused.
    sim.KeyPolynomial = LinkConstants::UnlockKeyPolynomial ^ 0x0100;
    const TLinkStatus status = commands.WriteMemory(TLoggerCommands::AddressBytes(691), hex("AA 55"));
    ShowLinkMessages(status);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(sim.Locked);
    EXPECT_EQ(sim.memory(691), 0);
    // The unlock is tried three times, yet the user gets one message box for all of them.
    EXPECT_EQ(transcript.Lines.filter("ZAVO - Unlock Fail $FF $00 $03 $FF ").size(), 3);
    EXPECT_EQ(boxes(), QStringList({"Unlock failure"}));
}

TEST_F(LinkOverPty, ReadMemoryOf256Bytes)
{
    QByteArray block;
    // Each byte value occurs once, in order, so a lost or shifted byte shows. The data also holds
    // FF, the byte that starts a reply.
    for (int i = 0; i < 256; ++i)
        block.append(static_cast<char>(i));
    sim.setMemory(0x010000, block);
    EXPECT_EQ(commands.ReadMemory(TLoggerCommands::AddressBytes(0x010000), 256).Value, block);
    EXPECT_EQ(sim.Frames.value(0), hex("04 08 01 00 00 00 72 38"));
}

TEST_F(LinkOverPty, AMemoryReadIsInAKeptTranscriptAndReadsTheSameWithoutOne)
{
    sim.setMemory(100, hex("01 02 03"));
    EXPECT_EQ(commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3).Value, hex("01 02 03"));
    // The expected reply is put together by hand: FF, status 01, count 03 and the data, then the
    // CRC over all of these, high byte first.
    QByteArray reply = hex("FF 01 03 01 02 03");
    const std::uint16_t crc = SimulatedLogger::crc16(reply, sim.Polynomial);
    reply.append(char(crc >> 8)).append(char(crc & 0xFF));
    EXPECT_EQ(transcript.Lines,
              QStringList({"PC - " + Wire::hexDump(commands.ReadMemoryFrame(TLoggerCommands::AddressBytes(100), 3)),
                           "ZAVO - " + Wire::hexDump(reply)}));

    // New memory contents make sure the second read really fetches. The two lines already kept
    // must not grow, and reading must not depend on a transcript being set.
    layer.SetTranscript(nullptr);
    sim.setMemory(100, hex("04 05 06"));
    EXPECT_EQ(commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3).Value, hex("04 05 06"));
    EXPECT_EQ(transcript.Lines.size(), 2);
}

TEST_F(LinkOverPty, LockedReadIsUnlockedAndRead)
{
    sim.Locked = true;
    // LockReads makes the locked simulator refuse reads too, so ReadMemory has to unlock by itself
    // and then repeat the read.
    sim.LockReads = true;
    sim.setMemory(100, hex("01 02 03"));
    EXPECT_EQ(commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3).Value, hex("01 02 03"));
}

TEST_F(LinkOverPty, SerialNumberWithoutItsZeroBytes)
{
    // The literal is split because "\023" would be read as one octal character. The length 8 is
    // needed because the text would otherwise end at the zero byte.
    sim.SerialNumber = QByteArray("D1\0" "23456", 8);
    EXPECT_EQ(commands.GetSerialNumber().Value, QStringLiteral("D123456"));
    // The zero byte is dropped only from the returned text; the transcript shows the reply as it
    // came, $00 included.
    EXPECT_TRUE(transcript.Lines.contains("ZAVO - $FF $08 $44 $31 $00 $32 $33 $34 $35 $36 $16 $62 "));
}

TEST_F(LinkOverPty, QuietCommandAgainstAChattyLoggerFails)
{
    sim.startStream(50);
    // Switches the output back on after each frame, so the logger never falls quiet. The queued
    // connection runs this after the simulator has dealt with the frame; run directly, it could be
    // undone by the command itself.
    QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [this] { sim.setSerialOutputOn(true); },
                     Qt::QueuedConnection);
    const TLinkStatus status = commands.SetSerialOutput(1);
    ShowLinkMessages(status);
    EXPECT_FALSE(status.ok());
    // The command is sent five times before it is given up.
    EXPECT_EQ(sim.Frames.size(), 5);
    EXPECT_EQ(boxes(), QStringList({"Quiet command failed\r\nIf using Compact Flash please remove and try again"}));
    EXPECT_EQ(transcript.Lines.last(), QStringLiteral("ZAVO - FAIL"));
}

TEST_F(LinkOverPty, AbortEndsAWaitAtOnce)
{
    sim.setSilent(true);
    // Three waits of 5000 ms would take 15 seconds, so ending within 1000 ms can only be due to
    // the abort.
    layer.SetReplyTimeout(5000);
    const WhileWaiting abort([] { Progress().RequestAbort(); });
    QElapsedTimer clock;
    clock.start();
    const TCommandResult result = layer.SendCommand(0x0A, 5, {}, 3, 4);
    ShowLinkMessages(result.Status);
    EXPECT_TRUE(result.Value.isEmpty());
    EXPECT_EQ(result.Status.Verdict, LinkVerdict::Aborted);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LinkOverPty, AnAbortOfAnEarlierConversationDoesNotFailTheNext)
{
    // No conversation is running and the link isn't busy, so this request is stale. The next
    // exchange drops it at its start and succeeds.
    Progress().RequestAbort();
    EXPECT_EQ(layer.SendCommand(0x0A, 5, {}, 3, 4).Value, QByteArray(1, '\x01'));
    EXPECT_FALSE(Progress().AbortRequested());
}

TEST_F(LinkOverPty, NoSecondConversationDuringAWait)
{
    sim.setReplyDelay(100);
    // The starting text proves that the inner call ran: it can become empty only through the
    // refused SendCommand. The reply delay makes sure there is a wait to intrude on.
    QByteArray nested = "untouched";
    const WhileWaiting intrude([&] { nested = layer.SendCommand(0x16, 5, {}, 3, 4).Value; });
    EXPECT_EQ(layer.SendCommand(0x0A, 5, {}, 3, 4).Value, QByteArray(1, '\x01'));
    EXPECT_TRUE(nested.isEmpty());
    // The inner call was turned away before sending; a second frame would have mixed two replies
    // on one line.
    EXPECT_EQ(sim.Frames.size(), 1);
}

TEST_F(LinkOverPty, NoFrameGoesOutWhileAnAbortIsPending)
{
    sim.setMemory(100, hex("01 02 03"));
    // While busy is set, an exchange doesn't clear the request, so each call below meets the same
    // abort.
    comms.SetBusy(true); // a session holds the link, so the Abort outlives each exchange
    Progress().RequestAbort();
    EXPECT_EQ(commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3).Status.Verdict, LinkVerdict::Aborted);
    EXPECT_EQ(commands.WriteMemory(TLoggerCommands::AddressBytes(300), hex("AA")).Verdict, LinkVerdict::Aborted);
    EXPECT_EQ(layer.SendCommand(0x0A, 5, {}, 3, 4).Status.Verdict, LinkVerdict::Aborted);
    // Nothing reports success for a frame that never went out.
    const TLinkStatus clock = commands.SetClock(hex("0F 03 09 0E 1B"));
    EXPECT_EQ(clock.Verdict, LinkVerdict::Aborted);
    // An abort is the user's own doing, so the status carries no message to show.
    EXPECT_TRUE(clock.Messages.isEmpty());
    EXPECT_EQ(commands.SendColdStart().Verdict, LinkVerdict::Aborted);
    // Gives a frame that did go out the time to arrive; without it the empty list would prove
    // little.
    Waiting::delay(100);
    EXPECT_TRUE(sim.Frames.isEmpty());
    // With the link free again, the next read clears the old request and works normally.
    comms.SetBusy(false);
    const TLinkResult<QByteArray> read = commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.Value, hex("01 02 03"));
}

TEST_F(LinkOverPty, ALateReplyToAnAbortedExchangeIsNotTakenByTheNext)
{
    struct Case {
        const char* name;
        std::function<LinkVerdict()> aborted;
    };
    const QList<Case> cases{
        {"read", [this] { return commands.ReadMemory(TLoggerCommands::AddressBytes(100), 3).Status.Verdict; }},
        {"write", [this] { return commands.WriteMemory(TLoggerCommands::AddressBytes(300), hex("AA")).Verdict; }},
        {"command", [this] { return layer.SendCommand(0x0A, 5, {}, 3, 4).Status.Verdict; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Address 200 holds other bytes than 100, so a late answer to the aborted read would show
        // up as 01 02 03 in the next one.
        sim.setMemory(100, hex("01 02 03"));
        sim.setMemory(200, hex("04 05 06"));
        // A slow logger: it answers the aborted frame while the next exchange waits for its own answer.
        sim.setReplyDelay(100);
        {
            // Once the logger has the frame, so that its answer comes late.
            const qsizetype before = sim.Frames.size();
            // Aborting only after the frame count has grown makes sure an answer is still to come;
            // earlier, the frame might not have reached the logger. The inner block ends this
            // object before the next exchange, so it can't abort that one as well.
            const WhileWaiting abort([] { Progress().RequestAbort(); }, [&] { return sim.Frames.size() > before; });
            EXPECT_EQ(c.aborted(), LinkVerdict::Aborted);
            EXPECT_TRUE(abort.Done());
        }
        const TLinkResult<QByteArray> read = commands.ReadMemory(TLoggerCommands::AddressBytes(200), 3);
        EXPECT_TRUE(read.ok());
        // The late reply must be dropped without a trace for the user: no failure and no message.
        EXPECT_TRUE(read.Status.Messages.isEmpty());
        EXPECT_EQ(read.Value, hex("04 05 06"));
        const TLinkStatus written = commands.WriteMemory(TLoggerCommands::AddressBytes(400), hex("55"));
        EXPECT_TRUE(written.ok());
        EXPECT_TRUE(written.Messages.isEmpty());
        EXPECT_EQ(sim.memory(400), 0x55);
        sim.setReplyDelay(0);
        // Longer than the 100 ms delay, so an answer still on its way arrives before the next case
        // starts.
        Waiting::delay(200); // nothing of this case reaches the next
    }
}

// Bytes that came before a frame went out (a late answer to an earlier one) are no answer to it: the frame gets
// its own reply, and the transcript keeps what came before it.
TEST_F(LinkOverPty, WhatCameBeforeAFrameIsKeptInTheTranscriptAndNotTakenAsItsReply)
{
    // The line has 19 bytes, line end included. The test waits until all of them are in, because a
    // rest arriving after the frame went out would no longer count as having come before it.
    sim.writeRaw("$PASHR,DAP,0.3*2A\r\n");
    ASSERT_EQ(Waiting::waitUntil([this] { return port.Comm1().fetchPending() >= 19; }, TestSupport::DeviceConversationMs),
              Waiting::WaitResult::Done);

    EXPECT_EQ(layer.SendCommand(0x0A, 5, {}, 3, 4).Value, QByteArray(1, '\x01'));

    // The stray bytes are logged ahead of the frame, in the order in which things happened on the
    // line.
    EXPECT_EQ(transcript.Lines,
              QStringList({"ZAVO - Not an answer to the next frame (came before it): $24 $50 $41 $53 $48 $52 $2C $44 "
                           "$41 $50 $2C $30 $2E $33 $2A $32 $41 $0D $0A ",
                           "PC - $07 $05 $0A $DB $2F ", "ZAVO - $FF $01 $13 $DE "}));
}

// A logger that keeps the program waiting is shown as slow on the progress strip until it answers promptly.
TEST_F(LinkOverPty, ASlowLoggerIsShownWaitedForUntilItAnswersPromptlyAgain)
{
    Progress().Show(QStringLiteral("Reading"), QString(), 10);
    // 400 ms is slow but far inside the 2000 ms time-out, so the exchange succeeds and only the
    // display changes.
    layer.SetReplyTimeout(2000);
    sim.setReplyDelay(400);
    bool shownWhileWaiting = false;
    // Looks at the strip in each round of the wait and remembers one sighting, since the exchange
    // blocks until the reply is in.
    const InEveryWaitRound look([&] {
        shownWhileWaiting = shownWhileWaiting || Progress().CountText() == QStringLiteral("Waiting for the logger");
    });
    EXPECT_EQ(layer.SendCommand(0x0A, 5, {}, 3, 4).Value, QByteArray(1, '\x01'));
    EXPECT_TRUE(shownWhileWaiting);
    // A slow answer doesn't clear the note; only the prompt one below does, which keeps it from
    // flickering while a logger stays slow.
    EXPECT_EQ(Progress().CountText(), QStringLiteral("Waiting for the logger"));

    sim.setReplyDelay(0);
    EXPECT_EQ(layer.SendCommand(0x0A, 5, {}, 3, 4).Value, QByteArray(1, '\x01'));
    EXPECT_TRUE(Progress().CountText().isEmpty());
    // Progress() is not part of the fixture, so a strip left showing would still be there in later
    // tests.
    Progress().Hide();
}
