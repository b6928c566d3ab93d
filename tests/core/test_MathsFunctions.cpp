/*
 * Checks the number work behind the program: frame checksums, channel smoothing and the conversion
 * of texts and packed values. Most helpers are called as static functions, while CheckCRC and
 * SmoothChannel need an object tied to a TGlobalVariables, which supplies the polynomial and the
 * samples and receives the smoothed values. That object must therefore be made after the globals
 * and not outlive them. Where the code has a fast way, such as for long frames or whole arrays,
 * the result is compared with a plain, slow calculation of the same value.
 */
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {
// Stops at the first zero byte, so data that contains one has to be built with an explicit length
// instead.
QByteArray ascii(const char* text) { return QByteArray(text); }
} // namespace

// Check values computed with python3-crcmod (poly 0x11021 / 0x11024, init 0, not reflected, no xor out).
TEST(MathsFunctions, CRC16MatchesIndependentCheckValues)
{
    struct Case {
        QByteArray data;
        int polynomial;
        std::uint16_t expected;
    };
    // Holds each byte value once, from 0 to 255, so a wrong entry for any single value would
    // change the result.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    // The polynomials are passed without their top bit, 0x1021 for 0x11021. Empty data must give
    // the start value 0.
    const Case cases[] = {
        {ascii("123456789"), 0x1021, 0x31C3}, {ascii("123456789"), 0x1024, 0xEA00},
        {ascii("abc"), 0x1021, 0x9DD6},       {ascii("abc"), 0x1024, 0x95AC},
        {QByteArray(), 0x1021, 0x0000},       {QByteArray("\x07\x03\x01", 3), 0x1021, 0xC0E2},
        {QByteArray("\x07\x03\x01", 3), 0x1024, 0xD5C4},
        {all, 0x1021, 0x7E55},                {all, 0x1024, 0xC360},
        {ascii("$ZAVO"), 0x1021, 0xAB8D},     {ascii("$ZAVO"), 0x1024, 0x1FE8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMathsFunctions::CRC16(c.data, c.data.size(), c.polynomial), c.expected)
            << c.data.left(12).toHex().constData() << " poly " << std::hex << c.polynomial;
}

// Long frames are checked several bytes at a time: every length and start must still give the bit rule's CRC.
TEST(MathsFunctions, CRC16AgreesWithTheBitRuleAtEveryLengthAndStart)
{
    // The rule in its plainest form: the byte enters at the top, and each bit shifted out brings
    // in the polynomial. The single byte 0x01 becomes 0x0100, reaches 0x8000 after seven shifts,
    // and the eighth turns it into 0x1021.
    const auto bitwise = [](QByteArrayView data, int polynomial) {
        std::uint16_t crc = 0;
        for (const char byte : data) {
            crc ^= std::uint16_t(std::uint8_t(byte) << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ polynomial) : std::uint16_t(crc << 1);
        }
        return crc;
    };
    QByteArray bytes(40, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    // Starts 0 to 7 cover every offset within eight bytes, and the lengths run from empty to the
    // end of the buffer, so leftovers of all sizes behind the larger steps are met.
    for (const int polynomial : {0x1021, 0x1024})
        for (int start = 0; start < 8; ++start)
            for (int length = 0; start + length <= bytes.size(); ++length) {
                const QByteArrayView part = QByteArrayView(bytes).sliced(start, length);
                ASSERT_EQ(TMathsFunctions::CRC16(part, length, polynomial), bitwise(part, polynomial))
                    << "start " << start << " length " << length << " poly " << std::hex << polynomial;
            }
}

TEST(MathsFunctions, CRC16NeverReadsPastTheData)
{
    // A length beyond the data is cut to what is there, so 1000 gives the checksum of the three
    // bytes. Zero and negative lengths give 0.
    EXPECT_EQ(TMathsFunctions::CRC16(ascii("abc"), 1000, 0x1021), 0x9DD6);
    EXPECT_EQ(TMathsFunctions::CRC16(ascii("abc"), 0, 0x1021), 0);
    EXPECT_EQ(TMathsFunctions::CRC16(ascii("abc"), -4, 0x1021), 0);
}

TEST(MathsFunctions, CheckCRCUsesEditionPolynomialHighByteFirst)
{
    for (const char* title : {"ZAVO Tools", "ZAVO Kestrane"}) {
        TGlobalVariables globals(QString::fromLatin1(title));
        TMathsFunctions maths(globals);
        QByteArray frame = ascii("123456789");
        // The edition decides the polynomial, so the expected value is chosen by what the globals
        // hold and not by the title. Both values come from the table above for the same nine
        // characters.
        const std::uint16_t crc = globals.Constants.CRCPolynomial == 0x1021 ? 0x31C3 : 0xEA00;
        frame.append(char(crc >> 8)).append(char(crc & 0xFF));
        EXPECT_TRUE(maths.CheckCRC(frame, frame.size())) << title;
        QByteArray bad = frame;
        // Flips one bit in the high byte of the stored checksum, the second last byte of the
        // frame.
        bad[bad.size() - 2] = char(bad[bad.size() - 2] ^ 0x01);
        EXPECT_FALSE(maths.CheckCRC(bad, bad.size())) << title;
        // Here a length beyond the data is refused, not cut. A frame of one byte is refused too,
        // as it cannot hold the two checksum bytes.
        EXPECT_FALSE(maths.CheckCRC(frame, frame.size() + 1)) << title;
        EXPECT_FALSE(maths.CheckCRC(QByteArray(), 0)) << title;
        EXPECT_FALSE(maths.CheckCRC(frame, 1)) << title;
    }
}

TEST(MathsFunctions, SmoothChannelCentredAverage)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    auto& velocity = globals.StandardChannel.Velocity;
    ASSERT_TRUE(velocity.SetLength(1, 3));
    velocity.SetValue(1, 0, 10);
    velocity.SetValue(1, 1, 20);
    velocity.SetValue(1, 2, 30);
    globals.FileData.SetSampleCount(1, 3);

    ASSERT_TRUE(maths.SmoothChannel(4, 0, 1, 1, 2));
    // Kept as a reference, so the checks after the second call see the newly written values.
    const auto& buffer = globals.StandardChannel.SmoothBuffer;
    ASSERT_EQ(buffer.size(), 7u);
    // At the edges the nearest sample is repeated: the first value is (10 + 10 + 20) / 3 and the
    // last is (20 + 30 + 30) / 3. The divisor stays 3 throughout.
    EXPECT_NEAR(buffer[0], 40.0 / 3, 1e-12);
    EXPECT_NEAR(buffer[1], 20.0, 1e-12);
    EXPECT_NEAR(buffer[2], 80.0 / 3, 1e-12);

    ASSERT_TRUE(maths.SmoothChannel(4, 0, 1, 0, 3));
    EXPECT_EQ(buffer[0], 10);
    EXPECT_EQ(buffer[2], 30);
    EXPECT_EQ(buffer[3], 30); // one past the end repeats the last sample
}

TEST(MathsFunctions, SmoothChannelRejectsAndMarksMissing)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    globals.FileData.SetSampleCount(1, 4);
    auto& buffer = globals.StandardChannel.SmoothBuffer;
    // Recognisable content that must survive: a channel number that is refused leaves the buffer
    // as it was.
    buffer = {1.0, 2.0};
    EXPECT_FALSE(maths.SmoothChannel(20, 0, 1, 1, 3));
    EXPECT_FALSE(maths.SmoothChannel(115, 0, 1, 1, 3));
    EXPECT_EQ(buffer, (std::vector<double>{1.0, 2.0}));

    EXPECT_FALSE(maths.SmoothChannel(4, 0, 1, 1, 3)); // no data in the slot
    // A valid channel without data is a different case: the call also returns false, but the
    // requested range is filled with NaN, so old values cannot be taken for results.
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(std::isnan(buffer[size_t(i)])) << i;
}

