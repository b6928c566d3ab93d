/*
 * Chooses, opens, refreshes and discards the one set-up window the program may have open.
 * InstallSetupWindow gives the set-up service two hooks: one makes the form for the logger's
 * model, hands it the program's hooks, adds the frames and shows it; the other deletes it. Both
 * work on the shared pointer openForm, through which the refresh after an applied configuration
 * also finds the window. When the form closes, its EndSetup hook leads back to the service, which
 * ends the session.
 */
#include "uSetupWindow.h"

#include "loggersetup/uInternalADChannels.h"

#include "TInternalAD_Frame.h"
#include "uOPConfig.h"
#include "uSpeedSensor.h"
#include "uZAVOKASetup.h"
#include "uZAVOLSetup.h"
#include "uZAVOVeskSetup.h"
#include "uZVLOPConfig.h"
#include "uZVS_RNOPConfig.h"

#include "core/uGlobal_Variables.h"
#include "link/uLoggerLinkService.h"
#include "loggersetup/uLoggerSetupService.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace
{
// A guarded pointer, so it turns null by itself when the form is deleted elsewhere, for example
// along with its parent.
QPointer<TZAVOSetupBase_Form> openForm;
constexpr quint8 SpeedSensorModel = 5;
constexpr quint8 HundredHertzSpeedSensorModel = 6;
} // namespace

std::unique_ptr<TZAVOSetupBase_Form> MakeSetupForm(TSetupFormContext context, QWidget* parent)
{
    const quint8 model = context.Globals.ZAVOType.Model;
    if (model == SpeedSensorModel || model == HundredHertzSpeedSensorModel)
        return std::make_unique<TSpeedSensorSetup_Form>(std::move(context), parent);
    switch (SetupFormKindFor(model)) {
    case TSetupFormKind::SecondGeneration:
        return std::make_unique<TZAVOKASetup_Form>(std::move(context), parent);
    case TSetupFormKind::ThirdGeneration:
        return std::make_unique<TZAVOLSetup_Form>(std::move(context), parent);
    case TSetupFormKind::Entry:
        return std::make_unique<TZAVOVeskSetup_Form>(std::move(context), parent);
    default:
        break;
    }
    // Reached by a kind without a form class of its own; the plain base form serves it.
    return std::make_unique<TZAVOSetupBase_Form>(std::move(context), parent);
}

TZAVOSetupBase_Form* LoggerSetupForm()
{
    return openForm.data();
}

void InstallSetupWindow(TLoggerSetupService& service, TLoggerLinkService& link, TGlobalVariables& globals,
                        QWidget* parent, TSetupWindowHooks hooks)
{
    // The service, the link and the globals are captured by reference and must outlive this hook;
    // the program's hooks are copied into it.
    service.OpenSetupWindow = [&service, &link, &globals, parent, hooks](TLoggerSetup& session) {
        if (openForm != nullptr)
            return false;
        TSetupFormHooks formHooks;
        formHooks.EndSetup = [&service] {
            (void)service.EndSetup(true);
            // The result of EndSetup is ignored. A session that still exists means the set-up is
            // not over, so the answer is false and the form comes back with its edits.
            return service.Session() == nullptr;
        };
        formHooks.FileRoutinesWindow = hooks.FileRoutinesWindow;
        formHooks.SaveMainRun = hooks.SaveMainRun;
        std::unique_ptr<TZAVOSetupBase_Form> form =
            MakeSetupForm(TSetupFormContext{session, globals, link.Layer(), link.Commands(), link.GPS(), link.Comms(),
                                            std::move(formHooks)}, parent);
        form->setWindowFlag(Qt::Window, true);
        // The form must survive its own close, since a false EndSetup shows it again. Deleting it
        // is left to DiscardSetupWindow or to its parent.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->OpenModuleChannelSetup = hooks.OpenModuleChannelSetup;
        form->OpenVehicleBaudRate = hooks.OpenVehicleBaudRate;
        form->OpenOutputConfiguration = hooks.OpenOutputConfiguration;
        form->OpenModuleOutputConfiguration = hooks.OpenModuleOutputConfiguration;
        form->MakeDisplayFrame = hooks.MakeDisplayFrame;
        AddSetupFrames(*form);
        openForm = form.release();
        openForm->show();
        return true;
    };
    service.DiscardSetupWindow = [] {
        const QPointer<TZAVOSetupBase_Form> form = openForm;
        // Cleared before the deletion, so LoggerSetupForm already answers nullptr while the form
        // is being destroyed.
        openForm = nullptr;
        if (form == nullptr)
            return;
        form->hide();
        delete form.data(); // before the session it shows goes
    };
}

void RefreshSetupForms(const TGlobalVariables& globals)
{
    if (TZAVOSetupBase_Form* form = LoggerSetupForm())
        RefreshSetupForm(*form, globals);
}

// Fills the form from the model first, then handles the output settings: the first output window
// found is reloaded and ends the function, so the closing message appears only when none was.
void RefreshSetupForm(TZAVOSetupBase_Form& form, const TGlobalVariables& globals)
{
    auto* third = dynamic_cast<TZAVOLSetup_Form*>(&form);
    if (third && third->InternalAD())
        third->InternalAD()->BuildInternalADGrid();
    // Closing writes back what the model holds: every control shows it, not only the grids.
    form.ShowModelSettings();
    form.InitialiseChannelGrid();
    form.InitialiseModuleTabs();
    form.InitialiseYawSensorTab();
    if (third) {
        // A load ticks channels one by one and the grids fill again; the count is taken afresh so it cannot drift.
        RecountThirdGenerationChannels(form.Context().Session.Info());
        form.UpdateChannelLoading();
    }
    // An open output window shows the applied settings at once.
    if (auto* second = form.findChild<TOPConfig*>()) {
        second->ReloadFromRegisters();
        return;
    }
    if (auto* third = form.findChild<TZVLOPConfig*>()) {
        third->LoadFromModel();
        return;
    }
    // A slip-angle window in module mode is passed over and does not count as a reloaded window,
    // so the code goes on to the message.
    if (auto* slip = form.findChild<TZVS_RNOPConfig*>(); slip && !slip->ModuleMode()) {
        slip->LoadFromModel(false);
        return;
    }
    // No output configuration window keeps its controls open across a load yet, so each logger that has
    // output settings in the configuration is told to reload them there; model 3 has none.
    constexpr int NoOutputSettingsModel = 3;
    const TZAVOType& type = globals.ZAVOType;
    // Model 3 with an ordinary receiver revision leaves silently here, while an RW unit of model 3
    // still gets the message.
    if (type.Model == NoOutputSettingsModel && !IsRWUnitType(type.GPSRevision))
        return;
    dialogs().message(&form, MessageKind::Information, QCoreApplication::applicationName(),
                      Translations::tr("IDS_NEED_OPCONFIG") + QStringLiteral("\r\n") +
                          Translations::tr("IDS_NEED_OPCONFIG2"),
                      QMessageBox::Ok);
}
