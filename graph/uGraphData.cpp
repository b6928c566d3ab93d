/*
 * Turns the recorded channels of a run slot into arrays a chart can draw, sharing the stored array
 * where it can be shown unchanged and copying it where values must be smoothed, converted or
 * filled. SetupChannelSlots describes the slots first; BuildRun then creates a run and makes
 * speed, distance and time before the slots, because a slot showing one of these reuses its array.
 * Sample arrays carry a summary that is worked out on first use and shared by their copies. A
 * hidden, unsmoothed slot holds no values until SlotValues asks for them; until then its samples
 * are read from the source channel. SyncChannelToStore carries slot settings back to the channel
 * table.
 */
#include "uGraphData.h"
#include "uGraphView.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uUnitConversion.h"
#include "platform/LargeArrays.h"
#include "platform/SideBySide.h"
#include "platform/Translations.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A plain function, because the overloaded std::isnan cannot be handed by name to an algorithm
// such as std::replace_if.
bool isNaN(double v) { return std::isnan(v); }

// Tells unitsText how to read a row's Units: Text is shown literally, Key is translated, while
// Distance and Speed ignore it and take the name of the unit in use.
enum class UnitKind { Text, Key, Distance, Speed, None };

// One row of SlotTable. The row's position is the slot number, so inserting or moving a row
// renumbers the slots after it and puts DriftSlot out of step. Source is the id handed to
// ChannelById.
struct TSlotType {
    const char* Caption; ///< translation key, or literal text when Literal
    bool Literal;
    UnitKind Kind;
    const char* Units;
    int Source;
    int Decimals;
    bool Interpolate;
};

// Slots 0..32: the fixed standard channels.
const std::array<TSlotType, FixedSlotCount> SlotTable = {{
    {"IDS_LATACC", false, UnitKind::Text, "g", 9, 3, true},
    {"IDS_LONGACC", false, UnitKind::Text, "g", 8, 3, true},
    {"IDS_HEADING", false, UnitKind::Key, "IDS_DEGREES", 5, 3, true},
    {"IDS_HEIGHT", false, UnitKind::Distance, "", 6, 3, true},
    {"IDS_RELHEIGHT", false, UnitKind::Distance, "", 102, 3, true},
    {"IDS_ZVEL", false, UnitKind::Speed, "", 7, 3, true},
    {"IDS_SATS", false, UnitKind::Key, "IDS_NUMBEROF", 0, 0, false},
    {"IDS_GLONASSSATS", false, UnitKind::Key, "IDS_NUMBEROF", 16, 0, false},
    {"IDS_GPSSATS", false, UnitKind::Key, "IDS_NUMBEROF", 17, 0, false},
    {"IDS_YAWRATE", false, UnitKind::Key, "IDS_DEGPERSEC", 18, 3, true},
    {"IDS_YAWLATACC", false, UnitKind::Text, "g", 19, 3, true},
    {"IDS_LATITUDE", false, UnitKind::Key, "IDS_MINUTES", 2, 3, true},
    {"IDS_LONGITUDE", false, UnitKind::Key, "IDS_MINUTES", 3, 3, true},
    {"IDS_BRAKETRIGGER", false, UnitKind::Key, "IDS_ONOFF", 100, 3, true},
    {"DGPS", true, UnitKind::Key, "IDS_ONOFF", 101, 3, true},
    {"IDS_UTCTIME", false, UnitKind::None, "", 1, 2, false},
    {"IDS_DISTANCE", false, UnitKind::Distance, "", 106, 2, true},
    {"IDS_TIME", false, UnitKind::Key, "IDS_SECONDS", 107, 2, true},
    {"IDS_TURNRADIUS", false, UnitKind::Distance, "", 111, 2, true},
    {"IDS_SLIPANGLE", false, UnitKind::Key, "IDS_DEGREES", 110, 2, true},
    {"IDS_VELQUALITY", false, UnitKind::Speed, "", 24, 3, true},
    {"IDS_CENTRELINEDEVIATION", false, UnitKind::Distance, "", 112, 2, true},
    {"IDS_SOLUTIONTYPE", false, UnitKind::None, "", 23, 0, false},
    {"IDS_IMUKALMANSTATUS", false, UnitKind::Distance, "", 25, 3, true},
    {"_latitude", true, UnitKind::Key, "IDS_MINUTES", 117, 3, true},
    {"_longitude", true, UnitKind::Key, "IDS_MINUTES", 118, 3, true},
    {"_height", true, UnitKind::Distance, "", 119, 3, true},
    {"_speed", true, UnitKind::Speed, "", 120, 3, true},
    {"_vertical_speed", true, UnitKind::Speed, "", 121, 3, true},
    {"_heading", true, UnitKind::Key, "IDS_DEGREES", 122, 3, true},
    {"_pitch", true, UnitKind::Key, "IDS_DEGREES", 123, 3, true},
    {"_roll", true, UnitKind::Key, "IDS_DEGREES", 124, 3, true},
    {"_yaw", true, UnitKind::Key, "IDS_DEGREES", 125, 3, true},
}};

