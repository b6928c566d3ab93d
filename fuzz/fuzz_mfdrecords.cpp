// Feeds arbitrary bytes to the display file's record reader. Whatever the input, a file that reads gives an
// image whose records, written and read again, write the same bytes; a file that does not read gives no image.
#include "modules/uMFDConfigRecords.h"

#include <QByteArray>

#include <cstdlib>

namespace FuzzMfdrecords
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MFD::TMFDInfo current;
    current.ParameterCount = 120;
    current.CategoryBounds = {0, 39, 40, 59, 60, 79, 80, 119};
    const MFD::TFileOutcome outcome = MFD::ReadDisplayRecords(bytes, current);
    require(outcome.Info.has_value() == (outcome.Error == MFD::TFileError::None));
    if (!outcome.Info)
        return 0;
    const QByteArray first = MFD::WriteDisplayRecords(*outcome.Info);
    const MFD::TFileOutcome again = MFD::ReadDisplayRecords(first, current);
    require(again.Info.has_value());
    MFD::TMFDInfo reread = *again.Info;
    reread.Version = outcome.Info->Version; // the version is written, not read back
    const QByteArray second = MFD::WriteDisplayRecords(reread);
    const MFD::TFileOutcome third = MFD::ReadDisplayRecords(second, current);
    require(third.Info.has_value());
    MFD::TMFDInfo last = *third.Info;
    last.Version = reread.Version;
    require(MFD::WriteDisplayRecords(last) == second);
    return 0;
}
} // namespace FuzzMfdrecords
