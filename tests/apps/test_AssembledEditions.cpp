// ZavoTools as assembled on its first start and in each of its editions: a source without its default file
// opens that source's default windows; "--edition N" starts the edition under the title it is known by, and
// each edition offers the items that only it has.
#include "ReportGeneratorProgram.h"

#include "support/ModalDialogs.h"
#include "support/ReportDrives.h"
#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/SimulatedTestDrive.h"

#include "graph/TKalmanFilter_Form.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "graph/uKSCustomTestSetup.h"
#include "graph/uPostProcessingService.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "reports/uReportGeneratorService.h"
#include "setupforms/TTimeDate_Frame.h"
#include "setupforms/uSetupWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace
{
QString titleOf(int edition)
{
    return ZavoToolsStart({QStringLiteral("--edition"), QString::number(edition)}).Title;
}

class EditionProgram : public ReportGeneratorProgram
{
protected:
    /// Starts edition \a edition for the first time: no default files.
    void startEdition(int edition, const QString& port = QString())
    {
        options.Title = titleOf(edition);
        firstStart = true;
        start(port);
    }
    QAction* graphItem(const char* name) const
    {
        TGraphMenu* menu = subsystems.Graph->Menu();
        return menu ? menu->PopupMenu()->findChild<QAction*>(QLatin1String(name)) : nullptr;
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            texts << call.text;
        return texts;
    }
    /// The item of the graph's submenu \a menu with that name and tag, its captions set as on opening.
    QAction* graphSubmenuItem(const char* menu, const char* name, int tag) const
    {
        QAction* submenu = graphItem(menu);
        if (submenu == nullptr || submenu->menu() == nullptr) return nullptr;
        emit submenu->menu()->aboutToShow();
        for (QAction* item : submenu->menu()->actions())
            if (item->objectName() == QLatin1String(name) && item->property("zavoTag").toInt() == tag)
                return item;
        return nullptr;
    }
    /// Clicks the face of \a item's button in the main window's toolbar, left of any arrow; true when that
    /// opened the item's menu (closed again at once).
    bool clickFace(QAction* item)
    {
        auto* button = qobject_cast<QToolButton*>(main->NavigatorToolbar()->widgetForAction(item));
        EXPECT_NE(button, nullptr) << item->objectName().toStdString();
        if (button == nullptr) return false;
        bool opened = false;
        QMetaObject::Connection shown;
        if (QMenu* menu = item->menu())
            shown = QObject::connect(menu, &QMenu::aboutToShow, menu, [&opened, menu] {
                opened = true;
                QTimer::singleShot(0, menu, &QMenu::close);
            });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        QObject::disconnect(shown);
        QCoreApplication::processEvents();
        return opened;
    }
    /// Loads the drive through the main window's Load item, as the user picks it in the file dialog.
    bool loadThroughMainWindow(const ReportDrives::Drive& drive)
    {
        const QString path = folder.filePath(QStringLiteral("drive.zav"));
        if (!SimulatedTestDrive::WriteZav(path, drive)) return false;
        dialogs.pushPath(path);
        main->Item(QStringLiteral("Load_Item"))->trigger();
        return GlobalVariables->FileData.GetSampleCount(0) == int(drive.samples.size());
    }
};

struct GraphResultsCase {
    const char* Name;
    int Edition;
    const char* Menu; ///< the graph's submenu that holds the item
    const char* Item;
    int Tag;
    bool Laps; ///< laps of a circuit with a start/finish line set at the cursor, else a standing start
    bool AfterFileRepair; ///< File Repair opened and closed first: it locks the module commands meanwhile
    const char* RowsWith; ///< the text that the result rows counted hold (empty: every row)
    int Rows;
};

// A paint device that keeps the texts painted on it, as they are drawn: whole or elided.
class DrawnTexts : public QPaintDevice
{
public:
    explicit DrawnTexts(const QWidget& like) : m_like(like) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QString Text() const { return m_engine.texts.join(QString()); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 10000;
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like.logicalDpiY();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    const QWidget& m_like;
    mutable Engine m_engine;
};

// The view's option for its items, as it hands it to the delegate.
struct ViewOption : QTableView {
    static QStyleOptionViewItem Of(const QTableView& view)
    {
        QStyleOptionViewItem option;
        (view.*(&ViewOption::initViewItemOption))(&option);
        return option;
    }
};

/// The cells of the view (comment rows aside) whose delegate, painting them in their column as the view does,
/// draws less than their text: "row,column: text drawn".
QStringList cutCells(const QTableView& view)
{
    QStringList cut;
    const int line = view.showGrid() ? 1 : 0;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        if (view.isRowHidden(row) || view.columnSpan(row, 0) > 1) continue;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            const QModelIndex index = view.model()->index(row, column);
            const QString text = index.data().toString();
            if (text.isEmpty() || view.isColumnHidden(column)) continue;
            QStyleOptionViewItem option = ViewOption::Of(view);
            option.rect = QRect(0, 0, view.columnWidth(column) - line, view.rowHeight(row) - line);
            DrawnTexts drawn(view);
            QPainter painter(&drawn);
            view.itemDelegateForIndex(index)->paint(&painter, option, index);
            painter.end();
            auto bare = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
            if (bare(drawn.Text()) != bare(text))
                cut << QStringLiteral("%1,%2: %3").arg(row + 1).arg(column).arg(drawn.Text());
        }
    }
    return cut;
}

