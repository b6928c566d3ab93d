/*
 * Checks the arithmetic that turns what a user enters for an output into register values, and back
 * for the pulse rate. Pulses per metre, clock and maximum velocity go in, and out come two
 * registers with velocities in km/h and hundredths of a knot. Input that would divide by zero or
 * overflow a field gives an empty optional, so a caller has to test the result before using it.
 * The remaining tests cover the frequency limit, the test velocity and the parsing of edit fields.
 */
#include "loggersetup/uOutputConfig.h"

#include <gtest/gtest.h>

using namespace OutputConfig;

namespace
{

// Family, Ppm, Clock and Block are the inputs, and the rest are the results expected for them.
struct PulseCase {
    TOutputFamily Family;
    double Ppm;
    std::uint32_t Clock;
    std::int32_t Block;
    double Register1, Register2, MinVelocity;
    std::int32_t MinKnots;
};

} // namespace

TEST(OutputConfig, PulseRegistersOfTheWorkedExamples)
{
    // For 400 pulses at 40 MHz the divider is 1.8 x 40000000 / 400 = 180000. Register 2 is
    // trunc(4294967295 / (54 x 180000)) = 441, the largest factor that keeps register 1 within 32
    // bits, and register 1 is 54 x 441 x 180000 = 4286520000.
    const PulseCase cases[] = {
        // Newer hardware: the minimum of 0.01 km/h is raised to the moving threshold, its knots to 15.
        {TOutputFamily::SecondGeneration, 400, 40000000, 132, 4286520000.0, 441, 0.27, 15},
        {TOutputFamily::SecondGeneration, 400, 14745600, 107, 4292650598.0, 1198, 1.01, 54},
        // The third generation always counts to 16777215, whatever the block.
        {TOutputFamily::ThirdGeneration, 400, 40000000, 107, 4286520000.0, 441, 0.27, 15},
    };
    // The newer hardware gives 400 back exactly.
    EXPECT_DOUBLE_EQ(PulsesFromRegisters(TOutputFamily::SecondGeneration, 4286520000.0, 441, 40000000), 400.0);
    for (const PulseCase& c : cases) {
        const std::optional<TPulseRegisters> r = PulseRegisters(c.Family, c.Ppm, c.Clock, c.Block);
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->Register1, c.Register1) << c.Clock;
        EXPECT_DOUBLE_EQ(r->Register2, c.Register2) << c.Clock;
        EXPECT_DOUBLE_EQ(r->MinVelocity, c.MinVelocity) << c.Clock;
        EXPECT_EQ(r->MinVelocityKnots, c.MinKnots) << c.Clock;
        // At 14745600 Hz the divider is 66355.2, not a whole number, so the rate comes back only
        // approximately.
        EXPECT_NEAR(PulsesFromRegisters(c.Family, r->Register1, r->Register2, c.Clock), c.Ppm, 0.01);
    }
    EXPECT_FALSE(PulseRegisters(TOutputFamily::SecondGeneration, 0, 40000000, 132));
    EXPECT_FALSE(PulseRegisters(TOutputFamily::SecondGeneration, 400, 0, 132));
    // A zero register 2 gives a rate of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(PulsesFromRegisters(TOutputFamily::SecondGeneration, 5, 0, 40000000), 0.0);
}

TEST(OutputConfig, SlipSensorRegistersHaveNoFactorAndScaleTheMinimum)
{
    // Without the factor 54, register 1 / register 2 is the divider of 180000 itself. The last
    // argument is set here and left at its default in the other tests.
    const std::optional<TPulseRegisters> r = PulseRegisters(TOutputFamily::SlipSensor, 400, 40000000, 0, true);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->Register2, 23860); // trunc(4294967295 / 180000)
    EXPECT_DOUBLE_EQ(r->Register1, 180000.0 * 23860);
    EXPECT_DOUBLE_EQ(r->MinVelocity, 0.27 * 1.852);
    EXPECT_NEAR(PulsesFromRegisters(TOutputFamily::SlipSensor, r->Register1, r->Register2, 40000000), 400, 1e-6);
}

TEST(OutputConfig, AnalogueRegistersAndTheirLimit)
{
    std::optional<TAnalogueRegisters> r = AnalogueRegisters(100, 144);
    ASSERT_TRUE(r);
    // 100 km/h is 53.9957 knots, rounded to 5400 hundredths. Register 1 is 2^32 / 5400 = 795364 in
    // whole numbers.
    EXPECT_EQ(r->MaxVelocityKnots, 5400);
    EXPECT_DOUBLE_EQ(r->Register1, 795364);
    EXPECT_DOUBLE_EQ(r->Register2, 65536);
    r = AnalogueRegisters(500, 144);
    ASSERT_TRUE(r);
    // Velocities above 400 km/h are brought down to 400 rather than refused.
    EXPECT_DOUBLE_EQ(r->MaxVelocity, 400);
    // A velocity that rounds to no hundredth of a knot would divide by zero.
    EXPECT_FALSE(AnalogueRegisters(0.001, 144));
}

TEST(OutputConfig, FrequencyAtMaximumAndTheOlderHardwaresLimit)
{
    // 400 km/h is 111.11 m/s, times 400 pulses per metre, rounded to three decimals.
    EXPECT_DOUBLE_EQ(FrequencyAtMax(400, 400), 44444.444);
    // The limit of 25000 is itself allowed, and it applies at block 107 but not at 132.
    EXPECT_TRUE(FrequencyTooHigh(25000.001, 107));
    EXPECT_FALSE(FrequencyTooHigh(25000, 107));
    EXPECT_FALSE(FrequencyTooHigh(90000, 132));
    EXPECT_EQ(KnotsField(100), 5400);
}

TEST(OutputConfig, TestVelocityInKnotsTimesHundred)
{
    EXPECT_EQ(TestVelocityField(100, TTestUnit::Kmh), std::optional<std::uint16_t>(5400));
    EXPECT_EQ(TestVelocityField(10, TTestUnit::Knots), std::optional<std::uint16_t>(1000));
    EXPECT_EQ(TestVelocityField(0.005, TTestUnit::Knots), std::optional<std::uint16_t>(0)); // half to even
    EXPECT_EQ(TestVelocityField(0.015, TTestUnit::Knots), std::optional<std::uint16_t>(2));
    // More than 16 bits hold is refused rather than sent wrapped.
    EXPECT_FALSE(TestVelocityField(655.36, TTestUnit::Knots));
    EXPECT_FALSE(TestVelocityField(-1, TTestUnit::Kmh));
    EXPECT_DOUBLE_EQ(ConvertTestVelocity(100, TTestUnit::Kmh, TTestUnit::Mph), 62.14);
    EXPECT_DOUBLE_EQ(ConvertTestVelocity(10, TTestUnit::Knots, TTestUnit::Kmh), 18.52);
    // The result is rounded to hundredths, which hides the loss of the earlier rounding: 62.14 mph
    // is 100.0046 km/h and returns as 100.
    EXPECT_DOUBLE_EQ(ConvertTestVelocity(62.14, TTestUnit::Mph, TTestUnit::Kmh), 100.0);
}

TEST(OutputConfig, EditNumbers)
{
    // Blanks around the number are accepted, but text after it is not, and neither is an infinity,
    // which a plain conversion to double could let through.
    EXPECT_EQ(EditNumber(QStringLiteral(" 12.5 ")), std::optional<double>(12.5));
    EXPECT_FALSE(EditNumber(QString()));
    EXPECT_FALSE(EditNumber(QStringLiteral("1x")));
    EXPECT_FALSE(EditNumber(QStringLiteral("inf")));
}
