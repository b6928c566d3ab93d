// Feeds arbitrary bytes to the telemetry parser, once whole and once cut into pieces as TCP reads might
// deliver them: both must give the same records, every record must be 19 bytes of the input, and no more
// than a partial record is ever held between reads.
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

QList<TelemetryRecord> parsed(const QList<QByteArrayView>& pieces)
{
    TelemetryParser parser;
    QList<TelemetryRecord> records;
    for (QByteArrayView piece : pieces) {
        records << parser.feed(piece);
        require(parser.buffered() < TelemetryRecordLength);
    }
    return records;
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
    const QList<TelemetryRecord> whole = parsed({stream.Bytes});
    const QList<TelemetryRecord> pieces = parsed(stream.Pieces);
    require(whole.size() == pieces.size());
    require(whole.size() <= stream.Bytes.size() / TelemetryRecordLength);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        require(same(whole[i], pieces[i]));
        const QByteArray encoded = encodeTelemetryRecord(whole[i]);
        require(encoded.size() == TelemetryRecordLength && stream.Bytes.contains(encoded));
    }
    return 0;
}
} // namespace FuzzTelemetry
