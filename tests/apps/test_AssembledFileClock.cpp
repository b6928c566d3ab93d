// A run's clock through glitches and restarts in ZavoTools as assembled: a log of the simulator's circuit
// restarted twice with its clock set back across midnight, with one corrupt time and one repeated time, loads
// with the run time it took, its restarts told as the clock set back (no gap) and the graph's axis on that
// time; the report
// generator's laps break where the clock does, and its clock is the graph's; edition 1's lap timing of a file
// cuts the lap across a hole; live lap timing cuts the lap a logger restart interrupted, the simulator
// started again on the same link; and corrupt times in the simulator's coastdown file, in a row, first or
// last, cost neither time nor distance, loaded, reloaded from memory or cut; a real hole before the coastdown
// file's last two samples and a drop-out after a lap log's first one keep their time, their distance and
// their lateral acceleration, and the report generator finds no test in the hole.
#include "ReportGeneratorProgram.h"

#include "support/ReportDrives.h"
#include "support/SimulatedCircuit.h"
#include "support/SimulatedLoggerProgram.h"
#include "support/SimulatedTestDrive.h"

#include "core/uGlobal_Variables.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphService.h"
#include "live/uLapTiming.h"
#include "live/uLiveDisplayService.h"
#include "live/uSplitTimes.h"
#include "platform/Translations.h"
#include "reports/uResultRows.h"
#include "reports/uResultsGrid.h"
#include "reports/uResultsTableModel.h"

#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <qcustomplot.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr double Knot = 1.852; // km/h

ReportDrives::Sample fromCircuit(const SimulatedCircuit::TSample& s)
{
    ReportDrives::Sample sample;
    sample.seconds = s.Time / 100.0;
    sample.latitude = s.Latitude;
    sample.longitude = s.Longitude;
    sample.speedKmh = s.SpeedKnots * Knot;
    sample.heading = s.Heading;
    sample.sats = s.Satellites;
    return sample;
}

/// The simulator's circuit as its log records it when the simulator is started at 23:59:00 and stopped at
/// 00:01:58, \a runs times over: each run after the first a restart with the clock set back across midnight.
ReportDrives::Drive restartedCircuit(int runs)
{
    const SimulatedCircuit::TOptions options;
    const QList<SimulatedCircuit::TSample> circuit = SimulatedCircuit::Drive(options);
    ReportDrives::Drive drive;
    drive.rateHz = options.RateHz;
    const qint64 perRun = 178 * options.RateHz;
    for (int run = 0; run < runs; ++run)
        for (qint64 step = 0; step < perRun; ++step)
            drive.samples.push_back(fromCircuit(SimulatedCircuit::Looped(circuit, step)));
    return drive;
}

/// The number of the load report's line that starts with \a caption; NaN when there is none.
double reportNumber(const QString& caption)
{
    for (const QString& line : GlobalVariables->FileData.LoadReport)
        if (line.startsWith(caption)) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral(":\\s*([0-9.]+)")).match(line);
            return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
        }
    return std::nan("");
}

QString loadReport()
{
    return GlobalVariables->FileData.LoadReport.join(QLatin1Char('\n'));
}

/// What a run's clock decides, sample by sample: where each sample lies, and what is worked out from the
/// step to it.
struct ClockChannels {
    std::vector<double> Elapsed, Distance, SpeedAcc, LongAcc, LatAcc;
};

ClockChannels clockChannels(int slot)
{
    const TStandardChannel& ch = GlobalVariables->StandardChannel;
    ClockChannels c;
    for (int n = 0; n < GlobalVariables->FileData.GetSampleCount(slot); ++n) {
        c.Elapsed.push_back(ch.ElapsedTime.GetValue(slot, n));
        c.Distance.push_back(ch.Distance.GetValue(slot, n));
        c.SpeedAcc.push_back(ch.SpeedAcc.GetValue(slot, n));
        c.LongAcc.push_back(ch.LongAccCalc.GetValue(slot, n));
        c.LatAcc.push_back(ch.LatAccCalc.GetValue(slot, n));
    }
    return c;
}

/// Expects samples \a from to \a to (not included) of \a got to have the step from the sample before, the
/// distance covered in it and the channels derived from it that the samples \a shift later have in
/// \a loaded.
void expectSameSteps(const ClockChannels& got, const ClockChannels& loaded, size_t from, size_t to, size_t shift,
                     const std::string& how)
{
    for (size_t n = std::max<size_t>(from, 1); n < to; ++n) {
        const size_t m = n + shift;
        EXPECT_NEAR(got.Elapsed[n] - got.Elapsed[n - 1], loaded.Elapsed[m] - loaded.Elapsed[m - 1], 1e-6)
            << how << ", sample " << n;
        EXPECT_NEAR(got.Distance[n] - got.Distance[n - 1], loaded.Distance[m] - loaded.Distance[m - 1], 1e-6)
            << how << ", sample " << n;
        EXPECT_NEAR(got.SpeedAcc[n], loaded.SpeedAcc[m], 1e-4) << how << ", sample " << n;
        EXPECT_NEAR(got.LongAcc[n], loaded.LongAcc[m], 1e-6) << how << ", sample " << n;
        EXPECT_NEAR(got.LatAcc[n], loaded.LatAcc[m], 1e-6) << how << ", sample " << n;
    }
}

