// What the module channel dialogs store in a channel's parameter words and how their edits take keys:
// analogue frequency ranges, temperature presets, input-module modes, frequency-module modes, fuel scales
// and flow-rate channels, tyre sizes; each against the values worked out by hand.
#include "loggersetup/uLoggerSettings.h"
#include "modules/uModuleChannelSettings.h"

#include <gtest/gtest.h>

using namespace ModuleChannelSettings;

// The character to put in the edit is returned in place of the typed one, so a key that needs no
// replacing comes back as it was.
TEST(ModuleChannelSettings, NameKeysReplaceBlanksAndBrackets)
{
    EXPECT_EQ(NameKey(QLatin1Char(' ')), QLatin1Char('_'));
    EXPECT_EQ(NameKey(QLatin1Char('(')), QLatin1Char('['));
    EXPECT_EQ(NameKey(QLatin1Char(')')), QLatin1Char(']'));
    EXPECT_EQ(NameKey(QLatin1Char('a')), QLatin1Char('a'));
}

TEST(ModuleChannelSettings, NumberKeysTakeOneSignAtTheStartAndOneSeparator)
{
    // Each case gives the text already in the edit, the caret's position in it and the key pressed
    // there. With "1.5" and the caret at 3 a point is refused because one is present, while "15"
    // with the caret at 1 takes it and becomes "1.5".
    struct Case {
        const char* text;
        int caret;
        char key;
        bool taken;
    } cases[] = {
        {"", 0, '-', true},    {"1", 1, '-', false},   {"-1", 0, '-', false}, // a second sign
        {"1.5", 3, '.', false}, {"15", 1, '.', true},   {"1", 1, '7', true},
        {"1", 1, 'e', false},   {"1", 1, ',', false}, // not the program's separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptNumberKey(QLatin1String(c.text), c.caret, QLatin1Char(c.key), QLatin1Char('.')), c.taken)
            << c.text << " + " << c.key;
    // The separator is the caller's choice: the comma refused above is taken once it is passed as
    // the separator.
    EXPECT_TRUE(AcceptNumberKey(QStringLiteral("1"), 1, QLatin1Char(','), QLatin1Char(',')));
}

TEST(ModuleChannelSettings, TextsThatAreNoWordGiveNothing)
{
    // 65535 is the largest value 16 bits hold; 65536 would wrap to 0 if it were cut to a word, so
    // it has to give no value at all.
    EXPECT_FALSE(ParseWord(QStringLiteral("65536")));
    EXPECT_EQ(*ParseWord(QStringLiteral("65535")), 65535);
}

TEST(ModuleChannelSettings, FrequencyRangeSitsInTheLowOrHighByteOfWordOne)
{
    // Channels count from 0 here: 8 reads the low byte of 0x0302 and 9 the high byte. Any other
    // channel, such as 7, has no range and gives -1.
    EXPECT_EQ(FrequencyRange(0x0302, 8), 2);
    EXPECT_EQ(FrequencyRange(0x0302, 9), 3);
    EXPECT_EQ(FrequencyRange(0x0302, 7), -1);
    // Storing replaces one byte and keeps the other channel's: 5 for channel 9 turns 0x0302 into
    // 0x0502. A channel without a range gets the word back unchanged.
    EXPECT_EQ(StoreFrequencyRange(0x0302, 9, 5), 0x0502);
    EXPECT_EQ(StoreFrequencyRange(0x0302, 8, 4), 0x0304);
    EXPECT_EQ(StoreFrequencyRange(0x0302, 3, 4), 0x0302);
    EXPECT_EQ(FrequencyRanges().at(2), QStringLiteral("28Hz - 17kHz"));
}

TEST(ModuleChannelSettings, TemperaturePresets)
{
    // Scale and offset are compared as texts, digit for digit, so rounding these figures to 1.8
    // and 32 would fail here.
    const TTemperaturePreset f = TemperaturePreset(1);
    EXPECT_EQ(f.Scale, QStringLiteral("1.799276"));
    EXPECT_EQ(f.Offset, QStringLiteral("32.072357"));
    EXPECT_FALSE(f.Editable);
    EXPECT_EQ(TemperaturePreset(2).Offset, QStringLiteral("273.15"));
    EXPECT_TRUE(TemperaturePreset(3).Editable);
    // The units text is the key for finding the preset again, and a text matching no preset counts
    // as user defined.
    EXPECT_EQ(PresetOfUnits(QStringLiteral("°F")), 1);
    EXPECT_EQ(PresetOfUnits(QStringLiteral("°C probe")), 0); // cut at the first blank
    EXPECT_EQ(PresetOfUnits(QStringLiteral("Volts")), UserDefinedPreset);
}

TEST(ModuleChannelSettings, InputModuleWordsByChannel)
{
    TModuleChannel channel;
    channel.SetParameter(1, 7);
    // For channel 12 the number goes to word 3 and the second item, 1, to word 2 as 1 + 1 = 2. The
    // first item is not stored: word 1 would otherwise have become 1 instead of staying 7.
    StoreInputSettings(channel, 12, 0, 1, QStringLiteral("60"));
    EXPECT_EQ(channel.GetParameter(3), 60);
    EXPECT_EQ(channel.GetParameter(2), 2);
    EXPECT_EQ(channel.GetParameter(1), 7); // word 1 left as it was
    // A text that is no number stores 0 and does not leave the earlier 60 standing.
    StoreInputSettings(channel, 12, 0, 0, QStringLiteral("x"));
    EXPECT_EQ(channel.GetParameter(3), 0);
    // Channel 10 does use the first item: item 2 is stored in word 1 as 3.
    StoreInputSettings(channel, 10, 2, 1, {});
    EXPECT_EQ(channel.GetParameter(1), 3);
    EXPECT_EQ(channel.GetParameter(2), 2);
    // Reading back takes the one off again, so word 3 gives item 2. A word of 0 or one beyond the
    // three items falls back to item 0, which keeps the result usable as a list index.
    EXPECT_EQ(ItemOfWord(9, 3), 0);
    EXPECT_EQ(ItemOfWord(0, 3), 0);
    EXPECT_EQ(ItemOfWord(3, 3), 2);
}

TEST(ModuleChannelSettings, SeparationUnitsByChannel)
{
    // The factors are feet per metre for channel 2 and miles per kilometre for channel 4, checked
    // also at three decimals.
    EXPECT_NEAR(SeparationUnits(2).at(1).Factor, 3.28084, 1e-5);
    EXPECT_EQ(QString::number(SeparationUnits(2).at(1).Factor, 'f', 3), QStringLiteral("3.281"));
    EXPECT_EQ(QString::number(SeparationUnits(4).at(1).Factor, 'f', 3), QStringLiteral("0.621"));
    EXPECT_TRUE(SeparationUnits(6).isEmpty());
}

TEST(ModuleChannelSettings, FrequencyModesByKindAndChannel)
{
    EXPECT_EQ(FrequencyModes(0, 17),
              (QStringList{"Frequency", "RPM", "Speed (Kmh)", "Speed(MPH)"}));
    EXPECT_EQ(FrequencyModes(1, 17).size(), 5);
    EXPECT_EQ(FrequencyModes(1, 17).last(), QStringLiteral("Pulse Counter"));
    EXPECT_EQ(FrequencyModes(2, 32).size(), 6);
}

TEST(ModuleChannelSettings, FrequencyWordsAndFuelScale)
{
    TModuleChannel channel;
    TFrequencySettings settings;
    settings.Mode = FuelMode;
    settings.PulsesPerRev = 4;
    settings.PulsesPerCC = 2000;
    settings.Smoothing = 1500;
    settings.SpeedSource = 2;
    float scale = 0.2199687986f;
    StoreFrequencySettings(channel, 1, settings, scale);
    // The scale is passed in and out. 2000 pulses per cc are 2,000,000 per litre, so the factor
    // passed in is divided by 2,000,000.
    EXPECT_FLOAT_EQ(scale, 0.2199687986f / 2000000.0f);
    // The mode is stored plus one in the high byte of word 4.
    EXPECT_EQ(channel.GetParameter(4), (FuelMode + 1) * 256 + 1);
    EXPECT_EQ(channel.GetParameter(3), 0);
    scale = 3600;
    StoreFrequencySettings(channel, 2, settings, scale);
    // Smoothing and speed source share word 3: 1000 sits in the low twelve bits and source 2 above
    // them, 1000 + 8192 = 9192. For channel 1 the same settings left the word at 0.
    EXPECT_EQ(channel.GetParameter(3), 1000 | (2 << 12)); // smoothing capped at 1000
    // Read back: pulses per cc from the stored scale.
    channel.SetScale(scale);
    channel.SetUnitsText(QStringLiteral("Litres/hr"));
    EXPECT_NEAR(ReadFrequencySettings(channel, 2).PulsesPerCC, 2000.0, 0.01);
    channel.SetScale(0); // a scale of 0 falls back to the default instead of infinity
    EXPECT_EQ(ReadFrequencySettings(channel, 2).PulsesPerCC, DefaultPulsesPerCC);
    // Mode 4 is the index of the pulse counter in the five-entry list. The same channel is stored
    // twice, so the second store has to clear bit 0x10 left by the first.
    settings.Mode = 4;
    settings.CounterReset = true;
    StoreFrequencySettings(channel, 1, settings, scale);
    EXPECT_EQ(channel.GetParameter(5) & 0x10, 0x10);
    settings.CounterReset = false;
    StoreFrequencySettings(channel, 1, settings, scale);
    EXPECT_EQ(channel.GetParameter(5) & 0x10, 0);
}

TEST(ModuleChannelSettings, FlowRatesNeedChannelThreeFirmware113AndChannelsFiveAndSix)
{
    EXPECT_TRUE(WantsFlowRates(2, 1.13, 6));
    // 1.1296 passes as 1.13 but 1.12 does not, so a version number lying slightly below 1.13 is
    // still accepted.
    EXPECT_TRUE(WantsFlowRates(2, 1.1296, 6));
    EXPECT_FALSE(WantsFlowRates(2, 1.12, 6));
    EXPECT_FALSE(WantsFlowRates(1, 1.13, 6));
    EXPECT_FALSE(WantsFlowRates(2, 1.13, 4)); // a module without channels 5 and 6
    const auto uk = FlowRateChannels(QStringLiteral("Gal(UK)/h"));
    EXPECT_EQ(uk[0].Units, QStringLiteral("gUK/100mi"));
    EXPECT_EQ(uk[1].Units, QStringLiteral("mi/gUK"));
    EXPECT_FLOAT_EQ(uk[0].Scale, 1.609344f);
    EXPECT_EQ(FlowRateChannels(QStringLiteral("Litres/hr"))[1].Units, QStringLiteral("km/litre"));
}

TEST(ModuleChannelSettings, WheelDiameterOfATyre)
{
    // Rim in millimetres plus two side walls: 16 x 25.4 + 2 x 205 x 0.55 = 406.4 + 225.5 = 631.9,
    // rounded to 632. The second tyre gives 419.1 + 87 = 506.1, so the result is rounded to the
    // nearest and not always up.
    EXPECT_EQ(WheelDiameter(205, 55, 16), 632);
    EXPECT_EQ(WheelDiameter(145, 30, 16.5), 506);
    EXPECT_EQ(TyreWidths().first(), QStringLiteral("145"));
    EXPECT_EQ(TyreWidths().last(), QStringLiteral("335"));
    EXPECT_EQ(TyreHeights().size(), 12);
}
