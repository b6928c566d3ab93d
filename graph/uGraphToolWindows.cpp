// What the graph passes on to the windows it opens beside its own three: the language, and a maximise
// that places them below the main window.
#include "uCustomGraph.h"
#include "uCustomRange.h"
#include "uGraph.h"
#include "uGraphChart.h"
#include "uGraphMeasure.h"

#include "core/uSnapToMonitor.h"

bool TGraphMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType())
        (void)MaximiseBelowMainWindow(*static_cast<QWidget*>(watched), m_hooks.MainWindow);
    return QObject::eventFilter(watched, event);
}

void TGraphMenu::retranslateToolWindows()
{
    if (!m_chart) return;
    for (TGraphMeasure* window : m_chart->findChildren<TGraphMeasure*>(QString(), Qt::FindDirectChildrenOnly))
        window->Retranslate();
    for (TCustomGraph* window : m_chart->findChildren<TCustomGraph*>(QString(), Qt::FindDirectChildrenOnly))
        window->Retranslate();
}
