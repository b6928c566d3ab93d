// Feeds arbitrary bytes as the production test's "Production Test.ini": the first line is the connected unit's
// part-number text, the rest the file as the test reads it (Latin-1). A file is either refused with the whole
// message to show or read with a unit line matched in both requirement sections and both tolerances numbers;
// the grids drawn from it stay within their row counts, and every grid row judges a reading of its own ideal
// as a pass.
#include "loggersetup/uProductionTestLogic.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzProductionIni
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkSection(const TRequirementSection& section, bool analogue)
{
    require(section.MatchedLine >= 1 && section.MatchedLine < section.Lines.size());
    require(section.UnitColumn >= 0 && section.ValuesColumn >= 0 && section.ToleranceColumn >= 0);
    const TResultGrid grid = RequirementGrid(section, analogue);
    require(grid.Rows.size() < grid.RowCount);
    for (const TResultRow& row : grid.Rows) {
        // Shown numbers are judged to 12 whole digits; within that a reading of the ideal itself passes.
        const double ideal = row.Ideal.toDouble();
        const double tolerance = row.Tolerance.toDouble();
        if (std::abs(ideal) < 1e12 && tolerance >= 0 && tolerance < 1e12)
            require(JudgeReading(row.Ideal, row.Tolerance, row.Ideal));
        for (const TProductionOutputKind kind : {TProductionOutputKind::ThirdGeneration,
                                                 TProductionOutputKind::SecondGeneration,
                                                 TProductionOutputKind::SlipSensor})
            (void)ForcedValue(kind, analogue, row.Ideal);
    }
    for (const QString& line : section.Lines)
        (void)SplitDelimited(line);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString all = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype end = all.indexOf(QLatin1Char('\n'));
    const QString partNumbers = end < 0 ? all : all.left(end);
    const QString text = end < 0 ? QString() : all.mid(end + 1);
    const TProductionIniLoad load = LoadProductionTestIni(text, partNumbers);
    require(load.Ok == load.Error.isEmpty());
    if (!load.Ok)
        return 0;
    checkSection(load.Ini.Analogue, true);
    checkSection(load.Ini.Digital, false);
    require(!load.Ini.AnalogueMeters.isEmpty() && !load.Ini.DigitalMeters.isEmpty());
    return 0;
}
} // namespace FuzzProductionIni
