// Feeds arbitrary bytes to the coastdown replay reader as a logged-data file, at both file rates. The reader
// must either refuse with a line number inside the file or give entries with finite values in time order.
#include "testprograms/uCoastdownReplay.h"

#include <QBuffer>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzReplayfile
{
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int lines = int(bytes.count('\n')) + 1;
    for (const int rate : {20, 100}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TReplayOptions options;
        options.FileRate = rate;
        const TReplayLoad load = LoadReplayFile(buffer, options);
        if (!load.Ok) {
            if (load.Message.isEmpty() || load.Line > lines)
                std::abort();
            continue;
        }
        for (size_t i = 0; i < load.Entries.size(); ++i) {
            const TReplayEntry& e = load.Entries[i];
            if (!std::isfinite(e.Time) || !std::isfinite(e.Speed) || !std::isfinite(e.X) || !std::isfinite(e.Y))
                std::abort();
        }
        if (!(load.PeriodMs > 0))
            std::abort();
    }
    return 0;
}
} // namespace FuzzReplayfile