class GraphResults : public EditionProgram, public ::testing::WithParamInterface<GraphResultsCase>
{
};

struct FirstStartCase {
    const char* Name;
    int Edition;
    bool LoggerSource;
    bool ReportGenerator; ///< opened, with the built-in acceleration test on the file source
    bool Graph;
    std::size_t LiveWindows;
};

class FirstStart : public EditionProgram, public ::testing::WithParamInterface<FirstStartCase>
{
};
} // namespace

TEST(ZavoToolsStartOptions, TheEditionOptionChoosesTheTitleAndLeavesTheFile)
{
    struct Case {
        QStringList Arguments;
        QString Title;
        QStringList Left;
        bool Refused;
    };
    const Case cases[] = {
        {{}, QStringLiteral("ZAVO Tools"), {}, false},
        {{QStringLiteral("run.zav")}, QStringLiteral("ZAVO Tools"), {QStringLiteral("run.zav")}, false},
        {{QStringLiteral("--edition"), QStringLiteral("1"), QStringLiteral("run.zav")},
         QStringLiteral("Kestrane Tools"),
         {QStringLiteral("run.zav")},
         false},
        {{QStringLiteral("--edition=2")}, QStringLiteral("Pellarmont Tools"), {}, false},
        {{QStringLiteral("--edition"), QStringLiteral("3")}, QStringLiteral("UNDQ Tools"), {}, false},
        {{QStringLiteral("--edition"), QStringLiteral("4")}, QStringLiteral("ZAVO Tools Pro"), {}, false},
        {{QStringLiteral("--edition"), QStringLiteral("5")}, QStringLiteral("ZAVO Tools"), {}, true},
        {{QStringLiteral("--edition")}, QStringLiteral("ZAVO Tools"), {}, true},
        {{QStringLiteral("--edition"), QStringLiteral("2"), QStringLiteral("--"),
          QStringLiteral("--edition")},
         QStringLiteral("Pellarmont Tools"),
         {QStringLiteral("--edition")},
         false},
    };
    for (const Case& c : cases) {
        const TZavoToolsStart start = ZavoToolsStart(c.Arguments);
        const QString what = c.Arguments.join(QLatin1Char(' '));
        EXPECT_EQ(start.Title, c.Title) << what.toStdString();
        EXPECT_EQ(start.Caption, QStringLiteral("Corvantis - ") + c.Title) << what.toStdString();
        EXPECT_EQ(start.Arguments, c.Left) << what.toStdString();
        // Refused: an edition that is none, or an option without its value.
        EXPECT_EQ(start.UnknownEdition.has_value() || start.Line.Do != TCommandLine::Action::Run, c.Refused)
            << what.toStdString();
    }
    // Each title gives its own edition.
    for (int edition = 0; edition <= 4; ++edition)
        EXPECT_EQ(TGlobalVariables::EditionFromTitle(titleOf(edition)), edition);
}

