// The graph windows driven as a user drives them: runs loaded, graph type switched, channels shown and
// hidden from the grid, zoom, scroll and cursor moves by keys and mouse; what the chart, grid and map show.
#include "GraphTestSupport.h"

#include "core/uUnitConversion.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphColours.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphGridValues.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

using GraphTest::NaN;

namespace
{

// A test fills env with runs and settings, calls open(), then drives the windows by keys, mouse
// events and menu items and reads back what they show. The chart, grid and map are reached through
// menu, so the accessors and helpers below need open() to have run first.
class GraphWindows : public ::testing::Test
{
protected:
    // Expected grid texts such as "0 Minute 29.9" are English, and one test switches to German, so
    // the language is set again before each test.
    void SetUp() override { (void)Translations::load(Translations::English); }

    /// Opens the graph over whatever the run slots hold; the Load hook fills slot \a tag with a short run.
    void open()
    {
        TGraphHooks hooks;
        hooks.LoadFile = [this](int tag) {
            // Counted before the tag is checked, so a refused load raises the counter too. Tests
            // can then tell a load that failed from one that was never asked for.
            ++loads;
            if (tag < 1 || tag > 4) return false;
            // The speeds depend on the tag, so a mixed-up slot would show: tag 1 runs from 20 to
            // 69, tag 3 from 60 to 109.
            env.fillRun(
                tag, 200, 10.0, [tag](int i) { return 20.0 * tag + i % 50; }, 0.0,
                QStringLiteral("loaded%1.zav").arg(tag));
            return true;
        };
        // Run slots and stored settings that the windows should show from the start must be in
        // env.globals before this point.
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
        // Fixed sizes keep the pixel-based checks steady: point limits, cursor steps of one pixel
        // and clicks at a converted position.
        chart()->resize(1000, 400);
        grid()->resize(700, 500);
        map()->resize(300, 300);
        // Pending resize and layout events are handled first, so that the redraw and replot below
        // work with the final widths and tests can convert coordinates to pixels at once.
        QCoreApplication::processEvents();
        chart()->Redraw();
        map()->Plot()->replot(QCustomPlot::rpImmediateRefresh);
    }

    /// Four runs of different lengths and speeds; compare run 3 starts at 2 s.
    void fourRuns()
    {
        env.globals.SplitInfo.OriginLatitude = 3112.0;
        env.globals.SplitInfo.OriginLongitude = 7.0;
        // 300 samples at 10 per second cover 0 to 29.9 s, the longest of the four. The others
        // cover 0 to 9.9 s, 0 to 24.9 s and 2.0 to 21.9 s, so a cursor can be inside some runs and
        // outside others.
        env.fillRun(
            1, 300, 10.0, [](int i) { return 50.0 + 10.0 * std::sin(i / 20.0); }, 0.0,
            QStringLiteral("main.zav"));
        env.fillRun(
            2, 100, 10.0, [](int) { return 40.0; }, 0.0, QStringLiteral("cmp1.zav"));
        env.fillRun(
            3, 250, 10.0, [](int) { return 60.0; }, 0.0, QStringLiteral("cmp2.zav"));
        env.fillRun(
            4, 200, 10.0, [](int) { return 30.0; }, 2.0, QStringLiteral("cmp3.zav"));
    }

    TGraphChart* chart() const { return menu->Chart(); }
    TGraphGrid* grid() const { return menu->Grid(); }
    TGraphCircuit* map() const { return menu->Map(); }
    QString cell(int row, int run) const { return grid()->CellText(row, TGraphGrid::RunColumn(run)); }
    QString cursorCell(int run) const { return cell(TGraphGrid::CursorRow, run); }

    // The key goes to the chart widget; k is an int so that tests can loop over lists of key
    // codes.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(chart(), Qt::Key(k), mods);
    }

    // Gives a point in the plot widget's coordinates, at mid-height of the axis rectangle so that
    // it falls inside it. Rounding to a whole pixel means a click lands near x, not exactly on it,
    // so tests compare with a tolerance.
    QPoint chartPoint(double x) const
    {
        const QCustomPlot* plot = chart()->Plot();
        return QPoint(int(std::lround(plot->xAxis->coordToPixel(x))), plot->axisRect()->center().y());
    }

