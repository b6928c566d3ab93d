/*
 * Makes the content of a display module's tab and opens the multi-function display's set-up window
 * from it. InstallDisplaySetup puts a frame maker into the hooks, which chooses by the module's
 * kind: a file manager that is read at once, a button frame, or nothing. The button leads to
 * OpenDisplaySetup, which hides the form's window, runs the set-up window, brings the form back
 * and then has its tabs rebuilt. The services are copied into the callbacks, so they outlive the
 * installing call.
 */
#include "uDisplaySetupWindows.h"

#include "TFileManager.h"
#include "TMFDSetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "core/uWindowPositions.h"
#include "link/uLinkMessages.h"
#include "setupforms/uSetupModuleDialogs.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "loggersetup/uLoggerSetup.h"
#include "modules/uModuleSetupWindows.h"

#include <QPointer>
#include <QTimer>

void OpenDisplaySetup(TZAVOSetupBase_Form& form, const TDisplaySetupServices& services)
{
    TZAVO_Info& info = form.Context().Session.Info();
    if (TMFDSetup::FindDisplaySlot(info) == 0)
        return;
    TGlobalVariables& globals = form.Context().Globals;
    // The set-up window is a child of the form, so it is found and used again on later clicks and
    // deleted with the form.
    auto* window = form.findChild<TMFDSetup*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        const auto rescan = [&form] {
            ShowLinkMessages(ModuleDialogsOf(form).RescanModules(form.Context().Session), &form);
        };
        // The values are matched by position, so they must follow the member order of
        // TMFDSetupContext.
        TMFDSetupContext context{info,
                                 ModuleDialogsOf(form).Context().Exchange,
                                 &globals.SplitInfo,
                                 globals.ZAVOType.Model,
                                 rescan,
                                 services.SaveLoggerOptions,
                                 services.LoadLoggerOptions,
                                 services.LoadSplitFile,
                                 services.SaveSplitFile,
                                 globals.Options.LargeButtons};
        window = new TMFDSetup(std::move(context), &form);
    }
    // The set-up window runs modally and events continue meanwhile; the QPointer becomes null if
    // this window is destroyed by then.
    QPointer<QWidget> shown = form.window();
    const std::optional<QPoint> shownPlace = HideWindowKeepingPlace(*shown);
    // Opened again, the window would be placed by its inside: it goes back where its frame was last time.
    if (!WindowFrameMargins(*window).isNull()) MoveWindowFrame(*window, window->frameGeometry().topLeft());
    window->ReadDisplay();
    if (shown)
        ShowWindowAgain(*shown, shownPlace);
    // The rescan may have changed the module list; the tabs (this button's among them) are rebuilt once the
    // click that got here has returned.
    QTimer::singleShot(0, &form, [&form] {
        // The form is also the timer's context object, so this does not run once the form is gone.
        form.InitialiseModuleTabs();
        form.UpdateChannelLoading();
    });
}

void InstallDisplaySetup(TSetupWindowHooks& hooks, TDisplaySetupServices services)
{
    hooks.MakeDisplayFrame = [services](TZAVOSetupBase_Form& form, int slot) -> QWidget* {
        const TCorvantisModule& module = form.Context().Session.Info().Module(slot);
        if (module.Kind == MFD::GraphDisplayKind) {
            auto* frame = new TFileManager(ModuleDialogsOf(form).Context().Exchange);
            Progress().SetCaption(QString());
            (void)frame->ReadSettings(slot, Progress().AbortFlag());
            return frame;
        }
        if (!MFD::IsMultiFunctionDisplay(module.Kind))
            return nullptr;
        auto* frame = new TMFD_SetupBtn_Frame;
        frame->SetupMFD = [&form, services] { OpenDisplaySetup(form, services); };
        return frame;
    };
}
