#pragma once
// How the test set-up dialog's controls are bound to the test's fields (shared by its two source files).
#include "reports/uRepGenTestSetup.h"

#include <functional>

struct TRepGenSetup::Check {
    QCheckBox* Box = nullptr;
    std::function<bool&(TTestConditions&)> Field; ///< empty for a beep box
    quint8 BeepBit = 0;
};
struct TRepGenSetup::Edit {
    QLineEdit* Box = nullptr;
    std::function<double(const TTestConditions&)> Get;
    std::function<void(TTestConditions&, double)> Set;
    bool Fixed = false; ///< shown "0.00" rather than in the shortest form
    bool Whole = false;
};
struct TRepGenSetup::Radio {
    QButtonGroup* Group = nullptr;
    std::function<int(const TTestConditions&)> Get;
    std::function<void(TTestConditions&, int)> Set;
};
