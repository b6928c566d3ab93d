#pragma once
// The six track sectors of the drift editions, each between a start line and an end line, with the working
// results of sector scoring. One table for the whole program: the chart keys and sector files set its lines,
// the gate test reads them and sector scoring fills the results.
#include <QRgb>

#include <array>

/// Number of sectors; sectors are numbered 1..SectorCount.
inline constexpr int SectorCount = 6;

/// A sector line: longitude and latitude of its first point, then of its second point (minutes).
using TSectorLine = std::array<double, 4>;

/// True when any of the line's four numbers is non-zero.
constexpr bool IsSectorLineSet(const TSectorLine& line)
{
    return line[0] != 0.0 || line[1] != 0.0 || line[2] != 0.0 || line[3] != 0.0;
}

/// One sector: its two lines with their map marker colours, and the results of scoring it.
struct TSectorRecord {
    TSectorLine StartLine{};
    QRgb StartColour = 0;
    TSectorLine EndLine{};
    QRgb EndColour = 0;
    bool InSector = false;    ///< start line crossed and the sector not completed since
    int SectorSamples = 0;    ///< samples processed inside the sector
    double SpeedAtPeak = 0.0; ///< rounded speed where PeakAngle was reached, display velocity unit
    double PeakAngle = 0.0;   ///< largest rounded absolute slip angle, degrees
    double SpeedSum = 0.0;    ///< sum of the rounded speeds; their average once completed
    double AngleSum = 0.0;    ///< sum of the rounded absolute slip angles; their average once completed
    double LatAccSum = 0.0;   ///< sum of the filtered lateral accelerations (g); their average once completed
    double LowestSpeed = 0.0; ///< lowest rounded speed inside the sector
    double Score = 0.0;       ///< drift score, 0..10

    /// A sector is complete only when both of its lines are set.
    bool IsComplete() const { return IsSectorLineSet(StartLine) && IsSectorLineSet(EndLine); }
};

/// The six sectors; all zero when made.
class TSectorTable {
public:
    /// Sector n (1..6), or nullptr for any other number.
    TSectorRecord* Sector(int n) { return n >= 1 && n <= SectorCount ? &Sectors[size_t(n - 1)] : nullptr; }
    const TSectorRecord* Sector(int n) const
    {
        return n >= 1 && n <= SectorCount ? &Sectors[size_t(n - 1)] : nullptr;
    }

    std::array<TSectorRecord, SectorCount> Sectors{}; ///< sector n at index n - 1
};

/// The program's sector table; all zero at program start.
extern TSectorTable SectorTable;

/// Gives each sector its two map marker colours, a dark shade for the start line and the full colour for the
/// end line, one hue per sector, so that the six sectors tell apart on the map.
void SetSectorMarkerColours(TSectorTable& table);
