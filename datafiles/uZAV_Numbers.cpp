/*
 * Converts between number text and doubles without using the locale, with the decimal separator
 * passed in by the caller. Reading has a quick path, which gathers the digits in one integer and
 * scales it by an exact power of ten, and an exact path through the standard library for whatever
 * that cannot represent. For columns whose fields keep one layout, LearnShape records the layout
 * of a sample field and ReadShaped then checks and converts eight characters at a time. Rounding
 * and writing go through decimal text, so a value is rounded on its decimal digits. The functions
 * share only constant tables.
 */
#include "uZAV_Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace ZavNumbers {
namespace {

// 1e22 is the largest power of ten a double holds exactly, so the table and the limits of 22 in
// quickValue belong together.
constexpr std::array<double, 23> PowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Indexed by a fraction length of 0 to 8, the most LearnShape accepts.
constexpr std::array<std::uint64_t, 9> IntegerPowersOfTen = {1,      10,      100,      1000,     10000,
                                                            100000, 1000000, 10000000, 100000000};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSign(char c) { return c == '+' || c == '-'; }

// The quick reading of mantissa * 10^power: both operands exact, so the one rounding of the product or
// quotient gives the nearest double. False when the exact reading must take over.
bool quickValue(std::uint64_t mantissa, long long power, bool negative, double& value)
{
    if (mantissa > (std::uint64_t(1) << 53) || power < -22 || power > 22)
        return false;
    const double m = double(mantissa);
    // Negative powers divide, because 0.01 has no exact double while 100 has: 1234 with power -2
    // is 1234 / 100, rounded once to the double nearest 12.34.
    const double magnitude = power >= 0 ? m * PowersOfTen[size_t(power)] : m / PowersOfTen[size_t(-power)];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Always touches eight bytes, however few the caller needs, so they must all be readable. The copy
// allows any alignment.
std::uint64_t load8(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    return word;
}

// 0x80 in each byte of word (first character lowest) that is a digit. A byte is a digit when its high
// nibble is 3 and stays 3 with 6 added; a carry out of a byte comes only from a byte that is no digit and
// can make only the next byte look like no digit, which the exact comparison with the shape then rejects.
std::uint64_t digitBytes(std::uint64_t word)
{
    constexpr std::uint64_t HighNibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t Threes = 0x3030303030303030;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7F;
    // Adding 6 separates '9' from ':': 0x39 becomes 0x3F and keeps its high nibble, 0x3A becomes
    // 0x40 and loses it.
    const std::uint64_t other =
        ((word & HighNibbles) ^ Threes) | (((word + 0x0606060606060606) & HighNibbles) ^ Threes);
    // Adding 0x7F to the low seven bits sets the top bit of every byte that is not zero and cannot
    // carry into the next byte. The inversion leaves 0x80 just where other was zero, at the
    // digits.
    return ~((((other & Low7) + Low7) | other)) & 0x8080808080808080;
}

// The value of the count (1..8) digits at p; the word is shifted so that they are its last bytes.
std::uint64_t digitRun(const char* p, unsigned count)
{
    // A count of 0 would shift by 64 bits, which is undefined.
    if (count == 0)
        return 0;
    // The shift drops the characters after the run and puts zero bytes before it, which count as
    // leading zeros. Neighbours are then joined into pairs, fours and eights: "1234" goes through
    // 0, 0, 12, 34 and 0, 1234 to 1234. This relies on the first character being the lowest byte.
    std::uint64_t word = load8(p) << (8 * (8 - count));
    word = (word & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    word = (word & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return (word & 0x0000FFFF0000FFFF) * 42949672960001 >> 32;
}

bool isNan(std::string_view text)
{
    return text.size() == 3 && (text[0] == 'n' || text[0] == 'N') && (text[1] == 'a' || text[1] == 'A') &&
           (text[2] == 'n' || text[2] == 'N');
}

// Decimal exponent of the leading digit of a number text (digits, one '.', optional exponent); used only to
// tell an overflow from an underflow.
long long leadingExponent(const std::string& text)
{
    const size_t e = text.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string::npos) {
        const char* first = text.data() + e + 1;
        // std::from_chars accepts a minus sign but no plus sign, so the plus is stepped over.
        if (*first == '+')
            ++first;
        // An exponent too long even for a long long is replaced by a large one of the same sign,
        // which still decides between overflow and underflow.
        if (std::from_chars(first, text.data() + text.size(), exponent).ec != std::errc())
            exponent = *first == '-' ? -1000000 : 1000000;
    }
    const std::string mantissa = text.substr(0, e);
    const size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const size_t firstNonZero = whole.find_first_not_of('0');
    if (firstNonZero != std::string::npos)
        return exponent + static_cast<long long>(whole.size() - firstNonZero) - 1;
    const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    const size_t zeros = fraction.find_first_not_of('0');
    // For "0.00123e5" the fraction has two leading zeros, so the result is 5 - 2 - 1 = 2, as in
    // 1.23e2.
    return exponent - static_cast<long long>(zeros == std::string::npos ? fraction.size() : zeros) - 1;
}

// The exact decimal reading through the standard library, for what the quick path does not cover.
bool slowParse(std::string_view text, char separator, bool negative, double& value)
{
    // The text comes without its sign. It is copied because std::from_chars knows only '.' as the
    // decimal point.
    std::string copy(text);
    for (char& c : copy)
        if (c == separator)
            c = '.';
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), parsed);
    if (end != copy.data() + copy.size())
        return false;
    // The library leaves parsed unchanged when the value is out of range, so the result is chosen
    // here: "1e400" becomes infinity and "1e-400" becomes 0.
    if (error == std::errc::result_out_of_range)
        parsed = leadingExponent(copy) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

// Locale-free text of a double; the C library's printf would follow the user's LC_NUMERIC.
std::string toChars(double value, std::chars_format format, int precision)
{
    // The longest text is a fixed one with 309 integer digits, a sign, a point and the 20 decimals
    // the callers allow, 331 characters in all.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

double fromChars(const std::string& text)
{
    double value = 0.0;
    (void)std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Reads the longest number at first and returns the place after it, or nullptr when there is none;
// value is written only on success. With ',' as separator "-12,50;" gives mantissa 1250 and power
// -2, so -12.5, and the result points at the ';'. Leading blanks are not skipped.
const char* ScanNumber(const char* first, const char* last, char separator, double& value)
{
    const char* p = first;
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    const char* const body = p;
    // Digits go into one integer; beyond 19 of them it overflows and the exact reading below takes over.
    std::uint64_t mantissa = 0;
    while (p < last) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            break;
        mantissa = mantissa * 10 + digit;
        ++p;
    }
    const long long wholeDigits = p - body;
    long long decimals = 0;
    if (p < last && *p == separator) {
        const char* const fraction = ++p;
        while (p < last) {
            const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
            if (digit > 9)
                break;
            mantissa = mantissa * 10 + digit;
            ++p;
        }
        decimals = p - fraction;
    }
    if (wholeDigits + decimals == 0)
        return nullptr;
    long long exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (q < last && (*q == '+' || *q == '-'))
            negativeExponent = *q++ == '-';
        const char* const exponentDigits = q;
        while (q < last && isDigit(*q)) {
            // The cap stops the exponent from overflowing while the remaining digits are still
            // consumed; anything this large is far outside the quick path.
            if (exponent < 100000)
                exponent = exponent * 10 + (*q - '0');
            ++q;
        }
        // An "e" without digits spoils the whole number: "12e" is refused, not read as 12.
        if (q == exponentDigits)
            return nullptr;
        exponent = negativeExponent ? -exponent : exponent;
        p = q;
    }
    const long long power = exponent - decimals;
    // Up to 19 digits fit into 64 bits, so the mantissa is only trusted to that length. Leading
    // zeros count towards it.
    if (wholeDigits + decimals <= 19 && quickValue(mantissa, power, negative, value))
        return p;
    if (!slowParse(std::string_view(body, size_t(p - body)), separator, negative, value))
        return nullptr;
    return p;
}

// Describes the layout of a sample field for ReadShaped. A field that is no plain number or
// exceeds the limits gives a shape of Length 0, which ReadShaped always turns down. The shape
// notes only that a separator is present, so the character itself must be passed again when
// reading.
TNumberShape LearnShape(const char* first, const char* last, char separator)
{
    TNumberShape shape;
    const char* p = first;
    const auto digits = [&p, last] {
        const char* const start = p;
        while (p < last && isDigit(*p))
            ++p;
        return p - start;
    };
    if (p < last && isSign(*p)) {
        shape.Sign = 1;
        ++p;
    }
    const long long whole = digits();
    long long fraction = 0;
    if (p < last && *p == separator) {
        shape.Separator = true;
        ++p;
        fraction = digits();
    }
    long long exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < last && isSign(*p)) {
            shape.ExponentSign = true;
            ++p;
        }
        exponent = digits();
        if (exponent == 0)
            return {};
    }
    const long long length = last - first;
    // Eight digits are what digitRun can take from one word, and 15 characters fit into the two
    // mask words.
    if (p != last || whole + fraction == 0 || length > 15 || whole > 8 || fraction > 8 || exponent > 3)
        return {};
    shape.Length = std::uint8_t(length);
    shape.Whole = std::uint8_t(whole);
    shape.Fraction = std::uint8_t(fraction);
    shape.Exponent = std::uint8_t(exponent);
    // Marks each place with the 0x80 that digitBytes produces. "-12.5" sets Within[0] to
    // 0x8080808080 and Digits[0] to 0x8000808000, the digits being places 1, 2 and 4.
    for (long long i = 0; i < length; ++i) {
        const std::uint64_t bit = std::uint64_t(0x80) << (8 * (i % 8));
        shape.Within[i / 8] |= bit;
        if (isDigit(first[i]))
            shape.Digits[i / 8] |= bit;
    }
    return shape;
}

