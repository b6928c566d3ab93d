/*
 * Removes samples from each loaded run at the same index and keeps the cumulative channels
 * continuous over the gap. The three cuts share one shape: collect the loaded runs, check them,
 * then edit each run's slots through a run view. Checks finish before the first edit, so a refused
 * cut leaves the data as it was. The two cuts that remove samples from the channels read the
 * offsets first, because removal overwrites the samples they come from. The new sample count is
 * stored per slot, and the slot is marked in the result.
 */
#include "uGraphMenu_Cut.h"

#include "core/uSampleStep.h"

#include <array>

namespace
{

// Channels that continue from the cut instead of being copied: relative height, acceleration, distance,
// elapsed time.
constexpr std::array<int, 4> RebasedChannels{102, 105, 106, 107};

// Slot 0 is left out here because slotsOf adds it beside run 1.
std::vector<int> existingRuns(const TGlobalVariables& globals)
{
    std::vector<int> runs;
    for (int r = 1; r <= 4; ++r)
        if (globals.FileData.GetSampleCount(r) > 0) runs.push_back(r);
    return runs;
}

// The run slots a cut of run r changes: r, and slot 0 too for the main run when it holds enough samples.
std::vector<int> slotsOf(const TGlobalVariables& globals, int run, int needed)
{
    std::vector<int> targets{run};
    // Slot 0 can be shorter than run 1, so it is cut only if index needed exists in it. With
    // needed 500, a slot 0 of 500 samples is skipped and one of 501 is cut.
    if (run == 1 && globals.FileData.GetSampleCount(0) > needed) targets.push_back(0);
    return targets;
}

TCutResult refused(TCutStatus status, const char* key)
{
    TCutResult result;
    result.Status = status;
    result.MessageKey = QString::fromLatin1(key);
    return result;
}

// Rebuilds both channels from the speed, starting at zero on sample 0. The rate must be above
// zero, the run must hold a sample, and elapsed time must already be re-based, since dt is taken
// from it.
void recomputeAccelerationAndDistance(TGlobalVariables& globals, const TRunView& run, double rate)
{
    const TChannelRef speed(run, 4), acceleration(run, 105), distance(run, 106), elapsed(run, 107);
    const double period = 1.0 / rate;
    const bool mph = globals.UnitsOfMeasurement.VelocityUnit == TUnitsOfMeasurement::Mph;
    const bool feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    const double kmhPer = KmhPerStoredSpeed(globals);
    constexpr double FeetPerSecondPerMph = 22.0 / 15.0;
    constexpr double KmhPerMetrePerSecond = 3.6;
    double total = 0.0;
    acceleration.Set(0, 0.0);
    distance.Set(0, 0.0);
    for (qint64 j = 1; j < run.Count; ++j) {
        // A hole in the logging takes as long as it lasted.
        const double dt = period * ElapsedPeriods(elapsed(j - 1), elapsed(j), period);
        // The loader's integration, in the speed's own length unit (feet for mph).
        const double from =
            mph ? speed(j - 1) * FeetPerSecondPerMph : speed(j - 1) * kmhPer / KmhPerMetrePerSecond;
        const double change = mph ? (speed(j) - speed(j - 1)) * FeetPerSecondPerMph
                                  : (speed(j) * kmhPer - speed(j - 1) * kmhPer) / KmhPerMetrePerSecond;
        // With an mph speed the step is in feet, otherwise in metres. The running total stays in
        // that unit, and only the stored copy is converted, so the conversion never feeds back
        // into the sum.
        const TSpeedStep step = IntegrateSpeed(from, change, dt);
        total = step.Distance + total;
        double dist = total;
        if (mph && !feet) dist *= globals.Constants.MetresPerFoot;
        if (!mph && feet) dist /= globals.Constants.MetresPerFoot;
        acceleration.Set(j, step.Acceleration);
        distance.Set(j, dist);
    }
}

} // namespace

