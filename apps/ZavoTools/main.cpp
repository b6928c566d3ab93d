// ZavoTools: the main program. Runs the single-instance check, shows the splash while the main window is
// made, wires the subsystems' services into the main window and runs the event loop.
#include "core/uCheckPrevInst.h"
#include "core/uGlobal_Variables.h"
#include "core/uInternet.h"
#include "core/uMathsFunctions.h"
#include "core/uMain.h"
#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "core/uSplashScreen.h"
#include "core/uSplitFiles.h"
#include "datafiles/uZAV_DataFileService.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "datafiles/uZAV_RunSlots.h"
#include "link/uLoggerLinkService.h"
#include "live/uLiveDisplayService.h"
#include "graph/uGraphPostItems.h"
#include "graph/uGraphService.h"
#include "graph/uPostProcessingWiring.h"
#include "platform/ProgramBus.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>

#include <memory>

namespace
{
const QString Caption = QStringLiteral("Corvantis - ZAVO Tools");
const QString Title = QStringLiteral("ZAVO Tools");

// Tests and the start-up benchmark skip the splash and its fade.
bool splashWanted()
{
    return qgetenv("ZAVO_NO_SPLASH") != "1";
}

// The subsystems' services, installed here as they are built; until then the main window shows their
// commands disabled. They are freed before the main window, which owns the global state they use.
struct TSubsystems {
    std::unique_ptr<TZAV_File_Routines> FileRoutines;
    std::unique_ptr<TDataFileService> DataFiles;
    std::unique_ptr<TZAV_ExportService> DataExport;
    std::unique_ptr<TSplitFileService> SplitFiles;
    std::unique_ptr<TLoggerLinkService> LoggerLink;
    std::unique_ptr<TLiveDisplayService> LiveDisplays;
    std::unique_ptr<TGraphService> Graph;
    std::unique_ptr<TPostProcessingService> PostProcessing;
    std::unique_ptr<TGraphWithPostItems> GraphWithPostItems;

    TMainServices Make(TMain& main)
    {
        FileRoutines = std::make_unique<TZAV_File_Routines>(*GlobalVariables, *MathsFunctions);
        ConnectFileRoutines(*FileRoutines, main);
        DataFiles = std::make_unique<TDataFileService>(*FileRoutines);
        DataExport = std::make_unique<TZAV_ExportService>(*GlobalVariables, *MathsFunctions, *FileRoutines);
        TExportHooks& exportHooks = DataExport->Hooks;
        exportHooks.DialogParent = &main;
        exportHooks.LockWindows = FileRoutines->Hooks.LockWindows;
        exportHooks.IconFolder = ProgramFolders().path(ProgramFolders::Folder::DefaultSettings);
        SplitFiles = std::make_unique<TSplitFileService>(*GlobalVariables, &main);
        LoggerLink = std::make_unique<TLoggerLinkService>(main, *GlobalVariables, MathsFunctions);
        LoggerLink->Hooks.ClearRunSlots = [](bool) { RunSlots::ClearAllRunSlots(*GlobalVariables); };
        LiveDisplays = MakeLiveDisplays(main, LoggerLink->Comms(), *GlobalVariables, MathsFunctions);

        TGraphHooks graphHooks;
        graphHooks.MainWindow = &main;
        graphHooks.SplitFiles = SplitFiles.get();
        graphHooks.LinkNavigator = [&main](const QList<QAction*>& actions) { main.LinkNavigator(actions); };
        graphHooks.TriggerMainItem = [&main](const QString& name) {
            if (QAction* item = main.Item(name); item && item->isEnabled())
                item->trigger();
        };
        graphHooks.LoadFile = [this](int tag) {
            DataFiles->LoadWithDialog(tag);
            return DataFiles->LastLoaded();
        };
        Graph = std::make_unique<TGraphService>(*GlobalVariables, std::move(graphHooks));

        PostProcessing = std::make_unique<TPostProcessingService>(
            *GlobalVariables, MathsFunctions->Express(),
            MainWindowPostHooks(main, *FileRoutines, *DataExport, Graph.get()));
        GraphWithPostItems = std::make_unique<TGraphWithPostItems>(*Graph, *PostProcessing);

        TMainServices services;
        services.DataFiles = DataFiles.get();
        services.DataExport = DataExport.get();
        services.SplitFiles = SplitFiles.get();
        services.LoggerLink = LoggerLink.get();
        services.LiveDisplays = LiveDisplays.get();
        services.Graph = GraphWithPostItems.get();
        InstallPostProcessing(main, *PostProcessing, *FileRoutines, *DataExport, services);
        InstallInternetForm(main, services);
        return services;
    }

    void Free()
    {
        PostProcessing.reset();
        GraphWithPostItems.reset();
        if (Graph)
            Graph->Close();
        Graph.reset();
        if (LiveDisplays)
            LiveDisplays->CloseAll();
        if (MathsFunctions != nullptr)
            MathsFunctions->OpenLiveWindows = nullptr;
        LiveDisplays.reset();
        LoggerLink.reset();
        SplitFiles.reset();
        DataExport.reset();
        DataFiles.reset();
        FileRoutines.reset();
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    // A second start hands its file over with its own working folder resolved, then ends.
    TSingleInstance instance(Caption);
    QStringList handOver;
    if (!arguments.isEmpty()) {
        const TCommandLineFile file = SplitCommandLinePath(JoinCommandLine(arguments));
        handOver << file.Folder + file.FileName;
    }
    if (instance.Check(handOver) == TSingleInstance::Outcome::HandedOver)
        return 0;

    QApplication::setApplicationName(Title);
    const int language = RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("Language"), 1,
                                                       RegistryRead, true);
    (void)Translations::load(language >= 1 && language <= 4 ? language - 1 : 0);
    (void)ProgramFolders().ensureFolders();

    std::unique_ptr<TSplashScreen> splash;
    if (splashWanted()) {
        splash = std::make_unique<TSplashScreen>(TGlobalVariables::EditionFromTitle(Title));
        splash->Start();
        QCoreApplication::processEvents();
    }

    TMainOptions options;
    options.Title = Title;
    options.Caption = Caption;
    options.StartedWithArguments = !arguments.isEmpty();
    auto mainWindow = std::make_unique<TMain>(options);
    TSubsystems subsystems;
    mainWindow->SetServices(subsystems.Make(*mainWindow));

    ProgramBus bus;
    auto checkPrevInst = std::make_unique<TCheckPrevInst>(*mainWindow, arguments.isEmpty() ? QStringList() : handOver,
                                                          &instance, &bus, Title);
    mainWindow->SetCheckPrevInst(checkPrevInst.get());

    // The deferred start-up work (edition menus) runs before the first show.
    if (splash) {
        splash->SetMainFormReady();
        while (!splash->CanClose())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::sendPostedEvents();
    }
    const TVersionInfo& version = GlobalVariables->VersionInfo;
    if (version.ProductionMode || version.DesignMode) {
        QAction* beta = mainWindow->Item(QStringLiteral("BetaRelease_Item"));
        beta->setVisible(true);
        beta->setText(beta->text() + (version.ProductionMode ? QStringLiteral(" - Production Dept.")
                                                             : QStringLiteral(" - Design Dept.")));
    }
    splash.reset();

    mainWindow->show();
    const int result = QApplication::exec();

    mainWindow->SetCheckPrevInst(nullptr);
    mainWindow->SetServices({});
    subsystems.Free();
    checkPrevInst.reset();
    mainWindow.reset();
    return result;
}
