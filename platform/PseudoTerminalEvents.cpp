/*
 * Turns inotify records about a folder of terminals into device events. open sets up a
 * non-blocking watch; next hands out queued events and calls readWatch for more only when the
 * queue is empty. Before a successful open, next simply returns nothing.
 */
#include "PseudoTerminalEvents.h"

#include <QFile>

#include <climits>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
// Room for at least one event with the longest name; a read never splits an event.
constexpr std::size_t ReadSize = sizeof(inotify_event) + NAME_MAX + 1;

// The multiplexer every terminal is made through, not a terminal.
constexpr char Multiplexer[] = "ptmx";
} // namespace

PseudoTerminalEvents::PseudoTerminalEvents(const QString& folder) : m_folder(folder) {}

PseudoTerminalEvents::~PseudoTerminalEvents()
{
    if (m_watch >= 0) ::close(m_watch);
}

bool PseudoTerminalEvents::open()
{
    if (m_watch >= 0) return true;
    // Non-blocking, so that a read with nothing pending fails at once and ends the loop in next.
    m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch < 0) return false;
    if (inotify_add_watch(m_watch, QFile::encodeName(m_folder).constData(), IN_CREATE | IN_DELETE) < 0) {
        ::close(m_watch);
        // Keeps the destructor from closing the descriptor again and lets open be retried.
        m_watch = -1;
        return false;
    }
    return true;
}

std::optional<DeviceEvent> PseudoTerminalEvents::next()
{
    // Loops because a read may succeed yet queue nothing, for instance when it held only the
    // multiplexer's event.
    while (m_events.isEmpty())
        if (!readWatch()) return std::nullopt;
    return m_events.dequeue();
}

bool PseudoTerminalEvents::readWatch()
{
    if (m_watch < 0) return false;
    alignas(inotify_event) char buffer[ReadSize];
    const ssize_t got = ::read(m_watch, buffer, sizeof buffer);
    if (got <= 0) return false;
    for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
        inotify_event header;
        std::memcpy(&header, buffer + at, sizeof header);
        const std::size_t nameAt = at + sizeof header;
        // Moved on before any continue, so a skipped record cannot be read twice. With a 16-byte
        // header and len 16, the record at 0 leads to 32.
        at = nameAt + header.len;
        if (at > static_cast<std::size_t>(got)) break;
        DeviceEvent event;
        event.device.subsystem = QStringLiteral("tty");
        if (header.mask & IN_Q_OVERFLOW) {
            event.action = DeviceEvent::Action::Removal;
            m_events.enqueue(event);
            continue;
        }
        // The name is padded with null bytes up to len; going through constData ends it at the
        // first one.
        const QString name = QFile::decodeName(QByteArray(buffer + nameAt, header.len).constData());
        if (name.isEmpty() || name == QLatin1String(Multiplexer)) continue;
        event.action =
            (header.mask & IN_CREATE) ? DeviceEvent::Action::Arrival : DeviceEvent::Action::Removal;
        event.device.deviceNode = m_folder + QLatin1Char('/') + name;
        m_events.enqueue(event);
    }
    return true;
}
