#pragma once
// Opening a range of the report generator's run (run slot 0) as a run of the graph: the samples copied into
// the chosen run slot, and the small dialog that asks which run it becomes.
#include <QDialog>

class TGlobalVariables;

/// Copies samples \a first..\a last of run slot 0 (every channel, with the slot's rate, names and offsets)
/// into run slot \a run (1..4). The range is kept inside slot 0's samples; false, and nothing copied, when
/// it holds none of them.
[[nodiscard]] bool CopyReportRangeToRun(TGlobalVariables& globals, int first, int last, int run);

/// "Open As": five buttons, Main Run (1), Compare Run 1..3 (2..4) and Cancel (0).
class TOpenAsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TOpenAsDialog(QWidget* parent = nullptr);
    /// The run chosen; 0 when cancelled.
    int Run() const { return m_run; }

private:
    int m_run = 0;
};
