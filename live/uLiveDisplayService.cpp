/*
 * Owns two kinds of display with different lifetimes. The manager of the live windows is made on
 * demand and kept until CloseAll, while the lap timing window deletes itself on closing and is
 * therefore held by a QPointer. Calls that only pass something on do nothing while their object
 * does not exist. MakeLiveDisplays connects the service to the main window and the maths
 * functions.
 */
#include "uLiveDisplayService.h"

#include "uLiveWindow.h"

#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "platform/AppMessages.h"

#include <QAction>

TLiveDisplayService::TLiveDisplayService(TComms& comms, TGlobalVariables& globals, TLiveManagerHooks hooks)
    : m_comms(comms), m_globals(globals), m_hooks(std::move(hooks))
{
}

// Lap timing goes first, while the manager and the hooks still exist: members are destroyed only
// after this body.
TLiveDisplayService::~TLiveDisplayService()
{
    delete m_lapTiming.data();
}

void TLiveDisplayService::StartLapTiming(bool reportGeneratorWasOpen, bool graphWasOpen)
{
    if (!m_lapTiming) {
        const auto make = ZAVO_PLOT_ENTRY(zavoMakeLapTiming, m_hooks.MainWindow);
        // Without an entry point there is no lap timing, and the start request is dropped.
        if (make == nullptr)
            return;
        m_lapTiming = make(m_comms, m_globals, m_lapTimingHooks);
        // Closing frees the window and nulls the QPointer, so the next start makes a new one.
        m_lapTiming->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_lapTiming->SetReopen(reportGeneratorWasOpen, graphWasOpen);
    m_lapTiming->StartLapTiming();
}

void TLiveDisplayService::LoadCircuitOverlay()
{
    if (m_lapTiming)
        m_lapTiming->LoadCircuitOverlay();
}

void TLiveDisplayService::RefreshGates()
{
    if (m_lapTiming)
        m_lapTiming->RefreshGates();
}

bool TLiveDisplayService::LinkLapTimingNavigator()
{
    return m_lapTiming && m_lapTiming->LinkNavigator();
}

void TLiveDisplayService::CreateManager()
{
    if (!m_manager)
        m_manager = std::make_unique<TZAVODataMenu>(m_comms, m_globals, m_hooks);
}

void TLiveDisplayService::SuspendLiveWindows(bool suspend, bool hide)
{
    if (m_manager)
        m_manager->SuspendLiveWindows(suspend, hide);
}

void TLiveDisplayService::NewDefaultWindow()
{
    // Makes the manager if needed, so no earlier CreateManager call is required.
    CreateManager();
    (void)m_manager->NewDefaultWindow();
}

void TLiveDisplayService::CloseLiveWindows()
{
    if (m_manager) m_manager->CloseAllWindows();
}

void TLiveDisplayService::CloseAll()
{
    delete m_lapTiming.data();
    m_manager.reset();
}

// Picks the window that matches the pointer, or the last one in the list when none does. The
// pointer is only compared, never dereferenced. The result tells whether the window handled the
// message.
bool TLiveDisplayService::ActivateLiveWindow(void* activeToolWindow)
{
    if (!m_manager || m_manager->Windows().isEmpty())
        return false;
    TLiveWindow* target = m_manager->Windows().last();
    for (TLiveWindow* window : m_manager->Windows())
        if (window == activeToolWindow)
            target = window;
    return sendAppMessage(target, WM_TOOLWINDOWACTIVATED, 0, 0).handled;
}

QList<QObject*> TLiveDisplayService::LiveWindows() const
{
    QList<QObject*> windows;
    if (m_manager)
        for (TLiveWindow* window : m_manager->Windows())
            windows << window;
    return windows;
}

// The lambdas keep a reference to main, so main must outlive the service.
std::unique_ptr<TLiveDisplayService> MakeLiveDisplays(TMain& main, TComms& comms, TGlobalVariables& globals,
                                                      TMathsFunctions* maths)
{
    TLiveManagerHooks hooks;
    hooks.MainWindow = &main;
    hooks.LinkNavigator = [&main](const QList<QAction*>& actions) { main.LinkNavigator(actions); };
    hooks.LinkToolbarToActiveWindow = [&main] { main.LinkToolbarToActiveWindow(); };
    auto service = std::make_unique<TLiveDisplayService>(comms, globals, std::move(hooks));
    TLapTimingHooks& lap = service->LapTimingHooks();
    lap.Main = &main;
    lap.Maths = maths;
    lap.ReopenReportGenerator = [&main] { main.RunItem(QStringLiteral("ppRepGen_Item")); };
    lap.ReopenGraph = [&main] { main.RunItem(QStringLiteral("Graph_Item")); };
    // This hook holds a plain pointer to the service and must not be called after the service is
    // destroyed.
    if (maths != nullptr)
        maths->OpenLiveWindows = [live = service.get()] { return live->LiveWindows(); };
    return service;
}
