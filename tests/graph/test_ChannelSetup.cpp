// The channel set-up: show, hide and move channels between axes, smoothing, axis ranges and sides.
#include "GraphTestSupport.h"

#include "graph/uChannelSetup.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphSettings.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>
#include <vector>

namespace
{

// Two runs of different length are drawn by a graph menu, and the set-up dialog is opened on that
// menu. The tests edit cells of its channel and axis grids as a user would, call Apply, and then
// look for the effect in the menu's model, on the chart's axes and in the global channel table. In
// both grids row 0 belongs to the main trace or the left axis, so slot n sits in row n + 1.
class ChannelSetup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        env.fillRun(1, 300, 10.0, [](int i) { return 50.0 + 10.0 * std::sin(i / 20.0); });
        env.fillRun(2, 200, 10.0, [](int) { return 40.0; });
        ApplyGraphDefaults(env.globals); // each slot on its own axis
        menu = std::make_unique<TGraphMenu>(env.globals, TGraphHooks{});
        menu->ShowGraph();
        dialog = std::make_unique<TChannelSetup>(*menu);
    }

    QTableWidget* channels() const { return dialog->ChannelGrid(); }
    QTableWidget* axes() const { return dialog->AxisGrid(); }
    // The axis is looked up by the index stored with the entry, not by its place in the list. An
    // index that is not offered makes findData return -1, which leaves the box without a
    // selection.
    void setAxis(int slot, int axisIndex)
    {
        auto* box = qobject_cast<QComboBox*>(channels()->cellWidget(slot + 1, TChannelSetup::CAxis));
        box->setCurrentIndex(box->findData(axisIndex));
    }
    // Setting the state raises the table's change signal, so the dialog reacts at once, before
    // Apply.
    void tick(QTableWidget* table, int row, int column, bool on)
    {
        table->item(row, column)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // Members are destroyed in reverse order: the dialog goes before the menu it was made on, and
    // both before the environment whose globals the menu was given.
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    std::unique_ptr<TGraphMenu> menu;
    std::unique_ptr<TChannelSetup> dialog;
};

TEST_F(ChannelSetup, ApplyingUnchangedPagesChangesNothing)
{
    // Taken before Apply, to compare with what the chart shows after it.
    const TAxisRange left = menu->Chart()->LeftRange();
    const int graphs = menu->Chart()->Plot()->graphCount();
    dialog->Apply();
    EXPECT_EQ(menu->Chart()->Plot()->graphCount(), graphs);
    EXPECT_EQ(menu->Model().Slot(0).AxisIndex, 0);
    EXPECT_EQ(menu->Model().Slot(2).AxisIndex, 2);
    EXPECT_TRUE(menu->Model().Slot(2).Visible);
    EXPECT_DOUBLE_EQ(menu->Chart()->LeftRange().Upper, left.Upper);
}

TEST_F(ChannelSetup, ChannelsMoveBetweenAxesAndHide)
{
    setAxis(0, LeftAxis);
    setAxis(2, 9);
    tick(channels(), 1 + 5, TChannelSetup::CVisible, false);
    dialog->Apply();
    EXPECT_EQ(menu->Model().Slot(0).AxisIndex, LeftAxis);
    EXPECT_EQ(menu->Model().Slot(2).AxisIndex, 9);
    EXPECT_EQ(env.globals.ChannelById(9)->Axis, LeftAxis); // kept in the channel table
    // Each graph is counted by the axis it is really drawn against, so a model that changed
    // without the chart following would be noticed.
    int onLeft = 0, onNine = 0;
    for (int i = 0; i < menu->Chart()->Plot()->graphCount(); ++i) {
        const QCPAxis* axis = menu->Chart()->Plot()->graph(i)->valueAxis();
        onLeft += axis == menu->Chart()->Plot()->yAxis ? 1 : 0;
        onNine += axis == menu->Chart()->SlotAxis(9) ? 1 : 0;
    }
    EXPECT_EQ(onLeft, 2 + 2); // two main traces and lateral acceleration of both runs
    EXPECT_EQ(onNine, 2);     // heading of both runs on the yaw-rate slot's axis
    // An axis is shown because something draws on it, whichever slot it belongs to: slot 9's axis
    // now carries the heading, and slot 2's is left empty.
    EXPECT_TRUE(menu->Chart()->SlotAxis(9)->visible());
    EXPECT_FALSE(menu->Chart()->SlotAxis(2)->visible()); // nothing draws on the heading's own axis now
}

