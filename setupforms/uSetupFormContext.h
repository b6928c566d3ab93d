#pragma once
// What a logger set-up form works with: the open read session (settings model and transfers), the global
// state with the logger's identity, the link's command layers for the health check and the clock, and what
// the program around the form must do for it.
#include <QString>

#include <functional>

class QWidget;
class TCommandLayer;
class TComms;
class TGPSCommands;
class TGlobalVariables;
class TLoggerCommands;
class TLoggerSetup;

/// What the program does for a set-up form; an empty hook does nothing.
struct TSetupFormHooks {
    /// The write-back when the form has closed: true when the set-up is over (written, or given up by the
    /// user); false to show the form again with its edits.
    std::function<bool()> EndSetup;
    /// The file routines window when one exists (visible or not); nullptr otherwise.
    std::function<QWidget*()> FileRoutinesWindow;
    /// Opens the save panel of the main run (a downloaded logger memory).
    std::function<void()> SaveMainRun;
};

struct TSetupFormContext {
    TLoggerSetup& Session;
    TGlobalVariables& Globals;
    TCommandLayer& Layer;
    TLoggerCommands& Commands;
    TGPSCommands& GPS;
    TComms& Comms;
    TSetupFormHooks Hooks;
};
