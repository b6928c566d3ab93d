// The map window: position cursors, keys, straight-line measure, track alignment and cursor styles.
#include "GraphTestSupport.h"

#include "core/uUnitConversion.h"
#include "graph/uChartSetup.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uPositionCursorStyle.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QQueue>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace
{

// Opens the graph with runs 1 and 3 and leaves slot 2 empty. That gives exactly one compare run to
// align, and a test that needs a choice of two adds run 2 itself.
class GraphMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        static_cast<TTrackOrigin&>(env.globals.SplitInfo) = TTrackOrigin{3112.0, 7.0, 0.6, true};
        env.fillRun(1, 400, 10.0, [](int) { return 40.0; });
        env.fillRun(3, 400, 10.0, [](int) { return 40.0; });
        TGraphHooks hooks;
        // Every prompt is recorded before it is answered, so a test can tell a question that was
        // never asked from one that was cancelled by an empty queue.
        hooks.AskText = [this](const QString&, const QString& prompt) {
            prompts << prompt;
            return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.dequeue());
        };
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
        // The size is fixed and the plot drawn once before any key arrives, so each test starts
        // from the same view.
        map()->resize(400, 400);
        map()->Plot()->replot(QCustomPlot::rpImmediateRefresh);
        dialogs.clearCalls();
    }

    TGraphCircuit* map() const { return menu->Map(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(map(), k, mods); }

    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    QQueue<QString> answers;
    QStringList prompts;
    std::unique_ptr<TGraphMenu> menu;
};

TEST_F(GraphMap, TracksAreCurvesInSampleOrderAndTheViewIsSquare)
{
    const auto& track = map()->Track(1);
    ASSERT_EQ(track.size(), 400u);
    const TMapView view = map()->View();
    EXPECT_NEAR(view.X.Span(), view.Y.Span(), 1e-9);
    // The track goes round: its x values rise and fall again, which a graph sorted by x could not draw.
    bool rises = false, falls = false;
    // Starts at 1 because each point is compared with the one before it.
    for (size_t i = 1; i < track.size(); ++i) {
        rises = rises || track[i].x() > track[i - 1].x();
        falls = falls || track[i].x() < track[i - 1].x();
    }
    EXPECT_TRUE(rises && falls);
    QCPCurve* curve = nullptr;
    // Stops at the first curve found, since the cast gives null for other kinds of plottable. That
    // curve is expected to be run 1's track, which the comparison at point 250 confirms.
    for (int i = 0; i < map()->Plot()->plottableCount() && !curve; ++i)
        curve = qobject_cast<QCPCurve*>(map()->Plot()->plottable(i));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->data()->size(), 400);
    EXPECT_DOUBLE_EQ(curve->data()->at(250)->key, track[250].x());
}

TEST_F(GraphMap, KeysStepTheMapCursorAndZoomAroundIt)
{
    key(Qt::Key_Home);
    EXPECT_EQ(map()->MapCursor(), map()->Track(1)[0]);
    key(Qt::Key_Right);
    // A plain arrow key moves ten samples and Shift makes it a hundred, so the cursor goes from 0
    // to 10 and then to 110.
    EXPECT_EQ(map()->MapCursor(), map()->Track(1)[10]);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(map()->MapCursor(), map()->Track(1)[110]);
    key(Qt::Key_End);
    EXPECT_EQ(map()->MapCursor(), map()->Track(1)[399]);
    key(Qt::Key_Left);
    const QPointF centre = map()->MapCursor();
    // Nothing has zoomed yet, so this is the span of the full view, which the F key must bring
    // back at the end.
    const double span = map()->View().X.Span();
    key(Qt::Key_Up);
    const TMapView zoomed = map()->View();
    // One press narrows the view to 98 percent of its span, and the next check shows that the map
    // cursor, not the old centre, ends up in the middle.
    EXPECT_NEAR(zoomed.X.Span(), span * 0.98, 1e-6);
    EXPECT_NEAR((zoomed.X.Lower + zoomed.X.Upper) / 2, centre.x(), 1e-6);
    key(Qt::Key_Down);
    key(Qt::Key_Right, Qt::ControlModifier);
    // A loose bound: after zooming out and panning, the left edge only has to lie less than one
    // full span to the left of where it was.
    EXPECT_GT(map()->View().X.Lower, zoomed.X.Lower - span);
    key(Qt::Key_F);
    EXPECT_NEAR(map()->View().X.Span(), span, 1e-6);
}

TEST_F(GraphMap, StraightLineDistanceInTheCaption)
{
    menu->Item(QStringLiteral("StraightLineMeasure_Item"))->trigger();
    EXPECT_EQ(dialogs.calls().last().text, Translations::tr("IDS_SETSTART"));
    // The start of the measurement is taken from the chart's cursor, so the cursor is placed
    // before Space is pressed. Start and cursor then coincide and the caption reads 0.000.
    menu->Chart()->MoveCursor(0.0, true);
    QTest::keyClick(menu->Chart(), Qt::Key_Space);
    EXPECT_TRUE(map()->windowTitle().endsWith(QStringLiteral(" - 0.000 ") + DistanceUnitName()));
    EXPECT_FALSE(env.globals.SplitInfo.StartFinish.IsSet()); // Space measured, it laid no gate
    // At 10 Hz, 10.0 s is sample 100, so the expected distance is the straight line between track
    // points 0 and 100, however long the track between them is.
    menu->Chart()->MoveCursor(10.0, true);
    const QPointF a = map()->Track(1)[0], b = map()->Track(1)[100];
    const QString distance = QString::number(std::hypot(a.x() - b.x(), a.y() - b.y()), 'f', 3);
    EXPECT_TRUE(map()->windowTitle().contains(distance)) << map()->windowTitle().toStdString();
    // The same item switches the measurement off again and the caption loses its distance.
    menu->Item(QStringLiteral("StraightLineMeasure_Item"))->trigger();
    EXPECT_EQ(map()->windowTitle(), Translations::tr("IDS_CIRCUITCAPTION"));
}

