// The set-up windows in ZavoTools as assembled: "ZAVO Set-up" opens the form that suits the logger, an edit
// made on it reaches the logger when the window closes, and every logger the simulator offers goes through
// its set-up as a user would take it: read, every page, one change written, read back.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "setupforms/TCANTxIdent_Frame.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/TGPS_Frame.h"
#include "setupforms/TLogRate_Frame.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/TMaskChannelGrid.h"
#include "setupforms/TZVLLogging_Frame.h"
#include "setupforms/uOPConfig.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uSpeedSensor.h"
#include "setupforms/uZAVOKASetup.h"
#include "setupforms/uZAVOVeskSetup.h"
#include "setupforms/uZVS_RNOPConfig.h"

#include "core/uZAVOSummary.h"
#include "platform/Translations.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace
{
class GenerationFormsProgram : public AssembledProgram
{
protected:
    TZAVOSetupBase_Form* openSetUp(const char* profile)
    {
        if (!settings.load(QString::fromLatin1(profile)))
            return nullptr;
        sim.startStream(StreamHz);
        if (!startOnStreamingLogger(sim.devicePath()))
            return nullptr;
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        return LoggerSetupForm();
    }
    QString boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts.join(QLatin1Char('|'));
    }
    std::uint32_t le32(std::uint32_t address) const
    {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | sim.memory(address + std::uint32_t(i));
        return value;
    }

    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};
} // namespace

TEST_F(GenerationFormsProgram, AnEntryLoggerGetsItsFormAndATypedIdentifierReachesTheLogger)
{
    TZAVOSetupBase_Form* opened = openSetUp("entry");
    ASSERT_NE(opened, nullptr) << boxes().toStdString();
    auto* form = qobject_cast<TZAVOVeskSetup_Form*>(opened);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZAVO Vesk Setup"));
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));

    form->ShowPage(TZAVOSetupBase_Form::Page::CAN);
    form->Frames().ConfigCAN->BusOperationButtons()->button(1)->click(); // external: the identifiers matter
    ASSERT_TRUE(form->Frames().CAN_PageControl->isTabVisible(1));
    form->Frames().CAN_PageControl->setCurrentIndex(1);
    QLineEdit* first = form->Frames().CANTxIdent->CANTxIdent_Edit(0);
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, QStringLiteral("800"));
    EXPECT_EQ(first->text(), QStringLiteral("000007FF"));

    form->Close_Btn()->trigger();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
    EXPECT_EQ(le32(SimMap::TxIdents0To3.Address), 0x7FFu);
    EXPECT_EQ(sim.memory(SimMap::CanMode.Address), 0);
}

TEST_F(GenerationFormsProgram, ASecondGenerationLoggerGetsItsFormAndItsLogRateIsWrittenOnClose)
{
    TZAVOSetupBase_Form* opened = openSetUp("second-generation");
    ASSERT_NE(opened, nullptr) << boxes().toStdString();
    auto* form = qobject_cast<TZAVOKASetup_Form*>(opened);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZAVO KA Set-up"));
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
    // Opening the window sent no optimisation to the receiver.
    EXPECT_FALSE(sim.Received.contains("$PASHS,DAP,"));
    const std::uint8_t before = sim.memory(SimMap::LogRateDivider.Address);

    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    QComboBox* rate = form->Frames().Logging->LogRate_ComboBox();
    rate->setCurrentIndex(rate->findText(QStringLiteral("5")));

    form->Close_Btn()->trigger();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
    EXPECT_NE(sim.memory(SimMap::LogRateDivider.Address), before);
}

TEST_F(GenerationFormsProgram, ASpeedSensorsGPSPageHoldsTheReceiverCommands)
{
    ASSERT_TRUE(settings.load(QStringLiteral("speed-sensor-100hz")));
    sim.startStream(StreamHz);
    start(sim.devicePath());
    main->Item(QStringLiteral("Source_Item"))->trigger();
    link().Comms().ChannelNamesRead = true;
    // A speed sensor's stream is told as the unit it comes from.
    ASSERT_TRUE(waitFor([this] { return state() == QStringLiteral("Speed Sensor detected"); })) << state().toStdString();
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* opened = LoggerSetupForm();
    ASSERT_NE(opened, nullptr) << boxes().toStdString();
    auto* form = qobject_cast<TSpeedSensorSetup_Form*>(opened);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
    QAction* gpsItem = form->PageItem(TZAVOSetupBase_Form::Page::GPS);
    ASSERT_TRUE(gpsItem->isVisible());
    gpsItem->trigger();

    TGPS_Frame* gps = form->Frames().GPS;
    ASSERT_NE(gps, nullptr);
    EXPECT_TRUE(gps->isVisible());
    EXPECT_TRUE(gps->Message_Edit()->isVisible());
    EXPECT_FALSE(gps->Kalman_Menu()->menuAction()->isVisible());
    // The frame's hidden Kalman item still reaches the receiver through the form.
    gps->DisableKalman_Item()->trigger();
    EXPECT_TRUE(waitFor([this] { return sim.Received.contains("$PASHS,KFP,OFF"); })) << boxes().toStdString();

    form->Close_Btn()->trigger();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
}

