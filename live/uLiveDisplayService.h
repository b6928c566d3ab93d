#pragma once
// The live windows as the main window sees them: the manager made on first show, "New Window", hiding or
// disabling them, the list the live stream is sent to and the toolbar link of the active one; and real-time
// lap timing, made on its first start and freed when it closes.
#include "uLapTiming.h"
#include "uZAVODataMenu.h"

#include "core/uMainServices.h"

#include <QPointer>

#include <memory>

class TLiveDisplayService : public ILiveDisplayService
{
public:
    TLiveDisplayService(TComms& comms, TGlobalVariables& globals, TLiveManagerHooks hooks);
    ~TLiveDisplayService() override;

    void CreateManager() override;
    void SuspendLiveWindows(bool suspend, bool hide) override;
    void CloseLiveWindows() override;
    void NewDefaultWindow() override;
    void CloseAll() override;
    bool ActivateLiveWindow(void* activeToolWindow) override;
    [[nodiscard]] bool LapTimingOpen() const override { return !m_lapTiming.isNull(); }
    void StartLapTiming(bool reportGeneratorWasOpen, bool graphWasOpen) override;
    void LoadCircuitOverlay() override;
    void RefreshGates() override;
    bool LinkLapTimingNavigator() override;
    QObject* LapTimingWindow() override { return m_lapTiming.data(); }
    [[nodiscard]] QList<QObject*> LiveWindows() const override;

    /// The manager; nullptr before CreateManager and after CloseAll.
    [[nodiscard]] TZAVODataMenu* Manager() const { return m_manager.get(); }
    /// Lap timing while it is open, else nullptr.
    [[nodiscard]] TLapTiming* LapTiming() const { return m_lapTiming.data(); }
    /// What lap timing is given when it is made; the program fills it before the first start.
    TLapTimingHooks& LapTimingHooks() { return m_lapTimingHooks; }

private:
    TComms& m_comms;
    TGlobalVariables& m_globals;
    TLiveManagerHooks m_hooks;
    std::unique_ptr<TZAVODataMenu> m_manager;
    TLapTimingHooks m_lapTimingHooks;
    QPointer<TLapTiming> m_lapTiming;
};

class TMain;
class TMathsFunctions;

/// The live displays of main's program on the logger link's live sample, with the main window's toolbar
/// hooks and the gate crossings' live windows set; the caller puts the result into main's services.
[[nodiscard]] std::unique_ptr<TLiveDisplayService> MakeLiveDisplays(TMain& main, TComms& comms,
                                                                    TGlobalVariables& globals,
                                                                    TMathsFunctions* maths);
