// The split-times window over its state machine: the grid's shape for the number of splits, lap columns
// opened by start/finish crossings, and keys passed on to the circuit track.
#include "live/uSplitTimes.h"

#include "link/uComms.h"
#include "live/uLiveWindowModel.h"

#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "platform/Translations.h"
#include "support/TestSupport.h"

#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
constexpr double SplitTimesLatitude0 = 3120.0, SplitTimesLongitude0 = 61.0;
constexpr double SplitTimesStep = 0.001;

class SplitTimesWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        static_cast<TTrackOrigin&>(globals.SplitInfo) = trackOriginAt(SplitTimesLatitude0, SplitTimesLongitude0);
        ASSERT_TRUE(globals.SetNumberOfSplits(QStringLiteral("2")));
        globals.SplitInfo.StartFinish.Latitude1 = SplitTimesLatitude0;
        globals.SplitInfo.StartFinish.Longitude1 = globals.SplitInfo.StartFinish.Longitude2 = SplitTimesLongitude0;
        globals.SplitInfo.StartFinish.Latitude2 = SplitTimesLatitude0 - 10 * SplitTimesStep;
    }
    std::unique_ptr<TSplitTimes> make()
    {
        TSplitTimesHooks hooks;
        hooks.TrackKey = [this](int key, Qt::KeyboardModifiers modifiers) {
            keys << qMakePair(key, int(modifiers));
            return true;
        };
        hooks.CloseLapTiming = [this] { ++closes; };
        return std::make_unique<TSplitTimes>(globals, std::move(hooks));
    }
    // The samples a logger sends every period up to \a time, the vehicle standing where it is.
    void standUntil(TSplitTimes& window, double time)
    {
        const long long to = std::llround(time * 100.0);
        for (long long h = last + 5; last > 0 && h < to; h += 5) {
            history.Push(history.Latitude[0], history.Longitude[0]);
            window.UpdateSplitTimes(history, double(h) / 100.0, 50, false, 20, false);
        }
        last = to;
    }
    // A step north across the start/finish line at \a time.
    void crossStart(TSplitTimes& window, double time)
    {
        standUntil(window, time);
        history.Push(SplitTimesLatitude0 - SplitTimesStep / 2, SplitTimesLongitude0);
        history.Push(SplitTimesLatitude0 + SplitTimesStep / 2, SplitTimesLongitude0);
        window.UpdateSplitTimes(history, time, 50, false, 20, true);
        history.Push(SplitTimesLatitude0 + 0.05, SplitTimesLongitude0); // well past it
    }

    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TPositionHistory history;
    long long last = 0; ///< hundredths of the day of the last sample
    QList<QPair<int, int>> keys;
    int closes = 0;
};
} // namespace