namespace
{
/// What the user changes on a logger's set-up, and where it is read back.
enum class Change {
    LogBox,       ///< a standard channel's Log box on the Channels page
    LogRate,      ///< the log rate on the Logging page ("5" Hz)
    SpeedOutputs, ///< pulses per metre and both maximum velocities of the speed outputs
    SlipPulses,   ///< the first pulse output's pulses per metre of the slip sensor
    SummaryOnly,  ///< the set-up item shows the logger's summary: it has no set-up to change
    Refused,      ///< the set-up is refused with a message saying what the unit is and what to do
};

struct ProfileCycle {
    const char* Profile;
    Change What;
    const char* Rate = ""; ///< LogRate: the rate the Logging page shows as read
    const char* Told = ""; ///< the one box the read shows (the refusal); none when empty
};

const ProfileCycle ProfileCycles[] = {
    {"second-generation", Change::LogRate, "20"},
    {"second-generation-rev1", Change::LogRate, "20"},
    {"rw-variant", Change::LogBox},
    {"third-generation", Change::LogBox},
    {"inertial", Change::LogBox},
    {"rw-48", Change::LogBox},
    {"third-generation-slip-module", Change::LogBox},
    {"third-generation-display", Change::LogBox},
    {"third-generation-old-module", Change::LogBox, "",
     "The firmware in module 8 Channel Thermocouple (TCQ8) - 200301 is out of date.\r\n"
     "Please check Corvantis website for updates"},
    {"entry", Change::LogRate, "10"},
    {"entry-pro", Change::LogRate, "10"},
    {"speed-sensor", Change::SpeedOutputs},
    {"speed-sensor-100hz", Change::SpeedOutputs},
    {"teko", Change::SummaryOnly},
    {"slip-sensor", Change::SlipPulses},
    {"slip-sensor-slave", Change::Refused, "",
     "Unit is configured as a ZAVO Module (Slave)\r\nPlease change to Stand Alone (Master) and retry"},
};

class EveryProfileSetUp : public GenerationFormsProgram, public ::testing::WithParamInterface<ProfileCycle>
{
protected:
    /// The set-up form read from the profile's streaming logger, "Close Set-Up" usable; null when none, or
    /// when its read did not end (a failure told here).
    TZAVOSetupBase_Form* readSetUp()
    {
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        if (form != nullptr && !waitFor([form] { return form->Close_Btn()->isEnabled(); })) {
            ADD_FAILURE() << "the set-up read did not end: " << boxes().toStdString();
            return nullptr;
        }
        return form;
    }
    void closeSetUp(TZAVOSetupBase_Form* form)
    {
        form->Close_Btn()->trigger();
        ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
        ASSERT_TRUE(waitFor([this] { return !link().Comms().Busy; }));
    }
    /// Every page the form offers, then its output window opened and closed untouched.
    void walkPages(TZAVOSetupBase_Form& form)
    {
        for (int p = 0; p <= int(TZAVOSetupBase_Form::Page::Info); ++p) {
            const auto page = TZAVOSetupBase_Form::Page(p);
            if (!form.PageItem(page)->isVisible()) continue;
            form.PageItem(page)->trigger();
            EXPECT_TRUE(form.Panel(page)->isVisible()) << p;
        }
        if (TOutputWindow* window = openOutputs(form)) {
            EXPECT_FALSE(window->Apply_Item()->isEnabled());
            if (auto* speeds = qobject_cast<TOPConfig*>(window)) {
                // Each output starts below the velocity of its full output.
                EXPECT_LT(number(*speeds->F_MinSpeed_Edit), number(*speeds->F_MaxVel_Edit));
                EXPECT_LT(number(*speeds->A_MinSpeed_Edit), number(*speeds->A_MaxVel_Edit));
            }
            closeOutputs(*window);
        }
    }
    /// Closes an output window and lets it go, as the user's next click would find it gone.
    static void closeOutputs(TOutputWindow& window)
    {
        const QPointer<TOutputWindow> closed(&window);
        window.Close_Item()->trigger();
        EXPECT_TRUE(waitFor([&closed] { return closed.isNull(); }));
    }
    TOutputWindow* openOutputs(TZAVOSetupBase_Form& form)
    {
        QAction* item = form.ZVLOPConfig_Item()->isVisible() ? form.ZVLOPConfig_Item() : form.OPConfig_Item();
        if (!item->isVisible()) return nullptr;
        item->trigger();
        return form.findChild<TOutputWindow*>();
    }
    QStringList errors() const { return dialogs.errorTexts(); }
    QStringList told() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }
    static double number(const QLineEdit& edit) { return edit.text().toDouble(); }
};
} // namespace

