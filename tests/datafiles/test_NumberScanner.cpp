// The number scanner of the sample pass and its quick reading of a column's learnt layout: held to the exact
// reading of the standard library, bit for bit, and to the place where it stops, on many random and
// edge-case texts. Texts sit at the very end of their own heap block where it matters, so the sanitizers
// catch any byte read past them.
#include "datafiles/uZAV_Numbers.h"
#include "datafiles/uZAV_Samples.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// With Found false, check() looks at no other field: it only demands that the scanner returns null
// for the same text.
struct Expected {
    bool Found = false;
    size_t Length = 0; ///< characters the number takes
    // False when from_chars reports a value too large or too small for a double, as for 1e400.
    // Then only the length is compared, because from_chars leaves the value unwritten.
    bool InRange = true;
    double Value = 0.0;
};

bool digit(char c) { return c >= '0' && c <= '9'; }

// What the scanner must give, from the grammar and std::from_chars.
Expected expected(const std::string& text, char separator)
{
    Expected e;
    size_t p = 0;
    const size_t n = text.size();
    // The sign is taken off here and put back at the end, since from_chars accepts no leading
    // plus. The grammar allows one sign of either kind.
    const bool negative = p < n && (text[p] == '+' || text[p] == '-') && text[p] == '-';
    if (p < n && (text[p] == '+' || text[p] == '-'))
        ++p;
    const size_t body = p;
    size_t digits = 0;
    while (p < n && digit(text[p]))
        ++p, ++digits;
    // One separator is taken, with digits on either side of it or on both: ".5" and "5." are
    // numbers. "1.2.3" ends before its second separator, with length 3.
    if (p < n && text[p] == separator) {
        ++p;
        while (p < n && digit(text[p]))
            ++p, ++digits;
    }
    // Digits before and after the separator share one count, so ".", "+" and "-." end here as no
    // number.
    if (digits == 0)
        return e;
    if (p < n && (text[p] == 'e' || text[p] == 'E')) {
        size_t q = p + 1;
        if (q < n && (text[q] == '+' || text[q] == '-'))
            ++q;
        const size_t first = q;
        while (q < n && digit(text[q]))
            ++q;
        // An exponent letter without digits makes the whole text no number, rather than ending the
        // number before the letter: "1E+" is not found, although "1" alone would be.
        if (q == first)
            return e;
        p = q;
    }
    // from_chars knows only the point, so the separator is replaced: "036,500" read with a comma
    // becomes "036.500", giving 36.5. Read with a point, the same text ends at the comma with
    // length 3.
    std::string number = text.substr(body, p - body);
    for (char& c : number)
        if (c == separator)
            c = '.';
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // An out-of-range number is still consumed whole, so it counts as found, with InRange false.
    e.Found = end == number.data() + number.size();
    e.InRange = error == std::errc();
    e.Length = p;
    // Negating the finished value turns "-0" into negative zero, which the bit comparison in
    // check() tells from zero.
    e.Value = negative ? -value : value;
    return e;
}

void check(const std::string& text, char separator)
{
    const Expected e = expected(text, separator);
    // An exact-size block: nothing after the text is readable.
    const std::unique_ptr<char[]> block(new char[text.size() + 1]);
    // The text starts one byte into the block and ends with the block's last byte. For an empty
    // text first equals last, one past the end, and the scanner may read nothing.
    char* const first = block.get() + 1;
    text.copy(first, text.size());
    const char* const last = first + text.size();
    // A marker: a scanner that returned a stop without writing the value would fail the comparison
    // below.
    double value = -12345.0;
    const char* stop = ZavNumbers::ScanNumber(first, last, separator, value);
    // ASSERT leaves only check(), not the test that called it, so the random loops go on after a
    // failure. The message therefore carries the text and the separator.
    ASSERT_EQ(stop != nullptr, e.Found) << '"' << text << "\" with '" << separator << "'";
    if (!stop)
        return;
    EXPECT_EQ(size_t(stop - first), e.Length) << '"' << text << '"';
    if (e.InRange) {
        // Comparing bits demands the same rounding to the last place and tells -0.0 from 0.0,
        // which == would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(e.Value))
            << '"' << text << "\" gave " << value << " instead of " << e.Value;
    }
}

