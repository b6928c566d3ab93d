#include "uGraphTrack.h"

#include "uGraphData.h"

#include "core/uGlobal_Variables.h"
#include "platform/LargeArrays.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double GlitchMinutes = 100.0;
constexpr double MetresPerMinute = 1853.0;
constexpr double FeetPerMinute = 6079.0;

} // namespace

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
    LargeArrays::AdviseHugePages(points.data(), size_t(count) * sizeof(QPointF));
    double previousLat = origin.OriginLatitude, previousLon = origin.OriginLongitude;
    double previousDx = 0.0, previousDy = 0.0;
    for (int i = 0; i < count; ++i) {
        double lat = latitude->ValueAsDouble(slot, i);
        double lon = longitude->ValueAsDouble(slot, i);
        if (lat == 0.0 || lon == 0.0 || std::isnan(lat) || std::isnan(lon)) {
            lat = previousLat;
            lon = previousLon;
        }
        double dx = (origin.OriginLongitude - lon) * origin.LongitudeScale;
        double dy = origin.OriginLatitude - lat;
        if (!(std::abs(dx) <= GlitchMinutes)) dx = previousDx;
        if (!(std::abs(dy) <= GlitchMinutes)) dy = previousDy;
        points.emplace_back(dx * k + offsetX, -k * dy + offsetY);
        previousDx = dx;
        previousDy = dy;
        previousLat = lat;
        previousLon = lon;
    }
    return points;
}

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

TMapView FitTracks(const std::vector<const std::vector<QPointF>*>& tracks)
{
    bool any = false;
    TMapView view;
    for (const std::vector<QPointF>* track : tracks) {
        if (!track) continue;
        for (const QPointF& p : *track) {
            if (!any) {
                view = {{p.x(), p.x()}, {p.y(), p.y()}};
                any = true;
            }
            view.X = {std::min(view.X.Lower, p.x()), std::max(view.X.Upper, p.x())};
            view.Y = {std::min(view.Y.Lower, p.y()), std::max(view.Y.Upper, p.y())};
        }
    }
    return SquareView(view);
}

TMapView ZoomMapIn(TMapView view, QPointF centre, bool coarse)
{
    view = SquareView(view);
    const double s = view.X.Span();
    const double step = s / (coarse ? 20.0 : 100.0);
    const double h = (s - 2.0 * step) / 2.0;
    if (!(2.0 * h >= MinimumZoomSpan)) return view;
    return {{centre.x() - h, centre.x() + h}, {centre.y() - h, centre.y() + h}};
}

TMapView ZoomMapOut(TMapView view, bool coarse)
{
    const double a = view.X.Span() / (coarse ? 20.0 : 100.0);
    return {{view.X.Lower - a, view.X.Upper + a}, {view.Y.Lower - a, view.Y.Upper + a}};
}
