#include "uRepGenSampleFill.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uUnitConversion.h"
#include "link/uComms.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace
{
namespace Id
{
enum : int {
    Sats = 0, Time = 1, Latitude = 2, Longitude = 3, Velocity = 4, Heading = 5, Height = 6,
    VerticalVelocity = 7, GlonassSats = 16, GPSSats = 17, YawRate = 18, YawLatAcc = 19, SolutionType = 23,
    VelocityQuality = 24, Spare2 = 25, EventTime = 28, Trigger = 100, StatusBit7 = 101, RelativeHeight = 102,
    LongAccCalc = 103, LatAccCalc = 104, Distance = 106, SlipAngle = 110, TurnRadius = 111,
    CentreLineDeviation = 112, StatusBit5 = 113, Replay1 = 123, Replay2 = 124, Replay3 = 125,
};
}
constexpr int LookAhead = 10;
constexpr int CANCount = 32;

class TSlot0
{
public:
    explicit TSlot0(const TGlobalVariables& globals) : m_globals(globals) {}
    [[nodiscard]] double value(int id, int sample) const
    {
        const TChannelBase* channel = m_globals.ChannelById(id);
        return channel != nullptr ? channel->ValueAsDouble(0, sample) : 0.0;
    }
    [[nodiscard]] double can(int n, int sample) const
    {
        const TCANChannelData* channel = m_globals.CANChannel(n);
        return channel != nullptr ? channel->ValueAsDouble(0, sample) : 0.0;
    }
    [[nodiscard]] int status(int sample) const
    {
        return int(value(Id::Sats, sample)) + (value(Id::Trigger, sample) == 1.0 ? SampleChannel::TriggerBit : 0);
    }

private:
    const TGlobalVariables& m_globals;
};

double metres(double height, const TGlobalVariables& globals)
{
    return DistanceToMetres(height, globals.UnitsOfMeasurement.DistanceUnit);
}
} // namespace

double SecondsToHhmmss(double seconds)
{
    const double h = std::trunc(seconds / 3600.0);
    const double m = std::trunc((seconds - 3600.0 * h) / 60.0);
    const double s = seconds - 3600.0 * h - 60.0 * m;
    return h * 10000.0 + m * 100.0 + s;
}

double ParseFileStartTime(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return 0.0;
    double total = 0.0;
    const double weights[] = {3600.0, 60.0, 1.0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const double value = QLocale::c().toDouble(parts[i].trimmed(), &ok);
        if (!ok || value < 0)
            return 0.0;
        total += value * weights[i];
    }
    return total;
}

TLiveLag LiveLagFor(double rate)
{
    if (rate <= 0)
        rate = 20.0;
    return rate > 20.0 ? TLiveLag{10, 50} : TLiveLag{2, 10};
}

int ScanLeadFor(double logRate)
{
    return logRate > 20.0 ? 50 : 10;
}

void FillFromFileSample(TRepGenSampleWindow& window, const TGlobalVariables& globals, int sample, quint8 e)
{
    const TSlot0 slot(globals);
    const int count = globals.FileData.GetSampleCount(0);
    if (sample > count)
        sample = count;
    const int next = std::min(sample + 1, count);
    for (int n = 1; n <= CANCount; ++n)
        window.at(SampleChannel::ExtraFirst + n - 1, e) = slot.can(n, sample);
    window.at(SampleChannel::Speed, e) = slot.value(Id::Velocity, sample);
    window.at(SampleChannel::Heading, e) = slot.value(Id::Heading, sample);
    window.at(SampleChannel::Height, e) = metres(slot.value(Id::Height, sample), globals);
    window.at(SampleChannel::Status, e) = slot.status(sample);
    window.at(SampleChannel::Status, quint8(e + 1)) = slot.status(next);
    const double time = slot.value(Id::Time, sample);
    window.at(SampleChannel::Time, e) = time;
    window.at(SampleChannel::Latitude, e) = slot.value(Id::Latitude, sample);
    window.at(SampleChannel::Longitude, e) = slot.value(Id::Longitude, sample);
    window.at(SampleChannel::EventTime, e) = slot.value(Id::EventTime, sample);
    window.at(SampleChannel::VerticalVelocity, e) = slot.value(Id::VerticalVelocity, sample);
    window.at(SampleChannel::RelativeHeight, e) = slot.value(Id::RelativeHeight, sample);
    window.at(SampleChannel::YawRate, e) = slot.value(Id::YawRate, sample);
    window.at(SampleChannel::SlipAngle, e) = slot.value(Id::SlipAngle, sample);
    window.at(SampleChannel::SecondsOfDay, e) = TMathsFunctions::UTCToSeconds(time);
    window.at(SampleChannel::RadiusOfTurn, e) = slot.value(Id::TurnRadius, sample);
    window.at(SampleChannel::ElapsedDistance, e) = slot.value(Id::Distance, sample);
    window.at(SampleChannel::VelocityQuality, e) = slot.value(Id::VelocityQuality, sample);
    for (int k = 1; k <= LookAhead; ++k)
        window.at(SampleChannel::Speed, quint8(e + k)) = slot.value(Id::Velocity, std::min(sample + k, count));
}

