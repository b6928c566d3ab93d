// The set-up frames' and generation forms' rules without a window: transmit-identifier limits and formats,
// log conditions, stop delays, receiver messages, the rate lists and their check, smoothing, capacity and
// the receiver's optimisation texts.
#include "loggersetup/uGenerationFormRules.h"
#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupFrameRules.h"

#include <gtest/gtest.h>

using namespace SetupFrameRules;
using namespace GenerationFormRules;

// Limits are 0x7FF (2047) for a standard identifier and 0x1FFFFFFF (536870911) for an extended
// one. An edit gives two texts: what the box shows, in its own format, and what the model stores,
// in hexadecimal.
TEST(SetupFrameRules, AnIdentifierAboveItsLimitBecomesTheLimit)
{
    struct Case {
        const char* text;
        TIdentFormat format;
        bool extended;
        // Empty when the text is no number in its format. The edit then gives no result at all,
        // and `stored` is not compared.
        std::optional<const char*> shown;
        const char* stored;
    };
    // Hexadecimal text within the limit is kept as typed, while a clamped value is padded to eight
    // digits: 7FF stays 7FF, but 800 becomes 000007FF. Decimal input is stored as eight
    // hexadecimal digits, so 769 is stored as 00000301.
    const Case cases[] = {
        {"800", TIdentFormat::Hexadecimal, false, "000007FF", "000007FF"},
        {"7FF", TIdentFormat::Hexadecimal, false, "7FF", "7FF"},
        {"301", TIdentFormat::Hexadecimal, false, "301", "301"},
        {"12345678", TIdentFormat::Hexadecimal, true, "12345678", "12345678"},
        {"12345678", TIdentFormat::Hexadecimal, false, "000007FF", "000007FF"}, // flag cleared again
        {"FFFFFFFF", TIdentFormat::Hexadecimal, true, "1FFFFFFF", "1FFFFFFF"},
        {"2048", TIdentFormat::Decimal, false, "2047", "000007FF"},
        {"769", TIdentFormat::Decimal, false, "769", "00000301"},
        {"536870912", TIdentFormat::Decimal, true, "536870911", "1FFFFFFF"},
        {"", TIdentFormat::Hexadecimal, false, std::nullopt, ""}, // nothing stored
        {"xyz", TIdentFormat::Decimal, false, std::nullopt, ""},
        {"1A", TIdentFormat::Decimal, false, std::nullopt, ""},   // hex digits are no decimal number
    };
    for (const Case& c : cases) {
        const std::optional<TTxIdentEdit> edit = TxIdentEdited(QString::fromLatin1(c.text), c.format, c.extended);
        // Stops at a mismatch, because the code below dereferences both optionals.
        ASSERT_EQ(edit.has_value(), c.shown.has_value()) << c.text;
        if (!edit)
            continue;
        EXPECT_EQ(edit->Shown, QString::fromLatin1(*c.shown)) << c.text;
        EXPECT_EQ(edit->Stored, QString::fromLatin1(c.stored)) << c.text;
    }
}

// Converting to decimal drops leading zeros, and converting to hexadecimal pads to eight digits,
// so switching there and back can change 301 into 00000301. Empty or invalid text gives no value,
// which tells the caller to leave the box alone.
TEST(SetupFrameRules, TheFormatSwitchConvertsOrLeavesTheText)
{
    EXPECT_EQ(ConvertTxIdent("301", TIdentFormat::Hexadecimal, TIdentFormat::Decimal), QStringLiteral("769"));
    EXPECT_EQ(ConvertTxIdent("000007FF", TIdentFormat::Hexadecimal, TIdentFormat::Decimal), QStringLiteral("2047"));
    EXPECT_EQ(ConvertTxIdent("769", TIdentFormat::Decimal, TIdentFormat::Hexadecimal), QStringLiteral("00000301"));
    EXPECT_EQ(ConvertTxIdent("", TIdentFormat::Hexadecimal, TIdentFormat::Decimal), std::nullopt);
    EXPECT_EQ(ConvertTxIdent("12G", TIdentFormat::Hexadecimal, TIdentFormat::Decimal), std::nullopt);
}

