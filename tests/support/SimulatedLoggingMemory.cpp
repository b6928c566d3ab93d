/*
 * Plays the logging memory of a simulated logger by standing in its frame hook. Records go through
 * encode into one flat byte array with a separate byte count, and reads are served from those two,
 * not from the records. Each frame enters at handle, which tries the read and command handlers and
 * passes on what they decline; a handler's true means the frame is dealt with, even when no reply
 * was sent. setRecords, a clear and a RAM test replace the stored state, while public switches and
 * counters let a caller withhold replies and count reads.
 */
#include "SimulatedLoggingMemory.h"

#include "SimulatedLogger.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
constexpr std::uint32_t LengthAddress = 0x110801;
constexpr std::uint32_t DataAddress = 0x021000;
constexpr std::uint32_t DataEnd = 0x110801; // the data may reach up to the length word
constexpr int BlockSize = 256;
constexpr std::uint8_t ClearCommand = 0x07;
constexpr std::uint8_t RamTestCommand = 0x09;
constexpr std::uint8_t CardCommand = 0x14;
constexpr int CardPayload = 73; // status and 72 bytes of card data

// Appends the low width bytes of value, most significant first, and drops higher bits: 0x012345 at
// width 3 gives 01 23 45. Negative fields can therefore pass through as two's complement.
void putMemory(QByteArray& out, std::uint32_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// Decimal digits of a mantissa, at least one.
int digitsOf(std::int32_t mantissa)
{
    // Starts at one so that a zero mantissa still has its units digit; 305 leaves 30, then 3, and
    // gives 3. The sign does not count.
    int digits = 1;
    for (std::int32_t rest = std::abs(mantissa) / 10; rest != 0; rest /= 10)
        ++digits;
    return digits;
}

std::uint32_t memoryByteAt(QByteArrayView b, qsizetype i)
{
    return static_cast<std::uint8_t>(b[i]);
}

/// Sign bit 31, then degrees x 10 000 000 + minutes x 100 000.
std::uint32_t position(std::int32_t degrees, double minutes)
{
    // 50 degrees 30 minutes becomes 500000000 + 3000000 = 503000000. Even 180 degrees gives
    // 1800000000, which stays below bit 31, so the sign bit cannot collide with the magnitude.
    const std::uint32_t magnitude =
        std::uint32_t(std::abs(degrees)) * 10000000u + std::uint32_t(std::lround(minutes * 100000.0));
    return degrees < 0 ? (magnitude | 0x80000000u) : magnitude;
}

// Each mask bit fixes both the field and its width, so a record's size follows from the masks
// alone. Bits without a field add no bytes.
void putField(QByteArray& out, int bit, const SimulatedLoggingMemory::Record& r)
{
    switch (bit) {
    // The top bit carries the DGPS flag beside the count: 9 satellites with DGPS are sent as 137.
    case 0: putMemory(out, r.Satellites + (r.Dgps ? 128u : 0u), 1); break;
    case 1: putMemory(out, r.Time, 3); break;
    case 2: putMemory(out, position(r.LatitudeDeg, r.LatitudeMin), 4); break;
    case 3: putMemory(out, position(r.LongitudeDeg, r.LongitudeMin), 4); break;
    case 4: putMemory(out, r.SpeedKnots100, 2); break;
    case 5: putMemory(out, r.Heading100, 2); break;
    case 6: putMemory(out, std::uint32_t(r.HeightCm) & 0xFFFFFFu, 3); break;
    case 7: putMemory(out, std::uint16_t(r.VerticalVelocity100), 2); break;
    case 8: putMemory(out, std::uint16_t(r.LongAcc100), 2); break;
    case 9: putMemory(out, std::uint16_t(r.LatAcc100), 2); break;
    case 10: case 11: putMemory(out, 0xA5A5A5A5u, 4); break; // stepped over by the reader
    case 12: case 13: case 14: case 15: case 20: case 21: putMemory(out, 0x5A5Au, 2); break;
    case 16: putMemory(out, r.GlonassSats, 1); break;
    case 17: putMemory(out, r.GPSSats, 1); break;
    case 18: putMemory(out, r.YawRate, 2); break;
    case 19: putMemory(out, r.YawLatAcc, 2); break;
    case 28: putMemory(out, r.EventTime, 2); break;
    default: break; // no field
    }
}
} // namespace

