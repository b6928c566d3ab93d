// Sector mode of the drift edition from the graph controller: Drift Mode, the replay, the drift windows, the
// results commands and lap timing through a report generator that records what it is asked.
#include "GraphTestSupport.h"

#include "support/ScriptedDialogs.h"
#include "support/SectorRuns.h"

#include "core/uMainServices.h"
#include "core/uRegistryRoutines.h"
#include "core/uSectorTable.h"
#include "graph/uCustomGraph.h"
#include "graph/uCustomRange.h"
#include "graph/uDriftCar.h"
#include "graph/uDriftG.h"
#include "graph/uDriftResults.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uKSCustomTestSetup.h"
#include "controls/TAngularMeter.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace
{

// Drives sector mode through the graph menu's click methods and checks what the user and the
// report generator would get. This recorder takes the place of the real generator and notes the
// calls that the tests compare, in order. The fixture hands it to the menu through hooks, lays out
// straight runs and sector gates, and puts the global sector table back afterwards. Results are
// then read from the scripted dialogs, the recorded calls, the results grid and the sector table.
// Two further tests cover the window's German titles and optional screenshots.
class RecordingReportGenerator : public IReportGeneratorService
{
public:
    // Tests set this directly to act as if the generator were already open; Close clears it again.
    bool exists = false;
    // Only some of the methods add an entry, so an empty list does not mean that the menu called
    // nothing at all.
    QStringList calls;
    TLapTimingConditions conditions;

    bool Exists() const override { return exists; }
    void Create() override { exists = true; }
    void ShowReportGenerator() override {}
    void StartRun(int) override {}
    void TogglePause(bool) override {}
    void PickTest() override {}
    void RunBatchTest() override {}
    void Reset() override { calls << QStringLiteral("Reset"); }
    bool Scanning() const override { return false; }
    void SuspendWindows(bool, bool) override {}
    void Close() override
    {
        calls << QStringLiteral("Close");
        exists = false;
    }
    QObject* Window() override { return nullptr; }
    bool FocusIfActive(void*) override { return false; }
    void ClickTestItem(TRepGenTestItem) override {}
    void SetGraphTestConditions(bool, double, double) override {}
    void SetStartSpeedAtLeast(double) override {}
    void FocusIfVisible() override {}
    void CircuitTest() override { calls << QStringLiteral("CircuitTest"); }
    // The name goes into the call list to show the order, and the conditions are kept so that
    // their fields can be checked later. A second call overwrites the first.
    void SetLapTimingConditions(const TLapTimingConditions& c) override
    {
        calls << QStringLiteral("Conditions");
        conditions = c;
    }
    void ScanFile() override { calls << QStringLiteral("ScanFile"); }
    void SaveResults() override { calls << QStringLiteral("SaveResults"); }
    void HighlightBestLap() override { calls << QStringLiteral("HighlightBestLap"); }
};

struct SectorModeTest : ::testing::Test {
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    RecordingReportGenerator repGen;
    QStringList mainItems;
    // Copied while the fixture is being constructed, before SetUp replaces the global table.
    TSectorTable saved = SectorTable;
    std::unique_ptr<TGraphMenu> menu;

    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        // Set before the menu is built from these globals.
        env.globals.Constants.Edition = 1;
        SectorTable = TSectorTable{};
        (void)RegistryRoutines.DeleteKey(QStringLiteral("\\Window Positions\\Sector Mode"));
        // Assigns only the track origin part of SplitInfo; its other fields, such as the
        // start/finish line, keep their values.
        static_cast<TTrackOrigin&>(env.globals.SplitInfo) = SectorRuns::Origin();
        TGraphHooks hooks;
        // The hooks capture the fixture, so the menu must not outlive it.
        hooks.ReportGenerator = [this] { return &repGen; };
        hooks.TriggerMainItem = [this](const QString& name) {
            mainItems << name;
            // Acts as the main window would: once the item has been triggered, the generator
            // exists. The lap timing test depends on this to get past the opening step.
            if (name == QStringLiteral("ppRepGen_Item")) repGen.exists = true;
        };
        menu = std::make_unique<TGraphMenu>(env.globals, std::move(hooks));
    }
    void TearDown() override
    {
        // The menu goes first, while the globals, the recorder and the sector table it works with
        // are still in place.
        menu.reset();
        SectorTable = saved;
    }
    /// The drift run in slot \a slot: due east at a sample every 2 m, 60 km/h, slip 30, 1 g.
    void driftRun(int slot, int count, double rate = 10.0)
    {
        env.fillRun(slot, count, rate, [](int) { return 60.0; });
        env.setChannel(GraphChannel::Latitude, slot, count, [](int) { return SectorRuns::Latitude; });
        // Latitude is constant and only longitude changes with the sample, which makes the run go
        // due east.
        env.setChannel(GraphChannel::Longitude, slot, count, [](int i) { return SectorRuns::SampleLongitude(i); });
        env.setChannel(110, slot, count, [](int) { return 30.0; });
        env.setChannel(104, slot, count, [](int) { return 1.0; });
    }
    // Sector 1 is index 0 of the table. The gate numbers are not sample indices: a run of 51
    // samples still has to pass the gate at 61.
    void setSector1()
    {
        SectorTable.Sectors[0].StartLine = SectorRuns::GateAt(21);
        SectorTable.Sectors[0].EndLine = SectorRuns::GateAt(61);
    }
    // Takes the column first, whereas the grid's item takes the row first. The results window must
    // be open.
    QString cell(int column, int row) const
    {
        return menu->DriftResults()->Grid()->item(row, column)->text();
    }
};

} // namespace

