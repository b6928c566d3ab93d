/*
 * Runs a simulated logger from a command line: start() parses the arguments, loads a profile into
 * the logger through the settings object, lays the options over it and starts a timer. Requests
 * that need no running logger, such as help, the profile list or writing a drive file, return
 * early with an exit code and text for the caller. While the logger's serial output is on, a timer
 * tick moves the drive on by one sample, puts it into the logger and sends it. The Options object
 * carries the drive and rate from start() to tick() and hurry(). Call hurry() after start(), which
 * sets the timer's interval itself.
 */
#include "SimulatedLoggerProgram.h"

#include "SimulatedCircuit.h"
#include "SimulatedDrives.h"
#include "SimulatedLoggerMap.h"
#include "TestProgramDrives.h"

#include "core/uRegistryRoutines.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// Filled by start() and read by tick() and hurry(). It is defined here, so the header needs just a
// forward declaration, and the destructor that frees it has to stay in this file.
struct SimulatedLoggerProgram::Options {
    QString DriveName;
    int RateHz = 20;
    // Samples of the coastdown or aquaplaning drive. Empty means that tick() computes the circle
    // instead.
    std::vector<Drives::Sample> Drive;
    bool Wheels = false;
    bool Track = false;
    // Filled for --track alone; tick() then plays these samples and ignores Drive.
    QList<SimulatedCircuit::TSample> Laps;
    // Zero or a negative number corrupts nothing.
    int CorruptEvery = 0;
    bool ExtraGiven = false; ///< --extra: otherwise the extra channels follow the settings memory
};

