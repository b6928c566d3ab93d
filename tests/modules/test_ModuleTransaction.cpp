// Module exchanges through the program's serial code against the simulated logger and the modules behind
// it: frames on the wire, the model after reads and writes, echo check, the messages of a silent or wrong
// module, refusal of an exchange nested in another one's wait, Abort, and the live values.
#include "ModuleBusFixture.h"

#include "platform/WireBytes.h"
#include "support/WhileWaiting.h"

#include <QTimer>

namespace
{
using ModuleTransactionTest = ModuleBusTest;
} // namespace

// One write takes two frames: the request (command 20) and, once that is acknowledged, the fetch
// (command 21) that carries the data. The second byte of each is the length of the whole frame, 9
// and then 0x12 = 18.
TEST_F(ModuleTransactionTest, WriteOfGroupThreeSendsTheDocumentedFramesAndTakesItsEcho)
{
    const qsizetype before = sim.Frames.size();
    const TLinkResult<QByteArray> result = exchange.WriteGroup(1, 2, NameGroup, "Brake FL");
    ASSERT_TRUE(result.ok()) << keys(result.Status).join('|').toStdString();
    const QList<QByteArray> frames = framesFrom(before);
    ASSERT_EQ(frames.size(), 2);
    // The last four of these bytes are the identifier, least significant first: 0x0F120231. Its
    // upper part 0x0F120000 is the serial 123456 shifted left by 11 bits; the low bits hold group
    // 3 and channel 2, the channel counted from 0 and so written as 1.
    EXPECT_EQ(frames[0].left(7), hex("07 09 20 31 02 12 0F"));
    EXPECT_EQ(frames[0].size(), 9);
    // The length byte 88 is the 80 of a fetch without data plus the eight data bytes, which makes
    // the frame 8 + 8 + 2 = 18 bytes long.
    EXPECT_EQ(frames[1].left(8), hex("07 12 21 88 31 06 12 0F"));
    EXPECT_EQ(frames[1].mid(8, 8), QByteArray("Brake FL"));
    EXPECT_EQ(frames[1].size(), 18);
    EXPECT_EQ(result.Value, QByteArray("Brake FL"));
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Brake FL"));
    EXPECT_EQ(settings.Bus.parameter(Serial, NameGroup, 2), QByteArray("Brake FL"));
    EXPECT_TRUE(transcript.Lines.contains(QStringLiteral("PC - $07 $09 $20 $31 $02 $12 $0F ") +
                                          Wire::hexDump(frames[0].right(2))));
}

TEST_F(ModuleTransactionTest, ReadsFillTheChannelFromTheModule)
{
    const qsizetype before = sim.Frames.size();
    for (const int group : {int(ScaleGroup), int(NameGroup), int(UnitsGroup), int(ExtraGroup)})
        ASSERT_TRUE(exchange.ReadGroup(1, 2, group).ok()) << group;
    // A group carries eight bytes, so reading the name group alone gives "Analogue"; the rest of
    // the name comes with another group of the loop.
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Analogue 2"));
    EXPECT_EQ(channel(2).UnitsText(), QStringLiteral("Volts"));
    EXPECT_FLOAT_EQ(channel(2).GetScale(), 1.0f);
    // A read's fetch carries the length byte 80 and no data (group 1 of channel 2 first).
    EXPECT_EQ(sim.Frames[before + 1].left(8), hex("07 0A 21 80 11 04 12 0F"));
    // The first read's request is at index before and its fetch at before + 1. Without data the
    // frame is 8 + 2 = 10 bytes, which is the 0A in its second byte.
    EXPECT_EQ(sim.Frames[before + 1].size(), 10);

    settings.Bus.setParameter(Serial, ConfigGroup, 1, hex("01 02 0C 04 05 06 07 08"));
    const TLinkResult<QByteArray> config = exchange.ReadGroup(1, 1, ConfigGroup);
    ASSERT_TRUE(config.ok());
    EXPECT_EQ(config.Value, hex("01 02 0C 04 05 06 07 08"));
    // GetConfigByte counts from 1, so byte 3 is the third one of the data, 0C.
    EXPECT_EQ(info.Module(1).GetConfigByte(3), 0x0C);
}

