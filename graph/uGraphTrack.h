#pragma once
// The map's flat coordinates: each run's track around the track origin, in sample order, and the square
// views of the map. Reads the run slots and never writes them: a sample without a position is drawn at the
// position before it only in the drawing.
#include "uGraphData.h"
#include "uGraphView.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>
#if defined(__SSE2__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

class TGlobalVariables;

/// The positions of run slot \a slot (the first \a count samples) in map units (metres, or feet), shifted by
/// the run's alignment offsets. Samples with latitude or longitude exactly 0 take the previous position (the
/// origin for the first); a difference from the origin above 100 minutes takes the previous difference.
std::vector<QPointF> BuildTrack(const TGlobalVariables& globals, int slot, int count, double offsetX,
                                double offsetY);

/// The ranges of the map.
struct TMapView {
    TAxisRange X;
    TAxisRange Y;
};

/// A run's track as BuildTrack gives it, worked out from the run slot's positions when a point is asked for:
/// a day's run is not held a second time. Only the samples whose position is missing or a glitch keep their
/// point (or every point, when the positions are not double-precision channels or most are such samples).
class TTrackPositions
{
public:
    TTrackPositions() = default;
    /// \a known: the run shown from run slot \a slot, whose scanned arrays spare a second read of its
    /// positions.
    TTrackPositions(const TGlobalVariables& globals, int slot, int count, double offsetX, double offsetY,
                    const TRunData* known = nullptr);

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    QPointF operator[](size_t i) const;
    /// Moves every point by \a by (aligning the track by hand).
    void Shift(QPointF by) { m_shift += by; }
    /// The smallest and the largest x and y of the points; nothing for an empty track.
    std::optional<TMapView> Bounds() const;
    /// Hands every point to \a visit(i, point) in sample order, as operator[] gives it.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        ForEach(0, m_all.empty() ? m_count : m_all.size(), visit);
    }
    /// The same for the samples [from, to).
    template <typename Visit>
    void ForEach(size_t from, size_t to, Visit&& visit) const
    {
        // One call of visit in one loop, and what the points are worked out from held in locals: the compiler
        // then works visit into the loop and keeps them in registers however visit writes memory, which a
        // day's run needs.
        const bool all = !m_all.empty();
        const size_t count = std::min(to, all ? m_all.size() : m_count);
        const QPointF* every = m_all.data();
        const double* latitude = m_latitude.data();
        const double* longitude = m_longitude.data();
        const double originLatitude = m_originLatitude, originLongitude = m_originLongitude;
        const double scale = m_longitudeScale, unit = m_unit, offsetX = m_offsetX, offsetY = m_offsetY;
        const bool shift = !m_shift.isNull();
        const QPointF by = m_shift;
        auto kept = std::lower_bound(m_kept.begin(), m_kept.end(), from,
                                     [](const std::pair<size_t, QPointF>& k, size_t at) { return k.first < at; });
        const auto keptEnd = m_kept.end();
        for (size_t i = from; i < count; ++i) {
            QPointF p;
            if (all) {
                p = every[i];
            } else if (kept != keptEnd && kept->first == i) {
                p = kept->second;
                ++kept;
            } else {
#if defined(__SSE2__) || defined(_M_X64)
                // A day's positions are read once from memory: the processor's own read-ahead stops at each
                // page's end, so the lines two pages on are asked for now.
                if (i % 8 == 0) {
                    const size_t ahead = std::min(i + 1024, m_count - 1);
                    _mm_prefetch(reinterpret_cast<const char*>(latitude + ahead), _MM_HINT_T0);
                    _mm_prefetch(reinterpret_cast<const char*>(longitude + ahead), _MM_HINT_T0);
                }
#endif
                // As direct(i) works it out.
                const double dx = (originLongitude - longitude[i]) * scale;
                const double dy = originLatitude - latitude[i];
                p = QPointF(dx * unit + offsetX, -unit * dy + offsetY);
            }
            visit(i, shift ? p + by : p);
        }
    }

private:
    /// The point of sample \a i from its latitude and longitude.
    QPointF direct(size_t i) const
    {
        const double dx = (m_originLongitude - m_longitude[i]) * m_longitudeScale;
        const double dy = m_originLatitude - m_latitude[i];
        return QPointF(dx * m_unit + m_offsetX, -m_unit * dy + m_offsetY);
    }
    QPointF shifted(QPointF p) const { return m_shift.isNull() ? p : p + m_shift; }

    size_t m_count = 0;
    TSampleArray m_latitude, m_longitude;
    std::vector<std::pair<size_t, QPointF>> m_kept; ///< by sample, before the shift
    std::vector<QPointF> m_all;                     ///< every point, when they are not worked out
    double m_originLatitude = 0.0, m_originLongitude = 0.0, m_longitudeScale = 1.0, m_unit = 1.0;
    double m_offsetX = 0.0, m_offsetY = 0.0;
    QPointF m_shift;
    std::optional<TMapView> m_bounds; ///< before the shift
};

