// The module dialogs in ZavoTools as assembled: after "ZAVO Set-up" has read a third-generation logger, the
// name button of a channel on its analogue module's tab opens that channel's dialog with the module's live
// value, a new name applied there reaches the module and the grid, and ReScan on the CAN page reads the
// module bus again.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerProfiles.h"
#include "support/SimulatedLoggerSettings.h"

#include "setupforms/TChannels_Frame.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uModuleTabs.h"
#include "modules/TCorvantisChannel_Frame.h"
#include "modules/TModuleChannelDialogs.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/TVCISetup.h"
#include "modules/TVCI_Database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabWidget>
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
            EXPECT_TRUE(waitFor([&] { return frame.LiveData_Edit->text() == QStringLiteral("3.75000"); }));
            frame.Name_Edit->setText(QStringLiteral("Brake P"));
            frame.Apply_Btn->trigger();
            EXPECT_TRUE(waitFor([&] { return !frame.Apply_Btn->isEnabled(); }));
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
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

namespace
{
int slotOf(const TZAVO_Info& info, std::uint32_t serial)
{
    for (int s = 1; s <= TZAVO_Info::SlotCount; ++s)
        if (info.Module(s).SerialNumber == serial)
            return s;
    return 0;
}
constexpr std::uint32_t VehicleCanSerial = 12345; // the profile's vehicle CAN interface
constexpr int RangeChannel = 9;                    // the first with a frequency range
} // namespace

// A write the module does not confirm leaves the model as the module holds it: after the new range is
// discarded, the dialog opened again shows the module's range.
TEST_F(ModuleDialogsProgram, ARefusedChannelWriteLeavesTheModelAsTheModuleHoldsIt)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    const TZAVO_Info& info = form->Context().Session.Info();
    const int slot = slotOf(info, AnalogueSerial);
    ASSERT_NE(slot, 0);
    TModuleChannelGrid* grid = form->ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);
    const QByteArray held = settings.Bus.parameter(AnalogueSerial, 2, RangeChannel);
    const std::uint16_t word1 = info.Module(slot).Channels[RangeChannel - 1].GetParameter(1);
    settings.Bus.WrongEcho << AnalogueSerial;

    int shown = -1;
    bool applied = false;
    WhenModal<TADC42Setup>(
        [&](TADC42Setup& dialog) {
            TCorvantisChannel_Frame& frame = dialog.Frame();
            shown = dialog.ComboBox1->currentIndex();
            dialog.ComboBox1->setCurrentIndex(shown == 5 ? 4 : 5);
            dialogs.clearCalls();
            frame.Apply_Btn->trigger();
            applied = waitFor([&] { return !dialogs.calls().isEmpty(); });
            EXPECT_TRUE(frame.Apply_Btn->isEnabled());
            frame.Cancel_Btn->trigger(); // the data-changed warning is answered OK: the change is dropped
        },
        [](TADC42Setup& dialog) { return dialog.Frame().Timer1.isActive(); });
    grid->ButtonAt(RangeChannel, TModuleChannelGrid::NameColumn)->click();
    ASSERT_TRUE(applied);
    EXPECT_EQ(dialogs.calls().first().text, QStringLiteral("Failed to write data to module"));
    EXPECT_EQ(settings.Bus.parameter(AnalogueSerial, 2, RangeChannel), held);
    EXPECT_EQ(info.Module(slot).Channels[RangeChannel - 1].GetParameter(1), word1);

    settings.Bus.WrongEcho.clear();
    int again = -1;
    WhenModal<TADC42Setup>(
        [&](TADC42Setup& dialog) {
            again = dialog.ComboBox1->currentIndex();
            dialog.Frame().Cancel_Btn->trigger();
        },
        [](TADC42Setup& dialog) { return dialog.Frame().Timer1.isActive(); });
    grid->ButtonAt(RangeChannel, TModuleChannelGrid::NameColumn)->click();
    EXPECT_EQ(again, shown);
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

// "Load Database" on a file that cannot be read: Cancel in the "Open Error" box gives up, and the user is
// told which file could not be read and why. The dialog starts in the program's data folder, and the next
// time where the last database was chosen.
TEST_F(ModuleDialogsProgram, AGivenUpDatabaseLoadTellsTheFileAndTheReasonAndTheNextDialogStartsThere)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    const int slot = slotOf(form->Context().Session.Info(), VehicleCanSerial);
    ASSERT_NE(slot, 0);
    TModuleChannelGrid* grid = form->ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("signals.dbc"));
    ASSERT_TRUE(QDir().mkpath(path)); // a folder of that name cannot be read as a file
    QFile probe(path);
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
    const QString reason = probe.errorString();

    QStringList texts;
    QStringList starts;
    WhenModal<TVCISetup>(
        [&](TVCISetup& dialog) {
            dialogs.clearCalls();
            dialogs.pushPath(path);
            dialogs.pushButton(QMessageBox::Cancel);
            dialog.Database_Menu->actions().first()->trigger();
            dialogs.pushPath(QString()); // cancelled
            dialog.Database_Menu->actions().first()->trigger();
            for (const ScriptedDialogs::Call& call : dialogs.calls()) {
                if (call.callKind == ScriptedDialogs::CallKind::Message)
                    texts << call.title + QLatin1Char('|') + call.text;
                if (call.callKind == ScriptedDialogs::CallKind::OpenFile)
                    starts << call.text;
            }
            EXPECT_TRUE(dialog.Browser().DataBase().Records.empty());
            dialog.Frame().Cancel_Btn->trigger();
        },
        [](TVCISetup& dialog) { return dialog.Frame().Timer1.isActive(); });
    grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->click();
    ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Open Error|Could not open ")));
    const QString told = QStringLiteral("|The database %1 could not be read (%2); nothing was loaded.");
    EXPECT_EQ(texts[1], told.arg(path, reason));
    EXPECT_EQ(starts, (QStringList{ProgramFolders().root(), folder.path()}));
    EXPECT_TRUE(form->isVisible());
}