// The last argument is the number of characters already in the box. The limit of eight applies to
// hexadecimal; a decimal digit is still taken after twelve. Backspace must pass at full length, or
// a full box could not be corrected.
TEST(SetupFrameRules, IdentifierEditsTakeOnlyTheirFormatsCharacters)
{
    EXPECT_TRUE(TxIdentKeyAccepted(QLatin1Char('f'), TIdentFormat::Hexadecimal, 3));
    EXPECT_TRUE(TxIdentKeyAccepted(QLatin1Char('C'), TIdentFormat::Hexadecimal, 7));
    EXPECT_FALSE(TxIdentKeyAccepted(QLatin1Char('C'), TIdentFormat::Hexadecimal, 8)); // no ninth character
    EXPECT_FALSE(TxIdentKeyAccepted(QLatin1Char('g'), TIdentFormat::Hexadecimal, 0));
    EXPECT_FALSE(TxIdentKeyAccepted(QLatin1Char('a'), TIdentFormat::Decimal, 0));
    EXPECT_TRUE(TxIdentKeyAccepted(QLatin1Char('9'), TIdentFormat::Decimal, 12));
    EXPECT_TRUE(TxIdentKeyAccepted(QChar(8), TIdentFormat::Hexadecimal, 8)); // backspace always
}

// The first two arguments are the same pair that makes up a logger kind, so the answer depends on
// both: model 0 has the enable bit at 36 but not at 39.
TEST(SetupFrameRules, TheIdentifierBoxIsAnEnableBitOnlyOnSomeUnits)
{
    EXPECT_TRUE(TxIdentBoxEnables(1, 22));
    EXPECT_TRUE(TxIdentBoxEnables(2, 22));
    EXPECT_TRUE(TxIdentBoxEnables(0, 36));
    EXPECT_FALSE(TxIdentBoxEnables(0, 39));
    EXPECT_FALSE(TxIdentBoxEnables(3, 0));
    // Identifier n owns bit n: 0x81 with bit 2 set is 0x85, and clearing bit 0 of that gives 0x84.
    // Index 7 is past the last identifier, so the top bit survives instead of the byte becoming
    // 0x05.
    EXPECT_EQ(WithEnableBit(0x81, 2, true), 0x85);
    EXPECT_EQ(WithEnableBit(0x85, 0, false), 0x84);
    EXPECT_EQ(WithEnableBit(0x85, 7, false), 0x85); // only the seven identifiers' bits
}

// All three choices are applied in turn to the same options, so each starts from what the one
// before left behind. Every condition is filled first, so that leftovers would show.
TEST(SetupFrameRules, OnlyWhenMovingLeavesExactlyTheSpeedCondition)
{
    TZAVOLLogOptions options;
    for (TZAVOLLogSettings& c : options.Conditions) {
        c.SetChannel(9);
        c.SetCondition(3);
        c.SetValue(5.0f);
    }
    ApplyLogConditionsChoice(options, TLogConditions::Advanced, 0.27f);
    EXPECT_EQ(options.Conditions[7].Channel, 9); // advanced keeps them
    ApplyLogConditionsChoice(options, TLogConditions::OnlyWhenMoving, 0.27f);
    // The speed condition takes the first slot, with the threshold passed in as its value. The
    // other seven are switched off by condition 0; their channel and value are not checked here.
    EXPECT_EQ(options.Conditions[0].Channel, 4);
    EXPECT_EQ(options.Conditions[0].Condition, 2);
    EXPECT_FLOAT_EQ(options.Conditions[0].Value, 0.27f);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(options.Conditions[i].Condition, 0) << i;
    ApplyLogConditionsChoice(options, TLogConditions::Continuously, 0.27f);
    for (const TZAVOLLogSettings& c : options.Conditions) {
        EXPECT_EQ(c.Channel, 0);
        EXPECT_EQ(c.Condition, 0);
        EXPECT_EQ(c.Value, 0.0f);
    }
}

