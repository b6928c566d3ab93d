#include "uZAV_Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace ZavNumbers {
namespace {

constexpr std::array<double, 23> PowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
        if (*first == '+')
            ++first;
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
    return exponent - static_cast<long long>(zeros == std::string::npos ? fraction.size() : zeros) - 1;
}

// The exact decimal reading through the standard library, for what the quick path does not cover.
bool slowParse(std::string_view text, char separator, bool negative, double& value)
{
    std::string copy(text);
    for (char& c : copy)
        if (c == separator)
            c = '.';
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), parsed);
    if (end != copy.data() + copy.size())
        return false;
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
            if (exponent < 100000)
                exponent = exponent * 10 + (*q - '0');
            ++q;
        }
        if (q == exponentDigits)
            return nullptr;
        exponent = negativeExponent ? -exponent : exponent;
        p = q;
    }
    const long long power = exponent - decimals;
    if (wholeDigits + decimals <= 19 && mantissa <= (std::uint64_t(1) << 53) && power >= -22 && power <= 22) {
        // Both operands are exact, so the one rounding of the product or quotient gives the nearest double.
        const double m = double(mantissa);
        const double magnitude = power >= 0 ? m * PowersOfTen[size_t(power)] : m / PowersOfTen[size_t(-power)];
        value = negative ? -magnitude : magnitude;
        return p;
    }
    if (!slowParse(std::string_view(body, size_t(p - body)), separator, negative, value))
        return nullptr;
    return p;
}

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
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return static_cast<long long>(limit);
    if (value <= -limit)
        return -static_cast<long long>(limit);
    return static_cast<long long>(value);
}

} // namespace ZavNumbers
