// Every window of the four programs, opened as a user opens them: ZavoTools on a third-generation logger with
// a multi-function display and a graph display on its module bus (main window, summary, set-up form with its
// pages, module dialogs, display set-up, bit-timing table, live windows, PC file manager with the file name
// it asks for, terminal, report generator, About,
// configuration and tools dialogs, lap timing with its gate dialogs), then on a loaded recording (file
// report, export dialogs, file summary, graph windows, the dialogs of the graph's menu and its measure results, Kalman filter; the drift
// windows, G circle and custom test set-up of editions 1 and 2), then the coastdown, aquaplaning
// and module programs with their dialogs (the aquaplaning program's status window on a logger of its own). In
// French no window shows an English text of the catalogues; in every language each window shows its texts
// whole at its opening size: its title in the frame, its labels, buttons, headers and cells, the items of its
// menu and tool bars and the lines of its read-only text.
#include "AssembledProgram.h"
#include "WindowWalk.h"

#include "support/SimulatedDisplay.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerProfiles.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/TestSupport.h"

#include "core/uInternet.h"
#include "core/uZAVOSummary.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "live/uLapTiming.h"
#include "link/uLoggerLinkService.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "moduleprogram/uOstrelleProgram.h"
#include "modules/TModuleChannelGrid.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"
#include "testprograms/uRavurazezForm.h"
#include "testprograms/uZoreredarForm.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{
constexpr std::uint32_t WalkGraphDisplaySerial = 303030;
constexpr std::uint8_t WalkGraphDisplayKind = 30;

using Visitor = std::function<void(QWidget& window)>;
/// How the walk leaves a modal dialog: Cancel, unless a dialog has another way out.
using Closer = std::function<void(QDialog& dialog)>;

// Visits each modal dialog that opens while it lives, then closes it: the walk goes on behind it.
class ModalVisits
{
public:
    explicit ModalVisits(Visitor visit, Closer close = {}) : m_visit(std::move(visit)), m_close(std::move(close))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || m_done.contains(dialog)) return;
            m_done << dialog;
            m_visit(*dialog);
            if (m_close)
                m_close(*dialog);
            else
                dialog->reject();
        });
        m_timer.start();
    }

private:
    Visitor m_visit;
    Closer m_close;
    QTimer m_timer;
    QList<QPointer<QDialog>> m_done;
};

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) windows << w;
    return windows;
}

class EveryWindowProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        std::optional<SimLoggerProfile> profile =
            SimLoggerProfiles::byName(QStringLiteral("third-generation-display"));
        ASSERT_TRUE(profile);
        SimModule graphDisplay;
        graphDisplay.Serial = WalkGraphDisplaySerial;
        graphDisplay.Kind = WalkGraphDisplayKind;
        profile->BusModules << graphDisplay;
        settings.load(*profile);
        sim.setMemory(SimMap::ModuleList.Address, SimLoggerProfiles::moduleList(profile->BusModules));
        display.attach(settings.Bus, WalkGraphDisplaySerial);
        sim.startStream(20);
    }
    void TearDown() override
    {
        sim.stopStream();
        AssembledProgram::TearDown();
        (void)Translations::load(Translations::English);
    }

    /// Runs open; visits the modal dialogs it shows and then the windows it left open, and closes them.
    static void visitOpened(const std::function<void()>& open, const Visitor& visit, const Closer& close = {})
    {
        const QSet<QWidget*> before = shownWindows();
        {
            ModalVisits modal(visit, close);
            open();
            QCoreApplication::processEvents();
        }
        for (QWidget* w : shownWindows())
            if (!before.contains(w)) {
                visit(*w);
                w->close();
                QCoreApplication::processEvents();
            }
    }

    /// Runs open and visits the windows it shows; then, for each of them, the dialogs its items named in
    /// items open, and closes it.
    static void visitWithDialogs(const std::function<void()>& open, const Visitor& visit,
                                 std::initializer_list<const char*> items)
    {
        const QSet<QWidget*> before = shownWindows();
        {
            ModalVisits modal(visit);
            open();
            QCoreApplication::processEvents();
        }
        for (QWidget* w : shownWindows())
            if (!before.contains(w)) {
                visit(*w);
                for (const char* item : items)
                    if (auto* action = w->findChild<QAction*>(QLatin1String(item)))
                        visitOpened([action] { action->trigger(); }, visit);
                w->close();
                QCoreApplication::processEvents();
            }
    }

    /// Opens every window of ZavoTools in language and visits each.
    void walkZavoTools(int language, const Visitor& visit)
    {
        // The language chosen takes effect at the next start, whose main() loads it before the main window.
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language + 1,
                                      RegistryWrite, true);
        ASSERT_TRUE(Translations::load(language));
        start(sim.devicePath());
        main->Item(QStringLiteral("Source_Item"))->trigger();
        link().Comms().ChannelNamesRead = true;
        ASSERT_TRUE(waitFor([&] { return state() == Translations::tr("IDS_COMMSOK"); }));
        visit(*main);

        visitOpened([&] { main->Item(QStringLiteral("Summary_Item"))->trigger(); }, visit);
        walkSetupForm(visit);
        walkLiveWindows(visit);
        walkDiskLogging(visit);
        visitOpened([&] { main->Item(QStringLiteral("Terminal_Item"))->trigger(); }, visit);
        visitOpened([&] { main->Item(QStringLiteral("ppRepGen_Item"))->trigger(); }, visit);
        walkToolWindows(visit);
        walkLapTiming(visit);
        walkFileWindows(visit);
    }

    void trigger(const char* item)
    {
        QAction* action = main->Item(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    /// About, the configuration dialogs and the tools menu's own windows.
    void walkToolWindows(const Visitor& visit)
    {
        for (const char* item : {"About_Item", "LoadConfig_Item", "SaveConfig_Item", "ArrangeWindows_Item",
                                 "MemStore_Item", "RadiusOfTurn_Item", "DeviationSetup_Item"})
            visitOpened([&] { trigger(item); }, visit);
        // The telemetry dialog closes through OK only; its advanced page is looked at on the way.
        visitOpened([&] { trigger("Internet_Item"); }, visit, [&visit](QDialog& dialog) {
            auto& form = static_cast<TInternetForm&>(dialog);
            form.Advanced_BtnClick();
            visit(form);
            form.BitBtn1Click(); // back from the advanced page
            form.BitBtn1Click(); // OK with the settings as they were
        });
    }

    /// Triggers the main window's item and visits the windows it leaves open, which stay open, and the main
    /// window, whose navigator now holds their commands.
    void openFromMain(const char* item, const Visitor& visit)
    {
        const QSet<QWidget*> before = shownWindows();
        trigger(item);
        QCoreApplication::processEvents();
        for (QWidget* w : shownWindows())
            if (!before.contains(w)) visit(*w);
        visit(*main);
    }

    /// The PC file manager on the streaming logger, and the file name it asks for.
    void walkDiskLogging(const Visitor& visit)
    {
        trigger("PCFileManager_Item");
        QCoreApplication::processEvents();
        QWidget* window = subsystems.LoggerLink->DiskLogging();
        ASSERT_NE(window, nullptr);
        visit(*window);
        auto* prefix = window->findChild<QPushButton*>(QStringLiteral("Prefix_Btn"));
        ASSERT_NE(prefix, nullptr);
        visitOpened([prefix] { prefix->click(); }, visit);
        dialogs.pushButton(QMessageBox::Yes); // closing it in real time asks first
        window->close();
        ASSERT_TRUE(waitFor([&] { return subsystems.LoggerLink->DiskLogging() == nullptr; }));
    }

    /// Lap timing on the streaming logger: its track and split times, and the dialogs of its gates menu.
    void walkLapTiming(const Visitor& visit)
    {
        openFromMain("LapTiming_Item", visit);
        TLapTiming* lapTiming = subsystems.LiveDisplays->LapTiming();
        ASSERT_NE(lapTiming, nullptr);
        for (const char* item : {"SplitNames", "MaxSplits"})
            visitOpened([&] { lapTiming->MenuItem(QLatin1String(item))->trigger(); }, visit);
        lapTiming->MenuItem(QStringLiteral("CloseRealTimePlot"))->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(waitFor([&] { return !subsystems.LiveDisplays->LapTimingOpen(); }));
    }

    /// Back to the file as source, a recording loaded: the file report, the graph's windows and the dialogs
    /// of its menu, then the post-processing windows.
    void walkFileWindows(const Visitor& visit)
    {
        trigger("Source_Item");
        ASSERT_TRUE(waitFor([] { return !GlobalVariables->RealTimeMode; }));
        QTemporaryDir folder;
        const QString run = folder.filePath(QStringLiteral("drive.zav"));
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), run));
        dialogs.pushPath(run);
        visitOpened([&] { trigger("LoadAll_Item"); }, visit);
        ASSERT_GT(GlobalVariables->FileData.GetSampleCount(1), 0);
        for (const char* item : {"KML_Export_Item", "ppExportAutoRoute_Item", "Summary_Item"})
            visitOpened([&] { trigger(item); }, visit);

        openFromMain("Graph_Item", visit);
        TGraphMenu* graph = subsystems.Graph->Menu();
        ASSERT_NE(graph, nullptr);
        for (const char* item : {"ChartSetup_Item", "ChannelSetup_Item", "SplitNames_Item", "SetPosCursorType",
                                 "SetMaxSplits_Item", "CustomGraph_Item", "GenerateChannel_Item"}) {
            QAction* action = graph->Item(QLatin1String(item));
            ASSERT_NE(action, nullptr) << item;
            visitWithDialogs([action] { action->trigger(); }, visit, {"AxisRange_Item"});
        }
        // The figures between two points picked on the chart.
        visitOpened(
            [&] {
                graph->Item(QStringLiteral("Measure_Item"))->trigger();
                QWidget* chart = nullptr;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->inherits("TGraphChart")) chart = w;
                ASSERT_NE(chart, nullptr);
                for (int sample : {10, 40}) {
                    graph->MoveCursorToSample(sample);
                    QTest::keyClick(chart, Qt::Key_Space);
                }
            },
            visit);
        graph->Item(QStringLiteral("Close_Item"))->trigger();
        QCoreApplication::processEvents();
        for (const char* item : {"ppKalman_Item", "BodyChannel_Item"})
            visitOpened([&] { trigger(item); }, visit);
    }

    /// Editions 1 and 2 on a loaded recording: the graph's G circle and the custom acceleration and
    /// deceleration tests' set-up, and in edition 1 the drift windows that a replay shows.
    void walkEditionWindows(int language, const Visitor& visit)
    {
        for (int edition : {1, 2}) {
            main->SetServices({});
            subsystems.Free();
            main.reset();
            options.Title = ZavoToolsStart({QStringLiteral("--edition"), QString::number(edition)}).Title;
            ASSERT_TRUE(Translations::load(language));
            start();
            ASSERT_EQ(GlobalVariables->Constants.Edition, edition);
            QTemporaryDir folder;
            const QString run = folder.filePath(QStringLiteral("drive.zav"));
            ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), run));
            dialogs.pushPath(run);
            visitOpened([&] { trigger("LoadAll_Item"); }, visit);
            openFromMain("Graph_Item", visit);
            TGraphMenu* graph = subsystems.Graph->Menu();
            ASSERT_NE(graph, nullptr);
            const auto item = [graph](const char* name) {
                return graph->PopupMenu()->findChild<QAction*>(QLatin1String(name));
            };
            for (const char* name : {"CustomGraph_Item", "KSAccelCustom_Item", "KSDecelCustom_Item"}) {
                QAction* action = item(name);
                ASSERT_NE(action, nullptr) << name;
                visitOpened([action] { action->trigger(); }, visit);
            }
            if (edition == 1) {
                QAction* replay = item("Replay_Item");
                ASSERT_NE(replay, nullptr);
                const QSet<QWidget*> before = shownWindows();
                replay->trigger();
                QCoreApplication::processEvents();
                replay->trigger(); // stops the replay; its windows stay
                QList<QWidget*> drift;
                for (QWidget* w : shownWindows())
                    if (!before.contains(w)) drift << w;
                EXPECT_EQ(drift.size(), 3);
                for (QWidget* w : drift) {
                    visit(*w);
                    w->close();
                }
                QCoreApplication::processEvents();
            }
            graph->Item(QStringLiteral("Close_Item"))->trigger();
            QCoreApplication::processEvents();
        }
    }

    void walkSetupForm(const Visitor& visit)
    {
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        ASSERT_NE(form, nullptr);
        QCoreApplication::processEvents();
        for (const char* page : {"channels_Item", "Logging_Item", "CAN_Item", "GPS_Item", "Info_Item"}) {
            auto* item = form->findChild<QAction*>(QLatin1String(page));
            ASSERT_NE(item, nullptr) << page;
            item->trigger();
            QCoreApplication::processEvents();
            visit(*form);
        }
        form->findChild<QAction*>(QStringLiteral("channels_Item"))->trigger();
        // Each module's first channel opens that module's dialog.
        for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot)
            if (TModuleChannelGrid* grid = form->ModuleGrid(slot))
                if (QPushButton* name = grid->ButtonAt(1, TModuleChannelGrid::NameColumn))
                    visitOpened([name] { name->click(); }, visit);
        if (auto* setup = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn")))
            visitOpened([setup] { setup->click(); }, visit);
        if (TConfigCAN_Frame* can = form->findChild<TConfigCAN_Frame*>())
            visitOpened([can] { can->BaudRateItemClick(OtherBaudRateTag); }, visit);
        form->close();
        EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    }

    void walkLiveWindows(const Visitor& visit)
    {
        for (TLiveKind kind : {TLiveKind::Numerical, TLiveKind::LineGraph, TLiveKind::LevelBar,
                               TLiveKind::Meter, TLiveKind::Compass, TLiveKind::Text})
            visitWithDialogs(
                [&] {
                    main->Item(QStringLiteral("NewWindow_Item"))->trigger();
                    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
                    const int last = int(manager->Records().size()) - 1;
                    QPointer<QWidget> first;
                    for (QObject* window : subsystems.LiveDisplays->LiveWindows())
                        if (window == manager->Records()[size_t(last)].Handle)
                            first = qobject_cast<QWidget*>(window);
                    if (kind != TLiveKind::Numerical) {
                        manager->Convert(last, kind);
                        if (first) first->close();
                    }
                },
                visit, {"LevelAlerts_Item", "Chart_Item"});
    }

    /// Opens the coastdown, aquaplaning and module programs' main windows in language and visits each.
    static void walkSmallPrograms(int language, const Visitor& visit)
    {
        const QString name = QCoreApplication::applicationName();
        qputenv("ZAVO_NO_SPLASH", "1");
        // The aquaplaning program's own logger: its satellites let the test lines be set.
        SimulatedLogger aquaplaningLogger;
        for (const char* title : {"Ravurazez", "ZoreRedar"}) {
            QCoreApplication::setApplicationName(QLatin1String(title));
            ASSERT_TRUE(Translations::load(language));
            std::unique_ptr<QMainWindow> form;
            if (QLatin1String(title) == QLatin1String("Ravurazez")) {
                auto coastdown = std::make_unique<TestPrograms::TForm1>();
                coastdown->StartUp();
                form = std::move(coastdown);
            } else {
                storeSetting(QStringLiteral("CommPortPath"), aquaplaningLogger.devicePath());
                auto aquaplaning = std::make_unique<TestPrograms::TZoreredarForm>();
                aquaplaning->StartUp();
                form = std::move(aquaplaning);
            }
            form->show();
            QCoreApplication::processEvents();
            visit(*form);
            for (const char* item : {"About_Item", "CustomTestRange_Item", "AlignmentAid_Item"})
                if (auto* action = form->findChild<QAction*>(QLatin1String(item)))
                    visitOpened([action] { action->trigger(); }, visit);
            if (auto* coastdown = qobject_cast<TestPrograms::TForm1*>(form.get()))
                visitOpened([coastdown] { (void)coastdown->AskSampleRate(); }, visit);
            if (auto* aquaplaning = qobject_cast<TestPrograms::TZoreredarForm*>(form.get()))
                walkStatusWindow(*aquaplaning, aquaplaningLogger, visit);
        }
        QCoreApplication::setApplicationName(QLatin1String(Ostrelle::TOstrelleProgram::Title));
        ASSERT_TRUE(Translations::load(language));
        {
            Ostrelle::TOstrelleProgram program({});
            program.Form().show();
            QCoreApplication::processEvents();
            visit(program.Form());
            QAction* about = program.Form().findChild<QAction*>(QStringLiteral("About_Item"));
            ASSERT_NE(about, nullptr);
            visitOpened([about] { about->trigger(); }, visit);
        }
        QCoreApplication::setApplicationName(name);
    }

    /// "Set Test Lines" on a stream with satellites enough: the status window that guides the driver, which
    /// the walk closes (the lines cancelled).
    static void walkStatusWindow(TestPrograms::TZoreredarForm& form, SimulatedLogger& logger, const Visitor& visit)
    {
        constexpr int FewestSatellites = 4;
        logger.startStream(20);
        ASSERT_TRUE(waitFor([&] { return form.Comms().Satellites >= FewestSatellites; }));
        TestPrograms::TStatusForm& status = form.StatusWindow();
        visitOpened(
            [&] {
                QPushButton* setLines = form.findChild<QPushButton*>(QStringLiteral("SetTestLinesButton"));
                ASSERT_NE(setLines, nullptr);
                setLines->click();
                ASSERT_TRUE(waitFor([&] { return status.isVisible() && !status.Panel->text().isEmpty(); }, 10000));
            },
            visit);
        logger.stopStream();
        EXPECT_FALSE(status.isVisible());
        EXPECT_TRUE(form.isVisible());
    }

    static constexpr int OtherBaudRateTag = 4;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    SimulatedDisplay display;
};

