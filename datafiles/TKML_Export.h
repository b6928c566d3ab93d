#pragma once
// The KML export's choice window: the runs to write (the main run, and the compare runs while the graph is
// open), the start/finish and split gates and the brake-trigger presses. OK exports, Cancel does nothing.
#include "core/uGlobal_Variables.h"

#include <QDialog>

#include <array>

class QCheckBox;

class TKML_Export : public QDialog {
    Q_OBJECT
public:
    explicit TKML_Export(QWidget* parent = nullptr);

    /// Lays out the rows that apply to the loaded runs, as Execute does before showing the window.
    void Setup(const TGlobalVariables& globals, bool withCompareRuns);

    /// The box of run slot 1..4; nullptr when that run has no row.
    QCheckBox* RunBox(int slot) const;
    QCheckBox* GatesBox() const { return m_gates; }
    QCheckBox* BrakeBox() const { return m_brake; }
    /// Ticked runs, slot numbers.
    std::vector<int> TickedRuns() const;
    bool GatesTicked() const;
    bool BrakeTicked() const;

private:
    std::array<QCheckBox*, 5> m_runs{};
    QCheckBox* m_gates = nullptr;
    QCheckBox* m_brake = nullptr;
};