TEST_F(SectorModeTest, DriftModeRefusesWithoutFileOrFirstSector)
{
    // No run has been filled yet, so the missing file is reported first.
    menu->DriftModeClick();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("No file loaded"));

    driftRun(0, 51);
    driftRun(1, 51);
    // Only index 1, the second sector, is set; a complete later sector does not make up for a
    // missing first one.
    SectorTable.Sectors[1].StartLine = SectorRuns::GateAt(21);
    SectorTable.Sectors[1].EndLine = SectorRuns::GateAt(61);
    menu->DriftModeClick();
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("Please set a sector start/end point"));
    // The refusal comes before a drift window is created.
    EXPECT_EQ(menu->DriftResults(), nullptr);
}

// Fault: Drift Mode counted run slot 0's samples while it read slot 1's, so a shorter slot 0 cut it short.
TEST_F(SectorModeTest, DriftModeScoresAllOfSlotOneIntoTheResults)
{
    // Five samples at 2 m apart cover only 8 m, while slot 1 runs for 100 m, so the two counts
    // cannot be mistaken for one another.
    driftRun(0, 5);
    driftRun(1, 51);
    setSector1();
    // Marked as open so that Drift Mode has a generator to close.
    repGen.exists = true;
    menu->DriftModeClick();
    EXPECT_EQ(repGen.calls, QStringList{QStringLiteral("Close")});
    ASSERT_NE(menu->DriftResults(), nullptr);
    ASSERT_NE(menu->DriftCar(), nullptr);
    ASSERT_NE(menu->DriftG(), nullptr);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Sector 1"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Peak Drift"));
    // Column 0 holds the titles and column 1 holds Sector 1, so this is the peak slip of 30 with
    // the speed at which it occurred.
    EXPECT_EQ(cell(1, 1), QStringLiteral("30 @ 60km/h"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("60.00"));
    // The grid must show the stored score with two decimals. The check for more than 0 below keeps
    // two empty scores from passing as a match.
    EXPECT_EQ(cell(1, 5), QString::number(SectorTable.Sectors[0].Score, 'f', 2));
    EXPECT_GT(SectorTable.Sectors[0].Score, 0);
    // Sector 2 has no lines, so its score cell stays empty.
    EXPECT_TRUE(cell(2, 5).isEmpty());
    EXPECT_EQ(menu->DriftResults()->Grid()->item(0, 1)->background().color(), menu->DriftResults()->palette().color(QPalette::Button));

    // A second Drift Mode starts from reset results and scores the same.
    const double score = SectorTable.Sectors[0].Score;
    menu->DriftModeClick();
    // A score added on top of the earlier one would come out larger and fail here.
    EXPECT_DOUBLE_EQ(SectorTable.Sectors[0].Score, score);
}