namespace
{
// Reads an option as hexadecimal, so "3F" gives 63. Text that is empty, is no hex number or does
// not fit 32 bits gives 0, a mask with no bit set, and no error is reported.
std::uint32_t simLoggerHexOption(const QCommandLineParser& parser, const QString& name)
{
    bool ok = false;
    const std::uint32_t value = parser.value(name).toUInt(&ok, 16);
    return ok ? value : 0;
}

// The extra channels a logger streams: of the CAN channels it logs, numbered in log-list order, those it also
// sends on its serial output (the channels the program's names read names, in the same order).
std::uint32_t serialExtraMask(SimulatedLoggerSettings& settings)
{
    // Read from the logger's memory on each call, so a set-up written while the stream runs is
    // seen at once.
    const QByteArray masks = settings.bytes(SimMap::Masks.Address, SimMap::Masks.Size);
    const auto le32 = [&masks](int at) {
        std::uint32_t value = 0;
        // Starts at the highest of the four bytes, because the masks are stored little-endian. The
        // cast keeps a byte of 0x80 or more from being sign-extended into the bits above it.
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(masks[at + i]);
        return value;
    };
    const std::uint32_t logged = le32(4);
    const std::uint32_t serial = le32(12);
    std::uint32_t mask = 0;
    int channel = 0;
    // Logged entries 0, 1 and 3 become channels 0, 1 and 2. If entries 1 and 3 are also sent on
    // the serial output, the result has bits 1 and 2 set, which is 6.
    for (int entry = 0; entry < 32; ++entry) {
        if (!(logged & (1u << entry)))
            continue;
        if (serial & (1u << entry))
            mask |= 1u << channel;
        // Counts logged entries whether or not they are sent, so a channel keeps its number when
        // another one is taken off the serial output.
        ++channel;
    }
    return mask;
}

// One step of a 200 m circle at about 40 km/h, written as a third-generation logger sends it.
void advanceSimLoggerCircle(SimulatedLogger& logger, int step)
{
    // The angle is in radians, so 0.01 a step closes the circle after about 628 steps, and on a
    // 200 m radius a step is 2 m long.
    const double angle = step * 0.01;
    SimulatedLogger::Sample& s = logger.Current;
    // Minutes of arc times 100000: 3090 minutes are 51.5 degrees. The value goes through a signed
    // integer first, because converting a negative floating-point number straight to an unsigned
    // type is undefined.
    s.Latitude = static_cast<std::uint32_t>(static_cast<std::int32_t>((3090.0 + 0.05 * std::sin(angle)) * 100000));
    s.Longitude = static_cast<std::uint32_t>(static_cast<std::int32_t>((60.0 + 0.08 * std::cos(angle)) * 100000));
    s.Velocity = 2160 + static_cast<std::uint16_t>(100 * std::sin(angle * 3));
    // Hundredths of a degree, along the tangent of the circle. fmod keeps the result below 36000,
    // which fits 16 bits; at angle 0 it is 9000.
    s.Heading = static_cast<std::uint16_t>(std::fmod(angle * 180 / std::numbers::pi + 90, 360) * 100);
    s.Height = 12000;
    // The extra channels carry the bit pattern of a float, not a number rounded to an integer.
    s.Extra[0] = std::bit_cast<std::uint32_t>(static_cast<float>(20 + 5 * std::sin(angle)));
    s.Extra[1] = std::bit_cast<std::uint32_t>(static_cast<float>(3.5 + 0.5 * std::cos(angle)));
}

// The live windows' drives over the circle: stopping and going, or a heading swinging across north.
void applySimLoggerWindowDrive(SimulatedLogger& logger, const QString& drive, int step, int rateHz)
{
    // Called after the circle step, so position and the remaining values still come from the
    // circle. A name that matches neither branch leaves the circle as it is. Step 40 at 20 Hz asks
    // for the speed at 2.0 s.
    if (drive == QStringLiteral("stop-and-go")) {
        SimulatedDrives::SetSpeedKnots(logger, SimulatedDrives::StopAndGoKnotsAt(double(step) / rateHz));
    } else if (drive == QStringLiteral("north")) {
        // The headings repeat from the first one when the list is used up.
        const QList<double> headings = SimulatedDrives::HeadingsPastNorth();
        SimulatedDrives::SetHeading(logger, headings.at(step % headings.size()));
    }
}

void addSimLoggerOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Simulated logger on a pseudo-terminal."));
    parser.addHelpOption();
    // A default given here is what value() returns for an option left out, while isSet() stays
    // false. start() relies on that for --tag, where the profile's own tag must stand unless one
    // was typed, and for --extra, which has no default.
    parser.addOptions({
        {QStringLiteral("tag"), QStringLiteral("Main-packet tag (default: the profile's, $ZAVOL$ for the third generation)."), QStringLiteral("tag"), QStringLiteral("$ZAVOL$")},
        {QStringLiteral("rate"), QStringLiteral("Samples per second (default 20)."), QStringLiteral("hz"), QStringLiteral("20")},
        {QStringLiteral("mask1"), QStringLiteral("Presence mask 1 in hex (default 3F)."), QStringLiteral("hex"), QStringLiteral("3F")},
        {QStringLiteral("mask2"), QStringLiteral("Presence mask 2 in hex (default 0)."), QStringLiteral("hex"), QStringLiteral("0")},
        {QStringLiteral("extra"), QStringLiteral("Extra-channel mask in hex (default: the CAN channels the settings send on the serial output)."), QStringLiteral("hex")},
        {QStringLiteral("locked"), QStringLiteral("Start with the settings memory locked (every profile does, as after power-up).")},
        {QStringLiteral("corrupt-every"), QStringLiteral("Corrupt one packet in every n samples."), QStringLiteral("n"), QStringLiteral("0")},
        {QStringLiteral("reply-delay"), QStringLiteral("Answer commands this many ms late."), QStringLiteral("ms"), QStringLiteral("0")},
        {QStringLiteral("drive"),
         QStringLiteral("circle (default), stop-and-go, north, coastdown or aquaplaning: the drive streamed (repeated)."),
         QStringLiteral("name"), QStringLiteral("circle")},
        {QStringLiteral("zavotools"), QStringLiteral("Store this device as ZavoTools' chosen port, in every edition that has the logger (start ZavoTools afterwards).")},
        {QStringLiteral("link"), QStringLiteral("Make path a link to this device, replacing an old link there, so that a restarted simulator is found at the same path."), QStringLiteral("path")},
        {QStringLiteral("ravurazez"), QStringLiteral("Store this device as Ravurazez's port (start Ravurazez afterwards).")},
        {QStringLiteral("zoreredar"), QStringLiteral("Store this device as ZoreRedar's port (start ZoreRedar afterwards).")},
        {QStringLiteral("track"), QStringLiteral("Drive the circuit: a circle lap after lap, standing before and after, across midnight, with satellite drop-outs; prints the laps it drove.")},
        {QStringLiteral("profile"),
         QStringLiteral("Answer set-up as this logger, with its whole settings memory (default %1; \"list\" lists them).")
             .arg(QLatin1String(SimulatedLoggerProgram::DefaultProfile)),
         QStringLiteral("name"), QLatin1String(SimulatedLoggerProgram::DefaultProfile)},
        {QStringLiteral("vehicle-frame"), QStringLiteral("The vehicle message (16 hex digits) the profile's vehicle CAN modules read their channels from."), QStringLiteral("hex")},
        {QStringLiteral("write-file"), QStringLiteral("Write the coastdown drive (with --track the circuit) as a logged-data file and end."), QStringLiteral("path")},
        {QStringLiteral("file-rate"), QStringLiteral("Sample rate of the written file: 1, 2, 4, 5, 10, 20 or 100 (default 20)."), QStringLiteral("hz"), QStringLiteral("20")},
    });
}

