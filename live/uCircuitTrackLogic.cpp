/*
 * Turns positions in minutes into map points around the track origin, and works out the axes, the
 * number of points kept and the gates from them. Live positions enter through the history, whose
 * newest and oldest entries become a gate, while the overlay reads a run slot's stored channels.
 * Markers and overlay go through the same origin, longitude scale and unit factor, so they line up
 * on one map. The point limit and its upper bound are separate steps that share state: the backlog
 * step grows the limit only as far as the bound step allows.
 */
#include "uCircuitTrackLogic.h"

#include "core/uGateCrossing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Indexed by zoom bar position, so it must hold exactly ZoomPositions ascending entries; the
// values are half-ranges in whichever distance unit the map shows.
constexpr std::array<double, ZoomPositions> ZoomTable = {0.1,  0.2,  0.5,  1,    2,    5,    10,   20,
                                                         50,   100,  250,  500,  750,  1000, 1250, 1500,
                                                         2000, 2500, 3000, 3500, 4000, 5000};

constexpr int LoggerBound = 12000;
constexpr int FastLoggerBound = 15000; // 100 Hz loggers
constexpr int MaxBound = 15000;
constexpr int PacketFraming = 14;
// Two points closer than this give no dependable direction for the gate line, so setFromHistory
// refuses them.
constexpr double MinimumGateSpan = 1.0; // metres between a gate's two points

// Colours of the gate markers, 0xRRGGBB.
constexpr quint32 StartFinishColour = 0x00FF00;
constexpr quint32 FinishColour = 0xFF0000;
constexpr quint32 SplitColour = 0x0000FF;

double perMinute(quint8 distanceUnit)
{
    return distanceUnit == TUnitsOfMeasurement::Feet ? FeetPerMinute : MetresPerMinute;
}

TAxisSpan around(double centre, double half)
{
    return {centre - half, centre + half};
}

// Pads both sides equally, so the centre stays: 0..4 widened to 10 gets a pad of 3 and becomes
// -3..7.
TAxisSpan widened(double lower, double upper, double width)
{
    const double pad = (width - (upper - lower)) / 2;
    return {lower - pad, upper + pad};
}

// Writes the gate only after both checks pass, so a refused command leaves the old gate as it was.
// The history must be full, because the second point is its oldest entry, ten samples behind the
// newest.
TGateResult setFromHistory(TSplitRecord& gate, const TSplitInfo& info, const TPositionHistory& history)
{
    if (history.Count < TPositionHistory::Size)
        return TGateResult::TooFewPoints;
    const int older = TPositionHistory::Size - 1;
    // Longitude minutes shrink with latitude, so they are scaled before being combined with
    // latitude minutes; the sign does not matter to the distance.
    const double east = (history.Longitude[0] - history.Longitude[older]) * info.LongitudeScale;
    const double north = history.Latitude[0] - history.Latitude[older];
    if (std::hypot(east, north) * MetresPerMinuteOfLatitude < MinimumGateSpan)
        return TGateResult::NotMoving;
    gate.Longitude1 = history.Longitude[0];
    gate.Latitude1 = history.Latitude[0];
    gate.Longitude2 = history.Longitude[older];
    gate.Latitude2 = history.Latitude[older];
    return TGateResult::Set;
}

// Split gates are numbered from 1 and entry 0 is not used for them here, so the highest usable
// number is one less than the array size. A count of 0 gives loops that do not run.
int usableSplits(const TSplitInfo& info, int splitCount)
{
    return std::min(splitCount, int(info.Splits.size()) - 1);
}
} // namespace

void TPositionHistory::Push(double latitude, double longitude)
{
    // The ranges overlap and move towards the end, so the copy must run backwards; a forward copy
    // would smear the newest value over the whole history.
    std::copy_backward(Latitude.begin(), Latitude.end() - 1, Latitude.end());
    std::copy_backward(Longitude.begin(), Longitude.end() - 1, Longitude.end());
    Latitude[0] = latitude;
    Longitude[0] = longitude;
    Count = std::min(Count + 1, Size);
}

QPointF TrackMapPoint(const TTrackOrigin& origin, double latitude, double longitude, quint8 distanceUnit)
{
    const double factor = perMinute(distanceUnit);
    // The live longitude grows towards the west, hence origin minus position for east, the reverse
    // of the latitude term. In metres, 0.1 minute north of the origin gives 185.3.
    return {(origin.OriginLongitude - longitude) * origin.LongitudeScale * factor,
            (latitude - origin.OriginLatitude) * factor};
}

