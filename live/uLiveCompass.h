#pragma once
// The compass live window: one channel, meant for the heading, as the needle of a compass filling the
// window.
#include "uLiveWindow.h"

class TCvCompass;

class TLiveCompass : public TLiveWindow
{
    Q_OBJECT
public:
    explicit TLiveCompass(TZAVODataMenu& manager);
    [[nodiscard]] TCvCompass& Compass() const { return *m_compass; }

protected:
    void ShowValue(double value) override;
    void ClearDisplay() override;
    [[nodiscard]] TValueStyle Style() const override { return TValueStyle::Compass; }
    void resizeEvent(QResizeEvent* event) override;

private:
    TCvCompass* m_compass;
};
