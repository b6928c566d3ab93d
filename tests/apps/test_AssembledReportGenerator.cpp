// The report generator in ZavoTools as assembled: opened by the main window's "Report Generator" item, its
// default-test buttons and their settings, runs started and paused only through F2/F3 of the main window's
// key hook (scan, replay and live), and its closing rules.
#include "ReportGeneratorProgram.h"

#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerProgram.h"
#include "support/SimulatedTestDrive.h"
#include "support/TestProgramDrives.h"

#include "reports/EngineHarness.h"

#include "graph/TMathsChannel_Form.h"
#include "graph/uPostProcessingService.h"
#include "link/uComms.h"
#include "reports/uBuiltInTests.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QCoreApplication>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <map>

TEST_F(ReportGeneratorProgram, TheReportGeneratorItemOpensTheWindowAndClosingStoresItsPlace)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator"));
    EXPECT_TRUE(main->NavigatorToolbar()->actions().contains(menuItem("Start_Item")));
    EXPECT_TRUE(menuItem("Start_Item")->isVisible());
    EXPECT_FALSE(menuItem("rtStart_Item")->isVisible());

    window->setGeometry(QRect(40, 300, 700, 400));
    menuItem("Close_Item")->trigger();
    ASSERT_TRUE(waitFor([this] { return !subsystems.ReportGenerator->Exists(); }));
    for (QAction* action : main->NavigatorToolbar()->actions())
        EXPECT_NE(action->objectName(), QStringLiteral("Start_Item"));
    TRegistryRoutines settings;
    const QString section = QStringLiteral("\\Window Positions\\RepGen");
    EXPECT_EQ(settings.IntegerValue(section, QStringLiteral("Width"), 0, RegistryRead, false), 700);
    EXPECT_EQ(settings.IntegerValue(section, QStringLiteral("Left"), 0, RegistryRead, false), 40);
    EXPECT_EQ(settings.IntegerValue(QStringLiteral("\\Report Generator"), QStringLiteral("Auto Save File Index"), 0,
                                    RegistryRead, false),
              1);

    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry().width(), 700);
}

