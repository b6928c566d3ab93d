// Every built-in module definition: sheet and item counts, the service sheet, and every item inside the
// settings image.
#include "moduleprogram/uModuleDefinitions.h"

#include <gtest/gtest.h>

using namespace Ostrelle;

// Builds each definition by its type number and compares its totals with the table, so adding or
// removing an item in a definition means changing its row here too.
TEST(Definitions, CountsAndBounds)
{
    struct Case {
        std::uint8_t Type;
        int Sheets;
        int Items;
        bool Service;
    };
    const Case cases[] = {
        {4, 11, 69, false},  {5, 9, 63, false},   {15, 9, 56, false},  {21, 8, 48, false}, {19, 5, 51, false},
        {32, 5, 57, false},  {17, 5, 48, false},  {11, 17, 86, false}, {35, 33, 166, false}, {25, 4, 47, true},
        {23, 4, 53, true},   {30, 2, 8, false},   {36, 16, 100, false}, {40, 14, 104, false},
    };
    for (const Case& c : cases) {
        const std::optional<TUnitData> unit = BuildDefinition(c.Type);
        // Stops the test at a type that gives no definition, as the checks below dereference the
        // optional.
        ASSERT_TRUE(unit) << int(c.Type);
        EXPECT_EQ(int(unit->Sheets.size()), c.Sheets) << int(c.Type);
        EXPECT_EQ(unit->ItemCount(), c.Items) << int(c.Type);
        EXPECT_EQ(unit->ServiceSheet, c.Service) << int(c.Type);
        for (const TSheetData& sheet : unit->Sheets) {
            for (const TItemData& item : sheet.Items) {
                EXPECT_EQ(item.Scale, 1.0);
                // Address -1 marks an item without a place in the settings image. Only the
                // temperature units item may have it; skipping the rest of the loop keeps it out
                // of the bounds check.
                if (item.Address == -1) {
                    EXPECT_EQ(item.Kind, KindTemperatureUnits) << item.Name.toStdString();
                    continue;
                }
                EXPECT_GE(item.Address, 0);
                // The end of the item is checked, not just its start: a four-byte item may begin
                // at 4092 at the latest.
                EXPECT_LE(item.Address + ItemByteCount(item), 4096) << int(c.Type) << " " << item.Name.toStdString();
            }
        }
    }
    // Most of these numbers lie right beside a known type, such as 3 before 4 and 41 after 40, and
    // must give no definition instead of a neighbour's.
    for (const std::uint8_t none : {0, 3, 31, 33, 41})
        EXPECT_FALSE(BuildDefinition(none).has_value()) << int(none);
}

TEST(Definitions, NamesAndAddressesThatStandOut)
{
    const TUnitData adc42 = BuildADC42Definition();
    // Sheet 0 is not a channel sheet, so here the index equals the channel number. The sheet title
    // counts in decimal while the item names use a hexadecimal digit, which makes channel 10
    // "Channel A".
    EXPECT_EQ(adc42.Sheets[10].Name, QStringLiteral("Channel 10"));
    EXPECT_EQ(adc42.Sheets[10].Items[0].Name, QStringLiteral("Channel A Name"));
    EXPECT_EQ(adc42.Sheets[10].Items[5].Name, QStringLiteral("Channel A Response"));
    // channels 9 and 10 take their identifiers from 94 on
    EXPECT_EQ(adc42.Sheets[9].Items[4].Address, 94);
    EXPECT_EQ(adc42.Sheets[10].Items[5].Address, 106);

    const TUnitData fim43 = BuildFIM43Definition();
    // Sheet 3 has one item more than sheet 2, and the extra one must be the last, so that the
    // items before it keep their positions.
    EXPECT_EQ(fim43.Sheets[3].Items.size(), fim43.Sheets[2].Items.size() + 1);
    EXPECT_EQ(fim43.Sheets[3].Items.back().Name, QStringLiteral("SpeedSource"));

    const TUnitData can41 = BuildCAN41Definition();
    EXPECT_EQ(can41.Sheets[8].Name, QStringLiteral("Channel 8 Info"));
    EXPECT_EQ(can41.Sheets[8].Items[3].Address, 724);
    // The leading blank is part of the name; names are compared character for character.
    EXPECT_EQ(can41.Sheets[9].Items[1].Name, QStringLiteral(" Start Position"));

    const TUnitData yaw = BuildYAW42Definition();
    EXPECT_EQ(yaw.Sheets[3].Name, QStringLiteral("!Corvantis Only Settings!"));
    // The degree sign is written as an escape, so the expected text does not depend on the
    // encoding of the source file.
    EXPECT_EQ(yaw.Sheets[3].Items[4].Name, QStringLiteral("Yaw Offset (\u00B0/s * 1000)"));
    EXPECT_EQ(yaw.Sheets[3].Items[24].Address, 499);

    const TUnitData zvs = BuildZVS_RNDefinition();
    // The channel digit is hexadecimal here as well: C is channel 12, found on sheet 15, so in
    // this definition index and channel number differ by three.
    EXPECT_EQ(zvs.Sheets[15].Items[0].Name, QStringLiteral("Channel C Name"));

    const TUnitData input = BuildInputModuleDefinition();
    EXPECT_EQ(input.Sheets[9].Name, QStringLiteral("Thermcouple 1"));
    // Items at the same position on neighbouring sheets differ in kind, 7 on sheet 11 and 8 on
    // sheet 12, so these sheets cannot be built as plain copies of each other.
    EXPECT_EQ(input.Sheets[11].Items[2].Kind, 7);
    EXPECT_EQ(input.Sheets[12].Items[2].Kind, 8);
}
