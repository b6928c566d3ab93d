// Gates laid on the main run from the chart's keys: the gate sample rule, splits, deletion, clearing, and the
// crossing lines and map markers drawn from them.
#include "GraphTestSupport.h"

#include "core/uSectorTable.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGates.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QQueue>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr int Samples = 900; // three laps of 300 samples at 10 Hz

// Works the graph menu without a main window: keys go to the chart, answers feeds the text
// prompts, dialogs records the messages, and mainItems collects the names of main window items the
// graph asks for.
class GraphGates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        env.fillRun(1, Samples, 10.0, [](int) { return 40.0; });
        // A circle of about 100 m radius, three times round.
        env.setChannel(GraphChannel::Latitude, 1, Samples,
                       [](int i) { return 3112.0 + 0.054 * std::sin(i * 6.283185307 / 300.0); });
        // The angle repeats every 300 samples, so samples 75, 375 and 675 lie at the same spot,
        // the northernmost point of the circle.
        env.setChannel(GraphChannel::Longitude, 1, Samples,
                       [](int i) { return 7.0 + 0.09 * std::cos(i * 6.283185307 / 300.0); });
        TSplitInfo& info = env.globals.SplitInfo;
        // Assigning through the base class reference replaces only the origin part of the split
        // info and leaves its gates as they are.
        static_cast<TTrackOrigin&>(info) = TTrackOrigin{3112.0, 7.0, 0.6, true};
        // Splits are numbered from 1, so entry 0 is not one of them and four records give room for
        // three.
        info.Splits.assign(4, TSplitRecord{}); // three splits
        TGraphHooks hooks;
        // An empty queue acts as a cancelled prompt. Answers are used up in order, so each must be
        // queued before the key that asks for it.
        hooks.AskText = [this](const QString&, const QString&) {
            return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.dequeue());
        };
        hooks.TriggerMainItem = [this](const QString& name) { mainItems << name; };
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
        // Whatever was shown while the graph opened is forgotten, so the tests count only messages
        // caused by their own keys.
        dialogs.clearCalls();
    }

    // The chart's x axis is in seconds and the run is at 10 Hz, so sample 75 is at 7.5.
    void cursorAtSample(int i) { menu->Chart()->SetCursorX(i / 10.0); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(menu->Chart(), k, mods);
    }
    // Gives an empty string when no dialog was shown, so a missing message fails the comparison
    // instead of reading the end of an empty list.
    QString lastMessage() const
    {
        return dialogs.calls().isEmpty() ? QString() : dialogs.calls().last().text;
    }

    // The menu refers to these globals and its hooks use answers and mainItems. Members are
    // destroyed in reverse order, so menu must stay the last one declared.
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    QQueue<QString> answers;
    QStringList mainItems;
    std::unique_ptr<TGraphMenu> menu;
};

TEST_F(GraphGates, AGateNearTheStartUsesSamplesTenAndZero)
{
    cursorAtSample(3);
    key(Qt::Key_Space);
    const TSplitRecord& gate = env.globals.SplitInfo.StartFinish;
    const TChannelBase* lat = env.globals.ChannelById(GraphChannel::Latitude);
    // The comparison is exact because the gate takes the coordinates of samples 10 and 0
    // themselves, with nothing interpolated.
    EXPECT_EQ(gate.Latitude1, lat->ValueAsDouble(1, 10));
    EXPECT_EQ(gate.Latitude2, lat->ValueAsDouble(1, 0));
    EXPECT_EQ(lastMessage(), QStringLiteral("Start Finish line has been set"));
}

TEST_F(GraphGates, ThreeLapsGiveThreeStartLinesAndOneMarker)
{
    cursorAtSample(75);
    key(Qt::Key_Space);
    const std::vector<TGateCrossing> crossings = FindGateCrossings(env.globals, Samples);
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_NEAR(crossings[0].Sample, 75, 1);
    EXPECT_NEAR(crossings[2].Sample, 675, 1);
    // The chart draws a line for each crossing, at samples 75, 375 and 675, but the map needs one
    // marker, since all three are the same gate.
    EXPECT_EQ(menu->Chart()->GateLineCount(), 3);
    EXPECT_EQ(menu->Map()->GateMarkerCount(), 1);
    key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("Finish line has been set"));
    EXPECT_EQ(menu->Map()->GateMarkerCount(), 2);
}

TEST_F(GraphGates, SplitsFillUpAndFreeAgain)
{
    for (int n = 1; n <= 3; ++n) {
        cursorAtSample(50 * n);
        key(Qt::Key_S);
        EXPECT_EQ(lastMessage(), QStringLiteral("Split %1 has been set").arg(n));
    }
    key(Qt::Key_S);
    EXPECT_EQ(lastMessage(), QStringLiteral("No more splits available"));
    answers << QStringLiteral("2");
    key(Qt::Key_D);
    EXPECT_EQ(lastMessage(), QStringLiteral("Split 2 cleared"));
    // Split 2 is the only free one now, so the key fills the gap instead of refusing as it did
    // when all three were taken.
    key(Qt::Key_S);
    EXPECT_EQ(lastMessage(), QStringLiteral("Split 2 has been set"));
    answers << QStringLiteral("5");
    key(Qt::Key_M);
    EXPECT_EQ(lastMessage(), QStringLiteral("Invalid split number entered"));
}

