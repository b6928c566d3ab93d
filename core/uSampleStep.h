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

/// One step of a speed integrated over time.
struct TSpeedStep {
    double Acceleration = 0.0; ///< the speed's unit per second
    double Distance = 0.0;     ///< covered in the step: the mean of the two speeds over it
};

/// The step from a speed of \a from to one \a change more (both in a length unit per second) over \a seconds:
/// the one integration of speed the loader, the Cut and the test programs' live distance share, so that a run
/// gives the same distance however it is worked out.
inline TSpeedStep IntegrateSpeed(double from, double change, double seconds)
{
    const double acceleration = change / seconds;
    return {acceleration, seconds * seconds * (acceleration * 0.5) + from * seconds};
}