TEST_F(ReportGeneratorProgram, DefaultTestButtonsKeepTheirSettingsAndAVanishedFileReturnsToTheBuiltInTest)
{
    QString gone = QStringLiteral("/nonexistent/Old Trigger.cvf");
    QString caption = QStringLiteral("Old Trigger");
    TRegistryRoutines settings;
    settings.StringValue(DefaultTests + QStringLiteral("2"), QStringLiteral("Filename"), gone, RegistryWrite, true);
    settings.StringValue(DefaultTests + QStringLiteral("2"), QStringLiteral("Caption"), caption, RegistryWrite, true);
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DefaultTestItem(2)->text(), QStringLiteral("Trigger Test"));
    EXPECT_TRUE(settings.KeyMissing(RegistryRoot::CurrentUser,
                                    QStringLiteral("\\Software\\Corvantis\\ZAVO Tools") + DefaultTests +
                                        QStringLiteral("2")));
    const QStringList captions = {QStringLiteral("Brake Test"), QStringLiteral("Trigger Test"),
                                  QStringLiteral("Circuit Test"), QStringLiteral("Accel Test"),
                                  QStringLiteral("0 - 0 Test")};
    const int icons[] = {31, 28, 30, 27, 29};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(window->DefaultTestItem(n)->text(), captions[n - 1]);
        EXPECT_EQ(settings.IntegerValue(DefaultTests + QString::number(n), QStringLiteral("Icon"), 0, RegistryRead,
                                        false),
                  icons[n - 1]);
    }

    // A chosen picture goes back with "Return to default".
    window->AssignIcon(1, 5);
    EXPECT_EQ(settings.IntegerValue(DefaultTests + QStringLiteral("1"), QStringLiteral("Icon"), 0, RegistryRead, false), 5);
    window->DefaultTestItem(1)->menu()->findChild<QAction*>(QStringLiteral("Brake_Test_Default"))->trigger();
    EXPECT_EQ(settings.IntegerValue(DefaultTests + QStringLiteral("1"), QStringLiteral("Icon"), 0, RegistryRead, false), 31);
    EXPECT_EQ(window->DefaultTestItem(1)->text(), QStringLiteral("Brake Test"));

    // The built-in test comes with its conditions and columns.
    window->DefaultTestItem(4)->trigger();
    const TTestConditions& accel = window->Model().Conditions();
    EXPECT_TRUE(accel.StartAtSpeedOn);
    EXPECT_TRUE(accel.EndOfAccelerationOn);
    EXPECT_TRUE(accel.SpeedLinesOn);
    EXPECT_EQ(accel.SpeedLineStep, 10);
    const TGridInfo& grid = window->Model().Grid();
    EXPECT_EQ(grid.Columns[0].Kind, ColumnKind::RunNumber);
    EXPECT_EQ(grid.Columns[1].Label, QStringLiteral("Speed(km/h)"));
    EXPECT_EQ(grid.Columns[3].Label, QStringLiteral("Dist(m)"));
    EXPECT_EQ(grid.Columns[6].Kind, ColumnKind::Blank);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator - Accel Test"));
    window->DefaultTestItem(3)->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator - Circuit Test"));
    EXPECT_EQ(window->Model().Conditions().TimeFormat, 1);

    // A user's test whose file went while the window was open is refused with the file's name.
    const QString file = folder.filePath(QStringLiteral("Mine.cvf"));
    QFile(file).open(QIODevice::WriteOnly);
    QString stored = file;
    settings.StringValue(DefaultTests + QStringLiteral("5"), QStringLiteral("Filename"), stored, RegistryWrite, true);
    QFile::remove(file);
    dialogs.clearCalls();
    window->DefaultTestItem(5)->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("File not found - ") + file);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator - Circuit Test"));
}

TEST_F(ReportGeneratorProgram, AScanRunsThroughF2AndEndsByItselfKeepingTheRows)
{
    const ReportDrives::Drive drive = shortDrive();
    TRepGen* window = openAccelTestOver(drive);
    ASSERT_NE(window, nullptr);

    dialogs.clearCalls();
    menuItem("Start_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    EXPECT_EQ(menuItem("Start_Item")->text(), QStringLiteral("Running"));
    ASSERT_TRUE(runEnded());
    EXPECT_EQ(menuItem("Start_Item")->text(), QStringLiteral("Scan File F2"));
    EXPECT_FALSE(window->Run().Paused);
    EXPECT_EQ(window->Run().ScanPosition, 0); // the next start begins at the first sample
    const QStringList first = rowTexts(6);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());

    main->FunctionKey(Qt::Key_F2, -1);
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(runEnded());
    const QStringList both = rowTexts(6);
    EXPECT_EQ(both.size(), 2 * first.size());
}

// A coastdown from 100 to 40 km/h never stands still, so the Accel Test never starts: each scan says so and
// leaves no row, and the rows of a later scan of another file begin at the first result row.
TEST_F(ReportGeneratorProgram, AScanThatFindsNoTestSaysSoAndLeavesNoRow)
{
    ReportDrives::Drive coastdown;
    coastdown.rateHz = 100;
    double longitude = 0.0;
    for (int k = 0; k < 2000; ++k) {
        ReportDrives::Sample sample;
        sample.seconds = 10.0 * 3600.0 + k / 100.0;
        sample.speedKmh = 100.0 - k * 0.03;
        longitude += sample.speedKmh / 3.6 / 100.0 / 1852.0 * 60.0;
        sample.longitude = longitude;
        coastdown.samples.push_back(sample);
    }
    TRepGen* window = openAccelTestOver(SimulatedTestDrive::AtStreamResolution(coastdown));
    ASSERT_NE(window, nullptr);
    const TGridInfo& grid = window->Model().Grid();
    const int firstRow = window->Model().Conditions().CommentRows + 1;
    for (int scan = 0; scan < 2; ++scan) {
        SCOPED_TRACE(scan);
        dialogs.clearCalls();
        menuItem("Start_Item")->trigger();
        ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
        ASSERT_TRUE(runEnded());
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls()[0].kind, MessageKind::Information);
        EXPECT_EQ(dialogs.calls()[0].text,
                  QStringLiteral("No test was found in this file with the current test set-up."));
        EXPECT_EQ(grid.Length, firstRow);
    }

    ASSERT_TRUE(loadDrive(shortDrive()));
    dialogs.clearCalls();
    menuItem("Start_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(runEnded());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(grid.Rows[size_t(firstRow)].Kind, RowKind::SpeedStart);
}

