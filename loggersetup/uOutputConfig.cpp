/*
 * Turns pulses per metre and maximum velocities into logger register words, and reads a pulse rate
 * back from them. PulseRegisters and PulsesFromRegisters are a pair and must share the same
 * factor, clock and truncation steps. SetPulsesPerMetre stores the first one's result in the
 * output model. Test velocities are converted by way of km/h and rounded half to even, while
 * register values are truncated.
 */
#include "uOutputConfig.h"

#include "uLoggerSettings.h"
#include "platform/RegionalSettings.h"


#include <cfenv>
#include <cmath>

namespace OutputConfig
{

namespace
{

constexpr double KmhPerMetrePerSecond = 3.6;
constexpr double KmhPerKnot = 1.852;
constexpr double KmhPerMile = 1.609344;
constexpr double RegisterFactor = 54.0;
// The largest 32-bit value; dividing it by b and truncating keeps Register1, the product of b and
// Register2, within 32 bits.
constexpr double RegisterSpan = 4294967295.0;
constexpr double AnalogueSpan = 4294967296.0;
constexpr double NewerCounterLimit = 16777215.0;
constexpr double OlderCounterLimit = 65536.0;
constexpr double NewerFullScale = 65535.0;
constexpr double OlderFullScale = 4095.0;
// Takes effect at the slowest threshold: 0.27 km/h truncates to 14 hundredths of a knot and is
// raised to 15.
constexpr std::int32_t LowestMinKnots = 15;

double kmhOf(double value, TTestUnit unit)
{
    switch (unit) {
    case TTestUnit::Mph:
        return value * KmhPerMile;
    case TTestUnit::Knots:
        return value * KmhPerKnot;
    case TTestUnit::Kmh:
        break;
    }
    return value;
}

double fromKmh(double kmh, TTestUnit unit)
{
    switch (unit) {
    case TTestUnit::Mph:
        return kmh / KmhPerMile;
    case TTestUnit::Knots:
        return kmh / KmhPerKnot;
    case TTestUnit::Kmh:
        break;
    }
    return kmh;
}

} // namespace

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(mode);
    return rounded;
}

// Here a is the pulse frequency per km/h and b the half-clock ticks per pulse at 1 km/h, times 54
// except for the slip sensor. With ppm 3.6 and a 1048576 Hz clock, b is 524288 x 54 = 28311552,
// Register2 is 151 and Register1 is 4275044352.
std::optional<TPulseRegisters> PulseRegisters(TOutputFamily family, double ppm, std::uint32_t clockHz,
                                              std::int32_t frequencyBlock, bool speedSource)
{
    if (!std::isfinite(ppm) || ppm <= 0 || clockHz == 0)
        return std::nullopt;
    const double c = clockHz;
    const double a = ppm / KmhPerMetrePerSecond;
    double b = 1.0 / a;
    b = b / (1.0 / (c / 2.0));
    if (family != TOutputFamily::SlipSensor)
        b = b * RegisterFactor;
    TPulseRegisters out;
    out.Register2 = std::trunc(RegisterSpan / b);
    out.Register1 = std::trunc(b * out.Register2);
    // A very low rate makes b exceed the span and leaves Register2 at 0; a b of 0 makes Register1
    // not finite.
    if (out.Register2 < 1 || !std::isfinite(out.Register1))
        return std::nullopt;
    const bool newer = family != TOutputFamily::SecondGeneration ||
                       frequencyBlock == static_cast<std::int32_t>(NewerFrequencyBlock);
    const double limit = newer ? NewerCounterLimit : OlderCounterLimit;
    // The slowest velocity whose half period still fits the counter. In the example above the
    // older limit gives 8 km/h (431 in the knots field), while the newer gives 0.03, raised to
    // 0.27.
    double minimum = 1.0 / (1.0 / c * limit * 2.0) / a;
    // The slip sensor returns before the truncation, and its knots field stays 0.
    if (family == TOutputFamily::SlipSensor) {
        if (speedSource)
            minimum = std::max(minimum, MovingThreshold) * KmhPerKnot;
        out.MinVelocity = minimum;
        return out;
    }
    minimum = std::trunc(minimum * 100.0) / 100.0;
    out.MinVelocity = std::max(minimum, MovingThreshold);
    out.MinVelocityKnots =
        std::max(static_cast<std::int32_t>(std::trunc(out.MinVelocity * 100.0 / KmhPerKnot)), LowestMinKnots);
    return out;
}

