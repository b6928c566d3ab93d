// The display set-up in ZavoTools as assembled: a third-generation logger with a multi-function display on
// its module bus; "ZAVO Set-up" shows the display's tab with "Setup Multifunction Display", which hides the
// set-up form, reads the display and shows its window, and shows the form again when the window closes.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedDisplay.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "link/uCommandLayer.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "modules/displays/TFileManager.h"
#include "modules/displays/TMFDSetup.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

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
    /// Starts on the streaming logger and opens its set-up form; the display's set-up button, nullptr when
    /// the form or the button is missing.
    QPushButton* displaySetupButton()
    {
        sim.startStream(StreamHz);
        if (!startOnStreamingLogger(sim.devicePath()))
            return nullptr;
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        return form == nullptr ? nullptr : form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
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
    // The user is on the display's tab of the channel pages, where the button is.
    form->ShowPage(TZAVOSetupBase_Form::Page::Channels);
    QTabWidget* pages = form->Channels_PageControl();
    QWidget* displayTab = form->KindTab(TModuleKindTab::MFD);
    ASSERT_GE(pages->indexOf(displayTab), 0);
    pages->setCurrentWidget(displayTab);
    ASSERT_TRUE(button->isVisible());
    const QPointer<QPushButton> clicked = button;

    bool seen = false;
    bool formHidden = false;
    WhenModal<TMFDSetup>([&](TMFDSetup& window) {
        seen = true;
        formHidden = !form->isVisible();
        EXPECT_EQ(window.Slots[0]->text(), QStringLiteral("LAT ACC   "));
        EXPECT_EQ(window.Image().ModuleSerial, DisplaySerial);
        EXPECT_TRUE(window.SaveItem()->isVisible());
        window.close();
    });
    button->click();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(formHidden);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(display.Locked);
    // Back where the user left it once the tabs are rebuilt after the click, with the button there again.
    ASSERT_TRUE(waitFor([&clicked] { return clicked.isNull(); }));
    EXPECT_EQ(form->CurrentPage(), TZAVOSetupBase_Form::Page::Channels);
    EXPECT_EQ(pages->currentWidget(), displayTab) << pages->tabText(pages->currentIndex()).toStdString();
    auto* again = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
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

namespace
{
// A display that stays silent costs every wait of the exchange; the answers that do come take far less.
constexpr int SilentDisplayReplyMs = 500;
} // namespace

// A graph display that refuses its unlock: the tab says its settings could not be read and why; an Apply
// the display does not answer says so too, and Apply stays enabled.
TEST_F(DisplaySetupProgram, GraphDisplayFailuresAreToldWithTheirReason)
{
    plug(30);
    display.StayLocked = true;
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    dialogs.clearCalls();
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    auto* frame = form->findChild<TFileManager*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(dialogs.errorTexts().contains(
        QStringLiteral("The settings of the graph display could not be read; the values shown are not the "
                       "display's.\r\nThe display did not accept the request.")))
        << dialogs.errorTexts().join(QLatin1Char('|')).toStdString();
    link().Layer().SetReplyTimeout(SilentDisplayReplyMs);

    // Still locked, the display does not answer the write.
    dialogs.clearCalls();
    frame->Units_ComboBox->setCurrentIndex(1);
    ASSERT_TRUE(frame->Apply_Btn->isEnabled());
    QTest::mouseClick(frame->Apply_Btn, Qt::LeftButton);
    ASSERT_EQ(dialogs.errorTexts().size(), 1);
    const QStringList lines = dialogs.errorTexts().first().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.first(), QStringLiteral("The settings could not be written to the graph display:"));
    EXPECT_FALSE(lines[1].trimmed().isEmpty());
    EXPECT_TRUE(frame->Apply_Btn->isEnabled());
    EXPECT_EQ(display.Stores, 0);
}

// The multi-function display window: an Apply that the display, locked again, neither answers nor lets unlock
// says what failed and why.
TEST_F(DisplaySetupProgram, MultiFunctionDisplayApplyFailureIsToldWithItsReason)
{
    sim.startStream(StreamHz);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    auto* button = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
    ASSERT_NE(button, nullptr);
    link().Layer().SetReplyTimeout(SilentDisplayReplyMs);

    bool seen = false;
    QStringList errors;
    WhenModal<TMFDSetup>([&](TMFDSetup& window) {
        seen = true;
        dialogs.clearCalls();
        window.Contrast_Slider->setValue(window.Contrast_Slider->value() == 0 ? 1 : 0);
        display.relock();
        display.StayLocked = true;
        window.ApplyItem()->trigger();
        errors = dialogs.errorTexts();
        EXPECT_TRUE(window.ApplyItem()->isEnabled());
        window.close();
    });
    button->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(errors, QStringList{QStringLiteral("An erroror occurred whilst downloading MFD settings\r\n"
                                                 "The display did not accept the request.")});
}

// The accel / decel page shows the display's units beside its speeds and distances, and follows a change of
// either unit.
TEST_F(DisplaySetupProgram, AccelDecelSpeedsAndDistancesShowTheDisplaysUnits)
{
    QPushButton* button = displaySetupButton();
    ASSERT_NE(button, nullptr);

    QStringList speeds, distances, speedsAfter, distancesAfter;
    QString speedUnit, distanceUnit;
    const auto texts = [](const QList<QLabel*>& labels) {
        QStringList out;
        for (const QLabel* label : labels)
            out << label->text();
        return out;
    };
    WhenModal<TMFDSetup>([&](TMFDSetup& window) {
        speedUnit = window.Velocity_Btn->text();
        distanceUnit = window.Distance_Btn->text();
        speeds = texts(window.SpeedUnit_Labels);
        distances = texts(window.DistanceUnit_Labels);
        window.Velocity_Btn->click();
        window.Distance_Btn->click();
        speedsAfter = texts(window.SpeedUnit_Labels);
        distancesAfter = texts(window.DistanceUnit_Labels);
        dialogs.pushButton(QMessageBox::Ok); // leave without applying
        window.close();
    });
    button->click();

    EXPECT_EQ(speeds, QStringList(6, speedUnit));
    EXPECT_EQ(distances, QStringList(2, distanceUnit));
    const QString otherSpeed = Translations::tr(speedUnit == Translations::tr("IDS_MFD_MPH") ? "IDS_MFD_KMH" : "IDS_MFD_MPH");
    const QString otherDistance = Translations::tr(distanceUnit == Translations::tr("IDS_FEET") ? "IDS_METRES" : "IDS_FEET");
    EXPECT_EQ(speedsAfter, QStringList(6, otherSpeed));
    EXPECT_EQ(distancesAfter, QStringList(2, otherDistance));
}
