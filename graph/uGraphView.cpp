#include "uGraphView.h"

#include "uGraphData.h"

#include <algorithm>
#include <cmath>
#include <utility>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

TAxisRange PaddedRange(TAxisRange range)
{
    if (!std::isfinite(range.Lower) || !std::isfinite(range.Upper)) return {0.0, 1.0};
    if (range.Lower > range.Upper) std::swap(range.Lower, range.Upper);
    if (range.Span() > 0.0) return range;
    const double pad = range.Lower == 0.0 ? 1.0 : std::abs(range.Lower) * 0.05;
    return {range.Lower - (range.Lower == 0.0 ? 0.0 : pad), range.Upper + pad};
}

TAxisRange ScrollRange(TAxisRange range, bool left, bool coarse)
{
    double d = range.Span() * (coarse ? 0.1 : 0.01);
    if (left) d = -d;
    if (range.Lower + d < 0.0) return {0.0, range.Span()};
    return {range.Lower + d, range.Upper + d};
}

std::optional<TAxisRange> ZoomInRange(TAxisRange range, bool coarse)
{
    const double a = range.Span() / (coarse ? 20.0 : 100.0);
    const TAxisRange zoomed{range.Lower + a, range.Upper - a};
    if (!(zoomed.Span() >= MinimumZoomSpan)) return std::nullopt;
    return zoomed;
}

std::optional<TAxisRange> ZoomOutRange(TAxisRange range, bool coarse)
{
    const double a = range.Span() / (coarse ? 20.0 : 100.0);
    if (range.Lower < a) return std::nullopt;
    return TAxisRange{range.Lower - a, range.Upper + a};
}

double ClampToRange(double x, TAxisRange range)
{
    if (std::isnan(x)) return range.Lower;
    return std::clamp(x, range.Lower, std::max(range.Lower, range.Upper));
}

namespace
{

#if defined(__SSE2__) || defined(_M_X64)
// Running extremes of values taken four at a time on two pairs of lanes. minpd/maxpd keep the running value
// for a NaN and on a tie, as the comparisons `v < low ? v : low` do, so extremes folded from consecutive
// stretches are those of one scan over them all.
struct TLanes {
    __m128d Lo = _mm_set1_pd(HUGE_VAL), Hi = _mm_set1_pd(-HUGE_VAL), Nan = _mm_setzero_pd();
    __m128d Lo2 = Lo, Hi2 = Hi, Nan2 = Nan;

    void take4(const double* v)
    {
        const __m128d a = _mm_loadu_pd(v), b = _mm_loadu_pd(v + 2);
        Lo = _mm_min_pd(a, Lo);
        Hi = _mm_max_pd(a, Hi);
        Nan = _mm_or_pd(Nan, _mm_cmpunord_pd(a, a));
        Lo2 = _mm_min_pd(b, Lo2);
        Hi2 = _mm_max_pd(b, Hi2);
        Nan2 = _mm_or_pd(Nan2, _mm_cmpunord_pd(b, b));
    }
    void fold(const TLanes& later)
    {
        Lo = _mm_min_pd(later.Lo, Lo);
        Hi = _mm_max_pd(later.Hi, Hi);
        Nan = _mm_or_pd(Nan, later.Nan);
        Lo2 = _mm_min_pd(later.Lo2, Lo2);
        Hi2 = _mm_max_pd(later.Hi2, Hi2);
        Nan2 = _mm_or_pd(Nan2, later.Nan2);
    }
    TValueScan result() const
    {
        double l[2], h[2];
        _mm_storeu_pd(l, _mm_min_pd(Lo2, Lo));
        _mm_storeu_pd(h, _mm_max_pd(Hi2, Hi));
        return {l[1] < l[0] ? l[1] : l[0], h[1] > h[0] ? h[1] : h[0],
                _mm_movemask_pd(_mm_or_pd(Nan, Nan2)) != 0};
    }
};
#endif

// The rest of a scan, one value at a time.
void scanTail(const double* v, size_t from, size_t count, TValueScan& scan)
{
    for (size_t i = from; i < count; ++i) {
        scan.Low = v[i] < scan.Low ? v[i] : scan.Low;
        scan.High = v[i] > scan.High ? v[i] : scan.High;
        scan.Gap = scan.Gap || std::isnan(v[i]);
    }
}

// True when a value of v[from..to) (from at least 1) is below the one before it; a NaN is below none and none
// is below it, as std::is_sorted compares.
bool falls(const double* v, size_t from, size_t to)
{
    size_t k = from;
#if defined(__SSE2__) || defined(_M_X64)
    __m128d down = _mm_setzero_pd();
    for (; k + 2 <= to; k += 2)
        down = _mm_or_pd(down, _mm_cmplt_pd(_mm_loadu_pd(v + k), _mm_loadu_pd(v + k - 1)));
    if (_mm_movemask_pd(down) != 0) return true;
#endif
    for (; k < to; ++k)
        if (v[k] < v[k - 1]) return true;
    return false;
}

// The lowest and highest value of a scan as drawn: a gap is drawn as 0.
std::pair<double, double> drawnExtremes(const TValueScan& scan)
{
    return {scan.Gap && 0.0 < scan.Low ? 0.0 : scan.Low, scan.Gap && 0.0 > scan.High ? 0.0 : scan.High};
}

} // namespace

