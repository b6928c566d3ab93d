// The logging memory: decoding a 1 MB memory image beside a plain loop that walks the same records and
// reads the same fields, and downloading 64 blocks from the simulated logger, per block, beside a bare
// round trip of the same frame and reply sizes (8 bytes out, 261 back) on a raw pseudo-terminal pair.
//
// The download: ours is TLoggerMemory::Download() over the serial port (the length read and 64 block reads,
// each a frame written, its reply awaited in the event loop, checked and kept), divided by the 65 round
// trips. The simulated logger answers from a thread of its own (BenchDeviceThread.h): its work and its
// event-loop rounds no longer share the program's thread, though the time it takes to answer still lies on
// each round trip's path, as a device's would. The peer is the same 65 round trips on a bare pair with the
// far end answering from its own thread (BenchRoundTrips.h): the same thread wake-ups, no work on the bytes.
// Both are the median of several runs, taken in turn. For reference a comment line shows the one-thread
// looped round trip and the processor time of the program's thread per block.
#include "BenchDeviceThread.h"
#include "BenchLinkGlobals.h"
#include "BenchRoundTrips.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggingMemory.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uLoggerMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Rounds = 5;
constexpr int DownloadRounds = 15;
constexpr int PeerRepeats = 3; // bare runs after each download run
constexpr std::uint32_t LogMask = 0x000303FF; // bits 0..9, 16, 17
constexpr std::uint32_t ModuleMask = 0xF;
constexpr int MemoryBytes = 1 << 20;
constexpr double DecodeGoal = 0.2;   // within 5x of the plain loop
constexpr int Blocks = 64;
constexpr int BlockFrame = 8;
constexpr int BlockReply = 261;
constexpr double DownloadGoal = 0.8;

QByteArray memoryImage()
{
    QList<SimulatedLoggingMemory::Record> records;
    const int size = SimulatedLoggingMemory::encode({}, LogMask, ModuleMask).size();
    for (int n = 0; n < MemoryBytes / size; ++n) {
        SimulatedLoggingMemory::Record r;
        r.Satellites = std::uint8_t(n % 14);
        r.Time = std::uint32_t(n) * 5u;
        r.LatitudeDeg = 51;
        r.LatitudeMin = (n % 6000) / 100.0;
        r.LongitudeDeg = -1;
        r.SpeedKnots100 = std::uint16_t(n % 20000);
        r.HeightCm = n % 5000 - 2500;
        r.LongAcc100 = std::int16_t(n % 200 - 100);
        r.Module = {{n % 100000, -3}, {-n % 5000, 0}, {7, 1}, {n % 77, -1}};
        records << r;
    }
    SimulatedLogger unused;
    SimulatedLoggingMemory memory(unused);
    memory.setRecords(records, LogMask, ModuleMask);
    return memory.data();
}

std::uint32_t be(const unsigned char* p, int width)
{
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[i];
    return v;
}

/// The peer: the same records walked by hand, the same fields read into the same number of columns.
double plainLoop(const QByteArray& image, std::vector<std::vector<double>>& columns)
{
    static constexpr int Widths[] = {1, 3, 4, 4, 2, 2, 3, 2, 2, 2, 1, 1, 4, 4, 4, 4};
    int size = 0;
    for (const int width : Widths)
        size += width;
    const qsizetype records = image.size() / size;
    columns.assign(17, std::vector<double>(std::size_t(records)));
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.constData());
    for (qsizetype n = 0; n < records; ++n) {
        const unsigned char* p = bytes + n * size;
        std::size_t c = 0;
        for (const int width : Widths) {
            columns[c][std::size_t(n)] = double(be(p, width)) / 100.0;
            if (c == 0)
                columns[++c][std::size_t(n)] = p[0] >= 128;
            p += width;
            ++c;
        }
    }
    return double(records);
}

double bestDecode(const QByteArray& image, qint64& records)
{
    double best = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const LoggerMemory::TDecodedMemory m =
            LoggerMemory::DecodeRecords(image, std::uint32_t(image.size()), LogMask, ModuleMask, 0);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
        records = m.Records;
    }
    return best;
}