// What the summary paints: its section captions and the labels of its rows.
QList<WindowWalk::Shown> summaryTexts(QWidget& window)
{
    QList<WindowWalk::Shown> out;
    if (auto* summary = qobject_cast<TZAVOSummaryForm*>(&window))
        for (const TSummarySection& section : summary->Sections()) {
            out.push_back({section.Caption, QStringLiteral("summary caption")});
            for (const QString& item : section.Items)
                out.push_back({item, QStringLiteral("summary row")});
        }
    return out;
}

// Texts that stay as they are in every language: names of standards, and what the simulated devices hold
// (the logger's internal channel names, the terminal's list of commands to send).
const QSet<QString> SameInEveryLanguage{QStringLiteral("CAN"),        QStringLiteral("GPS"),
                                        QStringLiteral("VCI"),        QStringLiteral("DLC"),
                                        QStringLiteral("Analogue 1"), QStringLiteral("Analogue 2"),
                                        QStringLiteral("ColdStart")};

bool englishSeen(const QString& text, const QSet<QString>& english, bool rowLabel)
{
    if (SameInEveryLanguage.contains(text)) return false;
    if (english.contains(text)) return true;
    if (!rowLabel) return false;
    // A summary row is its label padded with blanks out to its value.
    for (const QString& source : english)
        if (text.startsWith(source + QStringLiteral("  "))) return true;
    return false;
}
} // namespace

