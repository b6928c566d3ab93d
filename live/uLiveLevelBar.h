#pragma once
// The level-bar live window: one channel as a row of LEDs working in tenths of the shown unit, its bands
// coloured by the record's levels.
#include "uLiveWindow.h"

class TLevelIndicator;

class TLiveLevelBar : public TLiveWindow
{
    Q_OBJECT
public:
    explicit TLiveLevelBar(TZAVODataMenu& manager);
    void TakeSettings(const TZAVOLiveData& record) override;
    [[nodiscard]] TLevelIndicator& Indicator() const { return *m_indicator; }
    /// The window's fixed size.
    [[nodiscard]] static QSize FixedFrameSize() { return {273, 80}; }
    /// LEDs, range and bands from the record.
    void ApplyDisplaySettings();

protected:
    void ShowValue(double value) override;
    void ClearDisplay() override;
    [[nodiscard]] TValueStyle Style() const override { return TValueStyle::Meter; }
    [[nodiscard]] bool AlertDialogShowsRange() const override { return true; }
    void AlertsEdited() override;
    void AddSetupItems(QMenu& setup) override;
    void ShowSetupValues() override;

private:
    TLevelIndicator* m_indicator;
    TLevelBarSettings m_settings;
};
