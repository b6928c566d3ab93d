// Lap timing in ZavoTools as assembled: opened by "Lap Timing" on a simulated logger driving a circuit, the
// start/finish gate set with the space bar on the circuit track, the laps the simulator drove found in the
// split-times grid, the times saved and printed, and the windows it hid given back when it closes; and
// "Real Time Plot" replaying a loaded file of the same drive as a quick scan and at 5x.
#include "AssembledProgram.h"

#include "support/SimulatedCircuit.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerProgram.h"

#include "core/uChannelStorage.h"
#include "core/uMathsFunctions.h"
#include "live/uCircuitTrack.h"
#include "live/uLapTiming.h"
#include "live/uLiveAlerter.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uSplitTimes.h"
#include "platform/AppMessages.h"
#include "platform/Printing.h"
#include "platform/Translations.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QLineEdit>
#include <QWidgetAction>

#include <qcustomplot.h>

#include <cmath>
#include <numbers>

namespace
{
SimulatedCircuit::TOptions circuit()
{
    SimulatedCircuit::TOptions options;
    options.RadiusMetres = 60;
    options.Laps = 4;
    options.DropOutEvery = 0;
    return options;
}

// "mm:ss.ss" in seconds.
double seconds(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toDouble() : -1;
}

// Seconds from one time of day to a later one, across midnight too.
double between(double from, double to)
{
    const double d = to - from;
    return d < 0 ? d + 86400 : d;
}

bool writeZav(const QString& path, const QList<SimulatedCircuit::TSample>& drive, int rate);

class LapTimingProgram : public AssembledProgram
{
protected:
    void TearDown() override
    {
        feeder.stop();
        (void)Printing::setChooser({});
        AssembledProgram::TearDown();
    }
    TLapTiming* lapTiming() const { return subsystems.LiveDisplays->LapTiming(); }
    QAction* menuItem(const char* name) const { return lapTiming()->MenuItem(QString::fromLatin1(name)); }
    QString cell(int row, int column) const { return lapTiming()->SplitTimes()->CellText(row, column); }

    // Sends the drive to the program a few samples per tick, up to sample \a until; with 0 the first
    // standing sample again and again. A tick waits while the program has not taken the last sample, which a
    // full line would lose.
    void feedUntil(int until)
    {
        feedLimit = until;
        if (feeder.isActive())
            return;
        QObject::connect(&feeder, &QTimer::timeout, &sim, [this] {
            if (feedLimit == 0) {
                SimulatedCircuit::Apply(sim, drive[0]);
                sim.sendSample();
                return;
            }
            for (int n = 0; n < 4 && sent < feedLimit && sent < drive.size() && sim.lineFree(); ++n) {
                SimulatedCircuit::Apply(sim, drive[sent++]);
                sim.sendSample();
            }
        });
        feeder.start(10);
    }
    bool lapTimingTook(qsizetype index) const
    {
        constexpr double Resolution = 1e-5; // minutes, as the logger sends them
        return lapTiming() != nullptr &&
               std::fabs(lapTiming()->History().Latitude[0] - drive[index].Latitude) < Resolution &&
               std::fabs(lapTiming()->History().Longitude[0] - drive[index].Longitude) < Resolution;
    }
    // The laps of the grid against the laps driven through the gate at sample \a gateSample: the grid's times
    // are differences of the detecting samples' times, each within one sample period of the driven pass.
    // \a crossedAtGate: the vehicle's step onto the gate opened the first lap too.
    void expectDrivenLaps(int gateSample, bool crossedAtGate)
    {
        QList<double> passes = SimulatedCircuit::PassTimes(options, gateSample);
        if (crossedAtGate)
            passes.prepend(drive[gateSample].Time / 100.0);
        ASSERT_GE(passes.size(), 3);
        const TSplitTimes& splits = *lapTiming()->SplitTimes();
        ASSERT_EQ(splits.Times().ColumnCount(), passes.size());
        for (int lap = 1; lap < passes.size(); ++lap)
            EXPECT_NEAR(seconds(cell(1, lap)), between(passes[lap - 1], passes[lap]), 2.0 / options.RateHz + 0.01)
                << lap;
    }

    // The program started on the streaming logger with lap timing open, its gate set with the space bar at
    // \a gateSample.
    void setGateWithTheSpaceBar(int gateSample)
    {
        feedUntil(0);
        ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
        main->Item(QStringLiteral("LapTiming_Item"))->trigger();
        ASSERT_NE(lapTiming(), nullptr);
        ASSERT_NE(lapTiming()->Track(), nullptr);
        feedUntil(gateSample + 1);
        ASSERT_TRUE(waitFor([&] { return lapTimingTook(gateSample); }));
        QTest::keyClick(lapTiming()->Track(), Qt::Key_Space);
        ASSERT_TRUE(GlobalVariables->SplitInfo.StartFinish.IsSet());
    }

    // The simulator's own circuit (\a drives of it, one after the other) through lap timing, its gate set
    // with the space bar at \a gateSample; returns once lap timing has taken the last sample.
    void timeSimulatorCircuit(int drives, int gateSample)
    {
        options = SimulatedCircuit::TOptions();
        drive.clear();
        for (int n = 0; n < drives; ++n)
            drive += SimulatedCircuit::Drive(options);
        ASSERT_NO_FATAL_FAILURE(setGateWithTheSpaceBar(gateSample));
        feedUntil(int(drive.size()));
        ASSERT_TRUE(waitFor([&] { return sent == drive.size() && lapTimingTook(drive.size() - 1); }, 60000));
    }

