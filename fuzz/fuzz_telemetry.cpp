// Feeds arbitrary bytes to the telemetry parser, once whole and once cut into pieces as TCP reads might
// deliver them: both must give the same records and the same count of dropped ones, every record must be 19
// plausible bytes of the input, and no more than a partial record is ever held between reads.
#include "link/uTelemetry.h"

#include "FuzzChunks.h"

#include <cstdlib>

namespace FuzzTelemetry
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Parsed {
    QList<TelemetryRecord> Records;
    qint64 Dropped = 0;
};

Parsed parsed(const QList<QByteArrayView>& pieces)
{
    TelemetryParser parser;
    Parsed out;
    for (QByteArrayView piece : pieces) {
        out.Records << parser.feed(piece);
        require(parser.buffered() < TelemetryRecordLength);
    }
    out.Dropped = parser.dropped();
    return out;
}

bool same(const TelemetryRecord& a, const TelemetryRecord& b)
{
    return a.Status == b.Status && a.Time == b.Time && a.Latitude == b.Latitude && a.Longitude == b.Longitude &&
           a.Speed == b.Speed;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzStream stream = fuzzStream(data, size);
    const Parsed wholeStream = parsed({stream.Bytes});
    const Parsed pieceStream = parsed(stream.Pieces);
    // How the bytes were cut into reads changes neither the records nor the count of dropped ones.
    require(wholeStream.Dropped == pieceStream.Dropped);
    const QList<TelemetryRecord>& whole = wholeStream.Records;
    const QList<TelemetryRecord>& pieces = pieceStream.Records;
    require(whole.size() == pieces.size());
    require(whole.size() <= stream.Bytes.size() / TelemetryRecordLength);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        require(same(whole[i], pieces[i]));
        require(telemetryRecordPlausible(whole[i]));
        const QByteArray encoded = encodeTelemetryRecord(whole[i]);
        require(encoded.size() == TelemetryRecordLength && stream.Bytes.contains(encoded));
    }
    return 0;
}
} // namespace FuzzTelemetry
