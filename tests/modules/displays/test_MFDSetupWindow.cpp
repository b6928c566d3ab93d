// The display set-up window and the graph display frame over the real serial code: the simulated logger on a
// pseudo-terminal relays the module bus to a simulated display. Reads with progress, controls that edit only
// the image, Apply, the display file saved and loaded, and a display that is not there.
#include "link/LinkOverPty.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedDisplay.h"
#include "support/SimulatedLoggerSettings.h"

#include "loggersetup/uLoggerSettings.h"
#include "modules/displays/TFileManager.h"
#include "modules/displays/TMFDOptions.h"
#include "modules/displays/TMFDSetup.h"
#include "modules/uModuleTransaction.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

namespace
{
// The serial ties together the module on the simulated bus, the simulated display and the slot in
// the program's model, so all three must use it.
constexpr std::uint32_t DisplaySerial = 222222;
constexpr int DisplaySlot = 3;

// Puts a simulated display both on the simulated logger's module bus and into the program's own
// model of the slots, so a window can talk to it without a module scan. Each test starts with a
// display of kind 44.
class DisplayWindowTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        // Has to succeed before plug, which takes the bus modules from the loaded profile.
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        plug(44);
    }
    void plug(std::uint8_t kind)
    {
        // Works on a copy of the profile's list, so a second call with another kind loads a list
        // with one display in it, not two.
        QList<SimModule> modules = settings.profile().BusModules;
        SimModule module;
        module.Serial = DisplaySerial;
        module.Kind = kind;
        modules << module;
        settings.Bus.load(modules);
        display.attach(settings.Bus, DisplaySerial);
        // Fills in by hand what a scan would have found. A test can change this entry alone to
        // make the model disagree with the bus.
        TCorvantisModule& slot = info.Module(DisplaySlot);
        slot.SerialNumber = DisplaySerial;
        slot.Kind = kind;
        slot.Scanned = true;
    }
    // Nothing is read from the display until the test calls ReadSettings. The caller owns the
    // window, which is destroyed at the end of the test body, before the fixture members it was
    // given.
    std::unique_ptr<TMFDSetup> window(int model = 1)
    {
        TMFDSetupContext context{info, exchange, nullptr, model, {}, {}, {}, {}, {}, false};
        return std::make_unique<TMFDSetup>(std::move(context));
    }

    SimulatedLoggerSettings settings{sim};
    SimulatedDisplay display;
    TZAVO_Info info;
    // Built from info, which therefore has to be declared above it.
    TModuleExchange exchange{layer, info};
};
} // namespace

TEST_F(DisplayWindowTest, ReadShowsTheDisplayAndControlsEditOnlyTheImageUntilApply)
{
    auto w = window();
    bool shownWhileReading = false;
    QObject guard;
    // The progress object outlives the test, so the connection is bound to guard: when guard is
    // destroyed the lambda is disconnected and cannot touch the dead local flag. The |= keeps the
    // flag set once the progress has been visible, even though it is hidden again by the end.
    QObject::connect(&Progress(), &TProgress::changed, &guard, [&] { shownWhileReading |= Progress().IsVisible(); });
    ASSERT_TRUE(w->ReadSettings());
    EXPECT_TRUE(shownWhileReading);
    EXPECT_FALSE(Progress().IsVisible());
    EXPECT_EQ(w->Image().ModuleSlot, DisplaySlot);
    EXPECT_EQ(w->Slots[0]->text(), QStringLiteral("LAT ACC   ")); // code 1
    EXPECT_EQ(w->Slots[9]->text(), QStringLiteral("LAP TIME  ")); // lap code 80
    EXPECT_EQ(w->LanguageText(1), QStringLiteral("German"));    // the second language of a version-18 display
    EXPECT_FALSE(w->ApplyItem()->isEnabled());
    EXPECT_TRUE(w->SaveItem()->isVisible() || !w->isVisible());

    // Counted after the read, so that a frame caused by the two edits alone would show.
    const qsizetype before = display.Frames.size();
    w->Brightness_Slider->setValue(4);
    w->Velocity_Btn->click();
    EXPECT_TRUE(w->ApplyItem()->isEnabled());
    EXPECT_EQ(display.Frames.size(), before); // nothing reaches the display before Apply
    w->ApplyItem()->trigger();
    EXPECT_FALSE(w->ApplyItem()->isEnabled());
    EXPECT_EQ(display.bytes(223, 4), QByteArray("\x04\x05\x0C\xFF", 4));
    // Both edits go out with one Apply and are stored once.
    EXPECT_EQ(display.Stores, 1);
}

