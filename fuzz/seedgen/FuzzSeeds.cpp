// Writes the seeds of the fuzz targets that read device answers and user files, from real exchanges with the
// simulated devices of tests/support (each asked with the frames the program builds, answered by the device's
// own encoders) and from the program's own writers. The seeds are kept in the repository; run this again when
// a device or a writer changes:
//
//   build/test/fuzz/zavo-fuzzseeds fuzz/seeds
//
// Each seed is laid out as its target's comment describes.
#include "support/SimulatedDisplay.h"
#include "support/SimulatedInternalAD.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerProfiles.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/SimulatedLoggingMemory.h"
#include "support/SimulatedModule.h"
#include "support/SimulatedMultimeter.h"

#include "core/uGlobal_Variables.h"
#include "graph/uKSCustomTest.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uLoggerCommands.h"
#include "link/uTerminalLogic.h"
#include "loggersetup/uChannelMasks.h"
#include "loggersetup/uHealthCheck.h"
#include "loggersetup/uInternalADRecord.h"
#include "loggersetup/uLoggerMemory.h"
#include "loggersetup/uOutputBlocks.h"
#include "loggersetup/uSlipOutputs.h"
#include "loggersetup/uVehicleSeparation.h"
#include "modules/uMFDSequences.h"
#include "modules/uModuleBusFrames.h"
#include "moduleprogram/uModuleFrames.h"
#include "platform/SerialPort.h"
#include "platform/Waiting.h"
#include "platform/WireBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Handed to BuildCommandFrame for the logger's command frames, so the simulator and this program
// must agree on it.
constexpr int Polynomial = 0x1021;
// Longest wait for the expected number of bytes. Running out of it is noticed by the size check in
// Line::ask, not by the wait itself.
constexpr int AnswerMs = 2000;
// An answer counts as complete once this long has passed without its size changing.
constexpr int QuietMs = 50;

// The root folder that write() resolves its targets against; main sets it before the first
// exchange.
QDir g_seeds;
// Goes up after a seed's bytes have been accepted by its file; main prints it at the end.
int g_written = 0;

// Ends the process with exit code 1, so callers carry no error results upwards. Seeds written
// before the failure stay on disk.
void fail(const char* what)
{
    std::fprintf(stderr, "zavo-fuzzseeds: %s\n", what);
    std::exit(1);
}

