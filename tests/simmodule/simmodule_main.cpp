// ostrelle-simmodule: a simulated add-on module on a pseudo-terminal. It prints the device it acts on, stores
// it as Ostrelle's port and answers Ostrelle until stopped with Ctrl+C.
#include "support/SimulatedModule.h"

#include "core/uRegistryRoutines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Configures the module fully before storing its port, and stores the port before announcing it.
// Exit code 1 means no pseudo-terminal could be opened, 2 that the USB serial number has the wrong
// form; in both cases the stored port is left as it was.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrelle-simmodule"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated add-on module on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("type"), QStringLiteral("Unit type code (default 4, ADC42)."), QStringLiteral("code"),
         QStringLiteral("4")},
        {QStringLiteral("serial"),
         QStringLiteral("Serial number: six characters (default 123456); with --usb the USB unit's nine, a "
                        "letter, 0 and seven more (default A01234567)."),
         QStringLiteral("serial")},
        {QStringLiteral("baud"), QStringLiteral("Speed it answers at: 115200 or 38400 (default 115200)."),
         QStringLiteral("baud"), QStringLiteral("115200")},
        {QStringLiteral("usb"),
         QStringLiteral("Act as the maker's USB unit (fast transfer at 1,000,000 baud).")},
        {QStringLiteral("no-store"), QStringLiteral("Do not store the device as Ostrelle's port.")},
    });
    // Leaves the program on --help or an unknown option, before a terminal is opened or a setting
    // touched.
    parser.process(app);

    SimulatedModule module;
    if (!module.isOpen()) {
        QTextStream(stderr) << "Cannot open a pseudo-terminal: " << module.terminal().errorString() << '\n';
        return 1;
    }
    // The code is read as decimal and cut to its low eight bits: 4 stays 4, while 260 also becomes
    // 4. Text that is not a number gives 0.
    module.UnitType = static_cast<std::uint8_t>(parser.value(QStringLiteral("type")).toUInt());
    module.Baud = parser.value(QStringLiteral("baud")).toInt();
    module.UsbUnit = parser.isSet(QStringLiteral("usb"));
    // This option has no default value in the parser because the default depends on --usb; when it
    // is absent, the module keeps the serial numbers it was built with.
    if (parser.isSet(QStringLiteral("serial"))) {
        const QByteArray serial = parser.value(QStringLiteral("serial")).toLatin1();
        // The USB unit's fast transfer carries its nine-character number; its second character is always 0.
        if (module.UsbUnit) {
            // The length is tested first, so at(1) is reached only when that character exists.
            // A01234567 passes; A11234567 is refused for its second character.
            if (serial.size() != 9 || serial.at(1) != '0') {
                QTextStream(stderr)
                    << "--serial with --usb takes nine characters, a letter, 0 and seven more\n";
                return 2;
            }
            module.FastSerial = serial;
        } else {
            // Always yields six characters: 123 is filled up to 123000, and 12345678 is cut to
            // 123456.
            module.Serial = serial.leftJustified(6, '0', true);
        }
    }
    module.FillDemoSettings();

    if (!parser.isSet(QStringLiteral("no-store"))) {
        TRegistryRoutines settings;
        settings.setTitle(QStringLiteral("Ostrelle"));
        QString path = module.devicePath();
        // Without --usb an empty string goes to USBUnitPort, rather than that setting being
        // skipped; with it, both settings receive the same device path.
        QString usb = module.UsbUnit ? path : QString();
        settings.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), path, RegistryWrite, true);
        settings.StringValue(QStringLiteral("\\Options"), QStringLiteral("USBUnitPort"), usb, RegistryWrite, true);
    }
    // Printed once the settings block is done, so whoever waits for this line can then start
    // Ostrelle.
    QTextStream(stdout) << "Simulated module on " << module.devicePath() << '\n' << Qt::flush;
    return QCoreApplication::exec();
}
