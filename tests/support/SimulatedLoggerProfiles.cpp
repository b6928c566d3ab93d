/*
 * Builds the simulated loggers' profiles: who a logger says it is, how its receiver answers, and
 * the bytes of its settings memory. A table pairs each name with a maker; byName runs the matching
 * maker, so a caller gets a freshly built profile. Each maker starts, directly or through another
 * maker, from base, which lays down zeros and the common fields, and then overwrites what differs
 * for its family. SettingsImage does the byte layout by writing into the profile's own map, so
 * later writes to an address win and the zeroing has to come first. The helpers also record output
 * blocks and bus modules beside the bytes they describe.
 */
#include "SimulatedLoggerProfiles.h"

#include "SimulatedLoggerMap.h"

#include <bit>
#include <functional>

void SettingsImage::u8(std::uint32_t address, std::uint32_t value)
{
    // Masking here lets the wider writers pass a shifted value without trimming it. Assigning
    // through the index adds the address if it is new and replaces the byte if it is already
    // there.
    m_image[address] = static_cast<std::uint8_t>(value & 0xFF);
}

void SettingsImage::le16(std::uint32_t address, std::uint32_t value)
{
    // Low byte first: 0x0019 is stored as 19 00. Bits above the sixteenth are dropped.
    for (std::uint32_t i = 0; i < 2; ++i)
        u8(address + i, value >> (8 * i));
}

void SettingsImage::le32(std::uint32_t address, std::uint32_t value)
{
    for (std::uint32_t i = 0; i < 4; ++i)
        u8(address + i, value >> (8 * i));
}

void SettingsImage::be24(std::uint32_t address, std::uint32_t value)
{
    // The shift runs 16, 8, 0, so 0x012345 is stored as 01 23 45, the reverse of le16 and le32.
    for (std::uint32_t i = 0; i < 3; ++i)
        u8(address + i, value >> (8 * (2 - i)));
}

void SettingsImage::f32(std::uint32_t address, float value)
{
    // The bit pattern is stored, not a converted number: 0.5f is 0x3F000000 and lands as 00 00 00
    // 3F.
    le32(address, std::bit_cast<std::uint32_t>(value));
}

void SettingsImage::f64(std::uint32_t address, double value)
{
    // The low word goes first and le32 orders the bytes inside each word, so the eight bytes
    // together are little-endian. 50.0 is 0x4049000000000000 and ends in 49 40.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    le32(address, static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    le32(address + 4, static_cast<std::uint32_t>(bits >> 32));
}

