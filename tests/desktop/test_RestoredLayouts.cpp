// Layouts of a source brought back on a desktop whose window manager frames the windows: below the strip as
// it is now, at the places and sizes the user gave the windows whatever the language or title, and with the
// window in front the active one.
#include "FramedProgram.h"

#include "config/uConfigDesktop.h"
#include "core/uProgress.h"
#include "core/uWindowPositions.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "live/uLapTiming.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "platform/ProgramFolders.h"
#include "platform/WindowFit.h"
#include "platform/WindowPlacing.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QWindow>

namespace
{
class RestoredLayouts : public FramedLoggerProgram
{
protected:
    void TearDown() override
    {
        if (const VirtualDesktop* desktop = VirtualDesktop::instance()) desktop->HoldWindowManager(false);
        FramedLoggerProgram::TearDown();
    }

    TRepGen* repGen() const { return subsystems.ReportGenerator->RepGen(); }
    QWidget* diskLogging() const { return subsystems.LoggerLink->DiskLogging(); }

    /// The windows of the logger's layout, each framed on the screen.
    bool layoutFramed(qsizetype liveCount) const
    {
        if (repGen() == nullptr || diskLogging() == nullptr || liveWindows().size() != liveCount)
            return false;
        QList<const QWidget*> windows{repGen(), diskLogging()};
        for (const TLiveWindow* window : liveWindows())
            windows.append(window);
        return placed(windows);
    }
    /// Whether every one of windows is shown, its placing ended framed (not past the limit unsettled).
    static bool placed(const QList<const QWidget*>& windows)
    {
        for (const QWidget* window : windows)
            if (!window->isVisible() || !WindowPlacing::Ended(*window) ||
                WindowPlacing::StateOf(*window) != WindowPlacing::State::Settled)
                return false;
        return true;
    }
    /// The graph's windows, while it is open.
    QList<QWidget*> graphWindows() const
    {
        const TGraphMenu* graph = subsystems.Graph != nullptr ? subsystems.Graph->Menu() : nullptr;
        if (graph == nullptr || graph->Chart() == nullptr || graph->Grid() == nullptr || graph->Map() == nullptr)
            return {};
        return {graph->Chart(), graph->Grid(), graph->Map()};
    }
    /// The report generator and the graph's windows, each framed on the screen.
    bool fileLayoutFramed() const
    {
        const QList<QWidget*> graph = graphWindows();
        if (repGen() == nullptr || graph.isEmpty()) return false;
        QList<const QWidget*> windows(graph.cbegin(), graph.cend());
        windows.append(repGen());
        return placed(windows);
    }
    /// The frames of the layout by title.
    QMap<QString, QRect> frames() const
    {
        QMap<QString, QRect> all;
        for (const QWidget* window : graphWindows())
            if (window->isVisible()) all.insert(window->windowTitle(), window->frameGeometry());
        if (repGen() != nullptr) all.insert(QStringLiteral("report generator"), repGen()->frameGeometry());
        if (diskLogging() != nullptr)
            all.insert(QStringLiteral("disk logging"), diskLogging()->frameGeometry());
        for (const TLiveWindow* window : liveWindows())
            all.insert(window->windowTitle(), window->frameGeometry());
        return all;
    }
    static std::string texts(const QMap<QString, QRect>& frames)
    {
        std::string all;
        for (auto at = frames.cbegin(); at != frames.cend(); ++at)
            all += at.key().toStdString() + " " + FramedProgram::text(at.value()) + "; ";
        return all;
    }

