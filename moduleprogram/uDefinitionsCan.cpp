// Definitions of the CAN interface, yaw, inertial, display, slip-angle sensor and combined input modules.
#include "uDefinitionTables.h"
#include "uModuleDefinitions.h"

namespace Ostrelle
{
using namespace DefinitionTables;

namespace
{
// Title of the sheet built by inertialServiceSheet(). The two units that add that sheet also set
// ServiceSheet, so keep the flag and the sheet together.
const QString ServiceSheetName = QStringLiteral("!Corvantis Only Settings!");

// Shared by CAN41 and CAN42. The rows stop after the address, so each item is shown in hexadecimal
// with kind 0. The fields fill 74 to 80 without a gap, the timer taking two bytes.
TSheetData canUnitSettings()
{
    return sheet(QStringLiteral("Unit Settings"), {{"Mode", "uchar", 74},
                                                   {"Baud Rate", "uchar", 75},
                                                   {"Tx_Count", "uchar", 76},
                                                   {"Timer", "uint", 77},
                                                   {"Timer 1 Scale", "uchar", 79},
                                                   {"Timer 3 Scale", "uchar", 80}});
}

// Takes ready addresses instead of working them out, because the position of the status depends on
// the channel and CAN42 lays out its upper channels differently.
TSheetData canChannelInfo(int k, qint32 name, qint32 units, qint32 dataType, qint32 status)
{
    return sheet(QStringLiteral("Channel %1 Info").arg(k), {{"Name", "string_10", name},
                                                             {"Units", "string_9", units},
                                                             {"Data Type", "uchar", dataType},
                                                             {"Status", "uint", status}});
}

// Each channel has a 26-byte block from 262: name at +0, units at +12, data type at +23 and a
// two-byte status at +24. Channel 2 thus uses 288, 300, 311 and 312. Channel 8 is the exception:
// its block starts at 444, but its status is at 724 instead of 468.
TSheetData canChannelInfo41(int k)
{
    const qint32 base = 262 + 26 * (k - 1);
    return canChannelInfo(k, base, base + 12, base + 23, k == 8 ? 724 : base + 24);
}

// Builds one slot sheet from six separate addresses, since CAN41 has its slots in regular blocks
// and CAN42 does not. The order of the arguments is the order of the rows.
TSheetData vehicleSlot(int k, qint32 request, qint32 start, qint32 length, qint32 direction, qint32 scale,
                       qint32 offset)
{
    return sheet(QStringLiteral("Vehicle CAN Slot %1").arg(k), {{"Request ID", "ulong", request},
                                                                 {" Start Position", "uchar", start},
                                                                 {"Length", "uchar", length},
                                                                 {"Direction", "uchar", direction},
                                                                 {"Scale", "float", scale},
                                                                 {"Offset", "float", offset}});
}

// The block is packed: a four-byte identifier, three single bytes and two four-byte floats make
// the 15 bytes between slots. Slot 2 starts at 152 and has its scale at 159 and its offset at 163.
// Slot 8 starts at 242 and ends at 256, below the channel blocks at 262.
TSheetData vehicleSlot41(int k)
{
    const qint32 base = 137 + 15 * (k - 1);
    return vehicleSlot(k, base, base + 4, base + 5, base + 6, base + 7, base + 11);
}

// The CAN settings sheet of YAW42 and IMU; only the eight identifier names differ.
TSheetData inertialCanSettings(const char* const (&names)[8])
{
    // The parameter is a reference to an array of exactly eight names, so a list of another length
    // does not compile. That matches the eight identifiers laid out below.
    TSheetData data = sheet(QStringLiteral("CAN Settings"), {{"CAN Mode", "uchar", 79, dec, 1},
                                                             {"Timer [ms]", "uint", 80, dec, 0},
                                                             {"Baud Rate [kbit/s]", "uint", 82, dec, 3},
                                                             {"Extended Identifiers", "uchar", 84, onoff, 6}});
    // The position in the array fixes the address, four bytes for each name from 85 up to 113.
    // Both callers alternate request and response, so names[2] is the second request, at 93, and
    // names[3] its response, at 97. Reordering the names would put labels on the wrong
    // identifiers.
    for (int i = 0; i < 8; ++i)
        data.Items.push_back(item({QLatin1String(names[i]), "ulong", 85 + 4 * i, hex, 0}));
    // Added after the loop so that it is listed last, although it has the lowest address on the
    // sheet.
    data.Items.push_back(item({"Data format", "uchar", 74, hex, 2}));
    return data;
}

// Each pair gives a name and the address of its scale; the offset is the float directly after it.
// "Yaw rate" with 160 becomes "Yaw rate scale" at 160 and "Yaw rate offset" at 164. The rows
// follow the order of the list.
TSheetData inertialChannelSetup(std::initializer_list<std::pair<const char*, qint32>> scales)
{
    TSheetData data{QStringLiteral("Channel setup"), {}};
    for (const auto& [name, address] : scales) {
        data.Items.push_back(item({QLatin1String(name) + " scale", "float", address, dec, 0}));
        data.Items.push_back(item({QLatin1String(name) + " offset", "float", address + 4, dec, 0}));
    }
    return data;
}

// Service sheet common to YAW42 and IMU: four single settings, then for each axis one offset and
// six readings, 25 items in all. YAW42 gets the pitch and roll rows as well, although its channel
// setup lists only the yaw rate.
TSheetData inertialServiceSheet()
{
    TSheetData data = sheet(ServiceSheetName, {{"Calibration Mode", "uchar", 463, dec},
                                               {"Inertial Smoothing (Calibration)", "uchar", 126, dec},
                                               {"Inertial Oversamples", "uchar", 125, dec},
                                               {"Temperature Smoothing", "uchar", 501, dec}});
    static const char* const Axes[] = {"Yaw", "Pitch", "Roll"};
    static const char* const Faces[] = {"X+", "X-", "Y+", "Y-", "Z+", "Z-"};
    for (int axis = 0; axis < 3; ++axis) {
        const QString name = QLatin1String(Axes[axis]);
        // The three offsets are two-byte integers in a row, at 127, 129 and 131, directly after
        // the smoothing byte at 126.
        data.Items.push_back(item({name + QStringLiteral(" Offset (\u00B0/s * 1000)"), "int", 127 + 2 * axis, dec}));
        // The sheet lists the values axis by axis, but the addresses are grouped by face: a face
        // takes six bytes, two for each axis. X+ has yaw at 465, pitch at 467 and roll at 469, and
        // X- starts at 471. The last value, roll for Z-, is at 499 and ends just below the
        // temperature smoothing byte at 501. Swapping the two factors would mix up the readings
        // without any error.
        for (int face = 0; face < 6; ++face)
            data.Items.push_back(item({name + ' ' + QLatin1String(Faces[face]), "int", 465 + 2 * axis + 6 * face, dec}));
    }
    return data;
}
} // namespace

// Gives 17 sheets: the unit settings, eight channels, then eight slots. The slot blocks lie below
// the channel blocks in the address space but come after them in the list.
TUnitData BuildCAN41Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(canUnitSettings());
    for (int k = 1; k <= 8; ++k)
        unit.Sheets.push_back(canChannelInfo41(k));
    for (int k = 1; k <= 8; ++k)
        unit.Sheets.push_back(vehicleSlot41(k));
    return unit;
}

