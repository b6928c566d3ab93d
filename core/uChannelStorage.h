#pragma once
// All sample data of the program: the five run slots and one sample array per slot for every standard and
// module channel. Slot 0 is the report generator's working copy of the main run, slot 1 the main run, slots 2
// to 4 the compare runs. Reads outside a slot or array give 0 and writes there are ignored, so a caller with a
// stale index never corrupts another run.
#include "platform/LargeArrays.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

inline constexpr int RunSlotCount = 5;
inline constexpr int CANChannelCount = 32;
inline constexpr QRgb NoRunColour = 0xFFFFFF;

/// True for the run slots 0..4.
constexpr bool IsRunSlot(int slot) { return slot >= 0 && slot < RunSlotCount; }

/// What every channel kind offers, with samples widened to double; the graph, the writer and the smoothing
/// reach a channel by id through this. Bulk work goes through the typed arrays of TChannelData.
class TChannelBase {
public:
    explicit TChannelBase(std::int16_t id) : Id(id) {}
    virtual ~TChannelBase() = default;
    TChannelBase(const TChannelBase&) = delete;
    TChannelBase& operator=(const TChannelBase&) = delete;

    /// The sample as a double; 0 for a slot or index outside the arrays.
    virtual double ValueAsDouble(int slot, qint64 index) const = 0;
    /// Stores the sample converted to the channel's element type; ignored outside the arrays.
    virtual void SetValueFromDouble(int slot, qint64 index, double value) = 0;
    /// Length of the slot's array; 0 for any other slot.
    virtual qint64 GetLength(int slot) const = 0;
    /// Resizes the slot's array (kept up to the smaller length, new elements 0); false for a bad slot or when
    /// the memory cannot be had.
    virtual bool SetLength(int slot, qint64 count) = 0;
    /// True when the channel holds data in the slot.
    bool HasData(int slot) const { return GetLength(slot) > 0; }

    /// The run's colour for slots 1..4; white for any other slot.
    QRgb GetColour(int slot) const { return slot >= 1 && slot <= 4 ? Colour[slot] : NoRunColour; }
    /// Stores the colour of run 1..4; other slots are ignored.
    void SetColour(int slot, QRgb value)
    {
        if (slot >= 1 && slot <= 4)
            Colour[slot] = value;
    }
    void SetShown(bool value) { Shown = value; }
    void SetAxis(int value) { Axis = value; }
    void SetGraphOption(int value) { GraphOption = value; }

    std::int16_t Id;
    std::array<QRgb, RunSlotCount> Colour{}; ///< index 1..4 used
    bool Shown = false;
    int Axis = 0;
    int GraphOption = 0;
};

/// A double as a channel's element type: a whole-number channel takes NaN as 0 and clamps to its range
/// (truncating the fraction), a float channel clamps finite values to its range; infinities and NaN stay.
template <typename T>
T ChannelValueFromDouble(double value)
{
    if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < sizeof(qint64), "the clamp bounds must be exact doubles");
        if (std::isnan(value))
            return T(0);
        return T(std::clamp(value, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
    } else if constexpr (std::is_same_v<T, float>) {
        constexpr double Largest = double(std::numeric_limits<float>::max());
        return std::isfinite(value) ? float(std::clamp(value, -Largest, Largest)) : float(value);
    } else {
        return T(value);
    }
}

/// The arrays of one channel, one per run slot. Slot 0 usually holds the same run as the main run, so two
/// slots may share one array: reading either reads it, and the first write through a slot (any access
/// without const) gives that slot its own copy first. Read through a const reference where nothing is written.
template <typename T>
class TSlotArrays {
public:
    TSlotArrays()
    {
        for (auto& slot : m_slots)
            slot = makeArray({});
    }
    TSlotArrays(const TSlotArrays&) = delete;
    TSlotArrays& operator=(const TSlotArrays&) = delete;