TValueScan ScanValues(std::span<const double> values)
{
    // A NaN fails both comparisons and is passed over; a day's array holds millions of values: where the
    // processor has the instructions, four are compared at once.
    TValueScan scan{HUGE_VAL, -HUGE_VAL, false};
    const double* v = values.data();
    const size_t count = values.size();
    size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    TLanes lanes;
    for (; i + 4 <= count; i += 4)
        lanes.take4(v + i);
    scan = lanes.result();
#endif
    scanTail(v, i, count, scan);
    return scan;
}

TBlockScan ScanValueBlocks(std::span<const double> values)
{
    constexpr size_t Size = TBlockExtremes::BlockSize;
    static_assert(Size % 4 == 0, "a block holds whole steps of four");
    TBlockScan out;
    const double* v = values.data();
    const size_t count = values.size();
    const size_t blocks = count / Size;
    out.Blocks.Low.reserve(blocks);
    out.Blocks.High.reserve(blocks);
    size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // Each block on lanes of its own, folded into the whole's: the same extremes as ScanValues gives.
    TLanes whole;
    // Values two pages on are asked for a block ahead: the processor's own read-ahead stops at each page's
    // end, and a day's array is millions of values read once from memory.
    constexpr size_t Ahead = 1024;
    for (size_t b = 0; b < blocks; ++b) {
        TLanes block;
        const size_t first = i;
        for (size_t line = 0; line < Size; line += 8)
            _mm_prefetch(reinterpret_cast<const char*>(v + std::min(count - 1, i + Ahead + line)),
                         _MM_HINT_T0);
        for (const size_t end = i + Size; i < end; i += 4)
            block.take4(v + i);
        // The order is checked while the block is still in the cache.
        out.Ordered = out.Ordered && !falls(v, std::max<size_t>(first, 1), i);
        const auto [low, high] = drawnExtremes(block.result());
        out.Blocks.Low.push_back(low);
        out.Blocks.High.push_back(high);
        whole.fold(block);
    }
    for (; i + 4 <= count; i += 4)
        whole.take4(v + i);
    out.Whole = whole.result();
#else
    out.Whole = {HUGE_VAL, -HUGE_VAL, false};
    for (size_t b = 0; b < blocks; ++b, i += Size) {
        const auto [low, high] = drawnExtremes(ScanValues(std::span<const double>(v + i, Size)));
        out.Blocks.Low.push_back(low);
        out.Blocks.High.push_back(high);
        out.Ordered = out.Ordered && !falls(v, std::max<size_t>(i, 1), i + Size);
    }
    scanTail(v, 0, i, out.Whole);
#endif
    out.Ordered = out.Ordered && !falls(v, std::max<size_t>(blocks * Size, 1), count);
    scanTail(v, i, count, out.Whole);
    return out;
}

std::optional<TAxisRange> ValueRange(std::span<const double> ys)
{
    std::optional<TAxisRange> out;
    for (double y : ys) {
        if (std::isnan(y)) continue;
        if (!out) out = TAxisRange{y, y};
        out->Lower = std::min(out->Lower, y);
        out->Upper = std::max(out->Upper, y);
    }
    return out;
}

std::optional<TAxisRange> ValueRange(const TSampleArray& ys)
{
    const std::optional<std::pair<double, double>> extent = ys.Extent();
    if (!extent) return std::nullopt;
    return TAxisRange{extent->first, extent->second};
}

TAxisRange AutoAxisRange(TAxisRange data, bool symmetric)
{
    if (symmetric) {
        const double m = std::max(std::abs(data.Lower), std::abs(data.Upper));
        return PaddedRange({-m, m});
    }
    return PaddedRange(data);
}

