// ZavoTools on a desktop whose window manager frames its windows: where the windows go, and a key pressed
// while the start-up still talks to the logger.
#include "FramedProgram.h"

#include "support/ModalDialogs.h"
#include "support/TestSupport.h"
#include "support/WhileWaiting.h"

#include "core/uZAVOSummary.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "modules/displays/TMFDSetup.h"
#include "reports/uReportGeneratorService.h"
#include "setupforms/uOutputWindow.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOSetup_Base.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <cstdlib>
#include <optional>

namespace
{
// A multi-function display on the logger's module bus.
class FramedDisplayProgram : public FramedLoggerProgram
{
protected:
    [[nodiscard]] QString profile() const override { return QStringLiteral("third-generation-display"); }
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
    // Narrow enough to lie wholly on the screen there.
    (void)TRegistryRoutines().IntegerValue(section, QStringLiteral("Width"), 1000, RegistryWrite, true);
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
    ASSERT_TRUE(waitFor([&] { return LoggerSetupForm() == nullptr && !link().Comms().Busy; }));

    // Taken off the screen and shown again, a window is placed anew by the window manager.
    EXPECT_EQ(hides.Hides, 0);
    ASSERT_TRUE(framed(*main));
    EXPECT_TRUE(waitFor([&] { return main->frameGeometry() == before; }))
        << text(main->frameGeometry()) << ", was " << text(before);
}

// "Setup Multifunction Display" hides the set-up window while its own window is open; both come back where
// they were, the display's window where the user last moved it.
TEST_F(FramedDisplayProgram, TheDisplaySetUpAndTheSetUpWindowComeBackWhereTheyWere)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(framed(*form));
    form->ShowPage(TZAVOSetupBase_Form::Page::Channels);
    form->Channels_PageControl()->setCurrentWidget(form->KindTab(TModuleKindTab::MFD));
    // The user moved the set-up window first, through the window manager: shown again, it is placed anew
    // unless the program puts it back.
    ASSERT_TRUE(waitFor([&] { return form->Close_Btn()->isEnabled(); }));
    ASSERT_TRUE(moveThroughWindowManager(*form, QPoint(80, 60))) << text(form->frameGeometry());
    const QRect formFrame = form->frameGeometry();
    const QPoint moved = main->screen()->availableGeometry().topLeft() + QPoint(150, 120);

    std::optional<QRect> last;
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        // The tabs, the button's among them, are rebuilt after each click.
        QPushButton* button = nullptr;
        ASSERT_TRUE(waitFor([&] {
            button = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
            return button != nullptr && button->isVisible();
        }));
        const QPointer<QPushButton> clicked = button;
        bool shown = false;
        bool there = false;
        QRect frame;
        std::string unframed;
        WhenModal<TMFDSetup>([&](TMFDSetup& window) {
            shown = framed(window);
            // What the widget and its window say of the frame, when it is not seen.
            if (!shown && window.windowHandle() != nullptr)
                unframed = "frame " + text(window.frameGeometry()) + " inside " + text(window.geometry()) +
                           ", window's title bar " +
                           std::to_string(window.windowHandle()->frameMargins().top()) +
                           (window.windowHandle()->isExposed() ? ", exposed" : ", not exposed");
            there = shown && (!last || waitFor([&] { return window.frameGeometry() == *last; }));
            frame = window.frameGeometry();
            if (shown && time == 2) {
                // The user drags it elsewhere.
                window.move(moved);
                there = there && waitFor([&] { return window.frameGeometry().topLeft() == moved; });
            }
            window.close();
        });
        button->click();
        ASSERT_TRUE(shown) << unframed;
        EXPECT_TRUE(there) << "display set-up " << text(frame) << ", last time "
                           << (last ? text(*last) : "-");
        last = time == 2 ? QRect(moved, frame.size()) : frame;
        ASSERT_TRUE(framed(*form));
        EXPECT_TRUE(waitFor([&] { return form->frameGeometry() == formFrame; }))
            << "set-up window " << text(form->frameGeometry()) << ", was " << text(formFrame);
        ASSERT_TRUE(waitFor([&] { return clicked.isNull(); }));
    }
}

