// Feeds arbitrary bytes to the running program's hand-over service as a second start would send them over
// its local socket. A damaged frame is dropped without a crash; a frame taken gives arguments no longer, in
// all, than the bytes that carried them.
#include "core/uSingleInstance.h"

#include "FuzzApplication.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace FuzzHandover
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Environment {
    QCoreApplication& app = fuzzApplication();
    QTemporaryDir runtime;
    QString caption;
    std::unique_ptr<TSingleInstance> instance;
    qsizetype lastSize = 0;
    Environment()
    {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // The start-up lock and the socket go to the temporary folder: this run's own, not the shared one.
        qputenv("TMPDIR", runtime.path().toLocal8Bit());
        caption = QStringLiteral("zavo fuzz hand-over %1").arg(::getpid());
        instance = std::make_unique<TSingleInstance>(caption);
        require(instance->Check({}) == TSingleInstance::Outcome::First);
        (void)instance->TakePending();
        QObject::connect(instance.get(), &TSingleInstance::handOver, [this](const QStringList& arguments) {
            qsizetype total = 0;
            for (const QString& argument : arguments)
                total += argument.toUtf8().size();
            require(total <= lastSize);
        });
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment env;
    env.lastSize = qsizetype(size);
    QLocalSocket socket;
    socket.connectToServer(TSingleInstance::ServerName(env.caption));
    if (!socket.waitForConnected(1000))
        return 0;
    socket.write(reinterpret_cast<const char*>(data), qint64(size));
    (void)socket.waitForBytesWritten(1000);
    // The service reads as the event loop runs; a few turns let it take what was sent.
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
    socket.abort();
    QCoreApplication::processEvents();
    return 0;
}
} // namespace FuzzHandover
