// The two programs as they are built: each starts under its own title (its own settings file and data
// folder) and runs once per user, a second start handing over and ending.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace
{
struct Program {
    const char* Path;
    const char* Title;
};

class Assembled : public ::testing::TestWithParam<Program> {};
} // namespace

TEST_P(Assembled, StartsUnderItsOwnTitleAndRunsOnce)
{
    const Program program = GetParam();
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZAVO_NO_SPLASH", "1");
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("CORVANTIS_HOME", home.filePath("data"));
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QString::fromUtf8(program.Path));
    ASSERT_TRUE(first.waitForStarted(10000));
    const QString settings = home.filePath(QStringLiteral("config/Corvantis/%1.ini").arg(program.Title));
    const QDir testLogs(home.filePath(QStringLiteral("data/%1/TestLogs").arg(program.Title)));
    // The settings file may appear before the data folders are made: wait for both.
    for (int i = 0; i < 200 && !(QFile::exists(settings) && testLogs.exists()); ++i)
        first.waitForFinished(100);
    EXPECT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(settings));
    EXPECT_TRUE(testLogs.exists());

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QString::fromUtf8(program.Path));
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

INSTANTIATE_TEST_SUITE_P(TestPrograms, Assembled,
                         ::testing::Values(Program{RAVURAZEZ_PATH, "Ravurazez"}, Program{ZOREREDAR_PATH, "ZoreRedar"}),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.Title); });
