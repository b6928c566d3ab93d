/*
 * Builds debug frames from fourteen values and the text line expected for the same values, so a
 * test can send one and compare the terminal with the other. Only send touches the logger; the
 * other functions depend on their arguments alone.
 */
#include "SimulatedDebugStream.h"

#include "SimulatedLogger.h"

#include <cstring>

namespace SimulatedDebugStream
{
QByteArray frame(const std::array<float, Values>& values)
{
    QByteArray out("$\x80", 2);
    out.append(QByteArray::fromHex("A1B2C3D4E5F6")); // header bytes the terminal does not show
    for (const float value : values) {
        std::uint32_t bits = 0;
        // Copies the float's bit pattern; shifting it then gives the same byte order on every
        // host, 1.0 becoming 3F 80 00 00.
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(static_cast<char>((bits >> shift) & 0xFF));
    }
    out.append(QByteArray::fromHex("0D0A"));
    return out;
}

// Quarters are exact in a float and need just two decimals, so the expected text involves no
// rounding: seed 0 runs from -1.00 to 2.25.
std::array<float, Values> sampleValues(int seed)
{
    std::array<float, Values> values{};
    for (int n = 0; n < Values; ++n)
        values[static_cast<std::size_t>(n)] = 0.25f * static_cast<float>(seed + n) - 1.0f;
    return values;
}

QByteArray expectedLine(const std::array<float, Values>& values)
{
    QByteArray line;
    for (int n = 0; n < Values; ++n) {
        line += QByteArray::number(n + 1) + " - " +
                QByteArray::number(static_cast<double>(values[static_cast<std::size_t>(n)]), 'f', 2) + "  ";
    }
    return line + "\r\n";
}

void send(SimulatedLogger& logger, const std::array<float, Values>& values, const QByteArray& noise)
{
    logger.writeRaw(noise + frame(values));
}
} // namespace SimulatedDebugStream
