#pragma once
// "Results Format": the choice of a results file's kind. Clicking a kind closes the dialog at once with that
// kind's number (1 text, 2 CSV, 3 Excel, 4 HTML, 5 Word); closing it otherwise gives 0. The report
// generator's Save Results and the auto-save set-up both ask through it.
#include <QDialog>

class QButtonGroup;
class QRadioButton;

class TResultsFormat : public QDialog
{
    Q_OBJECT
public:
    explicit TResultsFormat(QWidget* parent = nullptr);

    /// The radio button of kind 1..5; nullptr for any other number.
    [[nodiscard]] QRadioButton* Item(int kind) const;

    /// Shows the dialog modally and returns 1..5, or 0 when it was closed without a choice.
    static int Choose(QWidget* parent);

private:
    QButtonGroup* m_group = nullptr;
};
