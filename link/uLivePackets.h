#pragma once
// The logger's live stream: binary packets that begin with one of 13 seven-character tags. A main packet
// carries two presence masks and the fields of every set bit, an extra-channel packet up to 32 four-byte
// channel values, a reference-position packet two little-endian doubles; every packet ends with a CRC-16 of
// all bytes before it, high byte first. All other numbers are big-endian.
//
// LiveStreamFramer finds whole packets in the byte stream (a tag may start at any byte, junk between packets
// is skipped); the decoders below turn one whole packet into a value. Scaling into the live sample happens in
// TLiveDecoder.
#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

/// The packet kinds, numbered as the tag list.
enum class PacketKind : int {
    None = 0,
    ZavoKA = 1,      ///< "$ZAVOKA" main packet, second generation
    NewCAN = 2,      ///< "$NEWCAN" extra-channel packet
    ZavoL = 3,       ///< "$ZAVOL$" main packet, third generation
    ZvKRW = 4,       ///< "$ZVKRW$"
    SpeedSensor = 5, ///< "$ZVK100" a speed sensor instead of a logger
    ZavoT = 6,       ///< "$ZAVOT$" model-8 logger
    ZvKRW2 = 7,      ///< "$ZVKRW2"
    ZvKRN = 8,       ///< "$ZVKRN$"
    ZvRW10 = 9,      ///< "$ZVRW10"
    NewPos = 10,     ///< "$NEWPOS" reference position
    ZavoLe = 11,     ///< "$ZAVOLe"
    ZvLTR2 = 12,     ///< "$ZVLTR2"
    ZvLTR3 = 13,     ///< "$ZVLTR3"
};

struct PacketTag {
    const char* Tag; ///< seven characters
    PacketKind Kind;
};
inline constexpr int TagLength = 7;
inline constexpr std::array<PacketTag, 13> PacketTags{{
    {"$ZAVOKA", PacketKind::ZavoKA}, {"$NEWCAN", PacketKind::NewCAN}, {"$ZAVOL$", PacketKind::ZavoL},
    {"$ZVKRW$", PacketKind::ZvKRW},  {"$ZVK100", PacketKind::SpeedSensor}, {"$ZAVOT$", PacketKind::ZavoT},
    {"$ZVKRW2", PacketKind::ZvKRW2}, {"$ZVKRN$", PacketKind::ZvKRN},  {"$ZVRW10", PacketKind::ZvRW10},
    {"$NEWPOS", PacketKind::NewPos}, {"$ZAVOLe", PacketKind::ZavoLe}, {"$ZVLTR2", PacketKind::ZvLTR2},
    {"$ZVLTR3", PacketKind::ZvLTR3},
}};

/// The logger type a main-packet tag stands for.
struct LoggerIdentity {
    std::uint8_t Model = 0;
    std::uint8_t GPSEngine = 0;
    int UnitType = 2; ///< kind code of the unit-kind table
};

/// True for the tags of main packets.
[[nodiscard]] bool isMainPacket(PacketKind kind);
/// The logger type set by a main-packet tag (kind 1 and any other kind: second generation, engine 0).
[[nodiscard]] LoggerIdentity identityFor(PacketKind kind);
/// The unit types whose event time is 4 bytes and scaled: 36, 39, 41, 48, 58, 62.
[[nodiscard]] bool inUnitTypeGroup(int unitType);
/// Width in bytes of the field of mask-1 bit 0..31 for that logger.
[[nodiscard]] int mask1FieldWidth(int bit, std::uint8_t model, int unitType);
/// Width in bytes of the field of mask-2 bit 0..31.
[[nodiscard]] int mask2FieldWidth(int bit);

/// Length of the packet that starts at bytes[0] with a tag of kind; nothing while too few bytes are there
/// to tell (17 for a main packet, 12 for an extra-channel packet, 9 for a reference position).
[[nodiscard]] std::optional<qsizetype> packetLength(QByteArrayView bytes, PacketKind kind);

/// One whole packet as it came, from the first tag character to its CRC.
struct RawPacket {
    PacketKind Kind = PacketKind::None;
    QByteArray Bytes;
    bool CrcGood = false;
};

