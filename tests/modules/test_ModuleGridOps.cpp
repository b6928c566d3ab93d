// The module channel grid's operations against the simulated logger's module: Log ticks within capacity
// and with a name, the group-5 write of a tick and its undoing when the module does not take it, the third
// generation's log conditions following their channels, Check All / UnCheck All, which boxes may change,
// the loading text, writing a channel back and the cold start.
#include "ModuleBusFixture.h"

#include "core/uProgress.h"
#include "modules/uModuleGridOps.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"
#include "platform/WireBytes.h"
#include "support/WhileWaiting.h"

#include <QTimer>

namespace
{
using Column = TModuleGridOps::Column;

// The module in slot 1 starts with ten named channels and none logged by this class. The names
// matter because a Log tick on a channel without one is refused before anything is written.
class ModuleGridOpsTest : public ModuleBusTest
{
protected:
    void SetUp() override
    {
        ModuleBusTest::SetUp();
        for (int n = 1; n <= 10; ++n)
            channel(n).SetNameText(QStringLiteral("Chan %1").arg(n));
    }
    // Counts the flags in the channels themselves, so a test can hold them against the separate
    // running total in info.ModuleChannelCount.
    int loggedCount() const
    {
        int count = 0;
        for (const TModuleChannel& ch : info.Module(1).Channels)
            count += ch.Logged() ? 1 : 0;
        return count;
    }
    // Works on the fixture's own info: tests change counts, kinds and capacity after this is built
    // and expect the operations to see it. The last argument is 0, so a test about log conditions
    // builds its own object with ThirdGeneration.
    TModuleGridOps ops{info, exchange, 0};
};
} // namespace

TEST_F(ModuleGridOpsTest, LogTickIsWrittenToTheModuleAndCounted)
{
    info.ChannelCount = 13;
    // Set beforehand to show that logging a channel clears its Serial tick.
    channel(2).SerialTicked = true;
    const TGridOutcome outcome = ops.ToggleLog(1, 2, true);
    ASSERT_TRUE(outcome.Status.ok());
    EXPECT_TRUE(outcome.Changed);
    EXPECT_TRUE(channel(2).Logged());
    EXPECT_FALSE(channel(2).SerialTicked);
    EXPECT_EQ(info.ModuleChannelCount, 1);
    // Two totals move together with a tick: the module channels from 0 to 1 and all channels from
    // 13 to 14. Taking the tick off has to bring both back.
    EXPECT_EQ(info.ChannelCount, 14);
    EXPECT_TRUE(info.ModulesChanged);
    // Group 5: name 9, name 10, units 9, word 5, flags (logged), 0.
    EXPECT_EQ(settings.Bus.parameter(Serial, ExtraGroup, 2), hex("00 00 00 00 00 80 00 00"));

    ASSERT_TRUE(ops.ToggleLog(1, 2, false).Status.ok());
    EXPECT_FALSE(channel(2).Logged());
    EXPECT_EQ(info.ModuleChannelCount, 0);
    EXPECT_EQ(info.ChannelCount, 13);
    // "Chan 2" fits into the first eight characters, so the name and units bytes here are 0 and
    // the whole group is zero once the logged flag is gone.
    EXPECT_EQ(settings.Bus.parameter(Serial, ExtraGroup, 2), QByteArray(8, '\0'));
}

TEST_F(ModuleGridOpsTest, RefusalsLeaveBoxCountsAndModuleUnchanged)
{
    // Capacity and count are equal, so the module channels are full and the next tick is refused.
    // The warning carries the capacity, 2, between its two texts.
    info.ModuleChannelCapacity = 2;
    info.ModuleChannelCount = 2;
    info.ChannelCount = 15;
    TGridOutcome outcome = ops.ToggleLog(1, 1, true);
    EXPECT_EQ(outcome.Warnings, QStringList{Translations::tr("IDS_TOOMUCHCAN") + QStringLiteral(" 2 ") +
                                            Translations::tr("IDS_TOOMUCHCAN1")});
    EXPECT_FALSE(outcome.Changed);

    // Room is made again so that the capacity check passes and the missing name is what refuses
    // the tick.
    info.ModuleChannelCount = 0;
    channel(4).SetNameText(QString());
    outcome = ops.ToggleLog(1, 4, true);
    EXPECT_EQ(outcome.Warnings, QStringList{Translations::tr("IDS_NOCANNAME")});

    EXPECT_EQ(loggedCount(), 0);
    EXPECT_EQ(info.ModuleChannelCount, 0);
    EXPECT_EQ(info.ChannelCount, 15);
    EXPECT_FALSE(info.ModulesChanged);
    // Both refusals come before the write, so the bus has seen no exchange.
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());
}

