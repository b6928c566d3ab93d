// The report generator's shell in ZavoTools as assembled: its default-test buttons in the main toolbar, the
// toolbars a run disables, the picked test's name row, maximising and snapping beside the main window, the
// comment rows at activation, extra-channel columns after a channel change, the GRAPH icon of a live test,
// and maths columns in a live run.
#include "ReportGeneratorProgram.h"

#include "graph/TMathsChannel_Form.h"
#include "graph/uGraphService.h"
#include "link/uDiskLogging.h"
#include "graph/uPostProcessingService.h"
#include "core/uProgress.h"
#include "core/uSnapToMonitor.h"
#include "live/uLiveAlerter.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "platform/AppMessages.h"
#include "reports/uTestIcons.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace
{
struct FlashCounter : ILiveAlerter {
    FlashCounter() { SetLiveAlerter(this); }
    ~FlashCounter() override { SetLiveAlerter(nullptr); }
    void Beep() override {}
    void Flash(QWidget&) override { ++count; }
    std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return std::nullopt; }
    int count = 0;
};

QToolBar* toolbar(const TMain& main, const char* name)
{
    return main.findChild<QToolBar*>(QString::fromLatin1(name));
}
} // namespace

TEST_F(ReportGeneratorProgram, TheDefaultTestButtonsShowTheirOwnPicturesAndCaptionsInTheMainToolbar)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    const QStringList captions = {QStringLiteral("Brake Test"), QStringLiteral("Trigger Test"),
                                  QStringLiteral("Circuit Test"), QStringLiteral("Accel Test"),
                                  QStringLiteral("0 - 0 Test")};
    // With button texts off the main toolbar keeps only the first item's caption; on, every button has its own.
    if (main->CaptionsOff())
        main->Item(QStringLiteral("LargeButtons_Item"))->trigger();
    ASSERT_FALSE(main->CaptionsOff());
    QList<QImage> pictures;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        QAction* item = window->DefaultTestItem(n);
        ASSERT_TRUE(main->NavigatorToolbar()->actions().contains(item));
        auto* button = qobject_cast<QToolButton*>(main->NavigatorToolbar()->widgetForAction(item));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), captions[n - 1]);
        EXPECT_NE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QImage picture = item->icon().pixmap(32, 32).toImage();
        EXPECT_EQ(picture, TestIcons::Picture(DefaultTestButtons::DefaultIcon(n)).toImage());
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other);
        pictures << picture;
    }
    // A picture the user chose shows at once, and "Return to default" brings the test's own back.
    window->AssignIcon(4, 3);
    EXPECT_EQ(window->DefaultTestItem(4)->icon().pixmap(32, 32).toImage(), TestIcons::Picture(3).toImage());
    window->ReturnToDefault(4);
    EXPECT_EQ(window->DefaultTestItem(4)->icon().pixmap(32, 32).toImage(), pictures[3]);
}

TEST_F(ReportGeneratorProgram, ARunDisablesTheSourceAndModuleToolbarsUntilItStops)
{
    start();
    ASSERT_TRUE(loadDrive(shortDrive(1000.0)));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    QToolBar* source = toolbar(*main, "TBToolbar1");
    QToolBar* modules = toolbar(*main, "TBToolbar2");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(modules, nullptr);
    ASSERT_TRUE(source->isEnabled());
    ASSERT_TRUE(modules->isEnabled());

    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(window->Run().Running);
    EXPECT_FALSE(source->isEnabled());
    EXPECT_FALSE(modules->isEnabled());
    // The window's own items stay within reach in the navigator.
    EXPECT_TRUE(main->NavigatorToolbar()->isEnabled());
    EXPECT_TRUE(toolbar(*main, "TBToolbar4")->isEnabled());

    main->FunctionKey(Qt::Key_F3, 1);
    ASSERT_FALSE(window->Run().Running);
    EXPECT_TRUE(source->isEnabled());
    EXPECT_TRUE(modules->isEnabled());
}

