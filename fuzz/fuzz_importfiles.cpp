// Feeds arbitrary bytes to the readers of files a user imports beside the data files: a KML document, a
// start/finish and split file of either kind, a sector file. A reader may refuse the input but must never
// crash, and what it accepts must hold together (one value of each kind per point, finite numbers, positions
// in range); what it accepts is then applied as the program applies it (the track into the run slots, the
// gates, the sector table) and must leave a state that holds together too. A broken promise stops the run.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uSectorTable.h"
#include "core/uSplitFiles.h"
#include "datafiles/uKML_Export.h"
#include "datafiles/uSectorFiles.h"

#include <QBuffer>
#include "FuzzApplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzImportfiles
{
namespace
{
void require(bool condition)
{
    if (!condition) std::abort();
}

// The program state the apply steps change, made once.
struct State {
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};
    State()
    {
        GlobalVariables = &globals;
        MathsFunctions = &maths;
    }
};

State& state()
{
    static State* s = new State;
    return *s;
}

void kml(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const TKMLReadResult result = KML::Parse(buffer);
    require(result.Track.has_value() != !result.Message.isEmpty());
    if (!result.Track) return;
    const TKMLTrack& track = *result.Track;
    require(!track.Longitude.empty());
    require(track.Longitude.size() == track.Latitude.size() && track.Latitude.size() == track.Height.size());
    for (size_t i = 0; i < track.Longitude.size(); ++i) {
        require(std::fabs(track.Longitude[i]) <= 180.0 && std::fabs(track.Latitude[i]) <= 90.0);
        require(std::isfinite(track.Height[i]));
    }
    State& s = state();
    if (!KML::ApplyTrack(s.globals, s.maths, track, QStringLiteral("/fuzz/input.kml"))) return;
    const int count = s.globals.FileData.GetSampleCount(1);
    require(count == int(track.Longitude.size()) && s.globals.FileData.GetSampleCount(0) == count);
}

void splits(const QByteArray& bytes)
{
    for (TSplitFileKind kind : {TSplitFileKind::Spl, TSplitFileKind::Ksf}) {
        const std::optional<TGateSet> gates =
            SplitFiles::Parse(bytes, kind, 20, QLatin1Char('.'), QStringLiteral("Split"));
        if (!gates) continue;
        require(gates->Splits.size() <= 20);
        for (const TSplitRecord* gate : {&gates->StartFinish, &gates->Finish}) {
            require(std::fabs(gate->Longitude1) <= 10800.0 && std::fabs(gate->Longitude2) <= 10800.0);
            require(std::fabs(gate->Latitude1) <= 5400.0 && std::fabs(gate->Latitude2) <= 5400.0);
        }
        const int count = kind == TSplitFileKind::Ksf ? SplitFiles::KsfSplitCount : 20;
        SplitFiles::Apply(*gates, state().globals.SplitInfo, count);
    }
}

void sectors(const QByteArray& bytes)
{
    const SectorFiles::TSectorParse parsed = SectorFiles::Parse(bytes);
    for (const auto& sector : parsed.Sectors) {
        if (!sector) continue;
        for (size_t k = 0; k < 4; ++k)
            require(std::isfinite(sector->first[k]) && std::isfinite(sector->second[k]));
    }
    // Applied through the file, as the Sectors item does.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.sct"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(bytes);
    file.close();
    TSectorTable table;
    const TSectorFileResult result = LoadSectorFile(path, table);
    require(result.Ok == parsed.Valid);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    (void)fuzzApplication();
    if (size == 0) return 0;
    // The first byte picks the reader, so one corpus serves all three.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        kml(bytes);
        break;
    case 1:
        splits(bytes);
        break;
    default:
        sectors(bytes);
        break;
    }
    return 0;
}
} // namespace FuzzImportfiles
