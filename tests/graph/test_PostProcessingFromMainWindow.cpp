// The post-processing tools as a user reaches them: the Kalman filter window from the Tools menu (run,
// Abort, save with a rate change), the maths-channel dialog from the graph's pop-up menu, and the body-angle
// channels from "Create Channels" and after a load.
#include "PostRunSupport.h"
#include "datafiles/LoadTestSupport.h"
#include "support/ScriptedDialogs.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_DataFileService.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/TKalmanFilter_Form.h"
#include "graph/TMathsChannel_Form.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphPostItems.h"
#include "graph/uGraphService.h"
#include "graph/uPostProcessingWiring.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

// A drive north-east at about 60 km/h with a wobbling speed, logged at \a rate Hz with 9 satellites.
QByteArray driveFile(int count, int rate)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // Time of day in hundredths of a second, starting at 09:30:00. The step 100 / rate is an
        // integer division, so the rate should divide 100: at 10 Hz the step is 10 hundredths.
        const long long hundredths = 3420000LL + i * (100LL / rate);
        const double speed = 60.0 + 3.0 * std::sin(i * 1.7);
        // The fields are satellites, time as HHMMSS.ss, two position values, speed and heading,
        // padded with zeros to fixed widths. Sample 1 at 10 Hz has 3420010 hundredths and is
        // written as 093000.10.
        lines << QStringLiteral("009 %1%2%3 +%4 +%5 %6 %7")
                     .arg(hundredths / 360000, 2, 10, QLatin1Char('0'))
                     .arg(hundredths / 6000 % 60, 2, 10, QLatin1Char('0'))
                     .arg(double(hundredths % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'))
                     .arg(3112.0 + 0.0001 * i, 11, 'f', 5, QLatin1Char('0'))
                     .arg(7.0 - 0.00015 * i, 11, 'f', 5, QLatin1Char('0'))
                     .arg(speed, 7, 'f', 3, QLatin1Char('0'))
                     .arg(45.0 + std::sin(i * 0.9), 6, 'f', 2, QLatin1Char('0'));
    }
    // The column names have to match the fields of the lines, so heading is appended for the sixth
    // value.
    return LoadTest::zavFile(LoadTest::BasicNames + QStringList{QStringLiteral("heading")}, {}, lines);
}

