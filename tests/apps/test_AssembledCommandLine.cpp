// The command lines of the built programs: each answers "--help" and "--version", with a display or without,
// in the language stored or else the desktop's, and refuses an unknown option, and a file when it opens none,
// without starting. A logged-data file given to ZavoTools as assembled, as a file manager gives it: on the
// command line of the first start, or handed over by a second start of the built program through the
// single-instance server. In every edition with a graph the file is drawn in the chart, the data window and
// the map. A configuration file opens the configuration dialog on it.
#include "FirstStartProgram.h"

#include "support/SimulatedTestDrive.h"
#include "support/TestSupport.h"

#include "config/uConfig.h"
#include "config/uConfigDialog.h"
#include "core/uCheckPrevInst.h"
#include "core/uGlobal_Variables.h"
#include "core/uSingleInstance.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "graph/uGraphService.h"

#include <QDirIterator>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <cmath>
#include <map>

namespace
{
struct CommandLineCase {
    const char* Name;
    int Edition;
    bool SecondStart; ///< handed over by a second start, else on the first start's command line
};

class CommandLineFile : public FirstStartProgram, public ::testing::WithParamInterface<CommandLineCase>
{
protected:
    /// The built program started again with the edition and the file, as a file manager starts it; true when it
    /// handed the file over and ended.
    bool secondStart(int edition, const QString& path)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.start(TestSupport::zavoToolsBinary(),
                      {QStringLiteral("--edition"), QString::number(edition), path});
        // The running instance takes the hand-over in its event loop: it runs while the second start waits.
        if (!process.waitForStarted(10000) ||
            !waitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

// A run of a minute heading north-east at speeds that vary, ten samples a second.
ReportDrives::Drive minuteNorthEast()
{
    ReportDrives::Drive drive;
    drive.rateHz = 10;
    double minutes = 0.0;
    for (int k = 0; k < 60 * drive.rateHz; ++k) {
        ReportDrives::Sample sample;
        const double t = double(k) / drive.rateHz;
        sample.seconds = 14 * 3600 + t;
        sample.speedKmh = 40.0 + 30.0 * std::sin(t / 6.0);
        sample.heading = 45.0;
        minutes += sample.speedKmh / 3.6 / drive.rateHz / 1852.0 / std::sqrt(2.0);
        sample.latitude = 3000.0 + minutes;
        sample.longitude = 60.0 + minutes;
        drive.samples.push_back(sample);
    }
    return SimulatedTestDrive::AtStreamResolution(drive);
}
} // namespace

TEST_P(CommandLineFile, IsDrawnInTheGraphTheDataWindowAndTheMap)
{
    const CommandLineCase& c = GetParam();
    const ReportDrives::Drive drive = minuteNorthEast();
    const int samples = int(drive.samples.size());
    const QString path = folder.filePath(QStringLiteral("drive.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, drive));

    startWith(c.Edition, c.SecondStart ? QStringList() : QStringList{path});
    ASSERT_EQ(GlobalVariables->Constants.Edition, c.Edition);
    if (c.SecondStart) {
        ASSERT_TRUE(secondStart(c.Edition, path));
    }
    ASSERT_TRUE(waitFor([&] { return GlobalVariables->FileData.GetSampleCount(1) == samples; }, 30000));
    ASSERT_TRUE(waitFor([&] { return !checkPrevInst->CommandLinePending() && !Progress().IsVisible(); }));
    // Every edition opens the graph on a file handed to it, also those that start with it closed.
    ASSERT_TRUE(waitFor([&] { return subsystems.Graph->Exists(); }));
    QCoreApplication::processEvents();
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_NE(graph, nullptr);

    // The graph's run is the file's, and its curves hold its samples over the time axis of the file.
    ASSERT_TRUE(graph->Model().RunExists(1));
    const TRunData& run = *graph->Model().Run(1);
    EXPECT_EQ(run.SampleCount, samples);
    EXPECT_EQ(run.FileName, QStringLiteral("drive.zav"));
    ASSERT_EQ(graph->Model().GraphType, TGraphType::SpeedTime);
    const double first = run.Time[0], last = run.Time[size_t(samples - 1)];
    EXPECT_NEAR(last - first, double(samples - 1) / drive.rateHz, 0.01);
    TGraphChart* chart = graph->Chart();
    const TAxisRange time = chart->BottomRange();
    EXPECT_LE(time.Lower, first + 0.01);
    EXPECT_GE(time.Upper, last - 0.01);
    EXPECT_LT(time.Span(), 2.0 * (last - first)) << "the time axis is the file's, not 0 to 1 s";
    double drawnFrom = HUGE_VAL, drawnTo = -HUGE_VAL;
    for (int g = 0; g < chart->Plot()->graphCount(); ++g)
        for (const QCPGraphData& point : *chart->Plot()->graph(g)->data()) {
            drawnFrom = std::min(drawnFrom, point.key);
            drawnTo = std::max(drawnTo, point.key);
        }
    EXPECT_NEAR(drawnFrom, first, 0.01);
    EXPECT_NEAR(drawnTo, last, 0.01);

    // The data window shows the run's column at a width it can be read in, with values at the cursor.
    TGraphGrid* grid = graph->Grid();
    QTableWidget* table = grid->Table();
    const int column = TGraphGrid::RunColumn(1);
    EXPECT_FALSE(table->isColumnHidden(column));
    EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(QStringLiteral("00.00")));
    EXPECT_GE(table->columnWidth(TGraphGrid::LabelColumn), table->fontMetrics().horizontalAdvance(QStringLiteral("Speed")));
    EXPECT_EQ(grid->CellText(TGraphGrid::HeaderRow, column), QStringLiteral("drive.zav"));
    bool speedShown = false;
    (void)grid->CellText(graph->Model().SpeedGridRow, column).toDouble(&speedShown);
    EXPECT_TRUE(speedShown) << grid->CellText(graph->Model().SpeedGridRow, column).toStdString();

    // The map has the track, one point a sample, spread over the run's way north-east.
    const TTrackPositions& track = graph->Map()->Track(1);
    EXPECT_EQ(int(track.size()), samples);
    const std::optional<TMapView> bounds = track.Bounds();
    ASSERT_TRUE(bounds.has_value());
    EXPECT_GT(bounds->X.Span(), 0.0);
    EXPECT_GT(bounds->Y.Span(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    EditionsAndPaths, CommandLineFile,
    ::testing::Values(CommandLineCase{"Edition0CommandLine", 0, false}, CommandLineCase{"Edition0SecondStart", 0, true},
                      CommandLineCase{"Edition1CommandLine", 1, false}, CommandLineCase{"Edition1SecondStart", 1, true},
                      CommandLineCase{"Edition2CommandLine", 2, false}, CommandLineCase{"Edition2SecondStart", 2, true},
                      CommandLineCase{"Edition3CommandLine", 3, false}, CommandLineCase{"Edition3SecondStart", 3, true},
                      CommandLineCase{"Edition4CommandLine", 4, false},
                      CommandLineCase{"Edition4SecondStart", 4, true}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.Name; });

// A configuration file opened from a file manager comes as a data file does, on the command line: the
// configuration dialog opens in load mode on it, the sections it holds ticked for the user to apply.
TEST_F(CommandLineFile, AConfigurationFileOpensTheLoadDialogOnItsSections)
{
    const QString path = folder.filePath(QStringLiteral("desk top.cvf"));
    ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("config/desktop_and_runs.cvf")), path));
    startWith(0, {path});
    ASSERT_TRUE(waitFor([&] { return subsystems.Config->Dialog() != nullptr; }, 30000));
    TConfigDialog* dialog = subsystems.Config->Dialog();
    EXPECT_EQ(dialog->Mode(), 0);
    for (ConfigFile::Section section : {ConfigFile::Section::Desktop, ConfigFile::Section::GraphRuns})
        EXPECT_TRUE(dialog->Box(section)->isEnabled() && dialog->Box(section)->isChecked()) << int(section);
    EXPECT_FALSE(dialog->Box(ConfigFile::Section::ReportGenerator)->isEnabled());
    EXPECT_TRUE(dialog->ApplyItem()->isEnabled());
    EXPECT_TRUE(dialogs.calls().isEmpty()) << dialogs.calls().value(0).text.toStdString();
    dialog->close();
}

namespace
{
struct BuiltProgram {
    const char* Name;
    const char* Path;     ///< nullptr: ZavoTools, found beside the test
    QString Title;        ///< its settings file's name
    QStringList InHelp;   ///< what its help names besides "--help" and "--version"
    bool TakesFile;       ///< it opens a file named on its command line
};

struct Answer {
    int ExitCode = -1;
    QString Out;
    QString Err;
    bool StartedNothing = false; ///< its home holds what it held before: no settings, folders or files made
};

// Every folder and file under \a root with its contents, but for what a font library may cache.
std::map<QString, QByteArray> filesUnder(const QString& root, const QString& cache)
{
    std::map<QString, QByteArray> files;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (path == cache || path.startsWith(cache + QLatin1Char('/'))) continue;
        QFile file(path);
        files[path] =
            entries.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

// The desktop a program is started on.
struct Desktop {
    QString Lang = QStringLiteral("C.UTF-8"); ///< LANG, the only locale variable set
    bool Display = true;                      ///< false: no display and no platform named, as over ssh
};

// Runs \a program with \a arguments in a home of its own, with \a language stored in its settings (0: none).
Answer run(const BuiltProgram& program, const QStringList& arguments, int language = 0,
           const Desktop& desktop = {})
{
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("config/Corvantis/%1.ini").arg(program.Title));
    if (language != 0) {
        QDir().mkpath(QFileInfo(settings).path());
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("[Options]\r\nLanguage=int:" + QByteArray::number(language) + "\r\n");
    }
    const QString cache = home.filePath(QStringLiteral("cache"));
    const std::map<QString, QByteArray> before = filesUnder(home.path(), cache);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.insert(QStringLiteral("CORVANTIS_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), desktop.Lang);
    if (!desktop.Display)
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program.Path != nullptr ? QString::fromLocal8Bit(program.Path)
                                          : TestSupport::zavoToolsBinary(),
                  arguments);
    // A program that started instead of answering is ended here and fails the test by its exit status.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(10000);
        return {};
    }
    Answer answer;
    answer.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    answer.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    answer.Err = QString::fromLocal8Bit(process.readAllStandardError());
    answer.StartedNothing = filesUnder(home.path(), cache) == before;
    return answer;
}

class BuiltPrograms : public ::testing::TestWithParam<BuiltProgram>
{
};
} // namespace

TEST_P(BuiltPrograms, AnswerHelpAndVersionAndRefuseWhatTheyDoNotTakeWithoutStarting)
{
    const BuiltProgram& program = GetParam();
    const QString name = QString::fromLatin1(program.Name);
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const Answer answer = run(program, {QLatin1String(help)});
        EXPECT_EQ(answer.ExitCode, 0) << answer.Err.toStdString();
        EXPECT_TRUE(answer.StartedNothing);
        EXPECT_TRUE(answer.Out.startsWith(QStringLiteral("Usage: ") + name + QStringLiteral(" [options]")))
            << answer.Out.toStdString();
        const QStringList named =
            QStringList{QStringLiteral("--help"), QStringLiteral("--version")} + program.InHelp;
        for (const QString& text : named)
            EXPECT_TRUE(answer.Out.contains(text)) << text.toStdString() << "\n" << answer.Out.toStdString();
        EXPECT_TRUE(answer.Err.isEmpty()) << answer.Err.toStdString();
    }