TEST_F(EveryWindowProgram, NoWindowShowsAnEnglishTextInFrench)
{
    const QSet<QString> english = WindowWalk::untranslatedEnglish(QStringLiteral("fr"));
    ASSERT_GT(english.size(), 1000);
    QStringList seen;
    QSet<QString> windows;
    const Visitor visit = [&](QWidget& window) {
        windows << QString::fromLatin1(window.metaObject()->className());
        QList<WindowWalk::Shown> texts = WindowWalk::shownTexts(window);
        for (QDialog* child : window.findChildren<QDialog*>())
            if (!child->isVisible()) texts << WindowWalk::shownTexts(*child);
        for (const WindowWalk::Shown& shown : texts)
            if (englishSeen(shown.Text, english, false))
                seen << window.metaObject()->className() + QStringLiteral(": ") + shown.Where +
                            QStringLiteral(": ") + shown.Text;
        for (const WindowWalk::Shown& shown : summaryTexts(window))
            if (englishSeen(shown.Text, english, shown.Where == QLatin1String("summary row")))
                seen << QStringLiteral("TZAVOSummaryForm: ") + shown.Text;
    };
    walkZavoTools(Translations::French, visit);
    walkEditionWindows(Translations::French, visit);
    walkSmallPrograms(Translations::French, visit);
    // The message boxes the walk met on the way.
    for (const ScriptedDialogs::Call& call : dialogs.calls())
        if (call.callKind == ScriptedDialogs::CallKind::Message)
            for (const QString& line : (call.title + QLatin1Char('\n') + call.text).split(QLatin1Char('\n')))
                if (englishSeen(WindowWalk::readable(line), english, false))
                    seen << QStringLiteral("message box: ") + line;

    seen.removeDuplicates();
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
    for (const char* expected :
         {"TZAVOSummaryForm", "TMFDSetup", "TVCISetup", "TADC42Setup", "TCANBaudRateCalc", "TTerminalForm",
          "TRepGen", "TLiveText", "TLiveCompass", "TLiveMeter", "TLiveLineGraph", "TAboutForm", "TConfigDialog",
          "TArrangeWindows", "TMemStore", "TRadiusOfTurn", "TDeviationSetup", "TInternetForm", "TCircuitTrack",
          "TSplitTimes", "TSetSplitNames", "TLoadReport_Form", "TGraphChart", "TGraphGrid", "TGraphCircuit",
          "TChartSetup", "TChannelSetup", "TPositionCursorStyleForm", "TCustomGraph", "TCustomRange",
          "TMathsChannel_Form", "TLiveSetup", "TLiveChartEditor", "TDiskLogging", "TKML_Export", "TAutoRoute",
          "TKalmanFilter_Form", "TestPrograms::TForm1", "TestPrograms::TAboutForm", "TEnterTestRangeForm",
          "TAlignmentAidForm", "TSampleRateForm", "TZoreredarForm", "TStatusForm", "TKSCustomTestSetup",
          "TGraphMeasure", "TDriftResults", "TDriftG", "TDriftCar", "Ostrelle::TForm1", "Ostrelle::TAboutForm"})
        EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [expected](const QString& name) {
            return name.endsWith(QLatin1String(expected));
        })) << expected;
}

