#pragma once
// Output configuration of the second-generation, entry and speed-sensor loggers: the pulse output by pulses
// per metre and maximum velocity, the 0-5 V output by its velocity at 5 V. Opening the window recomputes no
// register: the edits are filled with their signals blocked, and registers follow only the user's edits.
#include "uOutputWindow.h"

#include "loggersetup/uOutputConfig.h"

class QButtonGroup;
class QLabel;

class TOPConfig : public TOutputWindow
{
    Q_OBJECT
public:
    TOPConfig(TOutputWindowContext context, QWidget* opener, QWidget* parent = nullptr);

    bool ApplySettings() override;
    void ShowOutputsRead() override;
    void LoadFromModel();
    /// After a configuration's logger settings were applied: the pulse rate from the stored registers.
    void ReloadFromRegisters();
    [[nodiscard]] class TOPConfigTest_Form* TestWindow() const { return m_testWindow; }
    class TOPConfigTest_Form* MakeTestWindow(QWidget* owner = nullptr);

    [[nodiscard]] TProductionOutputKind ProductionKind() const override
    {
        return TProductionOutputKind::SecondGeneration;
    }
    bool PrepareProduction(QWidget* owner) override;
    void StartProductionTest() override;
    bool SetProductionValue(bool analogue, double value) override;
    void EndProductionTest() override;

    QLineEdit* F_PPM_Edit = nullptr;
    QLineEdit* F_MaxVel_Edit = nullptr;
    QLineEdit* F_KHZ_Edit = nullptr;
    QLineEdit* F_MinSpeed_Edit = nullptr;
    QLineEdit* A_MaxVel_Edit = nullptr;
    QLineEdit* A_Volts_Edit = nullptr;
    QLineEdit* A_MinSpeed_Edit = nullptr;

protected:
    void TestClick() override;

private:
    void F_PPM_EditChange();
    void F_MaxVel_EditChange();
    void A_MaxVel_EditChange();
    void UpdateFrequencyAtMax();
    [[nodiscard]] static bool validNonZero(const QLineEdit& edit);

    QPointer<class TOPConfigTest_Form> m_testWindow;
};

/// The output test of the second generation: both outputs follow a typed velocity.
class TOPConfigTest_Form : public TOutputTestWindow
{
    Q_OBJECT
public:
    explicit TOPConfigTest_Form(TOPConfig& config, QWidget* owner = nullptr);

    /// Test mode on, debug velocity 0, receiver messages on; false (the user told) when a step failed.
    bool EnterTestMode();
    /// Every step of leaving the test mode, each failure told.
    void LeaveTestMode();
    bool SendTestVelocity();
    [[nodiscard]] std::uint16_t TestVelocity() const { return m_velocity; }
    void SetUnits(OutputConfig::TTestUnit unit);

    QLineEdit* Edit1 = nullptr;
    QLabel* Units_Label = nullptr;
    QButtonGroup* Units_RadioGroup = nullptr;

protected:
    void ContinueClick() override;
    void EndTest() override;

private:
    void Edit1Change();
    void Units_RadioGroupClick(int id);

    TOPConfig& m_config;
    std::uint16_t m_velocity = 0;
    OutputConfig::TTestUnit m_unit = OutputConfig::TTestUnit::Kmh;
};