    const std::vector<T>& operator[](size_t slot) const { return *m_slots[slot]; }
    /// The slot's own array, copied first when another slot shares it.
    std::vector<T>& operator[](size_t slot)
    {
        if (m_slots[slot].use_count() > 1)
            m_slots[slot] = makeArray(std::as_const(*m_slots[slot]));
        return *m_slots[slot];
    }
    /// Slot \a to shares slot \a from's array, in \a from's arrays (of the same or another channel).
    void Share(size_t to, const TSlotArrays& from, size_t fromSlot) { m_slots[to] = from.m_slots[fromSlot]; }
    /// Exchanges slot \a a's array with slot \a b's of \a other without copying either.
    void Swap(size_t a, TSlotArrays& other, size_t b) { std::swap(m_slots[a], other.m_slots[b]); }
    /// Gives the slot an empty array; the memory goes back once no slot shares it.
    void Release(size_t slot) { m_slots[slot] = makeArray({}); }
    /// True when slots \a a and \a b hold one array.
    bool Shared(size_t a, size_t b) const { return m_slots[a] == m_slots[b]; }

private:
    // The loads advise run arrays for huge pages; the advice goes before their memory goes back to the heap.
    static std::shared_ptr<std::vector<T>> makeArray(std::vector<T> contents)
    {
        return std::shared_ptr<std::vector<T>>(new std::vector<T>(std::move(contents)), [](std::vector<T>* array) {
            LargeArrays::ForgetHugePages(array->data(), array->capacity() * sizeof(T));
            delete array;
        });
    }

    std::array<std::shared_ptr<std::vector<T>>, RunSlotCount> m_slots;
};

/// One channel with elements of type T (double, float or unsigned byte).
template <typename T>
class TChannelData : public TChannelBase {
public:
    /// Byte channels hand back their bytes unsigned; the others widen to double.
    using ValueType = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::uint8_t, double>;

    explicit TChannelData(std::int16_t id) : TChannelBase(id) {}

    /// The element, or 0 for a slot or index outside the arrays.
    ValueType GetValue(int slot, qint64 index) const
    {
        if (!IsRunSlot(slot))
            return ValueType(0);
        const std::vector<T>& data = Data[size_t(slot)];
        if (index < 0 || index >= qint64(data.size()))
            return ValueType(0);
        return ValueType(data[size_t(index)]);
    }

    /// Stores the element when slot and index are inside the arrays. A missing sample (NaN) may be written and
    /// overwritten, so gaps can be marked and repaired.
    void SetValue(int slot, qint64 index, T value)
    {
        if (IsRunSlot(slot) && index >= 0 && index < qint64(std::as_const(Data)[size_t(slot)].size()))
            Data[size_t(slot)][size_t(index)] = value;
    }

    /// The slot's whole array for bulk reading and writing; an empty span for a slot outside 0..4.
    std::span<T> GetData(int slot)
    {
        return IsRunSlot(slot) ? std::span<T>(Data[size_t(slot)]) : std::span<T>();
    }
    std::span<const T> GetData(int slot) const
    {
        return IsRunSlot(slot) ? std::span<const T>(Data[size_t(slot)]) : std::span<const T>();
    }

    double ValueAsDouble(int slot, qint64 index) const override { return double(GetValue(slot, index)); }
    void SetValueFromDouble(int slot, qint64 index, double value) override
    {
        SetValue(slot, index, ChannelValueFromDouble<T>(value));
    }
    qint64 GetLength(int slot) const override { return IsRunSlot(slot) ? qint64(Data[size_t(slot)].size()) : 0; }
    bool SetLength(int slot, qint64 count) override;

    TSlotArrays<T> Data;
};

