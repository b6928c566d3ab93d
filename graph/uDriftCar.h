#pragma once
// "Drift Meter": a dial of the current sample's drift (slip) angle, -90 to 90 degrees, on black.
#include "uDriftWindow.h"

class TAngularMeter;

class TDriftCar : public TDriftWindow
{
    Q_OBJECT
public:
    /// \a wideScreen raises the minimum size by a fifth.
    TDriftCar(const TDriftPlacement& at, bool wideScreen, QWidget* parent);
    TAngularMeter* Meter() const { return m_meter; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TAngularMeter* m_meter = nullptr;
};
