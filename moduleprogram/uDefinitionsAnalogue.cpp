// Definitions of the analogue, thermocouple and frequency input modules.
#include "uDefinitionTables.h"
#include "uModuleDefinitions.h"

namespace Ostrelle
{
using namespace DefinitionTables;

namespace
{
// Name, units, multiplier and offset, then request and response: the channel sheet of the analogue modules.
TSheetData analogueChannel(int k, bool letters, qint32 name, qint32 units, qint32 request, qint32 response)
{
    // Only the item labels can use letters, the sheet title keeps the number: with letters on,
    // channel 10 is titled "Channel 10" and its items start with "Channel A".
    const QString c = channelName(k, letters);
    // Multiplier and offset form one run of 8-byte pairs from 336 in every module that uses this
    // sheet, so only the other four addresses are parameters. Channel 3 has its multiplier at 352
    // and its offset at 356.
    return sheet(QStringLiteral("Channel %1").arg(k),
                 {{c + " Name", "string_10", name},
                  {c + " Units", "string_9", units},
                  {c + " Multiplier", "float", 336 + 8 * (k - 1)},
                  {c + " Offset", "float", 340 + 8 * (k - 1)},
                  {c + " Request", "ulong", request},
                  {c + " Response", "ulong", response}});
}

// Channel sheet shared by ADC43 and HVADC43, so a changed address here moves both. Names are 11
// bytes apart and units 10, while each request is followed four bytes later by its response:
// channel 2 has its name at 523, units at 618, request at 264 and response at 268.
TSheetData adc43Channel(int k)
{
    return analogueChannel(k, false, 512 + 11 * (k - 1), 608 + 10 * (k - 1), 256 + 8 * (k - 1),
                           260 + 8 * (k - 1));
}

// The frequency channel template; FIM41 has other addresses for the first four items and no reset item.
TSheetData frequencyChannel(int k, qint32 nameBase, bool withReset)
{
    const QString c = QStringLiteral("Channel %1").arg(k);
    // Name, units, multiplier and offset lie in one 41-byte block per channel, and the remaining
    // items in separate runs of 6 and 8 bytes. With a base of 360, channel 2 starts at 401, so its
    // units are at 412, its multiplier at 422 and its offset at 426, while its format byte is at
    // 342.
    const qint32 n = nameBase + 41 * (k - 1);
    TSheetData data = sheet(c, {{c + " Name", "string_10", n},
                                {c + " Units", "string_9", n + 11},
                                {c + " Multiplier", "float", n + 21},
                                {c + " Offset", "float", n + 25},
                                {c + " Format", "uchar", 336 + 6 * (k - 1)},
                                {c + " Type", "uchar", 337 + 6 * (k - 1)},
                                {c + " PPR", "uint", 338 + 6 * (k - 1)},
                                {c + " Wheel Diam", "uint", 340 + 6 * (k - 1)},
                                {c + " Request", "ulong", 256 + 8 * (k - 1)},
                                {c + " Response", "ulong", 260 + 8 * (k - 1)}});
    // This address does not follow nameBase. 397 is 360 + 37, so the item falls inside the
    // channel's own 41-byte block only when the base is 360, as it is for the callers that ask for
    // it.
    if (withReset)
        data.Items.push_back(item({"Reset On Brake", "uint", 397 + 41 * (k - 1)}));
    return data;
}

// Settings sheet of FIM42 and FIM43. Both share the first seven addresses; FIM43 shows the last of
// those items as on/off instead of hexadecimal and gets five more items after it.
TSheetData fimSettings(bool fim43)
{
    TSheetData data = sheet(QStringLiteral("Settings"), {{"Mode", "uchar", 128, hex, 1},
                                                         {"Baud Rate [kbit/s]", "uint", 129, dec, 3},
                                                         {"Tx_Count", "uchar", 131, dec, 0},
                                                         {"Timer [ms]", "uint", 132, dec, 0},
                                                         {"Log Rate", "uchar", 134, hex, 0},
                                                         {"Conversion Identifier", "ulong", 135, hex, 0},
                                                         {"Extended Indentifiers", "uchar", 139,
                                                          fim43 ? onoff : hex, 6}});
    if (fim43) {
        // Each element is written out as Row because the loop has to deduce one element type from
        // the braced list. Format and kind may still be left out and then fall back to hexadecimal
        // and 0.
        for (const Row& row : {Row{"Brake trigger identifier", "ulong", 140}, Row{"Brake trigger character", "uchar", 144},
                               Row{"Brake trigger bit", "uchar", 145}, Row{"Brake trigger polarity", "uchar", 146},
                               Row{"Data format", "uchar", 526, hex, 2}})
            data.Items.push_back(item(row));
    }
    return data;
}
} // namespace

// Ten channels, the only analogue module here whose requests do not form a single run and whose
// item labels use a letter, for channel 10.
TUnitData BuildADC42Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("Settings"), {{"CAN Mode", "uchar", 1, dec, 1},
                                                             {"Baud Rate [kbit/s]", "uint", 2, dec, 3},
                                                             {"Tx_Count", "uchar", 4, dec, 0},
                                                             {"Timer [ms]", "uint", 5, dec, 0},
                                                             {"Frequency 1 Range", "uchar", 1120, dec, 4},
                                                             {"Frequency 3 Range", "uchar", 1133, dec, 4},
                                                             {"Extended Indentifiers", "uchar", 9, onoff, 6},
                                                             {"Conversion Identifier", "ulong", 75, hex, 0},
                                                             {"Data format", "uchar", 88, hex, 2}}));
    for (int k = 1; k <= 10; ++k) {
        // Channels 1 to 8 run from 10 to 66, and the response of channel 8 ends at 73. Carrying on
        // would put the request of channel 9 at 74, across the Conversion Identifier at 75, so
        // channels 9 and 10 have their requests at 94 and 102, past the data format byte at 88.
        const qint32 request = k <= 8 ? 10 + 8 * (k - 1) : (k == 9 ? 94 : 102);
        unit.Sheets.push_back(
            analogueChannel(k, true, 512 + 11 * (k - 1), 768 + 10 * (k - 1), request, request + 4));
    }
    return unit;
}

