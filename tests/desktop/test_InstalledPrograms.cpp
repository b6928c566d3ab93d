// The four programs installed as a user installs them (`cmake --install` into a folder of the test's own) and
// seen as a desktop sees them there: their desktop entries valid, the file types they open known to the
// desktop by extension and by first line, ZavoTools answering its help in the desktop's language without a
// display, and a logged-data file opened the way a file manager opens it (xdg-open) reaching the ZavoTools
// running here, whose graph draws it.
#include "apps/FirstStartProgram.h"
#include "desktop/DesktopReady.h"

#include "support/SimulatedTestDrive.h"
#include "support/TestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphService.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// What the check runs: cmake to install, the desktop's tools to look at what it installed.
const QStringList Tools = {QStringLiteral("desktop-file-validate"),
                           QStringLiteral("update-desktop-database"),
                           QStringLiteral("update-mime-database"),
                           QStringLiteral("xdg-mime"),
                           QStringLiteral("xdg-open"),
                           QStringLiteral("mimetype")};

struct Outcome {
    int ExitCode = -1;
    QString Out;
    QString Err;
    [[nodiscard]] std::string Told() const { return (Out + Err).toStdString(); }
};

class InstalledPrograms : public FirstStartProgram
{
protected:
    void SetUp() override
    {
        RequireFramingDesktop();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const QString& tool : Tools)
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool.toStdString() << " is not installed";
        FirstStartProgram::SetUp();
    }

    QString prefix() const { return folder.filePath(QStringLiteral("prefix")); }
    QString share() const { return prefix() + QStringLiteral("/share"); }

    /// The environment of a session on this display whose desktop knows only the system's folders and the
    /// prefix: no desktop environment, no choices of the user's own.
    QProcessEnvironment session() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "BROWSER"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                           share() + QStringLiteral(":/usr/local/share:/usr/share"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("home/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("home/config")));
        environment.insert(QStringLiteral("TMPDIR"), folder.path());
        environment.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
        // A program the desktop starts on this display meets the X keyboard library, which the strict string
        // checks of the sanitizer misread (DesktopMain.cpp): it is told to pass over that library alone.
        const QString suppressions = folder.filePath(QStringLiteral("asan.supp"));
        QFile file(suppressions);
        if (file.open(QIODevice::WriteOnly))
            file.write("interceptor_via_lib:libxkbcommon-x11\n");
        QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + (sanitizer.isEmpty() ? "" : ":") +
                                                               QStringLiteral("suppressions=") +
                                                               suppressions);
        return environment;
    }
    struct Command {
        QString Program;
        QStringList Arguments;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    };
    using Started = std::vector<std::unique_ptr<QProcess>>;
    /// Starts every command at once: the desktop's tools are slow to start one after the other.
    static Started startAll(const std::vector<Command>& commands)
    {
        Started processes;
        for (const Command& command : commands) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setProcessEnvironment(command.Environment);
            processes.back()->start(command.Program, command.Arguments);
        }
        return processes;
    }
    /// Runs the program under test until every process has ended; their outcomes in order.
    static std::vector<Outcome> finishAll(const Started& processes)
    {
        (void)waitFor(
            [&] {
                return std::all_of(processes.begin(), processes.end(), [](const auto& process) {
                    return process->state() == QProcess::NotRunning;
                });
            },
            120000);
        std::vector<Outcome> outcomes;
        for (const auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
            outcomes.push_back({process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
                                QString::fromLocal8Bit(process->readAllStandardOutput()),
                                QString::fromLocal8Bit(process->readAllStandardError())});
        }
        return outcomes;
    }
    static Outcome run(const Command& command) { return finishAll(startAll({command})).front(); }
    bool write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

// Ten seconds heading north at a steady speed, ten samples a second.
ReportDrives::Drive tenSecondsNorth()
{
    ReportDrives::Drive drive;
    drive.rateHz = 10;
    for (int k = 0; k < 100; ++k) {
        ReportDrives::Sample sample;
        sample.seconds = 11 * 3600 + k / 10.0;
        sample.speedKmh = 50.0;
        sample.latitude = 3000.0 + k * 50.0 / 3.6 / 10 / 1852.0;
        sample.longitude = 60.0;
        drive.samples.push_back(sample);
    }
    return SimulatedTestDrive::AtStreamResolution(drive);
}
} // namespace

