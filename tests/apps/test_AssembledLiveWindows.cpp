// Live windows in ZavoTools as assembled, on a simulated logger's stream: a level alert set in the window's
// "Level Alerts" dialog shows in the window while the value is past its level, besides the beep.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"

#include "core/uSnapToMonitor.h"
#include "live/uLiveAlerter.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveSetup.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace
{
// Counts the beeps instead of sounding them.
class CountedLiveAlerter : public ILiveAlerter
{
public:
    void Beep() override { ++Beeps; }
    void Flash(QWidget&) override {}
    std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return std::nullopt; }
    int Beeps = 0;
};

class LiveWindowsProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        SetLiveAlerter(&alerter);
    }
    void TearDown() override
    {
        sim.stopStream();
        AssembledProgram::TearDown();
        SetLiveAlerter(nullptr);
    }
    TLiveWindow* newWindow()
    {
        main->Item(QStringLiteral("NewWindow_Item"))->trigger();
        const QList<QObject*> windows = subsystems.LiveDisplays->LiveWindows();
        return windows.isEmpty() ? nullptr : qobject_cast<TLiveWindow*>(windows.last());
    }
    void driveAtKnots(double knots) { sim.Current.Velocity = std::uint16_t(knots * 100); }

    CountedLiveAlerter alerter;
    SimulatedLogger sim;
};
} // namespace

TEST_F(LiveWindowsProgram, ALevelAlertShowsInTheWindowWhileTheValueIsPastItsLevel)
{
    driveAtKnots(10); // 18.5 km/h
    sim.startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TLiveWindow* window = newWindow(); // speed in km/h
    ASSERT_NE(window, nullptr);

    // "Beep Above" 50 km/h, as a user sets it in the window's dialog.
    WhenModal<TLiveSetup>([](TLiveSetup& dialog) {
        dialog.HighEnabled->setChecked(true);
        dialog.HighValue->setText(QStringLiteral("50"));
        dialog.BeepAbove->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("OK_Button"))->click();
    });
    window->Item(QStringLiteral("LevelAlerts_Item"))->trigger();
    ASSERT_EQ(window->Alerts().BeepFlags, 2);
    ASSERT_EQ(window->Alerts().High.Value, 50.0);

    const auto alertFrame = [window] { return window->findChild<QWidget*>(QStringLiteral("AlertFrame")); };
    const auto alertShown = [&] { return alertFrame() != nullptr && alertFrame()->isVisible(); };
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 10; }));
    EXPECT_FALSE(alertShown());
    EXPECT_EQ(alerter.Beeps, 0);

    driveAtKnots(40); // 74 km/h
    ASSERT_TRUE(waitFor(alertShown)) << "beeps: " << alerter.Beeps;
    EXPECT_GT(alerter.Beeps, 0);
    EXPECT_EQ(alertFrame()->geometry(), window->rect());

    driveAtKnots(10);
    EXPECT_TRUE(waitFor([&] { return !alertShown(); }));
}

// A resizable live window that the logger source's layout brings back at every switch to the logger keeps
// its frame: neither its size nor its place creeps.
TEST_F(LiveWindowsProgram, ALiveWindowRestoredAtEachSwitchToTheLoggerKeepsItsFrame)
{
    sim.startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TLiveWindow* numerical = newWindow();
    ASSERT_NE(numerical, nullptr);
    QAction* toText = numerical->findChild<QAction*>(QStringLiteral("DisplayType_5"));
    ASSERT_NE(toText, nullptr);
    toText->trigger();
    ASSERT_TRUE(waitFor([&] { return subsystems.LiveDisplays->LiveWindows().size() == 1; }));
    auto* window = qobject_cast<TLiveWindow*>(subsystems.LiveDisplays->LiveWindows().first());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Kind(), TLiveKind::Text);
    window->setGeometry(QRect(300, 400, 260, 120));
    const QRect frame = window->frameGeometry();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        main->Item(QStringLiteral("Source_Item"))->trigger(); // to the files
        ASSERT_FALSE(GlobalVariables->RealTimeMode);
        main->Item(QStringLiteral("Source_Item"))->trigger(); // back to the logger: its layout is restored
        ASSERT_TRUE(GlobalVariables->RealTimeMode);
        ASSERT_TRUE(waitFor([&] { return subsystems.LiveDisplays->LiveWindows().size() == 1; }));
        auto* restored = qobject_cast<QWidget*>(subsystems.LiveDisplays->LiveWindows().first());
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->frameGeometry(), frame);
    }
}

