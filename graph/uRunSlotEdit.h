#pragma once
// Whole-run edits of one run slot that keep every channel in step: removing, inserting and resizing samples
// across all channels that hold data, copying a slot into another with every channel, and the unit factor of
// the stored velocity. The post-processing tools (filter, repair, rate conversion, cutting) move samples only
// through these, so no channel is left behind at its old indices.
#include "core/uGlobal_Variables.h"
#include "datafiles/uZAV_RunSlots.h"

#include <functional>

/// Extra samples kept after the last one in every array that holds data (as the loader sizes them).
inline constexpr qint64 RunSpareSamples = SpareSamples;

/// km/h per unit of the stored (display) velocity: 1.609344 for mph, 1.852 for knots, 1 for km/h.
double KmhPerStoredSpeed(const TGlobalVariables& globals);

/// The channels of one slot of a store (the program's or a staging copy) and its sample count.
struct TRunView {
    TChannelSet Channels;
    int Slot = 0;
    int Count = 0;

    /// Value of channel \a id at \a index; 0 outside the array or for an unknown id.
    double Get(int id, qint64 index) const;
    /// Stores the value when the channel holds an element there; ignored otherwise.
    void Set(int id, qint64 index, double value) const;
    /// True when channel \a id holds data in the slot.
    bool Has(int id) const;
};

/// Direct access to one channel of a run view, with the view's rule: reads outside the array give 0 and
/// writes there are ignored. Stays valid when samples are inserted or removed (it holds the array, not its
/// elements). A channel id that names no channel gives an empty reference.
class TChannelRef
{
public:
    TChannelRef() = default;
    TChannelRef(const TRunView& run, int id);
    /// A reference to a plain array of doubles (work arrays that follow the same rules).
    explicit TChannelRef(std::vector<double>& values) : m_double(&values) {}

    double operator()(qint64 i) const
    {
        if (m_double) return i >= 0 && i < qint64(m_double->size()) ? (*m_double)[size_t(i)] : 0.0;
        if (m_single) return i >= 0 && i < qint64(m_single->size()) ? double((*m_single)[size_t(i)]) : 0.0;
        if (m_byte) return i >= 0 && i < qint64(m_byte->size()) ? double((*m_byte)[size_t(i)]) : 0.0;
        return 0.0;
    }
    void Set(qint64 i, double value) const
    {
        if (m_double && i >= 0 && i < qint64(m_double->size()))
            (*m_double)[size_t(i)] = value;
        else if (m_single && i >= 0 && i < qint64(m_single->size()))
            (*m_single)[size_t(i)] = float(value);
        else if (m_byte && i >= 0 && i < qint64(m_byte->size()))
            (*m_byte)[size_t(i)] = std::uint8_t(value);
    }
    qint64 Length() const;
    bool HasData() const { return Length() > 0; }

private:
    std::vector<double>* m_double = nullptr;
    std::vector<float>* m_single = nullptr;
    std::vector<std::uint8_t>* m_byte = nullptr;
};

/// Removes \a n samples from \a first on in every channel of the slot that holds data beyond \a first, and
/// lowers the view's count by the samples removed inside it.
void RemoveRunSamples(TRunView& run, qint64 first, qint64 n);
/// Inserts \a n samples before \a at in every channel holding data, each a copy of sample \a at - 1 (sample
/// \a at for \a at = 0), and raises the count by \a n. False, with nothing changed, when memory fails.
[[nodiscard]] bool InsertRunSamples(TRunView& run, qint64 at, qint64 n);
/// Copies every channel of slot \a from of the program into slot \a to, with its sample count, log rate and
/// comment lines. Channels without data in the source are emptied in the target, so the target is exactly the
/// source. All or nothing: false (target untouched) when memory fails.
[[nodiscard]] bool CopyRunSlot(TGlobalVariables& globals, int from, int to);

/// A working copy of one of the program's slots in its own arrays, for tools that must leave the run as it
/// was on abort or failure: they edit the copy and Commit() it at the end.
class TRunWorkCopy
{
public:
    /// Copies slot \a slot of the program; Valid() is false when memory fails.
    TRunWorkCopy(TGlobalVariables& globals, int slot);
    bool Valid() const { return m_valid; }
    /// The copy, at slot 0 of the staging store.
    TRunView& View() { return m_view; }
    /// Puts the copy in place of slot \a target (its count too) and then copies it into each slot of
    /// \a alsoInto. All or nothing: false with every slot unchanged when memory fails.
    [[nodiscard]] bool Commit(int target, std::initializer_list<int> alsoInto = {});

private:
    TGlobalVariables& m_globals;
    TRunStage m_stage;
    TRunView m_view;
    bool m_valid = false;
};
