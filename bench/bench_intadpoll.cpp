// Live A/D polls per second: the internal A/D set-up's exchange (command 31 and its 20-byte reply, decoded)
// against the simulated logger on a pseudo-terminal, beside a bare round trip of the same byte counts on a
// raw pseudo-terminal pair in the same run. Figures are microseconds per poll, best of several runs.
#include "BenchPty.h"

#include "support/SimulatedInternalAD.h"
#include "support/SimulatedLogger.h"

#include "core/uGlobal_Variables.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "loggersetup/uInternalADRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <poll.h>

namespace
{
constexpr int Polls = 200;
constexpr int Runs = 3;
constexpr int RequestBytes = 5;
constexpr int ReplyBytes = 20;

// A single read may return only part of the message, so the loop continues until count bytes are
// in. The 1000 ms limit applies to each wait, not to the whole message; a timeout, an error or end
// of file gives false.
bool readExactly(int fd, char* into, int count)
{
    int got = 0;
    while (got < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            return false;
        const ssize_t n = ::read(fd, into + got, std::size_t(count - got));
        if (n <= 0)
            return false;
        got += int(n);
    }
    return true;
}

// One thread plays both ends in turn: 5 bytes go from slave to master, then 20 come back. Each
// write must therefore complete before its reader runs, which these short messages allow.
double peerMicros(Pty& pty)
{
    // The third byte, 0x1F, is command 31. Nothing on this side interprets the bytes; only their
    // count matters.
    char request[RequestBytes] = {0x07, 0x05, 0x1F, 0x00, 0x00};
    char reply[ReplyBytes] = {};
    char buffer[ReplyBytes];
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Polls; ++i) {
        if (::write(pty.slave, request, RequestBytes) != RequestBytes || !readExactly(pty.master, buffer, RequestBytes)
            || ::write(pty.master, reply, ReplyBytes) != ReplyBytes || !readExactly(pty.slave, buffer, ReplyBytes))
            return -1;
    }
    // Nanoseconds to microseconds, then per poll: 4,000,000 ns over 200 polls gives 20.
    return double(clock.nsecsElapsed()) / 1000.0 / Polls;
}

double oursMicros(TCommandLayer& layer)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Polls; ++i) {
        const TCommandResult reply = layer.SendRequest(IntAD::LiveCommand, IntAD::LiveFrameLength, QByteArrayView(),
                                                       false, true, 5, IntAD::LiveReplyLength);
        // Decoding is inside the timed loop, and the channel index wraps so that successive polls
        // take the channels in turn.
        if (!reply.ok() || !DecodeIntADLiveValue(reply.Value, i % IntAD::Channels))
            return -1;
    }
    return double(clock.nsecsElapsed()) / 1000.0 / Polls;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    GlobalVariables = &globals;
    SimulatedLogger sim;
    sim.setSerialOutputOn(false);
    SimulatedInternalAD ad(sim);
    ad.Values = {1.0f, 2.0f, 3.0f, 4.0f};
    TCOMPort port;
    TComms comms;
    TCommandLayer layer(port, comms);
    port.Comm1().setPortName(sim.devicePath());
    if (!port.Comm1().open().ok) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sim.devicePath()));
        return 1;
    }
    Pty pty;
    double ours = 1e12;
    double peer = 1e12;
    // Both sides are timed in every run, so a change in the machine's load tends to reach both.
    for (int run = 0; run < Runs; ++run) {
        const double o = oursMicros(layer);
        const double p = peerMicros(pty);
        // Tested before the minimum is taken, since -1 would otherwise win as the best time.
        if (o < 0 || p < 0) {
            std::fprintf(stderr, "a poll went unanswered\n");
            return 1;
        }
        ours = std::min(ours, o);
        peer = std::min(peer, p);
    }
    std::printf("BENCH intad_live_poll_us ours=%.1f peer=%.1f ratio=%.3f goal=0.5\n", ours, peer, peer / ours);
    // Rates invert the times, so ours over peer in polls per second equals peer over ours in
    // microseconds: 40 against 20 gives 25000 against 50000, ratio 0.5 on both lines.
    std::printf("BENCH intad_live_polls_per_s ours=%.0f peer=%.0f ratio=%.3f goal=0.5\n", 1e6 / ours, 1e6 / peer,
                peer / ours);
    return 0;
}