TCutResult CutBeforeCursor(TGlobalVariables& globals, int e)
{
    const std::vector<int> runs = existingRuns(globals);
    for (int r : runs)
        if (e < 0 || globals.FileData.GetSampleCount(r) <= e)
            return refused(TCutStatus::InvalidPoint, "IDS_INVALIDPOINT");
    TCutResult result;
    for (int r : runs)
        for (int slot : slotsOf(globals, r, e)) {
            TRunView run{TChannelSet::Of(globals), slot, globals.FileData.GetSampleCount(slot)};
            std::array<double, RebasedChannels.size()> base{};
            // Read before the removal, while index e still refers to the sample that becomes
            // sample 0. Subtracting these values makes all four channels start at zero there.
            for (size_t k = 0; k < RebasedChannels.size(); ++k)
                base[k] = run.Get(RebasedChannels[k], e);
            RemoveRunSamples(run, 0, e);
            for (size_t k = 0; k < RebasedChannels.size(); ++k) {
                const TChannelRef channel(run, RebasedChannels[k]);
                for (qint64 i = 0; i < run.Count; ++i)
                    channel.Set(i, channel(i) - base[k]);
            }
            globals.FileData.SetSampleCount(slot, run.Count);
            result.RunsCut[size_t(slot)] = true;
        }
    return result;
}

TCutResult CutAfterCursor(TGlobalVariables& globals, int e)
{
    const std::vector<int> runs = existingRuns(globals);
    for (int r : runs)
        if (e < 0 || globals.FileData.GetSampleCount(r) <= e)
            return refused(TCutStatus::InvalidPoint, "IDS_INVALIDPOINT");
    TCutResult result;
    for (int r : runs)
        for (int slot : slotsOf(globals, r, e)) {
            // Only the count changes: samples 0 to e - 1 stay, and no channel needs re-basing
            // because the start of the run is untouched.
            globals.FileData.SetSampleCount(slot, e);
            result.RunsCut[size_t(slot)] = true;
        }
    return result;
}

TCutResult CutBetweenPoints(TGlobalVariables& globals, int cutStart, int cutEnd)
{
    const std::vector<int> runs = existingRuns(globals);
    if (runs.empty() || cutStart < 0 || cutStart >= cutEnd)
        return refused(TCutStatus::InvalidPoint, "IDS_INVALIDPOINT");
    for (int r : runs) {
        // The end point must be a sample of the run, not the index past its end.
        if (globals.FileData.GetSampleCount(r) <= cutEnd)
            return refused(TCutStatus::InvalidPoint, "IDS_INVALIDPOINT");
        // Every slot's rate is checked before any slot is edited, since the recomputation divides
        // by it. The negated comparison refuses a NaN rate as well as zero.
        for (int slot : slotsOf(globals, r, cutEnd))
            if (!(globals.FileData.GetLogRate(slot) > 0.0))
                return refused(TCutStatus::NoLogRate, "IDS_LOGRATEERROR");
    }
    TCutResult result;
    for (int r : runs)
        for (int slot : slotsOf(globals, r, cutEnd)) {
            TRunView run{TChannelSet::Of(globals), slot, globals.FileData.GetSampleCount(slot)};
            std::array<double, RebasedChannels.size()> jump{};
            // The growth over the removed stretch. If elapsed time is 1.0 at cutStart and 1.5 at
            // cutEnd, the jump is 0.5, and a following sample at 1.6 becomes 1.1.
            for (size_t k = 0; k < RebasedChannels.size(); ++k)
                jump[k] = run.Get(RebasedChannels[k], cutEnd) - run.Get(RebasedChannels[k], cutStart);
            // With cutStart 10 and cutEnd 15 this removes the five samples 11 to 15, so old sample
            // 16 becomes sample 11. Sample 10 stays.
            RemoveRunSamples(run, cutStart + 1, cutEnd - cutStart);
            for (size_t k = 0; k < RebasedChannels.size(); ++k) {
                const TChannelRef channel(run, RebasedChannels[k]);
                for (qint64 i = cutStart + 1; i < run.Count; ++i)
                    channel.Set(i, channel(i) - jump[k]);
            }
            // Must follow the re-basing, or the removed time would count as a hole in the logging
            // and add distance. It replaces the shifted acceleration and distance; relative height
            // and elapsed time keep their shifted values.
            recomputeAccelerationAndDistance(globals, run, globals.FileData.GetLogRate(slot));
            globals.FileData.SetSampleCount(slot, run.Count);
            result.RunsCut[size_t(slot)] = true;
        }
    return result;
}
