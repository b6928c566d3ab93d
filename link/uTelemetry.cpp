/*
 * Converts live positions to fixed-length records and back, and exchanges them with peers over
 * TCP. Offer thins outgoing records by the skip counter and passes them to send for each socket.
 * Incoming bytes go through readFrom to the parser kept for that socket, whose feed finds tags,
 * decodes, checks plausibility and carries an unfinished record over to the next read. Both start
 * methods call Stop first, so a link has one role at a time, and setConnected alone changes and
 * announces the connection state.
 */
#include "uTelemetry.h"

#include "platform/PlainSocket.h"

#include "platform/WireBytes.h"

#include <cstdlib>

namespace
{
const QByteArrayView Tag(TelemetryTag, 5);

// What a logger can send: a time of day, and positions in minutes x 100000 within the globe.
constexpr std::uint32_t HundredthsPerDay = 24 * 60 * 60 * 100;
constexpr std::int64_t MaxLatitude = std::int64_t{90} * 60 * 100000;
constexpr std::int64_t MaxLongitude = std::int64_t{180} * 60 * 100000;

qint64 recordsBegun(qint64 bytes)
{
    // Rounds up: 0 bytes give 0, 1 to 19 give 1, and 20 give 2.
    return (bytes + TelemetryRecordLength - 1) / TelemetryRecordLength;
}

// Sign-and-magnitude degrees x 10,000,000 + minutes x 100,000 as minutes x 100,000.
std::int32_t minutesTimes100000(std::uint32_t raw)
{
    const std::uint32_t magnitude = raw & 0x7FFFFFFFu;
    // 47 degrees 30.5 minutes arrives as 473050000 and becomes 47 x 6000000 + 3050000 = 285050000.
    // The largest magnitude, 2147483647, gives 1291483647, so the result fits 32 bits with either
    // sign.
    const std::int64_t value = std::int64_t{magnitude / 10000000u} * 6000000 + magnitude % 10000000u;
    return static_cast<std::int32_t>((raw & 0x80000000u) ? -value : value);
}
} // namespace

QByteArray encodeTelemetryRecord(const TelemetryRecord& record)
{
    QByteArray out(Tag.data(), Tag.size());
    Wire::appendU8(out, record.Status);
    Wire::appendBe24(out, record.Time);
    Wire::appendBe32(out, static_cast<std::uint32_t>(record.Latitude));
    Wire::appendBe32(out, static_cast<std::uint32_t>(record.Longitude));
    Wire::appendBe16(out, record.Speed);
    return out;
}

std::optional<TelemetryRecord> decodeTelemetryRecord(QByteArrayView bytes)
{
    // With length and tag checked, the fixed offsets below stay inside the view: the fields start
    // at 5, 6, 9, 13 and 17 and end at 19.
    if (bytes.size() != TelemetryRecordLength || !bytes.startsWith(Tag))
        return std::nullopt;
    TelemetryRecord r;
    r.Status = Wire::readU8(bytes, 5);
    r.Time = Wire::readBe24(bytes, 6);
    r.Latitude = static_cast<std::int32_t>(Wire::readBe32(bytes, 9));
    r.Longitude = static_cast<std::int32_t>(Wire::readBe32(bytes, 13));
    r.Speed = Wire::readBe16(bytes, 17);
    return r;
}

bool telemetryRecordPlausible(const TelemetryRecord& r)
{
    // Widened to 64 bits before abs, because -2147483648, which damaged bytes can give, has no
    // positive counterpart in 32 bits.
    return r.Time < HundredthsPerDay && std::abs(std::int64_t{r.Latitude}) <= MaxLatitude &&
           std::abs(std::int64_t{r.Longitude}) <= MaxLongitude;
}

