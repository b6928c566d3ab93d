#pragma once
// A span of the report generator's working copy (run slot 0) made into a run of its own, so the graph can
// open one test as a run: every channel that slot 0 holds is copied, distance travelled and elapsed time
// start again at 0, and the run keeps slot 0's file, video and log rate.
#include "core/uGlobal_Variables.h"

#include <functional>

/// Makes run slot \a slot (1..4) from samples \a first..\a last of slot 0. A range outside slot 0's samples
/// is cut to them; an empty range (or slot 0 itself) changes nothing and gives false. \a progress gets the
/// samples done and the count every 1024 samples.
[[nodiscard]] bool CopyReportRangeToRun(TGlobalVariables& globals, qint64 first, qint64 last, int slot,
                                        const std::function<void(qint64 done, qint64 total)>& progress = {});