TEST_F(SectorModeTest, DriftWindowsOpenBesideEachOtherAndStoreTheirPlaces)
{
    driftRun(0, 51);
    driftRun(1, 51);
    setSector1();
    menu->DriftModeClick();
    TDriftCar* meter = menu->DriftCar();
    TDriftG* g = menu->DriftG();
    ASSERT_TRUE(meter && g);
    // The G window is square, and its side is taken from the meter's width.
    EXPECT_EQ(g->width(), g->height());
    EXPECT_EQ(g->height(), meter->width());
    // Beside the meter, give or take the snap once all three are open.
    EXPECT_NEAR(g->x(), meter->geometry().right() + 1, 20);
    EXPECT_NEAR(g->y(), meter->y(), 20);
    EXPECT_EQ(meter->Meter()->minimum(), -90);
    EXPECT_EQ(meter->Meter()->maximum(), 90);
    EXPECT_EQ(g->Chart()->xAxis->range().lower, -2);
    EXPECT_EQ(g->Chart()->yAxis->range().upper, 2);
    EXPECT_EQ(menu->DriftResults()->Grid()->columnCount(), 7);
    // Row 0 holds the headings and row 5, the score, is the last one.
    EXPECT_EQ(menu->DriftResults()->Grid()->rowCount(), 6);

    // The window keeps itself square: 300 by 200 becomes 200 by 200.
    g->resize(300, 200);
    EXPECT_EQ(g->size(), QSize(200, 200));
    g->close();
    // No event loop is running here, so the deletion that closing has posted is delivered by hand.
    // Until then the window object still exists and the menu would not yet report null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu->DriftG(), nullptr);
    // Closing stores the squared width, not the 300 asked for. SetUp deletes this key, so the 200
    // cannot be left over from an earlier run.
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Window Positions\\Sector Mode\\Drift G"),
                                            QStringLiteral("Width"), 0, RegistryRead, false),
              200);
}

