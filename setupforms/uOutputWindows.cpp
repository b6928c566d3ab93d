/*
 * Chooses and opens the output window for the connected unit and ties the production test to it.
 * InstallOutputWindows places the two entry points in the hooks; a call then finds the window
 * kind, gathers the session's references into a context and builds the window with the form as its
 * parent. That parentage also records what is open: a later call finds the child and shows it
 * again instead of building another. The module route shares this lookup, but it offers no
 * production test and marks the module's channel as selected in the unit's info.
 */
#include "uOutputWindows.h"

#include "uOPConfig.h"
#include "uSetupWindow.h"
#include "uZAVOSetup_Base.h"
#include "uSetupModuleDialogs.h"
#include "uZVLOPConfig.h"
#include "uZVS_RNOPConfig.h"

#include "core/uGlobal_Variables.h"
#include "link/uCommandLayer.h"
#include "link/uModuleData.h"
#include "platform/ProgramFolders.h"
#include "platform/SettingsStore.h"
#include "loggersetup/uLoggerSetup.h"
#include "modules/uModuleSetupWindows.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace
{

// Looked at for model 0 alone; with another model the unit type has no say in the window kind.
constexpr std::array<int, 7> SlipSensorUnitTypes = {36, 39, 41, 48, 50, 58, 62};
constexpr int SlipSensorModel = 9;

/// The production test's view of a window, owned by the window.
class TWindowProductionOutputs : public QObject, public IProductionOutputs
{
public:
    // The window is passed as QObject parent, so this view is deleted with it and the reference
    // cannot outlast the window.
    explicit TWindowProductionOutputs(TOutputWindow& window) : QObject(&window), m_window(window) {}
    TProductionOutputKind OutputKind() const override { return m_window.ProductionKind(); }
    QWidget* Window() override { return &m_window; }
    bool PrepareOutputs() override { return m_window.PrepareProduction(m_test); }
    void StartTest() override { m_window.StartProductionTest(); }
    bool SetTestValue(bool analogue, double value) override { return m_window.SetProductionValue(analogue, value); }
    void EndTest() override { m_window.EndProductionTest(); }
    // Null until OpenOutputWindow has installed a test: the test is built from this object, so it
    // cannot be handed in at construction. PrepareOutputs passes it on to the window.
    QWidget* m_test = nullptr;

private:
    TOutputWindow& m_window;
};

TOutputWindow* makeWindow(TOutputWindowKind kind, TOutputWindowContext context, TZAVOSetupBase_Form& form)
{
    switch (kind) {
    case TOutputWindowKind::ThirdGeneration:
        return new TZVLOPConfig(std::move(context), &form, &form);
    case TOutputWindowKind::SecondGeneration:
        return new TOPConfig(std::move(context), &form, &form);
    case TOutputWindowKind::SlipSensor: {
        auto* window = new TZVS_RNOPConfig(std::move(context), &form, &form);
        // Of the three kinds built here, this one needs its settings loaded before it is handed
        // out.
        window->LoadSettings();
        return window;
    }
    case TOutputWindowKind::None:
        break;
    }
    return nullptr;
}

} // namespace

TOutputWindowKind OutputWindowKind(int model, int unitType)
{
    // Worked out ahead of the switch but used by model 0 only: model 0 with type 39 gives
    // SlipSensor, model 0 with type 40 gives SecondGeneration, and model 3 with type 39 is still
    // SecondGeneration.
    const bool slipUnit =
        std::find(SlipSensorUnitTypes.begin(), SlipSensorUnitTypes.end(), unitType) != SlipSensorUnitTypes.end();
    switch (model) {
    case 0:
        return slipUnit ? TOutputWindowKind::SlipSensor : TOutputWindowKind::SecondGeneration;
    case 1:
    case 2:
        return TOutputWindowKind::ThirdGeneration;
    case 3:
    case 4:
    case 5:
    case 6:
        return TOutputWindowKind::SecondGeneration;
    case SlipSensorModel:
        return TOutputWindowKind::SlipSensor;
    default:
        break;
    }
    return TOutputWindowKind::None;
}

// The reload callback holds the session by reference, so the session must outlive any window made
// from this context.
static TOutputWindowContext contextOf(TZAVOSetupBase_Form& form, TSettingsTransfer& transfer)
{
    TSetupFormContext& setup = form.Context();
    TLoggerSetup& session = setup.Session;
    return TOutputWindowContext{session.Info(),        setup.Globals,
                                transfer,              setup.Layer,
                                setup.GPS,             session.Context.Units,
                                [&session] { return session.ReloadSettings(); }, form.InternalADNames()};
}

