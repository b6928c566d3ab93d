#pragma once
// The column set-up: the modal dialog in which the user chooses what one results column shows (parameter,
// label, multiplier and offset, one statistic, the average and deviation rows), or for a text parameter at
// which rows the text goes in. The list and its rules are uColumnSetupRules'; "OK" writes the column record
// and the report generator does the grid's part.
#include "reports/uColumnSetupRules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TColumnSetupForm : public QDialog
{
    Q_OBJECT
public:
    /// Fills the controls from \a column; it is written back only by OK.
    TColumnSetupForm(const TColumnListSources& sources, TColumnData& column, QWidget* parent = nullptr);

    /// The item chosen and whether anything was changed since the dialog was filled.
    [[nodiscard]] const TColumnParameterList& List() const { return m_list; }
    [[nodiscard]] bool Modified() const { return m_modified; }
    /// Enables the controls the parameter at \a item allows.
    void ApplyOptionRules(int item);

    // The controls, for the report generator and tests.
    [[nodiscard]] QComboBox* ParameterListBox() const { return m_parameter; }
    [[nodiscard]] QPlainTextEdit* ColumnLabel() const { return m_label; }
    [[nodiscard]] QLineEdit* MultiplierEdit() const { return m_multiplier; }
    [[nodiscard]] QLineEdit* OffsetEdit() const { return m_offset; }
    [[nodiscard]] QCheckBox* OptionBox(ColumnSetup::Option option) const { return m_options[size_t(option)]; }
    [[nodiscard]] QCheckBox* AutoInsertBox(int tag) const { return m_autoText[size_t(tag)]; }
    [[nodiscard]] QWidget* OptionsPanel() const { return m_optionsPanel; }
    [[nodiscard]] QWidget* GenerateLinePanel() const { return m_generatePanel; }
    [[nodiscard]] QPushButton* OKButton() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fill();
    void showPanels(int kind);
    void parameterChanged(int item);
    void optionClicked(ColumnSetup::Option option, bool on);
    void autoTextClicked(int tag, bool on);
    void okClick();

    TColumnListSources m_sources;
    TColumnData& m_column;
    TColumnParameterList m_list;
    quint8 m_autoTextBits = 0;
    bool m_modified = false;
    bool m_filling = false;
    QChar m_decimalSeparator;

    QComboBox* m_parameter = nullptr;
    QPlainTextEdit* m_label = nullptr;
    QLineEdit* m_multiplier = nullptr;
    QLineEdit* m_offset = nullptr;
    QLabel* m_multiplierLabel = nullptr;
    QLabel* m_offsetLabel = nullptr;
    QWidget* m_optionsPanel = nullptr;
    QGroupBox* m_generatePanel = nullptr;
    std::array<QCheckBox*, ColumnSetup::OptionCount> m_options{};
    std::array<QCheckBox*, 4> m_autoText{};
    QPushButton* m_ok = nullptr;
};
