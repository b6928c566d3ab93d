/*
 * Carries one sample at a time between run slot 0 of a loaded file, the live sample and the value
 * array that the report window takes. FileSampleValues and LiveSampleValues fill the same array
 * layout from the two sources, while WriteFileSampleToComms copies from the file to the live
 * sample. UpdateFileDeviation builds each deviation on the sample before, so file samples must be
 * stepped in rising order, with the window entries filled first. File channels are read through
 * TSlot0, which gives 0 for a channel that does not exist.
 */
#include "uRepGenSampleFill.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uSampleStep.h"
#include "core/uUnitConversion.h"
#include "link/uComms.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace
{
namespace Id
{
// Channel ids handed to ChannelById. The enum is unscoped so that its values pass as int without a
// cast, and the namespace around it keeps names such as Time and Height apart.
enum : int {
    Sats = 0, Time = 1, Latitude = 2, Longitude = 3, Velocity = 4, Heading = 5, Height = 6,
    VerticalVelocity = 7, GlonassSats = 16, GPSSats = 17, YawRate = 18, YawLatAcc = 19, SolutionType = 23,
    VelocityQuality = 24, Spare2 = 25, EventTime = 28, Trigger = 100, StatusBit7 = 101, RelativeHeight = 102,
    LongAccCalc = 103, LatAccCalc = 104, Distance = 106, ElapsedTime = 107, SlipAngle = 110, TurnRadius = 111,
    CentreLineDeviation = 112, StatusBit5 = 113, Replay1 = 123, Replay2 = 124, Replay3 = 125,
};
}
// CAN channels are numbered from 1 to this count, so array positions use n - 1.
constexpr int CANCount = 32;

// Read-only access to run slot 0. It keeps a reference, so it must not outlive the globals; the
// functions below create it as a local.
class TSlot0
{
public:
    explicit TSlot0(const TGlobalVariables& globals) : m_globals(globals) {}
    [[nodiscard]] double value(int id, int sample) const
    {
        // A missing channel and a recorded zero look the same to the caller.
        const TChannelBase* channel = m_globals.ChannelById(id);
        return channel != nullptr ? channel->ValueAsDouble(0, sample) : 0.0;
    }
    [[nodiscard]] double can(int n, int sample) const
    {
        const TCANChannelData* channel = m_globals.CANChannel(n);
        return channel != nullptr ? channel->ValueAsDouble(0, sample) : 0.0;
    }
    // Satellite count and trigger in one number. The bit is added rather than or-ed, so the two
    // can be told apart only while the count stays below TriggerBit. LiveSampleValues packs its
    // status the same way.
    [[nodiscard]] int status(int sample) const
    {
        return int(value(Id::Sats, sample)) + (value(Id::Trigger, sample) == 1.0 ? SampleChannel::TriggerBit : 0);
    }

private:
    const TGlobalVariables& m_globals;
};

// Takes the height as a number in the currently selected distance unit.
double metres(double height, const TGlobalVariables& globals)
{
    return DistanceToMetres(height, globals.UnitsOfMeasurement.DistanceUnit);
}
} // namespace

// Truncates hours first, then minutes from what is left, and keeps the fraction in the seconds:
// 3725.5 gives h = 1, m = 2 and s = 5.5, so 10205.5. Hours do not wrap at a day, so 90000 gives
// 250000.
double SecondsToHhmmss(double seconds)
{
    const double h = std::trunc(seconds / 3600.0);
    const double m = std::trunc((seconds - 3600.0 * h) / 60.0);
    const double s = seconds - 3600.0 * h - 60.0 * m;
    return h * 10000.0 + m * 100.0 + s;
}

// Sums the parts by weight: "09:30" is 9 * 3600 + 30 * 60 = 34200. Parts have no upper limit, and
// a failed read returns the same 0 as midnight.
double ParseFileStartTime(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return 0.0;
    double total = 0.0;
    const double weights[] = {3600.0, 60.0, 1.0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        // The C locale keeps the point as decimal sign whatever the regional settings are. An
        // empty part fails here and makes the whole text unreadable.
        const double value = QLocale::c().toDouble(parts[i].trimmed(), &ok);
        if (!ok || value < 0)
            return 0.0;
        total += value * weights[i];
    }
    return total;
}

