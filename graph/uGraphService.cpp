/*
 * Passes the main window's graph commands on to a controller obtained through a plot entry point.
 * ShowGraph and OpenAsDialog call Create first, while the other commands to the controller do
 * nothing or answer false when there is none. Close stores the controller's state before freeing
 * it, so the next opening command makes a fresh one. The deviation set-up window is tracked
 * separately and Close leaves it alone.
 */
#include "uGraphService.h"

#include "uGraphSettings.h"

#include "core/uGlobal_Variables.h"

#include <QTimer>

TGraphService::TGraphService(TGlobalVariables& globals, TGraphHooks hooks)
    : m_globals(globals), m_hooks(std::move(hooks))
{
    // Without a configuration of its own the graph starts from the built-in defaults, once.
    if (!m_hooks.LoadGraphDefaults)
        m_hooks.LoadGraphDefaults = [this](bool) {
            // The flag belongs to the service rather than the controller, so reopening the graph
            // does not put the defaults over later changes.
            if (!m_defaultsApplied) ApplyGraphDefaults(m_globals);
            m_defaultsApplied = true;
        };
}

TGraphService::~TGraphService() = default;

void TGraphService::Create()
{
    if (m_menu) return;
    const auto make = ZAVO_PLOT_ENTRY(zavoMakeGraphMenu, m_hooks.MainWindow);
    // A failed lookup leaves m_menu empty, which is why callers test it again after Create.
    if (make == nullptr) return;
    m_menu.reset(make(m_globals, m_hooks));
    // By name: the signal is the module's. A close asked from inside the module's own windows waits until their
    // handlers have returned.
    connect(m_menu.get(), SIGNAL(closeRequested()), this, SLOT(closeSoon()));
}

void TGraphService::closeSoon()
{
    // With this as the context object, the queued call is dropped if the service is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { Close(); });
}

void TGraphService::ShowGraph()
{
    Create();
    if (m_menu) m_menu->ShowGraph();
}

void TGraphService::LoadRun(int tag)
{
    if (m_menu) m_menu->LoadRun(tag);
}

void TGraphService::OpenAsDialog(int a, int b, int c)
{
    Create();
    if (m_menu) m_menu->OpenAsDialog(a, b, c);
}

void TGraphService::SuspendGraphWindows(bool suspend, bool hide)
{
    if (m_menu) m_menu->SuspendGraphWindows(suspend, hide);
}

void TGraphService::RedrawGateMarkers()
{
    if (m_menu) m_menu->RedrawGateMarkers();
}

void TGraphService::RedrawSectorMarkers()
{
    if (m_menu) m_menu->RedrawSectorMarkers();
}

void TGraphService::StoreBeforeSave(int run)
{
    if (m_menu) m_menu->StoreBeforeSave(run);
}

void TGraphService::Close()
{
    // Two queued close requests are harmless: the second finds no controller and returns here.
    if (!m_menu) return;
    // The compare run slots are emptied with the module; run slot 1 keeps the main file.
    TFileData& files = m_globals.FileData;
    for (int slot = 2; slot <= 4; ++slot) {
        files.SetFileName(slot, QString());
        files.SetSampleCount(slot, 0);
    }
    // The controller must still exist to store its state, and the save hook runs after that, so
    // the release comes last.
    m_menu->StoreOnClose();
    if (m_hooks.SaveGraphDefaults) m_hooks.SaveGraphDefaults();
    m_menu.reset();
}

bool TGraphService::ReloadAllRuns()
{
    if (!m_menu) return false;
    m_menu->ReloadAllRuns();
    return true;
}

bool TGraphService::RebuildFromStore()
{
    if (!m_menu) return false;
    m_menu->RebuildFromStore();
    return true;
}

void TGraphService::StoreLayout()
{
    if (m_menu) m_menu->StoreLayout();
}

void TGraphService::ShowDeviationSetup(TDeviationHooks hooks)
{
    // The QPointer turns null when the window is deleted, and the next call then makes a new one.
    // While the window exists, the hooks passed in are not used.
    if (!m_deviation) {
        if (!hooks.LinkNavigator) hooks.LinkNavigator = m_hooks.LinkNavigator;
        if (!hooks.MainWindow) hooks.MainWindow = m_hooks.MainWindow;
        const auto make = ZAVO_PLOT_ENTRY(zavoMakeDeviationSetup, m_hooks.MainWindow);
        if (make == nullptr) return;
        m_deviation = make(m_globals, std::move(hooks));
        // Opens below the main window rather than over its toolbars.
        if (const QWidget* main = m_hooks.MainWindow)
            m_deviation->move(main->frameGeometry().left(), main->frameGeometry().bottom() + 1);
    }
    m_deviation->show();
    m_deviation->raise();
    m_deviation->activateWindow();
}

bool TGraphService::LinkDeviationNavigator()
{
    if (!m_deviation) return false;
    if (m_hooks.LinkNavigator) m_hooks.LinkNavigator(m_deviation->MenuActions());
    m_deviation->activateWindow();
    return true;
}
