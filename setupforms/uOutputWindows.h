#pragma once
// Opening the output configuration window that suits the connected unit from a set-up form's "Output
// Configure": the third generation's window for models 1 and 2, the slip-angle sensor's for model 9 and the
// slip-sensor unit types of model 0, the second generation's for the other units of model 0 and for models 3
// to 6. Each window is made once per set-up form and offers the production test in production mode.
#include "uProductionTest.h"

class QWidget;
class TGlobalVariables;
class TOutputWindow;
struct TSetupWindowHooks;
class TZAVOSetupBase_Form;

/// Which window a unit gets.
enum class TOutputWindowKind { None, SecondGeneration, ThirdGeneration, SlipSensor };
[[nodiscard]] TOutputWindowKind OutputWindowKind(int model, int unitType);

/// What the production test needs when it is offered (ProductionMode false: not offered).
struct TOutputWindowOptions {
    TProductionInstall Production;
    QWidget* MainWindow = nullptr;
};

/// Opens (or shows again) the form's output window; nullptr when the unit has none or the set-up run has no
/// transfer.
TOutputWindow* OpenOutputWindow(TZAVOSetupBase_Form& form, const TOutputWindowOptions& options);

/// Opens the slip-angle sensor's window in module mode for the module in slot (its grid's "Output Configure");
/// nullptr when the set-up run has no transfer or the slot is out of range.
class TZVS_RNOPConfig* OpenModuleOutputWindow(TZAVOSetupBase_Form& form, int slot);

/// The production test's view of an output window (owned by the window).
[[nodiscard]] IProductionOutputs* ProductionOutputs(TOutputWindow& window);

/// The production test's settings for the connected unit: production mode, the ini beside the program, the
/// unit kind's part numbers, the sheet folder setting.
[[nodiscard]] TProductionInstall ProductionInstallFor(const TGlobalVariables& globals);

/// Sets the hooks' OpenOutputConfiguration ("Output Configure" opens the window that suits the unit) and
/// OpenModuleOutputConfiguration (a slip-angle module's grid button).
void InstallOutputWindows(TSetupWindowHooks& hooks, const TGlobalVariables& globals, QWidget* mainWindow);