namespace
{
constexpr std::uint32_t ThermocoupleSerial = 200301; // the profile's thermocouple module
} // namespace

// ReScan with a module unplugged takes its kind's tab off the Channels page with it; the modules still there
// keep theirs.
TEST_F(ModuleDialogsProgram, ARescanWithAModuleUnpluggedHidesItsKindTab)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    const TZAVO_Info& info = form->Context().Session.Info();
    const int thermocouple = slotOf(info, ThermocoupleSerial);
    const int analogue = slotOf(info, AnalogueSerial);
    ASSERT_NE(thermocouple, 0);
    ASSERT_NE(analogue, 0);
    const TModuleKindTab unplugged = ModuleKindTabFor(info.Module(thermocouple), TSetupFormKind::ThirdGeneration);
    const TModuleKindTab kept = ModuleKindTabFor(info.Module(analogue), TSetupFormKind::ThirdGeneration);
    ASSERT_NE(unplugged, kept);
    ASSERT_TRUE(form->Channels_Frame()->KindTabVisible(unplugged));

    settings.BusModules.removeIf([](const SimModule& m) { return m.Serial == ThermocoupleSerial; });
    auto* can = form->findChild<TConfigCAN_Frame*>();
    ASSERT_NE(can, nullptr);
    can->Rescan_Item()->trigger();
    ASSERT_EQ(slotOf(info, ThermocoupleSerial), 0);
    EXPECT_FALSE(form->Channels_Frame()->KindTabVisible(unplugged));
    EXPECT_TRUE(form->Channels_Frame()->KindTabVisible(kept));
    EXPECT_EQ(form->Channels_PageControl()->tabText(0), QStringLiteral("Standard"));
    EXPECT_TRUE(form->Channels_PageControl()->isTabVisible(0));
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

namespace
{
constexpr std::uint32_t IMUSerial = 230001;
constexpr std::uint8_t IMUKind = 23;

// The IMU module's debug channels 8 and 9 are offered only with the "IMU Debug" option.
class IMUDebugProgram : public ModuleDialogsProgram, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        ModuleDialogsProgram::SetUp();
        std::optional<SimLoggerProfile> profile = SimLoggerProfiles::byName(QStringLiteral("third-generation"));
        ASSERT_TRUE(profile);
        profile->BusModules << SimModule{IMUSerial, IMUKind, {1, 20, 0, 1, 0, 0, 0}};
        settings.load(*profile);
        sim.setMemory(SimMap::ModuleList.Address, SimLoggerProfiles::moduleList(profile->BusModules));
        TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("IMU Debug"), GetParam(),
                                      RegistryWrite, true);
    }
};
} // namespace

TEST_P(IMUDebugProgram, TheDebugChannelsAreOfferedForLoggingOnlyWithTheOption)
{
    const bool debug = GetParam();
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    const TZAVO_Info& info = form->Context().Session.Info();
    const int slot = slotOf(info, IMUSerial);
    ASSERT_NE(slot, 0);
    TModuleChannelGrid* grid = form->ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChannelRows(), 9);
    EXPECT_NE(grid->BoxAt(7, TModuleChannelGrid::LogBoxes), nullptr);
    for (const int row : {8, 9}) {
        EXPECT_EQ(grid->BoxAt(row, TModuleChannelGrid::LogBoxes) != nullptr, debug) << row;
        EXPECT_EQ(grid->BoxAt(row, TModuleChannelGrid::SerialBoxes) != nullptr, debug) << row;
        EXPECT_EQ(grid->ButtonAt(row, TModuleChannelGrid::NameColumn) != nullptr, debug) << row;
    }
    // "Check All" logs only what is offered.
    grid->ButtonAt(grid->ChannelRows() + 1, TModuleChannelGrid::LogButtons)->click();
    EXPECT_TRUE(info.Module(slot).Channels[6].Logged());
    EXPECT_EQ(info.Module(slot).Channels[7].Logged(), debug);
    EXPECT_EQ(info.Module(slot).Channels[8].Logged(), debug);
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Option, IMUDebugProgram, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });
