#pragma once
// Numbers in data files: reading a field with a given decimal separator ('.' or ','), whatever the user's
// locale, and the fixed-point texts of the load report and the error list. Nothing here touches a
// process-wide locale.
#include <QString>

#include <cstdint>
#include <string_view>

namespace ZavNumbers {

/// Reads the whole of \a text as a number whose decimal separator is \a separator: an optional sign, digits
/// with at most one separator, an optional exponent ("e" or "E", optional sign, digits). At least one digit
/// must come before the exponent. "NAN" in any letter case reads as the missing-value NaN when \a allowNan.
/// False, with \a value untouched, for anything else (blanks included).
[[nodiscard]] bool ParseNumber(std::string_view text, char separator, double& value, bool allowNan = false);

/// Reads the number that starts at \a first (syntax as ParseNumber, no NAN) and stops at the first character
/// that cannot continue it; returns that position, or nullptr when no number starts there.
[[nodiscard]] const char* ScanNumber(const char* first, const char* last, char separator, double& value);

/// The layout of a number field: sign, digits before and after the separator, exponent. The fields of one
/// column of a logged file nearly always share it, so the sample pass learns it from one line and checks it
/// on the next in a few word-wide steps instead of walking the field byte by byte. Empty (Length 0) when the
/// field is one the quick check does not cover.
struct TNumberShape {
    std::uint8_t Length = 0;   ///< characters of the field, at most 15
    std::uint8_t Sign = 0;     ///< 1 when the field starts with '+' or '-'
    std::uint8_t Whole = 0;    ///< digits before the separator, at most 8
    std::uint8_t Fraction = 0; ///< digits after it, at most 8
    std::uint8_t Exponent = 0; ///< exponent digits, at most 3; 0 for none
    bool Separator = false;
    bool ExponentSign = false;
    std::uint64_t Digits[2] = {0, 0}; ///< 0x80 in each byte of the 16 that must be a digit
    std::uint64_t Within[2] = {0, 0}; ///< 0x80 in each byte that belongs to the field
};

/// Bytes that must be readable from the start of a field for ReadShaped.
inline constexpr std::ptrdiff_t ShapedReadLength = 24;

/// The shape of [first, last), a field ScanNumber read whole with \a separator.
[[nodiscard]] TNumberShape LearnShape(const char* first, const char* last, char separator);

/// Reads the field at \a first when it has exactly \a shape and a blank (any byte up to ' ') follows it,
/// giving bit for bit what ScanNumber gives; returns the end of the field, or nullptr (value untouched) when
/// the field looks otherwise or its value needs the exact reading. ShapedReadLength bytes from \a first must
/// be readable.
[[nodiscard]] const char* ReadShaped(const TNumberShape& shape, const char* first, char separator, double& value);

/// ParseNumber with '.' and, when that fails, with ','; for texts that may come from either kind of machine.
[[nodiscard]] bool ParseEitherSeparator(std::string_view text, double& value);

/// \a value rounded to \a precision significant digits and then written with \a decimals decimals; a value
/// whose integer part has more digits than \a precision comes out in exponent notation ("1.2346E+07"). '.'
/// is replaced by \a separator. NaN gives "NAN", infinities "INF" and "-INF".
[[nodiscard]] QString FixedText(double value, int precision, int decimals, char separator = '.');

/// \a value as one digit, '.', \a decimals decimals, "E", the exponent's sign and at least two exponent
/// digits ("1.23456E+02"). NaN gives "NAN", infinities "INF" and "-INF".
[[nodiscard]] QString ExponentText(double value, int decimals);

/// \a value rounded as FixedText rounds it, as a number (NaN and infinities unchanged).
[[nodiscard]] double RoundFixed(double value, int precision, int decimals);

/// Truncates toward zero into the range of a 64-bit integer; NaN gives 0.
[[nodiscard]] long long TruncateToInteger(double value);

} // namespace ZavNumbers
