// The times the report generator and the graph give in ZavoTools as assembled: by the file's clock, across a
// standstill the logger did not write and across logging stopped and started again, and the change between
// the rows of one test.
#include "ReportGeneratorProgram.h"

#include "support/SimulatedDrives.h"

#include "core/uGlobal_Variables.h"
#include "reports/uResultRows.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
constexpr int Rate = 20;
constexpr double CircleKmh = 72.0;
constexpr double CircleRadius = 100.0;

/// Laps round the circle, starting a quarter lap before its start/finish gate.
ReportDrives::Drive circle(int laps, ReportDrives::Gate& gate)
{
    return SimulatedTestDrive::AtStreamResolution(ReportDrives::CircleLaps(Rate, CircleKmh, CircleRadius, laps, gate));
}

/// The sample of a circle drive \a laps laps after its start.
size_t sampleAtLaps(double laps)
{
    return size_t(std::lround(laps * ReportDrives::LapSeconds(CircleKmh, CircleRadius) * Rate));
}

/// The vehicle stops after sample \a k for \a seconds, logged as logging only while moving does: the first and
/// the last sample of the standstill.
ReportDrives::Drive withStandstill(ReportDrives::Drive drive, size_t k, double seconds)
{
    ReportDrives::Sample first = drive.samples[k];
    first.speedKmh = 0.0;
    first.seconds += 1.0 / Rate;
    ReportDrives::Sample last = first;
    last.seconds = drive.samples[k].seconds + seconds;
    for (size_t n = k + 1; n < drive.samples.size(); ++n)
        drive.samples[n].seconds += seconds;
    drive.samples.insert(drive.samples.begin() + std::ptrdiff_t(k) + 1, {first, last});
    return drive;
}

/// Logging stopped at sample \a from and started again at sample \a to while the vehicle drove on.
ReportDrives::Drive withoutSamples(ReportDrives::Drive drive, size_t from, size_t to)
{
    drive.samples.erase(drive.samples.begin() + std::ptrdiff_t(from), drive.samples.begin() + std::ptrdiff_t(to));
    return drive;
}

/// The drive of the simulator's stop-and-go cycle, \a cycles times, heading north.
ReportDrives::Drive stopAndGo(int cycles)
{
    ReportDrives::Drive drive;
    drive.rateHz = Rate;
    double north = 0.0; // minutes
    for (int k = 0; k <= int(SimulatedDrives::StopAndGoCycleSeconds() * cycles * Rate) + Rate; ++k) {
        ReportDrives::Sample sample;
        sample.seconds = 11 * 3600 + double(k) / Rate;
        sample.speedKmh = SimulatedDrives::StopAndGoKnotsAt(double(k) / Rate) * 1.852;
        sample.heading = 0.0;
        north += sample.speedKmh / 3.6 / Rate / 1852.0;
        sample.latitude = 3000.0 + north;
        sample.longitude = 60.0;
        drive.samples.push_back(sample);
    }
    return SimulatedTestDrive::AtStreamResolution(drive);
}

class RepGenTimes : public ReportGeneratorProgram
{
protected:
    /// The Circuit Test over \a drive with its gate, scanned through F2: the laps' times in seconds.
    QList<double> circuitLaps(const ReportDrives::Drive& drive, const ReportDrives::Gate& gate)
    {
        start();
        if (!loadDrive(drive))
            return {-1.0};
        TRepGen* window = open();
        if (window == nullptr)
            return {-2.0};
        GlobalVariables->SplitInfo.StartFinish = {gate.longitude1, gate.latitude1, gate.longitude2, gate.latitude2, {}};
        window->DefaultTestItem(3)->trigger(); // the Circuit Test
        main->FunctionKey(Qt::Key_F2, 0);
        if (!runEnded())
            return {-3.0};
        QList<double> laps;
        const TGridInfo& grid = window->Model().Grid();
        for (int row = 1; row < grid.Length; ++row)
            if (grid.Rows[size_t(row)].Kind == RowKind::LineEnd)
                laps << ParseMinutes(cell(1, row)).value_or(-4.0);
        return laps;
    }
    QString rowsText() const { return rowTexts(4).join(QLatin1Char('\n')); }
};
} // namespace

// A standstill logged as its first and last sample leaves a 3.95 s hole in the file: the graph's time and the
// file's Information take the 4 s more it took, by the file's clock, and the lap that holds it is cut, as a
// lap across any hole is: what the vehicle did in it was not seen.
TEST_F(RepGenTimes, ALapHoldingAStandstillTheLoggerDidNotWriteIsCutWhileTheFileKeepsItsTime)
{
    ReportDrives::Gate gate;
    const ReportDrives::Drive drive = withStandstill(circle(3, gate), sampleAtLaps(1.75), 4.0);
    const double lap = ReportDrives::LapSeconds(CircleKmh, CircleRadius);
    const QList<double> laps = circuitLaps(drive, gate);
    ASSERT_EQ(laps.size(), 2) << rowsText().toStdString();
    for (int n = 0; n < 2; ++n)
        EXPECT_NEAR(laps[n], lap, 0.02) << n << "\n" << rowsText().toStdString();

    // The file's Information tells the hole.
    EXPECT_TRUE(GlobalVariables->FileData.LoadReport.contains(QStringLiteral("Gaps in time :   1 (3.95 seconds)")))
        << GlobalVariables->FileData.LoadReport.join(QLatin1Char('\n')).toStdString();
    const int last = GlobalVariables->FileData.GetSampleCount(0) - 1;
    EXPECT_NEAR(GlobalVariables->StandardChannel.ElapsedTime.GetValue(0, last),
                drive.samples.back().seconds - drive.samples.front().seconds, 0.006);
}

