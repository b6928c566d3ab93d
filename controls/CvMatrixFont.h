#pragma once
// The LED matrix's 5 x 7 font: 256 glyphs laid out as Windows code page 1252, seven row bytes each from the
// top, bit 4 the leftmost column. Code 0x80 is the degree sign; 0x20, 0x81..0x89, 0x8B..0x99, 0x9B..0xBF and
// 0xF7 are blank.
#include <QChar>

#include <array>
#include <cstdint>

using TMatrixGlyph = std::array<std::uint8_t, 7>;

/// The glyph of a font code.
[[nodiscard]] const TMatrixGlyph& MatrixGlyph(std::uint8_t code);

/// The font code a character is drawn with: code page 1252 where it has one, the degree sign (U+00B0) as
/// 0x80, anything else as a blank.
[[nodiscard]] std::uint8_t MatrixCode(QChar character);
