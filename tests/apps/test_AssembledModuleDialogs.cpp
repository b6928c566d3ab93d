// The module dialogs in ZavoTools as assembled: after "ZAVO Set-up" has read a third-generation logger, the
// name button of a channel on its analogue module's tab opens that channel's dialog with the module's live
// value, a new name applied there reaches the module and the grid, and ReScan on the CAN page reads the
// module bus again.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "loggersetup/forms/TConfigCAN_Frame.h"
#include "loggersetup/forms/uSetupWindow.h"
#include "loggersetup/uLoggerSetup.h"
#include "modules/TCorvantisChannel_Frame.h"
#include "modules/TModuleChannelDialogs.h"
#include "modules/TModuleChannelGrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
constexpr std::uint32_t AnalogueSerial = 123456; // the profile's analogue module

class ModuleDialogsProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        sim.startStream(StreamHz);
    }
    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};
} // namespace

TEST_F(ModuleDialogsProgram, GridNameButtonOpensTheChannelDialogWithItsLiveValue)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    settings.Bus.setLiveValue(AnalogueSerial, 1, 3.75f);
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    const TZAVO_Info& info = form->Context().Session.Info();
    int slot = 0;
    for (int s = 1; s <= TZAVO_Info::SlotCount && slot == 0; ++s)
        if (info.Module(s).SerialNumber == AnalogueSerial)
            slot = s;
    ASSERT_NE(slot, 0);
    TModuleChannelGrid* grid = form->ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);

    bool seen = false;
    WhenModal<TModuleChannelDialog>(
        [&](TModuleChannelDialog& dialog) {
            seen = true;
            TCorvantisChannel_Frame& frame = dialog.Frame();
            EXPECT_NE(qobject_cast<TADC42Setup*>(&dialog), nullptr);
            EXPECT_TRUE(waitFor([&] { return frame.LiveData_Edit->text() == QStringLiteral("3.75000"); }, 5000));
            frame.Name_Edit->setText(QStringLiteral("Brake P"));
            frame.Apply_Btn->trigger();
            EXPECT_TRUE(waitFor([&] { return !frame.Apply_Btn->isEnabled(); }, 5000));
            frame.Cancel_Btn->trigger();
        },
        [](TModuleChannelDialog& dialog) { return dialog.Frame().Timer1.isActive(); });
    grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->click();

    ASSERT_TRUE(seen);
    EXPECT_EQ(settings.Bus.parameter(AnalogueSerial, 3, 1), QByteArray("Brake P\0", 8));
    EXPECT_EQ(grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->text(), QStringLiteral("Brake P"));
    EXPECT_FALSE(info.SelectedChannel);
    EXPECT_TRUE(form->isVisible());

    // ReScan on the CAN page reads the bus again and gives the module its tab back with the new name.
    auto* can = form->findChild<TConfigCAN_Frame*>();
    ASSERT_NE(can, nullptr);
    const int scans = settings.Scans;
    can->Rescan_Item()->trigger();
    EXPECT_EQ(settings.Scans, scans + 1);
    ASSERT_NE(form->ModuleGrid(slot), nullptr);
    EXPECT_EQ(form->ModuleGrid(slot)->ButtonAt(1, TModuleChannelGrid::NameColumn)->text(), QStringLiteral("Brake P"));
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 2000));
}
