#pragma once
// The log-rate group the logging frames embed: the list whose items carry their log-rate codes, and the
// warning that turns red for any rate but the first. The forms fill the list and may take over its change.
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class TSetupLog;

class TLogRate_Frame : public QWidget
{
    Q_OBJECT
public:
    explicit TLogRate_Frame(TSetupLog& log, QWidget* parent = nullptr);

    /// One list item: its text and the log-rate code it stores.
    using TItem = std::pair<QString, int>;
    /// Fills the list without running its rule.
    void SetItems(const std::vector<TItem>& items);
    /// Selects the item of code without running the rule (nothing selected for a code not listed).
    void ShowCode(int code);

    /// The frame's rule for the chosen item: the warning's colour and the stored code.
    void LogRate_ComboBoxChange(int index);
    /// When set, a change of the list runs this instead of the frame's rule (the form's own rule).
    std::function<void(int index)> Change;

    [[nodiscard]] QGroupBox* LogRate_GroupBox() const { return m_group; }
    [[nodiscard]] QComboBox* LogRate_ComboBox() const { return m_list; }
    [[nodiscard]] QLabel* LogRateWarning_Label() const { return m_warning; }

private:
    TSetupLog& m_log;
    QGroupBox* m_group = nullptr;
    QComboBox* m_list = nullptr;
    QLabel* m_warning = nullptr;
};