// The sample count can exceed what a channel holds (a column present for part of a file only).
TEST(MathsFunctions, SmoothChannelNeverReadsBeyondTheArray)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    // Announces 100 samples while the channel below holds 2, so most of the requested range lies
    // beyond the array.
    globals.FileData.SetSampleCount(2, 100);
    auto* channel = globals.CANChannel(3);
    ASSERT_TRUE(channel->SetLength(2, 2));
    channel->SetValue(2, 0, 1.0f);
    channel->SetValue(2, 1, 3.0f);
    ASSERT_TRUE(maths.SmoothChannel(303, 0, 2, 5, 100));
    EXPECT_EQ(globals.StandardChannel.SmoothBuffer[50], 3.0);
    // A half width of 1 would give (1 + 3 + 3) / 3 at index 1, so the plain 3.0 shows that nothing
    // was averaged.
    EXPECT_TRUE(maths.SmoothChannel(303, 0, 2, -3, 1)); // a negative half-width copies
    EXPECT_EQ(globals.StandardChannel.SmoothBuffer[1], 3.0);
}

// Every value of the whole-array average is At's to the bit, inside the held samples, at both edges and past
// them, for windows wider than the data too.
TEST(MathsFunctions, MovingAverageOfAWholeArrayIsAtsExactly)
{
    std::vector<float> samples;
    for (int i = 0; i < 1000; ++i)
        samples.push_back(float(std::sin(i * 0.37) * 1e3 + 0.1 * i));
    // Windows that contain this sample give NaN, and those behind it must give numbers again. A
    // running sum that had taken it in would stay NaN to the end.
    samples[500] = std::nanf("");
    // Held is how many samples may be read, count how many averages are wanted. They differ both
    // ways: 700 held for 1000 wanted, and 1000 held for 300 wanted. With 1 held and a half width
    // of 2 the window is wider than the data.
    const struct {
        qint64 held, count;
        int halfWidth;
    } cases[] = {{1000, 1000, 0}, {1000, 1000, 3},  {1000, 1000, 25}, {700, 1000, 4},
                 {5, 40, 3},      {1000, 300, 130}, {1, 1, 2},        {1000, 0, 2}};
    for (const auto& c : cases) {
        const TMovingAverage average(std::span<const float>(samples), c.held, c.halfWidth);
        std::vector<double> all;
        average.AppendTo(all, c.count);
        ASSERT_EQ(qint64(all.size()), c.count);
        for (qint64 i = 0; i < c.count; ++i) {
            const double one = average.At(i);
            // NaN is not equal to itself, so it needs its own comparison.
            if (std::isnan(one))
                ASSERT_TRUE(std::isnan(all[size_t(i)])) << i;
            else
                ASSERT_EQ(all[size_t(i)], one) << "held " << c.held << " half width " << c.halfWidth << " at " << i;
        }
    }
}