TUnitData BuildCAN42Definition()
{
    TUnitData unit;
    unit.Sheets.push_back(canUnitSettings());
    for (int k = 1; k <= 8; ++k)
        unit.Sheets.push_back(canChannelInfo41(k));
    // Channels 9 to 16 reuse the vehicle-slot addresses of the smaller interface.
    for (int k = 9; k <= 16; ++k) {
        const qint32 base = 137 + 15 * (k - 9);
        unit.Sheets.push_back(canChannelInfo(k, base, base + 4, base + 5, k == 12 ? 190 : base + 6));
    }
    for (int k = 1; k <= 16; ++k) {
        // These two slots are handled before j is worked out, because it would be -1 for them and
        // put the request at 236, below the first block.
        if (k == 1 || k == 9) {
            unit.Sheets.push_back(vehicleSlot(k, 74, 75, 76, 77, 79, 80));
            continue;
        }
        // Runs from 0 to 6 in each half, for slots 2 to 8 and again for 10 to 16. Slot 3 has j = 1
        // and so a request address of 288.
        const qint32 j = k <= 8 ? k - 2 : k - 10;
        unit.Sheets.push_back(vehicleSlot(k, 262 + 26 * j, 274 + 26 * j, 285 + 26 * j, 286 + 26 * j, 0, 0));
    }
    return unit;
}