TOutputWindow* OpenOutputWindow(TZAVOSetupBase_Form& form, const TOutputWindowOptions& options)
{
    // Matches an output window of any kind, including one opened for a module. The options are not
    // applied to a window found this way; they count only when it is first built.
    if (auto* open = form.findChild<TOutputWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->show();
        open->raise();
        return open;
    }
    TSetupFormContext& setup = form.Context();
    TSettingsTransfer* transfer = setup.Session.Transfer();
    const TZAVOType& type = setup.Globals.ZAVOType;
    const TOutputWindowKind kind = OutputWindowKind(type.Model, type.GPSRevision);
    if (transfer == nullptr || kind == TOutputWindowKind::None)
        return nullptr;
    TOutputWindow* window = makeWindow(kind, contextOf(form, *transfer), form);
    if (window == nullptr)
        return nullptr;
    auto* outputs = new TWindowProductionOutputs(*window);
    // Set before the test is installed, so ProductionOutputs already answers while
    // InstallProductionTest runs.
    window->Production = outputs;
    if (TProductionTest* test =
            InstallProductionTest(*outputs, window->OPConfig_Menu(), options.Production, options.MainWindow)) {
        // The test must be known here before a run starts, because PrepareOutputs hands it over.
        // ShowMenuItems follows the install, when the menu has its new item.
        outputs->m_test = test;
        window->ShowMenuItems();
    }
    window->show();
    return window;
}

TZVS_RNOPConfig* OpenModuleOutputWindow(TZAVOSetupBase_Form& form, int slot)
{
    TZAVO_Info& info = form.Context().Session.Info();
    TSettingsTransfer* transfer = form.Context().Session.Transfer();
    // Slots count from 1 up to and including SlotCount; 0 is refused.
    if (transfer == nullptr || slot < 1 || slot > TZAVO_Info::SlotCount)
        return nullptr;
    if (auto* open = form.findChild<TOutputWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        // One output window at a time: the one open is shown again.
        open->show();
        open->raise();
        // Gives nullptr when the open window is of another kind, although that window has just
        // been raised.
        return qobject_cast<TZVS_RNOPConfig*>(open);
    }
    TModuleExchange& exchange = ModuleDialogsOf(form).Context().Exchange;
    auto* window = new TZVS_RNOPConfig(contextOf(form, *transfer), &form, &form, {&exchange, slot});
    window->LoadSettings();
    // The module's channel is held as selected while the window is open; the window frees it on close.
    info.SelectedChannel = std::make_unique<TSelectedChannel>();
    info.SelectedChannel->SetModule(static_cast<std::uint8_t>(slot));
    info.SelectedChannel->SetChannel(static_cast<std::uint8_t>(info.Module(slot).ChannelCount()));
    window->show();
    return window;
}

IProductionOutputs* ProductionOutputs(TOutputWindow& window)
{
    return window.Production;
}

TProductionInstall ProductionInstallFor(const TGlobalVariables& globals)
{
    TProductionInstall install;
    install.ProductionMode = globals.VersionInfo.ProductionMode;
    // Outside production mode the remaining fields keep their defaults, and neither the settings
    // nor the unit tables are read.
    if (!install.ProductionMode)
        return install;
    const TZAVOType& type = globals.ZAVOType;
    install.IniFolder = ProgramFolders().root();
    // A type without an entry leaves PartNumbers empty.
    if (const TModuleData* kind = unitKind(type.GPSRevision))
        install.PartNumbers = QString::fromLatin1(kind->PartNumbers).toUpper();
    install.Unit = {type.SerialNumber, type.FirmwareVersion, type.GPSVersion};
    SettingsStore settings(QCoreApplication::applicationName());
    install.SheetRoot = ProductionSheetRoot(settings);
    return install;
}

void InstallOutputWindows(TSetupWindowHooks& hooks, const TGlobalVariables& globals, QWidget* mainWindow)
{
    // The globals are captured by reference and read at each click, so a unit connected later is
    // seen; they must outlive the hooks.
    hooks.OpenOutputConfiguration = [&globals, mainWindow](TZAVOSetupBase_Form& form) {
        TOutputWindowOptions options;
        options.Production = ProductionInstallFor(globals);
        options.MainWindow = mainWindow;
        (void)OpenOutputWindow(form, options);
    };
    hooks.OpenModuleOutputConfiguration = [](TZAVOSetupBase_Form& form, int slot) {
        (void)OpenModuleOutputWindow(form, slot);
    };
}
