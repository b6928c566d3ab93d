// Feeds arbitrary bytes to the production test's bench multimeter as its answer to a reading request, cut into
// the pieces a serial port delivers (FuzzChunks). A reading taken comes from a line of exactly 18 bytes with a
// space at the 12th and is a finite number; the line collected holds the answer's bytes in order, never more
// than its capacity. Each input has a line of its own, so nothing of one answer reaches the next.
#include "loggersetup/uTTi1906.h"

#include "FuzzApplication.h"
#include "FuzzChunks.h"
#include "FuzzSerialLine.h"

#include <cmath>
#include <cstdlib>

namespace FuzzMultimeter
{
namespace
{
// Long enough for the pieces to cross the pseudo-terminal, short enough for an answer without a line feed.
constexpr int ReadTimeoutMs = 5;

void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)fuzzApplication();
    const FuzzStream stream = fuzzStream(data, size);
    FuzzSerialLine line;
    require(line.isOpen());
    TTTi1906Form meter;
    meter.TTiCommPort().setPortName(line.portPath());
    require(meter.TTiCommPort().open().ok);
    line.feed(stream.Pieces, true);
    const std::optional<double> value = meter.ReadValue(ReadTimeoutMs);
    const QByteArray& answer = meter.Line();
    require(answer.size() <= TTTi1906Form::LineCapacity);
    if (value) {
        require(std::isfinite(*value));
        require(answer.size() == TTTi1906Form::ReplyLength && answer.at(TTTi1906Form::ValueLength) == ' ');
        require(answer.contains('\n') && stream.Bytes.startsWith(answer));
    }
    meter.TTiCommPort().close();
    return 0;
}
} // namespace FuzzMultimeter
