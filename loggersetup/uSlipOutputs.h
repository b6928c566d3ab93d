#pragma once
// The slip-angle sensor's four outputs as its output window works them out: the sources a unit offers (by
// its firmware version and unit type), the pulse outputs' register words, the analogue outputs' gain and
// offset, and the 80-byte output image (uOutputBlocks) built from the window's values and read back into
// them. An analogue output spans -5 V to +5 V; a speed source is shown by its values at +5 V and 0 V, every
// other source by its values at +5 V and -5 V, while the unit always holds the -5 V end. Speeds are km/h in
// the unit and in the working copies of the pulse outputs, the display unit on the screen.
#include "uOutputBlocks.h"
#include "uOutputConfig.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace SlipOutputs
{

/// Module addresses of the output image (two analogue blocks, then two frequency blocks).
inline constexpr std::uint16_t ImageAddress = 448;
inline constexpr std::uint16_t FrequencyAddress = ImageAddress + OutputBlocks::SlipFrequencyOffset;
/// Where the module takes a forced test value of an output (output 1 or 2), most significant byte first.
[[nodiscard]] constexpr std::uint16_t ModuleAnalogueTestAddress(int output)
{
    return static_cast<std::uint16_t>(ImageAddress + OutputBlocks::SlipAnalogueBlockLength * (output - 1));
}
[[nodiscard]] constexpr std::uint16_t ModuleFrequencyTestAddress(int output)
{
    return static_cast<std::uint16_t>(FrequencyAddress + OutputBlocks::SlipFrequencyBlockLength * (output - 1));
}

enum class TSlipSource { Speed, LateralAcceleration, LongitudinalAcceleration, SlipAngle, PitchAngle, RollAngle };

/// A module's version text: kind name + " V" + firmware "00.00" + " Bld." + build "0000".
[[nodiscard]] QString ModuleVersionText(const QString& kindName, double firmware, std::uint16_t build);

/// Unit types that drive their outputs from speed alone (39, 48, 50, 62): no angles offered, Speed forced.
[[nodiscard]] bool SpeedOnlyUnit(int unitType);
/// The sources one list offers, in list order (the index written to the unit is the position); the
/// accelerations come with version 01.02.0001 (ZAVOLRules::ParseVersion of versionText).
/// unitType: the logger's unit type code, or in module mode the module's kind.
[[nodiscard]] std::vector<TSlipSource> SourceList(const QString& versionText, int unitType);
/// Translation key of a source's name.
[[nodiscard]] const char* SourceKey(TSlipSource source);

enum class TSourceUnit { Speed, G, Degrees };
[[nodiscard]] TSourceUnit UnitOf(TSlipSource source);

// ---- pulse outputs ----

/// One pulse output's working copy.
struct TSlipFrequencyWork {
    double PulsesPerMetre = 0;
    double FrequencyAtMax = 0; ///< Hz
    double Register1 = 0;
    double Register2 = 0;
    double Maximum = 0; ///< km/h for a speed source
    double Minimum = 0; ///< km/h for a speed source
    std::uint32_t Source = 0;
};
/// Registers and minimum of pulses per metre ppm at the output clock; nothing when ppm makes none.
[[nodiscard]] std::optional<OutputConfig::TPulseRegisters> Pulses(double ppm, std::uint32_t clockHz, bool speedSource);
/// Hz at the maximum: ppm / 3.6 x maximum.
[[nodiscard]] double FrequencyAtMaximum(double ppm, double maximum);
/// Pulses per metre that make hz at the maximum; nothing for a maximum of 0.
[[nodiscard]] std::optional<double> PulsesForFrequency(double hz, double maximum);

// ---- analogue outputs ----

/// One analogue output as the unit holds it, in display units: value at +5 V, value at -5 V, source.
struct TSlipAnalogueWork {
    float High = 0;
    float Low = 0; ///< at -5 V
    std::uint32_t Source = 0;
};
/// A speed output's low edit shows its 0 V value: the -5 V value turned into it, and back.
[[nodiscard]] double ZeroVoltValue(double high, double minusFive);
[[nodiscard]] double MinusFiveValue(double high, double zeroVolt);
/// The working copy of the edits: high and low as typed (a speed source's low is its 0 V value).
[[nodiscard]] TSlipAnalogueWork AnalogueFromEdits(double high, double low, std::uint32_t source, bool speedSource);

// ---- the image ----

/// The outputs as the window holds them.
struct TSlipOutputsWork {
    std::array<TSlipAnalogueWork, 2> Analogue{};
    std::array<TSlipFrequencyWork, 2> Frequency{};
};
/// The image's fields: analogue gain and offset from +5 V and -5 V values (a speed source's converted from
/// the display unit to km/h with toKmh), registers, minimum and maximum as held (km/h for speed). Nothing
/// when an analogue output's +5 V value is not above its -5 V value.
[[nodiscard]] std::optional<OutputBlocks::TSlipImage> BuildImage(const TSlipOutputsWork& work,
                                                                 const std::vector<TSlipSource>& sources,
                                                                 double (*toKmh)(double));
/// An analogue block back in display units (gain 0 gives 1 and 0).
[[nodiscard]] TSlipAnalogueWork AnalogueFromBlock(const OutputBlocks::TSlipAnalogue& block,
                                                  const std::vector<TSlipSource>& sources,
                                                  double (*toDisplay)(double));
/// A frequency block back into a working copy (pulses per metre from the registers at the clock).
[[nodiscard]] TSlipFrequencyWork FrequencyFromBlock(const OutputBlocks::TSlipFrequency& block, std::uint32_t clockHz);
/// Whether list entry index is a speed (an index past the list counts as none).
[[nodiscard]] bool IsSpeed(const std::vector<TSlipSource>& sources, std::uint32_t index);

} // namespace SlipOutputs