// Writes a file instead of running a logger, so Running is false on each way out. A rejected rate
// ends with exit code 2, a file that cannot be written with 1.
SimulatedLoggerProgram::Outcome writeSimLoggerDriveFile(const QCommandLineParser& parser)
{
    // Rates whose sample times are whole hundredths and which both drives can be thinned or filled to.
    constexpr std::array FileRates{1, 2, 4, 5, 10, 20, 100};
    bool ok = false;
    const int fileRate = parser.value(QStringLiteral("file-rate")).trimmed().toInt(&ok);
    // Both tests are needed for the message: text such as "abc" fails the conversion, while 3
    // converts but is not in the list.
    if (!ok || std::find(FileRates.begin(), FileRates.end(), fileRate) == FileRates.end())
        return {false, 2, {},
                QStringLiteral("--file-rate %1 is no rate a file can be written at; give 1, 2, 4, 5, 10, 20 "
                               "or 100.\n")
                    .arg(parser.value(QStringLiteral("file-rate")))};
    const QString path = parser.value(QStringLiteral("write-file"));
    if (parser.isSet(QStringLiteral("track"))) {
        SimulatedCircuit::TOptions circuit;
        circuit.RateHz = fileRate;
        if (!Drives::WriteCircuitFile(path, SimulatedCircuit::Drive(circuit), fileRate))
            return {false, 1, {}, QStringLiteral("Cannot write %1\n").arg(path)};
        return {false, 0,
                QStringLiteral("Circuit drive of %1 laps written to %2 at %3 Hz\n")
                    .arg(circuit.Laps)
                    .arg(path)
                    .arg(fileRate),
                {}};
    }
    Drives::CoastdownOptions options;
    options.RateHz = fileRate;
    if (!Drives::WriteDriveFile(path, Drives::Coastdown(options), fileRate))
        return {false, 1, {}, QStringLiteral("Cannot write %1\n").arg(path)};
    return {false, 0, QStringLiteral("Coastdown drive written to %1 at %2 Hz\n").arg(path).arg(fileRate), {}};
}

QString simLoggerProfileList()
{
    QString text;
    for (const QString& name : SimLoggerProfiles::names()) {
        // The result of byName() is used unchecked, which relies on it knowing each name that
        // names() lists.
        text += name + QStringLiteral("  ") + SimLoggerProfiles::byName(name)->Description;
        if (name == QLatin1String(SimulatedLoggerProgram::DefaultProfile))
            text += QStringLiteral(" (the default)");
        text += QLatin1Char('\n');
    }
    return text;
}

void storeSimLoggerPort(const QString& title, QString path)
{
    TRegistryRoutines settings;
    // The title selects whose settings take the value, so it has to be set before the write.
    settings.setTitle(title);
    settings.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), path, RegistryWrite, true);
}
} // namespace

// The settings object hooks into the logger, so the logger is built first; the member order in the
// header decides that. The ticker is connected here but stands still until start().
SimulatedLoggerProgram::SimulatedLoggerProgram(QObject* parent)
    : QObject(parent), m_logger(std::make_unique<SimulatedLogger>()),
      m_settings(std::make_unique<SimulatedLoggerSettings>(*m_logger)), m_options(std::make_unique<Options>())
{
    // Qt's default coarse timer may be off by about 5 percent, which would make the sample rate
    // drift.
    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, [this] { tick(*m_options); });
}

