/*
 * Answers set-up frames for the simulated logger from a loaded profile. Frames arrive through a
 * hook in the logger; a handler returns true when it has dealt with a frame and false to leave it
 * to the logger's own code. load() replaces memory, identity, modules and counters together, and
 * writes then change the logger's memory and are logged. Faults are built into the write and read
 * paths: refused addresses, and a cut write that silences the logger until resume(). A CAN
 * re-initialisation compares the bit timing and module bus with those taken at the last boot and
 * reboots the logger when they differ.
 */
#include "SimulatedLoggerSettings.h"

#include "SimulatedLogger.h"
#include "SimulatedLoggerMap.h"

#include <QTimer>

#include <bit>
#include <set>

namespace
{
// Command codes of the frames with start byte that this part answers.
constexpr std::uint8_t ClockCommand = 0x04;
constexpr std::uint8_t ScanCommand = 0x0A;
constexpr std::uint8_t FirmwareRevisionCommand = 0x0B;
constexpr std::uint8_t InternalBatteryCommand = 0x0C;
constexpr std::uint8_t ExternalBatteryCommand = 0x0D;
constexpr std::uint8_t GpsVersionCommand = 0x11;
constexpr std::uint8_t ReloadCommand = 0x15;
constexpr std::uint8_t ReinitCommand = 0x16;
constexpr std::uint8_t HardwareRevisionCommand = 0x17;
constexpr std::uint8_t DebugVelocityCommand = 0x18;
constexpr std::uint8_t TestModeCommand = 0x19;
constexpr std::uint8_t ForceGpsVersionCommand = 0x1B;
constexpr std::uint8_t GpsRateCommand = 0x23;
constexpr std::uint8_t ModuleBusCommand = 0x24;
constexpr std::uint8_t ModuleRequestCommand = 0x20;
constexpr std::uint8_t ModuleFetchCommand = 0x21;

// Frame starts.
constexpr std::uint8_t WriteFrame = 0x03;
// Has the same value as ClockCommand without a clash: this is the first byte of a frame, a command
// code is the third.
constexpr std::uint8_t ReadFrame = 0x04;
constexpr std::uint8_t CommandFrame = 0x07;

// Replies whose third byte is the reply's whole length.
constexpr int GpsRateReplyLength = 9;
// FF 01, this length, the setting and two CRC bytes make 6. The GPS rate reply has four data bytes
// in place of one, which makes 9.
constexpr int ModuleBusReplyLength = 6;
// As the first data byte it turns the query into a change; the reply has the same form either way.
constexpr std::uint8_t ModuleBusWrite = 0xFF;
constexpr std::uint8_t GpsRateSet = 0xFF;
// Stands where other successful replies have 01.
constexpr std::uint8_t ClockStatus = 0x06;
constexpr std::uint8_t RefusedStatus = 0x02;

// Goes through an unsigned type because char may be signed: FF would otherwise widen to FFFFFFFF
// and spoil the shifts. The index is not checked here, so callers test the size first.
std::uint32_t byteAt(QByteArrayView b, qsizetype i)
{
    return static_cast<std::uint8_t>(b[i]);
}

// Lowest byte first: 78 56 34 12 gives 0x12345678. Bytes i to i + 3 must exist.
std::uint32_t le32At(QByteArrayView b, qsizetype i)
{
    return byteAt(b, i) | (byteAt(b, i + 1) << 8) | (byteAt(b, i + 2) << 16) | (byteAt(b, i + 3) << 24);
}

// Frame addresses are 24 bits with the highest byte first, unlike the little-endian values in
// memory: bytes 01 23 45 give 0x012345.
std::uint32_t addressOf(QByteArrayView frame)
{
    return (byteAt(frame, 2) << 16) | (byteAt(frame, 3) << 8) | byteAt(frame, 4);
}
} // namespace

