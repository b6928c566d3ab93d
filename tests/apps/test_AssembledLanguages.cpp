// The chosen language in ZavoTools as assembled: what the program writes follows it in every language it offers,
// also what it wrote and stored while another language was chosen (the report generator's title and the
// built-in tests' headers, the default live windows' captions), while a text the user typed stays as typed; the
// compass points, the About window, the summary's title and rows, the graph's channel names, the locale of
// numbers, dates and file types, and the restart message.
#include "AssembledProgram.h"
#include "WindowWalk.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/TestSupport.h"

#include "config/uConfig.h"
#include "controls/CvCompass.h"
#include "core/About.h"
#include "core/uZAVOSummary.h"
#include "graph/uChannelSetup.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

namespace
{
class LanguagesProgram : public AssembledProgram
{
protected:
    void TearDown() override
    {
        sim.stopStream();
        AssembledProgram::TearDown();
        (void)Translations::load(Translations::English);
    }

    /// Starts the program with language chosen, as a start after the language was picked in the menu does.
    void startIn(int language, const QString& port = QString())
    {
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language + 1,
                                      RegistryWrite, true);
        ASSERT_TRUE(Translations::load(language));
        start(port);
    }
    /// Closes the program as the user does, which stores its desktop, and starts it again in language.
    void restartIn(int language, const QString& port = QString())
    {
        main->close();
        main->SetServices({});
        subsystems.Free();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startIn(language, port);
    }
    TRepGen* repGen() const { return subsystems.ReportGenerator->RepGen(); }
    QStringList headers() const
    {
        QStringList labels;
        for (const TColumnData& column : repGen()->Model().Grid().Columns)
            if (!column.Label.isEmpty())
                labels << column.Label;
        return labels;
    }
    QStringList liveCaptions() const
    {
        QStringList captions;
        for (QObject* window : subsystems.LiveDisplays->LiveWindows())
            captions << qobject_cast<QWidget*>(window)->windowTitle();
        return captions;
    }
    static QString text(const char* key) { return Translations::tr(key); }

    SimulatedLogger sim;
};
} // namespace

