#pragma once
// The small dialogs of the coastdown window: the five test ranges, the alignment aid and the replay's
// sample-rate choice.
#include "uCoastdown.h"

#include <QDialog>

#include <array>

class QCPGraph;
class QCustomPlot;
class QLineEdit;
class QRadioButton;

namespace TestPrograms
{

/// Edits the five ranges; OK checks them and refuses (with the reason) a range that cannot be tested.
class TEnterTestRangeForm : public QDialog
{
    Q_OBJECT
public:
    explicit TEnterTestRangeForm(const std::array<TTestRange, 5>& ranges, QWidget* parent = nullptr);
    /// The ranges as accepted.
    [[nodiscard]] const std::array<TTestRange, 5>& Ranges() const { return m_ranges; }
    /// Text as a range number: not an integer gives 0; then an increment of 0 becomes 10 and an end above
    /// start - increment becomes start - increment.
    [[nodiscard]] static TTestRange FixUp(const QString& start, const QString& end, const QString& increment);

    std::array<std::array<QLineEdit*, 3>, 5> Edits{};

private:
    void accept() override;
    std::array<TTestRange, 5> m_ranges;
};

/// Shows the smoothed accelerations as a dot against the centre.
class TAlignmentAidForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAlignmentAidForm(QWidget* parent = nullptr);
    void MovePoint(double y, double x);

private:
    QCustomPlot* m_chart;
    QCPGraph* m_point;
};

/// The sample rate of a file to replay: 20 or 100 Hz.
class TSampleRateForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSampleRateForm(QWidget* parent = nullptr);
    [[nodiscard]] int SampleRate() const;
    QRadioButton* Rate20;
    QRadioButton* Rate100;
};

} // namespace TestPrograms
