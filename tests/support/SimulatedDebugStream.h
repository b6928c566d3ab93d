#pragma once
// The logger's debug stream as the simulated logger sends it: frames of "$", byte 128, six bytes of its own,
// fourteen values as IEEE singles most significant byte first and two closing bytes, 66 bytes in all; any
// bytes may come before a frame, so a frame can start at any offset.
#include <QByteArray>

#include <array>

class SimulatedLogger;

namespace SimulatedDebugStream
{
inline constexpr int Values = 14;
/// One frame carrying \a values.
[[nodiscard]] QByteArray frame(const std::array<float, Values>& values);
/// Values 0.25 * (seed + n) for n = 0..13, each different from frame to frame.
[[nodiscard]] std::array<float, Values> sampleValues(int seed);
/// The line the terminal shows for a frame: "n - v  " for n = 1..14 with two decimals, then CR LF.
[[nodiscard]] QByteArray expectedLine(const std::array<float, Values>& values);
/// Sends \a noise, then the frame, through the simulator's faults.
void send(SimulatedLogger& logger, const std::array<float, Values>& values, const QByteArray& noise = {});
} // namespace SimulatedDebugStream
