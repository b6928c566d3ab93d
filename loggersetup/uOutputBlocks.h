#pragma once
// The output blocks in the logger's settings memory, read and written through the same codec so a block
// read and written back is unchanged. Every multi-byte value is least significant byte first, as all
// settings memory is.
//
// Voltage / frequency block (12 bytes at the output's address): register word 1 (u32), register word 2
// (u32), minimum velocity (u16, knots x 100), maximum velocity (u16, knots x 100), unlike the rest of the
// settings memory most significant byte first (BlockByteOrder), read and written alike.
// Third-generation analogue block of the output window (13 bytes, 2 in a row): gain (float), offset (float),
// 0.0 (float), source code (source index + 4).
// Slip-angle sensor image (80 bytes): two 16-byte analogue blocks (gain, offset, test value, source u32),
// then two 24-byte frequency blocks (register 1, register 2, minimum, maximum, test value, source u32).
// Analogue blocks of the third generation (2 x 16 bytes): gain (float), offset (float), unused (4), source
// (i32). Their frequency blocks (2 x 24 bytes): register 1 (u32), register 2 (u32), minimum (float),
// maximum (float), unused (4), source (i32).
// Level block (18 bytes at 691): source code, flags (condition << 1 | valid), threshold (double),
// hysteresis (double).
#include "uLoggerSettings.h"
#include "uSettingsMemory.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace OutputBlocks
{

inline constexpr int BlockLength = 12;
inline constexpr int AnalogueBlockLength = 16;
inline constexpr int AnalogueBlocksLength = 2 * AnalogueBlockLength;
inline constexpr int FrequencyBlockLength = 24;
inline constexpr int FrequencyBlocksLength = 2 * FrequencyBlockLength;
inline constexpr int LevelBlockLength = 18;
inline constexpr std::uint32_t LevelAddress = 691;
inline constexpr double KmhPerKnot = 1.852;

enum class OutputKind { Voltage = 0, Frequency = 1 };

/// The four raw fields of a 12-byte block.
struct TOutputBlock {
    std::uint32_t Register1 = 0;
    std::uint32_t Register2 = 0;
    std::uint16_t MinKnots = 0; ///< knots x 100
    std::uint16_t MaxKnots = 0;
    bool operator==(const TOutputBlock&) const = default;
};

/// The kind's defaults, which replace a field of 0 or all ones.
[[nodiscard]] TOutputBlock DefaultBlock(OutputKind kind);
/// The block's fields with 0 / all-ones fields replaced by the defaults; the defaults when the bytes are
/// short (no reply).
[[nodiscard]] TOutputBlock DecodeBlock(OutputKind kind, QByteArrayView bytes);
/// The 12 bytes of an output's registers and knots fields (doubles truncated, low 32 bits kept).
[[nodiscard]] QByteArray EncodeBlock(const TOP_Config& output);
/// knots x 100 -> km/h truncated to two decimals.
[[nodiscard]] double KnotsFieldToKmh(std::uint16_t field);
/// Puts a decoded block into the output: registers, both velocities and both knots fields; for the
/// frequency output also the pulse rate from the logger's clock (0 when it cannot be worked out).
void ApplyBlock(OutputKind kind, const TOutputBlock& block, std::uint32_t clockFrequency, TOP_Config& output);
/// Byte order of the 12-byte voltage / frequency block.
enum class ByteOrder { LeastSignificantFirst, MostSignificantFirst };
inline constexpr ByteOrder BlockByteOrder = ByteOrder::MostSignificantFirst;

/// The block's writes in the logger's order: register 1 at the address, register 2 at +4, minimum at +8,
/// maximum at +10. Nothing when the address is not known (0): writing there would hit the firmware area.
[[nodiscard]] std::optional<std::vector<TMemoryWrite>> BlockWrites(const TOP_Config& output);

/// Decodes the two analogue blocks into the outputs; false (nothing changed) when the bytes are short.
/// speedToDisplay converts km/h into the display unit for sources of speed.
bool ApplyAnalogueBlocks(QByteArrayView bytes, std::array<TOP_ConfigZVLAnalogue, 2>& outputs,
                         double (*speedToDisplay)(double));
/// Decodes the two third-generation frequency blocks; false (nothing changed) when short.
bool ApplyFrequencyBlocks(QByteArrayView bytes, std::array<TOP_ConfigFrequency, 2>& outputs);

// ---- level output ----
/// The logger's code of a source-list index: below 19 the same, 19-20 +4, 21-22 +7, 23 up +9; 255 none.
[[nodiscard]] std::uint8_t LevelSourceCode(std::uint8_t listIndex);
/// The list index of a logger code; nothing for a code no list entry makes.
[[nodiscard]] std::optional<std::uint8_t> LevelSourceIndex(std::uint8_t code);
/// List index 23 and up: a logged module channel.
inline constexpr std::uint8_t FirstModuleSourceIndex = 23;
inline constexpr std::uint8_t FirstModuleSourceCode = 32;

struct TLevelUnits {
    std::uint8_t VelocityUnit = 1; ///< 0 mph, 1 km/h, 2 knots
    bool DistanceInFeet = false;
};
/// The 18 bytes of the level output. sourceListCount is the number of entries in the output window's source
/// list; a source at or beyond the last entry is written as "none".
[[nodiscard]] QByteArray EncodeLevelBlock(const TOP_ConfigZVLLevel& level, int sourceListCount,
                                          const TLevelUnits& units);

/// The level output from its 18 bytes, the source as a list index (none while the output is switched off)
/// and the values in display units; nothing when the bytes are short or the source code is none a list
/// entry makes.
[[nodiscard]] std::optional<TOP_ConfigZVLLevel> DecodeLevelBlock(QByteArrayView bytes, const TLevelUnits& units);

/// The write sequence's module source of the level output: the source's module channel numbered again
/// among the logged channels (from 32), with the condition flagged valid.
struct TLevelModuleSource {
    QByteArray Bytes;             ///< the two bytes for 691
    std::uint8_t ListIndex = 255; ///< the source's list index now
    bool Lost = false;            ///< the channel is no longer logged: written as no source
};
/// Nothing when the level output's source is not a module channel.
[[nodiscard]] std::optional<TLevelModuleSource> ResolveLevelModuleSource(const TZAVO_Info& info);

// ---- third-generation analogue outputs of the output window ----
inline constexpr int ZVLAnalogueBlockLength = 13;
inline constexpr std::uint32_t ZVLTestValueAddress = 3906;
inline constexpr std::uint8_t ZVLSourceCodeBase = 4;
inline constexpr std::uint32_t ZVLLastSource = 5;

enum class ZVLSource : std::uint32_t { Speed = 0, Heading, Height, VerticalVelocity, Longacc, Latacc };

/// One analogue output as the window shows it: values in display units.
struct TZVLAnalogueValues {
    std::uint32_t Source = 0;
    float ValueAt5V = 0;
    float ValueAt0V = 0;
};
/// The 13 bytes of an output; nothing when the 5 V value is not above the 0 V value.
[[nodiscard]] std::optional<QByteArray> EncodeZVLAnalogueBlock(const TZVLAnalogueValues& values,
                                                               const TLevelUnits& units);
/// The output's values from its 13 bytes; nothing when short.
[[nodiscard]] std::optional<TZVLAnalogueValues> DecodeZVLAnalogueBlock(QByteArrayView bytes, const TLevelUnits& units);
/// A test value cell (IEEE single, least significant byte first).
[[nodiscard]] QByteArray SingleLe(float value);
/// The same most significant byte first (module test writes).
[[nodiscard]] QByteArray SingleBe(float value);

// ---- slip-angle sensor ----
inline constexpr int SlipImageLength = 80;
inline constexpr int SlipAnalogueBlockLength = 16;
inline constexpr int SlipFrequencyBlockLength = 24;
inline constexpr int SlipFrequencyOffset = 32;
inline constexpr int SlipTestCellOffset = 8;      ///< in an analogue block
inline constexpr int SlipFrequencyTestOffset = 16; ///< in a frequency block

struct TSlipAnalogue {
    float Gain = 0;
    float Offset = 0;
    std::uint32_t Source = 0;
};
struct TSlipFrequency {
    std::uint32_t Register1 = 0;
    std::uint32_t Register2 = 0;
    float Minimum = 0;
    float Maximum = 0;
    std::uint32_t Source = 0;
};
struct TSlipImage {
    std::array<TSlipAnalogue, 2> Analogue{};
    std::array<TSlipFrequency, 2> Frequency{};
};
/// The 80 bytes (test value cells 0.0).
[[nodiscard]] QByteArray EncodeSlipImage(const TSlipImage& image);
/// Nothing when short.
[[nodiscard]] std::optional<TSlipImage> DecodeSlipImage(QByteArrayView bytes);
/// Gain and offset of a -5..+5 V output from its values at -5 V (low) and +5 V (high): low maps to 0 and high
/// to 5. Nothing when high is not above low.
[[nodiscard]] std::optional<std::pair<float, float>> SlipGainOffset(float high, float low);
/// The values at +5 V and -5 V back from gain and offset (gain 0 gives 1 and 0).
[[nodiscard]] std::pair<float, float> SlipValues(float gain, float offset);

} // namespace OutputBlocks
