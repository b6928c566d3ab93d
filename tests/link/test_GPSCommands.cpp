// Commands passed through to the GPS receiver: texts, escapes, UBX messages and answers written out by hand,
// and conversations with the simulated logger's receiver answers.
#include "LinkOverPty.h"

#include "link/uGPSCommands.h"

namespace
{
// Copies up to the first zero byte, so binary answers that contain 00 are built with hex instead.
QByteArray bytes(const char* text)
{
    return QByteArray(text);
}

class GPSCommandsTest : public LinkOverPty
{
protected:
    // Describes the connected logger by writing to the shared record. gps was built with that
    // record earlier, as a member of the fixture, and still works by what is set here. Call it
    // before the command under test, since a command may itself change GPSEngine.
    void logger(int model, int engine, char unitType)
    {
        globals().ZAVOType.Model = quint8(model);
        globals().ZAVOType.GPSEngine = quint8(engine);
        globals().ZAVOType.GPSRevision = unitType;
    }
    // The texts of the pass-through frames received, without start, length and CRC.
    QList<QByteArray> texts() const
    {
        QList<QByteArray> out;
        // A frame is a start byte, a length byte, the text and two CRC bytes, hence the 4 taken
        // off. For 06 04 41 42 0D 0A B8 14, of 8 bytes, mid(2, 4) gives AB, CR, LF. Frames with
        // another start byte are other commands and are left out, so tests compare only what went
        // to the receiver.
        for (const QByteArray& frame : sim.Frames)
            if (!frame.isEmpty() && (frame[0] == 0x06 || frame[0] == 0x08))
                out << frame.mid(2, frame.size() - 4);
        return out;
    }
    TGPSCommands gps{layer, globals().ZAVOType};
};
} // namespace