TEST_F(ReportGeneratorProgram, APickedTestsResultsBeginWithItsNameOnce)
{
    start();
    ASSERT_TRUE(loadDrive(shortDrive(1000.0)));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    TGridInfo& grid = window->Model().Grid();
    grid.Columns[5].SetKind(ColumnKind::Description);
    grid.Columns[5].Label = QStringLiteral("Description");
    window->SetPickedTest(folder.filePath(QStringLiteral("Hill Start.cvf")), 0);
    const int first = grid.Length;

    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(waitFor([window] { return window->Run().ScanPosition > 1000; }));
    // Paused and resumed, the scan goes on without a second name row.
    main->FunctionKey(Qt::Key_F3, 1);
    ASSERT_TRUE(window->Run().Paused);
    main->FunctionKey(Qt::Key_F2, -1);
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    main->FunctionKey(Qt::Key_F3, 1);

    EXPECT_EQ(grid.Rows[size_t(first)].Kind, RowKind::TestLabel);
    EXPECT_EQ(cell(5, first), QStringLiteral("Hill Start"));
    EXPECT_TRUE(cell(1, first).isEmpty());
    int labels = 0;
    for (int row = 1; row < grid.Length; ++row)
        labels += grid.Rows[size_t(row)].Kind == RowKind::TestLabel ? 1 : 0;
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(grid.Rows[size_t(first + 1)].Kind, RowKind::SpeedStart);
}

TEST_F(ReportGeneratorProgram, EveryHeaderShowsWhole)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    QCoreApplication::processEvents(); // the posted units change re-titles the headers
    TResultsGrid* grid = window->Grid();
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    const TGridInfo& model = window->Model().Grid();
    ASSERT_EQ(model.Columns[1].Label, QStringLiteral("Speed(km/h)"));
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        SCOPED_TRACE(model.Columns[size_t(c)].Label.toStdString());
        for (const QString& line : model.Columns[size_t(c)].Label.split(QLatin1Char('\n')))
            EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(line) + 12);
        EXPECT_GE(grid->columnWidth(c), 64);
    }
}

TEST_F(ReportGeneratorProgram, MaximisedTheWindowTakesTheAreaBelowTheMainWindowAndItSnapsToIt)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    const QRect area = main->screen()->availableGeometry();
    const QRect below = MaximisedBelow(main->frameGeometry(), area);

    window->setGeometry(QRect(area.left() + 200, area.top() + 400, 500, 300));
    QCoreApplication::processEvents();
    const QRect earlier = window->geometry();
    window->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->frameGeometry().top(), below.top());
    EXPECT_EQ(window->frameGeometry().bottom(), below.bottom());
    EXPECT_EQ(window->frameGeometry().width(), below.width());
    window->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry(), earlier);

    // Dragged to within 20 pixels of the main window's bottom edge, it sits on that edge.
    window->move(area.left() + 200, main->frameGeometry().bottom() + 1 + 12);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().top(), main->frameGeometry().bottom() + 1);
    // Farther away it stays where it was put.
    window->move(area.left() + 200, main->frameGeometry().bottom() + 1 + 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().top(), main->frameGeometry().bottom() + 1 + 60);
}

TEST_F(ReportGeneratorProgram, ShowingTheWindowHidesTheProgressToolbar)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->hide();
    Progress().Show(QStringLiteral("Loading"), QString(), 1);
    ASSERT_TRUE(waitFor([this] { return main->ProgressToolbar()->isVisible(); }));
    window->show();
    EXPECT_TRUE(waitFor([this] { return !main->ProgressToolbar()->isVisible(); }));
}

TEST_F(ReportGeneratorProgram, TheCommentRowsAreMergedWhenTheWindowIsActivated)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    TResultsGrid* grid = window->Grid();
    const struct {
        int comments;
    } cases[] = {{3}, {1}, {0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comments);
        window->Model().Conditions().CommentRows = c.comments;
        window->Activate();
        for (int row = 1; row <= 10; ++row)
            EXPECT_EQ(grid->columnSpan(row - 1, 0), row <= c.comments ? 10 : 1) << "row " << row;
    }
}