// Leaves the deviation, trigger flag, status bit 7 and analogue entries as the caller passed them,
// and touches nothing at all when it returns false.
bool FileSampleValues(const TGlobalVariables& globals, int sample, TSampleValues& values)
{
    if (sample < 0 || sample >= globals.FileData.GetSampleCount(0))
        return false;
    const TSlot0 slot(globals);
    for (int n = 1; n <= CANCount; ++n)
        values[SampleChannel::ExtraFirst + n - 1] = slot.can(n, sample);
    values[SampleChannel::Speed] = slot.value(Id::Velocity, sample);
    values[SampleChannel::Heading] = slot.value(Id::Heading, sample);
    values[SampleChannel::Height] = metres(slot.value(Id::Height, sample), globals);
    values[SampleChannel::Status] = slot.status(sample);
    // The file keeps the time as hhmmss; it goes into Time unchanged and is converted to seconds
    // for SecondsOfDay further down. The live sample does the reverse.
    const double time = slot.value(Id::Time, sample);
    values[SampleChannel::Time] = time;
    values[SampleChannel::Latitude] = slot.value(Id::Latitude, sample);
    values[SampleChannel::Longitude] = slot.value(Id::Longitude, sample);
    values[SampleChannel::EventTime] = slot.value(Id::EventTime, sample);
    values[SampleChannel::VerticalVelocity] = slot.value(Id::VerticalVelocity, sample);
    values[SampleChannel::RelativeHeight] = slot.value(Id::RelativeHeight, sample);
    values[SampleChannel::YawRate] = slot.value(Id::YawRate, sample);
    values[SampleChannel::SlipAngle] = slot.value(Id::SlipAngle, sample);
    values[SampleChannel::SecondsOfDay] = TMathsFunctions::UTCToSeconds(time);
    values[SampleChannel::RadiusOfTurn] = slot.value(Id::TurnRadius, sample);
    values[SampleChannel::ElapsedDistance] = slot.value(Id::Distance, sample);
    values[SampleChannel::VelocityQuality] = slot.value(Id::VelocityQuality, sample);
    return true;
}

// Adds up the sideways movement step by step. Before the call, entry e - 1 must hold the speed and
// heading of the previous sample, and the slot must hold that sample's deviation.
void UpdateFileDeviation(TRepGenSampleWindow& window, TGlobalVariables& globals, int sample, quint8 e,
                         TDeviationState& state)
{
    TChannelBase* deviation = globals.ChannelById(Id::CentreLineDeviation);
    const TSlot0 slot(globals);
    double value = 0.0;
    // Only the first sample of a held trigger counts as an edge, so the deviation is not restarted
    // again while the trigger stays on. The test for sample > 0 comes first because the edge needs
    // a sample before it.
    const bool rising = sample > 0 && slot.value(Id::Trigger, sample) == 1.0 &&
                        slot.value(Id::Trigger, sample - 1) != 1.0;
    if (rising) {
        // An edge step leaves ResetPending as it is; the next step without an edge uses it.
        value = state.TestRunning && state.EndOnBrakeTrigger ? slot.value(Id::CentreLineDeviation, sample - 1) : 0.0;
    } else if (sample <= 0) {
        state.ResetPending = false;
    } else {
        // The zero is written to the previous sample because the sum below reads its starting
        // value from there.
        if (state.ResetPending) {
            if (deviation != nullptr)
                deviation->SetValueFromDouble(0, sample - 1, 0.0);
            state.ResetPending = false;
        }
        // The cast wraps, so the entry before 0 is 255.
        const quint8 previous = quint8(e - 1);
        // Converted to km/h because the division by 3.6 below expects it to give metres per
        // second.
        const double v = SpeedToKmh(window.at(SampleChannel::Speed, previous), globals.UnitsOfMeasurement.VelocityUnit);
        // A file without a usable log rate is taken as 20 samples a second, which also keeps the
        // divisions below from dividing by zero.
        double rate = globals.FileData.GetLogRate(0);
        if (rate <= 0)
            rate = 20.0;
        // The car moves sideways for as long as passed since the sample before, by the file's own clock: the
        // graph's deviation channel steps the same way, so the two agree across a hole.
        const double periods =
            ElapsedPeriods(slot.value(Id::ElapsedTime, sample - 1), slot.value(Id::ElapsedTime, sample), 1.0 / rate);
        const double h = window.at(SampleChannel::Heading, previous);
        // At 36 km/h and 10 samples a second the car covers 1 m per period; a heading 30 degrees
        // below DeviationHeading adds sin(30) = 0.5 m for one period. The sine needs no wrapping
        // at 360 degrees: 1 - 359 gives the same result as 2.
        value = slot.value(Id::CentreLineDeviation, sample - 1) +
                v / 3.6 / rate * periods * std::sin((globals.DeviationHeading - h) * std::numbers::pi / 180.0);
    }
    // The next step starts from this stored value.
    if (deviation != nullptr)
        deviation->SetValueFromDouble(0, sample, value);
    window.at(SampleChannel::CentreLineDeviation, e) = value;
}