// The speed-line rows of a scanned standing start carry the times the engine gives for that drive.
TEST_F(ReportGeneratorProgram, TheAccelTestsSpeedLinesGetTheEnginesTimes)
{
    const ReportDrives::Drive drive = shortDrive();
    TRepGen* window = openAccelTestOver(drive);
    ASSERT_NE(window, nullptr);
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());

    EngineHarness engine;
    ApplyBuiltInTest(*engine.model, TBuiltInTest::Accel, QString());
    engine.scan(drive);
    const std::vector<int> expected = engine.rowsOf(RowKind::SpeedLine);
    ASSERT_GE(expected.size(), 5u);

    const TGridInfo& grid = window->Model().Grid();
    std::vector<int> rows;
    for (int row = 1; row < grid.Length; ++row)
        if (grid.Rows[size_t(row)].Kind == RowKind::SpeedLine)
            rows.push_back(row);
    ASSERT_EQ(rows.size(), expected.size());
    double previous = 0.0;
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const double time = cell(2, rows[k]).toDouble();
        EXPECT_GT(time, previous);
        EXPECT_NEAR(time, engine.text(2, expected[k]).toDouble(), 0.0101);
        EXPECT_EQ(cell(1, rows[k]), engine.text(1, expected[k]));
        previous = time;
    }
}

TEST_F(ReportGeneratorProgram, F3PausesAScanF2ResumesItAndClosingWaitsForThePause)
{
    start();
    ASSERT_TRUE(loadDrive(shortDrive(10000.0))); // a scan long enough to be caught running
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();

    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(window->Run().Running);
    ASSERT_TRUE(waitFor([window] { return window->Run().ScanPosition > 1000; }));
    // F2 while running changes nothing.
    main->FunctionKey(Qt::Key_F2, 0);
    EXPECT_GT(window->Run().ScanPosition, 1000);
    EXPECT_TRUE(window->Run().Running);
    // The window stays open while the run is on.
    window->close();
    EXPECT_TRUE(subsystems.ReportGenerator->Exists());
    EXPECT_TRUE(window->Run().CloseRequested);

    main->FunctionKey(Qt::Key_F3, 1);
    EXPECT_FALSE(window->Run().Running);
    EXPECT_TRUE(window->Run().Paused);
    const int pausedAt = window->Run().ScanPosition;
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Run().ScanPosition, pausedAt);

    main->FunctionKey(Qt::Key_F2, -1); // resumes where it stopped
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    EXPECT_FALSE(window->Run().Paused);
    ASSERT_TRUE(waitFor([window, pausedAt] { return window->Run().ScanPosition > pausedAt + 1000; }));

    main->FunctionKey(Qt::Key_F3, 1);
    window->close();
    EXPECT_TRUE(waitFor([this] { return !subsystems.ReportGenerator->Exists(); }));
}

