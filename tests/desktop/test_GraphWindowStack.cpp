// The graph's windows in the stacking order of a desktop whose window manager frames them, with the report
// generator of the default layout under the main strip: the graph, its Data and its Map windows come forward
// together, and the Information window of the file just loaded opens on top of them.
#include "FramedProgram.h"

#include "support/ModalDialogs.h"

#include "core/uCheckPrevInst.h"
#include "core/uSingleInstance.h"
#include "core/uWindowPositions.h"
#include "datafiles/TLoadReport_Form.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"
#include "reports/uColumnSetup.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"
#include "reports/uResultsGrid.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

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

// The user clicks "Data Window" among the graph's items on the main strip: the Data window comes on top, the
// graph's other windows just below it, over the report generator.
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
    // The user has the report generator over the lower part of the screen only; its button on the main strip
    // brings it over the Data and Map windows, which are there.
    const QRect work = main->screen()->availableGeometry();
    const QRect lower(work.left(), data->frameGeometry().top() - 20, work.width(),
                      work.bottom() + 1 - (data->frameGeometry().top() - 20));
    PlaceWindowFrame(*repGen, lower);
    ASSERT_TRUE(waitFor([&] { return repGen->frameGeometry() == lower; })) << text(repGen->frameGeometry());
    QWidget* button = nullptr;
    for (const QToolBar* bar : main->findChildren<QToolBar*>())
        if (QWidget* shown = bar->widgetForAction(main->Item(QStringLiteral("ppRepGen_Item")));
            shown != nullptr)
            button = shown;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(clickAt(button->mapToGlobal(button->rect().center())));
    ASSERT_TRUE(waitFor([&] { return below({data, map}, {repGen}) && repGen->isActiveWindow(); }, 10000))
        << order();

    // The graph's title bar, clear of the report generator.
    const QPoint spot = titleBar(*chart);
    ASSERT_FALSE(repGen->frameGeometry().contains(spot));
    ASSERT_TRUE(clickAt(spot));
    EXPECT_TRUE(waitFor([&] { return below({repGen}, graphWindows()) && chart->isActiveWindow(); }, 10000))
        << order();
}

namespace
{
/// What the user does with the graph in front of the report generator.
enum class Act {
    None,          ///< nothing after "Graph Last File"
    StripClick,    ///< a click on the strip's "Current File" label
    OpenButton,    ///< the strip's open button, a file chosen
    LoadAll,       ///< "Load All" from the open button's arrow, a file chosen
    SecondStart,   ///< the program started again with a file
    ColumnSetupOk, ///< a column header of the report generator clicked, OK in Column Setup
};
enum class Front { Graph, ReportGenerator };

struct FrontCase {
    const char* Name;
    Act Action;
    Front InFront;
};

class WindowInFront : public GraphWindowStack, public ::testing::WithParamInterface<FrontCase>
{
protected:
    void SetUp() override
    {
        GraphWindowStack::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
        // A second start finds the program's single-instance socket in a folder of this test's own.
        savedTemp = qgetenv("TMPDIR");
        tempMoved = true;
        qputenv("TMPDIR", folder.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (checkPrevInst && main) main->SetCheckPrevInst(nullptr);
        checkPrevInst.reset();
        instance.reset();
        GraphWindowStack::TearDown();
        if (tempMoved) qputenv("TMPDIR", savedTemp);
    }

    /// Listens for a second start as main() does, once the program is started.
    void listenForSecondStart()
    {
        instance = std::make_unique<TSingleInstance>(options.Caption);
        ASSERT_EQ(instance->Check({}), TSingleInstance::Outcome::First);
        ASSERT_TRUE(instance->Listening());
        beforeFirstShow = [this] {
            checkPrevInst = std::make_unique<TCheckPrevInst>(*main, QStringList(), instance.get(), nullptr,
                                                             options.Title);
            main->SetCheckPrevInst(checkPrevInst.get());
        };
    }

    /// The built program started again with \a path; true when it handed the file over and ended. What it
    /// wrote, and how it ended, in secondStartSaid.
    bool secondStart(const QString& path)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(TestSupport::zavoToolsBinary(), {path});
        // The running instance takes the hand-over in its event loop: it runs while the second start waits.
        const bool ended = process.waitForStarted(10000) &&
                           waitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000);
        secondStartSaid = (ended ? "ended with " + std::to_string(process.exitCode()) : std::string("not ended")) +
                          ": " + process.readAll().toStdString();
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    std::string secondStartSaid;