// Reads a field that has exactly the learned layout, followed by a blank or control character.
// nullptr says only that the layout differs or the quick path cannot take the value, not that the
// text is no number. The loads run past the field: after a sign, eight digits and a separator the
// fraction is loaded from first + 10, so memory up to first[17] must be readable.
const char* ReadShaped(const TNumberShape& shape, const char* first, char separator, double& value)
{
    if (shape.Length == 0)
        return nullptr;
    if constexpr (std::endian::native != std::endian::little)
        return nullptr;
    // Every digit place holds a digit and every other place of the field none; the places in between are
    // then checked one by one.
    if ((digitBytes(load8(first)) & shape.Within[0]) != shape.Digits[0] ||
        (digitBytes(load8(first + 8)) & shape.Within[1]) != shape.Digits[1] ||
        static_cast<unsigned char>(first[shape.Length]) > ' ')
        return nullptr;
    const char* p = first;
    bool negative = false;
    if (shape.Sign) {
        if (!isSign(*p))
            return nullptr;
        negative = *p++ == '-';
    }
    std::uint64_t mantissa = digitRun(p, shape.Whole);
    p += shape.Whole;
    if (shape.Separator) {
        if (*p++ != separator)
            return nullptr;
        // "12.5" joins 12 and 5 as 12 * 10 + 5 = 125, and the fraction length later lowers the
        // power to -1.
        mantissa = mantissa * IntegerPowersOfTen[shape.Fraction] + digitRun(p, shape.Fraction);
        p += shape.Fraction;
    }
    long long exponent = 0;
    if (shape.Exponent) {
        if (*p != 'e' && *p != 'E')
            return nullptr;
        ++p;
        bool negativeExponent = false;
        if (shape.ExponentSign) {
            if (!isSign(*p))
                return nullptr;
            negativeExponent = *p++ == '-';
        }
        for (int k = 0; k < shape.Exponent; ++k)
            exponent = exponent * 10 + (p[k] - '0');
        exponent = negativeExponent ? -exponent : exponent;
    }
    // A shape allows at most 14 digits before the exponent, so only the power can make this fail.
    if (!quickValue(mantissa, exponent - shape.Fraction, negative, value))
        return nullptr;
    return first + shape.Length;
}