TEST_P(FirstStart, EachSourceOpensItsDefaultWindowsWhenItHasNoDefaultFile)
{
    const FirstStartCase& c = GetParam();
    if (c.LoggerSource)
        TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), true,
                                      RegistryWrite, true);
    startEdition(c.Edition);
    ASSERT_EQ(GlobalVariables->Constants.Edition, c.Edition);
    ASSERT_EQ(GlobalVariables->RealTimeMode, c.LoggerSource);
    EXPECT_EQ(subsystems.ReportGenerator->Exists(), c.ReportGenerator);
    EXPECT_EQ(subsystems.Graph->Exists(), c.Graph);
    ASSERT_NE(subsystems.LiveDisplays->Manager(), nullptr);
    EXPECT_EQ(subsystems.LiveDisplays->Manager()->Records().size(), c.LiveWindows);
    if (c.ReportGenerator && !c.LoggerSource) {
        const QString test = QDir(ProgramFolders().path(ProgramFolders::Folder::SavedTests))
                                 .filePath(QStringLiteral("Accel Test.cvf"));
        EXPECT_TRUE(QFileInfo::exists(test));
    }
    // Only the logger source without a chosen port says so; nothing else is told.
    const QStringList told = boxes();
    EXPECT_EQ(told.size(), c.LoggerSource ? 1 : 0) << told.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sources, FirstStart,
                         ::testing::Values(FirstStartCase{"FileSource", 0, false, true, false, 0},
                                           FirstStartCase{"FileSourceEdition3", 3, false, true, false, 0},
                                           FirstStartCase{"FileSourceDriftEdition", 1, false, false, true, 0},
                                           FirstStartCase{"FileSourcePerformanceEdition", 2, false, false, true, 0},
                                           FirstStartCase{"LoggerSource", 0, true, true, false, 4}),
                         [](const ::testing::TestParamInfo<FirstStartCase>& info) { return info.param.Name; });

// Edition 1: "Drift Mode" in the graph's menu scores the loaded run; without one it says so.
TEST_F(EditionProgram, TheDriftEditionsGraphOffersDriftMode)
{
    startEdition(1);
    ASSERT_TRUE(subsystems.Graph->Exists());
    QAction* drift = graphItem("DriftMode_Item");
    ASSERT_NE(drift, nullptr);
    ASSERT_NE(graphItem("DriftSectors_Menu"), nullptr);
    dialogs.clearCalls();
    drift->trigger();
    EXPECT_EQ(boxes(), QStringList{Translations::tr("IDS_NOFILELOADED")});
}

// Edition 2: Help's "Pellarmont Manual" asks where the manual is; the graph has the results menus without the
// drift edition's drift mode.
TEST_F(EditionProgram, ThePerformanceEditionOffersThePellarmontManual)
{
    startEdition(2);
    QAction* manual = main->Item(QStringLiteral("PellarmontManual_Item"));
    ASSERT_NE(manual, nullptr);
    ASSERT_TRUE(manual->isVisible());
    dialogs.clearCalls();
    manual->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().first().callKind, ScriptedDialogs::CallKind::OpenFile);
    EXPECT_EQ(dialogs.calls().first().title, manual->text());
    EXPECT_TRUE(dialogs.calls().first().filters.contains(QStringLiteral("*.pdf")));
    ASSERT_TRUE(subsystems.Graph->Exists());
    EXPECT_NE(graphItem("AccelResults_Menu"), nullptr);
    EXPECT_EQ(graphItem("DriftMode_Item"), nullptr);
}

