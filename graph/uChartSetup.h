#pragma once
// The chart set-up: the chart's four margins and the line width of every trace.
#include <QDialog>

class QSpinBox;

/// What the chart set-up edits.
struct TChartLayout {
    int Left = 3, Right = 3, Top = 3, Bottom = 3; ///< pixels
    int LineWidth = 1;                            ///< pixels
};

class TChartSetup : public QDialog
{
    Q_OBJECT
public:
    TChartSetup(const TChartLayout& layout, QWidget* parent = nullptr);
    /// The values as the dialog shows them now.
    TChartLayout Layout() const;

    QSpinBox* Field(int index) const { return m_fields[index]; } ///< left, right, top, bottom, line width

private:
    QSpinBox* m_fields[5] = {};
};
