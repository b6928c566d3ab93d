#pragma once
// The graph service as the main window sees it, with the post-processing items added to the graph's pop-up
// menu once the module exists ("Generate New Channel" opens the maths-channel dialog). Every command is
// passed on to the graph service unchanged.
#include "uGraphService.h"

class TPostProcessingService;

class TGraphWithPostItems : public IGraphService
{
public:
    /// \a graph and \a post must outlive this.
    TGraphWithPostItems(TGraphService& graph, TPostProcessingService& post) : m_graph(graph), m_post(post) {}

    bool Exists() const override { return m_graph.Exists(); }
    void Create() override;
    void ShowGraph() override;
    void LoadRun(int tag) override { m_graph.LoadRun(tag); }
    void OpenAsDialog(int a, int b, int c) override;
    void SuspendGraphWindows(bool suspend, bool hide) override { m_graph.SuspendGraphWindows(suspend, hide); }
    void RedrawGateMarkers() override { m_graph.RedrawGateMarkers(); }
    void RedrawSectorMarkers() override { m_graph.RedrawSectorMarkers(); }
    void StoreBeforeSave(int run) override { m_graph.StoreBeforeSave(run); }
    void Close() override { m_graph.Close(); }
    bool ActivateNavigator() override { return m_graph.ActivateNavigator(); }
    bool LinkDeviationNavigator() override { return m_graph.LinkDeviationNavigator(); }
    QObject* DeviationWindow() override { return m_graph.DeviationWindow(); }
    bool ReloadAllRuns() override { return m_graph.ReloadAllRuns(); }

private:
    void addItems();

    TGraphService& m_graph;
    TPostProcessingService& m_post;
};
