/*
 * Scales the raw fields of live packets into the shared live sample and derives motion values from
 * consecutive samples. A main packet first has the previous sample copied; a good one is then
 * scaled and passed to the derivations, while a bad one zeroes the fields shown and keeps a
 * snapshot from which the next good packet continues. The logger type held in the globals picks
 * scaling and signs, so it has to be set before the packet is applied. Extra-channel and
 * reference-position packets write to the same sample without running the derivations.
 */
#include "uLiveDecoder.h"

#include "uTelemetry.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uUnitConversion.h"
#include "platform/RegionalSettings.h"
#include "platform/WireBytes.h"

#include <cfenv>
#include <cmath>
#include <numbers>

namespace
{
constexpr double KmhPerKnot = 1.852;
constexpr double KmhPerMs = 3.6;
constexpr double G = 9.8065;
constexpr double MetresPerFoot = 0.3048;
// About 0.5 km/h. A sample slower than this adds no distance or heading change, and its deviation
// step is zero.
constexpr double MovingKnots = 0.27;
constexpr std::uint32_t HundredthsPerDay = 8640000;

// The bound must not be negative, because std::clamp needs its lower limit at or below the upper
// one. With a bound of 2, -3 becomes -2.
double limit(double value, double bound)
{
    return std::clamp(value, -bound, bound);
}
} // namespace

TLiveDecoder::TLiveDecoder(TComms& comms, TGlobalVariables& globals, TMathsFunctions* maths)
    : m_comms(comms), m_globals(globals), m_maths(maths)
{
}

void TLiveDecoder::SetLoggerType(PacketKind kind)
{
    const LoggerIdentity id = identityFor(kind);
    TZAVOType& type = m_globals.ZAVOType;
    type.SetModel(id.Model);
    type.SetGPSEngine(id.GPSEngine);
    type.SetGPSRevision(id.UnitType);
}

MainPacketOutcome TLiveDecoder::ApplyMainPacket(const MainPacketFields& f, bool crcGood)
{
    MainPacketOutcome outcome;
    outcome.CrcGood = crcGood;
    // This has to come before the copy below: the previous sample is then the last good one, not
    // the zeros a bad packet left.
    if (crcGood)
        restoreAfterBadPacket();
    m_comms.CopyPreviousSample();
    if (!crcGood) {
        // The masks of a damaged packet are as damaged as its fields: the channels sent stay as they were.
        applyBad();
        return outcome;
    }
    m_comms.Mask1 = f.Mask1;
    m_comms.Mask2 = f.Mask2;
    applyGood(f);
    computeDerivedValues();
    outcome.Telemetry = telemetryRecordFor(f);
    return outcome;
}

void TLiveDecoder::restoreAfterBadPacket()
{
    if (!m_lastGood)
        return;
    const TComms& g = *m_lastGood;
    m_comms.Satellites = g.Satellites;
    m_comms.Latitude = g.Latitude;
    m_comms.Longitude = g.Longitude;
    m_comms.Time = g.Time;
    m_comms.SpeedKnots = g.SpeedKnots;
    m_comms.Heading = g.Heading;
    m_comms.Height = g.Height;
    m_comms.VerticalVelocity = g.VerticalVelocity;
    m_comms.VelocityQuality = g.VelocityQuality;
    m_comms.LoggerLongAccel = g.LoggerLongAccel;
    m_comms.LoggerLatAccel = g.LoggerLatAccel;
    m_comms.ExtraChannels[0] = g.ExtraChannels[0];
    m_lastGood.reset();
}

