#pragma once
// "Log Only When Moving" and the stop-logging delay of the second-generation and entry loggers.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class TSetupLog;

/// The five stop-delay items (0, 1, 2, 5, 10 seconds), each carrying its code.
[[nodiscard]] QComboBox* MakeStopDelayList(QWidget* parent);

class TInternalRAM_Frame : public QWidget
{
    Q_OBJECT
public:
    /// unitType decides whether the stop delay is ever shown (not on unit types 36 and 50).
    TInternalRAM_Frame(TSetupLog& log, int unitType, QWidget* parent = nullptr);

    /// Shows the model without writing it.
    void LoadSettings();

    [[nodiscard]] QCheckBox* LogOnlyWhenMoving_CheckBox() const { return m_whenMoving; }
    [[nodiscard]] QGroupBox* StopLogDelay_GroupBox() const { return m_delayGroup; }
    [[nodiscard]] QComboBox* StopLogDelay_ComboBox() const { return m_delay; }

private:
    void LogOnlyWhenMoving_CheckBoxClick(bool checked);
    void StopLogDelay_ComboBoxChange(int index);

    TSetupLog& m_log;
    int m_unitType = 0;
    QCheckBox* m_whenMoving = nullptr;
    QGroupBox* m_delayGroup = nullptr;
    QComboBox* m_delay = nullptr;
};