double bestPlain(const QByteArray& image, qint64& records)
{
    double best = 1e9;
    std::vector<std::vector<double>> columns;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        records = qint64(plainLoop(image, columns));
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The logger with its logging memory, on the device's thread.
struct MemoryDevice {
    SimulatedLogger sim;
    SimulatedLoggingMemory memory{sim};
    MemoryDevice()
    {
        sim.setSerialOutputOn(false);
        memory.setRecords({}, 0, 0);
        memory.setLength(std::uint32_t(Blocks * LoggerMemory::BlockSize - 1));
    }
};

/// Seconds per round trip of one download (-1 when it failed); cpu: the program thread's processor seconds.
double downloadBlock(TGlobalVariables& globals, double& cpu)
{
    DeviceThread<MemoryDevice> device;
    const QString path = device.call([](MemoryDevice& d) { return d.sim.isOpen() ? d.sim.devicePath() : QString(); });
    if (path.isEmpty())
        return -1;
    TCOMPort port;
    port.Comm1().setPortName(path);
    if (!port.Comm1().open().ok)
        return -1;
    TComms comms;
    TCommandLayer layer(port, comms);
    TLoggerCommands commands(layer, globals.ZAVOType);
    TLoggerMemory logger(commands, layer);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuStart = threadCpuNs();
    const TLoggerMemory::TDownload d = logger.Download();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    cpu = double(threadCpuNs() - cpuStart) / 1e9 / (Blocks + 1);
    port.Close();
    if (!d.ok() || device.call([](MemoryDevice& m) { return m.memory.BlockReads; }) != Blocks)
        return -1;
    return seconds / (Blocks + 1); // the length read is one more round trip
}

struct DownloadFigures {
    double Ours = -1;
    double Peer = -1;
    double Looped = -1;
    double Cpu = -1;
};

DownloadFigures download(TGlobalVariables& globals)
{
    // The length read (8 out, 8 back: FF 01 count, 3 bytes, CRC) and the blocks.
    std::vector<RoundTrip> trips{{BlockFrame, 8}};
    trips.insert(trips.end(), Blocks, RoundTrip{BlockFrame, BlockReply});
    std::vector<double> ours, peer, looped, cpus;
    for (int round = 0; round < DownloadRounds; ++round) {
        double cpu = 0;
        const double block = downloadBlock(globals, cpu);
        if (block <= 0)
            return {};
        ours.push_back(block);
        cpus.push_back(cpu);
        for (int repeat = 0; repeat < PeerRepeats; ++repeat) {
            Pty pty;
            const double answered = pty.slave >= 0 ? answeredRoundTrips(pty, trips) : -1;
            Pty loopPty;
            const double loop = loopPty.slave >= 0 ? loopedRoundTrips(loopPty, trips) : -1;
            if (answered <= 0 || loop <= 0)
                return {};
            peer.push_back(answered / double(trips.size()));
            looped.push_back(loop / double(trips.size()));
        }
    }
    return {median(ours), median(peer), median(looped), median(cpus)};
}
} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    BenchGlobals program;
    const QByteArray image = memoryImage();
    qint64 ours = 0, peer = 0;
    const double decode = bestDecode(image, ours);
    const double plain = bestPlain(image, peer);
    if (ours != peer) {
        std::fprintf(stderr, "the decoder and the plain loop disagree on the records: %lld %lld\n", ours, peer);
        return 1;
    }
    std::printf("# decode: %lld records of %d bytes\n", ours, int(image.size() / std::max<qint64>(1, ours)));
    std::printf("BENCH loggermemory_decode_1MB_ms ours=%.2f peer=%.2f ratio=%.3f goal=%.1f\n", decode * 1e3,
                plain * 1e3, plain / decode, DecodeGoal);
    const DownloadFigures d = download(program.globals);
    if (d.Ours <= 0) {
        std::fprintf(stderr, "the download over the simulated logger failed\n");
        return 1;
    }
    std::printf("# download: one-thread looped round trip %.1f us, program thread's processor time %.1f us per block\n",
                d.Looped * 1e6, d.Cpu * 1e6);
    std::printf("BENCH loggermemory_download_per_block_us ours=%.1f peer=%.1f ratio=%.3f goal=%.3f\n", d.Ours * 1e6,
                d.Peer * 1e6, d.Peer / d.Ours, DownloadGoal);
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}