// A column of a channel the stream no longer has becomes kind 100, and its live window shows nothing.
TEST_F(ReportGeneratorProgram, AfterAChannelChangeAColumnsLiveWindowFollowsItsChannelOrShowsNothing)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    subsystems.LiveDisplays->CreateManager();
    TComms& comms = link().Comms();
    comms.AvailableChannels = {TAvailableCAN{QStringLiteral("Brake"), QStringLiteral("bar"), QString(), 0},
                               TAvailableCAN{QStringLiteral("Pedal"), QStringLiteral("%"), QString(), 0}};
    TGridInfo& grid = window->Model().Grid();
    for (const int c : {6, 7}) {
        grid.Columns[size_t(c)].SetKind(ColumnKind::LiveExtraFirst);
        grid.Columns[size_t(c)].Label = c == 6 ? QStringLiteral("Pedal (%)") : QStringLiteral("Brake (bar)");
        window->Grid()->SetClickedCell(0, c);
        window->Grid()->ColumnMenu()->findChild<QAction*>(QStringLiteral("LiveData_Item"))->trigger();
    }
    const auto windowOf = [this](int tag) -> TLiveWindow* {
        for (QObject* object : subsystems.LiveDisplays->LiveWindows())
            if (auto* live = qobject_cast<TLiveWindow*>(object); live != nullptr && live->Tag() == tag)
                return live;
        return nullptr;
    };
    TLiveWindow* pedal = windowOf(206);
    TLiveWindow* brake = windowOf(207);
    ASSERT_NE(pedal, nullptr);
    ASSERT_NE(brake, nullptr);

    (void)sendAppMessage(window, WM_CHANNELSCHANGED, 0, 0);
    EXPECT_EQ(grid.Columns[6].Kind, ColumnKind::LiveExtraFirst + 2);
    EXPECT_EQ(grid.Columns[7].Kind, ColumnKind::LiveExtraFirst + 1);
    EXPECT_EQ(pedal->Tag(), 206);

    comms.AvailableChannels = {TAvailableCAN{QStringLiteral("Brake"), QStringLiteral("bar"), QString(), 0}};
    (void)sendAppMessage(window, WM_CHANNELSCHANGED, 0, 0);
    EXPECT_EQ(grid.Columns[6].Kind, ColumnKind::LiveExtraFirst);
    EXPECT_EQ(pedal->Tag(), 255);
    EXPECT_EQ(grid.Columns[7].Kind, ColumnKind::LiveExtraFirst + 1);
    EXPECT_EQ(brake->Tag(), 207);
}

