/*
 * Cuts the logger's byte stream into packets and decodes them into raw fields, leaving most of the
 * scaling to the live decoder. The framer collects bytes, looks for a tag, works out the packet's
 * length from the masks in its header and checks the CRC; decodePacket then picks the decoder for
 * the packet's kind. Framing and decoding share the same field-width functions, so a changed width
 * moves both together. Call next() after an append until it returns nothing.
 */
#include "uLivePackets.h"

#include "core/uMathsFunctions.h"
#include "platform/WireBytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{

constexpr qsizetype MainHeaderLength = 17;  // tag, one byte, two masks, one byte
constexpr qsizetype ExtraHeaderLength = 13; // tag, one byte, mask, one byte
// The last of these bytes, at offset 8, is the count that tells whether coordinates follow.
constexpr qsizetype PositionHeaderLength = 9;
constexpr qsizetype CrcLength = 2;

PacketKind kindOfTag(QByteArrayView candidate)
{
    for (const PacketTag& tag : PacketTags)
        if (candidate == QByteArrayView(tag.Tag, TagLength))
            return tag.Kind;
    return PacketKind::None;
}

// True when the bytes could still grow into a tag.
bool isTagPrefix(QByteArrayView candidate)
{
    // The candidate must be no longer than a tag, since its size sets how many bytes of each tag
    // are read.
    return std::any_of(PacketTags.begin(), PacketTags.end(), [&](const PacketTag& tag) {
        return QByteArrayView(tag.Tag, candidate.size()) == candidate;
    });
}

qsizetype mainFieldsLength(std::uint32_t mask1, std::uint32_t mask2, const LoggerIdentity& identity)
{
    qsizetype length = 0;
    // Each round handles the lowest set bit and clears it. Mask 0x12 has bits 1 and 4, so it adds
    // 3 + 2 = 5 bytes.
    for (std::uint32_t bits = mask1; bits != 0; bits &= bits - 1)
        length += mask1FieldWidth(std::countr_zero(bits), identity.Model, identity.UnitType);
    for (std::uint32_t bits = mask2; bits != 0; bits &= bits - 1)
        length += mask2FieldWidth(std::countr_zero(bits));
    return length;
}

// Reads the fields of mask 1 in bit order; 'at' moves past each.
class FieldReader
{
public:
    // It makes no length check of its own; the caller must have matched the packet's size to its
    // masks first.
    FieldReader(QByteArrayView packet, qsizetype offset) : m_packet(packet), m_at(offset) {}
    std::uint32_t take(int width)
    {
        const std::uint32_t value = Wire::readBeN(m_packet, m_at, width);
        m_at += width;
        return value;
    }

private:
    QByteArrayView m_packet;
    qsizetype m_at;
};

void readMask1Field(MainPacketFields& f, int bit, std::uint32_t value, int width)
{
    const auto s16 = [&] { return static_cast<std::int16_t>(Wire::signExtend(value, 16)); };
    // These fields take two bytes on the wire but hold a signed value in the low one: 0x00FE is
    // -2.
    const auto secondByte = [&] { return static_cast<std::int8_t>(Wire::signExtend(value & 0xFF, 8)); };
    switch (bit) {
    case 0: f.Status = static_cast<std::uint8_t>(value); break;
    case 1: f.RawTime = value; break;
    case 2: f.RawLatitude = value; break;
    case 3: f.RawLongitude = value; break;
    case 4: f.RawVelocity = static_cast<std::uint16_t>(value); break;
    case 5: f.RawHeading = static_cast<std::uint16_t>(value); break;
    // Three bytes with a sign: 0xFFFF9C becomes -100.
    case 6: f.RawHeight = Wire::signExtend(value, 24); break;
    case 7: f.RawVerticalVelocity = secondByte(); break;
    case 8: f.RawLongAccel = secondByte(); break;
    case 9: f.RawLatAccel = secondByte(); break;
    case 12: case 13: case 14: case 15:
        // A four-byte channel keeps its bits as they are, since they may be those of a single; a
        // two-byte one is a signed number.
        f.RawAnalogue[bit - 12] = width == 4 ? static_cast<std::int32_t>(value) : Wire::signExtend(value, 16);
        break;
    case 16: f.GlonassSats = static_cast<std::uint8_t>(value); break;
    case 17: f.GPSSats = static_cast<std::uint8_t>(value); break;
    case 18: f.RawYawRate = s16(); break;
    case 19: f.RawYawLatAcc = s16(); break;
    case 21: f.RawSpare1 = s16(); break;
    case 22: f.RawSpare2 = s16(); break;
    case 23: f.SolutionType = s16(); break;
    case 24: f.RawVelocityQuality = static_cast<std::int32_t>(value); break;
    case 26: f.CardBufferSize = static_cast<std::uint16_t>(value); break;
    case 27: f.RamAddress = value; break;
    case 28: f.RawEvent1 = value; break;
    default: break; // sent but not used
    }
}

} // namespace