TEST_F(ReportGeneratorProgram, ReplayFeedsTheLiveSampleAndAFactorAboveMaxScans)
{
    const ReportDrives::Drive drive = shortDrive();
    TRepGen* window = openAccelTestOver(drive);
    ASSERT_NE(window, nullptr);
    TComms& comms = link().Comms();

    menuItem("MaxReplay_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    EXPECT_TRUE(window->Run().ReplayOn);
    EXPECT_DOUBLE_EQ(window->Run().ReplayFrequency, 20.0 * 250);
    // The live sample follows the replay.
    ASSERT_TRUE(waitFor([&] { return comms.Speed > 50; }));
    ASSERT_TRUE(runEnded());
    EXPECT_NEAR(comms.Speed, drive.samples.back().speedKmh, 0.001);
    const QStringList replayed = rowTexts(6);

    window->Reset();
    main->FunctionKey(Qt::Key_F2, 251);
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    EXPECT_FALSE(window->Run().ReplayOn);
    ASSERT_TRUE(runEnded());
    EXPECT_EQ(rowTexts(6), replayed);
}

TEST_F(ReportGeneratorProgram, TheMathsChannelItemNeedsAFileAndOpensTheMathsDialog)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    dialogs.clearCalls();
    menuItem("MathsChannel_Item")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("No file loaded"));
    ASSERT_TRUE(loadDrive(shortDrive()));
    menuItem("MathsChannel_Item")->trigger();
    EXPECT_NE(subsystems.PostProcessing->MathsWindow(), nullptr);
}