    /// Starts the program with \a drive loaded as a file logged at \a rate Hz and "Real Time Plot" open.
    void openRealTimePlotOn(const QList<SimulatedCircuit::TSample>& drive, int rate)
    {
        start();
        const QString path = files.filePath(QStringLiteral("replayed.zav"));
        ASSERT_TRUE(writeZav(path, drive, rate));
        main->Services().DataFiles->LoadPresetFile(path, 1);
        ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), drive.size());
        main->Item(QStringLiteral("RealTimePlot"))->trigger();
        ASSERT_NE(lapTiming(), nullptr);
    }
    /// Sets \a gate across the track where the loaded file's vehicle was at \a sample, from where it was ten
    /// samples before: the step onto that sample is its crossing.
    static void setGateAt(TSplitRecord& gate, int sample);

    QTemporaryDir files;
    SimulatedLogger sim;
    SimulatedCircuit::TOptions options = circuit();
    QList<SimulatedCircuit::TSample> drive = SimulatedCircuit::Drive(options);
    QTimer feeder;
    qsizetype sent = 0;
    qsizetype feedLimit = 0;
};
} // namespace

TEST_F(LapTimingProgram, TimesTheLapsOfALiveCircuitFromAGateSetWithTheSpaceBar)
{
    const int gateSample = options.StandingSamples + 80;
    feedUntil(0);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("NewWindow_Item"))->trigger();
    ASSERT_EQ(subsystems.LiveDisplays->LiveWindows().size(), 1);
    auto* liveWindow = qobject_cast<QWidget*>(subsystems.LiveDisplays->LiveWindows().first());
    ASSERT_TRUE(liveWindow->isVisible());

    main->Item(QStringLiteral("LapTiming_Item"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);
    TCircuitTrack* track = lapTiming()->Track();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->isVisible());
    EXPECT_TRUE(lapTiming()->SplitTimes()->isVisible());
    EXPECT_FALSE(liveWindow->isVisible());
    EXPECT_FALSE(main->Item(QStringLiteral("Graph_Item"))->isEnabled());
    EXPECT_TRUE(main->NavigatorToolbar()->actions().contains(menuItem("SaveLapTimes")));
    EXPECT_FALSE(menuItem("ReplayFile")->isVisible()); // the logger is the source

    feedUntil(gateSample + 1);
    ASSERT_TRUE(waitFor([&] { return lapTimingTook(gateSample); }));
    ASSERT_TRUE(GlobalVariables->SplitInfo.OriginSet);
    QTest::keyClick(track, Qt::Key_Space);
    ASSERT_TRUE(GlobalVariables->SplitInfo.StartFinish.IsSet());
    EXPECT_NEAR(GlobalVariables->SplitInfo.StartFinish.Latitude1, drive[gateSample].Latitude, 1e-5);
    feedUntil(gateSample + 200); // half way round the next lap
    ASSERT_TRUE(waitFor([&] { return lapTimingTook(gateSample + 199); }));
    // Pictures for a look by eye when ZAVO_SCREENSHOT_DIR is set.
    if (const QByteArray out = qgetenv("ZAVO_SCREENSHOT_DIR"); !out.isEmpty()) {
        const QString folder = QString::fromLocal8Bit(out);
        (void)main->grab().save(folder + QStringLiteral("/laptiming-main.png"));
        (void)lapTiming()->Track()->grab().save(folder + QStringLiteral("/laptiming-track.png"));
        (void)lapTiming()->SplitTimes()->grab().save(folder + QStringLiteral("/laptiming-splits.png"));
        if (QScreen* screen = QGuiApplication::primaryScreen())
            (void)screen->grabWindow(0).save(folder + QStringLiteral("/laptiming-screen.png"));
    }

    feedUntil(int(drive.size()));
    ASSERT_TRUE(waitFor([&] { return sent == drive.size() && lapTimingTook(drive.size() - 1); }, 20000));
    EXPECT_EQ(lapTiming()->SplitTimes()->Times().LapCount(), lapTiming()->SplitTimes()->Times().ColumnCount());
    expectDrivenLaps(gateSample, false);

    // Saved as text although the name says csv (the second filter), then as CSV that Python reads.
    QTemporaryDir folder;
    dialogs.pushPath(folder.filePath(QStringLiteral("laps.csv")));
    dialogs.pushFilter(1);
    ASSERT_TRUE(lapTiming()->SaveLapTimes());
    QFile text(folder.filePath(QStringLiteral("laps.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const int lastSectorRow = GlobalVariables->Constants.NumberOfSplits + 2;
    EXPECT_TRUE(text.readAll().startsWith("Last sector time = " + cell(lastSectorRow, 1).toUtf8() + "\r\nLap Time = "));
    dialogs.pushPath(folder.filePath(QStringLiteral("laps")));
    dialogs.pushFilter(0);
    menuItem("SaveLapTimes")->trigger();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\nrows=list(csv.reader(open(sys.argv[1],newline='')))\n"
                                 "print(rows[0][1], rows[1][1], len(rows))"),
                  folder.filePath(QStringLiteral("laps.csv"))});
    ASSERT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("Lap 1 %1 %2").arg(cell(1, 1)).arg(GlobalVariables->Constants.NumberOfSplits + 3));

    // A folder that cannot take the file: told, and nothing claims success.
    dialogs.clearCalls();
    dialogs.pushPath(folder.filePath(QStringLiteral("missing/laps.csv")));
    dialogs.pushFilter(0);
    EXPECT_FALSE(lapTiming()->SaveLapTimes());
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.calls().last().text.startsWith(QStringLiteral("Unable to create")));

    // "Print": the track on a landscape page, the times on a portrait one.
    const QString pdf = folder.filePath(QStringLiteral("laps.pdf"));
    (void)Printing::setChooser([&](QPrinter& printer, QWidget*, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    menuItem("PrintAll")->trigger();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray document = printed.readAll();
    EXPECT_TRUE(document.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(document).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 2);

    menuItem("CloseRealTimePlot")->trigger();
    ASSERT_TRUE(waitFor([&] { return !subsystems.LiveDisplays->LapTimingOpen(); }));
    EXPECT_TRUE(liveWindow->isVisible());
    EXPECT_TRUE(main->Item(QStringLiteral("Graph_Item"))->isEnabled());
}

// A packet lost at 20 Hz makes the logger record's rate 10 Hz until a packet after it steps 5 hundredths on;
// lap timing's clock keeps the logger's 20 Hz. The sample that ends the first lap comes the packet after the
// one following the lost one, its time an hour off: it lies one of the logger's periods after the sample
// before, where it was driven, and the lap is timed as driven.
TEST_F(LapTimingProgram, ALostPacketDoesNotChangeThePeriodsTheLapsClockTakes)
{
    const int gateSample = options.StandingSamples + 80;
    ASSERT_NO_FATAL_FAILURE(setGateWithTheSpaceBar(gateSample));

    // The samples that cross the line next, as the logger sends their positions: the lap's start and end.
    const auto asSent = [](double minutes) { return std::round(minutes * 100000.0) / 100000.0; };
    TLapTimes line(GlobalVariables->SplitInfo);
    QList<qsizetype> crossings;
    for (qsizetype i = gateSample + 1; i < drive.size() && crossings.size() < 2; ++i) {
        TLapSample s;
        s.Time = drive[i].Time / 100.0;
        s.Latitude = asSent(drive[i].Latitude);
        s.Longitude = asSent(drive[i].Longitude);
        s.PreviousLatitude = asSent(drive[i - 1].Latitude);
        s.PreviousLongitude = asSent(drive[i - 1].Longitude);
        s.SpeedKnots = drive[i].SpeedKnots;
        if (line.Update(s, 0, false, options.RateHz, QDateTime()).StartFinish)
            crossings << i;
    }
    ASSERT_EQ(crossings.size(), 2);
    const qsizetype end = crossings[1];
    const double lap = between(drive[crossings[0]].Time / 100.0, drive[end].Time / 100.0);
    drive[end].Time = (drive[end].Time + 360000) % 8640000;
    drive.removeAt(end - 2);

    feedUntil(int(end));
    ASSERT_TRUE(waitFor([&] { return lapTimingTook(end - 1); }, 20000));
    ASSERT_EQ(lapTiming()->SplitTimes()->Times().LapCount(), 2) << cell(1, 1).toStdString();
    EXPECT_NEAR(seconds(cell(1, 1)), lap, 0.005) << cell(1, 1).toStdString();
}

// Closing the Real Time Plot opens the report generator it closed before it shows the windows it hid: a window
// shown later stands over the ones before it, and the live windows and Disk Logging stood over the report
// generator before the plot was opened.
TEST_F(LapTimingProgram, TheWindowsThePlotHidAreShownOverTheReportGeneratorItOpensAgain)
{
    feedUntil(0);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    if (subsystems.ReportGenerator->RepGen() == nullptr)
        main->Item(QStringLiteral("ppRepGen_Item"))->trigger();
    ASSERT_TRUE(waitFor([&] { return subsystems.ReportGenerator->RepGen() != nullptr; }));
    main->Item(QStringLiteral("NewWindow_Item"))->trigger();
    ASSERT_FALSE(subsystems.LiveDisplays->LiveWindows().isEmpty());
    const QPointer<QWidget> liveWindow =
        qobject_cast<QWidget*>(subsystems.LiveDisplays->LiveWindows().first());
    main->Item(QStringLiteral("RealTimePlot"))->trigger();
    ASSERT_TRUE(waitFor([&] { return lapTiming() != nullptr && subsystems.ReportGenerator->RepGen() == nullptr; }));
    ASSERT_FALSE(liveWindow->isVisible());

    struct ShowOrder : QObject {
        QList<QPointer<QWidget>> shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow())
                shown.append(static_cast<QWidget*>(watched));
            return false;
        }
    } order;
    qApp->installEventFilter(&order);
    menuItem("CloseRealTimePlot")->trigger();
    ASSERT_TRUE(waitFor([&] {
        return !subsystems.LiveDisplays->LapTimingOpen() && subsystems.ReportGenerator->RepGen() != nullptr &&
               subsystems.ReportGenerator->RepGen()->isVisible() && liveWindow->isVisible();
    }));
    qApp->removeEventFilter(&order);
    const qsizetype repGenShown = order.shown.indexOf(subsystems.ReportGenerator->RepGen());
    ASSERT_GE(repGenShown, 0);
    EXPECT_GT(order.shown.indexOf(liveWindow), repGenShown);
    if (QWidget* diskLogging = subsystems.LoggerLink->DiskLogging();
        diskLogging != nullptr && diskLogging->isVisible())
        EXPECT_GT(order.shown.lastIndexOf(diskLogging), repGenShown);
}

