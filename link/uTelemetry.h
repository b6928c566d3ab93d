#pragma once
// Telemetry: live samples sent between two copies of the program over TCP as 19-byte records
// ("$ZAVO", status byte, 3-byte time in hundredths, latitude and longitude in hundred-thousandths of a
// minute as signed 32-bit numbers, 2-byte speed in hundredths of a knot; all big-endian, no checksum).
// One side listens (server) and sends to every client, or connects (client) and sends to the server; what
// arrives is parsed back into the live sample.
#include "uLivePackets.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class SocketListener;
class SocketStream;

/// One telemetry record.
struct TelemetryRecord {
    std::uint8_t Status = 0;
    std::uint32_t Time = 0; ///< hundredths of a second, 24 bits
    std::int32_t Latitude = 0;
    std::int32_t Longitude = 0;
    std::uint16_t Speed = 0; ///< hundredths of a knot
};

inline constexpr qsizetype TelemetryRecordLength = 19;
inline constexpr char TelemetryTag[] = "$ZAVO";

[[nodiscard]] QByteArray encodeTelemetryRecord(const TelemetryRecord& record);
/// A record from exactly 19 bytes that begin "$ZAVO"; nothing otherwise.
[[nodiscard]] std::optional<TelemetryRecord> decodeTelemetryRecord(QByteArrayView bytes);
/// Whether a decoded record can come from a logger: a time of day below 24 hours, a latitude within 90
/// degrees and a longitude within 180 degrees. The record has no checksum; these are what tells a damaged or
/// made-up record.
[[nodiscard]] bool telemetryRecordPlausible(const TelemetryRecord& record);
/// The record of a main live packet: positions of second-generation loggers turned into minutes x 100000.
[[nodiscard]] TelemetryRecord telemetryRecordFor(const MainPacketFields& fields);

/// Collects received bytes and hands out whole, plausible records. Junk before a record is skipped in one
/// step; at most a partial record (18 bytes) is kept between reads, so any stream runs in bounded memory.
///
/// What is not handed out is counted as dropped records: each implausible record once (its bytes after the
/// tag are searched again, as a record cut short has the next one's tag inside it), and bytes outside any
/// record (another protocol, noise) as one record per started 19 bytes of each stretch between records, so
/// that a stream which is not telemetry keeps counting. The count does not depend on how the bytes were cut
/// into reads.
class TelemetryParser
{
public:
    /// Adds received bytes and returns every whole plausible record now complete, in order.
    QList<TelemetryRecord> feed(QByteArrayView bytes);
    [[nodiscard]] qsizetype buffered() const { return m_buffer.size(); }
    /// Records dropped since construction or the last clear().
    [[nodiscard]] qint64 dropped() const { return m_dropped; }
    void clear()
    {
        m_buffer.clear();
        m_foreignRun = 0;
        m_dropped = 0;
    }

private:
    void skipForeign(qsizetype count);

    QByteArray m_buffer;
    qint64 m_foreignRun = 0; ///< bytes of the stretch outside records so far, a dropped record's tag included
    qint64 m_dropped = 0;
};

/// The TCP link: server (type 1) or client (type 2). Sends records with a skip count and parses what
/// arrives. All on the GUI thread, non-blocking.
class TTelemetryLink : public QObject
{
    Q_OBJECT
public:
    enum Type : std::uint8_t { None = 0, Server = 1, Client = 2 };
    /// Bytes held for one slow peer before further records to it are dropped.
    static constexpr qint64 MaxBacklog = 64 * 1024;

    explicit TTelemetryLink(QObject* parent = nullptr);
    ~TTelemetryLink() override;

    /// Listens on port (0 picks a free one); false when it cannot.
    [[nodiscard]] bool StartServer(quint16 port);
    /// Connects to address:port; the outcome arrives through connectedChanged or error.
    void StartClient(const QString& address, quint16 port);
    /// Closes everything; type None.
    void Stop();

    [[nodiscard]] Type type() const { return m_type; }
    [[nodiscard]] bool Connected() const { return m_connected; }
    /// The port the server listens on; 0 when not listening.
    [[nodiscard]] quint16 ServerPort() const;
    /// Clients connected to the server.
    [[nodiscard]] int ClientCount() const { return static_cast<int>(m_clients.size()); }
    /// Records dropped as malformed or foreign (see TelemetryParser) from every peer since the link started;
    /// 0 once stopped.
    [[nodiscard]] qint64 RecordsDropped() const { return m_dropped; }

    /// Records skipped between two sent ones.
    void SetSkipCount(int count) { m_skipCount = std::max(0, count); }
    /// Offers the record of one good packet: sent to every peer when the skip counter allows; returns
    /// whether it went out.
    bool Offer(const QByteArray& record);

signals:
    /// A record arrived from a peer.
    void recordReceived(const TelemetryRecord& record);
    /// A connection came or went (server: first client came or last client left).
    void connectedChanged(bool connected);
    /// A socket failed; clientSide tells which end.
    void error(bool clientSide, const QString& message);

private:
    void addClient(SocketStream* socket);
    void readFrom(SocketStream* socket);
    void setConnected(bool connected);
    void send(SocketStream* socket, const QByteArray& record);

    Type m_type = None;
    SocketListener* m_server = nullptr;
    SocketStream* m_client = nullptr;
    QList<SocketStream*> m_clients; // in connection order
    QHash<SocketStream*, TelemetryParser*> m_parsers;
    bool m_connected = false;
    int m_skipCount = 0;
    int m_skipCounter = 0;
    qint64 m_dropped = 0;
};
