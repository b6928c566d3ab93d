// Feeds arbitrary bytes to a member of the programs' notice bus as another program's connection would carry
// them. A damaged or oversized frame closes that connection without a crash; a notice taken is no longer
// than the limit.
#include "platform/ProgramBus.h"

#include "FuzzApplication.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace FuzzProgrambus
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
    QTemporaryDir folder;
    std::unique_ptr<ProgramBus> bus;
    Environment()
    {
        bus = std::make_unique<ProgramBus>(folder.path());
        require(bus->join());
        QObject::connect(bus.get(), &ProgramBus::received, [](const QString& message, const QString& text) {
            require(message.toUtf8().size() + text.toUtf8().size() <= ProgramBus::MaxFrameSize);
        });
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment env;
    QLocalSocket socket;
    socket.connectToServer(env.bus->endpoint());
    if (!socket.waitForConnected(1000))
        return 0;
    socket.write(reinterpret_cast<const char*>(data), qint64(size));
    (void)socket.waitForBytesWritten(1000);
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
    socket.abort();
    QCoreApplication::processEvents();
    return 0;
}
} // namespace FuzzProgrambus
