// The numbers ZavoTools' windows show, as assembled, in French, German and Italian: every one in the chosen
// language's own form (the decimal comma), on a recording (the strip's run time, the file summary, the graph's
// Data window and its gate width, About, the Repair's message) and on a logger (the set-up's channel-use bar,
// Output Configure, the production test's grids); a number shown or typed in that form reads back as the
// number it is, and one typed with the point as well. ZoreRedar's results grid and every program's About take
// the same form.
#include "AssembledProgram.h"
#include "CircuitWithAHole.h"
#include "ReportGeneratorProgram.h"
#include "testprograms/ZoreRedarDriver.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/TestSupport.h"

#include "core/About.h"
#include "core/uAboutLogic.h"
#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"
#include "core/uMemoryStoreForm.h"
#include "core/uRadiusOfTurn.h"
#include "core/uZAVOSummary.h"
#include "graph/TKalmanFilter_Form.h"
#include "graph/uCustomGraph.h"
#include "graph/uCustomRange.h"
#include "graph/uGraphChart.h"
#include "graph/uGraph.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"
#include "graph/uPostProcessingService.h"
#include "moduleprogram/About.h"
#include "moduleprogram/uGlobal_Variables.h"
#include "moduleprogram/uOstrelleProgram.h"
#include "reports/uResultsGrid.h"
#include "setupforms/uProductionTest.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "setupforms/uZVLOPConfig.h"
#include "testprograms/uTestAbout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidgetAction>
#include <qcustomplot.h>

#include <functional>

namespace
{
// A number with a decimal point, or with a decimal comma, standing on its own (not a part of "1.2.3").
const QRegularExpression PointNumber(QStringLiteral("(?<![\\d.,])\\d+\\.\\d+(?![\\d.,])"));
const QRegularExpression CommaNumber(QStringLiteral("(?<![\\d.,])\\d+,\\d+(?![\\d.,])"));

QStringList matches(const QRegularExpression& pattern, const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
            found << match.captured() + QStringLiteral(" in \"") + text + QLatin1Char('"');
    return found;
}

class LanguageNumbersProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    }
    void TearDown() override
    {
        stop();
        AssembledProgram::TearDown();
        (void)Translations::load(Translations::English);
    }

    /// Starts the program in \a language, as a start after the language was picked does: on the streaming
    /// logger (its data flowing) or on a recording loaded, \a file or else the recording fixture.
    void startIn(int language, bool onLogger, const QString& file = QString())
    {
        stop();
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language + 1,
                                      RegistryWrite, true);
        ASSERT_TRUE(Translations::load(language));
        if (onLogger) {
            sim.startStream(StreamHz);
            start(sim.devicePath());
            // A program last closed on the logger starts on it.
            if (!GlobalVariables->RealTimeMode)
                main->Item(QStringLiteral("Source_Item"))->trigger();
            link().Comms().ChannelNamesRead = true;
            ASSERT_TRUE(waitFor([&] { return state() == Translations::tr("IDS_COMMSOK"); }));
            return;
        }
        start();
        subsystems.FileRoutines->ShowReportWindow = false;
        dialogs.pushPath(file.isEmpty() ? TestSupport::fixture(QStringLiteral("steady_10hz.zav")) : file);
        click("LoadAll_Item");
    }
    void stop()
    {
        if (!main)
            return;
        for (QWidget* window : {static_cast<QWidget*>(AboutForm()), static_cast<QWidget*>(ZAVOSummaryForm())})
            delete window;
        if (TZAVOSetupBase_Form* form = LoggerSetupForm()) {
            form->close();
            EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 10000));
        }
        main->close();
        main->SetServices({});
        subsystems.Free();
        main.reset();
        sim.stopStream();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The graph opened on the recording, its Data window shown.
    TGraphGrid* openGraph()
    {
        click("Graph_Item");
        TGraphGrid* grid = nullptr;
        (void)waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<TGraphGrid*>(w); found && found->isVisible()) grid = found;
            return grid != nullptr;
        });
        return grid;
    }
    TGraphMenu* graph() const { return subsystems.Graph->Menu(); }
    /// The gate width's edit in the graph's menu, as the menu shows it when it opens.
    QLineEdit* gateWidthEdit() const
    {
        const auto* item = graph() ? qobject_cast<QWidgetAction*>(graph()->Item(QStringLiteral("GateWidth_Item")))
                                   : nullptr;
        if (item == nullptr || item->defaultWidget() == nullptr)
            return nullptr;
        QList<QMenu*> menus = graph()->PopupMenu()->findChildren<QMenu*>();
        menus << graph()->PopupMenu();
        for (QMenu* menu : menus)
            if (menu->actions().contains(const_cast<QWidgetAction*>(item)))
                emit menu->aboutToShow();
        return item->defaultWidget()->findChild<QLineEdit*>(QStringLiteral("GateWidth_Edit"));
    }
    /// The logger's set-up form, opened; null when it does not open.
    TZAVOSetupBase_Form* openSetupForm()
    {
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        return LoggerSetupForm();
    }

    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};

} // namespace

