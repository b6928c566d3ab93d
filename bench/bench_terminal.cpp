// The terminal's receive speed: 1 MiB sent by the simulated logger on its pseudo-terminal until the terminal
// shows its last bytes in the Hex view, beside a plain loop on the same pseudo-terminal in the same run that
// reads the bytes and turns them into the same hex text. Memory: the process's anonymous resident size (heap
// and other private pages) after a further 4 MiB against after the first, to show the views stay bounded.
#include "support/SimulatedLogger.h"

#include "core/uGlobal_Variables.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uTerminal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{
constexpr int TimeLimitMs = 60000;
constexpr qsizetype Payload = 1024 * 1024;
constexpr int Runs = 3;

QByteArray payload(int seed)
{
    QByteArray bytes(Payload, '\0');
    for (qsizetype i = 0; i < Payload; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return bytes;
}

QString hexTail(const QByteArray& bytes)
{
    QString text;
    for (const char byte : bytes.right(8))
        text += QStringLiteral("%1 ").arg(static_cast<std::uint8_t>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The process's anonymous resident memory (its heap, stacks and other private pages), in MiB: what the
/// terminal holds. Library pages first read in a later run are the system's file cache, not growth.
double anonymousMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The terminal: from the first byte written until the Hex view shows the last ones.
double terminalRun(SimulatedLogger& sim, TTerminalForm& terminal, const QByteArray& bytes)
{
    const QString tail = hexTail(bytes);
    auto* memo = terminal.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QElapsedTimer clock;
    clock.start();
    sim.writeRaw(bytes);
    // The view breaks long lines for display only: the shown text without its breaks must end in the tail.
    const auto shown = [&] {
        QString text = memo->toPlainText();
        text.remove(QLatin1Char('\n'));
        text.remove(QChar::LineSeparator);
        return text.endsWith(tail);
    };
    while (!(terminal.ReceiveViewText().endsWith(tail) && shown())) {
        if (clock.elapsed() > TimeLimitMs) return -1.0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// The peer: read the same pseudo-terminal with plain reads and build the same hex text.
double peerRun(SimulatedLogger& sim, int fd, const QByteArray& bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    QByteArray text;
    text.reserve(bytes.size() * 3);
    qsizetype received = 0;
    char buffer[65536];
    QElapsedTimer clock;
    clock.start();
    sim.writeRaw(bytes);
    while (received < bytes.size()) {
        QCoreApplication::processEvents(); // the simulator writes from the event loop
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1) <= 0)
            continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        for (ssize_t i = 0; i < n; ++i) {
            const auto value = static_cast<std::uint8_t>(buffer[i]);
            const char three[3] = {Digits[value >> 4], Digits[value & 0x0F], ' '};
            text.append(three, 3);
        }
        received += n;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!text.endsWith(hexTail(bytes).toLatin1()))
        std::fprintf(stderr, "peer read different bytes\n");
    return ms;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    GlobalVariables = &globals;
    QTemporaryDir folder;
    SimulatedLogger sim;
    sim.setSerialOutputOn(false);

    double peerBest = 1e12;
    {
        const int fd = ::open(sim.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios raw{};
        tcgetattr(fd, &raw);
        cfmakeraw(&raw);
        tcsetattr(fd, TCSANOW, &raw);
        for (int run = 0; run < Runs; ++run)
            peerBest = std::min(peerBest, peerRun(sim, fd, payload(run)));
        ::close(fd);
    }

    TCOMPort port;
    TComms comms;
    TCommandLayer layer(port, comms);
    TGPSCommands gps(layer, globals.ZAVOType);
    port.Comm1().setPortName(sim.devicePath());
    if (!port.Comm1().open().ok) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sim.devicePath()));
        return 1;
    }
    TTerminalHooks hooks;
    hooks.DataFolder = folder.path();
    auto* terminal = new TTerminalForm(port, comms, gps, std::move(hooks));
    QObject::connect(&port.Comm1(), &SerialPort::rxChar, terminal, &TTerminalForm::ReceiveText);
    terminal->findChild<QAbstractButton*>(QStringLiteral("Output_RadioGroup1"))->click(); // Hex
    terminal->resize(1200, 600);
    terminal->show();

    double oursBest = 1e12;
    for (int run = 0; run < Runs; ++run) {
        const double ms = terminalRun(sim, *terminal, payload(run));
        if (ms < 0) {
            std::fprintf(stderr, "the terminal did not show the last bytes within %d s\n", TimeLimitMs / 1000);
            return 1;
        }
        oursBest = std::min(oursBest, ms);
    }
    const double afterFirst = anonymousMiB();
    const double residentAfterFirst = residentMiB();
    for (int run = 0; run < 4; ++run)
        (void)terminalRun(sim, *terminal, payload(10 + run));
    const double afterMore = anonymousMiB();
    const double residentAfterMore = residentMiB();

    std::printf("BENCH terminal_receive_hex_1mib_ms ours=%.1f peer=%.1f ratio=%.3f goal=0.333\n", oursBest, peerBest,
                peerBest / oursBest);
    std::printf("# terminal_receive_memory_growth_4mib_mb with library pages read meanwhile: %.1f\n",
                residentAfterMore - residentAfterFirst);
    std::printf("BENCH terminal_receive_memory_growth_4mib_mb ours=%.1f peer=0 ratio=none goal=flat\n",
                afterMore - afterFirst);
    terminal->close();
    delete terminal;
    GlobalVariables = nullptr;
    return 0;
}