TEST_P(EveryProfileSetUp, ReadsEveryPageWritesAChangeAndReadsItBack)
{
    const ProfileCycle& c = GetParam();
    ASSERT_TRUE(settings.load(QLatin1String(c.Profile)));
    sim.startStream(StreamHz);
    start(sim.devicePath());
    main->Item(QStringLiteral("Source_Item"))->trigger();
    link().Comms().ChannelNamesRead = true;
    ASSERT_TRUE(waitFor([this] {
        return state() == QStringLiteral("Serial data OK") ||
               state() == QStringLiteral("Speed Sensor detected");
    })) << state().toStdString();

    TZAVOSetupBase_Form* form = readSetUp();
    if (c.What == Change::Refused || c.What == Change::SummaryOnly) {
        EXPECT_EQ(form, nullptr);
        if (c.What == Change::Refused) {
            EXPECT_EQ(errors(), QStringList{QString::fromLatin1(c.Told)}) << boxes().toStdString();
        } else {
            EXPECT_TRUE(waitFor([] { return ZAVOSummaryForm() != nullptr; })) << boxes().toStdString();
        }
        EXPECT_TRUE(waitFor([this] { return !link().Comms().Busy; }));
        return;
    }
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    // The program takes what the logger holds as it is: nothing refused, reset or warned of on the way.
    EXPECT_EQ(told(), *c.Told ? QStringList{QString::fromLatin1(c.Told)} : QStringList())
        << boxes().toStdString();
    if (*c.Rate) {
        EXPECT_EQ(form->Frames().Logging->LogRate_ComboBox()->currentText(), QLatin1String(c.Rate));
    }
    walkPages(*form);
    dialogs.clearCalls();
    const SimImage before = settings.image();

    // One change, written when the set-up closes (the outputs by their own Apply).
    constexpr int HeightRow = 7;
    bool logged = false;
    switch (c.What) {
    case Change::LogBox: {
        form->PageItem(TZAVOSetupBase_Form::Page::Channels)->trigger();
        QCheckBox* box = form->Standard_Grid()->BoxAt(HeightRow, TMaskChannelGrid::LogBoxes);
        ASSERT_NE(box, nullptr);
        logged = !box->isChecked();
        box->click();
        break;
    }
    case Change::LogRate: {
        form->PageItem(TZAVOSetupBase_Form::Page::Logging)->trigger();
        QComboBox* rate = form->Frames().Logging->LogRate_ComboBox();
        ASSERT_NE(rate->currentText(), QStringLiteral("5"));
        rate->setCurrentIndex(rate->findText(QStringLiteral("5")));
        break;
    }
    case Change::SpeedOutputs: {
        auto* window = qobject_cast<TOPConfig*>(openOutputs(*form));
        ASSERT_NE(window, nullptr);
        TOutputWindow::TypeText(*window->F_PPM_Edit, QStringLiteral("100"));
        TOutputWindow::TypeText(*window->F_MaxVel_Edit, QStringLiteral("200"));
        TOutputWindow::TypeText(*window->A_MaxVel_Edit, QStringLiteral("200"));
        ASSERT_TRUE(window->Apply_Item()->isEnabled());
        window->Apply_Item()->trigger();
        EXPECT_FALSE(window->Apply_Item()->isEnabled()) << boxes().toStdString();
        closeOutputs(*window);
        break;
    }
    case Change::SlipPulses: {
        auto* window = qobject_cast<TZVS_RNOPConfig*>(openOutputs(*form));
        ASSERT_NE(window, nullptr);
        TOutputWindow::TypeText(*window->PPM[0], QStringLiteral("10"));
        ASSERT_TRUE(window->Apply_Item()->isEnabled());
        window->Apply_Item()->trigger();
        EXPECT_FALSE(window->Apply_Item()->isEnabled()) << boxes().toStdString();
        closeOutputs(*window);
        break;
    }
    default:
        FAIL();
    }
    closeSetUp(form);
    EXPECT_TRUE(errors().isEmpty()) << boxes().toStdString();
    EXPECT_FALSE(settings.diff(before, settings.image()).isEmpty());

    // Read back.
    form = readSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    switch (c.What) {
    case Change::LogBox:
        EXPECT_EQ(form->Standard_Grid()->BoxAt(HeightRow, TMaskChannelGrid::LogBoxes)->isChecked(), logged);
        break;
    case Change::LogRate:
        EXPECT_EQ(sim.memory(SimMap::LogRateDivider.Address), 3); // 20 Hz divided by 4
        EXPECT_EQ(form->Frames().Logging->LogRate_ComboBox()->currentText(), QStringLiteral("5"));
        break;
    case Change::SpeedOutputs: {
        auto* window = qobject_cast<TOPConfig*>(openOutputs(*form));
        ASSERT_NE(window, nullptr);
        // The logger holds speeds in hundredths of a knot: 200 km/h comes back as 199.99.
        EXPECT_EQ(window->F_PPM_Edit->text(), QStringLiteral("100"));
        EXPECT_EQ(window->F_MaxVel_Edit->text(), QStringLiteral("199.99"));
        EXPECT_EQ(window->A_MaxVel_Edit->text(), QStringLiteral("199.99"));
        closeOutputs(*window);
        break;
    }
    case Change::SlipPulses: {
        auto* window = qobject_cast<TZVS_RNOPConfig*>(openOutputs(*form));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->PPM[0]->text(), QStringLiteral("10.00"));
        closeOutputs(*window);
        break;
    }
    default:
        break;
    }
    EXPECT_TRUE(errors().isEmpty()) << boxes().toStdString();
    closeSetUp(form);
}