/// Finds whole packets in the live stream. Bytes go in as they arrive; next() hands out each packet once
/// all of its bytes are there. A packet whose CRC fails is handed out marked bad, and the search goes on
/// from its second byte, so a good packet that a lost byte pulled into it is still found. Memory is bounded:
/// only an unfinished packet is kept.
class LiveStreamFramer
{
public:
    /// polynomial: the protocol's CRC-16 polynomial.
    explicit LiveStreamFramer(int polynomial = 0x1021) : m_polynomial(polynomial) {}
    void setPolynomial(int polynomial) { m_polynomial = polynomial; }

    /// Adds received bytes.
    void append(QByteArrayView bytes);
    /// The next whole packet; nothing until more bytes are needed.
    [[nodiscard]] std::optional<RawPacket> next();
    /// Bytes held (an unfinished packet, or bytes not yet searched).
    [[nodiscard]] qsizetype buffered() const { return m_buffer.size() - m_position; }
    /// Bytes dropped as not belonging to any packet.
    [[nodiscard]] qint64 droppedBytes() const { return m_dropped; }
    /// Forgets everything held.
    void clear();

private:
    void compact();

    QByteArray m_buffer;
    qsizetype m_position = 0;
    qint64 m_dropped = 0;
    int m_polynomial;
};

/// A main packet's fields as sent (unscaled). Absent fields are 0, except SolutionType (-1).
struct MainPacketFields {
    PacketKind Kind = PacketKind::None;
    LoggerIdentity Identity;
    std::uint32_t Mask1 = 0;
    std::uint32_t Mask2 = 0;
    std::uint8_t Status = 0;
    std::uint32_t RawTime = 0;
    std::uint32_t RawLatitude = 0;  ///< model 1: two's complement; others: sign bit 31 and magnitude
    std::uint32_t RawLongitude = 0;
    std::uint16_t RawVelocity = 0; ///< hundredths of a knot
    std::uint16_t RawHeading = 0;  ///< hundredths of a degree
    std::int32_t RawHeight = 0;    ///< hundredths of a metre
    std::int8_t RawVerticalVelocity = 0;
    std::int8_t RawLongAccel = 0;
    std::int8_t RawLatAccel = 0;
    std::array<std::int32_t, 4> RawAnalogue{};
    std::uint8_t GlonassSats = 0;
    std::uint8_t GPSSats = 0;
    std::int16_t RawYawRate = 0;
    std::int16_t RawYawLatAcc = 0;
    std::int16_t RawSpare1 = 0; ///< bit 21
    std::int16_t RawSpare2 = 0; ///< bit 22
    std::int16_t SolutionType = -1;
    std::int32_t RawVelocityQuality = 0;
    std::uint16_t CardBufferSize = 0;
    std::uint32_t RamAddress = 0;
    std::uint32_t RawEvent1 = 0;
    std::array<std::uint32_t, 32> Mask2Values{}; ///< value of mask-2 bit n at index n
};

/// An extra-channel packet's values as sent.
struct ExtraChannelFields {
    std::uint32_t Mask = 0;
    int Count = 0;
    std::array<std::uint32_t, 32> Raw{}; ///< extra channel n at index n - 1
    qsizetype Length = 0;
};

/// A reference-position packet.
struct ReferencePositionFields {
    std::uint8_t Count = 0;
    double Longitude = 0.0; ///< minutes; 0 when the count is 1 or less
    double Latitude = 0.0;
};

/// A "$ZVK100" packet: nothing to decode.
struct SpeedSensorFields {};

using DecodedPacket = std::variant<MainPacketFields, ExtraChannelFields, ReferencePositionFields, SpeedSensorFields>;

/// The decoders; each checks the length first and gives nothing for a packet of the wrong length or kind.
[[nodiscard]] std::optional<MainPacketFields> decodeMainPacket(QByteArrayView packet);
[[nodiscard]] std::optional<ExtraChannelFields> decodeExtraChannels(QByteArrayView packet);
[[nodiscard]] std::optional<ReferencePositionFields> decodeReferencePosition(QByteArrayView packet);
/// Dispatch on the packet's tag.
[[nodiscard]] std::optional<DecodedPacket> decodePacket(const RawPacket& packet);

/// A second-generation position (sign bit 31, magnitude degrees x 10,000,000 + minutes x 100,000) in minutes.
[[nodiscard]] double degMinToMinutes(std::uint32_t raw);