    const Answer version = run(program, {QStringLiteral("--version")});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.StartedNothing);
    EXPECT_EQ(version.Out, name + QLatin1Char(' ') + TVersionInfo::GetProgramVersion() + QLatin1Char('\n'));

    for (const char* bogus : {"--bogus", "-q"}) {
        SCOPED_TRACE(bogus);
        const Answer refused = run(program, {QLatin1String(bogus), QStringLiteral("run.zav")});
        EXPECT_EQ(refused.ExitCode, 2);
        EXPECT_TRUE(refused.StartedNothing);
        EXPECT_TRUE(refused.Out.isEmpty()) << refused.Out.toStdString();
        EXPECT_TRUE(refused.Err.contains(QLatin1String(bogus))) << refused.Err.toStdString();
        EXPECT_TRUE(refused.Err.contains(name + QStringLiteral(" --help"))) << refused.Err.toStdString();
    }

    // A program that opens no file refuses one named to it as it refuses an unknown option.
    if (!program.TakesFile) {
        const Answer refused = run(program, {QStringLiteral("run.zav")});
        EXPECT_EQ(refused.ExitCode, 2);
        EXPECT_TRUE(refused.StartedNothing);
        EXPECT_TRUE(refused.Out.isEmpty()) << refused.Out.toStdString();
        EXPECT_TRUE(refused.Err.contains(QStringLiteral("run.zav"))) << refused.Err.toStdString();
        EXPECT_TRUE(refused.Err.contains(name + QStringLiteral(" --help"))) << refused.Err.toStdString();
    }