// Uses the same inertial helpers as IMU, with labels for fewer quantities. The labels come in
// request and response pairs because inertialCanSettings() hands out the addresses in that order.
TUnitData BuildYAW42Definition()
{
    static const char* const Names[8] = {
        "Request Identifier - Yaw rate",         "   Response Identifier - Yaw rate",
        "Request Identifier - X acccel",         "   Response Identifier - X accel",
        "Request Identifier - Channels Y accel", "   Response Identifier - Y accel",
        "Request Identifier - Z temp",           "   Response Identifier - Z temp"};
    TUnitData unit;
    unit.ServiceSheet = true;
    unit.Sheets.push_back(inertialCanSettings(Names));
    unit.Sheets.push_back(sheet(QStringLiteral("Miscellaneous"), {{"Inertial Smoothing (default = 8)", "uchar", 464, dec}}));
    // A subset of the IMU list with the same addresses. The gaps at 170, 180 and 210 are where IMU
    // has the pitch rate, roll rate and Z acceleration.
    unit.Sheets.push_back(inertialChannelSetup({{"Yaw rate", 160}, {"X accel", 190}, {"Y accel", 200}, {"Temperature", 220}}));
    unit.Sheets.push_back(inertialServiceSheet());
    return unit;
}

// Seven channels share four identifier pairs: the first three pairs carry two channels each and
// channel 7 has the last pair to itself.
TUnitData BuildIMUDefinition()
{
    static const char* const Names[8] = {
        "Request Identifier - Channels 1 & 2", "   Response Identifier - Channels 1 & 2",
        "Request Identifier - Channels 3 & 4", "   Response Identifier - Channels 3 & 4",
        "Request Identifier - Channels 5 & 6", "   Response Identifier - Channels 5 & 6",
        "Request Identifier - Channel 7",      "   Response Identifier - Channel 7"};
    TUnitData unit;
    unit.ServiceSheet = true;
    unit.Sheets.push_back(inertialCanSettings(Names));
    unit.Sheets.push_back(sheet(QStringLiteral("Miscellaneous"), {{"Inertial Smoothing", "uchar", 464, dec}}));
    // Entries are 10 bytes apart, of which the scale and the offset take eight. The names follow
    // the channel order of the identifier labels, so channel 7 is the temperature at 220.
    unit.Sheets.push_back(inertialChannelSetup({{"Yaw rate", 160}, {"Pitch rate", 170}, {"Roll rate", 180},
                                                {"X accel", 190}, {"Y accel", 200}, {"Z accel", 210},
                                                {"Temperature", 220}}));
    unit.Sheets.push_back(inertialServiceSheet());
    return unit;
}

// The version strings begin 25 and 20 bytes apart from address 0, and the settings are five single
// bytes from 256 to 260. There are no channel sheets, so code using a definition cannot count on
// one.
TUnitData BuildFileManagerDefinition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("Version Information"), {{"Version", "string_25", 0, dec},
                                                                        {"Version Date", "string_20", 25, dec},
                                                                        {"Version Time", "string_20", 45, dec}}));
    unit.Sheets.push_back(sheet(QStringLiteral("Settings"), {{"TimeBase", "uchar", 256, dec},
                                                             {"Velocity Range", "uchar", 257, dec},
                                                             {"Display mode", "uchar", 258, dec},
                                                             {"Velocity Units", "uchar", 259, dec},
                                                             {"Display Direction", "uchar", 260, dec}}));
    return unit;
}