// Puts one seed at target/name below the root, making the folder when it is absent. An older seed
// of the same name is replaced, and a short write ends the program instead of being counted.
void write(const QString& target, const QString& name, const QByteArray& bytes)
{
    if (!g_seeds.mkpath(target))
        fail("cannot make a seeds folder");
    QFile file(g_seeds.filePath(target + QLatin1Char('/') + name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write a seed");
    ++g_written;
}

/// The program's side of a simulated device's line: frames go out, the device's answer comes back whole.
class Line
{
public:
    // Name and speed are set before the port is opened. The default speed serves the loggers and
    // the module; the multimeter passes 9600.
    explicit Line(const QString& device, qint32 baud = 115200)
    {
        m_port.setPortName(device);
        m_port.setBaudRate(baud);
        if (!m_port.open().ok)
            fail("cannot open a simulated device");
    }
    /// Sends frame and takes everything the device answers (at least expected bytes, then a pause).
    QByteArray ask(const QByteArray& frame, qint64 expected)
    {
        (void)m_port.readAll();
        if (m_port.write(frame) != frame.size())
            fail("the device took no frame");
        (void)Waiting::waitUntil([&] { return m_port.fetchPending() >= expected; }, AnswerMs);
        // No pending count equals -1, so the loop below runs at least once and even an answer
        // already long enough gets its quiet pause.
        qint64 seen = -1;
        // Collects what follows the expected bytes: with 21 bytes pending the first round waits
        // QuietMs, and the loop ends if there are still 21 afterwards, or goes round again if more
        // came in.
        while (seen != m_port.fetchPending()) {
            seen = m_port.bytesAvailable();
            (void)Waiting::delay(QuietMs);
        }
        const QByteArray answer = m_port.readAll();
        // The result of the timed wait was dropped, so this is where a silent or slow device is
        // caught. Extra bytes are let through, which the faulty multimeter answers rely on.
        if (answer.size() < expected)
            fail("a device answered short");
        return answer;
    }

private:
    SerialPort m_port;
};

/// A logger reply without its leading FF and its CRC: what the command layer hands to a decoder.
QByteArray statusAndData(const QByteArray& reply)
{
    // Three bytes go: one in front and two behind. A 21-byte memory reply for 16 bytes leaves 18,
    // which are status, count and the 16 data bytes.
    return reply.mid(1, reply.size() - 3);
}

// Makes the four-byte channel masks that open a fuzz_logger_memory seed; the mask 0x3FF becomes 00
// 00 03 FF.
QByteArray be32(std::uint32_t value)
{
    QByteArray bytes;
    Wire::appendBe32(bytes, value);
    return bytes;
}

/// The logger's memory read as the program asks for it, in blocks of at most 256 bytes.
class LoggerMemoryReader
{
public:
    // Lets the program's own command classes build the frames while the bytes themselves travel
    // over line. The reader keeps a reference, so line must outlive it.
    LoggerMemoryReader(Line& line) : m_line(line), m_layer(m_port, m_comms), m_commands(m_layer, m_type) {}
    // Builds the frame without sending it, so that loggerSettings can send it itself and keep the
    // reply whole.
    QByteArray readFrame(std::uint32_t address, int count) const
    {
        return m_commands.ReadMemoryFrame(TLoggerCommands::AddressBytes(address), count);
    }
    /// The bytes read: each reply is FF, status, count, the bytes and the CRC.
    QByteArray read(std::uint32_t address, int count)
    {
        QByteArray bytes;
        while (count > 0) {
            // A longer range is split up: 1200 bytes become four reads of 256 and one of 176. Each
            // reply is n + 5 bytes long, and mid(3, n) drops FF, status and count in front and the
            // CRC behind.
            const int n = std::min(count, 256);
            bytes += m_line.ask(readFrame(address, n), n + 5).mid(3, n);
            address += std::uint32_t(n);
            count -= n;
        }
        return bytes;
    }
    // Sends a command that carries no data and returns the reply with its FF and CRC still on.
    // Callers strip these with statusAndData when the seed is meant for a decoder.
    QByteArray command(std::uint8_t command, int replyLength)
    {
        return m_line.ask(TCommandLayer::BuildCommandFrame(command, 5, {}, Polynomial), replyLength);
    }
    // Takes two exchanges in a fixed order: the request names the serial number, group and
    // channel, and the fetch then collects the data under the same identifier with FetchFlag set.
    // The reply to the request only has to arrive; the fetch reply is returned whole.
    QByteArray moduleFetch(std::uint32_t serial, int flags, int channel)
    {
        const std::uint32_t identifier = ModuleBusFrames::Identifier(serial, flags, channel);
        (void)m_line.ask(TCommandLayer::BuildCommandFrame(ModuleBusFrames::RequestCommand,
                                                          ModuleBusFrames::RequestFrameLength,
                                                          ModuleBusFrames::RequestData(identifier), Polynomial),
                         ModuleBusFrames::RequestReplyLength);
        // The frame length and the fetch data are both worked out from this one byte, so they must
        // be given the same value.
        const std::uint8_t lengthByte = ModuleBusFrames::ParameterExchange;
        const QByteArray reply = m_line.ask(
            TCommandLayer::BuildCommandFrame(
                ModuleBusFrames::FetchCommand, std::uint8_t(ModuleBusFrames::FetchFrameLength(lengthByte)),
                ModuleBusFrames::FetchData(lengthByte, identifier | ModuleBusFrames::FetchFlag, {}), Polynomial),
            ModuleBusFrames::FetchReplyLength);
        return reply;
    }

private:
    Line& m_line;
    // Members are built in the order they are declared. m_layer takes m_port and m_comms, and
    // m_commands takes m_layer and m_type, so moving one of these lines up or down could hand over
    // an object not yet built.
    TCOMPort m_port;
    TComms m_comms;
    TCommandLayer m_layer;
    TZAVOType m_type;
    TLoggerCommands m_commands;
};

// ---- the logger's memory download ----

void loggerMemory()
{
    SimulatedLogger sim;
    SimulatedLoggingMemory memory(sim);
    Line line(sim.devicePath());
    LoggerMemoryReader reader(line);
    // Makes one seed: loads the records into the simulated memory, then reads length and blocks
    // back over the line as a download does. The seed holds both masks, one byte 01, the length
    // bytes and the blocks.
    const auto download = [&](const QString& name, std::uint32_t logMask, std::uint32_t moduleMask,
                              const QList<SimulatedLoggingMemory::Record>& records, int tear) {
        memory.setRecords(records, logMask, moduleMask);
        // A tear above zero announces a length that many bytes shorter than the data, so the last
        // record ends part-way through.
        memory.setLength(std::uint32_t(memory.data().size() - tear));
        const QByteArray length = reader.read(LoggerMemory::LengthAddress, LoggerMemory::LengthBytes);
        // The number of blocks follows from the length the device answered, not from the records
        // put in, so a torn length also decides how much is read.
        const std::uint32_t bytes = Wire::readBe24(length, 0);
        const QByteArray blocks =
            reader.read(LoggerMemory::DataAddress, LoggerMemory::BlockCount(bytes) * LoggerMemory::BlockSize);
        write(QStringLiteral("fuzz_logger_memory"), name,
              be32(logMask) + be32(moduleMask) + QByteArray(1, '\x01') + length + blocks);
    };
    // Six records 5 time units apart, from 3600000 to 3600025. Longitude, height and lateral
    // acceleration are negative throughout, and vertical velocity runs from 0 down to -15, so
    // signed fields get both signs.
    QList<SimulatedLoggingMemory::Record> drive;
    for (int i = 0; i < 6; ++i) {
        SimulatedLoggingMemory::Record r;
        r.Time = 3600000u + 5u * std::uint32_t(i);
        r.LatitudeDeg = 51;
        r.LatitudeMin = 30.125 + i * 0.001;
        r.LongitudeDeg = -1;
        r.LongitudeMin = 12.5;
        r.SpeedKnots100 = std::uint16_t(2700 + 10 * i);
        r.Heading100 = std::uint16_t(9000 + i);
        r.HeightCm = -250 + i;
        r.VerticalVelocity100 = std::int16_t(-3 * i);
        r.LongAcc100 = std::int16_t(12 - i);
        r.LatAcc100 = std::int16_t(-40 + i);
        // Off for records 0, 2 and 4, on for 1, 3 and 5, so both states occur in one download.
        r.Dgps = i % 2 == 1;
        // Two module channels per record, matching the two bits of the module mask 0x3 in the
        // first download.
        r.Module = {{123456, -2}, {-5, 3}};
        drive << r;
    }
    download(QStringLiteral("standard_and_module_channels.bin"), 0x3FF, 0x3, drive, 0);
    // The same drive under another mask, with bits 0, 1, 16 to 19 and 28 set and no module
    // channels, and its length cut by 3 bytes.
    download(QStringLiteral("raw_fields_torn_record.bin"), 0x100F0003, 0, drive, 3);
    download(QStringLiteral("empty.bin"), 0x3F, 0, {}, 0);
}

// ---- settings memory, internal A/D channels, health check, module groups, slip-angle sensor ----

/// A text led by its length byte.
QByteArray counted(const QByteArray& text)
{
    // One length byte can count to 255 at most, so a longer text is cut: 300 bytes become FF and
    // the first 255. An empty text becomes a single zero byte.
    const QByteArray kept = text.left(255);
    return char(kept.size()) + kept;
}

// Writes two seeds that share the receiver answers and the memory and differ in their first byte
// and in the version text.
void slipAnswers(const SimLoggerProfile& profile, LoggerMemoryReader& reader)
{
    // Returns the answer of the first key that the question starts with, so the order of the
    // profile's entries matters: a key "$JT" placed earlier would also answer "$JTAU,SPEED".
    // Without a match the answer is empty.
    const auto receiver = [&profile](const QByteArray& text) {
        for (const auto& [key, answer] : profile.Receiver)
            if (text.startsWith(key))
                return answer;
        return QByteArray();
    };
    QByteArray version = reader.read(0, 25);
    // Keeps the text up to its first zero byte, or all 25 bytes when there is none.
    version.truncate(version.indexOf('\0') < 0 ? version.size() : version.indexOf('\0'));
    // Six answers in a fixed order, with repeats where the same question is asked again. Since
    // each is counted, an unanswered question still holds its place as one zero byte.
    const QByteArray answers = counted(receiver("$JI")) + counted(receiver("$JT")) + counted(receiver("$JI")) +
                               counted(receiver("$JI")) + counted(receiver("$JTAU,SPEED")) +
                               counted(receiver("$JTAU,SPEED"));
    const QByteArray memory = reader.read(200, 1200);
    write(QStringLiteral("fuzz_slip_answers"), QStringLiteral("slip_sensor_unit58.bin"),
          QByteArray(1, '\x03') + counted(version) + answers + memory);
    // The version text the slip-angle module's output window writes, from which the pitch values are read.
    write(QStringLiteral("fuzz_slip_answers"), QStringLiteral("module_version_unit41.bin"),
          QByteArray(1, '\x02') + counted(SlipOutputs::ModuleVersionText(QStringLiteral("RN"), 1.02, 188).toLatin1()) +
              answers + memory);
}

// Each profile gets its own simulator, line and reader, so nothing set for one shows up in the
// other. The slip sensor leaves the loop early with its own seeds; what follows is for the
// third-generation logger.
void loggerSettings()
{
    for (const QString& profile : {QStringLiteral("third-generation"), QStringLiteral("slip-sensor")}) {
        SimulatedLogger sim;
        SimulatedLoggerSettings settings(sim);
        if (!settings.load(profile))
            fail("no such profile");
        SimulatedLoggingMemory cardAndMemory(sim);
        SimulatedInternalAD internalAD(sim);
        Line line(sim.devicePath());
        LoggerMemoryReader reader(line);
        const QString image = QStringLiteral("fuzz_settings_image");
        if (profile == QLatin1String("slip-sensor")) {
            write(image, QStringLiteral("slip_image.bin"),
                  reader.read(SlipOutputs::ImageAddress, OutputBlocks::SlipImageLength));
            // Two separate stretches of memory, 16 bytes from 89 and 4 from 199, joined into one
            // 20-byte seed.
            write(image, QStringLiteral("tx_idents_extended.bin"), reader.read(89, 16) + reader.read(199, 4));
            slipAnswers(settings.profile(), reader);
            continue;
        }
        write(image, QStringLiteral("vehicle_separation.bin"),
              reader.read(VehicleSeparation::BlockAddress, VehicleSeparation::BlockLength));
        write(image, QStringLiteral("zvl_analogue_blocks.bin"),
              reader.read(3898, 2 * OutputBlocks::ZVLAnalogueBlockLength));
        write(image, QStringLiteral("level_output.bin"),
              reader.read(OutputBlocks::LevelAddress, OutputBlocks::LevelBlockLength));

        const QString answers = QStringLiteral("fuzz_logger_answers");
        write(answers, QStringLiteral("card.bin"),
              statusAndData(reader.command(CardInfoCommand, CardInfoReplyLength)));
        // The records must be in place before the read below. Channel index 2, for example, gets
        // 3.5, -0.5, the name "Brake 3" and the unit "bar".
        for (int c = 0; c < IntAD::Channels; ++c)
            internalAD.setRecord(c, SimulatedInternalAD::record(1.5f + float(c), -0.25f * float(c),
                                                                "Brake " + QByteArray::number(c + 1), "bar"));
        // A plain value, a negative one, a very small one and a large one, for the live reply read
        // further down.
        internalAD.Values = {1.25f, -3.5f, 1e-6f, 12345.678f};
        write(answers, QStringLiteral("internal_ad_records.bin"),
              reader.read(IntAD::RecordBase, IntAD::Channels * int(IntAD::ChannelStride)));
        write(answers, QStringLiteral("internal_ad_live.bin"),
              statusAndData(reader.command(IntAD::LiveCommand, IntAD::LiveReplyLength)));

        // A group read of the analogue module 123456: its scale and offset, its words (channel 9 holds a
        // frequency range), its name and its units.
        const QString fetch = QStringLiteral("fuzz_module_fetch");
        for (const auto& [group, channel] : {std::pair{1, 1}, std::pair{2, 9}, std::pair{3, 1}, std::pair{4, 1}})
            write(fetch, QStringLiteral("analogue_group%1_channel%2").arg(group).arg(channel),
                  statusAndData(reader.moduleFetch(123456, group, channel)));

        // Replies as a port hands them over, one after the other: memory, card, live values.
        const QByteArray memoryReply = line.ask(reader.readFrame(ChannelMasks::MaskBlockAddress, 16), 21);
        // Unlike the answer seeds above, these replies keep their FF and CRC, because this target
        // reads them as they come from the port.
        const QByteArray card = reader.command(CardInfoCommand, CardInfoReplyLength);
        const QByteArray live = reader.command(IntAD::LiveCommand, IntAD::LiveReplyLength);
        QByteArray counts;
        // One size byte per reply, in the order the replies are joined below. A reply of more than
        // 255 bytes would not fit its byte.
        for (const QByteArray& reply : {memoryReply, card, live})
            counts.append(char(reply.size()));
        // Layout: 00, the number of sizes (3), the sizes, 07, then the three replies end to end.
        write(QStringLiteral("fuzz_serial_replies"), QStringLiteral("logger_replies.bin"),
              QByteArray(1, '\x00') + char(counts.size()) + counts + '\x07' + memoryReply + card + live);
    }
}

// ---- the module program's link ----

void moduleProgram()
{
    SimulatedModule module;
    module.Chatters = false;
    Line line(module.devicePath());
    namespace Frames = Ostrelle::ModuleFrames;
    const QByteArray serial = line.ask(Frames::serialFrame(), Frames::SerialReplyLength);
    const QByteArray seed = line.ask(Frames::seedFrame(), Frames::SeedReplyLength);
    // Nothing was sent back for the seed fetched above, so this read is expected to be turned
    // down, with a reply as long as a write's.
    const QByteArray refused = line.ask(Frames::readFrame(0, 16), Frames::WriteReplyLength);
    QByteArray counts;
    // The third size is that of a granted 16-byte read, not of the refusal that follows. The seed
    // therefore ends in an answer of another length than the one asked for.
    counts.append(char(serial.size())).append(char(seed.size())).append(char(Frames::readReplyLength(16)));
    write(QStringLiteral("fuzz_serial_replies"), QStringLiteral("module_serial_seed_locked.bin"),
          QByteArray(1, '\x01') + char(counts.size()) + counts + '\x03' + serial + seed + refused);
}

// ---- the multimeter ----

void multimeter()
{
    SimulatedMultimeter meter;
    meter.Volts = 2.50031;
    Line line(meter.portPath(), 9600);
    const std::pair<SimulatedMultimeter::Fault, const char*> faults[] = {
        {SimulatedMultimeter::Fault::None, "reading.bin"},
        {SimulatedMultimeter::Fault::ShortLine, "short_line.bin"},
        {SimulatedMultimeter::Fault::LongLine, "long_line.bin"},
        {SimulatedMultimeter::Fault::NotANumber, "not_a_number.bin"},
        {SimulatedMultimeter::Fault::TrailingBytes, "trailing_bytes.bin"},
        {SimulatedMultimeter::Fault::Flood, "flood.bin"},
    };
    // One meter and one line serve every case. The fault is switched before the question goes out,
    // and ask() first throws away what the previous case may have left behind.
    for (const auto& [fault, name] : faults) {
        meter.CurrentFault = fault;
        // Just one byte is demanded, because the faulty lines differ in length; the quiet pause in
        // ask() gathers the rest.
        write(QStringLiteral("fuzz_multimeter"), QString::fromLatin1(name),
              QByteArray(1, '\x05') + line.ask(QByteArrayLiteral("READ?\n"), 1));
    }
}

// ---- the display ----

/// The display bus of the program's reader, on the simulated display, keeping every answer.
class RecordingBus : public MFD::IDisplayBus
{
public:
    explicit RecordingBus(SimulatedDisplay& display) : m_display(display) {}
    // Passes the exchange on and hands the answer back unchanged; only the recorded copy is
    // altered. It is filled with zeros or cut to ReplyBytes, so answer k starts at k * ReplyBytes.
    // An exchange without an answer leaves no entry.
    std::optional<QByteArray> Exchange(const QByteArray& data) override
    {
        const std::optional<QByteArray> answer = m_display.exchange(data);
        if (answer)
            Answers += answer->leftJustified(MFD::ReplyBytes, '\0', true);
        return answer;
    }
    // Grows over the whole life of the bus, so the answers to the read and to the gate download
    // lie one after the other.
    QByteArray Answers;

private:
    SimulatedDisplay& m_display;
};

// Runs the program's own reader and gate download against a fresh simulated display for each
// version, and saves what the display answered.
void display()
{
    for (const int version : {18, 16}) {
        SimulatedDisplay display(version);
        display.setCANNames(3);
        // Gate values rise in steps of 250000 from -3000000 and reach 0 at g = 12. The cast keeps
        // the two's complement pattern, so -3000000 is stored as 4291967296.
        QByteArray gates;
        for (int g = 0; g < MFD::GateCount * 4; ++g)
            ModuleBusFrames::AppendLe32(gates, std::uint32_t(-3000000 + 250000 * g));
        display.setBytes(int(MFD::GatesAddress), gates);
        RecordingBus bus(display);
        MFD::TDisplayExchange exchange(bus);
        // Shared by the reader and the applier, so the read has to finish before the gate download
        // starts.
        MFD::TMFDInfo info;
        MFD::TMFDReader reader(exchange, info);
        if (reader.Run() != MFD::TOutcome::Done)
            fail("the display read did not finish");
        MFD::TApplyRequests requests;
        requests.Sync = MFD::TSplitSync::Download;
        MFD::TMFDApplier applier(exchange, info, requests, nullptr);
        if (!applier.DownloadSplits())
            fail("the gate download did not finish");
        write(QStringLiteral("fuzz_display_answers"), QStringLiteral("version%1.bin").arg(version),
              QByteArray(1, '\0') + bus.Answers);
    }
}

// ---- files ----

void files()
{
    // A scratch folder for the program's writers, removed with its contents when this function
    // returns.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TERMINAL.TXT"));
    // The ready-made commands come first, followed by three entries of different form: a named
    // prefix, numeric codes in brackets and plain text.
    QStringList list = Terminal::readyMadeTexts();
    list << QStringLiteral("<GPS>$JI") << QStringLiteral("<7><5><$40>") << QStringLiteral("hello");
    if (!Terminal::writeTransmitFile(path, list).isEmpty())
        fail("cannot write the transmit list");
    // Read as raw bytes, without text mode, so the seed keeps the line endings exactly as the
    // writer put them.
    QFile terminal(path);
    if (!terminal.open(QIODevice::ReadOnly))
        fail("cannot read the transmit list");
    write(QStringLiteral("fuzz_transmit_list"), QStringLiteral("terminal.txt"), terminal.readAll());

    for (const bool accel : {true, false}) {
        // The two cases fill different fields: 100 and 402.336 with true for acceleration, 112.5
        // with false for deceleration.
        const TCustomTestSettings settings =
            accel ? TCustomTestSettings{0, 100, 402.336, true} : TCustomTestSettings{112.5, 0, 0, false};
        if (!SetKSCustomAccelDecelSettings(folder.path(), accel, settings))
            fail("cannot write a custom test");
        QFile file(CustomTestPath(folder.path(), accel));
        if (!file.open(QIODevice::ReadOnly))
            fail("cannot read a custom test");
        write(QStringLiteral("fuzz_custom_tests"),
              accel ? QStringLiteral("custom_accel.txt") : QStringLiteral("custom_decel.txt"), file.readAll());
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zavo-fuzzseeds <fuzz/seeds folder>\n");
        return 1;
    }
    // Must come before the calls below: a QDir without a path means the current folder, and the
    // seeds would land there.
    g_seeds.setPath(QString::fromLocal8Bit(argv[1]));
    loggerMemory();
    loggerSettings();
    moduleProgram();
    multimeter();
    display();
    files();
    // Reached only when every step went through, since each failure ends the program inside
    // fail().
    std::printf("%d seeds written under %s\n", g_written, argv[1]);
    return 0;
}