    // Main traces hang on the plot's own yAxis, while the channel slots' series use other value
    // axes, which is how the two kinds are told apart.
    int mainTraces() const
    {
        int n = 0;
        for (int i = 0; i < chart()->Plot()->graphCount(); ++i)
            n += chart()->Plot()->graph(i)->valueAxis() == chart()->Plot()->yAxis ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so menu goes before dialogs and env, whose globals
    // it was built from.
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    std::unique_ptr<TGraphMenu> menu;
    int loads = 0;
};

TEST_F(GraphWindows, OpeningWithoutAFileShowsAnEmptyChart)
{
    open();
    ASSERT_NE(chart(), nullptr);
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(chart()->Plot()->graphCount(), 0);
    EXPECT_EQ(chart()->LeftRange(), (TAxisRange{0, 30}));
    EXPECT_GT(chart()->BottomRange().Span(), 0.0);
    // Axis and cursor keys act on the empty chart without a crash.
    for (int k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F,
                  Qt::Key_I})
        key(k);
    // Covers the mouse path without a run as well: the click has to be turned into a cursor
    // position with no samples to look up.
    QTest::mouseClick(chart()->Plot(), Qt::LeftButton, {}, chartPoint(0.5));
    // Visible windows do not count as an open graph; that takes a loaded run.
    EXPECT_FALSE(menu->GraphOpen());
}

