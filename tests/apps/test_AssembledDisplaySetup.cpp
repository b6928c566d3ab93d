// The display set-up in ZavoTools as assembled: a third-generation logger with a multi-function display on
// its module bus; "ZAVO Set-up" shows the display's tab with "Setup Multifunction Display", which hides the
// set-up form, reads the display and shows its window, and shows the form again when the window closes.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedDisplay.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "loggersetup/forms/uSetupWindow.h"
#include "loggersetup/forms/uZAVOSetup_Base.h"
#include "modules/displays/TFileManager.h"
#include "modules/displays/TMFDSetup.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QRadioButton>
#include <QPushButton>

namespace
{
constexpr std::uint32_t DisplaySerial = 222222;

class DisplaySetupProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        plug(44);
    }
    void plug(std::uint8_t kind)
    {
        std::optional<SimLoggerProfile> profile = SimLoggerProfiles::byName(QStringLiteral("third-generation"));
        ASSERT_TRUE(profile);
        SimModule module;
        module.Serial = DisplaySerial;
        module.Kind = kind;
        profile->BusModules << module;
        settings.load(*profile);
        sim.setMemory(SimMap::ModuleList.Address, SimLoggerProfiles::moduleList(profile->BusModules));
        display.attach(settings.Bus, DisplaySerial);
    }
    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    SimulatedDisplay display;
};
} // namespace

TEST_F(DisplaySetupProgram, SetupButtonReadsTheDisplayAndOpensItsWindow)
{
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    auto* button = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
    ASSERT_NE(button, nullptr);

    bool seen = false;
    bool formHidden = false;
    WhenModal<TMFDSetup>([&](TMFDSetup& window) {
        seen = true;
        formHidden = !form->isVisible();
        EXPECT_EQ(window.Slots[0]->text(), QStringLiteral("PARAM 002 "));
        EXPECT_EQ(window.Image().ModuleSerial, DisplaySerial);
        EXPECT_TRUE(window.SaveItem()->isVisible());
        window.close();
    });
    button->click();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(formHidden);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(display.Locked);
}

// "Save Config" keeps the logger's settings with the display's, and "Load Config" takes them only for a
// logger of the same kind.
TEST_F(DisplaySetupProgram, SaveConfigKeepsTheLoggersSettingsAndLoadConfigChecksTheirKind)
{
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    auto* button = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
    ASSERT_NE(button, nullptr);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("display.cvf"));
    const QString foreign = dir.filePath(QStringLiteral("foreign.cvf"));
    QByteArray saved;
    bool seen = false;
    WhenModal<TMFDSetup>([&](TMFDSetup& window) {
        seen = true;
        EXPECT_EQ(window.SaveConfigFile(path), QString());
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            saved = file.readAll();
        file.close();
        EXPECT_TRUE(window.LoadConfigFile(path));

        QByteArray other = saved;
        const qsizetype at = other.indexOf("ZAVO - {");
        other.replace(at, other.indexOf('}', at) - at + 1, "ZAVO - {ZVKA 1 1 () () ()}");
        QFile out(foreign);
        if (out.open(QIODevice::WriteOnly))
            out.write(other);
        out.close();
        EXPECT_FALSE(window.LoadConfigFile(foreign));
        ASSERT_FALSE(dialogs.calls().isEmpty());
        EXPECT_EQ(dialogs.calls().last().text,
                  QStringLiteral("ZAVO data is not for the type of ZAVO you are currently connected to"));
        window.close();
    });
    button->click();
    ASSERT_TRUE(seen);
    const qsizetype section = saved.indexOf("[ZAVO Options]\r\nZAVO - {");
    EXPECT_GE(section, 0) << saved.toStdString();
    EXPECT_LT(section, saved.indexOf("MFD ConfigVer - 1.01"));
    EXPECT_TRUE(saved.contains("\r\nGPS - {"));
}

TEST_F(DisplaySetupProgram, GraphDisplayTabShowsTheSettingsReadFromTheDisplay)
{
    plug(30);
    display.setBytes(256, QByteArray("\x01\x03\x02\x01\x01", 5));
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    auto* frame = form->findChild<TFileManager*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RightHand->isChecked());
    EXPECT_EQ(frame->TimeBase_ComboBox->currentText(), QStringLiteral("120"));
    EXPECT_EQ(frame->Units_ComboBox->currentText(), QStringLiteral("MPH"));
    EXPECT_FALSE(frame->Apply_Btn->isEnabled());
}
