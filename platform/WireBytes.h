#pragma once
// Reading and writing numbers in byte strings with the width and byte order named in the call. Every byte
// layout of the program (logger frames, program messages, binary records) goes through these helpers;
// callers check the length before reading.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <bit>
#include <cstdint>

namespace Wire
{

/// Byte at offset as an unsigned number; the caller has checked the length.
[[nodiscard]] inline std::uint8_t readU8(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<std::uint8_t>(bytes[offset]);
}

/// Big-endian unsigned numbers of 2, 3 and 4 bytes.
[[nodiscard]] inline std::uint16_t readBe16(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<std::uint16_t>((readU8(bytes, offset) << 8) | readU8(bytes, offset + 1));
}
[[nodiscard]] inline std::uint32_t readBe24(QByteArrayView bytes, qsizetype offset)
{
    return (std::uint32_t{readU8(bytes, offset)} << 16) | (std::uint32_t{readU8(bytes, offset + 1)} << 8) |
           readU8(bytes, offset + 2);
}
[[nodiscard]] inline std::uint32_t readBe32(QByteArrayView bytes, qsizetype offset)
{
    return (std::uint32_t{readU8(bytes, offset)} << 24) | readBe24(bytes, offset + 1);
}
/// Little-endian unsigned numbers of 2 and 4 bytes (disk structures).
[[nodiscard]] inline std::uint16_t readLe16(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<std::uint16_t>(readU8(bytes, offset) | (readU8(bytes, offset + 1) << 8));
}
[[nodiscard]] inline std::uint32_t readLe32(QByteArrayView bytes, qsizetype offset)
{
    return readLe16(bytes, offset) | (std::uint32_t{readLe16(bytes, offset + 2)} << 16);
}
/// Big-endian unsigned number of 1 to 4 bytes.
[[nodiscard]] inline std::uint32_t readBeN(QByteArrayView bytes, qsizetype offset, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | readU8(bytes, offset + i);
    return value;
}
/// Big-endian unsigned number of 1 to 8 bytes.
[[nodiscard]] inline std::uint64_t readBeWide(QByteArrayView bytes, qsizetype offset, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | readU8(bytes, offset + i);
    return value;
}
/// Little-endian 64-bit IEEE 754 double.
[[nodiscard]] inline double readLeDouble(QByteArrayView bytes, qsizetype offset)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | readU8(bytes, offset + i);
    return std::bit_cast<double>(bits);
}
/// The 32 bits of a number read as an IEEE 754 single.
[[nodiscard]] inline float bitsToSingle(std::uint32_t bits)
{
    return std::bit_cast<float>(bits);
}
/// Sign-extends the low 'bits' bits of value.
[[nodiscard]] inline std::int32_t signExtend(std::uint32_t value, int bits)
{
    const std::uint32_t sign = 1u << (bits - 1);
    const std::uint32_t masked = bits >= 32 ? value : (value & ((1u << bits) - 1u));
    return static_cast<std::int32_t>((masked ^ sign) - sign);
}

inline void appendU8(QByteArray& out, std::uint32_t value)
{
    out.append(static_cast<char>(value & 0xFF));
}
inline void appendBe16(QByteArray& out, std::uint32_t value)
{
    appendU8(out, value >> 8);
    appendU8(out, value);
}
inline void appendBe24(QByteArray& out, std::uint32_t value)
{
    appendU8(out, value >> 16);
    appendBe16(out, value);
}
inline void appendBe32(QByteArray& out, std::uint32_t value)
{
    appendU8(out, value >> 24);
    appendBe24(out, value);
}
inline void appendBeN(QByteArray& out, std::uint32_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        appendU8(out, value >> (8 * i));
}
inline void appendLeDouble(QByteArray& out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        out.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

/// The transcript's dump: "$" + two upper-case hex digits + " " per byte ("$07 $05 $0A ").
[[nodiscard]] inline QString hexDump(QByteArrayView bytes)
{
    // Written digit by digit: every transcript line of the link is made here, some of them for 261-byte blocks.
    constexpr char Digits[] = "0123456789ABCDEF";
    QString text(bytes.size() * 4, Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        *out++ = QLatin1Char('$');
        *out++ = QLatin1Char(Digits[value >> 4]);
        *out++ = QLatin1Char(Digits[value & 0x0F]);
        *out++ = QLatin1Char(' ');
    }
    return text;
}

} // namespace Wire
