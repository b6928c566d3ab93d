/*
 * Registers one callback per tool window; nothing opens until a callback runs, and each captures
 * the main window by reference, so that window must outlive the stored callbacks.
 */
#include "uMainWindows.h"

#include "About.h"
#include "uArrangeWindows.h"
#include "uMain.h"
#include "uMemoryStoreForm.h"
#include "uRadiusOfTurn.h"
#include "uZAVOSummary.h"

void InstallMainWindowDialogs(TMain& main, TMainServices& services)
{
    // The entry is evaluated at each call, not at installation; when it is null, the request does
    // nothing.
    services.ToolWindows[TToolWindow::Summary] = [&main] {
        if (const auto open = ZAVO_PLOT_ENTRY(zavoOpenSummary, &main))
            open(main);
    };
    services.ToolWindows[TToolWindow::About] = [&main] { OpenAbout(main); };
    services.ToolWindows[TToolWindow::MemoryStores] = [&main] { OpenMemoryStores(main); };
    services.ToolWindows[TToolWindow::RadiusOfTurn] = [&main] { OpenRadiusOfTurn(main); };
    services.ToolWindows[TToolWindow::ArrangeWindows] = [&main] { OpenArrangeWindows(main); };
}
