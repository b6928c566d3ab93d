/*
 * Turns latitude and longitude samples into flat map points in metres or feet, chooses the samples
 * worth drawing at a given pixel size and works out the map's views. BuildTrack makes the full
 * list of points, while TTrackPositions reads the samples in place and keeps only the points that
 * depend on earlier samples. Both must treat gaps and glitches alike, or the same run would be
 * drawn differently. The bounds found during construction let FitTrackPositions fit a view without
 * visiting the points again.
 */
#include "uGraphTrack.h"

#include "uGraphData.h"

#include "core/uGlobal_Variables.h"
#include "platform/LargeArrays.h"
#include "platform/SideBySide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace
{

// An offset of more than this many minutes from the origin counts as a glitch, and the offset of
// the sample before is used instead.
constexpr double GlitchMinutes = 100.0;
// These turn minutes into map units: an offset of 0.01 minute is 18.53 metres or 60.79 feet.
constexpr double MetresPerMinute = 1853.0;
constexpr double FeetPerMinute = 6079.0;

// Widens \a view to take in \a p; the first point makes it.
void widen(std::optional<TMapView>& view, const QPointF& p)
{
    if (!view) view = TMapView{{p.x(), p.x()}, {p.y(), p.y()}};
    view->X = {std::min(view->X.Lower, p.x()), std::max(view->X.Upper, p.x())};
    view->Y = {std::min(view->Y.Lower, p.y()), std::max(view->Y.Upper, p.y())};
}

// The array of \a run that views \a array's first \a count values, when the run shows them as they stand (and
// has scanned them for the chart's axis).
const TSampleArray* shownArray(const TRunData* run, const std::vector<double>& array, size_t count)
{
    if (!run) return nullptr;
    // The length has to match as well, since extremes scanned over a different number of samples
    // need not be those of the track.
    for (const TChannels& channels : run->Channels)
        if (channels.Values.size() == count && channels.Values.Views(array)) return &channels.Values;
    return nullptr;
}

} // namespace

// Returns one point for each sample, so a point's index is its sample's index. The list is empty
// when either channel is missing or count is not positive.
std::vector<QPointF> BuildTrack(const TGlobalVariables& globals, int slot, int count, double offsetX,
                                double offsetY)
{
    const TChannelBase* latitude = globals.ChannelById(GraphChannel::Latitude);
    const TChannelBase* longitude = globals.ChannelById(GraphChannel::Longitude);
    std::vector<QPointF> points;
    if (!latitude || !longitude || count <= 0) return points;
    const TTrackOrigin& origin = globals.SplitInfo;
    const double k = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet ? FeetPerMinute
                                                                                          : MetresPerMinute;
    points.reserve(size_t(count));
    // The block's address exists only after reserve, and the advice is given before the first
    // point is written into it.
    LargeArrays::AdviseHugePages(points.data(), size_t(count) * sizeof(QPointF));
    // Starting from the origin places samples before the first valid position at offsetX, offsetY.
    double previousLat = origin.OriginLatitude, previousLon = origin.OriginLongitude;
    double previousDx = 0.0, previousDy = 0.0;
    const auto fill = [&](auto latitudeAt, auto longitudeAt) {
        for (int i = 0; i < count; ++i) {
            double lat = latitudeAt(i);
            double lon = longitudeAt(i);
            // A zero or NaN in either coordinate discards both, so that a point never mixes the
            // latitude of one sample with the longitude of another.
            if (lat == 0.0 || lon == 0.0 || std::isnan(lat) || std::isnan(lon)) {
                lat = previousLat;
                lon = previousLon;
            }
            double dx = (origin.OriginLongitude - lon) * origin.LongitudeScale;
            double dy = origin.OriginLatitude - lat;
            // The negated comparison also catches NaN, which fails every comparison. Each
            // direction falls back by itself: a glitch in dx leaves a good dy in use.
            if (!(std::abs(dx) <= GlitchMinutes)) dx = previousDx;
            if (!(std::abs(dy) <= GlitchMinutes)) dy = previousDy;
            // The sign of dy is turned so that y grows with latitude: half a minute above the
            // origin gives dy = -0.5 and, in metres, y = 926.5 before the offset.
            points.emplace_back(dx * k + offsetX, -k * dy + offsetY);
            previousDx = dx;
            previousDy = dy;
            previousLat = lat;
            previousLon = lon;
        }
    };
    // Read from the typed arrays where they are: a day's run has millions of positions.
    const auto* typedLatitude = dynamic_cast<const TChannelData<double>*>(latitude);
    const auto* typedLongitude = dynamic_cast<const TChannelData<double>*>(longitude);
    if (typedLatitude && typedLongitude) {
        const std::span<const double> lats = typedLatitude->GetData(slot), lons = typedLongitude->GetData(slot);
        // An index past the end of the data reads as 0, which the gap rule above turns into a
        // repeat of the previous position.
        fill([lats](int i) { return size_t(i) < lats.size() ? lats[size_t(i)] : 0.0; },
             [lons](int i) { return size_t(i) < lons.size() ? lons[size_t(i)] : 0.0; });
    } else {
        fill([&](int i) { return latitude->ValueAsDouble(slot, i); },
             [&](int i) { return longitude->ValueAsDouble(slot, i); });
    }
    return points;
}