// Position of the IDS_SLIPANGLE row in SlotTable, counted from 0; it has to follow that row if the
// table changes.
constexpr int DriftSlot = 19;

QString unitsText(const TSlotType& type)
{
    switch (type.Kind) {
    case UnitKind::Text:
        return QString::fromLatin1(type.Units);
    case UnitKind::Key:
        return Translations::tr(type.Units);
    case UnitKind::Distance:
        return DistanceUnitName();
    case UnitKind::Speed:
        return SpeedUnitName();
    case UnitKind::None:
        break;
    }
    return QString();
}

// A literal caption is returned before the edition is looked at, so only translated captions can
// vary with it.
QString captionText(const TSlotType& type, int slot, const TGlobalVariables& globals)
{
    if (type.Literal) return QString::fromLatin1(type.Caption);
    const quint8 edition = globals.Constants.Edition;
    if (slot == DriftSlot && (edition == 1 || edition == 2)) return Translations::tr("IDS_DRIFTANGLE");
    return Translations::tr(type.Caption);
}

// k counts the extra channels from 1, so an unnamed or absent first one is called CAN1.
QString extraName(const TCANChannelData* channel, int k)
{
    if (channel && !channel->Name.isEmpty()) return channel->Name;
    return QStringLiteral("CAN%1").arg(k);
}

// A colour never stored is 0 with no alpha: a chosen colour always carries full alpha.
constexpr std::array<QRgb, RunCount + 1> DefaultRunColours = {0xFF000000, 0xFFFF0000, 0xFF0000FF, 0xFF008000,
                                                              0xFFFF00FF};

} // namespace

// Zero means "nothing stored", so it selects the run's default instead of being drawn as black.
// Other values get full alpha: 0x0000FF00 becomes 0xFF00FF00. The run is clamped to the default
// table, so run 7 takes the colour of run 4.
QRgb DrawColour(QRgb stored, int run)
{
    if (stored != 0) return stored | 0xFF000000;
    return DefaultRunColours[size_t(std::clamp(run, 0, RunCount))];
}

void TChannelInfo::SetSmoothing(int value)
{
    Smoothing = std::clamp(value, 0, MaxSmoothing);
}

void TChannelInfo::SetSmoothingApplied(int value)
{
    SmoothingApplied = std::clamp(value, 0, MaxSmoothing);
}

void TChannelInfo::SetRunColour(int run, QRgb colour)
{
    if (run >= 1 && run <= RunCount) RunColour[size_t(run)] = colour;
}

QRgb TChannelInfo::GetRunColour(int run) const
{
    return run >= 1 && run <= RunCount ? RunColour[size_t(run)] : 0;
}

