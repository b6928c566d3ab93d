/*
 * Edits runs in two ways. RemoveRunSamples and InsertRunSamples change the arrays behind a view
 * directly and adjust the view's Count, which the caller has to carry back to the program if the
 * view is not a work copy. CopyRunSlot and TRunWorkCopy first build the result in a staging store,
 * where memory can run out, and only then swap arrays with the program's slots. Code that reads or
 * writes many samples binds a TChannelRef once instead of looking up the id each time.
 */
#include "uRunSlotEdit.h"

#include <algorithm>
#include <new>

// Multiply a stored speed by this to get km/h, divide to go back; any unit other than mph and
// knots counts as km/h.
double KmhPerStoredSpeed(const TGlobalVariables& globals)
{
    switch (globals.UnitsOfMeasurement.VelocityUnit) {
    case TUnitsOfMeasurement::Mph:
        return globals.Constants.KmPerMile;
    case TUnitsOfMeasurement::Knots:
        return globals.Constants.KmhPerKnot;
    default:
        return 1.0;
    }
}

double TRunView::Get(int id, qint64 index) const
{
    const TChannelBase* channel = Channels.ById(id);
    return channel ? channel->ValueAsDouble(Slot, index) : 0.0;
}

void TRunView::Set(int id, qint64 index, double value) const
{
    if (TChannelBase* channel = Channels.ById(id)) channel->SetValueFromDouble(Slot, index, value);
}

bool TRunView::Has(int id) const
{
    const TChannelBase* channel = Channels.ById(id);
    return channel && channel->HasData(Slot);
}

TChannelRef::TChannelRef(const TRunView& run, int id)
{
    // An unknown id gives a null channel, every cast of it fails and the reference stays empty. At
    // most one of the three pointers is set, so the accessors can test them in turn.
    TChannelBase* channel = run.Channels.ById(id);
    if (!IsRunSlot(run.Slot)) return;
    if (auto* d = dynamic_cast<TChannelData<double>*>(channel))
        m_double = &d->Data[size_t(run.Slot)];
    else if (auto* s = dynamic_cast<TChannelData<float>*>(channel))
        m_single = &s->Data[size_t(run.Slot)];
    else if (auto* b = dynamic_cast<TChannelData<std::uint8_t>*>(channel))
        m_byte = &b->Data[size_t(run.Slot)];
}

// Size of the array, which can exceed the view's Count by the spare samples behind the last one.
qint64 TChannelRef::Length() const
{
    if (m_double) return qint64(m_double->size());
    if (m_single) return qint64(m_single->size());
    return m_byte ? qint64(m_byte->size()) : 0;
}

void RemoveRunSamples(TRunView& run, qint64 first, qint64 n)
{
    if (first < 0 || n <= 0) return;
    for (TChannelBase* channel : run.Channels.All())
        VisitChannel(channel, [&](auto& typed) {
            auto& array = typed.Data[size_t(run.Slot)];
            if (qint64(array.size()) <= first) return;
            const qint64 last = std::min<qint64>(first + n, qint64(array.size()));
            array.erase(array.begin() + first, array.begin() + last);
        });
    // Count falls only by samples it covered: with Count 10, first 8 and n 5 it becomes 8, even if
    // the arrays also lost spare elements.
    if (first < run.Count) run.Count -= int(std::min<qint64>(n, run.Count - first));
}

bool InsertRunSamples(TRunView& run, qint64 at, qint64 n)
{
    if (n <= 0 || at < 0) return true;
    const std::vector<TChannelBase*> all = run.Channels.All();
    // Reserve everything first so that a failure changes nothing.
    try {
        for (TChannelBase* channel : all)
            VisitChannel(channel, [&](auto& typed) {
                auto& array = typed.Data[size_t(run.Slot)];
                if (!array.empty()) array.reserve(array.size() + size_t(n));
            });
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    // The capacity is already there, so these insertions need no new memory and cannot stop
    // halfway with channels out of step. An array shorter than the insertion point grows at its
    // own end.
    for (TChannelBase* channel : all)
        VisitChannel(channel, [&](auto& typed) {
            auto& array = typed.Data[size_t(run.Slot)];
            if (array.empty()) return;
            const qint64 position = std::min<qint64>(at, qint64(array.size()));
            const auto held = array[size_t(position > 0 ? position - 1 : 0)];
            array.insert(array.begin() + position, size_t(n), held);
        });
    run.Count += int(n);
    return true;
}

bool CopyRunSlot(TGlobalVariables& globals, int from, int to)
{
    if (!IsRunSlot(from) || !IsRunSlot(to)) return false;
    if (from == to) return true;
    TRunStage stage;
    // A failed copy returns before the swap, so the target still has its old arrays, count and
    // comments.
    if (!CopySlotArrays(TChannelSet::Of(globals), from, stage.Channels(), to)) return false;
    SwapSlotArrays(stage.Channels(), to, TChannelSet::Of(globals), to);
    TFileData& files = globals.FileData;
    files.SampleCount[size_t(to)] = files.SampleCount[size_t(from)];
    files.LogRate[size_t(to)] = files.LogRate[size_t(from)];
    files.Comments[size_t(to)] = files.Comments[size_t(from)];
    return true;
}

TRunWorkCopy::TRunWorkCopy(TGlobalVariables& globals, int slot) : m_globals(globals)
{
    m_view.Channels = m_stage.Channels();
    m_view.Slot = 0;
    m_view.Count = globals.FileData.GetSampleCount(slot);
    m_valid = IsRunSlot(slot) && CopySlotArrays(TChannelSet::Of(globals), slot, m_stage.Channels(), 0);
}

// Stage slot 0 holds the edited run, which leaves RunSlotCount - 1 stage slots for further copies.
// Commit(1, {2, 3}) copies stage 0 to stages 1 and 2, then swaps stages 0, 1 and 2 into program
// slots 1, 2 and 3. The target keeps its own log rate and comments, and the other slots take them
// from it.
bool TRunWorkCopy::Commit(int target, std::initializer_list<int> alsoInto)
{
    if (!m_valid || !IsRunSlot(target) || alsoInto.size() > RunSlotCount - 1) return false;
    // Every copy is made before anything of the program changes.
    int stageSlot = 1;
    for (int slot : alsoInto) {
        if (!IsRunSlot(slot) || !CopySlotArrays(m_stage.Channels(), 0, m_stage.Channels(), stageSlot))
            return false;
        ++stageSlot;
    }
    TFileData& files = m_globals.FileData;
    SwapSlotArrays(m_stage.Channels(), 0, TChannelSet::Of(m_globals), target);
    files.SampleCount[size_t(target)] = m_view.Count;
    stageSlot = 1;
    for (int slot : alsoInto) {
        SwapSlotArrays(m_stage.Channels(), stageSlot++, TChannelSet::Of(m_globals), slot);
        files.SampleCount[size_t(slot)] = m_view.Count;
        files.LogRate[size_t(slot)] = files.LogRate[size_t(target)];
        files.Comments[size_t(slot)] = files.Comments[size_t(target)];
    }
    // The edited arrays have left the stage, so the copy is spent and a second Commit returns
    // false.
    m_valid = false;
    return true;
}
