#pragma once
// The slip-angle sensor's output test: after the warning, four values (frequency 1 and 2, analogue 1 and
// 2) forced onto the outputs, in logger mode through the test value cells with the receiver's position
// message on, in module mode through the module's test addresses. Closing always ends the test.
#include "uOutputWindow.h"

#include <array>

class QLabel;
class TZVS_RNOPConfig;

class TZVS_RNOPConfigTest : public TOutputTestWindow
{
    Q_OBJECT
public:
    explicit TZVS_RNOPConfigTest(TZVS_RNOPConfig& config, QWidget* owner = nullptr);

    [[nodiscard]] QAction* Continue_Item() const { return Apply_Item(); }
    [[nodiscard]] QAction* Close_Item() const { return TBItem1(); }

    /// Logger mode: the receiver's position message on; false (the user told) when it was not.
    bool StartTest();
    /// The four values onto the outputs; false (the user told) when a write failed.
    bool SendTestValues();
    /// Ends the test: every step tried, each failure told.
    void StopTest();

    std::array<QLineEdit*, 4> Val{};
    std::array<QLabel*, 4> Channel{};
    std::array<QLabel*, 2> StatusPanels{};

protected:
    void ContinueClick() override;
    void EndTest() override;

private:
    void ValChange(int tag);
    void status(const QString& first, const QString& second);
    /// Values of Val1..Val4 as the unit takes them (speeds in km/h); nothing when one holds no number.
    [[nodiscard]] std::optional<std::array<float, 4>> values() const;

    TZVS_RNOPConfig& m_config;
    bool m_copying = false;
};
