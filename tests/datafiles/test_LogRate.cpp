// The log rate of a file: detection from the time column, the comments' rate, the question to the user, and
// the numbers of data files read with either decimal separator.
#include "LoadTestSupport.h"

#include "datafiles/uZAV_FileReader.h"
#include "datafiles/uZAV_LogRate.h"
#include "datafiles/uZAV_Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace LoadTest;

namespace {

// Puts the lines into a buffer in memory with the CR LF ends of a data file and runs the detection
// on it. The point is passed as the separator to start from, so the comma cases must find theirs
// by themselves.
TDetectedRate detect(const QStringList& lines)
{
    QBuffer buffer;
    buffer.setData((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    buffer.open(QIODevice::ReadOnly);
    TZAV_FileReader reader(buffer);
    TVar_To_Load vars;
    // Matches the column order of steadyLines: satellites first, then time.
    vars.SatsCol = 0;
    vars.TimeCol = 1;
    return DetectLogRate(reader, vars, '.');
}

// Takes the list by value, so the caller's lines keep their points.
QStringList withCommas(QStringList lines)
{
    for (QString& line : lines)
        line.replace(QLatin1Char('.'), QLatin1Char(','));
    return lines;
}

} // namespace

// A rate of 0.0 stands for no rate found. The name becomes part of the test's name, so it must be
// unique and hold only letters and digits.
struct RateCase {
    const char* name;
    QStringList lines;
    double rate;
};

class DetectRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(DetectRate, FromTheTimeColumn)
{
    EXPECT_DOUBLE_EQ(detect(GetParam().lines).Rate, GetParam().rate);
}

// With 23 lines and the last one not judged, 22 remain, just enough; with 22 lines only 21 remain
// and the rate stays 0. Lines with 3 satellites, overflow marks and unreadable times do not count
// towards the 22, which is why a full 23 good lines follow them.
INSTANTIATE_TEST_SUITE_P(
    LogRate, DetectRate,
    ::testing::Values(
        // A clean file settles after its 22nd usable line; its last line is never judged.
        RateCase{"TwentyHzAfterTwentyTwoLines", steadyLines(23, 20), 20.0},
        RateCase{"TwentyTwoLinesAreNotEnough", steadyLines(22, 20), 0.0},
        RateCase{"HundredHz", steadyLines(40, 100), 100.0},
        RateCase{"OneHz", steadyLines(40, 1), 1.0},
        RateCase{"FewSatellitesAreSkipped", steadyLines(10, 10, 50.0, 3) + steadyLines(23, 10), 10.0},
        RateCase{"OnlyFewSatellites", steadyLines(40, 10, 50.0, 3), 0.0},
        RateCase{"BufferLinesAreSkipped",
                 QStringList{QStringLiteral("Buffer Overflow"), QString()} + steadyLines(23, 20), 20.0},
        RateCase{"StepsAllZero", QStringList(30, steadyLines(1, 10)[0]), 0.0},
        RateCase{"DecimalCommas", withCommas(steadyLines(23, 20)), 20.0},
        RateCase{"UnreadableTimesArePassedOver",
                 QStringList{QStringLiteral("009 abc"), QStringLiteral("009")} + steadyLines(23, 20), 20.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The detection starts with the point here, so the comma in the result was taken from the lines.
TEST(LogRate, DecimalCommaStaysTheSeparator)
{
    const TDetectedRate detected = detect(withCommas(steadyLines(23, 20)));
    EXPECT_EQ(detected.Separator, ',');
}

// The first file has enough lines to measure 10 Hz, which overrides the 20 in the comments. The
// second has only five, too few to detect a rate, so the comments' 19.999 is used, rounded to 20.
TEST(LogRate, TimeColumnWinsOverTheComments)
{
    Environment env;
    ASSERT_TRUE(env.load(zavFile(BasicNames, {QStringLiteral("Log Rate (Hz) : 20")}, steadyLines(30, 10))).Loaded());
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
    ASSERT_TRUE(env.load(zavFile(BasicNames, {QStringLiteral("Log Rate (Hz) : 19.999")}, steadyLines(5, 20))).Loaded());
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 20.0);
}

TEST(LogRate, SeparatorOfAFileWithoutTimeColumn)
{
    EXPECT_EQ(SeparatorFromLine("009 +03112,50000 036,0", '.'), ',');
    EXPECT_EQ(SeparatorFromLine("009 +03112.50000 1e5", ','), '.');
    // No number on this line has a separator, so the one passed in is returned.
    EXPECT_EQ(SeparatorFromLine("009 0012", ','), ',');
}

TEST(LogRate, AskedUntilUsable)
{
    QList<std::optional<double>> answers{-1.0, 0.0, std::numeric_limits<double>::infinity(), 12.5};
    EXPECT_EQ(AskUntilUsable([&answers] { return answers.takeFirst(); }), 12.5);
    EXPECT_EQ(AskUntilUsable([] { return std::optional<double>(); }), std::nullopt);
    EXPECT_EQ(RoundCommentsRate(19.999), 20.0);
    EXPECT_EQ(RoundCommentsRate(9.994), 9.99);
}

// For a text that must be refused, value is a placeholder and is not compared.
struct NumberCase {
    const char* text;
    char separator;
    bool ok;
    double value;
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, ReadWithTheGivenSeparator)
{
    const NumberCase& c = GetParam();
    // A mark that no case expects as its value: after a refusal it must still be there, so a
    // failed parse leaves the caller's variable alone.
    double value = -999.0;
    EXPECT_EQ(ZavNumbers::ParseNumber(c.text, c.separator, value, true), c.ok) << c.text;
    // NaN is unequal even to itself, so it needs its own check.
    if (c.ok && std::isnan(c.value)) {
        EXPECT_TRUE(std::isnan(value));
    } else {
        EXPECT_EQ(value, c.ok ? c.value : -999.0) << c.text;
    }
}

// The separator is strict: "036,500" is 36.5 with a comma and refused with a point. A number too
// large, such as 1e999, becomes infinity, yet the word "inf" is refused, while NAN is read in
// either case. Spaces around a number, a second point, hex and an exponent without digits are
// refused.
INSTANTIATE_TEST_SUITE_P(
    LogRate, Numbers,
    ::testing::Values(NumberCase{"+03112.34568", '.', true, 3112.34568}, NumberCase{"-00.046", '.', true, -0.046},
                      NumberCase{"093012.50", '.', true, 93012.5}, NumberCase{"036,500", ',', true, 36.5},
                      NumberCase{"036,500", '.', false, 0}, NumberCase{"036.500", ',', false, 0},
                      NumberCase{"+1.23456E+02", '.', true, 123.456}, NumberCase{"-1.23400E-03", '.', true, -0.001234},
                      NumberCase{"1e5", '.', true, 100000.0}, NumberCase{"12345678901234567890123", '.', true, 12345678901234567890123.0},
                      NumberCase{"0.1234567890123456789012", '.', true, 0.1234567890123456789012},
                      NumberCase{"1e999", '.', true, std::numeric_limits<double>::infinity()},
                      NumberCase{"NAN", '.', true, std::numeric_limits<double>::quiet_NaN()},
                      NumberCase{"nan", '.', true, std::numeric_limits<double>::quiet_NaN()},
                      NumberCase{"", '.', false, 0}, NumberCase{"+", '.', false, 0}, NumberCase{".", '.', false, 0},
                      NumberCase{"1.2.3", '.', false, 0}, NumberCase{"1e", '.', false, 0},
                      NumberCase{" 12", '.', false, 0}, NumberCase{"12 ", '.', false, 0},
                      NumberCase{"0x10", '.', false, 0}, NumberCase{"inf", '.', false, 0}));

// Each text is read without the caller naming a separator. "12;5" fits neither the point nor the
// comma and is refused.
TEST(LogRate, EitherSeparatorTriesThePointFirst)
{
    double value = 0.0;
    EXPECT_TRUE(ZavNumbers::ParseEitherSeparator("12,5", value));
    EXPECT_EQ(value, 12.5);
    EXPECT_TRUE(ZavNumbers::ParseEitherSeparator("12.25", value));
    EXPECT_EQ(value, 12.25);
    EXPECT_FALSE(ZavNumbers::ParseEitherSeparator("12;5", value));
}
