/*
 * Plots one point as a red cross on a white chart with fixed axes, in a tool window that keeps
 * itself square. The constructor builds the chart with a single empty series, SetPoint replaces
 * that series' data, and the resize handler evens out the sides once construction is over.
 */
#include "uDriftG.h"

#include "platform/Translations.h"

#include <QVBoxLayout>

#include <utility>
#include <qcustomplot.h>

TDriftG::TDriftG(const TDriftPlacement& at, QWidget* parent) : TDriftWindow(QStringLiteral("Drift G"), parent)
{
    setWindowTitle(Translations::tr("IDS_DRIFTGCAPTION"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chart = new QCustomPlot(this);
    layout->addWidget(m_chart);
    m_chart->setBackground(Qt::white);
    m_chart->setInteractions(QCP::Interactions());
    m_chart->legend->setVisible(false);
    m_chart->xAxis->setRange(-2, 2);
    m_chart->yAxis->setRange(-2, 2);
    m_chart->xAxis2->setVisible(false);
    m_chart->yAxis2->setVisible(false);
    // The axes cross at the centre: two lines through 0 carry them across the plot.
    for (const auto& [from, to] : {std::pair{QPointF(-2, 0), QPointF(2, 0)}, std::pair{QPointF(0, -2), QPointF(0, 2)}}) {
        auto* line = new QCPItemStraightLine(m_chart);
        line->point1->setCoords(from);
        line->point2->setCoords(to);
        line->setPen(QPen(Qt::black));
    }
    QCPGraph* series = m_chart->addGraph();
    series->setName(QStringLiteral("Series1"));
    series->setLineStyle(QCPGraph::lsNone);
    series->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, QPen(Qt::red, 1), Qt::NoBrush, 6));
    applyStoredPlace(DefaultDriftGPlace(at), true);
    // A stored place need not be square: 260 by 250 opens as 260 by 260.
    const int side = std::max(width(), height());
    resize(side, side);
    m_creating = false;
}

void TDriftG::SetPoint(double lateral, double longitudinal)
{
    m_chart->graph(0)->setData({lateral}, {longitudinal}, true);
    // Queued, so several points set before the event loop runs share one redraw.
    m_chart->replot(QCustomPlot::rpQueuedReplot);
}

void TDriftG::resizeEvent(QResizeEvent* event)
{
    TDriftWindow::resizeEvent(event);
    // The resize below brings a further resize event, which ends here because the sides are equal
    // by then.
    if (m_creating || width() == height()) return;
    if (height() < width())
        resize(height(), height());
    else
        resize(width(), width());
}