namespace
{
class EveryWindowInEachLanguage : public EveryWindowProgram, public ::testing::WithParamInterface<int>
{
};
} // namespace

TEST_P(EveryWindowInEachLanguage, EveryWindowShowsItsTextsWholeAtItsOpeningSize)
{
    QStringList cut;
    const Visitor visit = [&](QWidget& window) {
        QCoreApplication::processEvents();
        // A window that opens as wide as the screen cannot open wider: on the small test screen its grid may
        // scroll sideways and its tool bars hide their last items, each text in it still whole.
        const bool screenWide = window.screen() != nullptr &&
                                window.frameGeometry().width() >= window.screen()->availableGeometry().width();
        for (const WindowWalk::Shown& shown : WindowWalk::cutTexts(window))
            if (!(screenWide && (shown.Text.startsWith(QLatin1String("columns (")) ||
                                 shown.Text.startsWith(QLatin1String("tool bar item ")) ||
                                 shown.Text.startsWith(QLatin1String("wrapped line ")))))
                cut << window.metaObject()->className() + QStringLiteral(": ") + shown.Where +
                           QStringLiteral(": ") + shown.Text;
    };
    walkZavoTools(GetParam(), visit);
    walkEditionWindows(GetParam(), visit);
    walkSmallPrograms(GetParam(), visit);
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindowInEachLanguage,
                         ::testing::Values(Translations::English, Translations::French, Translations::German,
                                           Translations::Italian),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return Translations::languageCode(info.param).toStdString();
                         });