// Settles in one of three ways: all points are built when the channels are not plain double
// arrays, the bounds are taken from extremes already scanned when known allows it, or a single
// pass finds the bounds and the dependent points.
TTrackPositions::TTrackPositions(const TGlobalVariables& globals, int slot, int count, double offsetX,
                                 double offsetY, const TRunData* known)
{
    const TChannelBase* latitude = globals.ChannelById(GraphChannel::Latitude);
    const TChannelBase* longitude = globals.ChannelById(GraphChannel::Longitude);
    if (!latitude || !longitude || count <= 0) return;
    m_count = size_t(count);
    const auto* typedLatitude = dynamic_cast<const TChannelData<double>*>(latitude);
    const auto* typedLongitude = dynamic_cast<const TChannelData<double>*>(longitude);
    // Once m_all is filled, operator[] reads from it alone, so the kept points are dropped and the
    // bounds are taken from the full list.
    const auto everyPoint = [&] {
        m_all = BuildTrack(globals, slot, count, offsetX, offsetY);
        m_kept.clear();
        m_bounds.reset();
        for (const QPointF& p : m_all)
            widen(m_bounds, p);
    };
    if (!typedLatitude || !typedLongitude) {
        everyPoint();
        return;
    }
    const TTrackOrigin& origin = globals.SplitInfo;
    m_originLatitude = origin.OriginLatitude;
    m_originLongitude = origin.OriginLongitude;
    m_longitudeScale = origin.LongitudeScale;
    m_unit = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet ? FeetPerMinute : MetresPerMinute;
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_latitude = TSampleArray(typedLatitude->Data, slot, m_count);
    m_longitude = TSampleArray(typedLongitude->Data, slot, m_count);
    // Positions the chart shows were scanned for its axes: when every sample has a position of its own (no
    // gap, no 0, no glitch at the extremes), the bounds are those of the extremes and a day's run is not read
    // again. dx and dy only ever grow or only ever shrink with the longitude and latitude, rounding included;
    // an extreme at 0 is left to the pass, which alone knows its sign.
    const TSampleArray* shownLatitude =
        shownArray(known, std::as_const(typedLatitude->Data)[size_t(slot)], m_latitude.size());
    const TSampleArray* shownLongitude =
        shownArray(known, std::as_const(typedLongitude->Data)[size_t(slot)], m_longitude.size());
    if (shownLatitude && shownLongitude && m_latitude.size() == m_count && m_longitude.size() == m_count &&
        !shownLatitude->HasGap() && !shownLongitude->HasGap()) {
        const auto lat = shownLatitude->Extent(), lon = shownLongitude->Extent();
        // Tells whether the range lies wholly on one side of 0, which rules out samples of 0:
        // -5..-1 passes, -1..3 does not.
        const auto noZero = [](const std::pair<double, double>& e) {
            return e.first > 0.0 || e.second < 0.0;
        };
        if (lat && lon && noZero(*lat) && noZero(*lon)) {
            // A negative longitude scale would swap the two ends, so both are worked out and then
            // sorted. For dy the order is known: the highest latitude gives the smallest dy.
            const double a = (m_originLongitude - lon->second) * m_longitudeScale;
            const double b = (m_originLongitude - lon->first) * m_longitudeScale;
            const double dxMin = std::min(a, b), dxMax = std::max(a, b);
            const double dyMin = m_originLatitude - lat->second, dyMax = m_originLatitude - lat->first;
            // With both extremes within the limit, every sample between them is too, so no point
            // needs the glitch rule.
            if (std::ranges::all_of(std::array{dxMin, dxMax, dyMin, dyMax},
                                    [](double d) { return std::abs(d) <= GlitchMinutes && d != 0.0; })) {
                // m_kept stays empty on this path, so operator[] works out each point directly
                // from these arrays.
                m_latitude = *shownLatitude;
                m_longitude = *shownLongitude;
                // The turned sign of dy swaps its ends: in metres without an offset, dy of -2..3
                // gives y from -5559 to 3706.
                m_bounds = TMapView{{dxMin * m_unit + offsetX, dxMax * m_unit + offsetX},
                                    {-m_unit * dyMax + offsetY, -m_unit * dyMin + offsetY}};
                return;
            }
        }
    }
    // One pass keeps the points that depend on the samples before them, as BuildTrack works them out.
    double previousLat = origin.OriginLatitude, previousLon = origin.OriginLongitude;
    double previousDx = 0.0, previousDy = 0.0;
    // Every point is (dx, dy) scaled and offset, so the extremes of dx and dy give the bounds exactly.
    double dxMin = HUGE_VAL, dxMax = -HUGE_VAL, dyMin = HUGE_VAL, dyMax = -HUGE_VAL;
    for (size_t i = 0; i < m_count; ++i) {
        double lat = i < m_latitude.size() ? m_latitude[i] : 0.0;
        double lon = i < m_longitude.size() ? m_longitude[i] : 0.0;
        // Stays true while the point follows from this sample alone. Such a point can be worked
        // out again at any time and need not be kept.
        bool own = true;
        if (lat == 0.0 || lon == 0.0 || std::isnan(lat) || std::isnan(lon)) {
            lat = previousLat;
            lon = previousLon;
            own = false;
        }
        double dx = (m_originLongitude - lon) * m_longitudeScale;
        double dy = m_originLatitude - lat;
        if (!(std::abs(dx) <= GlitchMinutes)) {
            dx = previousDx;
            own = false;
        }
        if (!(std::abs(dy) <= GlitchMinutes)) {
            dy = previousDy;
            own = false;
        }
        if (!own) {
            // A run without positions would keep nearly every point here: it holds them all instead.
            if (m_kept.size() > m_count / 4) {
                everyPoint();
                return;
            }
            // Points are added with rising i, and the binary search in operator[] relies on that
            // order.
            m_kept.emplace_back(i, QPointF(dx * m_unit + offsetX, -m_unit * dy + offsetY));
        }
        dxMin = std::min(dxMin, dx);
        dxMax = std::max(dxMax, dx);
        dyMin = std::min(dyMin, dy);
        dyMax = std::max(dyMax, dy);
        previousDx = dx;
        previousDy = dy;
        previousLat = lat;
        previousLon = lon;
    }
    m_bounds = TMapView{{dxMin * m_unit + offsetX, dxMax * m_unit + offsetX},
                        {-m_unit * dyMax + offsetY, -m_unit * dyMin + offsetY}};
}

