#pragma once
// Opening the set-up window of the logger a set-up run has read: the form that suits the logger's model is
// made, its frames put in place and shown; when it closes, the service writes the settings back.
#include "uZAVOSetup_Base.h"

#include <functional>
#include <memory>

class QWidget;
class TGlobalVariables;
class TLoggerLinkService;
class TLoggerSetupService;

/// What the program adds to every set-up form it opens.
struct TSetupWindowHooks {
    /// A module channel's name button (the module dialogs).
    std::function<void(TZAVOSetupBase_Form& form, int slot, int index)> OpenModuleChannelSetup;
    /// A vehicle CAN module's bit-rate button.
    std::function<void(TZAVOSetupBase_Form& form, int slot)> OpenVehicleBaudRate;
    /// The output configuration windows.
    std::function<void(TZAVOSetupBase_Form& form)> OpenOutputConfiguration;
    /// A slip-angle module's "Output Configure" button.
    std::function<void(TZAVOSetupBase_Form& form, int slot)> OpenModuleOutputConfiguration;
    /// The file routines window when one exists; nullptr otherwise.
    std::function<QWidget*()> FileRoutinesWindow;
    /// Opens the save panel of the main run (a downloaded logger memory).
    std::function<void()> SaveMainRun;
    /// The frame a display module's tab shows (the graph display's settings, the display set-up button).
    std::function<QWidget*(TZAVOSetupBase_Form& form, int slot)> MakeDisplayFrame;
};

/// The form for the logger model of the context (the speed-sensor loggers, models 5 and 6, get theirs).
[[nodiscard]] std::unique_ptr<TZAVOSetupBase_Form> MakeSetupForm(TSetupFormContext context, QWidget* parent);

/// Puts the frames into the slots of a form's pages.
void AddSetupFrames(TZAVOSetupBase_Form& form);

/// Sets the service's OpenSetupWindow: each set-up run read to its end opens its form over parent.
void InstallSetupWindow(TLoggerSetupService& service, TLoggerLinkService& link, TGlobalVariables& globals,
                        QWidget* parent, TSetupWindowHooks hooks);

/// After a configuration's logger settings were applied: the open set-up form shows the model again, and
/// the user is told to reload the output settings in the output configuration window where one applies.
void RefreshSetupForms(const TGlobalVariables& globals);
/// The same for one form.
void RefreshSetupForm(TZAVOSetupBase_Form& form, const TGlobalVariables& globals);

/// The set-up form that is open; nullptr when none.
[[nodiscard]] TZAVOSetupBase_Form* LoggerSetupForm();
