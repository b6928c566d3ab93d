// The module channel dialogs against the simulated logger's modules: a channel opened from its grid button
// shows its live value, writes what the user typed on Apply and stops the live value when it closes; a scale
// that is no number writes nothing and keeps the dialog running; unsaved changes are asked about; each module
// kind's own settings reach the parameter words.
#include "ModuleBusFixture.h"

#include "support/ModalDialogs.h"

#include "modules/TFIMSetup.h"
#include "modules/TModuleChannelDialogs.h"
#include "modules/uModuleGridOps.h"
#include "modules/uModuleSetupWindows.h"
#include "live/uLiveData.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{
constexpr std::uint32_t CounterSerial = 4242;
constexpr std::uint32_t InputSerial = 5151;

// Slot 1 holds the base fixture's module, slot 2 a counter module and slot 3 an input module. Each
// is set up twice, on the simulated bus and in the model, and serial number and kind must agree or
// the dialogs would address a module that is not there.
class ModuleDialogsTest : public ModuleBusTest
{
protected:
    void SetUp() override
    {
        ModuleBusTest::SetUp();
        settings.Bus.load({SimModule{Serial, 4, {}}, SimModule{CounterSerial, 32, {}}, SimModule{InputSerial, 40, {}}});
        addSlot(2, CounterSerial, 32, 6);
        addSlot(3, InputSerial, 40, 13);
        for (int n = 1; n <= 10; ++n)
            channel(n).SetNameText(QStringLiteral("Chan %1").arg(n));
    }
    void addSlot(int slot, std::uint32_t serial, std::uint8_t kind, int channels)
    {
        TCorvantisModule& module = info.Module(slot);
        module.SerialNumber = serial;
        module.Kind = kind;
        module.Scanned = true;
        module.MakeChannels(channels);
        for (int n = 0; n < channels; ++n)
            module.Channels[std::size_t(n)].SetNameText(QStringLiteral("C%1").arg(n + 1));
    }
    // The slot counts from 1 but the index from 0, so select(1, 9) is channel(10). Tests that
    // build a dialog themselves need this first; OpenModuleChannelSetup makes and clears the
    // selection on its own.
    void select(int slot, int index)
    {
        info.SelectedChannel = std::make_unique<TSelectedChannel>();
        info.SelectedChannel->SetModule(std::uint8_t(slot));
        info.SelectedChannel->SetChannel(std::uint8_t(index));
    }
    static bool waitFor(const std::function<bool()>& done, int ms = 5000)
    {
        // Waiting runs the event loop, so the timers and exchanges behind the condition can go on.
        // The condition is tried once more after the last wait, so a late success still counts.
        for (int waited = 0; !done() && waited < ms; waited += 10)
            QTest::qWait(10);
        return done();
    }
    /// Runs act on the channel dialog once it shows modally, between two ticks of its frame (never inside
    /// an exchange that waits for its answer).
    static void whenShown(std::function<void(TModuleChannelDialog&)> act)
    {
        WhenModal<TModuleChannelDialog>(std::move(act),
                                        [](TModuleChannelDialog& dialog) { return dialog.Frame().Timer1.isActive(); });
    }
    QStringList texts(MessageKind kind) const
    {
        QStringList list;
        for (const auto& call : dialogs.calls())
            if (call.kind == kind)
                list << call.text;
        return list;
    }
    int writes(std::uint32_t serial, int group) const
    {
        int count = 0;
        // Reads of the same group are in the list too and are not counted; each match adds 1.
        for (const auto& e : settings.Bus.exchanges())
            count += e.Serial == serial && e.Group == group && e.Write;
        return count;
    }

    // The context refers to ops, so ops has to be declared first.
    TModuleGridOps ops{info, exchange, 0};
    TModuleDialogContext context{info, exchange, ops, 0, QStringLiteral("000001"), false};
};
} // namespace

