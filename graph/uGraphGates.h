#pragma once
// Timing gates laid on the main run from the graph: the gate at a sample (its position and the position ten
// samples earlier give place and direction), the next free split, and every sample where run slot 1 crosses
// a gate, found with the pure crossing test so the main window's crossing state is left alone.
#include "core/uGlobal_Variables.h"

#include <QPointF>

#include <optional>
#include <vector>

/// What a crossing line on the chart marks.
enum class TGateKind { StartFinish, Finish, Split };

struct TGateCrossing {
    int Sample = 0;
    TGateKind Kind = TGateKind::StartFinish;
    int Split = 0; ///< 1..NumberOfSplits for a split
};

/// Samples between the gate point and its direction point.
inline constexpr int GateDirectionSamples = 10;

/// The gate at \a sample of run slot 1 (at least sample 10, at most the last): longitude and latitude there
/// and ten samples earlier. Nothing without a track origin or with no more than ten samples.
std::optional<TSplitRecord> GateAtSample(const TGlobalVariables& globals, int sample);

/// The first split (1..NumberOfSplits) whose gate point is still 0, or nothing.
std::optional<int> NextFreeSplit(const TSplitInfo& info);

/// Number of split gates.
int SplitCount(const TSplitInfo& info);

/// Every crossing of the set gates by the first \a count samples of run slot 1, in sample order; nothing
/// without a track origin.
std::vector<TGateCrossing> FindGateCrossings(const TGlobalVariables& globals, int count);

/// A position (minutes) in map coordinates around the track origin, without alignment offsets.
QPointF PositionToMap(const TGlobalVariables& globals, double longitude, double latitude);