TEST_F(ChannelSetup, SmoothingEntriesOutsideTheRangeLeaveTheOldValue)
{
    // Of the three entries 300 is taken, 1000 is beyond the limit and "abc" is no number. Row 0 is
    // the speed, rows 1 and 3 are slots 0 and 2, whose smoothing stays at 0.
    channels()->item(0, TChannelSetup::CSmoothing)->setText(QStringLiteral("300"));
    channels()->item(1, TChannelSetup::CSmoothing)->setText(QStringLiteral("1000"));
    channels()->item(3, TChannelSetup::CSmoothing)->setText(QStringLiteral("abc"));
    dialog->Apply();
    EXPECT_EQ(menu->Model().SpeedSmoothing, 300);
    EXPECT_EQ(menu->Model().Slot(0).Smoothing, 0);
    EXPECT_EQ(menu->Model().Slot(2).Smoothing, 0);
    StoreGraphSettings(menu->Model(), env.globals, false);
    EXPECT_EQ(env.globals.ChannelById(GraphChannel::Speed)->GraphOption, 300);
}

TEST_F(ChannelSetup, AxisRangesSidesAndSymmetry)
{
    const int latAxis = menu->Model().Slot(0).AxisIndex;
    // The index is used as a row offset below, so a negative one would address the wrong row.
    ASSERT_GE(latAxis, 0);
    // Symmetrical ticks AutoScale with it.
    tick(axes(), 1 + latAxis, TChannelSetup::AAutoScale, false);
    // AutoScale was cleared just before, so finding it ticked afterwards shows that this tick set
    // it.
    tick(axes(), 1 + latAxis, TChannelSetup::ASymmetric, true);
    EXPECT_EQ(axes()->item(1 + latAxis, TChannelSetup::AAutoScale)->checkState(), Qt::Checked);
    qobject_cast<QComboBox*>(axes()->cellWidget(1 + latAxis, TChannelSetup::APosition))->setCurrentIndex(1);
    // A manual range with its maximum below its minimum is refused with a message.
    const int headingAxis = menu->Model().Slot(2).AxisIndex;
    tick(axes(), 1 + headingAxis, TChannelSetup::AAutoScale, false);
    axes()->item(1 + headingAxis, TChannelSetup::AMin)->setText(QStringLiteral("10"));
    // The pair 10 to 5 is the wrong way round: Apply must report it and leave the heading axis
    // with its earlier range, while the other axes' changes still go through.
    axes()->item(1 + headingAxis, TChannelSetup::AMax)->setText(QStringLiteral("5"));
    // The left axis by hand.
    tick(axes(), 0, TChannelSetup::AAutoScale, false);
    axes()->item(0, TChannelSetup::AMin)->setText(QStringLiteral("5"));
    axes()->item(0, TChannelSetup::AMax)->setText(QStringLiteral("25"));
    dialog->Apply();
    // Stops the test here if no message came, since last() on an empty list is undefined.
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_TRUE(dialogs.calls().last().text.contains(QStringLiteral("Maximum MUST be greater than minimum")));
    const TAxisRange lat = menu->Chart()->SlotAxisRange(latAxis);
    EXPECT_DOUBLE_EQ(lat.Lower, -lat.Upper);
    EXPECT_EQ(menu->Chart()->SlotAxis(latAxis)->axisType(), QCPAxis::atRight);
    const TAxisRange heading = menu->Chart()->SlotAxisRange(headingAxis);
    EXPECT_LT(heading.Lower, heading.Upper); // the data range was kept
    EXPECT_EQ(menu->Chart()->LeftRange(), (TAxisRange{5, 25}));
    EXPECT_FALSE(menu->Model().LeftAxisRange.Automatic);
    EXPECT_EQ(env.globals.GraphModuleData.MainAxis.Maximum, 25.0);
}

TEST_F(ChannelSetup, ModuleChannelNamesAreTypedInCapitalsWithoutBlanks)
{
    // Slot 33 is the first CAN channel. The name is rewritten as soon as the cell changes, so the
    // grid already shows the final form before Apply.
    channels()->item(1 + 33, TChannelSetup::CName)->setText(QStringLiteral("turbo boost"));
    EXPECT_EQ(channels()->item(1 + 33, TChannelSetup::CName)->text(), QStringLiteral("TURBO_BOOST"));
    dialog->Apply();
    // The model keeps all 11 characters; the cut to 10 happens on the way into the CAN channel.
    EXPECT_EQ(menu->Model().Slot(33).Name, QStringLiteral("TURBO_BOOST"));
    EXPECT_EQ(env.globals.CANChannel(1)->Name,
              QStringLiteral("TURBO_BOOS")); // descriptors hold 10 characters
}