TEST_F(DisplayWindowTest, NoDisplayOnTheBusReadsNothingAndShowsNothing)
{
    // Changes only the program's model. The simulated display is still on the bus, so the empty
    // frame list shows that the kind in the model is enough to stop the read before anything is
    // sent.
    info.Module(DisplaySlot).Kind = 4;
    auto w = window();
    bool shown = false;
    QObject guard;
    QObject::connect(&Progress(), &TProgress::changed, &guard, [&] { shown |= Progress().IsVisible(); });
    EXPECT_FALSE(w->ReadSettings());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(display.Frames.isEmpty());
}

TEST_F(DisplayWindowTest, OldFirmwareIsRefusedWithTheThreeLineMessage)
{
    display.setVersion(15);
    auto w = window();
    EXPECT_FALSE(w->ReadSettings());
    // Asserted, because the next line indexes the first message and must not run on an empty list.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0], QStringLiteral("The firmware inside the MFD is an older version\r\nand cannot be used with "
                                         "this software.\r\nPlease upgrade your MFD to the latest firmware version"));
}

TEST_F(DisplayWindowTest, AccelEditsRefuseASlowerEndAndPresetsKeepWhatWasTyped)
{
    auto w = window();
    ASSERT_TRUE(w->ReadSettings());
    w->AccelStart_Edit->setText(QStringLiteral("60"));
    w->AccelEnd_Edit->setText(QStringLiteral("30"));
    // An end of 30 lies below the start of 60, so the field is marked and the image keeps its
    // earlier end of 100.
    EXPECT_TRUE(w->AccelEnd_Edit->property("Invalid").toBool());
    EXPECT_EQ(w->Image().Accel.End.Value, 100);

    for (int i = 0; i < 3; ++i)
        w->Sync_Btn->click();
    EXPECT_EQ(w->Sync_Btn->text(), QStringLiteral("No Synchronisation"));

    w->PresetName_Edit->setText(QStringLiteral("ABC"));
    // QLineEdit sends textEdited only for typing, not for setText, so the signal is sent by hand
    // to act as the user.
    emit w->PresetName_Edit->textEdited(QStringLiteral("ABC"));
    w->Preset_Combo->setCurrentIndex(1);
    // Going to another preset and back refills the field from the kept name, which is why it
    // returns padded to ten characters.
    w->Preset_Combo->setCurrentIndex(0);
    EXPECT_EQ(w->PresetName_Edit->text(), QStringLiteral("ABC       "));
    EXPECT_TRUE(w->Image().PresetsChanged);
}