void TLiveDecoder::applyBad()
{
    // Only the first bad packet of a run takes the snapshot. A second one would otherwise save the
    // zeros written by the first.
    if (!m_lastGood)
        m_lastGood = m_comms;
    TComms& c = m_comms;
    c.Satellites = 0;
    c.Latitude = c.Longitude = 0;
    // Model 1 keeps its last time and speed through a bad packet.
    if (m_globals.ZAVOType.Model != 1) {
        c.Time = 0;
        c.SpeedKnots = 0;
    }
    c.Heading = c.Height = c.VerticalVelocity = 0;
    c.VelocityQuality = 0;
    c.LoggerLongAccel = c.LoggerLatAccel = 0;
    c.ExtraChannels[0] = 0;
    ++c.MainCrcErrors;
}

// Derives the sample rate from the time step between packets, in hundredths of a second: a step of
// 5 gives 20 Hz. RawTime is not touched by a bad packet, so after one lost sample at 20 Hz the
// step is 10, the rate 10 Hz, and the derivations cover the whole 0.1 s.
void TLiveDecoder::updateLogRate(std::uint32_t rawTime)
{
    std::int64_t d = std::int64_t{rawTime} - std::int64_t{m_comms.RawTime};
    // Only a fall of more than half a day counts as midnight: from 8639995 to 0 the difference is
    // -8639995, which becomes 5. A smaller step back stays negative and leaves the rate alone.
    if (d < -std::int64_t{HundredthsPerDay} / 2)
        d += HundredthsPerDay; // midnight
    if (d == 0) {
        m_globals.ZAVOType.SetLogRate(20);
    } else if (d >= 1 && d <= 100) {
        // A gap, a time going back or a missing time would give a rate of 0 or less, which restarts every
        // running total; such a step keeps the rate it had.
        const int savedRounding = std::fegetround();
        // nearbyint follows the current rounding mode, so the mode is fixed for this call and then
        // put back. A step of 3 gives 33 Hz, and a step of 40 (2.5) rounds to the even 2.
        std::fesetround(FE_TONEAREST);
        m_globals.ZAVOType.SetLogRate(std::nearbyint(100.0 / static_cast<double>(d)));
        std::fesetround(savedRounding);
    }
    m_comms.StreamRate.Take(rawTime);
    m_comms.RawTime = rawTime;
    m_comms.Time = rawTime / 100.0;
}