SimulatedLoggerSettings::SimulatedLoggerSettings(SimulatedLogger& logger, QObject* parent)
    : QObject(parent), m_logger(logger)
{
    // Installed before the logging memory is built, because that part puts itself in front of the
    // hook it finds.
    m_logger.FrameHook = [this](const QByteArray& frame) { return handle(frame); };
    // In front of the settings: the logging memory answers its own addresses and commands first.
    m_memory = std::make_unique<SimulatedLoggingMemory>(m_logger);
    m_memory->Fitted = false;
    m_memory->AnswersCard = false;
}

SimulatedLoggerSettings::~SimulatedLoggerSettings()
{
    m_memory.reset(); // hands the hook back to this part first
    // The hook holds a pointer to this object, so it must not outlive it.
    m_logger.FrameHook = nullptr;
}

bool SimulatedLoggerSettings::load(const QString& profileName)
{
    const std::optional<SimLoggerProfile> profile = SimLoggerProfiles::byName(profileName);
    if (!profile) return false;
    load(*profile);
    return true;
}

// The memory image has to be in place before the steps that read it back: loadLoggingMemory()
// takes its masks from it and takeBootState() the bit timing.
void SimulatedLoggerSettings::load(const SimLoggerProfile& profile)
{
    m_profile = profile;
    // Without this, bytes of the former profile would remain at addresses the new image does not
    // name.
    m_logger.clearMemory();
    for (const auto& [address, value] : profile.Image)
        m_logger.setMemory(address, QByteArray(1, static_cast<char>(value)));
    m_logger.SerialNumber = profile.SerialNumber;
    m_logger.Tag = profile.Tag;
    m_logger.PassThroughAnswers = profile.Receiver;
    m_logger.Locked = true;
    GpsRate = profile.GpsRate;
    ModuleBus = profile.ModuleBus;
    // Kept beside Bus because scan() builds the module list from it. A test can change BusModules,
    // and the list in memory follows at the next scan.
    BusModules = profile.BusModules;
    Bus.load(profile.BusModules);
    loadDisplays(profile.Displays);
    loadLoggingMemory(profile.LoggedDrive);
    OutputTestMode = DebugVelocity = -1;
    Scans = Reinits = Reloads = Reboots = 0;
    m_writes.clear();
    m_writeFrames = 0;
    // Comes last, so that the loaded bit timing and module bus count as the running ones and a
    // re-initialisation without changes causes no reboot.
    takeBootState();
}

void SimulatedLoggerSettings::loadDisplays(const QList<QPair<std::uint32_t, int>>& displays)
{
    // The old displays leave the bus before clear() destroys them, or the bus would keep entries
    // for displays that are gone.
    for (const auto& owned : m_displays)
        Bus.Displays.erase(owned.first);
    m_displays.clear();
    for (const auto& [serial, version] : displays) {
        auto made = std::make_unique<SimulatedDisplay>(version);
        made->attach(Bus, serial);
        m_displays.emplace_back(serial, std::move(made));
    }
}

void SimulatedLoggerSettings::loadLoggingMemory(const std::optional<SimLoggedDrive>& drive)
{
    m_memory->Fitted = drive.has_value();
    if (!drive) {
        // Empties the memory, so that records of an earlier profile do not remain.
        m_memory->setRecords({}, 0, 0);
        return;
    }
    // The drive is logged under the masks the profile holds, as the program reads them.
    const QByteArray masks = bytes(SimMap::Masks.Address, 8);
    const std::uint32_t logMask = le32At(masks, 0);
    const std::uint32_t moduleMask = le32At(masks, 4);
    // The number of bits set in the module mask is the number of module channels: 0b1011 gives 3.
    m_memory->setRecords(
        SimulatedLoggingMemory::loggedDrive(drive->RateHz, drive->Seconds, std::popcount(moduleMask)),
        logMask, moduleMask);
}

