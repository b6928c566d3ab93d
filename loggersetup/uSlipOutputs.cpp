/*
 * Converts the settings of two analogue and two pulse outputs between the values being edited and
 * the fields of the unit's image. A source is held as a position in the list from SourceList, so
 * an image must be built and read with the same list its positions were chosen from. BuildImage
 * turns analogue speeds into km/h and both ends into gain and offset; AnalogueFromBlock goes the
 * other way, and FrequencyFromBlock recomputes the pulse rate from the registers.
 */
#include "uSlipOutputs.h"

#include "uOutputConfig.h"
#include "uZAVOLSetupRules.h"

#include <algorithm>
#include <cmath>

namespace SlipOutputs
{

namespace
{

constexpr double KmhPerMetrePerSecond = 3.6;
constexpr ZAVOLRules::TVersion AccelerationsFrom{1, 2, 1};
constexpr int BuildDigits = 4;
constexpr int RollUnitType = 58;
constexpr int SpeedOnlyUnits[] = {39, 48, 50, 62};

} // namespace

QString ModuleVersionText(const QString& kindName, double firmware, std::uint16_t build)
{
    // The width of 5 counts the point and both decimals, so firmware 1.2 with build 7 ends in "
    // V01.20 Bld.0007".
    const QString version = QStringLiteral("%1").arg(firmware, 5, 'f', 2, QLatin1Char('0'));
    return kindName + QStringLiteral(" V") + version + QStringLiteral(" Bld.") +
           QStringLiteral("%1").arg(build, BuildDigits, 10, QLatin1Char('0'));
}

bool SpeedOnlyUnit(int unitType)
{
    return std::find(std::begin(SpeedOnlyUnits), std::end(SpeedOnlyUnits), unitType) != std::end(SpeedOnlyUnits);
}

std::vector<TSlipSource> SourceList(const QString& versionText, int unitType)
{
    const std::optional<ZAVOLRules::TVersion> version = ZAVOLRules::ParseVersion(versionText);
    std::vector<TSlipSource> list{TSlipSource::Speed};
    // A text that yields no version is treated like older firmware: the accelerations are left
    // out.
    if (version && version->atLeast(AccelerationsFrom))
        list.insert(list.end(), {TSlipSource::LateralAcceleration, TSlipSource::LongitudinalAcceleration});
    list.insert(list.end(), {TSlipSource::SlipAngle, TSlipSource::PitchAngle});
    // Cuts the last two entries, which at this point are slip and pitch angle. It must therefore
    // stay after their insertion and before the roll angle is added.
    if (SpeedOnlyUnit(unitType))
        list.resize(list.size() - 2);
    // Added last so that no earlier position shifts: its index is 3 without the accelerations and
    // 5 with them.
    if (unitType == RollUnitType)
        list.push_back(TSlipSource::RollAngle);
    return list;
}

const char* SourceKey(TSlipSource source)
{
    switch (source) {
    case TSlipSource::Speed: return "IDS_OPSRC_SPEED";
    case TSlipSource::LateralAcceleration: return "IDS_SLIPSRC_LATACC";
    case TSlipSource::LongitudinalAcceleration: return "IDS_SLIPSRC_LONGACC";
    case TSlipSource::SlipAngle: return "IDS_SLIPSRC_SLIP";
    case TSlipSource::PitchAngle: return "IDS_SLIPSRC_PITCH";
    case TSlipSource::RollAngle: return "IDS_SLIPSRC_ROLL";
    }
    return "IDS_OPSRC_SPEED";
}

TSourceUnit UnitOf(TSlipSource source)
{
    switch (source) {
    case TSlipSource::Speed: return TSourceUnit::Speed;
    case TSlipSource::LateralAcceleration:
    case TSlipSource::LongitudinalAcceleration: return TSourceUnit::G;
    default: break;
    }
    return TSourceUnit::Degrees;
}

std::optional<OutputConfig::TPulseRegisters> Pulses(double ppm, std::uint32_t clockHz, bool speedSource)
{
    return OutputConfig::PulseRegisters(OutputConfig::TOutputFamily::SlipSensor, ppm, clockHz, 0, speedSource);
}

double FrequencyAtMaximum(double ppm, double maximum)
{
    // ppm / 3.6 is the number of hertz per km/h: 100 pulses per metre at 180 km/h (50 m/s) make
    // 5000 Hz.
    return ppm / KmhPerMetrePerSecond * maximum;
}

std::optional<double> PulsesForFrequency(double hz, double maximum)
{
    // The finite test also catches a quotient that overflows because the maximum is tiny, and
    // input that is not a number.
    if (maximum == 0 || !std::isfinite(hz / maximum))
        return std::nullopt;
    return hz / maximum * KmhPerMetrePerSecond;
}

double ZeroVoltValue(double high, double minusFive)
{
    // 0 V is the middle of the span: 200 at +5 V and -100 at -5 V give -100 + 150 = 50.
    return minusFive + (high - minusFive) / 2.0;
}

double MinusFiveValue(double high, double zeroVolt)
{
    // Mirrors the upper half of the span below 0 V: 200 at +5 V and 50 at 0 V give 50 - 150 =
    // -100.
    return zeroVolt - (high - zeroVolt);
}

TSlipAnalogueWork AnalogueFromEdits(double high, double low, std::uint32_t source, bool speedSource)
{
    // From here on Low means the -5 V end for every source, so BuildImage needs no case for how it
    // was typed.
    const double minusFive = speedSource ? MinusFiveValue(high, low) : low;
    return {static_cast<float>(high), static_cast<float>(minusFive), source};
}

bool IsSpeed(const std::vector<TSlipSource>& sources, std::uint32_t index)
{
    // The bound is tested first, because the index may come from a block read back and lie past
    // the end of this list.
    return index < sources.size() && sources[index] == TSlipSource::Speed;
}

std::optional<OutputBlocks::TSlipImage> BuildImage(const TSlipOutputsWork& work,
                                                   const std::vector<TSlipSource>& sources, double (*toKmh)(double))
{
    OutputBlocks::TSlipImage image;
    for (std::size_t n = 0; n < 2; ++n) {
        const TSlipAnalogueWork& a = work.Analogue[n];
        const bool speed = IsSpeed(sources, a.Source);
        // Both ends are converted before the gain and offset are worked out, since those two are
        // stored in terms of km/h. The pulse limits further down are copied without conversion.
        const auto high = static_cast<float>(speed ? toKmh(a.High) : a.High);
        const auto low = static_cast<float>(speed ? toKmh(a.Low) : a.Low);
        const std::optional<std::pair<float, float>> scale = OutputBlocks::SlipGainOffset(high, low);
        // One analogue output without a valid scale rejects the whole image, so a caller never
        // gets one that is partly filled.
        if (!scale)
            return std::nullopt;
        image.Analogue[n] = {scale->first, scale->second, a.Source};
        const TSlipFrequencyWork& f = work.Frequency[n];
        // The registers' integer parts; the doubles never exceed 32 bits when made from a pulse rate.
        image.Frequency[n] = {static_cast<std::uint32_t>(std::clamp(f.Register1, 0.0, 4294967295.0)),
                              static_cast<std::uint32_t>(std::clamp(f.Register2, 0.0, 4294967295.0)),
                              static_cast<float>(f.Minimum), static_cast<float>(f.Maximum), f.Source};
    }
    return image;
}

TSlipAnalogueWork AnalogueFromBlock(const OutputBlocks::TSlipAnalogue& block, const std::vector<TSlipSource>& sources,
                                    double (*toDisplay)(double))
{
    auto [high, low] = OutputBlocks::SlipValues(block.Gain, block.Offset);
    if (IsSpeed(sources, block.Source)) {
        high = static_cast<float>(toDisplay(high));
        low = static_cast<float>(toDisplay(low));
    }
    return {high, low, block.Source};
}

TSlipFrequencyWork FrequencyFromBlock(const OutputBlocks::TSlipFrequency& block, std::uint32_t clockHz)
{
    TSlipFrequencyWork work;
    work.Register1 = block.Register1;
    work.Register2 = block.Register2;
    work.Minimum = block.Minimum;
    work.Maximum = block.Maximum;
    work.Source = block.Source;
    work.PulsesPerMetre = OutputConfig::PulsesFromRegisters(OutputConfig::TOutputFamily::SlipSensor, block.Register1,
                                                            block.Register2, clockHz);
    // Needs the pulse rate and the maximum set above, so it has to come after them.
    work.FrequencyAtMax = FrequencyAtMaximum(work.PulsesPerMetre, work.Maximum);
    return work;
}

} // namespace SlipOutputs
