// The simulator's stop-and-go drive moves as a car does: its speed never jumps, it pulls away and brakes within
// what a car can, and each cycle stands, passes the moving threshold, reaches town speed and stops again. A
// staircase of speeds made the acceleration test report 10, 20 and 30 km/h a few hundredths apart.
#include "support/SimulatedDrives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(SimulatedStopAndGo, SpeedIsContinuousWithACarsAccelerationAndEachCycleStandsDrivesAndStops)
{
    constexpr double step = 0.01; // s, the fastest logging rate
    constexpr double metresPerSecondPerKnot = 1852.0 / 3600.0;
    constexpr double g = 9.81;
    const double cycle = SimulatedDrives::StopAndGoCycleSeconds();
    ASSERT_GT(cycle, 10.0);

    double previous = SimulatedDrives::StopAndGoKnotsAt(0.0);
    double top = 0.0, hardestPull = 0.0, hardestBrake = 0.0;
    bool stoodAgain = false;
    for (double t = step; t <= 2 * cycle; t += step) {
        const double knots = SimulatedDrives::StopAndGoKnotsAt(t);
        const double acceleration = (knots - previous) * metresPerSecondPerKnot / step;
        hardestPull = std::max(hardestPull, acceleration);
        hardestBrake = std::min(hardestBrake, acceleration);
        top = std::max(top, knots);
        stoodAgain = stoodAgain || (t > cycle / 2 && knots == 0.0);
        previous = knots;
    }
    EXPECT_EQ(SimulatedDrives::StopAndGoKnotsAt(0.0), 0.0);
    EXPECT_LE(hardestPull, 0.4 * g);
    EXPECT_GE(hardestBrake, -0.8 * g);
    EXPECT_GT(hardestPull, 0.1 * g); // it does pull away and brake
    EXPECT_LT(hardestBrake, -0.2 * g);
    EXPECT_GE(top * 1.852, 50.0); // km/h: past every speed line of the built-in tests' first rows
    EXPECT_TRUE(stoodAgain);
    // 10 to 30 km/h takes seconds, not hundredths.
    double at10 = -1, at30 = -1;
    for (double t = 0; t < cycle && at30 < 0; t += step) {
        const double kmh = SimulatedDrives::StopAndGoKnotsAt(t) * 1.852;
        if (at10 < 0 && kmh >= 10.0)
            at10 = t;
        if (kmh >= 30.0)
            at30 = t;
    }
    EXPECT_GT(at30 - at10, 1.5);
}
