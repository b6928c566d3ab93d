// What a set-up form shows for a logger, decided without a window: firmware age, selection indexes, the
// third generation's choices by version and unit type, and the standard grid's rows, ticks and counts.
#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupInitialisers.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(SetupInitialisers, FirmwareAgeIsReadFromTheLastWord)
{
    struct Case {
        const char* text;
        // Letter to report when the text holds no blank and so has no last word; the same text
        // gives 'a' or 0 depending on it.
        int noWordLetter;
        double number;
        int letter;
    };
    const Case cases[] = {
        {"ZAVO KA V4.2m", 'a', 4.2, 'm'},
        {"ZAVO KA 4.2N  ", 'a', 4.2, 'n'},   // trailing blanks ignored, lower-cased
        {"ZAVOKA4.2m", 'a', 0.0, 'a'},       // no blank: 0 with the form's letter
        {"ZAVOKA4.2m", 0, 0.0, 0},           // the speed sensor's letter
        {"ZAVO KA abc", 'a', 0.0, 0},        // no digit: unreadable
        {"ZAVO KA 4.x2m", 'a', 0.0, 0},      // not a number
        {"ZAVO KA v7", 'a', 0.0, 0},         // nothing between the digit and the letter
        {"RP 2.0d", 0, 2.0, 'd'},
    };
    for (const Case& c : cases) {
        // The word is read from its first digit and its final letter is split off: "V4.2m" gives
        // 4.2 and 'm'. What lies between must be a number, so "4.x2m" and "v7" both end as 0 with
        // letter 0, not with the caller's letter.
        const TFirmwareAge age = ParseFirmwareAge(QString::fromLatin1(c.text), c.noWordLetter);
        EXPECT_DOUBLE_EQ(age.Number, c.number) << c.text;
        EXPECT_EQ(age.Letter, c.letter) << c.text;
    }
}

TEST(SetupInitialisers, FirmwareAgeIgnoresTheUsersDecimalComma)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // default changes.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const TFirmwareAge age = ParseFirmwareAge(QStringLiteral("ZAVO KA 4.2m"), 'a');
    // The default locale is shared by the whole process; it goes back before the check so that
    // later tests don't run with a German one.
    QLocale::setDefault(before);
    EXPECT_DOUBLE_EQ(age.Number, 4.2);
}

TEST(SetupInitialisers, OutOfDateAgainstEachModelsMinimum)
{
    struct Case {
        const char* text;
        TFirmwareAge minimum;
        bool old;
    };
    // Dereferencing is right only because model 0 has a minimum; model 3 has none, as checked
    // below, and an empty optional must not be dereferenced.
    const TFirmwareAge secondGeneration = *SecondGenerationMinimum(0);
    const Case cases[] = {
        {"ZAVO KA 4.2m", secondGeneration, true},
        {"ZAVO KA 4.2n", secondGeneration, false},
        {"ZAVO KA 4.3a", secondGeneration, false},
        {"ZAVO KA none", secondGeneration, true}, // no digits: version 0
        {"VESK 2.0i", EntryMinimum(), true},
        {"VESK 2.0j", EntryMinimum(), false},
        {"RP 2.0d", SpeedSensorMinimum(6), true},
        {"RP 2.0e", SpeedSensorMinimum(6), false},
        {"RP 0.0a", SpeedSensorMinimum(5), false},
    };
    // The minimum itself is still current: with equal numbers the letters decide, so 4.2m is old
    // and 4.2n is not, while 4.3a passes on its number although 'a' comes before 'n'.
    for (const Case& c : cases)
        EXPECT_EQ(FirmwareOutOfDate(ParseFirmwareAge(QString::fromLatin1(c.text), 'a'), c.minimum), c.old) << c.text;
    EXPECT_FALSE(SecondGenerationMinimum(3).has_value());
    EXPECT_EQ(*SecondGenerationMinimum(8), (TFirmwareAge{0.0, 'a'}));
}