// Slots are shared by the runs, so run 1 alone describes them and calls for runs 2 to 4 leave them
// as they are. For a fixed slot the name is not touched here; SetupChannelSlots sets it from
// captionText.
void TChannelInfo::SetChannelType(int slot, int run, const TGlobalVariables& globals)
{
    if (run != 1 || slot < 0 || slot >= SlotCount) return;
    if (slot < FixedSlotCount) {
        const TSlotType& type = SlotTable[size_t(slot)];
        Units = unitsText(type);
        Decimals = type.Decimals;
        Interpolate = type.Interpolate;
        SourceChannel = type.Source;
        return;
    }
    // Extra slots follow the fixed ones: slot 33 gives k = 1 and source id 301, slot 64 gives k =
    // 32 and source id 332.
    const int k = slot - FixedSlotCount + 1;
    const TCANChannelData* channel = globals.CANChannel(k);
    Name = extraName(channel, k);
    Units = channel ? channel->Units : QString();
    Decimals = 3;
    Interpolate = true;
    SourceChannel = 300 + k;
}

namespace
{
// Moves an array into shared, read-only ownership and reports where its values lie. The address is
// taken after the move, from the array's final place, so it stays valid as long as the returned
// owner lives. The owner is returned as void so that vectors, large arrays and slot shares fit the
// same m_hold.
template <typename Array>
std::shared_ptr<const void> holding(Array own, const double*& data, size_t& count)
{
    auto array = std::make_shared<const Array>(std::move(own));
    data = array->data();
    count = array->size();
    return array;
}
} // namespace

// Result of the single pass over an array's values; Scan stays empty until that pass has run.
// Copies of a TSampleArray point at the same summary, so a pass made through one copy serves the
// others.
struct TSampleArray::TSummary {
    std::optional<TBlockScan> Scan;
};

TSampleArray::TSampleArray(LargeArrays::Array<double> own) : m_summary(std::make_shared<TSummary>())
{
    m_hold = holding(std::move(own), m_data, m_count);
}

TSampleArray::TSampleArray(std::vector<double> own) : m_summary(std::make_shared<TSummary>())
{
    m_hold = holding(std::move(own), m_data, m_count);
}

TSampleArray::TSampleArray(const TSlotArrays<double>& arrays, int slot, size_t count)
    : m_summary(std::make_shared<TSummary>())
{
    // The share counts as a user of the slot's array: the slot copies it before its next write.
    auto share = std::make_shared<TSlotArrays<double>>();
    share->Share(0, arrays, size_t(slot));
    // Reading through as_const picks the read-only access, as the values belong to the slot as
    // well and must not be changed from here.
    const std::vector<double>& array = std::as_const(*share)[0];
    m_data = array.data();
    // A stored array shorter than the run limits the count: asking for 500 values of an array of
    // 400 gives 400. Callers that need full length have to check size().
    m_count = std::min(count, array.size());
    m_hold = std::move(share);
}

// Runs the pass on the first request and keeps the result. This fills a mutable member from a
// const method without a lock, so threads that share an array should find the summary already
// made.
const TSampleArray::TSummary& TSampleArray::summary() const
{
    // A default-constructed array starts without a summary and gets one here, which makes the
    // queries usable on an empty array too.
    if (!m_summary) m_summary = std::make_shared<TSummary>();
    // The load's gap check, the chart's reduction and the axes read it: one pass over a day's array serves all.
    if (!m_summary->Scan) m_summary->Scan = ScanValueBlocks(std::span<const double>(m_data, m_count));
    return *m_summary;
}

void TSampleArray::Summarise(std::span<const TSampleArray* const> arrays)
{
    // Each summary still to be made, once, with the values it is made from.
    std::vector<std::pair<TSummary*, std::span<const double>>> work;
    size_t samples = 0;
    for (const TSampleArray* array : arrays) {
        if (array == nullptr || !array->m_summary || array->m_summary->Scan) continue;
        TSummary* summary = array->m_summary.get();
        // Copies share one summary, so two of them in the list would otherwise have the same
        // values scanned twice.
        if (std::any_of(work.begin(), work.end(), [summary](const auto& w) { return w.first == summary; })) continue;
        work.emplace_back(summary, std::span<const double>(array->m_data, array->m_count));
        samples += array->m_count;
    }
    // The passes run on threads; the summaries are written here, once all are done.
    std::vector<TBlockScan> scans(work.size());
    // Helpers are asked for only when the samples of all pending arrays together reach the
    // threshold; below it the count is 0. Each task writes its own element of scans, which already
    // has its full size, so the tasks need no lock.
    SideBySide::Run(work.size(), samples >= SamplesOnThreadsFrom ? MostGraphHelpers : 0,
                    [&](size_t k) { scans[k] = ScanValueBlocks(work[k].second); });
    for (size_t k = 0; k < work.size(); ++k)
        work[k].first->Scan = std::move(scans[k]);
}

