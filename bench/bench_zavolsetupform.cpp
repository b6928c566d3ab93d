// Opening the third-generation set-up form from a full model (sixteen module slots, 32 module channels)
// over a session read from the simulated logger, its first showing included, beside two windows shown in the
// same run: a bare window of the same size, and a window holding the same widget tree built plainly out of
// stock widgets (same count and kinds, no logic). Figures are milliseconds per opening, best of several; the
// pauses the protocol prescribes for the first show's receiver query are left out, as in the link benches.
#include "BenchLinkGlobals.h"
#include "BenchPlainTree.h"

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
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOLSetup.h"
#include "loggersetup/uLoggerSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace
{
constexpr int Runs = 7;
// The same widget tree built plainly is what Qt itself needs; the bare window is shown for reference only.
constexpr double Goal = 0.67;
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

/// Milliseconds until a window made by make is shown and its posted work has run, less the protocol's pauses
/// (delayedNs, read before and after); seen, when set, looks at the shown window before it goes.
template <class Make>
double openMs(Make make, const std::function<qint64()>& delayedNs = {},
              const std::function<void(QWidget&)>& seen = {})
{
    const qint64 delayedBefore = delayedNs ? delayedNs() : 0;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QWidget> window = make();
    window->show();
    QCoreApplication::processEvents();
    const qint64 paused = delayedNs ? delayedNs() - delayedBefore : 0;
    const double ms = static_cast<double>(clock.nsecsElapsed() - paused) / 1e6;
    if (seen)
        seen(*window);
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}

/// Prints the kinds whose counts differ between the form and its plain copy; true when none do.
bool sameKinds(const std::map<QByteArray, int>& form, const std::map<QByteArray, int>& plain)
{
    bool same = true;
    std::map<QByteArray, std::pair<int, int>> both;
    for (const auto& [kind, count] : form)
        both[kind].first = count;
    for (const auto& [kind, count] : plain)
        both[kind].second = count;
    for (const auto& [kind, counts] : both)
        if (counts.first != counts.second) {
            std::fprintf(stderr, "# %s: form %d, plain copy %d\n", kind.constData(), counts.first, counts.second);
            same = false;
        }
    return same;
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
    std::vector<PlainTree::Node> tree;
    std::map<QByteArray, int> formKinds;
    std::map<QByteArray, int> formShown;
    qint64 pausedNs = 0;
    double ours = 1e9;
    double peer = 1e9;
    double plainPeer = 1e9;
    for (int run = 0; run < Runs; ++run) {
        const qint64 pausedBefore = layer.DelayedNs();
        ours = std::min(ours, openMs(
                                  [&]() -> std::unique_ptr<QWidget> {
                                      std::unique_ptr<TZAVOSetupBase_Form> form = MakeSetupForm(
                                          TSetupFormContext{setup, globals, layer, commands, gps, comms, {}}, nullptr);
                                      AddSetupFrames(*form);
                                      size = form->sizeHint();
                                      return form;
                                  },
                                  [&layer] { return layer.DelayedNs(); },
                                  [&](QWidget& form) {
                                      if (!tree.empty())
                                          return;
                                      tree = PlainTree::Describe(form);
                                      formKinds = PlainTree::KindCounts(form);
                                      formShown = PlainTree::KindCounts(form, true);
                                  }));
        pausedNs = layer.DelayedNs() - pausedBefore;
        peer = std::min(peer, openMs([&]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<QWidget>();
            window->resize(size);
            return window;
        }));
        bool checked = run > 0;
        plainPeer = std::min(plainPeer, openMs([&] { return PlainTree::Build(tree, "QMainWindow", size); }, {},
                                               [&](QWidget& plain) {
                                                   if (!checked && !sameKinds(formKinds, PlainTree::KindCounts(plain)))
                                                       std::fprintf(stderr, "# the plain copy differs in kinds\n");
                                                   if (!checked && !sameKinds(formShown, PlainTree::KindCounts(plain, true)))
                                                       std::fprintf(stderr, "# the plain copy shows other widgets\n");
                                                   checked = true;
                                               }));
    }
    int widgets = 0;
    for (const auto& [kind, count] : formKinds)
        widgets += count;
    std::printf("# form: %d widgets; protocol pauses left out per opening: %.1f ms\n", widgets,
                static_cast<double>(pausedNs) / 1e6);
    std::printf("# zavol_setup_form_open_ms beside a bare window: ours=%.2f peer=%.2f ratio=%.3f\n", ours, peer,
                peer / ours);
    std::printf("BENCH zavol_setup_form_open_vs_plain_tree_ms ours=%.2f peer=%.2f ratio=%.3f goal=%.2f\n", ours,
                plainPeer, plainPeer / ours, Goal);
    return 0;
}