    /// Whether the layout's frames now are those of before, each moved down by drop: those that reached the
    /// bottom of the screen keep reaching it.
    bool movedDown(const QMap<QString, QRect>& before, int drop) const
    {
        const QRect work = main->screen()->availableGeometry();
        const QMap<QString, QRect> now = frames();
        if (now.keys() != before.keys()) return false;
        for (auto at = before.cbegin(); at != before.cend(); ++at) {
            const QRect was = at.value();
            const QRect is = now.value(at.key());
            const bool bottom = was.bottom() >= work.bottom();
            if (is.topLeft() != was.topLeft() + QPoint(0, drop) ||
                (bottom ? is.bottom() != was.bottom() : is.size() != was.size()))
                return false;
        }
        return true;
    }

    static void writeSourceDefaults(const char* name, const TDesktopBlock& block)
    {
        const QDir folder(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings));
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(SourceDefaultsBytes(DesktopBlockLines(block))), 0);
    }
};
} // namespace

// The user's path: the logger's layout with button texts off, F11 to the file source, "Button Text ON" there
// (the strip grows), F11 back: the layout comes back below the strip as it is now, every window as far below
// it as before, so that none covers the strip's items or another window it did not cover.
TEST_F(RestoredLayouts, ALayoutComesBackBelowTheStripThatGrewMeanwhile)
{
    firstStart = true;
    start(sim.devicePath());
    ASSERT_TRUE(framed(*main));
    QTest::keyClick(main.get(), Qt::Key_F11);
    ASSERT_TRUE(waitFor([&] { return layoutFramed(4); }, 20000)) << texts(frames());
    ASSERT_TRUE(waitFor([&] { return !link().Comms().Busy && !SourceSwitching; }, 20000));
    const QRect stripBefore = main->frameGeometry();
    const QMap<QString, QRect> before = frames();

    QTest::keyClick(main.get(), Qt::Key_F11);
    ASSERT_TRUE(waitFor([&] { return !SourceSwitching && liveWindows().isEmpty(); }, 20000));
    click("LargeButtons_Item");
    ASSERT_TRUE(waitFor([&] { return main->frameGeometry().height() > stripBefore.height(); }, 10000));
    const QRect strip = main->frameGeometry();
    QTest::keyClick(main.get(), Qt::Key_F11);
    ASSERT_TRUE(waitFor([&] { return layoutFramed(4); }, 20000)) << texts(frames());

    const int growth = strip.bottom() - stripBefore.bottom();
    EXPECT_TRUE(waitFor([&] { return movedDown(before, growth); }, 10000))
        << "before " << texts(before) << "\nnow " << texts(frames()) << "\nstrip " << text(stripBefore)
        << " grew to " << text(strip);
}

