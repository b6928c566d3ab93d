#pragma once
// The 16-bit constants the units expect their unlock keys to be computed with: the key is the CRC-16 of the
// two seed bytes (high byte first) with the constant as polynomial. The simulated module uses these too, so
// they live apart from the codecs.
#include <cstdint>

namespace Ostrelle
{
/// Polynomial of the unlock key of the serial settings protocol.
inline constexpr std::uint16_t ModuleUnlockKey = 0x3D65;
/// Polynomial of the unlock key of the fast transfer protocol.
inline constexpr std::uint16_t FastUnlockKey = 0x8BB7;
} // namespace Ostrelle