// Builds the real main window with its file, export, graph and post-processing services. Tests
// trigger the menu items a user would, while scripted dialogs and queued answers take the place of
// the user. State lives partly in the process-wide GlobalVariables, so SetUp and TearDown have to
// leave nothing behind for the next test.
class PostProcessingFromMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings stored by an earlier test are removed before the main window is created, so
        // that an option switched on there is not found here.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis"))
            .removeRecursively();
        (void)Translations::load(Translations::English);
        // The main window comes first because the services below receive its pointer as parent or
        // hook.
        main = std::make_unique<TMain>(TMainOptions{});
        routines = std::make_unique<TZAV_File_Routines>(*GlobalVariables, *MathsFunctions);
        routines->ShowReportWindow = false;
        routines->Hooks.MainWindow = main.get();
        // An empty answer stands for a question the user did not answer, and it keeps a load from
        // waiting for input.
        routines->Hooks.AskLogRate = [] { return std::optional<double>(); };
        dataFiles = std::make_unique<TDataFileService>(*routines);
        exports = std::make_unique<TZAV_ExportService>(*GlobalVariables, *MathsFunctions, *routines);
        exports->Hooks.DialogParent = main.get();
        TGraphHooks graphHooks;
        graphHooks.MainWindow = main.get();
        graphHooks.LoadFile = [this](int tag) {
            dataFiles->LoadWithDialog(tag);
            return dataFiles->LastLoaded();
        };
        graph = std::make_unique<TGraphService>(*GlobalVariables, std::move(graphHooks));
        TPostProcessingHooks hooks = MainWindowPostHooks(*main, *routines, *exports, graph.get());
        // Replaces the text question: the prompt is recorded and the next queued answer is
        // returned. With the queue empty it returns no value, as if the user had cancelled.
        hooks.AskText = [this](const QString&, const QString& prompt,
                               const QString&) -> std::optional<QString> {
            asked << prompt;
            if (answers.isEmpty()) return std::nullopt;
            return answers.takeFirst();
        };
        // The lambda reads the member when it is called, so a test may fill in the live channels
        // after SetUp.
        hooks.LiveChannels = [this] { return live; };
        post = std::make_unique<TPostProcessingService>(*GlobalVariables, MathsFunctions->Express(),
                                                        std::move(hooks));
        // Wraps the graph service together with the post-processing service, and it is this
        // wrapper that the main window gets as its graph.
        graphItems = std::make_unique<TGraphWithPostItems>(*graph, *post);
        TMainServices services;
        services.DataFiles = dataFiles.get();
        services.DataExport = exports.get();
        services.Graph = graphItems.get();
        // Installation needs the services struct while it is still filled, so it comes before the
        // move into SetServices.
        InstallPostProcessing(*main, *post, *routines, *exports, services);
        main->SetServices(std::move(services));
        QCoreApplication::sendPostedEvents();
        main->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The flag lives in the process-wide globals and would otherwise carry over into the next
        // test.
        GlobalVariables->RealTimeMode = false;
        // The watcher's lambda refers to local variables of the test body, which no longer exist
        // here. Disconnecting a connection that is already gone does no harm.
        QObject::disconnect(progressWatch);
        // The main window holds plain pointers to the services, so it has to let go of them before
        // they are destroyed.
        main->SetServices({});
        // The post-processing service was given the graph pointer through its hooks, so it goes
        // before the graph. The rest follows in reverse order of construction, with the main
        // window last.
        post.reset();
        graphItems.reset();
        graph->Close();
        graph.reset();
        exports.reset();
        dataFiles.reset();
        routines.reset();
        main.reset();
    }

    TMathsLiveChannels live;

    // Loads the content the way a user does: the path is queued first, because the file dialog
    // opened by the menu item takes its answer from there. An ASSERT that fails in here leaves
    // this helper and not the calling test.
    void load(const QByteArray& content)
    {
        const QString path = folder.filePath(QStringLiteral("drive.zav"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        dialogs.pushPath(path);
        main->Item(QStringLiteral("LoadAll_Item"))->trigger();
        ASSERT_GT(GlobalVariables->FileData.GetSampleCount(1), 0);
    }

    // Returns null when no filter window was opened, which is why callers check the pointer first.
    TKalmanFilter_Form* openKalman()
    {
        main->Item(QStringLiteral("ppKalman_Item"))->trigger();
        QCoreApplication::processEvents();
        return post->KalmanWindow();
    }

    // Pictures of the windows for a look by eye when ZAVO_SCREENSHOT_DIR is set.
    static void screenshot(QWidget& widget, const char* name)
    {
        if (const QByteArray out = qgetenv("ZAVO_SCREENSHOT_DIR"); !out.isEmpty())
            widget.grab().save(QString::fromLocal8Bit(out) + u'/' + QString::fromLatin1(name));
    }

    // Searches the dialogs recorded since the last clearCalls for the translated text. Tests clear
    // the record just before the step they examine, so that an earlier message cannot satisfy the
    // check.
    bool messageShown(const char* key) const
    {
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            if (call.text.contains(Translations::tr(key))) return true;
        return false;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    QStringList answers;
    QStringList asked;
    // Kept in the fixture so that TearDown can cut the connection even when a failed ASSERT ends
    // the test early.
    QMetaObject::Connection progressWatch;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TZAV_File_Routines> routines;
    std::unique_ptr<TDataFileService> dataFiles;
    std::unique_ptr<TZAV_ExportService> exports;
    std::unique_ptr<TGraphService> graph;
    std::unique_ptr<TPostProcessingService> post;
    std::unique_ptr<TGraphWithPostItems> graphItems;
};

TEST_F(PostProcessingFromMainWindow, ToolsItemsAreEnabledOnceTheirSubsystemIsThere)
{
    for (const char* name : {"ppKalman_Item", "BodyChannel_Item", "AutoGenerateBodyAngleChannels"})
        EXPECT_TRUE(main->Item(QString::fromLatin1(name))->isEnabled()) << name;
    // With the services taken away the item must be disabled again, since nothing is left to
    // handle it.
    main->SetServices({});
    EXPECT_FALSE(main->Item(QStringLiteral("ppKalman_Item"))->isEnabled());
}

TEST_F(PostProcessingFromMainWindow, KalmanFilterChangesTheRunOnlyWhenItCompletes)
{
    load(driveFile(2000, 10));
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Item(QStringLiteral("RunFilter_Item2"))->isEnabled());
    // The label starts with the number of samples. The blank after it keeps 20000 from matching.
    EXPECT_TRUE(window->FileSizeLabel()->text().startsWith(QStringLiteral("2000 ")));
    EXPECT_FALSE(main->Item(QStringLiteral("Graph_Item"))->isEnabled()); // the modules wait for the filter

    // The whole slot is captured for the comparison during the run, and the speed separately for
    // the check that filtering really changed it.
    const auto before = PostRun::Snapshot(*GlobalVariables, 1);
    const std::vector<double> speedBefore = PostRun::Read(*GlobalVariables, 4, 1);
    int progressSeen = 0;
    // Both flags start as true and are only ever cleared, so one bad moment during the run is
    // enough to fail. They would also stay true if the callback did nothing, which is why
    // progressSeen is checked as well.
    bool untouchedWhileRunning = true;
    bool loadBlocked = true;
    auto* modules = main->findChild<QToolBar*>(QStringLiteral("TBToolbar2"));
    ASSERT_NE(modules, nullptr);
    progressWatch = QObject::connect(&Progress(), &TProgress::changed, [&] {
        // The signal also fires when progress is shown or hidden, so the checks are limited to the
        // time when samples are being worked on.
        if (Progress().IsVisible() && Progress().Position() > 0) {
            progressSeen = std::max(progressSeen, Progress().Position());
            // Nothing may load another run into the slots while the filter works on them.
            loadBlocked = loadBlocked && !modules->isEnabled();
            untouchedWhileRunning = untouchedWhileRunning && PostRun::Snapshot(*GlobalVariables, 1) == before;
        }
    });
    // The trigger returns after the filter has finished, so the results can be checked directly
    // below.
    window->Item(QStringLiteral("RunFilter_Item2"))->trigger();
    QObject::disconnect(progressWatch);

    // Proves that progress moved on during the run and that the flags were tested at least once.
    EXPECT_GE(progressSeen, 512);
    EXPECT_TRUE(untouchedWhileRunning);
    EXPECT_TRUE(loadBlocked);
    EXPECT_TRUE(modules->isEnabled());
    EXPECT_FALSE(Progress().IsVisible());
    // A completed run disables the run item, so the same data is not filtered a second time from
    // this window.
    EXPECT_TRUE(window->Filtered());
    EXPECT_FALSE(window->Item(QStringLiteral("RunFilter_Item2"))->isEnabled());
    EXPECT_NE(PostRun::Read(*GlobalVariables, 4, 1), speedBefore);
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), 2000);

    screenshot(*window, "kalman_filter.png");
    // Closing gives the main window its commands back and writes the run time.
    window->Item(QStringLiteral("Close_Item2"))->trigger();
    // The window goes away through the event loop, so events are processed before the pointer is
    // expected to be null.
    QCoreApplication::processEvents();
    EXPECT_EQ(post->KalmanWindow(), nullptr);
    EXPECT_TRUE(main->Item(QStringLiteral("Graph_Item"))->isEnabled());
    EXPECT_TRUE(main->SourceLabel2()->text().startsWith(Translations::tr("IDS_RUNTIME")));
}

