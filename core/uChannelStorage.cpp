/*
 * Holds the working parts of the channel and run storage: resizing sample arrays, cutting names
 * and units, finding channels by id and access to the per-run file data. Access by run slot goes
 * through IsRunSlot first, so a bad slot leaves the data as it is. SetLength and the text getters
 * report it with false, while the setters ignore it silently. TStandardChannel gathers pointers to
 * its own members once, in its constructor, and ById answers from the table built there.
 */
#include "uChannelStorage.h"

#include <new>

// Returns true only if the slot now holds exactly count samples. A slot out of range, a negative
// count or an array too large for memory gives false, so callers must check the result before
// writing samples.
template <typename T>
bool TChannelData<T>::SetLength(int slot, qint64 count)
{
    if (!IsRunSlot(slot) || count < 0)
        return false;
    try {
        if (count == 0) {
            // Nothing to keep: a shared array is not copied only to be emptied.
            Data.Release(size_t(slot));
            return true;
        }
        Data[size_t(slot)].resize(size_t(count));
    } catch (const std::bad_alloc&) {
        // A file that asks for more samples than memory holds must not end the program.
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    // std::as_const selects the read-only access, as the size is only looked at here.
    return qint64(std::as_const(Data)[size_t(slot)].size()) == count;
}

// The template's body is in this source file, so other files can link SetLength only for the types
// listed here. A new sample type needs its own line.
template class TChannelData<double>;
template class TChannelData<float>;
template class TChannelData<std::uint8_t>;

void TCANChannelData::SetName(const QString& value)
{
    // Compares with the stored text, which may be cut. A value longer than MaxNameLength therefore
    // differs each time and is cut again to the same result.
    if (value != Name)
        Name = value.left(MaxNameLength);
}

void TCANChannelData::SetUnits(const QString& value)
{
    if (value != Units)
        Units = value.left(MaxUnitsLength);
}

TStandardChannel::TStandardChannel()
{
    // A channel must be in this list to be found by ById; declaring the member is not enough. The
    // entries are addresses inside this object, so they are valid only as long as it lives.
    m_all = {&Sats,
             &UTCTime,
             &Latitude,
             &Longitude,
             &Velocity,
             &Heading,
             &Height,
             &VerticalVelocity,
             &LongAcc,
             &LatAcc,
             &GlonassSats,
             &GPSSats,
             &YawRate,
             &YawLatAcc,
             &YawRate2,
             &YawLatAcc2,
             &SolutionType,
             &VelocityQuality,
             &IMUKalmanStatus,
             &Event1Time,
             &IMUStatusValue,
             &BrakeTrigger,
             &DGPS,
             &RelativeHeight,
             &LongAccCalc,
             &LatAccCalc,
             &SpeedAcc,
             &Distance,
             &ElapsedTime,
             &HeadingSum,
             &SlipAngleRaw,
             &SlipAngle,
             &TurnRadius,
             &CentreLineDeviation,
             &StatusBit5,
             &VoiceMemo,
             &AviFileIndex,
             &AviSyncTime,
             &PreKalmanLatitude,
             &PreKalmanLongitude,
             &PreKalmanHeight,
             &PreKalmanVelocity,
             &PreKalmanVerticalVelocity,
             &PreKalmanHeading,
             &PreKalmanPitch,
             &PreKalmanRoll,
             &PreKalmanYaw};
    for (TChannelBase* channel : m_all)
        m_byId[size_t(channel->Id)] = channel;
}

TChannelBase* TStandardChannel::ById(int id) const
{
    // MaxId itself is a valid id. Anything outside the range gives nullptr, so callers have to
    // test the result.
    return id >= 0 && id <= MaxId ? m_byId[size_t(id)] : nullptr;
}

TFileData::TFileData()
{
    // Every entry starts at -1, which cannot be confused with index 0.
    FirstVideoIndex.fill(-1);
}

namespace {
// On a bad slot value keeps what the caller had in it; an empty text with true means that the slot
// itself is empty.
bool getText(const std::array<QString, RunSlotCount>& texts, int slot, QString& value)
{
    if (!IsRunSlot(slot))
        return false;
    value = texts[size_t(slot)];
    return true;
}

// T is deduced from the array and from the value, so both must have the same type: a setter
// passing an int to an array of double would not compile.
template <typename T>
void setIfSlot(std::array<T, RunSlotCount>& values, int slot, const T& value)
{
    if (IsRunSlot(slot))
        values[size_t(slot)] = value;
}
} // namespace

bool TFileData::GetFileName(int slot, QString& value) const { return getText(FileName, slot, value); }
bool TFileData::GetFilePath(int slot, QString& value) const { return getText(FilePath, slot, value); }
bool TFileData::GetVideoFileName(int slot, QString& value) const { return getText(VideoFileName, slot, value); }
void TFileData::SetFileName(int slot, const QString& value) { setIfSlot(FileName, slot, value); }
void TFileData::SetFilePath(int slot, const QString& value) { setIfSlot(FilePath, slot, value); }
void TFileData::SetVideoFileName(int slot, const QString& value) { setIfSlot(VideoFileName, slot, value); }
void TFileData::SetSampleCount(int slot, int value) { setIfSlot(SampleCount, slot, value); }
void TFileData::SetLogRate(int slot, double value) { setIfSlot(LogRate, slot, value); }
void TFileData::SetTrackOffsetX(int slot, double value) { setIfSlot(TrackOffsetX, slot, value); }
void TFileData::SetTrackOffsetY(int slot, double value) { setIfSlot(TrackOffsetY, slot, value); }
void TFileData::SetFileDate(int slot, const QString& value) { setIfSlot(FileDate, slot, value); }
void TFileData::SetFileTime(int slot, const QString& value) { setIfSlot(FileTime, slot, value); }