// A low above the high means the pass found no range, and nothing is returned. A single number
// such as 5 gives the pair 5, 5.
std::optional<std::pair<double, double>> TSampleArray::Extent() const
{
    const TValueScan& whole = summary().Scan->Whole;
    return whole.Low <= whole.High ? std::optional(std::pair{whole.Low, whole.High}) : std::nullopt;
}

// The reference points into the shared summary, so it lasts only while this array or a copy of it
// still holds that summary.
const TBlockExtremes& TSampleArray::Blocks() const
{
    return summary().Scan->Blocks;
}

bool TSampleArray::HasGap() const
{
    return summary().Scan->Whole.Gap;
}

bool TSampleArray::Ordered() const
{
    return summary().Scan->Ordered;
}

double TRunData::XAt(int i, TGraphType type) const
{
    const std::span<const double> xs = XArray(type);
    return i >= 0 && i < int(xs.size()) ? xs[size_t(i)] : NaN;
}

double TRunData::MainYAt(int i, TGraphType type) const
{
    const TSampleArray& ys = type == TGraphType::DistanceTime ? Distance : Speed;
    return i >= 0 && i < int(ys.size()) ? ys[size_t(i)] : NaN;
}

// Time serves both the speed/time and the distance/time graph. The span views the run's array and
// must not be kept after the run is rebuilt or removed.
std::span<const double> TRunData::XArray(TGraphType type) const
{
    return type == TGraphType::SpeedDistance ? std::span<const double>(Distance)
                                             : std::span<const double>(Time);
}

// Held values come first because they include the smoothing. Without them the source channel is
// read directly, and Held stops the read at the end of the run even when the channel has more
// samples.
double TChannels::At(qint64 i) const
{
    if (!Present || i < 0) return NaN;
    if (!Values.empty()) return i < qint64(Values.size()) ? Values[size_t(i)] : NaN;
    return Source && i < Held ? Source->ValueAsDouble(RunSlot, i) : NaN;
}

double TRunData::SlotValue(int slot, int i) const
{
    if (slot < 0 || slot >= SlotCount) return NaN;
    return Channels[size_t(slot)].At(i);
}

// Searches for the first sample beyond x and steps back one, so among equal samples the last is
// chosen. With xs 0, 1, 1, 2 and x = 1 the search ends at lo = 3 and the index is 2. For x = 3 it
// ends at 4, giving index 3 and After; for x = -1 it ends at 0, giving index 0 and Before.
std::optional<TSampleAt> SampleIndexAtX(std::span<const double> xs, double x)
{
    if (xs.empty() || std::isnan(x)) return std::nullopt;
    // First sample beyond x; a NaN counts as "not beyond", so a gap never stops the search early.
    size_t lo = 0, hi = xs.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (xs[mid] > x)
            hi = mid;
        else
            lo = mid + 1;
    }
    TSampleAt at;
    if (lo == 0) {
        at.Position = TSampleAt::Where::Before;
        return at;
    }
    at.Index = int(lo) - 1;
    // The search also ends at xs.size() when x equals the last sample; the second test keeps that
    // case Inside.
    if (lo == xs.size() && xs.back() < x) at.Position = TSampleAt::Where::After;
    return at;
}

void FillGapsForward(std::span<double> xs)
{
    const auto first = std::find_if(xs.begin(), xs.end(), [](double v) { return !std::isnan(v); });
    // Starting with the first number lets leading gaps take it: NaN, 2, NaN, 5 becomes 2, 2, 2, 5.
    // An array without any number becomes all 0.
    double last = first == xs.end() ? 0.0 : *first;
    for (double& v : xs) {
        if (std::isnan(v))
            v = last;
        else
            last = v;
    }
}