// The simulator's own circuit (its --track drive): laps of about 29 s, the second running through midnight,
// with satellite drop-outs. Every lap driven through the gate is timed as driven.
TEST_F(LapTimingProgram, TheLapThroughMidnightOfTheSimulatorsCircuitIsTimedAsDriven)
{
    const int gateSample = SimulatedCircuit::TOptions().StandingSamples + 4; // just past the start line
    timeSimulatorCircuit(1, gateSample);
    if (HasFatalFailure())
        return;
    const QList<double> passes = SimulatedCircuit::PassTimes(options, gateSample);
    ASSERT_EQ(passes.size(), options.Laps);
    ASSERT_LT(passes[1], passes[0]) << "the second lap runs through midnight";
    expectDrivenLaps(gateSample, false);
    for (int lap = 1; lap < passes.size(); ++lap)
        EXPECT_NEAR(seconds(cell(1, lap)), 29.3, 0.2) << cell(1, lap).toStdString();
}

// The simulator's own circuit saved in the middle of its third lap: the two laps driven are saved with their
// times, the third as unfinished (never as the 14 s it has run), in the CSV and in the text; the save dialog
// starts in the program's own folders, not in the folder the program was started from.
TEST_F(LapTimingProgram, ALapInProgressIsSavedAsUnfinished)
{
    options = SimulatedCircuit::TOptions();
    options.Laps = 4;
    drive = SimulatedCircuit::Drive(options);
    const int gateSample = options.StandingSamples + 4; // just past the start line
    const QList<double> passes = SimulatedCircuit::PassTimes(options, gateSample);
    ASSERT_GE(passes.size(), 3);
    qsizetype thirdLap = gateSample + 1; // the sample on which lap 3 opens
    while (thirdLap < drive.size() && between(passes[2], drive[thirdLap].Time / 100.0) > 0.5)
        ++thirdLap;
    const qsizetype middle = thirdLap + 14 * options.RateHz;
    ASSERT_LT(middle, drive.size());

    ASSERT_NO_FATAL_FAILURE(setGateWithTheSpaceBar(gateSample));
    feedUntil(int(middle + 1));
    ASSERT_TRUE(waitFor([&] { return sent == middle + 1 && lapTimingTook(middle); }, 20000));
    feeder.stop();
    ASSERT_EQ(lapTiming()->SplitTimes()->Times().ColumnCount(), 3);
    EXPECT_NEAR(seconds(cell(1, 3)), 14.0, 0.2); // the grid shows it running

    QTemporaryDir folder;
    dialogs.clearCalls();
    dialogs.pushPath(folder.filePath(QStringLiteral("laps.csv")));
    dialogs.pushFilter(0);
    ASSERT_TRUE(lapTiming()->SaveLapTimes());
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().first().callKind, ScriptedDialogs::CallKind::SaveFile);
    EXPECT_EQ(dialogs.calls().first().text.toStdString(),
              ProgramFolders().path(ProgramFolders::Folder::LogFiles).toStdString());
    QFile csv(folder.filePath(QStringLiteral("laps.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), GlobalVariables->Constants.NumberOfSplits + 3);
    const QStringList lapTimes = rows[1].split(QLatin1Char(','));
    ASSERT_EQ(lapTimes.size(), 4) << rows[1].toStdString();
    EXPECT_EQ(lapTimes[0], QStringLiteral("Time"));
    EXPECT_NEAR(seconds(lapTimes[1]), 29.3, 0.2) << lapTimes[1].toStdString();
    EXPECT_NEAR(seconds(lapTimes[2]), 29.3, 0.2) << lapTimes[2].toStdString();
    EXPECT_EQ(lapTimes[3].toStdString(), Translations::tr("IDS_LAPUNFINISHED").toStdString());

    dialogs.pushPath(folder.filePath(QStringLiteral("laps.txt")));
    dialogs.pushFilter(1);
    ASSERT_TRUE(lapTiming()->SaveLapTimes());
    QFile text(folder.filePath(QStringLiteral("laps.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(text.readAll());
    EXPECT_EQ(saved.count(QStringLiteral("Lap Time = 00:29.")), 2) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(QStringLiteral("Lap Time = ") + Translations::tr("IDS_LAPUNFINISHED") +
                               QStringLiteral("\r\n")))
        << saved.toStdString();
}

// A logger clock that steps back (here the circuit driven again from its start time, as the simulator once
// looped it) gives no lap of nearly a day: the lap across the step keeps the time it had reached.
TEST_F(LapTimingProgram, AClockSteppingBackGivesNoLapOfNearlyADay)
{
    // Driven twice: the clock goes back about a minute and a half.
    timeSimulatorCircuit(2, SimulatedCircuit::TOptions().StandingSamples + 4);
    if (HasFatalFailure())
        return;
    const int laps = lapTiming()->SplitTimes()->Times().ColumnCount();
    ASSERT_GE(laps, 5);
    const int lastSectorRow = GlobalVariables->Constants.NumberOfSplits + 2;
    for (int lap = 1; lap <= laps; ++lap)
        for (const int row : {1, lastSectorRow}) {
            const QString text = cell(row, lap);
            if (!text.isEmpty()) {
                EXPECT_LT(seconds(text), 60.0) << "lap " << lap << " row " << row << ": " << text.toStdString();
            }
        }
}

// A logger restarted with its clock set back (here to just after the running lap's start) while the vehicle
// stands away from the start/finish line, at once or after the link has reported it silent: the lap timed on
// the old clock is cut (no lap time, never one shorter than its own split), and the new stream opens the next
// lap where it crosses the line.
class LapClockSetBack : public LapTimingProgram, public ::testing::WithParamInterface<bool>
{
};

TEST_P(LapClockSetBack, EndsTheRunningLap)
{
    const bool silentFirst = GetParam();
    const int gateSample = options.StandingSamples + 80;
    const int lapSamples = int(std::lround(2 * std::numbers::pi * options.RadiusMetres /
                                           (options.SpeedKnots * 1852.0 / 3600.0) * options.RateHz));
    feedUntil(0);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("LapTiming_Item"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);
    TCircuitTrack* track = lapTiming()->Track();
    // The start/finish line, and a split 150 samples on: both crossed a lap later.
    feedUntil(gateSample + 1);
    ASSERT_TRUE(waitFor([&] { return lapTimingTook(gateSample); }));
    QTest::keyClick(track, Qt::Key_Space);
    feedUntil(gateSample + 151);
    ASSERT_TRUE(waitFor([&] { return lapTimingTook(gateSample + 150); }));
    QTest::keyClick(track, Qt::Key_S);
    ASSERT_TRUE(GlobalVariables->SplitInfo.Splits[1].IsSet());
    // Twelve and a half seconds into lap 1, past its split; then the logger stops.
    const int last = gateSample + lapSamples + 250;
    feedUntil(last + 1);
    ASSERT_TRUE(waitFor([&] { return sent == last + 1 && lapTimingTook(last); }, 20000));
    feeder.stop();
    const TLapTimes& times = lapTiming()->SplitTimes()->Times();
    ASSERT_EQ(times.LapCount(), 1);
    const QString lapTime = cell(1, 1);
    const QString split = cell(2, 1);
    ASSERT_FALSE(split.isEmpty());
    ASSERT_GT(seconds(lapTime), seconds(split));
    if (silentFirst) {
        ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("No serial data"); }));
        ASSERT_FALSE(GlobalVariables->SplitInfo.OriginSet) << "the first position after the silence sets it again";
    }

    // Back standing where the drive began, its clock 0.85 s past the lap's start; then it drives round again.
    const double lapStart = drive[last].Time / 100.0 - seconds(lapTime);
    QList<SimulatedCircuit::TSample> restarted = drive.mid(0, options.StandingSamples + lapSamples);
    for (qsizetype i = 0; i < restarted.size(); ++i)
        restarted[i].Time = std::uint32_t(std::llround((lapStart + 0.85 + i * 0.05) * 100)) % 8640000;
    drive.resize(sent); // the rest of the first drive is never sent
    drive += restarted;
    const qsizetype standing = sent + options.StandingSamples;
    feedLimit = standing;
    feeder.start(10);
    // Lap 1 shows it was cut, with its split, also once the link came back from silence with a new track
    // origin: the gates did not move.
    const auto lapOneCut = [&] {
        EXPECT_EQ(cell(1, 1).toStdString(), Translations::tr("IDS_LAPCUT").toStdString());
        EXPECT_EQ(cell(2, 1).toStdString(), split.toStdString());
    };
    ASSERT_TRUE(waitFor([&] { return sent == standing && lapTimingTook(standing - 1); }, 20000));
    ASSERT_TRUE(GlobalVariables->SplitInfo.OriginSet);
    lapOneCut();
    EXPECT_TRUE(times.Waiting());
    EXPECT_EQ(times.LapCount(), 1);

    feedUntil(int(drive.size()));
    ASSERT_TRUE(waitFor([&] { return sent == drive.size() && lapTimingTook(drive.size() - 1); }, 20000));
    EXPECT_EQ(times.LapCount(), 2);
    lapOneCut();
    const int lastSectorRow = GlobalVariables->Constants.NumberOfSplits + 2;
    EXPECT_TRUE(cell(lastSectorRow, 1).isEmpty()) << "never at the line: " << cell(lastSectorRow, 1).toStdString();
    EXPECT_FALSE(times.Waiting());
    EXPECT_GT(seconds(cell(1, 2)), seconds(cell(2, 2)));
}

INSTANTIATE_TEST_SUITE_P(RestartedLogger, LapClockSetBack, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterTheLinkFellSilent" : "AtOnce";
                         });