void TLiveDecoder::applyGood(const MainPacketFields& f)
{
    TComms& c = m_comms;
    const quint8 model = m_globals.ZAVOType.Model;
    const int unitType = m_globals.ZAVOType.GPSRevision;
    c.StatusByte = f.Status;
    c.StatusBit7 = f.Status & 0x80;
    c.PreviousTrigger = c.Trigger;
    c.Trigger = f.Status & 0x40;
    c.SetStatusBit5(f.Status & 0x20, m_globals.ZAVOType);
    // The low five bits hold the satellite count: a status of 0x47 means trigger on and 7
    // satellites.
    c.Satellites = f.Status & 0x1F;
    updateLogRate(f.RawTime);
    // Model 1 sends signed hundred-thousandths of a minute. The others send degrees and minutes
    // packed in decimal digits with a sign bit, and model 8 counts both axes the opposite way.
    if (model == 1) {
        c.Latitude = static_cast<std::int32_t>(f.RawLatitude) / 100000.0;
        c.Longitude = static_cast<std::int32_t>(f.RawLongitude) / 100000.0;
    } else {
        c.Latitude = degMinToMinutes(f.RawLatitude);
        c.Longitude = degMinToMinutes(f.RawLongitude);
        if (model == 8) {
            c.Latitude = -c.Latitude;
            c.Longitude = -c.Longitude;
        }
    }
    c.PreviousSpeedKnots = c.SpeedKnots;
    c.SpeedKnots = f.RawVelocity / 100.0;
    c.Speed = KmhToSpeed(c.SpeedKnots * KmhPerKnot);
    c.VelocityQuality = static_cast<float>(f.RawVelocityQuality / 100.0);
    c.PreviousHeading = c.Heading;
    c.Heading = f.RawHeading / 100.0;
    c.Height = f.RawHeight / 100.0;
    // Height is converted here, once per sample: a raw 3048 is 30.48 m, or 100 ft.
    if (m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet)
        c.Height /= MetresPerFoot;
    c.VerticalVelocity = f.RawVerticalVelocity / 100.0 * (model == 8 ? 3.6 : 1.0);
    c.LoggerLongAccel = f.RawLongAccel / 100.0;
    c.LoggerLatAccel = f.RawLatAccel / 100.0;
    for (int i = 0; i < 4; ++i) {
        c.AnalogueRaw[i] = f.RawAnalogue[i];
        c.Analogue[i] = Wire::bitsToSingle(static_cast<std::uint32_t>(f.RawAnalogue[i]));
    }
    c.GlonassSats = f.GlonassSats;
    c.GPSSats = f.GPSSats;
    // Model 8 carries its yaw rate in the Spare 2 field. Raw values are fifths, so 250 gives 50
    // and 600 is cut from 120 to 100.
    const std::int16_t yaw1 = model == 8 ? f.RawSpare2 : f.RawYawRate;
    c.YawRate[0] = limit(yaw1 / 5.0, 100);
    c.YawLatAcc[0] = limit(f.RawYawLatAcc / -250.0, 2);
    if (model == 8) {
        c.Spare1 = f.RawSpare1 / 100.0;
        // Model 8 also puts Spare 2 / 100 where the yaw-sensor lateral acceleration is shown.
        c.YawLatAcc[0] = f.RawSpare2 / 100.0;
    } else {
        c.YawRate[1] = limit(f.RawSpare1 / 5.0, 100);
        if (model != 1)
            c.YawLatAcc[1] = limit(f.RawSpare2 / -250.0, 2);
    }
    if (model == 1)
        c.Spare2 = f.RawSpare2;
    c.SolutionType = f.SolutionType;
    c.CardBufferSize = f.CardBufferSize;
    c.MemoryAddress = f.RamAddress;
    // The event field's format depends on the logger: the bits of a single for models 1 and 8,
    // hundred-thousandths for the unit type group (1234567 becomes 12.34567), and a whole number
    // otherwise.
    if (model == 1 || model == 8)
        c.ExtraChannels[0] = Wire::bitsToSingle(f.RawEvent1);
    else if (inUnitTypeGroup(unitType))
        c.ExtraChannels[0] = static_cast<float>(static_cast<std::int32_t>(f.RawEvent1) / 100000.0);
    else
        c.ExtraChannels[0] = static_cast<float>(static_cast<std::int32_t>(f.RawEvent1));
    if (f.RawEvent1 != 0 && Beep)
        Beep();
    // Mask 2 values fill channels 1-32 only until an extra-channel packet arrives; from then on
    // those packets own the channels.
    if (!c.ExtraPacketSeen)
        for (int n = 1; n <= 32; ++n)
            c.ExtraChannels[n] = static_cast<float>(f.Mask2Values[n - 1]);
}

void TLiveDecoder::computeDerivedValues()
{
    DerivedInputs in;
    in.Rate = m_globals.ZAVOType.LogRate;
    in.Feet = m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    in.DeviationHeading = m_globals.DeviationHeading;
    in.MaxRadius = m_globals.MaxTurnRadius;
    in.SmoothingCount = m_globals.SmoothBy;
    // The derivations must stay on the left of the && so that they run even when there is no maths
    // object to take the origin.
    if (ComputeDerivedValues(m_comms, in, m_globals.SplitInfo.OriginSet) && m_maths != nullptr)
        m_maths->SetTrackOrigin(m_comms.Latitude, m_comms.Longitude);
}

// Unit type 0 yields 0, as does packed text that does not read as a number.
float TLiveDecoder::extraChannelValue(std::uint32_t raw) const
{
    const TZAVOType& type = m_globals.ZAVOType;
    if (type.GPSRevision == 0)
        return 0.0F;
    if (type.Model == 1 || type.Model == 8 || inUnitTypeGroup(type.GPSRevision))
        return Wire::bitsToSingle(raw);
    // The text carries the decimal separator of the language's locale.
    const std::optional<double> value =
        RegionalSettings::ReadNumber(TMathsFunctions::PackedFloatToStr(static_cast<std::int32_t>(raw)));
    return value ? static_cast<float>(*value) : 0.0F;
}