TEST_F(ModuleGridOpsTest, TickTheModuleDidNotTakeIsUndone)
{
    // The simulated module answers with a wrong echo, which counts as a write not taken. The flag,
    // both totals and ModulesChanged must then stand as before the tick.
    settings.Bus.WrongEcho << Serial;
    info.ChannelCount = 13;
    const TGridOutcome outcome = ops.ToggleLog(1, 3, true);
    EXPECT_FALSE(outcome.Status.ok());
    EXPECT_EQ(keys(outcome.Status), QStringList{QStringLiteral("IDS_MODULEWRITEFAIL")});
    EXPECT_FALSE(outcome.Changed);
    EXPECT_FALSE(channel(3).Logged());
    EXPECT_EQ(info.ModuleChannelCount, 0);
    EXPECT_EQ(info.ChannelCount, 13);
    EXPECT_FALSE(info.ModulesChanged);
}

TEST_F(ModuleGridOpsTest, ThirdGenerationLogConditionsFollowTheirChannels)
{
    TModuleGridOps third{info, exchange, TModuleGridOps::ThirdGeneration};
    for (const int n : {1, 3, 5})
        ASSERT_TRUE(third.ToggleLog(1, n, true).Status.ok());
    // Logged module channels are numbered from 17 in row order, so rows 1, 3 and 5 get 17, 18 and
    // 19, and a row that is not logged gives 0. A number therefore shifts whenever an earlier row
    // is ticked or cleared.
    EXPECT_EQ(third.LogNumber(1, 1), 17);
    EXPECT_EQ(third.LogNumber(1, 3), 18);
    EXPECT_EQ(third.LogNumber(1, 5), 19);
    EXPECT_EQ(third.LogNumber(1, 2), 0);
    // A reference into info, so the checks below see what each tick does to the conditions.
    auto& conditions = info.LogOptions.Conditions;
    conditions[0] = {17, 1, 1.0f};
    conditions[1] = {18, 2, 2.0f};
    conditions[2] = {19, 3, 3.0f};
    conditions[3] = {5, 1, 4.0f}; // a standard channel: never moves

    // The second logged channel goes: its condition is cleared, the one after it moves down.
    TGridOutcome outcome = third.ToggleLog(1, 3, false);
    // The user is told because a condition was lost. The cleared entry keeps its place in the
    // list, and the condition of row 5 changes from 19 to 18 along with its channel.
    EXPECT_EQ(outcome.Information, QStringList{Translations::tr("IDS_ZVLLOGOPTIONSWARNING")});
    EXPECT_EQ(conditions[0].Channel, 17);
    EXPECT_EQ(conditions[1].Channel, 0);
    EXPECT_EQ(conditions[1].Condition, 0);
    EXPECT_EQ(conditions[1].Value, 0.0f);
    EXPECT_EQ(conditions[2].Channel, 18);
    EXPECT_EQ(conditions[3].Channel, 5);

    // A channel logged in between pushes the later ones up.
    outcome = third.ToggleLog(1, 2, true);
    EXPECT_TRUE(outcome.Information.isEmpty());
    EXPECT_EQ(conditions[0].Channel, 17);
    EXPECT_EQ(conditions[2].Channel, 19);
    EXPECT_EQ(third.LogNumber(1, 5), 19);

    // Undone with the tick when the module does not take it.
    settings.Bus.WrongEcho << Serial;
    outcome = third.ToggleLog(1, 5, false);
    EXPECT_FALSE(outcome.Status.ok());
    EXPECT_TRUE(outcome.Information.isEmpty());
    EXPECT_EQ(conditions[2].Channel, 19);
    EXPECT_EQ(conditions[2].Condition, 3);
}

