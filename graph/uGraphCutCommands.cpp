// The graph controller's Edit Data commands and the custom graph item: cutting the runs at the chart cursor
// or between two points marked on the chart. The cut itself is plain logic that checks every run before it
// changes any, so a refused cut leaves the runs as they were; the controller only rebuilds what was cut.
#include "uGraph.h"

#include "uGraphChart.h"
#include "uGraphMenu_Cut.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QMenu>

void TGraphMenu::addEditDataItems()
{
    auto add = [this](const char* name, const char* key, auto slot) { return addPopupItem(name, key, slot); };
    m_popup->addSeparator();
    add("CutBeforeCursor_Item", "IDS_CUTBEFORECURSOR", [this] { CutBefore(); });
    add("CutAfterCursor_Item", "IDS_CUTAFTERCURSOR", [this] { CutAfter(); });
    add("CutBetween_Item", "IDS_CUTBETWEEN", [this] { ArmCutBetween(); });
    m_popup->addSeparator();
    add("CustomGraph_Item", "IDS_CUSTOMGRAPH", [this] { ShowCustomGraph(); });
}

namespace
{

// Run 1's sample under the chart cursor; -1 when the cursor is outside the run, which every cut refuses.
int cursorSample(const TGraphModel& model, const TGraphChart* chart)
{
    if (chart == nullptr || !model.RunExists(1)) return -1;
    const std::optional<TSampleAt> at = model.SampleIndexAt(1, chart->CursorX());
    return at && at->Inside() ? at->Index : -1;
}

} // namespace

void TGraphMenu::rebuildAfterCut(const std::array<bool, 5>& runsCut)
{
    if (m_chart) m_chart->UndoZoom();
    // The grid is frozen to all rows while the runs are built again, then shows the chosen rows again.
    const bool selectedOnly = m_globals.GraphModuleData.ShowSelectedOnly;
    if (selectedOnly) SetShowSelected(false);
    for (int r = 1; r <= RunCount; ++r)
        if (runsCut[size_t(r)]) BuildRun(r);
    if (selectedOnly) SetShowSelected(true);
    RefreshAtCursor(false);
}

namespace
{

void reportRefusal(QWidget* parent, const TCutResult& result, MessageKind kind)
{
    dialogs().message(parent, kind, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                      Translations::tr(result.MessageKey.toLatin1().constData()), QMessageBox::Ok);
}

} // namespace

void TGraphMenu::CutBefore()
{
    if (!m_model.RunExists(1)) return;
    const TCutResult result = CutBeforeCursor(m_globals, cursorSample(m_model, m_chart.get()));
    if (result.Status != TCutStatus::Done) return reportRefusal(m_chart.get(), result, MessageKind::Error);
    rebuildAfterCut(result.RunsCut);
}

void TGraphMenu::CutAfter()
{
    if (!m_model.RunExists(1)) return;
    const TCutResult result = CutAfterCursor(m_globals, cursorSample(m_model, m_chart.get()));
    if (result.Status != TCutStatus::Done) return reportRefusal(m_chart.get(), result, MessageKind::Error);
    rebuildAfterCut(result.RunsCut);
}

void TGraphMenu::ArmCutBetween()
{
    if (!m_model.RunExists(1) || !m_model.GraphData) return;
    m_model.GraphData->CutStartSet = false;
    m_model.GraphData->CutBetweenMode = true;
    inform(Translations::tr("IDS_STARTCUTBETWEEN"));
    if (m_chart) m_chart->setFocus();
}

void TGraphMenu::CutBetweenPoints()
{
    if (!m_model.GraphData) return;
    TGraphData& data = *m_model.GraphData;
    data.CutBetweenMode = false;
    data.CutStartSet = false;
    const TCutResult result = ::CutBetweenPoints(m_globals, data.CutStart, data.CutEnd);
    if (result.Status != TCutStatus::Done)
        return reportRefusal(m_chart.get(), result, MessageKind::Information);
    rebuildAfterCut(result.RunsCut);
}

void TGraphMenu::MarkCutPoint()
{
    if (!m_model.GraphData || !m_model.GraphData->CutBetweenMode) return;
    TGraphData& data = *m_model.GraphData;
    const int sample = cursorSample(m_model, m_chart.get());
    if (!data.CutStartSet) {
        data.CutStart = sample;
        data.CutStartSet = true;
        inform(Translations::tr("IDS_ENDCUTBETWEEN"));
        return;
    }
    data.CutEnd = sample;
    CutBetweenPoints();
}

void TGraphMenu::CutKey(bool shift, bool ctrl)
{
    // Ctrl+Shift+X does nothing.
    const char* name = shift && !ctrl   ? "CutBeforeCursor_Item"
                       : ctrl && !shift ? "CutAfterCursor_Item"
                       : !ctrl          ? "CutBetween_Item"
                                        : nullptr;
    if (name == nullptr) return;
    if (QAction* item = Item(QString::fromLatin1(name)); item != nullptr && item->isEnabled())
        item->trigger();
}
