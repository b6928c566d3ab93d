// ZavoTools on a desktop whose window manager frames its windows: where the windows go, and a key pressed
// while the start-up still talks to the logger.
#include "FramedProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/TestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "reports/uReportGeneratorService.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOSetup_Base.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace
{
class FramedLoggerProgram : public FramedProgram
{
protected:
    void SetUp() override
    {
        FramedProgram::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        sim.startStream(20);
    }
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};

// Counts the times a window is taken off the screen.
class HideCounter : public QObject
{
public:
    explicit HideCounter(QWidget& window) { window.installEventFilter(this); }
    int Hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Hides += event->type() == QEvent::Hide ? 1 : 0;
        return false;
    }
};
} // namespace

TEST_F(FramedLoggerProgram, TheMainWindowStaysWhereItWasThroughTheSetUpWindow)
{
    // Where the last close left the strip's frame.
    const QPoint stored(100, 200);
    const QString section = QStringLiteral("\\Window Positions\\Main");
    (void)TRegistryRoutines().IntegerValue(section, QStringLiteral("Left"), stored.x(), RegistryWrite, true);
    (void)TRegistryRoutines().IntegerValue(section, QStringLiteral("Top"), stored.y(), RegistryWrite, true);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    ASSERT_TRUE(framed(*main));
    EXPECT_TRUE(waitFor([&] { return main->frameGeometry().topLeft() == stored; }))
        << text(main->frameGeometry()) << ", stored at " << stored.x() << "," << stored.y();
    const QRect before = main->frameGeometry();
    const HideCounter hides(*main);

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(framed(*form));
    EXPECT_TRUE(main->LinkBusyShown());
    form->close();
    ASSERT_TRUE(waitFor([&] { return LoggerSetupForm() == nullptr && !link().Comms().Busy; }, 5000));

    // Taken off the screen and shown again, a window is placed anew by the window manager.
    EXPECT_EQ(hides.Hides, 0);
    ASSERT_TRUE(framed(*main));
    EXPECT_TRUE(waitFor([&] { return main->frameGeometry() == before; }))
        << text(main->frameGeometry()) << ", was " << text(before);
}

TEST_F(FramedProgram, TheDefaultReportGeneratorOpensBelowTheWholeMainStrip)
{
    firstStart = true;
    start();
    ASSERT_TRUE(framed(*main));
    QWidget* repGen = subsystems.ReportGenerator->RepGen();
    ASSERT_NE(repGen, nullptr);
    ASSERT_TRUE(framed(*repGen));
    const QRect work = main->screen()->availableGeometry();
    const auto below = [&] {
        const QRect frame = repGen->frameGeometry();
        return frame.top() == main->frameGeometry().bottom() + 1 && frame.bottom() == work.bottom() &&
               frame.width() == work.width();
    };
    EXPECT_TRUE(waitFor(below)) << "report generator " << text(repGen->frameGeometry()) << ", main strip "
                                << text(main->frameGeometry()) << ", work area " << text(work);
}

TEST_F(FramedProgram, TheDriftWindowsOpenBelowTheWholeMainStrip)
{
    options.Title = QStringLiteral("Kestrane Tools");
    start();
    ASSERT_TRUE(framed(*main));
    subsystems.Graph->Create();
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_NE(graph, nullptr);
    QList<QWidget*> windows;
    for (int which = 0; which < 3; ++which)
        windows.append(graph->DriftWindow(which, true));
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(framed(*window)) << window->objectName().toStdString();
        EXPECT_TRUE(waitFor([&] { return window->frameGeometry().top() > main->frameGeometry().bottom(); }))
            << window->objectName().toStdString() << " " << text(window->frameGeometry()) << ", main strip "
            << text(main->frameGeometry());
    }
}

TEST_F(FramedLoggerProgram, F11PressedWhileTheStartUpTalksToTheLoggerSwitchesTheSource)
{
    // The last session ended on the logger: the start opens it, and after ten packets asks its channel names.
    TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), true,
                                  RegistryWrite, true);
    bool pressed = false;
    bool pressedWhileBusy = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pressed || !main || !subsystems.LoggerLink || !link().Comms().Busy) return;
        pressed = true;
        pressedWhileBusy = link().Comms().Busy;
        QTest::keyClick(main->windowHandle(), Qt::Key_F11);
    });
    watch.start();
    start(sim.devicePath());
    ASSERT_TRUE(GlobalVariables->RealTimeMode);

    ASSERT_TRUE(waitFor([&] { return pressed; }, 10000)) << "the start-up asked the logger nothing";
    EXPECT_TRUE(pressedWhileBusy);
    EXPECT_TRUE(waitFor([] { return !GlobalVariables->RealTimeMode; }, 10000));
    EXPECT_TRUE(waitFor([&] { return state() == Translations::tr("IDS_RUNTIME"); }, 5000))
        << state().toStdString();
}

TEST_F(FramedProgram, TheLoadReportOpensBelowTheWholeMainStrip)
{
    // With the report generator below the strip, as a new user has it: the desktop finds no free place.
    firstStart = true;
    start();
    ASSERT_TRUE(framed(*main));
    main->Services().DataFiles->LoadPresetFile(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), 1);
    QWidget* report = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("TZAV_File_Routines") && window->isVisible())
                report = window;
        return report != nullptr;
    }));
    ASSERT_TRUE(framed(*report));
    const QRect work = main->screen()->availableGeometry();
    const auto placed = [&] {
        const QRect frame = report->frameGeometry();
        return frame.top() > main->frameGeometry().bottom() && work.contains(frame);
    };
    EXPECT_TRUE(waitFor(placed)) << "load report " << text(report->frameGeometry()) << ", main strip "
                                 << text(main->frameGeometry());
}
