#pragma once
// Cutting run data: everything before a sample, everything from a sample on, or the samples between two
// points, in every loaded run at the same index (and in slot 0 for the main run). Every channel moves with
// the samples; distance, elapsed time, relative height and the acceleration channel are re-based so they
// continue from the cut. The graph rebuilds its runs afterwards.
#include "uRunSlotEdit.h"

#include <QString>

enum class TCutStatus {
    Done,
    InvalidPoint, ///< IDS_INVALIDPOINT: a run too short for the index, or points not in order
    NoLogRate,    ///< IDS_LOGRATEERROR: a run without a log rate cannot have its distance recomputed
};

struct TCutResult {
    TCutStatus Status = TCutStatus::Done;
    QString MessageKey;
    std::array<bool, RunSlotCount> RunsCut{}; ///< the run slots changed (1..4; 0 with run 1)
};

/// Removes the samples before \a e: sample e becomes sample 0.
[[nodiscard]] TCutResult CutBeforeCursor(TGlobalVariables& globals, int e);
/// Removes sample \a e and every later one.
[[nodiscard]] TCutResult CutAfterCursor(TGlobalVariables& globals, int e);
/// Removes samples \a cutStart + 1 .. \a cutEnd, then recomputes acceleration and distance from the speed.
[[nodiscard]] TCutResult CutBetweenPoints(TGlobalVariables& globals, int cutStart, int cutEnd);