// The display belongs to this object, so the pointer is no longer valid after the next load().
SimulatedDisplay* SimulatedLoggerSettings::display(std::uint32_t serial) const
{
    for (const auto& owned : m_displays)
        if (owned.first == serial) return owned.second.get();
    return nullptr;
}

// Records what the firmware runs with. reinit() compares against this and not against the state at
// the previous re-initialisation.
void SimulatedLoggerSettings::takeBootState()
{
    m_bootBitTiming = bytes(SimMap::BitTiming.Address, SimMap::BitTiming.Size);
    m_bootModuleBus = ModuleBus;
}

SimImage SimulatedLoggerSettings::image() const
{
    return m_logger.memoryImage();
}

QByteArray SimulatedLoggerSettings::bytes(std::uint32_t address, int count) const
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>(m_logger.memory(address + static_cast<std::uint32_t>(i))));
    return out;
}

// The profile's blocks are searched before the general map, so a block's name wins where both
// cover an address. The end is exclusive: start 0x100 with size 4 covers 0x100 to 0x103.
QString SimulatedLoggerSettings::fieldOf(std::uint32_t address) const
{
    for (const auto& [start, size, name] : m_profile.Blocks)
        if (address >= start && address < start + static_cast<std::uint32_t>(size)) return name;
    for (const SimMap::Field& f : SimMap::Fields)
        if (address >= f.Address && address < f.Address + static_cast<std::uint32_t>(f.Size))
            return QString::fromLatin1(f.Name.data(), static_cast<qsizetype>(f.Name.size()));
    return {};
}

QList<SimChange> SimulatedLoggerSettings::diff(const SimImage& before, const SimImage& after) const
{
    // The set merges the addresses of both images, so one found in both is compared once and the
    // changes come out in ascending order.
    std::set<std::uint32_t> addresses;
    for (const auto& [address, value] : before)
        addresses.insert(address);
    for (const auto& [address, value] : after)
        addresses.insert(address);
    QList<SimChange> changes;
    for (const std::uint32_t address : addresses) {
        const auto b = before.find(address);
        const auto a = after.find(address);
        // -1 marks a byte missing from an image. Going from missing to 7 is reported as -1 and 7,
        // from missing to 0 not at all.
        const int was = b == before.end() ? -1 : b->second;
        const int now = a == after.end() ? -1 : a->second;
        // A byte never set reads as zero, so setting it to zero changes nothing the program can see.
        if ((was < 0 ? 0 : was) != (now < 0 ? 0 : now)) changes.append({address, was, now, fieldOf(address)});
    }
    return changes;
}

// ---- faults
// ----------------------------------------------------------------------------------------------------

void SimulatedLoggerSettings::cutAtWrite(int n, int appliedBytes)
{
    // Stored as an absolute frame number: after 7 write frames, n = 1 gives 8, which handleWrite()
    // reaches with the next frame. load() sets the count back to 0, so arm a cut after loading.
    m_cutAt = n > 0 ? m_writeFrames + n : 0;
    m_cutBytes = std::max(0, appliedBytes);
}

// Also disarms a cut that has not happened yet. Memory, lock state, write log and frame count
// stay.
void SimulatedLoggerSettings::resume()
{
    m_cut = false;
    m_cutAt = 0;
    m_logger.setSilent(false);
}

void SimulatedLoggerSettings::refuseAddresses(std::uint32_t first, std::uint32_t last)
{
    // Ranges add up until clearRefusals(), and load() keeps them.
    m_refused.append({first, last});
}

bool SimulatedLoggerSettings::refused(std::uint32_t address, int count) const
{
    // The last address touched, inclusive. A count of 0 is treated as 1, since the end would
    // otherwise lie before the start.
    const std::uint32_t end = address + static_cast<std::uint32_t>(std::max(1, count)) - 1;
    // Any overlap refuses the whole access: 4 bytes from 0xFE end at 0x101 and so touch a range
    // that starts at 0x100.
    for (const auto& [first, last] : m_refused)
        if (address <= last && end >= first) return true;
    return false;
}

