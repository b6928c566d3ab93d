#pragma once
// The module dialogs of a logger set-up form: a module tab's name buttons open the channel dialogs with the
// live value running, a vehicle CAN module's bit-rate button opens its bit-rate dialog (the "Other" rate from
// the bit-timing calculator). Each form keeps its own dialogs for as long as it lives.
#include "uSetupWindow.h"

class TModuleSetupWindows;

/// Sets the hooks through which every set-up form opens the module dialogs.
void InstallModuleDialogs(TSetupWindowHooks& hooks);

/// The module dialogs of a form, made on first use and freed with the form.
[[nodiscard]] TModuleSetupWindows& ModuleDialogsOf(TZAVOSetupBase_Form& form);