TEST_F(GraphWindows, FourRunsShowTracesGridColumnsAndTracks)
{
    fourRuns();
    open();
    ASSERT_TRUE(menu->GraphOpen());
    EXPECT_EQ(mainTraces(), 4);
    EXPECT_EQ(chart()->Plot()->graphCount(), 4 + 2 * 4); // plus heading and lateral acceleration of each run
    EXPECT_EQ(grid()->CellText(TGraphGrid::HeaderRow, 2), QStringLiteral("main.zav"));
    EXPECT_EQ(grid()->CellText(TGraphGrid::HeaderRow, 5), QStringLiteral("cmp3.zav"));
    // The last of 300 samples at 10 per second lies at 299 / 10 = 29.9 s, and the longest run sets
    // the view.
    EXPECT_DOUBLE_EQ(chart()->BottomRange().Upper, 29.9);
    // The cursor starts in the middle of the view.
    EXPECT_NEAR(chart()->CursorX(), 14.95, 1e-9);
    EXPECT_EQ(cursorCell(1), QStringLiteral("14.95"));
    EXPECT_EQ(cell(TGraphGrid::CursorRow, 2), QStringLiteral("----")); // compare run 1 ended at 9.9 s
    EXPECT_EQ(cell(TGraphGrid::SpeedRow, 3), QStringLiteral("60.00"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(map()->Track(r).empty()) << r;
    // One track point per sample: compare run 1 has 100.
    EXPECT_EQ(map()->Track(2).size(), 100u);
    EXPECT_TRUE(map()->PositionCursor(1).has_value());
    EXPECT_FALSE(map()->PositionCursor(2).has_value()); // never inside that run yet
    // The first 13 characters end after "29.9", so whatever follows in the cell is left out of the
    // comparison.
    EXPECT_EQ(grid()->CellText(TGraphGrid::RunTimeRow, 2).left(13), QStringLiteral("0 Minute 29.9"));
}

TEST_F(GraphWindows, KeysMoveTheCursorZoomAndScroll)
{
    fourRuns();
    open();
    chart()->setFocus();
    key(Qt::Key_Home);
    EXPECT_EQ(chart()->CursorX(), 0.0);
    EXPECT_EQ(cursorCell(1), QStringLiteral("0.00"));
    EXPECT_EQ(cell(TGraphGrid::CursorRow, 4), QStringLiteral("----")); // before compare run 3's first sample
    key(Qt::Key_End);
    EXPECT_DOUBLE_EQ(chart()->CursorX(), 29.9);
    key(Qt::Key_Home);
    const double before = chart()->CursorX();
    key(Qt::Key_Right);
    // The width of a pixel in seconds depends on the layout, so it is measured from one plain step
    // and used as the unit for the next check.
    const double onePixel = chart()->CursorX() - before;
    EXPECT_GT(onePixel, 0.0);
    key(Qt::Key_Right, Qt::ShiftModifier);
    // Shift moves ten pixels, which with the plain step before makes 11. Half a pixel of slack
    // absorbs rounding.
    EXPECT_NEAR(chart()->CursorX() - before, 11 * onePixel, onePixel * 0.5);
    key(Qt::Key_Right, Qt::AltModifier); // one sample of run 1
    const double sample = chart()->CursorX();
    // Samples lie 0.1 s apart, so a cursor resting on one gives a whole number when multiplied by
    // 10.
    EXPECT_NEAR(sample * 10.0, std::round(sample * 10.0), 1e-9);

    // A span of 100 makes the steps easy to read: one percent is 1 at each end.
    chart()->SetBottomRange({0, 100});
    key(Qt::Key_Up);
    EXPECT_EQ(chart()->BottomRange(), (TAxisRange{1, 99}));
    // The zoom also puts the cursor in the middle of the view, (1 + 99) / 2 = 50, although it
    // stood near the left end before.
    EXPECT_DOUBLE_EQ(chart()->CursorX(), 50.0);
    key(Qt::Key_Down);
    // Zooming out does not undo zooming in, because the step is one percent of the current span.
    // From {1, 99} that is 0.98 at each end, giving 0.02 and 99.98.
    EXPECT_NEAR(chart()->BottomRange().Lower, 0.02, 1e-9);
    EXPECT_NEAR(chart()->BottomRange().Upper, 99.98, 1e-9);
    chart()->SetBottomRange({5, 105});
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(chart()->BottomRange(), (TAxisRange{4, 104}));
    key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    // The larger Shift step would carry the lower end below 0, so the view stops there and keeps
    // its span of 100.
    EXPECT_EQ(chart()->BottomRange(), (TAxisRange{0, 100}));
    key(Qt::Key_F);
    EXPECT_DOUBLE_EQ(chart()->BottomRange().Upper, 29.9);
}

TEST_F(GraphWindows, MouseClickMovesTheCursorAndALongDragZooms)
{
    fourRuns();
    open();
    QTest::mouseClick(chart()->Plot(), Qt::LeftButton, {}, chartPoint(5.0));
    EXPECT_NEAR(chart()->CursorX(), 5.0, 0.05);
    // The cell is compared with the cursor's real position, since pixel rounding may leave it
    // slightly off 5.0, and the grid cuts digits off instead of rounding.
    EXPECT_EQ(cursorCell(1), TruncatedText(chart()->CursorX()));
    ASSERT_TRUE(map()->PositionCursor(2).has_value()); // compare run 1 is inside now
    // Kept to show later that the marker stays put once the cursor has left this run.
    const QPointF run2 = *map()->PositionCursor(2);

    // A release 25 pixels from the press leaves the cursor but still refreshes.
    const double cursor = chart()->CursorX();
    // Press and release are sent separately because the distance between them decides whether the
    // chart treats them as a click or as a zoom.
    QTest::mousePress(chart()->Plot(), Qt::LeftButton, {}, chartPoint(20.0));
    QTest::mouseRelease(chart()->Plot(), Qt::LeftButton, {}, chartPoint(20.0) + QPoint(25, 0));
    EXPECT_DOUBLE_EQ(chart()->CursorX(), cursor);
    EXPECT_LT(chart()->BottomRange().Upper, 29.9); // the drag to the right zoomed in
    // Aims just inside the right edge, wherever the zoom has put it; that is later than 9.9 s, the
    // end of compare run 1.
    QTest::mouseClick(chart()->Plot(), Qt::LeftButton, {}, chartPoint(chart()->BottomRange().Upper - 0.01));
    // Past compare run 1's end its column shows dashes and its map cursor stays.
    EXPECT_EQ(cell(TGraphGrid::SpeedRow, 2), QStringLiteral("----"));
    EXPECT_EQ(*map()->PositionCursor(2), run2);
}

TEST_F(GraphWindows, GraphTypeDistanceRebuildsEveryRun)
{
    fourRuns();
    open();
    menu->Item(QStringLiteral("SpeedVDist_Item"))->trigger();
    EXPECT_EQ(menu->Model().GraphType, TGraphType::SpeedDistance);
    double longest = 0;
    // A run's last distance is its whole length. Run 3 lasts less time than run 1 but is faster,
    // so the longest is worked out over all four instead of being assumed.
    for (int r = 1; r <= 4; ++r)
        longest = std::max(longest, menu->Model().Run(r)->Distance.back());
    EXPECT_DOUBLE_EQ(chart()->BottomRange().Upper, longest);
    EXPECT_EQ(grid()->CellText(TGraphGrid::CursorRow, 0),
              Translations::tr("IDS_CURSOR") + QStringLiteral(" (") + DistanceUnitName() + QLatin1Char(')'));
    key(Qt::Key_Home);
    EXPECT_EQ(cursorCell(1), QStringLiteral("0.00"));
    EXPECT_FALSE(cell(TGraphGrid::SpeedRow, 1).isEmpty());
    // Distance against time is not offered and falls back to speed against time.
    menu->SetGraphType(TGraphType::DistanceTime);
    EXPECT_EQ(menu->Model().GraphType, TGraphType::SpeedTime);
    // The fallback also has to rebuild the runs, so the axis is back in seconds and ends at the
    // last sample of run 1.
    EXPECT_DOUBLE_EQ(chart()->BottomRange().Upper, 29.9);
}

TEST_F(GraphWindows, GridCheckBoxesShowAndHideChannels)
{
    fourRuns();
    open();
    const int slot = 3; // height, absent from every run
    const int before = chart()->Plot()->graphCount();
    // In the full grid a slot's row is its number plus 4, so slot 2, the heading, sits in row 6.
    QTableWidgetItem* headingBox = grid()->Table()->item(2 + 4, TGraphGrid::CheckColumn);
    ASSERT_EQ(headingBox->checkState(), Qt::Checked);
    headingBox->setCheckState(Qt::Unchecked);
    // One box acts on all four runs, so four heading series go: 12 graphs become 8.
    EXPECT_EQ(chart()->Plot()->graphCount(), before - 4);
    EXPECT_FALSE(chart()->HasSlotSeries(1, 2));
    EXPECT_FALSE(menu->Model().Slot(2).Visible);
    EXPECT_FALSE(env.globals.ChannelById(5)->Shown); // kept in the channel table for the settings
    headingBox->setCheckState(Qt::Checked);
    EXPECT_TRUE(chart()->HasSlotSeries(3, 2));
    grid()->Table()->item(slot + 4, TGraphGrid::CheckColumn)->setCheckState(Qt::Checked);
    // Checking the box makes the slot visible, but without samples there is nothing to draw and
    // the cells show dashes.
    EXPECT_FALSE(chart()->HasSlotSeries(1, slot));
    EXPECT_EQ(cell(slot + 4, 1), QStringLiteral("----"));
    // The speed row hides the main traces.
    grid()->Table()->item(TGraphGrid::SpeedRow, TGraphGrid::CheckColumn)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(menu->Model().MainTraceShown);
    // Read before the rows are numbered again, to show below that the value moves with its
    // channel.
    const QString headingValue = cell(2 + 4, 1);
    menu->SetShowSelected(true);
    // The speed row is gone and the shown slots are numbered from its row down.
    EXPECT_EQ(menu->Model().SpeedGridRow, -1);
    // Rebuilds the expected numbering: each visible slot takes the next row from the speed row
    // down, and a hidden one has -1. After the loop, next is the first row no longer in use.
    int next = TGraphGrid::SpeedRow;
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& info = menu->Model().Slot(n);
        EXPECT_EQ(info.GridRow, info.Visible ? next++ : -1) << n;
    }
    // At least two slots must be shown, or the loop above would not have tested that the rows
    // follow on from each other.
    ASSERT_GT(next, TGraphGrid::SpeedRow + 1);
    const int headingRow = menu->Model().Slot(2).GridRow;
    EXPECT_TRUE(grid()->CellText(headingRow, TGraphGrid::LabelColumn).startsWith(menu->Model().Slot(2).Name));
    EXPECT_EQ(grid()->Table()->item(headingRow, TGraphGrid::CheckColumn)->checkState(), Qt::Checked);
    EXPECT_EQ(cell(headingRow, 1), headingValue);
    // The last row in use is still visible and the one after it is hidden, which pins down the end
    // of the shortened grid.
    EXPECT_FALSE(grid()->Table()->isRowHidden(next - 1));
    EXPECT_TRUE(grid()->Table()->isRowHidden(next));
    menu->SetShowSelected(false);
    EXPECT_EQ(menu->Model().SpeedGridRow, TGraphGrid::SpeedRow);
    EXPECT_EQ(menu->Model().Slot(2).GridRow, 2 + 4);
    EXPECT_FALSE(grid()->Table()->isRowHidden(TGraphGrid::RowCount - 1));
}

TEST_F(GraphWindows, StoredShowSelectedComesBackWithRunOne)
{
    // Has to be set before open(), which is where the stored choice is taken up.
    env.globals.GraphModuleData.ShowSelectedOnly = true;
    fourRuns();
    open();
    EXPECT_TRUE(menu->Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    // The main trace is shown here, so the speed keeps its row and the slots start below it.
    EXPECT_EQ(menu->Model().SpeedGridRow, TGraphGrid::SpeedRow);
    const int headingRow = menu->Model().Slot(2).GridRow;
    EXPECT_GT(headingRow, TGraphGrid::SpeedRow);
    EXPECT_LT(headingRow, 2 + 4);                 // fewer rows above it than in the full grid
    EXPECT_EQ(menu->Model().Slot(3).GridRow, -1); // height: absent and hidden
    EXPECT_FALSE(cell(headingRow, 1).isEmpty());
    // A new main run keeps the choice and numbers the rows again.
    menu->LoadRun(1);
    EXPECT_TRUE(menu->Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    EXPECT_EQ(menu->Model().Slot(2).GridRow, headingRow);
    EXPECT_FALSE(cell(TGraphGrid::SpeedRow, 1).isEmpty());
}

TEST_F(GraphWindows, LoadingACompareRunEndsTheStraightLineMeasureAndStoresTheLayout)
{
    fourRuns();
    open();
    menu->Item(QStringLiteral("StraightLineMeasure_Item"))->trigger();
    ASSERT_TRUE(map()->StraightLineMode());
    // Changed in the model alone; the stored layout can receive the title only if loading the run
    // below writes it back.
    menu->Model().Slot(2).Axis.Title = QStringLiteral("Course");
    menu->LoadRun(3);
    EXPECT_FALSE(menu->Item(QStringLiteral("StraightLineMeasure_Item"))->isChecked());
    EXPECT_FALSE(map()->StraightLineMode());
    // The stored axes are indexed by slot, so slot 2 of the model is entry 2 here.
    EXPECT_EQ(env.globals.GraphModuleData.ExtraAxes[2].Title, QStringLiteral("Course"));
}

TEST_F(GraphWindows, LoadingRunsThroughTheLoadItems)
{
    open();
    menu->LoadRun(1);
    ASSERT_TRUE(menu->GraphOpen());
    menu->LoadRun(3);
    EXPECT_TRUE(menu->Model().RunExists(3));
    // The item's number is one less than the run's: RemoveComp2 belongs to run 3.
    EXPECT_TRUE(menu->Item(QStringLiteral("RemoveComp2"))->isEnabled());
    menu->Item(QStringLiteral("RemoveComp2"))->trigger();
    EXPECT_FALSE(menu->Model().RunExists(3));
    // Removing a compare run empties its slot in the file data as well as in the model.
    EXPECT_EQ(env.globals.FileData.GetSampleCount(3), 0);
    menu->LoadRun(2);
    menu->LoadRun(1); // a new main run clears the compare runs
    EXPECT_FALSE(menu->Model().RunExists(2));
    // The hook ran for runs 1, 3, 2 and 1 again; removing a run does not call it.
    EXPECT_EQ(loads, 4);
}

TEST_F(GraphWindows, EmptyRunsNaNAndAbsentChannelsNeverBreakTheViews)
{
    // Samples 0, 7 and so on up to 49 have no speed, so both the first and the last sample of the
    // run are gaps.
    env.fillRun(1, 50, 10.0, [](int i) { return i % 7 == 0 ? NaN : 30.0; });
    env.setChannel(5, 1, 50, [](int i) { return i % 3 == 0 ? NaN : 1.0; });
    env.setChannel(GraphChannel::Time, 1, 50, [](int i) { return i == 10 ? NaN : i / 10.0; });
    // A slot with a file name but no samples still counts as a run once it is built, unlike an
    // unused slot.
    env.globals.FileData.SetFileName(2, QStringLiteral("empty.zav"));
    env.globals.FileData.SetSampleCount(2, 0);
    env.fillRun(3, 30, 10.0, [](int) { return 20.0; });
    (void)env.globals.ChannelById(9)->SetLength(3, 0);
    open();
    menu->BuildRun(2); // a run slot without samples
    EXPECT_TRUE(menu->Model().RunExists(2));
    // With Alt the arrow keys step from sample to sample, so the lookups meet the missing time at
    // sample 10 and the empty run as well.
    for (int k : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_Left})
        key(k, Qt::AltModifier);
    for (int k : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_F})
        key(k);
    EXPECT_EQ(cell(TGraphGrid::CursorRow, 2), QStringLiteral("----"));
    EXPECT_FALSE(chart()->HasSlotSeries(3, 0));
    // Gaps do not remove a series; only one value in three is missing here.
    EXPECT_TRUE(chart()->HasSlotSeries(1, 2));
    key(Qt::Key_Home);
    EXPECT_EQ(cell(4 + 2, 1), QStringLiteral("----")); // NaN heading at sample 0
    // Distance has to be worked out from a speed that is itself missing in places, including at
    // sample 0.
    menu->SetGraphType(TGraphType::SpeedDistance);
    key(Qt::Key_End);
    EXPECT_FALSE(cursorCell(1).isEmpty());
}

TEST_F(GraphWindows, LongRunsDrawNoMorePointsThanPixels)
{
    env.fillRun(1, 60000, 100.0, [](int i) { return 50.0 + (i % 1000) / 10.0; });
    env.fillRun(2, 60000, 100.0, [](int i) { return 40.0 + (i % 700) / 10.0; });
    open();
    const int pixels = chart()->Plot()->axisRect()->width();
    const int series = chart()->Plot()->graphCount();
    // Each series may hold two points more than the axis is wide, the same limit that
    // DecimateSeries keeps for a single series.
    EXPECT_LE(chart()->DrawnPointCount(), series * (pixels + 2));
    // The limit must hold after a zoom too, when the series are reduced again for the new range.
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_LE(chart()->DrawnPointCount(), series * (pixels + 2));
    chart()->SetBottomRange({10.0, 10.5}); // 50 samples: drawn as they are
    // 0.5 s at 100 samples per second is 50 samples, far fewer than the pixels available, so none
    // may be dropped.
    EXPECT_GE(chart()->Plot()->graph(0)->dataCount(), 50);
}

TEST_F(GraphWindows, RunsTooLongForOneThreadEachKeepTheirOwnPoints)
{
    // Over a million samples in all: the series are decimated side by side when the chart changes width.
    for (int run = 1; run <= 4; ++run)
        env.fillRun(run, 300000, 100.0, [run](int i) { return 20.0 * run + (i * run % 997) / 100.0; });
    open();
    chart()->resize(1300, 400);
    QCoreApplication::processEvents();
    const TGraphModel& model = menu->Model();
    const int pixels = std::max(2, chart()->Plot()->axisRect()->width());
    for (int run = 1; run <= 4; ++run) {
        const TRunData* data = model.Run(run);
        ASSERT_NE(data, nullptr);
        // The reference is worked out here one run at a time, from the range and pixel width the
        // chart now uses.
        const TDecimated expected = DecimateSeries(data->XArray(model.GraphType), std::span<const double>(data->Speed),
                                                   chart()->BottomRange(), pixels);
        // The run's trace is the graph in the run's colour that holds these points.
        const QColor colour = QColor::fromRgba(RunDrawColour(model, run));
        bool found = false;
        for (int g = 0; g < chart()->Plot()->graphCount() && !found; ++g) {
            const QCPGraph* graph = chart()->Plot()->graph(g);
            // Colour and point count narrow the search. The equal counts also keep k inside the
            // expected arrays in the loop below.
            if (graph->pen().color() != colour || graph->dataCount() != int(expected.X.size()))
                continue;
            bool same = true;
            int k = 0;
            for (auto p = graph->data()->constBegin(); same && p != graph->data()->constEnd(); ++p, ++k)
                same = p->key == expected.X[size_t(k)] && p->value == expected.Y[size_t(k)];
            found = same;
        }
        EXPECT_TRUE(found) << "run " << run;
    }
}

// What a user sees: the speed trace in the chart, values in the grid, tracks on the map.
TEST_F(GraphWindows, ScreenshotShowsTraceGridAndMap)
{
    fourRuns();
    open();
    chart()->Plot()->replot(QCustomPlot::rpImmediateRefresh);
    const QImage chartImage = chart()->grab().toImage();
    const QImage mapImage = map()->grab().toImage();
    // Counts pixels of exactly this colour with alpha masked out, so blended edge pixels are not
    // included.
    auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        return n;
    };
    const QRgb run1 = chart()->Plot()->graph(0)->pen().color().rgb();
    EXPECT_GT(count(chartImage, run1), 100);
    // The tracks overlap; whichever run is drawn last shows.
    int tracks = 0;
    // Each main trace's colour is read from the chart and looked for on the map, so the two
    // windows must agree on the colours of the runs.
    for (int i = 0; i < chart()->Plot()->graphCount(); ++i)
        if (chart()->Plot()->graph(i)->valueAxis() == chart()->Plot()->yAxis)
            tracks += count(mapImage, chart()->Plot()->graph(i)->pen().color().rgb());
    EXPECT_GT(tracks, 50);
    EXPECT_FALSE(cell(TGraphGrid::SpeedRow, 1).isEmpty());
    EXPECT_NE(cell(TGraphGrid::SpeedRow, 1), QStringLiteral("----"));
}

} // namespace