TEST_F(DisplayWindowTest, SavedFileLoadsBackAndADamagedOneChangesNothing)
{
    auto w = window();
    ASSERT_TRUE(w->ReadSettings());
    // Written straight into the image, past the controls, to get a negative fraction into the
    // file.
    w->Image().Target.Value.Value = -1.5f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("display.cvf"));
    ASSERT_EQ(w->SaveConfigFile(path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    EXPECT_TRUE(saved.contains("\r\nMFD ConfigVer - 1.01\r\n"));
    // The target value is saved one character at a time: -1.5 becomes the closing "- 0 1 . 5".
    EXPECT_TRUE(saved.contains("Target - {255 0 1 2 . 5 - 0 1 . 5}\r\n"));

    // Moved away from the 10 that was saved, so that the load has something to restore.
    w->Image().Brightness.Value = 1;
    ASSERT_TRUE(w->LoadConfigFile(path));
    EXPECT_EQ(w->Image().Brightness.Value, 10);
    EXPECT_TRUE(w->ApplyItem()->isEnabled());
    ASSERT_EQ(w->SaveConfigFile(path), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Saving what was just loaded must give the same file byte for byte, so no setting is lost or
    // reformatted on the way.
    EXPECT_EQ(file.readAll(), saved);
    file.close();

    QByteArray damaged = saved;
    damaged.replace("Config - {10", "Config - {1x");
    // WriteOnly empties the file first, so nothing of the good version remains behind the damaged
    // text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    // 2 is neither the saved 10 nor the 1 that a half-read "1x" would give, so a partial load
    // would be noticed.
    w->Image().Brightness.Value = 2;
    EXPECT_FALSE(w->LoadConfigFile(path));
    EXPECT_EQ(w->Image().Brightness.Value, 2);
    EXPECT_TRUE(boxes().last().startsWith(QStringLiteral("The MFD settings in this file are damaged")))
        << boxes().join(QLatin1Char('|')).toStdString();
}

TEST_F(DisplayWindowTest, GraphDisplayFrameShowsAndWritesItsFiveBytes)
{
    // Replaces the display of kind 44 from SetUp with one of kind 30 under the same serial and
    // slot.
    plug(30);
    display.setBytes(256, QByteArray("\x01\x02\x03\x01\x00", 5));
    TFileManager frame(exchange);
    ASSERT_TRUE(frame.ReadSettings(DisplaySlot));
    EXPECT_TRUE(frame.RightHand->isChecked());
    EXPECT_EQ(frame.TimeBase_ComboBox->currentText(), QStringLiteral("24"));
    EXPECT_EQ(frame.Velocity_ComboBox->currentText(), QStringLiteral("0 - 200"));
    // Filling the controls from the display must not count as an edit.
    EXPECT_FALSE(frame.Apply_Btn->isEnabled());

    frame.Units_ComboBox->setCurrentIndex(1);
    // Asserted, because clicking a disabled button does nothing and the checks below would then
    // fail for a misleading reason.
    ASSERT_TRUE(frame.Apply_Btn->isEnabled());
    frame.Apply_Btn->click();
    // Only the fifth byte follows the units choice. The other four go back as they were read.
    EXPECT_EQ(display.bytes(256, 5), QByteArray("\x01\x02\x03\x01\x01", 5));
    EXPECT_EQ(display.Stores, 1);
    EXPECT_FALSE(frame.Apply_Btn->isEnabled());
}

TEST_F(DisplayWindowTest, PickerPutsACANParameterIntoASlotAndRefusesCodesPastItsCategory)
{
    auto w = window();
    ASSERT_TRUE(w->ReadSettings());
    bool seen = false;
    // Set up before the slot is clicked, because the click opens the picker as a modal dialog and
    // the test can act on it only from inside this function.
    WhenModal<TMFDOptions>([&](TMFDOptions& picker) {
        seen = true;
        picker.ChooseCategory(0);         // general: codes 0..39
        picker.ChooseParameter(45);       // past general last - general first
        EXPECT_FALSE(picker.OK_Btn->isEnabled());
        picker.ChooseCategory(3);         // CAN PARAMS
        picker.ChooseParameter(1);
        EXPECT_EQ(picker.Current_Param->text(), QStringLiteral("CAN 2      "));
        picker.OK_Btn->click();
    });
    w->Slots[0]->click();
    // Without this the checks inside the function could be skipped unnoticed if the picker never
    // opened.
    ASSERT_TRUE(seen);
    EXPECT_TRUE(boxes().contains(QStringLiteral("This option is unavailable with your current version of MFD firmware.  "
                                                "Please upgrade your MFD firmware if you require this option")));
    EXPECT_EQ(w->Slots[0]->text(), QStringLiteral("CAN 2      "));
    // Parameters count from 0, so index 1 is the one shown as "CAN 2". The picker's choice reaches
    // the image as well as the button, and Apply becomes available.
    EXPECT_EQ(w->Image().Main1.Corners[0], (MFD::TMFDCorner{1, 1}));
    EXPECT_TRUE(w->ApplyItem()->isEnabled());
}