// The GRAPH icon of a test, clicked with the logger as the source: PC logging stops, the source turns to the
// file, the test's file comes into slot 0 (another file there is replaced) and the graph shows its span.
TEST_F(ReportGeneratorProgram, AGraphIconWhileLiveStopsPCLoggingAndShowsTheTestFromTheFileSource)
{
    SimulatedLogger sim;
    ASSERT_TRUE(sim.isOpen());
    SimulatedTestDrive::Prepare(sim);
    const ReportDrives::Drive drive = shortDrive();
    start(sim.devicePath());
    ASSERT_TRUE(loadDrive(drive));
    const QString testFile = folder.filePath(QStringLiteral("drive.zav"));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    TGridInfo& grid = window->Model().Grid();
    grid.Columns[6].SetKind(ColumnKind::GraphRun);
    main->FunctionKey(Qt::Key_F2, 0);
    ASSERT_TRUE(runEnded());
    int endRow = -1;
    for (int row = 1; row < grid.Length; ++row)
        if (grid.cell(6, row).Icon == CellIcon::GraphRun)
            endRow = row;
    ASSERT_GT(endRow, 0);
    ASSERT_EQ(grid.Rows[size_t(endRow)].FileName.toStdString(), testFile.toStdString());

    // Another file in slot 0, then the logger as the source with PC logging on.
    const QString other = folder.filePath(QStringLiteral("other.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(other, shortDrive(5.0)));
    main->Services().DataFiles->LoadPresetFile(other, 1);
    SimulatedTestDrive::Apply(sim, drive.samples.front());
    sim.startStream(20);
    main->Item(QStringLiteral("Source_Item"))->trigger();
    link().Comms().ChannelNamesRead = true;
    ASSERT_TRUE(waitFor([this] { return state() == QStringLiteral("Serial data OK"); }));
    sim.stopStream();
    ASSERT_TRUE(GlobalVariables->RealTimeMode);

    // With the Disk Logging window open while it logs, the icon only flashes that window.
    if (link().DiskLogging() == nullptr)
        link().ShowDiskLogging();
    ASSERT_NE(link().DiskLogging(), nullptr);
    link().Comms().PCLogging = true;
    FlashCounter flashes;
    window->OpenTestSpan(endRow, 6, true);
    EXPECT_TRUE(waitFor([&] { return flashes.count >= 20; }));
    EXPECT_TRUE(GlobalVariables->RealTimeMode);
    EXPECT_TRUE(link().Comms().PCLogging);
    EXPECT_FALSE(subsystems.Graph->Exists());

    link().CloseDiskLogging();
    QCoreApplication::processEvents();
    link().Comms().PCLogging = true;
    dialogs.clearCalls();
    window->OpenTestSpan(endRow, 6, true);
    EXPECT_FALSE(link().Comms().PCLogging);
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    EXPECT_EQ(GlobalVariables->FileData.FileName[0], QStringLiteral("drive.zav"));
    EXPECT_TRUE(main->SourceLabel()->text().endsWith(QStringLiteral("drive.zav")));
    EXPECT_TRUE(subsystems.Graph->Exists());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(window->Run().RowClickBusy);
}

// A live run computes its maths channel on every sample, so the maths column's rows carry the formula's value.
TEST_F(ReportGeneratorProgram, ALiveRunFillsItsMathsColumnFromTheStream)
{
    SimulatedLogger sim;
    ASSERT_TRUE(sim.isOpen());
    SimulatedTestDrive::Prepare(sim);
    const ReportDrives::Drive drive = shortDrive(2.0, 20);
    ASSERT_TRUE(startOnLogger(sim, drive.samples[0]));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    menuItem("MathsChannel_Item")->trigger();
    TMathsChannel_Form* dialog = subsystems.PostProcessing->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    dialog->ExpressionEdit(1)->setText(QStringLiteral("c*2"));
    QTest::keyClick(dialog->ExpressionEdit(1), Qt::Key_Return);
    QCoreApplication::processEvents();
    TGridInfo& grid = window->Model().Grid();
    grid.Columns[6].SetKind(ColumnKind::Maths1);
    grid.Columns[6].Label = QStringLiteral("Twice speed");

    menuItem("rtStart_Item")->trigger();
    ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
    ASSERT_TRUE(streamDrive(sim, drive));
    main->FunctionKey(Qt::Key_F3, 1);

    // A speed line's row is composed at the first sample past the line: the maths value is twice that
    // sample's speed, within one sample's gain of twice the line's speed.
    int lines = 0;
    for (int row = 1; row < grid.Length; ++row) {
        if (grid.Rows[size_t(row)].Kind != RowKind::SpeedLine)
            continue;
        ++lines;
        SCOPED_TRACE(row);
        const double speed = cell(1, row).toDouble();
        const double maths = cell(6, row).toDouble();
        EXPECT_GE(maths, 2 * speed - 0.01);
        EXPECT_LE(maths, 2 * (speed + 2.0));
    }
    EXPECT_GE(lines, 5);
}

// A message box shows its text as it is: the question about clearing the gates carries one ampersand.
TEST_F(ReportGeneratorProgram, ClearingTheGatesAsksWithOneAmpersand)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    GlobalVariables->SplitInfo.StartFinish.Latitude1 = 51.5;
    dialogs.clearCalls();

    menuItem("ClearSplits_Item")->trigger();

    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("Clear all Start / Finish & Split information?"));
}