// A stretch of the average is At's to the bit too, wherever it starts and ends.
TEST(MathsFunctions, AStretchOfTheMovingAverageIsItsValuesExactly)
{
    std::vector<double> samples;
    for (int i = 0; i < 3000; ++i)
        samples.push_back(std::sin(i * 0.11) * 360.0 + 0.01 * i);
    for (const int halfWidth : {0, 1, 7}) {
        const TMovingAverage average(std::span<const double>(samples), 2900, halfWidth);
        // The end is exclusive, so {40, 40} is empty. {2890, 3000} crosses the end of the 2900
        // held samples, {2999, 3000} lies wholly behind it, and {1, 1025} and {1025, 2049} are two
        // neighbouring stretches of 1024.
        for (const auto& [first, end] : {std::pair<qint64, qint64>{0, 3000}, {1, 1025}, {3, 5}, {1025, 2049},
                                         {2890, 3000}, {2999, 3000}, {40, 40}}) {
            std::vector<double> stretch;
            average.AppendRange(stretch, first, end);
            ASSERT_EQ(qint64(stretch.size()), end - first);
            for (qint64 i = first; i < end; ++i)
                ASSERT_EQ(stretch[size_t(i - first)], average.At(i)) << "half width " << halfWidth << " at " << i;
        }
    }
}

TEST(MathsFunctions, PackedFloatToStr)
{
    // The default locale is global and may decide the decimal mark, so it is fixed before texts
    // are compared.
    QLocale::setDefault(QLocale::c());
    // Puts the exponent into the top byte and the mantissa into the lower 24 bits, both in two's
    // complement. pack(-5, 2) gives 0x02FFFFFB.
    auto pack = [](int mantissa, int exponent) {
        return std::int32_t((std::uint32_t(std::uint8_t(exponent)) << 24) | (std::uint32_t(mantissa) & 0xFFFFFF));
    };
    // The point goes behind the first digit and the exponent is printed as stored, not adjusted
    // for the move. A mantissa of one digit gets no point, and an exponent of zero no sign.
    EXPECT_EQ(TMathsFunctions::PackedFloatToStr(pack(12345, -3)), QStringLiteral("+1.2345E-3"));
    EXPECT_EQ(TMathsFunctions::PackedFloatToStr(pack(-5, 2)), QStringLiteral("-5E+2"));
    EXPECT_EQ(TMathsFunctions::PackedFloatToStr(pack(7, 0)), QStringLiteral("+7E0"));
    EXPECT_EQ(TMathsFunctions::PackedFloatToStr(0), QStringLiteral("+0E0"));
    // The lowest values both fields can hold, which shows that each sign is extended from its own
    // width.
    EXPECT_EQ(TMathsFunctions::PackedFloatToStr(pack(-8388608, -128)), QStringLiteral("-8.388608E-128"));
}

