// Where each module slot's tab goes on a set-up form and how it is captioned.
#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uModuleTabs.h"

#include <gtest/gtest.h>

namespace
{
// Starts from an ordinary module with serial 12 and firmware 1.50, so a test names only the fields
// it varies. The kind and build are narrowed to 8 and 16 bits, so a kind must stay within 0..255.
TCorvantisModule module(int kind, std::uint32_t serial = 12, double firmware = 1.5, int build = 7,
                        bool logListOnly = false)
{
    TCorvantisModule m;
    m.Kind = static_cast<std::uint8_t>(kind);
    m.SerialNumber = serial;
    m.Firmware = firmware;
    m.Build = static_cast<std::uint16_t>(build);
    m.LogListOnly = logListOnly;
    return m;
}
} // namespace

// The form counts as well as the kind: 43 has a tab on the second-generation form alone and 63 on
// the third-generation form alone. A kind without a tab of its own, such as 99, gives Unknown.
TEST(ModuleTabs, EachKindGoesToItsTab)
{
    using F = TSetupFormKind;
    using T = TModuleKindTab;
    struct Case {
        int kind;
        F form;
        T tab;
    };
    const Case cases[] = {
        {4, F::ThirdGeneration, T::ADC42},          {5, F::ThirdGeneration, T::TCQ8},
        {7, F::ThirdGeneration, T::MFD},            {44, F::ThirdGeneration, T::MFD},
        {11, F::ThirdGeneration, T::VCI},           {35, F::Entry, T::VCI},
        {15, F::ThirdGeneration, T::ADC43},         {19, F::ThirdGeneration, T::FIM},
        {21, F::ThirdGeneration, T::HVADC43},       {23, F::ThirdGeneration, T::IMU},
        {25, F::ThirdGeneration, T::Yaw42},         {28, F::ThirdGeneration, T::SlipAngle},
        {30, F::ThirdGeneration, T::FileManager},   {36, F::ThirdGeneration, T::CrescentSpeedSensor},
        {40, F::ThirdGeneration, T::Input},         {41, F::ThirdGeneration, T::ZV20RN},
        {43, F::SecondGeneration, T::InternalSlip}, {43, F::ThirdGeneration, T::Unknown},
        {43, F::Entry, T::Unknown},                 {58, F::ThirdGeneration, T::ZV20RNPYR},
        {63, F::ThirdGeneration, T::VehicleSeparation}, {63, F::SecondGeneration, T::Unknown},
        {63, F::Entry, T::Unknown},                 {129, F::ThirdGeneration, T::YawSensor},
        {99, F::ThirdGeneration, T::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleKindTabFor(module(c.kind), c.form), c.tab) << c.kind;
    // The log-list flag outranks the kind: 4 would otherwise give ADC42. The result is NotFound,
    // which is distinct from Unknown.
    EXPECT_EQ(ModuleKindTabFor(module(4, 12, 1.5, 7, true), F::ThirdGeneration), T::NotFound);
}

TEST(ModuleTabs, CaptionsBySerialFirmwareAndBuild)
{
    // Kind 41 shows its build number and kind 4 does not, although both modules hold build 7.
    EXPECT_EQ(ModuleTabCaption(module(41)), QStringLiteral("000012 - F/W 01.50.0007"));
    EXPECT_EQ(ModuleTabCaption(module(4)), QStringLiteral("000012 - F/W 01.50"));
    EXPECT_EQ(ModuleTabCaption(module(41, 0)), QStringLiteral("N/A"));
    EXPECT_EQ(ModuleTabCaption(module(36, 12, 1.5, 7, true)), QStringLiteral("000012"));
    // The paddings are minimum widths, so longer numbers are not cut: the serial keeps seven
    // digits and the build five. The firmware is rounded to two decimals, 12.345 to 12.35.
    EXPECT_EQ(ModuleTabCaption(module(58, 1234567, 12.345, 12345)), QStringLiteral("1234567 - F/W 12.35.12345"));
}

TEST(ModuleTabs, OnlySlotsWithAModuleOrALogListEntryGetATab)
{
    // Kind 0 marks an empty slot, yet the log-list flag alone earns it a tab. An unknown kind
    // still gets one.
    EXPECT_FALSE(SlotHasTab(module(0)));
    EXPECT_TRUE(SlotHasTab(module(0, 0, 0, 0, true)));
    EXPECT_TRUE(SlotHasTab(module(99)));
}
