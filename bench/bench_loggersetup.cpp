// The logger set-up over a pseudo-terminal: the third-generation set-up read and its write-back, timed per
// exchange with the protocol's prescribed pauses left out, beside bare round trips of the same frame and
// reply sizes on a raw pseudo-terminal pair in the same run.
//
// Ours: TLoggerSetup::ReadSetup() up to the open form, and WriteSetup() after one edit, over the serial port,
// with everything the program does between the exchanges (building frames, the transcript, decoding, the
// settings model), divided by the exchanges: the frames the logger received, sized as the transcript shows
// them (one receiver text goes out without a transcript line; it counts, sized from the frame and the
// logger's answer, and the peer makes the same round trip).
// Left out: the time spent in the protocol's fixed pauses, every one of which runs through
// TCommandLayer::Delay (the settling after the stream is switched, the gap before the serial number is read,
// the fixed waits for the receiver's pass-through answers, the module scan's settling); the layer counts
// their time (DelayedNs) and it is taken off. Nothing else is: the waits for replies, the writes, and the
// first exchange after a pause (slower, as both threads come back from sleep) all count.
// The simulated logger (streaming at 20 Hz until told to stop) answers from a thread of its own
// (BenchDeviceThread.h): its work and its event-loop rounds do not share the program's thread, though the
// time it takes to answer still lies on each exchange's path, as a device's would.
// The peer: the same exchanges, as bare round trips on a raw pair whose far end answers from its own thread
// (BenchRoundTrips.h): the same thread wake-ups, no work on the bytes, and the program's pauses slept at the
// same places (found from when each frame reached the logger) and left out of its time, as they are of ours.
// A bare round trip right after an idle spell is several times slower than one in a run of them, for both
// threads alike; without the pauses the peer would count that against the program alone. Both figures are
// the median of several runs, the peer's taken after each of ours.
// For reference, comment lines show the bare round trips back to back, without the pauses; the one-thread
// looped round trip; and the processor time per exchange of the program's thread (its pauses' event rounds
// left out too) beside that of the bare near end's thread, which scheduling delays inflate in neither.
// A last figure takes the whole read and write-back, pauses and all, over a cable paced at 115 200 baud
// (BenchPacedWire.h), beside the time the same frames, answers and prescribed pauses take on that wire.
#include "BenchDeviceThread.h"
#include "BenchLinkGlobals.h"
#include "BenchPacedWire.h"
#include "BenchRoundTrips.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uLoggerSetup.h"
#include "platform/WireBytes.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace
{

constexpr int Rounds = 7;
constexpr int PeerRepeats = 5; // bare runs after each of ours
constexpr double Goal = 0.8;
constexpr int PacedRounds = 3;
constexpr int CableBaud = 115200;
constexpr double CableGoal = 0.9;
constexpr int StreamHz = 20;
// A gap this long between two frames reaching the logger holds one of the protocol's pauses (the shortest is
// 5 ms); an exchange with the program's work around it takes well under a millisecond.
constexpr double PauseGapSeconds = 0.004;

/// One exchange as the transcript shows it: bytes sent, bytes answered.
using Exchange = RoundTrip;

/// The bytes a transcript line dumps: one "$" and two hex digits each ("$FF $01 $13 $DE ").
int dumpedBytes(const QString& line)
{
    static const QRegularExpression byte(QStringLiteral("\\$[0-9A-F]{2}"));
    int count = 0;
    for (auto match = byte.globalMatch(line); match.hasNext(); match.next())
        ++count;
    return count;
}

/// The exchanges of transcript lines: each "PC - " line, with the bytes of the reply line after it when the
/// reply shows any ("ZAVO - $FF $01 ...", "ZAVO - Locked$FF $00 ..."; none for "No response" or "OK").
/// frames, when given, gets each exchange's frame as the line dumps it.
std::vector<Exchange> exchangesOf(const QStringList& lines, QStringList* frames = nullptr)
{
    std::vector<Exchange> exchanges;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("PC - "))) {
            exchanges.push_back({dumpedBytes(line), 0});
            if (frames != nullptr)
                *frames << line.mid(5).trimmed();
        } else if (!exchanges.empty() && line.startsWith(QStringLiteral("ZAVO - "))) {
            exchanges.back().Answered += dumpedBytes(line);
        }
    }
    return exchanges;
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
    double Wall = 0;    ///< with them
    double PrescribedPauses = 0; ///< the pauses as the protocol prescribes them
    double Cpu = 0;     ///< the program thread's processor seconds, without the pauses' event rounds
    std::vector<Exchange> Exchanges;
    std::vector<double> PausesBefore; ///< per exchange, the pause before its frame reached the logger (0: none)
};

