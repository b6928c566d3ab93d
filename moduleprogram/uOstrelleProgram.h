#pragma once
// The module program as assembled: its port, link, state, fast transfer, global state and main window, joined
// to the programs' notice bus, to the single-instance hand-over and to the system's device events, pseudo-terminals
// included (a unit that goes away while its port is closed). main() and the tests build the same thing.
#include "COMPortUnit.h"
#include "Unit1.h"
#include "uGlobal_Variables.h"
#include "uModuleState.h"
#include "uSTR71x.h"
#include "uZAVO_Comms.h"

#include "platform/ProgramBus.h"
#include "platform/UsbMonitor.h"

#include <QStringList>

#include <memory>

class TSingleInstance;

namespace Ostrelle
{

class TOstrelleProgram
{
public:
    /// The program's settings title and the name its single instance is known by.
    static constexpr char Title[] = "Ostrelle";

    /// arguments: the command line without the program. instance may be nullptr (no hand-over). devices may
    /// be nullptr: the system's device events, and its pseudo-terminals', which those do not include.
    explicit TOstrelleProgram(const QStringList& arguments, TSingleInstance* instance = nullptr,
                              std::unique_ptr<DeviceEventSource> devices = nullptr);
    /// Sends the closing notice.
    ~TOstrelleProgram();

    [[nodiscard]] TForm1& Form() { return *m_form; }
    [[nodiscard]] TModuleState& State() { return m_state; }
    [[nodiscard]] TCOMPortForm& Ports() { return m_ports; }
    [[nodiscard]] TZAVO_Comms& Link() { return m_link; }

private:
    TModuleState m_state;
    TCOMPortForm m_ports;
    TZAVO_Comms m_link;
    TFastTransfer m_fast;
    TGlobalVariables m_globals;
    ProgramBus m_bus;
    // Without a source when devices are given; made before m_devices, which takes them.
    UsbMonitor m_terminals;
    UsbMonitor m_devices;
    std::unique_ptr<TForm1> m_form;
};

} // namespace Ostrelle