TEST_F(ModuleTransactionTest, DisplayModulesAnswerRawAndLeaveTheModelAlone)
{
    // With this kind the eight bytes go back to the caller only; the same read on the fixture's
    // usual module would also fill the channel name.
    info.Module(1).Kind = 30;
    const TLinkResult<QByteArray> result = exchange.ReadGroup(1, 2, NameGroup);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.Value, QByteArray("Analogue"));
    EXPECT_EQ(channel(2).NameText(), QString());
}

TEST_F(ModuleTransactionTest, DifferingEchoFailsAndLeavesTheModelAsItWas)
{
    // The old name is set in the model alone, so a write that stored its text before comparing the
    // echo would show up here.
    channel(2).SetNameText(QStringLiteral("Old name"));
    settings.Bus.WrongEcho << Serial;
    const TLinkResult<QByteArray> result = exchange.WriteGroup(1, 2, NameGroup, "Brake FL");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(keys(result.Status), QStringList{QStringLiteral("IDS_MODULEWRITEFAIL")});
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Old name"));
}

TEST_F(ModuleTransactionTest, SilentModuleGivesOneMessagePerTransaction)
{
    settings.Bus.Silent << Serial;
    channel(2).SetNameText(QStringLiteral("Old name"));
    const qsizetype before = sim.Frames.size();
    const TLinkResult<QByteArray> result = exchange.WriteGroup(1, 2, NameGroup, "Brake FL");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.Status.Messages.size(), 1) << keys(result.Status).join('|').toStdString();
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Old name"));
    // The request was acknowledged; only the fetch went unanswered, tried quietly and then with messages.
    int fetches = 0;
    // The third byte of a frame is its command. The size test keeps a very short frame from being
    // indexed past its end.
    for (const QByteArray& frame : framesFrom(before))
        fetches += frame.size() > 2 && frame[2] == char(FetchCommand);
    EXPECT_GE(fetches, 2);
}

TEST_F(ModuleTransactionTest, WrongAnswerTextIsReportedOnceAndLowerCaseIsAccepted)
{
    settings.Bus.WrongText << Serial;
    TLinkResult<QByteArray> result = exchange.ReadGroup(1, 2, NameGroup);
    EXPECT_FALSE(result.ok());
    // Comparing the whole list also proves that the message came once, although the fetch may be
    // tried more than once. The module is named by its serial.
    EXPECT_EQ(keys(result.Status), QStringList{QStringLiteral("IDS_NOMODULERESPONSE :- 123456")});
    EXPECT_EQ(channel(2).NameText(), QString());

    settings.Bus.WrongText.clear();
    settings.Bus.LowerCase << Serial;
    result = exchange.ReadGroup(1, 2, NameGroup);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Analogue"));
}

TEST_F(ModuleTransactionTest, AnExchangeStartedInsideAnothersWaitIsRefused)
{
    TLinkResult<QByteArray> nested;
    bool ran = false;
    // The callback runs while the outer write waits for its answer, so it has to be in place
    // before that write starts.
    const WhileWaiting intrude([&] {
        nested = exchange.WriteGroup(1, 3, NameGroup, "Intruder");
        (void)exchange.FetchLiveValues(1, 0);
        ran = true;
    });
    const TLinkResult<QByteArray> outer = exchange.WriteGroup(1, 2, NameGroup, "Brake FL");
    // Without this check the test would pass with nothing refused if the callback had not run at
    // all.
    ASSERT_TRUE(ran);
    EXPECT_EQ(nested.Status.Verdict, LinkVerdict::Refused);
    EXPECT_TRUE(outer.ok());
    // The bus saw the outer write alone, so the nested one was refused before it sent anything.
    ASSERT_EQ(settings.Bus.exchanges().size(), 1);
    EXPECT_EQ(settings.Bus.exchanges()[0].Channel, 2);
    EXPECT_EQ(channel(3).NameText(), QString());
    // FetchLiveValues returns two numbers and no status, so its refusal is read from the bus
    // counter instead.
    EXPECT_EQ(settings.Bus.LiveFetches, 0);
}