TEST(SetupInitialisers, SelectionIndexesOfTheSettingCodes)
{
    EXPECT_EQ(StopDelayIndex(0), 0);
    EXPECT_EQ(StopDelayIndex(20), 1);
    EXPECT_EQ(StopDelayIndex(40), 2);
    EXPECT_EQ(StopDelayIndex(100), 3);
    EXPECT_EQ(StopDelayIndex(200), 4);
    // A delay that is not among the listed codes falls back to the first entry.
    EXPECT_EQ(StopDelayIndex(60), 0);
    EXPECT_EQ(LogOnlyWhenMovingTick(0), std::optional<bool>(true));
    EXPECT_EQ(LogOnlyWhenMovingTick(1), std::optional<bool>(false));
    // An unknown code gives no answer at all, which a caller must keep apart from an unticked box.
    EXPECT_EQ(LogOnlyWhenMovingTick(2), std::nullopt);
    EXPECT_EQ(BusOperationIndex(255), 0);
    EXPECT_EQ(BusOperationIndex(0), 1);
    for (int code = 0; code <= 3; ++code)
        EXPECT_EQ(BaudRateItemIndex(code), code);
    // Codes 0 to 3 are their own index; the larger codes tried here, 4 and 200, share entry 4.
    EXPECT_EQ(BaudRateItemIndex(4), 4);
    EXPECT_EQ(BaudRateItemIndex(200), 4);
    EXPECT_EQ(SecondGenerationLogRateIndex(0, '0'), -1); // no selection
    // The same code 3 lands on 2, 1 or 3, because the index depends on the unit type as well as on
    // the code.
    EXPECT_EQ(SecondGenerationLogRateIndex(3, '0'), 2);
    EXPECT_EQ(SecondGenerationLogRateIndex(3, '>'), 1);
    EXPECT_EQ(SecondGenerationLogRateIndex(3, '$'), 3);
    EXPECT_EQ(GPSOptimisationIndex(4), 2);
    EXPECT_EQ(GPSOptimisationIndex(6), 0);
    EXPECT_EQ(GPSOptimisationIndex(10), 1);
    EXPECT_EQ(GPSOptimisationIndex(7), 0);
}

TEST(SetupInitialisers, SecondGenerationSerialOutputByRevisionAndUnitType)
{
    struct Case {
        int code, unitType, revision;
        bool combo;
        int index;
    };
    const Case cases[] = {
        {2, '$', 40, true, 2},  // an RW unit uses the combo whatever its revision
        {2, '0', 40, true, 1},  {0, '0', 40, true, 0}, // code 0 stays 0
        {3, '>', 20, true, 1},  {2, 'A', 30, true, 2}, // an old revision uses the combo
        {2, 'A', 31, false, 2},
    };
    for (const Case& c : cases) {
        // For unit types '0' and '>' the index is lower than the code: 2 becomes 1 for '0' and 3
        // becomes 1 for '>'. For 'A' the index stays 2 and only the control changes, with revision
        // 30 the last to use the combo and 31 the first that doesn't.
        const TSerialOutputChoice choice = SecondGenerationSerialOutput(c.code, c.unitType, c.revision);
        EXPECT_EQ(choice.RWCombo, c.combo) << c.code << ' ' << c.unitType << ' ' << c.revision;
        EXPECT_EQ(choice.Index, c.index) << c.code << ' ' << c.unitType << ' ' << c.revision;
    }
}

TEST(SetupInitialisers, ThirdGenerationChoicesFollowVersionModelAndUnitType)
{
    TSetupLog log;
    // One stored rate serves every call below, so a differing serial index comes from the choice
    // of list and not from the setting.
    log.SetSerialRate(2);
    TSetupGPS gps;
    gps.SetOptimisation(10);
    // Version at position 8 of the label, five characters.
    const auto label = [](const char* version) { return QStringLiteral("ZAVO L ") + QLatin1String(version); };

    TThirdGenerationChoices c = ThirdGenerationChoices(label("1.09"), 1, 'A', 31, log, gps);
    EXPECT_DOUBLE_EQ(c.Version, 1.09);
    EXPECT_TRUE(c.OldFirmwareFamily.contains(QStringLiteral("ZAVO LO")));
    EXPECT_TRUE(c.KalmanVisible);
    EXPECT_TRUE(c.XTD1to6Visible);
    EXPECT_FALSE(c.Firmware203);
    EXPECT_EQ(c.SerialOutputItems.first(), QStringLiteral("5 Hz"));
    EXPECT_EQ(c.SerialOutputIndex, 2);
    EXPECT_EQ(c.GPSOptimisationIndex, 1);

    c = ThirdGenerationChoices(label("1.08"), 1, 'A', 30, log, gps);
    EXPECT_FALSE(c.KalmanVisible);
    EXPECT_EQ(c.SerialOutputItems.first(), QStringLiteral("20 Hz"));
    // Stored rate 2 is entry 2 in the list that starts at 5 Hz but entry 1 in the one that starts
    // at 20 Hz; items and index must therefore be taken from the same result.
    EXPECT_EQ(c.SerialOutputIndex, 1);

    c = ThirdGenerationChoices(label("0.50"), 1, '<', 30, log, gps);
    EXPECT_TRUE(c.KalmanVisible); // a '<' unit at any version
    EXPECT_TRUE(c.OldFirmwareFamily.isEmpty());
    EXPECT_TRUE(c.Firmware203);
    EXPECT_TRUE(c.TerminationItems);
    EXPECT_TRUE(c.SerialOutputVisible);
    EXPECT_TRUE(c.GPSOptimisationVisible);

    // This label has "ZV " ahead of the version, three characters more than the others, so where
    // the version starts depends on the model passed in.
    c = ThirdGenerationChoices(QStringLiteral("ZAVO L ZV 2.10"), 9, 'A', 31, log, gps);
    EXPECT_DOUBLE_EQ(c.Version, 2.10); // model 9 reads from position 10
    EXPECT_FALSE(c.KalmanVisible);
    EXPECT_FALSE(c.SerialOutputVisible);
    EXPECT_FALSE(c.Firmware203);
    EXPECT_TRUE(c.XTD7Visible);
    EXPECT_TRUE(c.XTD1to6Visible);

    c = ThirdGenerationChoices(QStringLiteral("ZVLRP  2.05"), 1, 'A', 31, log, gps);
    // The label can overrule the model: 1 was passed in, and the result asks for 2.
    EXPECT_EQ(c.NewModel, std::optional<int>(2));
    EXPECT_TRUE(c.Firmware203);

    // An unreadable version counts as 0.0, which hides the GPS optimisation for this 'A' unit.
    c = ThirdGenerationChoices(QStringLiteral("ZAVO L xx"), 1, 'A', 31, log, gps);
    EXPECT_DOUBLE_EQ(c.Version, 0.0);
    EXPECT_FALSE(c.GPSOptimisationVisible);
}