TEST_F(InstalledPrograms, AreKnownToTheDesktopAndAFileItOpensReachesTheRunningZavoTools)
{
    const Outcome installed = run({QStringLiteral(ZAVO_CMAKE_COMMAND),
                                   {QStringLiteral("--install"), QStringLiteral(ZAVO_BINARY_DIR),
                                    QStringLiteral("--prefix"), prefix()}});
    ASSERT_EQ(installed.ExitCode, 0) << installed.Told();

    // Each program is started by its link and names its own entry, which the desktop's checker accepts.
    std::vector<Command> checks;
    for (const char* program : {"ZavoTools", "Ravurazez", "ZoreRedar", "Ostrelle"}) {
        const QString name = QString::fromLatin1(program).toLower();
        EXPECT_TRUE(QFileInfo(prefix() + QStringLiteral("/bin/") + QLatin1String(program)).isExecutable())
            << program;
        EXPECT_TRUE(QFileInfo::exists(share() + QStringLiteral("/icons/hicolor/scalable/apps/corvantis-") +
                                      name + QStringLiteral(".svg")))
            << program;
        checks.push_back(
            {QStringLiteral("desktop-file-validate"),
             {share() + QStringLiteral("/applications/corvantis-") + name + QStringLiteral(".desktop")}});
    }

    // The types of the files the programs open: by extension, and by the first line where the format has one;
    // and the program the desktop opens each with.
    const QString zav = folder.filePath(QStringLiteral("drive.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(zav, tenSecondsNorth()));
    QFile zavFile(zav);
    ASSERT_TRUE(zavFile.open(QIODevice::ReadOnly));
    const QByteArray zavBytes = zavFile.readAll();
    QFile cvfFile(TestSupport::fixture(QStringLiteral("config/desktop_and_runs.cvf")));
    ASSERT_TRUE(cvfFile.open(QIODevice::ReadOnly));
    const QByteArray cvfBytes = cvfFile.readAll();
    const QByteArray ksnBytes =
        "File created on 01/02/2020 at 10:00:00\r\n\r\n[HEADER]\r\nSATS(1)\r\n\r\n[DATA]\r\n$\x09\x01";
    QByteArray cmsHeader = "ADC42 - $04 - 123456";
    cmsHeader += QByteArray(30 - cmsHeader.size(), ' ') + "\r\n";
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Type;
    } files[] = {
        {"RUN.ZAV", zavBytes, "application/x-corvantis-logged-data"},
        {"run.ksn", ksnBytes, "application/x-corvantis-binary-data"},
        {"desk.cvf", cvfBytes, "application/x-corvantis-configuration"},
        {"module.cms", cmsHeader + QByteArray(4096, '\0'), "application/x-corvantis-module-settings"},
        {"logged without extension", zavBytes, "application/x-corvantis-logged-data"},
        {"binary without extension", ksnBytes, "application/x-corvantis-binary-data"},
        {"configuration without extension", cvfBytes, "application/x-corvantis-configuration"},
    };
    for (const auto& file : files) {
        ASSERT_TRUE(write(QLatin1String(file.Name), file.Bytes));
        checks.push_back(
            {QStringLiteral("xdg-mime"),
             {QStringLiteral("query"), QStringLiteral("filetype"), folder.filePath(QLatin1String(file.Name))},
             session()});
    }
    const std::pair<const char*, const char*> openers[] = {
        {"application/x-corvantis-logged-data", "corvantis-zavotools.desktop"},
        {"application/x-corvantis-configuration", "corvantis-zavotools.desktop"},
        {"application/x-corvantis-module-settings", "corvantis-ostrelle.desktop"}};
    for (const auto& [type, entry] : openers)
        checks.push_back({QStringLiteral("xdg-mime"),
                          {QStringLiteral("query"), QStringLiteral("default"), QLatin1String(type)},
                          session()});

    // The installed program carries its translations and answers its help without a display, in the language
    // of a desktop where none is stored yet.
    QProcessEnvironment headless = session();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        headless.remove(QLatin1String(name));
    headless.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    headless.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    checks.push_back({prefix() + QStringLiteral("/bin/ZavoTools"), {QStringLiteral("--help")}, headless});

    // Meanwhile ZavoTools starts here, its single-instance server listening.
    const Started checking = startAll(checks);
    startWith(0, {});
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Outcome> told = finishAll(checking);
    size_t n = 0;
    for (; n < 4; ++n) {
        EXPECT_EQ(told[n].ExitCode, 0) << told[n].Told();
        EXPECT_TRUE((told[n].Out + told[n].Err).trimmed().isEmpty()) << told[n].Told();
    }
    for (const auto& file : files)
        EXPECT_EQ(told[n++].Out.trimmed().toStdString(), file.Type) << file.Name << "\n"
                                                                    << told[n - 1].Err.toStdString();
    for (const auto& [type, entry] : openers)
        EXPECT_EQ(told[n++].Out.trimmed().toStdString(), entry) << type << "\n"
                                                                << told[n - 1].Err.toStdString();
    const Outcome& help = told[n];
    EXPECT_EQ(help.ExitCode, 0) << help.Told();
    EXPECT_TRUE(help.Out.startsWith(QStringLiteral("Aufruf: ZavoTools"))) << help.Told();

    // A double click in a file manager: the desktop starts the installed program on the file, which hands it
    // to the ZavoTools running here; its graph opens on the file.
    const Outcome opened = run({QStringLiteral("xdg-open"), {zav}, session()});
    EXPECT_EQ(opened.ExitCode, 0) << opened.Told();
    const int samples = int(tenSecondsNorth().samples.size());
    ASSERT_TRUE(waitFor([&] { return GlobalVariables->FileData.GetSampleCount(1) == samples; }, 30000));
    ASSERT_TRUE(waitFor([&] { return subsystems.Graph->Exists() && subsystems.Graph->Menu() != nullptr; }));
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_TRUE(graph->Model().RunExists(1));
    EXPECT_EQ(graph->Model().Run(1)->FileName, QStringLiteral("drive.zav"));
    EXPECT_EQ(graph->Model().Run(1)->SampleCount, samples);
}