TEST_F(ChannelSetup, ALetterJumpsToTheNextChannelWithItAndWrapsRound)
{
    // The rows whose names begin with a given letter, in order: the search must visit them in turn.
    QList<int> rows;
    for (int row = 0; row < channels()->rowCount(); ++row)
        if (channels()->item(row, TChannelSetup::CName)->text().startsWith(u'L', Qt::CaseInsensitive))
            rows << row;
    // With a single match the search would have nowhere to move on to, and the test would prove
    // nothing.
    ASSERT_GE(rows.size(), 2);
    channels()->setFocus();
    // One press more than there are matches: with rows a and b the selection goes a, b and then a
    // again, which is the wrap.
    for (int i = 0; i <= int(rows.size()); ++i) {
        QTest::keyClick(channels(), Qt::Key_L, Qt::NoModifier);
        const QList<QTableWidgetItem*> selected = channels()->selectedItems();
        ASSERT_FALSE(selected.isEmpty());
        EXPECT_EQ(selected.front()->row(), rows[i % rows.size()]) << i;
    }
    // A letter that starts no name clears the selection.
    QTest::keyClick(channels(), Qt::Key_Q, Qt::NoModifier);
    EXPECT_TRUE(channels()->selectedItems().isEmpty());
}

TEST_F(ChannelSetup, ARenamedAxisIsOfferedUnderItsNewTitle)
{
    axes()->item(1 + 9, TChannelSetup::ATitle)->setText(QStringLiteral("Boost pressure"));
    auto* box = qobject_cast<QComboBox*>(channels()->cellWidget(1 + 2, TChannelSetup::CAxis));
    ASSERT_NE(box, nullptr);
    // The entry is found by its index 9, which the new title does not change; the list shows that
    // title before anything is applied.
    const int item = box->findData(9);
    EXPECT_EQ(box->itemText(item), QStringLiteral("Boost pressure"));
    box->setCurrentIndex(item);
    dialog->Apply();
    EXPECT_EQ(menu->Model().Slot(2).AxisIndex, 9);
    EXPECT_EQ(menu->Model().Slot(9).Axis.Title, QStringLiteral("Boost pressure"));
}

// Loading the defaults overwrites the global graph settings, so it must come before the layout is
// written: the other way round the user's titles would be lost. Fields the layout does not write
// keep the loaded default. This test builds its own menu because the hook has to be in place when
// the menu is made.
TEST(ChannelSetupStore, TheDefaultsAreLoadedBeforeTheLayoutIsStored)
{
    (void)Translations::load(Translations::English);
    ScriptedDialogs dialogs;
    GraphTest::Environment env;
    env.fillRun(1, 100, 10.0, [](int) { return 50.0; });
    int loads = 0;
    std::vector<bool> advanced;
    TGraphHooks hooks;
    // The hook refers to locals declared before the menu, so they outlive it.
    hooks.LoadGraphDefaults = [&env, &loads, &advanced](bool withAdvanced) {
        ++loads;
        advanced.push_back(withAdvanced);
        // A field the store writes and one it does not.
        env.globals.GraphModuleData.MainAxis.Title = QStringLiteral("from the defaults");
        env.globals.GraphModuleData.ExtraAxes[65].Title = QStringLiteral("spare default");
    };
    TGraphMenu menu(env.globals, hooks);
    menu.ShowGraph();
    // Opening the graph has already loaded the defaults once; what follows is counted from here.
    const int opening = loads;
    menu.Model().MainAxis.Title = QStringLiteral("Speed on the chart");
    // A temporary dialog: it takes the changed model as it stands, applies it and is gone at the
    // end of the statement.
    TChannelSetup(menu).Apply();
    EXPECT_EQ(loads, opening + 1);
    // Opening takes the chart's look as well; storing the layout only the channels and axes.
    EXPECT_EQ(advanced, (std::vector<bool>{true, false}));
    EXPECT_EQ(env.globals.GraphModuleData.MainAxis.Title, QStringLiteral("Speed on the chart"));
    EXPECT_EQ(env.globals.GraphModuleData.ExtraAxes[65].Title, QStringLiteral("spare default"));
    // A save stores the layout as it is.
    menu.StoreBeforeSave(1);
    EXPECT_EQ(loads, opening + 1);
}

} // namespace
