// The live link's speed.
//  - Decode throughput: a recorded stream of the simulated logger (main and extra-channel packet per sample at
//    100 Hz, the fastest rate a logger sends: satellites, time, position, speed, heading, height, vertical
//    velocity, both accelerations and four extra channels, 75 bytes a sample, as much as 115200 baud carries
//    at that rate with room to spare) fed to the live-stream reader, beside the real time that stream covers.
//  - Latency: from the last byte of a sample written on a pseudo-terminal to the live reader's sample event
//    in the program (serial port, event loop, framing, decoding), beside a bare echo round trip of the same
//    bytes over a raw pseudo-terminal (read on one side, written back, read again) in the same run.
#include "BenchLinkGlobals.h"
#include "BenchPty.h"
#include "support/SimulatedLogger.h"

#include "link/uCOMPort.h"
#include "link/uComms.h"
#include "link/uLiveReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int RecordedSamples = 30000; // five minutes at 100 Hz
constexpr int DecodeRuns = 5;
constexpr int LatencyRounds = 300;

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool readExactly(int fd, qsizetype count, char* buffer)
{
    qsizetype done = 0;
    while (done < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer + done, static_cast<size_t>(count - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A typical 100 Hz sample of a third-generation logger with four extra channels.
void fillLogger(SimulatedLogger& logger)
{
    logger.Mask1 = 0x3FF;
    logger.Mask2 = 0;
    logger.ExtraMask = 0xF;
    logger.TimeStep = 1;
    logger.Current.Latitude = 309012345;
    logger.Current.Longitude = 6054321;
    logger.Current.Velocity = 2160;
    logger.Current.Heading = 9000;
}

QByteArray recordStream(SimulatedLogger& logger, int samples)
{
    QByteArray stream;
    for (int i = 0; i < samples; ++i) {
        logger.Current.Velocity = static_cast<std::uint16_t>(2000 + i % 300);
        logger.Current.Heading = static_cast<std::uint16_t>((i * 7) % 36000);
        logger.Current.Time = (logger.Current.Time + 1) % 8640000;
        stream += logger.mainPacket();
        stream += logger.extraPacket();
    }
    return stream;
}

double decodeSeconds(TLiveReader& reader, const QByteArray& stream, int& samples)
{
    samples = 0;
    const QMetaObject::Connection counter = QObject::connect(&reader, &TLiveReader::sampleReady, [&] { ++samples; });
    QElapsedTimer timer;
    timer.start();
    reader.Feed(stream);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QObject::disconnect(counter);
    return seconds;
}

// Microseconds from writing one sample on the master side to the reader's sample event.
std::vector<double> readerLatencies(Pty& pty, TLiveReader& reader, SimulatedLogger& logger)
{
    std::vector<double> latencies;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    QObject::connect(&reader, &TLiveReader::sampleReady, &loop, [&] {
        latencies.push_back(double(timer.nsecsElapsed()) / 1e3);
        loop.quit();
    });
    for (int i = 0; i < LatencyRounds; ++i) {
        logger.Current.Time = (logger.Current.Time + 1) % 8640000;
        const QByteArray sample = logger.mainPacket() + logger.extraPacket();
        QCoreApplication::processEvents();
        const std::size_t before = latencies.size();
        timer.start();
        if (!writeAll(pty.master, sample))
            break;
        guard.start(2000);
        if (latencies.size() == before)
            loop.exec();
        guard.stop();
        if (latencies.size() == before)
            break;
    }
    return latencies;
}

// Microseconds of a bare round trip of the same bytes: master -> slave, slave -> master.
std::vector<double> echoLatencies(Pty& pty, qsizetype length)
{
    std::vector<double> latencies;
    QByteArray bytes(length, '\x5A');
    QByteArray buffer(length, '\0');
    for (int i = 0; i < LatencyRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!writeAll(pty.master, bytes) || !readExactly(pty.slave, length, buffer.data()) ||
            !writeAll(pty.slave, buffer) || !readExactly(pty.master, length, buffer.data()))
            break;
        latencies.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return latencies;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    BenchGlobals program;
    TGlobalVariables& globals = program.globals;
    TMathsFunctions& maths = program.maths;
    globals.RealTimeMode = true;

    SimulatedLogger logger;
    fillLogger(logger);
    const QByteArray stream = recordStream(logger, RecordedSamples);

    TCOMPort port;
    TComms comms;
    comms.ChannelNamesRead = true; // no channel-name conversation in the middle of the timing
    TLiveReader reader(port, comms, globals, &maths);
    double best = 1e9;
    int samples = 0;
    for (int run = 0; run < DecodeRuns; ++run)
        best = std::min(best, decodeSeconds(reader, stream, samples));
    if (samples != RecordedSamples) {
        std::fprintf(stderr, "decoded %d of %d samples\n", samples, RecordedSamples);
        return 1;
    }
    const double realTime = RecordedSamples / 100.0;
    std::printf("BENCH live_decode_vs_100hz ours=%.4f peer=%.1f ratio=%.0f goal=10000\n", best, realTime,
                realTime / best);

    Pty pty;
    if (pty.slave < 0) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    const qsizetype sampleLength = logger.mainPacket().size() + logger.extraPacket().size();
    const std::vector<double> echo = echoLatencies(pty, sampleLength);

    port.Comm1().setPortName(pty.slavePath);
    if (!port.Comm1().open().ok) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(pty.slavePath));
        return 1;
    }
    reader.Attach();
    const std::vector<double> ours = readerLatencies(pty, reader, logger);
    if (ours.size() < LatencyRounds || echo.size() < LatencyRounds) {
        std::fprintf(stderr, "latency rounds lost: ours %zu, echo %zu\n", ours.size(), echo.size());
        return 1;
    }
    const double o = median(ours);
    const double p = median(echo);
    std::printf("BENCH live_pty_latency_us ours=%.1f peer=%.1f ratio=%.2f goal=0.5\n", o, p, p / o);
    return 0;
}
