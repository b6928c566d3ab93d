// A new user's way into the graph: start the main window, load a data file through the Load item, open the
// graph with the Graph item, load a compare run while it is open. The screenshot shows the speed trace, the
// grid and the map.
#include "datafiles/LoadTestSupport.h"
#include "support/ScriptedDialogs.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_DataFileService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace
{

// A lap of a 400 m by 100 m oval at 10 Hz with the speed rising and falling.
QByteArray lapFile(int count, double baseSpeed)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // The clock starts at 09:30:00.00, because 3420000 hundredths is 9.5 hours, and each row
        // adds 10 hundredths, which gives 10 Hz. Row 599 of a 600-row lap reads 09:30:59.90, so
        // the minute doesn't roll over in the laps used here.
        const long long hundredths = 3420000LL + i * 10LL;
        // One full turn is spread over count rows, so a lap closes whatever its length. A 600-row
        // and a 500-row lap therefore follow the same oval and cover each other on the map.
        const double angle = i * 6.283185307 / count;
        // Every field is zero-padded to a fixed width, so 3112 is written as 03112.00000 and a
        // speed of 60 as 060.000. The doubled angle makes the speed peak twice a lap: a base of 60
        // swings between 40 and 80.
        lines << QStringLiteral("009 %1%2%3 +%4 +%5 %6")
                     .arg(hundredths / 360000, 2, 10, QLatin1Char('0'))
                     .arg(hundredths / 6000 % 60, 2, 10, QLatin1Char('0'))
                     .arg(double(hundredths % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'))
                     .arg(3112.0 + 0.027 * std::sin(angle), 11, 'f', 5, QLatin1Char('0'))
                     .arg(7.0 + 0.13 * std::cos(angle), 11, 'f', 5, QLatin1Char('0'))
                     .arg(baseSpeed + 20.0 * std::sin(2 * angle), 7, 'f', 3, QLatin1Char('0'));
    }
    return LoadTest::zavFile(LoadTest::BasicNames, {}, lines);
}

// The Save items' export service, recording what the run slots and stored settings hold when it is asked.
class RecordingExport : public IDataExportService
{
public:
    std::function<void(int tag)> OnSave;
    void SaveRun(int tag) override
    {
        // Calling an empty std::function throws, so a test that sets no callback can still trigger
        // a Save item.
        if (OnSave) OnSave(tag);
    }
    void ExportKML() override {}
    void ExportRoute() override {}
    void ExportTrackVision() override {}
    void ImportKML() override {}
};

// Joins a real main window, file routines, file service and graph service, with only the export
// service and the dialogs replaced. The objects hold plain pointers and references to one another,
// so SetUp builds them in order of dependence and TearDown undoes that in reverse.
class GraphFromMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings left by an earlier test are removed before the main window is built, so no
        // stored layout can change what this test sees.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis"))
            .removeRecursively();
        (void)Translations::load(Translations::English);
        main = std::make_unique<TMain>(TMainOptions{});
        routines = std::make_unique<TZAV_File_Routines>(*GlobalVariables, *MathsFunctions);
        // With the report window off and the log rate question answered by an empty optional, a
        // load doesn't stop to wait for either.
        routines->ShowReportWindow = false;
        routines->Hooks.MainWindow = main.get();
        routines->Hooks.AskLogRate = [] { return std::optional<double>(); };
        dataFiles = std::make_unique<TDataFileService>(*routines);
        TGraphHooks hooks;
        hooks.MainWindow = main.get();
        hooks.LinkNavigator = [this](const QList<QAction*>& actions) { main->LinkNavigator(actions); };
        // The hook reaches the file service through the fixture when it is called, so dataFiles
        // must stay alive as long as the graph service can ask for a load.
        hooks.LoadFile = [this](int tag) {
            dataFiles->LoadWithDialog(tag);
            return dataFiles->LastLoaded();
        };
        graph = std::make_unique<TGraphService>(*GlobalVariables, std::move(hooks));
        TMainServices services;
        services.DataFiles = dataFiles.get();
        services.Graph = graph.get();
        // Only the address is handed over; the fixture keeps ownership of the recorder, and the
        // Save items end in it instead of writing a file.
        services.DataExport = &exports;
        main->SetServices(std::move(services));
        QCoreApplication::sendPostedEvents();
        main->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The main window loses its service pointers before anything they point to is destroyed.
        // The graph goes next, since its hooks use both dataFiles and main; routines must outlast
        // dataFiles, which refers to it, and main goes last.
        main->SetServices({});
        graph->Close();
        graph.reset();
        dataFiles.reset();
        routines.reset();
        main.reset();
    }

    // The file is closed when the local QFile goes out of scope, so its content is complete before
    // a load reads it. Reusing a name within one test overwrites the earlier file.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingExport exports;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TZAV_File_Routines> routines;
    std::unique_ptr<TDataFileService> dataFiles;
    std::unique_ptr<TGraphService> graph;
};