class FileClockProgram : public ReportGeneratorProgram
{
protected:
    QAction* graphItem(const char* name) const
    {
        TGraphMenu* menu = subsystems.Graph->Menu();
        return menu ? menu->PopupMenu()->findChild<QAction*>(QLatin1String(name)) : nullptr;
    }
    /// The Circuit Test over the loaded file with \a gate, scanned through F2: the laps' times in seconds.
    /// While the scan runs, the clock of the sample it took last is noted in \a clock, by the sample's
    /// number.
    QList<double> circuitLaps(const ReportDrives::Gate& gate, std::map<int, double>& clock)
    {
        TRepGen* window = open();
        if (window == nullptr) return {-2.0};
        GlobalVariables->SplitInfo.StartFinish = {
            gate.longitude1, gate.latitude1, gate.longitude2, gate.latitude2, {}};
        window->DefaultTestItem(3)->trigger(); // the Circuit Test
        return scanNotingTheClock(window, clock, 30000) ? lapsListed() : QList<double>{-3.0};
    }
    /// Scans the loaded file through F2; while the scan runs, the clock of the sample it took last is noted in
    /// \a clock, by the sample's number. Whether the scan ended within \a timeoutMs.
    bool scanNotingTheClock(TRepGen* window, std::map<int, double>& clock, int timeoutMs)
    {
        QTimer note;
        QObject::connect(&note, &QTimer::timeout, window, [window, &clock] {
            // A scan from the file's start fills entry n % 256 with sample n.
            const int last = window->Run().ScanPosition - 1;
            if (window->Run().Running && last >= 0)
                clock[last] = window->Model().Window().Clock[quint8(last & 0xFF)];
        });
        note.start(0);
        main->FunctionKey(Qt::Key_F2, 0);
        const bool ended = runEnded(timeoutMs);
        note.stop();
        return ended;
    }
    QList<double> lapsListed() const
    {
        QList<double> laps;
        const TGridInfo& grid = repGen()->Model().Grid();
        for (int row = 1; row < grid.Length; ++row)
            if (grid.Rows[size_t(row)].Kind == RowKind::LineEnd)
                laps << ParseMinutes(cell(1, row)).value_or(-4.0);
        return laps;
    }
    QString rowsText() const { return rowTexts(4).join(QLatin1Char('\n')); }
    /// The report generator's coastdown from 50 km/h to 30 km/h, both decreasing, scanned over the loaded
    /// file with speed lines every 10 km/h: the rows of each run, by run number.
    std::map<int, QList<TRowData>> coastdownRuns(std::map<int, double>* clock = nullptr)
    {
        TRepGen* window = repGen() != nullptr ? repGen() : open();
        if (window == nullptr) return {};
        window->DefaultTestItem(4)->trigger();
        coastdown(window->Model().Conditions(), 50.0, 30.0);
        menuItem("Reset_Item")->trigger();
        std::map<int, double> unused;
        std::map<int, QList<TRowData>> runs;
        if (!scanNotingTheClock(window, clock != nullptr ? *clock : unused, 60000)) return runs;
        const TGridInfo& grid = window->Model().Grid();
        for (int row = 1; row < grid.Length; ++row)
            if (grid.Rows[size_t(row)].Role == RowRole::Test)
                runs[grid.Rows[size_t(row)].RunNumber] << grid.Rows[size_t(row)];
        return runs;
    }
    /// The file's run time on the graph's clock.
    static double lastElapsed()
    {
        const int last = GlobalVariables->FileData.GetSampleCount(0) - 1;
        return GlobalVariables->StandardChannel.ElapsedTime.GetValue(0, last);
    }
    /// The graph's Cut of the main run between samples \a from and \a to, as the user makes it with the keys.
    bool cutBetween(int from, int to)
    {
        const int count = GlobalVariables->FileData.GetSampleCount(1);
        click("Graph_Item");
        TGraphMenu* graph = subsystems.Graph->Menu();
        if (graph == nullptr) return false;
        QTest::keyClick(graph->Chart(), Qt::Key_X);
        graph->MoveCursorToSample(from);
        QTest::keyClick(graph->Chart(), Qt::Key_C);
        graph->MoveCursorToSample(to);
        QTest::keyClick(graph->Chart(), Qt::Key_C);
        return GlobalVariables->FileData.GetSampleCount(1) == count - (to - from);
    }
    /// A reload from memory, and a Cut of the main run's samples \a from + 1 to \a to (the hole kept), give
    /// the load's clock: the step to each sample, the distance covered in it and the channels derived from it.
    void expectReloadAndCutAsLoaded(int from, int to)
    {
        const ClockChannels loaded = clockChannels(1);
        ASSERT_TRUE(subsystems.FileRoutines->LoadFile(1, false, true, true, false));
        const ClockChannels reloaded = clockChannels(1);
        ASSERT_EQ(reloaded.Elapsed.size(), loaded.Elapsed.size());
        expectSameSteps(reloaded, loaded, 1, reloaded.Elapsed.size(), 0, "reloaded");
        ASSERT_TRUE(cutBetween(from, to));
        const ClockChannels cut = clockChannels(1);
        ASSERT_EQ(cut.Elapsed.size() + size_t(to - from), loaded.Elapsed.size());
        expectSameSteps(cut, loaded, 1, size_t(from) + 1, 0, "cut, before it");
        expectSameSteps(cut, loaded, size_t(from) + 2, cut.Elapsed.size(), size_t(to - from), "cut, after it");
        // The run time is the load's less what the cut took out.
        EXPECT_NEAR(cut.Elapsed.back(), loaded.Elapsed.back() - (loaded.Elapsed[size_t(to)] - loaded.Elapsed[size_t(from)]),
                    1e-6);
    }
    /// Expects the report generator's clock, where the scan was seen, to be the graph's.
    static void expectTheScansClockIsTheGraphs(const std::map<int, double>& clock)
    {
        ASSERT_FALSE(clock.empty());
        for (const auto& [sample, seconds] : clock)
            EXPECT_NEAR(seconds, GlobalVariables->StandardChannel.ElapsedTime.GetValue(0, sample), 1e-6)
                << "sample " << sample;
    }
};

} // namespace

