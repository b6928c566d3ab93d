/*
 * Keeps the current live sample behind range-checked accessors and copies it aside as the previous
 * one. Indexes are 1-based for callers; one out of range reads as 0 and is ignored when written.
 * Busy and Paused are stored before their callbacks run, so a callback already sees the new value.
 */
#include "uComms.h"

#include "core/uGlobal_Variables.h"

#include <algorithm>

TComms::TComms() = default;

float TComms::GetAnalogue(int index) const
{
    return index >= 1 && index <= 4 ? Analogue[index - 1] : 0.0F;
}

double TComms::GetYawRate(int index) const
{
    return index >= 1 && index <= 2 ? YawRate[index - 1] : 0.0;
}

double TComms::GetYawLatAcc(int index) const
{
    return index >= 1 && index <= 2 ? YawLatAcc[index - 1] : 0.0;
}

float TComms::GetExtraChannel(int index) const
{
    // No index - 1 here, unlike the other accessors: slot 0 holds the Event 1 time, so channel n
    // sits in slot n.
    return index >= 1 && index <= 32 ? ExtraChannels[index] : 0.0F;
}

void TComms::SetBusy(bool value)
{
    const bool changed = Busy != value;
    Busy = value;
    // Told only of changes, so setting busy twice leaves the main window's frame as after once.
    if (changed && BusyChanged)
        BusyChanged(value);
}

void TComms::SetPaused(bool value)
{
    Paused = value;
    // Called on every call, even when the value stays the same, unlike BusyChanged.
    if (PausedChanged)
        PausedChanged();
}

void TComms::SetStatusBit5(bool value, TZAVOType& type)
{
    StatusBit5 = value;
    type.SetGPSMode(value ? 1 : 0);
}

void TComms::SetYawRate(int index, double value)
{
    if (index >= 1 && index <= 2)
        YawRate[index - 1] = value;
}

void TComms::SetYawLatAcc(int index, double value)
{
    if (index >= 1 && index <= 2)
        YawLatAcc[index - 1] = value;
}

void TComms::SetExtraChannel(int index, float value)
{
    if (index >= 1 && index <= 32)
        ExtraChannels[index] = value;
}

// Must run before the next sample overwrites the fields, or both samples would be the same.
void TComms::CopyPreviousSample()
{
    TPreviousSample& p = Previous;
    p.Satellites = Satellites;
    p.GlonassSats = GlonassSats;
    p.GPSSats = GPSSats;
    p.Trigger = Trigger;
    p.StatusBit5 = StatusBit5;
    p.StatusBit7 = StatusBit7;
    p.Time = Time;
    p.Latitude = Latitude;
    p.Longitude = Longitude;
    p.Speed = Speed;
    p.Heading = Heading;
    p.Height = Height;
    p.VerticalVelocity = VerticalVelocity;
    p.LoggerLongAccel = LoggerLongAccel;
    p.LoggerLatAccel = LoggerLatAccel;
    p.AnalogueRaw = AnalogueRaw;
    p.YawRate1 = YawRate[0];
    p.YawLatAcc1 = YawLatAcc[0];
    p.Event1Time = ExtraChannels[0];
    p.Distance = Distance;
    p.VelocityQuality = VelocityQuality;
    p.Spare2 = Spare2;
    p.Spare1 = Spare1;
    p.MemoryAddress = MemoryAddress;
    p.AccumulatedHeading = AccumulatedHeading;
    p.SmoothedAccumulatedHeading = SmoothedAccumulatedHeading;
    // Slot 0 has gone to Event1Time, so the 32 channels move down by one: channel 5 is
    // ExtraChannels[5] here and Previous.ExtraChannels[4] there.
    std::copy(ExtraChannels.begin() + 1, ExtraChannels.end(), p.ExtraChannels.begin());
}