TEST_F(GraphFromMainWindow, LoadAFileOpenTheGraphAndSeeIt)
{
    // The path has to be queued before the trigger, because the file dialog is asked for while
    // trigger() is still running.
    dialogs.pushPath(writeFile(QStringLiteral("lap.zav"), lapFile(600, 60.0)));
    main->Item(QStringLiteral("LoadAll_Item"))->trigger();
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 600);
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    ASSERT_TRUE(graph->Exists());
    TGraphMenu* menu = graph->Menu();
    ASSERT_TRUE(menu->GraphOpen());
    // Grid columns are offset by one from the run number: run 1 is in column 2, and the compare
    // run loaded below as run 2 appears in column 3.
    EXPECT_EQ(menu->Grid()->CellText(TGraphGrid::HeaderRow, 2), QStringLiteral("lap.zav"));
    EXPECT_NE(menu->Grid()->CellText(TGraphGrid::SpeedRow, 2), QStringLiteral("----"));
    EXPECT_EQ(menu->Map()->Track(1).size(), 600u);

    // The graph's commands reach the main window's navigator.
    ASSERT_TRUE(graph->ActivateNavigator());
    EXPECT_TRUE(main->NavigatorToolbar()->actions().contains(menu->Item(QStringLiteral("TBSubmenuItem5"))));
    EXPECT_TRUE(menu->Item(QStringLiteral("TBSubmenuItem5"))
                    ->menu()
                    ->actions()
                    .contains(menu->Item(QStringLiteral("SetStart_Item"))));

    // A compare run loaded while the graph is open goes into the graph.
    dialogs.pushPath(writeFile(QStringLiteral("lap2.zav"), lapFile(500, 50.0)));
    main->Item(QStringLiteral("LoadCompare1_Item"))->trigger();
    ASSERT_TRUE(menu->Model().RunExists(2));
    EXPECT_EQ(menu->Grid()->CellText(TGraphGrid::HeaderRow, 3), QStringLiteral("lap2.zav"));

    // Both plots are redrawn at once rather than queued, so the images grabbed next hold the
    // compare run as well.
    menu->Chart()->Redraw();
    menu->Map()->Plot()->replot(QCustomPlot::rpImmediateRefresh);
    const QImage chart = menu->Chart()->grab().toImage();
    const QImage map = menu->Map()->grab().toImage();
    const QImage grid = menu->Grid()->grab().toImage();
    // Counts exact colour matches only. Blended pixels at the edges of a line are missed, so the
    // checks below ask for a minimum and not an exact number.
    auto pixels = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += QColor(image.pixel(x, y)) == colour ? 1 : 0;
        return n;
    };
    const QColor run1 = menu->Chart()->Plot()->graph(0)->pen().color();
    EXPECT_GT(pixels(chart, run1), 200);
    const QColor run2 = menu->Chart()->Plot()->graph(1)->pen().color();
    EXPECT_GT(pixels(map, run1) + pixels(map, run2), 100); // the laps overlap: the last drawn shows
    EXPECT_GT(pixels(grid, run1), 10);                     // the speed row's label and cell in run 1's colour
    // Pictures are written only when the variable names a folder, which must already exist because
    // QImage::save doesn't create it.
    if (const QByteArray out = qgetenv("ZAVO_SCREENSHOT_DIR"); !out.isEmpty()) {
        chart.save(QString::fromLocal8Bit(out) + QStringLiteral("/graph_chart.png"));
        map.save(QString::fromLocal8Bit(out) + QStringLiteral("/graph_map.png"));
        grid.save(QString::fromLocal8Bit(out) + QStringLiteral("/graph_grid.png"));
    }

    // Closing the main run's module through its own menu leaves run slot 1 loaded.
    menu->Item(QStringLiteral("Close_Item"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(graph->Exists());
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), 600);
    // The compare run's slot is emptied along with the graph, while the main run above keeps all
    // 600 samples.
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(2), 0);
}

} // namespace

