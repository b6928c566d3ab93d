#pragma once
// What the graph's data grid shows at the cursor: for each run the cursor position, the interpolated speed
// and every slot's value, as cell texts. The grid window only writes these texts into its cells; every
// cursor move computes them here, through one binary search per run.
#include "uGraphData.h"

#include <QString>

#include <array>
#include <optional>

/// Text of a cell whose run has no value at the cursor.
inline constexpr const char* NoValueText = "----";

/// \a value truncated (not rounded) to two decimals and shown "0.00" (RegionalSettings::ShownNumber); a value
/// that lies a rounding error below a hundredth (0.29 held as 0.28999...) still shows that hundredth.
QString TruncatedText(double value);

/// \a value rounded to 4 decimals numerically.
double RoundTo4(double value);

/// \a value with \a decimals fixed decimals as a window shows it (RegionalSettings::ShownNumber).
QString FixedText(double value, int decimals);

/// The run-time cell: "m Minute(s) ss.hh Seconds" for a run of \a seconds; empty for a run with no sample.
QString RunTimeText(std::optional<double> seconds);

/// The position of the cursor between two samples.
struct TCursorFraction {
    /// 0..100 between sample c and c + 1 (inside a hole, of the hole); above 100 past the sample period after
    /// the run's last sample
    double Percent = 0.0;
    double Speed = 0.0;   ///< the main trace interpolated at the cursor
};

/// Where x lies between sample \a c and c + 1 of \a run, and the speed there; nothing in a distance/time
/// graph, which has no defined fraction.
std::optional<TCursorFraction> CursorFraction(const TRunData& run, TGraphType type, int c, double x);

/// One run's column of the grid at the cursor.
struct TGridColumn {
    bool Outside = true;                  ///< the cursor lies outside the run: rows 2..68 show NoValueText
    int Sample = 0;                       ///< the sample at or before the cursor (valid when not Outside)
    double Percent = 0.0;                 ///< the fraction towards the next sample
    QString Cursor;                       ///< row 2
    QString Speed;                        ///< the speed row; empty when the run has no fraction
    std::array<QString, SlotCount> Slots; ///< the slots' cells; only slots with a grid row are filled
};

/// The column of run \a run at cursor \a x. \a run1Cursor is run 1's cursor cell, which the time slot copies
/// in a speed/time graph.
TGridColumn GridColumnAt(const TGraphModel& model, int run, double x, const QString& run1Cursor);

/// The video position of a run at its grid column: file index and time within that file.
struct TVideoPosition {
    int FileIndex = 0;
    double Time = 0.0;
};
std::optional<TVideoPosition> VideoPositionAt(const TGraphModel& model, int run, const TGridColumn& column);
