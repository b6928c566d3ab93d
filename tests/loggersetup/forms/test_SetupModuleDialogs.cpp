// The module dialogs as a set-up form uses them: the bit-rate button of a vehicle CAN module's tab opens the
// bit-rate dialog whose choice reaches the module, and a rescan of the module bus rebuilds the slots from
// what the bus answers.
#include "SetupFormFixture.h"

#include "support/ModalDialogs.h"

#include "loggersetup/forms/uSetupModuleDialogs.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/TVCISetup.h"
#include "modules/uModuleSetupWindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QTimer>

namespace
{
constexpr std::uint32_t VehicleCanSerial = 12345; // the third-generation profile's vehicle CAN interface

int slotOf(const TZAVO_Info& info, std::uint32_t serial)
{
    for (int s = 1; s <= TZAVO_Info::SlotCount; ++s)
        if (info.Module(s).SerialNumber == serial && info.Module(s).Kind != 0)
            return s;
    return 0;
}
} // namespace

TEST_F(SetupFormTest, VehicleBitRateButtonWritesTheChosenRate)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVOSetupBase_Form& f = makeForm();
    TSetupWindowHooks hooks;
    InstallModuleDialogs(hooks);
    f.OpenVehicleBaudRate = hooks.OpenVehicleBaudRate;
    // As a module of its own rather than the logger's built-in interface, which has no bit-rate button.
    globals().ZAVOType.SetSerialNumber(QStringLiteral("999999"));
    f.InitialiseModuleTabs();
    const int slot = slotOf(session->Info(), VehicleCanSerial);
    ASSERT_NE(slot, 0);
    TModuleChannelGrid* grid = f.ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);
    QPushButton* button = grid->ButtonAt(grid->ChannelRows() + 1, TModuleChannelGrid::NameColumn);
    ASSERT_NE(button, nullptr);
    bool seen = false;
    WhenModal<TVehicleBaudRate>([&](TVehicleBaudRate& dialog) {
        seen = true;
        dialog.RadioGroup1->button(2)->click(); // "250 KBit"
    });
    button->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(settings.Bus.parameter(VehicleCanSerial, 7, 1).left(2), QByteArray("\x83\x32", 2));
    EXPECT_EQ(session->Info().Module(slot).GetConfigByte(1), 131);
}

TEST_F(SetupFormTest, RescanReadsTheModulesAgain)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVOSetupBase_Form& f = makeForm();
    TZAVO_Info& info = session->Info();
    info.Module(1).Kind = 99; // something the bus no longer has
    info.ModuleChannelCount = 3;
    info.ChannelCount = 10;
    const int scans = settings.Scans;
    const TLinkStatus status = ModuleDialogsOf(f).RescanModules(*session);
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(settings.Scans, scans + 1);
    EXPECT_NE(slotOf(info, VehicleCanSerial), 0);
    EXPECT_NE(info.Module(1).Kind, 99);
    EXPECT_LE(info.ModuleChannelCount, 4);
    EXPECT_EQ(info.ChannelCount - info.ModuleChannelCount, 7); // the standard channels stay counted
}
