#pragma once
// A simulated vehicle CAN interface module's reading of one vehicle message: the channel's four parameter
// words say where the signal sits (word 1/2 identifier, word 3 length x 256 + start, word 4 0x80 Intel,
// 0x40 signed, 0x20 64-bit float, 0x10 32-bit float) and the value is raw x scale + offset. Start bits name
// the least significant bit: Intel bit k of byte b is 8b + k, Motorola bit k of byte b is 8(7 - b) + k, the
// Motorola signal growing towards byte 0.
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace SimulatedVehicleCan
{
/// The value of the signal in an 8-byte frame (shorter frames read as zero-filled).
[[nodiscard]] double decode(const std::array<std::uint16_t, 4>& words, double scale, double offset,
                            QByteArrayView frame);
} // namespace SimulatedVehicleCan
