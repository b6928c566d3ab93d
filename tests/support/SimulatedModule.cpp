/*
 * Simulates a module on a pseudo-terminal that speaks two protocols over one byte stream. Incoming
 * bytes collect in receive, which cuts out frames by length and CRC; handleFrame records each one,
 * drops those sent at the wrong speed and picks the settings or the fast handler by the first
 * byte. Both handlers share the seed and the lock, so unlocking through one opens the other, but
 * each has its own memory array. Answers leave through reply, which adds the CRC and applies the
 * chosen fault, while timer-driven noise is written directly and escapes the faults.
 */
#include "SimulatedModule.h"

#include "moduleprogram/uUnlockKeys.h"

#include <array>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

int simulatedModuleReadBaud(int fd);

namespace
{
// Shorter than the hold time below, so a frame accepted at the right speed normally silences at
// least one round of noise.
constexpr int NoiseIntervalMs = 200;
// A unit busy with a request does not chatter through its answer.
constexpr int NoiseHoldMs = 300;
// Fast writes must carry exactly this many bytes; fast reads may ask for fewer.
constexpr int FastBlock = 1024;

void putModule(QByteArray& out, std::uint32_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The cast to unsigned comes first because a signed char FF would widen to FFFFFFFF and spoil the
// shifts and ORs built on it.
std::uint32_t at(QByteArrayView b, qsizetype i)
{
    return static_cast<std::uint8_t>(b[i]);
}

std::array<std::uint16_t, 256> crcTable(std::uint16_t polynomial)
{
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i << 8;
        // Only bit 15 is tested, so bits pushed above 16 do no harm until the cast removes them.
        // For i = 1 and 0x1021, seven shifts reach 0x8000 and the eighth gives 0x1021.
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? (value << 1) ^ polynomial : value << 1;
        table[i] = static_cast<std::uint16_t>(value);
    }
    return table;
}

// The XMODEM table for a byte followed by 0..3 zero bytes: a 1 KB block is answered four bytes a step.
using CrcBy4 = std::array<std::array<std::uint16_t, 256>, 4>;
CrcBy4 crcTablesBy4()
{
    CrcBy4 t{};
    t[0] = crcTable(0x1021);
    // Each table is the previous one with one more zero byte fed through the CRC, so t[k][b] is
    // the CRC of b followed by k zeros.
    for (std::size_t k = 1; k < t.size(); ++k)
        for (std::size_t i = 0; i < 256; ++i)
            t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
    return t;
}
} // namespace