// "Output Configure" puts its window in place of the set-up window; "Close Output Configure" brings the
// set-up window back where the user had moved it.
TEST_F(FramedLoggerProgram, TheSetUpWindowComesBackWhereItWasAfterOutputConfigure)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(framed(*form));
    // Shown and filled: its close item is offered.
    ASSERT_TRUE(waitFor([&] { return form->Close_Btn()->isEnabled(); }));
    // Moved elsewhere through the window manager, not by the program.
    const QRect before = form->frameGeometry();
    const QPoint moved = before.topLeft() + QPoint(90, 70);
    ASSERT_TRUE(moveThroughWindowManager(*form, QPoint(90, 70)))
        << text(form->frameGeometry()) << ", was " << text(before);

    form->ZVLOPConfig_Item()->trigger();
    auto* window = form->findChild<TOutputWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(framed(*window));
    EXPECT_FALSE(form->isVisible());

    // The output window gives way to its test window the same way, and comes back where the user put it.
    const QPoint windowMoved = window->frameGeometry().topLeft() + QPoint(60, 40);
    ASSERT_TRUE(moveThroughWindowManager(*window, QPoint(60, 40))) << text(window->frameGeometry());
    window->Test_Item()->trigger();
    auto* test = window->findChild<TOutputTestWindow*>();
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(framed(*test));
    EXPECT_FALSE(window->isVisible());
    test->close();
    ASSERT_TRUE(framed(*window));
    EXPECT_TRUE(waitFor([&] { return window->frameGeometry().topLeft() == windowMoved; }))
        << "output window " << text(window->frameGeometry()) << ", moved to " << windowMoved.x() << ","
        << windowMoved.y();

    window->Close_Item()->trigger();
    ASSERT_TRUE(framed(*form));
    EXPECT_TRUE(waitFor([&] { return form->frameGeometry().topLeft() == moved; }))
        << "set-up window " << text(form->frameGeometry()) << ", moved to " << moved.x() << "," << moved.y();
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