    /// The strip's open button.
    QToolButton* openButton() const
    {
        QAction* load = main->Item(QStringLiteral("Load_Item"));
        for (QToolBar* bar : main->findChildren<QToolBar*>())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(load));
                button != nullptr && button->isVisible())
                return button;
        return nullptr;
    }
    /// The screen rectangle of the open button's part \a part: the button itself or its arrow.
    static QRect buttonPart(const QToolButton& button, QStyle::SubControl part)
    {
        QStyleOptionToolButton option;
        option.initFrom(&button);
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        const QRect rect = button.style()->subControlRect(QStyle::CC_ToolButton, &option, part, &button);
        return {button.mapToGlobal(rect.topLeft()), rect.size()};
    }

    /// The middle of a column header of the report generator that no graph window covers.
    std::optional<QPoint> uncoveredHeader() const
    {
        const QHeaderView* header = subsystems.ReportGenerator->RepGen()->Grid()->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            const int left = header->sectionViewportPosition(column);
            const QPoint middle = header->viewport()->mapToGlobal(
                QPoint(left + header->sectionSize(column) / 2, header->viewport()->height() / 2));
            if (!header->viewport()->rect().contains(header->viewport()->mapFromGlobal(middle))) continue;
            bool covered = false;
            for (const QWidget* window : graphWindows())
                covered = covered || window->frameGeometry().contains(middle);
            if (!covered) return middle;
        }
        return std::nullopt;
    }

    /// The strip's toolbar is the graph's or the report generator's, and not the other's.
    bool toolbarOf(Front front) const
    {
        const QList<QAction*> shown = main->NavigatorToolbar()->actions();
        const bool graph = shown.contains(subsystems.Graph->Menu()->Item(QStringLiteral("SpeedVDist_Item")));
        const bool report =
            shown.contains(subsystems.ReportGenerator->RepGen()->MenuItem(QStringLiteral("Start_Item")));
        return front == Front::Graph ? graph && !report : report && !graph;
    }
    std::string toolbar() const
    {
        std::string all = "on the strip:";
        for (const QAction* shown : main->NavigatorToolbar()->actions())
            all += " \"" + shown->text().toStdString() + "\"";
        return all;
    }

    /// The windows other than the strip, from the bottom up.
    QTemporaryDir folder;
    QByteArray savedTemp;
    bool tempMoved = false;
    std::unique_ptr<TSingleInstance> instance;
    std::unique_ptr<TCheckPrevInst> checkPrevInst;
};

} // namespace

