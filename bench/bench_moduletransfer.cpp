// The module program's transfers against the simulated module on a pseudo-terminal, each beside bare
// request/reply round trips of the same sizes over a raw pseudo-terminal in the same run:
//  - the fast read of the 128 KB image (128 requests of 12 bytes, replies of 1030 bytes);
//  - the normal read of the 4096-byte settings memory (16 requests of 8 bytes, replies of 261 bytes).
// The peer is what the pty itself costs; ours adds the serial port, the event loop, the framing and checks.
#include "BenchPty.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedModule.h"

#include "core/uRegistryRoutines.h"
#include "moduleprogram/COMPortUnit.h"
#include "moduleprogram/uGlobal_Variables.h"
#include "moduleprogram/uLoggerSetup.h"
#include "moduleprogram/uModuleState.h"
#include "moduleprogram/uSTR71x.h"
#include "moduleprogram/uZAVO_Comms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{
constexpr int Runs = 5;

// Bare round trips: the request goes in at the slave, is read at the master, the reply goes back.
struct RawPty : Pty {
    static void readExactly(int fd, char* buffer, int count)
    {
        int got = 0;
        while (got < count) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 1000);
            const ssize_t n = ::read(fd, buffer + got, count - got);
            if (n > 0)
                got += int(n);
        }
    }
    static void writeAll(int fd, const char* buffer, int count)
    {
        int put = 0;
        while (put < count) {
            const ssize_t n = ::write(fd, buffer + put, count - put);
            if (n > 0)
                put += int(n);
        }
    }
    // Milliseconds for rounds request/reply round trips.
    double roundTrips(int rounds, int requestSize, int replySize)
    {
        std::vector<char> request(requestSize, '\x04');
        std::vector<char> reply(replySize, '\x5A');
        std::vector<char> buffer(std::max(requestSize, replySize));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < rounds; ++i) {
            writeAll(slave, request.data(), requestSize);
            readExactly(master, buffer.data(), requestSize);
            writeAll(master, reply.data(), replySize);
            readExactly(slave, buffer.data(), replySize);
        }
        return clock.nsecsElapsed() / 1e6;
    }
};

struct Figures {
    bool Ok = true;
    double Ours = 1e300; ///< best of the runs, ms
    double Peer = 1e300;
};

// Best of Runs for ours (which also says whether its bytes were right) and the peer, taken in turns.
Figures measure(const std::function<bool()>& ours, const std::function<double()>& peer)
{
    Figures figures;
    for (int run = 0; run < Runs && figures.Ok; ++run) {
        QElapsedTimer clock;
        clock.start();
        figures.Ok = ours();
        figures.Ours = std::min(figures.Ours, clock.nsecsElapsed() / 1e6);
        figures.Peer = std::min(figures.Peer, peer());
    }
    return figures;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    SimulatedModule module;
    module.setNoisy(false);
    module.UsbUnit = true;
    QString path = module.devicePath();
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QLatin1String(Ostrelle::TCOMPortForm::UsbUnitPortName),
                                 path, RegistryWrite, true);
    Ostrelle::TModuleState state;
    Ostrelle::TCOMPortForm ports;
    ports.SelectPort(path);
    Ostrelle::TZAVO_Comms link(ports.Comm1());
    Ostrelle::TFastTransfer fast(state, link, ports);
    Ostrelle::TGlobalVariables globals;
    Ostrelle::TLoggerSetup setup(state, link, ports, fast, globals);
    RawPty peer;

    // Identify and unlock once (a calibration request ends right after the unlock).
    state.Unit.UnitType = 4;
    if (!fast.FastTransfer(2, true)) {
        std::fprintf(stderr, "fast transfer set-up failed\n");
        return 1;
    }
    const Figures fastRead = measure([&] { return fast.ReadImageFast() && state.Unit.Image.left(0x20000) == module.FastMemory; },
                                     [&] { return peer.roundTrips(128, 12, 1030); });
    if (!fastRead.Ok) {
        std::fprintf(stderr, "fast read gave other bytes\n");
        return 1;
    }
    std::printf("BENCH module_fast_read_128k_ms ours=%.1f peer=%.1f ratio=%.2f goal=0.5\n", fastRead.Ours, fastRead.Peer,
                fastRead.Peer / fastRead.Ours);

    // The normal read at 115200 after the settings protocol's unlock.
    module.UsbUnit = false;
    ports.Comm1().close();
    ports.Comm1().setBaudRate(115200);
    (void)ports.Comm1().open();
    if (setup.GetSeed() < 0) {
        std::fprintf(stderr, "seed failed\n");
        return 1;
    }
    const Figures normalRead = measure([&] { return setup.Download() && state.Unit.Image.left(4096) == module.Memory; },
                                       [&] { return peer.roundTrips(16, 8, 261); });
    if (!normalRead.Ok) {
        std::fprintf(stderr, "normal read gave other bytes\n");
        return 1;
    }
    std::printf("BENCH module_normal_read_4k_ms ours=%.2f peer=%.2f ratio=%.2f goal=0.5\n", normalRead.Ours,
                normalRead.Peer, normalRead.Peer / normalRead.Ours);
    return 0;
}
