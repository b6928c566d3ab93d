// The frames each set-up form holds, put into the slots of its pages: the logging frame with the logger
// memory on the Logging page of the loggers whose memory the program reads (models 0, 3 and 4), the
// third-generation logging frame on the others, the CAN and module-bus frame and the transmit identifiers
// on the CAN page, the receiver frame on the GPS page. The speed-sensor form shows none of these pages.
#include "uSetupWindow.h"

#include "TCANTxIdent_Frame.h"
#include "TConfigCAN_Frame.h"
#include "TGPS_Frame.h"
#include "TLogging_Frame.h"
#include "TZVLLogging_Frame.h"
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
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// AddSetupFrames asks this before it looks at the form kind, so a model listed here gets the
// logger memory frame whatever kind SetupFormKindFor gives it.
bool hasLoggerMemoryFrame(quint8 model)
{
    return model == 0 || model == 3 || model == 4;
}

// The slot is the frame's Qt parent and must already have a layout, as layout() is used without a
// test. The hooks hold the form and the session by reference and may run only while both exist;
// DiscardSetupWindow keeps to this by deleting the form before the session goes.
TLogging_Frame* addLoggingFrame(TZAVOSetupBase_Form& form)
{
    TSetupFormContext& c = form.Context();
    auto* frame = new TLogging_Frame(c.Commands, c.Layer, c.Globals, c.Session.Info(), form.LoggerMemorySlot());
    form.LoggerMemorySlot()->layout()->addWidget(frame);
    TLoggerSetup& session = c.Session;
    // The transfer is asked for when the memory is cleared, not when the frame is made. With no
    // transfer at that moment the clear is simply not recorded.
    frame->RamCleared = [&session] {
        if (TSettingsTransfer* transfer = session.Transfer())
            transfer->RamCleared = true;
    };
    frame->SaveMainRun = c.Hooks.SaveMainRun;
    // Posted: the clear may run inside the form's own close request.
    frame->CloseSetupForm = [&form] {
        // The form is also the context object of the queued call, so Qt drops the call if the form
        // is deleted before it is delivered.
        QMetaObject::invokeMethod(&form, [&form] { form.Close_Btn()->trigger(); }, Qt::QueuedConnection);
    };
    // Kept on the form so that the CAN frame, made later, can offer the same clear without knowing
    // this frame.
    form.ClearMemoryOffer = [frame] { return frame->ClearRam(false); };
    const TZAVOType& type = c.Globals.ZAVOType;
    // The RW units keep no memory the program reads; older firmware has no serial-rate setting.
    frame->Toolbar()->setVisible(!IsRWUnitType(type.GPSRevision));
    const TSerialOutputChoice serial = SecondGenerationSerialOutput(
        c.Session.Info().SetupTabInfo.Log.SerialRate, type.GPSRevision, type.FirmwareRevision);
    frame->SerialOP_GroupBox()->setVisible(!serial.RWCombo);
    return frame;
}

// The threshold is converted to a temporary float, so a later change of the constant does not
// reach a frame already made. This path sets no ClearMemoryOffer on the form.
TZVLLogging_Frame* addZVLLoggingFrame(TZAVOSetupBase_Form& form)
{
    TSetupFormContext& c = form.Context();
    auto* frame = new TZVLLogging_Frame(c.Session.Info(), float(c.Globals.Constants.MovingThreshold),
                                        form.LoggerMemorySlot());
    form.LoggerMemorySlot()->layout()->addWidget(frame);
    return frame;
}

// Runs the calculator modally and reads the registers back whatever exec() answered, so after a
// cancel the caller gets what the calculator then holds. The rate comes from the same object,
// which keeps it in step with the registers.
TConfigCAN_Frame::TCalculated runCalculator(QWidget* parent, int unitType, CANBusSettings::TBitTiming current)
{
    TCANBaudRateCalc calculator(parent);
    calculator.UnitType = unitType;
    calculator.Register0 = current.Register0;
    calculator.Register1 = current.Register1;
    calculator.exec();
    return TConfigCAN_Frame::TCalculated{{calculator.Register0, calculator.Register1},
                                         calculator.ShowCurrentBitRate()};
}

QString bitRateText(int unitType, CANBusSettings::TBitTiming current)
{
    return TCANBaudRateCalc::CurrentBitRateText(unitType, current.Register0, current.Register1);
}