// The hook already installed is copied before it is replaced, which forms the chain. The
// destructor puts that copy back, so objects chained on one logger must be destroyed in reverse
// order of creation, or a hook set later is lost.
SimulatedLoggingMemory::SimulatedLoggingMemory(SimulatedLogger& logger, QObject* parent)
    : QObject(parent), m_logger(logger), m_next(logger.FrameHook)
{
    m_logger.FrameHook = [this](const QByteArray& frame) { return handle(frame); };
}

SimulatedLoggingMemory::~SimulatedLoggingMemory()
{
    m_logger.FrameHook = m_next;
}

QByteArray SimulatedLoggingMemory::encode(const Record& record, std::uint32_t logMask, std::uint32_t moduleMask)
{
    QByteArray out;
    for (int bit = 0; bit < 32; ++bit)
        if (logMask & (1u << bit))
            putField(out, bit, record);
    // k counts set bits, not bit positions: mask 0b101 takes Module[0] and Module[1]. A set bit
    // with no value left still writes four zero bytes, which keeps the record size in step with
    // the mask.
    int k = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(moduleMask & (1u << bit)))
            continue;
        const auto [mantissa, exponent] = k < record.Module.size() ? record.Module[k] : PackedValue{0, 0};
        // The exponent fills the top byte and the mantissa the lower 24 bits, so 305 with exponent
        // 1 is stored as 01 00 01 31.
        putMemory(out, (std::uint32_t(std::uint8_t(exponent)) << 24) | (std::uint32_t(mantissa) & 0xFFFFFFu), 4);
        ++k;
    }
    return out;
}

SimulatedLoggingMemory::PackedValue SimulatedLoggingMemory::pack(double value, int decimals)
{
    // The exponent is the decimal place of the first digit. With one decimal, 30.5 gives mantissa
    // 305 and 3 - 1 - 1 = 1, and 0.5 gives mantissa 5 and exponent -1.
    const auto mantissa = std::int32_t(std::lround(value * std::pow(10.0, decimals)));
    return {mantissa, std::int8_t(digitsOf(mantissa) - 1 - decimals)};
}

double SimulatedLoggingMemory::unpack(PackedValue packed)
{
    // Undoes pack by moving the point behind the first digit: 305 with exponent 1 is 305 x 10^(1 -
    // 2) = 30.5.
    return packed.first * std::pow(10.0, packed.second - (digitsOf(packed.first) - 1));
}