// The walk of the fault: the circuit logged, the simulator restarted twice with its clock back at 23:59:00
// after 00:01:58; one line's time is an hour ahead, one line repeats the time before. The run time is the
// three runs' and a period across each restart, not two days; the restarts are the times the clock was set
// back, and no gap in time; the graph's axis spans that time.
TEST_F(FileClockProgram, ALogAcrossTwoRestartsAGlitchAndARepeatLoadsWithTheTimeItTook)
{
    ReportDrives::Drive drive = restartedCircuit(3);
    const size_t perRun = drive.samples.size() / 3;
    ReportDrives::Sample& glitch = drive.samples[perRun + 600]; // 23:59:30 of the second run
    glitch.seconds = std::fmod(glitch.seconds + 3600.0, 86400.0);
    const ReportDrives::Sample repeated = drive.samples[2 * perRun + 1000];
    drive.samples.insert(drive.samples.begin() + std::ptrdiff_t(2 * perRun + 1000), repeated);
    const QString path = folder.filePath(QStringLiteral("restarted.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, drive));

    start();
    dialogs.pushPath(path);
    click("LoadAll_Item");
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), int(drive.samples.size()));
    const double period = 1.0 / drive.rateHz;
    const double runTime = 3 * (double(perRun) - 1) * period + 2 * period;
    EXPECT_NEAR(reportNumber(QStringLiteral("Run Time")), runTime, 0.005) << loadReport().toStdString();
    EXPECT_TRUE(
        GlobalVariables->FileData.LoadReport.contains(QStringLiteral("Gaps in time :   0 (0.00 seconds)")))
        << loadReport().toStdString();
    EXPECT_TRUE(
        GlobalVariables->FileData.LoadReport.contains(QStringLiteral("Times the clock was set back :   2")))
        << loadReport().toStdString();
    EXPECT_NEAR(lastElapsed(), runTime, 0.005);

    click("Graph_Item");
    ASSERT_TRUE(subsystems.Graph->Exists());
    TGraphChart* chart = subsystems.Graph->Menu()->Chart();
    ASSERT_NE(chart, nullptr);
    const QCPRange axis = chart->Plot()->xAxis->range();
    EXPECT_LE(axis.upper, runTime * 1.1) << axis.lower << " to " << axis.upper;
    EXPECT_GE(axis.upper, runTime * 0.99) << axis.lower << " to " << axis.upper;
}

// A logger restarted while the vehicle drove on: 5 s were not logged and its clock came back ten minutes
// earlier. The lap it interrupted is no lap; the laps either side are timed as driven. The report generator's
// clock is the graph's, and the file's Information counts the restart as the clock set back, not as a gap.
TEST_F(FileClockProgram, TheReportGeneratorBreaksTheLapALoggerRestartInterrupted)
{
    ReportDrives::Gate gate;
    ReportDrives::Drive drive = ReportDrives::CircleLaps(20, 72.0, 100.0, 5, gate);
    const double lap = ReportDrives::LapSeconds(72.0, 100.0);
    const auto cut = std::ptrdiff_t(std::lround(2.5 * lap * drive.rateHz));
    drive.samples.erase(drive.samples.begin() + cut, drive.samples.begin() + cut + 5 * drive.rateHz);
    for (auto s = drive.samples.begin() + cut; s != drive.samples.end(); ++s)
        s->seconds -= 600.0 + 5.0;
    drive = SimulatedTestDrive::AtStreamResolution(drive);
    start();
    ASSERT_TRUE(loadDrive(drive));

    // Crossings at 0.25, 1.25, ... 5.25 laps: the lap from 2.25 to 3.25 holds the restart.
    std::map<int, double> clock;
    const QList<double> laps = circuitLaps(gate, clock);
    ASSERT_EQ(laps.size(), 4) << rowsText().toStdString();
    for (int n = 0; n < 4; ++n)
        EXPECT_NEAR(laps[n], lap, 0.02) << n << "\n" << rowsText().toStdString();

    EXPECT_TRUE(
        GlobalVariables->FileData.LoadReport.contains(QStringLiteral("Gaps in time :   0 (0.00 seconds)")))
        << loadReport().toStdString();
    EXPECT_TRUE(
        GlobalVariables->FileData.LoadReport.contains(QStringLiteral("Times the clock was set back :   1")))
        << loadReport().toStdString();
    const double runTime = double(drive.samples.size() - 1) / drive.rateHz;
    EXPECT_NEAR(reportNumber(QStringLiteral("Run Time")), runTime, 0.005);
    EXPECT_NEAR(lastElapsed(), runTime, 0.005);
    // Where the report generator's clock was seen, it is the graph's: after the restart too.
    ASSERT_FALSE(clock.empty());
    EXPECT_GT(clock.rbegin()->first, cut);
    expectTheScansClockIsTheGraphs(clock);
}

