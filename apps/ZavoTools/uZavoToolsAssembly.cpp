/*
 * Builds the services of the main program and joins them through hooks. The command line is first
 * reduced to an edition's title and caption. Make then creates the services in order of need,
 * since later constructors take references to earlier services, and returns plain pointers to what
 * the subsystems object keeps owning. The hooks run long after Make has set them, and many look a
 * service up only when called, because it may not be made yet or may be gone already. Free takes
 * everything down again, starting with the set-up window.
 */
#include "uZavoToolsAssembly.h"

#include "config/uConfig.h"
#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uInternet.h"
#include "core/uMain.h"
#include "core/uMainWindows.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "core/uSplitFiles.h"
#include "datafiles/uZAV_DataFileService.h"
#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "datafiles/uZAV_RunSlots.h"
#include "graph/uGraphColours.h"
#include "graph/uGraphPostItems.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "graph/uPostProcessingService.h"
#include "graph/uPostProcessingWiring.h"
#include "link/uComms.h"
#include "link/uFormatDisk.h"
#include "link/uDiskLogging.h"
#include "link/uLoggerLinkService.h"
#include "loggersetup/uLoggerSetupService.h"
#include "modules/displays/uDisplaySetupWindows.h"
#include "setupforms/uOutputWindows.h"
#include "setupforms/uSetupModuleDialogs.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOLSetup.h"
#include "setupforms/TInternalAD_Frame.h"
#include "modules/uModuleTransaction.h"
#include "live/uLiveDisplayService.h"
#include "platform/ProgramFolders.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "reports/uReportGeneratorService.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace
{
// The maths channels of the real-time mode offer what the last main packet announced and the stream's
// named extra channels.
TMathsLiveChannels LiveMathsChannels(const TComms& comms)
{
    TMathsLiveChannels live;
    // Each flag comes from one bit of Mask1: 0x300 sets both, 0x100 only LongAcc. The LiveChannels
    // hook calls this function each time it is asked, so the answer follows the mask as it stands
    // at that moment.
    live.LongAcc = (comms.Mask1 & 0x100U) != 0;
    live.LatAcc = (comms.Mask1 & 0x200U) != 0;
    for (const TAvailableCAN& channel : comms.AvailableChannels)
        live.Extra.append({channel.Name, channel.Units});
    return live;
}

// What a logger set-up form asks of the program around it: the save panel of the data files stands for
// the file routines window, whose run must not lose its channel masks under it.
TSetupWindowHooks SetupWindowHooks(TZAV_ExportService& dataExport)
{
    TSetupWindowHooks hooks;
    InstallModuleDialogs(hooks);
    // The hooks keep a reference to the export service, so the set-up form that uses them has to
    // go before it; Free deletes that form first.
    hooks.SaveMainRun = [&dataExport] { dataExport.SaveRun(1); };
    // The save panel of a downloaded run: the set-up form may not close while it is open.
    hooks.FileRoutinesWindow = [&dataExport]() -> QWidget* {
        // A panel that exists but is hidden counts as closed: the hook then gives nullptr.
        TZAV_SavePanel* panel = dataExport.SavePanel();
        return panel != nullptr && panel->isVisible() ? panel : nullptr;
    };
    return hooks;
}

// What the KML export and import need of the graph: whether it is open, each run's trace colour, and a
// graph that lets go of its runs before an import and shows the imported one after it.
void ConnectExportToGraph(TExportHooks& hooks, TGraphService& graph)
{
    // These hooks keep a reference to the graph service although the export service holds them.
    // Free releases the graph first, so none of them may be called between the two releases.
    hooks.GraphOpen = [&graph] { return graph.Exists(); };
    hooks.RunColour = [&graph](int slot) -> std::optional<QRgb> {
        const TGraphMenu* menu = graph.Menu();
        // Slots count from 1 up to and including RunCount, and RunData is indexed by the slot
        // itself, so the range test must stand before the lookup. Slot 0, a slot without data and
        // a graph without a menu all give no colour.
        if (menu == nullptr || slot < 1 || slot > RunCount || !menu->Model().RunData[size_t(slot)])
            return std::nullopt;
        return RunDrawColour(menu->Model(), slot);
    };
    // The two import hooks outlive this function, so the flag they share lives on the heap and
    // goes with the last of them.
    auto reopen = std::make_shared<bool>(false);
    hooks.BeforeImport = [&graph, reopen] {
        *reopen = graph.Exists();
        // The state is noted before Close, which would otherwise make the answer false. As it is
        // noted anew for each import, a graph that was closed before stays closed afterwards.
        if (*reopen)
            graph.Close();
    };
    hooks.AfterImport = [&graph, reopen] {
        // Does nothing unless BeforeImport closed a graph. The flag is then cleared, so a second
        // call without a new BeforeImport does not create the graph again.
        if (!*reopen)
            return;
        *reopen = false;
        Progress().Show(Translations::tr("IDS_LOADINGGRAPHMODULE"), QString(), 100);
        Progress().SetCountText(Translations::tr("IDS_PLEASEWAIT"));
        // The service must create its graph before it can show it; the progress bar stands at 50
        // of 100 between the two steps.
        graph.Create();
        Progress().SetPosition(50);
        graph.ShowGraph();
        Progress().Hide();
    };
}

// Lap timing's gate items are the main window's; its circuit overlay is loaded like any run, without
// touching the gates.
void ConnectLapTimingToGates(TLapTimingHooks& hooks, TSplitFileService& splits, TZAV_File_Routines& files)
{
    // The references stay good as long as the live display service: Free releases it before the
    // split file service and the file routines.
    hooks.SetGateWidth = [&splits](const QString& text) { return splits.SetGateWidth(text); };
    hooks.GateWidthCaption = [&splits] { return splits.GateWidthCaption(); };
    hooks.GateWidthText = [&splits] { return splits.GateWidthText(); };
    hooks.MaxSplitsCaption = [&splits] { return splits.MaxSplitsCaption(); };
    hooks.AskMaxSplits = [&splits] { (void)splits.AskMaxSplits(); };
    hooks.LoadSplits = [&splits] { splits.LoadSplitsWithDialog(); };
    hooks.SaveSplits = [&splits] { splits.SaveSplitsWithDialog(); };
    hooks.LoadCircuitFile = [&files] { return files.LoadFile(4, false, false, false, false); };
}

// The report generator follows the live windows, the graph's cursor, the maths channels and the gates of
// the assembled program.
TRepGenHooks ReportGeneratorHooks(TMain& main, TZavoToolsSubsystems& s)
{
    TRepGenHooks hooks;
    hooks.Main = &main;
    // A plain pointer taken now, unlike the lookups below: SplitFiles must be made before this
    // function runs and must outlive the report generator.
    hooks.Splits = s.SplitFiles.get();
    // The hooks from here on capture s and look its members up when called. Config, for one, is
    // not made yet when Make calls this function; until it is, the hooks that load tests, settings
    // and layouts return false.
    hooks.LiveWindows = [&s] { return s.LiveDisplays ? s.LiveDisplays->LiveWindows() : QList<QObject*>(); };
    hooks.MoveGraphCursor = [&s](int sample) {
        // Without an open graph the cursor move is simply dropped.
        if (s.Graph && s.Graph->Exists() && s.Graph->Menu() != nullptr)
            s.Graph->Menu()->MoveCursorToSample(sample);
    };
    hooks.ShowMathsChannel = [&s] {
        if (s.PostProcessing)
            s.PostProcessing->ShowMathsChannel(TMathsOwner::ReportGenerator);
    };
    hooks.DiskLoggingAutoFilter = [&s] {
        // With no disk logging window open, the automatic filter counts as off.
        const TDiskLogging* window = s.LoggerLink ? s.LoggerLink->DiskLogging() : nullptr;
        return window != nullptr && window->AutoFilter();
    };
    hooks.RedrawGates = [&main] { main.RefreshSplits(); };
    hooks.LoadRunFile = [&s](const QString& path) {
        s.DataFiles->LoadPresetFile(path, 100);
        return GlobalVariables->FileData.GetSampleCount(0) > 0;
    };
    hooks.SaveRunSection = [&s](int first, int last) { s.DataExport->PrepareSave(0, 0, last, first); };
    hooks.DiskLoggingWhileLogging = [&s]() -> QWidget* {
        TDiskLogging* window = s.LoggerLink ? s.LoggerLink->DiskLogging() : nullptr;
        // A window that is not nullptr proves that LoggerLink exists, so the right-hand side can
        // use it without a test of its own. A window that is open but not logging gives nullptr.
        return window != nullptr && s.LoggerLink->PCLogging() ? window : nullptr;
    };
    hooks.StopPCLog = [&s] {
        if (s.LoggerLink)
            s.LoggerLink->PCLogger().StopPCLog();
    };
    hooks.SwitchToFileSource = [&main, &s] {
        // The source is switched only when the program is in real-time mode; the current file is
        // shown in either case.
        if (s.LoggerLink && GlobalVariables->RealTimeMode)
            s.LoggerLink->SourceItemClick(true);
        ShowCurrentFile(main);
    };
    hooks.SaveTestAs = [&main] { return main.SaveReportGeneratorConfig(); };
    // This hook and LoadBuiltInTest share LoadTest: its flag is false for a file's path and true
    // for the name of a built-in test.
    hooks.LoadTestFile = [&s](const QString& path) { return s.Config && s.Config->LoadTest(path, false); };
    hooks.LoadReportSettings = [&s](const QString& path) { return s.Config && s.Config->LoadReportSettings(path); };
    hooks.LoadLayoutFile = [&s](const QString& path) { return s.Config && s.Config->LoadLayoutFile(path); };
    hooks.LoadBuiltInTest = [&s](const QString& name) { return s.Config && s.Config->LoadTest(name, true); };
    hooks.NewLiveWindow = [&s](int tag, const QString& caption) {
        if (s.LiveDisplays && s.LiveDisplays->Manager() != nullptr)
            (void)s.LiveDisplays->Manager()->NewLiveWindow(tag, caption);
    };
    // A file the loader refused leaves slot 0 as it was: only the file itself in slot 0 counts as loaded.
    hooks.LoadBatchFile = [&s](const QString& path, bool) {
        // Suppose slot 0 holds run A and run B is refused: the sample count is still above 0, but
        // the paths differ, so the result is false. QFileInfo compares the location of the files
        // and not the text, so two spellings of one path still match.
        s.DataFiles->LoadPresetFile(path, 100);
        return GlobalVariables->FileData.GetSampleCount(0) > 0 &&
               QFileInfo(LoadedRunPath(*GlobalVariables, 0)) == QFileInfo(path);
    };
    hooks.DiskLoggingOpen = [&s] { return s.LoggerLink && s.LoggerLink->DiskLogging() != nullptr; };
    hooks.DiskLoggingStart = [&s] {
        if (TDiskLogging* window = s.LoggerLink ? s.LoggerLink->DiskLogging() : nullptr)
            window->StartLogging();
    };
    return hooks;
}

// The titles the editions are known by; the words in them are what the program keys on.
constexpr std::array<const char*, 5> EditionTitles{"ZAVO Tools", "Kestrane Tools", "Pellarmont Tools", "UNDQ Tools",
                                                   "ZAVO Tools Pro"};
} // namespace

