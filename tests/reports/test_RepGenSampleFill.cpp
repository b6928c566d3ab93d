// The report generator's sample-window fill and the conversions of its runs.
#include "reports/uRepGenSampleFill.h"

#include "core/uGlobal_Variables.h"
#include "link/uComms.h"

#include <gtest/gtest.h>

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

TEST(RepGenSampleFill, LiveTestsLagFurtherAboveTwentyHertz)
{
    const struct {
        double Rate;
        int Delay, Lead, ScanLead;
    } cases[] = {{0, 2, 10, 10}, {10, 2, 10, 10}, {20, 2, 10, 10}, {50, 10, 50, 50}, {100, 10, 50, 50}};
    for (const auto& c : cases) {
        const TLiveLag lag = LiveLagFor(c.Rate);
        EXPECT_EQ(lag.Delay, c.Delay) << c.Rate;
        EXPECT_EQ(lag.Lead, c.Lead) << c.Rate;
        EXPECT_EQ(lag.Delay + lag.Lead, c.Rate > 20 ? 60 : 12);
        EXPECT_EQ(ScanLeadFor(c.Rate), c.ScanLead) << c.Rate;
    }
}

TEST(RepGenSampleFill, TheLiveSampleFillsItsEntryWithTheTriggerInTheStatus)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    globals.UnitsOfMeasurement.DistanceUnit = TUnitsOfMeasurement::Feet;
    TComms comms;
    comms.Speed = 87.5;
    comms.Heading = 359.5;
    comms.Height = 100.0; // feet
    comms.Satellites = 9;
    comms.Trigger = true;
    comms.Time = 37230.25;
    comms.ExtraChannels[0] = 0.0125f; // event 1 time
    comms.SetExtraChannel(3, 4.5f);
    auto window = std::make_unique<TRepGenSampleWindow>();
    // The last entry of the ring, so nothing is written past it.
    FillFromLiveSample(*window, comms, globals, 255);
    EXPECT_DOUBLE_EQ(window->at(SampleChannel::Speed, 255), 87.5);
    EXPECT_DOUBLE_EQ(window->at(SampleChannel::Heading, 255), 359.5);
    EXPECT_NEAR(window->at(SampleChannel::Height, 255), 30.48, 1e-9);
    EXPECT_EQ(window->at(SampleChannel::Status, 255), 9 + SampleChannel::TriggerBit);
    EXPECT_EQ(window->at(SampleChannel::TriggerFlag, 255), 1);
    EXPECT_NEAR(window->at(SampleChannel::Time, 255), 102030.25, 1e-6);
    EXPECT_DOUBLE_EQ(window->at(SampleChannel::SecondsOfDay, 255), 37230.25);
    EXPECT_FLOAT_EQ(float(window->at(SampleChannel::EventTime, 255)), 0.0125f);
    EXPECT_FLOAT_EQ(float(window->at(SampleChannel::ExtraFirst + 2, 255)), 4.5f);
    EXPECT_EQ(window->at(SampleChannel::Speed, 0), 0.0);
}
