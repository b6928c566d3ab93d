#pragma once
// The main window's graph commands, served by one graph controller created on first use and freed when the
// module closes.
#include "uDeviationSetup.h"
#include "uGraph.h"

#include "core/uMainServices.h"

#include <memory>

class TGraphService : public QObject, public IGraphService
{
    Q_OBJECT
public:
    /// \a globals must outlive the service.
    TGraphService(TGlobalVariables& globals, TGraphHooks hooks);
    ~TGraphService() override;

    bool Exists() const override { return m_menu != nullptr; }
    void Create() override;
    void ShowGraph() override;
    void LoadRun(int tag) override;
    void OpenAsDialog(int a, int b, int c) override;
    void SuspendGraphWindows(bool suspend, bool hide) override;
    void RedrawGateMarkers() override;
    void RedrawSectorMarkers() override;
    void StoreBeforeSave(int run) override;
    void Close() override;
    bool ActivateNavigator() override { return m_menu && m_menu->ActivateNavigator(); }
    bool LinkDeviationNavigator() override;
    QObject* DeviationWindow() override { return m_deviation; }
    bool ReloadAllRuns() override;
    /// The graph takes its layout from the stored settings again; false when it is not open.
    bool RebuildFromStore();
    /// The open graph copies its layout into the stored settings.
    void StoreLayout();

    /// Opens "Centre line deviation set-up", one window at most; its navigator link is the graph's unless
    /// \a hooks bring one.
    void ShowDeviationSetup(TDeviationHooks hooks);

    /// The controller while the module is open.
    TGraphMenu* Menu() const { return m_menu.get(); }

private slots:
    void closeSoon();

private:
    TGlobalVariables& m_globals;
    TGraphHooks m_hooks;
    std::unique_ptr<TGraphMenu> m_menu;
    QPointer<TDeviationSetup> m_deviation;
    bool m_defaultsApplied = false;
};
