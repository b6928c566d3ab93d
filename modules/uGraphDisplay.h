#pragma once
// The graph display's settings (module kind 30): five bytes at display address 256 (direction, time base,
// velocity range, graph mode, units), read and written through the display exchange after the same unlock
// as the multi-function display's.
#include "uMFDExchange.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace MFD
{
inline constexpr std::uint32_t GraphSettingsAddress = 256;
inline constexpr int GraphSettingsBytes = 5;
/// How many entries each list offers: direction, time base, velocity range, mode, units.
inline constexpr int GraphListSizes[GraphSettingsBytes] = {2, 4, 5, 2, 2};

/// The list indexes: direction (0 left hand, 1 right hand), time base, velocity range, mode, units.
struct TGraphSettings {
    std::array<int, GraphSettingsBytes> Index{};
    bool operator==(const TGraphSettings&) const = default;
};

/// The settings from the read's reply (its first byte, then the five bytes). A reply not starting with 5, or
/// any index outside its list, gives index 0 everywhere.
[[nodiscard]] TGraphSettings GraphSettingsFromReply(const QByteArray& reply);

class TGraphDisplay
{
public:
    explicit TGraphDisplay(TDisplayExchange& exchange) : m_exchange(exchange) {}
    /// Unlock, then the settings read; nullopt when an exchange failed. seed takes the unlock's seed.
    std::optional<TGraphSettings> ReadSettings(std::uint32_t& seed, const bool* abort = nullptr);
    /// Writes the five bytes at 256, then stores them (command 21).
    bool Apply(const TGraphSettings& settings);

private:
    TDisplayExchange& m_exchange;
};
} // namespace MFD
