#pragma once
// Axis arithmetic of the graph chart: padding of degenerate ranges, scrolling and zooming steps, the axis
// ranges after a load, and the reduction of a long series to what the chart's pixels can show. No widgets:
// the chart window applies the results.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/// From this many samples in all, the graph's passes over long runs (the chart's reductions and summaries, the
/// map's choice of samples) run side by side on threads besides the window's, at most this many besides it.
inline constexpr size_t SamplesOnThreadsFrom = size_t(1) << 20;
inline constexpr int MostGraphHelpers = 3;

class TSampleArray;

class TGraphModel;

/// A closed axis range.
struct TAxisRange {
    double Lower = 0.0;
    double Upper = 0.0;
    double Span() const { return Upper - Lower; }
    bool operator==(const TAxisRange&) const = default;
};

/// The smallest span the chart zooms into; a narrower range cannot be drawn or read.
inline constexpr double MinimumZoomSpan = 1e-6;

/// \a range made drawable: NaN or infinite ends become [0, 1]; swapped ends are put in order; a zero-height
/// range is widened by 5 % of its magnitude on each side (by 1 when it lies at 0).
TAxisRange PaddedRange(TAxisRange range);

/// The bottom axis after one scroll step: 1 % of the span (\a coarse: 10 %), to the left when \a left; a
/// range that would start below 0 becomes [0, span].
TAxisRange ScrollRange(TAxisRange range, bool left, bool coarse);

/// The bottom axis after one zoom-in step: span / 100 (\a coarse: span / 20) off each end. Nothing when the
/// result would be narrower than MinimumZoomSpan (the chart stops zooming there).
std::optional<TAxisRange> ZoomInRange(TAxisRange range, bool coarse);

/// The bottom axis after one zoom-out step: span / 100 (\a coarse: span / 20) added at each end. Nothing
/// when the lower end would drop below 0: the caller shows the full view instead.
std::optional<TAxisRange> ZoomOutRange(TAxisRange range, bool coarse);

/// \a x clamped into \a range.
double ClampToRange(double x, TAxisRange range);

/// The bottom and left ranges after a load or removal of runs (already padded).
struct TResetRanges {
    TAxisRange Bottom;
    std::optional<TAxisRange> Left; ///< nothing: the left axis keeps a manual range
};

/// Bottom: 0 to the largest x of every run's main trace; left, when it scales itself: AutoLeftRange of the
/// values drawn on it (LeftAxisValues), at least up to the stored main-axis maximum and 30. Without run 1 the
/// bottom axis is empty (padded) and the left one [0, 30].
TResetRanges ResetAxisRanges(const TGraphModel& model, double storedMainMaximum);

/// Room the automatic left axis leaves beyond the highest value drawn on it (and beyond the lowest when that
/// is below 0), as a part of its span: a trace running at the very end would lie on the frame, half its line
/// cut off and the end's label left out.
inline constexpr double AutoAxisHeadroom = 0.05;

/// The lowest and highest value drawn on the left axis over the loaded runs: each run's main trace and the
/// drawn series of the visible slots on that axis. Nothing when no run is loaded.
std::optional<TAxisRange> LeftAxisValues(const TGraphModel& model);

/// The automatic range of the left axis for values \a drawn: from 0, or from below the lowest value when it
/// is under 0, to above the highest, with AutoAxisHeadroom beyond each end a value reaches; the top is at
/// least \a least.
TAxisRange AutoLeftRange(const std::optional<TAxisRange>& drawn, double least);

/// The lowest and the highest number of \a values (NaN passed over; HUGE_VAL and -HUGE_VAL when there is
/// none) and whether a NaN was among them.
struct TValueScan {
    double Low;
    double High;
    bool Gap;
};
TValueScan ScanValues(std::span<const double> values);

/// The drawn extremes (a NaN drawn as 0) of each whole block of BlockSize values of an array: a chart bucket
/// of thousands of samples is then read block by block instead of sample by sample.
struct TBlockExtremes {
    static constexpr size_t BlockSize = 64;
    std::vector<double> Low;  ///< one per whole block
    std::vector<double> High;
};
/// ScanValues of \a values (the very same result), the drawn extremes of its whole blocks and whether the
/// values never decrease (as std::is_sorted says), in one pass.
struct TBlockScan {
    TValueScan Whole;
    TBlockExtremes Blocks;
    bool Ordered = true;
};
TBlockScan ScanValueBlocks(std::span<const double> values);

/// Smallest and largest number in \a ys (NaN skipped); nothing when there is none.
std::optional<TAxisRange> ValueRange(std::span<const double> ys);
/// The same for a run's array, worked out once per array.
std::optional<TAxisRange> ValueRange(const TSampleArray& ys);

/// The automatic range of a slot's axis: symmetric around 0 from the larger magnitude, or the data range;
/// padded.
TAxisRange AutoAxisRange(TAxisRange data, bool symmetric);

/// The points a series of \a xs, \a ys (xs never decreasing) draws in \a visible on a chart \a pixels wide.
/// Every two pixels keep the smallest and the largest y in sample order, so no more points than pixels are
/// drawn and no peak is lost; the sample before and after the range are kept so lines reach both edges. A
/// series with no more samples in range than pixels is returned whole. NaN y values are drawn as 0.
/// \a blocks: the block extremes of \a ys when known; the points are the same with or without them.
struct TDecimated {
    std::vector<double> X;
    std::vector<double> Y;
};
TDecimated DecimateSeries(std::span<const double> xs, std::span<const double> ys, TAxisRange visible,
                          int pixels, const TBlockExtremes* blocks = nullptr);