TEST(SetupInitialisers, EntryGPSFormatOnlyAfterVersion999y)
{
    EXPECT_FALSE(EntryGPSFormatEnabled({999.0, 'y'}));
    EXPECT_TRUE(EntryGPSFormatEnabled({999.0, 'z'}));
    // The letter matters only when the number is exactly 999; a higher number passes even with no
    // letter.
    EXPECT_TRUE(EntryGPSFormatEnabled({1000.0, 0}));
    EXPECT_FALSE(EntryGPSFormatEnabled({4.2, 'n'}));
}

TEST(SetupInitialisers, StandardGridRowsAndTheirBits)
{
    // Reduces the rows to their bits in display order, so the comparisons below check the order as
    // well as the selection.
    const auto bits = [](const std::vector<TStandardRow>& rows) {
        std::vector<int> b;
        for (const TStandardRow& row : rows)
            b.push_back(row.Bit);
        return b;
    };
    // A row's position is not its bit: bit 28 stands at row 7, which moves bit 7 to row 8 and bit
    // 8 to row 9.
    const std::vector<int> channels = {0, 1, 2, 3, 4, 5, 6, 28, 7, 8, 9, 16, 17};
    EXPECT_EQ(bits(StandardGridRows(TSetupFormKind::SecondGeneration, {})), channels);
    std::vector<int> staff = channels;
    staff.push_back(26);
    // With all four options on, this form gains only bit 26; the third generation also gains 24,
    // 23 and 22, placed before it.
    EXPECT_EQ(bits(StandardGridRows(TSetupFormKind::Entry, {true, true, true, true})), staff);
    std::vector<int> third = channels;
    third.insert(third.end(), {24, 23, 22, 26});
    EXPECT_EQ(bits(StandardGridRows(TSetupFormKind::ThirdGeneration, {true, true, true, true})), third);
    EXPECT_EQ(StandardGridRows(TSetupFormKind::SecondGeneration, {})[9].Text, QStringLiteral("GPS Longacc"));
    EXPECT_EQ(StandardGridRows(TSetupFormKind::ThirdGeneration, {})[9].Text, QStringLiteral("GPS Longac"));
}

TEST(SetupInitialisers, MasksTickTheirRowsAndEveryLogBitCounts)
{
    const std::vector<TStandardRow> rows = StandardGridRows(TSetupFormKind::SecondGeneration, {});
    // Bit 12 (internal A/D) and bit 26 outside the staff mode tick nothing.
    EXPECT_TRUE(TickedRows(rows, 1U << 12).empty());
    EXPECT_TRUE(TickedRows(rows, 1U << 26).empty());
    // The result holds row positions in ascending order, not bits: bit 28 is row 7 and bit 7 is
    // row 8.
    EXPECT_EQ(TickedRows(rows, (1U << 28) | (1U << 7)), (std::vector<int>{7, 8}));

    TZAVO_Info info;
    info.SetLogMask((1U << 26) | (1U << 0) | (1U << 18));
    info.SetModuleChannelCount(3);
    // Three log bits plus three module channels. Bits 18 and 26 count although this grid has no
    // row for them.
    EXPECT_EQ(CountedChannels(info), 6);
}