void TLiveDecoder::ApplyExtraChannels(const ExtraChannelFields& f, bool crcGood)
{
    TComms& c = m_comms;
    // Set even by a damaged packet, which is enough to stop main packets from writing channels
    // 1-32.
    c.ExtraPacketSeen = true;
    if (crcGood) {
        // A damaged mask would name other channels than the logger sends.
        c.ExtraChannelMask = f.Mask;
        c.ExtraChannelCount = f.Count;
        c.ExtraPacketLength = static_cast<std::int32_t>(f.Length);
    }
    // Bit n - 1 of the mask stands for channel n: mask 0x5 fills channels 1 and 3 and zeroes the
    // other thirty.
    for (int n = 1; n <= 32; ++n)
        c.ExtraChannels[n] = crcGood && (f.Mask & (1u << (n - 1))) ? extraChannelValue(f.Raw[n - 1]) : 0.0F;
    if (!crcGood)
        ++c.ExtraCrcErrors;
}

void TLiveDecoder::ApplyReferencePosition(const ReferencePositionFields& f, bool crcGood)
{
    m_comms.Latitude = crcGood ? f.Latitude : 0.0;
    m_comms.Longitude = crcGood ? f.Longitude : 0.0;
    // Failures here share the counter of the main packets.
    if (!crcGood)
        ++m_comms.MainCrcErrors;
}

// ---- derived values -----------------------------------------------------------------------------------------