// The strip's toolbar is always the one of the window in front, graph or report generator: a click on the
// strip changes no order, a file opened with the graph in front is drawn in it with its Data and Map windows
// over the report generator and its Information on top, and the report generator brought forward for its
// Column Setup keeps its toolbar.
TEST_P(WindowInFront, TheStripsToolbarIsTheOneOfTheWindowInFront)
{
    const FrontCase& c = GetParam();
    if (c.Action == Act::SecondStart) {
        listenForSecondStart();
        if (HasFatalFailure()) return;
    }
    openGraphOfLastFile();
    if (HasFatalFailure()) return;
    const QString opened = folder.filePath(QStringLiteral("opened.zav"));
    ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), opened));

    if (c.Action != Act::None) {
        // The user reads the graph: the Information window closed, a click on the graph.
        information->close();
        ASSERT_TRUE(waitFor([&] { return !information->isVisible(); }));
        information = nullptr;
        if (c.Action == Act::ColumnSetupOk) {
            // The graph lowered a little: the report generator's column headers show above it.
            const QRect lowered = chart->frameGeometry().adjusted(0, 150, 0, 0);
            PlaceWindowFrame(*chart, lowered);
            ASSERT_TRUE(waitFor([&] { return chart->frameGeometry() == lowered; }))
                << text(chart->frameGeometry());
        }
        ASSERT_TRUE(clickAt(titleBar(*chart)));
        ASSERT_TRUE(
            waitFor([&] { return chart->isActiveWindow() && below({repGen}, graphWindows()); }, 10000))
            << order();
    }
    switch (c.Action) {
    case Act::None:
        break;
    case Act::StripClick: {
        const QLabel* label = nullptr;
        for (const QLabel* shown : main->findChildren<QLabel*>())
            if (shown->isVisible() && shown->text().startsWith(QStringLiteral("Current File"))) label = shown;
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(clickAt(label->mapToGlobal(QPoint(10, label->height() / 2))));
        ASSERT_TRUE(waitFor([&] { return main->isActiveWindow(); }, 10000));
        break;
    }
    case Act::OpenButton: {
        dialogs.pushPath(opened);
        const QToolButton* button = openButton();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(clickAt(buttonPart(*button, QStyle::SC_ToolButton).center()));
        break;
    }
    case Act::LoadAll: {
        dialogs.pushPath(opened);
        const QToolButton* button = openButton();
        ASSERT_NE(button, nullptr);
        // The arrow's menu runs its own loop: its item is clicked from there.
        bool chosen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* item = main->Item(QStringLiteral("LoadAll_Item"));
            if (menu == nullptr || !menu->actions().contains(item) || !menu->actionGeometry(item).isValid())
                return;
            poll.stop();
            chosen = clickAt(menu->mapToGlobal(menu->actionGeometry(item).center()));
        });
        poll.start();
        ASSERT_TRUE(clickAt(buttonPart(*button, QStyle::SC_ToolButtonMenu).center()));
        ASSERT_TRUE(waitFor([&] { return chosen; }, 10000));
        break;
    }
    case Act::SecondStart:
        ASSERT_TRUE(secondStart(opened)) << secondStartSaid;
        break;
    case Act::ColumnSetupOk: {
        const std::optional<QPoint> header = uncoveredHeader();
        ASSERT_TRUE(header.has_value()) << "no column header is clear of the graph: " << order();
        bool answered = false;
        WhenModal<TColumnSetupForm>([&answered](TColumnSetupForm& form) {
            form.OKButton()->click();
            answered = true;
        });
        ASSERT_TRUE(clickAt(*header));
        ASSERT_TRUE(waitFor([&] { return answered && QApplication::activeModalWidget() == nullptr; }, 10000));
        break;
    }
    }

    const bool fileOpened =
        c.Action == Act::OpenButton || c.Action == Act::LoadAll || c.Action == Act::SecondStart;
    if (fileOpened) {
        // Drawn in the graph, its Information shown.
        ASSERT_TRUE(waitFor(
            [&] {
                const TGraphModel& model = subsystems.Graph->Menu()->Model();
                information = subsystems.FileRoutines->ReportWindow();
                return model.RunExists(1) && model.Run(1)->FileName == QStringLiteral("opened.zav") &&
                       !Progress().IsVisible() && information != nullptr && information->isVisible();
            },
            30000));
        ASSERT_TRUE(framed(*information));
    }
    const QList<QWidget*> front = c.InFront == Front::Graph ? graphWindows() : QList<QWidget*>{repGen};
    const QList<QWidget*> back = c.InFront == Front::Graph ? QList<QWidget*>{repGen} : graphWindows();
    EXPECT_TRUE(waitFor(
        [&] {
            // The graph's own windows may still be sorting themselves after the click that brought them
            // forward: what counts is that none of them goes under the report generator.
            return below(back, front) && (!fileOpened || below(front, {information})) && toolbarOf(c.InFront);
        },
        10000))
        << order() << "\n"
        << toolbar();
}

INSTANTIATE_TEST_SUITE_P(
    GraphInFrontOfTheReportGenerator, WindowInFront,
    ::testing::Values(FrontCase{"GraphLastFile", Act::None, Front::Graph},
                      FrontCase{"StripClick", Act::StripClick, Front::Graph},
                      FrontCase{"OpenButton", Act::OpenButton, Front::Graph},
                      FrontCase{"LoadAll", Act::LoadAll, Front::Graph},
                      FrontCase{"SecondStart", Act::SecondStart, Front::Graph},
                      FrontCase{"ColumnSetupOk", Act::ColumnSetupOk, Front::ReportGenerator}),
    [](const ::testing::TestParamInfo<FrontCase>& info) { return info.param.Name; });