// Edition 1's Lap Timing of a file: the car crossed the line, stood past it, and while logging paused it went
// back behind the line; logging went on as it drove across the line again. The lap across the hole is cut: no
// lap of a few seconds, and none of them the best.
TEST_F(FileClockProgram, TheDriftEditionsLapTimingCutsTheLapAcrossAHole)
{
    options.Title = ZavoToolsStart({QStringLiteral("--edition"), QStringLiteral("1")}).Title;
    firstStart = true;
    start();
    ReportDrives::Gate unused;
    const ReportDrives::Drive circle = ReportDrives::CircleLaps(20, 72.0, 100.0, 4, unused);
    const double lap = ReportDrives::LapSeconds(72.0, 100.0);
    const auto stood = size_t(std::lround((2.25 * lap + 1.0) * circle.rateHz)); // a second past the line
    const auto behind = size_t(std::lround((2.25 * lap - 0.5) * circle.rateHz));
    constexpr double Hole = 4.0;
    ReportDrives::Drive drive;
    drive.rateHz = circle.rateHz;
    drive.samples.assign(circle.samples.begin(), circle.samples.begin() + std::ptrdiff_t(stood) + 1);
    ReportDrives::Sample standing = circle.samples[stood];
    standing.speedKmh = 0.0;
    standing.seconds += 1.0 / drive.rateHz;
    drive.samples.push_back(standing);
    ReportDrives::Sample back = circle.samples[behind];
    back.speedKmh = 0.0;
    back.seconds = circle.samples[stood].seconds + Hole;
    drive.samples.push_back(back);
    for (size_t n = behind + 1; n < circle.samples.size(); ++n) {
        ReportDrives::Sample s = circle.samples[n];
        s.seconds += back.seconds - circle.samples[behind].seconds;
        drive.samples.push_back(s);
    }
    drive = SimulatedTestDrive::AtStreamResolution(drive);
    const QString path = folder.filePath(QStringLiteral("stood.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, drive));
    dialogs.pushPath(path);
    main->Item(QStringLiteral("Load_Item"))->trigger();
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), int(drive.samples.size()));
    ASSERT_TRUE(subsystems.Graph->Exists());

    // The start/finish line at the cursor a quarter lap in, as the user sets it with the space bar.
    subsystems.Graph->Menu()->MoveCursorToSample(int(lap / 4.0 * drive.rateHz));
    graphItem("DriftStartFinish_Item")->trigger();
    QAction* splitMode = graphItem("SplitMode_Menu");
    ASSERT_TRUE(splitMode != nullptr && splitMode->menu() != nullptr);
    emit splitMode->menu()->aboutToShow();
    QAction* lapTiming = nullptr;
    for (QAction* item : splitMode->menu()->actions())
        if (item->objectName() == QLatin1String("SplitMode0_Item")) lapTiming = item;
    ASSERT_NE(lapTiming, nullptr);
    lapTiming->trigger();
    ASSERT_TRUE(waitFor(
        [this] { return repGen() != nullptr && !repGen()->Run().Running && !testRows().isEmpty(); }, 20000));

    // Crossings at 0.25, 1.25, 2.25 laps, again at 2.25 after the hole, then 3.25 and 4.25.
    const QList<double> laps = lapsListed();
    ASSERT_EQ(laps.size(), 4) << rowsText().toStdString();
    for (int n = 0; n < 4; ++n)
        EXPECT_NEAR(laps[n], lap, 0.02) << n << "\n" << rowsText().toStdString();
    auto* table = static_cast<TResultsTableModel*>(repGen()->Grid()->model());
    const int best = table->BestLapRow();
    ASSERT_GT(best, 0);
    EXPECT_NEAR(ParseMinutes(cell(1, best)).value_or(-1.0), lap, 0.02) << rowsText().toStdString();
}

namespace
{
class LiveClockProgram : public AssembledProgram
{
protected:
    void TearDown() override
    {
        simulator.reset();
        AssembledProgram::TearDown();
    }
    /// The simulated logger's program on its circuit, at the link \a path, started afresh.
    bool startSimulator()
    {
        simulator.reset(); // the old one's pty closes, as when it is killed
        simulator = std::make_unique<SimulatedLoggerProgram>();
        const SimulatedLoggerProgram::Outcome outcome =
            simulator->start({QStringLiteral("zavo-simlogger"), QStringLiteral("--track"),
                              QStringLiteral("--link"), linkPath});
        EXPECT_TRUE(outcome.Running) << outcome.Error.toStdString();
        return outcome.Running;
    }
    TLapTiming* lapTiming() const { return subsystems.LiveDisplays->LapTiming(); }
    QString cell(int row, int column) const { return lapTiming()->SplitTimes()->CellText(row, column); }
    const TLapTimes& times() const { return lapTiming()->SplitTimes()->Times(); }
    /// The drive sample lap timing took last, by its position; -1 when none matches.
    qsizetype sampleTaken() const
    {
        constexpr double Resolution = 1e-5; // minutes, as the logger sends them
        for (qsizetype i = 0; i < drive.size(); ++i)
            if (std::fabs(lapTiming()->History().Latitude[0] - drive[i].Latitude) < Resolution &&
                std::fabs(lapTiming()->History().Longitude[0] - drive[i].Longitude) < Resolution &&
                drive[i].SpeedKnots > 0)
                return i;
        return -1;
    }

