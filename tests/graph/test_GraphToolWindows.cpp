// The measure and custom graph windows beside the graph: a maximise puts them below the main window as it
// does the graph windows, a second one gives back the place they had, and a language change reaches them
// and the custom graph's range dialog.
#include "GraphTestSupport.h"

#include "core/uSnapToMonitor.h"
#include "graph/uCustomGraph.h"
#include "graph/uCustomRange.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphMeasure.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace
{

// Sets up a graph over one filled run with a main window along the top of the screen, and opens
// the tool windows as a user would, through the menu and the keyboard. They are then looked up as
// children of the chart, so a helper returns null if its window did not appear.
class GraphToolWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        env.fillRun(
            1, 300, 10.0, [](int i) { return 40.0 + i % 20; }, 0.0, QStringLiteral("main.zav"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The strip is 110 pixels high, so the area below it, where a maximise should end up, is
        // clearly smaller than the screen.
        main.setGeometry(area.left(), area.top(), area.width(), 110);
        main.show();
        TGraphHooks hooks;
        hooks.MainWindow = &main;
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
        menu->Chart()->resize(1000, 400);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The windows go while the main window still exists. The language is shared by the whole
        // program, so a test that switched it must hand English back to the ones after it.
        menu.reset();
        (void)Translations::load(Translations::English);
    }

    TGraphMeasure* openMeasure()
    {
        menu->Item(QStringLiteral("Measure_Item"))->trigger();
        menu->MoveCursorToSample(20);
        // The two presses of Space mark the ends of the stretch to measure, samples 20 and 80. The
        // cursor has to be moved before each press, as the mark is set where it stands.
        QTest::keyClick(menu->Chart(), Qt::Key_Space);
        menu->MoveCursorToSample(80);
        QTest::keyClick(menu->Chart(), Qt::Key_Space);
        return menu->Chart()->findChild<TGraphMeasure*>();
    }
    TCustomGraph* openCustomGraph()
    {
        menu->Item(QStringLiteral("CustomGraph_Item"))->trigger();
        return menu->Chart()->findChild<TCustomGraph*>();
    }

    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    QWidget main;
    // Declared after the main window it points to, so it would be destroyed first even without the
    // reset in TearDown.
    std::unique_ptr<TGraphMenu> menu;
};

TEST_F(GraphToolWindows, MaximiseGoesBelowTheMainWindowAndASecondOneRestores)
{
    TGraphMeasure* measure = openMeasure();
    TCustomGraph* custom = openCustomGraph();
    ASSERT_NE(measure, nullptr);
    ASSERT_NE(custom, nullptr);
    const QRect area = main.screen()->availableGeometry();
    // The expected rectangle is computed once, as the main window does not move during the test.
    const QRect below = MaximisedBelow(main.frameGeometry(), area);
    struct Case {
        const char* what;
        QWidget* window;
        QRect earlier;
        bool fixedWidth;
    };
    // The three windows stay open together while they are handled in turn, so each can snap to the
    // others. That is why the place asked for here is not itself used as the expected one.
    const Case cases[] = {
        {"measure results", measure, QRect(area.left() + 150, area.top() + 300, 685, 260), true},
        {"custom graph", custom, QRect(area.left() + 220, area.top() + 260, 640, 380), false},
        {"graph chart", menu->Chart(), QRect(area.left() + 90, area.top() + 330, 700, 300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.window->setGeometry(c.earlier);
        QCoreApplication::processEvents();
        // Where it stands now, after snapping to the windows around it.
        const QRect earlier = c.window->geometry();
        c.window->showMaximized();
        QCoreApplication::processEvents();
        const QRect frame = c.window->frameGeometry();
        // The window only takes on the rectangle and does not stay in the maximised state. The
        // next showMaximized() therefore reaches it as a fresh request and can act as the way
        // back.
        EXPECT_FALSE(c.window->isMaximized());
        EXPECT_EQ(frame.top(), below.top());
        EXPECT_EQ(frame.bottom(), below.bottom());
        EXPECT_EQ(frame.left(), below.left());
        // The measure results keep their fixed width.
        if (c.fixedWidth)
            EXPECT_EQ(c.window->geometry().width(), earlier.width());
        else
            EXPECT_EQ(frame.width(), below.width());

        // Second call of the pair: both the position and the size from before the first must
        // return.
        c.window->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_EQ(c.window->geometry(), earlier);
        EXPECT_FALSE(c.window->isMaximized());

        // Moved away by the user after a maximise, the next maximise places it below again.
        c.window->showMaximized();
        QCoreApplication::processEvents();
        // The move makes the earlier place out of date. The window keeps its large size here, and
        // this rectangle is what the last restore has to give back.
        c.window->move(area.left() + 40, area.top() + 400);
        QCoreApplication::processEvents();
        const QRect moved = c.window->geometry();
        c.window->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_EQ(c.window->frameGeometry().top(), below.top());
        c.window->showMaximized();
        QCoreApplication::processEvents();
        // Compared with the place after the move and not with the first one, so a remembered
        // rectangle that was not renewed would show up here.
        EXPECT_EQ(c.window->geometry(), moved);
    }
}

TEST_F(GraphToolWindows, ALanguageChangeReachesTheMeasureCustomGraphAndRangeWindows)
{
    TGraphMeasure* measure = openMeasure();
    TCustomGraph* custom = openCustomGraph();
    ASSERT_NE(measure, nullptr);
    ASSERT_NE(custom, nullptr);
    // Entry 4 goes onto value axis 1. The graph is then updated and only after that the range
    // dialog opened, so that its first page belongs to the heading axis.
    custom->XAxis_ListClick(1, TCustomGraph::EntryText(env.globals, 4)); // heading
    custom->findChild<QAction*>(QStringLiteral("UpdateGraph_Item"))->trigger();
    custom->findChild<QAction*>(QStringLiteral("AxisRange_Item"))->trigger();
    TCustomRange* range = custom->RangeDialog();
    ASSERT_NE(range, nullptr);
    QTableWidget* grid = measure->Grid(1);
    ASSERT_NE(grid, nullptr);
    // The texts are copied before the switch: the title to prove that the language changed, the
    // figure to prove that the measured values were not touched.
    const QString englishTitle = grid->item(1, 0)->text();
    const QString figure = grid->item(2, 1)->text();

    (void)Translations::load(Translations::German);
    // The new language has to be loaded first, because the windows fetch their texts again when
    // this message arrives.
    sendAppMessage(menu.get(), WM_LANGUAGECHANGED, Translations::German);
    const auto tr = [](const char* key) { return Translations::tr(key); };
    // If the two languages shared this word, the comparisons below could pass without anything
    // having been translated, so the test stops here.
    ASSERT_NE(tr("IDS_CHANNEL"), englishTitle);

    EXPECT_EQ(measure->windowTitle(), tr("IDS_MEASURERESULTS"));
    EXPECT_EQ(measure->findChild<QAction*>(QStringLiteral("Close_Item"))->text(), tr("IDS_CLOSEMEASURE"));
    EXPECT_EQ(grid->item(1, 0)->text(), tr("IDS_CHANNEL"));
    EXPECT_EQ(grid->item(1, 6)->text(), tr("IDS_AVERAGE"));
    // Only the start is compared, since the unit follows in the bracket.
    EXPECT_TRUE(grid->item(3, 0)->text().startsWith(tr("IDS_SPEED") + QStringLiteral(" (")));
    EXPECT_EQ(grid->item(2, 1)->text(), figure); // the figures stay
    EXPECT_EQ(measure->Pages()->tabText(0), tr("IDS_MAINRUN"));

    EXPECT_EQ(custom->windowTitle(), tr("IDS_CUSTOMGRAPH"));
    EXPECT_EQ(custom->findChild<QAction*>(QStringLiteral("UpdateGraph_Item"))->text(), tr("IDS_UPDATEGRAPH"));
    EXPECT_EQ(custom->findChild<QAction*>(QStringLiteral("Close_Item"))->text(), tr("IDS_CLOSECUSTOMGRAPH"));
    // The axis names are the entries' texts in the new language, and the chart's titles show them.
    EXPECT_EQ(custom->Axis(0).Name, TCustomGraph::EntryText(env.globals, 1));
    EXPECT_EQ(custom->Axis(1).Name, TCustomGraph::EntryText(env.globals, 4));
    EXPECT_TRUE(custom->Axis(1).Name.startsWith(tr("IDS_HEADING")));
    // The stored name and the label on the plot are separate texts, so both are checked; a renamed
    // axis with an old label would fail here.
    EXPECT_EQ(custom->Plot()->xAxis->label(), custom->Axis(0).Name);
    EXPECT_EQ(custom->ValueAxis(1)->label(), custom->Axis(1).Name);
    // The chosen name must also be found among the entries on offer, or the selection would no
    // longer match its own list after the switch.
    EXPECT_TRUE(custom->OfferedEntryTexts().contains(custom->Axis(1).Name));

    EXPECT_EQ(range->windowTitle(), tr("IDS_SETRANGE"));
    EXPECT_EQ(range->ApplyButton()->text(), tr("IDS_APPLY"));
    EXPECT_EQ(range->findChild<QPushButton*>(QStringLiteral("Close_Item"))->text(), tr("IDS_CLOSE"));
    // The page of the range dialog takes its title from the axis name, so it can be right only if
    // the custom graph renamed its axes too.
    EXPECT_EQ(range->Pages()->tabText(0), custom->Axis(1).Name);
    QLineEdit* maxY = range->Box(1, 2);
    // The caption has no name to search for; it is reached through the form layout that pairs it
    // with its edit.
    auto* form = qobject_cast<QFormLayout*>(maxY->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    auto* label = qobject_cast<QLabel*>(form->labelForField(maxY));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), tr("IDS_MAXY"));
}

} // namespace