SimulatedLoggerProgram::~SimulatedLoggerProgram()
{
    // Stopped before the settings go, because tick() reads them.
    m_ticker.stop();
    m_settings.reset(); // unhooks itself from the logger, which must still exist
}

// The order matters. Early exits come first, then the profile, then the options that override it,
// and the ticker last, so that a failure on the way leaves no stream running.
SimulatedLoggerProgram::Outcome SimulatedLoggerProgram::start(const QStringList& arguments)
{
    QCommandLineParser parser;
    addSimLoggerOptions(parser);
    // parse() reports errors and returns, where process() would end the whole program. For the
    // same reason --help is handled here by hand.
    if (!parser.parse(arguments))
        return {false, 1, {}, parser.errorText() + QLatin1Char('\n')};
    if (parser.isSet(QStringLiteral("help")))
        return {false, 0, parser.helpText(), {}};
    if (parser.isSet(QStringLiteral("write-file")))
        return writeSimLoggerDriveFile(parser);
    const QString profile = parser.value(QStringLiteral("profile"));
    if (profile == QLatin1String("list"))
        return {false, 0, simLoggerProfileList(), {}};
    // Sets the tag, lock state, memory and modules. Options applied before this call would be
    // overwritten.
    if (!m_settings->load(profile))
        return {false, 1, {},
                QStringLiteral("Unknown profile %1; known: %2\n")
                    .arg(profile, SimLoggerProfiles::names().join(QStringLiteral(", ")))};
    if (parser.isSet(QStringLiteral("vehicle-frame"))) {
        // The 16 hex digits become 8 bytes. This has to follow load(), which fills BusModules and
        // loads the bus.
        const QByteArray frame = QByteArray::fromHex(parser.value(QStringLiteral("vehicle-frame")).toLatin1());
        for (const SimModule& module : m_settings->BusModules)
            if (module.Kind == 11 || module.Kind == 35)
                m_settings->Bus.setVehicleFrame(module.Serial, frame);
    }
    if (!m_logger->isOpen())
        return {false, 1, {}, QStringLiteral("Cannot open a pseudo-terminal: %1\n").arg(m_logger->terminal().errorString())};

    SimulatedLogger& logger = *m_logger;
    // Tested with isSet() because value() would return the option's default and replace the
    // profile's tag.
    if (parser.isSet(QStringLiteral("tag")))
        logger.Tag = parser.value(QStringLiteral("tag")).toLatin1();
    logger.Mask1 = simLoggerHexOption(parser, QStringLiteral("mask1"));
    logger.Mask2 = simLoggerHexOption(parser, QStringLiteral("mask2"));
    logger.ExtraMask = simLoggerHexOption(parser, QStringLiteral("extra"));
    m_options->ExtraGiven = parser.isSet(QStringLiteral("extra"));
    // The option can add the lock but cannot take away the one load() has set.
    logger.Locked = logger.Locked || parser.isSet(QStringLiteral("locked"));
    logger.setReplyDelay(parser.value(QStringLiteral("reply-delay")).toInt());
    // Text that is no number converts to 0 and is raised to 1, so the divisions below never divide
    // by zero. The upper limit of 100 keeps the time step at 1 or more: 20 Hz gives a step of 5
    // hundredths of a second, 100 Hz a step of 1.
    const int rate = std::clamp(parser.value(QStringLiteral("rate")).toInt(), 1, 100);
    logger.TimeStep = static_cast<std::uint32_t>(100 / rate);

    Options& options = *m_options;
    options.CorruptEvery = parser.value(QStringLiteral("corrupt-every")).toInt();
    options.DriveName = parser.value(QStringLiteral("drive"));
    options.RateHz = rate;
    // Just these two names fill Drive. The circle, stop-and-go, north and any unknown name leave
    // it empty and are handled by tick() as variants of the circle.
    if (options.DriveName == QLatin1String("coastdown"))
        options.Drive = Drives::Coastdown();
    else if (options.DriveName == QLatin1String("aquaplaning"))
        options.Drive = Drives::Aquaplaning().Samples;
    options.Wheels = options.DriveName == QLatin1String("aquaplaning");
    options.Track = parser.isSet(QStringLiteral("track"));
    Outcome outcome{true, 0, {}, {}};
    if (options.Track) {
        SimulatedCircuit::TOptions circuit;
        circuit.RateHz = rate;
        options.Laps = SimulatedCircuit::Drive(circuit);
        // Added on top of --mask1, so the circuit streams this field whatever mask was given.
        logger.Mask1 |= 1U << 26; // the memory address advances with every sample
        outcome.Output += QStringLiteral("Circuit of %1 laps; the start line is passed at (seconds of the day):").arg(circuit.Laps);
        for (const double t : SimulatedCircuit::PassTimes(circuit, circuit.StandingSamples + 3))
            outcome.Output += QLatin1Char(' ') + QString::number(t, 'f', 3);
        outcome.Output += QLatin1Char('\n');
    }

    m_devicePath = logger.devicePath();
    if (parser.isSet(QStringLiteral("link"))) {
        // Made absolute because this path may be stored for other programs, which need not run in
        // the same directory.
        const QString link = QFileInfo(parser.value(QStringLiteral("link"))).absoluteFilePath();
        // A link left by an earlier run may point to a device that is gone; isSymLink() is true
        // for it even so. An ordinary file at the path is not removed, and then link() fails and
        // start() ends with exit code 1.
        if (QFileInfo(link).isSymLink())
            QFile::remove(link);
        if (!QFile::link(logger.devicePath(), link))
            return {false, 1, {}, QStringLiteral("Cannot make the link %1\n").arg(link)};
        // Replaces the device path before the ports are stored, so the other programs are given
        // the link and find a restarted simulator again.
        m_devicePath = link;
    }
    // Each edition of ZavoTools that has the logger keeps its own settings file.
    if (parser.isSet(QStringLiteral("zavotools")))
        for (const char* title : {"ZAVO Tools", "UNDQ Tools"})
            storeSimLoggerPort(QLatin1String(title), m_devicePath);
    if (parser.isSet(QStringLiteral("ravurazez")))
        storeSimLoggerPort(QStringLiteral("Ravurazez"), m_devicePath);
    if (parser.isSet(QStringLiteral("zoreredar")))
        storeSimLoggerPort(QStringLiteral("ZoreRedar"), m_devicePath);
    // 20 Hz gives 50 ms and 100 Hz gives 10 ms.
    m_ticker.start(1000 / rate);
    outcome.Output += QStringLiteral("Simulated logger on %1\n").arg(m_devicePath);
    return outcome;
}

