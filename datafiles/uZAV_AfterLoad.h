#pragma once
// After the sample pass: the channels the file did not carry (radius of turn from the heading, relative
// height from the vertical velocity) and the load report, a fixed-layout text that the summary window shows
// and prints.
#include "uZAV_Samples.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class TGlobalVariables;
class TMathsFunctions;

/// Heading changes at a speed below this (km/h) do not turn the cumulative heading. No minimum is asked
/// for, so every change counts.
inline constexpr double MinimumHeadingSpeed = 0.0;

/// Called every progress step P = max(512, count / 200) samples with the sample index.
using TProgressStep = std::function<void(qint64)>;

/// The progress step of the calculations for \a lineCount data lines.
qint64 CalculationProgressStep(qint64 lineCount);

/// The radius of turn of a run worked out in sample order, as CalculateTurnRadius works it out (the same sums
/// and smoothing, so the same values): first the cumulative heading, then the radii as far as the smoothed
/// heading reaches. The load works it out while its later samples are still being read. Anything past an array
/// reads as 0 and is not written.
class TTurnRadiusSteps {
public:
    /// The memory the radii are worked out in is taken here, on the constructing thread.
    TTurnRadiusSteps() { m_block.reserve(size_t(Block)); }

    std::span<const double> Heading, Velocity, Elapsed;
    std::span<double> Sum, Radius;
    double KmhPerSpeedUnit = 1.0;
    double LogRate = 1.0;
    double MaxTurnRadius = 0.0;
    int SmoothBy = 1;
    bool HasSatellites = false;
    bool Feet = false;

    /// The cumulative heading of the samples up to \a end (exclusive).
    void SumTo(qint64 end);
    /// The radii up to \a end (exclusive), where the sums of the first \a held samples are all there are;
    /// false when none are.
    bool RadiiTo(qint64 end, qint64 held);
    /// How far the sums go: a sum needs all samples up to its own.
    [[nodiscard]] qint64 Summed() const { return m_summed; }

private:
    double windowPeriods(qint64 i, qint64 held) const;

    static constexpr qint64 Block = 1024; ///< radii smoothed at a time
    qint64 m_summed = 0;
    double m_running = 0.0;
    qint64 m_radii = 0;
    double m_before = 0.0; ///< the smoothed sum of the sample before m_radii
    std::vector<double> m_block;
};

/// Cumulative heading (unwrapped, 0 at the first sample), smoothed by "Smooth By", then the radius of turn
/// from its rate and the speed, limited to "Max Turn Radius" when the file has satellites. Works on the
/// program's \a slot; false when the smoothing failed (the radius is then left as it was).
bool CalculateTurnRadius(TGlobalVariables& globals, int slot, bool hasSatellites,
                         qint64 progressStep, const TProgressStep& progress);

/// Relative height integrated from the vertical velocity smoothed over 9 samples.
bool CalculateRelativeHeight(TGlobalVariables& globals, int slot);

/// What the load report tells.
struct TReportData {
    int Slot = 1;
    QString FileName;
    QString Folder; ///< without its final separator
    qint64 FileSize = 0;
    double LogRate = 0.0;
    bool HasTimeColumn = false;
    double RunTime = 0.0;
    TTimeGaps TimeGaps; ///< with a time column only
    int ColumnCount = 0;
    int ModuleCount = 0;
    qint64 SampleCount = 0;
    TLoadCounters Counters;
    TErrorList Errors;
};

/// The report, line by line, in the user's language.
QStringList BuildLoadReport(const TReportData& data);