QList<SimulatedLoggingMemory::Record> SimulatedLoggingMemory::loggedDrive(int rateHz, int seconds,
                                                                          int moduleChannels)
{
    constexpr double G = 9.80665;
    constexpr double Cruise = 60.0 / 3.6;      // m/s
    constexpr double Pull = Cruise / 6.0;      // m/s2 over the 6 s from 2 s and from 20 s
    constexpr double TurnRate = 9.0;           // degrees a second from 8 s to 20 s
    constexpr double MetresPerMinute = 1852.0; // of latitude
    // A minute of longitude shrinks with the cosine of the latitude, to about 1178 m here. It is
    // fixed at the starting latitude for the whole drive.
    const double lonMetresPerMinute =
        MetresPerMinute * std::cos((50.0 + 30.0 / 60.0) * std::numbers::pi / 180.0);
    QList<Record> drive;
    double north = 0.0, east = 0.0;
    const double dt = 1.0 / rateHz;
    // Speed and heading are computed from t, while north and east are summed step by step after
    // the record is stored. The first sample therefore lies exactly on the starting point. rateHz
    // must be above zero.
    for (int n = 0; n < rateHz * seconds; ++n) {
        const double t = n * dt;
        const double accel = t >= 2 && t < 8 ? Pull : t >= 20 && t < 26 ? -Pull : 0.0;
        const double speed = t < 2    ? 0.0
                             : t < 8  ? Pull * (t - 2)
                             : t < 20 ? Cruise
                             : t < 26 ? Cruise - Pull * (t - 20)
                                      : 0.0;
        const bool turning = t >= 8 && t < 20;
        const double heading = 45.0 + TurnRate * std::clamp(t - 8.0, 0.0, 12.0);
        Record r;
        r.Satellites = 9;
        // 36900 s is 10:15:00. Multiplying before the integer division keeps the hundredths: at 20
        // Hz sample 1 adds 5, while 1 / 20 first would add 0.
        r.Time = 36900u * 100u + std::uint32_t(n * 100 / rateHz);
        r.LatitudeDeg = 50;
        r.LatitudeMin = 30.0 + north / MetresPerMinute;
        r.LongitudeDeg = -1; // west: the sign bit set
        // Driving east lowers the minutes because the longitude is west.
        r.LongitudeMin = 10.0 - east / lonMetresPerMinute;
        r.SpeedKnots100 = std::uint16_t(std::lround(speed * 3.6 / 1.852 * 100.0));
        r.Heading100 = std::uint16_t(std::lround(heading * 100.0));
        r.HeightCm = std::int32_t(std::lround(12000.0 + 15.0 * t));
        r.VerticalVelocity100 = 15;
        r.LongAcc100 = std::int16_t(std::lround(accel / G * 100.0));
        // Lateral acceleration is speed times turn rate in radians: 16.67 x 0.157 = 2.62 m/s2, or
        // 0.27 g, stored as 27.
        r.LatAcc100 =
            std::int16_t(turning ? std::lround(speed * TurnRate * std::numbers::pi / 180.0 / G * 100.0) : 0);
        // Each channel swings between 32 and 48 with a period of 2 s, shifted by one radian per
        // channel so that neighbouring channels differ.
        for (int k = 0; k < moduleChannels; ++k)
            r.Module << pack(40.0 + 8.0 * std::sin(std::numbers::pi * t + k), 1);
        drive << r;
        north += speed * std::cos(heading * std::numbers::pi / 180.0) * dt;
        east += speed * std::sin(heading * std::numbers::pi / 180.0) * dt;
    }
    return drive;
}

void SimulatedLoggingMemory::setRecords(const QList<Record>& records, std::uint32_t logMask, std::uint32_t moduleMask)
{
    m_records = records;
    m_logMask = logMask;
    m_moduleMask = moduleMask;
    m_data.clear();
    for (const Record& r : records)
        m_data.append(encode(r, logMask, moduleMask));
    // Overwrites any count given to setLength, so a torn record has to be set up after this call.
    m_length = std::uint32_t(m_data.size());
}

QByteArray SimulatedLoggingMemory::cardReply() const
{
    QByteArray payload;
    payload.append('\x01');
    // Both texts are padded or cut to a fixed width, because the fields behind them are found by
    // position.
    payload.append(Card.Identification.leftJustified(41, ' ', true));
    payload.append(Card.SecondText.leftJustified(9, ' ', true));
    putMemory(payload, Card.BytesPerSector, 2);
    putMemory(payload, Card.BufferSize, 2);
    putMemory(payload, Card.BpbAddress, 4);
    putMemory(payload, Card.RootDirectorySectors, 2);
    putMemory(payload, Card.RootDirectorySector, 2);
    putMemory(payload, Card.FirstDataSector, 2);
    putMemory(payload, Card.SectorsPerCluster, 1);
    putMemory(payload, Card.DataSectors, 2);
    putMemory(payload, Card.Clusters, 2);
    putMemory(payload, Card.SizeMB, 2);
    putMemory(payload, Card.LastByte, 1);
    Q_ASSERT(payload.size() == CardPayload);
    QByteArray reply("\xFF", 1);
    reply.append(payload);
    // Cut before the checksum is added, so the short reply still carries a valid CRC and only its
    // length is wrong.
    if (CardReplyShort)
        reply.truncate(68);
    return m_logger.withCrc(reply);
}

