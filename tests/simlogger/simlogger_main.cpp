// zavo-simlogger: a simulated logger on a pseudo-terminal. It prints the device path to give ZavoTools as
// its port, then streams a vehicle driving a slow circle and answers commands until stopped with Ctrl+C.
#include "support/SimulatedCircuit.h"
#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/TestProgramDrives.h"

#include "core/uRegistryRoutines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>
#include <numbers>

namespace
{
std::uint32_t hexOption(const QCommandLineParser& parser, const QString& name)
{
    bool ok = false;
    const std::uint32_t value = parser.value(name).toUInt(&ok, 16);
    return ok ? value : 0;
}

// One step of a 200 m circle at about 40 km/h, written as a third-generation logger sends it.
void advance(SimulatedLogger& logger, int step)
{
    const double angle = step * 0.01;
    SimulatedLogger::Sample& s = logger.Current;
    s.Latitude = static_cast<std::uint32_t>(static_cast<std::int32_t>((3090.0 + 0.05 * std::sin(angle)) * 100000));
    s.Longitude = static_cast<std::uint32_t>(static_cast<std::int32_t>((60.0 + 0.08 * std::cos(angle)) * 100000));
    s.Velocity = 2160 + static_cast<std::uint16_t>(100 * std::sin(angle * 3));
    s.Heading = static_cast<std::uint16_t>(std::fmod(angle * 180 / std::numbers::pi + 90, 360) * 100);
    s.Height = 12000;
    s.Extra[0] = std::bit_cast<std::uint32_t>(static_cast<float>(20 + 5 * std::sin(angle)));
}
// The live windows' drives over the circle: stopping and going, or a heading swinging across north.
void applyDrive(SimulatedLogger& logger, const QString& drive, int step)
{
    if (drive == QStringLiteral("stop-and-go")) {
        const QList<double> knots = SimulatedDrives::StopAndGoKnots();
        SimulatedDrives::SetSpeedKnots(logger, knots.at((step / 20) % knots.size()));
    } else if (drive == QStringLiteral("north")) {
        const QList<double> headings = SimulatedDrives::HeadingsPastNorth();
        SimulatedDrives::SetHeading(logger, headings.at(step % headings.size()));
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zavo-simlogger"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated logger on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("tag"), QStringLiteral("Main-packet tag (default $ZAVOL$)."), QStringLiteral("tag"), QStringLiteral("$ZAVOL$")},
        {QStringLiteral("rate"), QStringLiteral("Samples per second (default 20)."), QStringLiteral("hz"), QStringLiteral("20")},
        {QStringLiteral("mask1"), QStringLiteral("Presence mask 1 in hex (default 3F)."), QStringLiteral("hex"), QStringLiteral("3F")},
        {QStringLiteral("mask2"), QStringLiteral("Presence mask 2 in hex (default 0)."), QStringLiteral("hex"), QStringLiteral("0")},
        {QStringLiteral("extra"), QStringLiteral("Extra-channel mask in hex (default 1)."), QStringLiteral("hex"), QStringLiteral("1")},
        {QStringLiteral("locked"), QStringLiteral("Start with the settings memory locked.")},
        {QStringLiteral("corrupt-every"), QStringLiteral("Corrupt one packet in every n samples."), QStringLiteral("n"), QStringLiteral("0")},
        {QStringLiteral("reply-delay"), QStringLiteral("Answer commands this many ms late."), QStringLiteral("ms"), QStringLiteral("0")},
        {QStringLiteral("drive"),
         QStringLiteral("circle (default), stop-and-go, north, coastdown or aquaplaning: the drive streamed (repeated)."),
         QStringLiteral("name"), QStringLiteral("circle")},
        {QStringLiteral("zavotools"), QStringLiteral("Store this device as ZavoTools' chosen port (start ZavoTools afterwards).")},
        {QStringLiteral("link"), QStringLiteral("Make path a link to this device, replacing an old link there, so that a restarted simulator is found at the same path."), QStringLiteral("path")},
        {QStringLiteral("ravurazez"), QStringLiteral("Store this device as Ravurazez's port (start Ravurazez afterwards).")},
        {QStringLiteral("zoreredar"), QStringLiteral("Store this device as ZoreRedar's port (start ZoreRedar afterwards).")},
        {QStringLiteral("track"), QStringLiteral("Drive the circuit: a circle lap after lap, standing before and after, across midnight, with satellite drop-outs; prints the laps it drove.")},
        {QStringLiteral("profile"), QStringLiteral("Answer set-up as this logger, with its whole settings memory (\"list\" lists them)."), QStringLiteral("name")},
        {QStringLiteral("vehicle-frame"), QStringLiteral("With a profile: the vehicle message (16 hex digits) its vehicle CAN modules read their channels from."), QStringLiteral("hex")},
        {QStringLiteral("write-file"), QStringLiteral("Write the coastdown drive as a logged-data file and end."), QStringLiteral("path")},
        {QStringLiteral("file-rate"), QStringLiteral("Sample rate of the written file, 20 or 100 (default 20)."), QStringLiteral("hz"), QStringLiteral("20")},
    });
    parser.process(app);

