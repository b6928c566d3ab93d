#pragma once
// The logger's service commands on top of the frame layer: its settings memory read and written in blocks
// at 3-byte addresses (big-endian), the write lock with its seed and key, serial output off and on, serial
// number, card close, RAM test, card detection, clock, CAN scan and re-initialisation, cold start.
//
// A write answered "locked" (FF 00) switches the serial output off, asks for the seed, sends its key and
// writes again. The serial output is then left off: the caller switches it on when its conversation ends.
#include "uCommandReplies.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class TCommandLayer;

class TLoggerCommands
{
public:
    explicit TLoggerCommands(TCommandLayer& layer) : m_layer(layer) {}

    /// The count bytes of value, most significant first (memory addresses use 3).
    [[nodiscard]] static QByteArray AddressBytes(std::uint32_t value, int count = 3);
    /// The key for a seed: CRC-16 of the seed's two bytes, high byte first, with the key polynomial.
    [[nodiscard]] static std::uint16_t UnlockKey(std::uint16_t seed);
    /// Frames (with CRC) of the memory commands; the write's second byte is the data count.
    [[nodiscard]] QByteArray WriteMemoryFrame(QByteArrayView address, QByteArrayView data) const;
    [[nodiscard]] QByteArray ReadMemoryFrame(QByteArrayView address, int count) const;

    /// Writes data at a 3-byte address; true when the logger accepted it (after an unlock when needed).
    bool WriteMemory(QByteArrayView address, QByteArrayView data);
    /// Reads count (1..256) bytes at a 3-byte address; empty on failure. A read refused as locked is
    /// unlocked and read again, as writes are.
    QByteArray ReadMemory(QByteArrayView address, int count);
    /// Reads the answer to a memory read already written.
    ReadStatus ReadMemoryReply(int count, QByteArray& data);
    /// The seed of the write lock; nothing when none came.
    std::optional<std::uint16_t> GetUnlockSeed();
    /// Sends the key of seed; true when the logger unlocked.
    bool Unlock(std::uint16_t seed);
    /// Mode 0 switches the logger's live stream on, 1 off; true when the stream did as asked.
    bool SetSerialOutput(int mode);
    /// The serial number text; empty on failure.
    QString GetSerialNumber();
    /// Closes (true) or re-opens (false) the file on the memory card; true on success.
    bool CloseCard(bool close);
    /// Status and data of the RAM test's first reply.
    QByteArray RamTest();
    /// Card detection with the user removing and inserting the card; text tells the outcome.
    bool CheckCardFitted(QString& text);
    /// Sets the logger's clock from 5 bytes (day, month, two-digit year, hour, minute).
    void SetClock(QByteArrayView data);
    bool ScanCAN();
    void ReinitCAN();
    /// The GPS cold start; opens the port for it when closed, and closes it again.
    void SendColdStart();

private:
    bool unlockAndRetry(const QByteArray& frame);

    TCommandLayer& m_layer;
};