// Each window shows its numbers with the decimal comma of French, German and Italian, and none with the point.
TEST_F(LanguageNumbersProgram, EveryWindowShowsItsNumbersInTheLanguagesForm)
{
    const QString ini = QDir(ProgramFolders().root()).filePath(QStringLiteral("Production Test.ini"));
    const struct {
        const char* window;
        bool onLogger;
        std::function<QStringList()> read;
        std::function<void()> beforeStart = {};
    } windows[] = {
        {"the strip's run time", false, [this] { return QStringList{main->SourceLabel2()->text()}; }},
        {"the file summary", false,
         [this] {
             click("Summary_Item");
             TZAVOSummaryForm* summary = ZAVOSummaryForm();
             return summary ? summary->Text().split(QLatin1Char('\n')) : QStringList();
         }},
        {"the graph's Data window and gate width", false,
         [this] {
             QStringList texts;
             if (TGraphGrid* grid = openGraph())
                 for (int row = TGraphGrid::RunTimeRow; row < TGraphGrid::RowCount; ++row)
                     texts << grid->CellText(row, TGraphGrid::RunColumn(1));
             if (QLineEdit* width = gateWidthEdit()) texts << width->text();
             return texts;
         }},
        {"About", false,
         [this] {
             click("About_Item");
             const TAboutForm* about = AboutForm();
             const QLabel* speed = about ? about->findChild<QLabel*>(QStringLiteral("CPUSpeed_Label")) : nullptr;
             return speed ? QStringList{speed->text()} : QStringList();
         }},
        {"the set-up's channel-use bar", true,
         [this] {
             TZAVOSetupBase_Form* form = openSetupForm();
             return form ? QStringList{form->LoadingText()} : QStringList();
         }},
        {"the production test's grids", true,
         [this, &ini] {
             QStringList texts;
             TZAVOSetupBase_Form* form = openSetupForm();
             if (form) form->ZVLOPConfig_Item()->trigger();
             auto* window = form ? form->findChild<TZVLOPConfig*>() : nullptr;
             QAction* item =
                 window ? window->findChild<QAction*>(QStringLiteral("ProductionTest_Item")) : nullptr;
             if (item) {
                 item->trigger();
                 if (auto* test = window->findChild<TProductionTest*>()) {
                     for (const QTableWidget* grid : test->findChildren<QTableWidget*>())
                         for (int row = 0; row < grid->rowCount(); ++row)
                             for (int column = 0; column < grid->columnCount(); ++column)
                                 if (const QTableWidgetItem* cell = grid->item(row, column))
                                     texts << cell->text();
                     test->close();
                 }
             }
             if (window) window->Close_Item()->trigger();
             QFile::remove(ini);
             TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Production Mode"),
                                           false, RegistryWrite, true);
             return texts;
         },
         [&ini] {
             // Production mode is read at start, the test's requirements when its window opens.
             QFile::remove(ini);
             (void)QDir().mkpath(ProgramFolders().root());
             (void)QFile::copy(TestSupport::fixture(QStringLiteral("production/Production Test.ini")), ini);
             TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Production Mode"),
                                           true, RegistryWrite, true);
         }},
        {"Output Configure", true,
         [this] {
             TZAVOSetupBase_Form* form = openSetupForm();
             if (!form) return QStringList();
             form->ZVLOPConfig_Item()->trigger();
             const auto* window = form->findChild<TZVLOPConfig*>();
             if (!window) return QStringList();
             QStringList texts;
             for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
                 if (edit->isVisibleTo(window)) texts << edit->text();
             window->Close_Item()->trigger();
             return texts;
         }},
    };
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        for (const auto& shown : windows) {
            SCOPED_TRACE(Translations::languageCode(language).toStdString() + ": " + shown.window);
            if (shown.beforeStart) shown.beforeStart();
            startIn(language, shown.onLogger);
            ASSERT_FALSE(HasFatalFailure());
            const QStringList texts = shown.read();
            ASSERT_FALSE(texts.join(QString()).isEmpty());
            EXPECT_EQ(matches(PointNumber, texts), QStringList());
            EXPECT_NE(matches(CommaNumber, texts), QStringList()) << texts.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A number the window showed, or one the user typed in the language's form, is taken as that number: the
// radius of turn and a memory store of a thousand and more come back unchanged, a gate width typed with the
// decimal comma is set.
TEST_F(LanguageNumbersProgram, ANumberInTheLanguagesFormReadsBackAsItself)
{
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        startIn(language, false);
        ASSERT_FALSE(HasFatalFailure());
        GlobalVariables->MaxTurnRadius = 1500;
        MemoryStores[0].Value = 1234.5;

        dialogs.clearCalls();
        click("RadiusOfTurn_Item");
        TRadiusOfTurn* radius = RadiusOfTurn();
        ASSERT_NE(radius, nullptr);
        radius->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
        EXPECT_EQ(GlobalVariables->MaxTurnRadius, 1500);

        dialogs.clearCalls();
        click("MemStore_Item");
        TMemStore* stores = MemStore();
        ASSERT_NE(stores, nullptr);
        stores->Apply_ItemClick();
        EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
        EXPECT_EQ(MemoryStores[0].Value, 1234.5);

        ASSERT_NE(openGraph(), nullptr);
        QLineEdit* width = gateWidthEdit();
        ASSERT_NE(width, nullptr);
        width->setText(QStringLiteral("12,5"));
        emit width->returnPressed();
        EXPECT_DOUBLE_EQ(GlobalVariables->SplitInfo.GateWidth, 12.5);
        EXPECT_EQ(width->text(), QStringLiteral("12,50"));

        // The custom graph's range reads a typed number by the same rule: the point is taken in every
        // language, and "1.500" is one and a half, never fifteen hundred.
        graph()->Item(QStringLiteral("CustomGraph_Item"))->trigger();
        auto* custom = graph()->Chart()->findChild<TCustomGraph*>();
        ASSERT_NE(custom, nullptr);
        custom->XAxis_ListClick(1, TCustomGraph::EntryText(*GlobalVariables, 4));
        custom->UpdateGraph();
        custom->findChild<QAction*>(QStringLiteral("AxisRange_Item"))->trigger();
        TCustomRange* range = custom->RangeDialog();
        ASSERT_NE(range, nullptr);
        const std::pair<int, QString> typed[] = {{2, QStringLiteral("1.500")}, {3, QStringLiteral("0,25")}};
        for (const auto& [box, text] : typed) {
            range->Box(1, box)->setText(text);
            emit range->Box(1, box)->textEdited(text);
        }
        dialogs.clearCalls();
        range->Apply_ItemClick();
        EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
        EXPECT_EQ(custom->Plot()->yAxis->range(), QCPRange(0.25, 1.5));
    }
}