TEST(SetupInitialisers, TheChannelCountDoesNotGrowWhenTheGridIsFilledAgain)
{
    // The count is taken from the model each time, so refilling the grid twice leaves it as it was.
    TZAVO_Info info;
    // Bits 0, 1 and 16 to 19 are six channels; with the two module channels the count is 8.
    info.SetLogMask(0x000F0003U);
    info.SetModuleChannelCount(2);
    info.SetChannelCount(static_cast<std::uint8_t>(CountedChannels(info)));
    const int first = info.ChannelCount;
    info.SetChannelCount(static_cast<std::uint8_t>(CountedChannels(info)));
    EXPECT_EQ(info.ChannelCount, first);
    EXPECT_EQ(first, 8);
}

TEST(SetupInitialisers, YawSensorTicksFollowTheLogBox)
{
    TZAVO_Info info;
    // The flag ties each Serial box to its Log box; the number says how many leading rows have a
    // fixed Serial box, here none.
    const TMaskGridRules yaw{true, 0};
    info.SetSerialMask(1U << 18);
    EXPECT_FALSE(MaskBoxEditable(info, yaw, 0, 18, TMaskColumn::Serial));
    // The serial bit was set beforehand, so this tick has to clear it actively. It also brings the
    // channel count up to date.
    ApplyMaskTick(info, yaw, 18, TMaskColumn::Log, true);
    // Ticking the log box leaves the serial bit cleared.
    EXPECT_EQ(info.SerialMask & (1U << 18), 0U);
    EXPECT_NE(info.LogMask & (1U << 18), 0U);
    EXPECT_EQ(info.ChannelCount, 1);
    EXPECT_TRUE(MaskBoxEditable(info, yaw, 0, 18, TMaskColumn::Serial));
    ApplyMaskTick(info, yaw, 18, TMaskColumn::Serial, true);
    EXPECT_NE(info.SerialMask & (1U << 18), 0U);
    // Clearing Log takes the serial bit with it, so no channel stays in the serial mask without
    // being logged.
    ApplyMaskTick(info, yaw, 18, TMaskColumn::Log, false);
    EXPECT_EQ(info.SerialMask, 0U);
    EXPECT_EQ(info.ChannelCount, 0);
}

TEST(SetupInitialisers, StandardSerialBoxesOfTheFirstRowsAreFixed)
{
    TZAVO_Info info;
    const TMaskGridRules standard{false, 8};
    // The arguments are row, then bit. The limit of 8 applies to the row: row 7 is fixed though
    // its bit is 28, and row 8 is free though its bit is 7.
    EXPECT_FALSE(MaskBoxEditable(info, standard, 7, 28, TMaskColumn::Serial));
    EXPECT_TRUE(MaskBoxEditable(info, standard, 8, 7, TMaskColumn::Serial));
    EXPECT_TRUE(MaskBoxEditable(info, standard, 0, 0, TMaskColumn::Log));
    // Clearing a standard channel's Log leaves its Serial bit.
    info.SetSerialMask(1U << 7);
    ApplyMaskTick(info, standard, 7, TMaskColumn::Log, true);
    ApplyMaskTick(info, standard, 7, TMaskColumn::Log, false);
    EXPECT_EQ(info.SerialMask, 1U << 7);
}

TEST(SetupInitialisers, LoadingOfTheBar)
{
    EXPECT_EQ(LoadingMaximum(0, 13, 32), 45);
    // Both results fit (first + 1) x (second + third): 1 x 45 = 45 and 3 x 25 = 75.
    EXPECT_EQ(LoadingMaximum(2, 9, 16), 75);
    EXPECT_DOUBLE_EQ(LoadingPercent(12, 32), 37.5);
    // A maximum of 0 gives 0 percent instead of a division by zero.
    EXPECT_DOUBLE_EQ(LoadingPercent(5, 0), 0.0);
}

TEST(SetupInitialisers, ReceiverSerialFromItsReply)
{
    EXPECT_EQ(ReceiverSerialText({}), std::nullopt);
    // A reply without a third field shows dashes; only an empty reply gives no text.
    EXPECT_EQ(ReceiverSerialText("$>JI,1"), QStringLiteral("Serial number : ---"));
    EXPECT_EQ(ReceiverSerialText("$>JI,1,8812,X"), QStringLiteral("Serial number : 8812"));
    // The third and fifth fields are joined, the fourth is skipped, and the line ending is
    // dropped.
    EXPECT_EQ(ReceiverSerialText("$>JI,1,8812,X,B2\r\n"), QStringLiteral("Serial number : 8812,B2"));
}