// The simulator's --track line names as many pass times as the laps it says it drives.
TEST(SimulatedCircuitProgram, TheTrackLineNamesOnePassTimePerLap)
{
    SimulatedLoggerProgram simulator;
    const SimulatedLoggerProgram::Outcome outcome =
        simulator.start({QStringLiteral("zavo-simlogger"), QStringLiteral("--track")});
    ASSERT_TRUE(outcome.Running) << outcome.Error.toStdString();
    const QRegularExpression line(QStringLiteral("Circuit of (\\d+) laps; [^:]*:((?: [0-9.]+)+)\n"));
    const QRegularExpressionMatch match = line.match(outcome.Output);
    ASSERT_TRUE(match.hasMatch()) << outcome.Output.toStdString();
    const QStringList times = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(times.size(), match.captured(1).toInt()) << outcome.Output.toStdString();
}

namespace
{
// The drive as a logged-data file, as PC logging would have written it.
bool writeZav(const QString& path, const QList<SimulatedCircuit::TSample>& drive, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out = "File created on 01/05/2024 at 23:58:00\r\n\r\n[header]\r\nsatellites\r\ntime\r\nlatitude\r\n"
                     "longitude\r\nvelocity kmh\r\nheading\r\n\r\n[comments]\r\nLog Rate (Hz) : " +
                     QByteArray::number(rate) + "\r\n\r\n[column names]\r\nx\r\n[data]\r\n";
    for (const SimulatedCircuit::TSample& s : drive) {
        const int t = int(s.Time);
        out += QStringLiteral("%1 %2%3%4.%5 %6 %7 %8 %9 \r\n")
                   .arg(s.Satellites, 3, 10, QLatin1Char('0'))
                   .arg(t / 360000, 2, 10, QLatin1Char('0'))
                   .arg(t / 6000 % 60, 2, 10, QLatin1Char('0'))
                   .arg(t / 100 % 60, 2, 10, QLatin1Char('0'))
                   .arg(t % 100, 2, 10, QLatin1Char('0'))
                   .arg(QString::asprintf("%+012.5f", s.Latitude))
                   .arg(QString::asprintf("%+012.5f", s.Longitude))
                   .arg(QString::asprintf("%07.3f", s.SpeedKnots * 1.852))
                   .arg(QString::asprintf("%06.2f", s.Heading))
                   .toLatin1();
    }
    return file.write(out) == out.size();
}
} // namespace

