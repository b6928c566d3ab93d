// ZavoTools started as a user starts it, from a shell: a second start hands its file to the first and ends,
// and a start after a crash is not blocked by what the crashed one left.
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
QString programPath()
{
    return TestSupport::zavoToolsBinary();
}

class ZavoToolsProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo(programPath()).isExecutable())
            GTEST_SKIP() << "ZavoTools is not built at " << programPath().toStdString();
        // A private temporary folder gives these processes their own single-instance socket.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("TMPDIR"), m_home.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        m_env.insert(QStringLiteral("CORVANTIS_HOME"), m_home.path() + QStringLiteral("/data"));
        m_env.insert(QStringLiteral("CORVANTIS_BUS_DIR"), m_home.path() + QStringLiteral("/bus"));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
        m_env.insert(QStringLiteral("ZAVO_REPORT_SHOWN"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        for (QProcess* process : {&m_first, &m_restarted}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // Starts the program and waits until its main window is shown and its start-up has run.
    bool startShown(QProcess& process, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(m_env);
        process.start(programPath(), arguments);
        if (!process.waitForStarted(10000))
            return false;
        QByteArray output;
        for (int i = 0; i < 600 && !output.contains("ZAVO_STARTED") && process.state() == QProcess::Running; ++i) {
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
        }
        return output.contains("ZAVO_STARTED");
    }

    // Runs a start through the shell, as typed at a prompt, and waits for it to end.
    QProcess* startFromShell(const QString& file)
    {
        auto* shell = new QProcess;
        shell->setProcessEnvironment(m_env);
        shell->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\""), programPath(), file});
        shell->waitForFinished(30000);
        return shell;
    }

    static QByteArray loadedLibraries(const QProcess& process)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_first;
    QProcess m_restarted;
};
} // namespace

TEST_F(ZavoToolsProcess, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    ASSERT_TRUE(startShown(m_first));
    const QString file = m_home.path() + QStringLiteral("/logs/my run 1.zav");
    std::unique_ptr<QProcess> second(startFromShell(file));
    EXPECT_EQ(second->state(), QProcess::NotRunning);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();

    QByteArray log;
    for (int i = 0; i < 100 && !log.contains("hand-over received"); ++i) {
        m_first.waitForReadyRead(100);
        log += m_first.readAllStandardError();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("hand-over received: \"%1\"").arg(file).toUtf8())) << log.toStdString();
    EXPECT_EQ(m_first.state(), QProcess::Running);
}

TEST_F(ZavoToolsProcess, AStartAfterACrashBecomesTheFirstInstance)
{
    ASSERT_TRUE(startShown(m_first));
    m_first.kill(); // no clean-up at all: the socket file stays behind
    m_first.waitForFinished(5000);
    ASSERT_TRUE(startShown(m_restarted));
    const QString file = m_home.path() + QStringLiteral("/track.spl");
    std::unique_ptr<QProcess> second(startFromShell(file));
    EXPECT_EQ(second->state(), QProcess::NotRunning);
    EXPECT_EQ(second->exitCode(), 0);
    QByteArray log;
    for (int i = 0; i < 100 && !log.contains("hand-over received"); ++i) {
        m_restarted.waitForReadyRead(100);
        log += m_restarted.readAllStandardError();
    }
    EXPECT_TRUE(log.contains(file.toUtf8())) << log.toStdString();
    EXPECT_EQ(m_restarted.state(), QProcess::Running);
}

// Multimedia and the sound system load with the first video or voice memo, Qt Serial Port with the first port
// opened or listed, the plot library and printing with the graph module's first window: not with every start.
TEST_F(ZavoToolsProcess, TheShownWindowHasNoMultimediaSerialPortPlotOrPrintingLibraryLoaded)
{
    ASSERT_TRUE(startShown(m_first));
    const QByteArray loaded = loadedLibraries(m_first);
    EXPECT_TRUE(loaded.contains("libQt6Widgets"));
    for (const char* library : {"libQt6Multimedia", "libpulse", "libQt6SerialPort", "libzavo_serial",
                                "libQCustomPlotQt6", "libQt6PrintSupport", "libzavo_plot"})
        EXPECT_FALSE(loaded.contains(library)) << library;
}

// A file given at start opens its load report, a window of the graph module (it prints): the program loads the
// module, whose code calls the program's own, and goes on.
TEST_F(ZavoToolsProcess, TheGraphModuleLoadsWithItsFirstWindow)
{
    const QString file = QString::fromLocal8Bit(qgetenv("ZAVO_FIXTURES")) + QStringLiteral("/steady_10hz.zav");
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    ASSERT_TRUE(startShown(m_first, {file}));
    QByteArray loaded;
    // The module's own library is mapped before the libraries it needs: both are waited for.
    for (int i = 0; i < 100 && !(loaded.contains("libzavo_plot") && loaded.contains("libQCustomPlotQt6")); ++i) {
        m_first.waitForReadyRead(100);
        loaded = loadedLibraries(m_first);
    }
    EXPECT_TRUE(loaded.contains("libzavo_plot"));
    EXPECT_TRUE(loaded.contains("libQCustomPlotQt6"));
    const QByteArray log = m_first.readAllStandardError();
    EXPECT_FALSE(log.contains("graph module not loaded")) << log.toStdString();
    EXPECT_EQ(m_first.state(), QProcess::Running);
}