double ZoomHalfRange(int position)
{
    return ZoomTable[std::size_t(std::clamp(position, 0, ZoomPositions - 1))];
}

TMapAxes FitSquare(double minEast, double maxEast, double minNorth, double maxNorth)
{
    double width = std::max(maxEast - minEast, maxNorth - minNorth);
    // A single point or identical points have no extent; a width of 2 puts 1 on either side, so a
    // point at 5 gets 4..6.
    if (!(width > 0))
        width = 2;
    return {widened(minEast, maxEast, width), widened(minNorth, maxNorth, width)};
}

TMapAxes ZoomAxes(const TMapAxes& current, const std::optional<QPointF>& position, double halfRange,
                  bool centreOnPosition, bool barChanged)
{
    // Following the position wins over the bar state, so the axes move with every call. Without a
    // position the centre is the track origin, (0, 0).
    if (centreOnPosition) {
        const QPointF centre = position.value_or(QPointF());
        return {around(centre.x(), halfRange), around(centre.y(), halfRange)};
    }
    // Returning the axes unchanged keeps a range the user has panned to until the bar moves.
    if (!barChanged)
        return current;
    return {around((current.East.Lower + current.East.Upper) / 2, halfRange),
            around((current.North.Lower + current.North.Upper) / 2, halfRange)};
}

void TTrackPointLimit::Backlog(qint64 bytesWaiting, int sampleBytes)
{
    // Between one and two samples' worth of waiting bytes the limit holds still, which stops it
    // swinging. With 86 packet bytes a sample counts as 100: 250 waiting bytes take 50 points off
    // a limit of 1000, and 90 add one. A file passes 0 for both, so its limit grows by one per
    // call up to the bound.
    const qint64 perSample = qint64(sampleBytes) + PacketFraming;
    if (bytesWaiting > 2 * perSample) {
        const qint64 excess = bytesWaiting - 2 * perSample;
        if (excess < m_limit)
            m_limit -= int(excess);
        m_limit = std::max(m_limit, Floor);
    } else if (bytesWaiting < perSample && m_limit < m_upperBound) {
        ++m_limit;
    }
}

void TTrackPointLimit::Bound(const TBoundInput& input, double& previousTickTime)
{
    const int loggerBound = input.LoggerSampleRate == 100 ? FastLoggerBound : LoggerBound;
    if (!input.FileSource) {
        m_upperBound = loggerBound;
        return;
    }
    // The first tick has no predecessor to measure against, so the bound starts from the logger
    // rate. A quick scan passes tick time 0, which brings every following call back here.
    if (previousTickTime == 0) {
        m_upperBound = loggerBound;
    } else {
        const double elapsed = input.TickTime - previousTickTime;
        // A quick scan (speed 0) or a rate of 0 has no screen-update budget: the bound stays.
        const int updatesPerSecond = input.UpdateRate * input.ReplaySpeed;
        if (updatesPerSecond > 0) {
            // At 5 updates per second and speed 5 the budget is 3000 / 25 = 120 ms: a tick within
            // it adds 10 points, a slower one takes 100 off. The bound thus falls quickly and
            // recovers slowly, and the test against 100 keeps it above 0.
            if (3.0 * 1000.0 / updatesPerSecond >= elapsed)
                m_upperBound += 10;
            else if (m_upperBound > 100)
                m_upperBound -= 100;
        }
        m_upperBound = std::min(m_upperBound, MaxBound);
    }
    previousTickTime = input.TickTime;
}

void TTrackPoints::Add(const QPointF& point, bool gapBefore)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The break is an entry of its own, so such a call grows Size() by two, and trimming has to
    // count it.
    if (gapBefore)
        m_points.emplace_back(nan, nan);
    m_points.push_back(point);
}

void TTrackPoints::DropOldest(std::size_t count)
{
    // Only the start index moves here, and a count beyond the size empties the track. With 128
    // stored entries the erase comes once 65 are dropped, moving the other 63; references from
    // At() do not survive it.
    m_first += std::min(count, Size());
    // Moving the rest down only once the dropped part outweighs it keeps trimming cheap per point.
    if (m_first > 64 && m_first * 2 > m_points.size()) {
        m_points.erase(m_points.begin(), m_points.begin() + std::ptrdiff_t(m_first));
        m_first = 0;
    }
}

void TTrackPoints::Clear()
{
    m_points.clear();
    m_first = 0;
}

