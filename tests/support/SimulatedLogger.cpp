/*
 * Plays the logger's side of the serial line in two directions. Bytes from the program are cut
 * into frames, checked by CRC and answered, first by the hook and then by the built-in commands;
 * samples are encoded from the current fields and sent by a timer or by hand. Both directions end
 * in the same send step, where silence, corruption, dropping and chunking apply, so a fault set
 * there hits whichever packet comes next. Spoiling is separate and touches only replies made while
 * a frame is being handled.
 */
#include "SimulatedLogger.h"

#include "link/uLinkConstants.h"

#include <array>

namespace
{
void put(QByteArray& out, std::uint32_t value, int width)
{
    // Most significant byte first; bits above the width are dropped, so 0x012345 in 3 bytes goes
    // out as 01 23 45.
    for (int i = width - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t u8At(QByteArrayView b, qsizetype i)
{
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed.
    return static_cast<std::uint8_t>(b[i]);
}

// The logger model a tag stands for: 1 third generation, 8 the model-8 logger, 0 the others.
int modelOf(const QByteArray& tag)
{
    if (tag == "$ZAVOL$" || tag == "$ZAVOLe" || tag == "$ZVLTR2" || tag == "$ZVLTR3")
        return 1;
    return tag == "$ZAVOT$" ? 8 : 0;
}

// Tags of the loggers whose event time is 4 bytes although they are second generation.
bool wideEventTag(const QByteArray& tag)
{
    return tag == "$ZVKRW2" || tag == "$ZVKRN$" || tag == "$ZVRW10";
}
} // namespace

SimulatedLogger::SimulatedLogger(QObject* parent)
    : QObject(parent), KeyPolynomial(LinkConstants::UnlockKeyPolynomial)
{
    connect(&m_pty, &PseudoTerminal::readyRead, this, &SimulatedLogger::receive);
    // The timer keeps running while the output is off, so switching it on resumes the stream
    // without a new start; the sample time stands still meanwhile.
    connect(&m_stream, &QTimer::timeout, this, [this] {
        if (m_outputOn && !m_silent)
            sendSample();
    });
    m_stream.setTimerType(Qt::PreciseTimer);
    connect(&m_chunkTimer, &QTimer::timeout, this, &SimulatedLogger::pump);
}

std::uint16_t SimulatedLogger::crc16(QByteArrayView bytes, int polynomial)
{
    // A byte at a time from a table of the polynomial: the logger checks and signs every frame. The table of
    // the last polynomial is kept per thread, as a simulated device may run on a thread of its own.
    struct Table {
        // No real polynomial is -1, so the first call on a thread builds the table.
        int Polynomial = -1;
        std::array<std::uint16_t, 256> Entries{};
    };
    thread_local Table table;
    if (table.Polynomial != polynomial) {
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            std::uint32_t crc = byte << 8;
            // Bits above the lower 16 pile up here and are masked off when the entry is stored.
            // With 0x1021 the entry for byte 1 is 0x1021.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x8000) ? ((crc << 1) ^ static_cast<std::uint32_t>(polynomial)) : (crc << 1);
            table.Entries[byte] = static_cast<std::uint16_t>(crc & 0xFFFF);
        }
        table.Polynomial = polynomial;
    }
    std::uint32_t crc = 0;
    for (const char byte : bytes)
        crc = ((crc << 8) ^ table.Entries[((crc >> 8) ^ static_cast<std::uint8_t>(byte)) & 0xFF]) & 0xFFFF;
    return static_cast<std::uint16_t>(crc);
}

QByteArray SimulatedLogger::withCrc(QByteArray bytes) const
{
    bytes.reserve(bytes.size() + 2);
    // The CRC is worked out before put appends to the array, so it covers only the original bytes.
    put(bytes, crc16(bytes, Polynomial), 2);
    return bytes;
}

QByteArray SimulatedLogger::mainPacket() const
{
    const int model = modelOf(Tag);
    const bool wide = model == 1 || model == 8;
    const Sample& s = Current;
    // The header takes 7 + 1 + 4 + 4 + 1 = 17 bytes, which holds only if the tag has at least 7
    // characters.
    QByteArray p = Tag.left(7);
    p.append('\0');
    put(p, Mask1, 4);
    put(p, Mask2, 4);
    p.append('\0');
    // Fields follow in rising bit order with nothing between them, so a reader finds each one from
    // the mask and the widths alone. Calls must stay in this order and each width must match its
    // bit. The default mask 0x3F gives 1 + 3 + 4 + 4 + 2 + 2 = 16 bytes, 35 with header and CRC.
    const auto field = [&](int bit, std::uint32_t value, int width) {
        if (Mask1 & (1u << bit))
            put(p, value, width);
    };
    field(0, s.Status, 1);
    field(1, s.Time, 3);
    field(2, s.Latitude, 4);
    field(3, s.Longitude, 4);
    field(4, s.Velocity, 2);
    field(5, s.Heading, 2);
    // Only the low 24 bits go out, so a height of -1 is sent as FF FF FF.
    field(6, static_cast<std::uint32_t>(s.Height), 3);
    field(7, static_cast<std::uint8_t>(s.VerticalVelocity), 2);
    field(8, static_cast<std::uint8_t>(s.LongAccel), 2);
    field(9, static_cast<std::uint8_t>(s.LatAccel), 2);
    field(10, 0, 4);
    field(11, 0, 4);
    for (int i = 0; i < 4; ++i)
        field(12 + i, s.Analogue[i], wide ? 4 : 2);
    field(16, s.GlonassSats, 1);
    field(17, s.GPSSats, 1);
    field(18, static_cast<std::uint16_t>(s.YawRate), 2);
    field(19, static_cast<std::uint16_t>(s.YawLatAcc), 2);
    field(20, 0, 2);
    field(21, static_cast<std::uint16_t>(s.Spare1), 2);
    field(22, static_cast<std::uint16_t>(s.Spare2), 2);
    field(23, static_cast<std::uint16_t>(s.SolutionType), 2);
    field(24, static_cast<std::uint32_t>(s.VelocityQuality), 4);
    field(25, 0, 4);
    field(26, s.CardBufferSize, 2);
    field(27, s.RamAddress, 3);
    field(28, s.Event1, wide || wideEventTag(Tag) ? 4 : 2);
    for (int bit = 29; bit < 32; ++bit)
        field(bit, 0, 2);
    // Second-mask values take 1 byte for bits 0-7, 2 for bits 8-23 and 4 for bits 24-31.
    for (int bit = 0; bit < 32; ++bit)
        if (Mask2 & (1u << bit))
            put(p, s.Mask2Values[bit], bit < 8 ? 1 : (bit < 24 ? 2 : 4));
    return withCrc(p);
}

QByteArray SimulatedLogger::extraPacket() const
{
    QByteArray p("$NEWCAN");
    p.append('\0');
    put(p, ExtraMask, 4);
    p.append('\0');
    // With mask 0x5, channels 1 and 3 follow the 13-byte header, 23 bytes with the CRC. An empty
    // mask still gives a 15-byte packet.
    for (int n = 0; n < 32; ++n)
        if (ExtraMask & (1u << n))
            put(p, Current.Extra[n], 4);
    return withCrc(p);
}

void SimulatedLogger::sendSample()
{
    // As a logger's serial output: while nobody reads the line, what it cannot take is lost, not held back
    // for a reader that opens the port later.
    if (lineFree()) {
        send(mainPacket());
        send(extraPacket());
    }
    // Time moves on even when the sample was lost, so the program sees a jump. The wrap is at 24 *
    // 3600 * 100 hundredths: 8639998 plus 5 becomes 3.
    Current.Time = (Current.Time + TimeStep) % 8640000;
}

void SimulatedLogger::startStream(int rateHz)
{
    // The interval is in whole milliseconds: 20 Hz gives 50, 30 Hz gives 33. TimeStep is not
    // changed here, so it has to be set to match the rate.
    m_stream.start(1000 / std::max(1, rateHz));
}

void SimulatedLogger::stopStream()
{
    m_stream.stop();
}

void SimulatedLogger::setChunking(int chunk, int gapMs)
{
    m_chunk = chunk;
    m_chunkTimer.setInterval(gapMs);
}

void SimulatedLogger::writeRaw(const QByteArray& bytes)
{
    send(bytes);
}

void SimulatedLogger::send(QByteArray bytes)
{
    if (m_silent || bytes.isEmpty())
        return;
    // The flag is used up only by a packet that really goes out, as silent and empty sends have
    // returned above.
    if (m_corruptNext) {
        m_corruptNext = false;
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    }
    // The count carries over between sends: with 50 bytes to drop, a 35-byte packet vanishes whole
    // and the next loses its first 15.
    const int drop = std::min<int>(m_dropBytes, static_cast<int>(bytes.size()));
    m_dropBytes -= drop;
    bytes.remove(0, drop);
    if (m_chunk <= 0) {
        m_pty.write(bytes);
        return;
    }
    m_outgoing.append(bytes);
    // A running timer is left alone, since restarting it on each send would push the next piece
    // back.
    if (!m_chunkTimer.isActive())
        m_chunkTimer.start();
}

void SimulatedLogger::pump()
{
    // The last piece may be shorter: 35 bytes in chunks of 10 go out as 10, 10, 10 and 5.
    m_pty.write(m_outgoing.left(m_chunk));
    m_outgoing.remove(0, std::min<qsizetype>(m_chunk, m_outgoing.size()));
    if (m_outgoing.isEmpty())
        m_chunkTimer.stop();
}

void SimulatedLogger::spoilAnswers(AnswerFault fault, int frames)
{
    m_fault = fault;
    m_spoilFrames = fault == AnswerFault::None ? 0 : std::max(frames, 0);
}

QByteArray SimulatedLogger::spoiled(QByteArray answer) const
{
    // True only while a frame is being handled, so bytes sent at other times are left as they are.
    if (!m_spoiling || answer.isEmpty())
        return answer;
    switch (m_fault) {
    case AnswerFault::Garbled:
        answer[answer.size() / 2] = static_cast<char>(answer[answer.size() / 2] ^ 0x5A);
        break;
    case AnswerFault::Cut:
        // At least one byte is left: a 4-byte acknowledgement shrinks to 1.
        answer.chop(std::min<qsizetype>(3, answer.size() - 1));
        break;
    case AnswerFault::Foreign:
        // What a modem or a GPS receiver sharing the line would say.
        answer.prepend("AT+CSQ\r\n$GPGSV,3,1,11,03,03,111,00*74\r\n");
        break;
    default:
        break;
    }
    return answer;
}

void SimulatedLogger::reply(const QByteArray& bytes)
{
    // Spoiling must come before the delay, because the spoiling flag is cleared again by the time
    // the timer fires. Silence, by contrast, is checked when the answer is sent.
    const QByteArray answer = spoiled(bytes);
    if (m_replyDelayMs <= 0)
        send(answer);
    else
        QTimer::singleShot(m_replyDelayMs, this, [this, answer] { send(answer); });
}

std::uint8_t SimulatedLogger::memory(std::uint32_t address) const
{
    const auto it = m_memory.find(address);
    // Addresses never set read as 0.
    return it == m_memory.end() ? 0 : it->second;
}

void SimulatedLogger::setMemory(std::uint32_t address, const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        m_memory[address + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
}

// ---- frames from the program ----------------------------------------------------------------------------------

void SimulatedLogger::receive()
{
    const QByteArray bytes = m_pty.readAll();
    Received.append(bytes);
    m_incoming.append(bytes);
    // One read may bring part of a frame or several frames, so the loop runs until the rest is too
    // short and keeps that for the next call.
    for (;;) {
        if (m_incoming.size() < 2)
            return;
        const std::uint32_t first = u8At(m_incoming, 0);
        const std::uint32_t second = u8At(m_incoming, 1);
        qsizetype length = 0;
        // The second byte is the whole length for 0x07, 0x12 and 0x13. For 0x03 it counts data
        // bytes, to which identifier, count, 3 address bytes and CRC add 7; for 0x06 and 0x08 it
        // counts text bytes, with 4 more around them.
        switch (first) {
        case 0x07: case 0x12: case 0x13: length = second; break;
        case 0x03: length = second + 7; break;
        case 0x04: length = 8; break;
        case 0x06: case 0x08: length = second + 4; break;
        default: break;
        }
        if (length < 4) {
            m_incoming.remove(0, 1); // not the start of a frame
            continue;
        }
        if (m_incoming.size() < length)
            return;
        const QByteArray frame = m_incoming.left(length);
        m_incoming.remove(0, length);
        // The frame is already out of the buffer, so a wrong CRC costs its full length and the
        // search goes on after it.
        if (crc16(QByteArrayView(frame).first(length - 2), Polynomial) !=
            ((u8At(frame, length - 2) << 8) | u8At(frame, length - 1)))
            continue; // a logger ignores a frame it cannot trust
        // Frames are recorded and signalled before the answer, and also while silent, so a test
        // can still see what the program sent.
        Frames << frame;
        emit frameReceived(frame);
        if (!m_silent)
            handleFrame(frame);
    }
}

void SimulatedLogger::handleFrame(const QByteArray& frame)
{
    // Fixed for the whole frame, so one that draws two replies has both spoiled but counts once.
    m_spoiling = m_spoilFrames > 0;
    if (m_spoiling)
        --m_spoilFrames;
    // An ignored frame has no effect at all: the hook does not see it, and no write or unlock
    // takes place.
    if (!m_spoiling || m_fault != AnswerFault::Unanswered)
        answerFrame(frame);
    m_spoiling = false;
}

void SimulatedLogger::answerFrame(const QByteArray& frame)
{
    if (FrameHook && FrameHook(frame))
        return;
    const QByteArrayView body = QByteArrayView(frame).sliced(0, frame.size() - 2);
    const QByteArray accepted = withCrc(QByteArray("\xFF\x01", 2));
    const QByteArray locked = withCrc(QByteArray("\xFF\x00", 2));
    switch (u8At(frame, 0)) {
    case 0x07:
        handleCommand(static_cast<std::uint8_t>(u8At(frame, 2)), body.sliced(3));
        break;
    case 0x03: {
        // A refused write leaves the memory unchanged.
        if (Locked) {
            reply(locked);
            break;
        }
        const std::uint32_t address = (u8At(frame, 2) << 16) | (u8At(frame, 3) << 8) | u8At(frame, 4);
        setMemory(address, body.sliced(5).toByteArray());
        reply(accepted);
        break;
    }
    case 0x04: {
        if (Locked && LockReads) {
            reply(locked);
            break;
        }
        const std::uint32_t address = (u8At(frame, 2) << 16) | (u8At(frame, 3) << 8) | u8At(frame, 4);
        // A count byte of 0 asks for 256 bytes, and the mask below sends that count back as 0.
        // Such an answer has 3 + 256 + 2 = 261 bytes.
        const int count = u8At(frame, 5) == 0 ? 256 : static_cast<int>(u8At(frame, 5));
        QByteArray answer("\xFF\x01", 2);
        answer.append(static_cast<char>(count & 0xFF));
        for (int i = 0; i < count; ++i)
            answer.append(static_cast<char>(memory(address + static_cast<std::uint32_t>(i))));
        reply(withCrc(answer));
        break;
    }
    case 0x12: {
        QByteArray answer("\xFF\x01", 2);
        put(answer, Seed, 2);
        reply(withCrc(answer));
        break;
    }
    case 0x13: {
        QByteArray seed;
        put(seed, Seed, 2);
        const std::uint32_t key = (u8At(frame, 2) << 8) | u8At(frame, 3);
        // The expected key is the CRC of the two seed bytes, high byte first, under a polynomial
        // separate from the one that signs frames. A wrong key leaves the lock as it was.
        if (key == crc16(seed, KeyPolynomial)) {
            Locked = false;
            reply(accepted);
        } else {
            reply(locked);
        }
        break;
    }
    case 0x06:
    case 0x08: {
        const QByteArray text = body.sliced(2).toByteArray();
        // The order of the list decides, so a longer prefix must stand before a shorter one it
        // begins with. Answers go out without an added CRC, and a text that matches nothing gets
        // none.
        for (const auto& [prefix, answer] : std::as_const(PassThroughAnswers))
            if (text.startsWith(prefix)) {
                reply(answer);
                break;
            }
        break;
    }
    default:
        break;
    }
}

void SimulatedLogger::handleCommand(std::uint8_t command, QByteArrayView data)
{
    const QByteArray accepted = withCrc(QByteArray("\xFF\x01", 2));
    switch (command) {
    case 0x02: // serial output
        // Only a first data byte of 0xFF switches the output off; another value, or no data,
        // switches it on. No acknowledgement is sent.
        m_outputOn = !(data.size() >= 1 && u8At(data, 0) == 0xFF);
        break;
    case 0x06: { // serial number
        QByteArray answer("\xFF\x08", 2);
        // Padding or cutting to 8 characters keeps the reply at 12 bytes.
        answer.append(SerialNumber.left(8).leftJustified(8, '\0'));
        reply(withCrc(answer));
        break;
    }
    case 0x13: { // card detection
        QByteArray answer("\xFF\x01", 2);
        answer.append(static_cast<char>(CardByte));
        reply(withCrc(answer));
        break;
    }
    case 0x08: // close card: acknowledgement, then the outcome
        reply(accepted);
        reply(withCrc(QByteArray("\xFF", 1) + static_cast<char>(CardCloseOutcome)));
        break;
    // Listed so that they do not fall to the default, which would acknowledge them.
    case 0x01: case 0x03: case 0x07: // cold start, clock, RAM test result: no answer
        break;
    default:
        reply(accepted);
        break;
    }
}
