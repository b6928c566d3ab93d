#pragma once
// The angular-meter live window: one channel as a needle on a dial whose zones show the record's levels.
#include "uLiveWindow.h"

class TAngularMeter;

class TLiveMeter : public TLiveWindow
{
    Q_OBJECT
public:
    explicit TLiveMeter(TZAVODataMenu& manager);
    void TakeSettings(const TZAVOLiveData& record) override;
    [[nodiscard]] TAngularMeter& Meter() const { return *m_meter; }
    /// The dial's range and zones from the record.
    void ApplyDisplaySettings();

protected:
    void ShowValue(double value) override;
    void ClearDisplay() override;
    [[nodiscard]] TValueStyle Style() const override { return TValueStyle::Meter; }
    [[nodiscard]] bool AlertDialogShowsRange() const override { return true; }
    void AlertsEdited() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TAngularMeter* m_meter;
    TMeterSettings m_settings;
};