TEST_F(GraphFromMainWindow, SavingARunStoresTheGraphLayoutAndItsMapAlignmentFirst)
{
    dialogs.pushPath(writeFile(QStringLiteral("lap.zav"), lapFile(300, 60.0)));
    main->Item(QStringLiteral("LoadAll_Item"))->trigger();
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    dialogs.pushPath(writeFile(QStringLiteral("lap2.zav"), lapFile(200, 50.0)));
    main->Item(QStringLiteral("LoadCompare1_Item"))->trigger();
    TGraphMenu* menu = graph->Menu();
    ASSERT_TRUE(menu->Model().RunExists(2));
    // The compare run was aligned on the map and an axis renamed since the last store.
    menu->Model().Run(2)->TrackOffsetX = 12.5;
    menu->Model().Run(2)->TrackOffsetY = -3.25;
    menu->Model().Slot(2).Axis.Title = QStringLiteral("Renamed");
    TGlobalVariables& globals = *GlobalVariables;
    // Guards the test itself: the edit must still be in the graph's model only, or finding it in
    // the stored settings later would prove nothing.
    ASSERT_NE(globals.GraphModuleData.ExtraAxes[2].Title, QStringLiteral("Renamed"));

    int savedTag = 0;
    double offsetX = 0.0, offsetY = 0.0;
    QString storedTitle;
    // The globals are read inside the callback, at the moment the export is asked for. If the
    // graph stored its layout after the export call, these copies would hold the old values. The
    // lambda refers to locals of this test, so it must not be called after the body ends.
    exports.OnSave = [&](int tag) {
        savedTag = tag;
        offsetX = globals.FileData.GetTrackOffsetX(tag);
        offsetY = globals.FileData.GetTrackOffsetY(tag);
        storedTitle = globals.GraphModuleData.ExtraAxes[2].Title;
    };
    main->Item(QStringLiteral("SaveCompare1_Item"))->trigger();
    EXPECT_EQ(savedTag, 2);
    EXPECT_DOUBLE_EQ(offsetX, 12.5);
    EXPECT_DOUBLE_EQ(offsetY, -3.25);
    EXPECT_EQ(storedTitle, QStringLiteral("Renamed"));
    // The main run keeps its own (unmoved) alignment.
    main->Item(QStringLiteral("SaveMain_Item"))->trigger();
    EXPECT_EQ(savedTag, 1);
    EXPECT_DOUBLE_EQ(offsetX, 0.0);
}

TEST_F(GraphFromMainWindow, SavingWithoutTheGraphOpenLeavesTheRunSlotAlone)
{
    dialogs.pushPath(writeFile(QStringLiteral("lap.zav"), lapFile(300, 60.0)));
    main->Item(QStringLiteral("LoadAll_Item"))->trigger();
    // Written straight to the run slot with no graph open, so a save that stored alignment from
    // anywhere else would overwrite the 7.0.
    GlobalVariables->FileData.SetTrackOffsetX(1, 7.0);
    int saves = 0;
    exports.OnSave = [&](int) { ++saves; };
    main->Item(QStringLiteral("SaveMain_Item"))->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(graph->Exists());
    EXPECT_DOUBLE_EQ(GlobalVariables->FileData.GetTrackOffsetX(1), 7.0);
}
