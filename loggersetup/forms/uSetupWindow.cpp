/*
 * Makes the set-up form that suits the connected model and lets only one be open at a time.
 * InstallSetupWindow gives the service a callback that builds the form, passes on the hooks, adds
 * the frames and shows it; a weak pointer shared with LoggerSetupForm remembers which form is
 * open.
 */
#include "uSetupWindow.h"

#include "uSpeedSensor.h"

#include "core/uGlobal_Variables.h"
#include "link/uLoggerLinkService.h"
#include "loggersetup/uLoggerSetupService.h"

#include <QPointer>
#include <QTimer>

namespace
{
// Becomes null by itself when the form is destroyed, so nobody has to reset it.
QPointer<TZAVOSetupBase_Form> openForm;
constexpr quint8 SpeedSensorModel = 5;
constexpr quint8 HundredHertzSpeedSensorModel = 6;
} // namespace

std::unique_ptr<TZAVOSetupBase_Form> MakeSetupForm(TSetupFormContext context, QWidget* parent)
{
    const quint8 model = context.Globals.ZAVOType.Model;
    if (model == SpeedSensorModel || model == HundredHertzSpeedSensorModel)
        return std::make_unique<TSpeedSensorSetup_Form>(std::move(context), parent);
    return std::make_unique<TZAVOSetupBase_Form>(std::move(context), parent);
}

TZAVOSetupBase_Form* LoggerSetupForm()
{
    return openForm.data();
}

void InstallSetupWindow(TLoggerSetupService& service, TLoggerLinkService& link, TGlobalVariables& globals,
                        QWidget* parent, TSetupWindowHooks hooks)
{
    // The service, link and globals are captured by reference and must outlive this callback; the
    // hooks are copied.
    service.OpenSetupWindow = [&service, &link, &globals, parent, hooks](TLoggerSetup& session) {
        // False tells the service that no window was opened for this session.
        if (openForm != nullptr)
            return false;
        TSetupFormHooks formHooks;
        formHooks.EndSetup = [&service] { return service.EndSetup(); };
        formHooks.FileRoutinesWindow = hooks.FileRoutinesWindow;
        formHooks.SaveMainRun = hooks.SaveMainRun;
        std::unique_ptr<TZAVOSetupBase_Form> form =
            MakeSetupForm(TSetupFormContext{session, globals, link.Layer(), link.Commands(), link.GPS(), link.Comms(),
                                            std::move(formHooks)}, parent);
        form->setWindowFlag(Qt::Window, true);
        // Closing does not delete the form, so openForm stays set, and further opens are refused,
        // until the object itself is destroyed.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->OpenModuleChannelSetup = hooks.OpenModuleChannelSetup;
        form->OpenVehicleBaudRate = hooks.OpenVehicleBaudRate;
        form->OpenOutputConfiguration = hooks.OpenOutputConfiguration;
        AddSetupFrames(*form);
        // From here the unique_ptr no longer deletes the form; its lifetime rests with the parent
        // widget or an explicit delete.
        openForm = form.release();
        openForm->show();
        return true;
    };
}