// The pattern must take one int through its asterisk and then one double. The result must stay
// under 128 characters, because the length snprintf returns is used as it is. The longest here,
// "%.17f" near 1e30, takes about 50.
std::string format(const char* pattern, int precision, double value)
{
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    return std::string(buffer, size_t(n));
}

} // namespace

struct ScannerCase {
    const char* text;
    char separator;
};

class NumberScanner : public ::testing::TestWithParam<ScannerCase> {};

TEST_P(NumberScanner, MatchesTheExactReading) { check(GetParam().text, GetParam().separator); }

// The cases sit around the places where a fast reading can go wrong: runs of just under, exactly
// and just over eight digits, 2^64 - 1 and its successor, and the ends of the double range.
// 9007199254740993 is 2^53 + 1, halfway between two doubles, and must round to the even one,
// 9007199254740992. 1e22 is the last power of ten a double holds exactly. The literal "12\xff" is
// split because the hex escape would otherwise swallow the digits after it.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NumberScanner,
    ::testing::Values(
        ScannerCase{"0", '.'}, ScannerCase{"-0", '.'}, ScannerCase{"+0.0", '.'}, ScannerCase{".5", '.'},
        ScannerCase{"5.", '.'}, ScannerCase{".", '.'}, ScannerCase{"+", '.'}, ScannerCase{"-.", '.'},
        ScannerCase{"", '.'}, ScannerCase{"12345678", '.'}, ScannerCase{"123456789", '.'},
        ScannerCase{"1234567", '.'}, ScannerCase{"12345678.12345678", '.'}, ScannerCase{"00000000000000000001", '.'},
        ScannerCase{"9999999999999999999", '.'}, ScannerCase{"18446744073709551615", '.'},
        ScannerCase{"18446744073709551616", '.'}, ScannerCase{"99999999999999999999999", '.'},
        ScannerCase{"9007199254740992", '.'}, ScannerCase{"9007199254740993", '.'},
        ScannerCase{"9007199254740993.0", '.'}, ScannerCase{"0.1", '.'}, ScannerCase{"0.30000000000000004", '.'},
        ScannerCase{"+1.23456E+02", '.'}, ScannerCase{"-9.99999E-99", '.'}, ScannerCase{"1e22", '.'},
        ScannerCase{"1e23", '.'}, ScannerCase{"1e-22", '.'}, ScannerCase{"1e-23", '.'}, ScannerCase{"1e400", '.'},
        ScannerCase{"1e-400", '.'}, ScannerCase{"1E", '.'}, ScannerCase{"1E+", '.'}, ScannerCase{"1e5x", '.'},
        ScannerCase{"+03112.34568 -00007.00001", '.'}, ScannerCase{"036,500", ','}, ScannerCase{"036,500", '.'},
        ScannerCase{"1.2.3", '.'}, ScannerCase{"1,2,3", ','}, ScannerCase{"12345678:", '.'},
        ScannerCase{"1234/5678", '.'}, ScannerCase{"12\xff" "45678", '.'}, ScannerCase{"1234567\xfa", '.'},
        ScannerCase{"\xfa\xfa\xfa\xfa\xfa\xfa\xfa\xfa", '.'}, ScannerCase{"NAN", '.'}, ScannerCase{"0x10", '.'},
        ScannerCase{"00000000.00000000e0000000000000000000001", '.'}, ScannerCase{"1e99999999999", '.'},
        ScannerCase{"4.9406564584124654e-324", '.'}, ScannerCase{"1.7976931348623157e308", '.'},
        ScannerCase{"2.2250738585072011e-308", '.'}, ScannerCase{"123456789012345678.9", '.'}));

