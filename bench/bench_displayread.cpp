// A full read of a multi-function display (120 parameter names, 32 CAN names, presets) through the program's
// read sequence against the simulated logger and display on a pseudo-terminal, beside the same number of bare
// ModuleTransaction calls in a loop in the same run. The sequence should add no idle time between its steps.
#include "BenchLinkGlobals.h"
#include "support/SimulatedDisplay.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "loggersetup/uLoggerSettings.h"
#include "modules/uMFDSequences.h"
#include "modules/uModuleTransaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace
{
// A read takes 12 ms or three times that here, for both sides alike, by where the threads happen to run: the
// best of a few more runs finds both at their quick.
constexpr int Runs = 12;
constexpr std::uint32_t DisplaySerial = 222222;
constexpr int Slot = 2;
} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    [[maybe_unused]] BenchGlobals program;

    SimulatedLogger sim;
    SimulatedLoggerSettings settings(sim);
    if (!sim.isOpen() || !settings.load(QStringLiteral("third-generation"))) {
        std::fprintf(stderr, "no simulated logger\n");
        return 1;
    }
    QList<SimModule> modules = settings.profile().BusModules;
    SimModule module;
    module.Serial = DisplaySerial;
    module.Kind = 44;
    modules << module;
    settings.Bus.load(modules);
    SimulatedDisplay display(18);
    display.setCANNames(32);
    display.attach(settings.Bus, DisplaySerial);

    TCOMPort port;
    port.Comm1().setPortName(sim.devicePath());
    if (!port.Comm1().open().ok) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sim.devicePath()));
        return 1;
    }
    TComms comms;
    TCommandLayer layer(port, comms);
    Progress().ClearAbort();
    TZAVO_Info info;
    info.Module(Slot).SerialNumber = DisplaySerial;
    info.Module(Slot).Kind = 44;
    TModuleExchange exchange(layer, info);
    MFD::TModuleDisplayBus bus(exchange, Slot);
    MFD::TDisplayExchange displayExchange(bus);

    double ours = 1e12, peer = 1e12;
    qsizetype exchanges = 0;
    for (int run = 0; run < Runs; ++run) {
        MFD::TMFDInfo image;
        display.relock();
        const qsizetype before = display.Frames.size();
        QElapsedTimer timer;
        timer.start();
        if (MFD::TMFDReader(displayExchange, image).Run() != MFD::TOutcome::Done || image.CANCount != 32) {
            std::fprintf(stderr, "the read failed\n");
            return 1;
        }
        ours = std::min(ours, double(timer.nsecsElapsed()) / 1e6);
        exchanges = display.Frames.size() - before;

        const QByteArray read("\x05\x07", 2);
        timer.restart();
        for (qsizetype i = 0; i < exchanges; ++i)
            if (!exchange.ModuleTransaction(Slot, 1, TModuleExchange::ParameterWaits, read, 2, 8).ok()) {
                std::fprintf(stderr, "a bare exchange failed\n");
                return 1;
            }
        peer = std::min(peer, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("BENCH display_full_read_ms ours=%.1f peer=%.1f ratio=%.2f goal=0.91 (%lld exchanges)\n", ours, peer,
                peer / ours, static_cast<long long>(exchanges));
    return 0;
}
