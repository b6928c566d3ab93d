// The slip-angle sensor's output arithmetic: the source lists per unit, pulse registers,
// the analogue outputs' -5 V end and the 80-byte image written out by hand (little-endian singles and words).
#include "MemoryFrames.h"

#include "loggersetup/uSlipOutputs.h"

#include <gtest/gtest.h>

using namespace SlipOutputs;

namespace
{
double identity(double value)
{
    return value;
}
} // namespace

TEST(SlipOutputs, ModuleVersionTextIsNameFirmwareAndBuild)
{
    EXPECT_EQ(ModuleVersionText(QStringLiteral("Slip Angle Sensor"), 1.02, 1),
              QStringLiteral("Slip Angle Sensor V01.02 Bld.0001"));
    EXPECT_EQ(ModuleVersionText(QStringLiteral("ZV20RN3"), 12.5, 345), QStringLiteral("ZV20RN3 V12.50 Bld.0345"));
}

TEST(SlipOutputs, SourceListsFollowVersionAndUnitType)
{
    using S = TSlipSource;
    struct Case {
        const char* Version;
        int UnitType;
        std::vector<TSlipSource> Expected;
    };
    const Case cases[] = {
        {"X V01.02 Bld.0000", 36, {S::Speed, S::SlipAngle, S::PitchAngle}},
        {"X V01.02 Bld.0001", 36,
         {S::Speed, S::LateralAcceleration, S::LongitudinalAcceleration, S::SlipAngle, S::PitchAngle}},
        {"X V01.03 Bld.0000", 41,
         {S::Speed, S::LateralAcceleration, S::LongitudinalAcceleration, S::SlipAngle, S::PitchAngle}},
        {"X V00.99 Bld.9999", 36, {S::Speed, S::SlipAngle, S::PitchAngle}},
        {"no version", 36, {S::Speed, S::SlipAngle, S::PitchAngle}},
        {"ZVS SlipSensor 1.05b", 36, {S::Speed, S::SlipAngle, S::PitchAngle}}, // the name's V reads no number
        {"ZV20RN V01.02 Bld.0001b", 41, // trailing non-digits dropped from the build
         {S::Speed, S::LateralAcceleration, S::LongitudinalAcceleration, S::SlipAngle, S::PitchAngle}},
        // Speed-only units lose the two angles.
        {"X V01.02 Bld.0001", 48, {S::Speed, S::LateralAcceleration, S::LongitudinalAcceleration}},
        {"X V01.00 Bld.0001", 62, {S::Speed}},
        {"X V01.00 Bld.0001", 58, {S::Speed, S::SlipAngle, S::PitchAngle, S::RollAngle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Version) + " unit " + std::to_string(c.UnitType));
        EXPECT_EQ(SourceList(QString::fromLatin1(c.Version), c.UnitType), c.Expected);
    }
    for (const int unit : {39, 48, 50, 62})
        EXPECT_TRUE(SpeedOnlyUnit(unit));
    for (const int unit : {36, 41, 58, 0})
        EXPECT_FALSE(SpeedOnlyUnit(unit));
}

TEST(SlipOutputs, AnotherSourcesPulseRateFollowsItsFrequencyAndMaximum)
{
    // Slip Angle, maximum 10 degrees at 1 kHz: 1000 / 10 x 3.6 = 360 pulses per metre.
    const std::optional<double> ppm = PulsesForFrequency(1000.0, 10.0);
    ASSERT_TRUE(ppm);
    EXPECT_DOUBLE_EQ(*ppm, 360.0);
    const auto registers = Pulses(*ppm, 40000000, false);
    ASSERT_TRUE(registers);
    EXPECT_EQ(registers->Register2, 21474.0);
    EXPECT_EQ(registers->Register1, 4294800000.0);
    EXPECT_NEAR(registers->MinVelocity, 0.0119209, 1e-6); // not raised: not a speed
    EXPECT_FALSE(PulsesForFrequency(1000.0, 0.0));
    EXPECT_DOUBLE_EQ(FrequencyAtMaximum(360.0, 10.0), 1000.0);
}

TEST(SlipOutputs, SpeedPulsesRaiseTheMinimumToTheMovingThreshold)
{
    const auto registers = Pulses(400.0, 40000000, true);
    ASSERT_TRUE(registers);
    EXPECT_EQ(registers->Register2, 23860.0);
    EXPECT_EQ(registers->Register1, 4294800000.0);
    EXPECT_NEAR(registers->MinVelocity, 0.27 * 1.852, 1e-9);
    // The registers give 400 back.
    const TSlipFrequencyWork back = FrequencyFromBlock({4294800000u, 23860, 0.5f, 250.0f, 0}, 40000000);
    EXPECT_NEAR(back.PulsesPerMetre, 400.0, 1e-9);
    EXPECT_NEAR(back.FrequencyAtMax, 400.0 / 3.6 * 250.0, 1e-6);
    EXPECT_FALSE(Pulses(0.0, 40000000, true));
    EXPECT_FALSE(Pulses(400.0, 0, true)); // no hardware revision read: no clock
}

