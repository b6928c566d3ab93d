/*
 * Turns the serial byte stream into the live values that the test programs read from TComms.
 * ReceiveData() feeds the framer and hands each packet to handle(), which sends extra-channel and
 * position packets to their own decoders and treats the rest as main packets. A good main packet
 * is stored, then speed, rate and distance are derived, and only then does ProcessLiveTest run, so
 * it sees a consistent sample. The logger type in the shared globals is set from the main packet's
 * kind and decides how later fields are read. Two seconds of silence reset part of the state.
 */
#include "uTestComms.h"

#include "core/uSampleStep.h"
#include "platform/SerialPort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace TestPrograms
{
namespace
{
constexpr int StreamTimeoutMs = 2000;
constexpr int IdentifyAfterPackets = 10;
constexpr double KmhPerKnot = 1.852;
constexpr double KmhPerMps = 3.6;
constexpr double KmPerMile = 1.609344;
constexpr double MetresPerFoot = 0.3048;
// About 0.5 km/h; a step that ends slower than this adds no distance.
constexpr double MovingKnots = 0.27;
constexpr qsizetype MainFixedLength = 17;
constexpr qsizetype ExtraFixedLength = 13;
constexpr qsizetype CrcLength = 2;

bool wideExtraChannels(const TZAVOType& type)
{
    return type.Model == 1 || type.Model == 8 || inUnitTypeGroup(type.GPSRevision);
}

// Sign and magnitude position of the older loggers, in minutes.
double signMagnitudeMinutes(std::uint32_t raw)
{
    const double value = (raw & 0x7FFFFFFFu) / 100000.0;
    return TZAVO_Comms::ConvertDegMin((raw & 0x80000000u) ? -value : value);
}
} // namespace

// Slot 0, where storeGood() keeps the event value, reads as 0 here just like a slot out of range.
double TComms::GetChannel(int slot) const
{
    return slot >= 1 && slot <= 32 ? double(ExtraChannels[size_t(slot)]) : 0.0;
}

TZAVO_Comms::TZAVO_Comms(LinkVariant variant, TComms& comms, TTestGlobals& globals, QObject* parent)
    : QObject(parent), m_variant(variant), m_comms(comms), m_globals(globals)
{
    m_timeout.setInterval(StreamTimeoutMs);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &TZAVO_Comms::Timeout);
}

void TZAVO_Comms::Attach(SerialPort& port)
{
    connect(&port, &SerialPort::rxChar, this, [this, &port](qint64) { ReceiveData(port.readAll()); });
}

// Converts degrees and minutes written as one number into minutes: 5230.12345 is 52 degrees and
// 30.12345 minutes, giving 3150.12345. The sign is taken off before the split and put back after
// it, since floor() would round a negative value away from zero. NaN gives 0 and an infinite value
// -1.
double TZAVO_Comms::ConvertDegMin(double value)
{
    if (value == 0 || std::isnan(value))
        return 0;
    const double magnitude = std::round(std::fabs(value) * 100000.0) / 100000.0;
    const double degrees = std::floor(magnitude / 100.0);
    const double minutes = magnitude - degrees * 100.0;
    if (!std::isfinite(degrees))
        return -1;
    const double result = degrees * 60.0 + minutes;
    return value < 0 ? -result : result;
}

void TZAVO_Comms::Timeout()
{
    m_timeout.stop();
    // Lets the main packets fill the channel slots again until the next extra-channel packet;
    // Identified is kept.
    m_comms.ExtraChannelsSeen = false;
    m_comms.DecodedCount = 0;
}

void TZAVO_Comms::ReceiveData(QByteArrayView bytes)
{
    // The silence is timed from the end of decoding, so slow handling of a sample can't count as a
    // lost stream.
    m_timeout.stop();
    m_framer.append(bytes);
    // The per-sample routine never runs the event loop, so no receive event can nest here; the guard keeps
    // it that way should a window ever do so.
    if (m_inReceive)
        return;
    m_inReceive = true;
    while (std::optional<RawPacket> packet = m_framer.next())
        handle(*packet);
    m_inReceive = false;
    m_timeout.start();
}

void TZAVO_Comms::handle(const RawPacket& packet)
{
    switch (packet.Kind) {
    case PacketKind::None:
    case PacketKind::SpeedSensor:
        return;
    case PacketKind::NewCAN:
        decodeExtraChannels(packet);
        return;
    case PacketKind::NewPos:
        decodePosition(packet);
        return;
    case PacketKind::ZvLTR3:
        if (m_variant == LinkVariant::Aquaplaning)
            return; // not a tag this program knows
        break;
    default:
        break;
    }
    // The type is set before the checksum is looked at, because clearBad() also depends on the
    // model.
    const LoggerIdentity identity = identityFor(packet.Kind);
    m_globals.ZAVOType.SetModel(identity.Model);
    m_globals.ZAVOType.SetGPSEngine(identity.GPSEngine);
    m_globals.ZAVOType.SetGPSRevision(identity.UnitType);
    // The eleventh packet only marks the logger as identified; it is decoded like every other one.
    if (!m_comms.Identified && m_comms.DecodedCount >= IdentifyAfterPackets)
        m_comms.Identified = true;
    // Packets with a bad checksum count too.
    ++m_comms.DecodedCount;
    const std::optional<MainPacketFields> fields = decodeMainPacket(packet.Bytes);
    if (fields)
        decodeLivePacket(*fields, packet.CrcGood);
}