TEST(NumberScannerRandom, FormattedDoublesReadExactly)
{
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937_64 random(2024);
    std::uniform_int_distribution<int> precision(0, 17);
    std::uniform_int_distribution<int> magnitude(-30, 30);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    // The random precision fills each asterisk. In "%+0*.2f" it is the field width instead, which
    // gives leading zeros: width 9 turns 3.14159 into "+00003.14".
    const char* const patterns[] = {"%.*f", "%.*E", "%.*e", "%+.*E", "%+0*.2f", "%.*g"};
    for (int i = 0; i < 20000; ++i) {
        const double value = unit(random) * std::pow(10.0, magnitude(random));
        for (const char* pattern : patterns) {
            std::string text = format(pattern, precision(random), value);
            check(text, '.');
            // With more text behind it, the number must end at the blank and not merely at the end
            // of the block.
            check(text + " 1", '.');
            for (char& c : text)
                if (c == '.')
                    c = ',';
            check(text, ',');
        }
    }
}

TEST(NumberScannerRandom, DigitStringsReadExactly)
{
    std::mt19937_64 random(99);
    // Up to 26 digits on each side go well past the 20 that a 64-bit integer can hold. A length of
    // 0 on both sides gives texts without a digit.
    std::uniform_int_distribution<int> length(0, 26);
    std::uniform_int_distribution<int> digitOf(0, 9);
    std::uniform_int_distribution<int> choice(0, 9);
    // choice draws the index from 0 to 9, so there must be ten tails. Some change the number
    // instead of ending it: after plain digits "E-05" is an exponent, while a bare "e" makes the
    // text no number.
    const std::string tails[] = {"", " ", "x", ".", "e", "E-05", "e+3", ",7", "\r", "-"};
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int pick = choice(random);
        if (pick < 2)
            text += pick == 0 ? '-' : '+';
        const int whole = length(random);
        // Zeros are favoured, at about 37 in 100 digits, so that leading zeros, which add length
        // but no value, come up often.
        for (int k = 0; k < whole; ++k)
            text += char('0' + (choice(random) < 3 ? 0 : digitOf(random)));
        if (choice(random) < 7) {
            text += '.';
            const int fraction = length(random);
            for (int k = 0; k < fraction; ++k)
                text += char('0' + digitOf(random));
        }
        // The exponent runs from -30 to 33 in steps of 7, and a positive one is written without a
        // plus.
        if (choice(random) < 3)
            text += (choice(random) < 5 ? "E" : "e") + std::to_string(int(choice(random) * 7) - 30);
        text += tails[size_t(choice(random))];
        check(text, '.');
    }
}

// The quick check of a column's learnt layout: any one byte of the field (or of the blank after it)
// changed to any value is either read exactly as the scanner reads it, or left to the scanner.
TEST(NumberShape, AnyChangedByteReadsAsTheScannerOrNotAtAll)
{
    const char* const fields[] = {"+1.23456E+02", "-00007.00123", "093012.50", "008", "+0.456", "-1.5e-7",
                                  "12345678.765432", "1234567.7654321", ".5", "7.", "036,500"};
    for (const char* base : fields) {
        const char separator = std::string(base).find(',') != std::string::npos ? ',' : '.';
        const std::string field(base);
        const ZavNumbers::TNumberShape shape = ZavNumbers::LearnShape(field.data(), field.data() + field.size(), separator);
        // The loop skips every text ReadShaped refuses, so a layout that was not learnt could pass
        // with nothing compared. It fails here instead.
        ASSERT_NE(shape.Length, 0) << base;
        for (size_t at = 0; at <= field.size(); ++at)
            for (int byte = 0; byte < 256; ++byte) {
                std::string text = field + ' ';
                text[at] = char(byte);
                // ReadShaped is given no end of text, so the padding keeps its reads inside the
                // string. An 'x' belongs to no number and cannot lengthen the field.
                text.resize(text.size() + size_t(ZavNumbers::ShapedReadLength), 'x');
                double quick = -1.0;
                const char* const shaped = ZavNumbers::ReadShaped(shape, text.data(), separator, quick);
                double exact = -2.0;
                const char* const scanned = ZavNumbers::ScanNumber(text.data(), text.data() + text.size(), separator, exact);
                if (!shaped) {
                    // A refusal must leave the caller's value untouched.
                    EXPECT_EQ(quick, -1.0);
                    continue;
                }
                // The quick reading may refuse a text the scanner accepts, but whatever it accepts
                // must end at the scanner's stop. A null from the scanner fails here too.
                ASSERT_EQ(scanned, shaped) << base << " with byte " << byte << " at " << at;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(quick), std::bit_cast<std::uint64_t>(exact))
                    << base << " with byte " << byte << " at " << at;
            }
    }
}

