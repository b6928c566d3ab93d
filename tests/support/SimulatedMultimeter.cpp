/*
 * Plays the meter's end of the serial line: receive() cuts arriving bytes into lines, command()
 * logs them and updates the state, and READ? leads to answer(), which formats the reading and
 * spoils it as CurrentFault says. Arrival and delayed replies are driven by Qt signals and timers,
 * so the event loop must run.
 */
#include "SimulatedMultimeter.h"

#include <QTimer>

namespace
{
constexpr int FloodBytes = 300;
// The value field, right-aligned in 11 characters, then the unit padding up to the line feed.
constexpr int ValueWidth = 11;
const QByteArray Suffix = QByteArrayLiteral(" VDC \r\n");
} // namespace

SimulatedMultimeter::SimulatedMultimeter(QObject* parent) : QObject(parent)
{
    connect(&m_pty, &PseudoTerminal::readyRead, this, &SimulatedMultimeter::receive);
}

QByteArray SimulatedMultimeter::readingLine(double volts)
{
    QByteArray value = QByteArray::number(volts, 'f', 5);
    if (volts >= 0)
        value.prepend('+');
    // 11 + 7 characters make the 18 bytes: 1.5 becomes "+1.50000" behind three spaces. The
    // truncate flag cuts longer values on the right.
    return value.rightJustified(ValueWidth, ' ', true) + Suffix;
}

void SimulatedMultimeter::receive()
{
    // An unfinished line stays in m_pending until its line feed arrives.
    m_pending += m_pty.readAll();
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        command(line);
    }
}

void SimulatedMultimeter::command(const QByteArray& line)
{
    Commands.append(line);
    if (line == "VDC")
        DcVolts = true;
    else if (line.startsWith("RANGE "))
        Range = line.mid(6).toInt();
    else if (line == "READ?")
        answer();
}

void SimulatedMultimeter::answer()
{
    const double volts = (VoltsSource ? VoltsSource() : Volts) + Error;
    QByteArray line = readingLine(volts);
    switch (CurrentFault) {
    case Fault::None:
        break;
    case Fault::Silent:
        return;
    case Fault::ShortLine:
        line.remove(0, 1);
        break;
    case Fault::LongLine:
        line.prepend(' ');
        break;
    case Fault::NotANumber:
        line.replace(0, ValueWidth, QByteArray("  OVERLOAD ").left(ValueWidth));
        break;
    case Fault::TrailingBytes:
        line += "+0.0";
        break;
    case Fault::Flood:
        line = QByteArray(FloodBytes, '9') + line;
        break;
    }
    if (ReplyDelayMs <= 0) {
        m_pty.write(line);
        return;
    }
    // The line is copied now, so later changes to the volts or fault leave it alone; destroying
    // the meter cancels the timer.
    QTimer::singleShot(ReplyDelayMs, this, [this, line] { m_pty.write(line); });
}
