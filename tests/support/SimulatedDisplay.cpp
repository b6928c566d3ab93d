/*
 * Plays a display that answers one command frame at a time out of a byte array. A test attaches it
 * to the bus, whose exchanges then arrive in exchange(); a seed request and the matching key must
 * come before the memory, store and name commands get any answer. Transfers carry no address of
 * their own: they continue from the address and direction set last. Replies are always eight
 * bytes, and a refused or malformed command is met with silence.
 */
#include "SimulatedDisplay.h"

#include "SimulatedModuleBus.h"

#include "modules/uMFDExchange.h"

namespace
{
constexpr std::uint8_t SetWrite = 0x03, SetRead = 0x04, Move = 0x05, SeedCommand = 0x12, KeyCommand = 0x13,
                       StoreCommand = 0x15, NamesCommand = 0x16;

// What a display offers per category (general 0-39, accel 40-59, brake 60-79, lap 80-119), as its menus
// name them; a category's remaining places are numbered.
QList<QByteArray> displayParameterNames()
{
    struct Category {
        const char* numbered;
        int count;
        QList<QByteArray> names;
    };
    const Category categories[] = {
        {"ANALOG", 40,
         {"SPEED", "LAT ACC", "LONG ACC", "HEADING", "HEIGHT", "SATS", "TIME", "DATE", "RADIUS", "VERT VEL",
          "DISTANCE", "MAX SPEED", "MIN SPEED", "MAX LATACC", "MAX ACCEL", "MAX BRAKE", "TRIP DIST", "TRIP TIME",
          "AVG SPEED", "RPM", "GEAR", "YAW RATE", "SLIP ANGLE", "COMBI G", "LAT ACC PK", "LONGACC PK", "BATTERY",
          "TEMP 1", "TEMP 2", "TEMP 3", "TEMP 4"}},
        {"ACCEL", 20,
         {"0-30 KMH", "0-60 KMH", "0-100 KMH", "0-160 KMH", "0-200 KMH", "0-30 MPH", "0-60 MPH", "0-100 MPH",
          "30-70 MPH", "50-70 MPH", "80-120 KMH", "1/8 MILE", "1/4 MILE", "1/2 MILE", "1 MILE", "0-100-0 KM",
          "0-60-0 MPH"}},
        {"BRAKE", 20,
         {"100-0 KMH", "80-0 KMH", "60-0 KMH", "60-0 MPH", "30-0 MPH", "70-0 MPH", "BRAKE DIST", "BRAKE TIME",
          "BRAKE G", "PEAK BRAKE", "STOP SPEED"}},
        {"LAP", 40,
         {"LAP TIME", "LAST LAP", "BEST LAP", "LAP NUMBER", "LAP DELTA", "LAP SPEED", "PREDICTED", "SPLIT 1",
          "SPLIT 2", "SPLIT 3", "SPLIT 4", "SPLIT 5", "SPLIT 6", "BEST SPLIT", "SPLIT DIFF", "LAP DIST",
          "SECTOR", "LAPS LEFT", "RACE TIME"}},
    };
    QList<QByteArray> names;
    // The counts add up to 120 places. The general category has 31 names for 40 places, so its
    // places 31 to 39 become "ANALOG 1" to "ANALOG 9".
    for (const Category& c : categories)
        for (int i = 0; i < c.count; ++i)
            names << (i < c.names.size() ? c.names[i]
                                         : QByteArray(c.numbered) + ' ' + QByteArray::number(i - c.names.size() + 1));
    return names;
}

// Also cuts longer text, so the result has exactly the given width and cannot spill into the next
// field.
QByteArray padded(const QByteArray& text, int width, char fill = ' ')
{
    return text.leftJustified(width, fill, true);
}

QByteArray le32(std::uint32_t v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// Fills with zero bytes or cuts, giving each reply the fixed length of eight.
QByteArray eight(QByteArray bytes)
{
    return bytes.leftJustified(8, '\0', true);
}
} // namespace

SimulatedDisplay::SimulatedDisplay(int version)
{
    for (const QByteArray& name : displayParameterNames())
        Names << padded(name, 10);
    setVersion(version);
    setBytes(1425, QByteArray("\x27\x28\x3B\x3C\x4F\x50\x77", 7)); // 39, 40, 59, 60, 79, 80, 119
    setBytes(200, QByteArray("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00\x08\x00\x09\x00", 18));
    setBytes(218, QByteArray("\x50\x51\x52\x53\x00\x0A\x05\x0C\x00\xFF\xFF\x00\xFF\x00\x07", 15));
    // Seven groups of four 32-bit values, 16 bytes per group: group 1, value 2 lies at 234 + 16 +
    // 8 = 258 and holds 300150002.
    for (int g = 0; g < 7; ++g)
        for (int v = 0; v < 4; ++v)
            setBytes(234 + 16 * g + 4 * v, le32(std::uint32_t(300050000 + 100000 * g + v)));
    setBytes(367, QByteArray(1, '\x02'));
    // The literal is split because a hex escape would otherwise swallow the digits that follow it.
    setBytes(368, QByteArray("\xFF" "012.5" "-01.5", 11));
    setBytes(381, "100000000100" "00400");
    setCANNames(4);
    // Lap 1 holds 10000, least significant byte first; laps 2 to 20 hold 6002 to 6020, so each
    // slot can be told apart.
    setBytes(1328, QByteArray("\x10\x27\x00\x00", 4));
    for (int lap = 2; lap <= 20; ++lap)
        setBytes(1328 + 4 * (lap - 1), le32(std::uint32_t(6000 + lap)));
    // Each record is 10 + 1 + 5 + 3 + 3 + 1 = 23 bytes, which must match the stride below. Eight
    // of them end at 1936, where the next block starts.
    for (int p = 0; p < 8; ++p) {
        QByteArray record = padded("TEST " + QByteArray::number(p + 1), 10);
        record += '\0';
        record += "00400" "000" "100";
        record += char(p % 2);
        setBytes(1752 + 23 * p, record);
    }
    setBytes(1936, QByteArray("080\x01\x02\x03", 6));
}

void SimulatedDisplay::attach(SimulatedModuleBus& bus, std::uint32_t serial)
{
    // The bus keeps a pointer to this object, so the display must live as long as the bus may call
    // it.
    bus.Displays[serial] = [this](const QByteArray& data) { return exchange(data); };
}

void SimulatedDisplay::setBytes(int address, const QByteArray& bytes)
{
    // Bytes beyond the end are dropped, so Memory keeps its size whatever address a write starts
    // from.
    for (int i = 0; i < bytes.size() && address + i < MemoryBytes; ++i)
        Memory[address + i] = bytes[i];
}

void SimulatedDisplay::setCANNames(int count)
{
    Memory[400] = char(count);
    // Names start 26 bytes apart from 405, and only the first 11 bytes of a slot are written. The
    // loop ends at name 63, the last whole slot below 2048, while the count byte still takes the
    // number given.
    for (int n = 1; n <= count && 405 + 26 * n <= MemoryBytes; ++n)
        setBytes(405 + 26 * (n - 1), padded("CAN " + QByteArray::number(n), 11));
}

std::uint16_t SimulatedDisplay::key(std::uint16_t seed) const
{
    // Bitwise CRC-16, most significant bit first, starting from 0, over the seed's two bytes.
    std::uint16_t crc = 0;
    for (std::uint8_t byte : {std::uint8_t(seed >> 8), std::uint8_t(seed & 0xFF)}) {
        crc ^= std::uint16_t(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ MFD::DisplayKeyPolynomial) : std::uint16_t(crc << 1);
    }
    return crc;
}

std::optional<QByteArray> SimulatedDisplay::exchange(const QByteArray& data)
{
    if (data.isEmpty())
        return std::nullopt;
    // Checked before the frame is recorded, so exchanges lost to this silence do not appear in
    // Frames, whereas those ignored because of the lock do. A value of 2 lets two more exchanges
    // through.
    if (SilentAfter == 0)
        return std::nullopt;
    if (SilentAfter > 0)
        --SilentAfter;
    Frames << data;
    const auto command = std::uint8_t(data[0]);
    // Seed 0x1234 is sent as FF 00 12 34, followed by zeros. It is available while locked, since
    // the key is computed from it.
    if (command == SeedCommand)
        return eight(QByteArray("\xFF\x00", 2) + char(Seed >> 8) + char(Seed & 0xFF));
    if (command == KeyCommand) {
        // The key arrives most significant byte first.
        const bool right = data.size() >= 3 &&
                           ((std::uint16_t(std::uint8_t(data[1])) << 8) | std::uint8_t(data[2])) == key(Seed);
        if (right && !StayLocked)
            Locked = false;
        // Reports the state of the lock, not the verdict on this key: a wrong key sent to an
        // unlocked display leaves it open and still gets FF 01.
        return eight(Locked ? QByteArray("\x00\x00", 2) : QByteArray("\xFF\x01", 2));
    }
    if (Locked)
        return std::nullopt;
    switch (command) {
    case SetWrite:
    case SetRead:
        if (data.size() < 4)
            return std::nullopt;
        m_writeMode = command == SetWrite;
        // A 24-bit address, most significant byte first: 00 05 91 selects 1425.
        m_address = (std::uint8_t(data[1]) << 16) | (std::uint8_t(data[2]) << 8) | std::uint8_t(data[3]);
        return eight(data);
    case Move:
        return transfer(data);
    case StoreCommand:
        ++Stores;
        return eight(QByteArray(1, char(0xFF)));
    case NamesCommand:
        return names(data);
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> SimulatedDisplay::transfer(const QByteArray& data)
{
    if (data.size() < 2)
        return std::nullopt;
    const int n = std::uint8_t(data[1]);
    if (m_writeMode) {
        // A write frame spends two of its eight bytes on command and count, leaving six for data,
        // and the count must match the bytes present.
        if (n > 6 || data.size() != n + 2)
            return std::nullopt;
        setBytes(m_address, data.mid(2, n));
        m_address += n;
        return eight(data);
    }
    // A read reply repeats only the command byte, so seven data bytes fit.
    if (n > 7)
        return std::nullopt;
    QByteArray reply(1, char(Move));
    // Reading past the end yields fewer bytes, which eight() fills with zeros. The address still
    // moves on by n, so the next transfer continues from there.
    reply += Memory.mid(m_address, n);
    m_address += n;
    return eight(reply);
}

std::optional<QByteArray> SimulatedDisplay::names(const QByteArray& data) const
{
    const int count = ReportedNames >= 0 ? ReportedNames : int(Names.size());
    // Number 0 asks for the count, which ReportedNames can make differ from the table.
    if (data.size() >= 2 && data[1] == 0)
        return eight(QByteArray("\xFF\x01", 2) + char(count));
    if (data.size() < 4)
        return std::nullopt;
    const int n = std::uint8_t(data[1]);
    const QByteArray name = n >= 1 && n <= Names.size() ? Names[n - 1] : QByteArray(10, '?');
    // Third and fourth bytes are offset and length. A ten-byte name exceeds one reply and takes
    // two requests, such as offset 0 length 8, then offset 8 length 2. Numbers start at 1, and one
    // outside the table reads as question marks.
    return eight(name.mid(std::uint8_t(data[2]), std::uint8_t(data[3])));
}
