// The custom X-Y graph as a user reaches it from the graph: channels chosen from the axis lists, smoothing
// boxes, line and point graphs, cursor keys, and the range dialog refusing bad ranges.
#include "GraphTestSupport.h"

#include "graph/uCustomGraph.h"
#include "graph/uCustomGraph_Model.h"
#include "graph/uCustomRange.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace
{

// Opens the custom graph through the graph menu on a 300-sample run, as a user would. The tests
// then act on the window by list clicks, menu actions and key presses, and read the result from
// the plot.
class CustomGraphWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        // Speed 40 + i % 20 km/h and heading i % 360 over 300 samples.
        env.fillRun(
            1, 300, 10.0, [](int i) { return 40.0 + i % 20; }, 0.0, QStringLiteral("main.zav"));
        menu = std::make_unique<TGraphMenu>(env.globals, TGraphHooks{});
        menu->ShowGraph();
        // Triggering the menu action tests the wiring as well as the window. The window is then
        // looked up as a child of the chart, and the lookup gives null if none was opened.
        menu->Item(QStringLiteral("CustomGraph_Item"))->trigger();
        graph = menu->Chart()->findChild<TCustomGraph*>();
    }

    // The axis lists are clicked by text, so tests build the text of an entry from its number with
    // the window's own function.
    QString entry(int n) const { return TCustomGraph::EntryText(env.globals, n); }

    // Goes through the menu action and returns the dialog the graph now holds. The pointer is good
    // until the dialog is closed and its deferred deletion has run.
    TCustomRange* openRange()
    {
        graph->findChild<QAction*>(QStringLiteral("AxisRange_Item"))->trigger();
        return graph->RangeDialog();
    }

    // Box numbers on a page are 0 maximum X, 1 minimum X, 2 maximum Y and 3 minimum Y.
    void setBox(TCustomRange* range, int page, int which, const QString& text)
    {
        QLineEdit* box = range->Box(page, which);
        box->setText(text);
        // QLineEdit sends textEdited for a user's typing but not for setText, so the signal is
        // sent by hand to make the change count as an edit.
        emit box->textEdited(text);
    }

    // Members are destroyed in reverse order, so the menu and its windows go before the dialogs
    // and the globals they were built on.
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    std::unique_ptr<TGraphMenu> menu;
    // Not owned: the window belongs to the chart, and this pointer dangles once the window has
    // been closed and freed.
    TCustomGraph* graph = nullptr;
};

TEST_F(CustomGraphWindow, PlotsAChannelAgainstAnotherInSampleOrder)
{
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->Axis(0).ChannelId, 4); // X starts as speed
    EXPECT_EQ(graph->Axis(0).Name, QStringLiteral("Speed (km/h)"));
    EXPECT_EQ(graph->Series(1), nullptr); // no Y channel yet: nothing drawn, no message
    EXPECT_TRUE(dialogs.calls().isEmpty());
    // Only channels with data are offered: no GLONASS satellites here.
    EXPECT_TRUE(graph->OfferedEntryTexts().contains(entry(4)));
    EXPECT_FALSE(graph->OfferedEntryTexts().contains(entry(9)));

    graph->XAxis_ListClick(1, entry(4)); // heading
    // A text that matches no entry is ignored, which leaves axis 2 unset; its series is still null
    // after the update.
    graph->XAxis_ListClick(2, QStringLiteral("no such entry"));
    graph->findChild<QAction*>(QStringLiteral("UpdateGraph_Item"))->trigger();
    const QCPCurve* series = graph->Series(1);
    ASSERT_NE(series, nullptr);
    // Speed falls back from 59 to 40 every 20 samples, so sorting the points by X would scramble
    // them. QCPCurve keeps them in sample order, and all 300 must be there.
    ASSERT_EQ(series->dataCount(), 300);
    // Reads the i-th point in sample order; for sample 25 that is speed 40 + 25 % 20 = 45 and
    // heading 25.
    const auto point = [series](int i) { return *(series->data()->constBegin() + i); };
    EXPECT_DOUBLE_EQ(point(25).key, 45.0);   // speed at sample 25
    EXPECT_DOUBLE_EQ(point(25).value, 25.0); // heading at sample 25
    EXPECT_EQ(graph->Plot()->yAxis->label(), QStringLiteral("Heading (Degrees)"));
    EXPECT_EQ(graph->Plot()->yAxis->basePen().color(), QColor(Qt::red));
    EXPECT_EQ(graph->Series(2), nullptr);
    EXPECT_FALSE(graph->ValueAxis(2)->visible());

    // A second Y axis on its own coloured axis; clearing it takes it away again.
    graph->XAxis_ListClick(2, entry(18));
    graph->UpdateGraph();
    ASSERT_NE(graph->Series(2), nullptr);
    EXPECT_TRUE(graph->ValueAxis(2)->visible());
    EXPECT_EQ(graph->ValueAxis(2)->label(), QStringLiteral("Elapsed Time (seconds)"));
    EXPECT_EQ(graph->Series(2)->pen().color(), QColor(Qt::blue));
    // A picture for a look by eye when ZAVO_SCREENSHOT_DIR is set.
    if (const QByteArray out = qgetenv("ZAVO_SCREENSHOT_DIR"); !out.isEmpty())
        graph->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/custom-graph.png"));
    // Entry 0 is the empty choice. After the update both the series and its axis must be gone, or
    // an empty axis would go on taking up room.
    graph->XAxis_ListClick(2, entry(0));
    graph->UpdateGraph();
    EXPECT_EQ(graph->Series(2), nullptr);
    EXPECT_FALSE(graph->ValueAxis(2)->visible());
}

