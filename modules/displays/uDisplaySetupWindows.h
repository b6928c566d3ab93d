#pragma once
// The display frames of the logger set-up forms: the graph display's settings frame on its tab, and the
// button that reads the multi-function display and opens its set-up window (the form hidden meanwhile).
#include "config/uConfigFile.h"

#include "setupforms/uSetupWindow.h"

#include <functional>
#include <optional>

/// What the display set-up window needs from the program beyond the set-up form.
struct TDisplaySetupServices {
    /// The lines of the logger's "[ZAVO Options]" section for a saved display file; nullopt (message set)
    /// when the logger's settings cannot be read.
    std::function<std::optional<QStringList>(QString& message)> SaveLoggerOptions;
    /// Checks (apply false) or applies (apply true) a loaded file's logger section; empty when fine.
    std::function<QString(const ConfigFile::TConfigText& text, bool apply)> LoadLoggerOptions;
    /// The main window's load and save of start/finish and split files.
    std::function<void()> LoadSplitFile, SaveSplitFile;
};

/// Sets the hook through which every set-up form gets its display frames.
void InstallDisplaySetup(TSetupWindowHooks& hooks, TDisplaySetupServices services = {});

/// The button's action: finds the multi-function display (none: nothing happens), hides the form, reads
/// the display and shows its window modally, then shows the form again.
void OpenDisplaySetup(TZAVOSetupBase_Form& form, const TDisplaySetupServices& services);