// The report generator's results show their numbers in the language's form, while the grid keeps the point
// its statistics and exports read.
TEST_F(ReportGeneratorProgram, TheResultsShowTheirNumbersInTheLanguagesForm)
{
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        if (main) {
            main->close();
            main->SetServices({});
            subsystems.Free();
            main.reset();
        }
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language + 1,
                                      RegistryWrite, true);
        ASSERT_TRUE(Translations::load(language));
        TRepGen* window = openAccelTestOver(shortDrive());
        ASSERT_NE(window, nullptr);
        menuItem("Start_Item")->trigger();
        ASSERT_TRUE(waitFor([window] { return window->Run().Running; }));
        ASSERT_TRUE(runEnded());
        ASSERT_FALSE(testRows().isEmpty());
        const QAbstractItemModel* shown = window->Grid()->model();
        QStringList texts, kept;
        const TGridInfo& grid = window->Model().Grid();
        for (int row = 0; row < shown->rowCount(); ++row)
            for (int column = 0; column < shown->columnCount(); ++column)
                if (grid.Rows[size_t(row + 1)].Role == RowRole::Test) {
                    texts << shown->index(row, column).data().toString();
                    kept << grid.cell(column, row + 1).Text;
                }
        EXPECT_EQ(matches(PointNumber, texts), QStringList());
        EXPECT_NE(matches(CommaNumber, texts), QStringList()) << texts.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(matches(CommaNumber, kept), QStringList());
    }
    (void)Translations::load(Translations::English);
}

