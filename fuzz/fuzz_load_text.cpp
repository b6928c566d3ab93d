// Feeds arbitrary bytes to the loader as a text data file (".zav"): as the main run, appended to it and as a
// compare run. No crash, no read past a buffer, and a failed load leaves its slot as it was.
#include "LoaderFuzzSupport.h"

namespace FuzzLoadText
{
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static LoaderFuzz::Environment env;
    env.run(data, size, QStringLiteral("/fuzz/input.zav"));
    return 0;
}
} // namespace FuzzLoadText
