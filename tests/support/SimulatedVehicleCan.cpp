/*
 * Extracts one signal from a CAN frame bit by bit, then interprets the bits as a float, signed or
 * unsigned number before scaling.
 */
#include "SimulatedVehicleCan.h"

#include <bit>

namespace SimulatedVehicleCan
{
namespace
{
bool bitAt(QByteArrayView frame, int byte, int bit)
{
    // Motorola positions of 64 and above give a negative byte index, which reads as zero here.
    if (byte < 0 || byte >= frame.size())
        return false;
    return (static_cast<std::uint8_t>(frame[byte]) >> bit) & 1;
}
} // namespace

double decode(const std::array<std::uint16_t, 4>& words, double scale, double offset, QByteArrayView frame)
{
    const int start = words[2] & 0xFF;
    const int length = words[2] >> 8;
    const bool intel = (words[3] & 0x80) != 0;
    std::uint64_t raw = 0;
    for (int i = 0; i < length && i < 64; ++i) {
        const int position = start + i;
        // With start 8 and length 16, Motorola takes the low eight bits from byte 6 and the high
        // eight from byte 5.
        const int byte = intel ? position / 8 : 7 - position / 8;
        if (bitAt(frame, byte, position % 8))
            raw |= std::uint64_t{1} << i;
    }
    // A set top bit is extended upwards: 0xFE at length 8 becomes -2. Length 64 skips this, since
    // shifting by 64 is undefined.
    double value = 0;
    if (words[3] & 0x20)
        value = std::bit_cast<double>(raw);
    else if (words[3] & 0x10)
        value = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
    else if ((words[3] & 0x40) && length > 0 && length < 64 && (raw >> (length - 1)) & 1)
        value = static_cast<double>(static_cast<std::int64_t>(raw | (~std::uint64_t{0} << length)));
    else if (words[3] & 0x40)
        value = static_cast<double>(static_cast<std::int64_t>(raw));
    else
        value = static_cast<double>(raw);
    return value * scale + offset;
}
} // namespace SimulatedVehicleCan