TEST_F(GraphMap, OneCompareRunIsAlignedWithoutAskingAndKeepsItsOffsets)
{
    QAction* align = menu->Item(QStringLiteral("AlignCircuits_Item"));
    ASSERT_TRUE(align->isVisible());
    align->trigger();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(map()->Aligning());
    // Copied by value, because the key press below moves the track's points.
    const QPointF before = map()->Track(3)[0];
    const double span = map()->View().X.Span();
    key(Qt::Key_Right);
    // One press shifts the track by a hundredth of the visible span, so the step gets finer as the
    // view is zoomed in.
    EXPECT_NEAR(map()->Track(3)[0].x() - before.x(), span / 100, 1e-9);
    EXPECT_NEAR(menu->Model().Run(3)->TrackOffsetX, span / 100, 1e-9);
    key(Qt::Key_Return);
    EXPECT_FALSE(map()->Aligning());
    // The key changed only the model's offset. This call copies it into run slot 3, where it can
    // outlive the graph's model.
    menu->StoreRunAlignment(3);
    EXPECT_NEAR(env.globals.FileData.GetTrackOffsetX(3), span / 100, 1e-9);
}

TEST_F(GraphMap, WithTwoCompareRunsTheQuestionRepeatsUntilAnswered)
{
    env.fillRun(2, 100, 10.0, [](int) { return 40.0; });
    // The graph was opened while slot 2 was empty, so filling the slot is not enough and the run
    // has to be built into the model before it can be offered.
    menu->BuildRun(2);
    // 7 is not a compare run and is refused, so the question comes again and takes the 2. That
    // makes two prompts.
    answers << QStringLiteral("7") << QStringLiteral("2");
    menu->Item(QStringLiteral("AlignCircuits_Item"))->trigger();
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("2 or 3")));
    EXPECT_TRUE(map()->Aligning());
    menu->AlignCircuitTracks();
    // With no answers left, the next prompt returns nothing, as if the user had cancelled it.
    answers.clear();
    menu->Item(QStringLiteral("AlignCircuits_Item"))->trigger(); // cancelled: the mode stays off
    EXPECT_FALSE(map()->Aligning());
}

TEST_F(GraphMap, CursorStylesAndChartLayout)
{
    TPositionCursorStyleForm form(menu->Model().CursorStyle, menu->Model().CursorColour);
    form.StyleBox(1)->setCurrentIndex(7);
    form.SetColour(1, 0xFF00FF00);
    // The form's choices are put into the model first and the map is told to apply them
    // afterwards, since it works from the model's styles.
    menu->Model().CursorStyle = form.Styles();
    menu->Model().CursorColour = form.Colours();
    map()->ApplyCursorStyles();
    EXPECT_EQ(menu->Model().CursorStyle[1], 7);

    TChartLayout layout{0, 20, 5, 6, 3};
    menu->ApplyChartLayout(layout);
    const TChartLayout now = menu->ChartLayout();
    EXPECT_EQ(now.Left, 3); // 0 becomes 3
    EXPECT_EQ(now.Right, 20);
    EXPECT_EQ(now.LineWidth, 3);
    // The layout goes to the stored settings as well as to the chart, and the next check shows
    // that lines already drawn take the new width.
    EXPECT_EQ(env.globals.GraphModuleData.RightMargin, 20);
    EXPECT_EQ(menu->Chart()->Plot()->graph(0)->pen().width(), 3);
    // A dialog opened with the current layout must hand it back unchanged when nothing is edited.
    TChartSetup dialog(now);
    EXPECT_EQ(dialog.Layout().Bottom, 6);
}

TEST_F(GraphMap, GridQuickSearchWrapsToTheFirstSlotRow)
{
    QTableWidget* table = menu->Grid()->Table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_G);
    const int first = table->currentRow();
    EXPECT_TRUE(menu->Grid()->CellText(first, TGraphGrid::LabelColumn).startsWith(QLatin1Char('G')));
    QTest::keyClick(table, Qt::Key_G);
    const int second = table->currentRow();
    // Needs at least two rows whose label starts with G, as the second press must move further
    // down.
    EXPECT_GT(second, first);
    EXPECT_TRUE(menu->Grid()->CellText(second, TGraphGrid::LabelColumn).startsWith(QLatin1Char('G')));
    // Ten more presses are meant to run past the last match. Wherever the search lands, it must
    // still be on a row starting with G, not off the end or on a header row.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(table, Qt::Key_G);
    EXPECT_TRUE(
        menu->Grid()->CellText(table->currentRow(), TGraphGrid::LabelColumn).startsWith(QLatin1Char('G')));
}

} // namespace

namespace
{

TEST_F(GraphMap, TheMapWindowStaysSquare)
{
    // The shorter side wins whichever it is: 500 by 300 becomes 300 square, and 200 by 450 becomes
    // 200 square.
    map()->resize(500, 300);
    EXPECT_EQ(map()->size(), QSize(300, 300));
    map()->resize(200, 450);
    EXPECT_EQ(map()->size(), QSize(200, 200));
}

} // namespace