// The user's path, with either source's layout: the Real Time Plot opened from the strip's Tools menu, "Button
// Text ON" there (the strip grows), then "Close Real Time Plot": the windows it closed or hid come back below
// the strip as it is now, every one as far below it as before, so that none covers the strip's items or
// another window it did not cover; and so again when the program is started again.
TEST_F(RestoredLayouts, TheWindowsTheRealTimePlotClosedComeBackBelowTheStripThatGrewMeanwhile)
{
    struct Source {
        const char* what;
        bool logger;
    };
    for (const Source& source : {Source{"the logger", true}, Source{"a file", false}}) {
        SCOPED_TRACE(source.what);
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        QDir(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings)).removeRecursively();
        firstStart = true;
        const auto shown = [&] { return source.logger ? layoutFramed(4) : fileLayoutFramed(); };
        if (source.logger) {
            start(sim.devicePath());
            ASSERT_TRUE(framed(*main));
            QTest::keyClick(main.get(), Qt::Key_F11);
        } else {
            start();
            ASSERT_TRUE(framed(*main));
            const QString file =
                ProgramFolders().filePath(ProgramFolders::Folder::LogFiles, QStringLiteral("opened.zav"));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), file));
            dialogs.pushPath(file);
            click("Load_Item");
            ASSERT_TRUE(waitFor([&] { return !Progress().IsVisible(); }, 30000));
            click("Graph_Item");
        }
        ASSERT_TRUE(waitFor(shown, 30000)) << texts(frames());
        ASSERT_TRUE(waitFor([&] { return !link().Comms().Busy && !SourceSwitching && !Progress().IsVisible(); }));
        const QRect stripBefore = main->frameGeometry();
        const QMap<QString, QRect> before = frames();

        click("RealTimePlot");
        ASSERT_TRUE(waitFor([&] { return subsystems.LiveDisplays->LapTimingOpen() && repGen() == nullptr; }));
        click("LargeButtons_Item");
        ASSERT_TRUE(waitFor([&] { return main->frameGeometry().height() > stripBefore.height(); }, 10000));
        const QRect strip = main->frameGeometry();
        TLapTiming* lapTiming = subsystems.LiveDisplays->LapTiming();
        ASSERT_NE(lapTiming, nullptr);
        lapTiming->MenuItem(QStringLiteral("CloseRealTimePlot"))->trigger();
        ASSERT_TRUE(waitFor([&] { return !subsystems.LiveDisplays->LapTimingOpen(); }, 10000));
        ASSERT_TRUE(waitFor(shown, 30000)) << texts(frames());

        const int growth = strip.bottom() - stripBefore.bottom();
        EXPECT_TRUE(waitFor([&] { return movedDown(before, growth); }, 10000))
            << "before " << texts(before) << "\nnow " << texts(frames()) << "\nstrip " << text(stripBefore)
            << " grew to " << text(strip);

        closeProgram();
        start(source.logger ? sim.devicePath() : QString());
        ASSERT_TRUE(framed(*main));
        ASSERT_TRUE(waitFor(shown, 30000)) << texts(frames());
        EXPECT_TRUE(waitFor([&] { return movedDown(before, growth); }, 10000))
            << "started again: before " << texts(before) << "\nnow " << texts(frames()) << "\nstrip "
            << text(main->frameGeometry());
        closeProgram();
    }
}

// The user's path: a file's graph in front of the report generator when the program was quit; started again,
// on a desktop slow to manage the windows the layout opens, the window in front is the active one and the
// strip shows its items.
TEST_F(RestoredLayouts, TheWindowInFrontOfARestoredLayoutIsTheActiveOne)
{
    const VirtualDesktop* desktop = VirtualDesktop::instance();
    TDesktopBlock block;
    block.Main = TWindowPlace{0, 0, 0, 1280};
    block.ReportGenerator = TWindowPlace{126, 0, 873, 1278};
    block.GraphChart = TWindowPlace{126, 0, 567, 1278};
    block.GraphGrid = TWindowPlace{718, 0, 281, 972};
    block.GraphMap = TWindowPlace{718, 974, 281, 304};
    writeSourceDefaults("File Source.cvf", block);
    if (HasFatalFailure()) return;
    firstStart = true;
    assemble();
    // The start-up waits for the main window to reach the screen, which it cannot while the window manager
    // is held: given a shorter wait.
    const PlacingTimings timings({.ReachScreenMs = 300});
    // The program shows its windows while the window manager is busy.
    desktop->HoldWindowManager(true);
    main->show();
    QCoreApplication::processEvents();
    const bool opened = waitFor(
        [&] {
            TGraphMenu* graph = subsystems.Graph->Menu();
            return repGen() != nullptr && graph != nullptr && graph->Grid() != nullptr &&
                   graph->Grid()->isVisible() && graph->Map() != nullptr && graph->Map()->isVisible();
        },
        20000);
    desktop->HoldWindowManager(false);
    ASSERT_TRUE(opened);
    TGraphMenu* graph = subsystems.Graph->Menu();
    const QList<QWidget*> windows{repGen(), graph->Chart(), graph->Grid(), graph->Map()};
    for (const QWidget* window : windows)
        ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();

    const auto state = [&] {
        std::string all = "from the bottom:";
        for (const WId id : stackingOrder())
            for (const QWidget* window : windows)
                if (window->winId() == id)
                    all += " " + window->windowTitle().toStdString() +
                           (window->isActiveWindow() ? " (active)" : "");
        all += "\non the strip:";
        for (const QAction* shown : main->NavigatorToolbar()->actions())
            all += " \"" + shown->text().toStdString() + "\"";
        return all;
    };
    // The top one of the layout's windows is the active window, and the strip shows its items.
    const auto frontIsActive = [&] {
        const QList<WId> order = stackingOrder();
        const QWidget* top = nullptr;
        qsizetype highest = -1;
        for (QWidget* window : windows)
            if (const qsizetype at = order.indexOf(window->winId()); at > highest) {
                highest = at;
                top = window;
            }
        if (top == nullptr || !top->isActiveWindow()) return false;
        const QList<QAction*> shown = main->NavigatorToolbar()->actions();
        const bool report = shown.contains(repGen()->MenuItem(QStringLiteral("Start_Item")));
        const bool graphItems = shown.contains(graph->Item(QStringLiteral("SpeedVDist_Item")));
        return top == repGen() ? report && !graphItems : graphItems && !report;
    };
    ASSERT_TRUE(waitFor(frontIsActive, 10000)) << state();
    // And stays so once the windows' placing has ended.
    ASSERT_TRUE(waitUntilPlaced({windows.begin(), windows.end()})) << state();
    EXPECT_TRUE(frontIsActive()) << state();
}

