// zavo-simmeter: a simulated bench multimeter on a pseudo-terminal. It prints the device path to choose in
// the production test's COM Port menu, then answers "VDC", "RANGE n" and "READ?" until stopped with Ctrl+C.
#include "support/SimulatedMultimeter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <map>

// Settles the options first, then hands control to the event loop, in which the meter answers. An
// unknown fault word or a pseudo-terminal that could not be opened ends the run with exit code 1
// before any path is printed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zavo-simmeter"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated bench multimeter on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("volts"), QStringLiteral("The reading in volts (default 0)."), QStringLiteral("V")});
    parser.addOption({QStringLiteral("error"), QStringLiteral("Added to every reading."), QStringLiteral("V")});
    parser.addOption({QStringLiteral("delay"), QStringLiteral("Answer each reading this late."), QStringLiteral("ms")});
    parser.addOption({QStringLiteral("fault"),
                      QStringLiteral("silent, short (17 bytes), long (19 bytes), nan, trailing (bytes after the line) "
                                     "or flood (more than 256 bytes)."),
                      QStringLiteral("kind")});
    // Ends the program itself on --help or an option it does not know, so nothing below runs in
    // those cases.
    parser.process(app);

    // The words --fault accepts, matched exactly and with case. They must stay in step with the
    // help text above, which is the only place a user sees them.
    const std::map<QString, SimulatedMultimeter::Fault> faults{
        {QStringLiteral("silent"), SimulatedMultimeter::Fault::Silent},
        {QStringLiteral("short"), SimulatedMultimeter::Fault::ShortLine},
        {QStringLiteral("long"), SimulatedMultimeter::Fault::LongLine},
        {QStringLiteral("nan"), SimulatedMultimeter::Fault::NotANumber},
        {QStringLiteral("trailing"), SimulatedMultimeter::Fault::TrailingBytes},
        {QStringLiteral("flood"), SimulatedMultimeter::Fault::Flood}};
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Declared after app, so it is destroyed before the application object is.
    SimulatedMultimeter meter;
    if (parser.isSet(QStringLiteral("fault"))) {
        const auto fault = faults.find(parser.value(QStringLiteral("fault")));
        if (fault == faults.end()) {
            err << "Unknown fault " << parser.value(QStringLiteral("fault")) << Qt::endl;
            return 1;
        }
        // Stays untouched without --fault, which leaves the meter's own default in force.
        meter.CurrentFault = fault->second;
    }
    if (!meter.isOpen()) {
        err << "No pseudo-terminal could be opened" << Qt::endl;
        return 1;
    }
    // An option left out yields an empty string, which converts to 0; that is how the documented
    // default of 0 volts comes about. Text that is not a number also gives 0.
    meter.Volts = parser.value(QStringLiteral("volts")).toDouble();
    meter.Error = parser.value(QStringLiteral("error")).toDouble();
    meter.ReplyDelayMs = parser.value(QStringLiteral("delay")).toInt();
    // Qt::endl flushes, so the path is visible before exec() blocks.
    out << "Bench multimeter on " << meter.portPath() << Qt::endl;
    return QCoreApplication::exec();
}
