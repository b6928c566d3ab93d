// Feeds arbitrary text to both vehicle CAN database readers. Nothing may crash or read outside the input;
// every ".vci" record takes exactly 11 lines, a tail is reported; every ".dbc" signal belongs to a message
// read before it, its DLC is at most 8 and at most one float flag is set.
#include "modules/uVCIDatabase.h"

#include <cstdlib>

namespace FuzzCandb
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
    const QList<QByteArray> lines = VCIDatabase::SplitLines(bytes);
    for (const QByteArray& line : lines)
        require(!line.contains('\n'));

    const TDataBase vci = VCIDatabase::LoadVCI(lines);
    require(vci.Records.size() == std::size_t(lines.size() / VCIDatabase::VciLinesPerRecord));
    require(vci.Warnings.size() == (lines.size() % VCIDatabase::VciLinesPerRecord != 0 ? 1 : 0));

    const TDataBase dbc = VCIDatabase::ImportDBC(lines);
    for (const TDataBaseInfo& record : dbc.Records) {
        require(record.Message >= 0 && record.Message < dbc.Messages.size());
        require(record.Identifier == dbc.Messages[record.Message].Identifier);
        require(record.DLC <= 8);
        require(!(record.Float32 && record.Float64));
        require(record.ByteOrder.isEmpty() || record.ByteOrder == QLatin1String("intel") ||
                record.ByteOrder == QLatin1String("motorola"));
    }
    for (const TDataBaseWarning& warning : dbc.Warnings)
        require(warning.Line >= 1 && warning.Line <= lines.size());
    return 0;
}
} // namespace FuzzCandb
