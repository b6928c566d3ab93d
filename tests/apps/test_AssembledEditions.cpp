// ZavoTools as assembled on its first start and in each of its editions: a source without its default file
// opens that source's default windows; "--edition N" starts the edition under the title it is known by, and
// each edition offers the items that only it has.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "live/uLiveDisplayService.h"
#include "live/uZAVODataMenu.h"
#include "setupforms/uSetupWindow.h"
#include "reports/uReportGeneratorService.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace
{
QString titleOf(int edition)
{
    return ZavoToolsStart({QStringLiteral("--edition"), QString::number(edition)}).Title;
}

class EditionProgram : public AssembledProgram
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
    };
    for (const Case& c : cases) {
        const TZavoToolsStart start = ZavoToolsStart(c.Arguments);
        const QString what = c.Arguments.join(QLatin1Char(' '));
        EXPECT_EQ(start.Title, c.Title) << what.toStdString();
        EXPECT_EQ(start.Caption, QStringLiteral("Corvantis - ") + c.Title) << what.toStdString();
        EXPECT_EQ(start.Arguments, c.Left) << what.toStdString();
        EXPECT_EQ(start.UnknownEdition.has_value(), c.Refused) << what.toStdString();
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

// Edition 3: the logger is a Tindrel; "Tindrel Set-up" reads it into its set-up window.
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
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 5000));
}

// Edition 4: files only; the source item keeps the file source and the logger's set-up and terminal are not
// offered.
TEST_F(EditionProgram, TheProEditionStaysOnFiles)
{
    startEdition(4);
    ASSERT_EQ(GlobalVariables->Constants.Edition, 4);
    EXPECT_FALSE(main->Item(QStringLiteral("ZAVOSetup_Item"))->isVisible());
    EXPECT_FALSE(main->Item(QStringLiteral("Terminal_Item"))->isVisible());
    main->Item(QStringLiteral("Source_Item"))->trigger();
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    EXPECT_TRUE(subsystems.ReportGenerator->Exists());
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
}
