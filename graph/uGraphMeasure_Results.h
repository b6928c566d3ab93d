#pragma once
// The figures of a graph measurement: for one run, time, speed and distance at the two marked points with
// their difference, speed maximum, minimum and average over the span, and the same for every channel shown.
// "Start" is always the point with the smaller sample index. The results window lays these out.
#include <QString>

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

inline constexpr double MeasureUnknown = std::numeric_limits<double>::quiet_NaN();

/// What the chart noted at the two points, and the run's arrays.
struct TMeasureInput {
    int GraphType = 0;   ///< 0 speed against time, 1 speed against distance, 2 distance against time
    int StartSample = 0; ///< the first point marked
    int EndSample = 0;   ///< the second point marked
    double StartX = 0.0, EndX = 0.0;
    double StartSpeed = MeasureUnknown, EndSpeed = MeasureUnknown; ///< the chart's y value; NaN unknown
    std::span<const double> Speed, Distance, Time;

    struct Channel {
        std::span<const double> Series;
        double StartValue = MeasureUnknown; ///< at the first point, as the data grid showed it
        double EndValue = MeasureUnknown;
        bool Satellites = false; ///< a satellite count: the average is a whole number
        bool UtcTime = false;    ///< only the two values are meaningful
    };
    std::vector<Channel> Channels; ///< the shown channel slots, in slot order
};

/// One results row: Start, End, Difference, Maximum, Minimum, Average; NaN where nothing is shown.
using TMeasureRow = std::array<double, 6>;

struct TMeasureResult {
    TMeasureRow Time{}, Speed{}, Distance{};
    std::vector<TMeasureRow> Channels;
    /// The chart's y values after a NaN was replaced from the run (written back to the measure record).
    double StartY = MeasureUnknown, EndY = MeasureUnknown;
};

/// The figures of one run.
TMeasureResult MeasureRun(const TMeasureInput& input);
/// A figure as the grid shows it: "0.000" in the user's number format, "------" when not a number.
QString MeasureCellText(double value);