// Editions 1 and 2 hide the main window's report generator item; the graph's results items open the window
// all the same and their test writes its rows there.
TEST_P(GraphResults, TheGraphsResultsItemsOfTheEditionWriteRowsInTheReportGenerator)
{
    const GraphResultsCase& c = GetParam();
    startEdition(c.Edition);
    ASSERT_TRUE(subsystems.Graph->Exists());
    ASSERT_FALSE(main->Item(QStringLiteral("ppRepGen_Item"))->isVisible());
    ASSERT_FALSE(subsystems.ReportGenerator->Exists());
    // 72 km/h round a 100 m circle starting at its east point: the north point is a quarter lap on.
    ReportDrives::Gate unused;
    const ReportDrives::Drive drive =
        c.Laps ? ReportDrives::CircleLaps(20, 72.0, 100.0, 3, unused) : shortDrive();
    ASSERT_TRUE(loadThroughMainWindow(drive));
    if (c.Laps) {
        const int quarterLap = int(ReportDrives::LapSeconds(72.0, 100.0) / 4.0 * drive.rateHz);
        subsystems.Graph->Menu()->MoveCursorToSample(quarterLap);
        graphItem("DriftStartFinish_Item")->trigger();
        ASSERT_NE(GlobalVariables->SplitInfo.StartFinish.Latitude1, 0.0);
    }
    if (c.AfterFileRepair) {
        main->Item(QStringLiteral("ppKalman_Item"))->trigger();
        TKalmanFilter_Form* repair = subsystems.PostProcessing->KalmanWindow();
        ASSERT_NE(repair, nullptr);
        ASSERT_TRUE(waitFor([repair] { return repair->isVisible(); }));
        repair->close();
        ASSERT_TRUE(waitFor([repair] { return !repair->isVisible(); }));
    }
    QAction* item = graphSubmenuItem(c.Menu, c.Item, c.Tag);
    ASSERT_NE(item, nullptr);
    // The custom tests ask for their speeds first: the defaults, 0-100 and 100-0 km/h, are scanned.
    if (QByteArray(c.Item).contains("Custom"))
        WhenModal<TKSCustomTestSetup>([](TKSCustomTestSetup& dialog) { dialog.ScanButton->click(); });
    dialogs.clearCalls();
    item->trigger();
    ASSERT_TRUE(waitFor(
        [this] { return repGen() != nullptr && !repGen()->Run().Running && !testRows().isEmpty(); }, 20000))
        << boxes().join(QLatin1Char('|')).toStdString();
    const QStringList rows = rowTexts(5);
    EXPECT_EQ(rows.filter(QLatin1String(c.RowsWith)).size(), c.Rows)
        << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(repGen()->isVisible());
    EXPECT_FALSE(main->Item(QStringLiteral("ppRepGen_Item"))->isVisible());
    EXPECT_TRUE(dialogs.errorTexts().isEmpty()) << dialogs.errorTexts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Items, GraphResults,
    // Acceleration rows every 10 km/h up to the end speed (0-Vmax: and the fastest sample); one row per brake
    // test; a lap of the circle takes 31.42 s.
    ::testing::Values(
        GraphResultsCase{"AccelVmax", 2, "AccelResults_Menu", "KSAccel_Item", 0, false, false, "", 13},
        GraphResultsCase{"AccelVmaxAfterFileRepair", 2, "AccelResults_Menu", "KSAccel_Item", 0, false, true,
                         "", 13},
        GraphResultsCase{"AccelCustom", 2, "AccelResults_Menu", "KSAccelCustom_Item", 0, false, false, "",
                         11},
        GraphResultsCase{"Decel50", 2, "DecelResults_Menu", "KSDecel_Item", 1, false, false, "", 1},
        GraphResultsCase{"DecelCustom", 2, "DecelResults_Menu", "KSDecelCustom_Item", 1, false, false, "", 1},
        GraphResultsCase{"LapTiming", 1, "SplitMode_Menu", "SplitMode0_Item", 0, true, false, "00:31.42", 3},
        GraphResultsCase{"LapTimingWithSplits", 1, "SplitMode_Menu", "SplitMode1_Item", 1, true, false,
                         "00:31.42", 3}),
    [](const ::testing::TestParamInfo<GraphResultsCase>& info) { return info.param.Name; });