TelemetryRecord telemetryRecordFor(const MainPacketFields& f)
{
    TelemetryRecord r;
    r.Status = f.Status;
    r.Time = f.RawTime & 0xFFFFFFu;
    r.Speed = f.RawVelocity;
    // Model 1 positions are taken over as signed 32-bit values; those of the other models go
    // through the conversion below.
    if (f.Identity.Model == 1) {
        r.Latitude = static_cast<std::int32_t>(f.RawLatitude);
        r.Longitude = static_cast<std::int32_t>(f.RawLongitude);
        return r;
    }
    r.Latitude = minutesTimes100000(f.RawLatitude);
    r.Longitude = minutesTimes100000(f.RawLongitude);
    if (f.Identity.Model == 8) {
        r.Latitude = -r.Latitude;
        r.Longitude = -r.Longitude;
    }
    return r;
}

QList<TelemetryRecord> TelemetryParser::feed(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    QList<TelemetryRecord> records;
    qsizetype at = 0;
    for (;;) {
        const qsizetype start = QByteArrayView(m_buffer).indexOf(Tag, at);
        if (start < 0) {
            // Keep only a tail that may be the start of a tag.
            const qsizetype keep = std::min<qsizetype>(Tag.size() - 1, m_buffer.size() - at);
            // A buffer ending in "x$ZA" is first tested from x, which fails, and then from $,
            // which fits the tag: x counts as foreign and "$ZA" waits for the next read.
            qsizetype tail = m_buffer.size() - keep;
            while (tail < m_buffer.size() && !Tag.startsWith(QByteArrayView(m_buffer).sliced(tail)))
                ++tail;
            skipForeign(tail - at);
            at = tail;
            break;
        }
        skipForeign(start - at);
        if (m_buffer.size() - start < TelemetryRecordLength) {
            at = start; // wait for the rest of this record
            break;
        }
        const std::optional<TelemetryRecord> record =
            decodeTelemetryRecord(QByteArrayView(m_buffer).sliced(start, TelemetryRecordLength));
        if (record && telemetryRecordPlausible(*record)) {
            records << *record;
            m_foreignRun = 0;
            // The whole record is taken: its data bytes are never searched for a tag.
            at = start + TelemetryRecordLength;
        } else {
            // One dropped record; the bytes after its tag up to a record's length count with it.
            ++m_dropped;
            // The new run starts with the 5 tag bytes, already covered by the count above, so
            // skipForeign adds nothing for the next 14 bytes and one more record from the 20th
            // byte of the run.
            m_foreignRun = Tag.size();
            at = start + Tag.size();
        }
    }
    m_buffer.remove(0, at);
    return records;
}

void TelemetryParser::skipForeign(qsizetype count)
{
    if (count <= 0)
        return;
    // Adds only the records newly begun: 10 foreign bytes in each of two reads add 1 and 1, just
    // as 20 bytes in one read add 2.
    m_dropped += recordsBegun(m_foreignRun + count) - recordsBegun(m_foreignRun);
    m_foreignRun += count;
}

// ---- TCP link -----------------------------------------------------------------------------------------------

TTelemetryLink::TTelemetryLink(QObject* parent) : QObject(parent) {}

TTelemetryLink::~TTelemetryLink()
{
    // The handlers are cut off here while the members they use still exist.
    Stop();
}

bool TTelemetryLink::StartServer(quint16 port)
{
    Stop();
    m_server = new SocketListener(this);
    if (!m_server->ListenTcp(port)) {
        // Copied out before the listener that supplies it is deleted. The type stays None, as Stop
        // left it.
        const QString message = m_server->ErrorString();
        delete m_server;
        m_server = nullptr;
        emit error(false, message);
        return false;
    }
    m_type = Server;
    connect(m_server, &SocketListener::incoming, this, &TTelemetryLink::addClient);
    return true;
}

void TTelemetryLink::addClient(SocketStream* socket)
{
    m_clients << socket;
    // A parser of its own for each socket keeps one peer's partial record apart from the bytes of
    // another.
    m_parsers.insert(socket, new TelemetryParser);
    connect(socket, &SocketStream::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &SocketStream::disconnected, this, [this, socket] {
        m_clients.removeAll(socket);
        delete m_parsers.take(socket);
        socket->deleteLater();
        if (m_clients.isEmpty())
            setConnected(false);
    });
    connect(socket, &SocketStream::errorOccurred, this, [this](const QString& message) { emit error(false, message); });
    setConnected(true);
}

