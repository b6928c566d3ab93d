// The live windows on a desktop whose window manager frames them: where the default layout puts them, where
// they come back after a switch of the source, and that they stay in sight when the main strip is clicked.
#include "FramedProgram.h"

#include "support/ModalDialogs.h"
#include "support/TestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphService.h"
#include "link/uDiskLogging.h"
#include "live/uCircuitTrack.h"
#include "live/uLapTiming.h"
#include "live/uLiveChartEditor.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "platform/ProgramFolders.h"
#include "reports/uReportGeneratorService.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
class FramedLiveWindows : public FramedLoggerProgram
{
protected:
    // A new user's first switch to the logger: the default layout of the four live windows.
    void openDefaultLayout()
    {
        firstStart = true;
        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_TRUE(waitFor([&] { return liveWindows().size() == 4; }, 10000));
        for (TLiveWindow* window : liveWindows()) {
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
        }
        const QList<TLiveWindow*> windows = liveWindows();
        ASSERT_TRUE(waitUntilPlaced({windows.cbegin(), windows.cend()})) << places();
    }

    // "Caption: x,y wxh" of every live window's frame and stored place.
    std::string places() const
    {
        std::string all;
        for (const TLiveWindow* window : liveWindows()) {
            all += window->windowTitle().toStdString() + " frame " + text(window->frameGeometry());
            if (const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window))
                all += " stored " + text(QRect(QPoint(record->Left, record->Top),
                                               QPoint(record->Right - 1, record->Bottom - 1)));
            all += "; ";
        }
        return all + "main strip " + text(main->frameGeometry());
    }

    // Each window's frame below the whole main strip, no two overlapping, and stored as it is.
    bool tiledAndStored() const
    {
        const QList<TLiveWindow*> windows = liveWindows();
        for (const TLiveWindow* window : windows) {
            const QRect frame = window->frameGeometry();
            const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window);
            if (record == nullptr || frame.top() <= main->frameGeometry().bottom() ||
                QRect(QPoint(record->Left, record->Top), QPoint(record->Right - 1, record->Bottom - 1)) !=
                    frame)
                return false;
            for (const TLiveWindow* other : windows)
                if (other != window && other->frameGeometry().intersects(frame)) return false;
        }
        return true;
    }
};
} // namespace

TEST_F(FramedLiveWindows, TheDefaultLayoutTilesTheWindowsBelowTheMainStripByTheirFrames)
{
    openDefaultLayout();
    EXPECT_TRUE(waitFor([&] { return tiledAndStored(); })) << places();
}

TEST_F(FramedLiveWindows, TheWindowsComeBackWhereTheyWereAfterSwitchingTheSource)
{
    openDefaultLayout();
    // Settled where the window manager put them, whatever the layout came to.
    (void)waitFor([&] { return tiledAndStored(); });
    QMap<QString, QRect> before;
    for (const TLiveWindow* window : liveWindows())
        before.insert(window->windowTitle(), window->frameGeometry());

    // To the file source and back: the layout goes through the source's defaults file.
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(waitFor([&] { return liveWindows().isEmpty(); }, 10000));
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(waitFor([&] { return liveWindows().size() == 4; }, 10000));
    for (TLiveWindow* window : liveWindows())
        ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
    const auto back = [&] {
        for (const TLiveWindow* window : liveWindows())
            if (window->frameGeometry() != before.value(window->windowTitle())) return false;
        return tiledAndStored();
    };
    EXPECT_TRUE(waitFor(back)) << places();
}

TEST_F(FramedLiveWindows, AClickOnTheMainStripLeavesTheWindowsInSight)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    openDefaultLayout();
    QWidget* repGen = subsystems.ReportGenerator->RepGen();
    ASSERT_NE(repGen, nullptr);
    ASSERT_TRUE(framed(*repGen));
    const auto position = [](const QList<WId>& order, const QWidget& window) {
        return order.indexOf(window.winId());
    };
    const auto listed = [&] {
        const QList<WId> order = stackingOrder();
        bool all = position(order, *main) >= 0 && position(order, *repGen) >= 0;
        for (const TLiveWindow* window : liveWindows())
            all = all && position(order, *window) >= 0;
        return all;
    };
    ASSERT_TRUE(waitFor(listed));
    // The strip settles after the switch (its toolbar takes the menus of the window the window manager
    // activates) before the user clicks.
    QList<const QWidget*> windows{main.get(), repGen};
    for (const TLiveWindow* window : liveWindows())
        windows.append(window);
    ASSERT_TRUE(waitUntilPlaced(windows)) << places();
    ASSERT_TRUE(waitFor([&] {
        const QWidget* active = QApplication::activeWindow();
        return active != nullptr && windows.contains(active) &&
               (active == main.get() || GlobalVariables->ActiveToolWindow == active);
    })) << places();

    // A part of the main strip that is no button.
    const QPoint spot = main->frameGeometry().center() + QPoint(200, 20);
    ASSERT_EQ(qobject_cast<QAbstractButton*>(main->childAt(main->mapFromGlobal(spot))), nullptr);
    ASSERT_TRUE(clickAt(spot));
    ASSERT_TRUE(waitFor([&] { return main->isActiveWindow(); }, 10000));
    // The window manager raises after it focuses, and lists the new order after that.
    ASSERT_TRUE(waitFor([&] {
        const QList<WId> order = stackingOrder();
        return position(order, *main) > position(order, *repGen);
    })) << places();
    const auto above = [&] {
        const QList<WId> order = stackingOrder();
        const qsizetype top = std::max(position(order, *main), position(order, *repGen));
        for (const TLiveWindow* window : liveWindows())
            if (position(order, *window) < top) return false;
        return listed();
    };
    EXPECT_TRUE(waitFor(above)) << places();
}