bool isMainPacket(PacketKind kind)
{
    switch (kind) {
    case PacketKind::None:
    case PacketKind::NewCAN:
    case PacketKind::SpeedSensor:
    case PacketKind::NewPos:
        return false;
    // A kind added to the enum counts as a main packet unless it is listed above.
    default:
        return true;
    }
}

// The model and unit type given here choose the field widths, so a wrong entry shifts the fields
// behind the first affected one and puts the CRC in the wrong place.
LoggerIdentity identityFor(PacketKind kind)
{
    switch (kind) {
    case PacketKind::ZavoL: return {1, 1, 22};
    case PacketKind::ZvKRW: return {0, 2, 2};
    case PacketKind::ZavoT: return {8, 3, 37};
    case PacketKind::ZvKRW2: return {0, 4, 39};
    case PacketKind::ZvKRN: return {0, 5, 36};
    case PacketKind::ZvRW10: return {0, 6, 48};
    case PacketKind::ZavoLe: return {1, 1, 60};
    case PacketKind::ZvLTR2: return {1, 7, 22};
    case PacketKind::ZvLTR3: return {1, 8, 22};
    default: return {0, 0, 2};
    }
}

// Membership widens the event field to four bytes here and also selects the number format in the
// live decoder, so adding a type changes both.
bool inUnitTypeGroup(int unitType)
{
    switch (unitType) {
    case 36: case 39: case 41: case 48: case 58: case 62:
        return true;
    default:
        return false;
    }
}

// Gives the bytes a mask 1 bit takes on the wire. Bits whose value is not used need their true
// width as well, because the fields behind them are found by adding up these widths.
int mask1FieldWidth(int bit, std::uint8_t model, int unitType)
{
    const bool wide = model == 1 || model == 8;
    switch (bit) {
    case 0: case 16: case 17:
        return 1;
    case 1: case 6: case 27:
        return 3;
    case 2: case 3: case 10: case 11: case 24: case 25:
        return 4;
    case 12: case 13: case 14: case 15:
        return wide ? 4 : 2;
    case 28:
        return wide || inUnitTypeGroup(unitType) ? 4 : 2;
    default:
        return bit >= 0 && bit < 32 ? 2 : 0;
    }
}

int mask2FieldWidth(int bit)
{
    if (bit < 0 || bit > 31)
        return 0;
    // With all 32 bits set, mask 2 takes 8 + 32 + 32 = 72 bytes.
    return bit < 8 ? 1 : (bit < 24 ? 2 : 4);
}