// The transfer pointer is taken once, as the frame is made, so the session must have reached that
// state before the frames are added.
TConfigCAN_Frame* addCANFrame(TZAVOSetupBase_Form& form, QWidget* page)
{
    TSetupFormContext& c = form.Context();
    const TLoggerKind kind{c.Globals.ZAVOType.Model, c.Globals.ZAVOType.GPSRevision};
    auto* frame = new TConfigCAN_Frame(c.Commands, c.Layer, c.Session.Info(), kind, c.Session.Transfer(), page);
    page->layout()->addWidget(frame);
    frame->CANTermination_Menu()->setVisible(kind.IsInertial());
    frame->RunBitTimingCalculator = [&form](int unitType, CANBusSettings::TBitTiming current) {
        return runCalculator(&form, unitType, current);
    };
    frame->BitRateText = bitRateText;
    TLoggerSetup& session = c.Session;
    // The module tabs are rebuilt and the loading recounted whatever status the rescan returns,
    // and only after its messages were shown, so the tabs follow the module list as the rescan
    // left it.
    frame->RescanModules = [&form, &session] {
        ShowLinkMessages(ModuleDialogsOf(form).RescanModules(session), &form);
        form.InitialiseModuleTabs();
        form.UpdateChannelLoading();
    };
    // Clears the log ticks in the model first, then redraws. A slot without a grid skips the
    // redraw, but the loading is still recounted because the model has changed.
    frame->UnCheckModuleLog = [&form](int slot) {
        (void)form.GridOps().UnCheckAll(slot, TModuleGridOps::Column::Log);
        if (TModuleChannelGrid* grid = form.ModuleGrid(slot))
            grid->Refresh();
        form.UpdateChannelLoading();
    };
    // The form's offer is looked up at the time of the call. Where it is empty, the && ends early
    // and the answer is false instead of a call on an empty function.
    frame->ClearMemoryOffer = [&form] { return form.ClearMemoryOffer && form.ClearMemoryOffer(); };
    return frame;
}

TCANTxIdent_Frame* addTxIdentFrame(TZAVOSetupBase_Form& form, QWidget* page)
{
    TSetupFormContext& c = form.Context();
    const TLoggerKind kind{c.Globals.ZAVOType.Model, c.Globals.ZAVOType.GPSRevision};
    auto* frame = new TCANTxIdent_Frame(c.Session.Info().SetupTabInfo.CAN, kind, page);
    page->layout()->addWidget(frame);
    frame->FormShown = [&form] { return form.isVisible(); };
    // The two CAN frames each have their own result type, so the registers and the rate are
    // carried over field by field from the shared calculator run.
    frame->RunBitTimingCalculator = [&form](int unitType, CANBusSettings::TBitTiming current) {
        const TConfigCAN_Frame::TCalculated chosen = runCalculator(&form, unitType, current);
        return TCANTxIdent_Frame::TCalculated{chosen.Registers, chosen.Rate};
    };
    frame->BitRateText = bitRateText;
    return frame;
}

// The page starts without a parent and addTab takes it over. Its layout must be made here, because
// both CAN frame makers add their frame through page->layout().
QWidget* addCANTab(QTabWidget* tabs, const char* name, const char* key)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    new QVBoxLayout(page);
    tabs->addTab(page, Translations::tr(key));
    return page;
}

TGPS_Frame* addGPSFrame(TZAVOSetupBase_Form& form)
{
    TSetupFormContext& c = form.Context();
    auto* frame = new TGPS_Frame(c.GPS, c.Globals.ZAVOType, form.GPSFrameSlot());
    form.GPSFrameSlot()->layout()->addWidget(frame);
    // No second command can start while one waits on the receiver; the form comes back on every path.
    frame->Guard = [&form](const std::function<void()>& command) {
        // A named local, so the wait lasts until command() has returned; an unnamed temporary
        // would end before the command began.
        const TSetupFormWait wait(form, QString());
        command();
    };
    return frame;
}
} // namespace

// SetFrames is called once on either path, after the last frame is made, so the form receives the
// complete set in one go.
void AddSetupFrames(TZAVOSetupBase_Form& form)
{
    TSetupFrames frames;
    // The speed sensors keep only the GPS page of the frames.
    if (qobject_cast<TSpeedSensorSetup_Form*>(&form) != nullptr) {
        frames.GPS = addGPSFrame(form);
        form.SetFrames(frames);
        return;
    }
    const quint8 model = form.Context().Globals.ZAVOType.Model;
    if (hasLoggerMemoryFrame(model))
        frames.Logging = addLoggingFrame(form);
    else if (SetupFormKindFor(model) == TSetupFormKind::ThirdGeneration)
        frames.ZVLLogging = addZVLLoggingFrame(form);
    frames.CAN_PageControl = new QTabWidget(form.CANFrameSlot());
    frames.CAN_PageControl->setObjectName(QStringLiteral("CAN_PageControl"));
    form.CANFrameSlot()->layout()->addWidget(frames.CAN_PageControl);
    // The order of this statement and the next fixes the tab order: configuration first, transmit
    // identifiers second.
    frames.ConfigCAN = addCANFrame(form, addCANTab(frames.CAN_PageControl, "CANConfig_TabSheet", "IDS_CONFIG"));
    frames.CANTxIdent =
        addTxIdentFrame(form, addCANTab(frames.CAN_PageControl, "CANTxIdent_TabSheet", "IDS_CANTXIDENT_TAB"));
    frames.GPS = addGPSFrame(form);
    form.SetFrames(frames);
}

// Each pointer is tested because no form has all the frames: the speed-sensor form has only the
// GPS one, and the others get at most one of the two logging frames. The GPS frame is not reloaded
// here.
void TZAVOSetupBase_Form::ShowModelSettings()
{
    const TSetupFrames& frames = Frames();
    if (frames.Logging != nullptr)
        frames.Logging->LoadSettings();
    if (frames.ZVLLogging != nullptr)
        frames.ZVLLogging->LoadSettings();
    if (frames.ConfigCAN != nullptr)
        frames.ConfigCAN->LoadSettings();
    if (frames.CANTxIdent != nullptr)
        frames.CANTxIdent->LoadSettings();
}