void UpdateFileDeviation(TRepGenSampleWindow& window, TGlobalVariables& globals, int sample, quint8 e,
                         TDeviationState& state)
{
    TChannelBase* deviation = globals.ChannelById(Id::CentreLineDeviation);
    const TSlot0 slot(globals);
    double value = 0.0;
    const bool rising = sample > 0 && slot.value(Id::Trigger, sample) == 1.0 &&
                        slot.value(Id::Trigger, sample - 1) != 1.0;
    if (rising) {
        value = state.TestRunning && state.EndOnBrakeTrigger ? slot.value(Id::CentreLineDeviation, sample - 1) : 0.0;
    } else if (sample <= 0) {
        state.ResetPending = false;
    } else {
        if (state.ResetPending) {
            if (deviation != nullptr)
                deviation->SetValueFromDouble(0, sample - 1, 0.0);
            state.ResetPending = false;
        }
        const quint8 previous = quint8(e - 1);
        const double v = SpeedToKmh(window.at(SampleChannel::Speed, previous), globals.UnitsOfMeasurement.VelocityUnit);
        double rate = globals.FileData.GetLogRate(0);
        if (rate <= 0)
            rate = 20.0;
        const double h = window.at(SampleChannel::Heading, previous);
        value = slot.value(Id::CentreLineDeviation, sample - 1) +
                v / 3.6 / rate * std::sin((globals.DeviationHeading - h) * std::numbers::pi / 180.0);
    }
    if (deviation != nullptr)
        deviation->SetValueFromDouble(0, sample, value);
    window.at(SampleChannel::CentreLineDeviation, e) = value;
}

void FillFromLiveSample(TRepGenSampleWindow& window, const TComms& comms, const TGlobalVariables& globals, quint8 e)
{
    for (int n = 1; n <= CANCount; ++n)
        window.at(SampleChannel::ExtraFirst + n - 1, e) = comms.GetExtraChannel(n);
    window.at(SampleChannel::Speed, e) = comms.Speed;
    window.at(SampleChannel::Heading, e) = comms.Heading;
    window.at(SampleChannel::Height, e) = metres(comms.Height, globals);
    window.at(SampleChannel::Status, e) = comms.Satellites + (comms.Trigger ? SampleChannel::TriggerBit : 0);
    window.at(SampleChannel::TriggerFlag, e) = comms.Trigger ? 1 : 0;
    window.at(SampleChannel::StatusBit7, e) = comms.StatusBit7 ? 1 : 0;
    window.at(SampleChannel::Time, e) = SecondsToHhmmss(comms.Time);
    window.at(SampleChannel::Latitude, e) = comms.Latitude;
    window.at(SampleChannel::Longitude, e) = comms.Longitude;
    window.at(SampleChannel::EventTime, e) = comms.ExtraChannels[0]; // event 1 time
    window.at(SampleChannel::VerticalVelocity, e) = comms.VerticalVelocity;
    window.at(SampleChannel::CentreLineDeviation, e) = comms.CentreLineDeviation;
    window.at(SampleChannel::RelativeHeight, e) = comms.VerticalDistance;
    window.at(SampleChannel::YawRate, e) = comms.GetYawRate(1);
    window.at(SampleChannel::SlipAngle, e) = 0.0;
    window.at(SampleChannel::SecondsOfDay, e) = comms.Time;
    window.at(SampleChannel::RadiusOfTurn, e) = comms.RadiusOfTurn;
    window.at(SampleChannel::ElapsedDistance, e) = comms.Distance;
    window.at(SampleChannel::VelocityQuality, e) = comms.VelocityQuality;
    for (int n = 0; n < 4; ++n)
        window.at(SampleChannel::AnalogueFirst + n, e) = comms.GetAnalogue(n + 1);
}

void WriteFileSampleToComms(TComms& comms, TGlobalVariables& globals, int sample)
{
    const TSlot0 slot(globals);
    // The time channel as "hhmmss.ss": hours, minutes and seconds to a tenth; hundredths are dropped.
    const QString text = QString::asprintf("%09.2f", slot.value(Id::Time, sample));
    comms.Time = text.mid(0, 2).toInt() * 3600.0 + text.mid(2, 2).toInt() * 60.0 +
                 QLocale::c().toDouble(text.mid(4, 4));
    comms.Satellites = quint8(slot.value(Id::Sats, sample));
    comms.GlonassSats = quint8(slot.value(Id::GlonassSats, sample));
    comms.GPSSats = quint8(slot.value(Id::GPSSats, sample));
    comms.Trigger = slot.value(Id::Trigger, sample) == 1.0;
    comms.StatusBit7 = slot.value(Id::StatusBit7, sample) == 1.0;
    comms.SetStatusBit5(slot.value(Id::StatusBit5, sample) == 1.0, globals.ZAVOType);
    comms.Speed = slot.value(Id::Velocity, sample);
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