    if (parser.isSet(QStringLiteral("write-file"))) {
        const int fileRate = parser.value(QStringLiteral("file-rate")).toInt() == 100 ? 100 : 20;
        Drives::CoastdownOptions options;
        options.RateHz = fileRate;
        const QString path = parser.value(QStringLiteral("write-file"));
        if (!Drives::WriteDriveFile(path, Drives::Coastdown(options), fileRate)) {
            QTextStream(stderr) << "Cannot write " << path << '\n';
            return 1;
        }
        QTextStream(stdout) << "Coastdown drive written to " << path << '\n';
        return 0;
    }
    if (parser.value(QStringLiteral("profile")) == QLatin1String("list")) {
        QTextStream out(stdout);
        for (const QString& name : SimLoggerProfiles::names())
            out << name << "  " << SimLoggerProfiles::byName(name)->Description << '\n';
        return 0;
    }
    SimulatedLogger logger;
    SimulatedLoggerSettings settings(logger);
    if (parser.isSet(QStringLiteral("profile")) && !settings.load(parser.value(QStringLiteral("profile")))) {
        QTextStream(stderr) << "Unknown profile " << parser.value(QStringLiteral("profile")) << "; known: "
                            << SimLoggerProfiles::names().join(QStringLiteral(", ")) << '\n';
        return 1;
    }
    if (parser.isSet(QStringLiteral("vehicle-frame"))) {
        const QByteArray frame = QByteArray::fromHex(parser.value(QStringLiteral("vehicle-frame")).toLatin1());
        for (const SimModule& module : settings.BusModules)
            if (module.Kind == 11 || module.Kind == 35)
                settings.Bus.setVehicleFrame(module.Serial, frame);
    }
    if (!logger.isOpen()) {
        QTextStream(stderr) << "Cannot open a pseudo-terminal: " << logger.terminal().errorString() << '\n';
        return 1;
    }
    if (parser.isSet(QStringLiteral("tag")) || !parser.isSet(QStringLiteral("profile")))
        logger.Tag = parser.value(QStringLiteral("tag")).toLatin1();
    logger.Mask1 = hexOption(parser, QStringLiteral("mask1"));
    logger.Mask2 = hexOption(parser, QStringLiteral("mask2"));
    logger.ExtraMask = hexOption(parser, QStringLiteral("extra"));
    logger.Locked = logger.Locked || parser.isSet(QStringLiteral("locked"));
    logger.setReplyDelay(parser.value(QStringLiteral("reply-delay")).toInt());
    const int rate = std::clamp(parser.value(QStringLiteral("rate")).toInt(), 1, 100);
    logger.TimeStep = static_cast<std::uint32_t>(100 / rate);
    const int corruptEvery = parser.value(QStringLiteral("corrupt-every")).toInt();

    const QString driveName = parser.value(QStringLiteral("drive"));
    std::vector<Drives::Sample> drive;
    if (driveName == QLatin1String("coastdown"))
        drive = Drives::Coastdown();
    else if (driveName == QLatin1String("aquaplaning"))
        drive = Drives::Aquaplaning().Samples;
    const bool wheels = driveName == QLatin1String("aquaplaning");
    const bool track = parser.isSet(QStringLiteral("track"));
    SimulatedCircuit::TOptions circuit;
    circuit.RateHz = rate;
    const QList<SimulatedCircuit::TSample> laps = track ? SimulatedCircuit::Drive(circuit) : QList<SimulatedCircuit::TSample>();
    if (track) {
        logger.Mask1 |= 1U << 26; // the memory address advances with every sample
        QTextStream out(stdout);
        out << "Circuit of " << circuit.Laps << " laps; the start line is passed at (seconds of the day):";
        for (const double t : SimulatedCircuit::PassTimes(circuit, circuit.StandingSamples + 3))
            out << ' ' << QString::number(t, 'f', 3);
        out << '\n' << Qt::flush;
    }
    int step = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &logger, [&] {
        if (!logger.serialOutputOn())
            return;
        if (track) {
            SimulatedCircuit::Apply(logger, laps[step++ % laps.size()]);
        } else if (drive.empty()) {
            advance(logger, ++step);
            applyDrive(logger, driveName, step);
        } else {
            const size_t at = size_t(step++) % drive.size();
            Drives::Apply(logger, drive[at], 3, wheels, &drive[(at + 1) % drive.size()]);
        }
        if (corruptEvery > 0 && step % corruptEvery == 0)
            logger.corruptNextPacket();
        logger.sendSample();
    });
    ticker.start(1000 / rate);
    QString devicePath = logger.devicePath();
    if (parser.isSet(QStringLiteral("link"))) {
        const QString link = QFileInfo(parser.value(QStringLiteral("link"))).absoluteFilePath();
        if (QFileInfo(link).isSymLink())
            QFile::remove(link);
        if (!QFile::link(logger.devicePath(), link)) {
            QTextStream(stderr) << "Cannot make the link " << link << '\n';
            return 1;
        }
        devicePath = link;
    }
    if (parser.isSet(QStringLiteral("zavotools"))) {
        TRegistryRoutines settings;
        settings.setTitle(QStringLiteral("ZAVO Tools"));
        QString path = devicePath;
        settings.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), path, RegistryWrite, true);
    }
    for (const char* program : {"ravurazez", "zoreredar"}) {
        if (!parser.isSet(QString::fromLatin1(program)))
            continue;
        TRegistryRoutines settings;
        settings.setTitle(QString::fromLatin1(program) == QLatin1String("ravurazez") ? QStringLiteral("Ravurazez")
                                                                                      : QStringLiteral("ZoreRedar"));
        QString path = devicePath;
        settings.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), path, RegistryWrite, true);
    }
    QTextStream(stdout) << "Simulated logger on " << devicePath << '\n' << Qt::flush;
    return QCoreApplication::exec();
}