// The first start opens the report generator on the built-in Accel Test; the title and the headers it shows are
// stored, and the test's file is written, in the language of that start. Started again in another language they
// read in that one, from the stored desktop and from the test's file alike; a header the user typed stays.
TEST_F(LanguagesProgram, TheReportGeneratorsOwnTitleAndHeadersFollowTheLanguageChosenSince)
{
    firstStart = true;
    startIn(Translations::English);
    ASSERT_TRUE(waitFor([this] { return repGen() != nullptr && repGen()->isVisible(); }));
    EXPECT_EQ(repGen()->windowTitle(), QStringLiteral("Report Generator - Accel Test"));
    const QStringList english{QStringLiteral("Run num"), QStringLiteral("Speed(km/h)"), QStringLiteral("Time(s)"),
                              QStringLiteral("Dist(m)"), text("IDS_COL_GRAPH_RUN"), text("IDS_DESCRIPTION")};
    ASSERT_EQ(headers(), english);

    // The user's own header in the test's file.
    const QString accelFile = QDir(TConfig::SavedTestsFolder()).filePath(QStringLiteral("Accel Test.cvf"));
    QFile file(accelFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // A header is written with its length, brackets counted.
    ASSERT_TRUE(bytes.contains(" 9 (Dist(m))"));
    bytes.replace(" 9 (Dist(m))", " 12 (Metres run)");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    const struct {
        int language;
        const char* title;
        QStringList headers;
    } cases[] = {
        {Translations::French, "Générateur de rapports - Test d'accélération",
         {QStringLiteral("N° essai"), QStringLiteral("Vitesse(km/h)"), QStringLiteral("Temps(s)")}},
        {Translations::German, "Berichtsgenerator - Beschleunigungstest", {}},
        {Translations::Italian, "Generatore di report - Test di accelerazione", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Translations::languageCode(c.language).toStdString());
        restartIn(c.language);
        ASSERT_TRUE(waitFor([this] { return repGen() != nullptr && repGen()->isVisible(); }));
        const QString title = text("IDS_REPGEN") + QStringLiteral(" - ") + text("IDS_ACCELTEST");
        EXPECT_EQ(repGen()->windowTitle(), title);
        if (!c.headers.isEmpty()) {
            EXPECT_EQ(headers().mid(0, 3), c.headers);
        }
        EXPECT_EQ(QString::fromUtf8(c.title), title);
        const QStringList translated{text("IDS_COL_RUN_NUM"), text("IDS_SPEED") + QStringLiteral("(km/h)"),
                                     text("IDS_COL_TIME"), text("IDS_COL_DIST") + QStringLiteral("(m)"),
                                     text("IDS_COL_GRAPH_RUN"), text("IDS_DESCRIPTION")};
        // As stored at the last close.
        EXPECT_EQ(headers().mid(0, 2), translated.mid(0, 2));
        // From the test's file, written in English with one header of the user's.
        repGen()->DefaultTestItem(4)->trigger();
        EXPECT_EQ(repGen()->windowTitle(), title);
        QStringList expected = translated;
        expected[3] = QStringLiteral("Metres run");
        EXPECT_EQ(headers(), expected);
    }
}

// The default live windows, made at the first start on the logger, are captioned in the language of that start;
// stored with the desktop, they come back captioned in the language chosen since. The compass draws its points
// in the language too.
TEST_F(LanguagesProgram, TheDefaultLiveWindowsAndTheCompassSpeakTheLanguageChosen)
{
    sim.startStream(20);
    firstStart = true;
    startIn(Translations::German, sim.devicePath());
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(waitFor([this] { return subsystems.LiveDisplays->LiveWindows().size() == 4; }));
    const auto captions = [] {
        return QStringList{Translations::tr("IDS_LW_SATELLITES"), Translations::tr("IDS_TIME"),
                           Translations::tr("IDS_LW_SPEED"), Translations::tr("IDS_HEADING")};
    };
    EXPECT_EQ(liveCaptions(), QStringList({QStringLiteral("Satelliten"), QStringLiteral("Zeit"),
                                           QStringLiteral("Geschwindigkeit"), QStringLiteral("Kurs")}));

    TCvCompass* compass = nullptr;
    for (QObject* window : subsystems.LiveDisplays->LiveWindows())
        if (auto* found = qobject_cast<QWidget*>(window)->findChild<TCvCompass*>())
            compass = found;
    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(TCvCompass::DirectionLabels(),
              QStringList({QStringLiteral("N"), QStringLiteral("NO"), QStringLiteral("O"), QStringLiteral("SO"),
                           QStringLiteral("S"), QStringLiteral("SW"), QStringLiteral("W"), QStringLiteral("NW")}));
    compass->resize(200, 200);
    const QImage german = compass->grab().toImage();
    ASSERT_TRUE(Translations::load(Translations::English));
    compass->resize(201, 201); // the dial is drawn again at every size
    compass->resize(200, 200);
    EXPECT_NE(compass->grab().toImage(), german);

    for (int language : {Translations::Italian, Translations::French, Translations::English}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        main->Item(QStringLiteral("Source_Item"))->trigger(); // to the files: the logger's desktop is stored
        restartIn(language, sim.devicePath());
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_TRUE(waitFor([this] { return subsystems.LiveDisplays->LiveWindows().size() == 4; }));
        EXPECT_EQ(liveCaptions(), captions());
    }
}

// The About window's lines, and the file summary's title, are in the language chosen.
TEST_F(LanguagesProgram, TheAboutWindowAndTheSummaryTitleSpeakTheLanguageChosen)
{
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        if (main)
            restartIn(language);
        else
            startIn(language);
        click("About_Item");
        TAboutForm* about = AboutForm();
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->windowTitle().startsWith(Translations::tr("IDS_ABOUT_CAPTION").arg(QString())));
        for (const QLabel* label : about->findChildren<QLabel*>())
            for (const char* english : {"Software Version", "Processor :", "Processor Speed", "email :", "website :"})
                EXPECT_FALSE(label->text().startsWith(QLatin1String(english))) << label->text().toStdString();
        for (const QLabel* label : about->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(QLatin1String("physical memory"))) << label->text().toStdString();
        about->close();

        dialogs.pushPath(TestSupport::fixture(QStringLiteral("steady_10hz.zav")));
        click("LoadAll_Item");
        click("Summary_Item");
        TZAVOSummaryForm* summary = ZAVOSummaryForm();
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->isVisible());
        EXPECT_EQ(summary->windowTitle(), Translations::tr("IDS_ZAVO_SUMMARY"));
        EXPECT_NE(summary->windowTitle(), QStringLiteral("ZAVO Summary"));
        summary->close();
    }
}