std::optional<TMapView> TTrackPositions::Bounds() const
{
    // m_bounds is held without the shift, which is added on reading, so a shifted track needs no
    // new scan.
    if (!m_bounds || m_shift.isNull()) return m_bounds;
    return TMapView{{m_bounds->X.Lower + m_shift.x(), m_bounds->X.Upper + m_shift.x()},
                    {m_bounds->Y.Lower + m_shift.y(), m_bounds->Y.Upper + m_shift.y()}};
}

// The index must be below the number of samples, as it is not checked here. The shift is added
// last, whichever source the point came from.
QPointF TTrackPositions::operator[](size_t i) const
{
    QPointF p;
    if (!m_all.empty()) {
        p = m_all[i];
    } else {
        // The search finds the first kept index not below i. With 4 and 9 kept, asking for 9
        // returns the stored point, while 7 also lands on 9, does not match and is worked out
        // directly.
        const auto kept = m_kept.empty() ? m_kept.end()
                                         : std::lower_bound(m_kept.begin(), m_kept.end(), i,
                                                            [](const auto& k, size_t at) { return k.first < at; });
        p = kept != m_kept.end() && kept->first == i ? kept->second : direct(i);
    }
    return shifted(p);
}

// Returns the chosen samples with their points in rising order. Between the first and the last
// sample, one is drawn when its cell differs from that of a neighbour, so a stretch within one
// cell is reduced to its two ends.
std::vector<std::pair<size_t, QPointF>> SamplesToDrawOnThreads(const TTrackPositions& track, TMapView view, int width,
                                                               int height)
{
    // A width or height of 0 is raised to 1, so the grid of cells is never empty.
    const TDrawCells cellOf(view, std::max(width, 1), std::max(height, 1));
    const size_t n = track.size();
    // Each piece decides its own samples from their cells and those of the samples either side, the same
    // rule the one-thread walk applies as it goes.
    const auto choose = [&track, &cellOf, n](size_t first, size_t end, std::vector<std::pair<size_t, QPointF>>& out) {
        // Small tracks can leave trailing pieces empty; without this return such a piece would add
        // the last sample a second time.
        if (first >= end)
            return;
        std::pair<int, int> before{}, here{};
        QPointF herePoint;
        const size_t from = first > 0 ? first - 1 : 0;
        // The walk reaches one sample beyond the piece on either side where there is one: the
        // piece 10..19 visits 9 to 20. Sample j - 1 is decided on reaching j, when both of its
        // neighbours' cells are known.
        track.ForEach(from, std::min(n, end + 1), [&](size_t j, const QPointF& p) {
            const std::pair<int, int> next = cellOf(p);
            if (j == 0 && first == 0)
                out.emplace_back(size_t(0), p);
            else if (j >= from + 2 && (here != before || here != next))
                out.emplace_back(j - 1, herePoint);
            before = j == from ? next : here;
            here = next;
            herePoint = p;
        });
        // The piece's last sample waits for the next piece's first, which ForEach went on to unless the
        // track ended: the track's last sample is always drawn.
        if (end >= n && n >= 2)
            out.emplace_back(n - 1, herePoint);
    };
    constexpr size_t Pieces = 4;
    std::vector<std::vector<std::pair<size_t, QPointF>>> chosen(Pieces);
    // Rounding up makes the pieces cover the whole track: 10 samples give a step of 3 and pieces
    // of 3, 3, 3 and 1.
    const size_t step = (n + Pieces - 1) / Pieces;
    // Each piece writes to its own list, which already exists, so the threads need no lock between
    // them.
    SideBySide::Run(Pieces, MostGraphHelpers, [&](size_t k) {
        const size_t first = std::min(n, k * step);
        choose(first, std::min(n, first + step), chosen[k]);
    });
    std::vector<std::pair<size_t, QPointF>> all;
    size_t total = 0;
    for (const auto& piece : chosen)
        total += piece.size();
    all.reserve(total);
    // Joining the lists in piece order keeps the samples in track order, however the threads
    // finished.
    for (const auto& piece : chosen)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

std::vector<size_t> TrackSamplesToDraw(const TTrackPositions& track, TMapView view, int width, int height)
{
    std::vector<size_t> kept;
    ForEachSampleToDraw(track, view, width, height, [&kept](size_t i, const QPointF&) { kept.push_back(i); });
    return kept;
}

// Pads both ranges, then widens the shorter one equally on both sides so that the centre stays
// put. Padded ranges of 0..100 and 0..40 differ by 60, so the second becomes -30..70.
TMapView SquareView(TMapView view)
{
    view.X = PaddedRange(view.X);
    view.Y = PaddedRange(view.Y);
    const double dx = view.X.Span(), dy = view.Y.Span();
    if (dx > dy) {
        const double half = (dx - dy) / 2.0;
        view.Y = {view.Y.Lower - half, view.Y.Upper + half};
    } else if (dy > dx) {
        const double half = (dy - dx) / 2.0;
        view.X = {view.X.Lower - half, view.X.Upper + half};
    }
    return view;
}

namespace
{

// The bounding view of the points each track hands to \a visit, squared.
template <typename Track, typename Visit>
TMapView fit(const std::vector<const Track*>& tracks, Visit visit)
{
    std::optional<TMapView> view;
    const auto take = [&view](const QPointF& p) { widen(view, p); };
    for (const Track* track : tracks)
        if (track) visit(*track, take);
    // Null tracks are skipped, and when no point was visited a default view is squared instead.
    return SquareView(view.value_or(TMapView{}));
}

} // namespace

TMapView FitTrackPositions(const std::vector<const TTrackPositions*>& tracks)
{
    return fit(tracks, [](const TTrackPositions& track, const auto& take) {
        if (const std::optional<TMapView> bounds = track.Bounds()) {
            // Two opposite corners are enough to widen the view to the whole rectangle. A track
            // without bounds adds nothing.
            take(QPointF(bounds->X.Lower, bounds->Y.Lower));
            take(QPointF(bounds->X.Upper, bounds->Y.Upper));
        }
    });
}

TMapView FitTracks(const std::vector<const std::vector<QPointF>*>& tracks)
{
    return fit(tracks, [](const std::vector<QPointF>& track, const auto& take) {
        for (const QPointF& p : track)
            take(p);
    });
}

TMapView ZoomMapIn(TMapView view, QPointF centre, bool coarse)
{
    view = SquareView(view);
    const double s = view.X.Span();
    // The step comes off both sides, so a span of 1000 shrinks to 900 when coarse and to 980 when
    // fine.
    const double step = s / (coarse ? 20.0 : 100.0);
    const double h = (s - 2.0 * step) / 2.0;
    // At the smallest span the squared view is returned without moving to the new centre. The
    // negated test also stops on NaN.
    if (!(2.0 * h >= MinimumZoomSpan)) return view;
    return {{centre.x() - h, centre.x() + h}, {centre.y() - h, centre.y() + h}};
}

TMapView ZoomMapOut(TMapView view, bool coarse)
{
    // The step is taken from the X span and used for both directions, so a square view stays
    // square around its centre. Coarse zooming in and out again does not return exactly to the
    // start: 1000 becomes 900 and then 990.
    const double a = view.X.Span() / (coarse ? 20.0 : 100.0);
    return {{view.X.Lower - a, view.X.Upper + a}, {view.Y.Lower - a, view.Y.Upper + a}};
}
