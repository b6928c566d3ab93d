#pragma once
// The arithmetic of the output configuration windows: pulses per metre and maximum velocity into the
// register words of the pulse output, the analogue output's registers, the pulse rate read back from its
// registers, and the test velocity of the output test mode. Registers are truncated (never rounded): the
// logger's counters take the integer part of each step exactly as computed here.
#include <QString>

#include <cstdint>
#include <optional>

class TOP_ConfigFrequency;

namespace OutputConfig
{

inline constexpr std::uint32_t NewerFrequencyBlock = 132;
inline constexpr std::uint32_t NewerAnalogueBlock = 144;
inline constexpr double MovingThreshold = 0.27; ///< km/h
inline constexpr double MaxAnalogueVelocity = 400.0;
inline constexpr double OlderHardwareMaxHz = 25000.0;

/// Which output hardware the registers are for.
enum class TOutputFamily {
    SecondGeneration, ///< counter limit by block address, factor 54
    ThirdGeneration,  ///< counter limit always 16777215, factor 54
    SlipSensor        ///< no factor 54
};

/// The pulse output as pulses per metre make it.
struct TPulseRegisters {
    double Register1 = 0;
    double Register2 = 0;
    double MinVelocity = 0;          ///< km/h (slip sensor: in the source's unit)
    std::int32_t MinVelocityKnots = 0; ///< knots x 100 (not for the slip sensor)
};

/// Registers and minimum velocity of pulses per metre ppm (> 0) at output clock clockHz; frequencyBlock
/// tells the older hardware apart. speedSource matters only to the slip sensor. Nothing for a pulse rate
/// or clock that leaves no register (0, negative, not finite).
[[nodiscard]] std::optional<TPulseRegisters> PulseRegisters(TOutputFamily family, double ppm, std::uint32_t clockHz,
                                                            std::int32_t frequencyBlock, bool speedSource = true);

/// Takes pulses per metre ppm into a pulse output: the rate, its registers and minimum velocity. Nothing, and
/// the output as it was, when ppm is missing, 0 or leaves no register.
std::optional<TPulseRegisters> SetPulsesPerMetre(TOP_ConfigFrequency& frequency, TOutputFamily family,
                                                 std::optional<double> ppm, std::uint32_t clockHz);

/// knots x 100 of a velocity in km/h, rounded to the nearest hundredth of a knot.
[[nodiscard]] std::int32_t KnotsField(double kmh);
/// Frequency at the maximum velocity in Hz, truncated to thousandths.
[[nodiscard]] double FrequencyAtMax(double ppm, double maxVelocity);
/// The older hardware cannot make more than 25 kHz.
[[nodiscard]] bool FrequencyTooHigh(double hz, std::int32_t frequencyBlock);

/// The analogue output of the second generation (0-5 V from 0 to its maximum velocity).
struct TAnalogueRegisters {
    double MaxVelocity = 0; ///< km/h, at most 400
    std::int32_t MaxVelocityKnots = 0;
    double Register1 = 0;
    double Register2 = 0;
};
/// Nothing when the velocity is below a hundredth of a knot (no register can be made of it).
[[nodiscard]] std::optional<TAnalogueRegisters> AnalogueRegisters(double maxVelocity, std::int32_t analogueBlock);

/// Pulses per metre of stored registers (0 when they make none).
[[nodiscard]] double PulsesFromRegisters(TOutputFamily family, double register1, double register2,
                                         std::uint32_t clockHz);

/// Velocity units of the test window's radio group.
enum class TTestUnit { Kmh = 0, Mph = 1, Knots = 2 };
/// A test velocity in knots x 100 (halves to even); nothing above what 16 bits hold or below 0.
[[nodiscard]] std::optional<std::uint16_t> TestVelocityField(double value, TTestUnit unit);
/// A velocity from one unit into another, rounded to two decimals (halves to even).
[[nodiscard]] double ConvertTestVelocity(double value, TTestUnit from, TTestUnit to);
/// Round half to even to the given number of decimals.
[[nodiscard]] double RoundHalfEven(double value, int decimals);

/// A typed number as the windows take it: '.' or the locale's separator; nothing for anything else.
[[nodiscard]] std::optional<double> EditNumber(const QString& text);

} // namespace OutputConfig
