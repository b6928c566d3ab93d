#pragma once
// Output configuration of the third-generation loggers: the pulse output by pulses per metre and maximum
// velocity, two analogue outputs with a free source and scale (written and read back), and the level output
// from firmware revision 34. Opening the window leaves the outputs' registers and values as they are (the
// edits are filled with their signals blocked; registers are worked out only from the user's edits); only
// the level output's source is settled in the model: an index past the list becomes "Logging State" and a
// module channel entry gives the model its channel name and module serial number.
#include "uOutputWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;

class TZVLOPConfig : public TOutputWindow
{
    Q_OBJECT
public:
    static constexpr int LevelRevision = 34;

    TZVLOPConfig(TOutputWindowContext context, QWidget* opener, QWidget* parent = nullptr);

    bool ApplySettings() override;
    void ShowOutputsRead() override;
    /// The model into the edits.
    void LoadFromModel();

    /// The test window while one is open.
    [[nodiscard]] class TZVLOPConfigTest* TestWindow() const { return m_testWindow; }
    /// Makes the test window when there is none (Apply first when edits are pending); returns it.
    class TZVLOPConfigTest* MakeTestWindow(QWidget* owner = nullptr);

    QLineEdit* F_PPM_Edit = nullptr;
    QLineEdit* F_MaxVel_Edit = nullptr;
    QLineEdit* F_KHZ_Edit = nullptr;
    QLineEdit* F_MinSpeed_Edit = nullptr;
    QComboBox* An1_ComboBox = nullptr;
    QComboBox* An2_ComboBox = nullptr;
    QLineEdit* An15volt_Edit = nullptr;
    QLineEdit* An10volt_Edit = nullptr;
    QLineEdit* An25volt_Edit = nullptr;
    QLineEdit* An20volt_Edit = nullptr;
    QGroupBox* Level_Group = nullptr;
    QComboBox* L_Source_ComboBox = nullptr;
    QComboBox* L_Condition_ComboBox = nullptr;
    QLineEdit* L_Value_Edit = nullptr;
    QLineEdit* L_Hyst_Edit = nullptr;
    QLabel* L_HysteresisValue_Label = nullptr;

    [[nodiscard]] TProductionOutputKind ProductionKind() const override
    {
        return TProductionOutputKind::ThirdGeneration;
    }
    bool PrepareProduction(QWidget* owner) override;
    void StartProductionTest() override;
    bool SetProductionValue(bool analogue, double value) override;
    void EndProductionTest() override;

protected:
    void TestClick() override;

private:
    void buildFrequency();
    void buildAnalogue(int output);
    void buildLevel();
    void fillLevelSources();
    void F_PPM_EditChange();
    void F_MaxVel_EditChange();
    void updateFrequencyAtMax();
    void An1_ComboBoxChange(int output);
    void voltEdited(QLineEdit& edit);
    void L_Source_ComboBoxChange();
    /// The source entry shown into the model's level output (index, "Logging State" condition, module
    /// channel identity).
    void levelSourceToModel();
    void L_Condition_ComboBoxChange();
    void L_Value_EditChange(QLineEdit& edit);
    void applyCheck();
    [[nodiscard]] bool levelShown() const;
    void showAnalogue(int output, const OutputBlocks::TZVLAnalogueValues& values);

    std::array<QLabel*, 4> m_unitLabels{};
    QPointer<class TZVLOPConfigTest> m_testWindow;
};

/// The output test of the third generation: the logger follows a value typed in the source's unit.
class TZVLOPConfigTest : public TOutputTestWindow
{
    Q_OBJECT
public:
    explicit TZVLOPConfigTest(TZVLOPConfig& config, QWidget* owner = nullptr);

    /// Forces Edit1's value onto the outputs; false (the user told) when it is no number or not written.
    bool SendTestValue();
    /// Enters the test mode; false (the user told) when the logger or receiver did not answer.
    bool EnterTestMode();

    QLineEdit* Edit1 = nullptr;

protected:
    void ContinueClick() override;
    void EndTest() override;

private:
    TZVLOPConfig& m_config;
};
