// Opening the third-generation set-up form from a full model (sixteen module slots, 32 module channels)
// over a session read from the simulated logger, its first showing included, beside a bare window of the
// same size shown in the same run. Figures are milliseconds per opening, best of several.
#include "BenchLinkGlobals.h"

#include "support/ScriptedDialogs.h"
#include "support/SimulatedADCalibration.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/forms/uSetupWindow.h"
#include "loggersetup/forms/uZAVOLSetup.h"
#include "loggersetup/uLoggerSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
constexpr int Runs = 7;
constexpr double Goal = 0.2; // within 5x of the bare window
constexpr int StreamHz = 20;
constexpr int ChannelsPerSlot = 2;
constexpr std::uint8_t AnalogueModuleKind = 4;

void fillFullModel(TZAVO_Info& info)
{
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot) {
        TCorvantisModule& module = info.Module(slot);
        module.Kind = AnalogueModuleKind;
        module.SerialNumber = 100000 + static_cast<std::uint32_t>(slot);
        module.Firmware = 2.07;
        module.Scanned = true;
        module.MakeChannels(ChannelsPerSlot);
        for (int c = 0; c < ChannelsPerSlot; ++c) {
            module.Channels[static_cast<std::size_t>(c)].SetNameText(QStringLiteral("Ch %1.%2").arg(slot).arg(c + 1));
            module.Channels[static_cast<std::size_t>(c)].SetLogged(true);
        }
    }
}

/// Milliseconds until a window made by make is shown and its posted work has run.
template <class Make>
double openMs(Make make)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QWidget> window = make();
    window->show();
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    // The form tells the user about the logger's firmware when it first shows; nobody is there to answer.
    ScriptedDialogs dialogs;
    BenchGlobals program;
    TGlobalVariables& globals = program.globals;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings(sim);
    SimulatedADCalibration calibration(sim);
    if (!sim.isOpen() || !settings.load(QStringLiteral("third-generation")))
        return 1;
    sim.PassThroughAnswers.append(qMakePair(QByteArray("print"), QByteArray("RE019:TR_G3 board\r\n")));
    sim.startStream(StreamHz);
    TCOMPort port;
    port.Comm1().setPortName(sim.devicePath());
    if (!port.Comm1().open().ok)
        return 1;
    TComms comms;
    TCommandLayer layer(port, comms);
    TLoggerCommands commands(layer, globals.ZAVOType);
    TGPSCommands gps(layer, globals.ZAVOType);
    QTemporaryDir folder;
    TLoggerSetupHooks hooks;
    hooks.ShowSetupForm = [] { return true; };
    hooks.TranscriptFolder = folder.path();
    TLoggerSetup setup(layer, commands, gps, comms, globals, hooks);
    if (setup.ReadSetup(TLoggerSetup::RunKind::SetUp).End != TLoggerSetup::Outcome::SetupOpen) {
        std::fprintf(stderr, "the set-up read over the simulated logger failed\n");
        return 1;
    }
    fillFullModel(setup.Info());
    QSize size;
    double ours = 1e9;
    double peer = 1e9;
    for (int run = 0; run < Runs; ++run) {
        ours = std::min(ours, openMs([&]() -> std::unique_ptr<QWidget> {
            std::unique_ptr<TZAVOSetupBase_Form> form =
                MakeSetupForm(TSetupFormContext{setup, globals, layer, commands, gps, comms, {}}, nullptr);
            AddSetupFrames(*form);
            size = form->sizeHint();
            return form;
        }));
        peer = std::min(peer, openMs([&]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<QWidget>();
            window->resize(size);
            return window;
        }));
    }
    std::printf("BENCH zavol_setup_form_open_ms ours=%.2f peer=%.2f ratio=%.3f goal=%.1f\n", ours, peer, peer / ours,
                Goal);
    return 0;
}