    QTemporaryDir folder;
    QString linkPath = folder.filePath(QStringLiteral("logger"));
    std::unique_ptr<SimulatedLoggerProgram> simulator;
    const SimulatedCircuit::TOptions circuit;
    const QList<SimulatedCircuit::TSample> drive = SimulatedCircuit::Drive(circuit);
};
} // namespace

// Live lap timing on the simulator's circuit, the simulator killed mid-lap and started again on the same
// link: its clock comes back at 23:59:00. The lap the restart interrupted is cut, never a lap time; the next
// crossing opens the next lap, timed on the new clock.
TEST_F(LiveClockProgram, ALoggerRestartedMidLapCutsTheLap)
{
    ASSERT_TRUE(startSimulator());
    ASSERT_TRUE(startOnStreamingLogger(linkPath)) << state().toStdString();
    main->Item(QStringLiteral("LapTiming_Item"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);
    ASSERT_TRUE(waitFor([&] { return GlobalVariables->SplitInfo.OriginSet; }));

    // The line a second and a half ahead of the vehicle, across the track as a gate set with the space bar
    // lies: the vehicle crosses it in the lap it drives.
    qsizetype now = -1;
    ASSERT_TRUE(waitFor([&] { return (now = sampleTaken()) >= 0; }));
    qsizetype line = now + 30;
    if (line + 1 >= drive.size() || drive[line].SpeedKnots == 0 || drive[line + 1].SpeedKnots == 0)
        line = circuit.StandingSamples + 30; // the circuit's next pass, once it is driven again
    TSplitRecord& gate = GlobalVariables->SplitInfo.StartFinish;
    gate.Latitude1 = (drive[line].Latitude + drive[line + 1].Latitude) / 2;
    gate.Longitude1 = (drive[line].Longitude + drive[line + 1].Longitude) / 2;
    gate.Latitude2 = drive[line - 10].Latitude;
    gate.Longitude2 = drive[line - 10].Longitude;
    ASSERT_TRUE(waitFor([&] { return times().LapCount() == 1; }));
    // Three seconds into the lap the logger is killed and started again.
    ASSERT_TRUE(waitFor([&] { return ParseMinutes(cell(1, 1)).value_or(0.0) >= 3.0; }))
        << cell(1, 1).toStdString();
    ASSERT_TRUE(startSimulator());

    // The new run drives from its standstill through the line again.
    ASSERT_TRUE(waitFor([&] { return times().LapCount() == 2; }))
        << state().toStdString() << " lap 1: " << cell(1, 1).toStdString();
    EXPECT_EQ(cell(1, 1), Translations::tr("IDS_LAPCUT"));
    EXPECT_TRUE(times().Column(1).Cut);
    EXPECT_FALSE(times().Column(1).LapTime);
    ASSERT_TRUE(waitFor([&] { return ParseMinutes(cell(1, 2)).value_or(0.0) >= 2.0; }))
        << cell(1, 2).toStdString();
    EXPECT_FALSE(times().Column(2).Cut);
}

namespace
{
/// A logged-data file whose data lines' times can be changed: each data line split around its time.
struct RetimedFile {
    struct Line {
        QByteArray Before, After;
        long long Hundredths = 0; ///< of the day
    };
    QByteArray Head; ///< up to and with the [data] line
    QList<Line> Data;

    static RetimedFile Read(const QString& path)
    {
        RetimedFile file;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return file;
        const QByteArray text = in.readAll();
        const qsizetype data = text.indexOf("[data]\r\n");
        if (data < 0) return file;
        file.Head = text.left(data + 8);
        for (const QByteArray& line : text.mid(data + 8).split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 3) continue;
            const QByteArray& time = fields[1];
            Line l;
            l.Before = fields[0];
            l.After = line.mid(fields[0].size() + 1 + time.size());
            const double t = time.toDouble();
            const long long whole = std::llround(t * 100.0);
            l.Hundredths = whole / 1000000 * 360000 + whole / 10000 % 100 * 6000 + whole % 10000;
            file.Data << l;
        }
        return file;
    }
    /// The time of data line \a n moved by \a hundredths, round the day.
    void Move(qsizetype n, long long hundredths)
    {
        constexpr long long Day = 8640000;
        Data[n].Hundredths = ((Data[n].Hundredths + hundredths) % Day + Day) % Day;
    }
    bool Write(const QString& path) const
    {
        QByteArray text = Head;
        text.reserve(Head.size() + Data.size() * 96);
        for (const Line& l : Data) {
            // Printed straight into the file's text: the tests write a file of thousands of lines many times.
            const long long h = l.Hundredths;
            char time[32];
            const int length = std::snprintf(time, sizeof time, "%02lld%02lld%05.2f", h / 360000, h / 6000 % 60,
                                             double(h % 6000) / 100.0);
            text += l.Before;
            text += ' ';
            text.append(time, length);
            text += l.After;
            text += '\n';
        }
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    }
    /// The data line logged at \a hhmmss (10:05:00.00 is 100500.00); -1 when none is.
    qsizetype At(double hhmmss) const
    {
        const long long whole = std::llround(hhmmss * 100.0);
        const long long h = whole / 1000000 * 360000 + whole / 10000 % 100 * 6000 + whole % 10000;
        for (qsizetype n = 0; n < Data.size(); ++n)
            if (Data[n].Hundredths == h) return n;
        return -1;
    }
};

/// The simulator's coastdown drive written at \a rate Hz into \a folder; empty when it could not be.
QString coastdownFile(const QTemporaryDir& folder, int rate)
{
    const QString path = folder.filePath(QStringLiteral("coastdown%1.zav").arg(rate));
    SimulatedLoggerProgram program;
    const SimulatedLoggerProgram::Outcome outcome =
        program.start({QStringLiteral("zavo-simlogger"), QStringLiteral("--write-file"), path,
                       QStringLiteral("--file-rate"), QString::number(rate)});
    return !outcome.Running && outcome.ExitCode == 0 ? path : QString();
}

/// What the program made of the main run: its time, its distance, and the load report's breaks.
struct RunSeen {
    double RunTime = 0.0; ///< the load report's
    double LastElapsed = 0.0;
    double Distance = 0.0; ///< at the last sample
    QString Gaps;
    QString Restarts;
};

QString reportLine(const QString& caption)
{
    for (const QString& line : GlobalVariables->FileData.LoadReport)
        if (line.startsWith(caption)) return line;
    return {};
}

RunSeen seen(int slot)
{
    RunSeen run;
    const int last = GlobalVariables->FileData.GetSampleCount(slot) - 1;
    run.RunTime = reportNumber(QStringLiteral("Run Time"));
    run.LastElapsed = GlobalVariables->StandardChannel.ElapsedTime.GetValue(slot, last);
    run.Distance = GlobalVariables->StandardChannel.Distance.GetValue(slot, last);
    run.Gaps = reportLine(QStringLiteral("Gaps in time"));
    run.Restarts = reportLine(QStringLiteral("Times the clock was set back"));
    return run;
}
} // namespace