TResetRanges ResetAxisRanges(const TGraphModel& model, double storedMainMaximum)
{
    TResetRanges out;
    const TRunData* main = model.Run(1);
    if (!main) {
        out.Bottom = PaddedRange({0.0, 0.0});
        if (model.LeftAxisRange.Automatic) out.Left = TAxisRange{0.0, 30.0};
        return out;
    }
    double largestX = 0.0;
    for (int r = 1; r <= RunCount; ++r) {
        const TRunData* run = model.Run(r);
        if (!run || run->SampleCount <= 0) continue;
        const TSampleArray& xs = model.GraphType == TGraphType::SpeedDistance ? run->Distance : run->Time;
        if (const auto xr = xs.size() <= size_t(run->SampleCount)
                                ? ValueRange(xs)
                                : ValueRange(std::span<const double>(xs).first(size_t(run->SampleCount))))
            largestX = std::max(largestX, xr->Upper);
    }
    out.Bottom = PaddedRange({0.0, largestX});
    if (model.LeftAxisRange.Automatic)
        out.Left = AutoLeftRange(LeftAxisValues(model), std::max(storedMainMaximum, 30.0));
    return out;
}

std::optional<TAxisRange> LeftAxisValues(const TGraphModel& model)
{
    std::optional<TAxisRange> out;
    const auto widen = [&out](const std::optional<TAxisRange>& r) {
        if (r) out = out ? TAxisRange{std::min(out->Lower, r->Lower), std::max(out->Upper, r->Upper)} : *r;
    };
    for (int r = 1; r <= RunCount; ++r) {
        const TRunData* run = model.Run(r);
        if (!run) continue;
        widen(ValueRange(model.GraphType == TGraphType::DistanceTime ? run->Distance : run->Speed));
        for (int n = 0; n < SlotCount; ++n) {
            const TChannels& slot = run->Channels[size_t(n)];
            // A slot drawn holds its values; a missing value is drawn as 0.
            if (!model.Slot(n).Visible || model.Slot(n).AxisIndex != LeftAxis || slot.Absent() ||
                slot.Values.empty())
                continue;
            widen(ValueRange(slot.Values));
            if (slot.Values.HasGap()) widen(TAxisRange{0.0, 0.0});
        }
    }
    return out;
}

TAxisRange AutoLeftRange(const std::optional<TAxisRange>& drawn, double least)
{
    const double low = drawn && std::isfinite(drawn->Lower) ? std::min(drawn->Lower, 0.0) : 0.0;
    const double high = drawn && std::isfinite(drawn->Upper) ? std::max(drawn->Upper, 0.0) : 0.0;
    const double room = (high - low) * AutoAxisHeadroom;
    return {low < 0.0 ? low - room : 0.0, std::max(high > 0.0 ? high + room : 0.0, least)};
}

namespace
{

double drawn(double y)
{
    return std::isnan(y) ? 0.0 : y;
}

void keep(TDecimated& out, std::span<const double> xs, std::span<const double> ys, size_t i)
{
    out.X.push_back(xs[i]);
    out.Y.push_back(drawn(ys[i]));
}

struct TBucketExtremes {
    size_t Lowest, Highest;
};

// The search of a bucket for the first sample drawn as its lowest and the first drawn as its highest value;
// End while not found.
struct TExtremeSearch {
    double Low, High;
    size_t End;
    size_t Lowest = End, Highest = End;