TUnitData BuildZVS_RNDefinition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("Settings"), {{"CAN Mode", "uchar", 543, dec, 1},
                                                             {"Baud Rate [kbit/s]", "uint", 544, dec, 3},
                                                             {"Tx_Count", "uchar", 546, dec, 0},
                                                             {"Timer [ms]", "uint", 547, dec, 0},
                                                             {"Extended Indentifiers", "uchar", 551, onoff, 6},
                                                             {"Data format", "uchar", 532, hex, 2}}));
    // Two groups 16 bytes apart, at 448 and 464, each with its scale at +0, offset at +4 and
    // channel at +12. The four bytes at +8 have no row here.
    unit.Sheets.push_back(sheet(QStringLiteral("Analogue Outputs"), {{"Analogue 1 Scale", "float", 448, dec, 0},
                                                                     {"Analogue 1 Offset", "float", 452, dec, 0},
                                                                     {"Analogue 1 Channel", "ulong", 460, onoff, 5},
                                                                     {"Analogue 2 Scale", "float", 464, hex, 0},
                                                                     {"Analogue 2 Offset", "float", 468, hex, 0},
                                                                     {"Analogue 2 Channel", "ulong", 476, hex, 5}}));
    // Same pattern with groups 24 bytes apart, at 480 and 504: two constants, two speed limits,
    // and the channel at +20. The bytes at +16 have no row.
    unit.Sheets.push_back(sheet(QStringLiteral("Digital Outputs"), {{"Digital 1 Constant1", "ulong", 480},
                                                                    {"Digital 1 Constant 2", "ulong", 484},
                                                                    {"Digital 1 Min speed", "float", 488},
                                                                    {"Digital 1 Max Speed", "float", 492},
                                                                    {"Digital 1 Channel", "ulong", 500, hex, 5},
                                                                    {"Digital 2 Constant1", "ulong", 504},
                                                                    {"Digital 2 Constant 2", "ulong", 508},
                                                                    {"Digital 2 Min speed", "float", 512},
                                                                    {"Digital 2 Max Speed", "float", 516},
                                                                    {"Digital 2 Channel", "ulong", 524, hex, 5}}));
    unit.Sheets.push_back(sheet(QStringLiteral("GPS"), {{"Separation (metres)", "float", 1340, hex, 0},
                                                        {"Heading Offset (degrees)", "float", 203, hex, 0},
                                                        {"Swap Antenna", "uchar", 1348, hex, 6},
                                                        {"Level", "uchar", 1357, onoff, 6},
                                                        {"Velocity Smooth", "float", 1349, hex, 0},
                                                        {"Slip Smooth", "float", 1353, hex, 0}}));
    // Titles keep the number while labels turn to letters from channel 10, so the sheet "Channel
    // 12" holds "Channel C Name". Its name is at 929, units at 1094, multiplier at 768 and request
    // at 640. The four runs follow one another closely, so a thirteenth channel would run into the
    // next one: its request would be at 648, its response at 652, and its multiplier at 776.
    for (int k = 1; k <= 12; ++k) {
        const QString c = channelName(k, true);
        unit.Sheets.push_back(sheet(QStringLiteral("Channel %1").arg(k),
                                    {{c + " Name", "string_10", 808 + 11 * (k - 1)},
                                     {c + " Units", "string_9", 984 + 10 * (k - 1)},
                                     {c + " Multiplier", "float", 680 + 8 * (k - 1)},
                                     {c + " Offset", "float", 684 + 8 * (k - 1)},
                                     {c + " Request", "ulong", 552 + 8 * (k - 1)},
                                     {c + " Response", "ulong", 556 + 8 * (k - 1)}}));
    }
    return unit;
}