// ---- frames
// ----------------------------------------------------------------------------------------------------

void SimulatedLoggerSettings::answer(QByteArray bytes)
{
    // The CRC is added here, so callers pass a reply without it.
    m_logger.reply(m_logger.withCrc(std::move(bytes)));
}

// Expects a whole frame with its two CRC bytes, as the slices below cut those off without checking
// the length.
bool SimulatedLoggerSettings::handle(const QByteArray& frame)
{
    switch (byteAt(frame, 0)) {
    case WriteFrame:
        return handleWrite(frame);
    case ReadFrame:
        return handleRead(frame);
    case CommandFrame:
        // Three bytes stand before the data and two CRC bytes after it, so a 7-byte command frame
        // carries 2 data bytes.
        return handleCommand(static_cast<std::uint8_t>(byteAt(frame, 2)),
                             QByteArrayView(frame).sliced(3, frame.size() - 5));
    default:
        return false;
    }
}

bool SimulatedLoggerSettings::handleWrite(const QByteArray& frame)
{
    // The lock is tested before the refusals. Neither a locked nor a refused write is counted, so
    // they do not bring a planned cut any nearer.
    if (m_logger.Locked) {
        answer(QByteArray("\xFF\x00", 2));
        return true;
    }
    const std::uint32_t address = addressOf(frame);
    // Five bytes, the last three of them the address, stand before the data and two CRC bytes
    // after it: a 12-byte frame writes 5 bytes.
    const QByteArray data = frame.sliced(5, frame.size() - 7);
    if (refused(address, static_cast<int>(data.size()))) {
        answer(QByteArray("\xFF", 1) + static_cast<char>(RefusedStatus));
        return true;
    }
    ++m_writeFrames;
    if (m_cutAt != 0 && m_writeFrames == m_cutAt) {
        // A cut length beyond the data applies all of it, but the write still goes unacknowledged.
        const QByteArray applied = data.left(m_cutBytes);
        m_logger.setMemory(address, applied);
        m_writes.append({m_writeFrames, address, applied, false});
        m_cut = true;
        m_cutAt = 0;
        m_logger.setSilent(true);
        // Sent after all the state is set, so a slot may call resume() directly and its effect
        // stays.
        emit fellSilent();
        return true;
    }
    m_logger.setMemory(address, data);
    m_writes.append({m_writeFrames, address, data, true});
    answer(QByteArray("\xFF\x01", 2));
    return true;
}

bool SimulatedLoggerSettings::handleRead(const QByteArray& frame)
{
    // The count is a single byte, so 0 stands for 256.
    const int count = byteAt(frame, 5) == 0 ? 256 : static_cast<int>(byteAt(frame, 5));
    if (!refused(addressOf(frame), count)) return false; // plain memory: the logger's own read answers it
    answer(QByteArray("\xFF", 1) + static_cast<char>(RefusedStatus));
    return true;
}