TEST_F(PostProcessingFromMainWindow, TheFilterWindowSaysWhyTheGraphIsGoneAndWhenItHasFinished)
{
    load(driveFile(600, 10));
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(graph->Menu(), nullptr);
    QWidget* chart = graph->Menu()->Chart();
    ASSERT_TRUE(chart->isVisible());
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    // Opening the filter hides the graph, and the label in the filter window has to explain that
    // to the user.
    EXPECT_FALSE(chart->isVisible());
    ASSERT_NE(window->WindowsHiddenLabel(), nullptr);
    EXPECT_TRUE(window->WindowsHiddenLabel()->isVisible());
    EXPECT_EQ(window->WindowsHiddenLabel()->text(), Translations::tr("IDS_KALMAN_WINDOWSHIDDEN"));
    // Cleared after loading and opening, so the message found below must come from the run.
    dialogs.clearCalls();
    window->Item(QStringLiteral("RunFilter_Item2"))->trigger();
    ASSERT_TRUE(window->Filtered());
    EXPECT_TRUE(messageShown("IDS_KALMAN_DONE"));
    window->Item(QStringLiteral("Close_Item2"))->trigger();
    QCoreApplication::processEvents();
    // The graph was hidden and not closed: the same chart widget is visible again.
    EXPECT_TRUE(chart->isVisible());
}