TEST_F(SectorModeTest, ReplayStepsAtLogRateTimesSpeedAndStopsAtTheEnd)
{
    driftRun(0, 40, 10.0);
    driftRun(1, 40, 10.0);
    setSector1();
    menu->ShowGraph();
    // A log rate of 10 Hz times speed 5 is 50 samples a second, so the 40 samples take about 0.8
    // s.
    menu->ReplaySpeedClick(5);
    menu->ReplayClick();
    EXPECT_TRUE(menu->Replaying());
    EXPECT_EQ(menu->ReplayCaption(), QStringLiteral("Stop Replay"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // 50 samples a second: never ahead of the clock.
    const int index = menu->ReplayIndex;
    // After 300 ms the limit is 15 + 2 = 17. The clock is read after the index was taken, so a
    // slow machine only loosens the limit.
    EXPECT_LE(index, int(clock.elapsed() * 50 / 1000) + 2);
    EXPECT_GT(index, 0);
    // Changing the speed during a replay must neither move the position nor stop it.
    menu->ReplaySpeedClick(1);
    EXPECT_EQ(menu->ReplayIndex, index);
    EXPECT_TRUE(menu->Replaying());
    // Back to the faster speed to finish soon. The 20 s limit on the loop turns a stuck replay
    // into a failed check instead of a hang.
    menu->ReplaySpeedClick(5);
    while (menu->Replaying() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(menu->Replaying());
    // The index ends at the sample count, one past the last sample, 39.
    EXPECT_EQ(menu->ReplayIndex, 40);
    EXPECT_EQ(menu->ReplayCaption(), QStringLiteral("Replay"));
    // The replay scored sector 1 and moved the dial and the G point.
    EXPECT_EQ(cell(1, 1), QStringLiteral("30 @ 60km/h"));
    // The plot holds just the current point, not a trail. Drift Mode was never clicked here, so
    // the replay itself has opened these windows.
    EXPECT_EQ(menu->DriftG()->Chart()->graph(0)->dataCount(), 1);
}

TEST_F(SectorModeTest, ResultsCommandsReachTheReportGeneratorOnlyWhenItExists)
{
    driftRun(0, 51);
    driftRun(1, 51);
    setSector1();
    // No generator exists yet, so both commands must leave the call list empty.
    menu->ClearResultsClick();
    menu->ExportResultsClick();
    EXPECT_TRUE(repGen.calls.isEmpty());
    // Run while the generator is still absent; otherwise a Close would come first in the list
    // compared below.
    menu->DriftModeClick();
    repGen.exists = true;
    menu->ClearResultsClick();
    menu->ExportResultsClick();
    EXPECT_EQ(repGen.calls, (QStringList{QStringLiteral("Reset"), QStringLiteral("SaveResults")}));
    // Clearing empties the sector's values but leaves the row titles in place.
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_EQ(cell(0, 1), QStringLiteral("Peak Drift"));
}

TEST_F(SectorModeTest, LapTimingWithSplitLinesDrivesTheReportGenerator)
{
    driftRun(0, 51);
    driftRun(1, 51);
    setSector1();
    menu->DriftModeClick();
    // The runs are loaded but no start/finish line is set, so the test stops with a message,
    // having already closed the drift windows.
    menu->SplitModeClick(1);
    EXPECT_EQ(menu->DriftResults(), nullptr); // the test closed the drift windows
    EXPECT_EQ(dialogs.calls().back().text,
              QStringLiteral("No Start/finish line set.\r\nEither move the cursor in the graph window to the desired "
                             "point and press the spacebar, or load in a split file."));
    // The refusal comes before the generator is asked for.
    EXPECT_TRUE(mainItems.isEmpty());

    // Two longitude and latitude pairs, both on the latitude of the run, so that the line can be
    // placed from points along its path.
    env.globals.SplitInfo.StartFinish = {SectorRuns::LongitudeAt(30), SectorRuns::Latitude,
                                         SectorRuns::LongitudeAt(25), SectorRuns::Latitude, QString()};
    menu->SplitModeClick(1);
    // The generator does not exist at this point, so it is opened through the main window's item,
    // and the hook then marks it as existing.
    EXPECT_EQ(mainItems, QStringList{QStringLiteral("ppRepGen_Item")});
    // The order counts: the circuit test is chosen and its conditions are set before the scan, and
    // the best lap is marked only after the scan.
    EXPECT_EQ(repGen.calls, (QStringList{QStringLiteral("CircuitTest"), QStringLiteral("Conditions"),
                                         QStringLiteral("ScanFile"), QStringLiteral("HighlightBestLap")}));
    EXPECT_TRUE(repGen.conditions.CrossSplitLine);
    EXPECT_FALSE(repGen.conditions.HideStartLine);
    EXPECT_EQ(repGen.conditions.Column4Parameter, 5);
    // With split lines, the fourth column is given over to the split names and fitted to its
    // label.
    EXPECT_EQ(repGen.conditions.Column4Label, QStringLiteral("Split Names"));
    EXPECT_TRUE(repGen.conditions.FitColumn4ToLabel);

    repGen.calls.clear();
    menu->SplitModeClick(0);
    // The generator is still open from the previous click, so the item is not triggered a second
    // time.
    EXPECT_EQ(mainItems.size(), 1);
    // Mode 0 turns split crossing off, hides the start line and gives the fourth column back, so
    // nothing is left over from mode 1.
    EXPECT_FALSE(repGen.conditions.CrossSplitLine);
    EXPECT_TRUE(repGen.conditions.HideStartLine);
    EXPECT_EQ(repGen.conditions.Column4Parameter, 0);
    EXPECT_TRUE(repGen.conditions.Column4Label.isEmpty());
}

TEST_F(SectorModeTest, ClearAllSectorsAsksOnlyWithATrackOrigin)
{
    setSector1();
    // Without an origin the command does nothing: it shows no dialog and asks no question.
    env.globals.SplitInfo.OriginSet = false;
    menu->ClearSectorsClick();
    EXPECT_TRUE(dialogs.calls().isEmpty());
    env.globals.SplitInfo.OriginSet = true;
    // The answer has to be queued before the click that opens the question.
    dialogs.pushButton(QMessageBox::No);
    menu->ClearSectorsClick();
    // Answering No leaves both lines of the sector in place.
    EXPECT_TRUE(SectorTable.Sectors[0].IsComplete());
    dialogs.pushButton(QMessageBox::Yes);
    menu->ClearSectorsClick();
    EXPECT_FALSE(IsSectorLineSet(SectorTable.Sectors[0].StartLine));
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("Sector information has been cleared"));

    // Tag 1 brings up the hint for the sector's end point.
    menu->SectorInfoClick(1);
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("To set sector end point, position cursor on main graph "
                                                          "and press shift + sector number key"));
}

TEST(DriftResultsWindow, GermanTitlesWidenTheFirstColumnAndTheWindow)
{
    ASSERT_TRUE(Translations::load(Translations::German));
    // Confirms that the German catalogue is in use, since the width checks below measure this very
    // title.
    ASSERT_EQ(Translations::tr("IDS_AVGSPEED"), QStringLiteral("Durchschnittsgeschwindigkeit"));
    // The titles and widths are settled when the window is built, so this one keeps its German
    // layout after the language changes back for the second window.
    TDriftResults german(TDriftPlacement{}, false, nullptr);
    (void)Translations::load(Translations::English);
    TDriftResults english(TDriftPlacement{}, false, nullptr);
    // Wide enough for the longest title with the cell's margins; the first title too wide for 100 pixels sets
    // it to its width + 100 at least.
    QFont bold = german.Grid()->font();
    // The widths are measured in bold, matching the titles; plain text would measure narrower and
    // weaken the check.
    bold.setBold(true);
    constexpr int CellMargins = 6;
    EXPECT_GE(german.Grid()->columnWidth(0),
              QFontMetrics(bold).horizontalAdvance(QStringLiteral("Durchschnittsgeschwindigkeit")) + CellMargins);
    EXPECT_GE(german.Grid()->columnWidth(0), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Maximaler Drift")) + 100);
    EXPECT_GT(german.Grid()->columnWidth(0), english.Grid()->columnWidth(0));
    // The width of 713 belongs to a first column of 100, and what the column gains is added to the
    // window: a column of 250 needs at least 713 + 150 = 863.
    EXPECT_GE(german.width(), 713 + german.Grid()->columnWidth(0) - 100);
}

TEST_F(SectorModeTest, PicturesOfTheDriftWindows)
{
    // The pictures are made only on request; without the variable the test is skipped rather than
    // passed.
    const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    driftRun(0, 51);
    driftRun(1, 51);
    setSector1();
    menu->ShowGraph(); // the point and the dial follow the graph's main run
    menu->DriftModeClick();
    // Gives the dial and the G point a sample to show before the pictures are taken.
    menu->MoveCursorToSample(25);
    for (const auto& [window, name] : {std::pair<QWidget*, const char*>{menu->DriftResults(), "drift_results"},
                                       {menu->DriftCar(), "drift_meter"},
                                       {menu->DriftG(), "drift_g"}}) {
        ASSERT_NE(window, nullptr) << name;
        // Lets pending layout and paint events run, so that the picture shows the finished window.
        QCoreApplication::processEvents();
        // Saving does not create the folder, so a folder that does not exist fails the check.
        EXPECT_TRUE(window->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
    // The G circle and the custom test dialog of the same editions.
    menu->GCircleClick(QStringLiteral("G-circle"));
    // The circle is not handed out by the menu, so it is looked up among the chart's children by
    // its type.
    auto* circle = menu->Chart()->findChild<TCustomGraph*>();
    ASSERT_NE(circle, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(circle->grab().save(folder + QStringLiteral("/g_circle.png")));
    // Tag 0 and tag 1 each get their matching default test and their own file, custom_test_0.png
    // and custom_test_1.png.
    for (int tag : {0, 1}) {
        TKSCustomTestSetup dialog;
        dialog.Initialise(tag, DefaultCustomTest(tag == 0));
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/custom_test_%1.png").arg(tag)));
    }
}
