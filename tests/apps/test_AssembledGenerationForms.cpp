// The set-up windows of the second-generation and entry loggers in ZavoTools as assembled: "ZAVO Set-up"
// opens the form that suits the logger, an edit made on it reaches the logger when the window closes.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "setupforms/TCANTxIdent_Frame.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/TGPS_Frame.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uSpeedSensor.h"
#include "setupforms/uZAVOKASetup.h"
#include "setupforms/uZAVOVeskSetup.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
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
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }, 2000));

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
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 5000)) << boxes().toStdString();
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
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }, 2000));
    // Opening the window sent no optimisation to the receiver.
    EXPECT_FALSE(sim.Received.contains("$PASHS,DAP,"));
    const std::uint8_t before = sim.memory(SimMap::LogRateDivider.Address);

    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    QComboBox* rate = form->Frames().Logging->LogRate_ComboBox();
    rate->setCurrentIndex(rate->findText(QStringLiteral("5")));

    form->Close_Btn()->trigger();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 5000)) << boxes().toStdString();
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
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }, 2000));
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
    EXPECT_TRUE(waitFor([this] { return sim.Received.contains("$PASHS,KFP,OFF"); }, 5000)) << boxes().toStdString();

    form->Close_Btn()->trigger();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 5000)) << boxes().toStdString();
}
