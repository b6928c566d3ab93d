// Applying the third generation's output configuration (pulse and voltage blocks, both analogue blocks
// written and read back) against the simulated logger, timed per exchange, beside bare round trips of the
// same frame and reply sizes on a raw pseudo-terminal pair in the same run.
#include "BenchLinkGlobals.h"
#include "BenchPty.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uOutputSequences.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace
{

// Each round is a handful of exchanges of some tens of microseconds: enough rounds that the best is not luck.
constexpr int Rounds = 40;
constexpr double Goal = 0.5; // within 2x of the bare round trips
constexpr int StreamHz = 20;

/// Counts the frames and replies of a conversation as the transcript writes them; counted in place, so that
/// the count weighs no more on the exchange than a transcript file's buffered line does.
class CountingTranscript : public TTranscript
{
public:
    void WriteLine(const QString& line) override
    {
        const auto count = [&line](int prefix) {
            int words = 0;
            bool inWord = false;
            for (qsizetype i = prefix; i < line.size(); ++i) {
                const bool blank = line[i] == QLatin1Char(' ');
                words += !blank && !inWord ? 1 : 0;
                inWord = !blank;
            }
            return words;
        };
        if (line.startsWith(QStringLiteral("PC - ")))
            Exchanges.push_back({count(5), 0});
        else if (!Exchanges.empty() && line.startsWith(QStringLiteral("ZAVO - ")))
            Exchanges.back().second = count(7);
    }
    std::vector<std::pair<int, int>> Exchanges;
};

double bare(Pty& pty, const std::vector<std::pair<int, int>>& exchanges)
{
    std::vector<char> buffer(4096, '\x55');
    QElapsedTimer timer;
    timer.start();
    for (const auto& [sent, answered] : exchanges) {
        if (!writeAll(pty.slave, buffer.data(), sent) || !readAll(pty.master, buffer.data(), sent))
            return -1;
        if (answered > 0 &&
            (!writeAll(pty.master, buffer.data(), answered) || !readAll(pty.slave, buffer.data(), answered)))
            return -1;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    BenchGlobals program;
    TGlobalVariables& globals = program.globals;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings(sim);
    if (!sim.isOpen() || !settings.load(QStringLiteral("third-generation")))
        return 1;
    sim.startStream(StreamHz);
    TCOMPort port;
    port.Comm1().setPortName(sim.devicePath());
    if (!port.Comm1().open().ok)
        return 1;
    TComms comms;
    TCommandLayer layer(port, comms);
    TLoggerCommands commands(layer, globals.ZAVOType);
    TGPSCommands gps(layer, globals.ZAVOType);
    TLoggerSetupHooks hooks;
    hooks.ShowSetupForm = [] { return true; };
    TLoggerSetup setup(layer, commands, gps, comms, globals, hooks);
    if (setup.ReadSetup(TLoggerSetup::RunKind::SetUp).End != TLoggerSetup::Outcome::SetupOpen) {
        std::fprintf(stderr, "the set-up read over the simulated logger failed\n");
        return 1;
    }
    TOutputSequences sequences(*setup.Transfer(), layer, gps, setup.Info());
    double best = 1e9;
    std::vector<std::pair<int, int>> exchanges;
    for (int round = 0; round < Rounds; ++round) {
        CountingTranscript transcript;
        layer.SetTranscript(&transcript);
        std::array<OutputBlocks::TZVLAnalogueValues, 2> analogue{{{0, 100.0f + round, 0.0f}, {1, 360.0f, 0.0f}}};
        QElapsedTimer timer;
        timer.start();
        const qint64 delayed = layer.DelayedNs();
        const TLinkStatus status = sequences.ApplyThirdGeneration(analogue, {}, false, 0);
        const double seconds = static_cast<double>(timer.nsecsElapsed() - (layer.DelayedNs() - delayed)) / 1e9;
        layer.SetTranscript(nullptr);
        if (!status.ok() || transcript.Exchanges.empty()) {
            std::fprintf(stderr, "applying the outputs failed\n");
            return 1;
        }
        exchanges = transcript.Exchanges;
        best = std::min(best, seconds / static_cast<double>(exchanges.size()));
    }
    Pty pty;
    double peer = 1e9;
    for (int round = 0; round < Rounds; ++round)
        if (const double b = bare(pty, exchanges); b > 0)
            peer = std::min(peer, b / static_cast<double>(exchanges.size()));
    std::printf("# output configuration apply: %zu exchanges\n", exchanges.size());
    std::printf("BENCH outputconfig_apply_per_exchange_us ours=%.1f peer=%.1f ratio=%.3f goal=%.1f\n", best * 1e6,
                peer * 1e6, peer / best, Goal);
    port.Close();
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}
