#pragma once
// The split names dialog: one line per split gate, written into the gates' names only on OK.
#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLineEdit;
struct TSplitInfo;

class TSetSplitNames : public QDialog
{
    Q_OBJECT
public:
    /// Edits the names of splits 1..\a splitCount of \a gates (fewer when the gate table is shorter);
    /// \a gates must outlive the dialog.
    TSetSplitNames(TSplitInfo& gates, int splitCount, QWidget* parent = nullptr);

    /// The edit of split \a n (1-based), or nullptr.
    QLineEdit* NameEdit(int n) const;
    QDialogButtonBox* Buttons() const { return m_buttons; }

    /// Writes every edited name into its split gate (what OK does before the dialog closes).
    void WriteNames();

private:
    TSplitInfo& m_gates;
    QList<QLineEdit*> m_edits; ///< split n at index n - 1
    QDialogButtonBox* m_buttons = nullptr;
};
