#pragma once
// The ASCII chart's contents: a grid of 17 columns and 9 rows whose fixed first row and column hold the
// hexadecimal digits, every other cell one of the 128 codes (its abbreviation or character) on the colour of
// its class, and the legend of the 34 abbreviations.
#include <QColor>
#include <QString>

namespace ASCIIChart
{
inline constexpr int Columns = 17;
inline constexpr int Rows = 9;
inline constexpr int CellWidth = 30;
inline constexpr int CellHeight = 20;

/// The code a cell shows (16 * (row - 1) + column - 1); -1 for the fixed row and column.
[[nodiscard]] int codeAt(int column, int row);
/// The text of a cell: a hexadecimal digit in the fixed row (columns 1..16) and column (rows 1..8), the
/// abbreviation "NUL".."US", "SP" or "DEL", or the printable character.
[[nodiscard]] QString cellText(int column, int row);
/// The background of a code: control codes and the space (238, 255, 238), punctuation and DEL
/// (255, 255, 221), digits (255, 238, 221), letters (238, 221, 255).
[[nodiscard]] QColor codeColour(int code);
/// The legend: 34 lines "NUL - Null char" .. "DEL - delete", CR LF between them, none after the last.
[[nodiscard]] QString legend();
} // namespace ASCIIChart