INSTANTIATE_TEST_SUITE_P(
    EveryProfile, EveryProfileSetUp, ::testing::ValuesIn(ProfileCycles),
    [](const ::testing::TestParamInfo<ProfileCycle>& info) {
        return QString::fromLatin1(info.param.Profile).remove(QLatin1Char('-')).toStdString();
    });

TEST(EveryProfileSetUpTable, HoldsEveryProfileOfTheSimulator)
{
    QStringList listed;
    for (const ProfileCycle& c : ProfileCycles)
        listed << QString::fromLatin1(c.Profile);
    EXPECT_EQ(listed, SimLoggerProfiles::names());
}

// The slip units' output window is of a fixed size; each of its captions is shown whole in every language,
// also beside the longest sources a speed-only unit with newer firmware offers, whose list drops down whole.
TEST_F(GenerationFormsProgram, TheSlipOutputWindowShowsEveryCaptionWhole)
{
    TZAVOSetupBase_Form* form = openSetUp("rw-48");
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
    for (const Translations::Language language :
         {Translations::English, Translations::French, Translations::German, Translations::Italian}) {
        ASSERT_TRUE(Translations::load(language));
        form->OPConfig_Item()->trigger();
        const QPointer<TZVS_RNOPConfig> window = form->findChild<TZVS_RNOPConfig*>();
        ASSERT_FALSE(window.isNull());
        window->SourceFreq[0]->setCurrentIndex(window->SourceFreq[0]->count() - 1);
        QCoreApplication::processEvents();
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
            const QRect room = label->contentsRect();
            const QRect needed =
                label->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 1000)),
                                                  label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            EXPECT_TRUE(room.contains(needed)) << int(language) << " " << label->text().toStdString();
        }
        window->SourceFreq[0]->showPopup();
        const QAbstractItemView* popup = window->SourceFreq[0]->view();
        EXPECT_GE(popup->width(), popup->sizeHintForColumn(0)) << language;
        window->SourceFreq[0]->hidePopup();
        window->Close_Item()->trigger();
        if (window) window->close(); // a changed source asks first; the window goes whatever the answer
        ASSERT_TRUE(waitFor([&window] { return window.isNull(); }));
    }
    (void)Translations::load(Translations::English);
    form->Close_Btn()->trigger();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
}

// The third generation logs at 100 Hz for normal operation: its note says so, black at 100 Hz and red at any
// other rate.
TEST_F(GenerationFormsProgram, TheThirdGenerationsLogRateNoteNames100Hz)
{
    TZAVOSetupBase_Form* form = openSetUp("third-generation");
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    TLogRate_Frame* rate = form->Frames().ZVLLogging->LogRate_Frame();
    const QLabel* note = rate->LogRateWarning_Label();
    EXPECT_EQ(note->text(), QStringLiteral("(This should be 100 Hz for normal operation)"));
    const auto colour = [note] { return note->palette().color(QPalette::WindowText); };
    ASSERT_EQ(rate->LogRate_ComboBox()->currentText(), QStringLiteral("20")); // as the logger holds it
    EXPECT_EQ(colour(), QColor(Qt::red));
    rate->LogRate_ComboBox()->setCurrentIndex(rate->LogRate_ComboBox()->findText(QStringLiteral("100")));
    EXPECT_EQ(colour(), QColor(Qt::black));
    form->Close_Btn()->trigger();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
}
