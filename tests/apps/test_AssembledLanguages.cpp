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
#include "core/uProgramStart.h"
#include "core/uRegistryRoutines.h"
#include "core/uZAVOSummary.h"
#include "graph/uChannelSetup.h"
#include "graph/uGraph.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "moduleprogram/About.h"
#include "moduleprogram/uGlobal_Variables.h"
#include "moduleprogram/uOstrelleProgram.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"
#include "testprograms/TestProgramFixture.h"
#include "testprograms/uRavurazezForm.h"
#include "testprograms/uTestAbout.h"
#include "testprograms/uZoreredarForm.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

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

// Started with another language chosen than the environment's, the program takes that language's locale for
// its numbers; English keeps the user's own.
TEST_F(LanguagesProgram, TheLocaleFollowsTheLanguageChosen)
{
    startIn(Translations::German);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(1000.5, 'f', 2), QStringLiteral("1.000,50"));
    restartIn(Translations::English);
    EXPECT_EQ(QLocale(), QLocale::system());
}

// Every program's start (the one helper each goes through) makes the language's locale the program's own, so
// that Qt's own file dialog shows its files' sizes, dates and types in that language too, whether the
// language's locale is installed on the system or not.
TEST_F(LanguagesProgram, EveryProgramsOpenDialogSpeaksTheLanguageChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QFile data(folder.filePath(QStringLiteral("data.bin")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(QByteArray(5000, 'x'));
    data.close();
    const QDateTime modified = QFileInfo(data.fileName()).lastModified();

    const QString name = QCoreApplication::applicationName();
    // The dialog of the program itself, not the test's answers.
    DialogService* scripted = setDialogService(nullptr);
    for (const char* title : {"ZAVO Tools", "Ravurazez", "ZoreRedar", Ostrelle::TOstrelleProgram::Title}) {
        for (int language : {Translations::French, Translations::German, Translations::Italian}) {
            SCOPED_TRACE(std::string(title) + " " + Translations::languageCode(language).toStdString());
            QCoreApplication::setApplicationName(QLatin1String(title));
            RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), language + 1,
                                          RegistryWrite, true);
            ProgramStart::LoadStoredLanguage(true);
            const QLocale expected = Translations::localeFor(language, QLocale::system());
            EXPECT_EQ(QLocale(), expected);

            QMap<QString, QStringList> rows; // by name: size, type, date
            bool seen = false;
            QTimer::singleShot(0, [&] {
                (void)waitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, 10000);
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                seen = true;
                const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                if (view != nullptr) {
                    const QAbstractItemModel* model = view->model();
                    (void)waitFor([&] {
                        const QModelIndex root = view->rootIndex();
                        for (int r = 0; r < model->rowCount(root); ++r)
                            rows[model->index(r, 0, root).data().toString()] =
                                QStringList{model->index(r, 1, root).data().toString(),
                                            model->index(r, 2, root).data().toString(),
                                            model->index(r, 3, root).data().toString()};
                        return rows.size() == 2 && !rows.value(QStringLiteral("sub")).value(1).isEmpty();
                    }, 10000);
                }
                dialog->reject();
            });
            EXPECT_TRUE(::dialogs().openFileName(nullptr, QStringLiteral("Open"), folder.path(), QString()).isEmpty());
            ASSERT_TRUE(seen);
            EXPECT_EQ(rows.value(QStringLiteral("sub")).value(1), Translations::tr("IDS_QT_FOLDER"));
            EXPECT_NE(rows.value(QStringLiteral("sub")).value(1), QStringLiteral("Folder"));
            EXPECT_EQ(rows.value(QStringLiteral("data.bin")).value(0), expected.formattedDataSize(5000));
            EXPECT_EQ(rows.value(QStringLiteral("data.bin")).value(2),
                      expected.toString(modified, QLocale::ShortFormat));
        }
    }
    setDialogService(scripted);
    QCoreApplication::setApplicationName(name);
}