bool SimulatedLoggingMemory::handle(const QByteArray& frame)
{
    if (!Fitted)
        return m_next && m_next(frame);
    const std::uint32_t start = memoryByteAt(frame, 0);
    if (start == 0x04 && handleRead(frame))
        return true;
    if (start == 0x07 && frame.size() >= 5 && handleCommand(std::uint8_t(memoryByteAt(frame, 2))))
        return true;
    return m_next && m_next(frame);
}

bool SimulatedLoggingMemory::handleRead(const QByteArray& frame)
{
    // The frame must hold at least six bytes: three of address and then the count, where 0 stands
    // for 256.
    const std::uint32_t address = (memoryByteAt(frame, 2) << 16) | (memoryByteAt(frame, 3) << 8) | memoryByteAt(frame, 4);
    const int count = memoryByteAt(frame, 5) == 0 ? 256 : int(memoryByteAt(frame, 5));
    QByteArray answer("\xFF\x01", 2);
    answer.append(static_cast<char>(count & 0xFF));
    if (address == LengthAddress) {
        if (!LengthAnswers)
            return true;
        // The three count bytes are followed by zeros up to the requested size, as a reader
        // expects as many bytes as it asked for.
        putMemory(answer, m_length, 3);
        answer.append(QByteArray(count - 3 > 0 ? count - 3 : 0, '\0'));
        m_logger.reply(m_logger.withCrc(answer));
        return true;
    }
    if (address < DataAddress || address >= DataEnd)
        return false;
    // Blocks are numbered from the start of the data, so address 0x021100 lies in block 1.
    const int block = int((address - DataAddress) / BlockSize);
    ++BlockReads;
    // Runs before the silence check and before any data is copied, so the callback can still
    // change what this very read gets. BlockReads already includes it.
    if (BeforeBlock)
        BeforeBlock(block);
    // Returning true without a reply keeps the rest of the chain from answering in its place.
    if (SilentFromBlock >= 0 && block >= SilentFromBlock)
        return true;
    const qsizetype from = qsizetype(address - DataAddress);
    // Bytes beyond the stored records read as FF, so a read across the end still returns the full
    // count.
    for (int i = 0; i < count; ++i)
        answer.append(from + i < m_data.size() ? m_data[from + i] : '\xFF');
    m_logger.reply(m_logger.withCrc(answer));
    return true;
}

bool SimulatedLoggingMemory::handleCommand(std::uint8_t command)
{
    const QByteArray accepted = m_logger.withCrc(QByteArray("\xFF\x01", 2));
    switch (command) {
    case ClearCommand:
        // The flag is used up here, before ClearAnswers is looked at, so just one clear after a
        // RAM test is swallowed and Clears does not count it. The next one acts normally.
        if (m_afterRamTest) { // the RAM test's closing command: its memory is gone already
            m_afterRamTest = false;
            return true;
        }
        if (!ClearAnswers)
            return true;
        m_records.clear();
        m_data.clear();
        m_length = 0;
        ++Clears;
        m_logger.reply(accepted);
        return true;
    case RamTestCommand:
        // The memory is emptied and the closing clear expected whatever the outcome; RamTest only
        // selects the reply. The masks stay as they were.
        m_afterRamTest = true;
        m_records.clear();
        m_data.clear();
        m_length = 0;
        if (RamTest == RamTestOutcome::Passed)
            m_logger.reply(accepted);
        else if (RamTest == RamTestOutcome::Failed)
            m_logger.reply(m_logger.withCrc(QByteArray("\xFF\x02", 2)));
        return true;
    case CardCommand:
        if (!AnswersCard)
            return false;
        m_logger.reply(cardReply());
        return true;
    default:
        return false;
    }
}