TEST_F(ModuleGridOpsTest, CheckAllAndUnCheckAll)
{
    // Row 2 takes one of the four places, which leaves three for Check All further down.
    info.ModuleChannelCapacity = 4;
    ASSERT_TRUE(ops.ToggleLog(1, 2, true).Status.ok());
    settings.Bus.clearExchanges();

    // Serial: only logged rows, nothing written.
    EXPECT_TRUE(ops.CheckAll(1, Column::Serial).Changed);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(channel(n).SerialTicked, n == 2) << n;
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());

    // Log: up to the capacity, one warning for the rest.
    const TGridOutcome all = ops.CheckAll(1, Column::Log);
    EXPECT_EQ(all.Warnings.size(), 1);
    EXPECT_EQ(loggedCount(), 4);
    EXPECT_EQ(info.ModuleChannelCount, 4);
    EXPECT_EQ(settings.Bus.exchanges().size(), 3);
    EXPECT_TRUE(channel(1).Logged() && channel(3).Logged() && channel(4).Logged());

    // A module that was not found: its ticks can only be taken off, without writing to it.
    info.Module(1).Scanned = false;
    settings.Bus.clearExchanges();
    EXPECT_FALSE(ops.CheckAll(1, Column::Log).Changed);
    EXPECT_TRUE(ops.UnCheckAll(1, Column::Log).Changed);
    EXPECT_EQ(loggedCount(), 0);
    EXPECT_EQ(info.ModuleChannelCount, 0);
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());
}

TEST_F(ModuleGridOpsTest, WhichBoxesMayChange)
{
    channel(1).SetLogged(true);
    EXPECT_TRUE(ops.CanEdit(1, 1, Column::Log));
    EXPECT_TRUE(ops.CanEdit(1, 1, Column::Serial));
    EXPECT_TRUE(ops.CanEdit(1, 2, Column::Log));
    EXPECT_FALSE(ops.CanEdit(1, 2, Column::Serial));
    // The rule is kept in the operation as well as in the box: a Serial tick on a row that is not
    // logged has no effect even when called directly.
    ops.ToggleSerial(1, 2, true);
    EXPECT_FALSE(channel(2).SerialTicked);
    // Numbers outside the grid are answered with false: row 11 lies past the ten channels, and
    // slots 0 and 17 lie outside the range of modules.
    EXPECT_FALSE(ops.CanEdit(1, 11, Column::Log));
    EXPECT_FALSE(ops.CanEdit(0, 1, Column::Log));
    EXPECT_FALSE(ops.CanEdit(17, 1, Column::Log));
    info.Module(1).Scanned = false;
    EXPECT_FALSE(ops.CanEdit(1, 1, Column::Log));
}

TEST_F(ModuleGridOpsTest, LoadingText)
{
    const QString suffix = QStringLiteral("%     ") + Translations::tr("IDS_CHANNEL_LOADING");
    // 12 of 32 is 37.5 percent, shown with three decimals. A capacity of 0 gives 0.000 and no
    // division by zero.
    EXPECT_EQ(TModuleGridOps::LoadingText(12, 32), QStringLiteral("37.500") + suffix);
    EXPECT_EQ(TModuleGridOps::LoadingText(32, 32), QStringLiteral("100.000") + suffix);
    EXPECT_EQ(TModuleGridOps::LoadingText(5, 0), QStringLiteral("0.000") + suffix);
}

