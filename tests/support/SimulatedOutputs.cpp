/*
 * Works out what a meter would read from the logger's current memory and forced velocity, afresh
 * on each call, so a changed block shows at once. volts() and hertz() give 0 outside test mode.
 * The logger is held by reference and must outlive this object.
 */
#include "SimulatedOutputs.h"

#include "SimulatedLoggerSettings.h"

#include <QByteArray>

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{

constexpr std::uint32_t AnalogueBlocks = 3898;
constexpr int OutputAnalogueBlockSize = 13;
constexpr std::uint32_t TestCell = 3906;
constexpr std::uint32_t PulseBlock = 132;
constexpr std::uint32_t OutputVoltageBlock = 144;
constexpr int TestModeOn = 255;
constexpr double KmhPerKnot = 1.852;
constexpr double FullScaleVolts = 5.0;

std::uint32_t le32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}

std::uint32_t be(const QByteArray& b, int at, int width)
{
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}

float single(const QByteArray& b, int at)
{
    return std::bit_cast<float>(le32(b, at));
}

} // namespace

bool SimulatedOutputs::inTestMode() const
{
    return m_logger.OutputTestMode == TestModeOn;
}

double SimulatedOutputs::debugKmh() const
{
    // Hundredths of a knot: 1000 gives 18.52 km/h; a negative velocity counts as standstill.
    return m_logger.DebugVelocity < 0 ? 0.0 : m_logger.DebugVelocity / 100.0 * KmhPerKnot;
}

double SimulatedOutputs::volts(int output) const
{
    if (!inTestMode())
        return 0.0;
    double v = 0.0;
    if (m_family == Family::ThirdGeneration) {
        const QByteArray block =
            m_logger.bytes(AnalogueBlocks + static_cast<std::uint32_t>((output - 1) * OutputAnalogueBlockSize), OutputAnalogueBlockSize);
        // Cell 3906 is byte 8 of output 1's block (3898 + 8), and output 2 uses the same cell with
        // its own gain and offset.
        const double cell = single(m_logger.bytes(TestCell, 4), 0);
        v = single(block, 0) * cell + single(block, 4);
    } else {
        // The limit shares the raw velocity's scale: 5400 against 10800 gives 2.5 V.
        const double maxKnots = be(m_logger.bytes(OutputVoltageBlock, 12), 10, 2);
        v = maxKnots > 0 ? FullScaleVolts * (m_logger.DebugVelocity / maxKnots) : 0.0;
    }
    return std::clamp(v, 0.0, FullScaleVolts);
}

double SimulatedOutputs::hertz() const
{
    if (!inTestMode())
        return 0.0;
    const QByteArray block = m_logger.bytes(PulseBlock, 12);
    const double r1 = be(block, 0, 4);
    const double r2 = be(block, 4, 4);
    // Registers 972000000 and 100 give n = 180000. A zero divisor or quotient ends in 0 Hz,
    // avoiding a division by zero below.
    const double n = r2 > 0 ? std::trunc(r1 / (54.0 * r2)) : 0.0;
    if (n <= 0)
        return 0.0;
    // The counter halves the clock; n counts per metre per second of the pulse rate.
    const double pulsesPerMetre = 3.6 * m_clockHz / (2.0 * n);
    // With n = 180000 at 40 MHz this is 400 pulses per metre, so 36 km/h gives 4000 Hz.
    return pulsesPerMetre / 3.6 * debugKmh();
}