// With the logger as the source, the item opens the maths dialog on the live stream's channels, and Enter stores
// the formulas without a file loaded.
TEST_F(ReportGeneratorProgram, LiveTheMathsChannelItemOffersTheStreamsChannelsAndEnterApplies)
{
    SimulatedLogger sim;
    ASSERT_TRUE(sim.isOpen());
    SimulatedTestDrive::Prepare(sim);
    ASSERT_TRUE(startOnLogger(sim, shortDrive().samples.front()));
    ASSERT_TRUE(GlobalVariables->RealTimeMode);
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    dialogs.clearCalls();
    menuItem("MathsChannel_Item")->trigger();
    TMathsChannel_Form* dialog = subsystems.PostProcessing->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    QStringList listed;
    for (int row = 0; row < dialog->ChannelList(3)->count(); ++row)
        listed << dialog->ChannelList(3)->item(row)->text();
    // The stream's list, not the loaded file's: its fixed channels start it and no file channel follows.
    ASSERT_GE(listed.size(), 7);
    EXPECT_EQ(listed.mid(0, 3), QStringList({QStringLiteral("A - Satellites"), QStringLiteral("B - UTC Time"),
                                             QStringLiteral("C - Speed")}));
    EXPECT_TRUE(listed.contains(QStringLiteral("Y - Speed Quality")));
    EXPECT_FALSE(dialog->Item(QStringLiteral("Calc_Item"))->isVisible());
    EXPECT_TRUE(dialog->Item(QStringLiteral("Apply_Item"))->isVisible());

    dialog->ExpressionEdit(1)->setText(QStringLiteral("c*3.6"));
    QTest::keyClick(dialog->ExpressionEdit(1), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(GlobalVariables->MathsData.Formula[0], QStringLiteral("C*3.6"));
}

// A rate and a default-test button: the Accel Test, or the Trigger Test over a trigger press with an
// event time.
class LiveReportGenerator : public ReportGeneratorProgram, public ::testing::WithParamInterface<std::tuple<int, int>>
{
};

TEST_P(LiveReportGenerator, ALiveTestRunsBehindTheStreamAndGivesTheRowsOfTheFile)
{
    SimulatedLogger sim;
    ASSERT_TRUE(sim.isOpen());
    SimulatedTestDrive::Prepare(sim);
    const int rate = std::get<0>(GetParam());
    const int button = std::get<1>(GetParam());
    ReportDrives::Drive drive = shortDrive(2.0, rate);
    if (button == 2) {
        const int press = int(drive.samples.size()) - 3 * rate; // while braking
        ReportDrives::PressTrigger(drive, press, 0.5 / rate, rate);
    }
    ASSERT_TRUE(startOnLogger(sim, drive.samples[0]));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(menuItem("rtStart_Item")->isVisible());
    EXPECT_FALSE(menuItem("Start_Item")->isVisible());
    window->DefaultTestItem(button)->trigger();

    menuItem("rtStart_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(streamDrive(sim, drive));
    EXPECT_EQ(GlobalVariables->ZAVOType.LogRate, rate);
    EXPECT_FALSE(window->Feeder().WarmingUp());
    main->FunctionKey(Qt::Key_F3, 1);
    ASSERT_FALSE(window->Run().Running);
    const QStringList live = rowTexts(8);
    const TZAVOType logger = GlobalVariables->ZAVOType;
    ASSERT_FALSE(live.isEmpty());

    // The same drive from a file gives the same rows.
    window->close();
    ASSERT_TRUE(waitFor([this] { return !subsystems.ReportGenerator->Exists(); }));
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(waitFor([] { return !GlobalVariables->RealTimeMode; }));
    ASSERT_TRUE(loadDrive(drive));
    // The file was logged by the same logger: its latency and event-time kind correct the trigger rows.
    GlobalVariables->ZAVOType = logger;
    window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(button)->trigger();
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());
    EXPECT_EQ(rowTexts(8).join(QLatin1Char('\n')).toStdString(), live.join(QLatin1Char('\n')).toStdString());
}

// A live run ties its extra-channel columns to the stream's channels when it starts, also when no channel
// list came since the columns were set.
TEST_F(ReportGeneratorProgram, ALiveRunTiesItsExtraChannelColumnsToTheStreamAtTheStart)
{
    SimulatedLogger sim;
    ASSERT_TRUE(sim.isOpen());
    SimulatedTestDrive::Prepare(sim);
    const ReportDrives::Drive drive = shortDrive();
    ASSERT_TRUE(startOnLogger(sim, drive.samples[0]));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    TComms& comms = link().Comms();
    comms.AvailableChannels = {TAvailableCAN{QStringLiteral("Brake"), QStringLiteral("bar"), QString(), 0},
                               TAvailableCAN{QStringLiteral("Pedal"), QStringLiteral("%"), QString(), 0}};
    TColumnData& column = window->Model().Grid().Columns[6];
    column.SetKind(ColumnKind::LiveExtraFirst + 2);
    column.Label = QStringLiteral("Pedal (%)");
    column.LiveChannel = 0;

    menuItem("rtStart_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    EXPECT_EQ(window->Model().Grid().Columns[6].LiveChannel, 2);
    EXPECT_EQ(window->Model().Grid().Columns[6].Kind, ColumnKind::LiveExtraFirst + 2);
    main->FunctionKey(Qt::Key_F3, 1);
}

// The simulator's stop-and-go drive pulls away at 2.5 m/s^2: each 10 km/h more takes 10 / 3.6 / 2.5 = 1.11 s,
// so the Accel Test's speed lines up to its 60 km/h lie 1.11 s apart, as a car's would.
TEST_F(ReportGeneratorProgram, TheAccelTestOnTheStopAndGoDriveGivesBelievableTimes)
{
    SimulatedLogger sim;
    ASSERT_TRUE(sim.isOpen());
    SimulatedTestDrive::Prepare(sim);
    ReportDrives::Drive drive;
    drive.rateHz = 20;
    double north = 0.0; // minutes
    for (int k = 0; k <= int((SimulatedDrives::StopAndGoCycleSeconds() + 1.0) * 20); ++k) {
        ReportDrives::Sample sample;
        sample.seconds = 11 * 3600 + k / 20.0;
        sample.speedKmh = SimulatedDrives::StopAndGoKnotsAt(k / 20.0) * 1.852;
        sample.heading = 0.0;
        north += sample.speedKmh / 3.6 / 20.0 / 1852.0;
        sample.latitude = 3000.0 + north;
        sample.longitude = 60.0;
        drive.samples.push_back(sample);
    }
    drive = SimulatedTestDrive::AtStreamResolution(drive);
    ASSERT_TRUE(startOnLogger(sim, drive.samples[0]));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger(); // the Accel Test
    menuItem("rtStart_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(streamDrive(sim, drive));
    main->FunctionKey(Qt::Key_F3, 1);
    ASSERT_FALSE(window->Run().Running);

    const TGridInfo& grid = window->Model().Grid();
    std::vector<double> times;
    for (int row = 1; row < grid.Length; ++row) {
        if (grid.Rows[size_t(row)].Kind != RowKind::SpeedLine || cell(2, row).isEmpty())
            continue;
        bool number = false;
        const double time = cell(2, row).toDouble(&number);
        if (number && time > 0.0)
            times.push_back(time);
    }
    QStringList all;
    for (int row = 1; row < grid.Length; ++row)
        all << QString::number(int(grid.Rows[size_t(row)].Kind)) + QLatin1Char(':') + cell(1, row) + QLatin1Char('|') + cell(2, row);
    ASSERT_GE(times.size(), 3u) << all.join(QLatin1Char('\n')).toStdString();
    for (size_t k = 1; k < times.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(times[k] - times[k - 1], 10.0 / 3.6 / 2.5, 0.06);
    }
}

// The Accel Test starts where the vehicle pulls away from standstill: the simulator's coastdown file, whose
// vehicle is already rolling at its first sample and never stops, gives no test at all; the same drive
// standing first, and a standing start, give their full rows from a start at 0 s.
TEST_F(ReportGeneratorProgram, TheAccelTestStartsOnlyFromStandstillSeenInTheFile)
{
    struct Case {
        const char* name;
        std::function<int(const QString& path)> write; ///< the samples written, -1 when it failed
        QStringList rows; ///< run | speed | time | distance | graph | description
    };
    const auto simulator = [](const char* rate) {
        return [rate](const QString& path) {
            SimulatedLoggerProgram program;
            const SimulatedLoggerProgram::Outcome outcome =
                program.start({QStringLiteral("zavo-simlogger"), QStringLiteral("--write-file"), path,
                               QStringLiteral("--file-rate"), QLatin1String(rate)});
            Drives::CoastdownOptions options;
            options.RateHz = QString::fromLatin1(rate).toInt();
            return !outcome.Running && outcome.ExitCode == 0 ? int(Drives::Coastdown(options).size()) : -1;
        };
    };
    const auto standingFirst = [](const QString& path) {
        Drives::CoastdownOptions options;
        options.Runs = 1;
        std::vector<Drives::Sample> drive(40);
        for (size_t k = 0; k < drive.size(); ++k)
            drive[k].Time = options.StartTime - std::uint32_t(5 * (drive.size() - k));
        const std::vector<Drives::Sample> coastdown = Drives::Coastdown(options);
        drive.insert(drive.end(), coastdown.begin(), coastdown.end());
        return Drives::WriteDriveFile(path, drive, 20) ? int(drive.size()) : -1;
    };
    const auto standingStart = [](const QString& path) {
        const ReportDrives::Drive drive = shortDrive();
        return SimulatedTestDrive::WriteZav(path, drive) ? int(drive.samples.size()) : -1;
    };
    const Case cases[] = {
        {"coastdown file at 100 Hz", simulator("100"), {}},
        {"coastdown file at 20 Hz", simulator("20"), {}},
        {"coastdown standing first",
         standingFirst,
         {QStringLiteral("1|0.00|0|0.00||Speed Start"), QStringLiteral("1|10.00|2.48|6.41||Speed Line"),
          QStringLiteral("1|20.00|7.91|29.09||Speed Line"), QStringLiteral("1|30.00|13.19|65.75||Speed Line"),
          QStringLiteral("1|40.00|18.67|118.98||Speed Line"),
          QStringLiteral("1|50.00|23.95|184.87||Speed Line")}},
        {"standing start",
         standingStart,
         {QStringLiteral("1|0.00|0|0.00||Speed Start"), QStringLiteral("1|10.00|0.66|0.98||Speed Line"),
          QStringLiteral("1|20.00|1.39|4.05||Speed Line"), QStringLiteral("1|30.00|2.15|9.35||Speed Line"),
          QStringLiteral("1|40.00|2.95|17.09||Speed Line"), QStringLiteral("1|50.00|3.78|27.47||Speed Line"),
          QStringLiteral("1|60.00|4.64|40.72||Speed Line"), QStringLiteral("1|70.00|5.55|57.13||Speed Line"),
          QStringLiteral("1|80.00|6.51|77.01||Speed Line"), QStringLiteral("1|90.00|7.51|100.74||Speed Line"),
          QStringLiteral("1|100.00|8.57|128.73||Speed Line"),
          QStringLiteral("1|110.00|9.70|161.65||Speed Line"),
          QStringLiteral("1|90.66|12.80|253.60||End of Accel")}},
    };

    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("start.zav"));
        const int samples = c.write(path);
        ASSERT_GT(samples, 0);
        main->Services().DataFiles->LoadPresetFile(path, 1);
        ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), samples);
        menuItem("Reset_Item")->trigger();
        main->FunctionKey(Qt::Key_F2, 0);
        ASSERT_TRUE(runEnded(60000));
        EXPECT_EQ(rowTexts(6), c.rows) << rowTexts(6).join(QLatin1Char('\n')).toStdString();
    }
}