/// \a view with the shorter span widened on both sides to the longer one; padded when both are empty.
TMapView SquareView(TMapView view);

/// The samples of \a track a map showing \a view on \a width x \a height pixels draws: every sample when the
/// track has no more samples than the map has pixels, else the first and the last sample of each stretch that
/// stays in one pixel (outside the view: in one of the eight bands around it). The line through them lies
/// within a pixel of the whole track's line inside the view.
std::vector<size_t> TrackSamplesToDraw(const TTrackPositions& track, TMapView view, int width, int height);

/// The pixel of a map \a width x \a height showing \a view that a point falls in; outside the view, the band
/// beside the view (one of eight around it).
struct TDrawCells {
    TDrawCells(TMapView view, int width, int height)
        : sx(width / view.X.Span()), sy(height / view.Y.Span()), left(view.X.Lower), bottom(view.Y.Lower),
          width(width), height(height)
    {
    }
    std::pair<int, int> operator()(const QPointF& p) const
    {
        // Below 0 is the band before the view whatever the fraction: the floor is needed for no other value,
        // and a day's run asks for millions of cells.
        const auto clamped = [](double v, int size) {
            return std::isnan(v) || v < 0.0 ? -1 : int(std::min(v, double(size)));
        };
        return std::pair{clamped((p.x() - left) * sx, width), clamped((p.y() - bottom) * sy, height)};
    }
    double sx, sy, left, bottom;
    int width, height;
};

/// The samples ForEachSampleToDraw hands on for a track that fills more than the map's pixels, with their
/// points, chosen on several threads: whether a sample is drawn depends only on the cells of the samples beside
/// it.
std::vector<std::pair<size_t, QPointF>> SamplesToDrawOnThreads(const TTrackPositions& track, TMapView view, int width,
                                                               int height);

/// The same samples handed to \a keep(i, point) in sample order with their points as operator[] gives them:
/// the map makes its curve of a day's run from them without working the points out a second time.
template <typename Keep>
void ForEachSampleToDraw(const TTrackPositions& track, TMapView view, int width, int height, Keep&& keep)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (track.size() <= size_t(width) * size_t(height) || !(view.X.Span() > 0.0) || !(view.Y.Span() > 0.0)) {
        track.ForEach(keep);
        return;
    }
    if (track.size() >= SamplesOnThreadsFrom) {
        for (const auto& [i, p] : SamplesToDrawOnThreads(track, view, width, height))
            keep(i, p);
        return;
    }
    const TDrawCells cellOf(view, width, height);
    // The first and last sample of every stretch in one pixel or band: the line between them stays inside
    // it (both are convex), and the line from one stretch to the next is the track's own. Sample i is
    // decided once sample i + 1 is seen.
    // The samples are taken a stretch at a time, the chosen ones waiting in a buffer until the stretch is
    // done: with no call of keep in the loop over the samples, the compiler keeps its values in registers,
    // which a day's run needs.
    constexpr size_t Stretch = 4096;
    std::vector<std::pair<size_t, QPointF>> buffer(Stretch);
    std::pair<size_t, QPointF>* const chosen = buffer.data();
    std::pair<int, int> previous, current;
    QPointF currentPoint;
    for (size_t from = 0; from < track.size(); from += Stretch) {
        size_t n = 0;
        track.ForEach(from, std::min(track.size(), from + Stretch), [&](size_t j, const QPointF& p) {
            const std::pair<int, int> next = cellOf(p);
            if (j == 0)
                chosen[n++] = {size_t(0), p};
            else if (j >= 2 && (current != previous || current != next))
                chosen[n++] = {j - 1, currentPoint};
            previous = j == 0 ? next : current;
            current = next;
            currentPoint = p;
        });
        for (size_t k = 0; k < n; ++k)
            keep(chosen[k].first, chosen[k].second);
    }
    if (track.size() >= 2) keep(track.size() - 1, currentPoint);
}

/// The bounding view of \a tracks (empty tracks skipped), squared.
TMapView FitTracks(const std::vector<const std::vector<QPointF>*>& tracks);
TMapView FitTrackPositions(const std::vector<const TTrackPositions*>& tracks);

/// One zoom-in step centred on \a centre: the square half-width is (span - 2 x span/100) / 2 (\a coarse:
/// span / 20). Stops at MinimumZoomSpan like the chart.
TMapView ZoomMapIn(TMapView view, QPointF centre, bool coarse);

/// One zoom-out step: span / 100 (\a coarse: / 20) added on each side of both axes.
TMapView ZoomMapOut(TMapView view, bool coarse);