struct Measured {
    Timing Read;
    Timing Write;
    qint64 CableBytes = 0; ///< every byte the paced cable carried during the read and write-back, both ways
    bool Ok = false;
};

using FrameArrivals = std::vector<std::pair<qint64, QByteArray>>;

/// The third-generation logger streaming, on the device's thread. Notes when each frame reaches it.
struct SetupDevice {
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    bool Ready = false;
    QElapsedTimer clock;
    /// Nanoseconds on the clock and the frame (shared, not copied: the note costs the answer next to nothing).
    FrameArrivals Arrivals;
    SetupDevice()
    {
        Ready = sim.isOpen() && settings.load(QStringLiteral("third-generation"));
        clock.start();
        Arrivals.reserve(256);
        QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim,
                         [this](const QByteArray& frame) { Arrivals.emplace_back(clock.nsecsElapsed(), frame); });
        if (Ready)
            sim.startStream(StreamHz);
    }
};

using PassThroughAnswers = QList<QPair<QByteArray, QByteArray>>;

/// The bytes the logger answers a receiver text frame (start 06 or 08, length, text, CRC) with; 0 for any
/// other frame or a text it does not answer.
int passThroughAnswer(const QByteArray& frame, const PassThroughAnswers& answers)
{
    if (frame.size() < 4)
        return 0;
    const auto start = static_cast<std::uint8_t>(frame[0]);
    if (start != 0x06 && start != 0x08)
        return 0;
    const QByteArray text = frame.sliced(2, frame.size() - 4);
    for (const auto& [prefix, answer] : answers)
        if (text.startsWith(prefix))
            return int(answer.size());
    return 0;
}

/// The exchanges as the logger saw them: the transcript's, matched to the frames in order, with any frame the
/// transcript does not show (a receiver text sent without a line) put in its place, sized from the frame and
/// the logger's answer; and before each, the pause since the frame before when that gap holds one of the
/// protocol's pauses, else 0. Unchanged, with no pauses, when the frames do not match the transcript.
void matchFrames(Timing& timing, const QStringList& frames, const FrameArrivals& arrivals,
                 const PassThroughAnswers& answers)
{
    std::vector<Exchange> exchanges;
    std::vector<double> pauses;
    qsizetype next = 0;
    std::optional<qint64> previous;
    for (const auto& [arrival, frame] : arrivals) {
        const double gap = previous ? double(arrival - *previous) / 1e9 : 0;
        previous = arrival;
        pauses.push_back(gap >= PauseGapSeconds ? gap : 0);
        if (next < frames.size() && Wire::hexDump(frame).trimmed() == frames[next])
            exchanges.push_back(timing.Exchanges[std::size_t(next++)]);
        else
            exchanges.push_back({int(frame.size()), passThroughAnswer(frame, answers)});
    }
    if (next != frames.size())
        return;
    timing.Exchanges = std::move(exchanges);
    timing.PausesBefore = std::move(pauses);
}