std::optional<TMapAxes> TTrackPoints::Fit() const
{
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    bool any = false;
    for (std::size_t i = m_first; i < m_points.size(); ++i) {
        const QPointF& p = m_points[i];
        // Breaks are NaN points; they must not count as real ones or set the flag that a fit
        // exists.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        any = true;
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (!any)
        return std::nullopt;
    return FitSquare(minX, maxX, minY, maxY);
}

TGateResult SetStartFinishGate(TSplitInfo& info, const TPositionHistory& history, bool finish)
{
    if (!info.OriginSet)
        return TGateResult::NoOrigin;
    return setFromHistory(finish ? info.Finish : info.StartFinish, info, history);
}

TGateResult SetSplitGate(TSplitInfo& info, const TPositionHistory& history, int splitCount)
{
    if (!info.OriginSet)
        return TGateResult::NoOrigin;
    for (int i = 1; i <= usableSplits(info, splitCount); ++i) {
        TSplitRecord& gate = info.Splits[std::size_t(i)];
        // Both coordinates at 0 mark a free slot, the state ClearSplitGates leaves behind. The
        // lowest free number is taken, and a refusal by the history ends the command without
        // trying the next slot.
        if (gate.Longitude1 == 0 && gate.Latitude1 == 0)
            return setFromHistory(gate, info, history);
    }
    return TGateResult::NoFreeSplit;
}

TGateResult ClearSplitGates(TSplitInfo& info, int splitCount)
{
    if (!info.OriginSet)
        return TGateResult::NoOrigin;
    for (int i = 1; i <= usableSplits(info, splitCount); ++i) {
        TSplitRecord& gate = info.Splits[std::size_t(i)];
        gate.Longitude1 = gate.Latitude1 = gate.Longitude2 = gate.Latitude2 = 0;
    }
    return TGateResult::Set;
}

std::vector<TGateMarker> GateMarkers(const TSplitInfo& info, int splitCount, quint8 distanceUnit)
{
    std::vector<TGateMarker> markers;
    if (!info.OriginSet)
        return markers;
    const auto add = [&](const TSplitRecord& gate, quint32 colour) {
        // Unset gates add nothing, so a marker's index in the result does not tell its gate
        // number.
        if (gate.Longitude1 != 0 && gate.Latitude1 != 0)
            markers.push_back({TrackMapPoint(info, gate.Latitude1, gate.Longitude1, distanceUnit), colour});
    };
    add(info.StartFinish, StartFinishColour);
    add(info.Finish, FinishColour);
    for (int i = 1; i <= usableSplits(info, splitCount); ++i)
        add(info.Splits[std::size_t(i)], SplitColour);
    return markers;
}

std::vector<QPointF> CircuitOverlayPoints(const TGlobalVariables& globals, int slot)
{
    const TSplitInfo& origin = globals.SplitInfo;
    const std::span<const double> latitudes = globals.StandardChannel.Latitude.GetData(slot);
    const std::span<const double> longitudes = globals.StandardChannel.Longitude.GetData(slot);
    // The shortest of the three lengths bounds the loop, so no index runs past either channel; a
    // negative sample count becomes 0.
    const std::size_t count = std::min({latitudes.size(), longitudes.size(),
                                        std::size_t(std::max(0, globals.FileData.GetSampleCount(slot)))});
    const double rate = globals.FileData.GetLogRate(slot);
    // Half the rate, ties to even (the default rounding mode): two points per second of the file.
    const double half = std::isfinite(rate) ? std::nearbyint(rate / 2) : 1.0;
    // Rate 20 gives step 10, rate 5 gives 2.5 and so 2, and rate 1 gives 0, raised to 1 because a
    // step of 0 would never end the loop. The cap keeps the conversion to an integer in range.
    const std::size_t step = half >= 1 ? std::size_t(std::min(half, 1e9)) : 1;
    const double factor = perMinute(globals.UnitsOfMeasurement.DistanceUnit);
    // Works on minutes, before the unit factor, so the cut-off is the same distance in metres and
    // feet. NaN fails the comparison and also becomes 0.
    const auto clipped = [](double minutes) { return std::abs(minutes) <= 100 ? minutes : 0.0; };

    std::vector<QPointF> points;
    points.reserve(count / step + 1);
    for (std::size_t i = 0; i < count; i += step) {
        double latitude = latitudes[i], longitude = longitudes[i];
        if (latitude == 0 || longitude == 0) {
            latitude = origin.OriginLatitude;
            longitude = origin.OriginLongitude;
        }
        const double east = clipped((origin.OriginLongitude - longitude) * origin.LongitudeScale);
        const double north = clipped(latitude - origin.OriginLatitude);
        points.emplace_back(east * factor, north * factor);
    }
    return points;
}