// The simulator's coastdown file, its speeds in quarter knots: in every run, a test from 50 km/h decreasing
// that ends at 30 km/h decreasing ends where a scan going on to 25 km/h writes its 30 km/h speed line.
TEST_F(ReportGeneratorProgram, EveryCoastdownRunEndsAtTheSpeedLineOfItsEndSpeed)
{
    const QString path = folder.filePath(QStringLiteral("coastdown.zav"));
    SimulatedLoggerProgram program;
    const SimulatedLoggerProgram::Outcome outcome = program.start(
        {QStringLiteral("zavo-simlogger"), QStringLiteral("--write-file"), path, QStringLiteral("--file-rate"),
         QStringLiteral("20")});
    ASSERT_TRUE(!outcome.Running && outcome.ExitCode == 0);
    start();
    main->Services().DataFiles->LoadPresetFile(path, 1);
    ASSERT_GT(GlobalVariables->FileData.GetSampleCount(0), 0);
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger(); // its columns, and speed lines every 10 km/h
    // Run number to the time of its row at 30 km/h.
    const auto rowsAt30 = [&](double endKmh) {
        coastdown(window->Model().Conditions(), 50.0, endKmh);
        menuItem("Reset_Item")->trigger();
        main->FunctionKey(Qt::Key_F2, 0);
        std::map<int, double> times;
        if (!runEnded(60000))
            return times;
        const TGridInfo& grid = window->Model().Grid();
        for (int row = 1; row < grid.Length; ++row) {
            const TRowData& data = grid.Rows[size_t(row)];
            if ((data.Kind == RowKind::SpeedEnd || data.Kind == RowKind::SpeedLine) && data.RowSpeed == 30.0)
                times[data.RunNumber] = data.RowTime;
        }
        return times;
    };
    const std::map<int, double> ends = rowsAt30(30.0);
    const std::map<int, double> lines = rowsAt30(25.0);
    ASSERT_GE(ends.size(), 5u) << rowTexts(6).join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(ends.size(), lines.size());
    for (const auto& [run, time] : ends) {
        ASSERT_TRUE(lines.count(run)) << run;
        EXPECT_NEAR(time, lines.at(run), 1e-6) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, LiveReportGenerator,
                         ::testing::Combine(::testing::Values(10, 20, 50, 100), ::testing::Values(4, 2)));

// A picture of the window after a scan, for a person to look at (ZAVO_SCREENSHOT_DIR).
TEST_F(ReportGeneratorProgram, PictureOfTheReportGenerator)
{
    const QString pictures = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (pictures.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    start();
    ASSERT_TRUE(loadDrive(shortDrive()));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());
    window->raise();
    waitFor([] { return false; }, 500);
    main->grab().save(pictures + QStringLiteral("/repgen_main.png"));
    window->grab().save(pictures + QStringLiteral("/repgen_window.png"));
}

// "Load into RepGen" on the logger source takes the program to the file source, so Start scans the file
// loaded; the file stays in the run slot, and the window is there to start it.
TEST_F(ReportGeneratorProgram, LoadIntoRepGenOnTheLoggerSourceMakesStartScanTheFile)
{
    SimulatedLogger sim;
    const ReportDrives::Drive drive = shortDrive();
    ASSERT_TRUE(startOnLogger(sim, drive.samples.front()));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    EXPECT_TRUE(menuItem("rtStart_Item")->isVisible());
    const QString path = folder.filePath(QStringLiteral("drive.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, drive));

    dialogs.clearCalls();
    dialogs.pushPath(path);
    menuItem("LoadRun_Item")->trigger();
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), int(drive.samples.size()));
    ASSERT_TRUE(waitFor([this] { return repGen() != nullptr && repGen()->KeysEnabled(); }));
    window = repGen();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(menuItem("Start_Item")->isVisible());
    EXPECT_FALSE(menuItem("rtStart_Item")->isVisible());

    const int fedBefore = window->Model().Data().SampleCount;
    menuItem("Start_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(runEnded());
    EXPECT_GE(window->Model().Data().SampleCount - fedBefore, int(drive.samples.size()) - 1);
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(0), int(drive.samples.size()));
}

// "Cross start/finish line" and "Cross finish line" ticked together: a test starts at whichever of the two
// gates the vehicle crosses, the finish gate as well as the start/finish gate.
TEST_F(ReportGeneratorProgram, WithBothStartLinesTickedATestStartsAtEitherGate)
{
    // 72 km/h round a 100 m circle from its east point: 0.2 rad/s, a lap in 31.4 s, 3.5 laps. The finish gate
    // is set at sample 80 (0.8 rad, heading 314.2), the start/finish gate lies at the north point (pi/2).
    ReportDrives::Gate startFinish;
    const ReportDrives::Drive drive = ReportDrives::CircleLaps(20, 72.0, 100.0, 3, startFinish);
    start();
    const QString path = folder.filePath(QStringLiteral("circle.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, drive));
    main->Services().DataFiles->LoadPresetFile(path, 1);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), int(drive.samples.size()));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    TSplitInfo& gates = GlobalVariables->SplitInfo;
    gates.StartFinish = {startFinish.longitude1, startFinish.latitude1, startFinish.longitude2, startFinish.latitude2, {}};
    const TStandardChannel& ch = GlobalVariables->StandardChannel;
    gates.Finish = {ch.Longitude.GetValue(0, 80), ch.Latitude.GetValue(0, 80), ch.Longitude.GetValue(0, 70),
                    ch.Latitude.GetValue(0, 70), {}};

    TTestConditions& tc = window->Model().Conditions();
    tc = TTestConditions();
    tc.StartLineOn = true;
    tc.StartFinishLineOn = true;
    tc.EndTimeOn = true;
    tc.EndTime = 1.0; // ends long before the next gate, 3.9 s on
    tc.ContinuousTesting = true;
    window->Model().Grid().Columns[0].SetKind(ColumnKind::Description);
    window->Model().Grid().Columns[1].SetKind(ColumnKind::Heading);
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());

    const TGridInfo& grid = window->Model().Grid();
    QList<double> startHeadings;
    for (int row = 1; row < grid.Length; ++row)
        if (grid.Rows[size_t(row)].Kind == RowKind::LineStart)
            startHeadings << cell(1, row).toDouble();
    // Each lap passes the finish gate, then the start/finish gate: four of each in 3.5 laps.
    ASSERT_EQ(startHeadings.size(), 8) << rowTexts(2).join(QLatin1Char('\n')).toStdString();
    for (int n = 0; n < 8; ++n)
        EXPECT_NEAR(std::remainder(startHeadings[n] - (n % 2 == 0 ? 314.2 : 270.0), 360.0), 0.0, 1.0) << n;
}
