/*
 * Changes the sample rate of the main run in memory. An index map tells, for every new sample,
 * which old sample it is taken from; one routine applies that map to all channels holding data,
 * and afterwards only the channels that must not simply be copied are recalculated: elapsed time
 * in both directions, clock time and speed when interpolating. The work is done on a copy of slot
 * 0, and rates and comment lines change only after the copy has been committed.
 */
#include "uKalmanLogRate.h"

#include <QLocale>

#include "uKalmanRepair.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{

// Seconds between samples at 100 Hz.
constexpr double InterpolatedPeriod = 0.01;

// Rebuilds every channel holding data so that new sample k holds old sample source[k].
void remap(TRunView& run, const std::vector<int>& source)
{
    for (TChannelBase* channel : run.Channels.All())
        VisitChannel(channel, [&](auto& typed) {
            auto& array = typed.Data[size_t(run.Slot)];
            // A channel without data stays empty instead of gaining a block of zeros.
            if (array.empty()) return;
            // The spare samples behind the run are allocated again and start at zero; a source
            // index beyond a shorter channel also gives 0.
            std::remove_reference_t<decltype(array)> fresh(source.size() + size_t(RunSpareSamples));
            for (size_t k = 0; k < source.size(); ++k)
                fresh[k] = size_t(source[k]) < array.size() ? array[size_t(source[k])] : 0;
            array.swap(fresh);
        });
    run.Count = int(source.size());
}

// With factor 5, new samples 0 to 4 come from old sample 0, 5 to 9 from old sample 1, and so on.
std::vector<int> interpolationMap(int count, int factor)
{
    std::vector<int> source(size_t(count) * size_t(factor));
    for (size_t k = 0; k < source.size(); ++k)
        source[k] = int(k / size_t(factor));
    return source;
}

// The first sample among the first \a window whose time is on the new period's grid, else \a window.
int downSampleStart(const TRunView& run, int window, double period)
{
    const TChannelRef time(run, 1);
    const double grid = std::round(period * 1e6);
    for (int j = 0; j < window && j < run.Count; ++j) {
        const double value = time(j);
        // Rounding to four decimals removes binary error before the exact remainder test. For a
        // period of 0.05 the grid is 50000: a time ending in .35 gives 350000, remainder 0, a
        // match; .37 leaves 20000.
        const double f = std::round((value - std::floor(value)) * 10000.0);
        const double g = std::round(f * 100.0);
        if (std::fmod(g, grid) == 0.0) return j;
    }
    return window;
}

// Empty when the start lies at or beyond the end of the run.
std::vector<int> downSampleMap(const TRunView& run, int step, int window, double period)
{
    std::vector<int> source;
    for (int j = downSampleStart(run, window, period); j < run.Count; j += step)
        source.push_back(j);
    return source;
}

// Replaces the first matching line, whatever its case, so converting again does not add a second
// one.
void setLogRateComment(QStringList& comments, double rate)
{
    const QString line = LogRateCommentLine(rate);
    for (QString& comment : comments)
        if (comment.toLower().contains(QLatin1String("log rate (hz)"))) {
            comment = line;
            return;
        }
    comments.append(line);
}

} // namespace

std::vector<TRateConversion> OfferedRateConversions(double rate)
{
    // Must precede the rounding, which has no meaningful integer result for NaN or infinity.
    if (!std::isfinite(rate)) return {};
    switch (int(std::lround(rate))) {
    case 100:
        return {TRateConversion::DownTo20};
    case 20:
    case 10:
        return {TRateConversion::InterpolateTo100, TRateConversion::DownTo5};
    default:
        return {};
    }
}

QString RateConversionQuestionKey(TRateConversion conversion)
{
    switch (conversion) {
    case TRateConversion::DownTo20:
        return QStringLiteral("IDS_DOWNSAMPLE100");
    case TRateConversion::InterpolateTo100:
        return QStringLiteral("IDS_INTERPOLATE");
    case TRateConversion::DownTo5:
        return QStringLiteral("IDS_DOWNSAMPLE5");
    case TRateConversion::None:
        break;
    }
    return {};
}