void TZAVO_Comms::decodeLivePacket(const MainPacketFields& f, bool crcGood)
{
    if (!crcGood) {
        clearBad();
        return;
    }
    storeGood(f);
    deriveValues();
    ++m_comms.GoodPackets;
    if (ProcessLiveTest)
        ProcessLiveTest();
}

void TZAVO_Comms::storeGood(const MainPacketFields& f)
{
    TComms& c = m_comms;
    const std::uint8_t model = f.Identity.Model;
    std::int32_t length = std::int32_t(MainFixedLength + CrcLength);
    // Each pass clears the lowest set bit, so a mask of binary 1010 adds the widths of fields 1
    // and 3.
    for (std::uint32_t bits = f.Mask1; bits != 0; bits &= bits - 1)
        length += mask1FieldWidth(std::countr_zero(bits), model, f.Identity.UnitType);
    for (std::uint32_t bits = f.Mask2; bits != 0; bits &= bits - 1)
        length += mask2FieldWidth(std::countr_zero(bits));
    c.ExpectedPacketLength = length;

    if (f.Mask1 & 1u) {
        // The low five bits are the satellites, bit 5 the GPS mode and bit 6 the trigger: 0x4A
        // means 10 satellites, mode 0, trigger 1.
        c.Satellites = f.Status & 0x1F;
        m_globals.ZAVOType.SetGPSMode((f.Status >> 5) & 1);
        c.PreviousTrigger = c.Trigger;
        c.Trigger = (f.Status >> 6) & 1;
    }
    m_packetTimed = (f.Mask1 & 2u) != 0;
    if (m_packetTimed) {
        c.RawTime = f.RawTime;
        c.TimeOfDay = f.RawTime / 100.0;
    }
    const auto position = [&](std::uint32_t raw) {
        // Model 1 sends signed minutes directly; the others send sign and magnitude in degrees and
        // minutes, and model 8 has the opposite sign.
        if (model == 1)
            return static_cast<std::int32_t>(raw) / 100000.0;
        const double minutes = signMagnitudeMinutes(raw);
        return model == 8 ? -minutes : minutes;
    };
    c.Latitude = (f.Mask1 & 4u) ? position(f.RawLatitude) : 0.0;
    c.Longitude = (f.Mask1 & 8u) ? position(f.RawLongitude) : 0.0;
    // A packet without a velocity keeps the last speed, whereas a missing latitude or longitude
    // becomes 0.
    if (f.Mask1 & 16u)
        c.SpeedKnots = f.RawVelocity / 100.0;
    c.ExtraChannels[0] = (f.Mask1 & (1u << 28)) ? float(f.RawEvent1) : 0.0f;
    // Once extra-channel packets come they own these slots, and the main packet must not overwrite
    // them.
    if (!c.ExtraChannelsSeen)
        for (int n = 1; n <= 31; ++n)
            c.ExtraChannels[size_t(n)] = float(f.Mask2Values[size_t(n)]);
}

// Distance and clock stay untouched, so the next good packet steps on from the last good one.
void TZAVO_Comms::clearBad()
{
    TComms& c = m_comms;
    ++c.PacketErrors;
    c.Satellites = 0;
    c.Latitude = 0;
    c.Longitude = 0;
    c.ExtraChannels[0] = 0;
    if (m_globals.ZAVOType.Model != 1) {
        c.TimeOfDay = 0;
        c.SpeedKnots = 0;
    }
}

void TZAVO_Comms::deriveValues()
{
    TComms& c = m_comms;
    double rate = 20;
    std::int64_t delta = 0;
    if (c.RawTimeSeen) {
        delta = std::int64_t(c.RawTime) - std::int64_t(m_lastRawTime);
        // Raw time counts hundredths of a second and the division is whole: a difference of 5
        // gives 20 Hz, 3 gives 33, and anything above 100 gives 0. The first sample and a repeated
        // time count as 20.
        rate = delta == 0 ? 20.0 : (delta < 0 ? 0.0 : double(100 / delta)); // a step back is a gap, as a wrap of the unsigned clock
    }
    c.SampleRate = rate;
    m_globals.ZAVOType.SetLogRate(rate);
    m_lastRawTime = c.RawTime;
    c.RawTimeSeen = true;

    double speed = c.SpeedKnots * KmhPerKnot;
    if (m_globals.Units.VelocityUnit == TUnitsOfMeasurement::Mph)
        speed /= KmPerMile;
    else if (m_globals.Units.VelocityUnit == TUnitsOfMeasurement::Knots)
        speed /= KmhPerKnot;
    c.Speed = speed;

    // The clock runs at the logger's rate: a lost packet lengthens one step, and the rate above halves for
    // it.
    if (m_packetTimed) {
        m_rate.Take(c.RawTime);
        m_clock.Clock().SetRate(m_rate.Rate(1.0 / m_clock.Clock().Period()));
    }
    TClockEvidence evidence;
    // Always km/h, whatever unit the user chose for display.
    evidence.SpeedKmh = c.SpeedKnots * KmhPerKnot;
    evidence.Latitude = c.Latitude;
    evidence.Longitude = c.Longitude;
    // A sample whose time jumped waits until the samples after it show where it lies.
    (void)m_clock.Next(m_packetTimed ? c.TimeOfDay : std::numeric_limits<double>::quiet_NaN(), evidence,
                       c.SpeedKnots, [this](double knots, const TClockTick& tick) { stepTo(tick, knots); });
    // Read after the clock has run, because stepTo() may just have lengthened the distance.
    c.Distance = m_globals.Units.DistanceUnit == TUnitsOfMeasurement::Feet ? c.DistanceMetres / MetresPerFoot
                                                                            : c.DistanceMetres;
}

