#pragma once
// The third-generation Logging page: the log conditions (only when moving, continuously, or the advanced
// conditions), the log rate, the stop-logging delay and the serial output rate.
#include <QStringList>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;

class TLogRate_Frame;
class TZAVO_Info;

class TZVLLogging_Frame : public QWidget
{
    Q_OBJECT
public:
    /// threshold: the moving threshold (knots) "Only When Moving" logs above.
    TZVLLogging_Frame(TZAVO_Info& info, float threshold, QWidget* parent = nullptr);

    /// Shows the model without writing it.
    void LoadSettings();
    /// Replaces the serial output's items (the first item is index 0) without running its rule.
    void SetSerialItems(const QStringList& items);

    /// The "Log Conditions" rule: 0 only when moving, 1 continuously, 2 advanced.
    void LogConditions_RadioGroupClick(int index);
    /// When set, choosing a serial output item runs this instead of storing the item index.
    std::function<void(int index)> SerialChange;
    /// "Advanced": the log-conditions window (nothing when unset).
    std::function<void()> OpenLogOptions;

    [[nodiscard]] QGroupBox* LogConditions_GroupBox() const { return m_conditionsGroup; }
    [[nodiscard]] QButtonGroup* LogConditions_RadioGroup() const { return m_conditions; }
    [[nodiscard]] TLogRate_Frame* LogRate_Frame() const { return m_rate; }
    [[nodiscard]] QGroupBox* StopLogDelay_GroupBox() const { return m_delayGroup; }
    [[nodiscard]] QComboBox* StopLogDelay_ComboBox() const { return m_delay; }
    [[nodiscard]] QGroupBox* SerialOP_GroupBox() const { return m_serialGroup; }
    [[nodiscard]] QButtonGroup* SerialOP_Buttons() const { return m_serial; }
    [[nodiscard]] QPushButton* LogOptions_Btn() const { return m_advanced; }

private:
    void showFor(int conditions);

    TZAVO_Info& m_info;
    float m_threshold = 0.0f;
    QGroupBox* m_conditionsGroup = nullptr;
    QButtonGroup* m_conditions = nullptr;
    TLogRate_Frame* m_rate = nullptr;
    QGroupBox* m_delayGroup = nullptr;
    QComboBox* m_delay = nullptr;
    QGroupBox* m_serialGroup = nullptr;
    QButtonGroup* m_serial = nullptr;
    QPushButton* m_advanced = nullptr;
};