// The simulator's coastdown file with corrupt times where a logger writes them: two and three in a row an
// hour off in the middle, the first time behind the run, the last one ahead, the first and the last ahead,
// and a logger restarted with its clock set back a minute. Loaded as the user loads it, each has the run
// time, the distance and the graph's axis of the file with the right times; the load report names no gap (a
// restart is none) and the restart where there is one. A reload from memory and a Cut give the same distance
// as they give for the right file.
TEST_F(FileClockProgram, CorruptTimesInACoastdownFileCostNoTimeAndNoDistance)
{
    constexpr long long AnHour = 360000;
    struct Case {
        const char* Name;
        std::function<void(RetimedFile&)> Corrupt;
        int Restarts = 0;
    };
    const std::vector<Case> cases{
        {"two times in a row an hour ahead",
         [](RetimedFile& f) {
             const qsizetype n = f.At(100500.00);
             f.Move(n, AnHour);
             f.Move(n + 1, AnHour);
         }},
        {"three times in a row an hour behind",
         [](RetimedFile& f) {
             const qsizetype n = f.At(100500.00);
             for (int k = 0; k < 3; ++k)
                 f.Move(n + k, -AnHour);
         }},
        {"the first time an hour behind", [](RetimedFile& f) { f.Move(0, -AnHour); }},
        {"the last time an hour ahead", [](RetimedFile& f) { f.Move(f.Data.size() - 1, AnHour); }},
        {"the first and the last time an hour ahead",
         [](RetimedFile& f) {
             f.Move(0, AnHour);
             f.Move(f.Data.size() - 1, AnHour);
         }},
        {"the logger restarted with its clock a minute back",
         [](RetimedFile& f) {
             for (qsizetype n = f.At(100500.00); n < f.Data.size(); ++n)
                 f.Move(n, -6000);
         },
         1},
    };
    start();
    subsystems.FileRoutines->ShowReportWindow = false;
    for (const int rate : {20, 100}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        const QString right = coastdownFile(folder, rate);
        ASSERT_FALSE(right.isEmpty());
        const RetimedFile original = RetimedFile::Read(right);
        ASSERT_GT(original.At(100500.00), 0);
        const double period = 1.0 / rate;
        const int cutFrom = 100, cutTo = 300; // samples, far from every corrupt one

        // What the right file gives: as loaded, from memory, and after the Cut.
        const auto loadAll = [&](const QString& path) {
            dialogs.pushPath(path);
            click("LoadAll_Item");
            return GlobalVariables->FileData.GetSampleCount(1) == original.Data.size();
        };
        const auto fromMemory = [&] {
            return subsystems.FileRoutines->LoadFile(1, false, true, true, false);
        };
        const auto cut = [&] { return cutBetween(cutFrom, cutTo); };
        ASSERT_TRUE(loadAll(right));
        const RunSeen loaded = seen(1);
        EXPECT_NEAR(loaded.RunTime, double(original.Data.size() - 1) * period, 0.005);
        ASSERT_TRUE(fromMemory());
        const RunSeen reloaded = seen(1);
        EXPECT_NEAR(reloaded.Distance, loaded.Distance, 1e-6);
        ASSERT_TRUE(cut());
        const RunSeen cutRun = seen(1);

        for (const Case& c : cases) {
            if (rate == 100 && c.Restarts == 0 && std::string(c.Name) != cases[0].Name) continue;
            SCOPED_TRACE(c.Name);
            RetimedFile corrupt = original;
            c.Corrupt(corrupt);
            const QString path = folder.filePath(QStringLiteral("corrupt.zav"));
            ASSERT_TRUE(corrupt.Write(path));
            ASSERT_TRUE(loadAll(path));
            const RunSeen run = seen(1);
            EXPECT_NEAR(run.RunTime, loaded.RunTime, 1e-6) << loadReport().toStdString();
            EXPECT_NEAR(run.LastElapsed, loaded.LastElapsed, 1e-6);
            EXPECT_NEAR(run.Distance, loaded.Distance, 1e-6);
            EXPECT_EQ(run.Gaps, QStringLiteral("Gaps in time :   0 (0.00 seconds)"));
            EXPECT_EQ(run.Restarts, QStringLiteral("Times the clock was set back :   %1").arg(c.Restarts));
            // The graph's axis spans the run time, not an hour more.
            click("Graph_Item");
            ASSERT_TRUE(subsystems.Graph->Exists());
            const QCPRange axis = subsystems.Graph->Menu()->Chart()->Plot()->xAxis->range();
            EXPECT_LE(axis.upper, loaded.RunTime * 1.1) << axis.lower << " to " << axis.upper;
            EXPECT_GE(axis.upper, loaded.RunTime * 0.99) << axis.lower << " to " << axis.upper;

            ASSERT_TRUE(fromMemory());
            EXPECT_NEAR(seen(1).Distance, reloaded.Distance, 1e-6);
            EXPECT_NEAR(seen(1).LastElapsed, loaded.LastElapsed, 1e-6);
            ASSERT_TRUE(cut());
            EXPECT_NEAR(seen(1).Distance, cutRun.Distance, 1e-6);
            EXPECT_NEAR(seen(1).LastElapsed, cutRun.LastElapsed, 1e-6);
        }
    }
}