TEST_F(GraphGates, DeleteAnswersAndClearAll)
{
    cursorAtSample(75);
    key(Qt::Key_Space);
    key(Qt::Key_S);
    // Both gates have already reported their messages here, so any further call would come from
    // the answers below.
    const qsizetype calls = dialogs.calls().size();
    for (const char* answer : {"x", "0"}) {
        answers << QLatin1String(answer);
        key(Qt::Key_D);
    }
    EXPECT_EQ(dialogs.calls().size(), calls); // nothing changed, nothing shown
    // The confirmation is asked during the key press, so its button must be waiting beforehand.
    dialogs.pushButton(QMessageBox::Yes);
    key(Qt::Key_C);
    EXPECT_FALSE(env.globals.SplitInfo.Splits[1].IsSet());
    EXPECT_TRUE(env.globals.SplitInfo.StartFinish.IsSet()); // clearing the splits keeps start/finish
    answers << QStringLiteral("s");
    key(Qt::Key_D);
    EXPECT_FALSE(env.globals.SplitInfo.StartFinish.IsSet());
    EXPECT_EQ(lastMessage(), QStringLiteral("Start finish cleared"));
}

TEST_F(GraphGates, WithoutATrackOriginNothingHappens)
{
    // The coordinates stay in place and only the flag is dropped, which shows that the flag alone
    // decides whether the gate keys work.
    env.globals.SplitInfo.OriginSet = false;
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_S, Qt::Key_D, Qt::Key_C})
        key(k);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(env.globals.SplitInfo.StartFinish.IsSet());
}

TEST_F(GraphGates, SplitInfoOnChartShowsTheLines)
{
    cursorAtSample(75);
    key(Qt::Key_Space);
    menu->Item(QStringLiteral("SplitInfoOnChart_Item"))->trigger();
    EXPECT_TRUE(env.globals.GraphModuleData.ShowSplitInfo);
}

} // namespace

namespace
{

TEST_F(GraphGates, SectorGatesByDigitKeysInTheFirstEditions)
{
    cursorAtSample(75);
    key(Qt::Key_1);
    EXPECT_FALSE(IsSectorLineSet(SectorTable.Sector(1)->StartLine)); // not in this edition
    // The edition is changed after the menu was built, so the key handler must look it up at each
    // press.
    env.globals.Constants.Edition = 1;
    key(Qt::Key_1);
    EXPECT_TRUE(IsSectorLineSet(SectorTable.Sector(1)->StartLine));
    EXPECT_EQ(lastMessage(), QStringLiteral("Sector 1 start has been set"));
    // A plain digit sets the sector's start line and Shift with the digit its end line.
    key(Qt::Key_2, Qt::ShiftModifier);
    EXPECT_TRUE(IsSectorLineSet(SectorTable.Sector(2)->EndLine));
    EXPECT_EQ(menu->Map()->GateMarkerCount(), 2); // the sector markers replaced the gate markers
    // The sector table is a global outside env, so it is reset by hand for the next test. The
    // checks above are EXPECTs, which lets a failing test still reach this line; an ASSERT would
    // return early and leave the sectors behind.
    SectorTable = TSectorTable();
}

TEST_F(GraphGates, SectorsFromAFileShowOnTheMapAndComeBackWithRunOne)
{
    // Each line is given as longitude, latitude, longitude, latitude. Writing to the table
    // directly tells the map nothing, hence the explicit redraw below.
    SectorTable.Sector(3)->StartLine = {7.09, 3112.0, 7.08, 3112.01};
    SectorTable.Sector(3)->EndLine = {7.0, 3112.054, 7.01, 3112.05};
    // A sector file was loaded: the controller is asked to redraw them.
    menu->RedrawSectorMarkers();
    EXPECT_EQ(menu->Map()->GateMarkerCount(), 2);
    // Rebuilding run 1 shows them again in the first edition, the gates in the others.
    menu->LoadRunFromSlot(1, true);
    // No gate was laid in this test, so going back to the gate markers leaves the map with none.
    EXPECT_EQ(menu->Map()->GateMarkerCount(), 0);
    env.globals.Constants.Edition = 1;
    menu->LoadRunFromSlot(1, true);
    EXPECT_EQ(menu->Map()->GateMarkerCount(), 2);
    SectorTable = TSectorTable();
}

TEST_F(GraphGates, ANewMathsChannelFillsTheNextModuleSlot)
{
    TCANChannelData* channel = env.globals.CANChannel(1);
    channel->SetName(QStringLiteral("POWER"));
    channel->SetUnits(QStringLiteral("kW"));
    (void)channel->SetLength(1, Samples);
    for (int i = 0; i < Samples; ++i)
        channel->SetValue(1, i, float(i));
    env.globals.FileData.SetCANChannelCount(1);
    // The channel's name, samples and count must all be in place first, because the menu has
    // handled the message by the time this call returns.
    sendAppMessage(menu.get(), WM_MATHSCHANNELUPDATED);
    EXPECT_EQ(menu->Model().Slot(33).Name, QStringLiteral("POWER"));
    EXPECT_FALSE(menu->Model().Run(1)->Channels[33].Absent());
    env.globals.FileData.SetCANChannelCount(40); // never past the last slot
    // Nothing is checked afterwards: the test passes if handling a count of 40 neither crashes nor
    // throws.
    sendAppMessage(menu.get(), WM_MATHSCHANNELUPDATED);
}

} // namespace

namespace
{

TEST_F(GraphGates, SplitFilesAreTheMainWindowsItems)
{
    menu->Item(QStringLiteral("LoadSplits_Item"))->trigger();
    menu->Item(QStringLiteral("SaveSplits_Item"))->trigger();
    // The graph's item names have a plural that the main window's lack, and the order shows that
    // each click asked for its own item once.
    EXPECT_EQ(mainItems, (QStringList{QStringLiteral("LoadSplit_Item"), QStringLiteral("SaveSplit_Item")}));
}

} // namespace