// The user's path: the logger's layout with an angular meter at the screen's right edge and Disk Logging
// where it first opens (flush with that edge), English, then German, then English again, the program quit and
// started each time. In German both are wider and shown whole on the screen; their places and the meter's
// size stay the ones the user gave them, and they come back there in English.
TEST_F(RestoredLayouts, AWindowShownWiderForItsLanguageKeepsThePlaceTheUserGaveIt)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    TDesktopBlock block;
    block.LoggerSource = true;
    block.Main = TWindowPlace{0, 0, 0, work.width()};
    TZAVOLiveData meter;
    meter.Kind = int(TLiveKind::Meter);
    meter.ChannelTag = 4;
    meter.Caption = QStringLiteral("Speed");
    meter.Right = work.left() + work.width();
    meter.Left = meter.Right - 177;
    meter.Top = 300;
    meter.Bottom = meter.Top + 205;
    meter.RangeMax = 100;
    meter.HighAlert.Value = 100;
    meter.UpdateRate = 20;
    block.LiveWindows.push_back(meter);
    writeSourceDefaults("ZAVO Source.cvf", block);
    if (HasFatalFailure()) return;
    const QRect meterFrame(QPoint(meter.Left, meter.Top), QPoint(meter.Right - 1, meter.Bottom - 1));

    firstStart = true;
    std::optional<QPoint> loggingPlace;
    for (const int language : {1, 3, 1}) {
        SCOPED_TRACE("language " + std::to_string(language));
        TRegistryRoutines().IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language,
                                         RegistryWrite, true);
        TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), true,
                                      RegistryWrite, true);
        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        ASSERT_TRUE(waitFor(
            [&] {
                if (liveWindows().size() != 1 || diskLogging() == nullptr) return false;
                for (const QWidget* window : {static_cast<const QWidget*>(liveWindows().first()),
                                              static_cast<const QWidget*>(diskLogging())})
                    if (!window->isVisible() || WindowFrameMargins(*window).isNull()) return false;
                return true;
            },
            20000));
        ASSERT_TRUE(waitFor([&] { return !link().Comms().Busy && !SourceSwitching; }, 20000));
        TLiveWindow* shown = liveWindows().first();
        const auto where = [&] {
            return "meter at " + text(shown->frameGeometry()) + ", Disk Logging at " +
                   text(diskLogging()->frameGeometry());
        };
        if (language == 3) {
            // Shown whole on the screen, the meter wide enough for its title.
            EXPECT_TRUE(waitFor(
                [&] {
                    // Widened to the left only as far as the screen's edge makes it, at the height it was given.
                    const QRect meterShown = shown->frameGeometry();
                    return work.contains(meterShown) && work.contains(diskLogging()->frameGeometry()) &&
                           meterShown.width() > meterFrame.width() && meterShown.top() == meterFrame.top() &&
                           meterShown.right() == meterFrame.right();
                },
                10000))
                << where();
        } else {
            EXPECT_TRUE(waitFor([&] { return shown->frameGeometry() == meterFrame; }, 10000)) << where();
            if (!loggingPlace) loggingPlace = diskLogging()->frameGeometry().topLeft();
            EXPECT_TRUE(
                waitFor([&] { return diskLogging()->frameGeometry().topLeft() == *loggingPlace; }, 10000))
                << where() << ", first at " << text(QRect(*loggingPlace, QSize(1, 1)));
        }
        const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*shown);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(QRect(QPoint(record->Left, record->Top), QPoint(record->Right - 1, record->Bottom - 1)),
                  meterFrame)
            << where();
        closeProgram();
    }
}

