/*
 * Builds timing gates from the latitude and longitude channels of run 1 and finds the samples
 * where that run crosses them. GateAtSample makes a gate from two positions ten samples apart;
 * once stored in the split info, it is read back by FindGateCrossings, which tests it against each
 * step between neighbouring samples. Both return nothing until the split info has an origin. A
 * gate point of 0, 0 means unset, so zeroing a record removes the gate.
 */
#include "uGraphGates.h"

#include "uGraphData.h"

#include "core/uGateCrossing.h"

namespace
{

struct Position {
    double Longitude = 0.0;
    double Latitude = 0.0;
};

// A missing channel reads as 0 instead of failing.
Position positionAt(const TGlobalVariables& globals, int sample)
{
    const TChannelBase* lat = globals.ChannelById(GraphChannel::Latitude);
    const TChannelBase* lon = globals.ChannelById(GraphChannel::Longitude);
    return {lon ? lon->ValueAsDouble(1, sample) : 0.0, lat ? lat->ValueAsDouble(1, sample) : 0.0};
}

bool gatePointSet(const TSplitRecord& gate)
{
    return gate.Longitude1 != 0.0 && gate.Latitude1 != 0.0;
}

GatePoint relative(const TTrackOrigin& origin, double longitude, double latitude)
{
    return {longitude - origin.OriginLongitude, latitude - origin.OriginLatitude};
}

} // namespace

int SplitCount(const TSplitInfo& info)
{
    // Element 0 is not a split: 11 records give 10 splits, and an empty array gives 0, not -1.
    return std::max(0, int(info.Splits.size()) - 1);
}

std::optional<TSplitRecord> GateAtSample(const TGlobalVariables& globals, int sample)
{
    const int count = std::min<qint64>(globals.FileData.GetSampleCount(1),
                                       globals.ChannelById(GraphChannel::Latitude)->GetLength(1));
    // Ten samples are too few, since sample 10 needs sample 0 as its direction point. The check
    // also keeps the clamp's lower bound from exceeding its upper one.
    if (!globals.SplitInfo.OriginSet || count <= GateDirectionSamples) return std::nullopt;
    // With 200 samples, 3 becomes 10 and 500 becomes 199.
    const int s = std::clamp(sample, GateDirectionSamples, count - 1);
    const Position at = positionAt(globals, s);
    const Position before = positionAt(globals, s - GateDirectionSamples);
    TSplitRecord gate;
    gate.Longitude1 = at.Longitude;
    gate.Latitude1 = at.Latitude;
    gate.Longitude2 = before.Longitude;
    gate.Latitude2 = before.Latitude;
    return gate;
}

std::optional<int> NextFreeSplit(const TSplitInfo& info)
{
    for (int n = 1; n <= SplitCount(info); ++n) {
        const TSplitRecord& split = info.Splits[size_t(n)];
        if (split.Longitude1 == 0.0 && split.Latitude1 == 0.0) return n;
    }
    return std::nullopt;
}

std::vector<TGateCrossing> FindGateCrossings(const TGlobalVariables& globals, int count)
{
    std::vector<TGateCrossing> crossings;
    const TSplitInfo& info = globals.SplitInfo;
    if (!info.OriginSet) return crossings;
    struct Gate {
        const TSplitRecord* Record;
        TGateKind Kind;
        int Split;
    };
    // The set gates are collected once, before the walk over the samples. Their order here is also
    // the order of crossings that fall on the same sample.
    std::vector<Gate> gates;
    if (gatePointSet(info.StartFinish)) gates.push_back({&info.StartFinish, TGateKind::StartFinish, 0});
    if (gatePointSet(info.Finish)) gates.push_back({&info.Finish, TGateKind::Finish, 0});
    for (int n = 1; n <= SplitCount(info); ++n)
        if (gatePointSet(info.Splits[size_t(n)]))
            gates.push_back({&info.Splits[size_t(n)], TGateKind::Split, n});
    if (gates.empty()) return crossings;
    count = int(std::min<qint64>(count, globals.ChannelById(GraphChannel::Latitude)->GetLength(1)));
    // The first sample has no step before it.
    Position previous = positionAt(globals, 0);
    // A crossing is recorded at the end of its step: one between samples 6 and 7 gets sample 7.
    for (int k = 1; k < count; ++k) {
        const Position now = positionAt(globals, k);
        for (const Gate& gate : gates) {
            GateGeometry geometry;
            geometry.line1 = relative(info, gate.Record->Longitude1, gate.Record->Latitude1);
            geometry.line2 = relative(info, gate.Record->Longitude2, gate.Record->Latitude2);
            geometry.previous = relative(info, previous.Longitude, previous.Latitude);
            geometry.current = relative(info, now.Longitude, now.Latitude);
            if (crossGate(geometry, info.LongitudeScale, info.GateWidth).crossed)
                crossings.push_back({k, gate.Kind, gate.Split});
        }
        previous = now;
    }
    return crossings;
}

QPointF PositionToMap(const TGlobalVariables& globals, double longitude, double latitude)
{
    const TTrackOrigin& origin = globals.SplitInfo;
    const double k = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet ? 6079.0 : 1853.0;
    // Longitude is mirrored and latitude is not. With k at 1853, a latitude 0.5 above the origin
    // gives y = 926.5, and a longitude 0.5 above it gives x = -926.5 times LongitudeScale.
    return {(origin.OriginLongitude - longitude) * origin.LongitudeScale * k,
            -k * (origin.OriginLatitude - latitude)};
}