void SimulatedLoggerProgram::hurry(int times)
{
    // Changes how often tick() runs, not the logger's TimeStep. At 20 Hz, 10 times as fast gives 5
    // ms. A factor below 1 counts as 1, and the interval stops at 1 ms because 0 would fire
    // whenever the event loop is idle.
    m_ticker.setInterval(std::max(1, 1000 / (m_options->RateHz * std::max(1, times))));
}

void SimulatedLoggerProgram::tick(const Options& options)
{
    SimulatedLogger& logger = *m_logger;
    // Returns before the step counter moves, so the drive goes on from the same place when the
    // output is switched on again.
    if (!logger.serialOutputOn())
        return;
    // --track wins over --drive. Each of the three branches raises m_step exactly once.
    if (options.Track) {
        SimulatedCircuit::Apply(logger, SimulatedCircuit::Looped(options.Laps, m_step++));
    } else if (options.Drive.empty()) {
        advanceSimLoggerCircle(logger, ++m_step);
        applySimLoggerWindowDrive(logger, options.DriveName, m_step, options.RateHz);
    } else {
        // The drive starts again after its last sample. The sample that follows is passed along
        // too, and for the last one that is the first: with 100 samples, index 99 is paired with
        // index 0.
        const size_t at = size_t(m_step++) % options.Drive.size();
        Drives::Apply(logger, options.Drive[at], 3, options.Wheels, &options.Drive[(at + 1) % options.Drive.size()]);
    }
    // A set-up that changes what goes out on the serial output changes the stream from the next sample.
    if (!options.ExtraGiven)
        logger.ExtraMask = serialExtraMask(*m_settings);
    // m_step already counts the sample about to go out, so a setting of 5 hits the 5th, the 10th
    // and so on. The mark has to be set before sendSample().
    if (options.CorruptEvery > 0 && m_step % options.CorruptEvery == 0)
        logger.corruptNextPacket();
    logger.sendSample();
}