// The program started in another language than the environment's leaves the environment as it was: a program
// it starts (here the text editor of a text file given on its command line) gets the user's locale, whether
// the language's locale is installed or not.
TEST_F(LanguagesProgram, ProgramsStartedFromTheSuiteKeepTheUsersLocale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    for (const char* sub : {"config", "data/applications", "home", "corvantis"})
        ASSERT_TRUE(dir.mkpath(QLatin1String(sub)));
    const QString seenEnvironment = dir.filePath(QStringLiteral("editor-environment.txt"));
    const QString editor = dir.filePath(QStringLiteral("editor.sh"));
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    ASSERT_TRUE(write(editor, "#!/bin/sh\nenv > '" + seenEnvironment.toLocal8Bit() + ".part'\nmv '" +
                                  seenEnvironment.toLocal8Bit() + ".part' '" + seenEnvironment.toLocal8Bit() + "'\n"));
    ASSERT_TRUE(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(write(dir.filePath(QStringLiteral("data/applications/editor.desktop")),
                      "[Desktop Entry]\nType=Application\nName=Editor\nExec=" + editor.toLocal8Bit() + " %f\n"));
    ASSERT_TRUE(write(dir.filePath(QStringLiteral("config/mimeapps.list")),
                      "[Default Applications]\ntext/plain=editor.desktop\n"));
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(write(notes, "notes\n"));

    // Italian stored for the program, in the configuration its start reads.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    {
        TRegistryRoutines settings;
        settings.setTitle(QStringLiteral("ZAVO Tools"));
        settings.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), Translations::Italian + 1,
                              RegistryWrite, true);
    }
    qputenv("XDG_CONFIG_HOME", configHome);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* unset : {"LC_ALL", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "VISUAL", "EDITOR", "XDG_CURRENT_DESKTOP"})
        environment.remove(QLatin1String(unset));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("CORVANTIS_HOME"), dir.filePath(QStringLiteral("corvantis")));
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(TestSupport::zavoToolsBinary(), {notes});
    ASSERT_TRUE(program.waitForStarted(10000));
    const bool opened = waitFor([&] { return QFileInfo::exists(seenEnvironment); }, 120000);
    program.kill();
    (void)program.waitForFinished(10000);
    ASSERT_TRUE(opened) << program.readAllStandardError().toStdString();

    QFile seen(seenEnvironment);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = seen.readAll().split('\n');
    EXPECT_TRUE(lines.contains("LANG=C.UTF-8"));
    for (const QByteArray& line : lines)
        EXPECT_FALSE(line.startsWith("LC_ALL=") || line.startsWith("LANGUAGE=")) << line.constData();
}