void TZAVO_Comms::addStep(double fromKnots, double knots, double seconds)
{
    TComms& c = m_comms;
    if (knots >= MovingKnots && seconds > 0) {
        // Knots become metres per second: 36 knots are 18.52.
        const double from = fromKnots * KmhPerKnot / KmhPerMps;
        const double change = (knots - fromKnots) * KmhPerKnot / KmhPerMps;
        c.DistanceMetres = c.PreviousDistance + IntegrateSpeed(from, change, seconds).Distance;
    }
    c.PreviousDistance = c.DistanceMetres;
}

void TZAVO_Comms::stepTo(const TClockTick& tick, double knots)
{
    TComms& c = m_comms;
    // A bad time is skipped: the next step is taken from the sample before it.
    if (tick.Skip())
        return;
    // Across a hole the vehicle drove on, as the loader integrates it: the step is the time the clock took.
    if (tick.Kind != TClockStep::First) addStep(c.PreviousSpeedKnots, knots, tick.Step);
    // The first sample only sets this starting speed, as there is no interval before it to
    // integrate.
    c.PreviousSpeedKnots = knots;
}

float TZAVO_Comms::extraValue(std::uint32_t raw) const
{
    const TZAVOType& type = m_globals.ZAVOType;
    if (type.GPSRevision == 0)
        return 0.0f;
    if (wideExtraChannels(type))
        return std::bit_cast<float>(raw);
    // Packed float: a signed decimal exponent over a signed 24-bit mantissa with one digit before the point.
    const int exponent = static_cast<std::int8_t>(raw >> 24);
    std::int32_t mantissa = std::int32_t(raw & 0xFFFFFF);
    if (mantissa & 0x800000)
        mantissa -= 0x1000000;
    if (mantissa == 0)
        return 0.0f;
    // The digit count puts the decimal point after the first digit: 0x010004D2 has exponent 1 and
    // mantissa 1234, so 1.234 times 10 gives 12.34.
    const int digits = int(std::floor(std::log10(std::abs(double(mantissa))))) + 1;
    return float(mantissa / std::pow(10.0, digits - 1) * std::pow(10.0, exponent));
}

void TZAVO_Comms::decodeExtraChannels(const RawPacket& packet)
{
    TComms& c = m_comms;
    // Set even when the packet turns out bad or unreadable, so from here on the main packets leave
    // the slots alone.
    c.ExtraChannelsSeen = true;
    const std::optional<ExtraChannelFields> f = ::decodeExtraChannels(packet.Bytes);
    if (!f)
        return;
    c.ExtraPacketLength = std::int32_t(f->Length);
    c.ExtraChannelMask = f->Mask;
    // The IMU mask follows every extra-channel packet, a bad one too.
    if (m_variant == LinkVariant::Coastdown && ImuMaskChanged)
        ImuMaskChanged(f->Mask);
    if (!packet.CrcGood) {
        for (int n = 1; n <= 32; ++n)
            c.ExtraChannels[size_t(n)] = 0;
        ++c.ExtraChannelErrors;
        return;
    }
    c.ExtraChannelCount = f->Count;
    // Mask bit n - 1 belongs to slot n: a mask of 5 fills slots 1 and 3 and sets the others to 0.
    for (int n = 1; n <= 32; ++n)
        c.ExtraChannels[size_t(n)] = (f->Mask & (1u << (n - 1))) ? extraValue(f->Raw[size_t(n - 1)]) : 0.0f;
}

// The position lasts until the next good main packet, which writes both coordinates itself. A bad
// checksum zeroes them and counts among the same errors as a bad main packet.
void TZAVO_Comms::decodePosition(const RawPacket& packet)
{
    const std::optional<ReferencePositionFields> f = decodeReferencePosition(packet.Bytes);
    if (!f)
        return;
    if (!packet.CrcGood) {
        m_comms.Latitude = m_comms.Longitude = 0;
        ++m_comms.PacketErrors;
        return;
    }
    if (f->Count > 1) {
        m_comms.Longitude = f->Longitude;
        m_comms.Latitude = f->Latitude;
    }
}

} // namespace TestPrograms