// A picture of a text window on the stream for a person to look at (ZAVO_SCREENSHOT_DIR).
TEST_F(LiveWindowsProgram, PictureOfATextWindow)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    driveAtKnots(68.3);
    sim.startStream(20);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TLiveWindow* numerical = newWindow();
    ASSERT_NE(numerical, nullptr);
    numerical->findChild<QAction*>(QStringLiteral("DisplayType_5"))->trigger();
    ASSERT_TRUE(waitFor([&] { return subsystems.LiveDisplays->LiveWindows().size() == 1; }));
    auto* window = qobject_cast<QWidget*>(subsystems.LiveDisplays->LiveWindows().first());
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 20; }));
    window->grab().save(folder + QStringLiteral("/livetext.png"));
}

// The text, compass, meter and line-graph windows grow with their content: maximised, each takes the work
// area below the main window as the report generator does, and does not cover the main window.
TEST_F(LiveWindowsProgram, MaximisedTheGrowingWindowsTakeTheAreaBelowTheMainWindow)
{
    start();
    const QRect area = main->screen()->availableGeometry();
    const QRect below = MaximisedBelow(main->frameGeometry(), area);
    for (TLiveKind kind : {TLiveKind::Text, TLiveKind::Compass, TLiveKind::Meter, TLiveKind::LineGraph}) {
        SCOPED_TRACE(TLiveWindow::KindName(kind).toStdString());
        ASSERT_NE(newWindow(), nullptr);
        TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
        TLiveWindow* window = manager->Convert(int(manager->Records().size()) - 1, kind);
        ASSERT_NE(window, nullptr);
        window->setGeometry(QRect(area.left() + 200, area.top() + 400, 300, 200));
        QCoreApplication::processEvents();
        window->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->frameGeometry().top(), below.top());
        EXPECT_EQ(window->frameGeometry().bottom(), below.bottom());
        EXPECT_EQ(window->frameGeometry().width(), below.width());
        window->close();
    }
}

// "Button Text ON" makes the main window's strip taller: the windows below it go down with its bottom edge
// instead of covering the buttons (the report generator below it keeps reaching the bottom of the screen),
// and come back with "Button Text OFF".
TEST_F(LiveWindowsProgram, TheWindowsBelowTheMainWindowFollowItsBottomWhenTheButtonTextsShow)
{
    start();
    const QRect area = main->screen()->availableGeometry();
    TLiveWindow* below = newWindow();
    ASSERT_NE(below, nullptr);
    below->move(area.left() + 40, main->frameGeometry().bottom() + 1);
    TLiveWindow* aside = newWindow();
    ASSERT_NE(aside, nullptr);
    // A window put over the strip is brought below it, where its title bar is in reach, and then follows the
    // strip's bottom as the others below it do.
    aside->move(area.left() + 500, main->frameGeometry().top() + 10);
    main->Item(QStringLiteral("ppRepGen_Item"))->trigger();
    auto* repGen = qobject_cast<QWidget*>(subsystems.ReportGenerator->Window());
    ASSERT_NE(repGen, nullptr);
    // The report generator opens maximised.
    ASSERT_TRUE(waitFor([&] { return repGen->frameGeometry().top() == main->frameGeometry().bottom() + 1; }));
    const QPoint asideAt = aside->frameGeometry().topLeft();
    EXPECT_EQ(asideAt, QPoint(area.left() + 500, main->frameGeometry().bottom() + 1));
    const int offset = below->frameGeometry().top() - main->frameGeometry().bottom();
    const int stripHeight = main->frameGeometry().height();
    const int repGenBottom = repGen->frameGeometry().bottom();

    QAction* buttonText = main->Item(QStringLiteral("LargeButtons_Item"));
    buttonText->trigger();
    ASSERT_TRUE(waitFor([&] { return main->frameGeometry().height() != stripHeight; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(below->frameGeometry().top() - main->frameGeometry().bottom(), offset);
    EXPECT_EQ(repGen->frameGeometry().top(), main->frameGeometry().bottom() + 1);
    EXPECT_EQ(repGen->frameGeometry().bottom(), repGenBottom);
    EXPECT_EQ(aside->frameGeometry().topLeft(), QPoint(asideAt.x(), main->frameGeometry().bottom() + 1));

    buttonText->trigger();
    ASSERT_TRUE(waitFor([&] { return main->frameGeometry().height() == stripHeight; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(below->frameGeometry().top() - main->frameGeometry().bottom(), offset);
    EXPECT_EQ(repGen->frameGeometry().top(), main->frameGeometry().bottom() + 1);
    EXPECT_EQ(repGen->frameGeometry().bottom(), repGenBottom);
    EXPECT_EQ(aside->frameGeometry().topLeft(), asideAt);
}