TEST(MathsFunctions, HexToBytesLeastSignificantFirst)
{
    EXPECT_EQ(TMathsFunctions::HexToBytes(QStringLiteral("0102"), 2), QByteArray("\x02\x01", 2));
    EXPECT_EQ(TMathsFunctions::HexToBytes(QStringLiteral("18FEF100"), 4), QByteArray("\x00\xF1\xFE\x18", 4));
    // An odd number of digits is allowed, and what does not fit is dropped from the top: 0x1FF in
    // one byte leaves 0xFF.
    EXPECT_EQ(TMathsFunctions::HexToBytes(QStringLiteral("1ff"), 1), QByteArray("\xFF", 1));
    // Signs, prefixes and spaces are refused, and so is the last text, whose 17 digits exceed 64
    // bits.
    for (const char* bad : {"", "xyz", "12 34", "0x12", "-1", "11112222333344445"})
        EXPECT_FALSE(TMathsFunctions::HexToBytes(QString::fromLatin1(bad), 2).has_value()) << bad;
    EXPECT_FALSE(TMathsFunctions::HexToBytes(QStringLiteral("12"), 0).has_value());
    EXPECT_FALSE(TMathsFunctions::HexToBytes(QStringLiteral("12"), 5).has_value());
}

TEST(MathsFunctions, SplitString)
{
    // Empty parts are dropped. The last argument is the number of parts required, with 0 for any:
    // "a,,b" has two, so asking for 1 gives an empty list.
    EXPECT_EQ(TMathsFunctions::SplitString(QStringLiteral("a,,b"), QStringLiteral(","), 0),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(TMathsFunctions::SplitString(QStringLiteral("a,,b"), QStringLiteral(","), 1).isEmpty());
    EXPECT_EQ(TMathsFunctions::SplitString(QStringLiteral("a - b - "), QStringLiteral(" - "), 2).size(), 2);
    EXPECT_TRUE(TMathsFunctions::SplitString(QStringLiteral("a,b"), QString(), 0).isEmpty());
    EXPECT_TRUE(TMathsFunctions::SplitString(QString(), QStringLiteral(","), 0).isEmpty());
}

TEST(MathsFunctions, UTCToSeconds)
{
    // The digits are read as hhmmss: 123456.78 is 12 h, 34 min and 56.78 s, so 43200 + 2040 +
    // 56.78 = 45296.78.
    const std::pair<double, double> cases[] = {
        {123456.78, 45296.78}, {1234.5, 754.5}, {5.5, 5.5}, {235959.99, 86399.99}, {0.0, 0.0}, {100.0, 60.0}};
    for (const auto& [in, out] : cases)
        EXPECT_NEAR(TMathsFunctions::UTCToSeconds(in), out, 1e-9) << in;
    // A time that cannot be converted comes back as NaN, so callers have to test for it and not
    // for a negative number.
    EXPECT_TRUE(std::isnan(TMathsFunctions::UTCToSeconds(-1.0)));
    EXPECT_TRUE(std::isnan(TMathsFunctions::UTCToSeconds(std::nan(""))));
    EXPECT_TRUE(std::isnan(TMathsFunctions::UTCToSeconds(INFINITY)));
}

TEST(MathsFunctions, IsNumber)
{
    QLocale::setDefault(QLocale::c());
    // The second argument decides whether zero is accepted; a text that is no number is refused
    // either way.
    EXPECT_FALSE(TMathsFunctions::IsNumber(QStringLiteral("0"), false));
    EXPECT_TRUE(TMathsFunctions::IsNumber(QStringLiteral("0"), true));
    EXPECT_FALSE(TMathsFunctions::IsNumber(QStringLiteral("x"), true));
    EXPECT_TRUE(TMathsFunctions::IsNumber(QStringLiteral("-2.5"), false));
    EXPECT_FALSE(TMathsFunctions::IsNumber(QString(), true));
}