namespace
{
// Takes the short way round north: 350 to 10 degrees is -340, which becomes 20. One turn at most
// is corrected, which is enough for the difference of two headings in 0..360.
double wrapBeyond(double d, double bound)
{
    if (d > bound)
        return d - 360.0;
    if (d < -bound)
        return d + 360.0;
    return d;
}

void distanceAndAcceleration(TComms& c, double r, bool feet)
{
    const double v = c.SpeedKnots;
    const double vp = c.PreviousSpeedKnots;
    if (c.PositionReset) {
        c.PositionReset = false;
        c.DistanceMetres = 0;
        c.DistanceAccumulator = 0;
    }
    double acceleration = 0;
    if (v >= MovingKnots) {
        // Knots become m/s, and the change times the rate is m/s². From 10 to 11 knots at 20 Hz
        // the acceleration is 10.29 m/s² and the distance grows by 0.270 m, the mean speed times
        // 0.05 s.
        acceleration = (v - vp) * KmhPerKnot / KmhPerMs * r;
        c.DistanceMetres = 0.5 * acceleration / (r * r) + vp * KmhPerKnot / KmhPerMs / r + c.DistanceAccumulator;
    }
    // A jump of more than 5 knots between samples is taken as implausible and the last
    // acceleration is repeated. The distance above has already used the measured speeds.
    if (std::abs(v - vp) > 5)
        acceleration = c.PreviousAcceleration;
    c.Acceleration = acceleration;
    c.PreviousAcceleration = acceleration;
    c.DistanceAccumulator = c.DistanceMetres;
    c.Distance = feet ? c.DistanceMetres / MetresPerFoot : c.DistanceMetres;
}

void verticalDistance(TComms& c, double r)
{
    const double w = c.VerticalVelocity;
    const double wp = c.Previous.VerticalVelocity;
    const double a = (w - wp) * r;
    c.VerticalDistance = 0.5 * a / (r * r) + wp / r + c.VerticalAccumulator;
    c.VerticalAccumulator = c.VerticalDistance;
}

void accelerations(TComms& c, double r)
{
    const double v = c.SpeedKnots;
    c.LongAcc = limit(c.Acceleration / G, 30); // limited both ways
    double d = wrapBeyond(c.Heading - c.PreviousHeading, 300);
    // An exactly straight course is given a tiny turn, so the product below is very small but not
    // zero.
    if (d == 0)
        d = 0.00001;
    // Speed times turn rate in radians per second, in g, with a growing heading giving a negative
    // value. At 40 knots, 1 degree per sample at 20 Hz is 20.58 m/s times 0.349, about -0.73 g.
    double lat = -(v * KmhPerKnot / KmhPerMs) * (d * r * std::numbers::pi / 180) / G;
    // An implausible value in either direction is dropped, not only a positive one.
    if (v < 2.7 || std::abs(lat) > 30)
        lat = 0;
    c.LatAcc = lat;
}

void deviation(TComms& c, double r, double deviationHeading)
{
    if (c.Trigger && !c.PreviousTrigger) {
        c.CentreLineDeviation = 0;
        return;
    }
    const double v = c.SpeedKnots;
    const double u = v >= MovingKnots ? v * KmhPerKnot : 0;
    const double step = std::sin((deviationHeading - c.Heading) * std::numbers::pi / 180) * u / KmhPerMs / r;
    // The step of the sample before is added first and the new one is kept for the next sample. At
    // 40 knots and 20 Hz, a heading 2 degrees off the line makes a step of about 0.036 m.
    c.CentreLineDeviation += c.DeviationStep;
    c.DeviationStep = step;
}

void headingAndRadius(TComms& c, const DerivedInputs& in)
{
    const double r = in.Rate;
    // Unwrapping lets the accumulated heading run past 360: from 359 to 1 the change is +2, so the
    // total goes on to 361.
    const double d = c.SpeedKnots >= MovingKnots ? wrapBeyond(c.Heading - c.Previous.Heading, 180) : 0;
    c.AccumulatedHeading = c.Previous.AccumulatedHeading + d;
    // A running average: the sum gives up one average's worth after each sample, so a count of 4
    // weighs the new heading by a quarter and a count of 1 passes it through. A count of 0 would
    // divide by zero.
    if (in.SmoothingCount != 0) {
        c.HeadingSum += c.AccumulatedHeading;
        c.SmoothedAccumulatedHeading = c.HeadingSum / in.SmoothingCount;
        c.HeadingSum -= c.SmoothedAccumulatedHeading;
    }
    double y = std::abs(c.Previous.SmoothedAccumulatedHeading - c.SmoothedAccumulatedHeading) * r;
    if (y == 0)
        y = 0.0000001;
    const double s = SpeedToKmh(c.Speed) / KmhPerMs;
    // The time for a full circle times the speed is the circumference: 10 degrees per second at 20
    // m/s gives 36 s, 720 m and a radius of 114.6 m. The limit applies in metres, before any
    // conversion to feet.
    double radius = std::min(360.0 / y * s / 2 / std::numbers::pi, in.MaxRadius);
    if (in.Feet)
        radius /= MetresPerFoot;
    c.RadiusOfTurn = radius;
}
} // namespace

bool ComputeDerivedValues(TComms& c, const DerivedInputs& in, bool originSet)
{
    const double r = in.Rate;
    // The derivations divide by the rate, so a rate of 0 clears running values and skips them.
    if (r == 0) {
        c.Distance = c.DistanceAccumulator = c.PreviousAcceleration = c.PreviousHeading = 0;
        c.PreviousSpeedKnots = c.VerticalDistance = c.VerticalAccumulator = c.DeviationStep = 0;
        return false;
    }
    const bool setOrigin = !originSet && c.Latitude != 0 && c.Longitude != 0;
    // This one goes first because the longitudinal acceleration is taken from the acceleration it
    // stores.
    distanceAndAcceleration(c, r, in.Feet);
    verticalDistance(c, r);
    accelerations(c, r);
    deviation(c, r, in.DeviationHeading);
    headingAndRadius(c, in);
    return setOrigin;
}
