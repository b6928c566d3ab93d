// Start to shown main window of ZavoTools (splash skipped), beside a bare Qt program that shows one empty
// window, both started as processes in the same run; best of several runs each. Each program prints a line
// once its first frame is on the screen and ends; the time is taken when that line arrives.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace
{
constexpr int Runs = 7;

// Milliseconds from start to the "shown" line; a negative value when the program never said it.
double timeToShown(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    QByteArray output;
    double shown = -1.0;
    while (timer.elapsed() < 60000) {
        if (!process.waitForReadyRead(50) && process.state() == QProcess::NotRunning)
            break;
        output += process.readAllStandardOutput();
        if (output.contains("ZAVO_SHOWN")) {
            shown = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    // The next run must not meet this one still ending (it would hand over to it).
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished(5000);
    return shown;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("CORVANTIS_HOME"), home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("CORVANTIS_BUS_DIR"), home.path() + QStringLiteral("/bus"));
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.insert(QStringLiteral("ZAVO_NO_SPLASH"), QStringLiteral("1"));
    environment.insert(QStringLiteral("ZAVO_REPORT_SHOWN"), QStringLiteral("quit"));

    const QString ours = QStringLiteral(ZAVO_TOOLS_PATH);
    const QString peer = QStringLiteral(ZAVO_PEER_PATH);
    // One start each first: the settings are written and the libraries are in the page cache.
    timeToShown(ours, environment);
    timeToShown(peer, environment);
    double bestOurs = std::numeric_limits<double>::infinity();
    double bestPeer = std::numeric_limits<double>::infinity();
    for (int run = 0; run < Runs; ++run) {
        const double o = timeToShown(ours, environment);
        const double p = timeToShown(peer, environment);
        if (o < 0.0 || p < 0.0) {
            std::fprintf(stderr, "a program never reported its window as shown\n");
            return 1;
        }
        bestOurs = std::min(bestOurs, o);
        bestPeer = std::min(bestPeer, p);
    }
    std::printf("BENCH startup_main_window ours=%.1f peer=%.1f ratio=%.2f goal=0.5\n", bestOurs, bestPeer,
                bestPeer / bestOurs);
    return 0;
}