TEST_F(ModuleTransactionTest, AbortEndsTheExchangeWithoutAMessage)
{
    settings.Bus.Silent << Serial;
    // The silent module keeps the read waiting, which gives the abort a wait to fall into.
    const WhileWaiting abort([] { Progress().RequestAbort(); });
    const TLinkResult<QByteArray> result = exchange.ReadGroup(1, 2, NameGroup);
    EXPECT_EQ(result.Status.Verdict, LinkVerdict::Aborted);
    EXPECT_TRUE(result.Status.Messages.isEmpty());
    // The request is held by Progress(), not by this fixture, so it has to be cleared before
    // anything else runs an exchange.
    Progress().ClearAbort();
}

TEST_F(ModuleTransactionTest, BadArgumentsSendNothing)
{
    const qsizetype before = sim.Frames.size();
    // Slots and channels both run from 1 to 16; 0 and 17 are the first values outside on either
    // side.
    EXPECT_FALSE(exchange.ReadGroup(0, 1, NameGroup).ok());
    EXPECT_FALSE(exchange.ReadGroup(17, 1, NameGroup).ok());
    EXPECT_FALSE(exchange.ReadGroup(1, 0, NameGroup).ok());
    EXPECT_FALSE(exchange.ReadGroup(1, 17, NameGroup).ok());
    info.Module(2).SerialNumber = MaxSerial + 1; // would not fit the identifier
    EXPECT_FALSE(exchange.ReadGroup(2, 1, NameGroup).ok());
    EXPECT_EQ(sim.Frames.size(), before);
}

TEST_F(ModuleTransactionTest, ModuleCommandsReachTheModule)
{
    ASSERT_TRUE(exchange.SendModuleCommand(1, TModuleCommand::StoreSettings).ok());
    ASSERT_TRUE(exchange.SendModuleCommand(1, TModuleCommand::Settle).ok());
    ASSERT_EQ(settings.Bus.Commands.size(), 2);
    // The outer parentheses keep the macro from splitting the pair at the comma inside its braces.
    EXPECT_EQ(settings.Bus.Commands[0], (std::pair{Serial, hex("00 FF 00 00")}));
    EXPECT_EQ(settings.Bus.Commands[1], (std::pair{Serial, hex("00 00 00 00")}));
}

// StartLiveValue and FetchLiveValues count channels from 0, while the bus counts them from 1.
// Channel 3 here is therefore the odd half of the pair 2 and 3, which the bus holds as 3 and 4,
// and the identifier ends in the even one, 2.
TEST_F(ModuleTransactionTest, LiveValuesComeInPairsAsSinglesOrPackedFloats)
{
    settings.Bus.setLiveValue(Serial, 3, 12.5f);
    settings.Bus.setLiveValue(Serial, 4, -0.75f);
    ASSERT_TRUE(exchange.StartLiveValue(1, 3).ok());
    EXPECT_EQ(settings.Bus.liveIdentifier(), std::optional<std::uint32_t>(0x0F120002));
    auto [even, odd] = exchange.FetchLiveValues(1, 3);
    EXPECT_DOUBLE_EQ(even, 12.5);
    EXPECT_DOUBLE_EQ(odd, -0.75);
    // The ready frame: command 33, length byte 0, identifier 0x180B01.
    EXPECT_TRUE(std::any_of(sim.Frames.begin(), sim.Frames.end(), [](const QByteArray& frame) {
        return frame.size() == 10 && frame.startsWith(hex("07 0A 21 00 01 0B 18 00"));
    }));

    // Configuration byte 3 in the model decides how the fetched bytes are decoded; with 04 they
    // are taken as packed floats.
    info.Module(1).SetConfigByte(3, 0x04);
    settings.Bus.setLivePacked(Serial, 3, 12345, -3);
    settings.Bus.setLivePacked(Serial, 4, -7, 1);
    std::tie(even, odd) = exchange.FetchLiveValues(1, 3);
    // The mantissa is read with its decimal point after the first digit: 12345 with exponent -3 is
    // 1.2345e-3, and -7 with exponent 1 is -70.
    EXPECT_NEAR(even, 1.2345e-3, 1e-15);
    EXPECT_DOUBLE_EQ(odd, -70.0);

    ASSERT_TRUE(exchange.StopLiveValue().ok());
    EXPECT_FALSE(settings.Bus.liveIdentifier());
    // A fetch after the stop gives zeros, not the last values seen.
    std::tie(even, odd) = exchange.FetchLiveValues(1, 3);
    EXPECT_EQ(even, 0.0);
    EXPECT_EQ(odd, 0.0);
}
