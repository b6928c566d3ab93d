// The module dialogs as a set-up form uses them: the bit-rate button of a vehicle CAN module's tab opens the
// bit-rate dialog whose choice reaches the module, and a rescan of the module bus rebuilds the slots from
// what the bus answers.
#include "SetupFormFixture.h"

#include "support/ModalDialogs.h"

#include "setupforms/uSetupModuleDialogs.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/TVCISetup.h"
#include "modules/uModuleSetupWindows.h"
#include "core/uProgress.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPointer>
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
    bool shownDuring = false;
    const QMetaObject::Connection watching = QObject::connect(
        &Progress(), &TProgress::changed, [&shownDuring] { shownDuring = shownDuring || Progress().IsVisible(); });
    const TLinkStatus status = ModuleDialogsOf(f).RescanModules(*session);
    QObject::disconnect(watching);
    EXPECT_TRUE(shownDuring);
    EXPECT_FALSE(Progress().IsVisible());
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(settings.Scans, scans + 1);
    EXPECT_NE(slotOf(info, VehicleCanSerial), 0);
    EXPECT_NE(info.Module(1).Kind, 99);
    EXPECT_LE(info.ModuleChannelCount, 4);
    EXPECT_EQ(info.ChannelCount - info.ModuleChannelCount, 7); // the standard channels stay counted
}

TEST_F(SetupFormTest, TheRescansAbortStopsItBeforeTheScanWithoutAMessage)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVOSetupBase_Form& f = makeForm();
    TZAVO_Info& info = session->Info();
    const int scans = settings.Scans;
    const std::uint32_t canLogMask = info.CANLogMask;
    const std::uint32_t canSerialMask = info.CANSerialMask;
    const int channels = info.ChannelCount;
    const int moduleChannels = info.ModuleChannelCount;
    const int vehicleCanSlot = slotOf(info, VehicleCanSerial);
    ASSERT_NE(vehicleCanSlot, 0);
    ASSERT_NE(canSerialMask, 0u);
    // Abort as the scan step names itself, before its command goes out.
    const QMetaObject::Connection watching = QObject::connect(&Progress(), &TProgress::changed, [] {
        if (Progress().IsVisible() && Progress().Caption() == Translations::tr("IDS_SCANCAN") &&
            !Progress().AbortRequested())
            Progress().RequestAbort();
    });
    dialogs.clearCalls();
    const TLinkStatus status = ModuleDialogsOf(f).RescanModules(*session);
    QObject::disconnect(watching);
    EXPECT_TRUE(Progress().AbortRequested());
    EXPECT_EQ(settings.Scans, scans);
    EXPECT_TRUE(status.Messages.isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(Progress().IsVisible());
    // The slots stay as they were, so nothing written after it drops a module channel.
    EXPECT_EQ(slotOf(info, VehicleCanSerial), vehicleCanSlot);
    EXPECT_EQ(info.ChannelCount, channels);
    EXPECT_EQ(info.ModuleChannelCount, moduleChannels);
    Progress().ClearAbort();

    // The next rescan is a clean one: nothing of the aborted exchange reaches it.
    const TLinkStatus again = ModuleDialogsOf(f).RescanModules(*session);
    QStringList messages;
    for (const TLinkMessage& message : again.Messages)
        messages << message.text();
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(messages, QStringList());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(settings.Scans, scans + 1);
    EXPECT_EQ(slotOf(info, VehicleCanSerial), vehicleCanSlot);
    EXPECT_EQ(info.CANLogMask, canLogMask);
    EXPECT_EQ(info.CANSerialMask, canSerialMask);
    EXPECT_EQ(info.ChannelCount, channels);
    EXPECT_EQ(info.ModuleChannelCount, moduleChannels);
}

TEST_F(SetupFormTest, TheVehicleCanDialogIsMadeOnceAndGoesWithTheFormThatClosesWhileItIsOpen)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVOSetupBase_Form& f = makeForm();
    TSetupWindowHooks hooks;
    InstallModuleDialogs(hooks);
    f.OpenModuleChannelSetup = hooks.OpenModuleChannelSetup;
    f.InitialiseModuleTabs();
    const int slot = slotOf(session->Info(), VehicleCanSerial);
    ASSERT_NE(slot, 0);
    const auto nameButton = [&f, slot] {
        TModuleChannelGrid* grid = f.ModuleGrid(slot);
        return grid != nullptr ? grid->ButtonAt(1, TModuleChannelGrid::NameColumn) : nullptr;
    };
    ASSERT_NE(nameButton(), nullptr);

    // Opened twice: the same dialog both times.
    QList<TVCISetup*> shown;
    for (int k = 0; k < 2; ++k) {
        WhenModal<TVCISetup>([&shown](TVCISetup& dialog) {
            shown << &dialog;
            dialog.reject();
        });
        nameButton()->click();
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(ModuleDialogsOf(f).VCISetup(), shown[0]);
    EXPECT_FALSE(session->Info().SelectedChannel);

    // The form closes (and frees itself) while the dialog is open: the dialog goes with it and nothing after
    // the dialog's return touches the freed form or its windows.
    const QPointer<TZAVOSetupBase_Form> alive = form.release();
    QPointer<TVCISetup> open;
    bool freedWhileOpen = false;
    WhenModal<TVCISetup>(
        [&open, &freedWhileOpen, alive](TVCISetup& dialog) {
            open = &dialog;
            // The readout's fetches would meet the close's write-back on the link: stopped first.
            dialog.Frame().Stop();
            alive->close();
            // Still inside the dialog's event loop: the form frees itself here.
            freedWhileOpen =
                Waiting::waitUntil([&alive] { return alive.isNull(); }, 5000) == Waiting::WaitResult::Done;
        },
        [this](TVCISetup&) { return !layer.Waiting(); });
    nameButton()->click();
    EXPECT_TRUE(freedWhileOpen);
    ASSERT_TRUE(alive.isNull());
    EXPECT_EQ(endSetups, 1);
    EXPECT_TRUE(open.isNull());
}