TEST_F(ModuleDialogsTest, ChannelDialogShowsTheLiveValueAndWritesWhatWasTyped)
{
    // The bus counts channels from 1, while the window call below takes index 2 for the same
    // channel.
    settings.Bus.setLiveValue(Serial, 3, 2.5f);
    TModuleSetupWindows windows(context);
    // The expectations inside the lambda prove nothing if it never runs, so the flag is asserted
    // afterwards.
    bool checked = false;
    whenShown([&](TModuleChannelDialog& dialog) {
        TCorvantisChannel_Frame& frame = dialog.Frame();
        EXPECT_TRUE(dynamic_cast<TADC42Setup*>(&dialog));
        EXPECT_EQ(frame.Name_Edit->text(), QStringLiteral("Chan 3"));
        EXPECT_FALSE(frame.Apply_Btn->isEnabled());
        EXPECT_TRUE(waitFor([&] { return frame.LiveData_Edit->text() == QStringLiteral("2.50000"); }));
        frame.Name_Edit->clear();
        // Sent as key presses so that the edit's handling of typed characters takes part: the
        // space becomes an underscore and round brackets become square ones.
        QTest::keyClicks(frame.Name_Edit, QStringLiteral("Oil (T)"));
        EXPECT_EQ(frame.Name_Edit->text(), QStringLiteral("Oil_[T]"));
        frame.Apply_Btn->trigger();
        EXPECT_TRUE(frame.StatusBar1->isVisibleTo(&frame));
        // Apply finishes later, while events are processed. Its button going off marks the end;
        // cancelling before that would meet unsaved changes.
        EXPECT_TRUE(waitFor([&] { return !frame.Apply_Btn->isEnabled(); }));
        EXPECT_FALSE(frame.StatusBar1->isVisibleTo(&frame));
        frame.Cancel_Btn->trigger();
        checked = true;
    });
    const TGridOutcome outcome = windows.OpenModuleChannelSetup(1, 2);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(outcome.Warnings.isEmpty());
    // Seven characters and a filling zero make up the eight bytes of the name group.
    EXPECT_EQ(settings.Bus.parameter(Serial, NameGroup, 3), QByteArray("Oil_[T]\0", 8));
    EXPECT_EQ(channel(3).NameText(), QStringLiteral("Oil_[T]"));
    EXPECT_FALSE(info.SelectedChannel);
    EXPECT_FALSE(settings.Bus.liveIdentifier()); // stopped when the dialog closed
    EXPECT_TRUE(texts(MessageKind::Warning).isEmpty()); // nothing unsaved: no question
}

TEST_F(ModuleDialogsTest, ScaleThatIsNoNumberWritesNothingAndTheDialogKeepsRunning)
{
    TModuleSetupWindows windows(context);
    // The answers are used up in this order, one for each message box.
    dialogs.pushButton(QMessageBox::Ok);     // the error
    dialogs.pushButton(QMessageBox::Cancel); // "data changed": stay
    dialogs.pushButton(QMessageBox::Ok);     // "data changed": close after all
    bool checked = false;
    whenShown([&](TModuleChannelDialog& dialog) {
        TCorvantisChannel_Frame& frame = dialog.Frame();
        frame.Scale_Edit->setText(QStringLiteral("-"));
        frame.Apply_Btn->trigger();
        EXPECT_TRUE(waitFor([&] { return !texts(MessageKind::Error).isEmpty(); }));
        const int fetches = settings.Bus.LiveFetches;
        // At least two more fetches have to follow the error, which shows that the dialog's timer
        // is running again and did not merely finish one pending tick.
        EXPECT_TRUE(waitFor([&] { return settings.Bus.LiveFetches > fetches + 1; }));
        EXPECT_TRUE(frame.Apply_Btn->isEnabled());
        EXPECT_TRUE(dialog.isVisible());
        frame.Cancel_Btn->trigger();
        EXPECT_TRUE(waitFor([&] { return !texts(MessageKind::Warning).isEmpty(); }));
        // Gives the first Cancel three ticks in which the dialog could wrongly close.
        QTest::qWait(3 * TCorvantisChannel_Frame::TickMs);
        EXPECT_TRUE(dialog.isVisible());
        frame.Cancel_Btn->trigger();
        checked = true;
    });
    (void)windows.OpenModuleChannelSetup(1, 0);
    ASSERT_TRUE(checked);
    EXPECT_EQ(texts(MessageKind::Error), QStringList{Translations::tr("IDS_NOTFLOAT").arg(QStringLiteral("-"))});
    EXPECT_EQ(texts(MessageKind::Warning).size(), 2);
    EXPECT_EQ(texts(MessageKind::Warning).first(), Translations::tr("IDS_WARNINGDATACHANGED"));
    // The scale is checked before the first group is written, so the name does not reach the
    // module either.
    EXPECT_EQ(writes(Serial, ScaleGroup) + writes(Serial, NameGroup), 0);
}

