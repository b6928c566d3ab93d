/*
 * Computes each cell's text and each code's colour from numbers alone, with no state kept between
 * calls. Codes run along the rows, so the row's digit is the high hexadecimal digit and the
 * column's the low one. The text of a cell builds on codeAt(), which separates codes from the
 * fixed cells.
 */
#include "uASCIIChart.h"

#include <QStringList>

#include <array>

namespace ASCIIChart
{
namespace
{
// Indexed by the code itself, so the order must stay that of codes 0 to 31.
constexpr std::array<const char*, 32> ControlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS", "GS", "RS", "US"};

// The size must match the entries: with one too few the last pointer is null and the legend ends
// in an empty line.
constexpr std::array<const char*, 34> LegendLines{
    "NUL - Null char",
    "SOH - Start of header",
    "STX - Start of text",
    "ETX - End of text",
    "EOT - End of transmission",
    "ENQ - Enquiry",
    "ACK - Acknowledgment",
    "BEL - Bell",
    "BS - Backspace",
    "HT - Horizontal tab",
    "LF - Line feed",
    "VT - Vertical tab",
    "FF - Form feed",
    "CR - Carriage return",
    "SO - Shift out",
    "SI - Shift in",
    "DLE - Data link escape",
    "DC1 - (XON) device control 1",
    "DC2 - Device control 2",
    "DC3 - (XOFF) Device control 3",
    "DC4 - Device control 4",
    "NAK - Negative ack",
    "SYN - Synchronous idle",
    "ETB - End of transmission block",
    "CAN - Cancel",
    "EM - End of medium",
    "SUB - Substitute",
    "ESC - Escape",
    "FS - File separator",
    "GS - Group separator",
    "RS - Record separator",
    "US - Unit separator",
    "SP - Space",
    "DEL - delete"};

QString hexDigit(int value)
{
    return QString(QLatin1Char("0123456789ABCDEF"[value & 0x0F]));
}
} // namespace

int codeAt(int column, int row)
{
    if (column < 1 || column >= Columns || row < 1 || row >= Rows)
        return -1;
    // Column 2, row 5 gives 16 * 4 + 1 = 65, the letter A, under the digits 4 and 1; the last
    // cell, column 16, row 8, gives 127.
    return 16 * (row - 1) + (column - 1);
}

QString cellText(int column, int row)
{
    if (row == 0 && column >= 1 && column < Columns)
        return hexDigit(column - 1);
    if (column == 0 && row >= 1 && row < Rows)
        return hexDigit(row - 1);
    const int code = codeAt(column, row);
    // The corner cell passes both header tests and ends here with an empty text, as does a
    // position outside the grid.
    if (code < 0)
        return {};
    if (code < 32)
        return QString::fromLatin1(ControlNames[static_cast<std::size_t>(code)]);
    if (code == 32)
        return QStringLiteral("SP");
    if (code == 127)
        return QStringLiteral("DEL");
    // Only 33 to 126 get this far.
    return QString(QLatin1Char(char(code)));
}

QColor codeColour(int code)
{
    // Negative values land here too, so callers sort out -1 beforehand.
    if (code <= 32)
        return {238, 255, 238};
    if (code >= '0' && code <= '9')
        return {255, 238, 221};
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))
        return {238, 221, 255};
    return {255, 255, 221}; // punctuation and DEL
}

QString legend()
{
    QStringList lines;
    for (const char* line : LegendLines)
        lines << QString::fromLatin1(line);
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace ASCIIChart