// Works out a packet's whole length, CRC included, from its header alone. No value means that the
// header is still incomplete or the kind is None. Mask bits cannot ask for more than 177 bytes (17
// of header, 86 and 72 of fields, 2 of CRC), so even a damaged mask holds the framer up only
// briefly.
std::optional<qsizetype> packetLength(QByteArrayView bytes, PacketKind kind)
{
    if (kind == PacketKind::NewCAN) {
        // The mask ends at byte 12, so the header's last byte is not needed yet. Mask 0x5 gives 13
        // + 8 + 2 = 23 bytes.
        if (bytes.size() < ExtraHeaderLength - 1)
            return std::nullopt;
        const int count = std::popcount(Wire::readBe32(bytes, 8));
        return ExtraHeaderLength + 4 * count + CrcLength;
    }
    if (kind == PacketKind::NewPos) {
        if (bytes.size() < PositionHeaderLength)
            return std::nullopt;
        // A count above 1 brings two doubles, making 27 bytes; otherwise the packet has 11.
        return PositionHeaderLength + (Wire::readU8(bytes, 8) > 1 ? 16 : 0) + CrcLength;
    }
    if (kind == PacketKind::None)
        return std::nullopt;
    // SpeedSensor packets are measured this way too, although they do not count as main packets.
    if (bytes.size() < MainHeaderLength)
        return std::nullopt;
    return MainHeaderLength + mainFieldsLength(Wire::readBe32(bytes, 8), Wire::readBe32(bytes, 12), identityFor(kind)) +
           CrcLength;
}

// ---- framing ------------------------------------------------------------------------------------------------

void LiveStreamFramer::append(QByteArrayView bytes)
{
    // Bytes already consumed are dropped before new ones are added, so the buffer does not keep
    // growing.
    compact();
    m_buffer.append(bytes);
}

void LiveStreamFramer::clear()
{
    m_buffer.clear();
    m_position = 0;
}

void LiveStreamFramer::compact()
{
    if (m_position > 0) {
        m_buffer.remove(0, m_position);
        m_position = 0;
    }
}

// Returns the next packet, good or bad, or nothing when more bytes are needed. On an unfinished
// tag or packet the position stays at its '$', so the search resumes there after the next append.
std::optional<RawPacket> LiveStreamFramer::next()
{
    while (m_position < m_buffer.size()) {
        const qsizetype start = m_buffer.indexOf('$', m_position);
        if (start < 0) {
            m_dropped += m_buffer.size() - m_position;
            m_position = m_buffer.size();
            break;
        }
        m_dropped += start - m_position;
        m_position = start;
        const QByteArrayView rest = QByteArrayView(m_buffer).sliced(start);
        if (rest.size() < TagLength) {
            if (isTagPrefix(rest))
                return std::nullopt; // the tag may still be completed
            // A '$' that starts no tag is skipped alone, because a real tag may begin right behind
            // it.
            ++m_dropped;
            ++m_position;
            continue;
        }
        const PacketKind kind = kindOfTag(rest.first(TagLength));
        if (kind == PacketKind::None) {
            ++m_dropped;
            ++m_position;
            continue;
        }
        const std::optional<qsizetype> length = packetLength(rest, kind);
        if (!length || rest.size() < *length)
            return std::nullopt;
        // The packet gets its own copy of the bytes, so it outlives later changes to the buffer.
        RawPacket packet{kind, rest.first(*length).toByteArray(), false};
        // The CRC covers everything before its own two bytes, tag included. A mismatch is still
        // returned, marked bad, so that the caller can count it.
        packet.CrcGood = Wire::readBe16(packet.Bytes, *length - 2) ==
                         TMathsFunctions::CRC16(packet.Bytes, *length - 2, m_polynomial);
        // A bad packet may have swallowed the start of a good one: search on from its second byte.
        m_position += packet.CrcGood ? *length : 1;
        return packet;
    }
    // Reached only when the whole buffer has been used up, so this empties it.
    compact();
    return std::nullopt;
}

// ---- decoders -----------------------------------------------------------------------------------------------

