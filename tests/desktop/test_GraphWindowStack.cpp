// The graph's windows in the stacking order of a desktop whose window manager frames them, with the report
// generator of the default layout under the main strip: the graph, its Data and its Map windows come forward
// together, and the Information window of the file just loaded opens on top of them.
#include "FramedProgram.h"

#include "core/uWindowPositions.h"
#include "datafiles/TLoadReport_Form.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"
#include "reports/uReportGeneratorService.h"

#include <QAbstractButton>
#include <QAction>
#include <QScreen>
#include <QToolBar>

namespace
{
class GraphWindowStack : public FramedLoggerProgram
{
protected:
    void SetUp() override
    {
        FramedLoggerProgram::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is missing";
    }

    // A new user's first switch to the logger (the report generator fills the screen below the strip), then
    // "Graph Last File".
    void openGraphOfLastFile()
    {
        firstStart = true;
        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_TRUE(waitFor([&] { return subsystems.LoggerLink->DiskLogging() != nullptr; }, 10000));
        repGen = subsystems.ReportGenerator->RepGen();
        ASSERT_NE(repGen, nullptr);
        ASSERT_TRUE(framed(*repGen));
        graphLastFile();
        if (HasFatalFailure()) return;
        TGraphMenu* graph = subsystems.Graph->Menu();
        ASSERT_NE(graph, nullptr);
        chart = graph->Chart();
        data = graph->Grid();
        map = graph->Map();
        for (QWidget* window : graphWindows()) {
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
        }
        information = subsystems.FileRoutines->ReportWindow();
        ASSERT_NE(information, nullptr);
        ASSERT_TRUE(framed(*information));
    }

    QList<QWidget*> graphWindows() const { return {chart, data, map}; }

    // Each of \a lower is below each of \a upper in the window manager's stacking order, all of them listed.
    static bool below(const QList<QWidget*>& lower, const QList<QWidget*>& upper)
    {
        const QList<WId> order = stackingOrder();
        for (const QWidget* low : lower)
            for (const QWidget* up : upper) {
                const qsizetype l = order.indexOf(low->winId());
                const qsizetype u = order.indexOf(up->winId());
                if (l < 0 || u < 0 || l > u) return false;
            }
        return true;
    }

    // The windows from the bottom up, for failure messages.
    std::string order() const
    {
        const QList<QWidget*> known{main.get(), repGen, information, chart, data, map};
        std::string all;
        for (const WId id : stackingOrder())
            for (const QWidget* window : known)
                if (window != nullptr && window->winId() == id)
                    all += (all.empty() ? "" : " < ") + window->windowTitle().toStdString() + " " +
                           text(window->frameGeometry());
        return all;
    }

    // A spot of the main strip that is no button.
    QPoint stripSpot() const
    {
        const QPoint spot = main->frameGeometry().center() + QPoint(200, 20);
        EXPECT_EQ(qobject_cast<QAbstractButton*>(main->childAt(main->mapFromGlobal(spot))), nullptr);
        return spot;
    }

    // A spot of a window's title bar, away from its buttons.
    static QPoint titleBar(const QWidget& window)
    {
        const QRect frame = window.frameGeometry();
        return {frame.left() + 200, frame.top() + (window.geometry().top() - frame.top()) / 2};
    }

    QWidget* repGen = nullptr;
    QWidget* information = nullptr;
    QWidget* chart = nullptr;
    QWidget* data = nullptr;
    QWidget* map = nullptr;
};
} // namespace

TEST_F(GraphWindowStack, GraphLastFileOpensTheInformationOnTheGraphAndTheGraphOverTheReportGenerator)
{
    openGraphOfLastFile();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitFor([&] {
        return below({repGen}, graphWindows()) && below(graphWindows(), {information});
    })) << order();
}

// The user clicks "Data Window" among the graph's items on the main strip: clicking the strip brings it
// forward with the report generator, the item then brings the graph's windows over them.
TEST_F(GraphWindowStack, TheDataWindowItemBringsTheGraphWithItsDataOverTheReportGenerator)
{
    openGraphOfLastFile();
    if (HasFatalFailure()) return;
    // A click on the graph puts its items on the strip.
    ASSERT_TRUE(clickAt(titleBar(*chart)));
    ASSERT_TRUE(waitFor([&] { return chart->isActiveWindow(); }, 10000));
    QAction* item = subsystems.Graph->Menu()->Item(QStringLiteral("GridWindow"));
    ASSERT_NE(item, nullptr);
    QWidget* button = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            button = main->NavigatorToolbar()->widgetForAction(item);
            return button != nullptr && button->isVisible();
        },
        10000))
        << [&] {
               std::string all = "on the strip:";
               for (const QAction* shown : main->NavigatorToolbar()->actions())
                   all += " \"" + shown->text().toStdString() + "\"";
               return all;
           }();
    ASSERT_TRUE(clickAt(button->mapToGlobal(button->rect().center())));
    // The click is done once the Data window is the top one.
    EXPECT_TRUE(waitFor([&] {
        return below({repGen, chart, map}, {data}) && below({repGen}, {chart, map}) && data->isActiveWindow();
    })) << order();
}

// With the report generator over the Data and Map windows, a click on the graph brings them up with it.
TEST_F(GraphWindowStack, AClickOnTheGraphBringsItsDataAndMapWindowsWithIt)
{
    openGraphOfLastFile();
    if (HasFatalFailure()) return;
    information->close();
    // The user has the report generator over the lower part of the screen only; a click on the main strip
    // brings it over the Data and Map windows, which are there.
    const QRect work = main->screen()->availableGeometry();
    const QRect lower(work.left(), data->frameGeometry().top() - 20, work.width(),
                      work.bottom() + 1 - (data->frameGeometry().top() - 20));
    PlaceWindowFrame(*repGen, lower);
    ASSERT_TRUE(waitFor([&] { return repGen->frameGeometry() == lower; })) << text(repGen->frameGeometry());
    ASSERT_TRUE(clickAt(stripSpot()));
    ASSERT_TRUE(waitFor(
        [&] {
            return below({data, map}, {repGen}) && main->isActiveWindow();
        },
        10000))
        << order();

    // The graph's title bar, clear of the report generator.
    const QPoint spot = titleBar(*chart);
    ASSERT_FALSE(repGen->frameGeometry().contains(spot));
    ASSERT_TRUE(clickAt(spot));
    EXPECT_TRUE(waitFor([&] { return below({repGen}, graphWindows()) && chart->isActiveWindow(); }, 10000))
        << order();
}