// The user's path: the report generator made narrower than its title by the user, then another test picked
// from the strip, which changes its title: the window keeps the size and place the user gave it.
TEST_F(RestoredLayouts, AWindowTheUserSizedKeepsItsSizeWhenItsTitleChanges)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    firstStart = true;
    start();
    ASSERT_TRUE(framed(*main));
    ASSERT_TRUE(waitFor([&] { return repGen() != nullptr && framed(*repGen()); }, 10000));
    TRepGen& report = *repGen();
    const QString before = report.windowTitle();
    ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), QString::number(report.winId()), QStringLiteral("260"),
                         QStringLiteral("400")}));
    ASSERT_TRUE(waitFor([&] { return report.width() < WindowFit::TitleBarWidth(before); }, 10000))
        << report.width();
    const QRect sized = report.frameGeometry();
    QAction* other = nullptr;
    for (int n = 1; n <= 5 && other == nullptr; ++n)
        if (QAction* item = report.DefaultTestItem(n); item != nullptr && !before.endsWith(item->text()))
            other = item;
    ASSERT_NE(other, nullptr);
    other->trigger();
    ASSERT_TRUE(waitFor([&] { return report.windowTitle() != before; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(report.frameGeometry(), sized) << text(report.frameGeometry()) << " sized " << text(sized)
                                             << " for \"" << report.windowTitle().toStdString() << "\"";
}

// Live windows hidden and shown again (as the channel-names run does as the stream starts), on a desktop busy
// or not, may never be told by the window system that the window manager is done with them: from the moment
// they are on the screen, the user's drags of them are their own, stored, and never undone.
TEST_F(RestoredLayouts, ALiveWindowShownAgainTakesTheUsersDrags)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    const VirtualDesktop* desktop = VirtualDesktop::instance();
    firstStart = true;
    start(sim.devicePath());
    ASSERT_TRUE(framed(*main));
    const int runs = settings.Scans + 1;
    QTest::keyClick(main.get(), Qt::Key_F11);
    ASSERT_TRUE(
        waitFor([&] { return settings.Scans >= runs && !link().Comms().Busy && !SourceSwitching; }, 20000));
    ASSERT_TRUE(waitFor([&] { return layoutFramed(4); }, 20000)) << texts(frames());
    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
    const auto exposed = [&](bool shown) {
        for (const TLiveWindow* window : liveWindows())
            if (window->windowHandle() == nullptr || window->windowHandle()->isExposed() != shown)
                return false;
        return true;
    };
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "not busy");
        desktop->HoldWindowManager(busy);
        manager->SuspendLiveWindows(true, true);
        if (!busy) {
            ASSERT_TRUE(waitFor([&] { return exposed(false); }, 10000));
        }
        manager->SuspendLiveWindows(false, true);
        QCoreApplication::processEvents();
        desktop->HoldWindowManager(false);
        ASSERT_TRUE(waitFor([&] { return exposed(true); }, 10000));
        // The user sees them back and takes one at once.
        TLiveWindow& window = *liveWindows().at(3);
        ASSERT_TRUE(framed(window));
        const auto record = [&] {
            const TZAVOLiveData* r = manager->RecordOf(window);
            return r != nullptr
                       ? " stored " + text(QRect(r->Left, r->Top, r->Right - r->Left, r->Bottom - r->Top))
                       : std::string(" not stored");
        };
        for (const QPoint by : {QPoint(300, 250), QPoint(-300, -250)}) {
            const QPoint from = window.frameGeometry().topLeft();
            // As the user drags the frame: a window manager still bringing the window onto the screen may
            // take a client's move for the frame's place or the inside's.
            ASSERT_TRUE(dragFrameTo(window, from + by)) << texts(frames()) << record();
            const auto stored = [&] {
                const TZAVOLiveData* r = manager->RecordOf(window);
                return r != nullptr && window.frameGeometry().topLeft() == from + by &&
                       QPoint(r->Left, r->Top) == from + by;
            };
            ASSERT_TRUE(waitFor(stored, 10000)) << texts(frames()) << record();
            // Not undone once its placing has ended.
            ASSERT_TRUE(waitUntilPlaced({&window})) << texts(frames()) << record();
            EXPECT_TRUE(stored()) << texts(frames()) << record();
        }
    }
}

