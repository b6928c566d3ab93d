#pragma once
// The report generator in ZavoTools as assembled: a program fixture that opens the window through the main
// window's item, loads synthetic drives into run slot 0 and reads the rows a run wrote.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedTestDrive.h"

#include "link/uComms.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>

inline const QString DefaultTests = QStringLiteral("\\Report Generator\\Default Tests\\");

class ReportGeneratorProgram : public AssembledProgram
{
protected:
    void TearDown() override
    {
        feeder.stop();
        AssembledProgram::TearDown();
    }
    /// Opens the window through the main window's item and waits until it takes function keys.
    TRepGen* open()
    {
        QAction* item = main->Item(QStringLiteral("ppRepGen_Item"));
        if (item == nullptr || !item->isEnabled())
            return nullptr;
        item->trigger();
        TRepGen* window = repGen();
        if (window == nullptr || !waitFor([window] { return window->KeysEnabled(); }))
            return nullptr;
        return window;
    }
    TRepGen* repGen() const { return subsystems.ReportGenerator->RepGen(); }
    QAction* menuItem(const char* name) const { return repGen()->MenuItem(QString::fromLatin1(name)); }
    bool runEnded(int ms = 20000)
    {
        return waitFor([this] { return !repGen()->Run().Running; }, ms);
    }
    /// Loads the drive as a file into run slots 0 and 1.
    bool loadDrive(const ReportDrives::Drive& drive)
    {
        const QString path = folder.filePath(QStringLiteral("drive.zav"));
        if (!SimulatedTestDrive::WriteZav(path, drive))
            return false;
        main->Services().DataFiles->LoadPresetFile(path, 1);
        return GlobalVariables->FileData.GetSampleCount(0) == int(drive.samples.size());
    }
    /// The rows a run wrote: the result rows with a row kind.
    QList<TRowData> testRows() const
    {
        QList<TRowData> rows;
        const TGridInfo& grid = repGen()->Model().Grid();
        for (int row = 1; row < grid.Length; ++row)
            if (grid.Rows[size_t(row)].Role == RowRole::Test)
                rows.append(grid.Rows[size_t(row)]);
        return rows;
    }
    /// Starts the program with the drive loaded and the window open on the built-in Accel Test.
    TRepGen* openAccelTestOver(const ReportDrives::Drive& drive)
    {
        start();
        if (!loadDrive(drive))
            return nullptr;
        TRepGen* window = open();
        if (window != nullptr)
            window->DefaultTestItem(4)->trigger();
        return window;
    }
    /// Starts the program on the simulated logger streaming \a first.
    bool startOnLogger(SimulatedLogger& sim, const ReportDrives::Sample& first)
    {
        SimulatedTestDrive::Apply(sim, first);
        sim.startStream(20);
        const bool started = startOnStreamingLogger(sim.devicePath());
        sim.stopStream();
        return started;
    }
    /// Streams the drive from the simulated logger a few samples every 5 ms; true once the window has taken
    /// every sample.
    bool streamDrive(SimulatedLogger& sim, const ReportDrives::Drive& drive)
    {
        const int count = int(drive.samples.size());
        const int perTick = std::max(4, drive.rateHz / 5);
        int next = 0;
        const QMetaObject::Connection sending = QObject::connect(&feeder, &QTimer::timeout, &sim, [&] {
            // Never into a full line, which would lose the sample: the next tick sends it.
            for (int k = 0; k < perTick && next < count && sim.lineFree(); ++k) {
                SimulatedTestDrive::Apply(sim, drive.samples[size_t(next++)]);
                sim.sendSample();
            }
        });
        feeder.start(5);
        // Generous: on a loaded machine the window's own work delays the feeder's ticks.
        const bool sent = waitFor([&] { return next == count; }, 120000);
        feeder.stop();
        QObject::disconnect(sending);
        const bool taken =
            sent && waitFor([&] { return repGen()->Model().Data().SampleCount >= count - 1; }, 30000);
        if (!taken)
            ADD_FAILURE() << streamState(sim, next, count).toStdString();
        return taken;
    }
    /// Where the samples of a stream that did not all arrive stopped: the logger's queue, the port, the
    /// framer, the live reader's state or the window.
    QString streamState(SimulatedLogger& sim, int sent, int count)
    {
        const TComms& comms = link().Comms();
        SerialPort& port = link().Port().Comm1();
        return QStringLiteral("samples sent %1 of %2, taken by the window %3; bytes the logger still holds %4; "
                              "port open %5 with %6 bytes unread; framer dropped %7 and holds %8 bytes; "
                              "packets decoded %9, CRC errors %10 + %11; busy %12, paused %13, live %14, "
                              "intake paused %15; source state \"%16\"; frames from the program %17")
            .arg(sent)
            .arg(count)
            .arg(repGen()->Model().Data().SampleCount)
            .arg(sim.terminal().bytesToWrite())
            .arg(port.isOpen())
            .arg(port.bytesAvailable())
            .arg(link().Reader().Framer().droppedBytes())
            .arg(link().Reader().Framer().buffered())
            .arg(comms.PacketsDecoded)
            .arg(comms.MainCrcErrors)
            .arg(comms.ExtraCrcErrors)
            .arg(comms.Busy)
            .arg(comms.Paused)
            .arg(GlobalVariables->RealTimeMode)
            .arg(repGen()->Run().IntakePaused)
            .arg(state())
            .arg(sim.Frames.size());
    }
    QString cell(int column, int row) const { return repGen()->Model().Grid().cell(column, row).Text; }
    /// A coastdown: from \a startKmh decreasing to \a endKmh decreasing, without an end of acceleration.
    static void coastdown(TTestConditions& tc, double startKmh, double endKmh)
    {
        tc.StartAtSpeedOn = true;
        tc.StartSpeed = startKmh;
        tc.StartSpeedRising = false;
        tc.StartSpeedFalling = true;
        tc.EndAtSpeedOn = true;
        tc.EndSpeed = endKmh;
        tc.EndSpeedRising = false;
        tc.EndSpeedFalling = true;
        tc.EndOfAccelerationOn = false;
    }
    /// The texts of every test row, column by column up to \a columns.
    QStringList rowTexts(int columns) const
    {
        QStringList texts;
        const TGridInfo& grid = repGen()->Model().Grid();
        for (int row = 1; row < grid.Length; ++row) {
            if (grid.Rows[size_t(row)].Role != RowRole::Test)
                continue;
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << grid.cell(c, row).Text;
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    QTemporaryDir folder;
    QTimer feeder;
};

inline ReportDrives::Drive shortDrive(double holdSeconds = 2.0, int rateHz = 20)
{
    ReportDrives::Profile profile;
    profile.rateHz = rateHz;
    profile.standSeconds = 1.0;
    profile.holdSeconds = holdSeconds;
    profile.endStandSeconds = 1.0;
    return SimulatedTestDrive::AtStreamResolution(ReportDrives::StandingStartHoldBrake(profile));
}