const TCommandLineSyntax& ZavoToolsCommandLine()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // good. Parsing and the answer to the help option thus work from one table.
    static const TCommandLineSyntax syntax{QStringLiteral("ZavoTools"),
                                       "IDS_CMD_ZT_ABOUT",
                                       {{QStringLiteral("edition"), "IDS_CMD_ZT_EDITION", "IDS_CMD_NUMBER"}},
                                       "IDS_CMD_FILE",
                                       "IDS_CMD_ZT_FILE"};
    return syntax;
}

// main calls this once before the QApplication exists and again after it, so nothing in here may
// need a display or the application object.
TZavoToolsStart ZavoToolsStart(const QStringList& arguments)
{
    TZavoToolsStart start;
    start.Line = ProgramStart::ParseCommandLine(ZavoToolsCommandLine(), arguments);
    start.Arguments = start.Line.Arguments;
    // Without the option the defaults of TZavoToolsStart stand; they are the title and caption of
    // edition 0.
    if (!start.Line.IsSet(QStringLiteral("edition")))
        return start;
    const QString value = start.Line.Value(QStringLiteral("edition"));
    bool ok = false;
    const int edition = value.toInt(&ok);
    // toInt clears ok for an empty value, for text and for a number too large for an int. With
    // five titles 0 to 4 pass, while "5" and "-1" are kept as typed for main's message. Title and
    // Caption then keep their defaults, so a caller has to look at UnknownEdition first.
    if (!ok || edition < 0 || edition >= int(EditionTitles.size())) {
        start.UnknownEdition = value;
        return start;
    }
    // Edition 2 takes the third title. The caption built from it is also the name main gives to
    // TSingleInstance, so a start hands its file only to a running instance of the same edition.
    start.Title = QLatin1String(EditionTitles[size_t(edition)]);
    start.Caption = QStringLiteral("Corvantis - ") + start.Title;
    return start;
}