std::optional<MainPacketFields> decodeMainPacket(QByteArrayView packet)
{
    if (packet.size() < MainHeaderLength + CrcLength)
        return std::nullopt;
    MainPacketFields f;
    f.Kind = kindOfTag(packet.first(TagLength));
    if (!isMainPacket(f.Kind))
        return std::nullopt;
    // The size must match the masks exactly; this is what keeps the reads below inside the packet.
    const std::optional<qsizetype> length = packetLength(packet, f.Kind);
    if (!length || *length != packet.size())
        return std::nullopt;
    f.Identity = identityFor(f.Kind);
    f.Mask1 = Wire::readBe32(packet, 8);
    f.Mask2 = Wire::readBe32(packet, 12);
    FieldReader reader(packet, MainHeaderLength);
    // Fields lie in the order of their bits, lowest first, with those of mask 2 behind those of
    // mask 1.
    for (std::uint32_t bits = f.Mask1; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        const int width = mask1FieldWidth(bit, f.Identity.Model, f.Identity.UnitType);
        // The value is taken even for a bit that is not used, since that moves the reader on to
        // the next field.
        readMask1Field(f, bit, reader.take(width), width);
    }
    for (std::uint32_t bits = f.Mask2; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        f.Mask2Values[bit] = reader.take(mask2FieldWidth(bit));
    }
    return f;
}

std::optional<ExtraChannelFields> decodeExtraChannels(QByteArrayView packet)
{
    if (packet.size() < ExtraHeaderLength + CrcLength || kindOfTag(packet.first(TagLength)) != PacketKind::NewCAN)
        return std::nullopt;
    ExtraChannelFields f;
    f.Mask = Wire::readBe32(packet, 8);
    f.Length = ExtraHeaderLength + 4 * std::popcount(f.Mask) + CrcLength;
    if (f.Length != packet.size())
        return std::nullopt;
    qsizetype at = ExtraHeaderLength;
    // Values are packed on the wire but stored by bit number: mask 0x5 puts the value at offset 13
    // in Raw[0] and the one at 17 in Raw[2].
    for (int n = 0; n < 32; ++n) {
        if (!(f.Mask & (1u << n)))
            continue;
        f.Raw[n] = Wire::readBe32(packet, at);
        at += 4;
        ++f.Count;
    }
    return f;
}

std::optional<ReferencePositionFields> decodeReferencePosition(QByteArrayView packet)
{
    if (packet.size() < PositionHeaderLength + CrcLength || kindOfTag(packet.first(TagLength)) != PacketKind::NewPos)
        return std::nullopt;
    const std::optional<qsizetype> length = packetLength(packet, PacketKind::NewPos);
    if (!length || *length != packet.size())
        return std::nullopt;
    ReferencePositionFields f;
    f.Count = Wire::readU8(packet, 8);
    // Longitude comes first, and both doubles are little-endian, unlike the big-endian masks and
    // CRCs. With a count of 0 or 1 the coordinates keep their initial values.
    if (f.Count > 1) {
        f.Longitude = Wire::readLeDouble(packet, PositionHeaderLength);
        f.Latitude = Wire::readLeDouble(packet, PositionHeaderLength + 8);
    }
    return f;
}

// Does not look at CrcGood: a damaged packet of the right shape is decoded as well, and the caller
// has to pass the flag on with the fields.
std::optional<DecodedPacket> decodePacket(const RawPacket& packet)
{
    switch (packet.Kind) {
    case PacketKind::None:
        return std::nullopt;
    case PacketKind::NewCAN:
        if (auto f = decodeExtraChannels(packet.Bytes))
            return DecodedPacket{*f};
        return std::nullopt;
    case PacketKind::NewPos:
        if (auto f = decodeReferencePosition(packet.Bytes))
            return DecodedPacket{*f};
        return std::nullopt;
    case PacketKind::SpeedSensor:
        // The kind is reported, but nothing is read from the packet's bytes.
        return DecodedPacket{SpeedSensorFields{}};
    default:
        if (auto f = decodeMainPacket(packet.Bytes))
            return DecodedPacket{*f};
        return std::nullopt;
    }
}

double degMinToMinutes(std::uint32_t raw)
{
    // The top bit is a sign and not part of a two's complement number. Of the rest, the last seven
    // decimal digits are minutes: 521234567 is 52 degrees and 12.34567 minutes, or 3132.34567
    // minutes in all.
    const std::uint32_t magnitude = raw & 0x7FFFFFFFu;
    const double minutes = (magnitude / 10000000u) * 60.0 + (magnitude % 10000000u) / 100000.0;
    return (raw & 0x80000000u) ? -minutes : minutes;
}
