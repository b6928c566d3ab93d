// Cutting runs from the graph chart as a user does it: the X keys and their menu items, 'c' marking the two
// points of a cut between them. The runs change only when a cut completes; a refused or unfinished cut
// leaves them as they were.
#include "GraphTestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class GraphCut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        env.fillRun(
            1, 300, 10.0, [](int i) { return 40.0 + i % 20; }, 0.0, QStringLiteral("main.zav"));
    }

    void open()
    {
        menu = std::make_unique<TGraphMenu>(env.globals, TGraphHooks{});
        menu->ShowGraph();
        menu->Chart()->resize(1000, 400);
        QCoreApplication::processEvents();
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, int atSample = -1)
    {
        if (atSample >= 0) menu->MoveCursorToSample(atSample);
        QTest::keyClick(menu->Chart(), Qt::Key(k), mods);
    }

    int slotCount(int slot) const { return env.globals.FileData.GetSampleCount(slot); }
    int runCount(int run) const { return menu->Model().Run(run) ? menu->Model().Run(run)->SampleCount : -1; }
    double time(int i) const { return env.globals.ChannelById(GraphChannel::Time)->ValueAsDouble(1, i); }
    bool lastMessageWas(const char* key) const
    {
        return !dialogs.calls().isEmpty() && dialogs.calls().back().text == Translations::tr(key);
    }

    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    std::unique_ptr<TGraphMenu> menu;
};

struct CursorCut {
    const char* name;
    Qt::KeyboardModifiers mods;
    int expectedCount; // cursor at sample 100 of 300
};

TEST_F(GraphCut, XKeysCutBeforeOrAfterTheCursorAndRebuildTheRun)
{
    const CursorCut cases[] = {{"shift: before", Qt::ShiftModifier, 200},
                               {"ctrl: after", Qt::ControlModifier, 100},
                               {"ctrl+shift: nothing", Qt::ControlModifier | Qt::ShiftModifier, 300}};
    for (const CursorCut& c : cases) {
        env.fillRun(
            1, 300, 10.0, [](int i) { return 40.0 + i % 20; }, 0.0, QStringLiteral("main.zav"));
        open();
        key(Qt::Key_X, c.mods, 100);
        EXPECT_EQ(slotCount(1), c.expectedCount) << c.name;
        EXPECT_EQ(runCount(1), c.expectedCount) << c.name; // the graph shows the cut run
        EXPECT_TRUE(dialogs.calls().isEmpty()) << c.name;
    }
}

TEST_F(GraphCut, CutBeforeRebasesTimeAndTheChartStartsAtZero)
{
    open();
    menu->MoveCursorToSample(100);
    menu->Item(QStringLiteral("CutBeforeCursor_Item"))->trigger();
    EXPECT_EQ(slotCount(1), 200);
    EXPECT_DOUBLE_EQ(time(0), 0.0);
    EXPECT_NEAR(time(199), 19.9, 1e-9);
    EXPECT_NEAR(menu->Chart()->BottomRange().Upper, 19.9, 1e-9);
}

TEST_F(GraphCut, CutBetweenChangesTheRunOnlyWhenTheEndPointIsMarked)
{
    open();
    key(Qt::Key_X);
    EXPECT_TRUE(lastMessageWas("IDS_STARTCUTBETWEEN"));
    key(Qt::Key_C, Qt::NoModifier, 100);
    EXPECT_TRUE(lastMessageWas("IDS_ENDCUTBETWEEN"));
    EXPECT_EQ(slotCount(1), 300); // nothing changed yet
    EXPECT_EQ(runCount(1), 300);
    key(Qt::Key_X, Qt::ShiftModifier, 150); // the X keys wait while a cut between points is armed
    EXPECT_EQ(slotCount(1), 300);
    key(Qt::Key_C, Qt::NoModifier, 200);
    EXPECT_EQ(slotCount(1), 200);
    EXPECT_EQ(runCount(1), 200);
    EXPECT_NEAR(time(101), 10.1, 1e-9); // time continues from the start point
    EXPECT_FALSE(menu->Model().GraphData->CutBetweenMode);
}

TEST_F(GraphCut, RefusedCutsLeaveEveryRunAsItWas)
{
    env.fillRun(
        2, 50, 10.0, [](int) { return 30.0; }, 0.0, QStringLiteral("short.zav"));
    open();
    // A compare run shorter than the cursor sample refuses the whole cut, the main run's too.
    key(Qt::Key_X, Qt::ShiftModifier, 100);
    EXPECT_TRUE(lastMessageWas("IDS_INVALIDPOINT"));
    EXPECT_EQ(dialogs.calls().back().kind, MessageKind::Error);
    EXPECT_EQ(slotCount(1), 300);
    EXPECT_EQ(slotCount(2), 50);
    menu->RemoveCompareRun(2);
    // The end point before the start point: refused, and the cut is no longer armed.
    key(Qt::Key_X);
    key(Qt::Key_C, Qt::NoModifier, 200);
    key(Qt::Key_C, Qt::NoModifier, 100);
    EXPECT_TRUE(lastMessageWas("IDS_INVALIDPOINT"));
    EXPECT_EQ(slotCount(1), 300);
    EXPECT_EQ(runCount(1), 300);
    EXPECT_FALSE(menu->Model().GraphData->CutBetweenMode);
    // Without the cut armed, 'c' is the clear-splits key again and cuts nothing.
    key(Qt::Key_C);
    EXPECT_EQ(slotCount(1), 300);
}

TEST_F(GraphCut, TheSplitKeyWaitsWhileACutBetweenPointsIsArmed)
{
    env.globals.SplitInfo.OriginLatitude = 3112.0;
    env.globals.SplitInfo.OriginLongitude = 7.0;
    env.globals.SplitInfo.OriginSet = true;
    open();
    key(Qt::Key_X);
    dialogs.clearCalls();
    key(Qt::Key_S, Qt::NoModifier, 50);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    key(Qt::Key_C, Qt::NoModifier, 100);
    key(Qt::Key_C, Qt::NoModifier, 120);
    EXPECT_EQ(slotCount(1), 280);
    dialogs.clearCalls();
    key(Qt::Key_S, Qt::NoModifier, 50); // once the cut is done, S sets a split again
    EXPECT_FALSE(dialogs.calls().isEmpty());
}

TEST_F(GraphCut, AMainRunCutReachesTheReportGeneratorSlot)
{
    env.fillRun(
        0, 300, 10.0, [](int i) { return 40.0 + i % 20; }, 0.0, QStringLiteral("main.zav"));
    open();
    key(Qt::Key_X, Qt::ControlModifier, 120);
    EXPECT_EQ(slotCount(1), 120);
    EXPECT_EQ(slotCount(0), 120);
}

} // namespace
