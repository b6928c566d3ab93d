#pragma once
// The live windows as the main window sees them: the manager made on first show, "New Window", hiding or
// disabling them, the list the live stream is sent to and the toolbar link of the active one. Lap timing is
// not part of this service yet: its commands report it closed.
#include "uZAVODataMenu.h"

#include "core/uMainServices.h"

#include <memory>

class TLiveDisplayService : public ILiveDisplayService
{
public:
    TLiveDisplayService(TComms& comms, TGlobalVariables& globals, TLiveManagerHooks hooks);
    ~TLiveDisplayService() override;

    void CreateManager() override;
    void SuspendLiveWindows(bool suspend, bool hide) override;
    void NewDefaultWindow() override;
    void CloseAll() override;
    bool ActivateLiveWindow(void* activeToolWindow) override;
    [[nodiscard]] bool LapTimingOpen() const override { return false; }
    void StartLapTiming(bool, bool) override {}
    void LoadCircuitOverlay() override {}
    void RefreshGates() override {}
    bool LinkLapTimingNavigator() override { return false; }
    QObject* LapTimingWindow() override { return nullptr; }
    [[nodiscard]] QList<QObject*> LiveWindows() const override;

    /// The manager; nullptr before CreateManager and after CloseAll.
    [[nodiscard]] TZAVODataMenu* Manager() const { return m_manager.get(); }

private:
    TComms& m_comms;
    TGlobalVariables& m_globals;
    TLiveManagerHooks m_hooks;
    std::unique_ptr<TZAVODataMenu> m_manager;
};

class TMain;
class TMathsFunctions;

/// The live displays of main's program on the logger link's live sample, with the main window's toolbar
/// hooks and the gate crossings' live windows set; the caller puts the result into main's services.
[[nodiscard]] std::unique_ptr<TLiveDisplayService> MakeLiveDisplays(TMain& main, TComms& comms,
                                                                    TGlobalVariables& globals,
                                                                    TMathsFunctions* maths);
