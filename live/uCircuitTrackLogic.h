#pragma once
// The arithmetic behind the circuit track: positions turned into map metres or feet around the track
// origin, the rolling point limit that shrinks while the program falls behind the serial stream, the
// track's points in a ring with their bounds kept as they come, the square fit and the zoom ranges, and the
// gates set from the last eleven positions. No widgets: the circuit-track window draws what these give.
#include "core/uGlobal_Variables.h"

#include <QPointF>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/// Distance per minute of arc in the two distance units.
inline constexpr double MetresPerMinute = 1853.0;
inline constexpr double FeetPerMinute = 6079.0;

/// Positions a gate is set from: newest first, as the lap-timing controller keeps them.
struct TPositionHistory {
    static constexpr int Size = 11;
    std::array<double, Size> Latitude{};  ///< minutes
    std::array<double, Size> Longitude{}; ///< minutes, in the live sample's sign
    int Count = 0;                        ///< positions stored so far, at most Size

    /// Shifts every position one place older (the oldest drops out) and stores this one as the newest.
    void Push(double latitude, double longitude);
    /// Forgets every position.
    void Clear() { *this = TPositionHistory(); }
};

/// The map point (east, north) of a position in minutes, in the distance unit (0 metres, 1 feet).
QPointF TrackMapPoint(const TTrackOrigin& origin, double latitude, double longitude, quint8 distanceUnit);

/// The half-range of zoom bar position \a position (0..21) in the distance unit; positions outside are
/// clamped.
double ZoomHalfRange(int position);
/// Highest zoom bar position.
inline constexpr int ZoomPositions = 22;

/// An axis range.
struct TAxisSpan {
    double Lower = 0;
    double Upper = 0;
    bool operator==(const TAxisSpan&) const = default;
};

/// The two axes of the map.
struct TMapAxes {
    TAxisSpan East;
    TAxisSpan North;
    bool operator==(const TMapAxes&) const = default;
};

/// The rectangle spanned by the points: the smaller range is widened on both sides to the larger, so one
/// scale serves both axes. A single point (both ranges 0) gets 1 on either side.
TMapAxes FitSquare(double minEast, double maxEast, double minNorth, double maxNorth);

/// The axes for zoom half-range \a halfRange. \a centreOnPosition: both axes centred on \a position, or
/// -a..a without one. Otherwise, when \a barChanged, each axis keeps its centre and takes the half-range;
/// else the axes stay.
TMapAxes ZoomAxes(const TMapAxes& current, const std::optional<QPointF>& position, double halfRange,
                  bool centreOnPosition, bool barChanged);

/// The rolling number of track points. Shrinks by the backlog of the serial input beyond two samples'
/// worth, grows back by one per sample, and its upper bound follows the logger rate or, in a replay, how
/// far the replay keeps up with three screen updates per sample. One set per program.
class TTrackPointLimit
{
public:
    static constexpr int Floor = 10;
    static constexpr int Start = 10;

    /// The backlog step: \a bytesWaiting in the serial input, \a sampleBytes the byte length of one sample's
    /// packets (main plus extra-channel packet, without the 14 bytes of framing).
    void Backlog(qint64 bytesWaiting, int sampleBytes);

    /// Inputs of the upper-bound step.
    struct TBoundInput {
        bool FileSource = false;
        double LoggerSampleRate = 20; ///< Hz
        double TickTime = 0;          ///< replay: ms since midnight of this tick
        int UpdateRate = 5;           ///< screen updates per second
        int ReplaySpeed = 5;          ///< 0 quick scan, 1, 2, 5
    };
    /// The upper-bound step; reads and advances \a previousTickTime (ms since midnight, 0 none).
    void Bound(const TBoundInput& input, double& previousTickTime);

    [[nodiscard]] int Limit() const { return m_limit; }
    [[nodiscard]] int UpperBound() const { return m_upperBound; }
    void SetLimit(int limit) { m_limit = limit; }
    void SetUpperBound(int bound) { m_upperBound = bound; }

private:
    int m_limit = Start;
    int m_upperBound = Start;
};

/// The track line: points in arrival order, NaN points where a new piece starts, trimmed from the oldest.
/// Adding and trimming cost no more than the points they move; the bounds are found only when asked.
class TTrackPoints
{
public:
    /// Appends a point; with \a gapBefore a break (NaN point) goes in first.
    void Add(const QPointF& point, bool gapBefore);
    /// Drops the \a count oldest entries (breaks count as entries).
    void DropOldest(std::size_t count);
    void Clear();

    /// Entries held (breaks included).
    [[nodiscard]] std::size_t Size() const { return m_points.size() - m_first; }
    /// Entry \a index, oldest first.
    [[nodiscard]] const QPointF& At(std::size_t index) const { return m_points[m_first + index]; }
    /// The square fit of the real points; nullopt without one.
    [[nodiscard]] std::optional<TMapAxes> Fit() const;

private:
    std::vector<QPointF> m_points;
    std::size_t m_first = 0;
};

/// What a gate command did.
enum class TGateResult {
    Set,          ///< the gate was written
    NoOrigin,     ///< no track origin: nothing happens
    NoFreeSplit,  ///< every split gate is set
    TooFewPoints, ///< fewer than eleven positions since lap timing began
    NotMoving,    ///< the newest and the tenth-older position are less than a metre apart
};

/// Sets the start/finish gate (or the finish gate) from the history: point 1 the newest position, point 2
/// the one ten samples earlier.
TGateResult SetStartFinishGate(TSplitInfo& info, const TPositionHistory& history, bool finish);
/// Sets the first split gate 1..\a splitCount whose point 1 is (0, 0).
TGateResult SetSplitGate(TSplitInfo& info, const TPositionHistory& history, int splitCount);
/// Empties split gates 1..\a splitCount; the start/finish and finish gates stay.
TGateResult ClearSplitGates(TSplitInfo& info, int splitCount);

/// One gate marker.
struct TGateMarker {
    QPointF Point;
    quint32 Colour = 0; ///< 0xRRGGBB
};
/// The markers of the set gates (start/finish green, finish red, splits blue), each at its point 1; none
/// without the track origin; a gate whose point-1 longitude or latitude is 0 is left out.
std::vector<TGateMarker> GateMarkers(const TSplitInfo& info, int splitCount, quint8 distanceUnit);

/// The circuit overlay of run slot \a slot: every k-th sample (k = the slot's rate / 2 rounded half to even,
/// at least 1) as a map point. A sample with a 0 longitude or latitude lies on the origin; an offset beyond
/// 100 minutes (or not a number) on either axis becomes 0.
std::vector<QPointF> CircuitOverlayPoints(const TGlobalVariables& globals, int slot);