QString LogRateCommentLine(double rate)
{
    // The C locale keeps the decimal point whatever the user's language.
    return QStringLiteral("Log Rate (Hz) : ") + QLocale::c().toString(rate, 'f', 1);
}

TRateStatus ConvertLogRate(TGlobalVariables& globals, TRateConversion conversion)
{
    const double rate = globals.FileData.GetLogRate(1);
    // Passing this test also guarantees that the rounded rate is 100, 20 or 10, so the divisions
    // below are exact and never by zero.
    const std::vector<TRateConversion> offered = OfferedRateConversions(rate);
    if (std::find(offered.begin(), offered.end(), conversion) == offered.end())
        return TRateStatus::NotOffered;
    if (globals.FileData.GetSampleCount(0) <= 0) return TRateStatus::NoSamples;
    const int source = int(std::lround(rate));
    double newRate = 0.0;
    try {
        TRunWorkCopy work(globals, 0);
        if (!work.Valid()) return TRateStatus::OutOfMemory;
        TRunView& run = work.View();
        if (conversion == TRateConversion::InterpolateTo100) {
            const int factor = 100 / source;
            const TChannelRef speedBefore(run, 4);
            // Saved before the remap, which repeats each speed and so loses the one-per-sample
            // series that interpolation needs.
            std::vector<double> speeds(size_t(run.Count));
            for (int j = 0; j < run.Count; ++j)
                speeds[size_t(j)] = speedBefore(j);
            const std::vector<int> map = interpolationMap(run.Count, factor);
            remap(run, map);
            const TChannelRef time(run, 1), speed(run, 4), elapsed(run, 107);
            for (int k = 0; k < run.Count; ++k) {
                const int j = map[size_t(k)];
                // Position within the group, 0 to factor - 1. At 20 Hz, k = 7 gives j = 1 and p =
                // 2: speeds 50 and 60 yield 54, and elapsed time is 0.07.
                const int p = k - j * factor;
                time.Set(k, SecondsToTime(TimeToSeconds(time(k)) + p * InterpolatedPeriod));
                // The last sample has no successor: its group holds its speed.
                const double next = size_t(j + 1) < speeds.size() ? speeds[size_t(j + 1)] : speeds[size_t(j)];
                speed.Set(k, speeds[size_t(j)] + p * (next - speeds[size_t(j)]) / factor);
                elapsed.Set(k, InterpolatedPeriod * k);
            }
            newRate = 100.0;
        } else {
            const bool to20 = conversion == TRateConversion::DownTo20;
            const double period = to20 ? 0.05 : 0.2;
            // Going down to 5 Hz keeps every fourth sample at 20 Hz and every second at 10 Hz.
            const int step = to20 ? 5 : source / 5;
            const std::vector<int> map = downSampleMap(run, step, to20 ? 101 : 21, period);
            if (map.empty())
                return TRateStatus::NoSamples; // a run too short to reach its start: kept as it is
            remap(run, map);
            // Elapsed time restarts at 0 on the first kept sample, as leading samples may have
            // been dropped; clock times stay valid as copied.
            const TChannelRef elapsed(run, 107);
            for (int k = 0; k < run.Count; ++k)
                elapsed.Set(k, k * period);
            newRate = to20 ? 20.0 : 5.0;
        }
        if (!work.Commit(1, {0})) return TRateStatus::OutOfMemory;
    } catch (const std::bad_alloc&) {
        return TRateStatus::OutOfMemory;
    }
    for (int slot : {0, 1})
        globals.FileData.SetLogRate(slot, newRate);
    setLogRateComment(globals.FileData.Comments[1], newRate);
    // Slot 0 takes over all of slot 1's comments, not just the rate line.
    globals.FileData.Comments[0] = globals.FileData.Comments[1];
    return TRateStatus::Done;
}
