/*
 * Assembles the module program and takes it down again. The constructor ties the link's progress
 * to the state, starts the device watchers, builds the main window from the shared parts, then
 * connects the instance hand-over and the notice bus to that window. The destructor announces the
 * closing and removes the window before the parts it was given.
 */
#include "uOstrelleProgram.h"

#include "core/uSingleInstance.h"
#include "platform/PseudoTerminalEvents.h"

#include <QCoreApplication>

namespace Ostrelle
{

TOstrelleProgram::TOstrelleProgram(const QStringList& arguments, TSingleInstance* instance,
                                   std::unique_ptr<DeviceEventSource> devices)
    : m_link(m_ports.Comm1()), m_fast(m_state, m_link, m_ports),
      m_terminals(devices ? nullptr : std::make_unique<PseudoTerminalEvents>()),
      m_devices(devices ? std::move(devices) : makeUdevEventSource())
{
    m_link.StepMainProgress = [this] { m_state.StepProgress(); };
    for (UsbMonitor* monitor : {&m_terminals, &m_devices})
        if (monitor->start())
            m_ports.WatchDevices(*monitor); // without device events only an open port tells a unit gone
    m_form = std::make_unique<TForm1>(TForm1Parts{m_state, m_ports, m_link, m_fast, m_globals}, arguments);
    if (instance) {
        // Connected before the pending hand-overs are taken, so one that arrives from here on
        // reaches the window by the signal.
        QObject::connect(instance, &TSingleInstance::handOver, m_form.get(), &TForm1::HandOver);
        for (const QStringList& pending : instance->TakePending())
            m_form->HandOver(pending);
    }
    if (m_bus.join()) {
        QObject::connect(&m_bus, &ProgramBus::received, m_form.get(), [this](const QString& message, const QString&) {
            if (message == QLatin1String(ProgramBus::IsAnyoneThere))
                m_bus.broadcast(QLatin1String(ProgramBus::YesIAm), QLatin1String(Title));
        });
    }
}

TOstrelleProgram::~TOstrelleProgram()
{
    if (m_bus.joined())
        m_bus.broadcast(QLatin1String(ProgramBus::Closing), QLatin1String(Title));
    // The window was built on the state, ports, link and fast transfer, so it goes while they
    // still exist.
    m_form.reset();
}

} // namespace Ostrelle