// Several actions share a code: scroll left with cursor left, scroll up with zoom in, and their
// opposites likewise. The key alone therefore does not tell which action is meant.
void TGraphData::SetDefaultKeys()
{
    ScrollLeftKey = CursorLeftKey = 37;
    ScrollRightKey = CursorRightKey = 39;
    ScrollUpKey = ZoomInKey = 38;
    ScrollDownKey = ZoomOutKey = 40;
    UndoZoomKey = 70;
    CursorHomeKey = 36;
    CursorEndKey = 35;
}

TGraphModel::TGraphModel(TGlobalVariables& globals) : m_globals(globals) {}

// Index 0 of RunData is never handed out. The pointer belongs to the model and is valid until the
// run is rebuilt or removed.
TRunData* TGraphModel::Run(int run) const
{
    return run >= 1 && run <= RunCount ? RunData[size_t(run)].get() : nullptr;
}

std::optional<TSampleAt> TGraphModel::SampleIndexAt(int run, double x) const
{
    const TRunData* data = Run(run);
    if (!data) return std::nullopt;
    const std::span<const double> xs = data->XArray(GraphType);
    return SampleIndexAtX(xs.first(std::min(xs.size(), size_t(data->SampleCount))), x);
}

TChannelBase* TGraphModel::SourceChannel(int slot) const
{
    if (slot < 0 || slot >= SlotCount) return nullptr;
    if (slot < FixedSlotCount) return m_globals.ChannelById(SlotTable[size_t(slot)].Source);
    return m_globals.CANChannel(slot - FixedSlotCount + 1);
}

// With initNames false, only the main trace's visibility and smoothing and the run colours are
// read again; names, axes, slot visibility and graph type keep their present state.
void TGraphModel::SetupChannelSlots(bool initNames)
{
    TChannelBase* speed = m_globals.ChannelById(GraphChannel::Speed);
    if (speed) {
        MainTraceShown = speed->Shown;
        SpeedSmoothing = std::clamp(speed->GraphOption, 0, MaxSmoothing);
    }
    const TGraphModuleData& stored = m_globals.GraphModuleData;
    for (int n = 0; n < SlotCount; ++n) {
        TChannelInfo& info = Slot(n);
        TChannelBase* channel = SourceChannel(n);
        if (initNames) {
            // Comes before the name and title are made: it sets the units, and for extra slots the
            // name, that the default title is put together from.
            info.SetChannelType(n, 1, m_globals);
            if (n < FixedSlotCount) info.Name = captionText(SlotTable[size_t(n)], n, m_globals);
            if (channel) {
                // Keeps a stored axis within -1 (the left axis) to 64, the last slot's own axis.
                info.AxisIndex = std::clamp(channel->Axis, LeftAxis, SlotCount - 1);
                info.SetSmoothing(channel->GraphOption);
                info.SetSmoothingApplied(channel->GraphOption);
                // A channel marked as shown is still hidden when run slot 1 has no data for it.
                info.Visible = channel->Shown && channel->HasData(1);
            }
            info.GridRow = n + 4;
            const TExtraAxis& axis = stored.ExtraAxes[size_t(n)];
            // An empty stored title is replaced by name and units, so a slot named Height in m
            // gets "Height (m)".
            info.Axis.Title = axis.Title.isEmpty()
                                  ? info.Name + QStringLiteral(" (") + info.Units + QLatin1Char(')')
                                  : axis.Title;
            info.Axis.Maximum = axis.Maximum;
            info.Axis.Minimum = axis.Minimum;
            info.Axis.AutoScale = axis.AutoScale != 0;
            info.Axis.Symmetric = axis.Symmetric != 0;
            info.Axis.OtherSide = axis.OtherSide != 0;
            info.Axis.Visible = axis.Visible != 0;
            info.Axis.Position = axis.Position;
        }
        // A slot without a channel gets 0, which DrawColour turns into the run's default.
        for (int r = 1; r <= RunCount; ++r)
            info.SetRunColour(r, channel ? channel->GetColour(r) : 0);
    }
    if (initNames) {
        MainAxis.Title = stored.MainAxis.Title;
        // A stored range without height, such as 0 to 0, cannot be drawn, so it switches the axis
        // to automatic.
        MainAxis.AutoScale =
            stored.MainAxis.AutoScale != 0 || stored.MainAxis.Maximum <= stored.MainAxis.Minimum;
        MainAxis.Symmetric = stored.MainAxis.Symmetric != 0;
        LeftAxisRange.Automatic = MainAxis.AutoScale;
        LeftAxisRange.Minimum = stored.MainAxis.Minimum;
        LeftAxisRange.Maximum = stored.MainAxis.Maximum;
        // The raise to 30 is for the automatic axis only: a manual range is the user's choice.
        if (LeftAxisRange.Automatic && LeftAxisRange.Maximum < 30.0) LeftAxisRange.Maximum = 30.0;
        // An automatic axis starts at 0: a stored range of 5 to 20 becomes 0 to 30, and 5 to 80
        // becomes 0 to 80. A manual 5 to 20 stays as it is.
        if (LeftAxisRange.Automatic) LeftAxisRange.Minimum = 0.0;
        GraphType = stored.GraphType == 1 ? TGraphType::SpeedDistance : TGraphType::SpeedTime;
    }
    for (int r = 1; r <= RunCount; ++r)
        RunColour[size_t(r)] = speed ? speed->GetColour(r) : 0;
}

