// Feeds arbitrary bytes to the live reader as they would come off the logger's port: the first byte picks
// the CRC polynomial of the edition (0x1021 or 0x1024), the rest arrives cut into pieces. Every packet kind
// goes through the reader's own handling (main packets, extra channels, reference positions, speed-sensor
// packets) into the live sample and the consumers, without a crash and with the framer's buffer bounded.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "link/uCOMPort.h"
#include "link/uComms.h"
#include "link/uLiveReader.h"

#include "FuzzChunks.h"

#include "FuzzApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace FuzzLivereader
{
namespace
{
// No packet is longer: 17 header bytes, at most 90 bytes of mask-1 fields and 72 of mask-2 fields, the CRC.
constexpr qsizetype LongestPacket = 17 + 90 + 72 + 2;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Environment {
    QCoreApplication& app = fuzzApplication();
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/zavo-fuzz-XXXXXX")};
    std::unique_ptr<TGlobalVariables> globals;
    std::unique_ptr<TMathsFunctions> maths;
    std::unique_ptr<TCOMPort> port;
    TComms comms;
    std::unique_ptr<TLiveReader> reader;
    int states = 0;
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        globals = std::make_unique<TGlobalVariables>(QStringLiteral("ZAVO Tools"));
        maths = std::make_unique<TMathsFunctions>(*globals);
        GlobalVariables = globals.get();
        MathsFunctions = maths.get();
        globals->RealTimeMode = true;
        port = std::make_unique<TCOMPort>();
        reader = std::make_unique<TLiveReader>(*port, comms, *globals, maths.get());
        reader->Consumers.ShowSourceState = [this](const QString&, const QColor&) { ++states; };
        reader->Consumers.LiveManagerExists = [] { return true; };
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment env;
    if (size == 0)
        return 0;
    env.globals->Constants.CRCPolynomial = (data[0] & 1) ? 0x1024 : 0x1021;
    const FuzzStream stream = fuzzStream(data + 1, size - 1);
    // Each input starts a new connection, as a source switch would.
    env.comms.ChannelNamesRead = (data[0] & 2) != 0;
    env.comms.PacketsDecoded = 0;
    env.reader->Detach();
    env.reader->Attach();
    for (QByteArrayView piece : stream.Pieces) {
        env.reader->Feed(piece);
        require(env.reader->Framer().buffered() < LongestPacket);
    }
    QCoreApplication::processEvents(); // the channel-name read after ten packets, with nobody to do it
    return 0;
}
} // namespace FuzzLivereader