// Stop and go at 60 km/h, \a cycles times, then \a extraSeconds more: 50-0 km/h braking takes 2.78 s
// and 19.29 m at 5 m/s². Drives due east.
namespace
{
ReportDrives::Drive stopAndGo(int cycles, double extraSeconds)
{
    ReportDrives::Drive drive;
    const double seconds = SimulatedDrives::StopAndGoCycleSeconds() * cycles + extraSeconds;
    double longitude = 0.0;
    for (int k = 0; k < int(seconds * drive.rateHz); ++k) {
        ReportDrives::Sample sample;
        const double t = double(k) / drive.rateHz;
        sample.seconds = 10.0 * 3600.0 + t;
        sample.speedKmh = SimulatedDrives::StopAndGoKnotsAt(t) * 1.852;
        longitude += sample.speedKmh / 3.6 / drive.rateHz / 1852.0 * 60.0;
        sample.longitude = longitude;
        drive.samples.push_back(sample);
    }
    return SimulatedTestDrive::AtStreamResolution(drive);
}
} // namespace

// The graph's brake test after its acceleration test on the same file: the brake test's rows stand alone
// under its headers, its average follows the last run and reads in full, and a brake test whose start speed
// the file never reaches says so and leaves the rows as they were. The file ends during a fourth stop, after
// 50 km/h.
TEST_F(EditionProgram, TheGraphsBrakeTestAfterItsAccelTestShowsOnlyBrakeRowsWithTheirAverageLast)
{
    startEdition(2);
    ASSERT_TRUE(loadThroughMainWindow(stopAndGo(3, 16.5)));
    // The first item opens the window, and its scan ends after the item returns.
    int stops = 0;
    QMetaObject::Connection counting;
    const auto stopCounting = qScopeGuard([&counting] { QObject::disconnect(counting); });
    const auto scan = [&](const char* menu, const char* name, int tag) {
        QAction* item = graphSubmenuItem(menu, name, tag);
        if (item == nullptr) return false;
        if (QByteArray(name).contains("Custom"))
            WhenModal<TKSCustomTestSetup>([](TKSCustomTestSetup& dialog) { dialog.ScanButton->click(); });
        dialogs.clearCalls();
        const int before = stops;
        item->trigger();
        if (!counting) counting = QObject::connect(repGen(), &TRepGen::runStopped, [&stops] { ++stops; });
        return waitFor([&] { return stops > before && !repGen()->Run().Running; }, 20000);
    };
    ASSERT_TRUE(scan("AccelResults_Menu", "KSAccel_Item", 0));
    ASSERT_FALSE(testRows().isEmpty());
    TResultsGrid* view = repGen()->Grid();

    ASSERT_TRUE(scan("DecelResults_Menu", "KSDecel_Item", 1));
    EXPECT_EQ(repGen()->windowTitle(), QStringLiteral("Report Generator - Brake Test"));
    const TGridInfo& grid = repGen()->Model().Grid();
    ASSERT_EQ(grid.Columns[3].Label, QStringLiteral("Dist(m)"));
    const QString expected = QStringLiteral("|1|2.78|19.29\n|2|2.78|19.29\n|3|2.78|19.29");
    EXPECT_EQ(rowTexts(4).join(QLatin1Char('\n')).toStdString(), expected.toStdString());
    int lastRun = 0;
    QList<int> statistics;
    for (int row = 1; row < grid.Length; ++row) {
        if (grid.Rows[size_t(row)].Role == RowRole::Test) lastRun = row;
        if (grid.Rows[size_t(row)].Role == RowRole::Statistics) statistics << row;
    }
    ASSERT_EQ(statistics.size(), 1);
    const int average = statistics.first();
    EXPECT_EQ(average, lastRun + 1);
    const QString mean = cell(3, average);
    EXPECT_EQ(mean.toStdString(), "Avg=19.29");
    // At the window's own size and font every cell draws its whole text.
    EXPECT_EQ(cutCells(*view).join(QLatin1Char('|')).toStdString(), "");
    EXPECT_TRUE(dialogs.calls().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();

    // Custom 100-0 km/h: the file never reaches 100.
    const int length = grid.Length;
    ASSERT_TRUE(scan("DecelResults_Menu", "KSDecelCustom_Item", 1));
    EXPECT_EQ(boxes().join(QLatin1Char('|')).toStdString(),
              "No test was found in this file with the current test set-up.");
    EXPECT_EQ(grid.Length, length);
    EXPECT_EQ(rowTexts(4).join(QLatin1Char('\n')).toStdString(), expected.toStdString());
}

// Edition 1: the graph's split file items run the main window's, which the edition hides.
TEST_F(EditionProgram, TheGraphsSplitFileItemsSaveAndLoadTheGatesThroughTheMainWindowsHiddenItems)
{
    startEdition(1);
    ASSERT_TRUE(subsystems.Graph->Exists());
    ASSERT_FALSE(main->Item(QStringLiteral("LoadSplit_Item"))->isVisible());
    ReportDrives::Gate unused;
    ASSERT_TRUE(loadThroughMainWindow(ReportDrives::CircleLaps(20, 72.0, 100.0, 1, unused)));
    subsystems.Graph->Menu()->MoveCursorToSample(100);
    graphItem("DriftStartFinish_Item")->trigger();
    const TSplitRecord gate = GlobalVariables->SplitInfo.StartFinish;
    ASSERT_NE(gate.Latitude1, 0.0);

    const QString path = folder.filePath(QStringLiteral("gates.spl"));
    dialogs.pushPath(path);
    graphItem("SaveSplits_Item")->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << boxes().join(QLatin1Char('|')).toStdString();
    GlobalVariables->SplitInfo.StartFinish = {};
    dialogs.pushPath(path);
    graphItem("LoadSplits_Item")->trigger();
    EXPECT_NEAR(GlobalVariables->SplitInfo.StartFinish.Latitude1, gate.Latitude1, 1e-6);
    EXPECT_NEAR(GlobalVariables->SplitInfo.StartFinish.Longitude2, gate.Longitude2, 1e-6);
    EXPECT_EQ(dialogs.pendingPaths(), 0);
}

// Edition 1: a source's defaults that hold the report generator bring it back, though the main window hides
// its item.
TEST_F(EditionProgram, TheSourceDefaultsBringBackTheReportGeneratorWhoseItemTheEditionHides)
{
    const QDir defaults(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings));
    ASSERT_TRUE(QDir().mkpath(defaults.path()));
    QFile file(defaults.filePath(QStringLiteral("File Source.cvf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(
        file.write(SourceDefaultsBytes({QStringLiteral("File Source"), QStringLiteral("Main - {0 0 1109}"),
                                        QStringLiteral("Report Generator - {165 0 600 1109}")})),
        0);
    file.close();
    options.Title = titleOf(1);
    start();
    ASSERT_EQ(GlobalVariables->Constants.Edition, 1);
    EXPECT_FALSE(main->Item(QStringLiteral("ppRepGen_Item"))->isVisible());
    ASSERT_TRUE(subsystems.ReportGenerator->Exists());
    EXPECT_TRUE(repGen()->isVisible());
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
}

// Edition 3: the logger is a Tindrel; "Tindrel Set-up" reads it into its set-up window, which is the
// Tindrel's by its title, its information group and its logger clock.
TEST_F(EditionProgram, TheUNDQEditionReadsItsLoggerThroughTindrelSetUp)
{
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    sim.startStream(20);
    startEdition(3, sim.devicePath());
    ASSERT_EQ(GlobalVariables->Constants.Edition, 3);
    QAction* setUp = main->Item(QStringLiteral("ZAVOSetup_Item"));
    EXPECT_EQ(setUp->text(), QStringLiteral("Tindrel Set-up"));
    main->Item(QStringLiteral("Source_Item"))->trigger();
    link().Comms().ChannelNamesRead = true;
    ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
    setUp->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->TimeDate_Frame()->ZAVOCaption_Label()->text(), QStringLiteral("Tindrel Date / Time :"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tindrel"));
    const auto* info = qobject_cast<QGroupBox*>(form->InfoLabel("ZAVOVersion_Label")->parentWidget());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title(), QStringLiteral("Tindrel Info"));
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

// Edition 4: files only; neither the source switch ("Source : F11") nor telemetry, the logger's set-up or the
// terminal is offered, and F11 keeps the file source.
TEST_F(EditionProgram, TheProEditionStaysOnFiles)
{
    startEdition(4);
    ASSERT_EQ(GlobalVariables->Constants.Edition, 4);
    for (QMenu* menu : main->findChildren<QMenu*>())
        emit menu->aboutToShow();
    for (const char* name :
         {"ZAVOSetup_Item", "Terminal_Item", "Source_Item", "TelemetryMode_Item", "Internet_Item"})
        EXPECT_FALSE(main->Item(QLatin1String(name))->isVisible()) << name;
    for (QLabel* label : main->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(main.get()) &&
                     label->text().startsWith(Translations::tr("IDS_SOURCECOLON")));
    QTest::keyClick(main.get(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    EXPECT_TRUE(subsystems.ReportGenerator->Exists());
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
}

struct PlainDropDownCase {
    const char* Name;
    int Edition;
    std::vector<const char*> Items; ///< the drop-downs of the active window's menu in the main toolbar
};

class PlainDropDowns : public EditionProgram, public ::testing::WithParamInterface<PlainDropDownCase>
{
};

// A drop-down in the main window's toolbar whose menu only offers choices opens that menu from anywhere on
// its button: the graph's submenus of the drift and performance editions, a live window's.
TEST_P(PlainDropDowns, ADropDownWithoutACommandOfItsOwnOpensItsMenuFromItsFace)
{
    const PlainDropDownCase& c = GetParam();
    startEdition(c.Edition);
    if (c.Edition == 0) {
        main->Item(QStringLiteral("NewWindow_Item"))->trigger();
        ASSERT_FALSE(subsystems.LiveDisplays->Manager()->Windows().isEmpty());
        subsystems.LiveDisplays->Manager()->Windows().first()->ActivateMenus();
    } else {
        ASSERT_TRUE(subsystems.Graph->Exists());
        main->LinkToolbarToActiveWindow();
    }
    for (const char* name : c.Items) {
        SCOPED_TRACE(name);
        QAction* item = nullptr;
        for (QAction* action : main->NavigatorToolbar()->actions())
            if (action->objectName() == QLatin1String(name) ||
                (action->menu() != nullptr && action->menu()->objectName() == QLatin1String(name)))
                item = action;
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(clickFace(item));
    }
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlainDropDowns,
    ::testing::Values(
        PlainDropDownCase{"DriftGraph", 1, {"DriftSectors_Menu", "AccelResults_Menu", "DecelResults_Menu"}},
        PlainDropDownCase{"PerformanceGraph", 2, {"AccelResults_Menu", "DecelResults_Menu"}},
        PlainDropDownCase{"LiveWindow", 0, {"Data_Menu", "DisplayType_Menu", "Setup_Menu"}}),
    [](const ::testing::TestParamInfo<PlainDropDownCase>& info) { return info.param.Name; });

// A drop-down with a command of its own runs it from its face, as its menu's first item does: the drift
// edition's "Replay" starts the replay and, reading "Stop Replay", stops it; "Lap Timing" times the laps (and
// says what it lacks).
TEST_F(EditionProgram, ADropDownWithACommandOfItsOwnRunsItFromItsFace)
{
    startEdition(1);
    ASSERT_TRUE(loadThroughMainWindow(shortDrive(30.0)));
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_NE(graph, nullptr);
    main->LinkToolbarToActiveWindow();
    QAction* replay = graphItem("Replay_Menu");
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(main->NavigatorToolbar()->actions().contains(replay));
    dialogs.clearCalls();

    EXPECT_FALSE(clickFace(replay));
    ASSERT_TRUE(graph->Replaying());
    EXPECT_EQ(replay->text(), Translations::tr("IDS_STOPREPLAY"));
    ASSERT_TRUE(waitFor([graph] { return graph->ReplayIndex > 2; }));
    EXPECT_FALSE(clickFace(replay));
    EXPECT_FALSE(graph->Replaying());
    EXPECT_EQ(replay->text(), Translations::tr("IDS_REPLAY"));
    const int stoppedAt = graph->ReplayIndex;
    QTest::qWait(200);
    EXPECT_EQ(graph->ReplayIndex, stoppedAt);

    // Without a start/finish line the lap timing says so, as its first item does.
    QAction* laps = graphItem("SplitMode_Menu");
    ASSERT_NE(laps, nullptr);
    EXPECT_FALSE(clickFace(laps));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().first().startsWith(Translations::tr("IDS_NOSTARTSET")))
        << boxes().first().toStdString();
}