TEST_F(CustomGraphWindow, OnlyTheExtraAxesDrawnAreShownBesideEachOtherWithRoomForThem)
{
    ASSERT_NE(graph, nullptr);
    // A fixed window size, with its events processed, gives the plot a settled width before
    // percentages of it are taken.
    graph->resize(1000, 500);
    QCoreApplication::processEvents();
    graph->XAxis_ListClick(1, entry(4));
    graph->XAxis_ListClick(2, entry(4));
    // Axis 3 is left unset on purpose, so that Y4 has a gap to close up.
    graph->XAxis_ListClick(4, entry(1));
    graph->findChild<QAction*>(QStringLiteral("UpdateGraph_Item"))->trigger();
    graph->Plot()->replot();
    EXPECT_TRUE(graph->ValueAxis(2)->visible());
    EXPECT_FALSE(graph->ValueAxis(3)->visible());
    EXPECT_TRUE(graph->ValueAxis(4)->visible());
    // Y2 stands 2 per cent of the width out from the left axis's labels and Y4 takes the next place, 4 per
    // cent out; the left margin is those labels' room and 3 + 12 per cent.
    const int width = graph->Plot()->width();
    // Rounds to the nearest pixel, as the layout does, so the comparisons below can be exact.
    const auto percent = [width](int p) { return int(std::lround(width * p / 100.0)); };
    // The room for the labels depends on the font, so it is worked back from Y2's offset instead
    // of being written as a number. The check that it is above 0 keeps the later sums from passing
    // on an offset without labels.
    const int labels = graph->ValueAxis(2)->offset() - percent(2);
    EXPECT_GT(labels, 0);
    EXPECT_EQ(graph->ValueAxis(4)->offset(), labels + percent(4));
    EXPECT_EQ(graph->Plot()->axisRect()->margins().left(), labels + percent(15));
    EXPECT_EQ(graph->ValueAxis(1)->offset(), 0);
    // What is drawn keeps those places.
    graph->Plot()->replot();
    // A second replot must give the same figures: the offsets are set afresh and do not add up
    // from one drawing to the next.
    EXPECT_EQ(graph->ValueAxis(4)->offset(), labels + percent(4));
    EXPECT_EQ(graph->Plot()->axisRect()->margins().left(), labels + percent(15));
    // Clearing Y2 hides its axis, gives the room back and Y4 moves into the first place.
    graph->XAxis_ListClick(2, entry(0));
    graph->findChild<QAction*>(QStringLiteral("UpdateGraph_Item"))->trigger();
    EXPECT_FALSE(graph->ValueAxis(2)->visible());
    // With one extra axis left, Y4 moves from 4 to 2 per cent and the margin shrinks from 15 to 3
    // + 6 = 9 per cent.
    EXPECT_EQ(graph->ValueAxis(4)->offset(), labels + percent(2));
    EXPECT_EQ(graph->Plot()->axisRect()->margins().left(), labels + percent(9));
}

