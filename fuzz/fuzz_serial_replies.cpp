// Feeds arbitrary bytes, as a serial port delivers them in pieces, to the reply assembly of the logger link
// (TCommandLayer::ReadReply) and of the module program's link (TZAVO_Comms::ReadReply, with the early end on a
// locked unit's refusal that its block reads use). The input is a flags byte (bit 0: the module program's link),
// a count n of reads (at most 8) and their n reply lengths, then the stream as FuzzChunks cuts it. Each read
// gives exactly the length asked for or nothing, and no byte is lost, doubled or moved: what the reads took
// followed by what stays queued is the stream.
#include "core/uGlobal_Variables.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "moduleprogram/uModuleFrames.h"
#include "moduleprogram/uZAVO_Comms.h"
#include "platform/SerialPort.h"
#include "platform/Waiting.h"

#include "FuzzApplication.h"
#include "FuzzChunks.h"
#include "FuzzSerialLine.h"

#include <cstdlib>
#include <functional>

namespace FuzzSerialReplies
{
namespace
{
// Long enough for a piece to cross the pseudo-terminal, short enough for a read that waits for bytes that
// never come.
constexpr int ReplyTimeoutMs = 5;
// What the line may take at most to hand over what was written, on a busy machine.
constexpr int SettleMs = 5000;
constexpr int MaxReads = 8;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Environment {
    QCoreApplication& application = fuzzApplication();
    FuzzSerialLine loggerLine;
    FuzzSerialLine moduleLine;
    TCOMPort loggerPort;
    TComms comms;
    TCommandLayer layer{loggerPort, comms};
    SerialPort modulePort;
    Ostrelle::TZAVO_Comms module{modulePort};
    Environment()
    {
        require(loggerLine.isOpen() && moduleLine.isOpen());
        loggerPort.Comm1().setPortName(loggerLine.portPath());
        require(loggerPort.Comm1().open().ok);
        layer.SetReplyTimeout(ReplyTimeoutMs);
        modulePort.setPortName(moduleLine.portPath());
        require(modulePort.open().ok);
        module.SetReplyTimeout(ReplyTimeoutMs);
    }
};

Environment& environment()
{
    static Environment* env = new Environment;
    return *env;
}

/// Reads with the lengths asked; a read that cannot be served once the whole stream is in is tried only once.
QByteArray readAll(const QList<int>& counts, const FuzzSerialLine& line, const std::function<qint64()>& queued,
                   const std::function<QByteArray(int)>& read)
{
    QByteArray taken;
    bool waitedInVain = false;
    for (const int count : counts) {
        if (line.done() && queued() < count && std::exchange(waitedInVain, true))
            continue;
        const QByteArray reply = read(count);
        require(reply.isEmpty() || reply.size() == count);
        taken += reply;
    }
    return taken;
}

void settle(const FuzzSerialLine& line, const std::function<qint64()>& queued, qint64 expected)
{
    const Waiting::WaitResult settled =
        Waiting::waitUntil([&] { return line.done() && queued() >= expected; }, SettleMs);
    require(settled == Waiting::WaitResult::Done && queued() == expected);
}

void loggerLink(Environment& env, const QList<int>& counts, const FuzzStream& stream)
{
    SerialPort& port = env.loggerPort.Comm1();
    const auto queued = [&port] { return port.fetchPending(); };
    env.loggerLine.feed(stream.Pieces);
    QByteArray taken =
        readAll(counts, env.loggerLine, queued, [&env](int count) { return env.layer.ReadReply(count); });
    settle(env.loggerLine, queued, stream.Bytes.size() - taken.size());
    taken += port.readAll();
    require(taken == stream.Bytes);
}

void moduleLink(Environment& env, const QList<int>& counts, const FuzzStream& stream)
{
    // A locked unit's refusal ends the wait for a block at once, as a block read does.
    const auto refused = [](QByteArrayView queued) {
        return queued.size() >= Ostrelle::ModuleFrames::WriteReplyLength &&
               Ostrelle::ModuleFrames::checkWriteReply(queued.first(Ostrelle::ModuleFrames::WriteReplyLength)).Check ==
                   Ostrelle::ModuleFrames::ReplyCheck::Locked;
    };
    const auto queued = [&env] { return qint64(env.module.Queued().size()); };
    env.moduleLine.feed(stream.Pieces);
    QByteArray taken = readAll(counts, env.moduleLine, queued,
                               [&env, &refused](int count) { return env.module.ReadReply(count, refused); });
    settle(env.moduleLine, queued, stream.Bytes.size() - taken.size());
    const QByteArray rest = env.module.Queued().toByteArray();
    if (!rest.isEmpty())
        require(env.module.ReadReply(rest.size()) == rest);
    require(taken + rest == stream.Bytes && env.module.Queued().isEmpty());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    Environment& env = environment();
    const bool modulePath = (data[0] & 1) != 0;
    const std::size_t reads = std::min<std::size_t>(data[1] % (MaxReads + 1), size - 2);
    QList<int> counts;
    for (std::size_t i = 0; i < reads; ++i)
        counts << data[2 + i];
    const FuzzStream stream = fuzzStream(data + 2 + reads, size - 2 - reads);
    if (modulePath)
        moduleLink(env, counts, stream);
    else
        loggerLink(env, counts, stream);
    return 0;
}
} // namespace FuzzSerialReplies