TEST_F(PostProcessingFromMainWindow, TheAutomaticFilterRunsWithoutAWindowOrAQuestion)
{
    load(driveFile(2000, 10));
    const std::vector<double> speedBefore = PostRun::Read(*GlobalVariables, 4, 1);
    dialogs.clearCalls();
    EXPECT_TRUE(post->FilterAutomatically());
    // The automatic run must not open a dialog, not even the message that it has finished, because
    // it has to work unattended.
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(post->KalmanWindow(), nullptr);
    EXPECT_NE(PostRun::Read(*GlobalVariables, 4, 1), speedBefore);
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(PostProcessingFromMainWindow, AbortOnTheProgressToolbarLeavesTheRunAsItWas)
{
    load(driveFile(2000, 10));
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    // Both slots are compared after the abort, so a filter that had written partial results into
    // either one would be noticed.
    const auto slot0 = PostRun::Snapshot(*GlobalVariables, 0);
    const auto slot1 = PostRun::Snapshot(*GlobalVariables, 1);
    auto* abort = main->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    // Clicks the real toolbar button from inside the run. Once the request is registered no
    // further click is sent, although progress signals may still arrive.
    progressWatch = QObject::connect(&Progress(), &TProgress::changed, [&] {
        if (Progress().IsVisible() && Progress().Position() > 0 && !Progress().AbortRequested())
            abort->click();
    });
    dialogs.clearCalls();
    window->Item(QStringLiteral("RunFilter_Item2"))->trigger();
    QObject::disconnect(progressWatch);

    EXPECT_FALSE(window->Filtered());
    // The results must reach the run after a complete pass, so an abort leaves both slots exactly
    // as they were.
    EXPECT_EQ(PostRun::Snapshot(*GlobalVariables, 0), slot0);
    EXPECT_EQ(PostRun::Snapshot(*GlobalVariables, 1), slot1);
    EXPECT_TRUE(messageShown("IDS_KALMANSTOPPED"));
    EXPECT_TRUE(window->Item(QStringLiteral("RunFilter_Item2"))->isEnabled()); // it may be run again
}

TEST_F(PostProcessingFromMainWindow, NoDirectionTickedMeansNothingToRun)
{
    load(driveFile(200, 10));
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    // With both directions off there is no pass to make. Ticking either one is enough to enable
    // the item again, here backwards alone.
    window->ForwardsCheckBox()->setChecked(false);
    window->BackwardsCheckBox()->setChecked(false);
    EXPECT_FALSE(window->Item(QStringLiteral("RunFilter_Item2"))->isEnabled());
    window->BackwardsCheckBox()->setChecked(true);
    EXPECT_TRUE(window->Item(QStringLiteral("RunFilter_Item2"))->isEnabled());
}

TEST_F(PostProcessingFromMainWindow, SaveWhileTheFilterIsOpenOffersTheRateChange)
{
    load(driveFile(400, 10));
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    // The buttons queued below are used up in the order in which the questions appear, so their
    // order has to follow the order of the questions.
    dialogs.clearCalls();
    dialogs.pushButton(QMessageBox::No);  // not up to 100 Hz
    dialogs.pushButton(QMessageBox::Yes); // down to 5 Hz
    main->Item(QStringLiteral("SaveMain_Item"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messageShown("IDS_INTERPOLATE"));
    EXPECT_TRUE(messageShown("IDS_DOWNSAMPLE5"));
    // 400 samples at 10 Hz cover 40 seconds, which makes about 200 at 5 Hz. One sample either way
    // is allowed for the end of the run.
    EXPECT_DOUBLE_EQ(GlobalVariables->FileData.GetLogRate(1), 5.0);
    EXPECT_NEAR(GlobalVariables->FileData.GetSampleCount(1), 200, 1);
    ASSERT_NE(exports->SavePanel(), nullptr);
    EXPECT_TRUE(exports->SavePanel()->isVisible());
    EXPECT_TRUE(window->FileSizeLabel()->text().startsWith(QStringLiteral("200 "))); // analysed again
}

TEST_F(PostProcessingFromMainWindow, SavingACompareRunWhileTheFilterIsOpenSavesThatRun)
{
    load(driveFile(400, 10));
    ASSERT_NE(openKalman(), nullptr);
    // No button is queued here, because saving a compare run must not ask about the rate.
    dialogs.clearCalls();
    main->Item(QStringLiteral("SaveCompare1_Item"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(messageShown("IDS_INTERPOLATE"));
    EXPECT_TRUE(messageShown("IDS_NORUNDATA")); // compare run 1 is empty: nothing of the main run is saved
    // The main run keeps its 10 Hz, so it was neither resampled nor taken for the one to be saved.
    EXPECT_DOUBLE_EQ(GlobalVariables->FileData.GetLogRate(1), 10.0);
}

TEST_F(PostProcessingFromMainWindow, AFormulaErrorKeepsTheMathsDialogOpenWithTheFormula)
{
    load(driveFile(300, 10));
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    ASSERT_TRUE(graph->Exists());
    QAction* generate = graph->Menu()->Item(QStringLiteral("GenerateChannel_Item"));
    ASSERT_NE(generate, nullptr);
    generate->trigger();
    TMathsChannel_Form* dialog = post->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Opened from the graph, the dialog calculates and does not offer Apply, which belongs to the
    // report generator.
    EXPECT_FALSE(dialog->Item(QStringLiteral("Apply_Item"))->isVisible());
    // The count before the failed attempt. It is compared after the error and again after the
    // corrected formula, which must add exactly one channel.
    const int channels = GlobalVariables->FileData.CANChannelCount;

    // The bracket is left open and the last operand is missing, so the formula cannot be
    // evaluated.
    QTest::keyClicks(dialog->ExpressionEdit(1), QStringLiteral("C*(2+"));
    dialogs.clearCalls();
    dialog->Item(QStringLiteral("Calc_Item"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messageShown("IDS_FORMULAERROR"));
    // The same window must still be there, not a new one, or the text the user typed would be
    // lost.
    ASSERT_EQ(post->MathsWindow(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ExpressionEdit(1)->text(), QStringLiteral("C*(2+"));
    EXPECT_EQ(GlobalVariables->FileData.CANChannelCount, channels);

    // Corrected, it makes the channel, asks its name and units, and closes.
    dialog->ExpressionEdit(1)->setText(QStringLiteral("c*2"));
    // Answers are taken in the order of the questions, the name first and then the units. The name
    // comes out as "double_spe", with its blank replaced and cut to ten characters.
    answers << QStringLiteral("double speed") << QStringLiteral("km/h");
    dialog->Item(QStringLiteral("Calc_Item"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(GlobalVariables->FileData.CANChannelCount, channels + 1);
    const TCANChannelData* made = GlobalVariables->CANChannel(channels + 1);
    EXPECT_EQ(made->Name, QStringLiteral("double_spe"));
    // One sample of the loaded run is compared in slot 1, where the new channel must hold twice
    // the speed.
    EXPECT_FLOAT_EQ(made->GetValue(1, 10),
                    float(2.0 * GlobalVariables->StandardChannel.Velocity.GetValue(1, 10)));
    EXPECT_EQ(post->MathsWindow(), nullptr);
}

TEST_F(PostProcessingFromMainWindow, ANewMathsChannelIsPickedOutInTheDataListAndTheZoomStays)
{
    load(driveFile(300, 10));
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    ASSERT_TRUE(graph->Exists());
    TGraphMenu* menu = graph->Menu();
    // Zooming in first makes the visible range differ from the full run, so a chart that resets
    // itself when the channel is added would be noticed.
    menu->Chart()->ZoomIn(true);
    menu->Chart()->ZoomIn(true);
    const TAxisRange zoomed = menu->Chart()->BottomRange();
    menu->Item(QStringLiteral("GenerateChannel_Item"))->trigger();
    TMathsChannel_Form* dialog = post->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    const int channels = GlobalVariables->FileData.CANChannelCount;
    dialog->ExpressionEdit(1)->setText(QStringLiteral("c*2"));
    answers << QStringLiteral("TWICE") << QStringLiteral("km/h");
    dialog->Item(QStringLiteral("Calc_Item"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(GlobalVariables->FileData.CANChannelCount, channels + 1);

    EXPECT_EQ(menu->Chart()->BottomRange(), zoomed);
    // Module channels follow the fixed slots and count from zero. The new channel has number
    // channels + 1 and therefore index channels: if there were none before, it takes the first
    // slot after the fixed ones.
    const int slot = FixedSlotCount + channels;
    const int row = menu->Model().Slot(slot).GridRow;
    // Makes sure that the slot really has a grid row before the row number is used to look into
    // the table.
    ASSERT_GE(row, TGraphGrid::SpeedRow);
    QTableWidget* table = menu->Grid()->Table();
    EXPECT_FALSE(table->isRowHidden(row));
    EXPECT_EQ(table->currentRow(), row);
    EXPECT_TRUE(menu->Grid()->CellText(row, TGraphGrid::LabelColumn).startsWith(QStringLiteral("TWICE")));
    // Scrolled into view.
    const QRect place = table->visualItemRect(table->item(row, TGraphGrid::LabelColumn));
    // Partly visible is enough, so the check asks for an overlap and not for the whole cell.
    EXPECT_TRUE(table->viewport()->rect().intersects(place));
}

TEST_F(PostProcessingFromMainWindow, TheMathsDialogNeedsALoadedFile)
{
    // Called directly, without loading, so the service itself has to refuse and open no window.
    post->ShowMathsChannel(TMathsOwner::Graph);
    EXPECT_EQ(post->MathsWindow(), nullptr);
    EXPECT_TRUE(messageShown("IDS_NOFILELOADED"));
}

TEST_F(PostProcessingFromMainWindow, CreateChannelsAddsPitchRollAndSlip)
{
    // Without a file the item reports that and creates nothing. The run is then built in memory,
    // because the generated drive file has no inertial channels.
    main->Item(QStringLiteral("BodyChannel_Item"))->trigger();
    EXPECT_TRUE(messageShown("IDS_NOFILELOADED"));

    TGlobalVariables& globals = *GlobalVariables;
    constexpr int Count = 200;
    PostRun::Make(globals, Count, 10.0, {0, 4, 5, 103, 104, 301, 302, 303});
    globals.FileData.SetFileName(0, QStringLiteral("inertial.zav"));
    globals.FileData.SetFileName(1, QStringLiteral("inertial.zav"));
    globals.FileData.CANChannelCount = 3;
    // The three module channels get the names of the accelerations and the yaw rate. The automatic
    // run on a file without such channels reports that inertial data is missing.
    const char* const names[] = {"X_Accel", "Y_Accel", "YawRate"};
    for (int c = 1; c <= 3; ++c)
        globals.CANChannel(c)->SetName(QString::fromLatin1(names[c - 1]));
    // Steady speed and heading with a constant 0.05 in the second module channel, Y_Accel. The
    // other two stay as Make left them.
    PostRun::Fill(globals, 4, std::vector<double>(Count, 50.0));
    PostRun::Fill(globals, 5, std::vector<double>(Count, 90.0));
    PostRun::Fill(globals, 302, std::vector<double>(Count, 0.05));

    QStringList captions;
    // Keeps a caption when it differs from the last one, so the many position updates within a
    // stage add no repeats.
    progressWatch = QObject::connect(&Progress(), &TProgress::changed, [&] {
        if (Progress().IsVisible() && (captions.isEmpty() || captions.back() != Progress().Caption()))
            captions << Progress().Caption();
    });
    main->Item(QStringLiteral("BodyChannel_Item"))->trigger();
    QObject::disconnect(progressWatch);
    // Three channels plus pitch and roll make five, and the indices used below depend on that.
    ASSERT_EQ(globals.FileData.CANChannelCount, 5);
    EXPECT_EQ(globals.CANChannel(4)->Name, QStringLiteral("PitchAngle"));
    EXPECT_EQ(globals.CANChannel(5)->Name, QStringLiteral("RollAngle"));
    // The constant lateral acceleration must show up as a roll of more than 1 in either direction.
    // The middle sample, number 100, keeps clear of the ends of the run.
    EXPECT_GT(std::abs(globals.CANChannel(5)->GetValue(1, Count / 2)), 1.0f);
    // Slip goes into the channel with id 110 and not into a further module channel, so the count
    // above does not include it.
    EXPECT_TRUE(globals.ChannelById(110)->HasData(1));
    EXPECT_TRUE(main->Item(QStringLiteral("BodyChannel_Item"))->isEnabled());
    EXPECT_FALSE(Progress().IsVisible());
    for (const char* key : {"IDS_SMOOTHDATA", "IDS_CALCROLLPITCH", "IDS_POSTSMOOTHING", "IDS_CALCSLIP"})
        EXPECT_TRUE(captions.contains(Translations::tr(key))) << key;
    // Running it again adds a second pair.
    main->Item(QStringLiteral("BodyChannel_Item"))->trigger();
    EXPECT_EQ(globals.FileData.CANChannelCount, 7);
    EXPECT_EQ(globals.CANChannel(7)->Name, QStringLiteral("RollAngle"));
}

TEST_F(PostProcessingFromMainWindow, RunOnFileLoadCreatesTheChannelsAfterALoad)
{
    main->Item(QStringLiteral("AutoGenerateBodyAngleChannels"))->trigger();
    // Confirms that the item toggled the option on, since the load below depends on it.
    ASSERT_TRUE(GlobalVariables->Options.AutoGenerateBodyAngle);
    dialogs.clearCalls();
    load(driveFile(100, 10));
    // The file has no inertial channels: the automatic run says so.
    EXPECT_TRUE(messageShown("IDS_NOINERTIALDATA"));
}

} // namespace

namespace
{

TEST_F(PostProcessingFromMainWindow, TheFormulaLibraryIsSavedAndOfferedAgain)
{
    load(driveFile(100, 10));
    const QString library = FormulaLibraryPath();
    // The folder may not exist yet, and opening a file for writing does not create one.
    QDir().mkpath(QFileInfo(library).path());
    QFile old(library);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // An old-form line ending in a plain line feed, so that the file check at the end can tell it
    // from what the program writes.
    old.write("Double - C*2\n");
    old.close();

    post->ShowMathsChannel(TMathsOwner::Graph);
    TMathsChannel_Form* dialog = post->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    // The menu is filled from the library when the dialog opens, with the old line shown in the
    // new bracket form.
    ASSERT_EQ(dialog->UserDefinedMenu()->actions().size(), 1);
    EXPECT_EQ(dialog->UserDefinedMenu()->actions()[0]->text(), QStringLiteral("Double [C*2]"));

    dialog->ExpressionEdit(1)->setText(QStringLiteral("C/2"));
    dialog->AccumulativeCheckBox(1)->setChecked(true);
    // Answers the question for the formula's name. With the accumulative box ticked the options
    // are written as [1,-1].
    answers << QStringLiteral("Half");
    dialog->Item(QStringLiteral("Save_Item"))->trigger();
    ASSERT_EQ(dialog->UserDefinedMenu()->actions().size(), 2);
    EXPECT_EQ(dialog->UserDefinedMenu()->actions()[1]->text(), QStringLiteral("Half [C/2][1,-1]"));

    answers << QStringLiteral("bad [name]");
    dialogs.clearCalls();
    dialog->Item(QStringLiteral("Save_Item"))->trigger();
    EXPECT_TRUE(messageShown("IDS_INVALID_CHAR"));
    // A refused name must leave the menu as it was, with two entries.
    EXPECT_EQ(dialog->UserDefinedMenu()->actions().size(), 2);

    // Choosing a saved formula puts it into the box with its options.
    dialog->Item(QStringLiteral("Clear_Item"))->trigger();
    // Box and option are both reset, so what is found below must come from the chosen menu entry.
    dialog->AccumulativeCheckBox(1)->setChecked(false);
    dialog->UserDefinedMenu()->actions()[1]->trigger();
    EXPECT_EQ(dialog->ExpressionEdit(1)->text(), QStringLiteral("C/2"));
    EXPECT_TRUE(dialog->AccumulativeCheckBox(1)->isChecked());
    dialog->close();
    QCoreApplication::processEvents();

    QFile saved(library);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saving appends: the old line keeps its form and its line feed, the new one ends in carriage
    // return and line feed, and the refused name has left no trace.
    EXPECT_EQ(saved.readAll(), QByteArray("Double - C*2\nHalf [C/2][1,-1]\r\n"));
}

TEST_F(PostProcessingFromMainWindow, ApplyKeepsTheDialogOpenOnARefusedFormula)
{
    load(driveFile(100, 10));
    post->ShowMathsChannel(TMathsOwner::ReportGenerator);
    TMathsChannel_Form* dialog = post->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    // For the report generator the formulas are stored and not calculated, so Apply takes the
    // place of the calculate item.
    EXPECT_TRUE(dialog->Item(QStringLiteral("Apply_Item"))->isVisible());
    EXPECT_FALSE(dialog->Item(QStringLiteral("Calc_Item"))->isVisible());
    dialog->ExpressionEdit(1)->setText(QStringLiteral("C*3.6"));
    // The first formula is valid and the second is not, so the error has to lead the user to the
    // second page.
    dialog->ExpressionEdit(2)->setText(QStringLiteral("H+"));
    dialogs.clearCalls();
    dialog->Item(QStringLiteral("Apply_Item"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messageShown("IDS_FORMULAERROR"));
    ASSERT_EQ(post->MathsWindow(), dialog);
    // Pages count from zero and formulas from one, so index 1 is the page of formula 2.
    EXPECT_EQ(dialog->Pages()->currentIndex(), 1);
    EXPECT_EQ(dialog->ExpressionEdit(2)->text(), QStringLiteral("H+"));

    dialog->ExpressionEdit(2)->setText(QStringLiteral("d"));
    dialog->Item(QStringLiteral("Apply_Item"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(post->MathsWindow(), nullptr);
    EXPECT_EQ(GlobalVariables->MathsData.Formula[0], QStringLiteral("C*3.6"));
    // Formula 2 was typed in lower case and is stored in upper case, at index 1.
    EXPECT_EQ(GlobalVariables->MathsData.Formula[1], QStringLiteral("D"));
}

// With the logger as source the dialog offers the live stream's channels, generates nothing, and Enter
// stores the five formulas in upper case as Apply does, so a typed formula is never dropped.
TEST_F(PostProcessingFromMainWindow, InRealTimeTheDialogListsTheLiveChannelsAndEnterApplies)
{
    live.LongAcc = true;
    live.Extra = {{QStringLiteral("Oil"), QStringLiteral("bar")}, {QStringLiteral("Water"), QStringLiteral("C")}};
    // Must be set before the dialog is opened, because the source decides which channels are
    // listed and whether a file is required.
    GlobalVariables->RealTimeMode = true;
    post->ShowMathsChannel(TMathsOwner::ReportGenerator); // no file is needed live
    TMathsChannel_Form* dialog = post->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    QStringList listed;
    // Looks at the list on the third page, which shows that the live channels are offered beyond
    // the page that opens first.
    for (int row = 0; row < dialog->ChannelList(3)->count(); ++row)
        listed << dialog->ChannelList(3)->item(row)->text();
    EXPECT_EQ(listed, MathsChannelLiveList(live));
    EXPECT_TRUE(listed.contains(QStringLiteral("J - GPS LongAcc")));
    // The second extra channel takes the second module name, YB, just as a formula would address
    // it.
    EXPECT_EQ(listed.last(), QStringLiteral("YB - Water (C)"));
    EXPECT_FALSE(dialog->Item(QStringLiteral("Calc_Item"))->isVisible());
    EXPECT_FALSE(dialog->Item(QStringLiteral("Close_Item"))->isVisible());
    EXPECT_TRUE(dialog->Item(QStringLiteral("Apply_Item"))->isVisible());

    dialog->ExpressionEdit(1)->setText(QStringLiteral("c*3.6"));
    dialog->ExpressionEdit(2)->setText(QStringLiteral("ya+"));
    // The second page is brought to the front first, so the key press goes to a box the user could
    // really see.
    dialog->Pages()->setCurrentIndex(1);
    dialogs.clearCalls();
    QTest::keyClick(dialog->ExpressionEdit(2), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messageShown("IDS_FORMULAERROR"));
    ASSERT_EQ(post->MathsWindow(), dialog);
    // Formula 1 is rewritten in upper case even though formula 2 was refused, so the formulas are
    // worked through in order.
    EXPECT_EQ(dialog->ExpressionEdit(1)->text(), QStringLiteral("C*3.6"));

    dialog->ExpressionEdit(2)->setText(QStringLiteral("ya*2"));
    // Return on the second page applies the formulas of the other pages too: formula 1 is found
    // stored as well.
    QTest::keyClick(dialog->ExpressionEdit(2), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(post->MathsWindow(), nullptr);
    EXPECT_EQ(GlobalVariables->MathsData.Formula[0], QStringLiteral("C*3.6"));
    EXPECT_EQ(GlobalVariables->MathsData.Formula[1], QStringLiteral("YA*2"));
}

} // namespace

namespace
{

TEST_F(PostProcessingFromMainWindow, ClosingTheFilterWindowDuringARunStopsItAndThenCloses)
{
    load(driveFile(2000, 10));
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    const auto slot1 = PostRun::Snapshot(*GlobalVariables, 1);
    bool refusedWhileRunning = false;
    // Tries to close the window from inside the running filter. close() returns false when it is
    // refused, and the flag then stops further attempts.
    progressWatch = QObject::connect(&Progress(), &TProgress::changed, [&] {
        if (Progress().IsVisible() && Progress().Position() > 0 && !refusedWhileRunning)
            refusedWhileRunning = !window->close();
    });
    dialogs.clearCalls();
    window->Item(QStringLiteral("RunFilter_Item2"))->trigger();
    QObject::disconnect(progressWatch);
    QCoreApplication::processEvents();
    // Objects released with deleteLater wait for a deferred-delete event, which processEvents may
    // leave in the queue at this loop level, so those events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(refusedWhileRunning);
    // The refused close was remembered: the window shut by itself once the run had stopped, with
    // no second close from here.
    EXPECT_EQ(post->KalmanWindow(), nullptr);
    // Stopping by way of the window must protect the run just as the Abort button does.
    EXPECT_EQ(PostRun::Snapshot(*GlobalVariables, 1), slot1);
    EXPECT_FALSE(messageShown("IDS_KALMANSTOPPED")); // the user asked for it
    EXPECT_TRUE(main->Item(QStringLiteral("Graph_Item"))->isEnabled());
}

} // namespace

namespace
{

TEST_F(PostProcessingFromMainWindow, TheMathsDialogInsertsNamesFunctionsAndLimitsTheSmoothing)
{
    load(driveFile(100, 10));
    post->ShowMathsChannel(TMathsOwner::ReportGenerator);
    TMathsChannel_Form* dialog = post->MathsWindow();
    ASSERT_NE(dialog, nullptr);
    QListWidget* list = dialog->ChannelList(1);
    const QList<QListWidgetItem*> speed = list->findItems(QStringLiteral("C - Speed"), Qt::MatchExactly);
    ASSERT_EQ(speed.size(), 1);
    // The list follows the loaded file, so a channel that was not logged must not be offered.
    EXPECT_TRUE(
        list->findItems(QStringLiteral("E - Height"), Qt::MatchExactly).isEmpty()); // no height logged
    EXPECT_EQ(list->findItems(QStringLiteral("RA - Maths 1"), Qt::MatchExactly).size(), 1);

    // An item view handles mouse input in its viewport, and visualItemRect gives coordinates of
    // that same viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(speed[0]).center());
    dialog->findChild<QPushButton*>(QStringLiteral("Sin_Button"))->click();
    // Clicks insert text as it is, without adding an operator, so C followed by the sine button
    // reads "Csin(".
    EXPECT_EQ(dialog->ExpressionEdit(1)->text(), QStringLiteral("Csin("));
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("ROC1_Button"))->isEnabled());

    screenshot(*dialog, "maths_channel.png");
    // Typed key by key, so the x is rejected on the way. The digits left make 75, which is limited
    // to 50.
    QTest::keyClicks(dialog->SmoothEdit(1), QStringLiteral("7x5"));
    EXPECT_EQ(dialog->SmoothEdit(1)->text(), QStringLiteral("50"));

    // Rate of change takes one name; the box and the list lock once it has it.
    dialog->Pages()->setCurrentIndex(1);
    dialog->ExpressionEdit(2)->setFocus();
    // The handler takes the number of the formula, counted from one. It puts in the prefix "ROC "
    // and turns off accumulation for that formula.
    dialog->ROC_ButtonClick(2);
    EXPECT_EQ(dialog->ExpressionEdit(2)->text(), QStringLiteral("ROC "));
    EXPECT_FALSE(dialog->AccumulativeCheckBox(2)->isEnabled());
    QListWidget* list2 = dialog->ChannelList(2);
    const QList<QListWidgetItem*> heading = list2->findItems(QStringLiteral("D - Heading"), Qt::MatchExactly);
    ASSERT_EQ(heading.size(), 1);
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, list2->visualItemRect(heading[0]).center());
    EXPECT_EQ(dialog->ExpressionEdit(2)->text(), QStringLiteral("ROC D"));
    // One name completes the formula, so further typing is blocked until Clear releases the box
    // again.
    EXPECT_FALSE(dialog->ExpressionEdit(2)->isEnabled());
    dialog->Item(QStringLiteral("Clear_Item"))->trigger();
    EXPECT_TRUE(dialog->ExpressionEdit(2)->isEnabled());
    EXPECT_TRUE(dialog->ExpressionEdit(2)->text().isEmpty());
    dialog->close();
}

} // namespace

namespace
{

TEST_F(PostProcessingFromMainWindow, TheFilterWindowSaysWhichRequiredChannelsAreMissing)
{
    TKalmanFilter_Form* empty = openKalman(); // nothing loaded: nothing offered, nothing said
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->Item(QStringLiteral("Repair_Item2"))->isEnabled());
    EXPECT_FALSE(empty->Item(QStringLiteral("RunFilter_Item2"))->isEnabled());
    empty->close();
    // Sends the deferred delete of the closed window now, so that the next openKalman does not
    // meet the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList lines;
    // Fifty lines at 10 Hz, from 09:30:10.00 to 09:30:14.90. They have five fields, because the
    // heading is left out.
    for (int i = 0; i < 50; ++i)
        lines << QStringLiteral("009 0930%1 +03112.00000 +00007.00000 050.000")
                     .arg(10.0 + i * 0.1, 5, 'f', 2, u'0');
    // BasicNames without the extra heading entry matches the five fields, so the loaded file
    // really lacks that channel.
    load(LoadTest::zavFile(LoadTest::BasicNames, {}, lines));
    dialogs.clearCalls();
    TKalmanFilter_Form* window = openKalman();
    ASSERT_NE(window, nullptr);
    // Guards the call to last() below, which needs at least one recorded dialog.
    ASSERT_FALSE(dialogs.calls().isEmpty());
    const QString text = dialogs.calls().last().text;
    EXPECT_TRUE(text.startsWith(Translations::tr("IDS_STANDARD_CHANNEL_MISSING")));
    // The missing channels follow the introduction on lines of their own. The text must end with
    // the heading, the field that this file does not have.
    EXPECT_TRUE(text.endsWith(u'\n' + Translations::tr("IDS_HEADING")));
    EXPECT_FALSE(window->Item(QStringLiteral("RunFilter_Item2"))->isEnabled());
}

} // namespace