// The graph's channel list names the inertial filter's status in the language chosen.
TEST_F(LanguagesProgram, TheGraphNamesItsChannelsInTheLanguageChosen)
{
    startIn(Translations::German);
    dialogs.pushPath(TestSupport::fixture(QStringLiteral("steady_10hz.zav")));
    click("LoadAll_Item");
    click("Graph_Item");
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_NE(graph, nullptr);
    QStringList names;
    bool shown = false;
    WhenModal<TChannelSetup>([&](TChannelSetup& setup) {
        shown = true;
        for (const QTableWidget* grid : {setup.ChannelGrid(), setup.AxisGrid()})
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* item = grid->item(r, c)) names << item->text();
        setup.reject();
    });
    graph->Item(QStringLiteral("ChannelSetup_Item"))->trigger();
    ASSERT_TRUE(waitFor([&] { return shown; }));
    EXPECT_FALSE(names.contains(QStringLiteral("IMU Kalman Filter Status")));
    EXPECT_TRUE(names.contains(QStringLiteral("Status des IMU-Kalman-Filters")));
    graph->Item(QStringLiteral("Close_Item"))->trigger();
    QCoreApplication::processEvents();
}

// The graph opened with no file, and opened again, shows its Data window's channel names whole.
TEST_F(LanguagesProgram, TheGraphWithNoFileShowsItsChannelNamesWhole)
{
    startIn(Translations::German);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        click("Graph_Item");
        TGraphMenu* graph = subsystems.Graph->Menu();
        ASSERT_NE(graph, nullptr);
        QWidget* data = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("TGraphGrid") && w->isVisible()) data = w;
            return data != nullptr;
        }));
        QCoreApplication::processEvents();
        QStringList cut;
        for (const WindowWalk::Shown& shown : WindowWalk::cutTexts(*data))
            cut << shown.Where + QStringLiteral(": ") + shown.Text;
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        graph->Item(QStringLiteral("Close_Item"))->trigger();
        QCoreApplication::processEvents();
    }
}

// Started with another language chosen than the environment's, the program takes that language's locale: Qt's
// own windows (the file dialogs' dates, sizes and types) and the program's numbers follow it. A locale of the
// language chosen, the user's own region, stays, and so does any locale with English chosen.
TEST_F(LanguagesProgram, TheLocaleFollowsTheLanguageChosen)
{
    const QByteArray lcAll = qgetenv("LC_ALL"), lang = qgetenv("LANG"), languages = qgetenv("LANGUAGE");
    const QString title = ZavoToolsStart({}).Title;
    const struct {
        int stored;
        const char* environment;
        const char* expected;
    } cases[] = {
        {2, "en_US.UTF-8", "fr_FR.UTF-8"},
        {3, "en_GB.UTF-8", "de_DE.UTF-8"},
        {4, "C.UTF-8", "it_IT.UTF-8"},
        {3, "de_CH.UTF-8", "de_CH.UTF-8"}, // the user's own region of the language
        {1, "en_US.UTF-8", "en_US.UTF-8"},
        {1, "de_DE.UTF-8", "de_DE.UTF-8"}, // English, every start's until another is chosen, keeps the user's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        TRegistryRoutines settings;
        settings.setTitle(title);
        settings.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), c.stored, RegistryWrite, true);
        qunsetenv("LC_ALL");
        qunsetenv("LANGUAGE");
        qputenv("LANG", c.environment);
        PrepareLocale({});
        const QByteArray chosen = qgetenv("LC_ALL").isEmpty() ? qgetenv("LANG") : qgetenv("LC_ALL");
        EXPECT_EQ(chosen, QByteArray(c.expected));
    }
    qputenv("LC_ALL", lcAll);
    qputenv("LANG", lang);
    qputenv("LANGUAGE", languages);
    if (lcAll.isEmpty()) qunsetenv("LC_ALL");
    if (languages.isEmpty()) qunsetenv("LANGUAGE");

    startIn(Translations::German);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(1000.5, 'f', 2), QStringLiteral("1.000,50"));
    restartIn(Translations::English);
    EXPECT_EQ(QLocale(), QLocale::system());
}

// Choosing another language tells the user to restart, in words that say so.
TEST_F(LanguagesProgram, ChoosingALanguageAsksForARestart)
{
    start();
    QMenu* languages = nullptr;
    for (QMenu* menu : main->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("French_Item")) languages = menu;
    ASSERT_NE(languages, nullptr);
    dialogs.clearCalls();
    for (QAction* action : languages->actions())
        if (action->objectName() == QLatin1String("French_Item")) action->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("You must now restart for your changes to take effect"));
}
