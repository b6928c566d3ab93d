// The third-generation set-up window in ZavoTools as assembled: "ZAVO Set-up" on an inertial logger opens
// it; its internal analogue calibration, the advanced log conditions and the vehicle-separation settings
// reach the simulated logger.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedADCalibration.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"

#include "setupforms/TInternalAD_Frame.h"
#include "setupforms/uIntADCalResults.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOLSetup.h"
#include "setupforms/uZVLLogOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QPushButton>

namespace
{
class ZAVOLSetupProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("inertial")));
        sim.setMemory(219, QByteArray(1, 4)); // "Local"
        calibration.Readings = {{750000, 760000, 770000, 780000}, {1750000, 1760000, 1770000, 1780000}};
        sim.startStream(StreamHz);
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }

    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    SimulatedADCalibration calibration{sim};
};
} // namespace

TEST_F(ZAVOLSetupProgram, TheSetUpItemOpensTheThirdGenerationFormWhoseToolsReachTheLogger)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    auto* form = qobject_cast<TZAVOLSetup_Form*>(LoggerSetupForm());
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitFor([&] { return form->Close_Btn()->isEnabled(); }));
    EXPECT_TRUE(form->VehicleSeparationItem(VehicleSeparation::Mode::Local)->isChecked());

    // "Calibrate" on the "Internal AD " tab.
    ASSERT_NE(form->InternalAD()->Calibrate_Btn(), nullptr);
    WhenModal<QInputDialog>([](QInputDialog& five) {
        five.accept();
        WhenModal<QInputDialog>([](QInputDialog& twelve) {
            twelve.accept();
            WhenModal<TIntADCalResults>([](TIntADCalResults& results) { results.accept(); });
        });
    });
    form->InternalAD()->Calibrate_Btn()->click();
    EXPECT_TRUE(boxes().contains(QStringLiteral("Calibration Complete"))) << boxes().join('|').toStdString();
    EXPECT_EQ(settings.bytes(3924, 8).toHex(), QByteArray("b75f3e59315cdd3e")); // 7e-6

    // "Advanced": the log conditions, closed unchanged.
    WhenModal<TZVLLogOptions>([](TZVLLogOptions& options) { options.Close_Item()->trigger(); });
    form->Advanced_Btn()->click();
    EXPECT_TRUE(form->isVisible());

    // Closing writes the vehicle separation back with the rest.
    sim.setMemory(219, QByteArray(1, 0));
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_EQ(sim.memory(219), 4);
}

// The IMU Kalman filter takes 100 Hz and vehicle separation 20 Hz: choosing "Remote" with the filter on
// switches the filter off and says so, so that what is written is a set the next reading accepts as it is.
TEST_F(ZAVOLSetupProgram, VehicleSeparationSwitchesTheIMUFilterOffAndTheNextReadingAcceptsWhatWasWritten)
{
    sim.setMemory(219, QByteArray(1, 1)); // "Normal"
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    auto* form = qobject_cast<TZAVOLSetup_Form*>(LoggerSetupForm());
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitFor([&] { return form->Close_Btn()->isEnabled(); }));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(form->IMUKalmanFilterChkBx()->isChecked());

    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    form->VehicleSeparationItem(VehicleSeparation::Mode::Remote)->click();

    ASSERT_TRUE(waitFor([&] { return form->Close_Btn()->isEnabled(); }));
    EXPECT_FALSE(form->IMUKalmanFilterChkBx()->isChecked());
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("The IMU Kalman filter needs a 100 Hz log rate and cannot be used "
                                                  "with vehicle separation: it is switched off.")});
    form->close();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_EQ(sim.memory(219), 2);
    EXPECT_EQ(sim.memory(SimMap::ImuKalman.Address) & 0x01, 0);
    EXPECT_EQ(settings.GpsRate, QByteArray("0.05"));

    dialogs.clearCalls();
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    form = qobject_cast<TZAVOLSetup_Form*>(LoggerSetupForm());
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitFor([&] { return form->Close_Btn()->isEnabled(); }));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form->VehicleSeparationItem(VehicleSeparation::Mode::Remote)->isChecked());
    EXPECT_FALSE(form->IMUKalmanFilterChkBx()->isChecked());
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}