TSampleValues LiveSampleValues(const TComms& comms, const TGlobalVariables& globals)
{
    TSampleValues values;
    for (int n = 1; n <= CANCount; ++n)
        values[SampleChannel::ExtraFirst + n - 1] = comms.GetExtraChannel(n);
    values[SampleChannel::Speed] = comms.Speed;
    values[SampleChannel::Heading] = comms.Heading;
    values[SampleChannel::Height] = metres(comms.Height, globals);
    values[SampleChannel::Status] = comms.Satellites + (comms.Trigger ? SampleChannel::TriggerBit : 0);
    values[SampleChannel::TriggerFlag] = comms.Trigger ? 1 : 0;
    values[SampleChannel::StatusBit7] = comms.StatusBit7 ? 1 : 0;
    // The live time is in seconds of the day, so here Time is the converted value and SecondsOfDay
    // the direct one.
    values[SampleChannel::Time] = SecondsToHhmmss(comms.Time);
    values[SampleChannel::Latitude] = comms.Latitude;
    values[SampleChannel::Longitude] = comms.Longitude;
    values[SampleChannel::EventTime] = comms.ExtraChannels[0]; // event 1 time
    values[SampleChannel::VerticalVelocity] = comms.VerticalVelocity;
    values[SampleChannel::CentreLineDeviation] = comms.CentreLineDeviation;
    values[SampleChannel::RelativeHeight] = comms.VerticalDistance;
    values[SampleChannel::YawRate] = comms.GetYawRate(1);
    values[SampleChannel::SlipAngle] = 0.0;
    values[SampleChannel::SecondsOfDay] = comms.Time;
    values[SampleChannel::RadiusOfTurn] = comms.RadiusOfTurn;
    values[SampleChannel::ElapsedDistance] = comms.Distance;
    values[SampleChannel::VelocityQuality] = comms.VelocityQuality;
    // GetAnalogue counts from 1, the array entries from AnalogueFirst.
    for (int n = 0; n < 4; ++n)
        values[SampleChannel::AnalogueFirst + n] = comms.GetAnalogue(n + 1);
    return values;
}

// Does no range check of its own, unlike FileSampleValues, so the caller must pass a sample inside
// the slot.
void WriteFileSampleToComms(TComms& comms, TGlobalVariables& globals, int sample)
{
    const TSlot0 slot(globals);
    // The time channel as "hhmmss.ss": hours, minutes and seconds to a tenth; hundredths are dropped.
    const QString text = QString::asprintf("%09.2f", slot.value(Id::Time, sample));
    // The zero padding to nine characters keeps each part at a fixed position: 93015.27 becomes
    // "093015.27", read as 09, 30 and "15.2", which makes 34215.2 seconds.
    comms.Time = text.mid(0, 2).toInt() * 3600.0 + text.mid(2, 2).toInt() * 60.0 +
                 QLocale::c().toDouble(text.mid(4, 4));
    comms.Satellites = quint8(slot.value(Id::Sats, sample));
    comms.GlonassSats = quint8(slot.value(Id::GlonassSats, sample));
    comms.GPSSats = quint8(slot.value(Id::GPSSats, sample));
    comms.Trigger = slot.value(Id::Trigger, sample) == 1.0;
    comms.StatusBit7 = slot.value(Id::StatusBit7, sample) == 1.0;
    comms.SetStatusBit5(slot.value(Id::StatusBit5, sample) == 1.0, globals.ZAVOType);
    comms.Speed = slot.value(Id::Velocity, sample);
    // Speed stays in the display unit, so it goes through km/h first; a knot is 1.852 km/h, and
    // 185.2 km/h gives 100.
    comms.SpeedKnots = SpeedToKmh(comms.Speed, globals.UnitsOfMeasurement.VelocityUnit) / 1.852;
    comms.Latitude = slot.value(Id::Latitude, sample);
    comms.Longitude = slot.value(Id::Longitude, sample);
    comms.Heading = slot.value(Id::Heading, sample);
    comms.VerticalVelocity = slot.value(Id::VerticalVelocity, sample);
    comms.Height = metres(slot.value(Id::Height, sample), globals);
    comms.SetYawRate(1, slot.value(Id::YawRate, sample));
    comms.SetYawLatAcc(1, slot.value(Id::YawLatAcc, sample));
    comms.SetEvent1Time(float(slot.value(Id::EventTime, sample)));
    comms.Distance = slot.value(Id::Distance, sample);
    comms.LatAcc = slot.value(Id::LatAccCalc, sample);
    comms.LongAcc = slot.value(Id::LongAccCalc, sample);
    comms.SolutionType = qint16(slot.value(Id::SolutionType, sample));
    comms.VelocityQuality = float(slot.value(Id::VelocityQuality, sample));
    comms.Spare2 = qint16(slot.value(Id::Spare2, sample));
    comms.SetCentreLineDeviation(slot.value(Id::CentreLineDeviation, sample));
    comms.RadiusOfTurn = slot.value(Id::TurnRadius, sample);
    comms.ReplayValue1 = slot.value(Id::Replay1, sample);
    comms.ReplayValue2 = slot.value(Id::Replay2, sample);
    comms.ReplayValue3 = slot.value(Id::Replay3, sample);
    for (int n = 1; n <= CANCount; ++n)
        comms.SetExtraChannel(n, float(slot.can(n, sample)));
}