TEST(GPSTexts, EscapesOfTheTerminal)
{
    struct Case {
        const char* text;
        QByteArray expected;
    };
    // Each doubled backslash here is one backslash in the typed text. The letters are taken in
    // upper case as well as lower; an unknown escape and a backslash at the very end are kept as
    // typed, so nothing the user entered is lost.
    const Case cases[] = {
        {"AB\\r\\n", QByteArray("AB\r\n")},
        {"\\A\\B\\F\\T\\V", QByteArray("\x07\x08\x0C\x09\x0B")},
        {"\\\"\\'\\?\\\\", QByteArray("\"'?\\")},
        {"\\q stays", QByteArray("\\q stays")},
        {"last\\", QByteArray("last\\")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GPSTexts::expandEscapes(c.text), c.expected) << c.text;
}

TEST(GPSTexts, HexCounts)
{
    EXPECT_EQ(GPSTexts::parseHex("1F"), std::optional<std::uint32_t>(31));
    // An empty count is 0 and not an error, while a wrong digit refuses the whole text. Nine
    // digits are refused because they do not fit in 32 bits.
    EXPECT_EQ(GPSTexts::parseHex(""), std::optional<std::uint32_t>(0));
    EXPECT_EQ(GPSTexts::parseHex("ff"), std::optional<std::uint32_t>(255));
    EXPECT_EQ(GPSTexts::parseHex("1g"), std::nullopt);
    EXPECT_EQ(GPSTexts::parseHex("123456789"), std::nullopt);
}

TEST(GPSTexts, UbxMessagesAsWrittenOutByHand)
{
    EXPECT_EQ(GPSTexts::ubxMessage(0x06, 0x16, hex("00 00 01 00 00 00 00 00")),
              hex("B5 62 06 16 08 00 00 00 01 00 00 00 00 00 25 90"));
    EXPECT_EQ(GPSTexts::ubxMessage(0x06, 0x16, hex("03 02 01 00 00 00 00 00")),
              hex("B5 62 06 16 08 00 03 02 01 00 00 00 00 00 2A B6"));
    EXPECT_EQ(GPSTexts::ubxMessage(0x06, 0x09, hex("00 00 00 00 FF FF 00 00 00 00 00 00")),
              hex("B5 62 06 09 0C 00 00 00 00 00 FF FF 00 00 00 00 00 00 19 80"));
    // The shortest message shows the layout: B5 62, class 05, id 01, length 02 00 with the low
    // byte first, payload 06 01, then two checksum bytes. These run over class to payload: the
    // first is the plain sum, 05+01+02+00+06+01 = 0F, and the second adds up the running sums,
    // 05+06+08+08+0E+0F = 38, both kept to 8 bits.
    EXPECT_EQ(GPSTexts::ubxMessage(0x05, 0x01, hex("06 01")), hex("B5 62 05 01 02 00 06 01 0F 38"));
    // The acknowledgement is found although other bytes stand before and after it. Its payload, 06
    // 16, repeats the class and id of the message it answers, so both have to match.
    EXPECT_TRUE(GPSTexts::containsUbxAck(hex("00 24 B5 62 05 01 02 00 06 16 24 4D 0D"), 0x06, 0x16));
}

TEST(GPSTexts, EngineKindFromTheNmeaAnswer)
{
    struct Case {
        QByteArray answer;
        int mode;
        char unitType;
        std::optional<std::uint8_t> kind;
    };
    const Case cases[] = {
        {bytes("$PASHR,ACK*3D"), 0, '$', 7},      // acknowledged: the kind stays
        {bytes("xx $>JDIFF"), 1, ':', 5},           // off, J answer, unit ":" gives 5
        {bytes("go"), 0, '$', 1},                   // letters compared in upper case
        {bytes("$GPGGA,1234"), 0, '\'', 4},
        {bytes("$BIN"), 0, '0', 6},
        {bytes("$PSAT"), 0, '!', 2},
        {bytes("STOP"), 1, '$', 1},
        // the binary acknowledgement holds the byte 62 ('b'): it must be looked for as received
        {hex("00 B5 62 05 01 02 00 06 01 0F 38"), 0, '$', 3},
        {bytes("nothing"), 0, '$', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GPSTexts::classifyEngineReply(c.answer, c.mode, c.unitType, 7), c.kind) << c.answer.toStdString();
}

TEST(GPSTexts, ApplicationListAndDopplerValue)
{
    // The line end must not stay attached to the last name, or LOCROV would not match when
    // compared.
    EXPECT_EQ(GPSTexts::jApplications("$>JAPP,WAAS,LOCROV\r\n"), QStringList({"WAAS", "LOCROV"}));
    EXPECT_TRUE(GPSTexts::jApplications("$>JDIFF,RTK").isEmpty());
    // The three hex digits after RE count the characters that follow: 004 takes "% 12" and leaves
    // the line end out, which gives 12.
    EXPECT_EQ(GPSTexts::dopplerValue("RE004% 12\r\n"), std::optional<double>(12));
    // a count beyond the end of the answer takes what there is
    EXPECT_EQ(GPSTexts::dopplerValue("RE0FF%7"), std::optional<double>(7));
    EXPECT_EQ(GPSTexts::dopplerValue("RE0G%7"), std::nullopt);
    EXPECT_EQ(GPSTexts::dopplerValue("no answer"), std::nullopt);
}

TEST_F(GPSCommandsTest, TerminalTextGoesOutExpandedAndTooLongTextNotAtAll)
{
    sim.PassThroughAnswers = {{"AB", "OK\r\n"}};
    // The line end of the answer is cut off, so OK comes back alone.
    EXPECT_EQ(gps.SendTerminalText(QStringLiteral("AB\\r\\n"), false), QByteArray("OK"));
    ASSERT_EQ(sim.Frames.size(), 1);
    EXPECT_EQ(sim.Frames[0], hex("06 04 41 42 0D 0A B8 14"));
    bool tooLong = false;
    // The length travels in a single byte, which cannot hold 256. The text is refused as a whole
    // and reported through tooLong; the frame count below stays at 1, so not even a shortened text
    // was sent.
    EXPECT_TRUE(gps.SendTerminalText(QString(256, QLatin1Char('x')), true, &tooLong).isEmpty());
    EXPECT_TRUE(tooLong);
    EXPECT_EQ(sim.Frames.size(), 1);
}

TEST_F(GPSCommandsTest, SaveOfAJReceiverEndsWithACarriageReturn)
{
    logger(0, 2, ':');
    gps.SaveGPSSettings(0);
    ASSERT_EQ(sim.Frames.size(), 1);
    // The length byte 07 counts the carriage return as well: $JSAVE is 6 characters and 0D the
    // seventh. No answer is scripted, and the transcript must show that none was waited for.
    EXPECT_EQ(sim.Frames[0], hex("06 07 24 4A 53 41 56 45 0D F2 80"));
    EXPECT_EQ(transcript.Lines,
              QStringList({"PC - $06 $07 $24 $4A $53 $41 $56 $45 $0D $F2 $80 ", "ZAVO - No Reply Required"}));
}

TEST_F(GPSCommandsTest, NmeaOffAnsweredByAJReceiverSetsItsEngineKind)
{
    logger(0, 0, ':');
    // The answer "$>" on a unit of type ":" with output turned off is what classifies as kind 5,
    // so the record must go from 0 to 5. A single command is enough; no further one may follow
    // once the kind is known.
    sim.PassThroughAnswers = {{"$PASHS,NME", "$>"}};
    EXPECT_TRUE(gps.SetGPSNmeaOutput(1));
    EXPECT_EQ(globals().ZAVOType.GPSEngine, 5);
    EXPECT_EQ(texts(), QList<QByteArray>({"$PASHS,NME,POS,A,OFF"}));
    EXPECT_EQ(transcript.Lines.last(), QStringLiteral("ZAVO - $24 $3E  - ($>)"));
}

TEST_F(GPSCommandsTest, UbxDgpsOffIsAcknowledgedInBinary)
{
    logger(3, 3, '$');
    // The answer is found by the first four bytes of the message, and its payload 06 16 names that
    // same message. An acknowledgement of another class or id would not count.
    sim.PassThroughAnswers = {{hex("B5 62 06 16"), hex("B5 62 05 01 02 00 06 16 24 4D")}};
    const TLinkStatus status = gps.DisableDGPS(true);
    EXPECT_TRUE(status.ok());
    // The command only returns its outcome and message in the status; a box appears when the
    // caller shows it.
    ShowLinkMessages(status); // as the window that asked
    EXPECT_EQ(boxes(), QStringList({"DGPS disabled sucessfully"}));
}

TEST_F(GPSCommandsTest, PercentFamilyLockTextsFollowTheBoard)
{
    logger(1, 1, '$');
    sim.PassThroughAnswers = {{"%", "RE000%"}};
    EXPECT_TRUE(gps.DisableDGPS(false).ok());
    EXPECT_EQ(texts(), QList<QByteArray>({"%set port C to COMMAND%set,/par/dev/ser/c/imode,cmd",
                                          "%set,lock/waas/sat,off%set,lock/sbas/sat,off"}));
    sim.Frames.clear();
    // Board is asked when the command runs, so it can be replaced between two calls on the same
    // object. With this board the port changes from C to B and the second lock text names waas
    // instead of sbas, although model and engine are unchanged.
    gps.Board = [] { return TGPSBoard{true, QStringLiteral("TR_G2 board"), true}; };
    EXPECT_TRUE(gps.DisableDGPS(false).ok());
    EXPECT_EQ(texts(), QList<QByteArray>({"%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd",
                                          "%set,lock/waas/sat,off%set,lock/waas/sat,off"}));
}

TEST_F(GPSCommandsTest, JReceiverSwitchesToTheOtherApplicationBeforeSettingRtk)
{
    logger(0, 5, ':');
    sim.PassThroughAnswers = {{"$JAPP", "$>JAPP,WAAS,LOCROV\r\n"},
                              {"$JDIFF", "$>JDIFF,RTK\r\n"},
                              {"$PASHS,NME", "$>"}};
    // Plays the receiver's part: once told to switch, it lists LOCROV first. The change goes to
    // entry 0, so the $JAPP entry has to stay first in the list above. Without it the receiver
    // would go on reporting WAAS as its first application.
    QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [this](const QByteArray& frame) {
        if (frame.contains("$JAPP,OTHER"))
            sim.PassThroughAnswers[0].second = "$>JAPP,LOCROV,WAAS\r\n";
    });
    EXPECT_TRUE(gps.ConfigureJReceiver(3));
    const QList<QByteArray> sent = texts();
    const qsizetype other = sent.indexOf("$JAPP,OTHER\r");
    const qsizetype source = sent.indexOf("$JDIFF,RTK\r");
    // indexOf gives -1 for a text that was not sent. With other known to be 0 or more, the
    // comparison below also proves that the $JDIFF command was sent.
    ASSERT_GE(other, 0);
    EXPECT_GT(source, other);
    EXPECT_EQ(sent.last(), QByteArray("$JAGE,30\r"));
}

TEST_F(GPSCommandsTest, ReceiverSequencesSendTheirCommandsInOrderAndTellTheOutcome)
{
    struct Case {
        const char* name;
        int model, engine;
        std::function<TLinkStatus(TGPSCommands&)> run;
        QList<QByteArray> texts;
        const char* box;
    };
    // Each case gives the full list of texts in order, so an added, missing or moved command
    // fails. For the percent family, switching on first sends the off texts, and mode 3 builds on
    // the same commands that switch SBAS off.
    const QList<Case> cases{
        {"DGPS on, PASHS", 0, 0, [](TGPSCommands& g) { return g.EnableDGPS(); },
         {"$PASHS,RTC,SLC,SBA", "$PASHS,RTC,REM,ON", "$PASHS,RTC,AUT,Y", "$PASHS,SBA,SAM"}, "DGPS enabled sucessfully"},
        {"DGPS on, percent", 1, 1, [](TGPSCommands& g) { return g.EnableDGPS(); },
         {"%set port C to COMMAND%set,/par/dev/ser/c/imode,cmd", "%set,lock/waas/sat,off%set,lock/sbas/sat,off",
          "%set,lock/waas/sat,on%set,lock/sbas/sat,on"},
         "DGPS enabled sucessfully"},
        {"SBAS off", 1, 1, [](TGPSCommands& g) { return g.DisableSBAS(true); },
         {"%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd", "%set,lock/waas/sat,off%set,lock/sbas/sat,off",
          "%%set,/par/pos/mode/cur,cd"},
         "DGPS disabled sucessfully"},
        {"RTK mode 3", 1, 1, [](TGPSCommands& g) { return g.SetRTKMode(3); },
         {"%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd", "%set,lock/waas/sat,off%set,lock/sbas/sat,off",
          "%%set,/par/pos/mode/cur,cd", "%Set to extrapolate data%set,/par/pos/pd/mode,extrap",
          "%Set Port B to RTK%set,/par/dev/ser/b/imode,jps", "%Set GPS to RTK Fixed%set,/par/pos/mode/cur,pd"},
         "Basestation corrections enabled correctly"},
    };
    sim.PassThroughAnswers = {{"$PASHS", "$PASHR,ACK*3D\r\n"}, {"%", "RE000%"}};
    for (const Case& c : cases) {
        // Frames and dialog calls add up over the whole test, so both are emptied for each case.
        // The logger is described anew as well, because the cases need different models and
        // engines.
        sim.Frames.clear();
        dialogs.clearCalls();
        logger(c.model, c.engine, '$');
        const TLinkStatus status = c.run(gps);
        EXPECT_TRUE(status.ok()) << c.name;
        EXPECT_EQ(texts(), c.texts) << c.name;
        ShowLinkMessages(status);
        EXPECT_EQ(boxes(), QStringList({QString::fromLatin1(c.box)})) << c.name;
    }
}

TEST_F(GPSCommandsTest, RtkModeStopsAtTheCommandTheReceiverRefusedAndGoesOnFromItOnRetry)
{
    logger(1, 1, '$');
    // The receiver refuses the port change the first time.
    sim.PassThroughAnswers = {{"%Set Port B to RTCM", "ER"}, {"%", "RE000%"}};
    int portChanges = 0;
    QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [&](const QByteArray& frame) {
        // Taken before the simulator answers: the second change is accepted.
        if (frame.contains("%Set Port B to RTCM") && ++portChanges == 2)
            sim.PassThroughAnswers[0].second = "RE000%";
    });
    // The steps are only built here and nothing is sent until they are run, which is why the same
    // list can be run a second time further down.
    const QList<TLinkStep> steps = gps.SetRTKModeSteps(2);
    ASSERT_EQ(steps.size(), 6);
    dialogs.pushButton(QMessageBox::Retry);
    // Step 4, counted from 0, is refused once. Retry resumes there, so its text appears twice and
    // the run sends 7 texts for 6 steps.
    const TLinkStepsOutcome outcome = RunLinkStepsOfferingRetry(steps);
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(boxes(), QStringList({"An error occurred whilst trying to enable Basestation corrections"}));
    // Nothing before the refused command is sent again.
    EXPECT_EQ(texts(), QList<QByteArray>({"%set port B to COMMAND%set,/par/dev/ser/b/imode,cmd",
                                          "%set,lock/waas/sat,off%set,lock/sbas/sat,off", "%%set,/par/pos/mode/cur,cd",
                                          "%Set to extrapolate data%set,/par/pos/pd/mode,extrap",
                                          "%Set Port B to RTCM%set,/par/dev/ser/b/imode,rtcm",
                                          "%Set Port B to RTCM%set,/par/dev/ser/b/imode,rtcm",
                                          "%Set GPS to RTK Fixed%set,/par/pos/mode/cur,cd"}));

    // Without the retry the sequence says where it stopped.
    sim.Frames.clear();
    portChanges = 0;
    // With the refusal restored, the run without retry sends steps 0 to 4 and stops at the refused
    // one: Stopped is 4 and 5 texts went out, so the final step was not sent.
    sim.PassThroughAnswers[0].second = "ER";
    const TLinkStepsOutcome stopped = RunLinkSteps(steps);
    EXPECT_EQ(stopped.Stopped, 4);
    EXPECT_EQ(stopped.Status.Verdict, LinkVerdict::Failed);
    EXPECT_EQ(texts().size(), 5);
    // Mode 1 has no steps to run, which must give an empty list and not a failure.
    EXPECT_TRUE(gps.SetRTKModeSteps(1).isEmpty());
}

