#include "uPostProcessingWiring.h"

#include "core/uMain.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "platform/AppMessages.h"
#include "uGraphService.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolBar>

#include <map>
#include <memory>

namespace
{
// The module commands that stay disabled while the filter window is open.
const char* const ModuleCommands[] = {"ppRepGen_Item", "Graph_Item",     "NewWindow_Item",
                                      "Tools_Item",    "ZAVOSetup_Item", "Terminal_Item"};
} // namespace

TPostProcessingHooks MainWindowPostHooks(TMain& main, TZAV_File_Routines& routines,
                                         TZAV_ExportService& exports, TGraphService* graph)
{
    TPostProcessingHooks hooks;
    QPointer<TMain> window(&main);
    hooks.MainWindow = &main;
    hooks.LockWindows = [window](bool locked) {
        if (!window) return;
        window->LockGraphWindows(locked, true);
        window->LockReportGeneratorWindows(locked, true);
    };
    hooks.RefreshGraph = [graph] {
        if (graph != nullptr && graph->Menu() != nullptr && graph->Menu()->Model().RunExists(1))
            graph->Menu()->BuildRun(1);
    };
    // The graph takes the new channel into its next free module slot, keeping its zoom and cursor.
    hooks.MathsChannelMade = [graph] {
        if (graph != nullptr && graph->Menu() != nullptr)
            (void)sendAppMessage(graph->Menu(), WM_MATHSCHANNELUPDATED);
    };
    hooks.SetRunTimeLabel = [window](const QString& text) {
        if (window) window->SourceLabel2()->setText(text);
    };
    hooks.ReloadMainRunFromMemory = [&routines] { return routines.LoadFile(1, false, true, true, false); };
    hooks.SaveMainRun = [&exports] { exports.PrepareSave(1, 1, -1, -1); };
    // Re-enabling gives each command back the state it had, so a command without its subsystem stays off.
    auto saved = std::make_shared<std::map<QString, bool>>();
    hooks.EnableModuleCommands = [window, saved](bool enabled) {
        if (!window) return;
        for (const char* name : ModuleCommands) {
            const QString item = QString::fromLatin1(name);
            if (window->Item(item) == nullptr) continue;
            if (!enabled) {
                saved->emplace(item, window->ItemEnabled(item));
                window->SetItemEnabled(item, false);
            } else if (const auto found = saved->find(item); found != saved->end()) {
                window->SetItemEnabled(item, found->second);
            }
        }
        if (enabled) saved->clear();
    };
    // Disabling the bars disables their buttons whatever the state of their actions, which the main window
    // updates whenever a menu opens; the progress toolbar is not one of them, so Abort stays usable.
    hooks.MainCommandsBusy = [window](bool busy) {
        if (!window) return;
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            bar->setEnabled(!busy);
    };
    hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
    return hooks;
}

void InstallPostProcessing(TMain& main, TPostProcessingService& post, TZAV_File_Routines& routines,
                           TZAV_ExportService& exports, TMainServices& services)
{
    TPostProcessingService* service = &post;
    QPointer<TMain> window(&main);
    const auto bodyChannels = [service, window] {
        service->CreateBodyChannels(window ? window->Item(QStringLiteral("BodyChannel_Item")) : nullptr);
    };
    services.ToolWindows[TToolWindow::KalmanFilter] = [service] { service->ShowKalmanFilter(); };
    services.ToolWindows[TToolWindow::BodyAngleChannels] = bodyChannels;
    exports.Hooks.SaveInstead = [service](int tag) { return service->SaveThroughKalman(tag); };
    routines.Hooks.AnalyseWithKalman = [service] { return service->AnalyseWithKalman(); };
    routines.Hooks.CreateBodyChannels = bodyChannels;
}