// The editions without the logger open the report generator on the results of a scan: its default is half
// the screen below the strip, widened for its own toolbar as it shows; its frame stays below the strip and on
// the screen, not over the strip's toolbar row.
TEST_F(FramedProgram, TheReportGeneratorOfTheFileEditionsOpensBelowTheMainStrip)
{
    for (const char* title : {"Kestrane Tools", "Pellarmont Tools"}) {
        SCOPED_TRACE(title);
        options.Title = QLatin1String(title);
        options.Caption = QStringLiteral("Corvantis - ") + options.Title;
        firstStart = true;
        start();
        ASSERT_TRUE(framed(*main));
        subsystems.ReportGenerator->Create();
        subsystems.ReportGenerator->ShowReportGenerator();
        QWidget* repGen = subsystems.ReportGenerator->RepGen();
        ASSERT_NE(repGen, nullptr);
        // Placed by its inside, the window is framed above it and never told its frame.
        ASSERT_TRUE(framed(*repGen)) << "report generator inside " << text(repGen->geometry());
        const QRect work = main->screen()->availableGeometry();
        const auto below = [&] {
            const QRect frame = repGen->frameGeometry();
            return frame.top() == main->frameGeometry().bottom() + 1 && work.contains(frame);
        };
        EXPECT_TRUE(waitFor(below)) << "report generator " << text(repGen->frameGeometry()) << ", main strip "
                                    << text(main->frameGeometry()) << ", work area " << text(work);
        // Widened for its toolbar: every item shows, or the window is as wide as the screen.
        const auto* more = repGen->findChild<QToolBar*>(QStringLiteral("RepGenToolbar"))
                               ->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_NE(more, nullptr);
        const auto wholeBar = [&] {
            return !more->isVisible() || repGen->frameGeometry().width() == work.width();
        };
        EXPECT_TRUE(waitFor(wholeBar))
            << "report generator " << text(repGen->frameGeometry()) << ", work area " << text(work);
        closeProgram();
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis"))
            .removeRecursively();
    }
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
    // From inside a wait of the start-up's conversation, as a key the user presses meanwhile.
    const InEveryWaitRound watch([&] {
        if (pressed || !main || !subsystems.LoggerLink || !link().Comms().Busy) return;
        pressed = true;
        pressedWhileBusy = link().Comms().Busy;
        QTest::keyClick(main->windowHandle(), Qt::Key_F11);
    });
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

// The Summary item, with a file and with the logger as the source, in each language: the window opens centred
// on the screen, not over the strip's items.
TEST_F(FramedLoggerProgram, TheSummaryOpensCentredOnTheScreen)
{
    start(sim.devicePath());
    ASSERT_TRUE(framed(*main));
    const QRect work = main->screen()->availableGeometry();
    for (const bool logger : {false, true}) {
        if (GlobalVariables->RealTimeMode != logger) main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_TRUE(waitFor([&] { return GlobalVariables->RealTimeMode == logger && !SourceSwitching; }));
        if (logger) {
            link().Comms().ChannelNamesRead = true;
        } else {
            dialogs.pushPath(TestSupport::fixture(QStringLiteral("steady_10hz.zav")));
            click("LoadAll_Item");
        }
        for (const char* language : {"English_Item", "French_Item", "German_Item", "Italian_Item"}) {
            SCOPED_TRACE(std::string(logger ? "the logger, " : "a file, ") + language);
            click(language);
            ASSERT_TRUE(waitFor([&] { return !link().Comms().Busy; }));
            click("Summary_Item");
            TZAVOSummaryForm* summary = ZAVOSummaryForm();
            ASSERT_NE(summary, nullptr);
            ASSERT_TRUE(framed(*summary));
            const auto centred = [&] {
                const QPoint off = summary->frameGeometry().center() - work.center();
                return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1 &&
                       summary->frameGeometry().top() > main->frameGeometry().bottom();
            };
            EXPECT_TRUE(waitFor(centred, 10000)) << "summary " << text(summary->frameGeometry()) << ", main strip "
                                                 << text(main->frameGeometry()) << ", work area " << text(work);
            summary->close();
            ASSERT_TRUE(waitFor([&] { return ZAVOSummaryForm() == nullptr && !link().Comms().Busy; }));
        }
    }
}

// A day in English with the Disk Logging window where the user left it, then French chosen and the program
// started again: the window, wider in French, lies wholly on the screen, its buttons in reach.
TEST_F(FramedLoggerProgram, TheDiskLoggingWindowStaysOnTheScreenInAnotherLanguage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    struct Case {
        const char* what;
        // Where the English frame is left, from the work area's bottom right corner.
        QPoint fromBottomRight;
    };
    const Case cases[] = {
        {"at the right edge", {0, 400}},
        {"in the bottom right corner", {0, 0}},
        {"near the right edge", {40, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The source and the Disk Logging window come back as the case before left them.
        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        if (!GlobalVariables->RealTimeMode) main->Item(QStringLiteral("Source_Item"))->trigger();
        link().Comms().ChannelNamesRead = true;
        ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
        if (link().DiskLogging() == nullptr) click("PCFileManager_Item");
        QWidget* logging = link().DiskLogging();
        ASSERT_NE(logging, nullptr);
        ASSERT_TRUE(framed(*logging));
        const QRect work = logging->screen()->availableGeometry();
        const QSize english = logging->frameGeometry().size();
        const QPoint frame =
            work.bottomRight() + QPoint(1, 1) - QPoint(english.width(), english.height()) - c.fromBottomRight;
        // The window may still be coming to the place the last case left it.
        ASSERT_TRUE(dragFrameTo(*logging, frame)) << text(logging->frameGeometry());
        click("French_Item");
        main->close();
        main->SetServices({});
        subsystems.Free();
        main.reset();

        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        ASSERT_TRUE(waitFor([&] { return link().DiskLogging() != nullptr; }, 10000));
        logging = link().DiskLogging();
        ASSERT_TRUE(framed(*logging));
        ASSERT_EQ(logging->windowTitle(), QStringLiteral("Enregistrement sur disque"));
        EXPECT_TRUE(waitFor([&] { return work.contains(logging->frameGeometry()); }, 5000))
            << "frame " << text(logging->frameGeometry()) << ", English " << english.width() << "x"
            << english.height() << ", work area " << text(work);
        // Back to English for the next case's day.
        click("English_Item");
        main->close();
        main->SetServices({});
        subsystems.Free();
        main.reset();
    }
}
