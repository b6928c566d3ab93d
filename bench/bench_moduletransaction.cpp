// The cost of one module exchange. One ModuleTransaction (a group written to a module channel: command 32,
// command 33 with the data, echo check, decode into the model) against the simulated logger on a
// pseudo-terminal, beside the same two logger commands sent bare through the command layer on the same port
// in the same run. The module layer should add little to the two round trips it is made of.
#include "BenchLinkGlobals.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "loggersetup/uLoggerSettings.h"
#include "modules/uModuleTransaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Rounds = 200;
constexpr int Runs = 3;
constexpr std::uint32_t Serial = 123456;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray name(int round)
{
    return QStringLiteral("Chan%1").arg(round % 10000, 4, 10, QLatin1Char('0')).toLatin1();
}

// Microseconds per transaction.
std::vector<double> transactions(TModuleExchange& exchange, bool& ok)
{
    std::vector<double> times;
    for (int i = 0; i < Rounds && ok; ++i) {
        const QByteArray data = name(i);
        QElapsedTimer timer;
        timer.start();
        ok = exchange.WriteGroup(1, 2, ModuleBusFrames::NameGroup, data).ok();
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return times;
}

// Microseconds per pair of bare commands carrying the same frames.
std::vector<double> bareRoundTrips(TCommandLayer& layer, bool& ok)
{
    using namespace ModuleBusFrames;
    const std::uint32_t id = Identifier(Serial, NameGroup | WriteGroupFlag, 2);
    const QByteArray request = RequestData(id);
    std::vector<double> times;
    for (int i = 0; i < Rounds && ok; ++i) {
        const QByteArray fetch = FetchData(0x88, id | FetchFlag, name(i));
        QElapsedTimer timer;
        timer.start();
        ok = layer.SendRequest(RequestCommand, RequestFrameLength, request, false, true, 1, RequestReplyLength).ok();
        ok = ok && layer.SendRequest(FetchCommand, 18, fetch, false, true, 2, FetchReplyLength).Value.size() ==
                       FetchAnswerLength;
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return times;
}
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
    info.Module(1).SerialNumber = Serial;
    info.Module(1).Kind = 4;
    info.Module(1).MakeChannels(10);
    TModuleExchange exchange(layer, info);

    double ours = 1e12;
    double peer = 1e12;
    bool ok = true;
    for (int run = 0; run < Runs && ok; ++run) {
        peer = std::min(peer, median(bareRoundTrips(layer, ok)));
        ours = std::min(ours, median(transactions(exchange, ok)));
    }
    if (!ok || info.Module(1).Channels[1].NameText() != QString::fromLatin1(name(Rounds - 1))) {
        std::fprintf(stderr, "an exchange failed\n");
        return 1;
    }
    std::printf("BENCH module_transaction_us ours=%.1f peer=%.1f ratio=%.2f goal=0.8\n", ours, peer, peer / ours);
    return 0;
}
