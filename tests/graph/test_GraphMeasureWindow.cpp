// The measure results window as a user reaches it: "Graph Measure", Space at two cursor positions, then the
// grid of figures, its save as CSV or text and its print.
#include "GraphTestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphMeasure.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Drives the results window through the graph menu, as key presses and menu actions would. SetUp
// fills slot 1 and shows the chart. measure() then marks two samples and finds the window among
// the chart's children, and the tests read its grid cells as text. Grid rows are the run name, the
// headings, time, speed and then the channels, and columns 1 to 6 are start, end, difference,
// maximum, minimum and average. Scripted dialog answers have to be queued before the action that
// asks for them.
class GraphMeasureWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        // Speed 40 + i % 20 km/h at 10 Hz; heading i % 360 is a shown channel.
        env.fillRun(
            1, 300, 10.0, [](int i) { return 40.0 + i % 20; }, 0.0, QStringLiteral("main.zav"));
        menu = std::make_unique<TGraphMenu>(env.globals, TGraphHooks{});
        menu->ShowGraph();
        menu->Chart()->resize(1000, 400);
        QCoreApplication::processEvents();
    }

    // The measure item must be triggered before the first Space, and the cursor moved before each
    // press, since Space takes the sample under the cursor. A window left from an earlier
    // measurement could be found in place of the new one, so close and delete it first.
    TGraphMeasure* measure(int first, int second)
    {
        menu->Item(QStringLiteral("Measure_Item"))->trigger();
        menu->MoveCursorToSample(first);
        QTest::keyClick(menu->Chart(), Qt::Key_Space);
        menu->MoveCursorToSample(second);
        QTest::keyClick(menu->Chart(), Qt::Key_Space);
        return menu->Chart()->findChild<TGraphMeasure*>();
    }

    // The marker text tells a cell without an item from one that is present but empty.
    static QString text(const QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    // The channel row whose start and end are the given texts, or -1.
    static int rowWith(const QTableWidget* grid, const QString& start, const QString& end)
    {
        for (int r = TGraphMeasure::FirstChannelRow; r < grid->rowCount(); ++r)
            if (text(grid, r, 1) == start && text(grid, r, 2) == end) return r;
        return -1;
    }

    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    std::unique_ptr<TGraphMenu> menu;
};

// The second pass marks the later point first and expects the same texts, so start stays the
// earlier time. Each pass ends by deleting its window, which leaves the next pass a chart without
// one.
TEST_F(GraphMeasureWindow, ShowsTheFiguresBetweenTheTwoPointsInEitherOrder)
{
    for (const auto& [first, second] : {std::pair{100, 200}, std::pair{200, 100}}) {
        TGraphMeasure* window = measure(first, second);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        const QTableWidget* grid = window->Grid(1);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(window->Grid(2), nullptr);
        EXPECT_FALSE(window->Pages()->tabBar()->isVisible()); // a main run alone needs no tabs
        EXPECT_EQ(text(grid, 0, 3), QStringLiteral("main.zav"));
        EXPECT_EQ(text(grid, 1, 1), QStringLiteral("Start Value"));
        EXPECT_EQ(text(grid, 2, 0), QStringLiteral("Time (secs)"));
        const QStringList time = {text(grid, 2, 1), text(grid, 2, 2), text(grid, 2, 3), text(grid, 2, 4)};
        EXPECT_EQ(time, (QStringList{"10.000", "20.000", "10.000", "------"}));
        // Speed over samples 100..200: 40..59, average 4990 / 101.
        EXPECT_EQ(text(grid, 3, 4), QStringLiteral("59.000"));
        // Samples 100 to 199 are five full cycles of 20 speeds, each adding up to 990, and sample
        // 200 adds 40. That gives 4990 over 101 samples, or 49.406.
        EXPECT_EQ(text(grid, 3, 5), QStringLiteral("40.000"));
        EXPECT_EQ(text(grid, 3, 6), QStringLiteral("49.406"));
        // With 300 samples the heading equals the sample number, so its row can be recognised by
        // 100 and 200 and its average is 150.
        const int heading = rowWith(grid, QStringLiteral("100.000"), QStringLiteral("200.000"));
        ASSERT_GE(heading, 0);
        EXPECT_EQ(text(grid, heading, 3), QStringLiteral("100.000"));
        EXPECT_EQ(text(grid, heading, 6), QStringLiteral("150.000"));
        // Closing the window takes the band off the chart.
        EXPECT_TRUE(menu->Chart()->MeasureBandShown());
        window->close();
        // A deferred delete waits for the event loop, to which the test does not return, so it is
        // delivered by hand before the chart is searched again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(menu->Chart()->MeasureBandShown());
        EXPECT_EQ(menu->Chart()->findChild<TGraphMeasure*>(), nullptr);
    }
}