TEST_F(ModuleGridOpsTest, WriteModuleChannelWritesEveryGroupAndTheModel)
{
    info.Module(1).Kind = 40; // an input module also stores its settings
    // The two words have different bytes so that the order on the bus shows: 0x0102 must go out as
    // 02 01 and 0x0304 as 04 03, low byte first.
    channel(2).SetParameter(1, 0x0102);
    channel(2).SetParameter(5, 0x0304);
    EXPECT_EQ(ops.WriteModuleChannel(QStringLiteral("x"), {}, 1, 0).Verdict, LinkVerdict::Failed); // none selected
    info.SelectedChannel = std::make_unique<TSelectedChannel>();
    info.SelectedChannel->SetModule(1);
    // The selected channel counts from 0, so 1 here is the channel that the fixture and the bus
    // call 2.
    info.SelectedChannel->SetChannel(1);
    const TLinkStatus status =
        ops.WriteModuleChannel(QStringLiteral("Brake Temp1"), QStringLiteral("degreesCXY"), 2.5f, -1.0f);
    ASSERT_TRUE(status.ok());
    // A name keeps ten characters and units nine, but their groups hold eight. "Brake Temp1" is
    // cut to "Brake Temp", of which "Brake Te" goes here, and "degreesCXY" is cut to "degreesCX",
    // of which "degreesC" goes to the units group.
    EXPECT_EQ(settings.Bus.parameter(Serial, NameGroup, 2), QByteArray("Brake Te"));
    EXPECT_EQ(settings.Bus.parameter(Serial, UnitsGroup, 2), QByteArray("degreesC"));
    // The characters left over go first: 6D 70 is "mp", 58 is "X". Then follow word 5 as 04 03 and
    // the flags, 00 because the channel is not logged.
    EXPECT_EQ(settings.Bus.parameter(Serial, ExtraGroup, 2), hex("6D 70 58 04 03 00 00 00"));
    // Scale and offset are four-byte floats, low byte first: 2.5 is 0x40200000 and -1 is
    // 0xBF800000.
    EXPECT_EQ(settings.Bus.parameter(Serial, ScaleGroup, 2), hex("00 00 20 40 00 00 80 BF"));
    EXPECT_EQ(settings.Bus.parameter(Serial, WordsGroup, 2), hex("02 01 00 00 00 00 00 00"));
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Brake Temp"));
    EXPECT_EQ(channel(2).UnitsText(), QStringLiteral("degreesCX"));
    EXPECT_FLOAT_EQ(channel(2).GetScale(), 2.5f);
    // One command goes to the module for the whole channel, and its bytes differ from those of a
    // cold start, FF 00 00 00.
    ASSERT_EQ(settings.Bus.Commands.size(), 1);
    EXPECT_EQ(settings.Bus.Commands[0].second, hex("00 FF 00 00"));

    // A failure stops the sequence: nothing after the failed group is written.
    settings.Bus.WrongEcho << Serial;
    settings.Bus.clearExchanges();
    EXPECT_FALSE(ops.WriteModuleChannel(QStringLiteral("Other"), {}, 1, 0).ok());
    EXPECT_EQ(settings.Bus.exchanges().size(), 1);
    EXPECT_EQ(channel(2).NameText(), QStringLiteral("Brake Temp"));
}

TEST_F(ModuleGridOpsTest, ColdStartReportsByKind)
{
    info.Module(1).Kind = 41;
    TGridOutcome outcome = ops.ColdStartModule(1);
    EXPECT_EQ(outcome.Information, QStringList{Translations::tr("IDS_COLDSTARTOK")});
    ASSERT_EQ(settings.Bus.Commands.size(), 1);
    EXPECT_EQ(settings.Bus.Commands[0].second, hex("FF 00 00 00"));

    // For this kind a module that does not answer gives a warning of its own.
    info.Module(1).Kind = 27;
    settings.Bus.Silent << Serial;
    outcome = ops.ColdStartModule(1);
    EXPECT_EQ(outcome.Warnings, QStringList{Translations::tr("IDS_SLIPANGLECOLDSTARTERR")});
}

TEST_F(ModuleGridOpsTest, ColdStartWaitsOnTheProgressToolbarAndItsAbortEndsItWithoutAMessage)
{
    info.Module(1).Kind = 36;
    bool shownDuring = false;
    QString caption;
    int maximum = -1;
    // The cold start does not return until its wait is over, so the toolbar can be observed only
    // from its change signal. Changes while it is hidden are skipped, which keeps the caption and
    // maximum last shown.
    const QMetaObject::Connection watching = QObject::connect(&Progress(), &TProgress::changed, [&] {
        if (!Progress().IsVisible())
            return;
        shownDuring = true;
        caption = Progress().Caption();
        maximum = Progress().Maximum();
    });
    ASSERT_TRUE(ops.ColdStartModule(1).Status.ok());
    EXPECT_TRUE(shownDuring);
    EXPECT_EQ(caption, Translations::tr("IDS_COLDSTART") + " - " + Translations::tr("IDS_PLEASEWAIT"));
    EXPECT_EQ(maximum, 10); // the slip-angle sensors' receiver is given ten waits
    EXPECT_FALSE(Progress().IsVisible());

    // A module that does not answer: the toolbar's Abort ends the wait, and the user is told nothing.
    settings.Bus.Silent << Serial;
    TGridOutcome aborted;
    {
        // The first function is run once the second gives true, from inside the wait of the cold
        // start below. Done() proves that the abort was really asked for and the call did not end
        // for another reason.
        const WhileWaiting abort(
            [] {
                ASSERT_TRUE(Progress().AbortOffered());
                Progress().RequestAbort();
            },
            [] { return Progress().IsVisible(); });
        aborted = ops.ColdStartModule(1);
        EXPECT_TRUE(abort.Done());
    }
    // The handler writes to local variables of this test, so it is taken off before they go out of
    // scope.
    QObject::disconnect(watching);
    // An abort has a verdict of its own and brings no message, unlike the silent module above,
    // which gives a warning.
    EXPECT_EQ(aborted.Status.Verdict, LinkVerdict::Aborted);
    EXPECT_TRUE(aborted.Status.Messages.isEmpty());
    EXPECT_TRUE(aborted.Warnings.isEmpty());
    EXPECT_TRUE(aborted.Information.isEmpty());
    EXPECT_FALSE(Progress().IsVisible());
    // The progress object is shared, so the request is cleared before other waits use it.
    Progress().ClearAbort();
}

