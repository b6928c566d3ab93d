#include "uZAV_RunSlots.h"

#include "platform/LargeArrays.h"
#include "platform/SideBySide.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <new>
#include <thread>
#include <vector>

namespace {

bool has(int column) { return column >= 0; }

// Takes, into fresh, the memory of an array about to grow to count elements (none when it holds enough);
// false when memory fails. fillArray then sizes it.
template <typename T>
bool reserveFresh(const std::vector<T>& data, qint64 count, std::vector<T>& fresh)
{
    if (size_t(count) <= data.capacity())
        return true;
    try {
        fresh.reserve(size_t(count));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    LargeArrays::AdviseHugePages(fresh.data(), size_t(count) * sizeof(T));
    return true;
}

// Sizes an array to count elements, new ones 0, keeping what it held, on the memory reserveFresh took.
template <typename T>
void fillArray(std::vector<T>& data, std::vector<T>& fresh, qint64 count)
{
    if (fresh.capacity() == 0) {
        data.resize(size_t(count));
        return;
    }
    fresh.assign(data.begin(), data.end());
    fresh.resize(size_t(count));
    data.swap(fresh);
    LargeArrays::ForgetHugePages(fresh.data(), fresh.capacity() * sizeof(T));
    std::vector<T>().swap(fresh);
}

// Sizes an array to count elements, new ones 0, keeping what it held; false when memory fails.
template <typename T>
bool sizeArray(std::vector<T>& data, qint64 count)
{
    std::vector<T> fresh;
    if (!reserveFresh(data, count, fresh))
        return false;
    fillArray(data, fresh, count);
    return true;
}

// A copy of an array on fresh memory advised for huge pages.
template <typename T>
bool copyArray(const std::vector<T>& source, std::vector<T>& target)
{
    try {
        std::vector<T> fresh;
        fresh.reserve(source.size());
        LargeArrays::AdviseHugePages(fresh.data(), source.size() * sizeof(T));
        fresh.assign(source.begin(), source.end());
        target.swap(fresh);
        LargeArrays::ForgetHugePages(fresh.data(), fresh.capacity() * sizeof(T));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

constexpr int ModuleBase = 300;

// Module channel n's column, for the table below.
template <int N>
bool moduleColumn(const TVar_To_Load& v)
{
    return has(v.ModuleCol[N - 1]);
}
template <int N>
bool preKalmanColumn(const TVar_To_Load& v)
{
    return has(v.PreKalmanCol[N - 1]);
}

template <int... N>
constexpr auto moduleRules(std::integer_sequence<int, N...>)
{
    return std::array<TSizingRule, sizeof...(N)>{TSizingRule{std::int16_t(ModuleBase + N + 1), &moduleColumn<N + 1>}...};
}
template <int... N>
constexpr auto preKalmanRules(std::integer_sequence<int, N...>)
{
    return std::array<TSizingRule, sizeof...(N)>{TSizingRule{std::int16_t(117 + N), &preKalmanColumn<N + 1>}...};
}

// The derived channels are filled whenever the columns they are derived from are there, so they are sized
// then too (the calculated accelerations, the heading sum and the relative height).
constexpr std::array<TSizingRule, 45> StandardRules{{
    {103, [](const TVar_To_Load& v) { return has(v.LongAccCalcCol) || has(v.VelocityCol) || has(v.LongAccelCol); }},
    {104, [](const TVar_To_Load& v) { return has(v.LatAccCalcCol) || has(v.HeadingCol) || has(v.LatAccelCol); }},
    {0, [](const TVar_To_Load& v) { return has(v.SatsCol); }},
    {100, [](const TVar_To_Load& v) { return has(v.SatsCol); }},
    {101, [](const TVar_To_Load& v) { return has(v.SatsCol); }},
    {113, [](const TVar_To_Load& v) { return has(v.SatsCol); }},
    {114, [](const TVar_To_Load& v) { return has(v.SatsCol); }},
    {1, [](const TVar_To_Load& v) { return has(v.TimeCol); }},
    {107, [](const TVar_To_Load&) { return true; }},
    {3, [](const TVar_To_Load& v) { return has(v.LongitudeCol); }},
    {2, [](const TVar_To_Load& v) { return has(v.LatitudeCol); }},
    {4, [](const TVar_To_Load& v) { return has(v.VelocityCol); }},
    {105, [](const TVar_To_Load& v) { return has(v.VelocityCol); }},
    {106, [](const TVar_To_Load& v) { return has(v.VelocityCol); }},
    {5, [](const TVar_To_Load& v) { return has(v.HeadingCol); }},
    {6, [](const TVar_To_Load& v) { return has(v.HeightCol); }},
    {7, [](const TVar_To_Load& v) { return has(v.VertVelocityCol); }},
    {8, [](const TVar_To_Load& v) { return has(v.LongAccelCol); }},
    {9, [](const TVar_To_Load& v) { return has(v.LatAccelCol); }},
    {18, [](const TVar_To_Load& v) { return has(v.YawRateCol) || has(v.ModuleYawRateCol); }},
    {21, [](const TVar_To_Load& v) { return has(v.YawRate2Col); }},
    {19, [](const TVar_To_Load& v) { return has(v.LatAccYawCol) || has(v.ModuleLatAccCol); }},
    {22, [](const TVar_To_Load& v) { return has(v.LatAccYaw2Col); }},
    {28, [](const TVar_To_Load& v) { return has(v.EventTimeCol); }},
    {16, [](const TVar_To_Load& v) { return has(v.GlonassSatsCol); }},
    {17, [](const TVar_To_Load& v) { return has(v.GpsSatsCol); }},
    {109, [](const TVar_To_Load&) { return true; }},
    {108, [](const TVar_To_Load& v) {
         return (has(v.YawRateCol) && has(v.SlipAngleCol)) || has(v.TurnRadiusCol) || has(v.HeadingCol);
     }},
    {110, [](const TVar_To_Load& v) { return has(v.SlipAngleCol); }},
    {111, [](const TVar_To_Load& v) { return has(v.TurnRadiusCol) || has(v.HeadingCol); }},
    {24, [](const TVar_To_Load& v) { return has(v.VelQualityCol); }},
    {112, [](const TVar_To_Load& v) { return has(v.CentreLineDevCol) || (has(v.VelocityCol) && has(v.HeadingCol)); }},
    {23, [](const TVar_To_Load& v) { return has(v.SolutionTypeCol); }},
    {25, [](const TVar_To_Load& v) { return has(v.ImuKalmanStatusCol); }},
    {115, [](const TVar_To_Load& v) { return has(v.AviFileIndexCol); }},
    {116, [](const TVar_To_Load& v) { return has(v.AviSyncTimeCol); }},
    {102, [](const TVar_To_Load& v) { return has(v.RelHeightCol) || has(v.VertVelocityCol); }},
}};

const std::vector<TSizingRule>& allRules()
{
    static const std::vector<TSizingRule> rules = [] {
        std::vector<TSizingRule> all;
        for (const TSizingRule& rule : StandardRules)
            if (rule.Condition)
                all.push_back(rule);
        for (const TSizingRule& rule : preKalmanRules(std::make_integer_sequence<int, PreKalmanCount>()))
            all.push_back(rule);
        for (const TSizingRule& rule : moduleRules(std::make_integer_sequence<int, ModuleColumnCount>()))
            all.push_back(rule);
        return all;
    }();
    return rules;
}

bool setLength(TChannelBase* channel, int slot, qint64 length)
{
    if (!channel || !IsRunSlot(slot) || length < 0)
        return false;
    if (length == 0)
        return channel->SetLength(slot, 0);
    return VisitChannel(channel, [slot, length](auto& c) { return sizeArray(c.Data[size_t(slot)], length); });
}

// A run's arrays of this many bytes in all are filled on several threads: the first touch of fresh memory
// costs more than filling it (on a virtual machine, some 13 ms per 32 MB on one thread), and a day's
// arrays take the best part of a second. Below it, starting the threads (0.05-0.3 ms) would cost about what
// they save.
constexpr qint64 ParallelSizingBytes = qint64(8) << 20;
constexpr int MostSizingThreads = 4;

// Arrays sized in two steps: their memory is taken on the calling thread, before any is filled (so that it
// comes from the heap every other array of the program uses, and the bookkeeping lies below it), and their
// filling may run on another.
template <typename T>
struct SizingJobs {
    struct Job {
        std::vector<T>* Target = nullptr;
        std::vector<T> Fresh; ///< none when the target holds enough already
    };
    std::vector<Job> List;

    bool Prepare(std::vector<T>& data, qint64 count)
    {
        Job& job = List.emplace_back();
        job.Target = &data;
        return reserveFresh(data, count, job.Fresh);
    }

    static void Fill(Job& job, qint64 count) { fillArray(*job.Target, job.Fresh, count); }
};

// Sizes the slot array of each channel to length, as setLength does; with many bytes, their memory is taken
// here and filled on several threads, unless the arrays hold samples being appended to (all their new arrays
// would then be held beside the old ones at once). Only the calling thread asks cancelled, before each array
// it sizes or fills itself; false when it said so or the memory could not be had.
bool sizeChannels(const std::vector<TChannelBase*>& channels, int slot, qint64 length, bool append,
                  const std::function<bool()>& cancelled)
{
    qint64 bytes = 0;
    for (TChannelBase* channel : channels)
        (void)VisitChannel(channel, [&bytes, length](auto& c) {
            bytes += length * qint64(sizeof(typename std::remove_reference_t<decltype(c.Data[0])>::value_type));
        });
    const int threads = std::min(QThread::idealThreadCount(), MostSizingThreads);
    if (append || bytes < ParallelSizingBytes || threads < 2 || length <= 0 || !IsRunSlot(slot)) {
        for (TChannelBase* channel : channels)
            if ((cancelled && cancelled()) || !setLength(channel, slot, length))
                return false;
        return true;
    }
    SizingJobs<double> doubles;
    SizingJobs<float> floats;
    SizingJobs<std::uint8_t> small;
    doubles.List.reserve(channels.size());
    floats.List.reserve(channels.size());
    small.List.reserve(channels.size());
    for (TChannelBase* channel : channels) {
        if (cancelled && cancelled())
            return false;
        const bool prepared = VisitChannel(channel, [&](auto& c) {
            auto& data = c.Data[size_t(slot)];
            using T = typename std::remove_reference_t<decltype(data)>::value_type;
            if constexpr (std::is_same_v<T, double>)
                return doubles.Prepare(data, length);
            else if constexpr (std::is_same_v<T, float>)
                return floats.Prepare(data, length);
            else
                return small.Prepare(data, length);
        });
        if (!prepared)
            return false;
    }
    const size_t jobs = doubles.List.size() + floats.List.size() + small.List.size();
    const auto fill = [&](size_t k) {
        if (k < doubles.List.size())
            return SizingJobs<double>::Fill(doubles.List[k], length);
        k -= doubles.List.size();
        if (k < floats.List.size())
            return SizingJobs<float>::Fill(floats.List[k], length);
        SizingJobs<std::uint8_t>::Fill(small.List[k - floats.List.size()], length);
    };
    // Only the calling thread asks cancelled; once it said so, no further array is started, and one taken is
    // done even then: its array must not be left half swapped.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> stop{false};
    SideBySide::Run(jobs, MostSizingThreads - 1, [&](size_t k) {
        if (stop)
            return;
        if (std::this_thread::get_id() == caller && cancelled && cancelled()) {
            stop = true;
            return;
        }
        fill(k);
    });
    return !stop;
}

} // namespace

TChannelSet TChannelSet::Of(TGlobalVariables& globals)
{
    TChannelSet set;
    set.Standard = &globals.StandardChannel;
    for (int n = 0; n < CANChannelCount; ++n)
        set.CAN[size_t(n)] = globals.CANChannels[size_t(n)].get();
    return set;
}

TChannelBase* TChannelSet::ById(int id) const
{
    if (id > ModuleBase && id <= ModuleBase + CANChannelCount)
        return CAN[size_t(id - ModuleBase - 1)];
    return Standard ? Standard->ById(id) : nullptr;
}

std::vector<TChannelBase*> TChannelSet::All() const
{
    std::vector<TChannelBase*> all = Standard ? Standard->All() : std::vector<TChannelBase*>();
    for (TCANChannelData* channel : CAN)
        all.push_back(channel);
    return all;
}

TRunStage::TRunStage() : m_standard(std::make_unique<TStandardChannel>())
{
    m_set.Standard = m_standard.get();
    for (int n = 0; n < CANChannelCount; ++n) {
        m_can[size_t(n)] = std::make_unique<TCANChannelData>(std::int16_t(ModuleBase + n + 1));
        m_set.CAN[size_t(n)] = m_can[size_t(n)].get();
    }
}

std::span<const TSizingRule> SizingRules() { return allRules(); }

bool SizeRunSlotArrays(TChannelSet set, int slot, const TVar_To_Load& vars, qint64 count, bool append,
                       const std::function<bool()>& cancelled)
{
    const qint64 length = count > 0 ? count + SpareSamples : 0;
    // The channels emptied first and the rest sized together: a channel the table names twice ends as its
    // last rule says.
    std::vector<TChannelBase*> sized;
    for (const TSizingRule& rule : SizingRules()) {
        if (cancelled && cancelled())
            return false;
        TChannelBase* channel = set.ById(rule.ChannelId);
        if (!channel)
            continue;
        const auto known = std::find(sized.begin(), sized.end(), channel);
        if (rule.Condition(vars) || (append && channel->HasData(slot))) {
            if (known == sized.end())
                sized.push_back(channel);
        } else if (!append) {
            if (known != sized.end())
                sized.erase(known);
            (void)setLength(channel, slot, 0);
        }
    }
    if (!sizeChannels(sized, slot, length, append, cancelled))
        return false;
    if (!append) {
        // Channels that no column fills do not keep another run's samples.
        for (TChannelBase* channel : set.All()) {
            bool sized = false;
            for (const TSizingRule& rule : SizingRules())
                sized = sized || rule.ChannelId == channel->Id;
            if (!sized)
                (void)channel->SetLength(slot, 0);
        }
    }
    return true;
}

bool CopySlotArrays(TChannelSet from, int fromSlot, TChannelSet to, int toSlot)
{
    const std::vector<TChannelBase*> source = from.All();
    const std::vector<TChannelBase*> target = to.All();
    for (size_t i = 0; i < source.size() && i < target.size(); ++i) {
        const bool copied = VisitChannel(source[i], [&](auto& src) {
            using Channel = std::remove_reference_t<decltype(src)>;
            auto* dst = dynamic_cast<Channel*>(target[i]);
            if (!dst || !IsRunSlot(fromSlot) || !IsRunSlot(toSlot))
                return false;
            return copyArray(std::as_const(src.Data)[size_t(fromSlot)], dst->Data[size_t(toSlot)]);
        });
        if (!copied)
            return false;
    }
    return true;
}

namespace {
// Calls f(channel of first, the same channel of second) for every channel, each as its element type.
template <typename F>
void forEachPair(TChannelSet first, TChannelSet second, F&& f)
{
    const std::vector<TChannelBase*> left = first.All();
    const std::vector<TChannelBase*> right = second.All();
    for (size_t i = 0; i < left.size() && i < right.size(); ++i)
        (void)VisitChannel(left[i], [&](auto& channel) {
            if (auto* other = dynamic_cast<std::remove_reference_t<decltype(channel)>*>(right[i]))
                f(channel, *other);
            return true;
        });
}
} // namespace

void SwapSlotArrays(TChannelSet first, int a, TChannelSet second, int b)
{
    if (IsRunSlot(a) && IsRunSlot(b))
        forEachPair(first, second,
                    [&](auto& channel, auto& other) { channel.Data.Swap(size_t(a), other.Data, size_t(b)); });
}

void ShareSlotArrays(TChannelSet from, int fromSlot, TChannelSet to, int toSlot)
{
    if (IsRunSlot(fromSlot) && IsRunSlot(toSlot))
        forEachPair(from, to, [&](auto& channel, auto& other) {
            other.Data.Share(size_t(toSlot), channel.Data, size_t(fromSlot));
        });
}

void EmptySlotArrays(TChannelSet set, int slot)
{
    if (!IsRunSlot(slot))
        return;
    for (TChannelBase* channel : set.All())
        (void)VisitChannel(channel, [slot](auto& c) {
            c.Data.Release(size_t(slot));
            return true;
        });
}

namespace RunSlots {

bool SizeRunSlot(TGlobalVariables& globals, int slot, bool alsoSlot0, const TVar_To_Load& vars, qint64 count,
                 bool append, const std::function<bool()>& cancelled)
{
    if (!IsRunSlot(slot))
        return false;
    if (count == 0) {
        globals.FileData.SetFileName(slot, QString());
        globals.FileData.SetSampleCount(slot, 0);
        if (alsoSlot0) {
            globals.FileData.SetFileName(0, QString());
            globals.FileData.SetSampleCount(0, 0);
        }
    }
    const TChannelSet set = TChannelSet::Of(globals);
    int processed = 0;
    const auto cancelledAndPump = [&]() {
        if (++processed % 3 == 0)
            QCoreApplication::processEvents();
        return cancelled && cancelled();
    };
    if (alsoSlot0 && slot != 0 && !SizeRunSlotArrays(set, 0, vars, count, append, cancelledAndPump))
        return false;
    return SizeRunSlotArrays(set, slot, vars, count, append, cancelledAndPump);
}

bool ClearRunSlot(TGlobalVariables& globals, int slot, bool alsoSlot0, const TVar_To_Load& vars, qint64 count)
{
    return SizeRunSlot(globals, slot, alsoSlot0, vars, count, false);
}

void ClearAllRunSlots(TGlobalVariables& globals)
{
    const TVar_To_Load none;
    (void)ClearRunSlot(globals, 1, true, none, 0);
    for (int slot = 2; slot <= 4; ++slot)
        (void)ClearRunSlot(globals, slot, false, none, 0);
}

void DropAbsentColumns(const TGlobalVariables& globals, TVar_To_Load& v)
{
    const TChannelSet set = TChannelSet::Of(const_cast<TGlobalVariables&>(globals));
    const auto absent = [&set](int id) {
        const TChannelBase* channel = set.ById(id);
        return !channel || !channel->HasData(0);
    };
    const auto drop = [&absent](int id, std::initializer_list<int*> columns) {
        if (absent(id))
            for (int* column : columns)
                *column = -1;
    };
    drop(103, {&v.LongAccCalcCol});
    drop(104, {&v.LatAccCalcCol});
    drop(0, {&v.SatsCol});
    drop(1, {&v.TimeCol});
    drop(3, {&v.LongitudeCol});
    drop(2, {&v.LatitudeCol});
    drop(4, {&v.VelocityCol});
    drop(5, {&v.HeadingCol});
    drop(6, {&v.HeightCol});
    drop(7, {&v.VertVelocityCol});
    drop(102, {&v.RelHeightCol});
    drop(8, {&v.LongAccelCol});
    drop(9, {&v.LatAccelCol});
    drop(18, {&v.ModuleYawRateCol, &v.YawRateCol});
    drop(21, {&v.YawRate2Col});
    drop(19, {&v.ModuleLatAccCol, &v.LatAccYawCol});
    drop(22, {&v.LatAccYaw2Col});
    drop(28, {&v.EventTimeCol});
    drop(16, {&v.GlonassSatsCol});
    drop(17, {&v.GpsSatsCol});
    drop(108, {&v.YawRateCol, &v.SlipAngleCol, &v.SlipUnitsIndex});
    drop(110, {&v.SlipAngleCol, &v.SlipUnitsIndex});
    drop(111, {&v.TurnRadiusCol});
    drop(24, {&v.VelQualityCol});
    drop(112, {&v.CentreLineDevCol});
    drop(23, {&v.SolutionTypeCol});
    drop(25, {&v.ImuKalmanStatusCol});
    drop(115, {&v.AviFileIndexCol});
    drop(116, {&v.AviSyncTimeCol});
    for (int k = 0; k < PreKalmanCount; ++k)
        drop(117 + k, {&v.PreKalmanCol[size_t(k)]});
    for (int m = 0; m < ModuleColumnCount; ++m)
        drop(ModuleBase + m + 1, {&v.ModuleCol[size_t(m)]});
}

bool HasPositions(const TGlobalVariables& globals, int slot)
{
    const TStandardChannel& s = globals.StandardChannel;
    if (!s.Latitude.HasData(slot) && !s.Longitude.HasData(slot))
        return false;
    const qint64 count = globals.FileData.GetSampleCount(slot);
    for (qint64 i = 0; i < count; ++i)
        if (s.Latitude.GetValue(slot, i) != 0.0 || s.Longitude.GetValue(slot, i) != 0.0)
            return true;
    return false;
}

} // namespace RunSlots