// The track's view options, the gate width and the overlay line come from lap timing's own menu.
TEST_F(LapTimingProgram, TheMenuSetsTheTrackOptionsTheGateWidthAndTheOverlayLine)
{
    feedUntil(0);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("LapTiming_Item"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);
    TCircuitTrack* track = lapTiming()->Track();
    ASSERT_NE(track, nullptr);

    QAction* centre = menuItem("AutoCentre");
    EXPECT_FALSE(centre->isEnabled());
    menuItem("ManualScale")->trigger();
    EXPECT_TRUE(track->ManualScale());
    EXPECT_TRUE(track->AutoCentre());
    EXPECT_TRUE(centre->isEnabled() && centre->isChecked());
    centre->trigger();
    EXPECT_FALSE(track->AutoCentre());
    EXPECT_TRUE(track->ManualScale());
    menuItem("ManualScale")->trigger();
    EXPECT_FALSE(track->ManualScale());
    EXPECT_FALSE(centre->isEnabled());
    const bool direction = track->ShowDirection();
    menuItem("ShowDirection")->trigger();
    EXPECT_NE(track->ShowDirection(), direction);

    const auto edit = [this](const char* name) {
        return qobject_cast<QLineEdit*>(qobject_cast<QWidgetAction*>(menuItem(name))->defaultWidget());
    };
    QLineEdit* gateWidth = edit("GateWidth");
    ASSERT_NE(gateWidth, nullptr);
    gateWidth->setText(QStringLiteral("40"));
    QTest::keyClick(gateWidth, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(GlobalVariables->SplitInfo.GateWidth, 40.0);
    gateWidth->setText(QStringLiteral("-3")); // a gate nobody could cross is refused
    QTest::keyClick(gateWidth, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(GlobalVariables->SplitInfo.GateWidth, 40.0);

    QLineEdit* thickness = edit("LineThickness");
    ASSERT_NE(thickness, nullptr);
    thickness->setText(QStringLiteral("4"));
    QTest::keyClick(thickness, Qt::Key_Return);
    EXPECT_EQ(track->OverlayLineWidth(), 4);
    thickness->setText(QStringLiteral("0"));
    QTest::keyClick(thickness, Qt::Key_Return);
    EXPECT_EQ(track->OverlayLineWidth(), 4);

    struct ChosenColour : ILiveAlerter {
        void Beep() override {}
        void Flash(QWidget&) override {}
        std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return QColor(Qt::magenta); }
    } alerter;
    SetLiveAlerter(&alerter);
    menuItem("OverlayColour")->trigger();
    SetLiveAlerter(nullptr);
    EXPECT_EQ(track->OverlayColour(), QColor(Qt::magenta));

    // The menu and the split times follow a change of language.
    const QString english = menuItem("SaveLapTimes")->text();
    const QString time = cell(1, 0);
    ASSERT_TRUE(Translations::load(Translations::French));
    sendAppMessage(lapTiming(), WM_LANGUAGECHANGED, Translations::French, 0);
    EXPECT_NE(menuItem("SaveLapTimes")->text(), english);
    EXPECT_EQ(menuItem("SaveLapTimes")->text(), Translations::tr("IDS_SAVELAPTIMES"));
    EXPECT_EQ(cell(1, 0), Translations::tr("IDS_TIME"));
    EXPECT_NE(cell(1, 0), time);
    ASSERT_TRUE(Translations::load(Translations::English));
    sendAppMessage(lapTiming(), WM_LANGUAGECHANGED, Translations::English, 0);
    EXPECT_EQ(menuItem("SaveLapTimes")->text(), english);
    EXPECT_EQ(cell(1, 0), time);
}

// With the track origin set by the stream, the main window's circuit item lays a file of the same circuit over
// the track, and lap timing's export item writes the chart where the user asks.
TEST_F(LapTimingProgram, ACircuitFileIsOverlaidAndTheTrackIsExported)
{
    feedUntil(0);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("LapTiming_Item"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);
    TCircuitTrack* track = lapTiming()->Track();
    ASSERT_NE(track, nullptr);

    QTemporaryDir folder;
    const QString circuitFile = folder.filePath(QStringLiteral("circuit.zav"));
    ASSERT_TRUE(writeZav(circuitFile, drive, options.RateHz));
    const int moving = options.StandingSamples + 40;
    feedUntil(moving + 1);
    ASSERT_TRUE(waitFor([&] { return lapTimingTook(moving); }));
    ASSERT_TRUE(GlobalVariables->SplitInfo.OriginSet);
    EXPECT_EQ(track->OverlaySeries().dataCount(), 0);
    dialogs.pushPath(circuitFile);
    main->Item(QStringLiteral("LoadCircuit_Item"))->trigger();
    EXPECT_GT(track->OverlaySeries().dataCount(), 10);
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(4), 0); // the slot is given back

    const QString picture = folder.filePath(QStringLiteral("track.png"));
    dialogs.pushPath(picture);
    menuItem("ExportCircuitTrack")->trigger();
    EXPECT_FALSE(QImage(picture).isNull());
}