TEST_F(GraphMeasureWindow, SavesCsvOrTextSafelyAndPrintsToPdf)
{
    TGraphMeasure* window = measure(100, 200);
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    dialogs.pushPath(dir.filePath(QStringLiteral("figures")));
    window->findChild<QAction*>(QStringLiteral("Save_Item"))->trigger();
    QFile csv(dir.filePath(QStringLiteral("figures.csv"))); // the default ending is added
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Splitting at the line feed can leave a carriage return at the end, hence trimmed() below.
    // The headings are on the second line, as in the grid.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    EXPECT_EQ(lines[1].trimmed(), QByteArray("Channel,Start Value,End Value,Difference,Max,Min,Average"));
    EXPECT_TRUE(lines[2].startsWith("Time (secs),10.000,20.000,10.000,"));

    // The TXT filter entry gives a name without ending ".txt" and the text layout.
    dialogs.pushPath(dir.filePath(QStringLiteral("text")));
    // The path has no ending, so the chosen filter alone decides both the ending and the layout.
    dialogs.pushFilter(1);
    window->findChild<QAction*>(QStringLiteral("Save_Item"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("text.csv"))));
    QFile typed(dir.filePath(QStringLiteral("text.txt")));
    ASSERT_TRUE(typed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(typed.readAll().contains("Time (secs)\t10.000\t20.000"));

    QString error;
    // SaveTo is given the whole path and no filter, so the tab layout follows from the .txt
    // ending.
    ASSERT_TRUE(window->SaveTo(dir.filePath(QStringLiteral("figures.txt")), error));
    QFile txt(dir.filePath(QStringLiteral("figures.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(txt.readAll().contains("Time (secs)\t10.000\t20.000"));
    // A folder that does not exist: a message, nothing written.
    dialogs.pushPath(dir.filePath(QStringLiteral("missing/figures.csv")));
    window->Save();
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().back().kind, MessageKind::Error);

    const QString pdf = dir.filePath(QStringLiteral("figures.pdf"));
    // The hook takes the place of the printer dialog, and returning true lets printing go on. It
    // holds a reference to pdf, which must live until the print action has run.
    window->ChoosePrinter = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    window->findChild<QAction*>(QStringLiteral("Print_Item"))->trigger();
    // QFileInfo gives size 0 for a file that does not exist, so this also fails when no PDF was
    // written.
    EXPECT_GT(QFileInfo(pdf).size(), 500);
}

// Slot 3 is loaded beside the main run, so two pages appear and the tab bar with them. Grid()
// takes the slot number, not the page index. The constant 60 km/h makes the average plain.
TEST_F(GraphMeasureWindow, EveryLoadedRunGetsAPage)
{
    env.fillRun(
        3, 250, 10.0, [](int) { return 60.0; }, 0.0, QStringLiteral("cmp.zav"));
    menu->LoadRunFromSlot(3, false);
    TGraphMeasure* window = measure(10, 20);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Pages()->count(), 2);
    EXPECT_TRUE(window->Pages()->tabBar()->isVisible());
    ASSERT_NE(window->Grid(3), nullptr);
    EXPECT_EQ(text(window->Grid(3), 3, 6), QStringLiteral("60.000"));
    // A picture for a look by eye when ZAVO_SCREENSHOT_DIR is set.
    if (const QByteArray out = qgetenv("ZAVO_SCREENSHOT_DIR"); !out.isEmpty())
        window->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/measure-results.png"));
}

} // namespace

TEST_F(GraphMeasureWindow, ItsMenuStandsInTheMainToolbarWhileItIsOpen)
{
    QList<QAction*> linked;
    TGraphHooks hooks;
    hooks.LinkNavigator = [&linked](const QList<QAction*>& actions) { linked = actions; };
    // Resetting first removes the fixture's menu before its successor is built on the same
    // globals; a plain assignment would have both alive for a moment.
    menu.reset();
    menu = std::make_unique<TGraphMenu>(env.globals, std::move(hooks));
    menu->ShowGraph();
    menu->Chart()->resize(1000, 400);
    QCoreApplication::processEvents();

    TGraphMeasure* window = measure(100, 200);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->MenuActions().isEmpty());
    EXPECT_EQ(linked, window->MenuActions());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the window hands the toolbar back to the graph's own menu actions.
    EXPECT_EQ(linked, menu->PopupMenu()->actions());
    menu.reset(); // while the hook's list still lives
    // The menu's destruction calls the hook once more, with an empty list, so no action pointers
    // are left behind.
    EXPECT_TRUE(linked.isEmpty());
}