// A file of two samples with an hour between their times: nothing shows the hour was a hole, so the second
// lies a period after the first, in the run time, the gaps and the distance.
TEST_F(FileClockProgram, AFileOfTwoSamplesAnHourApartTakesOnePeriod)
{
    const QString right = coastdownFile(folder, 20);
    ASSERT_FALSE(right.isEmpty());
    RetimedFile file = RetimedFile::Read(right);
    ASSERT_GT(file.Data.size(), 2);
    file.Data.resize(2);
    file.Move(1, 360000);
    const QString path = folder.filePath(QStringLiteral("two.zav"));
    ASSERT_TRUE(file.Write(path));
    start();
    subsystems.FileRoutines->ShowReportWindow = false;
    dialogs.pushPath(path);
    click("LoadAll_Item");
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 2) << loadReport().toStdString();
    const RunSeen run = seen(1);
    EXPECT_NEAR(run.RunTime, 0.05, 1e-6) << loadReport().toStdString();
    EXPECT_NEAR(run.LastElapsed, 0.05, 1e-9);
    EXPECT_EQ(run.Gaps, QStringLiteral("Gaps in time :   0 (0.00 seconds)"));
    EXPECT_EQ(run.Restarts, QStringLiteral("Times the clock was set back :   0"));
    const double kmh = GlobalVariables->StandardChannel.Velocity.GetValue(1, 0);
    EXPECT_NEAR(run.Distance, kmh / 3.6 * 0.05, 1e-3);
}

// The simulator's coastdown file with the lines of its last minute deleted but the final two: a real hole of
// 60.05 s before them, the speed falling from 55.6 to 9.3 km/h across it, which no vehicle loses in a period.
// The load report keeps the run's time with its one gap of 60.05 s, the graph's axis reaches the end, the
// distance is driven across the minute at the mean of the speeds either side, and the report generator's
// coastdown from 50 to 30 km/h finds the runs the file holds and none in the hole.
TEST_F(FileClockProgram, AHoleBeforeTheCoastdownsLastTwoSamplesKeepsItsMinuteAndMakesNoRun)
{
    const QString right = coastdownFile(folder, 20);
    ASSERT_FALSE(right.isEmpty());
    const RetimedFile original = RetimedFile::Read(right);
    ASSERT_GT(original.Data.size(), 2000);
    const long long first = original.Data.front().Hundredths, last = original.Data.back().Hundredths;
    RetimedFile holed = original;
    holed.Data.clear();
    for (qsizetype n = 0; n + 2 < original.Data.size(); ++n)
        if (original.Data[n].Hundredths <= last - 6010) holed.Data << original.Data[n];
    holed.Data << original.Data[original.Data.size() - 2] << original.Data.back();
    const QString path = folder.filePath(QStringLiteral("holed.zav"));
    ASSERT_TRUE(holed.Write(path));

    start();
    subsystems.FileRoutines->ShowReportWindow = false;
    main->Services().DataFiles->LoadPresetFile(right, 1);
    const std::map<int, QList<TRowData>> fileRuns = coastdownRuns();
    ASSERT_GE(fileRuns.size(), 5u) << rowTexts(6).join(QLatin1Char('\n')).toStdString();

    dialogs.pushPath(path);
    click("LoadAll_Item");
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), holed.Data.size());
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), holed.Data.size());
    const RunSeen run = seen(1);
    const double runTime = double(last - first) / 100.0;
    EXPECT_NEAR(run.RunTime, runTime, 1e-6) << loadReport().toStdString();
    EXPECT_NEAR(run.LastElapsed, runTime, 1e-6);
    EXPECT_EQ(run.Gaps, QStringLiteral("Gaps in time :   1 (60.05 seconds)"));
    EXPECT_EQ(run.Restarts, QStringLiteral("Times the clock was set back :   0"));
    const TStandardChannel& ch = GlobalVariables->StandardChannel;
    const int before = int(holed.Data.size()) - 3; // the sample before the hole
    const double from = ch.Velocity.GetValue(1, before), to = ch.Velocity.GetValue(1, before + 1);
    EXPECT_GT(from - to, 40.0) << from << " to " << to << " km/h";
    EXPECT_NEAR(ch.Distance.GetValue(1, before + 1) - ch.Distance.GetValue(1, before),
                (from + to) / 2.0 / 3.6 * 60.05, 1e-3);

    click("Graph_Item");
    ASSERT_TRUE(subsystems.Graph->Exists());
    const QCPRange axis = subsystems.Graph->Menu()->Chart()->Plot()->xAxis->range();
    EXPECT_GE(axis.upper, runTime * 0.99) << axis.lower << " to " << axis.upper;
    EXPECT_LE(axis.upper, runTime * 1.1) << axis.lower << " to " << axis.upper;

    // The run that lay in the deleted minute is gone with it; no test runs across the hole. The report
    // generator's clock, where the scan was seen, is the graph's.
    std::map<int, double> clock;
    const std::map<int, QList<TRowData>> runs = coastdownRuns(&clock);
    EXPECT_EQ(runs.size(), fileRuns.size() - 1) << rowTexts(6).join(QLatin1Char('\n')).toStdString();
    for (const auto& [number, rows] : runs) {
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.back().Kind, RowKind::SpeedEnd) << "run " << number;
        EXPECT_GT(rows.back().RowTime, 1.0) << "run " << number;
    }
    expectTheScansClockIsTheGraphs(clock);

    // Reloaded from memory, or cut before the hole, the run keeps the load's clock.
    expectReloadAndCutAsLoaded(100, 300);
}

