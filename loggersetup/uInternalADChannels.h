#pragma once
// The four internal analogue channels of third-generation loggers on the set-up form: their Log and Serial
// ticks (bits 12 to 15 of the log and serial masks, counted as module channels against the capacity), the
// reading of their names, and the two-point calibration against 5 V and 12 V references that writes each
// channel's gain and offset.
//
// Calibration block per channel c at 3924 + 43 c: gain (8-byte double), offset (8-byte double), least
// significant byte first; the name is 10 characters at 3948 + 43 c.
// Commands (frames with start byte, 5 bytes): 30 "calibration offered?" (reply FF, status, CRC; status 1 yes),
// 28 "take a reading" (status 1 done), 29 "fetch the reading" (FF, status, four doubles, CRC).
#include "uLoggerSettings.h"
#include "uSettingsMemory.h"

#include "link/uLinkVerdict.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TCommandLayer;
class TLoggerCommands;

namespace InternalAD
{
inline constexpr int Channels = 4;
inline constexpr int FirstMaskBit = 12;
inline constexpr std::uint32_t MaskBits = 0xF000;
inline constexpr std::uint32_t GainBase = 3924;
inline constexpr std::uint32_t OffsetBase = 3932;
inline constexpr std::uint32_t NameBase = 3948;
inline constexpr std::uint32_t Stride = 43;
inline constexpr int NameLength = 10;

inline constexpr std::uint8_t OfferCommand = 30;
inline constexpr std::uint8_t ReadingCommand = 28;
inline constexpr std::uint8_t FetchCommand = 29;
inline constexpr std::uint8_t FrameLength = 5;
inline constexpr int AckReplyLength = 4;
inline constexpr int FetchReplyLength = 36;
inline constexpr int Waits = 3;
inline constexpr std::uint8_t StatusYes = 1;
/// The logger's readings are 500 times the counts the limits speak of.
inline constexpr double ReadingDivisor = 500.0;

inline constexpr double FiveMin = 702992;
inline constexpr double FiveMax = 841525;
inline constexpr double TwelveMin = 1681088;
inline constexpr double TwelveMax = 1859998;
/// Progress steps of the writes: one per byte and one per channel.
inline constexpr int WriteSteps = Channels * 17;
} // namespace InternalAD

// ---- the grid's ticks ----

[[nodiscard]] bool InternalADLogged(const TZAVO_Info& info, int channel);
[[nodiscard]] bool InternalADSerial(const TZAVO_Info& info, int channel);
/// Logged module channels of the slots plus the logged internal channels.
[[nodiscard]] int ThirdGenerationModuleChannels(const TZAVO_Info& info);
/// Counts both channel counts afresh from the masks and the slots (the internal channels are module
/// channels here, not standard ones), so no fill or refresh can make them drift.
void RecountThirdGenerationChannels(TZAVO_Info& info);

/// What ticking or unticking a Log box did.
enum class TLogTick { Done, RefusedAtCapacity };
/// Log ticked: refused when the module channels have reached the capacity, else the bit is set and both
/// counts go up. Unticked: the log and serial bits are cleared and both counts go down.
[[nodiscard]] TLogTick SetInternalADLogged(TZAVO_Info& info, int channel, bool logged);
void SetInternalADSerial(TZAVO_Info& info, int channel, bool serial);

/// A name from the bytes read: up to the first zero, at most 10 characters.
[[nodiscard]] QString InternalADName(QByteArrayView bytes);

// ---- calibration ----

/// A reading of the four channels from a fetch reply's status and data; nothing when it is short.
[[nodiscard]] std::optional<std::array<double, 4>> DecodeCalibrationReading(QByteArrayView statusAndData);

struct TChannelVerdict {
    bool FiveGood = true;
    bool TwelveGood = true;
    [[nodiscard]] bool good() const { return FiveGood && TwelveGood; }
};
/// The limits check, bounds included.
[[nodiscard]] std::array<TChannelVerdict, 4> CheckCalibration(const std::array<double, 4>& low,
                                                              const std::array<double, 4>& high);
/// The failed channels as "1, 3"; empty when none failed.
[[nodiscard]] QString FailedChannels(const std::array<TChannelVerdict, 4>& verdicts);

struct TGainOffset {
    double Gain = 0.0;
    double Offset = 0.0;
};
/// gain = (v12 - v5) / (high - low), offset = v5 - low x gain; nothing when the two readings are equal or
/// the result is no finite number (it would be written into the logger).
[[nodiscard]] std::optional<TGainOffset> CalibrationValues(double v5, double v12, double low, double high);
/// The sixteen single-byte writes of a channel: gain bytes, then offset bytes.
[[nodiscard]] std::vector<TMemoryWrite> CalibrationWrites(int channel, const TGainOffset& values);

/// The calibration's exchanges with the logger.
class TInternalADCalibration
{
public:
    TInternalADCalibration(TCommandLayer& layer, TLoggerCommands& commands) : m_layer(layer), m_commands(commands) {}

    /// Whether the logger offers the calibration (no reply: not offered).
    [[nodiscard]] bool Offered();
    /// The four names; a name that does not come stays empty.
    [[nodiscard]] std::array<QString, 4> ReadNames();

    /// Takes and fetches one reading (counts, already divided); the status tells what failed.
    struct TReading {
        std::array<double, 4> Counts{};
        TLinkStatus Status;
    };
    [[nodiscard]] TReading TakeReading();

    /// Writes the channels' values; stops at the first byte the logger does not take, so no gain or
    /// offset is left half written past it and no later channel is touched. step runs after each byte
    /// and once after each channel. Failed channel (0-3) in FailedChannel, -1 when all went.
    TLinkStatus WriteCalibration(const std::array<std::optional<TGainOffset>, 4>& values,
                                 const std::function<void()>& step);
    int FailedChannel = -1;

private:
    TCommandLayer& m_layer;
    TLoggerCommands& m_commands;
};
