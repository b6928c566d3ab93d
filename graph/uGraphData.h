#pragma once
// The graph's in-memory model: up to four runs (run 1 the main run from run slot 1, runs 2..4 the compare
// runs from slots 2..4) over 65 shared channel slots, with the per-run speed, distance and time arrays and
// the smoothed values of every slot. Plain data and arithmetic: the chart, map and grid windows draw from it
// and never write into it, and it never writes into the run slots it copies from.
#include "platform/LargeArrays.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class TChannelBase;
class TGlobalVariables;
struct TBlockExtremes;
template <typename T>
class TSlotArrays;

inline constexpr int SlotCount = 65;      ///< channel slots 0..64
inline constexpr int FixedSlotCount = 33; ///< slots 0..32 show standard channels
inline constexpr int RunCount = 4;        ///< runs 1..4
inline constexpr int LeftAxis = -1;       ///< AxisIndex of the chart's left (main trace) axis
inline constexpr int MaxSmoothing = 999;  ///< largest stored smoothing half-width

/// Standard channels the model reads directly.
namespace GraphChannel
{
inline constexpr int Speed = 4;
inline constexpr int Distance = 106;
inline constexpr int Time = 107;
inline constexpr int UTCTime = 1;
inline constexpr int Latitude = 2;
inline constexpr int Longitude = 3;
inline constexpr int VoiceMemo = 114;
inline constexpr int AviFileIndex = 115;
inline constexpr int AviSyncTime = 116;
} // namespace GraphChannel

/// What the x axis and the main trace show.
enum class TGraphType : int { SpeedTime = 0, SpeedDistance = 1, DistanceTime = 2 };

/// Settings of one chart axis: the left axis or a slot's custom axis.
struct TCustomAxis {
    double Position = 0.0; ///< percent of the chart width
    double Maximum = 0.0;
    double Minimum = 0.0;
    bool OtherSide = false; ///< drawn on the right
    bool AutoScale = true;
    bool Visible = false;
    bool Symmetric = false; ///< automatic range centred on zero
    QString Title;
};

/// The manual range of the left axis and whether it scales itself.
struct TLeftAxisRange {
    double Maximum = 30.0;
    double Minimum = 0.0;
    bool Automatic = true;
};

/// One channel slot, shared by all runs.
class TChannelInfo
{
public:
    void SetName(const QString& value) { Name = value; }
    void SetUnits(const QString& value) { Units = value; }
    void SetVisible(bool value) { Visible = value; }
    void SetGridRow(int value) { GridRow = value; }
    void SetAxisIndex(int value) { AxisIndex = value; }
    /// Both smoothing setters keep 0..999; larger values are stored as 999, negative ones as 0.
    void SetSmoothing(int value);
    void SetSmoothingApplied(int value);
    int GetSmoothingApplied() const { return SmoothingApplied; }
    /// Ignores run numbers outside 1..4.
    void SetRunColour(int run, QRgb colour);
    /// 0 for run numbers outside 1..4.
    QRgb GetRunColour(int run) const;
    /// For run 1 only: units, decimals, interpolation and source channel of slot type \a slot (and, for extra
    /// channel slots, the name). Any other run number changes nothing.
    void SetChannelType(int slot, int run, const TGlobalVariables& globals);

    QString Name;
    QString Units;
    bool Visible = false;
    int Decimals = 3;
    bool Interpolate = true;
    int GridRow = -1; ///< -1 while the row is removed from the grid
    int Smoothing = 0;
    int SmoothingApplied = 0;
    int SourceChannel = -1;
    int AxisIndex = LeftAxis;
    std::array<QRgb, RunCount + 1> RunColour{}; ///< index 1..4
    TCustomAxis Axis;
};

