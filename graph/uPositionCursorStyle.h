#pragma once
// The small dialog that sets each run's position-cursor symbol and colour on the map.
#include "uGraphData.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

class TPositionCursorStyleForm : public QDialog
{
    Q_OBJECT
public:
    TPositionCursorStyleForm(const std::array<int, RunCount + 1>& styles,
                             const std::array<QRgb, RunCount + 1>& colours, QWidget* parent = nullptr);
    /// The chosen style (0..9) and colour of runs 1..4 (index 0 unused).
    std::array<int, RunCount + 1> Styles() const;
    std::array<QRgb, RunCount + 1> Colours() const { return m_colours; }

    QComboBox* StyleBox(int run) const { return m_boxes[size_t(run)]; }
    void SetColour(int run, QRgb colour);

private:
    std::array<QComboBox*, RunCount + 1> m_boxes{};
    std::array<QPushButton*, RunCount + 1> m_buttons{};
    std::array<QRgb, RunCount + 1> m_colours{};
};
