#pragma once
// Builds small runs directly in the run slots for the post-processing tests and benchmarks.
#include "core/uGlobal_Variables.h"
#include "graph/uRunSlotEdit.h"

#include <initializer_list>
#include <vector>

namespace PostRun
{

/// Sizes \a ids in slots 0 and 1 for \a count samples (plus the spare ones) and sets both counts and rates.
inline void Make(TGlobalVariables& globals, int count, double rate, std::initializer_list<int> ids)
{
    for (int slot : {0, 1}) {
        for (int id : ids)
            (void)globals.ChannelById(id)->SetLength(slot, count + RunSpareSamples);
        globals.FileData.SetSampleCount(slot, count);
        globals.FileData.SetLogRate(slot, rate);
    }
}

/// Writes \a values into channel \a id from sample 0 on, in slots 0 and 1.
inline void Fill(TGlobalVariables& globals, int id, const std::vector<double>& values)
{
    for (int slot : {0, 1})
        for (size_t i = 0; i < values.size(); ++i)
            globals.ChannelById(id)->SetValueFromDouble(slot, qint64(i), values[i]);
}

/// Channel \a id of \a slot, samples 0..count-1.
inline std::vector<double> Read(const TGlobalVariables& globals, int id, int slot)
{
    std::vector<double> values;
    for (int i = 0; i < globals.FileData.GetSampleCount(slot); ++i)
        values.push_back(globals.ChannelById(id)->ValueAsDouble(slot, i));
    return values;
}

/// Every channel's array in \a slot, for comparing a whole slot before and after.
inline std::vector<std::vector<double>> Snapshot(const TGlobalVariables& globals, int slot)
{
    std::vector<std::vector<double>> all;
    for (TChannelBase* channel : globals.StandardChannel.All()) {
        std::vector<double> values;
        for (qint64 i = 0; i < channel->GetLength(slot); ++i)
            values.push_back(channel->ValueAsDouble(slot, i));
        all.push_back(values);
    }
    for (int n = 1; n <= CANChannelCount; ++n) {
        std::vector<double> values;
        for (qint64 i = 0; i < globals.CANChannel(n)->GetLength(slot); ++i)
            values.push_back(globals.CANChannel(n)->ValueAsDouble(slot, i));
        all.push_back(values);
    }
    all.push_back({double(globals.FileData.GetSampleCount(slot)), globals.FileData.GetLogRate(slot)});
    return all;
}

} // namespace PostRun