// The stored byte is inverted: 0 stands for logging only when moving. The delay group needs that
// choice and also a unit type other than 36 and 50.
TEST(SetupFrameRules, TheStopDelayShowsOnlyWhenMovingAndNotOnTwoUnits)
{
    EXPECT_EQ(LogWhenMovingByte(true), 0);
    EXPECT_EQ(LogWhenMovingByte(false), 1);
    EXPECT_TRUE(StopDelayGroupVisible(true, 39));
    EXPECT_FALSE(StopDelayGroupVisible(false, 39));
    EXPECT_FALSE(StopDelayGroupVisible(true, 36));
    EXPECT_FALSE(StopDelayGroupVisible(true, 50));
}

// The carriage return is added once, so a message that already ends in one is not given a second.
// Empty text gives no message at all, rather than a lone carriage return.
TEST(SetupFrameRules, AReceiverMessageGetsItsCarriageReturnOnTheNewerUnits)
{
    EXPECT_EQ(ReceiverMessage("$JI", 39), QStringLiteral("$JI\r"));
    EXPECT_EQ(ReceiverMessage("$JI\r", 39), QStringLiteral("$JI\r"));
    EXPECT_EQ(ReceiverMessage("$JI", 22), QStringLiteral("$JI"));
    EXPECT_EQ(ReceiverMessage("", 39), std::nullopt);
    EXPECT_TRUE(HasTwoReceivers(58));
    EXPECT_FALSE(HasTwoReceivers(41));
}

TEST(GenerationFormRules, RateListsFollowTheUnitType)
{
    // Flattens a list to label=index pairs, so that one comparison covers labels, indexes and
    // order.
    auto texts = [](const std::vector<TRateItem>& items) {
        QStringList out;
        for (const TRateItem& item : items)
            out << item.first + QLatin1Char('=') + QString::number(item.second);
        return out.join(QLatin1Char(' '));
    };
    // An index keeps its meaning on every unit: 5 per second is 2 whether it is the third item or
    // the first. The position in the list must therefore not be stored as the rate.
    EXPECT_EQ(texts(LogRateItems(22)), QStringLiteral("20=0 10=1 5=2 2=3 1=4 0.5=5"));
    EXPECT_EQ(texts(LogRateItems(39)), QStringLiteral("20=0 10=1 5=2 2=3 1=4"));
    EXPECT_EQ(texts(LogRateItems(48)), QStringLiteral("10=1 5=2 2=3 1=4"));
    EXPECT_EQ(texts(LogRateItems(62)), QStringLiteral("5=2 2=3 1=4"));
    EXPECT_EQ(texts(SerialRateItems(39)), QStringLiteral("20=0 10=1 5=2 2=3 1=4"));
    EXPECT_EQ(texts(SerialRateItems(62)), QStringLiteral("5=2 2=3 1=4"));
    // These match the highest log rate offered for the same unit types above.
    EXPECT_EQ(WarningRate(62), 5);
    EXPECT_EQ(WarningRate(48), 10);
    EXPECT_EQ(WarningRate(39), 20);
    EXPECT_TRUE(SerialRateGroupVisible(39));
    EXPECT_FALSE(SerialRateGroupVisible(36));
    EXPECT_FALSE(SerialRateGroupVisible(50));
    EXPECT_FALSE(SerialRateGroupVisible(22));
}

// The log rate comes first and the serial rate second. They are compared as numbers: as text, "10"
// would sort before "5" and the first case would give no warning. For "0.5" there is no answer,
// and the caller keeps its present state.
TEST(GenerationFormRules, TheSerialRateMayNotExceedTheLogRate)
{
    EXPECT_EQ(SerialRateWarning("5", "10"), true);
    EXPECT_EQ(SerialRateWarning("10", "10"), false);
    EXPECT_EQ(SerialRateWarning("20", "1"), false);
    EXPECT_EQ(SerialRateWarning("0.5", "1"), std::nullopt); // nothing changes
}

// Text that is not a number is treated like zero and gives the lowest level, 1. An empty box is
// different: it gives no level, so there is nothing to store.
TEST(GenerationFormRules, SmoothingLevelsStayBetweenOneAnd255)
{
    EXPECT_EQ(SmoothingLevel("300"), 255);
    EXPECT_EQ(SmoothingLevel("256"), 255);
    EXPECT_EQ(SmoothingLevel("255"), 255);
    EXPECT_EQ(SmoothingLevel("0"), 1);
    EXPECT_EQ(SmoothingLevel("-4"), 1);
    EXPECT_EQ(SmoothingLevel("abc"), 1);
    EXPECT_EQ(SmoothingLevel("17"), 17);
    EXPECT_EQ(SmoothingLevel(""), std::nullopt);
}