// True with no reply sent is a valid outcome: the program then sees a logger that does not answer.
// Data too short for a module request or fetch ends that way.
bool SimulatedLoggerSettings::handleCommand(std::uint8_t command, QByteArrayView data)
{
    const QByteArray ok("\xFF\x01", 2);
    switch (command) {
    case FirmwareRevisionCommand:
        answer(ok + static_cast<char>(m_profile.FirmwareRevision));
        return true;
    case GpsVersionCommand:
        // An empty version leaves the command unanswered. Others are cut or filled with zero bytes
        // to exactly four.
        if (!m_profile.GpsVersion.isEmpty()) answer(ok + m_profile.GpsVersion.left(4).leftJustified(4, '\0'));
        return true;
    case ForceGpsVersionCommand:
        return true; // the receiver is asked again; nothing comes back
    case HardwareRevisionCommand:
        answer(ok + static_cast<char>(m_profile.HardwareRevision));
        return true;
    case InternalBatteryCommand:
    case ExternalBatteryCommand: {
        const std::uint16_t raw =
            command == InternalBatteryCommand ? m_profile.InternalBattery : m_profile.ExternalBattery;
        // High byte first, as in the frame addresses.
        answer(ok + static_cast<char>(raw >> 8) + static_cast<char>(raw & 0xFF));
        return true;
    }
    case ClockCommand:
        // A profile without a six-byte clock gives no answer.
        if (m_profile.Clock.size() == 6)
            answer(QByteArray("\xFF", 1) + static_cast<char>(ClockStatus) + m_profile.Clock);
        return true;
    case GpsRateCommand:
        // A change needs the marker and four more bytes; anything else is a query. The reply is
        // built afterwards, so it shows the new rate.
        if (data.size() >= 5 && byteAt(data, 0) == GpsRateSet) GpsRate = data.sliced(1, 4).toByteArray();
        answer(ok + static_cast<char>(GpsRateReplyLength) + GpsRate.left(4).leftJustified(4, '0'));
        return true;
    case ModuleBusCommand:
        if (data.size() >= 2 && byteAt(data, 0) == ModuleBusWrite)
            ModuleBus = static_cast<std::uint8_t>(byteAt(data, 1));
        answer(ok + static_cast<char>(ModuleBusReplyLength) + static_cast<char>(ModuleBus));
        return true;
    case ScanCommand:
        // Done before the reply, so the module list is fresh by the time the program reads it.
        scan();
        answer(ok);
        return true;
    case ReinitCommand:
        // Answered first, because reinit() may start a reboot, and the silence would swallow the
        // reply.
        answer(ok);
        reinit();
        return true;
    case ReloadCommand:
        ++Reloads;
        answer(ok);
        return true;
    case TestModeCommand:
        if (!data.isEmpty()) OutputTestMode = static_cast<int>(byteAt(data, 0));
        answer(ok);
        return true;
    case ModuleRequestCommand:
        if (data.size() < 4) return true;
        (void)Bus.request(le32At(data, 0));
        answer(ok);
        return true;
    case ModuleFetchCommand: {
        if (data.size() < 5) return true;
        const std::optional<QByteArray> fetched =
            Bus.fetch(static_cast<std::uint8_t>(byteAt(data, 0)), le32At(data, 1), data.sliced(5));
        // The module bus may have nothing to give, and then the program gets no reply.
        if (fetched) answer(QByteArray("\xFF", 1) + *fetched);
        return true;
    }
    case DebugVelocityCommand:
        // High byte first: 01 2C gives 300.
        if (data.size() >= 2) DebugVelocity = static_cast<int>((byteAt(data, 0) << 8) | byteAt(data, 1));
        answer(ok);
        return true;
    default:
        return false;
    }
}

void SimulatedLoggerSettings::scan()
{
    ++Scans;
    // Written straight to memory, so a scan works on a locked logger and does not appear in the
    // write log.
    m_logger.setMemory(SimMap::ModuleList.Address, SimLoggerProfiles::moduleList(BusModules));
}

void SimulatedLoggerSettings::reinit()
{
    ++Reinits;
    // A new bit timing or a swapped module bus takes a restart of the logger's firmware.
    if (bytes(SimMap::BitTiming.Address, SimMap::BitTiming.Size) != m_bootBitTiming ||
        ModuleBus != m_bootModuleBus)
        reboot();
}

void SimulatedLoggerSettings::reboot()
{
    ++Reboots;
    m_logger.setSilent(true);
    // With this object as context, Qt drops the call if the object is destroyed during the wait.
    QTimer::singleShot(RebootMs, this, [this] {
        m_logger.setSilent(false);
        m_logger.Locked = true;
        m_logger.setSerialOutputOn(true);
        // The changed settings now count as the running ones, so the next re-initialisation does
        // not reboot again. It is done before the signal, so slots find the logger fully started.
        takeBootState();
        emit rebooted();
    });
}