    // In the language of the program's settings.
    const Answer german = run(program, {QStringLiteral("--help")}, 3);
    EXPECT_EQ(german.ExitCode, 0);
    EXPECT_TRUE(german.StartedNothing);
    EXPECT_TRUE(german.Out.startsWith(QStringLiteral("Aufruf: ") + name)) << german.Out.toStdString();
}

// Where there is no display (over ssh, in a script) "--help" and "--version" still print and end: they are
// answered before the application object of the windows, which needs one, is made.
TEST_P(BuiltPrograms, AnswerHelpAndVersionWithoutADisplay)
{
    const BuiltProgram& program = GetParam();
    const QString name = QString::fromLatin1(program.Name);
    const Desktop overSsh{QStringLiteral("C.UTF-8"), false};
    const Answer help = run(program, {QStringLiteral("--help")}, 0, overSsh);
    EXPECT_EQ(help.ExitCode, 0) << help.Err.toStdString();
    EXPECT_TRUE(help.Out.startsWith(QStringLiteral("Usage: ") + name)) << help.Out.toStdString();
    EXPECT_TRUE(help.Err.isEmpty()) << help.Err.toStdString();
    EXPECT_TRUE(help.StartedNothing);
    const Answer version = run(program, {QStringLiteral("-v")}, 0, overSsh);
    EXPECT_EQ(version.ExitCode, 0) << version.Err.toStdString();
    EXPECT_EQ(version.Out, name + QLatin1Char(' ') + TVersionInfo::GetProgramVersion() + QLatin1Char('\n'));
    EXPECT_TRUE(version.StartedNothing);
}