namespace
{

TEST_F(GraphWindows, AClockThatGoesBackIsDrawnWithoutBreakingLookups)
{
    env.fillRun(1, 100, 10.0, [](int i) { return 30.0 + i; });
    // Samples 0 to 49 run from 0 to 4.9 s, then sample 50 starts at 0 again, so each time occurs
    // twice. It replaces the rising clock that fillRun has set.
    env.setChannel(GraphChannel::Time, 1, 100, [](int i) { return i < 50 ? i / 10.0 : (i - 50) / 10.0; });
    open();
    // The model has to notice the step back, because a binary search needs times that never
    // decrease.
    EXPECT_FALSE(menu->Model().Run(1)->TimeOrdered);
    for (int k : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_F})
        key(k);
    EXPECT_FALSE(cursorCell(1).isEmpty());
    // Repeated times must not cost any points: all 100 samples are drawn.
    EXPECT_EQ(chart()->Plot()->graph(0)->dataCount(), 100);
}

} // namespace

namespace
{

TEST_F(GraphWindows, SuspendLanguageIndexAndClose)
{
    fourRuns();
    open();
    // The second argument chooses the manner: true hides the windows, false leaves them visible
    // but disabled.
    menu->SuspendGraphWindows(true, true);
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    menu->SuspendGraphWindows(false, true);
    EXPECT_TRUE(map()->isVisible());
    menu->SuspendGraphWindows(true, false);
    EXPECT_FALSE(chart()->isEnabled());
    menu->SuspendGraphWindows(false, false);
    EXPECT_TRUE(chart()->isEnabled());

    (void)Translations::load(Translations::German);
    // The message makes the menu and windows fetch their texts again, so the new language has to
    // be loaded first.
    sendAppMessage(menu.get(), WM_LANGUAGECHANGED, Translations::German);
    EXPECT_EQ(menu->Item(QStringLiteral("Close_Item"))->text(), QStringLiteral("Grafik schließen"));
    EXPECT_EQ(chart()->windowTitle(), QStringLiteral("Grafik"));
    // Items inside the submenus change language as well.
    EXPECT_EQ(menu->Item(QStringLiteral("MoveSplit_Item"))->text(),
              QStringLiteral("Zwischenzeit verschieben (M)"));
    EXPECT_EQ(menu->Item(QStringLiteral("SplitNames_Item"))->text(),
              QStringLiteral("Zwischenzeiten-Messpunkt benennen"));
    EXPECT_EQ(menu->Item(QStringLiteral("TBSubmenuItem5"))->text(),
              Translations::tr("IDS_STARTFINISHSPLITS"));
    EXPECT_EQ(menu->Item(QStringLiteral("PrintGrid_Item"))->text(), QStringLiteral("Daten"));
    (void)Translations::load(Translations::English);

    // 'i' past the end of run 1 reports its sample count.
    chart()->SetBottomRange({0, 100});
    key(Qt::Key_End);
    key(Qt::Key_I);
    // At the right edge of a view up to 100 the cursor is beyond the last sample, index 299, so
    // the count of 300 is given.
    EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("Index = 300"));
    chart()->SetCursorX(1.05);
    key(Qt::Key_I);
    // 1.05 s lies between sample 10 at 1.0 s and sample 11 at 1.1 s; the earlier one is reported.
    EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("Index = 10"));

    bool closeAsked = false;
    QObject::connect(menu.get(), &TGraphMenu::closeRequested, [&closeAsked] { closeAsked = true; });
    key(Qt::Key_F4, Qt::ControlModifier);
    // Ctrl+F4 sends a request to whoever owns the menu, and that signal is what is checked here.
    EXPECT_TRUE(closeAsked);
}

} // namespace

