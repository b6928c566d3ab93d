// The frames each set-up form holds, put into the slots of its pages: the logger memory frame on the Logging
// page of the loggers whose memory the program reads (models 0, 3 and 4), the CAN and module-bus frame on
// every CAN page. The speed-sensor form shows neither page.
#include "uSetupWindow.h"

#include "TConfigCAN_Frame.h"
#include "TLogging_Frame.h"
#include "uCANBaudRateCalc.h"
#include "uSetupModuleDialogs.h"
#include "uSpeedSensor.h"

#include "core/uGlobal_Variables.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSetupInitialisers.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/uModuleGridOps.h"
#include "modules/uModuleSetupWindows.h"

#include <QAction>
#include <QGroupBox>
#include <QLayout>
#include <QToolBar>

namespace
{
bool hasLoggerMemoryFrame(quint8 model)
{
    return model == 0 || model == 3 || model == 4;
}

void addLoggingFrame(TZAVOSetupBase_Form& form)
{
    TSetupFormContext& c = form.Context();
    auto* frame = new TLogging_Frame(c.Commands, c.Layer, c.Globals, c.Session.Info(), form.LoggerMemorySlot());
    form.LoggerMemorySlot()->layout()->addWidget(frame);
    TLoggerSetup& session = c.Session;
    frame->RamCleared = [&session] {
        if (TSettingsTransfer* transfer = session.Transfer())
            transfer->RamCleared = true;
    };
    frame->SaveMainRun = c.Hooks.SaveMainRun;
    // Posted: the clear may run inside the form's own close request.
    frame->CloseSetupForm = [&form] {
        QMetaObject::invokeMethod(&form, [&form] { form.Close_Btn()->trigger(); }, Qt::QueuedConnection);
    };
    form.ClearMemoryOffer = [frame] { return frame->ClearRam(false); };
    const TZAVOType& type = c.Globals.ZAVOType;
    // The RW units keep no memory the program reads; older firmware has no serial-rate setting.
    frame->Toolbar()->setVisible(!IsRWUnitType(type.GPSRevision));
    const TSerialOutputChoice serial = SecondGenerationSerialOutput(
        c.Session.Info().SetupTabInfo.Log.SerialRate, type.GPSRevision, type.FirmwareRevision);
    frame->SerialOP_GroupBox()->setVisible(!serial.RWCombo);
}

void addCANFrame(TZAVOSetupBase_Form& form)
{
    TSetupFormContext& c = form.Context();
    const TLoggerKind kind{c.Globals.ZAVOType.Model, c.Globals.ZAVOType.GPSRevision};
    auto* frame = new TConfigCAN_Frame(c.Commands, c.Layer, c.Session.Info(), kind, c.Session.Transfer(),
                                       form.CANFrameSlot());
    form.CANFrameSlot()->layout()->addWidget(frame);
    frame->CANTermination_Menu()->setVisible(kind.IsInertial());
    frame->RunBitTimingCalculator = [&form](int unitType, CANBusSettings::TBitTiming current) {
        TCANBaudRateCalc calculator(&form);
        calculator.UnitType = unitType;
        calculator.Register0 = current.Register0;
        calculator.Register1 = current.Register1;
        calculator.exec();
        return TConfigCAN_Frame::TCalculated{{calculator.Register0, calculator.Register1},
                                             calculator.ShowCurrentBitRate()};
    };
    frame->BitRateText = [](int unitType, CANBusSettings::TBitTiming current) {
        return TCANBaudRateCalc::CurrentBitRateText(unitType, current.Register0, current.Register1);
    };
    TLoggerSetup& session = c.Session;
    frame->RescanModules = [&form, &session] {
        ShowLinkMessages(ModuleDialogsOf(form).RescanModules(session), &form);
        form.InitialiseModuleTabs();
        form.UpdateChannelLoading();
    };
    frame->UnCheckModuleLog = [&form](int slot) {
        (void)form.GridOps().UnCheckAll(slot, TModuleGridOps::Column::Log);
        if (TModuleChannelGrid* grid = form.ModuleGrid(slot))
            grid->Refresh();
        form.UpdateChannelLoading();
    };
    frame->ClearMemoryOffer = [&form] { return form.ClearMemoryOffer && form.ClearMemoryOffer(); };
}
} // namespace

void AddSetupFrames(TZAVOSetupBase_Form& form)
{
    if (qobject_cast<TSpeedSensorSetup_Form*>(&form) != nullptr)
        return;
    if (hasLoggerMemoryFrame(form.Context().Globals.ZAVOType.Model))
        addLoggingFrame(form);
    addCANFrame(form);
}