    bool done() const { return Lowest != End && Highest != End; }
    // Looks at ys[from..to) for the extremes not found yet.
    void find(const double* ys, size_t from, size_t to)
    {
        size_t k = from;
#if defined(__SSE2__) || defined(_M_X64)
        // Eight samples holding neither extreme are passed over at once; those holding one are looked at one
        // by one.
        const __m128d lo = _mm_set1_pd(Low), hi = _mm_set1_pd(High);
        const __m128d gapHits =
            Low == 0.0 || High == 0.0 ? _mm_castsi128_pd(_mm_set1_epi32(-1)) : _mm_setzero_pd();
        const auto hits = [&](size_t at) {
            const __m128d v = _mm_loadu_pd(ys + at);
            return _mm_or_pd(_mm_or_pd(_mm_cmpeq_pd(v, lo), _mm_cmpeq_pd(v, hi)),
                             _mm_and_pd(gapHits, _mm_cmpunord_pd(v, v)));
        };
        for (; k + 8 <= to && !done(); k += 8) {
            const __m128d hit = _mm_or_pd(_mm_or_pd(hits(k), hits(k + 2)), _mm_or_pd(hits(k + 4), hits(k + 6)));
            if (_mm_movemask_pd(hit) == 0) continue;
            for (size_t m = k; m < k + 8; ++m)
                take(m, drawn(ys[m]));
        }
#endif
        for (; k < to && !done(); ++k)
            take(k, drawn(ys[k]));
    }
    void take(size_t k, double v)
    {
        if (Lowest == End && v == Low) Lowest = k;
        if (Highest == End && v == High) Highest = k;
    }
};

// The first sample holding the lowest and the first holding the highest drawn value of ys[first..end) (a
// missing value drawn as 0). An hour's run puts hundreds of samples in a bucket, a day's thousands: where the
// processor has the instructions, several are compared at once, and where the blocks' extremes are known only
// the samples before the first whole block, after the last, and of a block holding a wanted extreme are read.
TBucketExtremes bucketExtremes(const double* ys, size_t first, size_t end, const TBlockExtremes* blocks)
{
    constexpr size_t Size = TBlockExtremes::BlockSize;
    const size_t b0 = (first + Size - 1) / Size, b1 = end / Size; // the whole blocks [b0, b1) of the bucket
    if (!blocks || b1 < b0 + 2 || b1 > blocks->Low.size() || b1 > blocks->High.size()) {
        const auto [low, high] = drawnExtremes(ScanValues(std::span<const double>(ys + first, end - first)));
        TExtremeSearch search{low, high, end};
        search.find(ys, first, end);
        return {search.Lowest, search.Highest};
    }
    const size_t headEnd = b0 * Size, tailFirst = b1 * Size;
    auto [low, high] = drawnExtremes(ScanValues(std::span<const double>(ys + first, headEnd - first)));
    for (size_t b = b0; b < b1; ++b) {
        low = blocks->Low[b] < low ? blocks->Low[b] : low;
        high = blocks->High[b] > high ? blocks->High[b] : high;
    }
    const auto [tailLow, tailHigh] = drawnExtremes(ScanValues(std::span<const double>(ys + tailFirst, end - tailFirst)));
    low = tailLow < low ? tailLow : low;
    high = tailHigh > high ? tailHigh : high;
    // A block holds a value equal to an extreme only when its own extreme equals it.
    TExtremeSearch search{low, high, end};
    search.find(ys, first, headEnd);
    for (size_t b = b0; b < b1 && !search.done(); ++b)
        if ((search.Lowest == end && blocks->Low[b] == low) || (search.Highest == end && blocks->High[b] == high))
            search.find(ys, b * Size, (b + 1) * Size);
    search.find(ys, tailFirst, end);
    return {search.Lowest, search.Highest};
}

} // namespace

TDecimated DecimateSeries(std::span<const double> xs, std::span<const double> ys, TAxisRange visible,
                          int pixels, const TBlockExtremes* blocks)
{
    TDecimated out;
    const size_t n = std::min(xs.size(), ys.size());
    if (n == 0) return out;
    const auto begin = xs.begin();
    size_t first = size_t(std::lower_bound(begin, begin + ptrdiff_t(n), visible.Lower) - begin);
    size_t last = size_t(std::upper_bound(begin, begin + ptrdiff_t(n), visible.Upper) - begin); // one past
    first = first > 0 ? first - 1 : 0;
    last = std::min(n, last + 1);
    const size_t inRange = last - first;
    const size_t buckets = size_t(std::max(1, pixels / 2));
    out.X.reserve(std::min(inRange, buckets * 2 + 2));
    out.Y.reserve(out.X.capacity());
    if (inRange <= buckets * 2) {
        for (size_t i = first; i < last; ++i)
            keep(out, xs, ys, i);
        return out;
    }
    // The end samples lie outside the range; the buckets share what lies between them.
    keep(out, xs, ys, first);
    const size_t innerFirst = first + 1, innerLast = last - 1;
    const double width = visible.Span() / double(buckets);
    size_t i = innerFirst;
    while (i < innerLast) {
        const double bucketEnd =
            width > 0.0 ? visible.Lower + width * (std::floor((xs[i] - visible.Lower) / width) + 1.0)
                        : visible.Upper;
        // The bucket ends at the first later sample at or beyond its end: found by halving, as x never
        // decreases, so only the values are read one by one.
        const size_t j = size_t(std::lower_bound(begin + ptrdiff_t(i + 1), begin + ptrdiff_t(innerLast), bucketEnd) -
                                begin);
        const TBucketExtremes e = bucketExtremes(ys.data(), i, j, blocks);
        keep(out, xs, ys, std::min(e.Lowest, e.Highest));
        if (e.Lowest != e.Highest) keep(out, xs, ys, std::max(e.Lowest, e.Highest));
        i = j;
    }
    if (innerLast > first) keep(out, xs, ys, innerLast);
    return out;
}