TEST(SlipOutputs, SpeedOutputsHoldTheMinusFiveVoltValue)
{
    // 5 V = 100 km/h and 0 V = 0: -5 V is -100, gain 0.025 per km/h, offset 2.5.
    const TSlipAnalogueWork speed = AnalogueFromEdits(100.0, 0.0, 0, true);
    EXPECT_FLOAT_EQ(speed.High, 100.0f);
    EXPECT_FLOAT_EQ(speed.Low, -100.0f);
    const TSlipAnalogueWork slip = AnalogueFromEdits(10.0, -10.0, 1, false);
    EXPECT_FLOAT_EQ(slip.Low, -10.0f);
    // Switching from Speed to another source shows the -5 V value, and back the 0 V value.
    EXPECT_DOUBLE_EQ(MinusFiveValue(100.0, 0.0), -100.0);
    EXPECT_DOUBLE_EQ(ZeroVoltValue(100.0, -100.0), 0.0);
}

TEST(SlipOutputs, ImageBytesAreLeastSignificantFirst)
{
    const std::vector<TSlipSource> sources{TSlipSource::Speed, TSlipSource::SlipAngle, TSlipSource::PitchAngle};
    TSlipOutputsWork work;
    work.Analogue[0] = AnalogueFromEdits(100.0, 0.0, 0, true);
    work.Analogue[1] = AnalogueFromEdits(10.0, -10.0, 1, false);
    work.Frequency[0] = {400.0, 0.0, 4294800000.0, 23860.0, 250.0, 0.5, 0};
    work.Frequency[1] = {360.0, 1000.0, 4294800000.0, 21474.0, 10.0, 0.0, 1};
    const std::optional<OutputBlocks::TSlipImage> image = BuildImage(work, sources, &identity);
    ASSERT_TRUE(image);
    const QByteArray expected = hexBytes("CD CC CC 3C 00 00 20 40 00 00 00 00 00 00 00 00"  // gain, offset, test, Speed
                                         "00 00 80 3E 00 00 20 40 00 00 00 00 01 00 00 00"  // 0.25, 2.5, 0, source 1
                                         "80 72 FD FF 34 5D 00 00 00 00 00 3F 00 00 7A 43"  // regs, 0.5, 250
                                         "00 00 00 00 00 00 00 00"                          // test value, Speed
                                         "80 72 FD FF E2 53 00 00 00 00 00 00 00 00 20 41"  // regs, 0, 10
                                         "00 00 00 00 01 00 00 00");
    EXPECT_EQ(OutputBlocks::EncodeSlipImage(*image), expected);

    // Read back: the speed output's values at +5 V and -5 V, the other source as held.
    const std::optional<OutputBlocks::TSlipImage> decoded = OutputBlocks::DecodeSlipImage(expected);
    ASSERT_TRUE(decoded);
    const TSlipAnalogueWork first = AnalogueFromBlock(decoded->Analogue[0], sources, &identity);
    EXPECT_NEAR(first.High, 100.0f, 1e-4);
    EXPECT_NEAR(first.Low, -100.0f, 1e-4);
    const TSlipFrequencyWork second = FrequencyFromBlock(decoded->Frequency[1], 40000000);
    EXPECT_NEAR(second.PulsesPerMetre, 360.0, 1e-9);
    EXPECT_EQ(second.Source, 1u);
    // A zero gain reads as 1 and 0 rather than dividing by it.
    const TSlipAnalogueWork zero = AnalogueFromBlock({0.0f, 2.5f, 1}, sources, &identity);
    EXPECT_FLOAT_EQ(zero.High, 1.0f);
    EXPECT_FLOAT_EQ(zero.Low, 0.0f);
}

TEST(SlipOutputs, AnImageWithAnEmptyRangeIsNotBuilt)
{
    TSlipOutputsWork work;
    work.Analogue[0] = {5.0f, 5.0f, 1};
    work.Analogue[1] = {10.0f, -10.0f, 1};
    EXPECT_FALSE(BuildImage(work, {TSlipSource::Speed, TSlipSource::SlipAngle}, &identity));
}

TEST(SlipOutputs, ModuleTestAddressesAreEachBlocksStart)
{
    EXPECT_EQ(ModuleAnalogueTestAddress(1), 448);
    EXPECT_EQ(ModuleAnalogueTestAddress(2), 464);
    EXPECT_EQ(ModuleFrequencyTestAddress(1), 480);
    EXPECT_EQ(ModuleFrequencyTestAddress(2), 504);
}
