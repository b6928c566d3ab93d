#pragma once
// The numerical live window: one channel as text on an LED matrix, the window as big as the matrix, whose
// LED count follows the channel (15 for positions, 14 for analogue and extra channels, 11 otherwise).
#include "uLiveWindow.h"

class TCvMatrix;

class TLiveMatrix : public TLiveWindow
{
    Q_OBJECT
public:
    explicit TLiveMatrix(TZAVODataMenu& manager);

    /// The window's size with a matrix of leds cells.
    [[nodiscard]] static QSize FrameSizeFor(int leds);
    [[nodiscard]] TCvMatrix& Matrix() const { return *m_matrix; }

protected:
    void NewLiveData() override;
    void ExtraChannelData() override;
    void ShowValue(double value) override;
    void ClearDisplay() override;
    [[nodiscard]] TValueStyle Style() const override { return TValueStyle::Numerical; }
    [[nodiscard]] QList<int> SerialStatusTags() const override { return {100, 101, 107}; }

private:
    void fitToTag();

    TCvMatrix* m_matrix;
    int m_lastTag = 0;
    QString m_pendingText;
};