// A receiver's answer that comes through the logger later than a prompt one is awaited whole, and the command
// that follows gets its own reply, not the receiver's text.
TEST_F(GPSCommandsTest, ALateReceiverAnswerIsTakenWholeAndTheNextCommandGetsItsOwnReply)
{
    // The delay of 400 set next stays well within this timeout of 2000, so the answer is late but
    // not lost. Both commands below meet the same delay.
    layer.SetReplyTimeout(2000);
    sim.setReplyDelay(400);
    sim.PassThroughAnswers = {{"$PASHQ,DAP", "$PASHR,DAP,0.3*2A\r\n"}};

    EXPECT_EQ(gps.SendTerminalText(QStringLiteral("$PASHQ,DAP"), false), QByteArray("$PASHR,DAP,0.3*2A"));
    const TCommandResult next = layer.SendCommand(0x0A, 5, {}, 3, 4);

    EXPECT_EQ(next.Value, QByteArray(1, '\x01'));
    // One frame for each command shows that the late answer did not cause a repeat. Receiver text
    // left unread would be taken for the reply to the second command and show up as a checksum
    // line in the transcript.
    EXPECT_EQ(sim.Frames.size(), 2);
    EXPECT_TRUE(transcript.Lines.filter(QStringLiteral("Checksum")).isEmpty()) << transcript.Lines.join('|').toStdString();
}
