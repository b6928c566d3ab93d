#pragma once
// The text live window: one channel as a number on seven-segment digits with a chosen count of digits and
// decimals and chosen colours; the digits follow the window's size.
#include "uLiveWindow.h"

class TCvDigitGroup;

class TLiveText : public TLiveWindow
{
    Q_OBJECT
public:
    explicit TLiveText(TZAVODataMenu& manager);

    void TakeSettings(const TZAVOLiveData& record) override;
    [[nodiscard]] TCvDigitGroup& Digits() const { return *m_digits; }

protected:
    void ShowValue(double value) override;
    void ClearDisplay() override;
    [[nodiscard]] TValueStyle Style() const override { return TValueStyle::Text; }
    void AddSetupItems(QMenu& setup) override;
    void ShowSetupValues() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void acceptDigits(const QString& text);
    void acceptDecimals(const QString& text);
    void chooseFontColour();
    void chooseBackgroundColour();
    void setBackgroundColour(const QColor& colour);

    TCvDigitGroup* m_digits;
};
