/*
 * Turns a span of slot 0 into a separate run: the target channels are sized first, then filled
 * sample by sample, and the sample count, log rate and file details follow last. The copy pass
 * relies on the sizing pass, since it picks its channels by whether the target slot now has data.
 */
#include "uZAV_RangeCopy.h"

#include "uZAV_RunSlots.h"

#include <algorithm>

bool CopyReportRangeToRun(TGlobalVariables& globals, qint64 first, qint64 last, int slot,
                          const std::function<void(qint64 done, qint64 total)>& progress)
{
    // The caller's range is checked against what slot 0 holds before anything is let go.
    const qint64 available = globals.FileData.GetSampleCount(0);
    first = std::max<qint64>(first, 0);
    // With no samples in slot 0 this makes last -1, below first, so the check that follows rejects
    // the range.
    last = std::min<qint64>(last, available - 1);
    if (slot < 1 || slot >= RunSlotCount || last < first)
        return false;
    const qint64 count = last - first + 1;
    const TChannelSet set = TChannelSet::Of(globals);
    const std::vector<TChannelBase*> channels = set.All();
    // Channels absent from slot 0 get length 0, so the target keeps none of its earlier samples; a
    // span 100..199 gives the others 105 elements, 100 plus 5 spare.
    for (TChannelBase* channel : channels)
        if (!channel->SetLength(slot, channel->HasData(0) ? count + SpareSamples : 0))
            return false;
    const TStandardChannel& s = globals.StandardChannel;
    const double distance0 = s.Distance.GetValue(0, first);
    const double elapsed0 = s.ElapsedTime.GetValue(0, first);
    for (TChannelBase* channel : channels) {
        if (!channel->HasData(slot))
            continue;
        // Channels are recognised by address, which works because the set points into the same
        // globals as s.
        const double base = channel == &s.Distance ? distance0 : channel == &s.ElapsedTime ? elapsed0 : 0.0;
        for (qint64 q = first; q <= last; ++q)
            channel->SetValueFromDouble(slot, q - first, channel->ValueAsDouble(0, q) - base);
    }
    if (progress)
        progress(count, count);
    TFileData& files = globals.FileData;
    files.SetSampleCount(slot, int(count));
    files.SetLogRate(slot, files.GetLogRate(0));
    files.FileName[size_t(slot)] = files.FileName[0];
    files.FilePath[size_t(slot)] = files.FilePath[0];
    files.VideoFileName[size_t(slot)] = files.VideoFileName[0];
    files.FirstVideoIndex[size_t(slot)] = files.FirstVideoIndex[0];
    files.VideoFiles[size_t(slot)] = files.VideoFiles[0];
    files.Comments[size_t(slot)] = files.Comments[0];
    return true;
}