// Lines of changing layouts through the splitter: each wanted field is read as the plain split and
// ParseNumber read it.
TEST(NumberShape, SplitAndReadMatchesSplitThenParse)
{
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int> choice(0, 99);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const auto field = [&](int column) {
        // Nine times in ten a column keeps the layout of its number, so a learnt layout fits the
        // next line; otherwise any of the ten kinds breaks it.
        const int kind = choice(random) < 90 ? column % 7 : choice(random) % 10;
        const double value = unit(random) * std::pow(10.0, choice(random) % 9 - 3);
        char buffer[64];
        switch (kind) {
        case 0: std::snprintf(buffer, sizeof buffer, "%+.5E", value); break;
        case 1: std::snprintf(buffer, sizeof buffer, "%09.2f", std::fabs(value)); break;
        case 2: std::snprintf(buffer, sizeof buffer, "%+012.5f", value); break;
        case 3: std::snprintf(buffer, sizeof buffer, "%03d", int(std::fabs(value)) % 1000); break;
        case 4: std::snprintf(buffer, sizeof buffer, "%.3f", value); break;
        case 5: std::snprintf(buffer, sizeof buffer, "%+.2e", value); break;
        case 6: std::snprintf(buffer, sizeof buffer, "%.17g", value); break;
        case 7: std::snprintf(buffer, sizeof buffer, "NAN"); break;
        case 8: std::snprintf(buffer, sizeof buffer, "1.2.3"); break;
        default: std::snprintf(buffer, sizeof buffer, "%+.1f%c", value, "x-+.,E"[choice(random) % 6]); break;
        }
        return std::string(buffer);
    };
    // Columns 3, 8, 14 and 16 are left out, so rank and column drift apart: rank 3 is column 4.
    // The values and flags are indexed by rank.
    const std::vector<int> wanted{0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 17, 18, 19};
    // One object reads all the lines, so what it keeps from one line is in force on the next,
    // whose layouts may differ.
    TLineFields quick;
    quick.SetWanted(wanted);
    TLineFields plain;
    plain.SetWanted(wanted);
    for (int line = 0; line < 20000; ++line) {
        std::string text;
        // Lines have 15 to 22 columns, so the short ones lack wanted columns such as 19, and both
        // readings must agree on those as well.
        const int columns = 15 + choice(random) % 8;
        for (int c = 0; c < columns; ++c)
            text += field(c) + (choice(random) < 95 ? " " : choice(random) < 50 ? "\t" : "  ");
        // The line is copied into a block of its own size: nothing after it is readable.
        const std::unique_ptr<char[]> block(new char[text.size()]);
        text.copy(block.get(), text.size());
        const std::string_view view(block.get(), text.size());
        std::vector<double> values(wanted.size(), -7.0);
        // The preset 2 counts as readable, so a flag that SplitAndRead leaves unset for an
        // unreadable field is caught below.
        std::vector<char> ok(wanted.size(), 2);
        const int count = quick.SplitAndRead(view, '.', values.data(), ok.data());
        ASSERT_EQ(count, plain.Split(view)) << text;
        EXPECT_EQ(quick.First(), plain.First());
        for (size_t rank = 0; rank < wanted.size(); ++rank) {
            std::string_view part;
            double expected = -7.0;
            const bool readable = plain.Get(int(rank), part) && ZavNumbers::ParseNumber(part, '.', expected, true);
            ASSERT_EQ(ok[rank] != 0, readable) << text << " column " << wanted[rank];
            if (readable) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(values[rank]), std::bit_cast<std::uint64_t>(expected))
                    << text << " column " << wanted[rank];
            }
        }
    }
}
