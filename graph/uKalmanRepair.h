#pragma once
// Dropout scan and repair of a run, and the preparation of its ends before filtering: the heading at
// standstill, and in automatic mode a trimmed end with a quarter-second lead-in and lead-out. Every change
// moves all channels together, so nothing falls out of step.
#include "uRunSlotEdit.h"

#include <QString>

#include <functional>
#include <vector>

/// hhmmss.ss as seconds of the day (to the hundredth); 0 for 0, a negative or an invalid time.
double TimeToSeconds(double time);
/// Seconds of the day (taken modulo a day) as hhmmss.ss.
double SecondsToTime(double seconds);
/// \a value with \a decimals decimals, padded on the left with "0" to \a width characters.
QString FormatFixedPadded(double value, int width, int decimals);

/// Scans (\a scanOnly) or repairs \a run in place. \a rate is the main run's log rate in Hz (gaps are
/// looked for only when it is above 0). Scan: single-sample dropouts plus the samples missing in gaps,
/// nothing changed. Repair: the samples missing in the gaps found (the filled ones and any not filled).
/// Ok false from a repair when memory fails (the run may then be partly repaired: repair a copy). One pass
/// however many gaps are filled.
/// A gap in the driving that Repair leaves as it is.
struct TUnfilledGap {
    double Seconds = 0.0;  ///< the time across it
    double After = 0.0;    ///< elapsed time of the sample before it
    bool RunStart = false; ///< the run starts too close before it; else the vehicle was not moving before it
};
struct TScanResult {
    int Count = 0;
    bool Ok = true;       ///< false when memory failed
    bool Aborted = false; ///< the progress report asked to stop
    int Repairable = 0;   ///< of Count, the samples a repair mends
    std::vector<TUnfilledGap> Unfilled; ///< the gaps found that a repair does not fill
};
/// Samples of driving a gap needs before it to be filled (at 20 Hz, two seconds): the vehicle must be moving
/// above FillSpeed then, and one second before the gap.
inline constexpr int FillSamplesBefore = 41;
inline constexpr double FillSpeed = 10.0; ///< display speed units
/// Reports the sample reached (every 512 samples) of the count; returning false stops the work.
using TRepairProgress = std::function<bool(int position, int maximum)>;
TScanResult ScanAndRepair(TRunView& run, bool scanOnly, double rate, const TRepairProgress& progress = {});

/// Gives the samples before the first moving one the heading of the movement five samples in, and those
/// after the last moving one the heading five samples before it. Nothing when no sample moves.
void FixStandstillHeading(TRunView& run);

/// Automatic-mode preparation: zero speeds after the end stop within the last second, the standstill fix,
/// then a lead-in and a lead-out of rate/4 samples each. \a kmhPerSpeed converts stored speeds to km/h.
/// False when memory fails.
[[nodiscard]] bool TrimAndPadRun(TRunView& run, double rate, double kmhPerSpeed);

/// The dropout scan of the program's slot 0 (changes nothing).
TScanResult ScanRun(const TGlobalVariables& globals);
/// Dropout count of the program's slot 0 (changes nothing).
int ScanRunDropouts(const TGlobalVariables& globals);
/// Repairs a copy of slot 0 and puts it into slots 0 and 1; the result counts the missing samples found.
/// Ok false when memory fails, Aborted when the progress report stopped it: both slots are then unchanged.
[[nodiscard]] TScanResult RepairRun(TGlobalVariables& globals, const TRepairProgress& progress = {});
