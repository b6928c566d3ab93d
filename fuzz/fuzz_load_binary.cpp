// Feeds arbitrary bytes to the loader as a binary data file (".ksn"): header, record framing, CRC and
// decoding, as the main run, appended to it and as a compare run.
#include "LoaderFuzzSupport.h"

namespace FuzzLoadBinary
{
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static LoaderFuzz::Environment env;
    env.run(data, size, QStringLiteral("/fuzz/input.ksn"));
    return 0;
}
} // namespace FuzzLoadBinary
