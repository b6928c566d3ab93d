#pragma once
// Where a vehicle CAN module channel finds its signal, as its four parameter words:
//   word 1, 2   the vehicle identifier, low and high 16 bits
//   word 3      length in bits x 256 + start bit
//   word 4      0x80 Intel (else Motorola), 0x40 signed, 0x20 64-bit float, 0x10 32-bit float, 0x08 pseudo
//               signed; for the logger's own interface also (DLC + 0x80 for a 29-bit identifier) x 256
// Start bits name the signal's least significant bit: Intel bit k of byte b is 8b + k, Motorola bit k of
// byte b is 8(7 - b) + k. The dialog's bit grid has 73 cells: cell 9b + 8 - k is bit k of byte b, cells
// 0, 9, ..., 72 separate the bytes. Also the vehicle bus bit rates as configuration bytes 1 and 2.
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct TDataBaseInfo;

struct TVehicleSignal {
    enum class Format { Unsigned, Signed, PseudoSigned, Float32, Float64 };
    std::uint32_t Identifier = 0;
    int Start = 0;
    int Length = 0;
    bool Intel = false;
    Format Kind = Format::Unsigned;
    int DLC = 0;           ///< the logger's own interface only
    bool Extended = false; ///< 29-bit identifier; the logger's own interface only
};

namespace VehicleCanSignal
{
constexpr int MessageBits = 64;
constexpr int GridCells = 73;

/// The four parameter words of a signal; DLC and identifier type only for the logger's own interface.
[[nodiscard]] std::array<std::uint16_t, 4> Words(const TVehicleSignal& signal, bool internalInterface);
/// The signal the words describe (pseudo signed first, then the floats, then signed).
[[nodiscard]] TVehicleSignal FromWords(const std::array<std::uint16_t, 4>& words);

/// The signal a database record gives: identifier without bit 31 (bit 31 set: a 29-bit identifier),
/// order and format from its texts and float flags. Nothing when its identifier, start or length is no number.
[[nodiscard]] std::optional<TVehicleSignal> FromRecord(const TDataBaseInfo& record);

/// The grid cells the signal's bits light, least significant bit first; nothing when it does not fit the
/// 64-bit message (start + length > 64, or start below 0).
[[nodiscard]] std::optional<QList<int>> BitCells(int start, int length, bool intel);

/// The bit-rate choices of a vehicle CAN module: 0 "1 MBit", 1 "500 KBit", 2 "250 KBit", 3 "125 KBit",
/// 4 any other pair.
constexpr int OtherBitRate = 4;
[[nodiscard]] int BitRateChoice(std::uint8_t byte1, std::uint8_t byte2);
/// Configuration bytes 1 and 2 of a choice 0..3.
[[nodiscard]] std::optional<std::array<std::uint8_t, 2>> BitRateBytes(int choice);
} // namespace VehicleCanSignal