// Index 4 is channel five, one of the two flow rate channels that the fuel flow setup fills in. It
// has no dialog of its own, so no live value is started and no selection stays behind.
TEST_F(ModuleDialogsTest, ChannelFiveOfACounterModuleOpensNothing)
{
    TModuleSetupWindows windows(context);
    settings.Bus.clearExchanges();
    (void)windows.OpenModuleChannelSetup(2, 4);
    EXPECT_EQ(settings.Bus.LiveStarts, 0);
    EXPECT_FALSE(info.SelectedChannel);
}

TEST_F(ModuleDialogsTest, ChannelWhoseNameWasEmptiedIsNoLongerLogged)
{
    info.ModuleChannelCapacity = 32;
    // ToggleLog counts channels from 1, so this is the channel opened below with index 1.
    ASSERT_TRUE(ops.ToggleLog(1, 2, true).Status.ok());
    ASSERT_EQ(info.ModuleChannelCount, 1);
    TModuleSetupWindows windows(context);
    whenShown([&](TModuleChannelDialog& dialog) {
        dialog.Frame().Name_Edit->clear();
        dialog.Frame().Apply_Btn->trigger();
        EXPECT_TRUE(waitFor([&] { return !dialog.Frame().Apply_Btn->isEnabled(); }));
        dialog.Frame().Cancel_Btn->trigger();
    });
    (void)windows.OpenModuleChannelSetup(1, 1);
    EXPECT_FALSE(channel(2).Logged());
    EXPECT_EQ(info.ModuleChannelCount, 0);
    // Byte 5 of the extra group is the logged flag. It has to be cleared in the module too, not
    // just in the model.
    EXPECT_EQ(settings.Bus.parameter(Serial, ExtraGroup, 2).at(5), char(0));
}

TEST_F(ModuleDialogsTest, FuelFlowInGallonsAlsoWritesBothFlowRateChannels)
{
    info.Module(2).Firmware = 1.13;
    select(2, 2);
    TFIMSetup dialog(context);
    EXPECT_EQ(dialog.Mode_ComboBox->count(), 6);
    dialog.Mode_ComboBox->setCurrentIndex(ModuleChannelSettings::FuelMode);
    dialog.FuelUsed_ComboBox->setCurrentIndex(1); // Gal(UK)/h
    EXPECT_EQ(dialog.Frame().Units_Edit->text(), QStringLiteral("Gal(UK)/h"));
    EXPECT_TRUE(dialog.Frame().Apply_Btn->isEnabled());
    ASSERT_TRUE(dialog.Frame().ApplyChannel());
    // "Gal(UK)/h" has nine characters and this group carries eight; the last one goes with the
    // extra group. "FlowRate1" is split in the same way, which leaves the '1' in the extra group's
    // first byte.
    EXPECT_EQ(settings.Bus.parameter(CounterSerial, UnitsGroup, 3), QByteArray("Gal(UK)/"));
    EXPECT_EQ(settings.Bus.parameter(CounterSerial, NameGroup, 5), QByteArray("FlowRate"));
    EXPECT_EQ(settings.Bus.parameter(CounterSerial, ExtraGroup, 5).at(0), '1');
    EXPECT_EQ(settings.Bus.parameter(CounterSerial, UnitsGroup, 5), QByteArray("gUK/100m"));
    EXPECT_EQ(settings.Bus.parameter(CounterSerial, UnitsGroup, 6), QByteArray("mi/gUK\0\0", 8));
    EXPECT_EQ(info.Module(2).Channels[2].GetParameter(4), 6 * 256 + 1);
    // Writing channels 5 and 6 must not leave the selection on one of them, or the next Apply of
    // this dialog would write the wrong channel.
    EXPECT_EQ(info.SelectedChannel->GetChannel(), 2); // the dialog's own channel again
}

