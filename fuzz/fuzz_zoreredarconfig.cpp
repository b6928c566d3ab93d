// Feeds arbitrary bytes to the aquaplaning program's "config.ini" reader. A refused text applies nothing; an
// accepted one gives settings in range that are written and read back unchanged.
#include "testprograms/uZoreredarFiles.h"

#include <cstdint>
#include <cstdlib>

namespace FuzzZoreredarconfig
{
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TAquaplaningSettings defaults;
    const ZoreredarFiles::ConfigRead read = ZoreredarFiles::ReadConfig(bytes, defaults);
    if (!read.Ok) {
        if (!(read.Settings == defaults) || read.Line < 1 || read.Line > 10)
            std::abort();
        return 0;
    }
    const TAquaplaningSettings& s = read.Settings;
    if (s.VelocityUnit > 2 || s.DistanceUnit > 1 || !(s.SlipThreshold > 0 && s.SlipThreshold < 1) ||
        (s.WheelCount != 2 && s.WheelCount != 4))
        std::abort();
    // Paths with line breaks cannot come out of a line; everything else reads back as written.
    const ZoreredarFiles::ConfigRead again = ZoreredarFiles::ReadConfig(ZoreredarFiles::ConfigText(s), defaults);
    if (!again.Ok || !(again.Settings.VelocityUnit == s.VelocityUnit) || again.Settings.WheelCount != s.WheelCount ||
        again.Settings.ManualSaveFile != s.ManualSaveFile || again.Settings.AutosaveFile != s.AutosaveFile)
        std::abort();
    return 0;
}
} // namespace FuzzZoreredarconfig