// The Repair's message about the gaps it left gives their lengths in the language's form.
TEST_F(LanguageNumbersProgram, TheRepairTellsTheGapsItLeftInTheLanguagesForm)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("circuit.zav"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 1.5 s of driving before the hole: too little to fill it from.
        const QByteArray text = OverGaps::zavText(OverGaps::circuit(30.0, 1.5, OverGaps::LostSamples));
        ASSERT_EQ(file.write(text), text.size());
    }
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        startIn(language, false, path);
        ASSERT_FALSE(HasFatalFailure());
        click("ppKalman_Item");
        TKalmanFilter_Form* filter = subsystems.PostProcessing->KalmanWindow();
        ASSERT_NE(filter, nullptr);
        dialogs.clearCalls();
        filter->Item(QStringLiteral("Repair_Item2"))->trigger();
        QStringList texts;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message)
                texts << call.text.split(QLatin1Char('\n'));
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(matches(PointNumber, texts).join(QLatin1String(" | ")).toStdString(), "");
        EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("2,35")))
            << texts.join('\n').toStdString();
    }
}

// The four programs' About windows show the version and the memory alike, in every language: the build
// with its three digits, the kilobytes whole and without grouping.
TEST_F(LanguageNumbersProgram, EveryProgramsAboutShowsTheVersionAndMemoryAlike)
{
    const QString name = QCoreApplication::applicationName();
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        startIn(language, false);
        ASSERT_FALSE(HasFatalFailure());
        click("About_Item");
        const TAboutForm* zavoTools = AboutForm();
        ASSERT_NE(zavoTools, nullptr);
        const QString version = zavoTools->findChild<QLabel*>(QStringLiteral("Label5"))->text();
        const QString total = zavoTools->findChild<QLabel*>(QStringLiteral("TotalMem_Label"))->text();
        EXPECT_EQ(version.toStdString(),
                  AboutLogic::VersionLine(TVersionInfo::GetProgramVersion()).toStdString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\D")).match(total).hasMatch())
            << total.toStdString();

        QCoreApplication::setApplicationName(QLatin1String(Ostrelle::TOstrelleProgram::Title));
        const Ostrelle::TGlobalVariables globals;
        const Ostrelle::TAboutForm ostrelle(globals);
        EXPECT_EQ(ostrelle.VersionLabel()->text().toStdString(), version.toStdString());
        EXPECT_EQ(ostrelle.TotalMemoryLabel()->text().toStdString(), total.toStdString());

        QCoreApplication::setApplicationName(QStringLiteral("Ravurazez"));
        const TestPrograms::TAboutForm testProgram;
        QStringList labels;
        for (const QLabel* label : testProgram.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(version)) << labels.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(labels.contains(total)) << labels.join(QLatin1Char('\n')).toStdString();
        QCoreApplication::setApplicationName(name);
    }
}