// The settings have the addresses of the ADC42 ones without the two frequency ranges. The channel
// sheets are written out here because they need a row that analogueChannel() does not have.
TUnitData BuildTCQ8Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("CAN Settings"), {{"CAN Mode", "uchar", 1, dec, 1},
                                                                 {"Baud Rate [kbit/s]", "uint", 2, dec, 3},
                                                                 {"Tx_Count", "uchar", 4, dec, 0},
                                                                 {"Timer [ms]", "uint", 5, dec, 0},
                                                                 {"Extended Indentifiers", "uchar", 9, onoff, 6},
                                                                 {"Conversion Identifier", "ulong", 75, hex, 0},
                                                                 {"Data format", "uchar", 88, hex, 2}}));
    for (int k = 1; k <= 8; ++k) {
        const QString c = QStringLiteral("Channel %1").arg(k);
        // Two rows carry the same units label. The first has -1 in place of an address and is told
        // apart by its kind, the second has the address of the string, so a search by name alone
        // meets the row without an address first.
        unit.Sheets.push_back(sheet(c, {{c + " Name", "string_10", 512 + 11 * (k - 1)},
                                        {c + " Units", "string_9", -1, hex, KindTemperatureUnits},
                                        {c + " Units", "string_9", 768 + 10 * (k - 1)},
                                        {c + " Multiplier", "float", 336 + 8 * (k - 1)},
                                        {c + " Offset", "float", 340 + 8 * (k - 1)},
                                        {c + " Request", "ulong", 10 + 8 * (k - 1)},
                                        {c + " Response", "ulong", 14 + 8 * (k - 1)}}));
    }
    return unit;
}

// The CAN block from 240 to 248 ends below the first channel request at 256; the conversion
// identifier, packed flag and data format are kept apart, between 74 and 84.
TUnitData BuildADC43Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("Settings"), {{"CAN Mode", "uchar", 240, dec, 1},
                                                             {"Baud Rate [kbit/s]", "uint", 241, dec, 3},
                                                             {"T_Count", "uchar", 243, dec, 0},
                                                             {"Timer [ms]", "uint", 244, dec, 0},
                                                             {"Extended Indentifiers", "uchar", 248, onoff, 6},
                                                             {"Conversion Identifier", "ulong", 80, hex, 0},
                                                             {"Packed", "uchar", 84, onoff, 6},
                                                             {"Data format", "uchar", 74, hex, 2}}));
    for (int k = 1; k <= 8; ++k)
        unit.Sheets.push_back(adc43Channel(k));
    return unit;
}

// The channels are those of ADC43, one fewer, but the settings cannot be shared. Both start at
// 240, yet the baud rate is a single byte here, so the count and the timer each come one byte
// earlier, at 242 and 243 instead of 243 and 244.
TUnitData BuildHVADC43Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("CAN Settings"), {{"Mode", "uchar", 240, hex, 1},
                                                                 {"Baud Rate", "uchar", 241, hex, 3},
                                                                 {"Tx_Count", "uchar", 242, hex, 0},
                                                                 {"Timer", "uint", 243, hex, 0},
                                                                 {"Timer 1 Scale", "uchar", 245, hex, 0},
                                                                 {"Timer 3 Scale", "uchar", 246, hex, 2}}));
    for (int k = 1; k <= 7; ++k)
        unit.Sheets.push_back(adc43Channel(k));
    return unit;
}

// The channel blocks start at 482, directly after the two Btr bytes at 480 and 481. The fourth
// block therefore begins at 605, with its multiplier at 626 and its offset at 630.
TUnitData BuildFIM41Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("CAN Settings"), {{"Mode", "uchar", 10, hex, 1},
                                                                 {"Baud Rate", "uchar", 11, hex, 3},
                                                                 {"Tx_Count", "uchar", 12, hex, 0},
                                                                 {"Timer", "uint", 13, hex, 0},
                                                                 {"Timer 1 Scale", "uchar", 15, hex, 0},
                                                                 {"Timer 3 Scale", "uchar", 16, hex, 0},
                                                                 {"Vehicle CAN Btr0", "uchar", 480, hex, 0},
                                                                 {"Vehicle CAN Btr1", "uchar", 481, hex, 0}}));
    for (int k = 1; k <= 4; ++k)
        unit.Sheets.push_back(frequencyChannel(k, 482, false));
    return unit;
}

// Shares all its addresses with FIM43, so a change in either helper has to hold for both modules.
TUnitData BuildFIM42Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(fimSettings(false));
    for (int k = 1; k <= 4; ++k)
        unit.Sheets.push_back(frequencyChannel(k, 360, true));
    return unit;
}

TUnitData BuildFIM43Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(fimSettings(true));
    for (int k = 1; k <= 4; ++k)
        unit.Sheets.push_back(frequencyChannel(k, 360, true));
    // Index 3 is channel 3, because the settings sheet takes index 0. The line depends on that
    // order and on the loop having run: a sheet put in front would move the item to channel 2. Its
    // address 536 lies past the four channel blocks, which end at 523.
    unit.Sheets[3].Items.push_back(item({"SpeedSource", "uchar", 536}));
    return unit;
}

} // namespace Ostrelle