TEST_F(LapTimingProgram, RealTimePlotReplaysTheLoadedFileAsAQuickScanAndAtFiveTimesSpeed)
{
    start();
    main->Item(QStringLiteral("RealTimePlot"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);
    ASSERT_TRUE(menuItem("ReplayFile")->isVisible());
    dialogs.clearCalls();
    menuItem("ReplayFile")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("No file loaded"));
    EXPECT_FALSE(lapTiming()->Replaying());
    menuItem("CloseRealTimePlot")->trigger();
    ASSERT_TRUE(waitFor([&] { return !subsystems.LiveDisplays->LapTimingOpen(); }));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("circuit.zav"));
    ASSERT_TRUE(writeZav(path, drive, options.RateHz));
    main->Services().DataFiles->LoadPresetFile(path, 1);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(0), drive.size());
    main->Item(QStringLiteral("RealTimePlot"))->trigger();
    ASSERT_NE(lapTiming(), nullptr);

    // A gate across the track where the vehicle was at one sample, pointing the way it drove.
    const int gateSample = options.StandingSamples + 80;
    const TStandardChannel& ch = GlobalVariables->StandardChannel;
    TSplitInfo& gates = GlobalVariables->SplitInfo;
    gates.StartFinish.Latitude1 = ch.Latitude.GetValue(0, gateSample);
    gates.StartFinish.Longitude1 = ch.Longitude.GetValue(0, gateSample);
    gates.StartFinish.Latitude2 = ch.Latitude.GetValue(0, gateSample - 10);
    gates.StartFinish.Longitude2 = ch.Longitude.GetValue(0, gateSample - 10);
    ASSERT_TRUE(gates.OriginSet);
    main->RefreshSplits();

    lapTiming()->findChild<QAction*>(QStringLiteral("Speed0"))->trigger();
    QSignalSpy finished(lapTiming(), &TLapTiming::replayFinished);
    menuItem("ReplayFile")->trigger();
    EXPECT_TRUE(Progress().IsVisible());
    EXPECT_EQ(Progress().Caption(), QStringLiteral("Replaying file"));
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 20000));
    EXPECT_FALSE(Progress().IsVisible());
    EXPECT_EQ(lapTiming()->SplitTimes()->Times().LapCount(), 0) << "waits for the next start/finish crossing";
    EXPECT_TRUE(lapTiming()->SplitTimes()->Times().Waiting());
    expectDrivenLaps(gateSample, true);

    // 5x: five samples per tick of one sample period; "Stop Replay" stops it part way.
    lapTiming()->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();
    menuItem("ResetData")->trigger();
    menuItem("ReplayFile")->trigger();
    EXPECT_EQ(lapTiming()->SamplesPerTick(), 5);
    EXPECT_EQ(menuItem("ReplayFile")->text(), QStringLiteral("Stop Replay"));
    EXPECT_FALSE(lapTiming()->findChild<QAction*>(QStringLiteral("ReplaySpeed_Menu"))->isEnabled());
    ASSERT_TRUE(waitFor([&] { return lapTiming()->ReplayIndex() >= 50; }));
    menuItem("ReplayFile")->trigger();
    const int stoppedAt = lapTiming()->ReplayIndex();
    QTest::qWait(200);
    EXPECT_EQ(lapTiming()->ReplayIndex(), stoppedAt);
    EXPECT_LT(stoppedAt, drive.size());
    EXPECT_EQ(menuItem("ReplayFile")->text(), QStringLiteral("Replay File"));
}

