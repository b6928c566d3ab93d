#pragma once
// The route export's small window: a list of export rates that suit the file's log rate. Choosing one runs
// the export (through the handler the owner sets) at once.
#include <QDialog>

#include <functional>

class QComboBox;

class TAutoRoute : public QDialog {
    Q_OBJECT
public:
    /// \a logRate decides the entries offered.
    explicit TAutoRoute(double logRate, QWidget* parent = nullptr);

    QComboBox* ExportRateBox() const { return m_rates; }
    /// Runs for the chosen entry; the window closes when it returns true.
    std::function<bool(int entry)> ExportRate_ComboBoxChange;

private:
    QComboBox* m_rates = nullptr;
};