void TTelemetryLink::StartClient(const QString& address, quint16 port)
{
    Stop();
    m_type = Client;
    m_client = new SocketStream(this);
    m_parsers.insert(m_client, new TelemetryParser);
    SocketStream* socket = m_client;
    connect(socket, &SocketStream::connected, this, [this] { setConnected(true); });
    // The server going away is a failure of the link, as a refused connection is.
    connect(socket, &SocketStream::disconnected, this, [this] {
        setConnected(false);
        emit error(true, QStringLiteral("the remote host closed the connection"));
    });
    connect(socket, &SocketStream::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &SocketStream::errorOccurred, this, [this, socket](const QString& message) {
        // Cut off first, so that a disconnected signal after the error does not report the same
        // failure a second time. The socket object stays until Stop.
        socket->disconnect(this);
        setConnected(false);
        emit error(true, message);
    });
    socket->ConnectToHost(address, port);
}

void TTelemetryLink::Stop()
{
    for (SocketStream* socket : std::as_const(m_clients)) {
        // Disconnected before Abort, so that the disconnected handler cannot change m_clients
        // while this loop walks it. Deletion is deferred because Stop may be called from a slot
        // that the socket's own signal started.
        socket->disconnect(this);
        socket->Abort();
        socket->deleteLater();
    }
    m_clients.clear();
    if (m_client != nullptr) {
        m_client->disconnect(this);
        m_client->Abort();
        m_client->deleteLater();
        m_client = nullptr;
    }
    qDeleteAll(m_parsers);
    m_parsers.clear();
    if (m_server != nullptr) {
        m_server->disconnect(this);
        m_server->Close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    m_type = None;
    m_skipCounter = 0;
    m_dropped = 0;
    // Done last, so that a slot on connectedChanged finds the sockets gone and the type None.
    setConnected(false);
}

quint16 TTelemetryLink::ServerPort() const
{
    return m_server != nullptr && m_server->IsListening() ? m_server->Port() : 0;
}

void TTelemetryLink::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    // The first record offered on the next connection is then sent without waiting out an old
    // count.
    if (!connected)
        m_skipCounter = 0;
    emit connectedChanged(connected);
}

void TTelemetryLink::readFrom(SocketStream* socket)
{
    TelemetryParser* parser = m_parsers.value(socket);
    if (parser == nullptr)
        return;
    const QByteArray bytes = socket->ReadAll();
    const qint64 droppedBefore = parser->dropped();
    const QList<TelemetryRecord> records = parser->feed(bytes);
    // Added as a difference, because a parser's total goes away with its socket while the link's
    // total stays until Stop.
    m_dropped += parser->dropped() - droppedBefore;
    // The list is local and the parser is no longer used from here on, so a slot may call Stop,
    // which deletes the parser.
    for (const TelemetryRecord& record : records)
        emit recordReceived(record);
}

// The backlog is tested before the write, so one record can carry it past the limit. A record is
// passed over whole, never cut, which keeps the peer's stream in step.
void TTelemetryLink::send(SocketStream* socket, const QByteArray& record)
{
    // A peer that does not read must not make the program hold ever more bytes for it.
    if (socket->IsConnected() && socket->BytesToWrite() < MaxBacklog)
        socket->Write(record);
}

bool TTelemetryLink::Offer(const QByteArray& record)
{
    if (!m_connected)
        return false;
    if (m_skipCounter != 0) {
        --m_skipCounter;
        return false;
    }
    // With a skip count of 2, one record is sent, the next two only count down from 2 to 0, and
    // the fourth is sent.
    m_skipCounter = m_skipCount;
    if (m_type == Server)
        for (SocketStream* socket : std::as_const(m_clients))
            send(socket, record);
    else if (m_type == Client && m_client != nullptr)
        send(m_client, record);
    return true;
}
