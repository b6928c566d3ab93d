#pragma once
// The window side of the module grids, for the logger set-up form: opening a channel's dialog with its live
// value running, the vehicle bit-rate dialog, and the rescan of the module bus. The form calls these from
// its grids' signals and then shows the model again.
#include "TCorvantisChannel_Frame.h"
#include "TVCISetup.h"
#include "uModuleGridOps.h"

#include <QPointer>

#include <functional>
#include <memory>

class TLoggerSetup;

class TModuleSetupWindows
{
public:
    TModuleSetupWindows(const TModuleDialogContext& context, QWidget* parent = nullptr);
    ~TModuleSetupWindows();
    TModuleSetupWindows(const TModuleSetupWindows&) = delete;
    TModuleSetupWindows& operator=(const TModuleSetupWindows&) = delete;

    /// Opens the dialog of the channel's module kind modally (index from 0) with the live value running; a
    /// channel whose name was emptied there is no longer logged (the outcome tells what to show). Nothing for
    /// channels 5 and up of a kind-32 module, for kind 43 and for modules not found on the bus. When the form
    /// closed while the dialog was open, returns at once without touching anything (this object is gone).
    TGridOutcome OpenModuleChannelSetup(int slot, int index);
    /// The vehicle bus bit rate of a vehicle CAN module.
    void OpenVehicleBaudRate(int slot);
    /// The rescan of the module bus: masks written, every slot emptied, module counts taken off the total,
    /// the bus scanned, the module list and the logger's log list read. The form then rebuilds its tabs.
    TLinkStatus RescanModules(TLoggerSetup& setup);

    /// The bit-timing calculator of the "Other" bit rate; without one "Other" keeps the current pair.
    TVehicleBaudRate::Calculator BitTimingCalculator;
    TVehicleBaudRate::RateText BitRateText;

    /// The vehicle CAN dialog, which lives on between uses; nullptr before the first.
    [[nodiscard]] TVCISetup* VCISetup() const { return m_vci.get(); }
    [[nodiscard]] TModuleDialogContext& Context() { return m_context; }

private:
    void runDialog(TModuleChannelDialog& dialog);

    TModuleDialogContext m_context;
    QWidget* m_parent;
    std::unique_ptr<TVCISetup> m_vci;
    QPointer<TVCISetup> m_vciAlive;
    /// Expires with this object: a dialog's event loop tells by it whether the form closed meanwhile.
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};
