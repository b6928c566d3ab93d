#include "uGraphView.h"

#include "uGraphData.h"

#include <algorithm>
#include <cmath>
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

TValueScan ScanValues(std::span<const double> values)
{
    // A NaN fails both comparisons and is passed over; a day's array holds millions of values: where the
    // processor has the instructions, four are compared at once.
    double low = HUGE_VAL, high = -HUGE_VAL;
    bool gap = false;
    const double* v = values.data();
    const size_t count = values.size();
    size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // minpd/maxpd keep the running value for a NaN, as the comparisons below do.
    __m128d lo = _mm_set1_pd(low), hi = _mm_set1_pd(high), nan = _mm_setzero_pd();
    __m128d lo2 = lo, hi2 = hi, nan2 = nan;
    for (; i + 4 <= count; i += 4) {
        const __m128d a = _mm_loadu_pd(v + i), b = _mm_loadu_pd(v + i + 2);
        lo = _mm_min_pd(a, lo);
        hi = _mm_max_pd(a, hi);
        nan = _mm_or_pd(nan, _mm_cmpunord_pd(a, a));
        lo2 = _mm_min_pd(b, lo2);
        hi2 = _mm_max_pd(b, hi2);
        nan2 = _mm_or_pd(nan2, _mm_cmpunord_pd(b, b));
    }
    lo = _mm_min_pd(lo2, lo);
    hi = _mm_max_pd(hi2, hi);
    double l[2], h[2];
    _mm_storeu_pd(l, lo);
    _mm_storeu_pd(h, hi);
    low = l[1] < l[0] ? l[1] : l[0];
    high = h[1] > h[0] ? h[1] : h[0];
    gap = _mm_movemask_pd(_mm_or_pd(nan, nan2)) != 0;
#endif
    for (; i < count; ++i) {
        low = v[i] < low ? v[i] : low;
        high = v[i] > high ? v[i] : high;
        gap = gap || std::isnan(v[i]);
    }
    return {low, high, gap};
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
    double high = storedMainMaximum;
    for (int r = 1; r <= RunCount; ++r) {
        const TRunData* run = model.Run(r);
        if (!run || run->SampleCount <= 0) continue;
        const TSampleArray& xs = model.GraphType == TGraphType::SpeedDistance ? run->Distance : run->Time;
        if (const auto xr = xs.size() <= size_t(run->SampleCount)
                                ? ValueRange(xs)
                                : ValueRange(std::span<const double>(xs).first(size_t(run->SampleCount))))
            largestX = std::max(largestX, xr->Upper);
        const TSampleArray& ys =
            model.GraphType == TGraphType::DistanceTime ? run->Distance : run->Speed;
        if (const auto yr = ValueRange(ys)) high = std::max(high, yr->Upper);
    }
    out.Bottom = PaddedRange({0.0, largestX});
    if (model.LeftAxisRange.Automatic) out.Left = TAxisRange{0.0, std::max(high, 30.0)};
    return out;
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

// The first sample holding the lowest and the first holding the highest drawn value of ys[first..end) (a
// missing value drawn as 0). An hour's run puts hundreds of samples in a bucket, a day's thousands: where the
// processor has the instructions, several are compared at once.
TBucketExtremes bucketExtremes(const double* ys, size_t first, size_t end)
{
    // A gap is drawn as 0.
    const TValueScan scan = ScanValues(std::span<const double>(ys + first, end - first));
    const double low = scan.Gap && 0.0 < scan.Low ? 0.0 : scan.Low;
    const double high = scan.Gap && 0.0 > scan.High ? 0.0 : scan.High;
    size_t lowest = end, highest = end;
    size_t k = first;
#if defined(__SSE2__) || defined(_M_X64)
    {
        // Eight samples holding neither extreme are passed over at once; those holding one are looked at one
        // by one.
        const __m128d lo = _mm_set1_pd(low), hi = _mm_set1_pd(high);
        const __m128d gapHits =
            low == 0.0 || high == 0.0 ? _mm_castsi128_pd(_mm_set1_epi32(-1)) : _mm_setzero_pd();
        const auto hits = [&](size_t at) {
            const __m128d v = _mm_loadu_pd(ys + at);
            return _mm_or_pd(_mm_or_pd(_mm_cmpeq_pd(v, lo), _mm_cmpeq_pd(v, hi)),
                             _mm_and_pd(gapHits, _mm_cmpunord_pd(v, v)));
        };
        for (; k + 8 <= end && (lowest == end || highest == end); k += 8) {
            const __m128d hit = _mm_or_pd(_mm_or_pd(hits(k), hits(k + 2)), _mm_or_pd(hits(k + 4), hits(k + 6)));
            if (_mm_movemask_pd(hit) == 0) continue;
            for (size_t m = k; m < k + 8; ++m) {
                const double d = drawn(ys[m]);
                if (lowest == end && d == low) lowest = m;
                if (highest == end && d == high) highest = m;
            }
        }
    }
#endif
    for (; k < end && (lowest == end || highest == end); ++k) {
        const double v = drawn(ys[k]);
        if (lowest == end && v == low) lowest = k;
        if (highest == end && v == high) highest = k;
    }
    return {lowest, highest};
}

} // namespace

TDecimated DecimateSeries(std::span<const double> xs, std::span<const double> ys, TAxisRange visible,
                          int pixels)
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
        const TBucketExtremes e = bucketExtremes(ys.data(), i, j);
        keep(out, xs, ys, std::min(e.Lowest, e.Highest));
        if (e.Lowest != e.Highest) keep(out, xs, ys, std::max(e.Lowest, e.Highest));
        i = j;
    }
    if (innerLast > first) keep(out, xs, ys, innerLast);
    return out;
}