TEST_F(ModuleDialogsTest, OlderCounterFirmwareWritesOnlyTheChannel)
{
    info.Module(2).Firmware = 1.12;
    select(2, 2);
    TFIMSetup dialog(context);
    dialog.Mode_ComboBox->setCurrentIndex(1);
    ASSERT_TRUE(dialog.Frame().ApplyChannel());
    // One name write is the channel's own. The fuel flow case with firmware 1.13 sends the flow
    // rate names as well.
    EXPECT_EQ(writes(CounterSerial, NameGroup), 1);
}

TEST_F(ModuleDialogsTest, PulseCounterShowsTheCounterResetOnlyOnKind32)
{
    select(2, 1);
    TFIMSetup counter(context);
    counter.Mode_ComboBox->setCurrentIndex(4);
    EXPECT_TRUE(counter.CounterReset_Panel->isVisibleTo(&counter));
    // Each dialog here is built after the kind it should follow has been set. Kind 17 offers five
    // modes, and the same mode index 4 shows no reset panel.
    info.Module(2).Kind = 17;
    TFIMSetup plain(context);
    EXPECT_EQ(plain.Mode_ComboBox->count(), 5);
    plain.Mode_ComboBox->setCurrentIndex(4);
    EXPECT_FALSE(plain.CounterReset_Panel->isVisibleTo(&plain));
}

TEST_F(ModuleDialogsTest, AnalogueRangeOfChannelNineAndTen)
{
    // The range sits in the high byte of word 1. The low byte, 2 here, is not the dialog's to
    // change: 0x0302 with range 5 becomes 0x0502, sent as 02 05.
    channel(10).SetParameter(1, 0x0302);
    select(1, 9);
    TADC42Setup dialog(context);
    ASSERT_TRUE(dialog.ComboBox1);
    EXPECT_EQ(dialog.ComboBox1->currentIndex(), 3);
    dialog.ComboBox1->setCurrentIndex(5);
    EXPECT_TRUE(dialog.Frame().Apply_Btn->isEnabled());
    ASSERT_TRUE(dialog.Frame().ApplyChannel());
    EXPECT_EQ(channel(10).GetParameter(1), 0x0502);
    EXPECT_EQ(settings.Bus.parameter(Serial, WordsGroup, 10).left(2), QByteArray("\x02\x05", 2));
    select(1, 3);
    TADC42Setup plain(context);
    // Channel 4 has no range to choose, so the pointer stays null and code using it has to check
    // first.
    EXPECT_FALSE(plain.ComboBox1);
}

TEST_F(ModuleDialogsTest, ThermocoupleUnitsChooseTheirPreset)
{
    channel(1).SetUnitsText(QStringLiteral("°F"));
    select(1, 0);
    TTCQ8Setup dialog(context);
    EXPECT_EQ(dialog.Units_ComboBox->currentIndex(), 1);
    EXPECT_TRUE(dialog.Frame().Scale_Edit->isReadOnly());
    EXPECT_FALSE(dialog.Frame().Apply_Btn->isEnabled());
    // Choosing the index already shown sends no change signal in Qt, so the preset is not filled
    // in. Going to entry 3, where the scale can be typed, and back again makes it a real change.
    dialog.Units_ComboBox->setCurrentIndex(1);
    dialog.Units_ComboBox->setCurrentIndex(3);
    EXPECT_FALSE(dialog.Frame().Scale_Edit->isReadOnly());
    dialog.Units_ComboBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.Frame().Scale_Edit->text(), QStringLiteral("1.799276"));
    EXPECT_EQ(dialog.Frame().Offset_Edit->text(), QStringLiteral("32.072357"));
}