std::int32_t KnotsField(double kmh)
{
    return static_cast<std::int32_t>(std::trunc(kmh / KmhPerKnot * 100.0 + 0.5));
}

double FrequencyAtMax(double ppm, double maxVelocity)
{
    return std::trunc(ppm / KmhPerMetrePerSecond * maxVelocity * 1000.0) / 1000.0;
}

bool FrequencyTooHigh(double hz, std::int32_t frequencyBlock)
{
    return frequencyBlock != static_cast<std::int32_t>(NewerFrequencyBlock) && hz > OlderHardwareMaxHz;
}

// For 100 km/h the knots field is 5400 and Register1 795364; Register2 is then 65536 on the newer
// block and 1048831 on the older.
std::optional<TAnalogueRegisters> AnalogueRegisters(double maxVelocity, std::int32_t analogueBlock)
{
    TAnalogueRegisters out;
    out.MaxVelocity = std::min(maxVelocity, MaxAnalogueVelocity);
    out.MaxVelocityKnots = KnotsField(out.MaxVelocity);
    // Also keeps the divisions by k below from dividing by zero.
    if (out.MaxVelocityKnots <= 0)
        return std::nullopt;
    const double k = out.MaxVelocityKnots;
    out.Register1 = std::trunc(AnalogueSpan / k);
    const double fullScale =
        analogueBlock == static_cast<std::int32_t>(NewerAnalogueBlock) ? NewerFullScale : OlderFullScale;
    const double perKnot = fullScale / (k / 100.0);
    out.Register2 = std::trunc(out.Register1 / perKnot * 100.0);
    return out;
}

double PulsesFromRegisters(TOutputFamily family, double register1, double register2, std::uint32_t clockHz)
{
    const double divisor = family == TOutputFamily::SlipSensor ? register2 : RegisterFactor * register2;
    if (!(divisor > 0) || clockHz == 0)
        return 0.0;
    const double t = std::trunc(register1 / divisor);
    const double x = 1.0 / static_cast<double>(clockHz) * t * 2.0;
    if (!(x > 0) || !std::isfinite(x))
        return 0.0;
    return 1.0 / x * KmhPerMetrePerSecond;
}

std::optional<std::uint16_t> TestVelocityField(double value, TTestUnit unit)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double field = RoundHalfEven(kmhOf(value, unit) / KmhPerKnot * 100.0, 0);
    // Checked after rounding and before the cast, because converting a double outside the 16-bit
    // range is undefined.
    if (field < 0 || field > 65535.0)
        return std::nullopt;
    return static_cast<std::uint16_t>(field);
}

double ConvertTestVelocity(double value, TTestUnit from, TTestUnit to)
{
    // An unchanged unit returns the value as typed, without rounding it to two decimals.
    if (from == to)
        return value;
    return RoundHalfEven(fromKmh(kmhOf(value, from), to), 2);
}

std::optional<double> EditNumber(const QString& text)
{
    const std::optional<double> value = RegionalSettings::ReadNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<TPulseRegisters> SetPulsesPerMetre(TOP_ConfigFrequency& frequency, TOutputFamily family,
                                                 std::optional<double> ppm, std::uint32_t clockHz)
{
    const std::optional<TPulseRegisters> registers =
        ppm && *ppm != 0 ? PulseRegisters(family, *ppm, clockHz, frequency.Address) : std::nullopt;
    // The model is touched only after this check, so its rate and registers cannot disagree after
    // a rejected input.
    if (!registers)
        return std::nullopt;
    frequency.SetPulsesPerMetre(*ppm);
    frequency.SetRegister1(registers->Register1);
    frequency.SetRegister2(registers->Register2);
    frequency.SetMinVelocity(registers->MinVelocity);
    frequency.SetMinVelocityKnots(registers->MinVelocityKnots);
    return registers;
}

} // namespace OutputConfig
