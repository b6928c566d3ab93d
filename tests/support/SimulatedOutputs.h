#pragma once
// The outputs of a simulated logger in output test mode: what a meter on them would read, worked out from
// the blocks written into its memory and the values forced on it, the simulator's own reading of the layouts
// (never the program's codecs). Third generation: 13-byte analogue blocks (gain, offset, unused singles least
// significant byte first, source code) at 3898 and the test value cell (single) at 3906; the pulse block
// (registers most significant byte first) at 132 and the debug velocity. Second generation: the pulse and
// 0-5 V blocks and the debug velocity.
#include <cstdint>

class SimulatedLoggerSettings;

class SimulatedOutputs
{
public:
    enum class Family { SecondGeneration, ThirdGeneration };

    SimulatedOutputs(const SimulatedLoggerSettings& logger, Family family, std::uint32_t clockHz = 40000000)
        : m_logger(logger), m_family(family), m_clockHz(clockHz)
    {
    }

    /// True while the logger is in output test mode.
    [[nodiscard]] bool inTestMode() const;
    /// Volts on analogue output n (1, 2), 0 outside test mode; held within 0..5.
    [[nodiscard]] double volts(int output = 1) const;
    /// Hertz on the pulse output, 0 outside test mode.
    [[nodiscard]] double hertz() const;

private:
    [[nodiscard]] double debugKmh() const;

    const SimulatedLoggerSettings& m_logger;
    Family m_family;
    std::uint32_t m_clockHz;
};
