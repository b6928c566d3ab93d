#pragma once
// "Report Generator Setup": the modal dialog that edits every field of the test (start, end and line
// conditions, options, the twenty speed columns). It fills from the test when made and after "Load Set-Up",
// and writes to it only on "Apply" or "Save Set-Up"; closing any other way changes nothing.
#include "reports/uRepGenModel.h"
#include "reports/uTestSetupRules.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;

/// What the dialog asks of the report generator; each may stay empty.
struct TRepGenSetupHooks {
    /// "Save Set-Up": saves the test as a file the user names (the name, empty when cancelled).
    std::function<QString()> SaveSetUp;
    /// "Load Set-Up": the configuration dialog in load mode.
    std::function<void()> LoadSetUp;
    /// The grid reset after the comment rows changed.
    std::function<void()> ResetGrid;
    /// The gates' texts: start/finish and finish ("not defined" when unset).
    std::function<QString()> StartFinishText;
    std::function<QString()> FinishText;
};

class TRepGenSetup : public QDialog
{
    Q_OBJECT
public:
    TRepGenSetup(TRepGenModel& model, TRepGenSetupHooks hooks, QWidget* parent = nullptr);
    ~TRepGenSetup() override;

    /// Fills every control from the test.
    void ShowConditions();
    /// Writes every control into the test.
    void ApplyControls();
    /// "Apply": writes the controls and closes; false when the user kept the dialog open.
    bool ApplyClick();

    [[nodiscard]] bool Modified() const { return m_modified; }
    [[nodiscard]] bool UnitsChanged() const { return m_unitsChanged; }

    /// Controls by object name, for the report generator and tests.
    template <class T>
    [[nodiscard]] T* Control(const QString& objectName) const
    {
        return findChild<T*>(objectName);
    }
    [[nodiscard]] QCheckBox* SpeedColumnUse(int n) const { return m_columns[size_t(n - 1)].Use; }
    /// "Auto Generate" with its dialog's values applied (tests and the dialog's Apply).
    void ApplyGeneratedColumns(int type, const std::vector<TestSetup::TGeneratedColumn>& columns);

private:
    struct SpeedColumnControls {
        QComboBox* Type = nullptr;
        QLineEdit* Start = nullptr;
        QLineEdit* End = nullptr;
        QLineEdit* Name = nullptr;
        QCheckBox* Use = nullptr;
    };
    struct Check;
    struct Edit;
    struct Radio;

    void build();
    QWidget* buildConditionTab(int tab);
    QWidget* buildOptionsTab();
    QWidget* buildSpeedColumnTab(int first);
    QCheckBox* addCheck(const char* name, const char* key, QWidget* parent);
    QLineEdit* addEdit(const char* name, QWidget* parent, bool whole = false);
    /// A check box or a decimal edit bound to its field of the test.
    QCheckBox* bindCheck(const char* name, const char* key, std::function<bool&(TTestConditions&)> field, QWidget* parent);
    QLineEdit* bindEdit(const char* name, double TTestConditions::*member, QWidget* parent, bool fixed = false);
    void speedUseClicked(int n, bool on);
    void setAllSpeedColumns(bool on);
    void autoGenerateClick();
    void autoSaveClicked();
    void changeAutoSaveName();
    void chooseFormat();
    void showAutoSaveName();
    void repeatStep(int step);
    void loadClick();
    void saveClick();
    [[nodiscard]] bool confirmGridReset();

    TRepGenModel& m_model;
    TRepGenSetupHooks m_hooks;
    bool m_modified = false;
    bool m_unitsChanged = false;
    bool m_filling = false;
    QChar m_decimalSeparator;
    // What the options tab shows of the auto-save until Apply.
    QString m_autoSaveBase;
    int m_autoSaveIndex = 0;
    quint8 m_autoSaveFormat = 0;

    QTabWidget* m_tabs = nullptr;
    std::vector<Check> m_checks;
    std::vector<Edit> m_edits;
    std::vector<Radio> m_radios;
    std::array<SpeedColumnControls, TTestConditions::SpeedColumnCount> m_columns{};
    QLineEdit* m_repeat = nullptr;
    QSpinBox* m_comments = nullptr;
    QLineEdit* m_rowCount = nullptr;
    QLineEdit* m_autoSaveName = nullptr;
    QLineEdit* m_autoSaveFormatText = nullptr;
};