// Returns a new array of doubles that the caller may change. It is empty when the channel is
// absent or has no samples in the slot; otherwise it has exactly count values.
LargeArrays::Array<double> TGraphModel::smoothed(int channelId, int slot, int count, int halfWidth) const
{
    TChannelBase* channel = m_globals.ChannelById(channelId);
    const qint64 held = channel ? std::min<qint64>(channel->GetLength(slot), count) : 0;
    if (held <= 0 || count <= 0) return {};
    // Each value is written once: a day's run holds millions of samples per channel.
    LargeArrays::Array<double> out;
    out.reserve(size_t(count));
    const bool smooth = halfWidth > 0 && MathsFunctions && TMathsFunctions::Smoothable(channelId);
    // Read from the typed array where it lies, smoothed as the maths helper smooths.
    (void)VisitChannel(channel, [&](const auto& typed) {
        const auto samples = std::as_const(typed).GetData(slot);
        if (smooth) {
            TMovingAverage(samples, held, halfWidth).AppendTo(out, count);
        } else {
            // Converted in one stretch into the reserved memory, without a size check per value.
            out.assign(samples.begin(), samples.begin() + held);
        }
    });
    // Pads a channel shorter than the run: 90 samples in a run of 100 leave the last 10 as NaN.
    out.resize(size_t(count), NaN);
    return out;
}

// Shares the slot's array when it holds doubles, needs no smoothing and covers the whole run;
// otherwise it falls back to a copy made by smoothed. The result can be empty, so callers compare
// its size with the run's.
TSampleArray TGraphModel::values(int channelId, int slot, int count, int halfWidth) const
{
    // Gives null for an absent channel and for one stored in another sample type, and both then go
    // through smoothed.
    const auto* typed = dynamic_cast<const TChannelData<double>*>(m_globals.ChannelById(channelId));
    const bool smooth = halfWidth > 0 && MathsFunctions && TMathsFunctions::Smoothable(channelId);
    // A run of a day holds millions of samples per channel: an array the graph shows as it stands is the
    // slot's own, not a copy.
    if (typed && !smooth && count > 0 && typed->GetLength(slot) >= count) {
        // A slot showing the run's time, distance or speed as they stand shares that array and what was
        // worked out from it.
        if (const TRunData* data = Run(slot))
            for (const TSampleArray* own : {&data->Time, &data->Distance, &data->Speed})
                if (own->size() == size_t(count) && own->Views(std::as_const(typed->Data)[size_t(slot)])) return *own;
        // Also reached while BuildRun makes the run's own arrays: they are still empty then, so
        // none of them matches the size above.
        return TSampleArray(typed->Data, slot, size_t(count));
    }
    return TSampleArray(smoothed(channelId, slot, count, halfWidth));
}

