#pragma once
// The simulated logger's internal logging memory and the commands around it: it encodes its own samples
// into records (one field per set log-mask bit in bit order, then a packed float per set module-mask bit,
// most significant byte first), keeps their byte count at 0x110801 (3 bytes, most significant first) and
// the records from 0x021000, answers the clear command (7) and the RAM test (9, with its trailing 7 that
// asks for nothing), and answers the card request (20) with 76 bytes built from its card geometry. Reads
// and commands it does not own go on to the part it was chained after, and so does everything while no
// memory is fitted. It also makes the drive a logger logs: pulling away, a bend, braking to a stop.
#include <QByteArray>
#include <QList>
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>

class SimulatedLogger;

class SimulatedLoggingMemory : public QObject
{
    Q_OBJECT
public:
    /// A module channel's value as a packed float: the mantissa's first digit is the units digit, so 30.5
    /// is mantissa 305 with exponent 1.
    using PackedValue = std::pair<std::int32_t, std::int8_t>;

    /// One logged sample, as the logger stores it.
    struct Record {
        std::uint8_t Satellites = 8;
        bool Dgps = false;
        std::uint32_t Time = 0;      ///< hundredths of a second since midnight
        std::int32_t LatitudeDeg = 0; ///< degrees
        double LatitudeMin = 0.0;    ///< minutes (the sign of the degrees applies)
        std::int32_t LongitudeDeg = 0;
        double LongitudeMin = 0.0;
        std::uint16_t SpeedKnots100 = 0;
        std::uint16_t Heading100 = 0;
        std::int32_t HeightCm = 0;
        std::int16_t VerticalVelocity100 = 0; ///< m/s x 100
        std::int16_t LongAcc100 = 0;          ///< g x 100
        std::int16_t LatAcc100 = 0;
        std::uint8_t GlonassSats = 0;
        std::uint8_t GPSSats = 0;
        std::uint16_t YawRate = 0;
        std::uint16_t YawLatAcc = 0;
        std::uint16_t EventTime = 0;
        /// Module channel values in counting order: mantissa (signed, 24 bits) and exponent.
        QList<PackedValue> Module;
    };

    enum class RamTestOutcome { Passed, Failed, Silent };

    /// value rounded to decimals places, packed.
    [[nodiscard]] static PackedValue pack(double value, int decimals);
    /// The number a packed value stands for.
    [[nodiscard]] static double unpack(PackedValue packed);

    /// A logged drive of seconds at rateHz from 10:15:00 UTC, heading north-east from 50 30' N 1 10' W:
    /// standing 2 s, pulling away at 0.28 g to 60 km/h, a bend to the right at 9 degrees a second,
    /// braking at 0.28 g to a stop and standing again, climbing 0.15 m/s all along; moduleChannels
    /// suspension travels in mm with one decimal.
    [[nodiscard]] static QList<Record> loggedDrive(int rateHz, int seconds, int moduleChannels);

    struct CardGeometry {
        QByteArray Identification = "SIMULATED CARD 0001";
        QByteArray SecondText = "REV 1.0";
        std::uint16_t BytesPerSector = 512;
        std::uint16_t BufferSize = 4096;
        std::uint32_t BpbAddress = 63;
        std::uint16_t RootDirectorySectors = 32;
        std::uint16_t RootDirectorySector = 519;
        std::uint16_t FirstDataSector = 551;
        std::uint8_t SectorsPerCluster = 8;
        std::uint16_t DataSectors = 60000;
        std::uint16_t Clusters = 7500;
        std::uint16_t SizeMB = 256;
        std::uint8_t LastByte = 2; ///< the byte after the size, the low byte of the FAT locations
    };

    /// Chains itself in front of the logger's frame hook; the logger must outlive this object.
    explicit SimulatedLoggingMemory(SimulatedLogger& logger, QObject* parent = nullptr);
    ~SimulatedLoggingMemory() override;

    /// Replaces the memory with these records under the masks.
    void setRecords(const QList<Record>& records, std::uint32_t logMask, std::uint32_t moduleMask);
    /// The records last set; empty once the memory was cleared.
    [[nodiscard]] const QList<Record>& records() const { return m_records; }
    /// The masks the records were set under.
    [[nodiscard]] std::uint32_t logMask() const { return m_logMask; }
    [[nodiscard]] std::uint32_t moduleMask() const { return m_moduleMask; }
    /// The memory as it is (the records' bytes).
    [[nodiscard]] const QByteArray& data() const { return m_data; }
    /// Sets the byte count the logger reports independently of the data (a torn last record).
    void setLength(std::uint32_t length) { m_length = length; }
    [[nodiscard]] std::uint32_t length() const { return m_length; }
    /// The record bytes of one sample under the masks.
    [[nodiscard]] static QByteArray encode(const Record& record, std::uint32_t logMask, std::uint32_t moduleMask);

    // ---- behaviour ----
    bool Fitted = true;           ///< false: a logger without a logging memory; every frame goes on
    bool AnswersCard = true;      ///< false: the card request goes on to the next part
    bool ClearAnswers = true;     ///< false: the clear command gets no reply and nothing is cleared
    bool LengthAnswers = true;    ///< false: the length read gets no reply
    int SilentFromBlock = -1;     ///< block reads from this block on get no reply (-1: all answered)
    RamTestOutcome RamTest = RamTestOutcome::Passed;
    CardGeometry Card;
    bool CardReplyShort = false;  ///< the card reply comes with 70 bytes
    /// Called before each block read is answered (with the block number).
    std::function<void(int block)> BeforeBlock;

    int Clears = 0;     ///< clear commands answered
    int BlockReads = 0; ///< block reads seen

    [[nodiscard]] QByteArray cardReply() const;

private:
    bool handle(const QByteArray& frame);
    bool handleRead(const QByteArray& frame);
    bool handleCommand(std::uint8_t command);

    SimulatedLogger& m_logger;
    std::function<bool(const QByteArray&)> m_next;
    QList<Record> m_records;
    std::uint32_t m_logMask = 0;
    std::uint32_t m_moduleMask = 0;
    QByteArray m_data;
    std::uint32_t m_length = 0;
    bool m_afterRamTest = false;
};
