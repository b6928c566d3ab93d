// The logger set-up over a pseudo-terminal: the third-generation set-up read and its write-back, timed per
// exchange with the protocol's prescribed pauses left out, beside bare round trips of the same frame and
// reply sizes on a raw pseudo-terminal pair in the same run.
#include "BenchLinkGlobals.h"
#include "BenchPty.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uLoggerSetup.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int Rounds = 3;
constexpr int PeerRepeats = 5; // the bare round trips are cheap: best of a few, as ours is best of Rounds
constexpr double Goal = 0.5; // within 2x of the bare round trips
constexpr int StreamHz = 20;

/// One exchange as the transcript shows it: bytes sent, bytes answered.
struct Exchange {
    int Sent = 0;
    int Answered = 0;
};

int hexBytes(const QString& dump)
{
    return static_cast<int>(dump.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

/// The exchanges of transcript lines: each "PC - " line and the hex reply line after it, when one came.
std::vector<Exchange> exchangesOf(const QStringList& lines)
{
    std::vector<Exchange> exchanges;
    const QRegularExpression hex(QStringLiteral("^([0-9A-F]{2} ?)+$"));
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("PC - "))) {
            exchanges.push_back({hexBytes(line.mid(5)), 0});
        } else if (!exchanges.empty() && line.startsWith(QStringLiteral("ZAVO - "))) {
            const QString reply = line.mid(7).trimmed();
            if (hex.match(reply).hasMatch())
                exchanges.back().Answered = hexBytes(reply);
        }
    }
    return exchanges;
}

/// Seconds for the exchanges as bare round trips: the frame to the far end, the reply back.
double bareRoundTrips(Pty& pty, const std::vector<Exchange>& exchanges)
{
    std::vector<char> buffer(4096, '\x55');
    QElapsedTimer timer;
    timer.start();
    for (const Exchange& e : exchanges) {
        if (!writeAll(pty.slave, buffer.data(), e.Sent) || !readAll(pty.master, buffer.data(), e.Sent))
            return -1;
        if (e.Answered > 0 &&
            (!writeAll(pty.master, buffer.data(), e.Answered) || !readAll(pty.slave, buffer.data(), e.Answered)))
            return -1;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

struct Timing {
    double Seconds = 0; ///< without the prescribed pauses
    std::vector<Exchange> Exchanges;
};

struct Measured {
    Timing Read;
    Timing Write;
    bool Ok = false;
};

/// One set-up read and its write-back (one edit, so that the settings are written) over the simulator.
Measured measureOnce(TGlobalVariables& globals)
{
    Measured m;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings(sim);
    if (!sim.isOpen() || !settings.load(QStringLiteral("third-generation")))
        return m;
    sim.startStream(StreamHz);
    TCOMPort port;
    port.Comm1().setPortName(sim.devicePath());
    if (!port.Comm1().open().ok)
        return m;
    TComms comms;
    TCommandLayer layer(port, comms);
    TLoggerCommands commands(layer, globals.ZAVOType);
    TGPSCommands gps(layer, globals.ZAVOType);
    QTemporaryDir folder;
    TLoggerSetupHooks hooks;
    hooks.ShowSetupForm = [] { return true; };
    hooks.TranscriptFolder = folder.path();
    TLoggerSetup setup(layer, commands, gps, comms, globals, hooks);
    const QString transcript = folder.filePath(QStringLiteral("Setup.log"));

    QElapsedTimer timer;
    timer.start();
    qint64 delayed = layer.DelayedNs();
    if (setup.ReadSetup(TLoggerSetup::RunKind::SetUp).End != TLoggerSetup::Outcome::SetupOpen)
        return m;
    m.Read.Seconds = static_cast<double>(timer.nsecsElapsed() - (layer.DelayedNs() - delayed)) / 1e9;
    const QStringList readLines = linesOf(transcript);
    m.Read.Exchanges = exchangesOf(readLines);

    setup.Info().SetupTabInfo.CAN.SetTxIdent(2, QStringLiteral("7FF"));
    timer.restart();
    delayed = layer.DelayedNs();
    if (!setup.WriteSetup(true).ok())
        return m;
    m.Write.Seconds = static_cast<double>(timer.nsecsElapsed() - (layer.DelayedNs() - delayed)) / 1e9;
    m.Write.Exchanges = exchangesOf(linesOf(transcript).mid(readLines.size() - 1));
    port.Close();
    m.Ok = true;
    return m;
}

void report(const char* name, const std::vector<Timing>& ours, Pty& pty)
{
    double best = 1e9;
    double peer = 1e9;
    std::size_t count = 0;
    for (const Timing& t : ours) {
        best = std::min(best, t.Seconds / static_cast<double>(std::max<std::size_t>(1, t.Exchanges.size())));
        for (int repeat = 0; repeat < PeerRepeats; ++repeat) {
            const double bare = bareRoundTrips(pty, t.Exchanges);
            if (bare > 0)
                peer = std::min(peer, bare / static_cast<double>(std::max<std::size_t>(1, t.Exchanges.size())));
        }
        count = t.Exchanges.size();
    }
    std::printf("# %s: %zu exchanges\n", name, count);
    std::printf("BENCH %s_per_exchange_us ours=%.1f peer=%.1f ratio=%.3f goal=%.1f\n", name, best * 1e6, peer * 1e6,
                peer / best, Goal);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    BenchGlobals program;
    TGlobalVariables& globals = program.globals;
    std::vector<Timing> reads, writes;
    for (int round = 0; round < Rounds; ++round) {
        const Measured m = measureOnce(globals);
        if (!m.Ok) {
            std::fprintf(stderr, "the set-up over the simulated logger failed\n");
            return 1;
        }
        reads.push_back(m.Read);
        writes.push_back(m.Write);
    }
    Pty pty;
    if (pty.slave < 0) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    report("setup_read", reads, pty);
    report("setup_write", writes, pty);
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}