// Logging stopped and started again while the vehicle drove on: the laps driven unseen are no lap, and the lap
// that was running when logging stopped is not finished by a crossing after it started again.
TEST_F(RepGenTimes, NoLapSpansTheHoleOfLoggingStoppedAndStartedAgain)
{
    ReportDrives::Gate gate;
    // Crossings at 0.25, 1.25, ... 6.25 laps; those at 2.25 and 3.25 fall into the hole.
    const ReportDrives::Drive drive = withoutSamples(circle(6, gate), sampleAtLaps(2.0), sampleAtLaps(3.5));
    const double lap = ReportDrives::LapSeconds(CircleKmh, CircleRadius);
    const QList<double> laps = circuitLaps(drive, gate);
    ASSERT_EQ(laps.size(), 3) << rowsText().toStdString();
    for (int n = 0; n < 3; ++n)
        EXPECT_NEAR(laps[n], lap, 0.02) << n << "\n" << rowsText().toStdString();
}

// "Delta between test lines" on the Accel Test's time column over two stop-and-go cycles: each test's rows
// are measured from that test's own rows, its start has none, and the statistics count only real changes.
TEST_F(RepGenTimes, ADeltaTimeColumnMeasuresEachTestWithinItself)
{
    TRepGen* window = openAccelTestOver(stopAndGo(2));
    ASSERT_NE(window, nullptr);
    TColumnData& time = window->Model().Grid().Columns[2];
    ASSERT_EQ(time.Kind, ColumnKind::Time);
    time.Delta = true;
    time.ShowColumnAverage = true;
    time.ShowStdDev = true;
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());

    const TGridInfo& grid = window->Model().Grid();
    QList<int> startRows;
    QList<double> deltas;
    QString average;
    for (int row = 1; row < grid.Length; ++row) {
        const TRowData& data = grid.Rows[size_t(row)];
        if (data.Role == RowRole::Statistics && grid.cell(2, row).Role == CellRole::Average)
            average = cell(2, row);
        if (data.Role != RowRole::Test)
            continue;
        if (IsStartKind(data.Kind)) {
            startRows << row;
            EXPECT_EQ(cell(2, row), QString()) << row;
            continue;
        }
        bool number = false;
        const double delta = cell(2, row).toDouble(&number);
        ASSERT_TRUE(number) << row << " " << cell(2, row).toStdString();
        EXPECT_GT(delta, 0.0) << row << "\n" << rowTexts(6).join(QLatin1Char('\n')).toStdString();
        deltas << delta;
    }
    ASSERT_EQ(startRows.size(), 2) << rowTexts(6).join(QLatin1Char('\n')).toStdString();
    // 10 km/h more takes 1.11 s at 2.5 m/s^2, from the start too.
    EXPECT_NEAR(deltas.first(), 10.0 / 3.6 / 2.5, 0.15);
    const double mean = std::accumulate(deltas.begin(), deltas.end(), 0.0) / double(deltas.size());
    ASSERT_TRUE(average.startsWith(QStringLiteral("Avg="))) << average.toStdString();
    EXPECT_NEAR(average.mid(4).toDouble(), mean, 0.006);
}

// The Trigger Test over a brake from 110 km/h whose logging lost half a second while braking: up to the test's
// end the centre-line deviation the report generator works out sample by sample is the one the graph shows for
// the same file, the lost samples' sideways movement included.
TEST_F(RepGenTimes, ADeviationAcrossLostSamplesIsTheGraphs)
{
    ReportDrives::Profile profile;
    profile.holdSeconds = 1.0;
    ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake(profile);
    const auto braking = std::adjacent_find(drive.samples.begin(), drive.samples.end(), [](const auto& a, const auto& b) {
        return b.speedKmh < a.speedKmh && a.speedKmh > 100.0;
    });
    ASSERT_NE(braking, drive.samples.end());
    const int trigger = int(braking - drive.samples.begin());
    for (ReportDrives::Sample& s : drive.samples)
        s.heading = 30.0; // a third of the speed goes sideways to the reference heading 0
    ReportDrives::PressTrigger(drive, trigger, 0.0);
    drive = withoutSamples(SimulatedTestDrive::AtStreamResolution(drive), size_t(trigger + 20), size_t(trigger + 30));
    start();
    ASSERT_TRUE(loadDrive(drive));
    const TChannelBase& deviation = GlobalVariables->StandardChannel.CentreLineDeviation;
    const int count = GlobalVariables->FileData.GetSampleCount(0);
    std::vector<double> graph;
    for (int k = 0; k < count; ++k)
        graph.push_back(deviation.ValueAsDouble(0, k));
    ASSERT_GT(std::fabs(graph[size_t(count - 1)]), 10.0);

    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(2)->trigger();
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());
    const QList<TRowData> rows = testRows();
    const auto end = std::find_if(rows.begin(), rows.end(), [](const TRowData& row) { return row.Kind == RowKind::SpeedEnd; });
    ASSERT_NE(end, rows.end()) << rowsText().toStdString();
    ASSERT_GT(end->EndSampleCount, trigger + 30);
    for (int k = 0; k <= end->EndSampleCount; ++k)
        ASSERT_NEAR(deviation.ValueAsDouble(0, k), graph[size_t(k)], 1e-6) << k << " of " << count;
}