// The logger summary pads each label of its rows out to its values: in every language a blank at least
// stands between a label and its value.
TEST_P(EveryWindowInEachLanguage, TheSummaryKeepsEachLabelApartFromItsValue)
{
    RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), GetParam() + 1,
                                  RegistryWrite, true);
    ASSERT_TRUE(Translations::load(GetParam()));
    start(sim.devicePath());
    main->Item(QStringLiteral("Source_Item"))->trigger();
    link().Comms().ChannelNamesRead = true;
    ASSERT_TRUE(waitFor([&] { return state() == Translations::tr("IDS_COMMSOK"); }));
    main->Item(QStringLiteral("Summary_Item"))->trigger();
    TZAVOSummaryForm* summary = ZAVOSummaryForm();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(waitFor([&] { return summary->isVisible(); }));
    QStringList labels;
    for (const char* key : {"IDS_VERSION", "IDS_REVISION", "IDS_SERIALNUMBER", "IDS_HARDWARE_REVISION", "IDS_LOGRATE",
                            "IDS_LOGCONDITIONS", "IDS_MEMFREE", "IDS_KALMANFILTER", "IDS_GPSVERSION",
                            "IDS_GPSOPTIMISATION", "IDS_SERIALOUTPUT", "IDS_SUM_SOFTWAREVERSION", "IDS_SUM_ZAVOSETUP",
                            "IDS_SUMMARY", "IDS_SUM_LIVEDATA", "IDS_SUM_REALTIMEPLOT", "IDS_TERMINAL", "IDS_REPGEN",
                            "IDS_SUM_GRAPHMODULE", "IDS_SUM_CONFIG", "IDS_DL_CAPTION", "IDS_SUM_OPERATINGSYSTEM",
                            "IDS_SUM_PROCESSORTYPE", "IDS_SUM_PROCESSORSPEED", "IDS_SUM_AVAILABLEMEMORY",
                            "IDS_SUM_TOTALMEMORY"})
        labels << Translations::tr(key);
    // The longest label first: one label may begin another.
    std::sort(labels.begin(), labels.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    int rows = 0;
    for (const TSummarySection& section : summary->Sections())
        for (const QString& item : section.Items)
            for (const QString& label : labels)
                if (item.startsWith(label)) {
                    ++rows;
                    EXPECT_TRUE(item.mid(label.size()).startsWith(QLatin1Char(' '))) << item.toStdString();
                    break;
                }
    EXPECT_GT(rows, 20);
    summary->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