TEST_F(ModuleDialogsTest, InputModulePulsesAboveAWordAreRefused)
{
    select(3, 12);
    TInputOstrelle dialog(context);
    EXPECT_TRUE(dialog.PPR_Panel->isVisibleTo(&dialog));
    // A word ends at 65535. With the exchange list emptied first, the test sees that the refusal
    // comes before anything is sent.
    dialog.PPR_Edit->setText(QStringLiteral("70000"));
    settings.Bus.clearExchanges();
    EXPECT_FALSE(dialog.Frame().ApplyChannel());
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());
    dialog.PPR_Edit->setText(QStringLiteral("60"));
    ASSERT_TRUE(dialog.Frame().ApplyChannel());
    EXPECT_EQ(info.Module(3).Channels[12].GetParameter(3), 60);
    // The input module is told to store its settings after the channel.
    ASSERT_FALSE(settings.Bus.Commands.isEmpty());
    // These are the last four bytes of the store command, with FF in second place. The length is
    // given because of the zeros.
    EXPECT_EQ(settings.Bus.Commands.last().second, QByteArray("\x00\xFF\x00\x00", 4));
}

TEST_F(ModuleDialogsTest, InputModuleEventMarkerOffersLowAndHigh)
{
    // The stored mode 3 shows as entry 2 of the list.
    info.Module(3).Channels[10].SetParameter(1, 3);
    select(3, 10);
    TInputOstrelle dialog(context);
    EXPECT_EQ(dialog.mode_ComboBox->currentIndex(), 2);
    EXPECT_EQ(dialog.edge_ComboBox->itemText(0), Translations::tr("IDS_LOW"));
    // Without an edge to choose the panel goes away, and the scale can no longer be typed.
    dialog.mode_ComboBox->setCurrentIndex(1);
    EXPECT_FALSE(dialog.Edge_Panel->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.Frame().Scale_Edit->isReadOnly());
}

TEST_F(ModuleDialogsTest, SeparationDistanceInFeet)
{
    info.Module(1).Kind = 63;
    select(1, 2);
    TInternalVehicleSeparationSetup dialog(context);
    EXPECT_TRUE(dialog.Frame().Name_Edit->isReadOnly());
    dialog.Units_ComboBox->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test sends it by hand.
    emit dialog.Units_ComboBox->activated(1);
    // One metre is about 3.281 feet.
    EXPECT_EQ(dialog.Frame().Scale_Edit->text(), QStringLiteral("3.281"));
    EXPECT_EQ(dialog.Frame().Units_Edit->text(), Translations::tr("IDS_FEET"));
    EXPECT_TRUE(dialog.Frame().Apply_Btn->isEnabled());
}

TEST_F(ModuleDialogsTest, ReadOnlyKindsKeepTheirTexts)
{
    info.Module(1).Kind = 58;
    select(1, 0);
    TADC43Setup slip(context);
    EXPECT_TRUE(slip.Frame().Name_Edit->isEnabled());
    EXPECT_FALSE(slip.Frame().Scale_Edit->isEnabled());
    // Both kinds use the same dialog class but lock different fields: 58 still lets the name be
    // edited, 23 does not. A new dialog is built for the new kind.
    info.Module(1).Kind = 23;
    TADC43Setup imu(context);
    EXPECT_FALSE(imu.Frame().Name_Edit->isEnabled());
}

TEST_F(ModuleDialogsTest, ZoomedReadoutClosedByOtherMeansClearsItsButton)
{
    settings.Bus.setLiveValue(Serial, 1, 7.25f);
    select(1, 0);
    // OpenModuleChannelSetup is not used here, so the live value has to be started by hand before
    // a tick can show it.
    ASSERT_TRUE(exchange.StartLiveValue(1, 0).ok());
    TADC43Setup dialog(context);
    // With the timer stopped, ticks happen just where the test calls Timer1Timer, and the state
    // between two ticks can be checked.
    dialog.Frame().Timer1.stop();
    dialog.show();
    dialog.Frame().ZoomLiveData_Btn->setChecked(true);
    ASSERT_TRUE(dialog.Frame().Readout().IsShown());
    dialog.Frame().Timer1Timer();
    EXPECT_EQ(dialog.Frame().LiveData_Edit->text(), QStringLiteral("7.25000"));
    EXPECT_TRUE(dialog.Frame().ZoomLiveData_Btn->isChecked()); // the dialog being active does not close it
    // Closing the window does not go through the button. The next tick notices that the readout is
    // gone and releases it.
    dialog.Frame().Readout().Window()->close();
    dialog.Frame().Timer1Timer();
    EXPECT_FALSE(dialog.Frame().ZoomLiveData_Btn->isChecked());
}