// Relies on SourceChannel being set and, for sharing, on the run's time and distance being in
// place, which is why BuildRun calls it last for each slot.
void TGraphModel::Smooth(int slot, int run)
{
    TRunData* data = Run(run);
    if (!data || slot < 0 || slot >= SlotCount) return;
    const TChannelInfo& info = Slot(slot);
    TChannels& channels = data->Channels[size_t(slot)];
    const TChannelBase* source = m_globals.ChannelById(info.SourceChannel);
    // Old values have to go first, since At prefers them to the source and would keep returning
    // the earlier smoothing.
    channels.Values.clear();
    channels.Source = source;
    channels.RunSlot = run;
    channels.Held = source ? std::min<qint64>(source->GetLength(run), data->SampleCount) : 0;
    if (!info.Visible && info.Smoothing <= 0) {
        // Read from the run slot when needed; a channel with no number at all in this run is absent from it.
        channels.Present = false;
        // Stops at the first number, so a filled channel costs few reads. Without a source Held is
        // 0 and the loop never touches the null pointer.
        for (qint64 i = 0; i < channels.Held && !channels.Present; ++i)
            channels.Present = !std::isnan(source->ValueAsDouble(run, i));
        return;
    }
    TSampleArray array = values(info.SourceChannel, run, data->SampleCount, info.Smoothing);
    channels.Present = std::any_of(array.begin(), array.end(), [](double v) { return !std::isnan(v); });
    // A channel of nothing but NaN is not kept; Present false already makes At return NaN.
    if (channels.Present) channels.Values = std::move(array);
}

// Not const, because it may create the values of a slot that was hidden until now. The reference
// points into the run and ends with it; a later Smooth changes the array behind it.
const TSampleArray& TGraphModel::SlotValues(int slot, int run)
{
    // Static, so that a reference to an empty array can be returned for an unknown run or slot.
    static const TSampleArray none;
    TRunData* data = Run(run);
    if (!data || slot < 0 || slot >= SlotCount) return none;
    TChannels& channels = data->Channels[size_t(slot)];
    // A slot read from the run slot gets its own values once something draws it.
    if (channels.Present && channels.Values.empty())
        channels.Values = values(Slot(slot).SourceChannel, run, data->SampleCount, Slot(slot).Smoothing);
    return channels.Values;
}

// The run number must be 1 to 4, as it indexes RunData without a check. Pointers and references to
// an earlier run of the same number are invalid afterwards.
TRunData& TGraphModel::BuildRun(int run)
{
    // Stored before anything is calculated, because SmoothSpeed, Smooth and values find the run
    // through Run.
    RunData[size_t(run)] = std::make_unique<TRunData>();
    TRunData& data = *RunData[size_t(run)];
    const TFileData& files = m_globals.FileData;
    data.SetSampleCount(files.GetSampleCount(run));
    data.LogRate = files.GetLogRate(run);
    (void)files.GetFileName(run, data.FileName);
    (void)files.GetFilePath(run, data.FilePath);
    (void)files.GetVideoFileName(run, data.VideoFileName);
    data.TrackOffsetX = files.GetTrackOffsetX(run);
    data.TrackOffsetY = files.GetTrackOffsetY(run);
    const int count = data.SampleCount;
    // Missing times and distances repeat the one before, so the x arrays stay ordered for the sample search
    // instead of dropping to 0 in the middle of a run.
    auto x = [&](int id) {
        TSampleArray shared = values(id, run, count, 0);
        if (shared.size() == size_t(count) && !shared.HasGap()) return shared;
        // Filling gaps writes to the array, so it needs a copy of its own; the shared one belongs
        // to the run slot.
        LargeArrays::Array<double> v = smoothed(id, run, count, 0);
        v.resize(size_t(count), NaN);
        FillGapsForward(v);
        return TSampleArray(std::move(v));
    };
    // Speed, distance and time come before the slot loop, so that the slots with sources 106 and
    // 107 can take over the run's arrays and their summaries instead of having them scanned again.
    SmoothSpeed(run);
    data.Distance = x(GraphChannel::Distance);
    data.Time = x(GraphChannel::Time);
    data.DistanceOrdered = data.Distance.Ordered();
    data.TimeOrdered = data.Time.Ordered();
    for (int n = 0; n < SlotCount; ++n) {
        Slot(n).SetChannelType(n, run, m_globals);
        Smooth(n, run);
    }
    readVoiceMarkers(data, run);
    return data;
}

void TGraphModel::SmoothSpeed(int run)
{
    TRunData* data = Run(run);
    if (!data) return;
    const size_t count = size_t(data->SampleCount);
    TSampleArray speed = values(GraphChannel::Speed, run, data->SampleCount, SpeedSmoothing);
    // An absent channel gives an empty array and a short one a tail of NaN; both end up as 0 over
    // the full sample count.
    if (speed.size() != count || speed.HasGap()) {
        // Missing speed is drawn as 0.
        LargeArrays::Array<double> v = smoothed(GraphChannel::Speed, run, data->SampleCount, SpeedSmoothing);
        v.resize(count, NaN);
        std::replace_if(v.begin(), v.end(), isNaN, 0.0);
        speed = TSampleArray(std::move(v));
    }
    data->Speed = std::move(speed);
    // Records the width this run was smoothed with, so it can be compared with SpeedSmoothing
    // after that setting changes.
    SpeedSmoothingApplied[size_t(run)] = SpeedSmoothing;
}

// Collects the samples whose voice channel is not 0 and works out the sound file of each from the
// run's path and the sample's UTC value.
void TGraphModel::readVoiceMarkers(TRunData& data, int run) const
{
    const TChannelBase* voice = m_globals.ChannelById(GraphChannel::VoiceMemo);
    const TChannelBase* utc = m_globals.ChannelById(GraphChannel::UTCTime);
    // The last four characters of the path are cut off as its extension, so a shorter path yields
    // no markers.
    if (!voice || !utc || data.FilePath.size() < 4) return;
    const QString base = data.FilePath.left(data.FilePath.size() - 4);
    const qint64 held = std::min<qint64>(voice->GetLength(run), data.SampleCount);
    for (qint64 i = 0; i < held; ++i) {
        if (voice->ValueAsDouble(run, i) == 0.0) continue;
        // Pads to nine characters with two decimals: 93015.5 becomes 093015.50, and a run file
        // ending in lap.vbo leads to lap_093015.50.WAV.
        const QString stamp = QString::asprintf("%09.2f", utc->ValueAsDouble(run, i));
        QString name = base + QLatin1Char('_') + stamp + QStringLiteral(".WAV");
        bool found =
            QFileInfo::exists(name) || QFileInfo::exists(name.left(name.size() - 4) + QStringLiteral(".wav"));
        if (!found) {
            // Files recorded under a comma decimal separator carry a comma in their time.
            QString comma = name;
            // The seventh character from the end is the decimal point: four for the extension, two
            // decimals, then the point itself.
            comma[comma.size() - 7] = QLatin1Char(',');
            name = comma;
            found = QFileInfo::exists(name) ||
                    QFileInfo::exists(name.left(name.size() - 4) + QStringLiteral(".wav"));
        }
        // The three lists grow together, so one index refers to the same marker in each. A marker
        // without a file is kept, with false in VoiceFileFound.
        data.VoiceSamples.push_back(int(i));
        data.VoiceFiles << name;
        data.VoiceFileFound.push_back(found);
    }
}

// Frees the run and its arrays; a stored array it shared lives on in the run slot. Slot settings
// are untouched.
void TGraphModel::RemoveRun(int run)
{
    if (run >= 1 && run <= RunCount) RunData[size_t(run)].reset();
}

// The reverse of what SetupChannelSlots reads from the channel: visibility, axis, smoothing and
// colours. Slots without a channel have nowhere to store them and are passed over.
void TGraphModel::SyncChannelToStore(int slot)
{
    TChannelBase* channel = SourceChannel(slot);
    if (!channel) return;
    const TChannelInfo& info = Slot(slot);
    channel->SetShown(info.Visible);
    channel->SetAxis(info.AxisIndex);
    channel->SetGraphOption(info.Smoothing);
    for (int r = 1; r <= RunCount; ++r) {
        // Colours are written for existing runs only, so the stored colour of a run that is not
        // shown is left alone.
        if (RunExists(r)) channel->SetColour(r, info.GetRunColour(r));
    }
}
