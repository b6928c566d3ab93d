// The third-generation set-up window in ZavoTools as assembled: "ZAVO Set-up" on an inertial logger opens
// it; its internal analogue calibration, the advanced log conditions and the vehicle-separation settings
// reach the simulated logger.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedADCalibration.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "setupforms/TInternalAD_Frame.h"
#include "setupforms/uIntADCalResults.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOLSetup.h"
#include "setupforms/uZVLLogOptions.h"

#include <QAction>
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
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 5000));
    EXPECT_EQ(sim.memory(219), 4);
}
