#pragma once
// "Drift G": the current sample's lateral against longitudinal acceleration as one red cross on fixed axes
// from -2 to 2 g crossing in the middle; the window keeps itself square.
#include "uDriftWindow.h"

class QCustomPlot;

class TDriftG : public TDriftWindow
{
    Q_OBJECT
public:
    TDriftG(const TDriftPlacement& at, QWidget* parent);
    /// Moves the point (g); the chart is redrawn at once.
    void SetPoint(double lateral, double longitudinal);
    QCustomPlot* Chart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCustomPlot* m_chart = nullptr;
};