TEST_F(SplitTimesWindow, TheGridHasARowPerSplitBetweenTimeAndLastSector)
{
    auto window = make();
    const QTableWidget& grid = window->Grid();
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(window->CellText(0, 1), QStringLiteral("Lap 1"));
    EXPECT_EQ(window->CellText(1, 0), QStringLiteral("Time"));
    EXPECT_EQ(window->CellText(2, 0), QStringLiteral("Split 1"));
    EXPECT_EQ(window->CellText(3, 0), QStringLiteral("Split 2"));
    EXPECT_EQ(window->CellText(4, 0), QStringLiteral("Last Sector"));
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    ASSERT_TRUE(globals.SetNumberOfSplits(QStringLiteral("0")));
    window->BuildGrid();
    EXPECT_EQ(grid.rowCount(), 3);
    ASSERT_TRUE(globals.SetNumberOfSplits(QStringLiteral("25")));
    window->BuildGrid();
    EXPECT_EQ(grid.rowCount(), 28);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(SplitTimesWindow, EachStartFinishCrossingOpensALapColumnAndARebuildKeepsTheLapCount)
{
    auto window = make();
    crossStart(*window, 100.0);
    EXPECT_EQ(window->Grid().columnCount(), 2);
    standUntil(*window, 130.5);
    history.Push(SplitTimesLatitude0 + 0.06, SplitTimesLongitude0);
    window->UpdateSplitTimes(history, 130.5, 50, false, 20, true);
    EXPECT_EQ(window->CellText(1, 1), QStringLiteral("00:30.50"));
    crossStart(*window, 165.25);
    EXPECT_EQ(window->Grid().columnCount(), 3);
    EXPECT_EQ(window->CellText(0, 2), QStringLiteral("Lap 2"));
    EXPECT_EQ(window->CellText(1, 1), QStringLiteral("01:05.25"));
    EXPECT_EQ(window->CellText(4, 1), QStringLiteral("01:05.25")); // no split timed: the whole lap

    // New gates: one empty column; the next crossing opens lap 3's.
    window->BuildGrid();
    EXPECT_EQ(window->Grid().columnCount(), 2);
    EXPECT_TRUE(window->CellText(1, 1).isEmpty());
    crossStart(*window, 200.0);
    EXPECT_EQ(window->Grid().columnCount(), 4);
    EXPECT_EQ(window->CellText(0, 3), QStringLiteral("Lap 3"));

    window->ResetData();
    EXPECT_EQ(window->Grid().columnCount(), 2);
    EXPECT_EQ(window->Times().LapCount(), 0);
    EXPECT_TRUE(window->Times().Waiting());
}

// With many laps the grid scrolls sideways; the captions column stays where it is, over the lap columns.
TEST_F(SplitTimesWindow, TheCaptionsStayInViewWhenTheLapsScroll)
{
    auto window = make();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (int lap = 0; lap < 12; ++lap)
        crossStart(*window, 100.0 + 60 * lap);
    QTableWidget& grid = window->Grid();
    ASSERT_EQ(grid.columnCount(), 13);
    QScrollBar* bar = grid.horizontalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(bar->value(), 0);

    const int y = grid.rowViewportPosition(1) + 5;
    EXPECT_GT(grid.indexAt(QPoint(5, y)).column(), 0); // the grid itself shows a lap there now
    const QTableView& captions = window->CaptionsColumn();
    ASSERT_TRUE(captions.isVisible());
    EXPECT_EQ(captions.geometry().left(), grid.frameWidth());
    EXPECT_EQ(captions.width(), grid.columnWidth(0));
    EXPECT_EQ(captions.indexAt(QPoint(5, y)).data().toString(), QStringLiteral("Time"));
    // What the user sees there is the captions view.
    EXPECT_EQ(window->childAt(grid.mapTo(window.get(), grid.viewport()->mapTo(&grid, QPoint(5, y))))->parentWidget(),
              &captions);

    // Growing the splits keeps the captions in line with their rows.
    ASSERT_TRUE(globals.SetNumberOfSplits(QStringLiteral("25")));
    window->BuildGrid();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const int last = grid.rowCount() - 1;
    const int lastY = grid.rowViewportPosition(last) + 5;
    EXPECT_EQ(captions.indexAt(QPoint(5, lastY)).data().toString(), QStringLiteral("Last Sector"));
}

TEST_F(SplitTimesWindow, WithoutShowingTheGridWaitsForARefresh)
{
    auto window = make();
    crossStart(*window, 100.0);
    standUntil(*window, 110.0);
    history.Push(SplitTimesLatitude0 + 0.06, SplitTimesLongitude0);
    window->UpdateSplitTimes(history, 110.0, 50, false, 20, false);
    EXPECT_TRUE(window->CellText(1, 1).isEmpty());
    window->RefreshGrid();
    EXPECT_EQ(window->CellText(1, 1), QStringLiteral("00:10.00"));
}

// The live windows' "Speed at start / finish" shows the speed of the last crossing in the display unit; a step
// that crosses nothing leaves it.
TEST_F(SplitTimesWindow, ACrossingKeepsItsSpeedForTheLiveWindows)
{
    auto window = make();
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Kmh;
    crossStart(*window, 100.0); // at 50 knots
    standUntil(*window, 101.0);
    history.Push(SplitTimesLatitude0 + 0.06, SplitTimesLongitude0);
    window->UpdateSplitTimes(history, 101.0, 20, false, 20, true);

    TComms comms;
    const TLiveSources sources{&comms, &globals, {}, {}};
    const TestSupport::DefaultLocale english(QLocale::c());
    const auto reading = NumericalReading(sources, 70);
    ASSERT_TRUE(reading.has_value());
    EXPECT_NEAR(reading->Value, 92.6, 1e-9);
    EXPECT_EQ(reading->Text, QStringLiteral("092.6"));
    EXPECT_EQ(NumericalReading(sources, 71)->Value, 0.0); // no finish crossed
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Mph;
    EXPECT_EQ(NumericalReading(sources, 70)->Text, QStringLiteral("057.5"));
}

// A crossing made by a sample the run's clock held (its time an hour ahead, the vehicle rolling off from
// standing just short of the line) is timed with the next sample, but the live windows get the crossing
// sample's speed, not the next one's.
TEST_F(SplitTimesWindow, ACrossingByAHeldSampleKeepsThatSamplesSpeed)
{
    auto window = make();
    globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Kmh;
    crossStart(*window, 100.0); // lap 1, at 50 knots
    history.Push(SplitTimesLatitude0 - SplitTimesStep / 2, SplitTimesLongitude0);
    for (long long h = 10005; h <= 11000; h += 5) {
        history.Push(history.Latitude[0], history.Longitude[0]);
        window->UpdateSplitTimes(history, double(h) / 100.0, 0, false, 20, false);
    }
    history.Push(SplitTimesLatitude0 + SplitTimesStep / 2, SplitTimesLongitude0);
    window->UpdateSplitTimes(history, 3710.05, 3, false, 20, true);
    history.Push(SplitTimesLatitude0 + SplitTimesStep * 1.5, SplitTimesLongitude0);
    const TLapCrossings crossings = window->UpdateSplitTimes(history, 110.10, 8, false, 20, true);
    ASSERT_TRUE(crossings.StartFinish);
    EXPECT_EQ(window->CellText(1, 1), QStringLiteral("00:10.05"));

    TComms comms;
    const TLiveSources sources{&comms, &globals, {}, {}};
    EXPECT_NEAR(NumericalReading(sources, 70)->Value, 3 * 1.852,
                0.05); // not the next one's 14.8
}

TEST_F(SplitTimesWindow, KeysGoToTheTrackAndCtrlF4ClosesLapTiming)
{
    auto window = make();
    window->show();
    QTest::keyClick(&window->Grid(), Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(&window->Grid(), Qt::Key_S);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0], qMakePair(int(Qt::Key_Space), int(Qt::ShiftModifier)));
    EXPECT_EQ(keys[1].first, int(Qt::Key_S));
    QTest::keyClick(&window->Grid(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(closes, 1);
    EXPECT_NE(keys.last().first, int(Qt::Key_F4)) << "Ctrl+F4 is not the track's";
}

// Live, as in a replay, the grid shows a lap's time with the language's separator; the times kept for saving
// and copying keep the point.
TEST_F(SplitTimesWindow, ALiveLapsTimeIsShownInTheLanguagesFormAndKeptWithThePoint)
{
    const struct {
        int Language;
        const char* Shown;
    } cases[] = {{Translations::French, "01:05,25"},
                 {Translations::German, "01:05,25"},
                 {Translations::Italian, "01:05,25"},
                 {Translations::English, "01:05.25"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Translations::load(c.Language));
        history = TPositionHistory();
        last = 0;
        auto window = make();
        crossStart(*window, 100.0);
        crossStart(*window, 165.25);
        EXPECT_EQ(window->CellText(1, 1).toStdString(), c.Shown) << c.Language;
        EXPECT_EQ(window->Times().SavedCellText(1, 1, 2).toStdString(), "01:05.25") << c.Language;
    }
    (void)Translations::load(Translations::English);
}

// A logger restarted with its clock set back in the middle of lap 1: the lap's time cell says it was cut, whole,
// and in the language of now.
TEST_F(SplitTimesWindow, ALapCutByARestartSaysSoWholeInTheLanguageOfNow)
{
    ASSERT_TRUE(Translations::load(Translations::German));
    auto window = make();
    crossStart(*window, 100.0);
    standUntil(*window, 105.0);
    // The logger comes back with its clock set back and the vehicle 90 m on: a restart.
    for (const double time : {50.0, 50.05, 50.10, 50.15}) {
        history.Push(history.Latitude[0] + (time == 50.0 ? 0.05 : 0.0), history.Longitude[0]);
        window->UpdateSplitTimes(history, time, 50, false, 20, true);
    }
    ASSERT_TRUE(window->Times().LapCut(1));
    for (const int language : {Translations::German, Translations::French, Translations::English}) {
        if (language != Translations::German) {
            ASSERT_TRUE(Translations::load(language));
            window->Retranslate();
        }
        const QString text = window->CellText(1, 1);
        EXPECT_EQ(text, Translations::tr("IDS_LAPCUT")) << language;
        const QTableWidgetItem* item = window->Grid().item(1, 1);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(window->Grid().columnWidth(1), QFontMetrics(item->font()).horizontalAdvance(text)) << language;
    }
}
