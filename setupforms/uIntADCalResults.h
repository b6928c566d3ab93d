#pragma once
// The outcome of the internal A/D calibration: each channel's 5 V and 12 V readings against their limits,
// readings outside the limits in red, and PASS or FAIL. One window at a time, made on demand and reused
// while it exists; closing it frees it.
#include <QDialog>

#include <array>

class QLabel;
class QTableWidget;

/// What the calibration measured and the limits it judged by.
struct TIntADCalReadings {
    std::array<double, 4> Five{};
    std::array<double, 4> Twelve{};
    double FiveMax = 0;
    double FiveMin = 0;
    double TwelveMax = 0;
    double TwelveMin = 0;
};

class TIntADCalResults : public QDialog
{
    Q_OBJECT
public:
    /// The window while it exists, made (without parent, freed on close) when it does not.
    static TIntADCalResults& Instance();
    /// The window when it exists, otherwise nullptr.
    static TIntADCalResults* Existing();

    /// Fills the grid and the labels; true when every reading is within its limits (both included).
    bool ShowResults(const TIntADCalReadings& readings);

private:
    TIntADCalResults();
    ~TIntADCalResults() override;

    QTableWidget* m_grid = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_fiveMax = nullptr;
    QLabel* m_fiveMin = nullptr;
    QLabel* m_twelveMax = nullptr;
    QLabel* m_twelveMin = nullptr;
};