void SettingsImage::text(std::uint32_t address, const QByteArray& text, int size)
{
    // Exactly size bytes are written. Longer text is cut, and text that fills the field leaves no
    // zero behind it, so a reader must go by the field size and not look for a terminator.
    for (int i = 0; i < size; ++i)
        u8(address + static_cast<std::uint32_t>(i), i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void SettingsImage::zeros(std::uint32_t address, int size)
{
    // With no characters to copy, the whole range takes the padding path. The addresses then exist
    // in the map with value 0, which differs from never having been set.
    text(address, {}, size);
}

namespace SimLoggerProfiles
{

QByteArray moduleList(const QList<SimModule>& modules)
{
    // The result has its full length whatever the number of modules, so unused records read as
    // zeros and writing it over an older list clears that list's leftovers.
    QByteArray list(SimMap::ModuleRecords * SimMap::ModuleRecordSize, '\0');
    // Modules beyond the last record are dropped without notice.
    for (qsizetype s = 0; s < std::min<qsizetype>(modules.size(), SimMap::ModuleRecords); ++s) {
        const SimModule& m = modules[s];
        const qsizetype at = s * SimMap::ModuleRecordSize;
        // A record is the serial in four bytes, low byte first, then the kind, then seven
        // information bytes, twelve in all. Serial 123456 is 0x0001E240 and is stored as 40 E2 01
        // 00.
        for (int i = 0; i < 4; ++i)
            list[at + i] = static_cast<char>((m.Serial >> (8 * i)) & 0xFF);
        list[at + 4] = static_cast<char>(m.Kind);
        for (int i = 0; i < 7; ++i)
            list[at + 5 + i] = static_cast<char>(m.Info[static_cast<size_t>(i)]);
    }
    return list;
}

QByteArray logEntry(const SimLogEntry& entry)
{
    // Cutting before padding fixes the width, so the serial starts at offset 19 for names and
    // units of any length. "Oil Temp" has eight characters and gets two zero bytes.
    QByteArray bytes = entry.Name.left(10).leftJustified(10, '\0');
    bytes += entry.Units.left(9).leftJustified(9, '\0');
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((entry.Serial >> (8 * i)) & 0xFF));
    bytes.append(static_cast<char>(entry.Channel));
    // These two closing bytes are the same for every entry and bring the length to 10 + 9 + 4 + 1
    // + 2 = 26.
    bytes.append('\0');
    bytes.append('\x04');
    return bytes;
}

} // namespace SimLoggerProfiles

namespace
{
using namespace SimMap;

// base stores these as four consecutive little-endian words in this order, so CanLog sits at
// offset 4 and CanSerial at offset 12 of the masks field. speedOnlyVariant relies on those
// offsets.
struct Masks4 {
    std::uint32_t Log = 0, CanLog = 0, Serial = 0, CanSerial = 0;
};

void putBytes(SimImage& image, std::uint32_t address, const QByteArray& bytes)
{
    // The cast to unsigned keeps bytes above 127 intact where char is signed.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        image[address + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
}

// Every field of the map present (zero), the firmware text and the masks set: the common ground of all
// loggers.
SimLoggerProfile base(const char* name, const char* description, const QByteArray& serial,
                      const QByteArray& version, const Masks4& masks)
{
    SimLoggerProfile p;
    p.Name = QString::fromLatin1(name);
    p.Description = QString::fromLatin1(description);
    p.SerialNumber = serial;
    // Every receiver family acknowledges the position-output switch, and the other PASHS settings a session's
    // end sends (dynamics, save) as a PASHS receiver does.
    p.Receiver = {{"$PASHS,NME", "$PASHR,ACK*3D\r\n"}, {"$PASHS", "$PASHR,ACK*3D\r\n"}};
    // The writer keeps a reference to this profile's map, so it must not be used once p is gone.
    // Each helper and maker makes its own writer for the profile it has in hand.
    SettingsImage img(p.Image);
    // The two name tables stay out of the image here; thirdGeneration and teko enter the one that
    // belongs to them. Zeroing comes before the version and masks because it would wipe them.
    for (const Field& f : Fields)
        if (f.Address != TekoNames.Address && f.Address != InternalAnalogueNames.Address)
            img.zeros(f.Address, f.Size);
    img.u8(FirmwareVersion.Address, 0x01); // the byte before the text is not part of it
    img.text(FirmwareVersion.Address + 1, version, FirmwareVersion.Size - 1);
    img.le32(Masks.Address, masks.Log);
    img.le32(Masks.Address + 4, masks.CanLog);
    img.le32(Masks.Address + 8, masks.Serial);
    img.le32(Masks.Address + 12, masks.CanSerial);
    return p;
}

void txIdents(SimLoggerProfile& p, const std::array<std::uint32_t, 7>& ids, bool withSeventh)
{
    // The first four identifiers lie side by side, while the fifth to seventh have addresses of
    // their own. Without withSeventh the value ids[6] is ignored.
    SettingsImage img(p.Image);
    for (std::uint32_t i = 0; i < 4; ++i)
        img.le32(TxIdents0To3.Address + 4 * i, ids[i]);
    img.le32(TxIdent4.Address, ids[4]);
    img.le32(TxIdent5.Address, ids[5]);
    if (withSeventh) img.le32(TxIdent6.Address, ids[6]);
}

void outputBlock(SimLoggerProfile& p, std::uint32_t address, const char* name, std::uint32_t r1,
                 std::uint32_t r2, std::uint16_t minKnots, std::uint16_t maxKnots)
{
    // Unlike the rest of the settings memory, this block is most significant byte first.
    SettingsImage img(p.Image);
    // Registers go to offsets 0 and 4, the two speeds to 8 and 10. Register 4283891712 is
    // 0xFF570000 and is stored as FF 57 00 00; a maximum of 10799 is 0x2A2F and is stored as 2A
    // 2F.
    for (int i = 0; i < 4; ++i) {
        img.u8(address + static_cast<std::uint32_t>(i), (r1 >> (24 - 8 * i)) & 0xFF);
        img.u8(address + 4 + static_cast<std::uint32_t>(i), (r2 >> (24 - 8 * i)) & 0xFF);
    }
    img.u8(address + 8, minKnots >> 8);
    img.u8(address + 9, minKnots & 0xFF);
    img.u8(address + 10, maxKnots >> 8);
    img.u8(address + 11, maxKnots & 0xFF);
    // Recorded under the address just written, so a changed byte in this range can be named. A
    // second call for the same block would list it twice.
    p.Blocks.append({address, OutputBlockSize, QString::fromLatin1(name)});
}

// Output blocks as the output window writes them. Voltage output, 200 km/h at 5 V: hundredths of a knot
// 10799, register 1 = 2^32 / 10799, register 2 = register 1 / (full scale / 107.99) x 100 with the full
// scale 65535 (newer hardware) or 4095 (older). Speeds before output: 0.01 knots (voltage), 0.27 km/h (the
// pulse output on the newer hardware) or 4.5 km/h (90 pulses per metre on the older); maximum 200 km/h.
constexpr std::uint32_t VoltageRegister1 = 397718;
constexpr std::uint32_t VoltageRegister2 = 65536;
constexpr std::uint32_t VoltageRegister2Rev0 = 1048829;
constexpr std::uint16_t VoltageMinKnots = 1;
// 200 km/h divided by 1.852 is 107.99 knots.
constexpr std::uint16_t MaxKnots200Kmh = 10799;
// 0.15 knots is about 0.28 km/h, and the 242 below, 2.42 knots, is about 4.48 km/h.
constexpr std::uint16_t PulseMinKnots = 15;
constexpr std::uint16_t PulseMinKnotsRev0 = 242;

/// The slip units' outputs: a unit that offers speed alone has speed outputs only.
enum class SlipOutputs { WithAngles, SpeedOnly };

// Gain and offset map an output's value at -5 V to 0 and at +5 V to 5. Output 1: speed, 0 km/h at -5 V and
// 200 km/h at +5 V. Output 2: source 1 (the slip angle), -0.5 to 2 degrees; on a speed-only unit speed,
// 0 km/h at 0 V and 100 km/h at +5 V.
void analogueBlocks(SimLoggerProfile& p, std::uint32_t address, SlipOutputs outputs)
{
    SettingsImage img(p.Image);
    using Block = std::tuple<float, float, std::int32_t>;
    // The stored figure is gain x value + offset. For the slip angle 2 x -0.5 + 1 = 0 and 2 x 2 +
    // 1 = 5. For speed alone 0.025 x 0 + 2.5 = 2.5, the middle of the range and so 0 V, and 0.025
    // x 100 + 2.5 = 5.
    const Block second = outputs == SlipOutputs::SpeedOnly ? Block{0.025f, 2.5f, 0} : Block{2.0f, 1.0f, 1};
    const std::array<Block, 2> blocks{{{0.025f, 0.0f, 0}, second}};
    for (std::uint32_t q = 0; q < 2; ++q) {
        // Each block holds gain, offset, four zero bytes and the source, all least significant
        // byte first.
        const std::uint32_t at = address + q * AnalogueBlockSize;
        img.f32(at, std::get<0>(blocks[q]));
        img.f32(at + 4, std::get<1>(blocks[q]));
        img.zeros(at + 8, 4);
        img.le32(at + 12, static_cast<std::uint32_t>(std::get<2>(blocks[q])));
    }
    // Both blocks are recorded as one range, so the single name covers output 1 and output 2.
    p.Blocks.append({address, 2 * AnalogueBlockSize, QStringLiteral("analogue output blocks")});
}

// The output window's two 13-byte analogue outputs: gain, offset and 0.0 as singles, then the source code
// (source + 4). Output 1 heading with gain 0.5 and offset 1 (-2 at 0 V, 8 at 5 V); output 2 speed with gain
// 0.05 V per knot (0 at 0 V, 100 knots at 5 V).
void thirdGenerationAnalogueBlocks(SimLoggerProfile& p)
{
    SettingsImage img(p.Image);
    constexpr int BlockSize = 13;
    // Heading has source 1 and is stored as 5, speed has source 0 and is stored as 4. Check of the
    // gains: 0.5 x -2 + 1 = 0, 0.5 x 8 + 1 = 5, and 0.05 x 100 = 5.
    const std::array<std::tuple<float, float, std::uint8_t>, 2> blocks{{{0.5f, 1.0f, 5}, {0.05f, 0.0f, 4}}};
    for (std::uint32_t q = 0; q < 2; ++q) {
        const std::uint32_t at = ThirdGenAnalogueBlocks + q * BlockSize;
        img.f32(at, std::get<0>(blocks[q]));
        img.f32(at + 4, std::get<1>(blocks[q]));
        img.zeros(at + 8, 4);
        // The source takes one byte here, where analogueBlocks gives it four; that makes 4 + 4 + 4
        // + 1 = 13 bytes.
        img.u8(at + 12, std::get<2>(blocks[q]));
    }
    p.Blocks.append({ThirdGenAnalogueBlocks, 2 * BlockSize, QStringLiteral("analogue output blocks")});
}

// Output 1: speed up to 250 km/h. Output 2: source 1 (the slip angle) up to 10 degrees at 1 kHz, which is 360
// pulses per metre on the 40 MHz clock and an angle of 0.0119 degrees before output; on a speed-only unit
// speed as output 1.
void variantFrequencyBlocks(SimLoggerProfile& p, SlipOutputs outputs)
{
    struct Block {
        std::uint32_t Register1, Register2;
        float Minimum, Maximum;
        std::uint32_t Source;
    };
    const Block speed{4283891712u, 269, 1.0f, 250.0f, 0};
    const Block second = outputs == SlipOutputs::SpeedOnly ? Block{4283891712u, 270, 1.0f, 250.0f, 0}
                                                           : Block{4294800000u, 21474, 0.0119f, 10.0f, 1};
    SettingsImage img(p.Image);
    for (std::uint32_t q = 0; q < 2; ++q) {
        const Block& b = q == 0 ? speed : second;
        const std::uint32_t at = VariantFrequencyBlocks + q * VariantFrequencyBlockSize;
        // Little-endian, unlike the registers in outputBlock: 4283891712 is stored here as 00 00
        // 57 FF. The two layouts cannot share a writer.
        img.le32(at, b.Register1);
        img.le32(at + 4, b.Register2);
        img.f32(at + 8, b.Minimum);
        img.f32(at + 12, b.Maximum);
        img.zeros(at + 16, 4);
        img.le32(at + 20, b.Source);
    }
    p.Blocks.append(
        {VariantFrequencyBlocks, 2 * VariantFrequencyBlockSize, QStringLiteral("frequency output blocks")});
}

void logList(SimLoggerProfile& p, const QList<SimLogEntry>& entries)
{
    // Only as many slots as there are entries are written, and later slots keep what they held.
    // Replacing a list by a shorter one therefore needs the rest cleared separately.
    for (qsizetype i = 0; i < entries.size(); ++i)
        putBytes(p.Image, CanLogList.Address + static_cast<std::uint32_t>(i * LogListEntrySize),
                 SimLoggerProfiles::logEntry(entries[i]));
}

void busModules(SimLoggerProfile& p, const QList<SimModule>& modules)
{
    // The scan result and the list in memory are set together so that they agree. Change modules
    // through this helper; editing BusModules alone would leave the stored records behind.
    p.BusModules = modules;
    putBytes(p.Image, ModuleList.Address, SimLoggerProfiles::moduleList(modules));
}

// Condition 1 "channel 4 (speed) above 0.27": the logger logs only when moving; the other seven unused.
void logConditions(SimLoggerProfile& p)
{
    SettingsImage img(p.Image);
    for (std::uint32_t c = 0; c < 8; ++c) {
        const std::uint32_t at = LogConditions.Address + c * LogConditionSize;
        // A condition takes six bytes: channel, threshold as a single, then a code. Unused
        // conditions need 0xFF as their code, so the zeros laid down by base are not enough.
        img.u8(at, c == 0 ? 4 : 0);
        img.f32(at + 1, c == 0 ? 0.27f : 0.0f);
        img.u8(at + 5, c == 0 ? 1 : 0xFF);
    }
}

// Named because the old-module profile finds the thermocouple record by this serial to change its
// firmware.
constexpr std::uint32_t ThermocoupleSerial = 200301;
constexpr std::uint32_t DisplayModuleSerial = 440044;
constexpr std::uint8_t DisplayModuleKind = 44; // second-series multi-function display
constexpr int DisplayVersion = 18;

SimLoggerProfile thirdGeneration(const char* name, const char* description, const QByteArray& serial)
{
    // The second mask, 0x0000000F, has four bits set, matching the four entries given to logList
    // below. Keep the two in step when channels are added or removed.
    SimLoggerProfile p =
        base(name, description, serial, "ZAVOL V2.08", {0x000003FF, 0x0000000F, 0x1800007F, 0x00000003});
    p.Tag = "$ZAVOL$";
    // The first key that a text starts with answers it, so this one must stand before the bare
    // "%", which would otherwise catch it. The three hexadecimal digits after RE count the
    // characters before the line end: 00F is 15, ten for %Firmware% and five for 3.6.2.
    p.Receiver.append(qMakePair(QByteArray("%Firmware%"), QByteArray("RE00F%Firmware%3.6.2\r\n")));
    p.Receiver.append(qMakePair(QByteArray("%"), QByteArray("RE002%1\r\n")));
    // Its receiver names its board, one of the older ones (neither TR_G2 nor TR_G3), when the set-up asks.
    p.Receiver.append(qMakePair(QByteArray("print,/par/rcv/ver/board"), QByteArray("RE00A:OEM board\r\n")));
    p.HardwareRevision = 2;
    p.InternalBattery = 1618;                            // 7.9 V
    p.ExternalBattery = 600;                             // 12.6 V after the divider
    // The explicit length 6 is needed because the third byte is zero; without it the array would
    // end after two bytes.
    p.Clock = QByteArray("\x0E\x23\x00\x0D\x0C\x1A", 6); // 14:35 on 13/12/26
    p.GpsRate = "0.01";                                  // 100 Hz, its rate for normal operation
    // The third identifier fills all four bytes of its word, stored as 03 01 FF 98, while the
    // others need only the low two.
    txIdents(p, {0x301, 0x302, 0x98FF0103, 0x304, 0x305, 0x306, 0}, false);
    SettingsImage img(p.Image);
    img.u8(BitTiming.Address, 129); // 500 kbit/s
    img.u8(BitTiming.Address + 1, 50);
    img.u8(StopLogDelay.Address, 20);
    img.u8(CanMode.Address, 255);
    img.u8(SerialRate.Address, 5); // code 2: 50 Hz
    img.u8(KalmanFilter.Address, 2);
    img.u8(KalmanFilter.Address + 1, 3);
    img.u8(ReceiverSmoothing.Address, 1);
    logConditions(p);
    img.u8(LevelOutput.Address, 4);
    img.u8(LevelOutput.Address + 1, 0x03);
    // The two doubles follow the two single bytes directly, at offsets 2 and 10, so the last one
    // ends at offset 17.
    img.f64(LevelOutput.Address + 2, 50.0);
    img.f64(LevelOutput.Address + 10, 2.0);
    outputBlock(p, VoltageBlock, "voltage output block", 200000, 65536, 10, 15000);
    outputBlock(p, FrequencyBlock, "frequency output block", 4283891712u, 270, 50, 10800);
    thirdGenerationAnalogueBlocks(p);
    for (std::uint32_t q = 0; q < 4; ++q) {
        // base left this table out, so the whole record is zeroed first to put all its addresses
        // in the image. "Analogue 1" is exactly ten characters and fills the name part with no
        // zero before the unit.
        const std::uint32_t at = InternalAnalogueNames.Address + q * InternalNameSize;
        img.zeros(at, InternalNameSize);
        img.text(at, "Analogue " + QByteArray::number(q + 1), 10);
        img.text(at + 10, "V", 9);
    }
    // An analogue module, the logger's own vehicle interface and a thermocouple module, all on current
    // firmware.
    busModules(p, {{123456, 4, {2, 7, 1, 2, 0, 0, 0}},
                   {12345, 11, {1, 7, 0, 9, 0, 0, 0}},
                   {ThermocoupleSerial, 5, {2, 7, 0, 4, 0, 0, 0}}});
    // Three channels of the analogue module and one of a module no longer on the bus.
    logList(p, {{"Oil Temp", "degC", 123456, 0},
                {"Oil Press", "bar", 123456, 1},
                {"Water T", "degC", 123456, 2},
                {"Brake P", "bar", 654321, 0}});
    img.be24(MemoryInUse.Address, 0);
    return p;
}

SimLoggerProfile secondGeneration(const char* name, const char* description, std::uint8_t hardwareRevision)
{
    // A hexadecimal escape takes in as many hexadecimal digits as follow it. \x01 ends here
    // because K is not one; a type letter from A to F would be swallowed, so such a serial would
    // need its literal split.
    SimLoggerProfile p = base(name, description, "\x01K043210", "ZAVO KA 4.2p",
                              {0x000000FF, 0x00000003, 0x1800007F, 0x00000001});
    p.Receiver.append(qMakePair(QByteArray("$PASHQ,DAP"), QByteArray("$PASHR,DAP,0.3*2A\r\n")));
    p.Receiver.append(qMakePair(QByteArray("$PASHS,DAP"), QByteArray("$PASHR,ACK*3D\r\n")));
    p.FirmwareRevision = 22;
    p.HardwareRevision = hardwareRevision;
    // In counts of 5/1024 V, 1700 is about 8.3 V.
    p.InternalBattery = 1700;
    p.ExternalBattery = 610;
    p.Clock = QByteArray("\x09\x05\x00\x01\x02\x1A", 6); // 09:05 on 01/02/26
    txIdents(p, {0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0}, false);
    SettingsImage img(p.Image);
    // Only this first byte differs from the 500 kbit/s pair used by thirdGeneration; the second
    // byte is the same.
    img.u8(BitTiming.Address, 131); // 250 kbit/s
    img.u8(BitTiming.Address + 1, 50);
    img.u8(LogRateDivider.Address, 0); // 20 Hz
    img.u8(StopLogDelay.Address, 40);
    img.u8(CanMode.Address, 0);
    img.le16(LogWhenMovingWord.Address, 0x0019); // only when moving
    img.u8(SerialRate.Address, 5);
    // The lowest bit of the revision decides, so any odd revision takes the newer addresses,
    // voltage scale and pulse minimum. Register 1 of each output is the same in both cases.
    const bool rev1 = (hardwareRevision & 1) != 0;
    outputBlock(p, rev1 ? VoltageBlock : VoltageBlockRev0, "voltage output block", VoltageRegister1,
                rev1 ? VoltageRegister2 : VoltageRegister2Rev0, VoltageMinKnots, MaxKnots200Kmh);
    outputBlock(p, rev1 ? FrequencyBlock : FrequencyBlockRev0, "frequency output block", 4283891712u, 269,
                rev1 ? PulseMinKnots : PulseMinKnotsRev0, MaxKnots200Kmh);
    busModules(p, {{120001, 4, {2, 5, 0, 3, 0, 0, 0}}});
    logList(p, {{"Susp FL", "mm", 120001, 0}, {"Susp FR", "mm", 120001, 1}});
    // 20 Hz matches the log rate set above, and 30 seconds at that rate make 600 samples. Change
    // the rate in both places.
    p.LoggedDrive = SimLoggedDrive{20, 30}; // data still in the logger's memory
    return p;
}

SimLoggerProfile rwVariant(SlipOutputs outputs = SlipOutputs::WithAngles)
{
    SimLoggerProfile p =
        base("rw-variant", "RW variant logger, unit type ':' (second generation, 48 MHz CAN)", "\x3AR005800",
             "ZAVORN 1.21c", {0x000003FF, 0x00000001, 0x1800007F, 0x00000001});
    p.HardwareRevision = 2;
    p.Tag = "$ZVKRN$";
    // The longer key has to come before "$J", which would otherwise answer the speed command with
    // the bare "$>".
    p.Receiver.append(qMakePair(QByteArray("$JTAU,SPEED"), QByteArray("$>JTAU,SPEED,0.06\r\n")));
    p.Receiver.append(qMakePair(QByteArray("$J"), QByteArray("$>\r\n")));
    txIdents(p, {0x301, 0x80000123, 0x303, 0x304, 0x305, 0x306, 0x307}, true);
    SettingsImage img(p.Image);
    // slipSensor uses the same first byte with 194 as the second for 1 Mbit/s, so here the second
    // byte alone makes the difference.
    img.u8(BitTiming.Address, 58); // 500 kbit/s on the 48 MHz controller
    img.u8(BitTiming.Address + 1, 197);
    img.u8(VariantLogRate.Address, 0); // the code itself: 20 Hz, its rate for normal operation
    img.u8(StopLogDelay.Address, 20);
    img.u8(CanMode.Address, 255);
    img.u8(SerialRate.Address, 2);
    img.u8(VariantKalmanFilter.Address, 1);
    img.u8(VariantKalmanFilter.Address + 1, 2);
    img.le32(OperatingMode.Address, 0x00000001); // stand alone
    analogueBlocks(p, VariantAnalogueBlocks, outputs);
    variantFrequencyBlocks(p, outputs);
    busModules(p, {{58001, 43, {1, 0, 0, 1, 0, 0, 0}}});
    logList(p, {{"Slip Angle", "deg", 58001, 0}});
    return p;
}

// A speed-only unit of the slip-sensor family (unit type '0' = 48) with firmware 01.02.0001: its outputs
// offer speed and the two accelerations.
SimLoggerProfile speedOnlyVariant()
{
    // The outputs are chosen in this call because rwVariant also records the block ranges; writing
    // the blocks again afterwards would list them twice.
    SimLoggerProfile p = rwVariant(SlipOutputs::SpeedOnly);
    p.Name = QStringLiteral("rw-48");
    p.Description = QStringLiteral("Speed-only variant logger, unit type '0' (48), firmware V01.02 Bld.0001");
    p.SerialNumber = "\x30R004800";
    SettingsImage img(p.Image);
    // The text is padded to the end of the field, so nothing of the version written by rwVariant
    // can remain. The byte before it keeps its value from base.
    img.text(FirmwareVersion.Address + 1, "ZVKRW10 V01.02 Bld.0001", FirmwareVersion.Size - 1);
    img.u8(VariantLogRate.Address, 1); // 10 Hz: the unit logs at no higher rate
    // No modules and an empty log list: no CAN channel is logged or sent.
    busModules(p, {});
    // rwVariant wrote one entry, and giving logList an empty list would write nothing, so that
    // slot is cleared by hand. The two masks below are the CAN log and CAN serial words.
    img.zeros(CanLogList.Address, LogListEntrySize);
    img.le32(Masks.Address + 4, 0);
    img.le32(Masks.Address + 12, 0);
    return p;
}

SimLoggerProfile entry(const char* name, const char* description, const QByteArray& version)
{
    // The two entry profiles differ only in name, description and version text; everything else
    // set here applies to both. The CAN masks are zero, in line with no modules or log list being
    // given.
    SimLoggerProfile p = base(name, description, "\x10V001600", version, {0x0000003F, 0, 0x1800007F, 0});
    p.FirmwareRevision = 21;
    p.HardwareRevision = 1;
    p.InternalBattery = 1650;
    p.ExternalBattery = 590;
    p.Clock = QByteArray("\x10\x00\x00\x1F\x0C\x19", 6); // 16:00 on 31/12/25
    txIdents(p, {0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0}, false);
    SettingsImage img(p.Image);
    // 129 and 50 are the pair that thirdGeneration uses for 500 kbit/s.
    img.u8(BitTiming.Address, 129);
    img.u8(BitTiming.Address + 1, 50);
    img.u8(LogRateDivider.Address, 0); // 20 Hz, its rate for normal operation
    img.u8(CanMode.Address, 255);
    img.u8(GpsFormat.Address, 1);
    img.le16(LogWhenMovingWord.Address, 0);
    img.u8(SerialRate.Address, 3);
    outputBlock(p, VoltageBlock, "voltage output block", 198850, 65536, 5, 8000);
    outputBlock(p, FrequencyBlock, "frequency output block", 4283891712u, 269, PulseMinKnots, MaxKnots200Kmh);
    p.LoggedDrive = SimLoggedDrive{20, 30};
    return p;
}

// The last two parameters have the same type, so swapping them would compile: first the firmware
// revision, then the hardware revision. The latter's lowest bit picks the output block layout, as
// in secondGeneration.
SimLoggerProfile speedSensor(const char* name, const char* description, const QByteArray& serial,
                             const QByteArray& version, std::uint8_t revision, std::uint8_t hardwareRevision)
{
    SimLoggerProfile p = base(name, description, serial, version, {0x0000003F, 0, 0x1800007F, 0});
    p.FirmwareRevision = revision;
    p.Tag = "$ZVK100";
    p.HardwareRevision = hardwareRevision;
    p.InternalBattery = 1600;
    p.ExternalBattery = 580;
    // Hours and minutes are 0x08 and 0x1E, that is 08:30. The zero byte again makes the explicit
    // length necessary.
    p.Clock = QByteArray("\x08\x1E\x00\x0A\x0A\x1A", 6);
    txIdents(p, {0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0}, false);
    SettingsImage img(p.Image);
    img.u8(BitTiming.Address, 129);
    img.u8(BitTiming.Address + 1, 50);
    img.u8(CanMode.Address, 255);
    img.u8(SerialRate.Address, 9);
    const bool rev1 = (hardwareRevision & 1) != 0;
    outputBlock(p, rev1 ? VoltageBlock : VoltageBlockRev0, "voltage output block", VoltageRegister1,
                rev1 ? VoltageRegister2 : VoltageRegister2Rev0, VoltageMinKnots, MaxKnots200Kmh);
    outputBlock(p, rev1 ? FrequencyBlock : FrequencyBlockRev0, "frequency output block", 4283891712u, 300, 30,
                12000);
    return p;
}

SimLoggerProfile teko()
{
    SimLoggerProfile p = base("teko", "ZAVO Teko, unit type 37 (summary only)", "\x25T003700",
                              "ZAVO Teko 1.04", {0x0000003F, 0x00000003, 0x1800007F, 0x00000001});
    p.HardwareRevision = 1;
    p.Tag = "$ZAVOT$";
    txIdents(p, {0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0}, false);
    SettingsImage img(p.Image);
    img.le32(TekoState.Address, 0x00000800); // logs continuously
    // The same pair as in secondGeneration, 250 kbit/s.
    img.u8(BitTiming.Address, 131);
    img.u8(BitTiming.Address + 1, 50);
    const std::array<std::pair<const char*, const char*>, 2> names{
        {{"Engine RPM", "rpm"}, {"Throttle", "%"}}};
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        // This table is also skipped by base, so each record is zeroed before its texts go in;
        // records after the second stay out of the image. "Engine RPM" fills its ten characters
        // exactly.
        const std::uint32_t at = TekoNames.Address + i * TekoNameSize;
        img.zeros(at, TekoNameSize);
        img.text(at, names[i].first, 10);
        img.text(at + 10, names[i].second, 9);
    }
    return p;
}

SimLoggerProfile slipSensor(const char* name, const char* description, std::uint32_t operatingMode)
{
    // The version number stands from the tenth character, where set-up reads it; the V of the name is
    // followed by no number.
    SimLoggerProfile p =
        base(name, description, "\x24S003600", "ZVS Slip 01.05b", {0x000003FF, 0, 0x1800007F, 0});
    p.HardwareRevision = 3;
    p.Tag = "$ZVKRN$";
    p.Receiver.append(qMakePair(QByteArray("$JTAU,SPEED"), QByteArray("$>JTAU,SPEED,0.06\r\n")));
    p.Receiver.append(qMakePair(QByteArray("$J"), QByteArray("$>\r\n")));
    // Unlike most other families this one has the seventh identifier, so the flag must be true or
    // the last value would be lost.
    txIdents(p, {0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0x80000307}, true);
    SettingsImage img(p.Image);
    img.u8(BitTiming.Address, 58); // 1 Mbit/s
    img.u8(BitTiming.Address + 1, 194);
    img.u8(CanMode.Address, 255);
    img.u8(SerialRate.Address, 3);
    img.u8(VariantKalmanFilter.Address, 2);
    img.u8(VariantKalmanFilter.Address + 1, 2);
    // The two profiles built here differ in this word, 1 for the master and 2 for the slave,
    // besides their names and descriptions.
    img.le32(OperatingMode.Address, operatingMode);
    analogueBlocks(p, VariantAnalogueBlocks, SlipOutputs::WithAngles);
    variantFrequencyBlocks(p, SlipOutputs::WithAngles);
    return p;
}

// Make is run on request, so listing names builds no profile. rwVariant needs a lambda in the
// table because its default argument is not part of its function type, while speedOnlyVariant and
// teko fit as they are.
struct Named {
    const char* Name;
    std::function<SimLoggerProfile()> Make;
};

const QList<Named>& table()
{
    // Built once, on the first call, and kept for the life of the program, which makes the
    // returned reference valid. Each name appears here and again in the profile its maker returns,
    // and the two must match.
    static const QList<Named> profiles{
        {"second-generation",
         [] {
             return secondGeneration(
                 "second-generation",
                 "Second generation, unit type 1, hardware revision 0 (14.7456 MHz outputs)", 0);
         }},
        {"second-generation-rev1",
         [] {
             return secondGeneration("second-generation-rev1",
                                     "Second generation, unit type 1, hardware revision 1 (40 MHz outputs)",
                                     1);
         }},
        {"rw-variant", [] { return rwVariant(); }},
        {"third-generation",
         [] { return thirdGeneration("third-generation", "Third generation, unit type 22", "\x16L012345"); }},
        {"inertial",
         [] {
             SimLoggerProfile p = thirdGeneration(
                 "inertial", "Third generation with inertial unit, unit type '<'", "\x3CL012346");
             p.Tag = "$ZAVOLe";
             // Its IMU Kalman filter is on, which holds it at its 100 Hz.
             SettingsImage img(p.Image);
             // Written after thirdGeneration has returned, so these bytes replace the zeros and
             // the rest of the third-generation image stays.
             img.u8(SimMap::Termination.Address, 0x01);
             img.u8(SimMap::ImuKalman.Address, 0x03);
             return p;
         }},
        {"rw-48", speedOnlyVariant},
        {"third-generation-slip-module",
         [] {
             SimLoggerProfile p =
                 thirdGeneration("third-generation-slip-module",
                                 "Third generation with a slip-angle sensor module (kind 36, "
                                 "firmware 1.02 build 1) in slot 4",
                                 "\x16L012347");
             // The existing three modules are copied and kept, so the new one becomes the fourth
             // record, at bytes 36 to 47 of the list. busModules then rewrites both the scan
             // result and the stored list.
             QList<SimModule> modules = p.BusModules;
             modules.append({36001, 36, {1, 2, 0, 1, 0, 0, 0}});
             busModules(p, modules);
             return p;
         }},
        {"third-generation-display",
         [] {
             SimLoggerProfile p = thirdGeneration("third-generation-display",
                                                  "Third generation with a multi-function display (kind 44, "
                                                  "version 18) in slot 4",
                                                  "\x16L012345");
             QList<SimModule> modules = p.BusModules;
             modules.append({DisplayModuleSerial, DisplayModuleKind, {1, 20, 0, 1, 0, 0, 0}});
             busModules(p, modules);
             // The serial must be that of a module in BusModules, which the shared constant
             // ensures. The display version 18 is separate from the module's firmware, 1.20 build
             // 1.
             p.Displays = {{DisplayModuleSerial, DisplayVersion}};
             return p;
         }},
        {"third-generation-old-module",
         [] {
             SimLoggerProfile p = thirdGeneration("third-generation-old-module",
                                                  "Third generation whose thermocouple module runs firmware "
                                                  "2.03, older than its kind needs",
                                                  "\x16L012345");
             QList<SimModule> modules = p.BusModules;
             // The loop changes the copy by reference, taking the thermocouple from firmware 2.07
             // to 2.03 and leaving its build at 4. Without the busModules call that follows, the
             // profile would keep the newer firmware.
             for (SimModule& m : modules)
                 if (m.Serial == ThermocoupleSerial) m.Info = {2, 3, 0, 4, 0, 0, 0};
             busModules(p, modules);
             return p;
         }},
        {"entry", [] { return entry("entry", "Entry logger, unit type 16", "Vesk 2.1k"); }},
        {"entry-pro",
         [] { return entry("entry-pro", "Entry logger, unit type 16, \"pro\" firmware", "ProVesk 2.1k"); }},
        {"speed-sensor",
         [] {
             return speedSensor("speed-sensor", "Speed sensor, unit type 9 (firmware revision 0)",
                                "\x09S000900", "SpeedSensor 2.0f", 0, 0);
         }},
        {"speed-sensor-100hz",
         [] {
             return speedSensor("speed-sensor-100hz", "100 Hz speed sensor, unit type 14", "\x0ES001400",
                                "SpeedSensor 2.0e", 21, 1);
         }},
        {"teko", teko},
        {"slip-sensor",
         [] {
             return slipSensor("slip-sensor", "Slip-angle sensor, unit type 36, stand alone (master)",
                               0x00000001);
         }},
        {"slip-sensor-slave",
         [] {
             return slipSensor("slip-sensor-slave",
                               "Slip-angle sensor, unit type 36, configured as a module (slave)", 0x00000002);
         }},
    };
    return profiles;
}

} // namespace

namespace SimLoggerProfiles
{

QStringList names()
{
    // The order is that of the table, so moving an entry there changes what callers see here.
    QStringList list;
    for (const Named& n : table())
        list << QString::fromLatin1(n.Name);
    return list;
}

std::optional<SimLoggerProfile> byName(const QString& name)
{
    // The comparison is exact, including case. Only the matching maker runs, a repeated name would
    // give the first entry, and an unknown name gives no value instead of a default profile.
    for (const Named& n : table())
        if (name == QLatin1String(n.Name)) return n.Make();
    return std::nullopt;
}

} // namespace SimLoggerProfiles