/// A run's values as the graph reads them: the run slot's own array, shared read-only, when the graph shows it
/// as it stands, else an array of the graph's own (smoothed, widened, gaps filled). A write to the run slot copies
/// the slot's array first, so what the graph holds never changes under it, and a day's run is not held twice.
class TSampleArray
{
public:
    TSampleArray() = default;
    /// The graph's own values.
    explicit TSampleArray(LargeArrays::Array<double> own);
    explicit TSampleArray(std::vector<double> own);
    /// The first \a count values of run slot \a slot's array of \a arrays (all of them when it holds fewer).
    TSampleArray(const TSlotArrays<double>& arrays, int slot, size_t count);

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const double* data() const { return m_data; }
    const double* begin() const { return m_data; }
    const double* end() const { return m_data + m_count; }
    const double& operator[](size_t i) const { return m_data[i]; }
    const double& back() const { return m_data[m_count - 1]; }
    void clear() { *this = TSampleArray(); }
    /// True when the values are \a array's own, not a copy.
    bool Views(const std::vector<double>& array) const { return m_count > 0 && m_data == array.data(); }
    /// The lowest and highest number (NaN left out), worked out once: the values never change, and the axes
    /// ask for them on every rescale.
    std::optional<std::pair<double, double>> Extent() const;
    /// The drawn extremes of each block of the values, worked out with the extent in the same pass.
    const TBlockExtremes& Blocks() const;
    /// True when a value is NaN; worked out with the extent in the same pass.
    bool HasGap() const;
    /// True when the values never decrease (as std::is_sorted says); worked out in the same pass.
    bool Ordered() const;
    /// Works out what one pass gives of each of \a arrays not worked out yet, side by side on several threads
    /// when they are long (a summary shared by copies once).
    static void Summarise(std::span<const TSampleArray* const> arrays);

private:
    struct TSummary;
    const TSummary& summary() const;

    std::shared_ptr<const void> m_hold; ///< keeps the values: the graph's own array, or a share of the slot's

    const double* m_data = nullptr;
    size_t m_count = 0;
    /// What one pass over the values gives, shared by the copies of the array: a slot showing the run's time
    /// as it stands reads the time's.
    mutable std::shared_ptr<TSummary> m_summary;
};

/// One slot of one run: the slot's source channel in this run. A visible or smoothed slot holds its values;
/// a hidden unsmoothed one reads them from the run slot when asked, so long runs with many channels do not
/// hold a second copy of every channel.
struct TChannels {
    TSampleArray Values;                  ///< the (smoothed) values; empty while read from the run slot
    const TChannelBase* Source = nullptr; ///< the run slot's channel, read while Values is empty
    int RunSlot = 0;
    qint64 Held = 0;      ///< samples of the source that belong to the run
    bool Present = false; ///< the run has at least one number for the slot
    /// True when the channel has no usable value in this run.
    bool Absent() const { return !Present; }
    /// The value at sample \a i; NaN outside the run or for an absent channel.
    double At(qint64 i) const;
};

/// The samples of one shown run, read from its run slot.
class TRunData
{
public:
    int SampleCount = 0;
    double LogRate = 0.0;
    QString FileName;
    QString FilePath;
    QString VideoFileName;
    std::array<TChannels, SlotCount> Channels;
    double TrackOffsetX = 0.0;
    double TrackOffsetY = 0.0;
    TSampleArray Speed; ///< smoothed speed, 0 where the sample is missing
    TSampleArray Distance;
    TSampleArray Time;
    bool DistanceOrdered = true; ///< false when the distances go back somewhere (the chart then sorts)
    bool TimeOrdered = true;
    std::vector<int> VoiceSamples; ///< sample index of each voice marker
    QStringList VoiceFiles;        ///< the sound file of each voice marker
    std::vector<bool> VoiceFileFound;

    void SetSampleCount(int count) { SampleCount = count < 0 ? 0 : count; }
    /// The chart's x value of sample \a i (time, or distance in a speed/distance graph); NaN outside.
    double XAt(int i, TGraphType type) const;
    /// The main trace's y value of sample \a i (speed, or distance in a distance/time graph); NaN outside.
    double MainYAt(int i, TGraphType type) const;
    /// True when the x array of the graph type never decreases.
    bool XOrdered(TGraphType type) const
    {
        return type == TGraphType::SpeedDistance ? DistanceOrdered : TimeOrdered;
    }
    /// The x array of the graph type.
    std::span<const double> XArray(TGraphType type) const;
    /// Value of a slot at sample i; NaN for an absent channel or an index outside the run.
    double SlotValue(int slot, int i) const;
};

/// Where a chart x value lies in a run.
struct TSampleAt {
    enum class Where { Inside, Before, After };
    int Index = 0; ///< always a valid sample: the last at or before x, clamped to the run
    Where Position = Where::Inside;
    bool Inside() const { return Position == Where::Inside; }
};

/// The sample at or before \a x in \a xs, found by binary search (xs never decreases). x before the first
/// sample gives index 0 and Before; beyond the last sample index size - 1 and After; x equal to the last
/// sample is Inside. Empty or NaN: nothing.
std::optional<TSampleAt> SampleIndexAtX(std::span<const double> xs, double x);

/// Replaces NaN in an x array (time or distance) by the value before it (the first by the first number), so
/// the array stays ordered for the binary search.
void FillGapsForward(std::span<double> xs);

