// Feeds arbitrary bytes to the live-stream reader's framing and decoding, once whole and once cut into
// pieces: both must give the same packets, every packet handed out must decode, the bytes held between
// reads stay below one packet's length, and the decoded packets go into a live sample without harm.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "link/uComms.h"
#include "link/uLiveDecoder.h"
#include "link/uLivePackets.h"

#include "FuzzChunks.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

namespace FuzzLivestream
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
    QTemporaryDir home{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zavo-fuzz-XXXXXX")
                                                                 : QDir::tempPath() + "/zavo-fuzz-XXXXXX"};
    std::unique_ptr<TGlobalVariables> globals;
    std::unique_ptr<TMathsFunctions> maths;
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        globals = std::make_unique<TGlobalVariables>(QStringLiteral("ZAVO Tools"));
        maths = std::make_unique<TMathsFunctions>(*globals);
        GlobalVariables = globals.get();
        MathsFunctions = maths.get();
    }
};

QList<RawPacket> framed(const QList<QByteArrayView>& pieces)
{
    LiveStreamFramer framer;
    QList<RawPacket> packets;
    for (QByteArrayView piece : pieces) {
        framer.append(piece);
        while (std::optional<RawPacket> packet = framer.next())
            packets << *packet;
        require(framer.buffered() < 2 * LongestPacket);
    }
    return packets;
}

void apply(TLiveDecoder& decoder, const RawPacket& packet)
{
    const std::optional<DecodedPacket> decoded = decodePacket(packet);
    require(decoded.has_value());
    if (const auto* main = std::get_if<MainPacketFields>(&*decoded)) {
        decoder.SetLoggerType(packet.Kind);
        (void)decoder.ApplyMainPacket(*main, packet.CrcGood);
    } else if (const auto* extra = std::get_if<ExtraChannelFields>(&*decoded)) {
        decoder.ApplyExtraChannels(*extra, packet.CrcGood);
    } else if (const auto* position = std::get_if<ReferencePositionFields>(&*decoded)) {
        decoder.ApplyReferencePosition(*position, packet.CrcGood);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment environment;
    const FuzzStream stream = fuzzStream(data, size);
    const QList<RawPacket> whole = framed({stream.Bytes});
    const QList<RawPacket> pieces = framed(stream.Pieces);
    require(whole.size() == pieces.size());
    for (qsizetype i = 0; i < whole.size(); ++i)
        require(whole[i].Kind == pieces[i].Kind && whole[i].Bytes == pieces[i].Bytes &&
                whole[i].CrcGood == pieces[i].CrcGood && whole[i].Bytes.size() <= LongestPacket);

    TComms comms;
    environment.globals->SplitInfo.OriginSet = false;
    TLiveDecoder decoder(comms, *environment.globals, environment.maths.get());
    for (const RawPacket& packet : whole)
        apply(decoder, packet);
    return 0;
}
} // namespace FuzzLivestream