/// One set-up read and its write-back (one edit, so that the settings are written) over the simulator; with a
/// baud rate, over a cable paced at that rate.
Measured measureOnce(TGlobalVariables& globals, int baud = 0)
{
    Measured m;
    DeviceThread<SetupDevice> device;
    const QString devicePath = device.call([](SetupDevice& d) { return d.Ready ? d.sim.devicePath() : QString(); });
    if (devicePath.isEmpty())
        return m;
    std::optional<PacedWire> wire;
    if (baud > 0 && !wire.emplace(devicePath, baud).ok())
        return m;
    const QString path = wire ? wire->path() : devicePath;
    TCOMPort port;
    port.Comm1().setPortName(path);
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

    const PassThroughAnswers answers = device.call([](SetupDevice& d) { return d.sim.PassThroughAnswers; });
    const auto arrivals = [&device] {
        return device.call([](SetupDevice& d) {
            FrameArrivals taken = d.Arrivals;
            d.Arrivals.clear(); // keeps its room: no allocation on the logger's answer path
            return taken;
        });
    };

    (void)arrivals();
    const qint64 cableBefore = wire ? wire->bytesToDevice() + wire->bytesToProgram() : 0;
    QElapsedTimer timer;
    timer.start();
    qint64 delayed = layer.DelayedNs();
    qint64 delayedCpu = layer.DelayedCpuNs();
    qint64 cpu = threadCpuNs();
    qint64 prescribed = layer.PrescribedDelayMs();
    if (setup.ReadSetup(TLoggerSetup::RunKind::SetUp).End != TLoggerSetup::Outcome::SetupOpen)
        return m;
    m.Read.Wall = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    m.Read.PrescribedPauses = static_cast<double>(layer.PrescribedDelayMs() - prescribed) / 1e3;
    m.Read.Seconds = static_cast<double>(timer.nsecsElapsed() - (layer.DelayedNs() - delayed)) / 1e9;
    m.Read.Cpu = static_cast<double>(threadCpuNs() - cpu - (layer.DelayedCpuNs() - delayedCpu)) / 1e9;
    const QStringList readLines = linesOf(transcript);
    QStringList frames;
    m.Read.Exchanges = exchangesOf(readLines, &frames);
    matchFrames(m.Read, frames, arrivals(), answers);

    setup.Info().SetupTabInfo.CAN.SetTxIdent(2, QStringLiteral("7FF"));
    timer.restart();
    delayed = layer.DelayedNs();
    delayedCpu = layer.DelayedCpuNs();
    cpu = threadCpuNs();
    prescribed = layer.PrescribedDelayMs();
    if (!setup.WriteSetup(true).ok())
        return m;
    m.Write.Wall = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    m.Write.PrescribedPauses = static_cast<double>(layer.PrescribedDelayMs() - prescribed) / 1e3;
    m.Write.Seconds = static_cast<double>(timer.nsecsElapsed() - (layer.DelayedNs() - delayed)) / 1e9;
    m.Write.Cpu = static_cast<double>(threadCpuNs() - cpu - (layer.DelayedCpuNs() - delayedCpu)) / 1e9;
    m.CableBytes = wire ? wire->bytesToDevice() + wire->bytesToProgram() - cableBefore : 0;
    frames.clear();
    m.Write.Exchanges = exchangesOf(linesOf(transcript).mid(readLines.size() - 1), &frames);
    matchFrames(m.Write, frames, arrivals(), answers);
    port.Close();
    m.Ok = true;
    return m;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Per exchange: ours, the answered peer and the looped one, each over its runs.
struct Figures {
    std::vector<double> Ours, Peer, Looped, Cpu, PeerCpu, PausedPeer;
    std::size_t Exchanges = 0;
};

/// Adds one run of ours and the bare runs of its exchanges; false when a bare run failed.
bool addRun(Figures& figures, const Timing& ours)
{
    const double exchanges = double(std::max<std::size_t>(1, ours.Exchanges.size()));
    figures.Ours.push_back(ours.Seconds / exchanges);
    figures.Cpu.push_back(ours.Cpu / exchanges);
    figures.Exchanges = ours.Exchanges.size();
    for (int repeat = 0; repeat < PeerRepeats; ++repeat) {
        Pty pty;
        double nearCpu = 0;
        const double answered = pty.slave >= 0 ? answeredRoundTrips(pty, ours.Exchanges, &nearCpu) : -1;
        Pty loopPty;
        const double looped = loopPty.slave >= 0 ? loopedRoundTrips(loopPty, ours.Exchanges) : -1;
        if (answered <= 0 || looped <= 0)
            return false;
        figures.Peer.push_back(answered / exchanges);
        figures.PeerCpu.push_back(nearCpu / exchanges);
        figures.Looped.push_back(looped / exchanges);
    }
    // Once per run (its pauses make it long): the bare round trips with the program's pauses at the same places.
    if (!ours.PausesBefore.empty()) {
        Pty pty;
        const double paused =
            pty.slave >= 0 ? answeredRoundTrips(pty, ours.Exchanges, nullptr, &ours.PausesBefore) : -1;
        if (paused <= 0)
            return false;
        figures.PausedPeer.push_back(paused / exchanges);
    }
    return true;
}

void report(const char* name, const Figures& figures)
{
    const double ours = median(figures.Ours);
    const double peer = median(figures.Peer);
    std::printf("# %s: %zu exchanges, one-thread looped round trip %.1f us; processor time per exchange (pauses "
                "out): program thread %.1f us, bare near end %.1f us\n",
                name, figures.Exchanges, median(figures.Looped) * 1e6, median(figures.Cpu) * 1e6,
                median(figures.PeerCpu) * 1e6);
    std::printf("# %s: the bare round trips back to back, without the program's pauses, %.1f us per exchange "
                "(ratio %.3f)\n",
                name, peer * 1e6, peer / ours);
    const double paused = figures.PausedPeer.empty() ? peer : median(figures.PausedPeer);
    std::printf("BENCH %s_per_exchange_us ours=%.1f peer=%.1f ratio=%.3f goal=%.1f\n", name, ours * 1e6,
                paused * 1e6, paused / ours, Goal);
}

/// The bytes of the frames and their answers of a read and its write-back.
qint64 exchangedBytes(const Measured& m)
{
    qint64 bytes = 0;
    for (const Timing* t : {&m.Read, &m.Write})
        for (const Exchange& e : t->Exchanges)
            bytes += e.Sent + e.Answered;
    return bytes;
}

/// Seconds the frames, their answers and the prescribed pauses of a read and its write-back take on the wire.
double wireSeconds(const Measured& m, qint64 byteNs)
{
    return double(exchangedBytes(m) * byteNs) / 1e9 + m.Read.PrescribedPauses + m.Write.PrescribedPauses;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    BenchGlobals program;
    TGlobalVariables& globals = program.globals;
    Figures reads, writes;
    for (int round = 0; round < Rounds; ++round) {
        const Measured m = measureOnce(globals);
        if (!m.Ok) {
            std::fprintf(stderr, "the set-up over the simulated logger failed\n");
            return 1;
        }
        if (!addRun(reads, m.Read) || !addRun(writes, m.Write)) {
            std::fprintf(stderr, "no pseudo-terminal\n");
            return 1;
        }
    }
    report("setup_read", reads);
    report("setup_write", writes);
    // The whole read and write-back at the rate of the logger's cable, beside the wire time of its bytes and
    // pauses: what is left is the program's own time, and the logger's, which the wire cannot hide.
    std::vector<double> paced, wire;
    qint64 cableBytes = 0, frameBytes = 0;
    double pauses = 0;
    for (int round = 0; round < PacedRounds; ++round) {
        const Measured m = measureOnce(globals, CableBaud);
        if (!m.Ok) {
            std::fprintf(stderr, "the set-up over the paced cable failed\n");
            return 1;
        }
        paced.push_back(m.Read.Wall + m.Write.Wall);
        wire.push_back(wireSeconds(m, 10'000'000'000LL / CableBaud));
        cableBytes = m.CableBytes;
        frameBytes = exchangedBytes(m);
        pauses = m.Read.PrescribedPauses + m.Write.PrescribedPauses;
    }
    std::printf("# setup_read_write_115200_ms: %lld bytes of frames and answers, %.0f ms of prescribed pauses; the "
                "cable carried %lld bytes in all (the live stream's too)\n",
                frameBytes, pauses * 1e3, cableBytes);
    const double pacedMs = median(paced) * 1e3;
    const double wireMs = median(wire) * 1e3;
    std::printf("BENCH setup_read_write_115200_ms ours=%.1f peer=%.1f ratio=%.3f goal=%.1f\n", pacedMs, wireMs,
                wireMs / pacedMs, CableGoal);
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}