namespace
{
// A circle driven in exactly \a lapSamples samples a lap, so every lap passes each of its sample points
// again to the last bit (the file holds the same text for them): 20 Hz, after a short standstill.
QList<SimulatedCircuit::TSample> wholeSampleLaps(int lapSamples, int laps, int standing)
{
    constexpr double RadiusMetres = 60.0, MetresPerMinute = 1853.3404;
    const double latitude0 = 3120.0, longitude0 = 61.0;
    const double scale = std::cos(latitude0 / 60.0 * std::numbers::pi / 180.0);
    QList<SimulatedCircuit::TSample> drive;
    for (int i = 0; i < standing + lapSamples * laps; ++i) {
        const int m = std::max(0, i - standing) % lapSamples;
        const double a = 2 * std::numbers::pi * m / lapSamples;
        SimulatedCircuit::TSample s;
        s.Time = std::uint32_t(3600000 + 5 * i);
        s.Latitude = latitude0 + RadiusMetres / MetresPerMinute * std::sin(a);
        s.Longitude = longitude0 + RadiusMetres / (MetresPerMinute * scale) * std::cos(a);
        s.SpeedKnots = i < standing ? 0.0 : 2 * std::numbers::pi * RadiusMetres / (lapSamples / 20.0) * 3.6 / 1.852;
        drive << s;
    }
    return drive;
}

void LapTimingProgram::setGateAt(TSplitRecord& gate, int sample)
{
    const TStandardChannel& ch = GlobalVariables->StandardChannel;
    gate.Latitude1 = ch.Latitude.GetValue(0, sample);
    gate.Longitude1 = ch.Longitude.GetValue(0, sample);
    gate.Latitude2 = ch.Latitude.GetValue(0, sample - 10);
    gate.Longitude2 = ch.Longitude.GetValue(0, sample - 10);
}
} // namespace

// A replay stopped while the run's clock holds a sample: the vehicle stood just short of the split line, and
// the sample that rolls it across carries a time an hour ahead, which nothing tells from a hole yet. Stopped
// there, the replay times it as the file's end would: the split it crossed is in the grid.
TEST_F(LapTimingProgram, AReplayStoppedTimesTheSampleTheClockHolds)
{
    constexpr double MetresPerMinute = 1853.3404, Latitude0 = 3120.0, Longitude0 = 61.0;
    constexpr int Crossing = 69; // the last sample of the fourteenth tick of five
    QList<SimulatedCircuit::TSample> drive;
    const auto add = [&drive](int k, double metres, double knots) {
        SimulatedCircuit::TSample s;
        s.Time = std::uint32_t(3600000 + 5 * k + (k == Crossing ? 360000 : 0));
        s.Latitude = Latitude0 + metres / MetresPerMinute;
        s.Longitude = Longitude0;
        s.SpeedKnots = knots;
        drive << s;
    };
    // North at 10 m/s across the start/finish line at 5.25 m; standing at 29.5 m; across the split at 30 m.
    for (int k = 0; k < Crossing; ++k)
        add(k, std::min(0.5 * k, 29.5), 0.5 * k < 29.5 ? 10.0 * 3.6 / 1.852 : 0.0);
    for (int k = Crossing; k < Crossing + 10; ++k)
        add(k, 30.5 + 0.1 * (k - Crossing), 2.0);
    ASSERT_NO_FATAL_FAILURE(openRealTimePlotOn(drive, 20));
    ASSERT_TRUE(GlobalVariables->SetNumberOfSplits(QStringLiteral("1")));
    const auto across = [&](TSplitRecord& gate, double metres) {
        gate.Latitude1 = Latitude0 + metres / MetresPerMinute;
        gate.Longitude1 = gate.Longitude2 = Longitude0;
        gate.Latitude2 = Latitude0 + (metres - 5.0) / MetresPerMinute;
    };
    across(GlobalVariables->SplitInfo.StartFinish, 5.25);
    across(GlobalVariables->SplitInfo.Splits[1], 30.0);
    main->RefreshSplits();

    lapTiming()->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();
    menuItem("ReplayFile")->trigger();
    ASSERT_TRUE(waitFor([&] { return lapTiming()->ReplayIndex() >= Crossing + 1; }));
    menuItem("ReplayFile")->trigger(); // "Stop Replay", before the next tick
    ASSERT_EQ(lapTiming()->ReplayIndex(), Crossing + 1) << "the replay ran on past the held sample";
    EXPECT_FALSE(lapTiming()->Replaying());
    // Lap 1 from the sample at 5.5 m; the split a period after the last sample standing.
    EXPECT_EQ(cell(2, 1), LapTimeText(0.05 * (Crossing - 11)));
}

