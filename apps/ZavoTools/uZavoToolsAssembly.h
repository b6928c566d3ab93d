#pragma once
// The subsystems of ZavoTools as the program assembles them: each service built, its hooks set and
// installed into the main window. main() and the tests that go through the assembled program use this one
// assembly, so a hook left unset shows in both.
#include "core/uMainServices.h"
#include "core/uProgramStart.h"
#include "platform/UsbMonitor.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TMain;
class TZAV_File_Routines;
class TDataFileService;
class TZAV_ExportService;
class TSplitFileService;
class TLoggerLinkService;
class TLiveDisplayService;
class TGraphService;
class TPostProcessingService;
class TGraphWithPostItems;
class TReportGeneratorService;
class TLoggerSetupService;
class TConfig;

/// What a start of ZavoTools is asked for on its command line.
struct TZavoToolsStart {
    QString Title = QStringLiteral("ZAVO Tools");               ///< chooses the edition
    QString Caption = QStringLiteral("Corvantis - ZAVO Tools"); ///< the main window's, also the instance's name
    QStringList Arguments;                                      ///< what is left: the file to load
    std::optional<QString> UnknownEdition; ///< set: the start is refused, this edition being none of 0 to 4
    TCommandLine Line;                     ///< not Run: the command line is answered instead of a start
};
/// ZavoTools' options: "--edition N" and a file.
const TCommandLineSyntax& ZavoToolsCommandLine();
/// Reads \a arguments (without the program's path): "--edition N" (N 0 to 4) or "--edition=N" starts the
/// edition under the title it is known by; "--help", "--version" and an unknown option are in Line.
TZavoToolsStart ZavoToolsStart(const QStringList& arguments);

/// The subsystems' services. They are freed before the main window, which owns the global state they use.
struct TZavoToolsSubsystems {
    TZavoToolsSubsystems();
    ~TZavoToolsSubsystems();
    TZavoToolsSubsystems(const TZavoToolsSubsystems&) = delete;
    TZavoToolsSubsystems& operator=(const TZavoToolsSubsystems&) = delete;

    std::unique_ptr<TZAV_File_Routines> FileRoutines;
    std::unique_ptr<TDataFileService> DataFiles;
    std::unique_ptr<TZAV_ExportService> DataExport;
    std::unique_ptr<TSplitFileService> SplitFiles;
    std::unique_ptr<TLoggerLinkService> LoggerLink;
    std::unique_ptr<TLiveDisplayService> LiveDisplays;
    std::unique_ptr<TGraphService> Graph;
    std::unique_ptr<TPostProcessingService> PostProcessing;
    std::unique_ptr<TGraphWithPostItems> GraphWithPostItems;
    std::unique_ptr<TReportGeneratorService> ReportGenerator;
    std::unique_ptr<TLoggerSetupService> LoggerSetup;
    std::unique_ptr<TConfig> Config;

    /// Builds every service for \a main and returns them for TMain::SetServices. \a devices replaces the
    /// system's device events (tests); nullptr uses the system's.
    TMainServices Make(TMain& main, std::unique_ptr<DeviceEventSource> devices = nullptr);
    /// Frees the services; the main window must have been given empty services first.
    void Free();
};