/// Calls \a f with \a channel as its element type (a double, float or byte channel). False when the channel is
/// none of them; otherwise what \a f returns, or true when it returns nothing.
template <typename F>
bool VisitChannel(TChannelBase* channel, F&& f)
{
    const auto call = [&f](auto& typed) {
        if constexpr (std::is_void_v<decltype(f(typed))>) {
            f(typed);
            return true;
        } else {
            return bool(f(typed));
        }
    };
    if (auto* d = dynamic_cast<TChannelData<double>*>(channel))
        return call(*d);
    if (auto* s = dynamic_cast<TChannelData<float>*>(channel))
        return call(*s);
    if (auto* b = dynamic_cast<TChannelData<std::uint8_t>*>(channel))
        return call(*b);
    return false;
}

using TStandardChannelInfo_Double = TChannelData<double>;
using TStandardChannelInfo_Single = TChannelData<float>;
using TStandardChannelInfo_Byte = TChannelData<std::uint8_t>;

extern template class TChannelData<double>;
extern template class TChannelData<float>;
extern template class TChannelData<std::uint8_t>;

/// A module or CAN channel (ids 301..332) with its short name and units.
class TCANChannelData : public TChannelData<float> {
public:
    static constexpr int MaxNameLength = 10;
    static constexpr int MaxUnitsLength = 9;

    explicit TCANChannelData(std::int16_t id) : TChannelData<float>(id) {}
    /// Stores the name cut to 10 characters.
    void SetName(const QString& value);
    /// Stores the units cut to 9 characters.
    void SetUnits(const QString& value);

    QString Name;
    QString Units;
};

/// The standard channels at their fixed ids.
class TStandardChannel {
public:
    TStandardChannel();
    TStandardChannel(const TStandardChannel&) = delete;
    TStandardChannel& operator=(const TStandardChannel&) = delete;

    /// The channel with that standard id, or nullptr for a number that names no channel.
    TChannelBase* ById(int id) const;
    /// Every standard channel, in id order.
    const std::vector<TChannelBase*>& All() const { return m_all; }

    TStandardChannelInfo_Byte Sats{0};
    TStandardChannelInfo_Double UTCTime{1};
    TStandardChannelInfo_Double Latitude{2};
    TStandardChannelInfo_Double Longitude{3};
    TStandardChannelInfo_Double Velocity{4};
    TStandardChannelInfo_Double Heading{5};
    TStandardChannelInfo_Double Height{6};
    TStandardChannelInfo_Single VerticalVelocity{7};
    TStandardChannelInfo_Single LongAcc{8};
    TStandardChannelInfo_Single LatAcc{9};
    TStandardChannelInfo_Byte GlonassSats{16};
    TStandardChannelInfo_Byte GPSSats{17};
    TStandardChannelInfo_Single YawRate{18};
    TStandardChannelInfo_Single YawLatAcc{19};
    TStandardChannelInfo_Single YawRate2{21};
    TStandardChannelInfo_Single YawLatAcc2{22};
    TStandardChannelInfo_Byte SolutionType{23};
    TStandardChannelInfo_Double VelocityQuality{24};
    TStandardChannelInfo_Byte IMUKalmanStatus{25};
    TStandardChannelInfo_Double Event1Time{28};
    TStandardChannelInfo_Double IMUStatusValue{29};
    TStandardChannelInfo_Byte BrakeTrigger{100};
    TStandardChannelInfo_Byte DGPS{101};
    TStandardChannelInfo_Single RelativeHeight{102};
    TStandardChannelInfo_Double LongAccCalc{103};
    TStandardChannelInfo_Double LatAccCalc{104};
    TStandardChannelInfo_Single SpeedAcc{105};
    TStandardChannelInfo_Double Distance{106};
    TStandardChannelInfo_Double ElapsedTime{107};
    TStandardChannelInfo_Double HeadingSum{108};
    TStandardChannelInfo_Double SlipAngleRaw{109};
    TStandardChannelInfo_Double SlipAngle{110};
    TStandardChannelInfo_Double TurnRadius{111};
    TStandardChannelInfo_Double CentreLineDeviation{112};
    TStandardChannelInfo_Byte StatusBit5{113};
    TStandardChannelInfo_Byte VoiceMemo{114};
    TStandardChannelInfo_Byte AviFileIndex{115};
    TStandardChannelInfo_Double AviSyncTime{116};
    TStandardChannelInfo_Double PreKalmanLatitude{117};
    TStandardChannelInfo_Double PreKalmanLongitude{118};
    TStandardChannelInfo_Double PreKalmanHeight{119};
    TStandardChannelInfo_Double PreKalmanVelocity{120};
    TStandardChannelInfo_Single PreKalmanVerticalVelocity{121};
    TStandardChannelInfo_Double PreKalmanHeading{122};
    TStandardChannelInfo_Double PreKalmanPitch{123};
    TStandardChannelInfo_Double PreKalmanRoll{124};
    TStandardChannelInfo_Double PreKalmanYaw{125};