// Gates set at the file's own samples (the vehicle's position there, and ten samples earlier): replayed, the
// step onto each gate's point is the crossing, for the start/finish gate and every split alike, so each lap
// and sector is exactly its number of samples long.
TEST_F(LapTimingProgram, AReplayedFileCrossesTheGatesSetAtItsOwnSamplesOnThoseSamples)
{
    constexpr int LapSamples = 200, Laps = 4, Standing = 30;
    // Samples of a lap after the standstill: the start/finish gate's, then the eight splits'.
    const QList<int> gateAt = {20, 38, 45, 75, 99, 124, 147, 166, 188};
    const int splits = int(gateAt.size()) - 1;
    const QList<SimulatedCircuit::TSample> laps = wholeSampleLaps(LapSamples, Laps, Standing);
    ASSERT_NO_FATAL_FAILURE(openRealTimePlotOn(laps, 20));
    ASSERT_TRUE(GlobalVariables->SetNumberOfSplits(QString::number(splits)));

    TSplitInfo& gates = GlobalVariables->SplitInfo;
    setGateAt(gates.StartFinish, Standing + gateAt[0]);
    for (int s = 1; s <= splits; ++s)
        setGateAt(gates.Splits[size_t(s)], Standing + gateAt[s]);
    main->RefreshSplits();

    lapTiming()->findChild<QAction*>(QStringLiteral("Speed0"))->trigger();
    QSignalSpy finished(lapTiming(), &TLapTiming::replayFinished);
    menuItem("ReplayFile")->trigger();
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 20000));
    ASSERT_EQ(lapTiming()->SplitTimes()->Times().ColumnCount(), Laps);
    // Sectors of 18, 7, 30, 24, 25, 23, 19 and 22 samples, the last sector 200 + 20 - 188 = 32; at 20 Hz.
    const QStringList sectors = {"00:00.90", "00:00.35", "00:01.50", "00:01.20", "00:01.25",
                                 "00:01.15", "00:00.95", "00:01.10"};
    for (int lap = 1; lap <= Laps; ++lap) {
        if (lap < Laps) {
            EXPECT_EQ(cell(1, lap).toStdString(), "00:10.00") << lap;
            EXPECT_EQ(cell(splits + 2, lap).toStdString(), "00:01.60") << lap;
        }
        for (int s = 1; s <= splits; ++s)
            EXPECT_EQ(cell(s + 1, lap).toStdString(), sectors[s - 1].toStdString()) << "lap " << lap << " split " << s;
    }
}

// The times grid of a replay shows its lap and split times with the language's decimal separator in French,
// German and Italian, as every other time on screen; the times saved, as CSV and as text, keep the point.
TEST_F(LapTimingProgram, AReplaysTimesAreShownInTheLanguagesFormAndSavedWithThePoint)
{
    constexpr int LapSamples = 200, Laps = 3, Standing = 30;
    const QList<SimulatedCircuit::TSample> laps = wholeSampleLaps(LapSamples, Laps, Standing);
    ASSERT_NO_FATAL_FAILURE(openRealTimePlotOn(laps, 20));
    ASSERT_TRUE(GlobalVariables->SetNumberOfSplits(QStringLiteral("1")));
    setGateAt(GlobalVariables->SplitInfo.StartFinish, Standing + 20);
    setGateAt(GlobalVariables->SplitInfo.Splits[1], Standing + 38); // 18 samples: 0.90 s
    main->RefreshSplits();
    lapTiming()->findChild<QAction*>(QStringLiteral("Speed0"))->trigger();

    QTemporaryDir folder;
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        ASSERT_TRUE(Translations::load(language));
        const QString separator = QLocale().decimalPoint();
        ASSERT_EQ(separator, QStringLiteral(","));
        menuItem("ResetData")->trigger();
        QSignalSpy finished(lapTiming(), &TLapTiming::replayFinished);
        menuItem("ReplayFile")->trigger();
        ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 20000));
        ASSERT_GE(lapTiming()->SplitTimes()->Times().ColumnCount(), 2);
        EXPECT_EQ(cell(1, 1).toStdString(), ("00:10" + separator + "00").toStdString());
        EXPECT_EQ(cell(2, 1).toStdString(), ("00:00" + separator + "90").toStdString());
        EXPECT_EQ(cell(3, 1).toStdString(), ("00:09" + separator + "10").toStdString());

        dialogs.pushPath(folder.filePath(QStringLiteral("laps.csv")));
        dialogs.pushFilter(0);
        ASSERT_TRUE(lapTiming()->SaveLapTimes());
        dialogs.pushPath(folder.filePath(QStringLiteral("laps.txt")));
        dialogs.pushFilter(1);
        ASSERT_TRUE(lapTiming()->SaveLapTimes());
        for (const char* name : {"laps.csv", "laps.txt"}) {
            QFile saved(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
            const QByteArray text = saved.readAll();
            EXPECT_TRUE(text.contains("00:10.00")) << name << "\n" << text.toStdString();
            EXPECT_TRUE(text.contains("00:00.90")) << name << "\n" << text.toStdString();
            EXPECT_FALSE(text.contains("00:10,00") || text.contains("00:00,90")) << name << "\n"
                                                                                 << text.toStdString();
        }
    }
    (void)Translations::load(Translations::English);
}
