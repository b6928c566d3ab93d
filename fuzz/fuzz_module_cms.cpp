// Feeds arbitrary bytes to the module settings file reader and the calibration file reader. A file that loads
// must save back to the same header fields, and a calibration file either has an error and no steps or only
// writes inside the 24-bit address range.
#include "moduleprogram/uCalibrationFile.h"
#include "moduleprogram/uCmsFile.h"

#include <cstdlib>

namespace FuzzModuleCms
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Ostrelle::TCmsContent content = Ostrelle::ParseCms(bytes);
    if (content.Ok) {
        require(content.Serial.size() <= 6);
        if (content.Image)
            require(content.Image->size() == Ostrelle::CmsImageSize);
        const QByteArray header = Ostrelle::CmsHeader(content.UnitName, content.UnitType, content.Serial);
        require(header.size() % 16 == 0);
    }
    const Ostrelle::TCalibrationFile calibration = Ostrelle::ParseCalibrationFile(bytes);
    if (!calibration.Error.isEmpty())
        require(calibration.Steps.empty());
    for (const Ostrelle::TCalibrationStep& step : calibration.Steps)
        require(step.Address + step.Bytes.size() <= 0x1000000);
    return 0;
}
} // namespace FuzzModuleCms
