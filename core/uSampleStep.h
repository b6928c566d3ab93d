#pragma once
// The time between two samples of a run as its elapsed-time channel holds it. The channels worked out from
// others (accelerations, distance, rates of turn, integrated heights) divide and integrate by this step, so a
// hole in the logging counts for as long as it lasted instead of one sample period.
#include <cmath>

/// The time from a sample at elapsed time \a previousElapsed to the next at \a elapsed, in sample periods of
/// \a period seconds. A step the logged hundredths cannot tell from one period is exactly 1, so a run without
/// holes is worked out exactly as at its log rate; a step that does not go forward (a repeated time) is 1
/// too.
inline double ElapsedPeriods(double previousElapsed, double elapsed, double period)
{
    // Just under the hundredth the times are logged to: a lost sample at 100 Hz is still a longer step.
    constexpr double Resolution = 0.0095;
    const double step = elapsed - previousElapsed;
    if (!(step > 0.0) || !std::isfinite(step) || !(period > 0.0) || std::fabs(step - period) < Resolution)
        return 1.0;
    return step / period;
}