/// Measurement between two cursor positions, per run.
struct TMeasureRecord {
    int StartSample = 0;
    int EndSample = 0;
    std::array<double, SlotCount + 1> StartValues{};
    std::array<double, SlotCount + 1> EndValues{};
    double StartX = 0.0;
    double EndX = 0.0;
    double StartSpeed = 0.0;
    double EndSpeed = 0.0;
};

/// Graph-wide state: keys, mouse press, measurement and the cut-between points.
struct TGraphData {
    int ScrollLeftKey = 0, ScrollRightKey = 0, ScrollUpKey = 0, ScrollDownKey = 0;
    int CursorLeftKey = 0, CursorRightKey = 0;
    int ZoomInKey = 0, ZoomOutKey = 0, UndoZoomKey = 0;
    int CursorHomeKey = 0, CursorEndKey = 0;
    bool VoiceMarkerHit = false;
    double MouseDownX = 0.0, MouseDownY = 0.0;
    bool MeasureMode = false, MeasureStartSet = false;
    std::array<TMeasureRecord, RunCount + 1> Measure; ///< index 1..4
    bool CutStartSet = false;
    bool CutBetweenMode = false;
    int CutStart = 0, CutEnd = 0;

    /// The default keys (arrows, Home, End, F).
    void SetDefaultKeys();
};

/// The whole model. The graph controller owns one.
class TGraphModel
{
public:
    explicit TGraphModel(TGlobalVariables& globals);

    TGlobalVariables& Globals() const { return m_globals; }

    /// The run 1..4, or nullptr when it is not shown.
    TRunData* Run(int run) const;
    bool RunExists(int run) const { return Run(run) != nullptr; }
    TChannelInfo& Slot(int slot) { return ChannelInfo[size_t(slot)]; }
    const TChannelInfo& Slot(int slot) const { return ChannelInfo[size_t(slot)]; }

    /// Sample of run \a run at chart x value \a x (see SampleIndexAtX); nothing for a run that is not shown
    /// or has no samples.
    std::optional<TSampleAt> SampleIndexAt(int run, double x) const;

    /// Fills the slots' names, units, sources, visibility, axes, smoothing and colours from the channel
    /// table and the stored axis records (first open, configuration restore).
    void SetupChannelSlots(bool initNames);
    /// Makes run \a run from its run slot: takes the arrays, smooths speed and every slot. A slot without
    /// samples builds an empty run. Returns the new run.
    TRunData& BuildRun(int run);
    /// Forgets the run.
    void RemoveRun(int run);
    /// Recomputes the run's speed array with SpeedSmoothing (missing speed drawn as 0).
    void SmoothSpeed(int run);
    /// The slot's values in the run as an array (made from the run slot the first time they are needed);
    /// empty for an absent channel.
    const TSampleArray& SlotValues(int slot, int run);
    /// Recomputes the slot's values for the run from the run slot (a hidden unsmoothed slot only notes
    /// whether the run has it, and reads it when asked).
    void Smooth(int slot, int run);
    /// Copies one slot's visibility, axis, smoothing and run colours into the channel table.
    void SyncChannelToStore(int slot);
    /// The channel table entry behind a slot, or nullptr.
    class TChannelBase* SourceChannel(int slot) const;

    TGraphType GraphType = TGraphType::SpeedTime;
    std::unique_ptr<TGraphData> GraphData;
    std::array<std::unique_ptr<TRunData>, RunCount + 1> RunData; ///< index 1..4
    std::array<TChannelInfo, SlotCount> ChannelInfo;
    std::array<int, RunCount + 1> CursorStyle{};
    std::array<QRgb, RunCount + 1> CursorColour{};
    std::array<QRgb, RunCount + 1> RunColour{};
    TLeftAxisRange LeftAxisRange;
    TCustomAxis MainAxis;
    bool MainTraceShown = true;
    int SpeedGridRow = 3; ///< -1 while "Show Selected Channels Only" has removed the speed row
    int SpeedSmoothing = 0;
    std::array<std::optional<int>, RunCount + 1> SpeedSmoothingApplied; ///< empty: never smoothed
    QString SelectedChannelName;

private:
    LargeArrays::Array<double> smoothed(int channelId, int slot, int count, int halfWidth) const;
    /// The channel's values in the run slot as smoothed() gives them, sharing the slot's array where that is
    /// the same.
    TSampleArray values(int channelId, int slot, int count, int halfWidth) const;
    void readVoiceMarkers(TRunData& data, int run) const;

    TGlobalVariables& m_globals;
};

/// The colour to draw with: a stored colour, or a default for the run when none was ever stored.
QRgb DrawColour(QRgb stored, int run);
