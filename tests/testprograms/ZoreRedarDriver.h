#pragma once
// The aquaplaning program's window over the simulated logger, driven as a driver would: the test lines set
// with the status window, the wheels calibrated, runs driven through the lines.
#include "TestProgramFixture.h"

#include "testprograms/uZoreredarForm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace TestProgramTest
{
struct ZoreRedar {
    using TZoreredarForm = TestPrograms::TZoreredarForm;
    Environment env{QStringLiteral("ZoreRedar")};
    SimulatedLogger logger;
    Drives::AquaplaningDrive drive = Drives::Aquaplaning();
    std::unique_ptr<TZoreredarForm> form;

    ZoreRedar()
    {
        env.setPort(logger.devicePath());
        restart();
    }
    /// The program started (again, after the last one was closed) on the same settings and data folders.
    void restart()
    {
        form.reset();
        form = std::make_unique<TZoreredarForm>();
        form->StartUp();
        form->show();
        // The pauses after a line or the ratios are set are the user's to read; the tests wait on their end.
        form->Test().LineDelayMs = 50;
        form->Test().FinishDelayMs = 50;
    }
    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(name); }
    QAction* item(const char* name) { return form->findChild<QAction*>(name); }
    bool feed(int from, int to, const std::function<void(size_t)>& before = {})
    {
        const std::vector<Drives::Sample> part(drive.Samples.begin() + from, drive.Samples.begin() + to);
        return stream(logger, part, [this] { return form->Comms().GoodPackets; }, true, before);
    }
    /// The set-line pass with the space bar at each line, waiting out the delays between the lines.
    bool setLines()
    {
        QTest::keyClick(form.get(), Qt::Key_F1);
        return feed(drive.SetPass, drive.CalibrationPass, [&](size_t k) {
            const int i = drive.SetPass + int(k);
            for (int line : drive.LineSamples) {
                if (i == line) QTest::keyClick(&form->StatusWindow(), Qt::Key_Space);
                if (i == line + 1) waitForDelay(); // before the next line
            }
            if (inStep(TAquaplaning::Mode::SetLines, 4)) waitForDelay(); // the lines are shown set
        });
    }
    /// The calibration pass, waiting out the delay after the end line.
    bool calibrate()
    {
        QTest::mouseClick(button("CalibrateButton"), Qt::LeftButton);
        return feed(drive.CalibrationPass, drive.YesRun, [&](size_t) {
            if (inStep(TAquaplaning::Mode::Calibrate, 3)) waitForDelay(); // the ratios are shown
        });
    }
    bool inStep(TAquaplaning::Mode mode, int step)
    {
        return form->Test().CurrentMode() == mode && form->Test().Step() == step;
    }
    bool waitForDelay()
    {
        return waitFor([this] { return form->Test().DelayElapsed; }, 20000); // a pause of 50 ms, on a loaded machine
    }
    /// The main window's status panel (the status window has one of the same name).
    QString status() { return form->centralWidget()->findChild<QLabel*>("StatusPanel")->text(); }
};
} // namespace TestProgramTest
