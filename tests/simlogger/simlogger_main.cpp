// zavo-simlogger: a simulated logger on a pseudo-terminal. It prints the device path to give ZavoTools as
// its port, then streams a vehicle driving a slow circle and answers commands, as a whole third-generation
// logger unless another profile is chosen, until stopped with Ctrl+C.
#include "support/SimulatedLoggerProgram.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zavo-simlogger"));
    SimulatedLoggerProgram program;
    const SimulatedLoggerProgram::Outcome outcome = program.start(QCoreApplication::arguments());
    QTextStream(stdout) << outcome.Output << Qt::flush;
    QTextStream(stderr) << outcome.Error << Qt::flush;
    return outcome.Running ? QCoreApplication::exec() : outcome.ExitCode;
}
