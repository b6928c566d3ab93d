#pragma once
// Constants of the logger link that the program and the simulated logger must agree on.
#include <cstdint>

namespace LinkConstants
{

/// Polynomial of the CRC-16 that turns the logger's unlock seed into its key. It is a property of the
/// logger firmware, not of the frame protocol; change it here and both the program and the simulated logger
/// follow.
inline constexpr int UnlockKeyPolynomial = 0x8005;

/// Serial line of the logger.
inline constexpr std::int32_t BaudRate = 115200;
inline constexpr std::int64_t ReadBufferSize = 131072;

/// A silent link is reported after this long without a receive event.
inline constexpr int NoCommsIntervalMs = 2000;
/// How long one wait for a reply lasts unless a caller changes it.
inline constexpr int DefaultReplyTimeoutMs = 1500;

/// Input-queue size above which the live windows are no longer fed, by USB port kind 0..5.
[[nodiscard]] constexpr int queueThresholdFor(int usbPortKind)
{
    switch (usbPortKind) {
    case 2:
        return 4096;
    case 3:
    case 4:
        return 6144;
    case 5:
        return 8192;
    default:
        return 32768;
    }
}

} // namespace LinkConstants
