/*
 * Holds one constant table with a row per unit kind and answers two questions about it. A row's
 * position is its only key: the kind code is the array index, so rows must keep their order and a
 * new kind goes at the end, together with a higher UnitKindCount. Lookups go through unitKind,
 * which does the range check; isFamilyOne builds on it rather than touching the table itself. The
 * display name is no substitute for the code, since texts repeat: rows 45 and 57 are both
 * "PelMeter". Nothing here changes at run time, so the functions share no mutable state.
 */
#include "uModuleData.h"

// clang-format off
const std::array<TModuleData, UnitKindCount> UnitKindTable{{
    {"Internal VCI", 13, 0, 0, 0, "N/A"}, // 0
    {"ZAVO KA Pro 6", 13, 2, 0, 0, "OLD"}, // 1
    {"ZAVO KA", 13, 2, 0, 0, "ZVKS/ZVKD/ZVKDCF/ZVKDCF"}, // 2
    {"4 Channel Analogue (ADC41)", 13, 2, 0, 1, "ZVADC41"}, // 3
    {"8 Channel Analogue (ADC42)", 13, 2, 0, 1, "ZVADC42"}, // 4
    {"8 Channel Thermocouple (TCQ8)", 13, 2, 0, 1, "ZVTCQ8"}, // 5
    {"Analogue Output (DAC41)", 13, 2, 0, 1, "ZVDAC41 OLD"}, // 6
    {"Multi Function Display (DSP43)", 13, 2, 0, 1, "ZVDSP43"}, // 7
    {"ZAVO KA Pro 6 MotorSport", 13, 2, 0, 0, "ZVKA MotorSport"}, // 8
    {"ZAVO KA Speed Sensor", 13, 2, 0, 0, "ZVKSPS/ZVKSPSD"}, // 9
    {"(No unit)", 13, 2, 0, 1, "N/A"}, // 10
    {"Vehicle CAN Interface (CAN41)", 13, 2, 0, 1, "ZVCAN41"}, // 11
    {"Traction Control (MK7)", 10, 2, 0, 1, "TCMK7"}, // 12
    {"(No unit)", 13, 2, 0, 1, "N/A"}, // 13
    {"100 Hz Speed Sensor", 13, 2, 0, 0, "ZVKSPSD1"}, // 14
    {"ADC43", 13, 2, 0, 1, "ZVADC43"}, // 15
    {"ZAVO KA Vesk", 13, 2, 0, 0, "ZVKV"}, // 16
    {"Frequency Input Module (FIM41)", 13, 2, 0, 1, "ZVFIM41"}, // 17
    {"Multi Function Display Vesk (DSP43V)", 13, 2, 0, 1, "DSP43V"}, // 18
    {"Frequency Input Module (FIM42)", 13, 2, 0, 1, "ZVFIM42"}, // 19
    {"Harvel MFD", 13, 2, 0, 1, "ZVDSP43-HV"}, // 20
    {"Harvel ADC43", 13, 2, 0, 1, "ZVADC43-HV"}, // 21
    {"ZAVO L", 13, 0, 0, 0, "ZVL"}, // 22
    {"IMU", 13, 2, 0, 1, "ZVIMU41/ZVIMU42"}, // 23
    {"ZAVO L Speed Sensor", 13, 0, 0, 0, "ZVLSPS"}, // 24
    {"Yaw 42", 13, 2, 0, 1, "ZVYAW42/ZVYAW43"}, // 25
    {"Drift Meter", 10, 2, 0, 1, "Drift Meter"}, // 26
    {"Slip Angle", 13, 2, 0, 1, "Slip Angle"}, // 27
    {"Slip Angle MK7 - using MFD PCB not ZAVO L PCB", 13, 2, 0, 1, "Slip Angle MK7"}, // 28
    {"Base Station", 13, 2, 0, 1, "ZVBS/ZVBS7/ZVBS8"}, // 29
    {"FileManager", 10, 2, 0, 1, "ZVFMAN"}, // 30
    {"Traxel Adjuster", 10, 2, 0, 1, "TXADJ"}, // 31
    {"Frequency Input Module (FIM43)", 13, 2, 0, 1, "ZVFIM43"}, // 32
    {"CAN Display", 10, 2, 0, 1, "CANDISP"}, // 33
    {"Kestrane", 0, 1, 1, 1, "KS41"}, // 34
    {"16 Channel Vehicle CAN Interface (CAN42)", 13, 2, 0, 1, "ZVCAN42"}, // 35
    {"Slip Angle Sensor", 0, 1, 1, 0, "ZVS20RN"}, // 36
    {"ZAVO Teko", 0, 1, 1, 0, "ZVT41"}, // 37
    {"Analogue Output (DAC42)", 13, 2, 0, 1, "ZVDAC42 (ZVDAC41 NEW)"}, // 38
    {"ZV KARW", 13, 1, 1, 0, "ZVKRW"}, // 39
    {"Input Module", 13, 1, 0, 1, "ZVMIM41"}, // 40
    {"ZV KARN", 13, 1, 1, 0, "ZV20RN"}, // 41
    {"Base Station S", 13, 2, 0, 1, "ZVBS7-S"}, // 42
    {"(No Unit)", 13, 2, 0, 1, "N/A"}, // 43
    {"Multi Function Display 2 (DSP43-2)", 13, 3, 0, 1, "ZVDSP43-2"}, // 44
    {"PelMeter", 0, 1, 1, 1, "PL41"}, // 45
    {"CAN Bootloader", 13, 4, 0, 1, "CB4/CB4-BRAX/CB9R/CB9P1"}, // 46
    {"ZV10SPS", 13, 1, 0, 1, "ZV10SPS"}, // 47
    {"ZAVO KARW-10", 13, 1, 1, 0, "ZVKRW10"}, // 48
    {"Video ZAVO", 0, 1, 1, 0, "Video ZAVO"}, // 49
    {"ZVKRW20SPS", 13, 1, 1, 0, "ZVKRW20SPS"}, // 50
    {"ZV10SPSRA", 13, 1, 0, 1, "ZV10SPSRA"}, // 51
    {"KestraneSP", 0, 1, 1, 1, "KestraneSP?"}, // 52
    {"PelMeterSP", 0, 1, 1, 1, "PelMeterSP?"}, // 53
    {"VehicleSpeedControl", 13, 1, 0, 1, "VSC"}, // 54
    {"CAN Bus Logger", 13, 1, 1, 1, "ZVCANLOG41"}, // 55
    {"GPS Odometer", 13, 1, 0, 1, "GPS Odometer"}, // 56
    {"PelMeter", 0, 1, 1, 1, "PL43"}, // 57
    {"ZV20RN3", 13, 1, 1, 0, "ZV20RN3"}, // 58
    {"CAN Bootloader - S", 13, 4, 0, 1, "CB4/CB4-BRAX/CB9R/CB9P1 - S"}, // 59
    {"ZAVO Le", 13, 0, 0, 0, "ZVLe"}, // 60
    {"ZAVO Pivo", 13, 1, 1, 0, "ZVPIV41"}, // 61
    {"ZVKRW5", 13, 1, 1, 0, "ZVKRW5"}, // 62
    {"(No Unit)", 13, 2, 0, 1, "N/A"}, // 63
    {"ZAVO Pivo VCI", 13, 1, 1, 0, "ZVPIV41 C"}, // 64
    {"Pellarmont Sport", 13, 1, 1, 0, "PLPIV41"}, // 65
    {"Pellarmont Sport VCI", 13, 1, 1, 0, "PLPIV41 C"}, // 66
    {"Mining Truck MFD", 13, 2, 0, 1, "ZVDSP43-M"}, // 67
    {"CAN Logger DP", 13, 1, 1, 1, "CANLOGGER_DP"}, // 68
    {"Video ZAVO watermark)", 0, 1, 1, 0, "Video ZAVO (Watermark)"}, // 69
    {"Video ZAVO (single channel)", 0, 1, 1, 0, "Video ZAVO (Non VCI)"}, // 70
    {"OLED Display", 13, 5, 0, 1, "OLED Display"}, // 71
}};
// clang-format on

const TModuleData* unitKind(int kindCode)
{
    // Both ends are tested before the cast, because a negative code turned into std::size_t would
    // become a huge index. Code 71 gives the "OLED Display" row, while -1 and 72 give nullptr, so
    // a caller must test the result before reading it. The pointer refers to the static table
    // itself: it stays valid for the whole run and is not the caller's to free.
    return kindCode >= 0 && kindCode < UnitKindCount ? &UnitKindTable[static_cast<std::size_t>(kindCode)] : nullptr;
}

bool isFamilyOne(int kindCode)
{
    const TModuleData* row = unitKind(kindCode);
    // An unknown code counts as not in the family instead of being an error, and the null test
    // must come first because the right side reads through the pointer. Code 34 has Family 1 and
    // gives true, code 35 has Family 2 and gives false, code 72 has no row and gives false.
    return row != nullptr && row->Family == 1;
}