// ZoreRedar's results grid, beside readouts with the decimal comma, shows its runs, its numbers and its
// answers in the language's form, three runs driven over the simulated logger (set the test lines,
// calibrate, start); the results files keep the point and their English words, and the save dialog names
// its files in the language.
TEST(TestProgramLanguageNumbers, ZoreRedarsResultsGridTakesTheLanguagesForm)
{
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        ASSERT_TRUE(Translations::load(language));
        TestProgramTest::ZoreRedar z;
        ASSERT_TRUE(z.feed(0, z.drive.SetPass));
        ASSERT_TRUE(z.setLines());
        ASSERT_TRUE(z.calibrate());
        const QString autosave = z.env.home.filePath(QStringLiteral("auto.txt"));
        z.env.dialogs.pushPath(autosave);
        z.item("SetAutosaveFile_Item")->trigger();
        QTest::keyClick(z.form.get(), Qt::Key_F3);
        ASSERT_TRUE(z.feed(z.drive.YesRun, int(z.drive.Samples.size())));
        ASSERT_EQ(z.form->Test().RunNumber, 3);

        const auto* grid = z.form->findChild<QTableWidget*>(QStringLiteral("ResultsGrid"));
        ASSERT_NE(grid, nullptr);
        QStringList texts;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        texts << z.form->findChild<QLabel*>(QStringLiteral("RatioValue1"))->text();
        EXPECT_EQ(matches(PointNumber, texts).join(QLatin1String(" | ")).toStdString(), "");
        EXPECT_NE(matches(CommaNumber, texts), QStringList())
            << texts.join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(grid->item(0, 0)->text().toStdString(),
                  Translations::tr("IDS_ZR_RUNNUMBER").arg(1).toStdString());
        EXPECT_EQ(grid->item(1, 0)->text().toStdString(),
                  Translations::tr("IDS_ZR_RUNNUMBER").arg(2).toStdString());
        EXPECT_EQ(grid->item(0, 5)->text().toStdString(), Translations::tr("IDS_ZR_YES").toStdString());
        EXPECT_EQ(grid->item(1, 5)->text().toStdString(), Translations::tr("IDS_ZR_NO").toStdString());

        const QString saved = z.env.home.filePath(QStringLiteral("saved.txt"));
        z.env.dialogs.clearCalls();
        z.env.dialogs.pushPath(saved);
        QTest::keyClick(z.form.get(), Qt::Key_F4);
        ASSERT_FALSE(z.env.dialogs.calls().isEmpty());
        EXPECT_EQ(z.env.dialogs.calls().constFirst().filters.toStdString(),
                  (Translations::tr("IDS_TEXTFILTER") + QStringLiteral(" (*.txt)")).toStdString());
        for (const QString& file : {autosave, saved}) {
            const QStringList lines = TestProgramTest::fileLines(file);
            ASSERT_GE(lines.size(), 3) << file.toStdString();
            EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Run 1\t"))) << lines[1].toStdString();
            EXPECT_TRUE(lines[1].contains(QStringLiteral("\tYes\t"))) << lines[1].toStdString();
            EXPECT_TRUE(lines[2].contains(QStringLiteral("\tNo\t"))) << lines[2].toStdString();
            EXPECT_EQ(matches(CommaNumber, lines).join(QLatin1String(" | ")).toStdString(), "");
        }
    }
    (void)Translations::load(Translations::English);
}