// Although written as four groups, the inputs form one array of 13 channels. Channel n has a
// 40-byte block at 220 + 40 * (n - 1) and its request at 92 + 8 * (n - 1), with the response four
// bytes later. The thermocouples therefore start at 540, the digital inputs at 620 and RPM at 700,
// and the enabled flag is at +36 in every block. A change to the block size has to be made in all
// four groups.
TUnitData BuildInputModuleDefinition()
{
    TUnitData unit;
    unit.Sheets.push_back(sheet(QStringLiteral("Settings"), {{"CAN Mode", "uchar", 84, dec, 1},
                                                             {"Baud Rate [kbit/s]", "uint", 88, dec, 3},
                                                             {"Convert Id", "ulong", 80, hex, 0},
                                                             {"Timer [ms]", "uint", 90, dec, 0},
                                                             {"Extended Indentifiers", "uchar", 87, onoff, 6},
                                                             {"Data format", "uchar", 862, hex, 2},
                                                             {"Packed", "bool", 77, onoff, 6}}));
    for (int k = 1; k <= 8; ++k) {
        const QString c = QStringLiteral("Channel %1").arg(k);
        // Offset of the channel's block from the first one. Units start 10 bytes after the name
        // here, not 11 as in the frequency modules, so addresses cannot be copied across.
        const qint32 b = 40 * (k - 1);
        unit.Sheets.push_back(sheet(QStringLiteral("Analogue %1").arg(k),
                                    {{c + " Name", "string_10", 220 + b},
                                     {c + " Units", "string_9", 230 + b},
                                     {c + " Multiplier", "float", 240 + b},
                                     {c + " Offset", "float", 244 + b},
                                     {c + " Request", "ulong", 92 + 8 * (k - 1)},
                                     {c + " Response", "ulong", 96 + 8 * (k - 1)},
                                     {"Enabled", "bool", 256 + b, onoff, 6}}));
    }
    for (int k = 1; k <= 2; ++k) {
        // Labels carry on the channel count, 9 and 10, while the sheet titles start again from 1.
        const QString c = QStringLiteral("Channel %1").arg(8 + k);
        const qint32 b = 40 * (k - 1);
        // As in TCQ8, two rows share the units label, and the one of kind KindTemperatureUnits has
        // -1 for its address. The string itself is at 550 for channel 9 and 590 for channel 10.
        unit.Sheets.push_back(sheet(QStringLiteral("Thermcouple %1").arg(k),
                                    {{c + " Name", "string_10", 540 + b},
                                     {c + " Units", "string_9", -1, hex, KindTemperatureUnits},
                                     {c + " Units", "string_9", 550 + b},
                                     {c + " Multiplier", "float", 560 + b},
                                     {c + " Offset", "float", 564 + b},
                                     {c + " Request", "ulong", 156 + 8 * (k - 1)},
                                     {c + " Response", "ulong", 160 + 8 * (k - 1)},
                                     {"Enabled", "bool", 576 + b, onoff, 6}}));
    }
    for (int k = 1; k <= 2; ++k) {
        const QString c = QStringLiteral("Channel %1").arg(10 + k);
        const qint32 b = 40 * (k - 1);
        // The mode row has kind 7 on the first input and 8 on the second, so the two sheets are
        // not interchangeable. The explicit cast is needed because a braced list does not accept
        // narrowing from an int that is not a constant. Mode and edge take the bytes at +28 and
        // +30, which the analogue blocks leave without a row.
        unit.Sheets.push_back(sheet(QStringLiteral("Digital Input %1").arg(k),
                                    {{c + " Name", "string_10", 620 + b},
                                     {c + " Units", "string_9", 630 + b},
                                     {c + " Mode", "uint", 648 + b, hex, std::uint8_t(k == 1 ? 7 : 8)},
                                     {c + " Multiplier", "float", 640 + b},
                                     {c + " Offset", "float", 644 + b},
                                     {c + " Edge", "uint", 650 + b, hex, 10},
                                     {c + " Request", "ulong", 172 + 8 * (k - 1)},
                                     {c + " Response", "ulong", 176 + 8 * (k - 1)},
                                     {"Enabled", "bool", 656 + b, onoff, 6}}));
    }
    // The thirteenth block, with no multiplier or offset row. Its edge is at +30, as for the
    // digital inputs, followed by the PPR at +32. The request at 188 comes right after the
    // response of channel 12 at 184.
    unit.Sheets.push_back(sheet(QStringLiteral("RPM"), {{"Channel 13 Name", "string_10", 700, hex, 0},
                                                        {"Channel 13 Units", "string_9", 710, hex, 0},
                                                        {"Channel 13 PPR", "uint", 732, dec, 0},
                                                        {"Channel 13 Edge", "uint", 730, hex, 10},
                                                        {"Channel 13 Request", "ulong", 188, hex, 0},
                                                        {"Channel 13 Response", "ulong", 192, hex, 0},
                                                        {"Enabled", "bool", 736, onoff, 6}}));
    return unit;
}

// Picks the builder by the unit's type code. An unknown code gives no value instead of an empty
// definition, so the caller has to test the result before using it. Each call builds the sheets
// anew, and a new module needs both its builder and a case here.
std::optional<TUnitData> BuildDefinition(std::uint8_t unitType)
{
    switch (unitType) {
    case 4: return BuildADC42Definition();
    case 5: return BuildTCQ8Definition();
    case 11: return BuildCAN41Definition();
    case 15: return BuildADC43Definition();
    case 17: return BuildFIM41Definition();
    case 19: return BuildFIM42Definition();
    case 21: return BuildHVADC43Definition();
    case 23: return BuildIMUDefinition();
    case 25: return BuildYAW42Definition();
    case 30: return BuildFileManagerDefinition();
    case 32: return BuildFIM43Definition();
    case 35: return BuildCAN42Definition();
    case 36: return BuildZVS_RNDefinition();
    case 40: return BuildInputModuleDefinition();
    default: return std::nullopt;
    }
}

} // namespace Ostrelle