    /// Output of the smoothing of the maths helper; consumed by its caller before the next smoothing.
    std::vector<double> SmoothBuffer;

private:
    static constexpr int MaxId = 125;
    std::vector<TChannelBase*> m_all;
    std::array<TChannelBase*, MaxId + 1> m_byId{};
};

/// The five run slots: names, sample counts, rates and the text that came with each run.
class TFileData {
public:
    TFileData();

    void SetStandardChannelCount(quint8 value) { StandardChannelCount = value; }
    void SetCANChannelCount(quint8 value) { CANChannelCount = value; }

    /// The stored text for slots 0..4; for any other slot false and the caller's text stays as it was.
    bool GetFileName(int slot, QString& value) const;
    bool GetFilePath(int slot, QString& value) const;
    bool GetVideoFileName(int slot, QString& value) const;
    void SetFileName(int slot, const QString& value);
    void SetFilePath(int slot, const QString& value);
    void SetVideoFileName(int slot, const QString& value);

    /// The count; 0 for any other slot.
    int GetSampleCount(int slot) const { return IsRunSlot(slot) ? SampleCount[slot] : 0; }
    void SetSampleCount(int slot, int value);

    double GetLogRate(int slot) const { return IsRunSlot(slot) ? LogRate[slot] : 0.0; }
    double GetTrackOffsetX(int slot) const { return IsRunSlot(slot) ? TrackOffsetX[slot] : 0.0; }
    double GetTrackOffsetY(int slot) const { return IsRunSlot(slot) ? TrackOffsetY[slot] : 0.0; }
    void SetLogRate(int slot, double value);
    void SetTrackOffsetX(int slot, double value);
    void SetTrackOffsetY(int slot, double value);

    /// "dd/mm/yyyy" and "hh:mm:ss" of the file's first line; empty for any other slot.
    QString GetFileDate(int slot) const { return IsRunSlot(slot) ? FileDate[slot] : QString(); }
    QString GetFileTime(int slot) const { return IsRunSlot(slot) ? FileTime[slot] : QString(); }
    void SetFileDate(int slot, const QString& value);
    void SetFileTime(int slot, const QString& value);

    void SetLastFileName(const QString& value) { LastFileName = value; }

    quint8 StandardChannelCount = 0;
    quint8 CANChannelCount = 0;
    std::array<QString, RunSlotCount> FileName;
    std::array<QString, RunSlotCount> FilePath;
    QString LastFileName;
    std::array<QString, RunSlotCount> VideoFileName;
    std::array<int, RunSlotCount> SampleCount{};
    std::array<double, RunSlotCount> LogRate{};
    std::array<double, RunSlotCount> TrackOffsetX{};
    std::array<double, RunSlotCount> TrackOffsetY{};
    std::array<QString, RunSlotCount> FileDate;
    std::array<QString, RunSlotCount> FileTime;
    std::array<QStringList, RunSlotCount> Comments;
    std::array<QStringList, RunSlotCount> VideoFiles; ///< numbered video pieces beside the run's file
    std::array<int, RunSlotCount> FirstVideoIndex;    ///< -1 when no piece was found
    QStringList LoadReport;
};