// A lap log at 20 Hz with positions, round a circle of 120 m at 92.6 km/h, whose first sample is followed by
// a drop-out of 2.35 s: the vehicle is 60 m on and has turned 29 degrees, which it cannot in a period. The
// run keeps the 2.35 s as its one gap, the distance is the one driven, the lateral acceleration across the
// drop-out is the turn's 0.56 g (not 26 g over one period), and the report generator's Circuit Test times the
// laps as driven.
TEST_F(FileClockProgram, ADropOutAfterALapLogsFirstSampleKeepsItsTimeAndItsTurn)
{
    constexpr double Kmh = 92.6, Radius = 120.0;
    ReportDrives::Gate gate;
    ReportDrives::Drive drive = ReportDrives::CircleLaps(20, Kmh, Radius, 3, gate);
    drive.samples.erase(drive.samples.begin() + 1, drive.samples.begin() + 47);
    drive = SimulatedTestDrive::AtStreamResolution(drive);
    start();
    subsystems.FileRoutines->ShowReportWindow = false;
    ASSERT_TRUE(loadDrive(drive));

    const double runTime = drive.samples.back().seconds - drive.samples.front().seconds;
    EXPECT_NEAR(reportNumber(QStringLiteral("Run Time")), runTime, 0.005) << loadReport().toStdString();
    EXPECT_NEAR(lastElapsed(), runTime, 0.005);
    EXPECT_TRUE(
        GlobalVariables->FileData.LoadReport.contains(QStringLiteral("Gaps in time :   1 (2.35 seconds)")))
        << loadReport().toStdString();
    const TStandardChannel& ch = GlobalVariables->StandardChannel;
    const double g = Kmh / 3.6 * (Kmh / 3.6 / Radius) / 9.8065;
    EXPECT_NEAR(std::fabs(ch.LatAccCalc.GetValue(0, 1)), g, 0.02) << "the turn's " << g << " g";
    const int last = GlobalVariables->FileData.GetSampleCount(0) - 1;
    EXPECT_NEAR(ch.Distance.GetValue(0, last), Kmh / 3.6 * runTime, 0.5);

    std::map<int, double> clock;
    const QList<double> laps = circuitLaps(gate, clock);
    // Crossings at a quarter lap and a lap after each: three laps. The report generator's clock is the
    // graph's.
    ASSERT_EQ(laps.size(), 3) << rowsText().toStdString();
    for (const double lap : laps)
        EXPECT_NEAR(lap, ReportDrives::LapSeconds(Kmh, Radius), 0.02) << rowsText().toStdString();
    expectTheScansClockIsTheGraphs(clock);

    // Lap timing's replay of the file (a quick scan) times the same laps, none of them cut.
    main->Item(QStringLiteral("RealTimePlot"))->trigger();
    TLapTiming* lapTiming = subsystems.LiveDisplays->LapTiming();
    ASSERT_NE(lapTiming, nullptr);
    lapTiming->findChild<QAction*>(QStringLiteral("Speed0"))->trigger();
    QSignalSpy finished(lapTiming, &TLapTiming::replayFinished);
    lapTiming->MenuItem(QStringLiteral("ReplayFile"))->trigger();
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 20000));
    const TLapTimes& times = lapTiming->SplitTimes()->Times();
    ASSERT_GE(times.ColumnCount(), laps.size());
    for (int lap = 1; lap <= laps.size(); ++lap) {
        EXPECT_FALSE(times.Column(lap).Cut) << lap;
        EXPECT_NEAR(times.Column(lap).LapTime.value_or(-1.0), laps[lap - 1], 0.055) << lap;
    }
    lapTiming->MenuItem(QStringLiteral("CloseRealTimePlot"))->trigger();
    ASSERT_TRUE(waitFor([&] { return !subsystems.LiveDisplays->LapTimingOpen(); }));

    // Reloaded from memory, or cut after the drop-out, the run keeps the load's clock.
    expectReloadAndCutAsLoaded(100, 300);
}