// Defaulted here and not in the header, where the service classes are only declared: unique_ptr
// needs the complete types to destroy its members.
TZavoToolsSubsystems::TZavoToolsSubsystems() = default;

TZavoToolsSubsystems::~TZavoToolsSubsystems()
{
    // main calls Free itself while the main window still exists. This second run then finds empty
    // pointers; it does the work only for an owner that did not call Free.
    Free();
}

// GlobalVariables and MathsFunctions are dereferenced from the first lines on, so the main window,
// which owns the global state, has to exist before this call. A service may be moved up only if
// those its constructor takes stay above it.
TMainServices TZavoToolsSubsystems::Make(TMain& main, std::unique_ptr<DeviceEventSource> devices)
{
    FileRoutines = std::make_unique<TZAV_File_Routines>(*GlobalVariables, *MathsFunctions);
    ConnectFileRoutines(*FileRoutines, main);
    DataFiles = std::make_unique<TDataFileService>(*FileRoutines);
    DataExport = std::make_unique<TZAV_ExportService>(*GlobalVariables, *MathsFunctions, *FileRoutines);
    // A reference into the service and not a copy: the graph's part is added through it further
    // down, once there is a graph.
    TExportHooks& exportHooks = DataExport->Hooks;
    exportHooks.DialogParent = &main;
    // Taken over from the file routines, so ConnectFileRoutines must have run before.
    exportHooks.LockWindows = FileRoutines->Hooks.LockWindows;
    exportHooks.IconFolder = ProgramFolders().path(ProgramFolders::Folder::DefaultSettings);
    exportHooks.RunRenamed = [&main](int) { ShowCurrentFile(main); };
    DataExport->DecimalPoint = RegionalSettings::DecimalSeparator();
    SplitFiles = std::make_unique<TSplitFileService>(*GlobalVariables, &main);
    LoggerLink = std::make_unique<TLoggerLinkService>(main, *GlobalVariables, MathsFunctions, std::move(devices));
    LoggerLink->Hooks.ClearRunSlots = [](bool) { RunSlots::ClearAllRunSlots(*GlobalVariables); };
    // PostProcessing is made further down. Until then, and again once Free has released it, the
    // answer is false.
    LoggerLink->Hooks.FilterAutomatically = [this] { return PostProcessing && PostProcessing->FilterAutomatically(); };
    // The live displays and the report generator are both given the link's Comms, so LoggerLink is
    // made before them and freed after them.
    LiveDisplays = MakeLiveDisplays(main, LoggerLink->Comms(), *GlobalVariables, MathsFunctions);
    ConnectLapTimingToGates(LiveDisplays->LapTimingHooks(), *SplitFiles, *FileRoutines);

    TGraphHooks graphHooks;
    graphHooks.MainWindow = &main;
    graphHooks.SplitFiles = SplitFiles.get();
    graphHooks.LinkNavigator = [&main](const QList<QAction*>& actions) { main.LinkNavigator(actions); };
    graphHooks.TriggerMainItem = [&main](const QString& name) { main.RunItem(name); };
    graphHooks.LoadFile = [this](int tag) {
        DataFiles->LoadWithDialog(tag);
        // Read after the dialog call has returned, so the graph learns the outcome of this load
        // and not of the one before.
        return DataFiles->LastLoaded();
    };
    // Asked of the main window at each call, because the report generator does not exist yet.
    // After main has emptied the services, the graph no longer gets one from here.
    graphHooks.ReportGenerator = [&main] { return main.Services().ReportGenerator; };
    // The configuration service is made after the graph: it is looked up when the graph asks.
    graphHooks.LoadGraphDefaults = [this](bool withAdvanced) {
        if (Config)
            Config->LoadGraphDefaults(withAdvanced);
    };
    graphHooks.SaveGraphDefaults = [this] {
        if (Config)
            (void)Config->SaveGraphDefaults();
    };
    Graph = std::make_unique<TGraphService>(*GlobalVariables, std::move(graphHooks));
    ConnectExportToGraph(exportHooks, *Graph);

    // Takes the graph's pointer as it is now, so the graph service has to be made first.
    TPostProcessingHooks postHooks = MainWindowPostHooks(main, *FileRoutines, *DataExport, Graph.get());
    postHooks.LiveChannels = [this] {
        return LoggerLink ? LiveMathsChannels(LoggerLink->Comms()) : TMathsLiveChannels{};
    };
    PostProcessing = std::make_unique<TPostProcessingService>(*GlobalVariables, MathsFunctions->Express(),
                                                              std::move(postHooks));
    GraphWithPostItems = std::make_unique<TGraphWithPostItems>(*Graph, *PostProcessing);
    ReportGenerator = std::make_unique<TReportGeneratorService>(*GlobalVariables, LoggerLink->Comms(),
                                                                ReportGeneratorHooks(main, *this));

    TConfigHooks configHooks;
    configHooks.DialogParent = &main;
    configHooks.ReportGenerator = [this] { return ReportGenerator ? ReportGenerator->WindowWhileClosing() : nullptr; };
    configHooks.OpenReportGenerator = [&main] { main.RunItem(QStringLiteral("ppRepGen_Item")); };
    configHooks.LinkBusy = [this] { return LoggerLink && LoggerLink->Comms().Busy; };
    configHooks.GraphOpen = [this] { return Graph && Graph->Exists(); };
    configHooks.GraphRunFile = [this](int run) {
        QString path;
        // The path stays empty when no graph is open or the run holds no samples, so an empty text
        // means there is no file to name.
        if (Graph && Graph->Exists() && GlobalVariables->FileData.GetSampleCount(run) > 0)
            (void)GlobalVariables->FileData.GetFilePath(run, path);
        return path;
    };
    configHooks.LoadGraphRun = [this, &main](const QString& path, int run) {
        // An open graph is left as it is; otherwise the menu item opens one before the run is
        // loaded.
        if (Graph && !Graph->Exists()) main.RunItem(QStringLiteral("Graph_Item"));
        // As its Load item loads it, so that the open graph draws the run in its windows.
        DataFiles->WithPresetFile(path, [&main, run] { main.LoadRun(run); });
    };
    configHooks.OpenGraph = [&main] { main.RunItem(QStringLiteral("Graph_Item")); };
    configHooks.RunAccelTest = [this] {
        if (ReportGenerator)
            ReportGenerator->ClickTestItem(TRepGenTestItem::AccelTest);
    };
    configHooks.StoreGraphLayout = [this] {
        if (Graph)
            Graph->StoreLayout();
    };
    configHooks.RebuildGraph = [this] {
        if (Graph)
            (void)Graph->RebuildFromStore();
    };
    // LoggerSetup is made after Config, so it is looked up at the call and nullptr is given until
    // then.
    configHooks.LoggerSession = [this]() -> TLoggerSetup* { return LoggerSetup ? LoggerSetup->Session() : nullptr; };
    configHooks.CommandLayer = [this]() -> TCommandLayer* { return LoggerLink ? &LoggerLink->Layer() : nullptr; };
    configHooks.RefreshSetupForms = [this] { RefreshSetupForms(*GlobalVariables); };
    configHooks.InternalADNames = [](const std::array<QString, 4>& names) {
        // The cast gives nullptr when no set-up form is open and also when the open one is of
        // another class; the names are dropped in both cases.
        auto* form = dynamic_cast<TZAVOLSetup_Form*>(LoggerSetupForm());
        if (form == nullptr || form->InternalAD() == nullptr)
            return;
        for (int n = 0; n < 4; ++n)
            form->InternalAD()->SetName(n, names[size_t(n)]);
    };
    configHooks.GraphLook = [this]() -> std::optional<TGraphLook> {
        TGraphMenu* menu = Graph ? Graph->Menu() : nullptr;
        // No value tells the caller that there is no graph to ask, which differs from a look with
        // an empty background.
        if (menu == nullptr)
            return std::nullopt;
        TGraphLook look;
        // The graph's model numbers its cursors from 1, the look from 0: model entry 1 goes to
        // look entry 0 and entry 4 to entry 3. SetGraphLook shifts them back the same way, so the
        // two loops must change together.
        for (int r = 1; r <= 4; ++r) {
            look.CursorStyle[size_t(r - 1)] = menu->Model().CursorStyle[size_t(r)];
            look.CursorColour[size_t(r - 1)] = menu->Model().CursorColour[size_t(r)];
        }
        look.Background = menu->MapBackgroundFile();
        return look;
    };
    configHooks.SetGraphLook = [this](const TGraphLook& look) {
        TGraphMenu* menu = Graph ? Graph->Menu() : nullptr;
        if (menu == nullptr)
            return;
        for (int r = 1; r <= 4; ++r) {
            menu->Model().CursorStyle[size_t(r)] = look.CursorStyle[size_t(r - 1)];
            menu->Model().CursorColour[size_t(r)] = look.CursorColour[size_t(r - 1)];
        }
        // Called once, after all four cursors are in the model, so that no half-changed set is
        // applied.
        menu->ApplyCursorStyles();
        // A picture that is gone is passed over without a word.
        if (!look.Background.isEmpty() && QFileInfo::exists(look.Background))
            menu->LoadMapBackground(look.Background);
        else
            menu->ClearMapBackground();
    };
    configHooks.GraphWindow = [this](int window) -> QWidget* {
        TGraphMenu* menu = Graph ? Graph->Menu() : nullptr;
        return menu ? menu->GraphWindow(window) : nullptr;
    };
    configHooks.LiveWindows = [this]() -> TZAVODataMenu* { return LiveDisplays ? LiveDisplays->Manager() : nullptr; };
    configHooks.DiskLogging = [this, &main](bool open) -> QWidget* {
        if (!LoggerLink)
            return nullptr;
        // Only a caller that passes open gets a window made for it. Events are then processed so
        // that work queued by the menu item can run, and the window is asked for again; it can
        // still be nullptr.
        if (LoggerLink->DiskLogging() == nullptr && open) {
            main.RunItem(QStringLiteral("PCFileManager_Item"));
            QCoreApplication::processEvents();
        }
        return LoggerLink->DiskLogging();
    };
    configHooks.DriftWindow = [this](int window, bool open) -> QWidget* {
        TGraphMenu* menu = Graph ? Graph->Menu() : nullptr;
        return menu ? menu->DriftWindow(window, open) : nullptr;
    };
    Config = std::make_unique<TConfig>(*GlobalVariables, std::move(configHooks));

    TMainServices services;
    // These pointers own nothing. That is why main gives the window empty services before it calls
    // Free.
    services.Configuration = Config.get();
    services.DataFiles = DataFiles.get();
    services.DataExport = DataExport.get();
    services.SplitFiles = SplitFiles.get();
    services.LoggerLink = LoggerLink.get();
    services.LiveDisplays = LiveDisplays.get();
    // The window gets the wrapper and not Graph itself, so its calls pass through
    // GraphWithPostItems.
    services.Graph = GraphWithPostItems.get();
    services.ReportGenerator = ReportGenerator.get();
    LoggerSetup = std::make_unique<TLoggerSetupService>(main, *LoggerLink, *GlobalVariables);
    LoggerSetup->ModuleGroup = [this](TZAVO_Info& info, int slot, int channel, int group, const QByteArray& data) {
        TModuleExchange exchange(LoggerLink->Layer(), info);
        // Empty data means read, anything else means write, so a write of no bytes cannot be asked
        // for here. The exchange lives for this one call and only its status is returned.
        return data.isEmpty() ? exchange.ReadGroup(slot, channel, group).Status
                              : exchange.WriteGroup(slot, channel, group, data).Status;
    };
    services.LoggerSetup = LoggerSetup.get();
    // Filled in steps by this call, InstallDisplaySetup and InstallOutputWindows, then moved into
    // InstallSetupWindow. A further hook has to be set before that move.
    TSetupWindowHooks setupHooks = SetupWindowHooks(*DataExport);
    TDisplaySetupServices displayServices;
    // Config needs no test here: it is already made, and Free deletes the set-up form before it
    // releases Config.
    displayServices.SaveLoggerOptions = [this](QString& message) { return Config->LoggerSectionLines(message); };
    displayServices.LoadLoggerOptions = [this](const ConfigFile::TConfigText& text, bool apply) {
        return Config->LoadLoggerSection(text, apply);
    };
    displayServices.LoadSplitFile = [this] { SplitFiles->LoadSplitsWithDialog(); };
    displayServices.SaveSplitFile = [this] { SplitFiles->SaveSplitsWithDialog(); };
    InstallDisplaySetup(setupHooks, std::move(displayServices));
    InstallOutputWindows(setupHooks, *GlobalVariables, &main);
    InstallSetupWindow(*LoggerSetup, *LoggerLink, *GlobalVariables, &main, std::move(setupHooks));
    InstallPostProcessing(main, *PostProcessing, *FileRoutines, *DataExport, services);
    services.ToolWindows[TToolWindow::DeviationSetup] = [this, &main] {
        // The window's hooks keep this reference after the lambda has returned. Free closes the
        // graph, which shows that window, before it releases the link.
        TComms& comms = LoggerLink->Comms();
        TDeviationHooks hooks;
        hooks.LiveSample = [&comms] { return TDeviationLiveSample{comms.Trigger, comms.SpeedKnots, comms.Heading}; };
        hooks.ResetTriggerDistance = [&comms] { comms.SetCentreLineDeviation(0); };
        hooks.RecalcCentreLineDeviation = [&main] { main.RecalcCentreLineDeviation(); };
        Graph->ShowDeviationSetup(std::move(hooks));
    };
    services.ToolWindows[TToolWindow::FormatDisk] = [&main] {
        // Declared before the window that uses it, so it is destroyed after it. Both end with this
        // lambda, so FormatSelected has to finish its work before it returns.
        TCardSystem system;
        TFormatDisk window(system, ProgramFolders().root(), GlobalVariables->Options.Language, &main);
        window.FormatSelected();
    };
    InstallInternetForm(main, services);
    InstallMainWindowDialogs(main, services);
    return services;
}

void TZavoToolsSubsystems::Free()
{
    // The set-up window works on the service's session: it goes first.
    delete LoggerSetupForm();
    // Built on LoggerLink, which is therefore still alive here and goes further down.
    LoggerSetup.reset();
    ReportGenerator.reset();
    // reset empties the pointer before it destroys the object, so a hook that tests Config finds
    // none even while Config is being destroyed.
    Config.reset();
    PostProcessing.reset();
    GraphWithPostItems.reset();
    // Closed while the split files and data files that its hooks use still exist. The test is for
    // the second run from the destructor, when Graph is already empty.
    if (Graph)
        Graph->Close();
    Graph.reset();
    if (LiveDisplays)
        LiveDisplays->CloseAll();
    // MathsFunctions is not owned here and can outlive the live displays, so its callback is
    // emptied before they go. The pointer is tested because the destructor runs Free again, in
    // main after the main window is gone.
    if (MathsFunctions != nullptr)
        MathsFunctions->OpenLiveWindows = nullptr;
    LiveDisplays.reset();
    LoggerLink.reset();
    SplitFiles.reset();
    // The export and data file services were built on FileRoutines, so it was made first and goes
    // last.
    DataExport.reset();
    DataFiles.reset();
    FileRoutines.reset();
}
