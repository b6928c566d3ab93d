// The report generator's sample-window fill and the conversions of its runs.
#include "reports/uRepGenSampleFill.h"

#include "core/uGlobal_Variables.h"
#include "link/uComms.h"

#include <gtest/gtest.h>

// The clock time is packed into one number, hours times 10000 plus minutes times 100 plus seconds,
// with the fraction kept: 3600 gives 10000 and 86399.5 gives 235959.5.
TEST(RepGenSampleFill, SecondsOfTheDayBecomeHhmmss)
{
    const struct {
        double Seconds;
        double Expected;
    } cases[] = {
        {0.0, 0.0},
        {59.95, 59.95},
        {3600.0, 10000.0},
        {37230.25, 102030.25}, // 10:20:30.25
        {86399.5, 235959.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SecondsToHhmmss(c.Seconds), c.Expected, 1e-6) << c.Seconds;
}

// A readable text has two or three non-negative numbers split by colons. Other texts give 0, the
// same result as midnight, so a caller cannot tell the two apart.
TEST(RepGenSampleFill, AFileStartTimeThatCannotBeReadIsZero)
{
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {
        {"14:27:38", 14 * 3600 + 27 * 60 + 38},
        {"14:27", 14 * 3600 + 27 * 60}, // hours and minutes
        {"", 0},
        {"14", 0},
        {"a:b:c", 0},
        {"1:2:3:4", 0},
        {"-1:00:00", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseFileStartTime(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
}

// The step lies above 20, with 20 itself still on the low side: delay and lead are 2 and 10 up to
// there, 10 and 50 beyond it. A rate of 0 takes the low pair.
TEST(RepGenSampleFill, LiveTestsLagFurtherAboveTwentyHertz)
{
    const struct {
        double Rate;
        int Delay, Lead, ScanLead;
    } cases[] = {{0, 2, 10, 10}, {10, 2, 10, 10}, {20, 2, 10, 10}, {50, 10, 50, 50}, {100, 10, 50, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(TSampleFeeder::LiveDelay(c.Rate), c.Delay) << c.Rate;
        EXPECT_EQ(TSampleFeeder::LiveLead(c.Rate), c.Lead) << c.Rate;
        EXPECT_EQ(TSampleFeeder::LiveDelay(c.Rate) + TSampleFeeder::LiveLead(c.Rate), c.Rate > 20 ? 60 : 12);
        EXPECT_EQ(TSampleFeeder::FileLead(c.Rate), c.ScanLead) << c.Rate;
    }
}

TEST(RepGenSampleFill, TheLiveSampleGivesItsValuesWithTheTriggerInTheStatus)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    globals.UnitsOfMeasurement.DistanceUnit = TUnitsOfMeasurement::Feet;
    TComms comms;
    comms.Speed = 87.5;
    comms.Heading = 359.5;
    // With feet as the unit the height has to be converted, 100 times 0.3048 being 30.48 m, while
    // speed and heading pass through unchanged.
    comms.Height = 100.0; // feet
    comms.Satellites = 9;
    comms.Trigger = true;
    comms.Time = 37230.25;
    comms.ExtraChannels[0] = 0.0125f; // event 1 time
    comms.SetExtraChannel(3, 4.5f);
    const TSampleValues v = LiveSampleValues(comms, globals);
    EXPECT_DOUBLE_EQ(v[SampleChannel::Speed], 87.5);
    EXPECT_DOUBLE_EQ(v[SampleChannel::Heading], 359.5);
    EXPECT_NEAR(v[SampleChannel::Height], 30.48, 1e-9);
    // The trigger is added to the satellite count as a bit and is also given alone in TriggerFlag,
    // so a reader of the count has to mask the bit off.
    EXPECT_EQ(v[SampleChannel::Status], 9 + SampleChannel::TriggerBit);
    EXPECT_EQ(v[SampleChannel::TriggerFlag], 1);
    EXPECT_NEAR(v[SampleChannel::Time], 102030.25, 1e-6);
    EXPECT_DOUBLE_EQ(v[SampleChannel::SecondsOfDay], 37230.25);
    EXPECT_FLOAT_EQ(float(v[SampleChannel::EventTime]), 0.0125f);
    // SetExtraChannel counts from 1, so channel 3 is found at ExtraFirst + 2.
    EXPECT_FLOAT_EQ(float(v[SampleChannel::ExtraFirst + 2]), 4.5f);
}