TEST_F(ModuleGridOpsTest, AColdStartAbortedWhileTheModuleAnswersLateLeavesNothingForTheNextExchange)
{
    // Aborted while waiting for the request's answer, and while waiting for the fetched answer: once the
    // logger has the first, or the second, frame.
    for (const int framesSent : {1, 2}) {
        SCOPED_TRACE(framesSent);
        // Set again on each pass, because the bit rate written at the end of the first pass leaves
        // 131 in byte 1.
        info.Module(1).Kind = 36;
        info.Module(1).SetConfigByte(1, 129);
        info.Module(1).SetConfigByte(2, 50);
        // The answers are held back 150 ms, so the abort comes while one is still on its way.
        sim.setReplyDelay(150);
        // Frames add up over both passes, so the abort is timed by those sent since this point.
        const qsizetype before = sim.Frames.size();
        TGridOutcome aborted;
        {
            const WhileWaiting abort([] { Progress().RequestAbort(); },
                                     [&] { return sim.Frames.size() - before >= framesSent; });
            aborted = ops.ColdStartModule(1);
            EXPECT_TRUE(abort.Done());
        }
        EXPECT_EQ(aborted.Status.Verdict, LinkVerdict::Aborted);
        EXPECT_TRUE(aborted.Warnings.isEmpty());
        EXPECT_TRUE(aborted.Information.isEmpty());
        Progress().ClearAbort();

        // The logger answers the aborted cold start while the next exchange waits.
        const TLinkResult<QByteArray> read = exchange.ReadGroup(1, 1, ConfigGroup);
        EXPECT_TRUE(read.ok());
        EXPECT_EQ(keys(read.Status), QStringList());
        EXPECT_EQ(read.Value, settings.Bus.parameter(Serial, ConfigGroup, 1));
        // A write after the read shows that the link is still in step: 131 and 50 arrive as 83 32.
        const TLinkStatus written = ops.WriteVehicleBitRate(1, 131, 50);
        EXPECT_TRUE(written.ok());
        EXPECT_EQ(keys(written), QStringList());
        EXPECT_EQ(settings.Bus.parameter(Serial, ConfigGroup, 1).left(2), hex("83 32"));
        sim.setReplyDelay(0);
        // Gives answers still held back by the old delay time to run out before the next pass
        // counts frames.
        Waiting::delay(400);
    }
}

TEST_F(ModuleGridOpsTest, BitRateIsKeptOnlyWhenTheModuleTookIt)
{
    info.Module(1).Kind = 11;
    info.Module(1).SetConfigByte(1, 129);
    info.Module(1).SetConfigByte(2, 50);
    // Byte 5 has nothing to do with the bit rate. It is set to show that the write sends the whole
    // group of eight bytes and carries the others along from the model.
    info.Module(1).SetConfigByte(5, 7);
    ASSERT_TRUE(ops.WriteVehicleBitRate(1, 131, 50).ok());
    EXPECT_EQ(settings.Bus.parameter(Serial, ConfigGroup, 1), hex("83 32 00 00 07 00 00 00"));
    EXPECT_EQ(info.Module(1).GetConfigByte(1), 131);
    EXPECT_EQ(info.Module(1).GetConfigByte(5), 7);

    settings.Bus.WrongEcho << Serial;
    // The new rate of 128 is refused by the wrong echo, so the model must keep 131, the value the
    // module last took.
    EXPECT_FALSE(ops.WriteVehicleBitRate(1, 128, 50).ok());
    EXPECT_EQ(info.Module(1).GetConfigByte(1), 131);
    EXPECT_EQ(info.Module(1).GetConfigByte(2), 50);
}
