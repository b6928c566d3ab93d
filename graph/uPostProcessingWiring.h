#pragma once
// Connects the post-processing service to the main window and the other subsystems: the hooks it needs,
// its commands in the main window's services, and the load and save hooks that let the filter window and
// the body-angle command act after a load and on a save. Used by the program block and by the tests, so
// both run the same wiring.
#include "uPostProcessingService.h"

class TMain;
class TGraphService;
class TZAV_ExportService;
class TZAV_File_Routines;
struct TMainServices;

/// The hooks of the post-processing service for the program's main window. \a graph may be nullptr.
TPostProcessingHooks MainWindowPostHooks(TMain& main, TZAV_File_Routines& routines,
                                         TZAV_ExportService& exports, TGraphService* graph);

/// Installs the service's commands: the "Kalman Filter" and "Create Channels" openers in \a services, the
/// filter window's save in \a exports, the analysis after a load and the automatic body-angle channels in
/// \a routines.
void InstallPostProcessing(TMain& main, TPostProcessingService& post, TZAV_File_Routines& routines,
                           TZAV_ExportService& exports, TMainServices& services);