// The About windows of the coastdown, aquaplaning and module programs show their version line and roll their
// credits in the language chosen, and the speed unit is written as every language writes it.
TEST_F(LanguagesProgram, TheSmallProgramsAboutWindowsAndTheSpeedUnitSpeakTheLanguageChosen)
{
    const QStringList english{QStringLiteral("Software Version"), QStringLiteral("CREDITS"),
                              QStringLiteral("The Corvantis engineering team"), QStringLiteral("Kmh")};
    const auto labelsAnd = [](const QWidget& window, const QStringList& more) {
        QStringList texts = more;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    const struct {
        const char* window;
        std::function<QStringList()> read;
    } windows[] = {
        {"Ravurazez About",
         [&] {
             QCoreApplication::setApplicationName(QStringLiteral("Ravurazez"));
             TestPrograms::TAboutForm about;
             return labelsAnd(about, TestPrograms::TAboutForm::CreditLines());
         }},
        {"ZoreRedar About",
         [&] {
             QCoreApplication::setApplicationName(QStringLiteral("ZoreRedar"));
             TestPrograms::TAboutForm about;
             return labelsAnd(about, TestPrograms::TAboutForm::CreditLines());
         }},
        {"Ostrelle About",
         [&] {
             QCoreApplication::setApplicationName(QLatin1String(Ostrelle::TOstrelleProgram::Title));
             const Ostrelle::TGlobalVariables globals;
             Ostrelle::TAboutForm about(globals);
             return labelsAnd(about, Ostrelle::TAboutForm::CreditLines());
         }},
        {"the graph's Data window in km/h",
         [this] {
             GlobalVariables->UnitsOfMeasurement.SetVelocityUnit(TUnitsOfMeasurement::Kmh);
             dialogs.pushPath(TestSupport::fixture(QStringLiteral("steady_10hz.zav")));
             click("LoadAll_Item");
             click("Graph_Item");
             QStringList texts;
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (auto* grid = qobject_cast<TGraphGrid*>(w))
                     for (int row = 0; row < TGraphGrid::RowCount; ++row)
                         texts << grid->CellText(row, TGraphGrid::LabelColumn);
             return texts;
         }},
    };
    const QString name = QCoreApplication::applicationName();
    for (int language : {Translations::French, Translations::German, Translations::Italian}) {
        if (main)
            restartIn(language);
        else
            startIn(language);
        for (const auto& shown : windows) {
            SCOPED_TRACE(Translations::languageCode(language).toStdString() + ": " + shown.window);
            const QStringList texts = shown.read();
            QCoreApplication::setApplicationName(name);
            ASSERT_FALSE(texts.isEmpty());
            for (const QString& text : texts)
                for (const QString& word : english)
                    EXPECT_FALSE(text.contains(word)) << text.toStdString();
        }
    }
}

// A first start, with no language stored, speaks the desktop's language when it is one of the four and stores
// it: ZavoTools, and the coastdown and aquaplaning programs, which have no language menu, in German under a
// German desktop. A language the user then chooses in Options holds at the next start, whatever the
// desktop's.
TEST_F(LanguagesProgram, AFirstStartSpeaksTheDesktopsLanguageAndAChosenOneHolds)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto stored = [] {
        return RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), 0,
                                             RegistryRead, false);
    };
    ASSERT_EQ(stored(), 0);
    ProgramStart::LoadStoredLanguage(true, german);
    EXPECT_EQ(Translations::language(), int(Translations::German));
    EXPECT_EQ(stored(), 3);
    start();
    EXPECT_TRUE(main->Item(QStringLiteral("German_Item"))->isChecked());
    main->Item(QStringLiteral("English_Item"))->trigger();
    EXPECT_EQ(stored(), 1);
    ProgramStart::LoadStoredLanguage(true, german);
    EXPECT_EQ(Translations::language(), int(Translations::English));

    for (const char* title : {"Ravurazez", "ZoreRedar"}) {
        SCOPED_TRACE(title);
        const TestProgramTest::Environment env{QLatin1String(title)};
        ASSERT_EQ(stored(), 0);
        ProgramStart::LoadStoredLanguage(true, german);
        EXPECT_EQ(Translations::language(), int(Translations::German));
        EXPECT_EQ(stored(), 3);
        QString shown, expected;
        if (QLatin1String(title) == QLatin1String("Ravurazez")) {
            TestPrograms::TForm1 form;
            form.StartUp();
            shown = form.findChild<QLabel*>(QStringLiteral("UnitLabel"))->text();
            expected = text("IDS_Speed") + QStringLiteral(" ") + text("IDS_RZ_KMH");
        } else {
            TestPrograms::TZoreredarForm form;
            form.StartUp();
            shown = form.findChild<QPushButton*>(QStringLiteral("CalibrateButton"))->text();
            expected = text("IDS_ZR_CALIBRATE");
        }
        EXPECT_TRUE(shown.startsWith(expected)) << shown.toStdString();
        EXPECT_FALSE(shown.startsWith(Translations::everyLanguage("IDS_ZR_CALIBRATE").front()) ||
                     shown.startsWith(QStringLiteral("Speed ")))
            << shown.toStdString();
    }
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
