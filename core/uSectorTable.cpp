#include "uSectorTable.h"

#include <utility>

TSectorTable SectorTable;

void SetSectorMarkerColours(TSectorTable& table)
{
    // Start and end colours of sectors 1..6: red, blue, green, purple, olive/yellow and teal/cyan.
    static constexpr std::array<std::pair<QRgb, QRgb>, SectorCount> Colours{{
        {0xFF800000, 0xFFFF0000},
        {0xFF000080, 0xFF0000FF},
        {0xFF008000, 0xFF00FF00},
        {0xFF800080, 0xFFFF00FF},
        {0xFF808000, 0xFFFFFF00},
        {0xFF008080, 0xFF00FFFF},
    }};
    for (int n = 1; n <= SectorCount; ++n) {
        TSectorRecord* sector = table.Sector(n);
        sector->StartColour = Colours[size_t(n - 1)].first;
        sector->EndColour = Colours[size_t(n - 1)].second;
    }
}