// A number at the front is not enough: in "12.5x" the scan stops at the x and the text is refused.
// On failure value keeps what it held.
bool ParseNumber(std::string_view text, char separator, double& value, bool allowNan)
{
    if (allowNan && isNan(text)) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    const char* const last = text.data() + text.size();
    double parsed = 0.0;
    if (ScanNumber(text.data(), last, separator, parsed) != last)
        return false;
    value = parsed;
    return true;
}

// The point is tried first. "1,5" fails there and reads with the comma, while "1.234,5" fails both
// ways, as neither scan accepts the other character.
bool ParseEitherSeparator(std::string_view text, double& value)
{
    return ParseNumber(text, '.', value) || ParseNumber(text, ',', value);
}

double RoundFixed(double value, int precision, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    precision = std::clamp(precision, 1, 17);
    decimals = std::clamp(decimals, 0, 20);
    // Rounds to significant digits first and decimals second; one digit stands before the point,
    // hence precision - 1. 1234.567 with precision 3 and 2 decimals becomes 1.23e+03 and stays
    // 1230.
    const double rounded = fromChars(toChars(value, std::chars_format::scientific, precision - 1));
    return fromChars(toChars(rounded, std::chars_format::fixed, decimals));
}

QString FixedText(double value, int precision, int decimals, char separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 1, 17);
    decimals = std::clamp(decimals, 0, 20);
    const double rounded = fromChars(toChars(value, std::chars_format::scientific, precision - 1));
    std::string text;
    // Uses exponent notation when the integer part has more digits than precision. Testing the
    // rounded value matters at the edge: 99999.7 with precision 5 rounds to 100000, six digits,
    // and is written "1.0000E+05".
    if (rounded != 0.0 && std::floor(std::log10(std::fabs(rounded))) + 1 > precision) {
        text = toChars(value, std::chars_format::scientific, precision - 1);
        for (char& c : text)
            if (c == 'e')
                c = 'E';
    } else {
        text = toChars(rounded, std::chars_format::fixed, decimals);
    }
    if (separator != '.')
        for (char& c : text)
            if (c == '.')
                c = separator;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// decimals counts the digits after the point, so 0.05 with 5 decimals gives "5.00000E-02". The
// point is always '.', unlike in FixedText.
QString ExponentText(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    std::string text = toChars(value, std::chars_format::scientific, std::clamp(decimals, 0, 17));
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

long long TruncateToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // Just below 2^63, since converting a double outside the range of long long is undefined.
    // Larger values and infinities end at this limit with their sign; others lose their fraction
    // towards zero, so -2.7 gives -2.
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return static_cast<long long>(limit);
    if (value <= -limit)
        return -static_cast<long long>(limit);
    return static_cast<long long>(value);
}

} // namespace ZavNumbers