// With no language stored (a first start) a program speaks the desktop's language when it is one of the four;
// a language stored holds, whatever the desktop's. Each program is started under a desktop of another
// language.
TEST_P(BuiltPrograms, SpeakTheDesktopsLanguageUntilOneIsStored)
{
    const BuiltProgram& program = GetParam();
    const std::map<std::string, std::pair<const char*, const char*>> desktops = {
        {"ZavoTools", {"fr_FR.UTF-8", "Utilisation : "}},
        {"Ravurazez", {"de_AT.UTF-8", "Aufruf: "}},
        {"ZoreRedar", {"it_IT.UTF-8", "Uso: "}},
        {"Ostrelle", {"fr_CA.UTF-8", "Utilisation : "}},
    };
    const auto& [lang, usage] = desktops.at(program.Name);
    const Desktop desktop{QLatin1String(lang), false};
    const Answer first = run(program, {QStringLiteral("--help")}, 0, desktop);
    EXPECT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    EXPECT_TRUE(first.Out.startsWith(QLatin1String(usage) + QLatin1String(program.Name)))
        << first.Out.toStdString();
    EXPECT_TRUE(first.StartedNothing);
    const Answer english = run(program, {QStringLiteral("--help")}, 1, desktop);
    EXPECT_TRUE(english.Out.startsWith(QStringLiteral("Usage: ") + QLatin1String(program.Name)))
        << english.Out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Suite, BuiltPrograms,
    ::testing::Values(
        BuiltProgram{"ZavoTools",
                     nullptr,
                     QStringLiteral("ZAVO Tools"),
                     {QStringLiteral("--edition"), QStringLiteral("[file]")},
                     true},
        BuiltProgram{"Ravurazez", RAVURAZEZ_PATH, QStringLiteral("Ravurazez"), {}, false},
        BuiltProgram{"ZoreRedar", ZOREREDAR_PATH, QStringLiteral("ZoreRedar"), {}, false},
        BuiltProgram{
            "Ostrelle", OSTRELLE_PATH, QStringLiteral("Ostrelle"), {QStringLiteral("[file]")}, true}),
    [](const ::testing::TestParamInfo<BuiltProgram>& info) { return std::string(info.param.Name); });

// An option that needs a value refuses a line that ends without it; "--" ends the options, so a file whose
// name begins with "-" is still a file.
TEST(ZavoToolsCommandLine, AValueIsNeededAndDashesEndTheOptions)
{
    const BuiltProgram program{"ZavoTools", nullptr, QStringLiteral("ZAVO Tools"), {}, true};
    const Answer missing = run(program, {QStringLiteral("--edition")});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Err.contains(QStringLiteral("--edition"))) << missing.Err.toStdString();

    const TZavoToolsStart start = ZavoToolsStart({QStringLiteral("--edition=1"), QStringLiteral("--"),
                                                  QStringLiteral("-odd name.zav")});
    EXPECT_EQ(start.Line.Do, TCommandLine::Action::Run);
    EXPECT_EQ(start.Title, QStringLiteral("Kestrane Tools"));
    EXPECT_EQ(start.Arguments, QStringList{QStringLiteral("-odd name.zav")});
}