namespace
{

TEST_F(GraphWindows, WheelZoomsChartAndMap)
{
    fourRuns();
    open();
    chart()->SetBottomRange({0, 100});
    // The event is built by hand and delivered at once. A delta of 120 is one notch of a usual
    // wheel, and its sign gives the direction.
    auto turn = [](QWidget* target, QPoint at, int delta) {
        QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
    };
    turn(chart()->Plot(), chartPoint(50), 120);
    EXPECT_EQ(chart()->BottomRange(), (TAxisRange{1, 99}));
    turn(chart()->Plot(), chartPoint(50), -120);
    // One notch back widens the span of 98 by one percent at each end, to 98 * 1.02 = 99.96, not
    // to the original 100.
    EXPECT_NEAR(chart()->BottomRange().Span(), 98 * 1.02, 1e-9);
    const double span = map()->View().X.Span();
    turn(map()->Plot(), map()->Plot()->rect().center(), 120);
    // The map uses the same step: one percent off each side leaves 0.98 of the span.
    EXPECT_NEAR(map()->View().X.Span(), span * 0.98, 1e-6);
}

} // namespace

namespace
{

TEST_F(GraphWindows, TheCircuitMapIsAnExtraTrackThatComesAndGoes)
{
    open();
    menu->LoadRun(1);
    // The circuit map arrives in run slot 4 through the Load item.
    env.fillRun(
        4, 120, 10.0, [](int) { return 0.0; }, 0.0, QStringLiteral("circuit.cir"));
    menu->LoadRun(5); // the test's hook loads nothing for tag 5
    // A load that the hook refuses must leave the map without an overlay track.
    EXPECT_TRUE(map()->Track(OverlayRun).empty());
    // Draws the overlay directly from what slot 4 holds, without going through a load.
    map()->PlotRunTrack(OverlayRun);
    EXPECT_EQ(map()->Track(OverlayRun).size(), 120u);
    menu->BuildRun(4); // compare run 3 in the same slot: no circuit map can be loaded over it
    const int before = loads;
    menu->LoadRun(5);
    // An unchanged counter means the hook was not even called; a call that it refused would have
    // raised it.
    EXPECT_EQ(loads, before);
}

} // namespace