TEST_F(FramedLiveWindows, GraphLastFileShowsTheGraphInFrontAndClosesTheLiveWindows)
{
    openDefaultLayout();
    QWidget* repGen = subsystems.ReportGenerator->RepGen();
    ASSERT_NE(repGen, nullptr);
    ASSERT_TRUE(framed(*repGen));
    graphLastFile();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    EXPECT_TRUE(waitFor([&] { return liveWindows().isEmpty(); })) << places();
    ASSERT_NE(subsystems.Graph->Menu(), nullptr);
    QWidget* chart = subsystems.Graph->Menu()->Chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(framed(*chart));
    const auto inFront = [&] {
        const QList<WId> order = stackingOrder();
        const qsizetype report = order.indexOf(repGen->winId());
        return report >= 0 && order.indexOf(chart->winId()) > report;
    };
    EXPECT_TRUE(waitFor(inFront)) << "graph " << text(chart->frameGeometry());
}

TEST_F(FramedLiveWindows, TheCircuitTrackOpensBelowTheWholeMainStrip)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    ASSERT_TRUE(framed(*main));
    main->Item(QStringLiteral("LapTiming_Item"))->trigger();
    ASSERT_NE(subsystems.LiveDisplays->LapTiming(), nullptr);
    TCircuitTrack* track = subsystems.LiveDisplays->LapTiming()->Track();
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(framed(*track));
    const QRect work = main->screen()->availableGeometry();
    const auto below = [&] {
        const QRect frame = track->frameGeometry();
        return frame.top() == main->frameGeometry().bottom() + 1 && work.contains(frame);
    };
    EXPECT_TRUE(waitFor(below)) << "circuit track " << text(track->frameGeometry()) << ", main strip "
                                << text(main->frameGeometry());
}

TEST_F(FramedLiveWindows, AWindowTurnedIntoAnotherKindTakesItsFramesPlace)
{
    openDefaultLayout();
    ASSERT_TRUE(waitFor([&] { return tiledAndStored(); })) << places();
    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
    // Display Type on the windows at the screen's left edge: Satellites and Speed.
    for (const TLiveKind kind : {TLiveKind::Compass, TLiveKind::LevelBar}) {
        SCOPED_TRACE(TLiveWindow::KindName(kind).toStdString());
        TLiveWindow* old = kind == TLiveKind::Compass ? liveWindows().at(0) : liveWindows().at(1);
        const QPoint place = old->frameGeometry().topLeft();
        TLiveWindow* converted = manager->Convert(int(liveWindows().indexOf(old)), kind);
        ASSERT_NE(converted, nullptr);
        old->close();
        ASSERT_TRUE(framed(*converted));
        const auto there = [&] {
            const TZAVOLiveData* record = manager->RecordOf(*converted);
            return converted->frameGeometry().topLeft() == place && record != nullptr &&
                   QPoint(record->Left, record->Top) == place;
        };
        EXPECT_TRUE(waitFor(there)) << "was at " << place.x() << "," << place.y() << "; " << places();
    }
}

// "Set-Up" > "Chart" of a line graph opens over the graph, kept on the screen.
TEST_F(FramedLiveWindows, TheLineGraphsChartSetUpOpensOverTheGraph)
{
    openDefaultLayout();
    ASSERT_TRUE(waitFor([&] { return tiledAndStored(); })) << places();
    TLiveWindow* old = liveWindows().at(0);
    TLiveWindow* graph = subsystems.LiveDisplays->Manager()->Convert(0, TLiveKind::LineGraph);
    ASSERT_NE(graph, nullptr);
    old->close();
    ASSERT_TRUE(framed(*graph));
    const QRect work = graph->screen()->availableGeometry();

    // Where the user has the graph: its default place at the screen's left edge, the middle of the screen and
    // the bottom right corner.
    const std::optional<QPoint> graphPlaces[] = {
        std::nullopt, work.center() - QPoint(150, 130),
        work.bottomRight() - QPoint(graph->frameGeometry().width(), graph->frameGeometry().height())};
    for (const std::optional<QPoint>& place : graphPlaces) {
        if (place) {
            graph->move(*place);
            ASSERT_TRUE(waitFor([&] { return graph->frameGeometry().topLeft() == *place; }))
                << text(graph->frameGeometry());
        }
        SCOPED_TRACE("graph " + text(graph->frameGeometry()));
        bool shown = false;
        bool over = false;
        QRect frame;
        QRect wanted;
        WhenModal<TLiveChartEditor>([&](TLiveChartEditor& editor) {
            shown = framed(editor);
            const auto centred = [&] {
                frame = editor.frameGeometry();
                wanted = QRect(QPoint(), frame.size());
                wanted.moveCenter(graph->frameGeometry().center());
                wanted.moveLeft(std::clamp(wanted.left(), work.left(), work.right() + 1 - wanted.width()));
                wanted.moveTop(std::clamp(wanted.top(), work.top(), work.bottom() + 1 - wanted.height()));
                // Half a pixel either way when the sizes do not halve evenly.
                return std::abs(frame.left() - wanted.left()) <= 1 &&
                       std::abs(frame.top() - wanted.top()) <= 1;
            };
            over = shown && waitFor(centred);
            editor.reject();
        });
        graph->Item(QStringLiteral("Chart_Item"))->trigger();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(over) << "chart set-up " << text(frame) << ", wanted " << text(wanted) << ", work area "
                          << text(work);
    }
}