SimulatedModule::SimulatedModule(QObject* parent)
    : QObject(parent), Memory(MemorySize, '\0'), FastMemory(FastSize, '\0')
{
    // Line speed is a setting of the terminal, so a descriptor of our own on the program's end is
    // enough to read what the program has set. O_NOCTTY keeps it from becoming our controlling
    // terminal.
    if (m_pty.isOpen())
        m_slaveFd = ::open(m_pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // 1024 x 7 is a multiple of 256, so the first term repeats in every 1 KB block and the second
    // adds the block number. The 128 blocks therefore all differ at first, and a misplaced block
    // shows up.
    for (int i = 0; i < FastSize; ++i)
        FastMemory[i] = static_cast<char>((i * 7 + (i >> 10)) & 0xFF);
    connect(&m_pty, &PseudoTerminal::readyRead, this, &SimulatedModule::receive);
    connect(&m_noise, &QTimer::timeout, this, &SimulatedModule::sendNoise);
    m_noise.start(NoiseIntervalMs);
}

SimulatedModule::~SimulatedModule()
{
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
}

void SimulatedModule::FillDemoSettings()
{
    // Names are 10 bytes on an 11-byte pitch, the tenth starting at 611. Padding to exactly 10
    // keeps replace from changing the size of Memory and shifting everything behind it.
    for (int k = 0; k < 10; ++k)
        Memory.replace(512 + 11 * k, 10, QStringLiteral("Chan %1").arg(k + 1).toLatin1().leftJustified(10, '\0'));
    if (UsbUnit)
        FastMemory.replace(0, MemorySize, Memory);
}

void SimulatedModule::setNoisy(bool noisy)
{
    m_noisy = noisy;
}

void SimulatedModule::sendNoise()
{
    // A request may be waiting before its readyRead has been delivered. Taking it in first
    // restarts the hold time, or lets a quiet command take effect, before the noise is decided.
    receive(); // a request already on its way silences this round
    if (Chatters && m_noisy && (!m_lastFrame.isValid() || m_lastFrame.elapsed() > NoiseHoldMs))
        m_pty.write(QByteArray("\x55\xAA\x31", 3));
}

QList<int> SimulatedModule::frameBauds() const
{
    QList<int> bauds;
    for (const Frame& frame : Frames)
        bauds << frame.Baud;
    return bauds;
}

std::uint16_t SimulatedModule::crcWith(QByteArrayView bytes, std::uint16_t polynomial)
{
    // The table is rebuilt on every call, which suits two-byte seeds; crc below keeps its tables
    // for the long blocks.
    const std::array<std::uint16_t, 256> table = crcTable(polynomial);
    std::uint16_t value = 0;
    for (const char byte : bytes)
        value = static_cast<std::uint16_t>((value << 8) ^ table[((value >> 8) ^ static_cast<std::uint8_t>(byte)) & 0xFF]);
    return value;
}

std::uint16_t SimulatedModule::crc(QByteArrayView bytes)
{
    static const CrcBy4 t = crcTablesBy4();
    std::uint16_t value = 0;
    qsizetype i = 0;
    // The running CRC is folded into the first two bytes, then each byte is looked up by the
    // number of bytes that follow it in the group: t[3] for the first, t[0] for the last. A
    // nine-byte input takes two such steps and leaves one byte to the loop below.
    for (; i + 4 <= bytes.size(); i += 4) {
        const std::uint32_t x = value ^ ((at(bytes, i) << 8) | at(bytes, i + 1));
        value = static_cast<std::uint16_t>(t[3][x >> 8] ^ t[2][x & 0xFF] ^ t[1][at(bytes, i + 2)] ^ t[0][at(bytes, i + 3)]);
    }
    for (; i < bytes.size(); ++i)
        value = static_cast<std::uint16_t>((value << 8) ^ t[0][((value >> 8) ^ at(bytes, i)) & 0xFF]);
    return value;
}

int SimulatedModule::programBaud() const
{
    return simulatedModuleReadBaud(m_slaveFd);
}

// Whole-frame length from the first bytes; 0 while too few are there, -1 for a byte that starts no frame.
qsizetype SimulatedModule::frameLength(QByteArrayView b) const
{
    if (b.isEmpty())
        return 0;
    switch (at(b, 0)) {
    case 0x07:
    case 0x12:
    case 0x13:
    case 0x04:
        // The second byte is the length of the whole frame, CRC included.
        return b.size() < 2 ? 0 : qsizetype(at(b, 1));
    case 0x03:
        // Here the second byte counts only the data; the 7 covers command, count, three address
        // bytes and the CRC. Writing 16 bytes makes a frame of 23.
        return b.size() < 2 ? 0 : qsizetype(at(b, 1)) + 7;
    case 0xFF:
        // A 16-bit length of the whole frame: a 1 KB write is 4 + 4 + 1024 + 2 = 1034, sent as 04
        // 0A.
        return b.size() < 4 ? 0 : qsizetype((at(b, 2) << 8) | at(b, 3));
    default:
        return -1;
    }
}

void SimulatedModule::receive()
{
    m_incoming += m_pty.readAll();
    while (!m_incoming.isEmpty()) {
        const qsizetype length = frameLength(m_incoming);
        // Lengths 1 to 3 cannot hold a frame and its CRC, so the byte was no frame start. Dropping
        // one byte at a time finds the next real start.
        if (length < 0 || (length > 0 && length < 4)) {
            m_incoming.remove(0, 1);
            continue;
        }
        if (length == 0 || m_incoming.size() < length)
            return;
        const QByteArray frame = m_incoming.left(length);
        if (crc(QByteArrayView(frame).first(length - 2)) != ((at(frame, length - 2) << 8) | at(frame, length - 1))) {
            // Only the first byte goes, because a genuine frame may begin inside the bytes that
            // failed the check.
            m_incoming.remove(0, 1);
            continue;
        }
        // Removed before it is handled, so a nested call of receive cannot process the same frame
        // twice.
        m_incoming.remove(0, length);
        handleFrame(frame);
    }
}

void SimulatedModule::handleFrame(const QByteArray& frame)
{
    const int baud = programBaud();
    // Recorded before the speed check, so frames sent at a wrong speed can be seen in Frames
    // although they get no answer.
    Frames.append({frame, baud});
    const bool fast = at(frame, 0) == 0xFF;
    if (fast ? (!UsbUnit || baud != FastBaud) : baud != Baud)
        return; // at another speed the unit would have seen only garbage
    m_lastFrame.start();
    if (fast)
        handleFastFrame(frame);
    else
        handleSettingsFrame(frame);
}

// The body is taken by value because the CRC is appended and may then be damaged. It is computed
// over the intact body, leading FF included.
void SimulatedModule::reply(QByteArray body)
{
    putModule(body, crc(body), 2);
    switch (CurrentFault) {
    case Fault::Silent:
        return;
    case Fault::Short:
        body.chop(1);
        break;
    case Fault::BadCrc:
        body[body.size() - 2] = static_cast<char>(body[body.size() - 2] ^ 0x5A);
        break;
    case Fault::Late:
        // The lambda holds its own copy of the reply, and passing this as context cancels the
        // timer if the module is destroyed first.
        QTimer::singleShot(LateMs, this, [this, body] { m_pty.write(body); });
        return;
    case Fault::None:
        break;
    }
    m_pty.write(body);
}

void SimulatedModule::handleSettingsFrame(const QByteArray& f)
{
    const auto head = [](int first, int second) {
        QByteArray b;
        putModule(b, first, 1);
        putModule(b, second, 1);
        return b;
    };
    // Frames starting with 07 carry the command in their third byte; for the others the first byte
    // is the command itself. A command that matches nothing below gets no reply.
    const std::uint32_t command = at(f, 0) == 0x07 ? at(f, 2) : at(f, 0);
    if (at(f, 0) == 0x07 && command == 0x02) { // quiet FF / noise 00
        setNoisy(at(f, 3) == 0x00);
        return;
    }
    if (at(f, 0) == 0x07 && command == 0x06) {
        // 08 counts the data bytes: type, second byte and six serial characters. Padding or
        // cutting the serial to six keeps that count true.
        QByteArray r = head(0xFF, 0x08);
        putModule(r, UnitType, 1);
        putModule(r, SecondByte, 1);
        r += Serial.leftJustified(6, '0', true);
        return reply(r);
    }
    if (command == 0x12) {
        QByteArray r = head(0xFF, SeedStatus);
        putModule(r, Seed, 2);
        return reply(r);
    }
    if (command == 0x13) {
        QByteArray seed;
        putModule(seed, Seed, 2);
        // The right answer is the CRC of the two seed bytes, high byte first, with the key as
        // polynomial. A wrong answer does not lock an open module again.
        const std::uint16_t expected = crcWith(seed, Ostrelle::ModuleUnlockKey);
        const bool good = ((at(f, 2) << 8) | at(f, 3)) == expected;
        if (good)
            Locked = false;
        return reply(head(0xFF, good ? 1 : 0));
    }
    if (at(f, 0) == 0x07 && command == 0x15) {
        ++Reloads;
        return reply(head(0xFF, 0x01));
    }
    if (command == 0x04) {
        if (BlockReadsBeforeSilence == 0)
            return;
        // Stops at 0 and stays there: with 2, two reads are answered and the third and later ones
        // are not. Refused reads count too.
        if (BlockReadsBeforeSilence > 0)
            --BlockReadsBeforeSilence;
        const std::uint32_t address = (at(f, 2) << 16) | (at(f, 3) << 8) | at(f, 4);
        const int count = at(f, 5) == 0 ? 256 : int(at(f, 5));
        // A block may end exactly at the last byte: 256 bytes from 0x0F00 reach 4096 and pass.
        if (Locked || address + count > std::uint32_t(MemorySize))
            return reply(head(0xFF, 0x00));
        QByteArray r = head(0xFF, 0x01);
        putModule(r, at(f, 5), 1);
        r += Memory.mid(address, count);
        return reply(r);
    }
    if (command == 0x03) {
        // A count of 0 means no data here, whereas in a read it means 256.
        const int count = at(f, 1);
        const std::uint32_t address = (at(f, 2) << 16) | (at(f, 3) << 8) | at(f, 4);
        if (Locked || address + count > std::uint32_t(MemorySize))
            return reply(head(0xFF, 0x00));
        Memory.replace(address, count, f.mid(5, count));
        return reply(head(0xFF, 0x01));
    }
}

void SimulatedModule::fastError(std::uint32_t code)
{
    QByteArray r("\xFF\x00\x00\x00", 4);
    // The zero second byte marks the refusal and the code follows in four bytes, so code 5 ends in
    // 00 00 00 05 before the CRC.
    putModule(r, code, 4);
    reply(r);
}

void SimulatedModule::handleFastFrame(const QByteArray& f)
{
    const QByteArray ok("\xFF\x01\x00\x00", 4);
    // A view of what lies between the four header bytes and the CRC; f must hold at least six
    // bytes and outlive it.
    const QByteArrayView data = QByteArrayView(f).sliced(4, f.size() - 6);
    switch (at(f, 1)) {
    case 0x20: {
        QByteArray r = ok;
        if (FastIdentityBlank) {
            r += QByteArray(16, '\xFF');
        } else {
            QByteArray identity(16, '\0');
            // The first character travels less 33, so 'A' is sent as 32. The second character is
            // skipped and the other seven follow unchanged.
            identity[8] = static_cast<char>(FastSerial.at(0) - 33);
            for (int i = 0; i < 7; ++i)
                identity[9 + i] = FastSerial.at(2 + i);
            r += identity;
        }
        return reply(r);
    }
    case 0x12: {
        QByteArray r = ok;
        putModule(r, Seed, 2);
        return reply(r);
    }
    case 0x13: {
        QByteArray seed;
        putModule(seed, Seed, 2);
        if (data.size() != 2 || ((at(data, 0) << 8) | at(data, 1)) != crcWith(seed, Ostrelle::FastUnlockKey))
            return fastError(4);
        Locked = false;
        return reply(ok);
    }
    case 0x04:
    case 0x03: {
        // The exchange resets the code, so it spoils one request only. It comes before the lock
        // and range checks and so hides their errors.
        if (const std::uint32_t code = std::exchange(FastErrorCode, 0); code != 0)
            return fastError(code);
        if (Locked)
            return fastError(5);
        if (data.size() < 6 || at(data, 0) != 0xC0)
            return fastError(1);
        const std::uint32_t address = (at(data, 1) << 16) | (at(data, 2) << 8) | at(data, 3);
        // A full block must fit even for a shorter read, which makes 0x2FC00 the last valid
        // address.
        if (address < FastBase || address + FastBlock > FastBase + FastSize)
            return fastError(6);
        if (at(f, 1) == 0x04) {
            const int count = int((at(data, 4) << 8) | at(data, 5));
            if (count > FastBlock)
                return fastError(7);
            return reply(ok + FastMemory.mid(address - FastBase, count));
        }
        // Four bytes of address field and one full block; the fixed size also keeps FastMemory
        // from growing or shrinking in the replace.
        if (data.size() != 4 + FastBlock)
            return fastError(7);
        FastMemory.replace(address - FastBase, FastBlock, data.sliced(4).toByteArray());
        return reply(ok);
    }
    default:
        // An unknown fast command is answered with an error, unlike an unknown settings command,
        // which is met with silence.
        return fastError(3);
    }
}
