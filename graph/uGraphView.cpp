#include "uGraphView.h"

#include "uGraphData.h"

#include <algorithm>
#include <cmath>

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
        // decreases, so only the values are read one by one (a day's run puts thousands in a bucket).
        const size_t j = size_t(std::lower_bound(begin + ptrdiff_t(i + 1), begin + ptrdiff_t(innerLast), bucketEnd) -
                                begin);
        // The extremes first, in a pass the compiler can do several samples at a time; then the first sample
        // that holds each of them, as a search in sample order would have kept it.
        double low = drawn(ys[i]), high = low;
        for (size_t k = i + 1; k < j; ++k) {
            const double v = drawn(ys[k]);
            low = v < low ? v : low;
            high = v > high ? v : high;
        }
        size_t lowest = j, highest = j;
        for (size_t k = i; k < j && (lowest == j || highest == j); ++k) {
            const double v = drawn(ys[k]);
            if (lowest == j && v == low) lowest = k;
            if (highest == j && v == high) highest = k;
        }
        keep(out, xs, ys, std::min(lowest, highest));
        if (lowest != highest) keep(out, xs, ys, std::max(lowest, highest));
        i = j;
    }
    if (innerLast > first) keep(out, xs, ys, innerLast);
    return out;
}
