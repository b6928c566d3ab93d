#pragma once
// The engine's working state between samples, shared by the engine's files and the row writer; not for callers.
#include "reports/uTestEngine.h"

#include <array>
#include <limits>

struct TMathsRunState {
    std::array<double, 256> Ring{};
    double LastValue = 0.0;
    double PreviousRaw = std::numeric_limits<double>::quiet_NaN(); ///< derivative mode
    double SmoothSum = 0.0;
    bool AboveLatch = false;
    bool BelowLatch = false;
};

struct TTestEngine::State {
    bool WriteToGrid = true;
    bool EventTimeSeen = false;
    double CrossingFraction = 0.0;
    double LineTime = 0.0;
    double EventDistanceCorrection = 0.0;
    double LatencyDistance = 0.0;
    double CorrectedStartSpeed = 0.0;
    double EndFraction = 0.0;
    /// RowKind of the row composed last (the statistics rows follow only an end row).
    RowKind LastComposed = RowKind::None;
    /// The end row of the current test was written to the grid.
    bool EndRowWritten = false;
    /// The previous test's statistics rows gave way at the current test's start.
    bool StatisticsGaveWay = false;
    std::array<TMathsRunState, TRepGenModel::MathsChannelCount> Maths{};
    std::array<double, TTestEngine::MathsVariableCount> Variables{};
};
