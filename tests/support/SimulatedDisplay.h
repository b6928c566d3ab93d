#pragma once
// A display on the simulated module bus (a multi-function display or the graph display): a 2 KB memory
// reached through the display commands carried in parameter group 8 (set read/write address, transfers,
// store), the parameter-name table, and the seed-and-key lock. Locked, it answers only the seed and key
// commands and stays silent otherwise, as a display that lost its unlock does. Built from its own tables and
// CRC; only the key polynomial is shared with the program.
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

class SimulatedModuleBus;

class SimulatedDisplay
{
public:
    static constexpr int MemoryBytes = 2048;

    /// A multi-function display of the given firmware version with 120 parameter names, the four
    /// categories over them, 4 CAN names, presets and plain settings.
    explicit SimulatedDisplay(int version = 18);

    /// Answers group-8 exchanges of the module with this serial on bus.
    void attach(SimulatedModuleBus& bus, std::uint32_t serial);
    /// One exchange: the bytes sent, the 8 reply bytes or nothing (silence).
    std::optional<QByteArray> exchange(const QByteArray& data);

    // ---- memory ----
    QByteArray Memory = QByteArray(MemoryBytes, '\0');
    [[nodiscard]] QByteArray bytes(int address, int count) const { return Memory.mid(address, count); }
    void setBytes(int address, const QByteArray& bytes);
    void setVersion(int version) { Memory[1] = char(version); }
    /// Sets the CAN count byte and names 1..count ("CAN n" padded to 11).
    void setCANNames(int count);
    /// Parameter names ("SPEED", "LAT ACC", ...) padded to 10, 120 of them; reported count.
    QList<QByteArray> Names;
    int ReportedNames = -1; ///< -1: the table's size

    // ---- lock and faults ----
    bool Locked = true;
    bool StayLocked = false;   ///< refuses every key
    std::uint16_t Seed = 0x1234;
    /// Locks again, as after a power cycle.
    void relock() { Locked = true; }
    /// Falls silent after this many more exchanges (-1: never).
    int SilentAfter = -1;

    // ---- what it took ----
    QList<QByteArray> Frames; ///< every exchange's data bytes, in order
    int Stores = 0;
    /// The frames from index on whose first byte is not a read transfer or address (writes and commands).
    [[nodiscard]] QList<QByteArray> framesFrom(qsizetype index) const { return Frames.mid(index); }

private:
    [[nodiscard]] std::uint16_t key(std::uint16_t seed) const;
    std::optional<QByteArray> transfer(const QByteArray& data);
    std::optional<QByteArray> names(const QByteArray& data) const;

    int m_address = 0;
    bool m_writeMode = false;
};
