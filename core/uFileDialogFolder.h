#pragma once
// Where the program's file dialogs start, and which files the run slots hold.
#include <QString>

class TGlobalVariables;

/// The file loaded into run \a slot (0..4) as a full path; empty when the slot holds no file.
[[nodiscard]] QString LoadedRunPath(const TGlobalVariables& globals, int slot);
/// True when \a path names the file loaded into any run slot.
[[nodiscard]] bool IsLoadedRunFile(const TGlobalVariables& globals, const QString& path);
/// The folder a file dialog starts in: that of the main run's file (slot 1, else slot 0), else the program's
/// "Log Files" folder.
[[nodiscard]] QString FileDialogFolder(const TGlobalVariables& globals);