// The user's path, in French: a file opened, the graph, then "Button Text ON": the strip grows and the
// graph's windows go down with its bottom edge, those at the bottom of the screen shorter. The map stays as
// wide as it was, against the Data window and the screen's edge, with its whole title.
TEST_F(RestoredLayouts, TheMapFollowsTheGrowingStripWithoutAGapAndWithItsWholeTitle)
{
    TRegistryRoutines().IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), 2,
                                     RegistryWrite, true);
    firstStart = true;
    start();
    ASSERT_TRUE(framed(*main));
    const QString file =
        ProgramFolders().filePath(ProgramFolders::Folder::LogFiles, QStringLiteral("opened.zav"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), file));
    dialogs.pushPath(file);
    click("Load_Item");
    ASSERT_TRUE(waitFor([&] { return !Progress().IsVisible(); }, 30000));
    click("Graph_Item");
    ASSERT_TRUE(waitFor(
        [&] {
            const TGraphMenu* graph = subsystems.Graph->Menu();
            return graph != nullptr && graph->Map() != nullptr && graph->Grid() != nullptr &&
                   graph->Map()->isVisible() && !WindowFrameMargins(*graph->Map()).isNull() &&
                   !WindowFrameMargins(*graph->Grid()).isNull() && !Progress().IsVisible();
        },
        30000));
    QWidget& map = *subsystems.Graph->Menu()->Map();
    QWidget& data = *subsystems.Graph->Menu()->Grid();
    const QRect mapBefore = map.frameGeometry();
    const int strip = main->frameGeometry().height();
    click("LargeButtons_Item");
    ASSERT_TRUE(waitFor([&] { return main->frameGeometry().height() > strip; }, 10000));
    const int growth = main->frameGeometry().height() - strip;
    const auto followed = [&] {
        const QRect now = map.frameGeometry();
        return now.top() == mapBefore.top() + growth && now.bottom() == mapBefore.bottom() &&
               now.left() == mapBefore.left() && now.right() == mapBefore.right();
    };
    EXPECT_TRUE(waitFor(followed, 10000)) << "map " << text(map.frameGeometry()) << " was " << text(mapBefore)
                                          << ", data " << text(data.frameGeometry());
    EXPECT_GE(map.frameGeometry().width(), WindowFit::TitleBarWidth(map.windowTitle()))
        << map.windowTitle().toStdString() << " " << text(map.frameGeometry());
}