TEST_F(CustomGraphWindow, KeepingSquareMakesTheLongerSideTheShorterOne)
{
    ASSERT_NE(graph, nullptr);
    graph->resize(600, 400);
    QCoreApplication::processEvents();
    // Switching the option on squares the present size too, without waiting for the user's next
    // resize: 600 x 400 becomes 400 x 400.
    graph->SetKeepSquare(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->size(), QSize(400, 400));
    // Later resizes are squared as well, here to the height because it is the shorter side. Events
    // are processed before the size is read.
    graph->resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->size(), QSize(300, 300));
    // With the option off a resize is left as it is, so the same 700 x 300 now stays.
    graph->SetKeepSquare(false);
    graph->resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->size(), QSize(700, 300));
}

TEST_F(CustomGraphWindow, SmoothingCursorKeysAndPointGraph)
{
    graph->XAxis_ListClick(1, entry(4));
    EXPECT_TRUE(graph->SetSmoothing(1, QStringLiteral("500")));
    EXPECT_EQ(graph->Axis(1).Smoothing, 500);
    // A refused text must change neither the stored smoothing nor the edit box, which both still
    // hold 500 afterwards.
    for (const char* bad : {"1000", "-1", "abc", "2.5"})
        EXPECT_FALSE(graph->SetSmoothing(1, QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(graph->Axis(1).Smoothing, 500);
    EXPECT_EQ(graph->findChild<QLineEdit*>(QStringLiteral("Smooth1_Edit"))->text(), QStringLiteral("500"));
    EXPECT_TRUE(graph->SetSmoothing(1, QStringLiteral("0")));
    graph->UpdateGraph();

    // The cursor starts on the first sample of a line graph; the index counts samples from 0.
    EXPECT_EQ(graph->CursorIndex(), 0);
    QTest::keyClick(graph, Qt::Key_Right);
    EXPECT_EQ(graph->CursorIndex(), 1);
    // Shift makes the coarse step of 10, so 1 becomes 11.
    QTest::keyClick(graph, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(graph->CursorIndex(), 11);
    QTest::keyClick(graph, Qt::Key_End);
    EXPECT_EQ(graph->CursorIndex(), 299);
    // At the last sample, 299, a further step right stays there and does not wrap round.
    QTest::keyClick(graph, Qt::Key_Right);
    EXPECT_EQ(graph->CursorIndex(), 299);

    graph->findChild<QAction*>(QStringLiteral("PointGraph_Item"))->trigger();
    EXPECT_TRUE(graph->PointGraph());
    // The series is fetched again after the switch rather than kept from before, since the graph
    // may have been rebuilt.
    ASSERT_NE(graph->Series(1), nullptr);
    EXPECT_EQ(graph->Series(1)->lineStyle(), QCPCurve::lsNone);
    // -1 means no cursor. Points have no line to walk along, so Home must leave it at -1 and not
    // bring it back to 0.
    EXPECT_EQ(graph->CursorIndex(), -1); // no cursor keys for points
    QTest::keyClick(graph, Qt::Key_Home);
    EXPECT_EQ(graph->CursorIndex(), -1);
}

TEST_F(CustomGraphWindow, RangeDialogAppliesGoodRangesAndRefusesBadOnes)
{
    graph->XAxis_ListClick(1, entry(4));
    graph->UpdateGraph();
    TCustomRange* range = openRange();
    ASSERT_NE(range, nullptr);
    // The one page holds X together with the first Y axis, which is why the boxes below are all on
    // page 1.
    EXPECT_EQ(range->Pages()->count(), 1); // no extra Y axis in use
    EXPECT_FALSE(range->ApplyButton()->isEnabled());
    // Kept to show that a refused range leaves the plot exactly as it was.
    const QCPRange oldY = graph->Plot()->yAxis->range();

    // Maximum equal to minimum: the "must be greater" message after the page caption; the old range stays.
    setBox(range, 1, 2, QStringLiteral("10"));
    setBox(range, 1, 3, QStringLiteral("10"));
    EXPECT_TRUE(range->ApplyButton()->isEnabled());
    range->Apply_ItemClick();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text,
              QStringLiteral("Heading (Degrees)\r\n") + Translations::tr("IDS_MAXMINY"));
    EXPECT_EQ(graph->Plot()->yAxis->range(), oldY);
    // Apply is disabled again even though the range was refused; the next edit enables it.
    EXPECT_FALSE(range->ApplyButton()->isEnabled());

    // A maximum that is not a number is refused for X; the Y range of the same page still applies.
    dialogs.clearCalls();
    // A lone minus gets past the key filter, as the start of a negative number, so it is Apply
    // that has to refuse it.
    setBox(range, 1, 0, QStringLiteral("-"));
    setBox(range, 1, 2, QStringLiteral("200"));
    setBox(range, 1, 3, QStringLiteral("-50.5"));
    range->Apply_ItemClick();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.endsWith(Translations::tr("IDS_MAXX_INVALID")));
    // QCPRange takes the lower limit first, the reverse of the order of the boxes.
    EXPECT_EQ(graph->Plot()->yAxis->range(), QCPRange(-50.5, 200));

    // Once X is mended the same Apply goes through without a message, and the boxes' 70 and 30
    // become the range 30 to 70.
    setBox(range, 1, 0, QStringLiteral("70"));
    setBox(range, 1, 1, QStringLiteral("30"));
    dialogs.clearCalls();
    range->Apply_ItemClick();
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(graph->Plot()->xAxis->range(), QCPRange(30, 70));
}

// A range typed in the language's form or with the point is read as every typed number is: a French "0.5" is
// taken, and a German "1.500" is one and a half, not fifteen hundred.
TEST_F(CustomGraphWindow, RangeBoxesReadTheirNumbersAsEveryFieldDoes)
{
    // Each case mixes the two forms, one box with a point and the other with a comma, so both must
    // be read as a decimal sign within one Apply.
    const struct {
        QLocale locale;
        const char* maximum;
        const char* minimum;
        double upper, lower;
    } cases[] = {
        {QLocale(QLocale::French, QLocale::France), "0.5", "-0,25", 0.5, -0.25},
        {QLocale(QLocale::German, QLocale::Germany), "1.500", "1,25", 1.5, 1.25},
        {QLocale(QLocale::Italian, QLocale::Italy), "2,5", "0.75", 2.5, 0.75},
    };
    graph->XAxis_ListClick(1, entry(4));
    graph->UpdateGraph();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Set before the dialog opens and kept to the end of the pass, so that its boxes are
        // filled and read under the same language.
        const TestSupport::DefaultLocale language(c.locale);
        TCustomRange* range = openRange();
        ASSERT_NE(range, nullptr);
        dialogs.clearCalls();
        setBox(range, 1, 2, QLatin1String(c.maximum));
        setBox(range, 1, 3, QLatin1String(c.minimum));
        range->Apply_ItemClick();
        // value(0) gives an empty entry when there were no calls, so the failure text can be built
        // in either case.
        EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
        EXPECT_EQ(graph->Plot()->yAxis->range(), QCPRange(c.lower, c.upper));
        range->Close_ItemClick();
        // A closed dialog is freed by a deferred delete. Delivering it here makes the next pass
        // open a new dialog under its own language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CustomGraphWindow, RangeBoxesTakeOnlyNumbersAndCloseAsksAboutChanges)
{
    TCustomRange* range = openRange();
    QLineEdit* box = range->Box(1, 3);
    box->clear();
    // Real key presses, unlike setBox, run through the key filter one at a time, each judged
    // against the text left by the ones before.
    QTest::keyClicks(box, QStringLiteral("5-.3.2x"));
    EXPECT_EQ(box->text(), QStringLiteral("5.32")); // "-" after a digit, a second point and letters refused
    // A minus is taken at the very start, so the caret has to be moved there first.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Minus);
    EXPECT_EQ(box->text(), QStringLiteral("-5.32"));
    EXPECT_TRUE(range->ApplyButton()->isEnabled());

    // The answer is queued before the close, because the question is asked and answered inside
    // Close_ItemClick. Cancel keeps the dialog and its edits; Ok gives them up.
    dialogs.pushButton(QMessageBox::Cancel);
    range->Close_ItemClick();
    EXPECT_TRUE(range->isVisible());
    EXPECT_EQ(dialogs.calls().back().text, Translations::tr("IDS_WARNINGDATACHANGED"));
    dialogs.pushButton(QMessageBox::Ok);
    range->Close_ItemClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(graph->RangeDialog(), nullptr);
}

TEST_F(CustomGraphWindow, ClosingFreesTheWindowAndTheNextOpeningStartsAgain)
{
    // A choice other than the default, so that the -1 at the end proves the new window did not
    // inherit it.
    graph->XAxis_ListClick(1, entry(4));
    graph->findChild<QAction*>(QStringLiteral("Close_Item"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu->Chart()->findChild<TCustomGraph*>(), nullptr);
    menu->ShowCustomGraph();
    // The old pointer dangles after the deferred delete and must be looked up again before use.
    graph = menu->Chart()->findChild<TCustomGraph*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Axis(1).ChannelId, -1);
}

TEST_F(CustomGraphWindow, TheGCircleTakesOverTheOpenGraphAsASquareOfLateralAgainstLongitudinalG)
{
    ASSERT_NE(graph, nullptr);
    // Known waves on entries 2 and 3 let a plotted point be worked out: sample 40 has the angle 40
    // / 20 = 2.0.
    env.setChannel(CustomGraphEntryChannel(2), 1, 300, [](int i) { return 0.5 * std::sin(i / 20.0); });
    env.setChannel(CustomGraphEntryChannel(3), 1, 300, [](int i) { return 0.3 * std::cos(i / 20.0); });
    menu->Chart()->setGeometry(100, 80, 900, 420);

    menu->GCircleClick(QStringLiteral("G-circle"));
    // The G-circle must reuse the window already open: there is still one child, and it is the
    // same object.
    ASSERT_EQ(menu->Chart()->findChildren<TCustomGraph*>().size(), 1);
    EXPECT_EQ(menu->Chart()->findChild<TCustomGraph*>(), graph);
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("G-circle"));
    EXPECT_EQ(graph->findChild<QAction*>(QStringLiteral("Close_Item"))->text(), QStringLiteral("Close G-circle"));
    // With these commands hidden the user cannot turn the G-circle into another kind of graph.
    for (const char* name : {"Type_SubMenu", "UpdateGraph_Item", "XAxis_SubMenu", "YAxis_SubMenu", "AxisRange_Item"})
        EXPECT_FALSE(graph->findChild<QAction*>(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(graph->PointGraph());
    EXPECT_EQ(graph->Axis(0).Name, QStringLiteral("Lateral Acceleration (g)"));
    EXPECT_EQ(graph->Axis(1).Name, QStringLiteral("Longitudinal Acceleration (g)"));
    const QCPCurve* series = graph->Series(1);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->dataCount(), 300);
    EXPECT_DOUBLE_EQ((series->data()->constBegin() + 40)->key, 0.5 * std::sin(2.0));
    EXPECT_DOUBLE_EQ((series->data()->constBegin() + 40)->value, 0.3 * std::cos(2.0));
    // Both axes run from -1.5 to 1.5, so in a square plot 1 g is equally long in each direction.
    for (const QCPAxis* axis : {graph->Plot()->xAxis, graph->Plot()->yAxis}) {
        EXPECT_DOUBLE_EQ(axis->range().lower, -1.5);
        EXPECT_DOUBLE_EQ(axis->range().upper, 1.5);
    }
    QCoreApplication::processEvents();
    // The square starts at the chart's top left corner and takes the shorter side of 900 x 420.
    EXPECT_EQ(graph->geometry(), QRect(100, 80, 420, 420));
    EXPECT_TRUE(graph->KeepsSquare());
    EXPECT_TRUE(graph->isVisible());
}

} // namespace

TEST_F(CustomGraphWindow, ItsMenuStandsInTheMainToolbarWhileItIsOpen)
{
    QList<QAction*> linked;
    TGraphHooks hooks;
    // The hook keeps the latest list it is given, which is what the main toolbar would show.
    hooks.LinkNavigator = [&linked](const QList<QAction*>& actions) { linked = actions; };
    // Done before the new menu is made; a plain assignment would build the new one while the old
    // one and its windows still exist. It also leaves graph dangling until it is looked up again.
    menu.reset();
    menu = std::make_unique<TGraphMenu>(env.globals, std::move(hooks));
    menu->ShowGraph();
    menu->Item(QStringLiteral("CustomGraph_Item"))->trigger();
    graph = menu->Chart()->findChild<TCustomGraph*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(graph->MenuActions().isEmpty());
    EXPECT_EQ(linked, graph->MenuActions());
    graph->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the custom graph hands the toolbar back to the graph menu's own actions instead of
    // leaving it empty.
    EXPECT_EQ(linked, menu->PopupMenu()->actions());
    // Destroying the menu calls the hook once more, with an empty list. Left to the fixture, that
    // call would write to the local list after the test body had ended.
    menu.reset(); // while the hook's list still lives
    EXPECT_TRUE(linked.isEmpty());
}