// For types 41 and 36, a level above zero in either argument halves the first figure from 20 to
// 10. The parentheses around TCapacity keep the macro from splitting at the comma in the braces.
TEST(GenerationFormRules, CapacityDependsOnTheUnitAndTheKalmanLevels)
{
    EXPECT_EQ(SecondGenerationCapacity(41, 0, 0), (TCapacity{20, 13}));
    EXPECT_EQ(SecondGenerationCapacity(41, 2, 0), (TCapacity{10, 13}));
    EXPECT_EQ(SecondGenerationCapacity(36, 0, 1), (TCapacity{10, 13}));
    EXPECT_EQ(SecondGenerationCapacity(58, 0, 0), (TCapacity{20, 13}));
    EXPECT_EQ(SecondGenerationCapacity(22, 0, 0), (TCapacity{24, 13}));
    EXPECT_EQ(SecondGenerationCapacity(39, 4, 4), (TCapacity{16, 9}));
}

// The arguments are receiver family, unit type and chosen level. Families 2, 4 and 5 get $JTAU
// texts, 0 and 1 get $PASHS. The values do not rise with the level: for $PASHS, levels 0, 1 and 2
// give 0.4, 0.3 and 0.5. Unit type 39 adds a carriage return, as for other receiver messages.
TEST(GenerationFormRules, OptimisationTextsByReceiverFamily)
{
    EXPECT_EQ(OptimisationCommand(4, 22, 2).Text, QStringLiteral("$JTAU,SPEED,0.07"));
    EXPECT_EQ(OptimisationCommand(4, 39, 2).Text, QStringLiteral("$JTAU,SPEED,0.07\r"));
    EXPECT_EQ(OptimisationCommand(2, 22, 1).Text, QStringLiteral("$JTAU,SPEED,0.0"));
    EXPECT_EQ(OptimisationCommand(5, 22, 0).Text, QStringLiteral("$JTAU,SPEED,0.06"));
    EXPECT_EQ(OptimisationCommand(0, 22, 2).Text, QStringLiteral("$PASHS,DAP,0.5"));
    EXPECT_EQ(OptimisationCommand(1, 39, 1).Text, QStringLiteral("$PASHS,DAP,0.3"));
    EXPECT_EQ(OptimisationCommand(0, 22, 0).Text, QStringLiteral("$PASHS,DAP,0.4"));
    const TOptimisationCommand j = OptimisationCommand(4, 22, 0);
    // A $JTAU command has failed when the reply contains its own text, even after stray
    // characters; the > after the dollar sign marks the accepted form. For $PASHS, a reply
    // repeating the setting is a failure and an ACK is not.
    EXPECT_TRUE(OptimisationFailed("xx$JTAU,SPEED,0.06", j));
    EXPECT_FALSE(OptimisationFailed("$>JTAU,SPEED,0.06", j));
    const TOptimisationCommand p = OptimisationCommand(0, 22, 2);
    EXPECT_TRUE(OptimisationFailed("$PASHR,DAP,0.5", p));
    EXPECT_FALSE(OptimisationFailed("$PASHR,ACK", p));
}

// Item 1 needs both the firmware's permission and a stored 255. Without permission a stored 255
// shows as item 0, and converting that item back gives 0, so the original byte cannot be recovered
// from the item.
TEST(GenerationFormRules, NmeaIsShownOnlyWhenTheFirmwareAllowsIt)
{
    EXPECT_EQ(GPSFormatItem(true, 255), 1);
    EXPECT_EQ(GPSFormatItem(false, 255), 0);
    EXPECT_EQ(GPSFormatItem(true, 0), 0);
    EXPECT_EQ(GPSFormatByte(1), 255);
    EXPECT_EQ(GPSFormatByte(0), 0);
}
