#pragma once
// The module program's link, state and operations on a simulated module, as the program wires them.
#include "support/ScriptedDialogs.h"
#include "support/SimulatedModule.h"

#include "core/uRegistryRoutines.h"
#include "moduleprogram/COMPortUnit.h"
#include "moduleprogram/uGlobal_Variables.h"
#include "moduleprogram/uLoggerSetup.h"
#include "moduleprogram/uModuleState.h"
#include "moduleprogram/uSTR71x.h"
#include "moduleprogram/uZAVO_Comms.h"

#include <QStringList>

struct ModuleRig {
    ScriptedDialogs Dialogs;
    SimulatedModule Module;
    Ostrelle::TModuleState State;
    Ostrelle::TCOMPortForm Ports;
    Ostrelle::TZAVO_Comms Link{Ports.Comm1()};
    Ostrelle::TFastTransfer Fast{State, Link, Ports};
    Ostrelle::TGlobalVariables Globals;
    Ostrelle::TLoggerSetup Setup{State, Link, Ports, Fast, Globals};

    ModuleRig()
    {
        Link.StepMainProgress = [this] { State.StepProgress(); };
        Link.AfterWriteMs = 0; // a simulated unit needs no rest
        Ports.SelectPort(Module.devicePath());
        setUsbUnit(false);
        // Chatter races the first serial-number request of the search by design; the tests that are about
        // chatter switch it on.
        Module.Chatters = false;
    }
    ~ModuleRig() { Ports.Comm1().close(); }

    /// Names the simulated module's pty as the maker's USB unit (or no unit).
    void setUsbUnit(bool usb)
    {
        Module.UsbUnit = usb;
        QString path = usb ? Module.devicePath() : QString();
        RegistryRoutines.StringValue(QStringLiteral("\\Options"), QLatin1String(Ostrelle::TCOMPortForm::UsbUnitPortName),
                                     path, RegistryWrite, true);
    }

    /// Texts of every message box so far.
    [[nodiscard]] QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Call& call : Dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message)
                texts << call.text;
        return texts;
    }

    /// Frames with this command byte (the byte after 07 for prefixed frames, after FF for fast ones).
    [[nodiscard]] int framesWithCommand(std::uint8_t command) const
    {
        int count = 0;
        for (const SimulatedModule::Frame& frame : Module.Frames) {
            const auto first = static_cast<std::uint8_t>(frame.Bytes.at(0));
            const auto byte = static_cast<std::uint8_t>(first == 0x07 || first == 0xFF ? frame.Bytes.at(first == 0x07 ? 2 : 1) : first);
            count += byte == command ? 1 : 0;
        }
        return count;
    }
};
